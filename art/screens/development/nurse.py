"""A little nurse with a wand, who walks, runs and jumps."""

from cast.stork import nurse_cap
from kit.paint import flat, limb, line, solid
from kit.palette import ROSE, SKINS, SKY, SNOW, SUN, tone_of
from kit.shapes import circle, heart
from kit.skeletons import Bone, Motion, Move, Piece, Slot, skeleton, wave
from kit.things import love_heart

from .puppet import ARM_X, HAND, TRUNK_BOUNDS, arm, bones, collar, eyes, eyes_shut, fringe, head, jump, leg, limbs, neck

SKIN = SKINS[1]
HAIR = tone_of("#9A5236")
WAND_X, WAND_TIP = ARM_X["far"], HAND - 130
WAND_ARM = (-35, -45)


def uniform():
    dress = "M-32 -238Q0 -248 32 -238Q40 -200 40 -176L60 -104Q0 -86 -60 -104L-40 -176Q-40 -200 -32 -238z"
    apron = "M-16 -212h40l4 36l14 58Q4 -106 -34 -118l14 -58z"
    trim = [line("M-39 -176h78", width=3), flat(heart(4, -146, 14), ROSE.dark), collar()]
    return [neck(SKIN), solid(dress, SKY), solid(apron, SNOW, shade=(3, 4), ink=3), trim]


def wand():
    stick = limb(f"M{WAND_X} {HAND + 22}V{WAND_TIP}", SUN, 7, ink=3.5)
    return Piece((WAND_X - 26, WAND_TIP - 24, 52, 186), stick, love_heart(WAND_X, WAND_TIP, 21))


def ponytail():
    tail = solid("M-66 -362C-100 -398 -146 -366 -136 -320C-132 -300 -138 -286 -148 -278C-104 -268 -84 -306 -78 -340z", HAIR)
    return Piece((-156, -386, 104, 118), tail, solid(circle(-78, -358, 13), ROSE, shade=(2, 3)))


def gait(stride, knee, lean, bounce, elbow):
    def pose(t):
        def side(name, lag, arm_swing, arm_bend):
            swing, lift = wave(t, lag), 0.5 + 0.5 * wave(t, lag - 0.3)
            return limbs(name, arm_swing * swing, arm_bend, -stride * swing - lean, knee * lift)

        return {
            "trunk": Move(lean, (0, -bounce * wave(2 * t, 0.25) - bounce / 2)),
            "head": Move(-lean / 2 + 2 * wave(2 * t)),
            "ponytail": Move(lean + 12 * wave(2 * t, 0.4)),
            **side("near", 0, stride, elbow),
            **side("far", 0.5, 12, 0),
        }

    return pose


def assets():
    rig = bones(far_arm=WAND_ARM) + [
        Bone("ponytail", "head", (-76, -358), (-126, -300)),
        Bone("wand", "far_forearm", (WAND_X, HAND), (WAND_X, WAND_TIP), turn=22 - sum(WAND_ARM)),
        Bone("gunTip", "wand", (WAND_X, WAND_TIP), (WAND_X + 20, WAND_TIP)),
    ]
    slots = [
        Slot("ponytail", "ponytail", ponytail()),
        Slot("wand", "wand", wand()),
        arm("far", SKIN, SKY), leg("far", SKIN, ROSE), leg("near", SKIN, ROSE),
        Slot("uniform", "trunk", Piece(TRUNK_BOUNDS, uniform())),
        head(SKIN, None, [fringe(HAIR), nurse_cap(6, -68, 1.1, turn=4)]), eyes("#7A4A2E"),
        arm("near", SKIN, SKY),
    ]
    footsteps = ((0.25, "footstep", "near"), (0.75, "footstep", "far"))
    motions = {
        "walk": Motion(1, gait(stride=24, knee=30, lean=2, bounce=2, elbow=-15), eyes_shut(0.8, 0.9), footsteps),
        "run": Motion(0.5, gait(stride=48, knee=85, lean=10, bounce=9, elbow=-65), events=footsteps),
        "jump": Motion(1.1, jump, eyes_shut(0.3, 0.7), [(0.8, "footstep", "both")]),
    }
    # The small one fits inside the circle that a knob is wound round; the large one is shown at half her size.
    for folder, scale in (("armature", 0.56), ("ipad/armature", 2)):
        yield from skeleton(f"{folder}/spineboy.json", f"{folder}/spineboy.atlas", rig, slots, motions, scale)
