#include "htdhchencoc.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "banghi.h"
#include "cad/database.h"
#include "cad/document.h"
#include "cad/host.h"
#include "cad/input.h"
#include "cad/opened.h"
#include "cdata.h"
#include "cdocdata.h"
#include "chuoi/sogo.h"
#include "dauvachtracngang.h"
#include "formwindow.h"
#include "htcamcoccatngangtrentuyen.h"
#include "text/format.h"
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
    using H = htdhchencoc;
    return kertavo::dialogTemplate(
        H::IDD, Str("CHEN COC"), Str("VNI-Helve"), 220, 92,
        {
            {H::IDC_THEOLYTRINH, ControlKind::Check, Str("Cheøn coïc theo lyù trình"), 10, 8, 100, 10, 0},
            {H::IDC_LYTRINH, ControlKind::Edit, Str(), 115, 7, 95, 12, cs::Border},
            {H::IDC_TIMDIEM, ControlKind::Check, Str("Cheøn coïc baèng caùc laáy vò trí töø tim tuyeán"), 10, 24, 200,
             10, 0},
            {H::IDC_COTENCOC, ControlKind::Check, Str("Teân coïc"), 10, 42, 100, 10, 0},
            {H::IDC_TENCOC, ControlKind::Edit, Str(), 115, 41, 95, 12, cs::Border},
            {1, ControlKind::Button, Str("&OK"), 50, 68, 50, 14, cs::DefaultButton},
            {2, ControlKind::Button, Str("Cancel"), 120, 68, 50, 14, 0},
        });
}

// The chainage's place on one piece (s < c < e): its station line there,
// marked with how it was placed, so that a changed route moves it the way
// the designer put it in.
void veTaiLyTrinh(Polyline& thanh, double s, double c, const Str& lytrinh, int loaicoc, const Str& ten,
                  CachChenCoc cach) {
    const ThanhTimTuyen t(thanh);
    Point3d p;
    double goc = 0;
    t.diemVaHuong((c - s) * 1000.0 / static_cast<double>(layCData().tylebandodiahinh), p, goc);
    const ObjectId id = vevachtracngang(p, goc, lytrinh, loaicoc, ten);
    if (lv::cad::Database* db = lv::cad::workingDatabase())
        if (const Opened<lv::cad::DbObject> vach(*db, id, OpenMode::Write); vach) ghicachchencoc(*vach, cach);
}

// A cc that puts in no station: said in the box, and told to the host as a
// failure, so that a script whose pick missed the centre line, or whose
// chainage lies on none of it, stops there instead of passing for one that
// put the station in.
void baoKhongChen(const Str& thongBao) {
    Str lyDo = thongBao;
    lyDo.replace(Str("\n "), Str(" "));
    lyDo.replace(u'\n', u' ');
    lv::cad::commandStack().commandFailed(lyDo.trim());
    lv::ui::messageBox(thongBao, lv::ui::Buttons::OkCancel);
}

const Str kKhongTrenTimTuyen(u"\nĐiểm vừa chọn không nằm trên tim tuyến\n Bạn sử dụng Nearest để chọn cho chính xác:");
const Str kLyTrinhKhongHopLy(u"\nLý trình vừa nhập không hợp lý ?????");
const Str kLyTrinhKhongTrenTimTuyen(u"\nLý trình vừa nhập không nằm trên tim tuyến");
const Str kChuaCoTimDuong(u"Trên bản vẽ chưa có tim đường");

Str lyTrinhHien(double c) { return layCDocData().doimetsanglytrinh(c, layCData().solebandodiahinh); }

// The pick met a station line, not the centre line: where a station line
// crosses the centre line (every station psc drew, every piece's end) the
// pick takes the line, the newer entity.
void baoChonVach(lv::cad::DbObject& vach) {
    double x = 0, y = 0;
    Str lytrinh, ten;
    int loai = -1;
    CDocData& doc = layCDocData();
    doc.docxdatatracngang(&vach, x, y, lytrinh, loai, ten);
    baoKhongChen(lv::format(u"\nĐiểm vừa chọn nằm trên vạch trắc ngang của cọc %s, không phải trên tim tuyến\n Bạn "
                            u"chọn điểm trên tim tuyến cách xa vạch hơn ô chọn (hoặc dùng Nearest tại điểm gần tim "
                            u"tuyến hơn gần vạch), hoặc chèn cọc theo lý trình:",
                            lyTrinhHien(doc.laylytrinhtuchuoi(lytrinh))));
}

} // namespace

htdhchencoc::htdhchencoc() : lv::ui::Dialog(mauHopThoai()), lytrinh("0+000.00"), tencoc(kTenCocChenCu) {
    on(IDC_THEOLYTRINH, lv::ui::Notify::Clicked, [this] { doi([this] { chencoctimdiem = 0; }); });
    on(IDC_TIMDIEM, lv::ui::Notify::Clicked, [this] { doi([this] { chencoctheolytrinh = 0; }); });
    on(IDC_LYTRINH, lv::ui::Notify::Change, [this] {
        doi([this] {
            chencoctheolytrinh = 1;
            chencoctimdiem = 0;
        });
    });
    on(IDC_TENCOC, lv::ui::Notify::Change, [this] { doi([this] { cotencoc = 1; }); });
}

template <class F>
void htdhchencoc::doi(F&& f) {
    updateData(true);
    f();
    updateData(false);
}

