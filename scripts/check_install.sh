#!/usr/bin/env bash
# Checks the installed package as a host project sees it: builds the library
# and lumoc, installs them into a temporary prefix, then builds the small host
# in tests/install/host outside the source tree, once with
# find_package(LUMOCompiler CONFIG) and once with pkg-config, and checks that
# both print the same ShaderLab text as the installed lumoc.
#   scripts/check_install.sh [--keep]   --keep leaves the temporary directory
set -euo pipefail
cd "$(dirname "$0")/.."
source_dir=$(pwd)

keep=0
for arg in "$@"; do
  case "$arg" in
    --keep) keep=1 ;;
    *) echo "usage: $0 [--keep]" >&2; exit 2 ;;
  esac
done

fail() { echo "check_install: FAILED: $*" >&2; exit 1; }

source scripts/packages.sh
lumo_caller=$0 lumo_set_up build install

generator=()
if command -v ninja >/dev/null 2>&1; then generator=(-G Ninja); fi
werror=OFF
if [ "${CI:-}" = "true" ]; then werror=ON; fi

build=build/package
cmake -S . -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release -DLUMO_WERROR="$werror" \
  -DBUILD_TESTING=OFF -DLUMO_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j "$(lumo_jobs)"

work=$(mktemp -d "${TMPDIR:-/tmp}/lumo-install.XXXXXX")
if [ "$keep" = 1 ]; then
  echo "keeping $work"
else
  trap 'rm -rf "$work"' EXIT
fi
prefix=$work/prefix
# The prefix is given only now, as a packager would: the package files must
# not depend on the configured prefix.
cmake --install "$build" --prefix "$prefix" >/dev/null

for file in include/LUMOCompiler.h include/LUMOCompilerVersion.h bin/lumoc lib/libLUMOCompiler.so \
    lib/cmake/LUMOCompiler/LUMOCompilerConfig.cmake \
    lib/cmake/LUMOCompiler/LUMOCompilerConfigVersion.cmake \
    lib/pkgconfig/lumocompiler.pc; do
  [ -e "$prefix/$file" ] || fail "$file is not installed"
done
if grep -rqF "$source_dir" "$prefix/lib/cmake" "$prefix/lib/pkgconfig"; then
  fail "the installed package files refer to the source tree $source_dir"
fi

# The host guide shows this host whole; it must stay the one CI builds.
awk '/^## The smallest complete host/ { section = 1 }
     section && /^```c$/ { code = 1; next }
     code && /^```$/ { exit }
     code { print }' docs/HOSTS.md >"$work/documented-main.c"
cmp -s "$work/documented-main.c" tests/install/host/main.c \
  || fail "the example in docs/HOSTS.md differs from tests/install/host/main.c"

shader=$source_dir/tests/install/lit.lumo
# The reference: the installed lumoc, which finds the installed library
# through its own run path.
env -u LD_LIBRARY_PATH "$prefix/bin/lumoc" "$shader" >"$work/expected.txt" 2>"$work/lumoc.err" \
  || fail "installed lumoc: $(cat "$work/lumoc.err")"
head -n 1 "$work/expected.txt" | grep -qx 'Shader "Install/Lit"' \
  || fail "lumoc did not print the ShaderLab text of $shader"

# The host project, copied out of the source tree.
cp -r "$source_dir/tests/install/host" "$work/host"
cmake -S "$work/host" -B "$work/host-build" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_C_FLAGS="-Wall -Wextra -Wpedantic -Werror" >/dev/null
cmake --build "$work/host-build"
env -u LD_LIBRARY_PATH "$work/host-build/lumo_host" "$shader" >"$work/cmake-host.txt" \
  || fail "the host built with find_package failed"
cmp "$work/expected.txt" "$work/cmake-host.txt" \
  || fail "the host built with find_package printed another text than lumoc"
echo "find_package(LUMOCompiler CONFIG) host: output matches lumoc"

export PKG_CONFIG_PATH=$prefix/lib/pkgconfig
read -r -a pc_flags <<<"$(pkg-config --cflags --libs lumocompiler)"
"${CC:-cc}" -Wall -Wextra -Wpedantic -Werror "$work/host/main.c" "${pc_flags[@]}" \
  -o "$work/pkg-config-host"
LD_LIBRARY_PATH=$(pkg-config --variable=libdir lumocompiler) \
  "$work/pkg-config-host" "$shader" >"$work/pkg-config-host.txt" \
  || fail "the host built with pkg-config failed"
cmp "$work/expected.txt" "$work/pkg-config-host.txt" \
  || fail "the host built with pkg-config printed another text than lumoc"
echo "pkg-config lumocompiler host: output matches lumoc"
echo "check_install: OK"
