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
#include <unordered_map>
#include <variant>
#include <vector>

#include "banghi.h"
#include "banvetracngang/phanbanve.h"
#include "cad/database.h"
#include "cad/document.h"
#include "cad/entities.h"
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
    KhungTracNgang k;
    k.x = doc.diembatdauve_x;
    k.y = doc.diembatdauve_y;
    k.rong = rongtranggiay;
    k.cao = caotranggiay;
    k.cach = khoangcachtrang;
    k.sotrangcot = sotrangcot;
    k.chuatrai = chuatrai;
    k.chuatren = chuatren;
    k.rongo = rongomatcat;
    k.caoo = caoomatcat;
    k.sohang = sohang;
    k.socot = socot;
    return k;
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
// The cells the last redraw drew: the sheets' place and the cells' layout
// they were drawn in, then each cell's mark key and count, six bytes a cell
// (little-endian, in hexadecimal) in binary chunks.
const char16_t* const kOTracNgang = u"OTRACNGANG";
// An earlier build's record of each handle it drew: dropped when the sheets
// are recorded anew, as nothing reads it any more.
const char16_t* const kDaVeTracNgang = u"DAVETRACNGANG";
// What each cell drew beyond its frame, beside the cells: how many boxes,
// then in binary chunks a bit a cell (from the first cell's, the lowest bit
// first) set for each cell that has one, then each box as five bytes: the
// power of two its unit is, and its left, bottom, right and top sides from its
// frame's in whole units widened outwards (signed bytes). An earlier build
// kept the boxes as reals in kOTracNgang, where this build still reads them.
const char16_t* const kVuotTracNgang = u"VUOTTRACNGANG";
constexpr int kMaKhucNhiPhan = 1004;
constexpr std::size_t kOMotKhuc = 21; // 126 bytes: a chunk holds 127 at most
constexpr double kVoCung = 1e300;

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
    std::vector<BanVeGiu> giu, khongRo;
    std::vector<std::uint32_t> khoaTram;
    const std::shared_ptr<BanVeDaGom> conLai = xoatracngang(khung, giu, khongRo, &khoaTram);

    const Str& khungNgoai = layCData().tenlayer[kLopKhungNgoaiTn];
    const double H = caotranggiay;
    const double W = rongtranggiay;
    // The sheets counted first, so that what is drawn is judged against all of them.
    KhungTracNgang moi = khungTuDiemBatDau();
    boCuc([&moi](double, double) { ++moi.sotrang; }, [](double, double, int) {});
    lv::cad::Database* db = lv::cad::workingDatabase();
    const std::uint64_t dau = db ? db->handseed() : 0;
    // A sheet's side carries no station, only where it was drawn.
    const auto canh = [&](double x1, double y1, double x2, double y2) {
        auto l = std::make_unique<lv::cad::Line>(lv::cad::Point3d{x1, y1, 0}, lv::cad::Point3d{x2, y2, 0});
        doc.ghidauvetn(*l, -1);
        (void)l->setLayer(khungNgoai);
        (void)htbinhdothongso::veraEntity(std::move(l));
    };
    boCuc(
        [&](double x0, double yTren) {
            canh(x0, yTren, x0 + W, yTren);
            canh(x0, yTren - H, x0 + W, yTren - H);
            canh(x0, yTren, x0, yTren - H);
            canh(x0 + W, yTren, x0 + W, yTren - H);
        },
        [this](double x, double y, int i) { vequa_acad(x, y, i); });
    if (db && conLai) {
        // What stayed and what was drawn, appended at the model space's end
        // with the handles given since: the record of the cells is read off
        // what was drawn, and the next command reads the drawing through the
        // whole while nothing has changed since.
        const std::vector<lv::cad::ObjectId>& ids = db->modelSpace();
        auto tu = ids.end();
        while (tu != ids.begin() && std::prev(tu)->handle >= dau) --tu;
        const std::size_t cuCanh = conLai->canh.size(), cuTo = conLai->canhNgoai.size();
        GhiO ghi(moi, khoaTram);
        conLai->them(std::span<const lv::cad::ObjectId>(&*tu, static_cast<std::size_t>(ids.end() - tu)),
                     [&ghi](const BanVeDaGom::DoiTuong& d) { ghi.them(d); });
        ghi.xong();
        // The cells just drawn stand in their frames.
        if (moi.coO()) {
            std::vector<std::uint32_t> khoa;
            std::vector<std::array<double, 4>> khungVe;
            for (std::size_t i = 0; i < moi.o.size(); ++i) {
                khoa.push_back(moi.o[i].khoa);
                khungVe.push_back(moi.khungO(static_cast<int>(i) + 1));
            }
            conLai->themKhungVe(cuCanh, khoa, khungVe);
        }
        std::vector<std::array<double, 4>> to;
        for (int t = 1; t <= moi.sotrang; ++t) to.push_back(moi.khungTo(t));
        conLai->themToVe(cuTo, to);
        layCData().banvedagom = conLai;
    }
    khung = moi;
    if (db) baoBanVeGiu(*db, giu, khongRo, moi);
}

