/*
 * Puts the application's frame on the screen as a QMainWindow, with the drawn sheet in the middle
 * and the menus, toolbars, dialog bar and status bar around it. The state lives in the framework's
 * models: their change calls copy it into widgets, and a chosen item or button goes back as a
 * command id. After a command the sheet is painted anew and the buttons are enabled or disabled
 * again, and a timer repeats that second step. Keys are caught for the whole application and tried
 * as accelerators before widgets get them, while mouse input goes straight to the current view.
 * The sheet is kept in a backing image, so temporary marks last until the next full paint.
 */
#include "ui/qt/qtframe.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QWheelEvent>

#include <map>

#include "gdi/painter_dc.h"
#include "ui/commandids.h"
#include "ui/qt/qtbackend.h"

namespace lv::ui::qt {

// Turns a Qt key into the framework's chord. An unknown key gives Key::None but keeps its
// modifiers, so callers test the key itself.
KeyChord keyChordOf(int k, Qt::KeyboardModifiers m) {
    KeyChord c;
    if (m & Qt::ShiftModifier) c.modifiers |= Shift;
    if (m & Qt::ControlModifier) c.modifiers |= Ctrl;
    if (m & Qt::AltModifier) c.modifiers |= Alt;
    const bool keypad = m & Qt::KeypadModifier;
    // Keypad digits have the same Qt codes as the top row and differ only by the modifier, so they
    // must be tested first. The sum relies on the ten keypad keys following each other in Key, as
    // the function keys below must too.
    if (keypad && k >= Qt::Key_0 && k <= Qt::Key_9) {
        c.key = static_cast<Key>(static_cast<int>(Key::Num0) + (k - Qt::Key_0));
    } else if (k >= Qt::Key_A && k <= Qt::Key_Z) {
        // Qt gives the capital's code for a letter key with or without Shift, so "a" and "A"
        // differ only in the modifiers.
        c.key = letterKey(static_cast<char>('A' + (k - Qt::Key_A)));
    } else if (k >= Qt::Key_0 && k <= Qt::Key_9) {
        c.key = letterKey(static_cast<char>('0' + (k - Qt::Key_0)));
    } else if (k >= Qt::Key_F1 && k <= Qt::Key_F12) {
        c.key = static_cast<Key>(static_cast<int>(Key::F1) + (k - Qt::Key_F1));
    } else {
        switch (k) {
            case Qt::Key_Backspace: c.key = Key::Backspace; break;
            case Qt::Key_Tab: c.key = Key::Tab; break;
            case Qt::Key_Return:
            case Qt::Key_Enter: c.key = Key::Enter; break;
            case Qt::Key_Escape: c.key = Key::Escape; break;
            case Qt::Key_Space: c.key = Key::Space; break;
            case Qt::Key_PageUp: c.key = Key::PageUp; break;
            case Qt::Key_PageDown: c.key = Key::PageDown; break;
            case Qt::Key_End: c.key = Key::End; break;
            case Qt::Key_Home: c.key = Key::Home; break;
            case Qt::Key_Left: c.key = Key::Left; break;
            case Qt::Key_Up: c.key = Key::Up; break;
            case Qt::Key_Right: c.key = Key::Right; break;
            case Qt::Key_Down: c.key = Key::Down; break;
            case Qt::Key_Insert: c.key = Key::Insert; break;
            case Qt::Key_Delete: c.key = Key::Delete; break;
            // The four arithmetic signs also tell the keypad from the main keys, so each can carry
            // its own accelerator.
            case Qt::Key_Plus: c.key = keypad ? Key::NumPlus : letterKey('+'); break;
            case Qt::Key_Minus: c.key = keypad ? Key::NumMinus : letterKey('-'); break;
            case Qt::Key_Asterisk: c.key = keypad ? Key::NumMultiply : letterKey('*'); break;
            case Qt::Key_Slash: c.key = keypad ? Key::NumDivide : letterKey('/'); break;
            default: c.key = Key::None;
        }
    }
    return c;
}

namespace {

// The tooltip of a button: the command's string after its line break.
QString buttonTip(Frame& frame, int id) { return toQt(frame.commandTip(id)); }

// The image beside a menu item: a tile coloured from its resource number with
// the item's initial, the same whether the item is checked or not.
QIcon itemIcon(int bitmap, const QString& label) {
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    // Number 10 gives the hue 470 % 360 = 110 and number 11 gives 157, so neighbours differ
    // clearly in colour.
    const QColor tile = QColor::fromHsv((bitmap * 47) % 360, 110, 200);
    p.setPen(tile.darker(150));
    p.setBrush(tile);
    p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
    QFont f = p.font();
    f.setPixelSize(10);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    QString initial;
    // Takes the first letter or digit and passes over marks before it; a label with neither leaves
    // the tile blank.
    for (const QChar c : label) {
        if (c.isLetterOrNumber()) {
            initial = c;
            break;
        }
    }
    p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, initial);
    return QIcon(pm);
}

// Built from the buttons still held, so when a button is released it is no longer in its own
// flags.
int mouseFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers m) {
    int f = 0;
    if (buttons & Qt::LeftButton) f |= MkLButton;
    if (buttons & Qt::RightButton) f |= MkRButton;
    if (buttons & Qt::MiddleButton) f |= MkMButton;
    if (m & Qt::ShiftModifier) f |= MkShift;
    if (m & Qt::ControlModifier) f |= MkControl;
    return f;
}

