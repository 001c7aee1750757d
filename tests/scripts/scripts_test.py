"""Runs the newcomer's scripts, ./play, ./test, bench/run and .ci/run, on copies of themselves, with stand-ins for the
installer, the build and the checkers that say what the real ones would, so that what the scripts print is seen."""

import re
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]

# Each stand-in is a shell script. STATE is a folder where they leave what the next run finds.
STAND_INS = {
    "id": 'echo 0',
    "dpkg-query": '[ -f "$STATE/installed" ] || exit 1\nshift 2\nfor package; do echo "installed $package"; done',
    "apt-get": """echo "apt-get $*" >>"$STATE/calls"
case "$*" in
update*) seq 40 | sed 's/^/Get:/' ;;
*--assume-no*)
    echo "0 upgraded, 339 newly installed, 0 to remove and 0 not upgraded."
    echo "Need to get 228 MB of archives."
    echo "After this operation, 905 MB of additional disk space will be used."
    echo "Abort."
    exit 1 ;;
*) seq 1300 | sed 's/^/Unpacking package /'; touch "$STATE/installed" ;;
esac""",
    "cmake": """echo "cmake $*" >>"$STATE/calls"
if [ "$1" = --preset ]; then mkdir -p "build/$2" && : >"build/$2/build.ninja"; echo "-- Configuring done"; exit 0; fi
directory=$2
echo "[0/2] Re-checking globbed directories..."
if [ -f "$STATE/failing" ]; then echo "FAILED: game.o"; echo "game.cpp:1:1: error: expected a game"; exit 1; fi
if [ -f "$directory/stork" ]; then echo "ninja: no work to do."; exit 0; fi
seq 226 | sed 's|.*|[&/226] Building CXX object &.o|'
echo "Baked 3144 of 3144 files"
printf '#!/bin/sh\\necho "the game $*"\\n' >"$directory/stork"
chmod +x "$directory/stork" """,
    "ctest": """mkdir -p build/sanitize/Testing/Temporary
cat >build/sanitize/Testing/Temporary/LastTest.log <<'LOG'
1/2 Testing: Shelf.HoldsBooks
1/2 Test: Shelf.HoldsBooks
Output:
[ RUN      ] Shelf.HoldsBooks
[       OK ] Shelf.HoldsBooks (0 ms)
2/2 Testing: Network.StaysAtHome
2/2 Test: Network.StaysAtHome
Output:
[ RUN      ] Network.StaysAtHome
tests/NetworkTest.cpp:12: Skipped
No namespace can be made here

[  SKIPPED ] Network.StaysAtHome (1 ms)
LOG
echo "100% tests passed, 0 tests failed out of 2" """,
    "run-clang-tidy": """for file in a b c; do
    echo "clang-tidy-14 -p=build/sanitize -quiet /src/$file.cpp"
    echo "41814 warnings generated." >&2
done
if [ -f "$STATE/finding" ]; then
    printf '\\033[1m/src/b.cpp:3:7: \\033[0m\\033[0;1;31merror: \\033[0mdo not use else after return [readability]\\n'
    echo "    } else {"
    echo "      ^~~~~~"
    echo "41814 warnings and 1 error generated." >&2
    echo "Error while processing /src/b.cpp." >&2
    exit 1
fi""",
}


class ScriptsTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        for script in ["play", "test", "bench/run", ".ci/run", "scripts/common.sh"]:
            (self.root / script).parent.mkdir(parents=True, exist_ok=True)
            shutil.copy2(ROOT / script, self.root / script)
        for check in ["scripts/format", "scripts/layers"]:
            (self.root / check).write_text("#!/bin/sh\n")
            (self.root / check).chmod(0o755)
        self.state = self.root / "state"
        self.state.mkdir()
        stand_ins = self.root / "stand-ins"
        stand_ins.mkdir()
        for name, script in STAND_INS.items():
            (stand_ins / name).write_text("#!/bin/sh\n" + script + "\n")
            (stand_ins / name).chmod(0o755)
        self.environment = {"PATH": f"{stand_ins}:/usr/bin:/bin", "STATE": str(self.state), "HOME": str(self.root)}

    def run_script(self, *command):
        return subprocess.run([self.root / command[0], *command[1:]], capture_output=True, text=True,
                              env=self.environment, cwd=self.root, stdin=subprocess.DEVNULL)

    def calls(self):
        path = self.state / "calls"
        return path.read_text().splitlines() if path.exists() else []

    def test_play_says_one_line_a_stage_and_logs_the_rest(self):
        first = self.run_script("play", "--drive")
        self.assertEqual((first.returncode, first.stdout), (0, "the game --drive\n"), first.stderr)
        stages = first.stderr.splitlines()
        self.assertEqual(len(stages), 4, first.stderr)
        for line, words in zip(stages, ["Installing 339 Debian packages", "226 steps", "Baked 3144", "Ready"]):
            self.assertIn(words, line)
        log = (self.root / "build/play.log").read_text()
        self.assertEqual(log.count("Unpacking package"), 1300)
        self.assertIn("[226/226]", log)

        again = self.run_script("play", "--drive")
        self.assertEqual((again.returncode, again.stdout, again.stderr), (0, "the game --drive\n", ""))

        (self.state / "failing").touch()
        (self.root / "build/release/stork").unlink()
        failed = self.run_script("play")
        self.assertEqual(failed.returncode, 1)
        self.assertIn("game.cpp:1:1: error: expected a game", failed.stderr)
        self.assertNotIn("Re-checking", failed.stderr)

    def test_test_says_under_the_summary_why_a_test_was_skipped(self):
        (self.state / "installed").touch()
        result = self.run_script("test")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stdout.splitlines()[-1], "Network.StaysAtHome was skipped: No namespace can be made here")

    def test_bench_help_comes_at_once_and_names_what_a_user_passes(self):
        result = self.run_script("bench/run", "--help")
        self.assertEqual((result.returncode, result.stderr, self.calls()), (0, "", []))
        self.assertFalse((self.root / "build").exists())
        measure = subprocess.run([sys.executable, ROOT / "bench/measure.py", "--help"], capture_output=True, text=True)
        taken = set(re.findall(r"(?<![\w-])--?[a-z][\w-]*", measure.stdout))
        self.assertEqual(set(re.findall(r"(?<![\w-])--?[a-z][\w-]*", result.stdout)), taken)
        self.assertNotIn("build", result.stdout.splitlines()[0])

        wrong = self.run_script("bench/run", "--screen", "Hall")
        self.assertEqual((wrong.returncode, len(wrong.stderr.splitlines()), self.calls()), (2, 1, []))

    def test_ci_shows_only_clang_tidys_findings_and_how_many_files_it_checked(self):
        (self.root / "test").write_text("#!/bin/sh\n")
        for finding, status, shown in [
            (False, 0, ["clang-tidy checked 3 files, and found nothing"]),
            (True, 1, ["/src/b.cpp:3:7: error: do not use else after return [readability]", "    } else {",
                       "      ^~~~~~", "clang-tidy checked 3 files, and found what is above"]),
        ]:
            with self.subTest(finding=finding):
                if finding:
                    (self.state / "finding").touch()
                result = self.run_script(".ci/run")
                plain = re.sub("\033\\[[0-9;]*m", "", result.stdout + result.stderr)
                self.assertEqual((result.returncode, plain.splitlines()), (status, shown))


unittest.main()
