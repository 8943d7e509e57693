// The quantity commands of the plug-in run as a user runs them: dialog 106
// and its station choosers, the six tables written through the save dialog
// with the station computation, and the summary table drawn by xkl.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../tracdoc/nentracdoc.h"
#include "cdocdata.h"
#include "hthotroluachotuden.h"
#include "khoiluong/baocao.h"
#include "text/format.h"
#include "tracngang/odientich.h"
#include "ui/document.h"

using lv::Str;
using lvtest::NenTracDoc;
using namespace lv::cad;
namespace odt = lv::tracngang::odientich;

namespace {

// Binary mode keeps the CR LF pairs as they are stored. A file that cannot be opened gives an
// empty string, not an error.
std::string docTep(const std::string& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// Cuts at each CR LF and drops the pair: a, CR LF, CR LF, b, CR LF gives "a", "" and "b". After
// the loop dau stands just past the last pair, so it equals the size only if no text follows; such
// a tail fails the expectation and is not returned. An absent file gives an empty list and passes,
// so the line count has to be checked before indexing.
std::vector<std::string> dongTep(const std::string& p) {
    std::vector<std::string> v;
    const std::string b = docTep(p);
    size_t dau = 0;
    for (size_t lf; (lf = b.find("\r\n", dau)) != std::string::npos; dau = lf + 2) v.push_back(b.substr(dau, lf - dau));
    EXPECT_EQ(dau, b.size()) << "a line without CR LF";
    return v;
}

// Stations are numbered from 1. datCoc fills the input of one station but leaves sotracngang
// alone, so each test sets that count itself. The ground reaches 20 m to both sides while the
// slopes end at roughly 3.5 + 1 + 2 x 1.5 = 7.5 m, so they meet it.
class KhoiLuong : public NenTracDoc {
protected:
    // A symmetric fill section: ground at 8, a 7 m pavement at 10 with 1 m
    // shoulders and 1:1.5 slopes.
    void datCoc(int i, const char* ten, const char* km, const char* m) {
        CDocData& d = layCDocData();
        const auto k = static_cast<size_t>(i);
        d.tenmatcat[k] = Str(ten);
        d.lytrinhkm[k] = Str(km);
        d.lytrinhm[k] = Str(m);
        d.tunhien[k] = Str("-20.000 8.000\r\n0.000 8.000\r\n20.000 8.000\r\n");
        d.matduong[k] = Str("-3.500 \t2.000*\r\n3.500 \t2.000*\r\n");
        d.caodothietke[k] = Str("10");
        d.mucsosanh[k] = Str("0");
        d.lechtam[k] = Str("0");
        d.bletrai[k] = d.blephai[k] = Str("1");
        d.iletrai[k] = d.ilephai[k] = Str("6");
        d.mnentrai[k] = d.mnenphai[k] = Str("1.5");
        // Both marks are cleared here, so a test that needs a bridge end or a culvert must set it
        // after its datCoc calls.
        d.daucau[k] = 0;
        d.congngang[k] = 0;
    }

    std::string duongDan(const char* ten) const { return (thuMuc() / ten).string(); }
};

// Answers are queued before doModal and run while the dialog is open; the items and preselections
// are copied out there, and the results are read from the dialog object once doModal has returned.
TEST_F(KhoiLuong, RangeDialogListsEveryStationAndReturnsTheChosenIndices) {
    CDocData& d = layCDocData();
    d.sotracngang = 3;
    datCoc(1, "A", "0", "0");
    datCoc(2, "B", "0", "500");
    datCoc(3, "C", "1", "250.5");

    std::vector<Str> tu, den;
    int selTu = -1, selDen = -1;
    ui_.answerDialog(
        [&](lv::ui::DialogDriver& dr) {
            const auto& h = static_cast<hthotroluachotuden&>(dr.dialog());
            tu = h.combotu->items();
            den = h.comboden->items();
            selTu = h.combotu->curSel();
            selDen = h.comboden->curSel();
            dr.ok();
        },
        hthotroluachotuden::IDD);
    hthotroluachotuden h;
    h.dongtieude = Str("Caâu hoûi");
    ASSERT_EQ(h.doModal(), lv::ui::IdOk);
    // An entry joins the station number with the km and m texts as stored, so "250.5" keeps its
    // decimal; the names A, B and C do not appear.
    const std::vector<Str> mong{Str("1 Km0+0"), Str("2 Km0+500"), Str("3 Km1+250.5")};
    EXPECT_EQ(tu, mong);
    EXPECT_EQ(den, mong);
    EXPECT_EQ(selTu, 0);
    EXPECT_EQ(selDen, 2);
    // The choosers count from 0 and the stations from 1, so selections 0 and 2 come back as 1 and
    // 3.
    EXPECT_EQ(h.tumatcat, 1);
    EXPECT_EQ(h.denmatcat, 3);
    EXPECT_EQ(h.dongtieude, Str("Caâu hoûi"));

    // A first station after the last is returned as chosen; a value typed
    // with the choosers comes back with them.
    hthotroluachotuden nguoc;
    ui_.answerDialog([](lv::ui::DialogDriver& dr) {
        dr.type(hthotroluachotuden::IDC_GIATRI, Str("0.5"));
        dr.select(hthotroluachotuden::IDC_COMBO_TU, 2);
        dr.select(hthotroluachotuden::IDC_COMBO_DEN, 0);
        dr.ok();
    });
    ASSERT_EQ(nguoc.doModal(), lv::ui::IdOk);
    EXPECT_EQ(nguoc.tumatcat, 3);
    EXPECT_EQ(nguoc.denmatcat, 1);
    EXPECT_EQ(nguoc.giatri, Str("0.5"));

    // A locked value: the edit cannot be used and the preset comes back.
    hthotroluachotuden khoa;
    khoa.khoagiatri = 1;
    khoa.giatri = Str("2");
    bool biKhoa = false;
    ui_.answerDialog([&](lv::ui::DialogDriver& dr) {
        biKhoa = !dr.dialog().control(hthotroluachotuden::IDC_GIATRI)->isEnabled();
        dr.ok();
    });
    ASSERT_EQ(khoa.doModal(), lv::ui::IdOk);
    EXPECT_TRUE(biKhoa);
    EXPECT_EQ(khoa.giatri, Str("2"));

    // No station: empty choosers, the range 1..0.
    d.sotracngang = 0;
    hthotroluachotuden rong;
    ui_.answerDialog([](lv::ui::DialogDriver& dr) { dr.ok(); });
    ASSERT_EQ(rong.doModal(), lv::ui::IdOk);
    EXPECT_EQ(rong.combotu->count(), 0);
    EXPECT_EQ(rong.tumatcat, 1);
    // With 1 and 0 a loop from the first to the last station runs zero times.
    EXPECT_EQ(rong.denmatcat, 0);
}

TEST_F(KhoiLuong, EachTableIsWrittenThroughItsSaveDialogFromTheStationComputation) {
    CDocData& d = layCDocData();
    d.sotracngang = 3;
    datCoc(1, "C1", "0", "0");
    datCoc(2, "C2", "0", "20");
    datCoc(3, "C3", "0", "50");
    // The three stations have equal input, so the area computed for station 1 serves for all. The
    // check above 1.0 keeps the comparisons below from being met by a table of zeros.
    d.tinhtoantracngang(1);
    const double dap = d.ketquatracngang.dientich[odt::kDapNgoai]; // the outer fill of every station
    ASSERT_GT(dap, 1.0);

    const struct {
        const char* lenh;
        const char* tieuDe;
        const char* dongTieuDe;
        // Counts the lines above the first station, which is also the index of that station's row:
        // 6 gives 12 lines in all, 8 gives 14.
        size_t soDongDau;
    } bang[] = {
        {"hcdc", "CHO TÊN FILE.TXT KHỐI LƯỢNG VÉT + ĐÁNH CẤP", "\tBANG TINH KHOI LUONG VET, DANH CAP & DAO KHUON", 6},
        {"ddpn", "CHO TÊN FILE.TXT KHỐI LƯỢNG ĐÀO ĐẮP PHẦN NGOÀI", "\tBANG TINH KHOI LUONG DAO DAP PHAN NGOAI", 6},
        {"klmd", "CHO TÊN FILE.TXT KHỐI LƯỢNG PHẦN MẶT ĐƯỜNG", "\tBANG TINH KHOI LUONG PHAN MAT DUONG", 6},
        {"klmr", "CHO TÊN FILE.TXT KHỐI LƯỢNG PHẦN MỞ RỘNG", "\tBANG TINH KHOI LUONG PHAN MO RONG", 6},
        {"ctdd", "CHO TÊN FILE.TXT KHỐI LƯỢNG - XUẤT 1 BẢNG KHỐI LƯỢNG", "\tBANG CHI TIET TONG HOP KHOI LUONG DAO DAP",
         8},
        {"bkl", "CHO TÊN FILE.TXT KHỐI LƯỢNG - XUẤT 1 BẢNG KHỐI LƯỢNG", "\tBANG TINH TONG CAC KHOI LUONG", 8},
    };
    for (const auto& b : bang) {
        // Cleared on each pass, so that the single event expected below belongs to this table's
        // command.
        ui_.clear();
        const std::string p = duongDan((std::string(b.lenh) + ".txt").c_str());
        ui_.answerFile(Str(p.c_str()));
        ASSERT_EQ(lenh(b.lenh), Status::Ok) << b.lenh;
        ASSERT_EQ(ui_.events().size(), 1u) << b.lenh;
        const auto& hoi = ui_.events()[0].file;
        EXPECT_EQ(hoi.title, Str(b.tieuDe)) << b.lenh;
        EXPECT_EQ(hoi.fileName, Str("*.txt")) << b.lenh;
        EXPECT_EQ(hoi.filter, Str("Files (*.txt)|*.txt||"));
        EXPECT_TRUE(hoi.overwritePrompt);
        const auto v = dongTep(p);
        // This has to stop the test before v[2] is read, since an unwritten file yields no lines
        // at all.
        ASSERT_EQ(v.size(), b.soDongDau + 6) << b.lenh; // stations 1, 1-2, 2, 2-3, 3 and the totals
        EXPECT_EQ(v[2], b.dongTieuDe) << b.lenh;
    }

    // The outer fill with the interval lengths 20 and 30: its total is 50 times the area.
    const auto ngoai = dongTep(duongDan("ddpn.txt"));
    EXPECT_EQ(ngoai[6], "C1\t0\t       \t0.00\t" + d.doichuoi(2, static_cast<float>(dap)).toUtf8() + "\t0.00");
    // Both ends of an interval have the same area, so its volume is the area times 20 or 30. Each
    // product is rounded to single precision before the sum; multiplying the double by 50 could
    // give another last digit in the text.
    EXPECT_EQ(ngoai.back(), "TONG KHOI LUONG (M3)\t\t\t\t\t\t\t\t\t0.00\t" +
                                d.doichuoi(2, static_cast<float>(static_cast<float>(dap) * 20.0f) +
                                                  static_cast<float>(static_cast<float>(dap) * 30.0f))
                                    .toUtf8() +
                                "\t0.00");
    // The tables change no station input.
    EXPECT_EQ(d.sotracngang, 3);
    EXPECT_EQ(d.lytrinhm[2], Str("20"));
}

// Three dialogs in order: klmd saved, klmd cancelled, klmr cancelled. The second must offer the
// path of the first, while klmr, which has saved nothing yet, still offers the bare pattern.
TEST_F(KhoiLuong, EachTableRemembersItsOwnFileAndCancelWritesNothing) {
    CDocData& d = layCDocData();
    d.sotracngang = 2;
    datCoc(1, "C1", "0", "0");
    datCoc(2, "C2", "0", "20");
    const std::string p = duongDan("mat.txt");
    ui_.answerFile(Str(p.c_str()));
    ASSERT_EQ(lenh("klmd"), Status::Ok);
    ui_.cancelFile();
    ASSERT_EQ(lenh("klmd"), Status::Ok);
    ui_.cancelFile();
    ASSERT_EQ(lenh("klmr"), Status::Ok);
    const auto& ev = ui_.events();
    ASSERT_EQ(ev.size(), 3u);
    EXPECT_EQ(ev[1].file.fileName, Str(p.c_str()));
    EXPECT_EQ(ev[2].file.fileName, Str("*.txt"));
    EXPECT_TRUE(ui_.messages().empty());
    // The cancelled klmr dialog held "*.txt" as its name; that text must not end up as a file.
    EXPECT_FALSE(std::filesystem::exists(duongDan("*.txt")));
}

TEST_F(KhoiLuong, AFileThatCannotBeWrittenIsReportedAndTheOldOneKept) {
    CDocData& d = layCDocData();
    d.sotracngang = 2;
    datCoc(1, "C1", "0", "0");
    datCoc(2, "C2", "0", "20");
    // The folders khong/co are not created by the test, so the file cannot be opened for writing.
    const std::string thieu = duongDan("khong/co/bang.txt");
    ui_.answerFile(Str(thieu.c_str()));
    // The command returns Ok even though the save fails; the failure shows only in the message.
    ASSERT_EQ(lenh("bkl"), Status::Ok);
    ASSERT_EQ(ui_.messages().size(), 1u);
    EXPECT_EQ(ui_.messages()[0], lv::ui::Document::cannotSaveMessage(Str(thieu.c_str())));
    EXPECT_FALSE(std::filesystem::exists(thieu));
}

TEST_F(KhoiLuong, SummaryTableDrawnAtThePickedPoint) {
    CDocData& d = layCDocData();
    d.sotracngang = 4;
    datCoc(1, "A", "0", "0");
    datCoc(2, "B", "0", "100");
    // C lies at 3050 m once its km is cut to 3, and D at 3060 m. Taken as 3.9 km, C would lie at
    // 3950 m, beyond D.
    datCoc(3, "C", "3.9", "50");
    datCoc(4, "D", "3", "60");
    // Without this mark B-C would add 3050 - 100 = 2950 m to every volume.
    d.daucau[2] = 1; // B: the interval B-C counts nothing
    d.daucau[4] = 1; // the last station counts no interval but is listed
    d.congngang[1] = 1;
    d.congngang[3] = 2; // only a mark of 1 is a culvert
    d.tinhtoantracngang(1);
    const float dap = static_cast<float>(d.ketquatracngang.dientich[odt::kDapNgoai]);
    const double h = d.caochutracngang;
    // The literal coordinates below hold only for this height: 100 + 36 x 1.75 = 163, 200 - 60 x
    // 1.75 = 95 and 1.25 x 1.75 = 2.1875.
    ASSERT_DOUBLE_EQ(h, 1.75);

    ASSERT_EQ(lenh("xkl", {"100,200"}), Status::Ok);
    const auto chu = cac<Text>(Str("0"));
    const auto duong = cac<Line>(Str("0"));
    // One title, 30 rows of three texts, two list headings and three listed stations make 96.
    ASSERT_EQ(chu.size(), 1u + 90u + 2u + 3u);
    // The first of the five is the top line and the fifth the right edge; the other 30 end with
    // the bottom line, which fits one line under each row of 2h.
    ASSERT_EQ(duong.size(), 5u + 30u);

    // The title 1.5h above the top line, 1.25h high.
    EXPECT_EQ(chu[0]->text, Str("\tBAÛNG TOÅNG HÔÏP KHOÁI LÖÔÏNG\n"));
    EXPECT_EQ(chu[0]->position, (Point3d{100 + 3 * h, 200 + 1.5 * h, 0}));
    EXPECT_DOUBLE_EQ(chu[0]->height, 2.1875);
    // The frame: 36h wide, 60h high.
    EXPECT_EQ(duong[0]->start, (Point3d{100, 200, 0}));
    EXPECT_EQ(duong[0]->end, (Point3d{163, 200, 0}));
    EXPECT_EQ(duong[4]->start, (Point3d{163, 200, 0}));
    EXPECT_EQ(duong[4]->end, (Point3d{163, 95, 0}));
    EXPECT_EQ(duong.back()->start, (Point3d{100, 95, 0}));

    // Row 3, the outer fill: over A-B (100 m) and C-D (km 3.9 counts as km 3: 10 m).
    const Text* nhan = chu[1 + 3 * 2];
    const Text* so = chu[1 + 3 * 2 + 1];
    EXPECT_EQ(nhan->text, Str("Khoái löôïng ñaép phaàn ngoaøi"));
    EXPECT_EQ(nhan->position, (Point3d{100 + 0.5 * h, 200 - 5 * h, 0}));
    EXPECT_EQ(nhan->horizontalMode, TextHorzMode::Left);
    EXPECT_EQ(nhan->verticalMode, TextVertMode::Middle);
    EXPECT_EQ(so->text, d.doichuoi(2, dap * 100.0f + dap * 10.0f));
    EXPECT_EQ(so->position, (Point3d{100 + 25.5 * h, 200 - 5 * h, 0}));
    EXPECT_EQ(chu[1 + 3 * 2 + 2]->text, Str("m3"));
    // Row 30, the box cut of sections without one, reads 0.
    EXPECT_EQ(chu[1 + 29 * 3]->text, Str("Khoái löôïng ñaøo khuoân ñöôøng"));
    EXPECT_EQ(chu[1 + 29 * 3 + 1]->text, Str("0.00"));

    // The lists: bridge ends under heading I, culverts (mark 1) under heading II.
    const std::vector<Str> danhSach{Str("I. CAÙC MAËT CAÉT COÙ ÑAÙNH DAÁU ÑAÀU CAÀU"), Str("- Km0+100"),
                                    Str("- Km3+60"), Str("II. CAÙC MAËT CAÉT COÙ ÑAÙNH DAÁU THIEÁT KEÁ COÁNG"),
                                    Str("- Km0+0")};
    // The first heading is 3h below the frame, which ends at 60h. Entries follow in steps of 1.5h,
    // and the second heading stands 3h below the last entry of the first list.
    const std::vector<double> y{200 - 63 * h, 200 - 64.5 * h, 200 - 66 * h, 200 - 69 * h, 200 - 70.5 * h};
    for (size_t k = 0; k < danhSach.size(); ++k) {
        // The list texts start after the title and the 90 row texts, at index 91.
        const Text* t = chu[91 + k];
        EXPECT_EQ(t->text, danhSach[k]) << k;
        EXPECT_NEAR(t->position.y, y[k], 1e-9) << k;
        EXPECT_DOUBLE_EQ(t->position.x, (k == 0 || k == 3) ? 100 : 100 + h) << k;
    }

    // Cancelling the pick draws nothing more.
    ASSERT_EQ(lenh("xkl", {"*cancel*"}), Status::Ok);
    EXPECT_EQ(cac<Text>(Str("0")).size(), chu.size());
}

} // namespace
