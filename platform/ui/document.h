#pragma once
// The document of the single-document framework: modified flag, path and title,
// opening and saving through the archive, and the views that show it.
//
// Open and save follow the rules the project commands rely on:
// - onOpenDocument(path) reads the file (a file that cannot be read: a message
//   box, false, document untouched), calls deleteContents, marks the document
//   modified, loads it through serialize unless the file is empty, and clears
//   the modified flag. A read that fails part-way shows a message box and
//   returns false; what was read before the failure stays in the document.
//   Path and title are not changed: File Open sets them after a successful open.
// - onSaveDocument(path) stores through serialize straight into a temporary
//   file beside the target and puts it in place atomically (writeTo); on
//   success the modified flag is cleared. Path and title are not changed. A
//   failure shows a message box and returns false; the file on disk is then
//   untouched.
#include <vector>

#include "archive/archive.h"
#include "text/str.h"
#include "ui/command.h"

namespace lv::ui {

class DocumentView {
public:
    virtual ~DocumentView() = default;
    // The document changed: repaint.
    virtual void onDocumentUpdate() = 0;
};

// Also a command target: the second in the routing, after the view.
class Document : public CommandTarget {
public:
    ~Document() override = default;

    // File New and start-up without a file. The base clears path and title.
    virtual bool onNewDocument();
    virtual bool onOpenDocument(const Str& path);
    virtual bool onSaveDocument(const Str& path);
    // Called by open before loading; the base does nothing.
    virtual void deleteContents() {}
    virtual void serialize(Archive& ar) = 0;
    // Stores through serialize into path atomically, with no message and no
    // change of flags; false leaves the file on disk as it was.
    bool writeTo(const Str& path);

    bool isModified() const { return modified_; }
    void setModifiedFlag(bool modified = true) { modified_ = modified; }

    const Str& pathName() const { return path_; }
    // Sets the path and takes the title from its file name.
    void setPathName(const Str& path);
    const Str& title() const { return title_; }
    void setTitle(const Str& title) { title_ = title; }

    void addView(DocumentView* view);
    void removeView(DocumentView* view);
    const std::vector<DocumentView*>& views() const { return views_; }
    void updateAllViews();

    // Texts of the framework's failure boxes, shown through lv::ui::messageBox.
    static Str cannotOpenMessage(const Str& path);
    // After a failed atomic write (text/files.h): says the old file is kept only
    // when there is one. Every writer of the programs reports through it.
    static Str cannotSaveMessage(const Str& path);
    static Str readFailedMessage(const Str& path);

private:
    Str path_;
    Str title_;
    bool modified_ = false;
    std::vector<DocumentView*> views_;
};

} // namespace lv::ui
