#!/usr/bin/env bash
# The command-line modes under a decimal-comma locale write the same bytes as under C.
set -u
bin="$1" examples="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The German locale, compiled into the scratch folder when the system has not generated it.
locale_env=(LC_ALL=de_DE.UTF-8)
if ! LC_ALL=de_DE.UTF-8 locale 2>&1 | grep -q "^LC_NUMERIC=\"de_DE.UTF-8\"" ||
   LC_ALL=de_DE.UTF-8 locale 2>&1 | grep -q "Cannot set"; then
  localedef -i de_DE -f UTF-8 "$work/de_DE.UTF-8" >/dev/null 2>&1 ||
    { echo "SKIP: no de_DE locale could be made (Debian's locales package)"; exit 0; }
  locale_env+=(LOCPATH="$work")
fi
[ "$(env "${locale_env[@]}" locale -k decimal_point 2>/dev/null)" = 'decimal_point=","' ] ||
  { fail "the de_DE locale does not write a decimal comma"; exit 1; }

run() {  # name locale... -- args...
  local name=$1
  shift
  local vars=()
  while [ "$1" != "--" ]; do vars+=("$1"); shift; done
  shift
  local home="$work/home-$name"
  mkdir -p "$home"
  env -i PATH="$PATH" HOME="$home" XDG_CONFIG_HOME="$home/config" PLENMAR_HOME="$home/install" \
    PLENMAR_REGISTRY="$home/none" QT_QPA_PLATFORM=offscreen "${vars[@]}" "$bin" "$@" \
    >"$work/$name.out" 2>"$work/$name.err"
}

for f in "$examples"/*.geo "$examples"/*.kvt; do
  b="$(basename "$f")"
  for mode in c de; do
    if [ "$mode" = c ]; then vars=(LC_ALL=C); else vars=("${locale_env[@]}"); fi
    run "dump-$mode-$b" "${vars[@]}" -- --dump "$f"
    run "render-$mode-$b" "${vars[@]}" -- --render "$f" -o "$work/$mode-$b.png"
    mkdir -p "$work/pdf-$mode"
    run "print-$mode-$b" "${vars[@]}" -- --print "$f" -o "$work/pdf-$mode/$b.pdf"
    run "dxf-$mode-$b" "${vars[@]}" -- --export "$f" -o "$work/$mode-$b.dxf"
    run "svg-$mode-$b" "${vars[@]}" -- --export "$f" -o "$work/$mode-$b.svg"
  done
  cmp -s "$work/c-$b.dxf" "$work/de-$b.dxf" || fail "--export of $b to DXF differs under de_DE"
  cmp -s "$work/c-$b.svg" "$work/de-$b.svg" || fail "--export of $b to SVG differs under de_DE"
  cmp -s "$work/dump-c-$b.out" "$work/dump-de-$b.out" || fail "--dump of $b differs under de_DE"
  cmp -s "$work/c-$b.png" "$work/de-$b.png" || fail "--render of $b differs under de_DE"
  cmp -s "$work/dump-c-$b.err" "$work/dump-de-$b.err" || fail "the messages of $b differ under de_DE"
  # The PDF's creation time aside, the files are the same.
  strip() { grep -av '/CreationDate' "$1"; }
  if ! cmp -s <(strip "$work/pdf-c/$b.pdf") <(strip "$work/pdf-de/$b.pdf"); then
    fail "--print of $b differs under de_DE"
  fi
done
# A write the disk refuses says why in the same plain words under either locale.
for mode in c de; do
  if [ "$mode" = c ]; then vars=(LC_ALL=C); else vars=("${locale_env[@]}"); fi
  (ulimit -f 1 && run "full-print-$mode" "${vars[@]}" -- --print "$examples/flange.kvt" \
    -o "$work/full-$mode.pdf")
  (ulimit -f 1 && run "full-dxf-$mode" "${vars[@]}" -- --export "$examples/flange.kvt" \
    -o "$work/full-$mode.dxf")
done
for what in print dxf; do
  grep -q "File too large" "$work/full-$what-c.err" ||
    fail "a $what over the size limit does not say why: $(cat "$work/full-$what-c.err")"
  if ! cmp -s <(sed "s/-c\././" "$work/full-$what-c.err") <(sed "s/-de\././" "$work/full-$what-de.err")
  then
    fail "a $what over the size limit says it differently under de_DE: $(cat "$work/full-$what-de.err")"
  fi
done
[ "$failures" -eq 0 ] && echo "every output is the same under de_DE as under C"
[ "$failures" -eq 0 ]