void htdhchencoc::doDataExchange(lv::ui::DataExchange& dx) {
    dx.check(IDC_THEOLYTRINH, chencoctheolytrinh);
    dx.check(IDC_TIMDIEM, chencoctimdiem);
    dx.text(IDC_LYTRINH, lytrinh);
    dx.check(IDC_COTENCOC, cotencoc);
    dx.text(IDC_TENCOC, tencoc);
}

bool htdhchencoc::onInitDialog() {
    lv::ui::Dialog::onInitDialog();
    chencoctheolytrinh = 0;
    chencoctimdiem = 0;
    updateData(false);
    return true;
}

void htdhchencoc::chencoc() {
    if (doModal() != lv::ui::IdOk) return;
    if (chencoctheolytrinh == 0 && chencoctimdiem == 0) {
        baoKhongChen(Str(u"\nBạn chưa chọn cách chèn cọc\n Bạn đánh dấu chèn cọc theo lý trình hoặc chèn cọc bằng cách "
                         u"lấy vị trí từ tim tuyến"));
        return;
    }
    if (chencoctheolytrinh != 0) theoLyTrinh();
    if (chencoctimdiem != 0) timDiem();
}

int htdhchencoc::loaiCoc() const { return cotencoc != 0 ? kCocChenCoTen : kCocChenKhongTen; }

void htdhchencoc::theoLyTrinh() {
    // The line keeps the text with the decimal point, the one later commands read.
    const std::optional<Str> go = lv::sogo::chuLyTrinh(lytrinh);
    if (!go) {
        baoKhongChen(kLyTrinhKhongHopLy);
        return;
    }
    const Str& chu = *go;
    std::array<ObjectId, htcamcoccatngangtrentuyen::kSoThanhToiDa + 1> ids{};
    const int n = laythanhtimtuyen(ids);
    if (n == 0) {
        // Its box is said already.
        lv::cad::commandStack().commandFailed(kChuaCoTimDuong);
        return;
    }
    lv::cad::Database* db = lv::cad::workingDatabase();
    struct Thanh {
        ObjectId id;
        double s, e;
    };
    std::vector<Thanh> ds;
    for (int i = 1; i <= n; ++i) {
        const Opened<Polyline> thanh(*db, ids[static_cast<size_t>(i)], OpenMode::Read);
        if (!thanh) return;
        if (double s = 0, e = 0; lytrinhthanh(*thanh, s, e)) ds.push_back({ids[static_cast<size_t>(i)], s, e});
    }
    if (ds.empty()) {
        baoKhongChen(kLyTrinhKhongTrenTimTuyen);
        return;
    }
    double dau = ds.front().s, cuoi = ds.front().e;
    for (const Thanh& t : ds) {
        dau = std::min(dau, t.s);
        cuoi = std::max(cuoi, t.e);
    }
    // The route's ends as the program shows them are its ends.
    double c = layCDocData().laylytrinhtuchuoi(chu);
    if (dau - nuasocuoilytrinh() <= c && c < dau) c = dau;
    if (cuoi < c && c <= cuoi + nuasocuoilytrinh()) c = cuoi;
    for (const Thanh& t : ds) {
        // One station: where two pieces meet, on the first of them.
        if (t.s <= c && c <= t.e) {
            Opened<Polyline> thanh(*db, t.id, OpenMode::Read);
            if (!thanh) return;
            veTaiLyTrinh(*thanh, t.s, c, chu, loaiCoc(), tencoc, CachChenCoc::TheoLyTrinh);
            return;
        }
    }
    baoKhongChen(kLyTrinhKhongTrenTimTuyen +
                 lv::format(u"\n Tim tuyến từ %s đến %s", lyTrinhHien(dau), lyTrinhHien(cuoi)));
}

void htdhchencoc::timDiem() {
    ObjectId id;
    Point3d chon;
    const lv::cad::InputStatus chonDuoc = lv::cad::input().entSel(
        Str(u"\nChọn điểm trên tim tuyến để chèn cọc trắc ngang (Sử dụng Nearest để chọn cho chính xác :"), id, chon);
    if (chonDuoc != lv::cad::InputStatus::Normal) {
        const Str thongBao(u"\nBạn chọn điểm không hợp lý ?????");
        // Enter or Escape at the pick is the user backing out: no failure.
        if (chonDuoc == lv::cad::InputStatus::Error) baoKhongChen(thongBao);
        else lv::ui::messageBox(thongBao, lv::ui::Buttons::OkCancel);
        return;
    }
    lv::cad::Database* db = lv::cad::workingDatabase();
    const Opened<Polyline> thanh = db ? Opened<Polyline>(*db, id, OpenMode::Read) : Opened<Polyline>();
    if (thanh && !thanh->xData(Str("TRACNGANG")).empty()) {
        baoChonVach(*thanh);
        return;
    }
    // A point of the piece lies between its chainages, ends included: where
    // two pieces meet (a curve's TĐ, say) the station goes there.
    double s = 0, e = 0, c = 0;
    if (!thanh || !lytrinhthanh(*thanh, s, e) || !lytrinhdiemtrenthanh(*thanh, s, e, chon, c)) {
        baoKhongChen(kKhongTrenTimTuyen);
        return;
    }
    veTaiLyTrinh(*thanh, s, c, layCDocData().doimetsanglytrinh(c, layCData().solebandodiahinh), loaiCoc(), tencoc,
                 CachChenCoc::TaiDiem);
}
