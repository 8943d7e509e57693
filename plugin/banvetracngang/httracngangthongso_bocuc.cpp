// The cross-section sheets of the current route: the settings copied between
// the records and the sheet object, the start point, and the sheets laid out
// in columns of sheets, each a grid of cells, one station per cell.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <vector>

#include "banghi.h"
#include "cad/database.h"
#include "cad/document.h"
#include "cad/host.h"
#include "cad/opened.h"
#include "cad/selection.h"
#include "cdata.h"
#include "cdocdata.h"
#include "duan/giuthietke.h"
#include "htbinhdothongso.h"
#include "httracngangthongso.h"
#include "khelop.h"
#include "lenh.h"
#include "ui/prompt.h"

using lv::Str;

namespace {

// Both directions of the copy in one list, so the two cannot drift apart.
template <class Obj, class Doc, class Data>
void moiTruong(Obj& o, Doc& d, Data& data, bool vaoDoiTuong) {
    auto cap = [vaoDoiTuong](auto& thanhVien, auto& truong) {
        if (vaoDoiTuong) thanhVien = truong;
        else truong = thanhVien;
    };
    cap(o.kieunhapdaydu, d.kieunhapdaydu);
    cap(o.kieunhapsotracngang, d.kieunhapsotracngang);
    cap(o.tylengang, d.tylengang);
    cap(o.tyledung, d.tyledung);
    cap(o.sohang, d.sohang);
    cap(o.socot, d.socot);
    cap(o.khungcaodotk, d.khungcaodotk);
    cap(o.khungkcthietke, d.khungkcthietke);
    cap(o.khungcaodotn, d.khungcaodotn);
    cap(o.khungkctunhien, d.khungkctunhien);
    cap(o.chuatren, d.chuatren);
    cap(o.chuaduoi, d.chuaduoi);
    cap(o.chuatrai, d.chuatrai);
    cap(o.chuaphai, d.chuaphai);
    cap(o.caotranggiay, d.caotranggiay);
    cap(o.rongtranggiay, d.rongtranggiay);
    cap(o.caochutracngang, d.caochutracngang);
    cap(o.khoangcachtrang, d.khoangcachtrang);
    cap(o.sotrangcot, d.sotrangcot);
    cap(o.chantaluytraigannhat, d.chantaluytraigannhat);
    cap(o.chantaluyphaigannhat, d.chantaluyphaigannhat);
    cap(o.toMauTracNgang(), d.toMauTracNgang());
    cap(o.ghiChuTracNgang(), d.ghiChuTracNgang());
    cap(o.ghivet, d.ghivet);
    cap(o.solecaodo, d.solecaodo);
    cap(o.solekhoangcach, d.solekhoangcach);
    cap(o.solekhoiluong, d.solekhoiluong);
    cap(o.hatchdaodapmathh, d.hatchdaodapmathh);
    cap(o.tylehatchdaodapmathh, d.tylehatchdaodapmathh);
    cap(o.hatchdaodapmorong, d.hatchdaodapmorong);
    cap(o.tylehatchdaodapmorong, d.tylehatchdaodapmorong);
    cap(o.hatchdaodapngoai, d.hatchdaodapngoai);
    cap(o.tylehatchdaodapngoai, d.tylehatchdaodapngoai);
    cap(o.hatchdanhcap, d.hatchdanhcap);
    cap(o.tylehatchdanhcap, d.tylehatchdanhcap);
    cap(o.hatchvethuuco, d.hatchvethuuco);
    cap(o.tylehatchvethuuco, d.tylehatchvethuuco);
    cap(o.hatchbovia, d.hatchbovia);
    cap(o.tylehatchbovia, d.tylehatchbovia);
    cap(o.vevlmorong, data.vevlmorong);
    cap(o.vevlgiacole, data.vevlgiacole);
    for (std::size_t k = 0; k < o.vekyhieu.size(); ++k)
        cap(o.vekyhieu[k], d.vekyhieu[static_cast<std::size_t>(httracngangthongso::kyHieuBanGhi[k])]);
    cap(o.ghidodoc, d.ghidodoc);
    cap(o.ghidaokhuon, d.ghidaokhuon);
    cap(o.tdaokhuon, d.tdaokhuon);
    cap(o.giatri368, d.giatri368);
}

} // namespace

