# Writes with ezdxf a surveyed road as another program leaves it: three
# straights of a route, (0,0)-(250,0)-(450,120)-(700,120), one LWPOLYLINE
# each, 612 spot heights (POINTs on the plug-in's terrain layer of route 1)
# on a 20 m by 12.5 m grid whose west and east edges are the route's ends,
# on the plane z = 20 + 0.003 x + 0.0025 y, and a boundary polyline around
# them on layer "BIEN". The points go on LAYER when given (a survey's own
# layer, which the plug-in's terrain-model dialog 113 then gathers from).
# usage: make_route_survey.py PATH [LAYER]
import sys

import ezdxf

layer = sys.argv[2] if len(sys.argv) > 2 else "LVRDHCDLUOITAMGIAC1"
doc = ezdxf.new("R2010")
msp = doc.modelspace()
doc.layers.add(layer)
doc.layers.add("BIEN")
for a, b in (((0, 0), (250, 0)), ((250, 0), (450, 120)), ((450, 120), (700, 120))):
    msp.add_lwpolyline([a, b])
count = 0
for i in range(36):
    for j in range(17):
        x, y = 20.0 * i, -40.0 + 12.5 * j
        msp.add_point((x, y, 20 + 0.003 * x + 0.0025 * y), dxfattribs={"layer": layer})
        count += 1
assert count == 612
msp.add_lwpolyline([(-10, -50), (710, -50), (710, 170), (-10, 170)], close=True, dxfattribs={"layer": "BIEN"})
doc.saveas(sys.argv[1])
print("OK")
