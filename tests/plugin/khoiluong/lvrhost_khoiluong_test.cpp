// The quantity commands reached from a host script: a route imported, the
// all-quantities table written and the summary table drawn, the drawing saved
// and read by an independent reader.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "dxf_audit.h"
#include "lvrhost_chay.h"

namespace {

// Binary mode again matters here, because the table is searched for exact CR LF sequences.
std::string docTep(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The script runs in one host session, and its order counts: bkl and xkl work on the route
// imported before them, and SAVEAS comes last so that the drawing holds the table. Each @file or
// @dialog line answers the dialog that the command before it opens.
TEST(KhoiLuongLvrhost, TablesAndSummaryFromAScript) {
    // The process id in the name keeps test processes running at the same time out of each other's
    // files.
    const auto dir = std::filesystem::path(::testing::TempDir()) / ("lv_khoiluong_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto ntd = dir / "tuyen.ntd";
    const auto bang = dir / "bkl.txt";
    const auto dxf = dir / "xkl.dxf";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the host reads it.
    std::ofstream(ntd, std::ios::binary) << "TDN\tVersion 3.2\r\nSYMBOLS\tND\tTD\tP\tTC\tNC\r\n"
                                            "POLE\tC1\t0.0\t12.0\t9\t0\t3.5\r\n"
                                            "TARGETL\t-20.0\t11.0\tNOBLOCK*0*\t0\r\n"
                                            "TARGETR\t20.0\t11.5\tNOBLOCK*0*\t0\r\n"
                                            "POLE\tC2\t20.0\t12.5\t9\t0\t3.5\r\n"
                                            "TARGETL\t-20.0\t12.0\tNOBLOCK*0*\t0\r\n"
                                            "TARGETR\t20.0\t13.0\tNOBLOCK*0*\t0\r\n";
    const std::string ra = lvtest::chayLvrhost("cs\n@dialog 102 select 100 0 ok\nonova\n@file " + ntd.string() +
                                               "\n0,-1000\n@dialog 131 ok\n0,-300\n*cancel*\nbkl\n@file " +
                                               bang.string() + "\nxkl\n100,200\nSAVEAS " + dxf.string() + "\n");
    EXPECT_NE(ra.find("[File dialog] CHO TÊN FILE.TXT KHỐI LƯỢNG - XUẤT 1 BẢNG KHỐI LƯỢNG -> " + bang.string()),
              std::string::npos)
        << ra;
    EXPECT_NE(ra.find("Chọn điểm bắt đầu vẽ bảng khối lượng : 100,200"), std::string::npos) << ra;

    // Head, two stations with the interval between them, and the totals.
    const std::string b = docTep(bang);
    // rfind from position 0 can match only at the start, so this checks that the file begins with
    // the head.
    EXPECT_EQ(b.rfind("\r\n\r\n\tBANG TINH TONG CAC KHOI LUONG\r\n\r\n", 0), 0u);
    EXPECT_NE(b.find("\r\nC1\t'+0"), std::string::npos);
    EXPECT_NE(b.find("\r\n\t\t20.00\t"), std::string::npos);
    EXPECT_NE(b.find("\r\nC2\t'+20"), std::string::npos);
    EXPECT_NE(b.find("\r\nTONG KHOI LUONG (M3)\t"), std::string::npos);

    const auto kiem = lvtest::auditDxf(dxf.string());
    // A reader that could not run stops the test here and is told apart from one that found
    // errors.
    ASSERT_TRUE(kiem.ran) << kiem.output;
    EXPECT_TRUE(kiem.clean) << kiem.output;
    const std::string banVe = docTep(dxf);
    // The VNI letters above 0x7F are written as \U+ escapes.
    EXPECT_NE(banVe.find("II. CA\\U+00D9C MA\\U+00CBT"), std::string::npos);
    EXPECT_NE(banVe.find("\nm3\n"), std::string::npos);
    // Reached also after failed EXPECT checks, but not after the ASSERT above, which leaves the
    // folder in place.
    std::filesystem::remove_all(dir);
}

} // namespace
