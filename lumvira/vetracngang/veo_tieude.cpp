// The title of a cell (chainage and name), the mark of the surveyed centre
// line when the design centre is shifted, and the inverted frame over the
// title of the current section on screen.
#include "vetracngang/veo_ve.h"

namespace lumvira::vetracngang {

namespace {
// Cuts toward zero: 12.9 becomes 12 and -12.9 becomes -12.
int cat(long double v) { return static_cast<int>(v); }
} // namespace

void VeO::veTieuDe() {
    const auto i = static_cast<size_t>(matcat_);
    // T lies two thirds and M half of the way through the cell height left after the note frame:
    // heights 400 and 100 give B_ + 200 and B_ + 150.
    const int T = B_ + (2 * o_.caoo - 2 * doc_.caokhungghichu) / 3;
    const long double M = B_ + (o_.caoo - doc_.caokhungghichu) * 1.5L / 3;
    const float lech = kq_.thongsotinh.lechtamtk;
    dc_.selectFont(o_.font.fontngang);
    if (lech != 0) {
        dc_.selectPen(o_.but.buttunhien);
        // The shift at drawing scale: 0.5 at scale 200 gives 25. It is subtracted from cx_, so a
        // positive shift puts the surveyed mark at a smaller x and a negative one at a larger x.
        long double d = static_cast<long double>(lech) * 10000 / doc_.tylengang;
        if (manhinh()) d *= z_;
        const long double xs = cx_ - d;
        const auto p = [&](long double x, double dx, long double y, double dy) {
            return lv::gdi::Point{cat(x + k(dx)), cat(y + k(dy))};
        };
        dc_.moveTo(p(xs, 0, B_, 0));
        dc_.lineTo(p(xs, 0, T, -30));
        dc_.moveTo(p(xs, -30, T, -60));
        dc_.lineTo(p(xs, 30, T, 0));
        dc_.lineTo(p(xs, 50, T, -20));
        dc_.lineTo(p(xs, 10, T, -20));
        dc_.moveTo(p(xs, 30, T, -60));
        dc_.lineTo(p(xs, -30, T, 0));
        dc_.lineTo(p(xs, -50, T, -20));
        dc_.lineTo(p(xs, -10, T, -20));
        dc_.setTextAlign(14);
        text(cat(xs), T, Str("cuõ"));
        // The dimension line overshoots both marks by 15, so the signs of the overshoot swap with
        // the side on which xs lies.
        if (lech < 0) {
            dc_.moveTo(p(xs, 15, M, 0));
            dc_.lineTo(p(cx_, -15, M, 0));
        } else {
            dc_.moveTo(p(xs, -15, M, 0));
            dc_.lineTo(p(cx_, 15, M, 0));
        }
        dc_.moveTo(p(xs, 10, M, 12));
        dc_.lineTo(p(xs, -10, M, -12));
        dc_.moveTo(p(cx_, 10, M, 12));
        dc_.lineTo(p(cx_, -10, M, -12));
        dc_.setTextAlign(6);
        const long double yt = M + (manhinh() ? static_cast<int>(h_ * z_) : h_);
        if (i < doc_.lechtam.size()) text(cat(cx_ - d / 2), cat(yt), doc_.lechtam[i]);
    }
    dc_.setTextAlign(6);
    dc_.selectFont(o_.font.fontngang);
    if (inmau()) dc_.setTextColor(lv::gdi::colors::blue);
    // Without a chainage no title is written. The same index then reads lytrinhm and tenmatcat, so
    // these lists must be as long as lytrinhkm.
    if (i >= doc_.lytrinhkm.size()) return;
    const Str tieude = Str("KM") + doc_.lytrinhkm[i] + "+" + doc_.lytrinhm[i];
    text(cx_, manhinh() ? cat(T + k(70)) : T + 75, tieude);
    dc_.selectFont(o_.font.fontlon);
    const long double yten = manhinh() ? T + static_cast<int>(h_ * z_) + k(90) : T + h_ + 90;
    text(cx_, cat(yten), doc_.tenmatcat[i]);
}

void VeO::veKhungHienHanh() {
    const int T = B_ + (2 * o_.caoo - 2 * doc_.caokhungghichu) / 3;
    // Not inverts what is already there, so drawing the same rectangle a second time restores it.
    // T must keep the formula of veTieuDe for the frame to stay on the title, and the old mode is
    // put back for later drawing.
    const lv::gdi::Rop2 cu = dc_.setROP2(lv::gdi::Rop2::Not);
    dc_.rectangle({cx_ - 60, T + 70, cx_ + 60, T + 10});
    dc_.setROP2(cu);
}

} // namespace lumvira::vetracngang
