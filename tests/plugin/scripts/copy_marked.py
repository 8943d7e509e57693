# Copies with ezdxf, as a user copies in another CAD program, every entity of
# the model space whose extended data of the application APP holds each of
# the TEXTs among its texts: the copy moved by (DX, DY), its extended data
# carried with it, the original left where it stands. With --move, the
# entities are moved instead, as a user moves them.
# Prints "OK" and the number of entities copied or moved.
# usage: copy_marked.py [--move] IN OUT APP DX DY TEXT [TEXT ...]
import sys

import ezdxf


def texts(entity, app):
    if not entity.has_xdata(app):
        return []
    return [str(v) for c, v in entity.get_xdata(app) if c == 1000]


def main():
    args = sys.argv[1:]
    move = args[:1] == ["--move"]
    if move:
        args = args[1:]
    src, dst, app = args[0], args[1], args[2]
    dx, dy = float(args[3]), float(args[4])
    wanted = args[5:]
    doc = ezdxf.readfile(src)
    msp = doc.modelspace()
    chosen = [e for e in msp if all(t in texts(e, app) for t in wanted)]
    for e in chosen:
        if move:
            e.translate(dx, dy, 0)
            continue
        copy = e.copy()
        msp.add_entity(copy)
        copy.translate(dx, dy, 0)
    doc.saveas(dst)
    print("OK", len(chosen))


main()
