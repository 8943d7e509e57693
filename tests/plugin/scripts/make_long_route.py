# Writes with ezdxf a long road surveyed at national-grid coordinates and the
# host commands that stake it. The route (--route long, the default): 25
# straights (one LWPOLYLINE each) with 24 bends of R 90 to R 2,500, 14 of them
# with transitions of 30 to 80 m, about 9.7 km. --route mountain: 21 straights
# with 20 bends of R 60 to R 250, all but one with transitions of 25 to 60 m,
# a 158 degree hairpin R 60 + 40 among them and two reverse pairs 6 m and 10 m
# apart, about 5.5 km. The start chainage is --start (Km12+480 by default).
# 3D POINTs of spot heights every 100 m on the plane
# z = 50 + 0.003 x + 0.0025 y (x, y from the origin) over the route's extent,
# and on layer "BIEN" a boundary polyline through the outer ones.
# The script (SCRIPT) chooses route 1, sets its start chainage, fits each bend
# with cn, numbers the pieces with dmb and stakes every 20 m with psc.
# Prints "OK", the number of spot heights, the route's length and a point on
# the boundary's edge, away from the spot heights, to pick it by.
# --points FILE writes the route's places to pick: "dinh k x y" for each
# vertex (start, bends, end), "thang k x y" for the middle of each straight,
# "cong k x y" for the middle of each bend and, for a bend without
# transitions, "congphan k x y" a point on its arc a quarter of its turn
# from the middle. --remake K R L FILE writes the commands that fit bend K
# (from 1) again with R and L: cn on its straights, dmb on the new curve,
# psc with the settings kept.
# usage: make_long_route.py PATH SCRIPT [--origin X Y] [--start KM+M]
#                           [--route long|mountain] [--points FILE]
#                           [--remake K R L FILE]
import argparse
import math

import ezdxf

# R, transition length, deflection in degrees (+ left, - right).
BENDS = [
    (250, 60, 31.6124), (1500, 0, -11.3549), (90, 40, 53.6403), (600, 80, -23.2740),
    (2500, 0, 7.6328), (400, 70, -27.8807), (150, 50, 38.4999), (1000, 80, -14.6106),
    (320, 55, 25.7106), (2500, 0, -8.0978), (120, 30, -43.5638), (800, 0, 18.3538),
    (250, 60, -33.7905), (1800, 0, 9.9648), (180, 45, 35.5313), (700, 75, -21.5593),
    (90, 0, -50.3372), (1200, 0, 13.5819), (450, 65, 24.5716), (2000, 0, -9.1166),
    (300, 0, -29.4624), (160, 40, 40.4101), (1000, 0, -12.4229), (500, 60, 19.7968),
]
# The straight between bend k - 1 and bend k (the first and the last run
# from the route's ends).
LONG_STRAIGHTS = [60 + (k * 53) % 160 for k in range(len(BENDS) + 1)]

MOUNTAIN = [
    (150, 40, 34.2171), (90, 35, -48.5520), (250, 60, 21.8034), (60, 40, 158.0000), (120, 30, -52.3318),
    (80, 35, 61.7402), (200, 50, -27.1456), (65, 50, -72.4807), (110, 40, 44.9263), (250, 0, -18.6630),
    (95, 45, 57.1189), (140, 25, -38.0544), (180, 55, 29.5071), (75, 45, -66.2935), (230, 60, 24.8216),
    (130, 40, -41.7702), (85, 30, 53.9017), (160, 50, -31.4468), (100, 35, 46.2309), (220, 45, -22.6081),
]
# The reverse pairs: 6 m between bends 7 and 8, 10 m between bends 14 and 15.
MOUNTAIN_STRAIGHTS = [
    165, 120, 145, 185, 235, 135, 115, 6, 155, 175, 125, 110, 150, 165, 10, 140, 130, 160, 115, 145, 185,
]
SPACING = 100
MARGIN = 80


def tangent(R, L, deg):
    p = L * L / (24 * R) - L**4 / (2688 * R**3)
    t = L / 2 - L**3 / (240 * R * R)
    half = math.radians(abs(deg)) / 2
    return (R + p) * math.tan(half) + t, (R + p) / math.cos(half) - R


