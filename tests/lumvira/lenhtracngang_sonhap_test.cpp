// What the cross-section forms refuse, run as scripts through the program's
// keys and menus: letters in a number box, ground rows that are no numbers and
// more ground rows than a section holds keep the form open with a message.
#include <sstream>

#include "lenhtracngang_fixture.h"
#include "ui/script.h"

using namespace lvtest;
using lv::Str;
using lv::ui::DialogDriver;

namespace {

class SoNhap : public LenhTracNgang {
protected:
    void SetUp() override {
        LenhTracNgang::SetUp();
        matcatdeu(3);
        thietke(1);
        doc().tracnganghienhanh = 1;
    }
};

std::string nhieuDong(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += std::to_string(i - 50) + " 5\\r\\n";
    return s;
}

// The text typed used to be taken as 0 (a level of 0 made the section a 12 m
// cut), and rows past the 98th were dropped, without a word.
TEST_F(SoNhap, LettersAreNotTakenAsZeroNorRowsPastTheNinetyEighthDropped) {
    struct Ca {
        const char* ten;
        std::string kichBan;  // answers, then the key or command
        const char* thongBao; // start of the message
    } ca[] = {
        {"F4 design level", "dialog 130\n  type 1072 abc\n  ok\nkey F4\n", "Please enter a number."},
        {"F3 chainage", "dialog 130\n  type 1065 abc\n  ok\nkey F3\n", "Please enter a number."},
        {"F3 chainage beyond a float", "dialog 130\n  type 1065 1e39\n  ok\nkey F3\n", "Please enter a number."},
        {"F3 datum", "dialog 130\n  type 1069 12,5\n  ok\nkey F3\n", "Please enter a number."},
        {"F3 ditch", "dialog 130\n  type 1110 1.2.3\n  ok\nkey F3\n", "Please enter a number."},
        {"F3 ground letters", "dialog 130\n  type 1070 -5 6\\r\\nx y\\r\\n0 5\\r\\n\n  ok\nkey F3\n",
         "Dòng 2 của đường tự nhiên không phải khoảng cách và cao độ:\nx y\n"},
        {"F3 ground commas", "dialog 130\n  type 1070 1,5,6 z\\r\\n0 5\\r\\n\n  ok\nkey F3\n",
         "Dòng 1 của đường tự nhiên"},
        {"F3 ground elevation", "dialog 130\n  type 1070 0 5\\r\\n5 1e39\\r\\n\n  ok\nkey F3\n",
         "Dòng 2 của đường tự nhiên"},
        {"F3 150 ground rows", "dialog 130\n  type 1070 " + nhieuDong(150) + "\n  ok\nkey F3\n",
         "Đường tự nhiên có 150 dòng; một mặt cắt chỉ giữ được 98 dòng"},
        {"F3 99 ground rows, the last without a line end",
         "dialog 130\n  type 1070 " + nhieuDong(99).substr(0, nhieuDong(99).size() - 4) + "\n  ok\nkey F3\n",
         "Đường tự nhiên có 99 dòng; một mặt cắt chỉ giữ được 98 dòng"},
        {"batch design", "dialog 159\n  type 1069 x\n  ok\ncommand 32783\n", "Please enter a number."},
        {"design by elevations", "dialog 130\n  click 1055\n  ok\ndialog 167\n  type 1072 abc\n  ok\nkey F4\n",
         "Please enter a number."},
        {"field book", "dialog 130\n  click 1010\n  ok\ndialog 157\n  type 1038 abc\n  ok\nkey F4\n",
         "Please enter a number."},
        {"raise the ground", "dialog 160\n  type 1023 1e39\n  ok\ncommand 32859\n", "\"1e39\" không phải là số."},
        {"raise the ground, two decimal commas", "dialog 160\n  type 1023 0,5,1\n  ok\ncommand 32859\n",
         "\"0,5,1\" không phải là số."},
    };
    for (const Ca& c : ca) {
        SCOPED_TRACE(c.ten);
        ui.clear();
        // F4 moves the template to the section edited, confirmed or not; the
        // sections themselves must stay.
        const auto cacMatCat = [&] {
            std::string s = std::to_string(doc().sotracngang);
            for (int i = 1; i <= 4; ++i)
                s += "|" + u8(doc().tenmatcat[i]) + " " + u8(doc().lytrinhm[i]) + " " + u8(doc().mucsosanh[i]) + " " +
                     u8(doc().caodothietke[i]) + " " + u8(doc().tunhien[i]) + " " + u8(doc().ranhphai_caododay[i]);
            return s;
        };
        const std::string truoc = cacMatCat();
        EXPECT_EQ(chay("message ok\n" + c.kichBan), 2);
        EXPECT_NE(err.str().find("left it open"), std::string::npos) << err.str();
        ASSERT_FALSE(ui.messages().empty()) << out.str();
        EXPECT_EQ(u8(ui.messages().front()).rfind(c.thongBao, 0), 0u) << u8(ui.messages().front());
        EXPECT_EQ(cacMatCat(), truoc);
    }
}

TEST_F(SoNhap, RefusedBoxTakesTheFocusAndKeepsWhatWasTyped) {
    const std::string dong = [] {
        std::string s;
        for (int i = 0; i < 150; ++i) s += std::to_string(i - 50) + " 5\r\n";
        return s;
    }();
    ui.answerDialog(
        [&](DialogDriver& f) {
            f.type(1072, Str("abc")).type(1070, Str(dong)).ok();
            // The ground box comes first in the form's order.
            EXPECT_FALSE(f.ended());
            EXPECT_EQ(f.dialog().focusedId(), 1070);
            EXPECT_EQ(f.text(1070), Str(dong));
            f.type(1070, Str("-3 11\r\n0 11.5\r\n3 11\r\n")).ok();
            EXPECT_FALSE(f.ended());
            EXPECT_EQ(f.dialog().focusedId(), 1072);
            EXPECT_EQ(f.text(1072), Str("abc"));
            f.type(1072, Str("12")).ok();
        },
        130);
    ASSERT_TRUE(key("F4"));
    const auto m = messages();
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0].rfind("Đường tự nhiên có 150 dòng", 0), 0u) << m[0];
    EXPECT_EQ(m[1], "Please enter a number.");
    EXPECT_EQ(doc().caodothietke[1], Str("12"));
    EXPECT_EQ(doc().tunhien[1], Str("-3.000 \t11.000\r\n0.000 \t11.500\r\n3.000 \t11.000\r\n"));
}

