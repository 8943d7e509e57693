/*
 * Gives picked polylines an elevation and a layer, and manages the spot heights of the plan. The
 * dialog's five check boxes act as one choice through chonKieu, and after OK the chosen kind
 * decides what dinhNghia applies. A spot height is a POINT that holds the elevation plus a TEXT
 * label on another layer. The points are the source and the labels can be rebuilt from them, so
 * labels may be erased and written again at will.
 */
#include "diahinh/htdinhnghiadongmuc_dndm.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "banghi.h"
#include "cad/document.h"
#include "cad/entities.h"
#include "cad/host.h"
#include "cad/opened.h"
#include "cad/selection.h"
#include "cdata.h"
#include "cdocdata.h"
#include "diahinh/mohinhdiahinh.h"
#include "formwindow.h"
#include "htbinhdothongso.h"
#include "httracdocthongso.h"
#include "khelop.h"
#include "text/format.h"
#include "text/number.h"
#include "tracdoc/hthotroluachon1o.h"
#include "ui/prompt.h"

using lv::Str;
using namespace lv::cad;

namespace {

lv::ui::DialogTemplate mauHopThoai() {
    using lv::ui::ControlKind;
    namespace cs = lv::ui::cs;
    using H = htdinhnghiadongmuc_dndm;
    // The Vietnamese labels are typed in the VNI font encoding and read correctly only with the
    // VNI font named here; changing the font means retyping them.
    return kertavo::dialogTemplate(
        H::IDD, Str("DINH NGHIA CAC LOAI DUONG"), Str("VNI-Helve"), 200, 110,
        {
            {H::IDC_CHECK_DUONGDONGMUC, ControlKind::Check, Str("Ñöôøng ñoàng möùc"), 7, 10, 90, 10, 0},
            {-1, ControlKind::Static, Str("Cao ñoä"), 105, 11, 30, 8, 0},
            {H::IDC_EDIT_CAODODONGMUC, ControlKind::Edit, Str(), 138, 8, 50, 12, 0},
            {H::IDC_CHECK_DUONGMATDUONGHH, ControlKind::Check, Str("Ñöôøng maët ñöôøng hieän höõu"), 7, 26, 180, 10, 0},
            {H::IDC_CHECK_RANHMDTHIETKE, ControlKind::Check, Str("Ranh maët ñöôøng thieát keá"), 7, 40, 180, 10, 0},
            {H::IDC_CHECK_MEPTRONGBOVIA, ControlKind::Check, Str("Meùp trong boù væa"), 7, 54, 180, 10, 0},
            {H::IDC_CHECK_VAIDUONGTK, ControlKind::Check, Str("Vai ñöôøng thieát keá"), 7, 68, 180, 10, 0},
            {1, ControlKind::Button, Str("OK"), 40, 88, 50, 14, cs::DefaultButton},
            {2, ControlKind::Button, Str("Cancel"), 110, 88, 50, 14, 0},
        });
}

// The label of a spot height: its elevation at the point's plan position.
void ghiNhanCaoDo(double x, double y, double z) {
    // The label goes on a layer of its own, apart from the point's, which lets the labels be
    // erased by layer while the points stay. The number of decimals comes from the record.
    const CData& data = layCData();
    httracdocthongso::TextTN0MidLeft(x, y, data.caochucaododh, layCDocData().doichuoi(data.solebandodiahinh, z),
                                     data.tenlayer[kLopDhCdCaoTrinhText]);
}

// The whole text is one finite number.
bool laSo(const std::string& t) {
    const Str s(t.c_str());
    int dung = 0;
    const double v = lv::toDouble(s.units(), &dung);
    // dung has to reach the end of the text, so "12a" fails with 2 of 3 characters read, and an
    // empty text fails on dung > 0. Infinity and NaN are refused too.
    return dung > 0 && dung == s.length() && std::isfinite(v);
}

// A spot height's row: X (a number, or a chainage km+m), Y and the elevation,
// each a number; a row without its elevation puts the point at 0.
bool laHangDiemCaoDo(const Str& hang) {
    // Fields are separated by blanks, as the row is read.
    std::vector<std::string> truong;
    std::string t;
    // The blank added at the end closes the last field. A run of blanks makes no empty fields, so
    // "10   20" gives just "10" and "20".
    for (const char c : hang.toUtf8() + " ") {
        if (c != ' ') {
            t += c;
        } else if (!t.empty()) {
            truong.push_back(t);
            t.clear();
        }
    }
    if (truong.size() != 2 && truong.size() != 3) return false;
    const std::string& x = truong[0];
    // A plus sign in first place is a sign, so "+12.5" is tested whole. Further on it marks a
    // chainage: "1+250.5" is split, and "1" and "250.5" must both be numbers. "1+2+3" is refused,
    // because "2+3" is left after the first plus.
    const auto cong = x.find('+');
    const bool xHopLe =
        cong == std::string::npos || cong == 0 ? laSo(x) : laSo(x.substr(0, cong)) && laSo(x.substr(cong + 1));
    return xHopLe && laSo(truong[1]) && (truong.size() == 2 || laSo(truong[2]));
}

// The picked polylines onto the layer at the elevation; old 2D polylines
// become lightweight ones with straight segments.
void dinhNghia(const Str& nhac, double caoDo, const Str& layer) {
    Database* db = workingDatabase();
    if (db == nullptr) return;
    std::vector<ObjectId> ids;
    // A cancelled or failed selection ends here, before anything is changed.
    if (input().selectAtPick(nhac, ids) != InputStatus::Normal) return;
    for (const ObjectId id : ids) {
        if (const Opened<Polyline> pl(*db, id, OpenMode::Write); pl) {
            pl->elevation = caoDo;
            (void)pl->setLayer(layer);
        } else {
            lv::ui::messageBox(Str(u"Bạn chọn không phải là LWpolyline (LWpolyline) "));
            commandLine().print(Str(u"\nBạn chọn không phải là LWPolyline"));
        }
        // The Opened above is gone with its if statement, so the same id can be opened again, now
        // as an old 2D polyline. A lightweight one, already done, leaves at the continue.
        const Opened<Polyline2d> cu(*db, id, OpenMode::Write);
        if (!cu) continue;
        doiSangPolylineNhe(*cu, caoDo, layer);
    }
}

} // namespace

