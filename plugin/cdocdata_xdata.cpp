// Extended-data marks that let a later command recognise the plug-in's drawn
// entities: centre-line pieces, section items, station lines, curve polylines.
#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "banvetracngang/chove.h"
#include "cad/database.h"
#include "cad/document.h"
#include "cad/entities.h"
#include "cad/host.h"
#include "cad/object.h"
#include "cad/opened.h"
#include "cdocdata.h"
#include "duan/giuthietke.h"
#include "text/format.h"
#include "text/number.h"

namespace {

using lv::cad::DbObject;
using lv::cad::TypedValue;
using lv::cad::ValueList;

const char16_t* const kLytrinh = u"LYTRINH";
const char16_t* const kLytrinhTN = u"LYTRINHTN";
const char16_t* const kTracNgang = u"TRACNGANG";
const char16_t* const kTsDuongCong = u"TSDUONGCONG";
const char16_t* const kThuTuThanh = u"THUTUTHANH";

// Sets the mark ds of the application ungdung, its name first, and ends the
// caller's open, whatever became of the mark.
template <class DanhSach>
void dat(DbObject* dt, const char16_t* ungdung, DanhSach ds) {
    lv::cad::Status st = dt->upgradeOpen();
    if (st == lv::cad::Status::Ok || dt->isWriteEnabled()) st = dt->setXData(std::move(ds));
    (void)dt->close();
    // A mark that did not reach the entity is said so: the commands that read
    // it later would otherwise take the entity for an unmarked one silently.
    if (st != lv::cad::Status::Ok)
        lv::cad::commandLine().printf("\nKhong ghi duoc xdata mang ten %s : %s", lv::Str(ungdung),
                                      lv::Str(std::string(lv::cad::statusText(st))));
}

// The name is the drawing's one for all marks of that application: a
// drawing writes one per entity it draws.
void ghi(DbObject* dt, const char16_t* ungdung, std::span<const lv::Str> muc) {
    if (dt == nullptr) return;
    ValueList ds;
    ds.reserve(muc.size() + 1);
    lv::cad::Database* db = dt->database() ? dt->database() : lv::cad::workingDatabase();
    if (db) ds.emplace_back(lv::cad::code::XAppName, db->sharedName(ungdung));
    else ds.emplace_back(lv::cad::code::XAppName, lv::Str(ungdung));
    // Refused only for an empty name, which setXData refuses and reports below.
    if (db) (void)db->regApp(*ds.front().str());
    for (const lv::Str& m : muc) ds.emplace_back(lv::cad::code::XString, m);
    dat(dt, ungdung, std::move(ds));
}

template <class... Muc>
void ghi(DbObject* dt, const char16_t* ungdung, Muc&&... muc) {
    const std::array<lv::Str, sizeof...(Muc)> ds{lv::Str(std::forward<Muc>(muc))...};
    ghi(dt, ungdung, std::span<const lv::Str>(ds));
}

// The texts of an application's mark, or false (with the notice) when there is none.
// Items that are not texts read as empty texts; a short mark gives fewer items.
// The notice is made only when it is said: a mark is read for every line and
// cell of a route.
bool doc(DbObject* dt, const lv::Str& ungdung, const char* thongbao, std::vector<lv::Str>& muc) {
    muc.clear();
    ValueList ds;
    if (dt) ds = dt->xData(ungdung);
    if (ds.empty()) {
        lv::cad::commandLine().print(lv::Str(thongbao));
        return false;
    }
    for (size_t k = 1; k < ds.size(); ++k) muc.push_back(ds[k].str() ? *ds[k].str() : lv::Str());
    return true;
}

double so(const lv::Str& s) { return lv::toDouble(s.units()); }
int songuyen(const lv::Str& s) { return lv::toInt(s.units()); }

// Item k (from 1) of a mark when it is a text.
const lv::Str* chu(const ValueList& ds, size_t k) { return k < ds.size() ? ds[k].str() : nullptr; }

// A text of one finite number, blanks around it allowed.
bool laso(const lv::Str& s) {
    int doc = 0;
    const double v = lv::toDouble(s.units(), &doc);
    if (doc == 0 || !std::isfinite(v)) return false;
    lv::Str sau = s.mid(doc);
    return sau.trim().isEmpty();
}

// Texts of a chainage: two numbers, or the texts of a station, which an
// earlier build wrote as they were, whatever they hold.
bool lalytrinh(const CDocData& d, const lv::Str& km, const lv::Str& m) {
    if (laso(km) && laso(m)) return true;
    for (int j = 1; j <= std::min(d.sotracngang, CDocData::kSoTracNgangToiDa); ++j)
        if (d.lytrinhm[static_cast<size_t>(j)] == m && d.lytrinhkm[static_cast<size_t>(j)] == km) return true;
    return false;
}

// A place among stations as the writer gives it: a whole number from 1.
bool lathutu(const lv::Str& s, int& so) {
    int doc = 0;
    so = lv::toInt(s.units(), &doc);
    return doc > 0 && doc == s.length() && so >= 1;
}

int soTramCungChu(const CDocData& d, const lv::Str& km, const lv::Str& m) {
    int so = 0;
    for (int j = 1; j <= std::min(d.sotracngang, CDocData::kSoTracNgangToiDa); ++j)
        if (d.lytrinhm[static_cast<size_t>(j)] == m && d.lytrinhkm[static_cast<size_t>(j)] == km) ++so;
    return so;
}

// Item k (from 1) when the mark holds it.
bool co(const std::vector<lv::Str>& muc, size_t k) { return k >= 1 && k <= muc.size(); }
const lv::Str& lay(const std::vector<lv::Str>& muc, size_t k) { return muc[k - 1]; }

} // namespace

