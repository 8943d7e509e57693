// The NovaTDN exchange: the rows the writer puts out, the reader's options,
// curves and kilometre texts, and what a refused or cancelled import leaves.
#include <string>
#include <vector>

#include "duongcong_cu.h"
#include "f3f4dlg.h"
#include "lumviradoc_fixture.h"
#include "lytrinhdon.h"
#include "str_print.h"
#include "text/format.h"
#include "text/textfile.h"
#include "thamsochuongtrinh_binhdo.h"

using lv::Str;
using namespace lvtest;

namespace {

using lvtest::u8;

Str luoi(const char* rows) { return kertavo::f3f4dlg().xulychuoitunhien(Str(rows)); }

class Nova : public CoHopThoai {
protected:
    void SetUp() override { d = taoDoc(); }

    void matCat(int i, const char* ten, const char* m, const char* grid) {
        d->sotracngang = std::max(d->sotracngang, i);
        d->tenmatcat[i] = Str(ten);
        d->lytrinhkm[i] = Str("0");
        d->lytrinhm[i] = Str(m);
        d->tunhien[i] = luoi(grid);
    }

    // Runs the writer into a file of the folder and returns the file's bytes.
    std::string ghi() {
        const Str path = thuMuc.tep("out.ntd");
        hop.answerFile(path);
        d->OnFileGhiquanovatdn();
        const std::vector<uint8_t> b = docTep(path);
        return std::string(b.begin(), b.end());
    }

    void vietTep(const char* ten, const std::string& text) {
        ghiTep(thuMuc.tep(ten), std::vector<uint8_t>(text.begin(), text.end()));
    }

    // Runs the reader on a file with the options dialog answered by drive.
    void doc(const char* ten, std::function<void(lv::ui::DialogDriver&)> drive = {}) {
        hop.answerDialog(
            [drive](lv::ui::DialogDriver& drv) {
                if (drive) drive(drv);
                drv.ok();
            },
            19007);
        hop.answerFile(thuMuc.tep(ten));
        d->OnFileDocdulieunovatdn();
    }

    ThuMucTam thuMuc;
    std::unique_ptr<ClumviraDoc> d;
};

std::string crlf(std::initializer_list<const char*> lines) {
    std::string s;
    for (const char* l : lines) s += std::string(l) + "\r\n";
    return s;
}

} // namespace

// Sections at 0, 20 and 40 m and a curve apex of 12°30' at 20 m.
TEST_F(Nova, WorkedExampleWritesExactlyTheseLines) {
    matCat(1, "A", "0", "-5.000 \t10.100 \t*\r\n0.000 \t10.000\r\n3.000 \t10.200 \t*\r\n6.000 \t10.300\r\n");
    matCat(2, "B", "20", "-10\t9.5\r\n-5\t9.7\r\n-2\t9.9\r\n0\t10.5\r\n4\t10.6\r\n");
    matCat(3, "C", "40", "0\t11\r\n");
    d->soduongcongnam = 1;
    d->dc_lytrinhphangiac[1] = 20.0f;
    d->dc_goc[1] = Str("12d30'0\"");

    EXPECT_EQ(ghi(), crlf({
                         "TDN\tVersion 3.2",
                         "SYMBOLS\tND\tTD\tP\tTC\tNC",
                         "POLE\tA\t0.00000 \t10.00000 \t9000000.00000\t0.00000\t3.141592653590",
                         "TARGETL\t-5.00000\t10.10000\tNOBLOCK*0*\t1",
                         "TARGETR\t3.00000\t10.20000\tNOBLOCK*0*\t2",
                         "TARGETR\t6.00000\t10.30000\tNOBLOCK*0*\t0",
                         "POLE\tB\t20.00000 \t10.50000 \t9000000.00000\t0.00000\t3.3597588986",
                         "TARGETL\t-2.00000\t9.90000\tNOBLOCK*0*\t0",
                         "TARGETL\t-5.00000\t9.70000\tNOBLOCK*0*\t0",
                         "TARGETL\t-10.00000\t9.50000\tNOBLOCK*0*\t0",
                         "TARGETR\t4.00000\t10.60000\tNOBLOCK*0*\t0",
                         "POLE\tC\t40.00000 \t11.00000 \t9000000.00000\t0.00000\t3.141592653590",
                     }));
    // Only the introductory notice: the apex has its section.
    ASSERT_EQ(hop.messages().size(), 1u);
    EXPECT_EQ(u8(hop.messages()[0]).rfind("Để chuyển dữ liệu qua chương trình NovaTDN", 0), 0u);
    const auto& f = hop.events()[1].file;
    EXPECT_FALSE(f.open);
    EXPECT_EQ(u8(f.title), "CHO ĐƯỜNG DẪN VÀ TÊN FILE DẠNG file.ntd");
    EXPECT_EQ(u8(f.fileName), "*.ntd");
    EXPECT_EQ(u8(f.filter), "Files (*.ntd)|*.ntd||");
    // The writer changes nothing in the project.
    EXPECT_FALSE(d->isModified());
}

