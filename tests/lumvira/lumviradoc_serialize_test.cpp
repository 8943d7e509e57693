// The project file: byte layout, exact round trips, and files that are refused.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "lumviradoc_fixture.h"
#include "tracngang/odientich.h"

using lv::Str;
using namespace lvtest;
namespace odt = lv::tracngang::odientich;

namespace {

// Copies four bytes because texts of odd length leave later numbers unaligned. There is no bounds
// check: at + 4 must not pass the end of the bytes.
int32_t i32At(const std::vector<uint8_t>& b, size_t at) {
    int32_t v;
    std::memcpy(&v, b.data() + at, 4);
    return v;
}

float f32At(const std::vector<uint8_t>& b, size_t at) {
    float v;
    std::memcpy(&v, b.data() + at, 4);
    return v;
}

// Position of an archive string (wide mark and one-byte length) in the bytes.
size_t timChuoi(const std::vector<uint8_t>& b, const std::u16string& s) {
    std::vector<uint8_t> mau = {0xFF, 0xFE, 0xFF, static_cast<uint8_t>(s.size())};
    for (char16_t c : s) {
        // Each unit is stored low byte first.
        mau.push_back(static_cast<uint8_t>(c & 0xFF));
        mau.push_back(static_cast<uint8_t>(c >> 8));
    }
    auto it = std::search(b.begin(), b.end(), mau.begin(), mau.end());
    return it == b.end() ? std::string::npos : static_cast<size_t>(it - b.begin());
}

// Adds up to 146. The font takes 30 bytes: five int32, eight single bytes and two bytes for one
// face-name unit.
constexpr size_t kItem5 = 4 + 5 * 4 + 30 + 23 * 4; // after the version, item 2, font, item 4

} // namespace

TEST(ProjectFile, NewProjectBeginsWithTheVersionWordAndHoldsNoListEntries) {
    auto d = taoDoc();
    const auto b = luu(*d);
    ASSERT_GE(b.size(), 8u);
    EXPECT_EQ(std::vector<uint8_t>(b.begin(), b.begin() + 4), (std::vector<uint8_t>{0xDE, 0x07, 0x00, 0x00}));
    // The file ends with the terrain settings and the two terrain lists, both 0.
    EXPECT_EQ(i32At(b, b.size() - 4), 0);
    // With both lists empty the last eight bytes are their counts, triangles first and points
    // after.
    EXPECT_EQ(i32At(b, b.size() - 8), 0);
    EXPECT_EQ(i32At(b, b.size() - 12), 0); // triangulation flag
    EXPECT_FLOAT_EQ(f32At(b, b.size() - 16), 30.0f);
    // Item 2: the active sheet first.
    EXPECT_EQ(i32At(b, 4), 1);
    EXPECT_EQ(i32At(b, 8), 0);
}

TEST(ProjectFile, ItemOrderOfPenWidthsAndFontBlock) {
    auto d = taoDoc();
    d->netve = {10, 11, 12, 13, 14, 15};
    d->fonttracngang.lfFaceName[0] = u'A';
    d->fonttracngang.lfCharSet = 163;
    const auto b = luu(*d);
    // Pen widths are written as elements 3, 4, 5, 2, 0, 1.
    const int mong[] = {13, 14, 15, 12, 10, 11};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(i32At(b, kItem5 + 4 * k), mong[k]) << k;
    // Font block: five int32, eight bytes, the first face-name unit.
    const size_t font = 24;
    EXPECT_EQ(i32At(b, font), 50);
    EXPECT_EQ(i32At(b, font + 16), 400);
    EXPECT_EQ(b[font + 23], 163);
    EXPECT_EQ(b[font + 25], 16);
    EXPECT_EQ(b[font + 28], 'A');
    EXPECT_EQ(b[font + 29], 0);
    // Item 4 begins with the rows and columns per page.
    EXPECT_EQ(i32At(b, 54), 1);
}

