"""Figures that move on bones, as the skeleton files and atlases that the engine's SkeletonNode reads.

A figure is drawn whole, in one space like any other drawing: y is down, turns are clockwise, and the origin is the
point that the game places it by. This module cuts it up, packs the pieces on a sheet, and works out where each lies
on its bone in the file's terms, where y is up and turns are counter-clockwise.
"""

import json
import math
from pathlib import PurePosixPath
from typing import Callable, NamedTuple

from .files import Data, Picture
from .paint import at, clip
from .shapes import box

SHEET_WIDTH, SHEET_GAP = 640, 8
KEYS_PER_ANIMATION = 24
ROWS_PER_BEND = 24  # With fewer, a bent outline turns jagged.


class Bone(NamedTuple):
    """Drawn from `joint` to `tip`. The set-up pose then turns it by `turn`, with all that hangs on it."""

    name: str
    parent: str | None
    joint: tuple
    tip: tuple
    turn: float = 0

    def direction_to_own(self, x, y):
        """An offset in the drawing, as so far along the bone and so far to its left."""
        angle = math.radians(self.angle())
        return x * math.cos(angle) - y * math.sin(angle), -x * math.sin(angle) - y * math.cos(angle)

    def point_to_own(self, point):
        return self.direction_to_own(point[0] - self.joint[0], point[1] - self.joint[1])

    def angle(self):
        return math.degrees(math.atan2(self.joint[1] - self.tip[1], self.tip[0] - self.joint[0]))


GROUND = Bone("", None, (0, 0), (1, 0))


class Piece:
    """A rigid rectangle of the figure. `bounds` is its x, y, width and height."""

    def __init__(self, bounds, *drawing):
        self.bounds, self.drawing = bounds, drawing

    def describe(self, bone, bones, scale):
        x, y, width, height = self.bounds
        along, left = bone.point_to_own((x + width / 2, y + height / 2))
        place = {"x": along * scale, "y": left * scale, "rotation": -bone.angle()}
        return place | {"width": width * scale, "height": height * scale}

    def uvs(self, points):
        x, y, width, height = self.bounds
        return [share for px, py in points for share in ((px - x) / width, (py - y) / height)]


class Cutout(Piece):
    """A rigid piece cut along a convex outline."""

    def __init__(self, outline, *drawing):
        xs, ys = zip(*outline)
        super().__init__((min(xs), min(ys), max(xs) - min(xs), max(ys) - min(ys)), *drawing)
        self.outline = outline

    def describe(self, bone, bones, scale):
        fan = [corner for i in range(1, len(self.outline) - 1) for corner in (0, i, i + 1)]
        vertices = [length * scale for point in self.outline for length in bone.point_to_own(point)]
        return {"type": "mesh", "vertices": vertices, "uvs": self.uvs(self.outline), "triangles": fan}


class Hose(Piece):
    """An upright piece that bends: it follows its slot's bone above the height `bend`, and the bone `lower` below."""

    def __init__(self, bounds, lower, bend, *drawing, softness=30):
        super().__init__(bounds, *drawing)
        self.lower, self.bend, self.softness = lower, bend, softness

    def describe(self, bone, bones, scale):
        x, y, width, height = self.bounds
        shares = [0, *(row / ROWS_PER_BEND for row in range(ROWS_PER_BEND + 1)), 1]
        rows = [y, *(self.bend + (2 * share - 1) * self.softness for share in shares[1:-1]), y + height]
        outline = [(x, row) for row in rows] + [(x + width, row) for row in reversed(rows)]
        vertices = []
        for point, share in zip(outline, shares + shares[::-1]):
            vertices.append(2)
            for puller, weight in ((bone, 1 - share), (bones[self.lower], share)):
                vertices += [list(bones).index(puller.name), *(length * scale for length in puller.point_to_own(point)), weight]
        last = len(outline) - 1
        ladder = [corner for i in range(len(rows) - 1) for corner in (i, i + 1, last - i, i + 1, last - i - 1, last - i)]
        return {"type": "skinnedmesh", "vertices": vertices, "uvs": self.uvs(outline), "triangles": ladder}


class Slot(NamedTuple):
    """`pieces` is one piece, which goes by the slot's name, or several by name, of which the first is shown."""

    name: str
    bone: str
    pieces: Piece | dict
    skin: str = "default"

    def choices(self):
        return self.pieces if isinstance(self.pieces, dict) else {self.name: self.pieces}


