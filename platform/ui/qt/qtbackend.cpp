/*
 * Shows the framework's message boxes, file dialogs and font dialogs as modal Qt widgets, and
 * reaches the clipboard and the wait cursor. Small helpers turn each request into Qt values, the
 * dialog runs until the user answers, and the answer goes back as a framework id, a path or a
 * rewritten font. A message box is first measured with an unseen probe, which decides between
 * QMessageBox and a scrolling dialog. Both end with the same Qt button codes, so a single switch
 * can translate them.
 */
#include "ui/qt/qtbackend.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

#include <optional>

#include "ui/dialog.h"

namespace lv::ui::qt {

// The length is passed along, so the text needs no terminator and is not cut at a null inside it.
QString toQt(const Str& s) { return QString::fromUtf16(s.units().data(), static_cast<qsizetype>(s.units().size())); }

// The units are copied, so the result does not depend on the life of s.
Str fromQt(const QString& s) {
    return Str(std::u16string(reinterpret_cast<const char16_t*>(s.utf16()), static_cast<size_t>(s.size())));
}

// For example "Text (*.txt)|*.txt;*.log||" splits into four parts, the last two empty, and gives
// the single entry "Text (*.txt *.log)".
QStringList qtFilters(const Str& filter) {
    QStringList out;
    const QStringList parts = toQt(filter).split(u'|');
    // Parts are taken in pairs; a last description without patterns is dropped, and an empty
    // description ends the list.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty()) break;
        QString desc = parts[i];
        QString patterns = parts[i + 1];
        patterns.replace(u';', u' ');
        // Qt reads the patterns from the parentheses of the text.
        const qsizetype open = desc.lastIndexOf(u'(');
        if (open >= 0 && desc.endsWith(u')')) desc = desc.left(open).trimmed();
        out << desc + " (" + patterns + ")";
    }
    return out;
}

// Constructor and destructor are defined here, where QDialog is complete: the header only declares
// it, and the map of owned windows needs the full type to delete them.
QtBackend::QtBackend() = default;
QtBackend::~QtBackend() = default;

Str QtBackend::clipboardText() const { return fromQt(QGuiApplication::clipboard()->text()); }

void QtBackend::setClipboardText(const Str& text) { QGuiApplication::clipboard()->setText(toQt(text)); }

