#include "gocchuyenhuong.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "banghi.h"
#include "cad/database.h"
#include "cad/document.h"
#include "cad/host.h"
#include "cad/opened.h"
#include "cdata.h"
#include "cdocdata.h"
#include "htcamcoccatngangtrentuyen.h"
#include "text/format.h"
#include "tracdoc/yeutocong.h"
#include "vachtracngang.h"

using lv::Str;
using lv::cad::ObjectId;
using lv::cad::Opened;
using lv::cad::OpenMode;
using lv::cad::Point3d;
using lv::cad::Polyline;

namespace {

constexpr double kNuaVong = 3.14159265359;

// The next free entry of the curve table, or 0 (with a notice) when full.
int themDuongCong(CData& data) {
    if (data.soduongcongnam >= CData::kSoDuongCong - 1) {
        lv::cad::commandLine().printf("\nBang duong cong chi chua %d duong cong", CData::kSoDuongCong - 1);
        return 0;
    }
    const int i = ++data.soduongcongnam;
    const auto k = static_cast<size_t>(i);
    data.dc_lytrinhphangiac[k] = data.dc_bankinh[k] = data.dc_lchuyentiep[k] = data.dc_lnoisieucao[k] = 0;
    data.dc_goc[k] = data.dc_ten[k] = data.dc_morong[k] = data.dc_sieucao[k] = data.dc_matduong[k] = Str();
    data.dc_thutu[k] = data.dc_rephai[k] = data.dc_retrai[k] = data.dc_cuontron[k] = data.dc_cochuyentiep[k] = 0;
    data.dc_lytrinhnoidau[k] = data.dc_lytrinhtiepdau[k] = data.dc_lytrinhnoicuoi[k] = data.dc_lytrinhtiepcuoi[k] = 0;
    data.dc_t[k] = data.dc_p[k] = data.dc_kt2[k] = 0;
    data.dc_apvaotracngang[k] = data.dc_morongcahaiben[k] = data.dc_moronglung[k] = 0;
    data.dc_morongbung[k] = 1;
    return i;
}

void themCong(Polyline& thanh) {
    CDocData& doc = layCDocData();
    CData& data = layCData();
    Point3d p[6];
    Str ten, goc, morong, sieucao, giua;
    double r = 0, lct = 0, lsc = 0, pp = 0, t = 0, k2 = 0;
    doc.docxdatatsduongcong(&thanh, p[0], p[1], p[2], p[3], p[4], p[5], ten, goc, r, lct, lsc, morong, sieucao, pp, t,
                            k2, giua);
    const int i = themDuongCong(data);
    if (i == 0) return;
    const auto k = static_cast<size_t>(i);
    data.dc_lytrinhphangiac[k] = static_cast<float>(doc.laylytrinhtuchuoi(giua));
    data.dc_bankinh[k] = static_cast<float>(r);
    data.dc_lchuyentiep[k] = static_cast<float>(lct);
    data.dc_lnoisieucao[k] = static_cast<float>(lsc);
    data.dc_goc[k] = goc;
    data.dc_ten[k] = ten;
    data.dc_morong[k] = morong;
    data.dc_sieucao[k] = sieucao;
    // From the curve's own elements, as the profile works them out: the list
    // agrees with the curve whatever ran before, its start and end chainages
    // too, which the plan's chainage range reads before any profile has run.
    tracdoc::tinhCongTheoTracDoc(doc, data, k);
}

// The piece as it takes part in a meeting: a bulged first segment as its
// chord (kept in chuoi), any other piece as itself.
const Polyline& phanGiao(const Polyline& thanh, std::unique_ptr<Polyline>& chuoi) {
    double phinh = 0;
    // A piece has two vertices at least.
    (void)thanh.getBulgeAt(0, phinh);
    if (phinh == 0) return thanh;
    lv::cad::Point2d a, b;
    (void)thanh.getPointAt(0, a);
    (void)thanh.getPointAt(1, b);
    chuoi = std::make_unique<Polyline>();
    chuoi->addVertexAt(0, a);
    chuoi->addVertexAt(1, b);
    return *chuoi;
}

void themMoi(Polyline& p, Polyline& q) {
    CDocData& doc = layCDocData();
    p.elevation = 0;
    q.elevation = 0;
    std::vector<Point3d> giao;
    std::unique_ptr<Polyline> chuoiP, chuoiQ;
    if (doc.chogiaodiemhaipolyline(phanGiao(p, chuoiP), phanGiao(q, chuoiQ), giao) == 0 || giao.empty()) {
        lv::cad::commandLine().print(Str(u"\nKhông có giao điểm."));
        return;
    }
    lv::cad::commandLine().printf(u"\nĐiểm giao cạnh đầu tiên với cạnh thứ 2 là : %.6f %.6f %.6f", giao[0].x, giao[0].y,
                                  giao[0].z);
    if (ThanhTimTuyen::dangCua(p) != ThanhTimTuyen::Dang::Thang ||
        ThanhTimTuyen::dangCua(q) != ThanhTimTuyen::Dang::Thang)
        return;
    auto huong = [](const Polyline& pl) {
        Point3d a{0, 0, 0}, b{0, 0, 0};
        // A station line or route piece has two vertices at least.
        (void)pl.getPointAt(0, a);
        (void)pl.getPointAt(1, b);
        return gochuong(a, b);
    };
    double d = huong(p) - huong(q);
    if (d < 0) d += 2 * kNuaVong;
    if (d > kNuaVong) d -= 2 * kNuaVong;
    const Str goc = doc.doiradiansangdophutgiay(d);
    Str dau, cuoi;
    if (!doc.docxdatalytrinh(&p, dau, cuoi)) {
        lv::cad::commandLine().print(Str(u"\nBạn chọn không phải tim đường"));
        return;
    }
    CData& data = layCData();
    const int i = themDuongCong(data);
    if (i == 0) return;
    data.dc_lytrinhphangiac[static_cast<size_t>(i)] = static_cast<float>(doc.laylytrinhtuchuoi(cuoi));
    data.dc_goc[static_cast<size_t>(i)] = goc;
}

// What a row of the curve list holds besides its chainage: what the rebuild
// takes from the centre line and what the designer sets on the row.
struct DongCong {
    float lytrinh, bankinh, lchuyentiep, lnoisieucao;
    Str goc, ten, morong, sieucao, matduong;
    int rephai, retrai, apvaotracngang, morongcahaiben, morongbung, moronglung;

