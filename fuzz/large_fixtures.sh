#!/usr/bin/env bash
# Writes the reader fixtures that are too large to commit and runs the reader target on them.
# Each once took seconds to minutes or hundreds of megabytes; see the test's time limit.
set -euo pipefail
target="$1"
out="$2"
shift 2  # anything further goes to the target (-runs=0 for a libFuzzer build)
mkdir -p "$out"
commas() { head -c "$1" /dev/zero | tr '\0' ','; }
# The first byte of a fuzz input picks the file's name; these read alike under any of them.
{ printf 'FONTS'; commas 10000000; } >"$out/fonts-commas"
{ printf 'LINE'; commas 10000000; } >"$out/line-commas"
{ printf 'LAYER'; commas 10000000; } >"$out/layer-commas"
{ printf 'TEXT,0,0,0,1,0;'; head -c 10000000 /dev/zero | tr '\0' 'W'; } >"$out/long-text"
lines() { awk -v n="$1" -v l="$2" 'BEGIN { for (i = 0; i < n; ++i) printf "%s\r\n", l }'; }
lines 100000 'LAYER    1111100000,0,1,2,3,4,5,6,7,8,9,A,B,C,D,E,F,G,H,I,J' >"$out/layer-lines"
lines 100000 'LINE,1,1,0,1,1,0' >"$out/zero-length-lines"
lines 157 'DIM,0,0,10,0,5,5,1,0,0,11' >"$out/bad-dimension-kinds"
# A gross guard on memory in the plain build (the sanitizers reserve far more address space);
# the budgets themselves are checked by measuring (about 60 MB each).
[ $# -eq 0 ] && { ulimit -v 1000000 2>/dev/null || true; }
"$target" "$@" "$out"
