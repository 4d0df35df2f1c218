#!/usr/bin/env bash
# Cross-builds LUMOCompiler.dll, lumoc.exe and windows_host.exe with
# mingw-w64 and checks them:
#   - the DLL is named LUMOCompiler.dll and exports exactly one name,
#     CompileLUMO2Lab, undecorated;
#   - the DLL and the programs import system DLLs only (the compiler runtime
#     is linked in statically), windows_host.exe not even LUMOCompiler.dll
#     (it loads the DLL itself);
#   - under wine, windows_host.exe prints for each shader exactly what the
#     Linux lumoc prints: the same text byte for byte, the same status
#     message, the same exit status.
# Installs mingw-w64 when it is missing. Wine is installed when missing and
# the download takes less than two minutes; LUMO_WINE=off skips the wine
# part, LUMO_WINE=no-install uses wine only when it is already there.
set -euo pipefail
cd "$(dirname "$0")/.."
source_dir=$(pwd)

fail() { echo "check_windows_dll: FAILED: $*" >&2; exit 1; }

source scripts/packages.sh
lumo_caller=$0 lumo_set_up build windows
objdump=x86_64-w64-mingw32-objdump

generator=()
if command -v ninja >/dev/null 2>&1; then generator=(-G Ninja); fi
werror=OFF
if [ "${CI:-}" = "true" ]; then werror=ON; fi
common=("${generator[@]}" -DCMAKE_BUILD_TYPE=Release -DLUMO_WERROR="$werror"
        -DBUILD_TESTING=OFF -DLUMO_BUILD_BENCHMARKS=OFF)

windows=build/windows
cmake -S . -B "$windows" "${common[@]}" \
  -DCMAKE_TOOLCHAIN_FILE="$source_dir/cmake/mingw-w64-x86_64.cmake" >/dev/null
cmake --build "$windows" -j "$(lumo_jobs)"

dll=$windows/src/export/LUMOCompiler.dll
host=$windows/src/export/windows_host.exe
lumoc=$windows/tools/lumoc.exe
for file in "$dll" "$host" "$lumoc"; do
  [ -f "$file" ] || fail "$file was not built"
done

