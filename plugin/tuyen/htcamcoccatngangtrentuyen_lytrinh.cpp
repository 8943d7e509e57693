// Chainage along the centre line: every piece's start and end chainage from
// the route start and the pieces' lengths, and the next station's chainage.
#include <cmath>
#include <string>
#include <utility>

#include "banghi.h"
#include "cad/database.h"
#include "cad/document.h"
#include "cad/host.h"
#include "cad/opened.h"
#include "cad/selection.h"
#include "cdata.h"
#include "cdocdata.h"
#include "htcamcoccatngangtrentuyen.h"
#include "khelop.h"
#include "text/format.h"
#include "text/number.h"
#include "ui/prompt.h"
#include "vachtracngang.h"

using lv::Str;
using lv::cad::ObjectId;
using lv::cad::Opened;
using lv::cad::OpenMode;
using lv::cad::Point3d;
using lv::cad::Polyline;
using lv::cad::Status;

namespace {

// "km+m" with six decimals of metres.
Str chuoilytrinh(double metres) {
    int km = 0;
    const double m = layCDocData().doilytrinhrakm(metres, km);
    return lv::format("%d+%0.6f", km, m);
}

// The chainage text of a curve piece's middle, the piece starting at dau
// metres; empty for a straight, a piece without curve data or a middle not
// found. Six decimals: the curve list takes the curve's place from it, and
// the plan lays the route out from there.
Str lytrinhgiuacong(Polyline& thanh, double dau) {
    // A spiral or arc without the "TSDUONGCONG" data has no tam or dinh to find the middle from,
    // so it is treated like a straight and gets the empty text callers test for.
    if (ThanhTimTuyen::dangCua(thanh) == ThanhTimTuyen::Dang::Thang || thanh.xData(Str("TSDUONGCONG")).empty())
        return Str();
    Point3d td, tc, nd, nc, dinh, tam;
    Str ten, goc, morong, sieucao, giua;
    double r, lct, lsc, p, t, k2;
    // The mark is there.
    (void)layCDocData().docxdatatsduongcong(&thanh, td, tc, nd, nc, dinh, tam, ten, goc, r, lct, lsc, morong, sieucao,
                                            p, t, k2, giua);
    Point3d g;
    if (!diemgiuaduongcong(thanh, tam, dinh, g)) return Str();
    // The middle's chainage is reckoned along the piece from dau, so dau has to be the piece's own
    // start in metres, not the route's.
    return chuoilytrinh(lytrinhtaidiem(thanh, dau, g, static_cast<double>(layCData().tylebandodiahinh)));
}

// The piece's length in metres, drawn at 1:tyle.
double chieudaithanh(const Polyline& thanh, double tyle) {
    double cuoiThamSo = 0, dai = 0;
    // A piece with vertices has an end and a length.
    (void)thanh.getEndParam(cuoiThamSo);
    (void)thanh.getDistAtParam(cuoiThamSo, dai);
    // Lengths are drawn in millimetres of the plan sheet: a piece 200 units long at 1:500 is 200 *
    // 500 / 1000 = 100 m.
    return dai * tyle / 1000.0;
}

} // namespace

int laythanhtimtuyen(std::array<ObjectId, htcamcoccatngangtrentuyen::kSoThanhToiDa + 1>& ids) {
    // The numbers are needed for the sorting alone here and are dropped on return.
    std::array<int, htcamcoccatngangtrentuyen::kSoThanhToiDa + 1> thutu{};
    return laythanhtimtuyen(ids, thutu);
}

