# Writes with ezdxf a road surveyed at national-grid coordinates, as a survey
# program leaves it: five straights of a route (one LWPOLYLINE each) with four
# bends, 3D POINTs of spot heights on a 10 m grid on the plane
# z = 50 + 0.003 x + 0.0025 y (x, y from the origin), and on layer "BIEN" a
# boundary polyline that runs through the outer spot heights, so that every
# point of the survey's edge lies on it. With --notch the boundary turns
# inward over unsurveyed land left of the first straight (offsets 10 to 30,
# chainages 100 to 160 from the route's start): the grid points inside it are
# not surveyed; --notch-floor Y puts the notch's floor at offset Y instead of
# 10 (at 15 the boundary passes between the spot heights). With --relief the
# ground rolls: 0.5 sin(x / 15) cos(y / 12) is added to the plane, so a model
# that lacks a spot height is seen to be wrong.
# usage: make_grid_survey.py PATH [--origin X Y] [--notch [--notch-floor Y]] [--relief] [--layer LAYER]
import argparse
import math

import ezdxf

VERTICES = [(0, 0), (300, 0), (500, 150), (760, 150), (960, 60), (1250, 40)]
SPACING = 10
X_RANGE = (-20, 1270)
Y_RANGE = (-60, 210)
NOTCH = (100, 160, 10, 30)  # x from, x to, y from, y to; 30 is the survey's edge there


def outline(notch, floor):
    x0, x1 = X_RANGE
    y0, y1 = Y_RANGE
    if not notch:
        return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]
    a, b, _, d = NOTCH
    c = floor
    # Left of the first straight the survey reaches only offset 30, with the notch cut into it.
    return [(x0, y0), (x1, y0), (x1, y1), (300, y1), (300, d), (b, d), (b, c), (a, c), (a, d), (x0, d)]


def inside_or_on(p, poly):
    x, y = p
    for (ax, ay), (bx, by) in zip(poly, poly[1:] + poly[:1]):
        if (bx - ax) * (y - ay) == (by - ay) * (x - ax) and min(ax, bx) <= x <= max(ax, bx) and min(ay, by) <= y <= max(ay, by):
            return True
    c = False
    for (ax, ay), (bx, by) in zip(poly, poly[1:] + poly[:1]):
        if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
            c = not c
    return c


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("path")
    ap.add_argument("--origin", nargs=2, type=float, default=(584000.0, 1246000.0))
    ap.add_argument("--notch", action="store_true")
    ap.add_argument("--notch-floor", type=float, default=NOTCH[2])
    ap.add_argument("--relief", action="store_true")
    ap.add_argument("--layer", default="LVRDHCDLUOITAMGIAC1")
    a = ap.parse_args()
    ox, oy = a.origin
    doc = ezdxf.new("R2010")
    msp = doc.modelspace()
    doc.layers.add(a.layer)
    doc.layers.add("BIEN")
    for (px, py), (qx, qy) in zip(VERTICES, VERTICES[1:]):
        msp.add_lwpolyline([(ox + px, oy + py), (ox + qx, oy + qy)])
    poly = outline(a.notch, a.notch_floor)
    count = 0
    for x in range(X_RANGE[0], X_RANGE[1] + 1, SPACING):
        for y in range(Y_RANGE[0], Y_RANGE[1] + 1, SPACING):
            if not inside_or_on((x, y), poly):
                continue
            z = 50 + 0.003 * x + 0.0025 * y
            if a.relief:
                z += 0.5 * math.sin(x / 15) * math.cos(y / 12)
            msp.add_point((ox + x, oy + y, z), dxfattribs={"layer": a.layer})
            count += 1
    msp.add_lwpolyline([(ox + x, oy + y) for x, y in poly], close=True, dxfattribs={"layer": "BIEN"})
    doc.saveas(a.path)
    print("OK", count)


main()
