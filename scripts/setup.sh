#!/usr/bin/env bash
# Prepares this machine for Vexaro and builds it into ./build: the targets
# given (for example "vexaro", the program with its converter tool and
# pictures), or everything, the tests included.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/prerequisites.sh

# Once configured, the build reconfigures itself when a CMakeLists.txt changes.
if [ ! -f build/CMakeCache.txt ]; then
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
targets=()
for target in "$@"; do targets+=(--target "$target"); done
cmake --build build -j"$(nproc)" "${targets[@]}"
