// The plan route table: route points (start, one per horizontal curve, end)
// placed from the curve chainages and the start bearing, each curve's main
// points on the plan, and every section's station on the route.
#include <algorithm>
#include <cmath>

#include "lumviradoc.h"
#include "text/number.h"
#include "tracdoc/hinhhoc.h"
#include "tracdoc/tuyen.h"
#include "ui/prompt.h"

using lv::Str;
namespace td = lumvira::tracdoc;

namespace {

// Places the route on the plan and finds the position and direction of a chainage on it. The route
// points are set first, then each inner point gets fourteen curve points from its two neighbours,
// and last the sections are looked up on the finished tables. The lookup is a separate const
// method that reads the same tables, so it gives useful results only after a route has been built.
// Route points, curves and sections are numbered from 1, curve points from 0 to 13.
constexpr size_t z(int i) { return static_cast<size_t>(i); }

const Str kGocKhong("00d00'00\"");
constexpr double kPi = td::kPiBinhDo;

// The route's notices are modal message boxes.
void hop(const Str& thongbao) { lv::ui::messageBox(thongbao); }

// The radius Ra of the arc between two transitions of length L, about the
// centre of the curve without them.
float banKinhCung(float R, float L) {
    // phi is the angle the transition turns through and yL its sideways offset at the end. With R
    // = 100 and L = 20, phi is 0.1, yL about 0.667 and Ra about 99.83.
    const float phi = L / (2.0f * R);
    const float yL = L * L / (6.0f * R);
    return (R - yL) / std::cos(phi);
}

// Highest route point number: the start, the curves and the end must fit.
constexpr int kDiemTuyenToiDa = lumvira::kSoDiemTuyen - 1;

// Keeps no results of its own: every step reads and writes the document's tables, so the steps
// depend on the order set in chay.
class Tuyen {
public:
    explicit Tuyen(ClumviraDoc& d) : d_(d) {}
    void chay();

private:
    ClumviraDoc& d_;
    float x(int j) const { return d_.tuyen_toadox[z(j)]; }
    float y(int j) const { return d_.tuyen_toadoy[z(j)]; }
    void diemDau();
    void datDinh();
    void hinhHocCong(int j);
    void diemDauCuoi(int j);
    // The tables are indexed by curve point k first and route point j second. Point 0 is the start
    // of the curve, 6 and 7 the ends of the circular arc between the transitions, 13 the end of
    // the curve.
    void datDiemCong(int j, int k, float lytrinh, float px, float py) {
        d_.diemcong_lytrinh[z(k)][z(j)] = lytrinh;
        d_.diemcong_x[z(k)][z(j)] = px;
        d_.diemcong_y[z(k)][z(j)] = py;
    }
};

void Tuyen::diemDau() {
    auto& d = d_;
    // These limits stand when there are no sections; a single section gives a route of 5000 from
    // its own chainage.
    d.lytrinhbatdau = 0.0f;
    d.lytrinhketthuc = 5000.0f;
    if (d.sotracngang == 1) {
        d.lytrinhbatdau = d.lytrinhmatcat(1);
        d.lytrinhketthuc = d.lytrinhbatdau + 5000.0f;
    } else if (d.sotracngang > 1) {
        d.lytrinhbatdau = d.lytrinhmatcat(1);
        // The small addition puts the end just past the last section.
        d.lytrinhketthuc = d.lytrinhmatcat(d.sotracngang) + 0.01f;
    }
}

// The start, one point per kept curve and the end, by the core's layout.
void Tuyen::datDinh() {
    auto& d = d_;
    lv::tracdoc::DauVaoTuyen<float> v;
    v.dau = {d.toadoxgoc, d.toadoygoc};
    v.huong = d.gocdinhhuong;
    v.lytrinhDau = d.lytrinhbatdau;
    v.lytrinhCuoi = d.lytrinhketthuc;
    // The start and the end need two places of the table.
    v.soDinhToiDa = kDiemTuyenToiDa - 2;
    // Every curve is handed over in its own order, so the number that comes back in p.cong can
    // index the curve arrays directly.
    for (int h = 1; h <= d.soduongcongnam; ++h) {
        const size_t c = z(h);
        v.cong.push_back({d.dc_lytrinhphangiac[c], d.dc_bankinh[c], d.dc_lchuyentiep[c], d.dc_goc[c]});
    }
    const auto dinh = lv::tracdoc::datDinhTuyen<lv::tracdoc::TuyenChuongTrinh>(v, hop);
    d.sodiemtuyen = static_cast<int>(dinh.size());
    // The layout result counts from 0 and the document tables from 1, hence j - 1 on one side and
    // j on the other.
    for (int j = 1; j <= d.sodiemtuyen; ++j) {
        const auto& p = dinh[z(j - 1)];
        const size_t i = z(j);
        d.tuyen_stt[i] = j;
        d.tuyen_toadox[i] = p.diem.x;
        d.tuyen_toadoy[i] = p.diem.y;
        d.dinh_lytrinh[i] = p.lytrinh;
        d.dinh_p[i] = p.P;
        d.dinh_t[i] = p.T;
        d.dinh_kt2[i] = p.K2;
        // Number 0 marks the start and the end, which belong to no curve and get zero radius, zero
        // transition and a zero angle.
        if (p.cong == 0) {
            d.tuyen_giatri1[i] = 0.0f;
            d.tuyen_giatri2[i] = 0.0f;
            d.dinh_goc[i] = kGocKhong;
            continue;
        }
        const size_t c = z(p.cong);
        d.tuyen_giatri1[i] = d.dc_bankinh[c];
        d.tuyen_giatri2[i] = d.dc_lchuyentiep[c];
        d.dinh_goc[i] = d.dc_goc[c];
        d.dinh_morong[i] = d.dc_morong[c];
        d.dinh_sieucao[i] = d.dc_sieucao[c];
        d.tuyen_ten[i] = d.dc_ten[c];
    }
}

// Folds the fourteen curve points of an end onto the point itself, so the lookup can read point 13
// of the start and point 0 of the end as on any curve.
void Tuyen::diemDauCuoi(int j) {
    auto& d = d_;
    for (int k = 0; k < 14; ++k) datDiemCong(j, k, d.dinh_lytrinh[z(j)], x(j), y(j));
    d.dinh_xtam[z(j)] = d.dinh_xpg[z(j)] = x(j);
    d.dinh_ytam[z(j)] = d.dinh_ypg[z(j)] = y(j);
}

// Needs a neighbour on both sides, so chay calls it for inner points only, after datDinh has
// placed them all.
void Tuyen::hinhHocCong(int j) {
    auto& d = d_;
    const size_t i = z(j);
    const float R = d.tuyen_giatri1[i], L = d.tuyen_giatri2[i];
    float tin = 0, tout = 0;
    // The angle runs from the second point given to the first, the sense the arc walk in
    // tinhtoadotheolytrinh also relies on. So tin points along the incoming leg and tout along the
    // outgoing one.
    td::tinhgocduongthang(x(j), y(j), x(j - 1), y(j - 1), tin);
    td::tinhgocduongthang(x(j + 1), y(j + 1), x(j), y(j), tout);
    double D = static_cast<double>(tin) - tout;
    // Brings the difference back to half a turn either way: tin = 3.0 and tout = -3.0 give 6.0,
    // which becomes about -0.28.
    if (D > kPi) D -= 2.0 * kPi;
    if (D < -kPi) D += 2.0 * kPi;
    // Replaces the angle copied from the curve list by the one measured on the plan. Its sign is
    // read back below and in the lookup to tell the side of the turn.
    d.dinh_goc[i] = td::doiradian_rado(static_cast<float>(D));

    // First pass without transitions: its tangent points fix the centre of the curve. The second
    // call, with L, overwrites P, T and K2 with the values that are kept.
    td::tinhthongsodcnam_binhdo(R, d.dinh_goc[i], 0.0f, d.dinh_p[i], d.dinh_t[i], d.dinh_kt2[i]);
    float tdx = 0, tdy = 0, tcx = 0, tcy = 0;
    td::tinhtoado_khoangcach(x(j - 1), y(j - 1), x(j), y(j), d.dinh_t[i], tdx, tdy, hop);
    td::tinhtoado_khoangcach(x(j + 1), y(j + 1), x(j), y(j), d.dinh_t[i], tcx, tcy, hop);
    td::tinhtoado_tamduongtron(x(j - 1), y(j - 1), x(j + 1), y(j + 1), tdx, tdy, tcx, tcy, d.dinh_xtam[i],
                               d.dinh_ytam[i], j, hop);

    td::tinhthongsodcnam_binhdo(R, d.dinh_goc[i], L, d.dinh_p[i], d.dinh_t[i], d.dinh_kt2[i]);
    const float T = d.dinh_t[i], K2 = d.dinh_kt2[i];
    float ndx = 0, ndy = 0, ncx = 0, ncy = 0;
    td::tinhtoado_khoangcach(x(j - 1), y(j - 1), x(j), y(j), T, ndx, ndy, hop);
    td::tinhtoado_khoangcach(x(j + 1), y(j + 1), x(j), y(j), T, ncx, ncy, hop);
    // K2 is half the curve's length, so the chainage of the route point is the middle of the
    // curve.
    const float lnd = d.dinh_lytrinh[i] - K2, lnc = d.dinh_lytrinh[i] + K2;

    float g1 = 0, g2 = 0;
    td::tinhgocduongthang(x(j - 1), y(j - 1), x(j), y(j), g1);
    td::tinhgocduongthang(x(j), y(j), x(j + 1), y(j + 1), g2);
    d.dinh_huong[i] = (g1 + g2) / 2.0f;

    // Starting values: the first seven points at the curve's start, the last seven at its end. A
    // curve without transitions, or with hardly any angle, keeps them.
    for (int k = 0; k <= 6; ++k) datDiemCong(j, k, lnd, ndx, ndy);
    for (int k = 7; k <= 13; ++k) datDiemCong(j, k, lnc, ncx, ncy);

    const float xt = d.dinh_xtam[i], yt = d.dinh_ytam[i];
    if (R > 0.01f && L > 0.1f) {
        const float phi = L / (2.0f * R);
        const float Ra = banKinhCung(R, L);
        const float A = td::do_radian_binhdo(d.dinh_goc[i]);
        if (A < -1e-7f || A > 1e-7f) {
            // Mirrors the sideways offsets, so one set of transition formulas serves both
            // directions of turn.
            const float sigma = A < -1e-7f ? 1.0f : -1.0f;
            // The arc's two ends are the plain tangent points turned about the centre and set at
            // radius Ra; the second takes the opposite angle because the curve is symmetrical.
            const float quay = static_cast<float>(kPi - sigma * phi);
            float dx = 0, dy = 0;
            td::tinhtoado(tdx, tdy, xt, yt, td::doiradian_rado(quay), Ra, dx, dy);
            datDiemCong(j, 6, lnd + L, xt + dx, yt + dy);
            td::tinhtoado(tcx, tcy, xt, yt, td::doiradian_rado(-quay), Ra, dx, dy);
            datDiemCong(j, 7, lnc - L, xt + dx, yt + dy);
            td::tinhtoado_khoangcach(x(j), y(j), xt, yt, Ra, d.dinh_xpg[i], d.dinh_ypg[i], hop);
            const auto buoc = lv::tracdoc::buocSauDoan(L);
            for (int k = 1; k <= 5; ++k) {
                const float s = buoc[z(k - 1)];
                const float lx = lv::tracdoc::xChuyenTiep(s, R, L), ly = sigma * lv::tracdoc::yChuyenTiep(s, R, L);
                // lx runs along the incoming leg and ly across it; the rotation by tin and the
                // shift to the curve's start bring them onto the plan.
                datDiemCong(j, k, lnd + s, ndx + (lx * std::cos(tin) - ly * std::sin(tin)),
                            ndy + (lx * std::sin(tin) + ly * std::cos(tin)));
            }
            for (int m = 1; m <= 5; ++m) {
                const float s = buoc[z(m - 1)];
                const float lx = -lv::tracdoc::xChuyenTiep(s, R, L), ly = sigma * lv::tracdoc::yChuyenTiep(s, R, L);
                // The second transition is measured backwards from the curve's end, so m = 1 fills
                // point 12 and m = 5 fills point 8.
                datDiemCong(j, 13 - m, lnc - s, ncx + (lx * std::cos(tout) - ly * std::sin(tout)),
                            ncy + (lx * std::sin(tout) + ly * std::cos(tout)));
            }
        }
    } else if (R > 0.01f) {
        td::tinhtoado_khoangcach(x(j), y(j), xt, yt, R, d.dinh_xpg[i], d.dinh_ypg[i], hop);
    } else {
        // Without a radius the point is a plain corner: its curve points fold onto it and the
        // lookup goes from straight to straight.
        for (int k = 0; k < 14; ++k) datDiemCong(j, k, d.dinh_lytrinh[i], x(j), y(j));
        d.dinh_xtam[i] = d.dinh_xpg[i] = x(j);
        d.dinh_ytam[i] = d.dinh_ypg[i] = y(j);
    }
}

void Tuyen::chay() {
    auto& d = d_;
    // Slot 0 is unused, so the highest usable number is one less than the array size.
    d.soduongcongnam = std::clamp(d.soduongcongnam, 0, lumvira::kSoDuongCongNam - 1);
    d.sotracngang = std::clamp(d.sotracngang, 0, lumvira::kSoMatCat - 1);
    diemDau();
    // All points must be placed before the loop, because hinhHocCong reads the next one; the
    // sections come last, because their lookup reads the curve points.
    datDinh();
    for (int j = 1; j <= d.sodiemtuyen; ++j) {
        if (j == 1 || j == d.sodiemtuyen) diemDauCuoi(j);
        else hinhHocCong(j);
    }
    for (int s = 1; s <= d.sotracngang; ++s) {
        // A section off the route gets the direction 0 rather than its neighbour's.
        float huong = 0.0f;
        d.tinhtoadotheolytrinh(d.lytrinhkm[z(s)], d.lytrinhm[z(s)], d.tuyen_x[z(s)], d.tuyen_y[z(s)], huong);
        d.tuyen_goc[z(s)] = huong;
    }
    d.chieudaituyen = d.lytrinhketthuc - d.lytrinhbatdau;
}

} // namespace

