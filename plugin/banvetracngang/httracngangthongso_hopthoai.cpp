// The cross-section sheet dialog (142): layout, band heights, notes and their
// captions, the six hatch patterns with their scales, the legend switches.
#include <cstddef>

#include "cad/hatch_patterns.h"
#include "httracngangthongso.h"
#include "ui/prompt.h"

using lv::Str;
using lv::ui::ControlKind;
namespace cs = lv::ui::cs;

namespace {

// Captions are kept as the dialog's VNI font stores them.
class MauHopThoai {
public:
    // The 560 by 330 sheet is fixed here, while the rows below are placed by hand or by running
    // offsets, so a new row has to be checked against these limits.
    MauHopThoai() {
        t_.id = httracngangthongso::IDD;
        t_.caption = Str("VE TRAC NGANG TU NHIEN");
        t_.fontName = Str("VNI-Helve");
        t_.fontSize = 8;
        t_.cx = 560;
        t_.cy = 330;
    }
    // Labels take their ids from a counter that starts at 30001, well above the ids used for the
    // other controls (1006 to 1166), so adding a label never disturbs an id that doDataExchange
    // relies on.
    void nhan(const char* chu, int x, int y, int cx) { them(nhan_++, ControlKind::Static, chu, x, y, cx, 8); }
    void o(int id, int x, int y, int cx) { them(id, ControlKind::Edit, "", x, y, cx, 12, cs::Border); }
    // A label and its edit box on one row.
    void oNhan(int id, const char* chu, int x, int y, int rongNhan, int rongO) {
        // An edit box is 12 high and a label 8, so dropping the label by 2 centres it on the box.
        // With x 7, label width 40 and box width 36, the label starts at 7, the box at 49, and the
        // row ends at 85.
        nhan(chu, x, y + 2, rongNhan);
        o(id, x + rongNhan + 2, y, rongO);
    }
    // Check boxes are 10 high, so callers placing one beside a 12-high edit box pass y + 1 to line
    // the two up.
    void chon(int id, const char* chu, int x, int y, int cx) { them(id, ControlKind::Check, chu, x, y, cx, 10); }
    void hop(int id, int x, int y) { them(id, ControlKind::Combo, "", x, y, 70, 120, cs::VScroll | cs::Border); }
    void nut(int id, const char* chu, int x, int y, unsigned kieu) {
        them(id, ControlKind::Button, chu, x, y, 50, 14, kieu);
    }
    lv::ui::DialogTemplate lay() const { return t_; }

private:
    // Every control passes through here, and the order of the calls becomes the order of the
    // controls in the template.
    void them(int id, ControlKind loai, const char* chu, int x, int y, int cx, int cy, unsigned kieu = 0) {
        t_.controls.push_back({id, loai, Str(chu), x, y, cx, cy, kieu});
    }
    lv::ui::DialogTemplate t_;
    int nhan_ = 30001;
};

// The numeric ids are written out again in doDataExchange, which ties each one to a member.
// Changing an id here means changing it there too.
lv::ui::DialogTemplate mauHopThoai() {
    using H = httracngangthongso;
    MauHopThoai b;
    // Sheet layout.
    b.oNhan(1054, "Ngang ", 7, 7, 40, 36);
    b.oNhan(1058, "Ñöùng", 90, 7, 30, 36);
    b.oNhan(1023, "Soá haøng trong moät trang", 7, 23, 120, 36);
    b.oNhan(1026, "Soá coät trong moät trang", 7, 39, 120, 36);
    b.oNhan(1033, "&Chöøa treân trang giaáy", 7, 55, 120, 36);
    b.oNhan(1040, "C&höøa döôùi trang giaáy", 7, 71, 120, 36);
    b.oNhan(1061, "Ch&öøa beân traùi trang giaáy", 7, 87, 120, 36);
    b.oNhan(1064, "Chöø&a beân phaûi trang giaáy", 7, 103, 120, 36);
    b.oNhan(1067, "&Cao trang giaáy ", 7, 119, 120, 36);
    b.oNhan(1066, "&Roäng trang giaáy", 7, 135, 120, 36);
    b.oNhan(1070, "Ch&ieàu cao chöõ ", 7, 151, 120, 36);
    b.oNhan(1025, "Khoaûng caùch trang", 7, 167, 120, 36);
    b.oNhan(1024, "Soá trang treân 1 coät", 7, 183, 120, 36);
    // Band rows, from the top of the table.
    b.oNhan(1006, "Khoaûng caùch ñieåm thieát keá", 7, 203, 120, 36);
    b.oNhan(1009, "Cao ñoä ñieåm thieát keá", 7, 219, 120, 36);
    b.oNhan(1013, "Cao ñoä ñieåm töï nhieân", 7, 235, 120, 36);
    b.oNhan(1016, "Khoaûng caùch ñieåm töï nhieân", 7, 251, 120, 36);
    b.oNhan(1020, "Soá leû cho cao ñoä", 7, 271, 120, 36);
    b.oNhan(1029, "Soá leû cho K.Caùch ngang", 7, 287, 120, 36);
    b.oNhan(1031, "Soá leû cho khoái löôïng", 7, 303, 120, 36);

    // Entry forms and slope toes.
    b.chon(1052, "Kieåu Nhaäp Ñaày Ñuû Caùc Soá Lieäu", 175, 7, 170);
    b.chon(1065, "Kieåu Nhaäp Theo Soå Traéc Ngang", 175, 19, 170);
    b.chon(1055, "Tính chaân ta luy traùi gaàn nhaát", 175, 31, 170);
    b.chon(1056, "Tính chaân ta luy phaûi gaàn nhaát", 175, 43, 170);

    // Notes beside the section, each with its captions.
    int y = 59;
    // Adds one note row and moves y down by 15, so the order of the calls sets the order on
    // screen. Boxes start at 257, just past the 80-wide check box, and step by 32. Three of them
    // end at 351, beyond the 345 where the hatch column begins; this works because those rows lie
    // at y 179 and 194, below the last hatch row at 135.
    auto ghi = [&](int chonId, const char* chu, std::initializer_list<int> cacO) {
        b.chon(chonId, chu, 175, y + 1, 80);
        int x = 257;
        for (int id : cacO) {
            b.o(id, x, y, 30);
            x += 32;
        }
        y += 15;
    };
    ghi(1145, "Ñaøo ñaép MÑ, MR", {1044, 1068});
    ghi(1147, "Ñaøo ñaép PNgoaøi", {1047});
    ghi(1137, "Ghi veùt", {1027});
    ghi(1138, "Ghi ñaùnh caáp", {1028});
    ghi(1139, "Ghi Vlmñ-Vlmr", {1030, 1039});
    ghi(1154, "Ghi VL gia coá leà", {1051});
    ghi(1136, "Ñöôøng TN, TK", {1069, 1042});
    ghi(1141, "Ghi tyû leä", {1032});
    ghi(1142, "Veùt", {1034, 1036, 1050});
    ghi(1143, "Caáp", {1057, 1063, 1060});
    ghi(1134, "Ghi toång ñaøo", {1019});
    ghi(1135, "Ghi toång ñaép", {1022});
    ghi(1166, "Ghi ñaøo khuoân", {1059});
    // Thirteen note rows bring y from 59 to 254 here, and the remaining steps put the last box of
    // this column at 312 to 324. One more note row would push it to 339, past the sheet height of
    // 330.
    b.oNhan(1053, "Ñôn vò dieän tích", 175, y, 80, 30);
    y += 16;
    b.chon(1140, "Hieäu TK-TN ", 175, y, 80);
    b.chon(1144, "Ghi môû roäng", 257, y, 80);
    y += 12;
    b.chon(1146, "Sieâu cao, goùc chuyeån höôùng", 175, y, 160);
    y += 13;
    int x = 175;
    // The ids are out of numeric order on purpose of position: left to right they match kOCong in
    // doDataExchange, so the k-th box holds tduongcong[k]. Keep both lists in step.
    for (int id : {1046, 1045, 1041, 1043, 1048, 1049}) {
        b.o(id, x, y, 26);
        x += 28;
    }
    y += 16;
    b.chon(1075, "Ñöa ñoä doác leân treân TN", 175, y + 1, 110);
    b.o(1062, 290, y, 40);

    // Hatch rows: legend switch, hatch switch, pattern, scale.
    struct HangHatch {
        // A hopId of 0 marks a row with switches only; tyleId is then left unused.
        int kyHieu, chonId;
        const char* chu;
        int hopId, tyleId;
    };
    // The legend ids run from 1158 to 1165 without a gap and in row order, because doDataExchange
    // computes them from an index instead of listing them.
    static const HangHatch hang[] = {
        {1158, 1150, "KH ñaøo ñaép phaàn maët ñöôøng hieän h - Hatch", H::IDC_CB_HATCH_DDMD, 1074},
        {1159, 1149, "Veõ kyù hieäu ñaøo ñaép phaàn môû roäng --- Hatch", H::IDC_CB_HATCH_DDMR, 1073},
        {1160, 1148, "Veõ kyù hieäu ñaøo ñaép phaàn ngoaøi ------ Hatch ", H::IDC_CB_HATCH_DDPN, 1071},
        {1161, 1153, "Veõ kyù hieäu vaät lieäu phaàn maët ñöôøng hieän höõu", 0, 0},
        {1162, 1156, "Veõ kyù hieäu vaät lieäu phaàn maët ñöôøng môû roäng", 0, 0},
        {1163, 1151, "Veõ kyù hieäu vaät lieäu phaàn veùt höõu cô - Hatch", H::IDC_CB_HATCH_VET, 1076},
        {1164, 1152, "Veõ kyù hieäu vaät lieäu phaàn ñaùnh caáp -- Hatch", H::IDC_CB_HATCH_DANHCAP, 1077},
        {1165, 1157, "Veõ kyù hieäu vaät lieäu phaàn gia coá leà ", 0, 0},
    };
    y = 7;
    for (const HangHatch& h : hang) {
        // The legend switch has an empty caption and is only 10 wide; the text of the hatch switch
        // beside it serves the whole row.
        b.chon(h.kyHieu, "", 345, y + 1, 10);
        b.chon(h.chonId, h.chu, 357, y + 1, 100);
        if (h.hopId) {
            b.hop(h.hopId, 460, y);
            b.oNhan(h.tyleId, "Sc", 533, y, 10, 20);
        }
        // The step is taken with or without a combo, so eight rows carry y from 7 to 135, where
        // the curb row follows.
        y += 16;
    }
    // This row stays outside the table since it has no legend switch, and so no element in
    // vekyhieu.
    b.chon(1155, "Toâ maøu boù væa -------------------------- Hacth", 357, y + 1, 100);
    b.hop(H::IDC_CB_HATCH_BOVIA, 460, y);
    b.oNhan(1072, "Sc", 533, y, 10, 20);

    b.nut(lv::ui::IdOk, "OK", 440, 306, cs::DefaultButton);
    b.nut(lv::ui::IdCancel, "Cancel", 500, 306, 0);
    return b.lay();
}

} // namespace