TEST_F(Nova, ReadingTheWrittenFileBackGivesTheSameSectionsAndTheCurve) {
    matCat(1, "A", "0", "-5.000 \t10.100 \t*\r\n0.000 \t10.000\r\n3.000 \t10.200 \t*\r\n6.000 \t10.300\r\n");
    matCat(2, "B", "20", "-2.5\t9.9\r\n0\t10.5\r\n4\t10.6\r\n");
    matCat(3, "TÑ1", "40", "-1\t10.9\r\n0\t11\r\n");
    d->soduongcongnam = 1;
    d->dc_lytrinhphangiac[1] = 20.0f;
    d->dc_goc[1] = Str("12d30'0\"");
    ghi();
    const auto truoc = luu(*d);

    hop.clear();
    ghiTep(thuMuc.tep("in.ntd"), docTep(thuMuc.tep("out.ntd")));
    doc("in.ntd");
    ASSERT_EQ(d->sotracngang, 3);
    const char* ten[] = {"", "A", "B", "TÑ1"};
    const char* m[] = {"", "0", "20", "40"};
    ClumviraDoc goc;
    lvtest::doc(goc, truoc);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(u8(d->tenmatcat[i]), ten[i]);
        EXPECT_EQ(u8(d->lytrinhkm[i]), "0");
        EXPECT_EQ(u8(d->lytrinhm[i]), m[i]);
        EXPECT_EQ(u8(d->tunhien[i]), u8(goc.tunhien[i])) << i;
    }
    ASSERT_EQ(d->soduongcongnam, 1);
    EXPECT_FLOAT_EQ(d->dc_lytrinhphangiac[1], 20.0f);
    EXPECT_EQ(u8(d->dc_goc[1]), "12d30'0\"");
    EXPECT_EQ(d->dc_bankinh[1], 0.0f);
    EXPECT_EQ(d->chedobinhdo, 1);
    EXPECT_EQ(d->chedotracngang, 0);
    EXPECT_TRUE(d->isModified());
    // The VNI name went out as one byte per unit.
    const auto tep = docTep(thuMuc.tep("in.ntd"));
    EXPECT_NE(std::string(tep.begin(), tep.end())
                  .find("POLE\tT\xD1"
                        "1\t"),
              std::string::npos);
}

TEST_F(Nova, CurveApexAndProfilePointWithoutASectionGetPolesOfTheirOwn) {
    matCat(1, "A", "100", "0\t10\r\n");
    d->soduongcongnam = 2;
    d->dc_lytrinhphangiac[1] = 100.0f; // on the section: a curve pole, no notice
    d->dc_goc[1] = Str("10d0'0\"");
    d->dc_lytrinhphangiac[2] = 55.0f;
    d->dc_goc[2] = Str("-5d0'0\"");
    d->sodiemtntd = 2;
    d->lytrinhtntd[1] = 100.0002f; // merged into the section's station
    d->caodotntd[1] = 1.0f;
    d->tencoctntd[1] = Str("X");
    d->lytrinhtntd[2] = 70.0f;
    d->caodotntd[2] = 9.25f;
    d->tencoctntd[2] = Str("H7");
    const std::string text = ghi();

    const std::string p1 = "POLE\tP2 \t55.00000 \t0.00000\t9000000.00000\t0.00000\t3.0543262810\r\n";
    const std::string h = "POLE\tH7\t70.00000 \t9.25000\t9000000.00000\t0.00000\t3.141592653590\r\n";
    const std::string a = "POLE\tA\t100.00000 \t10.00000 \t9000000.00000\t0.00000\t3.3161256611\r\n";
    EXPECT_EQ(text, crlf({"TDN\tVersion 3.2", "SYMBOLS\tND\tTD\tP\tTC\tNC"}) + p1 + h + a);
    ASSERT_EQ(hop.messages().size(), 2u);
    EXPECT_NE(u8(hop.messages()[1]).find("Có đỉnh đường cong tại lý trình 55.00\n"), std::string::npos);
}

