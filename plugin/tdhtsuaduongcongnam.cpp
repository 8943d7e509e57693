/*
 * Prepares the working drawing for the current route: its layers, a text style and the polyline
 * setting. A table gives each route layer a name pattern and a colour by slot; taolayerchobanve
 * puts the route number into the pattern, keeps the name in the shared CData and has taoLop create
 * the layer. A layer or style that already exists is reported and left as it is, so both
 * preparations can be repeated on the same drawing.
 */
#include "tdhtsuaduongcongnam.h"

#include <memory>
#include <vector>

#include "banghi.h"
#include "cad/database.h"
#include "cad/document.h"
#include "cad/host.h"
#include "cad/opened.h"
#include "cad/tables.h"
#include "khelop.h"
#include "text/format.h"

namespace {

using lv::Str;
using lv::cad::Status;

// One constant serves the lookup, the new record and TEXTSTYLE, so the three cannot name different
// styles.
const char16_t* const kTenKieuChu = u"VemoRika";

} // namespace

// clang-format off
const tdhtsuaduongcongnam::LopTuyen tdhtsuaduongcongnam::kLopTuyen[113] = {
    // Cross-section sheets.
    {"LVR_AN_TNTKT%d", 4}, {"LVRKHUNGNGOAITNTKT%d", 5}, {"LVRKHUNGTRONGTNTKT%d", 2},
    {"LVRTIMDUONGTNTKT%d", 1}, {"LVRDUONGTUNHIENTNTKT%d", 3}, {"LVRTEXTTHIETKETNTKT%d", 2},
    {"LVRDONGTUNHIENTNTKT%d", 1}, {"LVRMATHIENHUUTNTKT%d", 4}, {"LVRKICHTHUOCTNTKT%d", 1},
    {"LVRDUONGGIACOTNTKT%d", 3}, {"LVRDUONGBOVIATNTKT%d", 3}, {"LVRDUONGTHIETKETNTKT%d", 1},
    {"LVRVETHUUCOTNTKT%d", 3}, {"LVRDANHCAPTNTKT%d", 3}, {"LVRKETCAUHIENHUUTNTKT%d", 3},
    {"LVRKETCAUMORONGTNTKT%d", 3}, {"LVRDONGTHIETKETNTKT%d", 1}, {"LVRTEXTGHICHUTNTKT%d", 2},
    {"LVRTHANCONGTNTKT%d", 6}, {"LVRONGCONGTNTKT%d", 5}, {"LVRKTCONGTNTKT%d", 5},
    {"LVRDAOKHUONTNTKT%d", 3}, {"LVRHATCHDDPNTNTKT%d", 3}, {"LVRHATCHDDMDTNTKT%d", 1},
    {"LVRHATCHDDMRTNTKT%d", 2}, {"LVRHATCHBOVIATNTKT%d", 4}, {"LVRHATCHVETHUCOTNTKT%d", 5},
    {"LVRHATCHDANHCAPNTKT%d", 6},
    // Structure layers 1..8 of the pavement, widening and shoulder strengthening.
    {"LVRHATCHKCLOP1MDTNTKT%d", 1}, {"LVRHATCHKCLOP2MDTNTKT%d", 2}, {"LVRHATCHKCLOP3MDTNTKT%d", 3},
    {"LVRHATCHKCLOP4MDTNTKT%d", 4}, {"LVRHATCHKCLOP5MDTNTKT%d", 5}, {"LVRHATCHKCLOP6MDTNTKT%d", 6},
    {"LVRHATCHKCLOP7MDTNTKT%d", 7}, {"LVRHATCHKCLOP8MDTNTKT%d", 8},
    {"LVRHATCHKCLOP1MRTNTKT%d", 1}, {"LVRHATCHKCLOP2MRTNTKT%d", 2}, {"LVRHATCHKCLOP3MRTNTKT%d", 3},
    {"LVRHATCHKCLOP4MRTNTKT%d", 4}, {"LVRHATCHKCLOP5MRTNTKT%d", 5}, {"LVRHATCHKCLOP6MRTNTKT%d", 6},
    {"LVRHATCHKCLOP7MRTNTKT%d", 7}, {"LVRHATCHKCLOP8MRTNTKT%d", 8},
    {"LVRHATCHKCLOP1GCTNTKT%d", 1}, {"LVRHATCHKCLOP2GCTNTKT%d", 2}, {"LVRHATCHKCLOP3GCTNTKT%d", 3},
    {"LVRHATCHKCLOP4GCTNTKT%d", 4}, {"LVRHATCHKCLOP5GCTNTKT%d", 5}, {"LVRHATCHKCLOP6GCTNTKT%d", 6},
    {"LVRHATCHKCLOP7GCTNTKT%d", 7}, {"LVRHATCHKCLOP8GCTNTKT%d", 8},
    // Plan, centre line and horizontal curves.
    {"LVRTDTAM%d", 255}, {"LVRTDXANHTAM%d", 2},
    // Longitudinal profile.
    {"LVRDUONGKHUNGTDT%d", 5}, {"LVRTEXTGHICHUTDT%d", 2}, {"LVRTEXTTHIETKETDT%d", 2},
    {"LVRKHUNGTHIETKETDT%d", 2}, {"LVRDUONGTUNHIENTDT%d", 3}, {"LVRDONGTUNHIENTDT%d", 1},
    {"LVRTHIETKEPHUTDT%d", 1}, {"LVRDONGTHIETKETDT%d", 1}, {"LVRTHIETKECHINHTDT%d", 1},
    {"LVRRANHTRAITDT%d", 5}, {"LVRDONGRANHTRAITDT%d", 1}, {"LVRRANHPHAITDT%d", 6},
    {"LVRDONGRANHPHAITDT%d", 1}, {"LVRCONGDOCTDT%d", 4},
    // Plan drawing of the route.
    {"LVRBDTEXTCCAODO%d", 2}, {"LVRBDDUONGGHICHUTKT%d", 1}, {"LVRBDGHICHUTENCOCTKT%d", 2},
    {"LVRBDGHICHULYTRINHTKT%d", 2}, {"LVRBDTIMSUONTUYEN%d", 3}, {"LVRBDDCHANTALUY%d", 2},
    {"LVRBDDVAIDUONG%d", 0}, {"LVRBDMATDUONGHH%d", 4}, {"LVRBDTIMTUYENTKT%d", 1},
    {"LVRBDVITRICATNGANGTKT%d", 2}, {"LVRBDCDPHANBINHDO%d", 1}, {"LVRBDDONGMUCHINHBD%d", 3},
    {"LVRBDDONGMUPHUBD%d", 1},
    // 3D model of the corridor.
    {"LVRBDSURPFACEMATHH3D%d", 251}, {"LVRBDSURPFACEHH3D%d", 125}, {"LVRBDVAIDUONG3D%d", 121},
    {"LVRBDGIACOLE3D%d", 55}, {"LVRBDBOVIA3D%d", 9}, {"LVRBDMATDUONG3D%d", 155},
    {"LVRBDDUONGGHICHU3D%d", 1}, {"LVRBDGHICHUTENCOC3D%d", 2}, {"LVRBDGHICHULYTRINH3D%d", 2},
    {"LVRBDTIMTUYEN3D%d", 1}, {"LVRBDVITRICATNGANG3D%d", 2}, {"LVRBDGIAIPHANCACH3D%d", 9},
    // Design centre line, stations and curve labels on the plan.
    {"LVRTIMTUYENTKT%d", 1}, {"LVRTIMSUONTUYENTKT%d", 3}, {"LVRVITRICATNGANGTKT%d", 2},
    {"LVRDUONGGHICHUTKT%d", 1}, {"LVRGHICHULYTRINHBDTKT%d", 2}, {"LVRGHICHUTENCOCTKT%d", 2},
    // Terrain.
    {"LVRCDPHANDIAHINH%d", 1}, {"LVRTEXTCDPHANDIAHINH%d", 2}, {"LVRDONGMUCHINHDH%d", 3},
    {"LVRDONGMUPHUDH%d", 1}, {"LVRDONGMUCHINHBDDH%d", 3}, {"LVRDONGMUPHUBDDH%d", 2},
    {"LVRDHCDCAOTRINH%d", 2}, {"LVRDHCDCTRINHTEXT%d", 2}, {"LVRDHCDLUOITAMGIAC%d", 2},
    {"LVRDHMATDUONGHH%d", 4}, {"LVRDHDCHANTALUY%d", 2}, {"LVRDHDVAIDUONG%d", 0},
    {"LVRDHRANHMATDUONGTK%d", 1}, {"LVRDHMEPTRONGBOVIA%d", 6},
};
// clang-format on

