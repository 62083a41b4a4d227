#!/usr/bin/env bash
# End-to-end runs of plenmar-view's command-line modes on the example drawings.
set -u
bin="$1"
examples="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" PLENMAR_REGISTRY="$work/none"
unset PLENMAR_HOME
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

expect_rc() {  # expected-code description command...
  local want="$1" what="$2"
  shift 2
  "$@" >"$work/out" 2>"$work/err"
  local rc=$?
  [ "$rc" -eq "$want" ] || fail "$what: exit $rc, wanted $want ($(head -c 300 "$work/err"))"
}

for f in bracket.geo flange.kvt iso-block.geo slot-shape.kvt; do
  expect_rc 0 "dump $f" "$bin" --dump "$examples/$f"
  tail -n 1 "$work/out" | grep -q '^{"summary": {"elements": ' || fail "dump $f: no summary line"
  [ "$(grep -c '^{"n": ' "$work/out")" -gt 3 ] || fail "dump $f: too few elements"
done

expect_rc 0 "dump bracket" "$bin" --dump "$examples/bracket.geo" --size 640x480
grep -q '"elements": 30' "$work/out" || fail "bracket: 30 elements expected"
grep -q '"layerNames": \["Outline", "Holes"' "$work/out" || fail "bracket: layer names"
grep -q '"status": "Loaded File \[bracket\]"' "$work/out" || fail "bracket: status"
grep -q '"text": "2 HOLES \\u00d8\|"text": "2 HOLES Ø' "$work/out" || fail "bracket: text in UTF-8"
[ ! -e "$work/config/plenmar/Plenmar.ini" ] || fail "dump wrote the user settings"

expect_rc 0 "render png" "$bin" --render "$examples/flange.kvt" -o "$work/flange.png"
head -c 4 "$work/flange.png" | od -An -c | grep -q 'P   N   G' || fail "render png: not a PNG"
expect_rc 0 "render bmp" "$bin" --render "$examples/iso-block.geo" -o "$work/block.bmp" --size 320x200 --fit
[ "$(head -c 2 "$work/block.bmp")" = "BM" ] || fail "render bmp: not a BMP"

expect_rc 1 "missing file" "$bin" --dump "$work/nothing.geo"
grep -q 'not found' "$work/err" || fail "missing file: reason on stderr"
printf 'POINT,1,1,1\n' >"$work/notes.txt"
expect_rc 1 "wrong type" "$bin" --dump "$work/notes.txt"
expect_rc 2 "render without -o" "$bin" --render "$examples/flange.kvt"
expect_rc 2 "bad size" "$bin" --dump "$examples/flange.kvt" --size 0x10
expect_rc 2 "unknown option" "$bin" --frobnicate

printf 'LINE,1,1,0,1,1,0,1,0\nLINE,0,0,0,5,5,0\n' >"$work/zero.geo"
expect_rc 0 "zero-length line" "$bin" --dump "$work/zero.geo"
grep -q '^Geometry Error: Zero Length not allowed$' "$work/err" || fail "message box to stderr"

# A byte-order mark before a file that is not UTF-8 (0xB1 alone): the first element is read.
printf '\xef\xbb\xbfLINE,0,0,0,10,0,0,1,0\r\nTEXT,5,5,0,1,0;\xb1 0.1\r\n' >"$work/marked.geo"
expect_rc 0 "marked code-page file" "$bin" --dump "$work/marked.geo"
grep -q '"elements": 2' "$work/out" || fail "marked code-page file: not 2 elements"
grep -q '"text": "\\u00b1 0.1"\|"text": "± 0.1"' "$work/out" || fail "marked code-page file: the text"

# Arcs of more than a turn are drawn as the whole circle, as an arc of exactly one turn is.
for arc in "-90,700:-90,270" "0,400:0,360"; do
  printf 'ARC,0,0,0,10,%s,0,2,0,0,0\r\n' "${arc%%:*}" >"$work/past.geo"
  printf 'ARC,0,0,0,10,%s,0,2,0,0,0\r\n' "${arc##*:}" >"$work/turn.geo"
  expect_rc 0 "render arc ${arc%%:*}" "$bin" --render "$work/past.geo" --fit --size 200x200 -o "$work/past.bmp"
  expect_rc 0 "render arc ${arc##*:}" "$bin" --render "$work/turn.geo" --fit --size 200x200 -o "$work/turn.bmp"
  cmp -s "$work/past.bmp" "$work/turn.bmp" || fail "arc ${arc%%:*} is not drawn as the whole circle"
done

[ "$failures" -eq 0 ] && echo "all command-line checks passed"
[ "$failures" -eq 0 ]
