#pragma once
// The road of tuyen_luoiquocgia.h staked and cut through its survey by the
// host program, as an engineer runs it: cn, dmb and psc, then bdtntd (sections
// 20 m each side, the sheets and the profile far off, the plan from the
// route's start), the drawing saved; then 3dht and the drawing saved again.
// And the lines read back from a saved drawing.
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "cad/dxf.h"
#include "cad/entities.h"
#include "lvrhost_chay.h"
#include "temp_dir.h"
#include "tuyen_luoiquocgia.h"

namespace lvtest {

struct KetQuaLuoi {
    std::string ra;                         // what the host printed
    std::filesystem::path binhDo, moHinh3d; // saved after bdtntd, after 3dht
};

// bdtntd over the survey of the drawing at origin goc: sections 20 m each side
// with rows every 10 m, the sheets and the profile far off, the plan from the
// route's start. With stations already there, its question is answered OK.
inline std::string bdtntdLuoiQuocGia(DiemLuoi goc, bool coTram = false) {
    auto diem = [&](double x, double y) { return lv::format("%.4f,%.4f\n", goc.x + x, goc.y + y).toUtf8(); };
    return std::string("bdtntd\n") + (coTram ? "@ok\n" : "") +
           "@dialog 108 type 1071 20 type 1072 20 check 119 1 type 1073 10 ok\n" + diem(605, -60) + "@dialog 142 ok\n" +
           diem(0, -3000) + "@dialog 131 ok\n" + diem(0, -6000) + diem(0, 0) + "@dialog 19005 ok\n";
}

inline KetQuaLuoi chayLuoiQuocGia(DiemLuoi goc, const std::string& ten, const CacCongLuoi& cacCong = kCongLuoiQuocGia) {
    KetQuaLuoi k;
    const auto dir = processTempDir() / ("luoi_" + ten);
    std::filesystem::create_directories(dir);
    const auto banVe = dir / "khaosat.dxf";
    if (ghiBanVeLuoiQuocGia(banVe, goc).find("OK") == std::string::npos) return k;
    k.binhDo = dir / "binhdo.dxf";
    k.moHinh3d = dir / "mohinh3d.dxf";
    const std::string kichBan = dungTuyenLuoiQuocGia(goc, 20, cacCong) + bdtntdLuoiQuocGia(goc) + "SAVEAS " +
                                k.binhDo.string() + "\n3dht\n@dialog 19005 ok\nSAVEAS " + k.moHinh3d.string() + "\n";
    k.ra = chayLvrhost(kichBan, banVe.string());
    return k;
}

// A station's position line as saved: its chainage text and value (metres,
// kilometres of 1000 m), its TRACNGANG point, its two vertices (the first on
// the right of travel) and its kind.
struct VachLuoi {
    std::string chu;
    double lytrinh = 0;
    lv::cad::Point2d diem, dau, cuoi;
    int loai = 0;
};

inline std::vector<VachLuoi> docVachLuoi(const std::filesystem::path& tep, const char* lop) {
    std::vector<VachLuoi> ra;
    lv::cad::Status s = lv::cad::Status::Ok;
    auto db = lv::cad::readDxf(lv::Str(tep.string()), &s);
    if (!db) return ra;
    for (const lv::cad::ObjectId& id : db->modelSpace()) {
        lv::cad::Polyline* pl = nullptr;
        if (db->openAs(id, lv::cad::OpenMode::Read, pl) != lv::cad::Status::Ok) continue;
        const lv::cad::ValueList ds = pl->xData(lv::Str("TRACNGANG"));
        if (pl->layer() == lv::Str(lop) && ds.size() == 6 && pl->numVerts() == 2) {
            VachLuoi v;
            const lv::Str chu = *ds[3].str();
            v.chu = chu.toUtf8();
            const int cong = chu.find(u'+');
            v.lytrinh = chu.left(cong).toDouble() * 1000 + chu.mid(cong + 1).toDouble();
            v.diem = {ds[1].str()->toDouble(), ds[2].str()->toDouble()};
            (void)pl->getPointAt(0, v.dau);
            (void)pl->getPointAt(1, v.cuoi);
            v.loai = ds[4].str()->toInt();
            ra.push_back(v);
        }
        (void)pl->close();
    }
    return ra;
}

// Where a staked station lies on a drawn route: the drawn line whose
// chainage is nearest (within the 5 mm a station's chainage is rounded to),
// moved by dich; doc the staked point's chainage on the drawn route less its
// own (along the drawn line's travel), ngang its offset across. false when
// no drawn line is that near.
struct LechVach {
    double doc = 0, ngang = 0;
};
inline bool lechVach(const VachLuoi& coc, const std::vector<VachLuoi>& ve, lv::cad::Point2d dich, LechVach& lech) {
    const VachLuoi* q = nullptr;
    for (const VachLuoi& v : ve)
        if (!q || std::fabs(v.lytrinh - coc.lytrinh) < std::fabs(q->lytrinh - coc.lytrinh)) q = &v;
    if (!q || std::fabs(q->lytrinh - coc.lytrinh) > 0.0051) return false;
    double ax = q->dau.x - q->cuoi.x, ay = q->dau.y - q->cuoi.y;
    const double l = std::hypot(ax, ay);
    ax /= l;
    ay /= l;
    // Travel is the right-hand side turned a quarter counter-clockwise.
    const double tx = -ay, ty = ax;
    const double dx = coc.diem.x - (q->diem.x + dich.x), dy = coc.diem.y - (q->diem.y + dich.y);
    lech.doc = q->lytrinh + dx * tx + dy * ty - coc.lytrinh;
    lech.ngang = dx * ax + dy * ay;
    return true;
}

// The vertices of every polyline on a layer, in drawing order, and the texts
// of one application's mark on each.
struct DuongLuoi {
    std::vector<lv::cad::Point2d> dinh;
    std::vector<std::string> dau;
};
inline std::vector<DuongLuoi> docDuongLuoi(const std::filesystem::path& tep, const char* lop, const char* ungDung) {
    std::vector<DuongLuoi> ra;
    lv::cad::Status s = lv::cad::Status::Ok;
    auto db = lv::cad::readDxf(lv::Str(tep.string()), &s);
    if (!db) return ra;
    for (const lv::cad::ObjectId& id : db->modelSpace()) {
        lv::cad::Polyline* pl = nullptr;
        if (db->openAs(id, lv::cad::OpenMode::Read, pl) != lv::cad::Status::Ok) continue;
        if (pl->layer() == lv::Str(lop)) {
            DuongLuoi d;
            for (int i = 0; i < pl->numVerts(); ++i) {
                lv::cad::Point2d p;
                if (pl->getPointAt(i, p) == lv::cad::Status::Ok) d.dinh.push_back(p);
            }
            const lv::cad::ValueList ds = pl->xData(lv::Str(ungDung));
            for (std::size_t i = 1; i < ds.size(); ++i) d.dau.push_back(ds[i].str() ? ds[i].str()->toUtf8() : "");
            ra.push_back(std::move(d));
        }
        (void)pl->close();
    }
    return ra;
}

} // namespace lvtest
