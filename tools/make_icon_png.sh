#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the program's icon, packaging/bahnwender.svg, to the PNG sizes the
# desktop's icon theme (hicolor) looks for: packaging/icons/<N>x<N>/bahnwender.png.
# The 256-pixel one is also the window's icon. Needs rsvg-convert (package
# librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/../packaging"
for size in 16 24 32 48 64 128 256; do
    mkdir -p "icons/${size}x${size}"
    rsvg-convert --width "$size" --height "$size" --format png bahnwender.svg --output "icons/${size}x${size}/bahnwender.png"
done
