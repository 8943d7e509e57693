// The sheet-layout box of the cross-section DXF export, and the numbered rows
// text writer of the same class.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dlgdxf.h"
#include "dxf_support.h"
#include "headless.h"
#include "text/vni.h"

using namespace kertavo;
using namespace lvtest;
using Lines = std::vector<std::string>;

namespace {

using SheetDialog = Headless;

void fill(dlgdxf& d) {
    d.rongtranggiay = 420;
    d.caotranggiay = 297;
    d.khoangcachtranggiay = 20;
    d.sotrangmotcot = 5;
    d.chieucaochu = 1.75f;
}

TEST_F(SheetDialog, ShowsTheCallersLayoutAndReturnsTheEditedOne) {
    dlgdxf d;
    fill(d);
    Lines shownValues;
    ui.answerDialog(
        [&](DialogDriver& dr) {
            for (int id : {1066, 1067, 1068, 1069, 1070}) shownValues.push_back(u8(dr.text(id)));
            dr.type(1066, Str("594")).type(1067, Str("2001")).type(1069, Str("201")).type(1070, Str("2.5")).ok();
        },
        142);
    ASSERT_EQ(d.DoModal(), IdOk);
    EXPECT_EQ(shownValues, (Lines{"420", "297", "20", "5", "1.75"}));
    EXPECT_EQ(d.rongtranggiay, 594.0f);
    EXPECT_EQ(d.caotranggiay, 2001.0f);
    EXPECT_EQ(d.khoangcachtranggiay, 20.0f);
    EXPECT_EQ(d.sotrangmotcot, 201);
    EXPECT_EQ(d.chieucaochu, 2.5f);
    EXPECT_EQ(u8(lv::vniToUnicode(ui.events()[0].caption)), "DINH TRANG GIAY TREN acad.dwg");
}

TEST_F(SheetDialog, ValuesOutOfRangeKeepTheBoxOpenOnTheField) {
    const struct {
        int id;
        const char* typed;
        const char* message;
    } cases[] = {
        {1069, "0", "Please enter an integer between 1 and 201."},
        {1069, "202", "Please enter an integer between 1 and 201."},
        {1066, "1001", "Please enter a number between 0 and 1000."},
        {1067, "2001.5", "Please enter a number between 0 and 2001."},
        {1068, "-1", "Please enter a number between 0 and 1000."},
        {1070, "1000.5", "Please enter a number between 0 and 1000."},
        {1070, "abc", "Please enter a number."},
    };
    for (const auto& c : cases) {
        ui.clear();
        dlgdxf d;
        fill(d);
        bool stayed = false;
        ui.answerDialog(
            [&](DialogDriver& dr) {
                dr.type(c.id, Str(c.typed)).ok();
                stayed = !dr.ended();
                EXPECT_EQ(dr.dialog().focusedId(), c.id) << c.typed;
                dr.type(c.id, Str("10")).ok();
            },
            142);
        EXPECT_EQ(d.DoModal(), IdOk) << c.typed;
        EXPECT_TRUE(stayed) << c.typed;
        EXPECT_EQ(shown(), std::vector<std::string>{c.message}) << c.typed;
    }
}

TEST_F(SheetDialog, FieldsBeforeARefusedOneAreAlreadyStored) {
    dlgdxf d;
    fill(d);
    // The exchange runs height, text height, gap, width, sheets per column.
    ui.answerDialog([&](DialogDriver& dr) { dr.type(1067, Str("500")).type(1066, Str("2000")).ok().cancel(); }, 142);
    EXPECT_EQ(d.DoModal(), IdCancel);
    EXPECT_EQ(d.caotranggiay, 500.0f);
    EXPECT_EQ(d.rongtranggiay, 2000.0f); // read, then refused by its range
}

TEST_F(SheetDialog, CancelLeavesTheCallersValues) {
    dlgdxf d;
    fill(d);
    ui.answerDialog([&](DialogDriver& dr) { dr.type(1066, Str("100")).type(1069, Str("9")).cancel(); }, 142);
    EXPECT_EQ(d.DoModal(), IdCancel);
    EXPECT_EQ(d.rongtranggiay, 420.0f);
    EXPECT_EQ(d.sotrangmotcot, 5);
}

TEST(SheetDialogMembers, StartAtZero) {
    const dlgdxf d;
    EXPECT_EQ(d.caotranggiay, 0.0f);
    EXPECT_EQ(d.chieucaochu, 0.0f);
    EXPECT_EQ(d.khoangcachtranggiay, 0.0f);
    EXPECT_EQ(d.rongtranggiay, 0.0f);
    EXPECT_EQ(d.sotrangmotcot, 0);
}

TEST(NumberedRows, UsableRowsGetTheNumberInFront) {
    const struct {
        const char* text;
        Lines expected;
    } cases[] = {
        {"10 20\r\n30 40*note\r\n5\r\n7 8\r\n", {"2.5000  10 20", "2.5000  30 40"}},
        {"a*b c\r\n", {"2.5000  a*b c"}},
        {"ab\r\n1 2\r\n", {"2.5000  1 2"}},
        {" ab\r\n1 2\r\n", {"2.5000  1 2"}},
        {"", {}},
        {"1 2\r\n3 4", {"2.5000  1 2"}},
        {"1 2*\r\n", {"2.5000  1 2"}},
    };
    for (const auto& c : cases) {
        const dlgdxf d;
        bool crlf = false;
        const Lines l = crlfLines(
            writeFile(tempPath("rows"), [&](lv::TextFileWriter* f) { d.savefiletextbinhdo1(f, 2.5f, Str(c.text)); }),
            &crlf);
        EXPECT_EQ(l, c.expected) << c.text;
        if (!l.empty()) {
            EXPECT_TRUE(crlf) << c.text;
        }
    }
}

TEST(NumberedRows, AtMostNinetyEightRowsAreLookedAt) {
    Str text;
    for (int i = 0; i < 120; ++i) text += "1 2\r\n";
    const dlgdxf d;
    const Lines l = crlfLines(
        writeFile(tempPath("many"), [&](lv::TextFileWriter* f) { d.savefiletextbinhdo1(f, -1.03125f, text); }));
    ASSERT_EQ(l.size(), 98u);
    EXPECT_EQ(l.front(), "-1.0313  1 2");
}

} // namespace
