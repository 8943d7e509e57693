// The sample project: the file in examples/ is what the generator writes, and
// it holds a coherent road.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "archive/archive.h"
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
    ASSERT_TRUE(lv::readFile(LV_SOURCE_DIR "/examples/sample.lvr", onDisk))
        << "run: makesample examples/sample.lvr";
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
