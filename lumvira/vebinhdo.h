#pragma once
// The plan sheet on the screen: black ground, axis cross, legend and notice,
// the design centre line with its curves, setting-out and vertex labels, and
// the markers of the plan's edit modes. 0.01-inch units, the document's zoom
// and pan; the plan is never printed.
#include <array>
#include <functional>

#include "gdi/dc.h"

class ClumviraDoc;

namespace lumvira {

// The plan's edit-mode flags (suachuot/cochedo.h).
struct CheDoSuaBinhDo;

class VeBinhDo {
public:
    VeBinhDo(lv::gdi::DC& dc, ClumviraDoc& d, const CheDoSuaBinhDo* chedo);
    // Replaces the route rebuild run at the start of the paint.
    void dattinhtoan(std::function<void()> f) { tinhtoan_ = std::move(f); }
    void ve();

    // Sheet position of a plan point (metres), offsets in logical units.
    lv::gdi::Point P(double X, double Y, double dx = 0, double dy = 0) const;

private:
    void caidat();
    void vetruc();
    void vechuthich();
    void vetuyen();
    void vethongsodinh(int i, bool benthu1);
    void vetencoc();
    void vetencoc1(int i, bool benphai);
    void vecaodotunhien();
    void vebien();
    void vediemcaodo();
    void vechu();
    void veduongthang();
    void vetamgiac();
    void vedongmuc();
    void vedanhdau();
    void odanhdau(lv::gdi::Point p);
    void duong(lv::gdi::Point a, lv::gdi::Point b);

    lv::gdi::DC& dc_;
    ClumviraDoc& d_;
    const CheDoSuaBinhDo* chedo_;
    std::function<void()> tinhtoan_;
    lv::LogFont fontbd_{};
    lv::gdi::Pen do_, vang_, xanhla_, tim_, xanh_, lam_, trang_;
    int W_ = 0, H_ = 0;
};

} // namespace lumvira
