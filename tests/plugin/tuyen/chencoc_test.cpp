// cc at a point picked on the centre line, as a script types it: after the
// nearest-point snap, a point typed with two decimals or 1 cm inside an arc
// puts the station in where the centre line passes nearest, at the chainage
// worked out from the route's geometry by hand; without the snap such a
// point is off the line, which cc says in its box, and the script stops
// there instead of passing for one that put the station in. At a typed
// chainage the same: a piece's end is on the centre line, a chainage on none
// of it or a text that is no chainage stops the script.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "cad/dxf.h"
#include "chaytuyen.h"
#include "file_text.h"
#include "tuyen_khaosat.h"
#include "tuyen_luoiquocgia.h"

using lv::Str;
using lv::cad::Point2d;
using lvtest::VachDoc;

namespace {

const std::string kChenTaiDiem = "cc\n@dialog 112 check 122 1 ok\n";
const std::string kHopKhongTren =
    "[Message] \nĐiểm vừa chọn không nằm trên tim tuyến\n Bạn sử dụng Nearest để chọn cho chính xác: -> Cancel";
const std::string kLoiKhongTren =
    "the command \"cc\" failed: Điểm vừa chọn không nằm trên tim tuyến Bạn sử dụng Nearest để chọn cho chính xác:";
const std::string kHopKhongHopLy = "[Message] \nBạn chọn điểm không hợp lý ????? -> Cancel";
const std::string kLoiKhongHopLy = "the command \"cc\" failed: Bạn chọn điểm không hợp lý ?????";
// The pick took the station line of the chainage shown, not the centre line.
std::string hopVach(const std::string& lytrinh) {
    return "[Message] \nĐiểm vừa chọn nằm trên vạch trắc ngang của cọc " + lytrinh +
           ", không phải trên tim tuyến\n Bạn chọn điểm trên tim tuyến cách xa vạch hơn ô chọn (hoặc dùng Nearest tại "
           "điểm gần tim tuyến hơn gần vạch), hoặc chèn cọc theo lý trình: -> Cancel";
}
std::string loiVach(const std::string& lytrinh) {
    return "the command \"cc\" failed: Điểm vừa chọn nằm trên vạch trắc ngang của cọc " + lytrinh +
           ", không phải trên tim tuyến Bạn chọn điểm trên tim tuyến cách xa vạch hơn ô chọn (hoặc dùng Nearest tại "
           "điểm gần tim tuyến hơn gần vạch), hoặc chèn cọc theo lý trình:";
}

std::string diem(Point2d p, int soLe) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "%.*f,%.*f", soLe, p.x, soLe, p.y);
    return buf;
}

// The point a script's text stands for.
Point2d docDiem(const std::string& s) {
    const auto phay = s.find(',');
    return {std::stod(s.substr(0, phay)), std::stod(s.substr(phay + 1))};
}

double met(const Str& lytrinh) {
    const int cong = lytrinh.find(u'+');
    return lytrinh.left(cong).toDouble() * 1000 + lytrinh.mid(cong + 1).toDouble();
}

std::string hex(std::uint64_t h) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%llX", static_cast<unsigned long long>(h));
    return buf;
}

int soDong(const std::string& s) { return static_cast<int>(std::count(s.begin(), s.end(), '\n')); }

// A circular curve of radius R at vertex v between straights from a and to
// b: where it begins (TĐ), its centre, and along it, worked out by hand.
struct CongTron {
    double R = 0;
    Point2d dau, tam;
    bool trai = false;

