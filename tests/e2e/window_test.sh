#!/usr/bin/env bash
# End-to-end run of the main window on its own Xvfb, driven by xdotool.
set -u
bin="$1"  # the second argument, the examples folder, is not needed: the drawing is written here
. "$(dirname "$0")/lib.sh"
program_pid=""
stop() {  # pid: TERM, then KILL if it is still there after 5 s
  [ -n "$1" ] || return 0
  kill -TERM "$1" 2>/dev/null || return 0
  local n
  for n in $(seq 50); do
    kill -0 "$1" 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL "$1" 2>/dev/null
  wait "$1" 2>/dev/null
}
on_exit() {  # PLENMAR_KEEP_PICTURES=folder keeps the run's pictures and logs for a look
  stop "$program_pid"
  if [ -n "${PLENMAR_KEEP_PICTURES:-}" ]; then
    mkdir -p "$PLENMAR_KEEP_PICTURES" && cp -r "$work"/. "$PLENMAR_KEEP_PICTURES"/
  fi
}
give_up() {
  fail "$*"
  [ -s "$work/program.log" ] && sed 's/^/  program: /' "$work/program.log" | tail -n 20
  exit 1
}

for tool in Xvfb xdotool python3; do
  command -v "$tool" >/dev/null || give_up "$tool is missing (scripts/setup installs it)"
done

# Pictures: BMP captures, the X server's frame buffer (an XWD file, through -fbdir) and the
# close request. Standard library only; pixels are compared as rows of B,G,R bytes.
cat >"$work/pictures.py" <<'EOF'
import ctypes, ctypes.util, hashlib, struct, sys, time

def bgr(row, step):
    if step == 3:
        return bytes(row)
    n = len(row) // step
    out = bytearray(3 * n)
    out[0::3], out[1::3], out[2::3] = row[0::step], row[1::step], row[2::step]
    return bytes(out)

def read_bmp(path):
    """(width, height, rows top-down); ValueError until the file is a whole BMP."""
    d = open(path, 'rb').read()
    if len(d) < 54 or d[:2] != b'BM':
        raise ValueError('not a BMP')
    offset, = struct.unpack_from('<I', d, 10)
    width, height, planes, bits, compression = struct.unpack_from('<iiHHI', d, 18)
    if bits not in (24, 32) or compression not in (0, 3) or width <= 0 or height == 0:
        raise ValueError('unexpected BMP: %d bits, compression %d' % (bits, compression))
    step = bits // 8
    stride = (width * step + 3) & ~3
    rows = abs(height)
    if len(d) < offset + stride * rows:
        raise ValueError('BMP is short')
    out = []
    for y in range(rows):
        src = rows - 1 - y if height > 0 else y
        start = offset + src * stride
        out.append(bgr(d[start:start + width * step], step))
    return width, rows, out

class Screen:
    """The frame buffer: 32-bit pixels, B,G,R,unused in memory."""
    def __init__(self, path):
        self.data = d = open(path, 'rb').read()
        f = struct.unpack_from('>25I', d, 0)
        header, order, bits = f[0], f[7], f[11]
        self.width, self.height, self.line = f[4], f[5], f[12]
        if bits != 32 or order != 0 or f[14:17] != (0xff0000, 0xff00, 0xff):
            raise ValueError('unexpected frame buffer layout')
        self.start = header + f[19] * 12

    def raw(self, x, y, w):
        at = self.start + y * self.line + 4 * x
        return self.data[at:at + 4 * w]

    def region(self, x, y, w, h, convert=True):
        if x < 0 or y < 0 or x + w > self.width or y + h > self.height:
            raise ValueError('region outside the screen')
        rows = [self.raw(x, r, w) for r in range(y, y + h)]
        return [bgr(r, 4) for r in rows] if convert else rows

def difference(w, a, b, masked=None):
    """Count, bounding box and first of the pixels that differ, outside the masked box."""
    count, box, first = 0, [w, len(a), -1, -1], None
    for y, (ra, rb) in enumerate(zip(a, b)):
        if ra == rb:
            continue
        for x in range(w):
            pa, pb = ra[3 * x:3 * x + 3], rb[3 * x:3 * x + 3]
            if pa == pb:
                continue
            if masked and masked[0] <= x < masked[2] and masked[1] <= y < masked[3]:
                continue
            count += 1
            box = [min(box[0], x), min(box[1], y), max(box[2], x), max(box[3], y)]
            first = first or (x, y, pa[::-1].hex(), pb[::-1].hex())
    return count, box, first

