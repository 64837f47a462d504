#!/usr/bin/env bash
# The Windows build's main window start against a minimal Qt main window of the same Qt,
# both under Wine on a virtual display of its own (Xvfb, ended by its process id), in a Wine
# prefix of its own: the seconds from the start of each program to the moment its window is
# on the screen, the median of 11 runs each, taken in turn. Run scripts/test-windows.sh
# first (it builds build-windows/bench).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-windows}
runs=${2:-11}
for program in window_start_bench minimal_window_bench; do
    [ -f "$build/bench/$program.exe" ] || { echo "build first: bash scripts/test-windows.sh" >&2; exit 2; }
done

scratch=$(mktemp -d)
xvfb_pid=
cleanup() {
    WINEPREFIX="$scratch/prefix" wineserver -k 2>/dev/null || true
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    rm -rf "$scratch"
}
trap cleanup EXIT
export WINEPREFIX="$scratch/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64
timeout 300 wineboot -i >/dev/null 2>&1 || true

exec 3>"$scratch/display"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$scratch/display" ] && break
    sleep 0.1
done
export DISPLAY=:$(head -n1 "$scratch/display")

# The program folder with the demo project, as a user's.
home=$scratch/program
cp -r "$build/bin" "$home"
mkdir -p "$home/demo-project/inputs"
cp demo/*.lkf demo/*.lkm demo/*.lkd "$home/demo-project/inputs/"
export LARKSPIRE_HOME=$(winepath -w "$home" 2>/dev/null | tr -d '\r')

# mapped_after PROGRAM: seconds from its start to the moment it prints (its window shown).
mapped_after() {
    local started=$EPOCHREALTIME shown
    shown=$(wine "$1" 2>/dev/null | tr -d '\r' | tail -1)
    awk -v a="$started" -v b="$shown" 'BEGIN { printf "%.4f\n", b - a }'
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# One start of each first, not counted: Wine's first start of a program reads more.
mapped_after "$build/bench/minimal_window_bench.exe" >/dev/null
mapped_after "$build/bench/window_start_bench.exe" >/dev/null
: >"$scratch/minimal.times"
: >"$scratch/window.times"
for _ in $(seq "$runs"); do
    mapped_after "$build/bench/minimal_window_bench.exe" >>"$scratch/minimal.times"
    mapped_after "$build/bench/window_start_bench.exe" >>"$scratch/window.times"
done
minimal=$(median <"$scratch/minimal.times")
window=$(median <"$scratch/window.times")
echo "Main window on the screen under Wine (median of $runs runs each):"
echo "  minimal Qt main window ${minimal} s, Larkspire ${window} s:" \
    "Larkspire / minimal $(awk -v a="$window" -v b="$minimal" 'BEGIN { printf "%.2f", a / b }')"
