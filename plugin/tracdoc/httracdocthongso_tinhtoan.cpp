// The profile computation: tidies the profile lists the edit commands leave,
// builds the station table with natural levels, the design line with its
// parabolic vertical curves, the datum breakpoints, the curve band, the
// ditches, and writes design levels, curve data and ditch bottoms back into
// the stations.
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "banghi.h"
#include "cad/host.h"
#include "httracdocthongso.h"
#include "khoiluong/tramtrentuyen.h"
#include "text/format.h"
#include "tracdoc/dongduongcong.h"
#include "tracdoc/duongcong.h"
#include "tracdoc/duongcongcoc.h"
#include "tracdoc/duongcongtram.h"
#include "tracdoc/giuacong.h"
#include "tracdoc/lytrinh.h"
#include "tracdoc/yeutocong.h"
#include "tracngang/docchuoi.h"
#include "tracngang/matduongcaodo.h"
#include "ui/prompt.h"

using lv::Str;
using lv::tracdoc::ganHon;

namespace {

constexpr size_t z(int i) { return static_cast<size_t>(i); }

// An entry of a profile list that an edit deleted waits, at a chainage below
// -200, for the next computation to take it out.
bool daXoa(float lytrinh) { return lytrinh < -200; }

float so(const Str& s) { return static_cast<float>(s.toDouble()); }

// Moves every parallel array of a fixed-array list one entry with a function;
// the list's own count is moved by the callers.
template <class F>
void xoaTai(int& dem, int vitri, F&& chep) {
    for (int i = vitri; i < dem; ++i) chep(i, i + 1);
    --dem;
}

// Exchange sort of a record list: as many passes as entries, stable.
template <class K, class F>
void sapXepBang(int dem, K&& khoa, F&& chep) {
    for (int lan = 0; lan < dem; ++lan)
        for (int k = 1; k < dem; ++k)
            if (khoa(k) > khoa(k + 1)) {
                chep(0, k);
                chep(k, k + 1);
                chep(k + 1, 0);
            }
}

// Calls lam(k, y) for every neighbouring pair of the list that holds x.
template <class F>
void moiDoan(const DanhSachTracDoc& ds, double x, F&& lam) {
    for (int k = 1; k < ds.so; ++k) {
        float y = 0;
        if (lv::tracdoc::chotoadox_tinhcaodoy(x, ds.x[z(k)], ds.y[z(k)], ds.x[z(k + 1)], ds.y[z(k + 1)], y) == 1)
            lam(k, y);
    }
}

} // namespace

void DanhSachTracDoc::xoaHet() {
    so = 0;
    x.assign(1, 0.0);
    y.assign(1, 0.0f);
    kieu.assign(1, 0);
}

void DanhSachTracDoc::them(double xi, float yi, int k) {
    ++so;
    x.resize(z(so) + 1);
    y.resize(z(so) + 1);
    kieu.resize(z(so) + 1);
    x[z(so)] = xi;
    y[z(so)] = yi;
    kieu[z(so)] = k;
}

void DanhSachTracDoc::sapXep() {
    sapXepBang(
        so, [this](int k) { return x[z(k)]; },
        [this](int den, int tu) {
            x[z(den)] = x[z(tu)];
            y[z(den)] = y[z(tu)];
            kieu[z(den)] = kieu[z(tu)];
        });
}

void DanhSachTracDoc::xoa(int vitri) {
    xoaTai(so, vitri, [this](int den, int tu) {
        x[z(den)] = x[z(tu)];
        y[z(den)] = y[z(tu)];
        kieu[z(den)] = kieu[z(tu)];
    });
}