def report(count, box, first, total, left=0):
    print('%d of %d pixels differ, within x %d..%d, y %d..%d (from the top left); first at '
          '(%d,%d): %s, not %s' % (count, total, box[0] + left, box[2] + left, box[1], box[3],
                                    first[0] + left, first[1], first[3], first[2]))

def compare(pa, pb):
    """Compares a picture pa with its reference pb."""
    wa, ha, a = read_bmp(pa)
    wb, hb, b = read_bmp(pb)
    if (wa, ha) != (wb, hb):
        print('sizes differ: %dx%d against %dx%d' % (wa, ha, wb, hb))
        return 1
    count, box, first = difference(wa, b, a)
    if count:
        report(count, box, first, wa * ha)
    return 1 if count else 0

# The button bar overlaps the drawing area's outer column, so the screen is compared a few
# columns in from either side.
EDGE = 4

def inner(rows, w):
    return [r[3 * EDGE:3 * (w - EDGE)] for r in rows]

def on_screen(fb, x, y, picture, px, py):
    """Does the screen at (x, y) show the picture? The cursor (drawn into the frame buffer by
    the server) is ignored in a 64-pixel box around the pointer at (px, py)."""
    w, h, rows = read_bmp(picture)
    shown = inner(Screen(fb).region(x, y, w, h), w)
    left = x + EDGE
    count, box, first = difference(w - 2 * EDGE, inner(rows, w), shown,
                                   (px - left - 32, py - y - 32, px - left + 32, py - y + 32))
    if count:
        report(count, box, first, w * h, EDGE)
    return 1 if count else 0

def locate(fb, picture):
    """Where the picture stands on the screen, whole and exact (keep the pointer away)."""
    w, h, rows = read_bmp(picture)
    rows = inner(rows, w)
    screen = Screen(fb)
    sw, sh = screen.width, screen.height
    lines = screen.region(0, 0, sw, sh)
    # Try the rows with the most changes of colour first: a plain row matches anywhere.
    def changes(r):
        return sum(r[i:i + 3] != r[i + 3:i + 6] for i in range(0, len(r) - 3, 3))
    tried = set()
    for y in sorted(range(h), key=lambda y: -changes(rows[y]))[:8]:
        for sy in range(y, sh - (h - y) + 1):
            at = lines[sy].find(rows[y])
            while at >= 0:
                x0, y0 = at // 3 - EDGE, sy - y
                if at % 3 == 0 and (x0, y0) not in tried:
                    tried.add((x0, y0))
                    if 0 <= x0 and x0 + w <= sw and \
                            inner(screen.region(x0, y0, w, h), w) == rows:
                        print(x0, y0)
                        return 0
                at = lines[sy].find(rows[y], at + 1)
    return 1

def settle(fb, x, y, w, h, quiet, limit):
    """Waits until the screen's region has not changed for quiet seconds; 1 after limit."""
    end, last, since = time.monotonic() + limit, None, time.monotonic()
    while time.monotonic() < end:
        now = hashlib.sha1(b''.join(Screen(fb).region(x, y, w, h, False))).digest()
        if now != last:
            last, since = now, time.monotonic()
        elif time.monotonic() - since >= quiet:
            return 0
        time.sleep(0.05)
    return 1

def close(display, window):
    """Ask the window to close as a window manager would: WM_DELETE_WINDOW."""
    class ClientMessage(ctypes.Structure):
        _fields_ = [('type', ctypes.c_int), ('serial', ctypes.c_ulong),
                    ('send_event', ctypes.c_int), ('display', ctypes.c_void_p),
                    ('window', ctypes.c_ulong), ('message_type', ctypes.c_ulong),
                    ('format', ctypes.c_int), ('l', ctypes.c_long * 5)]
    class Event(ctypes.Union):
        _fields_ = [('xclient', ClientMessage), ('pad', ctypes.c_long * 24)]
    x11 = ctypes.CDLL(ctypes.util.find_library('X11') or 'libX11.so.6')
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                               ctypes.POINTER(Event)]
    x11.XFlush.argtypes = x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    dpy = x11.XOpenDisplay(display.encode())
    if not dpy:
        return 1
    e = Event()
    e.xclient.type = 33  # ClientMessage
    e.xclient.window = int(window)
    e.xclient.message_type = x11.XInternAtom(dpy, b'WM_PROTOCOLS', 0)
    e.xclient.format = 32
    e.xclient.l[0] = x11.XInternAtom(dpy, b'WM_DELETE_WINDOW', 0)
    ok = x11.XSendEvent(dpy, int(window), 0, 0, ctypes.byref(e))
    x11.XFlush(dpy)
    x11.XCloseDisplay(dpy)
    return 0 if ok else 1

