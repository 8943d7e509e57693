/*
 * Builds the frame's menu, accelerators, toolbars, dialog bar and status bar, largely from tables
 * of commands. kBang holds the shell's own rows, and kCacBang gathers it with the tables of the
 * other command groups, so that keys, images and prompts are each attached by one loop over the
 * same list. Command ids tie the pieces together: one id can stand in a menu entry, a toolbar list
 * and a dialog-bar button. OnCreate() installs the menu first, because the images are attached to
 * it afterwards, and draws the menu bar last.
 */
#include "mainfrm.h"

#include "diahinh/lenhdiahinh.h"
#include "khoiluong/lenh_khoiluong.h"
#include "lenhtracngang/menu_tracngang.h"
#include "lumvira.h"
#include "lumviradoc.h"
#include "malenh.h"
#include "menu_tracdoc.h"
#include "menu_tracngang.h"
#include "menu_trinhbaytracngang.h"
#include "phongto.h"
#include "suachuot/chedosua.h"
#include "tracdoc/lenhtracdoc.h"
#include "ui/commandids.h"
#include "xuatdxf/menu_xuatdxf.h"

using lv::Str;
using namespace lv::ui;

namespace {

namespace tn = lumvira::lenhtracngang;
namespace kl = lumvira::khoiluong;
using namespace lumvira;

using A = ClumviraApp;
using D = ClumviraDoc;

// A row names its handler as a member of the document (.taiLieu) or of the application (.ungDung);
// a row with neither is bound elsewhere or stays disabled. The shortcut is written twice, after
// the tab in .chu as the text the user reads and in .phim as the keys themselves, so the two must
// be changed together. They need not match one for one: the About row shows F1 but lists Shift+F1
// as well.
constexpr DongLenh kBang[] = {
    {.id = cmd::FileNew, .chu = "&New\tCtrl+N", .phim = {"Ctrl+N"}, .hinh = 358},
    {.id = cmd::FileOpen, .chu = "&Open...\tCtrl+O", .phim = {"Ctrl+O"}, .hinh = 359},
    {.id = kMoFile2013, .taiLieu = &D::OnFileOpenfilecu2013, .chu = "Open file của phần mềm cũ V&EMO RIKA 2013"},
    {.id = kMoFile2012,
     .taiLieu = &D::OnFileOpenfilecu2012,
     .chu = "Open file của phần mềm cũ &VEMO RIKA 2012",
     .nhac = "Nếu mở file bị lỗi thì có thể file của bạn là file cũ của chương trình VEMO RIKA 2012, thì bạn sử "
             "dụng chức năng này."},
    {.id = cmd::FileSave, .chu = "&Save\tCtrl+S", .phim = {"Ctrl+S"}, .hinh = 360},
    {.id = cmd::FileSaveAs, .chu = "Save &As..."},
    // The older program's files sit in two popups under two texts each.
    {.id = kDocFileVgn, .taiLieu = &D::OnFileDocfiletracngangcu},
    {.id = kDocFileVgd, .taiLieu = &D::OnFileDocfiletracdoccu},
    {.id = kGhiNova, .taiLieu = &D::OnFileGhiquanovatdn, .chu = "&Chuyển Dữ Liệu Qua Chương Trình NovaTDN"},
    {.id = kDocNova, .taiLieu = &D::OnFileDocdulieunovatdn, .chu = "Đọc &Dữ Liệu Của Chương Trình NovaTDN"},
    {.id = cmd::FilePrint, .chu = "&Print...\tCtrl+P", .phim = {"Ctrl+P"}, .hinh = 361},
    {.id = cmd::FilePrintPreview, .chu = "Print Pre&view", .hinh = 362},
    {.id = cmd::FilePrintSetup, .ungDung = &A::OnFilePrintSetup, .chu = "P&rint Setup..."},
    {.id = cmd::FileMru1, .chu = "Recent File"},
    {.id = cmd::AppExit, .chu = "E&xit"},
    // The document binds undo and redo when the frame is made.
    {.id = kLamLai,
     .chu = "&Redo\tCtrl+Y",
     .phim = {"Ctrl+Y"},
     .hinh = 363,
     .nhac = "Lấy lại dữ liệu mới UNDO nhấn Ctrl+Y"},
    {.id = kHoanTac,
     .chu = "&Undo\tCtrl+Z",
     .phim = {"Ctrl+Z"},
     .hinh = 364,
     .nhac = "Khôi phụ dữ liệu cũ, nhấn Ctrl+Z"},
    {.id = kNoiFileKhac,
     .taiLieu = &D::OnEditNoidulieutufilekhac,
     .chu = "&Nối Dữ Liệu từ File Khác",
     .hinh = 382,
     .nhac = "Nối 2 file lại thành 1 file"},
    {.id = cmd::AppAbout,
     .ungDung = &A::OnAppAbout,
     .chu = "&Thông Tin Về Chương Trình\tF1",
     .phim = {"F1", "Shift+F1"},
     .hinh = 365},
    {.id = kHuongDanCaiDat, .ungDung = &A::OnAppAbout, .chu = "Hướng &Dẫn Cài Đặt Chương Trình", .hinh = 385},
    {.id = kHuongDanNhapSoLieu, .ungDung = &A::OnAppAbout, .chu = "&Hướng Dẫn Nhập Số Liệu Khảo Sát", .hinh = 384},
    {.id = kHuongDanThietKe, .ungDung = &A::OnAppAbout, .chu = "Hướng Dẫn Thiết &Kế", .hinh = 386},
    {.id = kDonViPhatHanh,
     .ungDung = &A::OnAppAbout,
     .chu = "&Xem Chi Tiết Đơn Vị Phát Hành Chương Trình",
     .hinh = 388},
    {.id = kLienHeQuaMail, .ungDung = &A::OnHelpLienhequamail, .chu = "&Liên Hệ Qua Mail", .hinh = 387},
    // The framework's clipboard and pane keys: no class handles them, so they stay disabled.
    {.id = cmd::EditCopy, .phim = {"Ctrl+C", "Ctrl+Insert"}},
    {.id = cmd::EditCut, .phim = {"Ctrl+X", "Shift+Delete"}},
    {.id = cmd::EditPaste, .phim = {"Ctrl+V", "Shift+Insert"}},
    {.id = cmd::EditUndo, .phim = {"Alt+Backspace"}},
    {.id = cmd::PrevPane, .phim = {"Shift+F6"}},
};

// Every command table of the program; a group with no menu, key or image of
// its own is not here.
const BangLenh kCacBang[] = {
    kBang,
    lumvira::bangLenhBanVe(),
    tn::bangLenh(),
    lumvira::bangLenhSuaChuot(),
    lumvira::tracdoc::bangLenh(),
    lumvira::tracdoc::bangLenhThongSo(),
    lumvira::diahinh::bangLenh(),
    lumvira::xuatdxf::bangLenh(),
    kl::bangLenh(),
};

// The File and Edit menus both hold this popup with the same two command ids, but their texts put
// the mnemonic "&" on different letters. That is why the texts are parameters and the two rows in
// kBang have no .chu.
MenuEntry solBerinPopup(const char* popupText, const char* vgnText, const char* vgdText) {
    return menuPopup(Str(popupText), {menuItem(kDocFileVgn, Str(vgnText)), menuItem(kDocFileVgd, Str(vgdText))});
}

// Used by both the File and the Edit menu. The texts come from the kBang rows, in the order of the
// ids listed here.
MenuEntry novaPopup() {
    return menuPopup(Str("Đọc &Mở File Chương Trình NovaTDN"), mucLenh(kBang, {kGhiNova, kDocNova}));
}

// Bitmaps of entries addressed by their position in a top-level popup.
struct PositionBitmap {
    // Index on the menu bar, counted from File as 0, so 3, 4 and 5 are the cross-section, profile
    // and plan popups.
    int menu;
    // Index inside that popup, where separators take up a position too.
    int position;
    int bitmap;
};

// These numbers depend on the order of entries in makeMenu128() and in the popup builders. For
// example, {4, 1, 377} is the entry right after the "&Xem" submenu that opens the profile popup.
// Adding, removing or moving an entry or separator before a listed position puts the image on the
// wrong entry, so this table must be adjusted with it. Submenus are addressed this way because a
// popup has no command id to look up.
constexpr PositionBitmap kPositionBitmaps[] = {
    {3, 12, 383}, {4, 1, 377}, {4, 2, 377}, {4, 3, 343}, {4, 5, 347}, {4, 6, 351},   {4, 7, 355}, {4, 14, 383},
    {5, 1, 370},  {5, 2, 343}, {5, 3, 405}, {5, 4, 351}, {5, 5, 355}, {5, 7, 33178}, {5, 9, 383},
};

// Menu-item bitmaps: the image beside an item, the same when checked or not.
void attachItemBitmaps(Menu& bar) {
    // Images found by command id are set first; the positional ones below overwrite whatever an
    // entry already has.
    for (BangLenh b : kCacBang) ganHinh(b, bar);
    ganHinhCheDo(bar);
    for (const auto& b : kPositionBitmaps) {
        // A menu index with no popup, or a position with no entry, is passed over, and a separator
        // found there is left as it is.
        Menu* popup = bar.subMenu(b.menu);
        if (MenuItem* item = popup ? popup->at(b.position) : nullptr; item && !item->isSeparator())
            item->bitmap = b.bitmap;
    }
}

// The commands' strings: the status-bar prompt, then the tooltip.
void setCommandStrings(Frame& f) {
    // Goes through the same list as the images and keys, so a command group added to kCacBang gets
    // its prompts here as well.
    for (BangLenh b : kCacBang) ganNhac(b, f);
}

} // namespace

