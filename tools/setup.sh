#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the resource pipeline
# need, and nothing when they are all present already. Runs apt-get through
# sudo when we are not root, so `make play` / `make test` work on a fresh box.
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-mixer-dev
  libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri
  libfreetype-dev libpng-dev libdeflate-dev libpugixml-dev nlohmann-json3-dev
  librsvg2-bin lame sox
  fonts-comic-neue fonts-comfortaa fonts-motoya-l-maruberi fonts-nanum fonts-wqy-microhei
  desktop-file-utils appstream dpkg-dev lintian man-db libx11-dev
  openjdk-17-jdk-headless
  clang libc++-dev libc++abi-dev libc6-dev-arm64-cross android-libnativehelper-dev android-liblog-dev
  xvfb xauth openbox x11-utils xdotool
  python3
  clang libclang-rt-14-dev
  lld llvm aapt android-framework-res
  clang-format clang-tidy cppcheck
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "setup: installing ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
