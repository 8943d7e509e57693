/*
 * Drives one document, frame and view through pointers that bind() stores without owning. Keys and
 * commands arrive at keyDown and dispatch, and updateMenu and updateStatus pull state for display;
 * both directions meet in updateCommand, which dispatch consults before it runs a handler. New,
 * Open and Exit go through saveModified first, and a successful open or save then records the path
 * in the recent list and rebuilds its menu items. That list is owned here and stays non-null,
 * since setRecentFiles ignores a null one.
 */
#include "ui/application.h"

#include <filesystem>

#include "ui/commandids.h"
#include "ui/prompt.h"

namespace lv::ui {
namespace {

// The slot is a function-local static, so it is initialised on first use whichever translation
// unit asks first. The application constructed last holds it.
Application*& currentApp() {
    static Application* app = nullptr;
    return app;
}

// Resolves against the current directory and folds "." and ".." by text alone, so the file need
// not exist: in /home/a, "x/../b.lvr" gives "/home/a/b.lvr". On an error the path comes back
// unchanged.
Str absolutePath(const Str& path) {
    std::error_code ec;
    const auto abs = std::filesystem::absolute(std::filesystem::path(path.toUtf8()), ec);
    if (ec) return path;
    return Str::fromUtf8(abs.lexically_normal().string());
}

bool isRecentId(int id) { return id >= cmd::FileMru1 && id <= cmd::FileMruLast; }

// The menu holding the recent-file items and the position of the first.
Menu* findRecentMenu(Menu& menu, int& position) {
    // Searches depth first. For a match in a nested popup the position counts within that popup,
    // not within the bar; without a match it is left as it was.
    for (int i = 0; i < menu.count(); ++i) {
        MenuItem* it = menu.at(i);
        if (it->kind == MenuItem::Kind::Command && isRecentId(it->id)) {
            position = i;
            return &menu;
        }
        if (it->popup) {
            if (Menu* m = findRecentMenu(*it->popup, position)) return m;
        }
    }
    return nullptr;
}

} // namespace

// The pattern comes from the parentheses of the filter name: "lumvira Files (*.lvr)" gives
// "lumvira Files (*.lvr)|*.lvr|All Files (*.*)|*.*||". Without a pair of parentheses it is "*"
// plus the extension.
Str DocTemplate::filter() const {
    const int open = filterName.find(u'(');
    const int close = filterName.find(u')', open);
    Str pattern = (open >= 0 && close > open) ? filterName.mid(open + 1, close - open - 1) : Str("*") + extension;
    return filterName + "|" + pattern + "|All Files (*.*)|*.*||";
}

CommandLineInfo parseCommandLine(const std::vector<std::string>& args) {
    CommandLineInfo info;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "/p" || a == "-p" || a == "/P") {
            info.action = CommandLineInfo::Action::FilePrint;
        } else if (a == "--script") {
            if (i + 1 >= args.size()) {
                info.action = CommandLineInfo::Action::Error;
                info.error = Str("--script needs the path of a script file");
                return info;
            }
            // The next argument is taken as the path whatever it looks like, even with a leading
            // dash, and the increment keeps the loop from reading it again.
            info.scriptPath = Str::fromUtf8(args[++i]);
        } else if (a.size() > 1 && (a[0] == '-' || (a[0] == '/' && a.size() == 2))) {
            // A slash marks an option only in two-character words such as "/x", so an absolute
            // path like "/home/a.lvr" remains a file name. A lone "-" is a file name too.
            info.action = CommandLineInfo::Action::Error;
            info.error = Str("unknown option ") + Str::fromUtf8(a);
            return info;
        } else if (info.fileName.isEmpty()) {
            info.fileName = Str::fromUtf8(a);
        } else {
            info.action = CommandLineInfo::Action::Error;
            info.error = Str("only one project file can be given");
            return info;
        }
    }
    // Settled after the loop because /p and the file may come in either order: "/p a.lvr" and
    // "a.lvr /p" both print. A file without /p turns New into Open, and a script without a file
    // stays New.
    if (info.action == CommandLineInfo::Action::FilePrint && info.fileName.isEmpty()) {
        info.action = CommandLineInfo::Action::Error;
        info.error = Str("/p needs the project file to print");
    } else if (info.action == CommandLineInfo::Action::FileNew && !info.fileName.isEmpty()) {
        info.action = CommandLineInfo::Action::FileOpen;
    }
    return info;
}

