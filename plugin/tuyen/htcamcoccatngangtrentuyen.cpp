// psc: dialog 103, then the stations of the range along the centre line and
// the main points of its horizontal curves.
#include "htcamcoccatngangtrentuyen.h"

#include <cmath>
#include <map>
#include <vector>

#include "banghi.h"
#include "cad/database.h"
#include "cad/document.h"
#include "cad/geometry.h"
#include "cad/host.h"
#include "cad/opened.h"
#include "cdata.h"
#include "cdocdata.h"
#include "cocchen.h"
#include "dsvachtracngang.h"
#include "formwindow.h"
#include "gocchuyenhuong.h"
#include "text/format.h"
#include "tuyen/lytrinhgo.h"
#include "ui/prompt.h"
#include "vachtracngang.h"

using lv::Str;
using lv::cad::ObjectId;
using lv::cad::Opened;
using lv::cad::OpenMode;
using lv::cad::Point3d;
using lv::cad::Polyline;

namespace {

lv::ui::DialogTemplate mauHopThoai() {
    using lv::ui::ControlKind;
    namespace cs = lv::ui::cs;
    using H = htcamcoccatngangtrentuyen;
    return kertavo::dialogTemplate(H::IDD, Str("CAM COC TRAC NGANG TREN TUYEN"), Str("VNI-Helve"), 234, 84,
                                   {
                                       {-1, ControlKind::Group, Str(), 5, 5, 220, 50, 0},
                                       {-1, ControlKind::Static, Str("Khoaûng caùch coïc"), 63, 15, 50, 8, 0},
                                       {H::IDC_KHOANGCACHCOC, ControlKind::Edit, Str(), 115, 15, 35, 12, cs::Border},
                                       {-1, ControlKind::Static, Str("m"), 153, 15, 8, 8, 0},
                                       {-1, ControlKind::Static, Str("Töø "), 12, 28, 8, 8, 0},
                                       {H::IDC_TULYTRINH, ControlKind::Edit, Str(), 22, 28, 45, 12, cs::Border},
                                       {-1, ControlKind::Static, Str("Coïc keá tieáp"), 75, 28, 33, 8, 0},
                                       {H::IDC_COCKETIEP, ControlKind::Edit, Str(), 111, 28, 45, 12, cs::Border},
                                       {-1, ControlKind::Static, Str("Ñeán"), 163, 28, 12, 8, 0},
                                       {H::IDC_DENLYTRINH, ControlKind::Edit, Str(), 175, 28, 45, 12, cs::Border},
                                       {H::IDC_CAMCOCDUONGCONG, ControlKind::Check,
                                        Str("Caém caùc coïc NÑ TÑ PG TC NC cuûa ñöôøng cong"), 34, 41, 149, 8, 0},
                                       {1, ControlKind::Button, Str("OK"), 68, 61, 50, 14, cs::DefaultButton},
                                       {2, ControlKind::Button, Str("Cancel"), 124, 61, 50, 14, 0},
                                   });
}

// What the main points of a curve piece need: its chainages and curve data.
struct DuongCong {
    Str s0, s1;
    Point3d td, tc, nd, nc, dinh, tam;
    Str goc;
    bool trai() const { return goc.find(u'-') >= 0; }
};

bool docDuongCong(Polyline& thanh, DuongCong& dc) {
    Str ten, morong, sieucao, giua;
    double r, lct, lsc, p, t, k2;
    return layCDocData().docxdatatsduongcong(&thanh, dc.td, dc.tc, dc.nd, dc.nc, dc.dinh, dc.tam, ten, dc.goc, r, lct,
                                             lsc, morong, sieucao, p, t, k2, giua);
}

// Chainage text of a point on the piece.
Str lytrinhTai(const Polyline& thanh, const DuongCong& dc, const Point3d& p) {
    CDocData& doc = layCDocData();
    int km = 0;
    const double m = doc.doilytrinhrakm(
        lytrinhtaidiem(thanh, doc.laylytrinhtuchuoi(dc.s0), p, static_cast<double>(layCData().tylebandodiahinh)), km);
    return lv::format("%d+%.6f", km, m);
}

// The main-point lines of one curve piece; false when its middle is not found.
bool camCocChinh(Polyline& thanh, const DuongCong& dc) {
    const ThanhTimTuyen t(thanh);
    const bool chuyentiep = thanh.numVerts() >= 3;
    if (chuyentiep) {
        vevachtracngang(dc.nd, gochuong(dc.nd, dc.dinh) - kGocVuongVach, dc.s0, 3, Str("Khongten"));
        vevachtracngang(dc.nc, gochuong(dc.dinh, dc.nc) - kGocVuongVach, dc.s1, 4, Str("Khongten"));
        vevachtracngang(dc.td, t.huongTam(dc.td), lytrinhTai(thanh, dc, dc.td), 1, Str("Khongten"));
        vevachtracngang(dc.tc, t.huongTam(dc.tc), lytrinhTai(thanh, dc, dc.tc), 2, Str("Khongten"));
    } else {
        vevachtracngang(dc.td, t.huongTam(dc.td), dc.s0, 1, Str("Khongten"));
        vevachtracngang(dc.tc, t.huongTam(dc.tc), dc.s1, 2, Str("Khongten"));
    }
    Point3d g;
    if (!diemgiuaduongcong(thanh, dc.tam, dc.dinh, g)) return false;
    // On a circular arc the middle's line follows the bisector itself.
    const double goc = chuyentiep ? t.huongTam(g) : (dc.trai() ? gochuong(dc.tam, dc.dinh) : gochuong(dc.dinh, dc.tam));
    vevachtracngang(g, goc, lytrinhTai(thanh, dc, g), 5, Str("Khongten"));
    return true;
}

} // namespace

