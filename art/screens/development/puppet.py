"""The body that the development scenes' four figures share. It stands on the origin, about 400 high, facing a little
to the right. Its limbs are drawn hanging straight down, and its "near" side is the picture's left.
"""

import math

from kit.faces import cheek, eye, laugh, shut_eye
from kit.paint import at, both_sides, inked, line, merged, shine, solid
from kit.palette import SNOW, WHITE
from kit.shapes import box, circle, ellipse
from kit.skeletons import Bone, Hose, Move, Piece, Slot

HIP, KNEE, ANKLE = -132, -74, -24
NECK, SHOULDER, ELBOW, HAND = -240, -220, -172, -126
FACE = -312
LEG_X = {"near": -19, "far": 19}
ARM_X = {"near": -35, "far": 35}

HEAD_BOUNDS = (-134, -448, 268, 232)
TRUNK_BOUNDS = (-100, -262, 200, 210)
BODICE = "M-32 -238Q0 -248 32 -238Q42 -200 39 -168H-39Q-42 -200 -32 -238z"


def bones(near_arm=(20, -10), far_arm=(-20, -10)):
    """Each arm's turn in the set-up pose, at the shoulder and at the elbow."""
    found = [
        Bone("root", None, (0, 0), (20, 0)),
        Bone("trunk", "root", (0, HIP), (0, NECK)),
        Bone("head", "trunk", (0, NECK), (0, FACE - 40)),
    ]
    for side, (shoulder, elbow) in (("near", near_arm), ("far", far_arm)):
        leg_x, arm_x = LEG_X[side], ARM_X[side]
        found += [
            Bone(f"{side}_thigh", "trunk", (leg_x, HIP), (leg_x, KNEE)),
            Bone(f"{side}_shin", f"{side}_thigh", (leg_x, KNEE), (leg_x, ANKLE)),
            Bone(f"{side}_arm", "trunk", (arm_x, SHOULDER), (arm_x, ELBOW), shoulder),
            Bone(f"{side}_forearm", f"{side}_arm", (arm_x, ELBOW), (arm_x, HAND), elbow),
        ]
    return found


def limbs(side, shoulder, elbow, hip, knee):
    """One side's part of a pose. A limb swings forward when it turns counter-clockwise, so by a negative angle."""
    turns = {"arm": shoulder, "forearm": elbow, "thigh": hip, "shin": knee}
    return {f"{side}_{bone}": Move(turn) for bone, turn in turns.items()}


def arm(side, skin, sleeve=None):
    x = ARM_X[side]
    drawing = [
        merged([box(-11, SHOULDER - 11, 22, 106, 11), circle(0, HAND, 15), circle(13, HAND - 7, 6)], skin, shade=(4, 2)),
        sleeve and solid(f"M-17 {SHOULDER + 22}v-20a17 17 0 0 1 34 0v20q-17 8 -34 0z", sleeve, shade=(4, 3)),
    ]
    return Slot(f"{side}_arm", f"{side}_arm", Hose((x - 26, SHOULDER - 22, 52, 140), f"{side}_forearm", ELBOW, at(x, 0, drawing)))


def leg(side, skin, shoe=None, shorts=None):
    x = LEG_X[side]
    drawing = [
        merged([box(-12, HIP - 12, 24, 136, 12), ellipse(6, -14, 19, 10)], skin, shade=(4, 2)),
        shoe and [
            solid(box(-14, -48, 28, 26, 5), SNOW, shade=(4, 0)),
            solid("M-16 -28Q0 -22 14 -30Q36 -26 35 -10Q35 -2 26 -2H-10Q-20 -4 -16 -28z", shoe, shade=(0, 6)),
            shine("M14 -21q8 0 12 5", 3.5),
        ],
        shorts and solid(box(-19, HIP - 12, 38, 50, 9), shorts),
    ]
    return Slot(f"{side}_leg", f"{side}_thigh", Hose((x - 24, HIP - 18, 64, 154), f"{side}_shin", KNEE, at(x, 0, drawing)))


def neck(skin):
    return solid(box(-12, NECK - 16, 24, 30, 10), skin)


def collar(colour=WHITE):
    return both_sides(0, inked("M0 -234L-22 -242Q-30 -216 -12 -216Q-2 -218 0 -234z", colour, 3))


def head(skin, behind, hair):
    """`behind` and `hair` are drawn about the middle of the face."""
    face = [solid(circle(-80, 14, 14), skin, shade=(0, 3)), solid(ellipse(0, 0, 82, 74), skin)]
    features = [cheek(-42, 38, 15), cheek(56, 38, 13), line("M7 28q5 4 10 0", skin.dark, 3.5), laugh(12, 47, 30, 3.5)]
    return Slot("head", "head", Piece(HEAD_BOUNDS, at(0, FACE, behind, face, features, hair)))


def eyes(iris):
    def pair(one_eye):
        return Piece((-50, FACE - 16, 120, 50), [one_eye(x, FACE + 10) for x in (-22, 42)])

    return Slot("eyes", "head", {
        "eyes_open": pair(lambda x, y: eye(x, y, 16, iris, look=(0.1, 0))),
        "eyes_happy": pair(lambda x, y: shut_eye(x, y + 5, 14, happy=True, width=5)),
    })


def eyes_shut(start, end):
    """The swaps of a motion in which the eyes are shut for that part of it."""
    return {"eyes": [(0, "eyes_open"), (start, "eyes_happy"), (end, "eyes_open")]}


def fringe(tone):
    shape = "M-84 10C-98 -60 -48 -84 0 -84C52 -84 96 -56 84 6C76 -18 56 -26 36 -46C14 -22 -30 -18 -60 -22C-66 -4 -72 4 -84 10z"
    return [solid(shape, tone), shine("M-62 -46q12 -18 32 -23", 6, 0.4)]


def jump(t):
    """A crouch, a leap with the arms thrown out, and a soft landing."""
    flight = max(0, math.sin(math.pi * (t - 0.2) / 0.6)) if 0.2 < t < 0.8 else 0
    crouch = 0 if flight else math.sin(math.pi * min(t, 1 - t) / 0.2)
    return {
        "root": Move(shift=(0, -150 * flight)),
        "trunk": Move(6 * crouch, (0, 20 * crouch)),
        "head": Move(-10 * flight),
        **limbs("near", 80 * flight, 20 * flight, -42 * crouch + 10 * flight, 72 * crouch + 60 * flight),
        **limbs("far", -20 * flight, 0, -42 * crouch - 50 * flight, 72 * crouch + 70 * flight),
    }
