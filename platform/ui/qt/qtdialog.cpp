// Dialogs from control tables as Qt widgets. Dialog units become pixels from
// the dialog font's average character width (x / 4) and height (y / 8). The
// model in lv::ui::Dialog stays the truth: user input is copied into it at
// once and every change made by code is copied back to the widgets.
#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>
#include <map>

#include "gdi/faces.h"
#include "gdi/logfont.h"
#include "text/vni.h"
#include "ui/dialog.h"
#include "ui/pictures.h"
#include "ui/qt/qtbackend.h"

namespace lv::ui::qt {
namespace {

// The template's font as the platform the layouts were made for sizes it: the
// point size at 96 dots an inch, a whole number of pixels, in the installed
// face with the named face's metrics. Dialog units follow from it, so every
// control gets the room its text was laid out in.
QFont dialogFont(const DialogTemplate& t) {
    LogFont lf;
    setFaceName(lf, std::u16string_view(t.fontName));
    // A template without a usable size gets 8 points: 8 * 96 / 72 = 10.67, rounded to 11 pixels
    // and stored as -11.
    const int points = t.fontSize > 0 ? t.fontSize : 8;
    lf.lfHeight = -static_cast<int>(std::lround(points * 96.0 / 72.0));
    lf.lfWeight = 400;
    return lv::gdi::qtFontFor(lf, 1.0, 1.0, 96.0, nullptr);
}

QColor qtColour(gdi::Color c) { return QColor(c.r, c.g, c.b); }

// The picture drawn at its own size: its words in a bold face as large as the
// sheet holds, each line centred.
QPixmap pixmapOf(const Picture& picture) {
    // At least one pixel each way, because a painter cannot work on an empty pixmap.
    QPixmap pm(std::max(1, picture.width), std::max(1, picture.height));
    pm.fill(qtColour(picture.paper));
    const QString words = toQt(picture.words);
    const QRect sheet = pm.rect().adjusted(1, 1, -1, -1);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setStyleStrategy(QFont::PreferAntialias);
    // Starts at the full height of the sheet and shrinks until the words fit both ways. At 4
    // pixels it stops, whether they fit or not.
    int size = std::max(1, sheet.height());
    for (; size > 4; --size) {
        f.setPixelSize(size);
        const QRect need = QFontMetrics(f).boundingRect(sheet, Qt::AlignCenter, words);
        if (need.width() <= sheet.width() && need.height() <= sheet.height()) break;
    }
    // Set again because a loop that runs out leaves the font one size larger than the final value.
    f.setPixelSize(size);
    QPainter p(&pm);
    p.setFont(f);
    p.setPen(qtColour(picture.ink));
    p.drawText(sheet, Qt::AlignCenter, words);
    return pm;
}

// The window of one Dialog and its view. build() makes a widget for each control, the widgets'
// signals carry user input into the model and notify it, and controlChanged() carries the model
// back into the widgets. syncing_ keeps one direction from setting off the other, and movingFocus_
// does the same for the focus. A handler may end the dialog, so each notification is followed by
// finishIfEnded().
class DialogWindow : public QDialog, public DialogView {
public:
    DialogWindow(Dialog& d, QWidget* parent) : QDialog(parent), d_(d), vni_(d.usesVni()) {
        // The font comes first: the base units are measured from it, and px() and py() need those
        // before the size is set and the controls are built.
        setFont(dialogFont(d.dialogTemplate()));
        const QFontMetricsF fm(font());
        baseX_ = fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 52.0;
        baseY_ = fm.height();
        // With an ascent of 12 and marks reaching 14 above the baseline this gives 2; a face that
        // holds the marks within its ascent gives 0.
        marksAbove_ = std::max(
            0, static_cast<int>(std::ceil(-fm.tightBoundingRect(QStringLiteral("ẪỀỖỮẶ")).top() - fm.ascent())));
        const auto& t = d.dialogTemplate();
        setFixedSize(px(t.cx), py(t.cy));
        setWindowTitle(shown(d.caption()));
        // Handed by reference through all build() calls, so a radio button joins the group begun
        // by an earlier one.
        QButtonGroup* group = nullptr;
        for (const auto& c : d.controls()) build(*c, group);
    }

