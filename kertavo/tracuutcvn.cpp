/*
 * Finds the superelevation, transition length, superelevation run-off length and pavement widening
 * of a curve from its speed, radius, lane count and vehicles. traCuu takes the first three from a
 * table of radius bands for each speed, scales the two lengths by the number of lanes, and then
 * reads the widening from a second table by radius. The results go back into the argument and the
 * notices are returned in the order they arise. The other two functions convert between a speed
 * and its position in the speed list.
 */
#include "tracuutcvn.h"

#include "text/format.h"

namespace kertavo::tcvn4054 {

namespace {

const char16_t* const kA = u"Vận tốc lớn, R lớn, không cần bố trí đường cong chuyển tiếp và siêu cao";
const char16_t* const kA30 = u"Vận tốc lớn, R lớn, không cần bố trí đường cong chuyển tiếp L và siêu cao i";
const char16_t* const kB = u"Cần giảm vận tốc thiết kế hoặc tăng bán kính R để có L và i theo tiêu chuẩn";
const char16_t* const kC = u"Cần tăng bán kính R để có L và i theo tiêu chuẩn";
const char16_t* const kT = u"Không tra mở rộng được\nKhông thiết kế xe tải cho bán kính đường cong này";
const char16_t* const kS = u"Không tra mở rộng được\nKhông thiết kế xe Moóc tỳ cho bán kính đường cong này";
const char16_t* const kW = u"R đường cong lớn không thiết kế mở rộng";

// One band [tu, den) of a speed; den < 0 means no upper bound. An empty i
// clears the superelevation; a notice, when given, is shown.
struct Hang {
    int vantoc;
    float tu, den;
    const char* i;
    float L, Lnoi;
    const char16_t* thongbao;
};

// Works as an open end because trongDai treats a negative upper bound as no bound.
constexpr float kMo = -1.0f;

// For each speed the bands run down to 0 without gaps or overlaps, so a radius from 0 up matches
// exactly one row. An edge belongs to the band above it: at 80 km/h a radius of 650 gives 2, and
// 649 gives 3. New rows must keep this, since traCuu does not stop at the first match.
const Hang kBang[] = {
    {120, 5500, kMo, "", 0, 0, kA},
    {120, 3500, 5500, "2", 85, 85, nullptr},
    {120, 2500, 3500, "3", 85, 85, nullptr},
    {120, 2000, 2500, "4", 85, 85, nullptr},
    {120, 1500, 2000, "5", 85, 85, nullptr},
    {120, 1000, 1500, "6", 95, 95, nullptr},
    {120, 800, 1000, "7", 110, 110, nullptr},
    {120, 650, 800, "8", 125, 125, nullptr},
    {120, 0, 650, "", 0, 0, kB},

    {100, 4000, kMo, "", 0, 0, kA},
    {100, 1000, 4000, "2", 85, 85, nullptr},
    {100, 800, 1000, "3", 85, 85, nullptr},
    {100, 650, 800, "4", 85, 85, nullptr},
    {100, 550, 650, "5", 85, 85, nullptr},
    {100, 500, 550, "6", 90, 90, nullptr},
    {100, 450, 500, "7", 105, 105, nullptr},
    {100, 400, 450, "8", 120, 120, nullptr},
    {100, 0, 400, "", 0, 0, kB},

    {80, 2500, kMo, "", 0, 0, kA},
    {80, 650, 2500, "2", 70, 70, nullptr},
    {80, 500, 650, "3", 70, 70, nullptr},
    {80, 425, 500, "4", 70, 70, nullptr},
    {80, 350, 425, "5", 70, 70, nullptr},
    {80, 300, 350, "6", 85, 85, nullptr},
    {80, 275, 300, "7", 100, 100, nullptr},
    {80, 250, 275, "8", 110, 110, nullptr},
    {80, 0, 250, "", 0, 0, kB},

    {60, 1500, kMo, "", 0, 0, kA},
    {60, 300, 1500, "2", 50, 50, nullptr},
    {60, 250, 300, "3", 50, 50, nullptr},
    {60, 200, 250, "4", 50, 50, nullptr},
    {60, 175, 200, "5", 55, 55, nullptr},
    {60, 150, 175, "6", 60, 60, nullptr},
    {60, 125, 150, "7", 70, 70, nullptr},
    {60, 0, 125, "", 0, 0, kB},

    {40, 600, kMo, "", 0, 0, kA},
    {40, 100, 600, "2", 0, 12, nullptr},
    {40, 85, 100, "3", 0, 20, nullptr},
    {40, 75, 85, "4", 0, 25, nullptr},
    {40, 70, 75, "5", 0, 30, nullptr},
    {40, 65, 70, "6", 0, 35, nullptr},
    {40, 0, 65, "", 0, 0, kB},

    {30, 350, kMo, "", 0, 0, kA30},
    {30, 75, 350, "2", 0, 11, nullptr},
    {30, 60, 75, "3", 0, 17, nullptr},
    {30, 50, 60, "4", 0, 22, nullptr},
    {30, 40, 50, "5", 0, 27, nullptr},
    {30, 30, 40, "6", 0, 33, nullptr},
    {30, 0, 30, "", 0, 0, kB},

    {20, 150, kMo, "", 0, 0, kA},
    {20, 75, 150, "3", 0, 7, nullptr},
    {20, 50, 75, "4", 0, 10, nullptr},
    {20, 30, 50, "5", 0, 15, nullptr},
    {20, 15, 30, "6", 0, 20, nullptr},
    {20, 0, 15, "", 0, 0, kC},
};

// Widening of a two-lane pavement by radius: car, truck, semi-trailer; a
// negative value means "none for this vehicle" with its notice.
struct MoRong {
    float tu, den;
    bool denKe; // the upper end belongs to the band
    float xecon, xetai, xemoocty;
};

// The bands join up from 15 to 250. The last one includes its upper end, because traCuu turns to
// the large-radius notice only above 250.
const MoRong kMoRong[] = {
    {15, 25, false, 2.2f, -1, -1},       {25, 30, false, 1.8f, -1, -1},      {30, 50, false, 1.4f, 2.0f, -1},
    {50, 70, false, 1.2f, 1.5f, 2.5f},   {70, 100, false, 1.0f, 1.2f, 2.0f}, {100, 150, false, 0.8f, 0.9f, 1.5f},
    {150, 200, false, 0.6f, 0.7f, 1.0f}, {200, 250, true, 0.4f, 0.6f, 0.8f},
};

// The lower end is part of the band and the upper end is not unless denKe is set, so a radius on a
// shared edge is not counted twice.
bool trongDai(float R, float tu, float den, bool denKe) {
    if (R < tu) return false;
    if (den < 0) return true;
    return denKe ? R <= den : R < den;
}

} // namespace

// The position must lie within kVanToc, so the -1 that viTriVanToc gives for an unlisted speed has
// to be caught first.
Str tenVanToc(int position) { return lv::format("%d km/h", kVanToc[static_cast<size_t>(position)]); }

int viTriVanToc(int vantoc) {
    for (size_t k = 0; k < kVanToc.size(); ++k)
        if (kVanToc[k] == vantoc) return static_cast<int>(k);
    return -1;
}

std::vector<Str> traCuu(TraCuu& t) {
    std::vector<Str> thongbao;
    const float R = t.bankinh;
    for (const Hang& h : kBang) {
        // A speed that is not in the table matches no row and leaves the caller's three values in
        // place, to be scaled below, so t should hold a listed speed.
        if (h.vantoc != t.vantocthietke || !trongDai(R, h.tu, h.den, false)) continue;
        t.sieucao = Str(h.i);
        t.lchuyentiep = h.L;
        t.lnoisieucao = h.Lnoi;
        if (h.thongbao) thongbao.emplace_back(h.thongbao);
    }

    // One or two lanes keep the table lengths. With four lanes a length of 85 becomes 127.5, and
    // with six it becomes 170.
    float heso = 1.0f;
    if (t.solanxe == 3) heso = 1.2f;
    else if (t.solanxe == 4 || t.solanxe == 5) heso = 1.5f;
    else if (t.solanxe > 5) heso = 2.0f;
    t.lchuyentiep *= heso;
    t.lnoisieucao *= heso;

    float w = 0.0f;
    if (R > 250.0f) {
        thongbao.emplace_back(kW);
    } else {
        // Below a radius of 15 no band matches, so the widening stays 0 and no notice is added.
        for (const MoRong& m : kMoRong) {
            if (!trongDai(R, m.tu, m.den, m.denKe)) continue;
            // Each selected vehicle overwrites w, so the last one in the order car, truck,
            // semi-trailer decides. At a radius of 40 car and truck together give 2.0; selecting
            // the semi-trailer as well sets it to 0 and adds its notice.
            const auto lay = [&](int chon, float giatri, const char16_t* tb) {
                if (!chon) return;
                if (giatri < 0) {
                    w = 0.0f;
                    thongbao.emplace_back(tb);
                } else {
                    w = giatri;
                }
            };
            // The car column has no negative entry, so the null notice is not reached; a negative
            // value added there would need a text.
            lay(t.xecon, m.xecon, nullptr);
            lay(t.xetai, m.xetai, kT);
            lay(t.xemoocty, m.xemoocty, kS);
        }
    }
    // The per-lane value is rounded to one decimal as printed from single precision.
    const float motlan = static_cast<float>(lv::format("%.1f", w / 2.0f).toDouble());
    // Multiplying after the rounding keeps the total a multiple of the printed lane value: a w of
    // 1.5 gives 0.8 per lane and 3.2 for four lanes, not 3.0.
    t.morong = lv::format("%.1f", motlan * static_cast<float>(t.solanxe));
    return thongbao;
}

} // namespace kertavo::tcvn4054
