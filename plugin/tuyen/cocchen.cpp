#include "cocchen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "banghi.h"
#include "cad/database.h"
#include "cad/document.h"
#include "cad/host.h"
#include "cad/opened.h"
#include "cdata.h"
#include "cdocdata.h"
#include "dauvachtracngang.h"
#include "dsvachtracngang.h"
#include "htcamcoccatngangtrentuyen.h"
#include "text/format.h"
#include "text/vni.h"
#include "vachtracngang.h"

using lv::Str;
using lv::cad::ObjectId;
using lv::cad::Opened;
using lv::cad::OpenMode;
using lv::cad::Point3d;
using lv::cad::Polyline;

namespace {

// A place on the centre line: its chainage in metres, the point and the
// direction of a station line there.
struct ViTri {
    double lytrinh = 0;
    Point3d p{0, 0, 0};
    double goc = 0;
};

struct Thanh {
    ObjectId id;
    double s = 0, e = 0;
};

std::vector<Thanh> cacThanh() {
    CDocData& doc = layCDocData();
    std::array<ObjectId, htcamcoccatngangtrentuyen::kSoThanhToiDa + 1> ids{};
    const int n = laythanhtimtuyen(ids);
    lv::cad::Database* db = lv::cad::workingDatabase();
    std::vector<Thanh> ds;
    for (int i = 1; i <= n && db; ++i) {
        const Opened<Polyline> pl(*db, ids[static_cast<size_t>(i)], OpenMode::Read);
        if (!pl) continue;
        Str dau, cuoi;
        if (!doc.docxdatalytrinh(pl.get(), dau, cuoi)) continue;
        ds.push_back({ids[static_cast<size_t>(i)], doc.laylytrinhtuchuoi(dau), doc.laylytrinhtuchuoi(cuoi)});
    }
    return ds;
}

double tyLe() { return static_cast<double>(layCData().tylebandodiahinh); }

ViTri taiDoDai(Polyline& pl, const Thanh& t, double l) {
    ViTri v;
    const ThanhTimTuyen tt(pl);
    tt.diemVaHuong(l, v.p, v.goc);
    v.lytrinh = t.s + std::clamp(l, 0.0, tt.chieuDai()) * tyLe() / 1000.0;
    return v;
}

// The place of a chainage on the piece that holds it; false when none does.
bool taiLyTrinh(const std::vector<Thanh>& ds, double c, ViTri& v) {
    lv::cad::Database* db = lv::cad::workingDatabase();
    for (const Thanh& t : ds) {
        if (c < t.s - 1e-9 || c > t.e + 1e-9) continue;
        Opened<Polyline> pl(*db, t.id, OpenMode::Read);
        if (!pl) continue;
        v = taiDoDai(*pl, t, (c - t.s) * 1000.0 / tyLe());
        v.lytrinh = c;
        return true;
    }
    return false;
}

// The length along the piece of its point nearest to q, and how far q lies from it.
double doDaiGanNhat(const Polyline& pl, const Point3d& q, double& cach) {
    double l = 0;
    if (pl.getDistAtPoint(q, l) == lv::cad::Status::Ok) {
        cach = 0;
        return l;
    }
    double cuoiThamSo = 0, dai = 0;
    (void)pl.getEndParam(cuoiThamSo);
    (void)pl.getDistAtParam(cuoiThamSo, dai);
    auto xa = [&](double d) {
        double ts = 0;
        Point3d p{0, 0, 0};
        if (pl.getParamAtDist(std::clamp(d, 0.0, dai), ts) == lv::cad::Status::Ok) (void)pl.getPointAtParam(ts, p);
        return std::hypot(p.x - q.x, p.y - q.y);
    };
    // Samples close enough that the nearest one lies on the nearest stretch,
    // then a narrowing search on either side of it.
    const int n = std::max(200, static_cast<int>(dai / 0.5));
    const double buoc = dai / n;
    double tot = 0, totCach = xa(0);
    for (int i = 1; i <= n; ++i)
        if (const double k = xa(i * buoc); k < totCach) {
            tot = i * buoc;
            totCach = k;
        }
    double a = std::max(0.0, tot - buoc), b = std::min(dai, tot + buoc);
    for (int i = 0; i < 80; ++i) {
        const double m1 = a + (b - a) / 3, m2 = b - (b - a) / 3;
        if (xa(m1) <= xa(m2)) b = m2;
        else a = m1;
    }
    l = (a + b) / 2;
    cach = xa(l);
    return l;
}

// The place of the centre line nearest to q.
bool ganNhat(const std::vector<Thanh>& ds, const Point3d& q, ViTri& v) {
    lv::cad::Database* db = lv::cad::workingDatabase();
    double totCach = -1;
    for (const Thanh& t : ds) {
        Opened<Polyline> pl(*db, t.id, OpenMode::Read);
        if (!pl) continue;
        double cach = 0;
        const double l = doDaiGanNhat(*pl, q, cach);
        if (totCach >= 0 && cach >= totCach) continue;
        totCach = cach;
        v = taiDoDai(*pl, t, l);
        if (cach == 0) break;
    }
    return totCach >= 0;
}

} // namespace

