# Makes the drawings an office leaves where this build and an earlier one
# share a route: this build numbers the stations (extended data "MATRAM" on
# the stored record and on the station lines, the last item of the sheet
# cells' "LYTRINHTN"), and the earlier build, which does not know those
# numbers, edits the station list and keeps the numbers as it found them.
# Each starts from the worked terrain job (docs/examples/host-terrain-job.txt
# run by this build on the survey of make_route_survey.py, its spot heights on
# layer CAODO) with dialog 131 answered OK, the profile on a new route's
# datum, as the job was when the drawings were made; each later run opens a
# drawing a run before it saved and chooses route 1 first.
#
#   this build: cc CA typed at Km0+131.50 and a second cc there with the name
#   box's default, bdtntd; stn 21.110 on CA's sheet, 21.220 on the other's,
#   21.300 on Km0+200's; saved. Then the earlier build:
#     - ttn puts a station in at Km0+010 (ground only):  earlier_ttn.dxf.gz
#     - xtn deletes the station of Km0+020 on its sheet: earlier_xtn.dxf.gz
#     - stn types a level on Km0+100's sheet:             earlier_stn.dxf.gz
#   this build: cc CX picked on the centre line at Km0+131.50, bdtntd; stn
#   111.111 on CX's sheet; saved. The earlier build: tsdh moves the start
#   5.00 m on, psc (CX now at Km0+136.50), cc CY typed at Km0+131.50, bdtntd:
#                                                      earlier_tsdh.dxf.gz
#   the earlier build, on the job's drawing as this build left it: tn with
#   three cells a sheet from the start point 0,-1500:  earlier_tn.dxf.gz
#
# The drawings are written gzip-compressed without a name or time, so that
# the same two builds make the same bytes. Prints "OK" and the files made.
# usage: make_earlier_build_drawings.py HOST PLUGIN EARLIER_HOST EARLIER_PLUGIN OUTDIR
import gzip
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
JOB = os.path.join(HERE, "..", "..", "..", "docs", "examples", "host-terrain-job.txt")

ROUTE1 = "cs\n@dialog 102 select 100 0 ok\n"
# The job's answer to the profile's dialog, and the one the drawings were made with.
JOB_PROFILE = "@dialog 131 type 1007 15 ok\n"
MADE_PROFILE = "@dialog 131 ok\n"
# bdtntd again over the model the job made: the question about the stations
# already there, then the job's answers.
BDTNTD = (
    "bdtntd\n@ok\n@dialog 108 type 1071 20 type 1072 20 check 119 1 type 1073 5 check 118 1 ok\n300,-50\n"
    "@dialog 142 ok\n0,-1000\n@dialog 131 ok\n0,-3000\n2000,0\n@dialog 19005 ok\n"
)


def run(program, folder, script, drawing, name):
    """Runs one build's host on drawing with script; stops on any failure."""
    path = os.path.join(folder, name + ".txt")
    with open(path, "w", encoding="utf-8") as f:
        f.write(script)
    host, plugin = program
    r = subprocess.run(
        [host, "--load", plugin, "--script", path, drawing],
        cwd=folder,
        stdout=subprocess.PIPE,
        stderr=subprocess.STDOUT,
        timeout=600,
    )
    out = r.stdout.decode("utf-8", "replace")
    if r.returncode != 0:
        sys.exit("%s: %s ended with %d:\n%s" % (name, host, r.returncode, out[-4000:]))
    return out


def pairs(path):
    with open(path, "rb") as f:
        lines = f.read().decode("utf-8").split("\n")
    lines = [l.rstrip("\r") for l in lines]
    for k in range(0, len(lines) - 1, 2):
        yield int(lines[k]), lines[k + 1]


def cells(path):
    """(km, m, text, x, y) of every TEXT marked "LYTRINHTN", in drawing order."""
    out, ent = [], None

    def keep():
        if ent and ent["type"] == "TEXT" and len(ent["mark"]) >= 2:
            out.append((ent["mark"][0], ent["mark"][1], ent.get("text"), ent.get("x"), ent.get("y")))

    app = None
    for c, v in pairs(path):
        if c == 0:
            keep()
            ent, app = {"type": v, "mark": []}, None
        elif ent is None:
            continue
        elif c == 1001:
            app = v
        elif app is None and c == 1 and "text" not in ent:
            ent["text"] = v
        elif app is None and c == 10 and "x" not in ent:
            ent["x"] = v
        elif app is None and c == 20 and "y" not in ent:
            ent["y"] = v
        elif app == "LYTRINHTN" and c == 1000:
            ent["mark"].append(v)
    keep()
    return out


def cell(path, chainage, name=None):
    """The pick of the sheet cell of the station at chainage (km, metres),
    by the text that shows its name when name is given."""
    for km, m, text, x, y in cells(path):
        if (float(km), float(m)) == chainage and (name is None or text == name):
            return "%s,%s\n" % (x, y)
    sys.exit("no cell of %s %s in %s" % (chainage, name, path))


def stn(pick, level):
    return "stn\n" + pick + "@dialog 130 type 1072 " + level + " ok\n"


def save(folder, name):
    return "SAVEAS " + os.path.join(folder, name) + "\n"


