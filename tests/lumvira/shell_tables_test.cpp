// The program's command interface as users and scripts reach it: every menu
// of the three sheets (ids, texts, images), every key, every toolbar and the
// dialog bar, the command strings and which object handles each command id.
// The expected listing is tests/lumvira/data/shell_tables.txt; a change to a
// command's id, text, key, image or place shows as a line difference there.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "gdi/recording_dc.h"
#include "lumvira.h"
#include "lumviradoc.h"
#include "lumviraview.h"
#include "mainfrm.h"
#include "temp_dir.h"
#include "ui/headless_window.h"
#include "ui/prompt.h"

using lv::Str;
using namespace lv::ui;

namespace {

namespace fs = std::filesystem;

std::string quoted(const Str& s) {
    std::string out = "\"";
    for (char c : s.toUtf8()) {
        if (c == '\t') out += "\\t";
        else if (c == '\n') out += "\\n";
        else out += c;
    }
    return out + "\"";
}

void listMenu(Menu& m, int depth, std::set<int>& ids, std::ostream& out) {
    for (int i = 0; i < m.count(); ++i) {
        MenuItem& it = *m.at(i);
        out << std::string(static_cast<size_t>(depth) * 2, ' ');
        if (it.isSeparator()) {
            out << "-\n";
        } else if (it.isPopup()) {
            out << "popup " << quoted(it.text) << "\n";
            listMenu(*it.popup, depth + 1, ids, out);
        } else {
            ids.insert(it.id);
            out << it.id << " " << quoted(it.text);
            if (it.bitmap != 0) out << " image " << it.bitmap;
            out << "\n";
        }
    }
}

class ShellTables : public ::testing::Test {
protected:
    void SetUp() override {
        const fs::path dir = lvtest::processTempDir() / "shell_tables";
        fs::create_directories(dir / "config");
        fs::create_directories(dir / "runtime");
        ::setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", (dir / "runtime").c_str(), 1);
        app_ = std::make_unique<ClumviraApp>();
        ASSERT_TRUE(app_->InitInstance(CommandLineInfo{}, false));
    }
    void TearDown() override { app_.reset(); }

    void paint() {
        lv::gdi::RecordingDC dc;
        app_->view().onPaint(dc);
    }

    std::string listing() {
        std::ostringstream out;
        CMainFrame& f = app_->mainFrame();
        std::set<int> ids;
        // The menu of each sheet, as painted once on it.
        const struct {
            const char* name;
            int command;
        } sheets[] = {{"cross-section", 32904}, {"profile", 32905}, {"plan", 32907}, {"cross-section", 32904}};
        for (const auto& s : sheets) {
            app_->dispatch(s.command);
            paint();
            out << "menu on the " << s.name << " sheet\n";
            listMenu(f.menu(), 1, ids, out);
        }
        // The command each key reaches (the first entry of its chord).
        std::map<std::string, int> keys;
        for (const Accelerator& a : f.accelerators().entries()) keys.emplace(keyChordText(a.chord).toUtf8(), a.command);
        out << "keys\n";
        for (const auto& [key, command] : keys) out << "  " << key << " " << command << "\n";
        for (const ToolBar& b : f.toolBars()) {
            out << "toolbar " << b.id << " " << quoted(b.title) << "\n ";
            for (int id : b.buttons) {
                out << " " << id;
                if (id != 0) ids.insert(id);
            }
            out << "\n";
        }
        out << "dialog bar " << f.dialogBar()->id << " " << quoted(f.dialogBar()->title) << "\n";
        for (const ControlSpec& c : f.dialogBar()->layout.controls) {
            out << "  " << c.id << " at " << c.x << "," << c.y << " " << c.cx << "x" << c.cy << " image " << c.image
                << " " << quoted(c.caption) << "\n";
            ids.insert(c.id);
        }
        out << "strings\n";
        for (int id : ids)
            out << "  " << id << " " << quoted(f.commandPrompt(id)) << " " << quoted(f.commandTip(id)) << "\n";
        // Who handles each id: the view, the document, the frame or the application.
        const struct {
            const char* name;
            const CommandTarget* target;
        } targets[] = {
            {"view", &app_->view()}, {"document", &app_->document()}, {"frame", &f}, {"application", app_.get()}};
        for (const auto& t : targets) {
            out << "handled by the " << t.name << "\n ";
            for (int id = 1; id < 65536; ++id)
                if (t.target->handlesCommand(id)) out << " " << id;
            out << "\n";
        }
        return out.str();
    }

    HeadlessBackend backend_;
    BackendScope scope_{backend_};
    std::unique_ptr<ClumviraApp> app_;
};

TEST_F(ShellTables, MenusKeysBarsAndHandlersStayAsListed) {
    const std::string now = listing();
    const fs::path expected = fs::path(LV_SOURCE_DIR) / "tests/lumvira/data/shell_tables.txt";
    if (const char* write = ::getenv("LV_WRITE_SHELL_TABLES"); write && *write) {
        std::ofstream(expected, std::ios::binary) << now;
        GTEST_SKIP() << "written " << expected;
    }
    std::ifstream in(expected, std::ios::binary);
    ASSERT_TRUE(in) << expected;
    std::ostringstream was;
    was << in.rdbuf();
    // Line by line, so a difference names its place.
    std::istringstream a(was.str()), b(now);
    std::string la, lb;
    int line = 0;
    while (true) {
        const bool ma = static_cast<bool>(std::getline(a, la));
        const bool mb = static_cast<bool>(std::getline(b, lb));
        ++line;
        if (!ma && !mb) break;
        ASSERT_EQ(la, lb) << "line " << line;
    }
}

} // namespace
