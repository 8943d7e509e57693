#!/usr/bin/env bash
# Runs every fuzz target (fuzz/) for a given time:
#   tools/fuzz.sh [SECONDS [TARGET...]]
# Builds the clang build with the sanitizers and the fuzz targets (cmake --preset
# fuzz, into build-fuzz/ or $LUMVIRA_FUZZ_BUILD_DIR), writes each target's seed
# corpus from files the program writes, runs the target over its corpus once
# and then for SECONDS more (default 10), LUMVIRA_FUZZ_JOBS targets at a time
# (default 2). The corpus grows in <build>/fuzz-corpus/<target>. A crash, a
# hang over LUMVIRA_FUZZ_TIMEOUT seconds (default 2), a leak or a sanitizer
# report is kept in <build>/fuzz-findings/<target> and fails the run. Prints
# the executions of every target and adds them to <build>/fuzz-runs.log.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${LUMVIRA_FUZZ_BUILD_DIR:-$root/build-fuzz}
seconds=${1:-10}
shift || true
jobs=${LUMVIRA_FUZZ_JOBS:-2}

if [ "${LUMVIRA_FUZZ_NO_BUILD:-0}" != 1 ]; then
  cmake -S "$root" -B "$build" --preset fuzz >/dev/null
  cmake --build "$build" --target fuzzers -j "${LUMVIRA_BUILD_JOBS:-$(nproc)}"
fi
targets=("$@")
if ((${#targets[@]} == 0)); then
  mapfile -t targets < <(cd "$build/fuzz" && ls fuzz_* | grep -v -e '\.' -e '^fuzz_seeds' | sort)
fi

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:symbolize=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

seeds=$build/fuzz-seeds
rm -rf "$seeds"
"$build/fuzz/fuzz_seeds" "$root/examples/sample.lvr" "$seeds" >/dev/null
if [ -x "$build/fuzz/fuzz_seeds_plugin" ]; then
  "$build/fuzz/fuzz_seeds_plugin" "$root/examples/sample.lvr" "$seeds" >/dev/null
  # The plug-in reads the desktop program's project and NovaTDN files as well.
  cp "$seeds"/fuzz_project/* "$seeds"/fuzz_plugin_project/
  cp "$seeds"/fuzz_nova/* "$seeds"/fuzz_plugin_nova/
fi

run_one() {
  local t=$1
  local corpus=$build/fuzz-corpus/$t findings=$build/fuzz-findings/$t log=$build/fuzz-logs/$t.log
  mkdir -p "$corpus" "$findings" "$(dirname "$log")"
  cp -n "$seeds/$t"/* "$corpus"/ 2>/dev/null || true
  # The test suite's damaged drawings (each a reproducer once) join the drawings' corpus.
  if [ "$t" = fuzz_dxf ]; then cp -n "$root"/tests/platform/cad/data/*.dxf "$corpus"/ 2>/dev/null || true; fi
  local rc=0
  "$build/fuzz/$t" "$corpus" -max_total_time="$seconds" -timeout="${LUMVIRA_FUZZ_TIMEOUT:-2}" -rss_limit_mb=2048 -max_len=65536 \
    -print_final_stats=1 -artifact_prefix="$findings/" >"$log" 2>&1 || rc=$?
  local runs
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  printf '%-28s %12s executions  %s\n' "$t" "${runs:-?}" "$([ $rc = 0 ] && echo ok || echo "FAILED (see $log)")"
  echo "$(date -u +%FT%TZ) $t ${runs:-0} rc=$rc" >>"$build/fuzz-runs.log"
  return $rc
}

export -f run_one
export root build seconds
if printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one "$1"' _ {}; then
  echo "fuzz: every target ran clean"
else
  echo "fuzz: a target failed; findings in $build/fuzz-findings" >&2
  exit 1
fi