// False for other buttons, such as the side ones, and out is then not set; the callers drop those
// events.
bool mouseButton(Qt::MouseButton b, MouseButton& out) {
    switch (b) {
        case Qt::LeftButton: out = MouseButton::Left; return true;
        case Qt::RightButton: out = MouseButton::Right; return true;
        case Qt::MiddleButton: out = MouseButton::Middle; return true;
        default: return false;
    }
}

Qt::CursorShape cursorShape(Cursor c) {
    switch (c) {
        case Cursor::Cross: return Qt::CrossCursor;
        case Cursor::SizeAll: return Qt::SizeAllCursor;
        case Cursor::Hand: return Qt::PointingHandCursor;
        case Cursor::IBeam: return Qt::IBeamCursor;
        case Cursor::Wait: return Qt::WaitCursor;
        case Cursor::Arrow: break;
    }
    // The framework passes the cursor as a plain number, so one outside the list also ends as the
    // arrow.
    return Qt::ArrowCursor;
}

// The sheet on screen: painted into a backing image when invalidated and
// shown from it otherwise, so that marks drawn between paints (rubber bands,
// drag squares) stay until the next paint.
class ViewWidget : public QWidget {
public:
    ViewWidget(Application& app, QWidget* parent) : QWidget(parent), app_(app) {
        setFocusPolicy(Qt::StrongFocus);
        // Each paint covers the whole widget, so Qt need not clear the background first, which
        // avoids flicker.
        setAttribute(Qt::WA_OpaquePaintEvent);
        // Moves are reported with no button held too.
        setMouseTracking(true);
    }

    // Only notes that the picture is stale. Several calls before the next paint cost a single
    // render().
    void invalidate() {
        dirty_ = true;
        update();
    }

    // A context on the shown picture; the widget shows the change when it ends.
    std::unique_ptr<gdi::DC> clientDC() {
        // The picture must be current before marks go onto it, because a render() still due would
        // wipe them out.
        if (dirty_ || image_.size() != size()) render();
        // Draws into image_ itself and asks for update() at its end. invalidate() would be wrong
        // here, since the new paint would erase the marks just drawn. The context must be gone
        // before render() replaces the image.
        class WidgetDC : public gdi::PainterDC {
        public:
            WidgetDC(QImage& image, QWidget* w) : PainterDC(image), w_(w) {}
            ~WidgetDC() override { w_->update(); }

        private:
            QWidget* w_;
        };
        return std::make_unique<WidgetDC>(image_, this);
    }

    const QImage& picture() {
        if (dirty_ || image_.size() != size()) render();
        return image_;
    }

protected:
    void paintEvent(QPaintEvent*) override {
        // A changed size counts as stale too, so resizing paints the sheet anew.
        if (dirty_ || image_.size() != size()) render();
        QPainter(this).drawImage(0, 0, image_);
    }

