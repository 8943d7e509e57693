#pragma once
// The application of the single-document frame: one document, one frame and
// one view for the whole run; New and Open reuse the document.
//
// Commands route view, document, frame, application: the first target with a
// handler runs it. The update pass asks the first target with an update
// handler; without one a command is enabled exactly when some target handles
// it, so items of commands nobody handles stay grey.
//
// File commands follow the framework: New, Open, the recent files and Exit ask
// to save a modified document first (Yes saves, No goes on, Cancel stops).
// Open reads through Document::onOpenDocument and then takes the path; when a
// read fails part-way the document starts a new project instead.
#include <memory>
#include <string>
#include <vector>

#include "ui/command.h"
#include "ui/document.h"
#include "ui/frame.h"
#include "ui/recent.h"
#include "ui/view.h"

namespace lv::ui {

// The file type of the documents.
struct DocTemplate {
    Str filterName;  // "lumvira Files (*.lvr)"
    Str extension;   // ".lvr"
    Str newFileName; // base name offered for a new file
    Str untitled = Str("Untitled");
    // File-dialog filter: the type, then all files.
    Str filter() const;
};

struct CommandLineInfo {
    enum class Action { FileNew, FileOpen, FilePrint, Error };
    Action action = Action::FileNew;
    Str fileName;
    Str scriptPath; // --script: run the script headless
    Str error;
};

// Reads the program's arguments (without argv[0]): "file", "/p file" (also
// "-p"), "--script script [file]".
CommandLineInfo parseCommandLine(const std::vector<std::string>& args);

class Application : public CommandTarget {
public:
    explicit Application(const Str& title);
    ~Application() override;
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The one application of the run, nullptr before it is made.
    static Application* current();

    void setDocTemplate(DocTemplate t) { template_ = std::move(t); }
    const DocTemplate& docTemplate() const { return template_; }
    // Binds the document, the frame and the view; the framework's Save and
    // Save As become commands of the document.
    void bind(Document& document, Frame& frame, View& view);
    Document* document() const { return document_; }
    Frame* frame() const { return frame_; }
    View* view() const { return view_; }

    // Routing and the update pass.
    bool dispatch(int id);
    CommandUI updateCommand(int id) const;
    bool isEnabled(int id) const { return updateCommand(id).enabled(); }
    // The update pass over every command item inside the popups of the menu.
    void updateMenu();
    // The update pass over the status panes.
    void updateStatus();
    // An accelerator of the frame, or else the view's key handler. True when
    // the key was used; a disabled command's accelerator is used and ignored.
    bool keyDown(const KeyChord& key);

    // The framework's file commands.
    bool saveModified();
    bool newDocument();
    bool openDocumentFile(const Str& path);
    void onFileOpen();
    bool onFileSave();
    bool onFileSaveAs();
    void onOpenRecent(int index);
    void onAppExit();
    bool exitRequested() const { return exitRequested_; }

    // New, open or print as the command line asks. False when the program
    // should end (a file that cannot be opened, a failed print).
    bool processShellCommand(const CommandLineInfo& info);

    RecentFileList& recentFiles() { return *recent_; }
    void setRecentFiles(std::unique_ptr<RecentFileList> list);
    // Rewrites the recent-file items of the menu from the list.
    void refreshRecentMenu();
    void updateFrameTitle();

    const Str& title() const { return title_; }

private:
    bool doSave(const Str& path);
    void documentChanged();

    Str title_;
    DocTemplate template_;
    Document* document_ = nullptr;
    Frame* frame_ = nullptr;
    View* view_ = nullptr;
    std::unique_ptr<RecentFileList> recent_;
    bool exitRequested_ = false;
};

} // namespace lv::ui
