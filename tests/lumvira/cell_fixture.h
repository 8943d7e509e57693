#pragma once
// A section cell drawn on the recording context: a default project, a working
// record the test fills by hand and helpers to find what was drawn.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gdi/recording_dc.h"
#include "lumviradoc.h"
#include "str_print.h"
#include "vetracngang/veo.h"

namespace lvtest {

using lumvira::vetracngang::NoiVe;
using lv::Str;
using lv::gdi::DrawOp;
using lv::gdi::Point;

// The cell: centre 1000, bottom -2000, 2000 wide and 1500 high; with the
// default scales one metre is 100 units and the default band is 280 high.
inline constexpr int kX = 1000, kY = -2000, kRong = 2000, kCao = 1500;

struct Cell {
    std::unique_ptr<ClumviraDoc> doc = std::make_unique<ClumviraDoc>();
    std::unique_ptr<lumvira::KetQuaTracNgang> kq = std::make_unique<lumvira::KetQuaTracNgang>();
    lv::gdi::RecordingDC dc;
    lumvira::vetracngang::ThamSoO o;

    explicit Cell(NoiVe noi = NoiVe::ManHinh, float z = 1.0f) {
        doc->OnNewDocument();
        // Distinct widths tell the pens apart in the log.
        doc->netve = {5, 3, 6, 1, 4, 2};
        doc->sotracngang = 1;
        doc->tracnganghienhanh = 0;
        doc->lytrinhkm[1] = Str("0");
        doc->lytrinhm[1] = Str("100");
        doc->tenmatcat[1] = Str("C1");
        // The annotation rows are tested on their own: off unless a test sets them.
        tatHangGhiChu();
        doc->tdaodapmd = Str("MD (Dao/Dap) ");
        kq->thongsotinh.mucsosanh = 10;
        kq->thongsotinh.caodothietke = 10.5f;
        kq->caodotunhientim = 10.5f;
        dc.setMapMode(lv::gdi::MapMode::LoMetric);
        dc.setBkMode(lv::gdi::BkMode::Transparent);
        o.noi = noi;
        o.caoo = kCao;
        o.rongo = kRong;
        o.phongtotn = z;
        chuanbi();
    }
    void tatHangGhiChu() {
        ClumviraDoc& d = *doc;
        d.ghidaodapmdmr = d.ghidaodapngoai = d.ghivlmdvlmr = d.ghivet = d.ghidanhcap = d.ghigiacole = 0;
        d.ghidaokhuon = d.veduongtntk = d.ghityle = d.ghivetchitiet = d.ghicapchitiet = 0;
        d.ghitongdao = d.ghitongdap = 0;
    }
    // Pens and fonts from the project's settings as they stand.
    void chuanbi() {
        o.but = lumvira::vetracngang::taoButVe(doc->netve, o.noi, doc->inmau);
        o.font = lumvira::vetracngang::taoFontVe(doc->fonttracngang, 1.0, o.noi);
        dc.selectFont(o.font.fontngang);
    }
    void ve(int matcat = 1) { lumvira::vetracngang::veO(dc, *doc, *kq, o, kX, kY, matcat); }

    double z() const { return o.noi == NoiVe::ManHinh ? o.phongtotn : 1.0; }
    int band() const { return doc->caokhungghichu; }
    // Sheet position of an offset and an elevation, exactly as the cell maps them.
    long double X(double off) const { return kX + static_cast<long double>(off) * 10000 / doc->tylengang * z(); }
    long double Y(double e) const {
        return kY + band() + (static_cast<long double>(e) - kq->thongsotinh.mucsosanh) * 10000 / doc->tyledung * z();
    }

    static void dat(int& n, float* x, float* y, std::initializer_list<std::pair<float, float>> p) {
        n = 0;
        for (const auto& [a, b] : p) {
            ++n;
            x[n] = a;
            y[n] = b;
        }
    }
    void thietke(std::initializer_list<std::pair<float, float>> p) {
        dat(kq->sodiemtk, kq->tk_x.data(), kq->tk_y.data(), p);
    }
    void tunhien(std::initializer_list<std::pair<float, float>> p) {
        dat(kq->sodiemtn, kq->tn_x.data(), kq->tn_y.data(), p);
    }
    void ranhtrai(std::initializer_list<std::pair<float, float>> p) {
        dat(kq->sodiemtktrai, kq->tktrai_x.data(), kq->tktrai_y.data(), p);
    }
    void nen(std::initializer_list<std::pair<float, float>> p) {
        dat(kq->sodiemnen, kq->nen_x.data(), kq->nen_y.data(), p);
    }

    std::vector<DrawOp> ops(DrawOp::Kind kind) const {
        std::vector<DrawOp> v;
        for (const DrawOp& op : dc.ops())
            if (op.kind == kind) v.push_back(op);
        return v;
    }
    std::vector<DrawOp> texts(const Str& s) const {
        std::vector<DrawOp> v;
        for (const DrawOp& op : dc.ops())
            if (op.kind == DrawOp::Kind::Text && op.text == s) v.push_back(op);
        return v;
    }
    // Lines drawn with a pen of this width.
    std::vector<DrawOp> lines(int width) const {
        std::vector<DrawOp> v;
        for (const DrawOp& op : dc.ops())
            if (op.kind == DrawOp::Kind::Line && op.pen.width == width && op.pen.style != lv::gdi::PenStyle::Null)
                v.push_back(op);
        return v;
    }
    bool hasLine(int width, Point a, Point b) const {
        for (const DrawOp& op : lines(width))
            if (op.points[0] == a && op.points[1] == b) return true;
        return false;
    }
};

inline int cat(long double v) { return static_cast<int>(v); }

} // namespace lvtest
