#pragma once
// Where a user picks a station's cell on the cross-section sheets of a saved
// drawing: the middle of a drawn line tagged with the station's chainage.
#include <cmath>
#include <string>
#include <vector>

#include "cad/database.h"
#include "cad/dxf.h"
#include "cad/entities.h"
#include "text/format.h"

namespace lvtest {

// cc's name box default, in VNI letters as the cells show it.
constexpr const char* kTenMacDinhCc = "Kho\u00e2ng te\u00e2n";

// The chainage of a km and metre text pair, kilometres of 1000 m.
inline double lytrinhCua(const lv::Str& km, const lv::Str& m) { return km.toDouble() * 1000 + m.toDouble(); }

// The middle of a drawn line of the station at chainage c (within 5 mm); of
// the station named ten when given, as the mark names the stations that
// share their chainage.
inline bool diemTrenO(const std::string& dxf, double c, lv::cad::Point3d& p, const char* ten = nullptr) {
    using namespace lv::cad;
    const auto db = readDxf(lv::Str(dxf));
    if (!db) return false;
    struct Giua {
        double x, y, c;
        std::string ten;
    };
    std::vector<Giua> giua;
    for (const ObjectId id : db->modelSpace()) {
        const auto* l = db->peekAs<Line>(id);
        if (!l || (l->start.x == l->end.x && l->start.y == l->end.y)) continue;
        std::vector<lv::Str> chu;
        for (const TypedValue& v : l->xData(lv::Str("LYTRINHTN")))
            if (v.code == code::XString && v.str()) chu.push_back(*v.str());
        if (chu.size() < 2) continue;
        giua.push_back({(l->start.x + l->end.x) / 2, (l->start.y + l->end.y) / 2, lytrinhCua(chu[0], chu[1]),
                        chu.size() >= 3 ? chu[2].toUtf8() : std::string()});
    }
    // A frame line two cells share is picked as the cell drawn last (the
    // lower one of a column): a line of this cell alone.
    const auto chung = [&](const Giua& g) {
        for (const Giua& k : giua)
            if (std::abs(k.x - g.x) < 1e-6 && std::abs(k.y - g.y) < 1e-6 && (k.c != g.c || k.ten != g.ten)) return true;
        return false;
    };
    for (const Giua& g : giua) {
        if (std::abs(g.c - c) > 0.005 || (ten && g.ten != ten) || chung(g)) continue;
        p = {g.x, g.y, 0};
        return true;
    }
    return false;
}

// Where the drawn cell of the station at chainage c (within 5 mm) named ten
// shows its name: the pick that gives that cell, whatever its mark holds
// besides the chainage (the name where another station shares it).
inline bool oCoTen(const std::string& dxf, double c, const std::string& ten, lv::cad::Point3d& p) {
    using namespace lv::cad;
    const auto db = readDxf(lv::Str(dxf));
    if (!db) return false;
    for (const ObjectId id : db->modelSpace()) {
        const auto* t = db->peekAs<Text>(id);
        if (!t || t->text.toUtf8() != ten) continue;
        std::vector<lv::Str> chu;
        for (const TypedValue& v : t->xData(lv::Str("LYTRINHTN")))
            if (v.code == code::XString && v.str()) chu.push_back(*v.str());
        if (chu.size() < 2 || std::abs(lytrinhCua(chu[0], chu[1]) - c) > 0.005) continue;
        p = t->position;
        return true;
    }
    return false;
}

// stn on the cell picked at o, the design level typed.
inline std::string stn(const lv::cad::Point3d& o, const std::string& caoDo) {
    return lv::format("stn\n%.4f,%.4f\n@dialog 130 type 1072 ", o.x, o.y).toUtf8() + caoDo + " ok\n";
}

} // namespace lvtest
