#include "luudulieuquacad.h"

#include <algorithm>

#include "cad/database.h"
#include "cad/host.h"
#include "lopluutru.h"

namespace {

// The stations' numbers ride beside the stored fields, as extended data the
// record's readers of earlier builds pass over: the next number, then each
// station's number with its chainage texts, so that a list an earlier build
// has changed since (stations cut again, deleted, sorted) gives its numbers
// only to the stations still standing where they were.
const char* const kMaTram = "MATRAM";

void ghiMaTram(lv::cad::DbObject& o, const CDocData& doc) {
    const int n = std::clamp(doc.sotracngang, 0, CDocData::kSoTracNgangToiDa);
    lv::cad::ValueList ds;
    ds.reserve(static_cast<size_t>(3 * n + 2));
    ds.emplace_back(lv::cad::code::XAppName, lv::Str(kMaTram));
    ds.emplace_back(lv::cad::code::XString, chumatram(doc.matramtiep));
    for (int i = 1; i <= n; ++i) {
        const auto k = static_cast<size_t>(i);
        ds.emplace_back(lv::cad::code::XString, chumatram(doc.matram[k]));
        ds.emplace_back(lv::cad::code::XString, doc.lytrinhkm[k]);
        ds.emplace_back(lv::cad::code::XString, doc.lytrinhm[k]);
    }
    lv::cad::Database* db = o.database() ? o.database() : lv::cad::workingDatabase();
    if (db) (void)db->regApp(lv::Str(kMaTram));
    (void)o.setXData(std::move(ds));
}

void docMaTram(const lv::cad::DbObject& o, CDocData& doc) {
    const lv::cad::ValueList ds = o.xData(lv::Str(kMaTram));
    const auto chu = [&ds](size_t k) { return k < ds.size() && ds[k].str() ? *ds[k].str() : lv::Str(); };
    doc.matramtiep = std::max<std::uint32_t>(somatram(chu(1)), 1);
    const int n = std::clamp(doc.sotracngang, 0, CDocData::kSoTracNgangToiDa);
    for (int i = 1; i <= n; ++i) {
        const auto k = static_cast<size_t>(i);
        const size_t o3 = 3 * k - 1;
        const bool cho = chu(o3 + 1) == doc.lytrinhkm[k] && chu(o3 + 2) == doc.lytrinhm[k];
        doc.matram[k] = cho ? somatram(chu(o3)) : 0;
    }
    // An earlier build's record, or stations it added: each gets its number now.
    doc.capmatramconthieu();
}

} // namespace

const lv::cad::ClassDesc* luudulieuquacad::gpDesc = nullptr;

luudulieuquacad::luudulieuquacad() {
    lytrinhdautuyen = lv::Str("0+000");
    dcnam_macdinh1 = 60;
    dcnam_macdinh2 = 2;
    dcnam_matduong = lv::Str(" ");
    lytrinhcuoituyen = lv::Str("0+000");
}

const lv::cad::ClassDesc* luudulieuquacad::desc() {
    if (!gpDesc) gpDesc = lv::cad::classRegistry().find(lv::Str("luudulieuquacad"));
    return gpDesc;
}

const lv::cad::ClassDesc* luudulieuquacad::isA() const { return desc(); }

void luudulieuquacad::rxInit() { luutru::dangKyLop<luudulieuquacad>(gpDesc, "luudulieuquacad", "LUUDULIEUQUACAD"); }

void luudulieuquacad::rxUninit() { luutru::boLop(gpDesc); }

lv::cad::Status luudulieuquacad::writeFields(lv::cad::Filer& filer) const { return luutru::ghiTruong(*this, filer); }

lv::cad::Status luudulieuquacad::readFields(lv::cad::Filer& filer) { return luutru::docTruong(*this, filer); }

void luudulieuquacad::chepTuBanGhi(const CDocData& doc) {
    luutru::ChepVaoDoiTuong<luudulieuquacad> v{{&doc, nullptr}, *this};
    fields(v);
    ghiMaTram(*this, doc);
}

void luudulieuquacad::chepVaoBanGhi(CDocData& doc) const {
    luutru::ChepVaoBanGhi<luudulieuquacad> v{{&doc, nullptr}, *this};
    fields(v);
    docMaTram(*this, doc);
}

bool luudulieuquacad::demHopLe() const { return 0 <= sotracngang && sotracngang <= CDocData::kSoTracNgangToiDa; }
