// What the plan's modes do with the mouse: the picks of the drag modes at a
// press, the rubber bands of the line and the triangle, and every mode's
// release action: sections and curves at their marks, spot heights, texts,
// lines and the three-click terrain triangle.
#include "suachuot/chuot_binhdo.h"
#include "diemcaodobinhdo.h"
#include "dlgsuaduongcongnamtd.h"
#include "lumviradoc.h"
#include "lumviraview.h"
#include "suachuot/nhachung.h"
#include "suachuot/toado.h"
#include "taotexttd.h"
#include "text/format.h"
#include "thamsochuongtrinh_binhdo.h"
#include "tracdoc/danhsachsua.h"
#include "ui/prompt.h"

using lv::Str;
using lv::gdi::Point;

namespace lumvira::suachuot {

namespace {

// The document's lists start at 1 and their counts are ints, so each index passes through here.
// The cast does not check: a negative index would turn into a huge one.
inline size_t z(int i) { return static_cast<size_t>(i); }

// Writes the dialog's four fields to slot i. The caller must own that slot already: taoDiemCaoDo
// raises the count first, suaDiemCaoDo passes the point it found.
void ghiDiemCaoDo(ClumviraDoc& d, const kertavo::diemcaodobinhdo& dlg, size_t i) {
    d.cdbd_caodo[i] = dlg.caodo;
    d.cdbd_ten[i] = dlg.tendiem;
    d.cdbd_x[i] = dlg.toadox;
    d.cdbd_y[i] = dlg.toadoy;
}

// Texts: the dialog's X field holds the plan Y and its Y field the plan X.
void ghiChu(const DanhSachChu& c, const kertavo::taotexttd& dlg, size_t i, const lv::LogFont& f) {
    // The crossing must match vietChu and suaChu, which fill the dialog the same way round;
    // changing one side alone would mirror the text's position.
    c.x[i] = dlg.toadoy;
    c.y[i] = static_cast<float>(dlg.toadox.toDouble());
    // The angle is stored as ten times the whole number typed, so 45 is kept as 450 and suaChu
    // divides by 10 to show 45 again.
    c.goc[i] = dlg.gocquay.toInt() * 10;
    c.noidung[i] = dlg.noidung;
    ghiPhongChu(c, i, f);
}

} // namespace

// The window is worked out once, here. Every action of this object tests against the same w and
// takes w.X and w.Y as the clicked plan position.
ChuotBinhDo::ChuotBinhDo(ClumviraView& v, ClumviraDoc& d, Point p) : v(v), d(d), w(cuasobinhdo(d, p.x, p.y)) {}

// The dialog is reused within one release, so it keeps the fields of its last use; callers fill
// what they need before each DoModal.
kertavo::diemcaodobinhdo& ChuotBinhDo::caodo() { return caodo_ ? *caodo_ : caodo_.emplace(); }
// The text's X field (the plan's Y) is read as typed.
HopSoGo<kertavo::taotexttd>& ChuotBinhDo::vietchu() {
    // The check on the X field is attached once, when the dialog is made; later calls return the
    // same dialog with the check still in place.
    if (vietchu_) return *vietchu_;
    constexpr int kOToaDoX = 1060;
    vietchu_.emplace();
    vietchu_->kiemtra(kOToaDoX, laso());
    return *vietchu_;
}

Point ChuotBinhDo::diem(float X, float Y) const { return Point{xbd(d, X), ybd(d, Y)}; }

// ------------------------------------------------------------------ press

void ChuotBinhDo::chonDiemCaoDo() {
    // There is no break, so a later hit overwrites the index of an earlier one. Without a hit the
    // flag is not touched, and keoDiemCaoDo then moves nothing.
    for (int i = 1; i <= d.sodiemcaodobd; ++i)
        if (w.trong(d.cdbd_x[z(i)], d.cdbd_y[z(i)])) {
            v.chisodoituongchon = i;
            v.dachondiemcaodobd = 1;
        }
}

// Shares chisodoituongchon with the other picks; only the flag set beside it tells which list the
// index belongs to.
void ChuotBinhDo::chonChu() {
    for (int i = 1; i <= d.sochubd; ++i)
        if (w.trong(d.chubd_x[z(i)], d.chubd_y[z(i)])) {
            v.chisodoituongchon = i;
            v.dachonchubd = 1;
        }
}

void ChuotBinhDo::chonDuongThang() {
    // Only a line's first end is tested, so pressing at its second end or along its length picks
    // nothing.
    for (int i = 1; i <= d.soduongthangbd; ++i)
        if (w.trong(d.dtbd_x1[z(i)], d.dtbd_y1[z(i)])) {
            v.chisodoituongchon = i;
            v.dachonduongthangbd = 1;
            break;
        }
}

// ------------------------------------------------------------------- move

void ChuotBinhDo::bangDuongThang() {
    // The band exists only between the first and the second click, while diem1 holds a start
    // point.
    if (v.solanbambd != 1) return;
    v.vedao([&](lv::gdi::DC& dc) {
        dc.moveTo(diem(v.diem1xbd, v.diem1ybd));
        dc.lineTo(diem(v.chuotxbd, v.chuotybd));
        // The band of the previous move is traced again from the same start. On the first move
        // there is none yet, which davebangbd records.
        if (v.davebangbd) {
            dc.moveTo(diem(v.diem1xbd, v.diem1ybd));
            dc.lineTo(diem(v.diemcuoix, v.diemcuoiy));
        }
    });
    // Must come after the drawing, which still needs the old end. The end is kept in plan metres,
    // so diem maps it afresh at the next move.
    v.diemcuoiy = v.chuotybd;
    v.diemcuoix = v.chuotxbd;
    v.davebangbd = 1;
}

void ChuotBinhDo::bangTamGiac() {
    if (v.solanbambd < 1) return;
    // Draws by the number of corners taken: one gives a line to the pointer, two add the first
    // side, and three close the triangle back to corner 1 without using the pointer.
    v.vedao([&](lv::gdi::DC& dc) {
        dc.moveTo(diem(v.diem1xbd, v.diem1ybd));
        if (v.solanbambd == 1) {
            dc.lineTo(diem(v.chuotxbd, v.chuotybd));
        } else if (v.solanbambd == 2) {
            dc.lineTo(diem(v.diem2xbd, v.diem2ybd));
            dc.lineTo(diem(v.chuotxbd, v.chuotybd));
        } else {
            dc.lineTo(diem(v.diem2xbd, v.diem2ybd));
            dc.lineTo(diem(v.diem3xbd, v.diem3ybd));
            dc.lineTo(diem(v.diem1xbd, v.diem1ybd));
        }
    });
}

// ---------------------------------------------------------------- release

tracdoc::DanhSach ChuotBinhDo::diemcaodo() {
    // Ties the count to all the parallel arrays of a spot height. An array left out would no
    // longer match the others after a deletion through this list.
    return lumvira::danhsach(d.sodiemcaodobd, d.cdbd_caodo, d.cdbd_ten, d.cdbd_x, d.cdbd_y);
}
tracdoc::DanhSach ChuotBinhDo::chu() {
    return lumvira::danhsach(d.sochubd, d.chubd_x, d.chubd_y, d.chubd_goc, d.chubd_noidung, d.chubd_cao, d.chubd_dam,
                             d.chubd_nghieng, d.chubd_gachchan, d.chubd_gachngang);
}
tracdoc::DanhSach ChuotBinhDo::duongthang() {
    return lumvira::danhsach(d.soduongthangbd, d.dtbd_net, d.dtbd_x1, d.dtbd_x2, d.dtbd_y1, d.dtbd_y2);
}
// Returns the first section in the window, or 0 for none; 0 is free to mean that because sections
// count from 1.
int ChuotBinhDo::matcatTrongCuaSo() const {
    for (int k = 1; k <= d.sotracngang; ++k)
        if (w.trong(d.tuyen_x[z(k)], d.tuyen_y[z(k)])) return k;
    return 0;
}

void ChuotBinhDo::suaMatCat() {
    if (const int k = matcatTrongCuaSo()) {
        // The document's command works on the current section, so the hit has to be made current
        // before the call.
        d.tracnganghienhanh = k;
        d.OnTracngangSuamatcathienhanh();
    }
}

void ChuotBinhDo::xoaMatCat() {
    if (const int k = matcatTrongCuaSo()) {
        d.tracnganghienhanh = k;
        d.OnTracngangXoamatcathienhanh();
    }
}

// A section at a clicked main point of a curve: the template takes its name and chainage.
void ChuotBinhDo::nhapTaiDiemChinh() {
    for (int i = 1; i <= d.sodiemtuyen; ++i) {
        bool trung = false;
        auto ghi = [&](const char16_t* mau, float lytrinh) {
            // Slot 0 lies outside the list and serves as the template. Names count from the second
            // route point: i = 2 gives TĐ1, TC1 or PG1.
            d.tenmatcat[0] = lv::format(mau, i - 1);
            int km = 0;
            const float m = d.doilytrinhrakm(lytrinh, km);
            d.lytrinhkm[0] = lv::format("%d", km);
            d.lytrinhm[0] = lv::format("%.3f", m);
            trung = true;
        };
        // The three marks are tested in turn and each hit overwrites the template, so when several
        // lie in the window PG wins over TC, and TC over TĐ. The command then runs once for this
        // route point.
        if (w.trong(d.diemcong_x[0][z(i)], d.diemcong_y[0][z(i)])) ghi(u"TĐ%d", d.diemcong_lytrinh[0][z(i)]);
        if (w.trong(d.diemcong_x[13][z(i)], d.diemcong_y[13][z(i)])) ghi(u"TC%d", d.diemcong_lytrinh[13][z(i)]);
        if (w.trong(d.dinh_xpg[z(i)], d.dinh_ypg[z(i)])) ghi(u"PG%d", d.dinh_lytrinh[z(i)]);
        if (trung) d.OnTracngangTaomatcatmoi();
    }
}

// Curves of the route points whose mark is hit, matched by the chainage of the curve middle.
template <class F>
void ChuotBinhDo::moiDuongCongTrung(F&& f) {
    for (int i = 1; i <= d.sodiemtuyen; ++i) {
        if (!w.trong(d.tuyen_toadox[z(i)], d.tuyen_toadoy[z(i)])) continue;
        const float lt = d.dinh_lytrinh[z(i)];
        // Chainages are floats, so they match within 0.01: a mark at 250.000 finds a curve at
        // 250.005 but not one at 250.020. f returns true to end the search for this route point,
        // false to try the next matching curve.
        for (int j = 1; j <= d.soduongcongnam; ++j)
            if (lt - 0.01f < d.dc_lytrinhphangiac[z(j)] && d.dc_lytrinhphangiac[z(j)] < lt + 0.01f && f(j)) break;
    }
}

void ChuotBinhDo::suaDuongCong() {
    moiDuongCongTrung([this](int j) {
        HopSoGo<kertavo::dlgsuaduongcongnamtd> dlg;
        kiemtraduongcong(dlg, d);
        dienDuongCong(d, j, dlg);
        // Cancel returns false, so another curve at the same chainage may still be offered.
        if (dlg.DoModal() != lv::ui::IdOk) return false;
        ghiDuongCong(d, j, dlg);
        return true;
    });
}

void ChuotBinhDo::xoaDuongCong() {
    moiDuongCongTrung([this](int j) {
        // Stops at once, since j and the indexes after it no longer mean the same curves once one
        // is removed.
        duongcong(d).xoa(j);
        return true;
    });
}

void ChuotBinhDo::taoDiemCaoDo() {
    // Shows the number the point will get. The count itself rises only after OK and the room
    // check, so a cancelled dialog leaves the list as it was.
    caodo().thutudiem = d.sodiemcaodobd + 1;
    caodo().toadox = w.X;
    caodo().toadoy = w.Y;
    if (caodo().DoModal() != lv::ui::IdOk) return;
    auto ds = diemcaodo();
    if (!conCho(ds, "điểm cao độ")) return;
    ghiDiemCaoDo(d, caodo(), z(++d.sodiemcaodobd));
}

void ChuotBinhDo::suaDiemCaoDo() {
    for (int i = 1; i <= d.sodiemcaodobd; ++i) {
        if (!w.trong(d.cdbd_x[z(i)], d.cdbd_y[z(i)])) continue;
        caodo().thutudiem = i;
        caodo().toadox = d.cdbd_x[z(i)];
        caodo().toadoy = d.cdbd_y[z(i)];
        caodo().caodo = d.cdbd_caodo[z(i)];
        caodo().tendiem = d.cdbd_ten[z(i)];
        // Cancel goes on to the next point in the window, which lets the user reach one of several
        // points lying close together.
        if (caodo().DoModal() == lv::ui::IdOk) {
            ghiDiemCaoDo(d, caodo(), z(i));
            return;
        }
    }
}

void ChuotBinhDo::vietChu() {
    datChuMoi(vietchu(), d.fontbinhdo, w.Y, w.X);
    if (vietchu().DoModal() != lv::ui::IdOk) return;
    const auto c = chuBinhDo(d);
    // c.dem refers to a count outside c, so raising it in the next call both adds the text and
    // gives its slot.
    if (!conCho(chu(), "chữ")) return;
    // A new plan text is written in the size and style of the profile texts.
    ghiChu(c, vietchu(), z(++c.dem), d.fontchutd);
}

void ChuotBinhDo::suaChu() {
    const auto c = chuBinhDo(d);
    for (int i = 1; i <= c.dem; ++i) {
        const size_t k = z(i);
        if (!w.trong(c.x[k], c.y[k])) continue;
        vietchu().phongchu = phongCuaChu(d.fontbinhdo, c, k);
        vietchu().toadox = lv::format("%0.3f", c.y[k]);
        vietchu().toadoy = c.x[k];
        vietchu().gocquay = lv::format("%d", c.goc[k] / 10);
        vietchu().noidung = c.noidung[k];
        if (vietchu().DoModal() != lv::ui::IdOk) continue;
        ghiChu(c, vietchu(), k, vietchu().phongchu);
        return;
    }
}

void ChuotBinhDo::duongThang() {
    // The view's press count and first point are handed over because they must outlast this
    // object, which lives for one release only.
    noiDuongThang(duongThangBinhDo(d),
                  {v.solanbambd, v.vuabam, v.diem1xbd, v.diem1ybd, " Vẽ đường thẳng, nhấn chuột tìm điểm thứ 2 :",
                   " Vẽ đường thẳng, nhấn chuột để tìm điểm tiếp theo :"},
                  w.X, w.Y, [this](const Str& t) { v.ghinhacnho(t); });
}

void ChuotBinhDo::suaDuongThang() {
    // The namespace is spelled out because the member of the same name hides the free function;
    // without it the call would not compile.
    suachuot::suaDuongThang(duongThangBinhDo(d), [this](float x, float y) { return w.trong(x, y); });
}

void ChuotBinhDo::tamGiac() {
    for (int i = 1; i <= d.sodiemtamgiac; ++i) {
        const float x = d.diemtg_x[z(i)], y = d.diemtg_y[z(i)], zz = d.diemtg_z[z(i)];
        if (!w.trong(x, y)) continue;
        // The click takes the point as the triangle's corner `lan` and prompts for the next.
        const auto goc = [&](int lan, float& gx, float& gy, float& gz, const char* nhac) {
            v.solanbambd = lan;
            gx = x;
            gy = y;
            gz = zz;
            v.ghinhacnho(Str(nhac));
        };
        // The tests run from 3 down to 0 so that one click takes one corner. Tested upwards, a
        // click that set the count to 1 would pass the next test too and fill corner 2 with the
        // same point. A finished triangle restarts here as corner 1.
        if (v.solanbambd == 3) v.solanbambd = 0;
        if (v.solanbambd == 2) {
            goc(3, v.diem3xbd, v.diem3ybd, v.diem3zbd, " Chèn thêm tam giác, nhấn chuột tìm điểm 1 :");
            const kertavo::thamsochuongtrinh_binhdo kt;
            if (kt.kt3diemtamgiachople(0.3f, v.diem1xbd, v.diem1ybd, v.diem2xbd, v.diem2ybd, v.diem3xbd, v.diem3ybd) ==
                1) {
                // Slot 0 is unused, so an array of 101 holds 100 triangles, the last at index 100.
                // When full, conCho is called for its notice and its result is dropped.
                if (d.sotamgiac >= static_cast<int>(d.tg_x1.size()) - 1) {
                    conCho(lumvira::danhsach(d.sotamgiac, d.tg_x1), "tam giác");
                } else {
                    const size_t n = z(++d.sotamgiac);
                    d.tg_x1[n] = v.diem1xbd, d.tg_y1[n] = v.diem1ybd, d.tg_z1[n] = v.diem1zbd;
                    d.tg_x2[n] = v.diem2xbd, d.tg_y2[n] = v.diem2ybd, d.tg_z2[n] = v.diem2zbd;
                    d.tg_x3[n] = v.diem3xbd, d.tg_y3[n] = v.diem3ybd, d.tg_z3[n] = v.diem3zbd;
                }
            } else {
                lv::ui::messageBox(Str("Tam giác không hợp lệ"), lv::ui::Buttons::OkCancel);
            }
        }
        if (v.solanbambd == 1)
            goc(2, v.diem2xbd, v.diem2ybd, v.diem2zbd, " Chèn thêm tam giác, nhấn chuột tìm điểm thứ 3 :");
        if (v.solanbambd == 0)
            goc(1, v.diem1xbd, v.diem1ybd, v.diem1zbd, " Chèn thêm tam giác, nhấn chuột tìm điểm thứ 2 :");
        return;
    }
}

void ChuotBinhDo::keoDiemCaoDo() {
    // The index means a spot height only while this flag is set; otherwise it may be left from a
    // pick in another list.
    if (!v.dachondiemcaodobd) return;
    d.cdbd_x[z(v.chisodoituongchon)] = w.X;
    d.cdbd_y[z(v.chisodoituongchon)] = w.Y;
}

void ChuotBinhDo::xoaDiemCaoDo() { xoaDiemDauTien(w, diemcaodo(), d.cdbd_x, d.cdbd_y); }

void ChuotBinhDo::keoChu() {
    if (!v.dachonchubd) return;
    d.chubd_x[z(v.chisodoituongchon)] = w.X;
    d.chubd_y[z(v.chisodoituongchon)] = w.Y;
}

void ChuotBinhDo::xoaChu() { xoaDiemDauTien(w, chu(), d.chubd_x, d.chubd_y); }

void ChuotBinhDo::keoDuongThang() {
    if (!v.dachonduongthangbd) return;
    suachuot::keoDuongThang(duongThangBinhDo(d), z(v.chisodoituongchon), w.X, w.Y);
}

void ChuotBinhDo::xoaDuongThang() { xoaDiemDauTien(w, duongthang(), d.dtbd_x1, d.dtbd_y1); }

} // namespace lumvira::suachuot

void ClumviraView::nhabinhdo(Point p) {
    ClumviraDoc& d = *GetDocument();
    lumvira::suachuot::ChuotBinhDo c(*this, d, p);
    lumvira::moiCheDoBat(*this, lumvira::BanVe::BinhDo, [&c](const lumvira::LenhCheDo& l) {
        // A mode may have no release action, so the member pointer is tested before the call.
        if (l.bd.nha) (c.*l.bd.nha)();
    });
    // Cleared after the actions, because duongThang passes this flag on and must see it as the
    // press left it.
    vuabam = 0;
    // Every pick ends with the release, whatever mode is on now.
    lumvira::xoaChon(*this, lumvira::BanVe::BinhDo);
    // Plan edits are marked like every other change, so closing asks to save them.
    d.setModifiedFlag();
}
