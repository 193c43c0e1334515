#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
# SPDX-License-Identifier: GPL-3.0-or-later
# Draws the header and footer strips of the worksheet pages: a soft band with
# small coloured shapes and numbers. The JPEG files are committed; run this
# only to change the pictures.
set -euo pipefail
cd "$(dirname "$0")"
font=/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf
# Comic Neue draws its operator signs small; these come from Liberation Sans.
signs=/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf
colours=("#f28b82" "#fbbc04" "#81c995" "#78a9ff" "#c58af9" "#ff9e80")

# strip FILE WIDTH HEIGHT REACH BAND SYMBOLS...: a rounded band across the
# middle with a row of shapes, each carrying one symbol. Band and shapes
# reach REACH pixels from the left; the rest of the strip stays white (on
# the footers it holds the sheet code).
strip() {
  local file=$1 w=$2 h=$3 reach=$4 band=$5
  shift 5
  local symbols=("$@")
  local n=${#symbols[@]}
  local mid=$((h / 2))
  local r=$(((h - 10) / 2))
  local draw=(-fill "$band" -draw "roundrectangle 2,$((mid - r - 2)) $((reach - 3)),$((mid + r + 2)) 9,9")
  local step=$(((reach - 20) / n))
  local i
  for ((i = 0; i < n; i++)); do
    local x=$((10 + step * i + step / 2))
    local c=${colours[$((i % ${#colours[@]}))]}
    local face=$font
    if ((i % 2 == 0)); then
      draw+=(-fill "$c" -draw "circle $x,$mid $((x + r)),$mid")
    else
      draw+=(-fill "$c" -draw "roundrectangle $((x - r)),$((mid - r)) $((x + r)),$((mid + r)) 3,3")
      [[ ${symbols[$i]} =~ [0-9] ]] || face=$signs
    fi
    # Centred on the shape: offsets from the middle of the picture.
    local dx=$((x - w / 2)) dy=$((mid - h / 2))
    draw+=(-fill white -font "$face" -pointsize $((r * 2 - 3)) -gravity Center
           -annotate "$(printf '%+d%+d' "$dx" "$dy")" "${symbols[$i]}")
  done
  /usr/bin/convert -size "${w}x${h}" xc:white "${draw[@]}" -strip -quality 92 \
    -sampling-factor 1x1 "$file"
}

strip a4_header.jpg 704 30 704 "#e3f2fd" 1 + 2 − 3 × 4 ÷ 5 + 6 − 7 × 8 ÷ 9 + 0 − 1 × 2 ÷ 3 + 4
strip a4_footer.jpg 700 31 395 "#fff3e0" 1 2 3 4 5 6 7 8 9 0 1 2
strip a5_header.jpg 408 30 408 "#e3f2fd" 1 + 2 − 3 × 4 ÷ 5 + 6 − 7 ×
strip a5_footer.jpg 406 25 205 "#fff3e0" 1 2 3 4 5 6
