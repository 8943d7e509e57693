// The drainage of the profile sheet's DXF drawing: both side ditches with
// their band rows 2 to 5, and the longitudinal culvert with rows 6 to 10.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "lumviradoc.h"
#include "lumviradoc_fixture.h"
#include "text/textfile.h"
#include "xuatdxf/xuatdxftracdoc.h"
#include "xuatdxf_fixture.h"

using lv::Str;
using lvtest::Entity;

namespace {

size_t z(int i) { return static_cast<size_t>(i); }

// Rows 2 to 10 shown 10 mm high, everything else hidden; 1 m is 1 mm both ways;
// one datum segment at 0 over the whole profile.
std::unique_ptr<ClumviraDoc> banve() {
    auto d = lvtest::taoDoc();
    for (int i = 1; i <= 18; ++i) d->caodongbang[z(i)] = (i >= 2 && i <= 10) ? 10 : 0;
    d->caothuocdong = 0;
    d->gocxtd = 0;
    d->tylextd = 1000;
    d->tyleytd = 1000;
    d->soletd = 2;
    d->sodoanmss = 2;
    d->doanmss_x[1] = 0;
    d->doanmss_x[2] = 10000;
    d->doanmss_y[1] = 0;
    d->doanmss_y[2] = 0;
    d->vecongdoc = 0;
    d->veranhtrai = 0;
    d->veranhphai = 0;
    d->kchieucdtktn = 6;
    d->lytrinhtuongdoi = 0;
    return d;
}

std::vector<Entity> xuat(const ClumviraDoc& d, const lvtest::ThuMucTam& dir) {
    const std::string path = dir.path() + "/p.dxf";
    {
        lv::TextFileWriter f(path);
        lumvira::xuatdxf::BanVeTracDocDxf(d, f, 2.0f).ghi();
        EXPECT_TRUE(f.close());
    }
    return lvtest::docEntities(path);
}

std::vector<Entity> lop(const std::vector<Entity>& es, const std::string& layer) {
    std::vector<Entity> v;
    for (const auto& e : es)
        if (e.get(8) == layer) v.push_back(e);
    return v;
}

// Texts and their alignment points as "text@x,y".
std::vector<std::string> chu(const std::vector<Entity>& es) {
    std::vector<std::string> v;
    for (const auto& e : es)
        if (e.type == "TEXT") v.push_back(e.get(1) + "@" + e.get(11) + "," + e.get(21));
    return v;
}

std::string duong(const Entity& e) { return e.get(10) + "," + e.get(20) + " " + e.get(11) + "," + e.get(21); }

void haiHoGa(ClumviraDoc& d) {
    d.sohoga = 2;
    const float x[] = {0, 100, 140};
    for (int i = 1; i <= 2; ++i) {
        d.tenhoga[z(i)] = Str(i == 1 ? "H1" : "H2");
        d.lytrinhhoga[z(i)] = x[i];
        d.beronghoga[z(i)] = 1.0f;
        d.caododinhhoga[z(i)] = 12.0f;
        d.caododayhoga[z(i)] = 9.0f;
        d.duongkinhtrong[z(i)] = 0.8f;
        d.vehoga[z(i)] = 1;
        d.veongtrai[z(i)] = 1;
    }
    d.caodomiengcongphai[1] = 10.0f; // outlet of the first
    d.caodomiengcongtrai[1] = 10.5f;
    d.caodomiengcongtrai[2] = 9.8f; // inlet of the second
    d.caodomiengcongphai[2] = 9.7f;
    d.ghichucongtrai[2] = Str("D800");
}

} // namespace

