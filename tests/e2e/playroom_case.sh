#!/usr/bin/env bash
# Plays the real program headless through several scripts in a row over one data folder, as a
# child who leaves the game and starts it again, then checks the data folder and where saved
# goods lie. The screenshots the scripts take are kept beside the test as NAME-FILE.png.
# usage: playroom_case.sh BINARY NAME [--expect-file PATH]... [--expect-near OBJECT X Y TOLERANCE]...
#                         [--expect-value RECORD KEY VALUE]... [--expect-text PATH TEXT]...
#                         [--expect-no-text PATH TEXT]... [--expect-match PATH REGEX]...
#                         [--log-count N TEXT]... [--only-data FILE]...
#                         [--signal SIGNAL] [--expect-pictures FOLDER COUNT WIDTH HEIGHT]
#                         -- SCRIPT... [-- PROGRAM_ARGS...]
# With --signal, the first script plays on until the program is sent SIGNAL, as soon as the
# script has taken its screenshot "ready.png"; the program must then end by itself with status 0.
# Paths are relative to the run's folder, whose data folder is "data". A saved position is
# the object's "x" and "y" in the room's record of data/ptddata.txt; a saved value is the
# value of KEY in the record RECORD there: a saved object, or "rec" and "processed_rec", the
# global records. --expect-text wants the file to hold the text, --expect-no-text wants it not
# to, --expect-match wants a line matching the extended regular expression; --log-count wants N
# lines holding the text over all the runs (pass --log-level info to the program for the
# information lines). With --only-data, the data folder holds no file but those named and the
# unpacked pack (gameplay/). --expect-pictures wants exactly COUNT PNG files in data/FOLDER, each
# of that size.
set -u
binary=$1 name=$2
shift 2
files=() near=() values=() text_files=() texts=() absent_files=() absent_texts=() match_files=() matches=()
counts=() count_texts=() only=() pictures=() signal=""
while [[ $# -gt 0 && $1 != "--" ]]; do
  case $1 in
    --expect-file) files+=("$2"); shift 2 ;;
    --expect-near) near+=("$2 $3 $4 $5"); shift 5 ;;
    --expect-value) values+=("$2 $3 $4"); shift 4 ;;
    --expect-text) text_files+=("$2"); texts+=("$3"); shift 3 ;;
    --expect-match) match_files+=("$2"); matches+=("$3"); shift 3 ;;
    --expect-no-text) absent_files+=("$2"); absent_texts+=("$3"); shift 3 ;;
    --log-count) counts+=("$2"); count_texts+=("$3"); shift 3 ;;
    --only-data) only+=("$2"); shift 2 ;;
    --signal) signal=$2; shift 2 ;;
    --expect-pictures) pictures+=("$2 $3 $4 $5"); shift 5 ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
