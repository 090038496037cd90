#!/usr/bin/env bash
# Runs every chart program of the gallery, which writes NAME.png, NAME.cairo.png and NAME.svg into the
# output folder, and writes an index.html that shows the three side by side; then runs the programs of the host
# guide in guide/. Fails when a chart or a guide program does.
set -euo pipefail

programs=$1
output=$2
mkdir -p "$output" "$output/looks"
rm -f "$output"/*.png "$output"/*.svg "$output"/index.html "$output"/looks/*.ovk

failed=0
names=()
for program in "$programs"/gallery/gallery_*; do
  [[ -x $program ]] || continue
  if ! "$program" "$output"; then
    echo "gallery: $(basename "$program") failed" >&2
    failed=1
  fi
done
hello=$(realpath "$programs/hello")
(cd "$output" && "$hello") || {
  echo "gallery: hello failed" >&2
  failed=1
}
# The programs of the host guide write their files into a folder of their own.
mkdir -p "$output/guide"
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

{
  cat <<'HEAD'
<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<title>kxsdk gallery</title>
<style>
body { font-family: sans-serif; margin: 24px; color: #222; }
h2 { font-size: 16px; margin: 32px 0 8px; }
.row { display: flex; gap: 16px; }
figure { margin: 0; }
figcaption { font-size: 12px; color: #666; margin-top: 4px; }
img { width: 400px; height: 300px; border: 1px solid #ddd; }
</style>
</head>
<body>
<h1>kxsdk gallery</h1>
<p>Each chart as the bitmap device, the cairo device and the SVG writer draw it.</p>
HEAD
  for name in "${names[@]}"; do
    cat <<ROW
<h2>$name</h2>
<div class="row">
<figure><img src="$name.png" alt="$name, bitmap device"><figcaption>$name.png</figcaption></figure>
<figure><img src="$name.cairo.png" alt="$name, cairo device"><figcaption>$name.cairo.png</figcaption></figure>
<figure><img src="$name.svg" alt="$name, SVG"><figcaption>$name.svg</figcaption></figure>
</div>
ROW
  done
  if [[ -e $output/hello.png ]]; then
    cat <<HELLO
<h2>hello</h2>
<div class="row"><figure><img src="hello.png" alt="hello"><figcaption>examples/hello.c</figcaption></figure></div>
HELLO
  fi
  echo '</body>'
  echo '</html>'
} >"$output/index.html"

echo "gallery: ${#names[@]} charts in $output/index.html"
exit $failed