// Steps 2 to 4: deleted entries out, grade points in order and unique.
void httracdocthongso::lamSachDanhSach(CData& d) {
    auto chepTn = [&d](int a, int b) {
        d.lytrinhtntd[z(a)] = d.lytrinhtntd[z(b)];
        d.caodotntd[z(a)] = d.caodotntd[z(b)];
        d.tencoctntd[z(a)] = d.tencoctntd[z(b)];
    };
    auto chepTk = [&d](int a, int b) {
        d.lytrinhtk[z(a)] = d.lytrinhtk[z(b)];
        d.caodotk[z(a)] = d.caodotk[z(b)];
        d.bankinhdcdung[z(a)] = d.bankinhdcdung[z(b)];
    };
    auto chepRanh = [](auto& x, auto& y, auto& k) {
        return [&x, &y, &k](int a, int b) {
            x[z(a)] = x[z(b)];
            y[z(a)] = y[z(b)];
            k[z(a)] = k[z(b)];
        };
    };
    auto boXoa = [](int& dem, const auto& x, auto&& chep) {
        for (int i = 1; i <= dem;)
            if (daXoa(x[z(i)])) xoaTai(dem, i, chep);
            else ++i;
    };
    boXoa(d.sodiemtntd, d.lytrinhtntd, chepTn);
    boXoa(d.sodinhtk, d.lytrinhtk, chepTk);
    boXoa(d.soranhtraitd, d.lytrinhranhtrai, chepRanh(d.lytrinhranhtrai, d.caodoranhtrai, d.kieuranhtrai));
    boXoa(d.soranhphaitd, d.lytrinhranhphai, chepRanh(d.lytrinhranhphai, d.caodoranhphai, d.kieuranhphai));

    sapXepBang(
        d.sodinhtk, [&d](int k) { return d.lytrinhtk[z(k)]; }, chepTk);
    for (int k = 1; k < d.sodinhtk;)
        if (d.lytrinhtk[z(k)] == d.lytrinhtk[z(k + 1)]) xoaTai(d.sodinhtk, k, chepTk);
        else ++k;
}

namespace {

// Grade from grade point a to grade point b.
float doDoc(const CData& d, int a, int b) {
    return (d.caodotk[z(b)] - d.caodotk[z(a)]) / (d.lytrinhtk[z(b)] - d.lytrinhtk[z(a)]);
}

// Tangent points of the vertical curve at grade point i: chainages and levels
// on the two grade lines, with the tangent length and the kind.
struct TiepDau {
    float T = 0;
    int kieu = 0;
    double xA = 0, xB = 0;
    float yA = 0, yB = 0;
};

// Level on the grade line through grade points a and b at chainage x.
float caoDoTk(const CData& d, int a, int b, double x) {
    float y = 0;
    lv::tracdoc::chotoadox_tinhcaodoy(x, double(d.lytrinhtk[z(a)]), d.caodotk[z(a)], double(d.lytrinhtk[z(b)]),
                                      d.caodotk[z(b)], y);
    return y;
}

TiepDau tiepDau(const CData& d, const CDocData& doc, int i) {
    TiepDau t;
    const float i1 = doDoc(d, i - 1, i), i2 = doDoc(d, i, i + 1);
    t.T = doc.tinhtduongcongdung(i1, i2, d.bankinhdcdung[z(i)], t.kieu);
    t.xA = double(d.lytrinhtk[z(i)]) - t.T;
    t.xB = double(d.lytrinhtk[z(i)]) + t.T;
    t.yA = caoDoTk(d, i - 1, i, t.xA);
    t.yB = caoDoTk(d, i, i + 1, t.xB);
    return t;
}

} // namespace

// Step 5: the grade line with every vertical curve replaced by its tangent points.
void httracdocthongso::duongTiepDau(CData& d) {
    const int n = d.sodinhtk;
    if (n < 1) return;
    const CDocData& doc = layCDocData();
    dsdinhtiepdau.them(d.lytrinhtk[1], d.caodotk[1], 0);
    for (int i = 2; i < n; ++i) {
        if (d.bankinhdcdung[z(i)] > 0.01f) {
            const TiepDau t = tiepDau(d, doc, i);
            d.tiepcudcdung[z(i)] = t.T;
            dsdinhtiepdau.them(t.xA, t.yA, t.kieu);
            dsdinhtiepdau.them(t.xB, t.yB, 0);
        } else {
            dsdinhtiepdau.them(d.lytrinhtk[z(i)], d.caodotk[z(i)], 0);
        }
    }
    dsdinhtiepdau.them(d.lytrinhtk[z(n)], d.caodotk[z(n)], 0);
}