// Far along the table a float steps by 1/8 m: the rows used to carry the
// sections' chainages rounded to it (Km1247+602.69 written 1247602.75000), with
// the kilometre lengths of the table summed in single precision too, and an
// apex 2 cm from a section was written as that section's row. A section's
// row carries the chainage its texts give; the apex, which the project holds
// in single precision only, keeps its row at that value, and the notice says
// so once.
TEST_F(Nova, FarAlongTheTableASectionsRowCarriesItsTextsChainageAndAnApexItsOwnRow) {
    d->chieudaikm[5] = 950.3f; // kilometre 5
    matCat(1, "A", "602.69", "0\t10\r\n");
    matCat(2, "B", "630", "0\t11\r\n");
    d->lytrinhkm[1] = d->lytrinhkm[2] = Str("1247");
    const double dau = 1246000.0 + static_cast<double>(950.3f);
    d->soduongcongnam = 1;
    d->dc_lytrinhphangiac[1] = static_cast<float>(dau + 602.71);
    d->dc_goc[1] = Str("10d0'0\"");
    const std::string text = ghi();

    std::vector<std::string> coc;
    for (std::size_t p = text.find("POLE\t"); p != std::string::npos; p = text.find("POLE\t", p + 1))
        coc.push_back(text.substr(p, text.find("\r\n", p) - p));
    ASSERT_EQ(coc.size(), 3u) << text;
    const auto lytrinh = [](const std::string& dong) {
        const std::size_t a = dong.find('\t', 5) + 1;
        return std::stod(dong.substr(a, dong.find('\t', a) - a));
    };
    EXPECT_EQ(coc[0].rfind("POLE\tA\t", 0), 0u);
    EXPECT_NEAR(lytrinh(coc[0]), dau + 602.69, 0.0005) << coc[0];
    EXPECT_EQ(coc[1], "POLE\tP1 \t" + lv::format("%0.5f ", static_cast<double>(d->dc_lytrinhphangiac[1])).toUtf8() +
                          "\t0.00000\t9000000.00000\t0.00000\t3.3161256611");
    EXPECT_EQ(coc[2].rfind("POLE\tB\t", 0), 0u);
    EXPECT_NEAR(lytrinh(coc[2]), dau + 630, 0.0005) << coc[2];
    ASSERT_EQ(hop.messages().size(), 2u);
    EXPECT_NE(u8(hop.messages()[0]).find("quá Km131 không giữ được tới centimét"), std::string::npos);
    // The notice the profile DXF export words the same way, from one decision.
    EXPECT_TRUE(
        u8(hop.messages()[0]).ends_with("\n" + u8(lumvira::luuYLyTrinhDon(*d, lumvira::TepLyTrinhDon::NovaTdn))))
        << u8(hop.messages()[0]);
}

TEST_F(Nova, PolesNamedTdPTcGiveOneCurveWithItsRadius) {
    vietTep("c.ntd", crlf({"TDN\tVersion 3.2", "SYMBOLS\tND\tTD\tP\tTC\tNC",
                           "POLE\tTD1\t100.00000 \t5.00000 \t9000000.00000\t0.00000\t3.141592653590",
                           "POLE\tP1\t150.00000 \t5.00000 \t9000000.00000\t0.00000\t3.3415927410",
                           "POLE\tTC1\t200.00000 \t5.00000 \t9000000.00000\t0.00000\t3.141592653590",
                           "POLE\tP2\t1250.50000 \t5.00000 \t9000000.00000\t0.00000\t2.9415927410"}));
    doc("c.ntd");
    ASSERT_EQ(d->sotracngang, 4);
    ASSERT_EQ(d->soduongcongnam, 2);
    EXPECT_FLOAT_EQ(d->dc_lytrinhphangiac[1], 150.0f);
    EXPECT_NEAR(d->dc_bankinh[1], 2 * 50 / 0.2, 1e-3);
    EXPECT_EQ(u8(d->dc_goc[1]), "11d27'32\"");
    // The tangent start was used up by the first curve.
    EXPECT_EQ(d->dc_bankinh[2], 0.0f);
    EXPECT_EQ(u8(d->dc_goc[2]), "-11d27'32\"");
    EXPECT_EQ(u8(d->lytrinhkm[4]), "1");
    EXPECT_EQ(u8(d->lytrinhm[4]), "250.5");
    // The sections are in order of chainage and are not computed.
    EXPECT_EQ(u8(d->tenmatcat[3]), "TC1");
    EXPECT_EQ(u8(d->tunhien[2]), "0.000 \t5.000\r\n");
}

TEST_F(Nova, DistancesFromThePreviousPointAndHeightDifferences) {
    vietTep("d.ntd", crlf({"POLE\tK0\t0.00000 \t10.00000 \t9000000.00000\t0.00000\t3.141592653590",
                           "TARGETR\t2.00000\t0.50000\tNOBLOCK*0*\t0", "TARGETR\t3.00000\t-0.20000\tNOBLOCK*0*\t1",
                           "TARGETR\t0.00000\t0.10000\tNOBLOCK*0*\t0", "TARGETL\t-4.00000\t-1.00000\tNOBLOCK*0*\t2"}));
    doc("d.ntd", [](lv::ui::DialogDriver& drv) { drv.click(19057).click(19059); });
    ASSERT_EQ(d->sotracngang, 1);
    EXPECT_EQ(u8(d->tunhien[1]), u8(luoi("-4 9 *\r\n0 10\r\n2 10.5\r\n5 10.3 *\r\n5.001 10.4\r\n")));
}

