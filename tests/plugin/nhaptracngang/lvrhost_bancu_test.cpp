// The sample project as an earlier build saved it in a drawing, its sheets
// drawn: cells marked with their station's chainage texts alone, a stored
// record without the stations' numbers. A station typed in (ttn) at the
// chainage of the first station takes its metres as the form writes them
// ("0.000" beside "0"): the old cell still edits the station it was drawn
// for. (Where the texts are the same, the cell
// cannot tell the two apart and names neither: cdocdata_banve_test.) The
// drawing saved again keeps a number for every station.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "../tep_duan.h"
#include "banghi_matram.h"
#include "banvetracngang/tepduan.h"
#include "cad/database.h"
#include "cad/dictionary.h"
#include "cad/dxf.h"
#include "cad/entities.h"
#include "lvrhost_chay.h"
#include "temp_dir.h"
#include "text/format.h"

using lv::Str;
using namespace lv::cad;
namespace fs = std::filesystem;

namespace {

std::size_t soLan(const std::string& ra, const std::string& chu) {
    std::size_t n = 0;
    for (std::size_t at = ra.find(chu); at != std::string::npos; at = ra.find(chu, at + 1)) ++n;
    return n;
}

// A cell title ("KM0+100") of the drawing, its mark's texts and where it stands.
struct TieuDe {
    Str km, m;
    Point3d noi;
    std::size_t soMuc = 0; // the items of its mark
};

// The drawn cell titles whose marks hold items, in drawing order.
std::vector<TieuDe> cacTieuDe(const fs::path& dxf) {
    std::vector<TieuDe> ra;
    const auto db = readDxf(Str(dxf.string()));
    if (!db) return ra;
    for (const ObjectId id : db->modelSpace()) {
        const auto* chu = db->peekAs<Text>(id);
        if (!chu || chu->text.toUtf8().rfind("KM", 0) != 0) continue;
        const ValueList ds = chu->xData(Str("LYTRINHTN"));
        if (ds.size() >= 3 && ds[1].str() && ds[2].str())
            ra.push_back({*ds[1].str(), *ds[2].str(), chu->position, ds.size() - 1});
    }
    return ra;
}

} // namespace

TEST(BanVeCu, AnEarlierBuildsCellEditsItsStationUntilAnotherTakesItsChainage) {
    const fs::path dir = lvtest::processTempDir() / "ban-cu-o";
    const fs::path cu = lvtest::moBanVeMau("sample", dir);
    ASSERT_FALSE(cu.empty());
    const std::vector<TieuDe> o = cacTieuDe(cu);
    ASSERT_GE(o.size(), 2u);
    for (const TieuDe& t : o) ASSERT_EQ(t.soMuc, 2u) << "an earlier build marks a cell with the chainage texts alone";
    ASSERT_TRUE(lvtest::soCuaBanGhi(cu).empty());

    const auto diem = [](const TieuDe& t) { return lv::format("%.4f,%.4f\n", t.noi.x, t.noi.y).toUtf8(); };
    const TieuDe& t1 = o[0];
    const fs::path luu = dir / "luu.dxf";
    const std::string ra =
        lvtest::chayLvrhost(lvtest::kChonTuyen1 + "ttn\n@dialog 130 type 1059 MOI type 1062 " + t1.km.toUtf8() +
                                " type 1065 " + t1.m.toUtf8() + " type 1070 \"-3 1\\n0 1\\n3 1\\n\" ok\n" + "stn\n" +
                                diem(t1) + "@dialog 130 type 1072 44.44 ok\n" + "szq\n@file " +
                                (dir / "a.lvr").string() + "\nSAVEAS " + luu.string() + "\n",
                            cu.string());
    EXPECT_EQ(soLan(ra, "[Dialog 130]"), 2u) << ra;
    EXPECT_EQ(soLan(ra, "Khong thuoc cat ngang"), 0u) << ra;
    const auto a = lvtest::docDuAn(dir / "a.lvr");
    ASSERT_TRUE(a) << ra;
    std::set<std::string> tai;
    for (int i = 1; i <= a->sotracngang; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const double c = a->lytrinhkm[k].toDouble() * 1000 + a->lytrinhm[k].toDouble();
        if (std::abs(c - (t1.km.toDouble() * 1000 + t1.m.toDouble())) < 1e-6)
            tai.insert(a->tenmatcat[k].toUtf8() + " " + a->lytrinhm[k].toUtf8() + " " + a->caodothietke[k].toUtf8());
    }
    const std::set<std::string> mong{"KM0 0 44.44", "MOI 0.000 "};
    EXPECT_EQ(tai, mong) << ra;

    // Every station of the saved record has a number of its own.
    const ValueList so = lvtest::soCuaBanGhi(luu);
    const std::size_t n = static_cast<std::size_t>(a->sotracngang);
    ASSERT_GE(so.size(), 2u + 4u * n + 3u) << ra;
    // then the mark of each station's name and ground, by which the list
    // tells whether another build has rewritten the stations since.
    EXPECT_EQ(*so[2 + 3 * n].str(), Str("#2"));
    std::set<std::string> khac;
    for (int i = 1; i <= a->sotracngang; ++i) khac.insert(so[static_cast<std::size_t>(3 * i - 1)].str()->toUtf8());
    EXPECT_EQ(khac.size(), static_cast<std::size_t>(a->sotracngang));
    EXPECT_EQ(khac.count("0"), 0u);
}
