#include "banvetracngang/phanbanve.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <unordered_set>

#include "banghi.h"
#include "cad/entities.h"
#include "cad/selection.h"
#include "cdata.h"
#include "cdocdata.h"
#include "httracngangthongso.h"
#include "khelop.h"

using lv::Str;
using lv::cad::ValueList;

namespace {

constexpr std::uint64_t kFnv = 0xcbf29ce484222325ull;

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

const Str& tenDau() {
    static const Str ten(u"LYTRINHTN");
    return ten;
}

// The items of the mark in an object's extended data: [dau, cuoi) of ds;
// false for an object without one.
bool timDau(const ValueList& ds, std::size_t& dau, std::size_t& cuoi) {
    for (std::size_t k = 0; k < ds.size(); ++k) {
        if (ds[k].code != lv::cad::code::XAppName || !ds[k].str() || !lv::cad::sameName(*ds[k].str(), tenDau()))
            continue;
        dau = k + 1;
        cuoi = dau;
        while (cuoi < ds.size() && ds[cuoi].code != lv::cad::code::XAppName) ++cuoi;
        return true;
    }
    return false;
}

bool gan(double a, double b) { return std::abs(a - b) <= PhanBanVe::kLe; }

struct Doan {
    double x1, y1, x2, y2;
};

// The four lines a cell's frame begins with: top and bottom from left to
// right, then left and right side from top to bottom. Three of them give the
// frame: the fourth may have been moved with a neighbouring cell whose side
// it lies on, or erased with it; l holds the first five frame lines.
std::optional<std::array<double, 4>> khungCuaO(const std::vector<Doan>& l) {
    const double le = PhanBanVe::kLe;
    const auto ngang = [&](const Doan& d, double trai, double phai, double y) {
        return gan(d.y1, y) && gan(d.y2, y) && gan(d.x1, trai) && gan(d.x2, phai);
    };
    const auto doc = [&](const Doan& d, double x, double tren, double duoi) {
        return gan(d.x1, x) && gan(d.x2, x) && gan(d.y1, tren) && gan(d.y2, duoi);
    };
    // The lines in the order of the sides (top, bottom, left, right), a
    // side's null where it is not asked; the frame when each asked is one.
    const auto la = [&](const std::array<const Doan*, 4>& c, double trai, double duoi, double phai,
                        double tren) -> std::optional<std::array<double, 4>> {
        if (!(trai < phai - le && duoi < tren - le)) return std::nullopt;
        if ((c[0] && !ngang(*c[0], trai, phai, tren)) || (c[1] && !ngang(*c[1], trai, phai, duoi)) ||
            (c[2] && !doc(*c[2], trai, tren, duoi)) || (c[3] && !doc(*c[3], phai, tren, duoi)))
            return std::nullopt;
        return std::array<double, 4>{trai, duoi, phai, tren};
    };
    if (l.size() < 3) return std::nullopt;
    // Each side read from the lines that give it, one of them left out.
    const auto tu = [&](const std::array<const Doan*, 4>& c) -> std::optional<std::array<double, 4>> {
        const Doan *t = c[0], *d = c[1], *tr = c[2], *p = c[3];
        const double trai = t ? t->x1 : d ? d->x1 : tr->x1;
        const double phai = t ? t->x2 : d ? d->x2 : p->x1;
        const double tren = t ? t->y1 : tr ? tr->y1 : p->y1;
        const double duoi = d ? d->y1 : tr ? tr->y2 : p->y2;
        return la(c, trai, duoi, phai, tren);
    };
    if (l.size() >= 4) {
        const std::array<const Doan*, 4> du{&l[0], &l[1], &l[2], &l[3]};
        // All four, then each but one read as what it should be (one moved).
        for (int bo = -1; bo < 4; ++bo) {
            std::array<const Doan*, 4> c = du;
            if (bo >= 0) c[static_cast<std::size_t>(bo)] = nullptr;
            if (auto k = tu(c)) return k;
        }
    }
    // One side gone: the three lines after it take the others' places.
    for (std::size_t thieu = 0; thieu < 4; ++thieu) {
        std::array<const Doan*, 4> c{};
        for (std::size_t s = 0, j = 0; s < 4; ++s)
            if (s != thieu) c[s] = &l[j++];
        if (auto k = tu(c)) return k;
    }
    return std::nullopt;
}

int soO(const KhungTracNgang& k) { return k.sotrang * k.sohang * k.socot; }

} // namespace

