#!/usr/bin/env bash
# Wall times of the duration probe (the bundled tool describing a file, run as the program runs
# it) against the installed ffprobe describing the same file, and the installed ffmpeg's own
# description (what the tool runs) for the share of the tool's start-up.
# Usage: tests/bench/bench_probe.sh [build dir] [runs]
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../../build}" && pwd)
runs=${2:-21}
tool="$build/bin/ffmpeg"
[ -x "$tool" ] || { echo "no tool at $tool: build first" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

/usr/bin/ffmpeg -v error -nostdin -y -f lavfi -i "testsrc=size=640x480:rate=25:duration=60" \
    -f lavfi -i "sine=frequency=440:sample_rate=44100:duration=60" \
    -ac 2 -pix_fmt yuv420p -preset ultrafast "$work/clip.mp4"
/usr/bin/ffmpeg -v error -nostdin -y -f lavfi -i "sine=frequency=440:sample_rate=44100:duration=60" \
    -ac 2 "$work/tone.wav"

# Wall seconds of one command line run by /bin/sh -c; the probe ends with a complaint about the
# missing output, so its status is not looked at, only that it reported the duration.
wall() {
    local start=$EPOCHREALTIME output
    output=$(sh -c "$1" 2>&1 || true)
    case $output in *"Duration: "*) ;; *) echo "no duration from: $1" >&2; exit 1 ;; esac
    awk -v a="$EPOCHREALTIME" -v b="$start" 'BEGIN { print a - b }'
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Runs the probe, ffprobe and ffmpeg alternately; prints the medians and the ratios to ffprobe.
compare() {
    local name=$1 file=$2 t=() p=() f=()
    for _ in $(seq "$runs"); do
        t+=("$(wall "\"$tool\" -y -i  \"$file\"")")
        p+=("$(wall "ffprobe \"$file\"")")
        f+=("$(wall "/usr/bin/ffmpeg -i \"$file\"")")
    done
    local tm pm fm
    tm=$(printf '%s\n' "${t[@]}" | median)
    pm=$(printf '%s\n' "${p[@]}" | median)
    fm=$(printf '%s\n' "${f[@]}" | median)
    awk -v n="$name" -v tm="$tm" -v pm="$pm" -v fm="$fm" 'BEGIN {
        printf "%-9s median: probe %.3f s, ffprobe %.3f s (ratio %.2f); installed ffmpeg %.3f s (ratio %.2f)\n",
            n, tm, pm, tm / pm, fm, fm / pm }'
}

echo "one-minute files; $runs runs each"
compare "MP4 video" "$work/clip.mp4"
compare "WAV audio" "$work/tone.wav"
