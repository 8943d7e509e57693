#include "diahinh/htdhlaytracngangtubinhdo.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "banghi.h"
#include "banvetracngang/vetruoctracdoc.h"
#include "cad/document.h"
#include "cad/entities.h"
#include "cad/host.h"
#include "cad/opened.h"
#include "cad/selection.h"
#include "cdata.h"
#include "cdocdata.h"
#include "diahinh/delaunay.h"
#include "diahinh/htdhtaoluoitamgiac.h"
#include "diahinh/mohinhdiahinh.h"
#include "dlgvuilongdoi.h"
#include "duan/giuthietke.h"
#include "formwindow.h"
#include "hthotroluachotuden.h"
#include "khelop.h"
#include "khoiluong/tramtrentuyen.h"
#include "lenh.h"
#include "luudulieuquacad.h"
#include "mohopthoai.h"
#include "nhaptracngang/htF3F4nhapsuatracngang.h"
#include "text/format.h"
#include "text/vni.h"
#include "tracdoc/duongcongtram.h"
#include "tracdoc/hthotroluachon1o.h"
#include "tuyen/dauvachtracngang.h"
#include "tuyen/dsvachtracngang.h"
#include "tuyen/gocchuyenhuong.h"
#include "tuyen/vachdoicho.h"
#include "ui/prompt.h"

using lv::Str;
using namespace lv::cad;

