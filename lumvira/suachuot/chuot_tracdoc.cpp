// Left-button release on the profile: the action of every mode that is set,
// in a fixed order, at the release point.
#include <cmath>

#include "congdocdieuchinhcaodotheododoc.h"
#include "dlgselectiontd.h"
#include "dlgtoadoduongthang.h"
#include "lumviradoc.h"
#include "lumviraview.h"
#include "suachuot/danhsachsua.h"
#include "suachuot/toado.h"
#include "text/format.h"
#include "thongso_congdoc.h"
#include "ui/prompt.h"

using lv::Str;
using lv::gdi::Point;

namespace {

inline size_t z(int i) { return static_cast<size_t>(i); }

constexpr int kDuongThangToiDa = 200;   // straight lines this editor keeps
constexpr int kHoGaToiDa = 250;         // manholes this editor keeps

// A create on a full list is refused; nothing is overwritten.
bool conCho(const lumvira::tracdoc::DanhSach& ds, const char* ten) {
    if (ds.conCho()) return true;
    lv::ui::messageBox(Str("Danh sách ") + Str(ten) + Str(" đã đầy, không thêm được."), lv::ui::Buttons::Ok,
                       lv::ui::Icon::Warning);
    return false;
}

struct NhaTracDoc {
    ClumviraView& v;
    ClumviraDoc& d;
    const lumvira::CuaSoTracDoc& w;
    kertavo::dlgselectiontd hoi;   // the one-value prompt, shared by the actions of one release

    // Shows the prompt; true on OK with a value that parses into chainage, value and name.
    bool hoiGiaTri(const Str& giatri, const char* tieude, const char* donvi, float& lt, float& gt, Str& ten) {
        hoi.giatri = giatri;
        hoi.dongtieude = Str(tieude);
        hoi.dongdonvi = Str(donvi);
        if (hoi.DoModal() != lv::ui::IdOk) return false;
        return d.phantichchuoilytrinh(hoi.giatri, lt, gt, ten) == 1;
    }

    // Sections whose centre chainage lies in the window: the first becomes current.
    int matcatTrongCuaSo() const {
        for (int k = 1; k <= d.sotracngang; ++k)
            if (w.trongLyTrinh(d.lytrinhmatcat(k))) return k;
        return 0;
    }

    lumvira::tracdoc::DanhSach tunhien() { return lumvira::danhsach(d.sodiemtntd, d.lytrinhtntd, d.caodotntd, d.tencoctntd); }
    lumvira::tracdoc::DanhSach thietke() {
        return lumvira::danhsach(d.sodinhtk, d.lytrinhtk, d.caodotk, d.bankinhdcdung, d.tiepcudcdung);
    }
    lumvira::tracdoc::DanhSach mucss() { return lumvira::danhsach(d.somucsosanh, d.lytrinhmss, d.caodomss); }
    lumvira::tracdoc::DanhSach duongcong() {
        return lumvira::danhsach(d.soduongcongnam, d.dc_lytrinhphangiac, d.dc_bankinh, d.dc_lchuyentiep, d.dc_goc, d.dc_ten,
                                 d.dc_thutu, d.dc_lnoisieucao, d.dc_morong, d.dc_sieucao, d.dc_matduong, d.dc_rephai,
                                 d.dc_retrai, d.dc_cuontron, d.dc_cochuyentiep, d.dc_lytrinhnoidau, d.dc_lytrinhtiepdau,
                                 d.dc_lytrinhnoicuoi, d.dc_lytrinhtiepcuoi, d.dc_t, d.dc_p, d.dc_kt2, d.dc_apvaotracngang,
                                 d.dc_morongcahaiben, d.dc_morongbung, d.dc_moronglung);
    }
    lumvira::tracdoc::DanhSach chu() {
        return lumvira::danhsach(d.sochutd, d.chutd_x, d.chutd_y, d.chutd_goc, d.chutd_noidung, d.chutd_cao, d.chutd_dam,
                                 d.chutd_nghieng, d.chutd_gachchan, d.chutd_gachngang);
    }
    lumvira::tracdoc::DanhSach congtrinh() {
        return lumvira::danhsach(d.socongtrinh, d.ct_congtrinh, d.ct_caodomatnuoc, d.ct_cockm, d.ct_moccaodo, d.ct_chuduoi,
                                 d.ct_chutren, d.ct_caodo, d.ct_lytrinh);
    }
    lumvira::tracdoc::DanhSach duongthang() {
        return lumvira::danhsach(d.soduongthangtd, d.dttd_net, d.dttd_x1, d.dttd_x2, d.dttd_y1, d.dttd_y2);
    }
    lumvira::tracdoc::DanhSach ranh(bool trai) {
        return trai ? lumvira::danhsach(d.soranhtraitd, d.lytrinhranhtrai, d.caodoranhtrai, d.kieuranhtrai)
                    : lumvira::danhsach(d.soranhphaitd, d.lytrinhranhphai, d.caodoranhphai, d.kieuranhphai);
    }
    lumvira::tracdoc::DanhSach hoga() {
        return lumvira::danhsach(d.sohoga, d.tenhoga, d.lytrinhhoga, d.caododayhoga, d.caododinhhoga, d.caodomiengcongphai,
                                 d.caodomiengcongtrai, d.duongkinhtrong, d.ghichucongtrai, d.beronghoga, d.vehoga, d.veongtrai);
    }

