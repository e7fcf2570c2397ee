#!/usr/bin/env bash
# make_credits.sh PROGRAM OUT_DIR SOURCE_DIR EMOJI_PACKAGE: the credits the game shows, made from
# what the program really is. OUT_DIR/credits.txt lists one part a line, "NAME<TAB>FILE<TAB>DETAIL",
# FILE being its full licence text below OUT_DIR: the pack's own credits, the emoji package, the
# voices, the fonts, then every shared library the program loads, by the Debian package it comes
# from and that package's copyright file. A library no package owns stops the build, so nothing
# the program loads goes uncredited.
set -euo pipefail
program=$1 out=$2 source=$3 emoji=$4

work=$(mktemp -d "${out%/}.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/licences"
index=$work/credits.txt
: >"$index"

# NAME FILE DETAIL SOURCE: one entry, its licence copied in.
entry() {
  local name=$1 file=$2 detail=$3 from=$4
  if [[ ! -r $from ]]; then
    echo "make_credits.sh: $name: $from is missing" >&2
    exit 1
  fi
  cp "$from" "$work/licences/$file"
  printf '%s\t%s\t%s\n' "$name" "licences/$file" "$detail" >>"$index"
}

# A package's copyright file; a documentation folder may be a link to another package's.
copyright() {
  readlink -f "/usr/share/doc/$1/copyright"
}

entry "Posyvale pictures" pack-credits.txt "the gameplay pack: pictures and sounds" \
  "$source/content/packs/gameplay/CREDITS.txt"
entry "fluentui-emoji" fluentui-emoji.txt \
  "$(sed -n 's/^ *"version": "\(.*\)",$/version \1/p' "$emoji/package.json"), MIT; the game's pictures" \
  "$emoji/LICENSE"
entry "espeak-ng" espeak-ng.txt "the voices the spoken lines are made with" "$(copyright espeak-ng-data)"
entry "fonts-dejavu-core" fonts-dejavu-core.txt "DejaVu Sans: Latin, Cyrillic and Arabic letters" \
  "$(copyright fonts-dejavu-core)"
entry "fonts-droid-fallback" fonts-droid-fallback.txt "Droid Sans Fallback: Chinese and Japanese" \
  "$(copyright fonts-droid-fallback)"

# The libraries, each under every name dpkg may know it by (merged /usr: /lib or /usr/lib).
mapfile -t libraries < <(ldd "$program" | awk '$2 == "=>" && $3 ~ /^\// {print $3} $1 ~ /^\// {print $1}' | sort -u)
queries=()
for library in "${libraries[@]}"; do
  for path in "$library" "$(readlink -f "$library")"; do
    case $path in
      /usr/*) queries+=("$path" "${path#/usr}") ;;
      *) queries+=("$path" "/usr$path") ;;
    esac
  done
done
owners=$(dpkg -S "${queries[@]}" 2>/dev/null || true)

declare -A package_of=() libraries_of=()
while IFS= read -r line; do
  [[ $line =~ ^([^:]+)(:[^:]+)?:\ (/.*)$ ]] || continue
  package_of[$(basename "${BASH_REMATCH[3]}")]=${BASH_REMATCH[1]}
done <<<"$owners"
for library in "${libraries[@]}"; do
  name=$(basename "$library")
  package=${package_of[$name]:-${package_of[$(basename "$(readlink -f "$library")")]:-}}
  if [[ -z $package ]]; then
    echo "make_credits.sh: no Debian package owns $library, which $program loads" >&2
    exit 1
  fi
  libraries_of[$package]="${libraries_of[$package]:+${libraries_of[$package]}, }$name"
done
while IFS= read -r package; do
  entry "$package" "$package.txt" "${libraries_of[$package]}" "$(copyright "$package")"
done < <(printf '%s\n' "${!libraries_of[@]}" | sort)

rm -rf "$out"
mv "$work" "$out"
trap - EXIT
