// Erasing the drawn profile and plan of the current route: each by entity
// type and layer, nothing else on those layers.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "cad/document.h"
#include "cad/entities.h"
#include "cad/opened.h"
#include "cad/selection.h"

#include "banghi.h"
#include "banvetracngang/phanbanve.h"
#include "cdata.h"
#include "cdocdata.h"
#include "duan/giuthietke.h"
#include "htbinhdothongso.h"
#include "httracdocthongso.h"
#include "httracngangthongso.h"
#include "khelop.h"
#include "tdhtsuaduongcongnam.h"
#include "text/format.h"

using lv::Str;

namespace {

struct CanXoa {
    const char* loai;
    int lop; // slot of CData::tenlayer, or -1 for the edit markers' layer
};

// The table's (kind, layer) pairs of the current route.
std::vector<std::pair<Str, Str>> capTheoBang(const CanXoa* bang, std::size_t so) {
    const CData& data = layCData();
    std::vector<std::pair<Str, Str>> cap;
    cap.reserve(so);
    for (std::size_t i = 0; i < so; ++i) {
        const Str lop = bang[i].lop < 0 ? Str("LVRDEXOA") : data.tenlayer[static_cast<std::size_t>(bang[i].lop)];
        cap.emplace_back(Str(bang[i].loai), lop);
    }
    return cap;
}

// All pairs of the table in one pass over the drawing.
void xoaTheoBang(const CanXoa* bang, std::size_t so) { layCDocData().xoadoituongtheocap(capTheoBang(bang, so)); }

} // namespace

void httracdocthongso::xoatracdoc() {
    static const CanXoa bang[] = {
        {"LINE", -1},
        {"HATCH", -1},
        {"LINE", kLopDuongKhungTd},
        {"TEXT", kLopTextGhiChuTd},
        {"TEXT", kLopTextThietKeTd},
        {"LINE", kLopKhungThietKeTd},
        {"LINE", kLopDuongTuNhienTd},
        {"LINE", kLopDongTuNhienTd},
        {"LINE", kLopThietKePhuTd},
        {"LINE", kLopDongThietKeTd},
        {"LINE", kLopThietKeChinhTd},
        {"LINE", kLopRanhTraiTd},
        {"LINE", kLopDongRanhTraiTd},
        {"LINE", kLopRanhPhaiTd},
        {"LINE", kLopDongRanhPhaiTd},
        {"LINE", kLopCongDocTd},
        {"CIRCLE", kLopThietKePhuTd},
        {"SPLINE", kLopKhungThietKeTd},
    };
    xoaTheoBang(bang, std::size(bang));
}

void htbinhdothongso::xoabinhdo() {
    static const CanXoa bang[] = {
        {"LWPOLYLINE", kLopBdTimTuyen},     {"LWPOLYLINE", kLopBdViTriCatNgang}, {"TEXT", kLopBdTextCCaoDo},
        {"POINT", kLopBdCdPhanBinhDo},      {"LWPOLYLINE", kLopBdDuongGhiChu},   {"TEXT", kLopBdGhiChuTenCoc},
        {"TEXT", kLopBdGhiChuLyTrinh},      {"TEXT", kLopBdTimSuonTuyen},        {"LINE", kLopBdTimSuonTuyen},
        {"LWPOLYLINE", kLopBdDongMucChinh}, {"LWPOLYLINE", kLopBdDongMucPhu},    {"LINE", kLopBdDChanTaLuy},
        {"LINE", kLopBdDVaiDuong},          {"LINE", kLopBdMatDuongHh},
    };
    xoaTheoBang(bang, std::size(bang));
}

