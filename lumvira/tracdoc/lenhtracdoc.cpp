// Profile commands of the project document: the relative-chainage switch,
// emptying a profile list, raising the natural or grade line over a range and
// the station text export.
#include "tracdoc/lenhtracdoc.h"

#include "bangtunhientd.h"
#include "dlgphucvuduongthietke.h"
#include "hopthongbao.h"
#include "lumviradoc.h"
#include "text/format.h"
#include "text/number.h"
#include "text/textfile.h"
#include "ui/prompt.h"

using lv::Str;

namespace {

constexpr size_t z(int i) { return static_cast<size_t>(i); }

Str namSo(float v) { return lv::format("%0.5f", v); }

} // namespace

namespace lumvira {

std::vector<lv::ui::MenuEntry> muclenhtracdoc() {
    using lv::ui::menuItem;
    using lv::ui::menuPopup;
    return {
        menuItem(33030, Str("Lý T&rình Tương Đối \tCtrl+D")),
        menuPopup(Str("Đường &Tự Nhiên"), {menuItem(33059, Str("&Bảng Tự Nhiên"))}),
        menuPopup(Str("Đường &Cong Nằm"), {menuItem(33061, Str("Nhập Nhanh Đường Cong Nằm Theo &Bảng"))}),
        menuPopup(Str("Th&iết Kế Cống Dọc"), {menuItem(33271, Str("Nhận Số Liệu Từ Microsoft Excel "))}),
        menuPopup(Str("Những Tiện Ích Trong &Phần Trắc Dọc"),
                  {menuItem(33051, Str("&Nâng Hoặc Hạ Cao Độ Tự Nhiên")),
                   menuItem(33055, Str("Nâng &Cao Độ Đường Đỏ So Với Đường Tự Nhiên")),
                   menuItem(33262, Str("Nân&g Cao Độ Đường Đỏ So Với Đường Đỏ Đã Thiết Kế")),
                   menuItem(33269, Str("Ghi L&ý Trình - CĐTN - Tên Cọc - CĐTK Ra Dạng File Text")),
                   menuPopup(Str("&Xóa Tất Cả Từng Hạng Mục"),
                             {menuItem(33038, Str("Xóa Tất Cả Đường Tự Nhiên")),
                              menuItem(33040, Str("Xóa Tất Cả Đường Thiết Kế")),
                              menuItem(33042, Str("Xóa Tất Cả Đường Cong Nằm")), menuItem(33045, Str("Xóa Tất Cả Chữ")),
                              menuItem(33046, Str("Xóa Tất Cả Đường Thẳng"))})}),
        menuItem(32912, Str("Thông Số Trong Phần Trắc &Dọc\tF8")),
    };
}

} // namespace lumvira

void ClumviraDoc::ganlenhtracdoc() {
    onCommand(33030, [this] { OnTracdocLytrinhtuongdoi(); });
    onUpdate(33030, [this](lv::ui::CommandUI& ui) { OnUpdateTracdocLytrinhtuongdoi(ui); });
    onCommand(33038, [this] { OnTracdocXoatatcaduongtunhien(); });
    onCommand(33040, [this] { OnTracdocXoatatcaduongthietke(); });
    onCommand(33042, [this] { OnTracdocXoatatcaduongcongnam(); });
    onCommand(33045, [this] { OnTracdocXoatatcachu(); });
    onCommand(33046, [this] { OnTracdocXoatatcaduongthang(); });
    onCommand(33051, [this] { OnTracdocNanghacdtunhien(); });
    onCommand(33055, [this] { OnTracdocNangcdddsovdtunhien(); });
    onCommand(33262, [this] { OnTracdocNangcdddsovduongdocu(); });
    onCommand(33269, [this] { OnTracdocGhifiletext(); });
    onCommand(33059, [this] { OnTracdocBangtunhien(); });
}

void ClumviraDoc::OnTracdocLytrinhtuongdoi() {
    lytrinhtuongdoi = lytrinhtuongdoi == 0 ? 1 : 0;
    updateAllViews();
}

void ClumviraDoc::OnUpdateTracdocLytrinhtuongdoi(lv::ui::CommandUI& ui) const {
    ui.setCheck(lytrinhtuongdoi != 0 ? 1 : 0);
}

void ClumviraDoc::xoatatca(int& dem) {
    luutam();
    dem = 0;
    updateAllViews();
}

void ClumviraDoc::OnTracdocXoatatcaduongtunhien() { xoatatca(sodiemtntd); }
void ClumviraDoc::OnTracdocXoatatcaduongthietke() { xoatatca(sodinhtk); }
void ClumviraDoc::OnTracdocXoatatcaduongcongnam() { xoatatca(soduongcongnam); }
void ClumviraDoc::OnTracdocXoatatcachu() { xoatatca(sochutd); }
void ClumviraDoc::OnTracdocXoatatcaduongthang() { xoatatca(soduongthangtd); }

// The shared frame of the three raise commands: snapshot, form, the action on
// OK with the range and height read, then update and modified mark whatever happened.
void ClumviraDoc::nangtheophamvi(const Str& tieude, bool xacnhan, const std::function<void(float, float, float)>& lam) {
    luutam();
    kertavo::dlgphucvuduongthietke f;
    f.giatri = Str("0+000.00   0+000.00");
    f.giatri2 = Str("+0");
    f.dongtieude = tieude;
    f.dongdonvi = Str("Từ Lý Trình      Đến Lý Trình");
    f.dongtieude2 = Str("Lên +/xuống -");
    if (f.DoModal() == lv::ui::IdOk &&
        (!xacnhan || lv::ui::messageBox(Str("CẢNH BÁO NGUY HIỂM\nCác cao độ trong từng cắt ngang sẽ thay đổi "
                                            "theo\nXem xét kỹ ?"),
                                        lv::ui::Buttons::OkCancel, lv::ui::Icon::Error) == lv::ui::IdOk)) {
        Str tu, den;
        f.tachPhamVi(tu, den, kertavo::dlgphucvuduongthietke::KhongCach::LaTu);
        const float dau = laylytrinhtuchuoi(tu);
        const float cuoi = laylytrinhtuchuoi(den);
        lam(dau, cuoi, static_cast<float>(lv::toDouble(f.giatri2)));
    }
    updateAllViews();
    setModifiedFlag(true);
}