TEST_F(Nova, TargetRowsWithTheDefaultOptionsKeepOffsetsAndElevations) {
    vietTep("e.ntd", crlf({"garbage line", "POLE\tK1\t20.00000 \t7.00000 \t9000000.00000\t0.00000\t3.141592653590",
                           "TARGETL\t-3.50000\t6.80000\tNOBLOCK*0*\t1", "TARGETR\t3.50000\t6.90000\tNOBLOCK*0*\t2"}));
    doc("e.ntd");
    ASSERT_EQ(d->sotracngang, 1);
    EXPECT_EQ(u8(d->tunhien[1]), u8(luoi("-3.5 6.8 *\r\n0 7\r\n3.5 6.9 *\r\n")));
    EXPECT_EQ(u8(d->lytrinhm[1]), "20");
}

TEST_F(Nova, CancelledOptionsLeaveAnEmptyProjectThatUndoBringsBack) {
    dienDayDu(*d);
    d->setModifiedFlag(false);
    const int truoc = d->soluutam;
    d->OnFileDocdulieunovatdn(); // the options dialog is cancelled
    EXPECT_EQ(d->sotracngang, 0);
    EXPECT_EQ(d->soduongcongnam, 0);
    EXPECT_EQ(d->chedobinhdo, 1);
    EXPECT_TRUE(d->isModified());
    EXPECT_EQ(d->soluutam, truoc + 1);
    d->OnEditUndo();
    EXPECT_EQ(d->sotracngang, 3);
    EXPECT_EQ(u8(d->tenmatcat[2]), "C2");
}

TEST_F(Nova, FileWithMorePolesThanSectionsIsRefusedAndTheProjectStays) {
    dienDayDu(*d);
    d->setPathName(thuMuc.tep("du_an.lvr"));
    d->setModifiedFlag(false);
    const auto truoc = luu(*d);
    std::string text;
    for (int i = 0; i <= 1250; ++i)
        text += "POLE\tK" + std::to_string(i) + "\t" + std::to_string(i * 10) +
                ".00000 \t5.00000 \t9000000.00000\t0.00000\t3.141592653590\r\n";
    vietTep("lon.ntd", text);
    doc("lon.ntd");
    EXPECT_EQ(luu(*d), truoc);
    EXPECT_EQ(u8(d->pathName()), u8(thuMuc.tep("du_an.lvr")));
    EXPECT_FALSE(d->isModified());
    ASSERT_FALSE(hop.messages().empty());
    EXPECT_NE(u8(hop.messages().back()).find("1250"), std::string::npos);

    // 1250 poles fit.
    text.resize(text.rfind("POLE"));
    vietTep("vua.ntd", text);
    doc("vua.ntd");
    EXPECT_EQ(d->sotracngang, 1250);
}

// A pole whose chainage is no number ("abc", "nan"), or past every kilometre
// the texts can name, would stand at Km0+000 or at no kilometre: the file is refused with
// the line and the pole, as the plug-in's onova refuses it, and the project
// stays. A pole far along the table reads. The field is read whole, as a typed
// number is: one that only begins with a number used to read as that number
// ("40.5abc" as 40.5, "0x10" as 0, "80.5.1" as 80.5, "40,5" as 40), and "-20"
// gave a section at "Km-1+-20"; a decimal comma is the point.
TEST_F(Nova, PoleWithoutAReadableChainageRefusesTheFileNamingItsLine) {
    dienDayDu(*d);
    d->setPathName(thuMuc.tep("du_an.lvr"));
    d->setModifiedFlag(false);
    const auto truoc = luu(*d);
    const struct {
        const char* lytrinh;
        const char* loi; // empty: read
    } bang[] = {
        {"abc", "Dòng 4, cọc B: lý trình \"abc\" không phải là số."},
        {"", "Dòng 4, cọc B: lý trình \"\" không phải là số."},
        {"nan", "Dòng 4, cọc B: lý trình \"nan\" không phải là số."},
        {"40.5abc", "Dòng 4, cọc B: lý trình \"40.5abc\" không phải là số."},
        {"0x10", "Dòng 4, cọc B: lý trình \"0x10\" không phải là số."},
        {"80.5.1", "Dòng 4, cọc B: lý trình \"80.5.1\" không phải là số."},
        {"1e3x", "Dòng 4, cọc B: lý trình \"1e3x\" không phải là số."},
        {"1e300", "Dòng 4, cọc B: lý trình \"1e300\" không phải là số."},
        {"-20", "Dòng 4, cọc B: lý trình -20 nằm trước Km0+000: lý trình các cọc không có số km âm."},
        {"-1000000000000", "Dòng 4, cọc B: lý trình -1000000000000 nằm trước Km0+000: lý trình các cọc không có số "
                           "km âm."},
        {"100001000", "Dòng 4, cọc B: lý trình 100001000 vượt quá các lý trình chương trình ghi được (tới hết "
                      "Km100000)."},
        {"1247602.69", ""},
        {"40,5", ""},
    };
    for (const auto& c : bang) {
        SCOPED_TRACE(c.lytrinh);
        hop.clear();
        vietTep("hong.ntd", std::string("TDN\tVersion 3.2\r\nSYMBOLS\tND\tTD\tP\tTC\tNC\r\n") +
                                "POLE\tA\t0.00000 \t5.00000 \t9000000.00000\t0.00000\t3.141592653590\r\n" +
                                "POLE\tB\t" + c.lytrinh + " \t5.00000 \t9000000.00000\t0.00000\t3.141592653590\r\n");
        doc("hong.ntd");
        if (*c.loi == 0) {
            ASSERT_EQ(d->sotracngang, 2);
            const bool xa = std::string(c.lytrinh) == "1247602.69";
            EXPECT_EQ(u8(d->lytrinhkm[2]), xa ? "1247" : "0");
            EXPECT_EQ(u8(d->lytrinhm[2]), xa ? "602.69" : "40.5");
            continue;
        }
        EXPECT_EQ(luu(*d), truoc);
        EXPECT_EQ(u8(d->pathName()), u8(thuMuc.tep("du_an.lvr")));
        EXPECT_FALSE(d->isModified());
        ASSERT_FALSE(hop.messages().empty());
        EXPECT_EQ(u8(hop.messages().back()), "Không đọc được file " + u8(thuMuc.tep("hong.ntd")) + "\n" + c.loi +
                                                 "\nDự án đang mở vẫn giữ nguyên.");
    }
}

