#!/usr/bin/env python3
"""Checks of tools/monkey.py: which leak reports are the game's, how a run is split into parts,
how the parts' reports add up, that a failing part names its own seed and the command that runs
it alone, that a split run's reach is judged over all its parts, and that the player's aimed
shots are fired at every view class.

    monkey_test.py GAME_BINARY PLAYER
"""
import importlib.util
import json
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
spec = importlib.util.spec_from_file_location("monkey", os.path.join(ROOT, "tools", "monkey.py"))
monkey = importlib.util.module_from_spec(spec)
spec.loader.exec_module(monkey)

# The game binary and the player under test, when given; else only the checks that need neither run.
BINARY, PLAYER = "/b/build-san/src/app/brindlewick", None
if len(sys.argv) == 3:
    BINARY, PLAYER = sys.argv[1], sys.argv[2]
    del sys.argv[1:]


def leak(*frames):
    return "Direct leak of 64 byte(s) in 1 object(s) allocated from:\n" + "\n".join(
        f"    #{n} {frame}" for n, frame in enumerate(frames)) + "\n"


class LeaksTest(unittest.TestCase):
    def test_which_reports_are_the_games(self):
        root = "/b"
        malloc = "0x7f00 in __interceptor_malloc ../asan/asan_malloc_linux.cpp:69"
        cases = [
            ("a frame in our source", leak(malloc, "0x55 in game::Hud::make() /b/src/game/hud/Hud.cpp:12"), True),
            ("a function of the binary with no source line", leak(malloc, f"0x55 in vnk::load ({BINARY}+0x1234)"), True),
            ("the unloaded driver's unknown module", leak(malloc, "0x7f40  (<unknown module>)"), False),
            ("a driver address named after the binary", leak(malloc, f"0x7f40  ({BINARY}+0xb0c5a7e)"), False),
            ("a system library", leak(malloc, "0x7f40 in dri_create (/usr/lib/dri/swrast_dri.so+0x10)"), False),
        ]
        for name, report, ours in cases:
            with self.subTest(name):
                self.assertEqual(bool(monkey.our_leaks(report, BINARY, root)), ours)

    def test_only_the_games_blocks_are_kept(self):
        output = (leak("0x7f40  (<unknown module>)") + "\n"
                  + leak("0x55 in game::Hud::make() /b/src/game/hud/Hud.cpp:12") + "\nSUMMARY: 128 bytes\n")
        found = monkey.our_leaks(output, BINARY, "/b")
        self.assertEqual(len(found), 1)
        self.assertIn("Hud.cpp", found[0])


class PartsTest(unittest.TestCase):
    def test_seeds_and_shares(self):
        cases = [  # seed, parts, events, the parts' seeds, their events
            (7, 1, 5000, [7], [5000]),
            (1, 3, 10, [1001, 1002, 1003], [4, 3, 3]),
            (2, 4, 100000, [2001, 2002, 2003, 2004], [25000] * 4),
        ]
        for seed, parts, events, seeds, shares in cases:
            with self.subTest(seed=seed, parts=parts):
                self.assertEqual(monkey.part_seeds(seed, parts), seeds)
                self.assertEqual(monkey.part_events(events, parts), shares)
        # No two parts of nearby seeds play the same stream.
        self.assertFalse(set(monkey.part_seeds(1, 10)) & set(monkey.part_seeds(2, 10)))

    def test_driver_settings(self):
        cases = [  # environment, parts, cores, what is added to it
            ({}, 1, 15, {"LP_NO_RAST": "1", "LP_NUM_THREADS": "0"}),
            ({}, 14, 15, {"LP_NO_RAST": "1", "LP_NUM_THREADS": "0"}),
            ({"LP_NUM_THREADS": "4"}, 2, 15, {"LP_NO_RAST": "1"}),
            ({"LP_NO_RAST": "0"}, 1, 15, {}),
            ({"LP_NO_RAST": "0"}, 5, 15, {"LP_NUM_THREADS": "3"}),
            ({"LP_NO_RAST": "0"}, 20, 15, {"LP_NUM_THREADS": "1"}),
            ({"LP_NO_RAST": "0", "LP_NUM_THREADS": "8"}, 5, 15, {}),
        ]
        for environ, parts, cores, added in cases:
            with self.subTest(environ=environ, parts=parts):
                self.assertEqual(monkey.driver_settings(environ, parts, cores), added)

    def test_reports_add_up(self):
        def part(events, frames, dialogs, missing, cleared, distinct, over, peak):
            return {"events": events, "frames": frames, "peak_mb": peak,
                    "report": {"screens": ["title menu"], "dialogs": dialogs, "dialogsNotReached": missing,
                               "levelsCleared": cleared, "levelsClearedDistinct": distinct, "gamesOver": over,
                               "shots": 3, "aimedShots": 2}}
        total = monkey.summed([part(10, 200, ["credits"], ["gameOver", "options"], 2, [1, 2], 0, 500),
                               part(11, 300, ["gameOver"], ["credits", "options"], 1, [2, 5], 3, 700)])
        self.assertEqual((total["events"], total["frames"], total["levelsCleared"], total["gamesOver"]), (21, 500, 3, 3))
        self.assertEqual(total["dialogs"], ["credits", "gameOver"])
        self.assertEqual(total["dialogsNotReached"], ["options"])
        self.assertEqual(total["levelsClearedDistinct"], [1, 2, 5])
        self.assertEqual((total["peak_mb"], total["peak_sum_mb"]), (700, 1200))


