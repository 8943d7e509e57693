#include "luudulieuquacad.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

#include "banghi.h"
#include "cad/database.h"
#include "cad/dictionary.h"
#include "cad/host.h"
#include "cdata.h"
#include "duan/giuthietke.h"
#include "htthaydoituyenthietke.h"
#include "lopluutru.h"

using lv::Str;

namespace {

// The stations' numbers ride beside the stored fields, as extended data the
// record's readers of earlier builds pass over: the next number, then each
// station's number with its chainage texts (all a build of the first numbers
// wrote and reads), then after kPhan2 the mark of each station's name and
// ground (CDocData::dinhdanhtram), and the numbers not believed and those a
// project read replaced (CDocData::matramnghi, matramdoclai) as ranges. A
// build that does not know the numbers rewrites the stations and keeps this
// list as it was: a number then goes only to the station still holding its
// entry's chainage, name and ground, that entry's alone; the others are not
// believed, and the rules of the marks without numbers decide.
const char* const kMaTram = "MATRAM";
const char16_t* const kPhan2 = u"#2";
const char16_t* const kPhanNghi = u"#NGHI";
const char16_t* const kPhanDocLai = u"#DOCLAI";

void ghiKhoang(lv::cad::ValueList& ds, const TapMaTram& so) {
    for (const auto& [dau, cuoi] : so.cacKhoang())
        ds.emplace_back(lv::cad::code::XString,
                        dau == cuoi ? chumatram(dau) : chumatram(dau) + Str("-") + chumatram(cuoi));
}

// "a" or "a-b", of any span; a text that is neither is left out.
void docKhoang(const Str& t, TapMaTram& so) {
    const int gach = t.find(u'-');
    const std::uint32_t dau = somatram(gach < 0 ? t : t.left(gach));
    const std::uint32_t cuoi = gach < 0 ? dau : somatram(t.mid(gach + 1));
    if (dau != 0 && cuoi >= dau) so.insert(dau, cuoi);
}

void ghiMaTram(lv::cad::DbObject& o, const CDocData& doc) {
    const int n = std::clamp(doc.sotracngang, 0, CDocData::kSoTracNgangToiDa);
    lv::cad::ValueList ds;
    ds.reserve(static_cast<size_t>(4 * n + 5));
    ds.emplace_back(lv::cad::code::XAppName, Str(kMaTram));
    ds.emplace_back(lv::cad::code::XString, chumatram(doc.matramtiep));
    for (int i = 1; i <= n; ++i) {
        const auto k = static_cast<size_t>(i);
        ds.emplace_back(lv::cad::code::XString, chumatram(doc.matram[k]));
        ds.emplace_back(lv::cad::code::XString, doc.lytrinhkm[k]);
        ds.emplace_back(lv::cad::code::XString, doc.lytrinhm[k]);
    }
    ds.emplace_back(lv::cad::code::XString, Str(kPhan2));
    for (int i = 1; i <= n; ++i) ds.emplace_back(lv::cad::code::XString, lv::duan::chuDauVet(doc.dinhdanhtram(i)));
    ds.emplace_back(lv::cad::code::XString, Str(kPhanNghi));
    ghiKhoang(ds, doc.matramnghi);
    ds.emplace_back(lv::cad::code::XString, Str(kPhanDocLai));
    ghiKhoang(ds, doc.matramdoclai);
    lv::cad::Database* db = o.database() ? o.database() : lv::cad::workingDatabase();
    if (db) (void)db->regApp(Str(kMaTram));
    (void)o.setXData(std::move(ds));
}

// An entry of the stored list.
struct MucMaTram {
    std::uint32_t so = 0;
    Str km, m;
    std::optional<std::uint64_t> dinhDanh;
};

struct DanhSachMaTram {
    std::uint32_t tiep = 0;
    std::vector<MucMaTram> muc;
    bool coDinhDanh = false; // written by this build: each entry names its station's name and ground
    TapMaTram nghi, docLai;
};

DanhSachMaTram docDanhSach(const lv::cad::ValueList& ds) {
    DanhSachMaTram d;
    const auto chu = [&ds](size_t k) { return k < ds.size() && ds[k].str() ? *ds[k].str() : Str(); };
    d.tiep = somatram(chu(1));
    size_t k = 2;
    for (; k + 2 < ds.size() && !chu(k).units().starts_with(u"#"); k += 3)
        d.muc.push_back({somatram(chu(k)), chu(k + 1), chu(k + 2), std::nullopt});
    if (chu(k) != Str(kPhan2)) return d;
    ++k;
    d.coDinhDanh = true;
    for (MucMaTram& m : d.muc) {
        m.dinhDanh = k < ds.size() ? lv::duan::docChuDauVet(chu(k)) : std::nullopt;
        if (!m.dinhDanh) d.coDinhDanh = false;
        ++k;
    }
    TapMaTram* vao = nullptr;
    for (; k < ds.size(); ++k) {
        const Str t = chu(k);
        if (t == Str(kPhanNghi)) vao = &d.nghi;
        else if (t == Str(kPhanDocLai)) vao = &d.docLai;
        else if (vao) docKhoang(t, *vao);
    }
    return d;
}

// For each station, the entry that surely numbers it, -1 for none.
std::vector<int> mucCuaTram(const DanhSachMaTram& d, const CDocData& doc, int n) {
    std::vector<int> ra(static_cast<size_t>(n) + 1, -1);
    const auto cho = [&](int i, const MucMaTram& m) {
        const auto k = static_cast<size_t>(i);
        return m.km == doc.lytrinhkm[k] && m.m == doc.lytrinhm[k] &&
               (!d.coDinhDanh || *m.dinhDanh == doc.dinhdanhtram(i));
    };
    // The list as this build left it: every entry where it was.
    bool nhuCu = static_cast<int>(d.muc.size()) == n;
    for (int i = 1; nhuCu && i <= n; ++i) nhuCu = cho(i, d.muc[static_cast<size_t>(i - 1)]);
    if (nhuCu) {
        for (int i = 1; i <= n; ++i) ra[static_cast<size_t>(i)] = i - 1;
        return ra;
    }
    // A list of a build that wrote no names or grounds cannot tell a
    // station from another of its chainage: none is believed.
    if (!d.coDinhDanh) return ra;
    // Each entry to the one station of its chainage, name and ground, where
    // no other station or entry shares them.
    using Khoa = std::tuple<Str, Str, std::uint64_t>;
    std::map<Khoa, std::pair<int, int>> tram, muc; // key -> (count, index)
    for (int i = 1; i <= n; ++i) {
        auto& t =
            tram[{doc.lytrinhkm[static_cast<size_t>(i)], doc.lytrinhm[static_cast<size_t>(i)], doc.dinhdanhtram(i)}];
        ++t.first;
        t.second = i;
    }
    for (size_t e = 0; e < d.muc.size(); ++e) {
        auto& t = muc[{d.muc[e].km, d.muc[e].m, *d.muc[e].dinhDanh}];
        ++t.first;
        t.second = static_cast<int>(e);
    }
    for (const auto& [khoa, t] : tram) {
        const auto m = muc.find(khoa);
        if (t.first == 1 && m != muc.end() && m->second.first == 1)
            ra[static_cast<size_t>(t.second)] = m->second.second;
    }
    return ra;
}

// The numbers the other routes' stored records give or set aside: none is
// given to this route, whose numbers come above their stations'. Returns
// their stations' numbers.
TapMaTram ghinhanmatramtuyenkhac(const lv::cad::Database& db, CDocData& doc) {
    using namespace lv::cad;
    TapMaTram cuaTram;
    const auto* nod = db.peekAs<Dictionary>(db.namedObjectsDictionaryId());
    if (!nod) return cuaTram;
    std::uint32_t lonNhat = 0;
    for (int tuyen = 1; tuyen <= 8; ++tuyen) {
        ObjectId id;
        if (tuyen == doc.tuyenhientai || nod->getAt(htthaydoituyenthietke::khoaTram(tuyen), id) != Status::Ok) continue;
        const auto* tuDien = db.peekAs<Dictionary>(id);
        if (!tuDien) continue;
        for (DictionaryIterator it(*tuDien); !it.done(); it.next()) {
            const DbObject* o = db.peek(it.objectId());
            if (!o || o->isErased() || !lv::cad::cast<const luudulieuquacad>(o)) continue;
            const DanhSachMaTram d = docDanhSach(o->xData(Str(kMaTram)));
            for (const MucMaTram& m : d.muc)
                if (m.so != 0) {
                    cuaTram.insert(m.so);
                    lonNhat = std::max(lonNhat, m.so);
                }
            doc.matramdaco.insert(d.nghi);
            doc.matramdaco.insert(d.docLai);
        }
    }
    doc.matramdaco.insert(cuaTram);
    if (lonNhat >= doc.matramtiep) doc.matramtiep = lonNhat + 1;
    return cuaTram;
}

// Every number the drawing holds besides the route's record, in the one pass
// over the drawing: those of the route's own lines and cells that it never
// gave are not believed; none is given again.
void ghinhanmatramcuabanve(const lv::cad::Database& db, CDocData& doc) {
    std::set<Str> lop;
    for (const Str& t : layCData().tenlayer)
        if (!t.isEmpty()) lop.insert(t);
    doc.ghinhanmatramtrenbanve(db, lop);
    const TapMaTram tuyenKhac = ghinhanmatramtuyenkhac(db, doc);
    for (int i = 1; i <= std::clamp(doc.sotracngang, 0, CDocData::kSoTracNgangToiDa); ++i) {
        std::uint32_t& ma = doc.matram[static_cast<size_t>(i)];
        // A number two routes' stations claim (an earlier build made this
        // route's record from the other's) is not believed: the station
        // takes a new one.
        if (tuyenKhac.count(ma) != 0) {
            doc.matramnghi.insert(ma);
            ma = 0;
        }
        // The stations' own: a command that rebuilds the list (bdtntd) gives
        // new numbers before every old station has taken its own back.
        if (ma != 0) doc.matramdaco.insert(ma);
    }
}

void docMaTram(const lv::cad::DbObject& o, CDocData& doc) {
    const int n = std::clamp(doc.sotracngang, 0, CDocData::kSoTracNgangToiDa);
    for (int i = 0; i < CDocData::kSoPhanTu; ++i) doc.matram[static_cast<size_t>(i)] = 0;
    DanhSachMaTram d = docDanhSach(o.xData(Str(kMaTram)));
    doc.matramdaco.clear();
    doc.matramnghi = std::move(d.nghi);
    doc.matramdoclai = std::move(d.docLai);
    doc.matramtiep = std::max<std::uint32_t>(d.tiep, 1);
    const std::vector<int> muc = mucCuaTram(d, doc, n);
    std::map<std::uint32_t, int> dem; // stations claiming each number
    for (int i = 1; i <= n; ++i)
        if (const int e = muc[static_cast<size_t>(i)]; e >= 0) {
            doc.matram[static_cast<size_t>(i)] = d.muc[static_cast<size_t>(e)].so;
            ++dem[d.muc[static_cast<size_t>(e)].so];
        }
    // A number two stations claim is neither's.
    for (int i = 1; i <= n; ++i)
        if (std::uint32_t& ma = doc.matram[static_cast<size_t>(i)]; ma != 0 && dem[ma] > 1) ma = 0;
    std::set<std::uint32_t> giu;
    for (int i = 1; i <= n; ++i) giu.insert(doc.matram[static_cast<size_t>(i)]);
    for (const MucMaTram& m : d.muc)
        if (m.so != 0) {
            if (giu.count(m.so) == 0) doc.matramnghi.insert(m.so);
            if (m.so >= doc.matramtiep) doc.matramtiep = m.so + 1;
        }
    for (const std::uint32_t ma : giu) doc.matramnghi.erase(ma), doc.matramdoclai.erase(ma);
    // The numbers the drawing carries: one on the route's lines and cells
    // that it never gave is not believed (the drawing's list was lost or
    // damaged, or they were copied from another drawing), and none is given
    // again.
    if (const lv::cad::Database* db = o.database()) ghinhanmatramcuabanve(*db, doc);
    // An earlier build's record, stations it added, or whose numbers are not
    // believed: each gets a number now.
    doc.baokhongcomatram(doc.capmatramconthieu());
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

void luudulieuquacad::capmatramtuyenmoi(CDocData& doc) {
    doc.matram.fill(0);
    doc.matramtiep = 1;
    doc.matramnghi.clear();
    doc.matramdoclai.clear();
    doc.matramdaco.clear();
    if (const lv::cad::Database* db = lv::cad::workingDatabase()) ghinhanmatramcuabanve(*db, doc);
    doc.baokhongcomatram(doc.capmatramconthieu());
}

std::vector<const luudulieuquacad*> luudulieuquacad::cuaTuyenKhac(const lv::cad::Database& db, int tuyen) {
    using namespace lv::cad;
    std::vector<const luudulieuquacad*> ra;
    const auto* nod = db.peekAs<Dictionary>(db.namedObjectsDictionaryId());
    if (!nod) return ra;
    for (int khac = 1; khac <= 8; ++khac) {
        ObjectId id;
        if (khac == tuyen || nod->getAt(htthaydoituyenthietke::khoaTram(khac), id) != Status::Ok) continue;
        const auto* tuDien = db.peekAs<Dictionary>(id);
        if (!tuDien) continue;
        for (DictionaryIterator it(*tuDien); !it.done(); it.next()) {
            const DbObject* o = db.peek(it.objectId());
            if (const auto* banGhi = o && !o->isErased() ? lv::cad::cast<const luudulieuquacad>(o) : nullptr;
                banGhi && banGhi->demHopLe())
                ra.push_back(banGhi);
        }
    }
    return ra;
}

bool luudulieuquacad::demHopLe() const { return 0 <= sotracngang && sotracngang <= CDocData::kSoTracNgangToiDa; }
