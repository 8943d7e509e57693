// dtc: the stations' names, leaders and chainage notes on the terrain plan.
#include <cmath>
#include <vector>

#include "banghi.h"
#include "binhdo/binhdo_chung.h"
#include "cad/database.h"
#include "cad/document.h"
#include "cad/entities.h"
#include "cad/host.h"
#include "cad/opened.h"
#include "cdata.h"
#include "cdocdata.h"
#include "dsvachtracngang.h"
#include "htdientencoctracngang_dtc.h"
#include "khelop.h"
#include "text/format.h"
#include "text/number.h"
#include "ui/prompt.h"
#include "vachtracngang.h"

using lv::Str;
using lv::cad::Point2d;
using lv::cad::Point3d;

namespace {

// Subtracted from a station line's direction below, so that the name reads across the line.
constexpr double kNuaPi = 1.570796326795;

// The fixed names of the curve main points, by station kind 1..5.
const char* tenDiemChinh(int loaicoc) {
    // Kind 1 is slot 0, so kind 4 gives "NC"; a kind outside 1..5 gives null and the caller tries
    // its next naming rule.
    static const char* const ten[] = {"TD", "TC", "ND", "NC", "PG"};
    return loaicoc >= 1 && loaicoc <= 5 ? ten[loaicoc - 1] : nullptr;
}

} // namespace

// Names a station that stands on a whole hundred metres or on the kilometre itself; otherwise ten
// comes back empty with false.
bool htdientencoctracngang_dtc::kiemtratencocH(const Str& lytrinh, Str& ten) {
    CDocData& doc = layCDocData();
    ten.clear();
    bool co = false;
    Str km;
    const Str m = doc.tachlytrinhkmvam(lytrinh, 2, km);
    lv::cad::commandLine().printf("\nLy trinh km : %s va ly trinh m : %s", km, m);
    const int c = lv::toInt(lv::format("%.1f", lv::toDouble(m) * 100));
    lv::cad::commandLine().printf("\nso nguyen : %d", c);
    // c counts hundredths of a metre, so j * 10000 is j hundred metres. A later match overwrites
    // an earlier one, leaving the largest divisor: 300 m is c = 30000, divided by j = 1 and then j
    // = 3, which gives H3.
    for (int j = 1; j <= 21; ++j)
        if (c % (j * 10000) == 0) {
            ten = lv::format("H%d", j);
            co = true;
        }
    // Zero is divisible by every j, so a station right on the kilometre leaves the loop as H21;
    // this test must follow the loop to turn that into KM.
    if (c % 2210000 == 0) {
        ten = Str("KM");
        co = true;
    }
    return co;
}

void htdientencoctracngang_dtc::xoatencoctracngang() {
    CDocData& doc = layCDocData();
    const CData& data = layCData();
    doc.xoadoituongtheolayer(Str("TEXT"), data.tenlayer[kLopGhiChuTenCoc]);
    doc.xoadoituongtheolayer(Str("TEXT"), data.tenlayer[kLopGhiChuLyTrinhBd]);
    doc.xoadoituongtheolayer(Str("LWPOLYLINE"), data.tenlayer[kLopDuongGhiChu]);
    doc.xoadoituongtheolayer(Str("LINE"), data.tenlayer[kLopTimSuonTuyen]);
    doc.xoadoituongtheolayer(Str("TEXT"), data.tenlayer[kLopTimSuonTuyen]);
}

