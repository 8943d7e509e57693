#include "diahinh/luoitamgiac.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <unordered_map>

#include "tracngang/gridtext.h"

namespace lv::diahinh {

namespace {

// Three points closer than this along y (or in x for a steep line) are on one line.
constexpr float kThangHang = 0.05f;

float kc(const DiemDiaHinh& a, const DiemDiaHinh& b) { return khoangcach2diem(a.x, a.y, b.x, b.y); }

tamgiac ungvien(const DiemDiaHinh& a, const DiemDiaHinh& b, const DiemDiaHinh& c) {
    return {a.x, a.y, a.z, b.x, b.y, b.z, c.x, c.y, c.z};
}

bool thanghang(const DiemDiaHinh& a, const DiemDiaHinh& b, const DiemDiaHinh& c) {
    return badiem0namtrenduongthang(kThangHang, a.x, a.y, b.x, b.y, c.x, c.y) != 1;
}

bool doancattamgiac(const DiemTuyen& a, const DiemTuyen& b, const tamgiac& t) {
    return duongthangcattamgiac(a.x, a.y, b.x, b.y, t[0], t[1], t[3], t[4], t[6], t[7]) == 1;
}

bool trungtam(const tamgiac& d, float cx, float cy, float gioihan) {
    float dx = 0, dy = 0;
    trongtamtamgiac(d, dx, dy);
    return khoangcach2diem(dx, dy, cx, cy) < gioihan;
}

// ---- The reference search ---------------------------------------------------

void donluoivetcan(std::vector<tamgiac>& tg) {
    for (size_t p = 0; p + 1 < tg.size(); ++p)
        for (size_t q = p + 1; q < tg.size(); ++q) {
            tamgiac tot{};
            if (haitamgiaccatnhau(tg[p], tg[q], tot) == 1) {
                tg[p] = tot;
                // The triangle that moves into place q is not compared with p.
                tg.erase(tg.begin() + static_cast<std::ptrdiff_t>(q));
            }
        }
}

// ---- Grids for the program's search -----------------------------------------

// Square cells of a plane grid over a box, numbered from its low corner;
// coordinates outside are kept in the outermost cells, so a cell may hold more
// than its share but never loses a neighbour. Held in one array while the
// cell count stays within `day` cells, else by cell number in a hash table.
template <class T>
class LuoiO {
public:
    LuoiO(double x0, double y0, double x1, double y1, double canh, int64_t day)
        : gocx_(x0), gocy_(y0), canh_(canh > 0 && std::isfinite(canh) ? canh : 0) {
        nx_ = chiso(x1, gocx_) + 1;
        ny_ = chiso(y1, gocy_) + 1;
        if (nx_ <= day / ny_) day_.resize(static_cast<size_t>(nx_ * ny_));
    }