namespace {

// The slots of the sections' kinds and layers.
std::vector<CanXoa> bangTracNgang() {
    std::vector<CanXoa> bang;
    for (int lop : {kLopAnTn, kLopKhungNgoaiTn, kLopKhungTrongTn, kLopTimDuongTn, kLopDuongTuNhienTn})
        bang.push_back({"LINE", lop});
    bang.push_back({"TEXT", kLopTextThietKeTn});
    for (int lop : {kLopDongTuNhienTn, kLopMatHienHuuTn, kLopKichThuocTn}) bang.push_back({"LINE", lop});
    bang.push_back({"LWPOLYLINE", kLopKichThuocTn});
    for (int lop = kLopDuongGiaCoTn; lop <= kLopDongThietKeTn; ++lop) bang.push_back({"LINE", lop});
    bang.push_back({"TEXT", kLopTextGhiChuTn});
    for (int lop : {kLopTextGhiChuTn, kLopThanCongTn, kLopOngCongTn, kLopKtCongTn}) bang.push_back({"LINE", lop});
    for (int lop = kLopHatchDaoDapNgoaiTn; lop <= kLopHatchDanhCapTn; ++lop) {
        bang.push_back({"LINE", lop});
        bang.push_back({"HATCH", lop});
    }
    for (int lop = kLopHatchKcLop1MatDuongTn; lop <= kLopHatchKcLop1GiaCoTn + 7; ++lop) bang.push_back({"HATCH", lop});
    for (int lop = kLopHatchKcLop1MatDuongTn; lop <= kLopHatchKcLop1GiaCoTn + 7; ++lop) bang.push_back({"LINE", lop});
    bang.push_back({"LINE", kLopDaoKhuonTn});
    return bang;
}

bool laDiem(const lv::cad::Line& l) {
    constexpr double kGan = 1e-5;
    return l.end.x > l.start.x - kGan && l.end.x < l.start.x + kGan && l.end.y > l.start.y - kGan &&
           l.end.y < l.start.y + kGan;
}

// The station a cell's mark was drawn for, as the notices name it: the
// chainage texts it holds, after the name it holds or, without one, the name
// of the station of its number.
Str tenTramCuaDau(const lv::cad::ValueList& ds) {
    std::vector<Str> muc;
    for (std::size_t k = 1; k < ds.size(); ++k) muc.push_back(ds[k].str() ? *ds[k].str() : Str());
    if (muc.size() < 2) return {};
    Str ten;
    if (muc.size() >= 4) {
        ten = muc[2];
    } else if (muc.size() == 3) {
        const CDocData& d = layCDocData();
        if (const int i = d.timtracngangtheoma(somatram(muc[2])); i > 0) ten = d.tenmatcat[static_cast<std::size_t>(i)];
    }
    return lv::duan::tenTram(ten, muc[0], muc[1]);
}

} // namespace

std::vector<std::pair<Str, Str>> httracngangthongso::loptracngang() {
    const std::vector<CanXoa> bang = bangTracNgang();
    return capTheoBang(bang.data(), bang.size());
}

int httracngangthongso::tuyenCuaLop(const Str& lop) {
    for (const CanXoa& c : bangTracNgang())
        for (int tuyen = 1; tuyen <= 8; ++tuyen)
            if (lv::cad::sameName(lv::format(tdhtsuaduongcongnam::kLopTuyen[c.lop].mauTen, tuyen), lop)) return tuyen;
    return 0;
}

void httracngangthongso::xoatracngang() {
    layCDocData().xoadoituongtheocap(loptracngang());

    // Lines of no length, wherever they are: a section cell leaves them where
    // two of its points meet.
    lv::cad::Database* db = lv::cad::workingDatabase();
    if (!db) return;
    std::vector<lv::cad::ObjectId> ids;
    const auto loc = lv::cad::SelectionFilter::fromValues({{lv::cad::code::EntityType, Str("LINE")}});
    if (lv::cad::selectAll(*db, loc, ids) != lv::cad::InputStatus::Normal) return;
    for (const lv::cad::ObjectId id : ids) {
        const lv::cad::Opened<lv::cad::Line> l(*db, id, lv::cad::OpenMode::Write);
        // Opened for write, so the erase is not refused.
        if (l && laDiem(*l)) (void)l->erase(true);
    }
}

