// Mouse editing of the profile and the plan: the mode commands, the keys of
// every sheet, the pointer conversions, pan and wheel, picking, dragging and
// the release actions, driven as a user would through scripts.
#include <gtest/gtest.h>

#include <algorithm>

#include "suachuot/chedosua.h"
#include "suachuot/nhachung.h"
#include "suachuot/toado.h"
#include "suachuot_fixture.h"

using lv::Str;
using namespace lv::ui;

namespace {

// Mode flags that are set, each counted once (the group commands share flags).
int sofcoBat(const lumvira::CheDoSua& s) {
    std::vector<lumvira::CoCheDo> bat;
    for (const auto& l : lumvira::bangLenhCheDo())
        for (auto c : l.co)
            if (c && s.*c && std::find(bat.begin(), bat.end(), c) == bat.end()) bat.push_back(c);
    return static_cast<int>(bat.size());
}

} // namespace

TEST_F(SuaChuot, EveryModeCommandSetsItsFlagsAndPrompt) {
    ASSERT_EQ(lumvira::bangLenhCheDo().size(), 59u);
    sheet(0, 1, 0);
    for (const auto& l : lumvira::bangLenhCheDo()) {
        sheet(l.banve == lumvira::BanVe::TracDoc ? 0 : 0, l.banve == lumvira::BanVe::TracDoc,
              l.banve == lumvira::BanVe::BinhDo);
        app->mainFrame().setDialogBarText(CMainFrame::kTextCheDo, Str("truoc"));
        ASSERT_TRUE(app->dispatch(l.id)) << l.id;
        EXPECT_TRUE(lumvira::dangBat(view(), l)) << l.id;
        EXPECT_EQ(app->updateCommand(l.id).checked().value_or(0), 1) << l.id;
        EXPECT_EQ(prompt(), l.nhacnho ? Str(l.nhacnho) : Str("truoc")) << l.id;
        int soco = 0;
        for (auto c : l.co) soco += c ? 1 : 0;
        EXPECT_EQ(sofcoBat(view()), soco) << l.id; // every other mode is off
        // The command's menu item carries its text; its label is its prompt and tooltip.
        const MenuItem* item = app->mainFrame().menu().findById(l.id);
        ASSERT_NE(item, nullptr) << l.id;
        EXPECT_EQ(item->text, Str(l.menu));
        EXPECT_EQ(app->mainFrame().commandTip(l.id), menuLabel(Str(l.menu)));
    }
    // The triangle mode shows the triangles.
    doc().veluoitamgiac = 0;
    app->dispatch(33204);
    EXPECT_EQ(doc().veluoitamgiac, 1);
}

TEST_F(SuaChuot, ModesSurviveASheetSwitchAndEscapeClearsThem) {
    sheet(0, 1, 0);
    app->dispatch(32981);
    matbang();
    ASSERT_EQ(chay("mouse click left 10 20\n"), 0) << err;
    EXPECT_EQ(view().solanbamtd, 1);
    app->dispatch(32907); // the plan
    EXPECT_EQ(view().dangtaoduongthang, 1);
    app->dispatch(32905);
    // Escape forgets the line start; the prompt stays.
    const Str truoc = prompt();
    EXPECT_TRUE(app->keyDown(*parseKeyChord(Str("Escape"))));
    EXPECT_EQ(sofcoBat(view()), 0);
    EXPECT_EQ(view().solanbamtd, 0);
    EXPECT_EQ(prompt(), truoc);
}

