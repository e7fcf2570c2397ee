#!/usr/bin/env bash
# Usage: gameplay_pack_test.sh BUILD/packs content/packs/gameplay ART_PACKAGE_DIR
# Checks the built gameplay pack against its sources: exactly the listed
# pictures at their sizes, the credits and the hand-made files, all under
# "gameplay/", and the version file beside it.
set -euo pipefail
packs=$1
source=$2
art_package=$3
zip=$packs/gameplay.zip
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

[[ -f $zip ]] || { echo "FAIL: $zip is missing"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The pack path of an art name: a plain NAME lies in art/, FOLDER/NAME in its own folder.
entry_of() { [[ $1 == */* ]] && echo "gameplay/$1.png" || echo "gameplay/art/$1.png"; }

# The entries the sources call for.
expected=$work/expected
while read -r name _; do entry_of "$name"; done < <(grep -E '^[[:space:]]*[^#[:space:]]' "$source/art.txt") > "$expected"
# The dress-up and car parts of parts.txt, each at its DEST below gameplay/.
if [[ -f $source/parts.txt ]]; then
    while read -r dest _; do echo "gameplay/$dest"; done < <(grep -E '^[[:space:]]*[^#[:space:]]' "$source/parts.txt") >> "$expected"
fi
echo gameplay/CREDITS.txt >> "$expected"
if [[ -d $source/files ]]; then
    (cd "$source/files" && find . -type f | sed 's|^\./|gameplay/|') >> "$expected"
fi
LC_ALL=C sort -o "$expected" "$expected"

zipinfo -1 "$zip" > "$work/actual"
LC_ALL=C sort -c "$work/actual" 2> /dev/null || fail "the zip's entries are not sorted"
LC_ALL=C sort -o "$work/actual" "$work/actual"
diff -u "$expected" "$work/actual" > "$work/diff" || fail "entries differ from the sources:"$'\n'"$(cat "$work/diff")"

# Pictures and sounds are stored as they are: they are compressed already, and deflating them again
# only slows every unpacking down.
while read -r method name; do
    [[ $method == stor ]] || fail "$name is compressed ($method) instead of stored"
done < <(zipinfo "$zip" | awk '$NF ~ /\.(png|jpe?g|ogg)$/ {print $6, $NF}')

# Each picture is a PNG of the size art.txt gives.
while read -r name svg pixels; do
    # head closes the pipe early, and a missing entry makes unzip fail: both are judged below.
    header=($(unzip -p "$zip" "$(entry_of "$name")" 2> /dev/null | head -c 24 | od -An -tu1 -v || true))
    if [[ ${#header[@]} -ne 24 || "${header[*]:0:8}" != "137 80 78 71 13 10 26 10" ]]; then
        fail "$name.png is not a PNG"
        continue
    fi
    width=$(((header[16] << 24) | (header[17] << 16) | (header[18] << 8) | header[19]))
    height=$(((header[20] << 24) | (header[21] << 16) | (header[22] << 8) | header[23]))
    [[ $width == "$pixels" && $height == "$pixels" ]] || fail "$name.png is ${width}x$height, not $pixels px ($svg)"
done < <(grep -E '^[[:space:]]*[^#[:space:]]' "$source/art.txt")

# The credits travel with the pack, name every picture's source and end with
# the package's licence word for word.
unzip -p "$zip" gameplay/CREDITS.txt | cmp -s - "$source/CREDITS.txt" ||
    fail "gameplay/CREDITS.txt differs from $source/CREDITS.txt"
while read -r name svg pixels; do
    grep -Eq "^[[:space:]]+$name[[:space:]]+$svg\$" "$source/CREDITS.txt" || fail "CREDITS.txt does not credit $name ($svg)"
done < <(grep -E '^[[:space:]]*[^#[:space:]]' "$source/art.txt")
licence_bytes=$(wc -c < "$art_package/LICENSE")
tail -c "$licence_bytes" "$source/CREDITS.txt" | cmp -s - "$art_package/LICENSE" ||
    fail "CREDITS.txt does not end with the package's LICENSE"
package_version=$(sed -n 's/^ *"version": *"\([^"]*\)".*/\1/p' "$art_package/package.json" | head -1)
grep -q "fluentui-emoji, version $package_version," "$source/CREDITS.txt" ||
    fail "CREDITS.txt does not name fluentui-emoji version $package_version"

# The version beside the pack is the committed one.
[[ -f $packs/gameplay.version ]] || fail "gameplay.version is missing"
version=$(tr -d '[:space:]' < "$source/version.txt")
[[ $version =~ ^[1-9][0-9]*$ ]] || fail "version.txt holds \"$version\", not a positive integer"
[[ $(cat "$packs/gameplay.version" 2> /dev/null) == "$version" ]] || fail "gameplay.version is not $version"

if ((failures)); then exit 1; fi
echo "gameplay pack: $(wc -l < "$work/actual") entries match their sources"
