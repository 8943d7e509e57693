// psc over a horizontal curve with transitions: a straight, the curve drawn
// as chords along the two spirals and one arc between them, and a straight.
// The stations of the spacing on the chords and the arc, the five main
// points, and a second run leaving no duplicate.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <string>

#include "chaytuyen.h"

using lv::Str;
using lv::cad::Point2d;
using lvtest::ThanhTuyen;
using lvtest::VachDoc;

namespace {

Point2d cong(Point2d a, Point2d b) { return {a.x + b.x, a.y + b.y}; }
Point2d tru(Point2d a, Point2d b) { return {a.x - b.x, a.y - b.y}; }
Point2d nhan(Point2d a, double k) { return {a.x * k, a.y * k}; }
double tich(Point2d a, Point2d b) { return a.x * b.x + a.y * b.y; }
double dai(Point2d a) { return std::hypot(a.x, a.y); }
Point2d quay(Point2d a, double g) {
    return {a.x * std::cos(g) - a.y * std::sin(g), a.x * std::sin(g) + a.y * std::cos(g)};
}

// A curve of radius 100 turning 60 degrees with spirals 25 m long, drawn at
// 1:1000 from ND at the origin along +X: clothoid points every 5 m, the arc,
// and the exit spiral as the mirror image about the bisector. Straights of
// 40 m before and after it.
struct DuongCongChuyenTiep {
    static constexpr double R = 100, L = 25;
    const double theta = M_PI / 3;
    double s;                  // -1 turning right, +1 left
    std::vector<Point2d> dinh; // the curve piece's vertices
    int iTD = 5;               // index of TD, where the arc starts
    Point2d nd, td, tc, nc, ip, tam, giua;
    double alpha; // the arc's central angle
    std::vector<ThanhTuyen> thanh;

    explicit DuongCongChuyenTiep(bool phai) : s(phai ? -1 : 1) {
        for (double l = 0; l <= L + 1e-9; l += 5)
            dinh.push_back({l - std::pow(l, 5) / (40 * R * R * L * L), s * std::pow(l, 3) / (6 * R * L)});
        nd = dinh.front();
        td = dinh.back();
        const double tau = L / (2 * R), phi = s * tau;
        tam = cong(td, nhan({-s * std::sin(phi), s * std::cos(phi)}, R));
        alpha = theta - 2 * tau;
        tc = cong(tam, quay(tru(td, tam), s * alpha));
        const Point2d b = nhan(quay(tru(td, tam), s * alpha / 2), 1 / R);
        giua = cong(tam, nhan(b, R));
        ip = cong(tam, nhan(b, -tam.y / b.y));
        auto guong = [&](Point2d p) {
            const Point2d v = tru(p, tam);
            return cong(tam, tru(nhan(b, 2 * tich(v, b)), v));
        };
        for (int i = iTD; i >= 0; --i) dinh.push_back(guong(dinh[static_cast<size_t>(i)]));
        nc = dinh.back();

        ThanhTuyen t{dinh, std::vector<double>(dinh.size(), 0.0), 2, {}, false, "LVRTIMTUYENTKT1", {}};
        t.phinh[static_cast<size_t>(iTD)] = s * std::tan(alpha / 4);
        auto so = [](double v) { return lv::format("%.9f", v); };
        t.duongcong = {so(td.x),    so(td.y),
                       so(tc.x),    so(tc.y),
                       so(nd.x),    so(nd.y),
                       so(nc.x),    so(nc.y),
                       so(ip.x),    so(ip.y),
                       so(tam.x),   so(tam.y),
                       Str("D1"),   Str(phai ? "60d0'0.00\"" : "-60d0'0.00\""),
                       Str("100"),  Str("25"),
                       Str("0"),    Str("0"),
                       Str("0"),    Str("0"),
                       Str("0"),    Str("0"),
                       Str("0+000")};
        const Point2d ra = quay({40, 0}, s * theta);
        thanh = {{{{-40, 0}, nd}, {}, 1, {}, false, "LVRTIMTUYENTKT1", {}},
                 t,
                 {{nc, cong(nc, ra)}, {}, 3, {}, false, "LVRTIMTUYENTKT1", {}}};
    }

