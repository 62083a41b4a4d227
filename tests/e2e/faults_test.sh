#!/usr/bin/env bash
# Nothing lost when writing fails or stops: the real program under a file-size limit (every
# write ends in EFBIG), killed at random moments while it saves its settings or prints a large
# drawing, and the thumbnailer against a drawing made to exceed its time and memory limits.
# The third argument runs one part alone: limits, settings-kills, print-kills or thumbnails.
set -u
bin="$1" examples="$2" part="${3:-all}"
. "$(dirname "$0")/lib.sh"
need_tools pdfinfo python3 Xvfb xdotool
want() { [ "$part" = all ] || [ "$part" = "$1" ]; }

home="$work/home"
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" PLENMAR_REGISTRY="$work/none"
export PLENMAR_HOME="$home/" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$home" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
settings="$home/Plenmar Draft.INI"

# The fresh files of the program's replacing writes, anywhere under a folder.
left_overs() { find "$1" -name '.*.pv*-*.tmp' 2>/dev/null; }
no_left_overs() {  # folder what
  local found
  found="$(left_overs "$1")"
  [ -z "$found" ] || fail "$2: fresh files left: $found"
}

cat >"$work/tools.py" <<'PY'
import random, sys

def drawing(path, lines):
    """A drawing of many crossing lines in every pen and a few texts: slow to draw and print."""
    rng = random.Random(7)
    with open(path, "w", newline="") as f:
        f.write("ELEMENTS %d\r\n" % (lines + 1))
        for i in range(lines):
            x1, y1, x2, y2 = (rng.uniform(0, 1000) for _ in range(4))
            f.write("LINE,%.3f,%.3f,0,%.3f,%.3f,0,%d,0,0,0\r\n" % (x1, y1, x2, y2, i % 15))

