// The view's mouse: pointer read-outs, drag marks and rubber bands while the
// mouse moves, panning with the middle button, the wheel, picking on the left
// press and the frame of the left release.
#include <cmath>

#include "lumviradoc.h"
#include "lumviraview.h"
#include "luotsua.h"
#include "phongto.h"
#include "suachuot/toado.h"
#include "text/format.h"
#include "ui/prompt.h"
#include "vetracdoc.h"

using lv::Str;
using lv::gdi::Point;

namespace {

inline size_t z(int i) { return static_cast<size_t>(i); }

bool tracdoc(const ClumviraDoc& d) { return d.chedotracdoc == 1; }
bool binhdo(const ClumviraDoc& d) { return d.chedobinhdo == 1; }

} // namespace

Point ClumviraView::diemlogic(Point client) {
    const ClumviraDoc* d = GetDocument();
    auto dc = clientDC();
    dc->setMapMode(d && d->chedotracngang == 1 ? lv::gdi::MapMode::LoMetric : lv::gdi::MapMode::LoEnglish);
    return dc->dpToLp(client);
}

Point ClumviraView::sheetToClient(Point sheet) {
    const ClumviraDoc* d = GetDocument();
    auto dc = clientDC();
    dc->setMapMode(d && d->chedotracngang == 1 ? lv::gdi::MapMode::LoMetric : lv::gdi::MapMode::LoEnglish);
    return dc->lpToDp(sheet);
}

void ClumviraView::vedao(const std::function<void(lv::gdi::DC&)>& ve) {
    auto dc = clientDC();
    dc->setMapMode(lv::gdi::MapMode::LoEnglish);
    dc->setROP2(lv::gdi::Rop2::Not);
    ve(*dc);
}

void ClumviraView::onMouseMove(int, Point client) { OnMouseMove(diemlogic(client)); }

void ClumviraView::onButtonDown(lv::ui::MouseButton b, int, Point client) {
    if (b == lv::ui::MouseButton::Left) OnLButtonDown(diemlogic(client));
    else if (b == lv::ui::MouseButton::Middle) OnMButtonDown(diemlogic(client));
}

void ClumviraView::onButtonUp(lv::ui::MouseButton b, int, Point client) {
    if (b == lv::ui::MouseButton::Left) OnLButtonUp(diemlogic(client));
    else if (b == lv::ui::MouseButton::Middle) OnMButtonUp(diemlogic(client));
}

bool ClumviraView::onMouseWheel(int, int delta, Point client) {
    OnMouseWheel(delta, diemlogic(client));
    return true;
}