void CDocData::ghixdatalytrinh(DbObject* dt, lv::Str lytrinhdau, lv::Str lytrinhcuoi) {
    ghi(dt, kLytrinh, std::move(lytrinhdau), std::move(lytrinhcuoi));
}

bool CDocData::docxdatalytrinh(DbObject* dt, lv::Str& lytrinhdau, lv::Str& lytrinhcuoi) {
    lytrinhdau = lv::Str(u"0+0.0");
    lytrinhcuoi = lv::Str(u"0+0.0");
    std::vector<lv::Str> muc;
    if (!doc(dt, lv::Str(kLytrinh), "\nKhong có xdata mang ten LYTRINH", muc)) return false;
    if (co(muc, 1)) lytrinhdau = lay(muc, 1);
    if (co(muc, 2)) lytrinhcuoi = lay(muc, 2);
    return true;
}

void CDocData::ghixdatalytrinhtn(DbObject* dt, int i) {
    // The caller's open ends here even when there is no such section to mark.
    lv::cad::Opened<DbObject> mo(dt);
    if (i < 0 || i >= kSoPhanTu) return;
    const DauDangVe& dau = dauDangVe_;
    if (i != dau.tram) {
        const std::vector<lv::Str> muc = mucxdatalytrinhtn(i);
        ghi(mo.release(), kLytrinhTN, std::span<const lv::Str>(muc));
        return;
    }
    // The mark made once for the cell, its application registered once.
    if (!mo || !dau.ds || (mo->database() ? mo->database() : lv::cad::workingDatabase()) != dau.db) {
        ghi(mo.release(), kLytrinhTN, std::span<const lv::Str>(dau.muc));
        return;
    }
    dat(mo.release(), kLytrinhTN, dau.ds);
}

void CDocData::ghidauvetn(lv::cad::Entity& e, int i) {
    // The place first, while the entity holds no list to look through.
    ghichove(e);
    if (i >= 0 && i < kSoPhanTu) ghixdatalytrinhtn(&e, i);
}