int laythanhtimtuyen(std::array<ObjectId, htcamcoccatngangtrentuyen::kSoThanhToiDa + 1>& ids,
                     std::array<int, htcamcoccatngangtrentuyen::kSoThanhToiDa + 1>& thutu) {
    // Cleared ahead of the early return, so a caller never sees old numbers even when 0 comes
    // back; ids beyond n, by contrast, keep what the caller had in them.
    thutu.fill(0);
    lv::cad::Database* db = lv::cad::workingDatabase();
    std::vector<ObjectId> chon;
    lv::cad::SelectionFilter loc;
    loc.kinds = {Str("LWPOLYLINE")};
    loc.layers = {layCData().tenlayer[kLopTimTuyen]};
    // No open drawing is answered like an empty selection. The box is shown here, so callers just
    // stop on 0 without a second message.
    if (!db || lv::cad::selectAll(*db, loc, chon) != lv::cad::InputStatus::Normal) {
        lv::ui::messageBox(Str(u"Trên bản vẽ chưa có tim đường"), lv::ui::Buttons::OkCancel);
        return 0;
    }
    int n = 0;
    for (const ObjectId& id : chon) {
        lv::cad::DbObject* mo = nullptr;
        // Skipped before n is raised, so the list has no gaps and ids[1..n] are all pieces that
        // could be opened.
        if (db->open(id, OpenMode::Read, mo) != Status::Ok) continue;
        Opened<lv::cad::DbObject> dt(mo);
        // The limit is applied in selection order, before the sorting below: with more than 500
        // pieces the ones left out are the last selected, not those with the highest numbers.
        if (n == htcamcoccatngangtrentuyen::kSoThanhToiDa) {
            dt.close();
            lv::cad::commandLine().printf("\nTim tuyen co qua %d thanh, chi lay %d thanh dau",
                                          htcamcoccatngangtrentuyen::kSoThanhToiDa,
                                          htcamcoccatngangtrentuyen::kSoThanhToiDa);
            break;
        }
        ++n;
        ids[static_cast<size_t>(n)] = id;
        layCDocData().docxdatathututhanh(dt.get(), thutu[static_cast<size_t>(n)]);
    }
    // Neighbour exchange: pieces with equal numbers keep their selection order.
    for (int lan = 0; lan < n; ++lan)
        for (int k = 1; k < n; ++k)
            if (thutu[static_cast<size_t>(k + 1)] < thutu[static_cast<size_t>(k)]) {
                // Both arrays are swapped together, or a number would end up beside another
                // piece's id. Unnumbered pieces hold 0 and so come ahead of those numbered from 1.
                std::swap(thutu[static_cast<size_t>(k)], thutu[static_cast<size_t>(k + 1)]);
                std::swap(ids[static_cast<size_t>(k)], ids[static_cast<size_t>(k + 1)]);
            }
    return n;
}

bool kiemtratimtuyenlien(bool baoLoi) {
    std::array<ObjectId, htcamcoccatngangtrentuyen::kSoThanhToiDa + 1> ids{};
    std::array<int, htcamcoccatngangtrentuyen::kSoThanhToiDa + 1> thutu{};
    const int n = laythanhtimtuyen(ids, thutu);
    // The box for an empty drawing has been shown by laythanhtimtuyen already, whatever baoLoi
    // says.
    if (n == 0) return false;
    lv::cad::Database* db = lv::cad::workingDatabase();
    // Drawing units per metre, the inverse of the scaling in chieudaithanh: at 1:500 it is 2,
    // which makes the joining tolerance 0.02 units.
    const double motMet = 1000.0 / static_cast<double>(layCData().tylebandodiahinh);
    // Ends closer than a centimetre meet: the chainage is not changed by more.
    const double saiSo = 0.01 * motMet;
    // Faults are gathered over the whole route so that one box lists them all; a text still empty
    // at the end means the route passed.
    Str loi;
    bool coTruoc = false;
    lv::cad::Point2d cuoiTruoc;
    for (int i = 1; i <= n; ++i) {
        const auto k = static_cast<size_t>(i);
        const Opened<Polyline> thanh(*db, ids[k], OpenMode::Read);
        if (!thanh || thanh->numVerts() < 1) {
            // Forget the last end point, so the next piece is not measured against one that is not
            // its neighbour.
            coTruoc = false;
            continue;
        }
        lv::cad::Point2d dau, cuoi;
        (void)thanh->getPointAt(0, dau);
        (void)thanh->getPointAt(thanh->numVerts() - 1, cuoi);
        // Without a number to name it by, the piece is pointed out by its start coordinates. The
        // first numbered piece after unnumbered ones is not tested for a gap, since its real
        // predecessor is unknown.
        if (thutu[k] <= 0) loi += lv::format(u"\n- thanh chưa đánh số, bắt đầu tại %.3f, %.3f", dau.x, dau.y);
        else if (coTruoc && thutu[k - 1] > 0) {
            const double ho = std::hypot(dau.x - cuoiTruoc.x, dau.y - cuoiTruoc.y);
            if (ho > saiSo)
                loi += lv::format(u"\n- thanh số %d và thanh số %d không nối nhau (cách nhau %.2f m)", thutu[k - 1],
                                  thutu[k], ho / motMet);
        }
        cuoiTruoc = cuoi;
        coTruoc = true;
    }
    if (loi.isEmpty()) return true;
    if (baoLoi)
        lv::ui::messageBox(Str(u"Tim tuyến chưa liền, chưa tính lý trình và cắm cọc:") + loi +
                           Str(u"\nĐánh số các thanh từ đầu tới cuối tuyến bằng lệnh dmb (kể cả đường cong mới vẽ bằng "
                               u"lệnh cn) rồi chạy lại lệnh."));
    return false;
}

