// The cross-section sheets of the worked terrain job, where each entity the
// program drew says where it drew it: the user's lines and hatches on the
// sheets' hatch layers, a copy laid over a standing cell, a label left above
// a cell the user erased, a cell moved before the layout changed, and a pick
// on the line two cells of a row share. After every redraw each station's
// cell stands once and every entity of the user's stands where it was left.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "o_tracngang.h"
#include "tolai_banve.h"

using namespace tolai;

namespace {

struct TenCho {
    static constexpr const char* kThuMuc = "lv_tolai_cho";
};

class ToLaiCho : public BanVeViDu<TenCho> {
protected:
    static std::string so(double v) { return lv::format("%.4f", v).toUtf8(); }
    // The sheets as erasing every one of the route's and drawing them again leaves them.
    static std::multiset<std::string> veLai(const fs::path& banVe) {
        (void)chay("xoa\n@dialog 19006 check 134 1 ok\natn\n", banVe, "ve_lai.dxf");
        return doiTuong(tep("ve_lai.dxf"));
    }
    // What the user's edit of vao into ra added or moved: what ra holds beyond vao.
    static std::multiset<std::string> cuaNguoiDung(const fs::path& vao, const fs::path& ra) {
        return tru(doiTuong(ra), doiTuong(vao));
    }
};

const char* const kLopHatch = "LVRHATCHDDMDTNTKT1";

// Lines of the user's on the layer of the cut and fill hatches: between the
// first two sheets, 3000 units left of every sheet, far off at (5000, 5000),
// below the sheets and across a cell; a hatch of the user's in a cell with
// its four sides on that layer. Each redraw keeps every one and draws the
// sheets as drawing them again gives.
TEST_F(ToLaiCho, TheUsersLinesAndHatchesOnTheHatchLayersStay) {
    const std::vector<HinhChuNhat> to = cacTo(goc());
    ASSERT_GE(to.size(), 2u);
    const HinhChuNhat o = oCua(dinhCacO(goc()), 140);
    ASSERT_LT(o.x1, o.x2);
    std::vector<std::string> ghi;
    const auto duong = [&](double x1, double y1, double x2, double y2) {
        ghi.insert(ghi.end(), {"--line", so(x1), so(y1), so(x2), so(y2), kLopHatch});
    };
    duong(to[0].x2 + 1, to[0].y1 + 10, to[0].x2 + 1, to[0].y1 + 60);
    duong(to[0].x1 - 3000, to[0].y1 + 10, to[0].x1 - 2900, to[0].y1 + 10);
    duong(5000, 5000, 5100, 5050);
    duong(to[0].x1, to[0].y1 - 500, to[0].x1 + 100, to[0].y1 - 500);
    duong(o.x1 + 10, (o.y1 + o.y2) / 2, o.x1 + 90, (o.y1 + o.y2) / 2);
    ghi.insert(ghi.end(), {"--hatch", so(o.x1 + 20), so(o.y2 - 30), so(o.x1 + 60), so(o.y2 - 10), kLopHatch});
    chayTapLenh("add_entities.py", goc(), tep("ghi.dxf"), ghi);
    const std::multiset<std::string> nguoiDung = cuaNguoiDung(goc(), tep("ghi.dxf"));
    ASSERT_EQ(nguoiDung.size(), 10u);
    quaLenh(tep("ghi.dxf"), {"atn\n", "atn\n", kTn}, "ghi_sau", nguoiDung, cong(veLai(goc()), nguoiDung));
}

// The boundary lines of Km0+140's first legend swatch, moved by the user
// off the swatch (a window about each side moved 3000 units left), while the
// swatch's hatch stands: they still name that hatch, but no longer lie on
// its sides. Each redraw keeps them where they were left and draws the
// sheets as drawing them again gives.
TEST_F(ToLaiCho, ASwatchsBoundaryLinesMovedOffItStay) {
    const HinhChuNhat o = oCua(dinhCacO(goc()), 140);
    ASSERT_LT(o.x1, o.x2);
    std::optional<HinhChuNhat> o1;
    {
        const auto db = readDxf(Str(goc().string()));
        ASSERT_TRUE(db);
        for (const ObjectId id : db->modelSpace()) {
            const auto* h = db->peekAs<Hatch>(id);
            if (!h || h->layer() != Str("LVRHATCHDANHCAPNTKT1") || h->loops.empty()) continue;
            HinhChuNhat b{1e300, 1e300, -1e300, -1e300};
            for (const auto& p : h->loops.front().points)
                b = {std::min(b.x1, p.x), std::min(b.y1, p.y), std::max(b.x2, p.x), std::max(b.y2, p.y)};
            if (o.chua({b.x1, b.y1, 0}) && o.chua({b.x2, b.y2, 0})) {
                o1 = b;
                break;
            }
        }
    }
    ASSERT_TRUE(o1);
    const double dx = -3000;
    chep(goc(), tep("bien.dxf"), {o1->x1, o1->y1, o1->x2, o1->y1}, dx, 0,
         {"--move", "--more", so(o1->x1 - 0.01), so(o1->y2 - 0.01), so(o1->x2 + 0.01), so(o1->y2 + 0.01), so(dx), "0"});
    const std::multiset<std::string> doiDi = doiTuong(tep("bien.dxf"), {doi(*o1, dx, 0)});
    ASSERT_GE(doiDi.size(), 2u);
    quaLenh(tep("bien.dxf"), {"atn\n", kTn}, "bien_sau", doiDi, cong(veLai(goc()), doiDi));
}

// Km0+140's cell copied onto Km0+160's standing cell, and into the frame
// after the last cell: the legend swatches' outlines of the copy lie on the
// edges of the program's swatches under them. atn, twice, keeps every entity
// of both copies and names Km0+140 as lying under the new sheets.
TEST_F(ToLaiCho, ACopyOverAStandingCellKeepsItsSwatchOutlines) {
    const std::vector<DinhO> dinh = dinhCacO(goc());
    const HinhChuNhat o140 = oCua(dinh, 140), o160 = oCua(dinh, 160);
    ASSERT_LT(o140.x1, o140.x2);
    ASSERT_LT(o160.x1, o160.x2);
    chep(goc(), tep("chep.dxf"), o140, o160.x1 - o140.x1, o160.y1 - o140.y1);
    const std::multiset<std::string> banSao = cuaNguoiDung(goc(), tep("chep.dxf"));
    ASSERT_GT(banSao.size(), 150u);
    quaLenh(tep("chep.dxf"), {"atn\n", "atn\n"}, "chep_atn", banSao, cong(veLai(goc()), banSao),
            [](const std::string& ra) {
                EXPECT_NE(lvtest::dongBao(ra, kThongBaoDuoi).find("Km0+140 từ ("), std::string::npos) << duoi(ra);
            });
}

// Km0+140's level set high (stn picked on its top frame line), so that its
// level label stands far above its frame; then its cell erased by a window
// that leaves the label. stn on
// Km0+200 draws Km0+140 again with its label once: the old label stands where
// the program drew it and goes. With the route's settings dictionary emptied
// (the sheets' records lost), each atn after it leaves the drawing as it was.
TEST_F(ToLaiCho, ALabelBeyondItsFrameIsDrawnOnceWhateverBecameOfItsCell) {
    const std::vector<DinhO> dinh = dinhCacO(goc());
    const DinhO* d140 = dinhTai(dinh, 140);
    const DinhO* d200 = dinhTai(dinh, 200);
    ASSERT_NE(d140, nullptr);
    ASSERT_NE(d200, nullptr);
    (void)chay(lvtest::stn(d140->p, "100"), goc(), "cao.dxf");
    const std::multiset<std::string> muon = veLai(tep("cao.dxf"));
    const HinhChuNhat o = oCua(dinhCacO(tep("cao.dxf")), 140);
    chep(tep("cao.dxf"), tep("cao_xoa.dxf"), o, 0, 0, {"--erase"});
    ASSERT_LT(doiTuong(tep("cao_xoa.dxf")).size() + 100, doiTuong(tep("cao.dxf")).size());
    const std::string ra = chay(lvtest::stn(d200->p, "21"), tep("cao_xoa.dxf"), "cao_stn.dxf");
    const std::multiset<std::string> co = doiTuong(tep("cao_stn.dxf"));
    const std::multiset<std::string> sach = veLai(tep("cao_stn.dxf"));
    EXPECT_TRUE(co == sach) << khac(co, sach) << "\n" << khac(sach, co);
    EXPECT_EQ(soLan(ra, kThongBaoNgoai) + soLan(ra, kThongBaoDuoi) + soLan(ra, kThongBaoChuaRo), 0u) << duoi(ra);

    sua(tep("cao.dxf"), tep("cao_mat.dxf"), {"--empty", "TUYEN21"});
    fs::path truoc = tep("cao_mat.dxf");
    for (const char* lan : {"cao_mat1.dxf", "cao_mat2.dxf", "cao_mat3.dxf"}) {
        SCOPED_TRACE(lan);
        (void)chay("atn\n", truoc, lan);
        const std::multiset<std::string> sau = doiTuong(tep(lan));
        EXPECT_TRUE(sau == muon) << khac(sau, muon) << "\n" << khac(muon, sau);
        truoc = tep(lan);
    }
}

// Km0+100's cell moved left 0.42 of its width, then the sheets laid out
// anew: one row of two cells a sheet, then three down and two across, then
// atn. Each redraw keeps every moved entity where the user left it.
TEST_F(ToLaiCho, ACellMovedBeforeTheLayoutChangesStaysWhole) {
    const HinhChuNhat o = oCua(dinhCacO(goc()), 100);
    ASSERT_LT(o.x1, o.x2);
    chep(goc(), tep("doi.dxf"), o, -0.42 * (o.x2 - o.x1), 0, {"--move"});
    const std::multiset<std::string> daDoi = cuaNguoiDung(goc(), tep("doi.dxf"));
    ASSERT_GT(daDoi.size(), 150u);
    fs::path truoc = tep("doi.dxf");
    int k = 0;
    for (const char* lenh : {"tn\n@dialog 142 type 1023 1 type 1026 2 ok\n0,-1000\n",
                             "tn\n@dialog 142 type 1023 3 type 1026 2 ok\n0,-1000\n", "atn\n"}) {
        SCOPED_TRACE(lenh);
        const std::string ten = "doi_" + std::to_string(++k) + ".dxf";
        const std::string ra = chay(lenh, truoc, ten);
        const std::multiset<std::string> co = doiTuong(tep(ten));
        EXPECT_EQ(conLai(daDoi, co), daDoi.size()) << khac(daDoi, co);
        EXPECT_EQ(soLan(ra, " Km0+"), 1u) << duoi(ra);
        // Beside the moved cell, what drawing the sheets again gives.
        const std::multiset<std::string> muon = veLai(tep(ten));
        const std::multiset<std::string> ngoai = tru(co, daDoi);
        EXPECT_TRUE(ngoai == muon) << khac(ngoai, muon) << "\n" << khac(muon, ngoai);
        truoc = tep(ten);
    }
}

// Sheets of three rows of cells in two columns. stn picked on the line
// Km0+0.00's cell shares with Km0+60's, its right-hand neighbour, 0.6 of the
// way up: whatever order the drawing holds the two lines in, the level lands
// on Km0+60, the cell right of the line, and on no other station.
TEST_F(ToLaiCho, APickOnTheLineTwoCellsOfARowShareTakesTheRightHandCellInAnyOrder) {
    (void)chay("tn\n@dialog 142 type 1066 840 type 1067 450 type 1023 3 type 1026 2 ok\n0,-5000\n", goc(), "hang.dxf");
    const std::vector<DinhO> dinh = dinhCacO(tep("hang.dxf"));
    const HinhChuNhat o0 = oCua(dinh, 0), o60 = oCua(dinh, 60);
    ASSERT_LT(o0.x1, o0.x2);
    ASSERT_NEAR(o0.x2, o60.x1, 1e-6);
    ASSERT_NEAR(o0.y2, o60.y2, 1e-6);
    const Point3d p{o0.x2, o0.y1 + 0.6 * (o0.y2 - o0.y1), 0};
    const std::map<double, std::string> truoc = caoDo(tep("hang.dxf"));
    for (const std::vector<std::string>& cach :
         {std::vector<std::string>{}, {"--order", "reverse"}, {"--order", "shuffle", "--seed", "5"}}) {
        SCOPED_TRACE(cach.empty() ? "as saved" : cach[1]);
        fs::path vao = tep("hang.dxf");
        if (!cach.empty()) {
            vietLai(vao, tep("hang_thutu.dxf"), cach);
            vao = tep("hang_thutu.dxf");
        }
        const std::string ra = chay(lvtest::stn(p, "44.444"), vao, "hang_stn.dxf");
        std::map<double, std::string> muon = truoc;
        muon[60] = "44.444";
        EXPECT_EQ(caoDo(tep("hang_stn.dxf")), muon) << duoi(ra);
    }
}

} // namespace
