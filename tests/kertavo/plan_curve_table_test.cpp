// The quick horizontal-curve table run with scripted answers.
#include <gtest/gtest.h>

#include <set>

#include "dlgnhapduongcongnamtd.h"
#include "headless.h"

namespace kertavo {
namespace {

using lv::Str;
using lv::ui::DialogDriver;
using lv::ui::IdOk;

// Checks the nine-row curve table: the control number of each cell, the text the cells hold at
// open, and the text the fields hold after OK. Scripts address cells by control number, and the
// arrays read back afterwards use the same row numbers, 1 to 9.
class CurveTable : public lvtest::Headless {};

TEST_F(CurveTable, ControlNumbersOfTheRows) {
    // The numbers follow 1023 + 4 * (row - 1) + column, so row 9 column 3 is 1023 + 32 + 3 = 1058.
    // The one exception is row 1 column 0: the formula gives 1023, the control is 1059.
    const int expected[9][4] = {{1059, 1024, 1025, 1026}, {1027, 1028, 1029, 1030}, {1031, 1032, 1033, 1034},
                                {1035, 1036, 1037, 1038}, {1039, 1040, 1041, 1042}, {1043, 1044, 1045, 1046},
                                {1047, 1048, 1049, 1050}, {1051, 1052, 1053, 1054}, {1055, 1056, 1057, 1058}};
    for (int r = 1; r <= 9; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_EQ(dlgnhapduongcongnamtd::editId(r, c), expected[r - 1][c]) << r << " " << c;
}

TEST_F(CurveTable, RowsStartEmptyWithAZeroAngleAndComeBackAsTyped) {
    dlgnhapduongcongnamtd d;
    std::set<std::string> angles;
    ui.answerDialog(
        [&](DialogDriver& dr) {
            // The set merges equal texts, so a single entry at the end proves that all nine angles
            // open alike.
            for (int r = 1; r <= 9; ++r) angles.insert(dr.text(dlgnhapduongcongnamtd::editId(r, 2)).toUtf8());
            EXPECT_TRUE(dr.text(1059).isEmpty());
            dr.type(1059, Str("Km1+250.5"));
            dr.type(1024, Str("300"));
            dr.type(1025, Str("30d15'20\""));
            dr.type(1026, Str("50"));
            // The last cell of the last row, to catch a table that is read back one row or column
            // short.
            dr.type(1058, Str("70"));
            dr.ok();
        },
        134);
    ASSERT_EQ(d.DoModal(), IdOk);
    EXPECT_EQ(angles, std::set<std::string>{"00d00'00\""});
    EXPECT_EQ(d.lytrinh[1], Str("Km1+250.5"));
    EXPECT_EQ(d.bankinh[1], Str("300"));
    EXPECT_EQ(d.gocduongcong[1], Str("30d15'20\""));
    EXPECT_EQ(d.lchuyentiep[1], Str("50"));
    EXPECT_EQ(d.lchuyentiep[9], Str("70"));
    // An untouched row keeps its opening angle.
    EXPECT_EQ(d.gocduongcong[2], Str("00d00'00\""));
    // Index 0 belongs to no row and stays empty.
    EXPECT_TRUE(d.gocduongcong[0].isEmpty());
    EXPECT_TRUE(shown().empty());
}

} // namespace
} // namespace kertavo