    // Removes the first entry whose chainage lies in the window.
    template <class M>
    void xoaDauTien(lumvira::tracdoc::DanhSach ds, const M& lytrinh) {
        for (int i = 1; i <= ds.dem; ++i)
            if (w.trongLyTrinh(lytrinh[z(i)])) {
                ds.xoa(i);
                return;
            }
    }

    void taoTuNhien() {
        auto ds = tunhien();
        if (!conCho(ds, "điểm tự nhiên")) return;
        const size_t n = z(++d.sodiemtntd);
        d.lytrinhtntd[n] = w.c;
        d.caodotntd[n] = w.e;
        d.tencoctntd[n] = Str("  ");
    }

    void taoThietKe(float lt, float cd) {
        auto ds = thietke();
        if (!conCho(ds, "đỉnh thiết kế")) return;
        const size_t n = z(++d.sodinhtk);
        d.lytrinhtk[n] = lt;
        d.caodotk[n] = cd;
        d.bankinhdcdung[n] = 0.0f;
    }

    void suaThietKe() {
        for (int i = 1; i <= d.sodinhtk; ++i) {
            if (!w.trongLyTrinh(d.lytrinhtk[z(i)])) continue;
            float lt = 0, gt = 0;
            Str ten;
            if (hoiGiaTri(lv::format("%.3f     %.3f", d.lytrinhtk[z(i)], d.caodotk[z(i)]), "Sửa Đường Thiết Kế (Đường đỏ)",
                          "Tọa Độ X     Tọa Độ Y", lt, gt, ten)) {
                d.lytrinhtk[z(i)] = lt;
                d.caodotk[z(i)] = gt;
                return;
            }
        }
    }

    void suaTuNhien() {
        for (int i = 1; i <= d.sodiemtntd; ++i) {
            if (!w.trongLyTrinh(d.lytrinhtntd[z(i)])) continue;
            float lt = 0, gt = 0;
            Str ten;
            if (hoiGiaTri(lv::format("%.3f     %.3f     %s", d.lytrinhtntd[z(i)], d.caodotntd[z(i)], d.tencoctntd[z(i)]),
                          "Sửa Đường Tự Nhiên (Đường đen)", "Tọa Độ X     Tọa Độ Y    Tên Cọc", lt, gt, ten)) {
                d.lytrinhtntd[z(i)] = lt;
                d.caodotntd[z(i)] = gt;
                d.tencoctntd[z(i)] = ten;
                break;
            }
        }
        if (const int k = matcatTrongCuaSo()) {
            d.tracnganghienhanh = k;
            d.OnTracngangSuamatcathienhanh();
        }
    }

    void xoaTuNhien() {
        xoaDauTien(tunhien(), d.lytrinhtntd);
        if (const int k = matcatTrongCuaSo()) {
            d.tracnganghienhanh = k;
            d.OnTracngangXoamatcathienhanh();
        }
    }

    void suaMucSoSanh() {
        for (int i = 1; i <= d.somucsosanh; ++i) {
            if (!w.trongLyTrinh(d.lytrinhmss[z(i)])) continue;
            float lt = 0, gt = 0;
            Str ten;
            if (hoiGiaTri(lv::format("%.3f     %.3f", d.lytrinhmss[z(i)], d.caodomss[z(i)]), "Sửa Mức So Sánh",
                          "Tọa Độ X     Tọa Độ Y", lt, gt, ten)) {
                d.lytrinhmss[z(i)] = lt;
                d.caodomss[z(i)] = gt;
                return;
            }
        }
    }

    void taoTuNhienCoDieuChinh() {
        float lt = 0, gt = 0;
        Str ten;
        if (!hoiGiaTri(lv::format("%.3f     %.3f", w.c, w.e), "Tạo & Sửa Đường Tự Nhiên", "Tọa ĐộX     Tọa Độ Y    Tên Cọc", lt,
                       gt, ten))
            return;
        auto ds = tunhien();
        if (!conCho(ds, "điểm tự nhiên")) return;
        const size_t n = z(++d.sodiemtntd);
        d.lytrinhtntd[n] = lt;
        d.caodotntd[n] = gt;
        d.tencoctntd[n] = ten;
    }

