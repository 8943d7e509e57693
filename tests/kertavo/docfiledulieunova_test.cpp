// The NovaTDN import options: defaults, the two pairs of boxes behaving as
// option buttons, and OK and Cancel.
#include <gtest/gtest.h>

#include "docfiledulieunova.h"
#include "headless.h"

using kertavo::docfiledulieunova;
using lv::ui::DialogDriver;
using lvtest::Headless;
using lvtest::u8;

namespace {

using NovaOptions = Headless;

struct ClickCase {
    int box;
    int tinhtaitim, le, caodo, chenhcao;
};

} // namespace

TEST_F(NovaOptions, DefaultsAndLayout) {
    docfiledulieunova d;
    EXPECT_EQ(d.templateId(), 19007);
    EXPECT_EQ(u8(d.caption()), "ĐỌC FILE DỮ LIỆU NOVA");
    EXPECT_EQ(u8(d.dialogTemplate().fontName), "Tahoma");
    EXPECT_EQ(d.dialogTemplate().cx, 147);
    EXPECT_EQ(d.dialogTemplate().cy, 172);
    EXPECT_EQ(d.khoangcachtaitim, 1);
    EXPECT_EQ(d.khoangcachle, 0);
    EXPECT_EQ(d.theocaodo, 1);
    EXPECT_EQ(d.theochenhcao, 0);
    EXPECT_EQ(u8(d.itemText(19056)), "&Khoảng cách tính tại tim");
    EXPECT_EQ(u8(d.itemText(19057)), "K&hoảng cách lẻ");
    EXPECT_EQ(u8(d.itemText(19058)), "&Số liệu theo cao độ");
    EXPECT_EQ(u8(d.itemText(19059)), "Số liệ&u chênh cao với điểm kế cận");
}

// Each click ticks the clicked box and clears its partner; clicking a box that
// is already ticked leaves it ticked. The other pair is never touched.
TEST_F(NovaOptions, EachPairKeepsExactlyOneBoxTicked) {
    const ClickCase cases[] = {
        {19057, 0, 1, 1, 0},
        {19056, 1, 0, 1, 0}, // 19056 is ticked already: it stays
        {19059, 1, 0, 0, 1},
        {19058, 1, 0, 1, 0},
    };
    for (const ClickCase& c : cases) {
        docfiledulieunova d;
        ui.answerDialog(
            [&](DialogDriver& drv) {
                EXPECT_EQ(drv.checked(19056), 1);
                EXPECT_EQ(drv.checked(19058), 1);
                drv.click(c.box);
                EXPECT_EQ(drv.checked(19056), c.tinhtaitim) << c.box;
                EXPECT_EQ(drv.checked(19057), c.le) << c.box;
                EXPECT_EQ(drv.checked(19058), c.caodo) << c.box;
                EXPECT_EQ(drv.checked(19059), c.chenhcao) << c.box;
                drv.ok();
            },
            19007);
        ASSERT_EQ(d.doModal(), lv::ui::IdOk);
        EXPECT_EQ(d.khoangcachtaitim, c.tinhtaitim) << c.box;
        EXPECT_EQ(d.khoangcachle, c.le) << c.box;
        EXPECT_EQ(d.theocaodo, c.caodo) << c.box;
        EXPECT_EQ(d.theochenhcao, c.chenhcao) << c.box;
    }
}

TEST_F(NovaOptions, BothNonDefaultChoicesComeBackAfterOk) {
    docfiledulieunova d;
    ui.answerDialog([](DialogDriver& drv) { drv.click(19057).click(19059).click(19059).ok(); }, 19007);
    ASSERT_EQ(d.doModal(), lv::ui::IdOk);
    EXPECT_EQ(d.khoangcachle, 1);
    EXPECT_EQ(d.khoangcachtaitim, 0);
    EXPECT_EQ(d.theochenhcao, 1);
    EXPECT_EQ(d.theocaodo, 0);
}

TEST_F(NovaOptions, MembersSetByTheCallerAreShownAndCancelKeepsThem) {
    docfiledulieunova d;
    d.khoangcachle = 1;
    d.khoangcachtaitim = 0;
    ui.answerDialog([](DialogDriver& drv) {
        EXPECT_EQ(drv.checked(19057), 1);
        EXPECT_EQ(drv.checked(19056), 0);
        drv.click(19056).cancel();
    });
    EXPECT_EQ(d.doModal(), lv::ui::IdCancel);
    // The click's handler read and wrote the members, as the dialog's handlers do.
    EXPECT_EQ(d.khoangcachtaitim, 1);
    EXPECT_EQ(d.khoangcachle, 0);
}
