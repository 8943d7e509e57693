# A seeded walk over the worked terrain job's cross-section sheets: random
# steps among the commands that draw the sheets again (or change what they
# draw), the user's edits made as another CAD program makes them (notes,
# lines and hatches on the sheets' layers, a cell copied beside the sheets,
# into an empty frame or onto a standing cell, a cell moved part-way or
# erased by a window, the whole sheets moved a little) and another program's
# saves (entities in another order, reals to 15 or 12 digits, handles given
# anew). The walk keeps its own list of the user's entities. After every
# command it checks:
#   user    every entity of the user's stands, unless a notice names its
#           station;
#   notice  a station a notice says is kept has entities of the user's
#           standing there;
#   redraw  the drawing is the drawing with every sheet erased and drawn
#           again (xoa, atn) with the user's entities added back;
#   cells   each station's cell stands once among the program's, nothing of
#           old sheets beside it;
#   level   stn's level lands on the station of the cell picked;
#   session the last few commands run in one session leave what they left
#           run one at a time, the drawing saved and opened between;
#   places  every entity of the program's says it was drawn where it
#           stands ("CHOVETN"), and every entity of the user's that carries
#           a cell's mark says it was drawn elsewhere.
# The commands include levels far from the ground (labels far beyond their
# frames), picks on a side two cells share (near a band's tick too), twin
# stations (cc at a station's chainage, left unnamed), new and renamed
# stations, and the NovaTDN file written and read back. --start begins from
# a drawing an earlier build saved: its sheets are this build's to judge at
# the first redraw. --earlier HOST:PLUGIN (again and again) adds steps where
# that earlier build runs a sheet command on the drawing; --no-places leaves
# the places out of the checks (for a build that writes none).
# On the first failure it prints the seed, the step, the steps so far and
# the difference, and ends with status 1; else one line of summary.
# usage: walk_sheets.py --host LVRHOST --plugin PLUGIN.so --seed N --steps M
#                       --work DIR [--start DRAWING.dxf[.gz]] [--earlier HOST:PLUGIN]...
#                       [--no-places] [--verbose]
import argparse
import collections
import gzip
import math
import os
import random
import re
import shutil
import subprocess
import sys

import ezdxf

HERE = os.path.dirname(os.path.abspath(__file__))
ROUTE = "cs\n@dialog 102 select 100 0 ok\n"
JOB = (ROUTE +
       "cn\n125,0\n350,60\n@dialog 179 type 1061 D1 type 1024 200 type 1026 0 ok\n"
       "cn\n350,60\n600,120\n@dialog 179 type 1061 D2 type 1024 200 type 1026 0 ok\n"
       "dmb\n100,0\n@dialog 133 ok\n247.99,7.257\n@dialog 133 ok\n350,60\n@dialog 133 ok\n"
       "452.01,112.743\n@dialog 133 ok\n650,120\n@dialog 133 ok\n\n"
       "psc\n@dialog 103 type 105 20 ok\n")
ERASE_SHEETS = "xoa\n@dialog 19006 check 134 1 ok\n"
FRAMES = "LVRKHUNGTRONGTNTKT1"
SHEETS = "LVRKHUNGNGOAITNTKT1"
NOTE_LAYERS = ("LVRTEXTGHICHUTNTKT1", "LVRTEXTTHIETKETNTKT1", FRAMES, SHEETS, "LVRDONGTUNHIENTNTKT1",
               "LVRTIMDUONGTNTKT1", "0")
HATCH_LAYERS = ("LVRHATCHDDMDTNTKT1", "LVRHATCHDDPNTNTKT1", "0")
SHEET_W, SHEET_H = 420.0, 297.0
# The notices of the user's cells a redraw keeps, and stn's of a picked one.
KEPT = ("Các bản vẽ trắc ngang sau nằm ngoài các tờ trắc ngang chương trình vẽ",
        "Các tờ trắc ngang chương trình vừa vẽ nằm đè lên các bản vẽ trắc ngang sau",
        "Không phân biệt được các bản vẽ trắc ngang sau do chương trình vẽ hay do bạn chép",
        "Bản vẽ trắc ngang vừa chọn nằm ngoài các tờ trắc ngang chương trình vẽ")
REDRAWS = ("stn", "xtn", "tktn", "tn", "atn", "tstn", "bdtntd", "opzq")


class Failure(Exception):
    pass


# --- the drawing as text ---------------------------------------------------

class Ent:
    __slots__ = ("kind", "layer", "pts", "text", "mark", "key", "place")

    def __init__(self, kind, layer, pts, text, mark, place=None):
        self.kind, self.layer, self.pts, self.text, self.mark = kind, layer, pts, text, tuple(mark)
        # Where its mark says it was drawn: None without the mark, () for a
        # mark that names no point.
        self.place = place
        self.key = "%s|%s|%s|%s|%s" % (kind, layer, ";".join("%.4f,%.4f" % (fix(x), fix(y)) for x, y in pts),
                                       text, "|".join(mark))


def fix(v):
    return 0.0 if abs(v) < 5e-5 else v


