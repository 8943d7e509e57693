// The table of the cross-section commands (ids, handlers, menu items, keys,
// images) and the function-key dispatchers.
#include "lumviradoc.h"
#include "lumviraview.h"
#include "menu_tracngang.h"
#include "suachuot/malenh.h"
#include "tracdoc/malenh.h"
#include "ui/application.h"

using lv::Str;
using namespace lv::ui;

namespace lumvira::lenhtracngang {

namespace {

using D = ClumviraDoc;
using V = ClumviraView;

// An entry names its handler under taiLieu when the document owns the command and under khung when
// the view does. Several menu texts show a key without a phim of their own, such as F3 on
// kTaoMatCat: that key belongs to a kPhim entry at the end, whose handler picks the command by
// sheet. Adding the key to the menu entry too would give it two owners. kTaoMatCatBinhDo has
// neither text nor key, only an image.
constexpr DongLenh kBang[] = {
    {.id = kTaoMatCat, .taiLieu = &D::OnTracngangTaomatcatmoi, .chu = "Tạo &Mặt Cắt Mới \tF3", .hinh = 370},
    {.id = kTaoMatCatBinhDo, .taiLieu = &D::OnBinhdoTaomatcatmoi, .hinh = 370},
    {.id = kSuaMatCat, .taiLieu = &D::OnTracngangSuamatcathienhanh, .chu = "&Sửa Mặt Cắt Hiện Hành\tF4", .hinh = 371},
    {.id = kXoaMatCat,
     .taiLieu = &D::OnTracngangXoamatcathienhanh,
     .chu = "&Xóa Mặt Cắt Hiện Hành \tDelete",
     .hinh = 372},
    {.id = kTimMatCat, .taiLieu = &D::OnTracngangTimmatcat, .chu = "&Tìm Mắt Cắt \tCtrl+G", .hinh = 391},
    {.id = kXoaTheoLyTrinh,
     .taiLieu = &D::OnEditXoatheolytrinh,
     .chu = "&Xóa Theo Lý Trình\tCtrl+Shift+Delete",
     .phim = {"Ctrl+Shift+Delete"},
     .hinh = 381},
    {.id = kThietKeHangLoat,
     .taiLieu = &D::OnTracngangThietkenhieucatngang,
     .chu = "&Thiết Kế Nhiều Cắt Ngang Cùng Lúc\tCtrl+H",
     .phim = {"Ctrl+H"},
     .hinh = 373},
    {.id = kThongSo,
     .taiLieu = &D::OnTracngangNhapthongso,
     .chu = "&Nhập Thông Số Trong Phần Trắc Ngang\tF8",
     .hinh = 378},
    {.id = kChieuDaiKm,
     .taiLieu = &D::OnEditNhapchieudaicayso,
     .chu = "Nhậ&p Chiếu Dài Cây Số \tCtrl+K",
     .phim = {"Ctrl+K"},
     .hinh = 374},
    {.id = kNangTuNhien,
     .taiLieu = &D::OnTracngangNangcaodotunhien,
     .chu = "&Nâng Cao Độ Tự Nhiên +/- Đơn Vị",
     .hinh = 392},
    {.id = kMucSoSanh, .taiLieu = &D::OnTracngangTinhmucsosanh, .chu = "Tín&h Mức So Sánh", .hinh = 393},
    {.id = kCongNgang, .taiLieu = &D::OnTracngangThietkecongngangduong, .chu = "Th&iết Kế Cống Ngang Đường\tF7"},
    {.id = kSuaLyTrinh, .taiLieu = &D::OnEditSualytrinh, .chu = "&Sửa Lý Trình Cho Cả Trắc Ngang Trắc Dọc Bình Đồ"},
    {.id = kXoaNhieuMatCat,
     .khung = &V::OnTracngangXoanhieumatcat,
     .chu = "&Xóa Nhiều Mặt Cắt \tCtrl+Delete",
     .phim = {"Ctrl+Delete"},
     .hinh = 389},
    {.id = kRanhTheoVai, .khung = &V::OnTracngangTkranhtheocdvai, .chu = "&Thiết Kế Theo Cao Độ Vai Đường"},
    {.id = kRanhTheoChanTaluy,
     .khung = &V::OnTracngangTkranhtheocdchantaluy,
     .chu = "Thiết &Kết Rành Theo Cao Độ Chân Ta Luy"},
    {.id = kDichTimTuNhien,
     .khung = &V::OnTracngangDichtimduongtunhien,
     .chu = "&Dịch Tim Đường Tự Nhiên",
     .hinh = 394},
    {.id = kRanhTrai, .khung = &V::OnTracngangChonranhbentrai, .chu = "Chọn &Rãnh Bên Trái \tAlt+T", .phim = {"Alt+T"}},
    {.id = kRanhPhai, .khung = &V::OnTracngangChonranhbenphai, .chu = "&Chọn Rãnh Bên Phải \tAlt+P", .phim = {"Alt+P"}},
    {.id = kPhimF3, .khung = &V::OnPhimF3, .phim = {"F3"}},
    {.id = kPhimF4, .khung = &V::OnPhimF4, .phim = {"F4"}},
    {.id = kPhimDelete, .khung = &V::OnPhimDelete, .phim = {"Delete"}},
    {.id = kPhimF7, .khung = &V::OnPhimF7, .phim = {"F7"}},
    {.id = kPhimF8, .khung = &V::OnPhimF8, .phim = {"F8"}},
    {.id = kPhimCtrlG, .khung = &V::OnPhimCtrlG, .phim = {"Ctrl+G"}},
};

} // namespace

// Gives code outside the unnamed namespace its access to the table; the two registrations below go
// through it.
BangLenh bangLenh() { return kBang; }

} // namespace lumvira::lenhtracngang

