"""Runs the real program from the outside: its command line, its driver, and its window."""

import itertools
import json
import os
import random
import signal
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

from PIL import Image, ImageChops, ImageGrab, ImageStat

PROGRAM = sys.argv.pop(1)
HEADLESS = {name: value for name, value in os.environ.items() if name not in ("DISPLAY", "WAYLAND_DISPLAY")}


class ProgramTest(unittest.TestCase):
    def setUp(self):
        self.directory = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.launcher = []

    def command(self, *options):
        data = [] if "--data" in options else ["--data", self.directory / "data"]
        return [*self.launcher, PROGRAM, *data, *options]

    def run_program(self, *options, lines=(), env=HEADLESS):
        text = "".join(line + "\n" for line in lines)
        return subprocess.run(self.command(*options), input=text, capture_output=True, text=True, env=env, cwd="/")

    def drive(self, *lines, options=()):
        result = self.run_program("--drive", "--seed", "1", *options, lines=lines)
        self.assertEqual(result.returncode, 0, result.stderr)
        replies = [json.loads(line) for line in result.stdout.splitlines()]
        self.assertEqual(len(replies), len(lines))
        return replies

    def start(self, command, **options):
        process = self.enterContext(subprocess.Popen(command, text=True, **options))
        self.addCleanup(process.kill)
        return process

    def wait_until(self, condition):
        deadline = time.monotonic() + 120
        while not condition():
            self.assertLess(time.monotonic(), deadline)
            time.sleep(0.2)

    def test_a_bad_start_gets_one_clear_line(self):
        # A display that is named but does not answer, where no other kind of display could be found either.
        silent = {name: value for name, value in HEADLESS.items() if name != "XDG_RUNTIME_DIR"} | {"DISPLAY": ":9797"}
        for options, status, env, says in [
            (["--nonsense"], 2, HEADLESS, "--nonsense"),
            (["--scene", "Attic"], 2, HEADLESS, "no screen is called 'Attic'"),
            (["--size", "9x"], 2, HEADLESS, "--size: expected"),
            (["--seed", "-1"], 2, HEADLESS, "--seed: expected a whole number"),
            (["--time", "soon"], 2, HEADLESS, "--time: expected a whole number"),
            ([], 1, HEADLESS, ""),
            ([], 1, silent, ""),
        ]:
            with self.subTest(options=options, display=env.get("DISPLAY")):
                result = self.run_program(*options, env=env)
                self.assertEqual((result.returncode, len(result.stderr.splitlines())), (status, 1), result.stderr)
                self.assertIn(says, result.stderr)

    def test_the_help_lists_the_commands_of_the_driver_as_the_architecture_guide_does(self):
        result = self.run_program("--help")
        self.assertEqual(result.returncode, 0, result.stderr)
        listed = result.stdout.split("answered by a line of JSON:")[1].split(".")[0]
        guide = (Path(__file__).resolve().parents[2] / "docs/architecture.md").read_text()
        table = guide.split("## Driving the game")[1].split("\n\n## ")[0]
        documented = {command for row in table.splitlines() if row.startswith("| `") for command in row.split("|")[1].split("`")[1::2]}
        self.assertEqual({command.strip() for command in listed.split(",")}, documented)

    def test_the_driver_shows_the_title_and_survives_bad_lines(self):
        shot = self.directory / "a shot.png"
        bad = ["", "dance", "step", "step -1", "step 1x", "down 0 1", "back now", "set key {", "open Attic", "shot /none/x.png"]
        *errors, _, tree, events, _, timings = self.drive(
            *bad, "step 120", "tree", "events", f"shot {shot}", "draw 2", options=["--size", "1536x2048"]
        )
        self.assertTrue(all("error" in reply for reply in errors), errors)
        self.assertEqual((tree["size"], tree["depth"]), ([720, 960], 1))
        start = next(node for node in tree["nodes"] if node.get("picture") == "pt_start1.png")
        self.assertEqual((start["at"][0], start["enabled"], start["class"]), (360, True, "MenuItemImage"))
        self.assertEqual((events["sounds"], events["problems"]), (["game.mp3"], []))
        self.assertEqual(self.enterContext(Image.open(shot)).size, (1536, 2048))
        self.assertEqual(len(timings["ms"]), 2)

    def converse(self, *options):
        """Starts the driver, and answers a function that sends it one line and reads back its answer."""
        game = self.start(self.command("--drive", "--seed", "1", *options), stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=HEADLESS)

        def ask(line):
            print(line, file=game.stdin, flush=True)
            return json.loads(game.stdout.readline())

        return game, ask

    def middle_of(self, ask, picture, kind):
        node = next(node for node in ask("tree")["nodes"] if (node.get("picture"), node["class"]) == (picture, kind))
        x, y, width, height = node["box"]
        return x + width / 2, y + height / 2

    def test_a_development_scene_closed_by_its_button_ends_the_run_after_answering(self):
        for scene in ["HelloWorld2", "SpineTestA", "SpineTestC"]:
            with self.subTest(scene=scene):
                game, ask = self.converse("--scene", scene)
                ask("step 20")  # A touch counts once the screen has been shown for 0.3 s.
                x, y = self.middle_of(ask, "CloseNormal.png", "MenuItemImage")
                ask(f"down 0 {x} {y}")
                self.assertEqual(ask(f"up 0 {x} {y}"), {})
                self.assertEqual(game.wait(60), 0)  # Its input is still open.

    def test_the_development_scenes_log_to_standard_error(self):
        def tilt(ask):
            ask("tilt 0.5 -0.25 1")
            ask("step 2")

        def slide_the_handle(ask):
            x, y = self.middle_of(ask, "wvk_ui_get_1.png", "VXTouchableSprite")
            ask(f"down 0 {x} {y}")
            ask(f"move 0 {x + 3000} {y}")
            ask("step 1")

        for scene, play, line in [
            ("LabelTest", tilt, "acc: x = 0.500000, y = -0.250000, z = 1.000000"),
            ("SpineTestD", slide_the_handle, ">>>: 1.000000"),
        ]:
            with self.subTest(scene=scene):
                game, ask = self.converse("--scene", scene)
                ask("step 20")
                play(ask)
                game.stdin.close()
                self.assertEqual(game.wait(60), 0)
                self.assertIn(line, game.stderr.read().splitlines())

    def save_coins_and_be_killed(self, coins):
        game = self.start(self.command("--drive"), stdin=subprocess.PIPE, stdout=subprocess.PIPE, env=HEADLESS)
        print(f"set My_Coins {coins}", file=game.stdin, flush=True)
        game.stdout.readline()
        game.kill()
        game.wait()

    def test_a_flushed_value_survives_being_killed(self):
        self.save_coins_and_be_killed(120)
        self.assertEqual(self.drive("get My_Coins", "get Absent"), [{"value": 120}, {"value": None}])

    def test_being_killed_while_paying_leaves_the_balance_from_just_before_or_just_after(self):
        # Each is what leads up to it, the command that changes the store, and the change in coins and in level.
        payout = ([], "open KP_ToolsResultAlertDialog", 6, 0)
        purchase = (["open KP_LevelUpDialog", "step 30", "down 0 320 216"], "up 0 320 216", -60, 1)
        dice = random.Random(1)
        for attempt in range(int(os.environ.get("STORK_KILLS", 8))):
            lead_up, command, coins, levels = (payout, purchase)[attempt % 2]
            game = self.start(self.command("--drive"), stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
            for line in ["set My_Coins 100", "set My_Level 1", *lead_up, command]:
                print(line, file=game.stdin, flush=True)
                if line != command or attempt < 2:  # The first of each kind runs to its end, to prove that it pays.
                    game.stdout.readline()
            time.sleep(10 ** dice.uniform(-5, -2))
            game.kill()
            game.communicate()

            balance, level, events = self.drive("get My_Coins", "get My_Level", "events")
            allowed = [(100 + coins, 1 + levels)] + [(100, 1)] * (attempt >= 2)
            self.assertIn((balance["value"], level["value"]), allowed)
            self.assertEqual(events["problems"], [])

    # Each purchase and payout: what leads up to it, what makes it, and every key that it changes, which are the coins
    # and what they pay for. A step is a driver command, or a button to tap: its picture, and which of those it is.
    # The three rooms sell their locks through the same code, so one lock stands for each room.
    UNLOCK = [("suo.png", 0), "step 30", ("unlock1.png", 0)]
    SPENDING = {
        "the heart monitor": (["open KP_CheckUpScene", "step 30"], UNLOCK, ["My_Coins", "unlock_taixin"]),
        "the oxygen mask": (["open KP_BornScene", "step 30"], UNLOCK, ["My_Coins", "unlock_oxygenmask"]),
        "the fever patch": (["open KP_BabyCareScene", "step 30"], UNLOCK, ["My_Coins", "unlock_plaster"]),
        "the next level": (["open KP_LevelUpDialog", "step 30"], [("enniu1.png", 0)], ["My_Coins", "My_Level"]),
        "a potion": (["open UI_PurchasePotionDialog", "step 30"], [("wvk_ui_get_1.png", 0)], ["My_Coins"]),
        "a tablet": (["open UI_PurchaseTabletDialog", "step 30"], [("wvk_ui_get_1.png", 0)], ["My_Coins"]),
        "an early tool": (["open UI_UnlockToolDialog", "step 30"], [("ui_gmdj_1.png", 0)], ["My_Coins"]),
        "a visit's payout": ([], ["open KP_ToolsResultAlertDialog"], ["My_Coins"]),
        "a mini-game's payout": (["open MiniGameResult", "step 40"], [("quit1.png", 0)], ["My_Coins"]),
        "the timed gift": (
            ["open VX_BonusLayer", "step 60"],
            [("box1.png", 1), "step 120"],  # The box takes over a second to open.
            ["My_Coins", "SANDBOX_CURRENT_BONUS_TIMES", "SANDBOX_BONUS_PRE_SAVE_TIME"],
        ),
        "a level's rewards": (["set CURRENT_LEVEL 2"], ["open UI_LevelUpDialog"], ["UNLOCK_1_FENG_KEY", "unlock_daqi"]),
    }

    def spend_and_crash(self, data, lead_up, steps, keys, commits):
        """Plays up to the purchase, reads its keys, and makes the purchase with the game to be killed just after the
        given commit. Answers the keys as they were before, and whether the game was killed."""
        clock = ["--seed", "1", "--time", "1700000000"]  # So that every run pays the same.
        game = self.start(self.command("--drive", *clock, "--data", data), stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                          stderr=subprocess.DEVNULL)

        def ask(line):
            print(line, file=game.stdin, flush=True)
            reply = game.stdout.readline()
            return json.loads(reply) if reply else None

        for line in ["set My_Coins 1000", "set My_Level 1", *lead_up]:
            self.assertNotIn("error", ask(line), line)
        before = [ask(f"get {key}")["value"] for key in keys]
        ask(f"crash {commits}")
        for step in steps:
            if isinstance(step, tuple):
                picture, index = step
                buttons = [node for node in ask("tree")["nodes"] if node.get("picture", "").endswith(picture)]
                x, y, width, height = buttons[index]["box"]
                ask(f"down 0 {x + width / 2} {y + height / 2}")
                step = f"up 0 {x + width / 2} {y + height / 2}"
            if ask(step) is None:
                break
        game.stdin.close()
        self.assertIn(game.wait(), (0, -signal.SIGKILL))
        return before, game.returncode != 0

    def test_a_kill_at_any_write_leaves_each_purchase_and_payout_whole_or_not_begun(self):
        for name, (lead_up, steps, keys) in self.SPENDING.items():
            with self.subTest(name):
                states = []
                for commits in itertools.count(1):
                    data = self.directory / name / str(commits)
                    before, killed = self.spend_and_crash(data, lead_up, steps, keys, commits)
                    states.append([reply["value"] for reply in self.drive(*(f"get {key}" for key in keys), options=["--data", data])])
                    if not killed:
                        break
                *kills, after = states
                self.assertEqual(len(kills), 1, "commits")
                self.assertTrue(all(old != new for old, new in zip(before, after)), (before, after))
                for state in kills:
                    self.assertIn(state, [before, after])

    def test_a_kill_at_any_step_of_a_repair_loses_nothing(self):
        data = self.directory / "data"
        self.drive("set My_Coins 120", "set My_Level 2", "set unlock_taixin true")
        healthy = (data / "settings.db").read_bytes()

        def damaged(at, value):
            return healthy[:at] + bytes(value) + healthy[at + len(value) :]

        # The start's check finds the first two; only a write meets the third, which names a format that cannot be
        # written. Each is a damaged file, what the game is asked to do on it, and the coins that it may end with.
        cases = [
            ("key index", damaged(8192, b"\xff" * 64), [], {120}),
            ("format to read", damaged(19, b"\xff"), [], {120}),
            ("format to write", damaged(18, b"\xff"), ["set My_Coins 150"], {120, 150}),
        ]
        # Each of these calls in turn is where the game is killed, from the first until the damaged store is set aside:
        # what follows is saving as usual.
        calls = ["pwrite64", "fdatasync", "fsync", "ftruncate", "rename", "unlink", "sendfile"]
        traced = HEADLESS | {"ASAN_OPTIONS": "detect_leaks=0"}  # The leak check cannot run under a tracer.
        for (damage, store, commands, coins), call in itertools.product(cases, calls):
            for count in itertools.count(1):
                with self.subTest(damage=damage, call=call, count=count):
                    for path in data.iterdir():
                        path.unlink()
                    (data / "settings.db").write_bytes(store)
                    self.launcher = ["strace", "-qq", "-o", "/dev/null", "-e", f"trace={call}"]
                    self.launcher += ["-e", f"inject={call}:signal=KILL:when={count}"]
                    killed = self.run_program("--drive", lines=commands, env=traced)
                    self.launcher = []
                    # Done once the damaged store is set aside and the mended one has taken its place.
                    done = (data / "settings.db.damaged").exists() and not (data / "settings.db.repaired").exists()

                    balance, level, tool, events = self.drive("get My_Coins", "get My_Level", "get unlock_taixin", "events")
                    self.assertIn(balance["value"], coins)
                    self.assertEqual((level["value"], tool["value"]), (2, True))
                    self.assertEqual([problem for problem in events["problems"] if "set aside" not in problem], [])
                    left = {path.name for path in data.iterdir()} - {"settings.db", "settings.db-lock"}
                    self.assertLessEqual(left, {"settings.db.damaged"})
                if killed.returncode != -9 or done:
                    break

    def test_a_second_copy_on_the_same_data_folder_says_so_and_leaves_it_alone(self):
        first = self.start(self.command("--drive"), stdin=subprocess.PIPE, stdout=subprocess.PIPE, env=HEADLESS)
        print("set My_Coins 100", file=first.stdin, flush=True)
        first.stdout.readline()
        second = self.run_program("--drive", lines=["set My_Coins 5"])
        self.assertEqual((second.returncode, len(second.stderr.splitlines())), (1, 1), second.stderr)
        elsewhere = self.run_program("--drive", "--data", self.directory / "elsewhere", lines=["get My_Coins"])
        self.assertEqual(elsewhere.returncode, 0, elsewhere.stderr)

        first.kill()  # What it held dies with it.
        first.wait()
        self.assertEqual(self.drive("get My_Coins"), [{"value": 100}])

    def test_a_store_that_has_become_read_only_still_gives_its_latest_coins(self):
        self.save_coins_and_be_killed(120)
        data = self.directory / "data"
        (data / "settings.db-shm").unlink()
        for path in [*data.iterdir(), data]:
            path.chmod(0o555)
        self.addCleanup(data.chmod, 0o755)
        if os.geteuid() == 0:  # Root writes anywhere until it gives up that privilege.
            self.launcher = ["setpriv", "--bounding-set", "-dac_override"]
        coins, events = self.drive("get My_Coins", "events")
        self.assertEqual((coins, len(events["problems"])), ({"value": 120}, 1))

    def test_a_store_that_cannot_be_read_is_said_to_be_unreadable(self):
        self.drive("set My_Coins 120")
        store = self.directory / "data" / "settings.db"
        store.chmod(0)
        self.addCleanup(store.chmod, 0o644)
        if os.geteuid() == 0:  # Root reads anything until it gives up those privileges.
            self.launcher = ["setpriv", "--bounding-set", "-dac_override,-dac_read_search"]
        coins, events = self.drive("set My_Coins 130", "events")
        self.assertEqual(events["problems"], [f"Cannot read {store} (permission denied); progress will not be saved"])

    def test_play_goes_on_where_nothing_can_be_written(self):
        _, value, events = self.drive("set My_Coins 7", "get My_Coins", "events", options=["--data", "/dev/null/data"])
        self.assertEqual((value, len(events["problems"])), ({"value": 7}, 1))

    def test_a_window_taller_than_its_display_is_shrunk_whole_and_centred(self):
        title = self.directory / "title.png"
        self.drive("step 30", f"shot {title}", options=["--size", "640x1136"])

        server = self.start(["Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"], stdout=subprocess.PIPE)
        self.addCleanup(lambda: (server.terminate(), server.wait()))
        display = ":" + server.stdout.readline().strip()
        environment = HEADLESS | {"DISPLAY": display, "SDL_AUDIODRIVER": "none"}
        game = self.start(self.command("--size", "640x1136"), env=environment, stderr=subprocess.PIPE)

        def geometry():
            self.assertIsNone(game.poll())
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "."], env=environment, capture_output=True, text=True)
            for window in found.stdout.split():
                shown = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window], env=environment, capture_output=True, text=True)
                values = dict(line.split("=") for line in shown.stdout.split())
                return tuple(int(values[key]) for key in ("X", "Y", "WIDTH", "HEIGHT"))
            return None

        self.wait_until(geometry)
        x, y, width, height = geometry()
        self.assertEqual((y, height), (0, 1024))
        self.assertAlmostEqual(width / height, 640 / 1136, delta=1 / height)
        self.assertAlmostEqual(x, (1280 - width) / 2, delta=1)

        # The whole title screen is in it, its bottom buttons too.
        expected = Image.open(title).convert("RGB").resize((width, height), Image.BILINEAR)

        def shows_it_whole():
            screen = ImageGrab.grab((x, y, x + width, y + height), xdisplay=display).convert("RGB")
            return max(ImageStat.Stat(ImageChops.difference(screen, expected)).mean) < 8

        self.wait_until(shows_it_whole)
        game.terminate()
        game.communicate()

    def test_a_real_click_in_a_real_window_switches_the_music_off(self):
        corner = (552, 20, 622, 86)
        on, off = self.directory / "on.png", self.directory / "off.png"
        self.drive("step 20", f"shot {on}", "down 0 587 905", "up 0 587 905", f"shot {off}")

        server = self.start(["Xvfb", "-displayfd", "1", "-screen", "0", "640x960x24", "-nolisten", "tcp"], stdout=subprocess.PIPE)
        self.addCleanup(lambda: (server.terminate(), server.wait()))
        display = ":" + server.stdout.readline().strip()
        environment = HEADLESS | {"DISPLAY": display, "SDL_AUDIODRIVER": "none"}
        game = self.start(self.command("--size", "640x960"), env=environment, stderr=subprocess.PIPE)

        def shows(expected):
            self.assertIsNone(game.poll())
            screen = ImageGrab.grab(corner, xdisplay=display).convert("RGB")
            difference = ImageChops.difference(screen, Image.open(expected).convert("RGB").crop(corner))
            return max(ImageStat.Stat(difference).mean) < 2

        self.wait_until(lambda: shows(on))
        time.sleep(1)  # A click in the screen's first 0.3 s would be refused, as a double tap's second tap is.
        subprocess.run(["xdotool", "mousemove", "587", "55", "click", "1"], env=environment, check=True)
        self.wait_until(lambda: shows(off))
        game.terminate()
        log = game.communicate()[1]
        self.assertEqual((game.returncode, log.count("No sound device")), (0, 1), log)
        self.assertNotIn("HTTP", log, "a window built for no server, and told of none, asks none")


unittest.main()
