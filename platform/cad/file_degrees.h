#pragma once
// The degrees a drawing file gave an angle, which a drawing holds in radians.
// Of the degrees that give the same radians a file may have written any; a
// drawing keeps which in one byte, so that a save writes them back.
#include <cstdint>

namespace lv::cad {

class FileDegrees {
public:
    // Remembers the degrees that gave these radians; false, remembering none,
    // when they lie too far from what the radians give back to be told by a step.
    bool remember(double degrees, double radians);
    // The degrees to write for the radians: those read while the radians are
    // theirs, else the shortest that give them.
    double degrees(double radians) const;
    // True from a read until forgotten: the angle is the one the file gave.
    bool isRead() const { return code_ != 0; }
    void forget() { code_ = 0; }

private:
    // 0 for none; else kMid plus the representable steps from radians * 180 / pi
    // to the degrees read, which are never many.
    static constexpr int kMid = 128;
    std::uint8_t code_ = 0;
};

// Sets an angle kept with the degrees read for it: another value forgets them.
inline void setAngle(double& angle, FileDegrees& read, double radians) {
    if (radians == angle) return;
    angle = radians;
    read.forget();
}

} // namespace lv::cad
