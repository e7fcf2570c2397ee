#!/usr/bin/env bash
# One frame budget for every scene: the real program, headless at 1280x720, plays each mode's
# end-to-end scripts (each chain from a fresh data folder, as a child's first start), and reports
# per scene the frames played, the median, 99th percentile and worst update+render time of a frame
# (the worst over the runs), the worst frame that loaded the scene, and the program's peak memory.
# usage: bench/frame_budget.sh [BINARY] [SIZE]
set -u
binary=${1:-build/posyvale}
size=${2:-1280x720}
scripts=$(cd "$(dirname "$0")/../tests/e2e/scripts" && pwd)
chains=(
  "playroom_first_start"
  "livingroom_first_start livingroom_restart"
  "garden_visit"
  "toyroom_visit"
  "artroom_visit gallery_restart"
  "supermarket_aisle"
  "supermarket_list"
  "supermarket_lanes"
  "supermarket_scanner_card"
  "supermarket_scanner_cash"
  "supermarket_cashier"
  "stocking_restock"
  "stocking_rotten"
  "whackamole_first_start catching_course"
  "shell_first_run shell_second_run"
  "dressup_first_start cars_showroom_garage dressup_cars_restart"
)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
run=0
for chain in "${chains[@]}"; do
  data="$work/data$run"
  for script in $chain; do
    run=$((run + 1))
    if ! "$binary" --headless --size "$size" --data-dir "$data" --script "$scripts/$script.json" \
      --frames 100000 --frame-report "$work/report$run.tsv" >"$work/log$run.txt" 2>&1; then
      echo "$script: the run failed (see its log below)" >&2
      tail -5 "$work/log$run.txt" >&2
    fi
  done
done
cat "$work"/report*.tsv | awk -F'\t' '
  $1 == "scene" { next }
  $1 == "peak_memory_mb" { if ($2 > peak) peak = $2; next }
  {
    if (!($1 in frames)) order[++n] = $1
    frames[$1] += $2
    if ($3 > median[$1]) median[$1] = $3
    if ($4 > p99[$1]) p99[$1] = $4
    if ($5 > worst[$1]) worst[$1] = $5
    if ($8 > load[$1]) load[$1] = $8
  }
  END {
    printf "%-22s %7s %10s %10s %10s %12s\n", "scene", "frames", "median ms", "p99 ms", "worst ms", "load ms"
    for (i = 1; i <= n; i++) {
      s = order[i]
      printf "%-22s %7d %10.2f %10.2f %10.2f %12.1f\n", s, frames[s], median[s], p99[s], worst[s], load[s]
    }
    printf "peak memory of the program: %.1f MB\n", peak
  }'
