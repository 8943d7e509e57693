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

bool luudulieuquacad::demHopLe() const {
    if (sotracngang < 0 || sotracngang > CDocData::kSoTracNgangToiDa) return false;
    for (int i = 1; i <= sotracngang; ++i) {
        bool trong = true;
        lv::duan::moiTruongMatCat([&](auto t) {
            using T = decltype(t);
            if constexpr (T::nhom != lv::duan::NhomTruong::ChoTrong) {
                using GiaTri = luutru::GiaTriLuu<T::luu, typename T::Kieu>;
                const auto& mang = this->*(T::template thanhVien<luudulieuquacad>);
                if (mang[static_cast<std::size_t>(i)] != static_cast<GiaTri>(T::macDinh())) trong = false;
            }
        });
        if (trong) return false;
    }
    return true;
}
