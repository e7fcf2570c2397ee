#!/usr/bin/env bash
# Runs the real program headless, one or more times over the same data folder, as a player
# starting the game again, and checks the exit status of each run, the files left and the
# lines the last run logged.
# usage: boot_case.sh BINARY [--runs N] [--expect-file PATH]... [--expect-missing PATH]...
#                     [--log-count N TEXT]... -- PROGRAM_ARGS...
# Paths are relative to the run's folder, whose data folder is "data".
set -u
binary=$1
shift
runs=1 files=() missing=() counts=() texts=()
while [[ $# -gt 0 && $1 != "--" ]]; do
  case $1 in
    --runs) runs=$2; shift 2 ;;
    --expect-file) files+=("$2"); shift 2 ;;
    --expect-missing) missing+=("$2"); shift 2 ;;
    --log-count) counts+=("$2"); texts+=("$3"); shift 3 ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
done
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
for ((run = 1; run <= runs; run++)); do
  "$binary" --headless --data-dir "$work/data" "$@" >log.txt 2>&1
  status=$?
  if [[ $status -ne 0 ]]; then
    cat log.txt >&2
    echo "run $run: exit status $status" >&2
    exit 1
  fi
done
failed=0
for f in "${files[@]}"; do
  [[ -s $f ]] || { echo "missing or empty: $f" >&2; failed=1; }
done
for f in "${missing[@]}"; do
  [[ ! -e $f ]] || { echo "should not be there: $f" >&2; failed=1; }
done
for i in "${!counts[@]}"; do
  found=$(grep -cF -- "${texts[$i]}" log.txt)
  [[ $found -eq ${counts[$i]} ]] || { echo "\"${texts[$i]}\" logged $found times, expected ${counts[$i]}" >&2; failed=1; }
done
[[ $failed -eq 0 ]] || cat log.txt >&2
exit $failed
