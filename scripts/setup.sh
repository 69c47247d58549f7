#!/usr/bin/env bash
# Installs every Debian package that the build, the tests and the asset tools need.
# Idempotent: apt-get runs only for packages that are missing, and says which.
set -euo pipefail

packages=(
  # build
  cmake ninja-build ccache g++ clang pkg-config
  # engine libraries
  libpixman-1-dev libcairo2-dev libfreetype-dev libpng-dev zlib1g-dev
  libsdl2-dev libsdl2-mixer-dev libcurl4-openssl-dev libplist-dev libmpg123-dev
  libbox2d-dev nlohmann-json3-dev
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev libclang-rt-14-dev
  xvfb xauth openjdk-17-jdk-headless
  # asset tools and the font
  librsvg2-bin espeak-ng lame sox libsox-fmt-mp3 python3 fonts-comfortaa
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if ((${#missing[@]} == 0)); then
  echo "setup: all ${#packages[@]} packages present"
  exit 0
fi

echo "setup: installing ${missing[*]}"
sudo=""
if [[ $(id -u) -ne 0 ]]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