def destroy(display, window):
    """Destroy the window as another X client may: XDestroyWindow."""
    x11 = ctypes.CDLL(ctypes.util.find_library('X11') or 'libX11.so.6')
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XDestroyWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    x11.XFlush.argtypes = x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    dpy = x11.XOpenDisplay(display.encode())
    if not dpy:
        return 1
    x11.XDestroyWindow(dpy, int(window))
    x11.XFlush(dpy)
    x11.XCloseDisplay(dpy)
    return 0

def main(command, *args):
    try:
        if command == 'size':
            w, h, _ = read_bmp(args[0])
            print(w, h)
            return 0
        if command == 'compare':
            return compare(*args)
        if command == 'on-screen':
            return on_screen(args[0], *map(int, args[1:3]), args[3], *map(int, args[4:6]))
        if command == 'locate':
            return locate(*args)
        if command == 'settle':
            return settle(args[0], *map(int, args[1:5]), *map(float, args[5:7]))
        if command == 'close':
            return close(*args)
        if command == 'destroy':
            return destroy(*args)
    except (OSError, ValueError) as e:
        print(e)
        return 2
    return 2

sys.exit(main(*sys.argv[1:]))
EOF
# The interpreter itself, not a version manager's wrapper script: it is started many times.
python="$(python3 -c 'import sys; print(sys.executable)')"
pictures() { "$python" "$work/pictures.py" "$@"; }

# A drawing of lines, a dotted line, a circle, an arc and a raised point in several pens,
# with its view.
write_drawing() {  # file originX originY
  printf '%s\r\n' \
    "ELEMENTS 8" \
    "WINDOW##,-10,130,-20,100,$2,$3,4,0,0,0,1" \
    "LINE,0,0,0,120,0,0,0,0,0,0" \
    "LINE,120,0,0,120,60,0,2,0,0,0" \
    "LINE,120,60,0,0,60,0,4,0,0,0" \
    "LINE,0,60,0,0,0,0,0,0,0,0" \
    "CIRCLE,30,30,0,12,0,0,0,12,0" \
    "ARC,90,30,0,15,0,180,0,9,0,0,0" \
    "LINE,10,10,0,110,50,0,10,0,0,-9999" \
    "POINT,60,45,2.5,3,0,0,0" >"$1"
}
origin_x=100 origin_y=400
write_drawing "$work/drawing.geo" "$origin_x" "$origin_y"

# The window and --render share these settings (--render neither locks nor writes them).
home="$work/home"
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" PLENMAR_REGISTRY="$work/none"
export PLENMAR_HOME="$home/" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
render() {  # drawing out.bmp size
  QT_QPA_PLATFORM=offscreen "$bin" --render "$1" -o "$2" --size "$3" >"$work/render.log" 2>&1 ||
    fail "render $(basename "$1"): $(head -c 300 "$work/render.log")"
}

# The X server picks a free display itself; -fbdir keeps its screen in a file we can read.
mkdir -p "$work/fb"
start_display 1280x1024 bare -fbdir "$work/fb"
fb="$work/fb/Xvfb_screen0"

QT_QPA_PLATFORM=xcb "$bin" "$work/drawing.geo" >"$work/program.log" 2>&1 &
program_pid=$!
bitmap="$home/Bitmaps/drawing.bmp"
metafile="$home/Metafiles/drawing.emf"

