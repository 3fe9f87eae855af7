#!/usr/bin/env bash
# Builds the fuzz targets of every reader of outside data (fuzz/) with clang 14, libFuzzer,
# AddressSanitizer and UndefinedBehaviorSanitizer in build-fuzz/, then runs each target for
# SECONDS (default 600), as many at once as there are cores (FUZZ_JOBS to change that). Prints
# the inputs each target tried; a crash, leak, hang or runaway allocation fails the run and
# names the target and the input that caused it.
#   tools/fuzz.sh [SECONDS] [TARGET ...]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-600}"
shift || true
dir="$root/build-fuzz"
jobs="${FUZZ_JOBS:-$(nproc)}"

launcher=()
if command -v ccache > /dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache); fi
CC=clang-14 CXX=clang++-14 cmake -S "$root/fuzz" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" > /dev/null
cmake --build "$dir" -j "$jobs"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for f in "$root"/fuzz/*_fuzz.cpp; do n="$(basename "$f" _fuzz.cpp)"; targets+=("$n"); done
fi

export ASAN_OPTIONS="detect_leaks=1:allocator_may_return_null=1:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}"
export LSAN_OPTIONS="suppressions=$root/tools/lsan.supp:${LSAN_OPTIONS:-}"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

# One target: the repository's seeds are read, what the fuzzer adds goes to a work folder.
# The memory limits keep hostile images and fonts from taking the machine down.
run_one() {
  local name="$1" work="$dir/corpus/$1" out="$dir/out/$1"
  mkdir -p "$work" "$out"
  rm -f "$out"/crash-* "$out"/leak-* "$out"/timeout-* "$out"/oom-*
  local dict=()
  if [ -f "$root/fuzz/dict/$name.dict" ]; then dict=(-dict="$root/fuzz/dict/$name.dict"); fi
  "$dir/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=1024 \
    -max_len=65536 -print_final_stats=1 -artifact_prefix="$out/" "${dict[@]}" \
    "$work" "$root/fuzz/corpus/$name" > "$dir/out/$name.log" 2>&1
}

mkdir -p "$dir/out"
pids=()
for name in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  run_one "$name" &
  pids+=("$!")
done

failed=0
i=0
printf '%-10s %12s  %s\n' target inputs result
for name in "${targets[@]}"; do
  status=0
  wait "${pids[$i]}" || status=$?
  i=$((i + 1))
  log="$dir/out/$name.log"
  runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)"
  if [ "$status" -eq 0 ]; then
    printf '%-10s %12s  ok\n' "$name" "${runs:-?}"
  else
    failed=1
    input="$(sed -n 's/.*Test unit written to \(.*\)$/\1/p' "$log" | tail -1)"
    what="$(grep -m1 -E 'ERROR: |runtime error|==[0-9]+== ?ERROR|out-of-memory|timeout' "$log" || true)"
    printf '%-10s %12s  FAILED: %s\n' "$name" "${runs:-?}" "${what:-status $status}"
    printf '           input: %s\n           log: %s\n' "${input:-none written}" "$log"
  fi
done
exit "$failed"
