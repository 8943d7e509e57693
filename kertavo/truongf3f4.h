/*
 * Two walks hand a callable one pair at a time: a tag object naming a field and a pointer to the
 * member that holds its value. moiTruong runs the general walk and then the culvert's, so a copy
 * between record and form is one walk with a suitable callable, which has to be generic because
 * the types differ from pair to pair. soLan runs the same walks with a counting callable; laCong
 * rests on it, and moiTruongNhapMotLan compares its counts with the section's own list of fields
 * while the header compiles.
 */
#pragma once
// Which member of the cross-section form edits each field of a section
// (duan/truongmatcat.h), listed once for both programs' copies between their
// records and the form. Every entered field but the three spare slots is on
// the form exactly once: a field left out of this list fails to build.
#include <type_traits>

#include "duan/truongmatcat.h"
#include "f3f4dlg.h"

namespace kertavo::truongf3f4 {

namespace tr = lv::duan::truong;

// f(field, member) for the transverse culvert, members both the form and the
// culvert dialog hold.
template <class F>
constexpr void moiTruongCong(F&& f) {
    // The pointers are to members of GiaTriCong rather than f3f4dlg, so a callable can apply them
    // to an object of any class that has GiaTriCong as a base.
    f(tr::congngang{}, &GiaTriCong::thietkecongngang);
    f(tr::cong_caodotdphai{}, &GiaTriCong::caododinhtuongdauphai);
    f(tr::cong_caodotdtrai{}, &GiaTriCong::caododinhtuongdautrai);
    f(tr::cong_lechtim{}, &GiaTriCong::ongconglechtim);
    f(tr::cong_dodoc{}, &GiaTriCong::dodoccong);
    f(tr::cong_kcmieng{}, &GiaTriCong::khoangcachtimdenmiengcong);
    f(tr::cong_sodot{}, &GiaTriCong::tongsodotcong);
    f(tr::cong_caotuongcanh{}, &GiaTriCong::chieucaotuongcanh);
    f(tr::cong_doctuongcanh{}, &GiaTriCong::dodoctuongcanh);
    f(tr::cong_rongdetd{}, &GiaTriCong::berongdetuongdau);
    f(tr::cong_rongdinhtd{}, &GiaTriCong::berongdinhtuongdau);
    f(tr::cong_caodetd{}, &GiaTriCong::chieucaodetuongdau);
    f(tr::cong_caodinhtd{}, &GiaTriCong::chieucaodinhtuongdau);
    f(tr::cong_daylot{}, &GiaTriCong::bedaybetonglot);
    f(tr::cong_dayde{}, &GiaTriCong::bedaydecong);
    f(tr::cong_daythanh{}, &GiaTriCong::bedaythanhcong);
    f(tr::cong_duongkinh{}, &GiaTriCong::duongkinhongcong);
}

// f(field, member) for every other field the form edits.
template <class F>
constexpr void moiTruongNgoaiCong(F&& f) {
    // The count at the end of the file looks at the tag alone and ignores the member, so a
    // right-hand field paired with a left-hand member would still count as one. Check both halves
    // of a line when adding or moving it.
    f(tr::tenmatcat{}, &f3f4dlg::tenmatcat);
    f(tr::lytrinhkm{}, &f3f4dlg::lytrinhkm);
    f(tr::lytrinhm{}, &f3f4dlg::lytrinhm);
    f(tr::daucau{}, &f3f4dlg::daucau);
    f(tr::mucsosanh{}, &f3f4dlg::mucsosanh);
    f(tr::tunhien{}, &f3f4dlg::chuoitunhien);
    f(tr::caodothietke{}, &f3f4dlg::caodothietke);
    f(tr::lechtam{}, &f3f4dlg::lechtam);
    f(tr::matduong{}, &f3f4dlg::chuoimatduong);
    f(tr::bletrai{}, &f3f4dlg::rongletrai);
    f(tr::iletrai{}, &f3f4dlg::docletrai);
    f(tr::blephai{}, &f3f4dlg::ronglephai);
    f(tr::ilephai{}, &f3f4dlg::doclephai);
    f(tr::mnentrai{}, &f3f4dlg::mnentrai);
    f(tr::mnenphai{}, &f3f4dlg::mnenphai);
    f(tr::bthemphai{}, &f3f4dlg::rongthemphai);
    f(tr::bthemtrai{}, &f3f4dlg::rongthemtrai);
    f(tr::ranhtrai{}, &f3f4dlg::thietkeranhtrai);
    f(tr::ranhphai{}, &f3f4dlg::thietkeranhphai);
    f(tr::ranhtrai_docphai{}, &f3f4dlg::ranhtrai_docphai);
    f(tr::ranhtrai_doctrai{}, &f3f4dlg::ranhtrai_doctrai);
    f(tr::ranhtrai_caododay{}, &f3f4dlg::ranhtrai_caododay);
    f(tr::ranhtrai_rongday{}, &f3f4dlg::ranhtrai_rongday);
    f(tr::ranhphai_doctrai{}, &f3f4dlg::ranhphai_doctrai);
    f(tr::ranhphai_docphai{}, &f3f4dlg::ranhphai_docphai);
    f(tr::ranhphai_caododay{}, &f3f4dlg::ranhphai_caododay);
    f(tr::ranhphai_rongday{}, &f3f4dlg::ranhphai_rongday);
    f(tr::vethuuco_day{}, &f3f4dlg::vethuuco_beday);
    f(tr::vethuuco_themtrai{}, &f3f4dlg::vethuuco_themtrai);
    f(tr::vethuuco_themphai{}, &f3f4dlg::vethuuco_themphai);
    f(tr::danhcap_doc{}, &f3f4dlg::danhcap_doc);
    f(tr::danhcap_rong{}, &f3f4dlg::danhcap_rong);
    f(tr::vlmorong{}, &f3f4dlg::chuoivlmr);
    f(tr::vlmatduonghh{}, &f3f4dlg::chuoivlmd);
    f(tr::daokhuon{}, &f3f4dlg::thietkedaokhuon);
    f(tr::daokhuon_hstrai{}, &f3f4dlg::daokhuon_taluytrai);
    f(tr::daokhuon_hsphai{}, &f3f4dlg::daokhuon_taluyphai);
    f(tr::daokhuon_rongtrai{}, &f3f4dlg::daokhuon_rongdaytrai);
    f(tr::daokhuon_rongphai{}, &f3f4dlg::daokhuon_rongdayphai);
    f(tr::daokhuon_caododay{}, &f3f4dlg::daokhuon_caododay);
    f(tr::giacole_dayphai{}, &f3f4dlg::giacole_dayphai);
    f(tr::giacole_daytrai{}, &f3f4dlg::giacole_daytrai);
    f(tr::giacole_rongphai{}, &f3f4dlg::giacole_rongphai);
    f(tr::giacole_rongtrai{}, &f3f4dlg::giacole_rongtrai);
    f(tr::thuocdcnam{}, &f3f4dlg::thuocduongcong);
    f(tr::dcrephai{}, &f3f4dlg::rephai);
    f(tr::dcretrai{}, &f3f4dlg::retrai);
    f(tr::bankinhr{}, &f3f4dlg::bankinh);
    f(tr::idocphai{}, &f3f4dlg::idocphai);
    f(tr::idoctrai{}, &f3f4dlg::idoctrai);
    f(tr::morongw{}, &f3f4dlg::morong);
    f(tr::gocchuyenhuong{}, &f3f4dlg::gocchuyenhuong);
    f(tr::lnoisieucao{}, &f3f4dlg::lnoisieucao);
    f(tr::lchuyentiep{}, &f3f4dlg::lchuyentiep);
    f(tr::sieucao{}, &f3f4dlg::sieucao);
    f(tr::dayboviatrai{}, &f3f4dlg::dayboviatrai);
    f(tr::dayboviaphai{}, &f3f4dlg::dayboviaphai);
}

// Every field the form edits.
template <class F>
constexpr void moiTruong(F&& f) {
    // f is passed on as an lvalue both times, without std::forward, because the second walk still
    // needs the callable after the first.
    moiTruongNgoaiCong(f);
    moiTruongCong(f);
}

// Counts how often a walk hands out tag T. The tag arrives by value, so decltype(t) is the plain
// tag type and can be compared directly. With the culvert walk, tr::cong_dodoc gives 1 and
// tr::lytrinhkm gives 0, which makes laCong true for the first and false for the second.
template <class T, class Walk>
consteval int soLan(Walk walk) {
    int n = 0;
    walk([&n](auto t, auto) { n += std::is_same_v<decltype(t), T> ? 1 : 0; });
    return n;
}

// Field T is one of the culvert's.
template <class T>
inline constexpr bool laCong = soLan<T>([](auto f) { moiTruongCong(f); }) > 0;

// The entered fields no box of the form shows.
template <class T>
inline constexpr bool khongTrenForm =
    std::is_same_v<T, tr::chuadung27> || std::is_same_v<T, tr::chuadung28> || std::is_same_v<T, tr::chuadung29>;

consteval bool moiTruongNhapMotLan() {
    lv::duan::moiTruongMatCat([](auto t) {
        using T = decltype(t);
        // One pairing is expected when the field belongs to the entered group and is not a spare
        // slot, otherwise none. A forgotten field counts 0 against 1, a doubled one 2 against 1,
        // and a field of another group listed here 1 against 0; each of these stops the build.
        constexpr bool trenForm = T::nhom == lv::duan::NhomTruong::Nhap && !khongTrenForm<T>;
        static_assert(soLan<T>([](auto f) { moiTruong(f); }) == (trenForm ? 1 : 0),
                      "each entered field of a section is paired with one member of the form");
    });
    return true;
}
static_assert(moiTruongNhapMotLan());

} // namespace kertavo::truongf3f4
