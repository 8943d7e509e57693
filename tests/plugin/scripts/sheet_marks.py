# Rewrites with ezdxf what a drawing's route records keep of the sheets the
# program drew (the extended data KHUNGTRACNGANG, BOCUCTRACNGANG and
# DAVETRACNGANG), as an earlier build or a damaged file leaves them:
#   --from OTHER        the three as OTHER's record of the same handle holds them
#                       (a build that draws the sheets again elsewhere and keeps
#                       the marks it found);
#   --drop APP          APP's data gone;
#   --set K=VALUE       the K-th value of KHUNGTRACNGANG (1: the first corner's x)
#                       set to VALUE, of the same group code;
#   --box X1 Y1 X2 Y2   a box of what was drawn outside the sheets added.
# Prints "OK" and the number of records rewritten.
# usage: sheet_marks.py IN OUT [--from OTHER] [--drop APP]... [--set K=VALUE]... [--box X1 Y1 X2 Y2]
import argparse

import ezdxf

APPS = ("KHUNGTRACNGANG", "BOCUCTRACNGANG", "DAVETRACNGANG")


def records(doc):
    return [e for e in doc.entitydb.values() if e.has_xdata("KHUNGTRACNGANG")]


def main():
    a = argparse.ArgumentParser()
    a.add_argument("src")
    a.add_argument("dst")
    a.add_argument("--from", dest="other")
    a.add_argument("--drop", action="append", default=[])
    a.add_argument("--set", action="append", default=[])
    a.add_argument("--box", nargs=4, type=float)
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
        tags = list(r.get_xdata("KHUNGTRACNGANG"))
        for kv in o.set:
            k, v = kv.split("=", 1)
            c, _ = tags[int(k) - 1]
            tags[int(k) - 1] = (c, int(float(v)) if c in (1070, 1071) else float(v))
        if o.box:
            tags += [(1040, v) for v in o.box]
        r.set_xdata("KHUNGTRACNGANG", tags)
    doc.saveas(o.dst)
    print("OK", len(found))


if __name__ == "__main__":
    main()