    // The chainage is left out: a start chainage changed with tsdh moves
    // every row without any being the designer's.
    bool giongNhu(const DongCong& o) const {
        return bankinh == o.bankinh && lchuyentiep == o.lchuyentiep && lnoisieucao == o.lnoisieucao && goc == o.goc &&
               ten == o.ten && morong == o.morong && sieucao == o.sieucao && matduong == o.matduong &&
               rephai == o.rephai && retrai == o.retrai && apvaotracngang == o.apvaotracngang &&
               morongcahaiben == o.morongcahaiben && morongbung == o.morongbung && moronglung == o.moronglung;
    }
};

std::vector<DongCong> danhSachCong(const CData& d) {
    std::vector<DongCong> ds;
    for (int i = 1; i <= std::min(d.soduongcongnam, CData::kSoDuongCong - 1); ++i) {
        const auto k = static_cast<size_t>(i);
        ds.push_back({d.dc_lytrinhphangiac[k], d.dc_bankinh[k], d.dc_lchuyentiep[k], d.dc_lnoisieucao[k], d.dc_goc[k],
                      d.dc_ten[k], d.dc_morong[k], d.dc_sieucao[k], d.dc_matduong[k], d.dc_rephai[k], d.dc_retrai[k],
                      d.dc_apvaotracngang[k], d.dc_morongcahaiben[k], d.dc_morongbung[k], d.dc_moronglung[k]});
    }
    return ds;
}

// Names the rows of the list before the rebuild that the rebuilt list does
// not hold: rows added with tcn or changed with scn, or those of a curve
// drawn since.
void baoDongBiThay(const std::vector<DongCong>& truoc, const std::vector<DongCong>& sau) {
    std::vector<bool> daGhep(sau.size(), false);
    Str ten;
    for (const DongCong& d : truoc) {
        std::size_t j = 0;
        while (j < sau.size() && (daGhep[j] || !d.giongNhu(sau[j]))) ++j;
        if (j < sau.size()) {
            daGhep[j] = true;
            continue;
        }
        if (!ten.isEmpty()) ten += Str("; ");
        if (!d.ten.isEmpty()) ten += d.ten + Str(" ");
        ten += lv::format("Km%s R=%g", layCDocData().doimetsanglytrinh(d.lytrinh, 2), static_cast<double>(d.bankinh));
    }
    if (!ten.isEmpty())
        lv::cad::commandLine().print(
            Str(u"\nDanh sách đường cong lập lại theo tim tuyến, thay các dòng khác tim tuyến: ") + ten);
}

} // namespace

void laygocchuyenhuongduavaobonho() {
    CDocData& doc = layCDocData();
    layCData().soduongcongnam = 0;
    std::array<ObjectId, htcamcoccatngangtrentuyen::kSoThanhToiDa + 1> ids{};
    const int n = laythanhtimtuyen(ids);
    lv::cad::Database* db = lv::cad::workingDatabase();
    for (int i = 1; i <= n; ++i) {
        const Opened<Polyline> thanh(*db, ids[static_cast<size_t>(i)], OpenMode::Read);
        if (!thanh) continue;
        Str dau, cuoi;
        if (!doc.docxdatalytrinh(thanh.get(), dau, cuoi))
            lv::cad::commandLine().print(Str(u"\nBạn chọn không phải tim đường"));
        else if (ThanhTimTuyen::dangCua(*thanh) != ThanhTimTuyen::Dang::Thang) themCong(*thanh);
    }
    for (int w = 1; w < n; ++w) {
        const Opened<Polyline> p(*db, ids[static_cast<size_t>(w)], OpenMode::Write);
        if (!p) continue;
        if (const Opened<Polyline> q(*db, ids[static_cast<size_t>(w + 1)], OpenMode::Write); q) themMoi(*p, *q);
    }
}

bool capnhattimtuyen(bool baoLoi) {
    if (!kiemtratimtuyenlien(baoLoi)) return false;
    htcamcoccatngangtrentuyen().taovatinhlytrinhtoantuyen();
    const std::vector<DongCong> truoc = danhSachCong(layCData());
    laygocchuyenhuongduavaobonho();
    baoDongBiThay(truoc, danhSachCong(layCData()));
    return true;
}
