#include "thamsochuongtrinh_binhdo.h"

#include <cmath>

#include "chuoi/angletext.h"
#include "text/format.h"

namespace kertavo {

float thamsochuongtrinh_binhdo::do_radian(Str goc) const { return lv::angletext::toRadians(goc, pi); }

Str thamsochuongtrinh_binhdo::doiradian_rado(float rad) const {
    float a = std::fabs(static_cast<float>(static_cast<double>(rad) * 180.0 / pi));
    // Keep the whole-second count representable for absurd inputs.
    if (!(a < 1.0e12f)) a = std::isnan(a) ? 0.0f : 1.0e12f;
    const long long s = static_cast<long long>(static_cast<double>(a) * 3600.0);
    const long long degrees = static_cast<long long>(a);
    const int minutes = static_cast<int>((s / 60) % 60);
    const int seconds = static_cast<int>(s % 60);
    const char* fmt = rad < 0.0f ? "-%dd%d'%d\"" : "%dd%d'%d\"";
    return lv::format(fmt, degrees, minutes, seconds);
}

} // namespace kertavo