// The rows of a file out of order used to stay in the file's order, where the
// plug-in's onova sorts its stations by chainage: the sections are sorted the
// same way (duan/thututram.h), each with its name and ground; the curves stay
// in the file's order, as onova keeps them.
TEST_F(Nova, SectionsOfAFileOutOfOrderAreSortedByChainageAsOnovaSortsThem) {
    vietTep("lon.ntd", crlf({"TDN\tVersion 3.2", "SYMBOLS\tND\tTD\tP\tTC\tNC",
                             "POLE\tC\t40.00000 \t7.00000 \t9000000.00000\t0.00000\t3.141592653590",
                             "TARGETR\t3.00000\t7.50000\tNOBLOCK*0*\t0",
                             "POLE\tP2\t30.00000 \t6.00000 \t9000000.00000\t0.00000\t2.9415927410",
                             "POLE\tA\t0.00000 \t5.00000 \t9000000.00000\t0.00000\t3.141592653590",
                             "TARGETL\t-4.00000\t4.80000\tNOBLOCK*0*\t0",
                             "POLE\tB\t1020,5 \t6.50000 \t9000000.00000\t0.00000\t3.3415927410"}));
    doc("lon.ntd");
    EXPECT_TRUE(hop.messages().empty());
    ASSERT_EQ(d->sotracngang, 4);
    const char* ten[] = {"", "A", "P2", "C", "B"};
    const char* km[] = {"", "0", "0", "0", "1"};
    const char* m[] = {"", "0", "30", "40", "20.5"};
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(u8(d->tenmatcat[i]), ten[i]);
        EXPECT_EQ(u8(d->lytrinhkm[i]), km[i]);
        EXPECT_EQ(u8(d->lytrinhm[i]), m[i]);
    }
    EXPECT_EQ(u8(d->tunhien[1]), u8(luoi("-4 4.8\r\n0 5\r\n")));
    EXPECT_EQ(u8(d->tunhien[3]), u8(luoi("0 7\r\n3 7.5\r\n")));
    ASSERT_EQ(d->soduongcongnam, 2);
    EXPECT_FLOAT_EQ(d->dc_lytrinhphangiac[1], 30.0f);
    EXPECT_FLOAT_EQ(d->dc_lytrinhphangiac[2], 1020.5f);
}

