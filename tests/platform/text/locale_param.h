#pragma once
// Runs a test once in the C locale and once under a locale with a decimal
// comma: number reading and formatting must give the same texts in both.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace lvtest {

class UnderLocale : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        if (!std::setlocale(LC_ALL, GetParam())) {
            // tools/setup.sh installs the locale; running without it is a choice
            // someone makes on purpose, not something a missing package decides.
            if (std::getenv("LUMVIRA_SKIP_LOCALE_TESTS"))
                GTEST_SKIP() << "locale " << GetParam() << " skipped on request";
            FAIL() << "locale " << GetParam() << " is not installed (tools/setup.sh generates it; set "
                   << "LUMVIRA_SKIP_LOCALE_TESTS=1 to skip these cases on purpose)";
        }
        if (std::string(GetParam()) != "C") {
            // Make sure the locale really changes the C library's numbers.
            char buf[16];
            std::snprintf(buf, sizeof buf, "%.1f", 1.5);
            if (std::string(buf) != "1,5") GTEST_SKIP() << "locale " << GetParam() << " has no decimal comma";
        }
    }
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

inline std::string localeName(const ::testing::TestParamInfo<const char*>& info) {
    return std::string(info.param) == "C" ? "C" : "DecimalComma";
}

} // namespace lvtest

#define LV_INSTANTIATE_UNDER_LOCALES(Suite)                                                                            \
    INSTANTIATE_TEST_SUITE_P(Locales, Suite, ::testing::Values("C", "de_DE.UTF-8"), lvtest::localeName)
