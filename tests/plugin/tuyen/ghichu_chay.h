#pragma once
// Host runs on a drawing of centre-line pieces and station lines for the
// annotation tests, and what they read back from the saved drawing.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "banvetuyen.h"
#include "chaytuyen.h"

namespace lvtest {

using lv::Str;

struct ChuDoc {
    lv::Str text;
    lv::cad::Point3d p;
    double cao = 0, xoay = 0;
};

class ChayGhiChu : public ChayTuyen {
protected:
    void chay(const std::vector<ThanhTuyen>& thanh, const std::vector<VachVe>& vach, const std::string& kichBan,
              const std::vector<DuongVe>& duong = {}) {
        const std::string vao = tep("vao.dxf");
        lvtest::ghiBanVeVach(vao, thanh, vach, duong);
        if (chuanBi_) chuanBi_(vao);
        chayVaDoc(kChonTuyen1 + kichBan);
        ASSERT_TRUE(db_);
    }

    std::vector<ChuDoc> chu(const char* lop) const {
        std::vector<ChuDoc> ra;
        for (const lv::cad::ObjectId& id : db_->modelSpace()) {
            lv::cad::Text* t = nullptr;
            if (db_->openAs(id, lv::cad::OpenMode::Read, t) != lv::cad::Status::Ok) continue;
            if (t->layer() == Str(lop)) ra.push_back({t->text, t->alignmentPoint, t->height, t->rotation()});
            EXPECT_EQ(t->close(), lv::cad::Status::Ok);
        }
        return ra;
    }
    const ChuDoc* timChu(const char* lop, const char* text) const {
        static std::vector<ChuDoc> ds;
        ds = chu(lop);
        for (const ChuDoc& c : ds)
            if (c.text == Str(text)) return &c;
        return nullptr;
    }
    int dem(const char* loai, const char* lop) const {
        int n = 0;
        for (const lv::cad::ObjectId& id : db_->modelSpace()) {
            lv::cad::Entity* e = nullptr;
            if (db_->openAs(id, lv::cad::OpenMode::Read, e) != lv::cad::Status::Ok) continue;
            if (e->layer() == Str(lop) && e->dxfName() == Str(loai)) ++n;
            EXPECT_EQ(e->close(), lv::cad::Status::Ok);
        }
        return n;
    }
    std::vector<VachDoc> vach() const { return lvtest::docVachTracNgang(*db_); }

    // Runs on the drawing file before the host opens it, when set.
    std::function<void(const std::string&)> chuanBi_;
};

// Station lines across a route along +X at the chainages (metres = X).
inline std::vector<VachVe> vachDoc(std::initializer_list<std::pair<double, const char*>> lt, int loai = -1) {
    std::vector<VachVe> ra;
    for (const auto& [x, t] : lt) ra.push_back({{x, 0}, 0, Str(t), loai});
    return ra;
}

inline const VachDoc* vachTai(const std::vector<VachDoc>& ds, double x) {
    for (const VachDoc& v : ds)
        if (std::fabs(v.x - x) < 1e-6) return &v;
    return nullptr;
}

} // namespace lvtest