// Each check box gets its own handler, and all of them end in chonKieu, which makes the boxes
// exclude one another.
htdinhnghiadongmuc_dndm::htdinhnghiadongmuc_dndm() : lv::ui::Dialog(mauHopThoai()) {
    on(IDC_CHECK_DUONGDONGMUC, lv::ui::Notify::Clicked, [this] { OnClickedCheckDuongdongmuc(); });
    on(IDC_CHECK_DUONGMATDUONGHH, lv::ui::Notify::Clicked, [this] { OnClickedCheckDuongmatduonghh(); });
    on(IDC_CHECK_RANHMDTHIETKE, lv::ui::Notify::Clicked, [this] { OnClickedCheckRanhmdthietke(); });
    on(IDC_CHECK_MEPTRONGBOVIA, lv::ui::Notify::Clicked, [this] { OnClickedCheckMeptrongbovia(); });
    on(IDC_CHECK_VAIDUONGTK, lv::ui::Notify::Clicked, [this] { OnClickedCheckVaiduongtk(); });
}

// Runs in both directions: updateData(true) brings the controls into the members,
// updateData(false) shows the members. chonKieu relies on both.
void htdinhnghiadongmuc_dndm::doDataExchange(lv::ui::DataExchange& dx) {
    dx.check(IDC_CHECK_DUONGDONGMUC, duongdongmuc);
    dx.text(IDC_EDIT_CAODODONGMUC, caododongmuc);
    dx.check(IDC_CHECK_DUONGMATDUONGHH, duongmatduonghh);
    dx.check(IDC_CHECK_RANHMDTHIETKE, ranhmdthietke);
    dx.check(IDC_CHECK_MEPTRONGBOVIA, meptrongbovia);
    dx.check(IDC_CHECK_VAIDUONGTK, vaiduongtk);
}

// kieu refers to one of the five members cleared here, so it has to be set after the clearing.
// Reading the form first keeps an elevation already typed, which the final updateData would
// otherwise overwrite with the old value. Clicking the box already checked leaves it checked.
void htdinhnghiadongmuc_dndm::chonKieu(int& kieu) {
    updateData(true);
    duongdongmuc = duongmatduonghh = ranhmdthietke = meptrongbovia = vaiduongtk = 0;
    kieu = 1;
    updateData(false);
}

