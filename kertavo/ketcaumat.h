#pragma once
// The pavement-structure file "*.mat": 29 archive texts, no header, in the
// order below. The cross-section form and the batch design form read and write
// the same file from their members of the same names.
#include "archive/archive.h"
#include "text/str.h"

namespace kertavo {

using lv::Str;

// The 29 texts of one file.
struct KetCauMat {
    Str lechtam, chuoimatduong, rongletrai, docletrai, ronglephai, doclephai, mnentrai, mnenphai, rongthemphai,
        rongthemtrai, chuoivlmr, chuoivlmd, danhcap_doc, danhcap_rong, giacole_rongtrai, giacole_rongphai,
        giacole_daytrai, giacole_dayphai, vethuuco_beday, vethuuco_themtrai, vethuuco_themphai, ranhphai_rongday,
        ranhtrai_rongday, ranhphai_caododay, ranhtrai_caododay, ranhphai_doctrai, ranhtrai_docphai, ranhphai_docphai,
        ranhtrai_doctrai;
};

// Stores or loads the 29 texts of any record that has members of these names.
template <class T>
void exchangeKetcaumat(lv::Archive& ar, T& v) {
    ar.exchange(v.lechtam);
    ar.exchange(v.chuoimatduong);
    ar.exchange(v.rongletrai);
    ar.exchange(v.docletrai);
    ar.exchange(v.ronglephai);
    ar.exchange(v.doclephai);
    ar.exchange(v.mnentrai);
    ar.exchange(v.mnenphai);
    ar.exchange(v.rongthemphai);
    ar.exchange(v.rongthemtrai);
    ar.exchange(v.chuoivlmr);
    ar.exchange(v.chuoivlmd);
    ar.exchange(v.danhcap_doc);
    ar.exchange(v.danhcap_rong);
    ar.exchange(v.giacole_rongtrai);
    ar.exchange(v.giacole_rongphai);
    ar.exchange(v.giacole_daytrai);
    ar.exchange(v.giacole_dayphai);
    ar.exchange(v.vethuuco_beday);
    ar.exchange(v.vethuuco_themtrai);
    ar.exchange(v.vethuuco_themphai);
    ar.exchange(v.ranhphai_rongday);
    ar.exchange(v.ranhtrai_rongday);
    ar.exchange(v.ranhphai_caododay);
    ar.exchange(v.ranhtrai_caododay);
    ar.exchange(v.ranhphai_doctrai);
    ar.exchange(v.ranhtrai_docphai);
    ar.exchange(v.ranhphai_docphai);
    ar.exchange(v.ranhtrai_doctrai);
}

// Copies the 29 texts between two records with members of these names.
template <class To, class From>
void copyKetcaumat(To& to, const From& from) {
    to.lechtam = from.lechtam;
    to.chuoimatduong = from.chuoimatduong;
    to.rongletrai = from.rongletrai;
    to.docletrai = from.docletrai;
    to.ronglephai = from.ronglephai;
    to.doclephai = from.doclephai;
    to.mnentrai = from.mnentrai;
    to.mnenphai = from.mnenphai;
    to.rongthemphai = from.rongthemphai;
    to.rongthemtrai = from.rongthemtrai;
    to.chuoivlmr = from.chuoivlmr;
    to.chuoivlmd = from.chuoivlmd;
    to.danhcap_doc = from.danhcap_doc;
    to.danhcap_rong = from.danhcap_rong;
    to.giacole_rongtrai = from.giacole_rongtrai;
    to.giacole_rongphai = from.giacole_rongphai;
    to.giacole_daytrai = from.giacole_daytrai;
    to.giacole_dayphai = from.giacole_dayphai;
    to.vethuuco_beday = from.vethuuco_beday;
    to.vethuuco_themtrai = from.vethuuco_themtrai;
    to.vethuuco_themphai = from.vethuuco_themphai;
    to.ranhphai_rongday = from.ranhphai_rongday;
    to.ranhtrai_rongday = from.ranhtrai_rongday;
    to.ranhphai_caododay = from.ranhphai_caododay;
    to.ranhtrai_caododay = from.ranhtrai_caododay;
    to.ranhphai_doctrai = from.ranhphai_doctrai;
    to.ranhtrai_docphai = from.ranhtrai_docphai;
    to.ranhphai_docphai = from.ranhphai_docphai;
    to.ranhtrai_doctrai = from.ranhtrai_doctrai;
}

// Writes the file (replacing it only once the whole file is written). False,
// after a message box, when it cannot be written.
bool writeKetcaumatFile(const Str& path, const KetCauMat& k);
// Reads the first 29 texts of the file into k; later bytes are ignored. False,
// after a message box and with k untouched, when the file cannot be read or
// ends before the 29th text.
bool readKetcaumatFile(const Str& path, KetCauMat& k);

// File dialog texts.
inline constexpr const char* ketcaumatExt = "mat";
inline constexpr const char* ketcaumatFilter = "Files (*.mat)|*.mat||";
inline constexpr const char* ketcaumatDefaultName = "tn.mat";

} // namespace kertavo
