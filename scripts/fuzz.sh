#!/usr/bin/env bash
# Builds every libFuzzer target (preset "fuzz", clang) and runs each for a fixed number of inputs.
# A target fuzz_<area>_<name> starts from the kept corpus tests/src/<area>/<name>_corpus when there is one,
# else tests/src/<area>/corpus (read only); new
# inputs and crash reproducers go to build/fuzz/corpus/<target>. FUZZ_RUNS sets the number of inputs per target,
# FUZZ_BUILD_JOBS the build parallelism.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"
cd "$root"
runs="${FUZZ_RUNS:-200000}"
cmake --preset fuzz
targets=$(cmake --build --preset fuzz --target help | sed -n 's/^\(fuzz_[A-Za-z0-9_]*\):.*/\1/p' | sort -u)
if [[ -z "$targets" ]]; then
  echo "no fuzz targets" >&2
  exit 1
fi
failed=()
for target in $targets; do
  if ! cmake --build --preset fuzz -j "${FUZZ_BUILD_JOBS:-$(nproc)}" --target "$target"; then
    echo "== $target: build failed" >&2
    failed+=("$target")
    continue
  fi
  binary=$(find "$root/build/fuzz/tests/fuzz" -type f -name "$target" -perm -u+x | head -n 1)
  area=${target#fuzz_}
  name=${area#*_}
  area=${area%%_*}
  work="$root/build/fuzz/corpus/$target"
  mkdir -p "$work"
  seeds=()
  if [[ -d "$root/tests/src/$area/${name}_corpus" ]]; then
    seeds+=("$root/tests/src/$area/${name}_corpus")
  elif [[ -d "$root/tests/src/$area/corpus" ]]; then
    seeds+=("$root/tests/src/$area/corpus")
  fi
  # A dictionary next to the target's sources keeps mutations near the shapes it reads.
  dict="$(dirname "$(find "$root/tests/fuzz" -name CMakeLists.txt -exec grep -l "add_executable($target " {} +)")/$target.dict"
  options=()
  [[ -f "$dict" ]] && options+=("-dict=$dict")
  echo "== $target: $runs inputs"
  if ! "$binary" "${options[@]}" -runs="$runs" -artifact_prefix="$work/" -max_len=4096 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 "$work" "${seeds[@]}"; then
    failed+=("$target")
  fi
done
if ((${#failed[@]})); then
  echo "failed: ${failed[*]}" >&2
  exit 1
fi
