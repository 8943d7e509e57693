// The cross-section grids without a window: every notice reaches the caller's
// callbacks, the question of the pavement marks its own one, and an object
// given no callbacks keeps quiet. The grid rules are tested in full through
// the cross-section form (tests/kertavo), which derives from this class.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tracngang/luoimatcat.h"

namespace lv::tracngang {
namespace {

using Messages = std::vector<std::string>;

// Expected texts are compared as whole UTF-8 strings, so the spacing inside the example rows and
// the bare \n breaks count. The grids themselves end their rows with \r\n.
const std::string noCentre =
    "MẶT CẮT NÀY CHƯA CÓ TIM ĐƯỜNG\nXIN SỬA LẠI\nVÍ DỤ\n-2.560    2.560\n0.000    3.564\n5.500    2.789";
const std::string centreOutside = "THÔNG BÁO\nCó một mặt cắt đã dịch tim ngoài phạm vi khảo sát !\nDữ liệu bị mất "
                                  "\nCó thể kiểm tra và phục hồi dữ liệu cũ !";
const std::string xOutside = "THÔNG BÁO\nTọa độ x cần tính nằm ngoài phạm vi đường thiên nhiên?\nXem dữ liệu \nCó "
                             "thể kiểm tra và phục hồi dữ liệu cũ !";
const std::string oddMarks = "Số điểm đánh dấu mặt đường là một số chẵn, bạm xem lại ?";
// No mark at all is a separate case from an odd number: zero marks give this plain notice, while a
// single mark gives the question above.
const std::string noMark = "Chưa đánh đấu mặt đường ?\nVí dụ :\n-3.5 \t3*\n3.5 \t3*";

// Ground already in normal form: three decimals, a space and a tab between columns, \r\n after
// each row. It rises 0.25 per unit left of the centre and falls 0.2 per unit right of it; the
// expected heights of the shift and elevation cases follow from these two slopes.
const char* const ground = "-2.000 \t3.000\r\n0.000 \t3.500 \t*\r\n2.000 \t3.100\r\n";

// The two channels are recorded apart, so a message that arrives through the wrong callback fails
// the test even when its text is right.
struct Heard {
    Messages notices;
    Messages questions;
};

// One call on a grid object with everything it must produce. An operation that returns more than a
// text folds its outputs into the one result string inside run.
struct SpeakingCase {
    const char* name;
    QuyTacLuoi luoi;
    std::function<std::string(const LuoiMatCat&)> run;
    std::string result;
    Messages notices;
    Messages questions;
};

class GridNotices : public ::testing::TestWithParam<SpeakingCase> {};

// The callbacks hold references to heard, so it is declared before the grid object and outlives
// it. Whole lists are compared, which pins the number and order of messages and makes an empty
// list mean that nothing may be said.
TEST_P(GridNotices, ReachTheCallbacksAndTheResultStands) {
    const SpeakingCase& c = GetParam();
    Heard heard;
    const LuoiMatCat luoi(
        c.luoi, [&](const Str& s) { heard.notices.push_back(s.toUtf8()); },
        [&](const Str& s) { heard.questions.push_back(s.toUtf8()); });
    // The operation has to run before the lists are compared, because the callbacks fill them
    // during this call.
    EXPECT_EQ(c.run(luoi), c.result);
    EXPECT_EQ(heard.notices, c.notices);
    EXPECT_EQ(heard.questions, c.questions);
}

std::string normalised(const LuoiMatCat& l, const char* grid) { return l.xulychuoitunhien(Str(grid)).toUtf8(); }

// Shifting by 1 adds 1 to every offset and interpolates a new centre at the old -1: 3.000 + 0.25 =
// 3.250, while the star stays with the old centre row, now at 1.000. Shifting by 5 would move the
// ground to 3..7, which no longer contains 0, so the result is empty. The case names become test
// names, so they must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, GridNotices,
    ::testing::Values(
        SpeakingCase{"groundWithCentre",
                     QuyTacLuoi::chuongTrinh(),
                     [](const LuoiMatCat& l) { return normalised(l, "-2.56 2.56\r\n0 3.564\r\n5.5 2.789\r\n"); },
                     "-2.560 \t2.560\r\n0.000 \t3.564\r\n5.500 \t2.789\r\n",
                     {},
                     {}},
        SpeakingCase{"groundWithoutCentreIsNormalisedAllTheSame",
                     QuyTacLuoi::chuongTrinh(),
                     [](const LuoiMatCat& l) { return normalised(l, "2 3.5\r\n-1 3\r\n"); },
                     "-1.000 \t3.000\r\n2.000 \t3.500\r\n",
                     {noCentre},
                     {}},
        SpeakingCase{"pluginRulesCheckTheCentreToo",
                     QuyTacLuoi::trinhCam(),
                     [](const LuoiMatCat& l) { return normalised(l, "2 3.5\r\n-1 3\r\n"); },
                     "-1.000 \t3.000\r\n2.000 \t3.500\r\n",
                     {noCentre},
                     {}},
        SpeakingCase{"shiftOutsideTheGroundEmptiesIt",
                     QuyTacLuoi::chuongTrinh(),
                     [](const LuoiMatCat& l) { return l.dichtimchuoi(Str(ground), 5.0f).toUtf8(); },
                     "",
                     {centreOutside},
                     {}},
        SpeakingCase{"shiftInside",
                     QuyTacLuoi::chuongTrinh(),
                     [](const LuoiMatCat& l) { return l.dichtimchuoi(Str(ground), 1.0f).toUtf8(); },
                     "-1.000 \t3.000\r\n0.000 \t3.250\r\n1.000 \t3.500*\r\n3.000 \t3.100\r\n",
                     {},
                     {}},
        SpeakingCase{"elevationAtAnOffset",
                     QuyTacLuoi::chuongTrinh(),
                     [](const LuoiMatCat& l) {
                         Str z;
                         const int found = l.tinhcaodotrenchuoiTN(1.0f, Str(ground), z);
                         // Flag and height are checked together. Offset 1 lies halfway between
                         // 3.500 at 0 and 3.100 at 2, which gives "1 3.300".
                         return std::to_string(found) + " " + z.toUtf8();
                     },
                     "1 3.300",
                     {},
                     {}},
        SpeakingCase{"elevationOutsideTheGround",
                     QuyTacLuoi::chuongTrinh(),
                     [](const LuoiMatCat& l) {
                         // The output starts with a text so that the expected "0 " shows a failed
                         // lookup clears it instead of leaving the old value. Offset 3 is past the
                         // last row, at 2.
                         Str z("kept?");
                         const int found = l.tinhcaodotrenchuoiTN(3.0f, Str(ground), z);
                         return std::to_string(found) + " " + z.toUtf8();
                     },
                     "0 ",
                     {xOutside},
                     {}},
        SpeakingCase{"oddPavementMarksAreAQuestion",
                     QuyTacLuoi::chuongTrinh(),
                     [](const LuoiMatCat& l) { return l.xulychuoimatduong(Str("-3.5 2 *\r\n3.5 2\r\n")).toUtf8(); },
                     "-3.500 \t2.000\t*\r\n3.500 \t2.000\t\r\n",
                     {},
                     {oddMarks}},
        SpeakingCase{"pluginPavementOddMarksAreAQuestion",
                     QuyTacLuoi::trinhCam(),
                     [](const LuoiMatCat& l) { return l.xulychuoimatduong(Str("-3.5 2 *\r\n3.5 2\r\n")).toUtf8(); },
                     "-3.500 \t2.000\t*\r\n3.500 \t2.000\t\r\n",
                     {},
                     {oddMarks}},
        SpeakingCase{"pavementWithoutMarks",
                     QuyTacLuoi::chuongTrinh(),
                     [](const LuoiMatCat& l) { return l.xulychuoimatduong(Str("-3.5 2\r\n3.5 2\r\n")).toUtf8(); },
                     "-3.500 \t2.000\t\r\n3.500 \t2.000\t\r\n",
                     {noMark},
                     {}}),
    [](const ::testing::TestParamInfo<SpeakingCase>& i) { return std::string(i.param.name); });

// With only the first callback given, the question is delivered there rather than lost. One mark
// in two rows is the odd count that raises it.
TEST(GridNoticesWithoutAQuestionCallback, AskThroughTheNoticeCallback) {
    Messages heard;
    const LuoiMatCat luoi(QuyTacLuoi::chuongTrinh(), [&](const Str& s) { heard.push_back(s.toUtf8()); });
    luoi.xulychuoimatduong(Str("-3.5 2 *\r\n3.5 2\r\n"));
    EXPECT_EQ(heard, Messages{oddMarks});
}

// Both calls use input that raises a notice when a callback is present: an offset outside the
// ground, and a ground without a centre row.
TEST(GridNoticesWithoutCallbacks, KeepQuietAndGiveTheSameResults) {
    const LuoiMatCat luoi;
    Str z;
    EXPECT_EQ(luoi.tinhcaodotrenchuoiTN(3.0f, Str(ground), z), 0);
    EXPECT_TRUE(z.isEmpty());
    EXPECT_EQ(luoi.xulychuoitunhien(Str("2 3.5\r\n-1 3\r\n")).toUtf8(), "-1.000 \t3.000\r\n2.000 \t3.500\r\n");
}

} // namespace
} // namespace lv::tracngang