void httracngangthongso::layTuBanGhi() { moiTruong(*this, layCDocData(), layCData(), true); }

void httracngangthongso::ghiVaoBanGhi() { moiTruong(*this, layCDocData(), layCData(), false); }

bool httracngangthongso::kichThuocO(bool bao) {
    // Counts and scales of the records may come from a file: the layout
    // divides by them, so a value below 1 stops here with nothing erased.
    if (sohang < 1 || socot < 1 || sotrangcot < 1 || tylengang < 1 || tyledung < 1) {
        if (bao)
            lv::ui::messageBox(Str("Số hàng, số cột, số trang trên một cột và tỷ lệ của trắc ngang phải lớn hơn 0."));
        return false;
    }
    caoomatcat = (caotranggiay - chuatren - chuaduoi) / sohang;
    rongomatcat = (rongtranggiay - chuatrai - chuaphai) / socot;
    return true;
}

template <class Khung, class O>
void httracngangthongso::boCuc(Khung&& khung, O&& o) const {
    const CDocData& doc = layCDocData();
    const double H = caotranggiay;
    const double W = rongtranggiay;
    const double G = khoangcachtrang;
    double x0 = doc.diembatdauve_x;
    double yTren = doc.diembatdauve_y;
    int c = 0;
    int i = 0;
    for (;;) {
        ++c;
        double xc = x0 + chuatrai + rongomatcat / 2;
        khung(x0, yTren);
        do {
            double y = yTren - chuatren;
            do {
                ++i;
                y -= caoomatcat;
                if (i <= doc.sotracngang) o(xc, y, i);
            } while (i % sohang != 0);
            xc += rongomatcat;
        } while (i % (sohang * socot) != 0);
        yTren = yTren - H - G;
        if (c % sotrangcot != 0) continue;
        x0 = x0 + W + G;
        yTren = doc.diembatdauve_y;
        if (i >= doc.sotracngang) break;
    }
}

std::optional<KhungTracNgang> httracngangthongso::khungTheoBanGhi() {
    if (layCDocData().sotracngang < 1) return std::nullopt;
    layTuBanGhi();
    if (!kichThuocO(false)) return std::nullopt;
    KhungTracNgang k = khungTuDiemBatDau();
    boCuc([&k](double, double) { ++k.sotrang; }, [](double, double, int) {});
    return k;
}

KhungTracNgang httracngangthongso::khungTuDiemBatDau() const {
    const CDocData& doc = layCDocData();
    return {doc.diembatdauve_x,
            doc.diembatdauve_y,
            rongtranggiay,
            caotranggiay,
            khoangcachtrang,
            sotrangcot,
            0,
            {},
            {},
            {}};
}

bool httracngangthongso::oCuaTram(int i, lv::cad::Point2d& duoiTrai, lv::cad::Point2d& trenPhai) {
    if (i < 1 || i > layCDocData().sotracngang) return false;
    layTuBanGhi();
    if (!kichThuocO(false)) return false;
    boCuc([](double, double) {},
          [&](double x, double y, int k) {
              if (k != i) return;
              duoiTrai = {x - rongomatcat / 2, y};
              trenPhai = {x + rongomatcat / 2, y + caoomatcat};
          });
    return true;
}

