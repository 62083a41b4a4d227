#!/usr/bin/env bash
# cmake --install into a temporary prefix: the tree, the launcher, the file types, the
# thumbnailer on every example, the software-centre entry, the manual page, and the installed
# program run from elsewhere with a fresh home.
set -u
build="$1"
examples="$2"
id="$3"
work="$(mktemp -d)"
viewer_pid=""
cleanup() {
  [ -n "$viewer_pid" ] && kill "$viewer_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
prefix="$work/prefix"
share="$prefix/share"
mkdir -p "$work/home" "$work/elsewhere"
# The installed program sees only a fresh home: no settings, no installation folder.
export HOME="$work/home" PLENMAR_REGISTRY="$work/none" LC_ALL=C.UTF-8
unset PLENMAR_HOME XDG_CONFIG_HOME XDG_DATA_HOME XDG_DATA_DIRS DESTDIR
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
for tool in desktop-file-validate appstreamcli update-mime-database xdg-mime mimetype man groff \
  python3; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/setup installs it)"; exit 1; }
done

# Named by its component, the install keeps the build folder's install_manifest.txt, the
# user's record of a real install, as it was.
cmake --install "$build" --prefix "$prefix" --component viewer >"$work/install.log" 2>&1 ||
  { echo "FAIL: cmake --install: $(tail -5 "$work/install.log")"; exit 1; }

# Width, height and the share of pixels that are not white, of a PNG; corners as "white" or
# "dark" when all four are.
cat >"$work/png.py" <<'PY'
import struct, sys, zlib
data = open(sys.argv[1], "rb").read()
assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
pos, idat, w = 8, b"", 0
while pos < len(data):
    n, kind = struct.unpack(">I4s", data[pos:pos + 8])
    body = data[pos + 8:pos + 8 + n]
    if kind == b"IHDR":
        w, h, depth, ctype = struct.unpack(">IIBB", body[:10])
        assert depth == 8 and ctype in (2, 6), f"colour type {ctype}, depth {depth}"
        bpp = 3 if ctype == 2 else 4
    elif kind == b"IDAT":
        idat += body
    pos += 12 + n
raw, stride, rows, prev = zlib.decompress(idat), w * bpp, [], bytearray(w * bpp)
for y in range(h):
    f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
    for i in range(stride):
        a = line[i - bpp] if i >= bpp else 0
        b, c = prev[i], prev[i - bpp] if i >= bpp else 0
        p = a + b - c
        pred = [0, a, b, (a + b) // 2,
                a if abs(p - a) <= abs(p - b) and abs(p - a) <= abs(p - c) else
                b if abs(p - b) <= abs(p - c) else c][f]
        line[i] = (line[i] + pred) & 255
    rows.append(line)
    prev = line
px = lambda x, y: tuple(rows[y][x * bpp:x * bpp + 3])
inked = sum(1 for y in range(h) for x in range(w) if px(x, y) != (255, 255, 255))
corners = {px(0, 0), px(w - 1, 0), px(0, h - 1), px(w - 1, h - 1)}
shade = "white" if corners == {(255, 255, 255)} else "dark" if max(map(max, corners)) < 64 else "mixed"
print(w, h, f"{inked / (w * h):.4f}", shade)
PY
png() { python3 "$work/png.py" "$1" 2>&1; }
key() { sed -n "s/^$2=//p" "$1" | head -n 1; }  # file key

# The tree.
for f in bin/plenmar-view share/applications/$id.desktop share/mime/packages/$id.xml \
  share/icons/hicolor/scalable/apps/$id.svg share/icons/hicolor/48x48/apps/$id.png \
  share/icons/hicolor/256x256/apps/$id.png share/thumbnailers/$id.thumbnailer \
  share/metainfo/$id.metainfo.xml share/man/man1/plenmar-view.1 share/doc/plenmar-view/README.md; do
  [ -s "$prefix/$f" ] || fail "$f was not installed"
  grep -qxF "$prefix/$f" "$build/install_manifest_viewer.txt" || fail "$f: not in the manifest"
done
[ -x "$prefix/bin/plenmar-view" ] || fail "bin/plenmar-view is not executable"
for size in 48 256; do
  read -r w h _ _ <<<"$(png "$share/icons/hicolor/${size}x${size}/apps/$id.png")"
  [ "$w $h" = "$size $size" ] || fail "${size}x${size} icon is $w x $h"
done
grep -q "<svg" "$share/icons/hicolor/scalable/apps/$id.svg" || fail "scalable icon: not an SVG"