namespace lv::tracngang {
namespace {

// Ground rows that are no numbers used to become points at 0, and rows past the
// 98th were dropped; the check names the row, or the count and the capacity.
TEST(GroundGridCheck, RefusesRowsThatAreNoNumbersAndRowsBeyondTheCapacity) {
    // Builds n rows at consecutive whole offsets, each with a line end; rows(99, -50) runs from
    // -50 to 48.
    const auto rows = [](int n, int from) {
        std::string s;
        for (int i = 0; i < n; ++i) s += std::to_string(from + i) + " 5\r\n";
        return s;
    };
    // Refusals count rows from 1. Blank rows ahead of the data use up capacity, so 2 + 97 makes 99
    // and is refused, while blank rows after 98 full ones are not counted. 1e39 is a valid number
    // but exceeds the largest float, about 3.4e38.
    struct Case {
        const char* name;
        std::string grid;
        std::string refusal; // start of it; empty: taken
    } cases[] = {
        {"normal form", ground, ""},
        {"tabs, marks, blank rows and a last row without a line end", "-2\t3\r\n\r\n 0 \t 3.5*\r\n2 3.1 *\r\n7 4", ""},
        {"letters in a last row without a line end", "0 5\r\n7 x", "Dòng 2 của đường tự nhiên"},
        {"empty", "", ""},
        {"letters", "-5 6\r\nx y\r\n0 5\r\n", "Dòng 2 của đường tự nhiên không phải khoảng cách và cao độ:\nx y\n"},
        {"commas", "1,5,6 z\r\n0 5\r\n", "Dòng 1 của đường tự nhiên"},
        {"decimal comma in the level", "0 5,5\r\n", "Dòng 1 của đường tự nhiên"},
        {"no level", "0 5\r\n3 \r\n", "Dòng 2 của đường tự nhiên"},
        {"level beyond a float", "0 5\r\n3 1e39\r\n", "Dòng 2 của đường tự nhiên"},
        {"offset with letters", "0 5\r\n3m 4\r\n", "Dòng 2 của đường tự nhiên"},
        {"98 rows", rows(98, -50), ""},
        {"98 rows and blank rows after them", rows(98, -50) + "\r\n\r\n", ""},
        {"99 rows", rows(99, -50), "Đường tự nhiên có 99 dòng; một mặt cắt chỉ giữ được 98 dòng"},
        {"99 rows, the last without a line end", rows(99, -50).substr(0, rows(99, -50).size() - 2),
         "Đường tự nhiên có 99 dòng; một mặt cắt chỉ giữ được 98 dòng"},
        {"97 rows and two blank ones", "\r\n\r\n" + rows(97, -50), "Đường tự nhiên có 99 dòng"},
        {"150 rows", rows(150, -50), "Đường tự nhiên có 150 dòng"},
    };
    const LuoiMatCat luoi;
    for (const Case& c : cases) {
        const std::string got = luoi.kiemtrachuoitunhien(Str(c.grid.c_str())).toUtf8();
        // An accepted grid needs its own exact check: every string starts with the empty string,
        // so the prefix test below would pass any refusal.
        if (c.refusal.empty()) {
            EXPECT_EQ(got, "") << c.name;
        } else {
            // Searching backwards from position 0 can match only at the start, which makes this a
            // prefix test.
            EXPECT_EQ(got.rfind(c.refusal, 0), 0u) << c.name << ": " << got;
        }
    }
    // The capacity part alone passes rows that are no numbers.
    EXPECT_TRUE(luoi.kiemtrasodongtunhien(Str("x y\r\n")).isEmpty());
    // These rows are all valid numbers, so only their count can cause the refusal.
    EXPECT_FALSE(luoi.kiemtrasodongtunhien(Str(rows(99, 0).c_str())).isEmpty());
}

// A last row typed without a line end used to be dropped by every grid
// operation (the form kept two of three points); it is a row like the others
// under both programs' rules.
TEST(GroundGridLastRow, IsARowWithOrWithoutALineEnd) {
    const struct {
        const char* name;
        QuyTacLuoi luoi;
    } rules[] = {{"desktop", QuyTacLuoi::chuongTrinh()}, {"plug-in", QuyTacLuoi::trinhCam()}};
    // The unterminated row is an outer point here and the centre itself in the next grid, where
    // losing it would also raise the missing-centre notice.
    const std::string endsLast = "-5 13\r\n0 13.2\r\n5 13.4";
    const std::string centreLast = "-5 13\r\n5 13.4\r\n0 13.2";
    for (const auto& r : rules) {
        SCOPED_TRACE(r.name);
        // Declared inside the loop so that each rule set starts with an empty list.
        Messages notices;
        const LuoiMatCat luoi(r.luoi, [&](const Str& s) { notices.push_back(s.toUtf8()); });
        for (const std::string& grid : {endsLast, centreLast}) {
            EXPECT_EQ(normalised(luoi, grid.c_str()), normalised(luoi, (grid + "\r\n").c_str())) << grid;
            // The comparison above would also hold if both forms were wrong in the same way; this
            // one fixes the actual text, sorted by offset.
            EXPECT_EQ(normalised(luoi, grid.c_str()), "-5.000 \t13.000\r\n0.000 \t13.200\r\n5.000 \t13.400\r\n");
        }
        float z = 0;
        luoi.laycaodotimduong(Str(centreLast.c_str()), z);
        EXPECT_EQ(z, 13.2f);
        // The centre found in a last row without a line end: no notice.
        EXPECT_EQ(notices, Messages{});
        Str withCentre;
        ASSERT_EQ(luoi.chentimduong(Str("-2 3\r\n4 6"), withCentre), 1);
        // The inserted height is interpolated: 3 + (6 - 3) * 2 / 6 = 4. Only the new row is
        // written with three decimals; the existing rows keep their typed text, and the last one
        // gains a line end.
        EXPECT_EQ(withCentre.toUtf8(), "-2 3\r\n0.000 \t4.000\r\n4 6\r\n");
    }
}

} // namespace
} // namespace lv::tracngang
