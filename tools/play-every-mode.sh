#!/usr/bin/env bash
# Plays every mode of the game headless, as its end-to-end scripts do: each chain of scripts from a
# fresh data folder (a child's first start, then the later starts of the chain). Each run writes
# OUT/reportN.tsv (the program's --frame-report) and OUT/shots/SCENE.png (a picture of every scene
# it visits). A failed run is reported and the others go on; the exit status counts the failures.
# usage: tools/play-every-mode.sh BINARY SIZE OUT
set -u
binary=$(realpath "$1") size=$2 out=$3
scripts=$(cd "$(dirname "$0")/../tests/e2e/scripts" && pwd)
# A new mode adds its chain here: its first-start script, then the scripts of its later starts.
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
  "diving_course"
  "dance_first_start"
  "shell_first_run shell_second_run"
  "dressup_first_start cars_showroom_garage dressup_cars_restart"
)
mkdir -p "$out/shots"
out=$(realpath "$out")
# The scripts' own screenshots land in the folder the program runs in.
cd "$out" || exit 1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
run=0 failed=0
for chain in "${chains[@]}"; do
  rm -rf "$data/data"
  for script in $chain; do
    run=$((run + 1))
    if ! "$binary" --headless --size "$size" --data-dir "$data/data" --script "$scripts/$script.json" \
      --frames 100000 --frame-report "$out/report$run.tsv" --scene-screenshots "$out/shots" \
      >"$out/log$run.txt" 2>&1; then
      echo "$script: the run failed ($out/log$run.txt):" >&2
      tail -3 "$out/log$run.txt" >&2
      failed=$((failed + 1))
    fi
  done
done
exit "$failed"
