#!/usr/bin/env python3
"""Monkey test: the game plays a long seeded stream of taps, drags, held touches and back keys the
way a restless player would, across every screen it can reach, and must end with no crash, no
sanitizer report and no leak, leave save files that still read as sound records, never show
launches below zero or a score above what a clear allows, and find its way out to the level grid.

The stream is chosen by `monkeyplay` (tools/monkey/), which plays the game headless through the
binary's own start-up and frame loop and writes every touch down as an input script: on the title
menu and in dialogs it taps their buttons (Next level and Retry when their dialog shows, paging in
the level grid, every dialog opened and closed), in a level it mostly aims from the cannon at an
open target of the loaded colour, with the flight model's release points. After the stream comes a
fixed way out (back keys, the pause dialog's Menu, the title menu's Play), which must open the
level grid. The script then replays in the game binary given here (the sanitized one), which must
end in the state the play ended in. A failing run prints the script and the command that
reproduce it, naming the seed.

    tools/monkey.py --binary build-san/src/app/brindlewick --events 100000 --seed 1
"""
import argparse
import json
import os
import re
import subprocess
import sys
import tempfile
import time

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


def check_scores(folder, allowed):
    """The levels whose saved score is above what the play's clears of them allowed."""
    path = os.path.join(folder, "audit-data.json")
    wrong = []
    try:
        with open(path, encoding="utf-8") as f:
            levels = json.load(f).get("levels", [])
    except (OSError, ValueError, AttributeError):
        return wrong  # no progress saved, or check_saves names what is wrong with it
    for n, entry in enumerate(levels if isinstance(levels, list) else [], 1):
        score = entry.get("score", 0) if isinstance(entry, dict) else 0
        if isinstance(score, (int, float)) and score > allowed.get(str(n), 0):
            wrong.append(f"level {n} saved a score of {score}, above the {allowed.get(str(n), 0)} its clears allowed")
    return wrong


