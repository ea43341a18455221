#!/usr/bin/env bash
# Checks the C++ files a change touches: clang-format on the changed lines, clang-tidy (.clang-tidy) on the
# changed sources with the compile commands of a clang build (default build/asan).
# Usage: scripts/lint.sh [base commit]; the base defaults to the merge base with main, else the parent commit.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
build="${QUENDRA_LINT_BUILD:-build/asan}"
base="${1:-}"
if [[ -z "$base" ]]; then
  for ref in main origin/main; do
    if base="$(git merge-base HEAD "$ref" 2>/dev/null)"; then break; fi
    base=""
  done
  if [[ -z "$base" || "$base" == "$(git rev-parse HEAD)" ]]; then
    base="$(git rev-parse HEAD~1 2>/dev/null || true)"
  fi
fi
if [[ -z "$base" ]]; then
  echo "lint: no base commit to compare with; nothing checked"
  exit 0
fi

mapfile -t changed < <(git diff --name-only --diff-filter=d "$base" -- '*.h' '*.cpp' | grep -v '^tests/layers/fixture/' || true)
if ((${#changed[@]} == 0)); then
  echo "lint: no C++ file changed since ${base:0:12}"
  exit 0
fi
echo "lint: ${#changed[@]} C++ files changed since ${base:0:12}"

status=0
format_diff="$(git clang-format --style=file --diff "$base" -- "${changed[@]}" || true)"
if grep -q '^diff --git' <<<"$format_diff"; then
  echo "$format_diff"
  echo "lint: the changed lines above are not formatted (fix: git clang-format $base)"
  status=1
fi

# Sources of the compile database only (the fuzz targets and other builds are not in it).
sources=()
for file in "${changed[@]}"; do
  [[ "$file" == *.cpp ]] && grep -q "\"file\": \"$root/$file\"" "$build/compile_commands.json" && sources+=("$file")
done
if ((${#sources[@]})); then
  echo "lint: clang-tidy on ${#sources[@]} sources"
  tidy_status=0
  tidy_out="$(printf '%s\n' "${sources[@]}" | xargs -P "${QUENDRA_JOBS:-$(nproc)}" -n 4 clang-tidy -p "$build" --quiet 2>&1)" ||
    tidy_status=$?
  grep -v ' warnings\? generated\.$' <<<"$tidy_out" || true
  if ((tidy_status)); then
    echo "lint: clang-tidy found faults"
    status=1
  fi
fi
exit "$status"
