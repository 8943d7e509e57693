// tcn, scn, xcn: the route's horizontal curves added, edited and deleted at
// their bisector chainages on the drawn profile sheet (its curve band).
#include "banghi.h"
#include "cad/types.h"
#include "cdata.h"
#include "cdocdata.h"
#include "duongcongbanghi.h"
#include "httracdocthongso.h"
#include "tdhtsuaduongcongnam.h"
#include "text/format.h"
#include "tracdoc/danhsachsua.h"
#include "tracdoc/hthotroluachon1o.h"
#include "tracdoc/toadotracdoc.h"
#include "ui/prompt.h"

using lv::Str;

namespace {

constexpr size_t z(int i) { return static_cast<size_t>(i); }

// Row 18 of the band table shows the curves.
constexpr int kDongDuongCong = 18;

// The 25 fields of a curve moved as one entry.
lumvira::tracdoc::DanhSach danhSachDuongCong(CData& d) {
    // A curve is removed through this one list, so a per-curve array left out of the call would
    // keep its old order and end up beside another curve's data.
    return lumvira::danhsach(d.soduongcongnam, d.dc_lytrinhphangiac, d.dc_bankinh, d.dc_lchuyentiep, d.dc_goc, d.dc_ten,
                             d.dc_thutu, d.dc_lnoisieucao, d.dc_morong, d.dc_sieucao, d.dc_matduong, d.dc_rephai,
                             d.dc_retrai, d.dc_cuontron, d.dc_cochuyentiep, d.dc_lytrinhnoidau, d.dc_lytrinhtiepdau,
                             d.dc_lytrinhnoicuoi, d.dc_lytrinhtiepcuoi, d.dc_t, d.dc_p, d.dc_kt2, d.dc_apvaotracngang,
                             d.dc_morongcahaiben, d.dc_morongbung, d.dc_moronglung);
}

// The profile drawn again in place, then a marker on every curve's bisector
// in the middle of the curve band; the pick window of the answer, or false.
bool chonDuongCong(const Str& loiNhac, ToaDoTracDoc::CuaSo& w) {
    // The redraw comes first because the markers and the window of the pick are worked out from
    // the record's sheet origin and scales, which must match the sheet on screen.
    httracdocthongso td;
    td.hienthongso = false;
    td.chondiembatdau = false;
    td.vetracdoc_td();
    const CData& d = layCData();
    const ToaDoTracDoc toado(d);
    // Entries 16 and 17 of daydongbang bound row 18, and their mean is its middle: with offsets 60
    // and 70 the markers sit 65 below diembatdauvetd_y.
    const float giua =
        d.diembatdauvetd_y - (td.daydongbang[z(kDongDuongCong - 2)] + td.daydongbang[z(kDongDuongCong - 1)]) / 2;
    for (int i = 1; i <= d.soduongcongnam; ++i)
        hthotroluachon1o::vecaihoproixoa(static_cast<float>(toado.X(d.dc_lytrinhphangiac[z(i)])), giua);
    lv::cad::Point3d p;
    if (!chonDiemTrenTracDoc(loiNhac, p)) return false;
    // Just the x of the pick counts; its height on the sheet plays no part.
    w = toado.cuaSo(p.x);
    return true;
}

} // namespace

void tdhtsuaduongcongnam::taosuaduongcongnam() {
    lv::cad::Point3d p;
    if (!chonDiemTrenTracDoc(Str("\nChọn điểm trên trắc dọc để vẽ đường cong nằm : "), p)) return;
    CData& d = layCData();
    CDocData& doc = layCDocData();
    // Tested before the dialog opens, so nobody fills in a curve that has no entry left to go to.
    if (!danhSachDuongCong(d).conCho()) {
        lv::ui::messageBox(
            lv::format("Đã đủ %d đường cong nằm: không thêm được đường cong mới.", CData::kSoDuongCong - 1));
        return;
    }
    // Sheet x back to chainage: with gocxtd -10 and tylextd 2000, a pick 60 units right of the
    // origin gives -10 + 60 * 2 = 110.
    const double lytrinh = d.gocxtd + (p.x - d.diembatdauvetd_x) * d.tylextd / 1000.0;
    vantocthietke = doc.dcnam_macdinh1;
    solanxe = doc.dcnam_macdinh2;
    matduongtruoc = doc.dcnam_matduong;
    chuoimatduong = doc.dcnam_matduong;
    bankinh = 0;
    gocduongcong = Str("00d00'00\"");
    lchuyentiep = 0;
    lytrinhphangiac = lv::format("%0.3f", lytrinh);
    if (DoModal() != lv::ui::IdOk) return;
    // The count grows only after OK, so Cancel leaves the table as it was; the raised count is
    // also the index of the new entry.
    ++d.soduongcongnam;
    kertavo::ghiDuongCong(doc, d, d.soduongcongnam, *this);
    veLaiTracDoc();
}

void tdhtsuaduongcongnam::suaduongcongnam() {
    ToaDoTracDoc::CuaSo w;
    if (!chonDuongCong(Str("\nChọn vị trí đường cong nằm để sửa : "), w)) return;
    CData& d = layCData();
    CDocData& doc = layCDocData();
    for (int j = 1; j <= d.soduongcongnam; ++j) {
        if (!w.chua(d.dc_lytrinhphangiac[z(j)])) continue;
        kertavo::dienDuongCong(doc, d, j, *this);
        // The window can hold several bisectors. Cancel passes on to the next curve inside it, and
        // the first OK writes that curve and ends the command.
        if (DoModal() != lv::ui::IdOk) continue;
        kertavo::ghiDuongCong(doc, d, j, *this);
        veLaiTracDoc();
        return;
    }
}

void tdhtsuaduongcongnam::xoaduongcongnam() {
    ToaDoTracDoc::CuaSo w;
    if (!chonDuongCong(Str("\nChọn vị trí đường cong nằm để xóa : "), w)) return;
    CData& d = layCData();
    for (int j = 1; j <= d.soduongcongnam; ++j) {
        if (!w.chua(d.dc_lytrinhphangiac[z(j)])) continue;
        danhSachDuongCong(d).xoa(j);
        // One pick deletes one curve at most, and going on would read indices that the deletion
        // has just changed.
        break;
    }
    veLaiTracDoc();
}
