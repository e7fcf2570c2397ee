#!/usr/bin/env bash
# speak_table.sh CODE VOICE TABLE ENGLISH_TABLE OUT_DIR CACHE_DIR
# One language's voice table ("NAME words" a line, with the names of the English table) spoken by
# the espeak-ng voice VOICE into OUT_DIR/NAME.wav. The table is checked first: a name the English
# table lacks, a name listed twice, a kanji in the Japanese table (espeak-ng reads kanji as English
# words), a Chinese character in the Chinese table (its voice reads numbered pinyin) or a line espeak-ng reads as English (its phonemes show "(en)") stops the build with the
# file, the line and the name. A voice espeak-ng lacks gives no clips and a warning: the game then
# says those lines in English. A line is spoken again only when its words or its voice change.
set -euo pipefail
code=$1 voice=$2 table=$3 english=$4 out=$5 cache=$6
speak=$(dirname "$0")/speak.sh
export LC_ALL=C.UTF-8

fail() {
  echo "$table:$1: $2" >&2
  exit 1
}

declare -A known=() seen=()
while read -r name _; do known[$name]=1; done < <(grep -Ev '^[[:space:]]*(#|$)' "$english")

names=() words=()
number=0
while IFS= read -r line || [[ -n $line ]]; do
  number=$((number + 1))
  [[ $line =~ ^[[:space:]]*(#|$) ]] && continue
  [[ $line =~ ^[[:space:]]*([a-z][a-z0-9_]*)[[:space:]]+(.+)$ ]] || fail "$number" "expected \"NAME words\", got: $line"
  name=${BASH_REMATCH[1]} said=${BASH_REMATCH[2]}
  [[ -n ${known[$name]:-} ]] || fail "$number" "\"$name\" is not a line of $english"
  [[ -z ${seen[$name]:-} ]] || fail "$number" "\"$name\" is listed twice"
  seen[$name]=1
  if [[ $code == jp ]] && grep -qP '[\x{3005}\x{3400}-\x{4DBF}\x{4E00}-\x{9FFF}\x{F900}-\x{FAFF}]' <<<"$said"; then
    fail "$number" "\"$name\" has a kanji; write Japanese in kana as it is said"
  fi
  if [[ $code == ch ]] && grep -qP '[\x{3000}-\x{9FFF}\x{F900}-\x{FAFF}\x{FF00}-\x{FFEF}]' <<<"$said"; then
    fail "$number" "\"$name\" has Chinese characters; write it in numbered pinyin (ni3 hao3)"
  fi
  names+=("$name") words+=("$said")
  lines[${#names[@]}]=$number
done <"$table"

mkdir -p "$cache"
if ! espeak-ng -v "$voice" -q "" 2>/dev/null; then
  echo "warning: espeak-ng has no voice \"$voice\": $table gets no clips, and its lines are said in English" >&2
  rm -rf "$out"
  mkdir -p "$out"
  touch "$cache/spoken.stamp"
  exit 0
fi

mkdir -p "$out"
for i in "${!names[@]}"; do
  name=${names[$i]} said=${words[$i]}
  key=$(printf '%s\t%s' "$voice" "$said")
  [[ -f $out/$name.wav && -f $cache/$name.key && $(<"$cache/$name.key") == "$key" ]] && continue
  if [[ $code != en ]] && espeak-ng -v "$voice" -q -x -- "$said" | grep -q '(en)'; then
    fail "${lines[$((i + 1))]}" "espeak-ng reads \"$name\" partly as English; write it as this language says it"
  fi
  bash "$speak" "$voice" "$out/$name.wav" "$said"
  printf '%s' "$key" >"$cache/$name.key"
done
# Clips of lines no longer in the table go.
for clip in "$out"/*.wav; do
  [[ -e $clip ]] || continue
  name=$(basename "$clip" .wav)
  [[ -n ${seen[$name]:-} ]] || rm -f "$clip" "$cache/$name.key"
done
touch "$cache/spoken.stamp"
