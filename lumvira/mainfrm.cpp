#include "mainfrm.h"

#include "khoiluong/lenh_khoiluong.h"
#include "lenhtracngang/menu_tracngang.h"
#include "menu_tracdoc.h"
#include "menu_tracngang.h"
#include "ui/commandids.h"

using lv::Str;
using namespace lv::ui;

namespace {

MenuEntry solBerinPopup(const char* popupText, const char* vgnText, const char* vgdText) {
    return menuPopup(Str(popupText), {menuItem(33265, Str(vgnText)), menuItem(33267, Str(vgdText))});
}

MenuEntry novaPopup() {
    return menuPopup(Str("Đọc &Mở File Chương Trình NovaTDN"),
                     {menuItem(33172, Str("&Chuyển Dữ Liệu Qua Chương Trình NovaTDN")),
                      menuItem(33174, Str("Đọc &Dữ Liệu Của Chương Trình NovaTDN"))});
}

// Menu-item bitmaps: the image beside an item, the same when checked or not.
struct ItemBitmap {
    int menu;    // top-level position
    int command; // command id of the item
    int bitmap;  // image resource
};

constexpr ItemBitmap kItemBitmaps[] = {
    {0, 57600, 358},  {0, 57601, 359},  {0, 57603, 360},   {0, 57607, 361},  {0, 57609, 362},  {1, 32794, 363},
    {1, 32792, 364},  {1, 32788, 374},  {1, 33049, 381},   {1, 33053, 382},  {3, 32772, 370},  {3, 32773, 371},
    {3, 32781, 372},  {3, 32783, 373},  {3, 32785, 378},   {3, 32851, 389},  {3, 32855, 391},  {3, 32859, 392},
    {3, 32861, 393},  {3, 32863, 394},  {3, 32890, 369},   {4, 32929, 332},  {4, 32934, 333},  {4, 32936, 334},
    {4, 32938, 335},  {4, 32940, 336},  {4, 32931, 337},   {4, 32945, 338},  {4, 32946, 339},  {4, 32947, 340},
    {4, 32948, 341},  {4, 32953, 342},  {4, 32954, 343},   {4, 32955, 344},  {4, 32959, 345},  {4, 32973, 346},
    {4, 32974, 347},  {4, 32975, 348},  {4, 32976, 349},   {4, 32964, 350},  {4, 32965, 351},  {4, 32968, 352},
    {4, 32967, 353},  {4, 32981, 354},  {4, 32982, 355},   {4, 32983, 356},  {4, 32984, 357},  {4, 32912, 367},
    {4, 33057, 369},  {5, 33086, 371},  {5, 33088, 372},   {5, 33188, 370},  {5, 33095, 343},  {5, 33097, 344},
    {5, 33206, 404},  {5, 33207, 405},  {5, 33210, 406},   {5, 33208, 407},  {5, 33233, 350},  {5, 33234, 351},
    {5, 33235, 352},  {5, 33237, 353},  {5, 33239, 354},   {5, 33240, 355},  {5, 33241, 356},  {5, 33242, 357},
    {5, 33203, 408},  {5, 33204, 409},  {5, 33178, 33178}, {5, 33068, 379},  {5, 33090, 369},  {6, 32867, 399},
    {6, 32870, 376},  {6, 33273, 395},  {6, 33230, 395},   {6, 32875, 395},  {6, 32877, 396},  {6, 32879, 397},
    {6, 32881, 398},  {13, 57664, 365}, {13, 33121, 384},  {13, 33111, 385}, {13, 33122, 386}, {13, 33107, 388},
    {13, 33109, 387},
};

// Bitmaps of entries addressed by their position in a top-level popup.
struct PositionBitmap {
    int menu;
    int position;
    int bitmap;
};

constexpr PositionBitmap kPositionBitmaps[] = {
    {3, 12, 383}, {4, 1, 377}, {4, 2, 377}, {4, 3, 343}, {4, 5, 347}, {4, 6, 351},   {4, 7, 355}, {4, 14, 383},
    {5, 1, 370},  {5, 2, 343}, {5, 3, 405}, {5, 4, 351}, {5, 5, 355}, {5, 7, 33178}, {5, 9, 383},
};

void attachItemBitmaps(Menu& bar) {
    for (const auto& b : kItemBitmaps) {
        Menu* popup = bar.subMenu(b.menu);
        // Items of sheets not built yet are simply absent.
        if (MenuItem* item = popup ? popup->findById(b.command) : nullptr) item->bitmap = b.bitmap;
    }
    for (const auto& b : kPositionBitmaps) {
        Menu* popup = bar.subMenu(b.menu);
        if (MenuItem* item = popup ? popup->at(b.position) : nullptr; item && !item->isSeparator())
            item->bitmap = b.bitmap;
    }
}

// Strings of the toolbar commands that have no menu item of their own: the
// status-bar prompt, then the tooltip.
void setCommandStrings(Frame& f) {
    const struct {
        int id;
        const char* text;
    } strings[] = {
        {32890, "Xuất bản vẽ trắc ngang ra file DXF\nXuất trắc ngang"},
        {32912, "Thông số bản vẽ trắc dọc\nThông số trắc dọc"},
        {33203, "Tính toán bố trí lưới tam giác trước khi vẽ đường đồng mức\nLưới tam giác"},
        {33178, "Buộc chương trình tính toán đường đồng mức, nhấn Ctrl+T\nĐường đồng mức"},
        {33068, "Định dạng thông số ghi chú trong phần bình đồ, nhấn F8\nThông số bình đồ"},
        {33090, "Xuất bản vẽ bình đồ qua autocad dạng file .dxf\nXuất bình đồ"},
    };
    for (const auto& s : strings) f.setCommandString(s.id, Str(s.text));
}

} // namespace

