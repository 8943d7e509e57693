/*
 * Writes road cross-sections as a DXF text drawing, laid out in cells on paper sheets measured in
 * millimetres. The menu handler collects the sheet settings and a path, has the cell size worked
 * out by tinhO, and then runs ghi on an open text writer. For a numbered section the drawing first
 * runs the document's computation, and ghiO then sets the cell's origin, band heights and result
 * pointer. The drawing steps after it read that shared state, so they work only from within ghiO
 * and after catTuNhien. Sections are computed in metres, and X and Y turn them into paper
 * positions.
 */
#include "xuatdxftracngang.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <vector>

#include "archive/archive.h"
#include "lumviraview.h"

#include "dlgselectiontd.h"
#include "lumviradoc.h"
#include "otracngang/duong.h"
#include "text/format.h"
#include "text/textfile.h"
#include "tracngang/khecong.h"
#include "tracngang/odientich.h"
#include "ui/prompt.h"

using lv::Str;

namespace lumvira::xuatdxf {

namespace {

namespace o = lv::tracngang::odientich;

// Turns the int counters, most of which run from 1, into array indices. There is no range check,
// so a negative value would become a huge index.
size_t z(int i) { return static_cast<size_t>(i); }

using W = kertavo::dlgdxf;

} // namespace

// Returned by reference, so the menu handler can store the chosen path here and have it offered
// again at the next export.
Str& tenfiletracngangdxf() {
    static Str s("*.dxf");
    return s;
}

// Shares out what the margins leave of the sheet. The margins count at a tenth of their stored
// value: a sheet 297 high with margins 100 and 70 and two rows gives (297 - 10 - 7) / 2 = 140 per
// cell. A row or column count of zero or less is taken as 1, which also avoids dividing by zero.
void TrangDxf::tinhO(const ClumviraDoc& doc) {
    const int R = doc.sohang > 0 ? doc.sohang : 1;
    const int C = doc.socot > 0 ? doc.socot : 1;
    dxfcaoo = (dxfcaotrang - static_cast<float>(doc.chuatren / 10) - static_cast<float>(doc.chuaduoi / 10)) /
              static_cast<float>(R);
    dxfrongo = (dxfrongtrang - static_cast<float>(doc.chuatrai / 10) - static_cast<float>(doc.chuaphai / 10)) /
               static_cast<float>(C);
}

BanVeTracNgangDxf::BanVeTracNgangDxf(ClumviraDoc& doc, lv::TextFileWriter& file, const TrangDxf& trang, int mucquan)
    : doc_(doc), file_(file), trang_(trang), mucquan_(mucquan) {}

// The entities have to lie between head and tail, so ghitrang runs between the two calls.
void BanVeTracNgangDxf::ghi() {
    kertavo::dlgselectiontd dau;
    dau.dxfdaufile(&file_);
    ghitrang();
    dau.dxfcuoifile(&file_);
}

// Places sheets in columns of S, downwards first and then to the right with gap G between them,
// and puts R x C cells on each sheet. Cell sizes are taken from trang_, so tinhO must have run
// with the same rows, columns and margins.
void BanVeTracNgangDxf::ghitrang() {
    const float Wt = trang_.dxfrongtrang, H = trang_.dxfcaotrang, G = trang_.dxfkhoangcach;
    const int S = std::max(trang_.dxfsotrang, 1);
    // Rows and columns as the printed sheet has them (at least one each).
    const int R = doc_.sohang > 0 ? doc_.sohang : 1, C = doc_.socot > 0 ? doc_.socot : 1;
    const float ch = trang_.dxfcaoo, cw = trang_.dxfrongo;
    const float mt = static_cast<float>(doc_.chuatren / 10), ml = static_cast<float>(doc_.chuatrai / 10);
    for (int p = 1;; ++p) {
        // Column of the sheet and its place within that column. With S = 3, sheet 5 gives cot = 1
        // and cho = 1: second column, second from the top.
        const int cot = (p - 1) / S, cho = (p - 1) % S;
        const float trai = static_cast<float>(cot) * (Wt + G), tren = -static_cast<float>(cho) * (H + G);
        const float phai = trai + Wt, duoi = tren - H;
        khung(&W::dxfduongkhung, trai, tren, phai, duoi);
        int k = 0;
        for (int j = 0; j < R * C; ++j) {
            k = (p - 1) * R * C + j + 1;
            // The counter moves on once per cell before anything is drawn in it, also for cells
            // past the last section, so handle numbers need not be consecutive.
            ++mucquan_;
            if (k > doc_.sotracngang) continue;
            // Cells fill a sheet column by column. x0 is the middle of the cell and y0 its bottom
            // edge: with R = 2, j = 3 lands in the second column, second row, two cell heights
            // below the top margin.
            const float x0 = trai + ml + cw / 2 + static_cast<float>(j / R) * cw;
            const float y0 = tren - mt - static_cast<float>(j % R + 1) * ch;
            vequadxf(x0, y0, k);
        }
        // Stops only at the end of a full column of sheets, so the last column may hold frames
        // with empty cells. With S = 3, four sections per sheet and 13 sections, sheet 4 takes the
        // last one and sheets 5 and 6 are still framed. With no sections at all, S empty sheets
        // are written.
        if (p % S == 0 && k >= doc_.sotracngang) break;
    }
}

// Metres from the centre line to paper millimetres: at 1:200, an offset of 4 m lies 4 * 1000 / 200
// = 20 mm right of x0_.
float BanVeTracNgangDxf::X(float o) const { return x0_ + o * 1000.0f / static_cast<float>(doc_.tylengang); }

// The section's datum elevation lies on the top edge of the band, B_ above the cell bottom. With
// datum 10 and scale 1:100, elevation 12 is drawn 20 mm above the band.
float BanVeTracNgangDxf::Y(float e) const {
    return y0_ + B_ + (e - (*kq_).thongsotinh.mucsosanh) * 1000.0f / static_cast<float>(doc_.tyledung);
}

// v selects the line-writing member of w_, and with it the kind of line. Coordinates are paper
// millimetres here, whereas duongm takes metres; mixing the two puts a line far off its place.
void BanVeTracNgangDxf::duong(Viet v, float x1, float y1, float x2, float y2) {
    (w_.*v)(&file_, x1, y1, x2, y2, tiep());
}

void BanVeTracNgangDxf::khung(Viet v, float trai, float tren, float phai, float duoi) {
    duong(v, trai, tren, phai, tren);
    duong(v, trai, duoi, phai, duoi);
    duong(v, trai, tren, trai, duoi);
    duong(v, phai, tren, phai, duoi);
}

void BanVeTracNgangDxf::duongm(Viet v, float x1, float y1, float x2, float y2) { duong(v, X(x1), Y(y1), X(x2), Y(y2)); }

// The arrays count from 1 and element 0 is not read. n points give n - 1 separate lines, and n of
// 1 or less gives nothing.
void BanVeTracNgangDxf::gap(Viet v, int n, const float* x, const float* y) {
    for (int i = 1; i < n; ++i) duongm(v, x[i], y[i], x[i + 1], y[i + 1]);
}

// A height of zero or less stands for the drawing's normal text height th_.
void BanVeTracNgangDxf::chu0(float x, float y, const Str& s, float cao) {
    w_.dxftextthietke0(&file_, x, y, cao > 0 ? cao : th_, s, tiep());
}

void BanVeTracNgangDxf::chu90(float x, float y, const Str& s) { w_.dxftextthietke90(&file_, x, y, th_, s, tiep()); }

// The computation has to come first, because ghiO draws from the document's result record, which
// the sections share one after the other.
void BanVeTracNgangDxf::vequadxf(float x0, float y0, int matcat) {
    lv::ui::WaitCursor cho;
    doc_.tinhtoantracngang(matcat);
    ghiO(doc_.ketquatracngang, x0, y0, matcat);
}

// Keeps only a pointer to kq, so the record must stay alive and unchanged until the cell is
// finished. The order below matters: the band heights feed Y and the row positions, and catTuNhien
// fills tn_ and w_m_ for the line and band steps.
void BanVeTracNgangDxf::ghiO(const lumvira::KetQuaTracNgang& kq, float x0, float y0, int matcat) {
    kq_ = &kq;
    matcat_ = matcat;
    x0_ = x0;
    y0_ = y0;
    ch_ = trang_.dxfcaoo;
    cw_ = trang_.dxfrongo;
    th_ = trang_.dxfcaochu;
    // A scale of zero or less has no picture: the cell is left empty.
    if (doc_.tylengang <= 0 || doc_.tyledung <= 0) return;

    const float l = x0 - cw_ / 2, r = x0 + cw_ / 2;
    khung(&W::dxfduongkhungthietke, l, y0 + ch_, r, y0);
    // Row heights at a tenth of their stored value, in whole millimetres. The rows stack from the
    // cell bottom upwards as r1_ natural distances, r2_ natural elevations, r3_ design elevations
    // and r4_ design distances. Stored heights 100, 150, 150 and 100 give a band of 50.
    const int i1 = doc_.khungkctunhien / 10, i2 = doc_.khungcaodotn / 10, i3 = doc_.khungcaodotk / 10,
              i4 = doc_.khungkcthietke / 10;
    // Written back into the document, so an export changes this field there as well.
    doc_.caokhungghichu = i3 + i2 + i4 + i1;
    B_ = static_cast<float>(doc_.caokhungghichu);
    r1_ = static_cast<float>(i1);
    r2_ = static_cast<float>(i2);
    r3_ = static_cast<float>(i3);
    r4_ = static_cast<float>(i4);
    catTuNhien();

    ghiDuongKetCau();
    ghiLopKetCau();
    ghiHangDiem();
    ghiTieuDe();
    ghiCong();
}

// Adapter that lets the shared section routines draw into the DXF file. They decide which lines,
// ticks and numbers are needed and pass positions in metres; this class picks the line kind and
// the band row and converts to paper.
class BanVeTracNgangDxf::BoVeDxf final : public lv::otracngang::BoVeBang<float> {
public:
    explicit BoVeDxf(BanVeTracNgangDxf& b) : b_(b) {}
    using Net = lv::otracngang::Net;
    using Hang = lv::otracngang::Hang;
    using Diem = lv::otracngang::Diem<float>;

