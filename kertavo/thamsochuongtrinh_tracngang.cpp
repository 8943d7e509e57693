/*
 * Lays out the cross-section settings from constant tables and exchanges the controls with the
 * form's members. The constructor builds the template, sets the default font and connects the
 * clicks; after that doDataExchange is the one mapping used for reading and writing. Tables and
 * exchange are linked by control ids alone, so a new setting needs an entry in both. The two
 * input-style radios are kept opposite by their handlers, and the font is changed outside the
 * exchange.
 */
#include "thamsochuongtrinh_tracngang.h"

#include "formwindow.h"

namespace kertavo {

using namespace lv::ui;

namespace {

// Chooses the builder call and the row height in settingsTemplate.
enum class K { Edit, Check, Radio };

// Table order is screen order, from top to bottom; the exchange finds the controls by id and does
// not depend on it.
struct Item {
    int id;
    K kind;
    const char* label;
};

// The page, column by column, in the order of the exchange where it can be.
constexpr Item column1[] = {
    {1025, K::Radio, "&Kieåu Nhaäp Ñaày Ñuû Caùc Soá Lieäu Thieát Keá"},
    {1037, K::Radio, "K&ieåu Nhaäp Soá Lieäu Theo Soå Traéc Ngang"},
    {1051, K::Check, "&Söû Duïng Kieåu In Maøu"},
    {1054, K::Edit, "&Tyû leä ngang "},
    {1058, K::Edit, "&Tyû leä ñöùng"},
    {1026, K::Edit, "Soá coät trong moät trang"},
    {1023, K::Edit, "Soá haøng trong moät trang"},
    {1009, K::Edit, "C&hieàu cao khung ghi cao ñoä cao ñieåm thieát keá "},
    {1013, K::Edit, "Ch&ieàu cao khung ghi cao ñoä caùc ñieåm töï nhieân "},
    {1006, K::Edit, "&Chieàu cao khung ghi khoaûng caùch caùc ñieåm thieát keá "},
    {1016, K::Edit, "Chieà&u cao khung ghi khoaûng caùch caùc ñieåm thieát keá "},
    {1033, K::Edit, "&Chöøa treân cuûa trang giaáy"},
    {1040, K::Edit, "C&höøa döôùi cuûa trang giaáy "},
    {1061, K::Edit, "Ch&öøa beân traùi cuûa trang giaáy "},
    {1064, K::Edit, "Chöø&a beân phaûi cuûa trang giaáy "},
    {1053, K::Check, "Tính chaân ta luy phaûi gaàn nhaát"},
    {1052, K::Check, "Tính chaân ta luy traùi gaàn nhaát"},
    {1020, K::Edit, "Cao Ñoä tính chính xaùc bao nhieâu soá leû "},
    {1022, K::Edit, "K.Caùch Ngang tính chính xaùc bao nhieâu soá leû "},
    {1024, K::Edit, "Khoi Löôïng tính chính xaùc bao nhieâu soá leû "},
    {1015, K::Edit, "Doùng TK"},
    {1017, K::Edit, "Doùng TN"},
    {1018, K::Edit, "Ñöôøng Khung"},
    {1012, K::Edit, "Maët ñöôøng"},
    {1005, K::Edit, "Thieát keá  "},
    {1008, K::Edit, "Töï nhieân "},
};

// Annotation switches with their caption edits beside them (0: none).
struct Annotation {
    int check;
    const char* label;
    // Fill from the left: the layout loop stops at the first 0, so an id placed after a 0 would
    // get no control.
    int edits[3];
};
constexpr Annotation annotations[] = {
    {1055, "Ñöa ñoä doác leân treân traéc ngang", {1067, 0, 0}},
    {1145, "Ñaøo ñaép MÑ, MR", {1044, 1066, 0}},
    {1138, "Ghi ñaùnh caáp", {1028, 0, 0}},
    {1144, "Ghi môû roäng", {0, 0, 0}},
    {1143, "Caáp", {1057, 1060, 1063}},
    {1140, "Ghi hieäu CÑTK - CÑTN ", {0, 0, 0}},
    {1147, "Ñaøo ñaép PNgoaøi", {1047, 0, 0}},
    {1146, "Ghi sieâu cao, goùc chuyeån höôùng", {0, 0, 0}},
    {1141, "Ghi tyû leä", {1032, 0, 0}},
    {1137, "Ghi veùt", {1027, 0, 0}},
    {1142, "Veùt", {1034, 1050, 1036}},
    {1139, "Ghi Vlmñ-Vlmr", {1030, 1039, 0}},
    {1134, "Ghi toång ñaøo", {1019, 0, 0}},
    {1135, "Ghi toång ñaép", {1029, 0, 0}},
    {1136, "Veõ ñöôøng TN, TK", {1042, 1068, 0}},
    {1154, "Ghi VL gia coá leà", {1059, 0, 0}},
    {1166, "Ghi ñaøo khuoân", {1065, 0, 0}},
};

// Symbol switches, each with its selection box beside it.
struct Symbol {
    // The labelled switch and the pick box are separate settings with separate members: 1150 goes
    // to vekhdaodapmdhh, its pick 1158 to chondaodapmdhh.
    int check;
    const char* label;
    int pick;
};
constexpr Symbol symbols[] = {
    {1150, "KH ñaøo_ñaép phaàn maët ñöôøng hieän höõu", 1158},
    {1149, "Veõ kyù hieäu ñaøo_ñaép phaàn môû roäng", 1159},
    {1148, "Veõ kyù hieäu ñaøo_ñaép phaàn ngoaøi", 1160},
    {1153, "Veõ KH vaät lieäu phaàn maët ñöôøng hieän höõu", 1161},
    {1156, "Veõ kyù hieäu vaät lieäu phaàn môû roäng", 1162},
    {1151, "Veõ kyù hieäu veùt cô", 1163},
    {1152, "Veõ kyù hieäu ñaùnh caáp", 1164},
    {1157, "Veõ kyù hieäu vaät lieäu phaàn gia coá leà", 1165},
};

DialogTemplate settingsTemplate() {
    // The labels are written in the letter codes of the VNI fonts, so the dialog needs such a font
    // to show them properly.
    TemplateBuilder b(158, Str("THAM SO CHUONG TRINH TRAC NGANG"), Str("VNI-Helve"), 710, 350);
    int y = 4;
    const int x = 7;
    // Lets only the first radio start a group, so that 1025 and 1037 exclude one another.
    bool firstRadio = true;
    // Five radio and check rows of 11 and 21 edit rows of 12 bring y from 4 to 311, which fits the
    // page height of 350. Added rows use up what is left.
    for (const Item& it : column1) {
        switch (it.kind) {
            case K::Radio:
                b.add(it.id, ControlKind::Radio, Str(it.label), x, y, 200, 10, firstRadio ? cs::GroupStart : 0);
                firstRadio = false;
                y += 11;
                break;
            case K::Check:
                // 1051 directly follows the two radios, so its GroupStart closes their group.
                b.check(it.id, Str(it.label), x, y, 200, 10, it.id == 1051 ? cs::GroupStart : 0);
                y += 11;
                break;
            case K::Edit:
                b.labelledEdit(it.id, Str(it.label), x, y, 170, 30);
                y += 12;
                break;
        }
    }

    // Annotations: switch, then up to three caption edits.
    const int x2 = 215;
    y = 4;
    b.label(Str("Ghi chuù"), x2, y, 200);
    y += 10;
    for (const Annotation& a : annotations) {
        b.check(a.check, Str(a.label), x2, y + 1, 120);
        // The edits start at x 337, 397 and 457. A width of 58 leaves a gap of 2, and the third
        // ends at 515, just before the next column at 520.
        for (int k = 0; k < 3 && a.edits[k]; ++k) b.edit(a.edits[k], x2 + 122 + 60 * k, y, 58);
        y += 13;
    }
    b.label(Str("Ñôn vò dieän tích"), x2, y + 2, 120);
    b.edit(1056, x2 + 122, y, 58);
    y += 13;
    b.label(Str("Ñoä Daøy Neùt Veõ / Ñöôøng cong"), x2, y + 2, 120);
    y += 11;
    // The ids look unordered but follow the members: the first row holds textghichu1 to
    // textghichu3, the second textghichu4 to textghichu6.
    const int curve[2][3] = {{1045, 1046, 1048}, {1041, 1043, 1049}};
    for (const auto& row : curve) {
        for (int k = 0; k < 3; ++k) b.edit(row[k], x2 + 60 * k, y, 58);
        y += 13;
    }

    // Right of the third caption edits of the annotations (x2 + 242 + 58).
    const int x3 = 520;
    y = 4;
    for (const Symbol& s : symbols) {
        // The pick box has no label of its own; it sits at x3 and the labelled switch follows 12
        // units to the right.
        b.check(s.pick, Str(), x3, y + 1, 10);
        b.check(s.check, Str(s.label), x3 + 12, y + 1, 170);
        y += 13;
    }
    // This switch has no pick box, so it is indented by 12 to line up with the switches above.
    b.check(1155, Str("Veõ toâ maøu boù væa "), x3 + 12, y + 1, 170);
    y += 20;
    b.add(1062, ControlKind::Button, Str("&Font Chöõ Cho Baûn Veõ"), x3, y, 100, 30, cs::Image);
    b.okCancel(Str("OK"), Str("Cancel"), x3 + 20, 325);
    DialogTemplate t = b.get();
    // The button's picture is set once the control list is complete, by searching for its id.
    for (auto& c : t.controls)
        if (c.id == 1062) c.image = thamsochuongtrinh_tracngang::kBitmapFont;
    return t;
}

} // namespace

thamsochuongtrinh_tracngang::thamsochuongtrinh_tracngang() : Dialog(settingsTemplate()) {
    phongchu.lfWeight = 400;
    phongchu.lfQuality = 2;
    phongchu.lfPitchAndFamily = 18;
    lv::setFaceName(phongchu, u"VNI-Helve");
    on(1025, Notify::Clicked, [this] { OnRadioKieunhapthietke(); });
    on(1037, Notify::Clicked, [this] { OnRadioKieunhapsl625(); });
    on(1062, Notify::Clicked, [this] { OnClickedButtonfont3(); });
}

// Runs in both directions, so each line must name the member that belongs to the control's id.
// Both helpers take the member by reference and check it right after its exchange.
void thamsochuongtrinh_tracngang::doDataExchange(DataExchange& dx) {
    auto ranged = [&](int id, int& v, int lo, int hi) {
        dx.text(id, v);
        dx.minMax(v, lo, hi);
    };
    // Limits a caption to 30 characters. Captions exchanged with dx.text directly get no length
    // check here.
    auto caption30 = [&](int id, Str& v) {
        dx.text(id, v);
        dx.maxChars(v, 30);
    };
    // The radios are exchanged as plain checks: 1 means chosen and 0 not chosen, the reverse of
    // the radio flags in the plan parameters form.
    dx.check(1025, kieunhapdaydu);
    dx.check(1037, kieunhaptheoso);
    dx.check(1051, inmau);
    ranged(1054, tylengang, 1, 5000);
    ranged(1058, tyledung, 1, 5000);
    ranged(1026, socot, 1, 200);
    ranged(1023, sohang, 1, 200);
    dx.text(1009, caokhungcaodotk);
    dx.text(1013, caokhungcaodotn);
    dx.text(1006, caokhungkhoangcachtk);
    dx.text(1016, caokhungkhoangcach2);
    dx.text(1033, chuatren);
    dx.text(1040, chuaduoi);
    dx.text(1061, chuatrai);
    dx.text(1064, chuaphai);
    dx.check(1053, chantaluyphaigannhat);
    dx.check(1052, chantaluytraigannhat);
    // The three decimal counts may be 0, unlike the scales, page counts and line widths, whose
    // ranges start at 1.
    ranged(1020, solecaodo, 0, 10);
    ranged(1022, solekhoangcach, 0, 10);
    ranged(1024, solekhoiluong, 0, 10);
    dx.check(1055, duadodoclentracngang);
    dx.check(1145, ghidaodapmdmr);
    dx.check(1138, ghidanhcap);
    dx.check(1144, ghimorong);
    dx.check(1143, ghicap);
    dx.check(1140, ghihieucaodo);
    dx.check(1147, ghidaodapphanngoai);
    dx.check(1146, ghisieucao);
    dx.check(1141, ghityle);
    dx.check(1137, ghivet);
    dx.check(1142, ghichuvet);
    dx.check(1139, ghivlmdvlmr);
    dx.check(1134, ghitongdao);
    dx.check(1135, ghitongdap);
    dx.check(1136, veduongtntk);
    ranged(1015, netdongtk, 1, 1000);
    ranged(1017, netdongtn, 1, 1000);
    ranged(1018, netkhung, 1, 1000);
    ranged(1012, netmatduong, 1, 1000);
    ranged(1005, netthietke, 1, 1000);
    ranged(1008, nettunhien, 1, 1000);
    dx.text(1047, textdaodapphanngoai);
    caption30(1056, donvidientich);
    caption30(1019, texttongdao);
    caption30(1029, texttongdap);
    caption30(1032, texttyle);
    caption30(1027, textvet);
    // The exchange order differs from the screen: the table places 1034, 1050, 1036 from left to
    // right, which is textvet1, textvet2, textvet3.
    dx.text(1034, textvet1);
    caption30(1036, textvet3);
    caption30(1050, textvet2);
    caption30(1057, textcap1);
    caption30(1063, textcap3);
    caption30(1060, textcap2);
    caption30(1028, textdanhcap);
    caption30(1044, textdaodapmd);
    caption30(1066, textdaodapmr);
    caption30(1030, textvlmd);
    caption30(1039, textvlmr);
    caption30(1068, textduongtk);
    caption30(1042, textduongtn);
    // The chon members hold the pick boxes of the symbol column; the vekh members further down
    // hold the labelled switches of the same rows.
    dx.check(1158, chondaodapmdhh);
    dx.check(1159, chondaodapmr);
    dx.check(1160, chondaodapngoai);
    dx.check(1161, chonvlmdhh);
    dx.check(1162, chonvlmr);
    dx.check(1163, chonvetco);
    dx.check(1164, chondanhcap);
    dx.check(1165, chonvlgiacole);
    dx.check(1152, vekhdanhcap);
    dx.check(1150, vekhdaodapmdhh);
    dx.check(1149, vekhdaodapmr);
    dx.check(1148, vekhdaodapngoai);
    dx.check(1151, vekhvetco);
    dx.text(1046, textghichu2);
    dx.text(1045, textghichu1);
    dx.text(1041, textghichu4);
    dx.text(1043, textghichu5);
    dx.text(1048, textghichu3);
    dx.text(1049, textghichu6);
    dx.check(1154, ghivlgiacole);
    dx.text(1059, textvlgiacole);
    dx.check(1155, tomaubovia);
    dx.check(1153, vekhvlmdhh);
    dx.check(1156, vekhvlmr);
    dx.check(1157, vekhvlgiacole);
    dx.check(1166, ghidaokhuon);
    dx.text(1065, textdaokhuon);
    dx.text(1067, giatridodoc);
    // Connects the member to the button control; the font itself does not pass through here.
    dx.control(1062, buttonfont);
}

bool thamsochuongtrinh_tracngang::onInitDialog() {
    Dialog::onInitDialog();
    return true;
}

void thamsochuongtrinh_tracngang::OnRadioKieunhapthietke() {
    // Read before setting the flags: this saves pending input in the other fields and would
    // overwrite the flags if it came later. The final write then shows the new pair, 1 and 0, on
    // the radios.
    updateData(true);
    kieunhapdaydu = 1;
    kieunhaptheoso = 0;
    updateData(false);
}

// Mirror of the handler above, leaving 0 and 1; the two flags must change together, since they are
// separate members.
void thamsochuongtrinh_tracngang::OnRadioKieunhapsl625() {
    updateData(true);
    kieunhapdaydu = 0;
    kieunhaptheoso = 1;
    updateData(false);
}

void thamsochuongtrinh_tracngang::OnClickedButtonfont3() {
    // Works on a copy, so phongchu keeps its value unless fontDialog returns true.
    lv::LogFont f = phongchu;
    if (fontDialog(f)) phongchu = f;
}

} // namespace kertavo
