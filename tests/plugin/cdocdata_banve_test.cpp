// The station record's work on a drawing: extended-data marks kept through a
// saved file, erasing by kind and layer, the meeting point of two polylines.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "cad/dxf.h"
#include "cad/host.h"
#include "cad/tables.h"
#include "cdocdata.h"
#include "dxf_audit.h"
#include "temp_dir.h"
#include "ui/prompt.h"

using lv::Str;
using namespace lv::cad;

namespace {

std::string tepTam(const char* ten) {
    auto dir = lvtest::processTempDir() / "lv_plugin_banve_test";
    std::filesystem::create_directories(dir);
    return (dir / ten).string();
}

class BanVe : public ::testing::Test {
protected:
    void SetUp() override {
        scope_ = std::make_unique<lv::ui::BackendScope>(ui_);
        host().newDocument();
        commandLine().clear();
        const auto mau = std::make_unique<CDocData>();
        d_ = std::make_unique<CDocData>(*mau);
    }
    void TearDown() override {
        DocumentManager::instance().closeAll();
        commandLine().clear();
        scope_.reset();
    }

    Database& db() { return *workingDatabase(); }

    template <class T>
    ObjectId them(std::unique_ptr<T> e, const char* lop = "0") {
        if (!db().hasLayer(Str(lop))) {
            EXPECT_EQ(db().addLayer(Str(lop)), lv::cad::Status::Ok);
        }
        EXPECT_EQ(e->setLayer(Str(lop)), Status::Ok);
        ObjectId id;
        EXPECT_EQ(db().appendEntity(std::move(e), &id), Status::Ok);
        return id;
    }
    ObjectId themPolyline(const char* lop) {
        auto pl = std::make_unique<Polyline>();
        pl->addVertexAt(0, {0, 0});
        pl->addVertexAt(1, {10, 5});
        return them(std::move(pl), lop);
    }
    ObjectId themLine(const char* lop, double x = 0) {
        return them(std::make_unique<Line>(Point3d{x, 0, 0}, Point3d{x + 1, 1, 0}), lop);
    }

    // Opens for read, as the commands that mark or read an entity do.
    DbObject* moDoc(ObjectId id) {
        DbObject* o = nullptr;
        EXPECT_EQ(db().open(id, OpenMode::Read, o), Status::Ok);
        return o;
    }

    // An erased entity leaves the drawing when it is closed.
    int soConLai(ObjectId id) {
        const DbObject* o = db().peek(id);
        return o && !o->isErased() ? 1 : 0;
    }