def survey_and_job(folder):
    """Writes the job's survey as survey.dxf in folder, with ezdxf's fixed dates
    and GUIDs (which the host keeps in the drawing), and answers the job's
    steps with the profile answered as when the drawings were made."""
    made = subprocess.run(
        [sys.executable, os.path.join(HERE, "make_route_survey.py"), os.path.join(folder, "survey.dxf"), "CAODO"],
        stdout=subprocess.PIPE,
        stderr=subprocess.STDOUT,
        env=dict(os.environ, EZDXF_CONFIG_FILE=write_ezdxf_ini(folder), PYTHONHASHSEED="0"),
    )
    if b"OK" not in made.stdout:
        sys.exit(made.stdout.decode("utf-8", "replace"))
    with open(JOB, encoding="utf-8") as f:
        job = f.read()
    if job.count(JOB_PROFILE) != 1:
        sys.exit("%s: no answer %r to take back" % (JOB, JOB_PROFILE))
    return job.replace(JOB_PROFILE, MADE_PROFILE)


def write_ezdxf_ini(folder):
    ini = os.path.join(folder, "ezdxf.ini")
    with open(ini, "w") as f:
        f.write("[core]\nWRITE_FIXED_META_DATA_FOR_TESTING = true\n")
    return ini


def write_gz(folder, name, outdir):
    """name in folder, as name.gz in outdir, without a name or time."""
    with open(os.path.join(folder, name), "rb") as src, open(os.path.join(outdir, name + ".gz"), "wb") as raw:
        with gzip.GzipFile(filename="", mode="wb", fileobj=raw, mtime=0, compresslevel=9) as z:
            z.write(src.read())


def main():
    if len(sys.argv) != 6:
        sys.exit("usage: make_earlier_build_drawings.py HOST PLUGIN EARLIER_HOST EARLIER_PLUGIN OUTDIR")
    this = (os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]))
    earlier = (os.path.abspath(sys.argv[3]), os.path.abspath(sys.argv[4]))
    outdir = os.path.abspath(sys.argv[5])
    os.makedirs(outdir, exist_ok=True)
    default_name = "Kho\u00e2ng te\u00e2n"  # cc's name box default, VNI letters

    with tempfile.TemporaryDirectory() as d:
        p = lambda n: os.path.join(d, n)
        job = survey_and_job(d)
        run(this, d, job, p("survey.dxf"), "job")

        # (a) Two stations at one chainage, a level on each.
        run(
            this,
            d,
            ROUTE1
            + "cc\n@dialog 112 type 123 0+131.50 type 125 CA ok\n"
            + "cc\n@dialog 112 type 123 0+131.50 ok\n"
            + BDTNTD
            + save(d, "a_cc.dxf"),
            p("duong.dxf"),
            "a_cc",
        )
        run(
            this,
            d,
            ROUTE1
            + stn(cell(p("a_cc.dxf"), (0, 131.5), "CA"), "21.110")
            + stn(cell(p("a_cc.dxf"), (0, 131.5), default_name), "21.220")
            + stn(cell(p("a_cc.dxf"), (0, 200)), "21.300")
            + save(d, "a.dxf"),
            p("a_cc.dxf"),
            "a_stn",
        )
        run(
            earlier,
            d,
            ROUTE1
            + 'ttn\n@dialog 130 type 1059 MOI type 1062 0 type 1065 10 type 1070 "-20 20.03\\n0 20.03\\n20 20.03\\n" ok\n'
            + save(d, "earlier_ttn.dxf"),
            p("a.dxf"),
            "earlier_ttn",
        )
        run(
            earlier,
            d,
            ROUTE1 + "xtn\n" + cell(p("a.dxf"), (0, 20)) + "@ok\n" + save(d, "earlier_xtn.dxf"),
            p("a.dxf"),
            "earlier_xtn",
        )
        run(
            earlier,
            d,
            ROUTE1 + stn(cell(p("a.dxf"), (0, 100)), "21.400") + save(d, "earlier_stn.dxf"),
            p("a.dxf"),
            "earlier_stn",
        )

        # (b) A station picked on the centre line, which the earlier build's
        # staking moves on when the start moves.
        run(
            this,
            d,
            ROUTE1 + "cc\n@dialog 112 check 122 1 type 125 CX ok\n131.5,0\n" + BDTNTD + save(d, "b_cc.dxf"),
            p("duong.dxf"),
            "b_cc",
        )
        run(
            this,
            d,
            ROUTE1 + stn(cell(p("b_cc.dxf"), (0, 131.5), "CX"), "111.111") + save(d, "b.dxf"),
            p("b_cc.dxf"),
            "b_stn",
        )
        run(
            earlier,
            d,
            ROUTE1
            + "tsdh\n@dialog 109 type 103 0+005 ok\npsc\n@dialog 103 ok\n"
            + "cc\n@dialog 112 type 123 0+131.50 type 125 CY ok\n"
            + BDTNTD
            + save(d, "earlier_tsdh.dxf"),
            p("b.dxf"),
            "earlier_tsdh",
        )

        # (c) The sheets drawn again by a build that keeps no place of them.
        run(
            earlier,
            d,
            ROUTE1 + "tn\n@dialog 142 type 1023 3 ok\n0,-1500\n" + save(d, "earlier_tn.dxf"),
            p("duong.dxf"),
            "earlier_tn",
        )

        names = ["earlier_ttn.dxf", "earlier_xtn.dxf", "earlier_stn.dxf", "earlier_tsdh.dxf", "earlier_tn.dxf"]
        for n in names:
            write_gz(d, n, outdir)
    print("OK", " ".join(n + ".gz" for n in names))


if __name__ == "__main__":
    main()
