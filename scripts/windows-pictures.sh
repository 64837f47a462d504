#!/usr/bin/env bash
# Pictures of the Windows build's windows under Wine, for the README's Windows section: the
# main window on the demo project, the long-section window with the demo road drawn, and
# About. Runs in the Wine prefix WINEPREFIX names (scripts/test-windows.sh makes one of its
# own) on a virtual display of its own (Xvfb), ended by its process id. The pictures go to
# BUILD/pictures; with LARKSPIRE_WINDOWS_PICTURES=1 they are copied into docs/ too.
# Usage: scripts/windows-pictures.sh BUILD [seconds]
set -euo pipefail
cd "$(dirname "$0")/.."
build=$1
budget=${2:-300}
started=$SECONDS
: "${WINEPREFIX:?the Wine prefix to run in}"
remaining() {
    local left=$((budget - (SECONDS - started)))
    echo $((left > 0 ? left : 1))
}
fail() {
    echo "windows-pictures: $*" >&2
    exit 1
}

scratch=$(mktemp -d)
xvfb_pid=
cleanup() {
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    rm -rf "$scratch"
}
trap cleanup EXIT

# A program folder of its own, and the demo project where a user would keep it.
drive_c=$(winepath -u 'C:\' 2>/dev/null | tr -d '\r')
home=$scratch/program
cp -r "$build/bin" "$home"
project_windows='C:\Roads\demo-project'
project=$drive_c/Roads/demo-project
rm -rf "$project"
mkdir -p "$project/inputs"
cp demo/*.lkf demo/*.lkm demo/*.lkd "$project/inputs/"
printf '[Project]\r\nfolder=%s\r\n' "$project_windows" >"$home/mx.ini"
{
    sed -n '/^\[Language\]/,/^$/p' data/Larkspire.ini
    printf '[Position]\r\nTop=600\r\nLeft=600\r\nWidth=13500\r\nHeight=6600\r\nDir=True\r\n'
    printf 'dirWidth=2700\r\ninpWidth=2100\r\nsubWidth=1700\r\nrunWidth=4000\r\n'
    printf 'LastFile=%s\\inputs\\demo.lkf\r\n' "$project_windows"
} >"$home/Larkspire.ini"
home_windows=$(winepath -w "$home" 2>/dev/null | tr -d '\r')
export LARKSPIRE_HOME="$home_windows"
# The demo road, for the long-section window to draw.
(cd "$home" && timeout "$(remaining)" wine ./larkspire.exe longsection.lkf >/dev/null) ||
    fail "the demo road did not run"

exec 3>"$scratch/display"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$scratch/display" ] && break
    sleep 0.1
done
[ -s "$scratch/display" ] || fail "Xvfb did not start"
export DISPLAY=:$(head -n1 "$scratch/display")

mkdir -p "$build/pictures"
pictures_windows=$(winepath -w "$PWD/$build/pictures" 2>/dev/null | tr -d '\r')
# Each picture gets a minute and a half; what the program said is shown when it fails.
snapshot() {
    local seconds
    seconds=$(remaining)
    seconds=$((seconds < 90 ? seconds : 90))
    (cd "$home" && timeout "$seconds" wine ./main_window_snapshot.exe "$@" >"$scratch/said" 2>&1) ||
        cat "$scratch/said" >&2
}
snapshot window "$pictures_windows\\main-window.png" "$project_windows\\inputs\\demo.lkf [north]" \
    "$project_windows\\inputs\\demo.lkf"
snapshot quicklong "$pictures_windows\\long-section-window.png" \
    "$project_windows\\inputs\\longsection.lkd"
snapshot about "$pictures_windows\\about-window.png"
rm -rf "$project"
for picture in main-window long-section-window about-window; do
    [ -s "$build/pictures/$picture.png" ] || fail "no picture of the $picture"
    if [ "${LARKSPIRE_WINDOWS_PICTURES:-}" = 1 ]; then
        cp "$build/pictures/$picture.png" "docs/windows-$picture.png"
    fi
done
echo "pictures of the windows under Wine: $build/pictures"