// Checks where the length form changes. Up to 254 the length is one byte, 255 takes two bytes
// after an FF mark, and 65534 already takes four bytes although the number would fit in two.
TEST(ProjectFile, StringLengthFormsOfTextFields) {
    auto d = taoDoc();
    struct Case {
        int len;
        std::vector<uint8_t> head;
    } cases[] = {
        {0, {0xFF, 0xFE, 0xFF, 0x00}},
        {2, {0xFF, 0xFE, 0xFF, 0x02}},
        {254, {0xFF, 0xFE, 0xFF, 0xFE}},
        {255, {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0x00}},
        {65534, {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
    };
    for (const Case& c : cases) {
        d->tdaodapngoai = lap(u'Q', c.len); // the first text of the file
        const auto b = luu(*d);
        // 146 plus six pen widths and the 19 ints of item 6 gives 246, where the first text
        // starts.
        const size_t at = kItem5 + 6 * 4 + 19 * 4;
        EXPECT_EQ(std::vector<uint8_t>(b.begin() + at, b.begin() + at + c.head.size()), c.head) << c.len;
        auto e = taoDoc();
        doc(*e, b);
        EXPECT_EQ(e->tdaodapngoai.length(), c.len);
    }
}

TEST(ProjectFile, FullProjectSavesLoadsAndSavesToIdenticalBytes) {
    auto a = taoDoc();
    dienDayDu(*a, 5);
    const auto b1 = luu(*a);
    auto fresh = std::make_unique<ClumviraDoc>();
    doc(*fresh, b1);
    EXPECT_EQ(luu(*fresh), b1);

    EXPECT_EQ(fresh->sotracngang, 5);
    EXPECT_EQ(fresh->ranhphai_rongday[3].length(), 255);
    EXPECT_EQ(fresh->tvet.length(), 254);
    EXPECT_EQ(fresh->tveth.length(), 255);
    EXPECT_EQ(fresh->tgoc, Str("Góc ạ"));
    // The filler stores 3.5 + i, so section 4 holds 7.5.
    EXPECT_EQ(fresh->daokhuon_caododay[4], 7.5f);
    EXPECT_EQ(fresh->chuadung62[5], -1.5f);
    EXPECT_EQ(fresh->vekyhieu, a->vekyhieu);
    EXPECT_EQ(fresh->netve, a->netve);
    EXPECT_EQ(fresh->chedobinhdo, 1);
    EXPECT_EQ(fresh->tracnganghienhanh, 2);
    EXPECT_EQ(fresh->sococtd, 4);
    EXPECT_EQ(fresh->chutd_gachngang[2], 255);
    EXPECT_EQ(fresh->dc_matduong[5].length(), 300);
    // Not stored: keeps the fresh record's value.
    EXPECT_EQ(fresh->dichytd, -50);
    // Face names come back only in their first unit.
    EXPECT_EQ(fresh->fonttracngang.lfFaceName[0], u'Z');
    // The N comes from the fresh record, not from the file.
    EXPECT_EQ(fresh->fonttracngang.lfFaceName[1], u'N');
    EXPECT_EQ(fresh->fonttracngang.lfItalic, 1);
    EXPECT_EQ(fresh->fonttracdoc.lfFaceName[0], u'Q');
}

TEST(ProjectFile, EveryFloatComesBackBitForBit) {
    auto a = taoDoc();
    dienDayDu(*a, 2);
    // One third has no exact binary form, so a detour through decimal text could change its last
    // bits.
    a->chuadung28[1] = 1.0f / 3.0f;
    a->tg_z3[2] = -0.0f;
    a->gocytd = 1e-30f;
    a->chieudaikm[15] = 999.99994f;
    auto b = std::make_unique<ClumviraDoc>();
    doc(*b, luu(*a));
    EXPECT_EQ(std::memcmp(&b->chuadung28[1], &a->chuadung28[1], 4), 0);
    // Negative zero compares equal to zero, so the sign bit itself has to be checked.
    EXPECT_TRUE(std::signbit(b->tg_z3[2]));
    EXPECT_EQ(b->gocytd, 1e-30f);
    // The float just below 1000; rounding it to a few decimals would turn it into 1000.
    EXPECT_EQ(b->chieudaikm[15], 999.99994f);
}

TEST(ProjectFile, TriangleCornersAreStoredYThenXThenElevation) {
    auto d = taoDoc();
    d->sotamgiac = 1;
    // The fields get 1 to 9 in x, y, z order. In the file each pair of x and y is exchanged, which
    // gives 2, 1, 3 for the first corner.
    float v = 1;
    for (auto* a : {&d->tg_x1, &d->tg_y1, &d->tg_z1, &d->tg_x2, &d->tg_y2, &d->tg_z2, &d->tg_x3, &d->tg_y3, &d->tg_z3})
        (*a)[1] = v++;
    const auto b = luu(*d);
    // The triangle's nine floats stand before the empty terrain-point list.
    const size_t at = b.size() - 4 - 36;
    const float mong[] = {2, 1, 3, 5, 4, 6, 8, 7, 9};
    for (int k = 0; k < 9; ++k) EXPECT_EQ(f32At(b, at + 4 * k), mong[k]) << k;
    auto e = taoDoc();
    doc(*e, b);
    EXPECT_EQ(e->tg_x1[1], 1.0f);
    EXPECT_EQ(e->tg_y2[1], 5.0f);
    EXPECT_EQ(e->tg_z3[1], 9.0f);
}

TEST(ProjectFile, SpotHeightsRepeatTheCountAndAWrongCopyCannotStretchTheList) {
    auto d = taoDoc();
    dienDayDu(*d, 3);
    auto b = luu(*d);
    for (int i = 1; i <= 3; ++i) {
        const size_t ten = timChuoi(b, u"CD" + std::u16string(1, static_cast<char16_t>(u'0' + i)));
        ASSERT_NE(ten, std::string::npos);
        // Four bytes of elevation stand between the copy and the name, so the copy lies eight
        // bytes before the name.
        EXPECT_EQ(i32At(b, ten - 8), 3) << i; // the copy, then the elevation
    }
    // A damaged copy is ignored: the count read first decides.
    const size_t ten1 = timChuoi(b, u"CD1");
    const int32_t lon = 100000;
    std::memcpy(b.data() + ten1 - 8, &lon, 4);
    auto e = taoDoc();
    doc(*e, b);
    EXPECT_EQ(e->sodiemcaodobd, 3);
    EXPECT_EQ(e->cdbd_ten[3], Str("CD3"));
    // The last list of the file is still right, so the damaged copy has not shifted the reading of
    // what follows.
    EXPECT_EQ(e->diemtg_z[3], 303.0f);
}

// Loading overwrites only the positions up to each stored count and clears nothing above it. Code
// that reads the lists must therefore go by the counts, because older entries such as C2 are still
// there with a count of 0.
TEST(ProjectFile, ReadingKeepsListPositionsAboveTheCountsAndUnstoredFields) {
    auto empty = taoDoc();
    const auto b = luu(*empty);
    auto d = taoDoc();
    dienDayDu(*d, 3);
    d->ketquatracngang.dientich[odt::kDaoPhanNgoai] = 12.5f;
    d->tiepcudcdung[2] = 33.0f;
    d->lytrinhcoctd[1] = 44.0f;
    d->tuyen_x[2] = 55.0f;
    d->giatridodoc = 1.25;
    d->solekhoangcach = 4;
    doc(*d, b);
    EXPECT_EQ(d->sotracngang, 0);
    EXPECT_EQ(d->sodiemtntd, 0);
    EXPECT_EQ(d->tenmatcat[2], Str("C2"));
    EXPECT_EQ(d->tencoctntd[3], Str("N3"));
    EXPECT_EQ(d->tg_x1[1], 1.1f);
    EXPECT_EQ(d->ketquatracngang.dientich[odt::kDaoPhanNgoai], 12.5f);
    EXPECT_EQ(d->tiepcudcdung[2], 33.0f);
    EXPECT_EQ(d->lytrinhcoctd[1], 44.0f);
    EXPECT_EQ(d->tuyen_x[2], 55.0f);
    EXPECT_DOUBLE_EQ(d->giatridodoc, 1.25);
    EXPECT_EQ(d->solekhoangcach, 4);
    EXPECT_EQ(d->dichytd, -77);
}

TEST(ProjectFile, EveryPassClearsTheFirstPaintFlagAndRepaints) {
    struct Dem : lv::ui::DocumentView {
        int n = 0;
        void onDocumentUpdate() override { ++n; }
    } view;
    // The view is declared before the record and so outlives it.
    auto d = taoDoc();
    d->addView(&view);
    d->daveln = 1;
    const auto b = luu(*d);
    EXPECT_EQ(d->daveln, 0);
    // Saving notifies the views too, so the load below brings the number to 2.
    EXPECT_EQ(view.n, 1);
    d->daveln = 1;
    doc(*d, b);
    EXPECT_EQ(d->daveln, 0);
    EXPECT_EQ(view.n, 2);
    d->removeView(&view);
}

// --- Files that are refused leave the open project as it was -----------------

class RefusedFile : public CoHopThoai {
protected:
    // The open project has full lists, a path and unsaved changes, so a refused file that altered
    // one of these would be noticed.
    void SetUp() override {
        d = taoDoc();
        dienDayDu(*d, 4);
        d->setPathName(tmp.tep("mine.lvr"));
        d->setModifiedFlag(true);
        before = luu(*d);
        // Set after the save above, because saving clears it.
        d->daveln = 1;
    }
    // Opens the bytes through the document and checks nothing changed.
    void moKhongDuoc(const std::vector<uint8_t>& b) {
        const Str path = tmp.tep("other.lvr");
        ghiTep(path, b);
        EXPECT_FALSE(d->onOpenDocument(path));
        EXPECT_EQ(luu(*d), before);
        EXPECT_TRUE(d->isModified());
        EXPECT_EQ(d->pathName(), tmp.tep("mine.lvr"));
        EXPECT_EQ(d->title(), Str("mine.lvr"));
        ASSERT_EQ(hop.messages().size(), 1u);
    }
    ThuMucTam tmp;
    std::unique_ptr<ClumviraDoc> d;
    std::vector<uint8_t> before;
};

TEST_F(RefusedFile, AnotherVersionShowsTheVersionMessageAndReadsNothing) {
    auto other = taoDoc();
    auto b = luu(*other);
    // The rest of the file stays valid, so the version word alone causes the refusal.
    b[0] = 0xDD; // 2013
    moKhongDuoc(b);
    EXPECT_EQ(hop.messages()[0], ClumviraDoc::thongbaosaiphienban());
    EXPECT_EQ(hop.events()[0].message.buttons, lv::ui::Buttons::OkCancel);
    EXPECT_EQ(d->daveln, 0); // the only field a refused version touches
}

TEST_F(RefusedFile, TruncatedFileAtEveryKindOfItem) {
    auto other = taoDoc();
    dienDayDu(*other, 2);
    other->sotracngang = 1;
    const auto full = luu(*other);
    // The cuts fall one byte into item 2, inside item 4 (bytes 54 to 145), inside the pen widths
    // (146 to 169), at two places further on, and one byte before the end.
    for (size_t cut : {size_t{5}, size_t{60}, kItem5 + 10, full.size() / 3, full.size() / 2, full.size() - 1}) {
        hop.clear();
        moKhongDuoc(std::vector<uint8_t>(full.begin(), full.begin() + static_cast<long>(cut)));
        EXPECT_EQ(d->daveln, 0) << cut;
    }
}

// A zero-byte project used to open as an empty read, silently.
TEST_F(RefusedFile, ZeroByteFileIsRefusedNotOpenedAsEmpty) {
    moKhongDuoc({});
    const Str rong = hop.messages()[0];
    hop.clear();
    // Three bytes are too few for the version word and must bring the same message as an empty
    // file.
    moKhongDuoc(std::vector<uint8_t>(before.begin(), before.begin() + 3));
    EXPECT_EQ(hop.messages()[0], rong);
}

TEST_F(RefusedFile, CountsAboveTheCapacityOrNegative) {
    auto other = taoDoc();
    auto b = luu(*other);
    // The section count follows the km table; with no sections it is the int
    // before the int32s of item 13 (layout 0, speed 60, lanes 2).
    size_t at = 0;
    // Moves byte by byte, because the texts before this point can leave the count at any offset.
    for (size_t p = 0; p + 16 <= b.size(); ++p)
        if (i32At(b, p) == 0 && i32At(b, p + 4) == 0 && i32At(b, p + 8) == 60 && i32At(b, p + 12) == 2) {
            at = p;
            break;
        }
    // Zero can stand for not found, since offset 0 holds the version word.
    ASSERT_NE(at, 0u);
    // One above the capacity, a negative count and a very large one, each put into a new copy of
    // the bytes.
    for (int32_t n : {1251, -1, 2000000000}) {
        hop.clear();
        auto bad = b;
        std::memcpy(bad.data() + at, &n, 4);
        moKhongDuoc(bad);
    }
    // 1250 is the capacity: the count is accepted and the (missing) sections are
    // what fails the read.
    hop.clear();
    auto cut = b;
    const int32_t full = 1250;
    std::memcpy(cut.data() + at, &full, 4);
    moKhongDuoc(cut);
}

TEST_F(RefusedFile, OversizedTerrainListAtTheEndOfTheFile) {
    auto other = taoDoc();
    auto b = luu(*other);
    const int32_t n = 12510;
    // The point list is empty, so its count is the last four bytes. Everything before it reads
    // well, and the open project must still remain unchanged.
    std::memcpy(b.data() + b.size() - 4, &n, 4);
    moKhongDuoc(b);
}

TEST_F(RefusedFile, FileThatCannotBeOpened) {
    // The folder exists but the file does not, and this too must bring one message.
    EXPECT_FALSE(d->onOpenDocument(tmp.tep("missing.lvr")));
    EXPECT_EQ(luu(*d), before);
    EXPECT_EQ(d->pathName(), tmp.tep("mine.lvr"));
    EXPECT_EQ(hop.messages().size(), 1u);
}

// --- Opening and saving through the document -----------------------------------

class OpenSave : public CoHopThoai {
protected:
    ThuMucTam tmp;
};

TEST_F(OpenSave, SaveClearsTheModifiedFlagAndOpenRestoresTheProject) {
    auto d = taoDoc();
    dienDayDu(*d, 3);
    d->setModifiedFlag(true);
    const Str path = tmp.tep("road.lvr");
    ASSERT_TRUE(d->onSaveDocument(path));
    EXPECT_FALSE(d->isModified());
    // The file holds exactly the bytes of Serialize, with nothing added around them.
    EXPECT_EQ(docTep(path), luu(*d));

    auto e = std::make_unique<ClumviraDoc>();
    // Set beforehand, so that the cleared flag below is known to come from the open.
    e->setModifiedFlag(true);
    ASSERT_TRUE(e->onOpenDocument(path));
    EXPECT_FALSE(e->isModified());
    EXPECT_EQ(luu(*e), luu(*d));
    EXPECT_EQ(e->chedobinhdo, 1);       // the stored active sheet
    EXPECT_EQ(e->tracnganghienhanh, 2); // and current section
    EXPECT_TRUE(hop.messages().empty());
}