// Gives the other files access to the shell's rows, since kBang itself is private to this one.
lumvira::BangLenh lumvira::bangLenhKhung() { return kBang; }

// The order of the top-level entries matters to kPositionBitmaps: a new entry placed before the
// plan popup would shift the indices 3 to 5 used there. The import popups appear under both File
// and Edit, so their command ids occur twice in the menu. The pan, zoom and "Section" entries are
// plain commands placed directly on the bar, without a popup.
Menu makeMenu128() {
    const BangLenh b = kBang;
    // Edit mixes two tables: its chainage commands belong to the cross-section group and take
    // their texts from t.
    const BangLenh t = tn::bangLenh();
    return Menu({
        menuPopup(Str("  &File"),
                  {
                      menuSeparator(),
                      mucLenh(b, cmd::FileNew),
                      menuSeparator(),
                      mucLenh(b, cmd::FileOpen),
                      mucLenh(b, kMoFile2013),
                      mucLenh(b, kMoFile2012),
                      menuSeparator(),
                      mucLenh(b, cmd::FileSave),
                      mucLenh(b, cmd::FileSaveAs),
                      menuSeparator(),
                      solBerinPopup("Đọc Mở &File Chương Trình SOL BERÌN",
                                    "Đọc File Trắc Ngang *.vg&n Của Chương Trình SOL BERÌN",
                                    "Đọc File Trắc Dọc *.vg&d Của Chương Trình SOL BERÌN"),
                      menuSeparator(),
                      novaPopup(),
                      menuSeparator(),
                      mucLenh(b, cmd::FilePrint),
                      mucLenh(b, cmd::FilePrintPreview),
                      mucLenh(b, cmd::FilePrintSetup),
                      menuSeparator(),
                      mucLenh(b, cmd::FileMru1),
                      menuSeparator(),
                      mucLenh(b, cmd::AppExit),
                  }),
        menuPopup(Str("&Edit"),
                  {
                      menuSeparator(),
                      mucLenh(b, kLamLai),
                      mucLenh(b, kHoanTac),
                      menuSeparator(),
                      mucLenh(t, tn::kChieuDaiKm),
                      mucLenh(t, tn::kXoaTheoLyTrinh),
                      mucLenh(b, kNoiFileKhac),
                      mucLenh(t, tn::kSuaLyTrinh),
                      menuSeparator(),
                      solBerinPopup("Đọc Mở &File Chương Trình SOL BERÌN",
                                    "Đọ&c File Trắc Ngang *.vgn Của Chương Trình SOL BERÌN",
                                    "Đọc &File Trắc Dọc *.vgd Của Chương Trình SOL BERÌN"),
                      menuSeparator(),
                      novaPopup(),
                  }),
        menuPopup(Str("&Xem"), mucLenh(lumvira::bangLenhBanVe(), {kXemTracNgang, kXemTracDoc, kXemBinhDo})),
        // The sheet popups are filled by the commands of their sheets.
        popupTracNgang(),
        popupTracDoc(),
        popupBinhDo(),
        kl::popupKhoiLuong(),
        menuItem(lumvira::kSangTrai, Str("<<&Left")),
        menuItem(lumvira::kSangPhai, Str("&Right>>")),
        menuItem(lumvira::kLenTren, Str("&Up")),
        menuItem(lumvira::kXuongDuoi, Str("&Down")),
        menuItem(lumvira::kThuNho, Str("&In")),
        menuItem(lumvira::kPhongTo, Str("&out")),
        menuPopup(Str("&Help"),
                  {
                      menuSeparator(),
                      mucLenh(b, cmd::AppAbout),
                      menuSeparator(),
                      mucLenh(b, kHuongDanCaiDat),
                      mucLenh(b, kHuongDanNhapSoLieu),
                      mucLenh(b, kHuongDanThietKe),
                      menuSeparator(),
                      mucLenh(b, kDonViPhatHanh),
                      menuSeparator(),
                      mucLenh(b, kLienHeQuaMail),
                  }),
        menuItem(lumvira::trinhbay::kMucMatCat, Str("Section")),
    });
}

