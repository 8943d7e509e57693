// The plan and profile dialogs opened in the Qt backend offscreen: drawn to a
// PNG (for looking at the layout), with titles and labels shown as Vietnamese.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>

#include "bangtunhientd.h"
#include "diemcaodobinhdo.h"
#include "dlgsuaduongcongnamtd.h"
#include "dlgtoadoduongthang.h"
#include "dlgveduongdongmuc.h"
#include "dlgvuilongdoi.h"
#include "qt_pictures.h"
#include "taotexttd.h"
#include "thamsochuongtrinh_binhdo.h"
#include "thamsochuongtrinh_tracngang.h"
#include "thietkeranhtracdoc.h"
#include "tshethongtd.h"
#include "ui/dialog.h"
#include "ui/qt/qtbackend.h"
#include "vitricongtrinhtd.h"

using namespace kertavo;

namespace {

using PlanQtDialogs = lvtest::QtPictures;
using lvtest::Seen;

// Opens the dialogs in the Qt backend and looks at the resulting widgets instead of the dialog
// fields. The first test runs each dialog with DoModal and reads what the fixture recorded in
// qt.seen under its number; the other two build a window directly with openDialogWindow and search
// its buttons. No script is queued here.
TEST_F(PlanQtDialogs, TitlesAndLabelsReadAsVietnamese) {
    const struct {
        std::function<void()> run;
        int id;
        const char* title;
        const char* text;
    } cases[] = {
        {[] { bangtunhientd().DoModal(); }, 132, "NHAP DUONG TU NHIEN", "OK"},
        {[] { diemcaodobinhdo().DoModal(); }, 172, "ĐIỂM TRÊN BÌNH ĐỒ", "Tên điểm"},
        {[] { dlgtoadoduongthang().DoModal(); }, 144, "HỘP THOẠI VẼ ĐƯỜNG THẲNG", "OK"},
        {[] { dlgveduongdongmuc().DoModal(); }, 175, "NHẬP THÔNG SỐ ĐỂ VẼ ĐƯỜNG ĐỒNG MỨC", "Chọ&n đường đồng mức 2 m"},
        {[] { tshethongtd().DoModal(); }, 131, "THONG SO TRONG TRAC DOC", "Tỷ lệ ngang 1/"},
        {[] { thietkeranhtracdoc().DoModal(); }, 145, "THIẾT KẾ RÃNH", "Thiết kế rãnh tiếp tục"},
        {[] { taotexttd().DoModal(); }, 170, "THONG SO TEXT", "Nội dung"},
        {[] { vitricongtrinhtd().DoModal(); }, 171, "HOP THOAI _ VI TRI CONG TRINH", "Cao độ mặt nước"},
        {[] { thamsochuongtrinh_binhdo().DoModal(); }, 19016, "THONG SO BINH DO", "Ghi tên cọc"},
        {[] { dlgsuaduongcongnamtd().DoModal(); }, 169, "NHẬP THÔNG SỐ ĐƯỜNG CONG NẰM", "Đg cong rẽ trái"},
        {[] { dlgsuaduongcongnamtd().DoModal(); }, 169, "NHẬP THÔNG SỐ ĐƯỜNG CONG NẰM",
         "Áp mở rộng sieu cao qua trắc ngang"},
    };
    // Dialog 169 stands in the table twice because a case holds one text; it is simply run again
    // for the second.
    for (const auto& c : cases) {
        c.run();
        // Must come before the [] below, which on a map would add an empty entry for a missing
        // dialog and hide the real cause.
        ASSERT_TRUE(qt.seen.count(c.id)) << c.id;
        const Seen& s = qt.seen[c.id];
        // Compared as UTF-8 bytes, so an accent lost or changed in conversion fails.
        EXPECT_EQ(s.title.toStdString(), c.title) << c.id;
        EXPECT_TRUE(s.texts.contains(QString::fromUtf8(c.text))) << c.id << " " << c.text;
        EXPECT_GT(s.size.width(), 100) << c.id;
    }
}

TEST_F(PlanQtDialogs, WaitBoxShowsItsWords) {
    dlgvuilongdoi box;
    auto w = lv::ui::qt::openDialogWindow(box);
    QStringList names;
    // The words are looked up as the accessible name because the button shows a picture, not its
    // caption.
    for (auto* b : w->findChildren<QAbstractButton*>()) names << b->accessibleName();
    EXPECT_TRUE(names.contains(QString::fromUtf8("VUI LÒNG ĐỢI VÀI PHÚT")));
    EXPECT_TRUE(w->windowTitle().isEmpty());
    // The first window is destroyed before the same box is drawn a second time.
    w.reset();
    const QImage image = lv::ui::qt::renderDialog(box);
    // The picture alone is 450 wide, so a narrower image than 300 means the layout collapsed.
    EXPECT_GT(image.width(), 300);
}

// The font buttons and the wait box show their pictures, not their captions:
// the red of the words is on the button and the caption is not.
TEST_F(PlanQtDialogs, ImageButtonsShowTheirPictures) {
    const struct {
        std::function<std::unique_ptr<lv::ui::Dialog>()> make;
        int button;
        QSize picture;
    } cases[] = {
        {[] { return std::make_unique<thamsochuongtrinh_tracngang>(); }, 1062, QSize(50, 50)},
        {[] { return std::make_unique<thamsochuongtrinh_binhdo>(); }, 1029, QSize(50, 50)},
        {[] { return std::make_unique<tshethongtd>(); }, 1052, QSize(80, 20)},
        {[] { return std::make_unique<dlgvuilongdoi>(); }, 19060, QSize(450, 50)},
    };
    for (const auto& c : cases) {
        // Declared before the window, so it is destroyed after it: the window never outlives the
        // dialog it was opened from.
        const auto d = c.make();
        auto w = lv::ui::qt::openDialogWindow(*d);
        QAbstractButton* button = nullptr;
        // Buttons are found by the control number kept in the lvId property, not by caption, which
        // is expected to be empty.
        for (auto* b : w->findChildren<QAbstractButton*>())
            if (b->property("lvId").toInt() == c.button) button = b;
        // The assertion has to end the test here, as the pointer is used on the lines that follow.
        ASSERT_NE(button, nullptr) << c.button;
        EXPECT_TRUE(button->text().isEmpty()) << c.button;
        ASSERT_FALSE(button->icon().isNull()) << c.button;
        // An icon gives a pixmap no larger than asked for and does not enlarge a small one, so an
        // equal size shows that the picture is there at full size.
        const QImage picture = button->icon().pixmap(c.picture).toImage();
        EXPECT_EQ(picture.size(), c.picture) << c.button;
        // An icon larger than its button would be cut off at the edges.
        EXPECT_LE(button->iconSize().width(), button->width()) << c.button;
        EXPECT_LE(button->iconSize().height(), button->height()) << c.button;
        // Qt settles a widget's style when it is first shown; asking for it here lets the drawing
        // below use the final look.
        w->ensurePolished();
        QImage shown(button->size(), QImage::Format_RGB32);
        // A new QImage holds undefined pixels. White also fails the colour test below, so only
        // what the button paints can count.
        shown.fill(Qt::white);
        button->render(&shown);
        int red = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const QColor px = shown.pixelColor(x, y);
                // The comparison adds 1 for a clearly red pixel: (200,40,40) counts, white does
                // not because its green and blue are far above 90.
                red += px.red() > 180 && px.green() < 90 && px.blue() < 90;
            }
        // A handful of stray pixels is not enough, while the exact count is left open because
        // scaling can change it.
        EXPECT_GT(red, 10) << c.button;
        // The dialog number in the name keeps the four pictures apart.
        lvtest::savePicture(*w, "image-button-" + std::to_string(d->templateId()));
    }
}

} // namespace
