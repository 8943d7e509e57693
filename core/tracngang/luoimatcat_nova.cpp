// The target rows of one section in a NovaTDN exchange file.
#include "text/textfile.h"
#include "tracngang/gridtext.h"
#include "tracngang/luoimatcat.h"

namespace lv::tracngang {

using namespace gridtext;

namespace {

constexpr int rowLimit = 99;

// Rows longer than three units with their CR, each with its first value, the
// number after its first blank and its mark.
template <class Fn>
void forEachPoint(const Str& grid, Fn&& fn) {
    forEachRow(grid, rowLimit, 0, 0, [&](const Str& row) {
        if (row.length() + 1 <= 3) return;
        const int blank = row.find(u' ');
        const Str first = blank < 0 ? row : row.left(blank);
        const double second = blank < 0 ? 0.0 : value(row.mid(blank + 1));
        fn(row, value(first), second, holdsAfterFirst(row, u'*'));
    });
}

} // namespace

void LuoiMatCat::savetracnganghaihoa(lv::TextFileWriter* file, Str chuoi) const {
    // Left points come out of the grid from the outside in; putting each in
    // front of the earlier ones orders them from the centre outward.
    Str trai;
    Str phai;
    forEachPoint(chuoi, [&](const Str& row, double x, double z, bool mark) {
        if (x < 0) trai = f3(-x) + Str(u" \t") + f3(z) + (mark ? Str(u"*") : Str()) + crlf() + trai;
        else if (x > 0) phai += row + crlf();
    });

    int co = 1;
    const auto write = [&](const Str& rows, const char* side, double sign) {
        forEachPoint(rows, [&](const Str&, double x, double z, bool mark) {
            Str marker(u"0\n");
            if (mark) {
                marker = co == 1 ? Str(u"1\n") : Str(u"2\n");
                co = co == 1 ? 0 : 1;
            }
            file->write(Str(side) + Str(u"\t") + lv::formatFixed(sign * x, 5) + Str(u"\t") + lv::formatFixed(z, 5) +
                        Str(u"\tNOBLOCK*0*\t") + marker);
        });
    };
    write(trai, "TARGETL", -1.0);
    write(phai, "TARGETR", 1.0);
}

} // namespace lv::tracngang