void ClumviraView::OnMouseMove(Point p) {
    ClumviraDoc* d = GetDocument();
    if (!d) return;
    const int px = p.x, py = p.y;
    auto vuong = [px, py](lv::gdi::DC& dc) { dc.rectangle(lv::gdi::Rect{px - 5, py - 5, px + 5, py + 5}); };
    if (tracdoc(*d)) {
        const float c = lumvira::lytrinhtaix(*d, px);
        const float muc = lumvira::mucsosanhtai(*d, c);
        int km = 0;
        const float m = d->doilytrinhrakm(c, km);
        // H is the elevation a click here would store.
        ghitoado(lv::format("  KM%d+%.0f,H=%.1fm", km, static_cast<double>(m),
                            static_cast<double>(lumvira::caodotaiy(*d, py, muc))));
        if (dachondiemtunhien || dachondinhthietke || dachonchu || dachoncongtrinh || dachonduongthang) vedao(vuong);
        if (dangkeo) {
            d->dichxtd = static_cast<int>(static_cast<float>(d->dichxtd) - diemkeox + static_cast<float>(px));
            d->dichytd = static_cast<int>(static_cast<float>(d->dichytd) - diemkeoy + static_cast<float>(py));
            invalidate();
            diemkeox = static_cast<float>(px);
            diemkeoy = static_cast<float>(py);
        }
        if (dangtaoduongthang && solanbamtd == 1) {
            const float e = lumvira::caodotaiy(*d, py, muc);
            // Both bands are mapped with the datum level at the pointer.
            auto diem = [d, muc](float x, float y) {
                return Point{lumvira::xtailytrinh(*d, x), lumvira::ytaicaodo(*d, y, muc)};
            };
            vedao([&](lv::gdi::DC& dc) {
                dc.moveTo(diem(diem1xtd, diem1ytd));
                dc.lineTo(diem(c, e));
                if (davebangtd) {
                    dc.moveTo(diem(diem1xtd, diem1ytd));
                    dc.lineTo(diem(diemcuoix, diemcuoiy));
                }
            });
            diemcuoix = c;
            diemcuoiy = e;
            davebangtd = 1;
        }
    } else if (binhdo(*d)) {
        chuotybd = lumvira::Ybd(*d, py);
        chuotxbd = lumvira::Xbd(*d, px);
        ghitoado(lv::format("   x=%.2f, y=%0.2f,", static_cast<double>(chuotxbd), static_cast<double>(chuotybd)));
        if (dachondiemcaodobd || dachonchubd || dachonduongthangbd) vedao(vuong);
        if (dangkeo) {
            d->dichxbd = static_cast<int>(static_cast<float>(d->dichxbd) - diemkeox + static_cast<float>(px));
            d->dichybd = static_cast<int>(static_cast<float>(d->dichybd) - diemkeoy + static_cast<float>(py));
            invalidate();
            diemkeox = static_cast<float>(px);
            diemkeoy = static_cast<float>(py);
        }
        auto diem = [d](float X, float Y) { return Point{lumvira::xbd(*d, X), lumvira::ybd(*d, Y)}; };
        if (dangtaoduongthangbd && solanbambd == 1) {
            vedao([&](lv::gdi::DC& dc) {
                dc.moveTo(diem(diem1xbd, diem1ybd));
                dc.lineTo(diem(chuotxbd, chuotybd));
                if (davebangbd) {
                    dc.moveTo(diem(diem1xbd, diem1ybd));
                    dc.lineTo(diem(diemcuoix, diemcuoiy));
                }
            });
            diemcuoiy = chuotybd;
            diemcuoix = chuotxbd;
            davebangbd = 1;
        }
        if (dangchenthemtamgiacdiembd && solanbambd >= 1) {
            vedao([&](lv::gdi::DC& dc) {
                dc.moveTo(diem(diem1xbd, diem1ybd));
                if (solanbambd == 1) {
                    dc.lineTo(diem(chuotxbd, chuotybd));
                } else if (solanbambd == 2) {
                    dc.lineTo(diem(diem2xbd, diem2ybd));
                    dc.lineTo(diem(chuotxbd, chuotybd));
                } else {
                    dc.lineTo(diem(diem2xbd, diem2ybd));
                    dc.lineTo(diem(diem3xbd, diem3ybd));
                    dc.lineTo(diem(diem1xbd, diem1ybd));
                }
            });
        }
    }
}

void ClumviraView::OnMButtonDown(Point p) {
    ClumviraDoc* d = GetDocument();
    if (!d) return;
    dangkeo = 1;
    if (tracdoc(*d) || binhdo(*d)) {
        diemkeox = static_cast<float>(p.x);
        diemkeoy = static_cast<float>(p.y);
    }
    setCapture(true);
}

