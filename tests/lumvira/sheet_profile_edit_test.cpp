// The profile sheet after an edit: a paint that follows any change of the
// project shows the changed profile, exactly as a first paint of the changed
// project does, while repeated paints of an unchanged project draw the same.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gdi/recording_dc.h"
#include "lumviradoc.h"
#include "lumviradoc_fixture.h"
#include "luotsua.h"
#include "text/format.h"
#include "tracdoc/vantay.h"
#include "vetracdoc.h"

using lv::Str;
using lv::gdi::DrawOp;
using lv::gdi::RecordingDC;

namespace {

class SheetProfileEdit : public lvtest::CoHopThoai {
protected:
    std::unique_ptr<ClumviraDoc> moDuAn() {
        auto d = lvtest::taoDoc();
        EXPECT_TRUE(d->onOpenDocument(Str(LV_SOURCE_DIR "/examples/sample.lvr")));
        return d;
    }
};

std::vector<DrawOp> veManHinh(ClumviraDoc& d) {
    RecordingDC dc({1600, 900});
    lumvira::VeTracDoc(dc, d, nullptr).ve();
    return dc.ops();
}

std::vector<DrawOp> veTrang(ClumviraDoc& d) {
    RecordingDC dc({2100, 2970}, 254, true);
    dc.setMapMode(lv::gdi::MapMode::LoMetric);
    lumvira::VeTracDoc(dc, d, lumvira::TrangInTracDoc{1, 2100, 2970}).ve();
    return dc.ops();
}

bool giongNhau(const std::vector<DrawOp>& a, const std::vector<DrawOp>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!(a[i].describe() == b[i].describe() && a[i].pen.color == b[i].pen.color &&
              a[i].textColor == b[i].textColor && a[i].font == b[i].font))
            return false;
    return true;
}

struct Sua {
    const char* ten;
    std::function<void(ClumviraDoc&)> lam;
    // Whether the sheet changes: a derived table is rebuilt as it was.
    bool doi = true;
};

const std::vector<Sua>& cacSua() {
    static const std::vector<Sua> v{
        {"design vertex raised", [](ClumviraDoc& d) { d.caodotk[2] += 1.5f; }},
        {"design vertex moved", [](ClumviraDoc& d) { d.lytrinhtk[2] += 7.0f; }},
        {"section ground typed",
         [](ClumviraDoc& d) { d.tunhien[1] = Str("-10.000 \t3.000\r\n0.000 \t3.500\r\n10.000 \t3.000\r\n"); }},
        {"section chainage typed", [](ClumviraDoc& d) { d.lytrinhm[2] = d.lytrinhm[2] + Str("5"); }},
        {"kilometre length",
         [](ClumviraDoc& d) {
             d.kmchieudai[1] = 0;
             d.chieudaikm[1] = 950.0f;
         }},
        {"curve renamed", [](ClumviraDoc& d) { d.dc_ten[1] = Str("Đ9"); }},
        {"datum level added",
         [](ClumviraDoc& d) {
             const int k = ++d.somucsosanh;
             d.lytrinhmss[k] = 120.0f;
             d.caodomss[k] = d.caodomss[k - 1] + 2.0f;
         }},
        {"natural point added",
         [](ClumviraDoc& d) {
             const int k = ++d.sodiemtntd;
             d.lytrinhtntd[k] = 33.0f;
             d.caodotntd[k] = 12.0f;
             d.tencoctntd[k] = Str("TN");
         }},
        {"derived table overwritten", [](ClumviraDoc& d) { d.sococtd = 1; }, false},
        {"ground read at the design centre's offset",
         [](ClumviraDoc& d) {
             d.lechtam[1] = Str("4.000");
             d.tnvetaitim = 0;
         }},
    };
    return v;
}

TEST_F(SheetProfileEdit, PaintAfterAnEditShowsWhatAFirstPaintShows) {
    for (const Sua& s : cacSua()) {
        SCOPED_TRACE(s.ten);
        auto daVe = moDuAn();
        const std::vector<DrawOp> truoc = veManHinh(*daVe);
        ASSERT_TRUE(giongNhau(truoc, veManHinh(*daVe)));
        s.lam(*daVe);
        const std::vector<DrawOp> sau = veManHinh(*daVe);

        auto moi = moDuAn();
        s.lam(*moi);
        const std::vector<DrawOp> dau = veManHinh(*moi);
        EXPECT_TRUE(giongNhau(sau, dau));
        EXPECT_EQ(giongNhau(sau, truoc), !s.doi);
        // The printed page follows the same record.
        EXPECT_TRUE(giongNhau(veTrang(*daVe), veTrang(*moi)));
    }
}

TEST_F(SheetProfileEdit, UndoAndRedoArePaintedAtOnce) {
    auto d = moDuAn();
    const std::vector<DrawOp> goc = veManHinh(*d);
    {
        lumvira::LuotSua sua(*d);
        d->caodotk[2] += 2.0f;
    }
    const std::vector<DrawOp> dasua = veManHinh(*d);
    ASSERT_FALSE(giongNhau(goc, dasua));
    d->OnEditUndo();
    EXPECT_TRUE(giongNhau(veManHinh(*d), goc));
    d->OnEditRedo();
    EXPECT_TRUE(giongNhau(veManHinh(*d), dasua));
}

TEST_F(SheetProfileEdit, ZoomAndPanKeepTheProfileAsRebuilt) {
    auto d = moDuAn();
    veManHinh(*d);
    const std::uint64_t vantay = lumvira::vantaytracdoc(*d);
    d->phongtotd = 6.0f;
    d->dichxtd += 250;
    veManHinh(*d);
    EXPECT_EQ(lumvira::vantaytracdoc(*d), vantay);
}

// A section whose ground has no centre row is reported by the rebuild: once
// for the change, not again at every repaint of the window.
TEST_F(SheetProfileEdit, NoticeOfTheRebuildComesOncePerChange) {
    auto d = moDuAn();
    veManHinh(*d);
    hop.clear();
    d->tunhien[1] = Str("-5.000 \t120.000\r\n5.000 \t121.000\r\n");
    d->lechtam[1] = Str();
    veManHinh(*d);
    veManHinh(*d);
    ASSERT_EQ(hop.messages().size(), 1u);
    d->tunhien[2] = d->tunhien[1];
    d->lechtam[2] = Str();
    veManHinh(*d);
    EXPECT_EQ(hop.messages().size(), 3u);
}

// A paint skips the rebuild only when the project is as a rebuild left it; a
// second rebuild of such a project must change nothing.
TEST_F(SheetProfileEdit, SecondRebuildChangesNothing) {
    auto mau = moDuAn();
    auto day = lvtest::taoDoc();
    lvtest::dienDayDu(*day, 6);
    for (ClumviraDoc* d : {mau.get(), day.get()}) {
        d->tinhtoantracdoc();
        const std::uint64_t motlan = lumvira::vantaytracdoc(*d);
        d->tinhtoantracdoc();
        EXPECT_EQ(lumvira::vantaytracdoc(*d), motlan);
    }
}

} // namespace
