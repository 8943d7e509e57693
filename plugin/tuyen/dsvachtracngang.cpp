#include "dsvachtracngang.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "banghi.h"
#include "cad/database.h"
#include "cad/document.h"
#include "cad/host.h"
#include "cad/opened.h"
#include "cad/selection.h"
#include "cdata.h"
#include "cdocdata.h"
#include "khelop.h"
#include "text/format.h"
#include "ui/prompt.h"
#include "vachtracngang.h"

using lv::Str;
using lv::cad::ObjectId;
using lv::cad::OpenMode;
using lv::cad::Status;

namespace {

bool trung(const VachTN& a, const VachTN& b) {
    return b.x - 0.001 < a.x && a.x < b.x + 0.001 && b.y - 0.001 < a.y && a.y < b.y + 0.001;
}

} // namespace

bool chonvachtracngang(std::vector<ObjectId>& chon) {
    chon.clear();
    lv::cad::Database* db = lv::cad::workingDatabase();
    lv::cad::SelectionFilter loc;
    loc.kinds = {Str("LWPOLYLINE")};
    loc.layers = {layCData().tenlayer[kLopViTriCatNgang]};
    return db && lv::cad::selectAll(*db, loc, chon) == lv::cad::InputStatus::Normal;
}

bool laycacvachtracngang(int gioihan, std::vector<VachTN>& ds) {
    ds.clear();
    CDocData& doc = layCDocData();
    lv::cad::Database* db = lv::cad::workingDatabase();
    std::vector<ObjectId> chon;
    if (!chonvachtracngang(chon)) {
        lv::cad::commandLine().print(
            Str("\nBan chua cam coc, ban nhan PSC nhan OK de dinh vi coc truoc khi dien ten coc"));
        chon.clear();
    }
    lv::cad::commandLine().printf("\nCo %d thanh TN", static_cast<int>(chon.size()));

    for (const ObjectId& id : chon) {
        lv::cad::Opened<lv::cad::DbObject> dt(*db, id, OpenMode::Read);
        if (!dt) continue;
        // Counted before anything is changed, so a drawing beyond the lists
        // is refused whole rather than read in part.
        if (static_cast<int>(ds.size()) >= gioihan) {
            dt.close();
            lv::ui::messageBox(lv::format("So luong trac ngang quy dinh trong chuong trinh <%d, Ban co the cat nho "
                                          "file de thiet ke. Loi trong << dientencoctracngang_dtc >>",
                                          gioihan));
            ds.clear();
            return false;
        }
        VachTN v;
        v.id = id;
        doc.docxdatatracngang(dt.get(), v.x, v.y, v.lytrinh, v.loaicoc, v.ten);
        dt.close();
        v.khoa = doc.laylytrinhtuchuoi(v.lytrinh);
        ds.push_back(std::move(v));
    }
    // Neighbour exchange: lines of equal chainage keep their selection order.
    const size_t n = ds.size();
    for (bool doi = true; doi;) {
        doi = false;
        for (size_t k = 0; k + 1 < n; ++k)
            if (ds[k].khoa > ds[k + 1].khoa) {
                std::swap(ds[k], ds[k + 1]);
                doi = true;
            }
    }

    // The survivor of a pair is compared with the next line too, so three or
    // more lines on one point leave one.
    for (size_t pos = 0; pos + 1 < ds.size();) {
        VachTN& a = ds[pos];
        VachTN& b = ds[pos + 1];
        if (!trung(a, b)) {
            ++pos;
            continue;
        }
        // A main-point or named station line stays, an unnamed one put in
        // with cc over an ordinary one; of two ordinary lines the first in
        // chainage order goes.
        ObjectId xoa = a.id;
        if (a.loaicoc > 0 && !(a.loaicoc == kCocChenKhongTen && b.loaicoc > 0)) {
            xoa = b.id;
            b = a;
        }
        ds.erase(ds.begin() + static_cast<std::ptrdiff_t>(pos));
        // Opened for write, so the erase is not refused.
        if (const lv::cad::Opened<lv::cad::DbObject> dt(*db, xoa, OpenMode::Write); dt) (void)dt->erase();
    }
    return true;
}

int demmatcatngoaicoc() {
    const CDocData& doc = layCDocData();
    if (doc.sotracngang < 1) return 0;
    lv::cad::Database* db = lv::cad::workingDatabase();
    std::vector<ObjectId> chon;
    if (!chonvachtracngang(chon)) return 0;
    std::vector<double> coc;
    for (const ObjectId& id : chon) {
        lv::cad::Opened<lv::cad::DbObject> dt(*db, id, OpenMode::Read);
        // A line without a station mark is no station.
        if (!dt || dt->xData(Str("TRACNGANG")).empty()) continue;
        double x = 0, y = 0;
        Str lytrinh, ten;
        int loai = -1;
        layCDocData().docxdatatracngang(dt.get(), x, y, lytrinh, loai, ten);
        coc.push_back(doc.laylytrinhtuchuoi(lytrinh));
    }
    if (coc.empty()) return 0;
    std::sort(coc.begin(), coc.end());
    // A section keeps its chainage to the plan's decimals.
    const double saiSo = 0.5 * std::pow(10.0, -std::clamp(layCData().solebandodiahinh, 0, 6)) + 0.001;
    int dem = 0;
    for (int i = 1; i <= std::min(doc.sotracngang, CDocData::kSoTracNgangToiDa); ++i) {
        const auto k = static_cast<size_t>(i);
        const double c = doc.tinhlytrinhkm(static_cast<int>(doc.lytrinhkm[k].toDouble())) + doc.lytrinhm[k].toDouble();
        const auto sau = std::lower_bound(coc.begin(), coc.end(), c - saiSo);
        if (sau == coc.end() || *sau > c + saiSo) ++dem;
    }
    return dem;
}

void baomatcatngoaicoc() {
    if (const int n = demmatcatngoaicoc(); n > 0)
        lv::cad::commandLine().printf(u"\nCó %d trắc ngang không còn nằm tại cọc nào (cọc đã cắm lại); lệnh bdtntd "
                                      u"cắt lại trắc ngang tại các cọc mới.",
                                      n);
}