namespace {

const char16_t* const kKhungTracNgang = u"KHUNGTRACNGANG";
// The layout the records gave when this program last wrote them, kept beside
// the sheets' place: records another build changed since give another.
const char16_t* const kBoCucTracNgang = u"BOCUCTRACNGANG";
// What the last redraw appended: its first and end handle, then each handle's
// imprint, eight hexadecimal digits each, in binary chunks.
const char16_t* const kDaVeTracNgang = u"DAVETRACNGANG";
constexpr int kMaKhucNhiPhan = 1004;
constexpr std::size_t kInMotKhuc = 31; // 124 bytes: a chunk holds 127 at most

static_assert(KhungTracNgang::kToiDaTrang == CDocData::kSoPhanTu, "a sheet holds one station at least");

// f(x, y) on the entity's points as entityPoints gives them, until f answers
// false: lines, texts and hatches, nearly all a sheet holds, without a copy.
template <class F>
void moiDiem(const lv::cad::Line& l, F&& f) {
    if (f(l.start.x, l.start.y)) (void)f(l.end.x, l.end.y);
}
template <class F>
void moiDiem(const lv::cad::Text& t, F&& f) {
    (void)f(t.position.x, t.position.y);
}
template <class F>
void moiDiem(const lv::cad::Hatch& h, F&& f) {
    for (const auto& vong : h.loops)
        for (const auto& p : vong.points)
            if (!f(p.x, p.y)) return;
}
template <class F>
void moiDiem(const lv::cad::Entity& e, F&& f) {
    // The class itself first: a cast walks the classes up to the root.
    const lv::cad::ClassDesc* loai = e.isA();
    if (loai == lv::cad::Line::desc()) {
        moiDiem(static_cast<const lv::cad::Line&>(e), f);
    } else if (loai == lv::cad::Text::desc()) {
        moiDiem(static_cast<const lv::cad::Text&>(e), f);
    } else if (loai == lv::cad::Hatch::desc()) {
        moiDiem(static_cast<const lv::cad::Hatch&>(e), f);
    } else if (const auto* l = lv::cad::cast<lv::cad::Line>(&e)) {
        moiDiem(*l, f);
    } else if (const auto* t = lv::cad::cast<lv::cad::Text>(&e)) {
        moiDiem(*t, f);
    } else if (const auto* h = lv::cad::cast<lv::cad::Hatch>(&e)) {
        moiDiem(*h, f);
    } else {
        for (const lv::cad::Point3d& p : lv::cad::entityPoints(e))
            if (!f(p.x, p.y)) return;
    }
}

} // namespace

std::uint32_t inDoiTuong(const lv::cad::Entity& e) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    const auto tron = [&h](std::uint64_t b) {
        h = (h ^ b) * 0x100000001b3ull;
        h ^= h >> 31;
    };
    const auto so = [&tron](double v) {
        std::uint64_t b = 0;
        if (v != 0) std::memcpy(&b, &v, sizeof b); // -0 and 0 alike
        tron(b);
    };
    const lv::cad::ClassDesc* loai = e.isA();
    tron(loai == lv::cad::Line::desc()    ? 1
         : loai == lv::cad::Text::desc()  ? 2
         : loai == lv::cad::Hatch::desc() ? 3
                                          : 4);
    moiDiem(e, [&so](double x, double y) {
        so(x);
        so(y);
        return true;
    });
    if (const auto* t = lv::cad::cast<lv::cad::Text>(&e)) so(t->height);
    const auto v = static_cast<std::uint32_t>(h ^ (h >> 32));
    return v != 0 ? v : 1;
}

