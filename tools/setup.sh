#!/usr/bin/env bash
# Installs what the build and the tests need on a Debian machine. Safe to run again:
# it only calls apt-get when a package is missing.
set -euo pipefail
packages=(build-essential cmake ninja-build ccache libgtest-dev libgmock-dev googletest
          libbenchmark-dev qt6-base-dev libqt6printsupport6 libgl-dev python3-ezdxf
          fonts-dejavu-core fonts-dejavu-extra fonts-liberation2 poppler-utils locales librecad
          libcgal-dev
          # the checked build of CI (tools/fuzz.sh, .ci/run): clang 14, its sanitizer and
          # libFuzzer runtimes, and llvm-symbolizer for readable sanitizer reports
          clang-14 libclang-rt-14-dev llvm-14
          # the source layout check of the tests (tools/format.sh --check)
          clang-format-14)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo_cmd apt-get update -qq
  $sudo_cmd apt-get install -y -qq "${missing[@]}" >/dev/null
fi

# The number tests run a second time under a locale with a decimal comma, to
# show that reading and formatting never follow the process locale. The
# character maps localedef needs come with the locales package (listed above).
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi
