#!/usr/bin/env python3
"""Monkey test: the game binary, headless, plays a long seeded stream of random taps, drags,
touches and back keys through its input script, across every screen it can reach. The run must
end with no crash, no sanitizer report and no leak, and leave save files that still read as
sound records. A failing run prints the script and the command that reproduce it.

    tools/monkey.py --binary build-san/src/app/brindlewick --events 100000 --seed 1
"""
import argparse
import json
import os
import random
import re
import subprocess
import sys
import tempfile

# Where the screens put their buttons, as fractions of the view (x from the left, y from the
# top): the title menu's column and its corner buttons, the level grid's cells and page arrows,
# a dialog's row of buttons and its close button, the HUD's pause button and the pause menu.
# Taps go here most of the time, so that a random stream gets past the first screen.
HOT_SPOTS = (
    [(0.5, y) for y in (0.45, 0.55, 0.62, 0.68, 0.75, 0.85)]
    + [(x, y) for x in (0.06, 0.94) for y in (0.07, 0.93)]
    + [(0.2 + 0.15 * c, 0.25 + 0.17 * r) for c in range(5) for r in range(4)]
    + [(0.05, 0.5), (0.95, 0.5), (0.08, 0.88), (0.92, 0.88)]
    + [(0.35, 0.7), (0.5, 0.7), (0.65, 0.7), (0.8, 0.2), (0.75, 0.25), (0.5, 0.6)]
    + [(0.95, 0.06), (0.9, 0.08), (0.5, 0.4), (0.5, 0.5)]
)
# Where the cannon sits, lower left: drags from here aim and fire.
CANNON = (0.12, 0.8)

SANITIZER_REPORT = re.compile(r"ERROR: AddressSanitizer|runtime error:")
# The exit status of a run whose only fault is a leak report, told apart from a crash.
LEAK_EXIT = 23


def our_leaks(output, binary, root):
    """The leak reports whose allocation passed through the game's own code. At exit SDL unloads
    the GL driver, and the driver's never-freed allocations are then reported from an unknown
    module with no frame of ours: those are the driver's, not the game's."""
    ours = []
    for block in re.split(r"\n(?=(?:Direct|Indirect) leak of )", output):
        if not re.match(r"(Direct|Indirect) leak of ", block):
            continue
        frames = [line for line in block.splitlines() if re.match(r"\s+#\d+ ", line)]
        if any(binary in f or os.path.join(root, "src") in f for f in frames):
            ours.append(block.split("\n\n")[0])
    return ours


def script(seed, events, width, height):
    """The input script of a run: lines 'FRAME down|move|up X Y' and 'FRAME back'."""
    rnd = random.Random(seed)
    lines = [f"# monkey seed {seed}, {events} events, view {width}x{height}"]
    frame = 30  # past the splash's first frames
    sent = 0

    def point(spot, spread):
        x = min(max((spot[0] + rnd.gauss(0, spread)) * width, 0), width - 1)
        y = min(max((spot[1] + rnd.gauss(0, spread)) * height, 0), height - 1)
        return round(x, 1), round(y, 1)

    def emit(kind, xy=None):
        nonlocal sent
        lines.append(f"{frame} {kind}" if xy is None else f"{frame} {kind} {xy[0]} {xy[1]}")
        sent += 1

    while sent < events:
        roll = rnd.random()
        if roll < 0.55:  # a tap, mostly on a button
            xy = point(rnd.choice(HOT_SPOTS), 0.01) if rnd.random() < 0.85 else point((rnd.random(), rnd.random()), 0)
            emit("down", xy)
            frame += rnd.randint(1, 4)
            emit("up", xy)
        elif roll < 0.8:  # a drag: from the cannon to aim and fire, or anywhere (sliders, pages)
            start = point(CANNON, 0.03) if rnd.random() < 0.6 else point((rnd.random(), rnd.random()), 0)
            emit("down", start)
            x, y = start
            for _ in range(rnd.randint(1, 8)):
                frame += rnd.randint(1, 3)
                x = min(max(x + rnd.uniform(-0.12, 0.12) * width, 0), width - 1)
                y = min(max(y + rnd.uniform(-0.12, 0.12) * height, 0), height - 1)
                emit("move", (round(x, 1), round(y, 1)))
            frame += rnd.randint(0, 3)
            emit("up", (round(x, 1), round(y, 1)))
        elif roll < 0.9:  # a bare touch held, which may be interrupted by what follows
            xy = point((rnd.random(), rnd.random()), 0)
            emit("down", xy)
            frame += rnd.randint(0, 40)
            emit("up", xy)
        else:  # the back key
            emit("back")
        # Time for transitions, flights and dialogs to play out now and then.
        frame += rnd.randint(1, 8) if rnd.random() < 0.97 else rnd.randint(60, 120)
    return "\n".join(lines) + "\n", sent, frame


