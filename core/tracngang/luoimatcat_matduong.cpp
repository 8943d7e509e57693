// The design pavement grid with its codes, the layer grids and the shoulder
// strengthening grids.
#include <algorithm>
#include <array>

#include "tracngang/gridtext.h"
#include "tracngang/luoimatcat.h"

namespace lv::tracngang {

using namespace gridtext;

namespace {

constexpr int rowLimit = 98;
// Marks pair up into paved strips; seven strips are the most a section holds.
constexpr int markCapacity = 14;

const char* const oddMarksMessage = "Số điểm đánh dấu mặt đường là một số chẵn, bạm xem lại ?";
const char* const noMarkMessage = "Chưa đánh đấu mặt đường ?\nVí dụ :\n-3.5 \t3*\n3.5 \t3*";

// Pavement edges and kerb ends of a grid, found before its rows are coded.
struct Edges {
    float xL = 0.0f, xR = 0.0f, vL = 0.0f, vR = 0.0f;
};

// Offset and code text of a row of the pavement grid in blank-separated form:
// the row holds code c when c stands after the first unit of the text after
// its first blank.
struct CodedRow {
    bool valid = false;
    double x = 0.0;
    Str so2;
    bool holds(char16_t c) const { return holdsAfterFirst(so2, c); }
};

CodedRow codedRow(const Str& row) {
    CodedRow r;
    const int blank = row.find(u' ');
    if (row.length() < 2 || blank < 0) return r;
    r.valid = true;
    r.x = value(row.left(blank));
    r.so2 = row.mid(blank + 1);
    return r;
}

// The marks and kerb passes see the rows exactly as the rewrite does (tabs
// as blanks, codes in upper case), so every row that is written with "*" or
// "V" also counts as an edge or a kerb end.
template <class Hoi>
Edges findEdges(const Str& text, Hoi&& hoi) {
    std::array<float, markCapacity + 1> gioihanmatduong_x{};
    int n = 0;
    forEachRow(text, rowLimit, 19, 19, [&](const Str& row) {
        const CodedRow r = codedRow(row);
        if (r.valid && r.holds(u'*') && n < markCapacity) gioihanmatduong_x[++n] = static_cast<float>(r.x);
    });

    Edges e;
    if (n % 2 == 1) hoi(oddMarksMessage);
    if (n >= 2) {
        if (n % 2 == 1) --n;
        e.xL = gioihanmatduong_x[1];
        e.xR = gioihanmatduong_x[n];
    }

    forEachRow(text, rowLimit, 19, 19, [&](const Str& row) {
        const CodedRow r = codedRow(row);
        if (!r.valid || !r.holds(u'V')) return;
        const float v = static_cast<float>(r.x);
        if (v < e.xL) e.vL = v;
        if (v > e.xR) e.vR = v;
    });
    return e;
}

// The code of a row, each rule that applies replacing the one before.
Str codeOf(const CodedRow& r, const Edges& e) {
    const double x = r.x;
    const bool outside = x < e.xL || x > e.xR;
    Str code;
    if (r.holds(u'*')) code = Str(u"*");
    if (r.holds(u'V') && outside) code = Str(u"V");
    if (r.holds(u'K') && ((e.vL < x && x < e.xL) || (e.xR < x && x < e.vR))) code = Str(u"K");
    if (r.holds(u'T')) code = Str(u"T");
    if (r.holds(u'R')) code = (x < e.xL && x < e.vL) ? Str(u"R") : Str();
    if (r.holds(u'M')) code = (x > e.xR && x > e.vR) ? Str(u"M") : Str();
    if (r.holds(u'L')) code = Str(u"L");
    if (r.holds(u'N')) code = Str(u"N");
    if (r.holds(u'*') && r.holds(u'T')) code = Str(u"*T");
    if (r.holds(u'T') && r.holds(u'V') && outside) code = Str(u"TV");
    if (r.holds(u'V') && r.holds(u'K') && outside) code = Str(u"VK");
    // A code that fits no rule (a kerb end between the edges, a kerb break
    // outside its kerb) is dropped, so the row still takes the normal form.
    return code;
}

// The plug-in's reading of the edges and V marks, on the sorted text as
// typed: rows up to a carriage return, each after the first beginning with the
// line feed before it; the first row whose carriage return stands among its
// first four units ends the scan. A row counts when it holds a blank and c
// stands at its fifth unit or later (fourth for the rows after the first).
template <class Fn>
void forEachMarkedRow(const Str& text, char16_t c, Fn&& fn) {
    const std::u16string& u = text.units();
    size_t pos = 0;
    for (int k = 0; k < rowLimit; ++k) {
        const auto cr = u.find(u'\r', pos);
        if (cr == std::u16string::npos || cr - pos <= 3) break;
        const Str row(std::u16string_view(u).substr(pos, cr - pos));
        const int at = row.find(c);
        if (row.find(u' ') >= 0 && at >= (k == 0 ? 4 : 3)) fn(value(firstValue(row)));
        pos = cr + 1;
    }
}

template <class Hoi>
Edges findEdgesAsTyped(const Str& sorted, Hoi&& hoi) {
    std::array<float, markCapacity + 1> gioihanmatduong_x{};
    int n = 0;
    forEachMarkedRow(sorted, u'*', [&](double x) {
        if (n < markCapacity) gioihanmatduong_x[++n] = static_cast<float>(x);
    });
    Edges e;
    if (n % 2 == 1) hoi(oddMarksMessage);
    if (n >= 2) {
        if (n % 2 == 1) --n;
        e.xL = gioihanmatduong_x[1];
        e.xR = gioihanmatduong_x[n];
    }
    forEachMarkedRow(sorted, u'V', [&](double x) {
        const float v = static_cast<float>(x);
        if (v < e.xL) e.vL = v;
        if (v > e.xR) e.vR = v;
    });
    return e;
}

// The plug-in's code of a row: as codeOf without "L" and "N"; false when no
// rule applies, the row then staying as cut.
bool codeAsTyped(const CodedRow& r, const Edges& e, Str& code) {
    const double x = r.x;
    const bool outside = x < e.xL || x > e.xR;
    bool applied = false;
    auto rule = [&](bool when, const char16_t* c) {
        if (!when) return;
        code = Str(c);
        applied = true;
    };
    rule(r.holds(u'*'), u"*");
    rule(r.holds(u'V') && outside, u"V");
    rule(r.holds(u'K') && ((e.vL < x && x < e.xL) || (e.xR < x && x < e.vR)), u"K");
    rule(r.holds(u'T'), u"T");
    rule(r.holds(u'R'), (x < e.xL && x < e.vL) ? u"R" : u"");
    rule(r.holds(u'M'), (x > e.xR && x > e.vR) ? u"M" : u"");
    rule(r.holds(u'*') && r.holds(u'T'), u"*T");
    rule(r.holds(u'T') && r.holds(u'V') && outside, u"TV");
    rule(r.holds(u'V') && r.holds(u'K') && outside, u"VK");
    return applied;
}

bool holdsAnyCode(const CodedRow& r) {
    for (char16_t c : {u'*', u'V', u'K', u'T', u'R', u'M'})
        if (r.holds(c)) return true;
    return false;
}

} // namespace

Str LuoiMatCat::xulychuoimatduong(Str chuoi) const {
    if (luoi_.maMatDuongTrinhCam) return xulychuoimatduongTrinhCam(chuoi);
    Str sorted = sapxepchuoinho_lon(chuoi);
    sorted = tabsToBlanks(sorted);
    sorted.makeUpperAscii();
    const Edges edges = findEdges(sorted, [this](const char* t) { hoiLai(t); });

    Str chuoilay;
    forEachRow(sorted, rowLimit, 19, 19, [&](const Str& chtrai) {
        const CodedRow r = codedRow(chtrai);
        if (!r.valid) return;
        chuoilay += f3(r.x) + Str(u" \t") + f3(value(r.so2)) + u'\t' + codeOf(r, edges) + crlf();
    });

    Str ketqua = sapxepchuoinho_lon(chuoilay);
    if (ketqua.length() > 4 && ketqua.find(u'*', 2) < 0) baoTin(noMarkMessage);
    return ketqua;
}

Str LuoiMatCat::xulychuoimatduongTrinhCam(Str chuoi) const {
    Str sorted = sapxepchuoinho_lon(chuoi);
    const Edges edges = findEdgesAsTyped(sorted, [this](const char* t) { hoiLai(t); });
    sorted = tabsToBlanks(sorted, luoi_.tabDauDungThay);
    sorted.makeUpperAscii();

    Str chuoilay;
    forEachRow(sorted, rowLimit, 19, 19, [&](const Str& chtrai) {
        if (chtrai.length() < 2 || chtrai.find(u' ') < 0) return;
        const CodedRow r = codedRow(chtrai);
        Str code;
        if (holdsAnyCode(r) && !codeAsTyped(r, edges, code)) {
            chuoilay += chtrai + crlf();
            return;
        }
        chuoilay += f3(r.x) + Str(u" \t") + f3(value(r.so2)) + u'\t' + code + crlf();
    });

    Str ketqua = sapxepchuoinho_lon(chuoilay);
    const int mark = ketqua.find(u'*');
    if (ketqua.length() > 4 && mark < 2) baoTin(noMarkMessage);
    return ketqua;
}

Str LuoiMatCat::xulychuoivlmrvlmd(Str chuoi) const {
    const Str text = tabsToBlanks(chuoi, luoi_.tabDauDungThay);
    Str chuoilay;
    int kept = 0;
    forEachRow(text, rowLimit, 19, 19, [&](const Str& chtrai) {
        if (chtrai.length() < 2) return;
        const double t = value(chtrai);
        if (t <= 0.0005) return;
        ++kept;
        const int blank = chtrai.find(u' ');
        const Str rong = (kept == 1 || blank < 0) ? Str(u"0.000") : f3(value(chtrai.mid(blank + 1)));
        chuoilay += f3(t) + Str(u" \t") + rong + crlf();
    });
    return chuoilay;
}

Str LuoiMatCat::xulychuoigiacole(Str chuoi) const {
    Str chuoilay;
    const std::u16string& u = chuoi.units();
    size_t pos = 0;
    for (int k = 0; k < rowLimit && u.size() - pos > 1; ++k) {
        // A last row typed without a line end ends where the text does.
        const auto cr = std::min(u.find(u'\r', pos), u.size());
        if (cr > pos) {
            const double t = value(std::u16string_view(u).substr(pos, cr - pos));
            if (t > 0.0009) chuoilay += lv::format("%.3f", t) + crlf();
        }
        pos = cr + 2;
        if (pos > u.size()) break;
    }
    return chuoilay;
}

} // namespace lv::tracngang
