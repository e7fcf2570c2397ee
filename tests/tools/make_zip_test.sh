#!/usr/bin/env bash
# Usage: make_zip_test.sh tools/pack/make_zip.sh
# The pack zip must come out byte for byte the same from the same inputs,
# whatever their times, modes and the order of the manifest, and must leave
# the sources' own times (which make relies on) alone.
set -euo pipefail
make_zip=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

mkdir -p "$work/src/deep"
printf 'first\n' > "$work/src/one.txt"
printf '{"a": 1}\n' > "$work/src/deep/two.json"
# Big and repetitive, so deflating would shrink it: only the suffix keeps it stored.
head -c 4096 /dev/zero | tr '\0' 'P' > "$work/src/three.png"
printf 'gameplay/z.txt\t%s\ngameplay/a/two.json\t%s\ngameplay/art/three.png\t%s\n' \
    "$work/src/one.txt" "$work/src/deep/two.json" "$work/src/three.png" > "$work/manifest"

chmod 600 "$work/src/one.txt"
touch -d '2001-02-03 04:05:06' "$work/src/one.txt"
bash "$make_zip" "$work/manifest" "$work/first.zip"
[[ $(stat -c %Y "$work/src/one.txt") == $(date -d '2001-02-03 04:05:06' +%s) ]] ||
    fail "the zip step changed a source's time"

# Same files with other times, modes and manifest order, into an existing zip.
chmod 755 "$work/src/one.txt"
touch "$work/src/one.txt" "$work/src/deep/two.json"
tac "$work/manifest" > "$work/manifest.reversed"
cp "$work/first.zip" "$work/second.zip"
printf 'stale\n' > "$work/stale.txt"
(cd "$work" && zip -q second.zip stale.txt)
bash "$make_zip" "$work/manifest.reversed" "$work/second.zip"
cmp -s "$work/first.zip" "$work/second.zip" || fail "the same inputs gave different zips"

expected=$'gameplay/a/two.json\ngameplay/art/three.png\ngameplay/z.txt'
[[ $(zipinfo -1 "$work/first.zip") == "$expected" ]] ||
    fail "entries are not exactly the manifest's, sorted, without folders: $(zipinfo -1 "$work/first.zip" | tr '\n' ' ')"
[[ $(unzip -p "$work/first.zip" gameplay/a/two.json) == '{"a": 1}' ]] || fail "an entry's content differs"

details=$(zipinfo -v "$work/first.zip")
[[ $(grep -c 'length of extra field: *0 bytes' <<< "$details") == 3 ]] || fail "entries carry extra attributes"
[[ $(grep -c 'Unix file attributes (100644 octal)' <<< "$details") == 3 ]] || fail "entries do not all have mode 644"
[[ $(grep -c 'file last modified on (DOS date/time): *1980 Jan 1 00:00:00' <<< "$details") == 3 ]] ||
    fail "entries do not all have the fixed time"
[[ $(zipinfo "$work/first.zip" gameplay/art/three.png | awk '{print $6}') == stor ]] ||
    fail "PNGs are compressed again instead of stored"

[[ -z $(find "$work" -maxdepth 1 -name '*.zip.*') ]] || fail "the zip step left its scratch folder"

if ((failures)); then exit 1; fi
echo "make_zip: reproducible and clean"