# The main window is up with the drawing when it is the only visible "Plenmar" window (the
# splash has gone) and its caption names the file.
main_window() {
  kill -0 "$program_pid" 2>/dev/null || give_up "the program ended at start"
  local ids
  ids="$(xdotool search --onlyvisible --name '^Plenmar' 2>/dev/null)"
  [ "$(printf '%s\n' "$ids" | grep -c .)" -eq 1 ] || return 1
  xdotool getwindowname "$ids" 2>/dev/null | grep -q '\[drawing\]' || return 1
  wid="$ids"
}
wid=""
wait_until 20 main_window || give_up "no main window showing the drawing"
eval "$(xdotool getwindowgeometry --shell "$wid" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
win_x=$X win_y=$Y win_w=$WIDTH win_h=$HEIGHT

# Nothing tells from outside when a picture is finished: wait until the window's part of
# the screen stays the same for half a second.
settled() { pictures settle "$fb" "$win_x" "$win_y" "$win_w" "$win_h" 0.5 10; }
settled || fail "the window kept changing after start"

# Keys go to the window under the pointer (there is no window manager) and from there to the
# drawing, which has the focus; a third across and half down is inside the drawing for any
# window size the program allows (the button bar is on the right, 68 pixels wide).
xdotool mousemove $((win_x + win_w / 3)) $((win_y + win_h / 2))

capture() {  # key → waits for a fresh, whole bitmap
  rm -f "$bitmap"
  xdotool key "$1"
  wait_until 10 pictures size "$bitmap" >/dev/null
}

# 1. The first picture, captured with Ctrl+B, is the picture --render draws at its size.
capture ctrl+b || give_up "Ctrl+B wrote no bitmap at $bitmap"
[ "$(head -c 2 "$bitmap")" = "BM" ] || fail "capture: not a BMP"
read -r draw_w draw_h < <(pictures size "$bitmap")
size="${draw_w}x${draw_h}"
cp "$bitmap" "$work/start.bmp"
render "$work/drawing.geo" "$work/start-ref.bmp" "$size"
pictures compare "$work/start.bmp" "$work/start-ref.bmp" >"$work/diff" ||
  fail "first capture ($size) is not the rendered picture: $(cat "$work/diff")"

# The drawing widget is not a native window, so xwininfo cannot tell where it is. Find it on
# the screen instead: the captured picture, with the pointer parked outside the window, stands
# at exactly one place. This also shows the window displays what it captured.
park_x=$((win_x + win_w + 10)) park_y=$((win_y + win_h + 10))
[ "$park_x" -lt 1280 ] && [ "$park_y" -lt 1024 ] || give_up "the window fills the screen"
xdotool mousemove "$park_x" "$park_y"
find_drawing() { read -r draw_x draw_y < <(pictures locate "$fb" "$work/start.bmp"); }
draw_x="" draw_y=""
wait_until 10 find_drawing && [ -n "$draw_x" ] ||
  give_up "the captured picture is not on the screen (window ${win_w}x${win_h}+$win_x+$win_y)"
[ "$draw_w" -ge 480 ] && [ "$draw_h" -ge 360 ] || give_up "drawing area $size is too small"

# Pointer positions from here on are relative to the drawing area's top left, as found.
at() { echo $((draw_x + $1)) $((draw_y + $2)); }
pointer_x=0 pointer_y=0
move() {
  read -r pointer_x pointer_y < <(at "$1" "$2")
  xdotool mousemove "$pointer_x" "$pointer_y"
}
shows() {  # picture: is it on the screen now?
  pictures on-screen "$fb" "$draw_x" "$draw_y" "$1" "$pointer_x" "$pointer_y" >"$work/diff"
}
move 300 250

# 2. A middle-button drag pans by the drag; the picture is that of the moved origin.
dx=40 dy=-20
write_drawing "$work/panned.geo" $((origin_x + dx)) $((origin_y + dy))
render "$work/panned.geo" "$work/panned-ref.bmp" "$size"
xdotool mousedown 2 sleep 0.05
for step in 1 2 3 4; do
  move $((300 + dx * step / 4)) $((250 + dy * step / 4))
  sleep 0.05
done
xdotool mouseup 2
wait_until 10 shows "$work/panned-ref.bmp" || fail "screen after the pan: $(cat "$work/diff")"
if capture ctrl+b; then
  cp "$bitmap" "$work/panned.bmp"
  pictures compare "$work/panned.bmp" "$work/panned-ref.bmp" >"$work/diff" ||
    fail "capture after the pan by ($dx,$dy): $(cat "$work/diff")"
else
  fail "Ctrl+B after the pan wrote no bitmap"
fi

