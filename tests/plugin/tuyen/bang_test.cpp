// The station coordinate table (tdc) and the curve-element table (bytc)
// drawn at a picked point on layer "0".
#include "ghichu_chay.h"

using lv::Str;
using lvtest::ChuDoc;
using lvtest::ThanhTuyen;
using lvtest::vachDoc;
using lvtest::VachVe;

namespace {

class Bang : public lvtest::ChayGhiChu {
protected:
    struct Doan {
        double x1, y1, x2, y2;
    };
    std::vector<Doan> duong(const char* lop) const {
        std::vector<Doan> ra;
        for (const lv::cad::ObjectId& id : db_->modelSpace()) {
            lv::cad::Line* l = nullptr;
            if (db_->openAs(id, lv::cad::OpenMode::Read, l) != lv::cad::Status::Ok) continue;
            if (l->layer() == Str(lop)) ra.push_back({l->start.x, l->start.y, l->end.x, l->end.y});
            EXPECT_EQ(l->close(), lv::cad::Status::Ok);
        }
        return ra;
    }
    // The texts of the table's row k (its texts centred 1 L below its top), left to right.
    std::vector<std::string> hang(int k, double y0, double L) const {
        std::vector<std::pair<double, std::string>> o;
        for (const ChuDoc& c : chu("0"))
            if (std::fabs(c.p.y - (y0 - 2 * L - 1.5 * L * (k - 1) - L)) < 1e-6) o.emplace_back(c.p.x, c.text.toUtf8());
        std::sort(o.begin(), o.end());
        std::vector<std::string> ra;
        for (const auto& [x, t] : o) ra.push_back(t);
        return ra;
    }
    // Piece 2: a right-hand 90 degree curve of radius 100 from 0+100 to
    // 0+257.08 with its curve data.
    static ThanhTuyen cungPhai() {
        auto so = [](double v) { return lv::format("%.9f", v); };
        ThanhTuyen cung{{{0, 0}, {100, -100}}, {-std::tan(M_PI / 8)},          2, {}, false,
                        "LVRTIMTUYENTKT1",     {Str("0+100"), Str("0+257.08")}};
        cung.duongcong = {
            so(0),        so(0),          so(100),  so(-100),   so(0),    so(0),        so(100),
            so(-100),     so(100),        so(0),    so(0),      so(-100), Str("D1"),    Str("90d0'0.00\""),
            Str("100"),   Str("15"),      Str("0"), Str("0.5"), Str("4"), Str("20.71"), Str("100"),
            Str("78.54"), Str("0+178.54")};
        return cung;
    }
};

TEST_F(Bang, CoordinateTableRowsInChainageOrderWithTheMainPointKept) {
    std::vector<VachVe> v = vachDoc({{3250.5, "3+250.500"}, {20, "0+020"}, {0, "0+000"}});
    v.push_back({{20, 0}, 0, Str("0+020"), 1, Str("TD")});
    v[0].ten = Str("C7");
    chay({}, v, "tdc\n100,200\n");
    EXPECT_EQ(hang(1, 200, 1.25), (std::vector<std::string>{"1", "khongten", "0+0.00", "0.00", "0.00"})) << out_;
    EXPECT_EQ(hang(2, 200, 1.25), (std::vector<std::string>{"2", "TD", "0+20", "20.00", "0.00"}));
    EXPECT_EQ(hang(3, 200, 1.25), (std::vector<std::string>{"3", "C7", "3+250.5", "3250.50", "0.00"}));
    EXPECT_TRUE(hang(4, 200, 1.25).empty());
    // The ordinary line under the main point is gone from the drawing.
    EXPECT_EQ(vach().size(), 3u);
    const ChuDoc* tieuDe = nullptr;
    const auto ds = chu("0");
    for (const ChuDoc& c : ds)
        if (c.text == Str("BAÛNG TOÏA ÑOÄ COÏC")) tieuDe = &c;
    ASSERT_NE(tieuDe, nullptr);
    EXPECT_NEAR(tieuDe->p.x, 100 + 42.5 * 1.25 / 2, 1e-9);
    EXPECT_NEAR(tieuDe->p.y, 200 + 2.5 * 1.25, 1e-9);
    // Top, header, six columns and bottom, the bottom 0.3 L under the last row.
    const auto l = duong("0");
    ASSERT_EQ(l.size(), 9u);
    EXPECT_NEAR(l.back().y1, 200 - 2 * 1.25 - 1.5 * 1.25 * 3 - 0.3 * 1.25, 1e-9);
}

TEST_F(Bang, CoordinateTableWithoutStationsIsAFrame) {
    chay({}, {}, "tdc\n0,0\n");
    EXPECT_NE(out_.find("Co 0 thanh TN"), std::string::npos);
    const auto l = duong("0");
    ASSERT_EQ(l.size(), 9u) << out_;
    for (size_t i = 2; i < 8; ++i) EXPECT_NEAR(l[i].y2, -2.3 * 1.25, 1e-9);
}

TEST_F(Bang, CoordinateTableOfFiveThousandStationsAndOneMoreRefused) {
    for (const int n : {5000, 5001}) {
        SCOPED_TRACE(n);
        std::vector<VachVe> v;
        for (int i = 0; i < n; ++i) v.push_back({{static_cast<double>(i), 0}, 0, lv::format("0+%d", i)});
        // Refused, the table asks for no point.
        chay({}, v, n > 5000 ? "tdc\n" : "tdc\n0,0\n");
        const bool hop =
            out_.find("[Message] So luong trac ngang quy dinh trong chuong trinh <5000") != std::string::npos;
        EXPECT_EQ(hop, n > 5000);
        if (n > 5000) {
            EXPECT_TRUE(chu("0").empty());
            EXPECT_EQ(vach().size(), 5001u);
        } else {
            EXPECT_EQ(hang(5000, 0, 1.25), (std::vector<std::string>{"5000", "khongten", "0+4999", "4999.00", "0.00"}));
        }
    }
}

TEST_F(Bang, CoordinateTableOfALineWithoutDataAndWithoutDecimals) {
    // A line on the layer without its station data sorts at chainage 0.
    chay({}, vachDoc({{20, "0+020"}}), "tdc\n0,0\n", {{{{-1, 5}, {1, 5}}, "LVRVITRICATNGANGTKT1"}});
    EXPECT_EQ(hang(1, 0, 1.25), (std::vector<std::string>{"1", "Khongten", "0+0.00", "0.00", "0.00"})) << out_;
    EXPECT_EQ(hang(2, 0, 1.25), (std::vector<std::string>{"2", "khongten", "0+20", "20.00", "0.00"}));

    chay({}, vachDoc({{3250.4, "3+250.400"}}), "tsdh\n@dialog 109 type 105 0 ok\ntdc\n0,0\n");
    EXPECT_EQ(hang(1, 0, 1.25), (std::vector<std::string>{"1", "khongten", "3+250", "3250", "0"})) << out_;
}

ThanhTuyen thang(double x0, double y0, double x1, double y1, int thutu, const char* dau, const char* cuoi) {
    return {{{x0, y0}, {x1, y1}}, {}, thutu, {}, false, "LVRTIMTUYENTKT1", {Str(dau), Str(cuoi)}};
}

TEST_F(Bang, CurveTableFromThreeStraightsHasTwoBendRows) {
    // A right turn of 90 degrees at 0+100, then a left turn at 0+200.
    chay({thang(100, 0, 100, -100, 2, "0+100", "0+200"), thang(0, 0, 100, 0, 1, "0+000", "0+100"),
          thang(100, -100, 200, -100, 3, "0+200", "0+300")},
         {}, "bytc\n0,0\nbytc\n0,-50\n");
    const double L = 1.25;
    const auto r1 = hang(1, 0, L), r2 = hang(2, 0, L);
    // R, P, T, KT/2 and Lct zero, Isc and W empty.
    ASSERT_EQ(r1.size(), 10u) << out_;
    EXPECT_EQ(r1[2].find('-'), std::string::npos) << r1[2];
    EXPECT_EQ(r1, (std::vector<std::string>{"1", "Km0+100.00", r1[2], "0.00", "0.00", "0.00", "0.00", "", "0.00", ""}));
    ASSERT_EQ(r2.size(), 10u);
    EXPECT_EQ(r2[1], "Km0+200.00");
    EXPECT_EQ(r2[2][0], '-') << r2[2];
    // The second run draws the stored list without reading the centre line.
    EXPECT_EQ(hang(1, -50, L), r1);
    size_t giao = 0;
    for (size_t i = out_.find("Điểm giao cạnh"); i != std::string::npos; i = out_.find("Điểm giao cạnh", i + 1)) ++giao;
    EXPECT_EQ(giao, 2u);
    // The turn symbols: raised for the clockwise turn, lowered for the other.
    const double x10 = 2.5 * L + 20 * L + 42 * L, q = 0.25 * L;
    auto co = [&](double y) {
        for (const Doan& d : duong("0"))
            if (std::fabs(d.x1 - (x10 + 2 * L)) < 1e-9 && std::fabs(d.x2 - (x10 + 5 * L)) < 1e-9 &&
                std::fabs(d.y1 - y) < 1e-9)
                return true;
        return false;
    };
    EXPECT_TRUE(co(-2 * L - L + q));
    EXPECT_TRUE(co(-2 * L - 1.5 * L - L - q));
}

TEST_F(Bang, CurveTableTakesTheArcFromItsCurveData) {
    const ThanhTuyen cung = cungPhai();
    const std::vector<ThanhTuyen> thanh{thang(-100, 0, 0, 0, 1, "0+000", "0+100"), cung,
                                        thang(100, -100, 100, -200, 3, "0+257.08", "0+357.08")};
    chay(thanh, {}, "bytc\n0,0\n");
    const auto r1 = hang(1, 0, 1.25);
    // P, T and K/2 from R = 100, I = 90 degrees and Lct = 15, not from the
    // mark: with phi = Lct / 2R = 0.075 and h = R - Lct^2 / 6R = 99.625,
    // P = R / cos(I/2) - h / cos(phi) = 41.515, T = Lct - Lct^3 / 40R^2 -
    // h tan(phi) + R tan(I/2) = 107.505, K/2 = (h / cos(phi) (I - 2 phi) +
    // 2 Lct) / 2 = 85.97.
    EXPECT_EQ(r1, (std::vector<std::string>{"1", "Km0+178.54", "90d0'0.00\"", "100.00", "41.52", "107.51", "85.97", "4",
                                            "15.00", "0.5"}))
        << out_;
    EXPECT_TRUE(hang(2, 0, 1.25).empty());
    const auto l = duong("0");
    // Top, header, one turn symbol, twelve columns, bottom.
    ASSERT_EQ(l.size(), 2u + 5u + 12u + 1u);
    EXPECT_NEAR(l.back().y1, -2 * 1.25 - 1.5 * 1.25 - 0.3 * 1.25, 1e-9);

    // With no decimals on the plan: numbers and the chainage's metres whole.
    chay(thanh, {}, "tsdh\n@dialog 109 type 105 0 ok\nbytc\n0,0\n");
    EXPECT_EQ(hang(1, 0, 1.25),
              (std::vector<std::string>{"1", "Km0+179", "90d0'0.00\"", "100", "42", "108", "86", "4", "15", "0.5"}))
        << out_;
}

TEST_F(Bang, CurveTableBendRowsAfterCurveRowsAndItsEmptyFrame) {
    const ThanhTuyen cung = cungPhai();
    // The bend between the last two straights, at 0+357.08, comes after the curve.
    const std::vector<ThanhTuyen> thanh{thang(-100, 0, 0, 0, 1, "0+000", "0+100"), cung,
                                        thang(100, -100, 100, -200, 3, "0+257.08", "0+357.08"),
                                        thang(100, -200, 200, -200, 4, "0+357.08", "0+457.08")};
    // A cancelled prompt keeps what was gathered: the second run draws it.
    chay(thanh, {}, "bytc\n*cancel*\nbytc\n0,0\n");
    EXPECT_TRUE(chu("0").size() > 0) << out_;
    const auto r1 = hang(1, 0, 1.25), r2 = hang(2, 0, 1.25);
    ASSERT_EQ(r1.size(), 10u) << out_;
    EXPECT_EQ(r1[1], "Km0+178.54");
    ASSERT_EQ(r2.size(), 10u);
    EXPECT_EQ(r2[1], "Km0+357.08");
    EXPECT_EQ(r2[3], "0.00");

    // One straight: nothing gathered, the frame 2.3 L high with its twelve columns.
    chay({thang(0, 0, 100, 0, 1, "0+000", "0+100")}, {}, "bytc\n0,0\n");
    const auto l = duong("0");
    ASSERT_EQ(l.size(), 15u) << out_;
    int cot = 0;
    for (const Doan& d : l)
        if (d.x1 == d.x2) {
            ++cot;
            EXPECT_NEAR(std::min(d.y1, d.y2), -2.3 * 1.25, 1e-9);
        }
    EXPECT_EQ(cot, 12);
}

} // namespace
