#!/usr/bin/env bash
# Sets up, builds and runs every test: the default build (g++), the sanitizer build of the logic tests
# (clang, so both compilers build the tree), the lint of the changed files, and the ThreadSanitizer build of
# the tests that run threads. Warnings are errors here.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"
cd "$root"
jobs="${QUENDRA_JOBS:-$(nproc)}"
cmake --preset default -DQUENDRA_WERROR=ON
cmake --build --preset default -j "$jobs"
"$root/scripts/with-display.sh" ctest --preset default -j "$jobs"
cmake --preset asan -DQUENDRA_WERROR=ON
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"
"$root/scripts/lint.sh"
cmake --preset tsan -DQUENDRA_WERROR=ON
cmake --build --preset tsan -j "$jobs"
ctest --preset tsan -j "$jobs"
