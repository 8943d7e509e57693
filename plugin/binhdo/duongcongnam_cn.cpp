// cn: a horizontal curve inserted between two straight tangents of the plan,
// the tangents trimmed to its ends and its elements kept as its extended data.
#include <cmath>
#include <vector>

#include "banghi.h"
#include "binhdo/binhdo_chung.h"
#include "binhdo/congnam.h"
#include "cad/document.h"
#include "cad/geometry.h"
#include "cad/host.h"
#include "cad/input.h"
#include "cad/opened.h"
#include "cdata.h"
#include "cdocdata.h"
#include "htbinhdothongso.h"
#include "khelop.h"
#include "tdhtsuaduongcongnam.h"
#include "ui/prompt.h"

using binhdo::ba;
using binhdo::dinh;
using lv::Str;
using lv::cad::ObjectId;
using lv::cad::Opened;
using lv::cad::Point2d;
using lv::cad::Point3d;
using lv::cad::Polyline;

namespace {

constexpr double kEps = 1e-8;

// A picked tangent held open for write and highlighted until the command ends.
class CanhChon {
public:
    CanhChon() = default;
    CanhChon(const CanhChon&) = delete;
    CanhChon& operator=(const CanhChon&) = delete;
    ~CanhChon() {
        if (pl_) pl_->unhighlight();
    }
    // Opens the entity for write as a lightweight polyline; false when it is not one.
    bool mo(ObjectId id) {
        lv::cad::Database* db = lv::cad::workingDatabase();
        if (!db) return false;
        pl_ = Opened<Polyline>(*db, id, lv::cad::OpenMode::Write);
        if (!pl_) return false;
        pl_->highlight();
        pl_->elevation = 0;
        return true;
    }
    Polyline& operator*() const { return *pl_; }
    Polyline* operator->() const { return pl_.get(); }

private:
    Opened<Polyline> pl_;
};

void thongBao(const char* text) { lv::ui::messageBox(Str(text), lv::ui::Buttons::OkCancel); }

// Erases the polylines on a layer that meet both tangents (an earlier curve
// between them); the tangents themselves are open and so passed over.
void xoaCongCu(const Str& tenLop, const Polyline& canh1, const Polyline& canh2) {
    std::vector<ObjectId> ids;
    if (!binhdo::chonTheoLop("LWPOLYLINE", tenLop, ids)) return;
    lv::cad::Database* db = lv::cad::workingDatabase();
    const CDocData& doc = layCDocData();
    for (ObjectId id : ids) {
        const Opened<Polyline> pl(*db, id, lv::cad::OpenMode::Write);
        if (!pl) continue;
        std::vector<Point3d> diem;
        const bool gap1 = doc.chogiaodiemhaipolyline(*pl, canh1, diem) == 1;
        if (!gap1) lv::cad::commandLine().print(Str("\nHai duong thang khong giao nhau."));
        const bool gap2 = doc.chogiaodiemhaipolyline(*pl, canh2, diem) == 1;
        if (!gap2) lv::cad::commandLine().print(Str("\nHai duong thang khong giao ngau."));
        // Opened for write, so the erase is not refused.
        if (gap1 && gap2) (void)pl->erase();
    }
}

} // namespace

