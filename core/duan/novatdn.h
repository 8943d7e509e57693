#pragma once
// The NovaTDN exchange file (".ntd") as both programs write and read it: two
// head rows, then one "POLE" row per station, curve apex or profile point,
// each station followed by the "TARGETL" and "TARGETR" rows of its natural
// ground. Fields are separated by one TAB each. Which poles a program writes,
// in which precision, and what it keeps of a file it reads are the program's
// own; the rows and their fields are these.
#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "chuoi/sogo.h"
#include "text/format.h"
#include "text/number.h"
#include "text/str.h"
#include "text/vni.h"
#include "tracngang/gridtext.h"
#include "tracngang/luoimatcat.h"

namespace lv::duan::novatdn {

inline constexpr const char* kDongDau = "TDN\tVersion 3.2\n";
inline constexpr const char* kDongKyHieu = "SYMBOLS\tND\tTD\tP\tTC\tNC\n";
// Titles of the file dialogs choosing a file to write and a file to read.
inline constexpr const char* kTieuDeGhi = "CHO ĐƯỜNG DẪN VÀ TÊN FILE DẠNG file.ntd";
inline constexpr const char* kTieuDeDoc = "CHO ĐƯỜNG DẪN VÀ TÊN file.ntd";
// The angle field of a straight pole.
inline constexpr const char* kGocThang = "3.141592653590";

// pi in single precision, and the single-precision value just below it: an
// angle field between the two is a straight pole.
inline constexpr double kPiFloat = 3.1415927410125732;
inline constexpr double kPiDuoi = 3.141592502593994;

// Chainages closer than half a millimetre are one.
inline constexpr double kGanBang = 0.0005;
inline bool ganBang(double a, double b) { return a - kGanBang < b && b < a + kGanBang; }

// The two rows every file starts with.
inline Str dau() { return Str(kDongDau) + Str(kDongKyHieu); }

// One pole: its name, chainage, elevation and angle fields as written.
inline Str dongCoc(const Str& ten, const Str& lytrinh, const Str& caodo, const Str& goc) {
    return Str("POLE\t") + ten + Str("\t") + lytrinh + Str("\t") + caodo + Str("\t9000000.00000\t0.00000\t") + goc +
           Str("\n");
}

// The notice before a file is written, shown as typed.
inline Str thongBaoTruocKhiGhi() {
    return Str("Để chuyển dữ liệu qua chương trình NovaTDN được tốt\nBạn cần chỉnh sửa lại tên các cọc đường "
               "cong theo quy định\ncủa chương trình NovaTDN, cụ thể các cọc TD P TC để chương trình\nNovaTDN "
               "nhận dạng được và tính thông số đường cong cho bạn\nCó thể chuyển qua rồi sau đó vào chương "
               "trình NovaTDN gõ\nrtdn rồi chỉnh sửa.\nOK. ");
}

// A curve apex no station stands at is written at elevation 0, after this notice.
inline Str thongBaoDinhKhongCoMatCat(double lytrinh) {
    return lv::format("THÔNG BÁO\nCó đỉnh đường cong tại lý trình %.2f\nKhông có trắc ngang hoặc trắc "
                      "ngang không trùng lý trình tại đỉnh\ndo đó không có cao độ, chương trình tự lấy "
                      "cao độ +0.00\nBạn có thể chỉnh trắc ngang cho trùng lý trình đỉnh\nhoặc thêm trắc "
                      "ngang tại đỉnh này.",
                      lytrinh);
}

// ---- reading a row field by field ----

// Drops the text up to and including the first TAB; without a TAB nothing is left.
inline void boTruong(Str& s) {
    const int tab = s.find(u'\t');
    s = tab < 0 ? Str() : s.mid(tab + 1);
}

// The first field.
inline Str truongDau(const Str& s) {
    const int tab = s.find(u'\t');
    return tab < 0 ? s : s.left(tab);
}

// The first field with the TAB that ends it.
inline Str truongDauVaTab(const Str& s) {
    const int tab = s.find(u'\t');
    return tab < 0 ? s : s.left(tab + 1);
}

// A pole row from its name on names a tangent start: "TD", "TĐ" or its VNI
// form "TÑ".
inline bool laTiepDau(const Str& s) {
    return s.find(Str("TD")) >= 0 || s.find(Str("TĐ")) >= 0 || s.find(Str(u"T\u00d1")) >= 0;
}

// An angle field outside the straight band: the pole is a curve apex.
inline bool laDinhCong(double goc) { return goc > kPiFloat || goc < kPiDuoi; }

// A number field of a row read whole, as a typed number is (chuoi/sogo.h):
// a decimal comma is the point ("20,24" is 20.24), the blanks around it
// change nothing; nothing for a field that is no number throughout
// ("20.24abc", "0x14", "80.5.1", "1e3", "nan", an empty or missing field).
inline std::optional<double> soTruong(const Str& truong) { return lv::sogo::docSo(truong); }

// A pole row's chainage field read so: "-0" stands at Km0+000, not at "Km0+-0".
inline std::optional<double> lyTrinhTruong(const Str& truong) {
    const std::optional<double> x = soTruong(truong);
    if (x && *x == 0) return 0.0;
    return x;
}

// Field k of a row (its kind is field 1) without the blanks around it; empty
// when the row has fewer fields.
inline Str truongThu(Str dong, int k) {
    for (int i = 1; i < k; ++i) boTruong(dong);
    Str truong = truongDau(dong);
    truong.trim();
    return truong;
}

// A row's second field as written: a pole's name.
inline Str tenCoc(Str dong) {
    boTruong(dong);
    return truongDau(dong);
}

// A pole's name as a message shows it: the programs keep names in VNI
// letters, one byte a unit ("Khoâng teân" is cc's "Không tên").
inline Str tenHien(const Str& ten) { return lv::vniToUnicode(ten); }

// A number field with the TAB that ends it as it goes into a section's grid,
// whose reader takes a point only: its decimal comma made the point.
inline Str chuVaoLuoi(Str truong) {
    truong.replace(u',', u'.');
    return truong;
}

// The fields of a pole row: its name, whether it names a tangent start, its
// chainage, its centre level as a number z and as the grid takes it (caodo,
// with the TAB that ends it), its angle. Read from a row loiDongCoc passed.
struct DongCoc {
    Str ten;
    bool tiepDau = false;
    double lytrinh = 0;
    Str caodo;
    double z = 0;
    double goc = 0;
};

inline DongCoc docDongCoc(Str s) {
    DongCoc c;
    boTruong(s);
    c.ten = truongDau(s);
    c.tiepDau = laTiepDau(s);
    boTruong(s);
    c.lytrinh = lyTrinhTruong(truongDau(s)).value_or(0);
    boTruong(s);
    c.caodo = chuVaoLuoi(truongDauVaTab(s));
    c.z = soTruong(truongDau(s)).value_or(0);
    boTruong(s);
    boTruong(s);
    boTruong(s);
    c.goc = soTruong(truongDau(s)).value_or(0);
    return c;
}

// Why a POLE row (line soDong of a file) gives no station: a chainage field
// that is not a number throughout ("abc", "nan", "40.5abc", "0x10", "80.5.1",
// "1e300": see lyTrinhTruong) would put it at Km0+000 or at the number it
// starts with, one before Km0+000 ("-20") at "Km-1+-20", and one past every
// kilometre a station's texts can name at none; hetKm is where the last, Km
// kmCuoi, ends. Empty when it gives one.
inline Str loiLyTrinhCoc(const Str& dong, int soDong, double hetKm, int kmCuoi) {
    const Str ten = tenHien(tenCoc(dong));
    const Str truong = truongThu(dong, 3);
    const std::optional<double> x = lyTrinhTruong(truong);
    if (!x) return lv::format(u"Dòng %d, cọc %s: lý trình \"%s\" không phải là số.", soDong, ten, truong);
    if (*x < 0)
        return lv::format(u"Dòng %d, cọc %s: lý trình %s nằm trước Km0+000: lý trình các cọc không có số km âm.",
                          soDong, ten, truong);
    if (!(*x < hetKm))
        return lv::format(u"Dòng %d, cọc %s: lý trình %s vượt quá các lý trình chương trình ghi được (tới hết Km%d).",
                          soDong, ten, truong, kmCuoi);
    return Str();
}

// Why a POLE row gives no station: its chainage (loiLyTrinhCoc), or its
// centre level or angle field not a number throughout, which would give the
// station the level 0 or the number the field starts with ("20,24" as 20),
// or a curve of the angle 0. Empty when it gives one.
inline Str loiDongCoc(const Str& dong, int soDong, double hetKm, int kmCuoi) {
    const Str loi = loiLyTrinhCoc(dong, soDong, hetKm, kmCuoi);
    if (!loi.isEmpty()) return loi;
    const Str caodo = truongThu(dong, 4);
    if (!soTruong(caodo))
        return lv::format(u"Dòng %d, cọc %s: cao độ \"%s\" không phải là số.", soDong, tenHien(tenCoc(dong)), caodo);
    const Str goc = truongThu(dong, 7);
    if (!soTruong(goc))
        return lv::format(u"Dòng %d, cọc %s: góc \"%s\" không phải là số.", soDong, tenHien(tenCoc(dong)), goc);
    return Str();
}

// The POLE rows of a file read so far. Two stations may stand at one
// chainage (the plug-in's cc puts one in where a station stands), under one
// name too (cc twice without a name) and with one ground (both cut from one
// terrain): both programs write a row for each, their blocks alike. Both
// write the rows in order of chainage, no row a millimetre or more before an
// earlier one; so a row with the name and the chainage (closer than half a
// millimetre) of an earlier one is a block written twice only where the file
// went back along the road between the two, a row there standing more than
// kLui past a later one: the file, or a part of it, written twice, which no
// program writes. Both programs refuse such a file, naming the row and the
// first line it repeats.
class CocDaDoc {
public:
    static constexpr double kLui = 0.002;

