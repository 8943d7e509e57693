// Profile and plan settings of the project, the plan export notice and the
// quick table of horizontal curves.
#include "dlgnhapduongcongnamtd.h"
#include "dlgselectiontd.h"
#include "lumviradoc.h"
#include "luotsua.h"
#include "thamsochuongtrinh_binhdo.h"
#include "tracdoc/lenhtracdoc.h"
#include "tshethongtd.h"
#include "ui/prompt.h"

using lv::Str;

namespace {

constexpr size_t z(int i) { return static_cast<size_t>(i); }

} // namespace

namespace lumvira::tracdoc {

namespace {

using D = ClumviraDoc;

constexpr DongLenh kBang[] = {
    {.id = kThongSoTracDoc, .taiLieu = &D::OnTracdocThongso, .chu = "Thông Số Trong Phần Trắc &Dọc\tF8", .hinh = 367},
    {.id = kNhapNhanhCongNam,
     .taiLieu = &D::OnTracdocNhapnhanhduongcongnam,
     .chu = "Nhập Nhanh Đường Cong Nằm Theo &Bảng"},
    {.id = kThongSoBinhDo,
     .taiLieu = &D::OnBinhdoDinhdangthongsoghichu,
     .chu = "Định &Dạng Các Thông Số Ghi Chú\tF8",
     .hinh = 379},
    {.id = kXuatDxfBinhDo,
     .taiLieu = &D::OnBinhdoXuatfiledxf,
     .chu = "Xuất &Qua Autocad Dạng File.dxf\tAlt+X",
     .hinh = 369},
};

} // namespace

BangLenh bangLenhThongSo() { return kBang; }

} // namespace lumvira::tracdoc

void ClumviraDoc::ganlenhthongso() { lumvira::dangKyLenh(lumvira::tracdoc::bangLenhThongSo(), *this); }

void ClumviraDoc::OnTracdocThongso() {
    lumvira::LuotSua sua(*this);
    kertavo::tshethongtd dlg;
    dlg.tylex = tylextd;
    dlg.tyley = tyleytd;
    dlg.toadogocx = gocxtd;
    dlg.toadogocy = gocytd;
    dlg.vehieucaodo = vehieucd;
    dlg.khoangcachvehieu = kchieucdtktn;
    dlg.chieucaothuocdung = caothuocdong;
    dlg.sole = soletd;
    dlg.veranhtrai = veranhtrai;
    dlg.veranhphai = veranhphai;
    dlg.vecongdoc = vecongdoc;
    dlg.chuaduoi = chuatd[0];
    dlg.chuaphai = chuatd[1];
    dlg.chuatrai = chuatd[2];
    dlg.chuatren = chuatd[3];
    dlg.tunhientaitimkhaosat = tnvetaitim;
    dlg.phongchu = fonttracdoc;
    dlg.maxghichu = maxghichu;
    dlg.rongghichu = rongghichu;
    for (int r = 1; r <= kertavo::tshethongtd::kSoHang; ++r) {
        dlg.textghichu[z(r)] = tendongbang[z(r)];
        dlg.caohang[z(r)] = caodongbang[z(r)];
    }
    if (dlg.DoModal() == lv::ui::IdOk) {
        tylextd = dlg.tylex;
        tyleytd = dlg.tyley;
        gocxtd = dlg.toadogocx;
        gocytd = dlg.toadogocy;
        vehieucd = dlg.vehieucaodo;
        kchieucdtktn = dlg.khoangcachvehieu;
        caothuocdong = dlg.chieucaothuocdung;
        soletd = dlg.sole;
        veranhtrai = dlg.veranhtrai;
        veranhphai = dlg.veranhphai;
        vecongdoc = dlg.vecongdoc;
        chuatd[0] = dlg.chuaduoi;
        chuatd[1] = dlg.chuaphai;
        chuatd[2] = dlg.chuatrai;
        chuatd[3] = dlg.chuatren;
        tnvetaitim = dlg.tunhientaitimkhaosat;
        fonttracdoc = dlg.phongchu;
        maxghichu = dlg.maxghichu;
        rongghichu = dlg.rongghichu;
        for (int r = 1; r <= kertavo::tshethongtd::kSoHang; ++r) {
            tendongbang[z(r)] = dlg.textghichu[z(r)];
            caodongbang[z(r)] = dlg.caohang[z(r)];
        }
    }
}

