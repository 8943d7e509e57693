# Copies or moves with ezdxf, as a user does in another CAD program with a
# window selection, every entity of the model space whose defining points
# (a line's ends, a text's insertion point, a polyline's or a hatch
# boundary's vertices) all lie in the window X1,Y1 X2,Y2: moved by (DX, DY)
# with its extended data; with --move the original goes, else it stays;
# with --erase the chosen are erased (DX DY unused); with --anew each is
# replaced by a copy of itself moved by (DX, DY), under a new handle at the
# end of the drawing, as a program that draws them again does.
# --layers FROM TO renames in the copies every layer name ending in FROM to
# end in TO instead (the layer made where the drawing has none), as a sheet
# of another route stands on that route's layers.
# --more X1 Y1 X2 Y2 DX DY (again and again) does the same with more windows,
# each in turn, in the one run.
# Prints "OK" and the number of entities copied or moved.
# usage: copy_window.py IN OUT X1 Y1 X2 Y2 DX DY [--move | --erase | --anew] [--layers FROM TO]
#        [--more X1 Y1 X2 Y2 DX DY]...
import argparse

import ezdxf


def points(e):
    t = e.dxftype()
    if t == "LINE":
        return [e.dxf.start, e.dxf.end]
    if t == "TEXT":
        return [e.dxf.insert]
    if t == "LWPOLYLINE":
        return [(p[0], p[1]) for p in e.get_points()]
    if t == "HATCH":
        pts = []
        for path in e.paths:
            if hasattr(path, "vertices"):
                pts += [(v[0], v[1]) for v in path.vertices]
            else:
                for edge in path.edges:
                    if hasattr(edge, "start"):
                        pts += [edge.start, edge.end]
        return pts
    return []


def main():
    a = argparse.ArgumentParser()
    a.add_argument("src")
    a.add_argument("dst")
    for n in ("x1", "y1", "x2", "y2", "dx", "dy"):
        a.add_argument(n, type=float)
    a.add_argument("--move", action="store_true")
    a.add_argument("--erase", action="store_true")
    a.add_argument("--anew", action="store_true")
    a.add_argument("--layers", nargs=2)
    a.add_argument("--more", nargs=6, type=float, action="append", default=[])
    o = a.parse_args()
    doc = ezdxf.readfile(o.src)
    msp = doc.modelspace()
    done = 0
    for w in [(o.x1, o.y1, o.x2, o.y2, o.dx, o.dy)] + o.more:
        done += window(doc, msp, o, *w)
    doc.saveas(o.dst)
    print("OK", done)


def window(doc, msp, o, wx1, wy1, wx2, wy2, dx, dy):
    x1, x2 = sorted((wx1, wx2))
    y1, y2 = sorted((wy1, wy2))

    def inside(e):
        pts = points(e)
        return bool(pts) and all(x1 <= p[0] <= x2 and y1 <= p[1] <= y2 for p in pts)

    chosen = [e for e in msp if inside(e)]
    if o.erase:
        for e in chosen:
            msp.delete_entity(e)
        return 0
    for e in chosen:
        c = e if o.move else e.copy()
        if not o.move:
            msp.add_entity(c)
        c.translate(dx, dy, 0)
        if o.anew:
            msp.delete_entity(e)
        if o.layers and c.dxf.layer.endswith(o.layers[0]):
            c.dxf.layer = c.dxf.layer[: -len(o.layers[0])] + o.layers[1]
            if c.dxf.layer not in doc.layers:
                doc.layers.add(c.dxf.layer)
    return len(chosen)


main()
