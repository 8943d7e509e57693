#include "luudulieuquacad2.h"

#include "lopluutru.h"

const lv::cad::ClassDesc* luudulieuquacad2::gpDesc = nullptr;

luudulieuquacad2::luudulieuquacad2() = default;

const lv::cad::ClassDesc* luudulieuquacad2::desc() {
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
