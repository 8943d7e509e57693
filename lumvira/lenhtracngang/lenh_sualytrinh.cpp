// A distance added to the chainage of every section and profile item inside
// a chainage range, for a re-staked stretch of the route.
#include <algorithm>

#include "dlgphucvuduongthietke.h"
#include "docsogo.h"
#include "luotsua.h"
#include "mangmatcat.h"
#include "text/format.h"
#include "ui/prompt.h"

using lv::Str;
using namespace lumvira;

namespace {

// Adds d to every chainage of a list that lies in [dau, cuoi].
template <class A>
void dichDanhSach(int dem, A& lytrinh, float dau, float cuoi, float d) {
    // Entry 0 is not an item, so the usable count is one less than the array size; a larger stored
    // count is cut to that.
    const int n = std::min(dem, static_cast<int>(lytrinh.size()) - 1);
    for (int i = 1; i <= n; ++i) {
        float& v = lytrinh[static_cast<size_t>(i)];
        // Both ends count as inside. With a range of 100 to 200 and a shift of 5, an item at 200
        // moves to 205 and one at 201 stays.
        if (dau <= v && v <= cuoi) v = v + d;
    }
}

// The range and the shift, typed.
constexpr int kOPhamVi = 1023, kODoanDoi = 1101;

} // namespace

void ClumviraDoc::OnEditSualytrinh() {
    HopSoGo<kertavo::dlgphucvuduongthietke> dlg;
    dlg.kiemtra(kOPhamVi, laphamvi(*this));
    dlg.kiemtra(kODoanDoi, lalytrinh(*this));
    lumvira::LuotSua sua(*this);
    int k = 0;
    float m = 0;
    // The preset range ends at the last section, or at chainage 0 when there are none; k receives
    // the km and m the metres.
    if (sotracngang > 0) m = doilytrinhrakm(lytrinhmatcat(std::min(sotracngang, kSoMatCat - 1)), k);
    else m = doilytrinhrakm(0.0f, k);
    dlg.giatri = lv::format("0+0.000      %d+%.3f", k, m);
    dlg.giatri2 = Str("0");
    dlg.dongtieude = Str("Sửa lý trình cho cả Trắc ngang - Trắc dọc - Bình đồ");
    dlg.dongdonvi = Str("Chỉ sửa từ lý trình đến lý trình");
    dlg.dongtieude2 = Str("Cho biết đoạn lý trình thay đổi +/- (m)");
    if (dlg.DoModal() == lv::ui::IdOk) {
        const Str& t = dlg.giatri;
        // The first blank separates start from end. Without one, trang is -1: the start is read
        // from an empty string and the end from the whole text.
        const int trang = t.find(u' ');
        const float dau = laylytrinhtuchuoi(trang < 0 ? Str() : t.left(trang));
        const float cuoi = laylytrinhtuchuoi(t.mid(trang + 1));
        const float d = laylytrinhtuchuoi(dlg.giatri2);
        // A shift of up to a millimetre either way counts as none.
        if (d < -0.001f || d > 0.001f) {
            const int n = std::min(sotracngang, kSoMatCat - 1);
            for (int i = 1; i <= n; ++i) {
                // The chainage is taken once, before the km and metre texts are rewritten, so the
                // range test and the shift use the same old value.
                const float c = lytrinhmatcat(i);
                if (!(dau <= c && c <= cuoi)) continue;
                int km = 0;
                const float mm = doilytrinhrakm(c + d, km);
                lytrinhkm[static_cast<size_t>(i)] = lv::format("%d", km);
                lytrinhm[static_cast<size_t>(i)] = lv::format("%0.3f", mm);
            }
            dichDanhSach(sodiemtntd, lytrinhtntd, dau, cuoi, d);
            dichDanhSach(sodinhtk, lytrinhtk, dau, cuoi, d);
            dichDanhSach(somucsosanh, lytrinhmss, dau, cuoi, d);
            dichDanhSach(soduongcongnam, dc_lytrinhphangiac, dau, cuoi, d);
            dichDanhSach(sochutd, chutd_x, dau, cuoi, d);
            dichDanhSach(socongtrinh, ct_lytrinh, dau, cuoi, d);
            // A straight line moves whole when its first end is in the range.
            const int soduong = std::min(soduongthangtd, kSoDuongThangTd - 1);
            // With a range of 100 to 200 and a shift of 5, a line from 150 to 300 becomes 155 to
            // 305, while one from 50 to 150 stays put.
            for (int i = 1; i <= soduong; ++i) {
                const auto j = static_cast<size_t>(i);
                if (dau <= dttd_x1[j] && dttd_x1[j] <= cuoi) {
                    dttd_x1[j] = dttd_x1[j] + d;
                    dttd_x2[j] = dttd_x2[j] + d;
                }
            }
            dichDanhSach(soranhtraitd, lytrinhranhtrai, dau, cuoi, d);
            dichDanhSach(soranhphaitd, lytrinhranhphai, dau, cuoi, d);
            dichDanhSach(sohoga, lytrinhhoga, dau, cuoi, d);
        }
    }
}
