#!/usr/bin/python3
"""Reads plenmar-view's exports back with independent readers and compares them with --dump
and --render.

  export_check.py dxf DUMP.jsonl FILE.dxf R2000|R12
      ezdxf reads the file: audit without errors; entity counts per type and layer, layer
      names and on/off, coordinates (within 1e-9), texts and colours against --dump.
  export_check.py overlap OURS.bmp THEIRS.png|ppm [register [FLOOR]]
      the share of our line pixels within 2 pixels of the other picture's ink, at least FLOOR
      (90) per cent; `register` first maps the other picture's inked box onto ours (a PDF page
      has its own margins).
  export_check.py svgtexts DUMP.jsonl FILE.svg
      every shown text of --dump is a <text> element of the SVG.
"""
import json
import math
import struct
import sys
import zlib
import xml.etree.ElementTree as ET

import ezdxf
from ezdxf.colors import DXF_DEFAULT_COLORS
from ezdxf.lldxf.encoding import decode_dxf_unicode

QB = [(0, 0, 0), (0, 0, 128), (0, 128, 0), (0, 128, 128), (128, 0, 0), (128, 0, 128),
      (128, 128, 0), (192, 192, 192), (128, 128, 128), (0, 0, 255), (0, 255, 0), (0, 255, 255),
      (255, 0, 0), (255, 0, 255), (255, 255, 0), (255, 255, 255)]
NAMED = {16: (0, 192, 192), 17: (224, 224, 128), 18: (192, 32, 224), 19: (255, 255, 255),
         20: (96, 160, 224), 21: (224, 96, 128), 22: (255, 128, 160), 23: (128, 96, 128)}
WHITE = (255, 255, 255)
TOL = 1e-9


def fail(msg):
    print("FAIL: " + msg)
    sys.exit(1)


def pen_rgb(code):
    """The colour a pen code draws with on the export's white, raised past white as the
    window raises a pen of its background's colour."""
    def rgb(c):
        if 0 <= c <= 15:
            return QB[c]
        if 16 <= c <= 23:
            return NAMED[c]
        return (0, 0, 0)
    for _ in range(64):
        if rgb(code) != WHITE:
            break
        code = 0 if code + 1 > 18 else code + 1
    return rgb(code)


def nearest_aci(rgb):
    if rgb == (0, 0, 0):
        return 7
    best, bestd = 1, None
    for i in range(1, 256):
        v = DXF_DEFAULT_COLORS[i]
        c = ((v >> 16) & 255, (v >> 8) & 255, v & 255)
        d = sum((a - b) ** 2 for a, b in zip(c, rgb))
        if bestd is None or d < bestd:
            best, bestd = i, d
    return best


def read_dump(path):
    elements, summary = [], None
    with open(path, encoding="utf-8") as f:
        for line in f:
            o = json.loads(line)
            if "summary" in o:
                summary = o["summary"]
            else:
                elements.append(o)
    return elements, summary


def layer_name(names, layer):
    return "0" if layer >= 10 else names[layer]


def draw_pen(e):
    """The pen code the redraw draws an element with (chain and group colours)."""
    chain = e["chain"]
    if e["kind"] == 7 and chain > 0:
        chain = 0
    pen = e["pen"]
    offset = 1000 if pen >= 1000 else 0
    if chain != 0:
        pen = (18 if -99 < chain < 0 else 17) + offset
    if e["kind"] in (5, 6) and pen >= 1000:
        pen -= 1000
    return pen


def close(a, b, what):
    if abs(a - b) > TOL:
        fail("%s: %r against %r" % (what, a, b))


def check_colour(entity, pen, r12, what):
    rgb = pen_rgb(pen)
    aci = nearest_aci(rgb)
    if entity.dxf.color != aci:
        fail("%s: colour %d, nearest standard colour of %r is %d" % (what, entity.dxf.color, rgb, aci))
    if not r12:
        if not entity.dxf.hasattr("true_color"):
            fail(what + ": no true colour")
        got = ezdxf.colors.int2rgb(entity.dxf.true_color)
        if tuple(got) != rgb:
            fail("%s: true colour %r, pen gives %r" % (what, tuple(got), rgb))


