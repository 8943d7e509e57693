// Every file the program writes, written while the disk fills up: the file
// that was there stays byte for byte, no temporary file is left beside it, and
// the message says that the old file is kept only when there was one.
#include <filesystem>
#include <functional>
#include <string>

#include "file_size_limit.h"
#include "khoiluong/khoiluong.h"
#include "ketcaumat.h"
#include "lumviradoc_fixture.h"
#include "tracdoc_mau.h"

using lv::Str;
using namespace doctest;
namespace fs = std::filesystem;

namespace {

std::string u8(const Str& s) { return s.toUtf8(); }

// 186 bytes, as the NovaTDN file of the report.
const std::vector<uint8_t> kTepCu = [] {
    std::vector<uint8_t> b;
    for (int i = 0; i < 186; ++i) b.push_back(static_cast<uint8_t>(i % 2 ? '\n' : 'A' + i % 26));
    return b;
}();

class GhiLoi : public CoHopThoai {
protected:
    void SetUp() override {
        d = taoDoc();
        tracdocmau::themMatCat(*d, 0, 10);
        tracdocmau::themMatCat(*d, 20, 11);
        tracdocmau::themMatCat(*d, 40, 12);
        tracdocmau::themDinh(*d, 0, 10);
        tracdocmau::themDinh(*d, 40, 12);
        d->tinhtoantracdoc();
    }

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
    const char* ten;
    const char* tep;
    std::function<Str(GhiLoi&, ClumviraDoc&, lv::ui::HeadlessBackend&, const Str&)> chay;
};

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
    {"quantity table", "bang.txt",
     [](GhiLoi&, ClumviraDoc& d, lv::ui::HeadlessBackend&, const Str& path) {
         return khoiluong::ghibang(d, khoiluong::Bang::MotBang, path.toUtf8());
     }},
    {"pavement structure (.mat)", "tn.mat",
     [](GhiLoi&, ClumviraDoc&, lv::ui::HeadlessBackend& hop, const Str& path) {
         kertavo::KetCauMat k;
         k.chuoimatduong = Str("-3.500 \t2.000*\r\n3.500 \t2.000*\r\n-3.500 \t2.000*\r\n3.500 \t2.000*\r\n");
         kertavo::writeKetcaumatFile(path, k);
         return thongBaoCuoi(hop);
     }},
    {"project (Save)", "duan.lvr",
     [](GhiLoi&, ClumviraDoc& d, lv::ui::HeadlessBackend& hop, const Str& path) {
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
        Str thongbao;
        {
            lvtest::FileSizeLimit day(64);
            ASSERT_TRUE(day.ok());
            thongbao = x.chay(*this, *d, hop, path);
        }
        EXPECT_EQ(docTep(path), kTepCu);
        EXPECT_EQ(tepTrongThuMuc(), std::vector<std::string>{x.tep});
        EXPECT_EQ(u8(thongbao), "Không ghi được tệp " + u8(path) + ". Tệp cũ trên đĩa vẫn giữ nguyên.");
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
        EXPECT_EQ(u8(thongbao), "Không ghi được tệp " + u8(path) + ".");
    }
}

TEST_F(GhiLoi, WithRoomEveryExportReplacesTheOldFileWhole) {
    for (const Xuat& x : kXuat) {
        SCOPED_TRACE(x.ten);
        const Str path = thuMuc.tep(x.tep);
        ghiTep(path, kTepCu);
        hop.clear();
        EXPECT_EQ(u8(x.chay(*this, *d, hop, path)).find("Không ghi được"), std::string::npos);
        const auto moi = docTep(path);
        EXPECT_NE(moi, kTepCu);
        EXPECT_GT(moi.size(), 64u);
        EXPECT_EQ(tepTrongThuMuc(), std::vector<std::string>{x.tep});
        fs::remove(path.toUtf8());
    }
}
