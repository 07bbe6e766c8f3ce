#!/usr/bin/env bash
# Installs what is missing, builds and runs every test with CTest.
# JOBS sets the number of parallel build and test jobs (default: all cores).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
"$root/scripts/install-deps.sh"
BUILD_TARGETS= "$root/scripts/build.sh" "$build"
cd "$build"
ctest --output-on-failure -j"${JOBS:-$(nproc)}" --timeout 300