void httracngangthongso::vetracngang_tn() {
    CDocData& doc = layCDocData();
    if (doc.sotracngang < 1) {
        lv::ui::messageBox(Str("Chưa có số liệu trong bộ nhớ, bạn chưa lấy số liệu từ bình đồ, hoặc chưa mở file."),
                           lv::ui::Buttons::OkCancel);
        return;
    }
    layTuBanGhi();
    if (hienthongso && doModal() == lv::ui::IdOk) ghiVaoBanGhi();
    if (!kichThuocO(true)) return;
    if (chondiembatdau) {
        lv::cad::Point3d p;
        if (lv::cad::input().getPoint(Str("\nChọn điển bắt đầu vẽ trắc ngang : "), p) != lv::cad::InputStatus::Normal)
            throw DungLenh{};
        doc.diembatdauve_x = p.x;
        doc.diembatdauve_y = p.y;
    }
    // Erased where the sheets were drawn last, drawn where the settings put them now.
    std::optional<KhungTracNgang>& khung = layCData().khungtracngang;
    std::vector<lv::cad::ObjectId> giu;
    if (khung) xoatracngang(*khung, giu);

    const Str& khungNgoai = layCData().tenlayer[kLopKhungNgoaiTn];
    const double H = caotranggiay;
    const double W = rongtranggiay;
    // The sheets counted first, so that what is drawn is judged against all of them.
    KhungTracNgang moi = khungTuDiemBatDau();
    boCuc([&moi](double, double) { ++moi.sotrang; }, [](double, double, int) {});
    lv::cad::Database* db = lv::cad::workingDatabase();
    const std::uint64_t dau = db ? db->handseed() : 0;
    boCuc(
        [&](double x0, double yTren) {
            veraLineEntity(x0, yTren, x0 + W, yTren, khungNgoai);
            veraLineEntity(x0, yTren - H, x0 + W, yTren - H, khungNgoai);
            veraLineEntity(x0, yTren, x0, yTren - H, khungNgoai);
            veraLineEntity(x0 + W, yTren, x0 + W, yTren - H, khungNgoai);
        },
        [this](double x, double y, int i) { vequa_acad(x, y, i); });
    if (db) ghiNgoai(*db, dau, moi);
    khung = moi;
    if (db) baoBanVeGiu(*db, giu, moi);
}

void httracngangthongso::baoBanVeGiu(const lv::cad::Database& db, const std::vector<lv::cad::ObjectId>& giu,
                                     const KhungTracNgang& moi) {
    // Each station once, by the cells the user's entities were drawn for:
    // those the new sheets now lie over, with where they stand, and the rest.
    struct Duoi {
        Str ten;
        double trai, duoi, phai, tren;
    };
    std::vector<Str> ngoai;
    std::vector<Duoi> duoi;
    const auto daNeu = [this](const Str& t) {
        return daNeuNgoai && std::find(daNeuNgoai->begin(), daNeuNgoai->end(), t) != daNeuNgoai->end();
    };
    for (const lv::cad::ObjectId id : giu) {
        const lv::cad::DbObject* o = db.peek(id);
        if (!o || !o->isEntity() || o->isErased()) continue;
        const auto& e = static_cast<const lv::cad::Entity&>(*o);
        const Str ten = tenTramCuaDauVe(e);
        if (ten.isEmpty() || daNeu(ten)) continue;
        if (!trongKhungTracNgang(moi, e)) {
            if (std::find(ngoai.begin(), ngoai.end(), ten) == ngoai.end()) ngoai.push_back(ten);
            continue;
        }
        auto it = std::find_if(duoi.begin(), duoi.end(), [&ten](const Duoi& d) { return d.ten == ten; });
        moiDiem(e, [&](double x, double y) {
            if (it == duoi.end()) {
                duoi.push_back({ten, x, y, x, y});
                it = std::prev(duoi.end());
            }
            it->trai = std::min(it->trai, x);
            it->duoi = std::min(it->duoi, y);
            it->phai = std::max(it->phai, x);
            it->tren = std::max(it->tren, y);
            return true;
        });
    }
    // A station both under the sheets and away from them is named where it lies under them.
    std::erase_if(ngoai, [&duoi](const Str& t) {
        return std::any_of(duoi.begin(), duoi.end(), [&t](const Duoi& d) { return d.ten == t; });
    });
    if (daNeuNgoai) {
        daNeuNgoai->insert(daNeuNgoai->end(), ngoai.begin(), ngoai.end());
        for (const Duoi& d : duoi) daNeuNgoai->push_back(d.ten);
    }
    if (!ngoai.empty())
        lv::cad::commandLine().print(Str(u"\nCác bản vẽ trắc ngang sau nằm ngoài các tờ trắc ngang chương trình vẽ, "
                                         u"được giữ nguyên với số liệu cũ: ") +
                                     lv::duan::noiTenTram(ngoai) + Str("."));
    if (duoi.empty()) return;
    Str ds;
    for (const Duoi& d : duoi) {
        if (!ds.isEmpty()) ds += Str(", ");
        ds += lv::format(u"%s từ (%.3f, %.3f) đến (%.3f, %.3f)", d.ten, d.trai, d.duoi, d.phai, d.tren);
    }
    lv::cad::commandLine().print(Str(u"\nCác tờ trắc ngang chương trình vừa vẽ nằm đè lên các bản vẽ trắc ngang sau, "
                                     u"được giữ nguyên với số liệu cũ: ") +
                                 ds + Str("."));
}