# 3. Zoom Window on a box changes the picture; Zoom Last brings the panned view back.
move 200 150
xdotool key z sleep 0.1 mousedown 1 sleep 0.05
for step in 1 2 3 4; do
  move $((200 + 55 * step)) $((150 + 45 * step))
  sleep 0.05
done
xdotool mouseup 1
changed() { ! shows "$work/panned.bmp"; }
wait_until 10 changed || fail "Zoom Window left the screen as it was"
settled || fail "the window kept changing after Zoom Window"
if capture ctrl+b; then
  cp "$bitmap" "$work/zoomed.bmp"
  ! pictures compare "$work/zoomed.bmp" "$work/panned.bmp" >/dev/null ||
    fail "capture after Zoom Window is the panned picture"
else
  fail "Ctrl+B after Zoom Window wrote no bitmap"
fi
xdotool key w
wait_until 10 shows "$work/panned.bmp" || fail "screen after Zoom Last: $(cat "$work/diff")"
if capture ctrl+b; then
  cp "$bitmap" "$work/last.bmp"
  pictures compare "$work/last.bmp" "$work/panned.bmp" >"$work/diff" ||
    fail "capture after Zoom Last is not the panned picture: $(cat "$work/diff")"
else
  fail "Ctrl+B after Zoom Last wrote no bitmap"
fi

# 4. Backspace saves the picture as a metafile; it is whole when its length is the one its
# header gives (at byte 48).
emf_length() { od -An -tu4 -j48 -N4 "$metafile" 2>/dev/null | tr -d ' '; }
emf_whole() {
  local length
  length="$(stat -c %s "$metafile" 2>/dev/null)" || return 1
  [ "$length" -ge 88 ] && [ "$(emf_length)" = "$length" ]
}
xdotool key BackSpace
if wait_until 10 emf_whole || [ -e "$metafile" ]; then
  [ "$(od -An -tx1 -N4 "$metafile" | tr -d ' \n')" = "01000000" ] ||
    fail "metafile: the first record is not the header (type 1)"
  [ "$(od -An -tx1 -j40 -N4 "$metafile" | tr -d ' \n')" = "20454d46" ] ||
    fail "metafile: no \" EMF\" signature at byte 40"
  emf_whole ||
    fail "metafile: $(stat -c %s "$metafile") bytes, its header says $(emf_length)"
else
  fail "Backspace wrote no metafile at $metafile"
fi

# 5. Analyse and Distance, logged to ANALYSE.TXT. The view is the panned one (scale 4), so a
# drawing point (x, y) stands at (view_x + 4x, view_y - 4y) in the drawing area. Every click
# is well inside the 8-pixel aperture of the element meant and far from all others.
view_x=$((origin_x + dx)) view_y=$((origin_y + dy))
world() {  # x y → the drawing area's pixel (x, y must be multiples of 0.25)
  awk -v x="$1" -v y="$2" -v ox="$view_x" -v oy="$view_y" \
    'BEGIN { printf "%d %d\n", ox + 4 * x, oy - 4 * y }'
}
log="$home/ANALYSE.TXT" expected="$work/analyse-expected.txt"
log_size() { stat -c %s "$log" 2>/dev/null || echo 0; }
log_is_fresh() { [ "$(od -An -c "$log" 2>/dev/null | tr -d ' \n')" = '\r\n' ]; }
# The expected log grows with each step; a step is done when the log is as long.
expect() { printf '%s\r\n' "$@" >>"$expected"; }
logged() { [ "$(log_size)" -ge "$(stat -c %s "$expected")" ]; }
wait_logged() {  # what
  wait_until 10 logged ||
    fail "$1: the log has $(log_size) bytes, $(stat -c %s "$expected") expected by now"
}
# Clicks at a drawing point; the report window (or anything else) must not be in the way.
click_at() {  # x y
  local x y WINDOW=""
  read -r x y < <(world "$1" "$2")
  [ "$x" -lt "$draw_w" ] && [ "$y" -lt "$draw_h" ] ||
    give_up "($1, $2) is outside the ${size} drawing area"
  move "$x" "$y"
  eval "$(xdotool getmouselocation --shell | grep '^WINDOW=')"
  if [ "$WINDOW" != "$wid" ]; then
    # Out of the way to the right of the main window, then look again.
    xdotool windowmove "$WINDOW" $((win_x + win_w + 10)) 0
    sleep 0.2
    eval "$(xdotool getmouselocation --shell | grep '^WINDOW=')"
    [ "$WINDOW" = "$wid" ] || give_up "window $WINDOW covers the drawing at ($1, $2)"
  fi
  xdotool click 1
}
# A Dimension menu item through its mnemonics. Qt routes Alt+letter to the menu bar only
# while its window is active, which without a window manager takes an explicit focus; else
# the letter would reach the drawing as a key command.
program_windows() { xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | sort; }
has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$wid" ]; }
menu_open() { [ -n "$(comm -13 "$work/windows" <(program_windows))" ]; }
menu_closed() { ! menu_open; }
dimension_item() {  # mnemonic letter
  xdotool windowfocus "$wid"
  wait_until 5 has_focus || give_up "the main window did not take the focus"
  program_windows >"$work/windows"
  xdotool key alt+d
  wait_until 5 menu_open || give_up "Alt+D opened no Dimension menu"
  xdotool key "$1"
  wait_until 5 menu_closed || give_up "the Dimension menu stayed open after $1"
}

