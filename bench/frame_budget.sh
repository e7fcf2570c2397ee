#!/usr/bin/env bash
# One frame budget for every scene: the real program, headless, plays every mode's end-to-end
# scripts (tools/play-every-mode.sh) and this reports per scene the frames played, the median,
# 99th percentile and worst update+render time of a frame (the worst over the runs), the worst
# frame that loaded the scene, and the program's peak memory over all the runs. A run that passes
# through a scene in under 30 frames counts for its worst frame only: a median of a few frames
# right after a load says nothing about play.
# usage: bench/frame_budget.sh [BINARY] [SIZE]
set -u
binary=${1:-build/posyvale}
size=${2:-1280x720}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bash "$(dirname "$0")/../tools/play-every-mode.sh" "$binary" "$size" "$work"
cat "$work"/report*.tsv | awk -F'\t' '
  $1 == "scene" { next }
  $1 == "peak_memory_mb" { if ($2 > peak) peak = $2; next }
  {
    if (!($1 in frames)) order[++n] = $1
    frames[$1] += $2
    if ($2 >= 30 && $3 > median[$1]) median[$1] = $3
    if ($2 >= 30 && $4 > p99[$1]) p99[$1] = $4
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
