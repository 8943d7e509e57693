// The section commands as a user runs them in the host program: a script
// creates sections with typed grids, edits one picked in the drawing, deletes
// another and saves; the saved records are read back in the plug-in.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "banghi.h"
#include "cad/dxf.h"
#include "cad/entities.h"
#include "cad/host.h"
#include "cdocdata.h"
#include "dxf_audit.h"
#include "f3f4dlg.h"
#include "htthaydoituyenthietke.h"
#include "lvrhost_chay.h"
#include "o_tracngang.h"
#include "plugin_tuyen1.h"
#include "str_print.h"
#include "tuyen_khaosat.h"
#include "ui/prompt.h"

using lv::Str;
using namespace lv::cad;

namespace {

std::filesystem::path thuMuc() {
    const auto d = lvtest::processTempDir() /
                   ("nhaptracngang_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(d);
    return d;
}

std::string chay(const std::string& kichBan, const std::string& banVe = "") {
    return lvtest::chayLvrhost(kichBan, banVe);
}

std::string noiDung(const std::string& tep) {
    std::ifstream in(tep, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A drawing with one line per chainage, each tagged as a drawn section of it.
std::string banVeCoMatCat(const std::vector<std::pair<const char*, const char*>>& lytrinh,
                          std::vector<ObjectId>& duong) {
    Database db;
    EXPECT_EQ(db.regApp(Str("LYTRINHTN")), lv::cad::Status::Ok);
    double y = 0;
    for (const auto& [km, m] : lytrinh) {
        auto l = std::make_unique<Line>(Point3d{0, y, 0}, Point3d{10, y, 0});
        EXPECT_EQ(l->setXData({{code::XAppName, Str("LYTRINHTN")}, {code::XString, Str(km)}, {code::XString, Str(m)}}),
                  lv::cad::Status::Ok);
        ObjectId id;
        EXPECT_EQ(db.appendEntity(std::move(l), &id), lv::cad::Status::Ok);
        duong.push_back(id);
        y += 10;
    }
    const std::string tep = (thuMuc() / "matcat.dxf").string();
    EXPECT_EQ(writeDxf(db, Str(tep)), Status::Ok);
    return tep;
}

// Opens a saved drawing in this process with the plug-in loaded and reads
// route 1's records.
using lvtest::DocLai;

using lvtest::u8;

// The texts of the drawn cells tagged with a station's chainage.
std::multiset<std::string> chuCuaTram(const std::string& dxf, const std::string& km, const std::string& m) {
    std::multiset<std::string> chu;
    const auto db = readDxf(Str(dxf));
    if (!db) return chu;
    for (const ObjectId id : db->modelSpace()) {
        const auto* t = db->peekAs<Text>(id);
        if (!t) continue;
        std::vector<std::string> the;
        for (const TypedValue& v : t->xData(Str("LYTRINHTN")))
            if (v.code == code::XString && v.str()) the.push_back(v.str()->toUtf8());
        if (the.size() >= 2 && the[0] == km && the[1] == m) chu.insert(t->text.toUtf8());
    }
    return chu;
}

} // namespace

TEST(LenhNhapTracNgang, NewEditAndDeleteFromAScriptAreSavedWithTheDrawing) {
    std::vector<ObjectId> duong;
    const std::string banVe = banVeCoMatCat({{"0", "100.000"}, {"0", "20.5"}}, duong);
    const std::string dxf = (thuMuc() / "ketqua.dxf").string();
    const std::string ra =
        chay("cs\n@dialog 102 select 100 0 ok\n"
             // Station 0+100 typed in full, its grids as typed.
             "ttn\n@dialog 130 type 1059 MC2 type 1062 0 type 1065 100.000 type 1069 95 "
             "type 1070 \"5.5 2.789\\n-2.56 2.56\\n0 3.564\\n\" type 1072 3.6 "
             "type 1074 \"3.5 2*\\n-3.5 \\t2*\\n\" type 1075 0.5 type 1079 1.5 ok\n"
             // Station 0+20, its ground without a centre row.
             "ttn\n@dialog 130 type 1059 MC1 type 1065 20.500 type 1070 \"-3 1\\n-1 2\\n\" type 1072 3 ok\n"
             "@ok\n"
             // 0+100 is edited: a new chainage 0+10 sorts it before 0+20.
             "stn\n5,0\n"
             "@dialog 130 type 1065 10 type 1072 4.25 ok\n"
             // 0+20 is deleted.
             "xtn\n5,10\n@ok\n"
             "SAVEAS " +
                 dxf + "\nQUIT\n",
             banVe);
    EXPECT_NE(ra.find("[Dialog 130] THONG SO MAT CAT NGANG -> OK"), std::string::npos) << ra;
    EXPECT_NE(ra.find("[Message] MẶT CẮT NÀY CHƯA CÓ TIM ĐƯỜNG"), std::string::npos) << ra;
    EXPECT_NE(ra.find("Chọn bản vẽ trắc ngang cần sửa : "), std::string::npos) << ra;
    EXPECT_NE(ra.find("Co tim duoc cat ngang"), std::string::npos) << ra;
    EXPECT_NE(ra.find("[Message] CAN XEM LAI\nMat cat ngang tai KM0+20.5  se bi xoa ? -> OK"), std::string::npos) << ra;
    const auto kiem = lvtest::auditDxf(dxf);
    ASSERT_TRUE(kiem.ran) << kiem.output;
    EXPECT_TRUE(kiem.clean) << kiem.output;
    // The redraw after the delete shows the edited station in its cell: its
    // name and chainage, the ground levels in the band (two decimals) and the
    // distances between the ground points.
    const auto chu = chuCuaTram(dxf, "0", "10");
    const std::pair<const char*, std::size_t> mongChu[] = {{"MC2", 1},  {"KM0+10", 1}, {"3.56", 1},
                                                           {"2.79", 1}, {"2.56", 2},   {"5.5", 1}};
    for (const auto& [c, n] : mongChu) EXPECT_EQ(chu.count(c), n) << c;
    EXPECT_TRUE(chuCuaTram(dxf, "0", "20.5").empty());

    DocLai doc(dxf);
    CDocData& d = doc.d();
    ASSERT_EQ(d.sotracngang, 1);
    EXPECT_EQ(u8(d.tenmatcat[1]), "MC2");
    EXPECT_EQ(u8(d.lytrinhm[1]), "10");
    EXPECT_EQ(u8(d.caodothietke[1]), "4.25");
    EXPECT_EQ(u8(d.tunhien[1]), "-2.560 \t2.560\r\n0.000 \t3.564\r\n5.500 \t2.789\r\n");
    EXPECT_EQ(u8(d.matduong[1]), "-3.500 \t2.000\t*\r\n3.500 \t2.000\t*\r\n");
    EXPECT_EQ(u8(d.bletrai[1]), "0.5");
    EXPECT_EQ(u8(d.mnentrai[1]), "1.5");
    EXPECT_FLOAT_EQ(d.cong_duongkinh[1], 1.0f);
}

// xtn asks OK or Cancel before it deletes. "@yes", a button the box does not
// have, used to be shown as "-> Yes", delete nothing and end with status 0: the
// script stops there with status 2, naming its line and the box's buttons,
// the box takes Cancel and no later line runs.
TEST(LenhNhapTracNgang, AnAnswerNamingAButtonTheDeleteBoxLacksStopsTheScript) {
    std::vector<ObjectId> duong;
    const std::string banVe = banVeCoMatCat({{"0", "100.000"}, {"0", "20.5"}}, duong);
    const std::string dxf = (thuMuc() / "ketqua.dxf").string();
    std::filesystem::remove(dxf);
    const std::string ra = lvtest::chayLvrhost(
        "cs\n@dialog 102 select 100 0 ok\n"
        "ttn\n@dialog 130 type 1059 MC2 type 1062 0 type 1065 100.000 type 1070 \"0 3.564\\n\" type 1072 3.6 ok\n"
        "ttn\n@dialog 130 type 1059 MC1 type 1062 0 type 1065 20.500 type 1070 \"-3 1\\n-1 2\\n\" type 1072 3 ok\n"
        "@ok\n"
        "xtn\n5,10\n@yes\nSAVEAS " +
            dxf + "\nQUIT\n",
        banVe, 2);
    EXPECT_NE(ra.find("lvrhost: script error: "), std::string::npos) << ra;
    EXPECT_NE(ra.find(".txt: line 10: \"@yes\" names no button of the message box \"CAN XEM LAI Mat cat ngang tai "
                      "KM0+20.5  se bi xoa ?\": its buttons are OK and Cancel"),
              std::string::npos)
        << ra;
    EXPECT_NE(ra.find("[Message] CAN XEM LAI\nMat cat ngang tai KM0+20.5  se bi xoa ? -> Cancel"), std::string::npos)
        << ra;
    EXPECT_EQ(ra.find("-> Yes"), std::string::npos) << ra;
    EXPECT_FALSE(std::filesystem::exists(dxf)) << ra;
}

// With the field-book entry switched on in the sheet settings, `ttn` opens the
// field book alone; its columns become the new station's ground, and the modes
// chosen there are kept for the next station.
TEST(LenhNhapTracNgang, FieldBookStationsKeepTheirGroundAndTheirEntryMode) {
    std::vector<ObjectId> duong;
    const std::string banVe = banVeCoMatCat({}, duong);
    const std::string dxf = (thuMuc() / "sotracngang.dxf").string();
    const std::string ra =
        chay("cs\n@dialog 102 select 100 0 ok\n"
             "ttn\n@dialog 130 type 1059 MC0 type 1065 5 type 1070 \"-3 1\\n0 2\\n3 1\\n\" ok\n"
             "tn\n@dialog 142 check 1052 0 check 1065 1 ok\n0,0\n"
             // Staff readings, distances from the centre: centre 100, instrument
             // 1.5; on the right 15 and 15.0004 are one distance, the row typed
             // second stays; a last row without a line end is a row.
             "ttn\n@dialog 157 type 1059 MC1 type 1062 0 type 1065 50 type 1031 90 click 1051 click 19004 "
             "type 1038 100 type 1024 1.5 type 1021 \"10 2.0\\n\" type 1027 \"15 1.2\\n15.0004 1.1*\\n40 1\" ok\n"
             // Height differences, distances between successive points; the left
             // distances typed with minus signs.
             "ttn\n@dialog 157 type 1059 MC2 type 1065 80 click 1051 click 19005 type 1038 100 "
             "type 1021 \"-5 -0.3\\n-5 -0.2\\n\" type 1027 \"5 0.1\\n5 0.1\\n10 0.1\\n\" ok\n"
             "SAVEAS " +
                 dxf + "\nQUIT\n",
             banVe);
    EXPECT_NE(ra.find(" -> OK", ra.find("[Dialog 157] NHAP SO LIEU THEO SO TRAC NGANG ")), std::string::npos) << ra;
    EXPECT_EQ(ra.find("[Dialog 130] THONG SO MAT CAT NGANG -> OK", ra.find("[Dialog 142]")), std::string::npos) << ra;
    const std::string trung = "[Message] THÔNG BÁO\nKhông được nhập số liệu có toạ độ X trùng nhau ?";
    const auto lan1 = ra.find(trung);
    EXPECT_NE(lan1, std::string::npos) << ra;
    EXPECT_EQ(ra.find(trung, lan1 + 1), std::string::npos) << ra;
    const auto kiem = lvtest::auditDxf(dxf);
    ASSERT_TRUE(kiem.ran) << kiem.output;
    EXPECT_TRUE(kiem.clean) << kiem.output;

    DocLai doc(dxf);
    CDocData& d = doc.d();
    ASSERT_EQ(d.sotracngang, 3);
    struct Tram {
        const char* ten;
        const char* m;
        const char* mss;
        const char* tunhien;
    };
    const Tram mong[] = {
        {"MC0", "5", "", "-3.000 \t1.000\r\n0.000 \t2.000\r\n3.000 \t1.000\r\n"},
        {"MC1", "50", "90", "-10.000 \t99.500\r\n0.000 \t100.000\r\n15.000 \t100.400*\r\n40.000 \t100.500\r\n"},
        {"MC2", "80", "90",
         "-10.000 \t99.500\r\n-5.000 \t99.700\r\n0.000 \t100.000\r\n5.000 \t100.100\r\n10.000 \t100.200\r\n"
         "20.000 \t100.300\r\n"},
    };
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        const Tram& t = mong[i - 1];
        EXPECT_EQ(u8(d.tenmatcat[i]), t.ten);
        EXPECT_EQ(u8(d.lytrinhm[i]), t.m);
        EXPECT_EQ(u8(d.mucsosanh[i]), t.mss);
        EXPECT_EQ(u8(d.tunhien[i]), t.tunhien);
    }
    EXPECT_EQ(u8(d.caodothietke[2]), "");
    EXPECT_EQ(u8(d.matduong[3]), "");
    EXPECT_EQ(d.kieunhapsotracngang, 1);
    EXPECT_EQ(d.nhaptheosodocmia, 0);
    EXPECT_EQ(d.nhaptheocaodo, 0);
    EXPECT_EQ(d.nhaptheochenhcao, 1);
    EXPECT_EQ(d.nhaptheokcle, 1);
}

// A batch over a range typed in a script, with the structure file written from
// the batch form: only the stations of the range take the values and are
// redrawn with the new design line; the file is the one the desktop's form
// writes for the same values.
TEST(LenhNhapTracNgang, ABatchOverARangeAndItsStructureFileFromAScript) {
    std::vector<ObjectId> duong;
    const std::string banVe = banVeCoMatCat({}, duong);
    const std::string dxf = (thuMuc() / "hangloat.dxf").string();
    const std::string mat = (thuMuc() / "kc.mat").string();
    std::string kichBan = "cs\n@dialog 102 select 100 0 ok\n";
    for (const char* m : {"40", "10", "20"})
        kichBan += std::string("ttn\n@dialog 130 type 1059 MC") + m + " type 1062 0 type 1065 " + m +
                   " type 1070 \"-5 2\\n0 3\\n5 2\\n\" type 1072 3 ok\n";
    kichBan += "tktn\n@dialog 159 select 115 1 select 116 2 type 1072 4 type 1074 \"3.5 2*\\n-3.5 2*\\n\" "
               "type 1075 0.5 type 19046 1.5 type 1081 0.75 click 1084 ok\n@file " +
               mat + "\nSAVEAS " + dxf + "\nQUIT\n";
    const std::string ra = chay(kichBan, banVe);
    EXPECT_NE(ra.find("[Dialog 159] SO LIEU THIET KE HANG LOAT -> OK"), std::string::npos) << ra;
    const auto kiem = lvtest::auditDxf(dxf);
    ASSERT_TRUE(kiem.ran) << kiem.output;
    EXPECT_TRUE(kiem.clean) << kiem.output;

    DocLai doc(dxf);
    CDocData& d = doc.d();
    ASSERT_EQ(d.sotracngang, 3);
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        const bool trong = i >= 2;
        EXPECT_EQ(u8(d.lytrinhm[i]), i == 1 ? "10" : i == 2 ? "20" : "40");
        EXPECT_EQ(u8(d.tunhien[i]), "-5.000 \t2.000\r\n0.000 \t3.000\r\n5.000 \t2.000\r\n");
        EXPECT_EQ(u8(d.caodothietke[i]), trong ? "4" : "3");
        EXPECT_EQ(u8(d.matduong[i]), trong ? "-3.500 \t2.000\t*\r\n3.500 \t2.000\t*\r\n" : "");
        EXPECT_EQ(u8(d.bletrai[i]), trong ? "0.5" : "");
        EXPECT_EQ(u8(d.bthemphai[i]), trong ? "1.5" : "");
        EXPECT_EQ(u8(d.bthemtrai[i]), trong ? "0.75" : "");
    }
    // The cells of the range show the pavement edges 3.5 m either side of the
    // centre at 4 - 3.5 x 2 % = 3.93, and the left shoulder's end at the same
    // level (its crossfall left empty).
    EXPECT_EQ(chuCuaTram(dxf, "0", "20").count("3.93"), 3u);
    EXPECT_EQ(chuCuaTram(dxf, "0", "10").count("3.93"), 0u);

    lv::ui::HeadlessBackend ui;
    lv::ui::BackendScope scope(ui);
    kertavo::f3f4dlg banMay;
    banMay.chuoimatduong = Str("-3.500 \t2.000\t*\r\n3.500 \t2.000\t*\r\n");
    banMay.rongletrai = Str("0.5");
    banMay.rongthemphai = Str("1.5");
    banMay.rongthemtrai = Str("0.75");
    const std::string matBanMay = (thuMuc() / "banmay.mat").string();
    ui.answerFile(Str(matBanMay));
    banMay.OnClickedSaveKetcaumat();
    EXPECT_GT(noiDung(mat).size(), 116u);
    EXPECT_EQ(noiDung(mat), noiDung(matBanMay));
}

namespace {

// The road of tuyen_khaosat.h with its second curve of R 82.43: the curve's
// middle (PG) falls at 0+479.970, 3 cm before the 20 m station 0+480.
const std::string kTuyenPgCanhCoc = "cs\n@dialog 102 select 100 0 ok\n"
                                    "cn\n125,0\n350,60\n@dialog 179 type 1061 D1 type 1024 200 type 1026 0 ok\n"
                                    "cn\n350,60\n600,120\n@dialog 179 type 1061 D2 type 1024 82.43 type 1026 0 ok\n"
                                    "dmb\n100,0\n@dialog 133 ok\n247.99,7.257\n@dialog 133 ok\n350,60\n@dialog 133 ok\n"
                                    "450.828,117.009\n@dialog 133 ok\n650,120\n@dialog 133 ok\n\n"
                                    "psc\n@dialog 103 type 105 20 ok\n";

using lvtest::diemTrenO;
using lvtest::lytrinhCua;

} // namespace

// A design level typed with stn into the cell of a curve's middle 3.1 cm
// before a spacing station goes to that station, not to its neighbour; and
// a cell of the neighbour still edits the neighbour.
TEST(LenhNhapTracNgang, StnEditsTheStationWhoseCellWasPickedBesideAnother) {
    const auto dir = thuMuc();
    const auto khaoSat = dir / "khaosat.dxf";
    ASSERT_NE(lvtest::ghiBanVeKhaoSat(khaoSat).find("OK"), std::string::npos);
    const std::string banVe = (dir / "tuyen.dxf").string();
    const std::string dung =
        chay(kTuyenPgCanhCoc + lvtest::bdtntdKhaoSat(20) + "SAVEAS " + banVe + "\n", khaoSat.string());

    // The design level of the station at chainage c, "?" when there is none.
    auto caoDo = [](const std::string& dxf, double c) {
        DocLai doc(dxf);
        const CDocData& d = doc.d();
        for (int j = 1; j <= d.sotracngang; ++j)
            if (std::abs(lytrinhCua(d.lytrinhkm[j], d.lytrinhm[j]) - c) < 0.0015) return u8(d.caodothietke[j]);
        return std::string("?");
    };
    ASSERT_NE(caoDo(banVe, 479.97), "?") << dung;
    ASSERT_NE(caoDo(banVe, 480), "?") << dung;
    Point3d oPg, oCoc;
    ASSERT_TRUE(diemTrenO(banVe, 479.97, oPg)) << dung;
    // The station's name in its cell: its frame's top line is also the PG
    // cell's bottom line, which stn draws again, the newer of the two.
    ASSERT_TRUE(lvtest::oCoTen(banVe, 480, "khongten", oCoc)) << dung;

    const std::string sua = (dir / "sua.dxf").string();
    auto diem = [](const Point3d& p) { return lv::format("%.4f,%.4f\n", p.x, p.y).toUtf8(); };
    const std::string ra =
        chay("cs\n@dialog 102 select 100 0 ok\nstn\n" + diem(oPg) + "@dialog 130 type 1072 25.5 ok\nstn\n" +
                 diem(oCoc) + "@dialog 130 type 1072 26.75 ok\nSAVEAS " + sua + "\n",
             banVe);
    EXPECT_EQ(ra.find("Khong thuoc cat ngang"), std::string::npos) << ra;
    EXPECT_EQ(caoDo(sua, 479.97), "25.5") << ra;
    EXPECT_EQ(caoDo(sua, 480), "26.75") << ra;
}
