// A pick asks what one entity of the sheets is without listing every entity:
// its answer must be the one the redraw's erase gives that entity, whatever
// the record of the sheets says and whatever the user did to the cells.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "banve_fixture.h"
#include "banvetracngang/phanbanve.h"
#include "cad/entities.h"
#include "cad/geometry.h"
#include "httracngangthongso.h"

namespace {

using lv::Str;
using lvtest::BanVe;
using namespace lv::cad;
using Cua = PhanBanVe::Cua;

class PhanBanVeChon : public BanVe {
protected:
    static void doi(ObjectId id, double dx, double dy) {
        DbObject* o = nullptr;
        ASSERT_EQ(workingDatabase()->open(id, OpenMode::Write, o), Status::Ok);
        if (auto* h = dynamic_cast<Hatch*>(o)) {
            for (auto& vong : h->loops)
                for (auto& p : vong.points) p = {p.x + dx, p.y + dy};
        } else {
            EXPECT_EQ(static_cast<Entity*>(o)->transformBy(Matrix3d::translation(dx, dy)), Status::Ok);
        }
        (void)o->close();
    }
    static void xoa(ObjectId id) {
        DbObject* o = nullptr;
        ASSERT_EQ(workingDatabase()->open(id, OpenMode::Write, o), Status::Ok);
        (void)o->erase(true);
        (void)o->close();
    }
    // The marked entities of each cell, by their mark, the cells in the drawing's order.
    static std::map<std::size_t, std::vector<ObjectId>> theoDau(const PhanBanVe& p) {
        std::map<std::uint32_t, std::size_t> thuTu;
        std::map<std::size_t, std::vector<ObjectId>> ra;
        for (const PhanBanVe::DoiTuong& d : p.doiTuong())
            if (d.khoa != 0) ra[thuTu.emplace(d.khoa, thuTu.size()).first->second].push_back(d.id());
        return ra;
    }
};

TEST_F(PhanBanVeChon, APickJudgesEachEntityAsTheRedrawDoes) {
    datCoc(12);
    ASSERT_EQ(host().commands().run(Str("atn")), Status::Ok);
    const std::optional<KhungTracNgang> daVe = layCData().khungtracngang;
    ASSERT_TRUE(daVe && daVe->coO() && !daVe->o.empty());
    const std::optional<KhungTracNgang> theoBanGhi = httracngangthongso().khungTheoBanGhi();
    ASSERT_TRUE(theoBanGhi);

    // What the user did: cell 2 moved 0.4 of its width, cell 4 without its
    // frame, one entity of cell 6 dragged off, cell 8 moved into a sheet's
    // margin.
    {
        const Database& db = *workingDatabase();
        const auto dam = theoDau(PhanBanVe(db, daVe, theoBanGhi));
        ASSERT_GE(dam.size(), 8u);
        const Str lopKhung = lop(kLopKhungTrongTn);
        const auto cell = [&](std::size_t k) { return std::next(dam.begin(), static_cast<long>(k))->second; };
        for (ObjectId id : cell(1)) doi(id, 0.4 * daVe->rongo, 0);
        for (ObjectId id : cell(3))
            if (const auto* e = db.peekAs<Entity>(id); e && e->layer() == lopKhung) xoa(id);
        doi(cell(5)[cell(5).size() / 2], 3 * daVe->rongo, 0);
        for (ObjectId id : cell(7)) doi(id, 0, daVe->cao + daVe->cach / 2);
    }

    KhungTracNgang khongO = *daVe; // the record's place, its cells' list lost
    khongO.o.clear();
    KhungTracNgang bongCu = *daVe; // an earlier build's place
    bongCu.o.clear();
    bongCu.rongo = bongCu.caoo = 0;
    struct Dong {
        const char* ten;
        std::optional<KhungTracNgang> daVe, theoBanGhi;
    };
    const Dong dong[] = {
        {"the record as drawn", daVe, theoBanGhi},
        {"its cells' list lost", khongO, theoBanGhi},
        {"an earlier build's place, the layout not known", bongCu, std::nullopt},
        {"an earlier build's place, the records' layout", bongCu, theoBanGhi},
        {"no record", std::nullopt, theoBanGhi},
    };
    const Database& db = *workingDatabase();
    for (const Dong& d : dong) {
        SCOPED_TRACE(d.ten);
        const PhanBanVe ca(db, d.daVe, d.theoBanGhi);
        std::map<Cua, int> dem;
        for (std::size_t j = 0; j < ca.doiTuong().size(); ++j) {
            const ObjectId id = ca.doiTuong()[j].id();
            const Cua muon = ca.cua(j);
            ++dem[muon];
            EXPECT_EQ(PhanBanVe(db, d.daVe, d.theoBanGhi, id).cua(id), muon)
                << "entity " << j << " of mark " << ca.doiTuong()[j].khoa;
        }
        // The moved cells are the user's; the others the program's.
        EXPECT_GT(dem[Cua::ChuongTrinh], 0);
        EXPECT_GT(dem[Cua::NguoiDung] + dem[Cua::KhongRo], 0);
    }
    // Not on the sections' layers: the user's.
    const ObjectId khac{0xFFFFFFF};
    EXPECT_EQ(PhanBanVe(db, daVe, theoBanGhi, khac).cua(khac), Cua::NguoiDung);
}

} // namespace

