// The plug-in's section editor as a form: the metres box rewritten when the
// focus leaves it, the lengths written into the structure file, and the
// plug-in's own texts and pages of its three entry forms.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "cdocdata.h"
#include "nhaptracngang/htF3F4nhapsuatracngang.h"
#include "nhaptracngang/htthietkehangloattn.h"
#include "temp_dir.h"
#include "truongform.h"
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

// The texts of a dialog's controls, and the controls that stand out of its
// page.
struct Trang {
    lv::ui::DialogTemplate t;

    bool co(const char* text) const {
        for (const auto& c : t.controls)
            if (c.caption == Str(text)) return true;
        return false;
    }
    std::string ngoaiTrang() const {
        std::string ra;
        for (const auto& c : t.controls) {
            // A list's height is that of its dropped list.
            const int cy = c.kind == lv::ui::ControlKind::Combo ? 12 : c.cy;
            if (c.x < 0 || c.y < 0 || c.x + c.cx > t.cx || c.y + cy > t.cy) ra += std::to_string(c.id) + " ";
        }
        return ra;
    }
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
    } ca[] = {{"12.500", "12.5"},   {"12.000", "12"}, {"7", "7"},   {"0.125", "0.125"},
              {"1234.5", "1234.5"}, {"0", "0.000"},   {"", "0.000"}};
    // Letters are no longer tidied into 0.000: OK refuses them (sonhap_test.cpp).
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

// The editor 130, its field book 157 and the batch form 159 as the plug-in
// opens them carry the plug-in's own texts (VNI units, as its resources hold
// them) on their own pages; the desktop's forms keep theirs.
TEST_F(HopThoaiTracNgang, ThePlugInsFormsShowTheirOwnTextsOnTheirOwnPages) {
    std::map<int, Trang> trinhCam, chuongTrinh;
    auto chup = [this](std::map<int, Trang>& vao, int id) {
        ui_.answerDialog(
            [&vao, id](lv::ui::DialogDriver& d) {
                vao[id].t = d.dialog().dialogTemplate();
                if (id == 130) d.click(1010);
                d.cancel();
            },
            id);
    };
    chup(trinhCam, 130);
    chup(trinhCam, 157);
    htF3F4nhapsuatracngang().DoModal();
    chup(trinhCam, 159);
    htthietkehangloattn().DoModal();
    chup(chuongTrinh, 130);
    chup(chuongTrinh, 157);
    kertavo::f3f4dlg().DoModal();
    chup(chuongTrinh, 159);
    kertavo::dlgthamsohieuchinh().DoModal();

    const struct {
        int id, cx, cy;
        std::vector<const char*> co, khong; // the plug-in's texts; the desktop's only
    } ca[] = {
        {130,
         479,
         292,
         {"Chi tieát maët ñöôøng", "Thieát keá raõnh", "Thieát keá ñaøo khuoân ñöôøng", "Teân maët caét",
          "Nh&aäp Theo Soå TN"},
         {"Thieát keá ñaøo khuoân ñöôøng "}},
        {157,
         420,
         262,
         {"L&yù Trinh Km", "&Kg Caùch  ", "Kg Caùch  ", "Soå Traéc Ngang", "Kieåu Soá Lieäu Nhaäp Cao Ñoä",
          "&Nhaäp Theo Khoaûng Caùch Leû"},
         {"Kieåu Soá Lieäu Nhaäp Khoaûng Caùch", "L&yù Trinh"}},
        {159,
         620,
         312,
         {"&Cao ñoä (Möùc so saùnh)", "CÑ thieát keá", "B Leâ traùi", "B Leà&phaûi", "Phaàn môû roäng",
          "Maët ñöôøng hieän höõu", "Gia coá", "Daøy traùi", "Daùnh caáp", "Theâm beâ phaûi", "HS doác taluy traùi",
          "Roäng ñaùy beân traùi", "Töø lyù trình", "Ñeán lyù trình", "Chæ xöû lyù trong caùc maët caét",
          "Choïn soá lieäu xöû lyù", "Laáy taát caû soá lieäu thieát keá", "Op&en Keát Caáu Maët", "C&ANCEL"},
         {"Từ mặt cắt", "Đường thiết kế", "Chi tiết mặt đường"}},
    };
    for (const auto& c : ca) {
        SCOPED_TRACE(c.id);
        const Trang& p = trinhCam[c.id];
        const Trang& d = chuongTrinh[c.id];
        EXPECT_EQ(p.t.fontName, Str("VNI-Helve"));
        EXPECT_EQ(p.t.cx, c.cx);
        EXPECT_EQ(p.t.cy, c.cy);
        EXPECT_EQ(p.ngoaiTrang(), "");
        EXPECT_EQ(d.ngoaiTrang(), "");
        for (const char* t : c.co) EXPECT_TRUE(p.co(t)) << t;
        for (const char* t : c.khong) {
            EXPECT_FALSE(p.co(t)) << t;
            EXPECT_TRUE(d.co(t)) << t;
        }
    }
}

// The form's copies are made from the field list: every entered field of a
// station goes into the form and back, each to its own member, and the
// template takes all but the culvert and the trough's bottom.
TEST_F(HopThoaiTracNgang, EveryEnteredFieldGoesThroughTheFormAndBack) {
    const auto d = std::make_unique<CDocData>();
    lvtest::datGiaTriRieng(*d, 1);
    htF3F4nhapsuatracngang f;
    f.layTuBanGhi(*d, 1);
    f.ghiVaoBanGhi(*d, 2);
    EXPECT_EQ(lvtest::truongKhac(*d, 1, 2), "");
    htF3F4nhapsuatracngang::chepMauVaoSo0(*d, 1);
    std::string khac = lvtest::truongKhac(*d, 0, 1);
    EXPECT_NE(khac.find("cong_duongkinh "), std::string::npos) << khac;
    EXPECT_NE(khac.find("daokhuon_caododay "), std::string::npos) << khac;
    EXPECT_EQ(khac.find("tunhien "), std::string::npos) << khac;
    EXPECT_EQ(khac.find("dayboviaphai "), std::string::npos) << khac;
}
