#!/usr/bin/env bash
# Fails when the committed component reference is not what the program prints now, so the reference
# never drifts from the described types.
# usage: components_reference_test.sh BINARY COMMITTED_REFERENCE
set -u
binary=$1 committed=$2
actual=$(mktemp)
trap 'rm -f "$actual"' EXIT
if ! "$binary" --list-types >"$actual"; then
  echo "posyvale --list-types failed" >&2
  exit 1
fi
if ! cmp -s "$committed" "$actual"; then
  # The start of the difference; the way out last, where it is seen.
  diff -u --label "docs/components.md (committed)" --label "posyvale --list-types (now)" \
    "$committed" "$actual" | head -n 60 >&2
  cat >&2 <<MESSAGE

docs/components.md is stale: a described type, field, default or method changed.
Regenerate it and commit it with your change:

    make docs

(which runs: build/posyvale --list-types > docs/components.md)
On a merge conflict in docs/components.md, take either side, then run make docs.
MESSAGE
  exit 1
fi
exit 0
