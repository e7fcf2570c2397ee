#!/usr/bin/env bash
# Usage: voice_tables_test.sh tools/voices/speak_table.sh CONTENT_DIR BUILD/content/sounds
# The per-language voice tables: what stops the build (with file, line and name), a missing voice
# that leaves its language to English, a line spoken again only when it changes; and the game's own
# tables: every English line in every language, every line a clip where espeak-ng has the voice,
# Japanese in kana only.
set -euo pipefail
speak_table=$1 content=$2 sounds=$3
export LC_ALL=C.UTF-8
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

printf '# names\nhello Hello!\nbye Bye!\n' >"$work/en.txt"

# CASE TABLE_TEXT MESSAGE...: the table must stop the build with each message in its error.
refused() {
  local case=$1 code=$2 voice=$3 text=$4
  shift 4
  printf '%s' "$text" >"$work/$case.txt"
  if bash "$speak_table" "$code" "$voice" "$work/$case.txt" "$work/en.txt" "$work/out_$case" "$work/cache_$case" \
    2>"$work/$case.err"; then
    fail "$case: the table was taken"
    return
  fi
  for message in "$@"; do
    grep -qF -- "$message" "$work/$case.err" || fail "$case: the error lacks \"$message\": $(cat "$work/$case.err")"
  done
}
refused unknown de de $'hello Hallo!\nbonjour Bonjour!\n' "$work/unknown.txt:2:" '"bonjour"'
refused twice de de $'hello Hallo!\nbye Tschüss!\nhello Hallo!\n' "$work/twice.txt:3:" '"hello" is listed twice'
refused kanji jp ja $'hello こんにちは\nbye 漢字\n' "$work/kanji.txt:2:" '"bye" has a kanji'
refused english ru ru $'hello Привет, Posyvale!\n' "$work/english.txt:1:" '"hello"' 'English'

# A voice espeak-ng lacks: no clips, a warning, and the build goes on.
printf 'hello Hallo!\n' >"$work/novoice.txt"
if bash "$speak_table" xx qqq "$work/novoice.txt" "$work/en.txt" "$work/out_novoice" "$work/cache_novoice" \
  2>"$work/novoice.err"; then
  grep -q 'no voice "qqq"' "$work/novoice.err" || fail "no warning for a missing voice"
  [[ -z $(ls -A "$work/out_novoice") ]] || fail "a missing voice left clips"
else
  fail "a missing voice stopped the build"
fi

# A good table: a clip per line; again, nothing is spoken; a changed line alone is spoken again.
printf 'hello Hallo!\nbye Tschüss!\n' >"$work/good.txt"
good() { bash "$speak_table" de de "$work/good.txt" "$work/en.txt" "$work/out_good" "$work/cache_good" 2>/dev/null; }
good || fail "a good table was refused"
for name in hello bye; do [[ -s $work/out_good/$name.wav ]] || fail "no clip for $name"; done
touch -d '2001-01-01' "$work/out_good/hello.wav" "$work/out_good/bye.wav"
good
[[ $(stat -c %Y "$work/out_good/hello.wav") == $(date -d 2001-01-01 +%s) ]] || fail "an unchanged line was spoken again"
printf 'hello Hallo!\nbye Auf Wiedersehen!\n' >"$work/good.txt"
good
[[ $(stat -c %Y "$work/out_good/hello.wav") == $(date -d 2001-01-01 +%s) ]] || fail "a line that did not change was spoken again"
[[ $(stat -c %Y "$work/out_good/bye.wav") != $(date -d 2001-01-01 +%s) ]] || fail "the changed line was not spoken again"

# The game's tables.
mapfile -t english < <(grep -Ev '^[[:space:]]*(#|$)' "$content/voices.txt" | awk '{print $1}')
for table in "$content"/voices_*.txt; do
  code=$(basename "$table" .txt)
  code=${code#voices_}
  mapfile -t names < <(grep -Ev '^[[:space:]]*(#|$)' "$table" | awk '{print $1}')
  missing=$(comm -23 <(printf '%s\n' "${english[@]}" | sort) <(printf '%s\n' "${names[@]}" | sort))
  [[ -z $missing ]] || fail "$table lacks $(echo $missing)"
  if [[ -d $sounds/voices_$code ]]; then
    for name in "${names[@]}"; do [[ -s $sounds/voices_$code/$name.wav ]] || fail "no clip $code/$name"; done
  else
    fail "$code has no clips in $sounds"
  fi
done
if grep -nP '[\x{3005}\x{3400}-\x{4DBF}\x{4E00}-\x{9FFF}\x{F900}-\x{FAFF}]' "$content/voices_jp.txt"; then
  fail "the Japanese table has kanji"
fi

[[ $failures -eq 0 ]] || { echo "$failures failure(s)"; exit 1; }
echo "voice tables are sound"