// A file whose blocks are each written twice used to be read with every
// section twice (and the plan computed on them could say "Hai điểm trùng nhau
// trong <<tinhtoado_khoangcach>>" box after box). A row with the name and
// chainage of an earlier one refuses the file, naming it once and the line it
// repeats, as onova refuses it, and the project stays. Two sections at one
// chainage, which both programs write, used to refuse it too: they are read.
TEST_F(Nova, ABlockWrittenTwiceRefusesTheFileAndTwoSectionsAtOneChainageAreRead) {
    dienDayDu(*d);
    d->setPathName(thuMuc.tep("du_an.lvr"));
    d->setModifiedFlag(false);
    const auto truoc = luu(*d);
    std::vector<const char*> khoi = {"POLE\tTD1\t0.00000 \t5.00000 \t9000000.00000\t0.00000\t3.141592653590",
                                     "TARGETL\t-4.00000\t4.80000\tNOBLOCK*0*\t0",
                                     "POLE\tP1\t50.00000 \t5.20000 \t9000000.00000\t0.00000\t3.3415927410",
                                     "TARGETR\t3.00000\t5.50000\tNOBLOCK*0*\t1",
                                     "POLE\tTC1\t100.00000 \t5.40000 \t9000000.00000\t0.00000\t3.141592653590"};
    std::vector<const char*> tep = {"TDN\tVersion 3.2", "SYMBOLS\tND\tTD\tP\tTC\tNC"};
    for (int lan = 0; lan < 2; ++lan) tep.insert(tep.end(), khoi.begin(), khoi.end());
    std::string text;
    for (const char* l : tep) text += std::string(l) + "\r\n";
    vietTep("hailan.ntd", text);
    doc("hailan.ntd");
    EXPECT_EQ(luu(*d), truoc);
    EXPECT_FALSE(d->isModified());
    ASSERT_EQ(hop.messages().size(), 1u);
    EXPECT_EQ(u8(hop.messages()[0]), "Không đọc được file " + u8(thuMuc.tep("hailan.ntd")) +
                                         "\nDòng 8, cọc TD1 (lý trình 0.00000) đã có ở dòng 3; mỗi cọc chỉ ghi một "
                                         "lần.\nDự án đang mở vẫn giữ nguyên.");

    // One row repeated further on, at its chainage to half a millimetre.
    hop.clear();
    vietTep("lai.ntd", crlf({"POLE\tA\t0.00000 \t5.00000 \t9000000.00000\t0.00000\t3.141592653590",
                             "POLE\tB\t20.00000 \t5.00000 \t9000000.00000\t0.00000\t3.141592653590",
                             "POLE\tC\t40.00000 \t5.00000 \t9000000.00000\t0.00000\t3.141592653590",
                             "POLE\tB\t20,0004 \t5.00000 \t9000000.00000\t0.00000\t3.141592653590"}));
    doc("lai.ntd");
    EXPECT_EQ(luu(*d), truoc);
    ASSERT_EQ(hop.messages().size(), 1u);
    EXPECT_NE(u8(hop.messages()[0]).find("\nDòng 4, cọc B (lý trình 20,0004) đã có ở dòng 2;"), std::string::npos)
        << u8(hop.messages()[0]);

    // Another station at B's chainage, each with its ground, and a third
    // at it to half a millimetre: three sections, in the file's order.
    hop.clear();
    vietTep("hai.ntd", crlf({"POLE\tA\t0.00000 \t5.00000 \t9000000.00000\t0.00000\t3.141592653590",
                             "POLE\tB\t20.00000 \t5.00000 \t9000000.00000\t0.00000\t3.141592653590",
                             "TARGETR\t3.00000\t5.50000\tNOBLOCK*0*\t0",
                             "POLE\tC\t40.00000 \t5.00000 \t9000000.00000\t0.00000\t3.141592653590",
                             "POLE\tCW1\t20.00000 \t6.00000 \t9000000.00000\t0.00000\t3.141592653590",
                             "TARGETL\t-2.00000\t5.80000\tNOBLOCK*0*\t0",
                             "POLE\tB2\t20,0004 \t5.00000 \t9000000.00000\t0.00000\t3.141592653590"}));
    doc("hai.ntd");
    EXPECT_TRUE(hop.messages().empty()) << u8(hop.messages().back());
    ASSERT_EQ(d->sotracngang, 5);
    const char* ten[] = {"", "A", "B", "CW1", "B2", "C"};
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(u8(d->tenmatcat[i]), ten[i]) << i;
    EXPECT_EQ(u8(d->lytrinhm[3]), "20");
    EXPECT_EQ(u8(d->tunhien[2]), u8(luoi("0 5\r\n3 5.5\r\n")));
    EXPECT_EQ(u8(d->tunhien[3]), u8(luoi("-2 5.8\r\n0 6\r\n")));
}

// A project with two sections at one chainage is written with a row for
// each, and its own file used to be refused on reading ("... trùng với cọc
// B ở dòng 4; mỗi lý trình chỉ có một cọc."): it reads back whole.
TEST_F(Nova, TwoSectionsAtOneChainageWrittenAreReadBackEachWithItsGround) {
    matCat(1, "A", "0", "0\t10\r\n3\t10.2\r\n");
    matCat(2, "B", "40", "-2\t10.9\r\n0\t11\r\n");
    matCat(3, "CW1", "40", "0\t11.5\r\n4\t11.4\r\n");
    ghi();
    const auto truoc = luu(*d);
    ClumviraDoc goc;
    lvtest::doc(goc, truoc);

    hop.clear();
    ghiTep(thuMuc.tep("in.ntd"), docTep(thuMuc.tep("out.ntd")));
    doc("in.ntd");
    EXPECT_TRUE(hop.messages().empty()) << u8(hop.messages().back());
    ASSERT_EQ(d->sotracngang, 3);
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(u8(d->tenmatcat[i]), u8(goc.tenmatcat[i]));
        EXPECT_EQ(u8(d->lytrinhm[i]), u8(goc.lytrinhm[i]));
        EXPECT_EQ(u8(d->tunhien[i]), u8(goc.tunhien[i]));
    }
}

