#!/usr/bin/env bash
# The main job: sets up what building needs (cmake, a C++ compiler, ninja;
# scripts/packages.txt, group build), builds the library and lumoc in
# build/release (no tests, no benchmarks) and compiles examples/lit.lumo into
# build/release/lit.shader.
#   scripts/build.sh              as above
#   scripts/build.sh --no-setup   without installing anything
# LUMO_JOBS=N builds with at most N jobs (default: the core count).
set -euo pipefail
cd "$(dirname "$0")/.."

setup=1
for arg in "$@"; do
  case "$arg" in
    --no-setup) setup=0 ;;
    -h | --help) sed -n '2,8p' "$0"; exit 0 ;;
    *) echo "usage: $0 [--no-setup]" >&2; exit 2 ;;
  esac
done

source scripts/packages.sh
if [ "$setup" = 1 ]; then
  lumo_caller=$0 lumo_set_up build
fi

werror=OFF
if [ "${CI:-}" = "true" ]; then werror=ON; fi
generator=()
if command -v ninja >/dev/null 2>&1; then generator=(-G Ninja); fi

dir=build/release
cmake -S . -B "$dir" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release -DLUMO_WERROR="$werror" \
  -DBUILD_TESTING=OFF -DLUMO_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$dir" -j "$(lumo_jobs)"

"$dir/tools/lumoc" examples/lit.lumo -o "$dir/lit.shader"
echo "built $dir/tools/lumoc and its library; examples/lit.lumo compiled into $dir/lit.shader"
