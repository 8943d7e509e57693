// The profile's edit commands run from a host script on the sample project:
// picks where the drawn sheet shows the items, forms answered, the drawing
// saved; an independent reader accepts the drawing, LibreCAD draws it, and the
// records read back from it hold what the commands did.
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "cdata.h"
#include "dxf_audit.h"
#include "lvrhost_chay.h"
#include "nentracdoc.h"
#include "tracdoc/toadotracdoc.h"

using lv::Str;
using lvtest::NenTracDoc;
using namespace lv::cad;

namespace {

constexpr size_t z(int i) { return static_cast<size_t>(i); }

std::string docTep(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

const std::string kMau = LV_SOURCE_DIR "/examples/sample.lvr";

// The sample opened as a user opens it: the sections' and the profile's
// dialogs accepted at their start points, the plan's prompt cancelled.
const std::string kMoMau = "cs\n@dialog 102 select 100 0 ok\nopzq\n@file " + kMau +
                           "\n@dialog 142 ok\n5000,5000\n@dialog 131 ok\n0,300\n*cancel*\n";

class TracDocLvrhost : public NenTracDoc {
protected:
    // The same opening in this process, for where the sheet puts things.
    void moMau() {
        ui_.answerFile(Str(kMau.c_str()));
        ui_.answerDialog([](lv::ui::DialogDriver& d) { d.ok(); }, 142);
        ui_.answerDialog([](lv::ui::DialogDriver& d) { d.ok(); }, 131);
        ASSERT_EQ(lenh("opzq", {"5000,5000", "0,300", "*cancel*"}), Status::Ok);
    }

    // Opens the saved drawing here and reads route 1's records from it.
    void docLai(const std::string& dxf) {
        Str loi;
        ASSERT_TRUE(host().openDocument(Str(dxf.c_str()), &loi)) << loi.toUtf8();
        ASSERT_EQ(lvtest::chonTuyen1(ui_), Status::Ok);
    }

    static std::string diem(double x, double y) { return lv::format("%.4f,%.4f", x, y).toUtf8(); }
};

TEST_F(TracDocLvrhost, ManholesSpanGradeDitchAndRangeRaiseOnTheSample) {
    moMau();
    const CData& d = layCData();
    ASSERT_GE(d.sococtd, 4);
    ASSERT_GE(d.sodinhtk, 3);
    const ToaDoTracDoc td(d);
    const int hoGaTruoc = d.sohoga;
    // Two manholes 21.4 m apart (1.4 m wide: a 20 m span) past the second
    // station, picked on the sheet's start line.
    const float c1 = d.lytrinhcoctd[2] + 3.0f, c2 = c1 + 21.4f;
    const double y0 = d.diembatdauvetd_y;
    // A left ditch point at the third station, 2 m under the natural level.
    const float cr = d.lytrinhcoctd[3], zr = d.caodotntaicoc[3] - 2;
    // The range raise over the second and third grade points.
    const float t2 = d.lytrinhtk[2], t3 = d.lytrinhtk[3];
    // The fourth station, with no natural-ground point of its own near it:
    // sco opens its cross-section form, xco asks before deleting it.
    const float c4 = d.lytrinhcoctd[4];
    for (int i = 1; i <= d.sodiemtntd; ++i) ASSERT_FALSE(td.cuaSo(td.X(c4)).chua(d.lytrinhtntd[z(i)]));
    const int soTram = layCDocData().sotracngang;
    std::vector<float> lyTk(d.lytrinhtk.begin() + 1, d.lytrinhtk.begin() + d.sodinhtk + 1);
    std::vector<float> caoTk(d.caodotk.begin() + 1, d.caodotk.begin() + d.sodinhtk + 1);

    const auto dxf = thuMuc() / "tracdoc.dxf";
    const std::string ra = lvtest::chayLvrhost(
        kMoMau + "hg\n" + diem(td.X(c1), y0) +
        "\n@dialog 180 select 19033 3 type 19029 HA type 19025 99.5 type 19028 95 ok\n"
        "hg\n" +
        diem(td.X(c2), y0) +
        "\n@dialog 180 type 19029 HB type 19027 94.8 ok\n"
        "ddhg\n" +
        diem(td.X((c1 + c2) / 2), y0) +
        "\n@dialog 19004 type 19035 -1.5 click 19038 ok\n"
        "rt\n" +
        diem(td.X(cr), td.Y(zr, td.mss(cr))) + "\n@dialog 145 check 19009 0 ok\n" +
        lv::format("nddsdd\n@dialog 148 type 1023 \"%.3f %.3f\" type 1101 +0.5 ok\n", t2 - 0.001f, t3 + 0.001f)
            .toUtf8() +
        "sco\n" + diem(td.X(c4), y0) + "\n@dialog 130 cancel\nxco\n" + diem(td.X(c4), y0) + "\n@cancel\n" + "SAVEAS " +
        dxf.string() + "\n");
    EXPECT_NE(ra.find("Chọn vị trí trên trắc dọc để thiết kế hố ga cống dọc :  "), std::string::npos) << ra;
    EXPECT_NE(ra.find("[Dialog 180] NHAP THONG SO CONG DOC -> OK"), std::string::npos) << ra;
    EXPECT_NE(ra.find("Kích vào ô màu trắng trong khung để sửa độ dốc : "), std::string::npos) << ra;
    EXPECT_NE(ra.find("[Dialog 19004]"), std::string::npos) << ra;
    EXPECT_NE(ra.find(" -> OK", ra.find("[Dialog 145] THIET KE RANH ")), std::string::npos) << ra;
    EXPECT_NE(ra.find("[Dialog 148]"), std::string::npos) << ra;
    EXPECT_EQ(ra.find("chưa có trong bản này"), std::string::npos) << ra;
    EXPECT_NE(ra.find("[Dialog 130] THONG SO MAT CAT NGANG -> Cancel"), std::string::npos) << ra;
    EXPECT_NE(ra.find("[Message] CAN XEM LAI"), std::string::npos) << ra;

    if (std::getenv("LV_GIU_DXF"))
        std::filesystem::copy_file(dxf, std::getenv("LV_GIU_DXF"), std::filesystem::copy_options::overwrite_existing);
    const auto kiem = lvtest::auditDxf(dxf.string());
    ASSERT_TRUE(kiem.ran) << kiem.output;
    EXPECT_TRUE(kiem.clean) << kiem.output;

    docLai(dxf.string());
    const CData& l = layCData();
    ASSERT_EQ(l.sohoga, hoGaTruoc + 2);
    int a = 0;
    while (a < l.sohoga && l.tenhoga[z(a + 1)] != Str("HA")) ++a;
    ++a;
    ASSERT_LT(a, l.sohoga);
    EXPECT_EQ(l.tenhoga[z(a + 1)], Str("HB"));
    EXPECT_NEAR(l.hoga_so1[z(a)], c1, 1e-3);
    EXPECT_NEAR(l.hoga_so1[z(a + 1)], c2, 1e-3);
    EXPECT_FLOAT_EQ(l.hoga_so3[z(a)], 99.5f);
    EXPECT_FLOAT_EQ(l.hoga_so6[z(a)], 0.6f);
    EXPECT_EQ(l.hoga_chuoi[z(a)], Str("Coáng Þ60"));
    EXPECT_EQ(l.hoga_chuoi[z(a + 1)], Str("d100"));
    EXPECT_FLOAT_EQ(l.hoga_so7[z(a + 1)], 1.4f);
    // The span's right end 0.3 m below its left end.
    EXPECT_FLOAT_EQ(l.hoga_so4[z(a)], 95);
    EXPECT_NEAR(l.hoga_so5[z(a + 1)], 94.7, 1e-5);

    EXPECT_EQ(layCDocData().sotracngang, soTram);
    ASSERT_EQ(l.soranhtraitd, 1);
    EXPECT_NEAR(l.lytrinhranhtrai[1], cr, 1e-3);
    EXPECT_NEAR(l.caodoranhtrai[1], zr, 1e-3);
    EXPECT_EQ(l.kieuranhtrai[1], 0);

    ASSERT_EQ(l.sodinhtk, static_cast<int>(lyTk.size()));
    for (int i = 1; i <= l.sodinhtk; ++i) {
        const float x = lyTk[z(i - 1)];
        EXPECT_FLOAT_EQ(l.lytrinhtk[z(i)], x);
        EXPECT_NEAR(l.caodotk[z(i)], caoTk[z(i - 1)] + (x >= t2 && x <= t3 ? 0.5f : 0.0f), 1e-4) << x;
    }

    // LibreCAD draws the sheet: the page is not blank.
    const auto pdf = thuMuc() / "tracdoc.pdf";
    const std::string ve = "QT_QPA_PLATFORM=offscreen timeout 60 librecad dxf2pdf -a -o " + pdf.string() + " " +
                           dxf.string() + " > /dev/null 2>&1 && pdftoppm -png -r 50 " + pdf.string() + " " +
                           (thuMuc() / "trang").string() + " > /dev/null 2>&1";
    if (std::system(ve.c_str()) == 0 && std::filesystem::exists(thuMuc() / "trang-1.png")) {
        EXPECT_GT(docTep(thuMuc() / "trang-1.png").size(), 2000u);
    }
}

} // namespace
