// The six range edits run as commands: each changes the chosen stations only.
// And the editor of one station on malformed grids: its messages, and the
// station kept when the user cancels.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "banghi.h"
#include "cad/host.h"
#include "cdocdata.h"
#include "hthotroluachotuden.h"
#include "htthaydoituyenthietke.h"
#include "nhaptracngang/htF3F4nhapsuatracngang.h"
#include "plugin_tuyen1.h"
#include "str_print.h"
#include "text/format.h"
#include "ui/prompt.h"

using lv::Str;
using namespace lv::cad;

namespace {

using lvtest::u8;

// Every test starts from the same ten stations and edits them through commands. Dialog and message
// answers go into ui_ before the command that needs them, and the tests then read the document's
// arrays and the messages ui_ collected.
class PhamVi : public lvtest::PlugInTuyen1 {
protected:
    void SetUp() override {
        PlugInTuyen1::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so without this check
        // the stations would be written into a document that may not be ready.
        if (HasFatalFailure()) return;
        CDocData& d = layCDocData();
        d.sotracngang = 10;
        // Station data is indexed from 1. Name, chainage and chuadung27 all derive from i, so a
        // station that moves to another slot can still be recognised: station 6 is MC6 at 120 with
        // 6 in chuadung27.
        for (int i = 1; i <= 10; ++i) {
            d.tenmatcat[i] = Str(("MC" + std::to_string(i)).c_str());
            d.lytrinhkm[i] = Str("0");
            d.lytrinhm[i] = Str(std::to_string(i * 20).c_str());
            d.tunhien[i] = Str("-5.000 \t10.200\r\n0.000 \t10.500\r\n");
            d.caodothietke[i] = Str("10.32");
            d.matduong[i] = Str("-3.500 \t2.000\t*\r\n1.000 \t1.000\t*\r\n");
            d.mucsosanh[i] = Str("1");
            d.chuadung27[i] = static_cast<float>(i);
        }
    }
    // Runs a range command answering dialog 106 with the value and stations tu..den.
    void chay(const char* lenh, const char* giatri, int tu, int den) {
        ui_.answerDialog(
            [=](lv::ui::DialogDriver& d) {
                // A null giatri leaves the value box untouched, as the deletion command needs only
                // the range.
                if (giatri) d.type(hthotroluachotuden::IDC_GIATRI, Str(giatri));
                // Stations count from 1 but combo entries from 0, so station 3 is entry 2.
                d.select(hthotroluachotuden::IDC_COMBO_TU, tu - 1).select(hthotroluachotuden::IDC_COMBO_DEN, den - 1);
                d.ok();
            },
            hthotroluachotuden::IDD);
        // A fatal failure here leaves only chay; the calling test goes on to its own checks.
        ASSERT_EQ(host().commands().run(Str(lenh)), Status::Ok);
    }
    CDocData& d() { return layCDocData(); }
};

} // namespace

TEST_F(PhamVi, TheNaturalGroundIsRaisedOrShiftedInTheRangeOnly) {
    chay("ncdtn", "-0.5", 2, 3);
    EXPECT_EQ(u8(d().tunhien[2]), "-5.000 \t9.700\r\n0.000 \t10.000\r\n");
    EXPECT_EQ(u8(d().tunhien[3]), "-5.000 \t9.700\r\n0.000 \t10.000\r\n");
    EXPECT_EQ(u8(d().tunhien[1]), "-5.000 \t10.200\r\n0.000 \t10.500\r\n");
    EXPECT_EQ(u8(d().tunhien[4]), "-5.000 \t10.200\r\n0.000 \t10.500\r\n");

    // The rows are out of order and none stands at 0. Even a shift of 0 sorts them and adds a
    // centre row, halfway between levels 1 and 2: 1.500.
    d().tunhien[5] = Str("  3 2\r\n-3 1\r\n");
    chay("dttn", "0", 5, 5);
    EXPECT_EQ(u8(d().tunhien[5]), "-3.000 \t1.000\r\n0.000 \t1.500\r\n3.000 \t2.000\r\n");
    EXPECT_TRUE(ui_.messages().empty());

    // Shifted off the centre line, the ground stays as it was.
    chay("dttn", "6", 6, 6);
    // The ground spans only -5 to 0, so a shift of 6 either way leaves no ground at 0.
    EXPECT_EQ(u8(d().tunhien[6]), "-5.000 \t10.200\r\n0.000 \t10.500\r\n");
    ASSERT_EQ(ui_.messages().size(), 1u);
}

