// The plug-in's section editor as a form: the metres box rewritten when the
// focus leaves it, and the lengths written into the structure file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "nhaptracngang/htF3F4nhapsuatracngang.h"
#include "temp_dir.h"
#include "ui/dialog.h"
#include "ui/prompt.h"

using lv::Str;

namespace {

class HopThoaiTracNgang : public ::testing::Test {
protected:
    void SetUp() override { scope_ = std::make_unique<lv::ui::BackendScope>(ui_); }
    void TearDown() override { scope_.reset(); }

    lv::ui::HeadlessBackend ui_;
    std::unique_ptr<lv::ui::BackendScope> scope_;
};

std::string docTep(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

} // namespace

TEST_F(HopThoaiTracNgang, MetresAreTidiedWhenTheBoxLosesTheFocus) {
    const struct {
        const char* go;
        const char* hien;
    } ca[] = {{"12.500", "12.5"},   {"12.000", "12"}, {"7", "7"},    {"0.125", "0.125"},
              {"1234.5", "1234.5"}, {"0", "0.000"},   {"", "0.000"}, {"km", "0.000"}};
    for (const auto& c : ca) {
        SCOPED_TRACE(c.go);
        htF3F4nhapsuatracngang e;
        Str thay;
        ui_.answerDialog(
            [&](lv::ui::DialogDriver& d) {
                d.type(1065, Str(c.go)).focus(1069);
                thay = d.text(1065);
                d.ok();
            },
            130);
        ASSERT_EQ(e.DoModal(), lv::ui::IdOk);
        EXPECT_EQ(thay.toUtf8(), c.hien);
        EXPECT_EQ(e.lytrinhm.toUtf8(), c.hien);
    }
}

// The first text of the file is the centre offset: its length decides the
// prefix, one byte up to 254 units and the 0xFF escape with 16 bits from 255.
TEST_F(HopThoaiTracNgang, LongTextsInTheStructureFileTakeTheEscapedLength) {
    const struct {
        std::size_t dai;
        std::string dau;
    } ca[] = {{254, std::string("\xFF\xFE\xFF\xFE", 4)}, {255, std::string("\xFF\xFE\xFF\xFF\xFF\x00", 6)}};
    for (const auto& c : ca) {
        SCOPED_TRACE(c.dai);
        const auto tep = lvtest::processTempDir() / ("dai" + std::to_string(c.dai) + ".mat");
        htF3F4nhapsuatracngang e;
        e.lechtam = Str(std::string(c.dai, 'x').c_str());
        ui_.answerFile(Str(tep.string()));
        e.OnClickedSaveKetcaumat();
        std::string mong = c.dau;
        for (std::size_t k = 0; k < c.dai; ++k) mong += std::string("x\0", 2);
        for (int k = 2; k <= 29; ++k) mong += std::string("\xFF\xFE\xFF\x00", 4);
        EXPECT_EQ(docTep(tep), mong);

        htF3F4nhapsuatracngang doc;
        ui_.answerFile(Str(tep.string()));
        doc.OnClickedOpenKetcaumat();
        EXPECT_EQ(doc.lechtam.length(), static_cast<int>(c.dai));
    }
}
