// The natural-ground grid and the sort shared by every grid.
#include <algorithm>
#include <climits>
#include <vector>

#include "tracngang/gridtext.h"
#include "tracngang/luoimatcat.h"

namespace lv::tracngang {

using namespace gridtext;

namespace {

constexpr int rowLimit = 98;
constexpr int centreRowLimit = 99;
constexpr double sameOffset = 0.0005;

const char* const noCentreMessage =
    "MẶT CẮT NÀY CHƯA CÓ TIM ĐƯỜNG\nXIN SỬA LẠI\nVÍ DỤ\n-2.560    2.560\n0.000    3.564\n5.500    2.789";
const char* const centreOutsideMessage =
    "THÔNG BÁO\nCó một mặt cắt đã dịch tim ngoài phạm vi khảo sát !\nDữ liệu bị mất \nCó thể kiểm tra và phục hồi "
    "dữ liệu cũ !";
const char* const xOutsideMessage =
    "THÔNG BÁO\nTọa độ x cần tính nằm ngoài phạm vi đường thiên nhiên?\nXem dữ liệu \nCó thể kiểm tra và phục hồi "
    "dữ liệu cũ !";

// The rows of a grid as the insert and the elevation lookup read them: no
// leading units dropped, every row kept with its CR LF, at most 98.
std::vector<Str> tableOfRows(const Str& grid) {
    std::vector<Str> rows;
    forEachRow(grid, rowLimit, 0, 0, [&](const Str& row) { rows.push_back(row + crlf()); });
    return rows;
}

// Whether some row of the grid as typed has the first value 0. Leading white
// space is skipped and a tab separates values like a blank, so the rows the
// rewrite will keep are the rows looked at; short rows are passed over.
bool hasCentreRow(const Str& grid) {
    bool found = false;
    forEachRow(grid, centreRowLimit, 0, 0, [&](Str row) {
        row.trimLeft();
        const int sep = row.findOneOf(Str(u" \t"));
        if (sep > 0 && value(row.left(sep)) == 0.0) found = true;
    });
    return found;
}

// The plug-in's centre check: rows read up to a carriage return, each after
// the first beginning with the line feed of the break before it; the first row
// whose carriage return stands among its first three units (a blank line, a
// row of one unit) ends the check. A row counts when it begins with no blank,
// holds a blank, and its text before that blank reads exactly 0.
bool hasCentreRowSeparatedByBlanks(const Str& grid) {
    const std::u16string& u = grid.units();
    size_t pos = 0;
    for (int k = 0; k < centreRowLimit; ++k) {
        // A last row typed without a line end ends where the text does.
        const auto cr = std::min(u.find(u'\r', pos), u.size());
        if (cr <= pos || cr - pos <= 2) break;
        Str row(std::u16string_view(u).substr(pos, cr - pos));
        if (k > 0 && row.at(0) == u'\n') row.remove(0);
        const int blank = row.find(u' ');
        if (blank > 0 && value(row.left(blank)) == 0.0) return true;
        pos = cr + 1;
    }
    return false;
}

// The level of a row: the number after its first blank (the whole row when
// it holds none).
double levelOf(const Str& row) { return value(afterFirstBlank(row)); }

bool nearZero(double v) { return -sameOffset < v && v < sameOffset; }

// Of two rows at one offset one goes: the later one wins, except that a row
// with a level wins over a row whose level is zero. When the later one goes,
// the row after it is compared with its own next row.
Str keepOneOfEachOffset(const std::vector<Str>& rows, const std::vector<double>& key) {
    const int n = static_cast<int>(rows.size()) - 1;
    std::vector<bool> gone(rows.size(), false);
    for (int i = 1; i < n;) {
        if (!(key[i] - sameOffset < key[i + 1] && key[i + 1] < key[i] + sameOffset)) {
            ++i;
            continue;
        }
        const double a = levelOf(rows[i]);
        const double b = levelOf(rows[i + 1]);
        const bool firstGoes = (nearZero(a) && b != 0.0) || a == 0.0 || !nearZero(b);
        if (firstGoes) {
            gone[i] = true;
            ++i;
        } else {
            gone[i + 1] = true;
            // The survivor is compared no further; the walk goes on after the row that went.
            i += 2;
        }
    }
    Str ketqua;
    for (int i = 1; i <= n; ++i)
        if (!gone[i]) ketqua += rows[i];
    return ketqua;
}

// A row the normaliser turns into a point: the first value and the number
// that begins the rest, which ends at a blank, a tab or the edge mark.
bool isPointRow(const Str& row) { return row.length() >= 2 && row.find(u' ') >= 0; }

bool readsAsPoint(const Str& row) {
    const std::u16string& u = row.units();
    const size_t blank = u.find(u' ');
    size_t from = blank + 1;
    while (from < u.size() && (u[from] == u' ' || u[from] == u'\t')) ++from;
    size_t to = from;
    while (to < u.size() && u[to] != u' ' && u[to] != u'\t' && u[to] != u'*') ++to;
    const std::u16string_view all(u);
    return isWholeNumber(all.substr(0, blank)) && isWholeNumber(all.substr(from, to - from));
}

} // namespace

Str LuoiMatCat::kiemtrasodongtunhien(const Str& chuoi) const {
    int rows = 0;
    int lastPoint = 0;
    forEachRow(tabsToBlanks(chuoi, luoi_.tabDauDungThay), INT_MAX, 19, 19, [&](const Str& row) {
        ++rows;
        if (isPointRow(row)) lastPoint = rows;
    });
    if (lastPoint <= soDongToiDa) return Str();
    return lv::format(u"Đường tự nhiên có %d dòng; một mặt cắt chỉ giữ được %d dòng (kể cả dòng trống).\n"
                      u"Xin bớt dòng để không điểm nào bị bỏ đi.",
                      rows, soDongToiDa);
}

Str LuoiMatCat::kiemtrachuoitunhien(const Str& chuoi) const {
    Str refusal;
    int number = 0;
    forEachRow(tabsToBlanks(chuoi, luoi_.tabDauDungThay), INT_MAX, 19, 19, [&](const Str& row) {
        ++number;
        if (!refusal.isEmpty() || !isPointRow(row) || readsAsPoint(row)) return;
        refusal = lv::format(u"Dòng %d của đường tự nhiên không phải khoảng cách và cao độ:\n", number) + row +
                  Str("\nMỗi dòng là hai số (dấu chấm thập phân) cách nhau bằng dấu cách.");
    });
    return refusal.isEmpty() ? kiemtrasodongtunhien(chuoi) : refusal;
}

Str LuoiMatCat::sapxepchuoinho_lon(Str chuoi) const {
    // Entry 0 is the exchange slot of the bubble sort; rows are entries 1..n.
    std::vector<Str> chuoisosanh(1);
    forEachRow(chuoi, rowLimit, 19, 19, [&](const Str& row) { chuoisosanh.push_back(row + crlf()); });
    const int n = static_cast<int>(chuoisosanh.size()) - 1;
    std::vector<double> key(static_cast<size_t>(n) + 1, 0.0);
    for (int i = 1; i <= n; ++i) key[i] = value(chuoisosanh[i]);

    for (int pass = 0; pass < n; ++pass) {
        for (int j = 1; j < n; ++j) {
            if (key[j] > key[j + 1] + sameOffset) {
                chuoisosanh[0] = chuoisosanh[j];
                chuoisosanh[j] = chuoisosanh[j + 1];
                chuoisosanh[j + 1] = chuoisosanh[0];
                std::swap(key[j], key[j + 1]);
            }
        }
    }

    if (luoi_.boMotDiemTrung) return keepOneOfEachOffset(chuoisosanh, key);

    chuoisosanh[0] = Str();
    Str ketqua;
    for (int i = 1; i <= n; ++i) {
        Str& row = chuoisosanh[i];
        const bool pairedWithNext = i < n && key[i] - sameOffset < key[i + 1] && key[i + 1] < key[i] + sameOffset;
        if (pairedWithNext && row.find(u' ') >= 0) {
            // Two rows at one offset: the first moves 1 mm to the right and
            // keeps only its edge mark, so a later sort puts it after its partner.
            const Str so2 = afterFirstBlank(row);
            Str moi = f3(key[i] + 0.001) + Str(u" \t") + f3(value(so2));
            if (holdsAfterFirst(so2, u'*')) moi += Str(u" \t*");
            row = moi + crlf();
        }
        if (row != chuoisosanh[i - 1]) ketqua += row;
    }
    return ketqua;
}

Str LuoiMatCat::xulychuoitunhien(Str chuoi) const {
    const bool centre = luoi_.timTheoDauCach ? hasCentreRowSeparatedByBlanks(chuoi) : hasCentreRow(chuoi);
    if (!centre) baoTin(noCentreMessage);

    const Str text = tabsToBlanks(chuoi, luoi_.tabDauDungThay);
    Str chuoilay;
    forEachRow(text, rowLimit, 19, 19, [&](const Str& chtrai) {
        const int blank = chtrai.find(u' ');
        if (chtrai.length() < 2 || blank < 0) return;
        const Str so1 = chtrai.left(blank);
        const Str so2 = chtrai.mid(blank + 1);
        chuoilay += f3(value(so1)) + Str(u" \t") + f3(value(so2));
        if (holdsAfterFirst(so2, u'*')) chuoilay += Str(u" \t*");
        chuoilay += crlf();
    });
    return sapxepchuoinho_lon(chuoilay);
}

int LuoiMatCat::chentimduong(Str chuoi, Str& ketqua) const {
    const std::vector<Str> rows = tableOfRows(sapxepchuoinho_lon(chuoi));
    for (size_t i = 0; i + 1 < rows.size(); ++i) {
        float z = 0.0f;
        if (chotoadox_tinhcaodoy_st(0.0f, rows[i], rows[i + 1], z) == 1) {
            Str grid = endLastRow(chuoi);
            grid += lv::format("%0.3f \t%0.3f%s", 0.0, z, crlf());
            ketqua = sapxepchuoinho_lon(grid);
            return 1;
        }
    }
    ketqua = Str();
    baoTin(centreOutsideMessage);
    return 0;
}

Str LuoiMatCat::dichtimchuoi(Str chuoi, float d) const {
    Str shifted;
    forEachRow(chuoi, rowLimit, 9, 0, [&](const Str& chtrai) {
        const int blank = chtrai.find(u' ');
        // Rows without a blank are no ground points; they are dropped.
        if (chtrai.length() < 3 || blank < 0) return;
        const float x = static_cast<float>(value(chtrai.left(blank)) + d);
        shifted += f3(x) + Str(u" \t") + f3(value(chtrai.mid(blank + 1)));
        if (holdsAfterFirst(chtrai, u'*')) shifted += u'*';
        shifted += crlf();
    });
    chentimduong(shifted, shifted);
    return sapxepchuoinho_lon(shifted);
}

Str LuoiMatCat::nangcaodochuoi(Str chuoi, float dz) const {
    Str raised;
    forEachRow(chuoi, rowLimit, 19, 0, [&](const Str& chtrai) {
        const int blank = chtrai.find(u' ');
        if (chtrai.length() < 3 || blank < 0) return;
        const float z = static_cast<float>(value(chtrai.mid(blank + 1)) + dz);
        raised += chtrai.left(blank + 1) + u'\t' + f3(z);
        if (holdsAfterFirst(chtrai, u'*')) raised += u'*';
        raised += crlf();
    });
    return raised;
}

int LuoiMatCat::tinhcaodotrenchuoiTN(float x, Str chuoi, Str& z) const {
    const std::vector<Str> rows = tableOfRows(sapxepchuoinho_lon(chuoi));
    for (size_t i = 0; i + 1 < rows.size(); ++i) {
        float y = 0.0f;
        if (chotoadox_tinhcaodoy_st(x, rows[i], rows[i + 1], y) == 1) {
            z = f3(y);
            return 1;
        }
    }
    z = Str();
    baoTin(xOutsideMessage);
    return 0;
}

void LuoiMatCat::laycaodotimduong(Str chuoi, float& z) const {
    forEachRow(chuoi, centreRowLimit, 0, 0, [&](const Str& chtrai) {
        if (chtrai.length() < 3) return;
        const float x = valuef(chtrai);
        if (x > -0.0005f && x < 0.0005f) z = valuef(afterFirstBlank(chtrai));
    });
}

} // namespace lv::tracngang
