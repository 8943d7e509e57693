// Batch design (tktn) and the pavement-structure file of the plug-in's two
// forms, run in the host as a user runs them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "banghi.h"
#include "cad/host.h"
#include "cdocdata.h"
#include "nhaptracngang/htF3F4nhapsuatracngang.h"
#include "nhaptracngang/htthietkehangloattn.h"
#include "plugin_tuyen1.h"
#include "str_print.h"
#include "ui/prompt.h"

using lv::Str;
using namespace lv::cad;

namespace {

// Gives each test the same five stations with known values, so that a changed field shows the
// batch wrote it and an unchanged one shows it did not. The base fixture supplies the host, the
// headless dialogs and the temporary folder.
class HangLoat : public lvtest::PlugInTuyen1 {
protected:
    void SetUp() override {
        PlugInTuyen1::SetUp();
        // A fatal assertion in the base's SetUp only returns from that function, so without this
        // check the filling below would run on a host that failed to start.
        if (HasFatalFailure()) return;
        // Five stations 0+100 .. 0+500, each with its own values.
        CDocData& d = layCDocData();
        d.sotracngang = 5;
        // Stations count from 1 in these arrays; the lists in the batch form count from 0.
        for (int i = 1; i <= 5; ++i) {
            d.lytrinhkm[i] = Str("1");
            d.lytrinhm[i] = Str(std::to_string(i * 100).c_str());
            d.mucsosanh[i] = Str("90");
            d.caodothietke[i] = Str("10");
            d.dayboviatrai[i] = 0.2f;
            d.daokhuon_caododay[i] = 7.0f;
            d.ranhtrai[i] = 1;
        }
    }
    std::string tep(const char* ten) { return (thuMuc() / ten).string(); }
    // Binary mode keeps line ends and zero bytes as they are on disk, which the byte comparisons
    // need.
    static std::string noiDung(const std::string& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
};

using lvtest::u8;

} // namespace

TEST_F(HangLoat, TheRangeListsNameStationsByChainageAndOnlyTheRangeChanges) {
    Str muc3;
    // The answer is queued before tktn runs, because the command opens its form inside run().
    ui_.answerDialog(
        [&](lv::ui::DialogDriver& d) {
            auto* tu = d.dialog().control(115);
            ASSERT_TRUE(tu);
            EXPECT_EQ(tu->count(), 5);
            muc3 = tu->itemText(2);
            // List positions 1 and 3 are stations 2 and 4, both ends included.
            d.select(115, 1).select(116, 3);
            // The single blank counts as typed text and replaces 90. Box 1072 is left empty, so
            // the design level stays 10.
            d.type(1069, Str(" ")).type(1074, Str("-3.5 2*\r\n3.5 2*\r\n")).type(1113, Str("-0.0002"));
            d.type(1111, Str("0")).check(1002, 1).ok();
        },
        159);
    ASSERT_EQ(host().commands().run(Str("tktn")), Status::Ok);
    EXPECT_EQ(u8(muc3), "3 Km1+300");
    CDocData& d = layCDocData();
    for (int i = 1; i <= 5; ++i) {
        const bool trong = i >= 2 && i <= 4;
        EXPECT_EQ(u8(d.mucsosanh[i]), trong ? " " : "90") << i;
        EXPECT_EQ(u8(d.caodothietke[i]), "10") << i;
        EXPECT_EQ(u8(d.matduong[i]), trong ? "-3.500 \t2.000\t*\r\n3.500 \t2.000\t*\r\n" : "") << i;
        EXPECT_FLOAT_EQ(d.daokhuon_caododay[i], trong ? -0.0002f : 7.0f) << i;
        EXPECT_FLOAT_EQ(d.dayboviatrai[i], 0.2f) << i;
        EXPECT_EQ(d.ranhtrai[i], trong ? 0 : 1) << i;
    }
}

TEST_F(HangLoat, TakeAllClearsTheTextsAndNothingIsWrittenOnCancelOrAReversedRange) {
    ui_.answerDialog([](lv::ui::DialogDriver& d) { d.type(1069, Str("50")).cancel(); }, 159);
    ASSERT_EQ(host().commands().run(Str("tktn")), Status::Ok);
    // Position 4 is station 5 and position 2 is station 3: the range runs backwards, and OK still
    // returns Ok without writing.
    ui_.answerDialog([](lv::ui::DialogDriver& d) { d.select(115, 4).select(116, 2).type(1069, Str("50")).ok(); }, 159);
    ASSERT_EQ(host().commands().run(Str("tktn")), Status::Ok);
    CDocData& d = layCDocData();
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(u8(d.mucsosanh[i]), "90") << i;

    // Only the end of the range is set, to station 1. With 1003 checked, boxes left empty are
    // taken too, so they clear what the station held.
    ui_.answerDialog([](lv::ui::DialogDriver& d) { d.select(116, 0).type(1113, Str("0.00005")).check(1003, 1).ok(); },
                     159);
    ASSERT_EQ(host().commands().run(Str("tktn")), Status::Ok);
    EXPECT_EQ(u8(d.mucsosanh[1]), "");
    EXPECT_FLOAT_EQ(d.dayboviatrai[1], 0.0f);
    EXPECT_FLOAT_EQ(d.daokhuon_caododay[1], 0.00005f);
    // Even with everything taken, the ditch flag keeps its 1.
    EXPECT_EQ(d.ranhtrai[1], 1);
    EXPECT_EQ(u8(d.mucsosanh[2]), "90");
}

TEST_F(HangLoat, OneStructureFileServesBothFormsAndAnEmptyFormWrites116Bytes) {
    const std::string rong = tep("rong.mat");
    {
        htF3F4nhapsuatracngang e;
        ui_.answerFile(Str(rong));
        e.OnClickedSaveKetcaumat();
    }
    std::string mongDoi;
    // Each empty text takes four bytes, the marker FF FE FF and a length of 0, so 29 texts make
    // 116. The explicit size 4 keeps the closing zero byte, which a plain C string would lose.
    for (int k = 0; k < 29; ++k) mongDoi += std::string("\xFF\xFE\xFF\x00", 4);
    EXPECT_EQ(noiDung(rong), mongDoi);

    // Saved from the batch form, opened in the editor: the right berm lands in
    // 1092, the left one in 1082.
    const std::string them = tep("them.mat");
    ui_.answerDialog(
        [&](lv::ui::DialogDriver& d) {
            d.type(19046, Str("1.5")).type(1081, Str("0.75")).type(1073, Str("0.2"));
            // The file name must be queued before the click on 1084 asks for it. The form is then
            // cancelled, yet the file has been written.
            ui_.answerFile(Str(them));
            d.click(1084).cancel();
        },
        159);
    ASSERT_EQ(host().commands().run(Str("tktn")), Status::Ok);
    htF3F4nhapsuatracngang e;
    // This old value must give way to 0.75 from the file, while the section's name, which the file
    // does not hold, must survive.
    e.bthemtrai = Str("giu");
    e.tenmatcat = Str("MC");
    ui_.answerFile(Str(them));
    e.OnClickedOpenKetcaumat();
    EXPECT_EQ(u8(e.bthemphai), "1.5");
    EXPECT_EQ(u8(e.bthemtrai), "0.75");
    EXPECT_EQ(u8(e.lechtam), "0.2");
    EXPECT_EQ(u8(e.tenmatcat), "MC");
    // Opened from the empty file, the 29 texts are emptied and the rest kept.
    ui_.answerFile(Str(rong));
    // The same editor is reused, so the 1.5 loaded before has to be overwritten by an empty text.
    e.OnClickedOpenKetcaumat();
    EXPECT_EQ(u8(e.bthemphai), "");
    EXPECT_EQ(u8(e.tenmatcat), "MC");
}
