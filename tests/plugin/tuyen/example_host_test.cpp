// The worked job of docs/example-host.md: its script, run by the host
// program with the plug-in in an empty folder on the centre-line drawing,
// gives the chainages, stations and quantities the page quotes.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "banvetracngang/tepduan.h"
#include "banvetuyen.h"
#include "dxf_audit.h"
#include "temp_dir.h"
#include "vidu_tailieu.h"

namespace {

namespace fs = std::filesystem;

std::string docTep(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), {});
}

// Everything the command printed.
std::string chay(const std::string& lenh) {
    std::string ra;
    if (FILE* p = popen(lenh.c_str(), "r")) {
        std::array<char, 4096> buf;
        while (std::fgets(buf.data(), static_cast<int>(buf.size()), p)) ra += buf.data();
        pclose(p);
    }
    return ra;
}

// The lowest and highest y of the lines and texts on the layers lop takes.
template <class Lop>
std::pair<double, double> doCao(const lv::cad::Database& db, Lop&& lop) {
    std::pair<double, double> ra{1e300, -1e300};
    const auto them = [&ra](double y) { ra = {std::min(ra.first, y), std::max(ra.second, y)}; };
    for (const lv::cad::ObjectId& id : db.modelSpace()) {
        const auto* e = db.peekAs<lv::cad::Entity>(id);
        if (!e || !lop(e->layer().toUtf8())) continue;
        if (const auto* l = db.peekAs<lv::cad::Line>(id)) {
            them(l->start.y);
            them(l->end.y);
        } else if (const auto* t = db.peekAs<lv::cad::Text>(id)) {
            them(t->position.y);
        }
    }
    return ra;
}

} // namespace

TEST(ExampleHost, TheWorkedJobRunsAndGivesTheQuotedFigures) {
    const fs::path thuMuc = lvtest::processTempDir() / "example-host";
    fs::remove_all(thuMuc);
    fs::create_directories(thuMuc);
    const std::string lenh = "cd '" + thuMuc.string() + "' && " + LV_HOST_PROGRAM + " --load " + LV_PLUGIN +
                             " --script " LV_SOURCE_DIR "/docs/examples/host-job.txt " LV_SOURCE_DIR
                             "/docs/examples/centreline.dxf 2>&1";
    const std::string ra = chay(lenh);
    EXPECT_EQ(ra.find("Error"), std::string::npos) << ra;
    EXPECT_EQ(lvtest::dongTuChoi(ra), "") << ra;
    for (const char* mong : {"Ly trinh cuoi 0+209.167", "Ly trinh cuoi 0+385.568", "Ly trinh cuoi 0+655.290",
                             "Co 39 thanh TN", "[Dialog 130] THONG SO MAT CAT NGANG -> OK", "Saved "})
        EXPECT_NE(ra.find(mong), std::string::npos) << mong << "\n" << ra;

    const std::string bang = docTep(thuMuc / "khoiluong.txt");
    EXPECT_NE(bang.find("\t\t20.00\t\t\t\t0.00\t2.03\t0.00\t0.00\t40.57\t0.00"), std::string::npos) << bang;
    EXPECT_NE(bang.find("TONG KHOI LUONG (M3)\t\t\t\t\t\t\t\t\t20.88\t56.41\t0.00"), std::string::npos) << bang;
    EXPECT_GT(fs::file_size(thuMuc / "duong.dxf"), 10000u);
    // 39 lines counted, two on the end lines of the straights merged away.
    if (auto db = lvtest::docBanVe((thuMuc / "duong.dxf").string())) {
        EXPECT_EQ(lvtest::docVachTracNgang(*db).size(), 37u);
    }

    // The drawing reopened and saved again is the same file: its rotated
    // texts keep their angles to the last digit.
    std::ofstream(thuMuc / "luu-lai.txt") << "SAVEAS luu-lai.dxf\n";
    const std::string moLai = "cd '" + thuMuc.string() + "' && " + LV_HOST_PROGRAM + " --load " + LV_PLUGIN +
                              " --script luu-lai.txt duong.dxf 2>&1";
    const std::string raLai = chay(moLai);
    EXPECT_NE(raLai.find("Saved "), std::string::npos) << raLai;
    EXPECT_TRUE(docTep(thuMuc / "luu-lai.dxf") == docTep(thuMuc / "duong.dxf"));

    // The page shows the script the test ran.
    const std::string trang = docTep(LV_SOURCE_DIR "/docs/example-host.md");
    EXPECT_NE(trang.find(docTep(LV_SOURCE_DIR "/docs/examples/host-job.txt")), std::string::npos);
    fs::remove_all(thuMuc);
}