    // A window that is no longer the model's view leaves the model alone. Otherwise a dialog still
    // open ends as cancelled before it is told that its window is gone. The child widgets still
    // exist at this point, since the base class deletes them later.
    ~DialogWindow() override {
        if (d_.view() == this) {
            if (!d_.isEnded()) d_.endDialog(IdCancel);
            d_.windowClosed();
        }
    }

    // build() sets no texts or check marks, so this pass is what fills the widgets.
    void syncAll() {
        for (const auto& c : d_.controls()) controlChanged(*c);
    }

    // DialogView
    void controlChanged(Control& c) override {
        // An unknown id adds a null entry to the map, which the next line turns away.
        QWidget* w = widgets_[c.id()];
        // While syncing_ is set the change came from a widget that already shows it; writing it
        // back could move the caret.
        if (!w || syncing_) return;
        // Setting texts here can emit the same signals as typing, and disabling the focused widget
        // moves the focus. The flag keeps both from being reported as user actions.
        syncing_ = true;
        w->setEnabled(c.isEnabled());
        w->setVisible(c.isVisible());
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            // Set only when different, since setText() moves the caret and drops the selection.
            if (e->text() != shown(c.text())) e->setText(shown(c.text()));
            e->setMaxLength(c.limitText() > 0 ? c.limitText() : 32767);
            e->setReadOnly(c.spec().style & cs::ReadOnly);
        } else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
            // The model ends lines with CR LF and the widget with LF. Comparing without this step
            // would find a difference in every text of several lines and reset the caret each
            // time.
            Str lf = c.text();
            lf.replace(Str("\r\n"), Str("\n"));
            if (m->toPlainText() != shown(lf)) m->setPlainText(shown(lf));
            m->setReadOnly(c.spec().style & cs::ReadOnly);
        } else if (auto* b = qobject_cast<QCheckBox*>(w)) {
            b->setText(shown(c.text()));
            b->setChecked(c.check() != 0);
        } else if (auto* r = qobject_cast<QRadioButton*>(w)) {
            r->setText(shown(c.text()));
            r->setChecked(c.check() != 0);
        } else if (auto* cb = qobject_cast<QComboBox*>(w)) {
            QStringList items;
            for (const auto& s : c.items()) items << shown(s);
            QStringList now;
            for (int i = 0; i < cb->count(); ++i) now << cb->itemText(i);
            // Refilling resets the selection and the edit text, so the list is rebuilt only when
            // its items differ.
            if (now != items) {
                cb->clear();
                cb->addItems(items);
            }
            cb->setCurrentIndex(c.curSel());
            // Comes after the index, because choosing an item overwrites the edit field; the
            // model's own text has the last word.
            if (cb->isEditable() && cb->currentText() != shown(c.text())) cb->setEditText(shown(c.text()));
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            g->setTitle(withoutMnemonic(shown(c.text())));
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            l->setText(withoutMnemonic(shown(c.text())));
        } else if (auto* p = qobject_cast<QPushButton*>(w)) {
            // A button that got a picture in showPicture() keeps it without a caption beside it.
            if (p->icon().isNull()) p->setText(shown(c.text()));
        }
        syncing_ = false;
    }

    void captionChanged() override { setWindowTitle(shown(d_.caption())); }

    // The model asks for this move, so movingFocus_ stops the event filter from handing it back as
    // the user's.
    void focusChanged(int id) override {
        if (QWidget* w = widgets_[id]) {
            movingFocus_ = true;
            w->setFocus(Qt::OtherFocusReason);
            movingFocus_ = false;
        }
    }

