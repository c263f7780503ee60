#!/usr/bin/env bash
# Installs what the build needs, builds the terminal and its tests, and runs
# the whole suite headless: the unit and widget tests, then the fuzzers for a
# bounded time in a separate clang build.
set -euo pipefail
source "$(dirname "$0")/scripts/setup.sh"
valmoro_install_packages
valmoro_build
jobs="$(nproc)"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$VALMORO_BUILD" --output-on-failure -j "$jobs"

fuzz_build="$VALMORO_ROOT/build-fuzz"
if [ ! -f "$fuzz_build/build.ninja" ]; then
  CXX=clang++ cmake -S "$VALMORO_ROOT" -B "$fuzz_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVALMORO_FUZZ=ON
fi
cmake --build "$fuzz_build" --target fuzzers
ctest --test-dir "$fuzz_build" --output-on-failure -L fuzz -j "$jobs"
