/*
 * Supplies ready-made cross sections for the tests and runs the computation on them. A section is
 * held as a MatCat, whose texts and numbers a test may change one at a time before use.
 * KetQua::tinh turns it into the computation's input through dauVao, runs tinhToanTracNgang in
 * precision R, and leaves the results and messages as plain members to check. Since the input is
 * made of views, the MatCat has to outlive the run, which holds inside tinh because the caller's
 * section is taken by reference. The builder functions each return a fresh section, so changes in
 * one test do not reach another.
 */
#pragma once
// Section data for the cross-section computation tests: owning texts that
// give the computation's input views in either precision.
#include <string>
#include <vector>

#include "text/str.h"
#include "tracngang/tinhtoantracngang.h"

namespace lvtest::mau {

using lv::tracngang::DauVaoMatCat;
using lv::tracngang::GiaTriTuyen;
using lv::tracngang::KetQuaTracNgang;
using lv::tracngang::tinhToanTracNgang;

// The defaults describe a section at design level 10 with the ground, pavement, slope and layer
// texts still empty, so a builder sets just the parts its case needs.
struct MatCat {
    lv::Str lytrinhkm = "0", lytrinhm = "100.00";
    lv::Str tunhien, mucsosanh = "0", caodothietke = "10", lechtam = "0";
    lv::Str matduong, bletrai, iletrai, blephai, ilephai;
    double dayboviatrai = 0, dayboviaphai = 0;
    lv::Str mnentrai, mnenphai, bthemtrai, bthemphai;
    // Ditches are off at 0; the texts below count once the flag is 1, as in lechVaRanh.
    int ranhtrai = 0, ranhphai = 0;
    lv::Str ranhtrai_docphai, ranhtrai_doctrai, ranhtrai_caododay, ranhtrai_rongday;
    lv::Str ranhphai_doctrai, ranhphai_docphai, ranhphai_caododay, ranhphai_rongday;
    lv::Str vethuuco_day, vethuuco_themtrai, vethuuco_themphai, danhcap_doc, danhcap_rong;
    lv::Str vlmatduonghh, vlmorong, giacole_daytrai, giacole_dayphai, giacole_rongtrai, giacole_rongphai;
    int daokhuon = 0;
    lv::Str daokhuon_hstrai, daokhuon_hsphai, daokhuon_rongtrai, daokhuon_rongphai;
    double daokhuon_caododay = 0;
    int congngang = 0;
    double cong_caodotdphai = 0, cong_caodotdtrai = 0, cong_lechtim = 0, cong_dodoc = 0, cong_kcmieng = 0;
    int cong_sodot = 0;
    double cong_caotuongcanh = 0.3, cong_doctuongcanh = 1.5, cong_rongdetd = 0.5, cong_rongdinhtd = 0.25;
    double cong_caodetd = 0.7, cong_caodinhtd = 0.3;
    // With several crossings of slope and ground, 1 takes the one nearest the centre and 0 the
    // farthest.
    int chantaluytraigannhat = 1, chantaluyphaigannhat = 1;

    template <class R>
    DauVaoMatCat<R> dauVao() const {
        // Fields are copied by hand, so one added to MatCat has to be added here too, or a test's
        // value for it never reaches the computation.
        DauVaoMatCat<R> d;
        d.lytrinhkm = lytrinhkm;
        d.lytrinhm = lytrinhm;
        d.tunhien = tunhien;
        d.mucsosanh = mucsosanh;
        d.caodothietke = caodothietke;
        d.lechtam = lechtam;
        d.matduong = matduong;
        d.bletrai = bletrai;
        d.iletrai = iletrai;
        d.blephai = blephai;
        d.ilephai = ilephai;
        // Lengths kept as double are rounded to R here, so a float run starts from the float
        // nearest to 0.3, not from the double.
        d.dayboviatrai = R(dayboviatrai);
        d.dayboviaphai = R(dayboviaphai);
        d.mnentrai = mnentrai;
        d.mnenphai = mnenphai;
        d.bthemtrai = bthemtrai;
        d.bthemphai = bthemphai;
        d.ranhtrai = ranhtrai;
        d.ranhphai = ranhphai;
        d.ranhtrai_docphai = ranhtrai_docphai;
        d.ranhtrai_doctrai = ranhtrai_doctrai;
        d.ranhtrai_caododay = ranhtrai_caododay;
        d.ranhtrai_rongday = ranhtrai_rongday;
        d.ranhphai_doctrai = ranhphai_doctrai;
        d.ranhphai_docphai = ranhphai_docphai;
        d.ranhphai_caododay = ranhphai_caododay;
        d.ranhphai_rongday = ranhphai_rongday;
        d.vethuuco_day = vethuuco_day;
        d.vethuuco_themtrai = vethuuco_themtrai;
        d.vethuuco_themphai = vethuuco_themphai;
        d.danhcap_doc = danhcap_doc;
        d.danhcap_rong = danhcap_rong;
        d.vlmatduonghh = vlmatduonghh;
        d.vlmorong = vlmorong;
        d.giacole_daytrai = giacole_daytrai;
        d.giacole_dayphai = giacole_dayphai;
        d.giacole_rongtrai = giacole_rongtrai;
        d.giacole_rongphai = giacole_rongphai;
        d.daokhuon = daokhuon;
        d.daokhuon_hstrai = daokhuon_hstrai;
        d.daokhuon_hsphai = daokhuon_hsphai;
        d.daokhuon_rongtrai = daokhuon_rongtrai;
        d.daokhuon_rongphai = daokhuon_rongphai;
        d.daokhuon_caododay = R(daokhuon_caododay);
        d.congngang = congngang;
        d.cong_caodotdphai = R(cong_caodotdphai);
        d.cong_caodotdtrai = R(cong_caodotdtrai);
        d.cong_lechtim = R(cong_lechtim);
        d.cong_dodoc = R(cong_dodoc);
        d.cong_kcmieng = R(cong_kcmieng);
        d.cong_sodot = cong_sodot;
        d.cong_caotuongcanh = R(cong_caotuongcanh);
        d.cong_doctuongcanh = R(cong_doctuongcanh);
        d.cong_rongdetd = R(cong_rongdetd);
        d.cong_rongdinhtd = R(cong_rongdinhtd);
        d.cong_caodetd = R(cong_caodetd);
        d.cong_caodinhtd = R(cong_caodinhtd);
        d.chantaluytraigannhat = chantaluytraigannhat;
        d.chantaluyphaigannhat = chantaluyphaigannhat;
        return d;
    }
};

// Rows "a b" each ended by CR LF.
inline lv::Str dong(std::initializer_list<const char*> rows) {
    // The last row is ended as well: dong({"0.300"}) gives "0.300" with CR LF after it, and an
    // empty list gives an empty text.
    lv::Str s;
    // The row becomes a Str first because two plain character pointers cannot be added.
    for (const char* r : rows) s += lv::Str(r) + "\r\n";
    return s;
}

// The computation with its messages collected.
template <class R, class P = lv::tracngang::BanChuongTrinh>
struct KetQua {
    // tinh clears the messages but not these two, so on a second run the computation receives them
    // still holding the earlier results.
    KetQuaTracNgang<R> kq;
    GiaTriTuyen<R> gt;
    std::vector<lv::Str> thongbao;