def read_drawing(path):
    """The model space's entities: kind, layer, points (x, y), text and the
    cell's mark, a polyline's vertices with it; a hatch without the
    elevation point it starts with, a text's alignment point only where it
    is not its insertion point (the host writes both, ezdxf one)."""
    with open(path, encoding="utf-8", errors="surrogateescape") as f:
        data = f.read()
    start = data.find("\nENTITIES")
    end = data.find("\nENDSEC", start)
    lines = data[start:end].split("\n")[2:]
    ents = []
    cur = None
    for k in range(0, len(lines) - 1, 2):
        code = lines[k].strip()
        value = lines[k + 1].rstrip("\r")
        if code == "0":
            if cur:
                ents.append(cur)
            if value in ("VERTEX", "SEQEND") and ents:
                cur = None if value == "SEQEND" else ents.pop()
                continue
            cur = [value, None, [], [], "", [], None, None]
        elif cur is None:
            continue
        elif code == "1001":
            cur[6] = value
            if value in ("CHOVETN", "CHOVE"):
                cur[7] = []
        elif cur[6]:
            if cur[6] == "LYTRINHTN" and code == "1000":
                cur[5].append(value)
            elif cur[6] == "CHOVETN" and code in ("1010", "1020"):
                cur[7].append(float(value))
            elif cur[6] == "CHOVE" and code == "1071":
                cur[7].append(int(value))
        elif code == "8" and cur[1] is None:
            cur[1] = value
        elif code == "1":
            cur[4] = value
        elif len(code) == 2 and code[0] == "1" and code != "1":
            cur[2].append(float(value))
        elif len(code) == 2 and code[0] == "2":
            cur[3].append(float(value))
    if cur:
        ents.append(cur)
    out = []
    for kind, layer, xs, ys, text, mark, _, place in ents:
        pts = list(zip(xs, ys))
        if kind == "HATCH":
            pts = pts[1:]
        elif kind == "TEXT" and len(pts) == 2 and pts[0] == pts[1]:
            pts = pts[:1]
        if place is not None:
            # A digest of the place (an int), or the build before's point.
            place = place[0] if len(place) == 1 and isinstance(place[0], int) else \
                tuple(place[:2]) if len(place) >= 2 else ()
        out.append(Ent(kind, layer or "0", pts, text, mark, place))
    return out


def boundary(e):
    """A hatch's boundary line: it carries no mark, the hatch it bounds tells."""
    return e.kind == "LINE" and not e.mark and e.place is None and \
        (e.layer.startswith("LVRHATCH") or e.layer == "LVR_AN_TNTKT1")


def kept_by_xoa(user, clean):
    """The user's entities that erasing the sheets (xoa) leaves: those of a
    kind and layer the program's sheets (clean, as drawn anew) hold none of
    (xoa erases each kind the sheets draw on each of their layers), a
    hatch's layer holding its boundary lines too."""
    drawn = set()
    for e in clean:
        # xoa erases texts on the two text layers only.
        if e.kind == "TEXT" and e.layer not in ("LVRTEXTTHIETKETNTKT1", "LVRTEXTGHICHUTNTKT1"):
            continue
        if e.mark or e.place is not None or e.layer == SHEETS:
            drawn.add((e.kind, e.layer))
            if e.kind == "HATCH":
                drawn.add(("LINE", e.layer))
    return collections.Counter({k: n for k, n in user.items() if tuple(k.split("|")[:2]) not in drawn})


def open_drawing(path, into):
    """A drawing, unpacked into into when it is gzip-compressed."""
    if path.endswith(".gz"):
        with gzip.open(path, "rb") as src, open(into, "wb") as dst:
            dst.write(src.read())
    else:
        shutil.copy(path, into)


def place_digest(qx, qy):
    """The digest the plug-in keeps of a place in thousandths of a unit:
    FNV-1a over the two 64-bit integers, folded to 32 bits, signed."""
    h = 0xcbf29ce484222325
    for q in (qx, qy):
        for b in (q & 0xFFFFFFFFFFFFFFFF).to_bytes(8, "little"):
            h = ((h ^ b) * 0x100000001b3) & 0xFFFFFFFFFFFFFFFF
    v = (h ^ (h >> 32)) & 0xFFFFFFFF
    return v - (1 << 32) if v >= 1 << 31 else v


def thousandths(v):
    """v in thousandths, rounded half away from zero as llround does."""
    return int(math.copysign(math.floor(abs(v) + 0.5), v))


def stands_at(e, p, tol=1e-3):
    """The place p (a digest, or a point) is that of the point the entity is
    placed by: a text's insertion or alignment point, else its first point;
    within a thousandth (a digest: within a quarter of a thousandth of the
    thousandth it rounds to)."""
    pts = e.pts if e.kind == "TEXT" else e.pts[:1]
    if isinstance(p, int):
        for x, y in pts:
            qx = {thousandths(x * 1000 - 0.25), thousandths(x * 1000 + 0.25)}
            qy = {thousandths(y * 1000 - 0.25), thousandths(y * 1000 + 0.25)}
            if any(place_digest(a, b) == p for a in qx for b in qy):
                return True
        return False
    return bool(p) and any(abs(x - p[0]) <= tol and abs(y - p[1]) <= tol for x, y in pts)


def keys(ents):
    return collections.Counter(e.key for e in ents)


NUM = re.compile(r"-?\d+\.\d{4}")


def skeleton(key):
    return NUM.sub("#", key.split("|", 3)[2]) + "|" + "|".join(key.split("|")[:2] + key.split("|")[3:])


def near(a, b, tol=2.5e-4):
    na, nb = NUM.findall(a.split("|")[2]), NUM.findall(b.split("|")[2])
    return len(na) == len(nb) and all(abs(float(x) - float(y)) <= tol for x, y in zip(na, nb))


def compare_keys(a, b):
    """What a holds beyond b and b beyond a, as Counters, after pairing the
    entries a real's last digits (another writer's rounding) set apart."""
    only_a, only_b = a - b, b - a
    if not only_a or not only_b:
        return only_a, only_b
    by = collections.defaultdict(list)
    for k, n in only_b.items():
        by[skeleton(k)] += [k] * n
    left = collections.Counter()
    for k, n in only_a.items():
        pool = by.get(skeleton(k), [])
        for _ in range(n):
            j = next((j for j, c in enumerate(pool) if near(k, c)), None)
            if j is None:
                left[k] += 1
            else:
                only_b[pool.pop(j)] -= 1
    return left, +only_b


def rekey(user, ents):
    """The user's entries as the drawing now writes them (another writer's
    rounding): each that stands only nearly takes the drawing's key."""
    have = keys(ents)
    missing = user - have
    if not missing:
        return user
    spare = have - user
    by = collections.defaultdict(list)
    for k, n in spare.items():
        by[skeleton(k)] += [k] * n
    out = user & have
    for k, n in missing.items():
        pool = by.get(skeleton(k), [])
        for _ in range(n):
            j = next((j for j, c in enumerate(pool) if near(k, c)), None)
            out[pool.pop(j) if j is not None else k] += 1
    return out


