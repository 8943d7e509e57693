#include "ui/qt/qtbackend.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>

#include "ui/dialog.h"

namespace lv::ui::qt {

QString toQt(const Str& s) { return QString::fromUtf16(s.units().data(), static_cast<qsizetype>(s.units().size())); }

Str fromQt(const QString& s) {
    return Str(std::u16string(reinterpret_cast<const char16_t*>(s.utf16()), static_cast<size_t>(s.size())));
}

QStringList qtFilters(const Str& filter) {
    QStringList out;
    const QStringList parts = toQt(filter).split(u'|');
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

QtBackend::QtBackend() = default;
QtBackend::~QtBackend() = default;

Str QtBackend::clipboardText() const { return fromQt(QGuiApplication::clipboard()->text()); }

void QtBackend::setClipboardText(const Str& text) { QGuiApplication::clipboard()->setText(toQt(text)); }

int QtBackend::messageBox(const MessageRequest& request) {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    switch (request.icon) {
        case Icon::None: icon = QMessageBox::NoIcon; break;
        case Icon::Information: icon = QMessageBox::Information; break;
        case Icon::Warning: icon = QMessageBox::Warning; break;
        case Icon::Error: icon = QMessageBox::Critical; break;
        case Icon::Question: icon = QMessageBox::Question; break;
    }
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    switch (request.buttons) {
        case Buttons::Ok: buttons = QMessageBox::Ok; break;
        case Buttons::OkCancel: buttons = QMessageBox::Ok | QMessageBox::Cancel; break;
        case Buttons::YesNo: buttons = QMessageBox::Yes | QMessageBox::No; break;
        case Buttons::YesNoCancel: buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel; break;
    }
    const Str caption = request.caption.isEmpty() ? applicationTitle() : request.caption;
    QMessageBox box(icon, toQt(caption), toQt(request.text), buttons, parent_);
    switch (box.exec()) {
        case QMessageBox::Ok: return IdOk;
        case QMessageBox::Yes: return IdYes;
        case QMessageBox::No: return IdNo;
        default: return request.buttons == Buttons::YesNo ? IdNo : IdCancel;
    }
}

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
    if (!name.isEmpty() && !name.contains(u'*') && !name.contains(u'?')) dlg.selectFile(name);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return false;
    path = fromQt(dlg.selectedFiles().first());
    return true;
}

bool QtBackend::fontDialog(LogFont& font) {
    QFont initial;
    QString face;
    for (char16_t c : font.lfFaceName) {
        if (!c) break;
        face += QChar(c);
    }
    if (!face.isEmpty()) initial.setFamily(face);
    if (font.lfHeight != 0) initial.setPixelSize(std::abs(font.lfHeight));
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
    font.lfHeight = -pixels;
    font.lfWidth = 0;
    font.lfWeight = chosen.bold() ? 700 : 400;
    font.lfItalic = chosen.italic() ? 1 : 0;
    font.lfUnderline = chosen.underline() ? 1 : 0;
    font.lfStrikeOut = chosen.strikeOut() ? 1 : 0;
    font.lfFaceName.fill(0);
    const QString family = chosen.family();
    for (qsizetype i = 0; i < family.size() && i < 31; ++i)
        font.lfFaceName[static_cast<size_t>(i)] = family[i].unicode();
    return true;
}

void QtBackend::setWaitCursor(bool on) {
    if (on) QApplication::setOverrideCursor(Qt::WaitCursor);
    else QApplication::restoreOverrideCursor();
}

} // namespace lv::ui::qt
