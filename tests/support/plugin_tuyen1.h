#pragma once
// The plug-in loaded into the host of the test process with route 1 chosen
// through its `cs` command, the route dialog answered as a user answers it.
// The feature tests of the plug-in derive their fixtures from `PlugInTuyen1`;
// a fixture that extends SetUp calls it first and stops on a fatal failure.
// Needs the plug-in's folder on the include path.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "banghi.h"
#include "cad/document.h"
#include "cad/host.h"
#include "cdocdata.h"
#include "clumviraarxapp.h"
#include "htthaydoituyenthietke.h"
#include "temp_dir.h"
#include "text/str.h"
#include "ui/prompt.h"

namespace lvtest {

// The plug-in's entry point as the host calls it.
inline int diemVaoPlugIn(int message, void* packet) {
    return static_cast<int>(ClumviraarxApp::instance().dispatch(static_cast<lv::cad::AppMessage>(message), packet));
}

// Loads the plug-in into the host (its stored objects are then read as its
// own, not as proxies).
inline ::testing::AssertionResult napPlugIn() {
    lv::Str loi;
    if (lv::cad::host().loadApplication(lv::Str("lumviraarx"), &diemVaoPlugIn, &loi) != lv::cad::Status::Ok)
        return ::testing::AssertionFailure() << "the plug-in did not load: " << loi.toUtf8();
    return ::testing::AssertionSuccess();
}

// Runs `cs` choosing route 1 in its dialog.
inline lv::cad::Status chonTuyen1(lv::ui::HeadlessBackend& ui) {
    ui.answerDialog([](lv::ui::DialogDriver& d) {
        d.select(htthaydoituyenthietke::IDC_COMBO_TUYEN, 0);
        d.ok();
    });
    return lv::cad::host().commands().run(lv::Str("cs"));
}

// A saved drawing opened in this process with the plug-in loaded first (its
// objects are then read as its own, not as proxies), route 1 current.
class DocLai {
public:
    explicit DocLai(const std::filesystem::path& dxf) {
        scope_ = std::make_unique<lv::ui::BackendScope>(ui_);
        lv::cad::host().newDocument();
        EXPECT_TRUE(napPlugIn());
        lv::Str loi;
        EXPECT_TRUE(lv::cad::host().openDocument(lv::Str(dxf.string()), &loi)) << loi.toUtf8();
        EXPECT_EQ(chonTuyen1(ui_), lv::cad::Status::Ok);
    }
    ~DocLai() {
        lv::cad::host().unloadAll();
        lv::cad::DocumentManager::instance().closeAll();
        lv::cad::host().commandLine().clear();
    }
    DocLai(const DocLai&) = delete;
    DocLai& operator=(const DocLai&) = delete;
    CDocData& d() { return layCDocData(); }

private:
    lv::ui::HeadlessBackend ui_;
    std::unique_ptr<lv::ui::BackendScope> scope_;
};

class PlugInTuyen1 : public ::testing::Test {
protected:
    // A new drawing, the plug-in loaded, route 1 current; the command line
    // and the dialog answers are left empty for the test.
    void SetUp() override {
        using namespace lv::cad;
        scope_ = std::make_unique<lv::ui::BackendScope>(ui_);
        host().newDocument();
        ASSERT_TRUE(napPlugIn());
        ASSERT_EQ(chonTuyen1(ui_), Status::Ok);
        ASSERT_EQ(layCDocData().tuyenhientai, 1);
        host().commandLine().clear();
        ui_.clear();
    }
    void TearDown() override {
        using namespace lv::cad;
        host().unloadAll();
        DocumentManager::instance().closeAll();
        host().commandLine().clear();
        scope_.reset();
        if (!dir_.empty()) std::filesystem::remove_all(dir_);
    }

    // A folder of this test inside the process's own, made on first use and
    // removed after the test.
    const std::filesystem::path& thuMuc() const {
        if (dir_.empty()) {
            std::string ten = ::testing::UnitTest::GetInstance()->current_test_info()->name();
            for (char& c : ten)
                if (c == '/') c = '_';
            dir_ = processTempDir() / (std::string("plugin_") + ten);
            std::filesystem::create_directories(dir_);
        }
        return dir_;
    }

    lv::ui::HeadlessBackend ui_;
    std::unique_ptr<lv::ui::BackendScope> scope_;

private:
    mutable std::filesystem::path dir_;
};

} // namespace lvtest
