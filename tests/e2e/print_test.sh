#!/usr/bin/env bash
# End-to-end runs of plenmar-view --print on the example drawings, the PDFs read back with
# poppler: one page in the asked orientation, the heading and the texts, ink on the lines.
set -u
bin="$1"
examples="$2"
work="$(mktemp -d)"
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" PLENMAR_REGISTRY="$work/none"
unset PLENMAR_HOME
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
for tool in pdfinfo pdftotext pdftoppm python3; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/setup installs it)"; exit 1; }
done

expect_rc() {  # expected-code description command...
  local want="$1" what="$2"
  shift 2
  "$@" >"$work/out" 2>"$work/err"
  local rc=$?
  [ "$rc" -eq "$want" ] || fail "$what: exit $rc, wanted $want ($(head -c 300 "$work/err"))"
}

page_size() { pdfinfo "$1" | sed -n 's/^Page size: *\([0-9.]*\) x \([0-9.]*\) pts.*/\1 \2/p'; }

# Every example prints to one landscape page with its path as the heading.
for f in bracket.geo flange.kvt iso-block.geo slot-shape.kvt; do
  out="$work/${f%.*}.pdf"
  expect_rc 0 "print $f" "$bin" --print "$examples/$f" -o "$out"
  [ "$(pdfinfo "$out" | sed -n 's/^Pages: *//p')" = "1" ] || fail "$f: not one page"
  read -r w h <<<"$(page_size "$out")"
  python3 -c "import sys; sys.exit(0 if float('$w') > float('$h') else 1)" ||
    fail "$f: page $w x $h is not landscape"
  pdftotext "$out" "$work/text" && grep -qF "$examples/$f" "$work/text" ||
    fail "$f: heading with the drawing's path missing"
done

grep -qF "BRACKET B-12" <(pdftotext "$work/bracket.pdf" -) || fail "bracket: title text missing"
grep -qF "2 HOLES" <(pdftotext "$work/bracket.pdf" -) || fail "bracket: note text missing"
grep -qF "120" <(pdftotext "$work/bracket.pdf" -) || fail "bracket: dimension value missing"
# The upright dimension's value is turned a quarter; it is text all the same.
grep -qx "80" <(pdftotext "$work/bracket.pdf" -) || fail "bracket: turned dimension value missing"
# Every face is embedded, with a map back to the text, and only with the glyphs shown.
pdffonts "$work/bracket.pdf" >"$work/fonts"
[ "$(tail -n +3 "$work/fonts" | wc -l)" -ge 1 ] || fail "bracket: no fonts"
tail -n +3 "$work/fonts" |
  awk '$(NF-4) != "yes" || $(NF-3) != "yes" || $(NF-2) != "yes" { bad = 1 }
       END { exit bad }' ||
  fail "bracket: a face is not embedded or has no text map: $(cat "$work/fonts")"

expect_rc 0 "portrait" "$bin" --print "$examples/bracket.geo" -o "$work/portrait.pdf" --portrait
read -r w h <<<"$(page_size "$work/portrait.pdf")"
python3 -c "import sys; sys.exit(0 if float('$w') < float('$h') else 1)" ||
  fail "portrait: page $w x $h is not portrait"

# Without the heading the 800 x 600 window fills the A4 landscape page's height: a window
# pixel is 11186 / 600 twips, 0.932 points, from the quarter-inch margin. The bracket's foot
# lies on window row 390, from column 120 to 576: page row 381.5, columns 130 to 555.
expect_rc 0 "no heading" "$bin" --print "$examples/bracket.geo" -o "$work/plain.pdf" --no-heading
grep -qF "$examples/bracket.geo" <(pdftotext "$work/plain.pdf" -) && fail "no heading: path printed"
pdftoppm -gray -r 72 "$work/plain.pdf" "$work/plain"
cat >"$work/ink.py" <<'PY'
import sys
data = open(sys.argv[1], "rb").read()
magic, size, depth, pixels = data.split(b"\n", 3)
w, h = map(int, size.split())
def darkest(x, y):  # the darkest pixel within one pixel of (x, y)
    return min(pixels[(y + dy) * w + x + dx] for dx in (-1, 0, 1) for dy in (-1, 0, 1))
bad = []
for x, y, inked in [(150, 381, True), (350, 381, True), (540, 381, True),  # the foot
                    (350, 300, False), (700, 100, False), (450, 520, False)]:  # blank paper
    if (darkest(x, y) < 100) != inked:
        bad.append(f"({x}, {y}) {'has no ink' if inked else 'is inked'}")
print("; ".join(bad))
sys.exit(1 if bad else 0)
PY
python3 "$work/ink.py" "$work/plain-1.pgm" >"$work/ink" || fail "ink: $(cat "$work/ink")"

# Lines stay lines and texts stay text: the page holds no picture.
grep -qa "/Subtype */Image" "$work/plain.pdf" && fail "the page holds a picture"

