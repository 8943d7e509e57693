#include "banvetracngang/phanbanve.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <tuple>
#include <unordered_set>

#include "banghi.h"
#include "cad/entities.h"
#include "cad/selection.h"
#include "cdata.h"
#include "cdocdata.h"
#include "httracngangthongso.h"
#include "khelop.h"
#include "text/number.h"

using lv::Str;
using lv::cad::ValueList;
using Hop = PhanBanVe::Hop;

namespace {

constexpr std::uint64_t kFnv = 0xcbf29ce484222325ull;
constexpr double kLe = PhanBanVe::kLe;
constexpr double kVoCung = 1e300;

void tron(std::uint64_t& h, std::uint64_t b) {
    h = (h ^ b) * 0x100000001b3ull;
    h ^= h >> 29;
}

void tronChu(std::uint64_t& h, const Str& s) {
    tron(h, 0x5e);
    for (const char16_t c : s.units()) tron(h, c);
    tron(h, s.units().size());
}

std::uint32_t ket(std::uint64_t h) {
    const auto v = static_cast<std::uint32_t>(h ^ (h >> 32));
    return v != 0 ? v : 1;
}

const Str& tenDauVe() {
    static const Str ten(u"LYTRINHTN");
    return ten;
}

// The items of the mark in an object's extended data: [dau, cuoi) of ds;
// false for an object without one.
bool timDau(const ValueList& ds, std::size_t& dau, std::size_t& cuoi) {
    for (std::size_t k = 0; k < ds.size(); ++k) {
        if (ds[k].code != lv::cad::code::XAppName || !ds[k].str() || !lv::cad::sameName(*ds[k].str(), tenDauVe()))
            continue;
        dau = k + 1;
        cuoi = dau;
        while (cuoi < ds.size() && ds[cuoi].code != lv::cad::code::XAppName) ++cuoi;
        return true;
    }
    return false;
}

bool gan(double a, double b) { return std::abs(a - b) <= kLe; }

Hop hopRong() { return {kVoCung, kVoCung, -kVoCung, -kVoCung}; }
bool coDiem(const Hop& h) { return h[0] <= h[2]; }

// b within h, or off it by le at most.
bool trongHop(const Hop& h, const Hop& b, double le = kLe) {
    return b[0] >= h[0] - le && b[2] <= h[2] + le && b[1] >= h[1] - le && b[3] <= h[3] + le;
}

Hop doiHop(const Hop& h, double dx, double dy) { return {h[0] + dx, h[1] + dy, h[2] + dx, h[3] + dy}; }

// How far apart two boxes lie: 0 where they meet.
double cach(const Hop& a, const Hop& b) {
    const double dx = std::max({0.0, a[0] - b[2], b[0] - a[2]});
    const double dy = std::max({0.0, a[1] - b[3], b[1] - a[3]});
    return std::hypot(dx, dy);
}

// Where an entity's defining points lie: lines, texts and hatches, nearly all
// a cell holds, without a copy of their points.
void moRong(Hop& h, const lv::cad::Entity& e) {
    const auto them = [&h](double x, double y) {
        h = {std::min(h[0], x), std::min(h[1], y), std::max(h[2], x), std::max(h[3], y)};
    };
    const lv::cad::ClassDesc* loai = e.isA();
    if (loai == lv::cad::Line::desc()) {
        const auto& l = static_cast<const lv::cad::Line&>(e);
        them(l.start.x, l.start.y);
        them(l.end.x, l.end.y);
    } else if (loai == lv::cad::Text::desc()) {
        const auto& t = static_cast<const lv::cad::Text&>(e);
        them(t.position.x, t.position.y);
    } else if (loai == lv::cad::Hatch::desc()) {
        for (const auto& vong : static_cast<const lv::cad::Hatch&>(e).loops)
            for (const auto& p : vong.points) them(p.x, p.y);
    } else {
        for (const lv::cad::Point3d& p : lv::cad::entityPoints(e)) them(p.x, p.y);
    }
}

Hop hopCua(const lv::cad::Entity& e) {
    Hop h = hopRong();
    moRong(h, e);
    return h;
}

int soO(const KhungTracNgang& k) { return k.sotrang * k.sohang * k.socot; }

// The chainage a mark's texts give (km * 1000 + m); none where they are no numbers.
std::optional<double> lyTrinhDau(const ValueList* ds) {
    std::size_t a = 0, b = 0;
    if (!ds || !timDau(*ds, a, b) || b < a + 2) return std::nullopt;
    const Str *km = (*ds)[a].str(), *m = (*ds)[a + 1].str();
    if (!km || !m) return std::nullopt;
    int docKm = 0, docM = 0;
    const double vKm = lv::toDouble(km->units(), &docKm), vM = lv::toDouble(m->units(), &docM);
    if (docKm == 0 || docKm != km->length() || docM == 0 || docM != m->length() || !std::isfinite(vKm) ||
        !std::isfinite(vM))
        return std::nullopt;
    return vKm * 1000 + vM;
}

// A key of where a segment lies, to a hundredth of a unit: the segment is
// looked for in the nine squares around its middle.
std::uint64_t oLuoi(double x, double y) {
    const auto ix = static_cast<std::int64_t>(std::floor(x * 100));
    const auto iy = static_cast<std::int64_t>(std::floor(y * 100));
    return static_cast<std::uint64_t>(ix) * 0x9e3779b97f4a7c15ull ^ static_cast<std::uint64_t>(iy);
}

bool cungDoan(const std::array<double, 4>& s, double x1, double y1, double x2, double y2) {
    return (gan(s[0], x1) && gan(s[1], y1) && gan(s[2], x2) && gan(s[3], y2)) ||
           (gan(s[0], x2) && gan(s[1], y2) && gan(s[2], x1) && gan(s[3], y1));
}

// The side (0 top, 1 bottom, 2 left, 3 right) of a sheet of k the segment is,
// with the sheet (from 1); none.
std::optional<std::pair<int, int>> canhTo(const KhungTracNgang& k, double ax, double ay, double bx, double by) {
    const int s = k.toCoCanh(ax, ay, bx, by, kLe);
    if (s == 0) return std::nullopt;
    const std::array<double, 4> t = k.khungTo(s);
    const std::array<std::array<double, 4>, 4> canh{
        {{t[0], t[3], t[2], t[3]}, {t[0], t[1], t[2], t[1]}, {t[0], t[3], t[0], t[1]}, {t[2], t[3], t[2], t[1]}}};
    for (int c = 0; c < 4; ++c)
        if (cungDoan(canh[static_cast<std::size_t>(c)], ax, ay, bx, by)) return std::make_pair(s, c);
    return std::nullopt;
}

} // namespace

std::uint32_t khoaDauVe(const std::vector<Str>& muc) {
    std::uint64_t h = kFnv;
    for (const Str& m : muc) tronChu(h, m);
    return ket(h);
}

std::uint32_t khoaDauVe(const ValueList& ds, std::size_t dau, std::size_t cuoi) {
    std::uint64_t h = kFnv;
    for (std::size_t k = dau; k < cuoi && k < ds.size(); ++k) {
        if (const Str* s = ds[k].str()) {
            tronChu(h, *s);
        } else {
            // Another program's number where a text belongs: a mark of its own.
            std::uint64_t b = 0;
            const double v = ds[k].number();
            std::memcpy(&b, &v, sizeof b);
            tron(h, 0x6e ^ static_cast<std::uint64_t>(ds[k].code));
            tron(h, b);
        }
    }
    return ket(h);
}

bool BanVeDaGom::conDung(const lv::cad::Database& d) const {
    return db == &d && dauDoi == d.entityStamp() && dauBang == d.tableStamp() && tuyen == layCDocData().tuyenhientai;
}

PhanBanVe::PhanBanVe(const lv::cad::Database& db, const std::optional<KhungTracNgang>& daVe,
                     const std::optional<KhungTracNgang>& theoBanGhi, std::shared_ptr<BanVeDaGom> daGom) {
    khoiDau(daVe, theoBanGhi);
    db_ = &db;
    if (daGom && daGom->conDung(db)) g_ = std::move(daGom);
    else gom(db);
    phanTich();
}

PhanBanVe::PhanBanVe(const lv::cad::Database& db, const std::optional<KhungTracNgang>& daVe,
                     const std::optional<KhungTracNgang>& theoBanGhi, lv::cad::ObjectId chi,
                     std::shared_ptr<BanVeDaGom> daGom)
    : chi_(chi) {
    khoiDau(daVe, theoBanGhi);
    db_ = &db;
    if (daGom && daGom->conDung(db)) g_ = std::move(daGom);
    else gom(db);
    const lv::cad::DbObject* e = db.peek(chi);
    const auto it = std::find_if(g_->dt.begin(), g_->dt.end(), [e](const DoiTuong& d) { return d.e == e; });
    if (it == g_->dt.end()) return; // not on the sections' layers: the user's
    dtChi_ = *it;
    phanTich();
    dtChi_ = *it; // as the pass found it (a boundary line's kind)
}

void PhanBanVe::phanTich() {
    // A boundary line is judged anew by each pass (its hatch may have gone).
    for (DoiTuong& d : g_->dt)
        if (d.loai == Loai::BienHatchCT) d.loai = Loai::BienHatch;
    timO();
    timToVe();
    xetLuoi();
    muonBoCuc();
    xetLuoi();
    xetBanGhi();
    phanO();
    // Unmarked entities are judged only beside an earlier build's cells.
    if (coBanCu_) chuanBiKhongDau();
    chuanBiChongLen();
    chuanBiBienHatch();
}

void PhanBanVe::khoiDau(const std::optional<KhungTracNgang>& daVe, const std::optional<KhungTracNgang>& theoBanGhi) {
    daVe_ = daVe;
    theoBanGhi_ = theoBanGhi;
    const std::vector<std::vector<Str>> muc = layCDocData().cacmucxdatalytrinhtn();
    khoaNay_.assign(muc.size(), 0);
    for (std::size_t i = 1; i < muc.size(); ++i) {
        khoaNay_[i] = khoaDauVe(muc[i]);
        tramCuaKhoa_.emplace(khoaNay_[i], static_cast<int>(i));
    }
}

