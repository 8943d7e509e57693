// A cell of the cross-section sheets copied beside itself in another CAD
// program, to draw a variant: its entities carry the station's mark. stn on
// the original draws the original again where it stands and leaves the copy,
// which stands beside the sheets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "cad/database.h"
#include "cad/dxf.h"
#include "cad/entities.h"
#include "dxf_audit.h"
#include "lvrhost_chay.h"
#include "o_tracngang.h"
#include "temp_dir.h"
#include "text/format.h"
#include "tuyen_khaosat.h"

using lv::Str;
namespace fs = std::filesystem;

namespace {

// The lines and texts of a saved drawing marked as a cell of the station of
// texts km and m, at their first point or their place.
struct ChuDuong {
    double x, y;
    std::string chu; // a text's text, "" for a line
};
std::vector<ChuDuong> cuaO(const fs::path& dxf, const char* km, const char* m) {
    using namespace lv::cad;
    std::vector<ChuDuong> ra;
    const auto db = readDxf(Str(dxf.string()));
    if (!db) return ra;
    for (const ObjectId id : db->modelSpace()) {
        const DbObject* o = db->peek(id);
        const ValueList dau = o->xData(Str("LYTRINHTN"));
        if (dau.size() < 3 || !dau[1].str() || !dau[2].str() || *dau[1].str() != Str(km) || *dau[2].str() != Str(m))
            continue;
        if (const auto* l = db->peekAs<Line>(id)) ra.push_back({l->start.x, l->start.y, {}});
        else if (const auto* t = db->peekAs<Text>(id)) ra.push_back({t->position.x, t->position.y, t->text.toUtf8()});
    }
    return ra;
}

// Those of them before x (the copy's side), or not, and their texts.
std::vector<ChuDuong> phia(const std::vector<ChuDuong>& ds, double x, bool sau) {
    std::vector<ChuDuong> ra;
    for (const ChuDuong& c : ds)
        if ((c.x < x) == sau) ra.push_back(c);
    return ra;
}
std::vector<std::string> chu(const std::vector<ChuDuong>& ds) {
    std::vector<std::string> ra;
    for (const ChuDuong& c : ds)
        if (!c.chu.empty()) ra.push_back(c.chu);
    return ra;
}

} // namespace

// The worked terrain job's cell of Km0+140 copied 500 units to the left, off
// the sheets (500 to the right lies on the second column of sheets);
// stn on the original with a new design level.
TEST(SaoChepO, StnDrawsThePickedCellAgainWhereItStandsAndKeepsItsCopy) {
    const auto dir = lvtest::processTempDir() / "lv_saochepo";
    fs::create_directories(dir);
    const std::string made = lvtest::ghiBanVeKhaoSat(dir / "khaosat.dxf");
    if (made.find("No module named") != std::string::npos) GTEST_SKIP() << made;
    ASSERT_NE(made.find("OK"), std::string::npos) << made;
    const fs::path a = dir / "a.dxf", b = dir / "b.dxf", c = dir / "c.dxf";
    const std::string dau =
        lvtest::chayLvrhost(lvtest::kDungTuyenKhaoSat + lvtest::bdtntdKhaoSat(20) + "SAVEAS " + a.string() + "\n",
                            (dir / "khaosat.dxf").string());
    const std::vector<ChuDuong> goc = cuaO(a, "0", "140");
    ASSERT_GT(goc.size(), 20u) << dau;
    // Half way between the cell and its copy.
    double xMin = goc[0].x, xMax = goc[0].x;
    for (const ChuDuong& g : goc) {
        xMin = std::min(xMin, g.x);
        xMax = std::max(xMax, g.x);
    }
    const double xGiua = (xMin + xMax - 500) / 2;
    lv::cad::Point3d o;
    ASSERT_TRUE(lvtest::diemTrenO(a.string(), 140, o)) << dau;

    const std::string chep = lvtest::runPythonFile(std::string(LV_SOURCE_DIR) + "/tests/plugin/scripts/copy_marked.py",
                                                   {a.string(), b.string(), "LYTRINHTN", "-500", "0", "0", "140"});
    ASSERT_EQ(chep.substr(0, 3), "OK ") << chep;
    const std::vector<ChuDuong> ban = phia(cuaO(b, "0", "140"), xGiua, true);
    ASSERT_EQ(ban.size(), goc.size()) << chep;

    const std::string ra =
        lvtest::chayLvrhost(lv::format("cs\n@dialog 102 select 100 0 ok\nstn\n%.4f,%.4f\n", o.x, o.y).toUtf8() +
                                "@dialog 130 type 1072 25.5 ok\nSAVEAS " + c.string() + "\n",
                            b.string());
    EXPECT_NE(ra.find("Co tim duoc cat ngang"), std::string::npos) << ra;
    const std::vector<ChuDuong> sauStn = cuaO(c, "0", "140");
    const std::vector<ChuDuong> banSau = phia(sauStn, xGiua, true);
    // The copy, every line and text of it, as it was.
    ASSERT_EQ(banSau.size(), ban.size()) << ra;
    EXPECT_EQ(chu(banSau), chu(ban));
    // The original drawn again once where it stood, its band showing the new
    // level (5.08 above the ground at the centre).
    const std::vector<std::string> chuGoc = chu(phia(sauStn, xGiua, false)), chuTruoc = chu(goc);
    EXPECT_EQ(std::count(chuGoc.begin(), chuGoc.end(), "KM0+140"), 1) << ra;
    EXPECT_EQ(std::count(chuGoc.begin(), chuGoc.end(), "5.08"), 1) << ra;
    EXPECT_EQ(std::count(chuTruoc.begin(), chuTruoc.end(), "5.08"), 0);
    fs::remove_all(dir);
}
