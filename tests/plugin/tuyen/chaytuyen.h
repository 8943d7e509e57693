#pragma once
// Host runs on a drawing of centre-line pieces for the station tests: a folder
// of the test's own with the drawing `vao.dxf` the test writes; the host runs
// a script on it, saves `ra.dxf`, audits it and reads it back.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "banvetuyen.h"
#include "dxf_audit.h"
#include "lvrhost_chay.h"
#include "temp_dir.h"

namespace lvtest {

class ChayTuyen : public ::testing::Test {
protected:
    void SetUp() override {
        const ::testing::TestInfo* t = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = lvtest::processTempDir() / ("lv_tuyen_" + std::string(t->test_suite_name()) + "_" + t->name());
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string tep(const char* ten) const { return (dir_ / ten).string(); }

    // db_ is null when the saved drawing cannot be read.
    void chayVaDoc(const std::string& kichBan) {
        const std::string ra = tep("ra.dxf");
        out_ = chayLvrhost(kichBan + "SAVEAS " + ra + "\n", tep("vao.dxf"));
        const auto kiem = lvtest::auditDxf(ra);
        EXPECT_TRUE(kiem.ran) << kiem.output;
        EXPECT_TRUE(kiem.clean) << kiem.output;
        db_ = docBanVe(ra);
    }

    std::filesystem::path dir_;
    std::string out_;
    std::unique_ptr<lv::cad::Database> db_;
};

} // namespace lvtest
