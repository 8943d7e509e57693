// The cross-section form as a dialog: its page of controls, the exchange with
// the members and the handlers of its buttons and grids.
#include <array>

#include "dlgnhaptheocdmia.h"
#include "dlgselectiontd.h"
#include "f3f4dlg.h"
#include "formwindow.h"
#include "nhapmatduongtheocaodo.h"
#include "nhommatcat.h"
#include "thongsocong.h"
#include "tracngang/gridtext.h"
#include "ui/prompt.h"

namespace kertavo {

using namespace lv::ui;

namespace {

// The five trough boxes: side slopes left and right, bottom widths left and
// right, bottom elevation.
std::array<int, 5> idKhuon(const KieuF3F4& k) {
    // The array is ordered by meaning, not by id: slots 0 to 3 are the slopes and widths, slot 4
    // the elevation. Both pages and DoDataExchange index it by slot, so caption, box and member
    // stay paired in either numbering. With the flag set, box 1113 lands in slot 4 and so fills
    // daokhuon_caododay instead of daokhuon_taluytrai.
    if (k.caoDoKhuonTruoc) return {1114, 1115, 1116, 1117, 1113};
    return {1113, 1114, 1115, 1116, 1117};
}

// The plug-in's page: four columns of 116 units, rows 12 units apart.
DialogTemplate formTemplateTrinhCam(const KieuF3F4& kieu) {
    // The captions here are stored in VNI encoding, not Unicode, so they read correctly only when
    // drawn in a VNI font such as this one. A caption typed in Unicode, or another kind of font,
    // would show wrong letters.
    const Str font("VNI-Helve");
    const std::array<int, 5> khuon = idKhuon(kieu);
    TemplateBuilder b(130, Str(kieu.tieude), font, 479, 292);
    // The label sits 2 units lower than its box so that the text lines up with the typed value. lw
    // + ew is the full width of the row: 50 + 66 = 116 fills the column for box 1059.
    auto row = [&b](int id, const char* text, int x, int y, int lw, int ew) {
        b.label(Str(text), x, y + 2, lw);
        b.edit(id, x + lw, y, ew, 11);
    };

    // Column 1: the station, its natural ground, the buttons.
    int x = 4, y = 4;
    row(1059, "Teân maët caét", x, y, 50, 66);
    y += 12;
    b.label(Str("L&yù trình   Km"), x, y + 2, 50);
    b.edit(1062, x + 50, y, 26, 11);
    b.label(Str("+"), x + 78, y + 2, 6);
    b.edit(1065, x + 86, y, 30, 11);
    y += 12;
    b.check(1071, Str("Ñaùnh daáu ñaàu caà&u"), x, y, 116);
    y += 12;
    row(1069, "&Cao ñoä (Möùc So Saùnh)", x, y, 76, 40);
    y += 14;
    // A group does not move y; its contents are placed relative to its top edge. The grid runs
    // from y + 18 to y + 114 inside the 118 high frame, and the step of 121 then leaves 3 units
    // below the frame.
    b.group(Str("Ñöôøng töï nhieân"), x, y, 116, 118);
    b.label(Str("K&g caùch +/-   Cao ñoä    maët"), x + 4, y + 9, 108);
    b.grid(1070, x + 4, y + 18, 108, 96);
    y += 121;
    b.button(1007, Str("&Naâng CÑ Töï Nhieân"), x, y, 116, 13);
    y += 14;
    b.button(1008, Str("Naâng &TN theo CÑ Tim"), x, y, 116, 13);
    y += 14;
    b.button(1014, Str("&Dòch Ñöôøng Töï Nhieân"), x, y, 116, 13);
    y += 14;
    b.button(1010, Str("Nh&aäp Theo Soå TN"), x, y, 116, 13);
    y += 19;
    b.button(1084, Str("&Save Keát Caáu Maët"), x, y, 116, 13);
    y += 14;
    b.button(1083, Str("Op&en Keát Caáu Maët"), x, y, 116, 13);
    y += 20;
    // Two buttons of 57 with a gap of 2 make up the 116 of the column. They start at y = 270 and
    // end at 284, inside the page height of 292, so a row added above them has to take its space
    // from something else.
    b.button(IdOk, Str("&OK"), x, y, 57, 14, cs::DefaultButton);
    b.button(IdCancel, Str("CANCEL"), x + 59, y, 57, 14);

    // Column 2: design line, pavement, shoulders and slopes in pairs, the
    // culvert, the trough.
    x = 123, y = 4;
    // Columns start 119 units apart, 116 of content and 3 of gap: 4, 123, 242, 361. The last one
    // is only 114 wide and so ends at 475 of the page's 479.
    row(1072, "CÑ Thieát &keá", x, y, 60, 56);
    y += 12;
    row(1073, "&Leäch taâm +/-", x, y, 60, 56);
    y += 14;
    b.group(Str("Ñöôøng thieát keá"), x, y, 116, 82);
    b.label(Str("B &maët +/-       i(%)      maët KH  "), x + 4, y + 9, 108);
    b.grid(1074, x + 4, y + 18, 108, 60);
    y += 85;
    b.button(1055, Str("TK maët ñöôøng t&heo CÑ"), x, y, 116, 13);
    y += 16;
    // Each line of the table is a left and right pair sharing one row. The ids are not consecutive
    // within a pair (1082 goes with 1092), so they are spelled out and not computed.
    const struct {
        int id;
        const char* text;
    } cap[4][2] = {{{1075, "B Leà traù&i"}, {1077, "B Leà &phaûi"}},
                   {{1076, "i Leà traùi"}, {1078, "i Leà phaûi"}},
                   {{1079, "m neàn traùi"}, {1080, "m neàn phaûi"}},
                   {{1082, "B theàm traùi"}, {1092, "B theàm phaûi"}}};
    for (const auto& c : cap) {
        // The left half takes 36 + 20 = 56 units, the right half starts at 58 and takes 40 + 18 =
        // 58, which ends exactly at 116.
        row(c[0].id, c[0].text, x, y, 36, 20);
        row(c[1].id, c[1].text, x + 58, y, 40, 18);
        y += 12;
    }
    y += 1;
    b.check(1085, Str("Thieát keá coáng ngang"), x, y, 116);
    y += 11;
    b.button(1086, Str("Nhaäp TS coáng ngang"), x, y, 116, 13);
    y += 16;
    b.group(Str(), x, y, 116, 79);
    b.check(1095, Str("Thieát keá ñaøo khuoân ñöôøng"), x + 3, y + 5, 110);
    const char* const nhanKhuon[5] = {"HS doác taluy beân traùi", "HS doác taluy beân phaûi", "Roäng ñaùy beân traùi ",
                                      "Roäng ñaùy beân phaûi", "Cao ñoä ñaùy khuoân"};
    // The captions follow the slot order of idKhuon, so only the ids differ between numberings.
    // The fifth row starts at y + 65 and ends at y + 76, within the 79 high frame.
    for (int k = 0; k < 5; ++k) row(khuon[static_cast<size_t>(k)], nhanKhuon[k], x + 3, y + 17 + 12 * k, 70, 40);

    // Column 3: the pavement details and the kerbs.
    x = 242, y = 4;
    b.group(Str("Chi tieát maët ñöôøng"), x, y, 116, 283);
    // The inner frames are inset by 3 on both sides of the outer 116 wide group: 3 + 110 + 3. The
    // rows of kerb thickness at the bottom use the same inset although they have no frame of their
    // own.
    const int xi = x + 3, wi = 110;
    y += 9;
    b.group(Str("Phaàn VL maët ñöôøng HH"), xi, y, wi, 42);
    b.label(Str("Daøy        Roäng theâm"), xi + 4, y + 9, wi - 8);
    b.grid(1108, xi + 4, y + 18, wi - 8, 20);
    y += 45;
    b.group(Str("Phaàn VL môû roäng"), xi, y, wi, 42);
    b.label(Str("Daøy        Roäng theâm"), xi + 4, y + 9, wi - 8);
    b.grid(1106, xi + 4, y + 18, wi - 8, 20);
    y += 45;
    b.group(Str("Gia coá leà"), xi, y, wi, 68);
    row(1087, "Roäng traùi", xi + 4, y + 9, 60, 42);
    row(1089, "Roäng phaûi", xi + 4, y + 21, 60, 42);
    b.label(Str("Daày traùi"), xi + 4, y + 34, 50);
    b.label(Str("Daày phaûi"), xi + 56, y + 34, 50);
    // The two thickness grids share the width: 4 of margin, 50, a gap of 6 up to xi + 56 less 54,
    // then 50, leaving 4 of the 110 at the right.
    b.grid(1088, xi + 4, y + 43, 50, 21);
    b.grid(1090, xi + 56, y + 43, 50, 21);
    y += 71;
    b.group(Str("Ñaùnh caáp"), xi, y, wi, 34);
    row(1104, "Beà roäng (B)", xi + 4, y + 9, 60, 42);
    row(1102, "Ñoä doác (Ñoä)", xi + 4, y + 21, 60, 42);
    y += 37;
    b.group(Str("Veùt höõu cô"), xi, y, wi, 46);
    row(1091, "Beà daøy", xi + 4, y + 9, 60, 42);
    row(1096, "Theâm beân traùi", xi + 4, y + 21, 60, 42);
    row(1100, "Theâm beân phaûi", xi + 4, y + 33, 60, 42);
    y += 49;
    row(1111, "Daày boù væa traùi", xi, y, 64, 46);
    row(1112, "Daày boù væa phaûi", xi, y + 12, 64, 46);

    // Column 4: the two ditches, the horizontal curve.
    x = 361, y = 4;
    b.group(Str("Thieát keá raõnh"), x, y, 114, 141);
    y += 8;
    // Check box, caption and box ids of a ditch come from the kCotRanh table, while DoDataExchange
    // names the ditch ids literally. The two must agree, or a box would be shown without reaching
    // its member.
    for (const CotRanh& r : kCotRanh) {
        b.group(Str(), x + 3, y, 108, 64);
        b.check(r.chon, Str(r.chu), x + 6, y + 5, 102);
        for (int k = 0; k < 4; ++k) row(r.o[k], kNhanRanh[k], x + 6, y + 16 + 12 * k, 64, 38);
        y += 66;
    }
    // The position is set outright because the ditch loop leaves y at 144, still inside the outer
    // frame, which ends at 4 + 141 = 145. Starting at 148 keeps the usual gap of 3.
    y = 148;
    b.group(Str(), x, y, 114, 139);
    b.check(19045, Str("Thuoäc ñöôøng cong naèm"), x + 3, y + 5, 108);
    b.check(19050, Str("Ñöôøng cong reõ traøi"), x + 3, y + 16, 108);
    b.check(19051, Str("Ñöôøng cong reõ phaûi"), x + 3, y + 27, 108);
    const struct {
        int id;
        const char* text;
    } cong[8] = {{19046, "R="},
                 {19049, "Ñoä ñoác i(%) phaûi"},
                 {19048, "Ñoä ñoác i(%) traùi"},
                 {19047, "Môû roäng W="},
                 {19052, "Goùc I="},
                 {19054, "L noái sc="},
                 {19053, "L ct="},
                 {19055, "Sieâu cao i="}};
    // The first row starts below the three check boxes. The eighth starts at y + 39 + 84 = y + 123
    // and ends at y + 134, inside the 139 high frame.
    for (int k = 0; k < 8; ++k) row(cong[k].id, cong[k].text, x + 3, y + 39 + 12 * k, 64, 44);
    return b.get();
}

// The desktop program's page: four columns of 150 dialog units.
DialogTemplate formTemplate(const KieuF3F4& kieu) {
    // Both pages use the same dialog number and the same control ids; only the layout differs.
    // That lets one DoDataExchange and one set of bindings in DoModal serve either page, so a
    // control added to one page must be added to the other as well.
    if (kieu.trangTrinhCam) return formTemplateTrinhCam(kieu);
    const Str font("VNI-Helve");
    const std::array<int, 5> khuon = idKhuon(kieu);
    TemplateBuilder b(130, Str(kieu.tieude), font, 620, 414);
    // A labelled row takes 80 + 62 = 142 units, slightly less than the 146 of frames and buttons.
    // Columns start 153 apart (7, 160, 313, 466), so the last frame ends at 612 of the 620.
    const int lw = 80, ew = 62, step = 14;

    // Column 1: the station and its natural ground.
    int x = 7, y = 7;
    b.labelledEdit(1059, Str("Teân maët caét"), x, y, lw, ew);
    y += step;
    b.labelledEdit(1062, Str("L&yù trình   Km"), x, y, lw, ew);
    y += step;
    b.labelledEdit(1065, Str("+"), x, y, lw, ew);
    y += step;
    b.check(1071, Str("Ñaùnh daáu ñaàu caà&u"), x, y, 140);
    y += step;
    b.labelledEdit(1069, Str("&Cao ñoä (Möùc So Saùnh)"), x, y, lw, ew);
    y += step + 4;
    b.group(Str("Ñöôøng töï nhieân"), x, y, 146, 196);
    b.label(Str("K&g caùch +/-   Cao ñoä    maët"), x + 5, y + 11, 136);
    b.grid(1070, x + 5, y + 21, 136, 170);
    y += 202;
    b.button(1007, Str("&Naâng CÑ Töï Nhieân"), x, y, 146);
    y += 17;
    b.button(1008, Str("Naâng &TN theo CÑ Tim"), x, y, 146);
    y += 17;
    b.button(1014, Str("&Dòch Ñöôøng Töï Nhieân"), x, y, 146);
    y += 17;
    b.button(1010, Str("Nh&aäp Theo Soå TN"), x, y, 146);

    // Column 2: design line, pavement, shoulders, slopes, berms, culvert.
    x = 160, y = 7;
    b.labelledEdit(1072, Str("CÑ Thieát &keá"), x, y, lw, ew);
    y += step;
    b.labelledEdit(1073, Str("&Leäch taâm +/-"), x, y, lw, ew);
    y += step + 4;
    b.group(Str("Ñöôøng thieát keá"), x, y, 146, 132);
    b.label(Str("B &maët +/-       i(%)      maët KH  "), x + 5, y + 11, 136);
    b.grid(1074, x + 5, y + 21, 136, 106);
    y += 136;
    b.button(1055, Str("TK maët ñöôøng t&heo CÑ"), x, y, 146);
    y += 18;
    b.labelledEdit(1075, Str("B Leà traù&i"), x, y, lw, ew);
    y += step;
    b.labelledEdit(1076, Str("i Leà traùi"), x, y, lw, ew);
    y += step;
    b.labelledEdit(1077, Str("B Leà &phaûi"), x, y, lw, ew);
    y += step;
    b.labelledEdit(1078, Str("i Leà phaûi"), x, y, lw, ew);
    y += step;
    b.labelledEdit(1079, Str("m neàn traùi"), x, y, lw, ew);
    y += step;
    b.labelledEdit(1080, Str("m neàn phaûi"), x, y, lw, ew);
    y += step;
    b.labelledEdit(1092, Str("B theàm phaûi"), x, y, lw, ew);
    y += step;
    b.labelledEdit(1082, Str("B theàm traùi"), x, y, lw, ew);
    y += step + 2;
    b.check(1085, Str("Thieát keá coáng ngang"), x, y, 146);
    y += step;
    b.button(1086, Str("Nhaäp TS coáng ngang"), x, y, 146);
    y += 18;
    b.button(1084, Str("&Save Keát Caáu Maët"), x, y, 71);
    b.button(1083, Str("Op&en Keát Caáu Maët"), x + 75, y, 71);

    // Column 3: ditches, benching, stripping, shoulder strengthening.
    x = 313, y = 7;
    // The same ditch table as on the other page is laid out here without frames: 12 units for the
    // check box, four rows of 14, then 4 of space, so each ditch takes 72 units.
    for (const CotRanh& r : kCotRanh) {
        b.check(r.chon, Str(r.chu), x, y, 146);
        y += 12;
        for (int k = 0; k < 4; ++k) {
            b.labelledEdit(r.o[k], Str(kNhanRanh[k]), x, y, lw, ew);
            y += step;
        }
        y += 4;
    }
    b.group(Str("Ñaùnh caáp"), x, y, 146, 40);
    // Rows inside a frame are moved in by 4, and both the label and the box are narrowed by 4, so
    // the row ends at x + 138 and stays clear of the frame's right edge at x + 146.
    b.labelledEdit(1104, Str("Beà roäng (B)"), x + 4, y + 10, lw - 4, ew - 4);
    b.labelledEdit(1102, Str("Ñoä doác (Ñoä)"), x + 4, y + 24, lw - 4, ew - 4);
    y += 44;
    b.group(Str("Veùt höõu cô"), x, y, 146, 54);
    b.labelledEdit(1091, Str("Beà daøy"), x + 4, y + 10, lw - 4, ew - 4);
    b.labelledEdit(1096, Str("Theâm beân traùi"), x + 4, y + 24, lw - 4, ew - 4);
    b.labelledEdit(1100, Str("Theâm beân phaûi"), x + 4, y + 38, lw - 4, ew - 4);
    y += 58;
    b.group(Str("Gia coá leà"), x, y, 146, 108);
    b.labelledEdit(1087, Str("Roäng traùi"), x + 4, y + 10, lw - 4, ew - 4);
    b.labelledEdit(1089, Str("Roäng phaûi"), x + 4, y + 24, lw - 4, ew - 4);
    b.label(Str("Daày traùi"), x + 4, y + 40, 66);
    b.label(Str("Daày phaûi"), x + 75, y + 40, 66);
    b.grid(1088, x + 4, y + 50, 66, 54);
    b.grid(1090, x + 75, y + 50, 66, 54);

    // Column 4: material layers, curve, kerbs, trough.
    x = 466, y = 7;
    b.group(Str("Phaàn VL maët ñöôøng HH"), x, y, 146, 64);
    b.label(Str("Daøy        Roäng theâm"), x + 5, y + 10, 136);
    b.grid(1108, x + 5, y + 20, 136, 40);
    y += 66;
    b.group(Str("Phaàn VL môû roäng"), x, y, 146, 64);
    b.label(Str("Daøy        Roäng theâm"), x + 5, y + 10, 136);
    b.grid(1106, x + 5, y + 20, 136, 40);
    y += 68;
    b.check(19045, Str("Thuoäc ñöôøng cong naèm"), x, y, 146);
    y += 11;
    b.check(19050, Str("Ñöôøng cong reõ traøi"), x, y, 146);
    y += 11;
    b.check(19051, Str("Ñöôøng cong reõ phaûi"), x, y, 146);
    y += 13;
    b.labelledEdit(19046, Str("R="), x, y, lw, ew);
    y += step;
    b.labelledEdit(19049, Str("Ñoä ñoác i(%) phaûi"), x, y, lw, ew);
    y += step;
    b.labelledEdit(19048, Str("Ñoä ñoác i(%) traùi"), x, y, lw, ew);
    y += step;
    b.labelledEdit(19047, Str("Môû roäng W="), x, y, lw, ew);
    y += step;
    b.labelledEdit(19052, Str("Goùc I="), x, y, lw, ew);
    y += step;
    b.labelledEdit(19054, Str("L noái sc="), x, y, lw, ew);
    y += step;
    b.labelledEdit(19053, Str("L ct="), x, y, lw, ew);
    y += step;
    b.labelledEdit(19055, Str("Sieâu cao i="), x, y, lw, ew);
    y += step + 2;
    b.labelledEdit(1111, Str("Daày boù væa traùi"), x, y, lw, ew);
    y += step;
    b.labelledEdit(1112, Str("Daày boù væa phaûi"), x, y, lw, ew);
    y += step + 2;
    b.check(1095, Str("Thieát keá ñaøo khuoân ñöôøng "), x, y, 146);
    y += 12;
    // These rows take their ids from the slots of idKhuon, never as literals, since the numbering
    // depends on the deliverable.
    b.labelledEdit(khuon[0], Str("HS doác taluy beân traùi"), x, y, lw, ew);
    y += step;
    b.labelledEdit(khuon[1], Str("HS doác taluy beân phaûi"), x, y, lw, ew);
    y += step;
    b.labelledEdit(khuon[2], Str("Roäng ñaùy beân traùi "), x, y, lw, ew);
    y += step;
    b.labelledEdit(khuon[3], Str("Roäng ñaùy beân phaûi"), x, y, lw, ew);
    y += step;
    b.labelledEdit(khuon[4], Str("Cao ñoä ñaùy khuoân"), x, y, lw, ew);

    // The buttons stand below column 2, whose last row starts at y = 339. Column 4 reaches further
    // down, with its last box at 388.
    b.okCancel(Str("&OK"), Str("CANCEL"), 160 + 20, 394);
    return b.get();
}

// The one-value prompt with its two caption lines; true after OK.
bool prompt(const char* title, const char* unit, Str& value) {
    // value is assigned only after OK, so a cancelled prompt leaves the caller's text as it was.
    // The callers parse the text themselves; nothing is checked here.
    dlgselectiontd p;
    p.dongtieude = Str(title);
    p.dongdonvi = Str(unit);
    if (p.DoModal() != IdOk) return false;
    value = p.giatri;
    return true;
}

// The elevation of the centre row of a natural-ground window text; false when
// no row reads an offset of exactly 0. Rows are read up to a carriage return;
// the line feed left in front of the next row reads as a leading blank.
bool centreElevation(Str t, float& zc) {
    // Example: in "-5 10.2", CR LF, "0 10.5" the first row gives offset -5 and is passed over. The
    // second is read as LF, "0 10.5"; its blank is at index 2, the part before it reads 0 and the
    // part after it gives zc = 10.5. The scan does not stop at a match, so with several rows at 0
    // the last one counts.
    bool found = false;
    zc = 0.0f;
    for (int row = 0; row < 98 && t.length() >= 3; ++row) {
        // A last row typed without a line end ends where the text does.
        const int cr = t.find(u'\r') < 0 ? t.length() : t.find(u'\r');
        // A row of fewer than two characters ends the whole scan, not just that row. An empty line
        // between rows consists of the line feed alone, so rows after it are not read.
        if (cr < 2) break;
        const Str line = t.left(cr);
        // The search starts at index 1 so that a blank in first place does not pass for the
        // separator between offset and elevation. A row with an offset alone is skipped and the
        // scan goes on.
        if (line.find(u' ', 1) > 0 && line.length() > 2) {
            const int b = line.find(u' ');
            if (lv::tracngang::gridtext::value(line.left(b)) == 0.0) {
                zc = lv::tracngang::gridtext::valuef(line.mid(b + 1));
                found = true;
            }
        }
        // Only the row and its carriage return are dropped. The line feed stays and counts as a
        // character: after a final CR LF one character is left, which is below 3 and ends the
        // loop.
        t.remove(0, cr + 1);
    }
    return found;
}

} // namespace

// Reading runs the exchange set in DoModal and overwrites the members with what the boxes hold. A
// handler must therefore change members after this call, not before it, and must stop when it
// returns false.
bool f3f4dlg::readControls() { return window_ ? window_->updateData(true) : true; }

bool f3f4dlg::readControlsQuietly() { return window_ ? window_->readDataQuietly() : true; }

// This rewrites the whole page from the members, not just the box a handler has changed. Calling
// it without a successful read first would replace newer typed values with older ones.
void f3f4dlg::writeControls() {
    if (window_) window_->updateData(false);
}

// Taking this one box directly lets the raising handlers work while another box holds a value that
// a full read would refuse.
Str f3f4dlg::tunhienText() const { return window_ ? window_->itemText(1070) : chuoitunhien; }

// With a window open only the box changes; chuoitunhien keeps its old text until the next read of
// the controls.
void f3f4dlg::setTunhienText(const Str& text) {
    if (window_) window_->setItemText(1070, text);
    else chuoitunhien = text;
}

// One routine serves both directions, and dx decides which. A check has to stand after the line
// that exchanges its member, since on reading it tests the value just fetched. Each id must exist
// on both pages.
void f3f4dlg::DoDataExchange(DataExchange& dx) {
    dx.text(1059, tenmatcat);
    dx.number(1062, lytrinhkm);
    dx.number(1065, lytrinhm);
    dx.check(1071, daucau);
    dx.number(1069, mucsosanh);
    dx.text(1070, chuoitunhien);
    dx.validate(kiemtrachuoitunhien(chuoitunhien));
    // Boxes 1072 to 1080, the design line, pavement, shoulders and slopes, have no line of their
    // own in this function; the helper is given the whole form instead.
    exchangeCaoDoVaLe(dx, *this);
    dx.check(1085, thietkecongngang);
    dx.number(19042, ranhphai_rongday);
    dx.number(1092, rongthemphai);
    dx.number(1082, rongthemtrai);
    dx.number(1110, ranhphai_caododay);
    dx.number(1105, ranhtrai_caododay);
    dx.number(1104, danhcap_rong);
    dx.number(1102, danhcap_doc);
    dx.number(1107, ranhphai_doctrai);
    dx.number(1101, ranhtrai_docphai);
    dx.number(1109, ranhphai_docphai);
    dx.number(1103, ranhtrai_doctrai);
    dx.text(1090, giacole_dayphai);
    dx.text(1088, giacole_daytrai);
    dx.number(1089, giacole_rongphai);
    dx.number(1087, giacole_rongtrai);
    dx.number(1100, vethuuco_themphai);
    dx.number(1096, vethuuco_themtrai);
    dx.number(1091, vethuuco_beday);
    dx.check(1094, thietkeranhphai);
    dx.check(1093, thietkeranhtrai);
    dx.text(19046, bankinh);
    dx.minMax(bankinh, 0.0f, 100000.0f);
    dx.number(19049, idocphai);
    dx.number(19048, idoctrai);
    dx.number(19047, morong);
    dx.text(1108, chuoivlmd);
    dx.text(1106, chuoivlmr);
    dx.number(19041, ranhtrai_rongday);
    dx.check(19045, thuocduongcong);
    dx.check(19050, retrai);
    dx.check(19051, rephai);
    dx.text(19052, gocchuyenhuong);
    dx.text(19054, lnoisieucao);
    dx.minMax(lnoisieucao, 0.0f, 10000.0f);
    dx.text(19053, lchuyentiep);
    dx.minMax(lchuyentiep, 0.0f, 10000.0f);
    // The curve's superelevation as the designer notes it ("4%"): nothing computes with it.
    dx.text(19055, sieucao);
    dx.maxChars(sieucao, 10);
    dx.text(1111, dayboviatrai);
    dx.text(1112, dayboviaphai);
    dx.check(1095, thietkedaokhuon);
    // The slots are taken from the same kieu_ that chose the page in DoModal, so each member meets
    // the box under its caption. Slot 4 alone goes into a double; the other four are kept as
    // texts.
    const std::array<int, 5> khuon = idKhuon(kieu_);
    dx.number(khuon[0], daokhuon_taluytrai);
    dx.number(khuon[1], daokhuon_taluyphai);
    dx.number(khuon[2], daokhuon_rongdaytrai);
    dx.number(khuon[3], daokhuon_rongdayphai);
    dx.text(khuon[4], daokhuon_caododay);
}

int f3f4dlg::DoModal() {
    // The exchange and all bindings are set before the window runs. The lambdas hold this, which
    // is sound because the window is a local and ends with the call.
    FormWindow w(formTemplate(kieu_));
    w.exchange = [this](DataExchange& dx) { DoDataExchange(dx); };
    w.bind(1007, Notify::Clicked, [this] { OnClickedButtonNangcaodo(); });
    w.bind(1083, Notify::Clicked, [this] { OnClickedOpenKetcaumat(); });
    w.bind(1084, Notify::Clicked, [this] { OnClickedSaveKetcaumat(); });
    w.bind(1070, Notify::KillFocus, [this] { OnKillfocusTunhien(); });
    w.bind(1074, Notify::KillFocus, [this] { OnKillfocusMatduong(); });
    w.bind(1010, Notify::Clicked, [this] { OnClickedNhaptheocdmia(); });
    w.bind(1014, Notify::Clicked, [this] { OnClickedButtonDichDtn(); });
    w.bind(1055, Notify::Clicked, [this] { OnClickedNhaptheocaodo(); });
    w.bind(1065, Notify::KillFocus, [this] { OnKillfocusLytrinhm(); });
    w.bind(1008, Notify::Clicked, [this] { OnClickedButtonNanghacdtheotim(); });
    w.bind(1086, Notify::Clicked, [this] { OnClickedCoNhaptscongngang(); });
    w.bind(1106, Notify::KillFocus, [this] { OnKillfocusVlmrtn(); });
    w.bind(1108, Notify::KillFocus, [this] { OnKillfocusVlmdtn(); });
    w.bind(19050, Notify::Clicked, [this] { OnClickedCheckTnDcRetrai(); });
    w.bind(19051, Notify::Clicked, [this] { OnClickedCheckTnDcRephai(); });
    w.bind(1088, Notify::KillFocus, [this] { OnKillfocusGiacoledaytraitn(); });
    w.bind(1090, Notify::KillFocus, [this] { OnKillfocusGiacoledayphaitn(); });
    // window_ is what makes the read and write helpers act on the controls, so it must be set
    // before doModal. The scope is declared after w and is therefore destroyed first, while the
    // window object still exists.
    WindowScope<FormWindow> scope(window_, &w);
    return w.doModal();
}

// Both grids are normalised whichever of them was left, so the pavement grid's handler can simply
// call this one. The results go through the members and reach the page with the final write.
void f3f4dlg::OnKillfocusTunhien() {
    if (!readControlsQuietly()) return;
    chuoimatduong = xulychuoimatduong(chuoimatduong);
    chuoitunhien = xulychuoitunhien(chuoitunhien);
    writeControls();
}

void f3f4dlg::OnKillfocusMatduong() { OnKillfocusTunhien(); }

void f3f4dlg::OnKillfocusVlmrtn() {
    if (!readControlsQuietly()) return;
    chuoivlmr = xulychuoivlmrvlmd(chuoivlmr);
    writeControls();
}

void f3f4dlg::OnKillfocusVlmdtn() {
    if (!readControlsQuietly()) return;
    chuoivlmd = xulychuoivlmrvlmd(chuoivlmd);
    writeControls();
}

void f3f4dlg::OnKillfocusGiacoledaytraitn() {
    if (!readControlsQuietly()) return;
    giacole_daytrai = xulychuoigiacole(giacole_daytrai);
    writeControls();
}

void f3f4dlg::OnKillfocusGiacoledayphaitn() {
    if (!readControlsQuietly()) return;
    giacole_dayphai = xulychuoigiacole(giacole_dayphai);
    writeControls();
}

void f3f4dlg::OnKillfocusLytrinhm() {
    if (!readControlsQuietly()) return;
    lytrinhm = doichuoibo0(3, lytrinhm);
    writeControls();
}

// The two direction boxes exclude each other. Clicking left while right is set reads 1 and 1, then
// clears rephai. The clearing must follow the read, which would otherwise bring the old tick back.
// Unticking a box leaves both at 0.
void f3f4dlg::OnClickedCheckTnDcRetrai() {
    if (!readControls()) return;
    rephai = 0;
    writeControls();
}

void f3f4dlg::OnClickedCheckTnDcRephai() {
    if (!readControls()) return;
    retrai = 0;
    writeControls();
}

void f3f4dlg::OnClickedButtonNangcaodo() {
    Str v;
    // Cancel returns before the grid is touched. No other control has been read at this point, so
    // nothing needs writing back.
    if (!prompt("Nang Cao Do Tu Nhien", "Len +/- Don Vi", v)) return;
    setTunhienText(nangcaodochuoi(tunhienText(), lv::tracngang::gridtext::valuef(v)));
}

void f3f4dlg::OnClickedButtonNanghacdtheotim() {
    Str v;
    if (!prompt("Nang Cao Do Tu Nhien theo Cao Do Tim", "Cho biet cao do tai tim", v)) return;
    const Str g = tunhienText();
    float zc = 0.0f;
    if (!centreElevation(g, zc)) messageBox(Str("MẶT CẮT NÀY CHƯA CÓ TIM ĐƯỜNG\nXIN SỬA LẠI"), Buttons::Ok);
    // The shift is the wanted elevation less the present one, and it is applied to the whole line.
    // With the centre at 10.5 and 12 typed, dz is 1.5 and the centre comes to 12.
    const float dz = static_cast<float>(lv::tracngang::gridtext::value(v) - static_cast<double>(zc));
    setTunhienText(nangcaodochuoi(g, dz));
}

void f3f4dlg::OnClickedButtonDichDtn() {
    if (!readControls()) return;
    Str v;
    if (prompt("Dich Duong Tu Nhien Qua Trai hoac Phai", " +/- Don Vi  ", v))
        chuoitunhien = dichtimchuoi(chuoitunhien, lv::tracngang::gridtext::valuef(v));
    // The write also runs after Cancel, when it puts back the values read at the start.
    writeControls();
}

void f3f4dlg::OnClickedNhaptheocdmia() {
    if (!readControls()) return;
    dlgnhaptheocdmia f(kieu_.soTracNgang);
    // The field-book form works on copies of six members, which are taken back only after OK, so
    // Cancel drops its edits. A value added to this exchange needs a line in both blocks.
    f.chuoitunhien = chuoitunhien;
    f.daucau = daucau;
    f.mucsosanh = mucsosanh;
    f.lytrinhkm = lytrinhkm;
    f.lytrinhm = lytrinhm;
    f.tenmatcat = tenmatcat;
    if (f.DoModal() == IdOk) {
        chuoitunhien = f.chuoitunhien;
        daucau = f.daucau;
        mucsosanh = f.mucsosanh;
        lytrinhkm = f.lytrinhkm;
        lytrinhm = f.lytrinhm;
        tenmatcat = f.tenmatcat;
    }
    writeControls();
}

void f3f4dlg::OnClickedNhaptheocaodo() {
    if (!readControls()) return;
    nhapmatduongtheocaodo d;
    // The sub-form gets the same grid rules this form's own parsers were constructed with, so both
    // treat the pavement text alike.
    d.luoi = kieu_.luoi;
    d.caodothietke = caodothietke;
    d.chuoimatduong = chuoimatduong;
    if (d.DoModal() == IdOk) {
        caodothietke = d.caodothietke;
        chuoimatduong = d.chuoimatduong;
    }
    writeControls();
}

void f3f4dlg::OnClickedCoNhaptscongngang() {
    if (!readControls()) return;
    thongsocong c;
    // The cast limits the assignment to the GiaTriCong part of the culvert form, the only part the
    // two classes share here. After OK the same part is copied back, leaving the rest of the
    // cross-section untouched.
    static_cast<GiaTriCong&>(c) = *this;
    if (c.DoModal() == IdOk) static_cast<GiaTriCong&>(*this) = c;
    writeControls();
}

} // namespace kertavo
