/*
 * Turns elevation points into contour lines. Three commands gather points from different places
 * and then meet in veduongdongmuc, which triangulates them, shows the dialog, erases the earlier
 * contours on its two layers and works upward level by level. At each level the triangles give
 * short pieces, themDoan trims them to the boundary if there is one, and the joined chains go to
 * veChuoi for drawing. The interval and the edge limit live in the shared CData record, so one
 * run's choice is the next run's default. The wait box has to be closed on each way out, which
 * dongCho allows at any time.
 */
#include "diahinh/htdhveduongdongmuc.h"

#include <cmath>
#include <memory>

#include "banghi.h"
#include "cad/document.h"
#include "cad/entities.h"
#include "cad/host.h"
#include "cad/opened.h"
#include "cad/selection.h"
#include "cdata.h"
#include "cdocdata.h"
#include "diahinh/delaunay.h"
#include "diahinh/duongdongmuc.h"
#include "diahinh/hinhhoc.h"
#include "diahinh/mohinhdiahinh.h"
#include "diahinh/noidongmuc.h"
#include "dlgvuilongdoi.h"
#include "htbinhdothongso.h"
#include "khelop.h"
#include "ui/prompt.h"

using lv::Str;
using namespace lv::cad;

namespace {

// At most this many pieces are kept per level.
constexpr int kToiDaDoan = 8997;

constexpr const char16_t* kTranDoan5000 =
    u"File của bạn quá lớn, bạn cắt ra để chạy phần này\nSố đường đồng mức trong tam giác lớn hon 5000 điểm, vượt "
    u"quá giới hạng.\nCảm ơn.";
constexpr const char16_t* kTranDoan9000 =
    u"File của bạn quá lớn, bạn cắt ra để chạy phần này\nSố đường đồng mức trong tam giác lớn hon 9000 điểm, vượt "
    u"quá giới hạng.\nCảm ơn.";

// Guards against a record value the form has no radio button for; cm has to equal one of the
// form's intervals exactly, as nothing is rounded to the nearest one.
bool motTrongSauKhoang(int cm) {
    for (const int k : kertavo::dlgveduongdongmuc::intervalsCm)
        if (k == cm) return true;
    return false;
}

// Without a working database the list comes back empty, which the callers treat just like a layer
// that has no points.
std::vector<ObjectId> chonDiem(const Str& layer) {
    std::vector<ObjectId> ids;
    Database* db = workingDatabase();
    if (db == nullptr) return ids;
    SelectionFilter loc;
    loc.kinds.push_back(Str("POINT"));
    loc.layers.push_back(layer);
    (void)selectAll(*db, loc, ids);
    return ids;
}

// One chain drawn as each kind checked, in the order 2D polyline, LWPOLYLINE, SPLINE.
void veChuoi(const std::vector<lv::diahinh::DiemDongMuc>& c, float muc, const Str& layer, int hai, int mot,
             int spline) {
    const double z = muc;
    // The three flags are independent, so one chain can be drawn up to three times, as separate
    // entities lying on each other.
    if (hai == 1) {
        auto pl = std::make_unique<Polyline2d>();
        pl->curve = PolylineCurve::CubicSpline;
        for (const auto& d : c) pl->vertices.push_back({Point3d{d.x, d.y, z}, 0});
        pl->elevation = z;
        (void)pl->setLayer(layer);
        (void)htbinhdothongso::veraEntity(std::move(pl));
    }
    if (mot == 1) {
        auto pl = std::make_unique<Polyline>();
        // A lightweight polyline takes plan points only, so the height of the level is carried by
        // its elevation alone.
        for (std::size_t i = 0; i < c.size(); ++i)
            pl->addVertexAt(static_cast<int>(i), Point2d{c[i].x, c[i].y}, 0, -1, -1);
        pl->elevation = z;
        (void)pl->setLayer(layer);
        (void)htbinhdothongso::veraEntity(std::move(pl));
    }
    if (spline == 1) {
        auto sp = std::make_unique<Spline>();
        sp->degree = 3;
        // With a fit tolerance of 0 the curve passes through the chain's points instead of merely
        // near them.
        sp->fitTolerance = 0;
        for (const auto& d : c) sp->fitPoints.push_back(Point3d{d.x, d.y, z});
        (void)sp->setLayer(layer);
        (void)htbinhdothongso::veraEntity(std::move(sp));
    }
}

// Turns a plan distance in the drawing into the length compared with chieudaicanhtoida: 20 drawn
// units at a scale figure of 500 give 20 / 1000 * 500 = 10. Heights play no part.
float canhDat(float x1, float y1, float x2, float y2, float tyle) {
    return lv::diahinh::khoangcach2diem(x1, y1, x2, y2) / 1000.0f * tyle;
}

// Adds the contour piece of the triangle, of one the boundary cuts only what
// lies inside; false, with nothing added, when the level holds the most pieces.
bool themDoan(const lv::diahinh::CDelaunay& moHinh, const lv::diahinh::CTriangle& t, const lv::diahinh::DoanDongMuc& d,
              std::vector<lv::diahinh::DoanDongMuc>& doan) {
    if (!moHinh.catBoiBien(t)) {
        if (static_cast<int>(doan.size()) >= kToiDaDoan) return false;
        doan.push_back(d);
        return true;
    }
    // doanTrongBien gives its stretches as fractions of the piece, measured from its first end.
    // For x running from 10 to 20, a stretch from 0.25 to 0.75 becomes 12.5 to 17.5. One piece may
    // yield several stretches, and each counts towards the limit.
    const double dx = d.x2 - d.x1, dy = d.y2 - d.y1;
    for (const auto& [tu, den] : moHinh.doanTrongBien({d.x1, d.y1}, {d.x2, d.y2})) {
        if (static_cast<int>(doan.size()) >= kToiDaDoan) return false;
        doan.push_back({static_cast<float>(d.x1 + tu * dx), static_cast<float>(d.y1 + tu * dy),
                        static_cast<float>(d.x1 + den * dx), static_cast<float>(d.y1 + den * dy)});
    }
    // Also reached when no part of the piece lies inside the boundary: adding nothing is then a
    // success, and the caller goes on to the next triangle.
    return true;
}

} // namespace

