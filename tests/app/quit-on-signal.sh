#!/usr/bin/env bash
# A headless run that SIGTERM or SIGINT reaches ends as a closed window ends it: at once, with
# status 0 and its state written. Run as: quit-on-signal.sh GAME WORK
set -u
# Job control, so the game started in the background does not ignore SIGINT as such jobs do.
set -m
game=$1 work=$2
# Under the sanitizers the GL driver's own allocations are reported at exit from a module of no
# symbols; leaks are the monkey test's to sort out, this test is about how the run ends.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
for signal in TERM INT; do
  dir="$work/$signal"
  rm -rf "$dir" && mkdir -p "$dir/documents"
  "$game" --headless --view 480x320 --frames 100000000 --documents "$dir/documents" --state "$dir/state.json" \
    2>"$dir/log" &
  pid=$!
  # The window is open (and SDL hears the signals) once the view is logged.
  for _ in $(seq 600); do
    grep -q '^viewSize' "$dir/log" && break
    sleep 0.1
  done
  sleep 0.5
  kill -s "$signal" "$pid"
  # A run that does not hear the signal is stopped after a while and fails the test.
  ( sleep 60 && kill -s KILL "$pid" 2>/dev/null ) &
  watchdog=$!
  wait "$pid"
  status=$?
  kill -- -"$watchdog" 2>/dev/null
  if [ "$status" -ne 0 ]; then
    echo "SIG$signal: the run ended with status $status"; cat "$dir/log"; exit 1
  fi
  if ! grep -q '"scenes"' "$dir/state.json" 2>/dev/null; then
    echo "SIG$signal: the run wrote no state"; exit 1
  fi
  echo "SIG$signal: the run ended with status 0 and wrote its state"
done