namespace {

lv::ui::DialogTemplate mauHopThoai() {
    using lv::ui::ControlKind;
    namespace cs = lv::ui::cs;
    using H = htdhlaytracngangtubinhdo;
    return kertavo::dialogTemplate(
        H::IDD, Str("LAY TRAC NGANG TU BINH DO DIA HINH"), Str("VNI-Helve"), 167, 89,
        {
            {-1, ControlKind::Static, Str("Laáy qua traùi"), 7, 9, 40, 8, 0},
            {H::IDC_EDIT_LAYQUATRAI, ControlKind::Edit, Str(), 48, 7, 30, 12, 0},
            {-1, ControlKind::Static, Str("Laáy qua phaûi"), 84, 9, 42, 8, 0},
            {H::IDC_EDIT_LAYQUAPHAI, ControlKind::Edit, Str(), 128, 7, 30, 12, 0},
            {H::IDC_CHECK_CHENTHEMCOC, ControlKind::Check, Str("Cheøn theâm coïc caùch khoaûng"), 7, 26, 110, 10, 0},
            {H::IDC_EDIT_KHOANGCACHCHEN, ControlKind::Edit, Str(), 128, 24, 30, 12, 0},
            {H::IDC_CHECK_LAYGIAOTAMGIAC, ControlKind::Check, Str("Laáy ñieåm giao caét vôùi löôùi tam giaùc"), 7, 40,
             150, 10, 0},
            {H::IDC_CHECK_LAYGIAOMEPHIENHUU, ControlKind::Check,
             Str("Laáy ñieåm giao caét vôùi meùp maët ñöôøng hieän höõu"), 7, 54, 155, 10, 0},
            {1, ControlKind::Button, Str("OK"), 25, 70, 50, 14, cs::DefaultButton},
            {2, ControlKind::Button, Str("Cancel"), 92, 70, 50, 14, 0},
        });
}

// Rows a natural-ground text holds.
constexpr int kSoHangToiDa = 98;

Str hang(const char* mau, double offset, double z) { return lv::format(mau, offset, z); }
constexpr const char* kHangTrai = "-%.3f \t%.3f\r\n";
constexpr const char* kHangPhai = "%.3f \t%.3f\r\n";

// The rows of one section: a point off the terrain model is no ground point
// and is left out, which the section remembers.
class HangMoHinh {
public:
    HangMoHinh(const lv::diahinh::CDelaunay& moHinh, double dungSai) : moHinh_(moHinh), dungSai_(dungSai) {}
    void them(Str& tn, const char* mau, double offset, double x, double y) {
        double z = 0;
        if (elevationNear(moHinh_, x, y, dungSai_, z)) tn += hang(mau, offset, z);
        else ngoai_ = true;
    }
    bool coDiemNgoai() const { return ngoai_; }

private:
    const lv::diahinh::CDelaunay& moHinh_;
    double dungSai_;
    bool ngoai_ = false;
};

// The rows of a section in order of offset, one row kept of those closer
// than half a millimetre (a non-zero elevation preferred). The crossings with
// the triangle sides repeat every point several times; without this the
// record's row limit would cut off the right-hand side of the section.
Str motHangMoiViTri(const Str& chuoi) {
    struct Hang {
        double offset, z;
        Str text;
    };
    std::vector<Hang> hangs;
    int batDau = 0;
    while (batDau < chuoi.length()) {
        int cuoi = chuoi.find(u'\n', batDau);
        if (cuoi < 0) cuoi = chuoi.length() - 1;
        const Str text = chuoi.mid(batDau, cuoi - batDau + 1);
        batDau = cuoi + 1;
        const int trang = text.find(u' ');
        if (trang < 0) continue;
        Str sau = text.mid(trang + 1);
        sau.trim();
        hangs.push_back({text.left(trang).toDouble(), sau.toDouble(), text});
    }
    std::stable_sort(hangs.begin(), hangs.end(), [](const Hang& a, const Hang& b) { return a.offset < b.offset; });
    std::vector<Hang> giu;
    for (const Hang& h : hangs) {
        if (!giu.empty() && std::fabs(h.offset - giu.back().offset) < 0.0005) {
            if (giu.back().z == 0 && h.z != 0) giu.back() = h;
            continue;
        }
        giu.push_back(h);
    }
    Str ra;
    for (const Hang& h : giu) ra += h.text;
    return ra;
}

// Picks the boundary and selects the model's spot heights inside it or on it.
enum class KetQuaBien { CoDiem, KhongPhaiLW, KhongCoDiem };

KetQuaBien chonBienVaDiem(const Str& nhac, BienMoHinh& bien, std::vector<ObjectId>& ids) {
    ids.clear();
    Database* db = workingDatabase();
    if (db == nullptr) return KetQuaBien::KhongPhaiLW;
    ObjectId chon;
    Point3d diemChon;
    const InputStatus st = input().entSel(nhac, chon, diemChon);
    if (st != InputStatus::Normal) return KetQuaBien::KhongPhaiLW;
    {
        const Opened<Polyline> bao(*db, chon, OpenMode::Read);
        if (!bao) return KetQuaBien::KhongPhaiLW;
        bien = bienMoHinh(taodagiacchon(*bao));
    }
    if (chonDiemTrongBien(*db, bien, layCData().tenlayer[kLopDhCdLuoiTamGiac], ids) != InputStatus::Normal)
        return KetQuaBien::KhongCoDiem;
    return KetQuaBien::CoDiem;
}

// The model of the spot heights, its triangles outside the boundary making no ground.
void dungMoHinh(const std::vector<ObjectId>& ids, const BienMoHinh& bien, lv::diahinh::CDelaunay& moHinh) {
    napDiemMoHinh(ids, moHinh);
    commandLine().print(Str("\nDa chuyen giao cac diem vao bo nho."));
    if (moHinh.createSuperTriangle() == 0) {
        moHinh.triangulate();
        moHinh.boNgoaiBien(bien.diem, bien.dungSai);
    }
    commandLine().print(Str("\nDa tao cac tam giac."));
}

// What the command writes of a station: the rest is its design.
bool laThietKe(auto t) {
    using T = decltype(t);
    using namespace lv::duan::truong;
    return !(std::is_same_v<T, tenmatcat> || std::is_same_v<T, lytrinhkm> || std::is_same_v<T, lytrinhm> ||
             std::is_same_v<T, tunhien> || std::is_same_v<T, mucsosanh>);
}
constexpr auto giuLai = [](auto t) { return laThietKe(t); };

double lyTrinhTram(const CDocData& doc, int i) {
    return doc.laylytrinhtuchuoi(doc.lytrinhkm[i] + Str("+") + doc.lytrinhm[i]);
}

// The old station list, as far as the carrying of designs needs it once the
// new stations have taken their names, chainages and ground.
struct TramCu {
    int so = 0;
    std::vector<lv::duan::TramGhep> tram{{}};
    std::vector<Str> ten{Str()};
};

TramCu ghiTramCu(const CDocData& doc) {
    TramCu cu;
    cu.so = doc.sotracngang;
    for (int i = 1; i <= cu.so; ++i) {
        cu.tram.push_back(
            {lyTrinhTram(doc, i), doc.tenmatcat[i], 0, lv::duan::dauVetTuNhien(doc.tunhien[i]), doc.matram[i]});
        cu.tram.back().coThietKe = lv::duan::coThietKe(doc, i, giuLai);
        cu.ten.push_back(lv::duan::tenTram(doc.tenmatcat[i], doc.lytrinhkm[i], doc.lytrinhm[i]));
    }
    return cu;
}

// The old designs that went with their station to another chainage, as
// "C12 Km149+060 thành Km149+057.35".
std::vector<Str> thietKeDoi(const CDocData& doc, const TramCu& cu, const std::vector<int>& nguon) {
    std::vector<Str> doi;
    for (int j = 1; j < static_cast<int>(nguon.size()); ++j) {
        const auto i = static_cast<size_t>(nguon[static_cast<size_t>(j)]);
        if (i == 0 || std::fabs(cu.tram[i].lyTrinh - lyTrinhTram(doc, j)) <= lv::duan::kCungLyTrinh + 1e-6 ||
            !cu.tram[i].coThietKe)
            continue;
        doi.push_back(cu.ten[i] + lv::format(u" thành Km%s+%s", doc.lytrinhkm[j], doc.lytrinhm[j]));
    }
    return doi;
}

// The stations of the other routes' stored records, by the mark of their
// ground. A route's record is made from the route current before when it is
// first chosen, and its first cut leaves those stations behind while the
// other route keeps them: their designs are that route's, not this one's.
class TramTuyenKhac {
public:
    TramTuyenKhac(const Database& db, int tuyen) {
        for (const luudulieuquacad* o : luudulieuquacad::cuaTuyenKhac(db, tuyen))
            for (int k = 1; k <= o->sotracngang; ++k)
                theoDauVet_.emplace(lv::duan::dauVetTuNhien(o->tunhien[static_cast<size_t>(k)]), std::pair(o, k));
    }

