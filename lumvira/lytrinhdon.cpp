/*
 * Scans a record's curve apexes and natural points for a chainage of 131072 m or more in absolute
 * value, and builds a notice whose last clause depends on the kind of file.
 */
#include "lytrinhdon.h"

#include <cmath>
#include <cstddef>

#include "lumviradoc.h"

namespace lumvira {

namespace {

// From 2^17 m on a single-precision chainage steps by 1/64 m.
constexpr double kDonKhongGiuCm = 131072.0;

bool coLyTrinhDonXa(const ClumviraRecord& r) {
    // Both arrays are read from index 1 up to and including their count, so slot 0 is ignored and
    // zero counts give false.
    for (int k = 1; k <= r.soduongcongnam; ++k)
        if (std::abs(r.dc_lytrinhphangiac[static_cast<std::size_t>(k)]) >= kDonKhongGiuCm) return true;
    for (int h = 1; h <= r.sodiemtntd; ++h)
        if (std::abs(r.lytrinhtntd[static_cast<std::size_t>(h)]) >= kDonKhongGiuCm) return true;
    return false;
}

} // namespace

lv::Str luuYLyTrinhDon(const ClumviraRecord& r, TepLyTrinhDon tep) {
    if (!coLyTrinhDonXa(r)) return {};
    const char* const hauqua =
        tep == TepLyTrinhDon::NovaTdn
            ? "các lý trình này được ghi theo độ chính xác đó."
            : "các lý trình này và chiều dài đoạn thẳng ở hàng đoạn thẳng đoạn cong được vẽ theo độ chính xác đó.";
    return lv::Str("Lưu ý: tệp dự án giữ lý trình đỉnh đường cong và điểm tự nhiên trắc dọc bằng số thực đơn, quá "
                   "Km131 không giữ được tới centimét; ") +
           hauqua;
}

} // namespace lumvira
