#include <gtest/gtest.h>

#include <string>

#include "text/str.h"
#include "text/vni.h"

using lv::Str;
using lv::unicodeToVni;
using lv::vniToUnicode;

namespace {

struct Pair {
    const char* vni; // VNI bytes written with their Latin-1 look-alikes
    const char* unicode;
};

// Captions as the program keeps them, and their Unicode forms.
const Pair kCaptions[] = {
    {"S veùt ", "S vét "},
    {"Kieåu Soá Lieäu Nhaäp Cao Ñoä", "Kiểu Số Liệu Nhập Cao Độ"},
    {"Nhaäp Theo Soá Ñoïc Mia", "Nhập Theo Số Đọc Mia"},
    {"Ñöôøng", "Đường"},
    {"ÑÖÔØNG CONG", "ĐƯỜNG CONG"},
    {"Caét ngang", "Cắt ngang"},
    {"Khoái löôïng ñaøo ñaép", "Khối lượng đào đắp"},
    {"Thieát keá", "Thiết kế"},
    {"Chieàu daøi", "Chiều dài"},
    {"Tyû leä", "Tỷ lệ"},
    {"Ñòa hình", "Địa hình"},
    {"Möïc nöôùc", "Mực nước"},
    {"Ñoä doác", "Độ dốc"},
    {"Ghi chuù: 1:100", "Ghi chú: 1:100"},
    {"", ""},
};

// Every Vietnamese letter, each row in the tones level, acute, grave, hook,
// tilde, dot.
const char* const kLetters[] = {
    "aáàảãạ", "ăắằẳẵặ", "âấầẩẫậ", "eéèẻẽẹ", "êếềểễệ", "iíìỉĩị", "oóòỏõọ", "ôốồổỗộ", "ơớờởỡợ",
    "uúùủũụ", "ưứừửữự", "yýỳỷỹỵ", "AÁÀẢÃẠ", "ĂẮẰẲẴẶ", "ÂẤẦẨẪẬ", "EÉÈẺẼẸ", "ÊẾỀỂỄỆ", "IÍÌỈĨỊ",
    "OÓÒỎÕỌ", "ÔỐỒỔỖỘ", "ƠỚỜỞỠỢ", "UÚÙỦŨỤ", "ƯỨỪỬỮỰ", "YÝỲỶỸỴ", "đĐ",
};

} // namespace

TEST(Vni, CaptionsConvertBothWays) {
    for (const auto& p : kCaptions) {
        EXPECT_EQ(vniToUnicode(Str(p.vni)).toUtf8(), p.unicode) << p.vni;
        EXPECT_EQ(unicodeToVni(Str(p.unicode)).units(), Str(p.vni).units()) << p.unicode;
    }
}

TEST(Vni, LettersUseTheVniBytes) {
    const Pair cases[] = {
        {"aù", "á"}, {"aø", "à"}, {"aû", "ả"}, {"aõ", "ã"}, {"aï", "ạ"}, {"aê", "ă"}, {"aé", "ắ"},
        {"aè", "ằ"}, {"aú", "ẳ"}, {"aü", "ẵ"}, {"aë", "ặ"}, {"aâ", "â"}, {"aá", "ấ"}, {"aà", "ầ"},
        {"aå", "ẩ"}, {"aã", "ẫ"}, {"aä", "ậ"}, {"í", "í"},  {"ì", "ì"},  {"æ", "ỉ"},  {"ó", "ĩ"},
        {"ò", "ị"},  {"î", "ỵ"},  {"ö", "ư"},  {"ô", "ơ"},  {"ñ", "đ"},  {"öù", "ứ"}, {"ôï", "ợ"},
        {"AÙ", "Á"}, {"AÊ", "Ă"}, {"AË", "Ặ"}, {"EÂ", "Ê"}, {"OÃ", "Ỗ"}, {"Í", "Í"},  {"Ò", "Ị"},
        {"Î", "Ỵ"},  {"Ö", "Ư"},  {"Ô", "Ơ"},  {"Ñ", "Đ"},  {"ÖØ", "Ừ"}, {"yù", "ý"}, {"YÕ", "Ỹ"},
    };
    for (const auto& p : cases) {
        EXPECT_EQ(unicodeToVni(Str(p.unicode)).units(), Str(p.vni).units()) << p.unicode;
        EXPECT_EQ(vniToUnicode(Str(p.vni)).toUtf8(), p.unicode) << p.vni;
    }
}

TEST(Vni, EveryLetterSurvivesARoundTrip) {
    int count = 0;
    for (const char* row : kLetters) {
        const Str letters(row);
        for (int i = 0; i < letters.length(); ++i) {
            const Str one(letters.at(i));
            const Str vni = unicodeToVni(one);
            for (char16_t u : vni.units()) EXPECT_LE(u, 0xFF) << one.toUtf8();
            EXPECT_EQ(vniToUnicode(vni), one) << one.toUtf8();
            ++count;
        }
    }
    EXPECT_EQ(count, 24 * 6 + 2);
}

TEST(Vni, DecomposedUnicodeIsComposedFirst) {
    // e + circumflex + hook, o + horn + grave, a + breve + dot, u + acute.
    const Str decomposed(
        std::u16string(u"Ki\u0065\u0302\u0309u \u01A1 \u006F\u031B\u0300 \u0061\u0306\u0323 \u0075\u0301"));
    EXPECT_EQ(vniToUnicode(unicodeToVni(decomposed)).toUtf8(), "Kiểu ơ ờ ặ ú");
    EXPECT_EQ(unicodeToVni(Str(std::u16string(u"\u0065\u0301"))).units(), Str("eù").units());
}

TEST(Vni, OtherTextPassesThrough) {
    EXPECT_EQ(vniToUnicode(Str("Km0+20 (m) 1:100\t*")), Str("Km0+20 (m) 1:100\t*"));
    EXPECT_EQ(unicodeToVni(Str("Km0+20 (m)")), Str("Km0+20 (m)"));
    // Units above 0xFF in a VNI text, and characters VNI cannot write, stay as they are.
    EXPECT_EQ(vniToUnicode(Str("Ñường")).toUtf8(), "Đường");
    EXPECT_EQ(unicodeToVni(Str("Ω €")), Str("Ω €"));
    // A mark byte with no letter before it stays a unit of its own.
    EXPECT_EQ(vniToUnicode(Str("ù")).units(), Str("ù").units());
    // A mark that does not fit the letter (breve on e) is not joined.
    EXPECT_EQ(vniToUnicode(Str("eê")).units(), Str("eê").units());
}

TEST(Vni, MarkCaseFollowsTheLetter) {
    // Texts typed with a mark of the other case still read as the letter.
    EXPECT_EQ(vniToUnicode(Str("aÙ")).toUtf8(), "á");
    EXPECT_EQ(vniToUnicode(Str("Aù")).toUtf8(), "Á");
}
