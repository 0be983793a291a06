#!/usr/bin/env bash
# Sets up, builds, installs and starts Vexaro.
# It builds only the program (not the tests), and only when one of the files
# it is built from changed; it installs only when the installed copy differs.
# So with the build and the install current it starts the program at once.
# The program installs into /opt/vexaro, with its desktop entry (for "Open with")
# and a link on PATH; installing needs root.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/as_root.sh
. scripts/program_state.sh

. scripts/prerequisites.sh
build_program_if_changed
if ! installed_is_current; then
  as_root cmake --install build --prefix "$prefix"
fi
exec "$prefix/bin/vexaro" "$@"
