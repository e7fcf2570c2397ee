#!/usr/bin/env bash
# A timed run of the real program in a window under a virtual display: the time from start
# to the menu on a later start (the pack already current), and the time from SIGTERM, which
# ends the run as closing the window does, to the end of the process.
# usage: bench/timed_start_and_quit.sh [BINARY] [RUNS]; needs xvfb-run.
set -u
binary=${1:-build/posyvale}
runs=${2:-5}
if [[ -z ${POSY_BENCH_INSIDE_X:-} ]]; then
  POSY_BENCH_INSIDE_X=1 exec xvfb-run -a -s "-screen 0 1280x720x24" "$0" "$binary" "$runs"
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo '[{"until_scene": "Menu", "max_frames": 100000}, {"expect_scene": "Menu"}]' >"$work/to_menu.json"
now() { date +%s.%N; }
# The first start fetches and unpacks the pack; the timed starts find it current.
"$binary" --data-dir "$work/data" --script "$work/to_menu.json" >/dev/null 2>&1 || exit 1
for ((run = 1; run <= runs; run++)); do
  start=$(now)
  "$binary" --data-dir "$work/data" --script "$work/to_menu.json" >/dev/null 2>&1 || exit 1
  echo "start to menu (and out): $(echo "$(now) - $start" | bc) s"
done
for ((run = 1; run <= runs; run++)); do
  "$binary" --data-dir "$work/data" >/dev/null 2>&1 &
  pid=$!
  sleep 2
  asked=$(now)
  kill -TERM "$pid"
  wait "$pid"
  echo "quit after SIGTERM: $(echo "$(now) - $asked" | bc) s (status $?)"
done
