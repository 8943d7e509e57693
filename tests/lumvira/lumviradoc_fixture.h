/*
 * Builds project records for the tests, fills them with recognisable values and moves them to and
 * from bytes. The usual path is taoDoc, then dienDayDu, then luu for the saved bytes, and doc to
 * read those bytes into a second record. Both directions go through the record's one Serialize
 * method, and the way the archive was built decides which way it runs. For tests that touch the
 * disk, ThuMucTam supplies the folder, docTep and ghiTep move whole files, and CoHopThoai records
 * the message boxes.
 */
#pragma once
// Shared helpers of the project-record tests: a populated project with every
// stored list non-empty, temporary folders and the headless prompt backend.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "archive/archive.h"
#include "lumviradoc.h"
#include "ui/prompt.h"

namespace lvtest {

// A record from make_unique alone has not been through OnNewDocument; some tests load into such a
// bare record, and use this one where the new-project state matters.
inline std::unique_ptr<ClumviraDoc> taoDoc() {
    auto d = std::make_unique<ClumviraDoc>();
    d->OnNewDocument();
    return d;
}

inline lv::Str lap(char16_t c, int n) { return lv::Str(std::u16string(static_cast<size_t>(n), c)); }

inline lv::Str so(const char* prefix, int i) { return lv::Str(prefix) + lv::Str(std::to_string(i)); }

// Fills every stored list with count entries of distinct values and varies the
// settings, with texts of 0, 254 and 255 units among them.
inline void dienDayDu(ClumviraDoc& d, int n = 3) {
    using lv::Str;
    d.chedotracngang = 0;
    d.chedobinhdo = 1;
    d.sohang = 3;
    d.netve = {11, 12, 13, 14, 15, 16};
    d.vekyhieu = {21, 22, 23, 24, 25, 26, 27, 28};
    // A length of 254 still fits the one-byte form in the file and 255 needs the next form, so
    // these two texts stand on either side of the switch.
    d.tvet = lap(u'a', 254);
    d.tveth = lap(u'b', 255);
    d.tap = Str();
    d.tgoc = Str("Góc ạ");
    // Only the first unit of a face name is stored, so changing this one unit is enough to see it
    // come back.
    d.fonttracngang.lfFaceName[0] = u'Z';
    d.fonttracngang.lfItalic = 1;
    d.kmchieudai[3] = 7;
    d.chieudaikm[3] = 987.5f;
    // Fixed at 2 whatever n is, so pass n of 2 or more when the current section has to lie within
    // the list.
    d.tracnganghienhanh = 2;
    d.sotracngang = n;
    for (int i = 1; i <= n; ++i) {
        d.tenmatcat[i] = so("C", i);
        d.lytrinhkm[i] = Str("0");
        d.lytrinhm[i] = so("", i * 20);
        d.daucau[i] = i;
        d.tunhien[i] = Str("-5.000 \t10.000\r\n0.000 \t10.100\r\n");
        d.matduong[i] = Str("-3.500 \t2\t*\r\n3.500 \t2\t*\r\n");
        d.ranhtrai[i] = 1;
        d.ranhphai_rongday[i] = lap(u'x', 255);
        d.chuadung27[i] = 0.25f * i;
        d.daokhuon_caododay[i] = 3.5f + i;
        d.daokhuon[i] = 1;
        d.giacole_rongtrai[i] = Str("0.5");
        d.bankinhr[i] = 250.0f;
        d.sieucao[i] = Str("4");
        d.cohienhuu[i] = 1;
        d.chuadung62[i] = -1.5f;
        d.vaiphai[i] = 6.25f;
        d.cong_sodot[i] = 4;
        d.dayboviaphai[i] = 0.18f;
    }
    d.dcnam_matduong = Str("-3.750 \t2.000*\r\n");
    d.fonttracdoc.lfFaceName[0] = u'Q';
    d.tendongbang[5] = lap(u'y', 254);
    // Differs from the -50 of a fresh record, so a test can tell a kept value from a default one.
    d.dichytd = -77; // not stored
    // Unlike the counts below, this number has no entries written after it, so it need not follow
    // n.
    d.sococtd = 4;
    d.sodiemtntd = n;
    d.sodinhtk = n;
    d.somucsosanh = n;
    d.soduongcongnam = n;
    d.sochutd = n;
    d.socongtrinh = n;
    d.soduongthangtd = n;
    d.soranhtraitd = n;
    d.soranhphaitd = n;
    d.sohoga = n;
    d.sodiemtuyen = n;
    d.sodiemcaodobd = n;
    d.sochubd = n;
    d.soduongthangbd = n;
    d.sotamgiac = n;
    d.sodiemtamgiac = n;
    for (int i = 1; i <= n; ++i) {
        const float f = static_cast<float>(i);
        d.lytrinhtntd[i] = 10 * f;
        d.caodotntd[i] = 5 + f;
        d.tencoctntd[i] = so("N", i);
        d.lytrinhtk[i] = 11 * f;
        d.caodotk[i] = 6 + f;
        d.bankinhdcdung[i] = 1000 * f;
        d.lytrinhmss[i] = 12 * f;
        d.caodomss[i] = 1 + f;
        d.dc_lytrinhphangiac[i] = 100 * f;
        d.dc_goc[i] = Str("12d30'00\"");
        d.dc_ten[i] = so("P", i);
        d.dc_thutu[i] = i;
        // 300 units also need the longer length form, this time inside a list entry.
        d.dc_matduong[i] = lap(u'm', 300);
        d.dc_moronglung[i] = 1;
        d.dc_kt2[i] = 0.5f * f;
        d.chutd_x[i] = f;
        d.chutd_goc[i] = 900;
        d.chutd_noidung[i] = so("T", i);
        d.chutd_nghieng[i] = 1;
        // The largest value a byte holds; it must come back as 255 and not be reduced to 1.
        d.chutd_gachngang[i] = 255;
        d.ct_cockm[i] = 1;
        d.ct_chutren[i] = so("K", i);
        d.ct_lytrinh[i] = 1000 * f;
        d.dttd_net[i] = i;
        d.dttd_y2[i] = -f;
        d.lytrinhranhtrai[i] = 3 * f;
        d.kieuranhtrai[i] = 1;
        d.caodoranhphai[i] = 2 * f;
        d.tenhoga[i] = so("H", i);
        d.ghichucongtrai[i] = Str("D600");
        d.veongtrai[i] = 1;
        d.tuyen_stt[i] = i;
        d.tuyen_toadox[i] = 1000 + f;
        d.tuyen_ten[i] = so("D", i);
        d.cdbd_caodo[i] = 7 * f;
        d.cdbd_ten[i] = so("CD", i);
        d.cdbd_y[i] = -f;
        d.chubd_noidung[i] = so("B", i);
        d.chubd_gachchan[i] = 1;
        d.dtbd_x2[i] = 9 * f;
        // The nine corner values differ by tenths and the entries by whole numbers (x1 is 1.1 in
        // entry 1 and 2.1 in entry 2), so two swapped corners cannot look alike.
        d.tg_x1[i] = f + 0.1f;
        d.tg_y1[i] = f + 0.2f;
        d.tg_z1[i] = f + 0.3f;
        d.tg_x2[i] = f + 0.4f;
        d.tg_y2[i] = f + 0.5f;
        d.tg_z2[i] = f + 0.6f;
        d.tg_x3[i] = f + 0.7f;
        d.tg_y3[i] = f + 0.8f;
        d.tg_z3[i] = f + 0.9f;
        d.diemtg_x[i] = 100 + f;
        d.diemtg_y[i] = 200 + f;
        d.diemtg_z[i] = 300 + f;
    }
    d.gocdinhhuong = Str("45d00'00\"");
    d.dichxbd = 123;
    d.kctencoc2 = 7.5f;
    d.caodonhonhat = 1.0f;
    d.datinhluoitamgiac = 1;
}

// Saving is not free of side effects: it clears daveln and notifies the views, so set daveln after
// calling this.
inline std::vector<uint8_t> luu(ClumviraDoc& d) {
    lv::Archive ar;
    d.Serialize(ar);
    return ar.takeBytes();
}

inline void doc(ClumviraDoc& d, std::vector<uint8_t> bytes) {
    lv::Archive ar(std::move(bytes));
    d.Serialize(ar);
}

// A temporary folder removed at the end of the test.
class ThuMucTam {
public:
    ThuMucTam() {
        // The template must be a writable string, because mkdtemp replaces the XXXXXX in place.
        std::string mau = (std::filesystem::temp_directory_path() / "lvdoc-XXXXXX").string();
        path_ = ::mkdtemp(mau.data());
    }
    ~ThuMucTam() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::string& path() const { return path_; }
    lv::Str tep(const char* ten) const { return lv::Str::fromUtf8(path_ + "/" + ten); }

private:
    std::string path_;
};

inline std::vector<uint8_t> docTep(const lv::Str& path) {
    std::vector<uint8_t> b;
    lv::readFile(path.toUtf8(), b);
    return b;
}

inline void ghiTep(const lv::Str& path, const std::vector<uint8_t>& b) {
    // ASSERT_TRUE leaves only this function; the calling test records the failure and runs on.
    ASSERT_TRUE(lv::writeFileAtomically(path.toUtf8(), b));
}

// Headless prompts installed for one test, recording every message box.
class CoHopThoai : public ::testing::Test {
protected:
    // Must be declared before scope, which is built from it; members are destroyed in reverse
    // order, so the scope ends while the backend still exists.
    lv::ui::HeadlessBackend hop;
    lv::ui::BackendScope scope{hop};
};

} // namespace lvtest