    CongTron(Point2d a, Point2d v, Point2d b, double r) : R(r) {
        const double la = std::hypot(v.x - a.x, v.y - a.y), lb = std::hypot(b.x - v.x, b.y - v.y);
        const Point2d u{(v.x - a.x) / la, (v.y - a.y) / la}, w{(b.x - v.x) / lb, (b.y - v.y) / lb};
        const double I = std::acos(u.x * w.x + u.y * w.y);
        const double T = R * std::tan(I / 2);
        trai = u.x * w.y - u.y * w.x > 0;
        dau = {v.x - T * u.x, v.y - T * u.y};
        const Point2d n = trai ? Point2d{-u.y, u.x} : Point2d{u.y, -u.x};
        tam = {dau.x + R * n.x, dau.y + R * n.y};
    }
    // The foot of p on the circle.
    Point2d chan(Point2d p) const {
        const double d = std::hypot(p.x - tam.x, p.y - tam.y);
        return {tam.x + R * (p.x - tam.x) / d, tam.y + R * (p.y - tam.y) / d};
    }
    // The point s along the curve from its start, and the length from its start to a point on it.
    Point2d tai(double s) const {
        const double a = (trai ? 1 : -1) * s / R;
        const double x = dau.x - tam.x, y = dau.y - tam.y;
        return {tam.x + x * std::cos(a) - y * std::sin(a), tam.y + x * std::sin(a) + y * std::cos(a)};
    }
    double dai(Point2d f) const {
        const double x0 = dau.x - tam.x, y0 = dau.y - tam.y, x1 = f.x - tam.x, y1 = f.y - tam.y;
        return R * std::atan2(std::fabs(x0 * y1 - y0 * x1), x0 * x1 + y0 * y1);
    }
};

// The one station cc put in (unnamed: kind 7).
const VachDoc* cocChen(const std::vector<VachDoc>& ds) {
    const VachDoc* ra = nullptr;
    for (const VachDoc& v : ds)
        if (v.loaicoc == 7) {
            if (ra) return nullptr;
            ra = &v;
        }
    return ra;
}

class ChenCoc : public lvtest::ChayTuyen {
protected:
    // The script stops at the line after truoc (the pick, or cc's dialog)
    // with status 2, cc's box said and nothing saved.
    void dungLai(const std::string& truoc, const std::string& tra, const std::string& hop, const std::string& loi) {
        const std::string ra = tep("dung.dxf");
        const std::string out = lvtest::chayLvrhost(truoc + tra + "\nSAVEAS " + ra + "\n", tep("vao.dxf"), 2);
        EXPECT_NE(out.find(hop), std::string::npos) << out;
        EXPECT_NE(out.find(".txt: line " + std::to_string(soDong(truoc) + 1) + ": " + loi), std::string::npos) << out;
        EXPECT_FALSE(std::filesystem::exists(ra));
    }
};

// The worked terrain job's survey drawing, made for each test; its curve D1.
class ChenCocKhaoSat : public ChenCoc {
protected:
    void SetUp() override {
        ChenCoc::SetUp();
        const std::string made = lvtest::ghiBanVeKhaoSat(tep("vao.dxf"));
        if (made.find("No module named") != std::string::npos) GTEST_SKIP() << made;
        ASSERT_NE(made.find("OK"), std::string::npos) << made;
    }
    const CongTron d1{{0, 0}, {250, 0}, {450, 120}, 200};
};

class ChenCocTaiDiem : public ChenCocKhaoSat {};
class ChenCocTheoLyTrinh : public ChenCocKhaoSat {
protected:
    // The route's end as psc wrote it on the last piece.
    std::string cuoiTuyen() {
        chayVaDoc(lvtest::kDungTuyenKhaoSat);
        std::string cuoi;
        if (!db_) return cuoi;
        for (const lv::cad::ObjectId& id : db_->modelSpace()) {
            const auto* pl = db_->peekAs<lv::cad::Polyline>(id);
            if (!pl || pl->layer() != Str("LVRTIMTUYENTKT1")) continue;
            const lv::cad::ValueList lt = pl->xData(Str("LYTRINH"));
            if (lt.size() == 3 && (cuoi.empty() || met(*lt[2].str()) > met(Str(cuoi)))) cuoi = lt[2].str()->toUtf8();
        }
        return cuoi;
    }
};

// A chainage as the program shows it, to the plan's two decimals.
std::string hien(const std::string& lytrinh) {
    const double c = met(Str(lytrinh));
    const int km = static_cast<int>(std::floor(c / 1000));
    char buf[48];
    std::snprintf(buf, sizeof buf, "%d+%.2f", km, c - 1000.0 * km);
    return buf;
}
class ChenCocLuoiQuocGia : public ChenCoc {};

