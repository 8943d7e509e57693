// The sample project: the file in examples/ is what the generator writes, and
// it holds a coherent road.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "archive/archive.h"
#include "khoiluong/khoiluong.h"
#include "sample_project.h"
#include "ui/prompt.h"

using lv::Str;

namespace {

std::unique_ptr<ClumviraDoc> moMau() {
    auto d = std::make_unique<ClumviraDoc>();
    d->OnNewDocument();
    EXPECT_TRUE(d->onOpenDocument(Str(LV_SOURCE_DIR "/examples/sample.lvr")));
    return d;
}

} // namespace

TEST(SampleProject, FileInExamplesIsWhatTheGeneratorWrites) {
    auto d = std::make_unique<ClumviraDoc>();
    d->OnNewDocument();
    makesample::lapDuAnMau(*d);
    lv::Archive ar;
    d->Serialize(ar);
    std::vector<uint8_t> onDisk;
    ASSERT_TRUE(lv::readFile(LV_SOURCE_DIR "/examples/sample.lvr", onDisk)) << "run: makesample examples/sample.lvr";
    EXPECT_EQ(ar.bytes(), onDisk) << "examples/sample.lvr is stale: run makesample again";
}

TEST(SampleProject, SectionsAreSortedEvery20MetresWithACentreRow) {
    lv::ui::HeadlessBackend hop;
    lv::ui::BackendScope scope(hop);
    auto d = moMau();
    ASSERT_EQ(d->sotracngang, 61);
    EXPECT_EQ(d->tenmatcat[1], Str("KM0"));
    EXPECT_EQ(d->tenmatcat[51], Str("KM1"));
    EXPECT_EQ(d->tenmatcat[6], Str("H1"));
    for (int i = 1; i <= d->sotracngang; ++i) {
        EXPECT_EQ(d->lytrinhmatcat(i), 20.0f * (i - 1)) << i;
        EXPECT_NE(d->tunhien[i].find(Str("\r\n0.000 \t")), -1) << i;
        EXPECT_EQ(d->matduong[i].find(Str("\t*\r\n")) >= 0, true) << i;
    }
    // Sorting changes nothing: the sections were written in chainage order.
    const Str first = d->tenmatcat[1];
    d->sapxeptracngang();
    EXPECT_EQ(d->tenmatcat[1], first);
    EXPECT_EQ(d->timtracngangtheolytrinh(Str("0"), Str("640")), 33);
    EXPECT_EQ(d->congngang[33], 1);
    EXPECT_TRUE(hop.messages().empty());
}

TEST(SampleProject, ProfileAndCurves) {
    auto d = moMau();
    EXPECT_EQ(d->sodinhtk, 5);
    EXPECT_EQ(d->somucsosanh, 2);
    ASSERT_EQ(d->soduongcongnam, 2);
    EXPECT_EQ(d->dc_goc[1], Str("25d30'00\""));
    EXPECT_EQ(d->dc_goc[2], Str("-32d15'00\""));
    // A circular curve: T = R tan(a/2), K/2 = R a / 2.
    const double a = 25.5 * 3.14159265358979 / 180.0;
    EXPECT_NEAR(d->dc_t[1], 400.0 * std::tan(a / 2), 1e-3);
    EXPECT_NEAR(d->dc_kt2[1], 200.0 * a, 1e-3);
    EXPECT_EQ(d->dc_lytrinhnoidau[1], d->dc_lytrinhtiepdau[1]);
    // With transitions the circular arc starts one transition length later.
    EXPECT_NEAR(d->dc_lytrinhtiepdau[2] - d->dc_lytrinhnoidau[2], 50.0, 1e-3);
    // Sections within a curve carry it.
    const int mid = d->timtracngangtheolytrinh(Str("0"), Str("380"));
    EXPECT_EQ(d->thuocdcnam[mid], 1);
    EXPECT_EQ(d->dcrephai[mid], 1);
    EXPECT_EQ(d->thuocdcnam[1], 0);
}

TEST(SampleProject, GradeLineIsContinuousThroughTheVerticalCurves) {
    // At a vertex the parabola lies T^2 / (2R) from the tangents' meeting point.
    const double g1 = (15.40 - 13.20) / 340.0;
    const double g2 = (12.90 - 15.40) / 350.0;
    const double t = 4000.0 * std::fabs(g2 - g1) / 2.0;
    EXPECT_NEAR(makesample::caoDoThietKe(340.0), 15.40 - t * t / (2 * 4000.0), 1e-9);
    for (double s = 1; s < 1200; s += 1) {
        const double jump = makesample::caoDoThietKe(s + 1e-6) - makesample::caoDoThietKe(s - 1e-6);
        EXPECT_LT(std::fabs(jump), 1e-6) << s;
    }
}

