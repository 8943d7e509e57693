#include "suachuot/chedosua.h"

using lv::Str;

namespace lumvira {

using namespace suachuot;

namespace {

using S = CheDoSua;
constexpr BanVe TD = BanVe::TracDoc;
constexpr BanVe BD = BanVe::BinhDo;

constexpr LenhCheDo kLenh[] = {
    // Profile sheet.
    {32929, TD, "&Tạo Đường Tự Nhiên", "Đường Tự Nhiên  (x,y)  :", {&S::dangtaoduongtunhien}, nullptr, 332},
    {kTaoTuNhienDieuChinh,
     TD,
     "Tạo Đường Tự &Nhiên Có Điều Chỉnh\tF3",
     "Tạo đường tự nhiên có điều chỉnh số liệu (x,y) :",
     {&S::dangtaoduongtunhiencodieuchinh},
     nullptr,
     333},
    {kSuaTuNhien,
     TD,
     "&Sửa Đường Tự Nhiên\tF4",
     "Sửa Đường Tự Nhiên  (x,y) :",
     {&S::dangsuaduongtunhien},
     nullptr,
     334},
    {32938,
     TD,
     "&Di Chuyển Đường Tự Nhiên",
     "Di chuyển đường tự nhiên (x,y) :",
     {&S::dangdichuyenduongtunhien},
     nullptr,
     335},
    {kXoaTuNhien,
     TD,
     "&Xóa Đường Tự Nhiên\tDelete",
     "Xóa Đường Tự Nhiên  (x,y) :",
     {&S::dangxoaduongtunhien},
     nullptr,
     336},
    {32931, TD, "Tạo Đường Thiết &Kế", "Đường Thiết Kế  (x,y)  :", {&S::dangtaoduongthietke}, nullptr, 337},
    {kTaoThietKeDieuChinh,
     TD,
     "&Tạo Đường Thiết Kế Có Điều Chỉnh\tF6",
     "Tạo đường thiết kế có điều chỉnh số liệu (x,y) :",
     {&S::dangtaoduongthietkecodieuchinh},
     nullptr,
     338},
    {kSuaThietKe,
     TD,
     "&Sửa Đường Thiết Kế\tF7",
     "Sửa đường thiết kế  (x,y) :",
     {&S::dangsuaduongthietke},
     nullptr,
     339},
    {32947,
     TD,
     "&Di Chuyển Đường Thiết Kế",
     "Di chuyển đường thiết kế (x,y) :",
     {&S::dangdichuyenduongthietke},
     nullptr,
     340},
    {kXoaThietKe,
     TD,
     "&Xóa Đường Thiết Kế\tF10",
     "Xóa đường thiết kế (đường đỏ)  (x,y) :",
     {&S::dangxoaduongthietke},
     nullptr,
     341},
    {32953,
     TD,
     "&Tạo Đường Cong Nằm Có Điều Chỉnh",
     "Tạo và điều chỉnh đường cong nằm (x) :",
     {&S::dangtaoduongcongnam},
     nullptr,
     342},
    {32954, TD, "&Sửa Đường Cong Nằm", "Sửa Đường cong nằm (x,y) :", {&S::dangsuaduongcongnam}, nullptr, 343},
    {32955, TD, "&Xóa Đường Cong Nằm", "Xóa Đường Cong Nằm (x) :", {&S::dangxoaduongcongnam}, nullptr, 344},
    {32959, TD, "Đườn&g Cong Đứng", "Lumvira Cong Đứng  (x,y) :", {&S::dangduongcongdung}, nullptr, 345},
    {32973,
     TD,
     "&Tạo Vị Trí Công Trình",
     "Tạo vị trí xây dựng công trình trên bản vẽ (x,y) :",
     {&S::dangtaovitricongtrinh},
     nullptr,
     346},
    {32974,
     TD,
     "&Sửa Vị Trí Công Trình",
     "Sửa vị trí xây dựng công trình trên bản vẽ (x,y) :",
     {&S::dangsuavitricongtrinh},
     nullptr,
     347},
    {32975,
     TD,
     "&Di Chuyển Vị Trí Công Trình",
     "Di Chuyển Vị Trí Công Trình (x,y) :",
     {&S::dangdichuyenvitricongtrinh},
     nullptr,
     348},
    {32976,
     TD,
     "&Xóa Vị Trí Công Trình",
     "Xóa vị trí xây dựng công trình trên bản vẽ (x,y) :",
     {&S::dangxoavitricongtrinh},
     nullptr,
     349},
    {32964, TD, "&Viết Chữ", "Viết chữ lên bản vẽ theo tọa độ của mouse (x,y) :", {&S::dangvietchu}, nullptr, 350},
    {32965, TD, "&Sửa Chữ", "Sửa chữ trên bản vẽ theo tọa độ của mouse (x,y) :", {&S::dangsuachu}, nullptr, 351},
    {32968, TD, "&Di Chuyển Chữ", "Di Chuyển Chữ Viết (x,y) :", {&S::dangdichuyenchu}, nullptr, 352},
    {32967, TD, "&Xóa Chữ", "Xóa chữ trên bản vẽ theo tọa độ của mouse (x,y) :", {&S::dangxoachu}, nullptr, 353},
    {32981,
     TD,
     "&Tạo Đường Thẳng",
     "Tạo đường thẳng. Kích chuột trái để lấy điểm thứ 1 (x,y) :",
     {&S::dangtaoduongthang},
     nullptr,
     354},
    {32982,
     TD,
     "&Sửa Đường Thẳng",
     "Điều Chỉnh Đường Thẳng Trên Bản Vẽ (x,y) :",
     {&S::dangsuaduongthang},
     nullptr,
     355},
    {32983,
     TD,
     "&Di Chuyển Đường Thẳng",
     "Di Chuyển Đường Thẳng Trên Bản Vẽ (x,y) :",
     {&S::dangdichuyenduongthang},
     nullptr,
     356},
    {32984, TD, "&Xóa Đường Thẳng", "Xóa Đường Thẳng Trên Bản Vẽ (x,y) :", {&S::dangxoaduongthang}, nullptr, 357},
    {32988, TD, "&Tạo Mức So Sánh", "Tạo mức so sánh  (x,y) :", {&S::dangtaomucsosanh}},
    {32989, TD, "&Sửa Mức So Sánh", "Sửa Mức So Sánh  (x,y) :", {&S::dangsuamucsosanh}},
    {32990, TD, "&Xóa Mức So Sánh", "Xóa mức so sánh (x,y) :", {&S::dangxoamucsosanh}},
    {33158, TD, "Tạ&o Rãnh Bên Trái", "Tạo Rãnh Bên Trái (x,y) :", {&S::dangtaoranhbentrai}},
    {33159, TD, "Sửa Rãn&h Bên Trái", "Sửa rãnh bên trái (Kích vào các ô trắng) (x,y) :", {&S::dangsuaranhbentrai}},
    {33162, TD, "Xóa &Rãnh Bên Trái", "Xoa rãnh bên trái (Kích vào các ô trắng) (x,y) :", {&S::dangxoaranhbentrai}},
    {33164, TD, "&Tạo Rãnh Bên Phải", "Tạo Rãnh Bên Phải (x,y) :", {&S::dangtaoranhbenphai}},
    {33165, TD, "&Sửa Rãnh Bên Phải", "Sửa rãnh bên phải (Kích vào các ô trắng) (x,y) :", {&S::dangsuaranhbenphai}},
    {33166, TD, "&Xóa Rãnh Bên Phải", "Xoa rãnh bên phải (Kích vào các ô trắng) (x,y) :", {&S::dangxoaranhbenphai}},
    {33217, TD, "&Tạo Hố Ga Cống Dọc \tCtrl+Q", "Tạo Hố Gia Cống Dọc (x,y) :", {&S::dangtaohogacongdoc}, "Ctrl+Q", 0},
    {33218,
     TD,
     "&Sửa Hố Ga Cống Dọc\tCtrl+W",
     "Sửa hố ga cống dọc (Kích vào các ô trắng) (x,y) :",
     {&S::dangsuahogacongdoc},
     "Ctrl+W",
     0},
    {33222,
     TD,
     "&Xóa Hố Ga Cống Dọc\tCtrl+E",
     "Xóa hố ga cống dọc (Kích vào các ô trắng) (x,y) :",
     {&S::dangxoahogacongdoc},
     "Ctrl+E",
     0},
    {33225,
     TD,
     "Sửa Độ Dốc Ống Cống\tCtrl+R",
     "Sửa dộ dốc cống dọc (Kích vào các ô trắng trên khung ghi chú) (x,y) :",
     {&S::dangsuadodocongcong},
     "Ctrl+R",
     0},
    {32992,
     TD,
     "Xóa &Tất Cả",
     "Xóa Tất Cả Các Hạng Mục trên BV (x,y) :",
     {&S::dangxoavitricongtrinh, &S::dangxoachu, &S::dangxoaduongcongnam, &S::dangxoamucsosanh, &S::dangxoaduongtunhien,
      &S::dangxoaduongthietke, &S::dangxoaduongthang}},
    {32994,
     TD,
     "&Di Chuyển Tất Cả ",
     nullptr,
     {&S::dangdichuyenchu, &S::dangdichuyenvitricongtrinh, &S::dangdichuyenduongthietke, &S::dangdichuyenduongtunhien,
      &S::dangdichuyenduongthang}},
    // Plan sheet.
    {kSuaTracNgangBinhDo,
     BD,
     "&Sửa Trắc Ngang\tF4",
     " Sửa trắc ngang, kích vào các ô đen trên bản vẽ ",
     {&S::dangsuatracngangbd},
     nullptr,
     371},
    {kXoaTracNgangBinhDo,
     BD,
     "&Xóa Trắc Ngang\tDelete",
     " Xóa trắc ngang, kích vào các ô đen trên bản vẽ",
     {&S::dangxoatracngangbd},
     nullptr,
     372},
    {33092,
     BD,
     "&Nhập Trắc Ngang Tại TĐ_TC_PG",
     "  Nhập trắc ngang, kích vào các ô đen trên bản vẽ",
     {&S::dangnhaptracngangtaitdtcpgbd}},
    {33095, BD, "Sửa Đường Cong Nằm", "  Sửa đường cong nằm ", {&S::dangsuaduongcongnambd}, nullptr, 343},
    {33097, BD, "Xóa Đường Cong Nằm", " Xóa đường cong nằm", {&S::dangxoaduongcongnambd}, nullptr, 344},
    {33206,
     BD,
     "&Tạo Điểm Cao Độ",
     " Nhấn chuột trái để nhập điểm cho bản vẽ :",
     {&S::dangtaodiemcaodobd},
     nullptr,
     404},
    {33207,
     BD,
     "&Sửa Điểm Cao Độ",
     " Nhấn chuột trái vào ô trắng để sửa điểm cao độ :",
     {&S::dangsuadiemcaodobd},
     nullptr,
     405},
    {33210,
     BD,
     "&Di Chuyển Cao Độ",
     " Nhấn chuột trái vào ô trắng rồi di chuyển :",
     {&S::dangdichuyencaodobd},
     nullptr,
     406},
    {33208,
     BD,
     "&Xóa Điểm Cao Độ",
     " Nhấn chuột trái vào ô trắng để xóa điểm cao độ :",
     {&S::dangxoadiemcaodobd},
     nullptr,
     407},
    {33233, BD, "&Viết Chữ", " Nhấn chuột trái vào vị trí cần viết chữ :", {&S::dangvietchubd}, nullptr, 350},
    {33234, BD, "&Sửa Chữ", " Nhấn chuột trái vào ô trắng để sửa chữ :", {&S::dangsuachubd}, nullptr, 351},
    {33235,
     BD,
     "&Di Chuyển Chữ",
     " Nhấn chuột trái vào ô trắng rồi kéo đến vị trí cần thiết :",
     {&S::dangdichuyenchubd},
     nullptr,
     352},
    {33237, BD, "Xóa Chữ", " Nhấn chuột trái vào ô trắng để xóa chữ viết :", {&S::dangxoachubd}, nullptr, 353},
    {33239,
     BD,
     "&Tạo Đường Thẳng",
     " Nhấn chuột trái để tìm điểm thứ nhất của đường thẳng :",
     {&S::dangtaoduongthangbd},
     nullptr,
     354},
    {33240,
     BD,
     "&Sửa Đường Thẳng",
     " Nhấn chuột trái vào ô trắng để sửa đường thẳng :",
     {&S::dangsuaduongthangbd},
     nullptr,
     355},
    {33241,
     BD,
     "&Di Chuyển Đường Thẳng",
     " Nhấn chuột trái vào ô trắng rồi kéo thả để di chuyển đường thẳng :",
     {&S::dangdichuyenduongthangbd},
     nullptr,
     356},
    {33242,
     BD,
     "&Xóa Đường Thẳng",
     " Nhấn chuột trái vào ô trắng để xóa đường thẳng :",
     {&S::dangxoaduongthangbd},
     nullptr,
     357},
    {kChenTamGiac,
     BD,
     "&Chèn Thêm Tam Giác Điểm",
     " Chèn thêm tam giác, nhấn chuột tim điểm thứ nhất :",
     {&S::dangchenthemtamgiacdiembd},
     nullptr,
     409},
};

lv::ui::MenuEntry popup(const char* ten, std::initializer_list<int> ids) {
    std::vector<lv::ui::MenuEntry> muc;
    for (int id : ids) {
        if (id == 0) muc.push_back(lv::ui::menuSeparator());
        else if (const LenhCheDo* l = timLenhCheDo(id)) muc.push_back(lv::ui::menuItem(id, Str(l->menu)));
    }
    return lv::ui::menuPopup(Str(ten), muc);
}

lv::ui::MenuEntry muc(int id) { return lv::ui::menuItem(id, Str(timLenhCheDo(id)->menu)); }

} // namespace

std::span<const LenhCheDo> bangLenhCheDo() { return kLenh; }

const LenhCheDo* timLenhCheDo(int id) {
    for (const LenhCheDo& l : kLenh)
        if (l.id == id) return &l;
    return nullptr;
}

void xoatatcachedo(CheDoSua& s) {
    for (const LenhCheDo& l : kLenh)
        for (CoCheDo c : l.co)
            if (c) s.*c = 0;
    s.davebangtd = 0;
    s.davebangbd = 0;
    s.vuabam = 0;
    s.solanbamtd = 0;
    s.solanbambd = 0;
}

void batCheDo(CheDoSua& s, const LenhCheDo& l) {
    for (CoCheDo c : l.co)
        if (c) s.*c = 1;
}

bool dangBat(const CheDoSua& s, const LenhCheDo& l) {
    for (CoCheDo c : l.co)
        if (c && s.*c == 0) return false;
    return true;
}

std::vector<lv::ui::MenuEntry> popupSuaTracDoc() {
    return {
        popup("Đường &Tự Nhiên", {32929, kTaoTuNhienDieuChinh, kSuaTuNhien, 32938, kXoaTuNhien}),
        popup("Đường Thiết &Kế", {32931, kTaoThietKeDieuChinh, kSuaThietKe, 32947, kXoaThietKe}),
        popup("Đường Cong &Nằm", {32953, 32954, 32955}),
        muc(32959),
        popup("&Công Trình", {32973, 32974, 32975, 32976}),
        popup("C&hữ", {32964, 32965, 32968, 32967}),
        popup("Đường Th&ẳng", {32981, 32982, 32983, 32984}),
        popup("&Mức So Sánh", {32988, 32989, 32990}),
        popup("&Rãnh Dọc", {33158, 33159, 33162, 0, 33164, 33165, 33166}),
        popup("&Hố Ga Cống Dọc", {33217, 33218, 33222, 33225}),
        muc(32992),
        muc(32994),
    };
}

std::vector<lv::ui::MenuEntry> popupSuaBinhDo() {
    return {
        popup("&Trắc Ngang", {kSuaTracNgangBinhDo, kXoaTracNgangBinhDo, 33092}),
        popup("Đường &Cong Nằm", {33095, 33097}),
        popup("Điểm Cao &Độ", {33206, 33207, 33210, 33208}),
        popup("C&hữ", {33233, 33234, 33235, 33237}),
        popup("Đường Th&ẳng", {33239, 33240, 33241, 33242}),
    };
}

std::vector<lv::ui::MenuEntry> mucdongmucbinhdo() {
    return {
        lv::ui::menuPopup(Str("Đường Đồng &Mức"), {mucLenh(bangLenhSuaChuot(), kXemLuoiTamGiac),
                                                   mucLenh(bangLenhSuaChuot(), kVeDuongDongMuc), muc(kChenTamGiac)})};
}

std::vector<int> nutSuaTracDoc() {
    return {32929,
            32931,
            0,
            kTaoTuNhienDieuChinh,
            kTaoThietKeDieuChinh,
            32953,
            32959,
            32964,
            32973,
            32981,
            0,
            kSuaTuNhien,
            kSuaThietKe,
            32954,
            32965,
            32974,
            32982,
            0,
            32938,
            32947,
            32968,
            32975,
            32983,
            0,
            kXoaTuNhien,
            kXoaThietKe,
            32955,
            32967,
            32976,
            32984};
}

std::vector<int> nutSuaBinhDo() {
    return {kSuaTracNgangBinhDo,
            kXoaTracNgangBinhDo,
            0,
            33095,
            33097,
            0,
            33206,
            33207,
            33210,
            33208,
            0,
            33233,
            33234,
            33235,
            33237,
            0,
            33239,
            33240,
            33241,
            33242};
}

void themPhimCheDo(lv::ui::AcceleratorTable& t) {
    for (const LenhCheDo& l : kLenh)
        if (l.phim) t.add(Str(l.phim), l.id);
}

void ganHinhCheDo(lv::ui::Menu& m) {
    for (const LenhCheDo& l : kLenh)
        if (l.hinh != 0)
            if (lv::ui::MenuItem* it = m.findById(l.id)) it->bitmap = l.hinh;
}

} // namespace lumvira