    // Why the POLE row (line soDong, its chainage read by loiLyTrinhCoc)
    // cannot follow those before it. Empty when it can; the row is then counted.
    Str them(const Str& dong, int soDong) {
        const Str ten = tenCoc(dong);
        const Str truong = truongThu(dong, 3);
        const double x = lyTrinhTruong(truong).value_or(0);
        std::size_t dau = coc_.size();
        for (std::size_t k = 0; k < coc_.size() && dau == coc_.size(); ++k)
            if (coc_[k].ten == ten && ganBang(coc_[k].lytrinh, x)) dau = k;
        // From the last row back to that one: whether one stands past a later one.
        double thapNhat = x;
        bool lui = false;
        for (std::size_t k = coc_.size(); k-- > dau && !lui;) {
            lui = coc_[k].lytrinh > thapNhat + kLui;
            thapNhat = std::min(thapNhat, coc_[k].lytrinh);
        }
        if (lui)
            return lv::format(u"Dòng %d, cọc %s (lý trình %s) đã có ở dòng %d; mỗi cọc chỉ ghi một lần.", soDong,
                              tenHien(ten), truong, coc_[dau].soDong);
        coc_.push_back({ten, x, soDong});
        return Str();
    }

private:
    struct Coc {
        Str ten;
        double lytrinh = 0;
        int soDong = 0;
    };
    std::vector<Coc> coc_;
};

// The fields of a target row after its kind: offset and elevation as numbers
// (x, z) and as the grid takes them, each with its TAB, and whether the point
// is marked (a 1 or 2 in the fields after). Read from a row loiDongDiem passed.
struct DongDiem {
    Str khoangcach;
    Str caodo;
    double x = 0;
    double z = 0;
    bool danhDau = false;
};

inline DongDiem docDongDiem(Str s) {
    DongDiem d;
    boTruong(s);
    d.khoangcach = chuVaoLuoi(truongDauVaTab(s));
    d.x = soTruong(truongDau(s)).value_or(0);
    boTruong(s);
    d.caodo = chuVaoLuoi(truongDauVaTab(s));
    d.z = soTruong(truongDau(s)).value_or(0);
    boTruong(s);
    boTruong(s);
    d.danhDau = s.find(u'1') >= 0 || s.find(u'2') >= 0;
    return d;
}

// Why a TARGET row (line soDong) gives no point: its offset or level field
// not a number throughout, which would put the point at 0 or at the number
// the field starts with ("-5,5" at -5). cocTruoc names the station it
// follows, none before the first POLE row. Empty when it gives one.
inline Str loiDongDiem(const Str& dong, int soDong, const Str* cocTruoc) {
    const Str diem = truongThu(dong, 1) + (cocTruoc ? Str(u" của cọc ") + tenHien(*cocTruoc) : Str());
    const Str khoangcach = truongThu(dong, 2);
    if (!soTruong(khoangcach))
        return lv::format(u"Dòng %d, điểm %s: khoảng cách \"%s\" không phải là số.", soDong, diem, khoangcach);
    const Str caodo = truongThu(dong, 3);
    if (!soTruong(caodo)) return lv::format(u"Dòng %d, điểm %s: cao độ \"%s\" không phải là số.", soDong, diem, caodo);
    return Str();
}

// One station's natural ground as a file gives it: the grid it starts with
// (the centre row its pole row makes), then its target rows. A section holds
// a grid of LuoiMatCat::soDongToiDa rows; once a row does not fit, the rest
// are only counted, so a refusal names the station and every row the file
// gives it.
class TuNhienCoc {
public:
    TuNhienCoc(const tracngang::LuoiMatCat& luoi, Str ten, Str tunhien)
        : luoi_(luoi), ten_(std::move(ten)), tunhien_(std::move(tunhien)) {
        tracngang::gridtext::forEachRow(tunhien_, INT_MAX, 19, 19, [this](const Str&) { ++soDong_; });
    }

