#pragma once
// Drawings of a route's centre line for the station tests: pieces built with
// the host's own entities and marks, written as a drawing file the host
// program opens; and the station lines read back from a saved file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "cad/dxf.h"
#include "cad/host.h"
#include "text/format.h"
#include "ui/prompt.h"

namespace lvtest {

using lv::Str;

struct ThanhTuyen {
    std::vector<lv::cad::Point2d> dinh;
    std::vector<double> phinh; // bulge per vertex, 0 when absent
    int thutu = 0;
    std::vector<Str> duongcong; // the 23 curve values, empty on a straight
    bool dong = false;
    const char* lop = "LVRTIMTUYENTKT1";
    std::vector<Str> lytrinh; // "LYTRINH" start and end, when given
};

// The 23 curve values of a 90 degree circular curve of radius 100 from the
// origin along +X, turning right (centre below) or left (centre above);
// `cuoi` is the last value, the curve's chainage text.
inline std::vector<Str> duongCong90(bool phai, const char* cuoi) {
    const double s = phai ? -1.0 : 1.0;
    auto so = [](double v) { return lv::format("%.9f", v); };
    return {so(0),      so(0),
            so(100),    so(s * 100),
            so(0),      so(0),
            so(100),    so(s * 100),
            so(100),    so(0),
            so(0),      so(s * 100),
            Str("D1"),  Str(phai ? "90d0'0.00\"" : "-90d0'0.00\""),
            Str("100"), Str("0"),
            Str("0"),   Str("0"),
            Str("0"),   Str("20.71"),
            Str("100"), Str("78.54"),
            Str(cuoi)};
}

// A station position line across the route at p, vertex 0 one unit to the
// right of travel in direction huong, with its "TRACNGANG" mark.
struct VachVe {
    lv::cad::Point2d p;
    double huong = 0; // direction of travel, radians
    Str lytrinh;
    int loaicoc = -1;
    Str ten = Str("khongten");
    const char* lop = "LVRVITRICATNGANGTKT1";
    lv::cad::Point2d lech{0, 0}; // drawn this far from its recorded point
};

// Any polyline on a named layer.
struct DuongVe {
    std::vector<lv::cad::Point2d> dinh;
    const char* lop;
};

// A drawing holding the pieces on route 1's centre-line layer.
// Texts, when given, go on layer "0" at the points.
inline void ghiBanVeTuyen(const std::string& tep, const std::vector<ThanhTuyen>& thanh,
                          const std::vector<lv::cad::Point2d>& chu = {}) {
    lv::cad::Database db;
    for (const lv::cad::Point2d& p : chu) {
        auto t = std::make_unique<lv::cad::Text>();
        t->position = lv::cad::Point3d{p.x, p.y, 0};
        t->height = 2.5;
        t->text = Str("C1");
        ASSERT_EQ(db.appendEntity(std::move(t)), lv::cad::Status::Ok);
    }
    ASSERT_EQ(db.addLayer(Str("LVRTIMTUYENTKT1"), 1), lv::cad::Status::Ok);
    for (const ThanhTuyen& t : thanh) {
        auto pl = std::make_unique<lv::cad::Polyline>();
        for (size_t i = 0; i < t.dinh.size(); ++i)
            pl->addVertexAt(static_cast<int>(i), t.dinh[i], i < t.phinh.size() ? t.phinh[i] : 0.0);
        pl->closed = t.dong;
        lv::cad::ObjectId id;
        ASSERT_EQ(db.appendEntity(std::move(pl), &id), lv::cad::Status::Ok);
        lv::cad::Entity* e = nullptr;
        ASSERT_EQ(db.openAs(id, lv::cad::OpenMode::Write, e), lv::cad::Status::Ok);
        ASSERT_EQ(e->setLayer(Str(t.lop)), lv::cad::Status::Ok);
        auto dau = [&](const char* app, const std::vector<Str>& muc) {
            EXPECT_EQ(db.regApp(Str(app)), lv::cad::Status::Ok);
            lv::cad::ValueList ds;
            ds.emplace_back(lv::cad::code::XAppName, Str(app));
            for (const Str& m : muc) ds.emplace_back(lv::cad::code::XString, m);
            EXPECT_EQ(e->setXData(ds), lv::cad::Status::Ok);
        };
        if (t.thutu > 0) dau("THUTUTHANH", {lv::format("%d", t.thutu)});
        if (!t.duongcong.empty()) dau("TSDUONGCONG", t.duongcong);
        if (!t.lytrinh.empty()) dau("LYTRINH", t.lytrinh);
        EXPECT_EQ(e->close(), lv::cad::Status::Ok);
    }
    ASSERT_EQ(lv::cad::writeDxf(db, Str(tep)), lv::cad::Status::Ok);
}

// A drawing of centre-line pieces, station position lines and other polylines.
inline void ghiBanVeVach(const std::string& tep, const std::vector<ThanhTuyen>& thanh, const std::vector<VachVe>& vach,
                         const std::vector<DuongVe>& duong = {}) {
    ghiBanVeTuyen(tep, thanh);
    lv::cad::Status s = lv::cad::Status::Ok;
    auto db = lv::cad::readDxf(Str(tep), &s);
    ASSERT_TRUE(db);
    auto them = [&](const std::vector<lv::cad::Point2d>& dinh, const char* lop) {
        auto pl = std::make_unique<lv::cad::Polyline>();
        for (size_t i = 0; i < dinh.size(); ++i) pl->addVertexAt(static_cast<int>(i), dinh[i]);
        (void)db->addLayer(Str(lop), 7); // DuplicateKey from the second line on
        EXPECT_EQ(pl->setLayer(Str(lop)), lv::cad::Status::Ok);
        lv::cad::ObjectId id;
        EXPECT_EQ(db->appendEntity(std::move(pl), &id), lv::cad::Status::Ok);
        return id;
    };
    for (const VachVe& v : vach) {
        const double c = std::cos(v.huong - M_PI / 2), sn = std::sin(v.huong - M_PI / 2);
        const lv::cad::Point2d o{v.p.x + v.lech.x, v.p.y + v.lech.y};
        const lv::cad::ObjectId id = them({{o.x + c, o.y + sn}, {o.x - c, o.y - sn}}, v.lop);
        lv::cad::Entity* e = nullptr;
        ASSERT_EQ(db->openAs(id, lv::cad::OpenMode::Write, e), lv::cad::Status::Ok);
        EXPECT_EQ(db->regApp(Str("TRACNGANG")), lv::cad::Status::Ok);
        lv::cad::ValueList ds;
        ds.emplace_back(lv::cad::code::XAppName, Str("TRACNGANG"));
        for (const Str& m :
             {lv::format("%.6f", v.p.x), lv::format("%.6f", v.p.y), v.lytrinh, lv::format("%d", v.loaicoc), v.ten})
            ds.emplace_back(lv::cad::code::XString, m);
        EXPECT_EQ(e->setXData(ds), lv::cad::Status::Ok);
        EXPECT_EQ(e->close(), lv::cad::Status::Ok);
    }
    for (const DuongVe& d : duong) them(d.dinh, d.lop);
    ASSERT_EQ(lv::cad::writeDxf(*db, Str(tep)), lv::cad::Status::Ok);
}

// One station position line as saved.
struct VachDoc {
    lv::cad::Point2d e1, e2;
    double x = 0, y = 0; // recorded station point
    Str lytrinh;
    int loaicoc = 0;
    Str ten;
};

inline std::unique_ptr<lv::cad::Database> docBanVe(const std::string& tep) {
    lv::cad::Status s = lv::cad::Status::Ok;
    auto db = lv::cad::readDxf(Str(tep), &s);
    EXPECT_TRUE(db) << tep;
    return db;
}

// Lines on a station-line layer (route 1's unless told), in drawing order.
inline std::vector<VachDoc> docVachTracNgang(lv::cad::Database& db, const char* lop = "LVRVITRICATNGANGTKT1") {
    std::vector<VachDoc> ra;
    for (const lv::cad::ObjectId& id : db.modelSpace()) {
        lv::cad::Polyline* pl = nullptr;
        if (db.openAs(id, lv::cad::OpenMode::Read, pl) != lv::cad::Status::Ok) continue;
        if (pl->layer() == Str(lop) && !pl->isErased()) {
            VachDoc v;
            EXPECT_EQ(pl->numVerts(), 2);
            EXPECT_EQ(pl->getPointAt(0, v.e1), lv::cad::Status::Ok);
            EXPECT_EQ(pl->getPointAt(1, v.e2), lv::cad::Status::Ok);
            const lv::cad::ValueList ds = pl->xData(Str("TRACNGANG"));
            EXPECT_EQ(ds.size(), 6u);
            if (ds.size() == 6) {
                v.x = ds[1].str()->toDouble();
                v.y = ds[2].str()->toDouble();
                v.lytrinh = *ds[3].str();
                v.loaicoc = ds[4].str()->toInt();
                v.ten = *ds[5].str();
            }
            ra.push_back(v);
        }
        EXPECT_EQ(pl->close(), lv::cad::Status::Ok);
    }
    return ra;
}

// The "LYTRINH" texts of the centre-line pieces, in drawing order.
inline std::vector<std::pair<Str, Str>> docLyTrinhThanh(lv::cad::Database& db) {
    std::vector<std::pair<Str, Str>> ra;
    for (const lv::cad::ObjectId& id : db.modelSpace()) {
        lv::cad::Polyline* pl = nullptr;
        if (db.openAs(id, lv::cad::OpenMode::Read, pl) != lv::cad::Status::Ok) continue;
        if (pl->layer() == Str("LVRTIMTUYENTKT1")) {
            const lv::cad::ValueList ds = pl->xData(Str("LYTRINH"));
            ra.emplace_back(ds.size() == 3 ? *ds[1].str() : Str(), ds.size() == 3 ? *ds[2].str() : Str());
        }
        EXPECT_EQ(pl->close(), lv::cad::Status::Ok);
    }
    return ra;
}

// The rows of the curve table drawn at (0, y0), texts left to right (L = 1.25).
inline std::vector<std::vector<std::string>> bangCong(lv::cad::Database& db, double y0) {
    const double L = 1.25;
    std::vector<std::vector<std::string>> ra;
    for (int k = 1;; ++k) {
        const double y = y0 - 2 * L - 1.5 * L * (k - 1) - L;
        std::vector<std::pair<double, std::string>> o;
        for (const lv::cad::ObjectId& id : db.modelSpace()) {
            lv::cad::Text* t = nullptr;
            if (db.openAs(id, lv::cad::OpenMode::Read, t) != lv::cad::Status::Ok) continue;
            if (t->layer() == Str("0") && std::fabs(t->alignmentPoint.y - y) < 1e-6 && t->alignmentPoint.x < 200)
                o.emplace_back(t->alignmentPoint.x, t->text.toUtf8());
            EXPECT_EQ(t->close(), lv::cad::Status::Ok);
        }
        if (o.empty()) return ra;
        std::sort(o.begin(), o.end());
        std::vector<std::string> hang;
        for (const auto& [x, s] : o) hang.push_back(s);
        ra.push_back(hang);
    }
}

} // namespace lvtest