htdhveduongdongmuc::htdhveduongdongmuc() : kertavo::dlgveduongdongmuc(kertavo::KieuHopDongMuc::TrinhCam) {}

// Defined here because the header only forward-declares dlgvuilongdoi, and the unique_ptr needs
// the full type to delete it. Takes down a wait box that is still up.
htdhveduongdongmuc::~htdhveduongdongmuc() { dongCho(); }

// Does nothing when the box is already up, so a command may open it before veduongdongmuc does.
void htdhveduongdongmuc::moCho() {
    if (cho_) return;
    cho_ = std::make_unique<kertavo::dlgvuilongdoi>();
    cho_->create();
}

// Harmless when no box is open. The window is destroyed first, while the object that owns it still
// exists.
void htdhveduongdongmuc::dongCho() {
    if (!cho_) return;
    cho_->destroyWindow();
    cho_.reset();
}

// Only forwards to the core function of the same name. The drawing loop calls the core directly,
// so a change made here would not reach the drawn contours.
int htdhveduongdongmuc::tinhduongdmtrongtamgiac(float z, float x1, float y1, float z1, float x2, float y2, float z2,
                                                float x3, float y3, float z3, float& xa, float& ya, float& xb,
                                                float& yb) const {
    return lv::diahinh::tinhduongdmtrongtamgiac(z, x1, y1, z1, x2, y2, z2, x3, y3, z3, xa, ya, xb, yb);
}

int htdhveduongdongmuc::phathiencodiemnoi(float tol, float x0, float y0, float xj, float yj, float px, float py,
                                          float qx, float qy, int& noidaudau, int& noidaucuoi, int& noicuoidau,
                                          int& noicuoicuoi) const {
    return lv::diahinh::phathiencodiemnoi(tol, x0, y0, xj, yj, px, py, qx, qy, noidaudau, noidaucuoi, noicuoidau,
                                          noicuoicuoi);
}

void htdhveduongdongmuc::savediemdongmuc(lv::TextFileWriter& file, float z, float x, float y) const {
    lv::diahinh::savediemdongmuc(file, z, x, y);
}

void htdhveduongdongmuc::savediemdongmuc2(lv::TextFileWriter& file, float z, float x1, float y1, float x2,
                                          float y2) const {
    lv::diahinh::savediemdongmuc2(file, z, x1, y1, x2, y2);
}

void htdhveduongdongmuc::savediemdongmucdautien(lv::TextFileWriter& file, float z, float x1, float y1, float x2,
                                                float y2) const {
    lv::diahinh::savediemdongmucdautien(file, z, x1, y1, x2, y2);
}

