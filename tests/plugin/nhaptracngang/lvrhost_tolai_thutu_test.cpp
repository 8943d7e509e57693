// The cross-section sheets of the worked terrain job as an office leaves
// them: notes written on the sheets' own layers, the drawing saved by a
// program that writes its entities in another order, cells moved part-way
// in sheets of one or two columns. Each entity is judged by what it carries
// and where it stands: after every redraw each station's cell stands once,
// nothing of the program's earlier sheets beside it, and every entity of the
// user's stands where the user left it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "o_tracngang.h"
#include "tolai_banve.h"

using namespace tolai;

namespace {

const std::string kXoaHet = "xoa\n@dialog 19006 check 134 1 ok\n";

struct TenThuTu {
    static constexpr const char* kThuMuc = "lv_tolai_thutu";
};

class ToLaiThuTu : public BanVeViDu<TenThuTu> {
protected:
    // The sheets as erasing every one of the route's and drawing them again leaves them.
    static std::multiset<std::string> veLai(const fs::path& banVe, const std::string& truoc = {}) {
        (void)chay(truoc + kXoaHet + "atn\n", banVe, "ve_lai.dxf");
        return doiTuong(tep("ve_lai.dxf"));
    }
};

// Notes written on the sheets' own layers: a text on the notes' layer in the
// first cell, in the last cell and in a cell between them, a line on the
// cells' frame layer in the first cell, a title block on the sheets' outer
// frame layer in a sheet's corner, a text between two sheets and one on
// layer 0. atn, then atn again, on the drawing as saved and as another
// program writes it in its own order: every note stands, the sheets are what
// drawing them again gives, and nothing is said of the notes.
TEST_F(ToLaiThuTu, TheUsersNotesOnTheSheetsLayersStayWhereverTheyLie) {
    const std::vector<DinhO> dinh = dinhCacO(goc());
    const std::vector<HinhChuNhat> to = cacTo(goc());
    ASSERT_GT(to.size(), 2u);
    double cuoi = 0;
    for (const DinhO& d : dinh) cuoi = std::max(cuoi, d.c);
    const HinhChuNhat dau = oCua(dinh, 0), sau = oCua(dinh, cuoi), giua = oCua(dinh, 140);
    const auto f = [](double v) { return lv::format("%.4f", v).toUtf8(); };
    const auto chu = [&](const HinhChuNhat& o, double tx, double ty, const char* lop, const char* noiDung) {
        return std::vector<std::string>{
            "--text", f(o.x1 + tx * (o.x2 - o.x1)), f(o.y1 + ty * (o.y2 - o.y1)), "2.5", lop, noiDung};
    };
    std::vector<std::string> ghi;
    for (const auto& g :
         {chu(dau, 0.3, 0.7, "LVRTEXTGHICHUTNTKT1", "GHI CHU O DAU"),
          chu(sau, 0.6, 0.6, "LVRTEXTGHICHUTNTKT1", "GHI CHU O CUOI"),
          chu(giua, 0.2, 0.8, "LVRTEXTGHICHUTNTKT1", "GHI CHU O GIUA"), chu(dau, 0.7, 0.5, "0", "GHI CHU LOP 0"),
          chu({to[0].x1, to[1].y2, to[0].x2, to[0].y1}, 0.5, 0.5, "LVRTEXTGHICHUTNTKT1", "GHI CHU GIUA HAI TO")})
        ghi.insert(ghi.end(), g.begin(), g.end());
    for (const std::vector<std::string>& l :
         {std::vector<std::string>{"--line", f(dau.x1 + 20), f(dau.y1 + 90), f(dau.x1 + 120), f(dau.y1 + 90),
                                   "LVRKHUNGTRONGTNTKT1"},
          std::vector<std::string>{"--line", f(to[0].x2 - 60), f(to[0].y1 + 3), f(to[0].x2 - 60), f(to[0].y1 + 15),
                                   "LVRKHUNGNGOAITNTKT1"},
          std::vector<std::string>{"--line", f(to[0].x2 - 60), f(to[0].y1 + 15), f(to[0].x2 - 3), f(to[0].y1 + 15),
                                   "LVRKHUNGNGOAITNTKT1"}})
        ghi.insert(ghi.end(), l.begin(), l.end());
    chayTapLenh("add_entities.py", goc(), tep("ghi.dxf"), ghi);
    const std::multiset<std::string> ghiChu = tru(doiTuong(tep("ghi.dxf")), doiTuong(goc()));
    ASSERT_EQ(ghiChu.size(), 8u);
    const std::multiset<std::string> muon = cong(veLai(goc()), ghiChu);
    for (const std::vector<std::string>& cach : {std::vector<std::string>{}, {"--order", "shuffle", "--seed", "7"}}) {
        SCOPED_TRACE(cach.empty() ? "as saved" : "shuffled");
        fs::path truoc = tep("ghi.dxf");
        if (!cach.empty()) {
            vietLai(truoc, tep("ghi_thutu.dxf"), cach);
            truoc = tep("ghi_thutu.dxf");
        }
        for (const char* lan : {"ghi_atn1.dxf", "ghi_atn2.dxf"}) {
            SCOPED_TRACE(lan);
            const std::string ra = chay("atn\n", truoc, lan);
            const std::multiset<std::string> co = doiTuong(tep(lan));
            EXPECT_EQ(conLai(ghiChu, co), ghiChu.size()) << khac(ghiChu, co);
            EXPECT_TRUE(co == muon) << khac(co, muon) << "\n" << khac(muon, co);
            EXPECT_EQ(soLan(ra, kThongBaoNgoai) + soLan(ra, kThongBaoDuoi) + soLan(ra, kThongBaoChuaRo), 0u)
                << duoi(ra);
            truoc = tep(lan);
        }
    }
}

// The drawing written by programs that keep their entities in other orders:
// the first half's and the second half's in turn, at random, layer by layer,
// in reverse. atn gives what drawing every sheet again gives; Km0+140's cell
// moved 0.45 of its width by a window (its hatches and their boundary lines
// with it), then atn, leaves each moved entity where it stands, names the
// cell once as lying under the new sheets, and leaves beside it only what
// atn gives where nothing was moved.
TEST_F(ToLaiThuTu, AnotherWritersOrderOfTheEntitiesChangesNothing) {
    const std::vector<DinhO> dinh = dinhCacO(goc());
    const HinhChuNhat o = oCua(dinh, 140);
    ASSERT_LT(o.x1, o.x2);
    const std::multiset<std::string> muon = veLai(goc());
    const double dx = -0.45 * (o.x2 - o.x1);
    for (const char* thuTu : {"alternate", "shuffle", "layers", "reverse"}) {
        SCOPED_TRACE(thuTu);
        vietLai(goc(), tep("thutu.dxf"), {"--order", thuTu});
        (void)chay("atn\n", tep("thutu.dxf"), "thutu_atn.dxf");
        const std::multiset<std::string> atn = doiTuong(tep("thutu_atn.dxf"));
        EXPECT_TRUE(atn == muon) << khac(atn, muon) << "\n" << khac(muon, atn);

        chep(tep("thutu.dxf"), tep("thutu_doi.dxf"), o, dx, 0, {"--move"});
        const std::multiset<std::string> daDoi = tru(doiTuong(tep("thutu_doi.dxf")), doiTuong(tep("thutu.dxf")));
        ASSERT_GT(daDoi.size(), 150u);
        ASSERT_GE(
            std::count_if(daDoi.begin(), daDoi.end(), [](const std::string& e) { return e.rfind("HATCH", 0) == 0; }),
            10);
        const std::string ra = chay("atn\n", tep("thutu_doi.dxf"), "thutu_doi_atn.dxf");
        const std::multiset<std::string> sau = doiTuong(tep("thutu_doi_atn.dxf"));
        EXPECT_EQ(conLai(daDoi, sau), daDoi.size()) << khac(daDoi, sau);
        const std::multiset<std::string> ngoaiDoi = tru(sau, daDoi);
        EXPECT_TRUE(ngoaiDoi == muon) << khac(ngoaiDoi, muon) << "\n" << khac(muon, ngoaiDoi);
        EXPECT_NE(lvtest::dongBao(ra, kThongBaoDuoi).find("Km0+140 từ ("), std::string::npos) << duoi(ra);
        EXPECT_EQ(soLan(ra, " Km0+"), 1u) << duoi(ra);
        EXPECT_EQ(soLan(ra, kThongBaoChuaRo), 0u) << duoi(ra);
    }
}

// stn picked on Km0+60's top frame line, 0.3 of its length from the left:
// the line it shares with the cell above. Whatever order the drawing holds
// the two lines in, the level lands on Km0+60, the cell below, and on no
// other station.
TEST_F(ToLaiThuTu, APickOnAFrameLineTwoCellsShareTakesTheLowerCellInAnyOrder) {
    const std::vector<DinhO> dinh = dinhCacO(goc());
    const DinhO* o = dinhTai(dinh, 60);
    ASSERT_NE(o, nullptr);
    const Point3d p{o->p.x - 0.2 * 2 * o->nua, o->p.y, 0};
    const std::map<double, std::string> truoc = caoDo(goc());
    for (const std::vector<std::string>& cach :
         {std::vector<std::string>{}, {"--order", "reverse"}, {"--order", "shuffle", "--seed", "3"}}) {
        SCOPED_TRACE(cach.empty() ? "as saved" : cach[1]);
        fs::path vao = goc();
        if (!cach.empty()) {
            vietLai(goc(), tep("chon.dxf"), cach);
            vao = tep("chon.dxf");
        }
        const std::string ra = chay(lvtest::stn(p, "44.444"), vao, "chon_stn.dxf");
        std::map<double, std::string> muon = truoc;
        muon[60] = "44.444";
        EXPECT_EQ(caoDo(tep("chon_stn.dxf")), muon) << duoi(ra);
    }
}

// Sheets of three rows of cells in two columns. A cell moved 0.45 of its
// width to the left, by a window that takes the frame line it shares with
// its neighbour and what of the neighbour's lies on it: Km0+60's, the
// right-hand cell of the first row, over Km0+0.00's; and Km0+20's, whose
// level puts its fill label above its frame, in Km0+0.00's, where the window
// leaves it. atn leaves each moved entity where it stands, names the moved
// cell alone, and leaves beside it only what atn gives where nothing was
// moved: no label of Km0+20 left where it was. tn from another start point
// then leaves nothing of the program's where the sheets were.
TEST_F(ToLaiThuTu, ACellMovedPartWayInSheetsOfTwoColumnsStaysWholeAndLeavesNothingBehind) {
    (void)chay("tn\n@dialog 142 type 1023 3 type 1026 2 ok\n0,-1000\n", goc(), "hai_cot.dxf");
    const std::vector<DinhO> dinh = dinhCacO(tep("hai_cot.dxf"));
    const DinhO* o20 = dinhTai(dinh, 20);
    ASSERT_NE(o20, nullptr);
    (void)chay(lvtest::stn({o20->p.x, o20->p.y - 30, 0}, "30"), tep("hai_cot.dxf"), "hai_cot_nhan.dxf");
    const std::vector<HinhChuNhat> to = cacTo(tep("hai_cot.dxf"));
    const struct {
        const char* ten;
        const char* banVe;
        double c;
        const char* tram;
    } bang[] = {
        {"Km0+60, the right-hand cell of the first row", "hai_cot.dxf", 60, "Km0+60"},
        {"Km0+20, its fill label above its frame", "hai_cot_nhan.dxf", 20, "Km0+20"},
    };
    for (const auto& c : bang) {
        SCOPED_TRACE(c.ten);
        const fs::path banVe = tep(c.banVe);
        const std::vector<DinhO> d = dinhCacO(banVe);
        const HinhChuNhat o = oCua(d, c.c);
        ASSERT_LT(o.x1, o.x2);
        (void)chay("atn\n", banVe, "hai_cot_mau.dxf");
        const std::multiset<std::string> muon = doiTuong(tep("hai_cot_mau.dxf"));
        chep(banVe, tep("hai_cot_doi.dxf"), o, -0.45 * (o.x2 - o.x1), 0, {"--move"});
        const std::multiset<std::string> daDoi = tru(doiTuong(tep("hai_cot_doi.dxf")), doiTuong(banVe));
        ASSERT_GT(daDoi.size(), 150u);
        const std::string ra = chay("atn\n", tep("hai_cot_doi.dxf"), "hai_cot_doi_atn.dxf");
        const std::multiset<std::string> sau = doiTuong(tep("hai_cot_doi_atn.dxf"));
        EXPECT_EQ(conLai(daDoi, sau), daDoi.size()) << khac(daDoi, sau);
        const std::multiset<std::string> ngoaiDoi = tru(sau, daDoi);
        EXPECT_TRUE(ngoaiDoi == muon) << khac(ngoaiDoi, muon) << "\n" << khac(muon, ngoaiDoi);
        EXPECT_NE(lvtest::dongBao(ra, kThongBaoDuoi).find(std::string(c.tram) + " từ ("), std::string::npos)
            << duoi(ra);
        EXPECT_EQ(soLan(ra, " Km0+"), 1u) << duoi(ra);
        EXPECT_EQ(soLan(ra, kThongBaoChuaRo), 0u) << duoi(ra);

        (void)chay("tn\n@dialog 142 ok\n0,-6000\n", tep("hai_cot_doi_atn.dxf"), "hai_cot_xa.dxf");
        // Where the sheets were, the moved entities that lie in them, nothing else.
        const std::multiset<std::string> conO = doiTuong(tep("hai_cot_xa.dxf"), to);
        const std::multiset<std::string> trongTo = doiTuong(tep("hai_cot_doi.dxf"), to);
        const std::multiset<std::string> daDoiTrongTo = tru(daDoi, tru(daDoi, trongTo));
        EXPECT_TRUE(conO == daDoiTrongTo) << khac(conO, daDoiTrongTo) << "\n" << khac(daDoiTrongTo, conO);
    }
}

} // namespace
