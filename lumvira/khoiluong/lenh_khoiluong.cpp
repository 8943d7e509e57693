/*
 * Turns the quantity commands into two result boxes and six table files. One constexpr table holds
 * the menu texts, keys, images and hints; the popup is built from it, and the handlers are bound
 * by the same ids. The summary and the section check put their returned text in a modal box, while
 * an export asks for a path, runs ghibang and reports a non-empty result. The six export handlers
 * share one array of remembered paths, which they keep alive between them. They and the two box
 * commands hold the view by reference, so it must outlive its bindings.
 */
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

// The key shown after the tab in chu and the keys listed in phim are separate texts, so a changed
// shortcut has to be edited in both.
constexpr DongLenh kBang[] = {
    {.id = kLenhXemKhoiLuong,
     .chu = "&Xem khối Lượng\tF2",
     .phim = {"F2"},
     .hinh = 376,
     .nhac = "Xem sơ bộ khối lượng, nhấn F2"},
    {.id = kLenhKiemTraMatCatDacBiet,
     .chu = "&Kiểm Tra Các Mặt Cắt Đặt Biệt ",
     .hinh = 399,
     .nhac = "Kiểm tra các mặt cắt đặt biệt tại vị trí đầu cầu đển bạn biết tránh nhầm lẫn thiếu hoạc dư "
             "khối lượng"},
    // Alt+5 writes the one-table file too.
    {.id = kLenhMotBang,
     .chu = "&Xuất 1 Bảng Khối Lượng\tAlt+0",
     .phim = {"Alt+0", "Alt+5", "Alt+Num5"},
     .hinh = 395,
     .nhac = "Xuất ra một bảng khối lượng qua file excel dạng file.txt, nhấn Alt+0"},
    {.id = kLenhPhanNgoai,
     .chu = "&Khối Lượng Đào Đắp Phần Ngoài\tAlt+1",
     .phim = {"Alt+1", "Alt+Num1"},
     .hinh = 395,
     .nhac = "Chuyển file tính khối lượng đào đắp phần ngoài qua file excel dạng file.txt, nhấn Alt+1"},
    {.id = kLenhMoRong,
     .chu = "Khối Lượng &Phần Mở Rộng\tAlt+2",
     .phim = {"Alt+2", "Alt+Num2"},
     .hinh = 396,
     .nhac = "Chuyển file tính khối lượng phần mở rộng qua file excel dạng file.txt, nhấn Alt+2"},
    {.id = kLenhMatDuong,
     .chu = "Khối Lượng Phần &Mặt Đường Hiện Hữu\tAlt+3",
     .phim = {"Alt+3", "Alt+Num3"},
     .hinh = 397,
     .nhac = "Chuyển file tính khối lượng phần mặt đường hiện hữu qua file excel dạng file.txt, nhấn Alt+3"},
    {.id = kLenhVetDanhCap,
     .chu = "Khối &Lượng Vét Hữu Cơ - Đánh Cấp - Đào Khuôn\tAlt+4",
     .phim = {"Alt+4", "Alt+Num4"},
     .hinh = 398,
     .nhac = "Chuyển file tính khối lượng phần vét hữu cơ _ Đánh cấp qua file excel dạng file.txt, nhấn Alt+4"},
    // No key: Alt+5 belongs to the one-table command.
    {.id = kLenhChiTietDaoDap,
     .chu = "&Chi Tiết Khối Lượng Đào Đắp",
     .hinh = 395,
     .nhac = "Chuyển file tính khối lượng chi tiết khối lượng đào đắp"},
};

// Both strings are set before DoModal, which returns only when the box has been closed.
void hienHop(const Str& tieude, const Str& noidung) {
    kertavo::xemkhoiluongsobof2 hop;
    hop.tieude = tieude;
    hop.noidung = noidung;
    hop.DoModal();
}

// Takes the document non-const, unlike the section check below, because the summary recomputes the
// sections into the working record.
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

// tenDaChon refers to this table's own slot in the shared array, so the path chosen here becomes
// the preset of the same table's next dialog and leaves the other five alone.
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
    // Cancel ends here: nothing is written and the remembered name stays as it was.
    if (!fileDialog(hoi, duongdan)) return;
    // Remembered before the write, so a path that could not be written is still offered the next
    // time.
    tenDaChon = duongdan;
    Str loi;
    {
        // The inner block limits the wait cursor to the computing and writing; it is gone before
        // an error box asks for a click.
        WaitCursor cho;
        loi = ghibang(*d, b, duongdan.toUtf8());
    }
    if (!loi.isEmpty()) cannotWrite(loi, Buttons::Ok, Icon::Error);
}

} // namespace

void ganlenhkhoiluong(ClumviraView& v) {
    // Each of the six export lambdas copies this pointer, so the array lives on after this
    // function returns, until the last of those handlers is destroyed.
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
        // Copied into a local for the capture, since the array being looped over is gone by the
        // time a command runs.
        const Bang loai = b.bang;
        // The enum value is the index into the remembered names, so every Bang listed above must
        // have a value from 0 to kSoBang - 1.
        v.onCommand(b.lenh, [&v, ten, loai] { xuatBang(v, loai, (*ten)[static_cast<size_t>(loai)]); });
    }
}

BangLenh bangLenh() { return kBang; }

// The export submenu opens with a separator, the one-table command and another separator; the
// other tables are then moved in from a temporary list that the range-for keeps alive until the
// loop ends.
MenuEntry popupKhoiLuong() {
    std::vector<MenuEntry> xuat{menuSeparator(), mucLenh(kBang, kLenhMotBang), menuSeparator()};
    for (MenuEntry& m :
         mucLenh(kBang, {kLenhPhanNgoai, kLenhMoRong, kLenhMatDuong, kLenhVetDanhCap, 0, kLenhChiTietDaoDap}))
        xuat.push_back(std::move(m));
    return menuPopup(Str("&Khối Lượng"), {
                                             mucLenh(kBang, kLenhXemKhoiLuong),
                                             mucLenh(kBang, kLenhKiemTraMatCatDacBiet),
                                             menuSeparator(),
                                             menuPopup(Str("Xuất Ra File Theo &Dạng Microsoft excel"), std::move(xuat)),
                                         });
}

} // namespace lumvira::khoiluong
