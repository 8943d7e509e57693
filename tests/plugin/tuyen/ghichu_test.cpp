// The station annotation of the terrain plan run from host scripts: station
// names and notes (dtc), elevations (acd), the coordinate table (tdc), the
// curve-element table (bytc), the curve labels and the pavement-edge offsets
// (slvh), checked on the saved drawing.
#include <gtest/gtest.h>

#include "ghichu_chay.h"

using lv::Str;
using lv::cad::Point2d;
using lvtest::ChuDoc;
using lvtest::DuongVe;
using lvtest::ThanhTuyen;
using lvtest::VachDoc;
using lvtest::vachDoc;
using lvtest::vachTai;
using lvtest::VachVe;

namespace {

class GhiChu : public lvtest::ChayGhiChu {};

TEST_F(GhiChu, StationNamesFollowKilometresHectometresAndThePrefix) {
    struct Ca {
        const char* ten;
        std::vector<VachVe> vach;
        std::string kichBan;
        std::vector<std::pair<double, const char*>> ten_;
    } ca[] = {
        {"KM, H and running names",
         vachDoc({{3000, "3+000"}, {3100, "3+100"}, {3600, "3+600"}, {3120, "3+120"}}),
         "dtc\n@dialog 139 ok\n",
         {{3000, "KM3"}, {3100, "H1"}, {3600, "H6"}, {3120, "C1"}}},
        {"prefix C from 5, rounded metres",
         vachDoc({{0, "0+000"}, {20, "0+020"}, {40, "0+040"}, {100, "0+099.996"}}),
         "dtc\n@dialog 139 type 1021 5 ok\ndtc\n@dialog 139 ok\n",
         {{0, "KM0"}, {20, "C5"}, {40, "C6"}, {100, "H1"}}},
    };
    for (const Ca& c : ca) {
        SCOPED_TRACE(c.ten);
        chay({}, c.vach, c.kichBan);
        const auto ds = vach();
        ASSERT_EQ(ds.size(), c.ten_.size()) << out_;
        for (const auto& [x, ten] : c.ten_) {
            const VachDoc* v = vachTai(ds, x);
            ASSERT_NE(v, nullptr) << x;
            EXPECT_EQ(v->ten.toUtf8(), ten);
            // The name on the left of the route, 40 + 6 units out, reading along it.
            const ChuDoc* t = timChu("LVRGHICHUTENCOCTKT1", ten);
            ASSERT_NE(t, nullptr) << ten << out_;
            EXPECT_NEAR(t->p.x, x, 1e-6);
            EXPECT_NEAR(t->p.y, 46, 1e-6);
            EXPECT_DOUBLE_EQ(t->cao, 1.75);
            EXPECT_NEAR(t->xoay, 0, 1e-9);
        }
        // One set of names after two runs.
        EXPECT_EQ(dem("TEXT", "LVRGHICHUTENCOCTKT1"), static_cast<int>(c.ten_.size()));
        EXPECT_EQ(dem("TEXT", "LVRGHICHULYTRINHBDTKT1"), static_cast<int>(c.ten_.size()));
    }
}

TEST_F(GhiChu, NotesSidesAndMainPointsOfTheStationNames) {
    // Alternating sides, the kilometre written in the notes.
    chay({}, vachDoc({{3120, "3+120"}, {3140, "3+140"}}), "dtc\n@dialog 139 click 1010 check 109 0 ok\n");
    ASSERT_NE(timChu("LVRGHICHULYTRINHBDTKT1", "3+120"), nullptr) << out_;
    const ChuDoc* trai = timChu("LVRGHICHUTENCOCTKT1", "C1");
    ASSERT_NE(trai, nullptr);
    EXPECT_NEAR(trai->p.y, 46, 1e-6);
    const ChuDoc* phai = timChu("LVRGHICHUTENCOCTKT1", "C2");
    ASSERT_NE(phai, nullptr);
    EXPECT_NEAR(phai->p.y, -(46 + 1.5 * 1.75), 1e-6);
    // The note on the leader's middle, along the leader.
    const ChuDoc* note = timChu("LVRGHICHULYTRINHBDTKT1", "3+140");
    ASSERT_NE(note, nullptr);
    EXPECT_NEAR(note->p.y, -43, 1e-6);
    EXPECT_NEAR(note->xoay, M_PI / 2, 1e-6);

    // Without the kilometre; a main point kept over an ordinary line on its point.
    std::vector<VachVe> v = vachDoc({{3120, "3+120"}, {1000, "1+000"}});
    v.push_back({{3120, 0}, 0, Str("3+120"), 2});
    v[1].loaicoc = 1;
    chay({}, v, "dtc\n@dialog 139 ok\n");
    EXPECT_NE(timChu("LVRGHICHULYTRINHBDTKT1", "+120"), nullptr) << out_;
    const auto ds = vach();
    ASSERT_EQ(ds.size(), 2u);
    ASSERT_NE(vachTai(ds, 3120), nullptr);
    EXPECT_EQ(vachTai(ds, 3120)->ten, Str("TC"));
    EXPECT_EQ(vachTai(ds, 3120)->loaicoc, 2);
    EXPECT_EQ(vachTai(ds, 1000)->ten, Str("TD"));
}

TEST_F(GhiChu, CancelKeepsTheNamesAndAnEmptyDrawingOnlyErases) {
    chay({}, vachDoc({{0, "0+000"}}), "dtc\n@dialog 139 ok\ndtc\n@dialog 139 cancel\n");
    EXPECT_EQ(dem("TEXT", "LVRGHICHUTENCOCTKT1"), 1);
    chay({}, {}, "dtc\n@dialog 139 ok\n");
    EXPECT_NE(out_.find("Ban chua cam coc, ban nhan PSC nhan OK de dinh vi coc truoc khi dien ten coc"),
              std::string::npos)
        << out_;
    EXPECT_NE(out_.find("Co 0 thanh TN"), std::string::npos);
}

} // namespace
