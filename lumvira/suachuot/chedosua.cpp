#include "suachuot/chedosua.h"

using lv::Str;

namespace lumvira {

namespace {

using S = CheDoSua;
constexpr BanVe TD = BanVe::TracDoc;
constexpr BanVe BD = BanVe::BinhDo;

constexpr LenhCheDo kLenh[] = {
    // Profile sheet.
    {32929, TD, "&Tạo Đường Tự Nhiên", "Đường Tự Nhiên  (x,y)  :", {&S::dangtaoduongtunhien}},
    {32934,
     TD,
     "Tạo Đường Tự &Nhiên Có Điều Chỉnh\tF3",
     "Tạo đường tự nhiên có điều chỉnh số liệu (x,y) :",
     {&S::dangtaoduongtunhiencodieuchinh}},
    {32936, TD, "&Sửa Đường Tự Nhiên\tF4", "Sửa Đường Tự Nhiên  (x,y) :", {&S::dangsuaduongtunhien}},
    {32938, TD, "&Di Chuyển Đường Tự Nhiên", "Di chuyển đường tự nhiên (x,y) :", {&S::dangdichuyenduongtunhien}},
    {32940, TD, "&Xóa Đường Tự Nhiên\tDelete", "Xóa Đường Tự Nhiên  (x,y) :", {&S::dangxoaduongtunhien}},
    {32931, TD, "Tạo Đường Thiết &Kế", "Đường Thiết Kế  (x,y)  :", {&S::dangtaoduongthietke}},
    {32945,
     TD,
     "&Tạo Đường Thiết Kế Có Điều Chỉnh\tF6",
     "Tạo đường thiết kế có điều chỉnh số liệu (x,y) :",
     {&S::dangtaoduongthietkecodieuchinh}},
    {32946, TD, "&Sửa Đường Thiết Kế\tF7", "Sửa đường thiết kế  (x,y) :", {&S::dangsuaduongthietke}},
    {32947, TD, "&Di Chuyển Đường Thiết Kế", "Di chuyển đường thiết kế (x,y) :", {&S::dangdichuyenduongthietke}},
    {32948, TD, "&Xóa Đường Thiết Kế\tF10", "Xóa đường thiết kế (đường đỏ)  (x,y) :", {&S::dangxoaduongthietke}},
    {32953,
     TD,
     "&Tạo Đường Cong Nằm Có Điều Chỉnh",
     "Tạo và điều chỉnh đường cong nằm (x) :",
     {&S::dangtaoduongcongnam}},
    {32954, TD, "&Sửa Đường Cong Nằm", "Sửa Đường cong nằm (x,y) :", {&S::dangsuaduongcongnam}},
    {32955, TD, "&Xóa Đường Cong Nằm", "Xóa Đường Cong Nằm (x) :", {&S::dangxoaduongcongnam}},
    {32959, TD, "Đườn&g Cong Đứng", "Lumvira Cong Đứng  (x,y) :", {&S::dangduongcongdung}},
    {32973,
     TD,
     "&Tạo Vị Trí Công Trình",
     "Tạo vị trí xây dựng công trình trên bản vẽ (x,y) :",
     {&S::dangtaovitricongtrinh}},
    {32974,
     TD,
     "&Sửa Vị Trí Công Trình",
     "Sửa vị trí xây dựng công trình trên bản vẽ (x,y) :",
     {&S::dangsuavitricongtrinh}},
    {32975,
     TD,
     "&Di Chuyển Vị Trí Công Trình",
     "Di Chuyển Vị Trí Công Trình (x,y) :",
     {&S::dangdichuyenvitricongtrinh}},
    {32976,
     TD,
     "&Xóa Vị Trí Công Trình",
     "Xóa vị trí xây dựng công trình trên bản vẽ (x,y) :",
     {&S::dangxoavitricongtrinh}},
    {32964, TD, "&Viết Chữ", "Viết chữ lên bản vẽ theo tọa độ của mouse (x,y) :", {&S::dangvietchu}},
    {32965, TD, "&Sửa Chữ", "Sửa chữ trên bản vẽ theo tọa độ của mouse (x,y) :", {&S::dangsuachu}},
    {32968, TD, "&Di Chuyển Chữ", "Di Chuyển Chữ Viết (x,y) :", {&S::dangdichuyenchu}},
    {32967, TD, "&Xóa Chữ", "Xóa chữ trên bản vẽ theo tọa độ của mouse (x,y) :", {&S::dangxoachu}},
    {32981,
     TD,
     "&Tạo Đường Thẳng",
     "Tạo đường thẳng. Kích chuột trái để lấy điểm thứ 1 (x,y) :",
     {&S::dangtaoduongthang}},
    {32982, TD, "&Sửa Đường Thẳng", "Điều Chỉnh Đường Thẳng Trên Bản Vẽ (x,y) :", {&S::dangsuaduongthang}},
    {32983, TD, "&Di Chuyển Đường Thẳng", "Di Chuyển Đường Thẳng Trên Bản Vẽ (x,y) :", {&S::dangdichuyenduongthang}},
    {32984, TD, "&Xóa Đường Thẳng", "Xóa Đường Thẳng Trên Bản Vẽ (x,y) :", {&S::dangxoaduongthang}},
    {32988, TD, "&Tạo Mức So Sánh", "Tạo mức so sánh  (x,y) :", {&S::dangtaomucsosanh}},
    {32989, TD, "&Sửa Mức So Sánh", "Sửa Mức So Sánh  (x,y) :", {&S::dangsuamucsosanh}},
    {32990, TD, "&Xóa Mức So Sánh", "Xóa mức so sánh (x,y) :", {&S::dangxoamucsosanh}},
    {33158, TD, "Tạ&o Rãnh Bên Trái", "Tạo Rãnh Bên Trái (x,y) :", {&S::dangtaoranhbentrai}},
    {33159, TD, "Sửa Rãn&h Bên Trái", "Sửa rãnh bên trái (Kích vào các ô trắng) (x,y) :", {&S::dangsuaranhbentrai}},
    {33162, TD, "Xóa &Rãnh Bên Trái", "Xoa rãnh bên trái (Kích vào các ô trắng) (x,y) :", {&S::dangxoaranhbentrai}},
    {33164, TD, "&Tạo Rãnh Bên Phải", "Tạo Rãnh Bên Phải (x,y) :", {&S::dangtaoranhbenphai}},
    {33165, TD, "&Sửa Rãnh Bên Phải", "Sửa rãnh bên phải (Kích vào các ô trắng) (x,y) :", {&S::dangsuaranhbenphai}},
    {33166, TD, "&Xóa Rãnh Bên Phải", "Xoa rãnh bên phải (Kích vào các ô trắng) (x,y) :", {&S::dangxoaranhbenphai}},
    {33217, TD, "&Tạo Hố Ga Cống Dọc \tCtrl+Q", "Tạo Hố Gia Cống Dọc (x,y) :", {&S::dangtaohogacongdoc}},
    {33218,
     TD,
     "&Sửa Hố Ga Cống Dọc\tCtrl+W",
     "Sửa hố ga cống dọc (Kích vào các ô trắng) (x,y) :",
     {&S::dangsuahogacongdoc}},
    {33222,
     TD,
     "&Xóa Hố Ga Cống Dọc\tCtrl+E",
     "Xóa hố ga cống dọc (Kích vào các ô trắng) (x,y) :",
     {&S::dangxoahogacongdoc}},
    {33225,
     TD,
     "Sửa Độ Dốc Ống Cống\tCtrl+R",
     "Sửa dộ dốc cống dọc (Kích vào các ô trắng trên khung ghi chú) (x,y) :",
     {&S::dangsuadodocongcong}},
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
    {33086, BD, "&Sửa Trắc Ngang\tF4", " Sửa trắc ngang, kích vào các ô đen trên bản vẽ ", {&S::dangsuatracngangbd}},
    {33088, BD, "&Xóa Trắc Ngang\tDelete", " Xóa trắc ngang, kích vào các ô đen trên bản vẽ", {&S::dangxoatracngangbd}},
    {33092,
     BD,
     "&Nhập Trắc Ngang Tại TĐ_TC_PG",
     "  Nhập trắc ngang, kích vào các ô đen trên bản vẽ",
     {&S::dangnhaptracngangtaitdtcpgbd}},
    {33095, BD, "Sửa Đường Cong Nằm", "  Sửa đường cong nằm ", {&S::dangsuaduongcongnambd}},
    {33097, BD, "Xóa Đường Cong Nằm", " Xóa đường cong nằm", {&S::dangxoaduongcongnambd}},
    {33206, BD, "&Tạo Điểm Cao Độ", " Nhấn chuột trái để nhập điểm cho bản vẽ :", {&S::dangtaodiemcaodobd}},
    {33207, BD, "&Sửa Điểm Cao Độ", " Nhấn chuột trái vào ô trắng để sửa điểm cao độ :", {&S::dangsuadiemcaodobd}},
    {33210, BD, "&Di Chuyển Cao Độ", " Nhấn chuột trái vào ô trắng rồi di chuyển :", {&S::dangdichuyencaodobd}},
    {33208, BD, "&Xóa Điểm Cao Độ", " Nhấn chuột trái vào ô trắng để xóa điểm cao độ :", {&S::dangxoadiemcaodobd}},
    {33233, BD, "&Viết Chữ", " Nhấn chuột trái vào vị trí cần viết chữ :", {&S::dangvietchubd}},
    {33234, BD, "&Sửa Chữ", " Nhấn chuột trái vào ô trắng để sửa chữ :", {&S::dangsuachubd}},
    {33235,
     BD,
     "&Di Chuyển Chữ",
     " Nhấn chuột trái vào ô trắng rồi kéo đến vị trí cần thiết :",
     {&S::dangdichuyenchubd}},
    {33237, BD, "Xóa Chữ", " Nhấn chuột trái vào ô trắng để xóa chữ viết :", {&S::dangxoachubd}},
    {33239,
     BD,
     "&Tạo Đường Thẳng",
     " Nhấn chuột trái để tìm điểm thứ nhất của đường thẳng :",
     {&S::dangtaoduongthangbd}},
    {33240, BD, "&Sửa Đường Thẳng", " Nhấn chuột trái vào ô trắng để sửa đường thẳng :", {&S::dangsuaduongthangbd}},
    {33241,
     BD,
     "&Di Chuyển Đường Thẳng",
     " Nhấn chuột trái vào ô trắng rồi kéo thả để di chuyển đường thẳng :",
     {&S::dangdichuyenduongthangbd}},
    {33242, BD, "&Xóa Đường Thẳng", " Nhấn chuột trái vào ô trắng để xóa đường thẳng :", {&S::dangxoaduongthangbd}},
    {33204,
     BD,
     "&Chèn Thêm Tam Giác Điểm",
     " Chèn thêm tam giác, nhấn chuột tim điểm thứ nhất :",
     {&S::dangchenthemtamgiacdiembd}},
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
        popup("Đường &Tự Nhiên", {32929, 32934, 32936, 32938, 32940}),
        popup("Đường Thiết &Kế", {32931, 32945, 32946, 32947, 32948}),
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
        popup("&Trắc Ngang", {33086, 33088, 33092}),         popup("Đường &Cong Nằm", {33095, 33097}),
        popup("Điểm Cao &Độ", {33206, 33207, 33210, 33208}), popup("C&hữ", {33233, 33234, 33235, 33237}),
        popup("Đường Th&ẳng", {33239, 33240, 33241, 33242}),
    };
}

std::vector<lv::ui::MenuEntry> mucdongmucbinhdo() {
    return {lv::ui::menuPopup(Str("Đường Đồng &Mức"),
                              {lv::ui::menuItem(33176, Str("&Xem Bố Trí Lưới Tam Giác\tCtrl+G")),
                               lv::ui::menuItem(33175, Str("&Vẽ Đường Đồng Mức\tCtrl+M")), muc(33204)})};
}

} // namespace lumvira
