#include "dauvachtracngang.h"

#include "cad/database.h"
#include "cad/host.h"
#include "cad/opened.h"
#include "text/format.h"
#include "text/number.h"

using lv::Str;
using lv::cad::DbObject;
using lv::cad::ValueList;

namespace {

const char16_t* const kChenCoc = u"CHENCOC";
const char16_t* const kDiemCat = u"DIEMCAT";
const char16_t* const kLyTrinhCu = u"LYTRINHCU";

// The texts of the application's mark on the line, replacing what it held; no
// texts remove the mark. A line that cannot be written keeps its mark.
void ghi(DbObject& vach, const char16_t* ungdung, std::initializer_list<Str> muc) {
    ValueList ds;
    ds.emplace_back(lv::cad::code::XAppName, Str(ungdung));
    if (lv::cad::Database* db = vach.database(); db && muc.size() > 0) (void)db->regApp(Str(ungdung));
    for (const Str& m : muc) ds.emplace_back(lv::cad::code::XString, m);
    (void)vach.setXData(std::move(ds));
}

Str muc(const ValueList& ds, std::size_t k) { return k < ds.size() && ds[k].str() ? *ds[k].str() : Str(); }

} // namespace

void ghicachchencoc(DbObject& vach, CachChenCoc cach) {
    ghi(vach, kChenCoc, {Str(cach == CachChenCoc::TheoLyTrinh ? "LYTRINH" : "DIEM")});
}

CachChenCoc doccachchencoc(const DbObject& vach) {
    return muc(vach.xData(Str(kChenCoc)), 1) == Str("LYTRINH") ? CachChenCoc::TheoLyTrinh : CachChenCoc::TaiDiem;
}

void ghidiemcat(DbObject& vach, double x, double y) {
    ghi(vach, kDiemCat, {lv::format("%.6f", x), lv::format("%.6f", y)});
}

void xoadiemcat(DbObject& vach) {
    if (!vach.xData(Str(kDiemCat)).empty()) ghi(vach, kDiemCat, {});
}

bool docdiemcat(const DbObject& vach, double& x, double& y) {
    const ValueList ds = vach.xData(Str(kDiemCat));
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

void ghilytrinhcu(DbObject& vach, const Str& lytrinh) {
    Str co;
    if (!doclytrinhcu(vach, co)) ghi(vach, kLyTrinhCu, {lytrinh});
}

bool doclytrinhcu(const DbObject& vach, Str& lytrinh) {
    const ValueList ds = vach.xData(Str(kLyTrinhCu));
    if (ds.size() < 2) return false;
    lytrinh = muc(ds, 1);
    return true;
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
