#!/usr/bin/env bash
# Sets up what scripts/packages.txt lists for some of its groups: the Debian
# packages whose probe fails, and the locales that are not generated yet.
# The other scripts source this file and call lumo_set_up; it also runs alone:
#
#   scripts/packages.sh [--list FILE] [--dry-run] missing GROUP...
#   scripts/packages.sh [--list FILE] [--dry-run] install GROUP...
#
# missing  prints what is missing, one name a line (nothing when all is there).
# install  as root, installs the missing packages with apt-get and generates
#          the missing locales; otherwise prints the exact command line that
#          does it and fails (exit 1).
# --list FILE  reads FILE instead of scripts/packages.txt.
# --dry-run    prints the commands that install would run instead of running
#              them.

lumo_package_list=${lumo_package_list:-$(dirname "${BASH_SOURCE[0]}")/packages.txt}
lumo_dry_run=${lumo_dry_run:-0}
lumo_apt_updated=0

# lumo_items GROUP...: the entries of the groups as "KIND NAME PROBE" lines
# (KIND package or locale), in list order, each name once. Fails with a
# message on a malformed line or a group that the list does not have.
lumo_items() {
  local wanted=" $* " file=$lumo_package_list number=0 found=" " seen=" "
  local line group name probe extra
  if [ ! -r "$file" ]; then
    echo "packages: cannot read the package list $file" >&2
    return 1
  fi
  while IFS= read -r line || [ -n "$line" ]; do
    number=$((number + 1))
    line=${line%%#*}
    read -r group name probe extra <<<"$line" || true
    [ -n "$group" ] || continue
    if [ -z "$probe" ] || [ -n "$extra" ]; then
      echo "packages: $file:$number: expected GROUP PACKAGE PROBE" >&2
      return 1
    fi
    case "$probe" in
      command:?* | file:?* | package | locale) ;;
      *)
        echo "packages: $file:$number: unknown probe $probe" >&2
        return 1
        ;;
    esac
    [[ "$wanted" == *" $group "* ]] || continue
    found+="$group "
    [[ "$seen" == *" $name "* ]] && continue
    seen+="$name "
    if [ "$probe" = locale ]; then
      echo "locale $name $probe"
    else
      echo "package $name $probe"
    fi
  done <"$file"
  for group in "$@"; do
    if [[ "$found" != *" $group "* ]]; then
      echo "packages: $file has no group $group" >&2
      return 1
    fi
  done
}

# lumo_locale_present NAME: the locale (such as de_DE.UTF-8) is generated.
# locale -a spells the charset in its own way (de_DE.utf8).
lumo_locale_present() {
  local normal
  normal=$(tr 'A-Z' 'a-z' <<<"$1" | tr -d '-')
  locale -a 2>/dev/null | tr 'A-Z' 'a-z' | tr -d '-' | grep -qxF "$normal"
}

# lumo_present KIND NAME PROBE: what the entry brings is there.
lumo_present() {
  local kind=$1 name=$2 probe=$3 program
  case "$probe" in
    command:*)
      local IFS='|'
      for program in ${probe#command:}; do
        command -v "$program" >/dev/null 2>&1 && return 0
      done
      return 1
      ;;
    file:*) [ -e "${probe#file:}" ] ;;
    package)
      [ "$(dpkg-query -W -f='${db:Status-Status}' "$name" 2>/dev/null)" = installed ]
      ;;
    locale) [ "$kind" = locale ] && lumo_locale_present "$name" ;;
  esac
}

# lumo_missing GROUP...: the missing entries as "KIND NAME" lines.
lumo_missing() {
  local items kind name probe
  items=$(lumo_items "$@") || return 1
  [ -n "$items" ] || return 0
  while read -r kind name probe; do
    lumo_present "$kind" "$name" "$probe" || echo "$kind $name"
  done <<<"$items"
}

# lumo_localedef_command NAME: the command that generates the locale NAME.
lumo_localedef_command() {
  echo "localedef -i ${1%%.*} -f ${1#*.} $1"
}