    void duong(Net net, Diem a, Diem b) override { b_.duongm(viet(net), a.x, a.y, b.x, b.y); }
    void dongXuongBang(Net net, Diem p) override {
        // Goes through duong and not duongm, because one end is the band's top edge, which is
        // known only in paper millimetres.
        b_.duong(viet(net), b_.X(p.x), b_.y0_ + b_.B_, b_.X(p.x), b_.Y(p.y));
    }
    void vachHang(Hang hang, float x) override {
        // Design distances have the top row, from r1_ + r2_ + r3_ up to B_. Ticks for any other
        // row go into the bottom one.
        if (hang == Hang::KhoangCachThietKe)
            b_.duong(&W::dxfduongkhungthietke, b_.X(x), b_.y0_ + b_.r1_ + b_.r2_ + b_.r3_, b_.X(x), b_.y0_ + b_.B_);
        else b_.duong(&W::dxfduongkhungthietke, b_.X(x), b_.y0_, b_.X(x), b_.y0_ + b_.r1_);
    }
    void soHang(Hang hang, float x, float v) override {
        // Half the height is cut to whole millimetres, so text in a row 15 high is placed 7 above
        // its lower edge, not 7.5. The other row texts in this drawing follow the same rule and
        // line up with it.
        const auto giua = [](float duoi, float cao) { return duoi + static_cast<float>(static_cast<int>(cao) / 2); };
        if (hang == Hang::CaoDoTuNhien)
            b_.chu90(b_.X(x), giua(b_.y0_ + b_.r1_, b_.r2_), b_.luoi_.doichuoi(b_.doc_.solecaodo, v));
        else b_.chu0(b_.X(x), giua(b_.y0_, b_.r1_), b_.luoi_.doichuoibo0(b_.doc_.solekhoangcach, v));
    }

private:
    static Viet viet(Net net) {
        switch (net) {
            case Net::TuNhien: return &W::dxfduongtunhien;
            case Net::DongTuNhien: return &W::dxfdongtunhien;
            case Net::ThietKe: return &W::dxfduongthietke;
            case Net::GiaCo: return &W::dxfduonggiaco;
            case Net::BoVia: return &W::dxfduongbovia;
            case Net::VetHuuCo: return &W::dxfduongvethuuco;
            case Net::DanhCap: return &W::dxfduongdanhcap;
            case Net::DongThietKe: return &W::dxfdongthietke;
            case Net::MatHienHuu: return &W::dxfduongmatduonghienhuu;
        }
        // Reached only by a value that has no case above; it is drawn with the frame's line kind.
        return &W::dxfduongkhungthietke;
    }
    BanVeTracNgangDxf& b_;
};

// The natural line with the points where it meets the cell's edges, sorted,
// and the part of it within the cell. The working record is left as computed.
void BanVeTracNgangDxf::catTuNhien() {
    const auto& kq = (*kq_);
    // Half the cell width turned back into metres, the reverse of X: a cell 200 mm wide at 1:200
    // shows 20 m to either side of the centre. The natural line is cut at these limits.
    w_m_ = cw_ / 2 * static_cast<float>(doc_.tylengang) / 1000.0f;
    tn_ = lv::otracngang::catTuNhien<float>(kq.tn_x.data(), kq.tn_y.data(), kq.sodiemtn, -w_m_, w_m_, {});
}

// Height difference and widening widths at the centre, then the natural
// line, shoulder strengthening, kerbs, design outline, stripping, benching.
void BanVeTracNgangDxf::ghiDuongKetCau() {
    const auto& kq = (*kq_);
    const float tk = kq.thongsotinh.caodothietke, tn = kq.caodotunhientim;
    const float D = tk - tn;
    // The number is written without a sign and its place tells the case: above the design level
    // when the design is higher, otherwise above the natural level. Design 12.5 over natural 11
    // gives 1.5 above the design level.
    if (doc_.ghihieucd != 0) {
        if (D > 0) chu90(x0_ + th_, Y(tk) + 5.0f, luoi_.doichuoi(doc_.solecaodo, D));
        else chu90(x0_ + th_, Y(tn) + 5.0f, luoi_.doichuoi(doc_.solecaodo, -D));
    }
    // The widening widths appear only where the design lies above the natural ground at the
    // centre.
    if (doc_.ghimorong != 0 && D > 0) {
        // Dimensions the span from the first to the last widening point, 3 mm above the design
        // level at the centre. The main line runs 1 mm past both ends, where a slanted stroke and
        // an upright one mark the limit.
        const auto kichthuoc = [&](int n, const auto& xs) {
            const float a = xs[1], b = xs[z(n)];
            const float yD = Y(tk) + 3.0f;
            chu0(X((a + b) / 2), yD + 0.5f + th_, luoi_.doichuoibo0(doc_.solekhoangcach, b - a));
            duong(&W::dxfduongkichthuoc, X(a) - 1, yD, X(b) + 1, yD);
            duong(&W::dxfduongkichthuoc, X(a) + 1, yD + 1, X(a) - 1, yD - 1);
            duong(&W::dxfduongkichthuoc, X(b) + 1, yD + 1, X(b) - 1, yD - 1);
            duong(&W::dxfduongkichthuoc, X(b), yD + 1, X(b), yD - 2);
            duong(&W::dxfduongkichthuoc, X(a), yD + 1, X(a), yD - 2);
        };
        if (kq.comorongtrai != 0 && kq.sodiemmorongtrai > 1) kichthuoc(kq.sodiemmorongtrai, kq.morongtrai_x);
        if (kq.comorongphai != 0 && kq.sodiemmorongphai > 1) kichthuoc(kq.sodiemmorongphai, kq.morongphai_x);
    }

    BoVeDxf ve(*this);
    lv::otracngang::veTuNhien<float>(ve, tn_);
    // The writer reads no more than 14 strengthening layers.
    lv::otracngang::veGiaCo<float>(ve, kq, true, 14);
    lv::otracngang::veGiaCo<float>(ve, kq, false, 14);
    lv::otracngang::veBoVia<float>(ve, kq);
    lv::otracngang::veThietKe<float>(ve, kq);
    lv::otracngang::veVetCap<float>(ve, kq);
}

// The pavement structure: layer bottoms inside the pavement strips, the
// stepped layer ends at an edge without kerb, the layers under the kerbs.
void BanVeTracNgangDxf::ghiLopKetCau() {
    const auto& kq = (*kq_);
    std::array<float, 15> dau{};
    // Unused marks are parked at 1000 m, so a pair of them matches only a point practically at
    // that position. Index 0 is a filler, as the marks count from 1.
    dau.fill(1000.0f);
    const int sodau = std::min(kq.sodanhdaumd, 14);
    for (int m = 1; m <= sodau; ++m) dau[z(m)] = kq.danhdaumd_x[z(m)];
    // Computed positions are floats, so a point counts as lying on a mark when it is within half a
    // millimetre of it.
    const auto gan = [&](int m, float x) { return dau[z(m)] - 0.0005f < x && x < dau[z(m)] + 0.0005f; };
    // Marks work in pairs: 1 and 2 bound the first pavement strip, 3 and 4 the second, up to 13
    // and 14. Both bounds belong to the strip, with the same tolerance.
    const auto trongDai = [&](float x) {
        for (int s = 1; s <= 7; ++s)
            if (dau[z(2 * s - 1)] - 0.0005f < x && x < dau[z(2 * s)] + 0.0005f) return true;
        return false;
    };
    // Which end of a layer line gets an extra point at surface level: none, the last or the first.
    enum class Them { Khong, Cuoi, Dau };
    const auto nhom = [&](int n, const float* px, const float* py, int solop, const auto& t, Them them) {
        float d = 0;
        for (int k = 1; k <= std::min(solop, 10); ++k) {
            d += t[z(k)];
            // Both lists start with a filler element because gap counts its points from 1; the
            // point count passed to it is therefore size() - 1.
            std::vector<float> x(1, 0.0f), y(1, 0.0f);
            const auto them1 = [&](float a, float b) {
                x.push_back(a);
                y.push_back(b);
            };
            // The extra surface point makes the layer line rise vertically at that end. The right
            // widening gets it at its first point, the left one at its last.
            if (them == Them::Dau && n >= 1) them1(px[1], py[1]);
            for (int j = 1; j <= n; ++j) {
                const float o = px[j], e = py[j];
                if (!trongDai(o)) {
                    them1(o, e);
                    continue;
                }
                // At a strip's opening mark a surface point is put 0.0005 m before the lowered
                // one, and at its closing mark one the same distance after it. This makes the line
                // step down and up almost vertically; without it the line would slant to the
                // neighbouring point.
                for (int m = 1; m <= sodau; m += 2)
                    if (gan(m, o)) them1(o - 0.0005f, e);
                them1(o, e - d);
                for (int m = 2; m <= sodau; m += 2)
                    if (gan(m, o)) them1(o + 0.0005f, e);
            }
            if (them == Them::Cuoi && n >= 1) them1(px[n], py[n]);
            gap(&W::dxfduonglopketcau, static_cast<int>(x.size()) - 1, x.data(), y.data());
        }
    };
    if (kq.sodiemmdtrenhh > 1)
        nhom(kq.sodiemmdtrenhh, kq.mdtrenhh_x.data(), kq.mdtrenhh_y.data(), kq.solopvlhh, kq.dayvlhh, Them::Khong);
    if (kq.comorongtrai != 0)
        nhom(kq.sodiemmorongtrai, kq.morongtrai_x.data(), kq.morongtrai_y.data(), kq.solopvlmr, kq.dayvlmr, Them::Cuoi);
    if (kq.comorongphai != 0)
        nhom(kq.sodiemmorongphai, kq.morongphai_x.data(), kq.morongphai_y.data(), kq.solopvlmr, kq.dayvlmr, Them::Dau);

    const float bietrai = kq.vitrilechtam[4], biephai = kq.vitrilechtam[5];
    // Chooses between the existing pavement's layers and the widening's. Equal bounds mean the
    // whole width counts as existing.
    const auto hienhuu = [&](float r) { return (bietrai <= r && r <= biephai) || bietrai == biephai; };
    // The design elevation at a pavement edge.
    const auto caoMep = [&](float x, float& y) {
        // Takes the first design segment that yields an elevation for x. When none does, the
        // result is false and the callers skip their drawing.
        for (int j = 1; j < kq.sodiemtk; ++j)
            if (luoi_.chotoadox_tinhcaodoy(x, kq.tk_x[z(j)], kq.tk_y[z(j)], kq.tk_x[z(j + 1)], kq.tk_y[z(j + 1)], y))
                return true;
        return false;
    };
    // Draws the layers' extra width beyond a pavement edge as open boxes, with huong -1 to the
    // left and +1 to the right. For thicknesses 0.05 and 0.20 with extra widths 0 and 0.15, only
    // the second layer gets a box, 0.15 wide and from 0.05 to 0.25 below the edge.
    const auto bac = [&](float xe, float r, float huong) {
        const bool hh = hienhuu(r);
        if ((hh ? kq.covlhhthem : kq.covlmrthem) == 0) return;
        float ye = 0;
        if (!caoMep(xe, ye)) return;
        const int N = std::min(hh ? kq.solopvlhh : kq.solopvlmr, 10);
        const auto& t = hh ? kq.dayvlhh : kq.dayvlmr;
        const auto& s = hh ? kq.themvlhh : kq.themvlmr;
        float d = 0;
        for (int k = 1; k <= N; ++k) {
            if (s[z(k)] > 0.0005f) {
                const float xn = xe + huong * s[z(k)];
                duongm(&W::dxfduonglopketcau, xe, ye - d, xn, ye - d);
                duongm(&W::dxfduonglopketcau, xn, ye - d, xn, ye - d - t[z(k)]);
                duongm(&W::dxfduonglopketcau, xn, ye - d - t[z(k)], xe, ye - d - t[z(k)]);
            }
            // The depth grows also for a layer without extra width, otherwise the layers beneath
            // it would be drawn too high.
            d += t[z(k)];
        }
    };
    // Steps are drawn only where the pavement edge reaches or passes the kerb position on its
    // side.
    if (kq.xmeptrai <= kq.xviatrai) bac(kq.xmeptrai, kq.vitrikc[1], -1.0f);
    if (kq.xmepphai >= kq.xviaphai) bac(kq.xmepphai, kq.vitrikc[3], 1.0f);

    const auto i = z(matcat_);
    // Stacks the layers upwards from the outline under the kerb, starting with the lowest; layer 1
    // is left out. The first line lies on the outline itself, the next one higher by the thickness
    // of the layer just passed. A line is drawn only while it stays below the kerb's underside,
    // ymep - day.
    const auto duoiVia = [&](int n, const auto& px, const auto& py, float xmep, float day) {
        const bool hh = hienhuu(xmep);
        const int N = std::min(hh ? kq.solopvlhh : kq.solopvlmr, 10);
        const auto& t = hh ? kq.dayvlhh : kq.dayvlmr;
        float ymep = 0;
        if (n >= 2 && !caoMep(xmep, ymep)) return;
        for (int s = 1; s < n; ++s) {
            float d = 0;
            for (int k = N; k >= 2; --k) {
                // The test depends on d, which grows only after a drawn line. Once it fails, the
                // remaining layers of this segment are not drawn either.
                if (!(ymep - day > py[z(s + 1)] + d)) continue;
                duongm(&W::dxfduonglopketcau, px[z(s)], py[z(s)] + d, px[z(s + 1)], py[z(s + 1)] + d);
                d += t[z(k)];
            }
        }
    };
    duoiVia(kq.sodiemdayviatrai, kq.dayviatrai_x, kq.dayviatrai_y, kq.xmeptrai, doc_.dayboviatrai[i]);
    duoiVia(kq.sodiemdayviaphai, kq.dayviaphai_x, kq.dayviaphai_y, kq.xmepphai, doc_.dayboviaphai[i]);
}

// A text supplied by dodocthietke wins. Otherwise the slope is turned into text and read back
// before the final formatting, so the label shows that shortened value and not s itself.
Str BanVeTracNgangDxf::chuDoDoc(float s) const {
    Str m;
    if (luoi_.dodocthietke(s, m)) return m;
    const float v = static_cast<float>(luoi_.doichuoi(1, s).toDouble());
    return luoi_.doichuoibo0(v) + "%";
}

// Writes a slope and its diagonal into the design elevation row for spans wider than 0.6 m. The
// diagonal falls or rises with the ground, so the percentage itself is positive: from 10.00 down
// to 9.92 over 4 m gives 2. Level spans get neither.
void BanVeTracNgangDxf::ghiDoDoc(int n, const float* x, const float* y, bool kepdouble) {
    const float top3 = y0_ + r1_ + r2_ + r3_, bot3 = y0_ + r1_ + r2_;
    const float giua3 = bot3 + static_cast<float>(static_cast<int>(r3_) / 2);
    for (int i = 1; i < n; ++i) {
        const float rong = x[i + 1] - x[i];
        // The two comparisons differ exactly at the limit: 0.6f is slightly more than the double
        // 0.6, so a width equal to 0.6f passes the double test and fails the float one.
        if (kepdouble ? !(static_cast<double>(rong) > 0.6) : !(rong > 0.6f)) continue;
        float s = 0;
        if (y[i + 1] < y[i]) {
            duong(&W::dxfduongkhungthietke, X(x[i]), top3, X(x[i + 1]), bot3);
            s = (y[i] - y[i + 1]) / rong * 100.0f;
        } else if (y[i + 1] > y[i]) {
            duong(&W::dxfduongkhungthietke, X(x[i]), bot3, X(x[i + 1]), top3);
            s = (y[i + 1] - y[i]) / rong * 100.0f;
        } else {
            continue;
        }
        chu0(X((x[i] + x[i + 1]) / 2), giua3, chuDoDoc(s));
    }
}

// Draws a side outline beyond the main design line: leaders, ticks, the line, slopes and
// elevations. Fewer than two points give nothing.
void BanVeTracNgangDxf::ghiRanh(int n, const float* x, const float* y) {
    if (n <= 1) return;
    const float top3 = y0_ + r1_ + r2_ + r3_;
    for (int i = 1; i <= n; ++i) duong(&W::dxfdongthietke, X(x[i]), y0_ + B_, X(x[i]), Y(y[i]));
    for (int i = 1; i <= n; ++i) duong(&W::dxfduongkhungthietke, X(x[i]), top3, X(x[i]), y0_ + B_);
    gap(&W::dxfduongthietke, n, x, y);
    // The left side is recognised by the address of its array. The caller must pass the record's
    // own array, since a copy would be treated as the right side.
    ghiDoDoc(n, x, y, x == (*kq_).tktrai_x.data());
    const float giua3 = y0_ + r1_ + r2_ + static_cast<float>(static_cast<int>(r3_) / 2);
    // Keeps labels of close points apart. q is 2 with no shift in force, -1 after a label moved
    // left and 1 after one moved right. Four points 0.3 m apart move left, right, left, right. The
    // last label has no following gap to test, so it moves right whenever the label before it was
    // shifted.
    int q = 2;
    for (int i = 1; i <= n; ++i) {
        float dich = 0;
        if (i < n) {
            const bool gan = x[i + 1] - x[i] < 0.4f;
            if (q == -1) {
                dich = th_;
                q = 1;
            } else if (gan) {
                dich = -th_;
                q = -1;
            } else {
                q = 2;
            }
        } else if (q == -1 || q == 1) {
            dich = th_;
        }
        chu90(X(x[i]) + dich, giua3, luoi_.doichuoi(doc_.solecaodo, y[i]));
    }
}

// Leaders, ticks, elevations, distances and slopes of the natural and design
// points into the four rows of the band, then the band's lines.
void BanVeTracNgangDxf::ghiHangDiem() {
    const auto& kq = (*kq_);
    const float top3 = y0_ + r1_ + r2_ + r3_;
    const float giua3 = y0_ + r1_ + r2_ + static_cast<float>(static_cast<int>(r3_) / 2);
    const float giua4 = top3 + static_cast<float>(static_cast<int>(r4_) / 2);

    BoVeDxf ve(*this);
    lv::otracngang::ghiBangTuNhien<float>(ve, tn_, -w_m_, w_m_);

    const int n = kq.sodiemtk;
    const float* x = kq.tk_x.data();
    const float* y = kq.tk_y.data();
    lv::otracngang::ghiDiemThietKe<float>(ve, kq);
    ghiDoDoc(n, x, y, false);
    // Elevations are written only for a design line of more than three points, while its slopes do
    // not depend on that count. Of two points closer than 0.4 m the first label moves left and the
    // next one right, except that the last label stays in place.
    if (n > 3) {
        bool f = false;
        for (int i = 1; i <= n; ++i) {
            float dich = 0;
            if (i < n) {
                if (x[i + 1] - x[i] < 0.4f && !f) {
                    dich = -th_;
                    f = true;
                } else if (f) {
                    dich = th_;
                    f = false;
                }
            }
            chu90(X(x[i]) + dich, giua3, luoi_.doichuoi(doc_.solecaodo, y[i]));
        }
    }
    // Merges the points of the main design line and both side outlines, so distances are measured
    // between neighbours whichever line they come from. Points at 0, 3.5, 3.5 and 4 give the
    // numbers 3.5 and 0.5.
    std::vector<float> xtong;
    for (int i = 1; i <= n; ++i) xtong.push_back(x[i]);
    for (int i = 1; i <= kq.sodiemtktrai; ++i) xtong.push_back(kq.tktrai_x[z(i)]);
    for (int i = 1; i <= kq.sodiemtkphai; ++i) xtong.push_back(kq.tkphai_x[z(i)]);
    std::stable_sort(xtong.begin(), xtong.end());
    for (size_t i = 0; i + 1 < xtong.size(); ++i) {
        const float d = xtong[i + 1] - xtong[i];
        // Also drops the zero gaps left by points shared between two lines.
        if (d > 0.095f) chu0(X((xtong[i] + xtong[i + 1]) / 2), giua4, luoi_.doichuoibo0(doc_.solekhoangcach, d));
    }

    ghiRanh(kq.sodiemtktrai, kq.tktrai_x.data(), kq.tktrai_y.data());
    ghiRanh(kq.sodiemtkphai, kq.tkphai_x.data(), kq.tkphai_y.data());

    const float l = x0_ - cw_ / 2, r = x0_ + cw_ / 2;
    for (float yy : {y0_ + r1_, y0_ + r1_ + r2_, top3, top3 + r4_}) duong(&W::dxfduongkhungthietke, l, yy, r, yy);
    // Closes off a column 6 mm wide at the left for the row numbers, which ghiTieuDe centres at 3
    // mm.
    duong(&W::dxfduongkhungthietke, l + 6, top3 + r4_, l + 6, y0_);
}

// Row numbers, centre line, existing centre, title, the quantity and legend
// columns and the horizontal-curve notes.
void BanVeTracNgangDxf::ghiTieuDe() {
    const auto& kq = (*kq_);
    const auto i = z(matcat_);
    const float th = th_, x0 = x0_, y0 = y0_;
    const float cot = x0 - cw_ / 2 + 3;
    const int i1 = static_cast<int>(r1_), i2 = static_cast<int>(r2_), i3 = static_cast<int>(r3_),
              i4 = static_cast<int>(r4_);
    chu0(cot, y0 + r1_ + r2_ + r3_ + static_cast<float>(i4 / 2), Str("1"));
    chu0(cot, y0 + r1_ + r2_ + static_cast<float>(i3 / 2), Str("2"));
    chu0(cot, y0 + r1_ + static_cast<float>(i2 / 2), Str("3"));
    chu0(cot, y0 + static_cast<float>(i1 / 2), Str("4"));

    const float Hc = y0 + B_;
    // The centre line ends two thirds of the way up the space above the band: a cell 140 high with
    // a band of 50 gives 60 mm. The title lines are placed upwards from this point.
    const float T = Hc + 2 * (ch_ - B_) / 3;
    const Viet tim = &W::dxfduongtim;
    duong(tim, x0, Hc, x0, T);
    duong(tim, x0 - 3, T - 3, x0 + 3, T + 3);
    duong(tim, x0 + 5, T + 1, x0 + 3, T + 3);
    duong(tim, x0 + 5, T + 1, x0 + 1, T + 1);
    duong(tim, x0 + 3, T - 3, x0 - 3, T + 3);
    duong(tim, x0 - 5, T + 1, x0 - 3, T + 3);
    duong(tim, x0 - 5, T + 1, x0 - 1, T + 1);

    // A positive offset puts the existing centre to the left of the new one: 0.5 m at 1:200 is
    // drawn 2.5 mm left of x0. Without an offset no second centre is drawn.
    const float lech = kq.thongsotinh.lechtamtk;
    if (lech != 0) {
        const float d = lech * 1000.0f / static_cast<float>(doc_.tylengang);
        const float xs = x0 - d;
        const Viet dich = &W::dxfduongtimdich;
        duong(dich, xs, Hc, xs, T - 3);
        duong(dich, xs - 3, T - 6, xs + 3, T);
        duong(dich, xs + 3, T, xs + 5, T - 2);
        duong(dich, xs + 5, T - 2, xs + 1, T - 2);
        duong(dich, xs + 3, T - 6, xs - 3, T);
        duong(dich, xs - 3, T, xs - 5, T - 2);
        duong(dich, xs - 5, T - 2, xs - 1, T - 2);
        chu0(xs, T + 2, Str(u"cu\u00f5")); // VNI text of "old"
        const float Yd = Hc + (ch_ - B_) / 2;
        // Swaps direction with the sign, so the dimension line runs 1.5 mm past both centres on
        // the outer side in either case.
        if (lech < 0) duong(dich, xs + 1.5f, Yd, x0 - 1.5f, Yd);
        else duong(dich, xs - 1.5f, Yd, x0 + 1.5f, Yd);
        duong(dich, xs + 1, Yd + 1.2f, xs - 1, Yd - 1.2f);
        duong(dich, x0 + 1, Yd + 1.2f, x0 - 1, Yd - 1.2f);
        chu0(x0 - d / 2, Yd + 2 * th / 3, doc_.lechtam[i]);
    }

    chu0(x0, T + 2 * th, Str("KM") + doc_.lytrinhkm[i] + "+" + doc_.lytrinhm[i], 1.1f * th);
    chu0(x0, T + 4 * th, doc_.tenmatcat[i], 1.5f * th);

    const Str u = doc_.donvidientich;
    const auto a = [&](float v) { return luoi_.doichuoi(doc_.solekhoiluong, v); };
    const auto& dt = kq.dientich;
    const float xe = x0 - cw_ / 2 + 2;
    float y = y0 + ch_ - 0.5f * th;
    // Moves y down by 1.5 text heights before writing, so y holds the last line written. Both
    // columns share this cursor, which is why it is set back to the top before the right column
    // starts.
    const auto dong = [&](float xc, float xv, const Str& c, const Str& v) {
        y -= 1.5f * th;
        w_.dxftextthuong0bottomleft(&file_, xc, y, th, c, tiep());
        w_.dxftextthuong0bottomleft(&file_, xv, y, th, v, tiep());
    };
    const auto trai = [&](const Str& c, const Str& v) { dong(xe, xe + 10 * th, c, v); };
    // Joins up to ten layer areas with dashes and puts the unit once at the end.
    const auto lop = [&](const auto& ds, int n) {
        Str s;
        for (int k = 1; k <= std::min(n, 10); ++k) s += (k > 1 ? Str("-") : Str()) + a(ds[z(k)]);
        return s + u;
    };
    if (doc_.ghidaodapmdmr != 0) {
        trai(doc_.tdaodapmd, a(dt[o::kDaoMatCu]) + "-" + a(dt[o::kDapMatCu]) + u);
        trai(doc_.tdaodapmr, a(dt[o::kDaoMoRong]) + "-" + a(dt[o::kDapMoRong]) + u);
    }
    if (doc_.ghidaodapngoai != 0) trai(doc_.tdaodapngoai, a(dt[o::kDaoNgoai]) + "-" + a(dt[o::kDapNgoai]) + u);
    if (doc_.ghivlmdvlmr != 0) {
        if (kq.solopvlhh > 0) trai(doc_.tvlmd, lop(kq.dientichlop[o::kLopMatCu], kq.solopvlhh));
        if (kq.solopvlmr > 0) trai(doc_.tvlmr, lop(kq.dientichlop[o::kLopMoRong], kq.solopvlmr));
    }
    if (doc_.ghivet != 0) trai(doc_.tvet, a(dt[o::kVetHuuCo]) + u);
    if (doc_.ghidanhcap != 0) trai(doc_.tdanhcap, a(dt[o::kDanhCap]) + u);
    if (doc_.ghigiacole != 0) trai(doc_.tgiacole, a(dt[o::kGiaCoLe]) + u);
    // Must come before y is reset, because the notes of a right-hand curve continue below the left
    // column. Those of a left-hand curve go below the right column in the same way.
    if (doc_.ghisieucao != 0 && doc_.thuocdcnam[i] != 0 && doc_.dcrephai[i] != 0) ghiDuongCong(true, y);

    y = y0 + ch_ - 0.5f * th;
    const float xc = x0 + cw_ / 2 - 23 * th, xv = x0 + cw_ / 2 - 12 * th;
    const auto phai = [&](const Str& c, const Str& v) { dong(xc, xv, c, v); };
    if (doc_.veduongtntk != 0) {
        y -= 1.5f * th;
        w_.dxftextthuong0bottomleft(&file_, xc, y, th, doc_.tduongtn, tiep());
        duong(&W::dxfduongtunhien, xv, y + 0.5f * th, x0 + cw_ / 2 - 0.8f * th, y + 0.5f * th);
        y -= 1.5f * th;
        w_.dxftextthuong0bottomleft(&file_, xc, y, th, doc_.tduongtk, tiep());
        duong(&W::dxfduongthietke, xv, y + 0.5f * th, x0 + cw_ / 2 - 0.8f * th, y + 0.5f * th);
    }
    if (doc_.ghityle != 0) phai(doc_.ttyle, lv::format("1/%d 1/%d", doc_.tylengang, doc_.tyledung));
    if (doc_.ghivetchitiet != 0)
        phai(doc_.tveth + doc_.vethuuco_day[i],
             doc_.tat + doc_.vethuuco_themtrai[i] + ", " + doc_.tap + doc_.vethuuco_themphai[i]);
    if (doc_.ghicapchitiet != 0)
        phai(doc_.tcap, doc_.tgoc + doc_.danhcap_doc[i] + "d, " + doc_.tb + doc_.danhcap_rong[i]);
    if (doc_.ghitongdao != 0) phai(doc_.ttongdao, a(kq.tongdientichdao) + u);
    if (doc_.ghitongdap != 0) phai(doc_.ttongdap, a(kq.tongdientichdap) + u);
    if (doc_.ghisieucao != 0 && doc_.thuocdcnam[i] != 0 && doc_.dcretrai[i] != 0) ghiDuongCong(false, y);
}

// Writes the curve notes beside a bracket at the cell's outer edge. s mirrors the bracket for the
// right side, where the texts are aligned to the right instead. On return y is 3.75 text heights
// lower.
void BanVeTracNgangDxf::ghiDuongCong(bool rephai, float& y) {
    const auto i = z(matcat_);
    const float th = th_;
    const float s = rephai ? 1.0f : -1.0f;
    const float mep = rephai ? x0_ - cw_ / 2 + 2 : x0_ + cw_ / 2 - 2;
    const auto& c = doc_.tduongcong;
    const int sole = doc_.solekhoangcach;
    const float lct = doc_.lchuyentiep[i], lnsc = doc_.lnoisieucao[i];
    // The widening as a double against the single-precision 0.1.
    const double morong = doc_.morongw[i].toDouble();
    // As a double, 0.1f is slightly more than 0.1, so a widening typed as 0.1 counts as below the
    // limit and is not reported on its own.
    const double motphanmuoi = 0.1f;
    const auto chu = [&](float x, float yy, const Str& t) {
        if (rephai) w_.dxftextthuong0bottomleft(&file_, x, yy, th, t, tiep());
        else w_.dxftextthuong0bottomright(&file_, x, yy, th, t, tiep());
    };

    y -= 2.25f * th;
    const Viet v = &W::dxfduongcongnam;
    duong(v, mep + 0.75f * s * th, y + 1.8f * th, mep, y + 1.05f * th);
    duong(v, mep, y + 1.05f * th, mep, y - 1.95f * th);
    duong(v, mep, y - 1.95f * th, mep + 0.75f * s * th, y - 2.7f * th);
    // The angle is shown without its sign: "-12" becomes "12".
    Str goc = doc_.gocchuyenhuong[i];
    if (goc.find(u'-') >= 0) goc = goc.mid(1);
    const Str dong1 = c[1] + goc + " " + c[0] + luoi_.doichuoibo0(sole, doc_.bankinhr[i]);
    // With no transition, superelevation run or widening worth a second line, the single line is
    // centred in the height of the bracket.
    const bool motdong = lct < 5 && lnsc < 1 && morong < motphanmuoi;
    const float xt = mep + 0.75f * s * th;
    chu(xt, motdong ? y - 1.125f * th : y - 0.5f * th, dong1);
    y -= 1.5f * th;
    // The superelevation is a text as typed: "4" and "4%" both read 4%.
    Str sc = doc_.sieucao[i];
    if (sc.at(sc.length() - 1) != u'%') sc += "%";
    // One form at most is written, tried in this order: transition length, superelevation run,
    // widening alone. The last one leaves out the superelevation.
    if (lct > 5)
        chu(xt, y - 0.3f * th, c[2] + luoi_.doichuoibo0(sole, lct) + " " + c[4] + doc_.morongw[i] + "m " + c[5] + sc);
    else if (lnsc > 1)
        chu(xt, y - 0.3f * th, c[3] + luoi_.doichuoibo0(sole, lnsc) + " " + c[4] + doc_.morongw[i] + "m " + c[5] + sc);
    else if (morong > motphanmuoi) chu(xt, y - 0.3f * th, c[4] + doc_.morongw[i] + "m");
}

// The transverse culvert from the outline the computation left, with its
// pipe segments of 1 m and the four level marks.
void BanVeTracNgangDxf::ghiCong() {
    const auto i = z(matcat_);
    if (doc_.congngang[i] != 1) return;
    const auto& g = (*kq_).vitrighichu;
    const Viet tuong = &W::dxfduongtdcong;
    using namespace lv::tracngang::cong;
    // One end's outline as the drawing lists it, line by line; the right end
    // through the slots' mirror.
    struct Doan {
        Khe x1, y1, x2, y2;
        float ha = 0; // drawn this far below the slots' elevations
    };
    // The entries are slot numbers for looking up g, not coordinates. A row names the two ends of
    // one line, so a change here affects the left and the right end of the culvert alike.
    static constexpr Doan kDau[] = {
        {kXTrai, kDinhTuongTrai, kXDinhTuongTrai, kDinhTuongTrai},
        {kXDinhTuongTrai, kDinhTuongTrai, kXDeTuongTrai, kDayTrai},
        {kXDeTuongTrai, kDayTrai, kXDeTuongTrai, kDeTuongTrai},
        {kXMong2Trai, kDeTuongTrai, kXMong1Trai, kDeTuongTrai},
        {kXMong1Trai, kDeTuongTrai, kXMong1Trai, kMongTrai},
        {kXMong1Trai, kMongTrai, kXMong2Trai, kMongTrai},
        {kXMong2Trai, kMongTrai, kXMong2Trai, kDeTuongTrai},
        {kXTrai, kDeTuongTrai, kXTrai, kSanTrai},
        {kXTrai, kSanTrai, kXSanTrai, kSanTrai},
        {kXTrai, kSanTrai, kXSanTrai, kSanTrai, 0.1f}, // the apron's top face
        {kXSanTrai, kSanTrai, kXSanTrai, kChanKhayTrai},
        {kXChan2Trai, kChanKhayTrai, kXChan1Trai, kChanKhayTrai},
        {kXChan2Trai, kChanKhayTrai, kXChan2Trai, kChan2Trai},
        {kXChan2Trai, kChan2Trai, kXChan1Trai, kChan2Trai},
        {kXChan1Trai, kChan2Trai, kXChan1Trai, kChanKhayTrai},
        {kXTuongCanhTrai, kChanKhayTrai, kXTuongCanhTrai, kTuongCanhTrai},
        {kXTuongCanhTrai, kTuongCanhTrai, kXTrai, kChanTuongTrai},
        {kXTrai, kDinhTuongTrai, kXTrai, kDayTrai},
        {kXTuongCanhTrai, kDayTrai, kXTrai, kDayTrai},
    };
    for (const bool phai : {false, true}) {
        // Reads the same table for either end: for the right one the left slot is first exchanged
        // for its counterpart.
        const auto e = [&](Khe k) { return g[phai ? benPhai(k) : k]; };
        for (const Doan& d : kDau) duong(tuong, X(e(d.x1)), Y(e(d.y1) - d.ha), X(e(d.x2)), Y(e(d.y2) - d.ha));
    }

    const float t = doc_.cong_daythanh[i], b = doc_.cong_dayde[i], l = doc_.cong_daylot[i], D = doc_.cong_duongkinh[i];
    const float doc = doc_.cong_dodoc[i];
    const Viet ong = &W::dxfduongongcong;
    // Segments run to the right from the left end, and the slope is in percent, so a slope of 2
    // raises each joint by 0.02 m. Measured from the pipe's inner bottom, D = 1, t = 0.1, b = 0.2
    // and l = 0.1 put the lengthwise lines at 1.1, 1, 0, -0.1, -0.3 and -0.4.
    for (int j = 1; j <= doc_.cong_sodot[i]; ++j) {
        const float xa = g[kXTrai] + static_cast<float>(j - 1), xb = g[kXTrai] + static_cast<float>(j);
        const float ya = g[kDayTrai] + static_cast<float>(j - 1) * doc / 100,
                    yb = g[kDayTrai] + static_cast<float>(j) * doc / 100;
        duongm(ong, xa, ya + D + t, xb, yb + D + t);
        duongm(ong, xa, ya - t, xa, ya + D + t);
        duongm(ong, xb, yb + D + t, xb, yb - t);
        duongm(ong, xb, yb - t - b - l, xa, ya - t - b - l);
        duongm(ong, xa, ya + D, xb, yb + D);
        duongm(ong, xa, ya, xb, yb);
        duongm(ong, xa, ya - t, xb, yb - t);
        duongm(ong, xa, ya - t - b, xb, yb - t - b);
    }

    // Draws a level mark at elevation H with its value above it. s is the direction away from the
    // culvert, -1 at the left end and 1 at the right, so the marks stay clear of the outline.
    const auto moc = [&](float u, float H, float s) {
        duongm(&W::dxfktcongduoi, u + 0.1f * s, H, u + 0.7f * s, H);
        const Viet tren = &W::dxfktcongtren;
        duongm(tren, u + 0.2f * s, H + 0.3f, u + 0.6f * s, H + 0.3f);
        duongm(tren, u + 0.6f * s, H + 0.3f, u + 0.4f * s, H);
        duongm(tren, u + 0.4f * s, H, u + 0.4f * s, H + 0.7f);
        duongm(tren, u + 0.4f * s, H + 0.7f, u + 1.2f * s, H + 0.7f);
        chu0(X(u + 0.7f * s), Y(H + 0.9f), luoi_.doichuoi(2, H));
    };
    moc(g[kXTrai], g[kDinhTuongTrai], -1);
    moc(g[kXTuongCanhTrai], g[kDayTrai], -1);
    moc(g[kXPhai], g[kDinhTuongPhai], 1);
    moc(g[kXTuongCanhPhai], g[kDayPhai], 1);
}

} // namespace lumvira::xuatdxf