    // The grid a pole row starts its station with: the centre at the pole's
    // elevation field (with the TAB that ends it).
    static Str dongTim(const tracngang::LuoiMatCat& luoi, const Str& caodo) {
        return luoi.xulychuoitunhien(Str(u"0.000 \t") + caodo + Str(u"\r\n"));
    }

    // One target row: its offset and elevation as they go into the grid.
    void them(const Str& dong) {
        ++soDong_;
        ++soTarget_;
        if (vuot_) return;
        const Str moi = tunhien_ + dong;
        vuot_ = !luoi_.kiemtrasodongtunhien(moi).isEmpty();
        if (!vuot_) tunhien_ = luoi_.xulychuoitunhien(moi);
    }

    const Str& tunhien() const { return tunhien_; }

    // Why the station cannot be read whole; empty when every row was kept.
    Str thongBaoQuaNhieu() const {
        if (!vuot_) return Str();
        return Str("Mặt cắt ") + tenHien(ten_) +
               lv::format(u": đường tự nhiên có %d dòng (%d dòng TARGET); một mặt cắt chỉ giữ được %d dòng.\nXin "
                          u"bớt điểm để không điểm nào bị bỏ đi.",
                          soDong_, soTarget_, tracngang::LuoiMatCat::soDongToiDa);
    }

private:
    const tracngang::LuoiMatCat& luoi_;
    Str ten_;
    Str tunhien_;
    int soDong_ = 0;
    int soTarget_ = 0;
    bool vuot_ = false;
};

} // namespace lv::duan::novatdn
