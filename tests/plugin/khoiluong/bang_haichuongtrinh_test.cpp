// The six quantity tables of one project, the sample project opened into the
// plug-in with opzq, against the desktop program's tables of the same file.
//
// The plug-in writes the desktop program's format with the same writers; its
// stated differences are all in the numbers:
// - its cross-section computation runs in double precision with a 1 mm
//   tolerance in the strip areas, so areas and volumes may differ slightly;
// - the areas its working area holds in double precision are written as
//   they are, not rounded to single precision first;
// - its number text allows up to 10 decimals where the desktop's stops at 5.
// Computed as the desktop program computes (single precision, exact strips,
// its number text), the plug-in's records give the desktop's bytes exactly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../tracdoc/nentracdoc.h"
#include "cdocdata.h"
#include "httracngangthongso.h"
#include "khoiluong/baocao.h"
#include "khoiluong/nguonkhoiluong.h"
#include "text/format.h"
#include "tracngang/banghi.h"
#include "tracngang/tinhtoantracngang.h"

using lvtest::NenTracDoc;

namespace {

std::string docTep(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

std::vector<std::string> tach(const std::string& s, const std::string& ngan) {
    std::vector<std::string> v;
    size_t dau = 0;
    for (;;) {
        const size_t p = s.find(ngan, dau);
        v.push_back(s.substr(dau, p == std::string::npos ? std::string::npos : p - dau));
        if (p == std::string::npos) return v;
        dau = p + ngan.size();
    }
}

bool laSo(const std::string& s, double& v) {
    if (s.empty()) return false;
    char* het = nullptr;
    v = std::strtod(s.c_str(), &het);
    return het && *het == '\0';
}

// The plug-in's station record computed as the desktop program computes it.
class NguonNhuDesktop : public NguonCDocData {
public:
    void tinh(int i) override {
        lv::tracngang::GiaTriTuyen<float> gt;
        lv::tracngang::tinhToanTracNgang<float, lv::tracngang::BanChuongTrinh>(
            lv::tracngang::dauVaoTuBanGhi<float>(layCDocData(), static_cast<std::size_t>(i)), kq_, gt,
            [](const lv::Str&) {});
    }
    lv::khoiluong::DienTichMatCat dientich() const override { return lv::khoiluong::dienTichCua(kq_); }
    lv::khoiluong::DoChinhXac doChinhXac() const override { return lv::khoiluong::DoChinhXac::tatCaDon(); }
    lv::Str so(int sole, double v) const override {
        return lv::formatFixed(static_cast<float>(v), std::clamp(sole, 0, 5));
    }

private:
    lv::tracngang::KetQuaTracNgang<float> kq_;
};

class BangHaiChuongTrinh : public NenTracDoc {
protected:
    struct Bang {
        const char* lenh;
        int lenhDesktop;
        lv::khoiluong::Bang loai;
    };
    static constexpr Bang kBang[] = {
        {"hcdc", 32881, lv::khoiluong::Bang::VetDanhCap},    {"ddpn", 32875, lv::khoiluong::Bang::PhanNgoai},
        {"klmd", 32879, lv::khoiluong::Bang::MatDuong},      {"klmr", 32877, lv::khoiluong::Bang::MoRong},
        {"ctdd", 33273, lv::khoiluong::Bang::ChiTietDaoDap}, {"bkl", 33230, lv::khoiluong::Bang::MotBang},
    };

    void SetUp() override {
        NenTracDoc::SetUp();
        const std::string mau = LV_SOURCE_DIR "/examples/sample.lvr";
        // The desktop program's tables, written from a script.
        const auto kichBan = thuMuc() / "desktop.txt";
        {
            std::ofstream f(kichBan);
            for (const auto& b : kBang) f << "file " << desktop(b).string() << "\ncommand " << b.lenhDesktop << "\n";
        }
        const std::string chay = "QT_QPA_PLATFORM=offscreen " + std::string(LV_DESKTOP_PROGRAM) + " --script " +
                                 kichBan.string() + " " + mau + " > /dev/null 2>&1";
        ASSERT_EQ(std::system(chay.c_str()), 0);
        // The same file opened into the plug-in's records.
        ui_.answerFile(lv::Str(mau.c_str()));
        httracngangthongso().Openfilevemorika2014();
        ASSERT_GT(layCDocData().sotracngang, 1);
    }

    std::filesystem::path desktop(const Bang& b) const { return thuMuc() / (std::string("d_") + b.lenh + ".txt"); }
};

TEST_F(BangHaiChuongTrinh, ComputedAsTheDesktopProgramComputesTheTablesAreItsBytes) {
    for (const auto& b : kBang) {
        NguonNhuDesktop nguon;
        const auto p = thuMuc() / (std::string("n_") + b.lenh + ".txt");
        ASSERT_TRUE(lv::khoiluong::ghibang(nguon, b.loai, p.string())) << b.lenh;
        const std::string d = docTep(desktop(b));
        ASSERT_FALSE(d.empty()) << b.lenh;
        EXPECT_EQ(docTep(p), d) << b.lenh;
    }
}

// The plug-in's own commands: the same lines and cells; the texts, the
// chainages and the interval lengths equal; only areas and volumes differ, and
// by little.
TEST_F(BangHaiChuongTrinh, ThePlugInsTablesDifferFromTheDesktopsOnlyInTheirComputedQuantities) {
    for (const auto& b : kBang) {
        const auto p = thuMuc() / (std::string("p_") + b.lenh + ".txt");
        ui_.answerFile(lv::Str(p.string().c_str()));
        ASSERT_EQ(lenh(b.lenh), lv::cad::Status::Ok) << b.lenh;
        const auto dongP = tach(docTep(p), "\r\n");
        const auto dongD = tach(docTep(desktop(b)), "\r\n");
        ASSERT_EQ(dongP.size(), dongD.size()) << b.lenh;
        int khac = 0, soO = 0;
        for (size_t k = 0; k < dongD.size(); ++k) {
            const auto oP = tach(dongP[k], "\t"), oD = tach(dongD[k], "\t");
            ASSERT_EQ(oP.size(), oD.size()) << b.lenh << " line " << k + 1;
            // Interval rows carry their length in column 3: lengths come from
            // the texts and are never computed differently.
            const bool dongDoan = oD.size() > 2 && oD[0].empty() && oD[1].empty();
            soO += static_cast<int>(oD.size());
            for (size_t c = 0; c < oD.size(); ++c) {
                if (oP[c] == oD[c]) continue;
                double vP = 0, vD = 0;
                ASSERT_TRUE(laSo(oP[c], vP) && laSo(oD[c], vD))
                    << b.lenh << " line " << k + 1 << " cell " << c + 1 << ": " << oP[c] << " / " << oD[c];
                EXPECT_FALSE(dongDoan && c == 2) << b.lenh << " line " << k + 1;
                // The tolerance moves slivers between the parts of a section
                // in the detailed table; its totals of cut and fill stay close.
                const bool phan =
                    b.loai == lv::khoiluong::Bang::ChiTietDaoDap && c != 19 && c != 20 && c != 37 && c != 38;
                if (!phan) {
                    EXPECT_LE(std::abs(vP - vD), 0.01 + 0.01 * std::abs(vD))
                        << b.lenh << " line " << k + 1 << " cell " << c + 1 << ": " << oP[c] << " / " << oD[c];
                }
                ++khac;
            }
        }
        // Most cells agree to the written decimals.
        EXPECT_LT(khac * 10, soO) << b.lenh;
    }
}

} // namespace
