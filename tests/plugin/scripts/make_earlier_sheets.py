# Makes the drawings an earlier build leaves of the worked terrain job's
# sheets, as users already have them: the earlier build runs the job (the
# docs/examples/host-terrain-job.txt steps up to the sections cut, the
# profile's datum as the drawings of make_earlier_build_drawings.py were made
# with), then types design levels with stn, each cell picked on the text of
# its chainage:
#   levels  100 on Km0+140 and 95 on Km0+300 (their labels stand far above
#           their frames): earlier_sheets_NAME.dxf.gz;
#   ladder  100 + n/100 on the n-th cell, every cell's label far above its
#           frame, most in another sheet: earlier_ladder_NAME.dxf.gz;
#   one     100 on Km0+40 alone, the first cell of the second sheet:
#           earlier_one_NAME.dxf.gz.
# NAME names the build (its commit). Written gzip-compressed without a name
# or time, so that the same build makes the same bytes. Prints "OK" and the
# file made.
# usage: make_earlier_sheets.py EARLIER_HOST EARLIER_PLUGIN OUTDIR NAME levels|ladder|one
import os
import sys
import tempfile

from make_earlier_build_drawings import ROUTE1, cell, cells, run, save, stn, survey_and_job, write_gz


def main():
    if len(sys.argv) != 6 or sys.argv[5] not in ("levels", "ladder", "one"):
        sys.exit("usage: make_earlier_sheets.py EARLIER_HOST EARLIER_PLUGIN OUTDIR NAME levels|ladder|one")
    earlier = (os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]))
    outdir = os.path.abspath(sys.argv[3])
    kind = sys.argv[5]
    name = "earlier_%s_%s.dxf" % ({"levels": "sheets"}.get(kind, kind), sys.argv[4])
    os.makedirs(outdir, exist_ok=True)
    with tempfile.TemporaryDirectory() as d:
        p = lambda n: os.path.join(d, n)
        job = survey_and_job(d)
        job = job[: job.index("; 5.")] + save(d, "job.dxf")
        run(earlier, d, job, p("survey.dxf"), "job")
        if kind == "levels":
            script = stn(cell(p("job.dxf"), (0, 140)), "100") + stn(cell(p("job.dxf"), (0, 300)), "95")
        elif kind == "one":
            script = stn(cell(p("job.dxf"), (0, 40)), "100")
        else:
            picks = ["%s,%s\n" % (x, y) for km, m, text, x, y in cells(p("job.dxf")) if text == "KM%s+%s" % (km, m)]
            script = "".join(stn(k, "%.2f" % (100 + (n + 1) / 100)) for n, k in enumerate(picks))
        run(earlier, d, ROUTE1 + script + save(d, name), p("job.dxf"), kind)
        write_gz(d, name, outdir)
    print("OK", name + ".gz")


if __name__ == "__main__":
    main()
