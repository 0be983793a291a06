#!/usr/bin/env bash
# Prepares this machine for Vexaro and builds it into ./build.
# Installs missing Debian packages and the /Volumes/Root link; both need root once.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(cmake g++ make pkg-config qt6-base-dev libgl-dev libgtest-dev
          ffmpeg libopencore-amrnb-dev fonts-dejavu-core fonts-liberation
          xdg-utils)

. scripts/as_root.sh

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  as_root env DEBIAN_FRONTEND=noninteractive apt-get update
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The whole file system is the volume "Root", reachable at /Volumes/Root.
if [ "$(readlink /Volumes/Root 2>/dev/null)" != "/" ]; then
  as_root sh -c 'mkdir -p /Volumes && ln -sfn / /Volumes/Root'
fi

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
