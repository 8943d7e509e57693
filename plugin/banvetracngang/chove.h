#pragma once
// Where the program drew an entity of its cross-section sheets. Every entity
// a redraw puts down (a cell's lines, texts, polylines and hatches, the
// hatches' boundary lines, the sheets' sides) carries in its own mark
// ("CHOVETN") the point it was drawn at. It is the program's while it stands
// there, whatever its layer, neighbours or the records say; moved or copied
// it stands elsewhere and is the user's, and so is every entity without that
// mark (but for an earlier build's sheets, which carry none). A copy laid
// exactly on what it copied cannot be told from it.
#include <cstdint>
#include <optional>

#include "cad/entities.h"
#include "cad/value.h"

inline constexpr char16_t kChoVeTN[] = u"CHOVETN";

// The point an entity is placed by: a line's start, a justified text's
// alignment point or another text's insertion point, a hatch's first corner,
// else its first defining point; none for an entity without points.
std::optional<lv::cad::Point3d> diemChoVe(const lv::cad::Entity& e);

enum class ChoVe : std::uint8_t {
    KhongCo, // no place in its mark: an earlier build's, or the user's own
    DungCho, // where the program drew it
    LechCho, // elsewhere, or a place that cannot be read
};

// What an entity's mark says of where it stands. Positions are compared
// within a thousandth of a unit: another writer's rounding is no move.
ChoVe choVe(const lv::cad::Entity& e);
// The same, the mark's items found: coDau, the mark is there; cho, the point
// it holds (null for none that can be read).
ChoVe choVe(const lv::cad::Entity& e, bool coDau, const lv::cad::Point3d* cho);
// How far the entity stands from where it was drawn (where it stands less
// where it was drawn); none where its mark gives no place that can be read.
std::optional<lv::cad::Point3d> doiCho(const lv::cad::Entity& e);
