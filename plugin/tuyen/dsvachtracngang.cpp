#include "dsvachtracngang.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "banghi.h"
#include "cad/database.h"
#include "cad/document.h"
#include "cad/host.h"
#include "cad/opened.h"
#include "cad/selection.h"
#include "cdata.h"
#include "cdocdata.h"
#include "dauvachtracngang.h"
#include "duan/giuthietke.h"
#include "duan/thututram.h"
#include "khelop.h"
#include "text/format.h"
#include "ui/prompt.h"
#include "vachtracngang.h"

using lv::Str;
using lv::cad::ObjectId;
using lv::cad::OpenMode;
using lv::cad::Status;

namespace {

// The place in the station record of the station of number so, 0 for none:
// lines of one chainage are read in the record's order, whatever order the
// drawing holds them in.
int choTrongBanGhi(std::uint32_t so) { return so == 0 ? 0 : layCDocData().timtracngangtheoma(so); }

bool trung(const VachTN& a, const VachTN& b) {
    return b.x - 0.001 < a.x && a.x < b.x + 0.001 && b.y - 0.001 < a.y && a.y < b.y + 0.001;
}

// A section keeps its chainage to the plan's decimals.
double saiSoLyTrinh() { return nuasocuoilytrinh() + 0.001; }

// A cc line stands for the staking's line on its point only where the two
// say one chainage (to the plan's decimals, and the 0.001 of the point): a cc
// line whose typed chainage the route no longer holds (until psc gives it the
// chainage where it stands) is kept, and the route's own station there stays
// beside it.
bool thayVach(const VachTN& cuaLenh, const VachTN& cocChen) {
    const double diem = 0.002 * static_cast<double>(layCData().tylebandodiahinh) / 1000.0;
    return trung(cuaLenh, cocChen) && std::fabs(cuaLenh.khoa - cocChen.khoa) <= saiSoLyTrinh() + diem;
}

// Of the staking's lines in chainage order, those on the point of their
// neighbour go (into xoa): a main-point line stays, of two ordinary ones the
// later. The survivor of a pair is compared with the next line too, so three
// or more lines on one point leave one; it takes the later one's place.
void bocacvachtrung(std::vector<VachTN>& ds, std::vector<ObjectId>& xoa) {
    for (size_t pos = 0; pos + 1 < ds.size();) {
        VachTN& a = ds[pos];
        VachTN& b = ds[pos + 1];
        if (!trung(a, b)) {
            ++pos;
            continue;
        }
        xoa.push_back(a.id);
        if (a.loaicoc > 0) {
            xoa.back() = b.id;
            const int thutu = b.thutu;
            b = a;
            b.thutu = thutu;
        }
        ds.erase(ds.begin() + static_cast<std::ptrdiff_t>(pos));
    }
}

// The lines left on the point of each line erased take its number and those
// merged into it, after those they hold, each number once.
void gopvaovachconlai(const std::vector<VachTN>& di, std::vector<VachTN>& ds) {
    lv::cad::Database* db = lv::cad::workingDatabase();
    for (VachTN& o : ds) {
        const std::size_t truoc = o.gop.size();
        for (const VachTN& d : di) {
            if (!trung(d, o)) continue;
            std::vector<std::uint32_t> them{d.so};
            them.insert(them.end(), d.gop.begin(), d.gop.end());
            for (const std::uint32_t ma : them)
                if (ma != 0 && ma != o.so && std::find(o.gop.begin(), o.gop.end(), ma) == o.gop.end())
                    o.gop.push_back(ma);
        }
        if (o.gop.size() == truoc) continue;
        if (const lv::cad::Opened<lv::cad::DbObject> dt(*db, o.id, OpenMode::Write); dt) ghimatramgop(*dt, o.gop);
    }
}

} // namespace

bool chonvachtracngang(std::vector<ObjectId>& chon) {
    chon.clear();
    lv::cad::Database* db = lv::cad::workingDatabase();
    lv::cad::SelectionFilter loc;
    loc.kinds = {Str("LWPOLYLINE")};
    loc.layers = {layCData().tenlayer[kLopViTriCatNgang]};
    return db && lv::cad::selectAll(*db, loc, chon) == lv::cad::InputStatus::Normal;
}

