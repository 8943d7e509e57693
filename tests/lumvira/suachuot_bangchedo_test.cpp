// The mode table walked as a whole: every mode command reaches its row and
// sets exactly the flags listed here; with several modes on at once the
// release acts, and the sheets mark, in the order the program has always used.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "gdi/recording_dc.h"
#include "suachuot/chedosua.h"
#include "suachuot_fixture.h"

using lv::Str;
using lv::gdi::DrawOp;
using namespace lv::ui;
using S = lumvira::CheDoSua;

namespace {

// Every mode flag of the profile and the plan.
const std::vector<lumvira::CoCheDo> kMoiCo = {
    &S::dangtaoduongtunhien,
    &S::dangtaoduongthietke,
    &S::dangtaomucsosanh,
    &S::dangtaoduongthietkecodieuchinh,
    &S::dangtaoduongtunhiencodieuchinh,
    &S::dangtaoduongcongnam,
    &S::dangvietchu,
    &S::dangtaovitricongtrinh,
    &S::dangtaoduongthang,
    &S::dangtaoranhbentrai,
    &S::dangtaoranhbenphai,
    &S::dangtaohogacongdoc,
    &S::dangsuadodocongcong,
    &S::dangsuahogacongdoc,
    &S::dangxoahogacongdoc,
    &S::dangsuaranhbenphai,
    &S::dangxoaranhbenphai,
    &S::dangsuaranhbentrai,
    &S::dangxoaranhbentrai,
    &S::dangdichuyenduongthietke,
    &S::dangxoaduongthietke,
    &S::dangduongcongdung,
    &S::dangsuaduongthietke,
    &S::dangdichuyenduongtunhien,
    &S::dangxoaduongtunhien,
    &S::dangsuaduongtunhien,
    &S::dangdichuyenvitricongtrinh,
    &S::dangsuavitricongtrinh,
    &S::dangxoavitricongtrinh,
    &S::dangdichuyenchu,
    &S::dangsuachu,
    &S::dangxoachu,
    &S::dangsuaduongcongnam,
    &S::dangxoaduongcongnam,
    &S::dangdichuyenduongthang,
    &S::dangxoaduongthang,
    &S::dangsuaduongthang,
    &S::dangsuamucsosanh,
    &S::dangxoamucsosanh,
    // Plan.
    &S::dangtaodiemcaodobd,
    &S::dangvietchubd,
    &S::dangtaoduongthangbd,
    &S::dangsuaduongcongnambd,
    &S::dangxoaduongcongnambd,
    &S::dangsuatracngangbd,
    &S::dangxoatracngangbd,
    &S::dangnhaptracngangtaitdtcpgbd,
    &S::dangchenthemtamgiacdiembd,
    &S::dangsuadiemcaodobd,
    &S::dangdichuyencaodobd,
    &S::dangxoadiemcaodobd,
    &S::dangsuachubd,
    &S::dangdichuyenchubd,
    &S::dangxoachubd,
    &S::dangsuaduongthangbd,
    &S::dangdichuyenduongthangbd,
    &S::dangxoaduongthangbd,
};

// One expected row, kept apart from the program's own mode table so that a mistaken edit there
// shows up as a difference. The flags are pointers to members, which lets the tests set and read
// them on the view with .* in a loop.
struct CheDo {
    int id;
    // One flag for a plain mode. The two combined commands list several: 32992 turns on seven
    // delete modes and 32994 five move modes.
    std::vector<lumvira::CoCheDo> co;
};

// Each mode command and the flags it turns on.
const CheDo kCheDo[] = {
    {32929, {&S::dangtaoduongtunhien}},
    {32934, {&S::dangtaoduongtunhiencodieuchinh}},
    {32936, {&S::dangsuaduongtunhien}},
    {32938, {&S::dangdichuyenduongtunhien}},
    {32940, {&S::dangxoaduongtunhien}},
    {32931, {&S::dangtaoduongthietke}},
    {32945, {&S::dangtaoduongthietkecodieuchinh}},
    {32946, {&S::dangsuaduongthietke}},
    {32947, {&S::dangdichuyenduongthietke}},
    {32948, {&S::dangxoaduongthietke}},
    {32953, {&S::dangtaoduongcongnam}},
    {32954, {&S::dangsuaduongcongnam}},
    {32955, {&S::dangxoaduongcongnam}},
    {32959, {&S::dangduongcongdung}},
    {32973, {&S::dangtaovitricongtrinh}},
    {32974, {&S::dangsuavitricongtrinh}},
    {32975, {&S::dangdichuyenvitricongtrinh}},
    {32976, {&S::dangxoavitricongtrinh}},
    {32964, {&S::dangvietchu}},
    {32965, {&S::dangsuachu}},
    {32968, {&S::dangdichuyenchu}},
    {32967, {&S::dangxoachu}},
    {32981, {&S::dangtaoduongthang}},
    {32982, {&S::dangsuaduongthang}},
    {32983, {&S::dangdichuyenduongthang}},
    {32984, {&S::dangxoaduongthang}},
    {32988, {&S::dangtaomucsosanh}},
    {32989, {&S::dangsuamucsosanh}},
    {32990, {&S::dangxoamucsosanh}},
    {33158, {&S::dangtaoranhbentrai}},
    {33159, {&S::dangsuaranhbentrai}},
    {33162, {&S::dangxoaranhbentrai}},
    {33164, {&S::dangtaoranhbenphai}},
    {33165, {&S::dangsuaranhbenphai}},
    {33166, {&S::dangxoaranhbenphai}},
    {33217, {&S::dangtaohogacongdoc}},
    {33218, {&S::dangsuahogacongdoc}},
    {33222, {&S::dangxoahogacongdoc}},
    {33225, {&S::dangsuadodocongcong}},
    {32992,
     {&S::dangxoavitricongtrinh, &S::dangxoachu, &S::dangxoaduongcongnam, &S::dangxoamucsosanh, &S::dangxoaduongtunhien,
      &S::dangxoaduongthietke, &S::dangxoaduongthang}},
    {32994,
     {&S::dangdichuyenchu, &S::dangdichuyenvitricongtrinh, &S::dangdichuyenduongthietke, &S::dangdichuyenduongtunhien,
      &S::dangdichuyenduongthang}},
    {33086, {&S::dangsuatracngangbd}},
    {33088, {&S::dangxoatracngangbd}},
    {33092, {&S::dangnhaptracngangtaitdtcpgbd}},
    {33095, {&S::dangsuaduongcongnambd}},
    {33097, {&S::dangxoaduongcongnambd}},
    {33206, {&S::dangtaodiemcaodobd}},
    {33207, {&S::dangsuadiemcaodobd}},
    {33210, {&S::dangdichuyencaodobd}},
    {33208, {&S::dangxoadiemcaodobd}},
    {33233, {&S::dangvietchubd}},
    {33234, {&S::dangsuachubd}},
    {33235, {&S::dangdichuyenchubd}},
    {33237, {&S::dangxoachubd}},
    {33239, {&S::dangtaoduongthangbd}},
    {33240, {&S::dangsuaduongthangbd}},
    {33241, {&S::dangdichuyenduongthangbd}},
    {33242, {&S::dangxoaduongthangbd}},
    {33204, {&S::dangchenthemtamgiacdiembd}},
};

// A linear search, because pointers to members can be compared for equality but have no ordering,
// which rules out a sorted set.
bool coTrong(const std::vector<lumvira::CoCheDo>& v, lumvira::CoCheDo c) {
    return std::find(v.begin(), v.end(), c) != v.end();
}

// The flags of one sheet: the plan's are the last 18 of kMoiCo.
std::vector<lumvira::CoCheDo> coCuaBanVe(bool binhdo) {
    // The split is counted from the end, so the order of kMoiCo matters. A new profile flag
    // belongs before the plan block; a new plan flag also needs the 18 raised, or the first plan
    // flag slips into the profile half.
    const auto giua = kMoiCo.end() - 18;
    return binhdo ? std::vector<lumvira::CoCheDo>(giua, kMoiCo.end())
                  : std::vector<lumvira::CoCheDo>(kMoiCo.begin(), giua);
}

// Picks out the rectangles drawn by inversion, which is how the sheets mark items in edit modes.
// Paint order is kept, so comparing the result with a list checks the order as well as the places.
std::vector<lv::gdi::Rect> oDao(const std::vector<DrawOp>& ops) {
    std::vector<lv::gdi::Rect> r;
    for (const DrawOp& o : ops)
        if (o.kind == DrawOp::Kind::Rectangle && o.rop2 == lv::gdi::Rop2::Not) r.push_back(o.rect);
    return r;
}

} // namespace

