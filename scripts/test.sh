#!/usr/bin/env bash
# Sets up, builds and runs every test: the default build (g++), the sanitizer build of the logic tests
# (clang, so both compilers build the tree), the lint of the changed files, and the ThreadSanitizer build of
# the tests that run threads. Warnings are errors here.
#
# The three builds run as lanes that overlap: a lane's tests mostly wait on replies, frames and child
# processes, so the next build fills the cores they leave idle. Each lane's lines carry its name; the run fails
# when any lane fails, and the failing lanes are named at the end.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"
cd "$root"
jobs="${QUENDRA_JOBS:-$(nproc)}"
logs="$(mktemp -d)"
trap 'rm -rf "$logs"' EXIT

# Runs a lane's commands with its name on every line; its status lands in $logs/NAME.
lane() {
  local name="$1"
  shift
  (
    set +e
    { "$@"; } 2>&1 | sed -u "s/^/[$name] /" | tee -a "$logs/$name.log"
    echo "${PIPESTATUS[0]}" >"$logs/$name"
  )
}

# The default build is made without debug info here: with it, its 60 test programs took 20 GB, more than a
# CI machine's disk holds beside the other builds. Each build's end prints the disk left.
default_build() {
  cmake --preset default -DQUENDRA_WERROR=ON \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g0 -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g0 -DNDEBUG" &&
    cmake --build --preset default -j "$jobs" && disk_left default
}
disk_left() { echo "build/$1 takes $(du -sh "build/$1" | cut -f1); $(df -h --output=avail . | tail -1 | tr -d ' ') left on the disk"; }
default_tests() { "$root/scripts/with-display.sh" ctest --preset default -j "$jobs"; }
asan_build() { cmake --preset asan -DQUENDRA_WERROR=ON && cmake --build --preset asan -j "$jobs" && disk_left asan; }
asan_tests() { ctest --preset asan -j "$jobs"; }
tsan_build() { cmake --preset tsan -DQUENDRA_WERROR=ON && cmake --build --preset tsan -j "$jobs" && disk_left tsan; }
tsan_tests() { ctest --preset tsan -j "$jobs"; }

# The default build has the cores to itself; then its tests run beside the sanitizer build, and the sanitizer
# tests beside the lint and the thread build.
lane default default_build
if [[ "$(cat "$logs/default")" == 0 ]]; then
  lane default default_tests &
  default_pid=$!
else
  echo "[default] build failed; its tests are not run"
fi
lane asan asan_build
if [[ "$(cat "$logs/asan")" == 0 ]]; then
  lane asan asan_tests &
  asan_pid=$!
  lane lint "$root/scripts/lint.sh" &
  lint_pid=$!
else
  echo "[asan] build failed; its tests and the lint are not run"
  echo 1 >"$logs/lint"
fi
lane tsan tsan_build
[[ "$(cat "$logs/tsan")" == 0 ]] && lane tsan tsan_tests
for pid in ${default_pid:-} ${asan_pid:-} ${lint_pid:-}; do wait "$pid" || true; done

failed=()
for name in default asan lint tsan; do
  [[ "$(cat "$logs/$name" 2>/dev/null || echo 1)" == 0 ]] || failed+=("$name")
done
# A failing lane's story is repeated at the end, where a reader of the run's last lines finds it: the tests
# that failed with their first failure lines, or the lane's last lines when no test list was printed.
summarise() {
  local log="$logs/$1.log"
  [[ -f "$log" ]] || return 0
  echo "test.sh: what failed in $1:"
  if grep -q "The following tests FAILED" "$log"; then
    sed -n '/The following tests FAILED/,$p' "$log" | head -40 || true
    # No match is no failure of the summary (set -e would end the run before the other lanes' stories).
    grep -E "Failure$|: error:|ERROR: (Address|Thread|Undefined)|WARNING: ThreadSanitizer|SUMMARY: |SIGSEGV|\*\*\*Timeout|\*\*\*Exception" "$log" | head -40 || true
  else
    tail -40 "$log"
  fi
}
if ((${#failed[@]})); then
  for name in "${failed[@]}"; do summarise "$name"; done
  echo "test.sh: failed: ${failed[*]}"
  exit 1
fi
echo "test.sh: every lane passed"