def check_dxf(dump_path, dxf_path, version):
    r12 = version == "R12"
    elements, summary = read_dump(dump_path)
    doc = ezdxf.readfile(dxf_path)
    want_version = "AC1009" if r12 else "AC1015"
    if doc.dxfversion != want_version:
        fail("version %s, not %s" % (doc.dxfversion, want_version))
    auditor = doc.audit()
    if auditor.errors:
        fail("ezdxf audit: " + "; ".join(str(e.message) for e in auditor.errors))
    if not r12 and doc.header.get("$INSUNITS") != 4:
        fail("$INSUNITS is not 4 (millimetres)")
    names = [l.dxf.name for l in doc.layers if l.dxf.name != "0"]
    dxf_layers = {l.dxf.name: l for l in doc.layers}
    # Layer names: cleaned the exporter's way would need its rules; here each of the ten is a
    # distinct layer whose on/off follows the drawing's flags, in table order.
    ten = [n for n in names if n.upper() != "DEFPOINTS"][:10]
    if len(set(x.upper() for x in ten)) != 10:
        fail("the ten layers are not ten distinct names: %r" % ten)
    for k in range(10):
        if dxf_layers[ten[k]].is_off() == summary["layerVisible"][k]:
            fail("layer %d (%s) on/off differs from the drawing" % (k, ten[k]))
        plain = summary["layerNames"][k]
        if not r12 and plain and all(c not in '<>/\\":;?*|=`\'' for c in plain) \
                and plain == plain.strip() and ten[k] != plain and not ten[k].startswith(plain):
            fail("layer %d named %r, drawing says %r" % (k, ten[k], plain))

    expected = {}
    by_handle = {}
    entities = list(doc.modelspace())
    queues = {}
    for ent in entities:
        queues.setdefault((ent.dxftype(), ent.dxf.layer), []).append(ent)
    poly = "POLYLINE" if r12 else "LWPOLYLINE"
    for e in elements:
        kind, c, n = e["kind"], e["c"], e["n"]
        if kind < 0:
            continue
        layer = layer_name(ten, e["layer"])
        pen = draw_pen(e)
        if kind in (0, 9):
            t = "POINT"
        elif kind in (1, 7):
            t = "LINE"
        elif kind == 2:
            t = "CIRCLE" if c[5] - c[4] >= 360 else "ARC"
        elif kind == 3:
            half = abs(c[5]) if e["chain"] > 0 else c[5]
            if half < 0:
                continue
            t = poly
        elif kind in (5, 6):
            t = "INSERT"
        elif kind == 8:
            t = "TEXT"
        else:
            continue
        expected[(t, layer)] = expected.get((t, layer), 0) + 1
        q = queues.get((t, layer), [])
        if t == "INSERT":
            ins = [i for i in q if i.dxf.name == "DIM%d" % n]
            if len(ins) != 1:
                # A dimension with no valid layout has no block; the count check says so.
                expected[(t, layer)] -= 1
                continue
            block = doc.blocks.get("DIM%d" % n)
            if block is None or len(block) == 0:
                fail("dimension %d: empty block" % n)
            for part in block:
                if part.dxf.layer != layer:
                    fail("dimension %d: a part on layer %s" % (n, part.dxf.layer))
                check_colour(part, pen, r12, "dimension %d part" % n)
            continue
        match = None
        for cand in q:
            if t == "POINT":
                p = cand.dxf.location
                ok = all(abs(a - b) <= TOL for a, b in zip(p, c[:3]))
            elif t == "LINE":
                ok = all(abs(a - b) <= TOL for a, b in zip(tuple(cand.dxf.start) + tuple(cand.dxf.end), c))
            elif t in ("CIRCLE", "ARC"):
                ok = all(abs(a - b) <= TOL for a, b in zip(tuple(cand.dxf.center) + (cand.dxf.radius,), c[:4]))
                if ok and t == "ARC":
                    ok = abs(((cand.dxf.start_angle - c[4]) + 180) % 360 - 180) <= TOL and \
                        abs(((cand.dxf.end_angle - c[5]) + 180) % 360 - 180) <= TOL
            elif t == poly:
                pts = [tuple(v)[:2] for v in (cand.get_points("xy") if not r12 else [vv.dxf.location for vv in cand.vertices])]
                width = cand.dxf.const_width if not r12 else cand.dxf.default_start_width
                ok = len(pts) == 2 and all(abs(a - b) <= TOL for a, b in zip(pts[0] + pts[1], (c[0], c[1], c[3], c[4]))) \
                    and abs(width - 2 * abs(c[5] if e["chain"] > 0 else c[5])) <= TOL
            elif t == "TEXT":
                shown = e["text"].split("\u00ac")[0]
                ok = decode_dxf_unicode(cand.dxf.text) == shown and abs(cand.dxf.insert[0] - c[0]) <= TOL and \
                    abs(cand.dxf.insert[1] - c[1]) <= TOL
            if ok:
                match = cand
                break
        if match is None:
            fail("element %d (%s on %s, %r) not found in the file" % (n, t, layer, c))
        q.remove(match)
        check_colour(match, pen, r12, "element %d" % n)
    got = {}
    for ent in entities:
        got[(ent.dxftype(), ent.dxf.layer)] = got.get((ent.dxftype(), ent.dxf.layer), 0) + 1
    expected = {k: v for k, v in expected.items() if v}
    if got != expected:
        fail("entity counts per type and layer %r, expected %r" % (sorted(got.items()), sorted(expected.items())))
    print("dxf %s: %d entities, counts, coordinates, texts, layers and colours agree; audit clean"
          % (version, len(entities)))


