#!/usr/bin/env bash
# Configures, builds and runs every test.
#   scripts/test.sh                  normal build in build/test
#   scripts/test.sh --sanitize       address and undefined-behaviour sanitizers in build/asan
#   scripts/test.sh --tsan           thread sanitizer in build/tsan
#   scripts/test.sh --update-golden  rewrite the golden files from the current output
set -euo pipefail
cd "$(dirname "$0")/.."

mode=normal
update_golden=0
for arg in "$@"; do
  case "$arg" in
    --sanitize) mode=asan ;;
    --tsan) mode=tsan ;;
    --update-golden) update_golden=1 ;;
    *) echo "usage: $0 [--sanitize|--tsan] [--update-golden]" >&2; exit 2 ;;
  esac
done

generator=()
if command -v ninja >/dev/null 2>&1; then generator=(-G Ninja); fi
werror=OFF
if [ "${CI:-}" = "true" ]; then werror=ON; fi

case "$mode" in
  normal) dir=build/test; extra=(-DCMAKE_BUILD_TYPE=RelWithDebInfo) ;;
  asan) dir=build/asan; extra=(-DCMAKE_BUILD_TYPE=Debug -DLUMO_SANITIZE=address,undefined -DLUMO_BUILD_BENCHMARKS=OFF) ;;
  tsan) dir=build/tsan; extra=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMO_SANITIZE=thread -DLUMO_BUILD_BENCHMARKS=OFF) ;;
esac

cmake -S . -B "$dir" "${generator[@]}" -DLUMO_WERROR="$werror" "${extra[@]}" >/dev/null
cmake --build "$dir" -j "$(nproc)"

export LUMO_UPDATE_GOLDEN=$update_golden
if [ "$mode" = tsan ]; then
  # Under the thread sanitizer only the tests that run compilations concurrently matter.
  ctest --test-dir "$dir" --output-on-failure -j "$(nproc)" -R 'Concurren|Thread'
else
  ctest --test-dir "$dir" --output-on-failure -j "$(nproc)"
fi