namespace {

// Where an entity's defining points lie: left, bottom, right, top. Lines,
// texts and hatches, nearly all a cell holds, without a copy of their points.
void moRong(std::array<double, 4>& h, const lv::cad::Entity& e) {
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

bool trongHop(const std::array<double, 4>& h, const std::array<double, 4>& b) {
    return b[0] >= h[0] - PhanBanVe::kLe && b[2] <= h[2] + PhanBanVe::kLe && b[1] >= h[1] - PhanBanVe::kLe &&
           b[3] <= h[3] + PhanBanVe::kLe;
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

PhanBanVe::PhanBanVe(const lv::cad::Database& db, const std::optional<KhungTracNgang>& daVe,
                     const std::optional<KhungTracNgang>& theoBanGhi) {
    khoiDau(daVe, theoBanGhi);
    gomDam(db, true);
    muonBoCuc();
    xetBanGhi();
    chuanBiPhan();
    for (std::size_t k = 0; k < dam_.size(); ++k) phanDam(k);
}

PhanBanVe::PhanBanVe(const lv::cad::Database& db, const std::optional<KhungTracNgang>& daVe,
                     const std::optional<KhungTracNgang>& theoBanGhi, lv::cad::ObjectId chi)
    : chi_(chi) {
    khoiDau(daVe, theoBanGhi);
    gomDam(db, false);
    if (!dtChi_) return; // not on the sections' layers: the user's
    muonBoCuc();
    // A run judged by its entities' places (no frame, or an earlier build's
    // place) is gathered again with its entities.
    const Dam& d = dam_[dtChi_->dam];
    const bool theoViTri = !(daVe_ && daVe_->coO()) && daVe_ && daVe_->hopLe();
    if (d.khoa != 0 && (!d.khung || theoViTri)) {
        dam_.clear();
        damDau_.clear();
        dau_.clear();
        tramDam_.clear();
        dtChi_.reset();
        gomDam(db, true);
    }
    xetBanGhi();
    chuanBiPhan();
    phanDam(dtChi_->dam);
    // Off its cell's frame: the other cells with frames decide whether it
    // lies in one that stands.
    const Dam& chon = dam_[dtChi_->dam];
    if (dtChi_->coDau && chon.cua == Cua::ChuongTrinh && !chon.vung.empty() && !trongVung(chon, *dtChi_->e))
        for (std::size_t k = 0; k < dam_.size(); ++k)
            if (k != dtChi_->dam && dam_[k].khung) phanDam(k);
}

void PhanBanVe::khoiDau(const std::optional<KhungTracNgang>& daVe, const std::optional<KhungTracNgang>& theoBanGhi) {
    daVe_ = daVe;
    theoBanGhi_ = theoBanGhi;
    const CDocData& doc = layCDocData();
    khoaNay_.assign(static_cast<std::size_t>(std::max(doc.sotracngang, 0)) + 1, 0);
    for (int i = 1; i <= doc.sotracngang && i < CDocData::kSoPhanTu; ++i)
        khoaNay_[static_cast<std::size_t>(i)] = khoaDauVe(doc.mucxdatalytrinhtn(i));
}

namespace {

// The cells' layout the frames show on k's sheets: a cell's size, the
// margins of the cells nearest a sheet's left and top sides, and as many
// rows and columns as the frames take.
bool boCucTuKhung(KhungTracNgang& k, const std::vector<const std::array<double, 4>*>& khung) {
    if (khung.empty()) return false;
    k.rongo = (*khung.front())[2] - (*khung.front())[0];
    k.caoo = (*khung.front())[3] - (*khung.front())[1];
    std::vector<std::pair<double, double>> le; // each frame's from its sheet's left and top sides
    for (const auto* f : khung) {
        if (!gan((*f)[2] - (*f)[0], k.rongo) || !gan((*f)[3] - (*f)[1], k.caoo)) continue;
        const std::array<double, 4> to = k.khungTo(k.toTai((*f)[0], (*f)[3], PhanBanVe::kLe));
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
    if (!daVe_ || daVe_->coO() || !daVe_->hopLe()) return;
    // The frames on k's sheets, and whether most of them stand on cells of
    // their stations (the sheets as far as the last of those).
    const auto trenTo = [&](const KhungTracNgang& k) {
        std::vector<const Dam*> ds;
        for (const Dam& d : dam_) {
            if (!d.khung) continue;
            const int s = k.toTai((*d.khung)[0], (*d.khung)[3], kLe);
            if (s >= 1 && s <= k.sotrang && trongHop(k.khungTo(s), *d.khung)) ds.push_back(&d);
        }
        return ds;
    };
    // The last sheet holding a frame on a cell of its station, where most of
    // the frames ds on k's sheets are; 0 where they are not, 1 for no frames.
    const auto khop = [&](const KhungTracNgang& k, const std::vector<const Dam*>& ds) {
        if (ds.empty()) return 1;
        if (!k.coO()) return 0;
        const int n = soO(k);
        std::size_t dung = 0;
        int toCuoi = 1;
        for (const Dam* d : ds) {
            if (laTram(static_cast<std::size_t>(d - dam_.data()), k.oTaiKhung(*d->khung, n, kLe))) {
                ++dung;
                toCuoi = std::max(toCuoi, k.toTai((*d->khung)[0], (*d->khung)[3], kLe));
            }
        }
        return dung * 2 > ds.size() ? toCuoi : 0;
    };
    const auto khungCua = [](const std::vector<const Dam*>& ds) {
        std::vector<const std::array<double, 4>*> k;
        for (const Dam* d : ds) k.push_back(&*d->khung);
        return k;
    };
    const bool cungTo =
        theoBanGhi_ && theoBanGhi_->coO() && gan(daVe_->rong, theoBanGhi_->rong) && gan(daVe_->cao, theoBanGhi_->cao);
    KhungTracNgang muon = *daVe_;
    muon.o.clear();
    const std::vector<const Dam*> trenNoi = trenTo(muon);
    if (cungTo) {
        muon.layBoCucO(*theoBanGhi_);
        if (khop(muon, trenNoi) != 0) {
            daVe_ = std::move(muon);
            return;
        }
    }
    muon = *daVe_;
    muon.o.clear();
    if (boCucTuKhung(muon, khungCua(trenNoi)) && khop(muon, trenNoi) != 0) {
        daVe_ = std::move(muon);
        return;
    }
    if (!cungTo) return;
    // Where the records put the sheets now, as many as the frames fill.
    KhungTracNgang noi = *theoBanGhi_;
    noi.o.clear();
    noi.tam.clear();
    noi.ngoai = daVe_->ngoai;
    noi.sotrang = KhungTracNgang::kToiDaTrang;
    const std::vector<const Dam*> trenNoiMoi = trenTo(noi);
    if (trenNoiMoi.empty()) return;
    if (!boCucTuKhung(noi, khungCua(trenNoiMoi))) return;
    if (const int toCuoi = khop(noi, trenNoiMoi); toCuoi != 0) {
        noi.sotrang = toCuoi;
        daVe_ = std::move(noi);
    }
}

void PhanBanVe::gomDam(const lv::cad::Database& db, bool ghiDoiTuong) {
    lv::cad::SelectionFilter loc;
    loc.kindsOnLayers = httracngangthongso::loptracngang();
    if (ghiDoiTuong) dt_.reserve(db.modelSpace().size());
    // How many marked entities the last redraw drew for a mark: a copy put
    // right after its cell is a run of its own.
    std::unordered_map<std::uint32_t, std::uint16_t> soCuaKhoa;
    if (daVe_)
        for (const OVe& o : daVe_->o) soCuaKhoa.emplace(o.khoa, o.so);
    const Str& lopKhung = layCData().tenlayer[kLopKhungTrongTn];
    // The entities of one cell share their mark's list: its key is found once
    // a cell, whatever unmarked entities (a hatch's boundary) come between.
    const ValueList* dauTruoc = nullptr;
    std::uint32_t khoaTruoc = 0;
    // The entities are counted whether kept or not; the unmarked ones from
    // choDau on wait for the next marked.
    std::size_t soDt = 0, choDau = SIZE_MAX;
    bool choCoChi = false;
    const lv::cad::Entity* eChi = nullptr; // chi, where it waits
    std::size_t soTrongDam = 0, toiDa = SIZE_MAX;
    std::vector<Doan> khung; // the run's first frame lines
    constexpr double kVoCung = 1e300;
    const auto xongDam = [&] {
        if (!dam_.empty()) dam_.back().khung = khungCuaO(khung);
        khung.clear();
    };
    const auto damMoi = [&](std::uint32_t khoa, const ValueList* dau) {
        xongDam();
        dam_.push_back(Dam{Cua::NguoiDung, khoa, std::nullopt, false, {}, {kVoCung, kVoCung, -kVoCung, -kVoCung}});
        damDau_.push_back(soDt);
        dau_.push_back(dau);
        soTrongDam = 0;
        // No cell draws fewer than its frame and bands: a smaller count is no count.
        const auto day = soCuaKhoa.find(khoa);
        toiDa = day != soCuaKhoa.end() && day->second >= 8 ? day->second : SIZE_MAX;
    };
    // The waiting unmarked entities go to run so.
    const auto choVao = [&](std::uint32_t so) {
        if (choDau == SIZE_MAX) return;
        if (ghiDoiTuong)
            for (std::size_t k = choDau; k < soDt; ++k) dt_[k].dam = so;
        if (choCoChi) dtChi_ = DoiTuong{eChi, so, false};
        if (damDau_[so] > choDau) damDau_[so] = choDau;
        choDau = SIZE_MAX;
        choCoChi = false;
    };
    lv::cad::forEachSelected(db, loc, [&](const lv::cad::Entity& e) {
        const ValueList& ds = e.allXData();
        std::uint32_t khoa = 0;
        const ValueList* dau = nullptr;
        if (&ds == dauTruoc) {
            khoa = khoaTruoc;
            dau = dauTruoc;
        } else if (std::size_t a = 0, b = 0; !ds.empty() && timDau(ds, a, b)) {
            khoa = khoaTruoc = khoaDauVe(ds, a, b);
            dau = dauTruoc = &ds;
        }
        const bool laChi = chi_ && e.objectId() == chi_;
        if (khoa == 0) {
            if (choDau == SIZE_MAX) choDau = soDt;
            if (laChi) {
                choCoChi = true;
                eChi = &e;
            }
            if (ghiDoiTuong) dt_.push_back({&e, 0, false});
            ++soDt;
            return;
        }
        if (dam_.empty() || dam_.back().khoa != khoa || soTrongDam >= toiDa) damMoi(khoa, dau);
        Dam& d = dam_.back();
        const auto so = static_cast<std::uint32_t>(dam_.size() - 1);
        choVao(so);
        if (ghiDoiTuong) dt_.push_back({&e, so, true});
        if (laChi) dtChi_ = DoiTuong{&e, so, true};
        ++soDt;
        ++soTrongDam;
        moRong(d.tam, e);
        // The first five frame lines of a cell hold its frame.
        if (khung.size() < 5 && e.isA() == lv::cad::Line::desc() && lv::cad::sameName(e.layer(), lopKhung)) {
            const auto& l = static_cast<const lv::cad::Line&>(e);
            khung.push_back({l.start.x, l.start.y, l.end.x, l.end.y});
        }
    });
    xongDam();
    if (choDau != SIZE_MAX) {
        if (dam_.empty()) damMoi(0, nullptr);
        choVao(static_cast<std::uint32_t>(dam_.size() - 1));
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
    // Which cells stand where they were drawn, and which runs stand in a
    // frame the record gives another station whose cell is not there.
    std::vector<char> dung(static_cast<std::size_t>(n) + 1, 0);
    std::vector<int> taiO(dam_.size(), 0);
    std::size_t dungDung = 0;
    for (std::size_t k = 0; k < dam_.size(); ++k) {
        if (!dam_[k].khung) continue;
        const int c = daVe_->oTaiKhung(*dam_[k].khung, n, kLe);
        taiO[k] = c;
        if (c != 0 && o[static_cast<std::size_t>(c - 1)].khoa == dam_[k].khoa && !dung[static_cast<std::size_t>(c)]) {
            dung[static_cast<std::size_t>(c)] = 1;
            ++dungDung;
        }
    }
    std::size_t choKhac = 0;
    std::unordered_set<std::uint32_t> coTrongBanVe;
    for (std::size_t k = 0; k < dam_.size(); ++k) {
        coTrongBanVe.insert(dam_[k].khoa);
        const int c = taiO[k];
        if (c == 0 || o[static_cast<std::size_t>(c - 1)].khoa == dam_[k].khoa) continue;
        const auto it = oCuaKhoa.find(dam_[k].khoa);
        if (it != oCuaKhoa.end() && !dung[static_cast<std::size_t>(it->second)]) ++choKhac;
    }
    // Most of what it names must be something: a cell in the drawing or a station now.
    const std::unordered_set<std::uint32_t> tram(khoaNay_.begin(), khoaNay_.end());
    std::size_t coTen = 0;
    for (const OVe& v : o) coTen += coTrongBanVe.count(v.khoa) != 0 || tram.count(v.khoa) != 0;
    tinO_ = dungDung >= choKhac && coTen * 2 >= o.size();
}

bool PhanBanVe::laTram(std::size_t k, int c) {
    if (c < 1 || static_cast<std::size_t>(c) >= khoaNay_.size()) return false;
    if (khoaNay_[static_cast<std::size_t>(c)] == dam_[k].khoa) return true;
    if (tramDam_.size() != dam_.size()) tramDam_.assign(dam_.size(), -1);
    if (tramDam_[k] < 0) tramDam_[k] = tramCuaDam(k);
    return tramDam_[k] == c;
}

int PhanBanVe::tramCuaDam(std::size_t k) {
    const ValueList* ds = dau_[k];
    std::size_t a = 0, b = 0;
    if (!ds || !timDau(*ds, a, b)) return 0;
    ValueList dau(ds->begin() + static_cast<std::ptrdiff_t>(a - 1), ds->begin() + static_cast<std::ptrdiff_t>(b));
    int i = 0;
    return layCDocData().tramcuadau(dau, i, false) ? i : 0;
}

bool PhanBanVe::trongO(std::size_t k, const std::array<double, 4>& o) const {
    const std::vector<std::array<double, 4>>* ngoai = daVe_ ? &daVe_->ngoai : nullptr;
    bool het = true;
    for (std::size_t j = damDau_[k]; j < dt_.size() && het; ++j) {
        const DoiTuong& d = dt_[j];
        if (d.dam != k) {
            if (d.dam > k) break;
            continue;
        }
        if (!d.coDau) continue;
        for (const lv::cad::Point3d& p : lv::cad::entityPoints(*d.e)) {
            const bool trong = p.x >= o[0] - kLe && p.x <= o[2] + kLe && p.y >= o[1] - kLe && p.y <= o[3] + kLe;
            if (trong || (ngoai && std::any_of(ngoai->begin(), ngoai->end(),
                                               [&p](const auto& h) { return KhungTracNgang::trongHop(h, p.x, p.y); })))
                continue;
            het = false;
            break;
        }
    }
    return het;
}

bool PhanBanVe::trongViTriCu(std::size_t k) const {
    for (std::size_t j = damDau_[k]; j < dt_.size(); ++j) {
        const DoiTuong& d = dt_[j];
        if (d.dam > k) break;
        if (d.dam != k || !d.coDau) continue;
        if (!trongKhungTracNgang(*daVe_, *d.e)) return false;
    }
    return true;
}

void PhanBanVe::chuanBiPhan() {
    p_ = daVe_ && daVe_->coO() ? &*daVe_ : nullptr;
    l_ = theoBanGhi_ && theoBanGhi_->coO() ? &*theoBanGhi_ : nullptr;
    soTram_ = static_cast<int>(khoaNay_.size()) - 1;
    nP_ = p_ ? (tinO_ ? static_cast<int>(p_->o.size()) : soO(*p_)) : 0;
    nL_ = l_ ? std::min(soTram_, soO(*l_)) : 0;
    if (tinO_)
        for (std::size_t c = 0; c < p_->o.size(); ++c) oCuaKhoa_.emplace(p_->o[c].khoa, static_cast<int>(c) + 1);
    for (int c = 1; c <= soTram_; ++c) tramCuaKhoa_.emplace(khoaNay_[static_cast<std::size_t>(c)], c);
}

void PhanBanVe::phanDam(std::size_t k) {
    const KhungTracNgang* p = p_;
    const KhungTracNgang* l = l_;
    Dam& d = dam_[k];
    if (d.khoa == 0) return; // unmarked alone: each judged by itself
    if (d.khung) {
        const int cP = p ? p->oTaiKhung(*d.khung, nP_, kLe) : 0;
        const int cL = l ? l->oTaiKhung(*d.khung, nL_, kLe) : 0;
        d.trongKhungO = cP != 0 || cL != 0;
        const bool theoO = cP != 0 && tinO_ && p->o[static_cast<std::size_t>(cP - 1)].khoa == d.khoa;
        if (theoO || (cL != 0 && laTram(k, cL)) || (cP != 0 && !tinO_ && laTram(k, cP))) {
            d.cua = Cua::ChuongTrinh;
            d.vung.push_back(*d.khung);
            if (theoO)
                for (const KhungTracNgang::TamO& t : p->tam)
                    if (t.o == cP) d.vung.push_back(t.hop);
        } else if (!p && daVe_ && daVe_->hopLe() && trongViTriCu(k))
            // An earlier build's place whose cells no layout gives: the
            // place decides, as it did.
            d.cua = Cua::ChuongTrinh;
        else if (!tinO_ && (cP != 0 || cL != 0)) d.cua = Cua::KhongRo;
        else d.cua = Cua::NguoiDung;
        return;
    }
    // Part of a cell: the program's where it lies in its station's frame.
    std::vector<std::array<double, 4>> o;
    if (tinO_) {
        if (const auto it = oCuaKhoa_.find(d.khoa); it != oCuaKhoa_.end()) {
            o.push_back(p->khungO(it->second));
            for (const KhungTracNgang::TamO& t : p->tam)
                if (t.o == it->second) o.push_back(t.hop);
        }
    }
    if (l || (p && !tinO_)) {
        const auto it = tramCuaKhoa_.find(d.khoa);
        const int c = it != tramCuaKhoa_.end() ? it->second : tramCuaDam(k);
        if (c >= 1 && l && c <= nL_) o.push_back(l->khungO(c));
        if (c >= 1 && p && !tinO_ && c <= nP_) o.push_back(p->khungO(c));
    }
    const bool trong = std::any_of(o.begin(), o.end(), [&](const auto& h) { return trongO(k, h); });
    if (trong) d.cua = Cua::ChuongTrinh;
    else if (!p && daVe_ && daVe_->hopLe() && trongViTriCu(k)) d.cua = Cua::ChuongTrinh;
    else d.cua = Cua::NguoiDung;
}

bool PhanBanVe::trongVung(const Dam& dam, const lv::cad::Entity& e) const {
    std::array<double, 4> h{1e300, 1e300, -1e300, -1e300};
    moRong(h, e);
    if (!(h[0] <= h[2])) return true;
    if (std::any_of(dam.vung.begin(), dam.vung.end(), [&h](const auto& v) { return trongHop(v, h); })) return true;
    // What was drawn wholly outside the sheets, as an earlier build kept it.
    return daVe_ && std::any_of(daVe_->ngoai.begin(), daVe_->ngoai.end(), [&h](const auto& v) {
               return KhungTracNgang::trongHop(v, h[0], h[1]) && KhungTracNgang::trongHop(v, h[2], h[3]);
           });
}

bool PhanBanVe::trongODung(const lv::cad::Entity& e, std::size_t tru) const {
    std::array<double, 4> h{1e300, 1e300, -1e300, -1e300};
    moRong(h, e);
    if (!(h[0] <= h[2])) return false;
    for (std::size_t k = 0; k < dam_.size(); ++k)
        if (k != tru && dam_[k].cua == Cua::ChuongTrinh && dam_[k].khung && trongHop(*dam_[k].khung, h)) return true;
    return false;
}

PhanBanVe::Cua PhanBanVe::cua(const DoiTuong& d) const {
    const Dam& dam = dam_[d.dam];
    if (d.coDau) {
        // Of a cell standing where it was drawn, an entity moved off it
        // (with a neighbouring cell the user moved) is the user's; one in
        // the frame of a neighbouring cell that stands was drawn there (a
        // label its level put above its frame, by a build that did not
        // record it).
        if (dam.cua == Cua::ChuongTrinh && !dam.vung.empty() && !trongVung(dam, *d.e) && !trongODung(*d.e, d.dam))
            return Cua::NguoiDung;
        return dam.cua;
    }
    const lv::cad::Entity* e = d.e;
    // A side of a sheet: the program's, but for a copy of a sheet laid over
    // the sheets, whose cells stand in the frames of that sheet.
    if (e->isA() == lv::cad::Line::desc()) {
        const auto* l = static_cast<const lv::cad::Line*>(e);
        bool canh = false, cuaBanSao = false;
        for (const KhungTracNgang* k : {daVe_ ? &*daVe_ : nullptr, theoBanGhi_ ? &*theoBanGhi_ : nullptr}) {
            const int to = k ? k->toCoCanh(l->start.x, l->start.y, l->end.x, l->end.y, kLe) : 0;
            if (to == 0) continue;
            canh = true;
            cuaBanSao = cuaBanSao || (dam.khoa != 0 && dam.cua != Cua::ChuongTrinh && dam.trongKhungO &&
                                      trongHop(k->khungTo(to), *dam.khung));
        }
        if (canh) return cuaBanSao ? Cua::NguoiDung : Cua::ChuongTrinh;
    }
    if (dam.khoa == 0 || dam.cua != Cua::ChuongTrinh) return Cua::NguoiDung;
    constexpr double kVoCung = 1e300;
    std::array<double, 4> h{kVoCung, kVoCung, -kVoCung, -kVoCung};
    moRong(h, *e);
    return h[0] <= h[2] && trongHop(dam.tam, h) ? Cua::ChuongTrinh : Cua::NguoiDung;
}

PhanBanVe::Cua PhanBanVe::cua(lv::cad::ObjectId id) const {
    if (dtChi_ && dtChi_->id() == id) return cua(*dtChi_);
    for (std::size_t j = 0; j < dt_.size(); ++j)
        if (dt_[j].id() == id) return cua(j);
    return Cua::NguoiDung;
}
