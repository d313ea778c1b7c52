#!/usr/bin/env bash
# Shared set-up for the run and test commands: install what is missing, configure, build.
set -euo pipefail

MQ_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
MQ_PACKAGES=(cmake make g++ pkg-config libxml2-dev libpng-dev libgtest-dev libgmock-dev libbenchmark-dev
             openjdk-17-jdk-headless clang libclang-rt-14-dev python3 libfreetype-dev fonts-dejavu-core)

mq_install_missing() {
  local missing=()
  for pkg in "${MQ_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "installing: ${missing[*]}" >&2
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "need root to install: ${missing[*]}" >&2; exit 1; }
    sudo=(sudo)
  fi
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
}

# mq_build_quietly DIR TARGET [cmake options...]: configure DIR once and build only TARGET. What the
# configure and build steps print goes to stderr only when something was compiled or linked, or when
# they failed; a build with nothing to do prints nothing.
mq_build_quietly() {
  local dir="$1" target="$2"; shift 2
  local log; log="$(mktemp)"
  if ! { cmake -S "$MQ_ROOT" -B "$dir" -DCMAKE_BUILD_TYPE="${MQ_BUILD_TYPE:-RelWithDebInfo}" "$@" >/dev/null &&
         cmake --build "$dir" -j "$(nproc)" --target "$target"; } >"$log" 2>&1; then
    cat "$log" >&2
    rm -f "$log"
    return 1
  fi
  if grep -qE '^\[ *[0-9]+%\] (Building|Linking)' "$log"; then cat "$log" >&2; fi
  rm -f "$log"
}

# mq_build DIR [cmake options...]: configure DIR once and build it.
mq_build() {
  local dir="$1"; shift
  cmake -S "$MQ_ROOT" -B "$dir" -DCMAKE_BUILD_TYPE="${MQ_BUILD_TYPE:-RelWithDebInfo}" "$@" >/dev/null
  cmake --build "$dir" -j "$(nproc)"
}
