#!/usr/bin/env bash
# The main window under a window manager (openbox) on its own Xvfb: a dialog reopens exactly
# where it was closed (within a run and across restarts), a second start hands its drawing over,
# a destroyed main window ends the program, and a Wayland session still brings the window up.
# Titles are not cut, and the report window stays below the program's dialogs.
set -u
bin="$1" examples="$2"
frames="$(dirname "$0")/x11_frames.py"
. "$(dirname "$0")/lib.sh"
need_tools Xvfb openbox xdotool

start_display 1280x1024 openbox
export HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
export PLENMAR_HOME="$work/home/" PLENMAR_REGISTRY="$work/none" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$work/runtime" && chmod 700 "$work/runtime"
sleep 1

start() {
  QT_QPA_PLATFORM=xcb "$bin" "$examples/bracket.geo" >>"$work/program.log" 2>&1 &
  program=$!
  pids+=("$program")
  main_window() {
    wid="$(xdotool search --onlyvisible --name '^Plenmar View.*\[bracket\]' 2>/dev/null | head -n 1)"
    [ -n "$wid" ]
  }
  wait_until 20 main_window || { echo "FAIL: no main window"; tail -5 "$work/program.log"; exit 1; }
}
rotation() {
  dialog="$(xdotool search --onlyvisible --name '^Screen Rotation$' 2>/dev/null | head -n 1)"
  [ -n "$dialog" ]
}
gone() { ! rotation; }
place() {  # the dialog's client area on the screen
  xdotool getwindowgeometry "$dialog" | sed -n 's/.*Position: \([0-9]*,[0-9]*\).*/\1/p'
}
open_rotation() {
  xdotool windowactivate --sync "$wid" >/dev/null 2>&1
  xdotool key v
  wait_until 10 rotation
}
close_rotation() {
  xdotool windowactivate --sync "$dialog" >/dev/null 2>&1
  xdotool key Escape
  wait_until 10 gone
}

start
open_rotation || { echo "FAIL: V did not open the rotation window"; exit 1; }
first="$(place)"
python3 "$frames" title "$dialog" || fail "the rotation window's title is cut"
close_rotation || fail "Escape did not close the rotation window"
open_rotation || fail "the rotation window did not open a second time"
second="$(place)"
[ "$first" = "$second" ] || fail "the rotation window moved from $first to $second by reopening"
# Moved by the user (through the window manager), closed, reopened: where it was left.
xdotool windowmove "$dialog" 300 200
sleep 0.5
moved="$(place)"
close_rotation || fail "Escape did not close the moved rotation window"
open_rotation || fail "the moved rotation window did not open again"
[ "$(place)" = "$moved" ] || fail "the rotation window left at $moved reopened at $(place)"
close_rotation
# Across a restart.
xdotool windowactivate --sync "$wid" >/dev/null 2>&1
xdotool key alt+F4
wait_until 10 bash -c "! kill -0 $program 2>/dev/null" || fail "the program did not end"
start
open_rotation || fail "the rotation window did not open after the restart"
[ "$(place)" = "$moved" ] || fail "after a restart the rotation window opened at $(place), not $moved"
close_rotation

# A second start hands its drawing over; the running copy asks, as for a drop, and opens it.
cp "$examples/flange.kvt" "$work/second.kvt"
QT_QPA_PLATFORM=xcb timeout 20 "$bin" "$work/second.kvt" >>"$work/program.log" 2>&1 ||
  fail "the second start did not end at once"
question() {
  box="$(xdotool search --onlyvisible --name '^Delete$' 2>/dev/null | head -n 1)"
  [ -n "$box" ]
}
if wait_until 10 question; then
  xdotool windowactivate --sync "$box" >/dev/null 2>&1
  xdotool key y
  opened() { xdotool getwindowname "$wid" 2>/dev/null | grep -q '\[second\]'; }
  wait_until 10 opened || fail "the running copy did not open the handed drawing"
else
  fail "the running copy did not ask about the handed drawing"
fi

# The printer dialog's title is whole.
printers() {
  dialog="$(xdotool search --onlyvisible --name '^Select Printer and Orientation$' 2>/dev/null |
    head -n 1)"
  [ -n "$dialog" ]
}
xdotool windowactivate --sync "$wid" >/dev/null 2>&1
xdotool key alt+f && sleep 0.5 && xdotool key i
if wait_until 10 printers; then
  python3 "$frames" title "$dialog" || fail "the printer dialog's title is cut"
  xdotool windowactivate --sync "$dialog" >/dev/null 2>&1
  xdotool key Escape
