// Removal of station lines that lie on the same recorded point, and of the
// lines an earlier staking drew.
#include <limits>
#include <vector>

#include "banghi.h"
#include "cad/database.h"
#include "cad/document.h"
#include "cad/host.h"
#include "cad/opened.h"
#include "cad/selection.h"
#include "cdata.h"
#include "cdocdata.h"
#include "dsvachtracngang.h"
#include "htcamcoccatngangtrentuyen.h"
#include "khelop.h"
#include "text/format.h"
#include "vachtracngang.h"

using lv::Str;
using lv::cad::ObjectId;
using lv::cad::OpenMode;

int htcamcoccatngangtrentuyen::xoacacvitritracngangtrung() {
    std::vector<VachTN> ds;
    int xoa = 0;
    laycacvachtracngang(kSoVachToiDa, ds, &xoa);
    return xoa;
}

int htcamcoccatngangtrentuyen::xoavachcamcoctruoc(const Str& dauTuyen, const Str& cuoiTuyen, int daXoa) {
    CDocData& doc = layCDocData();
    lv::cad::Database* db = lv::cad::workingDatabase();
    std::vector<ObjectId> chon;
    if (!chonvachtracngang(chon)) return 0;
    // A range that reaches an end of the route takes the lines beyond it too:
    // the old route may have been longer.
    constexpr double kVoCung = std::numeric_limits<double>::infinity();
    const double tu = doc.laylytrinhtuchuoi(tulytrinh), den = doc.laylytrinhtuchuoi(denlytrinh);
    const double a = tu <= doc.laylytrinhtuchuoi(dauTuyen) + 0.01 ? -kVoCung : tu - 0.01;
    const double b = den >= doc.laylytrinhtuchuoi(cuoiTuyen) - 0.01 ? kVoCung : den + 0.01;
    int dem = 0;
    for (const ObjectId& id : chon) {
        lv::cad::Opened<lv::cad::DbObject> dt(*db, id, OpenMode::Write);
        // A line drawn by hand carries no station mark.
        if (!dt || dt->xData(Str("TRACNGANG")).empty()) continue;
        double x = 0, y = 0;
        Str lytrinh, ten;
        int loai = -1;
        doc.docxdatatracngang(dt.get(), x, y, lytrinh, loai, ten);
        const bool cocChinh = loai >= 1 && loai <= 5;
        // Stations put in with cc stay, named or not: staking never writes
        // the name box's text, so an earlier build's unnamed one shows by it
        // until dtc names it.
        if (loai != -1 && !cocChinh) continue;
        if (loai == -1 && ten == Str(kTenCocChenCu)) continue;
        const double c = doc.laylytrinhtuchuoi(lytrinh);
        if ((cocChinh && camcocduongcong != 0) || (a <= c && c <= b)) {
            (void)dt->erase();
            ++dem;
        }
    }
    if (dem + daXoa > 0)
        lv::cad::commandLine().printf(u"\nĐã xóa %d vạch trắc ngang của lần cắm cọc trước (các cọc chèn bằng lệnh cc "
                                      u"được giữ; tên cọc do dtc đặt thì dtc ghi lại).",
                                      dem + daXoa);
    return dem;
}
