#include "diahinh/luoitamgiac.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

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
// cell count is modest, else by cell number in a hash table.
class LuoiO {
public:
    LuoiO(double x0, double y0, double x1, double y1, double canh)
        : gocx_(x0), gocy_(y0), canh_(canh > 0 && std::isfinite(canh) ? canh : 0) {
        nx_ = chiso(x1, gocx_) + 1;
        ny_ = chiso(y1, gocy_) + 1;
        if (nx_ * ny_ <= (int64_t{1} << 22)) day_.resize(static_cast<size_t>(nx_ * ny_));
    }

    std::vector<int>& o(double x, double y) { return o(ox(x), oy(y)); }
    // Calls f with every entry of the 3 by 3 cells around (x, y).
    template <class F>
    void quanh(double x, double y, F&& f) {
        const int64_t cx = ox(x), cy = oy(y);
        for (int64_t i = std::max<int64_t>(cx - 1, 0); i <= std::min(cx + 1, nx_ - 1); ++i)
            for (int64_t j = std::max<int64_t>(cy - 1, 0); j <= std::min(cy + 1, ny_ - 1); ++j) {
                const std::vector<int>* v = tim(i, j);
                if (v)
                    for (int e : *v) f(e);
            }
    }

private:
    int64_t chiso(double v, double goc) const {
        if (canh_ == 0) return 0;
        const double t = std::floor((v - goc) / canh_);
        if (std::isnan(t)) return 0;
        return static_cast<int64_t>(std::clamp(t, 0.0, 1.0e9));
    }
    int64_t ox(double x) const { return std::min(chiso(x, gocx_), nx_ - 1); }
    int64_t oy(double y) const { return std::min(chiso(y, gocy_), ny_ - 1); }
    static uint64_t khoa(int64_t i, int64_t j) { return (static_cast<uint64_t>(i) << 32) ^ static_cast<uint64_t>(j); }
    std::vector<int>& o(int64_t i, int64_t j) {
        if (!day_.empty()) return day_[static_cast<size_t>(i * ny_ + j)];
        return bang_[khoa(i, j)];
    }
    const std::vector<int>* tim(int64_t i, int64_t j) const {
        if (!day_.empty()) return &day_[static_cast<size_t>(i * ny_ + j)];
        const auto it = bang_.find(khoa(i, j));
        return it == bang_.end() ? nullptr : &it->second;
    }
    double gocx_, gocy_, canh_;
    int64_t nx_ = 1, ny_ = 1;
    std::vector<std::vector<int>> day_;
    std::unordered_map<uint64_t, std::vector<int>> bang_;
};

// Cells a little wider than a distance limit: two points closer than the
// limit by the single-precision distance lie in neighbouring cells.
double canhO(float gioihan) { return static_cast<double>(gioihan) * 1.001 + 1e-30; }