void BanVeDaGom::them(std::span<const lv::cad::ObjectId> ids, const std::function<void(const DoiTuong&)>& moi) {
    const lv::cad::Database& d = *db;
    lv::cad::SelectionFilter loc;
    loc.kindsOnLayers = httracngangthongso::loptracngang();
    const CData& data = layCData();
    const auto lop = [&d, &data](int khe) {
        return d.layerRecordOf(d.nameEntry(data.tenlayer[static_cast<std::size_t>(khe)].units()));
    };
    const lv::cad::ObjectId lopKhung = lop(kLopKhungTrongTn), lopNgoai = lop(kLopKhungNgoaiTn);
    // A hatch's boundary lines go on the hidden layer, or on its own layer
    // for the legend's swatches.
    std::vector<lv::cad::ObjectId> lopBien{lop(kLopAnTn)};
    for (int khe = kLopHatchDaoDapNgoaiTn; khe <= kLopHatchKcLop1GiaCoTn + 7; ++khe) lopBien.push_back(lop(khe));
    const auto tren = [&](const lv::cad::Entity& e, lv::cad::ObjectId id, int khe) {
        return id ? d.layerOf(e) == id : lv::cad::sameName(e.layer(), data.tenlayer[static_cast<std::size_t>(khe)]);
    };
    // The entities of an earlier build's cell share their mark's list, as
    // most writers keep them: its key is found once a run of them. Each of
    // this build's holds its own, with where it was drawn.
    const ValueList* dsTruoc = nullptr;
    std::uint32_t khoaTruoc = 0;
    bool coChoTruoc = false;
    static const Str tenTN(kChoVeTN);
    // The drawing's names of the two applications: a mark's head is nearly
    // always the very name, told without comparing its letters.
    const lv::cad::SharedText tenDau = d.sharedName(u"LYTRINHTN"), tenCho = d.sharedName(kChoVe);
    static const Str chuCho(kChoVe);
    const auto laTen = [](const lv::cad::TypedValue& v, const lv::cad::SharedText& chung, const Str& ten) {
        if (const auto* t = std::get_if<lv::cad::SharedText>(&v.value); t && *t == chung) return true;
        return v.str() && lv::cad::sameName(*v.str(), ten);
    };
    // How many entities carry each mark, counted a run of one mark at a time.
    std::uint32_t dangDem = 0, soDem = 0;
    // A redraw adds as many entities as the drawing holds: grown once.
    if (dt.capacity() < dt.size() + ids.size()) dt.reserve(std::max(2 * dt.capacity(), dt.size() + ids.size()));
    lv::cad::forEachSelected(d, loc, ids, [&](const lv::cad::Entity& e) {
        const ValueList& ds = e.allXData();
        std::uint32_t khoa = 0;
        bool coCho = false;
        if (&ds == dsTruoc) {
            khoa = khoaTruoc;
            coCho = coChoTruoc;
        } else if (!ds.empty()) {
            // Each application's items, the first of each name taken.
            std::size_t a = 0, b = 0;
            bool coDau = false;
            for (std::size_t k = 0; k < ds.size();) {
                std::size_t cuoi = k + 1;
                while (cuoi < ds.size() && ds[cuoi].code != lv::cad::code::XAppName) ++cuoi;
                if (ds[k].code == lv::cad::code::XAppName) {
                    if (!coDau && laTen(ds[k], tenDau, tenDauVe())) {
                        coDau = true;
                        a = k + 1;
                        b = cuoi;
                    } else if (!coCho && (laTen(ds[k], tenCho, chuCho) || lv::cad::sameName(*ds[k].str(), tenTN))) {
                        // A place in the list (another writer's order, or the
                        // build before's point): read whole below.
                        coCho = true;
                    }
                }
                k = cuoi;
            }
            khoa = coDau ? khoaDauVe(ds, a, b) : 0;
            dsTruoc = &ds;
            khoaTruoc = khoa;
            coChoTruoc = coCho;
        }
        if (khoa != dangDem) {
            if (dangDem != 0) soCuaKhoa[dangDem] += soDem;
            dangDem = khoa;
            soDem = 0;
        }
        ++soDem;
        const lv::cad::ClassDesc* loai = e.isA();
        // This build's place is held beside the list the cell shares.
        ChoVe cho = ChoVe::KhongCo;
        if (const lv::cad::DbObject::XDataLong* l = e.xdataLong(); l && l->app == tenCho && !coCho) {
            const std::optional<lv::cad::Point3d> la = diemChoVe(e);
            cho = la && dungMaChoVe(l->value, la->x, la->y) ? ChoVe::DungCho : ChoVe::LechCho;
        } else if (coCho || e.xdataLong() || e.xdataPoint()) {
            cho = choVe(e);
        }
        DoiTuong dt1{&e, khoa, Loai::Khac, cho};
        if (khoa == 0 && loai == lv::cad::Line::desc()) {
            const lv::cad::ObjectId l = d.layerOf(e);
            if (l && l == lopNgoai) dt1.loai = Loai::CanhTo;
            else if (l && std::find(lopBien.begin(), lopBien.end(), l) != lopBien.end()) dt1.loai = Loai::BienHatch;
        }
        dt.push_back(dt1);
        if (moi) moi(dt1);
        if (loai == lv::cad::Hatch::desc() && khoa != 0) {
            hatch.push_back(dt1);
            return;
        }
        if (loai != lv::cad::Line::desc()) return;
        const auto& l = static_cast<const lv::cad::Line&>(e);
        if (khoa != 0) {
            // A frame's side: a marked line across or down the frames' layer.
            if (!tren(e, lopKhung, kLopKhungTrongTn)) return;
            const bool ngang = std::abs(l.end.y - l.start.y) <= kLe, doc = std::abs(l.end.x - l.start.x) <= kLe;
            if (ngang == doc) return;
            CanhKhung c{khoa,
                        std::min(l.start.x, l.end.x),
                        std::min(l.start.y, l.end.y),
                        std::max(l.start.x, l.end.x),
                        std::max(l.start.y, l.end.y),
                        ngang,
                        &ds,
                        &e,
                        dt1.cho};
            if (ngang) c.y2 = c.y1 = l.start.y;
            else c.x2 = c.x1 = l.start.x;
            canh.push_back(c);
        } else if (dt1.loai == Loai::CanhTo) {
            canhNgoai.push_back(&e);
        }
    });
    if (dangDem != 0) soCuaKhoa[dangDem] += soDem;
    dauDoi = d.entityStamp();
    dauBang = d.tableStamp();
}

void BanVeDaGom::giuLai(BanVeDaGom& truoc) {
    std::unordered_set<const lv::cad::Entity*> con;
    for (const DoiTuong& d : dt) con.insert(d.e);
    // Each list kept in its own room, moved down: a redraw draws again about
    // what was erased, so the room is asked for once, not at each redraw.
    const auto loc = [&con](auto& ds, auto&& cuaNo) {
        std::size_t den = 0;
        for (std::size_t k = 0; k < ds.size(); ++k)
            if (con.count(cuaNo(ds[k]))) ds[den++] = ds[k];
        ds.resize(den);
        return std::move(ds);
    };
    std::vector<std::size_t> moi(truoc.canh.size(), SIZE_MAX); // each kept line's place here
    for (std::size_t k = 0, den = 0; k < truoc.canh.size(); ++k)
        if (con.count(truoc.canh[k].e)) moi[k] = den++;
    canh = loc(truoc.canh, [](const CanhKhung& c) { return c.e; });
    // The frames whose lines stay (the user's cells and sheets).
    if (truoc.khungTo) {
        khungTo.emplace();
        for (const auto& [k, e] : *truoc.khungTo)
            if (con.count(e)) khungTo->emplace_back(k, e);
    }
    if (truoc.khungO) {
        khungO.emplace();
        for (const KhungTimDuoc& k : *truoc.khungO)
            if (moi[k.canh] != SIZE_MAX) khungO->push_back({k.khung, k.soCanh, moi[k.canh]});
    }
    canhNgoai = loc(truoc.canhNgoai, [](const lv::cad::Entity* e) { return e; });
    hatch = loc(truoc.hatch, [](const DoiTuong& h) { return h.e; });
    soCuaKhoa.clear();
    for (const DoiTuong& d : dt)
        if (d.khoa != 0) ++soCuaKhoa[d.khoa];
}

void BanVeDaGom::themKhungVe(std::size_t tu, const std::vector<std::uint32_t>& khoa,
                             const std::vector<std::array<double, 4>>& khung) {
    if (!khungO) return;
    // Each cell's lines come one after another: its frame with the first.
    std::unordered_map<std::uint32_t, std::size_t> khungCua;
    for (std::size_t i = 0; i < khoa.size(); ++i) khungCua.emplace(khoa[i], i);
    std::uint32_t truoc = 0;
    for (std::size_t k = tu; k < canh.size(); ++k) {
        if (canh[k].khoa == truoc) continue;
        truoc = canh[k].khoa;
        if (const auto it = khungCua.find(truoc); it != khungCua.end()) {
            khungO->push_back({khung[it->second], 4, k});
            khungCua.erase(it);
        }
    }
}

void BanVeDaGom::themToVe(std::size_t tu, const std::vector<std::array<double, 4>>& to) {
    if (!khungTo) return;
    // Each sheet's top side, as the sheets' sides are drawn, a sheet at a time.
    std::size_t k = tu;
    for (const std::array<double, 4>& t : to) {
        const auto tren = [&t](const lv::cad::Entity* e) {
            const auto& l = static_cast<const lv::cad::Line&>(*e);
            return cungDoan({t[0], t[3], t[2], t[3]}, l.start.x, l.start.y, l.end.x, l.end.y);
        };
        if (k >= canhNgoai.size() || !tren(canhNgoai[k])) {
            k = tu;
            while (k < canhNgoai.size() && !tren(canhNgoai[k])) ++k;
            if (k == canhNgoai.size()) {
                khungTo.reset(); // not drawn as the sheets are: found anew when asked
                return;
            }
        }
        khungTo->emplace_back(t, canhNgoai[k]);
        k += 4;
    }
}

std::shared_ptr<BanVeDaGom> BanVeDaGom::cua(const lv::cad::Database& d) {
    auto g = std::make_shared<BanVeDaGom>();
    g->db = &d;
    g->tuyen = layCDocData().tuyenhientai;
    g->dt.reserve(d.modelSpace().size());
    g->them(d.modelSpace());
    return g;
}

void PhanBanVe::gom(const lv::cad::Database& db) { g_ = BanVeDaGom::cua(db); }

namespace {

// Lines by one of their ends (a, b): sorted by a, then b. Those whose a is
// within a thousandth of a value are one run; where they all have one a (as
// a drawing holds the sides of a row of sheets), the run is sorted by b and
// searched, else scanned.
class TheoDau {
public:
    using Dau = std::pair<double, double> (*)(const BanVeDaGom::CanhKhung&);
    TheoDau(const std::vector<const BanVeDaGom::CanhKhung*>& ds, Dau dau) : dau_(dau), ds_(ds) {
        std::sort(ds_.begin(), ds_.end(), [this](const auto* x, const auto* y) { return dau_(*x) < dau_(*y); });
    }
    // f(c) for each line whose end is within a thousandth of (a, b), until f answers true.
    template <class F>
    bool co(double a, double b, F&& f) const {
        auto tu = std::lower_bound(ds_.begin(), ds_.end(), a - kLe,
                                   [this](const auto* c, double v) { return dau_(*c).first < v; });
        auto den = tu;
        while (den != ds_.end() && dau_(**den).first <= a + kLe) ++den;
        if (tu == den) return false;
        const bool motA = dau_(**tu).first == dau_(**std::prev(den)).first;
        if (motA)
            tu = std::lower_bound(tu, den, b - kLe, [this](const auto* c, double v) { return dau_(*c).second < v; });
        for (; tu != den; ++tu) {
            const auto [ca, cb] = dau_(**tu);
            if (motA && cb > b + kLe) break;
            if (gan(ca, a) && gan(cb, b) && f(**tu)) return true;
        }
        return false;
    }

private:
    Dau dau_;
    std::vector<const BanVeDaGom::CanhKhung*> ds_;
};

} // namespace

