#!/usr/bin/env bash
# Measures what scripts/run.sh does before it starts the program when nothing
# changed: the prerequisites check and the build check, and the install check
# against a current install (staged in a temporary folder, so the system's is
# neither needed nor touched). For comparison, the no-op build of the
# program's targets that a start would cost without the build check.
# Usage: scripts/bench_run_start.sh [rounds]
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/program_state.sh
rounds=${1:-10}

build_program_if_changed >/dev/null

ms_since() { echo $((($(date +%s%N) - $1) / 1000000)); }

start=$(date +%s%N)
for _ in $(seq "$rounds"); do
  . scripts/prerequisites.sh
  build_program_if_changed
done
echo "prerequisites and build check: $(($(ms_since "$start") / rounds)) ms a start"

staging=$(mktemp -d)
trap 'rm -rf "$staging"' EXIT
DESTDIR=$staging cmake --install build --prefix "$prefix" >/dev/null
root=$staging
installed_is_current || { echo "the staged install is not current" >&2; exit 1; }
start=$(date +%s%N)
for _ in $(seq "$rounds"); do installed_is_current; done
echo "install check: $(($(ms_since "$start") / rounds)) ms a start"

start=$(date +%s%N)
cmake --build build --target vexaro >/dev/null
echo "no-op build of the program's targets: $(ms_since "$start") ms"
