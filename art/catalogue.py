"""Finds the art: every module in a folder below this one that has a function `assets()`."""

import importlib
from pathlib import Path

ROOT = Path(__file__).resolve().parent


def module_names():
    paths = sorted(path.relative_to(ROOT) for path in ROOT.glob("*/**/*.py"))
    return [".".join(path.with_suffix("").parts) for path in paths if path.parts[0] != "kit"]


def assets_of(module_name):
    return list(getattr(importlib.import_module(module_name), "assets", list)())


def all_assets():
    makers = {}
    assets = []
    for module_name in module_names():
        for asset in assets_of(module_name):
            if asset.name in makers:
                raise SystemExit(f"{asset.name} is made by both {makers[asset.name]} and {module_name}")
            makers[asset.name] = module_name
            assets.append(asset)
    return assets
