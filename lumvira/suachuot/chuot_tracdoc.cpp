// What the profile's modes do with the mouse: the picks of the drag modes at a
// press, the line's rubber band, and every mode's release action.
#include <cmath>

#include "congdocdieuchinhcaodotheododoc.h"
#include "dlgselectiontd.h"
#include "dlgsuaduongcongnamtd.h"
#include "lumviradoc.h"
#include "lumviraview.h"
#include "suachuot/chuot_tracdoc.h"
#include "suachuot/nhachung.h"
#include "suachuot/toado.h"
#include "taotexttd.h"
#include "text/format.h"
#include "thietkeranhtracdoc.h"
#include "thongso_congdoc.h"
#include "tracdoc/danhsachsua.h"
#include "ui/prompt.h"
#include "vitricongtrinhtd.h"

using lv::Str;
using lv::gdi::Point;

namespace lumvira::suachuot {

namespace {

// Profile lists count from 1 as well; slot 0 is never a list entry here.
inline size_t z(int i) { return static_cast<size_t>(i); }

constexpr int kHoGaToiDa = 250; // manholes this editor keeps

// The typed fields of the dialogs: the text's X (on the profile a chainage),
// the structure's chainage, the ditch point's row.
constexpr int kOToaDoX = 1060, kOLyTrinhCongTrinh = 1060, kOChuoiRanh = 1023;

// Ditch bottom points of one side.
struct Ranh {
    // The members are references, so raising dem or writing an element through a Ranh changes the
    // document itself, even through a const Ranh.
    int& dem;
    lumvira::Mang<float, lumvira::kSoRanhTd>& lytrinh;
    lumvira::Mang<float, lumvira::kSoRanhTd>& caodo;
    lumvira::Mang<int, lumvira::kSoRanhTd>& tieptuc;
};
// Lets taoRanh and suaRanh serve both sides with one body. The arrays chosen here must be the ones
// ranh(trai) lists for the same side.
Ranh benRanh(ClumviraDoc& d, bool trai) {
    return trai ? Ranh{d.soranhtraitd, d.lytrinhranhtrai, d.caodoranhtrai, d.kieuranhtrai}
                : Ranh{d.soranhphaitd, d.lytrinhranhphai, d.caodoranhphai, d.kieuranhphai};
}

// Manhole fields from and to the manhole dialog.
void ghiHoGa(ClumviraDoc& d, size_t i, const kertavo::thongso_congdoc& dlg) {
    // Writes all eleven manhole fields. suaHoGa must load the same eleven before it shows the
    // dialog, or OK would replace the missing one with the dialog's default; hoga() must list them
    // too, so that a deletion keeps them together.
    d.tenhoga[i] = dlg.tenhoga;
    d.lytrinhhoga[i] = dlg.lytrinhhoga;
    d.caododayhoga[i] = dlg.caododayhoga;
    d.caododinhhoga[i] = dlg.caododinhhoga;
    d.caodomiengcongphai[i] = dlg.caodomiengcongphai;
    d.caodomiengcongtrai[i] = dlg.caodomiengcongtrai;
    d.duongkinhtrong[i] = dlg.duongkinhtrong;
    d.ghichucongtrai[i] = dlg.ghichucongtrai;
    d.beronghoga[i] = dlg.beronghoga;
    d.vehoga[i] = dlg.vehoga;
    d.veongtrai[i] = dlg.veongtrai;
}

} // namespace

// Keeps p besides the window because bangDuongThang reads the elevation again from the pointer's
// y.
ChuotTracDoc::ChuotTracDoc(ClumviraView& v, ClumviraDoc& d, Point p) : v(v), d(d), p(p), w(cuasotracdoc(d, p.x, p.y)) {}

// One prompt serves several actions of a release and keeps its last settings, so each caller sets
// the text, the check and both captions before showing it.
kertavo::dlgselectiontd& ChuotTracDoc::hoi() { return hoi_ ? *hoi_ : hoi_.emplace(); }

// The typed chainages of the dialogs, and the curve's widening and
// superelevation, are read as typed.
HopSoGo<kertavo::dlgsuaduongcongnamtd>& ChuotTracDoc::dcnam() {
    if (dcnam_) return *dcnam_;
    // The checks are attached when the dialog is made, and it is reused afterwards; taoDuongCong
    // and suaDuongCong refill its fields at each use.
    dcnam_.emplace();
    kiemtraduongcong(*dcnam_, d);
    return *dcnam_;
}
HopSoGo<kertavo::taotexttd>& ChuotTracDoc::vietchu() {
    if (vietchu_) return *vietchu_;
    vietchu_.emplace();
    // The plan checks this same field as a plain number; on the profile it holds a chainage, so it
    // gets the chainage check.
    vietchu_->kiemtra(kOToaDoX, lalytrinh(d));
    return *vietchu_;
}
HopSoGo<kertavo::vitricongtrinhtd>& ChuotTracDoc::congtrinhdlg() {
    if (congtrinhdlg_) return *congtrinhdlg_;
    congtrinhdlg_.emplace();
    congtrinhdlg_->kiemtra(kOLyTrinhCongTrinh, lalytrinh(d));
    return *congtrinhdlg_;
}

// ------------------------------------------------------------------ press

template <class M>
void ChuotTracDoc::chon(int dem, const M& x, const M& y, int& co, int& theoloai) {
    // The first hit wins. Its index goes both to the shared chisodoituongchon and to the list's
    // own variable, which the drag actions read at release. Without a hit, flag and indexes stay
    // as they were.
    for (int i = 1; i <= dem; ++i)
        if (w.trong(x[z(i)], y[z(i)])) {
            v.chisodoituongchon = i;
            theoloai = i;
            co = 1;
            return;
        }
}

void ChuotTracDoc::chonTuNhien() {
    chon(d.sodiemtntd, d.lytrinhtntd, d.caodotntd, v.dachondiemtunhien, v.chonduongtunhien);
    // A point at a section's centre belongs to the section's own natural ground.
    for (int k = 1; k <= d.sotracngang; ++k)
        if (w.trongLyTrinh(d.lytrinhmatcat(k)))
            lv::ui::messageBox(
                lv::format(u"Điểm tự nhiên này là tim của cắt ngang KM%s +%s  \n không thể di chuyể được",
                           d.lytrinhkm[z(k)], d.lytrinhm[z(k)]),
                lv::ui::Buttons::Ok, lv::ui::Icon::Error);
}

// Each pick passes its own flag and index variable, and the matching keo action tests the same
// pair. A new kind of object needs both, or its drag would move an entry of another list.
void ChuotTracDoc::chonThietKe() { chon(d.sodinhtk, d.lytrinhtk, d.caodotk, v.dachondinhthietke, v.chondinhthietke); }
void ChuotTracDoc::chonChu() { chon(d.sochutd, d.chutd_x, d.chutd_y, v.dachonchu, v.chonchu); }
void ChuotTracDoc::chonCongTrinh() {
    chon(d.socongtrinh, d.ct_lytrinh, d.ct_caodo, v.dachoncongtrinh, v.choncongtrinh);
}
void ChuotTracDoc::chonDuongThang() {
    chon(d.soduongthangtd, d.dttd_x1, d.dttd_y1, v.dachonduongthang, v.chonduongthang);
}

// ------------------------------------------------------------------- move

void ChuotTracDoc::bangDuongThang() {
    // Only after the first click is there a start point to stretch from.
    if (v.solanbamtd != 1) return;
    // The elevation is read after a pan of the same move; both bands are
    // mapped with the datum level at the pointer.
    const float e = caodotaiy(d, p.y, w.muc);
    // Points are kept as chainage and elevation and mapped at each drawing, so start and old end
    // follow the sheet when it is panned between two moves.
    auto diem = [this](float x, float y) { return Point{xtailytrinh(d, x), ytaicaodo(d, y, w.muc)}; };
    v.vedao([&](lv::gdi::DC& dc) {
        dc.moveTo(diem(v.diem1xtd, v.diem1ytd));
        dc.lineTo(diem(w.c, e));
        // Traces the previous band again, once there has been one; its end must still be the old
        // one, so it is updated after the drawing.
        if (v.davebangtd) {
            dc.moveTo(diem(v.diem1xtd, v.diem1ytd));
            dc.lineTo(diem(v.diemcuoix, v.diemcuoiy));
        }
    });
    v.diemcuoix = w.c;
    v.diemcuoiy = e;
    v.davebangtd = 1;
}

// ---------------------------------------------------------------- release

// Shows the prompt; true on OK with a value that parses into chainage, value and name.
bool ChuotTracDoc::hoiGiaTri(const Str& giatri, const char* tieude, const char* donvi, bool coTen, float& lt, float& gt,
                             Str& ten) {
    hoi().giatri = giatri;
    hoi().laSo = false;
    // Row prompts need the row check. duongCongDung puts a number check on the same prompt, so
    // this cannot be set just once when the prompt is made.
    hoi().kiemtra = lahang(d, coTen);
    hoi().dongtieude = Str(tieude);
    hoi().dongdonvi = Str(donvi);
    if (hoi().DoModal() != lv::ui::IdOk) return false;
    // lt, gt and ten count only when this returns true; callers therefore read into locals and
    // leave the list entry alone on cancel or a text that does not parse.
    return d.phantichchuoilytrinh(hoi().giatri, lt, gt, ten) == 1;
}

// Sections whose centre chainage lies in the window: the first becomes current.
int ChuotTracDoc::matcatTrongCuaSo() const {
    // Only the chainage counts, so a click at any height above or below a section's centre finds
    // it. 0 means none.
    for (int k = 1; k <= d.sotracngang; ++k)
        if (w.trongLyTrinh(d.lytrinhmatcat(k))) return k;
    return 0;
}

tracdoc::DanhSach ChuotTracDoc::tunhien() {
    return lumvira::danhsach(d.sodiemtntd, d.lytrinhtntd, d.caodotntd, d.tencoctntd);
}
tracdoc::DanhSach ChuotTracDoc::thietke() {
    // A design vertex is four values. themThietKe, suaThietKe and the drag write only some of
    // them, but a deletion has to take all four together.
    return lumvira::danhsach(d.sodinhtk, d.lytrinhtk, d.caodotk, d.bankinhdcdung, d.tiepcudcdung);
}
tracdoc::DanhSach ChuotTracDoc::mucss() { return lumvira::danhsach(d.somucsosanh, d.lytrinhmss, d.caodomss); }
tracdoc::DanhSach ChuotTracDoc::chu() {
    return lumvira::danhsach(d.sochutd, d.chutd_x, d.chutd_y, d.chutd_goc, d.chutd_noidung, d.chutd_cao, d.chutd_dam,
                             d.chutd_nghieng, d.chutd_gachchan, d.chutd_gachngang);
}
tracdoc::DanhSach ChuotTracDoc::congtrinh() {
    // The eight arrays here are the same eight that ghiCongTrinh writes and suaCongTrinh loads; a
    // new field belongs in all three places.
    return lumvira::danhsach(d.socongtrinh, d.ct_congtrinh, d.ct_caodomatnuoc, d.ct_cockm, d.ct_moccaodo, d.ct_chuduoi,
                             d.ct_chutren, d.ct_caodo, d.ct_lytrinh);
}
tracdoc::DanhSach ChuotTracDoc::duongthang() {
    return lumvira::danhsach(d.soduongthangtd, d.dttd_net, d.dttd_x1, d.dttd_x2, d.dttd_y1, d.dttd_y2);
}
tracdoc::DanhSach ChuotTracDoc::ranh(bool trai) {
    return trai ? lumvira::danhsach(d.soranhtraitd, d.lytrinhranhtrai, d.caodoranhtrai, d.kieuranhtrai)
                : lumvira::danhsach(d.soranhphaitd, d.lytrinhranhphai, d.caodoranhphai, d.kieuranhphai);
}
tracdoc::DanhSach ChuotTracDoc::hoga() {
    return lumvira::danhsach(d.sohoga, d.tenhoga, d.lytrinhhoga, d.caododayhoga, d.caododinhhoga, d.caodomiengcongphai,
                             d.caodomiengcongtrai, d.duongkinhtrong, d.ghichucongtrai, d.beronghoga, d.vehoga,
                             d.veongtrai);
}

// Removes the first entry whose chainage lies in the window.
template <class M>
void ChuotTracDoc::xoaDauTien(tracdoc::DanhSach ds, const M& lytrinh) {
    // Tests the chainage alone, unlike xoaDiemDauTien, which is given both coordinates. It returns
    // right after the removal, so no index is used once the list has changed.
    for (int i = 1; i <= ds.dem; ++i)
        if (w.trongLyTrinh(lytrinh[z(i)])) {
            ds.xoa(i);
            return;
        }
}

void ChuotTracDoc::taoTuNhien() {
    auto ds = tunhien();
    // Room is checked before the count goes up, so a full list is left unchanged.
    if (!conCho(ds, "điểm tự nhiên")) return;
    const size_t n = z(++d.sodiemtntd);
    d.lytrinhtntd[n] = w.c;
    d.caodotntd[n] = w.e;
    // The click gives no name, so a blank one is stored; suaTuNhien shows it as the third column,
    // where it can be typed.
    d.tencoctntd[n] = Str("  ");
}

// Shared by the plain click and the prompted creation: taoThietKe passes the pointer's values,
// taoThietKeCoDieuChinh the typed ones.
void ChuotTracDoc::themThietKe(float lt, float cd) {
    auto ds = thietke();
    if (!conCho(ds, "đỉnh thiết kế")) return;
    const size_t n = z(++d.sodinhtk);
    d.lytrinhtk[n] = lt;
    d.caodotk[n] = cd;
    // A new vertex starts with radius 0; duongCongDung is where a radius is entered.
    d.bankinhdcdung[n] = 0.0f;
}

// Edit through the prompt: the first item in the window whose new chainage
// and value are confirmed takes them.
template <class M>
void ChuotTracDoc::suaHaiGiaTri(int dem, M& lytrinh, M& giatri, const char* tieude) {
    for (int i = 1; i <= dem; ++i) {
        if (!w.trongLyTrinh(lytrinh[z(i)])) continue;
        float lt = 0, gt = 0;
        Str ten;
        // An entry at 120 and 5.25 is offered as "120.000     5.250", chainage first. Confirming
        // writes back values rounded to three decimals even if nothing was retyped. A cancel or a
        // row that does not parse goes on to the next entry in the window.
        if (hoiGiaTri(lv::format("%.3f     %.3f", lytrinh[z(i)], giatri[z(i)]), tieude, "Tọa Độ X     Tọa Độ Y", false,
                      lt, gt, ten)) {
            lytrinh[z(i)] = lt;
            giatri[z(i)] = gt;
            return;
        }
    }
}

void ChuotTracDoc::suaThietKe() { suaHaiGiaTri(d.sodinhtk, d.lytrinhtk, d.caodotk, "Sửa Đường Thiết Kế (Đường đỏ)"); }

void ChuotTracDoc::suaTuNhien() {
    for (int i = 1; i <= d.sodiemtntd; ++i) {
        if (!w.trongLyTrinh(d.lytrinhtntd[z(i)])) continue;
        float lt = 0, gt = 0;
        Str ten;
        // The name is the third column here, so the row check is asked for with a name, unlike in
        // suaHaiGiaTri.
        if (hoiGiaTri(lv::format("%.3f     %.3f     %s", d.lytrinhtntd[z(i)], d.caodotntd[z(i)], d.tencoctntd[z(i)]),
                      "Sửa Đường Tự Nhiên (Đường đen)", "Tọa Độ X     Tọa Độ Y    Tên Cọc", true, lt, gt, ten)) {
            d.lytrinhtntd[z(i)] = lt;
            d.caodotntd[z(i)] = gt;
            d.tencoctntd[z(i)] = ten;
            // Leaves the loop, not the method: the section below is still looked up, whether or
            // not a point was edited.
            break;
        }
    }
    if (const int k = matcatTrongCuaSo()) {
        d.tracnganghienhanh = k;
        d.OnTracngangSuamatcathienhanh();
    }
}

void ChuotTracDoc::xoaTuNhien() {
    // One click can remove a natural ground point and then call the section command as well, if a
    // section's centre lies in the same window.
    xoaDauTien(tunhien(), d.lytrinhtntd);
    if (const int k = matcatTrongCuaSo()) {
        d.tracnganghienhanh = k;
        d.OnTracngangXoamatcathienhanh();
    }
}

void ChuotTracDoc::suaMucSoSanh() { suaHaiGiaTri(d.somucsosanh, d.lytrinhmss, d.caodomss, "Sửa Mức So Sánh"); }

void ChuotTracDoc::taoTuNhienCoDieuChinh() {
    float lt = 0, gt = 0;
    Str ten;
    // The prompt opens with the pointer's chainage and elevation only; the name is left for the
    // user to type as the third column.
    if (!hoiGiaTri(lv::format("%.3f     %.3f", w.c, w.e), "Tạo & Sửa Đường Tự Nhiên", "Tọa ĐộX     Tọa Độ Y    Tên Cọc",
                   true, lt, gt, ten))
        return;
    auto ds = tunhien();
    if (!conCho(ds, "điểm tự nhiên")) return;
    const size_t n = z(++d.sodiemtntd);
    // The typed values are stored, not the pointer's, so the point may land away from the click.
    d.lytrinhtntd[n] = lt;
    d.caodotntd[n] = gt;
    d.tencoctntd[n] = ten;
}

void ChuotTracDoc::taoThietKeCoDieuChinh() {
    float lt = 0, gt = 0;
    Str ten;
    if (hoiGiaTri(lv::format("%.3f     %.3f", w.c, w.e), "Tạo Đường Thiết Kế (Đường đỏ)", "Tọa Độ X     Tọa Độ Y",
                  false, lt, gt, ten))
        themThietKe(lt, gt);
}

void ChuotTracDoc::duongCongDung() {
    // The first and last vertices are left out, since a vertical curve needs a grade on both
    // sides. With 5 vertices the loop covers 2 to 4; with 2 or fewer it does not run.
    for (int i = 2; i <= d.sodinhtk - 1; ++i) {
        if (!w.trong(d.lytrinhtk[z(i)], d.caodotk[z(i)])) continue;
        hoi().giatri = lv::format("%.1f", d.bankinhdcdung[z(i)]);
        hoi().laSo = false;
        // A radius is a single number, so the row check that hoiGiaTri may have left on this
        // prompt is replaced.
        hoi().kiemtra = laso(true);
        hoi().dongtieude = Str("Thiết kế đường cong đứng (Đường đỏ)");
        hoi().dongdonvi = Str("Bán kính R (m)");
        if (hoi().DoModal() == lv::ui::IdOk) d.bankinhdcdung[z(i)] = static_cast<float>(hoi().giatri.toDouble());
        // Ends after the first vertex hit, on cancel too, unlike the edits that go on to the next
        // one.
        return;
    }
}

void ChuotTracDoc::taoMucSoSanh() {
    for (int i = 1; i <= d.sodoanmss - 1; ++i) {
        // Finds the datum segment around the click, reading the next boundary, hence the limit of
        // one below the count. With boundaries 0, 500 and 900 a click at 620 takes i = 2 and
        // offers the level of segment 2. The test is strict, so a click exactly on a boundary
        // finds none.
        if (!(d.doanmss_x[z(i)] < w.c && w.c < d.doanmss_x[z(i + 1)])) continue;
        float lt = 0, gt = 0;
        Str ten;
        if (hoiGiaTri(lv::format("%.3f     %.3f", w.c, d.doanmss_y[z(i)]), "Tạo mức so sánh ", "Tọa Độ X     MSS Y",
                      false, lt, gt, ten)) {
            auto ds = mucss();
            if (!conCho(ds, "mức so sánh")) return;
            const size_t n = z(++d.somucsosanh);
            d.lytrinhmss[n] = lt;
            d.caodomss[n] = gt;
        }
        return;
    }
}

void ChuotTracDoc::duongThang() {
    // The click is given as chainage and elevation; press count and first point live in the view,
    // because the next click comes with a new ChuotTracDoc.
    noiDuongThang(
        duongThangTracDoc(d),
        {v.solanbamtd, v.vuabam, v.diem1xtd, v.diem1ytd,
         "Vẽ đường thẳng, nhấn chuột trái để lấy điểm thứ 2 :", "Vẽ đường thẳng, nhấn chuột để tìm điểm tiếp theo :"},
        w.c, w.e, [this](const Str& t) { v.ghinhacnho(t); });
}

void ChuotTracDoc::xoaDuongThang() { xoaDiemDauTien(w, duongthang(), d.dttd_x1, d.dttd_y1); }

void ChuotTracDoc::suaDuongThang() {
    // The qualified name picks the free function that the plan uses as well; unqualified, the
    // member would hide it.
    suachuot::suaDuongThang(duongThangTracDoc(d), [this](float x, float y) { return w.trong(x, y); });
}

// Horizontal curves, placed on the profile by their bisector chainage.
void ChuotTracDoc::taoDuongCong() {
    // The new curve's bisector starts at the clicked chainage, to three decimals; the click's
    // height is not used.
    dcnam().lytrinhphangiac = lv::format("%0.3f", w.c);
    dcnam().vantocthietke = d.dcnam_macdinh1;
    dcnam().solanxe = d.dcnam_macdinh2;
    // The document's one road surface value fills both fields, so the dialog starts with no
    // difference between the former and the present surface.
    dcnam().matduongtruoc = d.dcnam_matduong;
    dcnam().chuoimatduong = d.dcnam_matduong;
    // Radius, transition length and angle are reset because the dialog may still hold the values
    // of another curve from this release.
    dcnam().bankinh = 0.0f;
    dcnam().lchuyentiep = 0.0f;
    dcnam().gocduongcong = Str("00d00'00\"");
    if (dcnam().DoModal() != lv::ui::IdOk) return;
    if (!conCho(duongcong(d), "đường cong nằm")) return;
    // The count rises inside the call, after OK and the room check, and the new count is the
    // curve's index.
    ghiDuongCong(d, ++d.soduongcongnam, dcnam());
}

void ChuotTracDoc::suaDuongCong() {
    for (int i = 1; i <= d.soduongcongnam; ++i) {
        if (!w.trongLyTrinh(d.dc_lytrinhphangiac[z(i)])) continue;
        dienDuongCong(d, i, dcnam());
        // Cancel looks for a further curve in the window; OK ends the search, so one release edits
        // one curve at most.
        if (dcnam().DoModal() == lv::ui::IdOk) {
            ghiDuongCong(d, i, dcnam());
            return;
        }
    }
}

// Texts: the dialog starts from the profile font; a new text takes the
// size and style the dialog's font button left.
void ChuotTracDoc::ghiChu(size_t i) {
    const auto c = chuTracDoc(d);
    // X is read as a chainage by the document, so it goes through laylytrinhtuchuoi, not a plain
    // number conversion. Unlike in the plan, the axes are not crossed: X goes to x and Y to y.
    c.x[i] = d.laylytrinhtuchuoi(vietchu().toadox);
    c.y[i] = vietchu().toadoy;
    // Stored as ten times the typed whole number, 90 as 900; suaChu divides by 10 before showing
    // it.
    c.goc[i] = vietchu().gocquay.toInt() * 10;
    c.noidung[i] = vietchu().noidung;
    ghiPhongChu(c, i, vietchu().phongchu);
}

void ChuotTracDoc::vietChu() {
    datChuMoi(vietchu(), d.fontchutd, w.c, w.e);
    if (vietchu().DoModal() != lv::ui::IdOk) return;
    if (!conCho(chu(), "chữ")) return;
    // The slot is claimed only now, after OK and the room check; ghiChu then fills it from the
    // dialog, which still holds the typed values.
    ghiChu(z(++d.sochutd));
}

void ChuotTracDoc::suaChu() {
    const auto c = chuTracDoc(d);
    for (int i = 1; i <= d.sochutd; ++i) {
        if (!w.trong(c.x[z(i)], c.y[z(i)])) continue;
        // The font is rebuilt from the text's own size and style and put in the dialog, because
        // ghiChu stores back whatever font the dialog holds.
        vietchu().phongchu = phongCuaChu(d.fontchutd, c, z(i));
        vietchu().noidung = c.noidung[z(i)];
        vietchu().gocquay = lv::format("%d", c.goc[z(i)] / 10);
        vietchu().toadox = lv::format("%0.3f", c.x[z(i)]);
        vietchu().toadoy = c.y[z(i)];
        if (vietchu().DoModal() == lv::ui::IdOk) ghiChu(z(i));
        // Ends at the first text hit, on cancel as well, where the plan's suaChu would go on to
        // the next.
        return;
    }
}

// Structure markers.
void ChuotTracDoc::ghiCongTrinh(size_t i) {
    d.ct_congtrinh[i] = congtrinhdlg().congtrinh;
    d.ct_caodomatnuoc[i] = congtrinhdlg().caodomatnuoc;
    d.ct_cockm[i] = congtrinhdlg().cockm;
    d.ct_moccaodo[i] = congtrinhdlg().moccaodo;
    d.ct_chuduoi[i] = congtrinhdlg().chuduoi;
    d.ct_chutren[i] = congtrinhdlg().chutren;
    d.ct_caodo[i] = congtrinhdlg().toadoy;
    // The dialog keeps the chainage as text, so it is parsed on the way in; the elevation next to
    // it is copied as it is.
    d.ct_lytrinh[i] = d.laylytrinhtuchuoi(congtrinhdlg().lytrinh);
}

void ChuotTracDoc::taoCongTrinh() {
    // A new marker's chainage is offered to two decimals, while suaCongTrinh shows three, so an
    // edit does not cut a third decimal that was typed.
    congtrinhdlg().lytrinh = lv::format("%0.2f", w.c);
    congtrinhdlg().toadoy = w.e;
    if (congtrinhdlg().DoModal() != lv::ui::IdOk) return;
    if (!conCho(congtrinh(), "vị trí công trình")) return;
    ghiCongTrinh(z(++d.socongtrinh));
}

void ChuotTracDoc::suaCongTrinh() {
    for (int i = 1; i <= d.socongtrinh; ++i) {
        // Both chainage and elevation must lie in the window. All eight fields are then loaded,
        // since the dialog is reused and OK writes all eight back.
        if (!w.trong(d.ct_lytrinh[z(i)], d.ct_caodo[z(i)])) continue;
        congtrinhdlg().congtrinh = d.ct_congtrinh[z(i)];
        congtrinhdlg().caodomatnuoc = d.ct_caodomatnuoc[z(i)];
        congtrinhdlg().cockm = d.ct_cockm[z(i)];
        congtrinhdlg().moccaodo = d.ct_moccaodo[z(i)];
        congtrinhdlg().chuduoi = d.ct_chuduoi[z(i)];
        congtrinhdlg().chutren = d.ct_chutren[z(i)];
        congtrinhdlg().toadoy = d.ct_caodo[z(i)];
        congtrinhdlg().lytrinh = lv::format("%0.3f", d.ct_lytrinh[z(i)]);
        if (congtrinhdlg().DoModal() == lv::ui::IdOk) ghiCongTrinh(z(i));
        return;
    }
}

// The ditch dialog with a chainage and an elevation; true on OK with a row that parses.
bool ChuotTracDoc::hoiRanh(float lytrinh, float caodo, int& tieptuc, float& lt, float& gt) {
    // Made anew for each question, so nothing carries over from one ditch point to the next.
    HopSoGo<kertavo::thietkeranhtracdoc> dlg;
    dlg.kiemtra(kOChuoiRanh, lahang(d, false));
    dlg.chuoiranh = lv::format("%.3f     %.3f", lytrinh, caodo);
    dlg.dongtieude = Str("Nhập Lý Trình Và Cao Độ Rãnh");
    dlg.tieudecot = Str("Lý Trình    Cao Độ");
    dlg.thietketieptuc = tieptuc;
    if (dlg.DoModal() != lv::ui::IdOk) return false;
    Str ten;
    if (d.phantichchuoilytrinh(dlg.chuoiranh, lt, gt, ten) != 1) return false;
    // Taken over only once the row has parsed; on cancel or a bad row the caller's value stays as
    // it was.
    tieptuc = dlg.thietketieptuc;
    return true;
}

void ChuotTracDoc::taoRanh(bool trai) {
    const Ranh r = benRanh(d, trai);
    // A new ditch point is offered with this set to 1; the dialog may change it before it is
    // stored.
    int tieptuc = 1;
    float lt = 0, gt = 0;
    if (!hoiRanh(w.c, w.e, tieptuc, lt, gt)) return;
    if (!conCho(ranh(trai), "điểm rãnh")) return;
    // r.dem is the document's own count for this side, so raising it is what adds the point.
    const size_t n = z(++r.dem);
    r.lytrinh[n] = lt;
    r.caodo[n] = gt;
    r.tieptuc[n] = tieptuc;
}

void ChuotTracDoc::suaRanh(bool trai) {
    const Ranh r = benRanh(d, trai);
    for (int i = 1; i <= r.dem; ++i) {
        if (!w.trongLyTrinh(r.lytrinh[z(i)])) continue;
        int tieptuc = r.tieptuc[z(i)];
        float lt = 0, gt = 0;
        // Works on copies: the point changes only when all three values are confirmed, and a
        // refused one gives way to the next in the window.
        if (!hoiRanh(r.lytrinh[z(i)], r.caodo[z(i)], tieptuc, lt, gt)) continue;
        r.lytrinh[z(i)] = lt;
        r.caodo[z(i)] = gt;
        r.tieptuc[z(i)] = tieptuc;
        return;
    }
}

// Deletion of texts, structures and lines tests both coordinates, as their positions on the sheet
// can differ in height at the same chainage.
void ChuotTracDoc::xoaChu() { xoaDiemDauTien(w, chu(), d.chutd_x, d.chutd_y); }

void ChuotTracDoc::xoaCongTrinh() { xoaDiemDauTien(w, congtrinh(), d.ct_lytrinh, d.ct_caodo); }

void ChuotTracDoc::taoHoGa() {
    kertavo::thongso_congdoc dlg;
    dlg.lytrinhhoga = w.c;
    if (dlg.DoModal() != lv::ui::IdOk) return;
    // The limit is tested after the dialog, so at 250 manholes the data already typed is dropped
    // with a notice.
    if (d.sohoga >= kHoGaToiDa) {
        // Beyond 250 the new manhole is refused; manhole 250 is kept.
        lv::ui::messageBox(Str("Số lượng hố ga tối đa trong chuong trình chỉ cho 250 hố ga"),
                           lv::ui::Buttons::OkCancel);
        return;
    }
    ++d.sohoga;
    // The manhole that fills the last place gets the same notice but is still stored: the count
    // goes from 249 to 250, 250 > 249 shows the message, and slot 250 is written.
    if (d.sohoga > kHoGaToiDa - 1)
        lv::ui::messageBox(Str("Số lượng hố ga tối đa trong chuong trình chỉ cho 250 hố ga"),
                           lv::ui::Buttons::OkCancel);
    ghiHoGa(d, z(d.sohoga), dlg);
}

void ChuotTracDoc::suaHoGa() {
    for (int i = 1; i <= d.sohoga; ++i) {
        if (!w.trongLyTrinh(d.lytrinhhoga[z(i)])) continue;
        kertavo::thongso_congdoc dlg;
        // Starts from the stored values because ghiHoGa writes every field back on OK, including
        // those the user did not touch.
        dlg.tenhoga = d.tenhoga[z(i)];
        dlg.lytrinhhoga = d.lytrinhhoga[z(i)];
        dlg.caododayhoga = d.caododayhoga[z(i)];
        dlg.caododinhhoga = d.caododinhhoga[z(i)];
        dlg.caodomiengcongphai = d.caodomiengcongphai[z(i)];
        dlg.caodomiengcongtrai = d.caodomiengcongtrai[z(i)];
        dlg.duongkinhtrong = d.duongkinhtrong[z(i)];
        dlg.ghichucongtrai = d.ghichucongtrai[z(i)];
        dlg.beronghoga = d.beronghoga[z(i)];
        dlg.vehoga = d.vehoga[z(i)];
        dlg.veongtrai = d.veongtrai[z(i)];
        if (dlg.DoModal() == lv::ui::IdOk) ghiHoGa(d, z(i), dlg);
        return;
    }
}

void ChuotTracDoc::doDocCong() {
    // A pipe has no list entry of its own: it is the gap between manholes i - 1 and i, so the loop
    // starts at 2 and neighbours in the list are taken as joined.
    for (int i = 2; i <= d.sohoga; ++i) {
        // The pipe is found by a click near its middle: between manholes at 100 and 140 that is
        // chainage 120.
        const float m = (d.lytrinhhoga[z(i - 1)] + d.lytrinhhoga[z(i)]) / 2.0f;
        if (!w.trongLyTrinh(m)) continue;
        // Clear length between the walls, half of each width taken off. Manholes at 100 and 140,
        // each 1.0 wide, give 40 - 0.5 - 0.5 = 39.
        const float L =
            d.lytrinhhoga[z(i)] - d.lytrinhhoga[z(i - 1)] - d.beronghoga[z(i)] / 2.0f - d.beronghoga[z(i - 1)] / 2.0f;
        kertavo::congdocdieuchinhcaodotheododoc dlg;
        // The pipe runs from the right mouth of the earlier manhole to the left mouth of the later
        // one; the same two fields are written back on OK.
        dlg.caodomiengphai = d.caodomiengcongphai[z(i - 1)];
        dlg.caodomiengtrai = d.caodomiengcongtrai[z(i)];
        // Touching walls leave no pipe to slope: the grade shows 0.
        dlg.dodoc = L != 0.0f ? (dlg.caodomiengtrai - dlg.caodomiengphai) / L * 100.0f : 0.0f;
        // L is negative when the later entry lies at a smaller chainage or the walls overlap; the
        // length is shown without its sign, while the grade above uses L with it.
        dlg.chieudaicong = std::fabs(L);
        if (dlg.DoModal() == lv::ui::IdOk) {
            // Only the two mouth elevations are stored. Grade and length are worked out again at
            // the next opening.
            d.caodomiengcongphai[z(i - 1)] = dlg.caodomiengphai;
            d.caodomiengcongtrai[z(i)] = dlg.caodomiengtrai;
        }
        return;
    }
}
void ChuotTracDoc::taoThietKe() { themThietKe(w.c, w.e); }
void ChuotTracDoc::xoaThietKe() { xoaDauTien(thietke(), d.lytrinhtk); }
// Uses the shared curve list, the same one that the plan's xoaDuongCong removes from, so a curve
// deleted here is gone from both drawings.
void ChuotTracDoc::xoaDuongCong() { xoaDauTien(duongcong(d), d.dc_lytrinhphangiac); }
void ChuotTracDoc::xoaMucSoSanh() { xoaDauTien(mucss(), d.lytrinhmss); }
// The list and the chainage array must be of the same side: the search reads the array, but the
// removal acts on the list.
void ChuotTracDoc::xoaRanhTrai() { xoaDauTien(ranh(true), d.lytrinhranhtrai); }
void ChuotTracDoc::xoaRanhPhai() { xoaDauTien(ranh(false), d.lytrinhranhphai); }
void ChuotTracDoc::xoaHoGa() { xoaDauTien(hoga(), d.lytrinhhoga); }

void ChuotTracDoc::keoTuNhien() {
    // Needs both the flag and an index above 0, because slot 0 lies outside the list. The point
    // then takes the release position; its name stays.
    if (!v.dachondiemtunhien || v.chonduongtunhien <= 0) return;
    d.lytrinhtntd[z(v.chonduongtunhien)] = w.c;
    d.caodotntd[z(v.chonduongtunhien)] = w.e;
}

void ChuotTracDoc::keoThietKe() {
    if (!v.dachondinhthietke || v.chondinhthietke <= 0) return;
    // Only chainage and elevation move; the vertex keeps its radius and its place in the list,
    // even when dragged past a neighbour.
    d.lytrinhtk[z(v.chondinhthietke)] = w.c;
    d.caodotk[z(v.chondinhthietke)] = w.e;
}

void ChuotTracDoc::keoChu() {
    if (!v.dachonchu || v.chonchu <= 0) return;
    d.chutd_x[z(v.chonchu)] = w.c;
    d.chutd_y[z(v.chonchu)] = w.e;
}

void ChuotTracDoc::keoCongTrinh() {
    if (!v.dachoncongtrinh || v.choncongtrinh <= 0) return;
    // Moves the marker's position only; the water level, captions and other fields keep their
    // values.
    d.ct_lytrinh[z(v.choncongtrinh)] = w.c;
    d.ct_caodo[z(v.choncongtrinh)] = w.e;
}

void ChuotTracDoc::keoDuongThang() {
    if (!v.dachonduongthang || v.chonduongthang <= 0) return;
    // The free function also serves the plan's lines; here it gets the release point as chainage
    // and elevation.
    suachuot::keoDuongThang(duongThangTracDoc(d), z(v.chonduongthang), w.c, w.e);
}

} // namespace lumvira::suachuot

void ClumviraView::nhatracdoc(Point p) {
    // One object serves all the modes that are on, so they share the window and any dialog already
    // made during this release.
    lumvira::suachuot::ChuotTracDoc c(*this, *GetDocument(), p);
    lumvira::moiCheDoBat(*this, lumvira::BanVe::TracDoc, [&c](const lumvira::LenhCheDo& l) {
        // Modes without a release action on the profile have a null pointer here and are passed
        // over.
        if (l.td.nha) (c.*l.td.nha)();
    });
}
