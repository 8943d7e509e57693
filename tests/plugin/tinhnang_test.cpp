// Features of the plug-in run as a user runs them: through their commands in
// the host, with the route chosen first.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "banghi.h"
#include "cad/host.h"
#include "cdata.h"
#include "cdocdata.h"
#include "duongcong_cu.h"
#include "f3f4dlg.h"
#include "file_size_limit.h"
#include "htbinhdothongso.h"
#include "httracdocthongso.h"
#include "httracngangthongso.h"
#include "htxoacachangmuc.h"
#include "khelop.h"
#include "plugin_tuyen1.h"
#include "text/format.h"
#include "ui/prompt.h"

using lv::Str;
using namespace lv::cad;

namespace {

// Runs the plug-in's commands by name through the host and checks what they leave behind. A test
// queues the file or dialog answers in ui_ first, then runs the command, then reads the drawing,
// the messages, the written file, or the route records behind layCDocData() and layCData(). Those
// records are shared with the plug-in, so a test sets the counts it depends on before running.
// Some tests skip the command and call the drawing and erasing functions directly. Station and
// curve slots are filled from index 1, and the count fields decide how many of them are in use.
class TinhNang : public lvtest::PlugInTuyen1 {
protected:
    // Looked up again on each call, so a test holds no reference of its own to the working
    // database between commands.
    Database& db() { return *workingDatabase(); }

    // Collects the entities of type T on layer lop in model space order, which is why tests can
    // match index 0 with the first thing drawn. The pointers are borrowed from the database: fetch
    // them again after a command that draws or erases.
    template <class T>
    std::vector<const T*> cac(const char* lop) const {
        std::vector<const T*> ra;
        for (ObjectId id : workingDatabase()->modelSpace()) {
            const T* e = workingDatabase()->peekAs<T>(id);
            // The type test lets one layer hold several kinds of entity and still be counted by
            // kind. Skipping erased entities is what lets the eraser tests read an empty result as
            // success.
            if (e && !e->isErased() && e->layer() == Str(lop)) ra.push_back(e);
        }
        return ra;
    }

