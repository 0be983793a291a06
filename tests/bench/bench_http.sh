#!/bin/sh
# Downloads a file from a loopback server through HTTPSocket and with curl, and
# prints the median wall times of the whole processes, HTTPSocket's time for the
# transfer alone, and the processes' peak memory.
# Usage: tests/bench/bench_http.sh [megabytes=200] [rounds=5] [build=build]
set -eu
MB=${1:-200}
ROUNDS=${2:-5}
BUILD=${3:-build}
BENCH=$BUILD/bin/http_benchmark
command -v curl >/dev/null || { echo "curl is missing (apt-get install curl)"; exit 1; }
[ -x "$BENCH" ] || cmake --build "$BUILD" --target http_benchmark -j4

DIR=$(mktemp -d)
trap 'exec 3>&-; rm -rf "$DIR"' EXIT
head -c "${MB}M" /dev/urandom > "$DIR/source.bin"
mkfifo "$DIR/stdin"
"$BENCH" serve "$DIR/source.bin" < "$DIR/stdin" > "$DIR/port" &
exec 3> "$DIR/stdin"
while [ ! -s "$DIR/port" ]; do sleep 0.05; done
URL="http://127.0.0.1:$(cat "$DIR/port")/source.bin"

# The median of one column.
median() { awk -v c="$1" '{ print $c }' | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

: > "$DIR/curl"; : > "$DIR/socket"; : > "$DIR/transfer"
i=0
while [ "$i" -lt "$ROUNDS" ]; do
    rm -f "$DIR/out.bin"
    /usr/bin/time -f "%e %M" -o "$DIR/t" curl -s -o "$DIR/out.bin" "$URL"
    cat "$DIR/t" >> "$DIR/curl"
    cmp -s "$DIR/source.bin" "$DIR/out.bin" || { echo "curl: file differs"; exit 1; }
    rm -f "$DIR/out.bin"
    QT_QPA_PLATFORM=offscreen /usr/bin/time -f "%e %M" -o "$DIR/t" \
        "$BENCH" fetch "$URL" "$DIR/out.bin" > "$DIR/line" 2>/dev/null
    cat "$DIR/t" >> "$DIR/socket"
    cmp -s "$DIR/source.bin" "$DIR/out.bin" || { echo "HTTPSocket: file differs"; exit 1; }
    cat "$DIR/line" >> "$DIR/transfer"
    i=$((i + 1))
done
CURL=$(median 1 < "$DIR/curl")
SOCKET=$(median 1 < "$DIR/socket")
echo "file: ${MB} MB, rounds: $ROUNDS, medians"
echo "curl:       ${CURL} s, peak memory $(median 2 < "$DIR/curl") KiB"
echo "HTTPSocket: ${SOCKET} s ($(echo "$SOCKET $CURL" | awk '{ printf "%.2f", $1 / $2 }')x curl)," \
    "peak memory $(median 2 < "$DIR/socket") KiB"
echo "HTTPSocket, transfer alone: $(median 2 < "$DIR/transfer") s, memory before it" \
    "$(median 4 < "$DIR/transfer") KiB, peak $(median 6 < "$DIR/transfer") KiB"