def route(bends, straights):
    """The vertices (start, one per bend, end) and each bend's T and E."""
    te = [tangent(*b) for b in bends]
    pts = [(0.0, 0.0)]
    heading = math.radians(8.0)
    for k in range(len(bends) + 1):
        before = te[k - 1][0] if k > 0 else 0
        after = te[k][0] if k < len(bends) else 0
        leg = before + after + straights[k]
        x, y = pts[-1]
        pts.append((x + leg * math.cos(heading), y + leg * math.sin(heading)))
        if k < len(bends):
            heading += math.radians(bends[k][2])
    return pts, te


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("path")
    ap.add_argument("script")
    ap.add_argument("--origin", nargs=2, type=float, default=(436000.0, 2357000.0))
    ap.add_argument("--start", default="12+480")
    ap.add_argument("--route", choices=("long", "mountain"), default="long")
    ap.add_argument("--points")
    ap.add_argument("--remake", nargs=4)
    a = ap.parse_args()
    ox, oy = a.origin
    bends, straights = (BENDS, LONG_STRAIGHTS) if a.route == "long" else (MOUNTAIN, MOUNTAIN_STRAIGHTS)
    pts, te = route(bends, straights)

    def at(p):
        return "%.4f,%.4f\n" % (ox + p[0], oy + p[1])

    def along(p, q, s):
        d = math.hypot(q[0] - p[0], q[1] - p[1])
        return (p[0] + (q[0] - p[0]) * s / d, p[1] + (q[1] - p[1]) * s / d)

    def straight_middle(k):
        p, q = pts[k], pts[k + 1]
        t0 = te[k - 1][0] if k > 0 else 0
        t1 = te[k][0] if k < len(bends) else 0
        return along(p, q, (t0 + math.hypot(q[0] - p[0], q[1] - p[1]) - t1) / 2)

    def curve_middle(k, bend=None):
        # The drawn arc keeps the circle's centre, at R / cos(half) from the
        # vertex, and has the radius (R - L^2 / (6 R)) / cos(L / (2 R)): on a
        # hairpin its middle lies metres nearer the vertex than E.
        R, L, deg = bend or bends[k]
        half = math.radians(abs(deg)) / 2
        e = R / math.cos(half) - (R - L * L / (6 * R)) / math.cos(L / (2 * R))
        a_, v, b = pts[k], pts[k + 1], pts[k + 2]
        ua = along(v, a_, 1)
        ub = along(v, b, 1)
        u = (ua[0] + ub[0] - 2 * v[0], ua[1] + ub[1] - 2 * v[1])
        return along(v, (v[0] + u[0], v[1] + u[1]), e)

    doc = ezdxf.new("R2010")
    msp = doc.modelspace()
    layer = "LVRDHCDLUOITAMGIAC1"
    doc.layers.add(layer)
    doc.layers.add("BIEN")
    for p, q in zip(pts, pts[1:]):
        msp.add_lwpolyline([(ox + p[0], oy + p[1]), (ox + q[0], oy + q[1])])
    x0 = SPACING * math.floor((min(p[0] for p in pts) - MARGIN) / SPACING)
    x1 = SPACING * math.ceil((max(p[0] for p in pts) + MARGIN) / SPACING)
    y0 = SPACING * math.floor((min(p[1] for p in pts) - MARGIN) / SPACING)
    y1 = SPACING * math.ceil((max(p[1] for p in pts) + MARGIN) / SPACING)
    count = 0
    for x in range(x0, x1 + 1, SPACING):
        for y in range(y0, y1 + 1, SPACING):
            msp.add_point((ox + x, oy + y, 50 + 0.003 * x + 0.0025 * y), dxfattribs={"layer": layer})
            count += 1
    msp.add_lwpolyline([(ox + x0, oy + y0), (ox + x1, oy + y0), (ox + x1, oy + y1), (ox + x0, oy + y1)], close=True,
                       dxfattribs={"layer": "BIEN"})
    doc.saveas(a.path)

    s = "cs\n@dialog 102 select 100 0 ok\ntsdh\n@dialog 109 type 103 %s ok\n" % a.start
    for k, (R, L, _) in enumerate(bends):
        s += "cn\n" + at(straight_middle(k)) + at(straight_middle(k + 1))
        s += "@dialog 179 type 1061 D%d type 1024 %g type 1026 %g ok\n" % (k + 1, R, L)
    s += "dmb\n"
    for k in range(len(bends) + 1):
        s += at(straight_middle(k)) + "@dialog 133 ok\n"
        if k < len(bends):
            s += at(curve_middle(k)) + "@dialog 133 ok\n"
    s += "\npsc\n@dialog 103 type 105 20 ok\n"
    with open(a.script, "w") as f:
        f.write(s)
    if a.points:
        with open(a.points, "w") as f:
            for k, p in enumerate(pts):
                f.write("dinh %d %.9f %.9f\n" % (k, ox + p[0], oy + p[1]))
            for k in range(len(bends) + 1):
                m = straight_middle(k)
                f.write("thang %d %.9f %.9f\n" % (k, ox + m[0], oy + m[1]))
            for k, (R, L, deg) in enumerate(bends):
                m = curve_middle(k)
                f.write("cong %d %.9f %.9f\n" % (k + 1, ox + m[0], oy + m[1]))
                if L == 0:
                    # The middle turned about the centre by a quarter of the turn.
                    half = math.radians(abs(deg)) / 2
                    v = pts[k + 1]
                    c = along(v, m, R / math.cos(half))
                    t = -half / 2
                    dx, dy = m[0] - c[0], m[1] - c[1]
                    q = (c[0] + dx * math.cos(t) - dy * math.sin(t), c[1] + dx * math.sin(t) + dy * math.cos(t))
                    f.write("congphan %d %.9f %.9f\n" % (k + 1, ox + q[0], oy + q[1]))
    if a.remake:
        k, R, L = int(a.remake[0]) - 1, float(a.remake[1]), float(a.remake[2])
        r = "cn\n" + at(straight_middle(k)) + at(straight_middle(k + 1))
        r += "@dialog 179 type 1061 D%d type 1024 %g type 1026 %g ok\n" % (k + 1, R, L)
        r += "dmb\n" + at(curve_middle(k, (R, L, bends[k][2]))) + "@dialog 133 type 1023 %d ok\n\n" % (2 * k + 2)
        r += "psc\n@dialog 103 ok\n"
        with open(a.remake[3], "w") as f:
            f.write(r)
    length = sum(math.hypot(q[0] - p[0], q[1] - p[1]) for p, q in zip(pts, pts[1:]))
    print("OK", count, "%.0f" % length, "%.4f,%.4f" % (ox + x0, oy + y0 + SPACING / 2))


main()