// Step 6: the design line, vertical curves sampled every 5 m out from the grade point.
void httracdocthongso::duongThietKe(CData& d) {
    const int n = d.sodinhtk;
    if (n < 2) return;
    const CDocData& doc = layCDocData();
    dsthietke.them(d.lytrinhtk[1], d.caodotk[1]);
    for (int i = 2; i < n; ++i) {
        const float R = d.bankinhdcdung[z(i)];
        if (!(R > 0)) {
            dsthietke.them(d.lytrinhtk[z(i)], d.caodotk[z(i)]);
            continue;
        }
        const float i1 = doDoc(d, i - 1, i), i2 = doDoc(d, i, i + 1);
        const TiepDau t = tiepDau(d, doc, i);
        dsthietke.them(t.xA, t.yA);
        dsthietke.them(t.xB, t.yB);
        const double xi = d.lytrinhtk[z(i)];
        auto diem = [&](double x) {
            double xo = 0;
            float yo = 0;
            lv::tracdoc::tinhdiemgoctoado(i1, i2, R, t.xA, t.yA, x, xo, yo);
            dsthietke.them(x, yo);
        };
        for (int k = 0;; ++k) {
            const double x = xi - 5.0 * k;
            if (k > 0 && !(x > t.xA)) break;
            diem(x);
        }
        for (int k = 0;; ++k) {
            const double x = xi + 5.0 * k;
            if (k > 0 && !(x < t.xB)) break;
            diem(x);
        }
    }
    dsthietke.them(d.lytrinhtk[z(n)], d.caodotk[z(n)]);
    dsthietke.sapXep();
}

namespace {

// Natural level at the surveyed centre: the last row of the ground text whose
// offset reads exactly 0; false when there is none.
bool caoDoTaiTim(const Str& t, float& caodo) {
    bool co = false;
    auto doc = lv::tracngang::DocDong::luoiTuNhien(t.units(), 3, 3);
    lv::tracngang::View hang, so1, so2;
    while (doc.tiep(hang)) {
        if (lv::tracngang::tachDong(hang, so1, so2) && lv::toDouble(so1) == 0.0) {
            caodo = static_cast<float>(lv::toDouble(so2));
            co = true;
        }
    }
    return co;
}

} // namespace

namespace {

// The profile's station table as it is built: entries 1..so of parallel
// lists, entry 0 the exchange slot of its sort.
template <class X, class Y, class Ten>
struct BangCoc {
    int& so;
    X& x;
    Y& y;
    Ten& ten;

    void chep(int a, int b) {
        x[z(a)] = x[z(b)];
        y[z(a)] = y[z(b)];
        ten[z(a)] = ten[z(b)];
    }
};
template <class X, class Y, class Ten>
BangCoc(int&, X&, Y&, Ten&) -> BangCoc<X, Y, Ten>;

// Steps 7 to 9 into any table: the stations the centre line holds up to its
// places (one an earlier build left off the route would span road that is
// not there), caoDo(j) giving station j's natural level (asked of every such
// station), then the profile's own natural points that are not deleted, in
// chainage order, the first of two within 5 cm dropped.
template <class Bang, class CaoDo>
void xepBangCoc(const CData& d, const CDocData& doc, Bang b, CaoDo&& caoDo) {
    const int cho = CData::kSoCocTd - 1;
    const TramTrenTuyen tren = tramTrenTuyen(doc);
    b.so = 0;
    for (int j = 1; j <= doc.sotracngang; ++j) {
        if (!tren.tatCa() && !std::binary_search(tren.tram.begin(), tren.tram.end(), j)) continue;
        const float caodo = caoDo(j);
        if (b.so >= cho) continue;
        ++b.so;
        b.x[z(b.so)] = httracdocthongso::lytrinhCoc(doc, j);
        b.y[z(b.so)] = caodo;
        b.ten[z(b.so)] = doc.tenmatcat[z(j)];
    }
    for (int k = 1; k <= d.sodiemtntd && b.so < cho; ++k) {
        if (daXoa(d.lytrinhtntd[z(k)])) continue;
        ++b.so;
        b.x[z(b.so)] = d.lytrinhtntd[z(k)];
        b.y[z(b.so)] = d.caodotntd[z(k)];
        b.ten[z(b.so)] = d.tencoctntd[z(k)];
    }
    auto chep = [&b](int a, int c) { b.chep(a, c); };
    sapXepBang(
        b.so, [&b](int k) { return b.x[z(k)]; }, chep);
    for (int k = 1; k < b.so;) {
        if (ganHon(b.x[z(k)], b.x[z(k + 1)], 0.05)) xoaTai(b.so, k, chep);
        else ++k;
    }
}

} // namespace

