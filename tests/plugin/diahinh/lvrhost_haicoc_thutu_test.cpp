// Two stations at one chainage, each with its own design, on the worked
// terrain job after another program saved the drawing with its entities in
// another order: the cutting again, the staking and the naming read the
// station lines in that order, and the stations keep theirs. The notices of
// the cutting and the staking name cc's stations as the user typed them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "../tep_duan.h"
#include "cad/database.h"
#include "cad/dxf.h"
#include "cad/entities.h"
#include "file_text.h"
#include "lvrhost_chay.h"
#include "o_tracngang.h"
#include "temp_dir.h"
#include "text/vni.h"
#include "tuyen_khaosat.h"

namespace {

namespace fs = std::filesystem;

// Runs the host in dir on the script over the drawing banVe; what it printed.
std::string chayTrong(const fs::path& dir, const std::string& kichBan, const std::string& banVe) {
    std::ofstream(dir / "s.txt") << kichBan;
    const std::string lenh = "cd '" + dir.string() + "' && " + LV_HOST_PROGRAM + " --load " + LV_PLUGIN +
                             " --script s.txt " + banVe + " > s.out 2>&1";
    EXPECT_EQ(std::system(lenh.c_str()), 0) << lvtest::fileText((dir / "s.out").string());
    return lvtest::fileText((dir / "s.out").string());
}

// The cells of the stations at chainage c on a saved drawing's sheets, by
// the number their marks end with: where the cell stands (the lower left
// corner of its lines), and whether its mark names its station (the first of
// a chainage's stations of one name does).
struct OTram {
    double x = std::numeric_limits<double>::max(), y = std::numeric_limits<double>::max();
    bool coTen = false;
};
std::map<std::string, OTram> oTai(const fs::path& dxf, double c) {
    using namespace lv::cad;
    std::map<std::string, OTram> ra;
    const auto db = readDxf(lv::Str(dxf.string()));
    if (!db) return ra;
    for (const ObjectId id : db->modelSpace()) {
        const auto* l = db->peekAs<Line>(id);
        if (!l) continue;
        std::vector<std::string> chu;
        for (const TypedValue& v : l->xData(lv::Str("LYTRINHTN")))
            if (v.code == code::XString && v.str()) chu.push_back(v.str()->toUtf8());
        if (chu.size() < 3 || std::abs(lvtest::lytrinhCua(lv::Str(chu[0]), lv::Str(chu[1])) - c) > 0.005) continue;
        OTram& o = ra[chu.back()];
        o.x = std::min({o.x, l->start.x, l->end.x});
        o.y = std::min({o.y, l->start.y, l->end.y});
        o.coTen = chu.size() >= 5;
    }
    return ra;
}

// A new folder dir with the worked job's survey (its spot heights on layer
// CAODO) as survey.dxf: what make_route_survey.py printed.
std::string khaoSat(const fs::path& dir) {
    fs::remove_all(dir);
    fs::create_directories(dir);
    return lvtest::runPythonFile(LV_SOURCE_DIR "/tests/plugin/scripts/make_route_survey.py",
                                 {(dir / "survey.dxf").string(), "CAODO"});
}

// Two stations put in with cc at 0+131.50, both left with the name box's
// default, cut by bdtntd; the level 100.45 typed on the first one's cell and
// 100.46 on the second's. Another program saves the drawing with its
// entities in reverse order. bdtntd cut the stations again in the order the
// drawing held their lines, putting the second first in the project and on
// the sheets (the cell where 100.45 was typed showing 100.46); dtc named the
// second line before the first. Through bdtntd, psc, dtc and bdtntd again,
// each station keeps its level, its place in the project and its cell, and
// the first takes the first name.
TEST(HaiCocThuTu, TwoStationsAtOneChainageKeepTheirOrderWhateverOrderTheDrawingHoldsTheirLinesIn) {
    const fs::path dir = lvtest::processTempDir() / "lv_haicoc_thutu";
    const std::string py = khaoSat(dir);
    if (py.find("No module named") != std::string::npos) GTEST_SKIP() << py;
    ASSERT_NE(py.find("OK"), std::string::npos) << py;
    std::string job = lvtest::fileText(LV_SOURCE_DIR "/docs/examples/host-terrain-job.txt");
    const std::string cc = "cc\n@dialog 112 type 123 0+131.50 ok\n";
    job.insert(job.find("\nbdtntd\n") + 1, cc + cc);
    const std::string dau = chayTrong(dir, job + "SAVEAS a.dxf\n", "survey.dxf");

    const std::map<std::string, OTram> o = oTai(dir / "a.dxf", 131.5);
    ASSERT_EQ(o.size(), 2u) << dau;
    const auto dauTien = std::find_if(o.begin(), o.end(), [](const auto& k) { return k.second.coTen; });
    ASSERT_NE(dauTien, o.end());
    const std::string so1 = dauTien->first;
    const std::string so2 = std::next(o.begin()) == dauTien ? o.begin()->first : std::next(o.begin())->first;
    const auto chon = [&](const std::string& so) {
        // A point on the cell's frame, away from its neighbours' lines.
        lv::cad::Point3d p;
        const double c = 131.5;
        EXPECT_TRUE(lvtest::diemTrenO((dir / "a.dxf").string(), c, p, so == so1 ? lvtest::kTenMacDinhCc : so.c_str()))
            << so;
        return p;
    };
    const std::string go = chayTrong(dir,
                                     lvtest::kChonTuyen1 + lvtest::stn(chon(so1), "100.45") +
                                         lvtest::stn(chon(so2), "100.46") + "szq\n@file b.lvr\nSAVEAS b.dxf\n",
                                     "a.dxf");
    using Tram = std::vector<std::pair<std::string, std::string>>;
    const std::string ten = lvtest::kTenMacDinhCc;
    const auto b = lvtest::docDuAn(dir / "b.lvr");
    ASSERT_TRUE(b) << go;
    ASSERT_EQ(lvtest::tenVaCaoDoTai(*b, 131.5), (Tram{{ten, "100.45"}, {ten, "100.46"}})) << go;
    const std::map<std::string, OTram> oB = oTai(dir / "b.dxf", 131.5);

    const std::string dao =
        lvtest::runPythonFile(LV_SOURCE_DIR "/tests/plugin/scripts/other_writer.py",
                              {(dir / "b.dxf").string(), (dir / "c.dxf").string(), "--order", "reverse"});
    ASSERT_NE(dao.find("OK"), std::string::npos) << dao;
    const std::string lai = chayTrong(dir,
                                      lvtest::kChonTuyen1 + lvtest::bdtntdKhaoSat(20, true) +
                                          "szq\n@file c1.lvr\nSAVEAS c1.dxf\npsc\n@dialog 103 ok\ndtc\n@dialog 139 "
                                          "ok\n" +
                                          lvtest::bdtntdKhaoSat(20, true) + "szq\n@file c2.lvr\nSAVEAS c2.dxf\n",
                                      "c.dxf");
    const auto c1 = lvtest::docDuAn(dir / "c1.lvr"), c2 = lvtest::docDuAn(dir / "c2.lvr");
    ASSERT_TRUE(c1 && c2) << lai;
    EXPECT_EQ(lvtest::tenVaCaoDoTai(*c1, 131.5), (Tram{{ten, "100.45"}, {ten, "100.46"}})) << lai;
    const Tram t2 = lvtest::tenVaCaoDoTai(*c2, 131.5);
    ASSERT_EQ(t2.size(), 2u) << lai;
    EXPECT_EQ(t2[0].second, "100.45") << lai;
    EXPECT_EQ(t2[1].second, "100.46") << lai;
    // dtc names the lines it reads in order, a prefix and a running number.
    ASSERT_FALSE(t2[0].first.empty() || t2[1].first.empty()) << lai;
    EXPECT_EQ(t2[0].first.substr(0, 1), t2[1].first.substr(0, 1)) << lai;
    EXPECT_LT(std::atoi(t2[0].first.c_str() + 1), std::atoi(t2[1].first.c_str() + 1)) << lai;
    for (const char* tep : {"c1.dxf", "c2.dxf"}) {
        const std::map<std::string, OTram> oC = oTai(dir / tep, 131.5);
        for (const std::string& so : {so1, so2}) {
            ASSERT_EQ(oC.count(so), 1u) << tep << " " << so;
            EXPECT_DOUBLE_EQ(oC.at(so).x, oB.at(so).x) << tep << " " << so;
            EXPECT_DOUBLE_EQ(oC.at(so).y, oB.at(so).y) << tep << " " << so;
        }
    }
}

// cc at 0+060 with the name box's default and at 0+100 named Cống, typed in
// the name box's VNI face; bdtntd cuts every section past the survey (500 m
// each side), and again with a row every 0.2 m (more rows than a section
// keeps); then tsdh moves the start 5 m on and psc moves both. bdtntd's
// notices of the sections cut short and of those with too many rows, and
// psc's of the cc stations it moved, named them by their VNI letters
// ("Khoâng teân Km0+60", "Coáng Km0+100").
TEST(HaiCocThuTu, TheCuttingAndTheStakingNameCcStationsAsTyped) {
    const fs::path dir = lvtest::processTempDir() / "lv_haicoc_ten";
    const std::string py = khaoSat(dir);
    if (py.find("No module named") != std::string::npos) GTEST_SKIP() << py;
    ASSERT_NE(py.find("OK"), std::string::npos) << py;
    const std::string cong = lv::unicodeToVni(lv::Str("Cống")).toUtf8();
    ASSERT_NE(cong, "Cống");
    std::string job = lvtest::fileText(LV_SOURCE_DIR "/docs/examples/host-terrain-job.txt");
    job.insert(job.find("\nbdtntd\n") + 1,
               "cc\n@dialog 112 type 123 0+060 ok\ncc\n@dialog 112 type 123 0+100 type 125 " + cong + " ok\n");
    const std::string ra =
        chayTrong(dir,
                  job + "bdtntd\n@ok\n@dialog 108 type 1071 500 type 1072 500 check 119 1 type 1073 5 "
                        "check 118 1 ok\n300,-50\n@dialog 142 ok\n*cancel*\n"
                        "bdtntd\n@ok\n@dialog 108 type 1071 20 type 1072 20 check 119 1 type 1073 0.2 ok\n"
                        "300,-50\n@dialog 142 ok\n*cancel*\n"
                        "tsdh\n@dialog 109 type 103 0+005 ok\npsc\n@dialog 103 ok\n",
                  "survey.dxf");
    const std::string catNgan = lvtest::dongBao(ra, "Các trắc ngang ra ngoài mô hình địa hình");
    EXPECT_NE(catNgan.find(", Không tên Km0+60,"), std::string::npos) << catNgan;
    EXPECT_NE(catNgan.find(", Cống Km0+100."), std::string::npos) << catNgan;
    for (const char* ten : {"Không tên", "Cống"})
        EXPECT_NE(ra.find(std::string("\nTrắc ngang ") + ten + " có hơn 98 điểm, chỉ giữ 98 điểm đầu."),
                  std::string::npos)
            << ten;
    EXPECT_EQ(lvtest::dongBao(ra, "Cọc chèn bằng lệnh cc theo tim tuyến mới: "),
              "Cọc chèn bằng lệnh cc theo tim tuyến mới: Km0+060 (dời 5.00 m); Cống Km0+100 (dời 5.00 m).")
        << ra;
}

} // namespace