// Every key the sheets bind reaches its command; none is left to "nothing takes the key".
TEST_F(SuaChuot, KeysOfEverySheet) {
    struct Case {
        int tn, td, bd;
        const char* key;
        std::function<bool(SuaChuot&)> check;
    };
    auto co = [](int lumvira::CheDoSua::*f) { return [f](SuaChuot& t) { return t.view().*f == 1; }; };
    auto khong = [](SuaChuot& t) { return sofcoBat(t.view()) == 0; };
    using S = lumvira::CheDoSua;
    const Case cases[] = {
        {0, 1, 0, "F3", co(&S::dangtaoduongtunhiencodieuchinh)},
        {0, 1, 0, "F4", co(&S::dangsuaduongtunhien)},
        {0, 1, 0, "Delete", co(&S::dangxoaduongtunhien)},
        {0, 1, 0, "F6", co(&S::dangtaoduongthietkecodieuchinh)},
        {0, 1, 0, "F7", co(&S::dangsuaduongthietke)},
        {0, 1, 0, "F10", co(&S::dangxoaduongthietke)},
        {0, 1, 0, "Ctrl+Q", co(&S::dangtaohogacongdoc)},
        {0, 1, 0, "Ctrl+W", co(&S::dangsuahogacongdoc)},
        {0, 1, 0, "Ctrl+E", co(&S::dangxoahogacongdoc)},
        {0, 1, 0, "Ctrl+R", co(&S::dangsuadodocongcong)},
        {0, 1, 0, "F11", [](SuaChuot& t) { return t.doc().phongtotd == 2.0f; }},
        {0, 1, 0, "Ctrl+F", [](SuaChuot& t) { return t.backend.events().size() == 1; }},
        {0, 1, 0, "F9", khong},
        {0, 0, 1, "F4", co(&S::dangsuatracngangbd)},
        {0, 0, 1, "Delete", co(&S::dangxoatracngangbd)},
        {0, 0, 1, "F6", khong},
        {0, 0, 1, "F7", khong},
        {0, 0, 1, "F10", khong},
        {0, 0, 1, "Ctrl+F", [](SuaChuot& t) { return t.backend.events().empty(); }},
        {0, 0, 1, "Ctrl+G", [](SuaChuot& t) { return t.doc().veluoitamgiac == 1; }},
        {0, 0, 1, "F11", [](SuaChuot& t) { return t.doc().phongtobd == 0.5f; }},
        {1, 0, 0, "F6", [](SuaChuot& t) { return t.doc().veramayin == 0; }},
        {1, 0, 0, "F11", [](SuaChuot& t) { return t.doc().veramayin == 1; }},
        {1, 0, 0, "F10", khong},
        {1, 0, 0, "Ctrl+F", [](SuaChuot& t) { return t.backend.events().empty(); }},
        {1, 0, 0, "F12", [](SuaChuot& t) { return t.doc().phongtobd == 0.5f; }},
        {0, 1, 0, "Ctrl+M", [](SuaChuot& t) { return t.doc().vedongmuc == 1; }},
        {0, 1, 0, "Escape", khong},
        {0, 0, 1, "Escape", khong},
    };
    for (const Case& c : cases) {
        sheet(c.tn, c.td, c.bd);
        view().xoatatcachedo();
        doc().phongtotd = 1.0f;
        doc().phongtobd = 1.0f;
        doc().veluoitamgiac = 0;
        doc().vedongmuc = 0;
        doc().veramayin = c.key == std::string("F6") ? 1 : 0;
        backend.clear();
        backend.cancelFont();
        const auto chord = parseKeyChord(Str(c.key));
        ASSERT_TRUE(chord) << c.key;
        EXPECT_TRUE(app->keyDown(*chord)) << c.key << " on " << c.tn << c.td << c.bd;
        EXPECT_TRUE(c.check(*this)) << c.key << " on " << c.tn << c.td << c.bd;
        backend.clear();
    }
    // F9's command is answered on every sheet, and does nothing.
    for (const int tn : {1, 0}) {
        sheet(tn, 1 - tn, 0);
        const auto truoc = lvtest::luu(doc());
        EXPECT_EQ(chay("command 33181\nkey F9\n"), 0) << err;
        EXPECT_EQ(lvtest::luu(doc()), truoc);
    }
    sheet(0, 0, 1);
    EXPECT_EQ(chay("command 33181\n"), 0) << err;
}

