// Profile and plan settings of the project, the plan export notice and the
// quick table of horizontal curves.
#include "dlgnhapduongcongnamtd.h"
#include "docsogo.h"
#include "lumviradoc.h"
#include "luotsua.h"
#include "thamsochuongtrinh_binhdo.h"
#include "tracdoc/duongcong.h"
#include "tracdoc/lenhtracdoc.h"
#include "tshethongtd.h"
#include "ui/prompt.h"

using lv::Str;

namespace {

// Curves and table rows are counted from 1, so loops run from 1 up to and including the count.
constexpr size_t z(int i) { return static_cast<size_t>(i); }

// The profile settings the dialog shows, each paired with the project's field:
// f(dialog's field, project's field), once into the dialog and once back.
template <class F>
void thongSoTracDoc(kertavo::tshethongtd& dlg, ClumviraDoc& d, F f) {
    // The dialog's field comes first and the project's second in every pair; a swapped pair would
    // load and save the wrong way round. A setting added here is both shown and stored.
    f(dlg.tylex, d.tylextd);
    f(dlg.tyley, d.tyleytd);
    f(dlg.toadogocx, d.gocxtd);
    f(dlg.toadogocy, d.gocytd);
    f(dlg.vehieucaodo, d.vehieucd);
    f(dlg.khoangcachvehieu, d.kchieucdtktn);
    f(dlg.chieucaothuocdung, d.caothuocdong);
    f(dlg.sole, d.soletd);
    f(dlg.veranhtrai, d.veranhtrai);
    f(dlg.veranhphai, d.veranhphai);
    f(dlg.vecongdoc, d.vecongdoc);
    // The index alone ties a margin text to its side, so this order must match wherever chuatd is
    // read.
    f(dlg.chuaduoi, d.chuatd[0]);
    f(dlg.chuaphai, d.chuatd[1]);
    f(dlg.chuatrai, d.chuatd[2]);
    f(dlg.chuatren, d.chuatd[3]);
    f(dlg.tunhientaitimkhaosat, d.tnvetaitim);
    f(dlg.phongchu, d.fonttracdoc);
    f(dlg.maxghichu, d.maxghichu);
    f(dlg.rongghichu, d.rongghichu);
    // Rows start at 1 and include kSoHang, so the arrays on both sides need kSoHang + 1 elements.
    for (int r = 1; r <= kertavo::tshethongtd::kSoHang; ++r) {
        f(dlg.textghichu[z(r)], d.tendongbang[z(r)]);
        f(dlg.caohang[z(r)], d.caodongbang[z(r)]);
    }
}

// The plan's settings, paired the same way.
template <class F>
void thongSoBinhDo(kertavo::thamsochuongtrinh_binhdo& dlg, ClumviraDoc& d, F f) {
    // The field names sole and phongchu also occur in the profile dialog, but here they go to
    // solebd and fontbinhdo, so plan and profile keep separate values.
    f(dlg.tylebando, d.tylebinhdo);
    f(dlg.gocdinhhuong, d.gocdinhhuong);
    f(dlg.sole, d.solebd);
    f(dlg.ghicaodotracngang, d.ghicaodotracngang);
    f(dlg.venoimatduonghienhuu, d.vemathienhuu);
    f(dlg.veduongdongmuc, d.vedongmuc);
    f(dlg.venoitamgiac, d.veluoitamgiac);
    f(dlg.vechantaluy, d.vechantaluy);
    f(dlg.vevaiduong, d.vevaiduong);
    f(dlg.ghitencoc, d.ghitencoc);
    f(dlg.vetencocbenphai, d.tencocphai);
    f(dlg.vetencocbentrai, d.tencoctrai);
    f(dlg.vetencocsole, d.tencocsole);
    f(dlg.khoangcachtencoc1, d.kctencoc1);
    f(dlg.khoangcachtencoc2, d.kctencoc2);
    f(dlg.ghithongsodinh, d.ghithongsodinh);
    f(dlg.khoangcachtsdinh2, d.kcthongsodinh2);
    f(dlg.khoangcachtsdinh1, d.kcthongsodinh1);
    f(dlg.vetsdinhbentrai, d.thongsodinhtrai);
    f(dlg.vetsdinhbenphai, d.thongsodinhphai);
    f(dlg.vediemcaodo, d.vediemcaodo);
    f(dlg.ghicaodo, d.ghicaodo);
    f(dlg.ghitendiem, d.ghitendiem);
    f(dlg.ghisothutudiem, d.ghisothutu);
    f(dlg.khongghilytrinhkm, d.khongghikm);
    f(dlg.lytrinhbatdau, d.lytrinhbatdau);
    f(dlg.lytrinhketthuc, d.lytrinhketthuc);
    f(dlg.chieudaituyen, d.chieudaituyen);
    f(dlg.toadoxgoc, d.toadoxgoc);
    f(dlg.toadoygoc, d.toadoygoc);
    f(dlg.phongchu, d.fontbinhdo);
}

// The two directions of a pair.
constexpr auto kVao = [](auto& hop, auto& truong) { hop = truong; };
// Both lambdas take their arguments in the same order and differ just in the direction of the
// assignment. kVao has to run before the dialog opens, or OK would write the dialog's initial
// values over the project's.
constexpr auto kRa = [](auto& hop, auto& truong) { truong = hop; };

} // namespace

