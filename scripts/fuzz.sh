#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for SECONDS each, JOBS at a time, from the seeds that the build's seed
# writer makes and the kept regressions. Each target's corpus grows in FOLDER/corpus/NAME; what it finds goes
# to FOLDER/findings/NAME/ and its log to FOLDER/logs/NAME.log.
#
#   scripts/fuzz.sh FOLDER SECONDS [JOBS]
set -euo pipefail
folder=$1 seconds=$2 jobs=${3:-3}
root=$(cd "$(dirname "$0")/.." && pwd)
export ASAN_SYMBOLIZER_PATH=${ASAN_SYMBOLIZER_PATH:-$(command -v llvm-symbolizer-16 || command -v llvm-symbolizer)}

"$folder/fuzz/kxsdk_fuzz_seeds" "$folder/fuzz/seeds"
mkdir -p "$folder/logs"

run_one() {
  local program=$1 name=${1##*/fuzz_}
  local corpus=$folder/corpus/$name findings=$folder/findings/$name
  mkdir -p "$corpus" "$findings"
  local inputs=("$corpus" "$folder/fuzz/seeds/$name")
  [[ -d $root/fuzz/regressions/$name ]] && inputs+=("$root/fuzz/regressions/$name")
  if "$program" -max_total_time="$seconds" -timeout=10 -malloc_limit_mb=1024 -print_final_stats=1 \
    -artifact_prefix="$findings/" "${inputs[@]}" >"$folder/logs/$name.log" 2>&1; then
    echo "$name: clean, $(grep -o 'stat::number_of_executed_units: *[0-9]*' "$folder/logs/$name.log" |
      grep -o '[0-9]*$') executions, $(grep -o 'cov: [0-9]*' "$folder/logs/$name.log" | tail -1)"
  else
    echo "$name: FOUND A FAULT, see $folder/logs/$name.log and $findings/"
    return 1
  fi
}
export -f run_one
export folder seconds root
find "$folder/fuzz" -maxdepth 1 -name 'fuzz_*' -type f -executable | sort |
  xargs -P "$jobs" -I{} bash -c 'run_one {}'
