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
    {kTaoTuNhien, TD, "&Tạo Đường Tự Nhiên", "Đường Tự Nhiên  (x,y)  :", {&S::dangtaoduongtunhien}, nullptr, 332},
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
    {kDiChuyenTuNhien,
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
    {kTaoThietKe, TD, "Tạo Đường Thiết &Kế", "Đường Thiết Kế  (x,y)  :", {&S::dangtaoduongthietke}, nullptr, 337},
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
    {kDiChuyenThietKe,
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
    {kTaoCongNam,
     TD,
     "&Tạo Đường Cong Nằm Có Điều Chỉnh",
     "Tạo và điều chỉnh đường cong nằm (x) :",
     {&S::dangtaoduongcongnam},
     nullptr,
     342},
    {kSuaCongNam, TD, "&Sửa Đường Cong Nằm", "Sửa Đường cong nằm (x,y) :", {&S::dangsuaduongcongnam}, nullptr, 343},
    {kXoaCongNam, TD, "&Xóa Đường Cong Nằm", "Xóa Đường Cong Nằm (x) :", {&S::dangxoaduongcongnam}, nullptr, 344},
    {kCongDung, TD, "Đườn&g Cong Đứng", "Lumvira Cong Đứng  (x,y) :", {&S::dangduongcongdung}, nullptr, 345},
    {kTaoCongTrinh,
     TD,
     "&Tạo Vị Trí Công Trình",
     "Tạo vị trí xây dựng công trình trên bản vẽ (x,y) :",
     {&S::dangtaovitricongtrinh},
     nullptr,
     346},
    {kSuaCongTrinh,
     TD,
     "&Sửa Vị Trí Công Trình",
     "Sửa vị trí xây dựng công trình trên bản vẽ (x,y) :",
     {&S::dangsuavitricongtrinh},
     nullptr,
     347},
    {kDiChuyenCongTrinh,
     TD,
     "&Di Chuyển Vị Trí Công Trình",
     "Di Chuyển Vị Trí Công Trình (x,y) :",
     {&S::dangdichuyenvitricongtrinh},
     nullptr,
     348},
    {kXoaCongTrinh,
     TD,
     "&Xóa Vị Trí Công Trình",
     "Xóa vị trí xây dựng công trình trên bản vẽ (x,y) :",
     {&S::dangxoavitricongtrinh},
     nullptr,
     349},
    {kVietChu, TD, "&Viết Chữ", "Viết chữ lên bản vẽ theo tọa độ của mouse (x,y) :", {&S::dangvietchu}, nullptr, 350},
    {kSuaChu, TD, "&Sửa Chữ", "Sửa chữ trên bản vẽ theo tọa độ của mouse (x,y) :", {&S::dangsuachu}, nullptr, 351},
    {kDiChuyenChu, TD, "&Di Chuyển Chữ", "Di Chuyển Chữ Viết (x,y) :", {&S::dangdichuyenchu}, nullptr, 352},
    {kXoaChu, TD, "&Xóa Chữ", "Xóa chữ trên bản vẽ theo tọa độ của mouse (x,y) :", {&S::dangxoachu}, nullptr, 353},
    {kTaoDuongThang,
     TD,
     "&Tạo Đường Thẳng",
     "Tạo đường thẳng. Kích chuột trái để lấy điểm thứ 1 (x,y) :",
     {&S::dangtaoduongthang},
     nullptr,
     354},
    {kSuaDuongThang,
     TD,
     "&Sửa Đường Thẳng",
     "Điều Chỉnh Đường Thẳng Trên Bản Vẽ (x,y) :",
     {&S::dangsuaduongthang},
     nullptr,
     355},
    {kDiChuyenDuongThang,
     TD,
     "&Di Chuyển Đường Thẳng",
     "Di Chuyển Đường Thẳng Trên Bản Vẽ (x,y) :",
     {&S::dangdichuyenduongthang},
     nullptr,
     356},
    {kXoaDuongThang,
     TD,
     "&Xóa Đường Thẳng",
     "Xóa Đường Thẳng Trên Bản Vẽ (x,y) :",
     {&S::dangxoaduongthang},
     nullptr,
     357},
    {kTaoMucSoSanh, TD, "&Tạo Mức So Sánh", "Tạo mức so sánh  (x,y) :", {&S::dangtaomucsosanh}},
    {kSuaMucSoSanh, TD, "&Sửa Mức So Sánh", "Sửa Mức So Sánh  (x,y) :", {&S::dangsuamucsosanh}},
    {kXoaMucSoSanh, TD, "&Xóa Mức So Sánh", "Xóa mức so sánh (x,y) :", {&S::dangxoamucsosanh}},
    {kTaoRanhTrai, TD, "Tạ&o Rãnh Bên Trái", "Tạo Rãnh Bên Trái (x,y) :", {&S::dangtaoranhbentrai}},
    {kSuaRanhTrai,
     TD,
     "Sửa Rãn&h Bên Trái",
     "Sửa rãnh bên trái (Kích vào các ô trắng) (x,y) :",
     {&S::dangsuaranhbentrai}},
    {kXoaRanhTrai,
     TD,
     "Xóa &Rãnh Bên Trái",
     "Xoa rãnh bên trái (Kích vào các ô trắng) (x,y) :",
     {&S::dangxoaranhbentrai}},
    {kTaoRanhPhai, TD, "&Tạo Rãnh Bên Phải", "Tạo Rãnh Bên Phải (x,y) :", {&S::dangtaoranhbenphai}},
    {kSuaRanhPhai,
     TD,
     "&Sửa Rãnh Bên Phải",
     "Sửa rãnh bên phải (Kích vào các ô trắng) (x,y) :",
     {&S::dangsuaranhbenphai}},
    {kXoaRanhPhai,
     TD,
     "&Xóa Rãnh Bên Phải",
     "Xoa rãnh bên phải (Kích vào các ô trắng) (x,y) :",
     {&S::dangxoaranhbenphai}},
    {kTaoHoGa,
     TD,
     "&Tạo Hố Ga Cống Dọc \tCtrl+Q",
     "Tạo Hố Gia Cống Dọc (x,y) :",
     {&S::dangtaohogacongdoc},
     "Ctrl+Q",
     0},
    {kSuaHoGa,
     TD,
     "&Sửa Hố Ga Cống Dọc\tCtrl+W",
     "Sửa hố ga cống dọc (Kích vào các ô trắng) (x,y) :",
     {&S::dangsuahogacongdoc},
     "Ctrl+W",
     0},
    {kXoaHoGa,
     TD,
     "&Xóa Hố Ga Cống Dọc\tCtrl+E",
     "Xóa hố ga cống dọc (Kích vào các ô trắng) (x,y) :",
     {&S::dangxoahogacongdoc},
     "Ctrl+E",
     0},
    {kSuaDocCong,
     TD,
     "Sửa Độ Dốc Ống Cống\tCtrl+R",
     "Sửa dộ dốc cống dọc (Kích vào các ô trắng trên khung ghi chú) (x,y) :",
     {&S::dangsuadodocongcong},
     "Ctrl+R",
     0},
    {kXoaTatCa,
     TD,
     "Xóa &Tất Cả",
     "Xóa Tất Cả Các Hạng Mục trên BV (x,y) :",
     {&S::dangxoavitricongtrinh, &S::dangxoachu, &S::dangxoaduongcongnam, &S::dangxoamucsosanh, &S::dangxoaduongtunhien,
      &S::dangxoaduongthietke, &S::dangxoaduongthang}},
    {kDiChuyenTatCa,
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
    {kNhapTracNgangBinhDo,
     BD,
     "&Nhập Trắc Ngang Tại TĐ_TC_PG",
     "  Nhập trắc ngang, kích vào các ô đen trên bản vẽ",
     {&S::dangnhaptracngangtaitdtcpgbd}},
    {kSuaCongNamBinhDo, BD, "Sửa Đường Cong Nằm", "  Sửa đường cong nằm ", {&S::dangsuaduongcongnambd}, nullptr, 343},
    {kXoaCongNamBinhDo, BD, "Xóa Đường Cong Nằm", " Xóa đường cong nằm", {&S::dangxoaduongcongnambd}, nullptr, 344},
    {kTaoDiemCaoDoBinhDo,
     BD,
     "&Tạo Điểm Cao Độ",
     " Nhấn chuột trái để nhập điểm cho bản vẽ :",
     {&S::dangtaodiemcaodobd},
     nullptr,
     404},
    {kSuaDiemCaoDoBinhDo,
     BD,
     "&Sửa Điểm Cao Độ",
     " Nhấn chuột trái vào ô trắng để sửa điểm cao độ :",
     {&S::dangsuadiemcaodobd},
     nullptr,
     405},
    {kDiChuyenCaoDoBinhDo,
     BD,
     "&Di Chuyển Cao Độ",
     " Nhấn chuột trái vào ô trắng rồi di chuyển :",
     {&S::dangdichuyencaodobd},
     nullptr,
     406},
    {kXoaDiemCaoDoBinhDo,
     BD,
     "&Xóa Điểm Cao Độ",
     " Nhấn chuột trái vào ô trắng để xóa điểm cao độ :",
     {&S::dangxoadiemcaodobd},
     nullptr,
     407},
    {kVietChuBinhDo, BD, "&Viết Chữ", " Nhấn chuột trái vào vị trí cần viết chữ :", {&S::dangvietchubd}, nullptr, 350},
    {kSuaChuBinhDo, BD, "&Sửa Chữ", " Nhấn chuột trái vào ô trắng để sửa chữ :", {&S::dangsuachubd}, nullptr, 351},
    {kDiChuyenChuBinhDo,
     BD,
     "&Di Chuyển Chữ",
     " Nhấn chuột trái vào ô trắng rồi kéo đến vị trí cần thiết :",
     {&S::dangdichuyenchubd},
     nullptr,
     352},
    {kXoaChuBinhDo, BD, "Xóa Chữ", " Nhấn chuột trái vào ô trắng để xóa chữ viết :", {&S::dangxoachubd}, nullptr, 353},
    {kTaoDuongThangBinhDo,
     BD,
     "&Tạo Đường Thẳng",
     " Nhấn chuột trái để tìm điểm thứ nhất của đường thẳng :",
     {&S::dangtaoduongthangbd},
     nullptr,
     354},
    {kSuaDuongThangBinhDo,
     BD,
     "&Sửa Đường Thẳng",
     " Nhấn chuột trái vào ô trắng để sửa đường thẳng :",
     {&S::dangsuaduongthangbd},
     nullptr,
     355},
    {kDiChuyenDuongThangBinhDo,
     BD,
     "&Di Chuyển Đường Thẳng",
     " Nhấn chuột trái vào ô trắng rồi kéo thả để di chuyển đường thẳng :",
     {&S::dangdichuyenduongthangbd},
     nullptr,
     356},
    {kXoaDuongThangBinhDo,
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
        popup("Đường &Tự Nhiên", {kTaoTuNhien, kTaoTuNhienDieuChinh, kSuaTuNhien, kDiChuyenTuNhien, kXoaTuNhien}),
        popup("Đường Thiết &Kế", {kTaoThietKe, kTaoThietKeDieuChinh, kSuaThietKe, kDiChuyenThietKe, kXoaThietKe}),
        popup("Đường Cong &Nằm", {kTaoCongNam, kSuaCongNam, kXoaCongNam}),
        muc(kCongDung),
        popup("&Công Trình", {kTaoCongTrinh, kSuaCongTrinh, kDiChuyenCongTrinh, kXoaCongTrinh}),
        popup("C&hữ", {kVietChu, kSuaChu, kDiChuyenChu, kXoaChu}),
        popup("Đường Th&ẳng", {kTaoDuongThang, kSuaDuongThang, kDiChuyenDuongThang, kXoaDuongThang}),
        popup("&Mức So Sánh", {kTaoMucSoSanh, kSuaMucSoSanh, kXoaMucSoSanh}),
        popup("&Rãnh Dọc", {kTaoRanhTrai, kSuaRanhTrai, kXoaRanhTrai, 0, kTaoRanhPhai, kSuaRanhPhai, kXoaRanhPhai}),
        popup("&Hố Ga Cống Dọc", {kTaoHoGa, kSuaHoGa, kXoaHoGa, kSuaDocCong}),
        muc(kXoaTatCa),
        muc(kDiChuyenTatCa),
    };
}

std::vector<lv::ui::MenuEntry> popupSuaBinhDo() {
    return {
        popup("&Trắc Ngang", {kSuaTracNgangBinhDo, kXoaTracNgangBinhDo, kNhapTracNgangBinhDo}),
        popup("Đường &Cong Nằm", {kSuaCongNamBinhDo, kXoaCongNamBinhDo}),
        popup("Điểm Cao &Độ", {kTaoDiemCaoDoBinhDo, kSuaDiemCaoDoBinhDo, kDiChuyenCaoDoBinhDo, kXoaDiemCaoDoBinhDo}),
        popup("C&hữ", {kVietChuBinhDo, kSuaChuBinhDo, kDiChuyenChuBinhDo, kXoaChuBinhDo}),
        popup("Đường Th&ẳng",
              {kTaoDuongThangBinhDo, kSuaDuongThangBinhDo, kDiChuyenDuongThangBinhDo, kXoaDuongThangBinhDo}),
    };
}

std::vector<lv::ui::MenuEntry> mucdongmucbinhdo() {
    return {
        lv::ui::menuPopup(Str("Đường Đồng &Mức"), {mucLenh(bangLenhSuaChuot(), kXemLuoiTamGiac),
                                                   mucLenh(bangLenhSuaChuot(), kVeDuongDongMuc), muc(kChenTamGiac)})};
}

std::vector<int> nutSuaTracDoc() {
    return {kTaoTuNhien,
            kTaoThietKe,
            0,
            kTaoTuNhienDieuChinh,
            kTaoThietKeDieuChinh,
            kTaoCongNam,
            kCongDung,
            kVietChu,
            kTaoCongTrinh,
            kTaoDuongThang,
            0,
            kSuaTuNhien,
            kSuaThietKe,
            kSuaCongNam,
            kSuaChu,
            kSuaCongTrinh,
            kSuaDuongThang,
            0,
            kDiChuyenTuNhien,
            kDiChuyenThietKe,
            kDiChuyenChu,
            kDiChuyenCongTrinh,
            kDiChuyenDuongThang,
            0,
            kXoaTuNhien,
            kXoaThietKe,
            kXoaCongNam,
            kXoaChu,
            kXoaCongTrinh,
            kXoaDuongThang};
}

std::vector<int> nutSuaBinhDo() {
    return {kSuaTracNgangBinhDo,
            kXoaTracNgangBinhDo,
            0,
            kSuaCongNamBinhDo,
            kXoaCongNamBinhDo,
            0,
            kTaoDiemCaoDoBinhDo,
            kSuaDiemCaoDoBinhDo,
            kDiChuyenCaoDoBinhDo,
            kXoaDiemCaoDoBinhDo,
            0,
            kVietChuBinhDo,
            kSuaChuBinhDo,
            kDiChuyenChuBinhDo,
            kXoaChuBinhDo,
            0,
            kTaoDuongThangBinhDo,
            kSuaDuongThangBinhDo,
            kDiChuyenDuongThangBinhDo,
            kXoaDuongThangBinhDo};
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