// Keys come from the command tables first, then from the editing modes, and last from the three
// direct additions, which have no row in kBang.
AcceleratorTable makeAccelerators128() {
    AcceleratorTable t;
    for (BangLenh b : kCacBang) themPhim(b, t);
    themPhimCheDo(t);
    // Text height of the cross-section sheet, one rung down or up, and the plan's home.
    t.add(Str("Ctrl+Num-"), lumvira::trinhbay::kChuNhoHon);
    t.add(Str("Ctrl+Num+"), lumvira::trinhbay::kChuLonHon);
    t.add(Str("F12"), lumvira::kGocBinhDo);
    return t;
}

// The bar is 567 wide and 13 high in template units, and its contents are laid out by hand to fit.
// The last button ends at 203 + 14 = 217, the mode prompt covers 242 to 460 and the mouse read-out
// 465 to 565, so a further button has only the space from 217 to 242.
DialogTemplate makeDialogBar103() {
    DialogTemplate t;
    t.id = 103;
    t.fontName = Str("Tahoma");
    t.fontSize = 10;
    t.cx = 567;
    t.cy = 13;
    // Buttons are 14 wide, so x steps of 14 or 15 keep a group together and larger steps separate
    // groups: 6 to 21 leaves a gap of 1, while 21 to 41 leaves 6.
    const struct {
        int x;
        int icon;
        int command;
    } buttons[] = {
        {6, 143, cmd::FileNew},     {21, 144, cmd::FileOpen},         {41, 145, cmd::FileSave},
        {56, 146, cmd::FilePrint},  {70, 147, cmd::FilePrintPreview}, {90, 310, kHoanTac},
        {104, 311, kLamLai},        {123, 401, tn::kChieuDaiKm},      {138, 402, tn::kXoaTheoLyTrinh},
        {153, 403, kNoiFileKhac},   {172, 148, cmd::AppAbout},        {187, 404, kDonViPhatHanh},
        {203, 405, kLienHeQuaMail},
    };
    for (const auto& b : buttons) {
        ControlSpec c;
        // The control's id is the command id itself, so the button needs no mapping of its own.
        c.id = b.command;
        c.kind = ControlKind::Button;
        c.x = b.x;
        c.y = 0;
        c.cx = 14;
        c.cy = 13;
        c.style = cs::Image;
        c.image = b.icon;
        t.controls.push_back(c);
    }
    // The values are positional: id, kind, text, x, y, width, height, style, image. Both texts are
    // only initial ones, replaced when the view writes to these ids.
    t.controls.push_back({CMainFrame::kTextCheDo, ControlKind::Static, Str("None "), 242, 2, 218, 10, 0, 0});
    t.controls.push_back({CMainFrame::kTextToaDo, ControlKind::Static, Str("Static"), 465, 2, 100, 10, cs::Center, 0});
    return t;
}