TEST(ProfileDxfCulvert, TwoManholesFortyMetresApart) {
    auto d = banve();
    haiHoGa(*d);
    d->vecongdoc = 1;
    lvtest::ThuMucTam dir;
    const auto es = xuat(*d, dir);

    // Manholes (4 lines each) then the pipe (4 lines), all in paper mm.
    const auto hop = lop(es, "HOGAONGCONG");
    ASSERT_EQ(hop.size(), 12u);
    EXPECT_EQ(duong(hop[0]), "99.50000,12.00000 100.50000,12.00000");
    EXPECT_EQ(duong(hop[3]), "99.50000,9.00000 99.50000,12.00000");
    EXPECT_EQ(duong(hop[8]), "100.50000,10.00000 139.50000,9.80000");
    EXPECT_EQ(duong(hop[9]), "139.50000,9.80000 139.50000,10.60000");
    const auto dong = lop(es, "DONGHOGAONGCONG");
    ASSERT_EQ(dong.size(), 2u);
    EXPECT_EQ(duong(dong[1]), "140.00000,9.00000 140.00000,0.00000");

    // Rows: 6 cover, 7 bottom, 8 inverts and the pipe grade, 9 chainage and
    // distance, 10 names; the pipe labels last. Row 2 ends at -10, row 6 at -50.
    const std::vector<std::string> ky = {
        "12.00@100.00000,-45.00000",  "12.00@140.00000,-45.00000", // row 6
        "9.00@100.00000,-55.00000",   "9.00@140.00000,-55.00000",  // row 7
        "10.50@98.66666,-65.00000",   "10.00@101.33334,-65.00000", // row 8
        "9.80@138.66667,-65.00000",   "9.70@141.33333,-65.00000",   "0.51@126.66666,-63.00000",
        "39.00@113.33334,-67.00000",                                                          // falling: grade at 2/3
        "100.00@100.00000,-75.00000", "140.00@140.00000,-75.00000",                           // row 9
        "40@120.00000,-75.00000",     "H1@100.00000,-85.00000",     "H2@140.00000,-85.00000", // row 10
        "L=39.00m@120.00000,7.90000", "D800@120.00000,12.70000",                              // pipe labels, k3 = 2
    };
    EXPECT_EQ(chu(lop(es, "TEXTRANHTD")), ky);
    const auto doc = lop(es, "DODOCRANH");
    ASSERT_EQ(doc.size(), 1u);
    EXPECT_EQ(duong(doc[0]), "100.00000,-60.00000 140.00000,-70.00000");
}

TEST(ProfileDxfCulvert, SwitchesOfManholesPipesAndTheGroup) {
    auto d = banve();
    haiHoGa(*d);
    lvtest::ThuMucTam dir;
    // The group switch off: nothing of the culvert, whatever the rows.
    auto tat = xuat(*d, dir);
    for (const char* l : {"HOGAONGCONG", "DONGHOGAONGCONG", "TEXTRANHTD", "DODOCRANH"})
        EXPECT_TRUE(lop(tat, l).empty()) << l;

    d->vecongdoc = 1;
    d->vehoga[2] = 0;
    d->caodomiengcongphai[1] = 9.8f; // level pipe: its band line is shortened by 2 t
    const auto es = xuat(*d, dir);
    EXPECT_EQ(lop(es, "HOGAONGCONG").size(), 8u); // one manhole, the pipe still
    EXPECT_EQ(lop(es, "DONGHOGAONGCONG").size(), 1u);
    const auto t = chu(lop(es, "TEXTRANHTD"));
    // Inverts, chainage and distance stay for the manhole switched off.
    EXPECT_EQ(std::count(t.begin(), t.end(), "9.80@138.66667,-65.00000"), 1);
    EXPECT_EQ(std::count(t.begin(), t.end(), "140.00@140.00000,-75.00000"), 1);
    EXPECT_EQ(std::count(t.begin(), t.end(), "H2@140.00000,-85.00000"), 0);
    const auto doc = lop(es, "DODOCRANH");
    ASSERT_EQ(doc.size(), 1u);
    EXPECT_EQ(duong(doc[0]), "104.00000,-65.00000 136.00000,-65.00000");
}

