"""Bakes every picture, sound and data file that is stale. The build runs this; see docs/art.md."""

import argparse
import json
import os
import re
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import catalogue

MANIFEST = ".baked"


def build_job_count():
    """How many pictures and sounds to make at once: as many jobs as the build that runs this may run.

    Each job runs a drawing or encoding program of its own, so without a limit a build told `-j4` would still load
    every core. Make hands its count down in MAKEFLAGS. Ninja hands nothing down and, in the version that Debian
    ships, takes no part in make's job server, so the count is read off the command line of the ninja that runs
    this: `cmake --build -jN` starts `ninja -j N`. A ninja given no count, as `./test` runs it, and a baker run by
    hand, use every core that this process may run on."""
    cores = len(os.sched_getaffinity(0))
    flags = re.search(r"(?:^|\s)-j\s*(\d+)", os.environ.get("MAKEFLAGS", "").split(" --", 1)[0])
    if flags:
        return max(1, int(flags[1]))
    process = os.getppid()
    while process > 1:
        proc = Path("/proc", str(process))
        try:
            arguments = (proc / "cmdline").read_bytes().decode(errors="replace").split("\0")
            parent = int((proc / "stat").read_text().rsplit(")", 1)[1].split()[1])
        except (OSError, IndexError, ValueError):
            break
        if Path(arguments[0]).name == "ninja":
            count = re.search(r"\0-j\0?(\d+)\0", "\0" + "\0".join(arguments) + "\0")
            return max(1, int(count[1])) if count and int(count[1]) > 0 else cores
        process = parent
    return cores


def bake(assets, out):
    """Answers how many files had to be made."""
    manifest_path = out / MANIFEST
    before = json.loads(manifest_path.read_text()) if manifest_path.exists() else {}
    now = {asset.file_name: asset.fingerprint() for asset in assets}
    stale = [a for a in assets if before.get(a.file_name) != now[a.file_name] or not (out / a.file_name).exists()]

    def write(asset):
        path = out / asset.file_name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(asset.render())

    out.mkdir(parents=True, exist_ok=True)
    # Until the new manifest is written, a file that is being replaced must not count as fresh.
    fresh = {name: mark for name, mark in before.items() if now.get(name) == mark}
    manifest_path.write_text(json.dumps(fresh))
    os.utime(manifest_path, (0, 0))

    for name in before.keys() - now.keys():
        (out / name).unlink(missing_ok=True)
    with ThreadPoolExecutor(build_job_count()) as pool:
        list(pool.map(write, stale))
    manifest_path.write_text(json.dumps(now, indent=0, sort_keys=True))
    return len(stale)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, default=catalogue.ROOT.parent / "build/assets")
    out = parser.parse_args().out
    assets = [file for asset in catalogue.all_assets() for file in getattr(asset, "files", lambda a=asset: [a])()]
    print(f"Baked {bake(assets, out)} of {len(assets)} files", file=sys.stderr)


if __name__ == "__main__":
    main()
