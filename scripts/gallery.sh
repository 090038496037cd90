#!/usr/bin/env bash
# Runs every chart program of the gallery, which writes NAME.png, NAME.cairo.png and NAME.svg into the
# output folder, and writes an index.html that shows the three side by side; runs the catalogue, which draws
# every variant of the type catalogue into catalogue/, and writes catalogue.html that shows those; then runs
# the programs of the host guide in guide/, whose pictures the index shows too. Fails when a chart, the
# catalogue or a guide program does, or when hello draws other pixels than docs/hello.png.
set -euo pipefail

programs=$1
output=$2
if [[ -z $output ]]; then
  echo "gallery: no output folder given" >&2
  exit 2
fi
# Each run starts from empty folders of its own, so that no picture of a program that is gone, or of another
# checkout, stays and shows in the index. Only the folders and the kinds of file that the run writes go.
rm -rf "$output/looks" "$output/catalogue" "$output/guide"
mkdir -p "$output" "$output/looks" "$output/catalogue" "$output/guide"
rm -f "$output"/*.png "$output"/*.svg "$output"/*.html

failed=0
names=()
for program in "$programs"/gallery/gallery_*; do
  [[ -x $program ]] || continue
  if ! "$program" "$output"; then
    echo "gallery: $(basename "$program") failed" >&2
    failed=1
  fi
done
"$programs/catalogue" "$output/catalogue" || {
  echo "gallery: the catalogue failed" >&2
  failed=1
}
hello=$(realpath "$programs/hello")
(cd "$output" && "$hello") || {
  echo "gallery: hello failed" >&2
  failed=1
}
# The README shows docs/hello.png as what hello.c draws, so the two must hold the same pixels.
"$(dirname "$0")/same-pixels.py" "$(dirname "$0")/../docs/hello.png" "$output/hello.png" || {
  echo "gallery: docs/hello.png is not what examples/hello.c draws; redraw it with hello" >&2
  failed=1
}
# The programs of the host guide write their files into a folder of their own.
for program in "$programs"/guide/guide_*; do
  [[ -x $program ]] || continue
  program=$(realpath "$program")
  (cd "$output/guide" && "$program" >/dev/null) || {
    echo "gallery: $(basename "$program") failed" >&2
    failed=1
  }
done

for picture in "$output"/*.cairo.png; do
  [[ -e $picture ]] || continue
  name=$(basename "$picture" .cairo.png)
  names+=("$name")
done

# The head of a page: its title and a line under it.
page_head() {
  cat <<HEAD
<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<title>$1</title>
<style>
body { font-family: sans-serif; margin: 24px; color: #222; }
h2 { font-size: 16px; margin: 32px 0 8px; }
.row { display: flex; gap: 16px; }
figure { margin: 0; }
figcaption { font-size: 12px; color: #666; margin-top: 4px; }
img { width: $2px; height: $3px; border: 1px solid #ddd; }
</style>
</head>
<body>
<h1>$1</h1>
<p>$4</p>
HEAD
}

# One row of a page: a heading and the three pictures of STEM (a path without its endings).
picture_row() {
  local heading=$1 stem=$2 caption
  caption=$(basename "$stem")
  cat <<ROW
<h2>$heading</h2>
<div class="row">
<figure><img src="$stem.png" alt="$heading, bitmap device"><figcaption>$caption.png</figcaption></figure>
<figure><img src="$stem.cairo.png" alt="$heading, cairo device"><figcaption>$caption.cairo.png</figcaption></figure>
<figure><img src="$stem.svg" alt="$heading, SVG"><figcaption>$caption.svg</figcaption></figure>
</div>
ROW
}

{
  page_head "kxsdk gallery" 400 300 \
    'Each chart as the bitmap device, the cairo device and the SVG writer draw it. <a href="catalogue.html">The catalogue</a> shows every variant of the type catalogue.'
  for name in "${names[@]}"; do
    picture_row "$name" "$name"
  done
  if [[ -e $output/hello.png ]]; then
    cat <<HELLO
<h2>hello</h2>
<div class="row"><figure><img src="hello.png" alt="hello"><figcaption>examples/hello.c</figcaption></figure></div>
HELLO
  fi
  # The pictures of the host guide's programs, one row each.
  for picture in "$output"/guide/*.png; do
    [[ -e $picture ]] || continue
    name=$(basename "$picture" .png)
    cat <<GUIDE
<h2>guide: $name</h2>
<div class="row"><figure><img src="guide/$name.png" alt="$name"><figcaption>examples/guide/, $name.png</figcaption></figure></div>
GUIDE
  done
  echo '</body>'
  echo '</html>'
} >"$output/index.html"

variants=0
{
  page_head "kxsdk catalogue" 480 360 \
    'Every variant of the type catalogue at 480 by 360 pixels, as the bitmap device, the cairo device and the SVG writer draw it. Back to <a href="index.html">the gallery</a>.'
  if [[ -e $output/catalogue/catalogue.tsv ]]; then
    while IFS=$'\t' read -r number stem title; do
      picture_row "$number: $title" "catalogue/$stem"
      variants=$((variants + 1))
    done <"$output/catalogue/catalogue.tsv"
  fi
  echo '<p><a href="index.html">Back to the gallery</a></p>'
  echo '</body>'
  echo '</html>'
} >"$output/catalogue.html"

echo "gallery: ${#names[@]} charts in $output/index.html, $variants variants in $output/catalogue.html"
exit $failed