TEST_F(SuaChuot, WheelPagesSectionsAndZoomsAboutThePointer) {
    matbang();
    sheet(1, 0, 0);
    doc().sotracngang = 3;
    doc().tracnganghienhanh = 1;
    view().onMouseWheel(0, 120, {10, 10});
    EXPECT_EQ(doc().tracnganghienhanh, 0);
    view().onMouseWheel(0, 120, {10, 10});
    EXPECT_EQ(doc().tracnganghienhanh, 0);
    doc().tracnganghienhanh = 3;
    view().onMouseWheel(0, -120, {10, 10});
    EXPECT_EQ(doc().tracnganghienhanh, 3);
    doc().tracnganghienhanh = 1;
    view().onMouseWheel(0, 60, {10, 10}); // half a notch counts as down
    EXPECT_EQ(doc().tracnganghienhanh, 2);

    sheet(0, 1, 0);
    doc().phongtotd = 9.0f;
    doc().dichxtd = 40;
    view().onMouseWheel(0, 120, view().sheetToClient({300, -200}));
    EXPECT_EQ(doc().phongtotd, 9.0f);
    EXPECT_EQ(doc().dichxtd, 40);
    doc().phongtotd = 2.0f;
    view().onMouseWheel(0, 120, view().sheetToClient({300, -200}));
    EXPECT_EQ(doc().phongtotd, 3.0f);
    EXPECT_EQ(doc().dichxtd, static_cast<int>(300.0f - (300.0f - 40.0f) / 2.0f * 3.0f));
    EXPECT_EQ(doc().dichytd, static_cast<int>(-200.0f - (-200.0f - 0.0f) / 2.0f * 3.0f));
    sheet(0, 0, 1);
    doc().phongtobd = 0.5f;
    view().onMouseWheel(0, 60, view().sheetToClient({100, -100}));
    EXPECT_EQ(doc().phongtobd, 0.5f);
}

TEST_F(SuaChuot, MiddleDragPansByExactlyTheDistance) {
    matbang();
    for (int bd = 0; bd <= 1; ++bd) {
        sheet(0, 1 - bd, bd);
        ASSERT_EQ(chay("mouse down middle 100 -100\nmouse move 107 -96\nmouse move 121 -90\nmouse move 130 -100\n"
                       "mouse up middle 137 -100\n"),
                  0)
            << err;
        EXPECT_EQ(bd ? doc().dichxbd : doc().dichxtd, 37);
        EXPECT_EQ(bd ? doc().dichybd : doc().dichytd, 0);
    }
}

TEST_F(SuaChuot, ReadOutsFollowThePointer) {
    matbang();
    sheet(0, 1, 0);
    doc().sodoanmss = 2;
    doc().doanmss_x[1] = 0.0f, doc().doanmss_y[1] = 10.0f;
    doc().doanmss_x[2] = 500.0f, doc().doanmss_y[2] = 20.0f;
    ASSERT_EQ(chay("mouse move 1234 -55\n"), 0) << err;
    // Past the last segment start the last datum holds: 20 - 5.5.
    EXPECT_EQ(readout(), Str("  KM1+234,H=14.5m"));
    ASSERT_EQ(chay("mouse move 250 -55\n"), 0) << err;
    EXPECT_EQ(readout(), Str("  KM0+250,H=4.5m"));
    // At a datum-segment start no comparison holds: datum 0.
    EXPECT_FLOAT_EQ(lumvira::mucsosanhtai(doc(), 500.0f), 0.0f);
    sheet(0, 0, 1);
    ASSERT_EQ(chay("mouse move 20 35\n"), 0) << err;
    EXPECT_EQ(readout(), Str("   x=20.00, y=35.00,"));
    sheet(1, 0, 0);
    ASSERT_EQ(chay("mouse move 70 -80\n"), 0) << err;
    EXPECT_EQ(readout(), Str("   x=20.00, y=35.00,"));
}

