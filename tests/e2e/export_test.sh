#!/usr/bin/env bash
# --export read back by independent programs: ezdxf (counts, coordinates, texts, layers,
# colours, audit), LibreCAD's dxf2pdf and rsvg-convert (ink against --render --fit), and the
# failures and edge cases of the export. The third argument runs one part alone: an example's
# name (bracket, flange, slot-shape, iso-block), edges or big.
set -u
bin="$1"
examples="$2"
part="${3:-all}"
here="$(cd "$(dirname "$0")" && pwd)"
check="/usr/bin/python3 $here/export_check.py"
. "$here/lib.sh"
chmod 755 "$work"
want() { [ "$part" = all ] || [ "$part" = "$1" ]; }
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" PLENMAR_REGISTRY="$work/none"
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/run"
mkdir -p "$work/run" && chmod 700 "$work/run"
unset PLENMAR_HOME

run() {  # expected-code description command...
  local want="$1" what="$2"
  shift 2
  "$@" >"$work/out" 2>"$work/err"
  local rc=$?
  [ "$rc" -eq "$want" ] || fail "$what: exit $rc, wanted $want ($(head -c 300 "$work/err"))"
  return $((rc != want))
}

checks() {  # description python-check-arguments...
  local what="$1"
  shift
  $check "$@" >"$work/check" 2>&1 || fail "$what: $(tail -n 3 "$work/check")"
  sed "s|^|  $what: |" "$work/check"
}

# Everything about one drawing: the DXF in both versions, the SVG, the overlaps. A drawing
# saved turned is compared in a plan-view copy, since the export is always the plan view.
export_all() {  # drawing name [bands|noink]
  local f="$1" n="$2" bands="${3:-}"
  run 0 "dump $n" "$bin" --dump "$f" && cp "$work/out" "$work/$n.jsonl"
  run 0 "dxf $n" "$bin" --export "$f" -o "$work/$n.dxf" || return
  checks "$n" dxf "$work/$n.jsonl" "$work/$n.dxf" R2000
  run 0 "dxf 12 $n" "$bin" --export "$f" -o "$work/${n}12.dxf" --dxf-version 12 &&
    checks "$n" dxf "$work/$n.jsonl" "$work/${n}12.dxf" R12
  run 0 "svg $n" "$bin" --export "$f" -o "$work/$n.svg" || return
  checks "$n" svgtexts "$work/$n.jsonl" "$work/$n.svg"
  rsvg-convert "$work/$n.svg" -o "$work/$n.any.png" || fail "rsvg-convert refused $n.svg"
  [ "$bands" = noink ] && return
  run 0 "render $n" "$bin" --render "$f" --fit -o "$work/$n.bmp" || return
  rsvg-convert -w 800 -h 600 "$work/$n.svg" -o "$work/$n.svg.png" || fail "rsvg-convert $n"
  checks "$n" overlap "$work/$n.bmp" "$work/$n.svg.png"
  mkdir -p "$work/lc" && cp "$work/$n.dxf" "$work/lc/"
  (cd "$work/lc" && timeout 120 librecad dxf2pdf -a "$n.dxf" >/dev/null 2>&1)
  if [ ! -s "$work/lc/$n.pdf" ]; then
    fail "librecad dxf2pdf made no PDF of $n.dxf"
    return
  fi
  pdftoppm -r 150 "$work/lc/$n.pdf" "$work/lc/$n" || fail "pdftoppm $n"
  if [ -n "$bands" ]; then
    # LibreCAD draws a polyline's width as a hairline (ezdxf above reads the width back), so
    # a drawing with bands loses their ink: the share is shown, with a lower floor.
    checks "$n (LibreCAD, bands drawn thin)" overlap "$work/$n.bmp" "$work/lc/$n-1.ppm" register 65
  else
    checks "$n (LibreCAD)" overlap "$work/$n.bmp" "$work/lc/$n-1.ppm" register
  fi
}

command -v librecad >/dev/null || fail "librecad is not installed (scripts/setup installs it)"
want bracket && export_all "$examples/bracket.geo" bracket
want flange && export_all "$examples/flange.kvt" flange bands
want slot-shape && export_all "$examples/slot-shape.kvt" slot-shape
if want iso-block; then
sed 's/^WINDOW,0,40,0,30,300,300,5,0,5.497787,1.047198,1/WINDOW,0,40,0,30,300,300,5,0,0,0,1/' \
  "$examples/iso-block.geo" >"$work/iso-block-plan.geo"
