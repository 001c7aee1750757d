"""The stork who gives the hospital its name, and the bundle that she brings."""

from kit.faces import cheek, eye, laugh
from kit.paint import at, both_sides, flat, inked, limb, line, merged, shine, solid
from kit.palette import INK, LILAC, MINT, ORANGE, ROSE, SKINS, SKY, SNOW, WHITE
from kit.scenery import scatter
from kit.shapes import blob, circle, ellipse, heart

BEAK = ORANGE


def nurse_cap(x, y, scale=1, turn=0):
    """Standing on (x, y)."""
    cap = solid("M-36 0L-44 -34Q0 -54 44 -34L36 0Q0 -10 -36 0z", SNOW, shade=(5, 3))
    return at(x, y, cap, flat(heart(0, -24, 13), ROSE.dark), scale=scale, turn=turn)


def stork_head(x, y, scale=1):
    """Facing left, centred on (x, y); the beak's tip is at (-166, 30) from there."""
    return at(
        x, y,
        merged([blob((30, -22), (74, -30), (58, -8)), blob((36, -6), (80, -2), (54, 14)), circle(0, 0, 52)], SNOW),
        solid("M-40 18Q-100 28 -150 33Q-96 48 -32 40z", BEAK, shade=(0, 5)),
        solid("M-44 -8Q-110 0 -166 30Q-100 34 -28 28Q-26 4 -44 -8z", BEAK, shade=(0, 6)),
        shine("M-58 3Q-84 6 -108 14", 4),
        eye(-4, -6, 16, SKY.dark, look=(-0.16, 0.06)),
        line("M9 -17l9 -6M12 -10l10 -2", width=3),
        cheek(14, 24, 15),
        nurse_cap(8, -42, turn=10),
        scale=scale,
    )


def bundle(x, y, scale=1, skin=SKINS[0], cloth=ROSE):
    """A baby in a sling that hangs from the knot at (x, y); about 170 by 200."""
    back = "M0 6C-30 40 -78 84 -80 130H80C78 84 30 40 0 6z"
    front = "M-80 118C-50 146 20 150 50 96C40 60 16 30 0 6C40 36 84 86 84 134C84 180 44 196 0 196C-50 196 -86 172 -80 118z"
    head = [
        solid(circle(-60, 102, 10), skin, shade=(0, 0)),
        solid(ellipse(-16, 98, 46, 44), skin),
        line("M-18 56c-12 4 -10 18 0 16c6 -2 4 -8 0 -8", "#8A4B38"),
        [[eye(ex, 96, 9.5, SKY.dark), cheek(ex + side * 9, 112, 9)] for ex, side in ((-35, -1), (1, 1))],
        laugh(-17, 114, 17, 3),
    ]
    dots = scatter(-70, 60, 160, 130, 34, lambda dx, dy: flat(circle(dx, dy, 5), WHITE, 0.6))
    knot = [both_sides(0, solid("M0 4C-10 -22 -36 -30 -36 -14C-36 0 -16 6 0 4z", cloth, shade=(0, 4))), solid(circle(0, 4, 11), cloth, shade=(2, 3))]
    hand = solid(circle(-52, 136, 11), skin, shade=(2, 2), ink=3.5)
    return at(x, y, inked(back, cloth.dark), head, solid(front, cloth, dots, shade=(7, 9)), hand, knot, scale=scale)


def standing_stork(x, y, scale=1, baby_skin=SKINS[0]):
    """Her feet are at (x, y). She is about 500 high, and holds a bundle 200 to the left."""
    legs = [
        limb("M22 -190L30 -100L24 -8M24 -8l-30 6M24 -8l20 6", BEAK, 9),
        limb("M-14 -190L-20 -100L-16 -4M-16 -4l-34 5M-16 -4l18 7", BEAK, 9),
    ]
    tail = merged([blob((50, -250), (112, -232), (80, -206)), blob((50, -226), (104, -194), (56, -186))], LILAC, shade=(2, 4))
    neck = "M-46 -420C-26 -370 -52 -330 -68 -280L4 -262C-2 -310 24 -360 10 -420z"
    wing = "M-22 -262C10 -296 74 -272 92 -212C82 -206 74 -208 68 -214C66 -200 54 -196 44 -204C38 -192 22 -192 12 -202C-16 -206 -36 -236 -22 -262z"
    scarf = [solid("M-8 -330l34 40l-26 8l-12 -42z", MINT, shade=(3, 3)), solid("M-44 -356Q-16 -342 14 -350L10 -328Q-22 -318 -52 -334z", MINT, shade=(0, 5))]
    return at(
        x, y,
        flat(ellipse(0, 2, 74, 12), INK, 0.12),
        legs, tail,
        merged([neck, ellipse(4, -236, 84, 66)], SNOW, shade=(8, 10)),
        solid(wing, SNOW, flat("M30 -190C54 -216 62 -236 60 -290H110V-180z", LILAC.light)),
        scarf,
        stork_head(-22, -428),
        bundle(-164, -400, 0.92, baby_skin),
        scale=scale,
    )
