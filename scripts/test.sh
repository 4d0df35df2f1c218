#!/usr/bin/env bash
# Sets up everything the tests need (scripts/packages.txt, groups build and
# test), then configures, builds and runs every test.
#   scripts/test.sh                  normal build in build/test, benchmarks included
#   scripts/test.sh --sanitize       address and undefined-behaviour sanitizers in build/asan
#   scripts/test.sh --tsan           thread sanitizer in build/tsan (the concurrency tests)
#   scripts/test.sh --update-golden  rewrite the golden files from the current output
#   scripts/test.sh --no-setup       without installing anything
# LUMO_JOBS=N builds and tests with at most N jobs (default: the core count).
set -euo pipefail
cd "$(dirname "$0")/.."

mode=normal
update_golden=0
setup=1
for arg in "$@"; do
  case "$arg" in
    --sanitize) mode=asan ;;
    --tsan) mode=tsan ;;
    --update-golden) update_golden=1 ;;
    --no-setup) setup=0 ;;
    -h | --help) sed -n '2,9p' "$0"; exit 0 ;;
    *) echo "usage: $0 [--sanitize|--tsan] [--update-golden] [--no-setup]" >&2; exit 2 ;;
  esac
done

source scripts/packages.sh
if [ "$setup" = 1 ]; then
  lumo_caller=$0 lumo_set_up build test
fi

generator=()
if command -v ninja >/dev/null 2>&1; then generator=(-G Ninja); fi
werror=OFF
if [ "${CI:-}" = "true" ]; then werror=ON; fi

case "$mode" in
  normal) dir=build/test; extra=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMO_BUILD_BENCHMARKS=ON) ;;
  asan) dir=build/asan; extra=(-DCMAKE_BUILD_TYPE=Debug -DLUMO_SANITIZE=address,undefined -DLUMO_BUILD_BENCHMARKS=OFF) ;;
  tsan) dir=build/tsan; extra=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMO_SANITIZE=thread -DLUMO_BUILD_BENCHMARKS=OFF) ;;
esac

jobs=$(lumo_jobs)
cmake -S . -B "$dir" "${generator[@]}" -DLUMO_WERROR="$werror" -DBUILD_TESTING=ON "${extra[@]}" >/dev/null
cmake --build "$dir" -j "$jobs"

export LUMO_UPDATE_GOLDEN=$update_golden
if [ "$mode" = tsan ]; then
  # Under the thread sanitizer only the tests that run compilations concurrently matter.
  ctest --test-dir "$dir" --output-on-failure -j "$jobs" -R 'Concurren|Thread'
else
  ctest --test-dir "$dir" --output-on-failure -j "$jobs"
fi
