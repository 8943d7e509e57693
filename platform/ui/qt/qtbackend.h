#pragma once
// The Qt backend of the framework layer: message boxes, file and font
// dialogs, the wait cursor and dialogs built from their control tables, shown
// as Qt widgets. Needs a QApplication.
#include <QImage>
#include <QString>

#include <map>
#include <memory>

#include "ui/prompt.h"

class QDialog;
class QWidget;

namespace lv::ui::qt {

QString toQt(const Str& s);
Str fromQt(const QString& s);

// The Qt filter list of a "Desc (*.x)|*.x|...||" filter text.
QStringList qtFilters(const Str& filter);

// A message box whose text would make it taller or wider than the screen shows
// the text in a pane that scrolls, above the same buttons.
class QtBackend : public Backend {
public:
    QtBackend();
    ~QtBackend() override;

    int messageBox(const MessageRequest& request) override;
    bool fileDialog(const FileDialogRequest& request, Str& path) override;
    int runDialog(Dialog& dialog) override;
    bool showModeless(Dialog& dialog) override;
    void closeModeless(Dialog& dialog) override;
    bool fontDialog(LogFont& font) override;
    void setWaitCursor(bool on) override;
    Str clipboardText() const override;
    void setClipboardText(const Str& text) override;

    // Parent of the boxes and dialogs (the main window), may be null.
    void setParentWindow(QWidget* w) { parent_ = w; }

private:
    QWidget* parent_ = nullptr;
    std::map<Dialog*, std::unique_ptr<QDialog>> modeless_;
};

// Builds the dialog's window (not shown) and opens the dialog in it, so
// onInitDialog has run; the window closes the dialog when destroyed.
std::unique_ptr<QDialog> openDialogWindow(Dialog& dialog, QWidget* parent = nullptr);
// The dialog as it first shows, drawn into an image (no display needed).
QImage renderDialog(Dialog& dialog);

} // namespace lv::ui::qt
