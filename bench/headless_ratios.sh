#!/usr/bin/env bash
# Whole-process time of each headless mode as a ratio to a plain awk pass over the same file.
# Usage: bench/headless_ratios.sh [-n RUNS] PROGRAM [BASELINE_PROGRAM]
# Each round runs awk, then PROGRAM, then BASELINE_PROGRAM on the same file, so that the
# machine's load bears on all alike; the medians of RUNS rounds (default 5) are printed, with
# the peak memory of the million-line render. The drawings are written by build/bench/
# bench_drawings (BENCH_DRAWINGS names another), the same ones the benchmarks read.
set -euo pipefail

runs=5
if [ "${1:-}" = "-n" ]; then runs="$2"; shift 2; fi
[ $# -ge 1 ] || { sed -n '3,7p' "$0" | sed 's/^# \{0,1\}//' >&2; exit 2; }
programs=("$(realpath "$1")")
[ $# -ge 2 ] && programs+=("$(realpath "$2")")
writer="${BENCH_DRAWINGS:-$(dirname "${programs[0]}")/../../bench/bench_drawings}"
[ -x "$writer" ] || { echo "no $writer: build the bench_drawings target" >&2; exit 2; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$writer" "$work"
# Settings of their own: nothing of the user's is read, and the store takes a million lines.
mkdir -p "$work/config/plenmar"
printf '[Korvellaplane]\r\nAbsoluteMaxElements=1100000\r\n' \
  >"$work/config/plenmar/Plenmar Draft.INI"
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
export PLENMAR_REGISTRY="$work/none" QT_QPA_PLATFORM=offscreen LC_ALL=C

# Milliseconds of one run of the command, its output thrown away; a failed run ends the script.
ms() {
  local start=$EPOCHREALTIME
  "$@" >"$work/stdout" 2>"$work/stderr" || { echo "failed: $*" >&2; cat "$work/stderr" >&2; exit 1; }
  local end=$EPOCHREALTIME
  echo $(((${end/./} - ${start/./}) / 1000))
}
median() { printf '%s\n' "$@" | sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
awk_pass() { awk -F, '{ n += NF } END { print n }' "$1"; }

# name|drawing|arguments after the program ({} is the drawing, @ the output folder)
cases=(
  "render --fit|mixed|--render {} --fit -o @/out.png"
  "print|mixed|--print {} -o @/out.pdf"
  "export dxf|mixed|--export {} -o @/out.dxf"
  "export svg|mixed|--export {} -o @/out.svg"
  "dump|mixed|--dump {}"
  "render 1M lines|million|--render {} -o @/out.png"
)

printf '%-16s %8s' command awk
for p in "${!programs[@]}"; do printf ' %10s %7s' "ms[$p]" "ratio[$p]"; done
printf '   (program 0: %s' "${programs[0]}"
[ ${#programs[@]} -gt 1 ] && printf ', 1: %s' "${programs[1]}"
printf ')\n'
for c in "${cases[@]}"; do
  IFS='|' read -r name drawing args <<<"$c"
  file="$work/$drawing.geo"
  args="${args//\{\}/$file}"
  read -r -a argv <<<"${args//@/$work}"
  awk_ms=() p0=() p1=()
  for ((r = 0; r < runs; r++)); do
    awk_ms+=("$(ms awk_pass "$file")")
    p0+=("$(ms "${programs[0]}" "${argv[@]}")")
    [ ${#programs[@]} -gt 1 ] && p1+=("$(ms "${programs[1]}" "${argv[@]}")")
  done
  a=$(median "${awk_ms[@]}")
  printf '%-16s %8s' "$name" "$a"
  for p in "${!programs[@]}"; do
    if [ "$p" -eq 0 ]; then m=$(median "${p0[@]}"); else m=$(median "${p1[@]}"); fi
    printf ' %10s %7s' "$m" "$(awk -v m="$m" -v a="$a" 'BEGIN { printf "%.1fx", m / a }')"
  done
  if [ "$drawing" = million ]; then
    printf '   peak MB:'
    for p in "${programs[@]}"; do
      /usr/bin/time -f %M -o "$work/rss" "$p" "${argv[@]}" >/dev/null 2>&1
      printf ' %s' "$(($(tail -n 1 "$work/rss") / 1024))"
    done
  fi
  printf '\n'
done