Menu makeMenu128() {
    return Menu({
        menuPopup(Str("  &File"),
                  {
                      menuSeparator(),
                      menuItem(57600, Str("&New\tCtrl+N")),
                      menuSeparator(),
                      menuItem(57601, Str("&Open...\tCtrl+O")),
                      menuItem(33231, Str("Open file của phần mềm cũ V&EMO RIKA 2013")),
                      menuItem(33223, Str("Open file của phần mềm cũ &VEMO RIKA 2012")),
                      menuSeparator(),
                      menuItem(57603, Str("&Save\tCtrl+S")),
                      menuItem(57604, Str("Save &As...")),
                      menuSeparator(),
                      solBerinPopup("Đọc Mở &File Chương Trình SOL BERÌN",
                                    "Đọc File Trắc Ngang *.vg&n Của Chương Trình SOL BERÌN",
                                    "Đọc File Trắc Dọc *.vg&d Của Chương Trình SOL BERÌN"),
                      menuSeparator(),
                      novaPopup(),
                      menuSeparator(),
                      menuItem(57607, Str("&Print...\tCtrl+P")),
                      menuItem(57609, Str("Print Pre&view")),
                      menuItem(57606, Str("P&rint Setup...")),
                      menuSeparator(),
                      menuItem(57616, Str("Recent File")),
                      menuSeparator(),
                      menuItem(57665, Str("E&xit")),
                  }),
        menuPopup(Str("&Edit"),
                  {
                      menuSeparator(),
                      menuItem(32794, Str("&Redo\tCtrl+Y")),
                      menuItem(32792, Str("&Undo\tCtrl+Z")),
                      menuSeparator(),
                      menuItem(32788, Str("Nhậ&p Chiếu Dài Cây Số \tCtrl+K")),
                      menuItem(33049, Str("&Xóa Theo Lý Trình\tCtrl+Shift+Delete")),
                      menuItem(33053, Str("&Nối Dữ Liệu từ File Khác")),
                      menuItem(33259, Str("&Sửa Lý Trình Cho Cả Trắc Ngang Trắc Dọc Bình Đồ")),
                      menuSeparator(),
                      solBerinPopup("Đọc Mở &File Chương Trình SOL BERÌN",
                                    "Đọ&c File Trắc Ngang *.vgn Của Chương Trình SOL BERÌN",
                                    "Đọc &File Trắc Dọc *.vgd Của Chương Trình SOL BERÌN"),
                      menuSeparator(),
                      novaPopup(),
                  }),
        menuPopup(Str("&Xem"),
                  {
                      menuItem(32904, Str("&Xem Bản Vẽ Phần Trắc Ngang\tF5")),
                      menuItem(32905, Str("Xem &Bản Vẽ Phần Trắc Dọc\tF5")),
                      menuItem(32907, Str("Xem Bản &Vẽ Phần Bình Đồ\tF5")),
                  }),
        // The sheet popups are filled by the commands of their sheets.
        popupTracNgang(),
        popupTracDoc(),
        popupBinhDo(),
        lumvira::khoiluong::popupKhoiLuong(),
        menuItem(32914, Str("<<&Left")),
        menuItem(32916, Str("&Right>>")),
        menuItem(32918, Str("&Up")),
        menuItem(32920, Str("&Down")),
        menuItem(32922, Str("&In")),
        menuItem(32924, Str("&out")),
        menuPopup(Str("&Help"),
                  {
                      menuSeparator(),
                      menuItem(57664, Str("&Thông Tin Về Chương Trình\tF1")),
                      menuSeparator(),
                      menuItem(33111, Str("Hướng &Dẫn Cài Đặt Chương Trình")),
                      menuItem(33121, Str("&Hướng Dẫn Nhập Số Liệu Khảo Sát")),
                      menuItem(33122, Str("Hướng Dẫn Thiết &Kế")),
                      menuSeparator(),
                      menuItem(33107, Str("&Xem Chi Tiết Đơn Vị Phát Hành Chương Trình")),
                      menuSeparator(),
                      menuItem(33109, Str("&Liên Hệ Qua Mail")),
                  }),
        menuItem(32774, Str("Section")),
    });
}

