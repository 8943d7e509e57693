// Joining another project file: its settings replace those of the open
// project and every one of its lists is appended behind the open project's.
#include <algorithm>
#include <memory>
#include <numeric>
#include <tuple>
#include <vector>

#include "duan/truongmatcat.h"
#include "lumviradoc.h"
#include "luotsua.h"
#include "text/format.h"
#include "ui/prompt.h"

using lumvira::ClumviraRecord;
using lv::Str;
using R = ClumviraRecord;

namespace {

// The path last chosen, offered again by the next join of this run.
Str& duongdanghepnoi() {
    // Starts as a wildcard for the first dialog and lasts until the program ends.
    static Str p("*.lvr");
    return p;
}

// One list of the record: its count, its capacity (index 0 included) and the
// arrays of one element.
template <class... M>
struct DanhSach {
    // Shown to the user in the message about a list that would grow too long.
    const char* ten;
    // The count and the arrays are pointers to members, not addresses in one record, so a single
    // constant description works on the open project and on the file's copy alike.
    int R::*dem;
    int succhua;
    std::tuple<M R::*...> mang;

    void doiCho(R& r, int a, int b) const {
        std::apply([&](auto... m) { (std::swap((r.*m)[static_cast<size_t>(a)], (r.*m)[static_cast<size_t>(b)]), ...); },
                   mang);
    }
    // Copies element i of every listed array to place j. dich and nguon may be the same record,
    // which is how noiDanhSach moves elements; the caller then has to choose an order that
    // overwrites nothing still needed.
    void chep(R& dich, int j, const R& nguon, int i) const {
        std::apply([&](auto... m) { (((dich.*m)[static_cast<size_t>(j)] = (nguon.*m)[static_cast<size_t>(i)]), ...); },
                   mang);
    }
};

// Deduces the element types from the member pointers, so the tables below need not spell them out.
template <class... M>
DanhSach<M...> danhSach(const char* ten, int R::*dem, int succhua, M R::*... mang) {
    return {ten, dem, succhua, std::tuple<M R::*...>(mang...)};
}

// The per-section arrays, all of them (duan/truongmatcat.h).
struct DanhSachMatCat {
    // Has the same member names and the same chep as DanhSach, which is all the templates below
    // ask for; no common base is needed.
    const char* ten = "Số trắc ngang";
    int R::*dem = &R::sotracngang;
    int succhua = lumvira::kSoMatCat;

