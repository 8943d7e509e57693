#pragma once
// The fill and symbol switches of the cross-section sheet as a project stores
// them: kerbs, existing-pavement materials, benching, the three cut/fill parts
// and stripping, each drawn when 1. Both programs hold them with the same
// new-project values; their records derive from this group so every field
// keeps its name (`doc.vedanhcap`). The widening and shoulder material
// switches (`vevlmorong`, `vevlgiacole`) sit in the plug-in's profile record,
// so they stay with each program's records.
namespace lv::duan {

struct ToMauTracNgang {
    int tomaubovia = 1;
    int vevlmathh = 1;
    int vedanhcap = 1;
    int vedaodapmathh = 1;
    int vedaodapmorong = 1;
    int vedaodapngoai = 1;
    int vevethuuco = 1;

    ToMauTracNgang& toMauTracNgang() { return *this; }
    const ToMauTracNgang& toMauTracNgang() const { return *this; }
};

} // namespace lv::duan