# The launcher.
desktop="$share/applications/$id.desktop"
desktop-file-validate "$desktop" >"$work/out" 2>&1 || fail "desktop-file-validate: $(cat "$work/out")"
[ "$(key "$desktop" Exec)" = "plenmar-view %f" ] || fail "launcher Exec: $(key "$desktop" Exec)"
[ "$(key "$desktop" MimeType)" = "application/x-plenmar-geo;application/x-plenmar-kvt;" ] ||
  fail "launcher MimeType: $(key "$desktop" MimeType)"
[ "$(key "$desktop" Categories)" = "Graphics;Viewer;Engineering;" ] ||
  fail "launcher Categories: $(key "$desktop" Categories)"
[ "$(key "$desktop" Icon)" = "$id" ] || fail "launcher Icon: $(key "$desktop" Icon)"

# The software-centre entry.
appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml" >"$work/out" 2>&1 ||
  fail "appstreamcli validate: $(cat "$work/out")"
grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
  "$share/metainfo/$id.metainfo.xml" || fail "metainfo: no launchable of the launcher"

# The file types, by name in either case; other text stays text.
update-mime-database "$share/mime" >/dev/null 2>&1 || fail "update-mime-database failed"
cp "$examples/bracket.geo" "$work/BRACKET.GEO"
cp "$examples/flange.kvt" "$work/FLANGE.KVT"
printf 'LINE,0,0,0,1,1,0\r\n' >"$work/notes.txt"
for case in "bracket.geo application/x-plenmar-geo" "iso-block.geo application/x-plenmar-geo" \
  "flange.kvt application/x-plenmar-kvt" "slot-shape.kvt application/x-plenmar-kvt" \
  "$work/BRACKET.GEO application/x-plenmar-geo" "$work/FLANGE.KVT application/x-plenmar-kvt" \
  "$work/notes.txt text/plain"; do
  read -r file want <<<"$case"
  [ "${file#/}" = "$file" ] && file="$examples/$file"
  got="$(XDG_DATA_DIRS="$share" xdg-mime query filetype "$file" 2>&1)"
  [ "$got" = "$want" ] || fail "xdg-mime $(basename "$file"): $got, wanted $want"
done
got="$(XDG_DATA_DIRS="$share:/usr/share" xdg-mime query default application/x-plenmar-geo)"
[ "$got" = "$id.desktop" ] || fail "default application for .geo: '$got'"

# The thumbnailer, run as a file manager runs it: its Exec line with %s %i %o filled in, the
# program found through PATH.
thumbnailer="$share/thumbnailers/$id.thumbnailer"
[ "$(key "$thumbnailer" MimeType)" = "application/x-plenmar-geo;application/x-plenmar-kvt;" ] ||
  fail "thumbnailer MimeType: $(key "$thumbnailer" MimeType)"
export PATH="$prefix/bin:$PATH"
[ "$(command -v "$(key "$thumbnailer" TryExec)")" = "$prefix/bin/plenmar-view" ] ||
  fail "thumbnailer TryExec does not name the installed program"
read -ra exec_line <<<"$(key "$thumbnailer" Exec)"
[ "${exec_line[*]}" = "plenmar-view --thumbnail %s %i %o" ] || fail "thumbnailer Exec: ${exec_line[*]}"
thumbnail() {  # size input output: runs the Exec line from the folder elsewhere
  local words=() w
  for w in "${exec_line[@]}"; do
    case "$w" in %s) w="$1" ;; %i) w="$2" ;; %o) w="$3" ;; esac
    words+=("$w")
  done
  (cd "$work/elsewhere" && "${words[@]}") >"$work/out" 2>"$work/err"
}
for f in bracket.geo flange.kvt iso-block.geo slot-shape.kvt; do
  for size in 128 256; do
    out="$work/${f%.*}-$size.png"
    thumbnail "$size" "$examples/$f" "$out" || fail "thumbnail $f $size: exit $? ($(head -c 300 "$work/err"))"
    read -r w h inked shade <<<"$(png "$out")"
    [ "$w $h" = "$size $size" ] || fail "thumbnail $f $size: $w x $h"
    [ "$shade" = "white" ] || fail "thumbnail $f $size: corners are not white"
    python3 -c "import sys; sys.exit(0 if 0.005 < float('$inked') < 0.5 else 1)" 2>/dev/null ||
      fail "thumbnail $f $size: $inked of the pixels drawn"
  done
done

# The view axes are the window's, not the drawing's: the file's choice to show them changes
# the window's picture but not the thumbnail.
sed 's/^\(WINDOW##,.*\),1\r$/\1,0\r/' "$examples/bracket.geo" >"$work/no-axes.geo"
grep -q '^WINDOW##,.*,0.$' "$work/no-axes.geo" || fail "no-axes.geo: the WINDOW line was not changed"
for f in bracket no-axes; do
  [ "$f" = bracket ] && in="$examples/bracket.geo" || in="$work/no-axes.geo"
  plenmar-view --render "$in" -o "$work/$f-window.png" --fit 2>/dev/null || fail "render $f"
  thumbnail 256 "$in" "$work/$f-thumb.png" || fail "thumbnail $f: exit $?"
