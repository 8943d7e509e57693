// The Qt backend offscreen: dialogs built from their tables and drawn to PNG,
// filters and keys translated.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <filesystem>
#include <memory>
#include <optional>

#include "qt_app.h"
#include "temp_dir.h"
#include "text/format.h"
#include "ui/application.h"
#include "ui/dialog.h"
#include "ui/pictures.h"
#include "ui/qt/qtbackend.h"
#include "ui/qt/qtframe.h"
#include "ui/view.h"

using namespace lv;
using namespace lv::ui;

namespace {

using lvtest::qtApp;

class VniDialog : public Dialog {
public:
    VniDialog()
        : Dialog(DialogTemplate{167,
                                Str("NHAÄP MAËT ÑÖÔØNG"),
                                Str("VNI-Helve"),
                                8,
                                169,
                                131,
                                {{1001, ControlKind::Static, Str("Cao ñoä"), 7, 7, 60, 10},
                                 {1072, ControlKind::Edit, {}, 70, 5, 60, 12},
                                 {1074, ControlKind::Edit, {}, 7, 22, 155, 80, cs::Multiline | cs::WantReturn},
                                 {1080, ControlKind::Combo, {}, 7, 105, 60, 60, cs::DropDownList},
                                 {IdOk, ControlKind::Button, Str("OK"), 70, 110, 40, 14, cs::DefaultButton},
                                 {IdCancel, ControlKind::Button, Str("Cancel"), 115, 110, 40, 14}}}) {}
    Str level = Str("12.5");
    Str grid = Str("-3.5\t2%\r\n3.5\t2%\r\n");

protected:
    bool onInitDialog() override {
        Dialog::onInitDialog();
        control(1080)->addString(Str("Þ150"));
        control(1080)->setCurSel(0);
        return true;
    }
    void doDataExchange(DataExchange& dx) override {
        dx.text(1072, level);
        dx.text(1074, grid);
    }
};

struct QtBackendTest : ::testing::Test {
    static void SetUpTestSuite() { qtApp(); }
};

TEST_F(QtBackendTest, DialogIsBuiltOffscreenAndDrawnToPng) {
    VniDialog d;
    const QImage image = qt::renderDialog(d);
    ASSERT_FALSE(image.isNull());
    EXPECT_GT(image.width(), 169); // dialog units are larger than pixels at this font
    EXPECT_GT(image.height(), 131);
    // Something besides the background was drawn.
    const QRgb background = image.pixel(image.width() - 2, 2);
    int differing = 0;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3) differing += image.pixel(x, y) != background;
    EXPECT_GT(differing, 50);
    const auto file = lvtest::processTempDir() / "lv_ui_dialog_167.png";
    ASSERT_TRUE(image.save(QString::fromStdString(file.string())));
    EXPECT_GT(std::filesystem::file_size(file), 500u);
    std::filesystem::remove(file);
    EXPECT_FALSE(d.isOpen()); // drawing it closed it again
}

TEST_F(QtBackendTest, WidgetsShowVniAsVietnameseAndMultiLineTextWithoutCr) {
    VniDialog d;
    auto window = qt::openDialogWindow(d);
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8("NHẬP MẶT ĐƯỜNG"));
    QLabel* label = nullptr;
    for (QLabel* l : window->findChildren<QLabel*>())
        if (l->property("lvId").toInt() == 1001) label = l;
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QString::fromUtf8("Cao độ"));
    auto* grid = window->findChildren<QPlainTextEdit*>().value(0);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->toPlainText(), QString("-3.5\t2%\n3.5\t2%\n"));
    auto* combo = window->findChildren<QComboBox*>().value(0);
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->currentText(), QString::fromUtf8("Þ150"));

    // Typing in the grid reaches the model with CR LF between the lines.
    grid->setPlainText("1\t2\n3\t4\n");
    EXPECT_EQ(d.itemText(1074), Str("1\t2\r\n3\t4\r\n"));
    // Code changing a control shows at once.
    d.setItemText(1072, Str("99"));
    EXPECT_EQ(window->findChildren<QLineEdit*>().value(0)->text(), QString("99"));
    window.reset();
    EXPECT_FALSE(d.isOpen());
}

