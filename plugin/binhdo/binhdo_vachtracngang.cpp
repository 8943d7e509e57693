// The section position lines of a drawn plan, gathered and put in chainage order.
#include <algorithm>

#include "banghi.h"
#include "binhdo/binhdo_chung.h"
#include "cad/document.h"
#include "cad/host.h"
#include "cad/opened.h"
#include "cdocdata.h"
#include "text/number.h"
#include "tracngang/gridtext.h"
#include "tuyen/dauvachtracngang.h"
#include "ui/prompt.h"

namespace binhdo {

namespace {
constexpr int kSoDongToiDa = 2000;
}

// Reads each line's extended data, sorts the rows by chainage and only then matches them to the
// station table, so both the order and the tram of a row can be relied on by the caller. The
// vector is empty when the layer holds no lines.
std::vector<VachTracNgang> vachTheoLyTrinh(const Str& lopTracNgang) {
    CDocData& doc = layCDocData();
    lv::cad::Database* db = lv::cad::workingDatabase();
    std::vector<lv::cad::ObjectId> ids;
    if (!chonTheoLop("LWPOLYLINE", lopTracNgang, ids)) lv::cad::commandLine().print(Str("\nChưa có cọc trắc ngang"));
    lv::cad::commandLine().printf("\nCo %d thanh TN", static_cast<int>(ids.size()));
    std::vector<VachTracNgang> dong;
    for (const lv::cad::ObjectId id : ids) {
        if (!db) continue;
        lv::cad::Opened<lv::cad::DbObject> dt(*db, id, lv::cad::OpenMode::Read);
        if (!dt) continue;
        if (static_cast<int>(dong.size()) >= kSoDongToiDa) {
            lv::ui::messageBox(Str("So luong trac ngang quy dinh trong chuong trinh <2000, Ban co the cat nho file de "
                                   "thiet ke. Loi trong << dientencoctracngang_dtc >>"));
            dong.pop_back();
        }
        VachTracNgang d;
        d.id = id;
        int chiSo = 0;
        doc.docxdatatracngang(dt.get(), d.diem.x, d.diem.y, d.lytrinh, chiSo, d.ten);
        d.so = docmatram(*dt);
        dt.close();
        dong.push_back(d);
    }
    // Chainages are compared as numbers, not as text, and lines with equal chainage keep the order
    // in which they were selected.
    std::stable_sort(dong.begin(), dong.end(), [&doc](const VachTracNgang& a, const VachTracNgang& b) {
        return doc.laylytrinhtuchuoi(a.lytrinh) < doc.laylytrinhtuchuoi(b.lytrinh);
    });
    // Filled after the sort, so that tram[k] answers for dong[k]; sorting again after this would
    // need the match redone.
    std::vector<CDocData::VachTram> tim;
    tim.reserve(dong.size());
    for (const VachTracNgang& d : dong) tim.push_back({d.lytrinh, d.ten, d.so});
    const std::vector<int> tram = doc.timtracngangcuacacvach(tim);
    for (std::size_t k = 0; k < dong.size(); ++k) dong[k].tram = tram[k];
    return dong;
}

// A row is split at its first space into offset and elevation: "-3.5 12.40" gives {-3.5, 12.40}. A
// row without a space is an elevation on the centre line, so "12.40" gives {0, 12.40}. Rows under
// three characters are dropped.
std::vector<Point2d> diemTuNhien(const Str& tunhien) {
    std::vector<Point2d> out;
    lv::tracngang::gridtext::forEachRow(tunhien, 98, 0, 0, [&out](const Str& hang) {
        if (hang.length() < 3) return;
        const int trang = hang.find(u' ');
        const double offset = lv::toDouble(trang >= 0 ? hang.left(trang + 1) : hang);
        const double caodo = trang >= 0 ? lv::toDouble(hang.mid(trang + 1)) : offset;
        out.push_back({trang >= 0 ? offset : 0, caodo});
    });
    return out;
}

// The position lines are drawn from the right end to the left one, so huong points left of the
// route: on a route running east it is a quarter turn, north. When false is returned huong is left
// untouched.
bool huongVach(lv::cad::ObjectId id, double& huong) {
    lv::cad::Database* db = lv::cad::workingDatabase();
    if (!db) return false;
    const lv::cad::Opened<lv::cad::Polyline> pl(*db, id, lv::cad::OpenMode::Read);
    if (!pl) return false;
    Point2d v0, v1;
    // A station line or route piece has two vertices at least.
    (void)pl->getPointAt(0, v0);
    (void)pl->getPointAt(1, v1);
    huong = goc(v0, v1);
    return true;
}

} // namespace binhdo
