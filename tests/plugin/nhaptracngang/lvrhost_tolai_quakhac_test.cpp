// The cross-section sheets of the worked terrain job after the drawing went
// through other programs between the commands that draw them again: saved
// by writers that print reals to 16, 15 or 12 digits or give every handle
// anew, the record of the cells damaged or lost, cells erased, moved, copied
// into a frame left empty, or drawn again in place by an earlier build.
// After every redraw each station's cell stands once among the sheets,
// nothing the user copied or moved is gone, and the notices name it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "file_text.h"
#include "o_tracngang.h"
#include "temp_dir.h"
#include "tolai_banve.h"
#include "tuyen_khaosat.h"

using namespace tolai;

namespace {

// How many cell titles ("KM0+140") each station has in the drawing.
std::map<std::string, int> tieuDe(const fs::path& dxf) {
    std::map<std::string, int> ra;
    const auto db = readDxf(Str(dxf.string()));
    if (!db) return ra;
    for (const ObjectId id : db->modelSpace()) {
        const auto* t = db->peekAs<Text>(id);
        if (t && !t->isErased() && t->layer() == Str("LVRTEXTTHIETKETNTKT1") && t->text.toUtf8().rfind("KM", 0) == 0)
            ++ra[t->text.toUtf8()];
    }
    return ra;
}

// The stations whose titles do not stand as often as asked: once each, and
// once more for each of the user's copies.
std::string tieuDeSai(const std::map<std::string, int>& co, const std::map<std::string, int>& them) {
    std::string ra;
    for (const auto& [ten, so] : co) {
        const auto it = them.find(ten);
        if (so != 1 + (it == them.end() ? 0 : it->second)) ra += " " + ten + "x" + std::to_string(so);
    }
    return ra;
}

struct TenQuaKhac {
    static constexpr const char* kThuMuc = "lv_tolai_quakhac";
};

class ToLaiQuaKhac : public BanVeViDu<TenQuaKhac> {
protected:
    static std::string luu(const fs::path& ra) { return "SAVEAS " + ra.string() + "\n"; }