// An image button shows the picture its number names, drawn at the picture's
// size or made smaller to fit the button; a number with no picture keeps the
// caption, as in the headless backend.
TEST_F(QtBackendTest, ImageButtonsShowTheirPicture) {
    addPicture(64001, Picture{40, 30, Str("Ab"), gdi::colors::blue, gdi::colors::yellow});
    addPicture(64002, Picture{400, 40, Str("Wide"), gdi::colors::red, gdi::colors::white});
    const struct {
        int image;
        int cx, cy; // dialog units
        bool picture;
        bool shrunk;
    } cases[] = {
        {64001, 60, 40, true, false},
        {64002, 60, 14, true, true},
        {64003, 60, 14, false, false},
        {0, 60, 14, false, false},
    };
    for (const auto& c : cases) {
        DialogTemplate t{900, Str("T"), Str("MS Shell Dlg"), 8, 120, 60, {}};
        t.controls.push_back({1062, ControlKind::Button, Str("&Font"), 5, 5, c.cx, c.cy, cs::Image});
        t.controls.back().image = c.image;
        Dialog d(t);
        auto window = qt::openDialogWindow(d);
        auto* button = window->findChildren<QPushButton*>().value(0);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(!button->icon().isNull(), c.picture) << c.image;
        EXPECT_EQ(button->text().isEmpty(), c.picture) << c.image;
        if (!c.picture) continue;
        const std::optional<Picture> p = findPicture(c.image);
        ASSERT_TRUE(p);
        const QSize full(p->width, p->height);
        EXPECT_EQ(button->iconSize() == full, !c.shrunk) << c.image;
        EXPECT_LT(button->iconSize().width(), button->width()) << c.image;
        EXPECT_LT(button->iconSize().height(), button->height()) << c.image;
        // The picture itself: paper at the corner, ink somewhere in the middle.
        const QImage image = button->icon().pixmap(full).toImage();
        ASSERT_EQ(image.size(), full);
        const QColor paper(p->paper.r, p->paper.g, p->paper.b);
        const QColor ink(p->ink.r, p->ink.g, p->ink.b);
        EXPECT_EQ(image.pixelColor(0, 0).rgb(), paper.rgb()) << c.image;
        bool inked = false;
        for (int y = 0; y < image.height() && !inked; ++y)
            for (int x = 0; x < image.width() && !inked; ++x) inked = image.pixelColor(x, y).rgb() == ink.rgb();
        EXPECT_TRUE(inked) << c.image;
        // Code changing the caption leaves the picture.
        d.setItemText(1062, Str("Other"));
        EXPECT_TRUE(button->text().isEmpty());
    }
}

class EmptyDoc : public Document {
public:
    void serialize(Archive&) override {}
};

// A sheet on a black ground with a red band across it, as the profile shows.
class BandView : public View {
public:
    void onPaint(gdi::DC& dc) override {
        dc.fillSolidRect(gdi::Rect{0, 0, 400, 300}, gdi::colors::black);
        dc.fillSolidRect(gdi::Rect{0, 100, 400, 120}, gdi::colors::red);
    }
};

// Marks drawn between paints through the window's context with an inverting
// raster operation show inverted on the window (not in the pen's or brush's
// colour), and drawing them again gives the window back as it was.
TEST_F(QtBackendTest, InvertedMarksOnTheViewWindowInvertAndDrawnTwiceVanish) {
    Application app{Str("lumvira")};
    EmptyDoc doc;
    Frame frame;
    BandView view;
    app.bind(doc, frame, view);
    auto window = qt::makeFrameWindow(app);
    window->resize(500, 400);
    window->show();
    QWidget* sheet = window->centralWidget();
    ASSERT_NE(sheet, nullptr);
    const QImage before = sheet->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(before.pixelColor(50, 50).rgb(), QColor(Qt::black).rgb());
    ASSERT_EQ(before.pixelColor(50, 110).rgb(), QColor(Qt::red).rgb());

    const struct {
        const char* what;
        gdi::Rop2 op;
        gdi::Color pen;
        bool square; // a mark square (white brush inside) or a line
    } cases[] = {
        {"line, not", gdi::Rop2::Not, gdi::colors::red, false},
        {"line, xor with white", gdi::Rop2::XorPen, gdi::colors::white, false},
        {"square, not", gdi::Rop2::Not, gdi::colors::black, true},
    };
    const QRgb white = QColor(Qt::white).rgb();
    const QRgb cyan = QColor(Qt::cyan).rgb();
    for (const auto& c : cases) {
        auto mark = [&] {
            auto dc = view.clientDC();
            ASSERT_TRUE(dc);
            dc->selectPen(gdi::Pen{gdi::PenStyle::Solid, 1, c.pen});
            dc->setROP2(c.op);
            if (c.square) {
                dc->rectangle(gdi::Rect{45, 95, 56, 126});
            } else {
                dc->moveTo({50, 20});
                dc->lineTo({50, 200});
            }
        };
        mark();
        QImage shown = sheet->grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(shown.pixelColor(50, 97).rgb(), white) << c.what; // black inverted
        EXPECT_EQ(shown.pixelColor(50, 110).rgb(), cyan) << c.what; // red inverted
        EXPECT_EQ(shown.pixelColor(60, 97).rgb(), QColor(Qt::black).rgb()) << c.what;
        mark();
        shown = sheet->grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(shown, before) << c.what;
    }
    window.reset();
}