struct KhoangY {
    float thap = 0, cao = 0;
    bool chom(const KhoangY& k) const { return thap <= k.cao && k.thap <= cao; }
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
    // doancattamgiac for some segment.
    bool cat(const TamGiacCat& t) const {
        if (doan_.empty()) return false;
        const KhoangY k{t.ythap, t.ycao};
        bool co = false;
        dai_.trong(k, [&](const std::vector<int>& ids) {
            for (int i = 0; i < static_cast<int>(ids.size()) && !co; ++i) {
                const int d = ids[static_cast<size_t>(i)];
                if (!khoang_[static_cast<size_t>(d)].chom(k)) continue;
                const DoanCat& s = doan_[static_cast<size_t>(d)];
                co = giaonhau(s, t.canh(0)) == 1 || giaonhau(s, t.canh(1)) == 1 || giaonhau(s, t.canh(2)) == 1;
            }
        });
        return co;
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
    bool song(int i) { return tu(i) == i; }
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
    float thap = 0, cao = 0;
    bool co = false;
    for (const auto& t : tg) {
        const KhoangY k = khoangy(t);
        if (!huuhan(k.thap) || !huuhan(k.cao)) continue;
        if (!co || k.thap < thap) thap = k.thap;
        if (!co || k.cao > cao) cao = k.cao;
        co = true;
    }
    DaiY dai(thap, cao, gioihan);
    std::vector<KhoangY> khoang(static_cast<size_t>(n));
    std::vector<TamGiacCat> cat(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        khoang[static_cast<size_t>(i)] = khoangy(tg[static_cast<size_t>(i)]);
        cat[static_cast<size_t>(i)] = TamGiacCat(tg[static_cast<size_t>(i)]);
        dai.them(i, khoang[static_cast<size_t>(i)]);
    }
    ConSong song(n);
    std::vector<int> ung;
    auto gom = [&](const KhoangY& k, int sau) {
        ung.clear();
        dai.trong(k, [&](const std::vector<int>& ids) {
            for (auto it = std::upper_bound(ids.begin(), ids.end(), sau); it != ids.end(); ++it)
                if (khoang[static_cast<size_t>(*it)].chom(k)) ung.push_back(*it);
        });
        std::sort(ung.begin(), ung.end());
        ung.erase(std::unique(ung.begin(), ung.end()), ung.end());
    };
    for (int p = song.tu(0); p < n; p = song.tu(p + 1)) {
        if (song.tu(p + 1) >= n) break;
        int boqua = -1; // the live triangle that moved into the place of a removed one
        gom(khoangy(tg[static_cast<size_t>(p)]), p);
        for (size_t u = 0; u < ung.size(); ++u) {
            const int q = ung[u];
            if (!song.song(q)) continue;
            if (boqua >= 0 && boqua < q) boqua = -1;
            if (q == boqua) {
                boqua = -1;
                continue;
            }
            if (!haitamgiaccat(cat[static_cast<size_t>(p)], cat[static_cast<size_t>(q)])) continue;
            tamgiac tot{};
            haitamgiaccatnhau(tg[static_cast<size_t>(p)], tg[static_cast<size_t>(q)], tot);
            const bool doi = tot != tg[static_cast<size_t>(p)];
            tg[static_cast<size_t>(p)] = tot;
            if (doi) cat[static_cast<size_t>(p)] = TamGiacCat(tot);
            song.xoa(q);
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

void trongtamtamgiac(const tamgiac& t, float& x, float& y) {
    x = (t[0] + t[3] + t[6]) / 3.0f;
    y = (t[1] + t[4] + t[7]) / 3.0f;
}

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
    LuoiO luoidiem(x0, y0, x1, y1, canhO(M));
    for (int i = 0; i < n; ++i) {
        const auto& p = diem[static_cast<size_t>(i)];
        if (huuhan(p.x) && huuhan(p.y)) luoidiem.o(p.x, p.y).push_back(i);
    }
    LuoiO luoitam(x0, y0, x1, y1, canhO(gantam));
    // What the search reads of each stored triangle, in one cache line.
    struct alignas(64) TamGiacLuu {
        TamGiacCat cat;
        float cx, cy; // centroid
        float dai;    // longest side
    };
    std::vector<TamGiacLuu> luu;
    const DoanTuyen doan(tuyen, M);

    std::vector<int> gan, trung;
    for (int i = 0; i + 2 < n; ++i) {
        const auto& pi = diem[static_cast<size_t>(i)];
        if (!huuhan(pi.x) || !huuhan(pi.y)) continue;
        // The later points closer than M to point i, in increasing order: the
        // j of the triples, and the only k that can pass the side tests.
        gan.clear();
        luoidiem.quanh(pi.x, pi.y, [&](int j) {
            if (j > i && kc(pi, diem[static_cast<size_t>(j)]) < M) gan.push_back(j);
        });
        std::sort(gan.begin(), gan.end());
        for (size_t a = 0; a < gan.size(); ++a) {
            const auto& pj = diem[static_cast<size_t>(gan[a])];
            for (size_t b = a + 1; b < gan.size(); ++b) {
                const auto& pk = diem[static_cast<size_t>(gan[b])];
                if (!(kc(pj, pk) < M)) continue;
                if (thanghang(pi, pj, pk)) continue;
                const tamgiac c = ungvien(pi, pj, pk);
                const TamGiacCat cc(c);
                if (doan.cat(cc)) continue;
                float cx = 0, cy = 0;
                trongtamtamgiac(c, cx, cy);
                trung.clear();
                luoitam.quanh(cx, cy, [&](int d) {
                    const auto& t = luu[static_cast<size_t>(d)];
                    if (khoangcach2diem(t.cx, t.cy, cx, cy) < gantam) trung.push_back(d);
                });
                std::sort(trung.begin(), trung.end());
                bool thay = false;
                float daic = -1.0f; // the candidate's longest side, once needed
                for (int d : trung) {
                    auto& ld = luu[static_cast<size_t>(d)];
                    if (!haitamgiaccat(ld.cat, cc)) continue;
                    // haitamgiaccatnhau's choice, the stored triangle's side kept.
                    if (daic < 0.0f) daic = canhdainhat(c);
                    auto& td = tg[static_cast<size_t>(d)];
                    const tamgiac& tot = daic < ld.dai ? c : td;
                    if (tot != td) {
                        auto& o = luoitam.o(ld.cx, ld.cy);
                        o.erase(std::find(o.begin(), o.end(), d));
                        td = tot;
                        ld = {cc, cx, cy, daic};
                        luoitam.o(cx, cy).push_back(d);
                    }
                    thay = true;
                    break;
                }
                if (thay) continue;
                if (static_cast<int>(tg.size()) >= succhua) {
                    ++kq.sotamgiacbotran;
                    break;
                }
                tg.push_back(c);
                luu.push_back({cc, cx, cy, daic < 0.0f ? canhdainhat(c) : daic});
                luoitam.o(cx, cy).push_back(static_cast<int>(tg.size()) - 1);
            }
        }
    }
    donluoi(tg, M);
    return kq;
}

void diemtunhienmatcat(const Str& tunhien, float tx, float ty, float goc,
                       const std::function<void(float x, float y, float z)>& them) {
    Str con = tunhien;
    for (int hang = 0; hang < 98; ++hang) {
        if (con.length() < 3) break;
        const int cr = con.find(u'\r');
        if (cr < 0) break;
        const Str dong = con.left(cr + 1);
        con = con.mid(cr + 2);
        if (dong.length() <= 3) continue;
        const int trang = dong.find(u' ');
        const float o = trang < 0 ? 0.0f : static_cast<float>(dong.left(trang).toDouble());
        const float z = static_cast<float>(dong.mid(trang + 1).toDouble());
        const float a = o > 0.0f ? goc + 1.57f : goc - 1.57f;
        const float x = std::cos(a) * std::fabs(o) + tx;
        const float y = std::sin(a) * std::fabs(o) + ty;
        them(x, y, z);
    }
}

} // namespace lv::diahinh
