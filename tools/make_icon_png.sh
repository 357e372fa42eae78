#!/usr/bin/env bash
# Renders the program's icon, packaging/bahnwender.svg, to the 256-pixel PNG
# beside it (ImageMagick).
set -euo pipefail
cd "$(dirname "$0")/../packaging"
convert -background none bahnwender.svg -resize 256x256 -depth 8 bahnwender.png