// The worked terrain job's route (docs/examples/host-terrain-job.txt): its
// curve D1, radius 200 m, turns left at (250,0) towards (450,120); the
// drawing is at 1:1000, a unit a metre, and the route starts at (0,0) at
// Km0+000, so the station's chainage is TĐ's X and the arc from TĐ.
TEST_F(ChenCocTaiDiem, OnTheTerrainJobsCurveD1) {
    const std::string truoc = lvtest::kDungTuyenKhaoSat + kChenTaiDiem;

    // 1 cm inside the arc, 25 m along it; 0.5 m past where psc's 0+200
    // station line crosses it (its 2 m mark passes through the pick box).
    const Point2d trenCung = d1.tai(25);
    const Point2d trong{d1.tam.x + (trenCung.x - d1.tam.x) * (d1.R - 0.01) / d1.R,
                        d1.tam.y + (trenCung.y - d1.tam.y) * (d1.R - 0.01) / d1.R};
    const std::string trong6 = diem(trong, 6);
    const std::string canhCoc = diem(d1.tai(200 - d1.dau.x + 0.5), 2);
    const std::string chan6 = diem(d1.chan({211.98, 0.76}), 6);
    struct Ca {
        const char* ten;
        std::string tra;
        std::string go; // the point typed
    } ca[] = {
        {"two decimals, snapped", "nea 211.98,0.76", "211.98,0.76"},
        {"1 cm inside the arc, snapped", "_NEAREST " + trong6, trong6},
        {"beside a station line, snapped", "_nea " + canhCoc, canhCoc},
        {"the foot typed with six decimals", chan6, chan6},
    };
    for (const Ca& c : ca) {
        SCOPED_TRACE(c.ten);
        chayVaDoc(truoc + c.tra + "\n");
        ASSERT_TRUE(db_);
        const auto ds = lvtest::docVachTracNgang(*db_);
        const VachDoc* v = cocChen(ds);
        ASSERT_NE(v, nullptr) << out_;
        const Point2d f = d1.chan(docDiem(c.go));
        EXPECT_NEAR(v->x, f.x, 2e-6);
        EXPECT_NEAR(v->y, f.y, 2e-6);
        EXPECT_NEAR(met(v->lytrinh), d1.dau.x + d1.dai(f), 0.005 + 1e-9) << v->lytrinh.toUtf8();
        EXPECT_EQ(v->lytrinh.toUtf8().size() - v->lytrinh.toUtf8().find('.'), 3u) << "two decimals";
    }

    // Without the snap the typed points are off the arc, and the one 1 cm
    // inside it, 0.4 m from psc's 0+220 line, takes that line; the pick finds
    // nothing 5 m away from the arc, snapped or not.
    dungLai(truoc, "211.98,0.76", kHopKhongTren, kLoiKhongTren);
    dungLai(truoc, trong6, hopVach("0+220.00"), loiVach("0+220.00"));
    dungLai(truoc, "nea 211.98,5.76", kHopKhongHopLy, kLoiKhongHopLy);
    // Where psc's 0+100 line crosses the centre line, and on the centre line
    // within the pick box around that line, the pick takes the line, the
    // newer, which is no piece of the centre line; so does the snap at the
    // crossing, the two as near. cc says it took the station line.
    dungLai(truoc, "100,0", hopVach("0+100.00"), loiVach("0+100.00"));
    dungLai(truoc, "100.3,0", hopVach("0+100.00"), loiVach("0+100.00"));
    dungLai(truoc, "nea 100,0", hopVach("0+100.00"), loiVach("0+100.00"));
}