namespace lumvira::xuatdxf {

// ghi is not called when the file cannot be opened. The result of close decides success, because
// only then is the drawing put in place.
bool ghifileantoan(const Str& duongdan, const std::function<void(lv::TextFileWriter&)>& ghi) {
    // The text writer puts the drawing in place whole at close (the atomic
    // write), so a failed export never leaves half a drawing behind.
    lv::TextFileWriter file(duongdan.toUtf8());
    if (!file.ok()) return false;
    ghi(file);
    return file.close();
}

// Asks for a place to save, offering nho as the name and warning before an existing file is
// replaced. The result is that of the dialog.
bool hoiduongdandxf(const Str& tieude, const Str& nho, Str& duongdan) {
    lv::ui::FileDialogRequest yeucau;
    yeucau.open = false;
    yeucau.title = tieude;
    yeucau.defaultExt = Str(".dxf");
    yeucau.fileName = nho;
    yeucau.filter = Str("Files (*.dxf)|*.dxf||");
    yeucau.overwritePrompt = true;
    return lv::ui::fileDialog(yeucau, duongdan);
}

} // namespace lumvira::xuatdxf

void ClumviraView::OnTracngangXuatfiledxf() {
    namespace ui = lv::ui;
    ClumviraDoc* d = GetDocument();
    if (!d) return;
    ui::messageBox(Str("Sắp tới chương trình không hộ trợ cho bạn phần này nữa\nBạn sử dụng chương trình chạy trong \n"
                       "Autocad : lumvira_zoz2015.arx hay hơn\nSau khi load file.arx xong bạn vào menu như sau :\n"
                       "\"Phần chung -> Mở File Phần Mềm Vemo Rika\"\nCẢM ƠN."),
                   ui::Buttons::OkCancel);
    // The dialog works on copies of the view's sheet settings, which are taken back only after OK,
    // so cancelling leaves them as they were.
    kertavo::dlgdxf trang;
    trang.caotranggiay = dxf_trang.dxfcaotrang;
    trang.chieucaochu = dxf_trang.dxfcaochu;
    trang.khoangcachtranggiay = dxf_trang.dxfkhoangcach;
    trang.rongtranggiay = dxf_trang.dxfrongtrang;
    trang.sotrangmotcot = dxf_trang.dxfsotrang;
    if (trang.DoModal() != ui::IdOk) return;
    dxf_trang.dxfcaotrang = trang.caotranggiay;
    dxf_trang.dxfcaochu = trang.chieucaochu;
    dxf_trang.dxfkhoangcach = trang.khoangcachtranggiay;
    dxf_trang.dxfrongtrang = trang.rongtranggiay;
    dxf_trang.dxfsotrang = trang.sotrangmotcot;
    // Has to follow the new sheet size and come before the drawing, which reads the cell size from
    // dxf_trang.
    dxf_trang.tinhO(*d);

    Str& nho = lumvira::xuatdxf::tenfiletracngangdxf();
    Str duongdan;
    if (!lumvira::xuatdxf::hoiduongdandxf(Str("CHO ĐƯỜNG DẪN VÀ TÊN FILE.DXF"), nho, duongdan)) return;
    // Remembered before writing starts, so the path is offered again even if the export then
    // fails.
    nho = duongdan;
    const bool ok = lumvira::xuatdxf::ghifileantoan(
        duongdan, [&](lv::TextFileWriter& f) { lumvira::xuatdxf::BanVeTracNgangDxf(*d, f, dxf_trang).ghi(); });
    if (!ok) ui::cannotWrite(ui::Document::cannotSaveMessage(duongdan), ui::Buttons::Ok, ui::Icon::Error);
}
