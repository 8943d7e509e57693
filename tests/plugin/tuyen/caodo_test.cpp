// The recorded stations' natural ground on the terrain plan (acd) and the
// design pavement edge measured at the stations (slvh).
#include "binhdo/binhdo_chung.h"
#include "ghichu_chay.h"

using lv::Str;
using lv::cad::Point2d;
using lv::cad::Point3d;
using lvtest::DuongVe;
using lvtest::vachDoc;

namespace {

class CaoDo : public lvtest::ChayGhiChu {
protected:
    std::vector<Point3d> diem(const char* lop) const {
        std::vector<Point3d> ra;
        for (const lv::cad::ObjectId& id : db_->modelSpace()) {
            lv::cad::PointEntity* p = nullptr;
            if (db_->openAs(id, lv::cad::OpenMode::Read, p) != lv::cad::Status::Ok) continue;
            if (p->layer() == Str(lop)) ra.push_back(p->position);
            EXPECT_EQ(p->close(), lv::cad::Status::Ok);
        }
        return ra;
    }
};

// One recorded station at 0+000 with its natural ground typed in dialog 130.
std::string tramTai0(const char* tunhien) {
    return std::string("ttn\n@dialog 130 type 1059 MC0 type 1062 0 type 1065 0 type 1070 \"") + tunhien +
           "\" type 1072 100 ok\n";
}

TEST_F(CaoDo, GroundRowsBecomePointsAlongTheStationLine) {
    struct Ca {
        const char* ten;
        std::string truoc;
        double xa; // drawing units of 5 m
    } ca[] = {{"scale 1:1000", "", 5}, {"scale 1:500", "tsdh\n@dialog 109 type 104 500 ok\n", 10}};
    for (const Ca& c : ca) {
        SCOPED_TRACE(c.ten);
        // Run twice: one set of points stays.
        chay({}, vachDoc({{0, "0+000"}}), c.truoc + tramTai0("-5.000 102.350\\n0 101\\n5 99.5\\n") + "acd\nacd\n");
        const auto p = diem("LVRCDPHANDIAHINH1");
        ASSERT_EQ(p.size(), 3u) << out_;
        // Left of the route (along the line from its right end to its left end), on it, and right.
        const double y[] = {c.xa, 0, -c.xa}, z[] = {102.35, 101, 99.5};
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_NEAR(p[i].x, 0, 1e-9);
            EXPECT_NEAR(p[i].y, y[i], 1e-9);
            EXPECT_NEAR(p[i].z, z[i], 1e-9);
        }
        const auto t = chu("LVRTEXTCDPHANDIAHINH1");
        ASSERT_EQ(t.size(), 3u);
        EXPECT_EQ(t[0].text, Str("102.35"));
        EXPECT_NEAR(t[0].p.y, c.xa, 1e-9);
        EXPECT_DOUBLE_EQ(t[0].cao, 1.0);
        EXPECT_NEAR(t[0].xoay, 0, 1e-9);
        EXPECT_EQ(t[2].text, Str("99.50"));
    }
}

// 98 rows fill a station; the form refuses more (it used to drop them).
TEST_F(CaoDo, NinetyEightGroundRowsAreAllPlacedNoneDropped) {
    std::string cent = "0 100\\n";
    for (int i = 1; i < 98; ++i) cent += std::to_string(i) + " 100\\n";
    chay({}, vachDoc({{0, "0+000"}}), tramTai0(cent.c_str()) + "acd\n");
    const auto p = diem("LVRCDPHANDIAHINH1");
    ASSERT_EQ(p.size(), 98u) << out_;
    EXPECT_NEAR(p.front().y, 0, 1e-9);
    EXPECT_NEAR(p.back().y, -97, 1e-9);
}

// The field book keeps only rows of two numbers; a project file may hold any
// text, which the rows' reader takes as it stands.
TEST(CaoDoHang, RowsOfTheNaturalGroundText) {
    struct Ca {
        const char* ten;
        const char16_t* tunhien;
        std::vector<Point2d> diem; // (offset, elevation)
    } ca[] = {
        {"a marker after the elevation", u"3.5 101.2 *\r\n-2 100\r\n", {{3.5, 101.2}, {-2, 100}}},
        {"a row of three characters or less", u"12\r\n-2 100\r\n", {{-2, 100}}},
        {"a row without a blank", u"102.5\r\n", {{0, 102.5}}},
        {"the last row without its line end", u"-2 100\r\n4 99", {{-2, 100}, {4, 99}}},
    };
    for (const Ca& c : ca) {
        SCOPED_TRACE(c.ten);
        const auto d = binhdo::diemTuNhien(Str(c.tunhien));
        ASSERT_EQ(d.size(), c.diem.size());
        for (size_t i = 0; i < d.size(); ++i) {
            EXPECT_DOUBLE_EQ(d[i].x, c.diem[i].x);
            EXPECT_DOUBLE_EQ(d[i].y, c.diem[i].y);
        }
    }
}

