#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, address and undefined-behaviour
# sanitizers) in build/fuzz and runs each of them for a bounded time.
#   scripts/fuzz.sh               every target for 60 s (all at once)
#   scripts/fuzz.sh -t 300        every target for 300 s
#   scripts/fuzz.sh fuzz_glsl     one target
# Fails on any crash, leak, sanitizer report, input slower than 2 s or
# memory over 2 GB; the offending input is kept in build/fuzz/artifacts.
# Before fuzzing, the GLSL target checks every seed shader strictly: each
# "#version 430 core" stage generated from it must pass glslang.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

seconds=${LUMO_FUZZ_SECONDS:-60}
targets=()
while [ $# -gt 0 ]; do
  case "$1" in
    -t) seconds=$2; shift 2 ;;
    -h|--help) sed -n '2,10p' "$0"; exit 0 ;;
    fuzz_*) targets+=("$1"); shift ;;
    *) echo "usage: $0 [-t SECONDS] [TARGET...]" >&2; exit 2 ;;
  esac
done
[ ${#targets[@]} -gt 0 ] || targets=(fuzz_entry_shader fuzz_entry_library fuzz_glsl)

source scripts/packages.sh
lumo_caller=$0 lumo_set_up build fuzz

build=${LUMO_FUZZ_BUILD_DIR:-build/fuzz}
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DLUMO_BUILD_FUZZERS=ON -DLUMO_SANITIZE=address,undefined \
  -DBUILD_TESTING=OFF -DLUMO_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j "$(lumo_jobs)" --target "${targets[@]}"

# Seed corpora: the example shaders and the golden inputs; for the library
# target each golden input's libraries (NAME.LIB.lumolib beside NAME.lumo),
# or else a built-in library, joined to the shader by a NUL byte.
seeds=$build/seeds
rm -rf "$seeds"
mkdir -p "$seeds/shader" "$seeds/library" "$build/corpus" "$build/artifacts"
shopt -s nullglob
shaders=(examples/*.lumo tests/golden/*/*.lumo)
for file in "${shaders[@]}"; do
  name=$(echo "$file" | tr '/' '_')
  cp "$file" "$seeds/shader/$name"
  libs=("${file%.lumo}".*.lumolib)
  [ ${#libs[@]} -gt 0 ] || libs=(src/LUMOCore/Lighting.lumo)
  for lib in "${libs[@]}"; do
    { cat "$lib"; printf '\0'; cat "$file"; } >"$seeds/library/$name.$(basename "$lib")"
  done
done
for lib in src/LUMOCore/*.lumo tests/golden/*/*.lumolib; do
  cp "$lib" "$seeds/library/$(echo "$lib" | tr '/' '_')"
done
for target in "${targets[@]}"; do
  [ -d "fuzz/regressions/$target" ] || continue
  mkdir -p "$seeds/$target"
  cp fuzz/regressions/$target/* "$seeds/$target/" 2>/dev/null || true
done

seed_dirs() {
  case "$1" in
    fuzz_entry_library) echo "$seeds/library" ;;
    *) echo "$seeds/shader" ;;
  esac
  [ -d "$seeds/$1" ] && echo "$seeds/$1"
  return 0
}

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0:detect_stack_use_after_return=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

if [[ " ${targets[*]} " == *" fuzz_glsl "* ]]; then
  echo "== glslang check of the seed shaders =="
  LUMO_FUZZ_STRICT_GLSL=1 "$build/fuzz/fuzz_glsl" "${shaders[@]}" >"$build/seed-check.log" 2>&1 || {
    cat "$build/seed-check.log"
    echo "FAIL: a seed shader yields GLSL that glslang rejects" >&2
    exit 1
  }
fi

echo "== fuzzing ${targets[*]} for ${seconds} s each =="
pids=()
for target in "${targets[@]}"; do
  corpus=$build/corpus/$target
  mkdir -p "$corpus"
  # shellcheck disable=SC2046
  "$build/fuzz/$target" -max_total_time="$seconds" -timeout=2 -rss_limit_mb=2048 \
    -malloc_limit_mb=2048 -dict=fuzz/lumo.dict -print_final_stats=1 \
    -artifact_prefix="$build/artifacts/$target-" "$corpus" $(seed_dirs "$target") \
    >"$build/$target.log" 2>&1 &
  pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
  target=${targets[$i]}
  if wait "${pids[$i]}"; then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$build/$target.log" | grep -o '[0-9]*$' || true)
    echo "ok   $target (${runs:-?} runs)"
  else
    failed=1
    echo "FAIL $target; last lines of $build/$target.log:"
    tail -n 60 "$build/$target.log"
  fi
done
[ "$failed" = 0 ] || { echo "fuzzing found a fault; inputs in $root/$build/artifacts" >&2; exit 1; }