    std::vector<T>& o(double x, double y) { return o(ox(x), oy(y)); }
    // Calls f with every entry of the 3 by 3 cells around (x, y).
    template <class F>
    void quanh(double x, double y, F&& f) {
        const int64_t cx = ox(x), cy = oy(y);
        khung(cx - 1, cy - 1, cx + 1, cy + 1, f);
    }
    // Calls f with every entry of the cells that meet the box.
    template <class F>
    void trong(double x0, double y0, double x1, double y1, F&& f) {
        khung(ox(x0), oy(y0), ox(x1), oy(y1), f);
    }

private:
    template <class F>
    void khung(int64_t i0, int64_t j0, int64_t i1, int64_t j1, F& f) {
        for (int64_t i = std::max<int64_t>(i0, 0); i <= std::min(i1, nx_ - 1); ++i)
            for (int64_t j = std::max<int64_t>(j0, 0); j <= std::min(j1, ny_ - 1); ++j) {
                const std::vector<T>* v = tim(i, j);
                if (v)
                    for (const T& e : *v) f(e);
            }
    }
    int64_t chiso(double v, double goc) const {
        if (canh_ == 0) return 0;
        const double t = std::floor((v - goc) / canh_);
        if (std::isnan(t)) return 0;
        return static_cast<int64_t>(std::clamp(t, 0.0, 1.0e9));
    }
    int64_t ox(double x) const { return std::min(chiso(x, gocx_), nx_ - 1); }
    int64_t oy(double y) const { return std::min(chiso(y, gocy_), ny_ - 1); }
    static uint64_t khoa(int64_t i, int64_t j) { return (static_cast<uint64_t>(i) << 32) ^ static_cast<uint64_t>(j); }
    std::vector<T>& o(int64_t i, int64_t j) {
        if (!day_.empty()) return day_[static_cast<size_t>(i * ny_ + j)];
        return bang_[khoa(i, j)];
    }
    const std::vector<T>* tim(int64_t i, int64_t j) const {
        if (!day_.empty()) return &day_[static_cast<size_t>(i * ny_ + j)];
        const auto it = bang_.find(khoa(i, j));
        return it == bang_.end() ? nullptr : &it->second;
    }
    double gocx_, gocy_, canh_;
    int64_t nx_ = 1, ny_ = 1;
    std::vector<std::vector<T>> day_;
    std::unordered_map<uint64_t, std::vector<T>> bang_;
};

// Cells a little wider than a distance limit: two points closer than the
// limit by the single-precision distance lie in neighbouring cells.
double canhO(float gioihan) { return static_cast<double>(gioihan) * 1.001 + 1e-30; }

struct KhoangY {
    float thap = 0, cao = 0;
    bool chom(const KhoangY& k) const { return static_cast<int>(thap <= k.cao) & static_cast<int>(k.thap <= cao); }
};

KhoangY khoangy(const tamgiac& t) { return {std::min({t[1], t[4], t[7]}), std::max({t[1], t[4], t[7]})}; }

// Bands across y. The crossing test of two segments answers yes only when a
// crossing height lies in the y range of both, so items whose y ranges do not
// meet never cross; the test does not bound x the same way, so only y is used.
class DaiY {
public:
    DaiY(float thap, float cao, float gioihan) : goc_(thap) {
        const double rong = static_cast<double>(cao) - static_cast<double>(thap);
        cao_ = std::max(static_cast<double>(gioihan) * 1.001, rong / 8192.0);
        if (!(cao_ > 0) || !std::isfinite(cao_)) cao_ = 0;
    }
    // Inserts id in increasing order of ids.
    void them(int id, const KhoangY& k) {
        const int64_t a = dai(k.thap), b = dai(k.cao);
        if (!std::isfinite(k.thap) || !std::isfinite(k.cao) || b - a > 64) {
            dai_[kDaiDai].push_back(id);
            return;
        }
        for (int64_t d = a; d <= b; ++d) dai_[d].push_back(id);
    }
    // Calls f with the ids (possibly repeated) of every band the range meets.
    template <class F>
    void trong(const KhoangY& k, F&& f) const {
        const int64_t a = dai(k.thap), b = dai(k.cao);
        auto goi = [&](int64_t d) {
            const auto it = dai_.find(d);
            if (it != dai_.end()) f(it->second);
        };
        goi(kDaiDai);
        if (b - a > 64 || !std::isfinite(k.thap) || !std::isfinite(k.cao)) {
            for (const auto& [d, ids] : dai_)
                if (d != kDaiDai) f(ids);
            return;
        }
        for (int64_t d = a; d <= b; ++d) goi(d);
    }

private:
    static constexpr int64_t kDaiDai = INT64_MIN;
    int64_t dai(float y) const {
        if (cao_ == 0) return 0;
        const double t = std::floor((static_cast<double>(y) - goc_) / cao_);
        if (std::isnan(t)) return 0;
        return static_cast<int64_t>(std::clamp(t, -1.0e9, 1.0e9));
    }
    double goc_;
    double cao_ = 0;
    std::unordered_map<int64_t, std::vector<int>> dai_;
};

bool huuhan(float v) { return std::isfinite(v); }

// The route segments that could cross a triangle, by y range.
class DoanTuyen {
public:
    DoanTuyen(std::span<const DiemTuyen> tuyen, float gioihan) : dai_(thapnhat(tuyen), caonhat(tuyen), gioihan) {
        for (size_t s = 0; s + 1 < tuyen.size(); ++s) {
            const DiemTuyen &a = tuyen[s], &b = tuyen[s + 1];
            // A segment with a missing coordinate never crosses anything.
            if (std::isnan(a.x) || std::isnan(a.y) || std::isnan(b.x) || std::isnan(b.y)) continue;
            khoang_.push_back({std::min(a.y, b.y), std::max(a.y, b.y)});
            doan_.emplace_back(a.x, a.y, b.x, b.y);
            dai_.them(static_cast<int>(khoang_.size()) - 1, khoang_.back());
        }
    }
    // The segments whose y range meets k, four to a pack (the last one's
    // spare lanes repeat its first): the only ones that can cross a side inside
    // that range.
    void gom(const KhoangY& k, std::vector<BonDoan>& ra) {
        ra.clear();
        if (doan_.empty()) return;
        ids_.clear();
        dai_.trong(k, [&](const std::vector<int>& ids) {
            for (int d : ids)
                if (khoang_[static_cast<size_t>(d)].chom(k)) ids_.push_back(d);
        });
        std::sort(ids_.begin(), ids_.end());
        ids_.erase(std::unique(ids_.begin(), ids_.end()), ids_.end());
        for (size_t d = 0; d < ids_.size(); d += 4) {
            DoanCat bon[4];
            for (size_t l = 0; l < 4; ++l) bon[l] = doan_[static_cast<size_t>(ids_[d + (d + l < ids_.size() ? l : 0)])];
            ra.push_back(BonDoan(bon));
        }
    }
    // duongthangcattamgiac's answer for one side and some gathered segment.
    static bool cat(std::span<const BonDoan> doan, const DoanCat& canh) {
        const BonDoan c(canh);
        for (const BonDoan& d : doan)
            if (chitiet::coLan(giaonhau4(d, c))) return true;
        return false;
    }

private:
    static float thapnhat(std::span<const DiemTuyen> t) {
        float v = 0;
        bool co = false;
        for (const auto& p : t)
            if (huuhan(p.y) && (!co || p.y < v)) v = p.y, co = true;
        return v;
    }
    static float caonhat(std::span<const DiemTuyen> t) {
        float v = 0;
        bool co = false;
        for (const auto& p : t)
            if (huuhan(p.y) && (!co || p.y > v)) v = p.y, co = true;
        return v;
    }
    std::vector<KhoangY> khoang_;
    std::vector<DoanCat> doan_;
    DaiY dai_;
    std::vector<int> ids_;
};

// The smallest sum of squares whose single-precision root is not below g, so
// that khoangcach2diem(...) < g exactly when dx * dx + dy * dy < this sum.
float nguongbinhphuong(float g) {
    float s = g * g;
    while (s > 0.0f && !(std::sqrt(std::nextafter(s, 0.0f)) < g)) s = std::nextafter(s, 0.0f);
    while (std::sqrt(s) < g) s = std::nextafter(s, INFINITY);
    return s;
}

// A distance along one axis that alone puts two centroids at least this far
// apart in the sense of nguongbinhphuong: its square rounds to the threshold or above.
float bienkhung(float nguong) {
    float h = std::sqrt(nguong);
    while (!(h * h >= nguong)) h = std::nextafter(h, INFINITY);
    return h;
}

// Widening of a box edge at v for a grid query: past the margin h with room
// for the rounding of single-precision differences.
double momkhung(float h, float v) { return 1.01 * static_cast<double>(h) + 1e-6 * (1.0 + std::fabs(v)); }

// The box of a run of candidates' centroids.
struct Khung {
    float x0, y0, x1, y1;
    // False only for a centroid whose single-precision difference from the
    // box reaches h along an axis: it is then at least h from every centroid
    // inside, by the rounding of each step being monotone.
    bool gan(float x, float y, float h) const {
        return static_cast<bool>(static_cast<int>(x - x0 > -h) & static_cast<int>(x - x1 < h) &
                                 static_cast<int>(y - y0 > -h) & static_cast<int>(y - y1 < h));
    }
};

template <class It>
Khung khungtam(It dau, It cuoi) {
    Khung k{dau->cx, dau->cy, dau->cx, dau->cy};
    for (auto it = dau; it != cuoi; ++it) {
        k.x0 = chitiet::nho(k.x0, it->cx), k.x1 = chitiet::lon(k.x1, it->cx);
        k.y0 = chitiet::nho(k.y0, it->cy), k.y1 = chitiet::lon(k.y1, it->cy);
    }
    return k;
}

// Stored triangles by number with their centroids beside them, and for each
// whether it crosses the side from point i to its b-th near point (0 not yet
// known, 1 yes, 2 no): a side from i belongs to many candidates.
struct TamGiacGan {
    std::vector<int> id;
    std::vector<float> cx, cy;
    std::vector<signed char> canh;
    size_t n = 0, socanh = 0;