    void chep(R& dich, int j, const R& nguon, int i) const {
        // The fields come from the shared visitor, so a section field added there is joined
        // without a change here.
        lv::duan::moiTruongMatCat([&](auto t) {
            using T = decltype(t);
            lv::duan::mangCua<T>(dich)[static_cast<size_t>(j)] = lv::duan::mangCua<T>(nguon)[static_cast<size_t>(i)];
        });
    }
};
const DanhSachMatCat kMatCat{};

// Every array of a curve has to be named here. One left out would not move with the rest: after a
// join its element 1 would still hold the other file's value beside the open project's other
// values.
const auto kDuongCong =
    danhSach("Số đường cong nằm", &R::soduongcongnam, lumvira::kSoDuongCongNam, &R::dc_lytrinhphangiac, &R::dc_bankinh,
             &R::dc_lchuyentiep, &R::dc_goc, &R::dc_ten, &R::dc_thutu, &R::dc_lnoisieucao, &R::dc_morong,
             &R::dc_sieucao, &R::dc_matduong, &R::dc_rephai, &R::dc_retrai, &R::dc_cuontron, &R::dc_cochuyentiep,
             &R::dc_lytrinhnoidau, &R::dc_lytrinhtiepdau, &R::dc_lytrinhnoicuoi, &R::dc_lytrinhtiepcuoi, &R::dc_t,
             &R::dc_p, &R::dc_kt2, &R::dc_apvaotracngang, &R::dc_morongcahaiben, &R::dc_morongbung, &R::dc_moronglung);

const auto kTuNhienTd = danhSach("Số điểm tự nhiên trắc dọc", &R::sodiemtntd, lumvira::kSoDiemTnTd, &R::lytrinhtntd,
                                 &R::caodotntd, &R::tencoctntd);
const auto kThietKe =
    danhSach("Số đỉnh đường thiết kế", &R::sodinhtk, lumvira::kSoDinhTk, &R::lytrinhtk, &R::caodotk, &R::bankinhdcdung);
const auto kMucSoSanh =
    danhSach("Số mức so sánh", &R::somucsosanh, lumvira::kSoMucSoSanh, &R::lytrinhmss, &R::caodomss);
const auto kChuTd = danhSach("Số chữ trên trắc dọc", &R::sochutd, lumvira::kSoChuTd, &R::chutd_x, &R::chutd_y,
                             &R::chutd_goc, &R::chutd_noidung, &R::chutd_cao, &R::chutd_dam, &R::chutd_nghieng,
                             &R::chutd_gachchan, &R::chutd_gachngang);
const auto kCongTrinh =
    danhSach("Số công trình", &R::socongtrinh, lumvira::kSoCongTrinh, &R::ct_congtrinh, &R::ct_caodomatnuoc,
             &R::ct_cockm, &R::ct_moccaodo, &R::ct_chuduoi, &R::ct_chutren, &R::ct_caodo, &R::ct_lytrinh);
const auto kDuongThangTd = danhSach("Số đường thẳng trên trắc dọc", &R::soduongthangtd, lumvira::kSoDuongThangTd,
                                    &R::dttd_net, &R::dttd_x1, &R::dttd_x2, &R::dttd_y1, &R::dttd_y2);
// Left and right ditch share a capacity constant but have separate counts, so each is checked and
// joined on its own.
const auto kRanhTrai = danhSach("Số điểm rãnh trái", &R::soranhtraitd, lumvira::kSoRanhTd, &R::lytrinhranhtrai,
                                &R::caodoranhtrai, &R::kieuranhtrai);
const auto kRanhPhai = danhSach("Số điểm rãnh phải", &R::soranhphaitd, lumvira::kSoRanhTd, &R::lytrinhranhphai,
                                &R::caodoranhphai, &R::kieuranhphai);
const auto kHoGa = danhSach("Số hố ga", &R::sohoga, lumvira::kSoHoGa, &R::tenhoga, &R::lytrinhhoga, &R::caododayhoga,
                            &R::caododinhhoga, &R::caodomiengcongphai, &R::caodomiengcongtrai, &R::duongkinhtrong,
                            &R::ghichucongtrai, &R::beronghoga, &R::vehoga, &R::veongtrai);
const auto kTuyen = danhSach("Số điểm tuyến", &R::sodiemtuyen, lumvira::kSoDiemTuyen, &R::tuyen_stt, &R::tuyen_chuadung,
                             &R::tuyen_toadox, &R::tuyen_toadoy, &R::tuyen_giatri1, &R::tuyen_giatri2, &R::tuyen_ten);
const auto kCaoDoBd = danhSach("Số điểm cao độ bình đồ", &R::sodiemcaodobd, lumvira::kSoDiemCaoDoBd, &R::cdbd_caodo,
                               &R::cdbd_ten, &R::cdbd_x, &R::cdbd_y);
const auto kChuBd = danhSach("Số chữ trên bình đồ", &R::sochubd, lumvira::kSoChuBd, &R::chubd_x, &R::chubd_y,
                             &R::chubd_goc, &R::chubd_noidung, &R::chubd_cao, &R::chubd_dam, &R::chubd_nghieng,
                             &R::chubd_gachchan, &R::chubd_gachngang);
const auto kDuongThangBd = danhSach("Số đường thẳng trên bình đồ", &R::soduongthangbd, lumvira::kSoDuongThangBd,
                                    &R::dtbd_net, &R::dtbd_x1, &R::dtbd_x2, &R::dtbd_y1, &R::dtbd_y2);
// This list and the next are absent from moiDanhSachKhongGioiHan, because going over their cap
// skips the list and does not stop the join.
const auto kTamGiac = danhSach("Số tam giác", &R::sotamgiac, lumvira::kSoTamGiac, &R::tg_x1, &R::tg_y1, &R::tg_z1,
                               &R::tg_x2, &R::tg_y2, &R::tg_z2, &R::tg_x3, &R::tg_y3, &R::tg_z3);
const auto kDiemTamGiac = danhSach("Số điểm lưới tam giác", &R::sodiemtamgiac, lumvira::kSoDiemTamGiac, &R::diemtg_x,
                                   &R::diemtg_y, &R::diemtg_z);

// The join's own caps of the two terrain lists, below their capacities.
constexpr int kTamGiacToiDa = 8000;
constexpr int kDiemTamGiacToiDa = 6000;

// The descriptions have different types, so f must be a generic callable. ghepFileNoi uses this
// function both to check and to join, which guarantees that each list joined through it was
// checked first.
template <class F>
void moiDanhSachKhongGioiHan(F&& f) {
    f(kMatCat);
    f(kTuNhienTd);
    f(kThietKe);
    f(kMucSoSanh);
    f(kDuongCong);
    f(kChuTd);
    f(kCongTrinh);
    f(kDuongThangTd);
    f(kRanhTrai);
    f(kRanhPhai);
    f(kHoGa);
    f(kTuyen);
    f(kCaoDoBd);
    f(kChuBd);
    f(kDuongThangBd);
}

// ketqua holds the other file as read over a copy of the open project: its
// elements 1..n move up behind the open project's 1..c, which come back from
// coSan. Element 0 and the elements above c + n keep the open project's values.
template <class L>
void noiDanhSach(const L& ds, R& ketqua, const R& coSan) {
    // The caller must make sure that c + n is at most succhua - 1; there is no check here.
    const int c = coSan.*ds.dem;
    const int n = ketqua.*ds.dem;
    // Runs downwards because source and target overlap when n is greater than c. With c = 2 and n
    // = 3 the moves are 3 to 5, 2 to 4, 1 to 3; upwards, 1 to 3 would destroy element 3 before it
    // had moved.
    for (int i = n; i >= 1; --i) ds.chep(ketqua, c + i, ketqua, i);
    // Only after the move may places 1 to c be refilled, since until then they hold elements of
    // the other file.
    for (int i = 1; i <= c; ++i) ds.chep(ketqua, i, coSan, i);
    ketqua.*ds.dem = c + n;
}

// A terrain list over its cap keeps the open project's elements and count.
template <class L>
void noiHoacBoQua(const L& ds, int toiDa, const Str& thongBao, R& ketqua, const R& coSan) {
    // A sum equal to the cap is still joined: 5000 and 3000 triangles make 8000 and pass, one more
    // does not.
    if (coSan.*ds.dem + ketqua.*ds.dem > toiDa) {
        // The answer is not used; either button leads to the same result and the join goes on with
        // the other lists.
        lv::ui::messageBox(thongBao, lv::ui::Buttons::OkCancel);
        // Every slot is restored, element 0 included, because reading the file may have
        // overwritten any of them.
        for (int i = 0; i < ds.succhua; ++i) ds.chep(ketqua, i, coSan, i);
        ketqua.*ds.dem = coSan.*ds.dem;
    } else {
        noiDanhSach(ds, ketqua, coSan);
    }
}

Str thongbaosaiphienbannoi() {
    return Str("Bạn mở file không đúng version\nCó thể bạn vào Menu -> File -> Open file của phần mền "
               "cũ VEMORIKA.....\nSau đó save lại thì bạn mới thực hiện được công việc này.");
}

} // namespace