// D1's arc picked (by its handle) at its first point, TĐ, where it meets the
// straight before it: the piece's start is on the centre line, and the
// station goes there, at TĐ's chainage.
TEST_F(ChenCocTaiDiem, APickWhereTwoPiecesMeetPutsTheStationThere) {
    chayVaDoc(lvtest::kDungTuyenKhaoSat);
    ASSERT_TRUE(db_);
    std::string cung;
    for (const lv::cad::ObjectId& id : db_->modelSpace()) {
        const auto* pl = db_->peekAs<lv::cad::Polyline>(id);
        double b = 0;
        if (pl && pl->layer() == Str("LVRTIMTUYENTKT1") && pl->getBulgeAt(0, b) == lv::cad::Status::Ok && b != 0 &&
            pl->numVerts() == 2) {
            lv::cad::Point3d p0;
            if (pl->getPointAt(0, p0) == lv::cad::Status::Ok && std::hypot(p0.x - d1.dau.x, p0.y - d1.dau.y) < 1e-6)
                cung = "#" + hex(id.handle);
        }
    }
    ASSERT_FALSE(cung.empty()) << out_;
    const double tdX = d1.dau.x;
    chayVaDoc(lvtest::kDungTuyenKhaoSat + kChenTaiDiem + cung + " " + diem(d1.dau, 9) + "\n");
    ASSERT_TRUE(db_);
    const auto ds = lvtest::docVachTracNgang(*db_);
    const VachDoc* v = cocChen(ds);
    ASSERT_NE(v, nullptr) << out_;
    EXPECT_NEAR(v->x, d1.dau.x, 1e-6);
    EXPECT_NEAR(v->y, d1.dau.y, 1e-6);
    char td[32];
    std::snprintf(td, sizeof td, "0+%.2f", tdX);
    EXPECT_EQ(v->lytrinh.toUtf8(), td);
}

// cc at a typed chainage on the worked terrain job: where two pieces meet
// (D1's TĐ, at the chainage psc wrote on both), at the route's start and at
// its end the station goes there, one line, as a pick puts it, with the text
// as typed; a decimal comma is the decimal point, and the line says the
// chainage with the point.
TEST_F(ChenCocTheoLyTrinh, AtAPiecesEndOrWithADecimalComma) {
    const std::string cuoi = cuoiTuyen();
    ASSERT_TRUE(db_);
    ASSERT_FALSE(cuoi.empty()) << out_;
    // D1's TĐ, at the chainage psc wrote on the arc's start.
    Str td;
    for (const lv::cad::ObjectId& id : db_->modelSpace()) {
        const auto* pl = db_->peekAs<lv::cad::Polyline>(id);
        if (!pl || pl->layer() != Str("LVRTIMTUYENTKT1")) continue;
        const lv::cad::ValueList lt = pl->xData(Str("LYTRINH"));
        ASSERT_EQ(lt.size(), 3u);
        lv::cad::Point3d p0;
        if (pl->getPointAt(0, p0) == lv::cad::Status::Ok && std::hypot(p0.x - d1.dau.x, p0.y - d1.dau.y) < 1e-6)
            td = *lt[1].str();
    }
    ASSERT_EQ(td.toUtf8(), "0+194.603207");
    // The end shown to two decimals lies past the true end: it is the end.
    ASSERT_GT(met(Str(hien(cuoi))), met(Str(cuoi)));
    struct Ca {
        const char* ten;
        std::string go;
        Point2d tai;
        std::string lytrinh; // in its TRACNGANG
    } ca[] = {
        {"D1's TD, where two pieces meet", "0+194.603207", d1.dau, "0+194.603207"},
        {"the route's start", "0+000", {0, 0}, "0+000"},
        {"the route's end", cuoi, {700, 120}, cuoi},
        {"the route's end as shown", hien(cuoi), {700, 120}, hien(cuoi)},
        {"blanks around it", "\" 0+115.5 \"", {115.5, 0}, "0+115.5"},
        {"a decimal comma", "0+115,5", {115.5, 0}, "0+115.5"},
        {"metres alone, a decimal comma", "115,5", {115.5, 0}, "115.5"},
        {"inside a piece", "0+115.5", {115.5, 0}, "0+115.5"},
    };
    for (const Ca& c : ca) {
        SCOPED_TRACE(c.ten);
        chayVaDoc(lvtest::kDungTuyenKhaoSat + "cc\n@dialog 112 type 123 " + c.go + " ok\n");
        ASSERT_TRUE(db_);
        const auto ds = lvtest::docVachTracNgang(*db_);
        const VachDoc* v = cocChen(ds);
        ASSERT_NE(v, nullptr) << out_;
        EXPECT_NEAR(v->x, c.tai.x, 2e-6);
        EXPECT_NEAR(v->y, c.tai.y, 2e-6);
        EXPECT_EQ(v->lytrinh.toUtf8(), c.lytrinh);
        // Each point lies where the route runs east: the line across it, vertex 0 on the right.
        EXPECT_NEAR(v->e1.x, c.tai.x, 1e-5);
        EXPECT_NEAR(v->e1.y, c.tai.y - 1, 1e-5);
        EXPECT_NEAR(v->e2.x, c.tai.x, 1e-5);
        EXPECT_NEAR(v->e2.y, c.tai.y + 1, 1e-5);
    }
}