TEST_F(SoNhap, BlankBoxesAndNinetyEightRowsAreTakenAsBefore) {
    ui.answerDialog(
        [&](DialogDriver& f) {
            std::string dong;
            for (int i = 0; i < 98; ++i) dong += std::to_string(i - 50) + " 5\r\n";
            f.type(1072, Str("")).type(1069, Str(" 95 ")).type(1070, Str(dong)).ok();
        },
        130);
    ASSERT_TRUE(key("F4"));
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(doc().caodothietke[1], Str());
    int dong = 0;
    for (char16_t c : doc().tunhien[1].units()) dong += c == u'\n';
    EXPECT_EQ(dong, 98);
}

// The last ground row typed without a line end used to be dropped: of three
// rows two points were kept.
TEST_F(SoNhap, ALastGroundRowTypedWithoutALineEndIsKept) {
    ASSERT_EQ(chay("dialog 130\n  type 1059 MOI\n  type 1062 0\n  type 1065 500\n"
                   "  type 1070 -5 13\\n0 13.2\\n5 13.4\n  ok\nkey F3\n"),
              0)
        << err.str();
    ASSERT_EQ(doc().sotracngang, 4);
    EXPECT_EQ(doc().tenmatcat[4], Str("MOI"));
    EXPECT_EQ(doc().tunhien[4], Str("-5.000 \t13.000\r\n0.000 \t13.200\r\n5.000 \t13.400\r\n"));
}

} // namespace

// The superelevation box is a note of up to ten characters that nothing
// computes with: "4%" used to be refused as no number, and the section could
// not be entered.
TEST_F(SoNhap, TheSuperelevationTakesATextAsTyped) {
    const struct {
        const char* ten;
        std::string kichBan;
        int matCat; // the section that takes it
        const char* sieuCao;
    } ca[] = {
        {"F4", "dialog 130\n  type 19055 4%\n  ok\nkey F4\n", 1, "4%"},
        {"F4, ten letters", "dialog 130\n  type 19055 siêu cao 6\n  ok\nkey F4\n", 1, "siêu cao 6"},
        {"F3",
         "dialog 130\n  type 1059 C35\n  type 1065 35\n  type 1070 -5 13\\n0 13.2\\n5 13.4\n"
         "  type 19055 i = 2.5 %\n  ok\nkey F3\n",
         4, "i = 2.5 %"},
    };
    for (const auto& c : ca) {
        SCOPED_TRACE(c.ten);
        ui.clear();
        ASSERT_EQ(chay(c.kichBan), 0) << err.str();
        EXPECT_TRUE(messages().empty());
        EXPECT_EQ(u8(doc().sieucao[c.matCat]), c.sieuCao);
    }
    EXPECT_EQ(u8(doc().tenmatcat[4]), "C35");
}