ClumviraDoc::KetQuaNoi ClumviraDoc::noiFile(std::vector<uint8_t> bytes, const Str& duongdan, R& duan, Str& loi) {
    // The other file is read over a copy of the open project and taken
    // over only when the whole of it was read and every merged list fits.
    auto ketqua = std::make_unique<R>(static_cast<const R&>(duan));
    // duan is assigned only in the last step, so a result other than DaNoi leaves it as it was.
    // loi is filled for Loi alone; for SaiPhienBan the message has already been shown.
    KetQuaNoi kq = docFileNoi(std::move(bytes), duongdan, *ketqua, loi);
    if (kq == KetQuaNoi::DaNoi) kq = ghepFileNoi(duan, *ketqua, duongdan, loi);
    if (kq == KetQuaNoi::DaNoi) duan = std::move(*ketqua);
    return kq;
}

ClumviraDoc::KetQuaNoi ClumviraDoc::docFileNoi(std::vector<uint8_t> bytes, const Str& duongdan, R& ketqua, Str& loi) {
    lv::Archive ar(std::move(bytes));
    try {
        // The version is compared before anything else is read, since exchangeFile expects the
        // current layout. The read lies inside the try, so an ArchiveError here also ends as Loi
        // with a message.
        if (ar.readInt32() != kPhienBan) {
            lv::ui::messageBox(thongbaosaiphienbannoi(), lv::ui::Buttons::OkCancel);
            return KetQuaNoi::SaiPhienBan;
        }
        // A failure in here can leave ketqua partly overwritten, so the caller must discard it
        // unless DaNoi is returned.
        exchangeFile(ar, ketqua);
    } catch (const lv::ArchiveError& e) {
        loi = readFailedMessage(duongdan) + (e.kind() == lv::ArchiveError::Kind::BadCount
                                                 ? Str("\nMột danh sách trong tệp dài hơn sức chứa của chương trình.")
                                                 : Str("\nTệp bị cắt ngắn hoặc sai cấu trúc."));
        return KetQuaNoi::Loi;
    }
    return KetQuaNoi::DaNoi;
}

