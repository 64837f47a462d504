#!/usr/bin/env bash
# Runs a window test on a virtual display of its own under a window manager, where the
# windows get frames, title bars and focus as on a desktop. The display, the window
# manager and their files are the test's own, and both programs are ended by their
# process ids.
#   run_with_window_manager.sh TEST-PROGRAM [ARGUMENT]...
set -euo pipefail
scratch=$(mktemp -d /tmp/larkspire-wm.XXXXXX)
xvfb_pid=
wm_pid=
cleanup() {
    if [ -n "$wm_pid" ]; then kill "$wm_pid" 2>/dev/null || true; fi
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    wait 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

exec 3>"$scratch/display"
Xvfb -displayfd 3 -screen 0 1280x1000x24 -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$scratch/display" ] && break
    sleep 0.1
done
[ -s "$scratch/display" ] || { echo "Xvfb did not start" >&2; cat "$scratch/xvfb.log" >&2; exit 1; }
export DISPLAY=:$(head -n1 "$scratch/display")
export HOME=$scratch XDG_RUNTIME_DIR=$scratch XDG_CONFIG_HOME=$scratch/config
mkdir -p "$XDG_CONFIG_HOME"
chmod 700 "$scratch"
openbox --sm-disable >"$scratch/openbox.log" 2>&1 &
wm_pid=$!
sleep 1  # the window manager takes the screen
# The keyboard library of the X connection hands strndup a length past the end of a
# buffer it ends with a NUL; the sanitizers' strict string check reads all of it.
if [ -n "${ASAN_OPTIONS:-}" ]; then export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"; fi
QT_QPA_PLATFORM=xcb "$@"
