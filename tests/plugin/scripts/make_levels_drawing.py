# Makes the drawing an earlier build leaves of the worked terrain job with a
# design level typed on every cell: the earlier build runs the job (the
# docs/examples/host-terrain-job.txt steps up to the sections cut, the
# profile's datum as the drawings of make_earlier_build_drawings.py were made
# with), then stn on every cell of the sheets with the level LEVEL, which
# puts each cell's fill label above its frame (the first cell of a sheet's,
# in the sheet's top margin). Written gzip-compressed without a name or time
# as earlier_levels.dxf.gz, so that the same build makes the same bytes.
# Prints "OK" and the file made.
# usage: make_levels_drawing.py EARLIER_HOST EARLIER_PLUGIN OUTDIR [LEVEL]
import os
import sys
import tempfile

from make_earlier_build_drawings import ROUTE1, cells, run, save, stn, survey_and_job, write_gz


def main():
    if len(sys.argv) not in (4, 5):
        sys.exit("usage: make_levels_drawing.py EARLIER_HOST EARLIER_PLUGIN OUTDIR [LEVEL]")
    earlier = (os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]))
    outdir = os.path.abspath(sys.argv[3])
    level = sys.argv[4] if len(sys.argv) == 5 else "40"
    os.makedirs(outdir, exist_ok=True)
    name = "earlier_levels.dxf"
    with tempfile.TemporaryDirectory() as d:
        p = lambda n: os.path.join(d, n)
        job = survey_and_job(d)
        job = job[: job.index("; 5.")] + save(d, "job.dxf")
        run(earlier, d, job, p("survey.dxf"), "job")
        # Each cell picked on the text of its chainage, which no other cell shares.
        picks = []
        for km, m, text, x, y in cells(p("job.dxf")):
            if text == "KM%s+%s" % (km, m):
                picks.append("%s,%s\n" % (x, y))
        if len(picks) < 2:
            sys.exit("no cells in the job's drawing")
        run(earlier, d, ROUTE1 + "".join(stn(k, level) for k in picks) + save(d, name), p("job.dxf"), "levels")
        write_gz(d, name, outdir)
    print("OK", name + ".gz", len(picks))


if __name__ == "__main__":
    main()
