#!/usr/bin/env bash
# Formats the tracked C++ sources with the root .clang-format.
#   tools/format.sh            rewrite the files in place
#   tools/format.sh --check    change nothing; list the files that differ, exit 1 if any
#   tools/format.sh [--check] FILE...   only those files
# The generated DXF head and tail data (kertavo/dxftemplate_data.cpp) is left as written.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
clang_format=${CLANG_FORMAT:-clang-format}
if ! command -v "$clang_format" >/dev/null; then
  echo "format.sh: $clang_format not found (set CLANG_FORMAT)" >&2
  exit 2
fi
check=0
if [[ ${1:-} == --check ]]; then
  check=1
  shift
fi
if [[ $# -gt 0 ]]; then
  files=("$@")
else
  mapfile -t files < <(git ls-files '*.cpp' '*.h' | grep -v '^kertavo/dxftemplate_data\.cpp$')
fi
if [[ $check -eq 0 ]]; then
  printf '%s\0' "${files[@]}" | xargs -0 -n 20 "$clang_format" -i --style=file
  exit 0
fi
# Batches of files, as many batches at once as there are cores; clang-format
# names each file that differs.
differ=$(printf '%s\0' "${files[@]}" |
  xargs -0 -P "$(nproc)" -n 40 "$clang_format" --style=file --dry-run -Werror 2>&1 |
  grep -o '^[^:]*:[0-9]*:[0-9]*: error' | cut -d: -f1 | sort -u || true)
if [[ -n $differ ]]; then
  echo "$differ"
  exit 1
fi
