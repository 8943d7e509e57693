# Adds with ezdxf what a user writes on a drawing in another CAD program:
#   --text X Y H LAYER TEXT   a TEXT at (X, Y), H high, on LAYER;
#   --line X1 Y1 X2 Y2 LAYER  a LINE;
#   --hatch X1 Y1 X2 Y2 LAYER a solid HATCH of the rectangle with corners
#                             (X1, Y1) and (X2, Y2) and its four sides as
#                             LINEs, all on LAYER, as a user hatches a box;
# each as often as given, after the drawing's other entities, without any
# extended data. A layer the drawing lacks is made.
# Prints "OK" and the number of entities added.
# usage: add_entities.py IN OUT [--text X Y H LAYER TEXT]... [--line X1 Y1 X2 Y2 LAYER]...
#        [--hatch X1 Y1 X2 Y2 LAYER]...
import argparse

import ezdxf


def main():
    a = argparse.ArgumentParser()
    a.add_argument("src")
    a.add_argument("dst")
    a.add_argument("--text", nargs=5, action="append", default=[])
    a.add_argument("--line", nargs=5, action="append", default=[])
    a.add_argument("--hatch", nargs=5, action="append", default=[])
    o = a.parse_args()
    doc = ezdxf.readfile(o.src)
    msp = doc.modelspace()

    def layer(name):
        if name not in doc.layers:
            doc.layers.add(name)
        return name

    for x, y, h, name, text in o.text:
        msp.add_text(text, dxfattribs={"layer": layer(name), "height": float(h), "insert": (float(x), float(y))})
    for x1, y1, x2, y2, name in o.line:
        msp.add_line((float(x1), float(y1)), (float(x2), float(y2)), dxfattribs={"layer": layer(name)})
    for x1, y1, x2, y2, name in o.hatch:
        x1, y1, x2, y2 = float(x1), float(y1), float(x2), float(y2)
        corners = [(x1, y1), (x2, y1), (x2, y2), (x1, y2)]
        h = msp.add_hatch(dxfattribs={"layer": layer(name)})
        h.paths.add_polyline_path(corners, is_closed=True)
        for k in range(4):
            msp.add_line(corners[k], corners[(k + 1) % 4], dxfattribs={"layer": name})
    doc.saveas(o.dst)
    print("OK", len(o.text) + len(o.line) + 5 * len(o.hatch))


main()
