#!/usr/bin/env bash
# Installs what Vexaro needs on this machine and is missing: the Debian
# packages and the /Volumes/Root link; both need root once. Run it, or source
# it from a script at the top of the repository.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

packages=(cmake g++ make pkg-config qt6-base-dev libgl-dev libgtest-dev
          ffmpeg libopencore-amrnb-dev fonts-dejavu-core fonts-liberation
          xdg-utils)

. scripts/as_root.sh

# Installs those of the given Debian packages that are missing.
install_missing() {
  local installed missing=() p
  installed=$( (dpkg-query -W -f='${db:Status-Abbrev}|${Package}\n' "$@" 2>/dev/null || true) |
              sed -n 's/^ii *|//p')
  for p in "$@"; do
    [[ $'\n'$installed$'\n' == *$'\n'"$p"$'\n'* ]] || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    as_root env DEBIAN_FRONTEND=noninteractive apt-get update
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
  fi
}
install_missing "${packages[@]}"

# The whole file system is the volume "Root", reachable at /Volumes/Root.
if [ "$(readlink /Volumes/Root 2>/dev/null)" != "/" ]; then
  as_root sh -c 'mkdir -p /Volumes && ln -sfn / /Volumes/Root'
fi
