#!/usr/bin/env bash
# Builds the whole tree with clang under AddressSanitizer + UndefinedBehavior-
# Sanitizer (build-asan/) and under ThreadSanitizer (build-tsan/), and runs the
# whole test suite in each. Reports from libraries that are not ours are
# suppressed by the files beside this script.
#   scripts/sanitize.sh [asan|tsan]...   (both when none is named)
# Each suite named runs whole, also when another failed; the exit status is
# non-zero when any failed.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# clang and its sanitizer run-times come with the build's packages.
source "$root/scripts/setup.sh"
valmoro_install_packages
jobs="${VALMORO_JOBS:-$(nproc)}"
export QT_QPA_PLATFORM=offscreen

# configure_and_test <build folder> <sanitizers>
configure_and_test() {
  local build="$root/$1"
  # Explicit returns: the suites run as conditions, where errexit does not hold.
  if [ ! -f "$build/build.ninja" ]; then
    # Line tables are all the reports need, and much cheaper to build than full debug information.
    CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only -DNDEBUG" \
      -DVALMORO_BENCH=OFF -DVALMORO_SANITIZE="$2" || return 1
  fi
  cmake --build "$build" -j "$jobs" || return 1
  ctest --test-dir "$build" --output-on-failure -j "$jobs" || return 1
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
    asan | tsan) ;;
    *) echo "usage: $0 [asan|tsan]..." >&2; exit 2 ;;
  esac
done
# Every suite named runs, also after one failed; the summary names each.
failed=()
summary=()
for sanitizer in "$@"; do
  start="$SECONDS"
  if ("run_$sanitizer"); then
    summary+=("$sanitizer: passed ($((SECONDS - start)) s)")
  else
    failed+=("$sanitizer")
    summary+=("$sanitizer: FAILED ($((SECONDS - start)) s)")
  fi
done
printf '== %s\n' "${summary[@]}"
[ ${#failed[@]} -eq 0 ]