    struct Viet {
        const char* ten;
        std::vector<std::string> cach;
    };
    // On banVe, Km0+140's cell moved 0.4 of its width and the sheet of
    // Km0+100 copied beside the sheets; then each writer of viet saves the
    // drawing before each command: atn, stn on Km0+60, tn (as given) and, when
    // given, bdtntd. After each, every station's title stands once among the
    // sheets and once in each of the user's cells, whose every entity stands,
    // and each is named once.
    static void moiLanVeLai(const fs::path& banVe, const std::string& tn, const std::string& bdtntd,
                            const std::vector<Viet>& viet) {
        const std::vector<DinhO> dinh = dinhCacO(banVe);
        const std::vector<HinhChuNhat> to = cacTo(banVe);
        ASSERT_GT(to.size(), 6u);
        const HinhChuNhat o140 = oCua(dinh, 140), o100 = oCua(dinh, 100), o60 = oCua(dinh, 60);
        ASSERT_LT(o140.x1, o140.x2);
        const auto to100 = std::find_if(to.begin(), to.end(), [&](const HinhChuNhat& h) {
            return h.chua({o100.x1, o100.y1, 0}) && h.chua({o100.x2, o100.y2, 0});
        });
        ASSERT_NE(to100, to.end());
        double phai = to[0].x2;
        for (const HinhChuNhat& h : to) phai = std::max(phai, h.x2);
        const double dxDoi = -0.4 * (o140.x2 - o140.x1), dxChep = phai + 100 - to100->x1;
        chep(banVe, tep("doi.dxf"), o140, dxDoi, 0, {"--move"});
        chep(tep("doi.dxf"), tep("cua_ban.dxf"), *to100, dxChep, 0);
        const HinhChuNhat noiDoi = doi(o140, dxDoi, 0), noiChep = doi(*to100, dxChep, 0);
        const std::multiset<std::string> daDoi = doiTuong(tep("cua_ban.dxf"), {noiDoi}),
                                         banSao = doiTuong(tep("cua_ban.dxf"), {noiChep});
        ASSERT_GT(daDoi.size(), 100u);
        ASSERT_GT(banSao.size(), 200u);
        // The user's titles: the moved cell's and the copied sheet's two.
        const std::map<std::string, int> cuaBan{{"KM0+140", 1}, {"KM0+100", 1}, {"KM0+80", 1}};
        const std::map<std::string, int> truoc = tieuDe(tep("cua_ban.dxf"));
        ASSERT_EQ(truoc.at("KM0+140") + truoc.at("KM0+100") + truoc.at("KM0+80"), 5);
        const Point3d tren60{(o60.x1 + o60.x2) / 2, o60.y2, 0};
        std::vector<std::string> lenh{"atn\n", lvtest::stn(tren60, "21.500"), tn};
        if (!bdtntd.empty()) lenh.push_back(bdtntd);
        for (const auto& v : viet) {
            SCOPED_TRACE(v.ten);
            fs::path truoc = tep("cua_ban.dxf");
            for (std::size_t k = 0; k < std::size(lenh); ++k) {
                SCOPED_TRACE(lenh[k].substr(0, lenh[k].find('\n')));
                const fs::path qua = tep("qua.dxf"), sau = tep("sau_" + std::to_string(k) + ".dxf");
                vietLai(truoc, qua, v.cach);
                const std::string ra = lvtest::chayLvrhost(lvtest::kChonTuyen1 + lenh[k] + luu(sau), qua.string());
                ASSERT_TRUE(fs::exists(sau)) << duoi(ra);
                const std::map<std::string, int> co = tieuDe(sau);
                EXPECT_EQ(co.size(), dinh.size()) << duoi(ra);
                EXPECT_EQ(tieuDeSai(co, cuaBan), "") << duoi(ra);
                EXPECT_EQ(conLai(daDoi, doiTuong(sau, {noiDoi})), daDoi.size()) << duoi(ra);
                EXPECT_EQ(conLai(banSao, doiTuong(sau, {noiChep})), banSao.size()) << duoi(ra);
                // The moved cell lies under the new sheets, the copy beside them: each named once.
                EXPECT_NE(lvtest::dongBao(ra, kThongBaoDuoi).find("Km0+140 từ ("), std::string::npos) << duoi(ra);
                EXPECT_EQ(soLan(ra, "Km0+140"), 1u) << duoi(ra);
                EXPECT_NE(lvtest::dongBao(ra, kThongBaoNgoai).find("Km0+100"), std::string::npos) << duoi(ra);
                EXPECT_EQ(soLan(ra, kThongBaoChuaRo), 0u) << duoi(ra);
                truoc = sau;
            }
        }
    }
};

} // namespace

// Km0+140's cell moved 0.4 of its width, not clear of its place, and the
// sheet of Km0+100 copied beside the sheets; then, each in a run of its own
// with the drawing saved by another program's writer before it: atn, stn on
// Km0+60, tn and bdtntd. After each, every station's title stands once among
// the sheets and once in each of the user's cells, whose every entity stands.
TEST_F(ToLaiQuaKhac, EachRedrawLeavesOneCellAStationWhateverWriterSavedTheDrawing) {
    moiLanVeLai(
        goc(), kTn, lvtest::bdtntdKhaoSat(20, true),
        {
            {"reals to 15 digits", {"--digits", "15"}},
            {"reals to 12 digits, handles anew from 100 above the lowest", {"--digits", "12", "--renumber", "100"}},
            {"reals to 16 digits, handles anew from 1000 above the lowest", {"--digits", "16", "--renumber", "1000"}},
            {"handles anew, then saved by ezdxf", {"--renumber", "37", "--ezdxf"}},
        });
}

// The same where the sheets stand at a point no binary fraction holds
// (0.1234567, -1000.7654321), so that a writer's 15 or 12 digits move every
// frame by its last digits: each redraw still tells its own cells from the
// user's.
TEST_F(ToLaiQuaKhac, SheetsWhereNoBinaryFractionHoldsTheirPlaceSurviveAWritersRounding) {
    const std::string tai = "0.1234567,-1000.7654321";
    const std::string ra = lvtest::chayLvrhost(
        lvtest::kChonTuyen1 + "tn\n@dialog 142 ok\n" + tai + "\n" + luu(tep("lech.dxf")), goc().string());
    ASSERT_TRUE(fs::exists(tep("lech.dxf"))) << duoi(ra);
    moiLanVeLai(tep("lech.dxf"), "tn\n@dialog 142 ok\n" + tai + "\n", std::string(),
                {
                    {"reals to 15 digits", {"--digits", "15"}},
                    {"reals to 12 digits", {"--digits", "12"}},
                });
}