void ClumviraView::OnMButtonUp(Point p) {
    ClumviraDoc* d = GetDocument();
    setCapture(false);
    if (!d) return;
    dangkeo = 0;
    const float px = static_cast<float>(p.x), py = static_cast<float>(p.y);
    if (tracdoc(*d)) {
        d->dichxtd = static_cast<int>(static_cast<float>(d->dichxtd) - diemkeox + px);
        d->dichytd = static_cast<int>(static_cast<float>(d->dichytd) - diemkeoy + py);
        invalidate();
    } else if (binhdo(*d)) {
        d->dichybd = static_cast<int>(static_cast<float>(d->dichybd) - diemkeoy + py);
        d->dichxbd = static_cast<int>(static_cast<float>(d->dichxbd) - diemkeox + px);
        invalidate();
    }
    // Later releases take the last bit of movement from here.
    diemkeox = px;
    diemkeoy = py;
}

void ClumviraView::OnMouseWheel(int delta, Point p) {
    ClumviraDoc* d = GetDocument();
    if (!d) return;
    const bool len = delta >= 120;
    auto phongto = [&p, len](float& zoom, int& dx, int& dy) {
        const float cu = zoom;
        const float moi = lumvira::backetiep(cu, len ? 1 : -1);
        if (moi == cu) return;
        zoom = moi;
        dx = static_cast<int>(static_cast<float>(p.x) - static_cast<float>(p.x - dx) / cu * moi);
        dy = static_cast<int>(static_cast<float>(p.y) - static_cast<float>(p.y - dy) / cu * moi);
    };
    if (d->chedotracngang == 1) {
        int& c = d->tracnganghienhanh;
        if (len && c > 0) --c;
        else if (!len && c < d->sotracngang) ++c;
    } else if (binhdo(*d)) {
        phongto(d->phongtobd, d->dichxbd, d->dichybd);
    } else if (tracdoc(*d)) {
        phongto(d->phongtotd, d->dichxtd, d->dichytd);
    }
    invalidate();
}

// ------------------------------------------------------------------ picking

void ClumviraView::OnLButtonDown(Point p) {
    ClumviraDoc* d = GetDocument();
    if (!d) return;
    if (tracdoc(*d)) {
        dachondiemtunhien = dachondinhthietke = dachonchu = dachoncongtrinh = dachonduongthang = 0;
        chonduongtunhien = chondinhthietke = chonchu = choncongtrinh = chonduongthang = 0;
        const lumvira::CuaSoTracDoc w = lumvira::cuasotracdoc(*d, p.x, p.y);
        auto chon = [this](int i, int& co, int& theoloai) {
            chisodoituongchon = i;
            theoloai = i;
            co = 1;
        };
        if (dangdichuyenduongtunhien) {
            for (int i = 1; i <= d->sodiemtntd; ++i)
                if (w.trong(d->lytrinhtntd[z(i)], d->caodotntd[z(i)])) {
                    chon(i, dachondiemtunhien, chonduongtunhien);
                    break;
                }
            // A point at a section's centre belongs to the section's own natural ground.
            for (int k = 1; k <= d->sotracngang; ++k)
                if (w.trongLyTrinh(d->lytrinhmatcat(k)))
                    lv::ui::messageBox(
                        lv::format(u"Điểm tự nhiên này là tim của cắt ngang KM%s +%s  \n không thể di chuyể được",
                                   d->lytrinhkm[z(k)], d->lytrinhm[z(k)]),
                        lv::ui::Buttons::Ok, lv::ui::Icon::Error);
        }
        if (dangdichuyenduongthietke)
            for (int i = 1; i <= d->sodinhtk; ++i)
                if (w.trong(d->lytrinhtk[z(i)], d->caodotk[z(i)])) {
                    chon(i, dachondinhthietke, chondinhthietke);
                    break;
                }
        if (dangdichuyenchu)
            for (int i = 1; i <= d->sochutd; ++i)
                if (w.trong(d->chutd_x[z(i)], d->chutd_y[z(i)])) {
                    chon(i, dachonchu, chonchu);
                    break;
                }
        if (dangdichuyenvitricongtrinh)
            for (int i = 1; i <= d->socongtrinh; ++i)
                if (w.trong(d->ct_lytrinh[z(i)], d->ct_caodo[z(i)])) {
                    chon(i, dachoncongtrinh, choncongtrinh);
                    break;
                }
        if (dangdichuyenduongthang)
            for (int i = 1; i <= d->soduongthangtd; ++i)
                if (w.trong(d->dttd_x1[z(i)], d->dttd_y1[z(i)])) {
                    chon(i, dachonduongthang, chonduongthang);
                    break;
                }
        if (dachondiemtunhien || dachondinhthietke || dachonchu || dachoncongtrinh || dachonduongthang)
            setCapture(true);
    } else if (binhdo(*d)) {
        const lumvira::CuaSoBinhDo w = lumvira::cuasobinhdo(*d, p.x, p.y);
        // The last spot height and the last text in the window win.
        if (dangdichuyencaodobd)
            for (int i = 1; i <= d->sodiemcaodobd; ++i)
                if (w.trong(d->cdbd_x[z(i)], d->cdbd_y[z(i)])) {
                    chisodoituongchon = i;
                    dachondiemcaodobd = 1;
                }
        if (dangdichuyenchubd)
            for (int i = 1; i <= d->sochubd; ++i)
                if (w.trong(d->chubd_x[z(i)], d->chubd_y[z(i)])) {
                    chisodoituongchon = i;
                    dachonchubd = 1;
                }
        if (dangdichuyenduongthangbd)
            for (int i = 1; i <= d->soduongthangbd; ++i)
                if (w.trong(d->dtbd_x1[z(i)], d->dtbd_y1[z(i)])) {
                    chisodoituongchon = i;
                    dachonduongthangbd = 1;
                    break;
                }
        if (dachondiemcaodobd || dachonchubd || dachonduongthangbd) setCapture(true);
    }
}

