#!/usr/bin/env bash
# The viewer's own items in the real window under openbox, read back by independent readers:
# Save View As in each format against --render and --print, a live pan against the marker
# pan, a reload after another program renames a new version over the drawing, and the window
# at 200 % scaling against --render --scale 2.
set -u
bin="$1" examples="$2"
. "$(dirname "$0")/lib.sh"
need_tools Xvfb openbox xdotool pdftoppm emf2svg-conv rsvg-convert python3

# Pictures: PNG (8-bit, not interlaced), BMP (24/32-bit) and PGM/PPM read with the standard
# library only; "same" compares pixels, "overlap" the share of one's ink near the other's.
cat >"$work/pictures.py" <<'PY'
import struct, sys, zlib

def png(data):
    pos, chunks, w = 8, [], 0
    while pos < len(data):
        n, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + n]
        if kind == b"IHDR":
            w, h, depth, colour = struct.unpack(">IIBB", body[:10])
        elif kind == b"IDAT":
            chunks.append(body)
        pos += 12 + n
    channels = {0: 1, 2: 3, 4: 2, 6: 4}[colour]
    raw, stride = zlib.decompress(b"".join(chunks)), w * channels
    rows, prev = [], bytearray(stride)
    for y in range(h):
        f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b, c = prev[i], prev[i - channels] if i >= channels else 0
            if f == 1: line[i] = (line[i] + a) & 255
            elif f == 2: line[i] = (line[i] + b) & 255
            elif f == 3: line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([tuple(line[x * channels:x * channels + min(channels, 3)]) for x in range(w)])
        prev = line
    return w, h, rows

def bmp(data):
    offset, = struct.unpack("<I", data[10:14])
    w, h, _, bits = struct.unpack("<iiHH", data[18:30])
    step, stride = bits // 8, ((w * bits + 31) // 32) * 4
    rows = []
    for y in range(abs(h)):
        r = (abs(h) - 1 - y) if h > 0 else y
        base = offset + r * stride
        rows.append([tuple(data[base + x * step:base + x * step + 3][::-1]) for x in range(w)])
    return w, abs(h), rows

def pnm(data):
    magic, size, depth, pixels = data.split(b"\n", 3)
    w, h = map(int, size.split())
    n = 3 if magic == b"P6" else 1
    return w, h, [[tuple(pixels[(y * w + x) * n:(y * w + x) * n + n]) for x in range(w)]
                  for y in range(h)]

def load(path):
    data = open(path, "rb").read()
    if data[:8] == b"\x89PNG\r\n\x1a\n": return png(data)
    if data[:2] == b"BM": return bmp(data)
    return pnm(data)

def dark(p): return sum(p[:3]) / len(p[:3]) < 128

def main(command, a, b, *rest):
    wa, ha, ra = load(a)
    wb, hb, rb = load(b)
    if command == "same":
        if (wa, ha) != (wb, hb):
            print(f"{wa}x{ha} against {wb}x{hb}"); return 1
        diff = sum(1 for y in range(ha) for x in range(wa) if ra[y][x][:3] != rb[y][x][:3])
        print(f"{diff} pixels differ"); return 0 if diff <= int(rest[0] if rest else 0) else 1
    if command == "size":
        print(wa, ha, wb, hb); return 0
    # overlap: the share of a's dark pixels with a dark pixel of b within two pixels
    inked = [(x, y) for y in range(ha) for x in range(wa) if dark(ra[y][x])]
    near = sum(1 for x, y in inked if any(
        0 <= x + dx < wb and 0 <= y + dy < hb and dark(rb[y + dy][x + dx])
        for dx in range(-2, 3) for dy in range(-2, 3)))
    share = near / len(inked) if inked else 0
    print(f"{share:.3f} of {len(inked)} dark pixels")
    return 0 if share >= float(rest[0] if rest else 0.9) else 1

sys.exit(main(*sys.argv[1:]))
PY
pictures() { python3 "$work/pictures.py" "$@"; }