// Checks the two tables against each other in both directions, then dispatches each command to see
// that the view's flags follow the row. A command added to the program without an entry in kCheDo
// fails in the first loop.
TEST_F(SuaChuot, EveryModeCommandReachesItsRowAndSetsExactlyItsFlags) {
    for (const auto& l : lumvira::bangLenhCheDo())
        EXPECT_TRUE(std::any_of(std::begin(kCheDo), std::end(kCheDo), [&](const CheDo& c) { return c.id == l.id; }))
            << l.id;
    for (const CheDo& c : kCheDo) {
        SCOPED_TRACE(c.id);
        const lumvira::LenhCheDo* l = lumvira::timLenhCheDo(c.id);
        ASSERT_NE(l, nullptr);
        // The row's flag slots may be null when unused; those are dropped before the count is
        // compared.
        std::vector<lumvira::CoCheDo> hang;
        for (auto co : l->co)
            if (co) hang.push_back(co);
        // Equal counts plus each expected flag being present means the same set, since no entry of
        // kCheDo repeats a flag.
        EXPECT_EQ(hang.size(), c.co.size());
        for (auto co : c.co) EXPECT_TRUE(coTrong(hang, co));
        const bool bd = l->banve == lumvira::BanVe::BinhDo;
        // The command is sent while the sheet its row belongs to is the current one.
        sheet(0, bd ? 0 : 1, bd ? 1 : 0);
        // Start from every flag on: the command clears what is not its own.
        for (auto co : kMoiCo) view().*co = 1;
        ASSERT_TRUE(app->dispatch(c.id));
        // Flags of both sheets are checked, so a profile command must clear the plan's modes too.
        // For 32929 one flag stays 1 and the rest drop to 0. The number in a failure is the
        // zero-based place in kMoiCo; 39 is the first plan flag.
        for (size_t i = 0; i < kMoiCo.size(); ++i)
            EXPECT_EQ(view().*kMoiCo[i], coTrong(c.co, kMoiCo[i]) ? 1 : 0) << "flag " << i;
    }
}