// The handlers capture this and read the combo pointers when an event arrives, not now, so it does
// not matter that doDataExchange binds them later.
httracngangthongso::httracngangthongso() : lv::ui::Dialog(mauHopThoai()) {
    on(IDC_CB_HATCH_DDPN, lv::ui::Notify::SelEndOk, [this] { chonMau(cbhatchddpn, hatchdaodapngoai); });
    on(IDC_CB_HATCH_DDMR, lv::ui::Notify::SelEndOk, [this] { chonMau(cbhatchddmr, hatchdaodapmorong); });
    on(IDC_CB_HATCH_DDMD, lv::ui::Notify::SelEndOk, [this] { chonMau(cbhatchddmd, hatchdaodapmathh); });
    on(IDC_CB_HATCH_BOVIA, lv::ui::Notify::SelEndOk, [this] { chonMau(cbhatchbovia, hatchbovia); });
    on(IDC_CB_HATCH_VET, lv::ui::Notify::SelChange, [this] { chonMau(cbhatchvet, hatchvethuuco); });
    on(IDC_CB_HATCH_DANHCAP, lv::ui::Notify::SelEndOk, [this] { chonMau(cbhatchdanhcap, hatchdanhcap); });
}

// One list serves both directions, from controls to members and back. The six pattern names are
// absent from it: they move only through onInitDialog and chonMau.
void httracngangthongso::doDataExchange(lv::ui::DataExchange& dx) {
    dx.check(1052, kieunhapdaydu);
    dx.check(1065, kieunhapsotracngang);
    // The layout divides by the scales and counts: the dialog refuses values below 1.
    dx.text(1054, tylengang);
    // The check follows the transfer of the same member, so it tests the value just read from the
    // box.
    dx.minMax(tylengang, 1, 1000000);
    dx.text(1058, tyledung);
    dx.minMax(tyledung, 1, 1000000);
    dx.text(1023, sohang);
    dx.minMax(sohang, 1, 1000000);
    dx.text(1026, socot);
    dx.minMax(socot, 1, 1000000);
    dx.text(1009, khungcaodotk);
    dx.text(1006, khungkcthietke);
    dx.text(1013, khungcaodotn);
    dx.text(1016, khungkctunhien);
    dx.text(1033, chuatren);
    dx.text(1040, chuaduoi);
    dx.text(1061, chuatrai);
    dx.text(1064, chuaphai);
    dx.text(1067, caotranggiay);
    dx.text(1066, rongtranggiay);
    dx.text(1070, caochutracngang);
    dx.text(1025, khoangcachtrang);
    dx.text(1024, sotrangcot);
    dx.minMax(sotrangcot, 1, 1000000);
    dx.check(1055, chantaluytraigannhat);
    dx.check(1056, chantaluyphaigannhat);
    dx.check(1155, tomaubovia);
    dx.check(1152, vedanhcap);
    dx.check(1150, vedaodapmathh);
    dx.check(1149, vedaodapmorong);
    dx.check(1148, vedaodapngoai);
    dx.check(1151, vevethuuco);
    dx.check(1145, ghidaodapmdmr);
    dx.text(1044, tdaodapmd);
    dx.text(1068, tdaodapmr);
    dx.check(1147, ghidaodapngoai);
    dx.text(1047, tdaodapngoai);
    dx.check(1137, ghivet);
    dx.text(1027, tvet);
    dx.check(1138, ghidanhcap);
    dx.text(1028, tdanhcap);
    dx.check(1139, ghivlmdvlmr);
    dx.text(1030, tvlmd);
    dx.text(1039, tvlmr);
    dx.check(1154, ghigiacole);
    dx.text(1051, tgiacole);
    dx.check(1136, veduongtntk);
    dx.text(1069, tduongtk);
    dx.text(1042, tduongtn);
    dx.check(1141, ghityle);
    dx.text(1032, ttyle);
    dx.check(1142, ghivetchitiet);
    dx.text(1034, tveth);
    dx.text(1036, tap);
    dx.text(1050, tat);
    dx.check(1143, ghicapchitiet);
    dx.text(1057, tcap);
    dx.text(1063, tb);
    dx.text(1060, tgoc);
    dx.check(1134, ghitongdao);
    dx.text(1019, ttongdao);
    dx.check(1135, ghitongdap);
    dx.text(1022, ttongdap);
    dx.text(1053, donvidientich);
    dx.check(1140, ghihieucd);
    dx.check(1144, ghimorong);
    dx.check(1146, ghisieucao);
    static constexpr int kOCong[6] = {1046, 1045, 1041, 1043, 1048, 1049};
    for (std::size_t k = 0; k < 6; ++k) dx.text(kOCong[k], tduongcong[k]);
    dx.text(1020, solecaodo);
    dx.text(1029, solekhoangcach);
    dx.text(1031, solekhoiluong);
    dx.text(1074, tylehatchdaodapmathh);
    dx.text(1073, tylehatchdaodapmorong);
    dx.text(1071, tylehatchdaodapngoai);
    dx.text(1077, tylehatchdanhcap);
    dx.text(1076, tylehatchvethuuco);
    dx.text(1072, tylehatchbovia);
    dx.check(1153, vevlmathh);
    dx.check(1156, vevlmorong);
    dx.check(1157, vevlgiacole);
    // Element 0 belongs to 1158 and element 7 to 1165. The next id, 1166, is already taken by
    // ghidaokhuon, so a ninth legend switch could not simply extend this loop.
    for (std::size_t k = 0; k < 8; ++k) dx.check(1158 + static_cast<int>(k), vekyhieu[k]);
    dx.check(1075, ghidodoc);
    // These calls supply the combo pointers that onInitDialog and chonMau work with.
    dx.control(IDC_CB_HATCH_DDMD, cbhatchddmd);
    dx.control(IDC_CB_HATCH_DDMR, cbhatchddmr);
    dx.control(IDC_CB_HATCH_DDPN, cbhatchddpn);
    dx.control(IDC_CB_HATCH_DANHCAP, cbhatchdanhcap);
    dx.control(IDC_CB_HATCH_VET, cbhatchvet);
    dx.control(IDC_CB_HATCH_BOVIA, cbhatchbovia);
    dx.check(1166, ghidaokhuon);
    dx.text(1059, tdaokhuon);
    dx.text(1062, giatri368);
}

