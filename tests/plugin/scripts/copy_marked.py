# Copies with ezdxf, as a user copies in another CAD program, every entity of
# the model space whose extended data of the application APP holds each of
# the TEXTs among its texts: the copy moved by (DX, DY), its extended data
# carried with it, the original left where it stands.
# Prints "OK" and the number of entities copied.
# usage: copy_marked.py IN OUT APP DX DY TEXT [TEXT ...]
import sys

import ezdxf


def texts(entity, app):
    if not entity.has_xdata(app):
        return []
    return [str(v) for c, v in entity.get_xdata(app) if c == 1000]


def main():
    src, dst, app = sys.argv[1], sys.argv[2], sys.argv[3]
    dx, dy = float(sys.argv[4]), float(sys.argv[5])
    wanted = sys.argv[6:]
    doc = ezdxf.readfile(src)
    msp = doc.modelspace()
    chosen = [e for e in msp if all(t in texts(e, app) for t in wanted)]
    for e in chosen:
        copy = e.copy()
        msp.add_entity(copy)
        copy.translate(dx, dy, 0)
    doc.saveas(dst)
    print("OK", len(chosen))


main()