namespace {

void themHopNgoai(const lv::cad::Entity& e, KhungTracNgang& k) {
    bool co = false;
    std::array<double, 4> h{};
    moiDiem(e, [&](double x, double y) {
        h = co ? std::array{std::min(h[0], x), std::min(h[1], y), std::max(h[2], x), std::max(h[3], y)}
               : std::array{x, y, x, y};
        co = true;
        return true;
    });
    if (co) k.ngoai.push_back(h);
}

} // namespace

void httracngangthongso::ghiNgoai(const lv::cad::Database& db, std::uint64_t dau, KhungTracNgang& k) {
    // What was appended since is at the model space's end, with the handles
    // given since, in the order it was drawn.
    const std::vector<lv::cad::ObjectId>& ids = db.modelSpace();
    const std::uint64_t cuoi = db.handseed();
    // A run of handles no redraw gives is not kept: the place alone then decides.
    const bool giuDaVe = cuoi > dau && cuoi - dau <= DaVe::kToiDa;
    k.dave = giuDaVe ? DaVe{dau, cuoi, std::vector<std::uint32_t>(cuoi - dau, 0)} : DaVe{};
    auto tu = ids.end();
    while (tu != ids.begin() && std::prev(tu)->handle >= dau && std::prev(tu)->handle < cuoi) --tu;
    KhungTracNgang::To gan;
    for (auto it = tu; it != ids.end(); ++it) {
        const lv::cad::DbObject* o = db.peek(*it);
        if (!o || !o->isEntity() || o->isErased()) continue;
        const auto& e = static_cast<const lv::cad::Entity&>(*o);
        if (giuDaVe) k.dave.in[it->handle - dau] = inDoiTuong(e);
        if (!trongKhungTracNgang(k, e, &gan)) themHopNgoai(e, k);
    }
}

