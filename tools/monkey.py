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
end in the state the play ended in; it draws every frame, with the GL driver filling no pixel
unless told to (LP_NO_RAST=0). A run of LONG_RUN events or more must have cleared a level and
reached every dialog kind, all its parts together when it is split. A failing run prints the
script and the command that reproduce it, naming the seed.

    tools/monkey.py --binary build-san/src/app/brindlewick --jobs 14 --events 100000 --seed 9 --view 1024x768
"""
import argparse
import concurrent.futures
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
    module with no frame of ours (or from an address past the binary's code, which the sanitizer then
    names after the binary): those are the driver's, not the game's."""
    ours = []
    for block in re.split(r"\n(?=(?:Direct|Indirect) leak of )", output):
        if not re.match(r"(Direct|Indirect) leak of ", block):
            continue
        frames = [line for line in block.splitlines() if re.match(r"\s+#\d+ ", line)]
        # A frame in the game binary that the symbolizer names no function for lies outside its
        # code: an address of the unloaded driver that the sanitizer takes for the binary's.
        if any(os.path.join(root, "src") in f or (binary in f and " in " in f) for f in frames):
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


def environment(root):
    """The replay's environment: offscreen video, no sound, and the sanitizers' options."""
    return dict(os.environ, SDL_VIDEODRIVER=os.environ.get("SDL_VIDEODRIVER", "offscreen"),
                SDL_AUDIODRIVER="dummy",
                ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0:" + os.environ.get("ASAN_OPTIONS", ""),
                UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:" + os.environ.get("UBSAN_OPTIONS", ""),
                LSAN_OPTIONS=f"suppressions={root}/tools/lsan.supp:exitcode={LEAK_EXIT}:abort_on_error=0:"
                + os.environ.get("LSAN_OPTIONS", ""))


