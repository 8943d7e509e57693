/*
 * Carries out the drawing calls of the cell description as line and text entities. Points arrive
 * in section coordinates and go through the cell's mapping, while the kind of line picks the
 * layer. Band-table ticks and values take only their x from the section; their height comes from
 * the band rows. Both back ends hold references to the mapping or the cell, which must outlive
 * them.
 */
#include "banvetracngang/vequa_bove.h"
#include "banghi.h"
#include "banvetracngang/vequa_ghi.h"

#include "khelop.h"

namespace banvetracngang {

namespace {

int khe(lv::otracngang::Net net) {
    using lv::otracngang::Net;
    // Without a default the compiler can warn about a kind that has no case; such a value ends on
    // the frame layer.
    switch (net) {
        case Net::TuNhien: return kLopDuongTuNhienTn;
        case Net::DongTuNhien: return kLopDongTuNhienTn;
        case Net::ThietKe: return kLopDuongThietKeTn;
        case Net::GiaCo: return kLopDuongGiaCoTn;
        case Net::BoVia: return kLopDuongBoViaTn;
        case Net::VetHuuCo: return kLopVetHuuCoTn;
        case Net::DanhCap: return kLopDanhCapTn;
        case Net::DongThietKe: return kLopDongThietKeTn;
        case Net::MatHienHuu: return kLopMatHienHuuTn;
    }
    return kLopKhungTrongTn;
}

} // namespace

void BoVeQua::duong(lv::otracngang::Net net, lv::otracngang::Diem<double> a, lv::otracngang::Diem<double> b) {
    httracngangthongso::veraLineEntity(m_.X(a.x), m_.Y(a.y), m_.X(b.x), m_.Y(b.y),
                                       layCData().tenlayer[static_cast<std::size_t>(khe(net))], i_);
}

void BoVeQuaBang::dongXuongBang(Net net, Diem p) {
    httracngangthongso::veraLineEntity(o_.X(p.x), o_.y() + o_.m.T, o_.X(p.x), o_.Y(p.y), o_.lop(khe(net)), o_.i);
}

void BoVeQuaBang::vachHang(Hang hang, double x) {
    // Design distances are ticked between yD and yT; any other row gets its tick in the bottom
    // row.
    if (hang == Hang::KhoangCachThietKe) {
        const BangMoc b = bangMoc(o_);
        httracngangthongso::veraLineEntity(o_.X(x), b.yD, o_.X(x), b.yT, o_.lop(kLopKhungTrongTn), o_.i);
        return;
    }
    const double y = o_.y();
    httracngangthongso::veraLineEntity(o_.X(x), y, o_.X(x), y + o_.bt.khungkctunhien, o_.lop(kLopKhungTrongTn), o_.i);
}

void BoVeQuaBang::soHang(Hang hang, double x, double giatri) {
    const double y = o_.y();
    const CDocData& doc = o_.doc;
    // Dividing by 2.0 keeps the half of an odd row height, so 15 gives 7.5.
    if (hang == Hang::CaoDoTuNhien)
        httracngangthongso::TextTN90CenterMid(o_.X(x), y + o_.bt.khungkctunhien + o_.bt.khungcaodotn / 2.0, o_.h(),
                                              doc.doichuoi(doc.solecaodo, giatri), o_.lop(kLopTextThietKeTn), o_.i);
    else
        httracngangthongso::TextTN0CenterMid(o_.X(x), y + o_.bt.khungkctunhien / 2.0, o_.h(),
                                             doc.doichuoibo0(doc.solekhoangcach, giatri), o_.lop(kLopTextThietKeTn),
                                             o_.i);
}

} // namespace banvetracngang