def show(counter, limit=12):
    items = sorted(counter.elements())
    tally = collections.Counter("|".join(k.split("|")[:2]) for k in items)
    s = "\n    by kind and layer: " + ", ".join("%s %d" % kv for kv in sorted(tally.items())) if items else ""
    s += "".join("\n    " + k for k in items[:limit])
    return s + ("\n    ... %d more" % (len(items) - limit) if len(items) > limit else "")


# --- the sheets and cells a drawing shows ----------------------------------

class Cell:
    def __init__(self, mark, x1, y1, x2, y2):
        self.mark, self.x1, self.y1, self.x2, self.y2 = mark, x1, y1, x2, y2

    def name(self):
        return "Km%s+%s" % (self.mark[0], self.mark[1])

    def box(self):
        return (self.x1, self.y1, self.x2, self.y2)


def cells_of(ents):
    """Each cell a frame shows: a top line of its mark's full width with a
    side of its mark's full height hanging from one end."""
    lines = collections.defaultdict(list)
    for e in ents:
        if e.kind == "LINE" and e.layer == FRAMES and len(e.mark) >= 2 and len(e.pts) == 2:
            lines[e.mark].append(e.pts)
    out = []
    for mark, ls in lines.items():
        hor = [(min(a[0], b[0]), max(a[0], b[0]), a[1]) for a, b in ls if abs(a[1] - b[1]) < 1e-6]
        ver = [(a[0], min(a[1], b[1]), max(a[1], b[1])) for a, b in ls if abs(a[0] - b[0]) < 1e-6]
        if not hor or not ver:
            continue
        w = max(x2 - x1 for x1, x2, _ in hor)
        h = max(y2 - y1 for _, y1, y2 in ver)
        seen = set()
        for x1, x2, y in hor:
            if abs(x2 - x1 - w) > 1e-3 or (round(x1, 3), round(y, 3)) in seen:
                continue
            if any(abs(y2 - y) < 1e-3 and abs(y2 - y1 - h) < 1e-3 and (abs(x - x1) < 1e-3 or abs(x - x2) < 1e-3)
                   for x, y1, y2 in ver):
                seen.add((round(x1, 3), round(y, 3)))
                out.append(Cell(mark, x1, y - h, x2, y))
    return out


def sheets_of(ents):
    """The sheets by their outer frames: a top and a bottom line a sheet's
    height apart."""
    hor = collections.defaultdict(set)
    for e in ents:
        if e.kind == "LINE" and e.layer == SHEETS and not e.mark and len(e.pts) == 2:
            (ax, ay), (bx, by) = e.pts
            if abs(ay - by) < 1e-6 and abs(abs(bx - ax) - SHEET_W) < 1e-3:
                hor[(round(min(ax, bx), 3))].add(round(ay, 3))
    out = []
    for x, ys in hor.items():
        for y in ys:
            if round(y - SHEET_H, 3) in ys:
                out.append((x, y - SHEET_H, x + SHEET_W, y))
    return sorted(out, key=lambda s: (s[0], -s[3]))


def inside(pts, box, margin=1e-6):
    x1, y1, x2, y2 = box
    return bool(pts) and all(x1 - margin <= x <= x2 + margin and y1 - margin <= y <= y2 + margin for x, y in pts)


def seg_dist(p, a, b):
    (px, py), (ax, ay), (bx, by) = p, a, b
    dx, dy = bx - ax, by - ay
    t = 0.0 if dx == dy == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


def near_pick(ents, p, r=1.5):
    """The entities a pick at p may take: a defining point or a segment within r."""
    out = []
    for e in ents:
        pts = e.pts
        if not pts or all(abs(x - p[0]) > 450 or abs(y - p[1]) > 450 for x, y in pts[:1]):
            continue
        if any(math.hypot(x - p[0], y - p[1]) <= r for x, y in pts):
            out.append(e)
        elif e.kind in ("LINE", "LWPOLYLINE") and any(seg_dist(p, pts[k], pts[k + 1]) <= r
                                                      for k in range(len(pts) - 1)):
            out.append(e)
    return out


# --- the walk --------------------------------------------------------------

