#!/usr/bin/env bash
# The peak memory and wall time of a run whose piece is one GENIO block of a single string
# of many points (3,000,000 unless told), as a user's survey import runs it: the source is
# the block itself, compiled and run by the embedded engine. The points are stored as they
# stream in, in the bytes the store keeps, so the peak grows by tens of bytes a point.
#
#     bench/genio_block_memory.sh [build folder] [points]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
points=${2:-3000000}
program=$build/bin/larkspire
command -v /usr/bin/time >/dev/null || { echo "/usr/bin/time is missing: run scripts/setup-debian.sh" >&2; exit 2; }
[ -x "$program" ] || { echo "$program is missing: build first" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/larkspire-genio-XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home" "$work/project"
for file in Larkspire.ini English.lng registry.ini; do cp "$build/bin/$file" "$work/home/"; done
printf '[Project]\r\nfolder=%s\r\n' "$work/project" >"$work/home/mx.ini"
awk -v n="$points" 'BEGIN {
    printf "crea,first\r\ngeni,ground\r\n080,GS01\r\n"
    for (i = 0; i < n; i++) printf "%12.3f%12.3f%12.3f%12.3f\r\n", 1000 + i, 2000, 100, i
    printf "999999.999       0\r\n999\r\n"
}' >"$work/block.lkf"
env -u DISPLAY -u WAYLAND_DISPLAY LARKSPIRE_HOME="$work/home" \
    /usr/bin/time -f '%e %M' -o "$work/time.txt" "$program" "$work/block.lkf"
read -r wall peak <"$work/time.txt"
echo "$points point lines in one GENIO block: ${wall} s, peak $((peak / 1024)) MB"