Application::Application(const Str& title)
    : title_(title), recent_(std::make_unique<RecentFileList>(RecentFileList::defaultStorePath("lumvira"), 4)) {
    currentApp() = this;
    setApplicationTitle(title);
    onCommand(cmd::AppExit, [this] { onAppExit(); });
    // Subtracting the first id turns a menu id into a list index: 57618 opens entry 2.
    onCommandRange(cmd::FileMru1, cmd::FileMruLast, [this](int id) { onOpenRecent(id - cmd::FileMru1); });
    // The first id needs its own update handler because it also serves as the placeholder of an
    // empty list. The range handler alone would leave that placeholder enabled.
    onUpdate(cmd::FileMru1, [this](CommandUI& ui) { ui.enable(recent_->size() > 0); });
}

// Clears the slot only while it points here, so destroying an older application leaves a newer one
// current.
Application::~Application() {
    if (currentApp() == this) currentApp() = nullptr;
}

Application* Application::current() { return currentApp(); }

// A Save or Save As handler that the document already has is kept. The lambdas added here hold
// this, so the document must not run them after the application is gone, and the three bound
// objects must live as long as commands are routed to them.
void Application::bind(Document& document, Frame& frame, View& view) {
    document_ = &document;
    frame_ = &frame;
    view_ = &view;
    view.attach(&document, &frame);
    if (!document.handlesCommand(cmd::FileSave)) document.onCommand(cmd::FileSave, [this] { onFileSave(); });
    if (!document.handlesCommand(cmd::FileSaveAs)) document.onCommand(cmd::FileSaveAs, [this] { onFileSaveAs(); });
}

// A null list keeps the current one but still rebuilds the menu.
void Application::setRecentFiles(std::unique_ptr<RecentFileList> list) {
    if (list) recent_ = std::move(list);
    refreshRecentMenu();
}

bool Application::dispatch(int id) {
    CommandTarget* targets[] = {view_, document_, frame_, this};
    for (CommandTarget* t : targets) {
        if (t && t->handlesCommand(id)) {
            // The enabled state comes from a fresh walk over the targets, so the one that disables
            // an id need not be the one that handles it. A refusal ends the search; later targets
            // are not tried.
            if (!isEnabled(id)) return false;
            t->runCommand(id);
            return true;
        }
    }
    return false;
}

// A CommandUI starts enabled, so an update handler that sets just a text or a check mark leaves
// its command enabled, even when no target handles the id.
CommandUI Application::updateCommand(int id) const {
    CommandUI ui(id);
    const CommandTarget* targets[] = {view_, document_, frame_, this};
    for (const CommandTarget* t : targets) {
        if (t && t->hasUpdate(id)) {
            const_cast<CommandTarget*>(t)->runUpdate(ui);
            return ui;
        }
    }
    bool handled = false;
    for (const CommandTarget* t : targets) handled = handled || (t && t->handlesCommand(id));
    ui.enable(handled);
    return ui;
}

void Application::updateMenu() {
    if (!frame_) return;
    Menu& bar = frame_->menu();
    for (int i = 0; i < bar.count(); ++i) {
        Menu* popup = bar.subMenu(i);
        if (!popup) continue;
        popup->forEach([this](MenuItem& item) {
            if (item.kind != MenuItem::Kind::Command || item.id == 0) return;
            const CommandUI ui = updateCommand(item.id);
            item.enabled = ui.enabled();
            // Unset values keep what the item already shows, so a caption changes only when a
            // handler supplied one. The item holds a plain flag, so check states 1 and 2 both
            // become true.
            if (ui.checked()) item.checked = *ui.checked() != 0;
            if (ui.text()) item.text = *ui.text();
        });
    }
}

