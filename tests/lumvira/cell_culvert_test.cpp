// The transverse culvert of a cell: the gates on screen and paper, the pipe
// segments on the culvert's grade and the level marks.
#include "cell_fixture.h"
#include "tracngang/khecong.h"

using namespace lvtest;

using namespace lv::tracngang::cong;

namespace {

// Culvert pen: the design-leader width 1, magenta.
std::vector<DrawOp> congLines(const Cell& c) {
    std::vector<DrawOp> v;
    for (const DrawOp& op : c.lines(1))
        if (op.pen.color == lv::gdi::colors::magenta) v.push_back(op);
    return v;
}

// Section 1 with a culvert, computed by the program's own computation.
void matCatCoCong(Cell& c, int sodot) {
    ClumviraDoc& d = *c.doc;
    d.mucsosanh[1] = Str("5");
    d.tunhien[1] = Str("-10\t10\r\n0\t10\r\n10\t10\r\n");
    d.caodothietke[1] = Str("10.5");
    d.matduong[1] = Str("-3.5\t2\t*\r\n3.5\t2\t*\r\n");
    d.congngang[1] = 1;
    d.cong_sodot[1] = sodot;
    d.cong_lechtim[1] = 2;
    d.cong_dodoc[1] = 2;
    d.cong_kcmieng[1] = 2;
    d.cong_caodotdtrai[1] = 12.3f;
    d.cong_caodotdphai[1] = 12.5f;
    d.cong_daythanh[1] = 0.1f;
    d.cong_dayde[1] = 0.1f;
    d.cong_daylot[1] = 0.1f;
    d.cong_duongkinh[1] = 1.0f;
    d.tracnganghienhanh = 0;
}

void veTinh(Cell& c) { lumvira::vetracngang::veMatCat(c.dc, *c.doc, c.o, kX, kY, 1); }

} // namespace

TEST(CellCulvert, FiveSegmentsOnTheGradeAroundTheCentreOffset) {
    Cell c;
    matCatCoCong(c, 5);
    veTinh(c);
    c.kq = std::make_unique<lumvira::KetQuaTracNgang>(c.doc->ketquatracngang);
    const auto& g = c.kq->vitrighichu;
    EXPECT_FLOAT_EQ(g[kXTrai], -0.5f);
    EXPECT_FLOAT_EQ(g[kXPhai], 4.5f);
    EXPECT_NEAR(g[kDayTrai], 10.5 - 2 - 0.05, 1e-5);
    EXPECT_NEAR(g[kDayPhai], 10.5 - 2 + 0.05, 1e-5);
    const auto l = congLines(c);
    // The invert of the whole culvert, then one invert line per segment.
    EXPECT_TRUE(c.hasLine(1, {cat(c.X(-0.5)), cat(c.Y(g[kDayTrai]))}, {cat(c.X(4.5)), cat(c.Y(g[kDayPhai]))}));
    for (int j = 1; j <= 5; ++j) {
        const float ya = g[kDayTrai] + (j - 1) * 2.0f / 100, yb = g[kDayTrai] + j * 2.0f / 100;
        EXPECT_TRUE(c.hasLine(1, {cat(c.X(-0.5 + j - 1)), cat(c.Y(ya))}, {cat(c.X(-0.5 + j)), cat(c.Y(yb))})) << j;
    }
    // The four marks with two decimals; the left headwall top 12.3 reads 12.30.
    EXPECT_EQ(c.texts(Str("12.30")).size(), 1u);
    EXPECT_EQ(c.texts(Str("12.50")).size(), 1u);
    const auto t = c.texts(Str("12.30"));
    EXPECT_EQ(t[0].textAlign, 14u);
    EXPECT_EQ(t[0].points[0].x, cat(c.X(g[kXTrai] - 0.7) - 25));
    EXPECT_EQ(t[0].points[0].y, cat(c.Y(12.3f + 0.7)));
    EXPECT_FALSE(l.empty());
}

TEST(CellCulvert, ScreenNeedsASegmentPaperDrawsTheEndsAnyway) {
    struct Case {
        NoiVe noi;
        int congngang, sodot;
        bool drawn;
    } cases[] = {
        {NoiVe::ManHinh, 1, 0, false},
        {NoiVe::MayIn, 1, 0, true},
        {NoiVe::ManHinh, 0, 5, false},
        {NoiVe::MayIn, 2, 5, false},
    };
    for (const Case& k : cases) {
        Cell c(k.noi);
        c.doc->inmau = 1;
        c.chuanbi();
        matCatCoCong(c, k.sodot);
        c.doc->congngang[1] = k.congngang;
        veTinh(c);
        EXPECT_EQ(!congLines(c).empty(), k.drawn) << k.congngang << " " << k.sodot;
        EXPECT_EQ(c.texts(Str("12.30")).size(), k.drawn ? 1u : 0u);
        if (k.drawn && k.sodot == 0) {
            // Both ends stand at the centre offset; no segment.
            const auto& g = c.doc->ketquatracngang.vitrighichu;
            EXPECT_FLOAT_EQ(g[kXTrai], 2.0f);
            EXPECT_FLOAT_EQ(g[kXPhai], 2.0f);
        }
    }
}