start_display 1280x1024 openbox
export HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
export PLENMAR_HOME="$work/home/" PLENMAR_REGISTRY="$work/none" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$work/runtime" && chmod 700 "$work/runtime"
sleep 1

cp "$examples/bracket.geo" "$work/bracket.geo"
QT_QPA_PLATFORM=xcb "$bin" "$work/bracket.geo" >>"$work/program.log" 2>&1 &
pids+=($!)
main_window() {
  wid="$(xdotool search --onlyvisible --name '^Plenmar View.*\[bracket\]' 2>/dev/null | head -n 1)"
  [ -n "$wid" ]
}
wait_until 20 main_window || { echo "FAIL: no main window"; tail -5 "$work/program.log"; exit 1; }
sleep 1
focus() { xdotool windowactivate --sync "$wid" >/dev/null 2>&1; }
bitmap="$work/home/Bitmaps/bracket.bmp"
capture() {  # out: Ctrl+B, the picture copied to out
  rm -f "$bitmap"
  focus
  xdotool mousemove --window "$wid" 300 250 key ctrl+b
  wait_until 10 test -s "$bitmap" || return 1
  sleep 0.3
  cp "$bitmap" "$1"
}
capture "$work/start.bmp" || { echo "FAIL: Ctrl+B wrote nothing"; exit 1; }
read -r w h _ <<<"$(pictures size "$work/start.bmp" "$work/start.bmp")"

# Save View As through the File menu and the file dialog, in each format.
save_view_as() {  # path
  focus
  xdotool key alt+f && sleep 0.5 && xdotool key a
  dialog() { xdotool search --onlyvisible --name '^Save View As$' >/dev/null 2>&1; }
  wait_until 10 dialog || return 1
  sleep 0.5
  xdotool key ctrl+a && xdotool type --delay 5 "$1" && xdotool key Return
  wait_until 15 test -s "$1"
}
for ext in png bmp emf pdf; do
  save_view_as "$work/view.$ext" || fail "Save View As did not write view.$ext"
done
QT_QPA_PLATFORM=offscreen "$bin" --render "$work/bracket.geo" -o "$work/render.png" --size "${w}x$h" \
  >"$work/render.log" 2>&1 || fail "--render: $(head -c 300 "$work/render.log")"
cp "$work/render.png" "$work/render-copy.png"
pictures same "$work/view.png" "$work/render.png" >"$work/out" || fail "view.png against --render: $(cat "$work/out")"
pictures same "$work/view.bmp" "$work/render.png" >"$work/out" || fail "view.bmp against --render: $(cat "$work/out")"
# The metafile through emf2svg and rsvg: the picture it holds, inked where --render inks.
if emf2svg-conv -i "$work/view.emf" -o "$work/view.svg" >"$work/out" 2>&1 &&
  rsvg-convert "$work/view.svg" -o "$work/emf.png" >>"$work/out" 2>&1; then
  pictures overlap "$work/render.png" "$work/emf.png" 0.9 >"$work/out" ||
    fail "view.emf against --render: $(cat "$work/out")"
else
  fail "view.emf could not be read back: $(head -c 300 "$work/out")"
fi
# The PDF is the print driver's page of the window's view: --print of the same window's.
QT_QPA_PLATFORM=offscreen "$bin" --print "$work/bracket.geo" -o "$work/print.pdf" --size "${w}x$h" \
  >"$work/print.log" 2>&1 || fail "--print: $(head -c 300 "$work/print.log")"
pdftoppm -gray -r 50 -singlefile "$work/view.pdf" "$work/view-pdf"
pdftoppm -gray -r 50 -singlefile "$work/print.pdf" "$work/print-pdf"
pictures overlap "$work/print-pdf.pgm" "$work/view-pdf.pgm" 0.9 >"$work/out" ||
  fail "view.pdf against --print: $(cat "$work/out")"
pictures overlap "$work/view-pdf.pgm" "$work/print-pdf.pgm" 0.9 >"$work/out" ||
  fail "--print against view.pdf: $(cat "$work/out")"

