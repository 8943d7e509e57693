#pragma once
// The program with its headless window, for the mouse-editing tests: sheets,
// a simple mapping of the profile and the plan, scripts run as a user would.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <sstream>

#include "lumvira.h"
#include "lumviradoc.h"
#include "lumviradoc_fixture.h"
#include "lumviraview.h"
#include "mainfrm.h"
#include "str_print.h"
#include "suachuot/chedosua.h"
#include "suachuot/toado.h"
#include "ui/prompt.h"
#include "ui/script.h"

using lv::Str;
using namespace lv::ui;

namespace lvtest {

namespace fs = std::filesystem;

class SuaChuot : public ::testing::Test {
public:
    void SetUp() override {
        ::setenv("XDG_CONFIG_HOME", (fs::path(dir.path()) / "config").c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", dir.path().c_str(), 1);
        fs::create_directories(fs::path(dir.path()) / "config");
        app = std::make_unique<ClumviraApp>();
        ASSERT_TRUE(app->InitInstance(CommandLineInfo{}, false));
        backend.clear();
    }
    void TearDown() override { app.reset(); }

    ClumviraDoc& doc() { return app->document(); }
    ClumviraView& view() { return app->view(); }
    void sheet(int tn, int td, int bd) {
        doc().chedotracngang = tn;
        doc().chedotracdoc = td;
        doc().chedobinhdo = bd;
    }
    // One logical unit a metre along and a tenth of a metre up on the
    // profile; one unit a metre on the plan; origins at 0.
    void matbang() {
        ClumviraDoc& d = doc();
        d.phongtotd = 1.0f;
        d.tylextd = 1000.0f;
        d.tyleytd = 100.0f;
        d.gocxtd = 0.0f;
        d.dichxtd = 0;
        d.dichytd = 0;
        d.sodoanmss = 0;
        d.phongtobd = 1.0f;
        d.tylebinhdo = 1000.0f;
        d.dichxbd = 0;
        d.dichybd = 0;
    }
    int chay(const std::string& script) {
        std::ostringstream o, e;
        ScriptRunner runner(*app, backend, o, e);
        const int rc = runner.run(Str::fromUtf8(script));
        out = o.str();
        err = e.str();
        return rc;
    }
    Str prompt() { return app->mainFrame().dialogBarText(CMainFrame::kTextCheDo); }
    Str readout() { return app->mainFrame().dialogBarText(CMainFrame::kTextToaDo); }

    HeadlessBackend backend;
    BackendScope scope{backend};
    lvtest::ThuMucTam dir;
    std::unique_ptr<ClumviraApp> app;
    std::string out, err;
};

} // namespace lvtest

using lvtest::SuaChuot;