    void taoThietKeCoDieuChinh() {
        float lt = 0, gt = 0;
        Str ten;
        if (hoiGiaTri(lv::format("%.3f     %.3f", w.c, w.e), "Tạo Đường Thiết Kế (Đường đỏ)", "Tọa Độ X     Tọa Độ Y", lt, gt,
                      ten))
            taoThietKe(lt, gt);
    }

    void duongCongDung() {
        for (int i = 2; i <= d.sodinhtk - 1; ++i) {
            if (!w.trong(d.lytrinhtk[z(i)], d.caodotk[z(i)])) continue;
            hoi.giatri = lv::format("%.1f", d.bankinhdcdung[z(i)]);
            hoi.dongtieude = Str("Thiết kế đường cong đứng (Đường đỏ)");
            hoi.dongdonvi = Str("Bán kính R (m)");
            if (hoi.DoModal() == lv::ui::IdOk) d.bankinhdcdung[z(i)] = static_cast<float>(hoi.giatri.toDouble());
            return;
        }
    }

    void taoMucSoSanh() {
        for (int i = 1; i <= d.sodoanmss - 1; ++i) {
            if (!(d.doanmss_x[z(i)] < w.c && w.c < d.doanmss_x[z(i + 1)])) continue;
            float lt = 0, gt = 0;
            Str ten;
            if (hoiGiaTri(lv::format("%.3f     %.3f", w.c, d.doanmss_y[z(i)]), "Tạo mức so sánh ", "Tọa Độ X     MSS Y", lt, gt,
                          ten)) {
                auto ds = mucss();
                if (!conCho(ds, "mức so sánh")) return;
                const size_t n = z(++d.somucsosanh);
                d.lytrinhmss[n] = lt;
                d.caodomss[n] = gt;
            }
            return;
        }
    }

    void duongThang() {
        if (v.solanbamtd == 0) {
            v.solanbamtd = 1;
            v.vuabam = 1;
            v.diem1xtd = w.c;
            v.diem1ytd = w.e;
            v.ghinhacnho(Str("Vẽ đường thẳng, nhấn chuột trái để lấy điểm thứ 2 :"));
        }
        if (v.solanbamtd != 1 || v.vuabam != 0) return;
        if (d.soduongthangtd >= kDuongThangToiDa) {
            // The list is full: the new segment is refused and line 200 kept.
            lv::ui::messageBox(Str("File của bạn quá dài, bạn có thể cắt file nhỏ lại vì số đường thẳng >200 theo quy định của chương trình"),
                               lv::ui::Buttons::OkCancel);
            return;
        }
        const size_t n = z(++d.soduongthangtd);
        d.dttd_net[n] = 1;
        d.dttd_x1[n] = v.diem1xtd;
        d.dttd_y1[n] = v.diem1ytd;
        d.dttd_x2[n] = w.c;
        d.dttd_y2[n] = w.e;
        v.diem1xtd = w.c;
        v.diem1ytd = w.e;
        v.ghinhacnho(Str("Vẽ đường thẳng, nhấn chuột để tìm điểm tiếp theo :"));
    }

    void xoaDuongThang() {
        for (int i = 1; i <= d.soduongthangtd; ++i)
            if (w.trong(d.dttd_x1[z(i)], d.dttd_y1[z(i)])) {
                duongthang().xoa(i);
                return;
            }
    }

    void suaDuongThang() {
        for (int i = 1; i <= d.soduongthangtd; ++i) {
            if (!w.trong(d.dttd_x1[z(i)], d.dttd_y1[z(i)])) continue;
            kertavo::dlgtoadoduongthang dlg;
            dlg.toadox1 = d.dttd_x1[z(i)];
            dlg.toadoy1 = d.dttd_y1[z(i)];
            dlg.toadox2 = d.dttd_x2[z(i)];
            dlg.toadoy2 = d.dttd_y2[z(i)];
            dlg.dodaynet = d.dttd_net[z(i)];
            if (dlg.DoModal() == lv::ui::IdOk) {
                d.dttd_x1[z(i)] = dlg.toadox1;
                d.dttd_y1[z(i)] = dlg.toadoy1;
                d.dttd_x2[z(i)] = dlg.toadox2;
                d.dttd_y2[z(i)] = dlg.toadoy2;
                d.dttd_net[z(i)] = dlg.dodaynet;
            }
            return;
        }
    }

    void xoaChu() {
        for (int i = 1; i <= d.sochutd; ++i)
            if (w.trong(d.chutd_x[z(i)], d.chutd_y[z(i)])) {
                chu().xoa(i);
                return;
            }
    }

    void xoaCongTrinh() {
        for (int i = 1; i <= d.socongtrinh; ++i)
            if (w.trong(d.ct_lytrinh[z(i)], d.ct_caodo[z(i)])) {
                congtrinh().xoa(i);
                return;
            }
    }