    lv::ui::HeadlessBackend ui_;
    std::unique_ptr<lv::ui::BackendScope> scope_;
    std::unique_ptr<CDocData> d_;
};

TEST_F(BanVe, MarksSurviveASavedAndReopenedDrawing) {
    d_->sotracngang = 2;
    d_->lytrinhkm[1] = Str("0");
    d_->lytrinhm[1] = Str("150.5");
    d_->lytrinhkm[2] = Str("1");
    d_->lytrinhm[2] = Str("20");

    const ObjectId thanh = themPolyline("TIMTUYEN");
    const ObjectId tram = themLine("TRAMDO");
    const ObjectId cong = themPolyline("DUONGCONG");

    DbObject* o = moDoc(thanh);
    d_->ghixdatalytrinh(o, Str("0+000"), Str("1+250.75"));
    o = moDoc(thanh);
    d_->ghixdatathututhanh(o, 7);
    o = moDoc(tram);
    d_->ghixdatatracngang(o, Str("512345.123456"), Str("1234567.654321"), Str("1+20"), -1, Str("Cọc H1"));
    o = moDoc(cong);
    const Point3d p[6] = {{512000.123456789012, 1234000.987654321, 0},
                          {1, 2, 0},
                          {-3.5, 4.25, 0},
                          {0.0000000004, -0.0000000006, 0},
                          {100, 200, 0},
                          {7, 8, 0}};
    d_->ghixdatatsduongcong(o, p[0], p[1], p[2], p[3], p[4], p[5], Str("Đ1"), Str("30d15'36\""), 250.12345, 60.0, 40.5,
                            Str("0.6"), Str("4"), 12.3456, 99.9999, 130.0004, Str("het"), 2);
    // A section item is marked before it goes into the drawing.
    auto chu = std::make_unique<Text>();
    chu->text = Str("TN");
    d_->ghixdatalytrinhtn(chu.get(), 2);
    const ObjectId chuId = them(std::move(chu));
    EXPECT_TRUE(db().openObjects().empty());
    EXPECT_EQ(commandLine().text(), Str());

    const std::string tep = tepTam("dau.dxf");
    Str loi;
    ASSERT_EQ(writeDxf(db(), Str(tep), &loi), Status::Ok) << loi.toUtf8();
    const auto kiem = lvtest::auditDxf(tep);
    if (kiem.ran) {
        EXPECT_TRUE(kiem.clean) << kiem.output;
    }
    DocumentManager::instance().closeAll();
    ASSERT_TRUE(host().openDocument(Str(tep), &loi)) << loi.toUtf8();
    ASSERT_EQ(db().modelSpace().size(), 4u);
    const ObjectId id[4] = {db().modelSpace()[0], db().modelSpace()[1], db().modelSpace()[2], db().modelSpace()[3]};
    EXPECT_EQ(id[0], thanh);
    EXPECT_EQ(id[3], chuId);

    Str dau, cuoi;
    o = moDoc(id[0]);
    EXPECT_TRUE(d_->docxdatalytrinh(o, dau, cuoi));
    EXPECT_EQ(dau, Str("0+000"));
    EXPECT_EQ(cuoi, Str("1+250.75"));
    int thutu = -5;
    d_->docxdatathututhanh(o, thutu);
    EXPECT_EQ(thutu, 7);
    EXPECT_EQ(o->close(), lv::cad::Status::Ok);

    double x = 0, y = 0;
    Str lt, ten;
    int kieu = 0;
    o = moDoc(id[1]);
    d_->docxdatatracngang(o, x, y, lt, kieu, ten);
    EXPECT_EQ(o->close(), lv::cad::Status::Ok);
    EXPECT_DOUBLE_EQ(x, 512345.123456);
    EXPECT_DOUBLE_EQ(y, 1234567.654321);
    EXPECT_EQ(lt, Str("1+20"));
    EXPECT_EQ(kieu, -1);
    EXPECT_EQ(ten, Str("Cọc H1"));

    Point3d q[6];
    for (Point3d& a : q) a = {9, 9, 9};
    Str tenc, goc, morong, sieucao, het;
    double r = 0, lct = 0, lsc = 0, pp = 0, t = 0, k2 = 0;
    o = moDoc(id[2]);
    EXPECT_TRUE(d_->docxdatatsduongcong(o, q[0], q[1], q[2], q[3], q[4], q[5], tenc, goc, r, lct, lsc, morong, sieucao,
                                        pp, t, k2, het));
    EXPECT_EQ(o->close(), lv::cad::Status::Ok);
    // Coordinates to 9 decimals, the curve's numbers as written with the decimals asked.
    EXPECT_DOUBLE_EQ(q[0].x, 512000.123456789);
    EXPECT_DOUBLE_EQ(q[0].y, 1234000.987654321);
    EXPECT_DOUBLE_EQ(q[2].x, -3.5);
    EXPECT_DOUBLE_EQ(q[2].y, 4.25);
    EXPECT_DOUBLE_EQ(q[3].x, 0);
    EXPECT_DOUBLE_EQ(q[3].y, -0.000000001);
    for (const Point3d& a : q) EXPECT_EQ(a.z, 0);
    EXPECT_EQ(tenc, Str("Đ1"));
    EXPECT_EQ(goc, Str("30d15'36\""));
    EXPECT_DOUBLE_EQ(r, 250.12);
    EXPECT_DOUBLE_EQ(lct, 60);
    EXPECT_DOUBLE_EQ(lsc, 40.5);
    EXPECT_EQ(morong, Str("0.6"));
    EXPECT_EQ(sieucao, Str("4"));
    EXPECT_DOUBLE_EQ(pp, 12.35);
    EXPECT_DOUBLE_EQ(t, 100);
    EXPECT_DOUBLE_EQ(k2, 130);
    EXPECT_EQ(het, Str("het"));

    int i = -1;
    o = moDoc(id[3]);
    EXPECT_TRUE(d_->docxdatalytrinhtn(o, i));
    EXPECT_EQ(o->close(), lv::cad::Status::Ok);
    EXPECT_EQ(i, 2);
    // The station moved away: the mark is there, the station is not.
    d_->lytrinhm[2] = Str("21");
    o = moDoc(id[3]);
    EXPECT_TRUE(d_->docxdatalytrinhtn(o, i));
    EXPECT_EQ(o->close(), lv::cad::Status::Ok);
    EXPECT_EQ(i, 0);
    EXPECT_EQ(commandLine().text(), Str());
}

// Cells of two stations of one chainage, as cc and psc leave them: a saved
// and reopened drawing's cells each find their own station, also after a
// station put in before them moved them one place on. A cell as an earlier
// build marked it (the chainage alone) finds what it found then.
TEST_F(BanVe, CellsOfStationsOfOneChainageFindTheirOwnThroughASavedDrawing) {
    struct TramMau {
        const char16_t *ten, *m;
    };
    // The last two as ttn leaves stations typed without a name.
    const TramMau tram[] = {{u"khongten", u"120"}, {u"Khoâng teân", u"131.5"}, {u"Khoâng teân", u"131.5"},
                            {u"khongten", u"140"}, {u"Khoâng teân", u"140"},   {u"", u"160"},
                            {u"", u"160"}};
    const int n = static_cast<int>(std::size(tram));
    d_->sotracngang = 0;
    for (const TramMau& t : tram) {
        const auto i = static_cast<size_t>(++d_->sotracngang);
        d_->tenmatcat[i] = Str(t.ten);
        d_->lytrinhkm[i] = Str("0");
        d_->lytrinhm[i] = Str(t.m);
    }
    d_->capmatramconthieu();
    std::vector<ObjectId> o;
    for (int i = 1; i <= n; ++i) {
        auto chu = std::make_unique<Text>();
        chu->text = Str("KM0+") + d_->lytrinhm[static_cast<size_t>(i)];
        d_->ghixdatalytrinhtn(chu.get(), i);
        o.push_back(them(std::move(chu)));
    }
    // An earlier build's cell of the second station.
    const ObjectId cu = themLine("0");
    DbObject* w = nullptr;
    ASSERT_EQ(db().open(cu, OpenMode::Write, w), Status::Ok);
    ASSERT_EQ(
        w->setXData({{code::XAppName, Str("LYTRINHTN")}, {code::XString, Str("0")}, {code::XString, Str("131.5")}}),
        Status::Ok);
    EXPECT_EQ(w->close(), Status::Ok);

    const std::string tep = tepTam("motlytrinh.dxf");
    Str loi;
    ASSERT_EQ(writeDxf(db(), Str(tep), &loi), Status::Ok) << loi.toUtf8();
    DocumentManager::instance().closeAll();
    ASSERT_TRUE(host().openDocument(Str(tep), &loi)) << loi.toUtf8();

    // The km and metre texts come first, where an earlier build reads them;
    // the name and place follow only where the texts alone find a later
    // station; the station's number ends the mark.
    const ValueList the = db().peek(o[1])->xData(Str("LYTRINHTN"));
    ASSERT_EQ(the.size(), 6u);
    EXPECT_EQ(*the[1].str(), Str("0"));
    EXPECT_EQ(*the[2].str(), Str("131.5"));
    EXPECT_EQ(*the[3].str(), Str(u"Khoâng teân"));
    EXPECT_EQ(*the[4].str(), Str("1"));
    EXPECT_EQ(*the[5].str(), chumatram(d_->matram[2]));
    for (const std::size_t k : {2u, 4u, 6u}) {
        const ValueList cuoi = db().peek(o[k])->xData(Str("LYTRINHTN"));
        ASSERT_EQ(cuoi.size(), 4u) << k;
        EXPECT_EQ(*cuoi[1].str(), Str("0"));
        EXPECT_EQ(*cuoi[2].str(), d_->lytrinhm[k + 1]);
        EXPECT_EQ(*cuoi[3].str(), chumatram(d_->matram[k + 1]));
    }

    auto tramCua = [&](ObjectId id, bool co = true) {
        int i = -1;
        DbObject* p = moDoc(id);
        EXPECT_EQ(d_->docxdatalytrinhtn(p, i), co);
        EXPECT_EQ(p->close(), Status::Ok);
        return i;
    };
    for (int i = 1; i <= n; ++i) EXPECT_EQ(tramCua(o[static_cast<size_t>(i - 1)]), i) << i;
    // The earlier build's cell was drawn for one of the two stations of its
    // texts, while it was the last of them or alone: which, it cannot tell.
    EXPECT_EQ(tramCua(cu, false), 0);
    EXPECT_NE(commandLine().text().find(Str(u"không biết là của cọc nào")), -1);
    commandLine().clear();

    const auto moi = static_cast<size_t>(++d_->sotracngang);
    d_->tenmatcat[moi] = Str("C0");
    d_->lytrinhkm[moi] = Str("0");
    d_->lytrinhm[moi] = Str("50");
    d_->capmatramconthieu();
    d_->sapxeptracngang();
    for (int i = 1; i <= n; ++i) EXPECT_EQ(tramCua(o[static_cast<size_t>(i - 1)]), i + 1) << i;
    // Renamed and moved, each station keeps its cells.
    d_->tenmatcat[3] = Str("C7");
    d_->lytrinhm[3] = Str("131.6");
    EXPECT_EQ(tramCua(o[1]), 3);
    EXPECT_EQ(commandLine().text(), Str());
}

// The record's stations: name, km and metre texts, from station 1.
struct TramMau {
    const char16_t *ten, *km, *m;
};
template <std::size_t N>
void datTram(CDocData& d, const TramMau (&tram)[N]) {
    d.sotracngang = 0;
    for (const TramMau& t : tram) {
        const auto i = static_cast<size_t>(++d.sotracngang);
        d.tenmatcat[i] = Str(t.ten);
        d.lytrinhkm[i] = Str(t.km);
        d.lytrinhm[i] = Str(t.m);
    }
}

// Every station's cells read back to it, drawn cell by cell as the sheets
// draw them or entity by entity: the mark is the chainage alone, exactly as
// earlier builds wrote it, wherever the chainage rule finds the station by
// it, and carries the name and place only where it finds another. Stations
// of one chainage as cc and psc leave them, texts of one chainage written
// apart ("0+131.5" and "0+131.50"), a kilometre of 950 m and a station whose
// kilometre text is empty.
TEST_F(BanVe, CellMarksAreTheChainageAloneWhereItFindsTheirStation) {
    const TramMau tram[] = {
        {u"khongten", u"0", u"0"},
        {u"C1", u"0", u"131.5"},
        {u"C2", u"0", u"131.50"},
        {u"Khoâng teân", u"0", u"131.5"},
        {u"Khoâng teân", u"0", u"131.5"},
        {u"khongten", u"0", u"140"},
        {u"Khoâng teân", u"0", u"140.03"},
        {u"", u"0", u"950"},
        {u"", u"1", u"0"},
        {u"", u"1", u"0"},
        {u"C9", u"", u"1200"},
        {u"C10", u"1", u"260"},
    };
    d_->kmchieudai[1] = 0;
    d_->chieudaikm[1] = 950;
    datTram(*d_, tram);
    d_->capmatramconthieu();
    const int n = d_->sotracngang;
    std::vector<ObjectId> o, oCell;
    for (int i = 1; i <= n; ++i) {
        o.push_back(themLine("0"));
        d_->ghixdatalytrinhtn(moDoc(o.back()), i);
        const CDocData::DangVeO dangVe(*d_, i);
        for (int k = 0; k < 2; ++k) {
            oCell.push_back(themLine("0"));
            d_->ghixdatalytrinhtn(moDoc(oCell.back()), i);
        }
    }
    for (int i = 1; i <= n; ++i) {
        SCOPED_TRACE(i);
        const auto k = static_cast<size_t>(i);
        const bool chiLyTrinh = d_->timtracngangcuao(d_->lytrinhkm[k], d_->lytrinhm[k]) == i;
        for (const ObjectId id : {o[k - 1], oCell[2 * k - 2], oCell[2 * k - 1]}) {
            const ValueList the = db().peek(id)->xData(Str("LYTRINHTN"));
            ASSERT_EQ(the.size(), chiLyTrinh ? 4u : 6u);
            EXPECT_EQ(*the[1].str(), d_->lytrinhkm[k]);
            EXPECT_EQ(*the[2].str(), d_->lytrinhm[k]);
            if (!chiLyTrinh) {
                EXPECT_EQ(*the[3].str(), d_->tenmatcat[k]);
            }
            EXPECT_EQ(*the[the.size() - 1].str(), chumatram(d_->matram[k]));
            int tim = -1;
            DbObject* p = moDoc(id);
            EXPECT_TRUE(d_->docxdatalytrinhtn(p, tim));
            EXPECT_EQ(p->close(), Status::Ok);
            EXPECT_EQ(tim, i);
        }
    }
    // Only a station followed by one of the same texts (2, 4 and 9) needs
    // its name: 0+950 and 1+0 are one chainage on the 950 m kilometre, and
    // the last of its stations of each text is found by the text.
    const int chiLyTrinh[] = {1, 3, 5, 6, 7, 8, 10, 11, 12};
    for (const int i : chiLyTrinh)
        EXPECT_EQ(db().peek(o[static_cast<size_t>(i - 1)])->xData(Str("LYTRINHTN")).size(), 4u) << i;
    EXPECT_EQ(commandLine().text(), Str());
}

// Marks another program wrote: numbers where the texts belong, texts that
// are no chainage, items missing, would all find the station at Km0+000;
// they name no station, and so does an earlier build's mark whose name or
// place cannot be read, or a mark whose number cannot be read, is a deleted
// station's or one a project read replaced (both said why). A number the
// route never gave, or one that may have gone to another station since, is
// no number: the texts before it decide. Marks of the chainage alone as
// earlier builds wrote them keep their station, also one whose kilometre
// text is empty or whose texts carry blanks.
TEST_F(BanVe, MarksThatAreNoChainageNameNoStation) {
    const TramMau tram[] = {{u"khongten", u"0", u"0"}, {u"", u"0", u"131.5"}, {u"", u"0", u"131.5"},
                            {u"", u"0", u"131.5"},     {u"C5", u"", u"200"},  {u"C6", u"0", u"250"}};
    datTram(*d_, tram);
    d_->capmatramconthieu();
    EXPECT_EQ(d_->capmatram(), 7u); // given to a station since deleted
    d_->matramtiep = 20;
    d_->matramnghi = {8, 9};
    d_->matramdoclai = {10};
    const auto s = [](const char16_t* t) { return TypedValue(code::XString, Str(t)); };
    const TypedValue thuc0(code::XReal, 0.0), thuc131(code::XReal, 131.5), nguyen0(code::XInt16, std::int16_t(0)),
        nguyen250(code::XInt32, std::int32_t(250)), thuc1(code::XReal, 1.0);
    struct Ca {
        const char* ten;
        std::vector<TypedValue> muc;
        bool doc;
        int tram;
    };
    const Ca bang[] = {
        {"reals", {thuc0, thuc131}, false, 0},
        {"integers", {nguyen0, nguyen250}, false, 0},
        {"a real metre", {s(u"0"), thuc131}, false, 0},
        {"nan", {s(u"0"), s(u"nan")}, false, 0},
        {"inf", {s(u"0"), s(u"inf")}, false, 0},
        {"too large", {s(u"0"), s(u"1e999")}, false, 0},
        {"a word", {s(u"0"), s(u"abc")}, false, 0},
        {"a number and a word", {s(u"0"), s(u"250abc")}, false, 0},
        {"a word for the kilometre", {s(u"Km0"), s(u"250")}, false, 0},
        {"empty", {s(u""), s(u"")}, false, 0},
        {"no metre", {s(u"0")}, false, 0},
        {"the name a real", {s(u"0"), s(u"131.5"), thuc1, s(u"1")}, false, 0},
        {"the place a real", {s(u"0"), s(u"131.5"), s(u""), thuc1}, false, 0},
        {"the place a word", {s(u"0"), s(u"131.5"), s(u""), s(u"1.0")}, false, 0},
        {"the place with more", {s(u"0"), s(u"131.5"), s(u""), s(u"2abc")}, false, 0},
        {"the place 0", {s(u"0"), s(u"131.5"), s(u""), s(u"0")}, false, 0},
        {"an empty place", {s(u"0"), s(u"131.5"), s(u""), s(u"")}, false, 0},
        {"name and place", {s(u"0"), s(u"131.5"), s(u""), s(u"2")}, true, 3},
        {"an empty number", {s(u"0"), s(u"131.5"), s(u"")}, false, 0},
        {"a number that is a word", {s(u"0"), s(u"250"), s(u"abc")}, false, 0},
        {"a number with a sign", {s(u"0"), s(u"250"), s(u"+6")}, false, 0},
        {"a number too large", {s(u"0"), s(u"250"), s(u"4294967296")}, false, 0},
        {"a number a real", {s(u"0"), s(u"250"), thuc1}, false, 0},
        {"a deleted station's number", {s(u"0"), s(u"250"), s(u"7")}, false, 0},
        {"a number a project read replaced", {s(u"0"), s(u"250"), s(u"10")}, false, 0},
        {"a number the route never gave", {s(u"0"), s(u"250"), s(u"99")}, true, 6},
        {"a number not believed", {s(u"0"), s(u"250"), s(u"8")}, true, 6},
        {"a number not believed, with name and place", {s(u"0"), s(u"131.5"), s(u""), s(u"2"), s(u"9")}, true, 3},
        {"a number after a damaged place", {s(u"0"), s(u"131.5"), s(u""), s(u"abc"), s(u"2")}, true, 2},
        {"a number", {s(u"0"), s(u"250"), s(u"6")}, true, 6},
        {"a number at another chainage", {s(u"0"), s(u"0"), s(u"3")}, true, 3},
        {"an earlier build's", {s(u"0"), s(u"250")}, true, 6},
        {"another writer's blanks", {s(u" 0"), s(u"250 ")}, true, 6},
        {"an empty kilometre text", {s(u""), s(u"200")}, true, 5},
        {"an earlier build's at Km0+000", {s(u"0"), s(u"0")}, true, 1},
    };
    EXPECT_EQ(db().regApp(Str("LYTRINHTN")), Status::Ok);
    for (const Ca& c : bang) {
        SCOPED_TRACE(c.ten);
        const ObjectId id = themLine("0");
        DbObject* w = nullptr;
        ASSERT_EQ(db().open(id, OpenMode::Write, w), Status::Ok);
        ValueList ds{{code::XAppName, Str("LYTRINHTN")}};
        ds.insert(ds.end(), c.muc.begin(), c.muc.end());
        ASSERT_EQ(w->setXData(ds), Status::Ok);
        EXPECT_EQ(w->close(), Status::Ok);
        int i = -1;
        DbObject* p = moDoc(id);
        EXPECT_EQ(d_->docxdatalytrinhtn(p, i), c.doc);
        EXPECT_EQ(p->close(), Status::Ok);
        EXPECT_EQ(i, c.tram);
    }
    // The mark is there: nothing says it is not, but why the deleted and
    // the replaced station's cells name none.
    EXPECT_EQ(commandLine().text(),
              Str(u"\nCọc của bản vẽ trắc ngang này đã bị xóa.\nBản vẽ trắc ngang này vẽ trước khi đọc dự án đang có "
                  u"trong bản vẽ, cọc của nó không còn: bạn vẽ lại trắc ngang."));
}

// A new number is none that a station line or cell carries, whatever
// route's; one on the route's own lines that it never gave is not believed.
// Past the last number a mark can carry (a damaged record) the numbers go
// on from 1, passing every number a station holds, the drawing carries or
// the route set aside, a range of any span at one step; with every number
// taken none is given.
TEST_F(BanVe, ANewNumberIsNoneTheDrawingHoldsOrTheRouteSetAside) {
    const TramMau tram[] = {{u"A", u"0", u"0"}, {u"B", u"0", u"20"}, {u"C", u"0", u"40"}};
    datTram(*d_, tram);
    d_->capmatramconthieu();
    d_->matramtiep = 6; // 4 and 5 went to stations since deleted
    EXPECT_EQ(db().regApp(Str("MATRAM")), Status::Ok);
    const auto vach = [&](const char* lop, const char16_t* so) {
        DbObject* w = nullptr;
        ASSERT_EQ(db().open(themLine(lop), OpenMode::Write, w), Status::Ok);
        EXPECT_EQ(w->setXData({{code::XAppName, Str("MATRAM")}, {code::XString, Str(so)}}), Status::Ok);
        EXPECT_EQ(w->close(), Status::Ok);
    };
    vach("VACH1", u"4");  // a deleted station's line
    vach("VACH1", u"7");  // a line copied from another drawing
    vach("VACH2", u"12"); // another route's
    d_->ghinhanmatramtrenbanve(db(), {Str("VACH1")});
    EXPECT_EQ(d_->matramnghi, TapMaTram{7});
    EXPECT_EQ(d_->capmatram(), 13u);

    d_->sotracngang = 4;
    d_->matram[4] = 13;
    d_->matramtiep = kMaTramToiDa;
    d_->matramnghi.insert(15, 2000000000);
    d_->matramdoclai.insert(8, 11);
    std::vector<std::uint32_t> so;
    for (int k = 0; k < 5; ++k) so.push_back(d_->capmatram());
    EXPECT_EQ(so, (std::vector<std::uint32_t>{kMaTramToiDa, 5, 6, 14, 2000000001}));
    d_->matramnghi.insert(1, kMaTramToiDa);
    EXPECT_EQ(d_->capmatram(), 0u);
    EXPECT_EQ(d_->capmatram(), 0u);
}

TEST_F(BanVe, UnmarkedEntitiesGiveTheDefaultsAndOneNoticeEach) {
    const ObjectId id = themLine("0");
    DbObject* o = moDoc(id);

    Str dau("x"), cuoi("x");
    EXPECT_FALSE(d_->docxdatalytrinh(o, dau, cuoi));
    EXPECT_EQ(dau, Str("0+0.0"));
    EXPECT_EQ(cuoi, Str("0+0.0"));

    double x = 5, y = 5;
    Str lt, ten;
    int kieu = 3;
    d_->docxdatatracngang(o, x, y, lt, kieu, ten);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(lt, Str("0+0.0"));
    EXPECT_EQ(kieu, -1);
    EXPECT_EQ(ten, Str("Khongten"));

    int thutu = 9;
    d_->docxdatathututhanh(o, thutu);
    EXPECT_EQ(thutu, 0);

    d_->sotracngang = 1; // station 1 at 0+0 answers the lookup on two empty texts
    int i = -1;
    EXPECT_FALSE(d_->docxdatalytrinhtn(o, i));
    EXPECT_EQ(i, 1);

    Point3d q[6] = {{1, 2, 3}, {}, {}, {}, {}, {}};
    Str tenc("ten"), goc("goc"), morong("m"), sieucao("s"), het("h");
    double r = 1, lct = 1, lsc = 1, p = 1, t = 1, k2 = 1;
    EXPECT_FALSE(d_->docxdatatsduongcong(o, q[0], q[1], q[2], q[3], q[4], q[5], tenc, goc, r, lct, lsc, morong, sieucao,
                                         p, t, k2, het));
    EXPECT_EQ(r + lct + lsc + p + t + k2, 0);
    EXPECT_TRUE(goc.isEmpty());
    // What the caller passed in stays.
    EXPECT_EQ(q[0], (Point3d{1, 2, 3}));
    EXPECT_EQ(tenc, Str("ten"));
    EXPECT_EQ(het, Str("h"));
    EXPECT_EQ(o->close(), lv::cad::Status::Ok);

    const std::vector<Str> dong = {Str("\nKhong có xdata mang ten LYTRINH"), Str("\nKhong co xdata mang ten TRACNGANG"),
                                   Str("\nKhong co xdata mang ten THUTUTHANH"),
                                   Str("\nKhong co xdata mang ten LYTRINHTN"),
                                   Str("\nKhong co xdata mang ten TSDUONGCONG")};
    EXPECT_EQ(commandLine().prints(), dong);
}

TEST_F(BanVe, ShortOrForeignMarksAreReadToTheirEndOnly) {
    const ObjectId id = themLine("0");
    EXPECT_EQ(db().regApp(Str("TRACNGANG")), lv::cad::Status::Ok);
    EXPECT_EQ(db().regApp(Str("KHAC")), lv::cad::Status::Ok);
    DbObject* o = nullptr;
    ASSERT_EQ(db().open(id, OpenMode::Write, o), Status::Ok);
    ASSERT_EQ(o->setXData(
                  {{code::XAppName, Str("TRACNGANG")}, {code::XString, Str("10.5")}, {code::XInt16, std::int16_t(4)}}),
              Status::Ok);
    ASSERT_EQ(o->setXData({{code::XAppName, Str("KHAC")}, {code::XString, Str("giu")}}), Status::Ok);
    ASSERT_EQ(o->setXData({{code::XAppName, Str("LYTRINH")}}), Status::Ok);
    EXPECT_EQ(o->close(), lv::cad::Status::Ok);

    double x = 0, y = 7;
    Str lt, ten;
    int kieu = 0;
    o = moDoc(id);
    d_->docxdatatracngang(o, x, y, lt, kieu, ten);
    EXPECT_DOUBLE_EQ(x, 10.5);
    EXPECT_DOUBLE_EQ(y, 0); // not a text: read as an empty text
    EXPECT_EQ(lt, Str("0+0.0"));
    EXPECT_EQ(kieu, -1);
    EXPECT_EQ(ten, Str("Khongten"));

    // Writing one application's mark keeps every other application's data.
    d_->ghixdatatracngang(o, Str("1"), Str("2"), Str("0+5"), 3, Str("H"));
    const DbObject* xem = db().peek(id);
    EXPECT_EQ(xem->xData(Str("KHAC")).size(), 2u);
    EXPECT_EQ(xem->xData(Str("TRACNGANG")).size(), 6u);
    o = moDoc(id);
    d_->docxdatatracngang(o, x, y, lt, kieu, ten);
    EXPECT_EQ(o->close(), lv::cad::Status::Ok);
    EXPECT_DOUBLE_EQ(y, 2);
    EXPECT_EQ(kieu, 3);
    EXPECT_EQ(ten, Str("H"));
}

TEST_F(BanVe, AMarkThatCannotBeWrittenIsSaid) {
    const ObjectId id = themLine("0");
    DbObject* a = moDoc(id);
    DbObject* b = moDoc(id); // a second reader: the entity cannot be opened for write
    d_->ghixdatathututhanh(a, 3);
    EXPECT_EQ(b->close(), lv::cad::Status::Ok);
    EXPECT_TRUE(db().peek(id)->xData(Str("THUTUTHANH")).empty());
    EXPECT_NE(commandLine().text().find(Str("\nKhong ghi duoc xdata mang ten THUTUTHANH")), -1);
}

TEST_F(BanVe, AStationMarkForNoSuchSectionClosesTheEntityUnmarked) {
    for (const int i : {-1, CDocData::kSoPhanTu, CDocData::kSoPhanTu + 7}) {
        SCOPED_TRACE(i);
        const ObjectId id = themLine("0");
        d_->ghixdatalytrinhtn(moDoc(id), i);
        EXPECT_TRUE(db().openObjects().empty());
        EXPECT_TRUE(db().peek(id)->xData(Str("LYTRINHTN")).empty());
    }
}

TEST_F(BanVe, EraseTakesExactlyOneKindOnOneLayer) {
    EXPECT_EQ(db().addLayer(Str("TN")), lv::cad::Status::Ok);
    EXPECT_EQ(db().addLayer(Str("TK")), lv::cad::Status::Ok);
    EXPECT_EQ(db().addLayer(Str("KHOA")), lv::cad::Status::Ok);
    // An invisible layer is erased from as well.
    ObjectId lopTn;
    SymbolTable* bang = nullptr;
    ASSERT_EQ(db().openAs<SymbolTable>(db().layerTableId(), OpenMode::Read, bang), Status::Ok);
    ASSERT_EQ(bang->getAt(Str("TN"), lopTn), Status::Ok);
    EXPECT_EQ(bang->close(), lv::cad::Status::Ok);
    for (const char* ten : {"TN", "KHOA"}) {
        ObjectId lid;
        ASSERT_EQ(db().openAs<SymbolTable>(db().layerTableId(), OpenMode::Read, bang), Status::Ok);
        EXPECT_EQ(bang->getAt(Str(ten), lid), lv::cad::Status::Ok);
        EXPECT_EQ(bang->close(), lv::cad::Status::Ok);
        LayerRecord* lop = nullptr;
        ASSERT_EQ(db().openAs<LayerRecord>(lid, OpenMode::Write, lop), Status::Ok);
        if (Str(ten) == Str("TN")) {
            lop->isOff = true;
            lop->isFrozen = true;
        } else {
            lop->isLocked = true;
        }
        EXPECT_EQ(lop->close(), lv::cad::Status::Ok);
    }

    std::vector<ObjectId> xoa, giu;
    xoa.push_back(themLine("TN", 0));
    giu.push_back(themLine("TK", 1));
    xoa.push_back(themLine("TN", 2));
    auto chu = std::make_unique<Text>();
    chu->text = Str("x");
    giu.push_back(them(std::move(chu), "TN"));
    auto tron = std::make_unique<Circle>();
    tron->radius = 2;
    giu.push_back(them(std::move(tron), "TN"));
    giu.push_back(themPolyline("TN"));
    const ObjectId khoa = themLine("KHOA", 3);

    d_->xoadoituongtheolayer(Str("LINE"), Str("TN"));
    for (const ObjectId id : xoa) EXPECT_EQ(soConLai(id), 0);
    for (const ObjectId id : giu) EXPECT_EQ(soConLai(id), 1);
    EXPECT_EQ(db().modelSpaceCount(), 5);

    // Again: nothing left to erase, nothing said.
    d_->xoadoituongtheolayer(Str("LINE"), Str("TN"));
    EXPECT_EQ(db().modelSpaceCount(), 5);
    // No such layer, or a locked one: the entities stay.
    d_->xoadoituongtheolayer(Str("LINE"), Str("KHONGCO"));
    d_->xoadoituongtheolayer(Str("LINE"), Str("KHOA"));
    EXPECT_EQ(soConLai(khoa), 1);
    d_->xoadoituongtheolayer(Str("LWPOLYLINE"), Str("TN"));
    EXPECT_EQ(soConLai(giu[3]), 0);
    EXPECT_EQ(soConLai(giu[1]), 1);
    EXPECT_TRUE(db().openObjects().empty());
    EXPECT_EQ(commandLine().text(), Str());
    EXPECT_TRUE(ui_.events().empty());
}

namespace {

std::unique_ptr<Polyline> duong(std::vector<Point2d> dinh, std::vector<double> bulge = {}) {
    auto pl = std::make_unique<Polyline>();
    for (size_t k = 0; k < dinh.size(); ++k) pl->addVertexAt(pl->numVerts(), dinh[k], k < bulge.size() ? bulge[k] : 0);
    return pl;
}

} // namespace

TEST_F(BanVe, MeetingPointOfTwoPolylines) {
    std::vector<Point3d> diem = {{1, 1, 1}};
    EXPECT_EQ(d_->chogiaodiemhaipolyline(*duong({{0, 0}, {10, 10}}), *duong({{0, 10}, {10, 0}}), diem), 1);
    ASSERT_EQ(diem.size(), 1u);
    EXPECT_NEAR(diem[0].x, 5, 1e-12);
    EXPECT_NEAR(diem[0].y, 5, 1e-12);
    EXPECT_EQ(commandLine().prints().back(), Str("\nDiem giao la : 5.000000 5.000000 0.000000"));

    EXPECT_EQ(d_->chogiaodiemhaipolyline(*duong({{0, 0}, {10, 0}}), *duong({{0, 5}, {10, 5}}), diem), 0);
    EXPECT_TRUE(diem.empty());
    EXPECT_EQ(commandLine().prints().back(), Str("\nKhong co giao diem : Ok"));

    // A straight first piece: the whole polyline takes part, arcs included.
    // The half circle from (10, 0) over (5, 5) to (0, 0) meets x = 5 at its top.
    EXPECT_EQ(d_->chogiaodiemhaipolyline(*duong({{20, 0}, {10, 0}, {0, 0}}, {0, 1}), *duong({{5, -1}, {5, 20}}), diem),
              1);
    ASSERT_EQ(diem.size(), 1u);
    EXPECT_NEAR(diem[0].x, 5, 1e-9);
    EXPECT_NEAR(diem[0].y, 5, 1e-9);
    // An arc as the first piece: its chord stands in for the polyline.
    EXPECT_EQ(d_->chogiaodiemhaipolyline(*duong({{10, 0}, {0, 0}}, {1}), *duong({{5, 1}, {5, 20}}), diem), 0);
    EXPECT_EQ(d_->chogiaodiemhaipolyline(*duong({{10, 0}, {0, 0}}, {1}), *duong({{5, -1}, {5, 20}}), diem), 1);
    ASSERT_EQ(diem.size(), 1u);
    EXPECT_NEAR(diem[0].y, 0, 1e-12);
    // Two arcs (later pieces): lower halves of circles of radius 5 centred 6 apart.
    EXPECT_EQ(d_->chogiaodiemhaipolyline(*duong({{-20, 0}, {-5, 0}, {5, 0}}, {0, 1}),
                                         *duong({{1, 20}, {1, 0}, {11, 0}}, {0, 1}), diem),
              1);
    ASSERT_EQ(diem.size(), 1u);
    EXPECT_NEAR(diem[0].x, 3, 1e-9);
    EXPECT_NEAR(diem[0].y, -4, 1e-9);
    // A polyline of one vertex has no first piece.
    EXPECT_EQ(d_->chogiaodiemhaipolyline(*duong({{0, 0}}), *duong({{0, 10}, {10, 0}}), diem), 0);
    EXPECT_EQ(commandLine().prints().back(), Str("\nKhong co giao diem : InvalidInput"));
}

} // namespace
