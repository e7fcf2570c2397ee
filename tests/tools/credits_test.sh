#!/usr/bin/env bash
# Usage: credits_test.sh PROGRAM CREDITS_DIR
# The credits screen's list names every shared library the program loads, and every entry's
# licence text is there and not empty; the fonts, the voices and the emoji package are in it.
set -euo pipefail
program=$1 credits=$2
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

index=$credits/credits.txt
[[ -s $index ]] || { echo "FAIL: $index is missing or empty"; exit 1; }

declare -A listed=()
while IFS=$'\t' read -r name file detail; do
  [[ -s $credits/$file ]] || fail "$name: its licence $file is missing or empty"
  IFS=',' read -ra parts <<<"$detail"
  for part in "${parts[@]}"; do listed[${part// /}]=$name; done
  listed[$name]=$name
done <"$index"

while read -r library; do
  [[ -n ${listed[$(basename "$library")]:-} ]] || fail "the program loads $library, which has no entry"
done < <(ldd "$program" | awk '$2 == "=>" && $3 ~ /^\// {print $3} $1 ~ /^\// {print $1}')

for part in fonts-dejavu-core fonts-droid-fallback espeak-ng fluentui-emoji; do
  [[ -n ${listed[$part]:-} ]] || fail "$part has no entry"
done
grep -q "MIT" "$credits/licences/fluentui-emoji.txt" || fail "the emoji package's licence is not its MIT text"

[[ $failures -eq 0 ]] || { echo "$failures failure(s)"; exit 1; }
echo "credits cover the program"
