#!/usr/bin/env bash
# Draws every chart of the gallery and every variant of the catalogue on the three devices, as they are and
# with more switched on (examples/switched_on.h), each at its own size and at 60 percent of it, renders the
# SVGs with librsvg, and reports how far the devices agree (tools/device_agreement). The pies of all three
# take the oblique view of the antialiased bitmap export. Fails when a pair listed in ENFORCED disagrees on a
# chart that EXCEPTED does not name for it.
set -euo pipefail

programs=$1
output=$2
# The pairs whose agreement is held on every chart.
ENFORCED=(bitmap-cairo bitmap-svg cairo-svg)
# The charts that a pair may draw otherwise, each for a reason that the README's "What it doesn't do" gives:
# PAIR:CHART, CHART a chart's name or a folder's and a chart's.
EXCEPTED=(
)

rm -rf "$output"
mkdir -p "$output"
export KX_GALLERY_OBLIQUE=1
runs=()
for scale in 100 60; do
  for switched in 0 1; do
    folder="$output/scale$scale-switched$switched"
    mkdir -p "$folder/looks"
    for program in "$programs"/gallery/gallery_* "$programs/catalogue"; do
      [[ -x $program ]] && runs+=("$scale $switched $program $folder")
    done
  done
done
# Each program writes its files; three run at once.
printf '%s\n' "${runs[@]}" | xargs -P 3 -L 1 bash -c 'KX_GALLERY_SCALE=$0 KX_GALLERY_SWITCHED=$1 "$2" "$3" >/dev/null'
find "$output" -name '*.svg' -print0 | xargs -0 -P 3 -n 16 bash -c 'for svg; do rsvg-convert -b white "$svg" -o "$svg.png"; done' _
enforce=()
for pair in "${ENFORCED[@]}"; do enforce+=(--enforce "$pair"); done
for chart in "${EXCEPTED[@]}"; do enforce+=(--except "$chart"); done
"$programs/../tools/device_agreement/device_agreement" "${enforce[@]}" --table "$output/agreement.tsv" "$output"/scale*
