#!/usr/bin/env bash
# Wall times of conversions through the bundled tool against the same work done by the installed
# ffmpeg directly, and the tool's AMR-NB encoding speed on one core.
# Usage: tool/bench/bench_tool.sh [build dir] [clip seconds] [runs]
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../../build}" && pwd)
seconds=${2:-60}
runs=${3:-9}
tool="$build/bin/ffmpeg"
ffmpeg=/usr/bin/ffmpeg
[ -x "$tool" ] || { echo "no tool at $tool: build first" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

make_media() {
    "$ffmpeg" -v error -nostdin -y -f lavfi -i "testsrc=size=640x480:rate=25:duration=$seconds" \
        -f lavfi -i "sine=frequency=440:sample_rate=44100:duration=$seconds" \
        -ac 2 -pix_fmt yuv420p "$work/clip.mp4"
    "$ffmpeg" -v error -nostdin -y -f lavfi -i "sine=frequency=440:sample_rate=44100:duration=600" \
        -ac 2 "$work/tone.wav"
    "$ffmpeg" -v error -nostdin -y -i "$work/tone.wav" -ac 1 -ar 8000 "$work/tone8k.wav"
}

# Wall seconds of one command line run by /bin/sh -c, as the program runs it.
wall() {
    local start=$EPOCHREALTIME
    sh -c "$1" >/dev/null 2>&1 || { echo "failed: $1" >&2; exit 1; }
    awk -v a="$EPOCHREALTIME" -v b="$start" 'BEGIN { print a - b }'
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Runs the tool's line and the direct line alternately; prints the medians and the best runs.
compare() {
    local name=$1 through=$2 direct=$3 t=() d=()
    for _ in $(seq "$runs"); do
        t+=("$(wall "$through")")
        d+=("$(wall "$direct")")
    done
    local tm dm tb db
    tm=$(printf '%s\n' "${t[@]}" | median)
    dm=$(printf '%s\n' "${d[@]}" | median)
    tb=$(printf '%s\n' "${t[@]}" | sort -g | head -1)
    db=$(printf '%s\n' "${d[@]}" | sort -g | head -1)
    awk -v n="$name" -v tm="$tm" -v dm="$dm" -v tb="$tb" -v db="$db" 'BEGIN {
        printf "%-4s median: tool %.3f s, ffmpeg %.3f s, ratio %.3f; best: %.3f s, %.3f s, ratio %.3f\n",
            n, tm, dm, tm / dm, tb, db, tb / db }'
}

make_media
in="$work/clip.mp4"
out="$work/out"
echo "clip: ${seconds} s, 640x480 at 25 fps, 44.1 kHz stereo; $runs runs each"

compare MP3 \
    "\"$tool\" -y -vn -i \"$in\" -y -acodec libmp3lame -ac 2 -ar 44100 -ab 192k -f mp3 -map_meta_data \"$out.mp3\":\"$in\"  \"$out.mp3\"" \
    "\"$ffmpeg\" -y -vn -i \"$in\" -acodec libmp3lame -ac 2 -ar 44100 -b:a 192k -f mp3 -map_metadata 0 \"$out.mp3\""
compare 3GP \
    "\"$tool\" -y -i  \"$in\" -vcodec h263 -s qcif -r 15 -b 100k -acodec libfaac -ac 2 -ar 32000 -ab 64k  -f 3gp -map_meta_data \"$out.3gp\":\"$in\"  \"$out.3gp\"" \
    "\"$ffmpeg\" -y -i \"$in\" -vcodec h263 -s qcif -r 15 -b:v 100k -acodec aac -ac 2 -ar 32000 -b:a 64k -f 3gp -map_metadata 0 \"$out.3gp\""

# AMR-NB on one core: from 44.1 kHz stereo (decoding and resampling included) and from
# 8 kHz mono (nearly all of the time is the encoder's).
amr_speed() {
    local input=$1 times=()
    for _ in $(seq "$runs"); do
        times+=("$(wall "taskset -c 0 \"$tool\" -y -vn -i \"$input\" -y -acodec libopencore_amrnb -ac 1 -ar 8000 -ab 12.2k -f amr -map_meta_data \"$out.amr\":\"$input\"  \"$out.amr\"")")
    done
    printf '%s\n' "${times[@]}" | median | awk '{ print 600 / $1 }'
}
printf 'AMR-NB 12.2k, one core: %.0fx real time from 44.1 kHz stereo, %.0fx from 8 kHz mono\n' \
    "$(amr_speed "$work/tone.wav")" "$(amr_speed "$work/tone8k.wav")"
