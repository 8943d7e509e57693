// The cross-section sheets of the current route: the settings copied between
// the records and the sheet object, the start point, and the sheets laid out
// in columns of sheets, each a grid of cells, one station per cell.
#include <cstddef>
#include <vector>

#include "banghi.h"
#include "cad/document.h"
#include "cad/host.h"
#include "cad/opened.h"
#include "cad/selection.h"
#include "cdata.h"
#include "cdocdata.h"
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
    xoatracngang();

    const Str& khungNgoai = layCData().tenlayer[kLopKhungNgoaiTn];
    const double H = caotranggiay;
    const double W = rongtranggiay;
    boCuc(
        [&](double x0, double yTren) {
            veraLineEntity(x0, yTren, x0 + W, yTren, khungNgoai);
            veraLineEntity(x0, yTren - H, x0 + W, yTren - H, khungNgoai);
            veraLineEntity(x0, yTren, x0, yTren - H, khungNgoai);
            veraLineEntity(x0 + W, yTren, x0 + W, yTren - H, khungNgoai);
        },
        [this](double x, double y, int i) { vequa_acad(x, y, i); });
}

bool httracngangthongso::vequalai(int i, const std::vector<Str>& dau) {
    lv::cad::Database* db = lv::cad::workingDatabase();
    if (!db || dau.empty() || i < 1 || i > layCDocData().sotracngang) return false;
    layTuBanGhi();
    if (!kichThuocO(false)) return false;
    double x = 0, y = 0;
    boCuc([](double, double) {},
          [&](double xc, double yc, int k) {
              if (k != i) return;
              x = xc;
              y = yc;
          });
    // The cell's frame, a little wider so that its own sides are inside.
    const double le = 1e-3 * (rongomatcat + caoomatcat);
    const std::vector<lv::cad::Point2d> o{{x - rongomatcat / 2 - le, y - le},
                                          {x + rongomatcat / 2 + le, y - le},
                                          {x + rongomatcat / 2 + le, y + caoomatcat + le},
                                          {x - rongomatcat / 2 - le, y + caoomatcat + le}};
    lv::cad::SelectionFilter loc;
    loc.kindsOnLayers = loptracngang();
    std::vector<lv::cad::ObjectId> ids;
    if (lv::cad::selectWindowPolygon(*db, o, lv::cad::WindowMode::Crossing, loc, ids) != lv::cad::InputStatus::Normal)
        return false;
    const auto cuaO = [&dau](const lv::cad::ValueList& ds) {
        if (ds.size() != dau.size() + 1) return false;
        for (std::size_t k = 0; k < dau.size(); ++k)
            if (!ds[k + 1].str() || *ds[k + 1].str() != dau[k]) return false;
        return true;
    };
    std::vector<lv::cad::ObjectId> xoa;
    for (const lv::cad::ObjectId id : ids)
        if (const lv::cad::DbObject* dt = db->peek(id); dt && cuaO(dt->xData(Str("LYTRINHTN")))) xoa.push_back(id);
    if (xoa.empty()) return false;
    for (const lv::cad::ObjectId id : xoa) {
        const lv::cad::Opened<lv::cad::DbObject> dt(*db, id, lv::cad::OpenMode::Write);
        // One that cannot be opened for write (a locked layer) stays, as the whole redraw leaves it.
        if (dt) (void)dt->erase(true);
    }
    vequa_acad(x, y, i);
    return true;
}
