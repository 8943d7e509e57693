// Dialog 139: the annotation settings come from the route record, the side
// buttons keep one choice per group, and OK stores what was shown.
#include <gtest/gtest.h>

#include "banghi.h"
#include "cdata.h"
#include "plugin_tuyen1.h"
#include "tuyen/htdientencoctracngang_dtc.h"
#include "ui/prompt.h"

using lv::Str;
using H = htdientencoctracngang_dtc;

namespace {

class HopThoaiGhiChu : public lvtest::PlugInTuyen1 {};

TEST_F(HopThoaiGhiChu, SideButtonsKeepOneChoiceAndTypedValuesSurviveAClick) {
    H dlg;
    ui_.answerDialog(
        [&](lv::ui::DialogDriver&) {
            // The drawing's settings: names on the left, curve labels on the left.
            EXPECT_EQ(dlg.control(H::IDC_TENCOCTRAI)->check(), 1);
            EXPECT_EQ(dlg.control(H::IDC_TENCOCPHAI)->check(), 0);
            EXPECT_EQ(dlg.control(H::IDC_KCTENCOC1)->text(), Str("6"));
            dlg.userClick(H::IDC_TENCOCSOLE);
            EXPECT_EQ(std::make_tuple(dlg.tencocphaidh, dlg.tencoctraidh, dlg.tencocsoledh), std::make_tuple(1, 1, 0));
            dlg.userEdit(H::IDC_CAOCHUTENCOC, Str("2.5"));
            dlg.userClick(H::IDC_TENCOCTRAI);
            EXPECT_EQ(std::make_tuple(dlg.tencocphaidh, dlg.tencoctraidh, dlg.tencocsoledh), std::make_tuple(1, 0, 1));
            EXPECT_EQ(dlg.caochutencocdh, 2.5);
            // Clicking the chosen curve button again keeps it.
            dlg.userClick(H::IDC_THONGSODINHTRAI);
            dlg.userClick(H::IDC_THONGSODINHTRAI);
            EXPECT_EQ(std::make_tuple(dlg.thongsodinhtraidh, dlg.thongsodinhphaidh), std::make_tuple(0, 1));
            dlg.userClick(lv::ui::IdOk);
        },
        H::IDD);
    dlg.dientencoctracngang_dtc();
    const CData& d = layCData();
    EXPECT_EQ(d.caochutencocdh, 2.5);
    EXPECT_EQ(d.tencoctraidh, 0);
    // Unchosen buttons read back as -1: not chosen, as 1 is.
    EXPECT_EQ(d.tencocphaidh, -1);
    EXPECT_EQ(d.tencocsoledh, -1);
    EXPECT_EQ(d.thongsodinhphaidh, -1);
}

TEST_F(HopThoaiGhiChu, NameRuleFromTheChainageText) {
    struct Ca {
        const char* lytrinh;
        bool co;
        const char* ten;
    } ca[] = {{"3+000", true, "KM"},   {"3+100", true, "H1"},     {"3+600", true, "H6"},   {"3+120", false, ""},
              {"3+1000", true, "H10"}, {"3+099.996", true, "H1"}, {"0+2100", true, "H21"}, {"3+050", false, ""}};
    for (const Ca& c : ca) {
        Str ten("x");
        EXPECT_EQ(H::kiemtratencocH(Str(c.lytrinh), ten), c.co) << c.lytrinh;
        EXPECT_EQ(ten, Str(c.ten)) << c.lytrinh;
    }
}

} // namespace