void ClumviraDoc::OnBinhdoDinhdangthongsoghichu() {
    lv::ui::WaitCursor cho;
    kertavo::thamsochuongtrinh_binhdo dlg;
    dlg.tylebando = tylebinhdo;
    dlg.gocdinhhuong = gocdinhhuong;
    dlg.sole = solebd;
    dlg.ghicaodotracngang = ghicaodotracngang;
    dlg.venoimatduonghienhuu = vemathienhuu;
    dlg.veduongdongmuc = vedongmuc;
    dlg.venoitamgiac = veluoitamgiac;
    dlg.vechantaluy = vechantaluy;
    dlg.vevaiduong = vevaiduong;
    dlg.ghitencoc = ghitencoc;
    dlg.vetencocbenphai = tencocphai;
    dlg.vetencocbentrai = tencoctrai;
    dlg.vetencocsole = tencocsole;
    dlg.khoangcachtencoc1 = kctencoc1;
    dlg.khoangcachtencoc2 = kctencoc2;
    dlg.ghithongsodinh = ghithongsodinh;
    dlg.khoangcachtsdinh2 = kcthongsodinh2;
    dlg.khoangcachtsdinh1 = kcthongsodinh1;
    dlg.vetsdinhbentrai = thongsodinhtrai;
    dlg.vetsdinhbenphai = thongsodinhphai;
    dlg.vediemcaodo = vediemcaodo;
    dlg.ghicaodo = ghicaodo;
    dlg.ghitendiem = ghitendiem;
    dlg.ghisothutudiem = ghisothutu;
    dlg.khongghilytrinhkm = khongghikm;
    dlg.lytrinhbatdau = lytrinhbatdau;
    dlg.lytrinhketthuc = lytrinhketthuc;
    dlg.chieudaituyen = chieudaituyen;
    dlg.toadoxgoc = toadoxgoc;
    dlg.toadoygoc = toadoygoc;
    dlg.phongchu = fontbinhdo;
    if (dlg.DoModal() == lv::ui::IdOk) {
        tylebinhdo = dlg.tylebando;
        gocdinhhuong = dlg.gocdinhhuong;
        solebd = dlg.sole;
        ghicaodotracngang = dlg.ghicaodotracngang;
        vemathienhuu = dlg.venoimatduonghienhuu;
        vedongmuc = dlg.veduongdongmuc;
        veluoitamgiac = dlg.venoitamgiac;
        vechantaluy = dlg.vechantaluy;
        vevaiduong = dlg.vevaiduong;
        ghitencoc = dlg.ghitencoc;
        tencocphai = dlg.vetencocbenphai;
        tencoctrai = dlg.vetencocbentrai;
        tencocsole = dlg.vetencocsole;
        kctencoc1 = dlg.khoangcachtencoc1;
        kctencoc2 = dlg.khoangcachtencoc2;
        ghithongsodinh = dlg.ghithongsodinh;
        kcthongsodinh2 = dlg.khoangcachtsdinh2;
        kcthongsodinh1 = dlg.khoangcachtsdinh1;
        thongsodinhtrai = dlg.vetsdinhbentrai;
        thongsodinhphai = dlg.vetsdinhbenphai;
        vediemcaodo = dlg.vediemcaodo;
        ghicaodo = dlg.ghicaodo;
        ghitendiem = dlg.ghitendiem;
        ghisothutu = dlg.ghisothutudiem;
        khongghikm = dlg.khongghilytrinhkm;
        lytrinhbatdau = dlg.lytrinhbatdau;
        lytrinhketthuc = dlg.lytrinhketthuc;
        chieudaituyen = dlg.chieudaituyen;
        toadoxgoc = dlg.toadoxgoc;
        toadoygoc = dlg.toadoygoc;
        fontbinhdo = dlg.phongchu;
    }
    updateAllViews();
    setModifiedFlag(true);
}

void ClumviraDoc::OnBinhdoXuatfiledxf() {
    lv::ui::messageBox(Str("Chương trình không hỗ trợ cho bạn phần này nữa\nBạn sử dụng chương trình chạy trong "
                           "\nAutocad : lumvira_zoz2015.arx hay hơn\nSau khi load file.arx xong bạn vào menu như "
                           "sau :\n\"Phần chung -> Mở File Phần Mềm Vemo Rika\"\nCẢM ƠN."),
                       lv::ui::Buttons::OkCancel);
}

void ClumviraDoc::OnTracdocNhapnhanhduongcongnam() {
    lumvira::LuotSua sua(*this);
    kertavo::dlgnhapduongcongnamtd dlg;
    const kertavo::dlgselectiontd hinhhoc;
    if (dlg.DoModal() == lv::ui::IdOk) {
        for (int r = 1; r <= 9; ++r) {
            const float R = static_cast<float>(dlg.bankinh[z(r)].toDouble());
            const float L = static_cast<float>(dlg.lchuyentiep[z(r)].toDouble());
            const float x = laylytrinhtuchuoi(dlg.lytrinh[z(r)]);
            const Str& A = dlg.gocduongcong[z(r)];
            if (A.isEmpty() || x < 0 || dlg.lytrinh[z(r)].length() <= 1) continue;
            // The list is full: the remaining rows are left out.
            if (soduongcongnam >= lumvira::kSoDuongCongNam - 1) break;
            const int n = ++soduongcongnam;
            dc_bankinh[z(n)] = R;
            dc_lchuyentiep[z(n)] = L;
            dc_lytrinhphangiac[z(n)] = x;
            dc_goc[z(n)] = A;
            dc_ten[z(n)] = Str();
            dc_thutu[z(n)] = n;
            dc_lnoisieucao[z(n)] = 0;
            dc_morong[z(n)] = Str();
            dc_sieucao[z(n)] = Str();
            dc_matduong[z(n)] = Str();
            dc_lytrinhnoidau[z(n)] = dc_lytrinhtiepdau[z(n)] = dc_lytrinhnoicuoi[z(n)] = dc_lytrinhtiepcuoi[z(n)] = 0;
            dc_t[z(n)] = dc_p[z(n)] = dc_kt2[z(n)] = 0;
            // A new curve starts circular, turning the way its angle says, and
            // widens on both sides without changing the sections.
            dc_rephai[z(n)] = A.find(u'-') >= 0 ? 0 : 1;
            dc_retrai[z(n)] = 1 - dc_rephai[z(n)];
            dc_cuontron[z(n)] = L > 0 ? 0 : 1;
            dc_cochuyentiep[z(n)] = L > 0 ? 1 : 0;
            dc_apvaotracngang[z(n)] = 0;
            dc_morongcahaiben[z(n)] = 1;
            dc_morongbung[z(n)] = 0;
            dc_moronglung[z(n)] = 0;
            hinhhoc.tinhthongsodcnam(R, A, L, dc_p[z(n)], dc_t[z(n)], dc_kt2[z(n)]);
        }
    }
}
