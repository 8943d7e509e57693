# Compares a drawing saved by the host with the drawing it read, through
# ezdxf: the saved copy must load, audit without error or fix, and hold every
# entity, block, attribute, vertex, layer, style, line type, dimension style,
# layout, group and paper-space entity of the original, equal in every group
# value the original gives (the host may add groups of its own).
# usage: compare_saved.py ORIGINAL SAVED; prints one "DIFF ..." line per difference.
# With more saved copies of the one original (compare_saved.py ORIGINAL SAVED...),
# each copy's lines name it: "DIFF SAVED: ...", then "DONE SAVED ...". A copy that
# does not load is one difference. Objects of each kind the original holds
# (stored records of applications included) must be as many in the copy.
import math
import sys

import ezdxf

original = ezdxf.readfile(sys.argv[1])
saved = None
diffs = []


def same(a, b):
    if isinstance(a, float) or isinstance(b, float):
        try:
            return math.isclose(float(a), float(b), rel_tol=1e-9, abs_tol=1e-9)
        except (TypeError, ValueError):
            return False
    if hasattr(a, "isclose") and hasattr(b, "x"):
        return a.isclose(b, abs_tol=1e-9)
    if isinstance(a, (list, tuple)) and isinstance(b, (list, tuple)):
        return len(a) == len(b) and all(same(x, y) for x, y in zip(a, b))
    return a == b


def attribs(e):
    return e.dxf.all_existing_dxf_attribs()


# A release-12 file has no owners, materials, plot styles or layout objects:
# ezdxf makes them up while it loads one, each time anew.
MADE_UP = ("owner", "material_handle", "plotstyle_handle", "block_record_handle", "layout") if original.dxfversion <= "AC1009" else ()


def compare(where, a, b, keyed=True):
    if b is None:
        diffs.append("%s: missing" % where)
        return
    if a.dxftype() != b.dxftype():
        diffs.append("%s: %s became %s" % (where, a.dxftype(), b.dxftype()))
        return
    got = attribs(b)
    for key, value in attribs(a).items():
        if key == "owner" and a.dxftype() in ("VERTEX", "SEQEND", "ATTRIB"):
            continue
        if key in MADE_UP or (MADE_UP and a.dxftype() == "LAYOUT" and key == "handle"):
            continue
        if not keyed and key in ("handle", "owner"):
            continue
        if key.endswith("_handle") and made_up_handle(value):
            continue
        if key == "handle" and a.dxftype() in ("VERTEX", "SEQEND"):
            continue
        if key not in got or not same(value, got[key]):
            diffs.append("%s %s: %s %r became %r" % (where, a.dxftype(), key, value, got.get(key)))
    if a.xdata or b.xdata:
        xa = {k: list(v) for k, v in a.xdata.data.items()} if a.xdata else {}
        xb = {k: list(v) for k, v in b.xdata.data.items()} if b.xdata else {}
        if not same(list(xa.items()), [(k, xb.get(k)) for k in xa]):
            diffs.append("%s %s: extended data %r became %r" % (where, a.dxftype(), xa, xb))
    for name, get in (
        ("points", lambda e: [tuple(p) for p in e.get_points()] if e.dxftype() == "LWPOLYLINE" else None),
        ("vertices", lambda e: list(e.vertices) if e.dxftype() == "POLYLINE" else None),
        ("attribs", lambda e: list(e.attribs) if e.dxftype() == "INSERT" else None),
        ("control points", lambda e: [tuple(p) for p in e.control_points] if e.dxftype() == "SPLINE" else None),
        ("fit points", lambda e: [tuple(p) for p in e.fit_points] if e.dxftype() == "SPLINE" else None),
        ("knots", lambda e: list(e.knots) if e.dxftype() == "SPLINE" else None),
        ("text", lambda e: e.text if e.dxftype() == "MTEXT" else None),
        ("leader", lambda e: [tuple(p) for p in e.vertices] if e.dxftype() == "LEADER" else None),
        ("paths", lambda e: len(e.paths) if e.dxftype() == "HATCH" else None),
        ("pattern", lambda e: repr(e.pattern.as_list()) if e.dxftype() == "HATCH" and e.pattern else None),
        ("gradient", lambda e: (e.gradient.color1, e.gradient.color2) if e.dxftype() == "HATCH" and e.gradient else None),
    ):
        va, vb = get(a), get(b)
        if va is None:
            continue
        if name in ("vertices", "attribs"):
            if len(va) != len(vb):
                diffs.append("%s %s: %d %s became %d" % (where, a.dxftype(), len(va), name, len(vb)))
            for i, (x, y) in enumerate(zip(va, vb)):
                compare("%s %s %d" % (where, name, i), x, y, keyed)
        elif not same(va, vb):
            diffs.append("%s %s: %s %r became %r" % (where, a.dxftype(), name, va, vb))


