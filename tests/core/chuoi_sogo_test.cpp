// Numbers and chainages as typed, read one way by both programs: a decimal
// comma is the point, and a text that is no number is refused whole, where
// the C reading takes what it can ("250 abc" as 250, "2,5" as 2).
#include <gtest/gtest.h>

#include <optional>

#include "chuoi/sogo.h"
#include "text/str.h"

using lv::Str;

namespace {

std::string u8(const std::optional<Str>& t) { return t ? t->toUtf8() : std::string("(none)"); }

} // namespace

TEST(SoGo, NumbersAsTyped) {
    struct Ca {
        const char* chu;
        const char* ra; // the text the readers take, or null where refused
        double so;
    };
    const Ca bang[] = {
        {"2.5", "2.5", 2.5},
        {"2,5", "2.5", 2.5},
        {"250,000", "250.000", 250.0},
        {"  -0,5\t", "-0.5", -0.5},
        {"+7", "+7", 7.0},
        {",5", ".5", 0.5},
        {"5,", "5.", 5.0},
        {"12345678901234567890", "12345678901234567890", 12345678901234567890.0},
        {"", nullptr, 0},
        {"   ", nullptr, 0},
        {"abc", nullptr, 0},
        {"250 abc", nullptr, 0},
        {"nea", nullptr, 0},
        {"250,2.5", nullptr, 0},
        {"2,5,1", nullptr, 0},
        {"1 000", nullptr, 0},
        {"1e3", nullptr, 0},
        {"0x10", nullptr, 0},
        {"nan", nullptr, 0},
        {"inf", nullptr, 0},
        {"-", nullptr, 0},
        {",", nullptr, 0},
        {"+-1", nullptr, 0},
        {"1+000", nullptr, 0},
    };
    for (const Ca& c : bang) {
        SCOPED_TRACE(c.chu);
        EXPECT_EQ(u8(lv::sogo::chuSo(Str(c.chu))), c.ra ? c.ra : "(none)");
        const std::optional<double> v = lv::sogo::docSo(Str(c.chu));
        ASSERT_EQ(v.has_value(), c.ra != nullptr);
        if (v) {
            EXPECT_DOUBLE_EQ(*v, c.so);
        }
    }
    // Digits no double holds are no number.
    EXPECT_FALSE(lv::sogo::docSo(Str(std::string(400, '9'))));
}

TEST(SoGo, ChainagesAsTypedAndAsStored) {
    struct Ca {
        const char* chu;
        const char* go; // as typed: the text the readers take, or null where refused
        bool luu;       // a chainage as a line stores it
    };
    const Ca bang[] = {
        {"0+115", "0+115", true},     {"0+115,5", "0+115.5", false}, {" 1+250.50 ", "1+250.50", true},
        {"1250,5", "1250.5", false},  {"-0.5", "-0.5", true},        {"+50", "+50", true},
        {"-0+100", nullptr, true},    {"1+-500", nullptr, true},     {"0++115", nullptr, true},
        {"0+1,15,5", nullptr, false}, {"0.5+100", nullptr, false},   {"0+", nullptr, false},
        {"abc", nullptr, false},      {"nea", nullptr, false},       {"", nullptr, false},
        {"nan", nullptr, false},      {"0+1e2", nullptr, false},
    };
    for (const Ca& c : bang) {
        SCOPED_TRACE(c.chu);
        EXPECT_EQ(u8(lv::sogo::chuLyTrinh(Str(c.chu))), c.go ? c.go : "(none)");
        EXPECT_EQ(lv::sogo::laLyTrinhLuu(Str(c.chu)), c.luu);
    }
}