// Steps 7 to 9: the profile's station table.
void httracdocthongso::bangCoc(CData& d, CDocData& doc) {
    xepBangCoc(d, doc, BangCoc{d.sococtd, d.lytrinhcoctd, d.caodotntaicoc, d.tencoctd}, [&](int j) {
        doc.ketquatracngang.sodiemtn = 0;
        float caodo = 1000;
        bool co = false;
        const Str& lech = doc.lechtam[z(j)];
        if (!lech.isEmpty() && lech.toDouble() != 0 && tnvetaitim == 0) {
            Str kq;
            if (doc.tinhcaodotrenchuoiTN(lech.toDouble(), doc.tunhien[z(j)], kq) == 1) {
                caodo = so(lv::format("%.3f", kq.toDouble()));
                co = true;
            }
        } else {
            co = caoDoTaiTim(doc.tunhien[z(j)], caodo);
        }
        if (!co) {
            caodo = 1000;
            lv::ui::messageBox(Str("Tại Km") + doc.lytrinhkm[z(j)] + Str("+") + doc.lytrinhm[z(j)] +
                               Str("  không thể tính được cao độ tự nhiên trên trắc dọc. Cần xem lại"));
        }
        return caodo;
    });
}

int httracdocthongso::soCocTracDoc(const CData& d, const CDocData& doc) {
    int so = 0;
    std::vector<double> x(CData::kSoCocTd);
    std::vector<float> y(CData::kSoCocTd);
    std::vector<Str> ten(CData::kSoCocTd);
    xepBangCoc(d, doc, BangCoc{so, x, y, ten}, [](int) { return 0.0f; });
    return so;
}

// Step 10: the natural line, with the natural level under every tangent point
// and grade point.
void httracdocthongso::duongTuNhien(CData& d) {
    DanhSachTracDoc bang;
    for (int k = 1; k <= d.sococtd; ++k) {
        bang.them(d.lytrinhcoctd[z(k)], d.caodotntaicoc[z(k)]);
        dstunhien.them(d.lytrinhcoctd[z(k)], d.caodotntaicoc[z(k)]);
    }
    for (int i = 1; i <= dsdinhtiepdau.so; ++i)
        moiDoan(bang, dsdinhtiepdau.x[z(i)], [&](int, float y) { dstunhien.them(dsdinhtiepdau.x[z(i)], y); });
    for (int i = 1; i <= d.sodinhtk; ++i)
        moiDoan(bang, d.lytrinhtk[z(i)], [&](int, float y) { dstunhien.them(d.lytrinhtk[z(i)], y); });
    dstunhien.sapXep();
    for (int k = 1; k < dstunhien.so;) {
        if (ganHon(dstunhien.x[z(k)], dstunhien.x[z(k + 1)], 0.05)) dstunhien.xoa(k + 1);
        else ++k;
    }
}

