// The curve labels that dtc draws along the route: tangents, the vertex mark
// and the boxed elements of each curve, the chainage and angle of each bend
// between two straights.
#include "banghi.h"
#include "cdata.h"
#include "ghichu_chay.h"
#include "htthaydoituyenthietke.h"
#include "luudulieuquacad.h"
#include "luudulieuquacad2.h"

using lv::Str;
using lvtest::ChuDoc;
using lvtest::ThanhTuyen;

namespace {

class NhanDuongCong : public lvtest::ChayGhiChu {};

ThanhTuyen thang(double x0, double y0, double x1, double y1, int thutu, const char* dau, const char* cuoi) {
    return {{{x0, y0}, {x1, y1}}, {}, thutu, {}, false, "LVRTIMTUYENTKT1", {Str(dau), Str(cuoi)}};
}

// A 90 degree curve of radius 100 from the origin along +X: right-hand
// (centre below) or left-hand; with transitions it is drawn in three vertices.
ThanhTuyen cong(bool phai, bool chuyenTiep) {
    const double s = phai ? -1.0 : 1.0;
    ThanhTuyen t{{{0, 0}, {100, s * 100}}, {s * std::tan(M_PI / 8)},       1, {}, false,
                 "LVRTIMTUYENTKT1",        {Str("0+000"), Str("0+157.08")}};
    if (chuyenTiep) {
        const double c = 100 * std::sqrt(0.5);
        t.dinh = {{0, 0}, {c, s * (100 - c)}, {100, s * 100}};
        t.phinh = {s * std::tan(M_PI / 16), s * std::tan(M_PI / 16)};
    }
    t.duongcong = lvtest::duongCong90(phai, "0+0");
    return t;
}

const ChuDoc* tim(const std::vector<ChuDoc>& ds, const char* text) {
    for (const ChuDoc& c : ds)
        if (c.text == Str(text)) return &c;
    return nullptr;
}

TEST_F(NhanDuongCong, CurveBlockBesideTheMiddleOfTheCurve) {
    struct Ca {
        const char* ten;
        bool phai, chuyenTiep;
        double fR; // offset of the radius line beyond the leader, in text heights
    } ca[] = {{"right-hand circular", true, false, 3.0 * 1.4},
              {"right-hand with transitions", true, true, 4.0 * 1.4},
              {"left-hand circular", false, false, 3.0 * 1.4}};
    for (const Ca& c : ca) {
        SCOPED_TRACE(c.ten);
        chay({cong(c.phai, c.chuyenTiep)}, {}, "dtc\n@dialog 139 ok\n");
        // The block on the left of the route: along the bisector away from the
        // centre on a right-hand curve, towards it on a left-hand one.
        const double s = c.phai ? -1.0 : 1.0;
        const double ux = c.phai ? std::sqrt(0.5) : -std::sqrt(0.5), uy = std::sqrt(0.5);
        const double bx = 100 * std::sqrt(0.5), by = s * (100 - 100 * std::sqrt(0.5));
        const auto t = chu("LVRTIMSUONTUYENTKT1");
        ASSERT_EQ(t.size(), 8u) << out_;
        const ChuDoc* lt = tim(t, "0+78.54");
        ASSERT_NE(lt, nullptr) << out_;
        EXPECT_NEAR(lt->p.x, bx + 55 * ux, 1e-6);
        EXPECT_NEAR(lt->p.y, by + 55 * uy, 1e-6);
        EXPECT_NEAR(lt->xoay, std::atan2(uy, ux), 1e-6);
        const ChuDoc* kt = tim(t, "KT/2=78.54");
        ASSERT_NE(kt, nullptr);
        EXPECT_NEAR(kt->p.x, bx + 60 * ux, 1e-6);
        const ChuDoc* r = tim(t, "R=100.00");
        ASSERT_NE(r, nullptr);
        EXPECT_NEAR(r->p.x, bx + (60 + 1.25 * c.fR) * ux, 1e-6);
        EXPECT_NEAR(r->p.y, by + (60 + 1.25 * c.fR) * uy, 1e-6);
        for (const char* x : {"P=20.71 T=100.00", "W=0.00 Isc=0.00", "Lct=0.00"}) EXPECT_NE(tim(t, x), nullptr) << x;
        EXPECT_NE(tim(t, c.phai ? "I=90d0'0.00\"" : "I=-90d0'0.00\""), nullptr);
        const ChuDoc* ten = tim(t, "D1");
        ASSERT_NE(ten, nullptr);
        EXPECT_DOUBLE_EQ(ten->cao, 1.75);
        // Two tangents and the three sides of the vertex mark; the leader and its box.
        EXPECT_EQ(dem("LINE", "LVRTIMSUONTUYENTKT1"), 5);
        EXPECT_EQ(dem("LWPOLYLINE", "LVRDUONGGHICHUTKT1"), 5);
        // The curve middle's chainage written back into the curve data, to the
        // six decimals psc writes (the label shows two).
        for (const lv::cad::ObjectId& id : db_->modelSpace()) {
            lv::cad::Polyline* pl = nullptr;
            if (db_->openAs(id, lv::cad::OpenMode::Read, pl) != lv::cad::Status::Ok) continue;
            if (pl->layer() == Str("LVRTIMTUYENTKT1")) {
                const auto ds = pl->xData(Str("TSDUONGCONG"));
                ASSERT_EQ(ds.size(), 24u);
                EXPECT_EQ(*ds[23].str(), Str("0+78.539816"));
                EXPECT_EQ(*ds[13].str(), Str("D1"));
            }
            EXPECT_EQ(pl->close(), lv::cad::Status::Ok);
        }
    }
}

TEST_F(NhanDuongCong, CurveMiddleChainageFromThePieceStartAtThePlanScale) {
    // The middle lies 78.54 drawing units along the piece.
    struct Ca {
        const char* ten;
        const char* dau;
        std::string truoc;
        const char* giua;
        const char* duLieu; // in the curve data
    } ca[] = {
        {"kilometre 2, two decimals", "2+267.138", "", "2+345.68", "2+345.677816"},
        {"scale 1:500", "0+000", "tsdh\n@dialog 109 type 104 500 ok\n", "0+39.27", "0+39.269908"},
    };
    for (const Ca& c : ca) {
        SCOPED_TRACE(c.ten);
        ThanhTuyen t = cong(true, false);
        t.lytrinh = {Str(c.dau), Str("9+000")};
        chay({t}, {}, c.truoc + "dtc\n@dialog 139 ok\n");
        EXPECT_NE(tim(chu("LVRTIMSUONTUYENTKT1"), c.giua), nullptr) << out_;
        for (const lv::cad::ObjectId& id : db_->modelSpace()) {
            const auto* pl = db_->peekAs<lv::cad::Polyline>(id);
            if (!pl || pl->layer() != Str("LVRTIMTUYENTKT1")) continue;
            const auto ds = pl->xData(Str("TSDUONGCONG"));
            ASSERT_EQ(ds.size(), 24u);
            EXPECT_EQ(ds[23].str()->toUtf8(), c.duLieu);
        }
    }
}

TEST_F(NhanDuongCong, BendsBetweenStraightsGetChainageAndAngle) {
    // A right turn at 0+100 and a left turn at 0+200 on the right-hand side.
    chay({thang(0, 0, 100, 0, 1, "0+000", "0+100"), thang(100, 0, 100, -100, 2, "0+100", "0+200"),
          thang(100, -100, 200, -100, 3, "0+200", "0+300")},
         {}, "dtc\n@dialog 139 click 1009 ok\n");
    const auto t = chu("LVRTIMSUONTUYENTKT1");
    ASSERT_EQ(t.size(), 4u) << out_;
    // The right-hand block hangs from the leader against the bisector's left-pointing direction.
    const ChuDoc* lt = tim(t, "0+100.00");
    ASSERT_NE(lt, nullptr);
    const double ux = std::sqrt(0.5), uy = std::sqrt(0.5);
    EXPECT_NEAR(lt->p.x, 100 - 55 * ux, 1e-6);
    EXPECT_NEAR(lt->p.y, 0 - 55 * uy, 1e-6);
    int goc = 0;
    for (const ChuDoc& c : t)
        if (c.text.left(2) == Str("I=")) {
            ++goc;
            const double f = 60 + 1.5 * 1.25;
            if (std::fabs(c.p.x - (100 - f * ux)) < 1e-6 && std::fabs(c.p.y - (0 - f * uy)) < 1e-6)
                EXPECT_NE(c.text.at(2), u'-');
            else EXPECT_EQ(c.text.at(2), u'-');
        }
    EXPECT_EQ(goc, 2);
    ASSERT_NE(tim(t, "0+200.00"), nullptr);
    EXPECT_EQ(dem("LWPOLYLINE", "LVRDUONGGHICHUTKT1"), 2 * 5);
    EXPECT_EQ(dem("LINE", "LVRTIMSUONTUYENTKT1"), 0);
}

TEST_F(NhanDuongCong, NoCentreLineIsSaidAndNothingIsDrawn) {
    chay({}, {}, "dtc\n@dialog 139 ok\n@ok\n");
    EXPECT_NE(out_.find("[Message] Trên bản vẽ chưa có tim đường"), std::string::npos) << out_;
    EXPECT_EQ(dem("TEXT", "LVRTIMSUONTUYENTKT1"), 0);
}

int soLan(const std::string& s, const std::string& x) {
    int n = 0;
    for (size_t i = s.find(x); i != std::string::npos; i = s.find(x, i + 1)) ++n;
    return n;
}

TEST_F(NhanDuongCong, OnlyNeighbouringStraightsMakeABend) {
    // A right-hand curve entered from a straight along +X and left by a
    // straight along -Y: both pairs meet, neither is a bend of two straights.
    ThanhTuyen c = cong(true, false);
    c.thutu = 2;
    c.lytrinh = {Str("0+100"), Str("0+257.08")};
    const std::vector<ThanhTuyen> quaCong = {thang(-100, 0, 0, 0, 1, "0+000", "0+100"), c,
                                             thang(100, -100, 100, -200, 3, "0+257.08", "0+357.08")};
    // A closed triangle: the last piece ends where the first starts, yet only
    // the pairs (1, 2) and (2, 3) are bends.
    const std::vector<ThanhTuyen> tamGiac = {thang(0, 0, 100, 0, 1, "0+000", "0+100"),
                                             thang(100, 0, 0, 100, 2, "0+100", "0+241.42"),
                                             thang(0, 100, 0, 0, 3, "0+241.42", "0+341.42")};
    struct Ca {
        const char* ten;
        std::vector<ThanhTuyen> thanh;
        int chu, duong, giao;
        std::vector<const char*> co, khong;
    } ca[] = {
        {"straight, curve, straight", quaCong, 8, 5, 2, {"0+178.54", "I=90d0'0.00\""}, {"0+100.00", "0+257.08"}},
        {"a route of one piece", {thang(0, 0, 100, 0, 1, "0+000", "0+100")}, 0, 0, 0, {}, {}},
        {"a closed route", tamGiac, 4, 2 * 5, 2, {"0+100.00", "0+241.42"}, {"0+341.42", "0+0.00"}},
    };
    for (const Ca& c : ca) {
        SCOPED_TRACE(c.ten);
        chay(c.thanh, {}, "dtc\n@dialog 139 ok\n");
        const auto t = chu("LVRTIMSUONTUYENTKT1");
        EXPECT_EQ(t.size(), static_cast<size_t>(c.chu)) << out_;
        EXPECT_EQ(dem("LWPOLYLINE", "LVRDUONGGHICHUTKT1"), c.duong);
        EXPECT_EQ(soLan(out_, "Điểm giao cạnh đầu tiên với cạnh thứ 2 là"), c.giao) << out_;
        for (const char* x : c.co) EXPECT_NE(tim(t, x), nullptr) << x;
        for (const char* x : c.khong) EXPECT_EQ(tim(t, x), nullptr) << x;
    }
}

// The label sides as a drawing's stored route record holds them: the dialog's
// buttons keep one side chosen, so neither or both come only from a record.
// The centre-line pieces are raised to 5 in the same drawing.
void datBenTrongBanGhi(const std::string& tep, int trai, int phai) {
    using namespace lv::cad;
    lv::ui::HeadlessBackend ui;
    lv::ui::BackendScope scope(ui);
    // The record classes, as the plug-in registers them when it loads.
    luudulieuquacad::rxInit();
    luudulieuquacad2::rxInit();
    ASSERT_NE(host().openDocument(Str(tep)), nullptr);
    htthaydoituyenthietke ql;
    ql.napTuyen(1);
    layCData().thongsodinhtraidh = trai;
    layCData().thongsodinhphaidh = phai;
    EXPECT_TRUE(ql.ghiMyObjects2());
    Database& db = *workingDatabase();
    for (const ObjectId& id : db.modelSpace()) {
        Polyline* pl = nullptr;
        if (db.openAs(id, OpenMode::Write, pl) != Status::Ok) continue;
        pl->elevation = 5;
        EXPECT_EQ(pl->close(), lv::cad::Status::Ok);
    }
    EXPECT_EQ(writeDxf(db, Str(tep)), Status::Ok);
    DocumentManager::instance().closeAll();
    luudulieuquacad2::rxUninit();
    luudulieuquacad::rxUninit();
}

TEST_F(NhanDuongCong, NeitherOrBothSidesFromTheStoredRecord) {
    // A bend of two straights at 0+100, then a right-hand curve from 0+200.
    ThanhTuyen c = cong(true, false);
    c.thutu = 3;
    c.lytrinh = {Str("0+200"), Str("0+357.08")};
    const std::vector<ThanhTuyen> tuyen = {thang(-100, -100, -100, 0, 1, "0+000", "0+100"),
                                           thang(-100, 0, 0, 0, 2, "0+100", "0+200"), c};
    struct Ca {
        const char* ten;
        int ben; // the record value of both sides
        int chu, moiChainage, duong;
        const char* giua;
    } ca[] = {
        {"neither side", 1, 0, 0, 0, "0+0"},
        {"both sides", 0, 2 * 8 + 2 * 2, 2, 2 * 5 + 2 * 5, "0+278.539816"},
    };
    for (const Ca& ca1 : ca) {
        SCOPED_TRACE(ca1.ten);
        chuanBi_ = [&](const std::string& tep) { datBenTrongBanGhi(tep, ca1.ben, ca1.ben); };
        chay(tuyen, {}, "dtc\n@dialog 139 ok\n");
        EXPECT_NE(out_.find("[Dialog 139] DIEN TEN COC TRAC NGANG -> OK"), std::string::npos) << out_;
        const auto t = chu("LVRTIMSUONTUYENTKT1");
        EXPECT_EQ(t.size(), static_cast<size_t>(ca1.chu)) << out_;
        int giua = 0, gay = 0;
        for (const ChuDoc& x : t) {
            giua += x.text == Str("0+278.54");
            gay += x.text == Str("0+100.00");
        }
        EXPECT_EQ(giua, ca1.moiChainage);
        EXPECT_EQ(gay, ca1.moiChainage);
        EXPECT_EQ(dem("LWPOLYLINE", "LVRDUONGGHICHUTKT1"), ca1.duong);
        // The tangents and the vertex mark are drawn whatever the sides.
        EXPECT_EQ(dem("LINE", "LVRTIMSUONTUYENTKT1"), 5);
        // Both pairs are intersected and flattened even with nothing to label.
        EXPECT_EQ(soLan(out_, "Điểm giao cạnh đầu tiên với cạnh thứ 2 là"), 2) << out_;
        int thanh = 0;
        for (const lv::cad::ObjectId& id : db_->modelSpace()) {
            const auto* pl = db_->peekAs<lv::cad::Polyline>(id);
            if (!pl || pl->layer() != Str("LVRTIMTUYENTKT1")) continue;
            ++thanh;
            EXPECT_EQ(pl->elevation, 0.0);
            const auto ds = pl->xData(Str("TSDUONGCONG"));
            if (!ds.empty()) {
                ASSERT_EQ(ds.size(), 24u);
                EXPECT_EQ(ds[23].str()->toUtf8(), ca1.giua);
            }
        }
        EXPECT_EQ(thanh, 3);
    }
}

} // namespace
