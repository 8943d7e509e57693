#include "khoiluong.h"

#include <algorithm>
#include <utility>
#include <cmath>
#include <memory>
#include <vector>

#include "f3f4dlg.h"
#include "lumviradoc.h"
#include "text/format.h"
#include "text/number.h"

namespace khoiluong {

namespace {

// Km numbers far beyond any km-length table all start at the same place; the
// clamp only keeps the cut to an integer defined.
int kmNguyen(const Str& km) {
    const double v = lv::toDouble(km);
    if (!(v > -1.0e9)) return std::isnan(v) ? 0 : -1000000000;
    if (v > 1.0e9) return 1000000000;
    return static_cast<int>(v);   // toward zero: "2.9" is km 2
}

// Sections to go through: never past the section arrays, whatever the count says.
int soMatCat(const ClumviraDoc& d) { return std::min(d.sotracngang, lumvira::kSoMatCat - 1); }

// One quantity of the summary: its label and where its area is in the working record.
struct DongTongHop {
    Str nhan;
    float (*doc)(const lumvira::KetQuaTracNgang&, int lop);
    int lop;
};

float giaCo(const lumvira::KetQuaTracNgang& k, int) { return k.dientich[17]; }
float daoNgoai(const lumvira::KetQuaTracNgang& k, int) { return k.dientich[0]; }
float dapNgoai(const lumvira::KetQuaTracNgang& k, int) { return k.dientich[9]; }
float lopMoRong(const lumvira::KetQuaTracNgang& k, int lop) { return k.dientichlop[3][static_cast<size_t>(lop)]; }
float daoMoRong(const lumvira::KetQuaTracNgang& k, int) { return k.dientich[23]; }
float dapMoRong(const lumvira::KetQuaTracNgang& k, int) { return k.dientich[24]; }
float lopMatDuong(const lumvira::KetQuaTracNgang& k, int lop) { return k.dientichlop[0][static_cast<size_t>(lop)]; }
float daoMatDuong(const lumvira::KetQuaTracNgang& k, int) { return k.dientich[20]; }
float dapMatDuong(const lumvira::KetQuaTracNgang& k, int) { return k.dientich[21]; }
float vet(const lumvira::KetQuaTracNgang& k, int) { return k.dientich[18]; }
float danhCap(const lumvira::KetQuaTracNgang& k, int) { return k.dientich[19]; }
float daoKhuon(const lumvira::KetQuaTracNgang& k, int) { return k.dientich[22]; }

// The 30 lines in the order shown, which is also the order of the passes.
std::vector<DongTongHop> cacDongTongHop() {
    std::vector<DongTongHop> v{
        {Str("Khối lượng gia cố lề \t\t\t\t"), giaCo, 0},
        {Str("Khối lượng đào phần ngoài \t\t\t"), daoNgoai, 0},
        {Str("Khối lượng đắp phần ngoài \t\t\t"), dapNgoai, 0},
    };
    for (int lop = 1; lop <= 10; ++lop)
        v.push_back({lv::format("Khối lượng lớp thứ %d (mở rộng) \t\t", lop), lopMoRong, lop});
    v.push_back({Str("Khối lượng đào trong phần mở rộng \t\t"), daoMoRong, 0});
    v.push_back({Str("Khối lượng đắp trong phần mở rộng \t\t"), dapMoRong, 0});
    for (int lop = 1; lop <= 10; ++lop)
        v.push_back({lv::format("Khối lượng lớp thứ %d (mặt đường) \t\t", lop), lopMatDuong, lop});
    v.push_back({Str("Khối lượng đào phần mặt đường \t\t"), daoMatDuong, 0});
    v.push_back({Str("Khối lượng đắp phần mặt đường \t\t"), dapMatDuong, 0});
    v.push_back({Str("Khối lượng vét\t\t\t\t"), vet, 0});
    v.push_back({Str("Khối lượng đánh cấp\t\t\t"), danhCap, 0});
    v.push_back({Str("Khối lượng đào khuôn đường \t\t\t"), daoKhuon, 0});
    return v;
}

} // namespace

void tinhMatCatThat(ClumviraDoc& d, int i) { d.tinhtoantracngang(i); }

double lytrinh(const ClumviraDoc& d, int i) {
    return static_cast<double>(d.tinhlytrinhkm(kmNguyen(d.lytrinhkm[static_cast<size_t>(i)]))) +
           lv::toDouble(d.lytrinhm[static_cast<size_t>(i)]);
}

double chieudaidoan(const ClumviraDoc& d, int i) {
    if (d.daucau[static_cast<size_t>(i)] != 0) return 0.0;
    return lytrinh(d, i + 1) - lytrinh(d, i);
}

Str tonghopkhoiluong(ClumviraDoc& d, const TinhMatCat& tinh) {
    const auto so = std::make_unique<kertavo::f3f4dlg>();
    const std::vector<DongTongHop> dong = cacDongTongHop();
    std::vector<float> tong(dong.size(), 0.0f);
    const int n = soMatCat(d);

    // Each section is computed once, in order; its areas are kept until the
    // next interval has used them. The totals add up in the same order as the
    // shown lines, interval by interval, so no pass needs the areas again.
    std::vector<float> truoc(dong.size(), 0.0f), sau(dong.size(), 0.0f);
    const auto docDienTich = [&](std::vector<float>& v) {
        for (size_t q = 0; q < dong.size(); ++q) v[q] = dong[q].doc(d.ketquatracngang, dong[q].lop);
    };
    if (n >= 2) {
        tinh(d, 1);
        docDienTich(truoc);
    }
    for (int i = 1; i < n; ++i) {
        tinh(d, i + 1);
        docDienTich(sau);
        const float L = static_cast<float>(chieudaidoan(d, i));
        for (size_t q = 0; q < dong.size(); ++q) tong[q] = tong[q] + (truoc[q] + sau[q]) / 2.0f * L;
        std::swap(truoc, sau);
    }

    Str text("\tBẢNG TỔNG HỢP KHỐI LƯỢNG (M3)\r\n");
    for (size_t q = 0; q < dong.size(); ++q) text += dong[q].nhan + so->doichuoi(2, tong[q]) + Str("\r\n");
    return text;
}

Str matcatdacbiet(const ClumviraDoc& d) {
    const int n = soMatCat(d);
    auto lt = [&d](int i) {
        return d.lytrinhkm[static_cast<size_t>(i)] + Str("+") + d.lytrinhm[static_cast<size_t>(i)] + Str("\r\n");
    };
    Str text("\t\tBẢNG THÔNG BÁO CÁC MẶT CẮT ĐẶC BIỆT\r\n");
    text += Str("A. Các mặt cắt đã đánh dấu đầu cầu\r\n");
    for (int i = 1; i <= n; ++i)
        if (d.daucau[static_cast<size_t>(i)] != 0) text += Str("\tMặt cắt đã đánh dấu đầu cầu tại KM") + lt(i);
    text += Str("\n");
    text += Str("B. Các mặt cắt đã định vị tim đường (Định \"T\" trong mặt đường) không tại tim\r\n");
    for (int j = 1; j <= n; ++j)
        if (d.matduong[static_cast<size_t>(j)].find(u'T') > 10)
            text += Str("\tMặt cắt đã định vị tim đường \"T\" không tại tim có lý trình : KM") + lt(j);
    return text;
}

} // namespace khoiluong