@unittest.skipUnless(PLAYER, "needs the game binary and the player")
class FailingPartTest(unittest.TestCase):
    def test_a_failing_part_names_its_own_seed(self):
        with tempfile.TemporaryDirectory() as folder:
            # The game binary, except that the replay of one part's stream crashes.
            game = os.path.join(folder, "game")
            with open(game, "w", encoding="utf-8") as f:
                f.write(f'#!/bin/sh\ncase " $* " in *" --seed 5002 "*) exit 3;; esac\nexec {BINARY} "$@"\n')
            os.chmod(game, 0o755)
            run = subprocess.run([sys.executable, os.path.join(ROOT, "tools", "monkey.py"), "--binary", game,
                                  "--player", PLAYER, "--events", "60", "--jobs", "2", "--seed", "5",
                                  "--view", "480x320", "--out", os.path.join(folder, "out")],
                                 capture_output=True, text=True, timeout=280)
        self.assertEqual(run.returncode, 1, run.stdout + run.stderr)
        self.assertIn("FAILED with seed 5002", run.stderr)
        self.assertIn("the game ended with status 3", run.stderr)
        self.assertIn("--events 30 --seed 5002", run.stderr)
        self.assertNotIn("FAILED with seed 5001", run.stderr)
        self.assertRegex(run.stdout, r"part with seed 5001: \d+ events .*; clean")


@unittest.skipUnless(PLAYER, "needs the game binary and the player")
class CoverageTest(unittest.TestCase):
    """A long run must have cleared a level and reached every dialog kind: an unsplit run by
    itself, a split one with all its parts together, whatever a single part missed."""

    def run_monkey(self, folder, jobs, missing):
        # Parts of a long run each, played by the real player as a short stream that reports what a
        # long one reached: a level cleared and every dialog kind but those `missing` maps its seed to.
        player = os.path.join(folder, "player")
        with open(player, "w", encoding="utf-8") as f:
            f.write(f"""#!{sys.executable}
import json, subprocess, sys
args = sys.argv[1:]
args[args.index("--events") + 1] = "20"
subprocess.run([{PLAYER!r}] + args, check=True)
seed = int(args[args.index("--seed") + 1])
path = args[args.index("--report") + 1]
with open(path, encoding="utf-8") as f:
    report = json.load(f)
report["dialogsNotReached"] = {missing!r}.get(seed, [])
report["levelsCleared"] = 1
with open(path, "w", encoding="utf-8") as f:
    json.dump(report, f)
""")
        os.chmod(player, 0o755)
        return subprocess.run([sys.executable, os.path.join(ROOT, "tools", "monkey.py"), "--binary", BINARY,
                               "--player", player, "--events", str(monkey.LONG_RUN * jobs), "--jobs", str(jobs),
                               "--seed", "6", "--view", "480x320", "--out", os.path.join(folder, "out")],
                              capture_output=True, text=True, timeout=280)

    def test_judged_on_the_whole_run(self):
        never_lost = ["gameOver"]
        cases = [  # name, parts, the dialogs each seed's part missed, what the run must say (None: clean)
            ("one part never lost, the other did", 2, {6001: never_lost}, None),
            ("no part lost", 2, {6001: never_lost, 6002: never_lost},
             r"the 2 parts \(seeds 6001 to 6002\) together:\n  a run of \d+ events never reached the dialogs gameOver"),
            ("an unsplit run that never lost", 1, {6: never_lost},
             r"FAILED with seed 6 after \d+ events over"),
        ]
        for name, jobs, missing, failure in cases:
            with self.subTest(name), tempfile.TemporaryDirectory() as folder:
                run = self.run_monkey(folder, jobs, missing)
                if failure is None:
                    self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
                    self.assertIn("in each part no crash", run.stdout)
                else:
                    self.assertEqual(run.returncode, 1, run.stdout + run.stderr)
                    self.assertRegex(run.stderr, failure)
                    self.assertIn("never reached the dialogs gameOver", run.stderr)
                    self.assertNotRegex(run.stderr, r"FAILED with seed 600\d")