    void mouseMoveEvent(QMouseEvent* e) override {
        // The view is looked up for each event, and without one the event has no effect.
        if (View* v = app_.view()) v->onMouseMove(mouseFlags(e->buttons(), e->modifiers()), point(e));
    }
    void mousePressEvent(QMouseEvent* e) override {
        MouseButton b;
        if (View* v = app_.view(); v && mouseButton(e->button(), b))
            v->onButtonDown(b, mouseFlags(e->buttons(), e->modifiers()), point(e));
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        MouseButton b;
        if (View* v = app_.view(); v && mouseButton(e->button(), b))
            v->onButtonUp(b, mouseFlags(e->buttons(), e->modifiers()), point(e));
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        MouseButton b;
        if (View* v = app_.view(); v && mouseButton(e->button(), b))
            v->onButtonDblClk(b, mouseFlags(e->buttons(), e->modifiers()), point(e));
    }
    void wheelEvent(QWheelEvent* e) override {
        View* v = app_.view();
        const int delta = e->angleDelta().y();
        // A purely sideways scroll has no vertical part and is not passed on.
        if (!v || delta == 0) return;
        const QPointF p = e->position();
        v->onMouseWheel(mouseFlags(e->buttons(), e->modifiers()), delta,
                        gdi::Point{static_cast<int>(p.x()), static_cast<int>(p.y())});
        e->accept();
    }

private:
    static gdi::Point point(QMouseEvent* e) {
        // Fractions are cut off, so 10.7 becomes 10.
        const QPointF p = e->position();
        return gdi::Point{static_cast<int>(p.x()), static_cast<int>(p.y())};
    }

    void render() {
        // At least one pixel each way, as Qt cannot paint on an empty image.
        image_ = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
        image_.fill(Qt::white);
        // Cleared before the view paints, so an invalidate() made during onPaint() leads to
        // another paint and is not lost.
        dirty_ = false;
        if (View* v = app_.view()) {
            gdi::PainterDC dc(image_);
            v->onPaint(dc);
        }
    }

    Application& app_;
    QImage image_;
    bool dirty_ = true;
};

// The frame's window: the FrameWindow methods bring model changes into the widgets, and run(), the
// key filter and the view widget bring the user's actions back. The bar and button lists pair
// widgets with command ids or model positions, so they must be rebuilt together with the widgets
// they point to.
class MainWindow : public QMainWindow, public FrameWindow {
public:
    // The application must already have its frame, which is dereferenced here.
    explicit MainWindow(Application& app) : app_(app), frame_(*app.frame()) {
        setAcceptDrops(true);
        // Made before setWindow(), because calls from the frame use view_ from then on.
        view_ = new ViewWidget(app, this);
        setCentralWidget(view_);
        frame_.setWindow(this);
        // Fills the window the first time through the same calls that later report changes.
        menuChanged();
        barsChanged();
        statusChanged();
        titleChanged();
        // Set on the application and not on one widget, so keys are seen whichever widget has the
        // focus.
        qApp->installEventFilter(this);
        idleUpdate();
        // Four times a second, so buttons also follow changes that no command run from here has
        // caused.
        idle_.setInterval(250);
        connect(&idle_, &QTimer::timeout, this, [this] { idleUpdate(); });
        idle_.start();
    }

    ~MainWindow() override {
        qApp->removeEventFilter(this);
        // Signs off only if this window is still the registered one, so a newer window stays in
        // place.
        if (frame_.window() == this) frame_.setWindow(nullptr);
    }

    // FrameWindow
    void menuChanged() override {
        // The same bar with new texts or states (the sheet popups, the section
        // item rewritten at every paint) is updated in place; popups fill
        // themselves when they open.
        Menu& m = frame_.menu();
        // The bar counts as the same when it has as many items as before, each of its old kind.
        // Texts, ids and states may all differ.
        bool same = static_cast<int>(top_.size()) == m.count();
        for (int i = 0; same && i < m.count(); ++i) same = top_[static_cast<size_t>(i)].second == m.at(i)->kind;
        if (same) {
            for (int i = 0; i < m.count(); ++i) {
                QAction* a = top_[static_cast<size_t>(i)].first;
                const MenuItem* item = m.at(i);
                if (item->isSeparator()) continue;
                a->setText(toQt(item->text));
                a->setEnabled(item->enabled);
            }
            return;
        }
        QMenuBar* bar = menuBar();
        bar->clear();
        // Emptied along with the bar, since it points to the bar's old actions.
        top_.clear();
        for (int i = 0; i < m.count(); ++i) {
            MenuItem* item = m.at(i);
            QAction* a = nullptr;
            if (item->isPopup()) {
                QMenu* popup = bar->addMenu(toQt(item->text));
                connect(popup, &QMenu::aboutToShow, this, [this, popup, i] {
                    // States are refreshed just before the popup is seen. The submenu is found by
                    // position, so no pointer into the model is kept between openings.
                    app_.updateMenu();
                    if (Menu* sub = frame_.menu().subMenu(i)) fill(popup, *sub);
                });
                fill(popup, *item->popup);
                a = popup->menuAction();
            } else if (item->isSeparator()) {
                a = bar->addSeparator();
            } else {
                a = bar->addAction(toQt(item->text));
                // The item's id may change with its text: look it up when chosen.
                connect(a, &QAction::triggered, this, [this, i] {
                    if (const MenuItem* it = frame_.menu().at(i); it && it->id != 0) run(it->id);
                });
            }
            a->setEnabled(item->enabled);
            top_.emplace_back(a, item->kind);
        }
    }