void htdinhnghiadongmuc_dndm::dinhnghiaduongduongmuc_dndm() {
    if (doModal() != lv::ui::IdOk) return;
    // Contours take the typed elevation and the fixed layer "DM".
    if (duongdongmuc) dinhNghia(Str(u"\nChọn các LWPolyline để định nghĩa đường đồng mức."), caododongmuc, Str("DM"));
    // Existing pavement edges are flattened to elevation 0, whatever was typed, and their layer
    // comes from the record.
    if (duongmatduonghh)
        dinhNghia(Str(u"\nChọn các LWPolyline để định nghĩa đường ranh mặt đường hiện hữu."), 0.0,
                  layCData().tenlayer[kLopDhMatDuongHh]);
}

// The picked point only fills in the row offered for editing; the coordinates and elevation used
// are those in the row when it is confirmed. Cancelling either step creates nothing.
void htdinhnghiadongmuc_dndm::taocacdiemcaotrinh() {
    Point3d p;
    if (input().getPoint(Str(u"\nKích vào một điểm bất kỳ trên Bình đồ để tạo điểm cao độ : "), p) !=
        InputStatus::Normal)
        return;
    hthotroluachon1o hoi;
    if (!hoi.hoi(Str("Baïn ñieàu chænh toïa ñoä vaø cao ñoä sau :"), Str("Toïa ñoä X   Toïa ñoä Y   Cao ñoä"),
                 lv::format("%0.3f     %0.3f   0.000", p.x, p.y)))
        return;
    // Checked before the parsing below, whose result is ignored: a row such as "10 20 abc" is
    // reported here and never becomes a point.
    if (!laHangDiemCaoDo(hoi.giatri)) {
        lv::ui::messageBox(Str(u"Dòng \"") + hoi.giatri +
                           Str(u"\" không phải là các số: tọa độ X, tọa độ Y và cao độ.\nĐiểm cao độ không được tạo."));
        return;
    }
    double x = 0, y = 0;
    Str conlai;
    (void)layCDocData().phantichchuoilytrinh(hoi.giatri, x, y, conlai);
    // conlai is what remains of the row after X and Y. With only two fields nothing remains, and
    // the elevation becomes 0.
    const double z = conlai.toDouble();
    // The elevation is stored as the point's z, which is where batcacdiemcaotrinh later reads it
    // for a new label.
    themDiemMoHinh(Point3d{x, y, z}, layCData().tenlayer[kLopDhCdCaoTrinh]);
    ghiNhanCaoDo(x, y, z);
}

// Erases by kind and layer, so other TEXT placed on the label layer goes too; the points are not
// touched.
void htdinhnghiadongmuc_dndm::tatcacdiemcaotrinh() {
    layCDocData().xoadoituongtheolayer(Str("TEXT"), layCData().tenlayer[kLopDhCdCaoTrinhText]);
}

// The old labels go first, otherwise a second run would put a second text on each point. That
// happens before the points are looked up, so with no points found the drawing is left without
// labels.
void htdinhnghiadongmuc_dndm::batcacdiemcaotrinh() {
    tatcacdiemcaotrinh();
    Database* db = workingDatabase();
    if (db == nullptr) return;
    SelectionFilter loc;
    loc.kinds.push_back(Str("POINT"));
    loc.layers.push_back(layCData().tenlayer[kLopDhCdCaoTrinh]);
    std::vector<ObjectId> ids;
    if (selectAll(*db, loc, ids) != InputStatus::Normal) return;
    for (const ObjectId id : ids) {
        const Opened<PointEntity> diem(*db, id, OpenMode::Write);
        if (!diem) continue;
        // The label is made from the point's present position and height, so points moved or
        // raised since the last run get correct labels.
        const Point3d p = diem->position;
        ghiNhanCaoDo(p.x, p.y, p.z);
    }
}

// Points and labels go together: a label left behind would show a height that no point holds any
// more, and bcd could not restore it once erased.
void htdinhnghiadongmuc_dndm::xoatatcaccacdiemcaotrinh() {
    CDocData& doc = layCDocData();
    doc.xoadoituongtheolayer(Str("POINT"), layCData().tenlayer[kLopDhCdCaoTrinh]);
    doc.xoadoituongtheolayer(Str("TEXT"), layCData().tenlayer[kLopDhCdCaoTrinhText]);
}
