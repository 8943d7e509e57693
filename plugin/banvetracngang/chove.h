#pragma once
// Where the program drew an entity of its cross-section sheets. Every entity
// a redraw puts down (a cell's lines, texts, polylines and hatches, the
// sheets' sides) carries in its own mark ("CHOVE") a digest of the point it
// was drawn at, to a thousandth of a unit. It is the program's while it
// stands there, whatever its layer, neighbours or the records say; moved or
// copied it stands elsewhere and is the user's, and so is every entity
// without that mark (but for an earlier build's sheets, which carry none,
// and a hatch's boundary lines, which the hatch they bound tells). A copy
// laid exactly on what it copied cannot be told from it. The build before
// kept the point itself ("CHOVETN"), which is read as well.
#include <cstdint>
#include <optional>

#include "cad/entities.h"
#include "cad/value.h"

inline constexpr char16_t kChoVe[] = u"CHOVE";
inline constexpr char16_t kChoVeTN[] = u"CHOVETN";

// The point an entity is placed by: a line's start, a justified text's
// alignment point or another text's insertion point, a hatch's first corner,
// else its first defining point; none for an entity without points.
std::optional<lv::cad::Point3d> diemChoVe(const lv::cad::Entity& e);

// The digest of a place: (x, y) in thousandths of a unit, rounded, in 32
// bits (FNV-1a of the two 64-bit integers, folded).
std::int32_t maChoVe(double x, double y);
// The digest is that of a place within a quarter of a thousandth of (x, y)
// (another writer's rounding of the reals is no move); a place that is not
// finite or beyond 10^15 units has none.
bool dungMaChoVe(std::int32_t ma, double x, double y);
// A digest no place within that of (x, y) has: the mark of an entity drawn
// at a place not known, never where it stands.
std::int32_t maKhacChoVe(double x, double y);

enum class ChoVe : std::uint8_t {
    KhongCo, // no place in its mark: an earlier build's, or the user's own
    DungCho, // where the program drew it
    LechCho, // elsewhere, or a place that cannot be read
};

// What an entity's mark says, as read off its extended data: coDau, the mark
// is there; ma, its digest; diem, the point an earlier build's mark holds.
struct DauChoVe {
    bool coDau = false;
    std::optional<std::int32_t> ma;
    const lv::cad::Point3d* diem = nullptr;
};
DauChoVe docDauChoVe(const lv::cad::Entity& e);

// What an entity's mark says of where it stands.
ChoVe choVe(const lv::cad::Entity& e);
ChoVe choVe(const lv::cad::Entity& e, const DauChoVe& dau);
// The entity stands moved by (dx, dy) from where its mark says it was drawn.
bool doiBang(const lv::cad::Entity& e, double dx, double dy);
