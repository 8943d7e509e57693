// Menus from tables, key names and accelerator tables.
#include <gtest/gtest.h>

#include "ui/keys.h"
#include "ui/menu.h"

using namespace lv;
using namespace lv::ui;

namespace {

// Each row is parsed and then written back, so its text must be spelled exactly as keyChordText
// writes it, with Ctrl before Shift. In "Ctrl+Num+" the last plus belongs to the key name and is
// not a separator.
TEST(KeyChords, NamesReadAndWriteBack) {
    struct Case {
        const char* text;
        Key key;
        int modifiers;
    } cases[] = {
        {"Ctrl+Z", letterKey('Z'), Ctrl},       {"Ctrl+Shift+Delete", Key::Delete, Ctrl | Shift},
        {"Shift+F1", Key::F1, Shift},           {"F5", Key::F5, NoModifier},
        {"Alt+Backspace", Key::Backspace, Alt}, {"Ctrl+Num+", Key::NumPlus, Ctrl},
        {"Ctrl+Num-", Key::NumMinus, Ctrl},     {"Alt+Num5", Key::Num5, Alt},
        {"Shift+Insert", Key::Insert, Shift},   {"Alt+5", letterKey('5'), Alt},
    };
    for (const auto& c : cases) {
        auto chord = parseKeyChord(Str(c.text));
        // Stops the test here on a failed parse, because the lines below dereference the optional.
        ASSERT_TRUE(chord) << c.text;
        EXPECT_EQ(chord->key, c.key) << c.text;
        EXPECT_EQ(chord->modifiers, c.modifiers) << c.text;
        EXPECT_EQ(keyChordText(*chord).toUtf8(), std::string(c.text));
    }
    // Refused in turn: a modifier with no key, an unknown modifier and an unknown key name.
    EXPECT_FALSE(parseKeyChord(Str("Ctrl+")));
    EXPECT_FALSE(parseKeyChord(Str("Hyper+Q")));
    EXPECT_FALSE(parseKeyChord(Str("F13")));
    // Lower-case letters name the same key.
    EXPECT_EQ(parseKeyChord(Str("ctrl+z")), std::nullopt);
    // Only the letter may change case: "ctrl+z" above is refused for its lower-case modifier.
    EXPECT_EQ(parseKeyChord(Str("Ctrl+z"))->key, letterKey('Z'));
}

TEST(KeyChords, AcceleratorTableFindsTheFirstEntry) {
    AcceleratorTable t;
    ASSERT_TRUE(t.add(Str("Ctrl+Z"), 32792));
    ASSERT_TRUE(t.add(Str("F1"), 57664));
    ASSERT_TRUE(t.add(Str("Shift+F1"), 57664));
    // Text that does not parse is reported by add's false result.
    ASSERT_FALSE(t.add(Str("Ctrl+Nothing"), 1));
    EXPECT_EQ(t.find({letterKey('Z'), Ctrl}), 32792);
    // Modifiers must match exactly, so the Ctrl+Z entry does not answer Ctrl+Shift+Z; 0 means no
    // command.
    EXPECT_EQ(t.find({letterKey('Z'), Ctrl | Shift}), 0);
    EXPECT_EQ(t.find({Key::F1, Shift}), 57664);
    EXPECT_EQ(t.find({Key::F2, NoModifier}), 0);
}

// Top-level positions run from 0 (File) to 3 (Section); the tests below depend on this order and
// on the nesting.
Menu sampleMenu() {
    return Menu({
        menuPopup(Str("  &File"), {menuSeparator(), menuItem(57600, Str("&New\tCtrl+N")),
                                   menuPopup(Str("&More"), {menuItem(33265, Str("Deep"))})}),
        menuPopup(Str("&Edit"), {menuItem(32794, Str("&Redo\tCtrl+Y"))}),
        menuItem(32914, Str("<<&Left")),
        menuItem(32774, Str("Section")),
    });
}

TEST(Menus, ItemsByIdAndByPosition) {
    Menu m = sampleMenu();
    ASSERT_EQ(m.count(), 4);
    EXPECT_TRUE(m.at(0)->isPopup());
    EXPECT_TRUE(m.subMenu(0)->at(0)->isSeparator());
    // The search by id goes down through nested popups: 33265 sits in More, inside File.
    ASSERT_NE(m.findById(33265), nullptr);
    EXPECT_EQ(m.findById(33265)->text, Str("Deep"));
    EXPECT_EQ(m.findById(1), nullptr);
    EXPECT_EQ(m.positionOf(32774), 3);
    EXPECT_EQ(m.positionOf(57600), -1); // only this menu, not its popups

    EXPECT_TRUE(m.enableByPosition(1, false));
    EXPECT_FALSE(m.at(1)->enabled);
    // Only positions 0 to 3 exist, so 9 is refused.
    EXPECT_FALSE(m.enableByPosition(9, false));
    // Reaches the item inside Edit although that popup was disabled above.
    EXPECT_TRUE(m.checkById(32794, true));
    EXPECT_TRUE(m.findById(32794)->checked);

    // The section indicator is rewritten in place with no command.
    EXPECT_TRUE(m.modifyByPosition(3, 0, Str("Section [ 2/7 ]")));
    EXPECT_EQ(m.at(3)->text, Str("Section [ 2/7 ]"));
    EXPECT_EQ(m.at(3)->id, 0);
    // The 0 passed as id replaced 32774, so from then on the entry can be reached only by
    // position.
    EXPECT_EQ(m.findById(32774), nullptr);
}

TEST(Menus, LabelsAndKeyTexts) {
    EXPECT_EQ(menuLabel(Str("&New\tCtrl+N")), Str("New"));
    EXPECT_EQ(menuKeyText(Str("&New\tCtrl+N")), Str("Ctrl+N"));
    EXPECT_EQ(menuLabel(Str("Save &As...")), Str("Save As..."));
    // A doubled ampersand stands for one literal ampersand, while a single one is dropped.
    EXPECT_EQ(menuLabel(Str("R&&D")), Str("R&D"));
    // With no tab in the text, the key part is empty.
    EXPECT_EQ(menuKeyText(Str("Section")), Str());
}

} // namespace
