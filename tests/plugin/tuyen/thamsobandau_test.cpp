// The route start parameters: the records open in the dialog and come back
// from it only on OK.
#include <gtest/gtest.h>

#include "banghi.h"
#include "cdata.h"
#include "cdocdata.h"
#include "plugin_tuyen1.h"
#include "tuyen/htdhthamsobandauphandiahinh.h"
#include "ui/prompt.h"

using lv::Str;
using lv::ui::DialogStep;
using K = lv::ui::DialogStep::Kind;
using H = htdhthamsobandauphandiahinh;

namespace {

class ThamSoBanDau : public lvtest::PlugInTuyen1 {
protected:
    // The answer is queued before the dialog is opened, because the call below runs it through to
    // its closing step. The dialog object is a temporary, so the tests can only see what reached
    // the shared records.
    void chay(std::vector<DialogStep> buoc) {
        ui_.answerDialog(lv::ui::DialogAnswer{H::IDD, std::move(buoc), {}});
        H().nhapthamsochotuyenthietkephandiahinh();
    }
};

TEST_F(ThamSoBanDau, OkStoresEveryFieldAsTyped) {
    chay({{K::Select, H::IDC_VANTOC, {}, 5},
          {K::Type, H::IDC_LYTRINHDAUTUYEN, Str("2345"), 0},
          {K::Type, H::IDC_TYLE, Str("500"), 0},
          {K::Type, H::IDC_SOLE, Str("3"), 0},
          {K::Type, H::IDC_CAOCHUGHICHU, Str("1.5"), 0},
          {K::Type, H::IDC_CAOCHUTENCOC, Str("2.5"), 0},
          {K::Type, H::IDC_CAOCHUCAODO, Str("0.75"), 0},
          {K::Ok, 0, Str(), 0}});
    // Entry 5 of the speed list, counted from 0, stands for 100.
    EXPECT_EQ(layCDocData().dcnam_macdinh1, 100);
    // The chainage is stored as the text typed, not rewritten as 2+345.
    EXPECT_EQ(layCDocData().lytrinhdautuyen, Str("2345"));
    EXPECT_EQ(layCData().tylebandodiahinh, 500);
    EXPECT_EQ(layCData().solebandodiahinh, 3);
    // 1.5, 2.5 and 0.75 are exact in binary, so plain equality is enough.
    EXPECT_EQ(layCData().caochughichudh, 1.5);
    EXPECT_EQ(layCData().caochutencocdh, 2.5);
    EXPECT_EQ(layCData().caochucaododh, 0.75);
}

TEST_F(ThamSoBanDau, SpeedOutsideTheListIsKeptAndCancelChangesNothing) {
    layCDocData().dcnam_macdinh1 = 50;
    H dlg;
    // A callback answers here because the selection has to be read while the dialog is open; 50
    // matches no entry, hence -1. Button 1 is OK, which must not overwrite the stored 50.
    ui_.answerDialog(
        [&](lv::ui::DialogDriver&) {
            EXPECT_EQ(dlg.control(H::IDC_VANTOC)->curSel(), -1);
            dlg.userClick(1);
        },
        H::IDD);
    dlg.nhapthamsochotuyenthietkephandiahinh();
    EXPECT_EQ(layCDocData().dcnam_macdinh1, 50);

    const Str truoc = layCDocData().lytrinhdautuyen;
    chay({{K::Select, H::IDC_VANTOC, {}, 0},
          {K::Type, H::IDC_LYTRINHDAUTUYEN, Str("9+000"), 0},
          {K::Type, H::IDC_TYLE, Str("200"), 0},
          {K::Cancel, 0, Str(), 0}});
    EXPECT_EQ(layCDocData().dcnam_macdinh1, 50);
    EXPECT_EQ(layCDocData().lytrinhdautuyen, truoc);
    // 1000 is the scale held before the dialog opened; the typed 200 is dropped.
    EXPECT_EQ(layCData().tylebandodiahinh, 1000);
}

} // namespace