bool laycacvachtracngang(int gioihan, std::vector<VachTN>& ds, int* daXoa) {
    ds.clear();
    CDocData& doc = layCDocData();
    lv::cad::Database* db = lv::cad::workingDatabase();
    std::vector<ObjectId> chon;
    if (!chonvachtracngang(chon)) {
        lv::cad::commandLine().print(
            Str("\nBan chua cam coc, ban nhan PSC nhan OK de dinh vi coc truoc khi dien ten coc"));
        chon.clear();
    }
    lv::cad::commandLine().printf("\nCo %d thanh TN", static_cast<int>(chon.size()));

    for (const ObjectId& id : chon) {
        lv::cad::Opened<lv::cad::DbObject> dt(*db, id, OpenMode::Read);
        if (!dt) continue;
        // Counted before anything is changed, so a drawing beyond the lists
        // is refused whole rather than read in part.
        if (static_cast<int>(ds.size()) >= gioihan) {
            dt.close();
            lv::ui::messageBox(lv::format("So luong trac ngang quy dinh trong chuong trinh <%d, Ban co the cat nho "
                                          "file de thiet ke. Loi trong << dientencoctracngang_dtc >>",
                                          gioihan));
            ds.clear();
            return false;
        }
        VachTN v;
        v.id = id;
        doc.docxdatatracngang(dt.get(), v.x, v.y, v.lytrinh, v.loaicoc, v.ten);
        v.so = docmatram(*dt);
        v.gop = docmatramgop(*dt);
        dt.close();
        v.khoa = doc.laylytrinhtuchuoi(v.lytrinh);
        ds.push_back(std::move(v));
    }
    // Neighbour exchange: lines of equal chainage keep their selection order,
    // then those of the record's stations take the record's order among them.
    // The keys are exchanged alone, the lines moved once after.
    const size_t n = ds.size();
    std::vector<std::pair<double, size_t>> thuTu(n);
    for (size_t k = 0; k < n; ++k) thuTu[k] = {ds[k].khoa, k};
    for (bool doi = true; doi;) {
        doi = false;
        for (size_t k = 0; k + 1 < n; ++k)
            if (thuTu[k].first > thuTu[k + 1].first) {
                std::swap(thuTu[k], thuTu[k + 1]);
                doi = true;
            }
    }
    std::vector<int> cho(n), thu(n);
    std::vector<double> khoa(n);
    for (size_t k = 0; k < n; ++k) {
        thu[k] = static_cast<int>(thuTu[k].second);
        khoa[k] = ds[k].khoa;
        cho[k] = choTrongBanGhi(ds[k].so);
    }
    lv::duan::theoBanGhi(thu, 0, khoa, cho);
    std::vector<VachTN> theoLyTrinh;
    theoLyTrinh.reserve(n);
    for (const int k : thu) theoLyTrinh.push_back(std::move(ds[static_cast<size_t>(k)]));
    ds = std::move(theoLyTrinh);
    for (size_t k = 0; k < n; ++k) ds[k].thutu = static_cast<int>(k);
    std::map<ObjectId, VachTN> coSo; // the lines that carry a number, as read
    for (const VachTN& v : ds)
        if (v.so != 0 || !v.gop.empty()) coSo.emplace(v.id, v);

    // The lines put in with cc are the user's stations: none is erased, and
    // two of them on one point are two stations. They stand aside while the
    // staking's own lines are sorted out, then an ordinary line on the point
    // of one of them goes: that station is the cc line.
    std::vector<VachTN> cuaNguoiDung, cuaLenh;
    for (VachTN& v : ds) (lacocchen(v.loaicoc, v.ten) ? cuaNguoiDung : cuaLenh).push_back(std::move(v));
    std::vector<ObjectId> xoa;
    bocacvachtrung(cuaLenh, xoa);
    std::erase_if(cuaLenh, [&](const VachTN& v) {
        const bool boDi = v.loaicoc <= 0 && std::any_of(cuaNguoiDung.begin(), cuaNguoiDung.end(),
                                                        [&](const VachTN& u) { return thayVach(v, u); });
        if (boDi) xoa.push_back(v.id);
        return boDi;
    });
    ds.clear();
    std::merge(std::make_move_iterator(cuaLenh.begin()), std::make_move_iterator(cuaLenh.end()),
               std::make_move_iterator(cuaNguoiDung.begin()), std::make_move_iterator(cuaNguoiDung.end()),
               std::back_inserter(ds), [](const VachTN& a, const VachTN& b) { return a.thutu < b.thutu; });
    // Opened for write, so the erase is not refused.
    int dem = 0;
    std::vector<VachTN> di;
    for (const ObjectId& id : xoa)
        if (const lv::cad::Opened<lv::cad::DbObject> dt(*db, id, OpenMode::Write); dt && dt->erase() == Status::Ok) {
            ++dem;
            if (const auto v = coSo.find(id); v != coSo.end()) di.push_back(v->second);
        }
    gopvaovachconlai(di, ds);
    if (daXoa) *daXoa = dem;
    return true;
}

