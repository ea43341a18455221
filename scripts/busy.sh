#!/usr/bin/env bash
# Runs a command with every core kept busy (stress-ng), as on a loaded machine: the suite must pass so.
# Usage: scripts/busy.sh COMMAND [ARGS...]
set -euo pipefail
(($#)) || { echo "usage: scripts/busy.sh COMMAND [ARGS...]"; exit 2; }
stress-ng --cpu "$(nproc)" --quiet &
load=$!
trap 'kill "$load" 2>/dev/null; wait "$load" 2>/dev/null || true' EXIT
"$@"