// The first sheet copied beside the sheets (to their left), then the route's
// record of what was drawn damaged, dropped, or gone with the route's
// settings record: atn draws each station's cell once among the sheets and
// leaves the copy whole, naming its two stations once, as kept.
TEST_F(ToLaiQuaKhac, ADamagedOrLostRecordOfTheCellsErasesNoCopyAndLeavesNoSecondSet) {
    const std::vector<HinhChuNhat> to = cacTo(goc());
    ASSERT_GT(to.size(), 2u);
    const double dx = -(to[0].x2 - to[0].x1) - (to[0].y1 - to[1].y2);
    chep(goc(), tep("ben.dxf"), to[0], dx, 0);
    const HinhChuNhat ban = doi(to[0], dx, 0);
    const std::multiset<std::string> banSao = doiTuong(tep("ben.dxf"), {ban});
    ASSERT_GT(banSao.size(), 100u);
    const std::map<std::string, int> cuaBan{{"KM0+0.00", 1}, {"KM0+20", 1}};
    const HongGhiNhan bang[] = {
        {"every cell's key and count 0", {"--cells", "zero"}},
        {"every byte FF", {"--cells", "ones"}},
        {"the cells in reverse order", {"--cells", "reverse"}},
        {"each cell one on", {"--cells", "shift"}},
        {"as many cells again", {"--cells", "long"}},
        {"every chunk twice", {"--cells", "twice"}},
        {"the record of the cells dropped", {"--drop", "OTRACNGANG"}},
        {"every record of the sheets dropped",
         {"--drop", "OTRACNGANG", "--drop", "KHUNGTRACNGANG", "--drop", "BOCUCTRACNGANG"}},
        {"the route's settings record gone", {"--empty", "TUYEN21"}},
    };
    for (const auto& c : bang) {
        SCOPED_TRACE(c.ten);
        sua(tep("ben.dxf"), tep("hong.dxf"), c.hong);
        const std::string ra =
            lvtest::chayLvrhost(lvtest::kChonTuyen1 + "atn\n" + luu(tep("hong_atn.dxf")), tep("hong.dxf").string());
        EXPECT_EQ(tieuDeSai(tieuDe(tep("hong_atn.dxf")), cuaBan), "") << duoi(ra);
        EXPECT_TRUE(doiTuong(tep("hong_atn.dxf"), {ban}) == banSao) << duoi(ra);
        EXPECT_EQ(cacTo(tep("hong_atn.dxf")).size(), to.size() + 1) << duoi(ra);
        EXPECT_EQ(soLan(ra, kThongBaoNgoai), 1u) << duoi(ra);
        EXPECT_NE(lvtest::dongBao(ra, kThongBaoNgoai).find("Km0+0.00, Km0+20"), std::string::npos) << duoi(ra);
        EXPECT_EQ(soLan(ra, kThongBaoChuaRo), 0u) << duoi(ra);
    }
}

