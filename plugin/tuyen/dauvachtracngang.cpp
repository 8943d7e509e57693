/*
 * Stores the marks of a station line as extended data and reads them back. Each writer turns its
 * values into texts and passes them to one helper, which replaces everything held under that
 * mark's application name; the readers take the texts by position and fall back to an empty or
 * zero result. Overloads taking an object id open the line for write in the working database, then
 * call the overload that takes the open object.
 */
#include "dauvachtracngang.h"

#include <string>
#include <vector>

#include "cad/database.h"
#include "cad/host.h"
#include "cad/opened.h"
#include "cdocdata.h"
#include "chuoi/sogo.h"
#include "duan/giuthietke.h"
#include "text/format.h"
#include "text/number.h"

using lv::Str;
using lv::cad::DbObject;
using lv::cad::ValueList;

namespace {

const char16_t* const kChenCoc = u"CHENCOC";
const char16_t* const kDiemCat = u"DIEMCAT";
const char16_t* const kLyTrinhCu = u"LYTRINHCU";
// docvachcamcoc looks this name up by its own literal to tell an unreadable number from none, so
// the two spellings must agree.
const char16_t* const kMaTram = u"MATRAM";
const char16_t* const kMaTramGop = u"MATRAMGOP";

// The texts of the application's mark on the line, replacing what it held; no
// texts remove the mark. A line that cannot be written keeps its mark.
void ghi(DbObject& vach, const char16_t* ungdung, const std::vector<Str>& muc) {
    ValueList ds;
    // The application name is item 0, so the texts start at index 1 in every reader. With no texts
    // the list is this name alone, which is what removes the mark.
    ds.emplace_back(lv::cad::code::XAppName, Str(ungdung));
    if (lv::cad::Database* db = vach.database(); db && !muc.empty()) (void)db->regApp(Str(ungdung));
    for (const Str& m : muc) ds.emplace_back(lv::cad::code::XString, m);
    (void)vach.setXData(std::move(ds));
}

// An index past the end or an item that is not text gives an empty string, so callers need no
// check of their own.
Str muc(const ValueList& ds, std::size_t k) { return k < ds.size() && ds[k].str() ? *ds[k].str() : Str(); }

} // namespace

void ghicachchencoc(DbObject& vach, CachChenCoc cach) {
    ghi(vach, kChenCoc, {Str(cach == CachChenCoc::TheoLyTrinh ? "LYTRINH" : "DIEM")});
}

CachChenCoc doccachchencoc(const DbObject& vach) {
    return muc(vach.xData(Str(kChenCoc)), 1) == Str("LYTRINH") ? CachChenCoc::TheoLyTrinh : CachChenCoc::TaiDiem;
}

void ghidiemcat(DbObject& vach, double x, double y) {
    // Six decimals bound what a reader gets back; chuyendiemcat rereads the mark after writing and
    // treats a difference under 1e-6 as the same place.
    ghi(vach, kDiemCat, {lv::format("%.6f", x), lv::format("%.6f", y)});
}

void xoadiemcat(DbObject& vach) {
    if (!vach.xData(Str(kDiemCat)).empty()) ghi(vach, kDiemCat, {});
}

bool docdiemcat(const DbObject& vach, double& x, double& y) {
    const ValueList ds = vach.xData(Str(kDiemCat));
    // Name, x and y make three items; with fewer, x and y keep the caller's values.
    if (ds.size() < 3) return false;
    x = lv::toDouble(muc(ds, 1).units());
    y = lv::toDouble(muc(ds, 2).units());
    return true;
}

void ghidiemcat(lv::cad::ObjectId vach, double x, double y) {
    lv::cad::Database* db = lv::cad::workingDatabase();
    if (!db) return;
    const lv::cad::Opened<DbObject> dt(*db, vach, lv::cad::OpenMode::Write);
    if (dt) ghidiemcat(*dt, x, y);
}

void ghilytrinhcu(DbObject& vach, const LyTrinhCu& cu) {
    if (!cu.dauVet) {
        ghi(vach, kLyTrinhCu, {cu.lytrinh});
        return;
    }
    ghi(vach, kLyTrinhCu, {cu.lytrinh, lv::duan::chuDauVet(*cu.dauVet)});
}

std::optional<LyTrinhCu> doclytrinhcu(const DbObject& vach) {
    const ValueList ds = vach.xData(Str(kLyTrinhCu));
    if (ds.size() < 2 || !ds[1].str() || !lalytrinh(*ds[1].str())) return std::nullopt;
    LyTrinhCu cu{*ds[1].str(), std::nullopt};
    if (ds.size() >= 3) {
        // A damaged ground mark voids the whole mark: returned without it, the mark would pass for
        // a chainage-only one, which laytramcuavach accepts without looking for a matching
        // section.
        cu.dauVet = ds[2].str() ? lv::duan::docChuDauVet(*ds[2].str()) : std::nullopt;
        if (!cu.dauVet) return std::nullopt;
    }
    return cu;
}

void xoalytrinhcu(DbObject& vach) {
    if (!vach.xData(Str(kLyTrinhCu)).empty()) ghi(vach, kLyTrinhCu, {});
}

void xoalytrinhcu(lv::cad::ObjectId vach) {
    lv::cad::Database* db = lv::cad::workingDatabase();
    if (!db) return;
    const lv::cad::Opened<DbObject> dt(*db, vach, lv::cad::OpenMode::Write);
    if (dt) xoalytrinhcu(*dt);
}

void ghimatram(DbObject& vach, std::uint32_t ma) {
    // Zero means no number, so it is never stored: it takes an existing mark away.
    if (ma == 0) {
        if (!vach.xData(Str(kMaTram)).empty()) ghi(vach, kMaTram, {});
        return;
    }
    ghi(vach, kMaTram, {chumatram(ma)});
}

std::uint32_t docmatram(const DbObject& vach) { return somatram(muc(vach.xData(Str(kMaTram)), 1)); }

void ghimatram(lv::cad::ObjectId vach, std::uint32_t ma) {
    lv::cad::Database* db = lv::cad::workingDatabase();
    if (!db) return;
    const lv::cad::Opened<DbObject> dt(*db, vach, lv::cad::OpenMode::Write);
    if (dt && docmatram(*dt) != ma) ghimatram(*dt, ma);
}

void ghimatramgop(DbObject& vach, const std::vector<std::uint32_t>& gop) {
    std::vector<Str> muc;
    for (const std::uint32_t ma : gop) muc.push_back(chumatram(ma));
    // An empty list removes the mark. Numbers 7 and 12 become items 1 and 2 and are read back in
    // that order.
    ghi(vach, kMaTramGop, muc);
}

std::vector<std::uint32_t> docmatramgop(const DbObject& vach) {
    const ValueList ds = vach.xData(Str(kMaTramGop));
    std::vector<std::uint32_t> gop;
    for (std::size_t k = 1; k < ds.size(); ++k)
        if (const std::uint32_t ma = somatram(muc(ds, k)); ma != 0) gop.push_back(ma);
    return gop;
}

void xoamatramgop(lv::cad::ObjectId vach) {
    lv::cad::Database* db = lv::cad::workingDatabase();
    if (!db) return;
    const lv::cad::Opened<DbObject> dt(*db, vach, lv::cad::OpenMode::Write);
    if (dt && !dt->xData(Str(kMaTramGop)).empty()) ghi(*dt, kMaTramGop, {});
}

bool lalytrinh(const Str& lytrinh) { return lv::sogo::laLyTrinhLuu(lytrinh); }