std::vector<PhanBanVe::KhungTim> PhanBanVe::timKhung(const std::vector<const CanhKhung*>& ngang,
                                                     const std::vector<const CanhKhung*>& doc) {
    const TheoDau ngangTrai(ngang, [](const CanhKhung& c) { return std::pair{c.y1, c.x1}; });
    const TheoDau ngangPhai(ngang, [](const CanhKhung& c) { return std::pair{c.y1, c.x2}; });
    const TheoDau docDuoi(doc, [](const CanhKhung& c) { return std::pair{c.x1, c.y1}; });
    const auto coNgang = [&](double y, double trai, double phai) {
        return ngangTrai.co(y, trai, [&](const CanhKhung& c) { return gan(c.x2, phai); });
    };
    const auto coDoc = [&](double x, double duoi, double tren) {
        return docDuoi.co(x, duoi, [&](const CanhKhung& c) { return gan(c.y2, tren); });
    };
    std::vector<KhungTim> uv;
    const auto them = [&](const Hop& k, const CanhKhung* h) {
        if (!(k[2] - k[0] > kLe && k[3] - k[1] > kLe)) return;
        const int so =
            coNgang(k[3], k[0], k[2]) + coNgang(k[1], k[0], k[2]) + coDoc(k[0], k[1], k[3]) + coDoc(k[2], k[1], k[3]);
        if (so >= 3) uv.push_back({k, so, h});
    };
    // Each side down and a side across that meet at a corner give a frame,
    // where a third side stands on it too.
    for (const CanhKhung* v : doc)
        for (const double y : {v->y1, v->y2}) {
            (void)ngangTrai.co(y, v->x1, [&](const CanhKhung& h) {
                them(Hop{v->x1, v->y1, h.x2, v->y2}, &h);
                return false;
            });
            (void)ngangPhai.co(y, v->x1, [&](const CanhKhung& h) {
                them(Hop{h.x1, v->y1, v->x1, v->y2}, &h);
                return false;
            });
        }
    // One frame found from each of its corners: once. A frame inside another
    // is a band of it, not a frame of its own.
    // By their left sides, the frames one of them can be or lie in come first.
    std::sort(uv.begin(), uv.end(), [](const KhungTim& a, const KhungTim& b) { return a.khung < b.khung; });
    std::vector<KhungTim> ra;
    for (const KhungTim& u : uv) {
        bool co = false;
        for (auto m = ra.rbegin(); m != ra.rend() && m->khung[0] >= u.khung[0] - kLe && !co; ++m)
            co = trongHop(m->khung, u.khung) && trongHop(u.khung, m->khung);
        if (!co) ra.push_back(u);
    }
    std::vector<KhungTim> ngoai;
    for (const KhungTim& u : ra) {
        bool trong = false;
        for (const KhungTim& m : ra) {
            if (m.khung[0] > u.khung[0] + kLe) break;
            trong = trong || (trongHop(m.khung, u.khung) && !trongHop(u.khung, m.khung));
        }
        if (!trong) ngoai.push_back(u);
    }
    return ngoai;
}

