/*
 * Loads and stores a document through one virtual serialize, which reads from a memory buffer on
 * opening and writes to an atomic file on saving. Opening and saving clear the modified flag only
 * once the work has succeeded. Views are held as plain pointers without ownership, so a view must
 * be removed before it dies.
 */
#include "ui/document.h"

#include <algorithm>
#include <filesystem>

#include "ui/prompt.h"

namespace lv::ui {

bool Document::onNewDocument() {
    path_.clear();
    title_.clear();
    modified_ = false;
    return true;
}

bool Document::onOpenDocument(const Str& path) {
    std::vector<uint8_t> bytes;
    if (!readFile(path.toUtf8(), bytes)) {
        messageBox(cannotOpenMessage(path));
        return false;
    }
    deleteContents();
    // Set before loading so that any early exit, even an exception other than ArchiveError, leaves
    // the document marked modified.
    setModifiedFlag(true);
    if (!bytes.empty()) {
        Archive ar(std::move(bytes));
        try {
            serialize(ar);
        } catch (const ArchiveError&) {
            messageBox(readFailedMessage(path));
            return false;
        }
    }
    setModifiedFlag(false);
    return true;
}

bool Document::writeTo(const Str& path) {
    AtomicFile file(path.toUtf8());
    Archive ar(file);
    serialize(ar);
    // The archive must finish first: when it fails, the short circuit skips commit.
    return ar.finish() && file.commit();
}

bool Document::onSaveDocument(const Str& path) {
    if (!writeTo(path)) {
        cannotWrite(cannotSaveMessage(path));
        return false;
    }
    setModifiedFlag(false);
    return true;
}

void Document::setPathName(const Str& path) {
    path_ = path;
    // "/a/b.lv" has its last slash at 2, so the title is mid(3), "b.lv".
    const int slash = path.reverseFind(u'/');
    title_ = path.mid(slash + 1);
}

void Document::addView(DocumentView* view) {
    if (view && std::find(views_.begin(), views_.end(), view) == views_.end()) views_.push_back(view);
}

void Document::removeView(DocumentView* view) { std::erase(views_, view); }

void Document::updateAllViews() {
    // onDocumentUpdate must not add or remove views, as that would invalidate this loop's
    // iterators.
    for (DocumentView* v : views_) v->onDocumentUpdate();
}

Str Document::cannotOpenMessage(const Str& path) { return Str("Không mở được tệp ") + path + Str("."); }

Str Document::cannotSaveMessage(const Str& path) {
    // A failed write never touches the target, so a file there now is the old one.
    std::error_code ec;
    const bool old = std::filesystem::is_regular_file(std::filesystem::path(path.toUtf8()), ec);
    return Str("Không ghi được tệp ") + path + Str(old ? ". Tệp cũ trên đĩa vẫn giữ nguyên." : ".");
}

Str Document::readFailedMessage(const Str& path) {
    return Str("Tệp ") + path + Str(" bị hỏng hoặc không đọc hết được.");
}

} // namespace lv::ui
