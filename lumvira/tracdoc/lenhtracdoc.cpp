// Profile commands of the project document: the relative-chainage switch,
// emptying a profile list, raising the natural or grade line over a range and
// the station text export.
#include "tracdoc/lenhtracdoc.h"

#include <utility>
#include <vector>

#include "bangtunhientd.h"
#include "dlgphucvuduongthietke.h"
#include "docsogo.h"
#include "hopthongbao.h"
#include "lumviradoc.h"
#include "lumviraview.h"
#include "luotsua.h"
#include "text/format.h"
#include "text/number.h"
#include "text/textfile.h"
#include "ui/prompt.h"

using lv::Str;

namespace {

// Points, stations and sections are numbered from 1, so a count is also the index of the last
// entry.
constexpr size_t z(int i) { return static_cast<size_t>(i); }

// A number of the table; a chainage comes in double, as the profile holds it.
Str namSo(double v) { return lv::format("%0.5f", v); }

// A row of the natural-line table: chainage, elevation and name texts.
struct HangTuNhien {
    // Kept as text, so that the check can quote a bad field back and conversion waits until the
    // rows are added.
    Str lytrinh, caodo, ten;
};

// The table's rows as the command has always cut them: at most 23, each
// ended by CR, blanks between the fields; rows without two fields left out.
std::vector<HangTuNhien> cacHangTuNhien(Str t) {
    std::vector<HangTuNhien> ds;
    for (int n = 0; n < 23 && t.length() >= 3; ++n) {
        const int p = t.find(u'\r');
        // A row this short ends the reading altogether instead of being skipped. After a CR LF
        // pair an empty line is just the line feed before its CR, so p is 1 and the rows below it
        // are not read.
        if (p < 3) break;
        Str r = t.left(p);
        t = t.mid(p + 1);
        // The line feed of the previous row end would hide the row's
        // leading blanks and make its first field empty.
        if (r.at(0) == u'\n') r.remove(0);
        for (int k = 0; k < 14 && r.at(0) == u' '; ++k) r.remove(0);
        const int blank = r.find(u' ');
        // Zero means the row still starts with a blank after fourteen were removed; a negative
        // value means there is a single field.
        if (blank <= 0 || r.length() <= 2) continue;
        // The name starts as one blank and keeps that value when the row has no third field.
        HangTuNhien h{r.left(blank), Str(), Str(" ")};
        Str con = r.mid(blank + 1);
        for (int k = 0; k < 24 && con.at(0) == u' '; ++k) con.remove(0);
        h.caodo = con;
        // The elevation ends at the next blank and all the rest is the name, inner blanks
        // included: "0+20  5.25 C1 a" gives "0+20", "5.25" and "C1 a".
        const int b2 = con.find(u' ');
        if (b2 >= 0) {
            h.caodo = con.left(b2);
            h.ten = con.mid(b2 + 1);
        }
        if (h.lytrinh.isEmpty() || h.caodo.isEmpty()) continue;
        ds.push_back(std::move(h));
    }
    return ds;
}

} // namespace

