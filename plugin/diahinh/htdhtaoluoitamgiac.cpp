/*
 * Gathers ground heights from contours, texts and points on chosen layers into points on one model
 * layer, then draws a triangle mesh over those inside a picked boundary, or erases a mesh. The
 * dialog only supplies the choices: its check boxes and layer names stay in members, which the
 * gathering step reads after OK. The drawing keeps the gathered points, so they are what passes
 * from gathering to triangulation, and cancelling the dialog leaves the earlier ones in use. The
 * cross-section command calls the same gathering step when its boundary holds no heights.
 */
#include "diahinh/htdhtaoluoitamgiac.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "banghi.h"
#include "cad/document.h"
#include "cad/entities.h"
#include "cad/host.h"
#include "cad/opened.h"
#include "cad/selection.h"
#include "cad/tables.h"
#include "cad/transaction.h"
#include "cdata.h"
#include "cdocdata.h"
#include "diahinh/delaunay.h"
#include "diahinh/mohinhdiahinh.h"
#include "formwindow.h"
#include "htbinhdothongso.h"
#include "khelop.h"
#include "ui/prompt.h"

using lv::Str;
using namespace lv::cad;

namespace {

lv::ui::DialogTemplate mauHopThoai() {
    using lv::ui::ControlKind;
    namespace cs = lv::ui::cs;
    using H = htdhtaoluoitamgiac;
    // Sorted lists mean that a row's position is not the layer's position in the layer table,
    // which is why chonLayer takes the row's text and not its index.
    const unsigned combo = cs::Sort | cs::VScroll;
    // The labels are in VNI encoding and read correctly only in a VNI font such as the one named
    // here; font and strings have to change together.
    return kertavo::dialogTemplate(
        H::IDD, Str("TAO MO HINH LUOI TAM GIAC"), Str("VNI-Helve"), 290, 110,
        {
            {H::IDC_CHECK_LAYTEXT, ControlKind::Check, Str("Laáy soá lieäu töø TEXT treân baûn veõ coù Layer"), 7, 10,
             190, 10, 0},
            {H::IDC_CHECK_LAYDONGMUC, ControlKind::Check, Str("Laáy soá lieäu töø ñöôøng ñoàng möùc coù Layer "), 7, 28,
             190, 10, 0},
            {H::IDC_CHECK_LAYPOINT, ControlKind::Check, Str("Laáy soá lieäu töø POINT treân baûn veõ coù Layer"), 7, 46,
             190, 10, 0},
            {H::IDC_COMBO_LAYERTEXT, ControlKind::Combo, Str(), 200, 8, 83, 90, combo},
            {H::IDC_COMBO_LAYERDM, ControlKind::Combo, Str(), 200, 26, 83, 90, combo},
            {H::IDC_COMBO_LAYERPOINT, ControlKind::Combo, Str(), 200, 44, 83, 90, combo},
            {-1, ControlKind::Static,
             Str("Löu yù : Baïn choïn kieåu soá lieäu xong baïn phaûi choïn Layer töông öùng nöõa nheù"), 7, 64, 276,
             10, 0},
            {1, ControlKind::Button, Str("OK"), 90, 88, 50, 14, cs::DefaultButton},
            {2, ControlKind::Button, Str("Cancel"), 150, 88, 50, 14, 0},
        });
}

// The system's millisecond tick, 32 bits: differences survive a wrap.
std::uint32_t tickCount() {
    using namespace std::chrono;
    return static_cast<std::uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

class CStopwatch {
public:
    CStopwatch() : start_(tickCount()) {}
    void restart() { start_ = tickCount(); }
    // The subtraction is unsigned, so a wrap between the two ticks does no harm: started at
    // 4294967290 and read at 4, it gives 10 ms, or 0.01 s. It holds for spans under 2^32 ms, about
    // 49 days.
    float elapsedSeconds() const { return static_cast<float>(static_cast<double>(tickCount() - start_) * 0.001); }

private:
    std::uint32_t start_;
};

// An empty loai sets no filter on the kind, so everything on the layer is returned. The status of
// the selection is dropped: callers learn of "nothing found" or "no drawing" from an empty list.
std::vector<ObjectId> chonTatCa(const Str& loai, const Str& layer) {
    std::vector<ObjectId> ids;
    Database* db = workingDatabase();
    if (db == nullptr) return ids;
    SelectionFilter loc;
    if (!loai.isEmpty()) loc.kinds.push_back(loai);
    loc.layers.push_back(layer);
    selectAll(*db, loc, ids);
    return ids;
}

// The ids come from chonTatCa, which returns none without a drawing, so db is not used when it is
// null. An object that does not open for write stays in the drawing.
void xoaTatCa(const std::vector<ObjectId>& ids) {
    Database* db = workingDatabase();
    for (const ObjectId id : ids) {
        DbObject* mo = nullptr;
        if (db->open(id, OpenMode::Write, mo) != Status::Ok) continue;
        const Opened<DbObject> o(mo);
        // Opened for write, so the erase is not refused.
        (void)o->erase(true);
    }
}

// Each source is opened for write while it is read; one that does not open is skipped.
template <class T, class F>
void moiDoiTuong(const std::vector<ObjectId>& ids, F&& doc) {
    Database* db = workingDatabase();
    for (const ObjectId id : ids) {
        const Opened<T> o(*db, id, OpenMode::Write);
        if (!o) continue;
        doc(*o);
    }
}

// Old 2D contour polylines become lightweight ones with the same vertices.
void doiDongMucCu(const Str& layerdm) {
    Database* db = workingDatabase();
    for (const ObjectId id : chonTatCa(Str("POLYLINE"), layerdm)) {
        const Opened<Polyline2d> cu(*db, id, OpenMode::Write);
        // In DXF the name POLYLINE also covers 3D polylines and meshes; what does not open as a 2D
        // one is reported and left as it is.
        if (!cu) {
            commandLine().print(Str("\nNot an AcDb2dPolyline..."));
            continue;
        }
        doiSangPolylineNhe(*cu, cu->elevation, layerdm);
    }
}

} // namespace

htdhtaoluoitamgiac::htdhtaoluoitamgiac() : lv::ui::Dialog(mauHopThoai()) {
    // The handlers read the combo members when the notice arrives, not here, where the controls
    // are not yet bound.
    on(IDC_COMBO_LAYERDM, lv::ui::Notify::SelEndOk, [this] { chonLayer(combolayerdm, layerdm); });
    on(IDC_COMBO_LAYERTEXT, lv::ui::Notify::SelEndOk, [this] { chonLayer(combolayertext, layertext); });
    on(IDC_COMBO_LAYERPOINT, lv::ui::Notify::SelEndOk, [this] { chonLayer(combolayerpoint, layerpoint); });
}

// The layer names are not exchanged here: only chonLayer sets them, so a name keeps its value
// until a row is picked.
void htdhtaoluoitamgiac::doDataExchange(lv::ui::DataExchange& dx) {
    dx.check(IDC_CHECK_LAYTEXT, laytext);
    dx.check(IDC_CHECK_LAYDONGMUC, laydongmuc);
    dx.check(IDC_CHECK_LAYPOINT, laypoint);
    dx.control(IDC_COMBO_LAYERDM, combolayerdm);
    dx.control(IDC_COMBO_LAYERPOINT, combolayerpoint);
    dx.control(IDC_COMBO_LAYERTEXT, combolayertext);
}

bool htdhtaoluoitamgiac::onInitDialog() {
    // Comes first because the loop below needs the combo pointers that doDataExchange binds.
    lv::ui::Dialog::onInitDialog();
    Database* db = workingDatabase();
    if (db == nullptr) return true;
    const auto* bang = db->peekAs<SymbolTable>(db->layerTableId());
    if (bang == nullptr) return true;
    for (const ObjectId id : bang->recordIds()) {
        const auto* layer = db->peekAs<LayerRecord>(id);
        if (layer == nullptr || layer->isErased()) continue;
        combolayerdm->addString(layer->name());
        combolayerpoint->addString(layer->name());
        combolayertext->addString(layer->name());
    }
    return true;
}

void htdhtaoluoitamgiac::chonLayer(lv::ui::Control* combo, Str& layer) {
    // Reads the screen into the members before anything is written back; without it the
    // updateData(false) below would undo check boxes the user has just changed. With no row
    // selected the layer name stays as it was.
    updateData(true);
    if (combo != nullptr && combo->curSel() >= 0) layer = combo->itemText(combo->curSel());
    updateData(false);
}

void htdhtaoluoitamgiac::taomohinhluoitamgiac() {
    if (doModal() != lv::ui::IdOk) return;
    CData& data = layCData();
    const Str& layerMoHinh = data.tenlayer[kLopDhCdLuoiTamGiac];
    // Has to precede every themDiemMoHinh below: later it would erase the new points, and without
    // it each run would add to the points of the last one.
    xoaTatCa(chonTatCa(Str(), layerMoHinh));
    // Runs whether or not contours are ticked, and before the LWPOLYLINE selection, so that the
    // converted contours are found by it.
    doiDongMucCu(layerdm);
    if (laydongmuc == 1) {
        const auto ids = chonTatCa(Str("LWPOLYLINE"), layerdm);
        if (ids.empty())
            commandLine().print(Str(u"\nTrên bản vẽ của bạn chưa có đường đồng mức. Bạn vễ đường đồng mức bằng PL sau "
                                    u"đó dùng lệnh DNDM định nghĩa đường đồng mức"));
        moiDoiTuong<Polyline>(ids, [&](const Polyline& pl) {
            for (int i = 0; i < pl.numVerts(); ++i) {
                Point3d p;
                // Vertices within the polyline.
                (void)pl.getPointAt(i, p);
                themDiemMoHinh(p, layerMoHinh);
            }
        });
    }
    if (laytext == 1) {
        const auto ids = chonTatCa(Str("TEXT"), layertext);
        if (ids.empty())
            commandLine().print(Str(u"\nTrên bản vẽ của bạn không có TEXT cao độ. Có thể bạn chọn layer sai ????"));
        const CDocData& doc = layCDocData();
        moiDoiTuong<Text>(ids, [&](const Text& t) {
            // The text's insertion point gives x and y; the height is the number read from its
            // string, and the z of the insertion point is not used.
            themDiemMoHinh(Point3d{t.position.x, t.position.y, doc.doisothapphandauphay(t.text)}, layerMoHinh);
        });
    }
    if (laypoint == 1)
        moiDoiTuong<PointEntity>(chonTatCa(Str("POINT"), layerpoint),
                                 [&](const PointEntity& d) { themDiemMoHinh(d.position, layerMoHinh); });
    // Not tied to a check box: points on this layer join the model on every run that ends with OK.
    moiDoiTuong<PointEntity>(chonTatCa(Str("POINT"), data.tenlayer[kLopDhCdCaoTrinh]),
                             [&](const PointEntity& d) { themDiemMoHinh(d.position, layerMoHinh); });
}

void htdhtaoluoitamgiac::veluoitamgiactuduongdongmuc_ltg() {
    taomohinhluoitamgiac();
    Database* db = workingDatabase();
    if (db == nullptr) return;
    ObjectId chon;
    Point3d diemChon;
    const InputStatus st = input().entSel(
        Str(u"\nChọn đường (LWpolyline) bao quanh tuyến để vẽ lưới tam giác trong phạm vi đường bao này :"), chon,
        diemChon);
    // A cancelled pick gives an empty Opened, so the one test below covers both that and an object
    // that is not a lightweight polyline.
    Opened<Polyline> bao = st == InputStatus::Normal ? Opened<Polyline>(*db, chon, OpenMode::Read) : Opened<Polyline>();
    if (!bao) {
        commandLine().print(Str(u"\nBạn chọn không phải là polyline (LWpolyline) "));
        return;
    }
    const BienMoHinh bien = bienMoHinh(taodagiacchon(*bao));
    bao.close();

    std::vector<ObjectId> ids;
    if (chonDiemTrongBien(*db, bien, layCData().tenlayer[kLopDhCdLuoiTamGiac], ids) != InputStatus::Normal) return;

    lv::diahinh::CDelaunay moHinh;
    moHinh.prepare(static_cast<unsigned>(ids.size()));
    // Started after the pick and the selection, so the user's time is not counted. The copy below
    // shares this start tick; buoc is then restarted for each step while caLenh runs on for the
    // total.
    const CStopwatch caLenh;
    CStopwatch buoc = caLenh;
    napDiemMoHinh(ids, moHinh);
    commandLine().printf("\n%.2f seconds spent gather points.", buoc.elapsedSeconds());
    buoc.restart();
    // Any result but 0 skips the triangulation and the trimming, yet the drawing step and the
    // timings still run.
    if (moHinh.createSuperTriangle() == 0) {
        moHinh.triangulate();
        // A Delaunay mesh fills the convex hull of its points, so with a concave boundary some
        // triangles lie outside it and have to be dropped before drawing.
        moHinh.boNgoaiBien(bien.diem, bien.dungSai);
    }
    commandLine().printf("\n%.2f seconds doing triangulation.", buoc.elapsedSeconds());
    buoc.restart();
    drawFaces(moHinh);
    commandLine().printf("\n%.2f seconds drawing triangles.", buoc.elapsedSeconds());
    commandLine().printf("\n%.2f seconds running routine.", caLenh.elapsedSeconds());
}

// Erases objects of whatever kind on this fixed layer, so anything else placed there goes with the
// mesh.
void htdhtaoluoitamgiac::xoaluoitamgiac_xltg() {
    const auto ids = chonTatCa(Str(), Str("LVRLUOITAMGIAC"));
    if (ids.empty()) {
        commandLine().print(Str("\nTren ban ve cua ban KHONG CO LUOI TAM GIAC"));
        return;
    }
    xoaTatCa(ids);
}