class Move(NamedTuple):
    """A bone's departure from the set-up pose. `stretch` is along the bone and across it."""

    turn: float = 0
    shift: tuple = (0, 0)
    stretch: tuple = (1, 1)


class Motion(NamedTuple):
    """`pose(t)` gives a Move for each bone that moves, as t goes from 0 to 1.

    `swaps` lists, for a slot, pairs of t and the piece shown from then on. `events` are triples of t, name and text.
    """

    seconds: float
    pose: Callable
    swaps: dict = {}
    events: tuple = ()


def wave(t, lag=0):
    """Goes from 0 to 1, to -1 and back to 0 as t goes from 0 to 1."""
    return math.sin(2 * math.pi * (t - lag))


def skeleton(skeleton_name, atlas_name, bones, slots, motions, scale=1):
    """The skeleton file, the atlas and its sheet. A bone comes after its parent; slots go from back to front."""
    bones = {bone.name: bone for bone in bones}
    skins = {}
    for slot in slots:
        pieces = {name: piece.describe(bones[slot.bone], bones, scale) for name, piece in slot.choices().items()}
        skins.setdefault(slot.skin, {})[slot.name] = pieces
    description = {
        "bones": [_describe_bone(bone, bones.get(bone.parent, GROUND), scale) for bone in bones.values()],
        "slots": [{"name": slot.name, "bone": slot.bone, "attachment": next(iter(slot.choices()))} for slot in slots],
        "skins": skins,
        "events": {name: {} for motion in motions.values() for _, name, _ in motion.events},
        "animations": {name: _describe_motion(motion, bones, scale) for name, motion in motions.items()},
    }
    pieces = {name: piece for slot in slots for name, piece in slot.choices().items()}
    return [Data(skeleton_name, json.dumps(description)), *_atlas(atlas_name, pieces, scale)]


def _describe_bone(bone, parent, scale):
    x, y = parent.point_to_own(bone.joint)
    return {
        "name": bone.name, "parent": bone.parent, "length": math.dist(bone.joint, bone.tip) * scale,
        "x": x * scale, "y": y * scale, "rotation": bone.angle() - parent.angle() - bone.turn,
    }


def _describe_motion(motion, bones, scale):
    timelines = {}
    for key in range(KEYS_PER_ANIMATION + 1):
        t = key / KEYS_PER_ANIMATION
        time = {"time": t * motion.seconds}
        for name, move in motion.pose(t).items():
            x, y = bones.get(bones[name].parent, GROUND).direction_to_own(*move.shift)
            keys = timelines.setdefault(name, {"rotate": [], "translate": [], "scale": []})
            keys["rotate"].append(time | {"angle": -move.turn})
            keys["translate"].append(time | {"x": x * scale, "y": y * scale})
            keys["scale"].append(time | dict(zip("xy", move.stretch)))
    return {
        "bones": timelines,
        "slots": {
            slot: {"attachment": [{"time": t * motion.seconds, "name": piece} for t, piece in swaps]}
            for slot, swaps in motion.swaps.items()
        },
        "events": [{"time": t * motion.seconds, "name": name, "string": text} for t, name, text in motion.events],
    }


def _atlas(name, pieces, scale):
    """Packs the pieces in rows, the tallest first. The atlas measures in design units."""
    sheet_name = PurePosixPath(name).with_suffix(".png")
    lines, drawings = [sheet_name.name], []
    left = top = bottom = SHEET_GAP
    for piece_name, piece in sorted(pieces.items(), key=lambda entry: -entry[1].bounds[3]):
        x, y, width, height = piece.bounds
        if left + width + SHEET_GAP > SHEET_WIDTH:
            left, top = SHEET_GAP, bottom
        lines += [piece_name, f"  xy: {left * scale:g}, {top * scale:g}", f"  size: {width * scale:g}, {height * scale:g}"]
        drawings.append(at(left - x, top - y, clip(box(*piece.bounds), piece.drawing)))
        left, bottom = left + width + SHEET_GAP, max(bottom, top + height + SHEET_GAP)
    size = [2 * math.ceil(side * scale / 2) for side in (SHEET_WIDTH, bottom)]
    return [Data(name, "\n".join(lines) + "\n"), Picture(str(sheet_name), size, at(0, 0, drawings, scale=scale))]