namespace lumvira {

namespace tracdoc {

namespace {

using D = ClumviraDoc;

// kNhanExcel is handled by the view through .khung, the other rows by the document through
// .taiLieu.
constexpr DongLenh kBang[] = {
    {.id = kLyTrinhTuongDoi,
     .taiLieu = &D::OnTracdocLytrinhtuongdoi,
     .chu = "Lý T&rình Tương Đối \tCtrl+D",
     .phim = {"Ctrl+D"}},
    {.id = kBangTuNhien, .taiLieu = &D::OnTracdocBangtunhien, .chu = "&Bảng Tự Nhiên"},
    {.id = kNhanExcel, .khung = &ClumviraView::OnTracdocNhansolieutuexcel, .chu = "Nhận Số Liệu Từ Microsoft Excel "},
    {.id = kNangTuNhien, .taiLieu = &D::OnTracdocNanghacdtunhien, .chu = "&Nâng Hoặc Hạ Cao Độ Tự Nhiên"},
    {.id = kNangDoSoTuNhien,
     .taiLieu = &D::OnTracdocNangcdddsovdtunhien,
     .chu = "Nâng &Cao Độ Đường Đỏ So Với Đường Tự Nhiên"},
    {.id = kNangDoSoDoCu,
     .taiLieu = &D::OnTracdocNangcdddsovduongdocu,
     .chu = "Nân&g Cao Độ Đường Đỏ So Với Đường Đỏ Đã Thiết Kế"},
    {.id = kGhiFileText,
     .taiLieu = &D::OnTracdocGhifiletext,
     .chu = "Ghi L&ý Trình - CĐTN - Tên Cọc - CĐTK Ra Dạng File Text"},
    {.id = kXoaTuNhien, .taiLieu = &D::OnTracdocXoatatcaduongtunhien, .chu = "Xóa Tất Cả Đường Tự Nhiên"},
    {.id = kXoaThietKe, .taiLieu = &D::OnTracdocXoatatcaduongthietke, .chu = "Xóa Tất Cả Đường Thiết Kế"},
    {.id = kXoaCongNam, .taiLieu = &D::OnTracdocXoatatcaduongcongnam, .chu = "Xóa Tất Cả Đường Cong Nằm"},
    {.id = kXoaChu, .taiLieu = &D::OnTracdocXoatatcachu, .chu = "Xóa Tất Cả Chữ"},
    {.id = kXoaDuongThang, .taiLieu = &D::OnTracdocXoatatcaduongthang, .chu = "Xóa Tất Cả Đường Thẳng"},
};

} // namespace

BangLenh bangLenh() { return kBang; }

} // namespace tracdoc

// Builds the profile menu from two tables. An id must be looked up in the table that holds it:
// kNhapNhanhCongNam and kThongSoTracDoc belong to bangLenhThongSo(), the rest to bangLenh().
std::vector<lv::ui::MenuEntry> muclenhtracdoc() {
    using lv::ui::menuPopup;
    using namespace tracdoc;
    const BangLenh b = tracdoc::bangLenh();
    return {
        mucLenh(b, kLyTrinhTuongDoi),
        menuPopup(Str("Đường &Tự Nhiên"), {mucLenh(b, kBangTuNhien)}),
        menuPopup(Str("Đường &Cong Nằm"), {mucLenh(bangLenhThongSo(), kNhapNhanhCongNam)}),
        menuPopup(Str("Th&iết Kế Cống Dọc"), {mucLenh(b, kNhanExcel)}),
        menuPopup(Str("Những Tiện Ích Trong &Phần Trắc Dọc"),
                  {mucLenh(b, kNangTuNhien), mucLenh(b, kNangDoSoTuNhien), mucLenh(b, kNangDoSoDoCu),
                   mucLenh(b, kGhiFileText),
                   menuPopup(Str("&Xóa Tất Cả Từng Hạng Mục"),
                             mucLenh(b, {kXoaTuNhien, kXoaThietKe, kXoaCongNam, kXoaChu, kXoaDuongThang}))}),
        mucLenh(bangLenhThongSo(), kThongSoTracDoc),
    };
}

} // namespace lumvira

void ClumviraDoc::ganlenhtracdoc() {
    lumvira::dangKyLenh(lumvira::tracdoc::bangLenh(), *this);
    // The table carries the command itself; the check mark beside it needs this separate update
    // handler.
    onUpdate(lumvira::tracdoc::kLyTrinhTuongDoi, [this](lv::ui::CommandUI& ui) { OnUpdateTracdocLytrinhtuongdoi(ui); });
}

// Flips between 0 and 1 and redraws, without setting the modified mark here.
void ClumviraDoc::OnTracdocLytrinhtuongdoi() {
    lytrinhtuongdoi = lytrinhtuongdoi == 0 ? 1 : 0;
    updateAllViews();
}

void ClumviraDoc::OnUpdateTracdocLytrinhtuongdoi(lv::ui::CommandUI& ui) const {
    ui.setCheck(lytrinhtuongdoi != 0 ? 1 : 0);
}

// Resets the count alone: the old entries stay in their arrays and are overwritten as the list
// grows again, so code that adds an entry has to fill all of its fields. dem must refer to one of
// the document's own counters.
void ClumviraDoc::xoatatca(int& dem) {
    // Comes before dem is cleared, so that the snapshot still holds the old count.
    lumvira::LuotSua sua(*this);
    // Emptying a list does not mark the project modified.
    sua.chiVeLai();
    dem = 0;
}

void ClumviraDoc::OnTracdocXoatatcaduongtunhien() { xoatatca(sodiemtntd); }
void ClumviraDoc::OnTracdocXoatatcaduongthietke() { xoatatca(sodinhtk); }
void ClumviraDoc::OnTracdocXoatatcaduongcongnam() { xoatatca(soduongcongnam); }
void ClumviraDoc::OnTracdocXoatatcachu() { xoatatca(sochutd); }
void ClumviraDoc::OnTracdocXoatatcaduongthang() { xoatatca(soduongthangtd); }

