"""The title screen: a young doctor and the stork, in front of their hospital."""

from cast.stork import standing_stork
from kit import glyph
from kit.faces import cheek, eye, laugh, smile
from kit.files import BACKDROP, Picture
from kit.paint import at, both_sides, faded, flat, gradient, inked, limb, line, merged, shine, solid
from kit.palette import (
    CORAL,
    CREAM,
    INK,
    LEAF,
    LILAC,
    MINT,
    ROSE,
    SKINS,
    SKY,
    SNOW,
    STEEL,
    SUN,
    WHITE,
    Tone,
    blend,
    pale,
)
from kit.scenery import bush, cloud, flower, sunburst, tree
from kit.shapes import box, circle, cross, ellipse, heart, polar, polygon
from kit.text import lettering, text_width
from kit.things import gold_star, love_heart
from kit.widgets import button, buttons, signed, worded

HAIR = Tone("#6B3B2E", "#4F2A22")


def hospital(x, y):
    """Its doorstep is at (x, y)."""
    wall, roof, glass = CREAM, pale(ROSE, 0.2), pale(SKY.light, 0.35)

    def window(wx, wy):
        pane = box(wx - 20, wy - 25, 40, 50, 14)
        return [line(pane, WHITE, 9), flat(pane, glass), line(f"M{wx} {wy - 25}v50M{wx - 20} {wy}h40", WHITE, 3)]

    wing = [
        solid(box(-220, -190, 130, 190, 6), wall, shade=(0, 12), ink=0),
        solid(polygon((-238, -180), (-206, -236), (-80, -236), (-80, -180), rounding=12), pale(MINT, 0), shade=(0, 10), ink=0),
        [window(wx, wy) for wx in (-186, -130) for wy in (-134, -62)],
    ]
    door = "M-46 0v-66a46 46 0 0 1 92 0v66z"
    return at(
        x, y,
        both_sides(0, wing),
        solid(box(-104, -290, 208, 290, 6), SNOW, shade=(8, 0), ink=0),
        solid(polygon((-136, -268), (0, -372), (136, -268), rounding=18), roof, shade=(0, 12), ink=0),
        flat(circle(0, -274, 44), WHITE), flat(cross(0, -274, 29), pale(LEAF.dark, 0.2)),
        [window(wx, -176) for wx in (-58, 0, 58)],
        line(door, roof.light, 14), flat(door, glass), line("M0 0v-110", WHITE, 5),
        flat(box(-70, -4, 140, 16, 8), wall.dark),
    )


def backdrop():
    grass = pale(LEAF, 0.35)
    rainbow = [line(circle(360, 720, 400 - 22 * i), pale(tone.light, 0.35), 23) for i, tone in enumerate((ROSE, SUN, LEAF, LILAC))]
    flowers = ((60, 850), (210, 905), (150, 800), (520, 880), (660, 830), (590, 790), (205, 1010), (680, 905))
    return [
        gradient(box(0, 0, 720, 760), pale(SKY.light, 0.1), pale(SKY.light, 0.75)),
        sunburst(360, 640, 900, opacity=0.13, count=16),
        faded(0.75, rainbow),
        [cloud(*place) for place in ((60, 290, 170), (680, 330, 190), (250, 50, 130), (520, 100, 100))],
        flat(ellipse(90, 780, 330, 150) + ellipse(660, 780, 330, 170), pale(MINT.dark, 0.4)),
        tree(70, 750, 190), tree(660, 750, 210),
        flat("M0 750Q360 700 720 750V1080H0z", grass.light),
        flat("M0 930Q200 880 400 940T720 920V1080H0z", blend(grass.light, grass.dark, 0.35)),
        flat("M310 740C300 860 230 940 200 1080H520C490 940 420 860 410 740z", CREAM.light),
        hospital(360, 740),
        bush(196, 752, 110), bush(524, 752, 110),
        [flower(fx, fy, 13, pale(ROSE.light) if i % 2 else WHITE) for i, (fx, fy) in enumerate(flowers)],
    ]


