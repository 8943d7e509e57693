#pragma once
// One cross-section cell's element groups drawn from a work area the test
// fills by hand: the sheet tests' drawing with route 1 current, station 1
// with its chainage, the cell at (0, 0), 200 x 128.5, with the record's
// bands (band table 28 high) and scales 1:200.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "banghi.h"
#include "banve_fixture.h"
#include "banvetracngang/vequa_o.h"
#include "cad/database.h"
#include "cad/entities.h"
#include "cad/host.h"
#include "cdata.h"
#include "cdocdata.h"
#include "clumviraarxapp.h"
#include "htthaydoituyenthietke.h"
#include "httracngangthongso.h"
#include "ui/prompt.h"

namespace lvtest {

using lv::Str;

struct Doan {
    double x1, y1, x2, y2;
};

class OCat : public lvtest::BanVe {
protected:
    void SetUp() override {
        BanVe::SetUp();
        lamLai();
    }
    // A fresh cell: nothing drawn, an empty work area, the record's settings.
    void lamLai() {
        lv::cad::Database* db = lv::cad::workingDatabase();
        for (lv::cad::ObjectId id : db->modelSpace()) {
            lv::cad::Entity* e = nullptr;
            if (db->openAs(id, lv::cad::OpenMode::Write, e) != lv::cad::Status::Ok || !e) continue;
            if (!e->isErased()) (void)e->erase();
            EXPECT_EQ(e->close(), lv::cad::Status::Ok);
        }
        CDocData& doc = layCDocData();
        doc.sotracngang = 1;
        doc.tenmatcat[1] = Str("C1");
        doc.lytrinhkm[1] = Str("0");
        doc.lytrinhm[1] = Str("10");
        doc.ketquatracngang = {};
        doc.ketquatracngang.thongsotinh.mucsosanh = 10;
        bt_ = std::make_unique<httracngangthongso>();
        bt_->layTuBanGhi();
        bt_->tongcaokhung = bt_->khungcaodotk + bt_->khungcaodotn + bt_->khungkcthietke + bt_->khungkctunhien;
        bt_->rongomatcat = 200;
        bt_->caoomatcat = 128.5;
    }
    void TearDown() override {
        bt_.reset();
        BanVe::TearDown();
    }

    static CDocData& doc() { return layCDocData(); }
    static lv::tracngang::KetQuaTracNgang<double>& kq() { return layCDocData().ketquatracngang; }
    banvetracngang::O o() const { return banvetracngang::O::tai(*bt_, layCDocData(), layCData(), 1, 0, 0); }
    double h() const { return bt_->caochutracngang; }
    // The mapping of the cell at (0, 0): 5 drawing units a metre both ways.
    static double X(double offset) { return offset * 5; }
    static double Y(double z) { return 28 + (z - 10) * 5; }

    template <class T>
    static std::vector<const T*> cac(int slot) {
        std::vector<const T*> ra;
        lv::cad::Database* db = lv::cad::workingDatabase();
        for (lv::cad::ObjectId id : db->modelSpace()) {
            const T* e = db->peekAs<T>(id);
            if (e && !e->isErased() && e->layer() == lop(slot)) ra.push_back(e);
        }
        return ra;
    }
    static std::vector<Doan> duong(int slot) {
        std::vector<Doan> ra;
        for (const auto* l : cac<lv::cad::Line>(slot)) ra.push_back({l->start.x, l->start.y, l->end.x, l->end.y});
        return ra;
    }
    static std::vector<const lv::cad::Hatch*> hatch(int slot) { return cac<lv::cad::Hatch>(slot); }
    static std::vector<const lv::cad::Text*> chu(int slot) { return cac<lv::cad::Text>(slot); }
    // Every entity the groups drew, whatever its layer.
    static std::size_t soDoiTuong() {
        std::size_t n = 0;
        for (lv::cad::ObjectId id : lv::cad::workingDatabase()->modelSpace()) {
            const auto* e = lv::cad::workingDatabase()->peekAs<lv::cad::Entity>(id);
            if (e && !e->isErased()) ++n;
        }
        return n;
    }
    // The x range and the y values of a hatch's one loop.
    struct Khung {
        double xmin, xmax, ymin, ymax;
    };
    static Khung khung(const lv::cad::Hatch* ht) {
        Khung k{1e300, -1e300, 1e300, -1e300};
        for (const auto& p : ht->loops.at(0).points) {
            k.xmin = std::min(k.xmin, p.x);
            k.xmax = std::max(k.xmax, p.x);
            k.ymin = std::min(k.ymin, p.y);
            k.ymax = std::max(k.ymax, p.y);
        }
        return k;
    }

    std::unique_ptr<httracngangthongso> bt_;
};

} // namespace lvtest