void CDocData::ghichove(lv::cad::Entity& e) {
    const std::optional<lv::cad::Point3d> cho = diemChoVe(e);
    lv::cad::Database* db = lv::cad::workingDatabase();
    if (!cho || !db) return;
    DauDangVe& dau = dauDangVe_;
    // Registered once a cell.
    std::shared_ptr<const lv::Str> ten = dau.db == db ? dau.tenCho : nullptr;
    lv::cad::Status st = lv::cad::Status::Ok;
    if (!ten) {
        st = db->regApp(lv::Str(kChoVe));
        if (st == lv::cad::Status::Ok) ten = db->sharedName(kChoVe);
        if (dau.db == db) dau.tenCho = ten;
    }
    if (ten) st = e.setXDataLong(ten, maChoVe(cho->x, cho->y));
    if (st != lv::cad::Status::Ok)
        lv::cad::commandLine().printf("\nKhong ghi duoc xdata mang ten %s : %s", lv::Str(kChoVe),
                                      lv::Str(std::string(lv::cad::statusText(st))));
}

void CDocData::ghichocu(lv::cad::Entity& e, const std::optional<lv::cad::Point3d>& doi) {
    lv::cad::Database* db = lv::cad::workingDatabase();
    const std::optional<lv::cad::Point3d> la = diemChoVe(e);
    if (!db || !la || db->regApp(lv::Str(kChoVe)) != lv::cad::Status::Ok) return;
    constexpr double kLe = 1e-3;
    // Where the program drew it, or, where that is not known, a place that
    // is never where it stands.
    const std::int32_t ma = doi && (std::abs(doi->x) > kLe || std::abs(doi->y) > kLe)
                                ? maChoVe(la->x - doi->x, la->y - doi->y)
                                : maKhacChoVe(la->x, la->y);
    (void)e.setXDataLong(db->sharedName(kChoVe), ma);
}

CDocData::DangVeO::DangVeO(CDocData& d, int i) : d_(d), truoc_(std::move(d.dauDangVe_)) {
    DauDangVe& dau = d_.dauDangVe_;
    dau = DauDangVe{};
    dau.muc = d_.mucxdatalytrinhtn(i);
    if (dau.muc.empty()) return;
    dau.tram = i;
    dau.db = lv::cad::workingDatabase();
    if (!dau.db || dau.db->regApp(lv::Str(kLytrinhTN)) != lv::cad::Status::Ok) return;
    ValueList ds;
    ds.reserve(dau.muc.size() + 1);
    ds.emplace_back(lv::cad::code::XAppName, dau.db->sharedName(kLytrinhTN));
    for (const lv::Str& m : dau.muc) ds.emplace_back(lv::cad::code::XString, m);
    dau.ds = std::make_shared<const ValueList>(std::move(ds));
}

CDocData::DangVeO::~DangVeO() { d_.dauDangVe_ = std::move(truoc_); }

bool CDocData::docxdatalytrinhtn(DbObject* dt, int& i) {
    ValueList ds;
    if (dt) ds = dt->xData(lv::Str(kLytrinhTN));
    return tramcuadau(ds, i, true);
}