def doctor(x, y):
    """The player's own part: a child in a white coat, waving. Her feet are at (x, y)."""
    skin = SKINS[2]
    coat = "M-42 -232Q0 -244 42 -232Q62 -160 70 -84Q0 -66 -70 -84Q-62 -160 -42 -232z"
    puff = merged([circle(*polar(-70, -368, 20, angle), 18) for angle in range(0, 360, 60)] + [circle(-70, -368, 22)], HAIR, shade=(3, 4))
    fringe = "M-76 -306C-86 -372 -40 -392 0 -392C40 -392 86 -372 76 -306C62 -326 30 -334 8 -358C-12 -334 -58 -328 -76 -306z"
    fingers = [at(100, -272, limb("M0 -8v-19", skin, 10, 3.5), turn=turn) for turn in (-62, -18, 8, 34)]
    stethoscope = [
        limb("M-24 -232C-36 -196 -30 -176 -26 -166M24 -232C38 -200 36 -184 34 -176", CORAL, 5, 3),
        limb("M24 -158C22 -182 46 -182 44 -158", STEEL, 3, 2.5),
        solid(circle(-25, -156, 14), STEEL, flat(heart(-25, -156, 7), ROSE.dark), shade=(2, 2), ink=3.5),
    ]
    return at(
        x, y,
        flat(ellipse(0, 0, 72, 12), INK, 0.12),
        both_sides(0, limb("M-24 -90V-24", SKY, 30), solid("M-6 -2v-14c0 -18 -46 -20 -48 8q0 6 8 6z", CORAL, shade=(0, 5))),
        solid(circle(-76, -124, 15), skin, shade=(3, 3)), limb("M-42 -216Q-68 -186 -74 -146", SNOW, 28),
        fingers, solid(circle(100, -272, 17), skin, shade=(3, 3), ink=3.5), limb("M42 -214Q84 -208 96 -246", SNOW, 28),
        solid(coat, SNOW, inked("M-22 -244L0 -176L22 -244z", MINT.light, 3), line("M0 -176V-70", width=3), shade=(9, 6)),
        both_sides(0, inked(box(-52, -126, 30, 26, 7), pale(ROSE.light), 3)),
        stethoscope,
        both_sides(0, puff, solid(circle(-74, -294, 14), skin, shade=(0, 0))),
        solid(ellipse(0, -304, 75, 72), skin, shade=(6, 6)),
        solid(fringe, HAIR, shade=(3, 6)), shine("M-54 -356Q-42 -374 -20 -379", opacity=0.35),
        both_sides(0, at(-58, -362, inked(box(-13, -6, 26, 12, 6), SUN.light, 3), turn=-48), cheek(-47, -272, 14), line("M-44 -308l-8 -5", width=3)),
        [eye(side * 29, -298, 17, look=(0.08, 0)) for side in (-1, 1)],
        smile(0, -279, 10, 2.5), laugh(0, -260, 34),
    )


def bouncing_word(word, x, y, size, tones):
    """Each letter in its own colour, over an arch, all on one white sticker edge."""
    widths = [text_width(letter, size) + 3 for letter in word]
    edges, letters, left = [], [], -sum(widths) / 2
    for i, (letter, width) in enumerate(zip(word, widths)):
        middle, tone = left + width / 2, tones[i % len(tones)]
        left += width

        def placed(*drawing):
            return at(x + middle, y + middle**2 / 2600, drawing, turn=middle / 24)

        edges.append(placed(lettering(letter, 0, 3, size, outline=WHITE, outline_width=17)))
        letters.append(placed(lettering(letter, 0, 6, size, tone.dark), lettering(letter, 0, 0, size, tone.light, outline_width=4.5)))
    return edges, letters


def logo():
    little, stork = bouncing_word("Little", 330, 52, 84, [SKY]), bouncing_word("Stork", 330, 146, 142, [ROSE, SUN, LEAF, SKY, LILAC])
    tail = solid(polygon((112, 246), (180, 240), (180, 300), (112, 306), (132, 276), rounding=5), Tone(ROSE.dark, ROSE.dark))
    ribbon = solid("M156 232Q330 208 504 232V296Q330 272 156 296z", ROSE, shade=(0, 8))
    return [
        little[0], stork[0], little[1], stork[1],
        both_sides(330, tail), ribbon, lettering("Hospital", 330, 248, 56),
        at(180, 62, love_heart(0, 0, 21), turn=-18), at(482, 60, gold_star(0, 0, 26), turn=16),
    ]


def game_pad():
    body = "M-26 -24H26C44 -24 52 4 50 20C48 34 34 34 26 22L20 14H-20L-26 22C-34 34 -48 34 -50 20C-52 4 -44 -24 -26 -24z"
    keys = [inked(circle(x, y, 6), tone.light, 2.5) for x, y, tone in ((19, -1, SUN), (32, -9, ROSE))]
    return [solid(body, SNOW, shade=(3, 5)), flat(cross(-24, -4, 12), INK), keys]


def inset(margin, size, tone, *face, pressed=False):
    """A button that keeps its distance from the screen's edge, since the layout puts its canvas right against it."""
    return at(margin, margin, button((size[0] - 2 * margin, size[1] - 2 * margin), tone, face, pressed=pressed, radius=40))


def assets():
    yield Picture("pt_beijing.png", BACKDROP, backdrop())
    yield Picture("pt_logo.png", (660, 320), at(0, 8, logo()))
    yield Picture("pt_renwu1.png", (380, 660), standing_stork(274, 508, 0.88))
    yield Picture("pt_renwu2.png", (260, 580), doctor(116, 414))
    yield from buttons("pt_start1.png", "pt_start2.png", (260, 116), LEAF, worded((260, 116), "Start", glyph.PLAY))

    corner = (88, 92)
    yield from buttons("pt_anniu1.png", "pt_anniu2.png", corner, SUN, signed(corner, glyph.MUSIC))
    muted = [signed(corner, glyph.MUSIC), glyph.sign("M-23 -23L23 23", colour=CORAL.light, width=6)]
    yield Picture("pt_anniu3.png", corner, button(corner, STEEL, muted))
    yield from buttons("pt_anniu4.png", "pt_anniu15.png", corner, LILAC, signed(corner, glyph.MORE))
    games = [at(0, -14, game_pad()), lettering("Games", 0, 36, 30)]
    for name, pressed in (("pt_play4.png", False), ("pt_play5.png", True)):
        yield Picture(name, (160, 156), inset(10, (160, 156), LILAC, games, pressed=pressed))
