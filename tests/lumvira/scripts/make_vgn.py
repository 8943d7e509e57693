# Writes a cross-section file (".vgn") of the older program, as its users
# still keep them: the sheet's layout (one section a sheet, 1:100 both ways),
# the kilometre table (every kilometre 1000 m) and the three sections of the
# desktop's worked job, KM0, C1 and C2 at Km0+000, Km0+020 and Km0+040, with
# their natural ground, design level, pavement, shoulders and slopes, and no
# ditch. The file holds no kerb, culvert or box excavation.
# usage: make_vgn.py PATH
import struct
import sys

SECTIONS = (
    ("KM0", "0", ((-15, "12.10"), (-6, "12.40"), (0, "12.60"), (6, "12.90"), (15, "13.30")), "13.50"),
    ("C1", "20", ((-15, "12.30"), (-6, "12.70"), (0, "13.00"), (6, "13.20"), (15, "13.60")), "13.60"),
    ("C2", "40", ((-15, "13.90"), (-6, "14.10"), (0, "14.20"), (6, "14.50"), (15, "14.90")), "13.70"),
)


def ints(*values):
    return b"".join(struct.pack("<i", v) for v in values)


def text(s):
    # The archive's wide text: 0xFF, 0xFFFE, the length in units, UTF-16LE.
    units = s.encode("utf-16-le")
    assert len(units) // 2 < 0xFF
    return b"\xff\xfe\xff" + bytes([len(units) // 2]) + units


def grid(rows):
    # A grid's rows as the program's form keeps them: "offset \tvalue" and CR LF.
    return "".join(f"{x} \t{v}\r\n" for x, v in rows)


def texts(*values):
    return b"".join(text(v) for v in values)


out = bytes(29)
# Rows, columns, the four margins, the band rows' heights, the note's height, the scales.
out += ints(1, 1, 200, 200, 300, 100, 90, 50, 90, 50, 280, 100, 100)
out += ints(1, 0)  # the current section, the print switch
out += b"".join(struct.pack("<if", k, 1000.0) for k in range(1, 16))
out += ints(*([1] * 14))  # the annotation rows' switches
out += ints(len(SECTIONS))
for name, metres, ground, design in SECTIONS:
    out += texts(name, "0", metres) + ints(0)
    pavement = grid(((-3.5, "2*"), (3.5, "2*")))
    out += texts("8", grid(ground), design, "0", pavement, "1.0", "4", "1.0", "4", "1.5", "1.5")
    out += ints(0, 0)  # no ditch left or right
    out += texts("1.50", "1.00", "", "0.60", "1.00", "1.50", "", "0.60")
    out += texts("0.2", "0.2", "0.2", "12", "0.75", "0.070\r\n0.200\r\n0.300\r\n", "0.070\r\n0.200\r\n")
    out += texts("", "")  # no strengthening
    out += struct.pack("<ff", 0.0, 0.0)
with open(sys.argv[1], "wb") as f:
    f.write(out)
print("OK")
