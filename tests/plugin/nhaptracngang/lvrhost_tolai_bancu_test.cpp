// The cross-section sheets of the worked terrain job as earlier builds left
// them (tests/plugin/data/README.md), where no entity says where it was
// drawn: the first redraw of this build judges them once. Every entity of
// the user's stands after it, the program's earlier sheets go, one set of
// cells stands and no label twice. Beside them, this build's own sheets: a
// pick beside a band's tick on the side two cells share, and another
// route's sheet laid over route 1's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "o_tracngang.h"
#include "tolai_banve.h"

using namespace tolai;

namespace {

const std::string kXoaHet = "xoa\n@dialog 19006 check 134 1 ok\n";

// A suite of its own for an earlier build's drawing: goc() is that drawing,
// unpacked once; sach() what erasing its sheets and drawing them again
// leaves, made once.
template <class Ten>
class BanCu : public BanVeViDu<Ten> {
    using Goc = BanVeViDu<Ten>;

protected:
    static void SetUpTestSuite() {
        Goc::dir_ = lvtest::processTempDir() / Ten::kThuMuc;
        const fs::path mau = lvtest::moBanVeMau(Ten::kMau, Goc::dir_);
        if (mau.empty()) Goc::loi_ = std::string("cannot unpack ") + Ten::kMau;
        else fs::rename(mau, Goc::goc());
    }
    static const std::multiset<std::string>& sach() {
        static std::optional<std::multiset<std::string>> daVe;
        if (!daVe) {
            (void)Goc::chay(kXoaHet + "atn\n", Goc::goc(), "sach.dxf");
            daVe = doiTuong(Goc::tep("sach.dxf"));
            EXPECT_GT(daVe->size(), 1000u);
        }
        return *daVe;
    }
    static std::string so(double v) { return lv::format("%.4f", v).toUtf8(); }
    // No notice of cells kept.
    static std::size_t soThongBao(const std::string& ra) {
        return soLan(ra, kThongBaoNgoai) + soLan(ra, kThongBaoDuoi) + soLan(ra, kThongBaoChuaRo);
    }
};

// The TEXTs of the cell of the station at chainage c that read noiDung.
std::size_t soChu(const fs::path& dxf, const std::string& noiDung, double c) {
    std::size_t n = 0;
    const auto db = readDxf(Str(dxf.string()));
    if (!db) return n;
    for (const ObjectId id : db->modelSpace()) {
        const auto* t = db->peekAs<Text>(id);
        if (!t || t->isErased() || t->text.toUtf8() != noiDung) continue;
        const ValueList dau = t->xData(Str("LYTRINHTN"));
        if (dau.size() >= 3 && dau[1].str() && dau[2].str() &&
            std::abs(lvtest::lytrinhCua(*dau[1].str(), *dau[2].str()) - c) < 1e-6)
            ++n;
    }
    return n;
}

// The TEXTs that stand twice, one alike at the same place.
std::string chuHaiLan(const std::multiset<std::string>& co) {
    std::string ra;
    for (auto it = co.begin(); it != co.end(); it = co.upper_bound(*it))
        if (it->rfind("TEXT|", 0) == 0 && co.count(*it) > 1) ra += "\n  " + *it;
    return ra;
}

struct TenA3dd {
    static constexpr const char* kThuMuc = "lv_bancu_a3dd4f5";
    static constexpr const char* kMau = "earlier_sheets_a3dd4f5";
};
// Levels 100 on Km0+140 and 95 on Km0+300; the record of the cells drawn kept.
using BanCuA3dd = BanCu<TenA3dd>;

// Lines of the user's on the cut and fill hatches' layer between the first
// two sheets and 3000 units left of them, and a hatch of the user's in
// Km0+140's cell with its four sides on that layer. atn, then atn again:
// every one stands, and the sheets are what drawing them again gives.
TEST_F(BanCuA3dd, TheUsersLinesAndHatchOnTheHatchLayerStay) {
    const std::vector<HinhChuNhat> to = cacTo(goc());
    ASSERT_GE(to.size(), 2u);
    ASSERT_GT(to[0].y1, to[1].y2);
    const HinhChuNhat o = oCua(dinhCacO(goc()), 140);
    ASSERT_LT(o.x1, o.x2);
    const char* lop = "LVRHATCHDDMDTNTKT1";
    const double giua = (to[0].y1 + to[1].y2) / 2;
    chayTapLenh("add_entities.py", goc(), tep("ghi.dxf"),
                {"--line", so(to[0].x1 + 100), so(giua), so(to[0].x1 + 300), so(giua), lop, "--line",
                 so(to[0].x1 - 3000), so(to[0].y1 + 10), so(to[0].x1 - 2900), so(to[0].y1 + 10), lop, "--hatch",
                 so(o.x1 + 20), so(o.y2 - 30), so(o.x1 + 60), so(o.y2 - 10), lop});
    const std::multiset<std::string> nguoiDung = tru(doiTuong(tep("ghi.dxf")), doiTuong(goc()));
    ASSERT_EQ(nguoiDung.size(), 7u);
    quaLenh(tep("ghi.dxf"), {"atn\n", "atn\n"}, "ghi_atn", nguoiDung, cong(sach(), nguoiDung),
            [](const std::string& ra) { EXPECT_EQ(soThongBao(ra), 0u) << duoi(ra); });
}

// Km0+140's cell copied exactly onto Km0+160's standing cell: the copy's
// legend swatches' outlines lie on the edges of the program's swatches
// under them; then also saved by a writer that keeps no links, so that no
// outline names the hatch it bounds. atn, then atn again: every entity of
// the copy stands, beside the sheets as drawing them again gives, and the
// copy is named once, where it stands.
TEST_F(BanCuA3dd, ACopyOverAStandingCellKeepsEveryEntity) {
    const std::vector<DinhO> dinh = dinhCacO(goc());
    const HinhChuNhat o140 = oCua(dinh, 140), o160 = oCua(dinh, 160);
    ASSERT_LT(o140.x1, o140.x2);
    ASSERT_LT(o160.x1, o160.x2);
    chep(goc(), tep("chep.dxf"), o140, o160.x1 - o140.x1, o160.y1 - o140.y1);
    vietLai(tep("chep.dxf"), tep("chep_khong_lien.dxf"), {"--no-links"});
    const std::multiset<std::string> banSao = tru(doiTuong(tep("chep.dxf")), doiTuong(goc()));
    ASSERT_EQ(banSao.size(), 154u);
    const std::multiset<std::string> muon = cong(sach(), banSao);
    const std::string tenBan =
        lv::format("Km0+140 từ (%.3f, %.3f) đến (%.3f, %.3f).", o160.x1, o160.y1, o160.x2, o160.y2).toUtf8();
    for (const char* dau : {"chep.dxf", "chep_khong_lien.dxf"}) {
        SCOPED_TRACE(dau);
        quaLenh(tep(dau), {"atn\n", "atn\n"}, "chep_atn", banSao, muon, [&](const std::string& ra) {
            EXPECT_EQ(lvtest::dongBao(ra, kThongBaoDuoi), kThongBaoDuoi + tenBan) << duoi(ra);
        });
    }
}

// The route's settings dictionary emptied (the record of the cells drawn
// gone): atn leaves one label of Km0+140's level difference and one of
// Km0+300's, far above their frames, and the sheets as drawing them again
// gives.
TEST_F(BanCuA3dd, WithoutTheRecordOfTheCellsEachLabelBeyondItsFrameStandsOnce) {
    sua(goc(), tep("rong.dxf"), {"--empty", "TUYEN21"});
    const std::string ra = chay("atn\n", tep("rong.dxf"), "rong_atn.dxf");
    EXPECT_EQ(soChu(tep("rong_atn.dxf"), "79.58", 140), 1u) << duoi(ra);
    EXPECT_EQ(soChu(tep("rong_atn.dxf"), "74.05", 300), 1u) << duoi(ra);
    const std::multiset<std::string> co = doiTuong(tep("rong_atn.dxf"));
    EXPECT_TRUE(co == sach()) << khac(co, sach()) << "\n" << khac(sach(), co);
    EXPECT_EQ(soThongBao(ra), 0u) << duoi(ra);
}

// Km0+100's cell moved by a window well below the sheets; atn keeps it and
// marks each of its entities with where the program drew it; tn from a start
// point as far below then puts Km0+100's frame exactly where the moved cell
// stands. The moved cell stays whole beside the new one: once told, it is
// the user's by its marks, whatever layout comes.
TEST_F(BanCuA3dd, ACellMovedOnceToldStaysWhereALaterLayoutPutsItsFrame) {
    const HinhChuNhat o = oCua(dinhCacO(goc()), 100);
    ASSERT_LT(o.x1, o.x2);
    chep(goc(), tep("xa.dxf"), o, 0, -1500, {"--move"});
    const HinhChuNhat xa = doi(o, 0, -1500);
    const std::size_t cuaBan = doiTuong(tep("xa.dxf"), {xa}).size();
    ASSERT_GT(cuaBan, 100u);
    std::string ra = chay("atn\n", tep("xa.dxf"), "xa_atn.dxf");
    EXPECT_EQ(doiTuong(tep("xa_atn.dxf"), {xa}).size(), cuaBan) << duoi(ra);
    ra = chay("tn\n@dialog 142 ok\n0,-2500\n", tep("xa_atn.dxf"), "xa_tn.dxf");
    (void)chay(kXoaHet + "atn\n", tep("xa_tn.dxf"), "xa_sach.dxf");
    const std::size_t moi = doiTuong(tep("xa_sach.dxf"), {xa}).size();
    ASSERT_GT(moi, 100u);
    EXPECT_EQ(doiTuong(tep("xa_tn.dxf"), {xa}).size(), cuaBan + moi) << duoi(ra);
    EXPECT_NE(lvtest::dongBao(ra, kThongBaoDuoi).find("Km0+100 từ ("), std::string::npos) << duoi(ra);
}

struct TenThang {
    static constexpr const char* kThuMuc = "lv_bancu_4ea3f8c";
    static constexpr const char* kMau = "earlier_ladder_4ea3f8c";
};
// 100 + n/100 on the n-th cell, every label far above its frame, most in
// another sheet; no record of the cells.
using BanCuThang = BanCu<TenThang>;

// atn, and tn from the start point: no text stands twice, the drawing is
// what drawing the sheets again gives, and nothing is named.
TEST_F(BanCuThang, EachRedrawLeavesNoLabelTwice) {
    for (const std::string& lenh : {std::string("atn\n"), kTn}) {
        SCOPED_TRACE(lenh.substr(0, lenh.find('\n')));
        const std::string ra = chay(lenh, goc(), "ve.dxf");
        const std::multiset<std::string> co = doiTuong(tep("ve.dxf"));
        EXPECT_EQ(chuHaiLan(co), "");
        EXPECT_TRUE(co == sach()) << khac(co, sach()) << "\n" << khac(sach(), co);
        EXPECT_EQ(soThongBao(ra), 0u) << duoi(ra);
    }
}

// Km0+100's cell moved left 0.42 of its width; bdtntd, then bdtntd again:
// every moved entity stands after each, and the cell is named once, the
// only one, as lying under the new sheets.
TEST_F(BanCuThang, ACellMovedByTheUserStaysThroughTwoBdtntd) {
    const HinhChuNhat o = oCua(dinhCacO(goc()), 100);
    ASSERT_LT(o.x1, o.x2);
    chep(goc(), tep("doi.dxf"), o, -0.42 * (o.x2 - o.x1), 0, {"--move"});
    const std::multiset<std::string> daDoi = tru(doiTuong(tep("doi.dxf")), doiTuong(goc()));
    ASSERT_EQ(daDoi.size(), 154u);
    fs::path truoc = tep("doi.dxf");
    for (const char* lan : {"doi_1.dxf", "doi_2.dxf"}) {
        SCOPED_TRACE(lan);
        const std::string ra = chay(lvtest::bdtntdKhaoSat(20, true), truoc, lan);
        const std::multiset<std::string> co = doiTuong(tep(lan));
        EXPECT_EQ(conLai(daDoi, co), daDoi.size()) << khac(daDoi, co);
        const std::string bao = lvtest::dongBao(ra, kThongBaoDuoi);
        EXPECT_EQ(soLan(bao, " Km0+"), 1u) << duoi(ra);
        EXPECT_NE(bao.find(" Km0+100 từ ("), std::string::npos) << duoi(ra);
        EXPECT_EQ(soLan(ra, kThongBaoNgoai) + soLan(ra, kThongBaoChuaRo), 0u) << duoi(ra);
        // The rest is what drawing the sheets again gives: the moved cell's
        // label left far above where it was drawn goes.
        (void)chay(kXoaHet + "atn\n", tep(lan), "doi_sach.dxf");
        const std::multiset<std::string> muon = doiTuong(tep("doi_sach.dxf")), conCo = tru(co, daDoi);
        EXPECT_TRUE(conCo == muon) << khac(conCo, muon) << "\n" << khac(muon, conCo) << chuHaiLan(co);
        truoc = tep(lan);
    }
}

// The whole sheets copied one unit right and up over themselves, as a
// redraw of an earlier build leaves a user's move of them: every cell stands
// twice, one a unit off its twin in the same sheet of the place. atn and
// tstn to three rows of two cells, in either order: the copies stand whole,
// named, and the rest is what drawing the sheets again gives.
TEST_F(BanCuThang, TheWholeSheetsCopiedAUnitOverThemselvesStayWhole) {
    const std::vector<HinhChuNhat> to = cacTo(goc());
    ASSERT_FALSE(to.empty());
    HinhChuNhat het = to.front();
    for (const HinhChuNhat& t : to)
        het = {std::min(het.x1, t.x1), std::min(het.y1, t.y1), std::max(het.x2, t.x2), std::max(het.y2, t.y2)};
    chep(goc(), tep("chep_to.dxf"), het, 1, 1);
    const std::multiset<std::string> banSao = tru(doiTuong(tep("chep_to.dxf")), doiTuong(goc()));
    ASSERT_GT(banSao.size(), 5000u);
    const std::string atn = "atn\n", tstn = "tstn\n@dialog 142 type 1023 3 type 1026 2 ok\n";
    for (const std::vector<std::string>& lenh : {std::vector<std::string>{atn, tstn}, {tstn, atn}}) {
        fs::path truoc = tep("chep_to.dxf");
        for (const std::string& l : lenh) {
            SCOPED_TRACE(l);
            const std::string ra = chay(l, truoc, "chep_to_sau.dxf");
            const std::multiset<std::string> co = doiTuong(tep("chep_to_sau.dxf"));
            EXPECT_EQ(conLai(banSao, co), banSao.size()) << khac(banSao, co);
            EXPECT_NE(lvtest::dongBao(ra, kThongBaoDuoi).find(" Km0+100 từ ("), std::string::npos) << duoi(ra);
            (void)chay(kXoaHet + "atn\n", tep("chep_to_sau.dxf"), "chep_to_sach.dxf");
            const std::multiset<std::string> muon = doiTuong(tep("chep_to_sach.dxf")), conCo = tru(co, banSao);
            EXPECT_TRUE(conCo == muon) << khac(conCo, muon) << "\n" << khac(muon, conCo);
            fs::copy_file(tep("chep_to_sau.dxf"), tep("chep_to_truoc.dxf"), fs::copy_options::overwrite_existing);
            truoc = tep("chep_to_truoc.dxf");
        }
    }
}

struct TenMot {
    static constexpr const char* kThuMuc = "lv_bancu_6a8ab56";
    static constexpr const char* kMau = "earlier_one_6a8ab56";
};
// 100 on Km0+40 alone, the first cell of the second sheet.
using BanCuMot = BanCu<TenMot>;

// stn 100.25 on Km0+40's cell, then atn: after each, the cell's label of
// its level difference reads 80.13, once, the earlier build's 79.88 gone,
// and Km0+40 is not named as kept.
TEST_F(BanCuMot, StnOnTheCellWithALabelBeyondItsFrameReplacesTheLabel) {
    ASSERT_EQ(soChu(goc(), "79.88", 40), 1u);
    const std::vector<DinhO> dinh = dinhCacO(goc());
    const DinhO* d40 = dinhTai(dinh, 40);
    ASSERT_NE(d40, nullptr);
    const std::string daSua = chay(lvtest::stn(d40->p, "100.25"), goc(), "stn.dxf");
    const std::string ve = chay("atn\n", tep("stn.dxf"), "stn_atn.dxf");
    for (const auto& [lan, ra] : {std::pair{"stn.dxf", daSua}, std::pair{"stn_atn.dxf", ve}}) {
        SCOPED_TRACE(lan);
        EXPECT_EQ(soChu(tep(lan), "80.13", 40), 1u) << duoi(ra);
        EXPECT_EQ(soChu(tep(lan), "79.88", 40), 0u) << duoi(ra);
        EXPECT_EQ(soLan(ra, "Km0+40 "), 0u) << duoi(ra);
    }
    (void)chay(kXoaHet + "atn\n", tep("stn_atn.dxf"), "stn_sach.dxf");
    const std::multiset<std::string> co = doiTuong(tep("stn_atn.dxf")), muon = doiTuong(tep("stn_sach.dxf"));
    EXPECT_TRUE(co == muon) << khac(co, muon) << "\n" << khac(muon, co);
}

// Km0+40's cell moved left 0.42 of its width by a window about its frame,
// its label far above left where the earlier build drew it: atn, then atn
// again: the label stands once (the program's, drawn again), the moved cell
// whole, named with its own box.
TEST_F(BanCuMot, AMovedCellsLabelLeftFarAboveGoesWithTheRedraw) {
    const HinhChuNhat o = oCua(dinhCacO(goc()), 40);
    ASSERT_LT(o.x1, o.x2);
    const double dx = -0.42 * (o.x2 - o.x1);
    chep(goc(), tep("doi.dxf"), o, dx, 0, {"--move"});
    ASSERT_EQ(soChu(tep("doi.dxf"), "79.88", 40), 1u);
    const std::multiset<std::string> daDoi = tru(doiTuong(tep("doi.dxf")), doiTuong(goc()));
    fs::path truoc = tep("doi.dxf");
    for (const char* lan : {"doi_1.dxf", "doi_2.dxf"}) {
        SCOPED_TRACE(lan);
        const std::string ra = chay("atn\n", truoc, lan);
        EXPECT_EQ(soChu(tep(lan), "79.88", 40), 1u) << duoi(ra);
        EXPECT_EQ(conLai(daDoi, doiTuong(tep(lan))), daDoi.size()) << duoi(ra);
        EXPECT_NE(lvtest::dongBao(ra, kThongBaoDuoi)
                      .find("Km0+40 từ (" +
                            lv::format("%.3f, %.3f) đến (%.3f, %.3f)", o.x1 + dx, o.y1, o.x2 + dx, o.y2).toUtf8()),
                  std::string::npos)
            << duoi(ra);
        truoc = tep(lan);
    }
}

// This build's sheets of the worked job.
struct TenViDu {
    static constexpr const char* kThuMuc = "lv_bancu_vidu";
};
using BanVeNay = BanVeViDu<TenViDu>;

// A line of the cell of the station at chainage c, not along the side
// through p (across it when doc, else along it), with an end within a unit
// of p: a band's tick or row line that ends on the side.
bool coVachGan(const fs::path& dxf, double c, const Point3d& p, bool doc) {
    const auto db = readDxf(Str(dxf.string()));
    if (!db) return false;
    const auto tren = [&](const Point3d& q) { return std::abs((doc ? q.x - p.x : q.y - p.y)) < 1e-6; };
    for (const ObjectId id : db->modelSpace()) {
        const auto* l = db->peekAs<Line>(id);
        if (!l || (tren(l->start) && tren(l->end))) continue;
        const ValueList dau = l->xData(Str("LYTRINHTN"));
        if (dau.size() < 3 || !dau[1].str() || !dau[2].str() ||
            std::abs(lvtest::lytrinhCua(*dau[1].str(), *dau[2].str()) - c) > 1e-6)
            continue;
        for (const Point3d& q : {l->start, l->end})
            if (std::hypot(q.x - p.x, q.y - p.y) <= 1) return true;
    }
    return false;
}

// stn picked on the middle of the side two cells share, within a unit of a
// line of the first cell's band that ends on that side: in a column,
// Km0+340's bottom and Km0+360's top, beside a tick; in a row of sheets of
// three down and two across, Km0+0.00's right side and Km0+60's left, at a
// band row's height. Whatever order the drawing holds its entities in, the
// level lands on the later cell, below or right of the side, and on no other
// station.
TEST_F(BanVeNay, APickBesideATickOnASharedSideTakesTheLaterCellInAnyOrder) {
    (void)chay("tn\n@dialog 142 type 1023 3 type 1026 2 ok\n0,-5000\n", goc(), "hang.dxf");
    const struct {
        const char* ten;
        fs::path banVe;
        double truoc, sau;
        Point3d p;
    } bang[] = {
        {"a column's cells", goc(), 340, 360, {1100, -1148.5, 0}},
        {"a row's cells", tep("hang.dxf"), 0, 60, {220, -5082.667, 0}},
    };
    const struct {
        const char* ten;
        std::vector<std::string> cach;
    } thuTu[] = {
        {"as saved", {}},
        {"reversed", {"--order", "reverse"}},
        {"layer by layer", {"--order", "layers"}},
        {"shuffled, seed 1", {"--order", "shuffle", "--seed", "1"}},
        {"shuffled, seed 2", {"--order", "shuffle", "--seed", "2"}},
        {"shuffled, seed 3", {"--order", "shuffle", "--seed", "3"}},
        {"shuffled, seed 4", {"--order", "shuffle", "--seed", "4"}},
    };
    for (const auto& c : bang) {
        SCOPED_TRACE(c.ten);
        const std::vector<DinhO> dinh = dinhCacO(c.banVe);
        const HinhChuNhat a = oCua(dinh, c.truoc), b = oCua(dinh, c.sau);
        ASSERT_LT(a.x1, a.x2);
        // The pick lies on the side the two share, beside a line of the first that ends on it.
        const bool doc = std::abs(a.x2 - b.x1) < 1e-6;
        ASSERT_TRUE(doc ? std::abs(c.p.x - a.x2) < 1e-6 && c.p.y > a.y1 && c.p.y < a.y2
                        : std::abs(a.y1 - b.y2) < 1e-6 && std::abs(c.p.y - a.y1) < 1e-6 && c.p.x > a.x1 &&
                              c.p.x < a.x2);
        ASSERT_TRUE(coVachGan(c.banVe, c.truoc, c.p, doc));
        std::map<double, std::string> muon = caoDo(c.banVe);
        muon[c.sau] = "44.444";
        for (const auto& t : thuTu) {
            SCOPED_TRACE(t.ten);
            fs::path vao = c.banVe;
            if (!t.cach.empty()) {
                vietLai(vao, tep("thutu.dxf"), t.cach);
                vao = tep("thutu.dxf");
            }
            const std::string ra = chay(lvtest::stn(c.p, "44.444"), vao, "thutu_stn.dxf");
            EXPECT_EQ(caoDo(tep("thutu_stn.dxf")), muon) << duoi(ra);
        }
    }
}

// Route 1's first sheet copied onto route 2's layers where it stands, as
// route 2's sheet laid over it. Route 1's atn keeps every entity on route
// 2's layers, the lines of no length on its grade layer among them, and
// draws route 1's sheets as drawing them again gives.
TEST_F(BanVeNay, AnotherRoutesSheetOverRoute1sStaysWhole) {
    const std::vector<HinhChuNhat> to = cacTo(goc());
    ASSERT_FALSE(to.empty());
    chep(goc(), tep("tuyen2.dxf"), to[0], 0, 0, {"--layers", "TKT1", "TKT2"});
    const std::multiset<std::string> tuyen2 = tru(doiTuong(tep("tuyen2.dxf")), doiTuong(goc()));
    ASSERT_GT(tuyen2.size(), 300u);
    const std::size_t diem = std::count_if(tuyen2.begin(), tuyen2.end(), [](const std::string& s) {
        if (s.rfind("LINE|LVRDANHCAPTNTKT2|", 0) != 0) return false;
        const std::size_t o = s.find('|', 5) + 1, giua = s.find(';', o);
        return s.substr(o, giua - o) == s.substr(giua + 1, s.find(';', giua + 1) - giua - 1);
    });
    ASSERT_EQ(diem, 4u);
    const std::string ra = chay("atn\n", tep("tuyen2.dxf"), "tuyen2_atn.dxf");
    const std::multiset<std::string> co = doiTuong(tep("tuyen2_atn.dxf"));
    EXPECT_EQ(conLai(tuyen2, co), tuyen2.size()) << khac(tuyen2, co);
    (void)chay(kXoaHet + "atn\n", goc(), "tuyen1_sach.dxf");
    const std::multiset<std::string> muon = cong(doiTuong(tep("tuyen1_sach.dxf")), tuyen2);
    EXPECT_TRUE(co == muon) << khac(co, muon) << "\n" << khac(muon, co);
}

} // namespace
