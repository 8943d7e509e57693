/*
 * Turns the degrees read into a signed count of nextafter steps from product(radians), and replays
 * that count to get them back. Both directions must start from the same product(), or stored codes
 * would lead to other values.
 */
#include "cad/file_degrees.h"

#include <cmath>
#include <numbers>

#include "cad/dxf.h"

namespace lv::cad {

namespace {

double product(double radians) { return radians * 180.0 / std::numbers::pi; }

} // namespace

bool FileDegrees::remember(double degrees, double radians) {
    code_ = 0;
    if (!std::isfinite(degrees) || dxfRadians(degrees) != radians) return false;
    double d = product(radians);
    const double toward = degrees < d ? -HUGE_VAL : HUGE_VAL;
    int step = 0;
    // Stopping at kMid - 1 = 127 steps keeps the code within 1 to 255, so 0 stays free for none;
    // three steps down store 125.
    for (; d != degrees && std::isfinite(d) && step < kMid - 1; ++step) d = std::nextafter(d, toward);
    if (d != degrees) return false;
    code_ = static_cast<std::uint8_t>(toward < 0 ? kMid - step : kMid + step);
    return true;
}

double FileDegrees::degrees(double radians) const {
    if (code_ != 0) {
        double d = product(radians);
        const int step = code_ - kMid;
        for (int k = 0; k < step; ++k) d = std::nextafter(d, HUGE_VAL);
        for (int k = 0; k > step; --k) d = std::nextafter(d, -HUGE_VAL);
        // The radians may have changed since the read, so the replayed value counts only if it
        // converts back to exactly these.
        if (dxfRadians(d) == radians) return d;
    }
    return dxfDegrees(radians);
}

} // namespace lv::cad
