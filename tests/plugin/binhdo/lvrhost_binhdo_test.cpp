// The plan drawn from a host script: a route with a curve imported (the
// import draws the plan, the sheets' prompt cancelled), bd drawing it again
// with its start point and dialog, the table of coordinates, the
// drawing saved and read by an independent reader.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "dxf_audit.h"
#include "lvrhost_chay.h"
#include "temp_dir.h"

namespace {

std::string docTep(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string coc(const char* ten, const char* lytrinh, const char* goc) {
    return "POLE\t" + std::string(ten) + "\t" + lytrinh + "\t12.0\t9\t0\t" + goc +
           "\r\nTARGETL\t-20.0\t11.0\tNOBLOCK*0*\t0\r\nTARGETR\t20.0\t11.5\tNOBLOCK*0*\t0\r\n";
}

// The angle field of a straight pole.
const char* const kThang = "3.1415927";

TEST(BinhDoLvrhost, PlanAndCoordinateTableFromAScript) {
    const auto dir = lvtest::processTempDir() / "lv_binhdo_bd";
    std::filesystem::create_directories(dir);
    const auto ntd = dir / "tuyen.ntd";
    const auto dxf = dir / "bd.dxf";
    // A tangent point at 50 and the curve's middle at 100 turned by 0.4 rad: radius 250.
    std::ofstream(ntd, std::ios::binary) << "TDN\tVersion 3.2\r\nSYMBOLS\tND\tTD\tP\tTC\tNC\r\n" +
                                                coc("C1", "0", kThang) + coc("TD1", "50", kThang) +
                                                coc("P1", "100", "3.5415927") + coc("C2", "150", kThang) +
                                                coc("C3", "300", kThang);
    const std::string ra = lvtest::chayLvrhost("cs\n@dialog 102 select 100 0 ok\nonova\n@file " + ntd.string() +
                                               "\n*cancel*\n"
                                               "bd\n1000,2000\n@dialog 19005 check 1000 1 ok\n"
                                               "tdcbd\n1000,1900\nSAVEAS " +
                                               dxf.string() + "\n");
    EXPECT_NE(ra.find("[Dialog 19005] NHAP SO LIEU DE VE BINH DO TU TN - TD -> OK"), std::string::npos) << ra;
    EXPECT_NE(ra.find("Chọn điểm bắt đầu vẽ bình đồ"), std::string::npos) << ra;
    EXPECT_NE(ra.find("Co 3 thanh tim tuyến"), std::string::npos) << ra;
    EXPECT_NE(ra.find("Command: bd\nChọn điểm bắt đầu vẽ bình đồ : 1000,2000"), std::string::npos) << ra;
    // Five stations; those at the two ends of the curve get a line from each piece there.
    EXPECT_NE(ra.find("Co 7 thanh TN"), std::string::npos) << ra;
    const auto kiem = lvtest::auditDxf(dxf.string());
    ASSERT_TRUE(kiem.ran) << kiem.output;
    EXPECT_TRUE(kiem.clean) << kiem.output;
    const std::string noiDung = docTep(dxf);
    EXPECT_NE(noiDung.find("TSDUONGCONG"), std::string::npos);
    EXPECT_NE(noiDung.find("LVRBDVITRICATNGANGTKT1"), std::string::npos);
    EXPECT_NE(noiDung.find("R=250.00"), std::string::npos);
    std::filesystem::remove_all(dir);
}

} // namespace
