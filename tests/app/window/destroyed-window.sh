#!/bin/bash
# The game in a real window under a virtual X server: destroying its window from outside (as a
# window manager's kill does) ends the run as a polite close does: exit 0, the player's state
# written, no X error. Skipped (77) where the X server or xdotool is missing.
# Usage: destroyed-window.sh GAME_BINARY
set -u
game=$1
# Under the sanitizers the GL driver's own allocations are reported at exit from a module of no
# symbols; leaks are the monkey test's to sort out, this test is about how the run ends.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
command -v xvfb-run >/dev/null && command -v xdotool >/dev/null || { echo "xvfb-run or xdotool missing"; exit 77; }
if [ -z "${INSIDE_XVFB:-}" ]; then
  INSIDE_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
docs=$(mktemp -d)
trap 'rm -rf "$docs"' EXIT
SDL_AUDIODRIVER=dummy "$game" --view 1024x768 --documents "$docs" --state "$docs/state.json" >"$docs/log.txt" 2>&1 &
pid=$!
win=""
# Start-up may be slow on a loaded machine: wait up to a minute for the window, no longer than it takes.
for _ in $(seq 1 600); do
  win=$(xdotool search --pid "$pid" 2>/dev/null | head -1)
  [ -n "$win" ] && break
  sleep 0.1
done
[ -n "$win" ] || { echo "the game showed no window"; kill "$pid"; cat "$docs/log.txt"; exit 1; }
sleep 1
xdotool windowclose "$win"
wait "$pid"
code=$?
fail=0
[ "$code" -eq 0 ] || { echo "the game ended with $code"; fail=1; }
[ -s "$docs/state.json" ] || { echo "no state was written"; fail=1; }
if grep -q "X Error" "$docs/log.txt"; then echo "an X error ended the game"; fail=1; fi
[ "$fail" -eq 0 ] || cat "$docs/log.txt"
exit "$fail"