TEST_F(SuaChuot, ProfileWorkedExamplesByMouse) {
    sheet(0, 1, 0);
    matbang();
    ClumviraDoc& d = doc();
    d.sodinhtk = 3;
    const float tk[][2] = {{0, 5}, {100, 8}, {200, 6}};
    for (int i = 1; i <= 3; ++i) d.lytrinhtk[i] = tk[i - 1][0], d.caodotk[i] = tk[i - 1][1];
    d.sodoanmss = 2;
    d.doanmss_x[1] = 0.0f, d.doanmss_y[1] = 0.0f;
    d.doanmss_x[2] = 500.0f, d.doanmss_y[2] = 10.0f;
    const auto truoc = lvtest::luu(d);

    // Drag the grade point at chainage 100 to chainage 150, elevation 9.5.
    ASSERT_EQ(chay("command 32947\nmouse drag left 100 80 150 95 4\n"), 0) << err;
    EXPECT_FLOAT_EQ(d.lytrinhtk[2], 150.0f);
    EXPECT_FLOAT_EQ(d.caodotk[2], 9.5f);
    EXPECT_TRUE(d.isModified());
    // The drag left a trail of inverted squares, one a move.
    int vuong = 0;
    for (const auto& op : view().headlessDrawing())
        if (op.kind == lv::gdi::DrawOp::Kind::Rectangle && op.rop2 == lv::gdi::Rop2::Not) ++vuong;
    EXPECT_EQ(vuong, 4);
    // Undo brings the project back byte for byte.
    ASSERT_EQ(chay("key Ctrl+Z\n"), 0) << err;
    EXPECT_EQ(lvtest::luu(d), truoc);

    // A datum mark at chainage 250 through the value prompt.
    ASSERT_EQ(chay("command 32988\ndialog 133\n  type 1023 250.000     2.500\n  ok\nmouse click left 250 30\n"), 0)
        << err;
    ASSERT_EQ(d.somucsosanh, 1);
    EXPECT_FLOAT_EQ(d.lytrinhmss[1], 250.0f);
    EXPECT_FLOAT_EQ(d.caodomss[1], 2.5f);
    // Outside every segment no prompt opens (the painted sheet's datum
    // segments run from the origin to far beyond the last station).
    ASSERT_EQ(chay("mouse click left -50 30\n"), 0) << err;
    EXPECT_EQ(d.somucsosanh, 1);

    // A vertical curve is offered on the middle vertex only.
    ASSERT_EQ(
        chay("command 32959\ndialog 133\n  type 1023 2500\n  ok\nmouse click left 100 80\nmouse click left 0 50\n"), 0)
        << err;
    EXPECT_FLOAT_EQ(d.bankinhdcdung[2], 2500.0f);
    EXPECT_FLOAT_EQ(d.bankinhdcdung[1], 0.0f);

    // Straight lines: the first click takes no line, each later one adds a segment.
    ASSERT_EQ(
        chay(
            "command 32981\nmouse click left 10 10\nmouse move 40 20\nmouse click left 50 20\nmouse click left 90 0\n"),
        0)
        << err;
    ASSERT_EQ(d.soduongthangtd, 2);
    EXPECT_FLOAT_EQ(d.dttd_x1[2], 50.0f);
    EXPECT_FLOAT_EQ(d.dttd_y1[2], 2.0f);
    EXPECT_FLOAT_EQ(d.dttd_x2[2], 90.0f);
    EXPECT_EQ(prompt(), Str("Vẽ đường thẳng, nhấn chuột để tìm điểm tiếp theo :"));

    // Deleting the design vertex under the pointer.
    ASSERT_EQ(chay("key F10\nmouse click left 200 60\n"), 0) << err;
    EXPECT_EQ(d.sodinhtk, 2);
}

