#include "hthotroluachotuden.h"
#include "nguonkhoiluong.h"
#include "tinhnang.h"

namespace {

// Each command runs its method on an object made for it, the dialog not shown.
template <void (hthotroluachotuden::*M)()>
void chay(const DongLenh&) {
    hthotroluachotuden h;
    (h.*M)();
}

} // namespace

BangTinhNang tinhNangKhoiLuong() {
    // Asked for at every load and unload: the tables' remembered files last
    // as long as one load.
    datLaiTenBaoCao();
    using H = hthotroluachotuden;
    static const TinhNangDung bang[] = {
        {"hthotroluachotuden", "OnTracngangKlvetdanhcap", chay<&H::OnTracngangKlvetdanhcap>},
        {"hthotroluachotuden", "OnTracngngangKlddphanngoai", chay<&H::OnTracngngangKlddphanngoai>},
        {"hthotroluachotuden", "OnTracngangKlpmatduong", chay<&H::OnTracngangKlpmatduong>},
        {"hthotroluachotuden", "OnTracngangKlpmorong", chay<&H::OnTracngangKlpmorong>},
        {"hthotroluachotuden", "OnTracngangChitietkldaodap", chay<&H::OnTracngangChitietkldaodap>},
        {"hthotroluachotuden", "OnTracngangXuatmotbangkhoiluong", chay<&H::OnTracngangXuatmotbangkhoiluong>},
        {"hthotroluachotuden", "xemsobokhoiluong", chay<&H::xemsobokhoiluong>},
    };
    return bang;
}
