#pragma once
// One object opened from a drawing, closed when its holder goes: a return or an
// exception out of the middle of a command cannot leave it open.
#include <type_traits>
#include <utility>

#include "cad/database.h"

namespace lv::cad {

template <class T>
class Opened {
public:
    Opened() = default;
    // Opens id as T (Database::openAs; any object for DbObject); empty unless
    // status() is Ok.
    Opened(Database& db, ObjectId id, OpenMode mode, bool openErased = false) {
        if constexpr (std::is_same_v<T, DbObject>) status_ = db.open(id, mode, obj_, openErased);
        else status_ = db.openAs(id, mode, obj_, openErased);
    }
    // Takes over an open made elsewhere (Database::open, a dictionary entry).
    explicit Opened(T* open) : obj_(open), status_(open ? Status::Ok : Status::NullObjectId) {}
    ~Opened() { close(); }
    Opened(Opened&& other) noexcept : obj_(std::exchange(other.obj_, nullptr)), status_(other.status_) {}
    Opened& operator=(Opened&& other) noexcept {
        if (this != &other) {
            close();
            obj_ = std::exchange(other.obj_, nullptr);
            status_ = other.status_;
        }
        return *this;
    }
    Opened(const Opened&) = delete;
    Opened& operator=(const Opened&) = delete;

    Status status() const { return status_; }
    explicit operator bool() const { return obj_ != nullptr; }
    T* get() const { return obj_; }
    T* operator->() const { return obj_; }
    T& operator*() const { return *obj_; }

    // Hands the open to a callee that ends it itself; the holder is left empty.
    T* release() { return std::exchange(obj_, nullptr); }
    // Ends the open now; nothing when empty.
    void close() {
        // The holder made this open itself, so ending it cannot be refused.
        if (T* o = std::exchange(obj_, nullptr)) (void)o->close();
    }

private:
    T* obj_ = nullptr;
    Status status_ = Status::NullObjectId;
};

} // namespace lv::cad