bool CDocData::tramcuadau(const ValueList& ds, int& i, bool bao) {
    auto& dong = lv::cad::commandLine();
    if (ds.empty()) {
        if (bao) dong.print(lv::Str("\nKhong co xdata mang ten LYTRINHTN"));
        i = timtracngangcuao(lv::Str(), lv::Str());
        return false;
    }
    const lv::Str* km = chu(ds, 1);
    const lv::Str* m = chu(ds, 2);
    // Numbers where the texts belong, or texts that are no chainage ("nan",
    // a word, nothing), would be read as Km0+000: such a mark names no station.
    if (km == nullptr || m == nullptr || !lalytrinh(*this, *km, *m)) {
        i = 0;
        return false;
    }
    // The mark ends with the station's number: that station, and no other
    // when it is gone. The texts before it are for earlier builds.
    size_t soMuc = ds.size() - 1;
    if (soMuc == 3 || soMuc == 5) {
        const lv::Str* ma = chu(ds, soMuc);
        const std::uint32_t so = ma != nullptr ? somatram(*ma) : 0;
        switch (loaimatram(so, i)) {
            case LoaiMaTram::CuaTram: return true;
            case LoaiMaTram::DocLai:
                if (bao)
                    dong.print(lv::Str(u"\nBản vẽ trắc ngang này vẽ trước khi đọc dự án đang có trong bản "
                                       u"vẽ, cọc của nó không còn: bạn vẽ lại trắc ngang."));
                i = 0;
                return false;
            case LoaiMaTram::DaXoa:
                if (bao && so != 0) dong.print(lv::Str(u"\nCọc của bản vẽ trắc ngang này đã bị xóa."));
                i = 0;
                return false;
            // A number that may have gone to another station since (an
            // earlier build rewrote the stations): the texts before it decide,
            // as they did for the build that wrote them.
            case LoaiMaTram::KhongTin: --soMuc; break;
        }
    }
    // An earlier build's mark: the name and place among the stations of those
    // texts where the texts alone would have found another station. A name or
    // place that cannot be read names no station.
    if (soMuc >= 4) {
        const lv::Str* ten = chu(ds, 3);
        const lv::Str* thutu = chu(ds, 4);
        int so = 0;
        if (ten == nullptr || thutu == nullptr || !lathutu(*thutu, so)) {
            i = 0;
            return false;
        }
        i = timtracngangcuaten(*km, *m, *ten, so);
        if (i != 0) return true;
    }
    // The chainage alone was the mark of a station that was then the last of
    // its texts: with more stations of those texts now, the cell cannot tell
    // which it was drawn for.
    if (const int cung = soTramCungChu(*this, *km, *m); cung > 1) {
        if (bao)
            dong.printf(u"\nBản vẽ trắc ngang này vẽ trước khi có %d cọc cùng lý trình Km%s+%s, không "
                        u"biết là của cọc nào: bạn vẽ lại trắc ngang rồi chọn lại.",
                        cung, *km, *m);
        i = 0;
        return false;
    }
    i = timtracngangcuao(*km, *m);
    return true;
}

void CDocData::ghixdatatracngang(DbObject* dt, lv::Str x, lv::Str y, lv::Str lytrinh, int kieu, lv::Str ten) {
    ghi(dt, kTracNgang, std::move(x), std::move(y), std::move(lytrinh), lv::format("%d", kieu), std::move(ten));
}

void CDocData::docxdatatracngang(DbObject* dt, double& x, double& y, lv::Str& lytrinh, int& kieu, lv::Str& ten) {
    std::vector<lv::Str> muc;
    (void)doc(dt, lv::Str(kTracNgang), "\nKhong co xdata mang ten TRACNGANG", muc);
    // What the mark does not hold reads as these.
    x = co(muc, 1) ? so(lay(muc, 1)) : 0.0;
    y = co(muc, 2) ? so(lay(muc, 2)) : 0.0;
    lytrinh = co(muc, 3) ? lay(muc, 3) : lv::Str(u"0+0.0");
    kieu = co(muc, 4) ? songuyen(lay(muc, 4)) : -1;
    ten = co(muc, 5) ? lay(muc, 5) : lv::Str(u"Khongten");
}

