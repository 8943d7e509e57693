// The cross-section commands are reachable: menu items with their texts,
// enabled, and the keys that reach them on each sheet.
#include "lenhtracngang_fixture.h"
#include "mainfrm.h"

using namespace lvtest;
using lv::Str;
using lv::ui::DialogDriver;
using lv::ui::IdOk;

namespace {

using DinhTuyen = LenhTracNgang;

// The texts are compared whole, so the ampersand of the mnemonic, a space before the tab and the
// key name after it all count: changing a key means changing the menu text and this table too.
TEST_F(DinhTuyen, EveryCommandHasItsMenuItemAndIsEnabled) {
    const struct {
        int id;
        const char* text;
    } items[] = {
        {32772, "Tạo &Mặt Cắt Mới \tF3"},
        {32773, "&Sửa Mặt Cắt Hiện Hành\tF4"},
        {32781, "&Xóa Mặt Cắt Hiện Hành \tDelete"},
        {32783, "&Thiết Kế Nhiều Cắt Ngang Cùng Lúc\tCtrl+H"},
        {32785, "&Nhập Thông Số Trong Phần Trắc Ngang\tF8"},
        {33215, "Th&iết Kế Cống Ngang Đường\tF7"},
        {32841, "Chọn &Rãnh Bên Trái \tAlt+T"},
        {32843, "&Chọn Rãnh Bên Phải \tAlt+P"},
        {32834, "&Thiết Kế Theo Cao Độ Vai Đường"},
        {32836, "Thiết &Kết Rành Theo Cao Độ Chân Ta Luy"},
        {32851, "&Xóa Nhiều Mặt Cắt \tCtrl+Delete"},
        {32855, "&Tìm Mắt Cắt \tCtrl+G"},
        {32859, "&Nâng Cao Độ Tự Nhiên +/- Đơn Vị"},
        {32861, "Tín&h Mức So Sánh"},
        {32863, "&Dịch Tim Đường Tự Nhiên"},
        {32788, "Nhậ&p Chiếu Dài Cây Số \tCtrl+K"},
        {33049, "&Xóa Theo Lý Trình\tCtrl+Shift+Delete"},
        {33259, "&Sửa Lý Trình Cho Cả Trắc Ngang Trắc Dọc Bình Đồ"},
    };
    lv::ui::Menu& menu = app->mainFrame().menu();
    for (const auto& it : items) {
        const lv::ui::MenuItem* m = menu.findById(it.id);
        ASSERT_NE(m, nullptr) << it.id;
        EXPECT_EQ(u8(m->text), it.text);
        EXPECT_TRUE(app->isEnabled(it.id)) << it.id;
    }
    // The first loop searches from the menu root; these ids must also be found inside submenu 3,
    // so moving one of them to another submenu fails here.
    for (int id : {32772, 32773, 32781, 32783, 32785, 32851, 32855, 32859, 32861, 32863}) {
        const lv::ui::MenuItem* m = menu.subMenu(3)->findById(id);
        ASSERT_NE(m, nullptr) << id;
    }
    EXPECT_TRUE(app->isEnabled(33188));
}

// A key need not send the id of the menu item that shows it. F3 maps to 33189 while the item
// labelled F3 is 32772, but Ctrl+H maps to the item's own 32783.
TEST_F(DinhTuyen, KeysReachTheirCommands) {
    const lv::ui::AcceleratorTable& t = app->mainFrame().accelerators();
    const struct {
        const char* key;
        int id;
    } keys[] = {
        {"F3", 33189},
        {"F4", 33190},
        {"Delete", 33191},
        {"F7", 33193},
        {"F8", 33180},
        {"Ctrl+G", 33199},
        {"Ctrl+H", 32783},
        {"Ctrl+K", 32788},
        {"Ctrl+Delete", 32851},
        {"Alt+T", 32841},
        {"Ctrl+Shift+Delete", 33049},
        {"Alt+P", 32843},
    };
    // The parsed chord is dereferenced unchecked, so a name added to the table must be one the
    // parser accepts.
    for (const auto& k : keys) {
        EXPECT_EQ(t.find(*lv::ui::parseKeyChord(Str(k.key))), k.id) << k.key;
        EXPECT_TRUE(app->isEnabled(k.id)) << k.key;
    }
}

// Section 2 is made current so that Delete would have something to remove if it got through. The
// helpers write the fields directly and leave the modified flag clear, so a set flag at the end
// would come from a key.
TEST_F(DinhTuyen, TheSectionKeysDoNothingOnTheProfileSheet) {
    matcatdeu(3);
    ClumviraDoc& d = doc();
    d.chedotracngang = 0;
    d.chedotracdoc = 1;
    d.tracnganghienhanh = 2;
    // F8 on the profile sheet opens the profile settings instead.
    for (const char* k : {"F3", "F4", "Delete", "F7", "Ctrl+G"}) key(k);
    EXPECT_TRUE(ui.dialogs().empty());
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_EQ(d.sotracngang, 3);
    EXPECT_FALSE(d.isModified());
}

// Clearing the backend before each key makes the vector comparison mean exactly one dialog, the
// one this key opened.
TEST_F(DinhTuyen, EachKeyOpensItsFormOnTheCrossSectionSheet) {
    matcatdeu(3);
    doc().tracnganghienhanh = 1;
    const struct {
        const char* key;
        int dialog;
    } keys[] = {{"F3", 130},     {"F4", 130},          {"F7", 178},
                {"F8", 158},     {"Ctrl+G", 133},      {"Ctrl+H", 159},
                {"Ctrl+K", 140}, {"Ctrl+Delete", 136}, {"Ctrl+Shift+Delete", 133}};
    for (const auto& k : keys) {
        ui.clear();
        ui.answerDialog([](DialogDriver& f) { f.cancel(); });
        ASSERT_TRUE(key(k.key)) << k.key;
        EXPECT_EQ(ui.dialogs(), std::vector<int>{k.dialog}) << k.key;
    }
    // Delete is tested apart because it asks through a message box, not a form; the Cancel answer
    // has to be queued before the key is sent.
    ui.clear();
    doc().tracnganghienhanh = 1;
    ui.answerMessage(lv::ui::IdCancel);
    ASSERT_TRUE(key("Delete"));
    EXPECT_EQ(ui.messages().size(), 1u);
}

} // namespace