AcceleratorTable makeAccelerators128() {
    AcceleratorTable t;
    const struct {
        const char* key;
        int command;
    } keys[] = {
        {"Ctrl+N", 57600},
        {"Ctrl+O", 57601},
        {"Ctrl+S", 57603},
        {"Ctrl+P", 57607},
        {"Ctrl+Z", 32792},
        {"Ctrl+Y", 32794},
        {"F1", 57664},
        {"Shift+F1", 57664},
        // The framework's clipboard and pane keys: no class handles them, so they stay disabled.
        {"Ctrl+C", 57634},
        {"Ctrl+Insert", 57634},
        {"Ctrl+X", 57635},
        {"Shift+Delete", 57635},
        {"Ctrl+V", 57637},
        {"Shift+Insert", 57637},
        {"Alt+Backspace", 57643},
        {"Shift+F6", 57681},
        // The sheet switch.
        {"F5", 32921},
        // DXF export of the sheet on screen.
        {"Alt+X", 33184},
        // Relative chainage on the profile sheet.
        {"Ctrl+D", 33030},
        // Contours of the terrain mesh.
        {"Ctrl+T", 33178},
        // Text height of the cross-section sheet, one rung down or up.
        {"Ctrl+Num-", 32777},
        {"Ctrl+Num+", 32776},
        // Quantities: the summary and the spreadsheet tables (Alt+5 writes the one-table file).
        {"F2", 32870},
        {"Alt+0", 33230},
        {"Alt+5", 33230},
        {"Alt+Num5", 33230},
        {"Alt+1", 32875},
        {"Alt+Num1", 32875},
        {"Alt+2", 32877},
        {"Alt+Num2", 32877},
        {"Alt+3", 32879},
        {"Alt+Num3", 32879},
        {"Alt+4", 32881},
        {"Alt+Num4", 32881},
    };
    for (const auto& k : keys) t.add(Str(k.key), k.command);
    lumvira::lenhtracngang::themPhimTracNgang(t);
    return t;
}