// The user erased 13 cells and moved 13 others far away, then copied Km0+0.00's
// cell into a frame left empty among the sheets, for a report. atn, and atn
// again after a writer of 15-digit reals: each station's cell stands once
// among the sheets, the moved cells and the copy stand whole and are named,
// the copy with where it stands. With the record of the cells damaged as
// well, the frames tell it all the same: the copy stands out of its
// station's order among the cells.
TEST_F(ToLaiQuaKhac, CellsErasedOrMovedByHandAndACopyInAnEmptyFrameAreTheUsers) {
    const std::vector<DinhO> dinh = dinhCacO(goc());
    ASSERT_EQ(dinh.size(), 44u);
    std::vector<DinhO> theoLyTrinh = dinh;
    std::sort(theoLyTrinh.begin(), theoLyTrinh.end(), [](const DinhO& a, const DinhO& b) { return a.c < b.c; });
    // Stations 2 to 14 erased, 15 to 27 moved, each window in turn.
    std::vector<HinhChuNhat> noiDoi;
    std::map<std::string, int> cuaBan;
    std::vector<std::string> xoa{"--erase"}, doiDi{"--move"};
    for (std::size_t k = 1; k <= 26; ++k) {
        const HinhChuNhat o = oCua(dinh, theoLyTrinh[k].c);
        const double dx = k <= 13 ? 0 : -5000;
        std::vector<std::string>& ds = k <= 13 ? xoa : doiDi;
        ds.emplace_back("--more");
        for (const double v : {o.x1 - 0.01, o.y1 - 0.01, o.x2 + 0.01, o.y2 + 0.01, dx, 0.0})
            ds.push_back(lv::format("%.6f", v).toUtf8());
        if (k > 13) {
            noiDoi.push_back(doi(o, dx, 0));
            cuaBan["KM" + theoLyTrinh[k].ten.substr(2)] = 1;
        }
    }
    // The first window is each call's own: a window far from everything.
    const HinhChuNhat khongGi{-1e6, -1e6, -1e6 + 1, -1e6 + 1};
    chep(goc(), tep("tay_xoa.dxf"), khongGi, 0, 0, xoa);
    chep(tep("tay_xoa.dxf"), tep("tay_doi.dxf"), khongGi, 0, 0, doiDi);
    const fs::path f = tep("tay_doi.dxf");
    // Km0+0.00's cell into the empty frame of Km0+40 (erased above).
    const HinhChuNhat o0 = oCua(dinh, 0), o40 = oCua(dinh, 40);
    chep(f, tep("tay.dxf"), o0, o40.x1 - o0.x1, o40.y1 - o0.y1);
    cuaBan["KM0+0.00"] = 1;
    const std::multiset<std::string> banSao = doiTuong(tep("tay.dxf"), {o40}), daDoi = doiTuong(tep("tay.dxf"), noiDoi);
    ASSERT_GT(banSao.size(), 100u);
    const struct {
        const char* ten;
        std::vector<std::string> viet, hong;
    } bang[] = {
        {"as saved", {}, {}},
        {"reals to 15 digits", {"--digits", "15"}, {}},
        {"the cells' record in reverse order", {}, {"--cells", "reverse"}},
    };
    for (const auto& c : bang) {
        SCOPED_TRACE(c.ten);
        fs::path vao = tep("tay.dxf");
        if (!c.viet.empty()) {
            vietLai(vao, tep("tay_viet.dxf"), c.viet);
            vao = tep("tay_viet.dxf");
        }
        if (!c.hong.empty()) {
            sua(vao, tep("tay_hong.dxf"), c.hong);
            vao = tep("tay_hong.dxf");
        }
        const std::string ra =
            lvtest::chayLvrhost(lvtest::kChonTuyen1 + "atn\n" + luu(tep("tay_atn.dxf")), vao.string());
        const std::map<std::string, int> co = tieuDe(tep("tay_atn.dxf"));
        EXPECT_EQ(co.size(), 44u) << duoi(ra);
        EXPECT_EQ(tieuDeSai(co, cuaBan), "") << duoi(ra);
        EXPECT_EQ(conLai(banSao, doiTuong(tep("tay_atn.dxf"), {o40})), banSao.size()) << duoi(ra);
        EXPECT_EQ(conLai(daDoi, doiTuong(tep("tay_atn.dxf"), noiDoi)), daDoi.size()) << duoi(ra);
        const std::string tenBan =
            lv::format(" Km0+0.00 từ (%.3f, %.3f) đến (%.3f, %.3f)", o40.x1, o40.y1, o40.x2, o40.y2).toUtf8();
        EXPECT_NE(lvtest::dongBao(ra, kThongBaoDuoi).find(tenBan), std::string::npos) << duoi(ra);
        EXPECT_EQ(soLan(ra, kThongBaoChuaRo), 0u) << duoi(ra);
        EXPECT_EQ(soLan(ra, "Km0+0.00"), 1u) << duoi(ra);
    }
}

