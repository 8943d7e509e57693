// The plug-in's cross-section editor: the record copies and the new, edit and
// delete commands.
#include "htF3F4nhapsuatracngang.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <type_traits>
#include <vector>

#include "banghi.h"
#include "cad/database.h"
#include "cad/entities.h"
#include "cad/host.h"
#include "cad/opened.h"
#include "cdata.h"
#include "cdocdata.h"
#include "cdocdata_mang.h"
#include "dlgnhaptheocdmia.h"
#include "duan/giuthietke.h"
#include "httracngangthongso.h"
#include "text/format.h"
#include "truongf3f4.h"
#include "ui/prompt.h"
#include "vetracngang.h"

using lv::Str;

namespace {

// One cast serves both directions, form to record and record to form, so a pair whose number types
// differ is converted explicitly.
template <class To, class From>
void gan(To& to, const From& from) {
    to = static_cast<To>(from);
}

// Calls f(member, array, inTemplate) for the 74 values of one station; the
// template set leaves out the culvert and the trough's bottom elevation.
template <class E, class D, class F>
void moiGiaTri(E& e, D& d, F&& f) {
    namespace tr = kertavo::truongf3f4;
    // The tag's type picks the record's array and m picks the form's member, so the two cannot
    // drift apart. The flag depends on the tag's type alone, not on any value.
    tr::moiTruong([&](auto t, auto m) {
        using T = decltype(t);
        f(e.*m, lv::duan::mangCua<T>(d), !tr::laCong<T> && !std::is_same_v<T, lv::duan::truong::daokhuon_caododay>);
    });
}

// Must be asked before sotracngang is raised: stations take entries 1 to kSoTracNgangToiDa, and
// entry 0 is the template.
bool coChoTramMoi(const CDocData& d) {
    if (d.sotracngang < CDocData::kSoTracNgangToiDa) return true;
    lv::cad::commandLine().print(
        lv::format("\nĐã có %d mặt cắt, không thêm được mặt cắt mới", CDocData::kSoTracNgangToiDa));
    return false;
}

// Completes an entry that ghiVaoBanGhi has just filled. When capmatram answers 0 the user is told,
// but the station stays, and suatracngang will later answer 0 for it. The three chuadung values
// are cleared because an entry freed by a deletion can still hold old ones.
void ketThucTramMoi(CDocData& d, int i) {
    d.matram[static_cast<size_t>(i)] = d.capmatram();
    if (d.matram[static_cast<size_t>(i)] == 0) d.baokhongcomatram({i});
    d.chuadung27[i] = 0.0f;
    d.chuadung28[i] = 0.0f;
    d.chuadung29[i] = 0.0f;
}

// A sheet of another route names a station of that route's records: nothing
// of the current route's is edited, and a script stops there.
void baoTuyenKhac(int tuyen, int hienHanh) {
    const Str bao = lv::format(u"\nBản vẽ trắc ngang vừa chọn thuộc tuyến đường thứ %d, không phải tuyến đường hiện "
                               u"hành (tuyến đường thứ %d): không sửa, không xóa gì.\n Bạn chọn tuyến đường thứ %d "
                               u"bằng lệnh cs rồi chọn lại bản vẽ trắc ngang.",
                               tuyen, hienHanh, tuyen);
    // The failure reason goes out on one line. The newline-and-space pair is replaced first, or
    // the second step would leave two spaces there; trim then drops the space made from the
    // leading newline.
    Str lyDo = bao;
    lyDo.replace(Str("\n "), Str(" "));
    lyDo.replace(u'\n', u' ');
    lv::cad::commandStack().commandFailed(lyDo.trim());
    lv::ui::messageBox(bao, lv::ui::Buttons::Ok, lv::ui::Icon::Error);
}

// The station of a drawn cross-section the user picks (0 when none), and
// whether the picked entity stands away from the sheets the program drew last.
struct TramChon {
    int i = 0;
    bool ngoai = false;
    Str ten; // the station as the mark of the picked entity names it
};
// Each way out without a station returns an empty TramChon, so callers need only test i > 0.
TramChon chonTramTrenBanVe(const char* loiNhac) {
    CDocData& d = layCDocData();
    auto& dong = lv::cad::commandLine();
    if (d.sotracngang == 0) {
        dong.print(Str("\nKhong co mat cat nao trong bo nho"));
        return {};
    }
    lv::cad::ObjectId id;
    lv::cad::Point3d diem;
    if (lv::cad::host().input().entSel(Str(loiNhac), id, diem) != lv::cad::InputStatus::Normal) {
        dong.print(Str("\nKhong co su lua chon "));
        return {};
    }
    lv::cad::Database* db = lv::cad::workingDatabase();
    if (!db) return {};
    TramChon chon;
    bool co = false;
    {
        lv::cad::ObjectId dau = id;
        {
            // The inner block releases the picked entity before dau, which may be that same
            // entity, is opened below.
            const lv::cad::Opened<lv::cad::Entity> dt(*db, id, lv::cad::OpenMode::Read);
            if (!dt) return {};
            // A layer that gives route 0 is let through; only a layer of a different route stops
            // the command here.
            if (const int tuyen = httracngangthongso::tuyenCuaLop(dt->layer()); tuyen != 0 && tuyen != d.tuyenhientai) {
                baoTuyenKhac(tuyen, d.tuyenhientai);
                return {};
            }
            const std::optional<KhungTracNgang>& khung = layCData().khungtracngang;
            const ChonBanVe c = chonTrenBanVe(khung ? &*khung : nullptr, *db, *dt, diem);
            chon.ngoai = !c.cuaChuongTrinh;
            if (c.dau) dau = c.dau;
        }
        // The cell picked names the station: the entity's own, or the lower
        // cell's where the pick is on a frame line two cells share.
        const lv::cad::Opened<lv::cad::Entity> dt(*db, dau, lv::cad::OpenMode::Read);
        if (!dt) return {};
        co = d.docxdatalytrinhtn(dt.get(), chon.i);
        if (chon.ngoai) chon.ten = tenTramCuaDauVe(*dt);
    }
    if (!co) {
        dong.print(Str("\nKhong thuoc cat ngang nao ca ????? "));
        return {};
    }
    dong.print(Str("\nCo tim duoc cat ngang"));
    return chon;
}

} // namespace

