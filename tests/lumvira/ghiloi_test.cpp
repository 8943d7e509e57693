// Every file the program writes, written while the disk fills up: the file
// that was there stays byte for byte, no temporary file is left beside it, and
// the message says that the old file is kept only when there was one.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include "file_size_limit.h"
#include "ketcaumat.h"
#include "khoiluong/khoiluong.h"
#include "lumviradoc_fixture.h"
#include "lumviraview.h"
#include "str_print.h"
#include "tracdoc_mau.h"

using lv::Str;
using namespace lvtest;
namespace fs = std::filesystem;

namespace {

using lvtest::u8;

// 186 bytes, as the NovaTDN file of the report.
const std::vector<uint8_t> kTepCu = [] {
    // Built once, before the tests run. Odd positions hold a newline and even ones a letter, so it
    // starts A, newline, C, newline. At 186 bytes it is longer than the 64-byte limit used below,
    // so a file cut off at the limit can't compare equal.
    std::vector<uint8_t> b;
    for (int i = 0; i < 186; ++i) b.push_back(static_cast<uint8_t>(i % 2 ? '\n' : 'A' + i % 26));
    return b;
}();

// Gives each test a fresh document and an empty directory; the dialog backend hop is inherited.
// Within one test all exports share the same document.
class GhiLoi : public CoHopThoai {
protected:
    void SetUp() override {
        d = taoDoc();
        lvtest::themMatCat(*d, 0, 10);
        lvtest::themMatCat(*d, 20, 11);
        lvtest::themMatCat(*d, 40, 12);
        lvtest::themDinh(*d, 0, 10);
        lvtest::themDinh(*d, 40, 12);
        // The profile is computed once here, after the sections and profile points exist, so the
        // exports start from calculated data.
        d->tinhtoantracdoc();
    }

    // Returns bare file names in whatever order the directory gives them. That is enough here,
    // since the callers expect either no file or exactly one.
    std::vector<std::string> tepTrongThuMuc() const {
        std::vector<std::string> v;
        for (const auto& e : fs::directory_iterator(thuMuc.path())) v.push_back(e.path().filename().string());
        return v;
    }

    ThuMucTam thuMuc;
    std::unique_ptr<ClumviraDoc> d;
};

// One export: runs it into path and returns the failure message it showed or returned.
struct Xuat {
    // Used only in the trace, to tell which export failed.
    const char* ten;
    // Name of the file inside thuMuc, and also the only entry the directory may hold afterwards.
    const char* tep;
    // Queues the answers its command needs, runs it and returns the message. Queuing belongs here
    // because each command asks for different dialogs.
    std::function<Str(GhiLoi&, ClumviraDoc&, lv::ui::HeadlessBackend&, const Str&)> chay;
};

// Gives an empty text when no message was shown. The tests clear hop before each export, so a
// message from the previous one can't be taken for this one's.
Str thongBaoCuoi(const lv::ui::HeadlessBackend& hop) {
    const auto m = hop.messages();
    return m.empty() ? Str() : m.back();
}

const Xuat kXuat[] = {
    {"NovaTDN (33172)", "out.ntd",
     [](GhiLoi&, ClumviraDoc& d, lv::ui::HeadlessBackend& hop, const Str& path) {
         hop.answerFile(path);
         d.OnFileGhiquanovatdn();
         return thongBaoCuoi(hop);
     }},
    {"station text (33269)", "coc.txt",
     [](GhiLoi&, ClumviraDoc& d, lv::ui::HeadlessBackend& hop, const Str& path) {
         hop.answerFile(path);
         d.OnTracdocGhifiletext();
         return thongBaoCuoi(hop);
     }},
    {"profile DXF (33057)", "td.dxf",
     [](GhiLoi&, ClumviraDoc& d, lv::ui::HeadlessBackend& hop, const Str& path) {
         hop.answerFile(path);
         hop.answerDialog([](lv::ui::DialogDriver& drv) { drv.type(1023, Str("1.75")).ok(); }, 133);
         d.OnTracdocXuatfiledxf();
         return thongBaoCuoi(hop);
     }},
    {"cross-section DXF (32890)", "tn.dxf",
     [](GhiLoi&, ClumviraDoc& d, lv::ui::HeadlessBackend& hop, const Str& path) {
         // The cross-section export belongs to the view, so a local one is attached to the
         // document for this call and detached before it goes out of scope.
         ClumviraView v;
         v.attach(&d, nullptr);
         // Three answers are needed here: a message box, dialog 142 and the file dialog.
         hop.answerMessage(lv::ui::IdOk);
         hop.answerDialog([](lv::ui::DialogDriver& drv) { drv.ok(); }, 142);
         hop.answerFile(path);
         v.OnTracngangXuatfiledxf();
         v.attach(nullptr, nullptr);
         return thongBaoCuoi(hop);
     }},
    {"quantity table", "bang.txt",
     [](GhiLoi&, ClumviraDoc& d, lv::ui::HeadlessBackend&, const Str& path) {
         // This writer returns its error text instead of showing it, so the backend is not used;
         // success gives an empty text.
         return lumvira::khoiluong::ghibang(d, lumvira::khoiluong::Bang::MotBang, path.toUtf8());
     }},
    {"pavement structure (.mat)", "tn.mat",
     [](GhiLoi&, ClumviraDoc&, lv::ui::HeadlessBackend& hop, const Str& path) {
         kertavo::KetCauMat k;
         // These four lines come to 16 + 15 + 16 + 15 = 62 characters, just under the 64-byte
         // limit, so the failure tests also depend on what the writer adds around them.
         k.chuoimatduong = Str("-3.500 \t2.000*\r\n3.500 \t2.000*\r\n-3.500 \t2.000*\r\n3.500 \t2.000*\r\n");
         kertavo::writeKetcaumatFile(path, k);
         return thongBaoCuoi(hop);
     }},
    {"project (Save)", "duan.lvr",
     [](GhiLoi&, ClumviraDoc& d, lv::ui::HeadlessBackend& hop, const Str& path) {
         // The path is passed in directly, so no file dialog is scripted.
         d.onSaveDocument(path);
         return thongBaoCuoi(hop);
     }},
};

} // namespace

