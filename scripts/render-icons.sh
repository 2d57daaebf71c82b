#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Renders the window icon's sizes from data/zorkan.svg; run after changing the SVG.
# They are raw pixels (8 bits each of red, green, blue, alpha, row by row, no header), so
# that the game builds its icon at start-up without an image decoder.
# Needs rsvg-convert (Debian package librsvg2-bin) and ImageMagick's convert (imagemagick).
set -euo pipefail
cd "$(dirname "$0")/../data"
for size in 16 32 64; do
    rsvg-convert -w "$size" -h "$size" zorkan.svg | convert png:- -depth 8 "rgba:zorkan-$size.rgba"
done
