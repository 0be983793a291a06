#!/usr/bin/env bash
# Sets up, builds, installs and starts Vexaro.
# The program installs into /opt/vexaro, with its desktop entry (for "Open with")
# and a link on PATH; installing needs root, and is skipped when nothing changed.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/as_root.sh
scripts/setup.sh

prefix=/opt/vexaro
entry=/usr/share/applications/vexaro.desktop

installed_is_current() {
  cmp -s build/bin/vexaro "$prefix/bin/vexaro" || return 1
  [ ! -e build/bin/ffmpeg ] || cmp -s build/bin/ffmpeg "$prefix/bin/ffmpeg" || return 1
  for picture in build/Resources/*; do
    cmp -s "$picture" "$prefix/Resources/${picture##*/}" || return 1
  done
  [ "$(readlink /usr/local/bin/vexaro)" = "$prefix/bin/vexaro" ] || return 1
  grep -qx "Exec=$prefix/bin/vexaro %F" "$entry" 2>/dev/null || return 1
  [ "$(grep '^MimeType=' "$entry")" = "$(grep '^MimeType=' desktop/vexaro.desktop.in)" ]
}

if ! installed_is_current; then
  as_root cmake --install build --prefix "$prefix"
fi
exec "$prefix/bin/vexaro" "$@"