    // Writes noiDung to a file named ten in the test's folder, replacing one of that name, and
    // returns its path ready for answerFile.
    std::string tep(const char* ten, const std::string& noiDung) {
        const std::string p = (thuMuc() / ten).string();
        // Binary mode keeps the \r\n of the test data as written. The stream is a temporary, so
        // the file is flushed and closed at the end of this statement, before a command opens it.
        std::ofstream(p, std::ios::binary) << noiDung;
        return p;
    }
};

TEST_F(TinhNang, SpotHeightsFromACoordinateFile) {
    // Two decimals turn 12.3456 into the label 12.35, while the points keep the full elevation.
    // The next setting is the text height checked below.
    layCData().solebandodiahinh = 2;
    layCData().caochucaododh = 2.5;
    // Three lines: a named point with x, y and elevation, a bare elevation, and an empty one. The
    // last \r\n ends the third line and does not begin a fourth, hence three entities on each
    // layer.
    ui_.answerFile(Str(tep("diem.txt", "P1\t1000.5\t2000.25\t12.3456\r\n12.5\r\n\r\n")));
    ASSERT_EQ(host().commands().run(Str("cdtep")), Status::Ok);
    // Zero means the command took the queued file name; a leftover answer would show that it never
    // asked.
    EXPECT_EQ(ui_.pendingAnswers(), 0u);

    const auto luoi = cac<PointEntity>("LVRDHCDLUOITAMGIAC1");
    const auto caoTrinh = cac<PointEntity>("LVRDHCDCAOTRINH1");
    const auto chu = cac<Text>("LVRDHCDCTRINHTEXT1");
    ASSERT_EQ(luoi.size(), 3u);
    ASSERT_EQ(caoTrinh.size(), 3u);
    ASSERT_EQ(chu.size(), 3u);
    EXPECT_EQ(luoi[0]->position, (Point3d{1000.5, 2000.25, 12.3456}));
    EXPECT_EQ(caoTrinh[0]->position, (Point3d{1000.5, 2000.25, 12.3456}));
    EXPECT_EQ(chu[0]->text, Str("12.35"));
    // The label lies at elevation 0 even though its point is at 12.3456; the height is carried by
    // the text alone.
    EXPECT_EQ(chu[0]->alignmentPoint, (Point3d{1000.5, 2000.25, 0}));
    EXPECT_EQ(chu[0]->horizontalMode, TextHorzMode::Left);
    EXPECT_EQ(chu[0]->verticalMode, TextVertMode::Middle);
    EXPECT_DOUBLE_EQ(chu[0]->height, 2.5);
    EXPECT_TRUE(chu[0]->xData(Str("LYTRINHTN")).empty());
    // A line without TAB is all elevation; an empty line is a point at the origin.
    EXPECT_EQ(luoi[1]->position, (Point3d{0, 0, 12.5}));
    EXPECT_EQ(chu[1]->text, Str("12.50"));
    EXPECT_EQ(luoi[2]->position, (Point3d{0, 0, 0}));
    EXPECT_EQ(chu[2]->text, Str("0.00"));

    // The dialog offers the file chosen last; running again doubles everything.
    ui_.answerFile(Str((thuMuc() / "diem.txt").string()));
    ASSERT_EQ(host().commands().run(Str("cdtep")), Status::Ok);
    // The second run adds three labels to the three already there, so the command does not clear
    // its earlier drawing.
    EXPECT_EQ(cac<Text>("LVRDHCDCTRINHTEXT1").size(), 6u);
    ASSERT_GE(ui_.events().size(), 1u);
}

TEST_F(TinhNang, CoordinateFileCancelledOrMissingDrawsNothing) {
    // The baseline for both halves: neither the cancelled run nor the missing file may add an
    // entity.
    const auto truoc = db().modelSpace().size();
    ui_.cancelFile();
    ASSERT_EQ(host().commands().run(Str("cdtep")), Status::Ok);
    // Cancelling is silent, whereas a file that cannot be found gives one message naming it. The
    // count of 1 further down depends on this list being empty here.
    EXPECT_TRUE(ui_.messages().empty());
    ui_.answerFile(Str((thuMuc() / "khongco.txt").string()));
    ASSERT_EQ(host().commands().run(Str("cdtep")), Status::Ok);
    ASSERT_EQ(ui_.messages().size(), 1u);
    EXPECT_NE(ui_.messages()[0].find(Str("khongco.txt")), -1);
    EXPECT_EQ(db().modelSpace().size(), truoc);
}

TEST_F(TinhNang, ProfilePrimitivesJustifyAtTheirPoint) {
    const Str lop("LVRDHCDCAOTRINH1");
    httracdocthongso::TextTN0MidLeft(10, 20, 2.5, Str("a"), lop);
    httracdocthongso::TextTN90TopLeft(1, 2, 3, Str("b"), lop);
    httracdocthongso::veraLineEntity(0, 0, 5, 5, lop);
    // The same line drawn through the section module's function; the two results are compared
    // point by point below.
    httracngangthongso::veraLineEntity(0, 0, 5, 5, lop);
    httracdocthongso::veraCircleEntity(1, 1, 4, lop);
    httracdocthongso::veraSplineEntity(0, 0, 1, 1, 2, 0, lop);

    const auto chu = cac<Text>("LVRDHCDCAOTRINH1");
    ASSERT_EQ(chu.size(), 2u);
    EXPECT_EQ(chu[0]->alignmentPoint, (Point3d{10, 20, 0}));
    EXPECT_EQ(chu[0]->rotation(), 0.0);
    // An exact comparison: the rotation is this constant of twelve decimals. Pi/2 at full double
    // precision differs by about 1e-13 and would fail here.
    EXPECT_EQ(chu[1]->rotation(), 1.570796326795);
    EXPECT_EQ(chu[1]->verticalMode, TextVertMode::Top);
    const auto duong = cac<Line>("LVRDHCDCAOTRINH1");
    ASSERT_EQ(duong.size(), 2u);
    EXPECT_EQ(duong[0]->start, duong[1]->start);
    EXPECT_EQ(duong[0]->end, duong[1]->end);
    ASSERT_EQ(cac<Circle>("LVRDHCDCAOTRINH1").size(), 1u);
    EXPECT_EQ(cac<Circle>("LVRDHCDCAOTRINH1")[0]->radius, 4.0);
    ASSERT_EQ(cac<Spline>("LVRDHCDCAOTRINH1").size(), 1u);
    EXPECT_EQ(cac<Spline>("LVRDHCDCAOTRINH1")[0]->fitPoints.size(), 3u);

    // An append that cannot happen leaves the caller's id as it was.
    ObjectId id;
    // 77 is an arbitrary mark: if postToDb wrote to the id after failing to append a null entity,
    // the mark would be gone.
    id.handle = 77;
    htbinhdothongso::postToDb(nullptr, &id);
    EXPECT_EQ(id.handle, 77u);
    // The opposite case: a real entity with no place to return its id. The call has to cope with
    // the null pointer.
    htbinhdothongso::postToDb(std::make_unique<Line>(), nullptr);
}

// Reads the file as raw bytes, so line ends are compared too. A file that cannot be opened gives
// an empty string, the same as an empty file.
std::string docTep(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Fills slot i of the station records. The kilometre part is fixed at 0, so m is the whole
// chainage. Ground is one row per point, offset, TAB, elevation, with an optional star, and the
// row at offset 0 is the centre. The caller sets sotracngang itself; other fields of the slot keep
// their values.
void datCoc(int i, const char* ten, const char* m, const char* tunhien) {
    CDocData& doc = layCDocData();
    doc.tenmatcat[static_cast<size_t>(i)] = Str(ten);
    doc.lytrinhkm[static_cast<size_t>(i)] = Str("0");
    doc.lytrinhm[static_cast<size_t>(i)] = Str(m);
    doc.tunhien[static_cast<size_t>(i)] = Str(tunhien);
}

TEST_F(TinhNang, NovaExportOfAnEmptyRouteIsItsHeader) {
    // Stations, curves and level points can each give POLE rows, so all three counts must be zero
    // for the file to hold just its two header lines.
    layCDocData().sotracngang = 0;
    layCData().soduongcongnam = 0;
    layCData().sodiemtntd = 0;
    const auto tep = thuMuc() / "rong.ntd";
    ui_.answerFile(Str(tep.string()));
    ASSERT_EQ(host().commands().run(Str("snova")), Status::Ok);
    ASSERT_EQ(ui_.messages().size(), 1u);
    EXPECT_EQ(ui_.messages()[0].right(5), Str("\nOK. "));
    EXPECT_EQ(docTep(tep), "TDN\tVersion 3.2\r\nSYMBOLS\tND\tTD\tP\tTC\tNC\r\n");
}

TEST_F(TinhNang, NovaExportWritesPolesInChainageOrderWithTheirTargets) {
    CDocData& doc = layCDocData();
    CData& data = layCData();
    doc.sotracngang = 2;
    // Listed out of order: the file is in order of chainage.
    datCoc(1, "C2", "1300", "-3.500 \t11.000*\r\n0.000 \t11.500\r\n3.500 \t11.000*\r\n");
    datCoc(2, "C1", "1000",
           "-5.000 \t10.000\r\n-1.000 \t11.000\r\n0.000 \t12.000\r\n2.000 \t11.500\r\n6.000 \t10.500\r\n");
    data.soduongcongnam = 2;
    // This curve shares chainage 1000 with station C1, so it gets no POLE of its own and its angle
    // goes into C1's row. The second curve meets no station and becomes the row P2 with elevation
    // 0.
    data.dc_lytrinhphangiac[1] = 1000.0f;
    data.dc_goc[1] = Str("30d0'0");
    data.dc_lytrinhphangiac[2] = 1234.567f;
    data.dc_goc[2] = Str("10d0'0");
    data.sodiemtntd = 2;
    // H10 lies at C1's chainage and is not written again. H11 at 1100 stands alone, so it gets a
    // POLE with its own level, 11.25, and the straight angle.
    data.lytrinhtntd[1] = 1000.0f;
    data.caodotntd[1] = 12.0f;
    data.tencoctntd[1] = Str("H10");
    data.lytrinhtntd[2] = 1100.0f;
    data.caodotntd[2] = 11.25f;
    data.tencoctntd[2] = Str("H11");

    const auto tep = thuMuc() / "tuyen.ntd";
    ui_.answerFile(Str(tep.string()));
    ASSERT_EQ(host().commands().run(Str("snova")), Status::Ok);

    // A curve's angle is pi plus its deviation in radians. The expected text is built with the
    // single-precision 3.1415927f because its rounding, about 1e-7, is visible in ten decimals;
    // the straight rows carry 3.141592653590 instead.
    const std::string goc1 =
        lv::format("%.10f", static_cast<double>(3.1415927f + doc.doidophutgiaysangradian(Str("30d0'0")))).toUtf8();
    const std::string goc2 =
        lv::format("%.10f", static_cast<double>(3.1415927f + doc.doidophutgiaysangradian(Str("10d0'0")))).toUtf8();
    // Targets go outwards from the centre, left side first: C1's left rows come out as -1 then -5,
    // although the ground lists -5 first. The curve chainage 1234.567 is held as a float, which
    // prints as 1234.56702.
    EXPECT_EQ(docTep(tep), "TDN\tVersion 3.2\r\nSYMBOLS\tND\tTD\tP\tTC\tNC\r\n"
                           "POLE\tC1\t1000.00000 \t12.00000 \t9000000.00000\t0.00000\t" +
                               goc1 +
                               "\r\n"
                               "TARGETL\t-1.00000\t11.00000\tNOBLOCK*0*\t0\r\n"
                               "TARGETL\t-5.00000\t10.00000\tNOBLOCK*0*\t0\r\n"
                               "TARGETR\t2.00000\t11.50000\tNOBLOCK*0*\t0\r\n"
                               "TARGETR\t6.00000\t10.50000\tNOBLOCK*0*\t0\r\n"
                               "POLE\tH11\t1100.00000 \t11.25000\t9000000.00000\t0.00000\t3.141592653590\r\n"
                               "POLE\tP2 \t1234.56702 \t0.00000\t9000000.00000\t0.00000\t" +
                               goc2 +
                               "\r\n"
                               "POLE\tC2\t1300.00000 \t11.50000 \t9000000.00000\t0.00000\t3.141592653590\r\n"
                               "TARGETL\t-3.50000\t11.00000\tNOBLOCK*0*\t1\r\n"
                               "TARGETR\t3.50000\t11.00000\tNOBLOCK*0*\t2\r\n");
    ASSERT_EQ(ui_.messages().size(), 2u);
    // Here the chainage is rounded to two decimals, so 1234.567 is named as 1234.57.
    EXPECT_NE(ui_.messages()[1].find(Str("Có đỉnh đường cong tại lý trình 1234.57\n")), -1);
}

// The disk fills during the export: the old file stays byte for byte, nothing
// is left beside it, and the message promises the old file only when there was one.
TEST_F(TinhNang, NovaExportOnAFullDiskKeepsTheOldFile) {
    CDocData& doc = layCDocData();
    layCData().soduongcongnam = 0;
    layCData().sodiemtntd = 0;
    doc.sotracngang = 1;
    datCoc(1, "C1", "1000", "-5.000 \t10.000\r\n0.000 \t12.000\r\n6.000 \t10.500\r\n");
    const std::string cu(186, 'A');
    // The first round has an old file to protect. The second has none, so the folder must end up
    // empty and the message must leave out the sentence about the old file.
    for (const bool coTepCu : {true, false}) {
        SCOPED_TRACE(coTepCu ? "old file" : "no old file");
        const auto p = thuMuc() / "tuyen.ntd";
        if (coTepCu) tep("tuyen.ntd", cu);
        ui_.clear();
        ui_.answerFile(Str(p.string()));
        {
            // The header takes 40 bytes and C1's POLE row 68 more, so a limit of 64 lets the
            // export begin but not finish. The block keeps the limit to this one command; the old
            // file was written before it.
            lvtest::FileSizeLimit day(64);
            ASSERT_TRUE(day.ok());
            ASSERT_EQ(host().commands().run(Str("snova")), Status::Ok);
        }
        // Lists the whole folder, so a partly written file under another name would show up as
        // well. This relies on the test's folder holding nothing else.
        std::vector<std::string> ten;
        for (const auto& e : std::filesystem::directory_iterator(thuMuc())) ten.push_back(e.path().filename().string());
        EXPECT_EQ(ten, coTepCu ? std::vector<std::string>{"tuyen.ntd"} : std::vector<std::string>{});
        if (coTepCu) {
            EXPECT_EQ(docTep(p), cu);
        }
        ASSERT_FALSE(ui_.messages().empty());
        EXPECT_EQ(ui_.messages().back().toUtf8(),
                  "Không ghi được tệp " + p.string() + (coTepCu ? ". Tệp cũ trên đĩa vẫn giữ nguyên." : "."));
        // Clears the way for the round without an old file; removing a path that does not exist is
        // not an error.
        std::filesystem::remove(p);
    }
    // With room the export replaces it.
    const auto p = thuMuc() / "tuyen.ntd";
    tep("tuyen.ntd", cu);
    ui_.answerFile(Str(p.string()));
    ASSERT_EQ(host().commands().run(Str("snova")), Status::Ok);
    // rfind with position 0 only tries the start of the text, so this checks that the file begins
    // with the header.
    EXPECT_EQ(docTep(p).rfind("TDN\tVersion 3.2\r\n", 0), 0u);
}

TEST_F(TinhNang, NovaImportMakesStationsCurvesAndDatums) {
    CDocData& doc = layCDocData();
    CData& data = layCData();
    doc.sotracngang = 0;
    // P1 stands before TD1 in the file but after it by chainage, 150 against 100, so file order
    // and station order can be told apart in the checks below.
    const std::string noiDung = "TDN\tVersion 3.2\r\nSYMBOLS\tND\tTD\tP\tTC\tNC\r\n"
                                "POLE\tP1\t150.00000 \t11.00000 \t9000000.00000\t0.00000\t3.6415926536\r\n"
                                "POLE\tTD1\t100.00000 \t12.50000 \t9000000.00000\t0.00000\t3.141592653590\r\n"
                                "TARGETR\t2.00000\t12.00000\tNOBLOCK*0*\t1\r\n"
                                "TARGETL\t-1.50000\t12.25000\tNOBLOCK*0*\t0\r\n"
                                "POLE\tH1\t1250.50000 \t10.00000 \t9000000.00000\t0.00000\t3.5\r\n"
                                "TARGETL\t-2.00000\t9.00000\tNOBLOCK*0*\t0\r\n"
                                "TARGETR\t2.00000\t9.50000\tNOBLOCK*0*\t0\r\n";
    ui_.answerFile(Str(tep("vao.ntd", noiDung)));
    ASSERT_EQ(host().commands().run(Str("onova")), Status::Ok);
    // P1 has no ground but its centre point: its datum cannot be found.
    ASSERT_EQ(ui_.messages().size(), 1u);
    EXPECT_NE(ui_.messages()[0].find(Str("ngoài phạm vi đường thiên nhiên")), -1);

    // Sorted by chainage: TD1, P1, H1.
    ASSERT_EQ(doc.sotracngang, 3);
    EXPECT_EQ(doc.tenmatcat[1], Str("TD1"));
    EXPECT_EQ(doc.tenmatcat[2], Str("P1"));
    EXPECT_EQ(doc.tenmatcat[3], Str("H1"));
    // Chainage 1250.5 is split into kilometre 1 and metre 250.5.
    EXPECT_EQ(doc.lytrinhkm[3], Str("1"));
    EXPECT_EQ(doc.lytrinhm[3], Str("250.5"));
    EXPECT_NE(doc.tunhien[1].find(Str("0.000")), -1);
    EXPECT_NE(doc.tunhien[1].find(Str("12.500")), -1);
    // The star comes from the 1 in the last column of TD1's TARGETR row.
    EXPECT_NE(doc.tunhien[1].find(Str("*")), -1);
    // The expected datums are the centre level less 3: 12.5 gives 9.5 and 10 gives 7. P1, whose
    // datum was not found, gets -3 instead of the 8 its centre level of 11 would give.
    EXPECT_EQ(doc.mucsosanh[1], Str("9.500"));
    EXPECT_EQ(doc.mucsosanh[2], Str("-3.000"));
    EXPECT_EQ(doc.mucsosanh[3], Str("7.000"));

    // The TD mark comes after P1 in the file: P1 has radius 0 and H1 takes the mark.
    ASSERT_EQ(data.soduongcongnam, 2);
    EXPECT_EQ(data.dc_lytrinhphangiac[1], 150.0f);
    EXPECT_EQ(data.dc_bankinh[1], 0.0f);
    EXPECT_EQ(data.dc_goc[1], doc.doiradiansangdophutgiay(3.6415926536 - 3.1415927410125732));
    EXPECT_EQ(data.dc_lytrinhphangiac[2], 1250.5f);
    // Radius is twice the distance from the TD mark over the deviation: 1250.5 - 100 = 1150.5, and
    // 2 * 1150.5 / 0.3584 is about 6420. The long constant is pi as a float holds it.
    EXPECT_FLOAT_EQ(data.dc_bankinh[2], static_cast<float>(2.0 * 1150.5 / std::abs(3.5 - 3.1415927410125732)));
}

TEST_F(TinhNang, NovaImportRadiusFromTheTangentStart) {
    // With TD1 ahead of P1 the mark is known in time: 2 * (150 - 100) / 0.5 = 200. The tolerance
    // takes up the float rounding of pi. The file has no header lines and is still read.
    ui_.answerFile(Str(tep("td.ntd", "POLE\tTD1\t100.00000 \t12.0\t9\t0\t3.141592653590\r\n"
                                     "POLE\tP1\t150.00000 \t12.0\t9\t0\t3.6415926536\r\n")));
    ASSERT_EQ(host().commands().run(Str("onova")), Status::Ok);
    ASSERT_EQ(layCData().soduongcongnam, 1);
    EXPECT_NEAR(layCData().dc_bankinh[1], 200.0, 0.01);
}

// Ground rows before the first station belong to no section: they are left
// out, and the message says so instead of asking to mend a section's centre.
TEST_F(TinhNang, NovaGroundRowsBeforeTheFirstStationAreLeftOutAndSaid) {
    layCDocData().sotracngang = 0;
    ui_.answerFile(Str(tep("truoc.ntd", "TDN\tVersion 3.2\r\n"
                                        "TARGETL\t-1.00000\t11.00000\tNOBLOCK*0*\t0\r\n"
                                        "TARGETR\t1.00000\t11.00000\tNOBLOCK*0*\t0\r\n"
                                        "POLE\tC1\t100.00000 \t12.0\t9\t0\t3.141592653590\r\n"
                                        "TARGETR\t2.00000\t11.50000\tNOBLOCK*0*\t0\r\n")));
    ASSERT_EQ(host().commands().run(Str("onova")), Status::Ok);
    ASSERT_EQ(ui_.messages().size(), 1u);
    EXPECT_EQ(ui_.messages()[0], Str("Tệp có 2 dòng TARGET đứng trước dòng POLE đầu tiên.\nCác điểm này không "
                                     "thuộc trắc ngang nào nên không được đọc."));
    ASSERT_EQ(layCDocData().sotracngang, 1);
    // The dropped left row must not end up in C1's ground, while the row after its POLE must be
    // there.
    EXPECT_EQ(layCDocData().tunhien[1].find(Str("-1.000")), -1);
    EXPECT_NE(layCDocData().tunhien[1].find(Str("2.000")), -1);
}

// A station with more ground rows than a section holds used to keep 98 of
// them without a word; the file is refused as the desktop refuses it, naming
// the station and the rows the file gives it, and the route stays empty.
TEST_F(TinhNang, NovaStationWithMoreGroundRowsThanASectionHoldsRefusesTheFile) {
    // Builds three stations in which only DAY varies: soDiem rows to its right at offsets 1, 2, 3
    // and so on. The stations around it show whether a refusal takes in the whole file.
    const auto tepNova = [](int soDiem) {
        std::string text = "POLE\tK1\t0.00000 \t5.00000 \t9000000.00000\t0.00000\t3.141592653590\r\n"
                           "TARGETL\t-2.00000\t5.10000\tNOBLOCK*0*\t0\r\n"
                           "POLE\tDAY\t20.00000 \t5.00000 \t9000000.00000\t0.00000\t3.141592653590\r\n";
        for (int i = 1; i <= soDiem; ++i)
            text += "TARGETR\t" + std::to_string(i) + ".00000\t5.00000\tNOBLOCK*0*\t0\r\n";
        return text + "POLE\tK3\t40.00000 \t5.00000 \t9000000.00000\t0.00000\t3.141592653590\r\n";
    };
    layCDocData().sotracngang = 0;
    // The centre point counts as a row too: 121 targets make 122 rows, over the 98 a section
    // holds.
    ui_.answerFile(Str(tep("lon.ntd", tepNova(121))));
    ASSERT_EQ(host().commands().run(Str("onova")), Status::Ok);
    ASSERT_EQ(ui_.messages().size(), 1u);
    const std::string m = ui_.messages()[0].toUtf8();
    EXPECT_NE(m.find("Mặt cắt DAY: đường tự nhiên có 122 dòng (121 dòng TARGET); một mặt cắt chỉ giữ được 98 dòng."),
              std::string::npos)
        << m;
    EXPECT_NE(m.find("lon.ntd"), std::string::npos) << m;
    // K1 and K3 would fit, yet they are not loaded either: the file is taken whole or not at all.
    EXPECT_EQ(layCDocData().sotracngang, 0);

    ui_.clear();
    // The largest station that fits: 97 targets and the centre make exactly 98 rows. Finding
    // offset 97 afterwards shows that the last row was kept.
    ui_.answerFile(Str(tep("vua.ntd", tepNova(97))));
    ASSERT_EQ(host().commands().run(Str("onova")), Status::Ok);
    ASSERT_EQ(layCDocData().sotracngang, 3);
    EXPECT_NE(layCDocData().tunhien[2].find(Str("97.000 \t5.000\r\n")), -1);
}

// onova fills an empty route; its entries may still hold stations and curves
// deleted since. Those used to stay in what the file did not give: the design
// level, pavement and ditches of a deleted station on an imported one, the
// transition, widening and superelevation of a deleted curve on an imported
// curve. The route now holds what a new route reading the file holds.
TEST_F(TinhNang, NovaImportKeepsNothingOfTheRoutesEarlierStationsAndCurves) {
    CDocData& doc = layCDocData();
    CData& data = layCData();
    // Puts values in the three slots the import will use, then sets the count to zero, which
    // leaves the slots filled but out of use. The curve rows are prepared the same way below.
    for (size_t i = 1; i <= 3; ++i) {
        doc.caodothietke[i] = Str("13.500");
        doc.matduong[i] = Str("-3.5 \t2*\r\n3.5 \t2*\r\n");
        doc.ranhtrai[i] = 1;
        doc.vlmorong[i] = Str("0.1\r\n");
    }
    doc.sotracngang = 0;
    lvtest::datDuongCongCu(data, 6);
    data.soduongcongnam = 0;
    ui_.answerFile(Str(tep("hai.ntd", "POLE\tTD1\t100.00000 \t12.0\t9\t0\t3.141592653590\r\n"
                                      "TARGETL\t-2.00000\t11.50000\tNOBLOCK*0*\t0\r\n"
                                      "POLE\tP1\t150.00000 \t12.0\t9\t0\t3.6415926536\r\n"
                                      "TARGETR\t2.00000\t11.50000\tNOBLOCK*0*\t0\r\n"
                                      "POLE\tP2\t300.00000 \t12.0\t9\t0\t3.0415926536\r\n")));
    ASSERT_EQ(host().commands().run(Str("onova")), Status::Ok);
    ASSERT_EQ(doc.sotracngang, 3);
    ASSERT_EQ(data.soduongcongnam, 2);

    // A freshly made record is the yardstick: fields the file does not supply must equal its
    // defaults.
    const CDocData moiDoc;
    for (size_t i = 1; i <= 3; ++i) {
        EXPECT_EQ(doc.caodothietke[i].toUtf8(), moiDoc.caodothietke[i].toUtf8()) << i;
        EXPECT_EQ(doc.matduong[i].toUtf8(), moiDoc.matduong[i].toUtf8()) << i;
        EXPECT_EQ(doc.ranhtrai[i], moiDoc.ranhtrai[i]) << i;
        EXPECT_EQ(doc.vlmorong[i].toUtf8(), moiDoc.vlmorong[i].toUtf8()) << i;
    }
    // Curves 1 and 2 take the chainage, angle and radius from the file; every
    // other field, and every row after them, is a new route's.
    const auto moi = std::make_unique<CData>();
    // Copies over the three fields the file supplies, so that the comparison below can only find
    // differences in the others.
    for (size_t k = 1; k <= 2; ++k) {
        moi->dc_lytrinhphangiac[k] = data.dc_lytrinhphangiac[k];
        moi->dc_goc[k] = data.dc_goc[k];
        moi->dc_bankinh[k] = data.dc_bankinh[k];
    }
    // Since the three fields were copied from data itself, the comparison cannot catch a wrong
    // value in them. Curve 1 is therefore checked on its own: 2 * 50 / 0.5 = 200.
    EXPECT_EQ(data.dc_lytrinhphangiac[1], 150.0f);
    EXPECT_NEAR(data.dc_bankinh[1], 200.0, 0.01);
    EXPECT_EQ(lvtest::soTruongDuongCongKhac(data, *moi), 0) << "curve fields that keep the route's earlier values";
}

TEST_F(TinhNang, NovaImportRefusesARouteWithStationsAndAnOversizedFile) {
    // One station is enough for onova to refuse the route; the reason appears on the command line.
    layCDocData().sotracngang = 1;
    ASSERT_EQ(host().commands().run(Str("onova")), Status::Ok);
    ASSERT_EQ(ui_.messages().size(), 1u);
    EXPECT_NE(host().commandLine().text().find(Str("Trong bộ nhớ đang có dữ liệu của tuyến đường 1")), -1);
    EXPECT_EQ(layCDocData().sotracngang, 1);

    layCDocData().sotracngang = 0;
    // A curve already in the records, to show that a refused file leaves them untouched: the count
    // must stay 1 and the chainage 42.
    layCData().soduongcongnam = 1;
    layCData().dc_lytrinhphangiac[1] = 42.0f;
    std::string lon;
    // Every POLE here has a bend, so the file breaks both limits, 750 curves against 209 and 750
    // stations against 749. The message expected is the one about curves.
    for (int i = 1; i <= 750; ++i) lon += "POLE\tC\t" + std::to_string(i) + "\t1\t9\t0\t3.5\r\n";
    ui_.clear();
    ui_.answerFile(Str(tep("lon.ntd", lon)));
    ASSERT_EQ(host().commands().run(Str("onova")), Status::Ok);
    ASSERT_EQ(ui_.messages().size(), 1u);
    EXPECT_NE(ui_.messages()[0].find(Str("Tệp có hơn 209 đỉnh đường cong.")), -1);
    EXPECT_EQ(layCDocData().sotracngang, 0);
    EXPECT_EQ(layCData().soduongcongnam, 1);
    EXPECT_EQ(layCData().dc_lytrinhphangiac[1], 42.0f);

    lon.clear();
    // The same 750 rows with the straight angle make no curves, so the station limit is what
    // refuses the file, by one station.
    for (int i = 1; i <= 750; ++i) lon += "POLE\tC\t" + std::to_string(i) + "\t1\t9\t0\t3.141592653590\r\n";
    ui_.clear();
    ui_.answerFile(Str(tep("lon2.ntd", lon)));
    ASSERT_EQ(host().commands().run(Str("onova")), Status::Ok);
    ASSERT_EQ(ui_.messages().size(), 1u);
    EXPECT_NE(ui_.messages()[0].find(Str("Tệp có hơn 749 cọc (trắc ngang).")), -1);
    EXPECT_EQ(layCDocData().sotracngang, 0);
}

TEST_F(TinhNang, NovaExportReadsBackToTheSameStations) {
    CDocData& doc = layCDocData();
    doc.sotracngang = 2;
    datCoc(1, "C1", "100", "-2.000 \t10.000\r\n0.000 \t10.500\r\n3.000 \t10.250*\r\n");
    datCoc(2, "C2", "200", "-1.000 \t11.000\r\n0.000 \t11.500\r\n");
    layCData().soduongcongnam = 0;
    layCData().sodiemtntd = 0;
    const kertavo::f3f4dlg luoi;
    for (int i = 1; i <= 2; ++i)
        doc.tunhien[static_cast<size_t>(i)] = luoi.xulychuoitunhien(doc.tunhien[static_cast<size_t>(i)]);
    // A copy, not a reference, because the import writes into doc.tunhien.
    const CDocData::Tram<Str> tunhien = doc.tunhien;
    ui_.answerFile(Str((thuMuc() / "vong.ntd").string()));
    ASSERT_EQ(host().commands().run(Str("snova")), Status::Ok);
    // onova only fills an empty route, so the count must return to zero before the file is read
    // back.
    doc.sotracngang = 0;
    ui_.answerFile(Str((thuMuc() / "vong.ntd").string()));
    ASSERT_EQ(host().commands().run(Str("onova")), Status::Ok);
    ASSERT_EQ(doc.sotracngang, 2);
    EXPECT_EQ(doc.tenmatcat[1], Str("C1"));
    EXPECT_EQ(doc.lytrinhm[2], Str("200"));
    EXPECT_EQ(doc.tunhien[1], tunhien[1]);
    EXPECT_EQ(doc.tunhien[2], tunhien[2]);
}

TEST_F(TinhNang, ProfileAndPlanErasersTakeOnlyTheirKindsOnTheRouteLayers) {
    const CData& data = layCData();
    // The layer may exist already, so it is added only when absent; the Ok expected from addLayer
    // is for a new layer.
    if (!db().hasLayer(Str("LVRDEXOA"))) {
        EXPECT_EQ(db().addLayer(Str("LVRDEXOA")), lv::cad::Status::Ok);
    }
    (void)db().addLayer(Str("LVRDUONGKHUNGTDT2")); // may be there from the plug-in already
    httracdocthongso::veraLineEntity(0, 0, 1, 1, data.tenlayer[kLopDuongKhungTd]);
    // Entities drawn in this block form pairs: a kind the eraser takes from a layer, and another
    // kind on that layer, or the same kind on another route's layer, which must survive.
    httracdocthongso::TextTN0MidLeft(0, 0, 1, Str("giu"), data.tenlayer[kLopDuongKhungTd]);
    httracdocthongso::veraCircleEntity(0, 0, 1, data.tenlayer[kLopDongThietKeTd]);
    httracdocthongso::veraCircleEntity(0, 0, 1, data.tenlayer[kLopThietKePhuTd]);
    httracdocthongso::veraSplineEntity(0, 0, 1, 1, 2, 0, data.tenlayer[kLopKhungThietKeTd]);
    httracdocthongso::veraLineEntity(0, 0, 1, 1, Str("LVRDEXOA"));
    httracdocthongso::veraLineEntity(0, 0, 1, 1, Str("LVRDUONGKHUNGTDT2"));
    httracdocthongso::veraLineEntity(0, 0, 1, 1, data.tenlayer[kLopBdTimTuyen]);
    httracdocthongso::TextTN0MidLeft(0, 0, 1, Str("xoa"), data.tenlayer[kLopBdTextCCaoDo]);
    auto pl = std::make_unique<Polyline>();
    pl->addVertexAt(0, {0, 0});
    pl->addVertexAt(1, {1, 1});
    // The layer is set while the polyline is still owned here; veraEntity then takes it over.
    ASSERT_EQ(pl->setLayer(data.tenlayer[kLopBdTimTuyen]), Status::Ok);
    htbinhdothongso::veraEntity(std::move(pl));

    // The second round meets a drawing already erased and must neither fail nor take more than the
    // first.
    for (int lan = 0; lan < 2; ++lan) {
        httracdocthongso::xoatracdoc();
        htbinhdothongso::xoabinhdo();
    }
    EXPECT_TRUE(cac<Line>("LVRDUONGKHUNGTDT1").empty());
    EXPECT_EQ(cac<Text>("LVRDUONGKHUNGTDT1").size(), 1u);
    EXPECT_EQ(cac<Circle>(data.tenlayer[kLopDongThietKeTd].toUtf8().c_str()).size(), 1u);
    EXPECT_TRUE(cac<Circle>(data.tenlayer[kLopThietKePhuTd].toUtf8().c_str()).empty());
    EXPECT_TRUE(cac<Spline>(data.tenlayer[kLopKhungThietKeTd].toUtf8().c_str()).empty());
    EXPECT_TRUE(cac<Line>("LVRDEXOA").empty());
    // This layer name ends in 2, so it belongs to another route, and its line stays although the
    // same kind was erased from the layer ending in 1.
    EXPECT_EQ(cac<Line>("LVRDUONGKHUNGTDT2").size(), 1u);
    EXPECT_EQ(cac<Line>(data.tenlayer[kLopBdTimTuyen].toUtf8().c_str()).size(), 1u);
    EXPECT_TRUE(cac<Polyline>(data.tenlayer[kLopBdTimTuyen].toUtf8().c_str()).empty());
    EXPECT_TRUE(cac<Text>(data.tenlayer[kLopBdTextCCaoDo].toUtf8().c_str()).empty());
}

TEST_F(TinhNang, SectionEraserTakesItsLayersAndEveryLineOfNoLength) {
    const CData& data = layCData();
    EXPECT_EQ(db().addLayer(Str("khac")), lv::cad::Status::Ok);
    httracdocthongso::veraLineEntity(0, 0, 1, 1, data.tenlayer[kLopKhungTrongTn]);
    httracdocthongso::TextTN0MidLeft(0, 0, 1, Str("giu"), data.tenlayer[kLopKhungTrongTn]);
    httracdocthongso::TextTN0MidLeft(0, 0, 1, Str("xoa"), data.tenlayer[kLopTextThietKeTn]);
    // Two short lines on a layer that is not the route's: the first is 0.000001 long and counts as
    // having no length, the second is 0.00002 long and stays. The eraser's tolerance therefore
    // lies between them.
    httracdocthongso::veraLineEntity(5, 5, 5, 5.000001, Str("khac"));
    httracdocthongso::veraLineEntity(5, 5, 5.00002, 5, Str("khac"));
    httracngangthongso::xoatracngang();
    EXPECT_TRUE(cac<Line>(data.tenlayer[kLopKhungTrongTn].toUtf8().c_str()).empty());
    EXPECT_EQ(cac<Text>(data.tenlayer[kLopKhungTrongTn].toUtf8().c_str()).size(), 1u);
    EXPECT_TRUE(cac<Text>(data.tenlayer[kLopTextThietKeTn].toUtf8().c_str()).empty());
    ASSERT_EQ(cac<Line>("khac").size(), 1u);
    // Identifies the survivor as the longer of the two lines, which the count alone would not
    // show.
    EXPECT_EQ(cac<Line>("khac")[0]->end.x, 5.00002);
}

TEST_F(TinhNang, EraseCommandErasesWhatWasTickedOnTheChosenRoute) {
    const CData& data = layCData();
    auto diem = std::make_unique<PointEntity>();
    ASSERT_EQ(diem->setLayer(data.tenlayer[kLopCdPhanDiaHinh]), Status::Ok);
    htbinhdothongso::veraEntity(std::move(diem));
    httracdocthongso::TextTN0MidLeft(0, 0, 1, Str("12.35"), data.tenlayer[kLopTextCdPhanDiaHinh]);
    httracdocthongso::TextTN0MidLeft(0, 0, 1, Str("K0"), data.tenlayer[kLopGhiChuLyTrinhBd]);

    // Cancel erases nothing.
    ASSERT_EQ(host().commands().run(Str("xoa")), Status::Ok);
    EXPECT_EQ(cac<Text>(data.tenlayer[kLopTextCdPhanDiaHinh].toUtf8().c_str()).size(), 1u);

    // Starts at -1 so that a dialog that never opened cannot pass for one opened on entry 0, the
    // first route.
    int moLuc = -1;
    ui_.answerDialog(
        [&](lv::ui::DialogDriver& d) {
            moLuc = d.dialog().control(htxoacachangmuc::IDC_COMBO_TUYEN)->curSel();
            // The button works as a switch: the first click ticks the boxes and changes its own
            // label, the second unticks them. Ticking one box afterwards leaves just that item
            // chosen, so the chainage note drawn above must survive.
            d.click(htxoacachangmuc::IDC_LUACHON);
            EXPECT_EQ(d.checked(htxoacachangmuc::IDC_XOACAODO), 1);
            EXPECT_EQ(d.text(htxoacachangmuc::IDC_LUACHON), Str("HUÛY TAÁT CAÛ"));
            d.click(htxoacachangmuc::IDC_LUACHON);
            EXPECT_EQ(d.checked(htxoacachangmuc::IDC_XOACAODO), 0);
            d.check(htxoacachangmuc::IDC_XOACAODO, 1);
            d.ok();
        },
        htxoacachangmuc::IDD);
    ASSERT_EQ(host().commands().run(Str("xoa")), Status::Ok);
    EXPECT_EQ(moLuc, 0);
    EXPECT_TRUE(cac<PointEntity>("LVRCDPHANDIAHINH1").empty());
    EXPECT_TRUE(cac<Text>("LVRTEXTCDPHANDIAHINH1").empty());
    EXPECT_EQ(cac<Text>("LVRGHICHULYTRINHBDTKT1").size(), 1u);

    // Route 2 chosen: its layers are named, route 1's spot heights stay, and
    // route 2 is current afterwards with its own records.
    httracdocthongso::TextTN0MidLeft(0, 0, 1, Str("12.35"), Str("LVRTEXTCDPHANDIAHINH1"));
    ui_.answerDialog(
        [&](lv::ui::DialogDriver& d) {
            // The list counts from 0 and routes from 1, so entry 1 is route 2.
            d.select(htxoacachangmuc::IDC_COMBO_TUYEN, 1);
            d.check(htxoacachangmuc::IDC_XOACAODO, 1);
            d.ok();
        },
        htxoacachangmuc::IDD);
    ASSERT_EQ(host().commands().run(Str("xoa")), Status::Ok);
    EXPECT_EQ(layCDocData().tuyenhientai, 2);
    // layCData() is called again here because the command has changed the current route, and the
    // layer names now end in 2.
    EXPECT_EQ(layCData().tenlayer[kLopTextCdPhanDiaHinh], Str("LVRTEXTCDPHANDIAHINH2"));
    EXPECT_EQ(cac<Text>("LVRTEXTCDPHANDIAHINH1").size(), 1u);
}

TEST_F(TinhNang, InformationCommandsShowTheAboutBox) {
    // Each command must open dialog 100 once and write nothing on the command line. Clearing ui_
    // every round keeps the dialogs of earlier commands out of the list.
    for (const char* lenh : {"ttct", "hdsd", "dvph", "lhqm"}) {
        ui_.clear();
        ASSERT_EQ(host().commands().run(Str(lenh)), Status::Ok);
        EXPECT_EQ(ui_.dialogs(), std::vector<int>{100}) << lenh;
        EXPECT_EQ(host().commandLine().text(), Str()) << lenh;
    }
}

} // namespace
