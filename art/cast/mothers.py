"""The four mothers. `portrait`, `standing_mother` and `seated_mother` draw one whole, for any picture that shows her.

In the game she is a body with her brows, eyes and mouth laid on it as pictures of their own. The hall and two rooms
share those, each by its lower left corner, so every one is cut from the same drawing at the corner that the game uses.
"""

from typing import NamedTuple

from cast import mother_bodies as bodies
from cast import mother_heads as heads
from cast.mother_bodies import Outfit
from kit.files import Picture
from kit.paint import at, clip, inked, limb
from kit.palette import CORAL, CREAM, LILAC, MINT, ROSE, SKINS, SKY, SUN, WHITE, Tone
from kit.shapes import box, circle, drop


class Mother(NamedTuple):
    number: int
    skin: Tone
    hair: Tone
    iris: str
    lips: str
    hairdo: heads.Hairdo
    outfit: Outfit
    earring: list
    freckled: bool = False


JADE, DENIM = Tone("#5FCB9B", "#3BA97C"), Tone("#6FA8EE", "#4C83D4")

MOTHERS = (
    Mother(
        1, SKINS[1], Tone("#8A4B38", "#6B3629"), "#9A5B2E", "#EE6F86", heads.WAVES,
        Outfit(ROSE, ROSE, CREAM, bodies.polka_dot, bodies.round_collar),
        inked(circle(0, 2, 5.5), SUN.light, 2.5),
    ),
    Mother(
        2, SKINS[0], Tone("#F8CE62", "#DFA23C"), "#4AA0E0", "#FA8299", heads.PLAIT,
        Outfit(SKY, DENIM, CORAL, bodies.sailor_stripe, bodies.sailor_collar),
        inked(circle(0, 2, 5), WHITE, 2.5), freckled=True,
    ),
    Mother(
        3, SKINS[3], Tone("#3A2A38", "#281C28"), "#6A3D24", "#D9596E", heads.CURLS,
        Outfit(SUN, CORAL, MINT, bodies.small_flower, bodies.beads),
        limb(circle(0, 11, 12), SUN, 4, 2),
    ),
    Mother(
        4, SKINS[2], Tone("#3D3148", "#2A2135"), "#4DB06F", "#E0607A", heads.BUN,
        Outfit(JADE, JADE, ROSE, bodies.small_heart, bodies.scalloped_collar),
        inked(drop(0, 11, 6), MINT.dark, 2.5),
    ),
)

# Whoever is being treated: the hints show her, sketched, so that they never show another mother than the patient.
ANY_MOTHER = Mother(
    0, SKINS[0], Tone("#B49AC2", "#9A7EAA"), "#6A5A78", "#E89AAA", heads.PLAIN,
    Outfit(LILAC, LILAC, CREAM, bodies.small_star, bodies.round_collar), None,
)


def figure(mother, body, expression=None):
    """Her head and hair on a body. Without an expression the face is left bare."""
    hairdo = mother.hairdo
    return [
        hairdo.behind(mother),
        body,
        hairdo.over_shoulder(mother),
        heads.bare_head(mother),
        expression and heads.features(mother, expression),
    ]


def portrait(mother, x, y, scale=1, expression="happy"):
    """Her head, about 260 across, with (x, y) between her eyes. The expressions are those of `heads.EXPRESSIONS`."""
    return at(x, y, figure(mother, None, expression), scale=scale)


def standing_mother(mother, x, y, scale=1, expression="happy", with_baby=False):
    """About 270 by 630, with her feet at (x, y)."""
    body = bodies.with_baby(mother) if with_baby else bodies.expecting(mother)
    return at(x, y - scale * bodies.SOLES, figure(mother, body, expression), scale=scale)


def seated_mother(mother, x, y, scale=1, expression="calm", in_gown=False):
    """With (x, y) between her eyes. She reaches 240 to the left, 160 to the right and 510 down."""
    clothes = bodies.gown(mother) if in_gown else bodies.seated_clothes(mother)
    return at(x, y, figure(mother, [bodies.seated_body(mother), clothes], expression), scale=scale)


class Layout(NamedTuple):
    """Where the game puts things. Corners are in the seated picture, from its lower left, with y up."""

    seated_height: int
    clothes: str
    brows: tuple
    eyes: tuple
    mouth: tuple
    mouth_size: tuple  # The oxygen mask is aimed at a fraction of this, which must come to the middle of her face.
    ornament: tuple | None
    hall_face: tuple  # The point between her eyes in the hall's picture, from its top left.


SEATED_WIDTH, SEATED_FACE = 518, (252, 530)
HALL_SIZE = (290, 500)
LAYOUTS = (
    Layout(674, "yifu1", ((182, 539), (266, 539)), ((178, 506), (268, 506)), (204, 444), (112, 64), (175, 525), (140, 192)),
    Layout(690, "yi1", ((183, 522), (271, 523)), ((188, 506), (270, 506)), (221, 442), (88, 56), None, (140, 194)),
    Layout(690, "yi1", ((187, 544), (265, 543)), ((182, 507), (265, 507)), (222, 443), (86, 56), None, (142, 194)),
    Layout(690, "yifu1", ((185, 525), (256, 525)), ((188, 507), (274, 507)), (230, 442), (62, 56), (219, 501), (140, 194)),
)

# The pictures' names call the sides hers: "you", her right, is on the left of the screen.
SIDES = (("you", -1), ("zuo", 1))
BROW_FRAMES = {"1": "calm", "2": "raised", "3": "worried", "3_1": "straining"}
EYE_FRAMES = {"1": heads.open_eye, "2": heads.closed_eye}
MOUTH_FRAMES = {"1": heads.smiling_lips, "2": heads.puffing_mouth, "3": heads.laughing_mouth}


def pictures_of(mother, layout):
    def cut(name, corner, size, *drawing):
        origin = (SEATED_FACE[0] - corner[0], size[1] - (SEATED_FACE[1] - corner[1]))
        return Picture(f"nv{mother.number}{name}.png", size, at(*origin, drawing))

    seated = (SEATED_WIDTH, layout.seated_height)
    yield cut("", (0, 0), seated, figure(mother, bodies.seated_body(mother)))
    # Hair that hangs over her shoulder lies on the clothes too, but must not cover her face again.
    hair = clip(box(-140, 92, 280, 200), mother.hairdo.over_shoulder(mother))
    yield cut(f"_{layout.clothes}", (0, 0), seated, bodies.seated_clothes(mother), hair)
    yield cut("_yi2", (0, 0), seated, bodies.gown(mother), hair)

    for (word, side), brow_corner, eye_corner in zip(SIDES, layout.brows, layout.eyes):
        for frame, mood in BROW_FRAMES.items():
            yield cut(f"_mei{word}{frame}", brow_corner, (64, 54), heads.brow(mother, side, mood))
        for frame, eye_of in EYE_FRAMES.items():
            yield cut(f"_yan{word}{frame}", eye_corner, (56, 48), eye_of(mother, side))
    for frame, mouth_of in MOUTH_FRAMES.items():
        yield cut(f"_zui{frame}", layout.mouth, layout.mouth_size, mouth_of(mother))
    if layout.ornament:
        yield cut("_hair", layout.ornament, (184, 120), mother.hairdo.ornament(mother))

    for name, body in (("dating", bodies.expecting), ("dating1", bodies.with_baby)):
        yield Picture(f"nv{mother.number}_{name}.png", HALL_SIZE, at(*layout.hall_face, figure(mother, body(mother))))


def assets():
    for mother, layout in zip(MOTHERS, LAYOUTS):
        yield from pictures_of(mother, layout)