def texts(path, count, length):
    """A drawing of a few texts of enormous length: costly to lay out and to hold."""
    with open(path, "w", newline="") as f:
        f.write("ELEMENTS %d\r\n" % (count + 1))
        f.write("LINE,0,0,0,100,100,0,1,0,0,0\r\n")
        for i in range(count):
            f.write("TEXT,%d,%d,3,4,4;%s\r\n" % (i, i, "WM" * (length // 2)))

def settings(path, keys):
    """A settings file with a large section after the program's own, each line telling its
    number, so that a file cut short or put together from two is seen."""
    with open(path, "w", newline="") as f:
        f.write("[Options]\r\nRecentFiles=4\r\n\r\n[Korvellaplane]\r\nRecent=\r\n\r\n[Filler]\r\n")
        for i in range(keys):
            f.write("Key%06d=%s\r\n" % (i, "v" * 40))

def whole(path, keys):
    """Exit 0 when the settings file is whole: its sections in order, one recent list, and
    every filler key once, in order, to the end."""
    data = open(path, "rb").read()
    if not data.endswith(b"\r\n"):
        sys.exit("does not end with a line end")
    lines = data[:-2].split(b"\r\n")
    sections = [l for l in lines if l.startswith(b"[")]
    if sections != [b"[Options]", b"[Korvellaplane]", b"[Filler]"]:
        sys.exit("sections %r" % sections[:5])
    if len([l for l in lines if l.startswith(b"Recent=")]) != 1:
        sys.exit("not one recent list")
    filler = lines[lines.index(b"[Filler]") + 1:]
    if filler != [b"Key%06d=%s" % (i, b"v" * 40) for i in range(keys)]:
        sys.exit("the filler section is not whole")

command = sys.argv[1]
if command == "drawing": drawing(sys.argv[2], int(sys.argv[3]))
elif command == "texts": texts(sys.argv[2], int(sys.argv[3]), int(sys.argv[4]))
elif command == "settings": settings(sys.argv[2], int(sys.argv[3]))
elif command == "whole": whole(sys.argv[2], int(sys.argv[3]))
PY
tools() { python3 "$work/tools.py" "$@"; }

one_line() {  # what file: exactly one line on stderr
  [ "$(wc -l <"$2")" -eq 1 ] || fail "$1: not one line on stderr: $(head -c 400 "$2")"
}

mkdir "$work/out-dir"
old="$work/out-dir/old-bytes"
printf 'the old file\n' >"$old"

# 1. A full disk, for real: under `ulimit -f` every file written past the limit fails with
# EFBIG. The old file keeps its bytes, nothing is left beside it, the program says why on one
# line and ends with 1.
if want limits; then
limited() {  # blocks command...: runs with a file-size limit of that many KiB
  local blocks="$1"
  shift
  (ulimit -f "$blocks" && exec "$@") >"$work/out" 2>"$work/err"
}
# The system's words for EFBIG as the program gives them: the C locale's, whatever it runs in.
too_large="$(python3 -c 'import ctypes, errno
libc = ctypes.CDLL(None)
libc.strerror.restype = ctypes.c_char_p
print(libc.strerror(errno.EFBIG).decode())')"
for case in "print:pdf" "render:png" "render:bmp" "thumbnail:png" "export:dxf" "export:svg"; do
  mode="${case%%:*}" ext="${case##*:}"
  target="$work/out-dir/result.$ext"
  cp "$old" "$target"
  case "$mode" in
    print) limited 4 "$bin" --print "$examples/bracket.geo" -o "$target" ;;
    render) limited 4 "$bin" --render "$examples/bracket.geo" -o "$target" ;;
    thumbnail) limited 1 "$bin" --thumbnail 256 "$examples/bracket.geo" "$target" ;;
    export) limited 1 "$bin" --export "$examples/flange.kvt" -o "$target" ;;
  esac
  rc=$?
  [ "$rc" -eq 1 ] || fail "$mode $ext over the file-size limit: exit $rc, wanted 1"
  cmp -s "$old" "$target" || fail "$mode $ext over the file-size limit: the old file changed"
  grep -qF "$target: $too_large" "$work/err" ||
    fail "$mode $ext over the file-size limit: the file and the reason are not given: $(head -c 300 "$work/err")"
  one_line "$mode $ext over the file-size limit" "$work/err"
done
no_left_overs "$work/out-dir" "over the file-size limit"

# The window under the same limit: the settings save at the start (the recent list), then a
# capture (Ctrl+B). Both fail, both old files are whole, and the window goes on.
start_display 1024x768
tools settings "$settings" 2000
cp "$settings" "$work/settings-before"
mkdir -p "$home/Bitmaps"
cp "$old" "$home/Bitmaps/bracket.bmp"
main_window() {
  wid="$(xdotool search --onlyvisible --name '\[bracket\]' 2>/dev/null | head -n 1)"
  [ -n "$wid" ]
}
# The window with the drawing, Ctrl+B pressed in it once it has settled; `limit` in KiB or
# "unlimited". The window is left running in window_pid.
capture_in_window() {  # limit
  (ulimit -f "$1" && QT_QPA_PLATFORM=xcb exec "$bin" "$examples/bracket.geo") \
    >"$work/window.log" 2>&1 &
  window_pid=$!
  pids+=("$window_pid")
  wid=""
  wait_until 30 main_window || { fail "no window ($1): $(head -c 300 "$work/window.log")"; return 1; }
  sleep 1
  xdotool key --window "$wid" ctrl+b 2>/dev/null
  sleep 1
}
end_window() {
  kill -9 "$window_pid" 2>/dev/null
  wait "$window_pid" 2>/dev/null
}
if capture_in_window 16; then
  kill -0 "$window_pid" 2>/dev/null || fail "the window ended after the failed writes"
  cmp -s "$settings" "$work/settings-before" || fail "window over the limit: the settings changed"
  cmp -s "$old" "$home/Bitmaps/bracket.bmp" || fail "window over the limit: the capture changed"
  no_left_overs "$home" "window over the limit"
