"""A doll with four dresses, who holds out her arms for a hug."""

from kit.paint import at, both_sides, flat, inked, line, merged, solid
from kit.palette import BERRY, CREAM, LEAF, LILAC, MINT, ORANGE, ROSE, SKINS, SKY, SNOW, SUN, WHITE, pale
from kit.scenery import flower, scatter
from kit.shapes import circle, ellipse, polygon
from kit.skeletons import Motion, Move, Piece, Slot, skeleton, wave
from kit.things import gold_star, sparkle

from .puppet import BODICE, TRUNK_BOUNDS, arm, bones, collar, eyes, eyes_shut, fringe, head, leg, limbs, neck

SKIN = SKINS[0]
HAIR = ORANGE


def bow(x, y, tone, scale=1):
    loops = both_sides(0, solid(polygon((0, 0), (-26, -17), (-26, 17), rounding=7), tone, shade=(0, 4), ink=3.5))
    return at(x, y, loops, inked(circle(0, 0, 7), tone.light, 3.5), scale=scale)


def skirt(width, hem):
    return f"M-38 -178Q{-width} -150 {-width} {hem}Q0 {hem + 26} {width} {hem}Q{width} -150 38 -178z"


def party_dress():
    dots = scatter(-80, -160, 160, 80, 26, lambda x, y: flat(circle(x, y, 5), WHITE, 0.85))
    lace = merged([circle(x, -88 - x * x / 440, 11) for x in range(-68, 69, 17)], SNOW, shade=(0, 3), ink=3)
    return [lace, solid(skirt(74, -104), ROSE, dots), solid(BODICE, ROSE), collar(), bow(0, -172, CREAM, 0.9)]


def sailor_dress():
    pleats = [line(f"M{x * 0.55} -170L{x} -90", SKY.dark, 3) for x in range(-54, 55, 27)]
    hem = line("M-70 -118Q0 -94 70 -118", WHITE, 6)
    shape = "M-38 -176L-66 -104Q0 -82 66 -104L38 -176z"
    lapels = inked("M-32 -238L0 -200L32 -238L14 -242L0 -226L-14 -242z", SKY.dark, 3)
    return [solid(shape, SKY, pleats, hem), solid(BODICE, SNOW), lapels, bow(0, -200, BERRY, 0.7)]


def flower_dress():
    petal = solid(ellipse(0, 66, 22, 48), SUN, line("M0 50v40", SUN.dark, 3))
    petals = [at(0, -196, petal, turn=turn) for turn in (-40, 40, -20, 20, 0)]
    return [petals, solid(BODICE, LEAF), flower(2, -202, 21)]


def ball_gown():
    stars = [sparkle(x, y, r) for x, y, r in ((-58, -84, 9), (-18, -70, 7), (26, -82, 10), (62, -90, 7), (0, -104, 6))]
    drapes = both_sides(0, solid("M0 -174Q-14 -112 -78 -120Q-68 -160 -38 -178z", pale(LILAC, 0.55), shade=(0, 6)))
    pearls = line("M-20 -236q20 24 40 0", WHITE, 7, dashes=(0.1, 8))
    return [solid(skirt(92, -70), LILAC, stars), drapes, solid(BODICE, LILAC), pearls, gold_star(0, -174, 17)]


def bunches():
    bunch = merged([circle(-98, 4, 25), circle(-104, 34, 23), circle(-96, 60, 18)], HAIR)
    return both_sides(0, bunch)


def hug(t):
    squeeze = 0.5 - 0.5 * wave(t, -0.25)
    return {
        "trunk": Move(2 * wave(t)),
        "head": Move(8 * squeeze),
        **limbs("near", -45 * squeeze, -110 * squeeze, 0, 0),
        **limbs("far", 45 * squeeze, 110 * squeeze, 0, 0),
    }


def assets():
    dresses = (party_dress, sailor_dress, flower_dress, ball_gown)
    slots = [
        leg("far", SKIN, BERRY), leg("near", SKIN, BERRY),
        Slot("dress_5", "trunk", {f"dress_{n}": Piece(TRUNK_BOUNDS, neck(SKIN), dress()) for n, dress in enumerate(dresses, 1)}),
        arm("far", SKIN, SNOW), arm("near", SKIN, SNOW),
        head(SKIN, bunches(), [fringe(HAIR), both_sides(0, at(-82, -30, bow(0, 0, MINT), turn=-55))]), eyes(LEAF.dark),
    ]
    rig = bones(near_arm=(55, 20), far_arm=(-55, -20))
    motions = {"hug": Motion(2, hug, eyes_shut(0.3, 0.7))}
    yield from skeleton("ipad/armature/skeleton_2.json", "ipad/armature/three.atlas", rig, slots, motions, scale=1.25)
