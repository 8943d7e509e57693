// A road chained far along the kilometre table (Km1062, Km1247: a single-
// precision chainage steps by 1/8 m past Km1048) draws the profile, the curve
// table and the NovaTDN file it gives chained from Km0, every chainage moved by
// the start: the worked terrain job with tsdh 1062+000, and the mountain road
// of make_long_route.py from Km1247+300 against the same road from Km0+300.
// The profile sheet of route 1, entity by entity, holds the same texts at the
// same places; the curve table names the same kilometre and metres; each
// curve apex keeps its own NovaTDN row at its chainage to the file's last
// digit. The desktop program reads the project the plug-in saved and draws
// the same profile too (its stations); the curves it places by the project
// file's single-precision apexes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "cad/database.h"
#include "cad/dxf.h"
#include "cad/entities.h"
#include "dxf_audit.h"
#include "file_text.h"
#include "lvrhost_chay.h"
#include "temp_dir.h"
#include "text/format.h"

namespace fs = std::filesystem;
using lv::Str;

namespace {

// One entity as a sheet shows it: its kind, layer, text and points.
struct Thuc {
    std::string loai, lop, chu;
    std::vector<double> toaDo;
};

std::string docTep(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), {});
}

bool ketThucBang(const std::string& s, const std::string& duoi) {
    return s.size() >= duoi.size() && s.compare(s.size() - duoi.size(), duoi.size(), duoi) == 0;
}

// The entities of the drawing saved at tep, in drawing order, that chon takes.
template <class Chon>
std::vector<Thuc> cacThuc(const fs::path& tep, Chon&& chon) {
    std::vector<Thuc> ra;
    const auto db = lv::cad::readDxf(Str(tep.string().c_str()));
    if (!db) return ra;
    for (const lv::cad::ObjectId id : db->modelSpace()) {
        const auto* e = db->peekAs<lv::cad::Entity>(id);
        if (!e || e->isErased()) continue;
        Thuc t{e->dxfName().toUtf8(), e->layer().toUtf8(), {}, {}};
        if (const auto* l = db->peekAs<lv::cad::Line>(id)) t.toaDo = {l->start.x, l->start.y, l->end.x, l->end.y};
        else if (const auto* c = db->peekAs<lv::cad::Circle>(id)) t.toaDo = {c->center.x, c->center.y};
        else if (const auto* x = db->peekAs<lv::cad::Text>(id)) {
            t.chu = x->text.toUtf8();
            t.toaDo = {x->position.x, x->position.y, x->alignmentPoint.x, x->alignmentPoint.y};
        } else if (const auto* s = db->peekAs<lv::cad::Spline>(id)) {
            for (const auto& p : s->fitPoints) t.toaDo.insert(t.toaDo.end(), {p.x, p.y});
            for (const auto& p : s->controlPoints) t.toaDo.insert(t.toaDo.end(), {p.x, p.y});
        }
        if (chon(t)) ra.push_back(t);
    }
    return ra;
}

// Route 1's profile sheet: its layers end in "TDT1".
std::vector<Thuc> tracDoc(const fs::path& tep) {
    return cacThuc(tep, [](const Thuc& t) { return ketThucBang(t.lop, "TDT1"); });
}

// The curve table bytc drew at (0, y): its texts on layer 0 within 1000 below y.
std::vector<std::string> bangCong(const fs::path& tep, double y = -8000) {
    std::vector<std::string> ra;
    for (const Thuc& t : cacThuc(tep, [](const Thuc& t) { return t.lop == "0" && t.loai == "TEXT"; }))
        if (t.toaDo[1] < y + 100 && t.toaDo[1] > y - 1000) ra.push_back(t.chu);
    return ra;
}

// A text "Km<k>+<m>" with its kilometre moved by km; any other as it is.
std::string doiKm(const std::string& chu, int km) {
    if (chu.rfind("Km", 0) != 0 || chu.find('+') == std::string::npos) return chu;
    const int k = std::stoi(chu.substr(2, chu.find('+') - 2));
    return "Km" + std::to_string(k + km) + chu.substr(chu.find('+'));
}

std::vector<std::string> truong(const std::string& dong) { return lvtest::tabFields(dong); }

// The POLE rows of a NovaTDN file: name and chainage.
std::vector<std::pair<std::string, std::string>> cacCoc(const fs::path& tep) {
    std::vector<std::pair<std::string, std::string>> ra;
    std::istringstream f(docTep(tep));
    for (std::string dong; std::getline(f, dong);) {
        const auto t = truong(dong);
        if (t.size() > 2 && t[0] == "POLE") ra.emplace_back(t[1], t[2]);
    }
    return ra;
}