namespace {

// What a redraw leaves for the next command to read the drawing through (what
// stayed, then what it drew) is what a pass over the drawing reads: the same
// entities in the same order with the same marks, the same cells, each
// entity judged alike; and it holds no longer once an entity changes.
TEST_F(PhanBanVeChon, WhatARedrawLeavesIsReadAsAPassOverTheDrawingReadsIt) {
    datCoc(12);
    ASSERT_EQ(host().commands().run(Str("atn")), Status::Ok);
    {
        const std::optional<KhungTracNgang> daVe = layCData().khungtracngang;
        ASSERT_TRUE(daVe && daVe->coO());
        // Cell 2 moved 0.4 of its width: the user's, it stays through the redraw.
        const Database& db = *workingDatabase();
        const PhanBanVe p(db, daVe, httracngangthongso().khungTheoBanGhi());
        std::vector<ObjectId> o2;
        for (const PhanBanVe::DoiTuong& d : p.doiTuong())
            if (d.khoa == p.o()[0].khoa) o2.push_back(d.id());
        ASSERT_FALSE(o2.empty());
        for (ObjectId id : o2) doi(id, 0.4 * daVe->rongo, 0);
    }
    ASSERT_EQ(host().commands().run(Str("atn")), Status::Ok);
    const Database& db = *workingDatabase();
    const std::shared_ptr<BanVeDaGom> conLai = layCData().banvedagom;
    ASSERT_TRUE(conLai && conLai->conDung(db));
    const std::shared_ptr<BanVeDaGom> moi = BanVeDaGom::cua(db);
    ASSERT_EQ(conLai->dt.size(), moi->dt.size());
    for (std::size_t j = 0; j < moi->dt.size(); ++j) {
        EXPECT_EQ(conLai->dt[j].e, moi->dt[j].e) << j;
        EXPECT_EQ(conLai->dt[j].khoa, moi->dt[j].khoa) << j;
        EXPECT_EQ(conLai->dt[j].loai, moi->dt[j].loai) << j;
    }
    EXPECT_EQ(conLai->soCuaKhoa, moi->soCuaKhoa);
    EXPECT_EQ(conLai->canh.size(), moi->canh.size());
    EXPECT_EQ(conLai->hatch.size(), moi->hatch.size());
    EXPECT_EQ(conLai->canhNgoai.size(), moi->canhNgoai.size());

    const std::optional<KhungTracNgang> daVe = layCData().khungtracngang;
    const std::optional<KhungTracNgang> theoBanGhi = httracngangthongso().khungTheoBanGhi();
    const PhanBanVe a(db, daVe, theoBanGhi, conLai), b(db, daVe, theoBanGhi);
    ASSERT_EQ(a.daGom(), conLai) << "the pass the redraw left was not taken";
    const auto khung = [](const PhanBanVe& p) {
        std::multiset<std::tuple<std::uint32_t, int, int, int, int, int>> ra;
        for (const PhanBanVe::O& o : p.o())
            ra.emplace(o.khoa, static_cast<int>(o.cua), static_cast<int>(std::lround(o.khung[0] * 100)),
                       static_cast<int>(std::lround(o.khung[1] * 100)), static_cast<int>(std::lround(o.khung[2] * 100)),
                       static_cast<int>(std::lround(o.khung[3] * 100)));
        return ra;
    };
    EXPECT_EQ(khung(a), khung(b));
    std::map<Cua, int> dem;
    for (std::size_t j = 0; j < a.doiTuong().size(); ++j) {
        EXPECT_EQ(a.cua(j), b.cua(j)) << j;
        ++dem[a.cua(j)];
    }
    EXPECT_GT(dem[Cua::NguoiDung], 100) << "the moved cell";

    // An entity changed: the pass holds no longer.
    doi(moi->dt.back().id(), 1, 0);
    EXPECT_FALSE(conLai->conDung(db));
}

} // namespace