void tdhtsuaduongcongnam::taoLop(const Str& ten, std::uint16_t mau, bool tat) {
    // Without a working database there is nothing to add the layer to, and the call ends without a
    // notice.
    lv::cad::Database* db = lv::cad::workingDatabase();
    if (!db) return;
    // Opened for reading first: on a repeated run most calls only need the name lookup, and write
    // access is asked for below, once the layer is known to be missing.
    const lv::cad::Opened<lv::cad::SymbolTable> bang(*db, db->layerTableId(), lv::cad::OpenMode::Read);
    if (!bang) return;
    // An existing layer keeps its colour and its on, frozen and locked states, even where they
    // differ from the arguments; only the notice is printed.
    if (bang->has(ten)) {
        lv::cad::commandLine().printf(u"\nLayer %s already exists.", ten);
    } else if (bang->upgradeOpen() == Status::Ok) {
        auto lop = std::make_unique<lv::cad::LayerRecord>();
        (void)lop->setName(ten); // a new record: not refused
        // The state is set in full before the record is handed over, since add takes ownership and
        // lop is empty afterwards.
        lop->colorIndex = mau;
        lop->isFrozen = false;
        lop->isOff = tat;
        lop->isLocked = false;
        // The notice depends on the result of add, so a layer the table refuses is not reported as
        // created.
        if (bang->add(std::move(lop)) == Status::Ok) lv::cad::commandLine().printf(u"\nLayer %s is created.", ten);
    }
}