namespace {

// The chainages of the route's sections, in order.
std::vector<double> lytrinhMatCat() {
    const CDocData& doc = layCDocData();
    std::vector<double> ds;
    for (int i = 1; i <= std::min(doc.sotracngang, CDocData::kSoTracNgangToiDa); ++i) {
        const auto k = static_cast<size_t>(i);
        ds.push_back(doc.tinhlytrinhkm(static_cast<int>(doc.lytrinhkm[k].toDouble())) + doc.lytrinhm[k].toDouble());
    }
    std::sort(ds.begin(), ds.end());
    return ds;
}

bool coMatCat(const std::vector<double>& matCat, double c, double saiSo) {
    const auto i = std::lower_bound(matCat.begin(), matCat.end(), c - saiSo);
    return i != matCat.end() && *i <= c + saiSo;
}

} // namespace

std::vector<VachCamCoc> docvachcamcoc() {
    std::vector<VachCamCoc> ds;
    lv::cad::Database* db = lv::cad::workingDatabase();
    std::vector<ObjectId> chon;
    if (!db || !chonvachtracngang(chon)) return ds;
    for (const ObjectId& id : chon) {
        lv::cad::Opened<lv::cad::DbObject> dt(*db, id, OpenMode::Read);
        // A line without a station mark is no station.
        if (!dt || dt->xData(Str("TRACNGANG")).empty()) continue;
        VachCamCoc v;
        v.id = id;
        layCDocData().docxdatatracngang(dt.get(), v.x, v.y, v.chuLyTrinh, v.loai, v.ten);
        v.lytrinh = layCDocData().laylytrinhtuchuoi(v.chuLyTrinh);
        v.coDiemCat = docdiemcat(*dt, v.xCat, v.yCat);
        v.cu = doclytrinhcu(*dt);
        v.so = docmatram(*dt);
        v.soHong = v.so == 0 && !dt->xData(Str("MATRAM")).empty();
        v.gop = docmatramgop(*dt);
        ds.push_back(std::move(v));
    }
    std::sort(ds.begin(), ds.end(), [](const VachCamCoc& a, const VachCamCoc& b) { return a.lytrinh < b.lytrinh; });
    return ds;
}

double motCm() { return 0.01 * 1000.0 / static_cast<double>(layCData().tylebandodiahinh); }

std::vector<DiemCat> laydiemcat(const std::vector<VachCamCoc>& vach) {
    std::vector<DiemCat> ds;
    const std::vector<double> matCat = lytrinhMatCat();
    if (matCat.empty()) return ds;
    const double saiSo = saiSoLyTrinh();
    for (const VachCamCoc& v : vach)
        if (coMatCat(matCat, v.lytrinh, saiSo))
            ds.push_back({v.lytrinh, v.coDiemCat ? v.xCat : v.x, v.coDiemCat ? v.yCat : v.y});
    return ds;
}

