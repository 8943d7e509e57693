// Line work of a cell: the natural ground clipped to the cell, the ditch and
// design outlines with their leader lines and ticks, the construction lines
// and the centre-line mark.
#include <algorithm>
#include <numeric>

#include "vetracngang/veo_ve.h"

namespace lumvira::vetracngang {

void VeO::catTuNhien() {
    // The cell edges join the natural line on a copy: the working record stays
    // as the computation left it, and the copy has room for both points.
    const int n = kq_.sodiemtn;
    std::vector<std::pair<float, float>> diem;
    diem.reserve(static_cast<size_t>(n) + 4);
    for (int i = 1; i <= n; ++i) diem.emplace_back(kq_.tn_x[i], kq_.tn_y[i]);
    for (const float bien : {static_cast<float>(xl_), static_cast<float>(xr_)}) {
        for (int i = 1; i <= n - 1; ++i) {
            float y = 0;
            if (luoi_.chotoadox_tinhcaodoy(bien, kq_.tn_x[i], kq_.tn_y[i], kq_.tn_x[i + 1], kq_.tn_y[i + 1], y))
                diem.emplace_back(bien, y);
        }
    }
    std::stable_sort(diem.begin(), diem.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    tnx_.assign(1, 0.0f);
    tny_.assign(1, 0.0f);
    catx_.assign(1, 0.0f);
    caty_.assign(1, 0.0f);
    const float trai = static_cast<float>(xl_) - 0.01f, phai = static_cast<float>(xr_) + 0.01f;
    for (const auto& [x, y] : diem) {
        tnx_.push_back(x);
        tny_.push_back(y);
        if (trai <= x && x <= phai) {
            catx_.push_back(x);
            caty_.push_back(y);
        }
    }
}

void VeO::veRanh(const DuongGap& d) {
    if (d.n < 2) return;
    dc_.selectPen(o_.but.butgiongthietke);
    for (int k = 1; k <= d.n; ++k) line(X(d.x[k]), B_, X(d.x[k]), Y(d.y[k]));
    for (int k = 1; k <= d.n; ++k) line(X(d.x[k]), static_cast<int>(R2_), X(d.x[k]), B_);
    dc_.selectPen(o_.but.butthietke);
    polyline(d);
}

void VeO::veGiaCoLe() {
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

void VeO::veBoVia() {
    const auto doan = [&](int n, const float* x, const float* y) {
        for (int j = 1; j <= n - 1; ++j) line(X(x[j]), Y(y[j]), X(x[j + 1]), Y(y[j + 1]));
    };
    doan(kq_.sodiemboviatrai, kq_.boviatrai_x.data(), kq_.boviatrai_y.data());
    doan(kq_.sodiemboviaphai, kq_.boviaphai_x.data(), kq_.boviaphai_y.data());
}

void VeO::veVetCap() {
    dc_.selectPen(o_.but.buttunhien);
    const auto ve = [&](int n, const float* x, const float* y) {
        if (n < 2) return;
        polyline({n, x, y});
    };
    ve(kq_.sodiemranh[0], kq_.vettrai_x.data(), kq_.vettrai_y.data());
    ve(kq_.sodiemranh[1], kq_.vetphai_x.data(), kq_.vetphai_y.data());
    ve(kq_.sodiemranh[2], kq_.captrai_x.data(), kq_.captrai_y.data());
    ve(kq_.sodiemranh[3], kq_.capphai_x.data(), kq_.capphai_y.data());
}

void VeO::veDaoKhuon() {
    const auto i = static_cast<size_t>(matcat_);
    if (i >= doc_.daokhuon.size()) return;
    if (doc_.daokhuon[i] == 0 || doc_.daokhuon_hstrai[i].isEmpty() || doc_.daokhuon_hsphai[i].isEmpty() ||
        doc_.daokhuon_rongtrai[i].isEmpty() || doc_.daokhuon_rongphai[i].isEmpty())
        return;
    if (!(kq_.caodotunhientim > doc_.daokhuon_caododay[i])) return;
    dc_.selectPen(o_.but.buttunhien);
    for (int j = 1; j <= kq_.trangthaidaokhuon - 1; ++j)
        line(X(kq_.khuon_x[j]), Y(kq_.khuon_y[j]), X(kq_.khuon_x[j + 1]), Y(kq_.khuon_y[j + 1]));
}

void VeO::veGiongTuNhien() {
    const float bien = manhinh() ? 0.0f : 0.05f;
    const float trai = static_cast<float>(xl_) + bien, phai = static_cast<float>(xr_) - bien;
    const auto trong = [&](float x) { return trai < x && x < phai; };
    dc_.selectPen(o_.but.butgiongtunhien);
    for (size_t i = 1; i < tnx_.size(); ++i)
        if (trong(tnx_[i])) line(X(tnx_[i]), B_, X(tnx_[i]), Y(tny_[i]));
    dc_.selectPen(o_.but.butkhung);
    for (size_t i = 1; i < tnx_.size(); ++i)
        if (trong(tnx_[i])) line(X(tnx_[i]), cy_, X(tnx_[i]), static_cast<int>(R4_));
}

void VeO::veGiongThietKe(bool coDuong) {
    const DuongGap d = thietKe();
    if (d.n < 2) return;
    dc_.selectPen(o_.but.butgiongthietke);
    for (int k = 1; k <= d.n; ++k) line(X(d.x[k]), B_, X(d.x[k]), Y(d.y[k]));
    for (int k = 1; k <= d.n; ++k) line(X(d.x[k]), static_cast<int>(R2_), X(d.x[k]), B_);
    if (coDuong) veDuongThietKe();
}

void VeO::veDuongThietKe() {
    const DuongGap d = thietKe();
    if (d.n < 2) return;
    dc_.selectPen(o_.but.butthietke);
    polyline(d);
}

void VeO::veTuNhien() {
    dc_.selectPen(o_.but.buttunhien);
    const int m = static_cast<int>(catx_.size()) - 1;
    if (m < 1) return;
    polyline({m, catx_.data(), caty_.data()});
}

void VeO::veMatCu() {
    dc_.selectPen(o_.but.butmatduong);
    if (manhinh()) dc_.setTextColor(lv::gdi::colors::black);
    polyline({kq_.sodiemhienhuu, kq_.hienhuu_x.data(), kq_.hienhuu_y.data()});
}

void VeO::veTim() {
    dc_.selectPen(o_.but.butgiongthietke);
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