TEST_F(PhamVi, DatumAndDitchBottomsBelowTheCentreTheShouldersOrTheToes) {
    d().tunhien[2] = Str("-5.000 \t15.000\r\n0.000 \t15.432\r\n5.000 \t15.000\r\n");
    chay("msstn", "2", 2, 2);
    EXPECT_EQ(u8(d().mucsosanh[2]), "13.432");
    EXPECT_EQ(u8(d().mucsosanh[3]), "1");

    chay("tkrv", "0.5", 4, 4);
    // The design level 10.32 falls 2% over 3.5 on the left, to 10.25, and 1% over 1 on the right,
    // to 10.31; less 0.5, these give 9.750 and 9.810.
    EXPECT_EQ(u8(d().ranhtrai_caododay[4]), "9.750");
    EXPECT_EQ(u8(d().ranhphai_caododay[4]), "9.810");
    EXPECT_EQ(u8(d().ranhtrai_caododay[5]), "");

    chay("tkrc", "0.5", 7, 7);
    // ketquatracngang is a single result, so station 7 is calculated before its toe levels are
    // read, index 0 for the left and 1 for the right.
    d().tinhtoantracngang(7);
    const auto& kq = d().ketquatracngang;
    EXPECT_EQ(u8(d().ranhtrai_caododay[7]), u8(lv::format("%0.3f", kq.caodochantaluy[0] - 0.5)));
    EXPECT_EQ(u8(d().ranhphai_caododay[7]), u8(lv::format("%0.3f", kq.caodochantaluy[1] - 0.5)));
}

TEST_F(PhamVi, ARangeOfStationsIsDeletedWithItsData) {
    ui_.answerMessage(lv::ui::IdOk);
    chay("xntn", nullptr, 3, 5);
    ASSERT_EQ(d().sotracngang, 7);
    EXPECT_EQ(ui_.messages().front().toUtf8(), "Xóa Mặt Cắt Số 3 Đến Mặt Cắt Sô 5 ?");
    for (int i = 3; i <= 7; ++i) {
        // Stations 6 to 10 close the gap into slots 3 to 7, and chuadung27 must move in step with
        // the names.
        EXPECT_EQ(u8(d().tenmatcat[i]), "MC" + std::to_string(i + 3));
        EXPECT_FLOAT_EQ(d().chuadung27[i], static_cast<float>(i + 3));
    }
    EXPECT_EQ(u8(d().tenmatcat[2]), "MC2");

    ui_.answerMessage(lv::ui::IdCancel);
    chay("xntn", nullptr, 1, 7);
    EXPECT_EQ(d().sotracngang, 7);
    ui_.answerMessage(lv::ui::IdOk);
    chay("xntn", nullptr, 1, 7);
    EXPECT_EQ(d().sotracngang, 0);
}

// Values separated by tabs alone give no centre row with the plug-in's rules,
// a pavement without marks its box, two field-book distances within 0.0005
// the duplicate message; the station stays as it was after Cancel.
TEST_F(PhamVi, MalformedGridsShowTheirMessagesAndCancelKeepsTheStation) {
    ui_.answerDialog(
        [](lv::ui::DialogDriver& d) {
            d.type(1070, Str("-5\t10\r\n0\t10.5\r\n")).type(1074, Str("-3.5 2\r\n3.5 2\r\n")).focus(1059);
            d.click(1010).cancel();
        },
        130);
    ui_.answerDialog(
        [](lv::ui::DialogDriver& d) {
            // The two distances differ by 0.0004, just inside the 0.0005 that counts as a
            // duplicate.
            d.type(1038, Str("10")).type(1027, Str("15 1.2\r\n15.0004 1.1\r\n")).focus(1021).ok();
        },
        157);
    htF3F4nhapsuatracngang().suatracngang(2);
    std::vector<std::string> hop;
    // Only each message's first line is kept; a message without a line break is kept whole. The
    // check below ignores order and further messages.
    for (const Str& m : ui_.messages()) hop.push_back(m.toUtf8().substr(0, m.toUtf8().find('\n')));
    const std::vector<std::string> mong = {"MẶT CẮT NÀY CHƯA CÓ TIM ĐƯỜNG", "Chưa đánh đấu mặt đường ?", "THÔNG BÁO"};
    for (const auto& m : mong) EXPECT_NE(std::find(hop.begin(), hop.end(), m), hop.end()) << m;
    EXPECT_EQ(u8(d().tunhien[2]), "-5.000 \t10.200\r\n0.000 \t10.500\r\n");
    EXPECT_EQ(u8(d().matduong[2]), "-3.500 \t2.000\t*\r\n1.000 \t1.000\t*\r\n");
    EXPECT_EQ(d().sotracngang, 10);
}
