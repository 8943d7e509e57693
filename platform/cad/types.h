#pragma once
// Basic values of the drawing host: points, statuses, open modes, object ids.
#include <cstdint>
#include <string_view>

namespace lv::cad {

struct Point2d {
    double x = 0, y = 0;
    friend bool operator==(const Point2d&, const Point2d&) = default;
};

struct Point3d {
    double x = 0, y = 0, z = 0;
    friend bool operator==(const Point3d&, const Point3d&) = default;
};

// What a host call answers. Callers compare with Status::Ok; a caller that
// has no use for the answer says why where it drops it.
enum class [[nodiscard]] Status{
    Ok,
    InvalidInput,
    KeyNotFound,
    DuplicateKey,
    WasOpenForWrite,
    WasOpenForRead,
    WasErased,
    NotOpenForWrite,
    NotOpenForRead,
    OnLockedLayer,
    NotThatKindOfClass,
    NullObjectId,
    UnknownHandle,
    NotInDatabase,
    AlreadyInDatabase,
    MakeMeProxy,
    EndOfFile,
    FilerError,
    WrongObjectType,
    FileNotFound,
    FileAccessError,
    BadDxfFile,
    UnknownCommand,
    CommandRefused,
    InvalidLayer,
    NotApplicable,
};

// A short English name of the status, for messages such as "Cannot open layer %s".
std::string_view statusText(Status s);

enum class OpenMode { Read, Write };

// A handle in one drawing. 0 is no object.
struct ObjectId {
    std::uint64_t handle = 0;
    bool isNull() const { return handle == 0; }
    explicit operator bool() const { return handle != 0; }
    friend bool operator==(const ObjectId&, const ObjectId&) = default;
    friend auto operator<=>(const ObjectId&, const ObjectId&) = default;
};

// Raised where the host itself would stop: a broken class registry, a write to
// an object that was not opened for it. Commands that raise it are ended.
class HostAbort;

} // namespace lv::cad