# lumo_run COMMAND...: runs the command, or prints it in a dry run.
lumo_run() {
  if [ "$lumo_dry_run" = 1 ]; then
    echo "would run: $*"
  else
    "$@"
  fi
}

# lumo_set_up GROUP...: installs what the groups miss (see the top of the
# file); prints one line saying what it installs. Not root: prints the exact
# command line and fails.
lumo_set_up() {
  local missing kind name
  missing=$(lumo_missing "$@") || return 1
  [ -n "$missing" ] || return 0
  local -a packages=() locales=()
  while read -r kind name; do
    if [ "$kind" = locale ]; then locales+=("$name"); else packages+=("$name"); fi
  done <<<"$missing"

  local -a steps=()
  local caller
  caller=${lumo_caller:-$0}
  if [ ${#packages[@]} -gt 0 ]; then
    steps+=("apt-get update" "apt-get install -y --no-install-recommends ${packages[*]}")
  fi
  for name in "${locales[@]}"; do steps+=("$(lumo_localedef_command "$name")"); done
  if [ "$(id -u)" != 0 ] || { [ ${#packages[@]} -gt 0 ] && ! command -v apt-get >/dev/null 2>&1; }; then
    {
      [ ${#packages[@]} -eq 0 ] || echo "$caller: missing Debian packages: ${packages[*]}"
      [ ${#locales[@]} -eq 0 ] || echo "$caller: missing locales: ${locales[*]}"
      if command -v apt-get >/dev/null 2>&1 || [ ${#packages[@]} -eq 0 ]; then
        echo "Run this as root, then run $caller again:"
        local joined="" step
        for step in "${steps[@]}"; do joined+="${joined:+ && }$step"; done
        echo "  $joined"
      else
        echo "This machine has no apt-get: install them with its package manager, then run $caller again."
      fi
    } >&2
    return 1
  fi

  local what="${packages[*]}"
  [ ${#locales[@]} -eq 0 ] || what+="${what:+ }locale ${locales[*]}"
  echo "installing: $what"
  if [ ${#packages[@]} -gt 0 ]; then
    if [ "$lumo_apt_updated" = 0 ]; then
      lumo_run apt-get update -qq || return 1
      lumo_apt_updated=1
    fi
    lumo_run env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
      "${packages[@]}" || return 1
  fi
  for name in "${locales[@]}"; do
    # shellcheck disable=SC2046
    lumo_run $(lumo_localedef_command "$name") || return 1
  done
}

# lumo_jobs: the number of parallel jobs: the core count, or LUMO_JOBS when
# that is smaller.
lumo_jobs() {
  local cores
  cores=$(nproc 2>/dev/null || getconf _NPROCESSORS_ONLN 2>/dev/null || echo 1)
  if [[ "${LUMO_JOBS:-}" =~ ^[1-9][0-9]*$ ]] && [ "$LUMO_JOBS" -lt "$cores" ]; then
    cores=$LUMO_JOBS
  fi
  echo "$cores"
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  set -uo pipefail
  usage="usage: $0 [--list FILE] [--dry-run] missing|install GROUP..."
  while [ $# -gt 0 ]; do
    case "$1" in
      --list)
        [ $# -ge 2 ] || { echo "$usage" >&2; exit 2; }
        lumo_package_list=$2
        shift 2
        ;;
      --dry-run) lumo_dry_run=1; shift ;;
      *) break ;;
    esac
  done
  [ $# -ge 2 ] || { echo "$usage" >&2; exit 2; }
  action=$1
  shift
  case "$action" in
    missing)
      missing=$(lumo_missing "$@") || exit 1
      [ -z "$missing" ] || cut -d' ' -f2 <<<"$missing"
      ;;
    install) lumo_caller=scripts/packages.sh lumo_set_up "$@" || exit 1 ;;
    *) echo "$usage" >&2; exit 2 ;;
  esac
fi