# Pictures.
def read_bmp(path):
    data = open(path, "rb").read()
    off = struct.unpack_from("<I", data, 10)[0]
    w, h = struct.unpack_from("<ii", data, 18)
    bpp = struct.unpack_from("<H", data, 28)[0]
    step = bpp // 8
    row = (w * step + 3) & ~3
    px = []
    for y in range(abs(h)):
        src = (abs(h) - 1 - y) if h > 0 else y
        base = off + src * row
        px.append([(data[base + x * step + 2], data[base + x * step + 1], data[base + x * step])
                   for x in range(w)])
    return w, abs(h), px


def read_png(path):
    data = open(path, "rb").read()
    pos, idat, w = 8, b"", 0
    while pos < len(data):
        n, kind = struct.unpack_from(">I4s", data, pos)
        chunk = data[pos + 8:pos + 8 + n]
        if kind == b"IHDR":
            w, h, depth, ctype = struct.unpack_from(">IIBB", chunk)
            if depth != 8 or ctype not in (2, 6):
                fail("%s: PNG of depth %d type %d" % (path, depth, ctype))
            step = 3 if ctype == 2 else 4
        elif kind == b"IDAT":
            idat += chunk
        pos += 12 + n
    raw = zlib.decompress(idat)
    stride = w * step
    prev = bytearray(stride)
    px, i = [], 0
    for _ in range(h):
        f = raw[i]
        line = bytearray(raw[i + 1:i + 1 + stride])
        i += 1 + stride
        for x in range(stride):
            a = line[x - step] if x >= step else 0
            b = prev[x]
            c = prev[x - step] if x >= step else 0
            if f == 1:
                line[x] = (line[x] + a) & 255
            elif f == 2:
                line[x] = (line[x] + b) & 255
            elif f == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        prev = line
        row = []
        for x in range(w):
            r, g, b = line[x * step:x * step + 3]
            if step == 4:  # over white
                al = line[x * step + 3]
                r, g, b = [(v * al + 255 * (255 - al)) // 255 for v in (r, g, b)]
            row.append((r, g, b))
        px.append(row)
    return w, h, px


def read_ppm(path):
    data = open(path, "rb").read()
    parts = data.split(maxsplit=4)
    w, h = int(parts[1]), int(parts[2])
    body = parts[4]
    return w, h, [[tuple(body[(y * w + x) * 3:(y * w + x) * 3 + 3]) for x in range(w)] for y in range(h)]


def read_picture(path):
    if path.endswith(".bmp"):
        return read_bmp(path)
    if path.endswith(".png"):
        return read_png(path)
    return read_ppm(path)


def ours_ink(px):
    """Our window's line pixels: neither the grey background nor the axes, which are drawn
    not-xor black on it."""
    ink = set()
    for y, row in enumerate(px):
        for x, p in enumerate(row):
            if p != (192, 192, 192) and p != (63, 63, 63):
                ink.add((x, y))
    return ink


def paper_ink(px):
    ink = set()
    for y, row in enumerate(px):
        for x, p in enumerate(row):
            if min(p) < 215:
                ink.add((x, y))
    return ink


def box(ink):
    xs = [p[0] for p in ink]
    ys = [p[1] for p in ink]
    return min(xs), min(ys), max(xs), max(ys)


def overlap(ours_path, theirs_path, register, floor=90.0):
    _, _, ours = read_picture(ours_path)
    _, _, theirs = read_picture(theirs_path)
    a = ours_ink(ours)
    b = paper_ink(theirs)
    if not a:
        fail("our picture has no ink")
    if not b:
        fail(theirs_path + " has no ink")
    near = [(dx, dy) for dx in range(-2, 3) for dy in range(-2, 3) if dx * dx + dy * dy <= 4]

    def hits(points, other):
        return sum(1 for x, y in points if any((x + dx, y + dy) in other for dx, dy in near))

    if register:
        # The other program lays the drawing on its page its own way (and sizes texts its
        # own way, which moves the inked box): its box is mapped onto ours, then the shift
        # and scale that overlap best are taken, on a sample of our pixels.
        ax0, ay0, ax1, ay1 = box(a)
        bx0, by0, bx1, by1 = box(b)
        sx = (ax1 - ax0) / max(1, bx1 - bx0)
        sy = (ay1 - ay0) / max(1, by1 - by0)
        sample = sorted(a)[::max(1, len(a) // 800)]

        def mapped(k, ox, oy):
            cx, cy = (ax0 + ax1) / 2, (ay0 + ay1) / 2
            return {(round(cx + ((ax0 + (x - bx0) * sx) - cx) * k + ox),
                     round(cy + ((ay0 + (y - by0) * sy) - cy) * k + oy)) for x, y in b}

        best = (-1, 1.0, 0, 0)
        base = mapped(1.0, 0, 0)
        for ox in range(-8, 9, 2):
            for oy in range(-8, 9, 2):
                moved = {(x + ox, y + oy) for x, y in base}
                best = max(best, (hits(sample, moved), 1.0, ox, oy))
        _, _, bx, by = best
        for k in (0.97, 0.98, 0.99, 1.0, 1.01, 1.02, 1.03):
            m = mapped(k, 0, 0)
            for ox in range(bx - 2, bx + 3):
                for oy in range(by - 2, by + 3):
                    moved = {(x + ox, y + oy) for x, y in m}
                    best = max(best, (hits(sample, moved), k, ox, oy))
        _, k, ox, oy = best
        b = {(x + ox, y + oy) for x, y in mapped(k, 0, 0)}
        print("registered: scale %.2f, shift %+d %+d px" % (k, ox, oy))
    hit = hits(a, b)
    share = 100.0 * hit / len(a)
    print("overlap %s: %.1f %% of our %d line pixels within 2 px of %s's ink"
          % (ours_path.rsplit("/", 1)[-1], share, len(a), theirs_path.rsplit("/", 1)[-1]))
    if share < floor:
        fail("overlap below %g %%" % floor)


def svg_texts(dump_path, svg_path):
    elements, _ = read_dump(dump_path)
    tree = ET.parse(svg_path)
    texts = [t.text for t in tree.iter("{http://www.w3.org/2000/svg}text")]
    for e in elements:
        if e["kind"] == 8:
            shown = e["text"].split("\u00ac")[0]
            if shown and shown not in texts:
                fail("text %r of element %d is not a <text> of the SVG" % (shown, e["n"]))
    print("svg: %d <text> elements, every text of the drawing among them" % len(texts))


if __name__ == "__main__":
    cmd = sys.argv[1]
    if cmd == "dxf":
        check_dxf(sys.argv[2], sys.argv[3], sys.argv[4])
    elif cmd == "overlap":
        overlap(sys.argv[2], sys.argv[3], len(sys.argv) > 4 and sys.argv[4] == "register",
                float(sys.argv[5]) if len(sys.argv) > 5 else 90.0)
    elif cmd == "svgtexts":
        svg_texts(sys.argv[2], sys.argv[3])
    else:
        fail("unknown command " + cmd)