TEST_F(SuaChuot, CulvertGradeBetweenTwoManholes) {
    sheet(0, 1, 0);
    matbang();
    ClumviraDoc& d = doc();
    d.sohoga = 2;
    d.lytrinhhoga[1] = 100.0f, d.beronghoga[1] = 1.6f, d.caodomiengcongphai[1] = 10.0f;
    d.lytrinhhoga[2] = 150.0f, d.beronghoga[2] = 2.0f, d.caodomiengcongtrai[2] = 9.5f;
    backend.answerDialog([](DialogDriver& dlg) { dlg.cancel(); });
    ASSERT_EQ(chay("key Ctrl+R\nmouse click left 125 0\n"), 0) << err;
    ASSERT_EQ(backend.dialogs().size(), 1u);
}

TEST_F(SuaChuot, PlanSpotHeightsLinesAndTriangles) {
    sheet(0, 0, 1);
    matbang();
    ClumviraDoc& d = doc();
    // The plan is on screen, painted, before the edits begin.
    view().invalidate();
    view().update();
    const auto truoc = lvtest::luu(d);
    ASSERT_EQ(chay("command 33206\ndialog 172\n  type 1019 12.5\n  type 1024 A1\n  ok\nmouse click left 20 35\n"), 0)
        << err;
    ASSERT_EQ(d.sodiemcaodobd, 1);
    EXPECT_FLOAT_EQ(d.cdbd_caodo[1], 12.5f);
    EXPECT_EQ(d.cdbd_ten[1], Str("A1"));
    EXPECT_FLOAT_EQ(d.cdbd_x[1], 20.0f);
    EXPECT_FLOAT_EQ(d.cdbd_y[1], 35.0f);
    ASSERT_EQ(chay("command 33210\nmouse drag left 21 34 60 70 3\n"), 0) << err;
    EXPECT_FLOAT_EQ(d.cdbd_x[1], 60.0f);
    EXPECT_FLOAT_EQ(d.cdbd_y[1], 70.0f);
    ASSERT_EQ(chay("key Ctrl+Z\nkey Ctrl+Z\n"), 0) << err;
    EXPECT_EQ(lvtest::luu(d), truoc);

    // Three clicks on terrain points make a triangle.
    d.sodiemtamgiac = 3;
    const float p[][3] = {{0, 0, 1}, {100, 0, 2}, {0, 100, 3}};
    for (int i = 1; i <= 3; ++i) d.diemtg_x[i] = p[i - 1][0], d.diemtg_y[i] = p[i - 1][1], d.diemtg_z[i] = p[i - 1][2];
    d.sotamgiac = 0;
    ASSERT_EQ(
        chay("command 33204\nmouse click left 1 1\nmouse click left 99 -1\nmouse move 50 50\nmouse click left 2 98\n"),
        0)
        << err;
    ASSERT_EQ(d.sotamgiac, 1);
    EXPECT_FLOAT_EQ(d.tg_x2[1], 100.0f);
    EXPECT_FLOAT_EQ(d.tg_z3[1], 3.0f);
    EXPECT_EQ(prompt(), Str(" Chèn thêm tam giác, nhấn chuột tìm điểm 1 :"));
    // The same point three times is no triangle.
    ASSERT_EQ(chay("message ok\nmouse click left 0 0\nmouse click left 0 0\nmouse click left 0 0\n"), 0) << err;
    EXPECT_EQ(d.sotamgiac, 1);
    EXPECT_NE(out.find("Tam giác không hợp lệ"), std::string::npos) << out;

    // Plan lines chain like the profile's.
    ASSERT_EQ(chay("command 33239\nmouse click left 0 0\nmouse click left 10 0\nmouse click left 10 10\n"), 0) << err;
    ASSERT_EQ(d.soduongthangbd, 2);
    EXPECT_FLOAT_EQ(d.dtbd_x1[2], 10.0f);
    EXPECT_FLOAT_EQ(d.dtbd_y2[2], 10.0f);
}

