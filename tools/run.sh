#!/usr/bin/env bash
# Installs what is missing, builds, and starts the desktop program on the sample project.
# Without a display the program prints the project to PDF instead and says where it is.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup.sh"
"$root/tools/build.sh"
build=${LUMVIRA_BUILD_DIR:-$root/build}
sample="$root/examples/sample.lvr"
args=()
[ -f "$sample" ] && args+=("$sample")
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  export QT_QPA_PLATFORM=offscreen
  exec "$build/lumvira/lumvira" /p "${args[@]}"
fi
exec "$build/lumvira/lumvira" "${args[@]}"
