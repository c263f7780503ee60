#!/usr/bin/env bash
# Builds the whole tree with clang under AddressSanitizer + UndefinedBehavior-
# Sanitizer (build-asan/) and under ThreadSanitizer (build-tsan/), and runs the
# whole test suite in each. Reports from libraries that are not ours are
# suppressed by the files beside this script.
#   scripts/sanitize.sh [asan|tsan]...   (both when none is named)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="${VALMORO_JOBS:-$(nproc)}"
export QT_QPA_PLATFORM=offscreen

# configure_and_test <build folder> <sanitizers>
configure_and_test() {
  local build="$root/$1"
  if [ ! -f "$build/build.ninja" ]; then
    # Line tables are all the reports need, and much cheaper to build than full debug information.
    CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only -DNDEBUG" \
      -DVALMORO_BENCH=OFF -DVALMORO_SANITIZE="$2"
  fi
  cmake --build "$build" -j "$jobs"
  ctest --test-dir "$build" --output-on-failure -j "$jobs"
}

run_asan() {
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1"
  export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:suppressions=$root/scripts/ubsan.supp"
  configure_and_test build-asan address,undefined
}

run_tsan() {
  export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$root/scripts/tsan.supp"
  configure_and_test build-tsan thread
}

[ $# -eq 0 ] && set -- asan tsan
for sanitizer in "$@"; do
  case "$sanitizer" in
    asan) (run_asan) ;;
    tsan) (run_tsan) ;;
    *) echo "usage: $0 [asan|tsan]..." >&2; exit 2 ;;
  esac
done