namespace {

// A station as the notices name it, with where its kept entities stand.
struct TramGiu {
    Str ten;
    double trai, duoi, phai, tren;
};

void themHop(std::vector<TramGiu>& ds, const Str& ten, const lv::cad::Entity& e) {
    auto it = std::find_if(ds.begin(), ds.end(), [&ten](const TramGiu& d) { return d.ten == ten; });
    moiDiem(e, [&](double x, double y) {
        if (it == ds.end()) {
            ds.push_back({ten, x, y, x, y});
            it = std::prev(ds.end());
        }
        it->trai = std::min(it->trai, x);
        it->duoi = std::min(it->duoi, y);
        it->phai = std::max(it->phai, x);
        it->tren = std::max(it->tren, y);
        return true;
    });
}

Str noiHop(const std::vector<TramGiu>& ds) {
    Str ra;
    for (const TramGiu& d : ds) {
        if (!ra.isEmpty()) ra += Str(", ");
        ra += lv::format(u"%s từ (%.3f, %.3f) đến (%.3f, %.3f)", d.ten, d.trai, d.duoi, d.phai, d.tren);
    }
    return ra;
}

} // namespace

void httracngangthongso::baoBanVeGiu(const lv::cad::Database& db, const std::vector<BanVeGiu>& giu,
                                     const std::vector<BanVeGiu>& khongRo, const KhungTracNgang& moi) {
    // Each station once, by the cells the user's entities were drawn for:
    // those the new sheets now lie over, with where they stand, and the rest;
    // then those that cannot be told from the program's, with where they stand.
    std::vector<Str> ngoai;
    std::vector<TramGiu> duoi, chuaRo;
    const auto daNeu = [this](const Str& t) {
        return daNeuNgoai && std::find(daNeuNgoai->begin(), daNeuNgoai->end(), t) != daNeuNgoai->end();
    };
    const auto moiDoiTuong = [&db](const std::vector<BanVeGiu>& ds, auto&& f) {
        for (const BanVeGiu& g : ds) {
            const lv::cad::DbObject* o = db.peek(g.id);
            if (!o || !o->isEntity() || o->isErased()) continue;
            if (!g.ten.isEmpty()) f(g.ten, static_cast<const lv::cad::Entity&>(*o));
        }
    };
    moiDoiTuong(giu, [&](const Str& ten, const lv::cad::Entity& e) {
        if (daNeu(ten)) return;
        if (trongKhungTracNgang(moi, e)) themHop(duoi, ten, e);
        else if (std::find(ngoai.begin(), ngoai.end(), ten) == ngoai.end()) ngoai.push_back(ten);
    });
    moiDoiTuong(khongRo, [&](const Str& ten, const lv::cad::Entity& e) { themHop(chuaRo, ten, e); });
    // A station both under the sheets and away from them is named where it lies under them.
    std::erase_if(ngoai, [&duoi](const Str& t) {
        return std::any_of(duoi.begin(), duoi.end(), [&t](const TramGiu& d) { return d.ten == t; });
    });
    if (daNeuNgoai) {
        daNeuNgoai->insert(daNeuNgoai->end(), ngoai.begin(), ngoai.end());
        for (const TramGiu& d : duoi) daNeuNgoai->push_back(d.ten);
    }
    auto& dong = lv::cad::commandLine();
    if (!ngoai.empty())
        dong.print(Str(u"\nCác bản vẽ trắc ngang sau nằm ngoài các tờ trắc ngang chương trình vẽ, "
                       u"được giữ nguyên với số liệu cũ: ") +
                   lv::duan::noiTenTram(ngoai) + Str("."));
    if (!duoi.empty())
        dong.print(Str(u"\nCác tờ trắc ngang chương trình vừa vẽ nằm đè lên các bản vẽ trắc ngang sau, "
                       u"được giữ nguyên với số liệu cũ: ") +
                   noiHop(duoi) + Str("."));
    if (!chuaRo.empty())
        dong.print(Str(u"\nKhông phân biệt được các bản vẽ trắc ngang sau do chương trình vẽ hay do bạn chép, dời "
                       u"vào khung ô của các tờ trắc ngang (ghi nhận chỗ vẽ các tờ không khớp với bản vẽ), chúng "
                       u"được giữ nguyên, bạn xem lại và xóa nếu thừa: ") +
                   noiHop(chuaRo) + Str("."));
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

// The boxes of what was drawn outside the sheets merged, those of one column
// of sheets into one as far as it stays no larger than a sheet (a larger box
// is no box to a reader): an earlier build erases what lies wholly in one,
// and the record stays small however many labels stand far off.
void gopHopNgoai(KhungTracNgang& k) {
    if (k.ngoai.size() < 2) return;
    const double buoc = k.rong + k.cach;
    std::vector<std::pair<double, std::array<double, 4>>> gop;
    for (const auto& h : k.ngoai) {
        const double c = buoc > 0 ? std::floor(((h[0] + h[2]) / 2 - k.x) / buoc) : 0;
        const auto vua = [&](const std::array<double, 4>& g) {
            return std::max(g[2], h[2]) - std::min(g[0], h[0]) <= k.rong &&
                   std::max(g[3], h[3]) - std::min(g[1], h[1]) <= k.cao;
        };
        auto it = std::find_if(gop.begin(), gop.end(), [&](const auto& v) { return v.first == c && vua(v.second); });
        if (it == gop.end()) {
            gop.emplace_back(c, h);
            continue;
        }
        auto& g = it->second;
        g = {std::min(g[0], h[0]), std::min(g[1], h[1]), std::max(g[2], h[2]), std::max(g[3], h[3])};
    }
    k.ngoai.clear();
    for (const auto& [c, h] : gop) k.ngoai.push_back(h);
}

} // namespace