    void barsChanged() override {
        // Toolbars are built again only when their number changes; otherwise they are merely shown
        // or hidden.
        if (toolBars_.size() != frame_.toolBars().size()) buildToolBars();
        for (size_t i = 0; i < toolBars_.size(); ++i) toolBars_[i]->setVisible(frame_.toolBars()[i].visible);
        if (DialogBar* d = frame_.dialogBar()) {
            // Built when the frame first reports a dialog bar, then kept; later calls change its
            // visibility and texts.
            if (!dialogBar_) buildDialogBar(*d);
            dialogBar_->setVisible(d->visible);
            for (auto& [id, label] : barLabels_) label->setText(toQt(d->text(id)));
        }
    }

    void statusChanged() override {
        StatusBar& s = frame_.statusBar();
        // The labels are made in the first call alone, and later ones only set their texts.
        if (!message_) {
            message_ = new QLabel(this);
            statusBar()->addWidget(message_, 1);
            for (const auto& p : s.panes) {
                // The message pane is the stretching label at the left, so it gets no fixed pane
                // of its own.
                if (p.id == cmd::MessagePane) continue;
                auto* l = new QLabel(this);
                // Wide enough for the pane's sample text and 8 pixels more, so short texts do not
                // make the bar jump.
                l->setMinimumWidth(l->fontMetrics().horizontalAdvance(toQt(p.sizeText)) + 8);
                l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
                statusBar()->addPermanentWidget(l);
                panes_[p.id] = l;
            }
            // A height of zero leaves the status bar in Qt's own font.
            if (s.font.lfHeight != 0) {
                QFont f = statusBar()->font();
                QString face;
                for (char16_t c : s.font.lfFaceName) {
                    if (!c) break;
                    face += QChar(c);
                }
                if (!face.isEmpty()) f.setFamily(face);
                f.setPixelSize(std::abs(s.font.lfHeight));
                statusBar()->setFont(f);
            }
        }
        message_->setText(toQt(frame_.messageText()));
        for (auto& [id, label] : panes_) label->setText(toQt(frame_.paneText(id)));
    }

    void titleChanged() override { setWindowTitle(toQt(frame_.title())); }
    void viewInvalidated() override { view_->invalidate(); }
    std::unique_ptr<gdi::DC> viewClientDC() override { return view_->clientDC(); }
    void viewCaptureChanged(bool captured) override {
        // While grabbed, the view gets the mouse even outside its borders, so a drag can be
        // followed until the release.
        if (captured) view_->grabMouse();
        else view_->releaseMouse();
    }
    void viewCursorChanged(int cursor) override { view_->setCursor(cursorShape(static_cast<Cursor>(cursor))); }
    // Paints before returning, whereas viewInvalidated() waits for the event loop.
    void viewUpdate() override { view_->repaint(); }
    void showFrame(bool maximized) override {
        idleUpdate();
        // Without a window manager a maximise request is ignored; start at the
        // screen's available size so the sheet is not squeezed to the bars.
        if (QScreen* screen = QGuiApplication::primaryScreen()) resize(screen->availableGeometry().size());
        if (maximized) showMaximized();
        else show();
    }
    void closeFrame() override {
        closing_ = true;
        // Queued, so the handler that asked for the closing finishes before the window goes;
        // closing_ is what lets closeEvent() through.
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    }

protected:
    void closeEvent(QCloseEvent* e) override {
        if (closing_) {
            e->accept();
            return;
        }
        // A close by the user is refused and handed to the application as a wish to exit. The
        // window goes only once closeFrame() has been called.
        e->ignore();
        app_.onAppExit();
    }