    // Empty, for sides to socanh near points.
    void batdau(size_t m) { n = 0, socanh = m; }
    void chua(size_t m) {
        if (canh.size() < m * socanh) canh.resize(std::max(m * socanh, 2 * canh.size()));
        if (id.size() >= m) return;
        const size_t c = std::max(m, 2 * id.size());
        id.resize(c), cx.resize(c), cy.resize(c);
    }
    void them(int d, float x, float y) {
        chua(n + 1);
        id[n] = d, cx[n] = x, cy[n] = y;
        std::fill_n(canh.begin() + static_cast<std::ptrdiff_t>(n * socanh), socanh, 0);
        ++n;
    }
    void doi(size_t e, float x, float y) {
        cx[e] = x, cy[e] = y;
        std::fill_n(canh.begin() + static_cast<std::ptrdiff_t>(e * socanh), socanh, 0);
    }
    signed char& catcanh(size_t e, size_t b) { return canh[e * socanh + b]; }
};

// Bands across y holding each item once, in the band of its low end, in
// increasing order of ids. An item whose range meets a given range starts no
// lower than that range's low end less the tallest item, so at most three
// bands hold all of them. Items with a missing or endless end are kept apart
// and always looked at.
class DaiThap {
    // An item with its range beside it.
    struct Muc {
        int id;
        KhoangY khoang;
    };

public:
    DaiThap(const std::vector<KhoangY>& k, float gioihan) {
        bool co = false;
        float thap = 0, cao = 0;
        for (const auto& r : k) {
            if (!huuhan(r.thap) || !huuhan(r.cao)) continue;
            thap = co ? std::min(thap, r.thap) : r.thap;
            cao = co ? std::max(cao, r.cao) : r.cao;
            cao_ = std::max(cao_, static_cast<double>(r.cao) - static_cast<double>(r.thap));
            co = true;
        }
        // Room for the roundings of the band arithmetic.
        cao_ = cao_ * (1.0 + 1e-6) + 1e-9 * (1.0 + std::max(std::fabs(thap), std::fabs(cao)));
        goc_ = thap;
        const double rong = static_cast<double>(cao) - static_cast<double>(thap);
        day_ = std::max({cao_, static_cast<double>(gioihan), rong / 8192.0});
        if (!(day_ > 0) || !std::isfinite(day_)) day_ = 0;
        for (int i = 0; i < static_cast<int>(k.size()); ++i) {
            const KhoangY& r = k[static_cast<size_t>(i)];
            if (!huuhan(r.thap) || !huuhan(r.cao)) ngoai_.push_back({i, r});
            else dai_[dai(r.thap)].push_back({i, r});
        }
    }
    // The ids after sau whose range meets r, in increasing order; tam is room
    // for the merging.
    void trong(const KhoangY& r, int sau, std::vector<int>& ra, std::vector<int>& tam) const {
        ra.clear();
        auto them = [&](const std::vector<Muc>& ids) {
            const size_t dau = ra.size();
            const auto tu = std::upper_bound(ids.begin(), ids.end(), sau, [](int s, const Muc& m) { return s < m.id; });
            ra.resize(dau + static_cast<size_t>(ids.end() - tu));
            size_t m = dau;
            for (auto it = tu; it != ids.end(); ++it) {
                ra[m] = it->id;
                m += it->khoang.chom(r) ? 1 : 0;
            }
            ra.resize(m);
            if (dau == 0 || dau == m) return;
            tam.resize(m);
            std::merge(ra.begin(), ra.begin() + static_cast<std::ptrdiff_t>(dau),
                       ra.begin() + static_cast<std::ptrdiff_t>(dau), ra.end(), tam.begin());
            ra.swap(tam);
        };
        them(ngoai_);
        if (!huuhan(r.thap) || !huuhan(r.cao)) {
            for (const auto& [d, ids] : dai_) them(ids);
            return;
        }
        const int64_t a = dai(static_cast<double>(r.thap) - cao_), b = dai(r.cao);
        for (int64_t d = a; d <= b; ++d) {
            const auto it = dai_.find(d);
            if (it != dai_.end()) them(it->second);
        }
    }

private:
    int64_t dai(double y) const {
        if (day_ == 0) return 0;
        const double t = std::floor((y - goc_) / day_);
        if (std::isnan(t)) return 0;
        return static_cast<int64_t>(std::clamp(t, -1.0e9, 1.0e9));
    }
    double goc_ = 0, day_ = 0;
    double cao_ = 0; // the tallest item
    std::unordered_map<int64_t, std::vector<Muc>> dai_;
    std::vector<Muc> ngoai_;
};

// Smallest live id at or after i (ids past the end give the end), with path halving.
class ConSong {
public:
    explicit ConSong(int n) : tiep_(static_cast<size_t>(n) + 1) {
        for (int i = 0; i <= n; ++i) tiep_[static_cast<size_t>(i)] = i;
        n_ = n;
    }
    int tu(int i) {
        if (i >= n_) return n_;
        while (tiep_[static_cast<size_t>(i)] != i) {
            auto& t = tiep_[static_cast<size_t>(i)];
            t = tiep_[static_cast<size_t>(t)];
            i = t;
        }
        return i;
    }
    void xoa(int i) { tiep_[static_cast<size_t>(i)] = i + 1; }
    int het() const { return n_; }

private:
    std::vector<int> tiep_;
    int n_;
};

// The last pass with the same outcome as donluoivetcan: triangle p is compared
// only with later live triangles whose y range meets its own, the others
// could not overlap it.
void donluoi(std::vector<tamgiac>& tg, float gioihan) {
    const int n = static_cast<int>(tg.size());
    if (n < 2) return;
    std::vector<KhoangY> khoang(static_cast<size_t>(n));
    std::vector<TamGiacCat> cat(static_cast<size_t>(n));
    std::vector<BonDoan> goi(static_cast<size_t>(n)); // each one's sides side by side
    for (int i = 0; i < n; ++i) {
        khoang[static_cast<size_t>(i)] = khoangy(tg[static_cast<size_t>(i)]);
        cat[static_cast<size_t>(i)] = TamGiacCat(tg[static_cast<size_t>(i)]);
        goi[static_cast<size_t>(i)] = BonDoan(cat[static_cast<size_t>(i)]);
    }
    const DaiThap dai(khoang, gioihan);
    std::vector<int> ung, tam;
    auto gom = [&](const KhoangY& k, int sau) { dai.trong(k, sau, ung, tam); };
    ConSong song(n);
    std::vector<char> bo(static_cast<size_t>(n), 0); // removed

    for (int p = song.tu(0); p < n; p = song.tu(p + 1)) {
        if (song.tu(p + 1) >= n) break;
        BaCanh canhp(cat[static_cast<size_t>(p)]);
        int boqua = -1; // the live triangle that moved into the place of a removed one
        gom(khoangy(tg[static_cast<size_t>(p)]), p);
        for (size_t u = 0; u < ung.size(); ++u) {
            const int q = ung[u];
            // The partners are scattered over the list: fetch a few ahead.
            if (u + 6 < ung.size()) {
                const char* sau = reinterpret_cast<const char*>(&goi[static_cast<size_t>(ung[u + 6])]);
                __builtin_prefetch(sau);
                __builtin_prefetch(sau + 64);
            }
            if (bo[static_cast<size_t>(q)]) continue;
            if (boqua >= 0 && boqua < q) boqua = -1;
            if (q == boqua) {
                boqua = -1;
                continue;
            }
            if (!haitamgiaccatchom(canhp, goi[static_cast<size_t>(q)])) continue;
            tamgiac tot{};
            haitamgiaccatnhau(tg[static_cast<size_t>(p)], tg[static_cast<size_t>(q)], tot);
            const bool doi = tot != tg[static_cast<size_t>(p)];
            tg[static_cast<size_t>(p)] = tot;
            if (doi) {
                cat[static_cast<size_t>(p)] = TamGiacCat(tot);
                goi[static_cast<size_t>(p)] = BonDoan(cat[static_cast<size_t>(p)]);
                canhp = BaCanh(cat[static_cast<size_t>(p)]);
            }
            song.xoa(q);
            bo[static_cast<size_t>(q)] = 1;
            const int tiep = song.tu(q + 1);
            boqua = tiep < n ? tiep : -1;
            if (doi) {
                // Triangle p took another shape: gather its partners after q again.
                gom(khoangy(tot), q);
                u = static_cast<size_t>(-1);
            }
        }
    }
    std::vector<tamgiac> con;
    con.reserve(static_cast<size_t>(n));
    for (int i = song.tu(0); i < n; i = song.tu(i + 1)) con.push_back(tg[static_cast<size_t>(i)]);
    tg = std::move(con);
}

} // namespace

LuoiTamGiac bolotamgiacvetcan(std::span<const DiemDiaHinh> diem, std::span<const DiemTuyen> tuyen, float canhmax,
                              int succhua) {
    LuoiTamGiac kq;
    auto& tg = kq.ds;
    const size_t n = diem.size();
    const float M = canhmax;
    const float gantam = M / 3.0f;
    for (size_t i = 0; i + 2 < n; ++i)
        for (size_t j = i + 1; j + 1 < n; ++j) {
            if (!(kc(diem[i], diem[j]) < M)) continue;
            for (size_t k = j + 1; k < n; ++k) {
                if (!(kc(diem[i], diem[k]) < M && kc(diem[j], diem[k]) < M)) continue;
                if (thanghang(diem[i], diem[j], diem[k])) continue;
                const tamgiac c = ungvien(diem[i], diem[j], diem[k]);
                bool cat = false;
                for (size_t s = 0; s + 1 < tuyen.size(); ++s)
                    if (doancattamgiac(tuyen[s], tuyen[s + 1], c)) cat = true;
                if (cat) continue;
                float cx = 0, cy = 0;
                trongtamtamgiac(c, cx, cy);
                bool thay = false;
                for (auto& d : tg) {
                    tamgiac tot{};
                    if (trungtam(d, cx, cy, gantam) && haitamgiaccatnhau(d, c, tot) == 1) {
                        d = tot;
                        thay = true;
                        break;
                    }
                }
                if (thay) continue;
                if (static_cast<int>(tg.size()) >= succhua) {
                    ++kq.sotamgiacbotran;
                    break; // on with the next j
                }
                tg.push_back(c);
            }
        }
    donluoivetcan(tg);
    return kq;
}

LuoiTamGiac bolotamgiac(std::span<const DiemDiaHinh> diem, std::span<const DiemTuyen> tuyen, float canhmax,
                        int succhua) {
    LuoiTamGiac kq;
    auto& tg = kq.ds;
    const int n = static_cast<int>(diem.size());
    const float M = canhmax;
    // No distance is shorter than a limit of 0 or below (nor than a missing one).
    if (n < 3 || !(M > 0.0f)) return kq;
    const float gantam = M / 3.0f;
    // The distance tests as sums of squares, with the same answers.
    const float nguongM = nguongbinhphuong(M);
    const float nguongtam = nguongbinhphuong(gantam);
    const float bien = bienkhung(nguongtam);

    // Points with a missing or endless coordinate are never closer than M to another.
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool co = false;
    for (const auto& p : diem) {
        if (!huuhan(p.x) || !huuhan(p.y)) continue;
        if (!co || p.x < x0) x0 = p.x;
        if (!co || p.y < y0) y0 = p.y;
        if (!co || p.x > x1) x1 = p.x;
        if (!co || p.y > y1) y1 = p.y;
        co = true;
    }
    const int64_t day = 8 * int64_t{n} + 4096;
    // Points by position, their coordinates beside them.
    struct DiemO {
        int id;
        float x, y;
    };
    LuoiO<DiemO> luoidiem(x0, y0, x1, y1, canhO(M), day);
    for (int i = 0; i < n; ++i) {
        const auto& p = diem[static_cast<size_t>(i)];
        if (huuhan(p.x) && huuhan(p.y)) luoidiem.o(p.x, p.y).push_back({i, p.x, p.y});
    }
    // Stored triangles by centroid.
    struct TamO {
        int id;
        float cx, cy;
    };
    LuoiO<TamO> luoitam(x0, y0, x1, y1, canhO(M), day);
    // What the search reads of each stored triangle.
    struct TamGiacLuu {
        BonDoan goi;
        float dai;  // longest side
        float dai2; // its square before the root
    };
    std::vector<TamGiacLuu> luu;
    DoanTuyen doan(tuyen, M);

    // The candidates of one point i, in visiting order, and where each j
    // begins: the centroid, the slope of side j-k and k's place among the near
    // points. The rest is worked out when the candidate is reached: a full list
    // leaves the rest of a run unread.
    struct UngVien {
        float cx, cy, hsjk;
        float binhphuongjk; // the square of side j-k as canhdainhat sums it
        size_t b;
    };
    std::vector<UngVien> uv;
    std::vector<size_t> nhom;
    // The stored triangles that can have a centroid near those of the
    // candidates of point i, in increasing order.
    TamGiacGan gan_i;
    std::vector<int> gan;
    std::vector<BonDoan> doani;
    std::vector<char> catik;
    std::vector<float> hsi, binhphuongi;
    std::vector<BonDoan> canhi; // the sides from point i
    std::vector<TamO> tam;

    for (int i = 0; i + 2 < n; ++i) {
        const auto& pi = diem[static_cast<size_t>(i)];
        if (!huuhan(pi.x) || !huuhan(pi.y)) continue;
        // The later points closer than M to point i, in increasing order: the
        // j of the triples, and the only k that can pass the side tests.
        gan.clear();
        luoidiem.quanh(pi.x, pi.y, [&](const DiemO& d) {
            const float dx = d.x - pi.x, dy = d.y - pi.y;
            if (d.id > i && dx * dx + dy * dy < nguongM) gan.push_back(d.id);
        });
        if (gan.size() < 2) continue;
        std::sort(gan.begin(), gan.end());

        // The tests that do not depend on the stored triangles, in visiting order.
        KhoangY ky{pi.y, pi.y};
        hsi.clear();
        binhphuongi.clear();
        for (int j : gan) {
            const auto& p = diem[static_cast<size_t>(j)];
            ky.thap = std::min(ky.thap, p.y);
            ky.cao = std::max(ky.cao, p.y);
            hsi.push_back(DoanCat::hesogoc(pi.x, pi.y, p.x, p.y));
            const float dx = p.x - pi.x, dy = p.y - pi.y;
            binhphuongi.push_back(dx * dx + dy * dy);
        }
        // The route crosses a candidate when it crosses one of its sides; the
        // sides from point i are shared by many.
        doan.gom(ky, doani);
        catik.assign(gan.size(), 0);
        if (!doani.empty())
            for (size_t b = 0; b < gan.size(); ++b) {
                const auto& pk = diem[static_cast<size_t>(gan[b])];
                catik[b] = DoanTuyen::cat(doani, DoanCat(pi.x, pi.y, pk.x, pk.y, hsi[b])) ? 1 : 0;
            }
        uv.clear();
        nhom.clear();
        for (size_t a = 0; a < gan.size(); ++a) {
            nhom.push_back(uv.size());
            if (catik[a]) continue;
            const auto& pj = diem[static_cast<size_t>(gan[a])];
            const DuongQuaHaiDiem ij(kThangHang, pi.x, pi.y, pj.x, pj.y);
            for (size_t b = a + 1; b < gan.size(); ++b) {
                const auto& pk = diem[static_cast<size_t>(gan[b])];
                const float dx = pk.x - pj.x, dy = pk.y - pj.y;
                const float bpjk = dx * dx + dy * dy;
                if (!(static_cast<int>(bpjk < nguongM) & static_cast<int>(ij.voi(pk.x, pk.y) == 1) &
                      static_cast<int>(catik[b] == 0)))
                    continue;
                const float hsjk = DoanCat::hesogoc(pj.x, pj.y, pk.x, pk.y);
                if (!doani.empty() && DoanTuyen::cat(doani, DoanCat(pj.x, pj.y, pk.x, pk.y, hsjk))) continue;
                // trongtamtamgiac of the candidate.
                uv.push_back({(pi.x + pj.x + pk.x) / 3.0f, (pi.y + pj.y + pk.y) / 3.0f, hsjk, bpjk, b});
            }
        }
        nhom.push_back(uv.size());
        if (uv.empty()) continue;

        const Khung ki = khungtam(uv.begin(), uv.end());
        size_t sotam = 0;
        luoitam.trong(ki.x0 - momkhung(bien, ki.x0), ki.y0 - momkhung(bien, ki.y0), ki.x1 + momkhung(bien, ki.x1),
                      ki.y1 + momkhung(bien, ki.y1), [&](const TamO& t) {
                          if (sotam == tam.size()) tam.resize(2 * sotam + 16);
                          tam[sotam] = t;
                          sotam += ki.gan(t.cx, t.cy, bien) ? 1 : 0;
                      });
        tam.resize(sotam);
        std::sort(tam.begin(), tam.end(), [](const TamO& p, const TamO& q) { return p.id < q.id; });
        gan_i.batdau(gan.size());
        for (const TamO& t : tam) {
            gan_i.them(t.id, t.cx, t.cy);
            // Read soon by the crossing tests, scattered over the stored list.
            const char* goi = reinterpret_cast<const char*>(&luu[static_cast<size_t>(t.id)]);
            __builtin_prefetch(goi);
            __builtin_prefetch(goi + 64);
        }

        canhi.resize(gan.size());
        for (size_t b = 0; b < gan.size(); ++b) {
            const auto& pk = diem[static_cast<size_t>(gan[b])];
            canhi[b] = BonDoan(DoanCat(pi.x, pi.y, pk.x, pk.y, hsi[b]));
        }
        // The square of canhdainhat before its root: the largest of the sides'
        // sums of squares (the root is monotone), those sums already known.
        auto canhdai = [&](size_t a, const UngVien& u) {
            using chitiet::lon;
            return lon(lon(lon(0.0f, binhphuongi[a]), binhphuongi[u.b]), u.binhphuongjk);
        };
        const chitiet::So4 nguong4{nguongtam, nguongtam, nguongtam, nguongtam};
        // Run a: the candidates with j the a-th near point.
        for (size_t a = 0; a + 1 < nhom.size(); ++a) {
            const auto dau = uv.begin() + static_cast<std::ptrdiff_t>(nhom[a]);
            const auto cuoi = uv.begin() + static_cast<std::ptrdiff_t>(nhom[a + 1]);
            if (dau == cuoi) continue;
            const auto& pj = diem[static_cast<size_t>(gan[a])];
            for (auto it = dau; it != cuoi; ++it) {
                const UngVien& u = *it;
                const auto& pk = diem[static_cast<size_t>(gan[u.b])];
                // The candidate's y range as TamGiacCat has it.
                const float ythap = chitiet::nho(chitiet::nho(pi.y, pj.y), pk.y);
                const float ycao = chitiet::lon(chitiet::lon(pi.y, pj.y), pk.y);
                BonDoan canhjk;
                bool cocanh = false;
                // haitamgiaccat(stored triangle e, u), its answer for side i-j kept.
                auto cat = [&](size_t e) {
                    const BonDoan& t = luu[static_cast<size_t>(gan_i.id[e])].goi;
                    // The y ranges meet (each with its low end not above its high end).
                    if (!(static_cast<int>(t.ythap <= ycao) & static_cast<int>(ythap <= t.ycao))) return false;
                    auto& ij = gan_i.catcanh(e, a);
                    if (ij == 0) ij = chitiet::coLan(giaonhau4(t, canhi[a])) ? 1 : 2;
                    if (ij == 1) return true;
                    auto& ik = gan_i.catcanh(e, u.b);
                    if (ik == 0) ik = chitiet::coLan(giaonhau4(t, canhi[u.b])) ? 1 : 2;
                    if (ik == 1) return true;
                    if (!cocanh) canhjk = BonDoan(DoanCat(pj.x, pj.y, pk.x, pk.y, u.hsjk)), cocanh = true;
                    return chitiet::coLan(giaonhau4(t, canhjk));
                };
                // The first stored triangle, by number, with a near centroid and
                // a crossing: the near ones found 16 at a time as bits, most
                // candidates stopping in the first few.
                const size_t het = gan_i.n;
                size_t e = het;
                const chitiet::So4 ux{u.cx, u.cx, u.cx, u.cx}, uy{u.cy, u.cy, u.cy, u.cy};
                for (size_t khoi = 0; khoi < het && e == het; khoi += 16) {
                    const size_t cuoikhoi = std::min(het, khoi + 16);
                    unsigned bit = 0;
                    size_t f = khoi;
                    for (; f + 4 <= cuoikhoi; f += 4) {
                        chitiet::So4 x, y;
                        std::memcpy(&x, &gan_i.cx[f], sizeof x);
                        std::memcpy(&y, &gan_i.cy[f], sizeof y);
                        const chitiet::So4 dx = ux - x, dy = uy - y;
                        bit |= chitiet::matna(dx * dx + dy * dy < nguong4) << (f - khoi);
                    }
                    for (; f < cuoikhoi; ++f) {
                        const float dx = u.cx - gan_i.cx[f];
                        const float dy = u.cy - gan_i.cy[f];
                        bit |= static_cast<unsigned>(dx * dx + dy * dy < nguongtam) << (f - khoi);
                    }
                    for (; bit != 0; bit &= bit - 1) {
                        const size_t g = khoi + static_cast<size_t>(std::countr_zero(bit));
                        if (cat(g)) {
                            e = g;
                            break;
                        }
                    }
                }
                if (e < het) {
                    // haitamgiaccatnhau's choice, the stored triangle's side kept.
                    const int d = gan_i.id[e];
                    auto& ld = luu[static_cast<size_t>(d)];
                    // The root is monotone: no shorter side without a smaller square.
                    const tamgiac c = ungvien(pi, pj, pk);
                    const float daic2 = canhdai(a, u);
                    if (daic2 < ld.dai2 && std::sqrt(daic2) < ld.dai) {
                        auto& o = luoitam.o(gan_i.cx[e], gan_i.cy[e]);
                        o.erase(std::find_if(o.begin(), o.end(), [d](const TamO& t) { return t.id == d; }));
                        luoitam.o(u.cx, u.cy).push_back({d, u.cx, u.cy});
                        tg[static_cast<size_t>(d)] = c;
                        ld = {BonDoan(TamGiacCat(c, hsi[a], hsi[u.b], u.hsjk)), std::sqrt(daic2), daic2};
                        gan_i.doi(e, u.cx, u.cy);
                    }
                    continue;
                }
                if (static_cast<int>(tg.size()) >= succhua) {
                    ++kq.sotamgiacbotran;
                    break;
                }
                const int d = static_cast<int>(tg.size());
                const tamgiac c = ungvien(pi, pj, pk);
                tg.push_back(c);
                const float daic2 = canhdai(a, u);
                luu.push_back({BonDoan(TamGiacCat(c, hsi[a], hsi[u.b], u.hsjk)), std::sqrt(daic2), daic2});
                luoitam.o(u.cx, u.cy).push_back({d, u.cx, u.cy});
                gan_i.them(d, u.cx, u.cy);
            }
        }
    }
    donluoi(tg, M);
    return kq;
}

void diemtunhienmatcat(const Str& tunhien, float tx, float ty, float goc,
                       const std::function<void(float x, float y, float z)>& them) {
    tracngang::gridtext::forEachRow(tunhien, 98, 0, 0, [&](const Str& dong) {
        if (dong.length() < 3) return;
        const int trang = dong.find(u' ');
        const float o = trang < 0 ? 0.0f : static_cast<float>(dong.left(trang).toDouble());
        const float z = static_cast<float>(dong.mid(trang + 1).toDouble());
        const float a = o > 0.0f ? goc + 1.57f : goc - 1.57f;
        const float x = std::cos(a) * std::fabs(o) + tx;
        const float y = std::sin(a) * std::fabs(o) + ty;
        them(x, y, z);
    });
}

} // namespace lv::diahinh