void chuyendiemcat(std::vector<VachCamCoc>& vach, const std::vector<DiemCat>& truoc) {
    if (truoc.empty()) return;
    const std::vector<double> matCat = lytrinhMatCat();
    const double saiSo = saiSoLyTrinh();
    lv::cad::Database* db = lv::cad::workingDatabase();
    for (VachCamCoc& v : vach) {
        if (!coMatCat(matCat, v.lytrinh, saiSo)) continue;
        // Of the places where sections of this chainage were cut, the nearest.
        const DiemCat* tot = nullptr;
        for (const DiemCat& d : truoc)
            if (std::fabs(d.lytrinh - v.lytrinh) <= saiSo &&
                (!tot || std::hypot(d.x - v.x, d.y - v.y) < std::hypot(tot->x - v.x, tot->y - v.y)))
                tot = &d;
        if (!tot || (v.coDiemCat && std::hypot(tot->x - v.xCat, tot->y - v.yCat) < 1e-6)) continue;
        if (const lv::cad::Opened<lv::cad::DbObject> dt(*db, v.id, OpenMode::Write); dt) {
            ghidiemcat(*dt, tot->x, tot->y);
            // The line as the drawing holds it now, to the mark's decimals.
            v.coDiemCat = docdiemcat(*dt, v.xCat, v.yCat);
        }
    }
}

int demmatcatngoaicoc() { return layCDocData().sotracngang < 1 ? 0 : demmatcatngoaicoc(docvachcamcoc()); }

int demmatcatngoaicoc(const std::vector<VachCamCoc>& vach) {
    const std::vector<double> matCat = lytrinhMatCat();
    if (matCat.empty()) return 0;
    if (vach.empty()) return 0;
    // A line stands where the section of its chainage was cut when it says
    // so, or says nothing of it (a drawing of an earlier build); each such
    // line answers for one section.
    std::vector<bool> dung(vach.size());
    const double cm = motCm();
    for (std::size_t i = 0; i < vach.size(); ++i)
        dung[i] = !vach[i].coDiemCat || std::hypot(vach[i].xCat - vach[i].x, vach[i].yCat - vach[i].y) <= cm;
    const double saiSo = saiSoLyTrinh();
    int dem = 0;
    for (const double c : matCat) {
        auto i =
            static_cast<std::size_t>(std::lower_bound(vach.begin(), vach.end(), c - saiSo,
                                                      [](const VachCamCoc& v, double k) { return v.lytrinh < k; }) -
                                     vach.begin());
        while (i < vach.size() && vach[i].lytrinh <= c + saiSo && !dung[i]) ++i;
        if (i < vach.size() && vach[i].lytrinh <= c + saiSo) dung[i] = false;
        else ++dem;
    }
    return dem;
}

void baomatcatngoaicoc() {
    if (layCDocData().sotracngang >= 1) baomatcatngoaicoc(docvachcamcoc());
}

void baomatcatngoaicoc(const std::vector<VachCamCoc>& vach) {
    if (const int n = demmatcatngoaicoc(vach); n > 0)
        lv::cad::commandLine().printf(u"\nCó %d trắc ngang không còn nằm tại cọc nào (cọc đã cắm lại); lệnh bdtntd "
                                      u"cắt lại trắc ngang tại các cọc mới.",
                                      n);
}

namespace {

bool laCocChinh(int loai) { return loai >= 1 && loai <= 5; }

bool laVachThuong(const VachCamCoc& v) { return v.loai == -1 && !lacocchen(v.loai, v.ten); }

} // namespace