void ClumviraDoc::tinhtoadotuyen() { Tuyen(*this).chay(); }

// Returns 1 when the chainage was found. Otherwise it returns 0 with X and Y at 0 and leaves huong
// as the caller set it.
int ClumviraDoc::tinhtoadotheolytrinh(const Str& km, const Str& m, float& X, float& Y, float& huong) const {
    const float c = static_cast<float>(tinhlytrinhkm(lv::toInt(km)) + lv::toDouble(m));
    X = Y = 0.0f;
    int thay = 0;
    auto lt = [this](int j, int k) { return diemcong_lytrinh[z(k)][z(j)]; };
    auto px = [this](int j, int k) { return diemcong_x[z(k)][z(j)]; };
    auto py = [this](int j, int k) { return diemcong_y[z(k)][z(j)]; };
    // Along the chord from curve point a to curve point b of route point j.
    auto day = [&](int ja, int ka, int jb, int kb) {
        const float ax = px(ja, ka), ay = py(ja, ka), bx = px(jb, kb), by = py(jb, kb);
        // Two coinciding points give no direction, so folded curve points are passed over.
        if (ax == bx && ay == by) return;
        td::tinhtoado_khoangcach(bx, by, ax, ay, c - lt(ja, ka), X, Y, hop);
        td::tinhgocduongthang(ax, ay, bx, by, huong);
        thay = 1;
    };
    // Starts at angle g0 about the centre and turns by u, forward or back by the sign of A; 1.57
    // is a quarter turn from radius to tangent.
    auto cung = [&](float g0, float u, float A, float nguong, float Rve, float xt, float yt) {
        if (A < -nguong) {
            const float g = g0 + u;
            X = xt + Rve * std::cos(g);
            Y = yt + Rve * std::sin(g);
            huong = g - 1.57f;
            thay = 1;
        } else if (A > nguong) {
            const float g = g0 - u;
            X = xt + Rve * std::cos(g);
            Y = yt + Rve * std::sin(g);
            huong = g + 1.57f;
            thay = 1;
        }
    };
    const int sodiem = std::clamp(sodiemtuyen, 0, lumvira::kSoDiemTuyen - 1);
    for (int j = 1; j < sodiem; ++j) {
        const int n = j + 1;
        // The straight owns both its end chainages; the curve test below is strict, so a station
        // exactly at a curve's end is placed on the straight.
        if (lt(j, 13) <= c && c <= lt(n, 0)) day(j, 13, n, 0);
        const float R = tuyen_giatri1[z(n)], L = tuyen_giatri2[z(n)];
        if (!(lt(n, 0) < c && c < lt(n, 13) && R > 0.01f)) continue;
        const float A = td::do_radian_binhdo(dinh_goc[z(n)]);
        const float xt = dinh_xtam[z(n)], yt = dinh_ytam[z(n)];
        if (L > 0.1f) {
            for (int k = 0; k <= 12; ++k) {
                if (!(lt(n, k) < c && c <= lt(n, k + 1))) continue;
                // Only the interval from 6 to 7 is the circular arc; the transition intervals are
                // followed by short chords.
                if (k == 6) {
                    const float Ra = banKinhCung(R, L);
                    float g0 = 0;
                    td::tinhgocduongthang(px(n, 6), py(n, 6), xt, yt, g0);
                    // The arc lies at Ra, and its chainage runs at Ra too
                    // (TD to TC is K - 2L): walked at 1/R it would end short
                    // of TC and the station after it would jump.
                    cung(g0, (c - lt(n, 6)) / Ra, A, 1e-7f, Ra, xt, yt);
                } else {
                    day(n, k, n, k + 1);
                }
            }
        } else if (R > 0.0001f) {
            float g0 = 0;
            td::tinhgocduongthang(px(n, 0), py(n, 0), xt, yt, g0);
            // Distance over radius is the angle turned: 25 past the start at R = 100 gives 0.25.
            cung(g0, (c - lt(n, 0)) / R, A, 1e-6f, R, xt, yt);
        }
    }
    return thay;
}
