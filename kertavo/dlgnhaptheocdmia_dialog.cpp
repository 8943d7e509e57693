// The field-book form as a dialog: its controls, the exchange with the
// members, the captions that follow the entry modes and the handlers.
#include "dlgnhaptheocdmia.h"
#include "formwindow.h"

namespace kertavo {

using namespace lv::ui;

namespace {

// The reading modes in their group from (x, y), then the review, OK and
// Cancel buttons along the bottom.
void readingsAndButtons(TemplateBuilder& b, int x, int y) {
    b.group(Str("Kieåu Soá Lieäu Nhaäp Cao Ñoä"), x, y, 250, 26);
    // The group start here and the next one on button 19006 enclose the three radios, so they form
    // one choice; a control added between them would join that group.
    b.add(19004, ControlKind::Radio, Str("Nhaäp Theo Soá Ñoïc Mia"), x + 4, y + 11, 84, 10, cs::GroupStart);
    b.add(19003, ControlKind::Radio, Str("Nhaäp Theo Cao Ñoä"), x + 89, y + 11, 72, 10);
    b.add(19005, ControlKind::Radio, Str("Nhaäp Theo Cheânh Cao"), x + 162, y + 11, 86, 10);

    b.button(19006, Str("&Xem Laïi Soá Lieäu Nhaäp Vaøo"), 7, 244, 140, 14, cs::GroupStart);
    b.okCancel(Str("OK"), Str("Cancel"), 300, 244);
}

// The two field-book columns from (x, y) with their side and column headings;
// the headings start with the given texts until the form sets them.
void fieldBookColumns(TemplateBuilder& b, int x, int y, int height, const Str& first, const Str& other) {
    b.label(Str("BEÂN TRAÙI"), x, y, 116, 8, cs::Center);
    b.label(Str("BEÂN PHAÛI"), x + 122, y, 116, 8, cs::Center);
    b.add(1049, ControlKind::Static, first, x, y + 10, 56, 8);
    b.add(1056, ControlKind::Static, other, x + 58, y + 10, 58, 8);
    b.add(1052, ControlKind::Static, other, x + 122, y + 10, 56, 8);
    b.add(1067, ControlKind::Static, other, x + 180, y + 10, 58, 8);
    b.grid(1021, x, y + 20, 116, height);
    b.grid(1027, x + 122, y + 20, 116, height);
}

// The plug-in's page: the datum, the centre elevation and the instrument
// height head the field-book group; the column headings start as typed.
DialogTemplate fieldBookTemplateTrinhCam(const KieuSoTracNgang& kieu) {
    TemplateBuilder b(157, Str(kieu.tieude), Str("VNI-Helve"), 420, 262);
    int x = 7, y = 7;
    b.labelledEdit(1059, Str("&Teân MC"), x, y, 34, 60);
    b.labelledEdit(1062, Str("L&yù Trinh Km"), x + 102, y, 50, 30);
    b.label(Str("+"), x + 184, y + 2, 6);
    b.edit(1065, x + 192, y, 40);
    b.check(1071, Str("Ñaàu caà&u"), x + 246, y + 1, 60);

    y = 24;
    b.group(Str("Soå Traéc Ngang"), x, y, 250, 186);
    b.labelledEdit(1031, Str("&CÑ(MSS)"), x + 6, y + 10, 50, 64);
    b.labelledEdit(1038, Str("CÑ Taïi Ti&m :"), x + 128, y + 10, 52, 64);
    b.add(1046, ControlKind::Static, Str("C&h Cao Maùy :"), x + 128, y + 26, 52, 8);
    b.edit(1024, x + 180, y + 24, 64);
    fieldBookColumns(b, x + 6, y + 40, 120, Str("&Kg Caùch  "), Str("Kg Caùch  "));

    x = 263;
    b.group(Str("Caùc Ñieåm Töï Nhieân"), x, y, 150, 186);
    b.label(Str("Khg Caùch       Ca&o Ñoä"), x + 6, y + 10, 138);
    b.grid(1029, x + 6, y + 20, 138, 160);

    x = 7, y = 214;
    b.check(kieu.oKhoangCachLe, Str("&Nhaäp Theo Khoaûng Caùch Leû"), x + 6, y + 11, 140);
    readingsAndButtons(b, x + 156, y);
    return b.get();
}

// Both pages use the same control ids except for the odd-distance box, whose id comes from kieu.
// That is what lets one exchange and one set of handlers serve either page; a control added to one
// page needs its counterpart on the other.
DialogTemplate fieldBookTemplate(const KieuSoTracNgang& kieu) {
    if (kieu.trangTrinhCam) return fieldBookTemplateTrinhCam(kieu);
    TemplateBuilder b(157, Str(kieu.tieude), Str("VNI-Helve"), 420, 262);
    int x = 7, y = 7;
    b.labelledEdit(1059, Str("&Teân MC"), x, y, 34, 50);
    b.labelledEdit(1062, Str("L&yù Trinh"), x + 92, y, 34, 30);
    b.edit(1065, x + 160, y, 40);
    b.labelledEdit(1031, Str("&CÑ(MSS)"), x + 208, y, 36, 50);
    b.check(1071, Str("Ñaàu caà&u"), x + 302, y + 1, 60);

    y = 24;
    b.group(Str("Soå Traéc Ngang"), x, y, 250, 186);
    fieldBookColumns(b, x + 6, y + 10, 150, Str(), Str());

    x = 263;
    b.group(Str("Caùc Ñieåm Töï Nhieân"), x, y, 150, 130);
    b.label(Str("Khg Caùch       Ca&o Ñoä"), x + 6, y + 10, 138);
    b.grid(1029, x + 6, y + 20, 138, 104);
    // The group ends at 24 + 130 = 154, so the centre elevation goes to y = 158 and the instrument
    // height to y = 172.
    y += 134;
    b.labelledEdit(1038, Str("CÑ Taïi Ti&m :"), x, y, 70, 80);
    y += 14;
    // Starts empty because its text depends on the reading mode; the caption methods set
    // nhanchieucaomay and the exchange brings it here.
    b.add(1046, ControlKind::Static, Str(), x, y + 2, 70, 8);
    b.edit(1024, x + 70, y, 80);

    x = 7, y = 214;
    b.group(Str("Kieåu Soá Lieäu Nhaäp Khoaûng Caùch"), x, y, 150, 26);
    b.check(kieu.oKhoangCachLe, Str("&Nhaäp Theo Khoaûng Caùch Leû"), x + 6, y + 11, 140);
    readingsAndButtons(b, x + 156, y);
    return b.get();
}

} // namespace

// Without a window the read counts as successful, so a handler goes on with the members as they
// stand.
bool dlgnhaptheocdmia::readControls() { return window_ ? window_->updateData(true) : true; }

bool dlgnhaptheocdmia::readControlsQuietly() { return window_ ? window_->readDataQuietly() : true; }

void dlgnhaptheocdmia::writeControls() {
    if (window_) window_->updateData(false);
}

// The column headings and the instrument-height label are exchanged like the data, so a caption
// method need only set members and leave the display to writeControls. The three reading modes are
// separate flags, each tied to its own radio.
void dlgnhaptheocdmia::DoDataExchange(DataExchange& dx) {
    dx.text(1027, chuoibenphai);
    dx.text(1021, chuoibentrai);
    dx.number(1038, caodotim);
    dx.number(1024, chieucaomay);
    dx.text(1029, chuoitunhien);
    dx.check(1071, daucau);
    dx.number(1031, mucsosanh);
    dx.number(1062, lytrinhkm);
    dx.number(1065, lytrinhm);
    dx.text(1059, tenmatcat);
    dx.check(kieu_.oKhoangCachLe, khoangcachle);
    dx.check(19004, theosodocmia);
    dx.check(19003, theocaodo);
    dx.check(19005, theochenhcao);
    dx.text(1046, nhanchieucaomay);
    dx.text(1052, nhankhoangcachphai);
    dx.text(1067, nhansolieuphai);
    dx.text(1049, nhankhoangcachtrai);
    dx.text(1056, nhansolieutrai);
}

// Acts on the control directly, since the enabled state is not part of the exchange; without a
// window nothing happens.
void dlgnhaptheocdmia::enableInstrumentHeight(bool on) {
    if (window_) {
        if (Control* c = window_->control(1024)) c->enable(on);
    }
}

// Sets the texts only; the caller must follow with writeControls to show them. The ampersand
// stands before a different letter on the right and on the left, which keeps the access keys of
// the two columns apart.
void dlgnhaptheocdmia::distanceCaptions() {
    if (khoangcachle) {
        nhankhoangcachphai = Str("KC &Leû");
        nhankhoangcachtrai = Str("&KC Leû");
    } else {
        nhankhoangcachphai = Str("K&g Caùch");
        nhankhoangcachtrai = Str("&Kg Caùch");
    }
}

void dlgnhaptheocdmia::staffCaptions() {
    enableInstrumentHeight(true);
    nhanchieucaomay = Str("C&h Cao Maùy :");
    nhansolieuphai = Str("SÑoïcMia");
    nhansolieutrai = Str("SÑoïcMia");
}

void dlgnhaptheocdmia::elevationCaptions() {
    enableInstrumentHeight(false);
    nhanchieucaomay = Str();
    nhansolieuphai = Str("Cao Ñoä");
    nhansolieutrai = Str("Cao Ñoä");
}

// Each reading is added to the elevation of the point before it, starting at the centre: from 10,
// differences 1.2 and -0.5 give 11.200 and 10.700. The instrument height plays no part, so its
// edit is disabled and its label emptied.
void dlgnhaptheocdmia::differenceCaptions() {
    enableInstrumentHeight(false);
    nhanchieucaomay = Str();
    nhansolieuphai = Str("Cheânh cao");
    nhansolieutrai = Str("Cheânh cao");
}

int dlgnhaptheocdmia::DoModal() {
    FormWindow w(fieldBookTemplate(kieu_));
    w.exchange = [this](DataExchange& dx) { DoDataExchange(dx); };
    w.init = [this, &w] {
        w.baseInit();
        distanceCaptions();
        // These tests are not exclusive. If several flags are set the last one decides the
        // captions, in the same order in which xulysolieudauvao lets the last set mode decide the
        // elevation.
        if (theosodocmia) staffCaptions();
        if (theocaodo) elevationCaptions();
        if (theochenhcao) differenceCaptions();
        writeControls();
        return true;
    };
    w.bind(1021, Notify::KillFocus, [this] { OnKillfocusEditBentrai(); });
    w.bind(1027, Notify::KillFocus, [this] { OnKillfocusEditBenphai(); });
    w.bind(kieu_.oKhoangCachLe, Notify::Clicked, [this] { OnCheckKhoangcachle(); });
    w.bind(19004, Notify::Clicked, [this] { OnRadioNhaptheocaodomia(); });
    w.bind(19003, Notify::Clicked, [this] { OnRadioNhaptheocaodo(); });
    w.bind(19005, Notify::Clicked, [this] { OnRadioNhaptheochenhcao(); });
    w.bind(19006, Notify::Clicked, [this] { OnClickedButtonKiemtrasltnnv(); });
    // window_ must be set before doModal, because the init callback and the handlers reach the
    // controls through it. Being declared after w, the scope ends before w is destroyed.
    WindowScope<FormWindow> scope(window_, &w);
    return w.doModal();
}

// The conversion also rewrites the grids in normal form: a left row typed "-25 1.5" comes back as
// 25.000 and 1.500, its sign dropped, and in elevation mode enters the ground rows at -25.000.
void dlgnhaptheocdmia::OnKillfocusEditBentrai() {
    if (!readControlsQuietly()) return;
    xulysolieudauvao();
    writeControls();
}

// One handler serves both sides because the ground rows are a single text of left side, centre and
// right side, rebuilt as a whole.
void dlgnhaptheocdmia::OnKillfocusEditBenphai() { OnKillfocusEditBentrai(); }

// Changes headings, not numbers: the typed distances stay and are read in the new mode at the next
// conversion. Button 19006 instead recomputes them from the ground rows, so right-hand points at 5
// and 8 become distances 5.000 and 3.000.
void dlgnhaptheocdmia::OnCheckKhoangcachle() {
    if (!readControls()) return;
    distanceCaptions();
    writeControls();
}

void dlgnhaptheocdmia::OnRadioNhaptheocaodomia() {
    // A refused read returns before writeControls, which would otherwise replace the typed text
    // with member values. The read also brings in the mode flags, so the handler sets none itself.
    if (!readControls()) return;
    staffCaptions();
    writeControls();
}

void dlgnhaptheocdmia::OnRadioNhaptheocaodo() {
    if (!readControls()) return;
    elevationCaptions();
    writeControls();
}

void dlgnhaptheocdmia::OnRadioNhaptheochenhcao() {
    if (!readControls()) return;
    differenceCaptions();
    writeControls();
}

} // namespace kertavo
