#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Renders the window icon's PNG sizes from data/zorkan.svg; run after changing the SVG.
# Needs rsvg-convert (Debian package librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/../data"
for size in 16 32 64; do
    rsvg-convert -w "$size" -h "$size" zorkan.svg -o "zorkan-$size.png"
done
