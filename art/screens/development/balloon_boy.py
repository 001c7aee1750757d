"""A boy with a balloon, and the table of states that chooses what he does."""

import plistlib

import math

from kit.faces import little_face
from kit.files import Data
from kit.paint import at, inked, limb, line, merged, shine, solid
from kit.palette import BERRY, LEAF, SKINS, SKY, SNOW, SUN, tone_of
from kit.shapes import circle, curve, ellipse, polar, polygon
from kit.skeletons import Bone, Cutout, Hose, Motion, Move, Piece, Slot, skeleton, wave

from .puppet import ARM_X, BODICE, HAND, arm, bones, eyes, eyes_shut, head, jump, leg, limbs, neck

SKIN = SKINS[3]
HAIR = tone_of("#4A2C3A")
STRING_X, KNOT = ARM_X["far"], HAND - 190
STRING_ARM = (-50, -40)

# Beside its animation, each state lists the conditions that lead out of it, and where to.
STATES = {
    "none": {"wake": "idle"},
    "idle": {"animation_name": "sway", "loop": True, "greet": "waving", "cheer": "jumping"},
    "waving": {"animation_name": "wave", "loop": True, "rest": "idle"},
    "jumping": {"animation_name": "jump", "loop": False, "rest": "idle"},
}


def dungarees():
    bib = "M-20 -204h44v26q4 10 17 10v44h-82v-44q17 0 21 -10z"
    straps = [limb(path, SKY, 7, ink=3) for path in ("M-14 -204l-8 -32", "M18 -204l6 -32")]
    studs = [inked(circle(x, -197, 4), SUN.light, 2) for x in (-11, 15)]
    return [neck(SKIN), solid(BODICE, SUN), straps, solid(bib, SKY), studs, line("M-9 -174h22v10q-11 10 -22 0z", SKY.dark, 3)]


def curls():
    ring = [circle(*polar(0, -6, 68, angle), 23) for angle in range(-78, 79, 26)]
    return [merged([*ring, ellipse(0, -54, 60, 26)], HAIR), shine("M-48 -64q6 -12 18 -14", 5, 0.3)]


def balloon():
    x, y = STRING_X, KNOT - 84
    outline = [(x + 76 * math.sin(i * math.pi / 6), y - 96 * math.cos(i * math.pi / 6)) for i in range(12)]
    knot = inked(polygon((0, 70), (11, 86), (-11, 86), rounding=3), BERRY.dark)
    skin = solid("M0 76C-36 70 -66 30 -66 -12C-66 -104 66 -104 66 -12C66 30 36 70 0 76z", BERRY, shade=(8, 8))
    return Cutout(outline, at(x, y, knot, skin, shine("M-48 -24q4 -28 28 -38", 8), little_face(0, 4, 76)))


def string():
    cord = limb(curve((STRING_X, KNOT), (STRING_X + 5, KNOT + 60), (STRING_X - 4, KNOT + 130), (STRING_X, HAND)), SNOW, 3, ink=1.5)
    return Hose((STRING_X - 12, KNOT - 4, 24, HAND - KNOT + 8), "string", (KNOT + HAND) / 2, cord, softness=80)


def sway(t):
    return {"head": Move(3 * wave(t)), "string": Move(5 * wave(t, 0.1)), "balloon": Move(8 * wave(t, 0.25))}


def wave_hello(t):
    return sway(t) | limbs("near", 75, 45 + 25 * wave(2 * t), 0, 0)


def assets():
    rig = bones(far_arm=STRING_ARM) + [
        Bone("string", "far_forearm", (STRING_X, HAND), (STRING_X, KNOT), turn=12 - sum(STRING_ARM)),
        Bone("balloon", "string", (STRING_X, KNOT), (STRING_X, KNOT - 160), turn=-4),
    ]
    slots = [
        Slot("one_balloon_string", "balloon", string()),
        Slot("one_balloon_body", "balloon", balloon()),
        arm("far", SKIN, SUN), leg("far", SKIN, LEAF, SKY), leg("near", SKIN, LEAF, SKY),
        Slot("dungarees", "trunk", Piece((-48, -262, 96, 144), dungarees())),
        head(SKIN, None, curls()), eyes("#5A3420"),
        arm("near", SKIN, SUN),
    ]
    motions = {
        "sway": Motion(3, sway, eyes_shut(0.6, 0.66)),
        "wave": Motion(1.2, wave_hello),
        "jump": Motion(1.1, jump, eyes_shut(0.3, 0.7)),
    }
    yield from skeleton("ipad/armature/corvelle_1.json", "ipad/armature/corvelle_1.atlas", rig, slots, motions)
    yield Data("StateChange.plist", plistlib.dumps(STATES))
