"""Measures the real program through its driver, as ratios to the floor (see Floor.cpp). Run by bench/run."""

import argparse
import json
import re
import subprocess
import tempfile
import time
from pathlib import Path
from statistics import median

from PIL import Image

ROOMS = ["KP_CheckUpScene", "KP_BornScene", "KP_BabyCareScene"]
GAMES = [f"MiniGame{game}Scene" for game in ("JumpLadder", "BirdFly", "Jump", "BreakOut", "Fishing", "FindDiff", "Sorting")]
GAMES.append("MiniGameCardMemoryLayer")


def memory(process, field):
    """In MiB."""
    return int(re.search(rf"{field}:\s*(\d+)", Path(f"/proc/{process.pid}/status").read_text())[1]) / 1024


class Game:
    def __init__(self, build):
        self.data = tempfile.TemporaryDirectory()
        self.process = subprocess.Popen(
            [build / "stork", "--drive", "--seed", "1", "--data", self.data.name],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
        )

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.process.communicate()
        self.data.cleanup()

    def ask(self, command):
        print(command, file=self.process.stdin, flush=True)
        reply = json.loads(self.process.stdout.readline())
        if "error" in reply:
            raise SystemExit(f"{command}: {reply['error']}")
        return reply

    def change_to(self, screen):
        """Answers the milliseconds of the longest frame, counting the building of the screen into its first, and
        the frames until it is shown whole: those before are held while its pictures are decoded."""
        start = time.perf_counter()
        self.ask(f"open {screen}")
        building = 1000 * (time.perf_counter() - start)
        reply = self.ask("draw 40")
        first, *rest = reply["ms"]
        return max(building + first, *rest), reply["held"] + 1

    def play(self, ticks):
        """Past the count-down or the tap to start; answers the frames' milliseconds."""
        self.ask("down 0 1 480")
        self.ask("cancel 0")
        self.ask("step 270")
        reply = self.ask(f"draw {ticks}")
        self.filled = reply["filled"]
        return reply["ms"]


class Floor:
    def __init__(self, build):
        self.build = build
        self.pictures = [build / "floor-background.png", build / "floor-sprite.png"]
        for path, source, size in zip(self.pictures, ("pt_beijing", "jinbi"), ((960, 1440), (144, 144))):
            Image.open(build / f"assets/{source}@3x.png").convert("RGBA").resize(size, Image.LANCZOS).save(path)

    def run(self, frames=100):
        """Answers the milliseconds to the first frame, those of the median frame, and the peak memory."""
        start = time.perf_counter()
        with subprocess.Popen([self.build / "stork_floor", *self.pictures, "100000"], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL) as floor:
            floor.stdout.readline()
            launch = 1000 * (time.perf_counter() - start)
            frame = median(float(floor.stdout.readline()) for _ in range(frames))
            peak = memory(floor, "VmHWM")
            floor.kill()
        return launch, frame, peak


def launch_time(build):
    start = time.perf_counter()
    with Game(build) as game:
        game.ask("draw 1")
        return 1000 * (time.perf_counter() - start)


def screen_times(build, screens):
    """For each screen: the longest frame of the change to it, with none of its pictures loaded, and its median frame."""
    times = {}
    for screen in screens:
        with Game(build) as game:
            game.ask("draw 1")
            times[screen] = *game.change_to(screen), median(game.play(100)), game.filled
    return times


def tick_times(build):
    report = subprocess.run([build / "stork_ticks", "--benchmark_format=json"], capture_output=True, check=True).stdout
    return {row["name"].split("/")[0]: row["real_time"] for row in json.loads(report)["benchmarks"]}


def tour_memory(build):
    with Game(build) as game:
        for screen in ["KP_StartScene", *(step for room in ROOMS for step in ("KP_HallScene", room)), "MiniGameMainPage", *GAMES]:
            game.change_to(screen)
            game.play(30)
        return memory(game.process, "VmHWM")


def growth(build):
    with Game(build) as game:
        sizes = []
        for visit in range(100):
            for screen in ("KP_HallScene", ROOMS[visit % 3], "KP_ToolsResultAlertDialog"):
                for command in (f"open {screen}", "step 200", "draw 2", "events"):
                    game.ask(command)
            sizes.append(memory(game.process, "VmRSS"))
        return sizes[99] - sizes[9]  # Both are visits to the first room.


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("build", type=Path)
    parser.add_argument("--screens", default="", help="only those whose name contains this pattern, and no other measure")
    options = parser.parse_args()
    build = options.build

    floor = Floor(build)
    floor_launch, floor_frame, floor_memory = map(median, zip(*(floor.run() for _ in range(7))))
    print(f"Floor: {floor_frame:.2f} ms a frame, {floor_launch:.0f} ms to its first, {floor_memory:.0f} MiB\n")

    screens = subprocess.run([build / "stork", "--list-scenes"], capture_output=True, text=True, check=True).stdout.split()
    times, ticks = screen_times(build, [s for s in screens if re.search(options.screens, s)]), tick_times(build)
    rows = {s: (frame / floor_frame, ticks[s] / floor_frame, change / floor_frame, whole, filled)
            for s, (change, whole, frame, filled) in times.items()}
    print(f"{'in floor frames':34}{'frame':>8}{'tick':>9}{'change':>8}{'whole at':>10}{'windows blended, opaque':>26}")
    for screen, (frame, tick, change, whole, (blended, opaque)) in rows.items():
        print(f"{screen:34}{frame:8.2f}{tick:9.4f}{change:8.1f}{whole:10d}{blended:16.2f}{opaque:10.2f}")
    if options.screens:
        return

    frame, tick, change, whole = (max(row[i] for row in rows.values()) for i in range(4))
    print(f"\n{'':58}{'measured':>10}{'at most':>10}")
    for measure, value, limit in [
        ("median frame of the slowest screen, in floor frames", frame, 1.2),
        ("tick of the slowest screen, in floor frames", tick, 1 / 30),
        ("launch to the first frame, times the floor's", median(launch_time(build) for _ in range(7)) / floor_launch, 1.2),
        ("longest frame of any scene change, in floor frames", change, 10),
        ("frames of 1/60 s until a new screen is shown whole", whole, 30),
        ("peak memory over a tour, times the floor's", tour_memory(build) / floor_memory, 2),
        ("growth from the 10th to the 100th visit, in MiB", growth(build), 1),
    ]:
        print(f"{measure:58}{value:10.3f}{limit:10.3f}{'' if value <= limit else '  over'}")


if __name__ == "__main__":
    main()
