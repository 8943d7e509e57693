#pragma once
// The main window of the Qt backend: shows a Frame (menu bar, toolbars,
// dialog bar, status bar, title) and the View, sends menu choices, toolbar
// buttons and keys to the Application, and opens files dropped on it.
#include <QMainWindow>

#include <memory>

#include "ui/application.h"

namespace lv::ui::qt {

// Qt's key event as a key chord; Key::None for keys the program does not use.
KeyChord keyChordOf(int qtKey, Qt::KeyboardModifiers modifiers);

// Makes the window of the application's frame and attaches it to the frame.
std::unique_ptr<QMainWindow> makeFrameWindow(Application& app);

} // namespace lv::ui::qt
