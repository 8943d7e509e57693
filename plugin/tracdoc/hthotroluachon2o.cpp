/*
 * Shifts levels of the profile by one amount over a chainage range typed into a form. Each command
 * first calls hoi, which fills and shows the form, and after OK calls docPhamVi, which turns the
 * text into a range and an amount. It then changes the shared record in place and ends with
 * veLaiTracDoc. Cancelling the form leaves the record as it was.
 */
#include "hthotroluachon2o.h"

#include "banghi.h"
#include "hthotroluachon1o.h"
#include "nhaptracngang/htF3F4nhapsuatracngang.h"
#include "text/format.h"
#include "ui/prompt.h"

using lv::Str;

namespace {

constexpr size_t z(int i) { return static_cast<size_t>(i); }

// Chainage of a station: its kilometre through the route's table plus metres.
double lytrinhTram(const CDocData& doc, int k) {
    return doc.tinhlytrinhkm(doc.lytrinhkm[z(k)].toInt()) + doc.lytrinhm[z(k)].toDouble();
}

} // namespace

bool hthotroluachon2o::hoi(const char* tieude) {
    giatri = Str("0+000.00   0+000.00");
    giatri2 = Str("+0");
    dongtieude = Str(tieude);
    dongdonvi = Str("Töø Lyù Trình      Ñeán Lyù Trình");
    dongtieude2 = Str("Leân +/xuoáng -");
    return DoModal() == lv::ui::IdOk;
}

hthotroluachon2o::PhamVi hthotroluachon2o::docPhamVi() const {
    Str tu, den;
    tachPhamVi(tu, den, KhongCach::LaDen);
    const CDocData& doc = layCDocData();
    PhamVi p;
    p.tu = static_cast<float>(doc.laylytrinhtuchuoi(tu));
    p.den = static_cast<float>(doc.laylytrinhtuchuoi(den));
    p.nang = static_cast<float>(giatri2.toDouble());
    return p;
}

void hthotroluachon2o::OnTracdocNanghacdtunhien() {
    const htF3F4nhapsuatracngang matcat;
    if (!hoi("NAÂNG CAO ÑOÄ TÖÏ NHIEÂN")) return;
    // The second confirmation comes before any level is touched, so declining it changes nothing.
    if (lv::ui::messageBox(Str("CẢNH BÁO NGUY HIỂM\nCác cao độ trong từng cắt ngang sẽ thay đổi theo\nXem xét kỹ ?"),
                           lv::ui::Buttons::OkCancel, lv::ui::Icon::Error) != lv::ui::IdOk)
        return;
    const PhamVi p = docPhamVi();
    CData& d = layCData();
    // Natural levels live in two places: the profile's own points here and the ground text of each
    // cross-section below. The station table is built from both, so both must move by the same
    // amount; +0.5 turns 12.25 into 12.75.
    for (int j = 1; j <= d.sodiemtntd; ++j)
        if (p.chua(d.lytrinhtntd[z(j)])) d.caodotntd[z(j)] += p.nang;
    CDocData& doc = layCDocData();
    for (int k = 1; k <= doc.sotracngang; ++k)
        if (p.chua(lytrinhTram(doc, k))) doc.tunhien[z(k)] = matcat.nangcaodochuoi(doc.tunhien[z(k)], p.nang);
    veLaiTracDoc();
}

void hthotroluachon2o::OnTracdocNangcdddsovdtunhien() {
    if (!hoi("NAÂNG CAO ÑOÄ ÑÖÔØNG ÑOÛ SO VÔÙI Ñ_TN")) return;
    const PhamVi p = docPhamVi();
    CData& d = layCData();
    // Counts with the same test as the adding loop below, so the room check knows the exact number
    // of new points before the first is written.
    int them = 0;
    for (int j = 1; j <= d.sococtd; ++j)
        if (p.chua(d.lytrinhcoctd[z(j)])) ++them;
    // All the range's points or none: a part of them would leave a design line
    // the user did not ask for.
    if (d.sodinhtk + them > CData::kSoDinhTk - 1) {
        lv::ui::messageBox(lv::format("Đường đỏ chỉ chứa được %d đỉnh: phạm vi này thêm %d đỉnh vào %d đỉnh đã có, "
                                      "không thêm đỉnh nào.",
                                      CData::kSoDinhTk - 1, them, d.sodinhtk));
        return;
    }
    for (int j = 1; j <= d.sococtd; ++j) {
        if (!p.chua(d.lytrinhcoctd[z(j)])) continue;
        // New points go at the end, even where a grade point already has that chainage. At the
        // next computation lamSachDanhSach sorts them stably and drops the earlier of two equal
        // chainages, so the new point replaces the old one.
        const int n = ++d.sodinhtk;
        d.lytrinhtk[z(n)] = d.lytrinhcoctd[z(j)];
        d.caodotk[z(n)] = d.caodotntaicoc[z(j)] + p.nang;
        // Radius 0 makes the point a plain break in grade, without a vertical curve, and clears
        // what the slot held before.
        d.bankinhdcdung[z(n)] = 0;
    }
    veLaiTracDoc();
}

void hthotroluachon2o::OnTracdocNangcdddsovduongdocu() {
    if (!hoi("NAÂNG CAO ÑOÄ ÑÖÔØNG ÑOÛ SO VÔÙI ÑÖÔØNG ÑOÛ ÑAÕ COÙ")) return;
    const PhamVi p = docPhamVi();
    CData& d = layCData();
    // Only levels move; chainages and curve radii stay. The grades between a moved point and an
    // unmoved neighbour change with it.
    for (int j = 1; j <= d.sodinhtk; ++j)
        if (p.chua(d.lytrinhtk[z(j)])) d.caodotk[z(j)] += p.nang;
    veLaiTracDoc();
}