// Shared body of the three commands. ts.bien may be null; if set, it must stay valid until this
// returns, since only the pointer is held.
void htdhveduongdongmuc::veduongdongmuc(const std::vector<ObjectId>& diem, const ThamSoVe& ts) {
    CData& data = layCData();
    lv::diahinh::CDelaunay moHinh;
    moHinh.prepare(static_cast<unsigned>(diem.size()));
    // The maximum starts low and the minimum high, so the first height between the two replaces
    // both. If no point is counted, the pair stays inverted.
    float caonhat = -1000.0f, thapnhat = 10000.0f;
    napDiemMoHinh(diem, moHinh);
    // The entries at 0 to 3 are passed over; only those from index 4 on count towards the height
    // range shown in the dialog.
    for (std::size_t i = 4; i < moHinh.points.items.size(); ++i) {
        const float z = static_cast<float>(moHinh.points.items[i].z);
        if (z > caonhat) caonhat = z;
        if (z < thapnhat) thapnhat = z;
    }
    commandLine().print(Str("\nDa chuyen giao cac diem vao bo nho."));
    if (moHinh.createSuperTriangle() == 0) {
        moHinh.triangulate();
        // Trimming to the boundary works on the finished triangles, so it has to follow
        // triangulate.
        if (ts.bien) moHinh.boNgoaiBien(ts.bien->diem, ts.bien->dungSai);
    }
    commandLine().print(Str("\nDa tao cac tam giac."));

    // The interval is kept in the record in centimetres; anything but the six
    // intervals the form offers leaves the form's own.
    if (motTrongSauKhoang(data.khoangdongmuc)) khoangdongmuccm = data.khoangdongmuc;
    // These members feed the dialog and are read again after OK, so the edge limit and height
    // range used below are the ones the user left there.
    chieudaicanhtoida = data.canhtamgiacmax;
    caodolonnhat = caonhat;
    caodonhonhat = thapnhat;
    // Cancelling leaves both the record and the contours already in the drawing untouched, because
    // storing and erasing come only after OK.
    if (doModal() != lv::ui::IdOk) {
        dongCho();
        return;
    }
    data.khoangdongmuc = khoangdongmuccm;
    data.canhtamgiacmax = chieudaicanhtoida;
    if (ts.choSauOK) moCho();

    CDocData& doc = layCDocData();
    const Str& chinh = data.tenlayer[static_cast<std::size_t>(ts.lopChinh)];
    const Str& phu = data.tenlayer[static_cast<std::size_t>(ts.lopPhu)];
    // These are the three kinds veChuoi can draw. All are erased whatever is checked now, because
    // an earlier run may have used other kinds. Other objects of these kinds on the two layers go
    // as well.
    for (const char* loai : {"LWPOLYLINE", "SPLINE", "POLYLINE"}) {
        doc.xoadoituongtheolayer(Str(loai), chinh);
        doc.xoadoituongtheolayer(Str(loai), phu);
    }

    const float buoc = khoangdongmuc;
    const float tyle = static_cast<float>(data.tylebandodiahinh);
    float muc = lv::diahinh::mucdongmucdautien(caodonhonhat, buoc);
    std::vector<lv::diahinh::DoanDongMuc> doan;
    doan.reserve(kToiDaDoan);
    for (;;) {
        // Pieces belong to one level only; clearing keeps the reserved memory for the next level.
        doan.clear();
        for (const lv::diahinh::CTriangle& t : moHinh.triangles.items) {
            if (!moHinh.laMatDat(t)) continue;
            float x[3], y[3], z[3];
            for (int k = 0; k < 3; ++k) {
                // The axes are swapped here: the vertex's y becomes the drawing's x. The pieces
                // are therefore in drawing coordinates, and veChuoi can use them as they are.
                // Dropping the swap would mirror the contours.
                x[k] = static_cast<float>(t.vertex[k]->y);
                y[k] = static_cast<float>(t.vertex[k]->x);
                z[k] = static_cast<float>(t.vertex[k]->z);
            }
            // One edge over the limit is enough to drop the triangle, which keeps contours from
            // being stretched across wide gaps between points.
            if (canhDat(x[0], y[0], x[1], y[1], tyle) > chieudaicanhtoida ||
                canhDat(x[0], y[0], x[2], y[2], tyle) > chieudaicanhtoida ||
                canhDat(x[1], y[1], x[2], y[2], tyle) > chieudaicanhtoida)
                continue;
            lv::diahinh::DoanDongMuc d;
            // Only a result of 1 means that the level gives a piece in this triangle; d is not
            // used otherwise.
            if (lv::diahinh::tinhduongdmtrongtamgiac(muc, x[0], y[0], z[0], x[1], y[1], z[1], x[2], y[2], z[2], d.x1,
                                                     d.y1, d.x2, d.y2) != 1)
                continue;
            // The break leaves only the triangle loop. The pieces gathered so far are still joined
            // and drawn, and the next level starts with an empty list.
            if (!themDoan(moHinh, t, d, doan)) {
                lv::ui::messageBox(Str(ts.tranDoan), lv::ui::Buttons::Ok, lv::ui::Icon::Error);
                break;
            }
        }
        // Major or minor is decided from the interval in centimetres, while the levels themselves
        // advance by buoc.
        const Str& layer = lv::diahinh::ladongmucchinh(muc, khoangdongmuccm) ? chinh : phu;
        for (const auto& c : lv::diahinh::noichuoidongmuc(doan))
            veChuoi(c, muc, layer, vedm2dpolyline, vedmpolyline, vedmspline);
        // With a highest elevation of 12 and a step of 1, level 11 is the last: the next would be
        // 12, and 12 > 12 fails. The first level is handled before this test. Because the
        // comparisons are negated, a NaN also ends the loop.
        const float tiep = muc + buoc;
        // The levels end below the highest elevation of the form, which the
        // user may have lowered; an interval lost in the size of the level
        // would never end.
        if (!(caodolonnhat > tiep) || !(tiep > muc)) break;
        muc = tiep;
    }
    dongCho();
}

