// Removal of station lines that lie on the same recorded point.
#include <utility>
#include <vector>

#include "banghi.h"
#include "cad/database.h"
#include "cad/document.h"
#include "cad/host.h"
#include "cad/selection.h"
#include "cdata.h"
#include "cdocdata.h"
#include "htcamcoccatngangtrentuyen.h"
#include "ui/prompt.h"

using lv::Str;
using lv::cad::ObjectId;
using lv::cad::OpenMode;
using lv::cad::Status;

namespace {

struct VachTN {
    ObjectId id;
    double x = 0, y = 0;
    Str lytrinh;
    int loaicoc = -1;
    Str ten;
    double khoa = 0; // metres of the chainage text
};

bool trung(const VachTN& a, const VachTN& b) {
    return b.x - 0.001 < a.x && a.x < b.x + 0.001 && b.y - 0.001 < a.y && a.y < b.y + 0.001;
}

} // namespace

void htcamcoccatngangtrentuyen::xoacacvitritracngangtrung() {
    CDocData& doc = layCDocData();
    lv::cad::Database* db = lv::cad::workingDatabase();
    std::vector<ObjectId> chon;
    lv::cad::SelectionFilter loc;
    loc.kinds = {Str("LWPOLYLINE")};
    loc.layers = {layCData().tenlayer[95]};
    if (!db || lv::cad::selectAll(*db, loc, chon) != lv::cad::InputStatus::Normal) {
        lv::cad::commandLine().print(
            Str("\nBan chua cam coc, ban nhan PSC nhan OK de dinh vi coc truoc khi dien ten coc"));
        chon.clear();
    }
    lv::cad::commandLine().printf("\nCo %d thanh TN", static_cast<int>(chon.size()));

    // Entry 0 is the exchange space of the sort.
    std::vector<VachTN> ds(1);
    for (const ObjectId& id : chon) {
        lv::cad::DbObject* dt = nullptr;
        if (db->open(id, OpenMode::Read, dt) != Status::Ok) continue;
        if (static_cast<int>(ds.size()) > kSoVachToiDa) {
            lv::ui::messageBox(Str("So luong trac ngang quy dinh trong chuong trinh <5000, Ban co the cat nho file de "
                                   "thiet ke. Loi trong << dientencoctracngang_dtc >>"));
            dt->close();
            return;
        }
        VachTN v;
        v.id = id;
        doc.docxdatatracngang(dt, v.x, v.y, v.lytrinh, v.loaicoc, v.ten);
        dt->close();
        v.khoa = doc.laylytrinhtuchuoi(v.lytrinh);
        ds.push_back(std::move(v));
    }
    int n = static_cast<int>(ds.size()) - 1;
    // Neighbour exchange: lines of equal chainage keep their selection order.
    for (bool doi = true; doi;) {
        doi = false;
        for (int k = 1; k < n; ++k)
            if (ds[static_cast<size_t>(k)].khoa > ds[static_cast<size_t>(k + 1)].khoa) {
                std::swap(ds[static_cast<size_t>(k)], ds[static_cast<size_t>(k + 1)]);
                doi = true;
            }
    }

    // The survivor of a pair is compared with the next line too, so three or
    // more lines on one point leave one, and staking again adds none.
    for (int pos = 1; pos < n;) {
        VachTN& a = ds[static_cast<size_t>(pos)];
        VachTN& b = ds[static_cast<size_t>(pos + 1)];
        if (!trung(a, b)) {
            ++pos;
            continue;
        }
        // A main-point or named station line stays; of two ordinary lines
        // the first in chainage order goes.
        ObjectId xoa = a.id;
        if (a.loaicoc > 0) {
            xoa = b.id;
            b = a;
        }
        ds.erase(ds.begin() + pos);
        --n;
        lv::cad::DbObject* dt = nullptr;
        if (db->open(xoa, OpenMode::Write, dt) == Status::Ok) {
            dt->erase();
            dt->close();
        }
    }
}
