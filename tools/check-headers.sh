#!/usr/bin/env bash
# Every header of the engine layer, the game and the program compiles on its own, so each one
# includes what it uses and no file depends on the order of another's includes.
set -euo pipefail
cd "$(dirname "$0")/.."

flags=(-std=c++20 -fsyntax-only -Wall -Wextra -Wpedantic -Werror -I. $(pkg-config --cflags sdl2 SDL2_image SDL2_ttf SDL2_mixer libcurl libzip fribidi))
export CXX=${CXX:-c++}

failed=$(git ls-files 'platform/*.h' 'src/*.h' 'app/*.h' |
  xargs -P "$(nproc)" -I{} sh -c 'echo "#include \"{}\"" | "$CXX" "$@" -x c++ - 2> /dev/null || echo {}' _ "${flags[@]}")

if [[ -n $failed ]]; then
  echo "These headers do not compile on their own (try: echo '#include "HEADER"' | $CXX ${flags[*]} -x c++ -):" >&2
  echo "$failed" >&2
  exit 1
fi
echo "Every header compiles on its own."