// The far sheet entity by entity against the one at Km0: the same kind,
// layer and text, every point within a micrometre of the drawing's unit.
void giongTracDoc(const std::vector<Thuc>& xa, const std::vector<Thuc>& goc) {
    ASSERT_EQ(xa.size(), goc.size());
    int khac = 0;
    for (std::size_t i = 0; i < xa.size() && khac < 20; ++i) {
        const Thuc &a = xa[i], &b = goc[i];
        bool cung = a.loai == b.loai && a.lop == b.lop && a.chu == b.chu && a.toaDo.size() == b.toaDo.size();
        for (std::size_t k = 0; cung && k < a.toaDo.size(); ++k) cung = std::fabs(a.toaDo[k] - b.toaDo[k]) < 1e-6;
        if (cung) continue;
        ++khac;
        ADD_FAILURE() << "entity " << i << ": " << a.loai << " " << a.lop << " \"" << a.chu << "\" at "
                      << (a.toaDo.empty() ? 0 : a.toaDo[0]) << ", at Km0 \"" << b.chu << "\" at "
                      << (b.toaDo.empty() ? 0 : b.toaDo[0]);
    }
}

// Every POLE row far along the table is the one at Km0, its chainage moved by
// the start to the file's last digit: the stations and each curve's apex.
void giongNova(const fs::path& xa, const fs::path& goc, double dau) {
    const auto a = cacCoc(xa), b = cacCoc(goc);
    ASSERT_EQ(a.size(), b.size());
    int dinh = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].first, b[i].first) << i;
        EXPECT_EQ(a[i].second, lv::format("%0.5f ", std::stod(b[i].second) + dau).toUtf8()) << a[i].first;
        dinh += a[i].first.rfind('P', 0) == 0 && a[i].first.back() == ' ';
    }
    EXPECT_GT(dinh, 1);
}

// The desktop program on the project lvr: the profile sheet shown (so its
// lists are rebuilt), what truoc does, then the profile DXF written to dxf
// after its two notices; what it printed, and whether it ended well.
std::pair<std::string, bool> tracDocDesktop(const fs::path& lvr, const fs::path& dxf, const std::string& truoc = "") {
    const fs::path kichBan = fs::path(dxf).replace_extension(".txt"), ra = fs::path(dxf).replace_extension(".out");
    std::ofstream(kichBan) << "command 32905\n"
                           << truoc << "message ok\nmessage ok\nfile " << dxf.string()
                           << "\ndialog 133\n  type 1023 1.75\n  ok\ncommand 33057\n";
    const std::string lenh = "QT_QPA_PLATFORM=offscreen " + std::string(LV_DESKTOP_PROGRAM) + " --script '" +
                             kichBan.string() + "' '" + lvr.string() + "' > '" + ra.string() + "' 2>&1";
    const bool xong = std::system(lenh.c_str()) == 0;
    return {docTep(ra), xong};
}

// Far along the table the notice before the profile DXF says once that the
// project file keeps the apexes in single precision, naming the curve band's
// straights; nearer the start it says nothing of them.
void luuYDonMotLan(const std::string& ra, bool xa) {
    const std::size_t a = ra.find("quá Km131 không giữ được tới centimét");
    EXPECT_EQ(a != std::string::npos, xa) << ra;
    if (a == std::string::npos) return;
    EXPECT_EQ(ra.find("quá Km131", a + 1), std::string::npos) << ra;
    const std::size_t dong = ra.rfind("\nmessage \"THÔNG BÁO :", a);
    EXPECT_NE(dong, std::string::npos) << ra;
    EXPECT_EQ(ra.find('\n', dong + 1), ra.find("\n", a)) << "the notice is not in the box before the file\n" << ra;
    EXPECT_NE(ra.find("chiều dài đoạn thẳng ở hàng đoạn thẳng đoạn cong", a), std::string::npos) << ra;
}

class LyTrinhXa : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* t = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = lvtest::processTempDir() / (std::string("lv_lytrinhxa_") + t->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path tep(const std::string& ten) const { return dir_ / ten; }

    // The profile at (0, -6000), the curve table at (0, -8000), the NovaTDN
    // file and the drawing, all named after the run.
    std::string veVaGhi(const std::string& ten) const {
        return "td\n@dialog 131 ok\n0,-6000\nbytc\n0,-8000\nsnova\n@ok\n@file " + tep(ten + ".ntd").string() +
               "\nszq\n@file " + tep(ten + ".lvr").string() + "\nSAVEAS " + tep(ten + ".dxf").string() + "\n";
    }

    fs::path dir_;
};