TEST_F(CaoDo, StationsWithoutARecordGetNoPoints) {
    chay({}, vachDoc({{0, "0+000"}, {20, "0+020"}}), tramTai0("0 101\\n") + "acd\n");
    const auto p = diem("LVRCDPHANDIAHINH1");
    ASSERT_EQ(p.size(), 1u) << out_;
    EXPECT_NEAR(p[0].x, 0, 1e-9);
    chay({}, {}, "acd\n");
    EXPECT_NE(out_.find("Co 0 thanh TN"), std::string::npos) << out_;
}

TEST_F(CaoDo, PavementEdgeOffsetOnTheLeftAtThePlanScale) {
    struct Ca {
        const char* ten;
        std::string kichBan;
        std::vector<DuongVe> duong;
        std::vector<std::string> hop; // the boxes shown, in order
    } ca[] = {
        {"1:1000", "slvh\n@dialog 114 click 131 ok\n", {{{{-5, 12.5}, {5, 12.5}}, "LVRDHRANHMATDUONGTK1"}}, {"12.5"}},
        {"1:500",
         "tsdh\n@dialog 109 type 104 500 ok\nslvh\n@dialog 114 click 131 ok\n",
         {{{{-5, 12.5}, {5, 12.5}}, "LVRDHRANHMATDUONGTK1"}},
         {"6.25"}},
        {"two edges: the last drawn counts",
         "slvh\n@dialog 114 click 131 ok\n",
         {{{{-5, 12.5}, {5, 12.5}}, "LVRDHRANHMATDUONGTK1"}, {{{-5, 7.25}, {5, 7.25}}, "LVRDHRANHMATDUONGTK1"}},
         {"7.25"}},
        {"right of the centre line and beyond the range",
         "slvh\n@dialog 114 click 131 ok\n",
         {{{{-5, -12.5}, {5, -12.5}}, "LVRDHRANHMATDUONGTK1"}, {{{-5, 31}, {5, 31}}, "LVRDHRANHMATDUONGTK1"}},
         {}},
        {"inner kerb edge", "slvh\n@dialog 114 click 132 ok\n", {{{{-5, 9}, {5, 9}}, "LVRDHMEPTRONGBOVIA1"}}, {"9"}},
        {"nothing chosen", "slvh\n@dialog 114 ok\n", {{{{-5, 12.5}, {5, 12.5}}, "LVRDHRANHMATDUONGTK1"}}, {}},
    };
    for (const Ca& c : ca) {
        SCOPED_TRACE(c.ten);
        chay({}, vachDoc({{0, "0+000"}, {20, "0+020"}}), tramTai0("0 101\\n") + c.kichBan, c.duong);
        std::vector<std::string> hop;
        for (size_t i = out_.find("[Message] "); i != std::string::npos; i = out_.find("[Message] ", i + 1)) {
            const size_t cuoi = out_.find(" -> ", i);
            hop.push_back(out_.substr(i + 10, cuoi - i - 10));
        }
        // The first box is the dialog 130's own notice about the typed grid, if any.
        std::erase_if(hop, [](const std::string& h) { return h.find('\n') != std::string::npos; });
        EXPECT_EQ(hop, c.hop) << out_;
    }
}

TEST_F(CaoDo, PavementEdgeOnlyAtLinesWithin2cmOfARecordedStation) {
    struct Ca {
        const char* lytrinh;
        bool hop;
    } ca[] = {{"0+000.019", true}, {"0+000.020", true}, {"0+000.021", false}};
    for (const Ca& c : ca) {
        SCOPED_TRACE(c.lytrinh);
        chay({}, vachDoc({{0, c.lytrinh}}), tramTai0("0 101\\n") + "slvh\n@dialog 114 click 131 ok\n",
             {{{{-5, 12.5}, {5, 12.5}}, "LVRDHRANHMATDUONGTK1"}});
        EXPECT_EQ(out_.find("[Message] 12.5 -> ") != std::string::npos, c.hop) << out_;
    }
}

} // namespace