# The export table: the names listed under "[Ordinal/Name Pointer] Table",
# and the number of entries of the address table (which also counts exports
# by ordinal only).
listing=$("$objdump" -p "$dll")
exported=$(awk '/^\[Ordinal\/Name Pointer\] Table/ { names = 1; next }
                names && /^[[:space:]]*$/ { exit }
                names { print $NF }' <<<"$listing")
address_entries=$(awk '/^Number in:/ { counts = 1; next }
                       counts && /Export Address Table/ { print $NF; exit }' <<<"$listing")
module_name=$(awk '/^Name[[:space:]]/ { print $NF; exit }' <<<"$listing")
[ "$exported" = "CompileLUMO2Lab" ] \
  || fail "LUMOCompiler.dll exports [$(tr '\n' ' ' <<<"$exported")] instead of just CompileLUMO2Lab"
[ "$((16#${address_entries:-0}))" = 1 ] \
  || fail "LUMOCompiler.dll has ${address_entries:-no} export address entries instead of 1"
[ "$module_name" = "LUMOCompiler.dll" ] \
  || fail "the DLL calls itself $module_name instead of LUMOCompiler.dll"
echo "LUMOCompiler.dll exports exactly CompileLUMO2Lab"

# Imports: Windows' own DLLs only. $2 names DLLs the file may also import.
system_dlls='kernel32|user32|advapi32|ntdll|msvcrt|ucrtbase|api-ms-win-[a-z0-9-]+'
check_imports() {
  local file=$1 allowed=$system_dlls${2:+|$2}
  local imports
  imports=$("$objdump" -p "$file" | awk '/DLL Name:/ { print $3 }' | sort -u)
  [ -n "$imports" ] || fail "no import table found in $file"
  local bad
  bad=$(grep -viE "^($allowed)\.dll$" <<<"$imports" || true)
  [ -z "$bad" ] || fail "$(basename "$file") imports $(tr '\n' ' ' <<<"$bad")(only system DLLs allowed)"
  echo "$(basename "$file") imports only: $(tr '\n' ' ' <<<"$imports")"
}
check_imports "$dll"
check_imports "$lumoc" LUMOCompiler
check_imports "$host"

# Wine: the Windows host must print what the Linux build prints.
wine_mode=${LUMO_WINE:-auto}
if [ "$wine_mode" = off ]; then
  echo "SKIPPED: the wine comparison (LUMO_WINE=off)"
  echo "check_windows_dll: OK"
  exit 0
fi
wine_missing=$(lumo_missing wine | cut -d' ' -f2 | tr '\n' ' ')
wine_missing=${wine_missing% }
if [ -n "$wine_missing" ] && [ "$wine_mode" = auto ] \
    && command -v apt-get >/dev/null 2>&1 && [ "$(id -u)" = 0 ]; then
  echo "downloading: $wine_missing (limited to two minutes)"
  apt-get update -qq
  lumo_apt_updated=1
  # Only the download is bounded: stopping dpkg half-way would break the
  # package database, stopping the download leaves nothing behind.
  # shellcheck disable=SC2086
  if timeout 120 apt-get install -y -qq --no-install-recommends --download-only $wine_missing \
      >/dev/null; then
    lumo_caller=$0 lumo_set_up wine >/dev/null
  else
    echo "the wine download did not finish in two minutes"
  fi
fi
if ! command -v wine >/dev/null 2>&1; then
  echo "SKIPPED: the wine comparison (wine is not installed; scripts/packages.sh install wine)"
  echo "check_windows_dll: OK"
  exit 0
fi

# The Linux reference: lumoc from the same sources.
linux=build/package
cmake -S . -B "$linux" "${common[@]}" >/dev/null
cmake --build "$linux" -j "$(lumo_jobs)" --target lumoc

work=$(mktemp -d "${TMPDIR:-/tmp}/lumo-wine.XXXXXX")
# A private wine prefix unless the caller brings one; no dialogs for the
# .NET and HTML runtimes the host does not need.
stop_wine=(wineserver -w)
if [ -z "${WINEPREFIX:-}" ]; then
  export WINEPREFIX=$work/wineprefix
  stop_wine=(wineserver -k)
fi
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
trap '"${stop_wine[@]}" >/dev/null 2>&1 || true; rm -rf "$work"' EXIT
wine wineboot --init >/dev/null 2>&1 || fail "wine could not set up $WINEPREFIX"

shaders=(tests/install/lit.lumo)
shopt -s nullglob
shaders+=(examples/*.lumo tests/golden/shaderlab/*.lumo)
shopt -u nullglob
for shader in "${shaders[@]}"; do
  linux_status=0
  "$linux/tools/lumoc" --verbose "$shader" >"$work/linux.out" 2>"$work/linux.err" || linux_status=$?
  wine_status=0
  wine "$host" "$shader" >"$work/wine.out" 2>"$work/wine.err" || wine_status=$?
  if ! cmp -s "$work/linux.out" "$work/wine.out"; then
    diff "$work/linux.out" "$work/wine.out" | head -n 20 >&2 || true
    fail "$shader: windows_host.exe under wine printed another text than lumoc (diff above)"
  fi
  [ "$linux_status" = "$wine_status" ] \
    || fail "$shader: exit status $wine_status under wine, $linux_status on Linux"
  # A failure without a message is reported in each program's own words.
  if ! grep -q '^lumoc: ' "$work/linux.err"; then
    cmp -s "$work/linux.err" "$work/wine.err" \
      || fail "$shader: the status message under wine differs: $(head -c 300 "$work/wine.err")"
  fi
  echo "wine: $shader: same output as Linux ($(wc -c <"$work/linux.out") bytes, exit $linux_status)"
done
echo "check_windows_dll: OK"
