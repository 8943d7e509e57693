// The two columns of notes in the upper corners of a cell: on the left the
// station's areas, most with a swatch of the hatch used for them, on the
// right the line legend, the scales, the stripping and benching details and
// the totals; a station on a curve closes one of the columns with a note of
// the curve's elements.
#include <algorithm>
#include <cstddef>

#include "banvetracngang/vequa_o.h"
#include "khelop.h"
#include "text/format.h"
#include "tracngang/odientich.h"

using lv::Str;

namespace banvetracngang {

namespace {

namespace o = lv::tracngang::odientich;

// The column being written: its running row position and text places.
struct Cot {
    const O& o;
    // Baseline of the current row. It only moves down, and swatches are placed from it, so a row
    // has to be written before its swatch.
    double yr;
    double xChu, xGiaTri;

    void xuong(double buoc) { yr -= buoc * o.h(); }
    void viet(double xv, const Str& s) const {
        httracngangthongso::TextTN0BottomLeft(xv, yr, o.h(), s, o.lop(kLopTextGhiChuTn), o.i);
    }
    // Steps down before writing, so a column that starts 0.5 text heights under the cell's top has
    // its first baseline 2 heights under it, and a skipped row leaves no gap.
    void hang(const Str& chu, const Str& giatri) {
        xuong(1.5);
        viet(xChu, chu);
        viet(xGiaTri, giatri);
    }
};

// A swatch of a hatch from x1 to x2, 1.4 text heights high, on its own layer.
void mau(const Cot& c, double x1, double x2, const Str& mau, double tyle, const Str& lop) {
    // The swatch stands on the row's baseline; with rows 1.5 text heights apart, its 1.4 leave a
    // gap of 0.1 to a swatch in the row above.
    const double tren = c.yr + 1.4 * c.o.h();
    httracngangthongso::tomaupolygon(x1, x2, tren, tren, c.yr, c.yr, mau, tyle, lop, lop, c.o.i);
}

// Where the swatches of N structure layers start, beyond the first swatch place.
double dichLop(int N, double h) {
    // Indexed directly by N, so place 0 is a filler. The list of areas to the left gets longer
    // with N, and from the third layer on the swatches move right: 5 layers start 12 text heights
    // further, 33 from the column's left edge.
    static constexpr int dich[] = {0, 0, 0, 3, 6, 12, 15, 18, 21};
    return N >= 1 && N <= 8 ? dich[N] * h : 0;
}
// The strengthening row shows a single area, so several swatches can begin one swatch width
// further left, at 18 text heights instead of 21.
double dichGiaCo(int N, double h) { return N >= 2 && N <= 8 ? -3 * h : 0; }

// The curve note of a column: bracket, angle and radius, then the run-off or
// transition length with the widening and superelevation.
void ghiDuongCong(Cot& c, bool cotTrai) {
    const O& o = c.o;
    const CDocData& doc = o.doc;
    const std::size_t i = o.si();
    const double h = o.h();
    const double s = cotTrai ? 1 : -1;
    const double xb = cotTrai ? o.x() - o.bt.rongomatcat / 2 + 2 : o.x() + o.bt.rongomatcat / 2 - 2;
    const double xt = xb + s * 0.75 * h;
    const auto viet = [&](double yv, const Str& t) {
        if (cotTrai) httracngangthongso::TextTN0BottomLeft(xt, yv, h, t, o.lop(kLopTextGhiChuTn), o.i);
        else httracngangthongso::TextTN0BottomRight(xt, yv, h, t, o.lop(kLopTextGhiChuTn), o.i);
    };
    const auto ln = [&](double x1, double y1, double x2, double y2) {
        httracngangthongso::veraLineEntity(x1, y1, x2, y2, o.lop(kLopTextGhiChuTn), o.i);
    };
    // Leaves 0.45 text heights between the baseline above and the bracket's top end, which rises
    // 1.8 over yr. The copy yr stays the bracket's reference while c.yr moves on to the second
    // line.
    c.xuong(2.25);
    const double yr = c.yr;
    ln(xb + s * 0.75 * h, yr + 1.8 * h, xb, yr + 1.05 * h);
    ln(xb, yr + 1.05 * h, xb, yr - 1.95 * h);
    ln(xb, yr - 1.95 * h, xb + s * 0.75 * h, yr - 2.7 * h);

    const auto& t = doc.tduongcong;
    const int sole = doc.solekhoangcach;
    Str goc = doc.gocchuyenhuong[i];
    // A minus sign found anywhere makes the first character go, so the text must carry it in
    // front: "-12" becomes "12".
    if (goc.find(u'-') >= 0) goc = goc.mid(1);
    const float lct = doc.lchuyentiep[i], lsc = doc.lnoisieucao[i];
    const double morong = doc.morongw[i].toDouble();
    // The single-precision 0.1 is slightly more than 0.1 in double, so a widening of exactly 0.1
    // still counts as none.
    const double motPhanMuoi = static_cast<double>(0.1f);
    // With nothing for a second line, the first one drops from 0.5 to 1.125 text heights below yr,
    // nearer the middle of the bracket.
    const bool motDong = lct < 5 && lsc < 1 && morong < motPhanMuoi;
    viet(motDong ? yr - 1.125 * h : yr - 0.5 * h, t[1] + goc + " " + t[0] + doc.doichuoibo0(sole, doc.bankinhr[i]));
    c.xuong(1.5);
    const Str W = doc.doichuoi_st(sole, doc.morongw[i]);
    const Str I = doc.doichuoi_st(sole, doc.sieucao[i]);
    const Str m = cotTrai ? Str() : Str("m");
    // At most one case is written: a transition above 5 comes before a run-off above 1, and a
    // widening alone comes last, without the superelevation.
    if (lct > 5) viet(c.yr - 0.3 * h, t[2] + doc.doichuoi(sole, lct) + " " + t[4] + W + " " + t[5] + I + "%");
    else if (lsc > 1) viet(c.yr - 0.3 * h, t[3] + doc.doichuoi(sole, lsc) + " " + t[4] + W + m + " " + t[5] + I + "%");
    else if (morong > motPhanMuoi) viet(c.yr - 0.3 * h, t[4] + W + m);
}

} // namespace

// Fills the left column, then the right, each top down through its own Cot. A row appears when its
// switch is set; its swatch also needs the hatch itself to be switched on and its entry in
// vekyhieu to be set.
void veGhiChu(const O& o) {
    const CDocData& doc = o.doc;
    const CData& data = o.data;
    const auto& kq = o.kq();
    const auto& dt = kq.dientich;
    const std::size_t i = o.si();
    const double h = o.h(), W = o.bt.rongomatcat, H = o.bt.caoomatcat;
    const Str& u = doc.donvidientich;
    const auto a = [&](double v) { return doc.doichuoi(doc.solekhoiluong, v); };
    const auto cap = [&](double dao, double dap) { return a(dao) + "-" + a(dap) + u; };
    const auto ds = [&](const auto& lop, int N) {
        Str s;
        for (int k = 1; k <= N; ++k) s += (k > 1 ? Str("-") : Str()) + a(lop[static_cast<std::size_t>(k)]);
        return s + u;
    };
    const auto& ky = doc.vekyhieu;

    Cot trai{o, o.y() + H - 0.5 * h, o.x() - W / 2 + 2, o.x() - W / 2 + 2 + 10 * h};
    const double xs = o.x() - W / 2 + 2 + 21 * h;
    const auto mot = [&](const Str& m, double tyle, int slot) { mau(trai, xs, xs + 3 * h, m, tyle, o.lop(slot)); };
    // Swatches lie edge to edge, 3 text heights wide. hatchkclop counts from 0 but the layer slots
    // from slot0 + 1, hence the minus 1 in the calls. At most 8 are drawn, although the list of
    // areas can hold 10.
    const auto cacLop = [&](int N, double dich, int slot0) {
        for (int k = 1; k <= std::min(N, 8); ++k) {
            const auto& hk = o.bt.hatchkclop[static_cast<std::size_t>(k - 1)];
            mau(trai, xs + 3 * h * (k - 1) + dich, xs + 3 * h * k + dich, hk.mau, hk.tyle, o.lop(slot0 + k));
        }
    };

    if (doc.ghidaodapmdmr != 0) {
        trai.hang(doc.tdaodapmd, cap(dt[o::kDaoMatCu], dt[o::kDapMatCu]));
        if (doc.vedaodapmathh != 0 && ky[0] != 0) mot(doc.hatchdaodapmathh, doc.tylehatchdaodapmathh, 23);
        trai.hang(doc.tdaodapmr, cap(dt[o::kDaoMoRong], dt[o::kDapMoRong]));
        if (doc.vedaodapmorong != 0 && ky[1] != 0) mot(doc.hatchdaodapmorong, doc.tylehatchdaodapmorong, 24);
    }
    if (doc.ghidaodapngoai != 0) {
        trai.hang(doc.tdaodapngoai, cap(dt[o::kDaoNgoai], dt[o::kDapNgoai]));
        if (doc.vedaodapngoai != 0 && ky[2] != 0) mot(doc.hatchdaodapngoai, doc.tylehatchdaodapngoai, 22);
    }
    if (doc.ghivlmdvlmr != 0 && kq.solopvlhh > 0) {
        const int N = std::min(kq.solopvlhh, 10);
        trai.hang(doc.tvlmd, ds(kq.dientichlop[0], N));
        if (doc.vevlmathh != 0 && ky[3] != 0) cacLop(N, dichLop(N, h), kLopHatchKcLop1MatDuongTn - 1);
    }
    if (doc.ghivlmdvlmr != 0 && kq.solopvlmr > 0) {
        const int N = std::min(kq.solopvlmr, 10);
        trai.hang(doc.tvlmr, ds(kq.dientichlop[3], N));
        if (data.vevlmorong != 0 && ky[4] != 0) cacLop(N, dichLop(N, h), kLopHatchKcLop1MoRongTn - 1);
    }
    if (doc.ghivet != 0) {
        trai.hang(doc.tvet, a(dt[o::kVetHuuCo]) + u);
        if (doc.vevethuuco != 0 && ky[7] != 0) mot(doc.hatchvethuuco, doc.tylehatchvethuuco, 26);
    }
    if (doc.ghidanhcap != 0) {
        trai.hang(doc.tdanhcap, a(dt[o::kDanhCap]) + u);
        if (doc.vedanhcap != 0 && ky[5] != 0) mot(doc.hatchdanhcap, doc.tylehatchdanhcap, 27);
    }
    if (doc.ghigiacole != 0) {
        trai.hang(doc.tgiacole, a(dt[o::kGiaCoLe]) + u);
        // The side with more layers sets the number of swatches: 2 on the left and 4 on the right
        // give 4.
        const int N = std::min(std::max(kq.solopgctrai, kq.solopgcphai), 10);
        if (data.vevlgiacole != 0 && ky[6] != 0) cacLop(N, dichGiaCo(N, h), kLopHatchKcLop1GiaCoTn - 1);
    }
    // Same conditions as for drawing the box in vequa_acad; if one place changes alone, the area
    // and the outline no longer appear together.
    if (doc.ghidaokhuon != 0 && doc.daokhuon[i] != 0 && !doc.daokhuon_hstrai[i].isEmpty() &&
        !doc.daokhuon_hsphai[i].isEmpty() && !doc.daokhuon_rongtrai[i].isEmpty() &&
        !doc.daokhuon_rongphai[i].isEmpty() && kq.caodotunhientim > static_cast<double>(doc.daokhuon_caododay[i]))
        trai.hang(doc.tdaokhuon, a(dt[o::kDaoKhuon]) + u);
    if (doc.ghisieucao != 0 && doc.thuocdcnam[i] != 0 && doc.dcrephai[i] != 0) ghiDuongCong(trai, true);

    Cot phai{o, o.y() + H - 0.5 * h, o.x() + W / 2 - 23 * h, o.x() + W / 2 - 12 * h};
    const auto chuGiai = [&](const Str& chu, int slot) {
        phai.xuong(1.5);
        phai.viet(phai.xChu, chu);
        // Half a text height above the baseline puts the sample line level with the middle of its
        // label.
        httracngangthongso::veraLineEntity(o.x() + W / 2 - 12 * h, phai.yr + 0.5 * h, o.x() + W / 2 - 0.8 * h,
                                           phai.yr + 0.5 * h, o.lop(slot), o.i);
    };
    if (doc.veduongtntk != 0) {
        chuGiai(doc.tduongtn, 4);
        chuGiai(doc.tduongtk, 11);
    }
    if (doc.ghityle != 0) phai.hang(doc.ttyle, lv::format("1/%d 1/%d", doc.tylengang, doc.tyledung));
    if (doc.ghivetchitiet != 0)
        phai.hang(doc.tveth + doc.vethuuco_day[i],
                  doc.tat + doc.vethuuco_themtrai[i] + ", " + doc.tap + doc.vethuuco_themphai[i]);
    if (doc.ghicapchitiet != 0)
        phai.hang(doc.tcap, doc.tgoc + doc.danhcap_doc[i] + "d, " + doc.tb + doc.danhcap_rong[i]);
    if (doc.ghitongdao != 0) phai.hang(doc.ttongdao, a(kq.tongdientichdao) + u);
    if (doc.ghitongdap != 0) phai.hang(doc.ttongdap, a(kq.tongdientichdap) + u);
    if (doc.ghisieucao != 0 && doc.thuocdcnam[i] != 0 && doc.dcretrai[i] != 0) ghiDuongCong(phai, false);
}

} // namespace banvetracngang
