// The project record: construction and the defaults of a new project.
#include "lumviradoc.h"

#include <unistd.h>

#include <string>

#include "tracdoc/dongbang.h"

namespace {

using lv::LogFont;
using lv::Str;

// The sheets' default fonts differ only in the height passed in: 50 for cross-sections, 14 for the
// profile and 10 for the plan.
LogFont phongmacdinh(int32_t cao) {
    LogFont f;
    f.lfHeight = cao;
    f.lfWeight = 400;
    f.lfClipPrecision = 16;
    f.lfQuality = 2;
    f.lfPitchAndFamily = 18;
    const std::u16string_view ten = u"VNI-Helve";
    for (size_t i = 0; i < ten.size(); ++i) f.lfFaceName[i] = ten[i];
    return f;
}

// The folder of the running program: its own path without the last component.
Str thumucchuongtrinhdangchay() {
    std::string path(4096, '\0');
    // readlink returns the number of bytes written and adds no terminator, so the buffer is cut to
    // n below. A failure gives an empty folder.
    const ssize_t n = ::readlink("/proc/self/exe", path.data(), path.size());
    if (n <= 0) return Str();
    path.resize(static_cast<size_t>(n));
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return Str();
    // /opt/app/lumvira gives /opt/app; a program directly under the root gives an empty text,
    // since the slash is at position 0.
    return Str::fromUtf8(path.substr(0, slash));
}

} // namespace

// The defaults are set before the commands are bound, so the record is usable even if
// OnNewDocument is never called.
ClumviraDoc::ClumviraDoc() {
    thumucchuongtrinh = thumucchuongtrinhdangchay();
    datmacdinh(true);
    ganlenhtraodoi();
    ganlenhtracngang();
    ganlenhtracdoc();
    ganlenhthongso();
    ganlenhxuatdxf();
    ganlenhdiahinh();
}

bool ClumviraDoc::OnNewDocument() {
    // When the base class refuses, the defaults are not applied and the settings stay as they
    // were.
    if (!lv::ui::Document::onNewDocument()) return false;
    datmacdinh(false);
    return true;
}

