#pragma once
// The plan-parameters form, carrier of the plan geometry helpers. So far it
// holds the angle-text conversions.
#include "text/str.h"

namespace kertavo {

using lv::Str;

class thamsochuongtrinh_binhdo {
public:
    thamsochuongtrinh_binhdo() = default;
    virtual ~thamsochuongtrinh_binhdo() = default;

    // pi as the plan geometry holds it: 3.1415927 in single precision.
    static constexpr double pi = static_cast<double>(3.1415927f);

    // Angle text ("30d15'20\"", or decimal degrees) to radians.
    float do_radian(Str goc) const;
    // Radians to an angle text "%dd%d'%d\"" with whole seconds (the
    // fraction of a second is cut off), "-" in front for a negative angle.
    Str doiradian_rado(float rad) const;
};

} // namespace kertavo