# What a run of at least this many events must have reached: a cleared level and every dialog kind.
LONG_RUN = 3000


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--binary", required=True, help="the game binary that replays the play (the sanitized build)")
    parser.add_argument("--player", default=os.path.join(root, "build", "tools", "monkey", "monkeyplay"),
                        help="the monkey's player, which writes the stream (default: the release build's)")
    parser.add_argument("--events", type=int, default=100000)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--view", default="1024x768")
    parser.add_argument("--out", help="folder for the script, the saves and the log (default: a new one)")
    parser.add_argument("--timeout", type=int, default=3600, help="seconds each of the play and the replay may take")
    args = parser.parse_args()

    usage = subprocess.run([args.binary, "--help"], capture_output=True, text=True).stdout
    if "--touches" not in usage or "--state" not in usage:
        print(f"monkey: {args.binary} takes no --touches input script or no --state; nothing can be played", file=sys.stderr)
        return 2
    if not os.access(args.player, os.X_OK):
        print(f"monkey: the player {args.player} is not built (cmake --build build --target monkeyplay)", file=sys.stderr)
        return 2
    out = args.out or tempfile.mkdtemp(prefix=f"monkey-{args.seed}-")
    os.makedirs(out, exist_ok=True)
    documents = os.path.join(out, "documents")
    os.makedirs(documents, exist_ok=True)
    touches = os.path.join(out, "touches.txt")
    played = os.path.join(out, "play.json")
    env = dict(os.environ, SDL_VIDEODRIVER=os.environ.get("SDL_VIDEODRIVER", "offscreen"),
               SDL_AUDIODRIVER="dummy",
               ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0:" + os.environ.get("ASAN_OPTIONS", ""),
               UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:" + os.environ.get("UBSAN_OPTIONS", ""),
               LSAN_OPTIONS=f"suppressions={root}/tools/lsan.supp:exitcode={LEAK_EXIT}:abort_on_error=0:"
               + os.environ.get("LSAN_OPTIONS", ""))
    play_command = [args.player, "--script", touches, "--report", played, "--events", str(args.events),
                    "--seed", str(args.seed), "--view", args.view]
    try:
        # The player's own leaks are not the game's (the replay checks those).
        play = subprocess.run(play_command, capture_output=True, text=True, timeout=args.timeout,
                              env=dict(env, ASAN_OPTIONS=env["ASAN_OPTIONS"] + ":detect_leaks=0"))
    except subprocess.TimeoutExpired:
        print(f"monkey: FAILED with seed {args.seed}: the play took longer than {args.timeout} s\n"
              f"  reproduce: {' '.join(play_command)}", file=sys.stderr)
        return 1
    if play.returncode != 0:
        print(f"monkey: FAILED with seed {args.seed}: the player stopped (status {play.returncode}):\n"
              f"{play.stderr[-2000:]}  reproduce: {' '.join(play_command)}", file=sys.stderr)
        return 1
    with open(played, encoding="utf-8") as f:
        report = json.load(f)
    sent, frames = report["events"], report["frames"]

    command = [args.binary, "--headless", "--view", args.view, "--seed", str(args.seed),
               "--documents", documents, "--touches", touches]
    state = os.path.join(out, "state.json")
    command += ["--state", state]
    log = os.path.join(out, "run.log")
    failures = [f"the play found: {fault}" for fault in report["faults"]]
    peak_mb = 0
    with open(log, "w", encoding="utf-8") as f:
        replay = subprocess.Popen(command, stdout=f, stderr=subprocess.STDOUT, env=env)
        # Waited for here rather than by Popen, so that its peak memory can be reported.
        deadline = time.monotonic() + args.timeout
        rc = None
        while True:
            pid, status, usage = os.wait4(replay.pid, os.WNOHANG)
            if pid:
                rc = os.waitstatus_to_exitcode(status)
                peak_mb = usage.ru_maxrss // 1024
                break
            if time.monotonic() > deadline:
                replay.kill()
                os.wait4(replay.pid, 0)
                failures.append(f"the replay took longer than {args.timeout} s")
                break
            time.sleep(0.2)
        replay.returncode = rc
    with open(log, encoding="utf-8", errors="replace") as f:
        output = f.read()
    leaks = our_leaks(output, os.path.abspath(args.binary), root)
    if rc not in (0, None, LEAK_EXIT):
        failures.append(f"the game ended with status {rc}")
    found = SANITIZER_REPORT.search(output)
    if found:
        failures.append("a sanitizer reported: " + output[found.start():found.start() + 200].splitlines()[0])
    failures += ["a leak: " + leak.splitlines()[0] for leak in leaks]
    if rc == LEAK_EXIT and not leaks and "LeakSanitizer" not in output:
        failures.append("the leak check failed without a report")
    wrong, saved = check_saves(documents)
    failures += wrong
    failures += check_scores(documents, report["allowedScore"])
    shown = None
    if os.path.exists(state):
        try:
            with open(state, encoding="utf-8") as f:
                shown = json.load(f)
        except ValueError as e:
            failures.append(f"{state} does not parse: {e}")
    elif rc == 0:
        failures.append("the run wrote no state")
    if shown is not None:
        if shown != report["finalState"]:
            failures.append("the replay ended in another state than the play: "
                            f"{json.dumps(shown, sort_keys=True)} against {json.dumps(report['finalState'], sort_keys=True)}")
        elif shown.get("dialog") != "selectLevel":
            failures.append(f"the way out did not open the level grid: the game ended on {shown.get('dialog')!r}")
        if any(not 0 <= stars <= 3 for stars in shown.get("progress", [])):
            failures.append(f"the progress shown is out of range: {shown.get('progress')}")
    if args.events >= LONG_RUN:
        if report["levelsCleared"] == 0:
            failures.append(f"a run of {sent} events never cleared a level")
        if report["dialogsNotReached"]:
            failures.append(f"a run of {sent} events never reached the dialogs {', '.join(report['dialogsNotReached'])}")

    cleared = report["levelsClearedDistinct"]
    reached = (f"reached: {', '.join(report['screens'])}; dialogs {', '.join(report['dialogs'])}; "
               f"{report['levelsCleared']} levels cleared ({len(cleared)} different, up to level {max(cleared, default=0)}), "
               f"{report['gamesOver']} games over, {report['shots']} shots ({report['aimedShots']} aimed); "
               f"the replay's peak memory {peak_mb} MB")
    if failures:
        print(f"monkey: FAILED with seed {args.seed} after {sent} events over {frames} frames:", file=sys.stderr)
        for line in failures:
            print("  " + line, file=sys.stderr)
        print(f"  {reached}\n  log: {log}\n  script: {touches}\n  play: {' '.join(play_command)}\n"
              f"  reproduce: {' '.join(command)}", file=sys.stderr)
        return 1
    print(f"monkey: {sent} events sent over {frames} frames (seed {args.seed}, view {args.view}): "
          f"no crash, no sanitizer report, no leak; save files sound ({', '.join(saved) or 'none written'}); "
          f"scores within what the clears allowed; the way out opened the level grid; {reached}")
    if not args.out:
        subprocess.run(["rm", "-rf", out])
    return 0


if __name__ == "__main__":
    sys.exit(main())
