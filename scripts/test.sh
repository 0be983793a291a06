#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite (windows offscreen).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
# Tests of a memory card that takes every case of a name as one mount an exFAT
# image through the user-space driver, which needs root: as root, its tools are
# installed too; elsewhere those tests are skipped.
if [ "$(id -u)" = 0 ]; then
  . scripts/prerequisites.sh
  install_missing exfat-fuse exfatprogs
fi
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)" "$@"