Str tenTramCuaDauVe(const lv::cad::Entity& e) { return tenTramCuaDau(e.xData(Str("LYTRINHTN"))); }

std::shared_ptr<BanVeDaGom> httracngangthongso::xoatracngang(const std::optional<KhungTracNgang>& k,
                                                             std::vector<BanVeGiu>& giu, std::vector<BanVeGiu>& khongRo,
                                                             std::vector<std::uint32_t>* khoaTram) {
    lv::cad::Database* db = lv::cad::workingDatabase();
    if (!db) return nullptr;
    // The pass a pick or the last redraw made, where the drawing has not changed since.
    const PhanBanVe phan(*db, k, httracngangthongso().khungTheoBanGhi(), std::exchange(layCData().banvedagom, nullptr));
    // Where the program's cells stand, by their marks: a line of no length
    // on another layer is the program's where it lies in one of them.
    std::unordered_map<std::uint32_t, std::vector<std::array<double, 4>>> oCuaDau;
    for (const PhanBanVe::O& o : phan.o())
        if (o.cua == PhanBanVe::Cua::ChuongTrinh) oCuaDau[o.khoa].push_back(o.khung);
    // The station each kept entity is named by, found once a mark.
    std::unordered_map<const lv::cad::ValueList*, Str> ten;
    const auto tenCua = [&](std::size_t j) {
        const lv::cad::ValueList* dau = phan.dauTen(j);
        if (!dau) return Str();
        const auto it = ten.find(dau);
        if (it != ten.end()) return it->second;
        std::size_t a = 0;
        while (a < dau->size() && !((*dau)[a].code == lv::cad::code::XAppName && (*dau)[a].str() &&
                                    lv::cad::sameName(*(*dau)[a].str(), Str(u"LYTRINHTN"))))
            ++a;
        std::size_t b = a + 1;
        while (b < dau->size() && (*dau)[b].code != lv::cad::code::XAppName) ++b;
        const Str t = a < dau->size() ? tenTramCuaDau(lv::cad::ValueList(dau->begin() + static_cast<std::ptrdiff_t>(a),
                                                                         dau->begin() + static_cast<std::ptrdiff_t>(b)))
                                      : Str();
        return ten.emplace(dau, t).first->second;
    };
    // Each entity judged and the program's opened for write and erased, in
    // one pass: one that cannot be opened (a locked layer) stays, as it did
    // when every sheet was erased.
    if (khoaTram) *khoaTram = phan.khoaTram();
    // What stays, as the pass over the drawing holds it, for the pass of
    // what the redraw draws to be added to. It is kept in the pass's own
    // room, moved down as each entity is judged (one judged is not read
    // again), so that a redraw asks for no drawing's worth of room anew.
    const std::shared_ptr<BanVeDaGom>& truoc = phan.daGom();
    std::vector<PhanBanVe::DoiTuong>& ds = truoc->dt;
    std::size_t giuDen = 0;
    std::unordered_set<const lv::cad::Entity*> daGhiCho;
    const auto ghiChoCu = [&](std::size_t j) {
        std::optional<lv::cad::Point3d> doi;
        (void)phan.dauTen(j, &doi);
        lv::cad::DbObject* mo = nullptr;
        if (db->open(ds[j].id(), lv::cad::OpenMode::Write, mo) != lv::cad::Status::Ok) return;
        if (auto* e = lv::cad::cast<lv::cad::Entity>(mo)) {
            layCDocData().ghichocu(*e, doi);
            ds[j].cho = ChoVe::LechCho;
            daGhiCho.insert(e);
        }
        (void)mo->close();
    };
    for (std::size_t j = 0; j < ds.size(); ++j) {
        if (j + lv::cad::Database::kPrefetchAhead < ds.size())
            lv::cad::Database::prefetch(ds[j + lv::cad::Database::kPrefetchAhead].e);
        switch (phan.cua(j)) {
            case PhanBanVe::Cua::ChuongTrinh: {
                lv::cad::DbObject* mo = nullptr;
                if (db->open(ds[j].id(), lv::cad::OpenMode::Write, mo) != lv::cad::Status::Ok) {
                    ds[giuDen++] = ds[j];
                    break;
                }
                (void)mo->erase(true);
                (void)mo->close();
                break;
            }
            case PhanBanVe::Cua::NguoiDung:
                if (ds[j].khoa != 0) giu.push_back({ds[j].id(), tenCua(j)});
                // An earlier build's entity the user moved or copied is told
                // once: from now on its mark says it.
                if (ds[j].khoa != 0 && ds[j].cho == ChoVe::KhongCo) ghiChoCu(j);
                ds[giuDen++] = ds[j];
                break;
            case PhanBanVe::Cua::KhongRo:
                if (ds[j].khoa != 0) khongRo.push_back({ds[j].id(), tenCua(j)});
                ds[giuDen++] = ds[j];
                break;
        }
    }
    ds.resize(giuDen);
    auto conLai = std::make_shared<BanVeDaGom>();
    conLai->db = db;
    conLai->tuyen = truoc->tuyen;
    conLai->dt = std::move(ds);
    conLai->giuLai(*truoc);
    // What the next command reads of those marked now, as they stand.
    for (BanVeDaGom::CanhKhung& c : conLai->canh)
        if (daGhiCho.count(c.e)) {
            c.cho = ChoVe::LechCho;
            c.dau = &c.e->allXData();
        }
    for (PhanBanVe::DoiTuong& h : conLai->hatch)
        if (daGhiCho.count(h.e)) h.cho = ChoVe::LechCho;
    // The lines of no length a cell leaves where two of its points meet, on
    // any other layer (those on the sections' layers are judged above).
    std::unordered_set<Str, lv::cad::NameHash, lv::cad::NameEqual> lopTracNgang;
    for (const auto& [loai, lop] : loptracngang())
        if (loai == Str("LINE")) lopTracNgang.insert(lop);
    std::unordered_set<Str, lv::cad::NameHash, lv::cad::NameEqual> lopTuyenKhac;
    for (const CanXoa& c : bangTracNgang())
        for (int tuyen = 1; tuyen <= 8; ++tuyen)
            if (tuyen != layCDocData().tuyenhientai)
                lopTuyenKhac.insert(lv::format(tdhtsuaduongcongnam::kLopTuyen[c.lop].mauTen, tuyen));
    (void)lv::cad::eraseAll(*db, lv::cad::SelectionFilter::fromValues({{lv::cad::code::EntityType, Str("LINE")}}),
                            [&](const lv::cad::Entity& e) {
                                const auto* l = lv::cad::cast<lv::cad::Line>(&e);
                                if (!l || !laDiem(*l) || lopTracNgang.count(e.layer()) != 0) return false;
                                // Another route's cells are not drawn here.
                                if (lopTuyenKhac.count(e.layer()) != 0) return false;
                                const lv::cad::ValueList dau = e.xData(Str(u"LYTRINHTN"));
                                if (dau.empty()) return false;
                                const auto it = oCuaDau.find(khoaDauVe(dau, 1, dau.size()));
                                if (it == oCuaDau.end()) return false;
                                if (const ChoVe c = choVe(e); c != ChoVe::KhongCo) return c == ChoVe::DungCho;
                                return std::any_of(it->second.begin(), it->second.end(), [l](const auto& o) {
                                    const double le = PhanBanVe::kLe;
                                    return l->start.x >= o[0] - le && l->start.x <= o[2] + le &&
                                           l->start.y >= o[1] - le && l->start.y <= o[3] + le;
                                });
                            });
    return conLai;
}
