#include "luudulieuquacad.h"

#include "lopluutru.h"

const lv::cad::ClassDesc* luudulieuquacad::gpDesc = nullptr;

luudulieuquacad::luudulieuquacad() {
    lytrinhdautuyen = lv::Str("0+000");
    dcnam_macdinh1 = 60;
    dcnam_macdinh2 = 2;
    dcnam_matduong = lv::Str(" ");
    lytrinhcuoituyen = lv::Str("0+000");
}

const lv::cad::ClassDesc* luudulieuquacad::desc() {
    if (!gpDesc) gpDesc = lv::cad::classRegistry().find(lv::Str("luudulieuquacad"));
    return gpDesc;
}

const lv::cad::ClassDesc* luudulieuquacad::isA() const { return desc(); }

void luudulieuquacad::rxInit() { luutru::dangKyLop<luudulieuquacad>(gpDesc, "luudulieuquacad", "LUUDULIEUQUACAD"); }

void luudulieuquacad::rxUninit() { luutru::boLop(gpDesc); }

lv::cad::Status luudulieuquacad::writeFields(lv::cad::Filer& filer) const { return luutru::ghiTruong(*this, filer); }

lv::cad::Status luudulieuquacad::readFields(lv::cad::Filer& filer) { return luutru::docTruong(*this, filer); }

void luudulieuquacad::chepTuBanGhi(const CDocData& doc) {
    luutru::ChepVaoDoiTuong<luudulieuquacad> v{{&doc, nullptr}, *this};
    fields(v);
}

void luudulieuquacad::chepVaoBanGhi(CDocData& doc) const {
    luutru::ChepVaoBanGhi<luudulieuquacad> v{{&doc, nullptr}, *this};
    fields(v);
}

bool luudulieuquacad::demHopLe() const { return 0 <= sotracngang && sotracngang <= CDocData::kSoTracNgangToiDa; }