void PhanBanVe::timO() {
    o_.clear();
    oCuaKhoa_.clear();
    if (!g_->khungO) {
        std::stable_sort(g_->canh.begin(), g_->canh.end(),
                         [](const CanhKhung& a, const CanhKhung& b) { return a.khoa < b.khoa; });
        std::vector<KhungTimDuoc> tim;
        std::vector<const CanhKhung*> ngang, doc;
        for (std::size_t dau = 0; dau < g_->canh.size();) {
            std::size_t cuoi = dau;
            while (cuoi < g_->canh.size() && g_->canh[cuoi].khoa == g_->canh[dau].khoa) ++cuoi;
            ngang.clear();
            doc.clear();
            for (std::size_t k = dau; k < cuoi; ++k) (g_->canh[k].ngang ? ngang : doc).push_back(&g_->canh[k]);
            for (const KhungTim& k : timKhung(ngang, doc))
                tim.push_back({k.khung, k.soCanh, static_cast<std::size_t>(k.canh - g_->canh.data())});
            dau = cuoi;
        }
        g_->khungO = std::move(tim);
    }
    const std::vector<KhungTimDuoc>& uv = *g_->khungO;
    // A whole frame is a cell of whatever size (a copy of a cell of another
    // layout); of three sides, of the size the layouts give or most whole
    // frames have.
    std::vector<std::pair<double, double>> co;
    for (const auto* k : {daVe_ ? &*daVe_ : nullptr, theoBanGhi_ ? &*theoBanGhi_ : nullptr})
        if (k && k->coO()) co.emplace_back(k->rongo, k->caoo);
    {
        std::vector<std::pair<std::pair<double, double>, int>> dem;
        for (const KhungTimDuoc& u : uv) {
            if (u.soCanh < 4) continue;
            const double r = u.khung[2] - u.khung[0], c = u.khung[3] - u.khung[1];
            auto it = std::find_if(dem.begin(), dem.end(),
                                   [&](const auto& d) { return gan(d.first.first, r) && gan(d.first.second, c); });
            if (it == dem.end()) dem.push_back({{r, c}, 1});
            else ++it->second;
        }
        const auto nhieu =
            std::max_element(dem.begin(), dem.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
        if (nhieu != dem.end()) co.push_back(nhieu->first);
    }
    for (const KhungTimDuoc& u : uv) {
        const double r = u.khung[2] - u.khung[0], c = u.khung[3] - u.khung[1];
        if (u.soCanh < 4 &&
            !std::any_of(co.begin(), co.end(), [&](const auto& d) { return gan(d.first, r) && gan(d.second, c); }))
            continue;
        const CanhKhung& canh = g_->canh[u.canh];
        o_.push_back(O{canh.khoa, u.khung, Cua::NguoiDung, false, std::nullopt, canh.dau, canh.e, canh.cho});
    }
    // The cells of a mark one after another.
    std::stable_sort(o_.begin(), o_.end(), [](const O& a, const O& b) { return a.khoa < b.khoa; });
    for (std::size_t k = 0; k < o_.size(); ++k) {
        auto [it, moi] = oCuaKhoa_.try_emplace(o_[k].khoa, k, k);
        it->second.second = k + 1;
    }
}

std::span<const PhanBanVe::O> PhanBanVe::oCua(std::uint32_t khoa) const {
    // The entities of a cell come in runs of its mark: its cells found once a run.
    if (khoa != khoaTruoc_) {
        const auto it = oCuaKhoa_.find(khoa);
        khoaTruoc_ = khoa;
        oTruoc_ = it == oCuaKhoa_.end()
                      ? std::span<const O>()
                      : std::span<const O>(o_).subspan(it->second.first, it->second.second - it->second.first);
    }
    return oTruoc_;
}

namespace {

// The cells' layout the frames show on k's sheets: a cell's size, the
// margins of the cells nearest a sheet's left and top sides, and as many
// rows and columns as the frames take.
bool boCucTuKhung(KhungTracNgang& k, const std::vector<const Hop*>& khung) {
    if (khung.empty()) return false;
    k.rongo = (*khung.front())[2] - (*khung.front())[0];
    k.caoo = (*khung.front())[3] - (*khung.front())[1];
    std::vector<std::pair<double, double>> le; // each frame's from its sheet's left and top sides
    for (const auto* f : khung) {
        if (!gan((*f)[2] - (*f)[0], k.rongo) || !gan((*f)[3] - (*f)[1], k.caoo)) continue;
        const std::array<double, 4> to = k.khungTo(k.toTai((*f)[0], (*f)[3], kLe));
        le.emplace_back((*f)[0] - to[0], to[3] - (*f)[3]);
    }
    k.chuatrai = k.chuatren = 1e300;
    for (const auto& [trai, tren] : le) {
        k.chuatrai = std::min(k.chuatrai, trai);
        k.chuatren = std::min(k.chuatren, tren);
    }
    double cot = 0, hang = 0;
    for (const auto& [trai, tren] : le) {
        cot = std::max(cot, std::round((trai - k.chuatrai) / k.rongo));
        hang = std::max(hang, std::round((tren - k.chuatren) / k.caoo));
    }
    if (!(k.rongo > 0 && k.caoo > 0 && cot < KhungTracNgang::kToiDaTrang && hang < KhungTracNgang::kToiDaTrang))
        return false;
    k.socot = static_cast<int>(cot) + 1;
    k.sohang = static_cast<int>(hang) + 1;
    return k.coO();
}

} // namespace

void PhanBanVe::muonBoCuc() {
    // An earlier build's place keeps no cells. They were laid out as the
    // records lay them out now, unless the layout changed since (fewer cells
    // a sheet), else as the frames on its sheets show; and an earlier build
    // that drew the sheets again put them where the records put them, which
    // the place does not know. A layout is taken where most of the frames on
    // its sheets stand on cells of their stations; with none, the place
    // alone decides.
    if (!daVe_ || !daVe_->hopLe()) return;
    // A record of the cells none of whose cells stands where it says, while
    // an earlier build's cells stand in the sheets it gives (a build that
    // keeps no such record drew the sheets again there), keeps only the
    // place: the cells' layout is found again.
    if (daVe_->coO() && !daVe_->o.empty()) {
        const int n = static_cast<int>(daVe_->o.size());
        const bool dung = std::any_of(o_.begin(), o_.end(), [&](const O& c) {
            const int k = daVe_->oTaiKhung(c.khung, n, kLe);
            return k != 0 && daVe_->o[static_cast<std::size_t>(k - 1)].khoa == c.khoa;
        });
        if (!dung && std::any_of(o_.begin(), o_.end(), [&](const O& c) {
                return c.cho == ChoVe::KhongCo && std::any_of(toVe_.begin(), toVe_.end(), [&](const Hop& t) {
                           return trongHop(t, c.khung) && laToDaVe(t);
                       });
            })) {
            daVe_->o.clear();
            daVe_->tam.clear();
            daVe_->rongo = daVe_->caoo = 0;
        }
    }
    if (daVe_->coO()) return;
    // The cells on k's sheets, and whether most of them stand on cells of
    // their stations (the sheets as far as the last of those).
    // (Not those in sheets the user moved off the place.)
    const auto trenTo = [&](const KhungTracNgang& k) {
        std::vector<const O*> ds;
        for (const O& o : o_) {
            const int s = k.toTai(o.khung[0], o.khung[3], kLe);
            if (s >= 1 && s <= k.sotrang && trongHop(k.khungTo(s), o.khung) && !trongToDoi(o.khung)) ds.push_back(&o);
        }
        return ds;
    };
    // The last sheet holding a frame on a cell of its station, where most of
    // the frames ds on k's sheets are; 0 where they are not, 1 for no frames.
    const auto khop = [&](const KhungTracNgang& k, const std::vector<const O*>& ds) {
        if (ds.empty()) return 1;
        if (!k.coO()) return 0;
        const int n = soO(k);
        std::size_t dung = 0;
        int toCuoi = 1;
        for (const O* o : ds) {
            if (laTram(o->khoa, o->dau, k.oTaiKhung(o->khung, n, kLe))) {
                ++dung;
                toCuoi = std::max(toCuoi, k.toTai(o->khung[0], o->khung[3], kLe));
            }
        }
        return dung * 2 > ds.size() ? toCuoi : 0;
    };
    const auto khungCua = [](const std::vector<const O*>& ds) {
        std::vector<const Hop*> k;
        for (const O* o : ds) k.push_back(&o->khung);
        return k;
    };
    const bool cungTo =
        theoBanGhi_ && theoBanGhi_->coO() && gan(daVe_->rong, theoBanGhi_->rong) && gan(daVe_->cao, theoBanGhi_->cao);
    // The place's sheets as far as the frames on its grid fill them: a
    // build that drew them again may have drawn more.
    KhungTracNgang muon = *daVe_;
    muon.o.clear();
    muon.sotrang = KhungTracNgang::kToiDaTrang;
    const std::vector<const O*> trenNoi = trenTo(muon);
    const auto lay = [&](KhungTracNgang& k) {
        const int toCuoi = khop(k, trenNoi);
        if (toCuoi == 0) return false;
        k.sotrang = std::max(daVe_->sotrang, toCuoi);
        daVe_ = std::move(k);
        return true;
    };
    if (cungTo) {
        muon.layBoCucO(*theoBanGhi_);
        if (lay(muon)) return;
    }
    muon = *daVe_;
    muon.o.clear();
    muon.sotrang = KhungTracNgang::kToiDaTrang;
    // The frames show the layout where they stand in the sheets that place
    // drew, those sheets standing there too: in sheets the user moved, the
    // cells were moved with them.
    const auto coTo = [&](const KhungTracNgang& k) {
        const std::vector<const O*> tren = trenTo(k);
        return std::any_of(tren.begin(), tren.end(), [&](const O* o) {
            const std::array<double, 4> t = k.khungTo(k.toTai(o->khung[0], o->khung[3], kLe));
            return std::any_of(toVe_.begin(), toVe_.end(), [&t](const Hop& h) {
                return gan(h[0], t[0]) && gan(h[1], t[1]) && gan(h[2], t[2]) && gan(h[3], t[3]);
            });
        });
    };
    if (coTo(muon) && boCucTuKhung(muon, khungCua(trenNoi)) && lay(muon)) return;
    if (!cungTo) return;
    // Where the records put the sheets now, as many as the frames fill.
    KhungTracNgang noi = *theoBanGhi_;
    noi.o.clear();
    noi.tam.clear();
    noi.ngoai = daVe_->ngoai;
    noi.sotrang = KhungTracNgang::kToiDaTrang;
    const std::vector<const O*> trenNoiMoi = trenTo(noi);
    if (trenNoiMoi.empty()) return;
    if (!coTo(noi) || !boCucTuKhung(noi, khungCua(trenNoiMoi))) return;
    if (const int toCuoi = khop(noi, trenNoiMoi); toCuoi != 0) {
        noi.sotrang = toCuoi;
        daVe_ = std::move(noi);
    }
}

void PhanBanVe::xetBanGhi() {
    tinO_ = false;
    if (!daVe_ || daVe_->o.empty() || !daVe_->coO()) return;
    const std::vector<OVe>& o = daVe_->o;
    const int n = static_cast<int>(o.size());
    // As many sheets as those cells fill, columns of sheets full.
    const int moiTo = daVe_->sohang * daVe_->socot;
    const int cotTo = ((n + moiTo - 1) / moiTo + daVe_->sotrangcot - 1) / daVe_->sotrangcot;
    if (cotTo * daVe_->sotrangcot != daVe_->sotrang) return;
    std::unordered_map<std::uint32_t, int> oCuaKhoa;
    for (int c = 1; c <= n; ++c)
        if (o[static_cast<std::size_t>(c - 1)].khoa == 0 ||
            !oCuaKhoa.emplace(o[static_cast<std::size_t>(c - 1)].khoa, c).second)
            return; // two cells of one station: no redraw writes that
    // Which cells stand where they were drawn, and which stand in a frame the
    // record gives another station whose cell is not there.
    std::vector<char> dung(static_cast<std::size_t>(n) + 1, 0);
    std::vector<int> taiO(o_.size(), 0);
    std::size_t dungDung = 0;
    for (std::size_t k = 0; k < o_.size(); ++k) {
        const int c = daVe_->oTaiKhung(o_[k].khung, n, kLe);
        taiO[k] = c;
        if (c != 0 && o[static_cast<std::size_t>(c - 1)].khoa == o_[k].khoa && !dung[static_cast<std::size_t>(c)]) {
            dung[static_cast<std::size_t>(c)] = 1;
            ++dungDung;
        }
    }
    std::size_t choKhac = 0;
    std::unordered_set<std::uint32_t> coTrongBanVe;
    for (std::size_t k = 0; k < o_.size(); ++k) {
        coTrongBanVe.insert(o_[k].khoa);
        const int c = taiO[k];
        if (c == 0 || o[static_cast<std::size_t>(c - 1)].khoa == o_[k].khoa) continue;
        const auto it = oCuaKhoa.find(o_[k].khoa);
        if (it != oCuaKhoa.end() && !dung[static_cast<std::size_t>(it->second)]) ++choKhac;
    }
    // Most of what it names must be something: a cell in the drawing or a station now.
    std::size_t coTen = 0;
    for (const OVe& v : o) coTen += coTrongBanVe.count(v.khoa) != 0 || tramCuaKhoa_.count(v.khoa) != 0;
    tinO_ = dungDung >= choKhac && coTen * 2 >= o.size();
}

bool PhanBanVe::laTram(std::uint32_t khoa, const ValueList* dau, int c) const {
    if (c < 1 || static_cast<std::size_t>(c) >= khoaNay_.size()) return false;
    if (khoaNay_[static_cast<std::size_t>(c)] == khoa) return true;
    return tramCuaDau(khoa, dau) == c;
}

int PhanBanVe::tramCuaDau(std::uint32_t khoa, const ValueList* ds) const {
    if (const auto it = tramCuaKhoa_.find(khoa); it != tramCuaKhoa_.end()) return it->second;
    if (const auto it = tramDau_.find(khoa); it != tramDau_.end()) return it->second;
    int i = 0;
    std::size_t a = 0, b = 0;
    if (ds && timDau(*ds, a, b)) {
        const ValueList dau(ds->begin() + static_cast<std::ptrdiff_t>(a - 1),
                            ds->begin() + static_cast<std::ptrdiff_t>(b));
        if (!layCDocData().tramcuadau(dau, i, false)) i = 0;
    }
    tramDau_.emplace(khoa, i);
    return i;
}

void PhanBanVe::phanO() {
    p_ = daVe_ && daVe_->coO() ? &*daVe_ : nullptr;
    l_ = theoBanGhi_ && theoBanGhi_->coO() ? &*theoBanGhi_ : nullptr;
    const int soTram = static_cast<int>(khoaNay_.size()) - 1;
    nP_ = p_ ? (tinO_ ? static_cast<int>(p_->o.size()) : soO(*p_)) : 0;
    nL_ = l_ ? std::min(soTram, soO(*l_)) : 0;
    if (tinO_)
        for (std::size_t c = 0; c < p_->o.size(); ++c) {
            const OVe& v = p_->o[c];
            oGhiCuaKhoa_.emplace(v.khoa, static_cast<int>(c) + 1);
            // What a cell drew beyond its frame is known while as many
            // entities carry its mark as it drew: a build that keeps no such
            // record may have drawn it again since.
            const auto so = g_->soCuaKhoa.find(v.khoa);
            if (v.so == UINT16_MAX || (so != g_->soCuaKhoa.end() && so->second == v.so)) tamTin_.insert(v.khoa);
        }
    std::vector<char> xong(o_.size(), 0);
    for (std::size_t k = 0; k < o_.size(); ++k) {
        O& o = o_[k];
        const int cP = p_ ? p_->oTaiKhung(o.khung, nP_, kLe) : 0;
        const int cL = l_ ? l_->oTaiKhung(o.khung, nL_, kLe) : 0;
        o.trongKhungO = cP != 0 || cL != 0;
        if ((tinO_ && cP != 0 && p_->o[static_cast<std::size_t>(cP - 1)].khoa == o.khoa) ||
            (cL != 0 && laTram(o.khoa, o.dau, cL))) {
            o.cua = Cua::ChuongTrinh;
            xong[k] = 1;
        }
    }
    // Where the record holds but for its last frames (a build that keeps no
    // record drew the sheets again with a station more), the cells standing
    // in the frames it gives another station, or in frames beyond its own,
    // are the program's where they follow its cells in their stations'
    // order; a cell in a frame the record's own stands in is a copy there.
    if (tinO_) {
        std::unordered_set<int> dungO;
        for (const O& o : o_)
            if (o.cua == Cua::ChuongTrinh && o.cho == ChoVe::KhongCo)
                if (const int c = p_->oTaiKhung(o.khung, nP_, kLe); c != 0) dungO.insert(c);
        std::vector<std::pair<std::size_t, int>> viTri;
        for (const auto& [j, c] : viTriTheo(*p_, soO(*p_)))
            if (o_[j].cho == ChoVe::KhongCo && (o_[j].cua == Cua::ChuongTrinh || !dungO.count(c)))
                viTri.emplace_back(j, c);
        if (viTri.size() > dungO.size())
            for (const std::size_t k : xetChuoi(viTri, {})) o_[k].cua = Cua::ChuongTrinh;
    }
    // Without a record of the cells, the drawing's frames tell: the program
    // drew the stations in their order.
    if (!tinO_) {
        // Each station's cell is the program's in one place: where the two
        // layouts' runs both take a mark, the longer run keeps it, and the
        // other's run is found again without it. Then the sheets the drawing
        // holds, for the marks neither layout's frames hold in order (the
        // route's records lost or read anew since the sheets were drawn).
        std::unordered_set<std::uint32_t> khongLay;
        const std::vector<std::pair<std::size_t, int>> viTriP = p_ ? viTriTheo(*p_, nP_) : decltype(viTriP){};
        // Every frame of the records' layout: a station deleted since the
        // sheets were drawn leaves the last cell a frame past the stations.
        const std::vector<std::pair<std::size_t, int>> viTriL =
            l_ ? viTriTheo(*l_, std::max(nL_, soO(*l_))) : decltype(viTriL){};
        std::vector<std::size_t> chuoiP = xetChuoi(viTriP, khongLay), chuoiL = xetChuoi(viTriL, khongLay);
        const bool pTruoc = chuoiP.size() > chuoiL.size();
        for (const std::size_t k : pTruoc ? chuoiP : chuoiL) khongLay.insert(o_[k].khoa);
        if (pTruoc) chuoiL = xetChuoi(viTriL, khongLay);
        else chuoiP = xetChuoi(viTriP, khongLay);
        for (const std::size_t k : pTruoc ? chuoiL : chuoiP) khongLay.insert(o_[k].khoa);
        // Where the place's layout of cells is known, its frames and the
        // records' tell: sheets the drawing holds elsewhere, their cells in
        // order, were moved there by the user.
        std::vector<std::size_t> chuoiTo = p_ ? std::vector<std::size_t>() : xetChuoi(viTriTheoTo(), khongLay);
        for (const auto* chuoi : {&chuoiP, &chuoiL, &chuoiTo})
            for (const std::size_t k : *chuoi) o_[k].cua = Cua::ChuongTrinh;
    }
    for (std::size_t k = 0; k < o_.size(); ++k) {
        O& o = o_[k];
        if (o.cua == Cua::ChuongTrinh) continue;
        if (!tinO_ && o.trongKhungO) {
            // Out of the stations' order in the frames: copied there; of a
            // mark that gives no place among the stations, not told.
            o.cua = lyTrinhDau(o.dau) ? Cua::NguoiDung : Cua::KhongRo;
        } else if (!p_ && daVe_ && daVe_->hopLe() &&
                   daVe_->chua((o.khung[0] + o.khung[2]) / 2, (o.khung[1] + o.khung[3]) / 2, 0) &&
                   !trongToDoi(o.khung)) {
            // An earlier build's place whose cells no layout gives: the
            // place decides, as it did, but in a sheet the user moved off it.
            o.cua = Cua::ChuongTrinh;
        } else {
            o.cua = Cua::NguoiDung;
        }
    }
    // A cell this build drew is the program's while its lines stand where
    // they were drawn, whatever the records say.
    coBanCu_ = false;
    for (O& o : o_) {
        if (o.cho != ChoVe::KhongCo) o.cua = o.cho == ChoVe::DungCho ? Cua::ChuongTrinh : Cua::NguoiDung;
        else if (o.cua == Cua::ChuongTrinh) coBanCu_ = true;
    }
    // Where the user's cells stood: their stations' frames, the program's
    // cell of its mark where one stands (the layout may have changed since).
    for (O& o : o_) {
        if (o.cua == Cua::ChuongTrinh) continue;
        const std::span<const O> cua = oCua(o.khoa);
        const auto ct = std::find_if(cua.begin(), cua.end(), [](const O& c) { return c.cua == Cua::ChuongTrinh; });
        std::vector<Hop> khung, ngoai;
        if (ct != cua.end()) khung.push_back(ct->khung);
        else vungChuongTrinh(o.khoa, o.dau, khung, ngoai);
        if (!khung.empty()) o.tu = khung.front();
        if (o.tu) oNguoiDung_.push_back(static_cast<std::size_t>(&o - o_.data()));
    }
}

std::vector<std::pair<std::size_t, int>> PhanBanVe::viTriTheo(const KhungTracNgang& k, int n) const {
    std::vector<std::pair<std::size_t, int>> ra;
    for (std::size_t j = 0; j < o_.size(); ++j)
        if (const int c = k.oTaiKhung(o_[j].khung, n, kLe); c != 0) ra.emplace_back(j, c);
    return ra;
}

void PhanBanVe::timToVe() {
    // The sheets the drawing holds: frames of the unmarked lines on the
    // sheets' layer.
    toVe_.clear();
    if (g_->khungTo) {
        for (const auto& [k, e] : *g_->khungTo) toVe_.push_back(k);
        return;
    }
    std::vector<CanhKhung> canh;
    for (const lv::cad::Entity* e : g_->canhNgoai) {
        const auto& l = static_cast<const lv::cad::Line&>(*e);
        const bool ngang = std::abs(l.end.y - l.start.y) <= kLe, doc = std::abs(l.end.x - l.start.x) <= kLe;
        if (ngang == doc) continue;
        CanhKhung c{0,
                    std::min(l.start.x, l.end.x),
                    std::min(l.start.y, l.end.y),
                    std::max(l.start.x, l.end.x),
                    std::max(l.start.y, l.end.y),
                    ngang,
                    nullptr,
                    e};
        if (ngang) c.y2 = c.y1 = l.start.y;
        else c.x2 = c.x1 = l.start.x;
        canh.push_back(c);
    }
    std::vector<const CanhKhung*> ngang, doc;
    for (const CanhKhung& c : canh) (c.ngang ? ngang : doc).push_back(&c);
    g_->khungTo.emplace();
    for (const KhungTim& k : timKhung(ngang, doc)) {
        toVe_.push_back(k.khung);
        g_->khungTo->emplace_back(k.khung, k.canh->e);
    }
}

const KhungTracNgang* PhanBanVe::khungLuoi() const {
    switch (luoi_) {
        case Luoi::DaVe: return &*daVe_;
        case Luoi::TheoBanGhi: return &*theoBanGhi_;
        case Luoi::KhongRo: break;
    }
    return nullptr;
}

bool PhanBanVe::laToDaVe(const Hop& t) const {
    const KhungTracNgang* luoi = khungLuoi();
    return !luoi || trenLuoi(*luoi, t);
}

void PhanBanVe::xetLuoi() {
    luoi_ = Luoi::KhongRo;
    if (!daVe_ || !daVe_->hopLe()) return;
    const auto coTo = [this](const KhungTracNgang& k) {
        return std::any_of(toVe_.begin(), toVe_.end(), [&](const Hop& t) { return trenLuoi(k, t); });
    };
    // A place none of whose sheets the drawing holds, while sheets stand
    // where the settings put them, is not where the sheets were drawn: an
    // earlier build drew them again there and kept the record it read.
    // Sheets on neither were moved by the user.
    luoi_ = !coTo(*daVe_) && theoBanGhi_ && theoBanGhi_->hopLe() && coTo(*theoBanGhi_) ? Luoi::TheoBanGhi : Luoi::DaVe;
}

bool PhanBanVe::trenLuoi(const KhungTracNgang& d, const Hop& t) {
    // On the grid of that place's sheets, however many it drew: a build that
    // drew them again may have drawn more.
    const int s = d.toTai(t[0], t[3], kLe);
    if (s < 1) return false;
    const std::array<double, 4> k = d.khungTo(s);
    return gan(k[0], t[0]) && gan(k[1], t[1]) && gan(k[2], t[2]) && gan(k[3], t[3]);
}

bool PhanBanVe::trongToDoi(const Hop& h) const {
    const KhungTracNgang* luoi = khungLuoi();
    if (!luoi) return false;
    bool doi = false, tren = false;
    for (const Hop& t : toVe_) {
        if (!trongHop(t, h)) continue;
        if (trenLuoi(*luoi, t)) {
            tren = true;
            continue;
        }
        doi = true;
        // In a sheet of the place too: moved with a sheet laid over a sheet
        // of the place, where a cell stands in that sheet as it stands in
        // the moved one (the place's sheets drawn again after the move).
        const int s = luoi->toTai((t[0] + t[2]) / 2, (t[1] + t[3]) / 2, kLe);
        if (s < 1) continue;
        const std::array<double, 4> g = luoi->khungTo(s);
        const Hop truoc = doiHop(h, g[0] - t[0], g[3] - t[3]);
        if (std::any_of(o_.begin(), o_.end(), [&](const O& o) {
                return gan(o.khung[0], truoc[0]) && gan(o.khung[1], truoc[1]) && gan(o.khung[2], truoc[2]) &&
                       gan(o.khung[3], truoc[3]);
            }))
            return true;
    }
    return doi && !tren;
}

std::vector<std::pair<std::size_t, int>> PhanBanVe::viTriTheoTo() const {
    // The sheets the drawing holds with cells in them; where the place the
    // sheets were drawn at is known, those standing on its sheets (others
    // were moved there by the user).
    std::vector<Hop> to;
    for (const Hop& t : toVe_)
        if (laToDaVe(t) && std::any_of(o_.begin(), o_.end(), [&t](const O& o) { return trongHop(t, o.khung); }))
            to.push_back(t);
    // In the order the program draws: the columns of sheets from the left,
    // each from the top; in a sheet, its columns of cells, each from the top.
    // A column is the frames whose left sides stand within a thousandth.
    const auto theoCot = [](std::vector<std::pair<Hop, std::size_t>>& ds) {
        std::sort(ds.begin(), ds.end(), [](const auto& a, const auto& b) { return a.first[0] < b.first[0]; });
        std::vector<std::pair<std::size_t, Hop>> cot;
        std::size_t so = 0;
        for (std::size_t k = 0; k < ds.size(); ++k) {
            if (k > 0 && ds[k].first[0] - ds[k - 1].first[0] > kLe) ++so;
            cot.emplace_back(so, ds[k].first);
        }
        std::vector<std::size_t> thuTu(ds.size());
        for (std::size_t k = 0; k < thuTu.size(); ++k) thuTu[k] = k;
        std::sort(thuTu.begin(), thuTu.end(), [&](std::size_t a, std::size_t b) {
            return cot[a].first != cot[b].first ? cot[a].first < cot[b].first : cot[a].second[3] > cot[b].second[3];
        });
        std::vector<std::pair<Hop, std::size_t>> ra;
        for (const std::size_t k : thuTu) ra.push_back(ds[k]);
        ds = std::move(ra);
    };
    std::vector<std::pair<Hop, std::size_t>> toTheoThuTu;
    for (std::size_t k = 0; k < to.size(); ++k) toTheoThuTu.emplace_back(to[k], k);
    theoCot(toTheoThuTu);
    std::vector<std::pair<std::size_t, int>> ra;
    int c = 0;
    for (const auto& [t, k] : toTheoThuTu) {
        std::vector<std::pair<Hop, std::size_t>> o;
        for (std::size_t j = 0; j < o_.size(); ++j)
            if (trongHop(t, o_[j].khung)) o.emplace_back(o_[j].khung, j);
        theoCot(o);
        for (const auto& [h, j] : o) ra.emplace_back(j, ++c);
    }
    return ra;
}

std::vector<std::size_t> PhanBanVe::xetChuoi(const std::vector<std::pair<std::size_t, int>>& viTri,
                                             const std::unordered_set<std::uint32_t>& khongLay) const {
    struct Muc {
        std::size_t o;
        int c;                                        // its frame
        std::tuple<double, int, std::uint32_t> thuTu; // where its station comes
        int tram;                                     // its station now, 0 for none
    };
    std::vector<Muc> ds;
    for (const auto& [j, c] : viTri) {
        if (khongLay.count(o_[j].khoa)) continue;
        const std::optional<double> lt = lyTrinhDau(o_[j].dau);
        if (!lt) continue;
        const int tram = tramCuaDau(o_[j].khoa, o_[j].dau);
        ds.push_back({j, c, {*lt, tram > 0 ? tram : INT_MAX, o_[j].khoa}, tram});
    }
    if (ds.empty()) return {};
    std::sort(ds.begin(), ds.end(), [](const Muc& a, const Muc& b) { return a.c < b.c; });
    // The longest run of frames in the stations' order; of runs as long,
    // the one whose cells keep their distance from their stations' places
    // (where the marks name stations), else the one of frames most nearly
    // one after another.
    struct Buoc {
        int dai = 1;
        long lech = 0;
        std::ptrdiff_t truoc = -1;
    };
    std::vector<Buoc> b(ds.size());
    for (std::size_t i = 0; i < ds.size(); ++i)
        for (std::size_t j = 0; j < i; ++j) {
            if (!(ds[j].c < ds[i].c && ds[j].thuTu < ds[i].thuTu)) continue;
            const long lech = b[j].lech + (ds[i].tram > 0 && ds[j].tram > 0
                                               ? std::labs((ds[i].c - ds[i].tram) - (ds[j].c - ds[j].tram))
                                               : std::labs(ds[i].c - ds[j].c - 1));
            if (b[j].dai + 1 > b[i].dai || (b[j].dai + 1 == b[i].dai && lech < b[i].lech))
                b[i] = {b[j].dai + 1, lech, static_cast<std::ptrdiff_t>(j)};
        }
    std::size_t tot = 0;
    for (std::size_t i = 1; i < ds.size(); ++i)
        if (b[i].dai > b[tot].dai || (b[i].dai == b[tot].dai && b[i].lech < b[tot].lech)) tot = i;
    std::vector<std::size_t> chuoi;
    for (std::ptrdiff_t i = static_cast<std::ptrdiff_t>(tot); i >= 0; i = b[static_cast<std::size_t>(i)].truoc)
        chuoi.push_back(ds[static_cast<std::size_t>(i)].o);
    return chuoi;
}

void PhanBanVe::vungChuongTrinh(std::uint32_t khoa, const ValueList* dau, std::vector<Hop>& khung,
                                std::vector<Hop>& ngoaiKhung, std::vector<Hop>* ngoaiChuaTin) const {
    if (tinO_) {
        if (const auto it = oGhiCuaKhoa_.find(khoa); it != oGhiCuaKhoa_.end()) {
            khung.push_back(p_->khungO(it->second));
            std::vector<Hop>* vao = tamTin_.count(khoa) ? &ngoaiKhung : ngoaiChuaTin;
            if (vao)
                for (const KhungTracNgang::TamO& t : p_->tam)
                    if (t.o == it->second) vao->push_back(t.hop);
        }
    }
    const int tram = (l_ || (p_ && !tinO_)) ? tramCuaDau(khoa, dau) : 0;
    if (tram >= 1 && l_ && tram <= nL_) khung.push_back(l_->khungO(tram));
    for (const O& o : oCua(khoa))
        if (o.cua == Cua::ChuongTrinh) khung.push_back(o.khung);
    if (tram >= 1 && p_ && !tinO_ && tram <= nP_) khung.push_back(p_->khungO(tram));
}

namespace {

// The sides of hatches, found by the middle of a segment: looked for in the
// nine squares around it, as another writer rounds a line's ends and a
// hatch's corners alike.
class CanhHatch {
public:
    // A hatch's sides, on its layer.
    void them(const lv::cad::Hatch& h, lv::cad::ObjectId lop) {
        for (const auto& vong : h.loops) {
            const std::size_t n = vong.points.size();
            for (std::size_t k = 0; k < n; ++k) {
                const auto& a = vong.points[k];
                const auto& c = vong.points[(k + 1) % n];
                canh_.push_back({oLuoi((a.x + c.x) / 2, (a.y + c.y) / 2), {a.x, a.y, c.x, c.y}, lop});
            }
        }
    }
    void xep() {
        std::sort(canh_.begin(), canh_.end(), [](const Canh& a, const Canh& b) { return a.o < b.o; });
    }
    bool rong() const { return canh_.empty(); }
    // The sides on the segment (x1, y1)-(x2, y2) of hatches on layer lop (of
    // any layer, for lop null): how many, and the first's index.
    std::pair<std::size_t, std::size_t> tren(double x1, double y1, double x2, double y2, lv::cad::ObjectId lop) const {
        std::size_t so = 0, dau = SIZE_MAX;
        const double mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
        std::uint64_t xong[9];
        std::size_t soXong = 0;
        for (const double dx : {0.0, -0.01, 0.01})
            for (const double dy : {0.0, -0.01, 0.01}) {
                const std::uint64_t o = oLuoi(mx + dx, my + dy);
                if (std::find(xong, xong + soXong, o) != xong + soXong) continue;
                xong[soXong++] = o;
                for (auto it = std::lower_bound(canh_.begin(), canh_.end(), o,
                                                [](const Canh&a, std::uint64_t k) { return a.o < k; });
                     it != canh_.end() && it->o == o; ++it)
                    if ((lop.isNull() || it->lop == lop) && cungDoan(it->doan, x1, y1, x2, y2)) {
                        ++so;
                        dau = std::min(dau, static_cast<std::size_t>(it - canh_.begin()));
                    }
            }
        return {so, dau};
    }

private:
    struct Canh {
        std::uint64_t o;
        std::array<double, 4> doan;
        lv::cad::ObjectId lop;
    };
    std::vector<Canh> canh_;
};

} // namespace

void PhanBanVe::chuanBiBienHatch() {
    // A hatch's boundary lines carry no mark of their own: each names the
    // hatch it bounds (the hatch is its reactor). A line is the program's
    // where the hatch it names is the program's and it lies on a side of
    // that hatch; else it is the user's (moved, copied, or bounding a hatch
    // the user moved or copied). Judged before anything is erased: an erased
    // entity is not to be read again. What is found is kept in each line's
    // kind: a redraw judges tens of thousands of them.
    struct CuaHatch {
        const lv::cad::Hatch* h;
        bool ct;           // the program's
        bool lien = false; // a line names it
    };
    std::unordered_map<std::uint64_t, CuaHatch> theoMa; // the cells' hatches, by handle
    theoMa.reserve(g_->hatch.size());
    for (const DoiTuong& h : g_->hatch)
        if (!h.e->isErased())
            theoMa.emplace(h.e->objectId().handle,
                           CuaHatch{static_cast<const lv::cad::Hatch*>(h.e), cua(h) == Cua::ChuongTrinh});
    const auto trenCanh = [](const lv::cad::Line& l, const lv::cad::Hatch& h) {
        for (const auto& vong : h.loops) {
            const std::size_t n = vong.points.size();
            for (std::size_t k = 0; k < n; ++k) {
                const auto& a = vong.points[k];
                const auto& c = vong.points[(k + 1) % n];
                if (cungDoan({a.x, a.y, c.x, c.y}, l.start.x, l.start.y, l.end.x, l.end.y)) return true;
            }
        }
        return false;
    };
    std::vector<DoiTuong*> khongLien;
    for (DoiTuong& d : g_->dt) {
        if (d.loai != Loai::BienHatch || d.cho != ChoVe::KhongCo) continue;
        const auto& l = static_cast<const lv::cad::Line&>(*d.e);
        CuaHatch* h = nullptr;
        for (const lv::cad::ObjectId r : l.persistentReactors())
            if (const auto it = theoMa.find(r.handle); it != theoMa.end()) {
                h = &it->second;
                break;
            }
        if (!h) {
            khongLien.push_back(&d);
            continue;
        }
        h->lien = true;
        if (h->ct && trenCanh(l, *h->h)) d.loai = Loai::BienHatchCT;
    }
    if (khongLien.empty()) return;
    // Lines that name no hatch of the cells (another program dropped the
    // links): an earlier build drew four on the sides of each hatch it drew,
    // and such a build that drew its sheets again left its old lines beside
    // the new ones. A line on a side of a hatch of the program's that no
    // line names is the program's, but for as many as the user's hatches
    // there hold beyond the program's own (a copy of a cell laid over the
    // program's keeps its outlines); any other is the user's.
    CanhHatch ct, nd;
    for (const DoiTuong& h : g_->hatch) {
        const auto it = theoMa.find(h.e->objectId().handle);
        if (it == theoMa.end() || it->second.lien) continue;
        const auto& hatch = *it->second.h;
        (it->second.ct ? ct : nd).them(hatch, db_->layerOf(hatch));
    }
    if (ct.rong()) return;
    ct.xep();
    nd.xep();
    // A hatch's boundary lines lie on the hidden layer, or on the hatch's own
    // layer for a legend's swatch.
    const lv::cad::ObjectId lopAn =
        db_->layerRecordOf(db_->nameEntry(layCData().tenlayer[static_cast<std::size_t>(kLopAnTn)].units()));
    const auto lopCua = [&](const lv::cad::Entity& e) {
        const lv::cad::ObjectId l = db_->layerOf(e);
        return l == lopAn ? lv::cad::ObjectId() : l;
    };
    // The lines on each side of the program's hatches, by the first side there.
    std::unordered_map<std::size_t, std::vector<DoiTuong*>> tren;
    for (DoiTuong* d : khongLien) {
        const auto& l = static_cast<const lv::cad::Line&>(*d->e);
        if (const std::size_t k = ct.tren(l.start.x, l.start.y, l.end.x, l.end.y, lopCua(l)).second; k != SIZE_MAX)
            tren[k].push_back(d);
    }
    for (const auto& [k, ds] : tren) {
        const auto& l = static_cast<const lv::cad::Line&>(*ds.front()->e);
        const std::size_t p = ct.tren(l.start.x, l.start.y, l.end.x, l.end.y, lopCua(l)).first;
        const std::size_t u = nd.tren(l.start.x, l.start.y, l.end.x, l.end.y, lopCua(l)).first;
        const std::size_t cuaBan = std::min(u, ds.size() > p ? ds.size() - p : 0);
        for (std::size_t j = 0; j + cuaBan < ds.size(); ++j) ds[j]->loai = Loai::BienHatchCT;
    }
}

void PhanBanVe::chuanBiChongLen() {
    chongLen_.clear();
    banSao_.clear();
    goc_.clear();
    // The entities without a place of each mark an earlier build's cell of
    // the user's carries (moved or copied): each is told by its twin, before
    // anything is erased. A cell this build drew says where each of its
    // entities was drawn.
    std::unordered_map<std::uint32_t, CungDau> cungDau;
    std::unordered_set<std::uint32_t> chong;
    for (const std::size_t k : oNguoiDung_) {
        const O& u = o_[k];
        if (u.cho != ChoVe::KhongCo) continue;
        cungDau[u.khoa];
        // Of those, the marks of which such a cell lies over the cell an
        // earlier build drew as the program's.
        for (const O& c : oCua(u.khoa)) {
            if (c.cua == Cua::ChuongTrinh && c.cho == ChoVe::KhongCo && u.khung[0] < c.khung[2] &&
                c.khung[0] < u.khung[2] && u.khung[1] < c.khung[3] && c.khung[1] < u.khung[3])
                chong.insert(u.khoa);
        }
    }
    if (cungDau.empty()) return;
    for (const DoiTuong& d : g_->dt)
        if (d.cho == ChoVe::KhongCo)
            if (const auto it = cungDau.find(d.khoa); it != cungDau.end()) it->second.them(d);
    std::vector<const O*> cuaBan; // the user's cells without places
    for (const std::size_t k : oNguoiDung_)
        if (o_[k].cho == ChoVe::KhongCo) cuaBan.push_back(&o_[k]);
    for (auto& [k, ds] : cungDau) {
        ds.xep();
        for (std::size_t j = 0; j < ds.ds.size(); ++j) {
            const DoiTuong& d = ds.ds[j];
            const Hop& b = ds.hop[j];
            // Standing in a cell of the user's of another mark, where that
            // cell's move takes it stands its twin: it stayed, its copy went.
            for (const O* u : cuaBan)
                if (u->khoa != k && trongHop(u->khung, b) && laBanSao(d, b, *u, ds, 1)) {
                    goc_.insert(d.e);
                    break;
                }
            const O *ct = nullptr, *nd = nullptr;
            for (const O& o : oCua(k)) {
                if (o.cho != ChoVe::KhongCo) continue;
                if (o.cua != Cua::ChuongTrinh && o.tu && !banSao_.count(d.e) && laBanSao(d, b, o, ds, -1))
                    banSao_.emplace(d.e, &o);
                if (trongHop(o.khung, b)) (o.cua == Cua::ChuongTrinh ? ct : nd) = &o;
            }
            if (!nd || !chong.count(k)) continue;
            // Where the copy's move takes it back stands its twin: the copy's.
            // Of one in the copy's frame alone, beyond its own cell's (a note
            // beside the frame): the program's where the copy's move takes it
            // to its twin, as it took the cell.
            const bool chep = laBanSao(d, b, *nd, ds, -1);
            if (ct) chongLen_.emplace(d.e, chep ? std::make_pair(nd->cua, nd) : std::make_pair(Cua::ChuongTrinh, nd));
            else if (!chep && laBanSao(d, b, *nd, ds, 1)) chongLen_.emplace(d.e, std::make_pair(Cua::ChuongTrinh, nd));
        }
    }
}

void PhanBanVe::CungDau::them(const DoiTuong& d) {
    ds.push_back(d);
    hop.push_back(hopCua(*d.e));
}

void PhanBanVe::CungDau::xep() {
    theoGoc.clear();
    for (std::size_t j = 0; j < hop.size(); ++j) theoGoc.emplace_back(oLuoi(hop[j][0], hop[j][1]), j);
    std::sort(theoGoc.begin(), theoGoc.end());
}

namespace {

// Boxes found by a point: each kept in the squares of a grid as large as the
// largest box that it overlaps.
class LuoiHop {
public:
    explicit LuoiHop(const std::vector<Hop>& hop) {
        for (const Hop& h : hop) {
            rong_ = std::max(rong_, h[2] - h[0]);
            cao_ = std::max(cao_, h[3] - h[1]);
        }
        if (!(rong_ > 0 && cao_ > 0)) return;
        for (std::size_t k = 0; k < hop.size(); ++k)
            for (std::int64_t ix = cot(hop[k][0] - kLe); ix <= cot(hop[k][2] + kLe); ++ix)
                for (std::int64_t iy = hang(hop[k][1] - kLe); iy <= hang(hop[k][3] + kLe); ++iy)
                    o_.emplace(khoa(ix, iy), k);
    }
    // f(k) for each box k the point may lie in.
    template <class F>
    void moi(double x, double y, F&& f) const {
        if (!(rong_ > 0 && cao_ > 0)) return;
        for (auto [it, het] = o_.equal_range(khoa(cot(x), hang(y))); it != het; ++it) f(it->second);
    }

private:
    std::int64_t cot(double x) const { return static_cast<std::int64_t>(std::floor(x / rong_)); }
    std::int64_t hang(double y) const { return static_cast<std::int64_t>(std::floor(y / cao_)); }
    static std::uint64_t khoa(std::int64_t ix, std::int64_t iy) {
        return static_cast<std::uint64_t>(ix) * 0x9e3779b97f4a7c15ull ^ static_cast<std::uint64_t>(iy);
    }
    double rong_ = 0, cao_ = 0;
    std::unordered_multimap<std::uint64_t, std::size_t> o_;
};

} // namespace

void PhanBanVe::chuanBiKhongDau() {
    // Each side of a sheet, of the layouts or of the drawing's own frames on
    // the sheets' layer, with whether the program's cells stand in that sheet
    // and whether cells the user copied into its frames do.
    canhCua_.clear();
    const KhungTracNgang* k2[2] = {daVe_ ? &*daVe_ : nullptr, theoBanGhi_ ? &*theoBanGhi_ : nullptr};
    const LuoiHop luoi(toVe_);
    const auto khoaTo = [](std::uint64_t b, std::uint64_t s) { return b << 40 | s << 2; };
    // What stands in each sheet: 1 the program's cells, 2 those the user
    // copied into its frames (any cell of the user's, in a sheet no layout gives).
    // A cell this build drew makes no side without a place the program's;
    // and a program's cell in a sheet a layout gives makes no other sheet
    // around it the program's (the sheets the user moved a little, say).
    std::unordered_map<std::uint64_t, int> toCo;
    for (const O& o : o_) {
        if (o.cua == Cua::ChuongTrinh && o.cho != ChoVe::KhongCo) continue;
        const bool ct = o.cua == Cua::ChuongTrinh;
        bool trongBoCuc = false;
        for (std::uint64_t b = 0; b < 2; ++b) {
            const KhungTracNgang* k = k2[b];
            if (!k || !k->hopLe() || !(ct || o.trongKhungO)) continue;
            const int s = k->toTai(o.khung[0], o.khung[3], kLe);
            if (s >= 1 && trongHop(k->khungTo(s), o.khung)) {
                toCo[khoaTo(b, static_cast<std::uint64_t>(s))] |= ct ? 1 : 2;
                trongBoCuc = true;
            }
        }
        luoi.moi((o.khung[0] + o.khung[2]) / 2, (o.khung[1] + o.khung[3]) / 2, [&](std::size_t t) {
            if (trongHop(toVe_[t], o.khung) && !(ct && trongBoCuc)) toCo[khoaTo(2, t + 1)] |= ct ? 1 : 2;
        });
    }
    const auto canhCua = [&](const lv::cad::Line& l) -> std::optional<CanhTo> {
        for (std::uint64_t b = 0; b < 2; ++b) {
            if (!k2[b]) continue;
            if (const auto c = canhTo(*k2[b], l.start.x, l.start.y, l.end.x, l.end.y))
                return CanhTo{khoaTo(b, static_cast<std::uint64_t>(c->first)) | static_cast<std::uint64_t>(c->second),
                              k2[b]->khungTo(c->first), false};
        }
        std::optional<CanhTo> ra;
        luoi.moi((l.start.x + l.end.x) / 2, (l.start.y + l.end.y) / 2, [&](std::size_t t) {
            const Hop& h = toVe_[t];
            const std::array<std::array<double, 4>, 4> canh{{{h[0], h[3], h[2], h[3]},
                                                             {h[0], h[1], h[2], h[1]},
                                                             {h[0], h[3], h[0], h[1]},
                                                             {h[2], h[3], h[2], h[1]}}};
            for (std::uint64_t c = 0; c < 4 && !ra; ++c)
                if (cungDoan(canh[c], l.start.x, l.start.y, l.end.x, l.end.y))
                    ra = CanhTo{khoaTo(2, t + 1) | c, h, true};
        });
        return ra;
    };
    std::unordered_map<std::uint64_t, int> soCanh;
    std::unordered_map<std::uint64_t, const lv::cad::Entity*> dau;
    for (const lv::cad::Entity* e : g_->canhNgoai) {
        const std::optional<CanhTo> c = canhCua(static_cast<const lv::cad::Line&>(*e));
        if (!c) continue;
        ++soCanh[c->khoa];
        dau.emplace(c->khoa, e);
        canhCua_.emplace(e, *c);
    }
    // A sheet no layout gives and no cell stands in: the program's where it
    // ends a column of sheets the program's cells stand in (the last column
    // is drawn whole), else the user's.
    std::vector<Hop> toCuaCot;
    for (const auto& [e, c] : canhCua_)
        if (toCo[c.khoa & ~std::uint64_t{3}] & 1) toCuaCot.push_back(c.to);
    const auto cuoiCot = [&](const Hop& t) {
        return std::any_of(toCuaCot.begin(), toCuaCot.end(), [&](const Hop& k) {
            return gan(k[0], t[0]) && gan(k[2], t[2]) && gan(k[3] - k[1], t[3] - t[1]);
        });
    };
    // The program's where its cells stand there, one line a side (another
    // there came with a copy of a sheet laid over it); the user's where only
    // cells the user copied into its frames do, but for a sheet of the place
    // the sheets were drawn at, the program's whatever stands in it (empty
    // sheets end the last column).
    for (auto& [e, c] : canhCua_) {
        const int co = toCo[c.khoa & ~std::uint64_t{3}];
        const bool daVe = (c.khoa >> 40) == 0 && !c.chiCuaBanVe;
        if ((co == 2 && !daVe) || (co == 0 && c.chiCuaBanVe && !cuoiCot(c.to))) c.cua = Cua::NguoiDung;
        else if ((co & 2) && soCanh[c.khoa] > 1 && dau[c.khoa] != e) c.cua = Cua::NguoiDung;
        else c.cua = Cua::ChuongTrinh;
    }
}

const PhanBanVe::O* PhanBanVe::quetTheo(std::uint32_t khoa, const Hop& b) const {
    for (const std::size_t k : oNguoiDung_) {
        const O& u = o_[k];
        // A cell this build drew took its entities with their places.
        if (u.khoa == khoa || u.cho != ChoVe::KhongCo || !trongHop(u.khung, b)) continue;
        const double dx = u.khung[0] - (*u.tu)[0], dy = u.khung[1] - (*u.tu)[1];
        const Hop truoc = doiHop(b, -dx, -dy);
        if (!trongHop(*u.tu, truoc)) continue;
        // One of its own mark standing in its own cell now, which stood off
        // it before the move, was not moved: it was drawn there. So was one
        // standing where the record keeps that its cell drew beyond its
        // frame at the last redraw (a label far above it), however little
        // the cell it stands in was moved.
        std::vector<Hop> khung, ngoai;
        vungChuongTrinh(khoa, nullptr, khung, ngoai, &ngoai);
        const auto trongVung = [](const std::vector<Hop>& ds, const Hop& h) {
            return std::any_of(ds.begin(), ds.end(), [&h](const Hop& v) { return trongHop(v, h); });
        };
        if (trongVung(ngoai, b)) continue;
        if (trongVung(khung, b) && !trongVung(khung, truoc)) continue;
        return &u;
    }
    return nullptr;
}

PhanBanVe::Cua PhanBanVe::cua(const DoiTuong& d) const {
    if (d.cho == ChoVe::DungCho) return Cua::ChuongTrinh;
    if (d.cho == ChoVe::LechCho) return Cua::NguoiDung;
    if (d.khoa == 0) {
        if (d.loai == Loai::BienHatchCT) return Cua::ChuongTrinh;
        if (d.loai == Loai::BienHatch) return Cua::NguoiDung;
        return coBanCu_ ? cuaKhongDau(d) : Cua::NguoiDung;
    }
    const Hop b = hopCua(*d.e);
    const O* theo = nullptr;
    return cuaCoDau(d, b, &theo);
}

PhanBanVe::Cua PhanBanVe::cuaCoDau(const DoiTuong& d, const Hop& b, const O** theo) const {
    if (!coDiem(b)) return oGhiCuaKhoa_.count(d.khoa) || tramCuaKhoa_.count(d.khoa) ? Cua::ChuongTrinh : Cua::NguoiDung;
    // Moved or copied with a cell of the user's of another mark.
    if (const O* u = goc_.count(d.e) ? nullptr : quetTheo(d.khoa, b)) {
        *theo = u;
        return u->cua;
    }
    // In a frame of its own mark. A cell this build drew says where each of
    // its entities was drawn: an entity without that never was its.
    const O *ct = nullptr, *nd = nullptr;
    for (const O& o : oCua(d.khoa)) {
        if (!trongHop(o.khung, b) || o.cho != ChoVe::KhongCo) continue;
        (o.cua == Cua::ChuongTrinh ? ct : nd) = &o;
    }
    if (nd && ct) {
        // Where a copy lies over its own cell, told before anything was erased.
        if (const auto it = chongLen_.find(d.e); it != chongLen_.end()) {
            if (it->second.first != Cua::ChuongTrinh) *theo = it->second.second;
            return it->second.first;
        }
    }
    if (nd && !ct) {
        if (const auto it = chongLen_.find(d.e); it != chongLen_.end()) return it->second.first;
        *theo = nd;
        return nd->cua;
    }
    if (ct) return Cua::ChuongTrinh;
    return cuaNgoaiKhung(d, b, theo);
}

PhanBanVe::Cua PhanBanVe::cuaNgoaiKhung(const DoiTuong& d, const Hop& b, const O** theo) const {
    // Beyond every frame of its mark: where its cell drew it, or with the
    // cell the user moved or copied. Where it cannot be told, it is kept.
    const std::span<const O> cacO = oCua(d.khoa);
    const auto dich = [](const O& o) { return std::pair{o.khung[0] - (*o.tu)[0], o.khung[1] - (*o.tu)[1]}; };
    const auto cuaO = [&theo](const O& o) {
        *theo = &o;
        return o.cua;
    };
    // Copied with a cell of the user's: its twin stands where the copy's
    // move takes it back.
    if (const auto it = banSao_.find(d.e); it != banSao_.end()) return cuaO(*it->second);
    std::vector<Hop> khung, ngoai, chuaTin;
    vungChuongTrinh(d.khoa, &d.e->allXData(), khung, ngoai, &chuaTin);
    const auto trong = [&b](const std::vector<Hop>& ds) {
        return std::any_of(ds.begin(), ds.end(), [&b](const Hop& h) { return trongHop(h, b); });
    };
    // What the record keeps each cell drew beyond its frame, where it stands
    // and where the user's cell of its mark took it.
    const O* doiVoi = nullptr;
    for (const O& o : cacO) {
        if (o.cua == Cua::ChuongTrinh || !o.tu || doiVoi) continue;
        const auto [dx, dy] = dich(o);
        for (const Hop& h : ngoai)
            if (trongHop(doiHop(h, dx, dy), b)) doiVoi = &o;
    }
    const bool taiCho = trong(ngoai);
    if (taiCho && !doiVoi) return Cua::ChuongTrinh;
    if (doiVoi && !taiCho) return cuaO(*doiVoi);
    if (trong(khung)) return Cua::ChuongTrinh;
    // A label is drawn above or below its point of the section, within its
    // cell's width: the program's where it stands across a frame the program
    // drew its station in (a cell the user moved away left it), the user's
    // where across a cell of the user's of its mark only.
    const auto ngang = [&b](const Hop& h) { return b[0] >= h[0] - kLe && b[2] <= h[2] + kLe; };
    bool ct = std::any_of(khung.begin(), khung.end(), ngang);
    const O* nd = nullptr;
    double xa = kVoCung;
    for (const O& o : cacO) {
        if (o.cua == Cua::ChuongTrinh || o.cho != ChoVe::KhongCo) continue;
        if (o.tu && ngang(*o.tu)) ct = true;
        if (ngang(o.khung) && cach(o.khung, b) < xa) {
            xa = cach(o.khung, b);
            nd = &o;
        }
    }
    if (nd && ct && nd->tu) {
        // Across both: where the record kept what its cell drew beyond its
        // frame (more of its mark stand than it drew: the user's copies),
        // and not where the user's cell's move takes that.
        const double dx = nd->khung[0] - (*nd->tu)[0], dy = nd->khung[1] - (*nd->tu)[1];
        if (trong(chuaTin) &&
            std::none_of(chuaTin.begin(), chuaTin.end(), [&](const Hop& h) { return trongHop(doiHop(h, dx, dy), b); }))
            return Cua::ChuongTrinh;
        // Else it went with the cell where the window that moved the cell
        // took it: one about the cell's frame, or one about the sheet the
        // cell stands in, moved as the cell was. A label far beyond the frame
        // a window about the cell leaves where it was drawn.
        const double le = 0.02 * (nd->khung[3] - nd->khung[1]);
        const Hop quanh{nd->khung[0] - le, nd->khung[1] - le, nd->khung[2] + le, nd->khung[3] + le};
        if (!trongHop(quanh, b) && !trongToDoiTheo(*nd, dx, dy, b)) return Cua::ChuongTrinh;
    }
    if (nd) return cuaO(*nd);
    if (ct) return Cua::ChuongTrinh;
    // Wholly outside the sheets, as an earlier build kept it.
    if (daVe_ && std::any_of(daVe_->ngoai.begin(), daVe_->ngoai.end(), [&b](const auto& h) {
            return KhungTracNgang::trongHop(h, b[0], b[1]) && KhungTracNgang::trongHop(h, b[2], b[3]);
        }))
        return Cua::ChuongTrinh;
    // Else with the nearest cell of its mark that an earlier build drew, the
    // program's if that cell is and stands on the same sheet.
    {
        // Of cells as near, the one across whose middle it stands: a label
        // is drawn at its point of the section.
        const O* gan = nullptr;
        double xaNhat = kVoCung, lech = kVoCung;
        const double giua = (b[0] + b[2]) / 2;
        for (const O& o : cacO) {
            if (o.cho != ChoVe::KhongCo) continue;
            const double c = cach(o.khung, b), l = std::abs((o.khung[0] + o.khung[2]) / 2 - giua);
            if (c < xaNhat - kLe || (c <= xaNhat + kLe && l < lech)) {
                xaNhat = c;
                lech = l;
                gan = &o;
            }
        }
        if (gan && gan->cua != Cua::ChuongTrinh) return cuaO(*gan);
        if (gan) {
            for (const KhungTracNgang* k : {p_, l_, daVe_ && daVe_->hopLe() ? &*daVe_ : nullptr}) {
                if (!k) continue;
                const int s = k->toTai(gan->khung[0], gan->khung[3], kLe);
                if (s >= 1 && trongHop(k->khungTo(s), gan->khung))
                    return trongHop(k->khungTo(s), b) ? Cua::ChuongTrinh : Cua::NguoiDung;
            }
        }
    }
    return theoViTriCu(*d.e) ? Cua::ChuongTrinh : Cua::NguoiDung;
}

bool PhanBanVe::trongToDoiTheo(const O& o, double dx, double dy, const Hop& b) const {
    // A sheet the drawing holds that stands where a sheet of a layout stood,
    // moved as the cell was, and holds both.
    for (const Hop& t : toVe_) {
        if (!trongHop(t, o.khung) || !trongHop(t, b)) continue;
        for (const KhungTracNgang* k : {daVe_ && daVe_->hopLe() ? &*daVe_ : nullptr, l_}) {
            if (!k) continue;
            const int s = k->toTai(t[0] - dx, t[3] - dy, kLe);
            if (s < 1) continue;
            const std::array<double, 4> goc = k->khungTo(s);
            if (gan(goc[0] + dx, t[0]) && gan(goc[1] + dy, t[1]) && gan(goc[2] + dx, t[2]) && gan(goc[3] + dy, t[3]))
                return true;
        }
    }
    return false;
}

bool PhanBanVe::theoViTriCu(const lv::cad::Entity& e) const {
    return !p_ && daVe_ && daVe_->hopLe() && trongKhungTracNgang(*daVe_, e);
}

PhanBanVe::Cua PhanBanVe::cuaKhongDau(const DoiTuong& d) const {
    if (d.loai == Loai::Khac) return Cua::NguoiDung;
    // A side of a sheet, as told before anything was erased.
    if (d.loai == Loai::CanhTo) {
        const auto c = canhCua_.find(d.e);
        return c != canhCua_.end() ? c->second.cua : Cua::NguoiDung;
    }
    return Cua::NguoiDung;
}

bool PhanBanVe::laBanSao(const DoiTuong& d, const Hop& b, const O& chep, const CungDau& cungDau, int huong) const {
    // The cell the copy was made of stands where the copy's frame stood.
    if (!chep.tu) return false;
    const double dx = -huong * (chep.khung[0] - (*chep.tu)[0]), dy = -huong * (chep.khung[1] - (*chep.tu)[1]);
    const Hop goc = doiHop(b, -dx, -dy);
    const std::vector<lv::cad::Point3d> diem = lv::cad::entityPoints(*d.e);
    const lv::cad::ObjectId lop = db_->layerOf(*d.e);
    const lv::cad::Text* chu = lv::cad::cast<lv::cad::Text>(d.e);
    // Its twin, of its mark, kind and layer, where the copy's move takes it
    // back: looked for by its corner, in the nine squares around it (another
    // writer rounds both alike).
    for (const double ox : {-0.01, 0.0, 0.01})
        for (const double oy : {-0.01, 0.0, 0.01}) {
            const std::uint64_t o = oLuoi(goc[0] + ox, goc[1] + oy);
            for (auto it =
                     std::lower_bound(cungDau.theoGoc.begin(), cungDau.theoGoc.end(), std::pair{o, std::size_t{0}});
                 it != cungDau.theoGoc.end() && it->first == o; ++it) {
                const DoiTuong& t = cungDau.ds[it->second];
                const Hop& h = cungDau.hop[it->second];
                if (t.e == d.e || t.e->isA() != d.e->isA()) continue;
                if (!(gan(h[0], goc[0]) && gan(h[1], goc[1]) && gan(h[2], goc[2]) && gan(h[3], goc[3]))) continue;
                if (db_->layerOf(*t.e) != lop) continue;
                if (const auto* c = lv::cad::cast<lv::cad::Text>(t.e); chu && (!c || c->text != chu->text)) continue;
                const std::vector<lv::cad::Point3d> p = lv::cad::entityPoints(*t.e);
                if (p.size() != diem.size()) continue;
                bool cung = true;
                for (std::size_t k = 0; k < p.size() && cung; ++k)
                    cung = gan(p[k].x + dx, diem[k].x) && gan(p[k].y + dy, diem[k].y);
                if (cung) return true;
            }
        }
    return false;
}

PhanBanVe::Cua PhanBanVe::cua(lv::cad::ObjectId id) const {
    if (dtChi_ && dtChi_->id() == id) return cua(*dtChi_);
    for (std::size_t j = 0; j < g_->dt.size(); ++j)
        if (g_->dt[j].id() == id) return cua(j);
    return Cua::NguoiDung;
}

const ValueList* PhanBanVe::dauTen(std::size_t j, std::optional<lv::cad::Point3d>* doi) const {
    const DoiTuong& d = g_->dt[j];
    if (d.khoa == 0) return nullptr;
    if (d.cho != ChoVe::KhongCo) {
        // Moved with a cell of the user's of another mark, as far and in its
        // frame (a side the two share, taken by a window): named by that cell.
        if (d.cho != ChoVe::LechCho) return &d.e->allXData();
        const Hop b = hopCua(*d.e);
        // Standing in a cell of the user's (one moved or copied), none of its
        // own mark: moved with that cell. Of several, the one moved as far
        // from where the records put it.
        const auto trong = [&](const O& o) { return o.cho == ChoVe::LechCho && trongHop(o.khung, b); };
        const std::span<const O> rieng = oCua(d.khoa);
        if (std::any_of(rieng.begin(), rieng.end(), trong)) return &d.e->allXData();
        const O* theo = nullptr;
        for (const O& o : o_) {
            if (o.khoa == d.khoa || !o.dau || !trong(o)) continue;
            if (o.tu && doiBang(*d.e, o.khung[0] - (*o.tu)[0], o.khung[1] - (*o.tu)[1])) return o.dau;
            if (!theo) theo = &o;
        }
        return theo ? theo->dau : &d.e->allXData();
    }
    const O* theo = nullptr;
    (void)cuaCoDau(d, hopCua(*d.e), &theo);
    if (doi && theo && theo->tu)
        *doi = lv::cad::Point3d{theo->khung[0] - (*theo->tu)[0], theo->khung[1] - (*theo->tu)[1], 0};
    return theo && theo->dau ? theo->dau : &d.e->allXData();
}

lv::cad::ObjectId PhanBanVe::oChon(const lv::cad::Point3d& p, double tam) const {
    if (!dtChi_ || dtChi_->khoa == 0) return chi_;
    tam = std::max(tam, kLe);
    // Sides left, bottom, right, top are 0 to 3 of a frame: where the pick
    // stands on the bottom (or right) side of the picked entity's cell, the
    // cell whose top (or left) side it also is, across the pick, is taken.
    for (const O& minh : oCua(dtChi_->khoa)) {
        const Hop& k = minh.khung;
        if (!(p.x >= k[0] - tam && p.x <= k[2] + tam && p.y >= k[1] - tam && p.y <= k[3] + tam)) continue;
        for (const bool ngang : {true, false}) {
            const std::size_t canhMinh = ngang ? 1 : 2, canhKhac = ngang ? 3 : 0;
            const std::size_t tu = ngang ? 0 : 1, den = ngang ? 2 : 3; // the side's extent
            const double v = k[canhMinh], q = ngang ? p.x : p.y;
            if (std::abs((ngang ? p.y : p.x) - v) > tam) continue;
            for (const O& khac : o_)
                if (&khac != &minh && gan(khac.khung[canhKhac], v) && q >= khac.khung[tu] - kLe &&
                    q <= khac.khung[den] + kLe && khac.canh)
                    return khac.canh->objectId();
        }
    }
    return chi_;
}
