"""Bakes every picture, sound and data file that is stale. The build runs this; see docs/art.md."""

import argparse
import json
import os
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import catalogue

MANIFEST = ".baked"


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
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        list(pool.map(write, stale))
    manifest_path.write_text(json.dumps(now, indent=0, sort_keys=True))
    return len(stale)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, default=catalogue.ROOT.parent / "build/assets")
    out = parser.parse_args().out
    assets = catalogue.all_assets()
    print(f"Baked {bake(assets, out)} of {len(assets)} assets", file=sys.stderr)


if __name__ == "__main__":
    main()