class Walk:
    def __init__(self, o):
        self.o = o
        self.rng = random.Random(o.seed)
        self.work = os.path.abspath(o.work)
        self.n = 0
        self.steps = []
        self.checks = 0
        self.user = collections.Counter()
        # What an earlier build's redraw left beyond what its own clean
        # redraw draws and was not the user's (its old sheets' pieces): no
        # rule tells them from pieces the user copied, so they may go or stay.
        self.stray = collections.Counter()
        self.chain = []
        self.start = (0.0, -1000.0)
        self.clean_ents = None
        self.synced = False
        self.project = os.path.join(self.work, "duan.lvr")
        self.nova = os.path.join(self.work, "tuyen.ntd")
        self.earlier = [tuple(b.split(":", 1)) for b in o.earlier or []]
        self.places = not o.no_places
        self.left = None

    def path(self, name):
        return os.path.join(self.work, name)

    def host(self, script, drawing, out, status=0, build=None):
        """Runs the host (this build's, or the earlier build given) on drawing
        with route 1 chosen first; saves out."""
        self.n += 1
        sfile = self.path("s%03d.txt" % self.n)
        with open(sfile, "w", encoding="utf-8") as f:
            f.write(ROUTE + script + "SAVEAS " + out + "\n")
        host, plugin = build or (self.o.host, self.o.plugin)
        r = subprocess.run([host, "--load", plugin, "--script", sfile] + ([drawing] if drawing else []), cwd=self.work,
                           stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=600)
        text = r.stdout.decode("utf-8", "replace")
        with open(sfile[:-4] + ".out", "w", encoding="utf-8") as f:
            f.write(text)
        if r.returncode != status or not os.path.exists(out):
            raise Failure("lvrhost ended with %d on\n%s\nthe end of what it printed:\n%s" %
                          (r.returncode, script, text[-3000:]))
        return text

    def python(self, name, *args):
        r = subprocess.run([sys.executable, os.path.join(HERE, name)] + [str(a) for a in args],
                           stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        text = r.stdout.decode("utf-8", "replace")
        if r.returncode != 0 or not text.startswith("OK"):
            raise Failure("%s %s: %s" % (name, " ".join(map(str, args)), text))

    def prepare(self):
        os.makedirs(self.work, exist_ok=True)
        goc = self.path("d000.dxf")
        if self.o.start:
            open_drawing(self.o.start, goc)
        else:
            survey = self.path("survey.dxf")
            self.python("make_route_survey.py", survey)
            self.host(JOB[len(ROUTE):] + self.bdtntd(False, 20), survey, goc)
        self.host("szq\n@file " + self.project + "\n", goc, self.path("d000p.dxf"))
        self.cur = goc
        self.ents = read_drawing(goc)
        # An earlier build's sheets carry no places: they are this build's to
        # judge at the first redraw, not yet what a redraw leaves.
        earlier = not any(isinstance(e.place, int) for e in self.ents)
        self.steps.append("start: " + (os.path.basename(self.o.start) if self.o.start else "the worked job"))
        self.check_redraw("", "start", compare=not earlier)

    # The commands, as a user types them.
    def at(self):
        return "%g,%g\n" % self.start

    def bdtntd(self, asked=True, w=None):
        w = w or self.rng.choice((20, 20, 15))
        return ("bdtntd\n" + ("@ok\n" if asked else "") + "@dialog 108 type 1071 %d type 1072 %d check 119 1 "
                "type 1073 5 check 118 1 ok\n300,-50\n@dialog 142 ok\n" % (w, w) + self.at() +
                "@dialog 131 ok\n0,-3000\n2000,0\n@dialog 19005 ok\n")

    def pick(self):
        """A cell to pick and a point on its frame that takes it: every
        entity within the pick distance is of its mark, but on its top or
        left side where another cell shares it (the cell below or right of
        a shared side is taken, whatever entity of either the pick finds: a
        side, a band's tick or row line ending on it)."""
        cells = cells_of(self.ents)
        stations = {e.mark for e in self.clean_ents if e.mark} if self.clean_ents else set()
        cells = [c for c in cells if c.mark in stations]
        self.rng.shuffle(cells)
        for c in cells[:12]:
            w, h = c.x2 - c.x1, c.y2 - c.y1
            tries = [(c.x1 + f * w, c.y2) for f in (0.13, 0.37, 0.61, 0.83)]
            tries += [(c.x1, c.y1 + f * h) for f in (0.3, 0.7)] + [(c.x2, c.y1 + f * h) for f in (0.3, 0.7)]
            # Beside the neighbours' ticks and row lines that end on a shared side.
            near = []
            for e in self.ents:
                if e.kind != "LINE" or len(e.pts) != 2 or not e.mark or e.mark == c.mark:
                    continue
                (ax, ay), (bx, by) = e.pts
                if abs(ax - bx) < 1e-6 and c.x1 < ax < c.x2 and any(abs(y - c.y2) < 1e-6 for y in (ay, by)):
                    near.append((ax + self.rng.choice((-0.6, -0.3, 0.3, 0.6)), c.y2))
                elif abs(ay - by) < 1e-6 and c.y1 < ay < c.y2 and any(abs(x - c.x1) < 1e-6 for x in (ax, bx)):
                    near.append((c.x1, ay + self.rng.choice((-0.6, 0.0, 0.6))))
            if near and self.rng.random() < 0.5:
                tries = self.rng.sample(near, min(4, len(near))) + tries
            # The cells across its top and left sides.
            above = {o.mark for o in cells if abs(o.y1 - c.y2) < 1e-6 and abs(o.x1 - c.x1) < 1e-6 and
                     abs(o.x2 - c.x2) < 1e-6}
            left = {o.mark for o in cells if abs(o.x2 - c.x1) < 1e-6 and abs(o.y1 - c.y1) < 1e-6 and
                    abs(o.y2 - c.y2) < 1e-6}
            for p in tries:
                across = (above if p[1] == c.y2 else set()) | (left if p[0] == c.x1 else set())
                if all(e.mark == c.mark or e.mark in across for e in near_pick(self.ents, p)):
                    return c, p
        return None, None

    def command(self):
        r = self.rng.random()
        names = ("stn", "stn", "xtn", "tktn", "tn", "tn", "atn", "tstn", "bdtntd", "psc", "cc", "dtc", "opzq", "ttn",
                 "nova")
        name = self.rng.choice(names)
        expect = None
        if name in ("stn", "xtn"):
            c, p = self.pick()
            if not c:
                name = "atn"
            elif name == "stn":
                # Now and then far from the ground: its labels far beyond the frame.
                level = "%.2f" % self.rng.choice((self.rng.uniform(16, 26), self.rng.uniform(16, 26),
                                                  self.rng.uniform(60, 110), self.rng.uniform(-30, 5)))
                expect = c.mark
                return name, "stn\n%.4f,%.4f\n@dialog 130 type 1072 %s ok\n" % (p[0], p[1], level), \
                    "stn on %s's cell at (%.4f, %.4f), level %s" % (c.name(), p[0], p[1], level), expect
            else:
                return name, "xtn\n%.4f,%.4f\n@ok\n" % p, "xtn on %s's cell at (%.4f, %.4f)" % (c.name(), p[0], p[1]), \
                    ("gone", c.mark)
        if name == "tktn":
            n = max(1, len({e.mark for e in self.clean_ents if e.mark}))
            a = self.rng.randrange(n)
            b = self.rng.randrange(a, min(n, a + 6))
            level = "%.2f" % self.rng.uniform(18, 24)
            return name, "tktn\n@dialog 159 select 115 %d select 116 %d type 1072 %s ok\n" % (a, b, level), \
                "tktn stations %d to %d, level %s" % (a, b, level), None
        if name in ("tn", "tstn"):
            rows, cols = self.rng.choice(((2, 1), (3, 1), (3, 2), (2, 2), (1, 1)))
            dialog = "@dialog 142 type 1023 %d type 1026 %d ok\n" % (rows, cols)
            if name == "tstn":
                return name, "tstn\n" + dialog, "tstn %d down, %d across" % (rows, cols), None
            if r < 0.3:
                self.start = self.rng.choice(((0, -1000), (0, -1100.5), (2600, -1000), (-1500, -1000), (0, -6000)))
            what = "tn %d down, %d across from %s" % (rows, cols, self.at().strip())
            return name, "tn\n" + dialog + self.at(), what, None
        if name == "atn":
            return name, "atn\n", "atn", None
        if name == "bdtntd":
            return name, self.bdtntd(), "bdtntd", None
        if name == "psc":
            d = self.rng.choice((20, 20, 25, 10))
            return name, "psc\n@dialog 103 type 105 %d ok\n" % d, "psc every %d m" % d, None
        if name == "cc":
            # At a station's chainage now and then, left unnamed: its twin,
            # once or twice.
            have = sorted({e.mark[:2] for e in self.clean_ents or [] if len(e.mark) >= 2})
            if have and self.rng.random() < 0.5:
                km, m = self.rng.choice(have)
                ch = "%s+%s" % (km, m)
                times = self.rng.choice((1, 2))
                return name, "cc\n@dialog 112 type 123 %s ok\n" % ch * times, \
                    "cc at %s, a station's chainage%s" % (ch, ", twice" if times == 2 else ""), None
            ch = "0+%.1f" % self.rng.uniform(5, 720)
            return name, "cc\n@dialog 112 type 123 %s ok\n" % ch, "cc at %s" % ch, None
        if name == "nova":
            return name, "snova\n@file %s\n" % self.nova, "snova", None
        if name == "dtc":
            return name, "dtc\n@dialog 139 ok\n", "dtc", None
        if name == "ttn":
            ch = self.rng.uniform(5, 700)
            return name, ("ttn\n@dialog 130 type 1059 T%d type 1062 0 type 1065 %.2f type 1070 "
                          "\"-15 20.10\\n0 20.50\\n15 21.00\\n\" type 1072 %.2f ok\n" %
                          (self.n, ch, self.rng.uniform(19, 23))), "ttn at 0+%.2f" % ch, None
        saved = self.rng.random() < 0.5
        script = ("szq\n@file %s\n" % self.project if saved else "") + "opzq\n@yes\n@file %s\n@dialog 142 ok\n" % \
            self.project + self.at() + "@dialog 131 ok\n0,-3000\n2000,0\n@dialog 19005 ok\n"
        return "opzq", script, ("szq, " if saved else "") + "opzq", None

    def run_command(self):
        name, script, what, expect = self.command()
        self.steps.append(what)
        before = self.cur
        out = self.path("d%03d.dxf" % len(self.steps))
        text = self.host(script, before, out)
        # A new station's form starts from the last one typed in the
        # session, which the drawing does not keep: a chain starts anew
        # after ttn.
        if name == "ttn":
            self.chain = []
        else:
            self.chain.append((before, script))
        self.cur = out
        ents = read_drawing(out)
        self.check_user(ents, text)
        self.check_notices(ents, text)
        self.ents = ents
        if name in REDRAWS:
            prev = self.clean_ents if self.synced else None
            self.check_redraw(text, what)
            self.check_places(text)
            if prev is not None and expect is not None:
                self.check_level(prev, expect)
        elif name in ("ttn", "psc", "cc", "dtc"):
            self.synced = False
        elif name == "nova":
            self.check_nova()
        if len(self.chain) >= 2:
            self.check_session()

    def earlier_step(self):
        """An earlier build runs a sheet command on the drawing, as another
        designer of the office does: what it erases of the user's is its
        own fault; what it draws is the program's sheets, for this build's
        next redraw to judge."""
        self.chain = []
        build = self.rng.choice(self.earlier)
        kind = self.rng.choice(("atn", "tn", "stn", "stn", "bdtntd", "tstn"))
        script = "atn\n"
        if kind == "tn" or kind == "tstn":
            rows, cols = self.rng.choice(((2, 1), (3, 1), (3, 2), (2, 2), (1, 1)))
            dialog = "@dialog 142 type 1023 %d type 1026 %d ok\n" % (rows, cols)
            script = "tstn\n" + dialog if kind == "tstn" else "tn\n" + dialog + self.at()
            kind += " %d down, %d across" % (rows, cols)
        elif kind == "stn":
            c, p = self.pick()
            if c:
                level = "%.2f" % self.rng.choice((self.rng.uniform(16, 26), self.rng.uniform(60, 110)))
                script = "stn\n%.4f,%.4f\n@dialog 130 type 1072 %s ok\n" % (p[0], p[1], level)
                kind = "stn on %s's cell, level %s" % (c.name(), level)
            else:
                kind = "atn"
        elif kind == "bdtntd":
            script = self.bdtntd()
        what = "%s by the earlier build %s" % (kind, os.path.basename(os.path.dirname(build[1])) or build[1])
        self.steps.append(what)
        out = self.path("d%03d.dxf" % len(self.steps))
        self.host(script, self.cur, out, build=build)
        self.cur = out
        self.ents = read_drawing(out)
        # Of the entities alike, those beyond what the earlier build's own
        # clean redraw draws there are the user's.
        clean = self.path("e%03d.dxf" % len(self.steps))
        self.host(ERASE_SHEETS + "atn\n", out, clean, build=build)
        have = keys(self.ents)
        cents = read_drawing(clean)
        self.user = rekey(self.user, self.ents) & (have - (keys(cents) - kept_by_xoa(self.user, cents)))
        self.stray = (rekey(self.stray, self.ents) & have) | ((have - keys(cents)) - self.user)
        self.synced = False

    def check_places(self, text):
        """Each entity of the program's says it was drawn where it stands;
        each of the user's that carries a cell's mark says it was drawn
        elsewhere (a cell an earlier build drew and the user moved or copied
        is told once, then marked), but for cells a notice says cannot be
        told."""
        if not self.places:
            return
        self.checks += 1
        untold = set(re.findall(r"Km[0-9]+\+[0-9.]*[0-9]", "\n".join(line for line in text.split("\n")
                                                                      if KEPT[2] in line)))
        user = collections.Counter(self.user)
        bad = collections.Counter()
        for e in self.ents:
            if user[e.key] > 0:
                user[e.key] -= 1
                if e.mark and "Km%s+%s" % e.mark[:2] not in untold and (e.place is None or stands_at(e, e.place)):
                    bad["the user's, %s: %s" % ("no place" if e.place is None else "placed where it stands",
                                                e.key)] += 1
            elif e.layer.endswith("TNTKT1") and not stands_at(e, e.place) and not boundary(e):
                bad["the program's, %s: %s" % ("no place" if e.place is None else "placed elsewhere", e.key)] += 1
        if bad:
            self.fail("places", "%d entities say another place than where they stand:%s" %
                      (sum(bad.values()), show(bad)))

    def check_nova(self):
        """The NovaTDN file snova wrote: a POLE row with its ground for each
        station on the route (twins at one chainage two), and each POLE row
        read back into an empty drawing as a station of its own."""
        self.checks += 1
        rows = []  # each POLE row's chainage, and whether ground rows follow it
        with open(self.nova, encoding="latin-1") as f:
            for line in f:
                cols = line.rstrip("\r\n").split("\t")
                if cols[0] == "POLE":
                    rows.append([round(float(cols[2].replace(",", ".")), 2), False])
                elif cols[0].startswith("TARGET") and rows:
                    rows[-1][1] = True
        blocks = collections.Counter(m for m, _ in rows)
        ground = collections.Counter(m for m, g in rows if g)
        here = collections.Counter(round(float(c.mark[0]) * 1000 + float(c.mark[1]), 2)
                                   for c in cells_of(self.clean_ents or []))
        written = {m: (ground[m], n) for m, n in here.items() if blocks[m] and ground[m] != n}
        if written:
            self.fail("NovaTDN written", "stations whose ground snova wrote another number of times (written, "
                      "cells): %s" % ", ".join("%.2f %d, %d" % ((m,) + v) for m, v in sorted(written.items())))
        out = self.path("n%03d.dxf" % len(self.steps))
        text = self.host("onova\n@file %s\n@dialog 142 ok\n0,-1000\n@dialog 131 ok\n0,-3000\n*cancel*\n" % self.nova,
                         "", out)
        back = collections.Counter(round(float(c.mark[0]) * 1000 + float(c.mark[1]), 2)
                                   for c in cells_of(read_drawing(out)))
        wrong = {m: (back[m], n) for m, n in blocks.items() if back[m] != n}
        if wrong:
            self.fail("NovaTDN read back", "chainages whose POLE rows read back as another number of stations (read "
                      "back, written): %s\n%s" % (", ".join("%.2f %d, %d" % ((m,) + v) for m, v in
                                                             sorted(wrong.items())), text[-1500:]))

    def fail(self, kind, detail):
        raise Failure("%s: %s" % (kind, detail))

    def check_user(self, ents, text):
        self.checks += 1
        self.user = rekey(self.user, ents)
        missing = self.user - keys(ents)
        named = set(re.findall(r"Km[0-9]+\+[0-9.]*[0-9]", "\n".join(line for line in text.split("\n")
                                                                       if any(k in line for k in KEPT))))
        lost = collections.Counter({k: n for k, n in missing.items()
                                    if len(k.split("|")) < 6 or "Km%s+%s" % tuple(k.split("|")[4:6]) not in named})
        if lost:
            self.fail("user's entities erased", "%d of the user's entities are gone:%s" % (sum(lost.values()),
                                                                                          show(lost)))
        self.user -= missing

    def check_notices(self, ents, text):
        """A station a notice says is kept has entities of the user's
        standing there (in the box it gives)."""
        self.checks += 1
        have = keys(ents)
        mine = [e for e in ents if e.mark and have[e.key] and (self.user[e.key] or self.stray[e.key])]
        for line in text.split("\n"):
            if not any(line.find(k) >= 0 for k in KEPT):
                continue
            body = line.split(": ", 1)[1] if ": " in line else ""
            for m in re.finditer(r"(Km[0-9]+\+[0-9.]*[0-9])(?: từ \((-?[0-9.]+), (-?[0-9.]+)\) đến "
                                 r"\((-?[0-9.]+), (-?[0-9.]+)\))?", body):
                name = m.group(1)
                box = None
                if m.group(2):
                    box = tuple(float(m.group(k)) for k in range(2, 6))
                there = [e for e in mine if "Km%s+%s" % e.mark[:2] == name and
                         (box is None or inside(e.pts, box, 0.01))]
                if not there:
                    self.fail("notice names what is not kept",
                              "%s is named as kept%s, but nothing of the user's of it stands there:\n    %s" %
                              (name, " at (%g, %g)-(%g, %g)" % box if box else "", line))

    def check_redraw(self, text, what, compare=True):
        """The drawing against the same drawing with every sheet erased and
        drawn again, the user's entities added back; then the cells."""
        self.checks += 2
        clean = self.path("c%03d.dxf" % len(self.steps))
        self.host(ERASE_SHEETS + "atn\n", self.cur, clean)
        cents = read_drawing(clean)
        ck = keys(cents)
        program = ck - kept_by_xoa(self.user, cents)
        want = program + self.user
        extra, lost = compare_keys(keys(self.ents), want) if compare else (collections.Counter(), collections.Counter())
        # An earlier build's strays the redraw kept are the user's from now on.
        self.stray = rekey(self.stray, self.ents) & keys(self.ents)
        kept = extra & self.stray
        extra -= kept
        self.user += kept
        self.stray = collections.Counter()
        self.clean_ents, self.synced = [e for e in cents if not self.user[e.key]], compare
        if extra or lost:
            cells_have = collections.Counter((c.mark, round(c.x1, 3), round(c.y2, 3)) for c in
                                             cells_of([e for e in self.ents if not self.user[e.key]]))
            cells_want = collections.Counter((c.mark, round(c.x1, 3), round(c.y2, 3)) for c in
                                             cells_of(self.clean_ents))
            more, fewer = cells_have - cells_want, cells_want - cells_have
            kind = "drawing differs from a clean redraw"
            detail = ""
            if more:
                dup = [m for m in more if any(w[0] == m[0] for w in cells_want)]
                kind = "duplicated cell" if dup else "old sheets left beside"
                detail += "\n  cells of the program's beyond the clean redraw's: " + ", ".join(
                    "Km%s+%s (#%s) at (%g, %g)" % (m[0][0], m[0][1], m[0][2] if len(m[0]) > 2 else "?", m[1], m[2])
                    for m in sorted(more))
            if fewer:
                kind = "cell missing" if not more else kind
                detail += "\n  cells of the clean redraw's missing: " + ", ".join(
                    "Km%s+%s at (%g, %g)" % (m[0][0], m[0][1], m[1], m[2]) for m in sorted(fewer))
            self.fail(kind, "after %s%s\n  in the drawing only (%d):%s\n  in the clean redraw and the user's only "
                      "(%d):%s" % (what, detail, sum(extra.values()), show(extra), sum(lost.values()), show(lost)))

    def check_level(self, prev, expect):
        self.checks += 1
        before = collections.defaultdict(collections.Counter)
        after = collections.defaultdict(collections.Counter)
        for e in prev:
            if e.mark:
                before[e.mark][e.key] += 1
        for e in self.clean_ents:
            if e.mark:
                after[e.mark][e.key] += 1
        if expect[0] == "gone":
            if expect[1] in after:
                self.fail("xtn deleted another station", "Km%s+%s still has a cell" % expect[1][:2])
            return
        changed = {m for m in set(before) | set(after) if before.get(m) != after.get(m)}
        if changed != {expect}:
            self.fail("level landed on another cell", "picked Km%s+%s; cells changed: %s" %
                      (expect[0], expect[1], ", ".join("Km%s+%s" % m[:2] for m in sorted(changed))))

    def check_session(self):
        """The last commands run in one session leave what they left run one
        at a time, the drawing saved and opened between."""
        self.checks += 1
        run = self.chain[-3:]
        out = self.path("r%03d.dxf" % len(self.steps))
        self.host("".join(s for _, s in run), run[0][0], out)
        a, b = compare_keys(keys(read_drawing(out)), keys(self.ents))
        if a or b:
            self.fail("session and reopened differ", "the last %d commands in one session against one at a time:\n"
                      "  in the session's only (%d):%s\n  in the reopened chain's only (%d):%s" %
                      (len(run), sum(a.values()), show(a), sum(b.values()), show(b)))

    # The user's edits, as another CAD program makes them.
    def edit(self):
        self.chain = []
        before = self.ents
        out = self.path("d%03d.dxf" % (len(self.steps) + 1))
        kind = self.rng.choice(("note", "note", "hatch", "copy", "copy", "move", "erase", "shift"))
        cells = [c for c in cells_of(self.clean_ents)] if self.clean_ents else []
        if kind in ("copy", "move", "erase") and not cells:
            kind = "note"
        what = None
        if kind == "note":
            what = self.note(out, cells)
        elif kind == "hatch":
            what = self.hatch(out, cells)
        elif kind == "copy":
            what = self.copy(out, cells)
        elif kind == "move":
            c = self.rng.choice(cells)
            f = self.rng.uniform(0.3, 0.45) * self.rng.choice((-1, 1))
            dx = f * (c.x2 - c.x1)
            self.window(out, c.box(), dx, 0, "--move")
            what = "%s's cell moved %.4f across by a window" % (c.name(), dx)
        elif kind == "erase":
            c = self.rng.choice(cells)
            self.window(out, c.box(), 0, 0, "--erase")
            what = "%s's cell erased by a window" % c.name()
        else:
            sh = sheets_of(self.clean_ents)
            box = (min(s[0] for s in sh), min(s[1] for s in sh), max(s[2] for s in sh), max(s[3] for s in sh))
            d = self.rng.choice((1, 2, -1, -2))
            dx, dy = self.rng.choice(((d, 0), (0, d), (d, d)))
            self.window(out, box, dx, dy, "--move")
            what = "the whole sheets moved by (%g, %g)" % (dx, dy)
        self.steps.append(what)
        self.cur = out
        self.ents = read_drawing(out)
        a, b = keys(before), keys(self.ents)
        # What comes back exactly where the program drew it (the whole
        # sheets moved away and back) is the program's again.
        prog = keys(self.clean_ents or [])
        back = (b - a) & (prog - (a - self.user))
        self.user = self.user - (a - b) + ((b - a) - back)

    def window(self, out, box, dx, dy, *more):
        x1, y1, x2, y2 = box
        self.python("copy_window.py", self.cur, out, "%.6f" % (x1 - 0.01), "%.6f" % (y1 - 0.01),
                    "%.6f" % (x2 + 0.01), "%.6f" % (y2 + 0.01), "%.6f" % dx, "%.6f" % dy, *more)

    def spot(self, cells):
        """A point inside a cell or between two sheets."""
        if cells and self.rng.random() < 0.75:
            c = self.rng.choice(cells)
            return c.x1 + self.rng.uniform(0.1, 0.8) * (c.x2 - c.x1), c.y1 + self.rng.uniform(0.3, 0.8) * (c.y2 - c.y1)
        sh = sheets_of(self.clean_ents) or [(0, -1297, 420, -1000)]
        s = self.rng.choice(sh)
        return s[0] + self.rng.uniform(20, 300), s[1] - 10

    def note(self, out, cells):
        x, y = self.spot(cells)
        layer = self.rng.choice(NOTE_LAYERS)
        if self.rng.random() < 0.5:
            text = "GHI CHU %d" % self.rng.randrange(1000)
            self.python("add_entities.py", self.cur, out, "--text", "%.4f" % x, "%.4f" % y, "2.5", layer, text)
            return "the user's text %r on %s at (%.4f, %.4f)" % (text, layer, x, y)
        x2, y2 = x + self.rng.uniform(5, 60), y + self.rng.choice((0, self.rng.uniform(-20, 20)))
        self.python("add_entities.py", self.cur, out, "--line", "%.4f" % x, "%.4f" % y, "%.4f" % x2, "%.4f" % y2, layer)
        return "the user's line on %s from (%.4f, %.4f) to (%.4f, %.4f)" % (layer, x, y, x2, y2)

    def hatch(self, out, cells):
        x, y = self.spot(cells)
        w, h = self.rng.uniform(5, 30), self.rng.uniform(3, 15)
        layer = self.rng.choice(HATCH_LAYERS)
        doc = ezdxf.readfile(self.cur)
        if layer not in doc.layers:
            doc.layers.add(layer)
        hatch = doc.modelspace().add_hatch(color=3, dxfattribs={"layer": layer})
        hatch.paths.add_polyline_path([(x, y), (x + w, y), (x + w, y + h), (x, y + h)], is_closed=True)
        doc.saveas(out)
        return "the user's hatch on %s at (%.4f, %.4f), %.4f by %.4f" % (layer, x, y, w, h)

    def copy(self, out, cells):
        c = self.rng.choice(cells)
        w, h = c.x2 - c.x1, c.y2 - c.y1
        where = self.rng.choice(("beside", "beside", "empty", "onto"))
        target = None
        if where == "empty":
            target = self.empty_frame(cells)
        elif where == "onto":
            others = [o for o in cells if o.mark != c.mark and abs(o.x2 - o.x1 - w) < 1e-3 and
                      abs(o.y2 - o.y1 - h) < 1e-3]
            if others:
                o = self.rng.choice(others)
                target = (o.x1, o.y1)
        if target is None:
            where = "beside"
            if self.left is None:
                self.left = min(min(x for x, _ in e.pts) for e in self.ents if e.pts and e.layer.endswith("TNTKT1"))
            self.left -= w + 40
            target = (self.left, c.y1)
        dx, dy = target[0] - c.x1, target[1] - c.y1
        self.window(out, c.box(), dx, dy)
        return "%s's cell copied %s, by (%.4f, %.4f)" % (c.name(), {"beside": "beside the sheets", "empty":
                                                                     "into an empty frame",
                                                                     "onto": "onto a standing cell"}[where], dx, dy)

    def empty_frame(self, cells):
        """A frame of the last sheet no cell stands in, where the first sheet has one."""
        sh = sheets_of(self.clean_ents)
        if len(sh) < 2:
            return None
        first = sh[0]
        rel = [(c.x1 - first[0], c.y1 - first[1]) for c in cells if inside([(c.x1, c.y1), (c.x2, c.y2)], first)]
        for s in sh[::-1]:
            for rx, ry in rel:
                p = (s[0] + rx, s[1] + ry)
                if not any(abs(c.x1 - p[0]) < 1 and abs(c.y1 - p[1]) < 1 for c in cells):
                    return p
        return None

    def other_writer(self):
        self.chain = []
        out = self.path("d%03d.dxf" % (len(self.steps) + 1))
        how = []
        order = self.rng.choice(("shuffle", "shuffle", "layers", "reverse", "alternate"))
        how += ["--order", order] + (["--seed", str(self.rng.randrange(1000))] if order == "shuffle" else [])
        digits = self.rng.choice((None, 15, 12))
        if digits:
            how += ["--digits", str(digits)]
        if self.rng.random() < 0.5:
            how += ["--renumber", str(self.rng.randrange(16, 4000))]
        if self.rng.random() < 0.2:
            how += ["--ezdxf"]
        self.python("other_writer.py", self.cur, out, *how)
        self.steps.append("another program's save: " + " ".join(how))
        self.cur = out
        self.ents = read_drawing(out)
        self.user = rekey(self.user, self.ents)
        self.stray = rekey(self.stray, self.ents)

    def walk(self):
        self.prepare()
        for _ in range(self.o.steps):
            r = self.rng.random()
            if self.earlier and r < 0.12:
                self.earlier_step()
            elif r < 0.55:
                self.run_command()
            elif r < 0.85:
                self.edit()
            else:
                self.other_writer()
            if self.o.verbose:
                print("%d. %s (%d of the user's)" % (len(self.steps) - 1, self.steps[-1], sum(self.user.values())),
                      flush=True)


def main():
    a = argparse.ArgumentParser()
    a.add_argument("--host", required=True)
    a.add_argument("--plugin", required=True)
    a.add_argument("--seed", type=int, required=True)
    a.add_argument("--steps", type=int, required=True)
    a.add_argument("--work", required=True)
    a.add_argument("--start")
    a.add_argument("--earlier", action="append")
    a.add_argument("--no-places", action="store_true")
    a.add_argument("--verbose", action="store_true")
    o = a.parse_args()
    w = Walk(o)
    try:
        w.walk()
    except Failure as f:
        print("walk: seed %d failed at step %d of %d" % (o.seed, len(w.steps) - 1, o.steps))
        print("steps so far:")
        for k, s in enumerate(w.steps):
            print("  %d. %s" % (k, s))
        print(f)
        print("drawings in %s" % w.work)
        sys.exit(1)
    print("walk: seed %d, %d steps, %d checks: OK" % (o.seed, o.steps, w.checks))


main()