httracngangthongso::GhiO::GhiO(KhungTracNgang& k, const std::vector<std::uint32_t>& khoaTram) : k_(k) {
    // Each station's cell: the key of its mark, how many entities carry it,
    // and where they lie.
    k.o.assign(khoaTram.empty() ? 0 : khoaTram.size() - 1, OVe{});
    for (std::size_t i = 1; i <= k.o.size(); ++i) {
        k.o[i - 1].khoa = khoaTram[i];
        oCuaKhoa_.emplace(khoaTram[i], i - 1);
    }
    tam_.assign(k.o.size(), {kVoCung, kVoCung, -kVoCung, -kVoCung});
    coO_ = k.coO();
}

void httracngangthongso::GhiO::them(const BanVeDaGom::DoiTuong& d) {
    const lv::cad::Entity& e = *d.e;
    // A cell's entities come in a run of its mark: its cell is found once a run.
    std::size_t oNay = SIZE_MAX;
    if (d.khoa != 0) {
        if (d.khoa != khoaTruoc_) {
            const auto c = oCuaKhoa_.find(d.khoa);
            khoaTruoc_ = d.khoa;
            oTruoc_ = c != oCuaKhoa_.end() ? c->second : SIZE_MAX;
        }
        oNay = oTruoc_;
    }
    if (oNay != SIZE_MAX) {
        OVe& v = k_.o[oNay];
        if (v.so < UINT16_MAX) ++v.so;
        // What the cell drew beyond its frame: a label left where its cell is
        // moved from is told by it from the moved cell's. The frame is worked
        // out once a run of the cell's entities.
        if (coO_ && oNay != oKhung_) {
            oKhung_ = oNay;
            const std::array<double, 4> f = k_.khungO(static_cast<int>(oNay) + 1);
            const double le = PhanBanVe::kLe;
            khung_ = {f[0] - le, f[1] - le, f[2] + le, f[3] + le};
        }
        if (coO_) {
            std::array<double, 4> h{kVoCung, kVoCung, -kVoCung, -kVoCung};
            moiDiem(e, [&h](double x, double y) {
                h = {std::min(h[0], x), std::min(h[1], y), std::max(h[2], x), std::max(h[3], y)};
                return true;
            });
            if (h[0] <= h[2] && (h[0] < khung_[0] || h[1] < khung_[1] || h[2] > khung_[2] || h[3] > khung_[3])) {
                std::array<double, 4>& t = tam_[oNay];
                t = {std::min(t[0], h[0]), std::min(t[1], h[1]), std::max(t[2], h[2]), std::max(t[3], h[3])};
            }
        }
    }
    if (!trongKhungTracNgang(k_, e, &gan_)) themHopNgoai(e, k_);
}

