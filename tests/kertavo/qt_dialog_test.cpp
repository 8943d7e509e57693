// Every dialog of cross-section entry opened in the Qt backend offscreen:
// drawn to a PNG (for looking at the layout), with its title and labels
// shown as Vietnamese.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include <filesystem>
#include <functional>
#include <map>

#include "congdocdieuchinhcaodotheododoc.h"
#include "dlgdaikm.h"
#include "dlgnhaptheocdmia.h"
#include "dlgphucvuduongthietke.h"
#include "dlgphucvuthietketuden.h"
#include "dlgselectiontd.h"
#include "dlgthamsohieuchinh.h"
#include "f3f4dlg.h"
#include "mcthuchien.h"
#include "nhapmatduongtheocaodo.h"
#include "qt_pictures.h"
#include "thamsochuongtrinh_tracngang.h"
#include "thongso_congdoc.h"
#include "thongsocong.h"
#include "ui/dialog.h"
#include "ui/qt/qtbackend.h"
#include "xemkhoiluongsobof2.h"

using namespace kertavo;
using lv::Str;

namespace {

using QtDialogs = lvtest::QtPictures;
using lvtest::Seen;

// Opens dialogs as real Qt windows and compares what they show with the expected Vietnamese or
// unaccented texts. Each table row holds a function that builds and runs one dialog. The fixture's
// backend opens the window, stores title, texts and picture size in qt.seen under the template
// number, and cancels, so DoModal returns without a user. A later run with the same number
// replaces the entry, so each row is checked right after its run.
TEST_F(QtDialogs, EveryDialogOpensWithAVietnameseTitle) {
    const std::vector<std::pair<std::function<void()>, std::pair<int, const char*>>> runs = {
        {[] { f3f4dlg().DoModal(); }, {130, "THÔNG SỐ TRONG MẶT CẮT NGANG ĐƯỜNG"}},
        {[] { dlgselectiontd().DoModal(); }, {133, "HOP THOAI "}},
        {[] { dlgnhaptheocdmia().DoModal(); }, {157, "NHẬP SỐ LIỆU THEO SỔ TRẮC NGANG"}},
        {[] { nhapmatduongtheocaodo().DoModal(); }, {167, "NHẬP MẶT ĐƯỜNG THIẾT KẾ THEO CAO ĐỘ"}},
        {[] { dlgthamsohieuchinh().DoModal(); }, {159, "SỐ LIỆU THIẾT KẾ HÀNG LOẠT"}},
        {[] { thamsochuongtrinh_tracngang().DoModal(); }, {158, "THAM SO CHUONG TRINH TRAC NGANG"}},
        {[] { dlgdaikm().DoModal(); }, {140, "CHIEU DAI CAY SO (m)"}},
        {[] { dlgphucvuduongthietke().DoModal(); }, {148, "HỘP THOẠI"}},
        {[] {
             // This dialog gets two sections, A at 0+000 and B at 0+020, so that it opens with a
             // range to show. The arrays are filled from index 1, and denmatcat is the last index
             // in use.
             dlgphucvuthietketuden d;
             d.denmatcat = 2;
             d.lytrinhkm[1] = d.lytrinhkm[2] = Str("0");
             d.lytrinhm[1] = Str("0");
             d.lytrinhm[2] = Str("20");
             d.tenmatcat[1] = Str("A");
             d.tenmatcat[2] = Str("B");
             d.DoModal();
         },
         {160, "HỘP THOẠI"}},
        {[] { mcthuchien().DoModal(); }, {136, "HỘP THOẠI XỬ LÝ TRONG CÁC MẶT CẮT"}},
        {[] {
             // The window title comes from this member, so the expected title in the table is the
             // text set here and not one fixed in the template.
             xemkhoiluongsobof2 d;
             d.tieude = Str("CÁC MẶT CẮT ĐẶC BIỆT");
             d.DoModal();
         },
         {19006, "CÁC MẶT CẮT ĐẶC BIỆT"}},
        {[] { thongsocong().DoModal(); }, {178, "NHAP THONG SO CONG NGANG"}},
        {[] { thongso_congdoc().DoModal(); }, {19003, "NHẬP THÔNG SỐ CỐNG DỌC"}},
        {[] { congdocdieuchinhcaodotheododoc().DoModal(); }, {19004, "NHẬP THÔNG SỐ ĐIỀU CHỈNH THEO ĐỘ DỐC CỐNG"}},
    };
    for (const auto& [run, expect] : runs) {
        run();
        // Has to come before the lookup below: operator[] on a map inserts an empty entry for a
        // missing number, which would hide that the dialog never opened.
        ASSERT_TRUE(qt.seen.count(expect.first)) << expect.first;
        const Seen& s = qt.seen[expect.first];
        EXPECT_EQ(s.title.toStdString(), expect.second) << expect.first;
        EXPECT_GT(s.size.width(), 100) << expect.first;
    }
}

// Compares single labels and buttons. The list lookup matches a whole string, not a part of one,
// so the trailing spaces in "Tỷ lệ ngang " and "Từ Mặt Cắt " are needed for a match.
TEST_F(QtDialogs, VniLabelsReadAsVietnamese) {
    const struct {
        std::function<void()> run;
        int id;
        const char* label;
    } cases[] = {
        {[] { f3f4dlg().DoModal(); }, 130, "Tên mặt cắt"},
        {[] { f3f4dlg().DoModal(); }, 130, "&Save Kết Cấu Mặt"},
        {[] { dlgnhaptheocdmia().DoModal(); }, 157, "Nhập Theo Số Đọc Mia"},
        {[] { thongsocong().DoModal(); }, 178, "Đường kính ống cống (m)"},
        {[] { thamsochuongtrinh_tracngang().DoModal(); }, 158, "Tỷ lệ ngang "}, // label: mnemonic mark not shown
        {[] { mcthuchien().DoModal(); }, 136, "Từ Mặt Cắt "},
    };
    for (const auto& c : cases) {
        // Dialog 130 appears in two rows and is opened for each, the second run replacing the
        // first entry.
        c.run();
        // If a dialog never opened, the lookup yields an entry with no texts, so the check fails
        // instead of passing by accident.
        EXPECT_TRUE(qt.seen[c.id].texts.contains(QString::fromUtf8(c.label))) << c.id << " " << c.label;
    }
}

// The plug-in's pages of the three shared forms: its own captions and texts,
// drawn to their own pictures.
TEST_F(QtDialogs, ThePlugInsPagesShowTheirOwnTexts) {
    // The tag goes into the picture's name, for example dialog-130-trinhcam.png. Without it these
    // pages would overwrite the pictures that the other tests save for 130, 157 and 159.
    qt.tag = "-trinhcam";
    const struct {
        std::function<void()> run;
        int id;
        const char* title;
        std::vector<const char*> texts;
    } cases[] = {
        {[] { f3f4dlg(KieuF3F4::trinhCam()).DoModal(); },
         130,
         "THONG SO MAT CAT NGANG",
         {"Tên mặt cắt", "Thiết kế đào khuôn đường", "&Save Kết Cấu Mặt"}},
        {[] { dlgnhaptheocdmia(KieuSoTracNgang::trinhCam()).DoModal(); },
         157,
         "NHAP SO LIEU THEO SO TRAC NGANG",
         {"Lý Trinh Km", "&Nhập Theo Khoảng Cách Lẻ"}},
        {[] { dlgthamsohieuchinh(KieuHangLoat::trinhCam()).DoModal(); },
         159,
         "SO LIEU THIET KE HANG LOAT",
         {"Từ lý trình", "B Lê trái", "Lấy tất cả số liệu thiết kế"}},
    };
    for (const auto& c : cases) {
        c.run();
        // The key is the number alone, without the tag. The entry still belongs to this test,
        // since the backend is a member of the fixture and gtest builds a new fixture for each
        // test.
        const Seen& s = qt.seen[c.id];
        EXPECT_EQ(s.title.toStdString(), c.title) << c.id;
        for (const char* t : c.texts) EXPECT_TRUE(s.texts.contains(QString::fromUtf8(t))) << c.id << " " << t;
    }
}

} // namespace
