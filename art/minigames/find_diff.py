"""Find the difference: eight toys and creatures, each in three versions.

The odd one out has a detail that its near twin lacks. Its plain twin lacks it too, and is mirrored and of another colour.
No difference lies in colour alone.
"""

from kit import glyph
from kit.faces import bead_eye, cheek, little_face, shut_eye, smile
from kit.files import Picture
from kit.paint import at, both_sides, flat, inked, limb, line, merged, mirrored, solid
from kit.palette import (
    BERRY,
    CORAL,
    CREAM,
    INK,
    LEAF,
    LILAC,
    MINT,
    ORANGE,
    ROSE,
    SKINS,
    SKY,
    SNOW,
    STEEL,
    SUN,
    WHITE,
    WOOD,
    pale,
)
from kit.scenery import cloud, sunburst
from kit.shapes import box, circle, drop, ellipse, heart, polygon, star

FOLDER = "MiniGames/FindDifferences/"
TILE = 144

# Each is drawn about the origin, within 116 by 116.


def part(shape, tone, *pattern):
    return solid(shape, tone, *pattern, shade=(3, 4), ink=3.5)


def teddy(tone, detail):
    ear = part(circle(-29, -38, 14), tone, flat(circle(-29, -38, 7), pale(ROSE.light, 0.3)))
    paws = [part(ellipse(-29, 24, 10, 13), tone), part(ellipse(-21, 45, 14, 10), tone, flat(ellipse(-22, 45, 7, 5), CREAM.light))]
    bow = [both_sides(0, inked(polygon((0, 21), (-22, 9), (-22, 33), rounding=4), BERRY.light, 3)),
           inked(circle(0, 21, 5), BERRY.dark, 3)]
    return [
        part(ellipse(0, 30, 25, 23), tone, flat(ellipse(0, 35, 14, 14), CREAM.light)), both_sides(0, paws, ear),
        part(ellipse(0, -15, 37, 32), tone, flat(ellipse(0, -3, 15, 12), CREAM.light)),
        both_sides(0, bead_eye(-16, -19, 4.4), cheek(-25, -7, 6)), flat(ellipse(0, -8, 5.5, 4), INK), smile(0, 0, 12, 2.5),
        detail and bow,
    ]


def duckling(tone, detail):
    hat = at(16, -35, part(polygon((-15, 0), (0, -24), (15, 0), rounding=3), LILAC, line("M-12 -8H12", WHITE, 4)), turn=-8)
    body = merged(["M-50 -2Q-30 16 0 8H34C54 56 -56 62 -50 -2z", circle(18, -13, 25)], tone, shade=(3, 4), ink=3.5)
    return [
        inked(ellipse(45, -6, 11, 6.5), CORAL.light, 3), body, part("M-28 20Q-8 14 8 22Q-4 44 -28 20z", pale(tone, 0.4)),
        bead_eye(25, -17, 4.4), cheek(17, -4, 6), line("M-52 51q9 -7 17 0t17 0t17 0t17 0t17 0t17 0", SKY.dark, 4), detail and hat,
    ]


def ladybird(tone, detail):
    spots = [(-21, 10, 8)] + ([(-14, 34, 7), (-36, 25, 6)] if detail else [])
    legs = line("M-38 -2l-13 -7M-42 18h-12M-34 38l-12 9M-10 -38q-2 -10 -12 -12", width=3.5)
    shell = part(ellipse(0, 15, 42, 38), tone, both_sides(0, [flat(circle(*spot), INK) for spot in spots]),
                 line("M0 -24V54", width=3))
    head = [part(ellipse(0, -21, 27, 21), SKINS[0]), little_face(0, -21, 34)]
    return [both_sides(0, legs, flat(circle(-23, -50, 4.5), INK)), shell, head]


def butterfly(tone, detail):
    upper = part("M0 0C-8 -50 -58 -56 -54 -18Q-50 6 0 4z", tone, flat(circle(-32, -20, 11), WHITE),
                 flat(circle(-32, -20, 5), tone.dark))
    lower = part("M0 4Q-50 0 -46 30C-40 58 -4 50 0 4z", pale(tone, 0.35), detail and inked(heart(-26, 27, 11), BERRY.light, 2.5))
    feeler = [line("M-4 -32q-2 -14 -12 -18", width=3), flat(circle(-16, -50, 3.5), INK)]
    return [both_sides(0, lower, upper, feeler), part(ellipse(0, 14, 8, 28), SUN), part(circle(0, -19, 15), SUN),
            little_face(0, -19, 21)]