fi
end_window
# Without the limit the same run writes both: the writes above were made and refused.
if capture_in_window unlimited; then
  cmp -s "$settings" "$work/settings-before" && fail "window without a limit: no settings saved"
  [ "$(head -c 2 "$home/Bitmaps/bracket.bmp")" = "BM" ] || fail "window without a limit: no capture"
fi
end_window
fi

# 2. Killed in the middle: the settings save at start and a large print, each killed many
# times at random moments around the time its file is written (measured by a first run). The
# file is always the old one or the new one, whole; the next run removes what a kill left.
runs="${PLENMAR_KILL_RUNS:-30}"
# Seconds from the start of `command...` until `file` changes; the process is killed then.
time_to_write() {  # file command...
  local file="$1" pid before start
  shift
  before="$(md5sum <"$file")"
  start="$(date +%s%N)"
  "$@" >/dev/null 2>&1 &
  pid=$!
  while [ "$(md5sum <"$file")" = "$before" ] && [ $(($(date +%s%N) - start)) -lt 60000000000 ]; do
    sleep 0.005
  done
  python3 -c "print('%.3f' % (($(date +%s%N) - $start) / 1e9))"
  kill -9 "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
}
random_around() { python3 -c "import random; print('%.3f' % random.uniform(0.2 * $1, 1.2 * $1))"; }
killed_run() {  # seconds command...: starts the command and kills it after that long
  local delay="$1"
  shift
  "$@" >/dev/null 2>&1 &
  local pid=$!
  sleep "$delay"
  kill -9 "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
}
if want settings-kills; then
tools drawing "$work/a.geo" 20
tools drawing "$work/b.geo" 30
keys=40000
tools settings "$settings" "$keys"
# The window without a display, run through env so that the process killed is the program
# itself. Each run has a folder of its own for the per-user store and the single-copy lock: a
# lock a kill leaves half made holds off the next copies for a while, which would then only
# hand their drawing over and end.
run=0
window() {  # sets the array `window` for the next run
  run=$((run + 1))
  window=(env XDG_CONFIG_HOME="$work/config-$run" QT_QPA_PLATFORM=offscreen "$bin")
}
# A first start writes what it found missing; the starts after it write only the recent list.
window
killed_run 3 "${window[@]}" "$work/b.geo"
tools whole "$settings" "$keys" || fail "the settings after the first start are not whole"
cp "$work/a.geo" "$work/calibration.geo"
window
settings_time="$(time_to_write "$settings" "${window[@]}" "$work/calibration.geo")"
declare -A seen=()
for ((i = 0; i < runs; i++)); do
  # A drawing of a new name each time, so that every start changes the recent list.
  drawing="$work/drawing-$i.geo"
  cp "$work/a.geo" "$drawing"
  before="$(md5sum <"$settings")"
  window
  killed_run "$(random_around "$settings_time")" "${window[@]}" "$drawing"
  why="$(tools whole "$settings" "$keys" 2>&1)" || fail "kill $i during the settings save: $why"
  if [ "$(md5sum <"$settings")" = "$before" ]; then seen[old]=$((${seen[old]:-0} + 1)); else
    seen[new]=$((${seen[new]:-0} + 1)); fi
  [ -n "$(left_overs "$home")" ] && seen[fresh]=$((${seen[fresh]:-0} + 1))
done
echo "settings save (written ${settings_time}s after the start) killed $runs times:" \
  "old ${seen[old]:-0}, new ${seen[new]:-0}, a fresh file left beside it ${seen[fresh]:-0} times"
# The next start removes what the killed ones left.
window
killed_run 3 "${window[@]}" "$work/a.geo"
no_left_overs "$home" "after the next start"
no_left_overs "$work/config-$run" "after the next start"
tools whole "$settings" "$keys" || fail "the settings after the next start are not whole"
fi

