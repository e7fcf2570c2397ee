#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for FUZZ_SECONDS (default 30) each, one after another.
# Each starts from its committed seeds (tests/fuzz/corpus/NAME/), with inputs up to its size in
# max-len.txt, and keeps what it learns, and any crashing input, under BUILD/fuzz-runs/NAME/.
# Prints the executions of each target and fails when one of them found a crash. A kept input replays by itself:
#   BUILD/tests/fuzz/fuzz_NAME BUILD/fuzz-runs/NAME/artifacts/crash-...
# Usage: tests/fuzz/run-fuzzers.sh build-asan [NAME...]
set -euo pipefail

build=${1:?usage: run-fuzzers.sh BUILD_DIR [TARGET...]}
shift
seconds=${FUZZ_SECONDS:-30}
here=$(cd "$(dirname "$0")" && pwd)
runs=$build/fuzz-runs

# The targets write a scratch file or two for every input: on a tmpfs that costs no disk.
if [[ -z "${TMPDIR:-}" && -d /dev/shm && -w /dev/shm ]]; then
  export TMPDIR=/dev/shm
fi
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}

names=("$@")
if [[ ${#names[@]} -eq 0 ]]; then
  for program in "$build"/tests/fuzz/fuzz_*; do
    [[ -x $program ]] && names+=("${program##*/fuzz_}")
  done
fi
[[ ${#names[@]} -gt 0 ]] || { echo "no fuzz targets in $build/tests/fuzz" >&2; exit 1; }

status=0
summary=()
for name in "${names[@]}"; do
  work=$runs/$name
  mkdir -p "$work/corpus" "$work/artifacts"
  max_len=$(awk -v name="$name" '$1 == name { print $2 }' "$here/max-len.txt")
  options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
           -max_len="${max_len:-4096}" -artifact_prefix="$work/artifacts/")
  [[ -f $here/dict/$name.dict ]] && options+=(-dict="$here/dict/$name.dict")
  corpora=("$work/corpus")
  [[ -d $here/corpus/$name ]] && corpora+=("$here/corpus/$name")
  echo "fuzzing $name for ${seconds}s (log: $work/fuzz.log)"
  if "$build/tests/fuzz/fuzz_$name" "${options[@]}" "${corpora[@]}" >"$work/fuzz.log" 2>&1; then
    result=ok
  else
    result=FAILED
    status=1
    tail -n 60 "$work/fuzz.log"
  fi
  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/fuzz.log" | tail -n 1)
  per_second=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$work/fuzz.log" | tail -n 1)
  summary+=("$(printf '%-20s %-7s %12s executions %8s/s  max_len %s' "$name" "$result" "${executions:-?}" \
                      "${per_second:-?}" "${max_len:-4096}")")
done
printf '%s\n' "${summary[@]}"
exit $status