done
cmp -s "$work/bracket-window.png" "$work/no-axes-window.png" && fail "the axes flag changes nothing"
cmp -s "$work/bracket-thumb.png" "$work/no-axes-thumb.png" || fail "the thumbnail shows the axes"

# Settings are read, never written: a black background of the user's gives a black window
# picture, yet the thumbnail is on white, and the settings file keeps its bytes.
mkdir -p "$HOME/.config/plenmar"
printf '[Colour]\r\nDisplay=1\r\n' >"$HOME/.config/plenmar/Plenmar.ini"
cp "$HOME/.config/plenmar/Plenmar.ini" "$work/settings-before"
(cd "$work/elsewhere" && plenmar-view --render "$examples/bracket.geo" -o "$work/black.png") ||
  fail "render with a black background failed"
[ "$(png "$work/black.png" | cut -d' ' -f4)" = "dark" ] || fail "the black background was not read"
thumbnail 128 "$examples/bracket.geo" "$work/on-black.png" || fail "thumbnail over black: exit $?"
[ "$(png "$work/on-black.png" | cut -d' ' -f4)" = "white" ] ||
  fail "the thumbnail took the user's background"
cmp -s "$HOME/.config/plenmar/Plenmar.ini" "$work/settings-before" || fail "settings were written"
[ "$(ls -A "$HOME/.config/plenmar")" = "Plenmar.ini" ] || fail "files beside the settings"
[ ! -e "$HOME/.local" ] || fail "the window-less modes made the installation folder"
rm -rf "$HOME/.config"

# Files it cannot read: non-zero, and nothing written.
printf 'no drawing here\r\n' >"$work/empty.geo"
mkdir "$work/folder.geo"
for bad in "$work/missing.geo" "$work/notes.txt" "$work/empty.geo" "$work/folder.geo"; do
  thumbnail 128 "$bad" "$work/bad.png" && fail "thumbnail of $(basename "$bad"): exit 0"
  [ -s "$work/err" ] || fail "thumbnail of $(basename "$bad"): no reason given"
  [ ! -e "$work/bad.png" ] || fail "thumbnail of $(basename "$bad"): a picture was written"
  rm -f "$work/bad.png"
done
thumbnail 128 "$examples/bracket.geo" "$work/no-such-folder/t.png" && fail "unwritable: exit 0"
[ -z "$(ls -A "$work/elsewhere")" ] || fail "something was left in the working folder"

# The installed program needs nothing of the build tree: --dump from elsewhere, and the
# viewer, started as the launcher starts it, makes its installation folder on first start.
(cd "$work/elsewhere" && plenmar-view --dump "$examples/bracket.geo") >"$work/out" 2>"$work/err" ||
  fail "installed --dump: $(head -c 300 "$work/err")"
grep -q '^{"summary": {"elements": 30,' "$work/out" || fail "installed --dump: wrong summary"
read -ra launch <<<"$(key "$desktop" Exec)"
launch=("${launch[@]/\%f/$examples/bracket.geo}")
(cd "$work/elsewhere" && exec env QT_QPA_PLATFORM=offscreen "${launch[@]}") >/dev/null 2>&1 &
viewer_pid=$!
for _ in $(seq 100); do
  [ -d "$HOME/.local/share/plenmar" ] && break
  sleep 0.2
done
[ -d "$HOME/.local/share/plenmar" ] || fail "the viewer did not make ~/.local/share/plenmar"
kill -0 "$viewer_pid" 2>/dev/null || fail "the installed viewer did not keep running"
kill "$viewer_pid" 2>/dev/null
wait "$viewer_pid" 2>/dev/null
viewer_pid=""

# The manual page renders without a warning and names every option of --help.
page="$share/man/man1/plenmar-view.1"
groff -ww -man -z "$page" >"$work/out" 2>&1
[ ! -s "$work/out" ] || fail "groff -ww: $(head -c 300 "$work/out")"
MANWIDTH=80 man --warnings -l "$page" >"$work/man" 2>"$work/err" || fail "man -l failed"
[ ! -s "$work/err" ] || fail "man -l warns: $(head -c 300 "$work/err")"
grep -q "plenmar-view --thumbnail SIZE FILE OUT.png" "$work/man" || fail "man: no --thumbnail synopsis"
for option in $(plenmar-view --help | grep -o -- '--[a-z-]*' | sort -u) -o; do
  grep -q -- "$option" "$work/man" || fail "man page lacks $option"
done

[ "$failures" -eq 0 ] && echo "all install checks passed"
[ "$failures" -eq 0 ]