void httracngangthongso::GhiO::xong() {
    gopHopNgoai(k_);
    k_.tam.clear();
    for (std::size_t c = 0; c < tam_.size(); ++c)
        if (tam_[c][0] <= tam_[c][2]) k_.tam.push_back({static_cast<int>(c) + 1, tam_[c]});
}

namespace {

// The layout part of a sheets' place: all but the boxes drawn outside, within
// a thousandth of a unit (another program's rounding of the reals).
bool cungBoCuc(const KhungTracNgang& a, const KhungTracNgang& b) {
    const double le = PhanBanVe::kLe;
    return std::abs(a.x - b.x) <= le && std::abs(a.y - b.y) <= le && std::abs(a.rong - b.rong) <= le &&
           std::abs(a.cao - b.cao) <= le && std::abs(a.cach - b.cach) <= le && a.sotrangcot == b.sotrangcot &&
           a.sotrang == b.sotrang;
}

std::optional<KhungTracNgang> docBoCuc(const lv::cad::ValueList& ds) {
    if (ds.size() < 8) return std::nullopt;
    const auto dem = [&ds](std::size_t k) {
        const double v = ds[k].number();
        return v >= 0 && v <= 1e6 ? static_cast<int>(v) : 0;
    };
    KhungTracNgang k;
    k.x = ds[1].number();
    k.y = ds[2].number();
    k.rong = ds[3].number();
    k.cao = ds[4].number();
    k.cach = ds[5].number();
    k.sotrangcot = dem(6);
    k.sotrang = dem(7);
    return k;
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

constexpr char16_t kSoHex[] = u"0123456789ABCDEF";

int giaTriHex(char16_t c) {
    return c >= u'0' && c <= u'9'   ? c - u'0'
           : c >= u'A' && c <= u'F' ? c - u'A' + 10
           : c >= u'a' && c <= u'f' ? c - u'a' + 10
                                    : -1;
}

// v's soByte bytes, little-endian, in hexadecimal.
void themHex(std::u16string& khuc, std::uint64_t v, int soByte) {
    for (int b = 0; b < soByte; ++b) {
        const auto byte = static_cast<unsigned>(v >> (8 * b)) & 0xff;
        khuc += kSoHex[byte >> 4];
        khuc += kSoHex[byte & 15];
    }
}

// The sheets' place, the cells' layout and each cell, as kOTracNgang keeps them.
void themO(lv::cad::ValueList& ds, const KhungTracNgang& k) {
    themBoCuc(ds, k);
    for (const double v : {k.chuatrai, k.chuatren, k.rongo, k.caoo}) ds.emplace_back(lv::cad::code::XReal, v);
    for (const int v : {k.sohang, k.socot, static_cast<int>(k.o.size()), 0})
        ds.emplace_back(lv::cad::code::XInt32, static_cast<std::int32_t>(v));
    for (std::size_t c = 0; c < k.o.size(); c += kOMotKhuc) {
        std::u16string khuc;
        khuc.reserve(12 * kOMotKhuc);
        for (std::size_t j = c; j < k.o.size() && j < c + kOMotKhuc; ++j) {
            themHex(khuc, k.o[j].khoa | std::uint64_t{k.o[j].so} << 32, 6);
        }
        ds.emplace_back(kMaKhucNhiPhan, Str(std::move(khuc)));
    }
}

// kVuotTracNgang of k's boxes.
void themVuot(lv::cad::ValueList& ds, const KhungTracNgang& k) {
    const std::size_t n = k.o.size();
    std::vector<std::uint8_t> byte((n + 7) / 8, 0);
    std::vector<const KhungTracNgang::TamO*> theoO(n + 1, nullptr);
    for (const KhungTracNgang::TamO& t : k.tam)
        if (t.o >= 1 && static_cast<std::size_t>(t.o) <= n) theoO[static_cast<std::size_t>(t.o)] = &t;
    std::size_t so = 0;
    for (std::size_t c = 1; c <= n; ++c) {
        const KhungTracNgang::TamO* t = theoO[c];
        if (!t) continue;
        const std::array<double, 4> f = k.khungO(static_cast<int>(c));
        double xa = 0;
        for (std::size_t j = 0; j < 4; ++j) xa = std::max(xa, std::abs(t->hop[j] - f[j]));
        // The unit: the smallest power of two in which every side fits a byte.
        int mu = -10;
        while (mu < 60 && xa > 127 * std::ldexp(1.0, mu)) ++mu;
        if (!std::isfinite(xa) || xa > 127 * std::ldexp(1.0, mu)) continue;
        byte[(c - 1) / 8] = static_cast<std::uint8_t>(byte[(c - 1) / 8] | 1u << ((c - 1) % 8));
        byte.push_back(static_cast<std::uint8_t>(static_cast<std::int8_t>(mu)));
        for (std::size_t j = 0; j < 4; ++j) {
            const double d = std::ldexp(t->hop[j] - f[j], -mu);
            byte.push_back(static_cast<std::uint8_t>(static_cast<std::int8_t>(j < 2 ? std::floor(d) : std::ceil(d))));
        }
        ++so;
    }
    ds.emplace_back(lv::cad::code::XInt32, static_cast<std::int32_t>(so));
    for (std::size_t c = 0; c < byte.size(); c += 126) {
        std::u16string khuc;
        for (std::size_t j = c; j < byte.size() && j < c + 126; ++j) themHex(khuc, byte[j], 1);
        ds.emplace_back(kMaKhucNhiPhan, Str(std::move(khuc)));
    }
}

// k's boxes from kVuotTracNgang; false unless every part of it reads.
bool docVuot(const lv::cad::ValueList& ds, KhungTracNgang& k) {
    if (ds.size() < 2 || ds[1].code != lv::cad::code::XInt32) return false;
    const std::size_t n = k.o.size();
    const double so = ds[1].number();
    if (!(so >= 0 && so <= static_cast<double>(n))) return false;
    std::vector<std::uint8_t> byte;
    for (std::size_t j = 2; j < ds.size(); ++j) {
        const Str* khuc = ds[j].str();
        if (!khuc || ds[j].code != kMaKhucNhiPhan || khuc->units().size() % 2 != 0) return false;
        const std::u16string& u = khuc->units();
        for (std::size_t c = 0; c < u.size(); c += 2) {
            const int hi = giaTriHex(u[c]), lo = giaTriHex(u[c + 1]);
            if (hi < 0 || lo < 0) return false;
            byte.push_back(static_cast<std::uint8_t>(hi << 4 | lo));
        }
    }
    const std::size_t dau = (n + 7) / 8;
    if (byte.size() != dau + 5 * static_cast<std::size_t>(so)) return false;
    std::vector<KhungTracNgang::TamO> tam;
    std::size_t j = dau;
    for (std::size_t c = 1; c <= n; ++c) {
        if (!(byte[(c - 1) / 8] >> ((c - 1) % 8) & 1)) continue;
        if (j + 5 > byte.size()) return false;
        const int mu = static_cast<std::int8_t>(byte[j]);
        if (mu < -10 || mu > 60) return false;
        const std::array<double, 4> f = k.khungO(static_cast<int>(c));
        KhungTracNgang::TamO t{static_cast<int>(c), {}};
        for (std::size_t m = 0; m < 4; ++m) t.hop[m] = f[m] + std::ldexp(static_cast<std::int8_t>(byte[j + 1 + m]), mu);
        tam.push_back(t);
        j += 5;
    }
    if (tam.size() != static_cast<std::size_t>(so)) return false;
    k.tam = std::move(tam);
    return true;
}

// What kOTracNgang says of the cells; none unless every part of it reads,
// each once.
std::optional<KhungTracNgang> docO(const lv::cad::ValueList& ds) {
    constexpr std::size_t kDau = 16;
    if (ds.size() < kDau) return std::nullopt;
    for (std::size_t j = 1; j < ds.size(); ++j)
        if (ds[j].code == lv::cad::code::XAppName) return std::nullopt; // its data twice
    std::optional<KhungTracNgang> k = docBoCuc(ds);
    if (!k) return std::nullopt;
    k->chuatrai = ds[8].number();
    k->chuatren = ds[9].number();
    k->rongo = ds[10].number();
    k->caoo = ds[11].number();
    const auto dem = [&ds](std::size_t j) {
        const double v = ds[j].number();
        return v >= 0 && v <= KhungTracNgang::kToiDaTrang ? static_cast<int>(v) : -1;
    };
    k->sohang = dem(12);
    k->socot = dem(13);
    const int n = dem(14), soTam = dem(15);
    if (!k->coO() || n < 1 || soTam < 0 || soTam > n || ds.size() < kDau + 5 * static_cast<std::size_t>(soTam))
        return std::nullopt;
    std::size_t j = kDau;
    for (int t = 0; t < soTam; ++t, j += 5) {
        const double so = ds[j].number();
        if (!(so >= 1 && so <= n)) return std::nullopt;
        KhungTracNgang::TamO v{static_cast<int>(so),
                               {ds[j + 1].number(), ds[j + 2].number(), ds[j + 3].number(), ds[j + 4].number()}};
        if (ds[j].code != lv::cad::code::XInt32 || !(v.hop[0] <= v.hop[2]) || !(v.hop[1] <= v.hop[3]) ||
            !std::all_of(v.hop.begin(), v.hop.end(), [](double x) { return std::isfinite(x); }))
            return std::nullopt;
        k->tam.push_back(v);
    }
    k->o.reserve(static_cast<std::size_t>(n));
    for (; j < ds.size(); ++j) {
        const Str* khuc = ds[j].str();
        if (!khuc || ds[j].code != kMaKhucNhiPhan || khuc->units().size() % 12 != 0) return std::nullopt;
        const std::u16string& u = khuc->units();
        for (std::size_t c = 0; c < u.size(); c += 12) {
            std::uint64_t v = 0;
            for (int b = 0; b < 6; ++b) {
                const int hi = giaTriHex(u[c + 2 * static_cast<std::size_t>(b)]);
                const int lo = giaTriHex(u[c + 2 * static_cast<std::size_t>(b) + 1]);
                if (hi < 0 || lo < 0) return std::nullopt;
                v |= static_cast<std::uint64_t>(hi << 4 | lo) << (8 * b);
            }
            if (static_cast<int>(k->o.size()) >= n) return std::nullopt;
            k->o.push_back({static_cast<std::uint32_t>(v), static_cast<std::uint16_t>(v >> 32)});
        }
    }
    if (static_cast<int>(k->o.size()) != n) return std::nullopt;
    return k;
}

// The same data, but for another writer's rounding of the reals (all of
// them places and sizes in the drawing's units).
bool cungDuLieu(const lv::cad::ValueList& a, const lv::cad::ValueList& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& u, const auto& v) {
        const double *x = std::get_if<double>(&u.value), *y = std::get_if<double>(&v.value);
        return x && y ? u.code == v.code && std::abs(*x - *y) <= PhanBanVe::kLe : u == v;
    });
}

