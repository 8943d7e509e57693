// The sample project's profile computed by the plug-in against the desktop
// program's profile rebuild of the same file: at every station of the
// profile's station table, the natural level and the design level (grade line
// with its vertical curves) agree within what single precision allows. The
// desktop rebuilds it when its profile view is shown and writes the table
// with the profile's text-file command.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "cdata.h"
#include "httracdocthongso.h"
#include "httracngangthongso.h"
#include "nentracdoc.h"

using lvtest::NenTracDoc;

namespace {

constexpr size_t z(int i) { return static_cast<size_t>(i); }

struct Dong {
    double lytrinh, tunhien, thietke;
};

// Rows of chainage, natural level, name and design level, tab separated.
std::vector<Dong> docBang(const std::filesystem::path& p) {
    std::ifstream f(p);
    std::vector<Dong> v;
    std::string dong;
    while (std::getline(f, dong)) {
        std::vector<std::string> o;
        size_t dau = 0;
        for (size_t k; (k = dong.find('\t', dau)) != std::string::npos; dau = k + 1)
            o.push_back(dong.substr(dau, k - dau));
        if (o.size() < 4) continue;
        v.push_back({std::strtod(o[0].c_str(), nullptr), std::strtod(o[1].c_str(), nullptr),
                     std::strtod(o[3].c_str(), nullptr)});
    }
    return v;
}

TEST_F(NenTracDoc, SampleProfileAgreesWithTheDesktopRebuildAtEveryStation) {
    const std::string mau = LV_SOURCE_DIR "/examples/sample.lvr";
    const auto bangDesktop = thuMuc() / "desktop.txt";
    const auto kichBan = thuMuc() / "desktop_script.txt";
    // The profile view shown (and painted once), then its table written.
    std::ofstream(kichBan) << "command 32905\nmouse move 10 10\nfile " << bangDesktop.string() << "\ncommand 33269\n";
    const std::string chay = "QT_QPA_PLATFORM=offscreen " + std::string(LV_DESKTOP_PROGRAM) + " --script " +
                             kichBan.string() + " " + mau + " > /dev/null 2>&1";
    ASSERT_EQ(std::system(chay.c_str()), 0);
    const std::vector<Dong> desktop = docBang(bangDesktop);
    ASSERT_GT(desktop.size(), 10u);

    ui_.answerFile(lv::Str(mau.c_str()));
    httracngangthongso().Openfilevemorika2014();
    httracdocthongso td;
    td.laytucdata(layCData());
    td.tinhtoantd();
    const CData& d = layCData();
    ASSERT_EQ(d.sococtd, static_cast<int>(desktop.size()));
    int soThietKe = 0;
    double lechTn = 0, lechTk = 0;
    for (int j = 1; j <= d.sococtd; ++j) {
        const Dong& k = desktop[z(j - 1)];
        const double c = d.lytrinhcoctd[z(j)];
        EXPECT_NEAR(c, k.lytrinh, 1e-4 * std::max(1.0, std::fabs(c))) << j;
        EXPECT_NEAR(d.caodotntaicoc[z(j)], k.tunhien, 1e-4) << "station " << j << " at " << c;
        lechTn = std::max(lechTn, std::fabs(d.caodotntaicoc[z(j)] - k.tunhien));
        // The design level the plug-in computed at the station's chainage.
        double tk = 10000;
        for (int i = 1; i <= td.dsthietketaitn.so; ++i)
            if (td.dsthietketaitn.x[z(i)] == d.lytrinhcoctd[z(j)]) {
                tk = td.dsthietketaitn.y[z(i)];
                break;
            }
        if (k.thietke == 10000) continue;
        ++soThietKe;
        EXPECT_NEAR(tk, k.thietke, 1e-4) << "station " << j << " at " << c;
        lechTk = std::max(lechTk, std::fabs(tk - k.thietke));
    }
    std::printf("%d stations, %d design levels; largest differences %.6f m natural, %.6f m design\n", d.sococtd,
                soThietKe, lechTn, lechTk);
    EXPECT_GT(soThietKe, 10);
}

} // namespace
