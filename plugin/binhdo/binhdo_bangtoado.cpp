// tdcbd: the table of the stations' plan coordinates, from the drawn position lines.
#include <algorithm>
#include <vector>

#include "banghi.h"
#include "binhdo/bangtoadococ.h"
#include "binhdo/binhdo_chung.h"
#include "cad/document.h"
#include "cad/host.h"
#include "cad/input.h"
#include "cad/opened.h"
#include "cdata.h"
#include "cdocdata.h"
#include "htbinhdothongso.h"
#include "httracdocthongso.h"
#include "khelop.h"
#include "text/format.h"
#include "ui/prompt.h"

using lv::Str;

namespace {

constexpr int kSoCocToiDa = 1000;

using Coc = DongToaDoCoc;

} // namespace

// Collects one row per position line from its extended data, sorts the rows by chainage, asks for
// the table's corner and hands both to vebangtoadococ. Cancelling the point prompt leaves the
// drawing as it was.
void htbinhdothongso::xuatbangtoadococ() {
    CDocData& doc = layCDocData();
    lv::cad::Database* db = lv::cad::workingDatabase();
    std::vector<lv::cad::ObjectId> ids;
    // An empty selection only prints the notice: ids is then empty, the count printed is 0, and
    // the table would have its heading and no rows.
    if (!binhdo::chonTheoLop("LWPOLYLINE", binhdo::lop(kLopBdViTriCatNgang), ids))
        lv::cad::commandLine().print(Str("\nChưa có cọc trắc ngang"));
    lv::cad::commandLine().printf("\nCo %d thanh TN", static_cast<int>(ids.size()));
    std::vector<Coc> coc;
    for (const lv::cad::ObjectId id : ids) {
        if (!db) continue;
        lv::cad::Opened<lv::cad::DbObject> dt(*db, id, lv::cad::OpenMode::Read);
        if (!dt) continue;
        // Once 1000 rows are held, each further line shows the box and replaces the last row, so
        // the list never grows past kSoCocToiDa.
        if (static_cast<int>(coc.size()) >= kSoCocToiDa) {
            lv::ui::messageBox(Str("So luong trac ngang quy dinh trong chuong trinh <1000, Ban co the cat nho file de "
                                   "thiet ke. Loi trong << dientencoctracngang_dtc >>"));
            coc.pop_back();
        }
        Coc c;
        int chiSo = 0;
        doc.docxdatatracngang(dt.get(), c.x, c.y, c.lytrinh, chiSo, c.ten);
        dt.close();
        coc.push_back(c);
    }
    // Chainages are compared as numbers, not as text. The stable sort keeps stations of equal
    // chainage in the order they were selected.
    std::stable_sort(coc.begin(), coc.end(), [&doc](const Coc& a, const Coc& b) {
        return doc.laylytrinhtuchuoi(a.lytrinh) < doc.laylytrinhtuchuoi(b.lytrinh);
    });

    lv::cad::Point3d P;
    if (lv::cad::input().getPoint(Str("\nChọn điểm bắt đầu vẽ bảng tọa độ cọc : "), P) != lv::cad::InputStatus::Normal)
        return;
    vebangtoadococ(P, coc);
}

// P is the top left corner and g the unit of every size: the columns add up to 42.5 g. With g = 2
// and P.y = 100 the heading's lower line is at 96, the first row's text at 94, the second's at 91,
// and the bottom line at 89.4.
void vebangtoadococ(const lv::cad::Point3d& P, const std::vector<DongToaDoCoc>& coc) {
    CDocData& doc = layCDocData();
    const CData& data = layCData();
    const double g = data.caochughichudh;
    const int n = data.solebandodiahinh;
    const double x0 = P.x, x1 = x0 + 2.5 * g, x2 = x1 + 10 * g, x3 = x2 + 10 * g, x4 = x3 + 10 * g, x5 = x4 + 10 * g;
    const Str lop0("0");
    using T = httracdocthongso;
    T::veraLineEntity(x0, P.y, x5, P.y, lop0);
    const double yd = P.y - g;
    T::TextTN0MidRight(x1, yd, 1.25 * g, Str("TT"), lop0);
    T::TextTN0CenterMid(x2 - 5 * g, yd, 1.25 * g, Str("Teân coïc"), lop0);
    T::TextTN0MidRight(x3 - 2 * g, yd, 1.25 * g, Str("Lyù trình"), lop0);
    T::TextTN0MidRight(x4 - 4 * g, yd, 1.25 * g, Str("X"), lop0);
    T::TextTN0MidRight(x5 - 4 * g, yd, 1.25 * g, Str("Y"), lop0);
    double y = P.y - 2 * g;
    T::veraLineEntity(x0, y, x5, y, lop0);
    int m = 0;
    for (const Coc& c : coc) {
        ++m;
        const double yc = y - g;
        T::TextTN0MidRight(x1 - 0.2 * g, yc, g, lv::format(u"%d", m), lop0);
        T::TextTN0CenterMid(x2 - 5 * g, yc, g, c.ten, lop0);
        Str km;
        // The call returns the metres and fills km, so it has to finish before the two are joined.
        const Str met = doc.tachlytrinhkmvam(c.lytrinh, n, km);
        T::TextTN0MidRight(x3 - 0.2 * g, yc, g, km + Str("+") + met, lop0);
        T::TextTN0MidRight(x4 - 0.2 * g, yc, g, doc.doichuoi(n, c.x), lop0);
        T::TextTN0MidRight(x5 - 0.2 * g, yc, g, doc.doichuoi(n, c.y), lop0);
        y -= 1.5 * g;
    }
    y -= 0.3 * g;
    // The column lines wait until the rows are done because their lower end is the final y, which
    // depends on the number of rows.
    for (const double x : {x0, x1, x2, x3, x4, x5}) T::veraLineEntity(x, P.y, x, y, lop0);
    T::veraLineEntity(x0, y, x5, y, lop0);
    T::TextTN0CenterMid((x0 + x5) / 2, P.y + 2.5 * g, 2.5 * g, Str("BAÛNG TOÏA ÑOÄ COÏC"), lop0);
}
