#pragma once
// The current drawing's station record as the core's quantity reports read it.
#include <cstddef>

#include "khoiluong/baocao.h"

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

private:
    static std::size_t k(int i) { return static_cast<std::size_t>(i); }
    CDocData& doc_;
};

// Every table's save dialog opens on "*.txt" again: the plug-in was loaded.
void datLaiTenBaoCao();
