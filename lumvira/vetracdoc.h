#pragma once
// The profile sheet: the profile drawing above its 18-row band table, painted
// on the screen (0.01-inch units, zoom and pan of the document) or on one
// printed page (0.1 mm, true to scale, pages side by side along the chainage).
//
// Everything is laid out in millimetres of the paper drawing and scaled by a
// device factor u: the zoom on the screen, 10 on paper. Every coordinate is
// computed in double precision and truncated toward zero once, after all its
// offsets are added.
#include <array>
#include <functional>
#include <span>
#include <utility>

#include "gdi/dc.h"
#include "text/str.h"

class ClumviraDoc;

namespace lumvira {

// The profile's edit-mode flags (suachuot/cochedo.h): the screen marks what the
// modes that are on can pick.
struct CheDoSuaTracDoc;

// The printed page being drawn: its number (from 1) and the paper size.
struct TrangInTracDoc {
    int trang = 1;
    int rongtrang = 2100; // 0.1 mm
    int caotrang = 2970;  // 0.1 mm
};

// Zoom ladder of the profile and the plan, and the text factor of each rung.
inline constexpr std::array<float, 8> kThangPhongTo{0.5f, 0.75f, 1.25f, 2.0f, 3.0f, 4.5f, 6.0f, 9.0f};
inline constexpr std::array<double, 8> kHeSoChu{0.185, 0.25, 0.4, 0.633, 1.0, 1.45, 1.899, 2.7};
// Index of the rung equal to zoom, -1 when the zoom is off the ladder.
int bacphongto(float zoom);

// Printed profile pages: the pages the sheet reaches, from the left edge of the
// caption column to the rightmost thing drawn (the band table is maxghichu
// long, the profile may run further), a printable width (paper width less the
// left and right margins) a page; one page when the printable width is not
// positive.
int demsotrangtracdoc(ClumviraDoc& d, int rongtrang, int caotrang);

class VeTracDoc {
public:
    // Screen: the profile of d with its zoom and pan; markers of the modes in
    // chedo (none when null).
    VeTracDoc(lv::gdi::DC& dc, ClumviraDoc& d, const CheDoSuaTracDoc* chedo);
    // Paper: one printed page.
    VeTracDoc(lv::gdi::DC& dc, ClumviraDoc& d, const TrangInTracDoc& trang);

    // Brings the profile lists up to date and paints the whole sheet.
    void ve();
    // Replaces the rebuild run at the start of the paint (the document's
    // capnhattracdoc): lets a caller paint lists it filled itself.
    void dattinhtoan(std::function<void()> f) { tinhtoan_ = std::move(f); }

    // Frame of the current paint (valid once ve() has set it up; the tests
    // read it back).
    bool giay() const { return giay_; }
    double u() const { return u_; }
    int x0() const { return x0_; }
    int yd() const { return yd_; }
    int H() const { return h_; }
    int B(int i) const { return b_[static_cast<size_t>(i)]; }
    double X(double lytrinh) const;
    double Y(double caodo, double mucsosanh) const;
    double M(int hang) const;
    int C(int hang) const;
    // Origin of the printed page.
    int gocxin() const { return gocxin_; }
    int gocyin() const { return gocyin_; }

private:
    void caidat();
    void ketthuc();
    void tinhdaybang();
    bool hienhang(int i) const;
    int hcao(int i) const;

    // Band rows and items, in paint order.
    void vehanggiatri();
    void vehangdodoc();
    void vehangthangcong();
    void vechu();
    void veduongtnvatk();
    void vecongtrinh();
    void veranh(bool trai);
    void vecongdoc();
    void veduongthang();
    void vedanhdau();
    void vethuocdong();
    void vebang();

    enum class KieuDoc { Len, Xuong, Bang };
    // The grade cell of band row hang from chainage a to b; manhinh chooses the
    // screen placements also on paper. Its texts come from doc() and dai(),
    // each at most toida units long, composed only when the device may show
    // them.
    template <class Doc, class Dai>
    void veodoc(int hang, double a, double b, KieuDoc kieu, size_t toida, const Doc& doc, const Dai& dai, bool manhinh);
    void veodoc(int hang, double a, double za, double b, double zb, bool manhinh);

    void chu(double x, double y, const lv::Str& t);
    // A text of at most toida units from noidung(), composed only when the
    // device may show it.
    template <class F>
    void chu(double x, double y, size_t toida, const F& noidung);
    void duong(double x1, double y1, double x2, double y2);
    void diden(double x, double y);
    void odanhdau(double x, double y);
    void chonbut(int i);
    void chonfont(bool xoay);
    int somucsosanh() const;
    bool trongdoan(int k, double lytrinh) const;
    static bool tangdan(int so, std::span<const float> xs);
    static bool tangdan(int so, std::span<const double> xs);
    static std::pair<int, int> phamvi(double tu, double den, int so, std::span<const float> xs, bool tang);
    static std::pair<int, int> phamvi(double tu, double den, int so, std::span<const double> xs, bool tang);
    double mucdoan(int k) const;

    lv::gdi::DC& dc_;
    ClumviraDoc& d_;
    std::function<void()> tinhtoan_;
    const CheDoSuaTracDoc* chedo_ = nullptr;
    TrangInTracDoc trang_;
    bool giay_ = false;
    double u_ = 1;
    int x0_ = 0;
    int yd_ = 0;
    int h_ = 0;
    int gocxin_ = 0;
    int gocyin_ = 0;
    std::array<int, 19> b_{};
    std::array<lv::gdi::Pen, 9> but_{};
    lv::LogFont fontxoay_{};
    lv::LogFont fontngang_{};
    lv::gdi::Brush maudo_ = lv::gdi::Brush::solid(lv::gdi::colors::red);
};

} // namespace lumvira
