#!/usr/bin/env bash
# Installs what the build needs, builds the terminal and its tests, and runs
# the whole suite headless: the unit and widget tests, then the fuzzers for a
# bounded time in a separate clang build, which also compiles the program and
# every library it links (no tests), so that code clang does not take fails.
# Prints the time each stage took.
set -euo pipefail
source "$(dirname "$0")/scripts/setup.sh"
jobs="$(nproc)"
export QT_QPA_PLATFORM=offscreen
fuzz_build="$VALMORO_ROOT/build-fuzz"

fuzz_build_fuzzers() {
  if [ ! -f "$fuzz_build/build.ninja" ]; then
    CC=clang CXX=clang++ cmake -S "$VALMORO_ROOT" -B "$fuzz_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DVALMORO_FUZZ=ON
  fi
  cmake --build "$fuzz_build" --target fuzzers program_with_clang
}

# The times so far, also when a stage fails.
trap valmoro_print_stage_times EXIT

valmoro_stage install valmoro_install_packages
valmoro_stage configure valmoro_configure
valmoro_stage build cmake --build "$VALMORO_BUILD"
valmoro_stage tests ctest --test-dir "$VALMORO_BUILD" --output-on-failure -j "$jobs"
valmoro_stage fuzz-build fuzz_build_fuzzers
valmoro_stage fuzz ctest --test-dir "$fuzz_build" --output-on-failure -L fuzz -j "$jobs"