namespace lumvira::tracdoc {

namespace {

using D = ClumviraDoc;

// Each row ties a command id to its handler and menu text. The designated initializers must follow
// the order in which DongLenh declares its members. No row here sets .phim, so in this table F8
// and Alt+X are merely part of the text.
constexpr DongLenh kBang[] = {
    {.id = kThongSoTracDoc,
     .taiLieu = &D::OnTracdocThongso,
     .chu = "Thông Số Trong Phần Trắc &Dọc\tF8",
     .hinh = 367,
     .nhac = "Thông số bản vẽ trắc dọc\nThông số trắc dọc"},
    {.id = kNhapNhanhCongNam,
     .taiLieu = &D::OnTracdocNhapnhanhduongcongnam,
     .chu = "Nhập Nhanh Đường Cong Nằm Theo &Bảng"},
    {.id = kThongSoBinhDo,
     .taiLieu = &D::OnBinhdoDinhdangthongsoghichu,
     .chu = "Định &Dạng Các Thông Số Ghi Chú\tF8",
     .hinh = 379,
     .nhac = "Định dạng thông số ghi chú trong phần bình đồ, nhấn F8\nThông số bình đồ"},
    {.id = kXuatDxfBinhDo,
     .taiLieu = &D::OnBinhdoXuatfiledxf,
     .chu = "Xuất &Qua Autocad Dạng File.dxf\tAlt+X",
     .hinh = 369,
     .nhac = "Xuất bản vẽ bình đồ qua autocad dạng file .dxf\nXuất bình đồ"},
};

} // namespace

// kBang lives as long as the program, so a result that merely refers to it stays valid.
BangLenh bangLenhThongSo() { return kBang; }

} // namespace lumvira::tracdoc

void ClumviraDoc::ganlenhthongso() { lumvira::dangKyLenh(lumvira::tracdoc::bangLenhThongSo(), *this); }

void ClumviraDoc::OnTracdocThongso() {
    // Created before the dialog, so that the state is captured before kRa writes anything back.
    lumvira::LuotSua sua(*this);
    kertavo::tshethongtd dlg;
    thongSoTracDoc(dlg, *this, kVao);
    // The dialog works on copies; on Cancel the project's settings stay as they were.
    if (dlg.DoModal() == lv::ui::IdOk) thongSoTracDoc(dlg, *this, kRa);
}