bool httracngangthongso::onInitDialog() {
    lv::ui::Dialog::onInitDialog();
    const auto& mau = lv::cad::standardHatchPatterns();
    // Each combo gets the same list, inserted at the pattern's own index so that it keeps the
    // order of the standard table. A combo without a pointer is skipped.
    for (lv::ui::Control* cb : {cbhatchddmd, cbhatchddmr, cbhatchddpn, cbhatchdanhcap, cbhatchvet, cbhatchbovia}) {
        if (!cb) continue;
        for (std::size_t k = 0; k < mau.size(); ++k) cb->insertString(static_cast<int>(k), Str(mau[k].name));
    }
    const std::pair<lv::ui::Control*, const Str*> chu[] = {
        {cbhatchddmd, &hatchdaodapmathh}, {cbhatchddmr, &hatchdaodapmorong}, {cbhatchddpn, &hatchdaodapngoai},
        {cbhatchvet, &hatchvethuuco},     {cbhatchdanhcap, &hatchdanhcap},   {cbhatchbovia, &hatchbovia},
    };
    // The stored name is shown as plain text, without looking it up in the list, so no selection
    // index has to be kept with the drawing settings.
    for (const auto& [cb, ten] : chu)
        if (cb) cb->setText(*ten);
    return true;
}

// Only a choice from the list sets the pattern; the other controls keep what
// was typed into them.
void httracngangthongso::chonMau(lv::ui::Control* cb, Str& mau) {
    // Reading everything first matters because the last call writes every member back. If 200 was
    // typed into box 1054 before a pattern was picked, tylengang takes 200 here and shows it again
    // afterwards; without this step the older value would replace it.
    updateData(true);
    // A negative index means nothing is selected, and the pattern then keeps its former name. The
    // reference leads to the dialog's own member, so the choice is stored at once.
    if (cb && cb->curSel() >= 0) mau = cb->itemText(cb->curSel());
    updateData(false);
}