// The data of one application on the record, written only where it changes:
// a command that draws nothing writes nothing.
void datNeuKhac(lv::cad::DbObject& banGhi, lv::cad::ValueList ds) {
    const Str& ungDung = *ds.front().str();
    const lv::cad::ValueList co = banGhi.xData(ungDung);
    if (ds.size() == 1 ? co.empty() : cungDuLieu(co, ds)) return;
    if (lv::cad::Database* db = banGhi.database(); db && ds.size() > 1) (void)db->regApp(ungDung);
    // The record is open for write: the write-back cannot be refused here.
    (void)banGhi.setXData(std::move(ds));
}

lv::cad::ValueList dauUngDung(const char16_t* ten) {
    lv::cad::ValueList ds;
    ds.emplace_back(lv::cad::code::XAppName, Str(ten));
    return ds;
}

} // namespace

void docKhungTracNgang(const lv::cad::DbObject& banGhi) {
    CData& data = layCData();
    std::optional<KhungTracNgang>& khung = data.khungtracngang;
    khung.reset();
    data.khungdaghi.reset();
    const lv::cad::ValueList ds = banGhi.xData(Str(kKhungTracNgang));
    std::optional<KhungTracNgang> daGhi = docBoCuc(ds);
    std::optional<KhungTracNgang> o = docO(banGhi.xData(Str(kOTracNgang)));
    // A place no sheets can have been drawn at is no place: the cells' own
    // record of it, where it reads, else none (the records' layout then
    // tells what the program drew). The next write mends the record.
    if (!daGhi || !daGhi->hopLe()) {
        khung = std::move(o);
        return;
    }
    khung = std::move(daGhi);
    for (std::size_t k = 8; k + 3 < ds.size(); k += 4) {
        const std::array<double, 4> h{ds[k].number(), ds[k + 1].number(), ds[k + 2].number(), ds[k + 3].number()};
        if (hopLeHopNgoai(*khung, h)) khung->ngoai.push_back(h);
    }
    // The cells belong to this place unless a build that keeps no cells has
    // drawn the sheets since and put its place here.
    if (o && cungBoCuc(*o, *khung)) {
        khung->layBoCucO(*o);
        khung->o = std::move(o->o);
        khung->tam = std::move(o->tam);
        if (khung->tam.empty()) (void)docVuot(banGhi.xData(Str(kVuotTracNgang)), *khung);
    }
    // The record holds what this build writes: nothing to write back until
    // a redraw changes it. An earlier build's record of every handle is
    // dropped at the next write.
    if (banGhi.xData(Str(kDaVeTracNgang)).empty()) data.khungdaghi = khung;
}