if want print-kills; then
tools drawing "$work/large.geo" 65000
pdf="$work/out-dir/large.pdf"
cp "$old" "$pdf"
print_time="$(time_to_write "$pdf" "$bin" --print "$work/large.geo" -o "$pdf")"
cp "$old" "$pdf"
declare -A printed=()
for ((i = 0; i < runs; i++)); do
  cp "$old" "$pdf"
  killed_run "$(random_around "$print_time")" "$bin" --print "$work/large.geo" -o "$pdf"
  if cmp -s "$old" "$pdf"; then
    printed[old]=$((${printed[old]:-0} + 1))
  elif pdfinfo "$pdf" >/dev/null 2>&1; then
    printed[new]=$((${printed[new]:-0} + 1))
  else
    fail "kill $i during the print: $pdf is neither the old file nor a whole PDF"
  fi
  [ -n "$(left_overs "$work/out-dir")" ] && printed[fresh]=$((${printed[fresh]:-0} + 1))
done
echo "print (written ${print_time}s after the start) killed $runs times:" \
  "old ${printed[old]:-0}, new ${printed[new]:-0}, a fresh file left beside it ${printed[fresh]:-0} times"
"$bin" --print "$work/large.geo" -o "$pdf" >"$work/out" 2>"$work/err" ||
  fail "the print after the kills: $(head -c 300 "$work/err")"
pdfinfo "$pdf" >/dev/null 2>&1 || fail "the print after the kills is no PDF"
no_left_overs "$work/out-dir" "after the next print"
fi

# 3. The thumbnailer bounds itself: past its time or memory limit (lowered here) it ends with
# a non-zero exit and writes nothing; within them it writes the picture. It never writes the
# settings or the installation folder.
if want thumbnails; then
thumbnail() {  # limits drawing output
  PLENMAR_TEST_THUMBNAIL_LIMITS="$1" "$bin" --thumbnail 256 "$2" "$3" >"$work/out" 2>"$work/err"
}
mkdir "$work/thumbs"
tools texts "$work/slow.geo" 1 40000000
find "$home" "$XDG_CONFIG_HOME" -exec touch -d '2001-01-01' {} + 2>/dev/null
touch "$work/stamp"
thumbnail 1,1024 "$examples/bracket.geo" "$work/thumbs/small.png" ||
  fail "thumbnail within the limits: exit $? ($(head -c 300 "$work/err"))"
thumbnail 1,1024 "$work/slow.geo" "$work/thumbs/slow.png"
rc=$?
[ "$rc" -ne 0 ] || fail "thumbnail past the time limit: exit 0"
[ ! -e "$work/thumbs/slow.png" ] || fail "thumbnail past the time limit: a picture was written"
[ -s "$work/err" ] || fail "thumbnail past the time limit: no reason given"
if ldd "$bin" | grep -q 'libasan'; then
  echo "the memory limit is not checked under the address sanitizer"
else
  thumbnail 60,150 "$examples/bracket.geo" "$work/thumbs/small-memory.png" ||
    fail "thumbnail within the memory limit: exit $? ($(head -c 300 "$work/err"))"
  thumbnail 60,150 "$work/slow.geo" "$work/thumbs/big.png"
  rc=$?
  [ "$rc" -ne 0 ] || fail "thumbnail past the memory limit: exit 0"
  [ ! -e "$work/thumbs/big.png" ] || fail "thumbnail past the memory limit: a picture was written"
  [ -s "$work/err" ] || fail "thumbnail past the memory limit: no reason given"
fi
no_left_overs "$work/thumbs" "thumbnails past their limits"
changed="$(find "$home" "$XDG_CONFIG_HOME" -newer "$work/stamp" 2>/dev/null)"
[ -z "$changed" ] || fail "the thumbnailer wrote beside the settings: $changed"
fi

finish "all fault checks passed ($part)"