htF3F4nhapsuatracngang::htF3F4nhapsuatracngang() : kertavo::f3f4dlg(kertavo::KieuF3F4::trinhCam()) {}

// Entry 0 is valid here and loads the template. The index is not checked, so the caller must keep
// it in range.
void htF3F4nhapsuatracngang::layTuBanGhi(const CDocData& d, int i) {
    moiGiaTri(*this, d, [i](auto& m, const auto& a, bool) { gan(m, a[i]); });
}

void htF3F4nhapsuatracngang::ghiVaoBanGhi(CDocData& d, int i) const {
    moiGiaTri(*this, d, [i](const auto& m, auto& a, bool) { gan(a[i], m); });
}

// The form e only gives moiGiaTri members to walk over; its values are not used. Entry 0 keeps its
// own culvert and trough bottom, since their flag is false.
void htF3F4nhapsuatracngang::chepMauVaoSo0(CDocData& d, int i) {
    htF3F4nhapsuatracngang e;
    moiGiaTri(e, d, [i](auto&, auto& a, bool mau) {
        if (mau) a[0] = a[i];
    });
}

// The two input modes are independent and may both run in one call, which is why room is tested
// twice: if the full form takes the last free entry, the field book is refused. The sort runs even
// when both forms were cancelled.
void htF3F4nhapsuatracngang::taotracngangmoiF3() {
    CDocData& d = layCDocData();
    if (d.kieunhapdaydu != 0 && coChoTramMoi(d)) {
        layTuBanGhi(d, 0);
        // The template supplies the rest, but a new station does not inherit the ground line.
        // tunhien is a reference to chuoitunhien, so this empties the form's own member.
        tunhien = Str();
        daucau = 0;
        if (DoModal() == lv::ui::IdOk) {
            // The count grows only after OK, so Cancel leaves no empty entry. With 5 stations i
            // becomes 6. The index holds only until the sort at the end, so every step that uses
            // it comes before that.
            const int i = ++d.sotracngang;
            ghiVaoBanGhi(d, i);
            ketThucTramMoi(d, i);
            chepMauVaoSo0(d, i);
        }
    }
    if (d.kieunhapsotracngang != 0 && coChoTramMoi(d)) {
        kertavo::dlgnhaptheocdmia s(kertavo::KieuSoTracNgang::trinhCam());
        s.khoangcachle = d.nhaptheokcle;
        s.theosodocmia = d.nhaptheosodocmia;
        s.theocaodo = d.nhaptheocaodo;
        s.theochenhcao = d.nhaptheochenhcao;
        s.lytrinhkm = d.lytrinhkm[0];
        s.lytrinhm = d.lytrinhm[0];
        s.mucsosanh = d.mucsosanh[0];
        if (s.DoModal() == lv::ui::IdOk) {
            // Only what the field book gives: every design value starts empty,
            // the culvert at its standard sizes.
            htF3F4nhapsuatracngang moi;
            moi.dcrephai = 0;
            moi.tenmatcat = s.tenmatcat;
            moi.lytrinhkm = s.lytrinhkm;
            moi.lytrinhm = s.lytrinhm;
            moi.daucau = s.daucau;
            moi.mucsosanh = s.mucsosanh;
            moi.tunhien = s.chuoitunhien;
            const int i = ++d.sotracngang;
            // Writes all 74 values, so nothing of an earlier station remains in them.
            moi.ghiVaoBanGhi(d, i);
            ketThucTramMoi(d, i);
            // Only these six values reach the template. chepMauVaoSo0 would also overwrite its
            // design values with the empty ones of this station, and the next full form would
            // start from those.
            d.tenmatcat[0] = s.tenmatcat;
            d.lytrinhkm[0] = s.lytrinhkm;
            d.lytrinhm[0] = s.lytrinhm;
            d.daucau[0] = s.daucau;
            d.mucsosanh[0] = s.mucsosanh;
            d.tunhien[0] = s.chuoitunhien;
            d.nhaptheokcle = s.khoangcachle;
            d.nhaptheosodocmia = s.theosodocmia;
            d.nhaptheocaodo = s.theocaodo;
            d.nhaptheochenhcao = s.theochenhcao;
        }
    }
    d.sapxeptracngang();
}

