// The sample project opened with opzq and saved with szq from host scripts:
// the first save is the one every later open and save gives again, an open
// that reads no file leaves the project as it was, and the sheets opzq draws
// are those of the stations it leaves.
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
    const auto veA = hinhVe(a), veB = hinhVe(b);
    ASSERT_GT(veA.size(), 1000u) << raA;
    int khac = 0;
    for (const auto& [k, n] : veA) khac += std::abs(n - (veB.count(k) ? veB.at(k) : 0));
    for (const auto& [k, n] : veB) khac += veA.count(k) ? 0 : n;
    EXPECT_EQ(khac, 0);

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

} // namespace
