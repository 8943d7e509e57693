# Saves an ASCII DXF file as another program's writer would, the rest of the
# file as it was:
#   --digits N        every real printed to N significant digits (many writers
#                     print 15 or 16; some 12);
#   --renumber K      every handle given anew in the order of the handles,
#                     from K above the lowest, every pointer to it following
#                     (owners, dictionary entries, layers' and styles'
#                     records, extended data handles, $HANDSEED);
#   --order HOW       the model space's entities written in another order,
#                     each entity as it was: alternate (the first half's and
#                     the second half's taken in turn), shuffle (at random,
#                     --seed S), layers (layer by layer, each layer's in the
#                     order they had), reverse;
#   --no-links        every entity's list of the objects it tells of its
#                     changes (102 {ACAD_REACTORS ... 102 }) left out, as
#                     writers that keep no links between entities save;
#   --ezdxf           then read and saved again with ezdxf.
# Prints "OK" and the number of reals and handles rewritten.
# usage: other_writer.py IN OUT [--digits N] [--renumber K] [--order HOW [--seed S]] [--no-links] [--ezdxf]
import argparse
import random


def real_code(c):
    return (10 <= c <= 59 or 110 <= c <= 149 or 210 <= c <= 239 or 460 <= c <= 469 or
            1010 <= c <= 1059)


def handle_code(c):
    return c in (5, 105) or 320 <= c <= 369 or 390 <= c <= 399 or 480 <= c <= 481 or c == 1005


def main():
    a = argparse.ArgumentParser()
    a.add_argument("src")
    a.add_argument("dst")
    a.add_argument("--digits", type=int)
    a.add_argument("--renumber", type=int)
    a.add_argument("--order", choices=("alternate", "shuffle", "layers", "reverse"))
    a.add_argument("--seed", type=int, default=1)
    a.add_argument("--no-links", action="store_true")
    a.add_argument("--ezdxf", action="store_true")
    o = a.parse_args()
    with open(o.src, encoding="utf-8", errors="surrogateescape", newline="") as f:
        lines = f.read().split("\n")
    eol = "\r" if lines and lines[0].endswith("\r") else ""
    lines = [s[:-1] if eol and s.endswith("\r") else s for s in lines]
    pairs = [(lines[k], lines[k + 1]) for k in range(0, len(lines) - 1, 2)]
    tail = lines[len(pairs) * 2:]

    reals = 0
    if o.digits:
        for k, (c, v) in enumerate(pairs):
            if real_code(int(c)):
                pairs[k] = (c, "%.*g" % (o.digits, float(v)))
                reals += 1

    handles = 0
    if o.renumber is not None:
        own = []
        for k, (c, v) in enumerate(pairs):
            # A handle of its own: group 5 of an object (105 of a DIMSTYLE),
            # not the 5 after the header's $HANDSEED.
            if int(c) in (5, 105) and not (k > 0 and pairs[k - 1][1].strip() == "$HANDSEED"):
                own.append(int(v, 16))
        if own:
            start = min(own) + o.renumber
            new = {h: start + i for i, h in enumerate(sorted(set(own)))}
            for k, (c, v) in enumerate(pairs):
                code = int(c)
                if k > 0 and pairs[k - 1][1].strip() == "$HANDSEED":
                    pairs[k] = (c, "%X" % (start + len(new)))
                elif handle_code(code):
                    try:
                        h = int(v, 16)
                    except ValueError:
                        continue
                    if h in new:
                        pairs[k] = (c, "%X" % new[h])
                        handles += 1

    if o.order:
        pairs = reorder(pairs, o.order, o.seed)

    if o.no_links:
        kept, inside = [], False
        for c, v in pairs:
            if c.strip() == "102" and v.strip() == "{ACAD_REACTORS":
                inside = True
            elif not inside:
                kept.append((c, v))
            elif c.strip() == "102" and v.strip() == "}":
                inside = False
        pairs = kept

    out = []
    for c, v in pairs:
        out += [c, v]
    out += tail
    with open(o.dst, "w", encoding="utf-8", errors="surrogateescape", newline="") as f:
        f.write((eol + "\n").join(out))
    if o.ezdxf:
        import ezdxf
        doc = ezdxf.readfile(o.dst)
        doc.saveas(o.dst)
    print("OK", reals, handles)


def reorder(pairs, how, seed):
    """The ENTITIES section's entities in another order, an entity's
    following records (a polyline's vertices) kept with it."""
    def at(k, code, value):
        return k < len(pairs) and pairs[k][0].strip() == code and pairs[k][1].strip() == value

    start = next(k for k in range(len(pairs)) if at(k, "0", "SECTION") and at(k + 1, "2", "ENTITIES")) + 2
    end = next(k for k in range(start, len(pairs)) if at(k, "0", "ENDSEC"))
    chunks = []
    for k in range(start, end):
        if pairs[k][0].strip() == "0" and pairs[k][1].strip() not in ("VERTEX", "SEQEND", "ATTRIB"):
            chunks.append([])
        chunks[-1].append(pairs[k])

    def layer(chunk):
        return next((v for c, v in chunk if c.strip() == "8"), "")

    if how == "alternate":
        half = (len(chunks) + 1) // 2
        first, second = chunks[:half], chunks[half:]
        chunks = [c for pair in zip(first, second + [None]) for c in pair if c is not None]
    elif how == "shuffle":
        random.Random(seed).shuffle(chunks)
    elif how == "layers":
        chunks.sort(key=layer)
    else:
        chunks.reverse()
    return pairs[:start] + [p for c in chunks for p in c] + pairs[end:]


main()
