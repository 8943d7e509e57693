// The sample project opened with opzq and saved with szq from host scripts:
// the first save is the one every later open and save gives again, an open
// that reads no file leaves the project as it was, and the sheets opzq (and
// onova and bdtntd) draw are those of the stations they leave.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>

#include "cad/dxf.h"
#include "cad/entities.h"
#include "lvrhost_chay.h"
#include "temp_dir.h"
#include "text/format.h"
#include "tuyen_khaosat.h"

namespace {

namespace fs = std::filesystem;

std::string docHet(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// opzq of a file with its sheets, profile and plan answered, then what a
// user does next (giua), then szq into luu; answers the saved bytes.
std::string moRoiLuu(const fs::path& tep, const std::string& giua, const fs::path& luu) {
    fs::remove(luu);
    const std::string ra = lvtest::chayLvrhost("cs\n@dialog 102 select 100 0 ok\nopzq\n@file " + tep.string() +
                                               "\n@dialog 142 ok\n0,0\n@dialog 131 ok\n0,-300\n*cancel*\n" + giua +
                                               "szq\n@file " + luu.string() + "\n");
    const std::string bytes = docHet(luu);
    EXPECT_FALSE(bytes.empty()) << ra;
    return bytes;
}

TEST(DuAnLvrhost, OpenAndSaveGiveTheFirstSavesBytesAndARefusedOpenChangesNothing) {
    const fs::path dir = lvtest::processTempDir() / "duan-lvrhost";
    fs::create_directories(dir);
    const fs::path mau = fs::path(LV_SOURCE_DIR) / "examples" / "sample.lvr";
    const fs::path a = dir / "a.lvr";
    const std::string luuDau = moRoiLuu(mau, "", a);
    std::ofstream(a, std::ios::binary) << luuDau;

    // Another version, and bytes that are no project at all.
    const fs::path khac = dir / "2013.lvr";
    std::ofstream(khac, std::ios::binary) << std::string("\xdd\x07\0\0\x01\0\0\0", 8);
    const fs::path ngauNhien = dir / "ngaunhien.lvr";
    {
        std::mt19937 sinh(47);
        std::string b(4000, '\0');
        for (char& c : b) c = static_cast<char>(sinh() & 0xFF);
        std::ofstream(ngauNhien, std::ios::binary) << b;
    }
    const auto moLai = [](const fs::path& tep) { return "opzq\n@yes\n@file " + tep.string() + "\n@ok\n"; };
    struct Truong {
        const char* ten;
        fs::path tep;
        std::string giua;
    };
    const Truong bang[] = {
        {"the first save opened and saved", a, ""},
        {"a file of another version refused", mau, moLai(khac)},
        {"random bytes refused", mau, moLai(ngauNhien)},
        {"the file dialog cancelled", mau, "opzq\n@yes\n@file cancel\n"},
    };
    for (const Truong& b : bang) {
        const std::string luu = moRoiLuu(b.tep, b.giua, dir / "b.lvr");
        size_t khacNhau = 0;
        for (size_t k = 0; k < std::min(luu.size(), luuDau.size()); ++k) khacNhau += luu[k] != luuDau[k];
        EXPECT_EQ(luu.size(), luuDau.size()) << b.ten;
        EXPECT_EQ(khacNhau, 0u) << b.ten;
    }
    fs::remove_all(dir);
}

// Every entity of a drawing by kind, layer and what it shows, counted; LINEs
// of no length show nothing (the sheets' eraser takes every one of them).
std::map<std::string, int> hinhVe(const fs::path& dxf) {
    std::map<std::string, int> ra;
    const auto db = lv::cad::readDxf(lv::Str(dxf.string()));
    EXPECT_TRUE(db) << dxf;
    if (!db) return ra;
    for (const lv::cad::ObjectId id : db->modelSpace()) {
        const auto* e = db->peekAs<lv::cad::Entity>(id);
        if (!e) continue;
        std::string k = e->dxfName().toUtf8() + " " + e->layer().toUtf8();
        if (const auto* l = db->peekAs<lv::cad::Line>(id)) {
            if (l->start == l->end) continue;
            k += lv::format(" %.4f %.4f %.4f %.4f", l->start.x, l->start.y, l->end.x, l->end.y).toUtf8();
        } else if (const auto* t = db->peekAs<lv::cad::Text>(id)) {
            k += " " + t->text.toUtf8() + lv::format(" %.4f %.4f", t->alignmentPoint.x, t->alignmentPoint.y).toUtf8();
        } else if (const auto* p = db->peekAs<lv::cad::Polyline>(id)) {
            for (int v = 0; v < p->numVerts(); ++v) {
                lv::cad::Point3d q;
                (void)p->getPointAt(v, q);
                k += lv::format(" %.4f %.4f", q.x, q.y).toUtf8();
            }
        }
        ++ra[k];
    }
    return ra;
}

// The entities one drawing has and the other has not, counted.
int khacNhau(const std::map<std::string, int>& a, const std::map<std::string, int>& b) {
    int khac = 0;
    for (const auto& [k, n] : a) khac += std::abs(n - (b.count(k) ? b.at(k) : 0));
    for (const auto& [k, n] : b) khac += a.count(k) ? 0 : n;
    return khac;
}

// The profile's computation carries the curves' widening into the sample's 22
// stations on curves; opzq draws the sheets before it, so they used to show
// those sections unwidened until a later tn. The sheets opzq leaves are now
// the ones a redraw of the sheets (atn: same place, same settings) gives.
TEST(DuAnLvrhost, SheetsDrawnByOpzqShowTheStationsTheProfileLeaves) {
    const fs::path dir = lvtest::processTempDir() / "duan-lvrhost-tn";
    fs::create_directories(dir);
    const fs::path mau = fs::path(LV_SOURCE_DIR) / "examples" / "sample.lvr";
    const std::string mo = "cs\n@dialog 102 select 100 0 ok\nopzq\n@file " + mau.string() +
                           "\n@dialog 142 ok\n0,0\n@dialog 131 ok\n0,-300\n*cancel*\n";
    const fs::path a = dir / "a.dxf", b = dir / "b.dxf";
    const std::string raA = lvtest::chayLvrhost(mo + "SAVEAS " + a.string() + "\n");
    const std::string raB = lvtest::chayLvrhost(mo + "atn\nSAVEAS " + b.string() + "\n");
    // opzq asks what it asked before: the redraw shows nothing and asks nothing.
    EXPECT_EQ(raB.substr(0, raB.find("Command: atn")), raA.substr(0, raA.find("Command: SAVEAS")));
    const auto veA = hinhVe(a);
    ASSERT_GT(veA.size(), 1000u) << raA;
    EXPECT_EQ(khacNhau(veA, hinhVe(b)), 0);

    // A project the profile leaves as it is (the first save of the sample)
    // has its sheets drawn once, before the profile, as before.
    const fs::path luu = dir / "luu.lvr", c = dir / "c.dxf";
    lvtest::chayLvrhost(mo + "szq\n@file " + luu.string() + "\n");
    const std::string raC =
        lvtest::chayLvrhost("cs\n@dialog 102 select 100 0 ok\nopzq\n@file " + luu.string() +
                            "\n@dialog 142 ok\n0,0\n@dialog 131 ok\n0,-300\n*cancel*\nSAVEAS " + c.string() + "\n");
    const auto db = lv::cad::readDxf(lv::Str(c.string()));
    ASSERT_TRUE(db) << raC;
    std::uint64_t tracNgangCuoi = 0, tracDocDau = UINT64_MAX;
    for (const lv::cad::ObjectId id : db->modelSpace()) {
        const auto* e = db->peekAs<lv::cad::Entity>(id);
        const std::string lop = e ? e->layer().toUtf8() : std::string();
        if (lop.ends_with("NTKT1")) tracNgangCuoi = std::max(tracNgangCuoi, id.handle);
        if (lop.ends_with("TDT1")) tracDocDau = std::min(tracDocDau, id.handle);
    }
    EXPECT_GT(tracNgangCuoi, 0u) << raC;
    EXPECT_LT(tracNgangCuoi, tracDocDau);
    fs::remove_all(dir);
}

std::string coc(const char* ten, const char* lytrinh, const char* goc) {
    return "POLE\t" + std::string(ten) + "\t" + lytrinh + "\t12.0\t9\t0\t" + goc +
           "\r\nTARGETL\t-20.0\t11.0\tNOBLOCK*0*\t0\r\nTARGETR\t20.0\t11.5\tNOBLOCK*0*\t0\r\n";
}

// onova and bdtntd draw the sheets before the profile too, on routes with a
// curve whose stations the profile's computation changes: the sheets they
// leave are the ones a redraw of the sheets (atn) gives.
TEST(DuAnLvrhost, SheetsDrawnByOnovaAndBdtntdShowTheStationsTheProfileLeaves) {
    const fs::path dir = lvtest::processTempDir() / "duan-lvrhost-nova-bdtntd";
    fs::create_directories(dir);
    // A straight pole has the angle pi; the curve's middle at 100 turned by 1 rad: radius 100.
    const char* const thang = "3.1415927";
    const fs::path ntd = dir / "tuyen.ntd";
    std::ofstream(ntd, std::ios::binary) << "TDN\tVersion 3.2\r\nSYMBOLS\tND\tTD\tP\tTC\tNC\r\n" +
                                                coc("C1", "0", thang) + coc("TD1", "50", thang) +
                                                coc("P1", "100", "4.1415927") + coc("C2", "150", thang) +
                                                coc("C3", "300", thang);
    const fs::path khaoSat = dir / "khaosat.dxf";
    const std::string ghi = lvtest::ghiBanVeKhaoSat(khaoSat);
    if (ghi.find("No module named") != std::string::npos) GTEST_SKIP() << ghi;
    ASSERT_NE(ghi.find("OK"), std::string::npos) << ghi;
    // The survey's route with curves of radius 100, each picked at its middle.
    std::string tuyenR100 = lvtest::kDungTuyenKhaoSat;
    for (const auto& [cu, moi] : {std::pair<std::string, std::string>{"1024 200", "1024 100"},
                                  {"1024 200", "1024 100"},
                                  {"247.99,7.257", "248.995,3.6285"},
                                  {"452.01,112.743", "451.005,116.3715"}})
        tuyenR100.replace(tuyenR100.find(cu), cu.size(), moi);
    struct Truong {
        const char* ten;
        std::string kichBan;
        fs::path banVe;
    };
    const Truong bang[] = {
        {"onova",
         "cs\n@dialog 102 select 100 0 ok\nonova\n@file " + ntd.string() +
             "\n@dialog 142 ok\n0,0\n@dialog 131 ok\n0,-300\n*cancel*\n",
         {}},
        {"bdtntd", tuyenR100 + lvtest::bdtntdKhaoSat(20), khaoSat},
    };
    const fs::path a = dir / "a.dxf", b = dir / "b.dxf";
    for (const Truong& t : bang) {
        SCOPED_TRACE(t.ten);
        const std::string banVe = t.banVe.empty() ? std::string() : t.banVe.string();
        const std::string raA = lvtest::chayLvrhost(t.kichBan + "SAVEAS " + a.string() + "\n", banVe);
        const std::string raB = lvtest::chayLvrhost(t.kichBan + "atn\nSAVEAS " + b.string() + "\n", banVe);
        EXPECT_EQ(raB.substr(0, raB.find("Command: atn")), raA.substr(0, raA.find("Command: SAVEAS")));
        const auto veA = hinhVe(a);
        ASSERT_GT(veA.size(), 100u) << raA;
        EXPECT_EQ(khacNhau(veA, hinhVe(b)), 0);
    }
    fs::remove_all(dir);
}

} // namespace