// A chainage on no piece of the route, before its start or past its end
// (0+727.9, or 0+727.83 past the end shown, 0+727.82), with the route's ends
// said; a text that is no chainage (a sign inside "km+m" would read another
// chainage than typed); or a drawing without a centre line: cc says so in its
// box and a script stops there with status 2.
TEST_F(ChenCocTheoLyTrinh, AChainageOnNoPieceOrNoChainageStopsTheScript) {
    const std::string cuoi = hien(cuoiTuyen());
    ASSERT_EQ(cuoi.substr(0, 4), "0+72") << out_;
    const std::string ngoaiHop =
        "[Message] \nLý trình vừa nhập không nằm trên tim tuyến\n Tim tuyến từ 0+0.00 đến " + cuoi + " -> Cancel";
    const std::string ngoaiLoi =
        "the command \"cc\" failed: Lý trình vừa nhập không nằm trên tim tuyến Tim tuyến từ 0+0.00 đến " + cuoi;
    const std::string saiHop = "[Message] \nLý trình vừa nhập không hợp lý ????? -> Cancel";
    const std::string saiLoi = "the command \"cc\" failed: Lý trình vừa nhập không hợp lý ?????";
    struct Ca {
        const char* go;
        const std::string& hop;
        const std::string& loi;
    } ca[] = {
        {"1+115", ngoaiHop, ngoaiLoi},    {"0+727.9", ngoaiHop, ngoaiLoi}, {"-0.5", ngoaiHop, ngoaiLoi},
        {"0+727.83", ngoaiHop, ngoaiLoi}, {"abc", saiHop, saiLoi},         {"nea", saiHop, saiLoi},
        {"\"\"", saiHop, saiLoi},         {"0+1,15,5", saiHop, saiLoi},    {"0+115.5,5", saiHop, saiLoi},
        {"1,5+100", saiHop, saiLoi},      {"0++115", saiHop, saiLoi},      {"-0+100", saiHop, saiLoi},
        {"1+-500", saiHop, saiLoi},       {"+0+100", saiHop, saiLoi},
    };
    for (const Ca& c : ca) {
        SCOPED_TRACE(c.go);
        dungLai(lvtest::kDungTuyenKhaoSat + "cc\n", std::string("@dialog 112 check 121 1 type 123 ") + c.go + " ok",
                c.hop, c.loi);
    }
    // The survey's straights before they are made the route: no centre line.
    dungLai(lvtest::kChonTuyen1 + "cc\n", "@dialog 112 type 123 0+100 ok", "[Message] Trên bản vẽ chưa có tim đường",
            "the command \"cc\" failed: Trên bản vẽ chưa có tim đường");
}

