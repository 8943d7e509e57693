// The sheets drawn from a host script: a route imported, `tn` answered with
// its dialog and start point, the drawing saved and read by an independent reader.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "dxf_audit.h"
#include "lvrhost_chay.h"

namespace {

std::string docTep(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(BanVeLvrhost, ImportedRouteIsDrawnWithTnAndSavedCleanly)
{
    const auto dir = std::filesystem::path(::testing::TempDir()) / "lv_banve_tn";
    std::filesystem::create_directories(dir);
    const auto ntd = dir / "tuyen.ntd";
    const auto dxf = dir / "tn.dxf";
    std::ofstream(ntd, std::ios::binary) << "TDN\tVersion 3.2\r\nSYMBOLS\tND\tTD\tP\tTC\tNC\r\n"
                                            "POLE\tC1\t10.0\t12.0\t9\t0\t3.5\r\n"
                                            "TARGETL\t-20.0\t11.0\tNOBLOCK*0*\t0\r\n"
                                            "TARGETR\t20.0\t11.5\tNOBLOCK*0*\t0\r\n"
                                            "POLE\tC2\t30.0\t12.5\t9\t0\t3.5\r\n"
                                            "TARGETL\t-20.0\t12.0\tNOBLOCK*0*\t0\r\n"
                                            "TARGETR\t20.0\t13.0\tNOBLOCK*0*\t0\r\n";
    const std::string ra = lv::test::chayLvrhost("cs\n@dialog 102 select 100 0 ok\nonova\n@file " + ntd.string() +
                                                 "\ntn\n@dialog 142 type 1054 100 ok\n0,0\nSAVEAS " + dxf.string() +
                                                 "\n");
    EXPECT_NE(ra.find("[Dialog 142] VE TRAC NGANG TU NHIEN -> OK"), std::string::npos) << ra;
    EXPECT_NE(ra.find("Chọn điển bắt đầu vẽ trắc ngang"), std::string::npos) << ra;
    const auto kiem = lv::cad::test::auditDxf(dxf.string());
    ASSERT_TRUE(kiem.ran) << kiem.output;
    EXPECT_TRUE(kiem.clean) << kiem.output;
    const std::string noiDung = docTep(dxf);
    EXPECT_NE(noiDung.find("KM0+10"), std::string::npos);
    EXPECT_NE(noiDung.find("KM0+30"), std::string::npos);
    EXPECT_NE(noiDung.find("LVRKHUNGNGOAITNTKT1"), std::string::npos);
    EXPECT_NE(noiDung.find("LYTRINHTN"), std::string::npos);
    std::filesystem::remove_all(dir);
}

} // namespace
