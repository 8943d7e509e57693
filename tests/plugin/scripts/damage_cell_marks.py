# Rewrites the "LYTRINHTN" marks of chosen cells in an ASCII DXF file the host
# saved, as another program might write them: every mark whose km and metre
# texts are KM and M takes the groups of KIND in their place, the rest of the
# file as it was. Prints "OK" and the number of marks rewritten.
# KIND: reals (1040 groups), integers (1070 and 1071), nan, inf, word (the
# metre text), empty (both texts), kmword (the km text), short (no metre),
# namereal (a real for the name), placeword (a word for the place).
# usage: damage_cell_marks.py IN OUT KM+M=KIND [KM+M=KIND ...]
import sys


def groups(kind, km, m):
    text = lambda *v: [(1000, x) for x in v]
    return {
        "reals": [(1040, "%.1f" % float(km)), (1040, "%.1f" % float(m))],
        "integers": [(1070, "%d" % int(km)), (1071, "%d" % int(float(m)))],
        "nan": text(km, "nan"),
        "inf": text(km, "inf"),
        "word": text(km, "abc"),
        "empty": text("", ""),
        "kmword": text("Km" + km, m),
        "short": text(km),
        "namereal": text(km, m) + [(1040, "1.0"), (1000, "1")],
        "placeword": text(km, m, "khongten", "abc"),
    }[kind]


def main():
    src, dst = sys.argv[1], sys.argv[2]
    targets = {}
    for arg in sys.argv[3:]:
        chainage, kind = arg.split("=")
        km, m = chainage.split("+")
        targets[(km, m)] = kind
    with open(src, "rb") as f:
        lines = f.read().decode("utf-8").split("\n")
    eol = "\r" if lines and lines[0].endswith("\r") else ""
    lines = [l.rstrip("\r") for l in lines]
    out, done, i = [], 0, 0
    while i < len(lines):
        if lines[i].strip() == "1001" and i + 1 < len(lines) and lines[i + 1] == "LYTRINHTN":
            out += lines[i : i + 2]
            i += 2
            items = []
            while i + 1 < len(lines) and lines[i].strip() in ("1000", "1040", "1070", "1071"):
                items.append((int(lines[i]), lines[i + 1]))
                i += 2
            texts = [v for c, v in items if c == 1000]
            kind = targets.get(tuple(texts[:2])) if len(texts) >= 2 else None
            if kind:
                items = groups(kind, *texts[:2])
                done += 1
            for c, v in items:
                out += ["%d" % c, v]
            continue
        out.append(lines[i])
        i += 1
    with open(dst, "wb") as f:
        f.write((eol + "\n").join(out).encode("utf-8"))
    print("OK", done)


main()
