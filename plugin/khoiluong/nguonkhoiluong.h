#pragma once
// The current drawing's station record as the core's quantity reports read it:
// the stations its centre line holds (tramTrenTuyen), each once, in order.
#include <cstddef>
#include <vector>

#include "khoiluong/baocao.h"
#include "tramtrentuyen.h"

class CDocData;

class NguonCDocData : public lv::khoiluong::NguonKhoiLuong {
public:
    NguonCDocData();
    int soMatCat() const override;
    lv::Str tenmatcat(int i) const override;
    lv::Str lytrinhkm(int i) const override;
    lv::Str lytrinhm(int i) const override;
    int daucau(int i) const override;
    double tinhlytrinhkm(int km) const override;
    int solekhoiluong() const override;
    void tinh(int i) override;
    lv::khoiluong::DienTichMatCat dientich() const override;
    lv::khoiluong::DoChinhXac doChinhXac() const override;
    // CDocData::doichuoi.
    lv::Str so(int sole, double v) const override;
    // Names the stations left out; nothing when there are none.
    void baoNgoaiTuyen() const;

private:
    // Station i of the reports in the record.
    std::size_t k(int i) const {
        return static_cast<std::size_t>(tren_.tatCa() ? i : tren_.tram[static_cast<std::size_t>(i) - 1]);
    }
    CDocData& doc_;
    TramTrenTuyen tren_;
};

// Every table's save dialog opens on "*.txt" again: the plug-in was loaded.
void datLaiTenBaoCao();
