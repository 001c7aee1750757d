"""Measures the real program through its driver, as ratios to the floor (see Floor.cpp). Run by bench/run."""

import argparse
import io
import json
import os
import re
import shutil
import subprocess
import tempfile
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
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
    def __init__(self, build, *arguments):
        self.data = tempfile.TemporaryDirectory()
        self.process = subprocess.Popen(
            [build / "stork", "--drive", "--seed", "1", "--data", self.data.name, *arguments],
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
            Image.open(build / f"assets/{source}@1.5x.png").convert("RGBA").resize(size, Image.LANCZOS).save(path)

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


def tour_memory(build, size="640x960"):
    with Game(build, "--size", size) as game:
        for screen in ["KP_StartScene", *(step for room in ROOMS for step in ("KP_HallScene", room)), "MiniGameMainPage", *GAMES]:
            game.change_to(screen)
            game.play(30)
        return memory(game.process, "VmHWM")


def growth(build):
    with Game(build) as game:
        sizes = []
        for visit in range(100):
            for screen in ("KP_HallScene", ROOMS[visit % 3], "KP_ToolsResultAlertDialog"):
                # Drawn until it is shown whole, so that no picture is still being decoded when memory is read.
                for command in (f"open {screen}", "step 200", "draw 30", "events"):
                    game.ask(command)
            sizes.append(memory(game.process, "VmRSS"))
        # Pictures being decoded in the background come and go, so each end is the median of ten visits, which
        # take the three rooms in the same turns.
        return median(sizes[90:100]) - median(sizes[9:19])


class PromotionServer(ThreadingHTTPServer):
    """A configuration server on loopback whose cross-promotion list is as long as the game's reply cap allows: each
    entry with a picture of its own. It answers nothing else, so the game keeps its bundled configuration."""

    LIST_PATH = "/plimbark/ccbconfig/configqv/android/1.0.0.json"
    REPLY_CAP = 4 << 20

    def __init__(self, entries):
        super().__init__(("127.0.0.1", 0), PromotionServer.Handler)
        self.daemon_threads = True
        self.origin = f"http://127.0.0.1:{self.server_address[1]}"
        picture = io.BytesIO()
        Image.new("RGBA", (64, 64), (240, 120, 160, 255)).save(picture, "PNG")
        self.picture = picture.getvalue()
        # No id, so that the entries fit: they are never offered, but are taken in and their pictures fetched.
        self.list = ("[" + ",".join(f'{{"imageURL":"http://127.1:{self.server_address[1]}/{number:x}.png"}}'
                                    for number in range(entries)) + "]").encode()
        assert len(self.list) < PromotionServer.REPLY_CAP, len(self.list)
        self.lock = threading.Lock()
        self.pictures = self.in_flight = self.most_in_flight = 0
        self.list_sent = False
        self.last_request = time.perf_counter()

    def __enter__(self):
        threading.Thread(target=self.serve_forever, daemon=True).start()
        return self

    def __exit__(self, *_):
        self.shutdown()
        self.server_close()

    class Handler(BaseHTTPRequestHandler):
        def log_message(self, *_):
            pass

        def do_GET(self):
            server = self.server
            is_picture = self.path.endswith(".png")
            with server.lock:
                server.last_request = time.perf_counter()
                server.in_flight += is_picture
                server.most_in_flight = max(server.most_in_flight, server.in_flight)
            try:
                body = server.list if self.path == PromotionServer.LIST_PATH else server.picture if is_picture else None
                self.send_response(404 if body is None else 200)
                self.send_header("Content-Length", str(len(body or b"")))
                self.end_headers()
                self.wfile.write(body or b"")
            except OSError:
                pass  # The game went away.
            finally:
                with server.lock:
                    server.in_flight -= is_picture
                    server.pictures += is_picture
                    server.list_sent |= self.path == PromotionServer.LIST_PATH


def main_thread_time(process):
    """The seconds that the process's main thread has spent on a processor: unlike the time on the clock, it does
    not count the waits of a busy machine."""
    return int(Path(f"/proc/{process.pid}/task/{process.pid}/schedstat").read_text().split()[0]) / 1e9


def timed(game, command):
    """Answers the seconds on the clock that the game took to answer: what its main thread waited for counts too."""
    before = time.perf_counter()
    game.ask(command)
    return time.perf_counter() - before


def promotion_list(build, entries=95_000, most_seconds=30):
    """Launches the game against a server with a very long cross-promotion list, opens the hall, whose bonus button
    reads the saved settings ten times a second, and ticks it at 60 a second while it takes the list in, saves it and
    fetches what it wants, until the server has been quiet for two seconds. Between ticks it reads a setting on the
    main thread over and over. Answers the milliseconds of main-thread work of the longest tick, those on the clock of
    the longest tick and of the longest read, the peak memory in MiB, the milliseconds from closing the game's input to
    its end, the data folder's size in MiB and file count, and the pictures fetched, in all and at most at once."""
    with PromotionServer(entries) as server:
        game = Game(build, "--config-origin", server.origin)
        game.ask("step 1")  # Past the launch.
        game.ask("open KP_HallScene")
        longest = longest_on_clock = longest_read = 0
        start = time.perf_counter()
        while time.perf_counter() - start < most_seconds:
            if server.list_sent and time.perf_counter() - server.last_request > 2:
                break
            before = main_thread_time(game.process)
            longest_on_clock = max(longest_on_clock, timed(game, "step 1"))
            longest = max(longest, main_thread_time(game.process) - before)
            next_tick = time.perf_counter() + 1 / 60
            while time.perf_counter() < next_tick:
                longest_read = max(longest_read, timed(game, "get kAppConfigVersionCache"))
        peak = memory(game.process, "VmHWM")
        data = [path.stat().st_size for path in Path(game.data.name).iterdir() if path.is_file()]
        before = time.perf_counter()
        game.process.stdin.close()
        game.process.wait()
        quitting = time.perf_counter() - before
        game.data.cleanup()
        return {"tick": 1000 * longest, "tick_on_clock": 1000 * longest_on_clock, "read": 1000 * longest_read, "peak": peak, "quit": 1000 * quitting, "data": sum(data) / 2**20,
                "files": len(data), "fetched": server.pictures, "at_once": server.most_in_flight}


def report_promotion_list(build, floor_frame):
    figures = promotion_list(build)
    print("\nA cross-promotion list of 95,000 entries, each with its own picture, from a server on loopback, on the hall:")
    print(f"{'':58}{'measured':>10}{'at most':>10}")
    for measure, value, limit in [
        ("longest tick's work while it is taken in, in floor frames", figures["tick"] / floor_frame, 1),
        ("the same on the clock, waits included", figures["tick_on_clock"] / floor_frame, 1),
        ("longest read of a setting meanwhile, on the clock", figures["read"] / floor_frame, 1),
        ("peak memory, in MiB", figures["peak"], 300),
        ("from closing the game's input to its end, in ms", figures["quit"], 1000),
        ("data folder, in MiB", figures["data"], 64),
    ]:
        print(f"{measure:58}{value:10.3f}{limit:10.3f}{'' if value <= limit else '  over'}")
    print(f"(the longest tick's work {figures['tick']:.2f} ms, {figures['tick_on_clock']:.2f} ms on the clock; the longest "
          f"read {figures['read']:.2f} ms; {figures['files']} files in the data folder; "
          f"{figures['fetched']} pictures fetched, at most {figures['at_once']} at once)")


def idle_cost(build, scene, settle=8, seconds=10):
    """The share of one processor that the game's window takes when it is left alone on a screen, on a display that
    nobody sees: measured over `seconds`, once the screen's opening animations are over. None without Xvfb."""
    if not shutil.which("Xvfb"):
        return None
    with subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", "1024x1600x24", "-nolisten", "tcp"],
                          stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True) as display:
        environment = dict(os.environ, DISPLAY=":" + display.stdout.readline().strip(), SDL_AUDIODRIVER="dummy")
        with tempfile.TemporaryDirectory() as data, subprocess.Popen(
                [build / "stork", "--seed", "1", "--data", data, *(["--scene", scene] if scene else [])],
                env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL) as game:
            def processor_seconds():
                fields = Path(f"/proc/{game.pid}/stat").read_text().rsplit(")", 1)[1].split()
                return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")
            time.sleep(settle)
            before, start = processor_seconds(), time.perf_counter()
            time.sleep(seconds)
            share = (processor_seconds() - before) / (time.perf_counter() - start)
            game.terminate()
        display.terminate()
    return share


