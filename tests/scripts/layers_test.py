"""Runs scripts/layers on small trees that each hold one fault, and on the real tree."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
SCRIPT = ROOT / "scripts" / "layers"
ORDER = "```layers\nengine: base < audio storage < scene < app < app/java\n```\n"


def check(tree):
    """Writes the files of `tree` under a fresh root, and answers the script's status and its lines."""
    with tempfile.TemporaryDirectory() as directory:
        root = Path(directory)
        for name, text in {"docs/architecture.md": ORDER, **tree}.items():
            (root / name).parent.mkdir(parents=True, exist_ok=True)
            (root / name).write_text(text)
        done = subprocess.run([sys.executable, "-B", SCRIPT, root], capture_output=True, text=True, check=False)
        return done.returncode, done.stdout.splitlines()


class LayersTest(unittest.TestCase):
    def test_an_include_that_follows_the_order_passes(self):
        status, lines = check({
            "engine/base/Log.h": "",
            "engine/base/Ref.h": '#include "Log.h"\n',
            "engine/storage/Settings.h": '#include "base/Log.h"\n#include <string>\n#include "SDL.h"\n',
            "engine/scene/deep/Node.h": '#include "storage/Settings.h"\n#include "scene/Sprite.h"\n',
            "engine/scene/Sprite.h": "",
            "engine/app/Runtime.cpp": '#include "scene/deep/Node.h"\n',
            "engine/app/java/Host.cpp": '#include "app/Runtime.cpp"\n',
            "engine/Engine.h": '#include "app/Runtime.cpp"\n',
            "Classes/hospital/Hall.cpp": '#include "scene/Sprite.h"\n#include "../hospital/Hall.h"\n',
            "Classes/hospital/Hall.h": "",
        })
        self.assertEqual((status, lines), (0, []))

    def test_each_fault_is_a_line_with_its_file_its_line_and_its_include(self):
        cases = [
            ("up the order", {"engine/base/Log.cpp": '\n#include "scene/Node.h"\n', "engine/scene/Node.h": ""},
             'engine/base/Log.cpp:2: #include "scene/Node.h" goes up from base/ to scene/'),
            ("across one level", {"engine/audio/Audio.cpp": '#include "storage/Files.h"\n',
                                  "engine/storage/Files.h": ""},
             'engine/audio/Audio.cpp:1: #include "storage/Files.h" reaches across from audio/ to storage/, '
             "which stand on one level"),
            ("up into a folder of its own", {"engine/app/Runtime.cpp": '#include "app/java/Host.h"\n',
                                             "engine/app/java/Host.h": ""},
             'engine/app/Runtime.cpp:1: #include "app/java/Host.h" goes up from app/ to app/java/'),
            ("in angle brackets", {"engine/base/Log.cpp": "#include <scene/Node.h>\n", "engine/scene/Node.h": ""},
             "engine/base/Log.cpp:1: #include <scene/Node.h> goes up from base/ to scene/"),
            ("next to it, going up", {"engine/base/Log.cpp": '#include "../scene/Node.h"\n',
                                      "engine/scene/Node.h": ""},
             'engine/base/Log.cpp:1: #include "../scene/Node.h" goes up from base/ to scene/'),
            ("the root's files", {"engine/scene/Node.cpp": '#include "Engine.h"\n', "engine/Engine.h": ""},
             "engine/scene/Node.cpp:1: #include \"Engine.h\" reaches engine/'s own files, which stand above "
             "every folder"),
            ("out of the root", {"engine/base/Log.cpp": '#include "../../desktop/driver/Driver.h"\n',
                                 "desktop/driver/Driver.h": ""},
             'engine/base/Log.cpp:1: #include "../../desktop/driver/Driver.h" leaves engine/ with ../'),
            ("out of a root without an order", {"Classes/core/Coins.cpp": '#include "../../engine/base/Log.h"\n'},
             'Classes/core/Coins.cpp:1: #include "../../engine/base/Log.h" leaves Classes/ with ../'),
            ("a folder the order leaves out", {"engine/widgets/Menu.h": ""},
             "engine/widgets/Menu.h:1: the folder of this file is not in the order"),
        ]
        for name, tree, fault in cases:
            with self.subTest(name):
                self.assertEqual(check(tree), (1, [fault]))

    def test_the_tree_keeps_its_order(self):
        done = subprocess.run([sys.executable, "-B", SCRIPT], capture_output=True, text=True, check=False)
        self.assertEqual((done.returncode, done.stdout), (0, ""))


if __name__ == "__main__":
    unittest.main()
