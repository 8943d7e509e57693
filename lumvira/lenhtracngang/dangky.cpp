// Command ids, menu items, keys and the function-key dispatchers of the
// cross-section commands.
#include "lumviradoc.h"
#include "lumviraview.h"
#include "menu_tracngang.h"
#include "ui/application.h"

using lv::Str;
using namespace lv::ui;

void ClumviraDoc::ganlenhtracngang() {
    onCommand(32772, [this] { OnTracngangTaomatcatmoi(); });
    onCommand(33188, [this] { OnBinhdoTaomatcatmoi(); });
    onCommand(32773, [this] { OnTracngangSuamatcathienhanh(); });
    onCommand(32781, [this] { OnTracngangXoamatcathienhanh(); });
    onCommand(32855, [this] { OnTracngangTimmatcat(); });
    onCommand(33049, [this] { OnEditXoatheolytrinh(); });
    onCommand(32783, [this] { OnTracngangThietkenhieucatngang(); });
    onCommand(32785, [this] { OnTracngangNhapthongso(); });
    onCommand(32788, [this] { OnEditNhapchieudaicayso(); });
    onCommand(32859, [this] { OnTracngangNangcaodotunhien(); });
    onCommand(32861, [this] { OnTracngangTinhmucsosanh(); });
    onCommand(33215, [this] { OnTracngangThietkecongngangduong(); });
    onCommand(33259, [this] { OnEditSualytrinh(); });
}

void ClumviraView::ganlenhtracngang() {
    onCommand(32851, [this] { OnTracngangXoanhieumatcat(); });
    onCommand(32834, [this] { OnTracngangTkranhtheocdvai(); });
    onCommand(32836, [this] { OnTracngangTkranhtheocdchantaluy(); });
    onCommand(32863, [this] { OnTracngangDichtimduongtunhien(); });
    onCommand(32841, [this] { OnTracngangChonranhbentrai(); });
    onCommand(32843, [this] { OnTracngangChonranhbenphai(); });
    onCommand(33189, [this] { OnPhimF3(); });
    onCommand(33190, [this] { OnPhimF4(); });
    onCommand(33191, [this] { OnPhimDelete(); });
    onCommand(33193, [this] { OnPhimF7(); });
    onCommand(33180, [this] { OnPhimF8(); });
    onCommand(33199, [this] { OnPhimCtrlG(); });
}

// Each dispatcher calls the command of every sheet whose flag is set, the
// cross-section sheet first; a key with no command on a sheet does nothing there.
// Commands of the other sheets go through the routing, so a command that is
// not there does nothing.
namespace {
void chay(int id) {
    if (Application* app = Application::current()) app->dispatch(id);
}
} // namespace

void ClumviraView::OnPhimF3() {
    ClumviraDoc* d = GetDocument();
    if (!d) return;
    if (d->chedotracngang != 0) d->OnTracngangTaomatcatmoi();
    if (d->chedotracdoc != 0) chay(32934);
    if (d->chedobinhdo != 0) d->OnBinhdoTaomatcatmoi();
}

void ClumviraView::OnPhimF4() {
    ClumviraDoc* d = GetDocument();
    if (!d) return;
    if (d->chedotracngang != 0) d->OnTracngangSuamatcathienhanh();
    if (d->chedotracdoc != 0) chay(32936);
    if (d->chedobinhdo != 0) chay(33086);
}

void ClumviraView::OnPhimDelete() {
    ClumviraDoc* d = GetDocument();
    if (!d) return;
    if (d->chedotracngang != 0) d->OnTracngangXoamatcathienhanh();
    if (d->chedotracdoc != 0) chay(32940);
    if (d->chedobinhdo != 0) chay(33088);
}

void ClumviraView::OnPhimF7() {
    ClumviraDoc* d = GetDocument();
    if (!d) return;
    if (d->chedotracngang != 0) d->OnTracngangThietkecongngangduong();
    if (d->chedotracdoc != 0) chay(32946);
}

void ClumviraView::OnPhimF8() {
    ClumviraDoc* d = GetDocument();
    if (!d) return;
    if (d->chedotracngang != 0) d->OnTracngangNhapthongso();
    if (d->chedotracdoc != 0) chay(32912);
    if (d->chedobinhdo != 0) chay(33068);
}

void ClumviraView::OnPhimCtrlG() {
    ClumviraDoc* d = GetDocument();
    if (!d) return;
    if (d->chedotracngang != 0) d->OnTracngangTimmatcat();
    if (d->chedobinhdo != 0) chay(33176);
}

namespace lumvira::lenhtracngang {

std::vector<MenuEntry> mucMenuTracNgang() {
    return {
        menuItem(32772, Str("Tạo &Mặt Cắt Mới \tF3")),
        menuItem(32773, Str("&Sửa Mặt Cắt Hiện Hành\tF4")),
        menuItem(32781, Str("&Xóa Mặt Cắt Hiện Hành \tDelete")),
        menuItem(32783, Str("&Thiết Kế Nhiều Cắt Ngang Cùng Lúc\tCtrl+H")),
        menuItem(32785, Str("&Nhập Thông Số Trong Phần Trắc Ngang\tF8")),
        menuSeparator(),
        menuItem(33215, Str("Th&iết Kế Cống Ngang Đường\tF7")),
        menuItem(32841, Str("Chọn &Rãnh Bên Trái \tAlt+T")),
        menuItem(32843, Str("&Chọn Rãnh Bên Phải \tAlt+P")),
        menuItem(32834, Str("&Thiết Kế Theo Cao Độ Vai Đường")),
        menuItem(32836, Str("Thiết &Kết Rành Theo Cao Độ Chân Ta Luy")),
        menuSeparator(),
        menuItem(32851, Str("&Xóa Nhiều Mặt Cắt \tCtrl+Delete")),
        menuItem(32855, Str("&Tìm Mắt Cắt \tCtrl+G")),
        menuItem(32859, Str("&Nâng Cao Độ Tự Nhiên +/- Đơn Vị")),
        menuItem(32861, Str("Tín&h Mức So Sánh")),
        menuItem(32863, Str("&Dịch Tim Đường Tự Nhiên")),
    };
}

void themPhimTracNgang(AcceleratorTable& t) {
    const struct {
        const char* key;
        int command;
    } keys[] = {
        {"F3", 33189},
        {"F4", 33190},
        {"Delete", 33191},
        {"F7", 33193},
        {"F8", 33180},
        {"Ctrl+G", 33199},
        {"Ctrl+H", 32783},
        {"Ctrl+K", 32788},
        {"Ctrl+Delete", 32851},
        {"Ctrl+Shift+Delete", 33049},
        {"Alt+T", 32841},
        {"Alt+P", 32843},
        // Dispatchers of the profile and the plan keys, and keys of their own.
        {"F6", 33192},
        {"F10", 33194},
        {"F11", 33187},
        {"Ctrl+F", 33183},
        {"F9", 33181},
        {"F12", 33084},
        {"Ctrl+M", 33175},
        {"Ctrl+Q", 33217},
        {"Ctrl+W", 33218},
        {"Ctrl+E", 33222},
        {"Ctrl+R", 33225},
    };
    for (const auto& k : keys) t.add(Str(k.key), k.command);
}

} // namespace lumvira::lenhtracngang
