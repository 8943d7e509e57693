// The desktop program. Without options it opens its window on a new project;
// "lumvira project.lvr" opens the project; "lumvira /p project.lvr" prints it
// without a window (to project.pdf when no printer is set up); "lumvira
// --script run.txt [project.lvr]" runs the commands of a script with no
// window and no display (docs/script-format.md).
#include <QApplication>

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "lumvira.h"
#include "ui/prompt.h"
#include "ui/qt/qtbackend.h"
#include "ui/qt/qtframe.h"
#include "ui/script.h"

namespace {

bool runsWithoutWindow(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--script" || a == "/p" || a == "-p" || a == "/P") return true;
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    const bool headless = runsWithoutWindow(argc, argv);
    const bool noDisplay = !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY");
    if (headless && noDisplay && !std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);

    QApplication qapp(argc, argv);
    std::vector<std::string> args(argv + 1, argv + argc);
    const lv::ui::CommandLineInfo info = lv::ui::parseCommandLine(args);
    if (info.action == lv::ui::CommandLineInfo::Action::Error) {
        std::cerr << "lumvira: " << info.error.toUtf8() << "\n"
                  << "usage: lumvira [project.lvr] | lumvira /p project.lvr | lumvira --script run.txt [project.lvr]\n";
        return 2;
    }

    lv::ui::HeadlessBackend headlessBackend;
    lv::ui::qt::QtBackend qtBackend;
    lv::ui::BackendScope scope(headless ? static_cast<lv::ui::Backend&>(headlessBackend)
                                        : static_cast<lv::ui::Backend&>(qtBackend));
    if (headless) {
        // Boxes shown while starting (a file that cannot be read) are told on stderr.
        headlessBackend.setEcho([](const lv::Str& line) { std::cerr << line.toUtf8() << "\n"; });
    }

    ClumviraApp app;
    if (!app.InitInstance(info, !headless)) {
        app.ExitInstance();
        return 1;
    }
    qtBackend.setParentWindow(app.window());

    if (!info.scriptPath.isEmpty()) {
        lv::ui::ScriptRunner runner(app, headlessBackend, std::cout, std::cerr);
        const int rc = runner.runFile(info.scriptPath.toUtf8());
        app.ExitInstance();
        return rc;
    }
    if (headless) {
        // A print that wrote nothing is a failed job, told on stderr above.
        const int rc = app.ExitInstance();
        return headlessBackend.writeFailures() > 0 ? 1 : rc;
    }

    const int rc = qapp.exec();
    app.ExitInstance();
    return rc;
}