// Every profile mode on at once, a release on a spot where an item of most
// kinds lies: the dialogs open in the order of the release actions, each
// edit sees the item before a later delete removes it.
TEST_F(SuaChuot, SeveralProfileModesActInTheirFixedOrder) {
    sheet(0, 1, 0);
    matbang();
    ClumviraDoc& d = doc();
    // Three vertices with the middle one under the click, so that one can be deleted and two
    // remain. The document's arrays are filled from index 1, hence tk[i - 1].
    d.sodinhtk = 3;
    const float tk[][2] = {{0, 5}, {100, 8}, {200, 6}};
    for (int i = 1; i <= 3; ++i) d.lytrinhtk[i] = tk[i - 1][0], d.caodotk[i] = tk[i - 1][1];
    // Each of these items sits at station 100, height 8. The profile draws heights ten times
    // enlarged, so the click at 100, 80 lands on them all.
    d.sodiemtntd = 1, d.lytrinhtntd[1] = 100.0f, d.caodotntd[1] = 8.0f;
    d.sochutd = 1, d.chutd_x[1] = 100.0f, d.chutd_y[1] = 8.0f, d.chutd_noidung[1] = Str("a");
    d.socongtrinh = 1, d.ct_lytrinh[1] = 100.0f, d.ct_caodo[1] = 8.0f;
    d.soranhtraitd = 1, d.lytrinhranhtrai[1] = 100.0f, d.caodoranhtrai[1] = 8.0f;
    for (auto co : coCuaBanVe(false)) view().*co = 1;
    backend.clear();
    // One cancel for each of the fifteen dialogs expected below. The answers have to be queued
    // before the click, because the dialogs open while it is being handled.
    for (int i = 0; i < 15; ++i) backend.answerDialog([](DialogDriver& dlg) { dlg.cancel(); });
    ASSERT_EQ(chay("mouse click left 100 80\n"), 0) << err;
    const std::vector<int> ky = {133, 133, 133, 133, 169, 133, 133, 170, 170, 171, 171, 145, 145, 145, 19003};
    // The ids are compared as a sequence, so swapping two release actions that open different
    // dialogs fails here even if the final counts agree.
    EXPECT_EQ(backend.dialogs(), ky);
    // Cancelling the dialogs does not hold back the delete modes: one vertex, the text, the
    // structure and the left ditch point are gone. The single lytrinhtntd point remains.
    EXPECT_EQ((std::vector<int>{d.sodinhtk, d.sodiemtntd, d.sochutd, d.socongtrinh, d.soranhtraitd}),
              (std::vector<int>{2, 1, 0, 0, 0}));
}

