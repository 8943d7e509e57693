// What the route's stored record keeps of the sheets a redraw drew: small
// enough for any drawing (a drawing holds at most 16 KB of extended data on
// an object), and read back so that every cell's box of what it drew beyond
// its frame still holds it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>

#include "banve_fixture.h"
#include "cad/database.h"
#include "httracngangthongso.h"

namespace {

using lv::Str;
using lvtest::BanVe;
using namespace lv::cad;

// The object the route's settings ride on: the one that carries the sheets' place.
const DbObject* banGhi() {
    const Database& db = *workingDatabase();
    for (std::uint64_t h = 1; h < db.handseed(); ++h) {
        const DbObject* o = db.peek(db.idFromHandle(h));
        if (o && !o->isErased() && !o->xData(Str("KHUNGTRACNGANG")).empty()) return o;
    }
    return nullptr;
}

// The bytes an object's extended data takes as a drawing counts them: each
// item's group code and value (a real 8, a whole number 4 or 2, a text or a
// binary chunk its bytes and their count).
std::size_t soByte(const ValueList& ds) {
    std::size_t n = 0;
    for (const TypedValue& v : ds) {
        n += 2;
        if (const Str* s = v.str()) n += (v.code == 1004 ? s->units().size() / 2 : s->toUtf8().size()) + 2;
        else if (v.code == code::XInt16) n += 2;
        else if (v.code == code::XInt32) n += 4;
        else n += 8;
    }
    return n;
}

// 716 stations, each designed far above its ground, so that every cell draws
// a label beyond its frame: after atn the record keeps a box for each cell
// and stays under 16 KB; read back, each box holds what it kept, widened by
// no more than its unit.
TEST_F(BanVe, TheRecordOfSevenHundredCellsDrawnBeyondTheirFramesStaysUnderSixteenKilobytes) {
    datCoc(716);
    CDocData& doc = layCDocData();
    for (int i = 1; i <= doc.sotracngang; ++i) doc.caodothietke[static_cast<std::size_t>(i)] = Str("40");
    ASSERT_EQ(host().commands().run(Str("atn")), Status::Ok);
    const std::optional<KhungTracNgang> daVe = layCData().khungtracngang;
    ASSERT_TRUE(daVe && daVe->coO());
    ASSERT_EQ(daVe->o.size(), 716u);
    ASSERT_EQ(daVe->tam.size(), 716u) << "not every cell drew beyond its frame";
    const DbObject* o = banGhi();
    ASSERT_NE(o, nullptr);
    std::size_t tong = 0;
    for (const char* ungDung : {"KHUNGTRACNGANG", "BOCUCTRACNGANG", "OTRACNGANG", "VUOTTRACNGANG"})
        tong += soByte(o->xData(Str(ungDung)));
    EXPECT_LE(tong, 16u * 1024u);

    docKhungTracNgang(*o);
    const std::optional<KhungTracNgang>& doc2 = layCData().khungtracngang;
    ASSERT_TRUE(doc2);
    ASSERT_EQ(doc2->tam.size(), daVe->tam.size());
    for (std::size_t k = 0; k < daVe->tam.size(); ++k) {
        const auto& a = daVe->tam[k];
        const auto& b = doc2->tam[k];
        ASSERT_EQ(a.o, b.o);
        EXPECT_TRUE(b.hop[0] <= a.hop[0] && b.hop[1] <= a.hop[1] && b.hop[2] >= a.hop[2] && b.hop[3] >= a.hop[3])
            << "cell " << a.o;
        // Widened by its unit at most: a power of two no larger than twice a
        // 127th of its farthest side from the frame.
        const std::array<double, 4> f = daVe->khungO(a.o);
        double xa = 0;
        for (std::size_t j = 0; j < 4; ++j) xa = std::max(xa, std::abs(a.hop[j] - f[j]));
        for (std::size_t j = 0; j < 4; ++j)
            EXPECT_LE(std::abs(b.hop[j] - a.hop[j]), 2 * xa / 127 + 1.0 / 1024) << "cell " << a.o;
    }
}

} // namespace
