#!/usr/bin/env bash
# Sets up, builds and runs every test: the default build, then the sanitizer build of the logic tests.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"
cd "$root"
jobs="$(nproc)"
cmake --preset default
cmake --build --preset default -j "$jobs"
"$root/scripts/with-display.sh" ctest --preset default -j "$jobs"
cmake --preset asan
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"