namespace {

// The route's sections as the pairing of the stations sees them.
std::vector<lv::duan::TramGhep> tramCuaDoc() {
    const CDocData& doc = layCDocData();
    std::vector<lv::duan::TramGhep> tram{{}};
    for (int i = 1; i <= std::min(doc.sotracngang, CDocData::kSoTracNgangToiDa); ++i) {
        const auto k = static_cast<size_t>(i);
        tram.push_back({doc.laylytrinhtuchuoi(doc.lytrinhkm[k] + Str("+") + doc.lytrinhm[k]), doc.tenmatcat[k], 0,
                        lv::duan::dauVetTuNhien(doc.tunhien[k]), doc.matram[k]});
    }
    return tram;
}

// For each line, the number of the section it still stands for while
// another line claims that section merged into it, as the next cutting of
// the sections would read the lines now; 0 where none.
std::vector<std::uint32_t> soConDung(const std::vector<VachCamCoc>& vach) {
    std::vector<std::uint32_t> so(vach.size(), 0);
    if (std::none_of(vach.begin(), vach.end(), [](const VachCamCoc& v) { return !v.gop.empty(); })) return so;
    const std::vector<lv::duan::TramGhep> cu = tramCuaDoc();
    const double cm = motCm();
    std::vector<lv::duan::TramGhep> moi{{}};
    std::vector<std::optional<lv::duan::TramGiu>> truoc{std::nullopt};
    for (const VachCamCoc& v : vach) {
        lv::duan::TramGhep t{v.lytrinh, v.ten, 0, 0, v.so, v.gop};
        t.soHong = v.soHong;
        t.dungChoCat = v.coDiemCat && std::hypot(v.xCat - v.x, v.yCat - v.y) <= cm;
        moi.push_back(std::move(t));
        truoc.push_back(
            v.cu ? std::optional<lv::duan::TramGiu>({layCDocData().laylytrinhtuchuoi(v.cu->lytrinh), v.cu->dauVet})
                 : std::nullopt);
    }
    const std::vector<int> dung = lv::duan::tramConDung(cu, moi, truoc);
    for (std::size_t k = 0; k < vach.size(); ++k)
        if (const auto i = static_cast<std::size_t>(dung[k + 1]); i != 0) so[k] = cu[i].so;
    return so;
}

} // namespace

std::vector<SoVachThuong> laysovachthuong(const std::vector<VachCamCoc>& vach) {
    std::vector<SoVachThuong> ds;
    const std::vector<std::uint32_t> conDung = soConDung(vach);
    for (std::size_t k = 0; k < vach.size(); ++k) {
        const VachCamCoc& v = vach[k];
        const std::uint32_t so = v.so != 0 ? v.so : conDung[k];
        if (laVachThuong(v) && (so != 0 || !v.gop.empty())) ds.push_back({v.id, v.lytrinh, so, v.gop});
    }
    return ds;
}

void giusovachthuong(std::vector<VachCamCoc>& vach, const std::vector<SoVachThuong>& truoc) {
    if (truoc.empty()) return;
    std::vector<ObjectId> con;
    con.reserve(vach.size());
    for (const VachCamCoc& v : vach) con.push_back(v.id);
    std::sort(con.begin(), con.end());
    // The lines still standing keep their numbers: only an erased line's go.
    std::vector<const SoVachThuong*> di;
    for (const SoVachThuong& t : truoc)
        if (!std::binary_search(con.begin(), con.end(), t.id)) di.push_back(&t);
    if (di.empty()) return;
    std::vector<bool> daDung(di.size(), false);
    const double saiSo = saiSoLyTrinh();
    lv::cad::Database* db = lv::cad::workingDatabase();
    for (VachCamCoc& v : vach) {
        if (!laVachThuong(v) || v.so != 0 || !v.gop.empty()) continue;
        auto k =
            static_cast<std::size_t>(std::lower_bound(di.begin(), di.end(), v.lytrinh - saiSo,
                                                      [](const SoVachThuong* t, double c) { return t->lytrinh < c; }) -
                                     di.begin());
        while (k < di.size() && di[k]->lytrinh <= v.lytrinh + saiSo && daDung[k]) ++k;
        if (k >= di.size() || di[k]->lytrinh > v.lytrinh + saiSo) continue;
        const lv::cad::Opened<lv::cad::DbObject> dt(*db, v.id, OpenMode::Write);
        if (!dt) continue;
        daDung[k] = true;
        if (di[k]->so != 0) ghimatram(*dt, di[k]->so);
        if (!di[k]->gop.empty()) ghimatramgop(*dt, di[k]->gop);
        v.so = docmatram(*dt);
        v.gop = docmatramgop(*dt);
    }
}