    // Manhole fields from and to the manhole dialog.
    void ghiHoGa(size_t i, const kertavo::thongso_congdoc& dlg) {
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

    void taoHoGa() {
        kertavo::thongso_congdoc dlg;
        dlg.lytrinhhoga = w.c;
        if (dlg.DoModal() != lv::ui::IdOk) return;
        if (d.sohoga >= kHoGaToiDa) {
            // Beyond 250 the new manhole is refused; manhole 250 is kept.
            lv::ui::messageBox(Str("Số lượng hố ga tối đa trong chuong trình chỉ cho 250 hố ga"), lv::ui::Buttons::OkCancel);
            return;
        }
        ++d.sohoga;
        if (d.sohoga > kHoGaToiDa - 1)
            lv::ui::messageBox(Str("Số lượng hố ga tối đa trong chuong trình chỉ cho 250 hố ga"), lv::ui::Buttons::OkCancel);
        ghiHoGa(z(d.sohoga), dlg);
    }

    void suaHoGa() {
        for (int i = 1; i <= d.sohoga; ++i) {
            if (!w.trongLyTrinh(d.lytrinhhoga[z(i)])) continue;
            kertavo::thongso_congdoc dlg;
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
            if (dlg.DoModal() == lv::ui::IdOk) ghiHoGa(z(i), dlg);
            return;
        }
    }

    void doDocCong() {
        for (int i = 2; i <= d.sohoga; ++i) {
            const float m = (d.lytrinhhoga[z(i - 1)] + d.lytrinhhoga[z(i)]) / 2.0f;
            if (!w.trongLyTrinh(m)) continue;
            const float L = d.lytrinhhoga[z(i)] - d.lytrinhhoga[z(i - 1)] - d.beronghoga[z(i)] / 2.0f -
                            d.beronghoga[z(i - 1)] / 2.0f;
            kertavo::congdocdieuchinhcaodotheododoc dlg;
            dlg.caodomiengphai = d.caodomiengcongphai[z(i - 1)];
            dlg.caodomiengtrai = d.caodomiengcongtrai[z(i)];
            // Touching walls leave no pipe to slope: the grade shows 0.
            dlg.dodoc = L != 0.0f ? (dlg.caodomiengtrai - dlg.caodomiengphai) / L * 100.0f : 0.0f;
            dlg.chieudaicong = std::fabs(L);
            if (dlg.DoModal() == lv::ui::IdOk) {
                d.caodomiengcongphai[z(i - 1)] = dlg.caodomiengphai;
                d.caodomiengcongtrai[z(i)] = dlg.caodomiengtrai;
            }
            return;
        }
    }
};

} // namespace

void ClumviraView::nhatracdoc(Point p) {
    ClumviraDoc& d = *GetDocument();
    const lumvira::CuaSoTracDoc w = lumvira::cuasotracdoc(d, p.x, p.y);
    NhaTracDoc n{*this, d, w, {}};
    if (dangtaoduongtunhien) n.taoTuNhien();
    if (dangtaoduongthietke) n.taoThietKe(w.c, w.e);
    if (dangsuaduongthietke) n.suaThietKe();
    if (dangxoaduongthietke) n.xoaDauTien(n.thietke(), d.lytrinhtk);
    if (dangsuaduongtunhien) n.suaTuNhien();
    if (dangxoaduongtunhien) n.xoaTuNhien();
    if (dangxoaduongcongnam) n.xoaDauTien(n.duongcong(), d.dc_lytrinhphangiac);
    if (dangsuamucsosanh) n.suaMucSoSanh();
    if (dangxoamucsosanh) n.xoaDauTien(n.mucss(), d.lytrinhmss);
    if (dangtaoduongtunhiencodieuchinh) n.taoTuNhienCoDieuChinh();
    if (dangtaoduongthietkecodieuchinh) n.taoThietKeCoDieuChinh();
    if (dangduongcongdung) n.duongCongDung();
    if (dangtaomucsosanh) n.taoMucSoSanh();
    if (dangxoachu) n.xoaChu();
    if (dangxoavitricongtrinh) n.xoaCongTrinh();
    if (dangtaoduongthang) n.duongThang();
    if (dangxoaduongthang) n.xoaDuongThang();
    if (dangsuaduongthang) n.suaDuongThang();
    if (dangxoaranhbentrai) n.xoaDauTien(n.ranh(true), d.lytrinhranhtrai);
    if (dangxoaranhbenphai) n.xoaDauTien(n.ranh(false), d.lytrinhranhphai);
    if (dangtaohogacongdoc) n.taoHoGa();
    if (dangsuahogacongdoc) n.suaHoGa();
    if (dangxoahogacongdoc) n.xoaDauTien(n.hoga(), d.lytrinhhoga);
    if (dangsuadodocongcong) n.doDocCong();
    keotracdoc(w);
}