grep -q '^WINDOW,0,40,0,30,300,300,5,0,0,0,1' "$work/iso-block-plan.geo" || fail "iso-block: no plan copy"
export_all "$work/iso-block-plan.geo" iso-block-plan
# The turned drawing itself exports the plan view, its text included (a turned window shows no
# text); only the sizes taken from its opening view, a fit of the turned picture, differ.
run 0 "iso-block turned" "$bin" --export "$examples/iso-block.geo" -o "$work/iso-turned.dxf" &&
  checks "iso-block turned" dxf "$work/iso-block-plan.jsonl" "$work/iso-turned.dxf" R2000
fi

if want edges; then
# Edge cases: texts outside the code page, coordinates up to 9e8 (and one past it, stored
# hidden), arcs past a full turn, a hidden layer. No ink measure: at 9e8 the renderers' own
# fixed-point coordinates overflow.
printf '%s\r\n' 'LAYER    1101111111,0,12,9,2,4,8,1,3,5,6,Plain,Back/slash:x,Off,A,B,C,D,E,F,G' \
  'LINE,-900000000,-899999999.5,0,900000000,899999999.25,3,1,0,0,0' \
  'LINE,0,0,0,950000000,1,0,1,0,0,0' \
  'ARC,0,0,0,5,-90,400,0,2,0,0,0' 'ARC,1,1,0,3,10,370,0,2,2,0,0' \
  'CIRCLE,0,0,0,7,0,0,0,15,2' \
  "$(printf 'TEXT,1,2,3,4,1;tab\there \x81\x9d\x7f \xd8\xb0')" \
  'HAND,0,-5,0,10,-5,0.75,21,1' >"$work/edges.geo"
export_all "$work/edges.geo" edges noink
grep -q 'U+0081' "$work/edges.dxf" || fail "edges: an unassigned byte is not written as \\U+0081"

# Nothing visible: every layer hidden, and an empty drawing; both are valid files.
printf '%s\r\n' 'LAYER    0000000000,0,12,9,2,4,8,1,3,5,6,A,B,C,D,E,F,G,H,I,J' \
  'LINE,0,0,0,10,10,0,1,0,0,0' 'CIRCLE,5,5,0,2,0,0,0,2,3' >"$work/hidden.geo"
run 0 "dump hidden" "$bin" --dump "$work/hidden.geo" && cp "$work/out" "$work/hidden.jsonl"
for ext in dxf svg; do
  run 0 "hidden $ext" "$bin" --export "$work/hidden.geo" -o "$work/hidden.$ext"
  grep -q 'shows nothing' "$work/err" || fail "hidden $ext: no note that nothing is shown"
done
checks hidden dxf "$work/hidden.jsonl" "$work/hidden.dxf" R2000
[ "$(grep -c 'style="display:none"' "$work/hidden.svg")" -eq 2 ] || fail "hidden svg: groups shown"
printf '%s\r\n' 'LAYER    1111111111,0,12,9,2,4,8,1,3,5,6,A,B,C,D,E,F,G,H,I,J' >"$work/empty.geo"
run 0 "empty dxf" "$bin" --export "$work/empty.geo" -o "$work/empty.dxf"
/usr/bin/python3 -c "import ezdxf,sys; d=ezdxf.readfile(sys.argv[1]); sys.exit(len(d.modelspace()) or len(d.audit().errors))" \
  "$work/empty.dxf" || fail "empty dxf: not an empty, clean file"
run 0 "empty svg" "$bin" --export "$work/empty.geo" -o "$work/empty.svg"
rsvg-convert "$work/empty.svg" -o "$work/empty.png" || fail "empty svg: rsvg-convert refused it"
fi

if want big; then
# The store's limit: 65,502 records, 65,492 elements of every kind.
/usr/bin/python3 - "$work/big.geo" <<'PY'
import sys
out = ["ELEMENTS 65492", "LAYER    1111111110,0,12,9,2,4,8,1,3,5,6,A,B,C,D,E,F,G,H,I,J",
       "WINDOW##,0,1000,0,1050,-5,595,0.78,0,0,0,1"]