    // Escape and the title bar's close button both arrive here. The model is asked first, and the
    // window closes only if the dialog has really ended, so a handler can keep it open.
    void reject() override {
        if (!d_.isEnded()) d_.userCancel();
        finishIfEnded();
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        // Enter in a multi-line edit that does not want it presses the
        // default button, as in any other control; Ctrl+Enter starts a line.
        if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
            if (enter && qobject_cast<QPlainTextEdit*>(o) && !o->property("lvWantReturn").toBool()) {
                // The line break is inserted by hand, and returning true keeps the widget from
                // handling the key as well.
                if (k->modifiers() & Qt::ControlModifier) {
                    static_cast<QPlainTextEdit*>(o)->insertPlainText(QStringLiteral("\n"));
                    return true;
                }
                pressDefaultButton();
                return true;
            }
        }
        // Reports only focus the user moved: changes made by focusChanged() or caused by
        // controlChanged() are left out.
        if (e->type() == QEvent::FocusIn && !movingFocus_ && !syncing_) {
            const int id = o->property("lvId").toInt();
            d_.userFocus(id);
            finishIfEnded();
        }
        return QDialog::eventFilter(o, e);
    }

private:
    int marksAbove_ = 0; // pixels of stacked marks above the ascent
    // Rounds to the nearest pixel: with a base width of 6, 7 units are 7 * 6 / 4 = 10.5 and become
    // 11 pixels.
    int px(int du) const { return static_cast<int>(du * baseX_ / 4.0 + 0.5); }
    int py(int du) const { return static_cast<int>(du * baseY_ / 8.0 + 0.5); }

    // Static texts and group titles mark a mnemonic with '&' and a literal one
    // with "&&"; a label with no buddy would show the marks themselves.
    static QString withoutMnemonic(const QString& s) {
        QString out;
        out.reserve(s.size());
        for (qsizetype i = 0; i < s.size(); ++i) {
            // Skips the mark and copies what follows: "&Name" gives "Name" and "A && B" gives "A &
            // B". A lone mark at the end is dropped.
            if (s[i] == u'&' && i + 1 < s.size()) ++i;
            else if (s[i] == u'&') continue;
            out += s[i];
        }
        return out;
    }

    // Widgets hold Unicode while the model may hold VNI text, so texts are compared in the shown
    // form; stored() is the way back.
    QString shown(const Str& s) const { return toQt(vni_ ? vniToUnicode(s) : s); }
    Str stored(const QString& s) const { return vni_ ? unicodeToVni(fromQt(s)) : fromQt(s); }

    // Does nothing while the window is hidden, so a dialog that ends during its opening is left to
    // the caller, as in runDialog().
    void finishIfEnded() {
        if (d_.isEnded() && isVisible()) done(d_.result());
    }

    // Clicks the first default button that is both enabled and visible, through the model and not
    // the widget. Without one the key has no effect.
    void pressDefaultButton() {
        for (const auto& c : d_.controls())
            if (c->kind() == ControlKind::Button && (c->spec().style & cs::DefaultButton) && c->isEnabled() &&
                c->isVisible()) {
                d_.userClick(c->id());
                finishIfEnded();
                return;
            }
    }

    void build(Control& c, QButtonGroup*& group) {
        const ControlSpec& s = c.spec();
        const int id = s.id;
        QWidget* w = nullptr;
        switch (s.kind) {
            case ControlKind::Static: {
                auto* l = new QLabel(this);
                l->setAlignment((s.style & cs::Center)  ? Qt::AlignHCenter | Qt::AlignTop
                                : (s.style & cs::Right) ? Qt::AlignRight | Qt::AlignTop
                                                        : Qt::AlignLeft | Qt::AlignTop);
                l->setWordWrap(true);
                if (s.style & cs::Border) l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
                w = l;
                break;
            }
            case ControlKind::Group: {
                auto* g = new QGroupBox(this);
                // Group boxes are siblings of the controls they frame, so they go to the bottom,
                // where they neither cover them nor take their clicks.
                g->lower();
                w = g;
                break;
            }
            case ControlKind::Edit:
                if (s.style & cs::Multiline) {
                    auto* m = new QPlainTextEdit(this);
                    m->setLineWrapMode(QPlainTextEdit::NoWrap);
                    m->setTabChangesFocus(true);
                    // Read by eventFilter() to decide whether Enter starts a line or presses the
                    // default button.
                    m->setProperty("lvWantReturn", (s.style & cs::WantReturn) != 0);
                    connect(m, &QPlainTextEdit::textChanged, this, [this, m, id] {
                        // textChanged also comes when controlChanged() sets the text. The
                        // single-line edit needs no such test, because textEdited comes from the
                        // user alone.
                        if (syncing_) return;
                        Str t = stored(m->toPlainText());
                        t.replace(Str("\n"), Str("\r\n"));
                        userChanged(id, t);
                    });
                    w = m;
                } else {
                    auto* e = new QLineEdit(this);
                    connect(e, &QLineEdit::textEdited, this, [this, e, id] { userChanged(id, stored(e->text())); });
                    w = e;
                }
                break;
            case ControlKind::Button: {
                auto* b = new QPushButton(this);
                // Otherwise a focused button would become the default and take Enter from the one
                // the template marks.
                b->setAutoDefault(false);
                b->setDefault(s.style & cs::DefaultButton);
                if (s.style & cs::Image) showPicture(*b, s);
                connect(b, &QPushButton::clicked, this, [this, id] {
                    d_.userClick(id);
                    finishIfEnded();
                });
                w = b;
                break;
            }
            case ControlKind::Check:
            case ControlKind::Radio: {
                QAbstractButton* b = nullptr;
                if (s.kind == ControlKind::Check) {
                    b = new QCheckBox(this);
                } else {
                    b = new QRadioButton(this);
                    // The first radio button opens a group, and each one with GroupStart opens the
                    // next. Only radio buttons are looked at, so the flag on another control does
                    // not split a group here.
                    if (!group || (s.style & cs::GroupStart)) {
                        group = new QButtonGroup(this);
                        group->setExclusive(true);
                    }
                    group->addButton(b);
                }
                connect(b, &QAbstractButton::clicked, this, [this, id] {
                    // Qt has already changed the state: copy the group into the model.
                    for (int other : d_.radioGroup(id)) syncCheck(other);
                    syncCheck(id);
                    d_.notify(id, Notify::Clicked);
                    finishIfEnded();
                });
                w = b;
                break;
            }
            case ControlKind::Combo: {
                auto* cb = new QComboBox(this);
                cb->setEditable(!(s.style & cs::DropDownList));
                // activated comes only from a choice by the user, not from setCurrentIndex(), and
                // the model has the new selection before either notification goes out.
                connect(cb, qOverload<int>(&QComboBox::activated), this, [this, id](int index) {
                    if (syncing_) return;
                    if (Control* m = d_.control(id)) m->setCurSel(index);
                    d_.notify(id, Notify::SelChange);
                    d_.notify(id, Notify::SelEndOk);
                    finishIfEnded();
                });
                if (cb->isEditable()) {
                    connect(cb, &QComboBox::editTextChanged, this, [this, cb, id] {
                        if (!syncing_) userChanged(id, stored(cb->currentText()));
                    });
                }
                w = cb;
                break;
            }
        }
        // A combo box's height in the table includes its drop-down list.
        const int height = s.kind == ControlKind::Combo ? std::max(py(12), w->sizeHint().height()) : py(s.cy);
        if (s.kind == ControlKind::Static && marksAbove_ > 0) {
            // Stacked marks of Vietnamese capitals (Ề, Ố) reach above the
            // face's ascent: the label starts that much higher, its text
            // where it was, so the marks are not cut; clicks pass through.
            w->setGeometry(px(s.x), py(s.y) - marksAbove_, px(s.cx), height + marksAbove_);
            static_cast<QLabel*>(w)->setContentsMargins(0, marksAbove_, 0, 0);
            w->setAttribute(Qt::WA_TransparentForMouseEvents);
        } else {
            w->setGeometry(px(s.x), py(s.y), px(s.cx), height);
        }
        // eventFilter() reads the id back from here when the widget gets the focus.
        w->setProperty("lvId", id);
        w->installEventFilter(this);
        // The map holds one widget for an id, so ids must differ for each widget to be reached.
        widgets_[id] = w;
    }

    // An image button shows its picture in place of the caption, made smaller
    // when the button is too small for it; without a picture the caption stays.
    void showPicture(QPushButton& b, const ControlSpec& s) {
        const std::optional<Picture> picture = findPicture(s.image);
        if (!picture) return;
        const QPixmap pm = pixmapOf(*picture);
        // Leaves 6 pixels for the button's edges, and never less than one pixel for the picture.
        const QSize room(std::max(1, px(s.cx) - 6), std::max(1, py(s.cy) - 6));
        b.setIcon(QIcon(pm));
        const bool fits = pm.width() <= room.width() && pm.height() <= room.height();
        // A 100 x 50 picture in a room of 44 x 44 becomes 44 x 22; one that fits is not enlarged.
        b.setIconSize(fits ? pm.size() : pm.size().scaled(room, Qt::KeepAspectRatio));
        // The caption is not drawn beside the picture, but assistive tools can still read it.
        b.setAccessibleName(shown(s.caption));
    }

    // Copies the widget's state into the model; the flag makes a controlChanged() set off by this
    // return at once.
    void syncCheck(int id) {
        auto* b = qobject_cast<QAbstractButton*>(widgets_[id]);
        Control* c = d_.control(id);
        if (!b || !c) return;
        syncing_ = true;
        c->setCheck(b->isChecked() ? 1 : 0);
        syncing_ = false;
    }

    void userChanged(int id, const Str& text) {
        Control* c = d_.control(id);
        if (!c) return;
        // The flag covers only the copy of the user's text. It must be off again before notify(),
        // or changes the handler makes to controls would not reach their widgets.
        syncing_ = true;
        c->setText(text);
        syncing_ = false;
        d_.notify(id, Notify::Change);
        finishIfEnded();
    }

    // Held by reference and used in the destructor, so the dialog must outlive its window.
    Dialog& d_;
    bool vni_;
    double baseX_ = 6;
    double baseY_ = 13;
    std::map<int, QWidget*> widgets_;
    bool syncing_ = false;
    bool movingFocus_ = false;
};

} // namespace

