#!/usr/bin/env bash
# Usage: make_zip.sh MANIFEST OUT.zip
# Zips the files a manifest lists, one "ENTRY<TAB>SOURCE" a line, so that the
# same inputs always give the same bytes: entries sorted, no directory
# entries, no extra attributes, one fixed time and mode for every file.
# The sources are copied to a scratch folder first, so their own times (which
# make relies on) are left alone.
set -euo pipefail

manifest=$(realpath "$1")
out=$(realpath -m "$2")
scratch=$(mktemp -d "$out.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

while IFS=$'\t' read -r entry source; do
    [[ -n "$entry" ]] || continue
    mkdir -p "$scratch/files/$(dirname "$entry")"
    cp "$source" "$scratch/files/$entry"
done < "$manifest"

export TZ=UTC LC_ALL=C
find "$scratch/files" -type f -exec chmod 644 {} + -exec touch -d '1980-01-01 00:00:00' {} +
# Pictures and sounds are compressed already: storing them makes unpacking far cheaper for a few
# percent of size. (zip skips the suffix list under -9, so the default level deflates the rest.)
(cd "$scratch/files" && cut -f1 "$manifest" | sed '/^$/d' | sort |
    zip -q -X -D -n .png:.jpg:.jpeg:.ogg "$scratch/out.zip" -@)
mv -f "$scratch/out.zip" "$out"