// Two entries of one list: tag `a` at (x1, y1) and tag `b` at (x2, y2).
template <class X, class Y, class T, class V>
void haiMuc(int& dem, X& x, Y& y, T& tag, V a, V b, const float (&p)[4]) {
    dem = 2;
    x[1] = p[0], y[1] = p[1], tag[1] = a;
    x[2] = p[2], y[2] = p[3], tag[2] = b;
}

// Each delete mode removes the first entry whose point is under the pointer,
// moving the later entries down with all their fields; a click on nothing
// deletes nothing.
TEST_F(SuaChuot, DeleteModesRemoveTheEntryUnderThePointer) {
    // Profile entries at (10, 1) and (50, 2), clicked at elevation x 10; plan
    // entries at (20, 35) and (60, 70).
    static constexpr float td[4] = {10, 1, 50, 2}, bd[4] = {20, 35, 60, 70};
    struct Ca {
        int lenh;
        void (*dat)(ClumviraDoc&);
        int (*dem)(const ClumviraDoc&);
        bool (*conB)(const ClumviraDoc&); // entry 1 is now the second one
    };
    const Ca ca[] = {
        {32967,
         [](ClumviraDoc& d) { haiMuc(d.sochutd, d.chutd_x, d.chutd_y, d.chutd_noidung, Str("A"), Str("B"), td); },
         [](const ClumviraDoc& d) { return d.sochutd; },
         [](const ClumviraDoc& d) { return d.chutd_noidung[1] == Str("B"); }},
        {32984, [](ClumviraDoc& d) { haiMuc(d.soduongthangtd, d.dttd_x1, d.dttd_y1, d.dttd_net, 1, 2, td); },
         [](const ClumviraDoc& d) { return d.soduongthangtd; },
         [](const ClumviraDoc& d) { return d.dttd_net[1] == 2; }},
        {32976,
         [](ClumviraDoc& d) { haiMuc(d.socongtrinh, d.ct_lytrinh, d.ct_caodo, d.ct_chutren, Str("A"), Str("B"), td); },
         [](const ClumviraDoc& d) { return d.socongtrinh; },
         [](const ClumviraDoc& d) { return d.ct_chutren[1] == Str("B"); }},
        {33237,
         [](ClumviraDoc& d) { haiMuc(d.sochubd, d.chubd_x, d.chubd_y, d.chubd_noidung, Str("A"), Str("B"), bd); },
         [](const ClumviraDoc& d) { return d.sochubd; },
         [](const ClumviraDoc& d) { return d.chubd_noidung[1] == Str("B"); }},
        {33242, [](ClumviraDoc& d) { haiMuc(d.soduongthangbd, d.dtbd_x1, d.dtbd_y1, d.dtbd_net, 1, 2, bd); },
         [](const ClumviraDoc& d) { return d.soduongthangbd; },
         [](const ClumviraDoc& d) { return d.dtbd_net[1] == 2; }},
        {33208, [](ClumviraDoc& d) { haiMuc(d.sodiemcaodobd, d.cdbd_x, d.cdbd_y, d.cdbd_ten, Str("A"), Str("B"), bd); },
         [](const ClumviraDoc& d) { return d.sodiemcaodobd; },
         [](const ClumviraDoc& d) { return d.cdbd_ten[1] == Str("B"); }},
    };
    for (const Ca& c : ca) {
        SCOPED_TRACE(c.lenh);
        const bool plan = c.lenh > 33000;
        if (plan) sheet(0, 0, 1);
        else sheet(0, 1, 0);
        matbang();
        ClumviraDoc& d = doc();
        c.dat(d);
        const std::string lenh = "command " + std::to_string(c.lenh) + "\n";
        ASSERT_EQ(chay(lenh + (plan ? "mouse click left 300 300\n" : "mouse click left 300 80\n")), 0) << err;
        EXPECT_EQ(c.dem(d), 2);
        ASSERT_EQ(chay(plan ? "mouse click left 20 35\n" : "mouse click left 10 10\n"), 0) << err;
        ASSERT_EQ(c.dem(d), 1);
        EXPECT_TRUE(c.conB(d));
    }
}

