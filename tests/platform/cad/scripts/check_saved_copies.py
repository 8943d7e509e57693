# Checks many drawings saved by the host in one run: each saved copy must load
# with ezdxf's strict loader, audit without error or fix, and hold as many
# model-space entities as its original where ezdxf reads the original.
# usage: check_saved_copies.py LIST, a line "ORIGINAL<TAB>SAVED<TAB>CODES" for each
# drawing, CODES the audit codes its original's own faults bring (comma-separated,
# or empty); prints "BAD ORIGINAL: reason" for each drawing that fails, then "CHECKED n".
import sys

import ezdxf


def check(original, saved, inherited):
    try:
        doc = ezdxf.readfile(saved)
    except Exception as e:  # any failure to load is the finding
        return "the saved copy does not load: %s: %s" % (type(e).__name__, e)
    audit = doc.audit()
    issues = [i for i in list(audit.errors) + list(audit.fixes) if str(int(i.code)) not in inherited]
    if issues:
        return "the saved copy's audit: " + "; ".join("%s %s" % (i.code, i.message) for i in issues[:5])
    try:
        expected = len(ezdxf.readfile(original).modelspace())
    except Exception:  # ezdxf refuses some originals (variables after the header's end)
        return None
    if len(doc.modelspace()) != expected:
        return "model space holds %d entities, the original %d" % (len(doc.modelspace()), expected)
    return None


checked = 0
with open(sys.argv[1], encoding="utf-8") as listing:
    for line in listing:
        original, saved, codes = line.rstrip("\n").split("\t")
        why = check(original, saved, codes.split(","))
        if why:
            print("BAD %s: %s" % (original, why))
        checked += 1
print("CHECKED %d" % checked)
