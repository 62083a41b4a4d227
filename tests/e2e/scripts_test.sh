#!/usr/bin/env bash
# scripts/setup and scripts/run against a package manager that cannot install (stand-ins for
# dpkg-query and apt-get on the PATH): setup asks only for what its command needs, waits for
# another package manager's lock, says what failed; run still starts a viewer that is built.
set -u
root="$1" build="$2"
. "$(dirname "$0")/lib.sh"
mkdir -p "$work/bin"
# Every package is installed except those named in $MISSING.
cat >"$work/bin/dpkg-query" <<'SH'
#!/usr/bin/env bash
for p in $MISSING; do [ "$p" = "${!#}" ] && exit 1; done
echo "install ok installed"
SH
# apt-get notes its arguments; its install fails, as when another package manager holds the
# lock too long.
cat >"$work/bin/apt-get" <<SH
#!/usr/bin/env bash
echo "\$*" >>"$work/apt.log"
case " \$* " in *" install "*) exit 100 ;; esac
SH
chmod +x "$work/bin/dpkg-query" "$work/bin/apt-get"
stubbed() { env PATH="$work/bin:$PATH" "$@" >"$work/out" 2>"$work/err"; }

# A test tool missing: `run` needs nothing of it; the tests do, and the failure is said.
MISSING=man-db stubbed bash "$root/scripts/setup" run || fail "setup run: exit $? for a test tool"
[ ! -e "$work/apt.log" ] || fail "setup run: the package manager was called: $(cat "$work/apt.log")"
MISSING=man-db stubbed bash "$root/scripts/setup" test && fail "setup test: exit 0 though nothing was installed"
grep -q "could not install man-db" "$work/err" || fail "setup test: the failure is not said: $(cat "$work/err")"
grep -q -- "install .*man-db" "$work/apt.log" || fail "setup test: man-db was not asked for"
grep -q "DPkg::Lock::Timeout=" "$work/apt.log" || fail "setup test: no wait for another package manager's lock"
if grep -q "install .*ccache" "$work/apt.log"; then fail "setup test: an installed package was asked for"; fi

# A build package missing and not to be had: run starts the viewer built before, and says why.
MISSING=ccache PLENMAR_BUILD_DIR="$build" stubbed bash "$root/scripts/run" --version ||
  fail "run with a built viewer: exit $? ($(head -c 300 "$work/err"))"
grep -q "^Plenmar View " "$work/out" || fail "run with a built viewer: it did not start: $(cat "$work/out")"
grep -q "starting the viewer built before" "$work/err" || fail "run: what is missing is not said"
# Nothing built: run says so and ends.
MISSING=ccache PLENMAR_BUILD_DIR="$work/nothing" stubbed bash "$root/scripts/run" --version &&
  fail "run without a build: exit 0"
grep -q "no viewer is built yet" "$work/err" || fail "run without a build: $(cat "$work/err")"

finish "setup and run against a failing package manager: all passed"