    // The prompt of the item or button under the pointer goes to the message
    // pane; leaving it puts the idle text back.
    bool event(QEvent* e) override {
        if (e->type() == QEvent::StatusTip) {
            frame_.setMessageText(fromQt(static_cast<QStatusTipEvent*>(e)->tip()));
            // Ends here because QMainWindow would write the tip into the status bar itself and
            // cover the message label.
            return true;
        }
        return QMainWindow::event(e);
    }

    void dragEnterEvent(QDragEnterEvent* e) override {
        // Any URL is let in here; whether it names a local file is tested at the drop.
        if (e->mimeData()->hasUrls()) e->acceptProposedAction();
    }

    void dropEvent(QDropEvent* e) override {
        for (const QUrl& url : e->mimeData()->urls()) {
            if (url.isLocalFile()) {
                e->acceptProposedAction();
                app_.openDocumentFile(fromQt(url.toLocalFile()));
                return; // one document at a time
            }
        }
    }

    bool eventFilter(QObject* o, QEvent* e) override {
        // An accelerator wins over a menu mnemonic with the same key (Alt+X):
        // claiming the shortcut turns it into a key press, taken below.
        if (e->type() == QEvent::ShortcutOverride && isActiveWindow() && !QApplication::activeModalWidget() &&
            !QApplication::activePopupWidget()) {
            auto* k = static_cast<QKeyEvent*>(e);
            const KeyChord chord = keyChordOf(k->key(), k->modifiers());
            if (chord.key != Key::None && frame_.accelerators().find(chord) != 0) {
                e->accept();
                return true;
            }
        }
        // Keys belong to an open popup or modal dialog, and to other windows while this one is not
        // active.
        if (e->type() == QEvent::KeyPress && isActiveWindow() && !QApplication::activeModalWidget() &&
            !QApplication::activePopupWidget()) {
            auto* k = static_cast<QKeyEvent*>(e);
            const KeyChord chord = keyChordOf(k->key(), k->modifiers());
            // A chord the application uses stops here; others go on to the focused widget.
            if (chord.key != Key::None && app_.keyDown(chord)) {
                view_->invalidate();
                idleUpdate();
                return true;
            }
        }
        return QMainWindow::eventFilter(o, e);
    }

private:
    void run(int id) {
        // The command runs first, since it decides what the sheet and the buttons must show
        // afterwards. The sheet is painted anew whatever the command did.
        app_.dispatch(id);
        view_->invalidate();
        idleUpdate();
    }

    void fill(QMenu* menu, Menu& model) {
        // Rebuilt from the model at each opening, and submenus are filled in the same pass by
        // recursion.
        menu->clear();
        for (int i = 0; i < model.count(); ++i) {
            MenuItem* item = model.at(i);
            if (item->isSeparator()) {
                menu->addSeparator();
            } else if (item->isPopup()) {
                QMenu* sub = menu->addMenu(toQt(item->text));
                sub->setEnabled(item->enabled);
                if (item->bitmap != 0) sub->setIcon(itemIcon(item->bitmap, toQt(menuLabel(item->text))));
                fill(sub, *item->popup);
            } else {
                QAction* a = menu->addAction(toQt(item->text));
                a->setEnabled(item->enabled);
                a->setStatusTip(toQt(frame_.commandPrompt(item->id)));
                // Only a checked item is checkable, so others show no empty box. Qt flips the mark
                // at a click, and the next fill() sets it from the model again.
                a->setCheckable(item->checked);
                a->setChecked(item->checked);
                if (item->bitmap != 0) a->setIcon(itemIcon(item->bitmap, toQt(menuLabel(item->text))));
                // A copy of the id, so the action does not depend on the model's item staying in
                // place.
                const int id = item->id;
                connect(a, &QAction::triggered, this, [this, id] { run(id); });
            }
        }
    }

    void buildToolBars() {
        for (QToolBar* t : toolBars_) delete t;
        toolBars_.clear();
        // The actions belong to the deleted toolbars, so their pointers must go too, or
        // idleUpdate() would use them.
        buttons_.clear();
        for (const ToolBar& model : frame_.toolBars()) {
            auto* t = new QToolBar(toQt(model.title), this);
            t->setObjectName(QString("toolbar%1").arg(model.id));
            t->setToolButtonStyle(Qt::ToolButtonIconOnly);
            t->setIconSize(QSize(16, 16));
            for (int id : model.buttons) {
                // An id of 0 in the list stands for a separator.
                if (id == 0) {
                    t->addSeparator();
                    continue;
                }
                // The text stays empty, so the tile's initial and the tooltip both come from the
                // command's tip.
                QAction* a = t->addAction(itemIcon(id, buttonTip(frame_, id)), QString());
                a->setToolTip(buttonTip(frame_, id));
                a->setStatusTip(toQt(frame_.commandPrompt(id)));
                connect(a, &QAction::triggered, this, [this, id] { run(id); });
                buttons_.emplace_back(a, id);
            }
            addToolBar(Qt::TopToolBarArea, t);
            // Kept in the order of the model, because barsChanged() pairs the two lists by index.
            toolBars_.push_back(t);
        }
    }