TEST(ProfileDxfDitches, LeftAndRightRowsLinesAndLabels) {
    auto d = banve();
    d->soranhtraitd = 3;
    const float c[] = {0, 1020, 1050, 1050};
    const float e[] = {0, 5.0f, 4.7f, 4.0f};
    for (int i = 1; i <= 3; ++i) {
        d->lytrinhranhtrai[z(i)] = c[i];
        d->caodoranhtrai[z(i)] = e[i];
        d->kieuranhtrai[z(i)] = 1;
    }
    d->socaodoranhtrai = 1;
    d->caodoranhtrai_x[1] = 1030;
    d->caodoranhtrai_y[1] = 4.9f;
    d->soranhtraimss = 2;
    d->ranhtraimss_x[1] = 1020;
    d->ranhtraimss_y[1] = 5.0f;
    d->ranhtraimss_z[1] = 1;
    d->ranhtraimss_x[2] = 1050;
    d->ranhtraimss_y[2] = 4.7f;
    lvtest::ThuMucTam dir;

    // Switch off: elevations (row 5), the table (row 3) and the grade stay;
    // consecutive points at one chainage get no grade.
    auto es = xuat(*d, dir);
    const std::vector<std::string> ky = {
        "5.00@1020.00000,-35.00000", "4.70@1050.00000,-35.00000", "4.00@1050.00000,-35.00000",
        "4.90@1030.00000,-15.00000", "1.00@1040.00000,-33.00000", "30.00@1030.00000,-37.00000",
    };
    EXPECT_EQ(chu(lop(es, "TEXTRANHTD")), ky);
    EXPECT_TRUE(lop(es, "DUONGTKRANHTRAI").empty());
    EXPECT_EQ(lop(es, "DODOCRANH").size(), 1u);

    // Switch on: chainage labels on the datum line, the line and its leaders.
    d->veranhtrai = 1;
    es = xuat(*d, dir);
    const auto t = chu(lop(es, "TEXTRANHTD"));
    ASSERT_EQ(t.size(), 9u);
    EXPECT_EQ(t[4], " 1+20.00 @1020.00000,0.00000");
    EXPECT_EQ(lop(es, "DUONGTKRANHTRAI").size(), 1u);
    EXPECT_EQ(duong(lop(es, "DUONGTKRANHTRAI")[0]), "1020.00000,5.00000 1050.00000,4.70000");
    EXPECT_EQ(lop(es, "DDONGRANHTRAI").size(), 2u);

    // The right ditch goes into rows 4 and 2 with its own layers.
    d->veranhtrai = 0;
    d->veranhphai = 1;
    std::swap(d->soranhtraitd, d->soranhphaitd);
    std::swap(d->lytrinhranhtrai, d->lytrinhranhphai);
    std::swap(d->caodoranhtrai, d->caodoranhphai);
    std::swap(d->kieuranhtrai, d->kieuranhphai);
    std::swap(d->socaodoranhtrai, d->socaodoranhphai);
    std::swap(d->caodoranhtrai_x, d->caodoranhphai_x);
    std::swap(d->caodoranhtrai_y, d->caodoranhphai_y);
    std::swap(d->soranhtraimss, d->soranhphaimss);
    std::swap(d->ranhtraimss_x, d->ranhphaimss_x);
    std::swap(d->ranhtraimss_y, d->ranhphaimss_y);
    std::swap(d->ranhtraimss_z, d->ranhphaimss_z);
    es = xuat(*d, dir);
    const auto r = chu(lop(es, "TEXTRANHTD"));
    ASSERT_EQ(r.size(), 9u);
    EXPECT_EQ(r[0], "5.00@1020.00000,-25.00000");
    EXPECT_EQ(r[3], "4.90@1030.00000,-5.00000");
    EXPECT_EQ(lop(es, "DUONGTKRANHPHAI").size(), 1u);
    EXPECT_EQ(lop(es, "DDONGRANHPHAI").size(), 2u);
}
