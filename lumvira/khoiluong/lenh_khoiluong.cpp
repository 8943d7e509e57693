#include "lenh_khoiluong.h"

#include <array>
#include <memory>

#include "khoiluong.h"
#include "lumviradoc.h"
#include "lumviraview.h"
#include "ui/prompt.h"
#include "xemkhoiluongsobof2.h"

using lv::Str;
using namespace lv::ui;

namespace lumvira::khoiluong {

namespace {

// The file name each table's save dialog opens on: "*.txt" until the user
// chose a path for that table, then that path, for the run of the program.
using TenTepDaChon = std::array<Str, kSoBang>;

void hienHop(const Str& tieude, const Str& noidung) {
    kertavo::xemkhoiluongsobof2 hop;
    hop.tieude = tieude;
    hop.noidung = noidung;
    hop.DoModal();
}

void OnKhoiluongXemkhoiluong(ClumviraView& v) {
    ClumviraDoc* d = v.GetDocument();
    if (!d) return;
    hienHop(Str("TONG HOP KHOI LUONG"), tonghopkhoiluong(*d));
}

void OnKhoiluongKiemtramatcatdacbiet(ClumviraView& v) {
    const ClumviraDoc* d = v.GetDocument();
    if (!d) return;
    hienHop(Str("CÁC MẶT CẮT ĐẶC BIỆT"), matcatdacbiet(*d));
}

void xuatBang(ClumviraView& v, Bang b, Str& tenDaChon) {
    ClumviraDoc* d = v.GetDocument();
    if (!d) return;
    FileDialogRequest hoi;
    hoi.open = false;
    hoi.defaultExt = Str("txt");
    hoi.fileName = tenDaChon;
    hoi.filter = Str("Files (*.txt)|*.txt||");
    hoi.title = tieudehopthoai(b);
    hoi.overwritePrompt = true;
    Str duongdan;
    if (!fileDialog(hoi, duongdan)) return;
    tenDaChon = duongdan;
    Str loi;
    {
        WaitCursor cho;
        loi = ghibang(*d, b, duongdan.toUtf8());
    }
    if (!loi.isEmpty()) messageBox(loi, Buttons::Ok, Icon::Error);
}

} // namespace

void ganlenhkhoiluong(ClumviraView& v) {
    auto ten = std::make_shared<TenTepDaChon>();
    ten->fill(Str("*.txt"));
    v.onCommand(kLenhXemKhoiLuong, [&v] { OnKhoiluongXemkhoiluong(v); });
    v.onCommand(kLenhKiemTraMatCatDacBiet, [&v] { OnKhoiluongKiemtramatcatdacbiet(v); });
    const struct {
        int lenh;
        Bang bang;
    } bang[] = {
        {kLenhMotBang, Bang::MotBang},   {kLenhPhanNgoai, Bang::PhanNgoai},   {kLenhMoRong, Bang::MoRong},
        {kLenhMatDuong, Bang::MatDuong}, {kLenhVetDanhCap, Bang::VetDanhCap}, {kLenhChiTietDaoDap, Bang::ChiTietDaoDap},
    };
    for (const auto& b : bang) {
        const Bang loai = b.bang;
        v.onCommand(b.lenh, [&v, ten, loai] { xuatBang(v, loai, (*ten)[static_cast<size_t>(loai)]); });
    }
}

MenuEntry popupKhoiLuong() {
    return menuPopup(
        Str("&Khối Lượng"),
        {
            menuItem(kLenhXemKhoiLuong, Str("&Xem khối Lượng\tF2")),
            menuItem(kLenhKiemTraMatCatDacBiet, Str("&Kiểm Tra Các Mặt Cắt Đặt Biệt ")),
            menuSeparator(),
            menuPopup(Str("Xuất Ra File Theo &Dạng Microsoft excel"),
                      {
                          menuSeparator(),
                          menuItem(kLenhMotBang, Str("&Xuất 1 Bảng Khối Lượng\tAlt+0")),
                          menuSeparator(),
                          menuItem(kLenhPhanNgoai, Str("&Khối Lượng Đào Đắp Phần Ngoài\tAlt+1")),
                          menuItem(kLenhMoRong, Str("Khối Lượng &Phần Mở Rộng\tAlt+2")),
                          menuItem(kLenhMatDuong, Str("Khối Lượng Phần &Mặt Đường Hiện Hữu\tAlt+3")),
                          menuItem(kLenhVetDanhCap, Str("Khối &Lượng Vét Hữu Cơ - Đánh Cấp - Đào Khuôn\tAlt+4")),
                          menuSeparator(),
                          // No key: Alt+5 belongs to the one-table command.
                          menuItem(kLenhChiTietDaoDap, Str("&Chi Tiết Khối Lượng Đào Đắp")),
                      }),
        });
}

} // namespace lumvira::khoiluong