TEST_F(GhiLoi, AFullDiskKeepsTheOldFileAndSaysSo) {
    for (const Xuat& x : kXuat) {
        SCOPED_TRACE(x.ten);
        const Str path = thuMuc.tep(x.tep);
        ghiTep(path, kTepCu);
        hop.clear();
        // Declared outside the block so the message survives it. The limit must end with the
        // block, because the next pass writes the 186-byte old file again.
        Str thongbao;
        {
            lvtest::FileSizeLimit day(64);
            // Without a working limit the exports would succeed and the checks below would prove
            // nothing.
            ASSERT_TRUE(day.ok());
            thongbao = x.chay(*this, *d, hop, path);
        }
        EXPECT_EQ(docTep(path), kTepCu);
        // An exact listing, so a temporary file left beside the old one fails the test.
        EXPECT_EQ(tepTrongThuMuc(), std::vector<std::string>{x.tep});
        EXPECT_EQ(u8(thongbao), "Không ghi được tệp " + u8(path) + ". Tệp cũ trên đĩa vẫn giữ nguyên.");
        // Empties the directory for the next export, whose listing must show its own file alone.
        fs::remove(path.toUtf8());
    }
}

TEST_F(GhiLoi, AFullDiskWithoutAnOldFileLeavesNoFileAndDoesNotPromiseOne) {
    for (const Xuat& x : kXuat) {
        SCOPED_TRACE(x.ten);
        const Str path = thuMuc.tep(x.tep);
        hop.clear();
        Str thongbao;
        {
            lvtest::FileSizeLimit day(64);
            ASSERT_TRUE(day.ok());
            thongbao = x.chay(*this, *d, hop, path);
        }
        EXPECT_TRUE(tepTrongThuMuc().empty());
        // The message ends after the path: with no earlier file, the sentence about the old one
        // must be absent.
        EXPECT_EQ(u8(thongbao), "Không ghi được tệp " + u8(path) + ".");
    }
}

TEST_F(GhiLoi, WithRoomEveryExportReplacesTheOldFileWhole) {
    for (const Xuat& x : kXuat) {
        SCOPED_TRACE(x.ten);
        const Str path = thuMuc.tep(x.tep);
        ghiTep(path, kTepCu);
        hop.clear();
        // An empty message passes too, because searching it finds nothing.
        EXPECT_EQ(u8(x.chay(*this, *d, hop, path)).find("Không ghi được"), std::string::npos);
        const auto moi = docTep(path);
        EXPECT_NE(moi, kTepCu);
        // Shows that each export is longer than 64 bytes, which is what makes the limit in the two
        // tests above interrupt it.
        EXPECT_GT(moi.size(), 64u);
        EXPECT_EQ(tepTrongThuMuc(), std::vector<std::string>{x.tep});
        fs::remove(path.toUtf8());
    }
}

