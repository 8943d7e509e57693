#pragma once
// Quantities of a route by average end areas, shared by the desktop program
// and the plug-in: the six tab-separated tables for a spreadsheet and the 30
// totals of the quantity summary. Each program binds its own record through
// `NguonKhoiLuong`: its sections, its cross-section computation, the
// precision in which its working record holds each area, and its number text.
//
// A table computes every section right before it reads that section's areas
// (the working record holds one section at a time); nothing of the project
// changes except what the computation itself refreshes.
#include <array>
#include <span>
#include <string>

#include "text/str.h"

namespace lv::khoiluong {

// The areas of the section computed last, as the working record holds them:
// the 25 areas (entries 0..24), the four layer arrays (layers 1..10) and the
// section's total cut and fill.
struct DienTichMatCat {
    std::array<double, 25> dientich{};
    std::array<std::array<double, 11>, 4> dientichlop{};
    double tongdientichdao = 0, tongdientichdap = 0;
};

// The areas of a working record (either program's): its fields dientich,
// dientichlop, tongdientichdao and tongdientichdap.
template <class K>
DienTichMatCat dienTichCua(const K& k) {
    DienTichMatCat d;
    for (size_t e = 0; e < d.dientich.size(); ++e) d.dientich[e] = static_cast<double>(k.dientich[e]);
    for (size_t m = 0; m < d.dientichlop.size(); ++m)
        for (size_t l = 0; l < d.dientichlop[m].size(); ++l)
            d.dientichlop[m][l] = static_cast<double>(k.dientichlop[m][l]);
    d.tongdientichdao = static_cast<double>(k.tongdientichdao);
    d.tongdientichdap = static_cast<double>(k.tongdientichdap);
    return d;
}

// Which areas the working record holds in single precision. The tables keep
// a quantity held in single precision in single precision throughout; one
// held in double is averaged in double and narrowed once.
struct DoChinhXac {
    std::array<bool, 25> donDienTich{};
    bool donLop = false;
    bool donTong = false;

    // The desktop program: every area single precision.
    static DoChinhXac tatCaDon();
    // The plug-in: entries 0 to 16 and 22 single precision; the other
    // entries, the layer areas and the section totals double.
    static DoChinhXac banPlugIn();

    // An area as the working record holds it: rounded to single precision
    // where it is held so.
    double dienTich(const DienTichMatCat& d, int muc) const;
    double lop(const DienTichMatCat& d, int mang, int lop) const;
    double tong(double v) const;
};

// What the quantity reports read of a project.
class NguonKhoiLuong {
public:
    virtual ~NguonKhoiLuong() = default;
    virtual int soMatCat() const = 0;
    virtual Str tenmatcat(int i) const = 0;
    virtual Str lytrinhkm(int i) const = 0;
    virtual Str lytrinhm(int i) const = 0;
    virtual int daucau(int i) const = 0;
    // Metres from the route start to the start of km k (the km-length table).
    virtual double tinhlytrinhkm(int k) const = 0;
    virtual int solekhoiluong() const = 0;
    // Computes section i (1..soMatCat()) into the working record.
    virtual void tinh(int i) = 0;
    virtual DienTichMatCat dientich() const = 0;
    virtual DoChinhXac doChinhXac() const = 0;
    // The text of a number of a table with sole decimals.
    virtual Str so(int sole, double v) const = 0;
};

// The largest km number the quantity tables and the route's check (which the
// NovaTDN export and the profile go by) read from a station's km text; a
// larger one reads as this.
inline constexpr int kKmLonNhat = 1000000000;
// The km number of a km text: read as a number and cut toward zero ("2.9" is
// km 2); a text without a number is km 0.
int kmNguyen(const Str& km);
// Chainage of section i in metres: the start of its km plus its metre text
// read as a number.
double lytrinh(const NguonKhoiLuong& n, int i);
// Length of the interval from section i to i + 1: 0 when section i is marked
// as a bridge end, else the difference of the chainages (negative when the
// sections are out of order).
double chieudaidoan(const NguonKhoiLuong& n, int i);

// ---------------------------------------------------------------- tables

// The six tables, in the order of their remembered file names.
enum class Bang { MotBang, PhanNgoai, MoRong, MatDuong, VetDanhCap, ChiTietDaoDap };
inline constexpr int kSoBang = 6;

// Title of the table's save dialog.
Str tieudehopthoai(Bang b);

// The whole text of the table, lines ended by "\n". A section whose areas
// are written is always the section the working record holds: a lone
// section is computed for its own row, and no section gives no row.
Str vanbanbang(NguonKhoiLuong& n, Bang b);

// Writes the table to path (CR LF line ends, one byte a character) in one
// atomic replace; false when it could not be written, the old file then
// being as it was.
bool ghibang(NguonKhoiLuong& n, Bang b, const std::string& path);

// ---------------------------------------------------------------- summary

// The 30 lines of the quantity summary, in the order shown: shoulder
// strengthening, outer cut and fill, widening layers 1..10 with its cut and
// fill, pavement layers 1..10 with its cut and fill, stripping, benching,
// box cut.
inline constexpr int kSoDongTongHop = 30;
using TongHop = std::array<float, kSoDongTongHop>;

// One pass of the summary over every interval: adds the volumes of lines
// [dau, cuoi) to their totals, in single precision. With tinhHaiDau each
// interval computes both its sections (inner sections twice a pass);
// otherwise each section is computed once, in order.
void congDonTongHop(NguonKhoiLuong& n, int dau, int cuoi, bool tinhHaiDau, TongHop& tong);

} // namespace lv::khoiluong