// Steps 11 to 16: design levels under the natural line, the datum breakpoints,
// the design levels of the stations and the two lists drawn per datum.
void httracdocthongso::mucSoSanh(CData& d, CDocData& doc) {
    for (int i = 1; i <= dstunhien.so; ++i)
        moiDoan(dsthietke, dstunhien.x[z(i)], [&](int, float y) { dsthietketaitn.them(dstunhien.x[z(i)], y); });

    // The breakpoints: the origin, a closing point past the route's end and
    // as many datum marks as the list holds beside those two.
    auto gop = [&d](double x, float y) {
        if (d.sodanhsachgop >= CData::kSoDanhSachGop - 1) return;
        ++d.sodanhsachgop;
        d.danhsachgop_x[z(d.sodanhsachgop)] = x;
        d.danhsachgop_y[z(d.sodanhsachgop)] = y;
    };
    gop(gocxtd, static_cast<float>(gocytd));
    double M = 0;
    for (int k = 1; k <= d.sococtd; ++k) M = std::max(M, d.lytrinhcoctd[z(k)]);
    for (int k = 1; k <= d.sodinhtk; ++k) M = std::max(M, double(d.lytrinhtk[z(k)]));
    gop(M + 10000, static_cast<float>(gocytd));
    for (int k = 1; k <= d.somucsosanh; ++k) gop(d.lytrinhmss[z(k)], d.caodomss[z(k)]);
    sapXepBang(
        d.sodanhsachgop, [&d](int k) { return d.danhsachgop_x[z(k)]; },
        [&d](int a, int b) {
            d.danhsachgop_x[z(a)] = d.danhsachgop_x[z(b)];
            d.danhsachgop_y[z(a)] = d.danhsachgop_y[z(b)];
        });

    const DanhSachTracDoc truoc = dsthietke;
    for (int k = 1; k < d.sodanhsachgop; ++k) {
        const double x = d.danhsachgop_x[z(k)];
        moiDoan(truoc, x, [&](int, float y) { dsthietke.them(x, y); });
    }
    dsthietke.sapXep();

    for (int j = 1; j <= doc.sotracngang; ++j) {
        const double c = httracdocthongso::lytrinhCoc(doc, j);
        moiDoan(dsthietke, c, [&](int, float y) { doc.caodothietke[z(j)] = lv::format("%.3f", y); });
    }

    DanhSachTracDoc dinh;
    for (int i = 1; i <= d.sodinhtk; ++i) dinh.them(d.lytrinhtk[z(i)], d.caodotk[z(i)]);
    for (int k = 1; k < d.sodanhsachgop; ++k) {
        const double x = d.danhsachgop_x[z(k)];
        moiDoan(dinh, x, [&](int, float y) { dsthietkemss.them(x, y); });
    }
    for (int i = 1; i <= dinh.so; ++i) dsthietkemss.them(dinh.x[z(i)], dinh.y[z(i)]);
    dsthietkemss.sapXep();

    DanhSachTracDoc coc;
    for (int i = 1; i <= d.sococtd; ++i) coc.them(d.lytrinhcoctd[z(i)], d.caodotntaicoc[z(i)]);
    for (int k = 1; k < d.sodanhsachgop; ++k) {
        const double x = d.danhsachgop_x[z(k)];
        moiDoan(coc, x, [&](int, float y) { dstunhienmss.them(x, y); });
    }
    for (int i = 1; i <= coc.so; ++i) dstunhienmss.them(coc.x[z(i)], coc.y[z(i)]);
    dstunhienmss.sapXep();
}

// Steps 17 to 19: the curves in order, near duplicates and those without a
// deflection taken out.
void tracdoc::gonDuongCong(CData& d, const CDocData& doc) {
    auto chep = [&d](int den, int tu) { lv::tracdoc::chepDongDuongCong(d, z(den), z(tu)); };
    int& n = d.soduongcongnam;
    sapXepBang(
        n, [&d](int k) { return d.dc_lytrinhphangiac[z(k)]; }, chep);
    for (int k = 1; k < n;) {
        const float a = d.dc_lytrinhphangiac[z(k)], b = d.dc_lytrinhphangiac[z(k + 1)];
        if (b - 1.1f < a && a < b + 1.1f) xoaTai(n, k, chep);
        else ++k;
    }
    for (int k = 1; k <= n;) {
        const float goc = doc.doidophutgiaysangradian(d.dc_goc[z(k)]);
        if (d.dc_lytrinhphangiac[z(k)] < -200 || (-0.000005f < goc && goc < 0.000005f)) xoaTai(n, k, chep);
        else ++k;
    }
}

namespace {

// Steps 21 and 22 with the curves' middles in full (giua[k] for curve k).
void apCongVaoTram(CData& d, CDocData& doc, const std::vector<double>& giua) {
    lv::tracdoc::boDuongCongKhoiCoc(doc, doc.sotracngang);
    for (int k = 1; k <= d.soduongcongnam && z(k) < giua.size(); ++k) {
        const size_t c = z(k);
        tracdoc::tinhCongTheoTracDoc(doc, d, c);
        double ND = 0, TD = 0, TC = 0, NC = 0;
        tracdoc::diemChinhCong(doc, d, c, giua[c], ND, TD, TC, NC);
        lv::tracdoc::apDuongCongVaoCoc(
            doc, doc.sotracngang, d, c, ND, NC, [&doc](int j) { return httracdocthongso::lytrinhCoc(doc, j); },
            [&](double x, size_t s) {
                return doc.apsieucaomorongtaicoc(static_cast<float>(x), doc.matduong[s], d.dc_lytrinhphangiac[c],
                                                 d.dc_bankinh[c], d.dc_goc[c], d.dc_lchuyentiep[c], d.dc_lnoisieucao[c],
                                                 d.dc_matduong[c], d.dc_morong[c], d.dc_sieucao[c], d.dc_rephai[c],
                                                 d.dc_retrai[c], d.dc_morongcahaiben[c], d.dc_morongbung[c],
                                                 d.dc_moronglung[c], doc.idoctrai[s], doc.idocphai[s]);
            });
    }
}

} // namespace