DialogTemplate makeDialogBar103() {
    DialogTemplate t;
    t.id = 103;
    t.fontName = Str("Tahoma");
    t.fontSize = 10;
    t.cx = 567;
    t.cy = 13;
    const struct {
        int x;
        int icon;
        int command;
    } buttons[] = {
        {6, 143, 57600},   {21, 144, 57601},  {41, 145, 57603},  {56, 146, 57607},  {70, 147, 57609},
        {90, 310, 32792},  {104, 311, 32794}, {123, 401, 32788}, {138, 402, 33049}, {153, 403, 33053},
        {172, 148, 57664}, {187, 404, 33107}, {203, 405, 33109},
    };
    for (const auto& b : buttons) {
        ControlSpec c;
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
    t.controls.push_back({CMainFrame::kTextCheDo, ControlKind::Static, Str("None "), 242, 2, 218, 10, 0, 0});
    t.controls.push_back({CMainFrame::kTextToaDo, ControlKind::Static, Str("Static"), 465, 2, 100, 10, cs::Center, 0});
    return t;
}

CMainFrame::CMainFrame() = default;

bool CMainFrame::PreCreateWindow() {
    windowStyle_ = kWindowStyle;
    return true;
}

int CMainFrame::OnCreate() {
    setMenu(makeMenu128());

    addToolBar(ToolBar{kToolbarTracdoc,
                       {32929, 32931, 0,     32934, 32945, 32953, 32959, 32964, 32973, 32981, 0,
                        32936, 32946, 32954, 32965, 32974, 32982, 0,     32938, 32947, 32968, 32975,
                        32983, 0,     32940, 32948, 32955, 32967, 32976, 32984, 0,     32912, 33057},
                       true,
                       Str("Trắc dọc")});
    addToolBar(ToolBar{kToolbarTracngang,
                       {57600, 57601, 0, 57603, 57607, 57609, 0,     32792, 32794, 0,     32772, 32773,
                        32781, 32783, 0, 32785, 32851, 0,     32855, 32859, 32861, 32863, 0,     32788,
                        33049, 33053, 0, 32890, 0,     32867, 0,     32870, 0,     33230, 0,     57664},
                       true,
                       Str("Trắc ngang")});

    DialogBar bar;
    bar.id = kDialogBar;
    bar.layout = makeDialogBar103();
    bar.title = Str("Dialog Bar trắc dọc");
    setDialogBar(std::move(bar));

    addToolBar(
        ToolBar{kToolbarBinhdo,
                {32772, 33086, 33088, 0,     33095, 33097, 0, 33206, 33207, 33210, 33208, 0,     33233, 33234, 33235,
                 33237, 0,     33239, 33240, 33241, 33242, 0, 33203, 33178, 33204, 0,     33068, 0,     33090},
                true,
                Str("Bình đồ")});

    StatusBar status;
    status.panes = {StatusPane{cmd::MessagePane, {}, {}}, StatusPane{kPaneTrang, Str("TrangtrenTTrang"), {}}};
    status.idleText = Str("For Help, press F1");
    statusFont_ = lv::LogFont{};
    statusFont_.lfHeight = 16;
    const std::u16string_view face = u"Tahoma";
    for (size_t i = 0; i < face.size(); ++i) statusFont_.lfFaceName[i] = face[i];
    status.font = statusFont_;
    setStatusBar(std::move(status));
    setMessageText({});

    accelerators() = makeAccelerators128();
    attachItemBitmaps(menu());
    setCommandStrings(*this);
    drawMenuBar();
    return 0;
}