std::map<ObjectId, LyTrinhCu> laytramcuavach(const std::vector<VachCamCoc>& vach) {
    std::map<ObjectId, LyTrinhCu> ra;
    const CDocData& doc = layCDocData();
    std::vector<lv::duan::TramGhep> tram = tramCuaDoc();
    // A line that carries a section's number stands for that section, before
    // any other line is matched.
    std::vector<bool> theoSo(vach.size(), false);
    for (std::size_t k = 0; k < vach.size(); ++k) {
        const VachCamCoc& v = vach[k];
        const auto cua = v.so == 0 ? tram.end() : std::find_if(tram.begin() + 1, tram.end(), [&](const auto& t) {
            return t.so == v.so && t.lyTrinh != std::numeric_limits<double>::infinity();
        });
        if (cua == tram.end()) continue;
        const auto i = static_cast<size_t>(cua - tram.begin());
        ra[v.id] = {doc.lytrinhkm[i] + Str("+") + doc.lytrinhm[i], cua->dauVet};
        cua->lyTrinh = std::numeric_limits<double>::infinity();
        theoSo[k] = true;
    }
    std::vector<lv::duan::TramGhep> dong{{}};
    std::vector<const VachCamCoc*> cuaDong{nullptr};
    for (std::size_t k = 0; k < vach.size(); ++k) {
        const VachCamCoc& v = vach[k];
        if (theoSo[k]) continue;
        if (v.cu && v.cu->dauVet) {
            const double c = doc.laylytrinhtuchuoi(v.cu->lytrinh);
            const auto cua = std::find_if(tram.begin() + 1, tram.end(), [&](const lv::duan::TramGhep& t) {
                return t.dauVet == *v.cu->dauVet && std::fabs(t.lyTrinh - c) <= lv::duan::kCungLyTrinh + 1e-6;
            });
            if (cua != tram.end()) {
                ra[v.id] = *v.cu;
                // That section is the line's: no other line stands for it.
                cua->lyTrinh = std::numeric_limits<double>::infinity();
                continue;
            }
            // The sections were cut again since the mark was written.
            xoalytrinhcu(v.id);
        } else if (v.cu) {
            ra[v.id] = *v.cu;
            continue;
        }
        dong.push_back({v.lytrinh, v.ten, 0});
        cuaDong.push_back(&v);
    }
    const std::vector<int> nguon = lv::duan::ghepTram(tram, dong);
    for (std::size_t j = 1; j < dong.size(); ++j)
        if (const auto i = static_cast<size_t>(nguon[j]); i != 0)
            ra[cuaDong[j]->id] = {cuaDong[j]->chuLyTrinh, tram[i].dauVet};
    return ra;
}

std::vector<CocChinhCu> laycocchinh(const std::vector<VachCamCoc>& vach, const std::map<ObjectId, LyTrinhCu>& tram) {
    std::vector<CocChinhCu> ds;
    for (const VachCamCoc& v : vach) {
        if (!laCocChinh(v.loai)) continue;
        if (const auto t = tram.find(v.id); t != tram.end()) ds.push_back({v.x, v.y, v.loai, t->second, v.so, v.gop});
    }
    return ds;
}

void giulytrinhcocchinh(const std::vector<VachCamCoc>& vach, const std::vector<CocChinhCu>& truoc) {
    if (truoc.empty()) return;
    lv::cad::Database* db = lv::cad::workingDatabase();
    const CDocData& doc = layCDocData();
    const double cm = motCm(), saiSo = saiSoLyTrinh();
    for (const VachCamCoc& v : vach) {
        if (!laCocChinh(v.loai) || v.cu || v.so != 0) continue;
        const CocChinhCu* tot = nullptr;
        for (const CocChinhCu& c : truoc)
            if (c.loai == v.loai && std::hypot(c.x - v.x, c.y - v.y) <= cm &&
                (!tot || std::hypot(c.x - v.x, c.y - v.y) < std::hypot(tot->x - v.x, tot->y - v.y)))
                tot = &c;
        if (!tot) continue;
        const lv::cad::Opened<lv::cad::DbObject> dt(*db, v.id, OpenMode::Write);
        if (!dt) continue;
        if (tot->so != 0) ghimatram(*dt, tot->so);
        if (!tot->gop.empty()) ghimatramgop(*dt, tot->gop);
        // The same chainage needs no mark: the sections find the station by it.
        if (std::fabs(doc.laylytrinhtuchuoi(tot->cu.lytrinh) - v.lytrinh) > saiSo) ghilytrinhcu(*dt, tot->cu);
    }
}