// The wait box is up from the selection on and stays behind the dialog; veduongdongmuc closes it,
// or this method when there are no points.
void htdhveduongdongmuc::veduongdongmuctubandodiahinh() {
    moCho();
    const std::vector<ObjectId> diem = chonDiem(layCData().tenlayer[kLopCdPhanDiaHinh]);
    if (diem.empty()) {
        commandLine().print(Str(u"\nKhông có điểm cao độ. Bạn chưa áp cao độ vào bản đồ địa hình."));
        dongCho();
        return;
    }
    veduongdongmuc(diem, {kLopDongMucChinhDh, kLopDongMucPhuDh, kTranDoan5000, false});
}

void htdhveduongdongmuc::veduongdongmucduatrencaododiahinh() {
    Database* db = workingDatabase();
    if (db == nullptr) return;
    ObjectId chon;
    Point3d diemChon;
    (void)input().entSel(Str(u"\nChọn đường (LWpolyline) bao quanh vùng để vẽ đường đồng mức :"), chon, diemChon);
    Opened<Polyline> bao(*db, chon, OpenMode::Read);
    if (!bao) {
        commandLine().print(Str(u"\nBạn chọn không phải là polyline (LWpolyline) "));
        return;
    }
    // The outline is copied into bien, so the polyline can be closed before the selection and the
    // drawing begin. bien is a local whose address goes to veduongdongmuc, so it has to live until
    // that call returns.
    const BienMoHinh bien = bienMoHinh(taodagiacchon(*bao));
    bao.close();
    moCho();
    std::vector<ObjectId> diem;
    if (chonDiemTrongBien(*db, bien, layCData().tenlayer[kLopDhCdLuoiTamGiac], diem) != InputStatus::Normal) {
        commandLine().print(Str(u"\nKhông nhận được điểm cao độ. Có thể bạn chưa tạo mô hình lưới tam giác."));
        dongCho();
        return;
    }
    veduongdongmuc(diem, {kLopDongMucChinhBdDh, kLopDongMucPhuBdDh, kTranDoan5000, false, &bien});
}

// No wait box is opened here, since choSauOK is true and veduongdongmuc brings it up after OK; the
// early return has nothing to close.
void htdhveduongdongmuc::veduongdongmuctucaodotracngang() {
    const std::vector<ObjectId> diem = chonDiem(layCData().tenlayer[kLopBdCdPhanBinhDo]);
    if (diem.empty()) {
        const Str thongBao(u"Không có điểm cao độ. Bạn chưa áp cao độ vào bản đồ địa hình.");
        lv::ui::messageBox(thongBao);
        commandLine().print(Str(u"\n") + thongBao);
        return;
    }
    veduongdongmuc(diem, {kLopBdDongMucChinh, kLopBdDongMucPhu, kTranDoan9000, true});
}
