#!/usr/bin/env bash
# The quick check of the edit loop: the incremental default build, the test programs labelled `quick`
# (each of their tests well under a second), and the format check of scripts/lint.sh. The gate before a
# merge is scripts/test.sh.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
jobs="${QUENDRA_JOBS:-$(nproc)}"
[[ -f build/default/build.ninja ]] || cmake --preset default -DQUENDRA_WERROR=ON
cmake --build --preset default -j "$jobs"
"$root/scripts/with-display.sh" ctest --preset default -L quick -j "$jobs"
"$root/scripts/lint.sh" --format-only
