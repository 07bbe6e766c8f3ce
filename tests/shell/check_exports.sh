#!/bin/sh
# Passes when the shared library given defines exactly one dynamic symbol,
# ShowPlugInWindow.
symbols=$(nm -D --defined-only "$1" | awk '{print $NF}')
if [ "$symbols" = "ShowPlugInWindow" ]; then
  exit 0
fi
echo "dynamic symbols of $1:" >&2
echo "$symbols" >&2
exit 1