// The shared frame of the three raise commands: snapshot, form, the action on
// OK with the range and height read, then update and modified mark whatever happened.
void ClumviraDoc::nangtheophamvi(const Str& tieude, bool xacnhan, const std::function<void(float, float, float)>& lam) {
    lumvira::LuotSua sua(*this);
    lumvira::HopSoGo<kertavo::dlgphucvuduongthietke> f;
    f.kiemtra(1023, lumvira::laphamvi(*this)); // the range
    f.kiemtra(1101, lumvira::laso());          // the height
    // The range starts out as a single point at chainage 0, so the user has to widen it to reach
    // anything else.
    f.giatri = Str("0+000.00   0+000.00");
    f.giatri2 = Str("+0");
    f.dongtieude = tieude;
    f.dongdonvi = Str("Từ Lý Trình      Đến Lý Trình");
    f.dongtieude2 = Str("Lên +/xuống -");
    // The warning is asked after the form's OK, and solely when xacnhan is set; refusing it skips
    // the action just as Cancel does.
    if (f.DoModal() == lv::ui::IdOk &&
        (!xacnhan || lv::ui::messageBox(Str("CẢNH BÁO NGUY HIỂM\nCác cao độ trong từng cắt ngang sẽ thay đổi "
                                            "theo\nXem xét kỹ ?"),
                                        lv::ui::Buttons::OkCancel, lv::ui::Icon::Error) == lv::ui::IdOk)) {
        Str tu, den;
        f.tachPhamVi(tu, den, kertavo::dlgphucvuduongthietke::KhongCach::LaTu);
        const float dau = laylytrinhtuchuoi(tu);
        const float cuoi = laylytrinhtuchuoi(den);
        // The height is signed, so one command both raises and lowers. The callbacks test dau <= c
        // <= cuoi, ends included; if dau comes out greater than cuoi, nothing matches.
        lam(dau, cuoi, static_cast<float>(lv::toDouble(f.giatri2)));
    }
}

// Moves the natural line and the ground of the cross-sections by the same height over the same
// range, so that profile and sections stay in step. This reach into the sections is why it asks
// for confirmation.
void ClumviraDoc::OnTracdocNanghacdtunhien() {
    nangtheophamvi(Str("NÂNG CAO ĐỘ TỰ NHIÊN"), true, [this](float dau, float cuoi, float h) {
        const auto matcat = kertavo::luoiMatCat();
        for (int i = 1; i <= sodiemtntd; ++i)
            if (dau <= lytrinhtntd[z(i)] && lytrinhtntd[z(i)] <= cuoi) caodotntd[z(i)] += h;
        for (int s = 1; s <= sotracngang; ++s) {
            const float c = lytrinhmatcat(s);
            // A section's ground is held as text, so the helper returns a new string, which
            // replaces the old one.
            if (dau <= c && c <= cuoi) tunhien[z(s)] = matcat.nangcaodochuoi(tunhien[z(s)], h);
        }
    });
}

// Adds a grade vertex at each station in the range, h above the natural level there: ground at
// 12.30 with h = 0.50 gives 12.80. Existing vertices stay, so a second run adds more at the same
// chainages, and a height of 0 still adds them.
void ClumviraDoc::OnTracdocNangcdddsovdtunhien() {
    nangtheophamvi(Str("NÂNG CAO ĐỘ ĐƯỜNG ĐỎ SO VỚI Đ_TN"), false, [this](float dau, float cuoi, float h) {
        bool day = false;
        for (int j = 1; j <= sococtd; ++j) {
            const float c = lytrinhcoctd[z(j)];
            if (!(dau <= c && c <= cuoi)) continue;
            // The highest usable index is kSoDinhTk - 1, as numbering starts at 1. Vertices added
            // before the limit remain.
            if (sodinhtk >= lumvira::kSoDinhTk - 1) {
                day = true;
                break;
            }
            const int n = ++sodinhtk;
            lytrinhtk[z(n)] = c;
            caodotk[z(n)] = caodotntaicoc[z(j)] + h;
            // The slot may hold values of a removed vertex, so radius and tangent are cleared: the
            // new vertex has no vertical curve.
            bankinhdcdung[z(n)] = 0.0f;
            tiepcudcdung[z(n)] = 0.0f;
        }
        // Told after the loop, so the user sees one message however many stations were left out.
        if (day)
            lv::ui::messageBox(lv::format("Đường đỏ đã đủ %d đỉnh: các cọc còn lại trong phạm vi không được thêm.",
                                          lumvira::kSoDinhTk - 1));
    });
}