else
  fail "File ▸ Print opened no printer dialog"
fi

# The report window: its title whole, above the main window, below the rotation window even
# when it is clicked, and gone on a new drawing. A drawing with one vertical line at x = 0,
# its view at scale 4 with the origin 100 pixels from the drawing area's left edge.
printf '%s\r\n' "ELEMENTS 1" "WINDOW##,-10,130,-20,100,100,400,4,0,0,0,1" \
  "LINE,0,0,0,0,100,0,0,0,0,0" >"$work/line.geo"
QT_QPA_PLATFORM=xcb timeout 20 "$bin" "$work/line.geo" >>"$work/program.log" 2>&1
if wait_until 10 question; then
  xdotool windowactivate --sync "$box" >/dev/null 2>&1
  xdotool key y
  line_opened() { xdotool getwindowname "$wid" 2>/dev/null | grep -q '\[line\]'; }
  wait_until 10 line_opened || fail "the running copy did not open line.geo"
fi
report() {
  analyse="$(xdotool search --onlyvisible --name '^Analyse$' 2>/dev/null | head -n 1)"
  [ -n "$analyse" ]
}
xdotool windowactivate --sync "$wid" >/dev/null 2>&1
xdotool key alt+d && sleep 0.5 && xdotool key y && sleep 0.5
# The line runs 400 pixels down from the drawing area's top: the menu bar is well above its end.
xdotool mousemove --window "$wid" 100 250 click 1
if wait_until 10 report; then
  python3 "$frames" title "$analyse" || fail "the report window's title is cut"
  python3 "$frames" above "$analyse" "$wid" || fail "the report window is below the main window"
  xdotool mousemove --window "$wid" 300 250
  open_rotation || fail "V did not open the rotation window over the report"
  python3 "$frames" above "$dialog" "$analyse" || fail "the report window covers the rotation window"
  xdotool mousemove --window "$analyse" 10 10 click 1
  sleep 0.5
  python3 "$frames" above "$dialog" "$analyse" ||
    fail "a click on the report window put it over the rotation window"
  close_rotation || fail "Escape did not close the rotation window over the report"
  xdotool windowactivate --sync "$wid" >/dev/null 2>&1
  xdotool key Escape
  cp "$examples/flange.kvt" "$work/third.kvt"
  QT_QPA_PLATFORM=xcb timeout 20 "$bin" "$work/third.kvt" >>"$work/program.log" 2>&1
  wait_until 10 question && xdotool windowactivate --sync "$box" >/dev/null 2>&1 && xdotool key y
  no_report() { ! report; }
  wait_until 10 no_report || fail "the report window stayed up over a new drawing"
else
  fail "Analyse on the line showed no report window"
fi

# The main window destroyed by another client: the program ends as on closing.
python3 - "$DISPLAY" "$wid" <<'PY' || fail "could not destroy the main window"
import ctypes, ctypes.util, sys
x11 = ctypes.CDLL(ctypes.util.find_library('X11') or 'libX11.so.6')
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDestroyWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XFlush.argtypes = x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
dpy = x11.XOpenDisplay(sys.argv[1].encode())
sys.exit(1) if not dpy else None
x11.XDestroyWindow(dpy, int(sys.argv[2]))
x11.XFlush(dpy)
x11.XCloseDisplay(dpy)
PY
wait_until 10 bash -c "! kill -0 $program 2>/dev/null" || fail "the program lived on without its window"

# A Wayland session beside the X server: with no platform chosen the window still comes up.
WAYLAND_DISPLAY=wayland-plenmar-none env -u QT_QPA_PLATFORM "$bin" "$examples/bracket.geo" \
  >>"$work/program.log" 2>&1 &
program=$!
pids+=("$program")
main_window() {
  wid="$(xdotool search --onlyvisible --name '^Plenmar View.*\[bracket\]' 2>/dev/null | head -n 1)"
  [ -n "$wid" ]
}
wait_until 20 main_window || fail "no main window when WAYLAND_DISPLAY names no server"

[ "$failures" -eq 0 ] && echo "every check under openbox passed"
[ "$failures" -eq 0 ]