void tdhtsuaduongcongnam::duongcongnamsieucaomorong_cn() {
    lv::cad::Input& in = lv::cad::input();
    auto& dong = lv::cad::commandLine();
    ObjectId id1, id2;
    Point3d chon;
    if (in.entSel(Str("\nChọn cạnh thứ 1 của tuyến đường (LWpolyline) : "), id1, chon) !=
        lv::cad::InputStatus::Normal) {
        dong.print(Str("\nKhong co canh nao duoc chon."));
        return;
    }
    if (id1.isNull()) {
        dong.print(Str("\nKhong lay duoc Id 1 "));
        return;
    }
    CanhChon canh1;
    if (!canh1.mo(id1)) {
        thongBao("Bạn chọn không phải là LWpolyline");
        return;
    }
    for (;;) {
        if (in.entSel(Str("\nChọn cạnh thứ 2 của tuyến đường (LWpolyline) : "), id2, chon) !=
            lv::cad::InputStatus::Normal) {
            dong.print(Str("\nKhông có cạnh nào dược chọn."));
            return;
        }
        if (id2.isNull()) {
            dong.print(Str("\nKhong lay duoc Id 2 "));
            return;
        }
        if (id2 != id1) break;
        dong.print(Str("Bạn chọn hai đường thẳng trùng nhau"));
    }
    CanhChon canh2;
    if (!canh2.mo(id2)) {
        thongBao("Bạn chọn không phải là LWpolyline");
        return;
    }

    std::vector<Point3d> giao;
    const lv::cad::Status st = canh1->numVerts() < 2 || canh2->numVerts() < 2
                                   ? lv::cad::Status::InvalidInput
                                   : lv::cad::intersectWith(*canh1, *canh2, lv::cad::Intersect::ExtendBoth, giao);
    if (st != lv::cad::Status::Ok) thongBao("Bạn chọn 2 đường không giao nhau 1");
    if (st != lv::cad::Status::Ok || giao.empty()) {
        thongBao("Bạn chọn 2 đường không giao nhau 2");
        return;
    }
    const Point2d S{giao[0].x, giao[0].y};

    // Which edge runs into the intersection: the roles are exchanged when S
    // lies behind the start of the one taken as the before-tangent.
    Point2d V0 = dinh(*canh1, 0), V1 = dinh(*canh1, 1), W0 = dinh(*canh2, 0), W1 = dinh(*canh2, 1);
    auto doi = [&] {
        std::swap(V0, W0);
        std::swap(V1, W1);
    };
    if (V1.x > V0.x && S.x <= V0.x + kEps) doi();
    if (V0.x > V1.x && S.x >= V0.x - kEps) doi();
    if (V0.x == V1.x) {
        if (V0.y > V1.y && S.y >= V0.y - kEps) doi();
        if (V1.y > V0.y && S.y <= V0.y + kEps) doi();
    }
    binhdo::DauVaoCong v = binhdo::giuaHaiCanh(V0, V1, W0, W1, S);
    const double delta = v.goc;

    CDocData& doc = layCDocData();
    gocduongcong = doc.doiradiansangdophutgiay(delta);
    gocchuyenhuong = delta;
    khoalytrinhphangiac = 1;
    if (DoModal() != lv::ui::IdOk) return;
    if (!(bankinh > 0.9f)) {
        thongBao("Bán kính đường cong phải lớn hơn 0.9 m. Không vẽ đường cong.");
        return;
    }

    const CData& data = layCData();
    v.R = bankinh;
    v.L = lchuyentiep;
    v.k = 1000.0 / data.tylebandodiahinh;
    v.donChinhXac = true;
    binhdo::CongNam c = binhdo::dungCong(v, *this);
    // The tangents are rewritten only from a curve that fits between them.
    if (!c.coTam) return;
    if (!c.vuaTiepTuyen) {
        lv::ui::messageBox(Str("Đường cong không vừa giữa hai cạnh đã chọn: cạnh ngắn hơn tiếp tuyến T hoặc chiều "
                               "dài chuyển tiếp quá lớn so với bán kính.\nKhông vẽ đường cong."));
        return;
    }

    xoaCongCu(binhdo::lop(kLopTimTuyen), *canh1, *canh2);
    xoaCongCu(binhdo::lop(kLopTdXanhTam), *canh1, *canh2);

    const bool chuyenTiep = lchuyentiep > 0;
    // The tangents are held for write; a vertex one lacks stays as drawn.
    (void)canh1->setPointAt(0, v.F1);
    (void)canh1->setPointAt(1, chuyenTiep ? c.ND : c.TD);
    (void)canh2->setPointAt(0, chuyenTiep ? c.NC : c.TC);
    (void)canh2->setPointAt(1, v.F2);

    std::unique_ptr<Polyline> cong = std::move(c.duong);
    doc.ghixdatatsduongcong(cong.get(), ba(c.TD), ba(c.TC), ba(c.ND), ba(c.NC), ba(S), ba(c.O), tenduongcong,
                            gocduongcong, bankinh, lchuyentiep, lnoisieucao, morong, sieucao, c.P, c.T, c.K2,
                            Str("0+000"), data.solebandodiahinh);
    // The plug-in makes its layers first; a missing one leaves the current layer.
    (void)cong->setLayer(binhdo::lop(kLopTdXanhTam));
    htbinhdothongso::veraEntity(std::move(cong));
}