void CDocData::ghixdatatsduongcong(DbObject* dt, const lv::cad::Point3d& p1, const lv::cad::Point3d& p2,
                                   const lv::cad::Point3d& p3, const lv::cad::Point3d& p4, const lv::cad::Point3d& p5,
                                   const lv::cad::Point3d& p6, lv::Str ten, lv::Str goc, double r, double lct,
                                   double lsc, lv::Str morong, lv::Str sieucao, double p, double t, double k2,
                                   lv::Str cuoi, int n) {
    std::vector<lv::Str> muc;
    for (const lv::cad::Point3d* d : {&p1, &p2, &p3, &p4, &p5, &p6}) {
        muc.push_back(doichuoi(9, d->x));
        muc.push_back(doichuoi(9, d->y));
    }
    muc.push_back(ten);
    muc.push_back(goc);
    muc.push_back(doichuoibo0(n, r));
    muc.push_back(doichuoibo0(n, lct));
    muc.push_back(doichuoibo0(n, lsc));
    muc.push_back(morong);
    muc.push_back(sieucao);
    muc.push_back(doichuoibo0(n, p));
    muc.push_back(doichuoibo0(n, t));
    muc.push_back(doichuoibo0(n, k2));
    muc.push_back(cuoi);
    ghi(dt, kTsDuongCong, std::span<const lv::Str>(muc));
}

bool CDocData::ghilytrinhgiuaduongcong(DbObject* dt, lv::Str giua) {
    std::vector<lv::Str> muc;
    if (dt) {
        const ValueList ds = dt->xData(lv::Str(kTsDuongCong));
        for (size_t k = 1; k < ds.size(); ++k) muc.push_back(ds[k].str() ? *ds[k].str() : lv::Str());
    }
    if (muc.empty()) {
        if (dt) (void)dt->close();
        return false;
    }
    if (muc.size() < 23) muc.resize(23);
    muc[22] = std::move(giua);
    ghi(dt, kTsDuongCong, std::span<const lv::Str>(muc));
    return true;
}

bool CDocData::coxdatatsduongcong(const DbObject* dt) const {
    return dt != nullptr && !dt->xData(lv::Str(kTsDuongCong)).empty();
}

bool CDocData::docxdatatsduongcong(DbObject* dt, lv::cad::Point3d& p1, lv::cad::Point3d& p2, lv::cad::Point3d& p3,
                                   lv::cad::Point3d& p4, lv::cad::Point3d& p5, lv::cad::Point3d& p6, lv::Str& ten,
                                   lv::Str& goc, double& r, double& lct, double& lsc, lv::Str& morong, lv::Str& sieucao,
                                   double& p, double& t, double& k2, lv::Str& cuoi) {
    r = lct = lsc = p = t = k2 = 0;
    goc.clear();
    std::vector<lv::Str> muc;
    if (!doc(dt, lv::Str(kTsDuongCong), "\nKhong co xdata mang ten TSDUONGCONG", muc)) return false;
    lv::cad::Point3d* diem[] = {&p1, &p2, &p3, &p4, &p5, &p6};
    for (size_t k = 0; k < 6; ++k) {
        diem[k]->z = 0;
        if (co(muc, 2 * k + 1)) diem[k]->x = so(lay(muc, 2 * k + 1));
        if (co(muc, 2 * k + 2)) diem[k]->y = so(lay(muc, 2 * k + 2));
    }
    if (co(muc, 13)) ten = lay(muc, 13);
    if (co(muc, 14)) goc = lay(muc, 14);
    if (co(muc, 15)) r = so(lay(muc, 15));
    if (co(muc, 16)) lct = so(lay(muc, 16));
    if (co(muc, 17)) lsc = so(lay(muc, 17));
    if (co(muc, 18)) morong = lay(muc, 18);
    if (co(muc, 19)) sieucao = lay(muc, 19);
    if (co(muc, 20)) p = so(lay(muc, 20));
    if (co(muc, 21)) t = so(lay(muc, 21));
    if (co(muc, 22)) k2 = so(lay(muc, 22));
    if (co(muc, 23)) cuoi = lay(muc, 23);
    return true;
}

void CDocData::ghixdatathututhanh(DbObject* dt, int thutu) { ghi(dt, kThuTuThanh, lv::format("%d", thutu)); }

void CDocData::docxdatathututhanh(DbObject* dt, int& thutu) {
    thutu = 0;
    std::vector<lv::Str> muc;
    if (!doc(dt, lv::Str(kThuTuThanh), "\nKhong co xdata mang ten THUTUTHANH", muc)) return;
    if (co(muc, 1)) thutu = songuyen(lay(muc, 1));
}