// Works without a LuotSua, so it refreshes the views and sets the modified mark itself. Both
// happen after Cancel as well, although the fields are copied back on OK alone.
void ClumviraDoc::OnBinhdoDinhdangthongsoghichu() {
    lv::ui::WaitCursor cho;
    kertavo::thamsochuongtrinh_binhdo dlg;
    thongSoBinhDo(dlg, *this, kVao);
    if (dlg.DoModal() == lv::ui::IdOk) thongSoBinhDo(dlg, *this, kRa);
    updateAllViews();
    setModifiedFlag(true);
}

// Shows a notice and writes no file; which button is pressed makes no difference.
void ClumviraDoc::OnBinhdoXuatfiledxf() {
    lv::ui::messageBox(Str("Chương trình không hỗ trợ cho bạn phần này nữa\nBạn sử dụng chương trình chạy trong "
                           "\nAutocad : lumvira_zoz2015.arx hay hơn\nSau khi load file.arx xong bạn vào menu như "
                           "sau :\n\"Phần chung -> Mở File Phần Mềm Vemo Rika\"\nCẢM ƠN."),
                       lv::ui::Buttons::OkCancel);
}

// Appends up to nine typed curves to the project's list. Existing curves are not touched, and the
// new ones stand in row order, not sorted by chainage.
void ClumviraDoc::OnTracdocNhapnhanhduongcongnam() {
    lumvira::LuotSua sua(*this);
    lumvira::HopSoGo<kertavo::dlgnhapduongcongnamtd> dlg;
    // Typed as the other prompts; a blank row is no curve.
    for (int r = 1; r <= 9; ++r) {
        // Column 0 is checked as a chainage, columns 1 and 3 as numbers; column 2 gets no check
        // here.
        dlg.kiemtra(dlg.editId(r, 0), lumvira::lalytrinh(*this, true));
        dlg.kiemtra(dlg.editId(r, 1), lumvira::laso(true));
        dlg.kiemtra(dlg.editId(r, 3), lumvira::laso(true));
    }
    if (dlg.DoModal() == lv::ui::IdOk) {
        for (int r = 1; r <= 9; ++r) {
            const float R = static_cast<float>(dlg.bankinh[z(r)].toDouble());
            const float L = static_cast<float>(dlg.lchuyentiep[z(r)].toDouble());
            const float x = laylytrinhtuchuoi(dlg.lytrinh[z(r)]);
            const Str& A = dlg.gocduongcong[z(r)];
            // A row needs an angle and a chainage text of at least two characters, so a lone "0"
            // counts as blank. Skipping instead of stopping lets the rows after a gap still be
            // taken.
            if (A.isEmpty() || x < 0 || dlg.lytrinh[z(r)].length() <= 1) continue;
            // The list is full: the remaining rows are left out.
            if (soduongcongnam >= lumvira::kSoDuongCongNam - 1) break;
            // The count is raised first, which makes n the new last index. Every field of the slot
            // is then written, because emptying the list resets just the count and an old curve's
            // values may still lie there.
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
            // A minus sign anywhere in the angle text clears dc_rephai, and this line keeps the
            // pair opposite: "-25d30'" gives 0 and 1.
            dc_retrai[z(n)] = 1 - dc_rephai[z(n)];
            // The two flags below are opposites as well: any positive L makes a curve with
            // transitions, otherwise it is plain circular.
            dc_cuontron[z(n)] = L > 0 ? 0 : 1;
            dc_cochuyentiep[z(n)] = L > 0 ? 1 : 0;
            dc_apvaotracngang[z(n)] = 0;
            dc_morongcahaiben[z(n)] = 1;
            dc_morongbung[z(n)] = 0;
            dc_moronglung[z(n)] = 0;
            // Replaces the zeros set above in dc_p, dc_t and dc_kt2, which depend on R, the angle
            // and L alone. The four chainages around the curve stay at zero here.
            lv::tracdoc::tinhthongsodcnam(R, A, L, dc_p[z(n)], dc_t[z(n)], dc_kt2[z(n)]);
        }
    }
}