def owl(tone, detail):
    body = "M-36 -48Q-24 -44 -16 -38Q0 -42 16 -38Q24 -44 36 -48C40 -20 54 44 0 44S-40 -20 -36 -48z"
    bib = [flat(ellipse(0, 28, 22, 22), CREAM.light), line("M-12 18q4 5 8 0M4 18q4 5 8 0M-4 29q4 5 8 0", tone.dark, 2.5)]
    wink = [inked(circle(17, -15, 16), pale(tone.light, 0.4), 3), shut_eye(17, -15, 9)]
    open_eye = [inked(circle(-17, -15, 16), WHITE, 3), bead_eye(-16, -15, 7.5)]
    return [
        limb("M-48 48H48", WOOD, 7, 3), part(body, tone, bib),
        both_sides(0, part("M-37 0Q-54 20 -40 36Q-26 22 -37 0z", tone), inked(ellipse(-12, 45, 7, 5), SUN.light, 2.5)),
        open_eye, wink if detail else mirrored(0, open_eye), inked(polygon((-7, -5), (7, -5), (0, 9), rounding=2), SUN.light, 3),
    ]


def engine(tone, detail):
    wheels = [[part(circle(x, 50 - r, r), SUN), flat(circle(x, 50 - r, 0.3 * r), INK)] for x, r in ((-27, 18), (9, 12), (35, 12))]
    return [
        detail and cloud(26, -44, 46, pale(STEEL, 0.2), ink=2.5),
        part(polygon((16, -24), (42, -24), (36, 2), (22, 2), rounding=4), SUN), part(box(-14, -4, 66, 38, 17), tone),
        little_face(24, 11, 30),
        part(box(-48, -28, 42, 62, 6), tone), inked(box(-39, -17, 24, 22, 6), WHITE, 3), part(box(-54, -39, 54, 13, 6), SKY),
        wheels,
    ]


def kitten(tone, detail):
    ear = part(polygon((-38, -20), (-36, -54), (-8, -38), rounding=6), tone,
               flat(polygon((-31, -32), (-30, -45), (-19, -38)), ROSE.light))
    collar = [limb("M-20 16Q0 25 20 16", SKY, 6, 2.5), inked(circle(0, 29, 8.5), SUN.light, 3), line("M0 30v6", width=2.5)]
    return [
        limb("M22 44Q52 44 46 16", tone, 9, 3.2),
        part("M-18 6H18C36 30 32 52 18 52H-18C-32 52 -36 30 -18 6z", tone, line("M0 40v12", width=3)),
        both_sides(0, ear), part(ellipse(0, -13, 40, 30), tone, line("M-10 -42v10M0 -44v14M10 -42v10", tone.dark, 4)),
        both_sides(0, bead_eye(-17, -14, 4.6), cheek(-25, -2, 6), line("M-34 -8l-16 -3M-34 -1l-15 4", width=2.2),
                   line("M0 -6q-3 9 -9 4", width=2.4)),
        flat(ellipse(0, -8, 4.5, 3.2), ROSE.dark), detail and collar,
    ]


def whale(tone, detail):
    body = "M54 18C54 -26 -12 -24 -20 12Q-26 20 -34 4Q-20 -6 -22 -20Q-36 -18 -39 -9Q-46 -16 -56 -13Q-56 0 -46 5C-44 62 54 60 54 18z"
    spout = [at(18, -18, inked(drop(0, 18, 6.5), pale(SKY.light, 0.3), 2.5), turn=180 + turn, scale=1.25)
             for turn in (-52, 0, 52)]
    return [
        detail and spout, part(body, tone, flat(ellipse(20, 54, 46, 20), WHITE)),
        part("M-4 28Q-14 44 -2 48Q10 42 10 30", tone), bead_eye(30, 10, 4.6), cheek(22, 21, 6), line("M34 23q8 6 17 -1", width=3),
    ]


# The drawing, the colour of the odd one and its near twin, and the colour of its plain twin.
TRIPLES = (
    (teddy, WOOD, SKY), (duckling, SUN, MINT), (ladybird, BERRY, SUN), (butterfly, LILAC, LEAF),
    (owl, LILAC, ORANGE), (engine, CORAL, LEAF), (kitten, ORANGE, STEEL), (whale, SKY, ROSE),
)


def tile(x, y, *drawing, scale=1):
    """Centred on (x, y); 140 across."""
    return at(x, y, solid(box(-68, -68, 136, 136, 28), SNOW, shade=(3, 5)), at(0, -1, drawing), scale=scale)


def mark(tone, sign):
    """A rosette that shows round the tapped tile; its sign comes through as the tile fades."""
    return at(124, 124, solid(star(0, 0, 122, 16, 0.86), tone, sunburst(0, 0, 124, count=16), shade=(3, 4), ink=3.5),
              at(0, 0, sign, scale=2.2))


def assets():
    for triple, (draw, tone, other_tone) in enumerate(TRIPLES):
        versions = (draw(tone, False), at(0, 0, draw(other_tone, False), scale=(-1, 1)), draw(tone, True))
        for number, version in enumerate(versions, 3 * triple + 1):
            yield Picture(f"{FOLDER}a{number}.png", (TILE, TILE), tile(TILE / 2, TILE / 2, version))
    yield Picture(FOLDER + "select1.png", (248, 248), mark(CORAL, glyph.CLOSE))
    yield Picture(FOLDER + "select2.png", (248, 248), mark(LEAF, glyph.TICK))