void tdhtsuaduongcongnam::taolayer(const Str& ten, std::uint16_t mau) { taoLop(ten, mau, false); }

void tdhtsuaduongcongnam::taolayer_an(const Str& ten, std::uint16_t mau) { taoLop(ten, mau, true); }

// The names follow the route number at the time of the call, so tuyenhientai must be set first;
// the names of the route handled before are overwritten. They are filled in even when there is no
// working database and no layer can be made.
void tdhtsuaduongcongnam::taolayerchobanve() {
    CData& data = layCData();
    const int tuyen = layCDocData().tuyenhientai;
    // Handles one slot. The same index picks the pattern in kLopTuyen and the place in tenlayer,
    // so the table rows and the slot constants must stay in the same order. With route 2, the
    // pattern LVRTDTAM%d gives LVRTDTAM2.
    auto khe = [&](int i) {
        data.tenlayer[static_cast<std::size_t>(i)] = lv::format(kLopTuyen[i].mauTen, tuyen);
        // This slot alone is created switched off; the other slots, and the layers with fixed
        // names, are created on.
        if (i == kLopAnTn) taolayer_an(data.tenlayer[kLopAnTn], kLopTuyen[kLopAnTn].mau);
        else taolayer(data.tenlayer[static_cast<std::size_t>(i)], kLopTuyen[i].mau);
    };
    // Both ends are included, so a run from slot 5 to slot 7 handles 5, 6 and 7. A slot inserted
    // inside such a run is picked up by itself, while one placed outside every run needs a line of
    // its own below.
    auto day = [&](int tu, int den) {
        for (int i = tu; i <= den; ++i) khe(i);
    };
    // The order of creation is also the order of the notices.
    taolayer(Str("DM"), 3);
    // A fixed name, shared by all routes and not kept in tenlayer. It is the layer the profile's
    // edit markers are drawn on, hthotroluachon1o::kLayerDanhDau, so the two spellings must agree.
    taolayer(Str("LVRDEXOA"), 4);
    khe(kLopTextCdPhanDiaHinh);
    khe(kLopCdPhanDiaHinh);
    day(kLopTimTuyen, kLopGhiChuTenCoc);
    day(kLopDongMucChinhDh, kLopDhCdLuoiTamGiac);
    khe(kLopDhRanhMatDuongTk);
    khe(kLopDhMepTrongBoVia);
    khe(kLopDhMatDuongHh);
    khe(kLopDhDVaiDuong);
    khe(kLopDhDChanTaLuy);
    taolayer(Str("LVRLUOITAMGIAC"), 6);
    khe(kLopAnTn);
    day(kLopKhungNgoaiTn, kLopDongTuNhienTn);
    day(kLopKichThuocTn, kLopDongThietKeTn);
    khe(kLopMatHienHuuTn);
    day(kLopTextGhiChuTn, kLopKtCongTn);
    // Structure layers 1 to 8 take neighbouring slots, so the slot of layer 1 plus 7 is that of
    // layer 8.
    day(kLopHatchDaoDapNgoaiTn, kLopHatchKcLop1GiaCoTn + 7);
    khe(kLopDaoKhuonTn);
    day(kLopTdTam, kLopCongDocTd);
    khe(kLopBdTimTuyen);
    khe(kLopBdViTriCatNgang);
    day(kLopBdTextCCaoDo, kLopBdMatDuongHh);
    day(kLopBdCdPhanBinhDo, kLopGiaiPhanCach3d);
}

void tdhtsuaduongcongnam::taocacthongsobandauchobanve() {
    lv::cad::Database* db = lv::cad::workingDatabase();
    if (!db) return;
    (void)db->setVar(Str("PLINETYPE"), lv::cad::TypedValue(lv::cad::code::Int16, std::int16_t{2}));
    const Str tenKieu(kTenKieuChu);
    // The table handle lives only as long as this if statement, so it is gone before TEXTSTYLE is
    // set below.
    if (const lv::cad::Opened<lv::cad::SymbolTable> bang(*db, db->textStyleTableId(), lv::cad::OpenMode::Read); bang) {
        // A style of this name already in the drawing keeps its own font and size.
        if (bang->has(tenKieu)) {
            lv::cad::commandLine().printf(u"\nTextStyle %s already exists.", tenKieu);
        } else {
            auto kieu = std::make_unique<lv::cad::TextStyleRecord>();
            (void)kieu->setName(tenKieu); // a new record: not refused
            // The style names a typeface, not a font file.
            kieu->fileName = Str("VNI-Helve");
            kieu->textSize = 10.0;
            // The order matters: the record is moved into the table only after write access is
            // granted. If that is refused, kieu still owns the record and frees it at the end of
            // the block.
            if (bang->upgradeOpen() == Status::Ok && bang->add(std::move(kieu)) == Status::Ok)
                lv::cad::commandLine().printf(u"\nTextStyle %s is created", tenKieu);
        }
    }
    // A style that could not be made leaves the current one.
    (void)db->setVar(Str("TEXTSTYLE"), lv::cad::TypedValue(7, tenKieu));
}
