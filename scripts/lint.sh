#!/usr/bin/env bash
# Checks the C++ files a change touches: clang-format, clang-tidy (.clang-tidy) on the changed sources with
# the compile commands of a clang build (default build/asan).
# The format check covers every tracked C++ file once the tree's reformat commit is in the history (a commit
# listed in .git-blame-ignore-revs that HEAD contains); before it, only the changed lines.
# Usage: scripts/lint.sh [base commit]; the base defaults to the merge base with main, else the parent commit.
#        scripts/lint.sh --format-only           the format check alone (as scripts/check.sh runs it)
#        scripts/lint.sh --format-files FILE...  the whole-file format check of the files given
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
build="${QUENDRA_LINT_BUILD:-build/asan}"
jobs="${QUENDRA_JOBS:-$(nproc)}"

# Whole files against .clang-format; lists the files that differ.
format_files() {
  local out bad
  if ! out="$(printf '%s\n' "$@" | xargs -P "$jobs" -n 16 clang-format --style=file --dry-run --Werror 2>&1)"; then
    bad="$(sed -n 's/^\([^ :][^:]*\.\(h\|cpp\)\):[0-9]*:[0-9]*: .*/\1/p' <<<"$out" | sort -u)"
    sed 's/^/  not formatted: /' <<<"$bad"
    echo "lint: $(wc -l <<<"$bad") files are not formatted (fix: clang-format -i FILE)"
    return 1
  fi
}

# The tree was reformatted once (a listed revision is in the history): from there every file is held.
whole_tree_format() {
  [[ -f .git-blame-ignore-revs ]] || return 1
  local rev
  while read -r rev _; do
    [[ "$rev" =~ ^[0-9a-f]{40}$ ]] || continue
    git merge-base --is-ancestor "$rev" HEAD 2>/dev/null && return 0
  done < .git-blame-ignore-revs
  return 1
}

tracked_sources() { git ls-files -- '*.h' '*.cpp' ':!:tests/layers/fixture/*'; }

if [[ "${1:-}" == "--format-files" ]]; then
  shift
  (($#)) || { echo "lint: --format-files needs files"; exit 2; }
  format_files "$@" && echo "lint: $# files formatted"
  exit
fi
format_only=false
if [[ "${1:-}" == "--format-only" ]]; then
  format_only=true
  shift
fi
if whole_tree_format; then
  mapfile -t all < <(tracked_sources)
  echo "lint: format of all ${#all[@]} tracked C++ files"
  whole_status=0
  format_files "${all[@]}" || whole_status=1
  $format_only && exit "$whole_status"
fi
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
  echo "lint: no base commit to compare with; no changed file checked"
  exit "${whole_status:-0}"
fi

mapfile -t changed < <(git diff --name-only --diff-filter=d "$base" -- '*.h' '*.cpp' | grep -v '^tests/layers/fixture/' || true)
if ((${#changed[@]} == 0)); then
  echo "lint: no C++ file changed since ${base:0:12}"
  exit "${whole_status:-0}"
fi
echo "lint: ${#changed[@]} C++ files changed since ${base:0:12}"

status="${whole_status:-0}"
if [[ -z "${whole_status:-}" ]]; then
  format_diff="$(git clang-format --style=file --diff "$base" -- "${changed[@]}" || true)"
  if grep -q '^diff --git' <<<"$format_diff"; then
    echo "$format_diff"
    echo "lint: the changed lines above are not formatted (fix: git clang-format $base)"
    status=1
  fi
fi
$format_only && exit "$status"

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