// Steps 21 and 22: each curve carried into the stations that lie on it.
void tracdoc::apDuongCongVaoTram(CData& d, CDocData& doc) { apCongVaoTram(d, doc, giuaCongDayDu(d, doc)); }

void tracdoc::ghiDuongCongVaoTram(CData& d, CDocData& doc) {
    gonDuongCong(d, doc);
    apDuongCongVaoTram(d, doc);
}

// Steps 17 to 22: the curves tidied, the curve band, and each curve carried
// into the stations that lie on it.
void httracdocthongso::duongCongNam(CData& d, CDocData& doc) {
    tracdoc::gonDuongCong(d, doc);
    giuacong = tracdoc::giuaCongDayDu(d, doc);
    const int n = static_cast<int>(giuacong.size()) - 1;
    double dau = 0, cuoi = 0;
    for (int k = 1; k <= d.sococtd; ++k) {
        if (k == 1 || d.lytrinhcoctd[z(k)] < dau) dau = d.lytrinhcoctd[z(k)];
        cuoi = std::max(cuoi, d.lytrinhcoctd[z(k)]);
    }
    if (d.sococtd > 1) dsduongcongnam.them(dau, 0, 0);
    for (int k = 1; k <= n; ++k) {
        double bd = 0, kt = 0;
        int loai = 0, loaicuoi = 0;
        lv::tracdoc::tinhlytrinhdcnam(giuacong[z(k)], d.dc_bankinh[z(k)], d.dc_lchuyentiep[z(k)], d.dc_goc[z(k)], bd,
                                      loai, kt, loaicuoi);
        dsduongcongnam.them(bd, 0, loai);
        dsduongcongnam.them(kt, 0, 0);
        doc.tinhyeutoduongcong(d.dc_bankinh[z(k)], d.dc_goc[z(k)], d.dc_lchuyentiep[z(k)], d.dc_p[z(k)], d.dc_t[z(k)],
                               d.dc_kt2[z(k)]);
    }
    if (d.sococtd > 1) dsduongcongnam.them(cuoi, 0, 0);
    apCongVaoTram(d, doc, giuacong);
}

// Steps 23 and 24: one side's ditch line and its levels carried into the stations.
void httracdocthongso::ranh(CData& d, CDocData& doc, bool trai) {
    int& n = trai ? d.soranhtraitd : d.soranhphaitd;
    auto& x = trai ? d.lytrinhranhtrai : d.lytrinhranhphai;
    auto& y = trai ? d.caodoranhtrai : d.caodoranhphai;
    auto& kieu = trai ? d.kieuranhtrai : d.kieuranhphai;
    DanhSachTracDoc& ds = trai ? dsranhtrai : dsranhphai;
    DanhSachTracDoc& taitn = trai ? dsranhtraitaitn : dsranhphaitaitn;
    auto chep = [&](int a, int b) {
        x[z(a)] = x[z(b)];
        y[z(a)] = y[z(b)];
        kieu[z(a)] = kieu[z(b)];
    };
    sapXepBang(
        n, [&x](int k) { return x[z(k)]; }, chep);
    for (int k = 1; k < n;)
        if (x[z(k)] == x[z(k + 1)]) xoaTai(n, k, chep);
        else ++k;

    DanhSachTracDoc diem;
    for (int k = 1; k <= n; ++k) diem.them(x[z(k)], y[z(k)], kieu[z(k)]);
    ds = diem;
    for (int k = 1; k < d.sodanhsachgop; ++k) {
        const double xg = d.danhsachgop_x[z(k)];
        moiDoan(diem, xg, [&](int i, float yg) { ds.them(xg, yg, diem.kieu[z(i)]); });
    }
    ds.sapXep();

    for (int i = 1; i <= dstunhien.so; ++i) {
        const double xt = dstunhien.x[z(i)];
        moiDoan(diem, xt, [&](int k, float yt) {
            if (diem.kieu[z(k)] != 0) taitn.them(xt, yt);
        });
    }
    for (int k = 1; k <= n; ++k) taitn.them(x[z(k)], y[z(k)]);

    const lv::tracngang::MatDuongCaoDo mat;
    for (int j = 1; j <= doc.sotracngang; ++j) {
        const double c = httracdocthongso::lytrinhCoc(doc, j);
        for (int e = 1; e <= taitn.so; ++e) {
            const double xe = taitn.x[z(e)];
            const float ye = taitn.y[z(e)];
            if (!(xe - 0.05 < c && c < xe + 0.05)) continue;
            (trai ? doc.ranhtrai_caododay : doc.ranhphai_caododay)[z(j)] = lv::format("%.3f", ye);
            if (doc.matduong[z(j)].find(trai ? u'R' : u'M', 1) > 0)
                doc.matduong[z(j)] =
                    trai ? mat.chencaodoranhvaochuoitk(2, 0, ye, 0, doc.caodothietke[z(j)], doc.matduong[z(j)])
                         : mat.chencaodoranhvaochuoitk(0, 2, 0, ye, doc.caodothietke[z(j)], doc.matduong[z(j)]);
        }
    }
}

