/*
 * Holds a list of paths in memory and moves it to and from a text file. load replaces what is
 * held, add and remove change memory alone, and a change reaches the disk when save is called. The
 * order of the lines is the order of the entries, which menuText numbers from 1.
 */
#include "ui/recent.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "text/files.h"
#include "text/format.h"

namespace lv::ui {

// A capacity below 1 counts as 1, so add has room for the path it puts first.
RecentFileList::RecentFileList(std::string storePath, int capacity)
    : store_(std::move(storePath)), capacity_(capacity < 1 ? 1 : capacity) {}

std::string RecentFileList::defaultStorePath(const std::string& program) {
    std::string base;
    // A variable that is set but empty counts as unset. With neither set, the store goes below the
    // current directory.
    if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x) base = x;
    else if (const char* h = std::getenv("HOME"); h && *h) base = std::string(h) + "/.config";
    else base = ".";
    return base + "/" + program + "/recent";
}

void RecentFileList::load() {
    entries_.clear();
    std::ifstream in(store_, std::ios::binary);
    std::string line;
    while (in && std::getline(in, line) && size() < capacity_) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) entries_.push_back(Str::fromUtf8(line));
    }
}

bool RecentFileList::save() const {
    std::error_code ec;
    const std::filesystem::path p(store_);
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ec);
    std::string text;
    for (const auto& e : entries_) text += e.toUtf8() + '\n';
    return writeFileAtomically(store_, text);
}

void RecentFileList::add(const Str& path) {
    if (path.isEmpty()) return;
    std::erase(entries_, path);
    entries_.insert(entries_.begin(), path);
    if (size() > capacity_) entries_.resize(static_cast<size_t>(capacity_));
}

void RecentFileList::remove(int index) {
    if (index >= 0 && index < size()) entries_.erase(entries_.begin() + index);
}

Str RecentFileList::menuText(int index) const {
    if (index < 0 || index >= size()) return {};
    Str path = entries_[static_cast<size_t>(index)];
    // A "&" in a path would otherwise mark a mnemonic.
    path.replace(Str("&"), Str("&&"));
    return format("&%d ", index + 1) + path;
}

} // namespace lv::ui
