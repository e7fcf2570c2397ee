#!/usr/bin/env bash
# Runs the real program headless and checks its exit status and the files it leaves.
# usage: run_case.sh BINARY EXPECTED_STATUS [--expect-file PATH]... -- PROGRAM_ARGS...
set -u
binary=$1 expected=$2
shift 2
files=()
while [[ $# -gt 0 && $1 != "--" ]]; do
  [[ $1 == "--expect-file" ]] && files+=("$2") && shift
  shift
done
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
"$binary" --headless --data-dir "$work/data" "$@"
status=$?
if [[ $status -ne $expected ]]; then
  echo "exit status $status, expected $expected" >&2
  exit 1
fi
for f in "${files[@]}"; do
  if [[ ! -s $f ]]; then
    echo "missing or empty: $f" >&2
    exit 1
  fi
done
exit 0