    // Whether old station i (its design still in doc, not yet moved) is held
    // by another route's record as it stands: a station of the same name,
    // chainage and ground with the same design.
    bool giu(const CDocData& doc, const TramCu& cu, int i) const {
        const lv::duan::TramGhep& t = cu.tram[static_cast<size_t>(i)];
        const auto laThietKeNhap = [](auto f) {
            return laThietKe(f) && !lv::duan::laTruongTuDuongCong(decltype(f)::ten);
        };
        const auto [dau, cuoi] = theoDauVet_.equal_range(t.dauVet);
        return std::any_of(dau, cuoi, [&](const auto& muc) {
            const auto& [o, k] = muc.second;
            const auto j = static_cast<size_t>(k);
            return o->tenmatcat[j] == t.ten &&
                   std::fabs(doc.laylytrinhtuchuoi(o->lytrinhkm[j] + Str("+") + o->lytrinhm[j]) - t.lyTrinh) <=
                       lv::duan::kCungLyTrinh + 1e-6 &&
                   o->cungGiaTri(k, doc, i, laThietKeNhap);
        });
    }

private:
    std::unordered_multimap<std::uint64_t, std::pair<const luudulieuquacad*, int>> theoDauVet_;
};

// Every new station takes the design and the number of the old one it is
// (the one of its line's number, else the one the staking kept on its line),
// else of the old one on its chainage, else a new station's values and a new
// number; a station without a design of its own takes that of a station
// merged into its line (gopCuaVach) and keeps its number; the designs that
// moved, those merged into a station that kept its own and those left
// without a station are named, but for another route's (TramTuyenKhac).
void giuThietKe(CDocData& doc, const TramCu& cu, const std::vector<std::optional<lv::duan::TramGiu>>& truoc,
                const std::vector<std::uint32_t>& soCuaVach, const std::vector<std::vector<std::uint32_t>>& gopCuaVach,
                const std::vector<bool>& soHong, const std::vector<bool>& dungChoCat) {
    std::vector<lv::duan::TramGhep> moi{{}};
    for (int j = 1; j <= doc.sotracngang; ++j) {
        moi.push_back({lyTrinhTram(doc, j), doc.tenmatcat[j], 0, 0, soCuaVach[static_cast<size_t>(j)],
                       gopCuaVach[static_cast<size_t>(j)]});
        moi.back().soHong = soHong[static_cast<size_t>(j)];
        moi.back().dungChoCat = dungChoCat[static_cast<size_t>(j)];
        // A number a line carries is never given to another station.
        for (const std::uint32_t g : moi.back().gop) doc.ghinhanmatram(g);
    }
    const std::vector<int> nguon = lv::duan::ghepTram(cu.tram, moi, truoc);
    std::unordered_set<std::uint32_t> daCo;
    std::vector<int> khongSo;
    for (int j = 1; j <= doc.sotracngang; ++j) {
        const auto i = static_cast<size_t>(nguon[static_cast<size_t>(j)]);
        std::uint32_t so = i != 0 ? lv::duan::soGiuLai(moi[static_cast<size_t>(j)], cu.tram[i]) : 0;
        if (so == 0 || !daCo.insert(so).second) {
            so = doc.capmatram();
            if (so == 0) khongSo.push_back(j);
        }
        doc.matram[static_cast<size_t>(j)] = so;
    }
    doc.baokhongcomatram(khongSo);
    std::vector<Str> bo, gop;
    const std::vector<int> biBo = lv::duan::thietKeBiBo(doc, cu.so, nguon, giuLai);
    const Database* db = workingDatabase();
    std::optional<TramTuyenKhac> tuyenKhac;
    if (!biBo.empty() && db) tuyenKhac.emplace(*db, doc.tuyenhientai);
    for (const int i : biBo) {
        if (tuyenKhac && tuyenKhac->giu(doc, cu, i)) continue;
        const auto vao = static_cast<size_t>(lv::duan::tramGopVao(moi, cu.tram[static_cast<size_t>(i)]));
        if (vao == 0) bo.push_back(cu.ten[static_cast<size_t>(i)]);
        else
            gop.push_back(cu.ten[static_cast<size_t>(i)] + Str(u" (vào ") +
                          lv::duan::tenTram(doc.tenmatcat[vao], doc.lytrinhkm[vao], doc.lytrinhm[vao]) + Str(")"));
    }
    const std::vector<Str> doi = thietKeDoi(doc, cu, nguon);
    lv::duan::chuyenThietKe(doc, doc, nguon, giuLai);
    if (!doi.empty())
        commandLine().print(
            Str(u"\nCác trắc ngang sau dời theo cọc của chúng, thiết kế được giữ lại ở lý trình mới: ") +
            lv::duan::noiTenTram(doi) + Str("."));
    if (!bo.empty())
        commandLine().print(Str(u"\nCác trắc ngang sau không còn trên tuyến, thiết kế của chúng không được giữ lại: ") +
                            lv::duan::noiTenTram(bo) + Str("."));
    if (!gop.empty())
        commandLine().print(Str(u"\nCác trắc ngang sau đã nhập vào cọc đứng tại vị trí của chúng, thiết kế của chúng "
                                u"không được giữ lại: ") +
                            lv::duan::noiTenTram(gop) + Str("."));
}

// Each new station's place in the old list, by the number it kept (0 for a
// new one): stations of one chainage keep the order they had there, whatever
// order the drawing holds their lines in.
std::vector<int> choTrongBanGhiCu(const CDocData& doc, const TramCu& cu) {
    std::unordered_map<std::uint32_t, int> cho;
    for (int i = 1; i <= cu.so; ++i)
        if (const std::uint32_t so = cu.tram[static_cast<size_t>(i)].so; so != 0) cho.emplace(so, i);
    std::vector<int> ra(static_cast<size_t>(doc.sotracngang) + 1, 0);
    for (int j = 1; j <= doc.sotracngang; ++j)
        if (const auto k = cho.find(doc.matram[static_cast<size_t>(j)]); k != cho.end())
            ra[static_cast<size_t>(j)] = k->second;
    return ra;
}

// The sheets, then the profile, which writes the curves into the stations.
// Whatever stops them first (Esc at a start point, an error), the stations
// cut here are saved with the curves of the route now drawn, not those their
// chainages had on the route before.
void veLaiTracNgangTracDoc() {
    try {
        veTracNgangRoiTracDoc({"bdtntd", MauLenh::A, "htdhlaytracngangtubinhdo", "tinhTNtuBDdovaobonho", -1, -1});
    } catch (...) {
        tracdoc::ghiDuongCongVaoTram(layCData(), layCDocData());
        throw;
    }
    tracdoc::ghiDuongCongVaoTram(layCData(), layCDocData());
}

} // namespace

