#!/usr/bin/env bash
# Installs what is missing, builds, and runs the substitute host with the
# plug-in's window. Without --db it uses the demo database in the user's data
# folder (~/.local/share/quota-host/demo.db), made on first run. Arguments go
# to the host (bash scripts/run.sh --help lists them); without a display, or
# with --offscreen, it runs offscreen.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$build"
host="$(find "$build" -name quota-host -type f -perm -u+x | head -n 1)"
if [ -z "$host" ]; then
  echo "run.sh: the build made no quota-host" >&2
  exit 1
fi
args=("$@")
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [[ " ${args[*]-} " != *" --offscreen "* ]]; then
  echo "run.sh: no display, running offscreen" >&2
  args+=(--offscreen)
fi
exec "$host" "${args[@]}"
