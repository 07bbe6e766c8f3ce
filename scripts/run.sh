#!/usr/bin/env bash
# Installs what is missing, builds the host and the plug-in, and runs the
# substitute host with the plug-in's window. Without --db it uses the demo
# database in the user's data folder (~/.local/share/quota-host/demo.db),
# made on first run. Arguments go to the host (bash scripts/run.sh --help
# lists them). Without a display the window can only be saved as a picture:
# --screenshot FILE is then required, and the host runs offscreen.
# JOBS sets the number of parallel build jobs (default: all cores).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
args=("$@")
screenshot=no
help=no
for arg in "${args[@]}"; do
  case "$arg" in
    --screenshot | --screenshot=*) screenshot=yes ;;
    --help | -h) help=yes ;;
  esac
done
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ "$help" = no ]; then
  if [ "$screenshot" = no ]; then
    echo "run.sh: no display, so the window would run unseen until killed." >&2
    echo "  Save a picture of it instead: bash scripts/run.sh --screenshot FILE.png" >&2
    echo "  or run under a display (DISPLAY or WAYLAND_DISPLAY set, e.g. with xvfb-run)." >&2
    exit 2
  fi
  [[ " ${args[*]} " == *" --offscreen "* ]] || args+=(--offscreen)
fi
"$root/scripts/install-deps.sh"
# Only what the window needs: the host and the plug-in it loads.
BUILD_TARGETS="quota-host QuotaScoper" "$root/scripts/build.sh" "$build"
host="$(find "$build" -name quota-host -type f -perm -u+x | head -n 1)"
if [ -z "$host" ]; then
  echo "run.sh: the build made no quota-host" >&2
  exit 1
fi
exec "$host" "${args[@]}"
