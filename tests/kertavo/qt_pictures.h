#pragma once
// What the Qt dialog tests of the dialog library share: the test program's one
// application (qt_app.h), the picture of a dialog window saved under the build folder
// (dialog-images/, for looking at the layouts), and a backend that opens each
// dialog as a Qt window, notes its title and texts, saves its picture and
// cancels it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLabel>

#include <filesystem>
#include <map>
#include <string>

#include "qt_app.h"
#include "ui/dialog.h"
#include "ui/qt/qtbackend.h"

namespace lvtest {

// Draws the window into dialog-images/<name>.png; the picture's size.
inline QSize savePicture(QWidget& w, const std::string& name) {
    QImage image(w.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    w.render(&image);
    const auto dir = std::filesystem::path(LV_BINARY_DIR) / "dialog-images";
    std::filesystem::create_directories(dir);
    image.save(QString::fromStdString((dir / (name + ".png")).string()));
    return image.size();
}

// What a dialog showed when it opened in Qt.
struct Seen {
    QString title;
    QStringList texts; // labels, check boxes and buttons
    QSize size;
};

class PictureBackend : public lv::ui::qt::QtBackend {
public:
    std::map<int, Seen> seen;
    // Added to the picture's name: the plug-in's pages of a shared form.
    std::string tag;

    int runDialog(lv::ui::Dialog& d) override {
        Seen s;
        {
            auto w = lv::ui::qt::openDialogWindow(d);
            s.title = w->windowTitle();
            for (auto* l : w->findChildren<QLabel*>()) s.texts << l->text();
            for (auto* b : w->findChildren<QAbstractButton*>()) s.texts << b->text();
            w->ensurePolished();
            s.size = savePicture(*w, "dialog-" + std::to_string(d.templateId()) + tag);
        }
        seen[d.templateId()] = s;
        return lv::ui::IdCancel;
    }
};

// A test with the picture backend installed.
struct QtPictures : ::testing::Test {
    static void SetUpTestSuite() { qtApp(); }
    PictureBackend qt;
    lv::ui::BackendScope scope{qt};
};

} // namespace lvtest
