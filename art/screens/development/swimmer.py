"""A swimmer who treads water and knows four strokes. The water's surface is about 40 above her origin."""

from kit.paint import at, flat, limb, shine, solid
from kit.palette import CORAL, ROSE, SKINS, SKY, SUN, WHITE, tone_of
from kit.scenery import scatter
from kit.shapes import box, circle, drop, ellipse, polar
from kit.skeletons import Motion, Move, Piece, Slot, skeleton, wave

from .puppet import HIP, TRUNK_BOUNDS, arm, bones, eyes, eyes_shut, head, leg, limbs, neck

SKIN = SKINS[2]
HAIR = tone_of("#4A2C3A")


def swimsuit():
    suit = "M-30 -238h14q16 20 32 0h14Q44 -190 42 -136Q30 -112 0 -110Q-30 -112 -42 -136Q-44 -190 -30 -238z"
    bands = [flat(box(-50, y, 100, 11), WHITE, 0.85) for y in range(-212, -120, 26)]
    return [neck(SKIN), solid(box(-30, -242, 60, 50, 14), SKIN), solid(suit, CORAL, bands)]


def cap_and_goggles():
    dots = scatter(-80, -80, 160, 60, 32, lambda x, y: flat(circle(x, y, 5), WHITE, 0.7))
    cap = solid("M-85 2C-96 -60 -48 -86 0 -86C52 -86 94 -58 83 -4C60 -34 -40 -40 -85 2z", SUN, dots)
    lenses = [[solid(ellipse(x, -50, 22, 16), SKY, shade=(3, 4)), shine(f"M{x - 11} -52q3 -6 9 -6", 3.5)] for x in (-14, 38)]
    return [cap, limb("M-82 -26Q0 -66 78 -36", ROSE, 6, ink=3), lenses]


def splash():
    """Drawn where her feet kick, but on the root, since water does not turn with her."""

    def spray(reach):
        jets = [at(0, 6, flat(drop(0, 0, 13), WHITE), turn=turn) for turn in (-50, 0, 50)]
        drops = [
            at(*polar(0, 10, reach * far, turn), flat(drop(0, 0, size), WHITE), turn=180 + turn)
            for turn, far, size in ((-62, 0.9, 6), (-32, 1.1, 8), (-4, 0.85, 6), (22, 1.1, 7), (54, 0.9, 5))
        ]
        foam = [flat(circle(x, y, r), WHITE, 0.85) for x, y, r in ((-36, 8, 11), (-16, 12, 15), (12, 12, 16), (36, 8, 11))]
        return Piece((-230, -130, 160, 124), at(-150, -42, jets, foam, drops))

    return Slot("splash", "root", {"low_splash": spray(52), "high_splash": spray(76)})


def afloat(lie, look, bob=0):
    """The body lies `lie` degrees from upright, and the face `look` degrees."""
    return {"trunk": Move(lie, (-50 * lie / 80, -HIP + 30 + bob)), "head": Move(look - lie)}


def tread_water(t):
    return {
        "trunk": Move(2 * wave(t), (0, -HIP + 62 + 7 * wave(t, 0.25))),
        "head": Move(4 * wave(t, 0.15)),
        **limbs("near", 45 + 20 * wave(t), 20 * wave(t, 0.2), -22 * wave(t), 30 + 24 * wave(t, 0.75)),
        **limbs("far", -45 - 20 * wave(t), -20 * wave(t, 0.2), 22 * wave(t), 30 - 24 * wave(t, 0.75)),
    }


def windmill(t, direction):
    """The arms go round in turn, and the legs flutter."""
    near = limbs("near", direction * 360 * t, -15, 20 * wave(2 * t), 16 + 16 * wave(2 * t, 0.2))
    return near | limbs("far", direction * 360 * t + 220, -15, -20 * wave(2 * t), 16 - 16 * wave(2 * t, 0.2))


def both_alike(shoulder, elbow, hip, knee):
    return limbs("near", shoulder - 20, elbow, hip, knee) | limbs("far", shoulder + 20, elbow, hip - 10, knee)


def front_crawl(t):
    return afloat(78, 32 + 5 * wave(t), 4 * wave(2 * t)) | windmill(t, 1)


def backstroke(t):
    return afloat(-80, -62 + 4 * wave(t), 4 * wave(2 * t) - 14) | windmill(t, -1) | {"root": Move(stretch=(-1, 1))}


def breaststroke(t):
    tuck = 0.5 + 0.5 * wave(t, 0.2)
    body = afloat(64 - 8 * wave(t), 16, -8 * wave(t))
    return body | both_alike(-75 + 50 * wave(t), -35 - 35 * wave(t, 0.2), 22 - 70 * tuck, 95 * tuck)


def butterfly(t):
    body = afloat(72 - 14 * wave(t, 0.1), 28 - 12 * wave(t, 0.2), -18 * wave(t, 0.1))
    return body | both_alike(360 * t, 0, 8 + 22 * wave(2 * t), 26 + 26 * wave(2 * t, 0.2))


def assets():
    plait = [solid(circle(x, y, r), HAIR, shade=(3, 3)) for x, y, r in ((-104, 52, 12), (-94, 36, 15), (-82, 18, 17))]
    slots = [
        arm("far", SKIN), leg("far", SKIN), leg("near", SKIN),
        Slot("swimsuit", "trunk", Piece(TRUNK_BOUNDS, swimsuit()), skin="rw1"),
        arm("near", SKIN),
        head(SKIN, plait, cap_and_goggles())._replace(skin="rw1"), eyes("#5A3420"),
        splash(),
    ]
    splashing = {"splash": [(i / 4, "high_splash" if i % 2 else "low_splash") for i in range(4)]}
    calm = {"splash": [(0, None)]}
    motions = {
        "yongyi_0_normal": Motion(2, tread_water, calm | eyes_shut(0.7, 0.8)),
        "swim_ziyouyong": Motion(1.4, front_crawl, splashing),
        "swim_wayong": Motion(1.6, breaststroke, calm),
        "swim_yangyong": Motion(1.6, backstroke, calm | eyes_shut(0.2, 0.8)),
        "swim_dieyong": Motion(1.4, butterfly, splashing | eyes_shut(0.55, 0.8), [(0.6, "splash", "arms")]),
    }
    yield from skeleton("Skeletal_animation/swim/skeleton.json", "Skeletal_animation/swim/swim.atlas", bones(), slots, motions)
