#pragma once
// The plug-in in the host of the test process with route 1 chosen (the
// profile tests' fixture), and what the plan tests read back from the drawing.
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "../tracdoc/nentracdoc.h"
#include "cad/entities.h"
#include "cdata.h"
#include "cdocdata.h"

namespace lvtest {

class NenBinhDo : public NenTracDoc {
protected:
    template <class T>
    std::vector<T*> sua(const lv::Str& lop) {
        std::vector<T*> ra;
        for (lv::cad::ObjectId id : db().modelSpace()) {
            T* e = nullptr;
            if (db().openAs<T>(id, lv::cad::OpenMode::Read, e) != lv::cad::Status::Ok) continue;
            EXPECT_EQ(e->close(), lv::cad::Status::Ok);
            if (!e->isErased() && e->layer() == lop) ra.push_back(e);
        }
        return ra;
    }
    static lv::Str lop(int slot) { return layCData().tenlayer[static_cast<std::size_t>(slot)]; }
    // Items of one application's extended data, as texts (the head left out).
    static std::vector<lv::Str> xdata(const lv::cad::DbObject& o, const char* app) {
        std::vector<lv::Str> ra;
        const lv::cad::ValueList ds = o.xData(lv::Str(app));
        for (std::size_t i = 1; i < ds.size(); ++i) ra.push_back(ds[i].str() ? *ds[i].str() : lv::Str());
        return ra;
    }
    // A two-vertex polyline from a to b on a layer, appended.
    lv::cad::ObjectId thanh(lv::cad::Point2d a, lv::cad::Point2d b, const lv::Str& lopVe = lv::Str("0")) {
        auto pl = std::make_unique<lv::cad::Polyline>();
        pl->addVertexAt(0, a);
        pl->addVertexAt(1, b);
        (void)pl->setLayer(lopVe);
        lv::cad::ObjectId id;
        EXPECT_EQ(db().appendEntity(std::move(pl), &id), lv::cad::Status::Ok);
        return id;
    }
    // The answer that picks an entity at a prompt.
    static std::string chon(lv::cad::ObjectId id) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "#%llX", static_cast<unsigned long long>(id.handle));
        return buf;
    }
    // A station at km 0 + m metres.
    static void themCoc(double m, const char* ten = "C") {
        CDocData& d = layCDocData();
        const int i = ++d.sotracngang;
        d.lytrinhkm[static_cast<std::size_t>(i)] = lv::Str("0");
        d.lytrinhm[static_cast<std::size_t>(i)] = lv::Str(std::to_string(m).c_str());
        d.tenmatcat[static_cast<std::size_t>(i)] = lv::Str(ten);
    }
};

} // namespace lvtest