// The order matters: the widgets must exist before the dialog opens in them, and syncAll() then
// shows what the opening set. The dialog may already have ended on return, so callers that show
// the window should test for that.
std::unique_ptr<QDialog> openDialogWindow(Dialog& dialog, QWidget* parent) {
    auto w = std::make_unique<DialogWindow>(dialog, parent);
    dialog.windowOpened(w.get());
    w->syncAll();
    return w;
}

QImage renderDialog(Dialog& dialog) {
    auto w = openDialogWindow(dialog, nullptr);
    // The window is never shown, so the style has to be applied by hand before it is drawn. When
    // it goes out of scope its destructor closes the dialog.
    w->ensurePolished();
    QImage image(w->size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    w->render(&image);
    return image;
}

int QtBackend::runDialog(Dialog& dialog) {
    auto w = openDialogWindow(dialog, parent_);
    // A dialog that ended while opening is never shown.
    if (!dialog.isEnded()) w->exec();
    if (!dialog.isEnded()) dialog.endDialog(IdCancel);
    // Read before the window goes, so the destroy step cannot alter what is returned.
    const int result = dialog.result();
    w.reset(); // closes the dialog: the destroy step runs
    return result;
}

bool QtBackend::showModeless(Dialog& dialog) {
    auto w = openDialogWindow(dialog, parent_);
    w->show();
    // The callers do not pump messages while they work: draw once now.
    w->repaint();
    // Lets Qt handle the events still waiting from the showing, without entering a loop of its
    // own.
    QCoreApplication::processEvents();
    // The map owns the window from here until closeModeless() erases it.
    modeless_[&dialog] = std::move(w);
    return true;
}

void QtBackend::closeModeless(Dialog& dialog) {
    auto it = modeless_.find(&dialog);
    if (it == modeless_.end()) {
        // With no window held for it, the dialog is simply told that it is closed.
        dialog.windowClosed();
        return;
    }
    // Erasing deletes the window, and its destructor ends the dialog and reports the closing.
    modeless_.erase(it);
}

} // namespace lv::ui::qt