    // Drawn distance from ND to vertex i.
    double khoangCach(int i) const {
        double d = 0;
        for (int k = 0; k < i; ++k)
            d += k == iTD ? R * alpha : dai(tru(dinh[static_cast<size_t>(k + 1)], dinh[static_cast<size_t>(k)]));
        return d;
    }
};

class ChuyenTiep : public lvtest::ChayTuyen {
protected:
    std::vector<VachDoc> chay(const std::vector<ThanhTuyen>& thanh, const std::string& kichBan) {
        lvtest::ghiBanVeTuyen(tep("vao.dxf"), thanh);
        chayVaDoc(lvtest::kChonTuyen1 + kichBan);
        if (!db_) return {};
        return lvtest::docVachTracNgang(*db_);
    }
};

const std::string kPsc10 = "psc\n@dialog 103 type 105 10 ok\n";

double metre(const Str& lt) {
    const int c = lt.find(u'+');
    return lt.left(c).toDouble() * 1000 + lt.mid(c + 1).toDouble();
}

TEST_F(ChuyenTiep, StationsOnChordsAndArcAndTheFiveMainPoints) {
    for (const bool phai : {true, false}) {
        SCOPED_TRACE(phai ? "right-hand curve" : "left-hand curve");
        const DuongCongChuyenTiep dc(phai);
        const auto ds = chay(dc.thanh, kPsc10);
        const double dTD = dc.khoangCach(dc.iTD), dTC = dc.khoangCach(dc.iTD + 1);
        const double dCong = dc.khoangCach(static_cast<int>(dc.dinh.size()) - 1);

        // The main points in the order NĐ, NC, TĐ, TC, PG, each the only line
        // on its point; NĐ and NC with the piece's own chainages.
        struct Chinh {
            int loai;
            Point2d p;
            double lytrinh;
        } chinh[] = {{3, dc.nd, 40},
                     {4, dc.nc, 40 + dCong},
                     {1, dc.td, 40 + dTD},
                     {2, dc.tc, 40 + dTC},
                     {5, dc.giua, 40 + (dTD + dTC) / 2}};
        std::vector<const VachDoc*> thuTu;
        for (const VachDoc& v : ds)
            if (v.loaicoc > 0) thuTu.push_back(&v);
        ASSERT_EQ(thuTu.size(), 5u) << out_;
        for (size_t i = 0; i < 5; ++i) {
            SCOPED_TRACE(chinh[i].loai);
            const VachDoc& v = *thuTu[i];
            EXPECT_EQ(v.loaicoc, chinh[i].loai);
            EXPECT_NEAR(v.x, chinh[i].p.x, 1e-6);
            EXPECT_NEAR(v.y, chinh[i].p.y, 1e-6);
            EXPECT_EQ(v.lytrinh.toUtf8(), lv::format("0+%.6f", chinh[i].lytrinh).toUtf8());
            EXPECT_EQ(v.ten, Str("Khongten"));
            int tren = 0;
            for (const VachDoc& w : ds) tren += std::fabs(w.x - v.x) < 1e-3 && std::fabs(w.y - v.y) < 1e-3;
            EXPECT_EQ(tren, 1);
        }

        // Every line: vertex 0 on the right of travel; on a spiral chord
        // across that chord, on the arc along the radius.
        int trenDay = 0, trenCung = 0;
        for (const VachDoc& v : ds) {
            SCOPED_TRACE(v.lytrinh.toUtf8());
            const Point2d p{v.x, v.y};
            const double l = metre(v.lytrinh) - 40;
            if (v.loaicoc != -1 || l <= 1e-6 || l >= dCong - 1e-6) continue;
            const Point2d ngang = tru(v.e1, v.e2);
            if (l > dTD && l <= dTC) {
                ++trenCung;
                EXPECT_NEAR(dai(tru(p, dc.tam)), DuongCongChuyenTiep::R, 1e-6);
                // E1 towards the centre on a right-hand curve, away on a left-hand one.
                EXPECT_NEAR(dai(tru(v.e1, dc.tam)), DuongCongChuyenTiep::R + dc.s, 1e-6);
                EXPECT_NEAR(dai(tru(v.e2, dc.tam)), DuongCongChuyenTiep::R - dc.s, 1e-6);
                continue;
            }
            int i = 0;
            while (dc.khoangCach(i + 1) < l) ++i;
            const Point2d day = tru(dc.dinh[static_cast<size_t>(i + 1)], dc.dinh[static_cast<size_t>(i)]);
            ++trenDay;
            EXPECT_NEAR(std::fabs(tich(ngang, day)) / dai(day), 2 * std::sin(M_PI / 2 - 1.57079), 1e-9);
            EXPECT_LT(day.x * ngang.y - day.y * ngang.x, 0);
            EXPECT_NEAR(dai(tru(nhan(cong(v.e1, v.e2), 0.5), p)), 0, 1e-6); // recorded with six decimals
        }
        // Stations 50, 60 on the entry spiral, 70 to 140 on the arc, 150 and
        // 160 on the exit spiral.
        EXPECT_EQ(trenDay, 4) << out_;
        EXPECT_EQ(trenCung, 8) << out_;
    }
}

TEST_F(ChuyenTiep, StakingTwiceLeavesOneLinePerPoint) {
    const DuongCongChuyenTiep dc(true);
    const auto mot = chay(dc.thanh, kPsc10);
    const auto hai = chay(dc.thanh, kPsc10 + kPsc10);
    EXPECT_EQ(hai.size(), mot.size()) << out_;
    std::map<std::pair<long, long>, int> tai;
    for (const VachDoc& v : hai) ++tai[{std::lround(v.x * 1000), std::lround(v.y * 1000)}];
    for (const auto& [p, n] : tai) EXPECT_EQ(n, 1) << p.first << "," << p.second;
    EXPECT_EQ(tai.size(), hai.size());
}

} // namespace