void ghiKhungTracNgang(lv::cad::DbObject& banGhi) {
    CData& data = layCData();
    const std::optional<KhungTracNgang>& khung = data.khungtracngang;
    if (!khung) return;
    // The records' layout as they stand, for an earlier build that reads it
    // to tell whether another build has changed them since.
    lv::cad::ValueList boCuc = dauUngDung(kBoCucTracNgang);
    if (const std::optional<KhungTracNgang> theoBanGhi = httracngangthongso().khungTheoBanGhi())
        themBoCuc(boCuc, *theoBanGhi);
    datNeuKhac(banGhi, std::move(boCuc));
    if (khung == data.khungdaghi) return;
    lv::cad::ValueList ds = dauUngDung(kKhungTracNgang);
    themBoCuc(ds, *khung);
    for (const auto& h : khung->ngoai)
        for (const double v : h) ds.emplace_back(lv::cad::code::XReal, v);
    datNeuKhac(banGhi, std::move(ds));
    lv::cad::ValueList o = dauUngDung(kOTracNgang), vuot = dauUngDung(kVuotTracNgang);
    if (khung->coO() && !khung->o.empty()) {
        themO(o, *khung);
        if (!khung->tam.empty()) themVuot(vuot, *khung);
    }
    datNeuKhac(banGhi, std::move(o));
    datNeuKhac(banGhi, std::move(vuot));
    datNeuKhac(banGhi, dauUngDung(kDaVeTracNgang));
    data.khungdaghi = khung;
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
    return std::any_of(k.ngoai.begin(), k.ngoai.end(), [&e](const auto& h) {
        bool het = true;
        moiDiem(e, [&](double x, double y) { return het = KhungTracNgang::trongHop(h, x, y); });
        return het;
    });
}

} // namespace

ChonBanVe chonTrenBanVe(const KhungTracNgang* k, const lv::cad::Database& db, const lv::cad::Entity& e,
                        const lv::cad::Point3d& p) {
    const std::optional<KhungTracNgang> daVe = k ? std::optional<KhungTracNgang>(*k) : std::nullopt;
    // The pass the last redraw left, where the drawing has not changed since;
    // the redraw that follows the pick reads the drawing through the same.
    const PhanBanVe phan(db, daVe, httracngangthongso().khungTheoBanGhi(), e.objectId(), layCData().banvedagom);
    layCData().banvedagom = phan.daGom();
    const lv::cad::ObjectId chon = phan.oChon(p, lv::cad::host().input().pickDistance());
    return {phan.cua(chon) == PhanBanVe::Cua::ChuongTrinh, chon};
}