// The document and the view are both registered from the same table, so a new command needs one
// entry there and no change here.
void ClumviraDoc::ganlenhtracngang() { lumvira::dangKyLenh(lumvira::lenhtracngang::bangLenh(), *this); }

void ClumviraView::ganlenhtracngang() { lumvira::dangKyLenh(lumvira::lenhtracngang::bangLenh(), *this); }

// Each dispatcher calls the command of every sheet whose flag is set, the
// cross-section sheet first; a key with no command on a sheet does nothing there.
// Commands of the other sheets go through the routing, so a command that is
// not there does nothing.
using namespace lumvira;

namespace {
// Sends a command by its id as if it had been chosen; without a current application the key press
// is dropped.
void chay(int id) {
    if (Application* app = Application::current()) app->dispatch(id);
}
} // namespace

// The plan sheet's handler is called directly, as it is a document method like the cross-section
// one and simply forwards to it. Only the profile command has to be sent by id.
void ClumviraView::OnPhimF3() {
    ClumviraDoc* d = GetDocument();
    if (!d) return;
    if (d->chedotracngang != 0) d->OnTracngangTaomatcatmoi();
    if (d->chedotracdoc != 0) chay(suachuot::kTaoTuNhienDieuChinh);
    if (d->chedobinhdo != 0) d->OnBinhdoTaomatcatmoi();
}

// The tests are separate ifs, not an else chain, and each flag is read after the previous command
// has returned. With only chedotracdoc set, for example, the key sends kSuaTuNhien and nothing
// else.
void ClumviraView::OnPhimF4() {
    ClumviraDoc* d = GetDocument();
    if (!d) return;
    if (d->chedotracngang != 0) d->OnTracngangSuamatcathienhanh();
    if (d->chedotracdoc != 0) chay(suachuot::kSuaTuNhien);
    if (d->chedobinhdo != 0) chay(suachuot::kSuaTracNgangBinhDo);
}

// Only the cross-section sheet deletes through the document directly; the profile and plan sheets
// each have their own delete command, sent by id, so the key never removes a section on their
// behalf here.
void ClumviraView::OnPhimDelete() {
    ClumviraDoc* d = GetDocument();
    if (!d) return;
    if (d->chedotracngang != 0) d->OnTracngangXoamatcathienhanh();
    if (d->chedotracdoc != 0) chay(suachuot::kXoaTuNhien);
    if (d->chedobinhdo != 0) chay(suachuot::kXoaTracNgangBinhDo);
}

// There is no test for the plan sheet: with only chedobinhdo set, F7 does nothing.
void ClumviraView::OnPhimF7() {
    ClumviraDoc* d = GetDocument();
    if (!d) return;
    if (d->chedotracngang != 0) d->OnTracngangThietkecongngangduong();
    if (d->chedotracdoc != 0) chay(suachuot::kSuaThietKe);
}

// The profile and plan settings are commands of the tracdoc group, unlike the ids used for F3, F4
// and Delete, which come from suachuot.
void ClumviraView::OnPhimF8() {
    ClumviraDoc* d = GetDocument();
    if (!d) return;
    if (d->chedotracngang != 0) d->OnTracngangNhapthongso();
    if (d->chedotracdoc != 0) chay(tracdoc::kThongSoTracDoc);
    if (d->chedobinhdo != 0) chay(tracdoc::kThongSoBinhDo);
}

// There is no test for the profile sheet, and on the plan sheet the key has a different meaning:
// it sends kXemLuoiTamGiac instead of searching for a section.
void ClumviraView::OnPhimCtrlG() {
    ClumviraDoc* d = GetDocument();
    if (!d) return;
    if (d->chedotracngang != 0) d->OnTracngangTimmatcat();
    if (d->chedobinhdo != 0) chay(suachuot::kXemLuoiTamGiac);
}

namespace lumvira::lenhtracngang {

// The order of this id list sets the order of the menu, whatever the order in kBang. Three entries
// that have a menu text are not listed here: kXoaTheoLyTrinh, kChieuDaiKm and kSuaLyTrinh. A new
// command therefore has to be added here as well as in the table to show up in this menu.
std::vector<MenuEntry> mucMenuTracNgang() {
    return mucLenh(kBang, {kTaoMatCat, kSuaMatCat, kXoaMatCat, kThietKeHangLoat, kThongSo, 0, kCongNgang, kRanhTrai,
                           kRanhPhai, kRanhTheoVai, kRanhTheoChanTaluy, 0, kXoaNhieuMatCat, kTimMatCat, kNangTuNhien,
                           kMucSoSanh, kDichTimTuNhien});
}

} // namespace lumvira::lenhtracngang
