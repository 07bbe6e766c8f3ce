#!/usr/bin/env bash
# Kills the window's batch division at every write, sync and delete of the
# database and its journal in turn, and checks after each kill that the
# database (recovered by the next connection that opens it) passes the
# engine's integrity check and is either untouched or fully divided.
# Usage: crash_sweep.sh <batch_crash_driver>
set -uo pipefail
driver="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# The driver makes its scratch database in the temporary folder; a killed
# driver cannot remove it, so that folder is the sweep's own.
export TMPDIR="$work"

"$driver" prepare "$work/base.db" || { echo "cannot prepare the fixture"; exit 1; }
cp "$work/base.db" "$work/done.db"
steps="$("$driver" run "$work/done.db" 0)" || { echo "the batch does not succeed"; exit 1; }
untouched="$("$driver" state "$work/base.db")"
complete="$("$driver" state "$work/done.db")"
if [ "$untouched" = "$complete" ] || [ "$(head -1 <<<"$complete")" != "ok" ]; then
  echo "the batch wrote nothing, or left a damaged file"
  exit 1
fi

kills=0 untouched_count=0 complete_count=0 partial=0
for ((step = 1; step <= steps; step++)); do
  rm -f "$work/crash.db" "$work/crash.db-journal"
  cp "$work/base.db" "$work/crash.db"
  # The braces take the shell's own "Killed" notice too.
  { "$driver" run "$work/crash.db" "$step" >/dev/null; } 2>/dev/null
  status=$?
  if [ "$status" -ne 137 ]; then
    echo "step $step: the batch was not killed (exit status $status)"
    partial=$((partial + 1))
    continue
  fi
  kills=$((kills + 1))
  state="$("$driver" state "$work/crash.db")"
  if [ "$state" = "$untouched" ]; then
    untouched_count=$((untouched_count + 1))
  elif [ "$state" = "$complete" ]; then
    complete_count=$((complete_count + 1))
  else
    partial=$((partial + 1))
    echo "step $step: neither untouched nor complete:"
    echo "$state"
  fi
done
echo "steps=$steps kills=$kills untouched=$untouched_count complete=$complete_count partial=$partial"
[ "$steps" -gt 0 ] && [ "$partial" -eq 0 ] && [ "$kills" -eq "$steps" ]