# Print areas. A 100-unit line at the window's centre, the window showing 20 units across:
# at 1:1 it is 100 mm long on paper, at 1:2 50 mm; "whole" puts every part of a drawing far
# larger than the window on the page.
printf '%s\r\n' "WINDOW##,-10,10,-10,10,400,300,40,0,0,0,1" "LINE,-50,0,0,50,0,0,0,0" \
  "LINE,-400,-300,0,400,300,0,0,0" >"$work/scale.geo"
cat >"$work/span.py" <<'PY'
import sys
# The dark pixels' extent, in millimetres at the rendering's resolution (dots per inch).
data = open(sys.argv[1], "rb").read()
magic, size, depth, pixels = data.split(b"\n", 3)
w, h = map(int, size.split())
dpi = float(sys.argv[2])
row = int(sys.argv[3]) if len(sys.argv) > 3 else None
xs, ys = [], []
for y in range(h) if row is None else [row]:
    line = pixels[y * w:(y + 1) * w]
    for x in range(w):
        if line[x] < 128:
            xs.append(x)
            ys.append(y)
if not xs:
    print("none")
    sys.exit(1)
mm = 25.4 / dpi
print(f"{(max(xs) - min(xs) + 1) * mm:.2f} {(max(ys) - min(ys) + 1) * mm:.2f} "
      f"{min(xs)} {max(xs)} {min(ys)} {max(ys)} {w} {h}")
PY
for n in 1 2; do
  printf '%s\r\n' "WINDOW##,-10,10,-10,10,400,300,40,0,0,0,1" "LINE,-50,0,0,50,0,0,0,0" \
    >"$work/line.geo"
  expect_rc 0 "scale 1:$n" "$bin" --print "$work/line.geo" -o "$work/scale$n.pdf" --no-heading \
    --scale-print "$n"
  pdftoppm -gray -r 254 "$work/scale$n.pdf" "$work/scale$n"
  read -r long _ <<<"$(python3 "$work/span.py" "$work/scale$n-1.pgm" 254)"
  python3 -c "import sys; sys.exit(0 if abs($long - 100 / $n) <= 0.5 else 1)" ||
    fail "1:$n: the 100-unit line is $long mm on paper, not $((100 / n)) mm"
done
expect_rc 0 "whole" "$bin" --print "$work/scale.geo" -o "$work/whole.pdf" --no-heading --whole
pdftoppm -gray -r 72 "$work/whole.pdf" "$work/whole"
read -r _ _ x0 x1 y0 y1 w h <<<"$(python3 "$work/span.py" "$work/whole-1.pgm" 72)"
# The diagonal spans the page between its quarter-inch margins (18 points), and is not cut.
python3 -c "import sys; sys.exit(0 if $x0 >= 16 and $x1 <= $w - 16 and $y0 >= 16 and
  $y1 <= $h - 16 and ($x1 - $x0 > 0.8 * ($w - 36) or $y1 - $y0 > 0.8 * ($h - 36)) else 1)" ||
  fail "whole: the drawing spans x $x0..$x1, y $y0..$y1 of a $w x $h page"
expect_rc 0 "window framing" "$bin" --print "$work/scale.geo" -o "$work/framed.pdf" --no-heading
pdftoppm -gray -r 72 "$work/framed.pdf" "$work/framed"
read -r _ _ fx0 fx1 _ _ _ _ <<<"$(python3 "$work/span.py" "$work/framed-1.pgm" 72)"
[ "$fx1" -gt $((x1 + 0)) ] || [ "$fx0" -lt "$x0" ] || fail "the window's framing equals the whole drawing"
expect_rc 2 "whole and scale" "$bin" --print "$work/scale.geo" -o "$work/x.pdf" --whole \
  --scale-print 2

# Bad output paths: a clear message, exit 1, and no file claiming to be the print.
mkdir "$work/locked" && chmod a-w "$work/locked"
if [ ! -w "$work/locked" ]; then
  expect_rc 1 "unwritable folder" "$bin" --print "$examples/bracket.geo" -o "$work/locked/x.pdf"
  grep -q "^Error - PDF file: Cannot write $work/locked/x.pdf" "$work/err" || fail "unwritable: message"
  [ -z "$(ls -A "$work/locked")" ] || fail "unwritable: something was left in the folder"
fi
expect_rc 1 "missing folder" "$bin" --print "$examples/bracket.geo" -o "$work/none/x.pdf"
grep -q "^Error - PDF file: Cannot write $work/none/x.pdf" "$work/err" || fail "missing folder: message"
[ ! -e "$work/none/x.pdf" ] || fail "missing folder: a file appeared"
echo "old" >"$work/kept.pdf"
expect_rc 1 "missing drawing" "$bin" --print "$work/nothing.geo" -o "$work/kept.pdf"
[ "$(cat "$work/kept.pdf")" = "old" ] || fail "missing drawing: the old PDF was touched"
expect_rc 2 "not a pdf" "$bin" --print "$examples/bracket.geo" -o "$work/x.png"
expect_rc 2 "no output" "$bin" --print "$examples/bracket.geo"
expect_rc 2 "portrait without print" "$bin" --render "$examples/bracket.geo" -o "$work/x.png" --portrait

[ "$failures" -eq 0 ] && echo "all print checks passed"
[ "$failures" -eq 0 ]