void ClumviraDoc::OnTracdocNanghacdtunhien() {
    nangtheophamvi(Str("NÂNG CAO ĐỘ TỰ NHIÊN"), true, [this](float dau, float cuoi, float h) {
        const auto matcat = kertavo::luoiMatCat();
        for (int i = 1; i <= sodiemtntd; ++i)
            if (dau <= lytrinhtntd[z(i)] && lytrinhtntd[z(i)] <= cuoi) caodotntd[z(i)] += h;
        for (int s = 1; s <= sotracngang; ++s) {
            const float c = lytrinhmatcat(s);
            if (dau <= c && c <= cuoi) tunhien[z(s)] = matcat.nangcaodochuoi(tunhien[z(s)], h);
        }
    });
}

void ClumviraDoc::OnTracdocNangcdddsovdtunhien() {
    nangtheophamvi(Str("NÂNG CAO ĐỘ ĐƯỜNG ĐỎ SO VỚI Đ_TN"), false, [this](float dau, float cuoi, float h) {
        bool day = false;
        for (int j = 1; j <= sococtd; ++j) {
            const float c = lytrinhcoctd[z(j)];
            if (!(dau <= c && c <= cuoi)) continue;
            if (sodinhtk >= lumvira::kSoDinhTk - 1) {
                day = true;
                break;
            }
            const int n = ++sodinhtk;
            lytrinhtk[z(n)] = c;
            caodotk[z(n)] = caodotntaicoc[z(j)] + h;
            bankinhdcdung[z(n)] = 0.0f;
            tiepcudcdung[z(n)] = 0.0f;
        }
        if (day)
            lv::ui::messageBox(lv::format("Đường đỏ đã đủ %d đỉnh: các cọc còn lại trong phạm vi không được thêm.",
                                          lumvira::kSoDinhTk - 1));
    });
}

void ClumviraDoc::OnTracdocNangcdddsovduongdocu() {
    nangtheophamvi(Str("NÂNG CAO ĐỘ ĐƯỜNG ĐỎ SO VỚI ĐƯỜNG ĐỎ ĐÃ CÓ"), false, [this](float dau, float cuoi, float h) {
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
    tenfile = duongdan;
    lv::TextFileWriter f(duongdan.toUtf8());
    if (!f.ok()) {
        lv::ui::messageBox(cannotSaveMessage(duongdan));
        return;
    }
    for (int i = 1; i <= sococtd; ++i) {
        float tk = 10000.0f;
        for (int k = 1; k <= socaodotk; ++k)
            if (caodotk_x[z(k)] == lytrinhcoctd[z(i)]) {
                tk = caodotk_y[z(k)];
                break;
            }
        f.write(namSo(lytrinhcoctd[z(i)]) + Str("\t ") + namSo(caodotntaicoc[z(i)]) + Str("\t ") + tencoctd[z(i)] +
                Str("\t ") + namSo(tk) + Str("\t\n"));
    }
    if (!f.close()) lv::ui::messageBox(cannotSaveMessage(duongdan));
}

void ClumviraDoc::OnTracdocBangtunhien() {
    luutam();
    kertavo::bangtunhientd f;
    if (f.DoModal() == lv::ui::IdOk) {
        Str t = f.bangtunhien;
        bool day = false;
        for (int n = 0; n < 23 && t.length() >= 3; ++n) {
            const int p = t.find(u'\r');
            if (p < 3) break;
            Str r = t.left(p);
            t = t.mid(p + 1);
            // The line feed of the previous row end would hide the row's
            // leading blanks and make its first field empty.
            if (r.at(0) == u'\n') r.remove(0);
            for (int k = 0; k < 14 && r.at(0) == u' '; ++k) r.remove(0);
            const int blank = r.find(u' ');
            if (blank <= 0 || r.length() <= 2) continue;
            const Str lytrinh = r.left(blank);
            Str con = r.mid(blank + 1);
            for (int k = 0; k < 24 && con.at(0) == u' '; ++k) con.remove(0);
            Str ten(" ");
            Str caodo = con;
            const int b2 = con.find(u' ');
            if (b2 >= 0) {
                caodo = con.left(b2);
                ten = con.mid(b2 + 1);
            }
            if (lytrinh.isEmpty() || caodo.isEmpty()) continue;
            if (sodiemtntd >= lumvira::kSoDiemTnTd - 1) {
                day = true;
                break;
            }
            const int i = ++sodiemtntd;
            lytrinhtntd[z(i)] = laylytrinhtuchuoi(lytrinh);
            caodotntd[z(i)] = static_cast<float>(lv::toDouble(caodo));
            tencoctntd[z(i)] = ten;
        }
        if (day)
            lv::ui::messageBox(lv::format("Đường tự nhiên đã đủ %d điểm: các dòng còn lại không được thêm.",
                                          lumvira::kSoDiemTnTd - 1));
    }
    setModifiedFlag(true);
    updateAllViews();
}