// The contour command writes two files into the working folder; each keeps its
// old bytes when the disk fills, and the message names the one that failed.
TEST_F(GhiLoi, AFullDiskDuringTheContoursKeepsBothOldFiles) {
    // Sets up a finished mesh by hand: two triangles sharing the edge from (10, 0) to (0, 10) and
    // together covering a 10 by 10 square. The document's arrays start at 1, the table t at 0.
    d->datinhluoitamgiac = 1;
    d->sotamgiac = 2;
    const float t[2][9] = {{0, 0, 10.3f, 10, 0, 12.0f, 0, 10, 11.0f}, {10, 0, 12.0f, 10, 10, 13.0f, 0, 10, 11.0f}};
    for (size_t i = 1; i <= 2; ++i) {
        const float* v = t[i - 1];
        d->tg_x1[i] = v[0], d->tg_y1[i] = v[1], d->tg_z1[i] = v[2];
        d->tg_x2[i] = v[3], d->tg_y2[i] = v[4], d->tg_z2[i] = v[5];
        d->tg_x3[i] = v[6], d->tg_y3[i] = v[7], d->tg_z3[i] = v[8];
    }
    // Lowest and highest corner of the two triangles; they must agree with the heights in t.
    d->caodonhonhat = 10.3f;
    d->caodolonnhat = 13.0f;
    d->khoangdongmuccm = 100;
    // Starts at 0 so the checks can tell the runs apart: it must stay 0 after the failed one and
    // become 1 after the good one.
    d->vedongmuc = 0;
    const Str thumuc = d->thumucluutam();
    // An empty folder name would turn the paths below into files in the root directory.
    ASSERT_FALSE(thumuc.isEmpty());
    const Str doan = thumuc + Str("/dongmuc.txt");
    const Str duong = thumuc + Str("/vedongmuc.txt");
    // Everything in the working folder but the undo snapshots.
    const auto cacTep = [&] {
        std::vector<std::string> v;
        for (const auto& e : fs::directory_iterator(thumuc.toUtf8()))
            if (e.path().extension() != ".tam") v.push_back(e.path().filename().string());
        // Directory order is unspecified, so the names are sorted before they are compared with a
        // fixed list.
        std::sort(v.begin(), v.end());
        return v;
    };
    for (const Str& p : {doan, duong}) ghiTep(p, kTepCu);
    hop.clear();
    {
        lvtest::FileSizeLimit day(64);
        ASSERT_TRUE(day.ok());
        hop.answerDialog([](lv::ui::DialogDriver& drv) { drv.ok(); }, 175);
        d->OnBinhdoTinhtoanduongdongmuc();
    }
    EXPECT_EQ(d->vedongmuc, 0);
    EXPECT_EQ(docTep(doan), kTepCu);
    EXPECT_EQ(docTep(duong), kTepCu);
    EXPECT_EQ(cacTep(), (std::vector<std::string>{"dongmuc.txt", "vedongmuc.txt"}));
    // The last message names dongmuc.txt, so no later message about vedongmuc.txt follows it.
    EXPECT_EQ(u8(thongBaoCuoi(hop)), "Không ghi được tệp " + u8(doan) + ". Tệp cũ trên đĩa vẫn giữ nguyên.");

    // With room both files are replaced.
    hop.clear();
    // The second run of the command asks for dialog 175 again and needs its own answer.
    hop.answerDialog([](lv::ui::DialogDriver& drv) { drv.ok(); }, 175);
    d->OnBinhdoTinhtoanduongdongmuc();
    EXPECT_EQ(d->vedongmuc, 1);
    EXPECT_NE(docTep(doan), kTepCu);
    EXPECT_NE(docTep(duong), kTepCu);
    EXPECT_EQ(cacTep(), (std::vector<std::string>{"dongmuc.txt", "vedongmuc.txt"}));
    EXPECT_TRUE(hop.messages().empty());
}
