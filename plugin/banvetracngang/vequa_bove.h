#pragma once
// The plug-in's back end of the cell's description: every line a line entity
// on the layer of what it shows, the band values as centred texts.
#include "banvetracngang/vequa_o.h"
#include "otracngang/bove.h"

namespace banvetracngang {

// Lines of the cell mapped by m, for station i.
class BoVeQua final : public lv::otracngang::BoVe<double> {
public:
    BoVeQua(const AnhXa& m, int i) : m_(m), i_(i) {}
    void duong(lv::otracngang::Net net, lv::otracngang::Diem<double> a, lv::otracngang::Diem<double> b) override;

private:
    const AnhXa& m_;
    int i_;
};

// Lines and the band table of a cell.
class BoVeQuaBang final : public lv::otracngang::BoVeBang<double> {
public:
    using Net = lv::otracngang::Net;
    using Hang = lv::otracngang::Hang;
    using Diem = lv::otracngang::Diem<double>;

    explicit BoVeQuaBang(const O& o) : o_(o), duong_(o.m, o.i) {}

    void duong(Net net, Diem a, Diem b) override { duong_.duong(net, a, b); }
    void dongXuongBang(Net net, Diem p) override;
    void vachHang(Hang hang, double x) override;
    void soHang(Hang hang, double x, double giatri) override;

private:
    const O& o_;
    BoVeQua duong_;
};

} // namespace banvetracngang