for n in range(65492):
    x, y, pen, layer = (n % 250) * 4, (n // 250) * 4, n % 15 + 1, n % 10
    k = n % 8
    out.append(["LINE,%d,%d,0,%d.5,%d.25,0,%d,%d,0,0" % (x, y, x + 3, y + 1, pen, layer),
                "ARC,%d,%d,0,1.5,30,300,0,%d,%d,0,0" % (x, y, pen, layer),
                "CIRCLE,%d,%d,0,1.2,0,0,0,%d,%d" % (x, y, pen, layer),
                "POINT,%d,%d,1,%d,%d,0,0" % (x, y, pen, layer),
                "TEXT,%d,%d,1.5,%d,%d;P%d" % (x, y, pen, layer, n % 1000),
                "DIM,%d,%d,%d,%d,%d.5,%d.5,%d,%d,0,5" % (x, y, x + 3, y, x + 1, y + 1, pen, layer),
                "HATCH,%d,%d,0,%d,%d,0,%d,%d,1,0" % (x, y, x + 2, y + 2, pen, layer),
                "LINE,%d,%d,0,%d,%d,0,%d,%d,0,-9999" % (x, y, x, y + 3, pen, layer)][k])
open(sys.argv[1], "w", newline="").write("\r\n".join(out) + "\r\n")
PY
run 0 "dump big" "$bin" --dump "$work/big.geo" && cp "$work/out" "$work/big.jsonl"
grep -q '"elements": 65492' "$work/big.jsonl" || fail "big: not 65,492 elements"
run 0 "big dxf" "$bin" --export "$work/big.geo" -o "$work/big.dxf" &&
  checks big dxf "$work/big.jsonl" "$work/big.dxf" R2000
run 0 "big svg" "$bin" --export "$work/big.geo" -o "$work/big.svg" &&
  checks big svgtexts "$work/big.jsonl" "$work/big.svg"
fi

if want edges; then
# Failures: an unreadable drawing, and a folder that cannot be written (as another user when
# run as root): exit 1, one line on stderr, no file, the old file intact.
run 1 "missing drawing" "$bin" --export "$work/nothing.geo" -o "$work/nothing.dxf"
[ ! -e "$work/nothing.dxf" ] || fail "missing drawing: a file was written"
[ "$(wc -l <"$work/err")" -eq 1 ] || fail "missing drawing: not one line on stderr"
mkdir "$work/locked" && echo old >"$work/locked/out.dxf" && echo old >"$work/locked/out.svg"
chmod 555 "$work/locked"
as_other=()
locked_bin="$bin" locked_drawing="$examples/bracket.geo"
if [ "$(id -u)" -eq 0 ]; then
  [ ! -e "$work/big.geo" ] || chmod 644 "$work/big.geo"
  mkdir -p "$work/nobody" && chown 65534 "$work/nobody"
  # The other user reaches the folder, the program and the drawing, wherever the build is.
  chmod 711 "$work"
  mkdir "$work/shared" && cp "$bin" "$examples/bracket.geo" "$work/shared/"
  chmod -R a+rX "$work/shared"
  locked_bin="$work/shared/$(basename "$bin")" locked_drawing="$work/shared/bracket.geo"
  as_other=(setpriv --reuid=65534 --regid=65534 --clear-groups env HOME="$work/nobody"
    XDG_CONFIG_HOME="$work/nobody" XDG_DATA_HOME="$work/nobody" XDG_RUNTIME_DIR="$work/nobody")
fi
for ext in dxf svg; do
  run 1 "locked $ext" "${as_other[@]}" "$locked_bin" --export "$locked_drawing" -o "$work/locked/out.$ext"
  grep -q "cannot write $work/locked/out.$ext" "$work/err" || fail "locked $ext: $(cat "$work/err")"
  [ "$(wc -l <"$work/err")" -eq 1 ] || fail "locked $ext: not one line on stderr"
  [ "$(cat "$work/locked/out.$ext")" = old ] || fail "locked $ext: the old file changed"
done
[ "$(ls -A "$work/locked" | wc -l)" -eq 2 ] || fail "locked: something was left behind"
chmod 755 "$work/locked"
run 2 "usage" "$bin" --export "$examples/bracket.geo" -o "$work/x.pdf"
[ ! -e "$work/x.pdf" ] || fail "usage: a file was written"

fi

finish "export end-to-end: all passed ($part)"