done
shift
scripts=()
while [[ $# -gt 0 && $1 != "--" ]]; do scripts+=("$1"); shift; done
[[ $# -gt 0 ]] && shift
artefacts=$PWD
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
# Sends the signal once the running program has taken "ready.png"; its exit status is then the run's.
signalled_run() {
  "$binary" --headless --data-dir "$work/data" --script "$1" --frames 100000000 "${@:2}" >>log.txt 2>&1 &
  local pid=$! waited=0
  while [[ ! -e ready.png ]] && kill -0 "$pid" 2>/dev/null && ((waited < 1200)); do
    sleep 0.05
    waited=$((waited + 1))
  done
  kill "-$signal" "$pid" 2>/dev/null
  wait "$pid"
}
for i in "${!scripts[@]}"; do
  script=${scripts[$i]}
  if [[ -n $signal && $i -eq 0 ]]; then
    signalled_run "$script" "$@"
  else
    "$binary" --headless --data-dir "$work/data" --script "$script" --frames 3000 "$@" >>log.txt 2>&1
  fi
  status=$?
  if [[ $status -ne 0 ]]; then
    cat log.txt >&2
    echo "$(basename "$script"): exit status $status" >&2
    exit 1
  fi
done
for png in *.png; do
  [[ -e $png ]] && cp "$png" "$artefacts/$name-$png"
done
failed=0
for f in "${files[@]}"; do
  [[ -s $f ]] || { echo "missing or empty: $f" >&2; failed=1; }
done
# The file is one line of JSON: a saved object is {"id":"NAME","kv":[{"k":"x","v":"12"},...]}.
saved_value() {
  grep -o "{\"id\":\"$1\",\"kv\":\[[^]]*\]" data/ptddata.txt | grep -o "{\"k\":\"$2\",\"v\":\"[^\"]*\"}" |
    head -n1 | sed 's/.*"v":"\([^"]*\)"}/\1/'
}
for entry in "${near[@]}"; do
  read -r object x y tolerance <<<"$entry"
  sx=$(saved_value "$object" x) sy=$(saved_value "$object" y)
  if [[ -z $sx || -z $sy ]]; then
    echo "$object has no saved position" >&2; failed=1; continue
  fi
  dx=$((sx - x)) dy=$((sy - y))
  if ((dx * dx + dy * dy > tolerance * tolerance)); then
    echo "$object saved at ($sx, $sy), expected within $tolerance of ($x, $y)" >&2; failed=1
  fi
done
for entry in "${values[@]}"; do
  read -r record key value <<<"$entry"
  saved=$(saved_value "$record" "$key")
  [[ $saved == "$value" ]] || { echo "$record.$key saved as \"$saved\", expected \"$value\"" >&2; failed=1; }
done
for i in "${!text_files[@]}"; do
  grep -qF -- "${texts[$i]}" "${text_files[$i]}" 2>/dev/null ||
    { echo "${text_files[$i]} does not hold ${texts[$i]}" >&2; failed=1; }
done
for i in "${!match_files[@]}"; do
  grep -qE -- "${matches[$i]}" "${match_files[$i]}" 2>/dev/null ||
    { echo "${match_files[$i]} has nothing matching ${matches[$i]}" >&2; failed=1; }
done
for i in "${!absent_files[@]}"; do
  if grep -qF -- "${absent_texts[$i]}" "${absent_files[$i]}" 2>/dev/null; then
    echo "${absent_files[$i]} holds ${absent_texts[$i]}" >&2; failed=1
  fi
done
for i in "${!counts[@]}"; do
  found=$(grep -cF -- "${count_texts[$i]}" log.txt)
  [[ $found -eq ${counts[$i]} ]] ||
    { echo "\"${count_texts[$i]}\" logged $found times, expected ${counts[$i]}" >&2; failed=1; }
done
if [[ ${#only[@]} -gt 0 ]]; then
  while read -r file; do
    allowed=0
    for name in "${only[@]}"; do [[ $file == "$name" ]] && allowed=1; done
    [[ $allowed -eq 1 ]] || { echo "unexpected file in the data folder: $file" >&2; failed=1; }
  done < <(cd data && find . -type f ! -path './gameplay/*' | sed 's|^\./||')
fi
# A PNG's width and height are the big-endian words at bytes 16 and 20.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}'; }
for entry in "${pictures[@]}"; do
  read -r folder count width height <<<"$entry"
  shopt -s nullglob
  found=(data/"$folder"/*.png)
  shopt -u nullglob
  [[ ${#found[@]} -eq $count ]] || { echo "data/$folder holds ${#found[@]} pictures, expected $count" >&2; failed=1; }
  for png in "${found[@]}"; do
    [[ $(head -c 8 "$png" | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a ]] ||
      { echo "$png is not a PNG file" >&2; failed=1; continue; }
    size=$(png_size "$png")
    [[ $size == "$width $height" ]] || { echo "$png is $size, expected $width $height" >&2; failed=1; }
  done
done
[[ $failed -eq 0 ]] || cat log.txt >&2
exit $failed
