#pragma once
// A point of a transition curve worked independently of the programs: the
// clothoid of radius R at its end and length L turns its tangent by
// t^2 / 2RL at length t, so its point at length s is the Fresnel integrals
// x = int cos(t^2 / 2RL), y = int sin(t^2 / 2RL) from 0 to s (Simpson's
// rule), x along the start tangent, y towards the turn.
#include <cmath>

namespace lvtest {

struct DiemClothoid {
    double x, y;
};

inline DiemClothoid diemClothoid(double R, double L, double s) {
    const int n = 400;
    const double h = s / n;
    DiemClothoid p{0, 0};
    for (int i = 0; i <= n; ++i) {
        const double t = i * h, g = t * t / (2 * R * L);
        const double w = (i == 0 || i == n) ? 1 : (i % 2 ? 4 : 2);
        p.x += w * std::cos(g);
        p.y += w * std::sin(g);
    }
    p.x *= h / 3;
    p.y *= h / 3;
    return p;
}

} // namespace lvtest