void ClumviraDoc::OnTracdocNangcdddsovduongdocu() {
    nangtheophamvi(Str("NÂNG CAO ĐỘ ĐƯỜNG ĐỎ SO VỚI ĐƯỜNG ĐỎ ĐÃ CÓ"), false, [this](float dau, float cuoi, float h) {
        // Shifts the vertices already there and adds none; their vertical curves keep their radii,
        // and the line bends next to the range's ends.
        for (int i = 1; i <= sodinhtk; ++i)
            if (dau <= lytrinhtk[z(i)] && lytrinhtk[z(i)] <= cuoi) caodotk[z(i)] += h;
    });
}

void ClumviraDoc::OnTracdocGhifiletext() {
    // Remembered for the life of the program.
    static Str tenfile("*.txt");
    lv::ui::FileDialogRequest hoi;
    hoi.open = false;
    hoi.defaultExt = Str("txt");
    hoi.fileName = tenfile;
    hoi.filter = Str("Files (*.txt)|*.txt||");
    hoi.title = Str("CHO ÑÖÔØNG DAĂN VAØ TEÂN FILE DÖƠ LIEÄU FILE.TXT");
    hoi.overwritePrompt = true;
    Str duongdan;
    if (!lv::ui::fileDialog(hoi, duongdan)) return;
    // Kept before the file is opened, so the chosen path is offered again even when writing fails.
    tenfile = duongdan;
    lv::TextFileWriter f(duongdan.toUtf8());
    if (!f.ok()) {
        lv::ui::cannotWrite(cannotSaveMessage(duongdan));
        return;
    }
    for (int i = 1; i <= sococtd; ++i) {
        // Stands for a station without a design level and goes into the file as 10000.00000, so a
        // reader of the file has to know it.
        float tk = 10000.0f;
        // The match is by exact equality, so caodotk_x must hold the very same value as the
        // station's chainage; a nearly equal one is not found. The first match is taken.
        for (int k = 1; k <= socaodotk; ++k)
            if (caodotk_x[z(k)] == lytrinhcoctd[z(i)]) {
                tk = caodotk_y[z(k)];
                break;
            }
        // Columns are chainage, natural level, name and design level, each followed by a tab, for
        // example 20.00000, 5.25000, C1, 5.75000. The name is written as it is, so a tab inside it
        // would shift the columns.
        f.write(namSo(lytrinhcoctd[z(i)]) + Str("\t ") + namSo(caodotntaicoc[z(i)]) + Str("\t ") + tencoctd[z(i)] +
                Str("\t ") + namSo(tk) + Str("\t\n"));
    }
    // Closing is checked too, since buffered text may reach the disk just then and fail.
    if (!f.close()) lv::ui::cannotWrite(cannotSaveMessage(duongdan));
}

void ClumviraDoc::OnTracdocBangtunhien() {
    lumvira::LuotSua sua(*this);
    lumvira::HopSoGo<kertavo::bangtunhientd> f;
    // Every row's chainage and elevation read as typed.
    f.kiemtra(1019, [this](Str& bang) {
        // Cuts the table with the same function as the code that adds the rows, so what is checked
        // is what gets added. The first bad field's message is returned; an empty text means
        // accepted.
        for (const HangTuNhien& h : cacHangTuNhien(bang)) {
            if (const Str loi = loilytrinhgo(h.lytrinh); !loi.isEmpty()) return loi;
            if (!lumvira::sogo(h.caodo)) return lumvira::loiso(h.caodo);
        }
        return Str();
    });
    if (f.DoModal() == lv::ui::IdOk) {
        bool day = false;
        for (const HangTuNhien& h : cacHangTuNhien(f.bangtunhien)) {
            // Tested before the count grows, so that the index stays below kSoDiemTnTd. The points
            // are appended in the order typed.
            if (sodiemtntd >= lumvira::kSoDiemTnTd - 1) {
                day = true;
                break;
            }
            const int i = ++sodiemtntd;
            // Both dereferences depend on the check above having refused rows whose chainage or
            // elevation does not read; without it an empty result could be dereferenced.
            lytrinhtntd[z(i)] = *lytrinhgo(h.lytrinh);
            caodotntd[z(i)] = *lumvira::sogo(h.caodo);
            tencoctntd[z(i)] = h.ten;
        }
        if (day)
            lv::ui::messageBox(lv::format("Đường tự nhiên đã đủ %d điểm: các dòng còn lại không được thêm.",
                                          lumvira::kSoDiemTnTd - 1));
    }
}
