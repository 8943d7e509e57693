// Cells of the national-grid route whose "LYTRINHTN" marks another program
// rewrote in the saved drawing: numbers where the km and metre texts belong,
// a metre text "nan", "inf" or a word, empty texts, a km text that is a word,
// a mark without its metre text. stn on such a cell opens no editor and says
// the cell belongs to no section, where every earlier build opened the
// station at Km0+000. A cell whose name or place cannot be read (an earlier
// build's mark of four items) names no station either; a cell left as drawn
// keeps editing its own station.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "banghi.h"
#include "cad/dxf.h"
#include "cad/entities.h"
#include "cad/host.h"
#include "cdocdata.h"
#include "dxf_audit.h"
#include "lvrhost_chay.h"
#include "o_tracngang.h"
#include "plugin_tuyen1.h"
#include "temp_dir.h"
#include "text/format.h"
#include "tuyen_luoiquocgia_chay.h"
#include "ui/prompt.h"

using lv::Str;
using namespace lv::cad;

namespace {

// The position of each drawn cell's title ("KM0+60") by its text.
std::map<std::string, Point3d> tieuDe(const std::filesystem::path& dxf) {
    std::map<std::string, Point3d> ra;
    const auto db = readDxf(Str(dxf.string()));
    if (!db) return ra;
    for (const ObjectId id : db->modelSpace()) {
        const auto* t = db->peekAs<Text>(id);
        if (t && t->text.toUtf8().rfind("KM", 0) == 0 && !t->xData(Str("LYTRINHTN")).empty())
            ra[t->text.toUtf8()] = t->position;
    }
    return ra;
}

// Each station's design level by its chainage text, of the saved drawing
// opened with the plug-in, route 1 current.
std::map<std::string, std::string> caoDo(const std::filesystem::path& dxf) {
    lv::ui::HeadlessBackend ui;
    lv::ui::BackendScope scope(ui);
    host().newDocument();
    std::map<std::string, std::string> ra;
    Str loi;
    if (lvtest::napPlugIn() && host().openDocument(Str(dxf.string()), &loi) && lvtest::chonTuyen1(ui) == Status::Ok) {
        const CDocData& d = layCDocData();
        for (int i = 1; i <= d.sotracngang; ++i) {
            const auto k = static_cast<std::size_t>(i);
            ra[(d.lytrinhkm[k] + Str("+") + d.lytrinhm[k]).toUtf8()] = d.caodothietke[k].toUtf8();
        }
    }
    host().unloadAll();
    DocumentManager::instance().closeAll();
    host().commandLine().clear();
    return ra;
}

const std::string kTuyen1 = "cs\n@dialog 102 select 100 0 ok\n";

std::string diem(const Point3d& p) { return lv::format("%.4f,%.4f\n", p.x, p.y).toUtf8(); }

std::string stn(const Point3d& o, const std::string& caoDo) {
    return "stn\n" + diem(o) + "@dialog 130 type 1072 " + caoDo + " ok\n";
}

std::size_t soLan(const std::string& ra, const std::string& chu) {
    std::size_t n = 0;
    for (std::size_t at = ra.find(chu); at != std::string::npos; at = ra.find(chu, at + 1)) ++n;
    return n;
}

struct Hong {
    const char* lyTrinh; // the station's km and metre texts
    const char* kieu;    // how its cell's marks were rewritten (damage_cell_marks.py)
};

// Marks that name no chainage.
const Hong kKhongLyTrinh[] = {
    {"0+20", "reals"}, {"0+40", "integers"}, {"0+60", "nan"},     {"0+80", "inf"},
    {"0+100", "word"}, {"0+120", "empty"},   {"0+140", "kmword"}, {"0+160", "short"},
};
// Marks of a chainage whose name or place cannot be read.
const Hong kTenHong[] = {{"0+180", "namereal"}, {"0+200", "placeword"}};

class DauHong : public ::testing::Test {
protected:
    void SetUp() override {
        dir = lvtest::processTempDir() / "lv_stn_dauhong";
        std::filesystem::create_directories(dir);
        const std::string made = lvtest::ghiBanVeLuoiQuocGia(dir / "khaosat.dxf", goc);
        if (made.find("No module named") != std::string::npos) GTEST_SKIP() << made;
        ASSERT_NE(made.find("OK"), std::string::npos) << made;
        banVe = dir / "banve.dxf";
        ra = lvtest::chayLvrhost(lvtest::dungTuyenLuoiQuocGia(goc, 20) + lvtest::bdtntdLuoiQuocGia(goc) + "SAVEAS " +
                                     banVe.string() + "\n",
                                 (dir / "khaosat.dxf").string());
        hong = dir / "hong.dxf";
        std::vector<std::string> thamSo{banVe.string(), hong.string()};
        for (const Hong& h : kKhongLyTrinh) thamSo.push_back(std::string(h.lyTrinh) + "=" + h.kieu);
        for (const Hong& h : kTenHong) thamSo.push_back(std::string(h.lyTrinh) + "=" + h.kieu);
        const std::string sua =
            lvtest::runPythonFile(std::string(LV_SOURCE_DIR) + "/tests/plugin/scripts/damage_cell_marks.py", thamSo);
        ASSERT_EQ(sua.rfind("OK ", 0), 0u) << sua;
        ASSERT_GT(std::stoi(sua.substr(3)), 100) << sua;
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    lvtest::DiemLuoi goc = lvtest::kGocLuoiQuocGia;
    std::filesystem::path dir, banVe, hong;
    std::string ra;
};

// The editor opens for none of them (a script leaves it no answer); the cell
// picked last, as drawn, is edited. Then, one session each, a cell whose name
// or place cannot be read: no editor, nothing edited.
TEST_F(DauHong, StnOnACellWhoseMarkIsNoChainageEditsNoStation) {
    const std::map<std::string, Point3d> o = tieuDe(hong);
    const std::map<std::string, std::string> truoc = caoDo(hong);
    ASSERT_EQ(truoc.count("0+0.00"), 1u) << ra;
    std::string kichBan = kTuyen1;
    for (const Hong& h : kKhongLyTrinh) {
        const auto it = o.find(std::string("KM") + h.lyTrinh);
        ASSERT_NE(it, o.end()) << h.lyTrinh << "\n" << ra;
        kichBan += "stn\n" + diem(it->second);
    }
    ASSERT_EQ(o.count("KM0+220"), 1u);
    kichBan += stn(o.at("KM0+220"), "27.25");
    const auto sua = dir / "sua.dxf";
    const std::string lai = lvtest::chayLvrhost(kichBan + "SAVEAS " + sua.string() + "\n", hong.string());
    EXPECT_EQ(soLan(lai, "Khong thuoc cat ngang nao ca ????? "), std::size(kKhongLyTrinh)) << lai;
    EXPECT_EQ(soLan(lai, "[Dialog 130]"), 1u) << lai;
    std::map<std::string, std::string> mong = truoc;
    mong["0+220"] = "27.25";
    EXPECT_EQ(caoDo(sua), mong);

    for (const Hong& h : kTenHong) {
        SCOPED_TRACE(h.kieu);
        const auto it = o.find(std::string("KM") + h.lyTrinh);
        ASSERT_NE(it, o.end()) << h.lyTrinh << "\n" << ra;
        const auto mot1 = dir / "mot.dxf";
        const std::string mot =
            lvtest::chayLvrhost(kTuyen1 + "stn\n" + diem(it->second) + "SAVEAS " + mot1.string() + "\n", hong.string());
        EXPECT_EQ(soLan(mot, "Khong thuoc cat ngang nao ca ????? "), 1u) << mot;
        EXPECT_EQ(soLan(mot, "[Dialog 130]"), 0u) << mot;
        EXPECT_EQ(caoDo(mot1), truoc) << mot;
    }
}

} // namespace