def seed(doc):
    try:
        return int(doc.header.get("$HANDSEED", "0"), 16)
    except ValueError:
        return 0


with open(sys.argv[1], "rb") as f:
    HANDLES = b"$HANDSEED" in f.read()
ORIGINAL_SEED = seed(original)


def made_up_handle(h):
    try:
        return not HANDLES or (ORIGINAL_SEED > 0 and int(h, 16) >= ORIGINAL_SEED)
    except (TypeError, ValueError):
        return False


def made_up(e):
    # A handle ezdxf gave while loading: the file held none for the record.
    try:
        return not HANDLES or (ORIGINAL_SEED > 0 and int(e.dxf.handle, 16) >= ORIGINAL_SEED)
    except (TypeError, ValueError):
        return True


def compare_all(where, ours, theirs):
    # Records by handle; those the file gave no handle by their order.
    ours, theirs = list(ours), list(theirs)
    if any(made_up(e) for e in ours):
        if len(ours) != len(theirs):
            diffs.append("%s: %d entities became %d" % (where, len(ours), len(theirs)))
        for i, (a, b) in enumerate(zip(ours, theirs)):
            compare("%s %d" % (where, i), a, b, keyed=False)
        return len(ours)
    for e in ours:
        compare("%s #%s" % (where, e.dxf.handle), e, saved.entitydb.get(e.dxf.handle))
    return len(ours)


def entry_in(ours, theirs, entry):
    # The saved entry of a table's entry; the viewports of one name (a
    # configuration) are matched by handle, else by their order.
    name = entry.dxf.name
    if not theirs.has_entry(name):
        return None
    found = theirs.get(name)
    if not isinstance(found, list):
        return found
    for e in found:
        if e.dxf.handle == entry.dxf.handle:
            return e
    mine = ours.get(name)
    at = next(i for i, e in enumerate(mine) if e is entry)
    return found[at] if at < len(found) else None


def object_kinds(doc):
    kinds = {}
    for o in doc.objects:
        kinds[o.dxftype()] = kinds.get(o.dxftype(), 0) + 1
    return kinds


def check(path):
    global saved, diffs
    diffs = []
    try:
        saved = ezdxf.readfile(path)
    except Exception as e:  # any failure to load is the finding
        diffs.append("the copy does not load: %s: %s" % (type(e).__name__, e))
        return 0
    audit = saved.audit()
    for e in list(audit.errors) + list(audit.fixes):
        diffs.append("audit %s %s" % (e.code, e.message))
    count = 0
    for layout in original.layouts:
        other = saved.layouts.get(layout.name) if layout.name in saved.layouts else None
        if other is None:
            diffs.append("layout %s: missing" % layout.name)
            continue
        if not made_up(layout.dxf_layout):
            compare("layout %s" % layout.name, layout.dxf_layout, other.dxf_layout)
        count += compare_all(layout.name, layout, other)
    for block in original.blocks:
        if block.name not in saved.blocks:
            diffs.append("block %s: missing" % block.name)
            continue
        if block.name.lower() in ("*model_space", "$model_space") or block.name.lower().startswith("*paper_space"):
            continue
        count += compare_all("block " + block.name, block, saved.blocks.get(block.name))
    for table in ("layers", "styles", "linetypes", "dimstyles", "appids", "viewports", "views", "ucs", "block_records"):
        got = getattr(saved, table)
        ours = getattr(original, table)
        for entry in ours:
            name = entry.dxf.name
            compare("%s %s" % (table, name), entry, entry_in(ours, got, entry), not made_up(entry))
            if table == "linetypes" and got.has_entry(name):
                pa = entry.pattern_tags.tags if entry.pattern_tags else None
                pb = got.get(name).pattern_tags.tags if got.get(name).pattern_tags else None
                if pa is not None and (pb is None or [tuple(t) for t in pa] != [tuple(t) for t in pb]):
                    diffs.append("linetype %s: pattern lost" % name)
    if original.dxfversion > "AC1009":
        for name, group in original.groups:
            if name not in saved.groups:
                diffs.append("group %s: missing" % name)
                continue
            a = [e.dxf.handle for e in group]
            b = [e.dxf.handle for e in saved.groups.get(name)]
            if a != b:
                diffs.append("group %s: %r became %r" % (name, a, b))
    kinds = object_kinds(saved)
    for kind, n in object_kinds(original).items():
        if kinds.get(kind, 0) < n:
            diffs.append("objects %s: %d became %d" % (kind, n, kinds.get(kind, 0)))
    return count


copies = sys.argv[2:]
for copy in copies:
    count = check(copy)
    where = "" if len(copies) == 1 else copy + ": "
    for d in diffs:
        print("DIFF " + where + d)
    print("DONE %s%d entities, %d differences" % (copy + " " if len(copies) > 1 else "", count, len(diffs)))