htdhlaytracngangtubinhdo::htdhlaytracngangtubinhdo() : lv::ui::Dialog(mauHopThoai()) {}

void htdhlaytracngangtubinhdo::doDataExchange(lv::ui::DataExchange& dx) {
    dx.text(IDC_EDIT_LAYQUAPHAI, layquaphai);
    dx.text(IDC_EDIT_LAYQUATRAI, layquatrai);
    dx.check(IDC_CHECK_CHENTHEMCOC, chenthemcoc);
    dx.check(IDC_CHECK_LAYGIAOTAMGIAC, laygiaotamgiac);
    dx.text(IDC_EDIT_KHOANGCACHCHEN, khoangcachchen);
    dx.check(IDC_CHECK_LAYGIAOMEPHIENHUU, laygiaomephienhuu);
}

void htdhlaytracngangtubinhdo::laygocchuyenhuongduavaobonho() { ::laygocchuyenhuongduavaobonho(); }

void htdhlaytracngangtubinhdo::tinhTNtuBDdovaobonho() {
    CDocData& doc = layCDocData();
    CData& data = layCData();
    if (doc.sotracngang > 0 &&
        lv::ui::messageBox(Str(u"Trong bộ nhớ đang có dữ liệu. Nếu bạn thực hiện việc này, chương trình sẽ xóa dữ "
                               u"liệu ?"),
                           lv::ui::Buttons::OkCancel) != lv::ui::IdOk)
        return;
    const bool ok = kertavo::moVoiBanGhi(*this, [&](auto&& ghep) {
        ghep(layquaphai, data.layquaphai);
        ghep(layquatrai, data.layquatrai);
        ghep(chenthemcoc, data.chenthemcoc);
        ghep(laygiaotamgiac, data.laygiaotamgiac);
        ghep(khoangcachchen, data.khoangcachchen);
    });
    if (!ok) return;

    std::vector<ObjectId> diem;
    BienMoHinh bien;
    for (int lan = 1;; ++lan) {
        const KetQuaBien kq = chonBienVaDiem(
            Str(u"\nChọn đường (LWpolyline) bao quanh tuyến để tính toán trong phạm vi đường bao này :"), bien, diem);
        if (kq == KetQuaBien::CoDiem) break;
        if (kq == KetQuaBien::KhongPhaiLW) {
            const Str thongBao(u"Bạn chọn không phải là LWpolyline (LWpolyline) ");
            lv::ui::messageBox(thongBao);
            commandLine().print(Str(u"\n") + thongBao);
            return;
        }
        htdhtaoluoitamgiac().taomohinhluoitamgiac();
        if (lan == 2) {
            lv::ui::messageBox(Str(u"Không tìm thấy số liệu. \nBạn xem lại tạo mô hình lưới tam giác. \nBạn nhấn LTG "
                                   u"rồi OK để tạo mô hình lưới tam giác trước để chương trình nội suy cao độ. \nHoặc "
                                   u"không có số liệu địa hình."));
            return;
        }
    }

    lv::diahinh::CDelaunay moHinh;
    moHinh.prepare(static_cast<unsigned>(diem.size()));
    kertavo::dlgvuilongdoi cho;
    cho.create();
    dungMoHinh(diem, bien, moHinh);

    Database* db = workingDatabase();
    SelectionFilter loc;
    loc.kinds.push_back(Str("LWPOLYLINE"));
    loc.layers.push_back(data.tenlayer[kLopViTriCatNgang]);
    std::vector<ObjectId> vach;
    if (selectAll(*db, loc, vach) != InputStatus::Normal || vach.empty()) {
        commandLine().print(Str("\nBan chua cam coc, ban nhan PSC nhan OK de dinh vi coc truoc khi dien ten coc"));
        cho.destroyWindow();
        return;
    }
    commandLine().printf("\nCo %d thanh TN", static_cast<int>(vach.size()));
    // The record holds stations 1 to 749: more lines are refused before the
    // old stations are cleared.
    if (static_cast<int>(vach.size()) > CDocData::kSoPhanTu - 1) {
        lv::ui::messageBox(lv::format(u"Có %d thanh trắc ngang, chương trình chỉ nhận được %d.\nDữ liệu cũ vẫn giữ "
                                      u"nguyên.",
                                      static_cast<int>(vach.size()), CDocData::kSoPhanTu - 1));
        cho.destroyWindow();
        return;
    }
    const lv::ui::WaitCursor dongHo;
    commandLine().print(Str(u"\nChương trình đang tính, vui lòng chờ trong chốc lát, cảm ơn !"));
    // The designs stay with their chainages, whatever order the lines come in.
    const TramCu cu = ghiTramCu(doc);
    doc.sotracngang = 0;
    std::vector<std::optional<lv::duan::TramGiu>> truoc{std::nullopt}; // the station a staking kept on each line
    std::vector<std::uint32_t> soCuaVach{0};                           // each line's station number
    std::vector<std::vector<std::uint32_t>> gopCuaVach{{}};            // the numbers merged into each line
    std::vector<bool> soHong{false};                                   // each line's number cannot be read
    std::vector<bool> dungChoCat{false}; // each line stands where the section of its chainage was cut
    std::vector<ObjectId> vachCuaTram{ObjectId()};

    const double tyle = data.tylebandodiahinh;
    const double motMet = 1000.0 / tyle; // drawing units per metre
    htF3F4nhapsuatracngang sapXep;
    Str catNgan; // the stations that reach past the model
    VachDoiCho doiCho;
    for (const ObjectId id : vach) {
        if (!doiCho.cat(id)) continue;
        Opened<Polyline> pl(*db, id, OpenMode::Read);
        if (!pl) continue;
        const int n = ++doc.sotracngang;
        double cx = 0, cy = 0;
        Str lytrinh, ten;
        int kieu = 0;
        doc.docxdatatracngang(pl.get(), cx, cy, lytrinh, kieu, ten);
        doc.tenmatcat[n] = ten;
        doc.lytrinhm[n] = doc.tachlytrinhkmvam(lytrinh, data.solebandodiahinh, doc.lytrinhkm[n]);
        const std::optional<LyTrinhCu> giu = doclytrinhcu(*pl);
        truoc.push_back(giu ? std::optional<lv::duan::TramGiu>({doc.laylytrinhtuchuoi(giu->lytrinh), giu->dauVet})
                            : std::nullopt);
        const bool coLyTrinhCu = !pl->xData(Str("LYTRINHCU")).empty();
        const bool coGop = !pl->xData(Str("MATRAMGOP")).empty();
        soCuaVach.push_back(docmatram(*pl));
        soHong.push_back(soCuaVach.back() == 0 && !pl->xData(Str("MATRAM")).empty());
        gopCuaVach.push_back(docmatramgop(*pl));
        double xCat = 0, yCat = 0;
        dungChoCat.push_back(docdiemcat(*pl, xCat, yCat) && std::hypot(xCat - cx, yCat - cy) <= motCm());
        vachCuaTram.push_back(id);
        // A number a line carries is never given to another station.
        doc.ghinhanmatram(soCuaVach.back());

        Point3d dau, cuoi;
        (void)pl->getPointAt(0, dau);
        cuoi = dau;
        (void)pl->getPointAt(1, cuoi);
        pl.close();
        // The line keeps where its section was cut: a staking that moves it
        // says so. The sections know the station by its chainage from now on;
        // a kept station's mark goes, read or not.
        ghidiemcat(id, cx, cy);
        if (coLyTrinhCu) xoalytrinhcu(id);
        if (coGop) xoamatramgop(id);
        const double a = std::atan2(cuoi.y - dau.y, cuoi.x - dau.x);
        const double ca = std::cos(a), sa = std::sin(a);
        const lv::diahinh::DiemBinhDo tam{cx, cy};
        const lv::diahinh::DiemBinhDo trai{cx + layquatrai * motMet * ca, cy + layquatrai * motMet * sa};
        const lv::diahinh::DiemBinhDo phai{cx - layquaphai * motMet * ca, cy - layquaphai * motMet * sa};

        const double dungSai = kDungSaiBien * motMet;
        HangMoHinh tren(moHinh, dungSai);
        Str tn;
        tren.them(tn, kHangTrai, layquatrai, trai.x, trai.y);
        tren.them(tn, kHangTrai, 0.0, cx, cy);
        tren.them(tn, kHangPhai, layquaphai, phai.x, phai.y);
        if (laygiaotamgiac) {
            Str cat;
            moHinh.cutSectionLeft(trai, tam, data.tylebandodiahinh, cat);
            tn += cat;
            moHinh.cutSectionRight(phai, tam, data.tylebandodiahinh, cat);
            tn += cat;
        }
        if (khoangcachchen > 0 && chenthemcoc) {
            for (double d = 0; d < layquatrai; d += khoangcachchen)
                tren.them(tn, kHangTrai, d, cx + d * motMet * ca, cy + d * motMet * sa);
            for (double d = 0; d < layquaphai; d += khoangcachchen)
                tren.them(tn, kHangPhai, d, cx - d * motMet * ca, cy - d * motMet * sa);
        }
        // A station crossing land outside the boundary keeps its ends on the
        // ground but not what lies between: it is cut short all the same.
        if (tren.coDiemNgoai() || !moHinh.phuKin(trai, tam, dungSai) || !moHinh.phuKin(tam, phai, dungSai)) {
            if (!catNgan.isEmpty()) catNgan += Str(", ");
            // Stations staked by psc are all "khongten": the chainage tells them apart.
            Str thuong = ten;
            if (thuong.makeLowerAscii() != Str("khongten")) catNgan += lv::vniToUnicode(ten) + Str(" ");
            catNgan += lv::format("Km%s+%s", doc.lytrinhkm[n], doc.lytrinhm[n]);
        }
        tn = motHangMoiViTri(tn);
        if (std::count(tn.units().begin(), tn.units().end(), u'\n') > kSoHangToiDa)
            commandLine().printf(u"\nTrắc ngang %s có hơn %d điểm, chỉ giữ %d điểm đầu.", lv::vniToUnicode(ten),
                                 kSoHangToiDa, kSoHangToiDa);
        tn = sapXep.sapxepchuoinho_lon(tn);
        doc.tunhien[n] = sapXep.sapxepchuoinho_lon(tn);
    }

    doiCho.tachBanSao(vachCuaTram, soCuaVach, truoc, cu.tram);
    doiCho.bao();
    if (!catNgan.isEmpty())
        commandLine().print(Str(u"\nCác trắc ngang ra ngoài mô hình địa hình, chỉ lấy phần trong mô hình: ") + catNgan +
                            Str("."));
    giuThietKe(doc, cu, truoc, soCuaVach, gopCuaVach, soHong, dungChoCat);
    // Each line carries its section's number from now on.
    for (int j = 1; j <= doc.sotracngang; ++j)
        ghimatram(vachCuaTram[static_cast<size_t>(j)], doc.matram[static_cast<size_t>(j)]);
    laygocchuyenhuongduavaobonho();
    doc.sapxeptracngang(choTrongBanGhiCu(doc, cu));
    hthotroluachotuden().tinhmucsosanh(1, doc.sotracngang, 3.0);
    cho.destroyWindow();
    // A line an earlier build's psc left at a chainage the route no longer
    // holds is cut where it says; psc moves it onto the route.
    baoTramNgoaiTuyen(tramTrenTuyen(doc), false);

    veLaiTracNgangTracDoc();
    (void)goiTinhNang({"bdtntd", MauLenh::A, "htbinhdothongso", "vebinhdotutntd", 1, 1});
}