// The defaults of a new project. The constructor also sets a few fields that
// New leaves alone; the sections' entries other than the template start empty
// with the record.
void ClumviraDoc::datmacdinh(bool tuHamDung) {
    ClumviraRecord& r = *this;

    // Group 1.
    r.daveln = 0;
    r.chedotracngang = 1;
    r.chedotracdoc = 0;
    r.chedobinhdo = 0;
    r.fonttracngang = phongmacdinh(50);

    // Group 2.
    r.kieunhapdaydu = 1;
    r.kieunhapsotracngang = 0;
    r.nhaptheokcle = 0;
    r.nhaptheosodocmia = 0;
    r.nhaptheocaodo = 1;
    r.nhaptheochenhcao = 0;
    r.inmau = 0;
    r.chantaluytraigannhat = 1;
    r.chantaluyphaigannhat = 1;
    r.ghidodoc = 1;
    // File New passes false, so the value in use survives from one project to the next; the same
    // holds for the two tunnel-free fields ghidaokhuon and tdaokhuon below.
    if (tuHamDung) r.giatridodoc = 0.499;
    r.tylengang = 100;
    r.tyledung = 100;
    r.sohang = 1;
    r.socot = 1;
    r.solecaodo = 2;
    r.solekhoangcach = 2;
    r.solekhoiluong = 2;
    r.chuatren = 200;
    r.chuaduoi = 200;
    r.chuatrai = 300;
    r.chuaphai = 100;
    r.khungcaodotk = 90;
    r.khungkcthietke = 50;
    r.khungcaodotn = 90;
    r.khungkctunhien = 50;
    r.caokhungghichu = 280;
    r.vekyhieu.fill(1);
    r.vevlmorong = 1;
    r.vevlgiacole = 1;
    r.toMauTracNgang() = {};
    r.ghiChuTracNgang() = {};
    r.ghivet = 1;
    if (tuHamDung) {
        r.ghidaokhuon = 1;
        r.tdaokhuon = Str("S ñaøo khuoân");
    }
    r.netve = {5, 2, 5, 1, 1, 2};

    // Group 3.
    for (int i = 1; i < lumvira::kSoKmChieuDai; ++i) {
        // Index and kilometre number agree: entry 1 is km 1 with 1000 m, up to entry 15. Entry 0
        // is not set.
        r.kmchieudai[i] = i;
        r.chieudaikm[i] = 1000.0f;
    }

    // Group 4: the section count and the template of a new section.
    r.tracnganghienhanh = 0;
    // Lists are emptied through their counts. Old entries may remain in the arrays behind them, so
    // readers must stop at the count.
    r.sotracngang = 0;
    lv::duan::moiTruongMatCat([&r](auto t) {
        using T = decltype(t);
        // The field type T names both the array and its default value, so a field added to the
        // section table gets its template entry without a change here.
        lv::duan::mangCua<T>(r)[0] = T::macDinh();
    });

    // Group 5.
    r.veramayin = 0;
    // These two belong to the document, not to the stored record, hence no r. With the counter and
    // both step counts at 0, a new project has nothing to undo or redo, and snapshots of the
    // previous one are out of reach.
    soluutam = 0;
    buocluutam = {};

    // Group 6 and 7: the profile text font is a copy of the profile font.
    r.dcnam_macdinh1 = 60;
    r.dcnam_macdinh2 = 2;
    r.dcnam_matduong = Str("-3.500 \t4.000*\r\n3.500 \t4.000*\r\n");
    r.fonttracdoc = phongmacdinh(14);
    // Must follow the line above, because it copies the font just set.
    r.fontchutd = r.fonttracdoc;
    constexpr auto bang = lumvira::tracdoc::dongBangMacDinh(lumvira::tracdoc::KieuDongBang::chuongTrinh());
    for (int k = 1; k <= lumvira::tracdoc::kSoDongBangMacDinh; ++k) {
        // The default table counts from 0 and the record from 1, so row 1 takes bang[0].
        r.tendongbang[k] = Str(bang[static_cast<size_t>(k - 1)].ten);
        r.caodongbang[k] = bang[static_cast<size_t>(k - 1)].cao;
    }
    r.maxghichu = 1000;
    r.rongghichu = 90;
    r.veranhtrai = 1;
    r.veranhphai = 1;
    r.vecongdoc = 1;
    r.chuadungtd1 = 1;
    r.chuadungtd2 = 1;
    r.chuadungtd3 = 1;
    r.kchieucdtktn = 10;
    r.gocxtd = 0;
    r.gocytd = 0;
    r.tylextd = 1000;
    r.tyleytd = 100;
    r.vehieucd = 1;
    r.chuadungtd4 = 1;
    r.soletd = 2;
    r.caothuocdong = 10;
    r.chuadungtd5 = 6.0f;
    r.chuadungtd6 = 5.0f;
    r.tnvetaitim = 0;
    // In the order bottom, right, left, top: 200 below, nothing on the right, 300 on the left and
    // 200 above.
    r.chuatd = {200, 0, 300, 200};
    r.lytrinhtuongdoi = 1;
    r.dichxtd = 300;
    r.dichytd = -50;
    r.phongtotd = 3.0f;

    // Profile lists.
    r.sodiemtntd = 0;
    r.sodinhtk = 0;
    for (int i = 0; i <= 750; ++i) r.bankinhdcdung[i] = 0;
    for (int i = 1; i <= 750; ++i) r.tiepcudcdung[i] = 0;
    r.somucsosanh = 0;
    r.soduongcongnam = 0;
    r.sochutd = 0;
    r.socongtrinh = 0;
    r.soduongthangtd = 0;
    r.soranhtraitd = 0;
    r.soranhphaitd = 0;
    r.sohoga = 0;
    r.sococtd = 0;
    // An unnamed station holds one blank rather than an empty text, the same name
    // phantichchuoilytrinh gives a row it cannot read.
    for (int i = 1; i <= 899; ++i) r.tencoctd[i] = Str(" ");
    r.sodoanmss = 0;
    // This table is derived, not entered: tinhtoantracdoc rebuilds it, and until then the zero
    // count makes it read as empty.
    r.socaodotn = 0;
    r.sodiemvetk = 0;
    r.sodiemdcnam = 0;

    // Group 8.
    r.khoangdongmuccm = 50;
    r.phongtobd = 3.0f;
    r.caochubd = 20;
    // The constructor leaves the plan offsets at 0 and 0, while File New sets 400 and -400. Since
    // File New runs on a constructed document, its values replace the first ones; kctencoc2 goes
    // from 10 to 5 in the same way.
    r.dichxbd = tuHamDung ? 0 : 400;
    r.dichybd = tuHamDung ? 0 : -400;
    r.fontbinhdo = phongmacdinh(10);
    r.tylebinhdo = 500;
    r.chuadungbd1 = 1.25f;
    r.chuadungbd2 = 2.5f;
    r.gocdinhhuong = Str("90d00'00\"");
    r.solebd = 2;
    r.ghitencoc = 1;
    r.tencocphai = 0;
    r.tencoctrai = 1;
    r.tencocsole = 1;
    r.kctencoc1 = 50.0f;
    r.kctencoc2 = tuHamDung ? 10.0f : 5.0f;
    r.ghithongsodinh = 1;
    r.thongsodinhtrai = 1;
    r.thongsodinhphai = 0;
    r.kcthongsodinh2 = 30.0f;
    r.kcthongsodinh1 = 80.0f;
    r.vediemcaodo = 1;
    r.ghicaodo = 1;
    r.ghisothutu = 1;
    r.ghitendiem = 1;
    r.ghicaodotracngang = 1;
    r.vemathienhuu = 1;
    r.vedongmuc = 0;
    r.veluoitamgiac = 0;
    r.vechantaluy = 1;
    r.vevaiduong = 1;
    r.khongghikm = 0;
    r.toadoxgoc = 0;
    r.toadoygoc = 0;
    r.lytrinhbatdau = 0;
    r.lytrinhketthuc = 0;
    r.chieudaituyen = 0;

    // Plan and terrain lists.
    r.sodiemtuyen = 0;
    r.sodiemcaodobd = 0;
    r.sochubd = 0;
    r.soduongthangbd = 0;
    r.caodonhonhat = -1000.0f;
    r.caodolonnhat = 1000.0f;
    r.canhtamgiacmax = 30.0f;
    // Cleared together with the triangle and point counts, so this flag cannot outlast the mesh of
    // the previous project.
    r.datinhluoitamgiac = 0;
    r.sotamgiac = 0;
    r.sodiemtamgiac = 0;
}