void htcamcoccatngangtrentuyen::baokhongcamduoccoc(const Str& dauTuyen, const Str& cuoiTuyen) const {
    const CDocData& doc = layCDocData();
    Str thongbao = lv::format(u"Không cắm được cọc nào theo khoảng cách cọc: tuyến từ %s đến %s, đoạn cắm cọc từ %s "
                              u"đến %s, cọc kế tiếp %s.",
                              dauTuyen, cuoiTuyen, tulytrinh, denlytrinh, cocketiep);
    if (std::fabs(doc.laylytrinhtuchuoi(tulytrinh) - doc.laylytrinhtuchuoi(dauTuyen)) > 0.01)
        thongbao += lv::format(u"\nLý trình các thanh tim tuyến lần này tính từ đầu tuyến %s. Lý trình đầu tuyến đặt "
                               u"bằng lệnh tsdh; ô \"Từ\" của psc chỉ chọn đoạn cắm cọc.",
                               dauTuyen);
    lv::ui::messageBox(thongbao);
}

htcamcoccatngangtrentuyen::htcamcoccatngangtrentuyen()
    : lv::ui::Dialog(mauHopThoai()), tulytrinh("0+000"), cocketiep("0+20"), denlytrinh("0+000") {
    on(IDC_TULYTRINH, lv::ui::Notify::Change, [this] { OnChangeTulytrinh(); });
}

void htcamcoccatngangtrentuyen::doDataExchange(lv::ui::DataExchange& dx) {
    dx.text(IDC_TULYTRINH, tulytrinh);
    dx.text(IDC_DENLYTRINH, denlytrinh);
    dx.text(IDC_KHOANGCACHCOC, khoangcachcoc);
    dx.minMax(khoangcachcoc, 0.0, 1000.0);
    dx.text(IDC_COCKETIEP, cocketiep);
    dx.check(IDC_CAMCOCDUONGCONG, camcocduongcong);
}

bool htcamcoccatngangtrentuyen::onInitDialog() {
    lv::ui::Dialog::onInitDialog();
    tulytrinh = layCDocData().lytrinhdautuyen;
    tinhlytrinhcockechokertavo();
    tuDat_ = tulytrinh;
    keTiepDat_ = cocketiep;
    denDat_ = denlytrinh;
    updateData(false);
    return true;
}

void htcamcoccatngangtrentuyen::onOK() {
    if (!updateData(true)) return;
    // A spacing of 0 would stake one station for ever.
    if (khoangcachcoc <= 0) {
        lv::ui::messageBox(Str(u"Khoảng cách cọc phải lớn hơn 0"));
        gotoControl(IDC_KHOANGCACHCOC);
        return;
    }
    // The stretch and the next station, read as tsdh reads the start: a
    // text that is no chainage would stake from Km0+000 or name no km. What
    // the dialog put there (a route's end far off) stakes as it did.
    const struct {
        Str* chu;
        const Str* dat;
        int o;
        const char16_t* ten;
    } o[] = {{&tulytrinh, &tuDat_, IDC_TULYTRINH, u"Lý trình đầu đoạn cắm cọc"},
             {&denlytrinh, &denDat_, IDC_DENLYTRINH, u"Lý trình cuối đoạn cắm cọc"},
             {&cocketiep, &keTiepDat_, IDC_COCKETIEP, u"Lý trình cọc kế tiếp"}};
    for (const auto& v : o) {
        if (*v.chu == *v.dat) continue;
        Str chu = *v.chu;
        chu.replace(u',', u'.');
        if (const Str loi = loiLyTrinhGo(layCDocData(), chu, *v.chu, Str(v.ten)); !loi.isEmpty()) {
            lv::ui::messageBox(loi);
            gotoControl(v.o);
            return;
        }
    }
    for (const auto& v : o)
        if (*v.chu != *v.dat) v.chu->replace(u',', u'.');
    endDialog(lv::ui::IdOk);
}