def check_saves(folder):
    """What is wrong with the save files left in the folder (an empty list when nothing)."""
    wrong = []
    names = os.listdir(folder) if os.path.isdir(folder) else []
    wrong += [f"{n} was set aside as unreadable" for n in names if ".bad" in n]
    records = {}
    for base in ("state-data", "config-data", "audit-data"):
        path = os.path.join(folder, base + ".json")
        if not os.path.exists(path):
            continue
        try:
            with open(path, encoding="utf-8") as f:
                records[base] = json.load(f)
        except (ValueError, UnicodeDecodeError) as e:
            wrong.append(f"{path} does not parse: {e}")
            continue
        if not isinstance(records[base], dict):
            wrong.append(f"{path} is not a record")
    audit = records.get("audit-data")
    if isinstance(audit, dict) and "levels" in audit:
        levels = audit["levels"]
        if not isinstance(levels, list) or len(levels) > 50:
            wrong.append("audit-data: levels is not a list of at most 50 levels")
        else:
            for n, entry in enumerate(levels, 1):
                if entry is None:
                    continue
                stars = entry.get("stars") if isinstance(entry, dict) else None
                if not isinstance(stars, (int, float)) or not 0 <= stars <= 3:
                    wrong.append(f"audit-data: level {n} has stars {stars!r}")
    config = records.get("config-data")
    if isinstance(config, dict):
        for key in ("musicVolume", "sfxVolume"):
            v = config.get(key, 0.8)
            if not isinstance(v, (int, float)) or not 0 <= v <= 71 / 65 + 1e-9:
                wrong.append(f"config-data: {key} is {v!r}")
    state = records.get("state-data")
    if isinstance(state, dict):
        v = state.get("levelUpCount", 0)
        if not isinstance(v, (int, float)) or v < 0:
            wrong.append(f"state-data: levelUpCount is {v!r}")
    return wrong, sorted(records)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--binary", required=True, help="the game binary (the sanitized build)")
    parser.add_argument("--events", type=int, default=100000)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--view", default="1024x768")
    parser.add_argument("--out", help="folder for the script, the saves and the log (default: a new one)")
    parser.add_argument("--timeout", type=int, default=3600, help="seconds the run may take")
    args = parser.parse_args()

    usage = subprocess.run([args.binary, "--help"], capture_output=True, text=True).stdout
    if "--touches" not in usage:
        print(f"monkey: {args.binary} takes no --touches input script; nothing can be played", file=sys.stderr)
        return 2
    width, height = (int(v) for v in args.view.split("x"))
    out = args.out or tempfile.mkdtemp(prefix=f"monkey-{args.seed}-")
    os.makedirs(out, exist_ok=True)
    documents = os.path.join(out, "documents")
    os.makedirs(documents, exist_ok=True)
    text, sent, frames = script(args.seed, args.events, width, height)
    touches = os.path.join(out, "touches.txt")
    with open(touches, "w", encoding="utf-8") as f:
        f.write(text)

    command = [args.binary, "--headless", "--view", args.view, "--seed", str(args.seed),
               "--documents", documents, "--touches", touches]
    state = os.path.join(out, "state.json")
    if "--state" in usage:
        command += ["--state", state]
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    env = dict(os.environ, SDL_VIDEODRIVER=os.environ.get("SDL_VIDEODRIVER", "offscreen"),
               SDL_AUDIODRIVER="dummy",
               ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0:" + os.environ.get("ASAN_OPTIONS", ""),
               UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:" + os.environ.get("UBSAN_OPTIONS", ""),
               LSAN_OPTIONS=f"suppressions={root}/tools/lsan.supp:exitcode={LEAK_EXIT}:abort_on_error=0:"
               + os.environ.get("LSAN_OPTIONS", ""))
    log = os.path.join(out, "run.log")
    failures = []
    with open(log, "w", encoding="utf-8") as f:
        try:
            rc = subprocess.run(command, stdout=f, stderr=subprocess.STDOUT, env=env, timeout=args.timeout).returncode
        except subprocess.TimeoutExpired:
            rc = None
            failures.append(f"the run took longer than {args.timeout} s")
    with open(log, encoding="utf-8", errors="replace") as f:
        output = f.read()
    leaks = our_leaks(output, os.path.abspath(args.binary), root)
    if rc not in (0, None, LEAK_EXIT):
        failures.append(f"the game ended with status {rc}")
    report = SANITIZER_REPORT.search(output)
    if report:
        failures.append("a sanitizer reported: " + output[report.start():report.start() + 200].splitlines()[0])
    failures += ["a leak: " + leak.splitlines()[0] for leak in leaks]
    if rc == LEAK_EXIT and not leaks and "LeakSanitizer" not in output:
        failures.append("the leak check failed without a report")
    wrong, saved = check_saves(documents)
    failures += wrong
    seen = ""
    if os.path.exists(state):
        try:
            with open(state, encoding="utf-8") as f:
                shown = json.load(f)
            seen = f"; ended on {' > '.join(shown.get('scenes', [])) or 'no scene'}"
            if any(not 0 <= stars <= 3 for stars in shown.get("progress", [])):
                failures.append(f"the progress shown is out of range: {shown.get('progress')}")
        except ValueError as e:
            failures.append(f"{state} does not parse: {e}")
    elif rc == 0 and "--state" in usage:
        failures.append("the run wrote no state")

    if failures:
        print(f"monkey: FAILED with seed {args.seed} after {sent} events over {frames} frames:", file=sys.stderr)
        for line in failures:
            print("  " + line, file=sys.stderr)
        print(f"  log: {log}\n  script: {touches}\n  reproduce: {' '.join(command)}", file=sys.stderr)
        return 1
    print(f"monkey: {sent} events sent over {frames} frames (seed {args.seed}, view {args.view}): "
          f"no crash, no sanitizer report, no leak; save files sound ({', '.join(saved) or 'none written'}){seen}")
    if not args.out:
        subprocess.run(["rm", "-rf", out])
    return 0


if __name__ == "__main__":
    sys.exit(main())