void Application::updateStatus() {
    if (!frame_) return;
    // The ids are copied before any handler runs, so a handler that changes the pane list cannot
    // invalidate the iteration.
    std::vector<int> ids;
    for (const auto& p : frame_->statusBar().panes) {
        if (p.id != cmd::MessagePane) ids.push_back(p.id);
    }
    for (int id : ids) {
        const CommandUI ui = updateCommand(id);
        if (ui.text()) frame_->setPaneText(id, *ui.text());
    }
}

bool Application::keyDown(const KeyChord& key) {
    if (frame_) {
        if (const int id = frame_->accelerators().find(key)) {
            dispatch(id);
            return true;
        }
    }
    return view_ && view_->onKeyDown(key);
}

// ---------------------------------------------------------------- files

bool Application::saveModified() {
    // True tells the caller that it may replace the document. Yes counts only if the save worked:
    // cancelling the file dialog of a document without a path gives false as well. After No the
    // modified flag is still set.
    if (!document_ || !document_->isModified()) return true;
    const Str name = document_->pathName().isEmpty() ? document_->title() : document_->pathName();
    const int answer = messageBox(Str("Save changes to ") + name + "?", Buttons::YesNoCancel, Icon::Question);
    if (answer == IdCancel) return false;
    if (answer == IdYes) return doSave(document_->pathName());
    return true;
}

// An empty path asks for one. The path and the recent list change only after onSaveDocument
// succeeds, so a failed save leaves both alone. Callers check document_ first.
bool Application::doSave(const Str& path) {
    Str target = path;
    if (target.isEmpty()) {
        FileDialogRequest r;
        r.open = false;
        r.defaultExt = template_.extension.mid(template_.extension.at(0) == u'.' ? 1 : 0);
        Str name = document_->title().isEmpty() ? template_.newFileName : document_->title();
        // Adds the type to the offered name only where it is missing: "plan" becomes "plan.lvr",
        // and "plan.lvr" stays.
        if (!template_.extension.isEmpty() && name.right(template_.extension.length()) != template_.extension)
            name += template_.extension;
        r.fileName = name;
        r.filter = template_.filter();
        if (!fileDialog(r, target)) return false;
        // A name typed without the file type gets it.
        const int slash = target.reverseFind(u'/');
        // Only the part after the last slash is searched for a dot, so "/a.b/plan" gets the type
        // while "plan.txt" keeps its own.
        if (!template_.extension.isEmpty() && target.mid(slash + 1).find(u'.') < 0) target += template_.extension;
    }
    target = absolutePath(target);
    if (!document_->onSaveDocument(target)) return false;
    document_->setPathName(target);
    recent_->add(target);
    recent_->save();
    refreshRecentMenu();
    updateFrameTitle();
    return true;
}

void Application::documentChanged() {
    updateFrameTitle();
    document_->updateAllViews();
}

bool Application::newDocument() {
    if (!document_ || !saveModified()) return false;
    // Set before onNewDocument so that the document can choose another title; the check afterwards
    // covers one that left it empty.
    document_->setTitle(template_.untitled);
    if (!document_->onNewDocument()) return false;
    if (document_->title().isEmpty()) document_->setTitle(template_.untitled);
    documentChanged();
    return true;
}