// The plan's counterpart: a height point, a text and the first end of a line share the spot 20,
// 35. Plan coordinates are not enlarged, so the click uses the same numbers.
TEST_F(SuaChuot, SeveralPlanModesActInTheirFixedOrder) {
    sheet(0, 0, 1);
    matbang();
    ClumviraDoc& d = doc();
    d.sodiemcaodobd = 1, d.cdbd_x[1] = 20.0f, d.cdbd_y[1] = 35.0f, d.cdbd_ten[1] = Str("A");
    d.sochubd = 1, d.chubd_x[1] = 20.0f, d.chubd_y[1] = 35.0f, d.chubd_noidung[1] = Str("a");
    d.soduongthangbd = 1, d.dtbd_x1[1] = 20.0f, d.dtbd_y1[1] = 35.0f, d.dtbd_x2[1] = 30.0f, d.dtbd_y2[1] = 35.0f;
    for (auto co : coCuaBanVe(true)) view().*co = 1;
    backend.clear();
    // Five cancels for the five dialogs listed below.
    for (int i = 0; i < 5; ++i) backend.answerDialog([](DialogDriver& dlg) { dlg.cancel(); });
    ASSERT_EQ(chay("mouse click left 20 35\n"), 0) << err;
    const std::vector<int> ky = {172, 172, 170, 170, 144};
    EXPECT_EQ(backend.dialogs(), ky);
    // All three items are deleted although each dialog was cancelled.
    EXPECT_EQ((std::vector<int>{d.sodiemcaodobd, d.sochubd, d.soduongthangbd}), (std::vector<int>{0, 0, 0}));
}

// Every mode of a sheet on: each kind of mark is painted once, in the sheet's order.
TEST_F(SuaChuot, MarksOfEveryModeInTheSheetsOrder) {
    // The items get different coordinates, so a rectangle in the result tells which item it marks.
    matbang();
    ClumviraDoc& d = doc();
    d.sodinhtk = 2, d.lytrinhtk[1] = 10.0f, d.caodotk[1] = 1.0f, d.lytrinhtk[2] = 20.0f, d.caodotk[2] = 2.0f;
    d.sochutd = 1, d.chutd_x[1] = 30.0f, d.chutd_y[1] = 3.0f;
    d.socongtrinh = 1, d.ct_lytrinh[1] = 40.0f, d.ct_caodo[1] = 4.0f;
    d.soduongthangtd = 1, d.dttd_x1[1] = 50.0f, d.dttd_y1[1] = 5.0f;
    // Two points are needed here: besides a mark on each, the profile puts one at x 65, halfway
    // between 60 and 70.
    d.sohoga = 2, d.lytrinhhoga[1] = 60.0f, d.lytrinhhoga[2] = 70.0f;
    d.soranhtraitd = 1, d.lytrinhranhtrai[1] = 80.0f, d.caodoranhtrai[1] = 8.0f;
    d.soranhphaitd = 1, d.lytrinhranhphai[1] = 90.0f, d.caodoranhphai[1] = 9.0f;
    d.sodiemcaodobd = 1, d.cdbd_x[1] = 20.0f, d.cdbd_y[1] = 35.0f;
    d.sochubd = 1, d.chubd_x[1] = 40.0f, d.chubd_y[1] = 45.0f;
    d.soduongthangbd = 1, d.dtbd_x1[1] = 60.0f, d.dtbd_y1[1] = 65.0f;
    for (const int bd : {0, 1}) {
        SCOPED_TRACE(bd);
        sheet(0, 1 - bd, bd);
        // Clears the modes left by the previous pass; the paint that follows is the baseline and
        // must contain no inverted rectangle, so what appears later comes from the flags.
        view().xoatatcachedo();
        lv::gdi::RecordingDC truoc({1200, 800});
        view().onPaint(truoc);
        for (auto co : coCuaBanVe(bd == 1)) view().*co = 1;
        lv::gdi::RecordingDC dc({1200, 800});
        view().onPaint(dc);
        // Create, edit, move and delete modes of one kind are on together, yet its item must be
        // marked once. Inverting the same rectangle twice would restore the background and hide
        // the mark.
        const auto o = oDao(dc.ops());
        EXPECT_EQ(oDao(truoc.ops()).size(), 0u);
        // A mark reaches 5 units to each side of its point, and top is greater than bottom because
        // y grows upwards. On the profile, the text at 30, 3.0 is centred on 30, 30 after the
        // tenfold height, giving {25, 35, 35, 25}. On the plan, the height point at 20, 35 gives
        // {15, 40, 25, 30}. Lines are marked at their first end.
        const std::vector<lv::gdi::Rect> ky =
            bd ? std::vector<lv::gdi::Rect>{{-5, 5, 5, -5},
                                            {4995, 5, 5005, -5},
                                            {15, 40, 25, 30},
                                            {35, 50, 45, 40},
                                            {55, 70, 65, 60}}
               : std::vector<lv::gdi::Rect>{{60, -58, 70, -68}, {55, 5, 65, -5},  {65, 5, 75, -5},  {85, 95, 95, 85},
                                            {75, 85, 85, 75},   {5, 15, 15, 5},   {15, 25, 25, 15}, {35, 45, 45, 35},
                                            {25, 35, 35, 25},   {45, 55, 55, 45}, {-5, 5, 5, -5}};
        // The vectors are compared in order, so a change in the painting sequence fails even when
        // the same marks are drawn.
        EXPECT_EQ(o, ky);
    }
}
