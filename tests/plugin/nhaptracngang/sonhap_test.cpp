// What the plug-in's cross-section forms refuse, run in the host program as a
// user's script: letters in a number box, ground rows that are no numbers and
// more ground rows than a station holds keep the form open with a message,
// and no station is made of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "lvrhost_chay.h"

namespace {

std::string nhieuDong(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += std::to_string(i - 50) + " 5\\n";
    return s;
}

// The lines of the output that begin with the dialog's tag and end with the answer.
int dongHopThoai(const std::string& ra, const std::string& the, const std::string& traLoi) {
    int n = 0;
    std::istringstream in(ra);
    for (std::string dong; std::getline(in, dong);)
        if (dong.rfind(the, 0) == 0 && dong.size() >= traLoi.size() &&
            dong.compare(dong.size() - traLoi.size(), traLoi.size(), traLoi) == 0)
            ++n;
    return n;
}

// A new station at 0+010 with one box of dialog 130 typed.
std::string tramMoi(const std::string& buoc) {
    return "ttn\n@dialog 130 type 1059 MC1 type 1062 0 type 1065 10 type 1070 \"-4 101\\n0 100\\n4 99\\n\" "
           "type 1072 100 " +
           buoc + " ok\n";
}

// The text used to be taken as 0 and rows past the 98th dropped, silently.
TEST(SoNhapPlugIn, LettersAreNotTakenAsZeroNorRowsPastTheNinetyEighthDropped) {
    struct Ca {
        const char* ten;
        std::string lenh;
        const char* thongBao;
        const char* hopThoai;
    } ca[] = {
        {"ttn design level", tramMoi("type 1072 abc"), "Please enter a number.", "[Dialog 130]"},
        {"ttn chainage", tramMoi("type 1065 1e39"), "Please enter a number.", "[Dialog 130]"},
        {"ttn shoulder", tramMoi("type 1075 0,5"), "Please enter a number.", "[Dialog 130]"},
        {"ttn ground letters", tramMoi("type 1070 \"0 100\\nx y\\n\""),
         "Dòng 2 của đường tự nhiên không phải khoảng cách và cao độ:\nx y", "[Dialog 130]"},
        {"ttn 150 ground rows", tramMoi("type 1070 \"" + nhieuDong(150) + "\""),
         "Đường tự nhiên có 150 dòng; một mặt cắt chỉ giữ được 98 dòng", "[Dialog 130]"},
        {"ttn 99 ground rows, the last without a line end",
         tramMoi("type 1070 \"" + nhieuDong(99).substr(0, nhieuDong(99).size() - 2) + "\""),
         "Đường tự nhiên có 99 dòng; một mặt cắt chỉ giữ được 98 dòng", "[Dialog 130]"},
        {"tktn datum", "tktn\n@dialog 159 type 1069 abc ok\n", "Please enter a number.", "[Dialog 159]"},
        {"ncdtn height", "ncdtn\n@dialog 106 type 114 abc ok\n", "Please enter a number.", "[Dialog 106]"},
    };
    for (const Ca& c : ca) {
        SCOPED_TRACE(c.ten);
        // A batch job whose value was refused did not do what it said: it
        // stops there with status 2, naming the dialog and its refusal on one line.
        const std::string ra = lvtest::chayLvrhost(
            "cs\n@dialog 102 select 100 0 ok\n" + tramMoi("") + c.lenh + "ttn\n@dialog 130 cancel\nQUIT\n", "", 2);
        EXPECT_NE(ra.find(std::string("[Message] ") + c.thongBao), std::string::npos) << ra;
        std::string loi =
            std::string(": line 6: dialog ") + std::string(c.hopThoai).substr(8, 3) + " refused ok: " + c.thongBao;
        std::replace(loi.begin(), loi.end(), '\n', ' ');
        EXPECT_NE(ra.find("lvrhost: script error: "), std::string::npos) << ra;
        EXPECT_NE(ra.find(loi), std::string::npos) << loi << ra;
        // The first station was taken; the refused form ends cancelled.
        EXPECT_EQ(dongHopThoai(ra, "[Dialog 130]", "-> OK"), 1) << ra;
        if (std::string(c.hopThoai) != "[Dialog 130]") {
            EXPECT_EQ(dongHopThoai(ra, c.hopThoai, "-> OK"), 0) << ra;
        }
        EXPECT_GE(dongHopThoai(ra, c.hopThoai, "-> Cancel"), 1) << ra;
    }
}

// The last ground row typed without a line end used to be dropped: the
// station kept two of three points.
TEST(SoNhapPlugIn, ALastGroundRowTypedWithoutALineEndIsKept) {
    const auto ntd = lvtest::processTempDir() / "cuoi.ntd";
    const std::string ra = lvtest::chayLvrhost(
        "cs\n@dialog 102 select 100 0 ok\n"
        "ttn\n@dialog 130 type 1059 MC1 type 1062 0 type 1065 10 type 1070 \"-5 13\\n0 13.2\\n5 13.4\" type 1072 "
        "13.5 ok\nsnova\n@ok\n@file " +
        ntd.string() + "\nQUIT\n");
    std::ifstream f(ntd, std::ios::binary);
    const std::string tep((std::istreambuf_iterator<char>(f)), {});
    EXPECT_NE(tep.find("TARGETL\t-5.00000\t13.00000\t"), std::string::npos) << ra << tep;
    EXPECT_NE(tep.find("TARGETR\t5.00000\t13.40000\t"), std::string::npos) << ra << tep;
}

} // namespace