namespace {

// An application's name, as CAD programs compare them: ASCII letters in either case.
bool cungTen(const lv::Str& a, std::string_view b) {
    const std::u16string_view t = a.units();
    if (t.size() != b.size()) return false;
    for (std::size_t k = 0; k < t.size(); ++k) {
        const char16_t c = t[k] >= u'a' && t[k] <= u'z' ? static_cast<char16_t>(t[k] - u'a' + u'A') : t[k];
        if (c != static_cast<char16_t>(b[k])) return false;
    }
    return true;
}

// The items of one application's data in a list of every application's.
template <class F>
void moiUngDung(const lv::cad::ValueList& ds, F&& f) {
    for (std::size_t dau = 0; dau < ds.size();) {
        std::size_t cuoi = dau + 1;
        while (cuoi < ds.size() && ds[cuoi].code != lv::cad::code::XAppName) ++cuoi;
        if (const lv::Str* ten = ds[dau].str()) f(*ten, dau, cuoi);
        dau = cuoi;
    }
}

} // namespace

void CDocData::ghinhanmatramtrenbanve(const lv::cad::Database& db, const std::set<lv::Str>& lop) {
    const lv::cad::ValueList* truoc = nullptr; // the entities of one cell share their mark
    std::uint32_t lonNhat = 0, maTruoc = 0;
    bool cuaTuyenTruoc = false;
    // Every object in handle order, without a look-up for each: the model
    // space's entities are those without an owner.
    db.forEachObject([&](std::uint64_t, const lv::cad::DbObject* o) {
        if (!o || o->isErased() || !o->isEntity() || o->ownerId()) return;
        const lv::cad::ValueList& ds = o->allXData();
        if (ds.empty() || &ds == truoc) return;
        truoc = &ds;
        std::uint32_t ma = 0;
        moiUngDung(ds, [&](const lv::Str& ten, std::size_t dau, std::size_t cuoi) {
            const std::size_t soMuc = cuoi - dau - 1;
            const bool la =
                (soMuc >= 1 && cungTen(ten, "MATRAM")) || ((soMuc == 3 || soMuc == 5) && cungTen(ten, "LYTRINHTN"));
            if (const lv::Str* chu = la ? ds[cuoi - 1].str() : nullptr) ma = somatram(*chu);
        });
        if (ma == 0) return;
        // Only the current route's own may be numbers it gave; another route's are held alike.
        const auto* e = lv::cad::cast<const lv::cad::Entity>(o);
        const bool cuaTuyen = e && lop.count(e->layer()) != 0;
        if (ma == maTruoc && cuaTuyen == cuaTuyenTruoc) return; // the next entity of the same cell
        maTruoc = ma;
        cuaTuyenTruoc = cuaTuyen;
        lonNhat = std::max(lonNhat, ma);
        if (cuaTuyen) ghinhanmatram(ma);
        else matramdaco.insert(ma);
    });
    if (lonNhat >= matramtiep) matramtiep = lonNhat + 1;
}

void CDocData::baokhongcomatram(const std::vector<int>& tram) const {
    if (tram.empty()) return;
    std::vector<lv::Str> ten;
    for (const int i : tram)
        if (i >= 1 && i < kSoPhanTu) {
            const auto k = static_cast<size_t>(i);
            ten.push_back(lv::duan::tenTram(tenmatcat[k], lytrinhkm[k], lytrinhm[k]));
        }
    lv::cad::commandLine().print(lv::Str(u"\nKhông còn số hiệu cọc nào để cấp (số liệu số hiệu của tuyến bị hỏng), "
                                         u"các trắc ngang sau không có số hiệu, bản vẽ của chúng được nhận theo lý "
                                         u"trình và tên cọc: ") +
                                 lv::duan::noiTenTram(ten) + lv::Str("."));
}