def driver_settings(environ, jobs, cores):
    """The settings of the GL driver (Mesa's llvmpipe) that the environment does not make itself.
    No check looks at the pictures, and filling their pixels is most of a sanitized frame's cost:
    the driver is told to fill none (every GL call is still made, each draw still set up and
    binned), and so needs no worker threads. LP_NO_RAST=0 has every picture filled as the game
    binary fills it; side by side each part's workers then keep to its share of the cores, as
    they would only fight the other parts for them."""
    settings = {}
    if "LP_NO_RAST" not in environ:
        settings["LP_NO_RAST"] = "1"
        if "LP_NUM_THREADS" not in environ:
            settings["LP_NUM_THREADS"] = "0"
    elif jobs > 1 and "LP_NUM_THREADS" not in environ:
        settings["LP_NUM_THREADS"] = str(max(1, cores // jobs))
    return settings


def play_and_replay(args, root, env, seed, events, out):
    """One run: the play of `events` events with `seed`, its replay in the binary, the recovery
    and save checks. What it found, with the figures the report names."""
    started = time.monotonic()
    documents = os.path.join(out, "documents")
    os.makedirs(documents, exist_ok=True)
    touches = os.path.join(out, "touches.txt")
    played = os.path.join(out, "play.json")
    play_command = [args.player, "--script", touches, "--report", played, "--events", str(events),
                    "--seed", str(seed), "--view", args.view]
    result = {"seed": seed, "events": 0, "frames": 0, "failures": [], "out": out, "play": " ".join(play_command),
              "rerun": " ".join([os.path.join(root, "tools", "monkey.py"), "--binary", args.binary, "--player",
                                 args.player, "--events", str(events), "--seed", str(seed), "--view", args.view])}
    try:
        # The player's own leaks are not the game's (the replay checks those).
        play = subprocess.run(play_command, capture_output=True, text=True, timeout=args.timeout,
                              env=dict(env, ASAN_OPTIONS=env["ASAN_OPTIONS"] + ":detect_leaks=0"))
    except subprocess.TimeoutExpired:
        result["failures"].append(f"the play took longer than {args.timeout} s")
        return result
    if play.returncode != 0:
        result["failures"].append(f"the player stopped (status {play.returncode}):\n{play.stderr[-2000:]}")
        return result
    with open(played, encoding="utf-8") as f:
        report = json.load(f)
    result.update(report=report, events=report["events"], frames=report["frames"],
                  play_seconds=time.monotonic() - started)

    command = [args.binary, "--headless", "--view", args.view, "--seed", str(seed),
               "--documents", documents, "--touches", touches]
    state = os.path.join(out, "state.json")
    command += ["--state", state]
    log = os.path.join(out, "run.log")
    result.update(command=" ".join(command), log=log, script=touches)
    failures = result["failures"]
    failures += [f"the play found: {fault}" for fault in report["faults"]]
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
    result["peak_mb"] = peak_mb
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
    result["saved"] = saved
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
    if args.jobs == 1:
        # A part of a split run is judged on what the whole run reached, not on its own share.
        failures += long_run_misses(events, report["events"], report["levelsCleared"], report["dialogsNotReached"])
    result["seconds"] = time.monotonic() - started
    return result


def long_run_misses(asked, sent, cleared, not_reached):
    """What a run of at least LONG_RUN events must have reached and did not."""
    if asked < LONG_RUN:
        return []
    misses = []
    if cleared == 0:
        misses.append(f"a run of {sent} events never cleared a level")
    if not_reached:
        misses.append(f"a run of {sent} events never reached the dialogs {', '.join(not_reached)}")
    return misses


def part_seeds(seed, parts):
    """Each part's seed: the given one for a single part, else one of its own derived from it, so
    that no two parts (nor the parts of two nearby seeds) play the same stream."""
    return [seed] if parts == 1 else [seed * 1000 + k for k in range(1, parts + 1)]


def part_events(events, parts):
    """The events of each part: as even a share of the whole as can be."""
    return [events // parts + (1 if k < events % parts else 0) for k in range(parts)]


def summed(results):
    """The parts' reports added into one."""
    reports = [r["report"] for r in results if "report" in r]
    total = {
        "events": sum(r["events"] for r in results),
        "frames": sum(r["frames"] for r in results),
        "screens": sorted({s for r in reports for s in r["screens"]}),
        "dialogs": sorted({d for r in reports for d in r["dialogs"]}),
        "dialogsNotReached": sorted(set.intersection(*[set(r["dialogsNotReached"]) for r in reports])) if reports else [],
        "levelsCleared": sum(r["levelsCleared"] for r in reports),
        "levelsClearedDistinct": sorted({n for r in reports for n in r["levelsClearedDistinct"]}),
        "gamesOver": sum(r["gamesOver"] for r in reports),
        "shots": sum(r["shots"] for r in reports),
        "aimedShots": sum(r["aimedShots"] for r in reports),
        "peak_mb": max((r.get("peak_mb", 0) for r in results), default=0),
        "peak_sum_mb": sum(r.get("peak_mb", 0) for r in results),
    }
    return total


def reached_text(t):
    cleared = t["levelsClearedDistinct"]
    return (f"reached: {', '.join(t['screens'])}; dialogs {', '.join(t['dialogs'])}; "
            f"{t['levelsCleared']} levels cleared ({len(cleared)} different, up to level {max(cleared, default=0)}), "
            f"{t['gamesOver']} games over, {t['shots']} shots ({t['aimedShots']} aimed); ")


def part_line(r, started):
    """One part's figures, as it ends."""
    line = f"monkey: part with seed {r['seed']}: {r['events']} events over {r['frames']} frames"
    if "report" in r:
        line += (f", {r['report']['levelsCleared']} levels cleared, {r['report']['gamesOver']} games over, "
                 f"peak memory {r.get('peak_mb', 0)} MB, play {r['play_seconds']:.0f} s")
    return line + f"; {'FAILED' if r['failures'] else 'clean'} after {time.monotonic() - started:.0f} s"


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--binary", required=True, help="the game binary that replays the play (the sanitized build)")
    parser.add_argument("--player", default=os.path.join(root, "build", "tools", "monkey", "monkeyplay"),
                        help="the monkey's player, which writes the stream (default: the release build's)")
    parser.add_argument("--events", type=int, default=100000)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--view", default="1024x768")
    parser.add_argument("--jobs", type=int, default=1,
                        help="split the events into this many parts, each with a seed of its own, run side by side")
    parser.add_argument("--out", help="folder for the script, the saves and the log (default: a new one)")
    parser.add_argument("--timeout", type=int, default=3600, help="seconds each of the play and the replay may take")
    args = parser.parse_args()
    if not 1 <= args.jobs <= min(999, args.events):
        print(f"monkey: --jobs takes 1 to {min(999, args.events)} parts for {args.events} events, not {args.jobs}",
              file=sys.stderr)
        return 2

    usage = subprocess.run([args.binary, "--help"], capture_output=True, text=True).stdout
    if "--touches" not in usage or "--state" not in usage:
        print(f"monkey: {args.binary} takes no --touches input script or no --state; nothing can be played", file=sys.stderr)
        return 2
    if not os.access(args.player, os.X_OK):
        print(f"monkey: the player {args.player} is not built (cmake --build build --target monkeyplay)", file=sys.stderr)
        return 2
    out = args.out or tempfile.mkdtemp(prefix=f"monkey-{args.seed}-")
    os.makedirs(out, exist_ok=True)
    env = environment(root)
    env.update(driver_settings(os.environ, args.jobs, os.cpu_count() or 1))
    started = time.monotonic()
    seeds = part_seeds(args.seed, args.jobs)
    shares = part_events(args.events, args.jobs)
    folders = [out] if args.jobs == 1 else [os.path.join(out, f"part-{s}") for s in seeds]
    for folder in folders:
        os.makedirs(folder, exist_ok=True)
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        running = [pool.submit(play_and_replay, args, root, env, *p) for p in zip(seeds, shares, folders)]
        for done in concurrent.futures.as_completed(running):
            if args.jobs > 1:
                print(part_line(done.result(), started), flush=True)
        results = [r.result() for r in running]
    wall = time.monotonic() - started

    failed = [r for r in results if r["failures"]]
    for r in failed:
        print(f"monkey: FAILED with seed {r['seed']} after {r['events']} events over {r['frames']} frames:", file=sys.stderr)
        for line in r["failures"]:
            print("  " + line, file=sys.stderr)
        if "report" in r:
            print(f"  {reached_text(summed([r]))}the replay's peak memory {r.get('peak_mb', 0)} MB", file=sys.stderr)
        for key, name in (("log", "log"), ("script", "script")):
            if key in r:
                print(f"  {name}: {r[key]}", file=sys.stderr)
        print(f"  play: {r['play']}", file=sys.stderr)
        if "command" in r:
            print(f"  reproduce: {r['command']}", file=sys.stderr)
        if args.jobs > 1:
            print(f"  this part alone: {r['rerun']}", file=sys.stderr)
    total = summed(results)
    whole = []
    if args.jobs > 1:
        whole = long_run_misses(args.events, total["events"], total["levelsCleared"], total["dialogsNotReached"])
    if whole:
        print(f"monkey: FAILED: the {args.jobs} parts (seeds {seeds[0]} to {seeds[-1]}) together:", file=sys.stderr)
        for line in whole:
            print("  " + line, file=sys.stderr)
    if failed or whole:
        return 1
    if args.jobs == 1:
        r = results[0]
        print(f"monkey: {r['events']} events sent over {r['frames']} frames (seed {args.seed}, view {args.view}): "
              f"no crash, no sanitizer report, no leak; save files sound ({', '.join(r['saved']) or 'none written'}); "
              f"scores within what the clears allowed; the way out opened the level grid; {reached_text(total)}"
              f"the replay's peak memory {total['peak_mb']} MB; {wall:.0f} s")
    else:
        print(f"monkey: {total['events']} events sent over {total['frames']} frames in {args.jobs} parts side by side "
              f"(seeds {seeds[0]} to {seeds[-1]}, view {args.view}): in each part no crash, no sanitizer report, "
              f"no leak, save files sound, scores within what the clears allowed and the way out opened the level "
              f"grid; {reached_text(total)}the largest replay's peak memory {total['peak_mb']} MB "
              f"({total['peak_sum_mb']} MB for all parts); {wall:.0f} s wall time")
    if not args.out:
        subprocess.run(["rm", "-rf", out])
    return 0


if __name__ == "__main__":
    sys.exit(main())
