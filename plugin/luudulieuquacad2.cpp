/*
 * Registers, files and copies one settings object, leaving the detailed work to the luutru
 * helpers. The two copy methods wrap both records and the object in a visitor and run it through
 * fields(), so the header's list decides what moves. The class descriptor is shared through
 * gpDesc.
 */
#include "luudulieuquacad2.h"

#include "lopluutru.h"

const lv::cad::ClassDesc* luudulieuquacad2::gpDesc = nullptr;

luudulieuquacad2::luudulieuquacad2() = default;

const lv::cad::ClassDesc* luudulieuquacad2::desc() {
    // A null result leaves gpDesc null, so the next call searches again.
    if (!gpDesc) gpDesc = lv::cad::classRegistry().find(lv::Str("luudulieuquacad2"));
    return gpDesc;
}

const lv::cad::ClassDesc* luudulieuquacad2::isA() const { return desc(); }

void luudulieuquacad2::rxInit() { luutru::dangKyLop<luudulieuquacad2>(gpDesc, "luudulieuquacad2", "LUUDULIEUQUACAD2"); }

void luudulieuquacad2::rxUninit() { luutru::boLop(gpDesc); }

lv::cad::Status luudulieuquacad2::writeFields(lv::cad::Filer& filer) const { return luutru::ghiTruong(*this, filer); }

lv::cad::Status luudulieuquacad2::readFields(lv::cad::Filer& filer) { return luutru::docTruong(*this, filer); }

void luudulieuquacad2::chepTuBanGhi(const CDocData& doc, const CData& data) {
    luutru::ChepVaoDoiTuong<luudulieuquacad2> v{{&doc, &data}, *this};
    fields(v);
}

void luudulieuquacad2::chepVaoBanGhi(CDocData& doc, CData& data) const {
    luutru::ChepVaoBanGhi<luudulieuquacad2> v{{&doc, &data}, *this};
    fields(v);
}

bool luudulieuquacad2::demHopLe() const {
    const auto trongKhoang = [](int so, int toiDa) { return 0 <= so && so <= toiDa; };
    // Both ends are allowed: a list of 10 entries accepts 0 to 9 and refuses 10.
    return trongKhoang(sodiemtntd, CData::kSoDiemTnTd - 1) && trongKhoang(sodinhtk, CData::kSoDinhTk - 1) &&
           trongKhoang(somucsosanh, CData::kSoMucSoSanh - 1) && trongKhoang(soduongcongnam, CData::kSoDuongCong - 1) &&
           trongKhoang(soranhtraitd, CData::kSoDiemRanh - 1) && trongKhoang(soranhphaitd, CData::kSoDiemRanh - 1) &&
           trongKhoang(sohoga, CData::kSoHoGa - 1);
}
