#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup.sh"
"$root/tools/build.sh"
export QT_QPA_PLATFORM=offscreen
cd "${LUMVIRA_BUILD_DIR:-$root/build}"
ctest --output-on-failure -j "$(nproc)"
