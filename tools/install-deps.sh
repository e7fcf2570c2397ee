#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need.
# Only what is missing is installed, so a second run costs one dpkg query.
set -euo pipefail

if ! command -v dpkg-query > /dev/null || ! command -v apt-get > /dev/null; then
  echo "tools/install-deps.sh: this machine has no dpkg/apt-get. Install by hand what the list in" \
       "this script names (SDL2 with image, ttf and mixer, libcurl, libzip, FriBidi, Box2D," \
       "nlohmann-json, GoogleTest, Google Benchmark, clang, rsvg-convert, sox, espeak-ng, npm)," \
       "then run cmake directly." >&2
  exit 1
fi

packages=(
  build-essential cmake pkg-config clang clang-format libclang-rt-14-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  nlohmann-json3-dev libcurl4-openssl-dev libzip-dev libfribidi-dev libbox2d-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core fonts-droid-fallback
  xvfb xauth librsvg2-bin sox espeak-ng zip unzip nodejs
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
# Some Node.js builds carry npm in their own package; Debian's ships it apart.
command -v npm > /dev/null || missing+=(npm)
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
