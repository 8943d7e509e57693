# Writes an ezdxf R2000 drawing with one LINE whose LAYOUT objects have no
# owner and no reactors at their head, as LibreCAD's DXF library writes them:
# their only 330 is the one of their AcDbLayout part, naming the block record.
# usage: make_layouts_without_owner.py PATH
import io
import sys

import ezdxf

doc = ezdxf.new("R2000")
doc.modelspace().add_line((0, 0), (10, 5))
text = io.StringIO()
doc.write(text)
lines = text.getvalue().splitlines()
groups = [(lines[i].strip(), lines[i + 1]) for i in range(0, len(lines) - 1, 2)]
out = []
i = 0
while i < len(groups):
    out.append(groups[i])
    layout = groups[i] == ("0", "LAYOUT")
    i += 1
    if not layout:
        continue
    out.append(groups[i])  # its handle
    i += 1
    while groups[i][0] in ("102", "330"):
        if groups[i] == ("102", "{ACAD_REACTORS"):
            while groups[i] != ("102", "}"):
                i += 1
        i += 1
with open(sys.argv[1], "w", encoding="ascii") as f:
    f.write("".join("%3s\n%s\n" % group for group in out))
print("OK")