void htcamcoccatngangtrentuyen::OnChangeTulytrinh() {
    updateData(true);
    tinhlytrinhcockechokertavo();
    keTiepDat_ = cocketiep;
    updateData(false);
}

void htcamcoccatngangtrentuyen::camcoctracngangtrentuyen() {
    CDocData& doc = layCDocData();
    CData& data = layCData();
    // Chainages over a gap or an unnumbered piece would shorten the route:
    // nothing is staked until the pieces make one route.
    if (!kiemtratimtuyenlien(true)) return;
    // The pieces' chainages of this run run from the start stored before the
    // dialog. Nothing is written before OK: a cancelled run leaves the pieces,
    // the curve list and the station lines as they were.
    const Str dauTuyen = doc.lytrinhdautuyen, cuoiTuyen = lytrinhcuoituyentheothanh();
    khoangcachcoc = static_cast<double>(data.khoangcachcoc);
    tulytrinh = dauTuyen;
    denlytrinh = cuoiTuyen;
    camcocduongcong = data.camcocduongcong;
    if (doModal() != lv::ui::IdOk) return;
    if (!capnhattimtuyen(true)) return;
    const int trung = xoacacvitritracngangtrung();
    const std::vector<VachCamCoc> truoc = docvachcamcoc();
    // Read before any line moves: the new lines carry where the sections were
    // cut, and the lines kept the station they stand for.
    const std::vector<DiemCat> daCat = laydiemcat(truoc);
    const std::map<ObjectId, LyTrinhCu> tram = laytramcuavach(truoc);
    const std::vector<CocChinhCu> cocChinh = laycocchinh(truoc, tram);
    const std::vector<SoVachThuong> soThuong = laysovachthuong(truoc);
    data.khoangcachcoc = static_cast<float>(khoangcachcoc);
    doc.lytrinhdautuyen = tulytrinh;
    doc.lytrinhcuoituyen = denlytrinh;
    data.camcocduongcong = camcocduongcong;
    xoavachcamcoctruoc(dauTuyen, cuoiTuyen, trung);
    capnhatcocchen(tram);
    Str chay = cocketiep;

    std::array<ObjectId, kSoThanhToiDa + 1> ids{};
    const int n = laythanhtimtuyen(ids);
    lv::cad::Database* db = lv::cad::workingDatabase();
    for (int i = 1; i <= n; ++i) {
        const Opened<Polyline> thanh(*db, ids[static_cast<size_t>(i)], OpenMode::Read);
        if (!thanh) continue;
        switch (ThanhTimTuyen::dangCua(*thanh)) {
            case ThanhTimTuyen::Dang::ChuyenTiep:
                chay = vevitricatngang_duongcongchuyentiep(*thanh, tulytrinh, denlytrinh, chay);
                break;
            case ThanhTimTuyen::Dang::CungTron:
                chay = vevitricatngang_duongcongtron(*thanh, tulytrinh, denlytrinh, chay);
                break;
            case ThanhTimTuyen::Dang::Thang:
                chay = vevitricatngang_duongthang(*thanh, tulytrinh, denlytrinh, chay);
                break;
        }
    }

    if (chay == cocketiep) baokhongcamduoccoc(dauTuyen, cuoiTuyen);

    // The curves' main points, unless the designer unticked them.
    if (camcocduongcong != 0) {
        for (int i = 1; i <= n; ++i) {
            const Opened<Polyline> thanh(*db, ids[static_cast<size_t>(i)], OpenMode::Read);
            if (!thanh) continue;
            DuongCong dc;
            if (!doc.docxdatalytrinh(thanh.get(), dc.s0, dc.s1)) {
                lv::cad::commandLine().print(Str(u"\nBạn chọn không phải tim đường"));
                continue;
            }
            // A curve piece without its curve data gets no main points: they
            // would not come from the piece.
            const bool cong = ThanhTimTuyen::dangCua(*thanh) != ThanhTimTuyen::Dang::Thang;
            if (cong && docDuongCong(*thanh, dc) && !camCocChinh(*thanh, dc)) return;
        }
    }
    xoacacvitritracngangtrung();
    // A route without sections and main points kept gives these nothing to do.
    if (!daCat.empty() || !cocChinh.empty() || !soThuong.empty() || doc.sotracngang >= 1) {
        std::vector<VachCamCoc> sau = docvachcamcoc();
        chuyendiemcat(sau, daCat);
        giusovachthuong(sau, soThuong);
        giulytrinhcocchinh(sau, cocChinh);
        baomatcatngoaicoc(sau);
    }
}