# A live pan ends where the marker pan of the same drag does.
drag() {
  focus
  xdotool key f && sleep 1
  xdotool mousemove --window "$wid" 300 250 mousedown 2 sleep 0.2 mousemove --window "$wid" 340 270 \
    sleep 0.2 mousemove --window "$wid" 380 290 sleep 0.2 mouseup 2
  sleep 1
}
drag
capture "$work/live.bmp" || fail "no capture after the live pan"
# Screen, "Pan shows the drawing moving" unticked gives back the marker and line.
focus
xdotool key alt+s && sleep 0.5 && xdotool key p
sleep 0.5
grep -q "LivePan=0" "$work/config/plenmar/Plenmar.ini" 2>/dev/null ||
  fail "the pan setting was not stored: $(cat "$work/config/plenmar/Plenmar.ini" 2>&1 | head -c 300)"
drag
capture "$work/marker.bmp" || fail "no capture after the marker pan"
pictures same "$work/live.bmp" "$work/marker.bmp" >"$work/out" ||
  fail "the live pan's end picture is not the marker pan's: $(cat "$work/out")"
pictures same "$work/live.bmp" "$work/start.bmp" >/dev/null && fail "the drag did not pan"

# Another program writes a new version beside the drawing and renames it over it: the window
# reads it again and keeps its view (the new version's own view is far off).
capture "$work/before.bmp"
sed -e 's/^WINDOW##.*/WINDOW##,-10,130,-20,100,5,5,0.5,0,0,0,1\r/' "$work/bracket.geo" >"$work/new.tmp"
printf 'CIRCLE,60,40,0,3,0,0,0,12,0\r\n' >>"$work/new.tmp"
mv "$work/new.tmp" "$work/bracket.geo"
reloaded() {
  capture "$work/after.bmp" && ! pictures same "$work/after.bmp" "$work/before.bmp" >/dev/null
}
if wait_until 15 reloaded; then
  pictures same "$work/after.bmp" "$work/before.bmp" 2000 >"$work/out" ||
    fail "the reload did not keep the view: $(cat "$work/out")"
else
  fail "the window did not read the new version"
fi

# 200 % scaling: a copy of its own (its own settings and runtime folder), its capture the
# picture of --render --scale 2 with the same settings.
export XDG_RUNTIME_DIR="$work/runtime2" XDG_CONFIG_HOME="$work/config2"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
cp "$examples/flange.kvt" "$work/flange.kvt"
QT_SCALE_FACTOR=2 QT_QPA_PLATFORM=xcb "$bin" "$work/flange.kvt" >>"$work/program.log" 2>&1 &
pids+=($!)
hidpi() {
  wid="$(xdotool search --onlyvisible --name '^Plenmar View.*\[flange\]' 2>/dev/null | head -n 1)"
  [ -n "$wid" ]
}
if wait_until 20 hidpi; then
  sleep 1
  bitmap="$work/home/Bitmaps/flange.kvt.bmp"  # a name is cut only at ".geo"
  if capture "$work/hidpi.bmp"; then
    read -r dw dh _ <<<"$(pictures size "$work/hidpi.bmp" "$work/hidpi.bmp")"
    QT_QPA_PLATFORM=offscreen "$bin" --render "$work/flange.kvt" -o "$work/hidpi-render.bmp" \
      --size "$((dw / 2))x$((dh / 2))" --scale 2 >"$work/render.log" 2>&1 ||
      fail "--render --scale 2: $(head -c 300 "$work/render.log")"
    pictures same "$work/hidpi.bmp" "$work/hidpi-render.bmp" >"$work/out" ||
      fail "the 200 % capture is not --render --scale 2's picture: $(cat "$work/out")"
    [ $((dw % 2)) -eq 0 ] && [ $((dh % 2)) -eq 0 ] || fail "the 200 % capture is ${dw}x$dh"
  else
    fail "Ctrl+B at 200 % wrote nothing"
  fi
else
  fail "no window at 200 % scaling"
fi

[ "$failures" -eq 0 ] && echo "every check of the viewer's own items passed"
[ "$failures" -eq 0 ]
