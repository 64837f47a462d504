#!/usr/bin/env bash
# Takes the README's pictures of the windows under a virtual display (Xvfb), with the demo
# project in an ordinary user's home folder (a scratch home for "anna"), so that nothing
# of the build machine is in view. Run it after scripts/build.sh.
#   docs/main-window.png   the main window on the demo project, with a run list
#   docs/about-window.png  the About window
#   docs/quicklong-window.png  the long-section window with the demo road drawn
#   docs/help-window.png   the help window on the guide's page of the main window
# and each at scale 2 (QT_SCALE_FACTOR=2) as docs/NAME-scale2.png.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$(pwd)
bin=$repo/build/bin
[ -x "$bin/main_window_snapshot" ] || { echo "build first: bash scripts/build.sh" >&2; exit 2; }
command -v Xvfb >/dev/null || { echo "Xvfb is missing: bash scripts/setup-debian.sh" >&2; exit 2; }

# Where a private mount namespace can be had, the home folder is /home/anna itself (an
# empty /home of the namespace's own); otherwise a scratch folder stands for it.
if [ -z "${LARKSPIRE_PICTURES_INSIDE:-}" ]; then
    for unshare in "unshare -m" "unshare -rm"; do
        if $unshare true 2>/dev/null; then
            exec env LARKSPIRE_PICTURES_INSIDE=1 $unshare bash "$0" "$@"
        fi
    done
fi

scratch=$(mktemp -d /tmp/larkspire-pictures.XXXXXX)
xvfb_pid=
cleanup() {
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    rm -rf "$scratch"
}
trap cleanup EXIT

home=$scratch/home/anna
if [ -n "${LARKSPIRE_PICTURES_INSIDE:-}" ] && mount -t tmpfs larkspire-pictures /home; then
    home=/home/anna
fi
project=$home/roads/demo-project
program=$home/.config/larkspire
mkdir -p "$project/inputs" "$program"
cp demo/*.lkf demo/*.lkm demo/*.lkd "$project/inputs/"
cp -r "$bin"/*.lng "$bin"/registry.ini "$bin"/QuickLong.lkm "$bin"/guide "$program/"
printf '[Project]\r\nfolder=%s\r\n\r\n[Parameters3]\r\nPrivateMacros=macros/private\r\nProjectMacros=macros/project\r\nPublicMacros=macros/public\r\n' \
    "$project" >"$program/mx.ini"
# The window's place and columns, and the demo source selected, as a user left them.
{
    sed -n '/^\[Language\]/,/^$/p' data/Larkspire.ini
    printf '[Position]\r\nTop=600\r\nLeft=600\r\nWidth=13500\r\nHeight=6600\r\nDir=True\r\n'
    printf 'dirWidth=2700\r\ninpWidth=2100\r\nsubWidth=1700\r\nrunWidth=4000\r\n'
    printf 'SaveSingleFile=1\r\nSaveSeparateFiles=2\r\nLastFile=%s\r\n' "$project/inputs/demo.lkf"
} >"$program/Larkspire.ini"

exec 3>"$scratch/display"
Xvfb -displayfd 3 -screen 0 2560x1600x24 -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do
    [ -s "$scratch/display" ] && break
    sleep 0.1
done
display=:$(head -n1 "$scratch/display")

snapshot() {
    env -i HOME="$home" PATH=/usr/bin:/bin LANG=C.UTF-8 DISPLAY="$display" \
        XDG_RUNTIME_DIR="$scratch" LARKSPIRE_HOME="$program" QT_SCALE_FACTOR="$scale" \
        "$bin/main_window_snapshot" "$@"
}
# The demo road in the project, for the long-section window's drawing.
env -i HOME="$home" PATH=/usr/bin:/bin LANG=C.UTF-8 LARKSPIRE_HOME="$program" \
    "$bin/larkspire" "$project/inputs/longsection.lkf" >/dev/null
for scale in 1 2; do
    suffix=$([ "$scale" = 1 ] && echo "" || echo "-scale$scale")
    snapshot window "$repo/docs/main-window$suffix.png" "$project/inputs/demo.lkf [north]" \
        "$project/inputs/demo.lkf"
    snapshot about "$repo/docs/about-window$suffix.png"
    snapshot quicklong "$repo/docs/quicklong-window$suffix.png" "$project/inputs/longsection.lkd"
    snapshot help "$repo/docs/help-window$suffix.png"
done
for picture in main-window about-window quicklong-window; do
    cp "$repo/docs/$picture.png" "$repo/data/guide/en/$picture.png"
done
echo "pictures written: docs/{main,about,quicklong,help}-window{,-scale2}.png"