class CountingDialog : public VniDialog {
public:
    CountingDialog() {
        on(1074, Notify::KillFocus, [this] { ++killFocus; });
    }
    int killFocus = 0;
};

TEST_F(QtBackendTest, LeavingAnEditInTheWindowFiresItsKillFocus) {
    CountingDialog d;
    auto window = qt::openDialogWindow(d);
    window->show();
    window->activateWindow();
    QApplication::processEvents();
    auto* grid = window->findChildren<QPlainTextEdit*>().value(0);
    auto* edit = window->findChildren<QLineEdit*>().value(0);
    grid->setFocus();
    QApplication::processEvents();
    if (!grid->hasFocus()) GTEST_SKIP() << "this platform gives no focus to offscreen windows";
    EXPECT_EQ(d.focusedId(), 1074);
    edit->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(d.focusedId(), 1072);
    EXPECT_EQ(d.killFocus, 1);
    window.reset();
}

TEST(QtFilters, FrameworkFiltersBecomeQtFilters) {
    EXPECT_EQ(qt::qtFilters(Str("lumvira Files (*.lvr)|*.lvr|All Files (*.*)|*.*||")),
              (QStringList{"lumvira Files (*.lvr)", "All Files (*.*)"}));
    EXPECT_EQ(qt::qtFilters(Str("Files (*.txt)|*.txt||")), (QStringList{"Files (*.txt)"}));
    EXPECT_EQ(qt::qtFilters(Str("Drawings|*.dxf;*.dwg||")), (QStringList{"Drawings (*.dxf *.dwg)"}));
    EXPECT_TRUE(qt::qtFilters(Str()).isEmpty());
}

TEST(QtKeys, KeyEventsBecomeChords) {
    struct Case {
        int key;
        Qt::KeyboardModifiers mods;
        const char* chord;
    } cases[] = {
        {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
        {Qt::Key_Delete, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+Delete"},
        {Qt::Key_F1, Qt::ShiftModifier, "Shift+F1"},
        {Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, "Ctrl+Num+"},
        {Qt::Key_5, Qt::AltModifier | Qt::KeypadModifier, "Alt+Num5"},
        {Qt::Key_5, Qt::AltModifier, "Alt+5"},
        {Qt::Key_PageDown, Qt::NoModifier, "PgDn"},
    };
    for (const auto& c : cases) EXPECT_EQ(keyChordText(qt::keyChordOf(c.key, c.mods)).toUtf8(), std::string(c.chord));
}

} // namespace

namespace {

// A summary box: a multi-line edit without "want return" and a default OK.
class SummaryDialog : public Dialog {
public:
    explicit SummaryDialog(unsigned style)
        : Dialog(DialogTemplate{136,
                                Str("KHOI LUONG"),
                                Str("Tahoma"),
                                8,
                                160,
                                100,
                                {{1000, ControlKind::Edit, {}, 5, 5, 150, 60, cs::Multiline | style},
                                 {IdOk, ControlKind::Button, Str("OK"), 60, 75, 40, 14, cs::DefaultButton}}}) {}
};

void press(QWidget* w, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Return, mods, QStringLiteral("\r"));
    QApplication::sendEvent(w, &down);
}

} // namespace

TEST_F(QtBackendTest, EnterInAMultiLineEditPressesTheDefaultButtonUnlessItWantsReturn) {
    struct Case {
        unsigned style;
        Qt::KeyboardModifiers mods;
        bool closes;
    };
    const Case cases[] = {
        {0, Qt::NoModifier, true},
        {0, Qt::ControlModifier, false},
        {cs::WantReturn, Qt::NoModifier, false},
    };
    for (const Case& c : cases) {
        SummaryDialog d(c.style);
        auto window = qt::openDialogWindow(d);
        auto* edit = window->findChildren<QPlainTextEdit*>().value(0);
        ASSERT_NE(edit, nullptr);
        edit->setPlainText("V = 125.50 m3");
        edit->moveCursor(QTextCursor::End);
        press(edit, c.mods);
        EXPECT_EQ(d.isEnded(), c.closes) << c.style << " " << c.mods.toInt();
        if (c.closes) {
            EXPECT_EQ(d.result(), IdOk);
            EXPECT_EQ(edit->toPlainText(), QString("V = 125.50 m3"));
        } else {
            EXPECT_EQ(edit->toPlainText(), QString("V = 125.50 m3\n"));
        }
        window.reset();
    }
}

