// Conversions of the field-book form between field-book grids and the
// natural-ground rows of a section.
#include "dlgnhaptheocdmia.h"

#include <vector>

#include "tracngang/gridtext.h"
#include "ui/prompt.h"

namespace kertavo {

using namespace lv::tracngang::gridtext;

namespace {

constexpr int gridLineLimit = 98;
constexpr int reviewLineLimit = 99;

const char* const sameDistanceMessage =
    "THÔNG BÁO\nKhông được nhập số liệu có toạ độ X trùng nhau ?\nDữ liệu sẽ mất, bạn phải nhập lại mặt cắt này.\n"
    "Ví dụ _ nhập đúng\n\t-25.000\t1.560\n\t-15.001\t1.610\n\t-15.000\t2.156\nVí dụ _ nhập sai\n\t-25.000\t1.560\n"
    "\t-15.000\t1.610\n\t-15.000\t2.156\n";

// The part of s up to and including its first blank ("" without a blank).
Str takeField(const Str& s) {
    const int b = s.find(u' ');
    return b < 0 ? Str() : s.left(b + 1);
}

// Removes the part of s up to and including its first blank, if any.
void dropField(Str& s) {
    const int b = s.find(u' ');
    if (b >= 0) s.remove(0, b + 1);
}

// The part after the first blank (all of s without a blank).
Str afterField(const Str& s) {
    const int b = s.find(u' ');
    return b < 0 ? s : s.mid(b + 1);
}

Str mark(const Str& line) { return holdsAfterFirst(line, u'*') ? Str(u"*") : Str(); }

// Field-book grid as typed to its normal form: distance and reading with
// three decimals, the "*" mark kept, everything else on a line dropped.
Str normaliseFieldBook(const Str& grid) {
    Str R = grid;
    Str A;
    int k = 1;
    while (R.length() > 2) {
        if (++k == 100) break;
        dropLeading(R, u' ', 9);
        dropLeading(R, u'-', 9);
        dropLeading(R, u'\t', 9);
        const int cr = R.find(u'\r');
        // A last row typed without a line end is read like the others.
        const Str L = cr < 0 ? R + crlf() : R.left(cr + 2);
        if (L.length() > 3) {
            const Str D = takeField(L);
            Str V = afterField(L);
            dropLeading(V, u' ', 19);
            if (!D.isEmpty() && !V.isEmpty()) A += f3(value(D)) + Str(u" \t") + f3(value(V)) + mark(L) + crlf();
        }
        R.remove(0, cr < 0 ? R.length() : cr + 2);
    }
    return A;
}

std::vector<Str> rowsOf(const Str& grid, int limit) {
    std::vector<Str> rows;
    forEachRow(grid, limit, 0, 0, [&](const Str& row) { rows.push_back(row); });
    return rows;
}

// Lines of a text as the elevation passes read them: each with its CR, lines
// of three units or fewer passed over.
template <class Fn>
void forEachLine(const Str& text, int limit, Fn&& fn) {
    forEachRow(text, limit, 0, 0, [&](const Str& row) {
        const Str line = row + u'\r';
        if (line.length() > 3) fn(line);
    });
}

} // namespace

void dlgnhaptheocdmia::xulysolieudauvao() {
    chuoibenphaicongdon = Str();
    chuoibentraicongdon = Str();

    auto side = [&](Str& grid, Str& congdon) -> const Str& {
        grid = normaliseFieldBook(grid);
        std::vector<Str> rows = rowsOf(grid, gridLineLimit);
        const int n = static_cast<int>(rows.size());
        if (khoangcachle) {
            float s = 0.0f;
            for (const Str& row : rows) {
                s = static_cast<float>(s + value(takeField(row)));
                congdon += f3(s) + Str(u" \t") + f3(value(afterField(row))) + mark(row) + crlf();
            }
            return congdon;
        }
        for (int pass = 0; pass < n; ++pass)
            for (int j = 0; j + 1 < n; ++j)
                if (value(rows[j + 1]) < value(rows[j])) std::swap(rows[j], rows[j + 1]);
        grid = Str();
        for (int i = 0; i < n; ++i) {
            if (i + 1 < n) {
                const double d = value(rows[i]);
                const double next = value(rows[i + 1]);
                if (next - 0.0005 < d && d < next + 0.0005) {
                    // Of two points at one distance the later-typed one stays.
                    lv::ui::messageBox(Str(sameDistanceMessage));
                    continue;
                }
            }
            grid += rows[i] + crlf();
        }
        return grid;
    };
    const Str nguonphai = side(chuoibenphai, chuoibenphaicongdon);
    const Str nguontrai = side(chuoibentrai, chuoibentraicongdon);

    // Elevation text of one field-book line; h carries the running elevation
    // of the height-difference mode, E the previous text when no mode is set.
    auto elevation = [&](const Str& V, float& h, Str& E) {
        if (theosodocmia) E = f3((value(caodotim) + value(chieucaomay)) - value(V));
        if (theocaodo) E = f3(value(V));
        if (theochenhcao) {
            h = static_cast<float>(value(V) + h);
            E = f3(h);
        }
    };

    Str A;
    {
        float h = valuef(caodotim);
        Str E;
        forEachLine(nguontrai, gridLineLimit, [&](const Str& line) {
            elevation(afterField(line), h, E);
            A = Str(u"-") + takeField(line) + u'\t' + E + mark(line) + crlf() + A;
        });
    }
    chuoitunhien = A;
    caodotim = f3(value(caodotim));
    chuoitunhien += Str(u"0.000 \t") + caodotim + crlf();

    A = Str();
    {
        float h = valuef(caodotim);
        Str E;
        forEachLine(nguonphai, gridLineLimit, [&](const Str& line) {
            elevation(afterField(line), h, E);
            A += takeField(line) + u'\t' + E + mark(line) + crlf();
        });
    }
    chuoitunhien += A;
}

void dlgnhaptheocdmia::OnClickedButtonKiemtrasltnnv() {
    if (!readControls()) return;
    rebuildFieldBook();
    writeControls();
}

void dlgnhaptheocdmia::rebuildFieldBook() {
    Str left;
    Str right;
    forEachLine(chuoitunhien, reviewLineLimit, [&](const Str& line) {
        const float o = valuef(takeField(line));
        const double z = value(afterField(line));
        if (o < 0.0f) left = f3(-o) + Str(u" \t") + f3(z) + mark(line) + crlf() + left;
        if (o > -0.0005f && o < 0.0005f) caodotim = f3(z);
        if (o > 0.0f) right += line.left(line.length() - 1) + crlf();
    });

    auto fieldBook = [&](const Str& list) {
        float p = 0.0f;
        float q = valuef(caodotim);
        Str reading;
        Str grid;
        forEachLine(list, reviewLineLimit, [&](const Str& line) {
            const float d = valuef(takeField(line));
            const float z = valuef(afterField(line));
            Str distance;
            if (khoangcachle) {
                distance = f3(double(d) - p);
                p = d;
            } else {
                distance = f3(d);
            }
            if (theocaodo) reading = f3(z);
            if (theochenhcao) {
                reading = f3(double(z) - q);
                q = z;
            }
            if (theosodocmia) reading = f3((value(caodotim) + value(chieucaomay)) - z);
            grid += distance + Str(u" \t") + reading + mark(line) + crlf();
        });
        return grid;
    };
    chuoibentrai = fieldBook(left);
    chuoibenphai = fieldBook(right);
}

namespace {

void dropBlanksOfLongText(Str& v) {
    for (int i = 0; i < 14; ++i)
        if (v.length() > 5 && v.at(0) == u' ') v.remove(0, 1);
}

} // namespace

Str dlgnhaptheocdmia::haihoa_duongtunhien(Str tim, Str trai, Str phai) {
    // A field that cannot be taken keeps its previous text, across points and
    // across the two records.
    Str X;
    Str Y;
    auto record = [&](Str V) {
        dropBlanksOfLongText(V);
        if (V.length() > 2) dropField(V);
        dropBlanksOfLongText(V);
        Str A;
        int k = 1;
        auto takeNext = [&](Str& field) {
            dropLeading(V, u' ', 14);
            if (V.length() > 2) {
                field = takeField(V);
                if (V.length() > 2) dropField(V);
            }
        };
        while (V.length() >= 16) {
            if (++k == 100) break;
            takeNext(X);
            takeNext(Y);
            for (int skipped = 0; skipped < 2; ++skipped) {
                dropLeading(V, u' ', 14);
                if (V.length() > 2) dropField(V);
            }
            if (X.isEmpty() || Y.isEmpty()) continue;
            X = f3(value(X));
            Y = f3(value(Y));
            A += X + Str(u" \t") + Y + crlf();
        }
        return A;
    };
    chuoibentrai = record(trai);
    chuoibenphai = record(phai);

    dropLeading(tim, u' ', 14);
    if (tim.length() > 1) dropField(tim);
    dropLeading(tim, u' ', 14);
    if (tim.length() > 1) dropField(tim);
    dropLeading(tim, u' ', 14);
    if (tim.length() > 1) caodotim = takeField(tim);

    xulysolieudauvao();
    return chuoitunhien;
}

Str dlgnhaptheocdmia::haihoa_tencoc(Str s) const {
    dropLeading(s, u' ', 14);
    if (!s.isEmpty()) dropField(s);
    dropLeading(s, u' ', 14);
    if (!s.isEmpty()) s = takeField(s);
    return s;
}

Str dlgnhaptheocdmia::haihoa_khoangcachle(Str s) const { return haihoa_tencoc(s); }

} // namespace kertavo