void htF3F4nhapsuatracngang::chonsuatracngangF4() {
    const TramChon chon = chonTramTrenBanVe("\nChọn bản vẽ trắc ngang cần sửa : ");
    if (chon.i <= 0) return;
    std::vector<Str> daNeu;
    if (chon.ngoai && !chon.ten.isEmpty()) daNeu.push_back(chon.ten);
    const int i = suatracngang(chon.i, &daNeu);
    // Zero means cancelled or not found again, so there is no new place to report. A sheet inside
    // the program's own area needs no notice.
    if (i <= 0 || !chon.ngoai) return;
    // The sheets were drawn again where the program draws them; the picked
    // one, standing elsewhere, was left as the user put it.
    CDocData& d = layCDocData();
    const auto s = static_cast<std::size_t>(i);
    // Read from the record after the edit, so the notice gives the station's present name, while
    // daNeu holds the one marked on the old sheet.
    const Str ten = lv::duan::tenTram(d.tenmatcat[s], d.lytrinhkm[s], d.lytrinhm[s]);
    lv::cad::Point2d a, b;
    if (httracngangthongso().oCuaTram(i, a, b))
        lv::cad::commandLine().print(
            lv::format(u"\nBản vẽ trắc ngang vừa chọn nằm ngoài các tờ trắc ngang chương trình vẽ, được giữ nguyên "
                       u"với số liệu cũ; trắc ngang %s đã sửa được vẽ lại ở ô từ (%.3f, %.3f) đến (%.3f, %.3f).",
                       ten, a.x, a.y, b.x, b.y));
}

void htF3F4nhapsuatracngang::chonxoatracngang() {
    const TramChon chon = chonTramTrenBanVe("\nChon ban ve bat ky cua cat ngang ");
    if (chon.i > 0) xoatracngang(chon.i);
}

// The template is taken before the form opens, so it holds the values from before the edit, and
// Cancel does not undo that.
int htF3F4nhapsuatracngang::suatracngang(int index, std::vector<Str>* daNeu) {
    CDocData& d = layCDocData();
    if (index <= 0 || index > d.sotracngang) return 0;
    layTuBanGhi(d, index);
    chepMauVaoSo0(d, index);
    if (DoModal() != lv::ui::IdOk) return 0;
    // The station's number is kept because the sort can move it: if station 3 ends at place 5,
    // index still says 3 but the lookup by number answers 5.
    const std::uint32_t so = d.matram[static_cast<std::size_t>(index)];
    ghiVaoBanGhi(d, index);
    d.sapxeptracngang();
    vebanvetracngang(daNeu);
    return so != 0 ? d.timtracngangtheoma(so) : 0;
}

void htF3F4nhapsuatracngang::xoatracngang(int index) {
    CDocData& d = layCDocData();
    if (index <= 0 || index > d.sotracngang) return;
    const Str hoi = Str("CAN XEM LAI\nMat cat ngang tai KM") + d.lytrinhkm[index] + Str("+") + d.lytrinhm[index] +
                    Str("  se bi xoa ?");
    if (lv::ui::messageBox(hoi, lv::ui::Buttons::OkCancel, lv::ui::Icon::Error) != lv::ui::IdOk) return;
    const int n = d.sotracngang;
    // Closes the gap in each array. With n = 5 and index = 3, entry 4 moves to 3 and 5 to 4; entry
    // 5 keeps its old content but falls outside the lowered count. The order is unchanged, so no
    // sort is needed.
    moiMangTram(d, [index, n](auto& a) {
        for (int k = index; k < n; ++k) a[k] = a[k + 1];
    });
    --d.sotracngang;
    vebanvetracngang();
}