namespace {

// What a message box showed: its window, its text and where its button was.
struct HopDaHien {
    bool hien = false;
    bool laHopCuaQt = false;
    QRect khung, nut;
    bool coChu = false;      // the whole text in one label
    bool dongNguyen = false; // each line after the first as wide as the label at most
};

// Runs the box through the backend, answers it with the standard button nut
// (or Escape when there is none) and tells what it showed.
int chayHop(const MessageRequest& hoi, QDialogButtonBox::StandardButton nut, HopDaHien& thay) {
    QTimer cho;
    cho.setInterval(10);
    QObject::connect(&cho, &QTimer::timeout, [&] {
        QWidget* hop = QApplication::activeModalWidget();
        if (!hop) return;
        cho.stop();
        thay.hien = true;
        thay.laHopCuaQt = qobject_cast<QMessageBox*>(hop) != nullptr;
        thay.khung = hop->frameGeometry();
        for (QLabel* l : hop->findChildren<QLabel*>()) {
            if (l->text() != qt::toQt(hoi.text)) continue;
            thay.coChu = true;
            thay.dongNguyen = true;
            const QStringList dong = l->text().split(u'\n');
            for (qsizetype i = 1; i < dong.size(); ++i)
                thay.dongNguyen =
                    thay.dongNguyen && l->fontMetrics().horizontalAdvance(dong[i]) <= l->contentsRect().width();
        }
        auto* cacNut = hop->findChild<QDialogButtonBox*>();
        QAbstractButton* b = cacNut ? cacNut->button(nut) : nullptr;
        if (b) {
            thay.nut = QRect(b->mapToGlobal(QPoint(0, 0)), b->size());
            b->click();
        } else {
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(hop, &esc);
        }
    });
    cho.start();
    qt::QtBackend backend;
    return backend.messageBox(hoi);
}

} // namespace

// The desktop names the designs an import could not keep, one section a line:
// with 300 of them the box used to grow far past the screen, its buttons out
// of reach. Every box fits the screen with its buttons; a long text scrolls,
// each line whole; a short box is Qt's own as before.
TEST_F(QtBackendTest, EveryMessageBoxFitsTheScreenWithItsButtons) {
    Str danhSach("Các mặt cắt sau của dự án đang mở không có trong file, thiết kế của chúng không được giữ lại:");
    for (int i = 1; i <= 300; ++i) danhSach += format("\nC%d Km%d+%03d", i, 149 + i / 50, (i % 50) * 20);
    using B = QDialogButtonBox;
    const struct {
        const char* ten;
        Str chu;
        Buttons nut;
        Icon hinh;
        B::StandardButton bam; // NoButton: Escape
        int traLoi;
        bool hopCuaQt;
    } cases[] = {
        {"300 names, OK", danhSach, Buttons::Ok, Icon::None, B::Ok, IdOk, false},
        {"300 names, OK, Escape", danhSach, Buttons::Ok, Icon::Warning, B::NoButton, IdOk, false},
        {"300 names, Yes No", danhSach, Buttons::YesNo, Icon::Question, B::No, IdNo, false},
        {"300 names, OK Cancel, Escape", danhSach, Buttons::OkCancel, Icon::Error, B::NoButton, IdCancel, false},
        {"one line", Str("MAT CAT TAI  KM0+100 DA CO ROI"), Buttons::OkCancel, Icon::None, B::Ok, IdOk, true},
    };
    const QRect manHinh = QGuiApplication::primaryScreen()->availableGeometry();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ten);
        HopDaHien thay;
        EXPECT_EQ(chayHop({c.chu, Str("lumvira"), c.nut, c.hinh}, c.bam, thay), c.traLoi);
        ASSERT_TRUE(thay.hien);
        EXPECT_EQ(thay.laHopCuaQt, c.hopCuaQt);
        EXPECT_TRUE(manHinh.contains(thay.khung)) << thay.khung.height() << " px on " << manHinh.height();
        if (c.bam != B::NoButton) {
            EXPECT_TRUE(manHinh.contains(thay.nut));
        }
        // The whole text is there, and no name is broken from its chainage.
        EXPECT_TRUE(thay.coChu);
        EXPECT_TRUE(thay.dongNguyen);
    }
}
