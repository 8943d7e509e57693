/*
 * Keeps one table of pictures by number for the whole process, behind a mutex; a lookup returns a
 * copy, which stays valid when the entry is replaced later.
 */
#include "ui/pictures.h"

#include <map>
#include <mutex>

namespace lv::ui {

namespace {

struct PictureTable {
    std::mutex m;
    std::map<int, Picture> byId;
};

PictureTable& table() {
    // Built on first use, so pictures can be added during static initialisation.
    static PictureTable t;
    return t;
}

} // namespace

void addPicture(int id, Picture picture) {
    PictureTable& t = table();
    const std::lock_guard<std::mutex> lock(t.m);
    t.byId[id] = std::move(picture);
}

std::optional<Picture> findPicture(int id) {
    PictureTable& t = table();
    const std::lock_guard<std::mutex> lock(t.m);
    const auto it = t.byId.find(id);
    if (it == t.byId.end()) return std::nullopt;
    return it->second;
}

} // namespace lv::ui