void htdhlaytracngangtubinhdo::tracuucaodotunhien() {
    Point3d p;
    if (input().getPoint(Str(u"\nTrên  màn hình để tra cứu cao độ : "), p) != InputStatus::Normal) return;
    hthotroluachon1o hoi;
    if (!hoi.hoi(Str("Toïa ñoä baïn vöøa choïn"), Str("Toïa ñoä X   Toïa ñoä Y"),
                 lv::format("%0.3f        %0.3f", p.x, p.y)))
        return;
    double x = 0, y = 0;
    Str conlai;
    (void)layCDocData().phantichchuoilytrinh(hoi.giatri, x, y, conlai);

    std::vector<ObjectId> diem;
    BienMoHinh bien;
    switch (chonBienVaDiem(Str(u"\nChọn đường (LWpolyline) bao quanh tuyến để chương trình tạo mô hình lưới tam "
                               u"giác trong phạm vi đường bao này :"),
                           bien, diem)) {
        case KetQuaBien::CoDiem: break;
        case KetQuaBien::KhongPhaiLW:
            commandLine().print(Str(u"\nBạn chọn không phải là polyline (LWpolyline) "));
            return;
        case KetQuaBien::KhongCoDiem:
            (void)lv::ui::messageBox(
                Str(u"Bạn chưa tạo mô hình lưới tam giác.\nBạn nhấn LTG rồi OK để tạo mô hình lưới tam giác trước để "
                    u"chương trình nội suy cao độ.\nChương trình không tìm thấy điểm cao độ (POINT có layer "
                    u"LVRDHCDLUOITAMGIAC)"),
                lv::ui::Buttons::OkCancel);
            commandLine().print(Str(u"\nBạn chưa tạo mô hình lưới tam giác. Bạn nhấn LTG rồi OK để tạo mô hình lưới "
                                    u"tam giác trước để chương trình nội suy cao độ."));
            return;
    }
    lv::diahinh::CDelaunay moHinh;
    moHinh.prepare(static_cast<unsigned>(diem.size()));
    dungMoHinh(diem, bien, moHinh);
    double z = 0;
    if (elevationAt(moHinh, x, y, z)) {
        hthotroluachon1o ketQua;
        (void)ketQua.hoi(Str("Vò trí noäi suy coù "), Str("Toïa ñoä X   Toïa ñoä Y  Cao ñoä"),
                         lv::format("%0.3f      %0.3f      %0.3f", x, y, z));
    } else {
        (void)lv::ui::messageBox(Str(u"Không tra cứu được cao độ"), lv::ui::Buttons::OkCancel);
    }
}