CMainFrame::CMainFrame() = default;

bool CMainFrame::PreCreateWindow() {
    // Until this runs, windowStyle() returns 0.
    windowStyle_ = kWindowStyle;
    return true;
}

int CMainFrame::OnCreate() {
    setMenu(makeMenu128());

    std::vector<int> tracdoc = lumvira::nutSuaTracDoc();
    // A 0 in a button list marks a gap between groups, not a command.
    tracdoc.insert(tracdoc.end(), {0, lumvira::tracdoc::kThongSoTracDoc, lumvira::xuatdxf::kXuatTracDoc});
    // The list is moved into the toolbar, so tracdoc must not be read after this.
    addToolBar(ToolBar{kToolbarTracdoc, std::move(tracdoc), true, Str("Trắc dọc")});
    addToolBar(ToolBar{kToolbarTracngang,
                       {cmd::FileNew,
                        cmd::FileOpen,
                        0,
                        cmd::FileSave,
                        cmd::FilePrint,
                        cmd::FilePrintPreview,
                        0,
                        kHoanTac,
                        kLamLai,
                        0,
                        tn::kTaoMatCat,
                        tn::kSuaMatCat,
                        tn::kXoaMatCat,
                        tn::kThietKeHangLoat,
                        0,
                        tn::kThongSo,
                        tn::kXoaNhieuMatCat,
                        0,
                        tn::kTimMatCat,
                        tn::kNangTuNhien,
                        tn::kMucSoSanh,
                        tn::kDichTimTuNhien,
                        0,
                        tn::kChieuDaiKm,
                        tn::kXoaTheoLyTrinh,
                        kNoiFileKhac,
                        0,
                        lumvira::xuatdxf::kXuatTracNgang,
                        0,
                        kl::kLenhKiemTraMatCatDacBiet,
                        0,
                        kl::kLenhXemKhoiLuong,
                        0,
                        kl::kLenhMotBang,
                        0,
                        cmd::AppAbout},
                       true,
                       Str("Trắc ngang")});

    DialogBar bar;
    bar.id = kDialogBar;
    bar.layout = makeDialogBar103();
    bar.title = Str("Dialog Bar trắc dọc");
    setDialogBar(std::move(bar));

    // The plan toolbar opens with a command of the cross-section group, followed by the plan's
    // editing buttons and then the terrain, settings and export commands.
    std::vector<int> binhdo{tn::kTaoMatCat};
    for (int id : lumvira::nutSuaBinhDo()) binhdo.push_back(id);
    binhdo.insert(binhdo.end(),
                  {0, lumvira::diahinh::kLuoiTamGiac, lumvira::diahinh::kDuongDongMuc, lumvira::suachuot::kChenTamGiac,
                   0, lumvira::tracdoc::kThongSoBinhDo, 0, lumvira::tracdoc::kXuatDxfBinhDo});
    addToolBar(ToolBar{kToolbarBinhdo, std::move(binhdo), true, Str("Bình đồ")});

    StatusBar status;
    status.panes = {StatusPane{cmd::MessagePane, {}, {}}, StatusPane{kPaneTrang, Str("TrangtrenTTrang"), {}}};
    status.idleText = Str("For Help, press F1");
    // Clearing the whole structure matters for the face name: the loop below copies the six
    // letters of "Tahoma" without a terminator, and the zero after them comes from this reset.
    statusFont_ = lv::LogFont{};
    statusFont_.lfHeight = 16;
    const std::u16string_view face = u"Tahoma";
    for (size_t i = 0; i < face.size(); ++i) statusFont_.lfFaceName[i] = face[i];
    // The font must be set before the status bar is moved into the frame; statusFont_ keeps a copy
    // for statusFont().
    status.font = statusFont_;
    setStatusBar(std::move(status));
    setMessageText({});

    accelerators() = makeAccelerators128();
    // Works on the installed menu, so it has to come after setMenu() and before the bar is drawn.
    attachItemBitmaps(menu());
    setCommandStrings(*this);
    drawMenuBar();
    return 0;
}
