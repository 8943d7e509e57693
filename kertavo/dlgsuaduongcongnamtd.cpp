/*
 * Runs the dialog in which one horizontal curve is entered, with its widening, superelevation and
 * road surface rows. The members are the shared state: each handler reads the controls into them,
 * gives up if that read fails, changes what follows from the event and writes the members back.
 * Handlers for values that enter the curve geometry also call tinhlai before writing back.
 * Standard values come from the TCVN 4054 lookup and replace the typed ones.
 */
#include "dlgsuaduongcongnamtd.h"

#include <cstdlib>

#include "formwindow.h"
#include "sieucaomorong.h"
#include "text/format.h"
#include "tracngang/luoimatcat.h"
#include "tracuutcvn.h"
#include "ui/prompt.h"

namespace kertavo {

using namespace lv::ui;

namespace {

// The captions below spell accented letters with VNI character pairs, which read properly only in
// a VNI face; another font would show them garbled.
const Str kFont("VNI-Helve");

// Shown from two places that make the same test, OnKillfocusDcsieucaoI and
// OnClickedCheckApmorongquatn. Unlike the captions this is ordinary Unicode text.
const char16_t* const kThongBaoR =
    u"Khi bạn thiết kế siêu cao thì bạn phải thiết kế luôn đoạn nối siêu cao !\nNhập đoạn nối siêu cao ???";

// The curve's order number and the seven results of tinhlai. onInitDialog disables these fields,
// so the user cannot type over a computed value.
constexpr int kChiDoc[] = {1062, 1029, 1030, 1031, 1032, 1034, 1035, 1036};

// Captions are the dialog's VNI texts as stored.
DialogTemplate curveTemplate(const dlgsuaduongcongnamtd::Kieu& kieu) {
    // Number and caption come from kieu, while the controls and their ids are the same for every
    // kind, so the handlers need not know which one is open.
    TemplateBuilder b(kieu.templateId, kieu.caption, kFont, 375, 262);
    b.group(Str("Thoâng soá ñöôøng cong"), 4, 2, 180, 256);
    int y = 12;
    // Places one captioned edit at y and moves y down 12 units, so the order of calls is the order
    // on screen. Eight rows from 12 bring y to 108, the two turn boxes stand at 109, and the next
    // eight rows start at 122.
    const auto row = [&](int id, const char* label) {
        b.labelledEdit(id, Str(label), 9, y, 100, 70);
        y += 12;
    };
    row(1060, "&Lyù trình taïi phaân giaùc");
    row(1061, "Teân ñöôøng cong");
    row(1024, "&Baùn kính ñöôøng cong ");
    row(1025, "&Goùc Ñöôøng Cong");
    row(1026, "L chieàu daøi chuyeån tieáp");
    row(1037, "L noái sieâu cao ");
    row(1027, "Môû roäng w");
    row(1028, "Sieâu cao i (%)");
    b.check(19047, Str("Ñg cong reõ traùi"), 9, y + 1, 80);
    b.check(19048, Str("Ñg cong reõ phaûi"), 95, y + 1, 80);
    y += 14;
    row(1062, "Thöù töï ñöôøng cong");
    row(1029, "Lyù trình noái ñaàu");
    row(1030, "Lyù trình tieáp ñaàu");
    row(1031, "Lyù trình tieáp cuoái");
    row(1032, "Lyù trình noái cuoái");
    row(1034, "Phaân cöï                      P=");
    row(1035, "Ñoä daøi tieáp tuyeán        T=");
    row(1036, "1/2 ñoâ daøi cung     KT/2=");
    b.label(Str("Löu yù :"), 9, y + 1, 170);
    b.label(Str("Chöông trình seõ thay ñoåi maët caét ngang naèm"), 9, y + 9, 170);
    b.label(Str("trong ñöôøng cong naøy khi baïn choïn \"AÙp môû"), 9, y + 17, 170);
    b.label(Str("roäng sieâu cao qua traéc ngang\""), 9, y + 25, 170);

    // Left edge of the right column. Everything below is placed relative to it; the frames end at
    // 190 + 181 = 371, inside the width of 375.
    const int x = 190;
    b.group(Str("Choïn loaïi ñöôøng cong"), x, 2, 181, 32);
    b.check(19049, Str("TK ñöôøng cong troøn "), x + 5, 11, 170);
    b.check(19050, Str("TK ñöôøng cong troøn chuyeån tieáp"), x + 5, 22, 170);
    b.group(Str("Choïn kieåu môû roäng maët ñöôøng"), x, 36, 181, 42);
    b.check(19058, Str("TK môû roäng caû löng vaø buïng"), x + 5, 45, 170);
    b.check(19059, Str("TK môû roäng chæ phaàn buïng"), x + 5, 55, 170);
    b.check(19060, Str("TK môû roäng chæ phaàn löng"), x + 5, 65, 170);
    b.group(Str("Chænh caùc maët caét ngang trong ÑC"), x, 80, 181, 22);
    b.check(19051, Str("AÙp môû roäng sieu cao qua traéc ngang"), x + 5, 89, 170);
    b.group(Str("Maët ñöôøng khoâng naèm trong ÑC"), x, 104, 181, 62);
    b.label(Str("Ñeå chöông trình noäi suy SC & MR"), x + 5, 112, 170);
    b.label(Str("B &maët +/-     i maët (%) "), x + 5, 121, 100);
    b.grid(1074, x + 5, 130, 171, 22);
    b.button(1076, Str("Laáy maët ñöôøng thieát keá tröôùc"), x + 5, 153, 171, 11);
    b.group(Str("Tra tieâu chuaån Vieät Nam"), x, 168, 181, 72);
    b.label(Str("Vaän toác thieát keá"), x + 5, 178, 62);
    // No cs::Sort here: OnSelendokComboVantoctk uses the list position as an index into kVanToc,
    // which sorting would upset.
    b.add(19053, ControlKind::Combo, Str(), x + 67, 176, 40, 90, cs::DropDownList | cs::VScroll);
    b.label(Str("Soá laøn xe thieát keá"), x + 5, 192, 62);
    b.edit(1033, x + 67, 190, 40);
    b.button(1075, Str("&Tra TCVN 4054:2005"), x + 110, 176, 66, 26);
    b.check(19054, Str("Thieát keá cho doøng xe con"), x + 5, 205, 170);
    b.check(19055, Str("Thieát keá cho doøng xe taûi"), x + 5, 216, 170);
    b.check(19056, Str("Thieát keá cho doøng xe mooùc tyø"), x + 5, 227, 170);
    b.okCancel(Str("OK"), Str("Cancel"), x + 60, 244, 8);
    return b.get();
}

// The turn direction is carried by the sign of the angle text: a minus means a left curve, no
// minus a right one.
bool coDauTru(const Str& s) { return s.find(u'-') >= 0; }

} // namespace

dlgsuaduongcongnamtd::dlgsuaduongcongnamtd() : dlgsuaduongcongnamtd(Kieu{}) {}

// The preset surface has two rows, offsets -3.5 and 3.5 with slope 4 each, already in the form
// that chuanHoaMatDuong produces.
dlgsuaduongcongnamtd::dlgsuaduongcongnamtd(const Kieu& kieu)
    : Dialog(curveTemplate(kieu)), chuoimatduong("-3.500 \t4.000*\r\n3.500 \t4.000*\r\n"), soDon_(kieu.soDon) {
    on(1075, Notify::Clicked, [this] { OnButtonTcvn98(); });
    on(19053, Notify::SelEndOk, [this] { OnSelendokComboVantoctk(); });
    on(19047, Notify::Clicked, [this] { OnClickedCheckDcretrai(); });
    on(19048, Notify::Clicked, [this] { OnClickedCheckDcrephai(); });
    on(19049, Notify::Clicked, [this] { OnClickedCheckLvrctron(); });
    on(19050, Notify::Clicked, [this] { OnClickedCheckLvrcchuyentiep(); });
    on(19054, Notify::Clicked, [this] { OnClickedCheckLvrxecon(); });
    on(19055, Notify::Clicked, [this] { OnClickedCheckLvrxetai(); });
    on(19056, Notify::Clicked, [this] { OnClickedCheckLvrxemoocty(); });
    on(19058, Notify::Clicked, [this] { OnClickedCheckMoronglungbung(); });
    on(19059, Notify::Clicked, [this] { OnClickedCheckMorongbung(); });
    on(19060, Notify::Clicked, [this] { OnClickedCheckMoronglung(); });
    on(1024, Notify::KillFocus, [this] { OnKillfocusBankinh(); });
    on(1025, Notify::KillFocus, [this] { OnKillfocusGoc(); });
    on(1026, Notify::KillFocus, [this] { OnKillfocusLchuyentiep(); });
    on(1037, Notify::KillFocus, [this] { OnKillfocusLnoisieucaomr(); });
    on(1027, Notify::KillFocus, [this] { OnKillfocusDcmorongW(); });
    on(1028, Notify::KillFocus, [this] { OnKillfocusDcsieucaoI(); });
    on(1074, Notify::KillFocus, [this] { OnKillfocusMatduong(); });
    on(19051, Notify::Clicked, [this] { OnClickedCheckApmorongquatn(); });
    on(1076, Notify::Clicked, [this] { OnClickedButtonLaymatduongtktruoc(); });
}

// --- computation --------------------------------------------------------------------

void dlgsuaduongcongnamtd::tinhcacthongsoduongcong(float lytrinh, float R, Str goc, float L, float Lnoi, Str w,
                                                   float& P, float& T, float& K2, float& ND, float& TD, float& TC,
                                                   float& NC) const {
    duongcong::tinhCacThongSo(lytrinh, R, goc, L, Lnoi, w, P, T, K2, ND, TD, TC, NC);
}

float dlgsuaduongcongnamtd::laytoadotustring(const Str& chuoi) const { return duongcong::layToaDoTuChuoi(chuoi); }

Str dlgsuaduongcongnamtd::apmorongsieucaochocatngang(float lytrinh, Str matduong, float giua, float R, Str goc, float L,
                                                     float Lnoi, Str matduongdc, Str w, Str sc, int phai, int trai,
                                                     int cahaiben, int bung, int lung, Str& idoctrai,
                                                     Str& idocphai) const {
    return duongcong::apMoRongSieuCao(lytrinh, matduong, giua, R, goc, L, Lnoi, matduongdc, w, sc, phai, trai, cahaiben,
                                      bung, lung, idoctrai, idocphai);
}

// With soDon_ set the value is rounded to single precision first, which matters at the limits. The
// text "0.1" then becomes about 0.1000000015 and passes a test for more than 0.1; in double
// precision it does not.
double dlgsuaduongcongnamtd::soCua(const Str& t) const {
    const double v = t.toDouble();
    return soDon_ ? static_cast<double>(static_cast<float>(v)) : v;
}

// Recomputes the seven results from the position, radius, angle, lengths and widening now in the
// members. The results come back by position, so the argument order must match the parameter list.
// Only members change; the caller has to run updateData(false) to show them.
void dlgsuaduongcongnamtd::tinhlai() {
    tinhcacthongsoduongcong(laytoadotustring(lytrinhphangiac), bankinh, gocduongcong, lchuyentiep, lnoisieucao, morong,
                            phancu, tieptuyen, nuacung, lytrinhnoidau, lytrinhtiepdau, lytrinhtiepcuoi, lytrinhnoicuoi);
}

// Rewrites an angle in the form 30d15'20" and sets the two turn flags from its sign. For -5d7'9"
// the parts are -5, 7 and 9, the result is -5d07'09", and phai and trai become 0 and 1.
Str dlgsuaduongcongnamtd::chuanHoaGoc(const Str& goc, int& phai, int& trai) {
    Str thuong = goc;
    // Only the copy is lowered, so that an angle typed with a capital D is split as well.
    thuong.makeLowerAscii();
    Str do_, phut, giay;
    const int d = thuong.find(u'd');
    if (d > 0 && thuong.length() > 2) {
        do_ = thuong.left(d);
        const Str con = thuong.mid(d + 1);
        const int nhay = con.find(u'\'');
        if (nhay >= 0) {
            phut = con.left(nhay);
            giay = con.mid(nhay + 1);
        } else {
            giay = con;
        }
    }
    const auto haiSo = [](int v) { return lv::format(v >= 10 ? "%d" : "0%d", v); };
    // The sign is dropped here and put back from the original text below. It cannot be taken from
    // the number: in -0d30'00" the degrees read as 0 and the left turn would be lost.
    const Str D = lv::format("%d", std::abs(do_.toInt()));
    const Str M = haiSo(phut.toInt());
    const Str S = haiSo(giay.toInt());
    if (!coDauTru(goc)) {
        phai = 1;
        trai = 0;
        return D + u'd' + M + u'\'' + S + u'"';
    }
    phai = 0;
    trai = 1;
    return Str("-") + D + u'd' + M + u'\'' + S + u'"';
}

// Brings the typed surface rows to one form: offset, blank, tab, slope, an optional star and a
// line break. A row of -3.5, tab, 4* is split at the first blank and comes out as -3.500 and
// 4.000*. The finished rows pass through sapxepchuoinho_lon before they are returned.
Str dlgsuaduongcongnamtd::chuanHoaMatDuong(const Str& chuoi) {
    Str w = chuoi;
    for (int k = 0; k < 99; ++k) {
        const int tab = w.find(u'\t');
        // A tab from position 2 on becomes a blank, so the split below has one separator to look
        // for, whether the row was typed with a tab, a blank or both.
        if (tab >= 2) w.setAt(tab, u' ');
    }
    Str ra;
    for (int n = 0; n < 98 && w.length() >= 3; ++n) {
        for (int k = 0; k < 19 && w.at(0) == u' '; ++k) w.remove(0);
        for (int k = 0; k < 19 && w.at(0) == u'\t'; ++k) w.remove(0);
        const int cr = w.find(u'\r');
        // Without a line break the row is one unit long and is not kept.
        const Str dong = w.left(cr + 2);
        // At least one character is taken off in each pass, so text that yields no row still gets
        // used up.
        w = w.mid(dong.length() > 0 ? dong.length() : 1);
        // Three characters or fewer, such as a bare line break, cannot hold two numbers and a
        // break.
        if (dong.length() <= 3) continue;
        const int blank = dong.find(u' ');
        if (blank < 0) continue;
        const Str a = dong.left(blank);
        const Str b = dong.mid(blank + 1);
        if (a.isEmpty() || b.isEmpty()) continue;
        Str hang = lv::format("%0.3f \t%0.3f", static_cast<float>(a.toDouble()), static_cast<float>(b.toDouble()));
        // The number conversion loses the star, so it is added again. It counts only after at
        // least one character of the second part; a star with no slope before it is not carried
        // over.
        if (b.find(u'*') >= 1) hang += u'*';
        ra += hang + Str("\r\n");
    }
    return lv::tracngang::LuoiMatCat().sapxepchuoinho_lon(ra);
}

// --- dialog -------------------------------------------------------------------------

void dlgsuaduongcongnamtd::doDataExchange(DataExchange& dx) {
    dx.text(1061, tenduongcong);
    dx.text(1062, thutuduongcong);
    dx.text(1024, bankinh);
    dx.text(1025, gocduongcong);
    dx.text(1026, lchuyentiep);
    // morong and sieucao are held as texts, so they go through the number exchange; the radius and
    // the lengths are numeric members already.
    dx.number(1027, morong);
    dx.number(1028, sieucao);
    dx.check(19048, rephai);
    dx.check(19047, retrai);
    dx.check(19049, duongcongtron);
    dx.check(19050, duongcongchuyentiep);
    dx.text(1029, lytrinhnoidau);
    dx.text(1030, lytrinhtiepdau);
    dx.text(1032, lytrinhnoicuoi);
    dx.text(1031, lytrinhtiepcuoi);
    dx.check(19051, apmorongsieucao);
    dx.text(1034, phancu);
    dx.text(1035, tieptuyen);
    dx.text(1036, nuacung);
    dx.control(19053, combovantoctk);
    dx.text(1033, solanxe);
    dx.check(19058, morongcalungvabung);
    dx.check(19059, morongchibung);
    dx.check(19060, morongchilung);
    dx.check(19054, dongxecon);
    dx.check(19056, dongxemoocty);
    dx.check(19055, dongxetai);
    dx.text(1060, lytrinhphangiac);
    dx.text(1037, lnoisieucao);
    dx.text(1074, chuoimatduong);
}

bool dlgsuaduongcongnamtd::onInitDialog() {
    Dialog::onInitDialog();
    // Item k of the list is entry k of kVanToc, and the selection handler relies on that match.
    for (int k = 0; k < static_cast<int>(tcvn4054::kVanToc.size()); ++k)
        combovantoctk->insertString(k, tcvn4054::tenVanToc(k));
    combovantoctk->setCurSel(tcvn4054::viTriVanToc(vantocthietke));
    if (khoalytrinhphangiac != 0) control(1060)->enable(false);
    for (int id : kChiDoc) control(id)->enable(false);
    // The flags are derived from the angle whatever the caller left in them, so the boxes and the
    // sign agree from the start. This and tinhlai must come before updateData, which shows the
    // result.
    rephai = coDauTru(gocduongcong) ? 0 : 1;
    retrai = 1 - rephai;
    tinhlai();
    updateData(false);
    return true;
}

// Copies the inputs into a lookup record, shows each message the lookup returns and takes four
// values back. The reply to a message is not used, so Cancel does not hold back the new values.
void dlgsuaduongcongnamtd::OnButtonTcvn98() {
    if (!readDataQuietly()) return;
    tcvn4054::TraCuu t;
    t.vantocthietke = vantocthietke;
    t.solanxe = solanxe;
    t.bankinh = bankinh;
    t.xecon = dongxecon;
    t.xetai = dongxetai;
    t.xemoocty = dongxemoocty;
    // These three go in as well as out, so the lookup starts from what the user typed. The
    // widening is only taken out, and replaces the typed one.
    t.sieucao = sieucao;
    t.lchuyentiep = lchuyentiep;
    t.lnoisieucao = lnoisieucao;
    for (const Str& tb : tcvn4054::traCuu(t)) messageBox(tb, Buttons::OkCancel);
    sieucao = t.sieucao;
    lchuyentiep = t.lchuyentiep;
    lnoisieucao = t.lnoisieucao;
    morong = t.morong;
    updateData(false);
}

void dlgsuaduongcongnamtd::OnSelendokComboVantoctk() {
    if (!readDataQuietly()) return;
    const int k = combovantoctk->curSel();
    // With nothing selected the index falls outside the table and the earlier speed stays.
    if (k >= 0 && k < static_cast<int>(tcvn4054::kVanToc.size()))
        vantocthietke = tcvn4054::kVanToc[static_cast<size_t>(k)];
    updateData(false);
}

void dlgsuaduongcongnamtd::OnClickedCheckDcretrai() {
    if (!readDataQuietly()) return;
    rephai = 0;
    retrai = 1;
    // Flags and sign change together, because onInitDialog and chuanHoaGoc both read the direction
    // from the sign. The test stops a second click from adding a second minus: 30d15'20" becomes
    // -30d15'20" and stays so.
    if (!coDauTru(gocduongcong)) gocduongcong.insert(0, u'-');
    updateData(false);
}

void dlgsuaduongcongnamtd::OnClickedCheckDcrephai() {
    if (!readDataQuietly()) return;
    rephai = 1;
    retrai = 0;
    if (coDauTru(gocduongcong)) gocduongcong.remove(0);
    updateData(false);
}

void dlgsuaduongcongnamtd::OnClickedCheckLvrctron() {
    if (!readDataQuietly()) return;
    duongcongtron = 1;
    duongcongchuyentiep = 0;
    // A plain circular curve has no transition, so its length is cleared along with the flag.
    lchuyentiep = 0;
    updateData(false);
}

void dlgsuaduongcongnamtd::OnClickedCheckLvrcchuyentiep() {
    if (!readDataQuietly()) return;
    duongcongtron = 0;
    // Holds until field 1026 next loses focus; OnKillfocusLchuyentiep then sets both flags again
    // from the length.
    duongcongchuyentiep = 1;
    updateData(false);
}

// The three vehicle boxes act as one choice. Each of their handlers sets all three flags, so
// exactly one stays on, and a click on a box that is already on leaves it on.
void dlgsuaduongcongnamtd::OnClickedCheckLvrxecon() {
    if (!readDataQuietly()) return;
    dongxecon = 1;
    dongxetai = 0;
    dongxemoocty = 0;
    updateData(false);
}

void dlgsuaduongcongnamtd::OnClickedCheckLvrxetai() {
    if (!readDataQuietly()) return;
    dongxecon = 0;
    dongxetai = 1;
    dongxemoocty = 0;
    updateData(false);
}

void dlgsuaduongcongnamtd::OnClickedCheckLvrxemoocty() {
    if (!readDataQuietly()) return;
    dongxecon = 0;
    dongxetai = 0;
    dongxemoocty = 1;
    updateData(false);
}

// The three widening boxes follow the same pattern: one flag is set, the other two are cleared,
// and the write-back undoes whatever the click itself changed.
void dlgsuaduongcongnamtd::OnClickedCheckMoronglungbung() {
    if (!readDataQuietly()) return;
    morongcalungvabung = 1;
    morongchibung = 0;
    morongchilung = 0;
    updateData(false);
}

void dlgsuaduongcongnamtd::OnClickedCheckMorongbung() {
    if (!readDataQuietly()) return;
    morongcalungvabung = 0;
    morongchibung = 1;
    morongchilung = 0;
    updateData(false);
}

void dlgsuaduongcongnamtd::OnClickedCheckMoronglung() {
    if (!readDataQuietly()) return;
    morongcalungvabung = 0;
    morongchibung = 0;
    morongchilung = 1;
    updateData(false);
}

void dlgsuaduongcongnamtd::OnKillfocusBankinh() {
    if (!readDataQuietly()) return;
    // A radius of practically zero means there is no curve to ease into. With radius 0 and a
    // transition of 50, the transition, the superelevation run-off and the widening are all
    // cleared before the geometry is computed.
    if (bankinh <= 0.001f && lchuyentiep > 0.0001f) {
        lchuyentiep = 0;
        lnoisieucao = 0;
        morong = Str();
    }
    tinhlai();
    updateData(false);
}

void dlgsuaduongcongnamtd::OnKillfocusGoc() {
    if (!readDataQuietly()) return;
    // Normalising comes first: it also sets the turn flags, and tinhlai then works from the
    // rewritten angle.
    gocduongcong = chuanHoaGoc(gocduongcong, rephai, retrai);
    tinhlai();
    updateData(false);
}

void dlgsuaduongcongnamtd::OnKillfocusLchuyentiep() {
    if (!readDataQuietly()) return;
    if (lchuyentiep > 0) {
        // The run-off length follows the transition: entering 50 in 1026 sets both to 50 and
        // replaces a run-off typed earlier. It can be changed afterwards in field 1037, until 1026
        // loses focus again.
        lnoisieucao = lchuyentiep;
        duongcongtron = 0;
        duongcongchuyentiep = 1;
    } else {
        duongcongtron = 1;
        duongcongchuyentiep = 0;
    }
    tinhlai();
    updateData(false);
}

void dlgsuaduongcongnamtd::OnKillfocusLnoisieucaomr() {
    if (!readDataQuietly()) return;
    // The run-off length is one of the inputs of the geometry, so the results shown would be out
    // of date without this.
    tinhlai();
    updateData(false);
}

void dlgsuaduongcongnamtd::OnKillfocusDcmorongW() {
    if (!readDataQuietly()) return;
    tinhlai();
    updateData(false);
}

void dlgsuaduongcongnamtd::OnKillfocusDcsieucaoI() {
    if (!readDataQuietly()) return;
    // A warning only; the value is kept. A superelevation of 4 with a run-off of 0 brings it up.
    // The geometry is not recomputed because sieucao is not among its inputs.
    if (soCua(sieucao) > 0.1 && lnoisieucao < 2) messageBox(Str(kThongBaoR));
    updateData(false);
}

void dlgsuaduongcongnamtd::OnKillfocusMatduong() {
    if (!readDataQuietly()) return;
    chuoimatduong = chuanHoaMatDuong(chuoimatduong);
    // The search runs on the normalised text, where a star stands well past position 2, so a
    // result below 2 means that no row is marked. An empty surface is passed over without a
    // message.
    const int sao = chuoimatduong.find(u'*');
    if (chuoimatduong.length() > 4 && sao < 2)
        messageBox(Str("Chưa đánh đấu mặt đường ?\nVí dụ :\n-3.5 \t3*\n3.5 \t3*"));
    updateData(false);
}

void dlgsuaduongcongnamtd::OnClickedCheckApmorongquatn() {
    if (!readDataQuietly()) return;
    const double w = soCua(morong);
    const double i = soCua(sieucao);
    // A single normalised row already has 14 characters, so fewer than 10 means that no surface
    // row was given.
    if (chuoimatduong.length() < 10) {
        messageBox(Str("Chưa nhập B mặt +/-     i mặt (%) cho các cắt ngang nằm ngoài đường cong"));
        apmorongsieucao = 0;
    }
    if (i > 0.1 && lnoisieucao < 2) {
        messageBox(Str(kThongBaoR));
        apmorongsieucao = 0;
    }
    // Reached with the box still on only if the tests above did not clear it. With both values
    // under 0.1 there is nothing to apply and the box is cleared; the other messages tell what
    // will be applied and leave it on. A widening of 0.6 with no superelevation, for example, gets
    // the widening-only message.
    if (apmorongsieucao == 1) {
        if (w < 0.1 && i < 0.1) {
            messageBox(Str("Chưa nhập thiết kế mở rộng w và siêu cao i (%) ?"));
            apmorongsieucao = 0;
        } else if (w < 0.1 && i > 0.1) {
            messageBox(Str("Cảnh báo cho bạn\nBạn chỉ thiết kế siêu cao, không thiết kế mở rộng\nChương trình sẽ "
                           "áp siêu cao cho các cắt ngang đã thiết kế cho đường cong này ?"));
        } else if (w > 0.1 && i < 0.1) {
            messageBox(Str("Cảnh báo cho bạn\nBạn chỉ thiết kế mở rộng, không thiết kế siêu cao\nChương trình sẽ "
                           "áp mở rộng các cho cắt ngang đã thiết kế cho đường cong này ?"));
        } else if (w > 0.1 && i > 0.1) {
            messageBox(Str("Cảnh báo cho bạn\nBạn đã nhập thông số mở rộng và siêu cao\nChương trình sẽ áp mở "
                           "rộng và siêu cao cho các cắt ngang đã thiết kế cho đường cong này ?"));
        }
    }
    updateData(false);
}

void dlgsuaduongcongnamtd::OnClickedButtonLaymatduongtktruoc() {
    if (!readDataQuietly()) return;
    // Replaces all typed rows with matduongtruoc as it stands; they are normalised when field 1074
    // next loses focus.
    chuoimatduong = matduongtruoc;
    updateData(false);
}

} // namespace kertavo
