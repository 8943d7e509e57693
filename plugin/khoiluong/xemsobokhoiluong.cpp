// xkl: the route's 30 quantity totals drawn as a table at a picked point, with
// the bridge-end and culvert stations listed under it. Every run adds a new
// table; nothing is erased.
#include <algorithm>
#include <cstddef>
#include <vector>

#include "banghi.h"
#include "cad/host.h"
#include "cdocdata.h"
#include "hthotroluachotuden.h"
#include "httracdocthongso.h"
#include "khoiluong/baocao.h"
#include "nguonkhoiluong.h"
#include "text/format.h"

using lv::Str;

namespace {

// The labels of the 30 rows, in the order of the core's totals.
std::vector<Str> nhanDong() {
    // The order must follow the totals index by index: 0-2 here, 3-12 the widening layers, 13-14
    // its cut and fill, 15-24 the carriageway layers, 25-26 its cut and fill, 27-29 the last
    // three. The pass ends 3, 15, 27 and 30 below fall on these group boundaries.
    std::vector<Str> v{Str("Khoái löôïng gia coá leà"), Str("Khoái löôïng ñaøo phaàn ngoaøi"),
                       Str("Khoái löôïng ñaép phaàn ngoaøi")};
    for (int lop = 1; lop <= 10; ++lop) v.push_back(lv::format(u"Khoái löôïng lôùp thöù %d (môû roäng)", lop));
    v.push_back(Str("Khoái löôïng ñaøo trong phaàn môû roäng"));
    v.push_back(Str("Khoái löôïng ñaép trong phaàn môû roäng"));
    for (int lop = 1; lop <= 10; ++lop) v.push_back(lv::format(u"Khoái löôïng lôùp thöù %d (maët ñöôøng)", lop));
    v.push_back(Str("Khoái löôïng ñaøo phaàn maët ñöôøng"));
    v.push_back(Str("Khoái löôïng ñaép phaàn maët ñöôøng"));
    v.push_back(Str("Khoái löôïng veùt"));
    v.push_back(Str("Khoái löôïng ñaùnh caáp"));
    v.push_back(Str("Khoái löôïng ñaøo khuoân ñöôøng"));
    return v;
}

} // namespace

// Asks for the point before drawing anything, so a cancelled pick leaves the drawing as it was.
// The table then grows downwards from that point, and the two station lists continue below it.
void hthotroluachotuden::xemsobokhoiluong() {
    const Str lop("0");
    CDocData& doc = layCDocData();
    const double h = doc.caochutracngang;
    lv::cad::Point3d p{};
    if (lv::cad::input().getPoint(Str("\nChọn điểm bắt đầu vẽ bảng khối lượng : "), p) != lv::cad::InputStatus::Normal)
        return;
    // Every distance is a multiple of the text height h, so the table scales with it. With h = 2
    // the column lines stand 0, 50, 66 and 72 to the right of the point.
    const double x0 = p.x, x1 = p.x + 25 * h, x2 = p.x + 33 * h, x3 = p.x + 36 * h;

    httracdocthongso::TextTN0MidLeft(x0 + 3 * h, p.y + 1.5 * h, 1.25 * h, Str("\tBAÛNG TOÅNG HÔÏP KHOÁI LÖÔÏNG\n"),
                                     lop);
    httracdocthongso::veraLineEntity(x0, p.y, x3, p.y, lop);
    // 30 rows of 2h each give the 60h length; another row count needs this and the 63h below
    // changed.
    for (const double x : {x0, x1, x2, x3}) httracdocthongso::veraLineEntity(x, p.y, x, p.y - 60 * h, lop);

    // Four passes, each over every interval and computing both ends of each.
    const std::vector<Str> nhan = nhanDong();
    // The totals run over the stations this source keeps, and those off the centre line are named
    // before the sums start.
    NguonCDocData nguon;
    nguon.baoNgoaiTuyen();
    lv::khoiluong::TongHop tong{};
    int k = 0;
    for (const int cuoi : {3, 15, 27, 30}) {
        const int dau = k;
        // Each pass is given the rows dau up to, but not including, cuoi, and they are drawn
        // straight after it; k carries on into the next pass.
        lv::khoiluong::congDonTongHop(nguon, dau, cuoi, true, tong);
        for (; k < cuoi; ++k) {
            // Text sits on the middle of its row: h below the top for k = 0, 59h for k = 29, whose
            // bottom rule at 60h meets the column ends.
            const double y = p.y - (2 * (k + 1) - 1) * h;
            httracdocthongso::TextTN0MidLeft(x0 + 0.5 * h, y, h, nhan[static_cast<std::size_t>(k)], lop);
            httracdocthongso::TextTN0MidLeft(x1 + 0.5 * h, y, h, doc.doichuoi(2, tong[static_cast<std::size_t>(k)]),
                                             lop);
            httracdocthongso::TextTN0MidLeft(x2 + 0.5 * h, y, h, Str("m3"), lop);
            const double yDuoi = p.y - 2 * (k + 1) * h;
            httracdocthongso::veraLineEntity(x0, yDuoi, x3, yDuoi, lop);
        }
    }

    // The lists below read the record directly, not nguon, so a marked station off the route is
    // still listed though the totals leave it out.
    const int n = std::min(doc.sotracngang, CDocData::kSoPhanTu - 1);
    const auto lytrinh = [&doc](int i) {
        const auto j = static_cast<std::size_t>(i);
        return lv::format("- Km%s+%s", doc.lytrinhkm[j], doc.lytrinhm[j]);
    };
    // Leaves 3h between the table's bottom rule and the first heading.
    double y = p.y - 63 * h;
    httracdocthongso::TextTN0MidLeft(x0, y, h, Str("I. CAÙC MAËT CAÉT COÙ ÑAÙNH DAÁU ÑAÀU CAÀU"), lop);
    for (int i = 1; i <= n; ++i)
        if (doc.daucau[static_cast<std::size_t>(i)] != 0) {
            // y steps down before each entry, so it always holds the last line written. Two bridge
            // ends stand at 64.5h and 66h, and the next heading at 69h; with none it stands at
            // 66h.
            y -= 1.5 * h;
            httracdocthongso::TextTN0MidLeft(x0 + h, y, h, lytrinh(i), lop);
        }
    y -= 3 * h;
    httracdocthongso::TextTN0MidLeft(x0, y, h, Str("II. CAÙC MAËT CAÉT COÙ ÑAÙNH DAÁU THIEÁT KEÁ COÁNG"), lop);
    for (int i = 1; i <= n; ++i)
        if (doc.congngang[static_cast<std::size_t>(i)] == 1) {
            y -= 1.5 * h;
            httracdocthongso::TextTN0MidLeft(x0 + h, y, h, lytrinh(i), lop);
        }
}