TEST_F(LyTrinhXa, TheWorkedTerrainJobFromKm1062DrawsWhatItDrawsFromKm0) {
    const std::string py = lvtest::runPythonFile(LV_SOURCE_DIR "/tests/plugin/scripts/make_route_survey.py",
                                                 {tep("survey.dxf").string(), "CAODO"});
    if (py.find("No module named") != std::string::npos) GTEST_SKIP() << py;
    ASSERT_NE(py.find("OK"), std::string::npos) << py;
    const std::string viec = docTep(LV_SOURCE_DIR "/docs/examples/host-terrain-job.txt");
    const std::string chon = "@dialog 102 select 100 0 ok\n";
    ASSERT_NE(viec.find(chon), std::string::npos);
    const auto chay = [&](const std::string& dau) {
        std::string s = viec;
        s.insert(s.find(chon) + chon.size(), "tsdh\n@dialog 109 type 103 " + dau + " ok\n");
        for (const std::string ten : {"duan.lvr", "duong.dxf"})
            s.replace(s.find(" " + ten), ten.size() + 1, " " + tep(dau + ten).string());
        return lvtest::chayLvrhost(s + veVaGhi(dau), tep("survey.dxf").string());
    };
    const std::string ra0 = chay("0+000"), ra = chay("1062+000");
    const auto goc = tracDoc(tep("0+000.dxf")), xa = tracDoc(tep("1062+000.dxf"));
    ASSERT_GT(goc.size(), 200u) << ra0;
    // What the sheet prints at Km0: the route's end, the curves' main points,
    // two distances and the first straight.
    for (const char* chu : {"727.82", "248.65", "479.17", "533.22", "14.6", "5.4", "L=194.60"}) {
        int so = 0;
        for (const Thuc& t : xa) so += t.chu == chu;
        EXPECT_GT(so, 0) << chu << "\n" << ra;
    }
    giongTracDoc(xa, goc);

    std::vector<std::string> bang0 = bangCong(tep("0+000.dxf"));
    for (std::string& chu : bang0) chu = doiKm(chu, 1062);
    EXPECT_EQ(bangCong(tep("1062+000.dxf")), bang0);
    EXPECT_NE(std::find(bang0.begin(), bang0.end(), "Km1062+248.65"), bang0.end());
    giongNova(tep("1062+000.ntd"), tep("0+000.ntd"), 1062000);

    // The desktop program's profile DXF of each project the plug-in saved:
    // the one from Km1062 says before its file that its curve band's
    // straights go by the project file's single-precision apexes.
    for (const std::string dau : {"0+000", "1062+000"}) {
        SCOPED_TRACE(dau);
        const auto [raDesktop, xong] = tracDocDesktop(tep(dau + ".lvr"), tep(dau + ".desktop.dxf"));
        ASSERT_TRUE(xong) << raDesktop;
        luuYDonMotLan(raDesktop, dau != "0+000");
    }
}

