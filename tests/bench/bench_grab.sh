#!/usr/bin/env bash
# Wall times of the crop window's still-frame grab, run as the program runs it (the same command
# line through /bin/sh -c): a grab an hour into a two-hour 640x480 clip against one at 4 s, and
# each against the installed ffmpeg doing the same work directly.
# Usage: tests/bench/bench_grab.sh [build dir] [runs]
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../../build}" && pwd)
runs=${2:-7}
tool="$build/bin/ffmpeg"
ffmpeg=/usr/bin/ffmpeg
[ -x "$tool" ] || { echo "no tool at $tool: build first" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Two hours: twelve copies of one ten-minute piece, joined without coding again.
"$ffmpeg" -v error -nostdin -y -f lavfi -i "testsrc=size=640x480:rate=25:duration=600" \
    -f lavfi -i "sine=frequency=440:sample_rate=44100:duration=600" \
    -c:v libx264 -preset ultrafast -g 250 -pix_fmt yuv420p -c:a aac -ac 2 "$work/piece.mp4"
for _ in $(seq 12); do echo "file '$work/piece.mp4'"; done >"$work/list.txt"
"$ffmpeg" -v error -nostdin -y -f concat -safe 0 -i "$work/list.txt" -c copy "$work/clip.mp4"
clip="$work/clip.mp4"
frame="$work/scr.png"

grab() { echo "\"$tool\" -y -i  \"$clip\" -ss $1 -vcodec png -f rawvideo -vframes 1 -an \"$frame\""; }
direct() { echo "\"$ffmpeg\" -y -ss $1 -i \"$clip\" -c:v png -f rawvideo -frames:v 1 -an \"$frame\""; }

# Wall seconds of one command line; the grab must leave a picture.
wall() {
    rm -f "$frame"
    local start=$EPOCHREALTIME
    sh -c "$1" >/dev/null 2>&1
    awk -v a="$EPOCHREALTIME" -v b="$start" 'BEGIN { print a - b }'
    [ -s "$frame" ] || { echo "no picture from: $1" >&2; exit 1; }
}

# The four lines take turns, so that a change in the machine's load hits them alike.
lines=("$(grab 4)" "$(grab 3600)" "$(direct 4)" "$(direct 3600)")
for _ in $(seq "$runs"); do
    for i in 0 1 2 3; do
        wall "${lines[$i]}" >>"$work/times$i"
        mv "$frame" "$work/frame$i.png"
    done
done
# The grab shows the frame that ffmpeg finds at the same time.
for i in 0 1; do
    cmp -s "$work/frame$i.png" "$work/frame$((i + 2)).png" ||
        { echo "the grab differs from ffmpeg's frame: ${lines[$i]}" >&2; exit 1; }
done
median() { sort -g "$1" | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

echo "clip: 2 h, 640x480 at 25 fps, a key frame every 10 s; medians of $runs runs"
awk -v a="$(median "$work/times0")" -v b="$(median "$work/times1")" \
    -v c="$(median "$work/times2")" -v d="$(median "$work/times3")" 'BEGIN {
    printf "grab at 4 s %.3f s, at 1:00:00 %.3f s: ratio %.2f (goal 2 or less)\n", a, b, b / a
    printf "ffmpeg directly at 4 s %.3f s, at 1:00:00 %.3f s\n", c, d
    printf "grab against ffmpeg directly: %.2f at 4 s, %.2f at 1:00:00 (goal 1.2 or less)\n", a / c, b / d }'