    void buildDialogBar(DialogBar& d) {
        dialogBar_ = new QToolBar(toQt(d.title), this);
        dialogBar_->setObjectName("dialogbar");
        auto* strip = new QWidget(dialogBar_);
        QFont f = strip->font();
        if (!d.layout.fontName.isEmpty()) f.setFamily(toQt(d.layout.fontName));
        if (d.layout.fontSize > 0) f.setPointSize(d.layout.fontSize);
        strip->setFont(f);
        // The bar is laid out in dialog units of its own font: with an average width of 6, 40
        // units are 40 * 6 / 4 = 60 pixels.
        const QFontMetricsF fm(f);
        const double bx =
            fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 52.0;
        const double by = fm.height();
        auto px = [bx](int du) { return static_cast<int>(du * bx / 4.0 + 0.5); };
        auto py = [by](int du) { return static_cast<int>(du * by / 8.0 + 0.5); };
        // The controls are placed by coordinates and no layout manages them, so the strip has to
        // state its size itself.
        strip->setFixedSize(px(d.layout.cx), py(d.layout.cy));
        for (const ControlSpec& c : d.layout.controls) {
            const QRect r(px(c.x), py(c.y), px(c.cx), py(c.cy));
            if (c.kind == ControlKind::Button) {
                auto* b = new QToolButton(strip);
                // Without an image number the command id picks the colour, as it does on the
                // toolbars.
                b->setIcon(itemIcon(c.image != 0 ? c.image : c.id, buttonTip(frame_, c.id)));
                b->setToolTip(buttonTip(frame_, c.id));
                b->setStatusTip(toQt(frame_.commandPrompt(c.id)));
                b->setGeometry(r);
                const int id = c.id;
                connect(b, &QToolButton::clicked, this, [this, id] { run(id); });
                barButtons_.emplace_back(b, id);
            } else {
                // Controls of other kinds become labels. They are empty until barsChanged() writes
                // their texts, looked up by id.
                auto* l = new QLabel(strip);
                l->setAlignment((c.style & cs::Center) ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
                l->setGeometry(r);
                barLabels_[c.id] = l;
            }
        }
        dialogBar_->addWidget(strip);
        // The dialog bar takes a row of its own, so the toolbars keep every button.
        addToolBarBreak(Qt::TopToolBarArea);
        addToolBar(Qt::TopToolBarArea, dialogBar_);
    }

    // What the framework does when idle: buttons and panes follow their commands.
    void idleUpdate() {
        // Each button asks the application whether its command is enabled, so no state is stored
        // that could grow stale.
        for (auto& [a, id] : buttons_) a->setEnabled(app_.isEnabled(id));
        for (auto& [b, id] : barButtons_) b->setEnabled(app_.isEnabled(id));
        app_.updateStatus();
    }

    Application& app_;
    // Application and frame are held by reference, and the destructor still uses the frame, so
    // both must outlive the window.
    Frame& frame_;
    // The kind is stored beside the action so that menuChanged() can tell whether the bar kept its
    // shape.
    std::vector<std::pair<QAction*, MenuItem::Kind>> top_;
    std::vector<QToolBar*> toolBars_;
    std::vector<std::pair<QAction*, int>> buttons_;
    QToolBar* dialogBar_ = nullptr;
    std::vector<std::pair<QToolButton*, int>> barButtons_;
    std::map<int, QLabel*> barLabels_;
    QLabel* message_ = nullptr;
    std::map<int, QLabel*> panes_;
    QTimer idle_;
    bool closing_ = false;
    ViewWidget* view_ = nullptr;
};

} // namespace

// The caller owns the window, while the frame keeps only a plain pointer that the destructor
// clears.
std::unique_ptr<QMainWindow> makeFrameWindow(Application& app) { return std::make_unique<MainWindow>(app); }

} // namespace lv::ui::qt