// The mountain road: 20 bends, all but one with transitions, 5.5 km, so the
// chainages cross five kilometres. The desktop program draws each project
// the plug-in saved as its profile DXF and writes its profile's table.
TEST_F(LyTrinhXa, TheMountainRoadFromKm1247DrawsWhatItDrawsFromKm0) {
    const auto chay = [&](const std::string& dau) {
        const std::string py =
            lvtest::runPythonFile(LV_SOURCE_DIR "/tests/plugin/scripts/make_long_route.py",
                                  {tep(dau + ".khaosat.dxf").string(), tep(dau + ".cam.txt").string(), "--route",
                                   "mountain", "--start", dau});
        std::istringstream ok(py);
        std::string chu, soDiem, dai, bien;
        ok >> chu >> soDiem >> dai >> bien;
        if (chu != "OK") return py;
        // Esc at the sheets' start point ends bdtntd with the sections cut.
        return lvtest::chayLvrhost(docTep(tep(dau + ".cam.txt")) +
                                       "bdtntd\n@dialog 108 type 1071 20 type 1072 20 check 119 1 type 1073 10 ok\n" +
                                       bien + "\n@dialog 142 ok\n*cancel*\n" + veVaGhi(dau),
                                   tep(dau + ".khaosat.dxf").string());
    };
    const std::string ra0 = chay("0+300");
    if (ra0.find("No module named") != std::string::npos) GTEST_SKIP() << ra0;
    const std::string ra = chay("1247+300");
    const auto goc = tracDoc(tep("0+300.dxf")), xa = tracDoc(tep("1247+300.dxf"));
    ASSERT_GT(goc.size(), 1500u) << ra0;
    for (const char* chu : {"465.08", "L=165.08"}) {
        int so = 0;
        for (const Thuc& t : xa) so += t.chu == chu;
        EXPECT_GT(so, 0) << chu << "\n" << ra;
    }
    giongTracDoc(xa, goc);

    std::vector<std::string> bang0 = bangCong(tep("0+300.dxf"));
    ASSERT_GT(bang0.size(), 200u);
    for (std::string& chu : bang0) chu = doiKm(chu, 1247);
    EXPECT_EQ(bangCong(tep("1247+300.dxf")), bang0);
    giongNova(tep("1247+300.ntd"), tep("0+300.ntd"), 1247000);

    // The drawing opened again: the route record holds the apexes in single
    // precision, the centre line in full. The profile drawn again 10000 lower,
    // a second curve table and the file are those of the session that drew
    // the road.
    lvtest::chayLvrhost(lvtest::kChonTuyen1 + "td\n@dialog 131 ok\n0,-16000\nbytc\n0,-12000\nsnova\n@ok\n@file " +
                            tep("lai.ntd").string() + "\nSAVEAS " + tep("lai.dxf").string() + "\n",
                        tep("1247+300.dxf").string());
    std::vector<Thuc> lai = tracDoc(tep("lai.dxf"));
    for (Thuc& t : lai)
        for (std::size_t k = 1; k < t.toaDo.size(); k += 2) t.toaDo[k] += 10000;
    giongTracDoc(lai, xa);
    EXPECT_EQ(bangCong(tep("lai.dxf"), -12000), bangCong(tep("1247+300.dxf")));
    EXPECT_EQ(docTep(tep("lai.ntd")), docTep(tep("1247+300.ntd")));

    // The desktop program: the profile DXF and the profile's table (chainage,
    // natural level, name, design level) of each project.
    const auto desktop = [&](const std::string& dau) {
        const auto [ra, xong] =
            tracDocDesktop(tep(dau + ".lvr"), tep(dau + ".desktop.dxf"),
                           "mouse move 10 10\nfile " + tep(dau + ".bang.txt").string() + "\ncommand 33269\n");
        EXPECT_TRUE(xong) << ra;
        luuYDonMotLan(ra, dau != "0+300");
        return xong;
    };
    ASSERT_TRUE(desktop("0+300"));
    ASSERT_TRUE(desktop("1247+300"));
    std::istringstream b0(docTep(tep("0+300.bang.txt"))), b1(docTep(tep("1247+300.bang.txt")));
    int dong = 0;
    for (std::string a, b; std::getline(b0, b) && std::getline(b1, a); ++dong) {
        auto t = truong(a);
        const auto t0 = truong(b);
        ASSERT_GT(t.size(), 1u) << a;
        EXPECT_EQ(t[0], lv::format("%0.5f", std::stod(t0[0]) + 1247000).toUtf8()) << a;
        t[0] = t0[0];
        EXPECT_EQ(t, t0);
    }
    EXPECT_GT(dong, 350);
    // The desktop's sheet: every row above the curve band (the band and the
    // apex names go by the project file's single-precision apexes) as at Km0.
    const auto tren = [&](const std::string& dau) {
        const auto tat = cacThuc(tep(dau + ".desktop.dxf"), [](const Thuc& t) { return !t.toaDo.empty(); });
        double yCong = 0;
        for (const Thuc& t : tat)
            if (t.chu == "D1") yCong = t.toaDo[1];
        std::vector<Thuc> ra;
        for (const Thuc& t : tat) {
            bool trenBang = true;
            for (std::size_t k = 1; k < t.toaDo.size(); k += 2) trenBang = trenBang && t.toaDo[k] > yCong + 2.5;
            if (trenBang) ra.push_back(t);
        }
        return ra;
    };
    const auto dgoc = tren("0+300"), dxa = tren("1247+300");
    ASSERT_GT(dgoc.size(), 500u);
    // The desktop writes its sheet in single precision: a point within a
    // float's step of a few metres' worth of paper millimetres.
    ASSERT_EQ(dxa.size(), dgoc.size());
    int khac = 0;
    for (std::size_t i = 0; i < dxa.size() && khac < 20; ++i) {
        bool cung = dxa[i].chu == dgoc[i].chu && dxa[i].toaDo.size() == dgoc[i].toaDo.size();
        for (std::size_t k = 0; cung && k < dxa[i].toaDo.size(); ++k)
            cung = std::fabs(dxa[i].toaDo[k] - dgoc[i].toaDo[k]) < 1e-3;
        if (!cung) {
            ++khac;
            ADD_FAILURE() << "desktop entity " << i << " \"" << dxa[i].chu << "\" at " << dxa[i].toaDo[0]
                          << ", at Km0 \"" << dgoc[i].chu << "\" at " << dgoc[i].toaDo[0];
        }
    }
}

} // namespace
