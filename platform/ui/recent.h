#pragma once
// The recent-file list: the newest first, at most `capacity` entries, kept in
// a small per-user file ($XDG_CONFIG_HOME/<program>/recent, one path a line,
// UTF-8) so it survives the run.
#include <string>
#include <vector>

#include "text/str.h"

namespace lv::ui {

class RecentFileList {
public:
    RecentFileList(std::string storePath, int capacity);

    // The default store of a program: $XDG_CONFIG_HOME/<program>/recent, or
    // ~/.config/<program>/recent.
    static std::string defaultStorePath(const std::string& program);

    // Reads the store; a missing or unreadable store gives an empty list.
    void load();
    // Writes the store (creating its folder); false when it cannot be written.
    bool save() const;

    // Puts the path first, removing an older entry of it and the oldest entry
    // beyond the capacity.
    void add(const Str& path);
    void remove(int index);
    const std::vector<Str>& entries() const { return entries_; }
    int capacity() const { return capacity_; }
    int size() const { return static_cast<int>(entries_.size()); }

    // Menu text of entry index: "&1 path".
    Str menuText(int index) const;

private:
    std::string store_;
    int capacity_;
    std::vector<Str> entries_;
};

} // namespace lv::ui