# Ctrl+O empties a stale log and starts it with an empty line.
mkdir -p "$home"
printf 'left from before\r\n' >"$log"
move 300 250
xdotool key ctrl+o
printf '\r\n' >"$expected"
wait_until 10 log_is_fresh || fail "Ctrl+O: the log is not one empty line: $(od -An -c "$log")"

dimension_item y
# The dotted line (element 7) near its start, then near its end: the ends swap.
click_at 12 10.5
expect "Analyse [Line] Element:7  Colour:10  " "Xs:10.0  Ys:10.0  Xe:110.0  Ye:50.0" \
  "Angle:21.8014  Length:107.7033  " ""
wait_logged "Analyse near the start of the line"
click_at 108 49.5
expect "Analyse [Line] Element:7  Colour:10  " "Xs:110.0  Ys:50.0  Xe:10.0  Ye:10.0" \
  "Angle:201.8014  Length:107.7033  " ""
wait_logged "Analyse near the end of the line"
# The arc (element 6) at 30 degrees, and the raised point (element 8).
click_at 103 37.5
expect "Analyse [Arc] Element:6  Colour:9  " "Xc:90.0  Yc:30.0  Rad:15.0  Sa:0.0  Ea:180.0" \
  "Xs:105.0  Ys:30.0  Xe:75.0  Ye:30.0  L:47.1239    " ""
wait_logged "Analyse on the arc"
click_at 60.75 44.25
expect "Analyse [Point] Element:8  Colour:3  " "X:60.0  Y:45.0  Z:2.5  " ""
wait_logged "Analyse near the point"

# Distance snaps to the line's start, then to the corner (120, 60), then to the point; each
# measure after the first starts where the last one ended.
dimension_item d
click_at 10.25 9.75
click_at 119.5 59.5
expect "" "Distance:120.8305  Angle:24.444" "  XLen:110.0   YLen:50.0" ""
wait_logged "Distance to the corner"
click_at 60.75 44.25
expect "" "Distance:61.8971  Angle:194.0362" "  XLen:60.0   YLen:15.0" ""
wait_logged "Distance to the point"
move 300 250

if ! cmp "$log" "$expected" >"$work/diff" 2>&1; then
  fail "ANALYSE.TXT is not as expected: $(cat "$work/diff")"
  echo "  written:" && od -c "$log" | sed 's/^/    /'
  echo "  expected:" && od -c "$expected" | sed 's/^/    /'
fi

# 6. The ISO button turns the view and fits it: the picture --render --fit draws of the
# drawing saved with the ISO angles. Esc first ends Distance, so that no highlight is left.
move 300 250
xdotool key Escape
sed 's/,4,0,0,0,1\r$/,4,0,5.497787143782138,1.0471975511965976,1\r/' "$work/drawing.geo" \
  >"$work/iso.geo"
QT_QPA_PLATFORM=offscreen "$bin" --render "$work/iso.geo" -o "$work/iso-ref.bmp" \
  --size "$size" --fit >"$work/render.log" 2>&1 || fail "render iso: $(head -c 300 "$work/render.log")"
