#pragma once
// Average end areas in the precision of the areas: a quantity the working
// record holds in single precision is averaged in single precision; one held
// in double is averaged in double from the kept single value and narrowed once.

namespace lv::khoiluong {

inline float trungBinh(float a, double b, bool don) {
    if (don) return (a + static_cast<float>(b)) / 2.0f;
    return static_cast<float>((static_cast<double>(a) + b) / 2.0);
}

// The volume over an interval of length L, narrowed to single precision once.
inline float theTich(float a, double b, float L, bool don) {
    if (don) return (a + static_cast<float>(b)) / 2.0f * L;
    return static_cast<float>((static_cast<double>(a) + b) / 2.0 * static_cast<double>(L));
}

} // namespace lv::khoiluong