// A station typed at the route's start or end, then the start moved on with
// tsdh and the route staked again: its chainage no longer on the route, psc
// gives it the chainage where it stands, the route's own there, so its line
// takes the place of the route's and is the route's station on its point.
// Typed at the end as the program shows it, the station is the route's end:
// staked again, its line takes the place of the route's and keeps its text.
TEST_F(ChenCocTheoLyTrinh, AStationTheRouteNoLongerHoldsTakesThePlaceOfTheRoutesLineOnItsPoint) {
    const std::string cuoi = cuoiTuyen();
    ASSERT_FALSE(cuoi.empty()) << out_;
    const std::string doiDau = "tsdh\n@dialog 109 type 103 2+350 ok\n";
    struct Ca {
        const char* ten;
        std::string go, truocPsc;
        Point2d tai;
        double lyTrinh; // of the one line on its point
    } ca[] = {
        {"at the start, the start moved", "0+000", doiDau, {0, 0}, 2350},
        {"at the end, the start moved", cuoi, doiDau, {700, 120}, 2350 + met(Str(cuoi))},
        {"at the end as shown, staked again", hien(cuoi), "", {700, 120}, met(Str(hien(cuoi)))},
    };
    for (const Ca& c : ca) {
        SCOPED_TRACE(c.ten);
        chayVaDoc(lvtest::kDungTuyenKhaoSat + "cc\n@dialog 112 type 123 " + c.go + " ok\n" + c.truocPsc +
                  "psc\n@dialog 103 ok\n");
        ASSERT_TRUE(db_);
        std::vector<int> loai;
        for (const VachDoc& v : lvtest::docVachTracNgang(*db_)) {
            if (std::hypot(v.x - c.tai.x, v.y - c.tai.y) > 1e-3) continue;
            loai.push_back(v.loaicoc);
            // To the plan's two decimals, as a picked station's chainage.
            EXPECT_NEAR(met(v.lytrinh), c.lyTrinh, 0.005 + 1e-6) << v.lytrinh.toUtf8();
        }
        EXPECT_EQ(loai, std::vector<int>{7}) << out_;
    }
}

// A chainage typed with a decimal comma, read on by dtc's notes and by the
// profile, plan and sheets bdtntd draws of the sections it cuts: the drawing
// is the one the decimal point makes, the station at 0+115.5 throughout,
// where the comma used to cut it to 0+115.
TEST_F(ChenCocTheoLyTrinh, ADecimalCommaIsReadOnAsThePoint) {
    // Every text of the saved drawing that names the station, and the drawing.
    auto chay = [&](const std::string& go, std::vector<std::string>& chu) {
        chayVaDoc(lvtest::kDungTuyenKhaoSat + "cc\n@dialog 112 type 123 " + go + " ok\ndtc\n@dialog 139 ok\n" +
                  lvtest::bdtntdKhaoSat(20));
        if (!db_) return std::string();
        for (const lv::cad::ObjectId& id : db_->modelSpace())
            if (const auto* t = db_->peekAs<lv::cad::Text>(id); t && t->text.toUtf8().find("115") != std::string::npos)
                chu.push_back(t->text.toUtf8());
        std::sort(chu.begin(), chu.end());
        return lvtest::fileText(tep("ra.dxf"));
    };
    std::vector<std::string> phay, cham;
    const std::string banVePhay = chay("0+115,5", phay);
    ASSERT_TRUE(db_);
    const std::string banVeCham = chay("0+115.5", cham);
    ASSERT_TRUE(db_);
    // The chainage notes of dtc on the terrain plan and of the plan drawn,
    // the profile's band, the section's title on its sheet.
    EXPECT_EQ(phay, (std::vector<std::string>{"+115.5", "+115.5", "115.50", "KM0+115.5"}));
    EXPECT_EQ(phay, cham);
    EXPECT_TRUE(banVePhay == banVeCham) << "the drawings differ";
}