namespace {

// Elevation of a polyline (points sorted by x) at x, its end points held beyond its ends.
double tren(const std::vector<std::pair<double, double>>& l, double x) {
    if (x <= l.front().first) return l.front().second;
    for (size_t j = 1; j < l.size(); ++j)
        if (x <= l[j].first) {
            const auto [x0, y0] = l[j - 1];
            const auto [x1, y1] = l[j];
            return x1 > x0 ? y0 + (y1 - y0) * (x - x0) / (x1 - x0) : y1;
        }
    return l.back().second;
}

struct GioiHan {
    double dao = 0, dap = 0;
};

// What the ground line and the design outline of the section computed last
// can enclose over the outline's width: the strip of the ground above the
// outline (cut) and of the outline above the ground (fill). The pavement's
// layers lie under the outline and the stripped topsoil under the ground, so
// each bound takes the band of their thickness along the width as well.
GioiHan gioiHan(const ClumviraDoc& d) {
    const auto& k = d.ketquatracngang;
    std::vector<std::pair<double, double>> tk, tn;
    for (int j = 1; j <= k.sodiemtk; ++j) tk.emplace_back(k.tk_x[j], k.tk_y[j]);
    for (int j = 1; j <= k.sodiemtktrai; ++j) tk.emplace_back(k.tktrai_x[j], k.tktrai_y[j]);
    for (int j = 1; j <= k.sodiemtkphai; ++j) tk.emplace_back(k.tkphai_x[j], k.tkphai_y[j]);
    for (int j = 1; j <= k.sodiemtn; ++j) tn.emplace_back(k.tn_x[j], k.tn_y[j]);
    std::sort(tk.begin(), tk.end());
    std::sort(tn.begin(), tn.end());
    const double trai = tk.front().first, phai = tk.back().first;
    const double lop = k.tongdayvlhh + k.tongdayvlmr, vet = k.thongsotinh.vethuuco_day;
    GioiHan g;
    constexpr int kBuoc = 4000;
    const double h = (phai - trai) / kBuoc;
    for (int b = 0; b < kBuoc; ++b) {
        const double x = trai + (b + 0.5) * h;
        const double dz = tren(tn, x) - tren(tk, x);
        g.dao += std::max(0.0, dz + lop) * h;
        g.dap += std::max(0.0, -dz + vet) * h;
    }
    return g;
}

} // namespace

// Each section's cut and fill stay within what its ground and design lines
// can enclose, the outline keeps near the road (ditches have their bottoms,
// no slope runs away), and the summary's totals stay within the sum of the
// sections' bounds over their intervals.
TEST(SampleProject, QuantitiesStayWithinWhatTheLinesEnclose) {
    lv::ui::HeadlessBackend hop;
    lv::ui::BackendScope scope(hop);
    auto d = moMau();
    const int n = d->sotracngang;
    std::vector<GioiHan> g(static_cast<size_t>(n) + 1);
    int coRanh = 0;
    for (int i = 1; i <= n; ++i) {
        d->tinhtoantracngang(i);
        const auto& k = d->ketquatracngang;
        g[static_cast<size_t>(i)] = gioiHan(*d);
        EXPECT_LE(k.tongdientichdao, g[static_cast<size_t>(i)].dao) << d->tenmatcat[i].toUtf8();
        EXPECT_LE(k.tongdientichdap, g[static_cast<size_t>(i)].dap) << d->tenmatcat[i].toUtf8();
        const double tim = d->caodothietke[i].toDouble();
        for (int j = 1; j <= k.sodiemtk; ++j) {
            EXPECT_NEAR(k.tk_y[j], tim, 3.5) << d->tenmatcat[i].toUtf8() << " " << j;
        }
        if (d->ranhtrai[i] || d->ranhphai[i]) {
            ++coRanh;
            for (const Str* day : {&d->ranhtrai_caododay[i], &d->ranhphai_caododay[i]}) {
                if (day->isEmpty()) continue;
                EXPECT_NEAR(day->toDouble(), tim - 0.81, 0.25) << d->tenmatcat[i].toUtf8();
            }
        }
    }
    EXPECT_GT(coRanh, 5);

    double daoMax = 0, dapMax = 0;
    for (int i = 1; i < n; ++i) {
        const double L = lumvira::khoiluong::chieudaidoan(*d, i);
        daoMax += (g[static_cast<size_t>(i)].dao + g[static_cast<size_t>(i) + 1].dao) / 2 * L;
        dapMax += (g[static_cast<size_t>(i)].dap + g[static_cast<size_t>(i) + 1].dap) / 2 * L;
    }
    const std::string tong = lumvira::khoiluong::tonghopkhoiluong(*d).toUtf8();
    const auto so = [&tong](const char* nhan) {
        const size_t p = tong.find(nhan);
        EXPECT_NE(p, std::string::npos) << nhan;
        const size_t e = tong.find("\r\n", p);
        const size_t t = tong.rfind('\t', e);
        return std::stod(tong.substr(t + 1, e - t - 1));
    };
    const double dao = so("đào phần ngoài") + so("đào phần mặt đường") + so("đào trong phần mở rộng") + so("đào khuôn");
    const double dap = so("đắp phần ngoài") + so("đắp phần mặt đường") + so("đắp trong phần mở rộng");
    EXPECT_GT(dao, 0.0);
    EXPECT_GT(dap, 0.0);
    EXPECT_LE(dao, daoMax) << tong;
    EXPECT_LE(dap, dapMax) << tong;
    EXPECT_TRUE(hop.messages().empty());
}