TEST_F(SuaChuot, CommandPromptsGoToTheMessagePane) {
    ASSERT_EQ(chay("highlight 32929\n"), 0) << err;
    EXPECT_EQ(app->mainFrame().messageText(), Str("Tạo Đường Tự Nhiên"));
    app->mainFrame().highlightCommand(0);
    EXPECT_EQ(app->mainFrame().messageText(), Str("For Help, press F1"));
    // The plan's own commands with the status texts they are known by.
    const std::pair<int, const char*> plan[] = {
        {33068, "Định dạng thông số ghi chú trong phần bình đồ, nhấn F8"},
        {33090, "Xuất bản vẽ bình đồ qua autocad dạng file .dxf"},
        {33203, "Tính toán bố trí lưới tam giác trước khi vẽ đường đồng mức"},
        {33178, "Buộc chương trình tính toán đường đồng mức, nhấn Ctrl+T"},
    };
    for (const auto& [id, text] : plan) {
        app->mainFrame().highlightCommand(id);
        EXPECT_EQ(app->mainFrame().messageText(), Str(text)) << id;
    }
    // No toolbar button is left without a tooltip.
    for (const ToolBar& t : app->mainFrame().toolBars())
        for (int id : t.buttons)
            if (id != 0) {
                EXPECT_FALSE(app->mainFrame().commandTip(id).isEmpty()) << id;
            }
    // Popups of the profile get their bitmaps by position.
    const Menu* tracdoc = app->mainFrame().menu().subMenu(4);
    ASSERT_NE(tracdoc, nullptr);
    EXPECT_EQ(tracdoc->at(1)->bitmap, 377);
    EXPECT_EQ(tracdoc->at(7)->bitmap, 355);
}

// Full lists refuse the new item and keep the old ones.
TEST_F(SuaChuot, LimitsRefuseRatherThanOverwrite) {
    sheet(0, 1, 0);
    matbang();
    ClumviraDoc& d = doc();
    d.soduongthangtd = 200;
    d.dttd_x1[200] = 7.0f;
    ASSERT_EQ(chay("command 32981\nmouse click left 0 0\nmessage ok\nmouse click left 10 0\n"), 0) << err;
    EXPECT_EQ(d.soduongthangtd, 200);
    EXPECT_FLOAT_EQ(d.dttd_x1[200], 7.0f);
    EXPECT_NE(out.find(">200 theo quy định"), std::string::npos) << out;

    // The 250th manhole shows the limit message and is kept; the 251st is refused.
    // The manholes stand a metre apart: the profile rebuild of every paint
    // drops manholes closer than 0.1 m to the one before, so a list all at
    // one chainage would shrink to a single manhole before the click.
    d.sohoga = 249;
    for (int i = 1; i <= 249; ++i) d.lytrinhhoga[static_cast<size_t>(i)] = 1000.0f + static_cast<float>(i);
    auto co = [&d](float lytrinh) {
        for (int i = 1; i <= d.sohoga; ++i)
            if (d.lytrinhhoga[static_cast<size_t>(i)] == lytrinh) return true;
        return false;
    };
    ASSERT_EQ(chay("command 33217\ndialog 19003\n  ok\nmessage ok\nmouse click left 30 0\n"), 0) << err;
    EXPECT_EQ(d.sohoga, 250);
    EXPECT_TRUE(co(30.0f));
    EXPECT_NE(out.find("chỉ cho 250 hố ga"), std::string::npos) << out;
    ASSERT_EQ(chay("dialog 19003\n  ok\nmessage ok\nmouse click left 40 0\n"), 0) << err;
    EXPECT_EQ(d.sohoga, 250);
    EXPECT_TRUE(co(30.0f));
    EXPECT_FALSE(co(40.0f));
    EXPECT_TRUE(co(1249.0f));
}