namespace {

QMessageBox::Icon qtIcon(Icon icon) {
    switch (icon) {
        case Icon::None: return QMessageBox::NoIcon;
        case Icon::Information: return QMessageBox::Information;
        case Icon::Warning: return QMessageBox::Warning;
        case Icon::Error: return QMessageBox::Critical;
        case Icon::Question: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// The scrolling box is a plain QDialog without an icon of its own, so its picture comes from the
// style; no value means that no icon label is made.
std::optional<QStyle::StandardPixmap> iconPicture(Icon icon) {
    switch (icon) {
        case Icon::None: return std::nullopt;
        case Icon::Information: return QStyle::SP_MessageBoxInformation;
        case Icon::Warning: return QStyle::SP_MessageBoxWarning;
        case Icon::Error: return QStyle::SP_MessageBoxCritical;
        case Icon::Question: return QStyle::SP_MessageBoxQuestion;
    }
    return std::nullopt;
}

QMessageBox::StandardButtons qtButtons(Buttons buttons) {
    switch (buttons) {
        case Buttons::Ok: return QMessageBox::Ok;
        case Buttons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
        case Buttons::YesNo: return QMessageBox::Yes | QMessageBox::No;
        case Buttons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

// Room kept for the window's title bar, which the box's own size leaves out.
constexpr int kTitleBar = 40;

// The available geometry leaves out panels and docks. Without a screen a fixed area stands in, so
// the size sums that follow still work.
QRect screenArea(QWidget* parent) {
    QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

// Whether Qt's own box fits the screen: it takes its size only as it shows.
bool fitsScreen(const MessageRequest& request, const QString& caption, QWidget* parent, const QRect& area) {
    QMessageBox probe(qtIcon(request.icon), caption, toQt(request.text), qtButtons(request.buttons), parent);
    // Lets show() do the full layout, which settles the size, without anything appearing on the
    // screen.
    probe.setAttribute(Qt::WA_DontShowOnScreen);
    probe.show();
    const QSize size = probe.size();
    probe.hide();
    // On a 1024 x 768 area a box may be at most 1024 wide and 768 - 40 = 728 high.
    return size.height() + kTitleBar <= area.height() && size.width() <= area.width();
}

// A box whose text scrolls between the icon and the buttons, sized to the
// screen; it ends with the QMessageBox::StandardButton clicked.
std::unique_ptr<QDialog> scrollingBox(const MessageRequest& request, const QString& caption, QWidget* parent,
                                      const QRect& area) {
    auto box = std::make_unique<QDialog>(parent);
    box->setWindowTitle(caption);
    auto* layout = new QVBoxLayout(box.get());
    auto* row = new QHBoxLayout;
    // The stretch gives all spare height to the text row; the buttons below keep theirs.
    layout->addLayout(row, 1);
    if (const auto picture = iconPicture(request.icon)) {
        QStyle* style = box->style();
        const int side = style->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, box.get());
        auto* icon = new QLabel;
        icon->setPixmap(style->standardIcon(*picture, nullptr, box.get()).pixmap(side, side));
        row->addWidget(icon, 0, Qt::AlignTop);
    }
    auto* text = new QLabel(toQt(request.text));
    text->setObjectName("messageText");
    // Without this Qt would guess the format, and a message holding tags would be shown as rich
    // text.
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* scroll = new QScrollArea;
    scroll->setWidget(text);
    // The label follows the width of the pane and wraps in it, so only the height ever needs
    // scrolling.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    row->addWidget(scroll, 1);
    // Both Qt classes use the same numbers for their standard buttons, so the set can pass through
    // an int.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::StandardButtons(qtButtons(request.buttons).toInt()));
    layout->addWidget(buttons);
    QDialog* d = box.get();
    QObject::connect(buttons, &QDialogButtonBox::clicked, d,
                     [d, buttons](QAbstractButton* b) { d->done(buttons->standardButton(b)); });
    // On a 1920 x 1080 area the box gets at least 640 x 540 and at most 1920 x 1040.
    const QSize size = box->sizeHint().expandedTo(QSize(area.width() / 3, area.height() / 2));
    box->resize(size.boundedTo(QSize(area.width(), area.height() - kTitleBar)));
    return box;
}

// Qt's own box, or the scrolling one when Qt's would not fit the screen; either
// ends with the QMessageBox::StandardButton clicked.
std::unique_ptr<QDialog> messageWindow(const MessageRequest& request, QWidget* parent) {
    const QString caption = toQt(request.caption.isEmpty() ? applicationTitle() : request.caption);
    const QRect area = screenArea(parent);
    if (!fitsScreen(request, caption, parent, area)) return scrollingBox(request, caption, parent, area);
    return std::make_unique<QMessageBox>(qtIcon(request.icon), caption, toQt(request.text), qtButtons(request.buttons),
                                         parent);
}

} // namespace

int QtBackend::messageBox(const MessageRequest& request) {
    const std::unique_ptr<QDialog> box = messageWindow(request, parent_);
    switch (box->exec()) {
        case QMessageBox::Ok: return IdOk;
        case QMessageBox::Yes: return IdYes;
        case QMessageBox::No: return IdNo;
        // Cancel lands here too, as does Escape in the scrolling box, which ends it with 0 and not
        // with a button code.
        default:
            // Closed without a button: a box that offers OK alone was read.
            if (request.buttons == Buttons::Ok) return IdOk;
            // A box without a Cancel button must not answer with one, so dismissing a yes/no
            // question counts as No.
            return request.buttons == Buttons::YesNo ? IdNo : IdCancel;
    }
}

// Leaves path untouched unless the user accepts a file.
bool QtBackend::fileDialog(const FileDialogRequest& request, Str& path) {
    QFileDialog dlg(parent_);
    dlg.setAcceptMode(request.open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dlg.setFileMode(request.open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (!request.title.isEmpty()) dlg.setWindowTitle(toQt(request.title));
    const QStringList filters = qtFilters(request.filter);
    if (!filters.isEmpty()) dlg.setNameFilters(filters);
    if (!request.defaultExt.isEmpty()) dlg.setDefaultSuffix(toQt(request.defaultExt));
    if (!request.overwritePrompt) dlg.setOption(QFileDialog::DontConfirmOverwrite);
    const QString name = toQt(request.fileName);
    // A name with wildcards, such as "*.txt", is a pattern and no file to preselect.
    if (!name.isEmpty() && !name.contains(u'*') && !name.contains(u'?')) dlg.selectFile(name);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return false;
    path = fromQt(dlg.selectedFiles().first());
    return true;
}

// Uses font as the starting choice and overwrites it only when the user accepts.
bool QtBackend::fontDialog(LogFont& font) {
    QFont initial;
    QString face;
    for (char16_t c : font.lfFaceName) {
        if (!c) break;
        face += QChar(c);
    }
    if (!face.isEmpty()) initial.setFamily(face);
    // Only the size of the height counts here, not its sign; zero keeps Qt's default size.
    if (font.lfHeight != 0) initial.setPixelSize(std::abs(font.lfHeight));
    // Weights fold into two steps: 500 starts as normal and 600 as bold, and an accepted font is
    // stored as 400 or 700.
    initial.setWeight(font.lfWeight >= 600 ? QFont::Bold : QFont::Normal);
    initial.setItalic(font.lfItalic != 0);
    initial.setUnderline(font.lfUnderline != 0);
    initial.setStrikeOut(font.lfStrikeOut != 0);
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, initial, parent_);
    if (!ok) return false;
    // Heights as the screen gives them at 96 dots an inch: -13 for 10 points.
    const int pixels =
        chosen.pixelSize() > 0 ? chosen.pixelSize() : static_cast<int>(chosen.pointSizeF() * 96.0 / 72.0 + 0.5);
    // 12 points become 12 * 96 / 72 + 0.5 = 16.5, cut to 16 and stored as -16.
    font.lfHeight = -pixels;
    font.lfWidth = 0;
    font.lfWeight = chosen.bold() ? 700 : 400;
    font.lfItalic = chosen.italic() ? 1 : 0;
    font.lfUnderline = chosen.underline() ? 1 : 0;
    font.lfStrikeOut = chosen.strikeOut() ? 1 : 0;
    // Clearing first removes what is left of a longer old name and ends the new one, which is cut
    // at 31 units.
    font.lfFaceName.fill(0);
    const QString family = chosen.family();
    for (qsizetype i = 0; i < family.size() && i < 31; ++i)
        font.lfFaceName[static_cast<size_t>(i)] = family[i].unicode();
    return true;
}

// Qt stacks override cursors, so every call with true needs a matching call with false before the
// old cursor returns.
void QtBackend::setWaitCursor(bool on) {
    if (on) QApplication::setOverrideCursor(Qt::WaitCursor);
    else QApplication::restoreOverrideCursor();
}

} // namespace lv::ui::qt