namespace {

// The layout part of a sheets' place: all but the boxes drawn outside.
bool cungBoCuc(const KhungTracNgang& a, const KhungTracNgang& b) {
    const double le = 1e-9 * (std::abs(a.x) + std::abs(a.y) + a.rong + a.cao + 1);
    return std::abs(a.x - b.x) <= le && std::abs(a.y - b.y) <= le && std::abs(a.rong - b.rong) <= le &&
           std::abs(a.cao - b.cao) <= le && std::abs(a.cach - b.cach) <= le && a.sotrangcot == b.sotrangcot &&
           a.sotrang == b.sotrang;
}

Str hex(std::uint64_t v, int so) {
    std::u16string s(static_cast<std::size_t>(so), u'0');
    for (int k = so - 1; k >= 0; --k, v >>= 4) s[static_cast<std::size_t>(k)] = u"0123456789ABCDEF"[v & 15];
    return Str(std::move(s));
}

// The digits of a whole text; false for anything else or too many of them.
bool docHex(const Str& s, std::size_t tu, std::size_t so, std::uint64_t& v) {
    if (so > 16 || tu + so > s.units().size()) return false;
    v = 0;
    for (std::size_t k = tu; k < tu + so; ++k) {
        const char16_t c = s.units()[k];
        const int d = c >= u'0' && c <= u'9'   ? c - u'0'
                      : c >= u'A' && c <= u'F' ? c - u'A' + 10
                      : c >= u'a' && c <= u'f' ? c - u'a' + 10
                                               : -1;
        if (d < 0) return false;
        v = v << 4 | static_cast<std::uint64_t>(d);
    }
    return true;
}

void themDaVe(lv::cad::ValueList& ds, const DaVe& v) {
    ds.emplace_back(lv::cad::code::XString, hex(v.dau, 16));
    ds.emplace_back(lv::cad::code::XString, hex(v.cuoi, 16));
    for (std::size_t k = 0; k < v.in.size(); k += kInMotKhuc) {
        std::u16string khuc;
        khuc.reserve(8 * kInMotKhuc);
        for (std::size_t j = k; j < v.in.size() && j < k + kInMotKhuc; ++j) khuc += hex(v.in[j], 8).units();
        ds.emplace_back(kMaKhucNhiPhan, Str(std::move(khuc)));
    }
}

// What a record says was appended; none unless every part of it reads.
DaVe docDaVe(const lv::cad::ValueList& ds) {
    DaVe v;
    if (ds.size() < 3 || !ds[1].str() || !ds[2].str()) return {};
    const Str& dau = *ds[1].str();
    const Str& cuoi = *ds[2].str();
    if (!docHex(dau, 0, dau.units().size(), v.dau) || !docHex(cuoi, 0, cuoi.units().size(), v.cuoi) ||
        v.cuoi <= v.dau || v.cuoi - v.dau > DaVe::kToiDa)
        return {};
    v.in.reserve(v.cuoi - v.dau);
    for (std::size_t k = 3; k < ds.size(); ++k) {
        const Str* khuc = ds[k].str();
        if (!khuc || ds[k].code != kMaKhucNhiPhan || khuc->units().size() % 8 != 0) return {};
        for (std::size_t j = 0; j < khuc->units().size(); j += 8) {
            std::uint64_t in = 0;
            if (!docHex(*khuc, j, 8, in) || v.in.size() >= v.cuoi - v.dau) return {};
            v.in.push_back(static_cast<std::uint32_t>(in));
        }
    }
    return v.co() ? v : DaVe{};
}

std::optional<KhungTracNgang> docBoCuc(const lv::cad::ValueList& ds) {
    if (ds.size() < 8) return std::nullopt;
    const auto dem = [&ds](std::size_t k) {
        const double v = ds[k].number();
        return v >= 0 && v <= 1e6 ? static_cast<int>(v) : 0;
    };
    return KhungTracNgang{
        ds[1].number(), ds[2].number(), ds[3].number(), ds[4].number(), ds[5].number(), dem(6), dem(7), {}, {}, {}};
}

// A box of what was drawn outside the sheets is one entity's of a cell:
// finite, no larger than a sheet, above or below the sheets' columns.
bool hopLeHopNgoai(const KhungTracNgang& k, const std::array<double, 4>& h) {
    if (!std::all_of(h.begin(), h.end(), [](double v) { return std::isfinite(v); }) || h[2] < h[0] || h[3] < h[1] ||
        h[2] - h[0] > k.rong || h[3] - h[1] > k.cao)
        return false;
    const double soCot = std::ceil(static_cast<double>(k.sotrang) / k.sotrangcot);
    const double le = 1e-6 * (k.rong + k.cao);
    return h[0] >= k.x - le && h[2] <= k.x + soCot * (k.rong + k.cach) - k.cach + le;
}

void themBoCuc(lv::cad::ValueList& ds, const KhungTracNgang& k) {
    for (const double v : {k.x, k.y, k.rong, k.cao, k.cach}) ds.emplace_back(lv::cad::code::XReal, v);
    ds.emplace_back(lv::cad::code::XInt32, static_cast<std::int32_t>(k.sotrangcot));
    ds.emplace_back(lv::cad::code::XInt32, static_cast<std::int32_t>(k.sotrang));
}

} // namespace