    void tinh(const MatCat& m) {
        thongbao.clear();
        const auto in = m.dauVao<R>();
        tinhToanTracNgang<R, P>(in, kq, gt, [this](const lv::Str& s) { thongbao.push_back(s); });
    }
};

// A fill section on flat ground: 2 x 3.5 m pavement at 2 %, 1 m shoulders
// at 6 %, slopes 1:1.5, design 10 over ground 8.
inline MatCat nenDapDoiXung() {
    // The edge level is 10 - 3.5 * 0.02 = 9.93 and the shoulder's 9.93 - 0.06 = 9.87, which puts
    // the toe 1.87 * 1.5 = 2.805 further out, at 7.305, well inside the ground's 20 m.
    MatCat m;
    m.tunhien = dong({"-20.000 8.000", "0.000 8.000", "20.000 8.000"});
    m.matduong = dong({"-3.500 \t2.000*", "3.500 \t2.000*"});
    m.caodothietke = "10";
    m.bletrai = m.blephai = "1";
    m.iletrai = m.ilephai = "6";
    m.mnentrai = m.mnenphai = "1.5";
    return m;
}

// Cut on flat ground 2 m above a level pavement, slopes 1:1.
inline MatCat nenDao() {
    MatCat m;
    m.tunhien = dong({"-20.000 12.000", "0.000 12.000", "20.000 12.000"});
    m.matduong = dong({"-3.500 \t0.000*", "3.500 \t0.000*"});
    m.caodothietke = "10";
    m.mnentrai = m.mnenphai = "1";
    return m;
}

// Existing pavement widened on both sides, stripping and benching on a
// rising ground, layers, a left kerb and a right strengthening.
inline MatCat vetVaCap() {
    MatCat m;
    // The starred rows at -3 and 3 bound the existing pavement; the design edges at -7 and 7 leave
    // 4 m of widening on each side.
    m.tunhien = dong({"-30.000 8.000", "-10.000 8.000", "-3.000 8.000*", "0.000 8.000", "3.000 8.000*", "10.000 8.600",
                      "30.000 9.000"});
    m.matduong = dong({"-7.000 \t2.000*", "-3.500 \t2.000", "3.500 \t2.000", "7.000 \t2.000*"});
    m.caodothietke = "10";
    m.bletrai = m.blephai = "1";
    m.iletrai = m.ilephai = "4";
    m.mnentrai = m.mnenphai = "1.5";
    m.vethuuco_day = "0.3";
    m.vethuuco_themtrai = m.vethuuco_themphai = "0.5";
    m.danhcap_doc = "20";
    m.danhcap_rong = "1";
    // Each row is a layer's thickness and its extra width, so these two are 0.3 thick and 0.2
    // wider together.
    m.vlmatduonghh = dong({"0.100 0.100", "0.200 0.100"});
    m.vlmorong = dong({"0.300"});
    m.giacole_rongphai = "1";
    m.giacole_dayphai = dong({"0.200"});
    m.dayboviatrai = 0.3;
    return m;
}

// A design centre 0.5 m right of the survey line, a left ditch in cut.
inline MatCat lechVaRanh() {
    MatCat m = nenDao();
    m.lechtam = "0.5";
    m.ranhtrai = 1;
    m.ranhtrai_docphai = m.ranhtrai_doctrai = "1";
    // This is a level, not a depth: 9 is 1 m below the pavement at 10, so the 1:1 inner side is 1
    // m wide.
    m.ranhtrai_caododay = "9";
    m.ranhtrai_rongday = "0.4";
    return m;
}

} // namespace lvtest::mau
