#pragma once
// The transverse culvert's outline as the computation leaves it in the working
// record's vitrighichu: offsets and elevations in metres, the left end's
// slots first, the right end's after them in the same order.
#include <cstddef>

namespace lv::tracngang::cong {

enum Khe : std::size_t {
    kXTrai = 0, // the pipe's ends and inverts
    kDayTrai = 1,
    kXPhai = 2,
    kDayPhai = 3,
    // Left end: the headwall's foot and top, its top and base ends, its base.
    kChanTuongTrai = 4,
    kDinhTuongTrai = 5,
    kXDinhTuongTrai = 6,
    kXDeTuongTrai = 7,
    kDeTuongTrai = 8,
    // The footing pad under the base: outer end, bottom, inner end.
    kXMong1Trai = 9,
    kMongTrai = 10,
    kXMong2Trai = 11,
    // The apron, the wing wall's end and top, the cut-off toe and its pad,
    // the apron's end and the toe's top.
    kSanTrai = 12,
    kXTuongCanhTrai = 13,
    kTuongCanhTrai = 14,
    kChanKhayTrai = 15,
    kXChan1Trai = 16,
    kChan2Trai = 17,
    kXChan2Trai = 18,
    kXSanTrai = 19,
    kDinhKhayTrai = 20,
    // Right end, mirrored.
    kChanTuongPhai = 21,
    kDinhTuongPhai = 22,
    kXDinhTuongPhai = 23,
    kXDeTuongPhai = 24,
    kDeTuongPhai = 25,
    kXMong1Phai = 26,
    kMongPhai = 27,
    kXMong2Phai = 28,
    kSanPhai = 29,
    kXTuongCanhPhai = 30,
    kTuongCanhPhai = 31,
    kChanKhayPhai = 32,
    kXChan1Phai = 33,
    kChan2Phai = 34,
    kXChan2Phai = 35,
    kXSanPhai = 36,
    kDinhKhayPhai = 37,
};

// The right end's slot of a left end's one.
constexpr Khe benPhai(Khe trai) {
    if (trai == kXTrai) return kXPhai;
    if (trai == kDayTrai) return kDayPhai;
    return static_cast<Khe>(trai + (kChanTuongPhai - kChanTuongTrai));
}

} // namespace lv::tracngang::cong
