#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
#   tools/test.sh            normal build in build/
#   tools/test.sh --sanitize AddressSanitizer + UndefinedBehaviorSanitizer build in build-san/
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/tools/setup.sh"
dir="$root/build"
flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ "${1:-}" = "--sanitize" ]; then
  dir="$root/build-san"
  # The sanitized build reuses the resources of the normal build when it has them.
  flags=(-DCMAKE_BUILD_TYPE=Debug -DBW_SANITIZE=ON)
  if [ -d "$root/build/res" ]; then
    flags+=(-DBW_BUILD_ASSETS=OFF -DBW_RESOURCE_DIR="$root/build/res")
  fi
fi
werror=OFF
if [ -n "${CI:-}" ]; then werror=ON; fi
jobs="$(nproc)"
# Tests are always built here, even in a folder that tools/play.sh configured without them.
cmake -S "$root" -B "$dir" -G Ninja "${flags[@]}" -DBW_BUILD_TESTS=ON -DBW_WERROR=$werror
cmake --build "$dir" -j "$jobs"
# intercept_tls_get_addr=0: the __tls_get_addr hook of GCC 12's sanitizer runtime takes some
# malloc'd thread-local blocks (the GL driver's worker threads have them) for an old glibc layout,
# reads a wrong range from them, and the leak checker's tracer then crashes at exit now and then.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}"
export LSAN_OPTIONS="suppressions=$root/tools/lsan.supp:${LSAN_OPTIONS:-}"
# A build that found no tests is a failure, not a pass.
ctest --test-dir "$dir" -j "$jobs" --output-on-failure --no-tests=error --timeout 300
