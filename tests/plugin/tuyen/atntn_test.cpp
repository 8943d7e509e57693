// atntn: a project file's stations brought onto a drawn centre line with their
// natural ground, names and chainage notes.
#include <algorithm>

#include "ghichu_chay.h"

using lv::Str;
using lvtest::ThanhTuyen;
using lvtest::VachVe;

namespace {

// Works in two host runs: tepDuAn runs a script that writes the project file, then each test hands
// that path to atntn through an "@file" line and inspects the resulting drawing.
class DuAnLenBinhDo : public lvtest::ChayGhiChu {
protected:
    // A project file of three stations at 0+010, 0+050 and 0+090, written by szq.
    std::string tepDuAn() {
        const std::string tep = (dir_ / "duan.lvr").string();
        std::string kichBan = "cs\n@dialog 102 select 100 0 ok\n";
        // Each value serves twice, in the name and as the chainage: "10" gives the name MC10 and
        // the chainage 10. The doubled backslashes leave a literal \n inside the quoted ground
        // text, so the @dialog command stays on one script line.
        for (const char* m : {"10", "50", "90"})
            kichBan += std::string("ttn\n@dialog 130 type 1059 MC") + m + " type 1062 0 type 1065 " + m +
                       " type 1070 \"-4 101\\n0 100\\n4 99\\n\" type 1072 100 ok\n";
        kichBan += "szq\n@file " + tep + "\n";
        lvtest::chayLvrhost(kichBan);
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(std::filesystem::exists(tep));
        return tep;
    }
};

TEST_F(DuAnLenBinhDo, ThreeStationsOfTheFileAreStakedAndAnnotatedOnce) {
    const std::string tep = tepDuAn();
    const ThanhTuyen tim{{{0, 0}, {100, 0}}, {}, 1, {}, false, "LVRTIMTUYENTKT1", {}};
    // A station line drawn before is replaced; a second run leaves one set.
    const std::string lenh = "atntn\n@file " + tep + "\n@dialog 139 type 1019 2.5 ok\n";
    // Both runs share one script. The line at 0+030 matches no station of the file, so a count of
    // three shows both that it went and that the second run added nothing.
    chay({tim}, {{{30, 0}, 0, Str("0+030")}}, lenh + lenh);
    const auto ds = vach();
    ASSERT_EQ(ds.size(), 3u) << out_;
    for (const double x : {10.0, 50.0, 90.0}) {
        const auto* v = lvtest::vachTai(ds, x);
        ASSERT_NE(v, nullptr) << x;
        EXPECT_NEAR(v->y, 0, 1e-9);
    }
    // Three stations with three ground points each (offsets -4, 0 and 4) make 9 points and 9
    // texts.
    EXPECT_EQ(dem("POINT", "LVRCDPHANDIAHINH1"), 9);
    EXPECT_EQ(dem("TEXT", "LVRTEXTCDPHANDIAHINH1"), 9);
    const auto ten = chu("LVRGHICHUTENCOCTKT1");
    ASSERT_EQ(ten.size(), 3u);
    for (const auto& t : ten) EXPECT_DOUBLE_EQ(t.cao, 2.5);
    EXPECT_EQ(dem("TEXT", "LVRGHICHULYTRINHBDTKT1"), 3);
}

// The file is read before the dialog opens, so the old station line may only be erased once the
// dialog is accepted.
TEST_F(DuAnLenBinhDo, CancelAfterReadingTheFileKeepsTheDrawing) {
    const std::string tep = tepDuAn();
    const ThanhTuyen tim{{{0, 0}, {100, 0}}, {}, 1, {}, false, "LVRTIMTUYENTKT1", {}};
    chay({tim}, {{{30, 0}, 0, Str("0+030")}}, "atntn\n@file " + tep + "\n@dialog 139 cancel\n");
    const auto ds = vach();
    ASSERT_EQ(ds.size(), 1u) << out_;
    EXPECT_NEAR(ds[0].x, 30, 1e-9);
    // Shows that the dialog was reached; otherwise a run that failed earlier would also leave the
    // drawing unchanged.
    EXPECT_NE(out_.find("[Dialog 139] DIEN TEN COC TRAC NGANG -> Cancel"), std::string::npos) << out_;
}

// Every entity of the saved drawing as one line of text, in a fixed order.
std::vector<std::string> banVeThanhChu(lv::cad::Database& db) {
    using namespace lv::cad;
    std::vector<std::string> ra;
    auto diem = [](const Point3d& p) { return lv::format(" %.6f,%.6f,%.6f", p.x, p.y, p.z).toUtf8(); };
    for (const ObjectId& id : db.modelSpace()) {
        const auto* e = db.peekAs<Entity>(id);
        if (!e || e->isErased()) continue;
        // Type and layer are written for every live entity; coordinates follow only for the four
        // types handled below.
        std::string d = e->dxfName().toUtf8() + " " + e->layer().toUtf8();
        if (const auto* t = db.peekAs<Text>(id))
            d += " " + t->text.toUtf8() + diem(t->alignmentPoint) +
                 lv::format(" %.6f %.6f", t->height, t->rotation()).toUtf8();
        else if (const auto* pl = db.peekAs<Polyline>(id))
            for (int i = 0; i < pl->numVerts(); ++i) {
                Point3d p;
                EXPECT_EQ(pl->getPointAt(i, p), lv::cad::Status::Ok);
                d += diem(p);
            }
        else if (const auto* l = db.peekAs<Line>(id)) d += diem(l->start) + diem(l->end);
        else if (const auto* q = db.peekAs<PointEntity>(id)) d += diem(q->position);
        ra.push_back(d);
    }
    // Sorting makes the comparison independent of drawing order, while repeated lines stay and so
    // still count.
    std::sort(ra.begin(), ra.end());
    return ra;
}

TEST_F(DuAnLenBinhDo, OnlyTheNameHeightAndLeaderLengthOfTheDialogChangeTheDrawing) {
    const std::string tep = tepDuAn();
    const ThanhTuyen tim{{{0, 0}, {100, 0}}, {}, 1, {}, false, "LVRTIMTUYENTKT1", {}};
    // Each call makes a fresh run with one dialog step, and the checks after it read that run's
    // drawing.
    auto chayVoi = [&](const std::string& buoc) {
        chay({tim}, {}, "atntn\n@file " + tep + "\n@dialog 139 " + buoc + " ok\n");
        return banVeThanhChu(*db_);
    };
    const auto goc = chayVoi("");
    // Without this, the equalities below could hold between drawings that have no leaders.
    ASSERT_EQ(dem("LWPOLYLINE", "LVRDUONGGHICHUTKT1"), 3) << out_;
    // The names' side and prefix are dtc's settings; atntn takes the side
    // from the project's plan settings and the names from its stations.
    for (const char* buoc : {"click 1008", "click 1010", "type 1020 KM", "type 1021 7"}) {
        SCOPED_TRACE(buoc);
        EXPECT_EQ(chayVoi(buoc), goc);
    }
    // Each case changes one input and expects the other at its default: height 1.75, leader length
    // 6.
    struct Ca {
        const char* buoc;
        double cao, dai; // name height, leader length
    } ca[] = {{"type 1019 2.5", 2.5, 6}, {"type 1013 20", 1.75, 20}};
    for (const Ca& c : ca) {
        SCOPED_TRACE(c.buoc);
        EXPECT_NE(chayVoi(c.buoc), goc);
        const auto ten = chu("LVRGHICHUTENCOCTKT1");
        ASSERT_EQ(ten.size(), 3u) << out_;
        for (const auto& t : ten) EXPECT_DOUBLE_EQ(t.cao, c.cao);
        int n = 0;
        for (const lv::cad::ObjectId& id : db_->modelSpace()) {
            const auto* pl = db_->peekAs<lv::cad::Polyline>(id);
            if (!pl || pl->layer() != Str("LVRDUONGGHICHUTKT1")) continue;
            lv::cad::Point3d a, b;
            EXPECT_EQ(pl->getPointAt(0, a), lv::cad::Status::Ok);
            EXPECT_EQ(pl->getPointAt(1, b), lv::cad::Status::Ok);
            // The leader length is the distance between the polyline's first two vertices.
            EXPECT_NEAR(std::hypot(b.x - a.x, b.y - a.y), c.dai, 1e-9);
            ++n;
        }
        // Guards against the loop passing because it found no leader.
        EXPECT_EQ(n, 3);
    }
}

} // namespace