// ------------------------------------------------------------------ release

void ClumviraView::OnLButtonUp(Point p) {
    ClumviraDoc* d = GetDocument();
    setCapture(false);
    if (!d) return;
    // Every release can be undone, whatever it changed.
    lumvira::LuotSua sua(*d);
    if (tracdoc(*d)) {
        nhatracdoc(p);
        vuabam = 0;
        dachondiemtunhien = dachondinhthietke = dachonchu = dachoncongtrinh = dachonduongthang = 0;
    } else if (binhdo(*d)) {
        nhabinhdo(p);
    } else {
        // A release on the cross-section sheet only repaints.
        sua.chiVeLai();
    }
}

void ClumviraView::keotracdoc(const lumvira::CuaSoTracDoc& w) {
    ClumviraDoc* d = GetDocument();
    const float c = w.c, e = w.e;
    // Each kind moves the item it picked itself (the drag-all mode can pick several).
    if (dangdichuyenduongtunhien && dachondiemtunhien && chonduongtunhien > 0) {
        d->lytrinhtntd[z(chonduongtunhien)] = c;
        d->caodotntd[z(chonduongtunhien)] = e;
    }
    if (dangdichuyenduongthietke && dachondinhthietke && chondinhthietke > 0) {
        d->lytrinhtk[z(chondinhthietke)] = c;
        d->caodotk[z(chondinhthietke)] = e;
    }
    if (dangdichuyenchu && dachonchu && chonchu > 0) {
        d->chutd_x[z(chonchu)] = c;
        d->chutd_y[z(chonchu)] = e;
    }
    if (dangdichuyenvitricongtrinh && dachoncongtrinh && choncongtrinh > 0) {
        d->ct_lytrinh[z(choncongtrinh)] = c;
        d->ct_caodo[z(choncongtrinh)] = e;
    }
    if (dangdichuyenduongthang && dachonduongthang && chonduongthang > 0) {
        const size_t i = z(chonduongthang);
        const float dx = c - d->dttd_x1[i], dy = e - d->dttd_y1[i];
        d->dttd_x1[i] = c;
        d->dttd_y1[i] = e;
        d->dttd_x2[i] += dx;
        d->dttd_y2[i] += dy;
    }
}