void docKhungTracNgang(const lv::cad::DbObject& banGhi) {
    std::optional<KhungTracNgang>& khung = layCData().khungtracngang;
    const std::optional<KhungTracNgang> theoBanGhi = httracngangthongso().khungTheoBanGhi();
    const lv::cad::ValueList ds = banGhi.xData(Str(kKhungTracNgang));
    std::optional<KhungTracNgang> daGhi = docBoCuc(ds);
    DaVe daVe = docDaVe(banGhi.xData(Str(kDaVeTracNgang)));
    // A place no sheets can have been drawn at is no place: as a record
    // without one, the records' layout is taken.
    if (!daGhi || !daGhi->hopLe()) {
        khung = theoBanGhi;
        if (khung) khung->dave = std::move(daVe);
        return;
    }
    khung = std::move(daGhi);
    for (std::size_t k = 8; k + 3 < ds.size(); k += 4) {
        const std::array<double, 4> h{ds[k].number(), ds[k + 1].number(), ds[k + 2].number(), ds[k + 3].number()};
        if (hopLeHopNgoai(*khung, h)) khung->ngoai.push_back(h);
    }
    if (daVe.co()) {
        // What was drawn is known: the records' layout matters only where
        // another build has drawn the sheets there since, taking these away.
        khung->dave = std::move(daVe);
        if (theoBanGhi && !cungBoCuc(*khung, *theoBanGhi)) khung->khac.push_back(*theoBanGhi);
        return;
    }
    // Records changed by a build that does not keep the sheets' place: its
    // redraws drew them where the records lay them out.
    const std::optional<KhungTracNgang> boCuc = docBoCuc(banGhi.xData(Str(kBoCucTracNgang)));
    if (theoBanGhi && !(boCuc && cungBoCuc(*boCuc, *theoBanGhi)) && !cungBoCuc(*khung, *theoBanGhi))
        khung->khac.push_back(*theoBanGhi);
}

void ghiKhungTracNgang(lv::cad::DbObject& banGhi) {
    const std::optional<KhungTracNgang>& khung = layCData().khungtracngang;
    if (!khung) return;
    lv::cad::Database* db = banGhi.database();
    const Str ungDung(kKhungTracNgang), boCuc(kBoCucTracNgang);
    if (db) (void)db->regApp(ungDung); // refused only for an empty name
    lv::cad::ValueList ds;
    ds.emplace_back(lv::cad::code::XAppName, ungDung);
    themBoCuc(ds, *khung);
    for (const auto& h : khung->ngoai)
        for (const double v : h) ds.emplace_back(lv::cad::code::XReal, v);
    // The record is open for write: the write-backs cannot be refused here.
    (void)banGhi.setXData(std::move(ds));
    // Until the sheets are drawn again, another build's place stays in doubt.
    lv::cad::ValueList dau;
    dau.emplace_back(lv::cad::code::XAppName, boCuc);
    if (const std::optional<KhungTracNgang> theoBanGhi = httracngangthongso().khungTheoBanGhi();
        theoBanGhi && khung->khac.empty()) {
        if (db) (void)db->regApp(boCuc);
        themBoCuc(dau, *theoBanGhi);
    }
    (void)banGhi.setXData(std::move(dau));
    // Emptied where nothing is known of what was drawn.
    const Str daVe(kDaVeTracNgang);
    lv::cad::ValueList ve;
    ve.emplace_back(lv::cad::code::XAppName, daVe);
    if (khung->dave.co()) {
        if (db) (void)db->regApp(daVe);
        themDaVe(ve, khung->dave);
    }
    (void)banGhi.setXData(std::move(ve));
}

