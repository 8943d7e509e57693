// Entry of the cell painter: pens and fonts of the sheet, the mapping from
// metres to sheet units, the cell frame, the band height and the order of the
// drawing steps on screen and on paper.
#include "vetracngang/veo_ve.h"

#include <cmath>
#include <numbers>

namespace lumvira::vetracngang {

using lv::gdi::Pen;
using lv::gdi::PenStyle;
namespace colors = lv::gdi::colors;

// Line weights come from netve on every device; only the colours depend on it. The screen takes
// the first colour of each pair, paper the second, and paper without inmau takes black: buttunhien
// is black on screen, blue in a colour print. netve[3] sets both butgiongthietke and butcong, so
// changing it alters two pens.
ButVe taoButVe(const lumvira::Mang<int, 6>& netve, NoiVe noi, int inmau) {
    const bool mh = noi == NoiVe::ManHinh;
    const bool mau = mh || inmau != 0;
    const auto chon = [&](lv::gdi::Color manhinh, lv::gdi::Color inmauc) {
        return mh ? manhinh : (mau ? inmauc : colors::black);
    };
    ButVe b;
    b.butrong = Pen::null();
    b.butthietke = {PenStyle::Solid, netve[0], chon(colors::red, colors::red)};
    b.butgiongthietke = {PenStyle::Solid, netve[3], chon(colors::red, colors::red)};
    b.buttunhien = {PenStyle::Solid, netve[1], chon(colors::black, colors::blue)};
    b.butgiongtunhien = {PenStyle::Dot, netve[4], chon(colors::black, colors::blue)};
    b.butmatduong = {PenStyle::Solid, netve[2], chon(colors::blue, colors::magenta)};
    b.butkhung = {PenStyle::Solid, netve[5], chon(colors::black, colors::blue)};
    b.butcong = {PenStyle::Solid, netve[3], chon(colors::magenta, colors::magenta)};
    return b;
}

FontVe taoFontVe(const lv::LogFont& goc, double heso, NoiVe noi) {
    FontVe f;
    f.fontngang = goc;
    f.fontngang.lfEscapement = 0;
    // The cast drops the fraction: height -15 with heso 0.5 gives -7. fontlon below scales goc
    // again instead of this rounded height, giving -11 where -7 * 1.5 would end at -10.
    f.fontngang.lfHeight = static_cast<int32_t>(goc.lfHeight * heso);
    f.fontdung = f.fontngang;
    // Escapement is in tenths of a degree, so this text is turned by 270 degrees.
    f.fontdung.lfEscapement = 2700;
    if (noi == NoiVe::MayIn) {
        f.fontdung.lfOrientation = 0;
        f.fontdung.lfOutPrecision = 0;
        f.fontdung.lfClipPrecision = 16;
        f.fontdung.lfQuality = 2;
        f.fontdung.lfPitchAndFamily = 18;
    }
    f.fontlon = f.fontngang;
    f.fontlon.lfHeight = static_cast<int32_t>(goc.lfHeight * 1.5 * heso);
    return f;
}

// Gives the direction from point 2 towards point 1, in radians above 0 and up to 2 pi. From (0,0)
// to (1,1) the slope angle is pi/4 and goc becomes 5 pi/4; a horizontal line with x2 < x1 gives 2
// pi, not 0. Coinciding points have no direction: the result is false and goc keeps its old value.
bool tinhgocduongthang(float x1, float y1, float x2, float y2, float& goc) {
    constexpr double pi = std::numbers::pi;
    if (x1 == x2 && y1 == y2) return false;
    if (x1 == x2) {
        goc = static_cast<float>(y2 >= y1 ? 3 * pi / 2 : pi / 2);
        return true;
    }
    const double m = std::atan((static_cast<double>(y1) - y2) / (static_cast<double>(x1) - x2));
    if (x2 > x1) goc = static_cast<float>(m + pi);
    else goc = static_cast<float>(y2 >= y1 ? m + 2 * pi : m);
    return true;
}

VeO::VeO(lv::gdi::DC& dc, lumvira::ClumviraRecord& doc, const lumvira::KetQuaTracNgang& kq, const ThamSoO& o, int x,
         int y, int matcat)
    : dc_(dc), doc_(doc), kq_(kq), o_(o), cx_(x), cy_(y), matcat_(matcat),
      z_(o.noi == NoiVe::ManHinh ? static_cast<double>(o.phongtotn) : 1.0) {}

// Offset o in metres to a sheet x around the cell's centre cx_. With tylengang 200, 5 m lies 250
// units from the centre, or 500 at screen zoom 2. tylengang must not be zero; ve() tests this
// before drawing the section.
long double VeO::Xl(double o) const {
    long double v = static_cast<long double>(o) * 10000 / doc_.tylengang;
    if (manhinh()) v *= z_;
    return cx_ + v;
}

// Heights count from mucsosanh and start at B_, the top of the band, so khung() must have run
// first. With mucsosanh 10 and tyledung 200, elevation 12.5 lies 125 units above B_ on paper.
long double VeO::Yl(double e) const {
    long double v = (static_cast<long double>(e) - kq_.thongsotinh.mucsosanh) * 10000 / doc_.tyledung;
    if (manhinh()) v *= z_;
    return B_ + v;
}

void VeO::line(int x1, int y1, int x2, int y2) {
    dc_.moveTo({x1, y1});
    dc_.lineTo({x2, y2});
}

// Points run from 1 to n; element 0 is not drawn.
void VeO::polyline(const DuongGap& d) {
    if (d.n < 1) return;
    dc_.moveTo({X(d.x[1]), Y(d.y[1])});
    for (int k = 1; k <= d.n; ++k) dc_.lineTo({X(d.x[k]), Y(d.y[k])});
}

// The Net argument is ignored here and in duongGap: the pen already selected in dc_ decides the
// look.
void VeO::duong(lv::otracngang::Net, Diem a, Diem b) { line(X(a.x), Y(a.y), X(b.x), Y(b.y)); }

void VeO::duongGap(lv::otracngang::Net, std::span<const Diem> p) {
    if (p.empty()) return;
    dc_.moveTo({X(p[0].x), Y(p[0].y)});
    for (const Diem& d : p) dc_.lineTo({X(d.x), Y(d.y)});
}

void VeO::khung() {
    const int nua = o_.rongo / 2;
    dc_.rectangle({cx_ - nua, cy_ + o_.caoo, cx_ + nua, cy_});
    if (manhinh()) {
        // The scaled heights are added before the single truncation: four rows of 15 at zoom 1.25
        // give 75, while cutting each to 18 would give 72. The total is stored in the document's
        // record, so it follows the last cell painted.
        const long double tong =
            static_cast<long double>(doc_.khungcaodotk) * z_ + static_cast<long double>(doc_.khungcaodotn) * z_ +
            static_cast<long double>(doc_.khungkcthietke) * z_ + static_cast<long double>(doc_.khungkctunhien) * z_;
        doc_.caokhungghichu = static_cast<int>(tong);
    } else {
        doc_.caokhungghichu = doc_.khungcaodotk + doc_.khungcaodotn + doc_.khungkcthietke + doc_.khungkctunhien;
    }
    B_ = cy_ + doc_.caokhungghichu;
    // Row boundaries stack upward from cy_, each built on the one before, so these lines must keep
    // their order.
    R4_ = cy_ + k(doc_.khungkctunhien);
    R3_ = R4_ + k(doc_.khungcaodotn);
    R2_ = R3_ + k(doc_.khungcaodotk);
    T1_ =
        cy_ + k(static_cast<double>(doc_.khungkctunhien) + doc_.khungcaodotn + doc_.khungcaodotk + doc_.khungkcthietke);
    h_ = std::abs(doc_.fonttracngang.lfHeight);
    h2_ = h_ / 2;
    // The cell's left and right edges turned back into metres, the inverse of Xl. With rongo 400,
    // tylengang 200 and zoom 2 the left edge is -200 * 200 / 10000 / 2 = -2 m.
    const int tich = ((-o_.rongo) / 2) * doc_.tylengang;
    const int tichr = (o_.rongo / 2) * doc_.tylengang;
    xl_ = static_cast<float>(manhinh() ? tich / 10000.0 / z_ : tich / 10000.0);
    xr_ = static_cast<float>(manhinh() ? tichr / 10000.0 / z_ : tichr / 10000.0);
}

// Paints one cell. khung() comes first because it sets B_, the row positions and the edges used by
// later steps. What is drawn later covers what came earlier, so the order of the calls is part of
// the picture.
void VeO::ve() {
    const ButVe& b = o_.but;
    const FontVe& f = o_.font;
    const Pen butcu = dc_.selectPen(b.butkhung);
    const lv::gdi::Color maucu = dc_.textColor();
    if (inmau()) dc_.setTextColor(colors::blue);
    khung();
    // A scale of zero or less has no picture; the cell keeps its frame.
    if (doc_.tylengang <= 0 || doc_.tyledung <= 0) {
        dc_.selectPen(butcu);
        if (!manhinh()) dc_.setTextColor(maucu);
        return;
    }
    // Fills come before all lines and texts, which would otherwise be covered, and the null pen
    // leaves them without an outline.
    dc_.selectPen(b.butrong);
    toMau();
    toMauGiaCo();

    if (manhinh() || inmau()) dc_.setTextColor(colors::black);
    dc_.selectPen(b.butkhung);
    dc_.setTextAlign(0);
    dc_.selectFont(f.fontdung);
    if (inmau()) dc_.setTextColor(colors::red);

    // Slopes are written in one place only: in the band when ghidodoc is 0, otherwise along the
    // outline.
    const bool bangdoc = doc_.ghidodoc == 0;
    // Design minus natural, widening, slopes on the outline.
    if (doc_.ghihieucd != 0) ghiHieuCaoDo();
    dc_.setTextAlign(14);
    dc_.selectFont(f.fontngang);
    if (doc_.ghimorong != 0) ghiMoRong();
    if (!bangdoc) ghiDoDocTrenDuong();
    catTuNhien();

    const auto veRanhDayDu = [&](const DuongGap& r) {
        if (r.n < 2) return;
        veRanh(r);
        if (bangdoc) ghiDoDocTrongKhung(r);
        ghiCaoDoRanh(r);
    };

    if (manhinh()) {
        veRanhDayDu(ranhTrai());
        veRanhDayDu(ranhPhai());
        if (bangdoc && kq_.sodiemtk >= 3) ghiDoDocTrongKhung(thietKe());
        dc_.selectPen(b.buttunhien);
        veGiaCoLe();
        veBoVia();
        veVetCap();
        veKetCau();
        veBacMep();
        veTuNhien();
        veDaoKhuon();
        veGiongTuNhien();
        veGiongThietKe(true);
        veMatCu();
        ghiCaoDoTuNhien();
        ghiKhoangCachTuNhien();
        ghiCaoDoThietKe();
        ghiKhoangCachThietKe();
        veLuoiKhung();
        veTim();
    } else {
        dc_.selectPen(b.butkhung);
        veGiaCoLe();
        veBoVia();
        veDuongThietKe();
        veVetCap();
        veKetCau();
        veBacMep();
        // Second pass of the design line, so that it lies over what the three steps since the
        // first pass have drawn.
        veDuongThietKe();
        veTuNhien();
        veDaoKhuon();
        veMatCu();
        veGiongTuNhien();
        if (inmau()) dc_.setTextColor(colors::blue);
        ghiCaoDoTuNhien();
        ghiKhoangCachTuNhien();
        veGiongThietKe(false);
        if (inmau()) dc_.setTextColor(colors::red);
        veRanhDayDu(ranhTrai());
        veRanhDayDu(ranhPhai());
        if (inmau()) dc_.setTextColor(colors::red);
        if (bangdoc && kq_.sodiemtk >= 3) ghiDoDocTrongKhung(thietKe());
        ghiCaoDoThietKe();
        ghiKhoangCachThietKe();
        veLuoiKhung();
        veTim();
    }
    veTieuDe();
    if (manhinh() && matcat_ == doc_.tracnganghienhanh) veKhungHienHanh();
    veHangGhiChu();
    veCong();

    dc_.selectPen(butcu);
    if (!manhinh()) dc_.setTextColor(maucu);
}

void veO(lv::gdi::DC& dc, lumvira::ClumviraRecord& doc, const lumvira::KetQuaTracNgang& kq, const ThamSoO& o, int x,
         int y, int matcat) {
    VeO(dc, doc, kq, o, x, y, matcat).ve();
}

// Computing and painting must stay paired, because ketquatracngang holds only the last section
// computed. matcat has to be a valid section index: for any other, tinhtoantracngang returns early
// and leaves that record as it was.
void veMatCat(lv::gdi::DC& dc, ClumviraDoc& doc, const ThamSoO& o, int x, int y, int matcat) {
    doc.tinhtoantracngang(matcat);
    veO(dc, doc, doc.ketquatracngang, o, x, y, matcat);
}

} // namespace lumvira::vetracngang