TEST_F(SuaChuot, NaturalPointAtASectionCentreIsReported) {
    sheet(0, 1, 0);
    matbang();
    ClumviraDoc& d = doc();
    d.sotracngang = 1;
    d.lytrinhkm[1] = Str("0");
    d.lytrinhm[1] = Str("100");
    d.sodiemtntd = 1;
    d.lytrinhtntd[1] = 100.0f;
    d.caodotntd[1] = 5.0f;
    // Every paint of the sheet tells of the point too: after the command and
    // after the pick, besides the pick's own message.
    ASSERT_EQ(chay("message ok\ncommand 32938\nmessage ok\nmessage ok\nmouse drag left 100 50 120 60\n"), 0) << err;
    EXPECT_NE(out.find("tim của cắt ngang KM0 +100"), std::string::npos) << out;
    // The message does not undo the pick: the point moves.
    EXPECT_FLOAT_EQ(d.lytrinhtntd[1], 120.0f);
}

// A straight line dragged by its start point on either sheet: its end moves by
// as much, so the line keeps its length and direction.
TEST_F(SuaChuot, StraightLinesMoveWholeWhenDraggedByTheirStart) {
    struct Ca {
        int lenh;
        bool plan;
        const char* keo;      // the drag, in logical units
        float x1, y1, x2, y2; // the line after it
    };
    const Ca ca[] = {
        {32983, false, "mouse drag left 50 20 80 40 3\n", 80.0f, 4.0f, 120.0f, 2.0f},
        {33241, true, "mouse drag left 20 35 60 70 3\n", 60.0f, 70.0f, 70.0f, 70.0f},
    };
    for (const Ca& c : ca) {
        SCOPED_TRACE(c.lenh);
        c.plan ? sheet(0, 0, 1) : sheet(0, 1, 0);
        matbang();
        const auto ds =
            c.plan ? lumvira::suachuot::duongThangBinhDo(doc()) : lumvira::suachuot::duongThangTracDoc(doc());
        ds.dem = 1;
        ds.x1[1] = c.plan ? 20.0f : 50.0f, ds.y1[1] = c.plan ? 35.0f : 2.0f;
        ds.x2[1] = c.plan ? 30.0f : 90.0f, ds.y2[1] = c.plan ? 35.0f : 0.0f;
        ASSERT_EQ(chay("command " + std::to_string(c.lenh) + "\n" + c.keo), 0) << err;
        EXPECT_FLOAT_EQ(ds.x1[1], c.x1);
        EXPECT_FLOAT_EQ(ds.y1[1], c.y1);
        EXPECT_FLOAT_EQ(ds.x2[1], c.x2);
        EXPECT_FLOAT_EQ(ds.y2[1], c.y2);
    }
}

// A pick on the plan ends with its release even when another mode was chosen
// in between: the picked point stays, and later moves draw no drag mark.
TEST_F(SuaChuot, PlanPickEndsWithItsReleaseWhateverModeIsOnThen) {
    sheet(0, 0, 1);
    matbang();
    ClumviraDoc& d = doc();
    d.sodiemcaodobd = 1;
    d.cdbd_x[1] = 20.0f, d.cdbd_y[1] = 35.0f;
    ASSERT_EQ(chay("command 33210\nmouse down left 20 35\ncommand 33239\nmouse up left 30 40\n"), 0) << err;
    EXPECT_EQ(view().dachondiemcaodobd, 0);
    EXPECT_FLOAT_EQ(d.cdbd_x[1], 20.0f);
    view().clearHeadlessDrawing();
    ASSERT_EQ(chay("mouse move 50 50\n"), 0) << err;
    for (const auto& op : view().headlessDrawing())
        EXPECT_FALSE(op.kind == lv::gdi::DrawOp::Kind::Rectangle && op.rop2 == lv::gdi::Rop2::Not);
}
