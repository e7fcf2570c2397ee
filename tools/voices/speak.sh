#!/usr/bin/env bash
# speak.sh VOICE OUT.wav WORDS...: one voice line as the game's clips are (16-bit mono, 44.1 kHz),
# at a child-friendly pitch and pace, levelled to -3 dBFS with a short fade in and out.
set -euo pipefail
voice=$1 out=$2
shift 2
raw=$(mktemp --suffix=.wav)
trap 'rm -f "$raw"' EXIT
espeak-ng -v "$voice" -p 62 -s 140 -w "$raw" -- "$*"
sox "$raw" -r 44100 -c 1 -b 16 "$out.tmp.wav" highpass 40 norm -3 fade t 0.01 0 0.02
mv "$out.tmp.wav" "$out"
