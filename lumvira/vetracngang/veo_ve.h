#pragma once
// The painter of one cell: its mapping, its drawing steps and the state the
// steps share. Internal to the cell drawing.
#include <vector>

#include "otracngang/tunhien.h"
#include "tomau.h"
#include "tracngang/luoimatcat.h"
#include "vetracngang/veo.h"

namespace lumvira::vetracngang {

// The painter is the screen and paper back end of the cell's description.
class VeO : private lv::otracngang::BoVe<float> {
public:
    VeO(lv::gdi::DC& dc, lumvira::ClumviraRecord& doc, const lumvira::KetQuaTracNgang& kq, const ThamSoO& o, int x,
        int y, int matcat);
    void ve();

private:
    using Str = lv::Str;
    struct DuongGap { // one polyline of the working record, 1-based
        int n = 0;
        const float* x = nullptr;
        const float* y = nullptr;
    };

    bool manhinh() const { return o_.noi == NoiVe::ManHinh; }
    bool inmau() const { return !manhinh() && doc_.inmau != 0; }
    // The screen multiplies fixed distances by the zoom; paper does not.
    double k(double v) const { return manhinh() ? v * z_ : v; }
    int ki(double v) const { return static_cast<int>(k(v)); }
    long double Xl(double o) const;
    long double Yl(double e) const;
    int X(double o) const { return static_cast<int>(Xl(o)); }
    int Y(double e) const { return static_cast<int>(Yl(e)); }
    float Xf(double o) const { return static_cast<float>(Xl(o)); }
    float Yf(double e) const { return static_cast<float>(Yl(e)); }

    void line(int x1, int y1, int x2, int y2);
    void polyline(const DuongGap& d);
    // The steps choose their pens themselves, where the paint order needs them.
    using Diem = lv::otracngang::Diem<float>;
    void duong(lv::otracngang::Net, Diem a, Diem b) override;
    void duongGap(lv::otracngang::Net, std::span<const Diem> p) override;
    void text(int x, int y, const Str& s) { dc_.textOut({x, y}, s); }

    // Entry and drawing order.
    void khung();
    // Lines (ground, design, construction).
    void catTuNhien();
    void veRanh(const DuongGap& d);
    void veGiaCoLe();
    void veBoVia();
    void veVetCap();
    void veDaoKhuon();
    void veGiongTuNhien();
    void veGiongThietKe(bool coDuong);
    void veDuongThietKe();
    void veTuNhien();
    void veMatCu();
    void veTim();
    // Texts.
    void ghiHieuCaoDo();
    void ghiMoRong();
    void ghiDoDocTrenDuong();
    void ghiDoDocTrongKhung(const DuongGap& d);
    void ghiCaoDoRanh(const DuongGap& d);
    void ghiCaoDoThietKe();
    void ghiCaoDoTuNhien();
    void ghiKhoangCachTuNhien();
    void ghiKhoangCachThietKe();
    void veLuoiKhung();
    Str chuDoDoc(double s) const;
    // Fills.
    void toMau();
    void toMauGiaCo();
    // Title, centre-offset mark, current frame.
    void veTieuDe();
    void veKhungHienHanh();
    // Annotation rows.
    void veHangGhiChu();
    // Structure layers under the surface.
    void veKetCau();
    void veBacMep();
    // Note of the horizontal curve under one column; y is the column's baseline.
    void ghiDuongCong(bool rephai, int& y);
    // Transverse culvert.
    void veCong();

    DuongGap thietKe() const { return {kq_.sodiemtk, kq_.tk_x.data(), kq_.tk_y.data()}; }
    DuongGap ranhTrai() const { return {kq_.sodiemtktrai, kq_.tktrai_x.data(), kq_.tktrai_y.data()}; }
    DuongGap ranhPhai() const { return {kq_.sodiemtkphai, kq_.tkphai_x.data(), kq_.tkphai_y.data()}; }

    lv::gdi::DC& dc_;
    lumvira::ClumviraRecord& doc_;
    const lumvira::KetQuaTracNgang& kq_;
    const ThamSoO& o_;
    const int cx_, cy_, matcat_;
    const double z_;
    const lv::tracngang::LuoiMatCat luoi_;
    // Band rows: tops of rows 4, 3, 2 and of the band (B); T1 is the band top
    // as the grid draws it.
    int B_ = 0;
    double R4_ = 0, R3_ = 0, R2_ = 0, T1_ = 0;
    int h_ = 0, h2_ = 0;
    double xl_ = 0, xr_ = 0;
    // The natural line with the two cell-edge points, sorted, and its part
    // within the cell.
    lv::otracngang::TuNhienCat<float> tn_;
};

} // namespace lumvira::vetracngang
