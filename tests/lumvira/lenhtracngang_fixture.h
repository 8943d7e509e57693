#pragma once
// The program started without a window, with the cross-section sheet shown and
// scripted answers, for tests of the cross-section commands reached through
// the frame's routing.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "lumvira.h"
#include "lumviradoc.h"
#include "lumviradoc_fixture.h"
#include "lumviraview.h"
#include "str_print.h"
#include "text/format.h"
#include "ui/keys.h"
#include "ui/prompt.h"
#include "ui/script.h"

namespace lvtest {

using lv::Str;

class LenhTracNgang : public ::testing::Test {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        ::setenv("XDG_CONFIG_HOME", (fs::path(dir.path()) / "config").c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", dir.path().c_str(), 1);
        fs::create_directories(fs::path(dir.path()) / "config");
        app = std::make_unique<ClumviraApp>();
        ASSERT_TRUE(app->InitInstance(lv::ui::CommandLineInfo{}, false));
        doc().chedotracngang = 1;
        doc().chedotracdoc = 0;
        doc().chedobinhdo = 0;
        doc().setModifiedFlag(false);
        ui.clear();
    }
    void TearDown() override { app.reset(); }

    ClumviraDoc& doc() { return app->document(); }
    ClumviraView& view() { return app->view(); }

    // Section i at Km km + m metres with a name; sotracngang grows to hold it.
    void matcat(int i, int km, double m, const char* ten = "") {
        ClumviraDoc& d = doc();
        d.tenmatcat[i] = Str(ten);
        d.lytrinhkm[i] = Str(std::to_string(km));
        d.lytrinhm[i] = lv::format("%0.3f", m);
        if (d.sotracngang < i) d.sotracngang = i;
    }
    // Sections 1..n at 10, 20, ... metres of km 0, named C1..Cn.
    void matcatdeu(int n) {
        for (int i = 1; i <= n; ++i) matcat(i, 0, 10.0 * i, ("C" + std::to_string(i)).c_str());
    }
    // A designable section: flat ground at 8, design 10, pavement +-3.5 at 2 %,
    // 1 m shoulders at 6 %, fill slopes 1:1.5.
    void thietke(int i) {
        ClumviraDoc& d = doc();
        d.tunhien[i] = Str("-20.000 8.000\r\n0.000 8.000\r\n20.000 8.000\r\n");
        d.matduong[i] = Str("-3.500 \t2.000*\r\n3.500 \t2.000*\r\n");
        d.caodothietke[i] = Str("10");
        d.bletrai[i] = d.blephai[i] = Str("1");
        d.iletrai[i] = d.ilephai[i] = Str("6");
        d.mnentrai[i] = d.mnenphai[i] = Str("1.5");
        d.lechtam[i] = Str("0");
    }
    bool key(const char* name) { return app->keyDown(*lv::ui::parseKeyChord(Str(name))); }
    // Runs a script as `lumvira --script` runs it: its status, what it wrote
    // in out and its error in err.
    int chay(const std::string& kichBan) {
        out.str({});
        err.str({});
        lv::ui::ScriptRunner runner(*app, ui, out, err);
        return runner.run(Str::fromUtf8(kichBan));
    }
    std::vector<std::string> messages() const {
        std::vector<std::string> m;
        for (const Str& s : ui.messages()) m.push_back(s.toUtf8());
        return m;
    }

    lv::ui::HeadlessBackend ui;
    lv::ui::BackendScope scope{ui};
    lvtest::ThuMucTam dir;
    std::unique_ptr<ClumviraApp> app;
    std::ostringstream out, err;
};

} // namespace lvtest
