# Writes a survey drawing with ezdxf in one release: attributed point blocks,
# nested blocks (one holding a polyline), the common entity kinds, hatches, an image, two layouts with
# paper-space entities, other applications' extended data, groups, line types
# with patterns, text styles with fonts and handles above 32 bits.
# With "plane", points of a sloping terrain plane (z = 10.5 + 0.1 x on a 10 m
# grid) on the plug-in's terrain layer as well.
# With BASE, all this is added to that drawing (read in its own release, which
# RELEASE then names) rather than to a new one.
# usage: make_survey_drawing.py PATH RELEASE [crlf|lf] [plane|flat] [BASE]
import sys

import ezdxf
from ezdxf.tools.standards import setup_drawing

path, release = sys.argv[1], sys.argv[2]
crlf = len(sys.argv) > 3 and sys.argv[3] == "crlf"
plane = len(sys.argv) > 4 and sys.argv[4] == "plane"
base = sys.argv[5] if len(sys.argv) > 5 else None
r12 = release == "R12"
if base:
    doc = ezdxf.readfile(base)
    setup_drawing(doc)
else:
    doc = ezdxf.new(release, setup=True)
msp = doc.modelspace()
doc.layers.add("SURVEY", color=3)
doc.layers.add("CONTOUR", color=5, linetype="DASHED")
doc.styles.add("SURVEYTXT", font="arial.ttf")
doc.appids.add("SURVEYAPP")

point = doc.blocks.new("SURVEY_POINT")
point.add_circle((0, 0), 0.5)
point.add_attdef("ELEV", (0.7, 0), dxfattribs={"height": 0.5})
point.add_attdef("NUM", (0.7, -0.7), dxfattribs={"height": 0.5})
points = [(10, 10, 101.25), (20, 12, 102.5), (15, 25, 100.75), (30, 30, 103.0), (40, 18, 99.5)]
for i, (x, y, z) in enumerate(points):
    ref = msp.add_blockref("SURVEY_POINT", (x, y, z), dxfattribs={"layer": "SURVEY"})
    ref.add_auto_attribs({"ELEV": "%.2f" % z, "NUM": str(i + 1)})
    msp.add_text("%.2f" % z, dxfattribs={"layer": "SURVEY", "height": 0.8, "style": "SURVEYTXT"}).set_pos((x + 1, y + 1))
outer = doc.blocks.new("STATION")
outer.add_blockref("SURVEY_POINT", (1, 1))
outer.add_line((0, 0), (2, 2))
outer.add_polyline2d([(0, 0), (2, 0), (2, 1)])
msp.add_blockref("STATION", (50, 50))

line = msp.add_line((0, 0), (10, 5), dxfattribs={"layer": "CONTOUR", "thickness": 2})
line.set_xdata("SURVEYAPP", [(1000, "breakline"), (1040, 3.5), (1070, 7)])
msp.add_text("oblique", dxfattribs={"oblique": 15, "text_generation_flag": 2, "height": 1}).set_pos((0, 60))
msp.add_circle((5, 5), 2, dxfattribs={"color": 1, "linetype": "DASHED", "ltscale": 2})
msp.add_arc((5, 5), 3, 0, 90)
msp.add_point((1, 2, 3))
msp.add_3dface([(0, 0, 0), (1, 0, 0), (1, 1, 1), (0, 1, 1)])
msp.add_polyline2d([(0, 0, 0.1, 0.2, 0), (5, 0, 0.3, 0.4, 0.5), (5, 5, 0, 0, 0)], format="xyseb",
                   dxfattribs={"layer": "CONTOUR"})
msp.add_polyline3d([(0, 0, 1), (1, 2, 3), (4, 5, 6)])
mesh = msp.add_polymesh(size=(3, 3))
for m in range(3):
    for n in range(3):
        mesh.set_mesh_vertex((m, n), (m, n, m * n))
face = msp.add_polyface()
face.append_face([(0, 0, 0), (1, 0, 0), (1, 1, 0), (0, 1, 0)])
dim = msp.add_linear_dim(base=(0, -5), p1=(0, 0), p2=(10, 0))
dim.render()
paper = doc.layout("Layout1")
paper.add_text("Title block", dxfattribs={"height": 2.5}).set_pos((10, 10))
paper.add_line((0, 0), (100, 0))
if not r12:
    doc.layers.get("SURVEY").dxf.lineweight = 35
    msp.add_line((0, 0), (1, 1), dxfattribs={"lineweight": 50, "true_color": 0x123456, "transparency": 0x2000050})
    msp.add_lwpolyline([(0, 0, 0.1, 0.2, 0.3), (3, 0, 0, 0, 0), (3, 3, 0, 0, 0)], format="xyseb",
                       dxfattribs={"layer": "CONTOUR"})
    msp.add_mtext("Line one\\PLine two", dxfattribs={"char_height": 1.0, "insert": (0, 40)})
    msp.add_leader([(0, 0), (5, 5), (8, 5)])
    msp.add_ellipse((0, 0), major_axis=(5, 0), ratio=0.5)
    msp.add_spline([(0, 0), (2, 3), (5, 1), (8, 4)])
    hatch = msp.add_hatch(color=2)
    hatch.set_pattern_fill("ANSI31", scale=0.5)
    hatch.paths.add_polyline_path([(0, 0), (10, 0), (10, 10), (0, 10)])
    if release >= "R2004":
        gradient = msp.add_hatch()
        gradient.set_gradient((255, 0, 0), (0, 0, 255))
        gradient.paths.add_polyline_path([(20, 0), (30, 0), (30, 10)])
    image = doc.add_image_def(filename="survey.png", size_in_pixel=(640, 480))
    msp.add_image(image, insert=(0, 0), size_in_units=(6.4, 4.8))
    sheet = doc.layouts.new("Sheet2")
    sheet.add_circle((20, 20), 5)
    group = doc.groups.new("POINTS")
    group.extend([e for e in msp if e.dxftype() == "INSERT"][:2])
    doc.entitydb.handles.reset("100000000")
    msp.add_line((7, 7), (8, 8), dxfattribs={"layer": "SURVEY"})
if plane:
    doc.layers.add("LVRCDPHANDIAHINH1")
    for i in range(11):
        for j in range(11):
            msp.add_point((10 * i, 10 * j, 10.5 + i), dxfattribs={"layer": "LVRCDPHANDIAHINH1"})
doc.saveas(path)
if crlf:
    with open(path, "rb") as f:
        data = f.read()
    with open(path, "wb") as f:
        f.write(data.replace(b"\r\n", b"\n").replace(b"\n", b"\r\n"))
print("OK")