@unittest.skipUnless(PLAYER, "needs the game binary and the player")
class AimTest(unittest.TestCase):
    def test_every_aimed_shot_is_fired_at_every_view_class(self):
        # The drag starts on the cannon where the game layer shows it: a stream that aims but
        # never fires would never clear a level on that class.
        env = dict(os.environ, ASAN_OPTIONS=os.environ.get("ASAN_OPTIONS", "") + ":detect_leaks=0")
        for view in ("480x320", "960x640", "1136x640", "1024x768", "2048x1536"):
            with self.subTest(view), tempfile.TemporaryDirectory() as folder:
                script, report = os.path.join(folder, "touches.txt"), os.path.join(folder, "play.json")
                subprocess.run([PLAYER, "--script", script, "--report", report, "--events", "300", "--seed", "7",
                                "--view", view], check=True, timeout=120, env=env, capture_output=True)
                with open(report, encoding="utf-8") as f:
                    played = json.load(f)
                self.assertGreater(played["aimedShots"], 0)
                self.assertGreaterEqual(played["shots"], played["aimedShots"])


@unittest.skipUnless(PLAYER, "needs the game binary and the player")
class UnfilledPicturesTest(unittest.TestCase):
    def test_the_game_ends_as_with_its_pictures_filled(self):
        # The replays draw every frame with the driver filling no pixel: the same stream must end
        # in the same state, with the same save files, as with every picture filled.
        # The state is what is compared here; the monkey's own replays judge the leaks.
        env = dict(os.environ, ASAN_OPTIONS=os.environ.get("ASAN_OPTIONS", "") + ":detect_leaks=0")
        with tempfile.TemporaryDirectory() as folder:
            script, report = os.path.join(folder, "touches.txt"), os.path.join(folder, "play.json")
            subprocess.run([PLAYER, "--script", script, "--report", report, "--events", "40", "--seed", "4",
                            "--view", "1024x768"], check=True, timeout=120, env=env)
            ends = []
            for fill in ("0", "1"):
                documents, state = os.path.join(folder, "documents-" + fill), os.path.join(folder, f"state-{fill}.json")
                os.makedirs(documents)
                subprocess.run([BINARY, "--headless", "--view", "1024x768", "--seed", "4", "--documents", documents,
                                "--touches", script, "--state", state], check=True, timeout=240,
                               capture_output=True, env=dict(env, LP_NO_RAST=fill))
                saved = {}
                for name in sorted(os.listdir(documents)):
                    with open(os.path.join(documents, name), encoding="utf-8") as f:
                        saved[name] = f.read()
                with open(state, encoding="utf-8") as f:
                    ends.append((json.load(f), saved))
            with open(report, encoding="utf-8") as f:
                played = json.load(f)
        self.assertEqual(ends[0], ends[1])
        self.assertEqual(ends[1][0], played["finalState"])
        self.assertIn("state-data.json", ends[1][1])


if __name__ == "__main__":
    unittest.main()