void capnhatcocchen(const std::map<ObjectId, LyTrinhCu>& tram) {
    CDocData& doc = layCDocData();
    lv::cad::Database* db = lv::cad::workingDatabase();
    std::vector<ObjectId> chon;
    if (!db || !chonvachtracngang(chon)) return;
    const std::vector<Thanh> thanh = cacThanh();
    if (thanh.empty()) return;
    const int sole = layCData().solebandodiahinh;
    const double nuaSoCuoi = nuasocuoilytrinh();
    Str doi;
    for (const ObjectId& id : chon) {
        Opened<Polyline> vach(*db, id, OpenMode::Write);
        if (!vach || vach->xData(Str("TRACNGANG")).empty()) continue;
        double x = 0, y = 0;
        Str lytrinh, ten;
        int loai = -1;
        doc.docxdatatracngang(vach.get(), x, y, lytrinh, loai, ten);
        if (!lacocchen(loai, ten)) continue;
        const Point3d cu{x, y, 0};
        const bool theoLyTrinh = doccachchencoc(*vach) == CachChenCoc::TheoLyTrinh;
        const double c = doc.laylytrinhtuchuoi(lytrinh);
        const Str nhan = (loai == kCocChenCoTen ? lv::vniToUnicode(ten) + Str(" ") : Str()) + Str("Km") + lytrinh;
        ViTri v;
        // A typed chainage the route no longer holds would give the sections
        // a stretch of road that is not there: the station stays where its
        // line stands and takes the chainage there, as a picked one does.
        const bool taiCho = !theoLyTrinh || !taiLyTrinh(thanh, c, v);
        if (taiCho && !ganNhat(thanh, cu, v)) continue;
        const Str moi =
            taiCho && std::fabs(v.lytrinh - c) > nuaSoCuoi ? doc.doimetsanglytrinh(v.lytrinh, sole) : lytrinh;
        const double dich = std::hypot(v.p.x - x, v.p.y - y);
        const bool dichChuyen = dich > 0.0005;
        if (moi == lytrinh && !dichChuyen) continue;
        if (dichChuyen) {
            (void)vach->setPointAt(0, {v.p.x + std::cos(v.goc), v.p.y + std::sin(v.goc)});
            (void)vach->setPointAt(1, {v.p.x - std::cos(v.goc), v.p.y - std::sin(v.goc)});
        }
        // Where the section of the old chainage was cut says nothing of the
        // new one; the old chainage is how the sections know the station.
        if (moi != lytrinh) {
            xoadiemcat(*vach);
            if (const auto t = tram.find(id); t != tram.end()) ghilytrinhcu(*vach, t->second);
        }
        const Str sx = dichChuyen ? lv::format("%.6f", v.p.x) : lv::format("%.6f", x);
        const Str sy = dichChuyen ? lv::format("%.6f", v.p.y) : lv::format("%.6f", y);
        // The record writer closes the line.
        doc.ghixdatatracngang(vach.release(), sx, sy, moi, loai, ten);
        if (!doi.isEmpty()) doi += Str("; ");
        doi += nhan;
        if (moi != lytrinh) doi += Str(u" thành Km") + moi;
        if (dichChuyen) doi += lv::format(u" (dời %.2f m)", dich * tyLe() / 1000.0);
    }
    if (!doi.isEmpty())
        lv::cad::commandLine().print(Str(u"\nCọc chèn bằng lệnh cc theo tim tuyến mới: ") + doi + Str("."));
}