void htcamcoccatngangtrentuyen::taovatinhlytrinhtoantuyen() {
    CDocData& doc = layCDocData();
    const double tyle = static_cast<double>(layCData().tylebandodiahinh);
    std::array<ObjectId, kSoThanhToiDa + 1> ids{};
    const int n = laythanhtimtuyen(ids);
    lv::cad::Database* db = lv::cad::workingDatabase();
    // The sum runs on in full precision and is never read back from the rounded texts, so rounding
    // does not build up over many pieces. One piece's end and the next one's start come from the
    // same c and give the same text.
    double c = doc.laylytrinhtuchuoi(doc.lytrinhdautuyen);
    for (int i = 1; i <= n; ++i) {
        Opened<Polyline> thanh(*db, ids[static_cast<size_t>(i)], OpenMode::Read);
        if (!thanh) continue;
        const Str dau = chuoilytrinh(c);
        lv::cad::commandLine().printf("\nLy trinh dau %s", dau);
        const double chieudai = chieudaithanh(*thanh, tyle);
        lv::cad::commandLine().printf("\nChieu dai cua thanh %g", chieudai);
        c += chieudai;
        const Str cuoi = chuoilytrinh(c);
        lv::cad::commandLine().printf("\nLy trinh cuoi %s", cuoi);
        // Worked out while the piece is still held, because release() below gives the pointer
        // away. The start is read back from dau so that the middle agrees with the recorded text.
        const Str giua = lytrinhgiuacong(*thanh, doc.laylytrinhtuchuoi(dau));
        // The mark's writer ends the open.
        doc.ghixdatalytrinh(thanh.release(), dau, cuoi);
        // Overwritten at each piece, so the last one opened sets the route end; with no pieces the
        // earlier value stays.
        doc.lytrinhcuoituyen = cuoi;
        if (giua.isEmpty()) continue;
        // A second open is needed, the first having been handed to ghixdatalytrinh.
        Opened<Polyline> cong(*db, ids[static_cast<size_t>(i)], OpenMode::Read);
        if (cong) (void)doc.ghilytrinhgiuaduongcong(cong.release(), giua);
    }
}

Str htcamcoccatngangtrentuyen::lytrinhcuoituyentheothanh() const {
    const CDocData& doc = layCDocData();
    const double tyle = static_cast<double>(layCData().tylebandodiahinh);
    std::array<ObjectId, kSoThanhToiDa + 1> ids{};
    const int n = laythanhtimtuyen(ids);
    lv::cad::Database* db = lv::cad::workingDatabase();
    double c = doc.laylytrinhtuchuoi(doc.lytrinhdautuyen);
    // Returned unchanged when there is no piece to measure. The start, the lengths and the
    // skipping of unopened pieces must stay the same as in taovatinhlytrinhtoantuyen, or the two
    // ends would differ.
    Str cuoi = doc.lytrinhcuoituyen;
    for (int i = 1; i <= n; ++i) {
        const Opened<Polyline> thanh(*db, ids[static_cast<size_t>(i)], OpenMode::Read);
        if (!thanh) continue;
        c += chieudaithanh(*thanh, tyle);
        cuoi = chuoilytrinh(c);
    }
    return cuoi;
}

Str htcamcoccatngangtrentuyen::lytrinhcoctieptheo(Str t) {
    const CDocData& doc = layCDocData();
    Str km("0");
    Str m = t;
    const int cong = t.find(u'+');
    // A text without a plus sign, or with one in first place, is read whole as metres of km 0.
    if (t.length() >= 3 && cong > 0) {
        km = t.left(cong);
        m = t.mid(cong + 1);
    }
    // The spacing comes from the shared CData, not from this dialog's member of the same name.
    const double v = lv::toDouble(m.units()) + static_cast<double>(layCData().khoangcachcoc);
    const Str ungvien = lv::format("%s+%.6f", km, v);
    const Str kmsau = lv::format("%d+0.0", lv::toInt(km.units()) + 1);
    const double mSau = doc.laylytrinhtuchuoi(kmsau);
    const double mUngVien = doc.laylytrinhtuchuoi(ungvien);
    // Landing within a centimetre of the next kilometre gives that kilometre's text: 0+980 at 20 m
    // makes 0+1000.000000, returned as 1+0.0. A station past it keeps the old kilometre, 0+990
    // becoming 0+1010.000000.
    return (mSau < mUngVien + 0.01 && mSau > mUngVien - 0.01) ? kmsau : ungvien;
}

void htcamcoccatngangtrentuyen::tinhlytrinhcockechokertavo() {
    Str km;
    const Str met = layCDocData().tachlytrinhkmvam(tulytrinh, 3, km);
    // Wide enough for the largest metres a typed text reads as (the box
    // then refuses the text).
    long long m = lv::toInt(met.units());
    // Stepping before testing makes the result strictly later than the start: 45 gives 60, and 40
    // also gives 60. The kilometre is not carried, so 985 gives 1000 under the same km.
    do {
        ++m;
    } while (m % 20 != 0);
    cocketiep = km + Str("+") + Str(std::to_string(m));
}
