#!/usr/bin/env bash
# Renders the program's icon (src/mainwindow/icons/svg/larkspire.svg) into larkspire.ico at
# the sizes Explorer, the Start menu and the task bar ask for, each image kept as PNG
# inside the .ico. Needs rsvg-convert (Debian: librsvg2-bin) and python3; run it after
# changing the icon.
set -euo pipefail
cd "$(dirname "$0")"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
sizes=(16 24 32 48 64 256)
for size in "${sizes[@]}"; do
    rsvg-convert -w "$size" -h "$size" ../../src/mainwindow/icons/svg/larkspire.svg \
        -o "$scratch/$size.png"
done
python3 - "$scratch" "${sizes[@]}" <<'PY'
import struct, sys
folder, sizes = sys.argv[1], [int(s) for s in sys.argv[2:]]
images = [open(f"{folder}/{s}.png", "rb").read() for s in sizes]
header = struct.pack("<HHH", 0, 1, len(images))
offset = len(header) + 16 * len(images)
entries = b""
for size, data in zip(sizes, images):
    side = 0 if size >= 256 else size  # 0 stands for 256
    entries += struct.pack("<BBBBHHII", side, side, 0, 0, 1, 32, len(data), offset)
    offset += len(data)
with open("larkspire.ico", "wb") as out:
    out.write(header + entries + b"".join(images))
PY
echo "larkspire.ico written"
