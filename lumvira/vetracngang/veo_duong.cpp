// Line work of a cell: the natural ground clipped to the cell, the ditch and
// design outlines with their leader lines and ticks, the construction lines
// and the centre-line mark.
#include "otracngang/duong.h"
#include "vetracngang/veo_ve.h"

namespace lumvira::vetracngang {

// Has to run before the methods that draw or label the ground, since they read tn_ and not the
// computed points.
void VeO::catTuNhien() {
    // The working record stays as the computation left it.
    const lv::otracngang::QuyTacCat q{.theoCanh = true, .le = 0.01f};
    tn_ = lv::otracngang::catTuNhien<float>(kq_.tn_x.data(), kq_.tn_y.data(), kq_.sodiemtn, static_cast<float>(xl_),
                                            static_cast<float>(xr_), q);
}

// Each leader is drawn in two pieces that meet at B_, one up to the outline and one down to R2_.
// The outline comes last so that it lies over the leaders.
void VeO::veRanh(const DuongGap& d) {
    if (d.n < 2) return;
    dc_.selectPen(o_.but.butgiongthietke);
    for (int k = 1; k <= d.n; ++k) line(X(d.x[k]), B_, X(d.x[k]), Y(d.y[k]));
    for (int k = 1; k <= d.n; ++k) line(X(d.x[k]), static_cast<int>(R2_), X(d.x[k]), B_);
    dc_.selectPen(o_.but.butthietke);
    polyline(d);
}

// Selects no pen, so the layers take the one the caller left in the DC.
void VeO::veGiaCoLe() {
    // Works upward from the lower outline, starting with the highest layer number, and draws each
    // layer's underside. With thicknesses 0.2 for layer 1 and 0.3 for layer 2 the lines lie at 0
    // and 0.3; the top at 0.5 is not drawn.
    const auto lop = [&](int n, const float* x, const float* y, int solop, const float* day) {
        double a = 0;
        for (int k = solop; k >= 1; --k) {
            for (int j = 1; j <= n - 1; ++j) line(X(x[j]), Y(y[j] + a), X(x[j + 1]), Y(y[j + 1] + a));
            a += day[k];
        }
    };
    const float tongtrai = kq_.thongsotinh.giacole_tongdaytrai, rongtrai = kq_.thongsotinh.giacole_rongtrai;
    const int nt = kq_.sodiemgctrai;
    if (rongtrai > 0.01f && tongtrai > 0 && nt >= 1) {
        const float* x = kq_.gctrai_xduoi.data();
        const float* y = kq_.gctrai_yduoi.data();
        // The outer face on the left stands at the first point, on the right at the last, each as
        // high as all layers together.
        line(X(x[1]), Y(y[1]), X(x[1]), Y(y[1] + tongtrai));
        lop(nt, x, y, kq_.solopgctrai, kq_.daygctrai.data());
    }
    const float tongphai = kq_.thongsotinh.giacole_tongdayphai, rongphai = kq_.thongsotinh.giacole_rongphai;
    const int np = kq_.sodiemgcphai;
    if (rongphai > 0.01f && tongphai > 0 && np >= 1) {
        const float* x = kq_.gcphai_xduoi.data();
        const float* y = kq_.gcphai_yduoi.data();
        lop(np, x, y, kq_.solopgcphai, kq_.daygcphai.data());
        line(X(x[np]), Y(y[np]), X(x[np]), Y(y[np] + tongphai));
    }
}

void VeO::veBoVia() { lv::otracngang::veBoVia<float>(static_cast<BoVe&>(*this), kq_); }

void VeO::veVetCap() {
    dc_.selectPen(o_.but.buttunhien);
    lv::otracngang::veVetCap<float>(static_cast<BoVe&>(*this), kq_);
}

void VeO::veDaoKhuon() {
    const auto i = static_cast<size_t>(matcat_);
    if (i >= doc_.daokhuon.size()) return;
    // The row for this item in veHangGhiChu repeats these tests and the level test below; keep
    // them alike, or the area and the outline will not appear together.
    if (doc_.daokhuon[i] == 0 || doc_.daokhuon_hstrai[i].isEmpty() || doc_.daokhuon_hsphai[i].isEmpty() ||
        doc_.daokhuon_rongtrai[i].isEmpty() || doc_.daokhuon_rongphai[i].isEmpty())
        return;
    if (!(kq_.caodotunhientim > doc_.daokhuon_caododay[i])) return;
    dc_.selectPen(o_.but.buttunhien);
    // trangthaidaokhuon serves as the point count: 4 draws three segments, 0 or 1 draws none.
    for (int j = 1; j <= kq_.trangthaidaokhuon - 1; ++j)
        line(X(kq_.khuon_x[j]), Y(kq_.khuon_y[j]), X(kq_.khuon_x[j + 1]), Y(kq_.khuon_y[j + 1]));
}

void VeO::veGiongTuNhien() {
    // On paper, points within 0.05 of the cell's sides get no leader; on screen only those on or
    // beyond the sides are left out.
    const float bien = manhinh() ? 0.0f : 0.05f;
    const float trai = static_cast<float>(xl_) + bien, phai = static_cast<float>(xr_) - bien;
    const auto trong = [&](float x) { return trai < x && x < phai; };
    dc_.selectPen(o_.but.butgiongtunhien);
    for (const Diem& p : tn_.du)
        if (trong(p.x)) line(X(p.x), B_, X(p.x), Y(p.y));
    dc_.selectPen(o_.but.butkhung);
    for (const Diem& p : tn_.du)
        if (trong(p.x)) line(X(p.x), cy_, X(p.x), static_cast<int>(R4_));
}

void VeO::veGiongThietKe(bool coDuong) {
    const DuongGap d = thietKe();
    if (d.n < 2) return;
    dc_.selectPen(o_.but.butgiongthietke);
    for (int k = 1; k <= d.n; ++k) line(X(d.x[k]), B_, X(d.x[k]), Y(d.y[k]));
    for (int k = 1; k <= d.n; ++k) line(X(d.x[k]), static_cast<int>(R2_), X(d.x[k]), B_);
    // The caller can ask for leaders alone. veDuongThietKe checks its own point count, so it can
    // also be called by itself.
    if (coDuong) veDuongThietKe();
}

void VeO::veDuongThietKe() {
    if (kq_.sodiemtk < 2) return;
    dc_.selectPen(o_.but.butthietke);
    lv::otracngang::veThietKe<float>(static_cast<BoVe&>(*this), kq_);
}

void VeO::veTuNhien() {
    dc_.selectPen(o_.but.buttunhien);
    lv::otracngang::veTuNhien(static_cast<BoVe&>(*this), tn_);
}

void VeO::veMatCu() {
    dc_.selectPen(o_.but.butmatduong);
    // On screen this black stays the text colour for whatever is written next.
    if (manhinh()) dc_.setTextColor(lv::gdi::colors::black);
    polyline({kq_.sodiemhienhuu, kq_.hienhuu_x.data(), kq_.hienhuu_y.data()});
}

void VeO::veTim() {
    dc_.selectPen(o_.but.butgiongthietke);
    // The mark stands at two thirds of the height left above the band, so caokhungghichu must
    // already be set. A cell of 1500 with a band of 450 puts it 700 above B_.
    const int T = B_ + (2 * o_.caoo - 2 * doc_.caokhungghichu) / 3;
    const auto p = [&](double dx, double dy) {
        return lv::gdi::Point{static_cast<int>(cx_ + k(dx)), static_cast<int>(T + k(dy))};
    };
    line(cx_, B_, cx_, T);
    dc_.moveTo(p(-30, -30));
    dc_.lineTo(p(30, 30));
    dc_.lineTo(p(50, 10));
    dc_.lineTo(p(10, 10));
    dc_.moveTo(p(30, -30));
    dc_.lineTo(p(-30, 30));
    dc_.lineTo(p(-50, 10));
    dc_.lineTo(p(-10, 10));
}

} // namespace lumvira::vetracngang
