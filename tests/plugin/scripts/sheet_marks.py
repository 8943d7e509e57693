# Rewrites with ezdxf what a drawing's route records keep of the sheets the
# program drew (the extended data KHUNGTRACNGANG, BOCUCTRACNGANG, OTRACNGANG
# and an earlier build's DAVETRACNGANG), as an earlier build or a damaged
# file leaves them:
#   --from OTHER        the three as OTHER's record of the same handle holds them
#                       (a build that draws the sheets again elsewhere and keeps
#                       the marks it found);
#   --drop APP          APP's data gone;
#   --set K=VALUE       the K-th value of KHUNGTRACNGANG (1: the first corner's x)
#                       set to VALUE, of the same group code;
#   --box X1 Y1 X2 Y2   a box of what was drawn outside the sheets added;
#   --cells HOW         OTRACNGANG's cells (six bytes each: the mark's key,
#                       the count) damaged: zero or ones (every byte 00 or
#                       FF), reverse (their order), shift (one cell on:
#                       each takes the one before's, the first the last's),
#                       long (as many again, the count too), twice (every
#                       chunk twice, the count not);
#   --empty NAME        the drawing's dictionary NAME (TUYEN21: route 1's
#                       settings record) emptied, as a program that drops
#                       objects it does not know leaves it.
# Prints "OK" and the number of records rewritten.
# usage: sheet_marks.py IN OUT [--from OTHER] [--drop APP]... [--set K=VALUE]... [--box X1 Y1 X2 Y2] [--cells HOW] [--empty NAME]
import argparse

import ezdxf

APPS = ("KHUNGTRACNGANG", "BOCUCTRACNGANG", "OTRACNGANG", "DAVETRACNGANG")


def records(doc):
    return [e for e in doc.entitydb.values() if e.has_xdata("KHUNGTRACNGANG")]


def damage_cells(tags, how):
    head = [t for t in tags if t[0] != 1004]
    chunks = [t[1] for t in tags if t[0] == 1004]
    hexes = "".join(c if isinstance(c, str) else c.hex().upper() for c in chunks)
    cells = [hexes[k:k + 12] for k in range(0, len(hexes), 12)]
    if how == "zero":
        cells = ["0" * 12 for _ in cells]
    elif how == "ones":
        cells = ["F" * 12 for _ in cells]
    elif how == "reverse":
        cells.reverse()
    elif how == "shift":
        cells = cells[-1:] + cells[:-1]
    elif how == "long":
        cells = cells + cells
        # the count of cells, the third of the integers after the reals
        ints = [k for k, t in enumerate(head) if t[0] == 1071]
        k = ints[4]
        head[k] = (1071, head[k][1] * 2)
    per = 21
    body = ["".join(cells[k:k + per]) for k in range(0, len(cells), per)]
    if how == "twice":
        body = body + body
    return head + [(1004, bytes.fromhex(b)) for b in body]


def main():
    a = argparse.ArgumentParser()
    a.add_argument("src")
    a.add_argument("dst")
    a.add_argument("--from", dest="other")
    a.add_argument("--drop", action="append", default=[])
    a.add_argument("--set", action="append", default=[])
    a.add_argument("--box", nargs=4, type=float)
    a.add_argument("--cells", choices=("zero", "ones", "reverse", "shift", "long", "twice"))
    a.add_argument("--empty")
    o = a.parse_args()
    doc = ezdxf.readfile(o.src)
    found = records(doc)
    kept = {}
    if o.other:
        for r in records(ezdxf.readfile(o.other)):
            kept[r.dxf.handle] = {app: list(r.get_xdata(app)) for app in APPS if r.has_xdata(app)}
    for r in found:
        if o.other:
            for app in APPS:
                if r.has_xdata(app):
                    r.discard_xdata(app)
            for app, tags in kept.get(r.dxf.handle, {}).items():
                doc.appids.add(app) if not doc.appids.has_entry(app) else None
                r.set_xdata(app, tags)
        for app in o.drop:
            if r.has_xdata(app):
                r.discard_xdata(app)
        if not r.has_xdata("KHUNGTRACNGANG"):
            continue
        tags = list(r.get_xdata("KHUNGTRACNGANG"))
        for kv in o.set:
            k, v = kv.split("=", 1)
            c, _ = tags[int(k) - 1]
            tags[int(k) - 1] = (c, int(float(v)) if c in (1070, 1071) else float(v))
        if o.box:
            tags += [(1040, v) for v in o.box]
        r.set_xdata("KHUNGTRACNGANG", tags)
        if o.cells and r.has_xdata("OTRACNGANG"):
            r.set_xdata("OTRACNGANG", damage_cells(list(r.get_xdata("OTRACNGANG")), o.cells))
    if o.empty:
        d = doc.rootdict[o.empty]
        for k in list(d.keys()):
            e = d[k]
            d.discard(k)
            if e.is_alive:
                doc.objects.delete_entity(e)
    doc.saveas(o.dst)
    print("OK", len(found))


if __name__ == "__main__":
    main()