// The route of tuyen_luoiquocgia.h at national-grid coordinates: D3, radius
// 90 m, no transitions, turns right at (760,150); a point 4 mm outside its arc
// typed with two decimals lands on it, at TĐ's chainage (psc's line of kind 1
// there) and the arc from TĐ. On D1's entering transition, a piece of many
// short chords, a point 3 cm off it lands on the piece where it passes nearest.
TEST_F(ChenCocLuoiQuocGia, APickAtNationalGridCoordinates) {
    const std::string made = lvtest::ghiBanVeLuoiQuocGia(tep("vao.dxf"));
    if (made.find("No module named") != std::string::npos) GTEST_SKIP() << made;
    ASSERT_NE(made.find("OK"), std::string::npos) << made;
    const auto g = lvtest::kGocLuoiQuocGia;
    const CongTron d3({g.x + 500, g.y + 150}, {g.x + 760, g.y + 150}, {g.x + 960, g.y + 60}, 90);
    const Point2d p = d3.tai(20);
    const std::string go = diem(
        {d3.tam.x + (p.x - d3.tam.x) * (d3.R + 0.004) / d3.R, d3.tam.y + (p.y - d3.tam.y) * (d3.R + 0.004) / d3.R}, 2);
    chayVaDoc(lvtest::dungTuyenLuoiQuocGia() + kChenTaiDiem + "nea " + go + "\n");
    ASSERT_TRUE(db_);
    auto ds = lvtest::docVachTracNgang(*db_);
    const VachDoc* v = cocChen(ds);
    ASSERT_NE(v, nullptr) << out_;
    const VachDoc* td = nullptr;
    for (const VachDoc& w : ds)
        if (w.loaicoc == 1 && std::hypot(w.x - d3.dau.x, w.y - d3.dau.y) < 0.01) td = &w;
    ASSERT_NE(td, nullptr) << out_;
    const Point2d f = d3.chan(docDiem(go));
    EXPECT_NEAR(v->x, f.x, 2e-6);
    EXPECT_NEAR(v->y, f.y, 2e-6);
    EXPECT_NEAR(met(v->lytrinh), met(td->lytrinh) + d3.dai(f), 0.005 + 1e-6) << v->lytrinh.toUtf8();

    // D1 (R 150, 40 m transitions) turns left at (300,0): its start NĐ lies
    // T before the vertex, and 20 m into the transition the clothoid is
    // 0.22 m to the left of the straight.
    const double T = lvtest::hinhCongLuoi(1).T;
    const double l = 20, R = 150, Ls = 40;
    const Point2d go1{g.x + 300 - T + l - std::pow(l, 5) / (40 * R * R * Ls * Ls),
                      g.y + l * l * l / (6 * R * Ls) + 0.03};
    const std::string go1Chu = diem(go1, 2);
    chayVaDoc(lvtest::dungTuyenLuoiQuocGia() + kChenTaiDiem + "nea " + go1Chu + "\n");
    ASSERT_TRUE(db_);
    ds = lvtest::docVachTracNgang(*db_);
    v = cocChen(ds);
    ASSERT_NE(v, nullptr) << out_;
    const VachDoc* nd = nullptr;
    for (const VachDoc& w : ds)
        if (w.loaicoc == 3 && (!nd || w.x < nd->x)) nd = &w;
    ASSERT_NE(nd, nullptr) << out_;
    // The piece of D1's entering transition: nearest to the point along it
    // by dense samples, and the station on it there.
    const lv::cad::Polyline* thanh = nullptr;
    for (const lv::cad::ObjectId& id : db_->modelSpace()) {
        const auto* pl = db_->peekAs<lv::cad::Polyline>(id);
        if (!pl || pl->layer() != Str("LVRTIMTUYENTKT1")) continue;
        double d = 0;
        if (pl->getDistAtPoint({nd->x, nd->y, 0}, d) == lv::cad::Status::Ok && d < 1e-3) thanh = pl;
    }
    ASSERT_NE(thanh, nullptr);
    const Point2d q = docDiem(go1Chu);
    double cuoi = 0, gan = 1e9, tGan = 0;
    ASSERT_EQ(thanh->getEndParam(cuoi), lv::cad::Status::Ok);
    auto lay = [&](double tu, double den, double buoc) {
        for (double t = std::max(0.0, tu); t <= std::min(cuoi, den); t += buoc) {
            lv::cad::Point3d o;
            ASSERT_EQ(thanh->getPointAtParam(t, o), lv::cad::Status::Ok);
            if (const double d = std::hypot(o.x - q.x, o.y - q.y); d < gan) {
                gan = d;
                tGan = t;
            }
        }
    };
    lay(0, cuoi, 1e-3);
    lay(tGan - 2e-3, tGan + 2e-3, 1e-6);
    double dGan = 0, dTram = 0;
    ASSERT_EQ(thanh->getDistAtParam(tGan, dGan), lv::cad::Status::Ok);
    ASSERT_EQ(thanh->getDistAtPoint({v->x, v->y, 0}, dTram), lv::cad::Status::Ok);
    EXPECT_NEAR(std::hypot(v->x - q.x, v->y - q.y), gan, 1e-6);
    EXPECT_NEAR(dTram, dGan, 1e-5);
    EXPECT_NEAR(met(v->lytrinh), met(nd->lytrinh) + dGan, 0.005 + 1e-5) << v->lytrinh.toUtf8();
}

} // namespace