bool Application::openDocumentFile(const Str& path) {
    if (!document_ || !saveModified()) return false;
    const Str full = absolutePath(path);
    // Clean before the read, so a flag set afterwards tells that the read began.
    const bool wasModified = document_->isModified();
    // The flag can be set here when the user answered No to saving, hence the saved copy.
    // onOpenDocument must raise it as soon as it alters anything, or a half-read document would
    // pass for an untouched one.
    document_->setModifiedFlag(false);
    if (!document_->onOpenDocument(full)) {
        if (!document_->isModified()) {
            // The file could not be read at all: the document is untouched.
            document_->setModifiedFlag(wasModified);
        } else {
            // The read stopped part-way: start over with a new project.
            document_->onNewDocument();
            document_->setTitle(template_.untitled);
            document_->setModifiedFlag(false);
            documentChanged();
        }
        // False in both cases, although after a partial read the earlier project has been replaced
        // by a new one.
        return false;
    }
    document_->setPathName(full);
    recent_->add(full);
    recent_->save();
    refreshRecentMenu();
    documentChanged();
    return true;
}

void Application::onFileOpen() {
    FileDialogRequest r;
    r.open = true;
    r.defaultExt = template_.extension.mid(template_.extension.at(0) == u'.' ? 1 : 0);
    r.filter = template_.filter();
    Str path;
    if (!fileDialog(r, path)) return;
    openDocumentFile(path);
}

// A document that was never saved has an empty path, so Save then asks for a name just as Save As
// does.
bool Application::onFileSave() { return document_ && doSave(document_->pathName()); }

bool Application::onFileSaveAs() { return document_ && doSave(Str()); }

void Application::onOpenRecent(int index) {
    if (index < 0 || index >= recent_->size()) return;
    // Taken as a separate value because opening adds to the recent list and may move its entries.
    const Str path = recent_->entries()[static_cast<size_t>(index)];
    if (!openDocumentFile(path)) {
        // A file that cannot be opened leaves the list, unless the user cancelled the save prompt.
        std::error_code ec;
        // The entry is dropped when the file is not found; one that exists but fails to read keeps
        // its place. The error_code overload keeps a filesystem error from throwing.
        if (!std::filesystem::exists(std::filesystem::path(path.toUtf8()), ec)) {
            recent_->remove(index);
            recent_->save();
            refreshRecentMenu();
        }
    }
}

// Cancel or a failed save returns before the flag is set, so the program goes on. The flag
// precedes close() so that code run by the closing already sees it.
void Application::onAppExit() {
    if (!saveModified()) return;
    recent_->save();
    exitRequested_ = true;
    if (frame_) frame_->close();
}

// Printing goes through dispatch, so it fails when FilePrintDirect has no handler or is disabled;
// true means that the handler ran, not that it printed. An Error returns false without showing its
// text.
bool Application::processShellCommand(const CommandLineInfo& info) {
    switch (info.action) {
        case CommandLineInfo::Action::FileNew: return newDocument();
        case CommandLineInfo::Action::FileOpen: return openDocumentFile(info.fileName);
        case CommandLineInfo::Action::FilePrint:
            if (!openDocumentFile(info.fileName)) return false;
            return dispatch(cmd::FilePrintDirect);
        case CommandLineInfo::Action::Error: return false;
    }
    return false;
}

void Application::refreshRecentMenu() {
    if (!frame_) return;
    int position = -1;
    Menu* menu = findRecentMenu(frame_->menu(), position);
    if (!menu) return;
    // Removal stays at one position because later items move up into it; the first item that is
    // not a recent file ends the run.
    while (MenuItem* it = menu->at(position)) {
        if (it->kind != MenuItem::Kind::Command || !isRecentId(it->id)) break;
        menu->removeAt(position);
    }
    // The next refresh finds its place by a recent-file id, so one such item must remain even when
    // the list is empty.
    if (recent_->size() == 0) {
        menu->insert(position, menuItem(cmd::FileMru1, Str("Recent File")));
    } else {
        for (int i = 0; i < recent_->size(); ++i)
            menu->insert(position + i, menuItem(cmd::FileMru1 + i, recent_->menuText(i)));
    }
    frame_->drawMenuBar();
}

void Application::updateFrameTitle() {
    if (!frame_ || !document_) return;
    const Str doc = document_->title().isEmpty() ? template_.untitled : document_->title();
    frame_->setTitle(doc + " - " + title_);
}

} // namespace lv::ui
