#!/usr/bin/env bash
# Configures and builds everything into build/ (or $LUMVIRA_BUILD_DIR).
# LUMVIRA_WERROR=ON makes a compiler warning fail the build (CI sets it).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${LUMVIRA_BUILD_DIR:-$root/build}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE:-RelWithDebInfo} \
  -DLUMVIRA_WERROR=${LUMVIRA_WERROR:-OFF} >/dev/null
cmake --build "$build" -j "$(nproc)"