namespace {

const lv::cad::ClassDesc* const kLine = lv::cad::Line::desc();
const lv::cad::ClassDesc* const kText = lv::cad::Text::desc();
const lv::cad::ClassDesc* const kHatch = lv::cad::Hatch::desc();

// The first point moiDiem gives of a line, a text or a hatch.
bool diemDau(const lv::cad::Entity& e, double& x, double& y) {
    const lv::cad::ClassDesc* loai = e.isA();
    if (loai == kLine) {
        const auto& l = static_cast<const lv::cad::Line&>(e);
        x = l.start.x;
        y = l.start.y;
        return true;
    }
    if (loai == kText) {
        const auto& t = static_cast<const lv::cad::Text&>(e);
        x = t.position.x;
        y = t.position.y;
        return true;
    }
    if (loai == kHatch) {
        for (const auto& vong : static_cast<const lv::cad::Hatch&>(e).loops)
            if (!vong.points.empty()) {
                x = vong.points.front().x;
                y = vong.points.front().y;
                return true;
            }
    }
    return false;
}

[[gnu::noinline]] bool trongKhungTracNgangDu(const KhungTracNgang& k, const lv::cad::Entity& e,
                                             KhungTracNgang::To* gan);

} // namespace

bool trongKhungTracNgang(const KhungTracNgang& k, const lv::cad::Entity& e, KhungTracNgang::To* gan) {
    // Nearly every entity a redraw meets starts well inside the sheet of the one before.
    double x = 0, y = 0;
    if (gan && diemDau(e, x, y) && gan->trong(x, y)) return true;
    return trongKhungTracNgangDu(k, e, gan);
}

namespace {

bool trongKhungTracNgangDu(const KhungTracNgang& k, const lv::cad::Entity& e, KhungTracNgang::To* gan) {
    const double le = 1e-6 * (k.rong + k.cao);
    bool co = false, trong = false, trenKhung = true;
    moiDiem(e, [&](double x, double y) {
        co = true;
        if ((trong = k.chua(x, y, -le, gan))) return false;
        trenKhung = trenKhung && k.chua(x, y, le);
        return true;
    });
    if (!co) return false;
    if (trong || trenKhung) return true;
    for (const auto& h : k.ngoai) {
        bool het = true;
        moiDiem(e, [&](double x, double y) { return het = KhungTracNgang::trongHop(h, x, y); });
        if (het) return true;
    }
    return std::any_of(k.khac.begin(), k.khac.end(),
                       [&e](const KhungTracNgang& khac) { return trongKhungTracNgangDu(khac, e, nullptr); });
}

} // namespace

const KhungTracNgang* noiBanKhacVe(const KhungTracNgang& k, const lv::cad::Database& db) {
    if (!k.dave.co()) return nullptr;
    std::size_t dung = 0;
    for (std::uint64_t h = k.dave.dau; h < k.dave.cuoi; ++h) {
        const std::uint32_t in = k.dave.in[h - k.dave.dau];
        if (in == 0) continue;
        const lv::cad::DbObject* o = db.peek(lv::cad::ObjectId{h});
        if (o && o->isEntity() && !o->isErased() && inDoiTuong(static_cast<const lv::cad::Entity&>(*o)) == in) ++dung;
    }
    if (dung * 2 >= k.dave.so()) return nullptr;
    return k.khac.empty() ? &k : &k.khac.front();
}

bool laCuaChuongTrinh(const KhungTracNgang& k, const lv::cad::Database& db, const lv::cad::Entity& e) {
    if (!k.dave.co()) return trongKhungTracNgang(k, e);
    if (const std::uint32_t in = k.dave.inCua(e.objectId().handle)) return in == inDoiTuong(e);
    const KhungTracNgang* noi = noiBanKhacVe(k, db);
    return noi && trongKhungTracNgang(*noi, e);
}