// The terrain job of docs/plugin.md ("Sections from a terrain model"): its
// script, run on the survey drawing it describes (made with ezdxf), gives
// the curve table and the first section the page quotes.
TEST(ExampleHost, TheTerrainJobRunsAndGivesTheQuotedFigures) {
    const fs::path thuMuc = lvtest::processTempDir() / "example-host-terrain";
    fs::remove_all(thuMuc);
    fs::create_directories(thuMuc);
    const std::string made = lvtest::runPythonFile(LV_SOURCE_DIR "/tests/plugin/scripts/make_route_survey.py",
                                                   {(thuMuc / "survey.dxf").string(), "CAODO"});
    if (made.find("No module named") != std::string::npos) GTEST_SKIP() << made;
    ASSERT_NE(made.find("OK"), std::string::npos) << made;
    const std::string lenh = "cd '" + thuMuc.string() + "' && " + LV_HOST_PROGRAM + " --load " + LV_PLUGIN +
                             " --script " LV_SOURCE_DIR "/docs/examples/host-terrain-job.txt survey.dxf 2>&1";
    const std::string ra = chay(lenh);
    EXPECT_EQ(ra.find("Error"), std::string::npos) << ra;
    EXPECT_EQ(lvtest::dongTuChoi(ra), "") << ra;
    for (const char* mong : {"[Dialog 113] TAO MO HINH LUOI TAM GIAC -> OK", "Co 44 thanh TN", "Saved "})
        EXPECT_NE(ra.find(mong), std::string::npos) << mong << "\n" << ra;
    EXPECT_EQ(ra.find("ra ngoài mô hình"), std::string::npos) << ra;

    const std::string trang = docTep(LV_SOURCE_DIR "/docs/plugin.md");
    auto db = lvtest::docBanVe((thuMuc / "duong.dxf").string());
    ASSERT_TRUE(db);
    // The table's rows as the page shows them, texts joined by " | ".
    for (int k = 1; k <= 2; ++k) {
        std::vector<std::pair<double, std::string>> o;
        const double y = -200 - 2 * 1.25 - 1.5 * 1.25 * (k - 1) - 1.25;
        for (const lv::cad::ObjectId& id : db->modelSpace()) {
            lv::cad::Text* t = nullptr;
            if (db->openAs(id, lv::cad::OpenMode::Read, t) != lv::cad::Status::Ok) continue;
            if (t->layer() == lv::Str("0") && std::fabs(t->alignmentPoint.y - y) < 1e-6)
                o.emplace_back(t->alignmentPoint.x, t->text.toUtf8());
            EXPECT_EQ(t->close(), lv::cad::Status::Ok);
        }
        std::sort(o.begin(), o.end());
        std::string hang = "|";
        for (std::size_t i = 0; i < 7 && i < o.size(); ++i) hang += " " + o[i].second + " |";
        EXPECT_NE(trang.find(hang), std::string::npos) << hang;
    }
    // The profile, from (0,-3000) with its datum under the ground, stands
    // clear below the sheets drawn from (0,-1000): route 1's profile layers
    // end in "TDT1", the sheets' frames are on LVRKHUNGNGOAITNTKT1.
    const auto tracDoc = doCao(*db, [](const std::string& lop) { return lop.ends_with("TDT1"); });
    const auto banVe = doCao(*db, [](const std::string& lop) { return lop == "LVRKHUNGNGOAITNTKT1"; });
    ASSERT_LT(banVe.first, banVe.second);
    EXPECT_LT(tracDoc.second, banVe.first);
    EXPECT_GT(tracDoc.first, -3200);
    auto da = std::make_unique<banvetracngang::TepDuAn>();
    const std::string tep = docTep(thuMuc / "duan.lvr");
    ASSERT_EQ(banvetracngang::docTep(std::vector<std::uint8_t>(tep.begin(), tep.end()), *da),
              httracngangthongso::KetQuaDocDuAn::Xong);
    std::string dau = da->tunhien[1].toUtf8();
    std::replace(dau.begin(), dau.end(), '\t', ' ');
    dau.erase(std::remove(dau.begin(), dau.end(), '\r'), dau.end());
    EXPECT_NE(trang.find(dau), std::string::npos) << dau;
    // The page shows the script the test ran.
    EXPECT_NE(trang.find(docTep(LV_SOURCE_DIR "/docs/examples/host-terrain-job.txt")), std::string::npos);
    fs::remove_all(thuMuc);
}