void htdientencoctracngang_dtc::dientencoctracngang_dtc() {
    napTuBanGhi();
    // The elevation height is shown with the drawing's value and kept, as
    // acd and atntn draw with it.
    caochucaododh = layCData().caochucaododh;
    if (doModal() != lv::ui::IdOk) return;
    // Stored before the loop below advances thutucocdaudh, so the record keeps the first number as
    // entered.
    luuVaoBanGhi();
    layCData().caochucaododh = caochucaododh;

    // The lines are read, and refused when too many, before the old names go.
    std::vector<VachTN> ds;
    if (!laycacvachtracngang(kSoVachToiDa, ds)) return;
    xoatencoctracngang();

    CDocData& doc = layCDocData();
    const CData& data = layCData();
    lv::cad::Database* db = lv::cad::workingDatabase();
    using lv::cad::TextHorzMode;
    using lv::cad::TextVertMode;
    int pos = 0;
    for (const VachTN& v : ds) {
        // Counted before the lines that can't be opened are passed over, so left and right
        // alternate by place in the list.
        ++pos;
        if (!db) continue;
        lv::cad::Opened<lv::cad::Polyline> pl(*db, v.id, lv::cad::OpenMode::Read);
        if (!pl) continue;
        Point3d v0, v1;
        // A station line or route piece has two vertices at least.
        (void)pl->getPointAt(0, v0);
        (void)pl->getPointAt(1, v1);
        // Vertex 0 lies on the right of travel, so this direction points left and positive
        // distances from S go to the left side.
        const double a = gochuong(v0, v1);
        const Point2d S{v.x, v.y};
        const double d1 = kctencocdh2, d2 = kctencocdh1, h = caochutencocdh;
        Point2d dau, cuoi, T;
        auto trai = [&] {
            dau = binhdo::cong(S, d1, a);
            cuoi = binhdo::cong(S, d1 + d2, a);
            T = cuoi;
        };
        auto phai = [&] {
            dau = binhdo::cong(S, -d1, a);
            cuoi = binhdo::cong(S, -(d1 + d2), a);
            // The name's upward direction is that of a, which on this side points back at the
            // station. Its base is therefore set 1.5 text heights past the leader's end: with h =
            // 2 it stands 3 units out and the letters stop about 1 unit short of the leader.
            T = binhdo::cong(S, -(d1 + d2 + 1.5 * h), a);
        };
        // With no side chosen the names go on the left.
        trai();
        // A field of 0 means the side is chosen. Each choice overwrites the same three points, so
        // the last that holds wins; alternating puts odd places left and even ones right.
        if (tencoctraidh == 0) trai();
        if (tencocphaidh == 0) phai();
        if (tencocsoledh == 0) (pos % 2 == 1) ? trai() : phai();
        binhdo::veDoan(dau, cuoi, data.tenlayer[kLopDuongGhiChu]);

        Str ten;
        // The first rule that fits names the station: main point, the user's own name, hundred
        // metres or kilometre, then the running number. The number advances only when used, so
        // from 5 an ordinary station, an H1 and another ordinary one take 5, H1 and 6.
        if (const char* c = tenDiemChinh(v.loaicoc)) ten = Str(c);
        else if (v.loaicoc == 6) ten = v.ten;
        else if (kiemtratencocH(v.lytrinh, ten)) {
            // Only the KM name holds an M; it is completed with the kilometre number, as in KM3.
            if (ten.find(u'M') >= 0) {
                Str km;
                doc.tachlytrinhkmvam(v.lytrinh, 2, km);
                ten = Str("KM") + km;
            }
        } else {
            ten = kyhieucocdh + lv::format("%d", thutucocdaudh);
            ++thutucocdaudh;
        }
        // The record writer closes the line.
        doc.ghixdatatracngang(pl.release(), lv::format("%.6f", v.x), lv::format("%.6f", v.y), v.lytrinh, v.loaicoc,
                              ten);

        Str km;
        const Str m = doc.tachlytrinhkmvam(v.lytrinh, data.solebandodiahinh, km);
        // At km 2, m 350.00 the note is "2+350.00", or "+350.00" when the kilometre is to be left
        // off.
        const Str ghichu = khongghikmdh != 0 ? Str("+") + m : km + Str("+") + m;
        binhdo::veChu({T.x, T.y, 0}, h, a - kNuaPi, ten, TextHorzMode::Center, TextVertMode::Bottom,
                      data.tenlayer[kLopGhiChuTenCoc]);
        binhdo::veChu({(dau.x + cuoi.x) / 2, (dau.y + cuoi.y) / 2, 0}, caochughichudh, a, ghichu, TextHorzMode::Center,
                      TextVertMode::Bottom, data.tenlayer[kLopGhiChuLyTrinhBd]);
    }
    vethongsoduongcongkhicolytrinhcactim();
}