ClumviraDoc::KetQuaNoi ClumviraDoc::ghepFileNoi(const R& duan, R& ketqua, const Str& duongdan, Str& loi) {
    // All lists are checked before the first one is moved, so a refusal never comes after half a
    // join.
    moiDanhSachKhongGioiHan([&](const auto& ds) {
        const int tong = duan.*ds.dem + ketqua.*ds.dem;
        // Only the first list that does not fit is reported, so loi must arrive empty: old text in
        // it would suppress the check and be taken for a failure. The limit is one less than the
        // capacity because of slot 0; with a capacity of 100, 60 and 40 elements are refused, 60
        // and 39 fit.
        if (loi.isEmpty() && tong > ds.succhua - 1)
            loi = Str("Không nối được file ") + duongdan + Str("\n") + Str(ds.ten) +
                  lv::format(" sau khi nối là %d, vượt quá %d.", tong, ds.succhua - 1);
    });
    if (!loi.isEmpty()) return KetQuaNoi::Loi;
    moiDanhSachKhongGioiHan([&](const auto& ds) { noiDanhSach(ds, ketqua, duan); });
    // The two terrain lists are decided separately, so one may be joined while the other keeps the
    // open project's elements. Neither affects the result, which is DaNoi.
    noiHoacBoQua(kTamGiac, kTamGiacToiDa, Str("Số tam giác điểm vượt quá 8.000 tam giác\n Số tam giác điểm sẽ bị xóa"),
                 ketqua, duan);
    noiHoacBoQua(kDiemTamGiac, kDiemTamGiacToiDa,
                 Str("Số điểm để vẽ lưới tam giác vượt quá 6.000 điểm\n Số điểm cao độ sẽ bị xóa"), ketqua, duan);
    return KetQuaNoi::DaNoi;
}

void ClumviraDoc::OnEditNoidulieutufilekhac() {
    lv::ui::WaitCursor cho;
    lumvira::LuotSua sua(*this);

    Str duongdan;
    if (lv::ui::fileDialogFor(true, "lvr", Str("TÌM FILE CẦN GHÉP NỐI"), duongdanghepnoi(), duongdan)) {
        std::vector<uint8_t> bytes;
        if (!lv::readFile(duongdan.toUtf8(), bytes)) {
            lv::ui::messageBox(cannotOpenMessage(duongdan));
            sua.khongDoi();
            return;
        }
        // Starts empty, as ghepFileNoi requires.
        Str loi;
        // The document itself is passed as the record to replace, so after a successful join the
        // recalculation below works on the merged lists.
        if (noiFile(std::move(bytes), duongdan, *this, loi) == KetQuaNoi::Loi) {
            lv::ui::messageBox(loi + Str("\nDự án đang mở vẫn giữ nguyên."));
            sua.khongDoi();
            return;
        }
    }
    tinhtoanlaisaukhinhap();
}
