#!/bin/sh
# Times the download window's page step (finding the token, naming the file
# after the page title) for titles of a million bytes and for titles that fill
# the page cap, each beside the transfer of its page from a loopback server.
# Usage: tests/bench/bench_title.sh [rounds=3] [build=build]
set -eu
ROUNDS=${1:-3}
BUILD=${2:-build}
cmake --build "$BUILD" --target title_benchmark -j4 >/dev/null

ERR=$(mktemp)
trap 'rm -f "$ERR"' EXIT
QT_QPA_PLATFORM=offscreen "$BUILD/bin/title_benchmark" "$ROUNDS" 2>"$ERR" ||
    { grep -v "does not support" "$ERR"; exit 1; }