// Step 25: manholes in order, none closer than 0.1 m to the next.
void httracdocthongso::hoGa(CData& d) {
    auto chep = [&d](int den, int tu) { d.chepHoGa(den, tu); };
    sapXepBang(
        d.sohoga, [&d](int k) { return d.hoga_so1[z(k)]; }, chep);
    for (int k = 1; k < d.sohoga;)
        if (std::fabs(d.hoga_so1[z(k)] - d.hoga_so1[z(k + 1)]) < 0.1f) xoaTai(d.sohoga, k, chep);
        else ++k;
}

namespace {

// What this computation may write of a station that its section is computed from.
using DauVaoDoi = std::array<Str, 6>;

DauVaoDoi dauVaoDoi(const CDocData& doc, int j) {
    const size_t s = z(j);
    return {doc.caodothietke[s], doc.matduong[s],          doc.iletrai[s],
            doc.ilephai[s],      doc.ranhtrai_caododay[s], doc.ranhphai_caododay[s]};
}

} // namespace

void httracdocthongso::tinhtoantd() {
    CData& d = layCData();
    CDocData& doc = layCDocData();
    std::vector<DauVaoDoi> truoc;
    truoc.reserve(z(std::max(doc.sotracngang, 0)));
    for (int j = 1; j <= doc.sotracngang; ++j) truoc.push_back(dauVaoDoi(doc, j));
    for (DanhSachTracDoc* ds : {&dsthietkemss, &dsthietketaitn, &dsdinhtiepdau, &dstunhienmss, &dstunhien, &dsthietke,
                                &dsduongcongnam, &dsranhtrai, &dsranhtraitaitn, &dsranhphai, &dsranhphaitaitn})
        ds->xoaHet();
    d.sodanhsachgop = 0;
    d.sococtd = 0;
    for (int i = 1; i <= d.soduongcongnam; ++i) d.dc_thutu[z(i)] = d.soduongcongnam;
    lamSachDanhSach(d);
    duongTiepDau(d);
    duongThietKe(d);
    bangCoc(d, doc);
    duongTuNhien(d);
    mucSoSanh(d, doc);
    duongCongNam(d, doc);
    ranh(d, doc, true);
    ranh(d, doc, false);
    hoGa(d);
    // A station whose design level, pavement rows, crossfalls or ditch bottoms
    // changed here gets its plan values anew: what the record keeps of a
    // section is always that of the section it holds. The section's defects
    // are told where the section is drawn or edited, not at every profile edit.
    for (int j = 1; j <= doc.sotracngang && z(j) <= truoc.size(); ++j)
        if (dauVaoDoi(doc, j) != truoc[z(j - 1)]) doc.tinhtoantracngang(j, [](const Str&) {});
}

double httracdocthongso::lytrinhCoc(const CDocData& doc, int j) {
    return doc.tinhlytrinhkm(static_cast<int>(doc.lytrinhkm[z(j)].toDouble())) + doc.lytrinhm[z(j)].toDouble();
}
