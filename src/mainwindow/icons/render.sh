#!/usr/bin/env bash
# Renders the icons of svg/ into the PNG files that icons.qrc holds, at their own size
# and at twice that size for high-resolution screens (name@2x.png, which Qt picks by
# itself). Needs rsvg-convert (Debian: librsvg2-bin); run it after changing an SVG.
set -euo pipefail
cd "$(dirname "$0")"
{
    echo '<!DOCTYPE RCC><RCC version="1.0">'
    echo '<qresource prefix="/icons">'
    for svg in svg/*.svg; do
        name=$(basename "$svg" .svg)
        size=$(sed -n 's/.*<svg[^>]* width="\([0-9]*\)".*/\1/p' "$svg" | head -1)
        rsvg-convert -w "$size" -h "$size" "$svg" -o "$name.png"
        rsvg-convert -w $((size * 2)) -h $((size * 2)) "$svg" -o "$name@2x.png"
        echo "    <file>$name.png</file>"
        echo "    <file>$name@2x.png</file>"
    done
    echo '</qresource>'
    echo '</RCC>'
} > icons.qrc
