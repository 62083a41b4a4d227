# Shared set-up of the end-to-end scripts, sourced after `set -u`: a scratch folder `work` that
# goes at the end with every process listed in `pids`, failures counted by `fail`, waits, the
# tools checked, and an X display of its own with or without openbox.
work="$(mktemp -d)"
pids=()
failures=0
# A script may define `on_exit` for what it must do before the folder goes.
e2e_cleanup() {
  declare -F on_exit >/dev/null && on_exit
  local p n alive
  for p in "${pids[@]}"; do kill -TERM "$p" 2>/dev/null; done
  for n in $(seq 50); do  # up to 5 s for them to end, then KILL
    alive=0
    for p in "${pids[@]}"; do kill -0 "$p" 2>/dev/null && alive=1; done
    [ "$alive" -eq 0 ] && break
    sleep 0.1
  done
  for p in "${pids[@]}"; do kill -KILL "$p" 2>/dev/null; done
  wait 2>/dev/null
  chmod -R u+w "$work" 2>/dev/null
  rm -rf "$work"
}
trap e2e_cleanup EXIT
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
need_tools() {  # tool...: ends the script when one is missing
  local tool
  for tool; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/setup installs it)"; exit 1; }
  done
}
wait_until() {  # seconds command...: true once the command is, false after that many seconds
  local end=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$end" ] || return 1
    sleep 0.05
  done
}
# An Xvfb on a display it picks itself, exported as DISPLAY; with `openbox`, that window manager
# on it too. Further arguments go to Xvfb.
start_display() {  # WIDTHxHEIGHT [openbox|bare] [Xvfb options...]
  local size="$1" wm="${2:-bare}"
  shift $(($# < 2 ? $# : 2))
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp "$@" 3>"$work/display" \
    >"$work/xvfb.log" 2>&1 &
  pids+=($!)
  wait_until 15 test -s "$work/display" ||
    { echo "FAIL: Xvfb did not start: $(head -c 300 "$work/xvfb.log")"; exit 1; }
  export DISPLAY=":$(head -n 1 "$work/display")"
  if [ "$wm" = openbox ]; then
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    pids+=($!)
  fi
}
# The end of a script: a line for each outcome and the exit status.
finish() {  # what-passed
  if [ "$failures" -ne 0 ]; then
    echo "$failures failed"
    exit 1
  fi
  echo "$1"
  exit 0
}
