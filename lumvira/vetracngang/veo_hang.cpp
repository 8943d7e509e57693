// The annotation rows in the two upper corners of a cell: the section's
// areas with swatches of their hatches on the left, the line legend, scales,
// stripping and benching details and the totals on the right.
#include "text/format.h"
#include "tracngang/odientich.h"
#include "vetracngang/veo_ve.h"

namespace lumvira::vetracngang {

namespace colors = lv::gdi::colors;
namespace o = lv::tracngang::odientich;

// Each row lowers y first and then writes there, so a row that is switched off takes no space.
// Only lytrinhkm is checked against the section number; the other per-section arrays must be at
// least as long.
void VeO::veHangGhiChu() {
    const auto i = static_cast<size_t>(matcat_);
    if (i >= doc_.lytrinhkm.size()) return;
    const int W = o_.rongo, H = o_.caoo;
    const lv::gdi::Color maudong = inmau() ? colors::blue : colors::black;
    const int mh = manhinh() ? 1 : 0, pdf = manhinh() ? 0 : o_.inpdf;
    const Str& u = doc_.donvidientich;
    const auto a = [&](float v) { return luoi_.doichuoi(doc_.solekhoiluong, v); };
    const auto E = [&](const Str& s) { return dc_.textExtent(s).cx; };

    dc_.selectFont(o_.font.fontngang);
    dc_.setTextAlign(24);
    if (!manhinh()) dc_.setTextColor(maudong);
    // Labels start at xc, values at xv and swatches at xs. The widths depend on the selected font,
    // so it has to be set before this. Only the tdaodapmd label is measured, and the other labels
    // need to fit the same width.
    const int xc = cx_ - W / 2 + 20;
    const int xv = xc + E(doc_.tdaodapmd + "  ");
    const int xs = xv + E(Str("00.000-00.000-m2 "));
    const int w = E(Str("0000"));
    const double hz = k(h_);
    int y = cy_ + H;
    // Rows 1..5 of a column lower y in floating point, the later rows by a
    // truncated step.
    const auto buoc = [&](double pitch, bool truoc) {
        const double s = k(pitch * h_);
        // The two ways can differ by a unit: from y = 100 with a step of 10.5 the first gives 89,
        // the second 90.
        y = truoc ? static_cast<int>(y - s) : y - static_cast<int>(s);
    };
    const auto mau = [&](int p, int x) {
        // The swatch is a rectangle w wide and one text height high, standing on the row's y.
        kertavo::tomaupolygon(&dc_, static_cast<float>(x), static_cast<float>(x + w), static_cast<float>(y + hz),
                              static_cast<float>(y + hz), static_cast<float>(y), static_cast<float>(y), p, mh, pdf);
    };
    // A swatch needs both the drawing switch of its item and its own entry in vekyhieu. The
    // parameter k hides the member function k here.
    const auto co = [&](int coThietKe, int k) { return coThietKe != 0 && doc_.vekyhieu[static_cast<size_t>(k)] != 0; };
    // Colour of layer j's swatch.
    const auto maulop = [&](int j) {
        // Paper without colours is all black. Otherwise layer 1 is black on screen and magenta on
        // paper, even layers are blue and the other odd ones magenta, so neighbouring layers
        // differ.
        if (!manhinh() && !inmau()) return colors::black;
        if (j == 1) return manhinh() ? colors::black : colors::magenta;
        return j % 2 == 0 ? colors::blue : colors::magenta;
    };
    const auto hangmau = [&](int p) {
        if (!manhinh()) dc_.setTextColor(maudong);
        mau(p, xs);
    };
    // Swatches of n layers after the value text, or in the swatch column for one.
    const auto maucaclop = [&](int n, const Str& giatri) {
        if (n == 1) {
            dc_.setTextColor(maulop(1));
            mau(7, xs);
        } else {
            const int xe = xv + E(giatri);
            // Swatches stop at eight while the text lists up to ten areas, so layers 9 and 10 show
            // a number only. Layer j takes pattern 6 + j.
            for (int j = 1; j <= std::min(n, 8); ++j) {
                dc_.setTextColor(maulop(j));
                mau(6 + j, xe + (j - 1) * w);
            }
        }
        // Puts the row colour back; otherwise the last layer's colour would carry into the
        // following rows.
        dc_.setTextColor(maudong);
    };
    const auto hai = [&](float p, float q) { return a(p) + "-" + a(q) + u; };
    const auto cac = [&](const lumvira::Mang<float, 11>& lop, int n) {
        Str s;
        // Layers count from 1, and the limit of 10 is the last index of the 11 element array.
        for (int j = 1; j <= std::min(n, 10); ++j) {
            if (j > 1) s += "-";
            s += a(lop[static_cast<size_t>(j)]);
        }
        return s + u;
    };
    const auto& dt = kq_.dientich;

    if (doc_.ghidaodapmdmr != 0) {
        buoc(1.5, true);
        text(xc, y, doc_.tdaodapmd);
        text(xv, y, hai(dt[o::kDaoMatCu], dt[o::kDapMatCu]));
        if (co(doc_.vedaodapmathh, 0)) hangmau(1);
        buoc(1.2, true);
        text(xc, y, doc_.tdaodapmr);
        text(xv, y, hai(dt[o::kDaoMoRong], dt[o::kDapMoRong]));
        if (co(doc_.vedaodapmorong, 1)) hangmau(2);
    }
    if (doc_.ghidaodapngoai != 0) {
        buoc(1.2, true);
        text(xc, y, doc_.tdaodapngoai);
        text(xv, y, hai(dt[o::kDaoNgoai], dt[o::kDapNgoai]));
        if (co(doc_.vedaodapngoai, 2)) hangmau(3);
    }
    if (doc_.ghivlmdvlmr != 0 && kq_.solopvlhh >= 1) {
        if (!manhinh()) dc_.setTextColor(maudong);
        buoc(1.2, true);
        const Str s = cac(kq_.dientichlop[o::kLopMatCu], kq_.solopvlhh);
        text(xc, y, doc_.tvlmd);
        text(xv, y, s);
        if (co(doc_.vevlmathh, 3)) maucaclop(kq_.solopvlhh, s);
    }
    if (doc_.ghivlmdvlmr != 0 && kq_.solopvlmr >= 1) {
        if (!manhinh()) dc_.setTextColor(maudong);
        buoc(1.2, true);
        const Str s = cac(kq_.dientichlop[o::kLopMoRong], kq_.solopvlmr);
        text(xc, y, doc_.tvlmr);
        text(xv, y, s);
        if (co(doc_.vevlmorong, 4)) maucaclop(kq_.solopvlmr, s);
    }
    if (doc_.ghivet != 0) {
        if (!manhinh()) dc_.setTextColor(maudong);
        // From here down the left column uses the truncated step.
        buoc(1.2, false);
        text(xc, y, doc_.tvet);
        text(xv, y, a(dt[o::kVetHuuCo]) + u);
        if (co(doc_.vevethuuco, 5)) hangmau(5);
    }
    if (doc_.ghidanhcap != 0) {
        buoc(1.2, false);
        text(xc, y, doc_.tdanhcap);
        text(xv, y, a(dt[o::kDanhCap]) + u);
        if (co(doc_.vedanhcap, 6)) hangmau(6);
    }
    const int ngc = std::max(kq_.solopgctrai, kq_.solopgcphai);
    // On paper this row appears even when neither side has layers, then without swatches; on
    // screen it needs at least one layer. The side with more layers sets the number of swatches.
    if (doc_.ghigiacole != 0 && (!manhinh() || ngc >= 1)) {
        buoc(1.2, false);
        const Str s = a(dt[o::kGiaCoLe]) + u;
        text(xc, y, doc_.tgiacole);
        text(xv, y, s);
        if (co(doc_.vevlgiacole, 7) && ngc >= 1) {
            if (ngc == 1) {
                dc_.setTextColor(maulop(1));
                mau(7, xs);
            } else if (ngc == 2) {
                dc_.setTextColor(maulop(1));
                // Two layers share the swatch column: the first goes one width to the left so that
                // the second keeps the usual place. Three or more follow the value text instead.
                mau(7, xs - w);
                dc_.setTextColor(maulop(2));
                mau(8, xs);
            } else {
                const int xe = xv + E(s);
                for (int j = 1; j <= std::min(ngc, 8); ++j) {
                    dc_.setTextColor(maulop(j));
                    mau(6 + j, xe + (j - 1) * w);
                }
            }
            dc_.setTextColor(maudong);
        }
    }
    if (doc_.ghidaokhuon != 0 && doc_.daokhuon[i] != 0 && !doc_.daokhuon_hstrai[i].isEmpty() &&
        !doc_.daokhuon_hsphai[i].isEmpty() && !doc_.daokhuon_rongtrai[i].isEmpty() &&
        !doc_.daokhuon_rongphai[i].isEmpty() && kq_.caodotunhientim > doc_.daokhuon_caododay[i]) {
        buoc(1.2, false);
        text(xc, y, doc_.tdaokhuon);
        text(xv, y, a(dt[o::kDaoKhuon]) + u);
    }

    dc_.setTextColor(maudong);
    dc_.selectPen(o_.but.butmatduong);
    // A curve turning right is described under the left column, one turning left under the right
    // column. ghiDuongCong draws its bracket with the pen selected just before, and goes on from
    // the y of the last row.
    if (doc_.ghisieucao != 0 && doc_.thuocdcnam[i] != 0 && doc_.dcrephai[i] != 0) ghiDuongCong(true, y);

    // Right column: measured on sample texts that are never drawn.
    const int xr0 = cx_ + W / 2 - E(Str("Duong Tu Nhien 200.000 - 200.0000 "));
    // Values and line samples start at xr1, and the samples end at xr2. The sample for xr0 is
    // slightly longer than the one for xr2, so the lines stop short of the cell's side.
    const int xr1 = xr0 + E(Str("Duong Tu Nhien "));
    const int xr2 = xr0 + E(Str("Duong Tu nhien 200.000 - 200.000"));
    // The right column starts again from the top, independent of how many rows the left one used.
    y = cy_ + H;
    if (doc_.veduongtntk != 0) {
        buoc(1.5, true);
        dc_.selectPen(o_.but.buttunhien);
        text(xr0, y, doc_.tduongtn);
        // The line sample is raised a quarter of the text height so that it runs beside the
        // letters and not under them.
        line(xr1, y + h_ / 4, xr2, y + h_ / 4);
        buoc(1.2, true);
        dc_.selectPen(o_.but.butthietke);
        text(xr0, y, doc_.tduongtk);
        line(xr1, y + h_ / 4, xr2, y + h_ / 4);
    }
    if (doc_.ghityle != 0) {
        buoc(1.2, true);
        text(xr0, y, doc_.ttyle);
        text(xr1, y, lv::format("1/%d 1/%d", doc_.tylengang, doc_.tyledung));
    }
    if (doc_.ghivetchitiet != 0) {
        buoc(1.2, true);
        text(xr0, y, doc_.tveth + doc_.vethuuco_day[i]);
        text(xr1, y, doc_.tat + doc_.vethuuco_themtrai[i] + ", " + doc_.tap + doc_.vethuuco_themphai[i]);
    }
    if (doc_.ghicapchitiet != 0) {
        buoc(1.2, true);
        text(xr0, y, doc_.tcap);
        text(xr1, y, doc_.tgoc + doc_.danhcap_doc[i] + "d, " + doc_.tb + doc_.danhcap_rong[i]);
    }
    if (doc_.ghitongdao != 0) {
        buoc(1.2, false);
        text(xr0, y, doc_.ttongdao);
        text(xr1, y, a(kq_.tongdientichdao) + u);
    }
    if (doc_.ghitongdap != 0) {
        buoc(1.2, false);
        text(xr0, y, doc_.ttongdap);
        text(xr1, y, a(kq_.tongdientichdap) + u);
    }
    dc_.selectPen(o_.but.butmatduong);
    dc_.setTextAlign(26);
    if (doc_.ghisieucao != 0 && doc_.thuocdcnam[i] != 0 && doc_.dcretrai[i] != 0) ghiDuongCong(false, y);
}

// Draws a bracket open toward the middle of the cell with one or two lines of text beside it. It
// lowers the caller's y by two and a half rows in all, whether or not the second line is written.
void VeO::ghiDuongCong(bool rephai, int& y) {
    const auto i = static_cast<size_t>(matcat_);
    const int s = manhinh() ? static_cast<int>(h_ * 1.2 * z_) : static_cast<int>(h_ * 1.2);
    // Mirrors the horizontal offsets: the bracket stands 20 units inside the cell's left or right
    // side and the text grows inward. This k hides the member function of that name.
    const int k = rephai ? 1 : -1;
    const int e = rephai ? cx_ - o_.rongo / 2 + 20 : cx_ + o_.rongo / 2 - 20;
    const int xt = e + k * (s / 2);
    dc_.setTextAlign(rephai ? 24 : 26);
    const auto& t = doc_.tduongcong;
    const int sole = doc_.solekhoangcach;
    const float lct = doc_.lchuyentiep[i], lnsc = doc_.lnoisieucao[i];
    // The widening is read as a double and compared with the single-precision
    // 0.1, a hair above 0.1: a widening typed as 0.1 counts as below it.
    const double morong = doc_.morongw[i].toDouble();
    const double motphanmuoi = 0.1f;

    y = static_cast<int>(y - 1.5 * s);
    // The bracket is three rows high around text lines at y and y - s. With s = 20 and y = 100 its
    // corners lie at 124, 114, 74 and 64.
    dc_.moveTo({e + k * (s / 2), static_cast<int>(y + 1.2 * s)});
    dc_.lineTo({e, static_cast<int>(y + 0.7 * s)});
    dc_.lineTo({e, static_cast<int>(y - 1.3 * s)});
    dc_.lineTo({e + k * (s / 2), static_cast<int>(y - 1.8 * s)});

    const Str R = luoi_.doichuoibo0(sole, doc_.bankinhr[i]);
    const Str& goc = doc_.gocchuyenhuong[i];
    // A minus sign is expected to come first: its presence drops the first character, so "-35" is
    // written as 35.
    const Str dong1 = goc.find(u'-') < 0 ? t[1] + " " + goc + " " + t[0] + " " + R : t[1] + goc.mid(1) + " " + t[0] + R;
    const bool motdong = lct < 5 && lnsc < 1 && morong < motphanmuoi;
    // When no second line follows, the first moves down 0.45 of a row toward the middle of the
    // bracket: 9 units for s = 20.
    text(xt, motdong ? static_cast<int>(y - s * 1.5 * 0.3) : y, dong1);
    y -= s;
    const Str W = luoi_.doichuoibo0(sole, doc_.morongw[i]);
    const Str sc = luoi_.doichuoibo0(sole, doc_.sieucao[i]);
    // Only one kind of second line is written: the transition length goes before the
    // superelevation run, and the widening stands alone only when neither applies. The limits are
    // strict, so a transition of exactly 5 is not printed and the next cases are tried.
    if (lct > 5) {
        text(xt, y, t[2] + luoi_.doichuoibo0(sole, lct) + " " + t[4] + W + " " + t[5] + sc + "%");
    } else if (lnsc > 1) {
        // The unit after the widening is added only on paper and only for curves turning right.
        const Str m = !manhinh() && rephai ? Str("m") : Str();
        text(xt, y, t[3] + luoi_.doichuoibo0(sole, lnsc) + " " + t[4] + W + m + " " + t[5] + sc + "%");
    } else if (morong > motphanmuoi) {
        text(xt, y, t[4] + W);
    }
}

} // namespace lumvira::vetracngang
