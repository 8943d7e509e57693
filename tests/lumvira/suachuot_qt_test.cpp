// The mouse and the keys in the Qt window, offscreen, with synthesised
// events: wheel zoom, middle-button pan, the read-out, an accelerator over a
// menu mnemonic, and the toolbars' tooltips and prompts.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMouseEvent>
#include <QStatusTipEvent>
#include <QTest>
#include <QToolBar>
#include <QWheelEvent>

#include <filesystem>
#include <functional>
#include <memory>

#include "lumvira.h"
#include "lumviradoc.h"
#include "lumviraview.h"
#include "mainfrm.h"
#include "qt_app.h"
#include "ui/prompt.h"

using lv::Str;
using namespace lv::ui;

namespace {

namespace fs = std::filesystem;

using lvtest::qtApp;

// Qt events go to a real window, while message, dialog and file prompts are still answered by the
// headless backend.
class QtChuot : public ::testing::Test {
protected:
    // The QApplication has to exist before any widget is made, and the XDG variables must be set
    // before InitInstance, so that the program finds its folders under the temporary directory.
    void SetUp() override {
        qtApp();
        // The process id keeps test processes running side by side out of each other's folder.
        dir_ = fs::temp_directory_path() / ("lv_qtchuot_" + std::to_string(::getpid()));
        fs::create_directories(dir_ / "config");
        ::setenv("XDG_CONFIG_HOME", (dir_ / "config").c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", dir_.c_str(), 1);
        app_ = std::make_unique<ClumviraApp>();
        ASSERT_TRUE(app_->InitInstance(CommandLineInfo{}, true));
        w_ = app_->window();
        w_->resize(1200, 800);
        // Lets the resize and layout events through before positions in the central widget are
        // used.
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
        v_ = w_->centralWidget();
        ClumviraDoc& d = app_->document();
        d.phongtotd = 2.0f;
        d.tylextd = 1000.0f;
        d.tyleytd = 100.0f;
        d.gocxtd = 0.0f;
        d.dichxtd = 0;
        d.dichytd = 0;
    }
    void TearDown() override {
        // The program goes first, so it no longer runs when its directory is deleted.
        app_.reset();
        fs::remove_all(dir_);
    }

    // Qt tells apart the button that caused the event and the buttons held after it: a move has no
    // causing button, and a release no longer lists its own as held. sendEvent returns once the
    // event is handled.
    void mouse(QEvent::Type t, QPoint p, Qt::MouseButton b, Qt::MouseButtons held) {
        QMouseEvent e(t, QPointF(p), v_->mapToGlobal(QPointF(p)), b, held, Qt::NoModifier);
        QApplication::sendEvent(v_, &e);
    }
    // The delta goes in as the angle delta, where 120 is one notch; a positive one turns the wheel
    // up.
    void wheel(QPoint p, int delta) {
        QWheelEvent e(QPointF(p), v_->mapToGlobal(QPointF(p)), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(v_, &e);
    }
    // The client pixel whose sheet x is exactly x (pixels and 0.01 inch do not
    // line up one to one).
    QPoint pixelAt(int x, int y) {
        ClumviraView& view = app_->view();
        const lv::gdi::Point p = view.sheetToClient({x, y});
        // Rounding can put the converted pixel beside the wanted one, so the five pixels from two
        // left to two right are tried. Only x is matched.
        for (int dx = -2; dx <= 2; ++dx)
            if (view.diemlogic({p.x + dx, p.y}).x == x) return QPoint(p.x + dx, p.y);
        // A fatal assertion cannot be used in a function that returns a value, so the failure is
        // recorded and the unadjusted pixel returned.
        ADD_FAILURE() << "no pixel at " << x;
        return QPoint(p.x, p.y);
    }

    HeadlessBackend backend_;
    // Declared before app_, so that both backend members outlive the program: members are
    // destroyed in reverse order.
    BackendScope scope_{backend_};
    fs::path dir_;
    std::unique_ptr<ClumviraApp> app_;
    // Taken from app_ and not owned here; neither pointer may be used after TearDown.
    QMainWindow* w_ = nullptr;
    QWidget* v_ = nullptr;
};

} // namespace

TEST_F(QtChuot, MiddleDragOf37UnitsMovesTheOriginBy37) {
    ASSERT_TRUE(app_->dispatch(32905));
    const QPoint a = pixelAt(100, -100), b = pixelAt(137, -100);
    mouse(QEvent::MouseButtonPress, a, Qt::MiddleButton, Qt::MiddleButton);
    // The moves stop at 5/7 of the way and drift up to five pixels in y. The release supplies the
    // rest, so the result must depend on the end points alone: 137 - 100 = 37 along and 0 across.
    for (int i = 1; i <= 5; ++i)
        mouse(QEvent::MouseMove, QPoint(a.x() + (b.x() - a.x()) * i / 7, a.y() + i), Qt::NoButton, Qt::MiddleButton);
    mouse(QEvent::MouseButtonRelease, b, Qt::MiddleButton, Qt::NoButton);
    EXPECT_EQ(app_->document().dichxtd, 37);
    EXPECT_EQ(app_->document().dichytd, 0);
}

TEST_F(QtChuot, WheelZoomsTheProfileAndPagesTheSections) {
    ClumviraDoc& d = app_->document();
    ASSERT_TRUE(app_->dispatch(32905));
    d.dichxtd = 40;
    const QPoint p = pixelAt(300, -200);
    wheel(p, 120);
    EXPECT_EQ(d.phongtotd, 3.0f);
    // The profile point under the pointer stays put. It lies 260 units from the origin at zoom 2,
    // which is 390 at zoom 3, so the origin goes to 300 - 390 = -90.
    EXPECT_EQ(d.dichxtd, static_cast<int>(300.0f - (300.0f - 40.0f) / 2.0f * 3.0f));
    // At 9 a notch up changes neither zoom nor origin, while a notch down goes to 6.
    d.phongtotd = 9.0f;
    const int x = d.dichxtd;
    wheel(p, 120);
    EXPECT_EQ(d.phongtotd, 9.0f);
    EXPECT_EQ(d.dichxtd, x);
    wheel(p, -120);
    EXPECT_EQ(d.phongtotd, 6.0f);

    ASSERT_TRUE(app_->dispatch(32904));
    // Two sections: paging up from 1 reaches 0 and stays there on the second notch, and paging
    // down from 2 stays at 2.
    d.sotracngang = 2;
    d.tracnganghienhanh = 1;
    wheel(QPoint(50, 50), 120);
    wheel(QPoint(50, 50), 120);
    EXPECT_EQ(d.tracnganghienhanh, 0);
    d.tracnganghienhanh = 2;
    wheel(QPoint(50, 50), -120);
    EXPECT_EQ(d.tracnganghienhanh, 2);
}

TEST_F(QtChuot, ReadOutShowsChainageAndElevation) {
    ASSERT_TRUE(app_->dispatch(32905));
    // At zoom 1 a unit is a metre along and a tenth of a metre up, so (1234, -55) reads as KM1+234
    // and -5.5 m.
    app_->document().phongtotd = 1.0f;
    mouse(QEvent::MouseMove, pixelAt(1234, -55), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(app_->mainFrame().dialogBarText(CMainFrame::kTextToaDo).toUtf8(), "  KM1+234,H=-5.5m");
    QApplication::processEvents();
    bool shown = false;
    // The label is searched for by its text, which shows that the read-out reaches a widget and
    // not just the frame's stored string.
    for (QLabel* l : w_->findChildren<QLabel*>())
        if (l->text() == QString("  KM1+234,H=-5.5m")) shown = true;
    EXPECT_TRUE(shown);
}

TEST_F(QtChuot, AltXExportsRatherThanOpeningTheMenu) {
    // Each sheet's own export: the cross-section sheet asks for its page
    // layout (dialog 142), the profile for its file, the plan shows its notice.
    struct Case {
        int sheet;
        std::function<bool(const HeadlessBackend&)> ran;
    };
    const Case cases[] = {
        {32904, [](const HeadlessBackend& b) { return b.dialogs() == std::vector<int>{142}; }},
        {32905,
         [](const HeadlessBackend& b) {
             return b.dialogs().empty() && !b.events().empty() &&
                    b.events().back().kind == HeadlessBackend::Event::Kind::FileDialog;
         }},
        {32907,
         [](const HeadlessBackend& b) {
             return b.messages().size() == 1 &&
                    b.messages()[0].toUtf8().find("lumvira_zoz2015.arx") != std::string::npos;
         }},
    };
    // Key shortcuts are matched against the active window, so it has to be shown and activated
    // first.
    w_->show();
    w_->activateWindow();
    QApplication::setActiveWindow(w_);
    for (const Case& c : cases) {
        ASSERT_TRUE(app_->dispatch(c.sheet));
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
        // Cleared after the sheet switch, so the predicates see only what the key press caused.
        backend_.clear();
        // Message, dialog and file answers are prepared for every sheet alike, as the sheet
        // decides which is asked for.
        backend_.answerMessage(IdOk);
        backend_.answerDialog([](DialogDriver& dd) { dd.cancel(); });
        backend_.cancelFile();
        QTest::keyClick(w_, Qt::Key_X, Qt::AltModifier);
        QApplication::processEvents();
        EXPECT_TRUE(c.ran(backend_)) << c.sheet;
        // No menu popped up.
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << c.sheet;
    }
}

TEST_F(QtChuot, ToolbarsShowTooltipsAndPromptsNotNumbers) {
    ASSERT_TRUE(app_->dispatch(32905));
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    for (const char* name : {"toolbar128", "toolbar401"}) {
        auto* bar = w_->findChild<QToolBar*>(name);
        ASSERT_NE(bar, nullptr);
        for (QAction* a : bar->actions()) {
            if (a->isSeparator()) continue;
            // toInt sets the flag when the whole text is a number, the sign of a button labelled
            // with a bare number.
            bool so = false;
            a->toolTip().toInt(&so);
            EXPECT_FALSE(so) << a->toolTip().toStdString();
            EXPECT_FALSE(a->toolTip().isEmpty());
            EXPECT_FALSE(a->text().toInt(&so) && so);
        }
    }
    auto* bar = w_->findChild<QToolBar*>("toolbar128");
    QAction* first = bar->actions().front();
    EXPECT_EQ(first->toolTip(), QString("Tạo Đường Tự Nhiên"));
    EXPECT_EQ(first->statusTip(), QString("Tạo Đường Tự Nhiên"));
    // The window puts the status tip of what the pointer is on into the message pane.
    QStatusTipEvent tip(first->statusTip());
    QApplication::sendEvent(w_, &tip);
    EXPECT_EQ(app_->mainFrame().messageText().toUtf8(), "Tạo Đường Tự Nhiên");
    // An empty tip stands for the pointer leaving, which brings the idle text back.
    QStatusTipEvent leave{QString()};
    QApplication::sendEvent(w_, &leave);
    EXPECT_EQ(app_->mainFrame().messageText().toUtf8(), "For Help, press F1");
    // The picture is written for viewing; its content is not checked.
    w_->grab().save(QString::fromStdString(std::string(LV_BINARY_DIR) + "/suachuot_toolbar.png"));
}