// An earlier build's stn drew Km0+140's cell again where it stood, under new
// handles at the drawing's end (emulated: each entity replaced by a copy of
// itself); then atn, as saved and through a writer that gives handles anew:
// Km0+140's cell stands once, and nothing is named.
TEST_F(ToLaiQuaKhac, ACellAnEarlierBuildDrewAgainInPlaceIsErasedByTheNextRedraw) {
    const std::vector<DinhO> dinh = dinhCacO(goc());
    const HinhChuNhat o140 = oCua(dinh, 140);
    ASSERT_LT(o140.x1, o140.x2);
    chep(goc(), tep("lai.dxf"), o140, 0, 0, {"--anew"});
    const std::string mau =
        lvtest::chayLvrhost(lvtest::kChonTuyen1 + "atn\n" + luu(tep("lai_mau.dxf")), goc().string());
    const std::multiset<std::string> muon = doiTuong(tep("lai_mau.dxf"));
    for (const std::vector<std::string>& viet :
         {std::vector<std::string>{}, std::vector<std::string>{"--renumber", "100"}}) {
        SCOPED_TRACE(viet.empty() ? "as saved" : "handles anew");
        fs::path vao = tep("lai.dxf");
        if (!viet.empty()) {
            vietLai(vao, tep("lai_viet.dxf"), viet);
            vao = tep("lai_viet.dxf");
        }
        const std::string ra =
            lvtest::chayLvrhost(lvtest::kChonTuyen1 + "atn\n" + luu(tep("lai_atn.dxf")), vao.string());
        const std::multiset<std::string> sau = doiTuong(tep("lai_atn.dxf"));
        EXPECT_TRUE(sau == muon) << khac(sau, muon) << "\n" << khac(muon, sau);
        EXPECT_EQ(soLan(ra, "Km0+140"), 0u) << duoi(ra);
    }
}

// The bytes of the binary chunks an application keeps on the drawing's objects.
std::size_t soByte(const fs::path& dxf, const std::string& ungDung) {
    const std::vector<std::string> dong = lvtest::fileLines(dxf);
    std::size_t n = 0;
    bool trong = false;
    for (std::size_t k = 0; k + 1 < dong.size(); k += 2) {
        const std::string ma = dong[k].substr(dong[k].find_first_not_of(' '));
        if (ma == "1001" || ma == "0") trong = ma == "1001" && dong[k + 1] == ungDung;
        else if (trong && ma == "1004") n += dong[k + 1].size() / 2;
    }
    return n;
}

// stn and xtn, their picks cancelled, draw nothing: the drawing saved after
// them is byte for byte the drawing saved as opened, whatever writer saved
// it last. What the sheets' record keeps is six bytes a cell drawn.
TEST_F(ToLaiQuaKhac, ACommandThatDrawsNothingWritesNothingWhateverWriterSavedTheDrawing) {
    EXPECT_EQ(soByte(goc(), "OTRACNGANG"), 6u * 44u);
    EXPECT_EQ(soByte(goc(), "DAVETRACNGANG"), 0u);
    const struct {
        const char* ten;
        std::vector<std::string> cach;
    } bang[] = {
        {"as this build saved it", {}},
        {"reals to 15 digits", {"--digits", "15"}},
        {"reals to 12 digits", {"--digits", "12"}},
        {"ezdxf, handles given anew", {"--ezdxf"}},
    };
    for (const auto& c : bang) {
        SCOPED_TRACE(c.ten);
        fs::path vao = goc();
        if (!c.cach.empty()) {
            vao = tep("qua.dxf");
            vietLai(goc(), vao, c.cach);
        }
        const std::string mo = lvtest::chayLvrhost(lvtest::kChonTuyen1 + luu(tep("mo.dxf")), vao.string());
        const std::string ra = lvtest::chayLvrhost(
            lvtest::kChonTuyen1 + "stn\n*cancel*\nxtn\n*cancel*\n" + luu(tep("huy.dxf")), vao.string());
        ASSERT_TRUE(fs::exists(tep("mo.dxf")) && fs::exists(tep("huy.dxf"))) << mo << ra;
        EXPECT_EQ(soLan(ra, "Chọn bản vẽ trắc ngang cần sửa"), 1u) << duoi(ra);
        EXPECT_EQ(soLan(ra, "Chon ban ve bat ky cua cat ngang"), 1u) << duoi(ra);
        EXPECT_TRUE(lvtest::fileText(tep("mo.dxf").string()) == lvtest::fileText(tep("huy.dxf").string())) << duoi(ra);
        fs::remove(tep("mo.dxf"));
        fs::remove(tep("huy.dxf"));
    }
}