def report_idle(build):
    print(f"\n{'a window left alone, in processors':66}{'measured':>10}{'at most':>10}")
    # The hall's door to go in glows on and off for ever, so it is never still: its figure has no aim.
    for measure, scene, limit in [("the title", None, 0.1), ("the hall", "KP_HallScene", None)]:
        share = idle_cost(build, scene)
        if share is None:
            print(f"{measure:66}{'no Xvfb':>10}")
        elif limit is None:
            print(f"{measure:66}{share:10.3f}")
        else:
            print(f"{measure:66}{share:10.3f}{limit:10.3f}{'' if share <= limit else '  over'}")


def report_baked_size(build):
    baked = sum(path.stat().st_size for path in (build / "assets").resolve().rglob("*") if path.is_file())
    print(f"\nThe baked pictures and sounds take {baked / 2**20:.0f} MiB.")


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
    print(f"\n{'':66}{'measured':>10}{'at most':>10}")
    for measure, value, limit in [
        ("median frame of the slowest screen, in floor frames", frame, 1.2),
        ("tick of the slowest screen, in floor frames", tick, 1 / 30),
        ("launch to the first frame, times the floor's", median(launch_time(build) for _ in range(7)) / floor_launch, 1.2),
        ("longest frame of any scene change, in floor frames", change, 10),
        ("frames of 1/60 s until a new screen is shown whole", whole, 30),
        ("peak memory over a tour, times the floor's", tour_memory(build) / floor_memory, 2),
        ("the same on a 1440x3200 phone, which decodes the densest pictures", tour_memory(build, "1440x3200") / floor_memory, None),
        ("growth from the 10th to the 100th visit, in MiB", growth(build), 1),
    ]:
        if limit is None:
            print(f"{measure:66}{value:10.3f}")
        else:
            print(f"{measure:66}{value:10.3f}{limit:10.3f}{'' if value <= limit else '  over'}")
    report_idle(build)
    report_baked_size(build)
    report_promotion_list(build, floor_frame)


if __name__ == "__main__":
    main()
