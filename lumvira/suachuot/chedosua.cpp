/*
 * Keeps one fixed table of mouse-editing commands for the profile and plan sheets, together with
 * the functions that read it. A command is found by its id and its row's flags are set in a
 * CheDoSua; the mouse handlers then walk the rows whose flag is on, and the painters ask which
 * marks to draw. Rows point at members of CheDoSua and of the sheet's mouse context, so the loops
 * need not name single modes. Setting a command only adds flags, so the old ones have to be
 * cleared first. Table order decides the order of action, while menus and toolbars follow their
 * own lists.
 */
#include "suachuot/chedosua.h"

#include "suachuot/chuot_binhdo.h"
#include "suachuot/chuot_tracdoc.h"

using lv::Str;

namespace lumvira {

using namespace suachuot;

namespace {

using S = CheDoSua;
using TDC = suachuot::ChuotTracDoc;
using BDC = suachuot::ChuotBinhDo;
// Short names for the sheets keep the rows below narrow; a row's sheet also tells which of td and
// bd the mouse code will read.
constexpr BanVe TD = BanVe::TracDoc;
constexpr BanVe BD = BanVe::BinhDo;

// A new mode needs a row here and its id in a menu or toolbar list below. Move rows with care:
// when a group command has several modes on, their actions run in table order, not in the order of
// the group's flag list. Unused slots of co are null, and moiCheDoBat takes an empty second slot
// as the sign of a single mode. kXoaTatCa already fills all seven slots, so an eighth flag would
// need a larger array. A single mode fills td or bd to match its banve, since the mouse handlers
// look only at that one.
constexpr LenhCheDo kLenh[] = {
    // Profile sheet, in the order a release acts on the modes that are on.
    {.id = kTaoTuNhien,
     .banve = TD,
     .menu = "&Tạo Đường Tự Nhiên",
     .nhacnho = "Đường Tự Nhiên  (x,y)  :",
     .co = {&S::dangtaoduongtunhien},
     .hinh = 332,
     .td = {.nha = &TDC::taoTuNhien}},
    {.id = kTaoThietKe,
     .banve = TD,
     .menu = "Tạo Đường Thiết &Kế",
     .nhacnho = "Đường Thiết Kế  (x,y)  :",
     .co = {&S::dangtaoduongthietke},
     .hinh = 337,
     .td = {.nha = &TDC::taoThietKe}},
    {.id = kSuaThietKe,
     .banve = TD,
     .menu = "&Sửa Đường Thiết Kế\tF7",
     .nhacnho = "Sửa đường thiết kế  (x,y) :",
     .co = {&S::dangsuaduongthietke},
     .hinh = 339,
     .danhdau = DanhDau::DinhThietKe,
     .td = {.nha = &TDC::suaThietKe}},
    {.id = kXoaThietKe,
     .banve = TD,
     .menu = "&Xóa Đường Thiết Kế\tF10",
     .nhacnho = "Xóa đường thiết kế (đường đỏ)  (x,y) :",
     .co = {&S::dangxoaduongthietke},
     .hinh = 341,
     .danhdau = DanhDau::DinhThietKe,
     .td = {.nha = &TDC::xoaThietKe}},
    {.id = kSuaTuNhien,
     .banve = TD,
     .menu = "&Sửa Đường Tự Nhiên\tF4",
     .nhacnho = "Sửa Đường Tự Nhiên  (x,y) :",
     .co = {&S::dangsuaduongtunhien},
     .hinh = 334,
     .danhdau = DanhDau::DiemTuNhien,
     .td = {.nha = &TDC::suaTuNhien}},
    {.id = kXoaTuNhien,
     .banve = TD,
     .menu = "&Xóa Đường Tự Nhiên\tDelete",
     .nhacnho = "Xóa Đường Tự Nhiên  (x,y) :",
     .co = {&S::dangxoaduongtunhien},
     .hinh = 336,
     .danhdau = DanhDau::DiemTuNhien,
     .td = {.nha = &TDC::xoaTuNhien}},
    {.id = kXoaCongNam,
     .banve = TD,
     .menu = "&Xóa Đường Cong Nằm",
     .nhacnho = "Xóa Đường Cong Nằm (x) :",
     .co = {&S::dangxoaduongcongnam},
     .hinh = 344,
     .danhdau = DanhDau::CongNam,
     .td = {.nha = &TDC::xoaDuongCong}},
    {.id = kTaoCongNam,
     .banve = TD,
     .menu = "&Tạo Đường Cong Nằm Có Điều Chỉnh",
     .nhacnho = "Tạo và điều chỉnh đường cong nằm (x) :",
     .co = {&S::dangtaoduongcongnam},
     .hinh = 342,
     .td = {.nha = &TDC::taoDuongCong}},
    {.id = kSuaMucSoSanh,
     .banve = TD,
     .menu = "&Sửa Mức So Sánh",
     .nhacnho = "Sửa Mức So Sánh  (x,y) :",
     .co = {&S::dangsuamucsosanh},
     .danhdau = DanhDau::MucSoSanh,
     .td = {.nha = &TDC::suaMucSoSanh}},
    {.id = kXoaMucSoSanh,
     .banve = TD,
     .menu = "&Xóa Mức So Sánh",
     .nhacnho = "Xóa mức so sánh (x,y) :",
     .co = {&S::dangxoamucsosanh},
     .danhdau = DanhDau::MucSoSanh,
     .td = {.nha = &TDC::xoaMucSoSanh}},
    {.id = kSuaCongNam,
     .banve = TD,
     .menu = "&Sửa Đường Cong Nằm",
     .nhacnho = "Sửa Đường cong nằm (x,y) :",
     .co = {&S::dangsuaduongcongnam},
     .hinh = 343,
     .danhdau = DanhDau::CongNam,
     .td = {.nha = &TDC::suaDuongCong}},
    {.id = kTaoTuNhienDieuChinh,
     .banve = TD,
     .menu = "Tạo Đường Tự &Nhiên Có Điều Chỉnh\tF3",
     .nhacnho = "Tạo đường tự nhiên có điều chỉnh số liệu (x,y) :",
     .co = {&S::dangtaoduongtunhiencodieuchinh},
     .hinh = 333,
     .td = {.nha = &TDC::taoTuNhienCoDieuChinh}},
    {.id = kTaoThietKeDieuChinh,
     .banve = TD,
     .menu = "&Tạo Đường Thiết Kế Có Điều Chỉnh\tF6",
     .nhacnho = "Tạo đường thiết kế có điều chỉnh số liệu (x,y) :",
     .co = {&S::dangtaoduongthietkecodieuchinh},
     .hinh = 338,
     .td = {.nha = &TDC::taoThietKeCoDieuChinh}},
    {.id = kCongDung,
     .banve = TD,
     .menu = "Đườn&g Cong Đứng",
     .nhacnho = "Lumvira Cong Đứng  (x,y) :",
     .co = {&S::dangduongcongdung},
     .hinh = 345,
     .danhdau = DanhDau::DinhThietKe,
     .td = {.nha = &TDC::duongCongDung}},
    {.id = kTaoMucSoSanh,
     .banve = TD,
     .menu = "&Tạo Mức So Sánh",
     .nhacnho = "Tạo mức so sánh  (x,y) :",
     .co = {&S::dangtaomucsosanh},
     .td = {.nha = &TDC::taoMucSoSanh}},
    {.id = kVietChu,
     .banve = TD,
     .menu = "&Viết Chữ",
     .nhacnho = "Viết chữ lên bản vẽ theo tọa độ của mouse (x,y) :",
     .co = {&S::dangvietchu},
     .hinh = 350,
     .td = {.nha = &TDC::vietChu}},
    {.id = kSuaChu,
     .banve = TD,
     .menu = "&Sửa Chữ",
     .nhacnho = "Sửa chữ trên bản vẽ theo tọa độ của mouse (x,y) :",
     .co = {&S::dangsuachu},
     .hinh = 351,
     .danhdau = DanhDau::ChuTracDoc,
     .td = {.nha = &TDC::suaChu}},
    {.id = kXoaChu,
     .banve = TD,
     .menu = "&Xóa Chữ",
     .nhacnho = "Xóa chữ trên bản vẽ theo tọa độ của mouse (x,y) :",
     .co = {&S::dangxoachu},
     .hinh = 353,
     .danhdau = DanhDau::ChuTracDoc,
     .td = {.nha = &TDC::xoaChu}},
    {.id = kTaoCongTrinh,
     .banve = TD,
     .menu = "&Tạo Vị Trí Công Trình",
     .nhacnho = "Tạo vị trí xây dựng công trình trên bản vẽ (x,y) :",
     .co = {&S::dangtaovitricongtrinh},
     .hinh = 346,
     .td = {.nha = &TDC::taoCongTrinh}},
    {.id = kSuaCongTrinh,
     .banve = TD,
     .menu = "&Sửa Vị Trí Công Trình",
     .nhacnho = "Sửa vị trí xây dựng công trình trên bản vẽ (x,y) :",
     .co = {&S::dangsuavitricongtrinh},
     .hinh = 347,
     .danhdau = DanhDau::CongTrinh,
     .td = {.nha = &TDC::suaCongTrinh}},
    {.id = kXoaCongTrinh,
     .banve = TD,
     .menu = "&Xóa Vị Trí Công Trình",
     .nhacnho = "Xóa vị trí xây dựng công trình trên bản vẽ (x,y) :",
     .co = {&S::dangxoavitricongtrinh},
     .hinh = 349,
     .danhdau = DanhDau::CongTrinh,
     .td = {.nha = &TDC::xoaCongTrinh}},
    {.id = kTaoDuongThang,
     .banve = TD,
     .menu = "&Tạo Đường Thẳng",
     .nhacnho = "Tạo đường thẳng. Kích chuột trái để lấy điểm thứ 1 (x,y) :",
     .co = {&S::dangtaoduongthang},
     .hinh = 354,
     .td = {.keo = &TDC::bangDuongThang, .nha = &TDC::duongThang}},
    {.id = kXoaDuongThang,
     .banve = TD,
     .menu = "&Xóa Đường Thẳng",
     .nhacnho = "Xóa Đường Thẳng Trên Bản Vẽ (x,y) :",
     .co = {&S::dangxoaduongthang},
     .hinh = 357,
     .danhdau = DanhDau::DuongThangTracDoc,
     .td = {.nha = &TDC::xoaDuongThang}},
    {.id = kSuaDuongThang,
     .banve = TD,
     .menu = "&Sửa Đường Thẳng",
     .nhacnho = "Điều Chỉnh Đường Thẳng Trên Bản Vẽ (x,y) :",
     .co = {&S::dangsuaduongthang},
     .hinh = 355,
     .danhdau = DanhDau::DuongThangTracDoc,
     .td = {.nha = &TDC::suaDuongThang}},
    {.id = kTaoRanhTrai,
     .banve = TD,
     .menu = "Tạ&o Rãnh Bên Trái",
     .nhacnho = "Tạo Rãnh Bên Trái (x,y) :",
     .co = {&S::dangtaoranhbentrai},
     .td = {.nha = &TDC::taoRanhTrai}},
    {.id = kSuaRanhTrai,
     .banve = TD,
     .menu = "Sửa Rãn&h Bên Trái",
     .nhacnho = "Sửa rãnh bên trái (Kích vào các ô trắng) (x,y) :",
     .co = {&S::dangsuaranhbentrai},
     .danhdau = DanhDau::RanhTrai,
     .td = {.nha = &TDC::suaRanhTrai}},
    {.id = kXoaRanhTrai,
     .banve = TD,
     .menu = "Xóa &Rãnh Bên Trái",
     .nhacnho = "Xoa rãnh bên trái (Kích vào các ô trắng) (x,y) :",
     .co = {&S::dangxoaranhbentrai},
     .danhdau = DanhDau::RanhTrai,
     .td = {.nha = &TDC::xoaRanhTrai}},
    {.id = kTaoRanhPhai,
     .banve = TD,
     .menu = "&Tạo Rãnh Bên Phải",
     .nhacnho = "Tạo Rãnh Bên Phải (x,y) :",
     .co = {&S::dangtaoranhbenphai},
     .td = {.nha = &TDC::taoRanhPhai}},
    {.id = kSuaRanhPhai,
     .banve = TD,
     .menu = "&Sửa Rãnh Bên Phải",
     .nhacnho = "Sửa rãnh bên phải (Kích vào các ô trắng) (x,y) :",
     .co = {&S::dangsuaranhbenphai},
     .danhdau = DanhDau::RanhPhai,
     .td = {.nha = &TDC::suaRanhPhai}},
    {.id = kXoaRanhPhai,
     .banve = TD,
     .menu = "&Xóa Rãnh Bên Phải",
     .nhacnho = "Xoa rãnh bên phải (Kích vào các ô trắng) (x,y) :",
     .co = {&S::dangxoaranhbenphai},
     .danhdau = DanhDau::RanhPhai,
     .td = {.nha = &TDC::xoaRanhPhai}},
    {.id = kTaoHoGa,
     .banve = TD,
     .menu = "&Tạo Hố Ga Cống Dọc \tCtrl+Q",
     .nhacnho = "Tạo Hố Gia Cống Dọc (x,y) :",
     .co = {&S::dangtaohogacongdoc},
     .phim = "Ctrl+Q",
     .td = {.nha = &TDC::taoHoGa}},
    {.id = kSuaHoGa,
     .banve = TD,
     .menu = "&Sửa Hố Ga Cống Dọc\tCtrl+W",
     .nhacnho = "Sửa hố ga cống dọc (Kích vào các ô trắng) (x,y) :",
     .co = {&S::dangsuahogacongdoc},
     .phim = "Ctrl+W",
     .danhdau = DanhDau::HoGa,
     .td = {.nha = &TDC::suaHoGa}},
    {.id = kXoaHoGa,
     .banve = TD,
     .menu = "&Xóa Hố Ga Cống Dọc\tCtrl+E",
     .nhacnho = "Xóa hố ga cống dọc (Kích vào các ô trắng) (x,y) :",
     .co = {&S::dangxoahogacongdoc},
     .phim = "Ctrl+E",
     .danhdau = DanhDau::HoGa,
     .td = {.nha = &TDC::xoaHoGa}},
    {.id = kSuaDocCong,
     .banve = TD,
     .menu = "Sửa Độ Dốc Ống Cống\tCtrl+R",
     .nhacnho = "Sửa dộ dốc cống dọc (Kích vào các ô trắng trên khung ghi chú) (x,y) :",
     .co = {&S::dangsuadodocongcong},
     .phim = "Ctrl+R",
     .danhdau = DanhDau::DocCong,
     .td = {.nha = &TDC::doDocCong}},
    {.id = kDiChuyenTuNhien,
     .banve = TD,
     .menu = "&Di Chuyển Đường Tự Nhiên",
     .nhacnho = "Di chuyển đường tự nhiên (x,y) :",
     .co = {&S::dangdichuyenduongtunhien},
     .hinh = 335,
     .danhdau = DanhDau::DiemTuNhien,
     .chon = &S::dachondiemtunhien,
     .chiso = &S::chonduongtunhien,
     .td = {.bam = &TDC::chonTuNhien, .nha = &TDC::keoTuNhien}},
    {.id = kDiChuyenThietKe,
     .banve = TD,
     .menu = "&Di Chuyển Đường Thiết Kế",
     .nhacnho = "Di chuyển đường thiết kế (x,y) :",
     .co = {&S::dangdichuyenduongthietke},
     .hinh = 340,
     .danhdau = DanhDau::DinhThietKe,
     .chon = &S::dachondinhthietke,
     .chiso = &S::chondinhthietke,
     .td = {.bam = &TDC::chonThietKe, .nha = &TDC::keoThietKe}},
    {.id = kDiChuyenChu,
     .banve = TD,
     .menu = "&Di Chuyển Chữ",
     .nhacnho = "Di Chuyển Chữ Viết (x,y) :",
     .co = {&S::dangdichuyenchu},
     .hinh = 352,
     .danhdau = DanhDau::ChuTracDoc,
     .chon = &S::dachonchu,
     .chiso = &S::chonchu,
     .td = {.bam = &TDC::chonChu, .nha = &TDC::keoChu}},
    {.id = kDiChuyenCongTrinh,
     .banve = TD,
     .menu = "&Di Chuyển Vị Trí Công Trình",
     .nhacnho = "Di Chuyển Vị Trí Công Trình (x,y) :",
     .co = {&S::dangdichuyenvitricongtrinh},
     .hinh = 348,
     .danhdau = DanhDau::CongTrinh,
     .chon = &S::dachoncongtrinh,
     .chiso = &S::choncongtrinh,
     .td = {.bam = &TDC::chonCongTrinh, .nha = &TDC::keoCongTrinh}},
    {.id = kDiChuyenDuongThang,
     .banve = TD,
     .menu = "&Di Chuyển Đường Thẳng",
     .nhacnho = "Di Chuyển Đường Thẳng Trên Bản Vẽ (x,y) :",
     .co = {&S::dangdichuyenduongthang},
     .hinh = 356,
     .danhdau = DanhDau::DuongThangTracDoc,
     .chon = &S::dachonduongthang,
     .chiso = &S::chonduongthang,
     .td = {.bam = &TDC::chonDuongThang, .nha = &TDC::keoDuongThang}},
    // The group commands: their flags are the single modes above.
    {.id = kXoaTatCa,
     .banve = TD,
     .menu = "Xóa &Tất Cả",
     .nhacnho = "Xóa Tất Cả Các Hạng Mục trên BV (x,y) :",
     .co = {&S::dangxoavitricongtrinh, &S::dangxoachu, &S::dangxoaduongcongnam, &S::dangxoamucsosanh,
            &S::dangxoaduongtunhien, &S::dangxoaduongthietke, &S::dangxoaduongthang}},
    {.id = kDiChuyenTatCa,
     .banve = TD,
     .menu = "&Di Chuyển Tất Cả ",
     .nhacnho = nullptr,
     .co = {&S::dangdichuyenchu, &S::dangdichuyenvitricongtrinh, &S::dangdichuyenduongthietke,
            &S::dangdichuyenduongtunhien, &S::dangdichuyenduongthang}},
    // Plan sheet, likewise.
    {.id = kSuaTracNgangBinhDo,
     .banve = BD,
     .menu = "&Sửa Trắc Ngang\tF4",
     .nhacnho = " Sửa trắc ngang, kích vào các ô đen trên bản vẽ ",
     .co = {&S::dangsuatracngangbd},
     .hinh = 371,
     .danhdau = DanhDau::TracNgang,
     .bd = {.nha = &BDC::suaMatCat}},
    {.id = kXoaTracNgangBinhDo,
     .banve = BD,
     .menu = "&Xóa Trắc Ngang\tDelete",
     .nhacnho = " Xóa trắc ngang, kích vào các ô đen trên bản vẽ",
     .co = {&S::dangxoatracngangbd},
     .hinh = 372,
     .danhdau = DanhDau::TracNgang,
     .bd = {.nha = &BDC::xoaMatCat}},
    {.id = kNhapTracNgangBinhDo,
     .banve = BD,
     .menu = "&Nhập Trắc Ngang Tại TĐ_TC_PG",
     .nhacnho = "  Nhập trắc ngang, kích vào các ô đen trên bản vẽ",
     .co = {&S::dangnhaptracngangtaitdtcpgbd},
     .danhdau = DanhDau::DiemChinh,
     .bd = {.nha = &BDC::nhapTaiDiemChinh}},
    {.id = kSuaCongNamBinhDo,
     .banve = BD,
     .menu = "Sửa Đường Cong Nằm",
     .nhacnho = "  Sửa đường cong nằm ",
     .co = {&S::dangsuaduongcongnambd},
     .hinh = 343,
     .danhdau = DanhDau::DiemTuyen,
     .bd = {.nha = &BDC::suaDuongCong}},
    {.id = kXoaCongNamBinhDo,
     .banve = BD,
     .menu = "Xóa Đường Cong Nằm",
     .nhacnho = " Xóa đường cong nằm",
     .co = {&S::dangxoaduongcongnambd},
     .hinh = 344,
     .danhdau = DanhDau::DiemTuyen,
     .bd = {.nha = &BDC::xoaDuongCong}},
    {.id = kTaoDiemCaoDoBinhDo,
     .banve = BD,
     .menu = "&Tạo Điểm Cao Độ",
     .nhacnho = " Nhấn chuột trái để nhập điểm cho bản vẽ :",
     .co = {&S::dangtaodiemcaodobd},
     .hinh = 404,
     .bd = {.nha = &BDC::taoDiemCaoDo}},
    {.id = kSuaDiemCaoDoBinhDo,
     .banve = BD,
     .menu = "&Sửa Điểm Cao Độ",
     .nhacnho = " Nhấn chuột trái vào ô trắng để sửa điểm cao độ :",
     .co = {&S::dangsuadiemcaodobd},
     .hinh = 405,
     .danhdau = DanhDau::DiemCaoDo,
     .bd = {.nha = &BDC::suaDiemCaoDo}},
    {.id = kDiChuyenCaoDoBinhDo,
     .banve = BD,
     .menu = "&Di Chuyển Cao Độ",
     .nhacnho = " Nhấn chuột trái vào ô trắng rồi di chuyển :",
     .co = {&S::dangdichuyencaodobd},
     .hinh = 406,
     .danhdau = DanhDau::DiemCaoDo,
     .chon = &S::dachondiemcaodobd,
     .bd = {.bam = &BDC::chonDiemCaoDo, .nha = &BDC::keoDiemCaoDo}},
    {.id = kXoaDiemCaoDoBinhDo,
     .banve = BD,
     .menu = "&Xóa Điểm Cao Độ",
     .nhacnho = " Nhấn chuột trái vào ô trắng để xóa điểm cao độ :",
     .co = {&S::dangxoadiemcaodobd},
     .hinh = 407,
     .danhdau = DanhDau::DiemCaoDo,
     .bd = {.nha = &BDC::xoaDiemCaoDo}},
    {.id = kVietChuBinhDo,
     .banve = BD,
     .menu = "&Viết Chữ",
     .nhacnho = " Nhấn chuột trái vào vị trí cần viết chữ :",
     .co = {&S::dangvietchubd},
     .hinh = 350,
     .bd = {.nha = &BDC::vietChu}},
    {.id = kSuaChuBinhDo,
     .banve = BD,
     .menu = "&Sửa Chữ",
     .nhacnho = " Nhấn chuột trái vào ô trắng để sửa chữ :",
     .co = {&S::dangsuachubd},
     .hinh = 351,
     .danhdau = DanhDau::ChuBinhDo,
     .bd = {.nha = &BDC::suaChu}},
    {.id = kDiChuyenChuBinhDo,
     .banve = BD,
     .menu = "&Di Chuyển Chữ",
     .nhacnho = " Nhấn chuột trái vào ô trắng rồi kéo đến vị trí cần thiết :",
     .co = {&S::dangdichuyenchubd},
     .hinh = 352,
     .danhdau = DanhDau::ChuBinhDo,
     .chon = &S::dachonchubd,
     .bd = {.bam = &BDC::chonChu, .nha = &BDC::keoChu}},
    {.id = kXoaChuBinhDo,
     .banve = BD,
     .menu = "Xóa Chữ",
     .nhacnho = " Nhấn chuột trái vào ô trắng để xóa chữ viết :",
     .co = {&S::dangxoachubd},
     .hinh = 353,
     .danhdau = DanhDau::ChuBinhDo,
     .bd = {.nha = &BDC::xoaChu}},
    {.id = kTaoDuongThangBinhDo,
     .banve = BD,
     .menu = "&Tạo Đường Thẳng",
     .nhacnho = " Nhấn chuột trái để tìm điểm thứ nhất của đường thẳng :",
     .co = {&S::dangtaoduongthangbd},
     .hinh = 354,
     .bd = {.keo = &BDC::bangDuongThang, .nha = &BDC::duongThang}},
    {.id = kSuaDuongThangBinhDo,
     .banve = BD,
     .menu = "&Sửa Đường Thẳng",
     .nhacnho = " Nhấn chuột trái vào ô trắng để sửa đường thẳng :",
     .co = {&S::dangsuaduongthangbd},
     .hinh = 355,
     .danhdau = DanhDau::DuongThangBinhDo,
     .bd = {.nha = &BDC::suaDuongThang}},
    {.id = kDiChuyenDuongThangBinhDo,
     .banve = BD,
     .menu = "&Di Chuyển Đường Thẳng",
     .nhacnho = " Nhấn chuột trái vào ô trắng rồi kéo thả để di chuyển đường thẳng :",
     .co = {&S::dangdichuyenduongthangbd},
     .hinh = 356,
     .danhdau = DanhDau::DuongThangBinhDo,
     .chon = &S::dachonduongthangbd,
     .bd = {.bam = &BDC::chonDuongThang, .nha = &BDC::keoDuongThang}},
    {.id = kXoaDuongThangBinhDo,
     .banve = BD,
     .menu = "&Xóa Đường Thẳng",
     .nhacnho = " Nhấn chuột trái vào ô trắng để xóa đường thẳng :",
     .co = {&S::dangxoaduongthangbd},
     .hinh = 357,
     .danhdau = DanhDau::DuongThangBinhDo,
     .bd = {.nha = &BDC::xoaDuongThang}},
    {.id = kChenTamGiac,
     .banve = BD,
     .menu = "&Chèn Thêm Tam Giác Điểm",
     .nhacnho = " Chèn thêm tam giác, nhấn chuột tim điểm thứ nhất :",
     .co = {&S::dangchenthemtamgiacdiembd},
     .hinh = 409,
     .danhdau = DanhDau::DiemTamGiac,
     .bd = {.keo = &BDC::bangTamGiac, .nha = &BDC::tamGiac}},
};

// Builds a submenu from a list of ids, taking each caption from kLenh so that the text is written
// once. Entries keep the caller's order, not the table's. An id that has no row is left out
// without any message, so when an item does not show up, look first for its row in the table.
lv::ui::MenuEntry popup(const char* ten, std::initializer_list<int> ids) {
    std::vector<lv::ui::MenuEntry> muc;
    for (int id : ids) {
        // Zero is tested before the lookup and becomes a separator. The ditch list, with three
        // ids, a 0 and three more ids, therefore gives seven entries.
        if (id == 0) muc.push_back(lv::ui::menuSeparator());
        else if (const LenhCheDo* l = timLenhCheDo(id)) muc.push_back(lv::ui::menuItem(id, Str(l->menu)));
    }
    return lv::ui::menuPopup(Str(ten), muc);
}

// Makes a single item that sits directly in a menu rather than in a submenu. The id must have a
// row in kLenh, because the lookup result is used without a test; popup(), by contrast, skips an
// id it cannot find.
lv::ui::MenuEntry muc(int id) { return lv::ui::menuItem(id, Str(timLenhCheDo(id)->menu)); }

} // namespace

// The span looks straight into kLenh, which has static storage, so callers may keep it, or the
// address of a row, for as long as the program runs. The rows are constant; what changes at run
// time is the state in CheDoSua.
std::span<const LenhCheDo> bangLenhCheDo() { return kLenh; }

// Searches from the top and returns the first match, so ids have to be unique: a second row with
// the same id would never be found here, yet the walks over the table would still act on it. The
// pointer leads into kLenh and must not be freed. It is null for an id that is no mode command, so
// callers that accept arbitrary ids have to test it.
const LenhCheDo* timLenhCheDo(int id) {
    for (const LenhCheDo& l : kLenh)
        if (l.id == id) return &l;
    return nullptr;
}

// Forgets what the last press picked on one sheet and leaves the other sheet's picks alone. Rows
// without a pick flag are passed over, so in practice only the move modes are touched. The mode
// flags stay as they are: the mode remains on and waits for the next press.
void xoaChon(CheDoSua& s, BanVe b) {
    for (const LenhCheDo& l : kLenh)
        if (l.banve == b && l.chon) {
            // The dot binds tighter than the .* operator, so this first reads the member pointer
            // from the row and then writes the field of s it designates.
            s.*l.chon = 0;
            // The picked index goes back to 0, which means not picked. The profile's move modes
            // keep an index each, but the plan's rows leave chiso null, and a null member pointer
            // must not be followed.
            if (l.chiso) s.*l.chiso = 0;
        }
}

// Tells whether a drag is under way on the sheet: the mouse code uses it to decide on capturing
// the mouse and drawing the drag square. It looks at the pick flags alone and not at the stored
// indexes, so a press action that stores an index without setting its flag would not count as a
// pick.
bool dangChon(const CheDoSua& s, BanVe b) {
    for (const LenhCheDo& l : kLenh)
        if (l.banve == b && l.chon && s.*l.chon) return true;
    return false;
}

namespace {

// The painters hold only their own sheet's flags; every flag of a row of that
// sheet is one of them, so the pointer narrows to it.
template <class F>
bool hien(const F& f, BanVe b, DanhDau m) {
    // The order of the tests matters. The sheet is compared first, so the cast is made only for
    // flags that belong to F; casting a flag of the other sheet would have no defined result.
    // Several rows may ask for the same mark: DinhThietKe is shown while editing, deleting or
    // moving the design line, or the vertical curve mode, is on, and the first such row ends the
    // search. Reading co[0] is enough, because the group rows carry no mark and work through the
    // single rows whose flags they set.
    for (const LenhCheDo& l : kLenh)
        if (l.banve == b && l.danhdau == m && f.*static_cast<int F::*>(l.co[0])) return true;
    return false;
}

} // namespace

// Each overload ties the painter's flag struct to its own sheet, so a caller cannot pair the flags
// of one sheet with the rows of the other.
bool hienDanhDau(const CheDoSuaTracDoc& f, DanhDau m) { return hien(f, BanVe::TracDoc, m); }
bool hienDanhDau(const CheDoSuaBinhDo& f, DanhDau m) { return hien(f, BanVe::BinhDo, m); }

// Goes through both sheets, whichever one is showing, so no mode survives a change of sheet once
// this has run. Flags that also belong to a group row are written twice, which does no harm. The
// pick flags are not touched; xoaChon clears those, one sheet at a time.
void xoatatcachedo(CheDoSua& s) {
    for (const LenhCheDo& l : kLenh)
        for (CoCheDo c : l.co)
            if (c) s.*c = 0;
    // These fields are not reachable through the table, so each is reset by name. A mode that gets
    // its own click count or band flag needs a line here too, or its half-finished state would
    // carry over into the next mode.
    s.davebangtd = 0;
    s.davebangbd = 0;
    s.vuabam = 0;
    // With the counts back at 0, a line or triangle that was only partly clicked is dropped, and
    // the next click counts as the first point again.
    s.solanbamtd = 0;
    s.solanbambd = 0;
}

// Adds the flags of the row to those already set, so calling it without xoatatcachedo first would
// leave the former mode running beside the new one. For kDiChuyenTatCa it sets five flags;
// moiCheDoBat then finds the five single move rows, and a press runs their pick actions starting
// with the natural line, because that row stands first in the table.
void batCheDo(CheDoSua& s, const LenhCheDo& l) {
    // A single mode fills one slot of seven, so the null ones have to be skipped before the member
    // pointer is followed.
    for (CoCheDo c : l.co)
        if (c) s.*c = 1;
}

// Flags are shared between rows, so more than one command can read as on. After kXoaTatCa is
// switched on, kXoaChu is on as well, since its flag is among the seven. The reverse does not
// hold: with kXoaChu alone, the first flag of kXoaTatCa is 0 and the answer is false.
bool dangBat(const CheDoSua& s, const LenhCheDo& l) {
    for (CoCheDo c : l.co)
        if (c && s.*c == 0) return false;
    // A row without flags would arrive here and count as on at all times, so every row has to name
    // at least one flag.
    return true;
}

// Each of the table's profile commands appears here once, grouped by the kind of item it works on.
// The lists are kept by hand: a new profile row stays out of the menu until its id is added. The
// order here is free to change, since the order of action comes from kLenh.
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

// Holds the plan commands except kChenTamGiac, which mucdongmucbinhdo() puts beside the contour
// switches. As on the profile, a new plan row has to be added to one of these lists to be seen.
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

// The first two items are display switches and not modes, so they have no row in kLenh and popup()
// would leave them out. Their items come from the view's command table through mucLenh, and only
// the triangle mode is taken from the mode table.
std::vector<lv::ui::MenuEntry> mucdongmucbinhdo() {
    return {
        lv::ui::menuPopup(Str("Đường Đồng &Mức"), {mucLenh(bangLenhSuaChuot(), kXemLuoiTamGiac),
                                                   mucLenh(bangLenhSuaChuot(), kVeDuongDongMuc), muc(kChenTamGiac)})};
}

// The groups run create, edit, move and delete, with the two plain line modes set apart at the
// front. The list matches the table's images: the profile rows with a hinh are the ones listed,
// while the datum level, ditch, manhole, pipe slope and group commands have none and are reached
// from the menu. Giving one of those a button means giving its row an image too.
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

// Here the buttons are grouped by kind of item, not by action as on the profile.
// kNhapTracNgangBinhDo and kChenTamGiac are left out, although the latter has an image for its
// menu item.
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

// Only rows with phim set are added, which are the four Ctrl keys of the manhole and pipe slope
// modes. The key after the tab in a menu text is mere display and registers nothing. F4 and Delete
// stand in the texts of both sheets, and one accelerator entry sends a single id, so such keys
// cannot be bound from a row here.
void themPhimCheDo(lv::ui::AcceleratorTable& t) {
    for (const LenhCheDo& l : kLenh)
        if (l.phim) t.add(Str(l.phim), l.id);
}

// Has to run after the menu is built, because it changes items that already exist and creates
// none.
void ganHinhCheDo(lv::ui::Menu& m) {
    // A menu need not contain every command: an id that is not found is passed over, so the same
    // call works for a menu that holds just one sheet's items. Rows with hinh 0 are skipped first
    // and leave the item's bitmap as it was.
    for (const LenhCheDo& l : kLenh)
        if (l.hinh != 0)
            if (lv::ui::MenuItem* it = m.findById(l.id)) it->bitmap = l.hinh;
}

} // namespace lumvira