// Every number the import takes is read whole, as its chainage is, a decimal
// comma the point: a pole's level "20,24" used to read as 20.0, a target's
// offset "-5,5" as -5 and level "20,252" as 20, under every option; a field
// that only begins with a number ("20.24abc", "0x14") or is empty or missing
// was read as that number or as 0. Such a field refuses the file, naming its
// line, and the project stays.
TEST_F(Nova, EveryNumberOfARowIsReadWholeOrRefusesTheFileNamingItsLine) {
    const auto tep = [](const std::string& caodo, const std::string& diem) {
        return "TDN\tVersion 3.2\r\nSYMBOLS\tND\tTD\tP\tTC\tNC\r\n"
               "POLE\tK1\t0.00000 \t" +
               caodo + " \t9000000.00000\t0.00000\t3.141592653590\r\n" + diem + "\r\n";
    };
    vietTep("phay.ntd", tep("20,24", "TARGETL\t-5,5\t20,252\tNOBLOCK*0*\t0"));
    doc("phay.ntd");
    ASSERT_EQ(d->sotracngang, 1);
    EXPECT_EQ(u8(d->tunhien[1]), u8(luoi("-5.5 20.252\r\n0 20.24\r\n")));
    // Offsets from the previous point and height differences take the numbers too.
    doc("phay.ntd", [](lv::ui::DialogDriver& drv) { drv.click(19057).click(19059); });
    ASSERT_EQ(d->sotracngang, 1);
    EXPECT_EQ(u8(d->tunhien[1]), u8(luoi("-5.5 40.492\r\n0 20.24\r\n")));

    dienDayDu(*d);
    d->setPathName(thuMuc.tep("du_an.lvr"));
    d->setModifiedFlag(false);
    const auto truoc = luu(*d);
    const struct {
        const char* caodo;
        const char* diem;
        const char* loi;
    } bang[] = {
        {"20.24abc", "", "Dòng 3, cọc K1: cao độ \"20.24abc\" không phải là số."},
        {"0x14", "", "Dòng 3, cọc K1: cao độ \"0x14\" không phải là số."},
        {"", "", "Dòng 3, cọc K1: cao độ \"\" không phải là số."},
        {"5", "TARGETL\t-5,5,1\t20.25200\tNOBLOCK*0*\t0",
         "Dòng 4, điểm TARGETL của cọc K1: khoảng cách \"-5,5,1\" không phải là số."},
        {"5", "TARGETL\t-5.5\t20.252abc\tNOBLOCK*0*\t0",
         "Dòng 4, điểm TARGETL của cọc K1: cao độ \"20.252abc\" không phải là số."},
        {"5", "TARGETL\t-5.5", "Dòng 4, điểm TARGETL của cọc K1: cao độ \"\" không phải là số."},
    };
    for (const auto& c : bang) {
        SCOPED_TRACE(c.loi);
        hop.clear();
        vietTep("hong.ntd", tep(c.caodo, c.diem));
        doc("hong.ntd");
        EXPECT_EQ(luu(*d), truoc);
        EXPECT_EQ(u8(d->pathName()), u8(thuMuc.tep("du_an.lvr")));
        EXPECT_FALSE(d->isModified());
        ASSERT_EQ(hop.messages().size(), 1u);
        EXPECT_EQ(u8(hop.messages().back()), "Không đọc được file " + u8(thuMuc.tep("hong.ntd")) + "\n" + c.loi +
                                                 "\nDự án đang mở vẫn giữ nguyên.");
    }
    // A pole row of three fields has no level.
    hop.clear();
    vietTep("ba.ntd", "POLE\tK1\t0.00000 \r\n");
    doc("ba.ntd");
    EXPECT_EQ(luu(*d), truoc);
    ASSERT_EQ(hop.messages().size(), 1u);
    EXPECT_NE(u8(hop.messages()[0]).find("\nDòng 1, cọc K1: cao độ \"\" không phải là số.\n"), std::string::npos)
        << u8(hop.messages()[0]);
}