# The bar is on the right, 68 pixels wide; the ISO button is its first, 32 pixels down.
xdotool mousemove $((win_x + win_w - 68 + 17)) $((draw_y + 42)) click 1
move 300 250
# The report window may still cover part of the screen: compare captures, not the screen.
iso_captured() {
  capture ctrl+b && pictures compare "$bitmap" "$work/iso-ref.bmp" >"$work/diff"
}
wait_until 10 iso_captured || fail "capture after the ISO button: $(cat "$work/diff")"

# 7. Without a window manager nothing else holds the window's minimum size: the window does.
xdotool windowsize "$wid" 100 100
held() {
  eval "$(xdotool getwindowgeometry --shell "$wid" | grep -E '^(WIDTH|HEIGHT)=')"
  [ "$WIDTH" -ge 160 ] && [ "$HEIGHT" -ge 400 ]
}
sleep 0.5
held || fail "a window of 100x100 was accepted (now ${WIDTH}x${HEIGHT})"

# 7b. A second start, as a file manager's double-click makes it, hands its drawing to the running
# copy and ends; the running copy asks whether to replace its drawing, as a drop does.
write_drawing "$work/second.geo" "$origin_x" "$origin_y"
QT_QPA_PLATFORM=xcb timeout 20 "$bin" "$work/second.geo" >"$work/second.log" 2>&1
rc=$?
[ "$rc" -eq 0 ] || fail "the second start ended with $rc"
question() {
  box="$(xdotool search --onlyvisible --name '^Delete$' 2>/dev/null | head -n 1)"
  [ -n "$box" ]
}
if wait_until 10 question; then
  eval "$(xdotool getwindowgeometry --shell "$box" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
  xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) sleep 0.2 key --window "$box" y
  opened() { xdotool getwindowname "$wid" 2>/dev/null | grep -q '\[second\]'; }
  wait_until 10 opened || fail "the running copy did not open the handed drawing"
else
  fail "the running copy did not ask about the handed drawing"
fi

# 8. Still running; a close request from the window manager's side ends it.
if kill -0 "$program_pid" 2>/dev/null; then
  pictures close "$DISPLAY" "$wid" || fail "could not send the close request"
  ended() { ! kill -0 "$program_pid" 2>/dev/null; }
  if wait_until 10 ended; then
    wait "$program_pid"
    rc=$?
    program_pid=""
    [ "$rc" -eq 0 ] || fail "the program exited with $rc after the close request"
  else
    fail "the program did not end after the close request"
  fi
else
  fail "the program is no longer running"
  program_pid=""
fi

# 9. A Wayland session beside the X server (Debian's default desktop): with no platform chosen
# the viewer runs on X, where its window can be placed and raised, and comes up.
env -u QT_QPA_PLATFORM WAYLAND_DISPLAY=wayland-plenmar-none "$bin" "$work/drawing.geo" \
  >"$work/wayland.log" 2>&1 &
program_pid=$!
wid=""
if wait_until 20 main_window; then
  pictures close "$DISPLAY" "$wid" || fail "could not send the close request under Wayland"
  ended() { ! kill -0 "$program_pid" 2>/dev/null; }
  wait_until 10 ended || fail "the program did not end after the close request under Wayland"
else
  fail "no main window when WAYLAND_DISPLAY names no server"
  sed 's/^/  program: /' "$work/wayland.log" | tail -n 5
fi
stop "$program_pid"
program_pid=""

# 10. The main window destroyed by another X client: the program ends as on closing (and its
# lock lets the next start run), not on as a process without a window.
QT_QPA_PLATFORM=xcb "$bin" "$work/drawing.geo" >"$work/destroyed.log" 2>&1 &
program_pid=$!
wid=""
if wait_until 20 main_window; then
  pictures destroy "$DISPLAY" "$wid" || fail "could not destroy the main window"
  ended() { ! kill -0 "$program_pid" 2>/dev/null; }
  if wait_until 10 ended; then
    wait "$program_pid"
    program_pid=""
  else
    fail "the program lived on without its window"
  fi
else
  fail "no main window for the destroy check"
fi
stop "$program_pid"
program_pid=""

if [ "$failures" -ne 0 ] && [ -s "$work/program.log" ]; then
  sed 's/^/  program: /' "$work/program.log" | tail -n 20
fi
[ "$failures" -eq 0 ] && echo "all window checks passed"
[ "$failures" -eq 0 ]
