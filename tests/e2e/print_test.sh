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