// 97 targets and the pole's centre fill a section; one more target used to be
// dropped without a word, and then a file of 121 targets was refused as a
// section of 99 rows. The refusal names the station and the rows the file
// gives it, whether more stations follow or not, as the plug-in's onova does.
TEST_F(Nova, SectionWithMoreGroundPointsThanItHoldsRefusesTheFileDroppingNone) {
    dienDayDu(*d);
    d->setPathName(thuMuc.tep("du_an.lvr"));
    d->setModifiedFlag(false);
    const auto truoc = luu(*d);
    const auto tep = [](int soDiem, bool sauCo) {
        std::string text = "POLE\tK1\t0.00000 \t5.00000 \t9000000.00000\t0.00000\t3.141592653590\r\n"
                           "POLE\tDAY\t20.00000 \t5.00000 \t9000000.00000\t0.00000\t3.141592653590\r\n";
        for (int i = 1; i <= soDiem; ++i)
            text += "TARGETR\t" + std::to_string(i) + ".00000\t5.00000\tNOBLOCK*0*\t0\r\n";
        if (sauCo) text += "POLE\tK3\t40.00000 \t5.00000 \t9000000.00000\t0.00000\t3.141592653590\r\n";
        return text;
    };
    struct Ca {
        int soDiem;
        bool sauCo;
        const char* dong;
    } bang[] = {
        {98, false, "Mặt cắt DAY: đường tự nhiên có 99 dòng (98 dòng TARGET)"},
        {121, true, "Mặt cắt DAY: đường tự nhiên có 122 dòng (121 dòng TARGET)"},
        {121, false, "Mặt cắt DAY: đường tự nhiên có 122 dòng (121 dòng TARGET)"},
    };
    for (const Ca& ca : bang) {
        SCOPED_TRACE(ca.soDiem);
        hop.clear();
        vietTep("lon.ntd", tep(ca.soDiem, ca.sauCo));
        doc("lon.ntd");
        EXPECT_EQ(luu(*d), truoc);
        EXPECT_FALSE(d->isModified());
        ASSERT_EQ(hop.messages().size(), 1u);
        const std::string m = u8(hop.messages().back());
        EXPECT_NE(m.find(ca.dong), std::string::npos) << m;
        EXPECT_NE(m.find("một mặt cắt chỉ giữ được 98 dòng"), std::string::npos) << m;
        EXPECT_NE(m.find("lon.ntd"), std::string::npos) << m;
    }

    hop.clear();
    vietTep("vua.ntd", tep(97, true));
    doc("vua.ntd");
    EXPECT_TRUE(hop.messages().empty());
    ASSERT_EQ(d->sotracngang, 3);
    EXPECT_EQ(u8(d->tunhien[2]).substr(u8(d->tunhien[2]).rfind("\r\n", u8(d->tunhien[2]).size() - 3) + 2),
              "97.000 \t5.000\r\n");
}

// An import replaces the project: a project of six curves, every field of each
// set, replaced by a file of two curves used to keep curves 3 to 6 and, in the
// two it read, the twenty fields the file does not give (names, widening,
// superelevation, pavement rows, turn sides), which the profile then applied to
// the imported sections. What the import holds is what a new project reading
// the file holds, curve table and sections alike.
TEST_F(Nova, ImportHoldsWhatANewProjectReadingTheFileHolds) {
    vietTep("hai.ntd", crlf({"POLE\tTD1\t100.00000 \t5.00000 \t9000000.00000\t0.00000\t3.141592653590",
                             "TARGETL\t-4.00000\t4.80000\tNOBLOCK*0*\t0",
                             "POLE\tP1\t150.00000 \t5.20000 \t9000000.00000\t0.00000\t3.3415927410",
                             "POLE\tP2\t300.00000 \t5.40000 \t9000000.00000\t0.00000\t2.9415927410",
                             "TARGETR\t3.00000\t5.50000\tNOBLOCK*0*\t1"}));
    doc("hai.ntd");
    ASSERT_EQ(d->soduongcongnam, 2);
    const auto moi = std::move(d);

    d = taoDoc();
    dienDayDu(*d, 6);
    datDuongCongCu(*d, 6);
    doc("hai.ntd");
    EXPECT_EQ(luu(*d), luu(*moi));
    EXPECT_EQ(soTruongDuongCongKhac(*d, *moi), 0) << "curve fields that keep the replaced project's values";
    EXPECT_EQ(u8(d->dc_ten[1]), "");
    EXPECT_EQ(u8(d->dc_morong[2]), "");
    EXPECT_EQ(d->dc_lytrinhphangiac[3], 0.0f);
}

TEST_F(Nova, RememberedPathsOfTheTwoCommandsAreSeparate) {
    matCat(1, "A", "0", "0\t10\r\n");
    ghi();
    ghiTep(thuMuc.tep("in.ntd"), docTep(thuMuc.tep("out.ntd")));
    doc("in.ntd");
    hop.clear();
    hop.answerDialog([](lv::ui::DialogDriver& drv) { drv.ok(); }, 19007);
    d->OnFileDocdulieunovatdn(); // the file dialog is cancelled
    const auto& ev = hop.events();
    ASSERT_EQ(ev.size(), 2u);
    EXPECT_TRUE(ev[1].file.open);
    EXPECT_EQ(u8(ev[1].file.title), "CHO ĐƯỜNG DẪN VÀ TÊN file.ntd");
    EXPECT_EQ(u8(ev[1].file.fileName), u8(thuMuc.tep("in.ntd")));
    EXPECT_EQ(d->sotracngang, 0);
    hop.clear();
    d->OnFileGhiquanovatdn();
    EXPECT_EQ(u8(hop.events()[1].file.fileName), u8(thuMuc.tep("out.ntd")));
}
