#!/usr/bin/env bash
# Runs every fuzz target of a build of the `fuzz` preset for FUZZ_SECONDS each, FUZZ_JOBS at a time, from the
# seeds that fuzz_seeds writes. Each target keeps its corpus in build/fuzz/corpus/<target>/, and a crash,
# leak, time-out or oversized allocation in build/fuzz/findings/<target>/; the log of a run is
# build/fuzz/logs/<target>.log. Usage: fuzz/run.sh [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/fuzz
seconds=${FUZZ_SECONDS:-60}
jobs=${FUZZ_JOBS:-3}
targets=("$@")
if ((${#targets[@]} == 0)); then
  for program in "$build"/fuzz/fuzz_*; do
    name=${program##*/fuzz_}
    [[ $name == seeds ]] || targets+=("$name")
  done
fi

mkdir -p "$build/seeds" "$build/logs"
"$build/fuzz/fuzz_seeds" "$build/seeds" >/dev/null

run() {
  local name=$1 corpus=$build/corpus/$1 findings=$build/findings/$1/
  local inputs=("$corpus" "$build/seeds/$name")
  [[ -d fuzz/regressions/$name ]] && inputs+=("fuzz/regressions/$name")
  mkdir -p "$corpus" "$findings"
  if "$build/fuzz/fuzz_$name" "${inputs[@]}" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=1024 \
    -artifact_prefix="$findings" -print_final_stats=1 >"$build/logs/$name.log" 2>&1; then
    echo "$name: $(grep -E '^stat::number_of_executed_units' "$build/logs/$name.log" | awk '{print $2}') runs," \
      "$(grep -oE 'cov: [0-9]+ ft: [0-9]+' "$build/logs/$name.log" | tail -1)"
  else
    echo "$name: FAILED, see $build/logs/$name.log and $findings"
    return 1
  fi
}

status=0
running=0
for name in "${targets[@]}"; do
  run "$name" &
  if ((++running >= jobs)); then
    wait -n || status=1
    ((running--))
  fi
done
while ((running > 0)); do
  wait -n || status=1
  ((running--))
done
exit $status
