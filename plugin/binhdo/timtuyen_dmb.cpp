// dmb: the polylines of the route's design centre line, numbered from the
// start of the route to its end, with the numbers shown while the command runs.
#include <algorithm>
#include <vector>

#include "banghi.h"
#include "binhdo/binhdo_chung.h"
#include "cad/document.h"
#include "cad/host.h"
#include "cad/input.h"
#include "cad/opened.h"
#include "cdata.h"
#include "cdocdata.h"
#include "httracdocthongso.h"
#include "khelop.h"
#include "tdhtsuaduongcongnam.h"
#include "text/format.h"
#include "tracdoc/hthotroluachon1o.h"
#include "tuyen/gocchuyenhuong.h"
#include "ui/prompt.h"

using lv::Str;
using lv::cad::ObjectId;
using lv::cad::Opened;
using lv::cad::Polyline;

namespace {

constexpr int kSlotTimTuyen = kLopTimTuyen;
constexpr int kSlotNhan = kLopTdTam;
constexpr double kCaoNhan = 15;

// The piece's number next to its start vertex.
void veNhan(const Polyline& thanh, int so) {
    lv::cad::Point2d p;
    // A piece has a first vertex.
    (void)thanh.getPointAt(0, p);
    httracdocthongso::TextTN0CenterMid(p.x, p.y, kCaoNhan, lv::format("%d", so), binhdo::lop(kSlotNhan));
}

} // namespace

void tdhtsuaduongcongnam::vethututimduong(int& next) {
    next = 0;
    std::vector<int> cacSo;
    std::vector<ObjectId> ids;
    if (binhdo::chonTheoLop("LWPOLYLINE", binhdo::lop(kSlotTimTuyen), ids)) {
        lv::cad::Database* db = lv::cad::workingDatabase();
        CDocData& doc = layCDocData();
        for (ObjectId id : ids) {
            // A piece that will not open for write (on a locked layer) is said,
            // and its number is still read so the proposal follows every piece.
            Opened<Polyline> thanh(*db, id, lv::cad::OpenMode::Write);
            if (!thanh) {
                lv::cad::commandLine().print(Str("\nBạn chọn tim tuyến không phải là LWpolyline"));
                thanh = Opened<Polyline>(*db, id, lv::cad::OpenMode::Read);
                if (!thanh) continue;
            }
            int so = 0;
            doc.docxdatathututhanh(thanh.get(), so);
            cacSo.push_back(so);
            if (so > 0) veNhan(*thanh, so);
        }
    }
    next = 1 + std::max(0, cacSo.empty() ? 0 : *std::max_element(cacSo.begin(), cacSo.end()));
}

void tdhtsuaduongcongnam::dinhnghiatimtuyenthietke_dmb() {
    int next = 0;
    vethututimduong(next);
    lv::cad::Database* db = lv::cad::workingDatabase();
    CDocData& doc = layCDocData();
    bool daDanhSo = false;
    for (;;) {
        ObjectId id;
        lv::cad::Point3d chon;
        const lv::cad::InputStatus st =
            lv::cad::input().entSel(Str("\nChọn tim đường là các LWPOLYLINE bạn đã thiết kế"), id, chon);
        if (st == lv::cad::InputStatus::Error)
            lv::cad::commandLine().print(Str("\nĐiểm chọn không trúng đối tượng nào, lệnh dmb kết thúc."));
        if (st != lv::cad::InputStatus::Normal) break;
        Opened<Polyline> thanh = db ? Opened<Polyline>(*db, id, lv::cad::OpenMode::Write) : Opened<Polyline>();
        if (!thanh) {
            lv::ui::messageBox(Str("Bạn chọn không phải là LWPOLYLINE"), lv::ui::Buttons::OkCancel);
            continue;
        }
        (void)thanh->setLayer(binhdo::lop(kSlotTimTuyen));
        hthotroluachon1o nhac;
        nhac.laSo = true;
        if (nhac.hoi(Str("Baïn phaûi ñaùnh soá thöù töï tim ñöôøng töø ñaàu tôùi"),
                     Str(" cuoái tuyeán. Baét ñaàu töø 1, 2, 3....n"), lv::format("%d", next))) {
            const int so = nhac.giatri.toInt();
            // The mark's writer ends the open; the label then reads the piece
            // as it stands.
            Polyline* p = thanh.release();
            doc.ghixdatathututhanh(p, so);
            veNhan(*p, so);
            next = so + 1;
            daDanhSo = true;
        }
    }
    doc.xoadoituongtheolayer(Str("TEXT"), binhdo::lop(kSlotNhan));
    // A route numbered whole takes its chainages and curve table at once; one
    // still being numbered waits (psc names what is missing).
    if (daDanhSo) (void)capnhattimtuyen(false);
}
