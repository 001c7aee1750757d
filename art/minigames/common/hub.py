"""The hub and the rules page: a fairground, its bar, the frames of the cells, and the patient who names a goal."""

from cast.mothers import MOTHERS, standing_mother
from kit import glyph
from kit.files import BACKDROP, STRIP_MARGIN, STRIP_WIDTH, Picture
from kit.paint import at, clip, flat, gradient, inked, limb, line, solid
from kit.palette import CORAL, CREAM, INK, LEAF, LILAC, MINT, ROSE, SKY, SNOW, STEEL, SUN, WHITE, pale
from kit.particles import particles
from kit.scenery import bunting, bush, cloud, flower, stripes, sunburst
from kit.shapes import box, circle, ellipse, heart, polar, polygon
from kit.text import caption
from kit.things import coin, gold_star, sparkle
from kit.widgets import digits, panel, signed, worded
from minigames.common.hud import FOLDER, edge_buttons, lamp_rail

CELL = (296, 296)
TIP = "MiniGameTip/"


def big_wheel(x, y, radius):
    angles = range(15, 375, 45)
    spokes = "".join("M{} {}L{:.1f} {:.1f}".format(x, y, *polar(x, y, radius, angle)) for angle in angles)
    cabins = [
        at(*polar(x, y, radius, angle), flat("M-24 4a24 20 0 0 1 48 0zM-22 18h44q0 24 -22 24t-22 -24z", pale(tone.light, 0.25)),
           line("M-17 4v14M17 4v14", WHITE, 4))
        for angle, tone in zip(angles, (ROSE, SUN, LILAC, CORAL) * 2)
    ]
    stand = line(f"M{x - 90} {y + radius + 110}L{x} {y}L{x + 90} {y + radius + 110}", pale(LILAC.light, 0.2), 14)
    return [line(circle(x, y, radius) + circle(x, y, 0.6 * radius) + spokes, WHITE, 6), stand, cabins,
            flat(circle(x, y, 20), SUN.light)]


def tent(x, y, tone, scale=1):
    """Standing on (x, y)."""
    colour = pale(tone.light, 0.2)
    roof, wall = "M0 -200Q40 -140 116 -104H-116Q-40 -140 0 -200z", polygon((-96, -104), (96, -104), (106, 0), (-106, 0))
    rays = "".join(polygon((0, -210), (left, 0), (left + 58, 0)) for left in range(-261, 240, 116))
    return at(
        x, y,
        flat(wall, WHITE), clip(wall, flat("".join(box(left, -104, 22, 104) for left in range(-99, 110, 44)), colour)),
        flat("M0 -84Q10 -30 40 0H-40Q-10 -30 0 -84z", pale(tone.dark, 0.2)),
        [flat(circle(left, -104, 14.5), colour) for left in range(-101, 110, 29)], flat(roof, CREAM.light),
        clip(roof, flat(rays, colour)),
        line("M0 -198v-36", WHITE, 4), flat(polygon((0, -236), (34, -225), (0, -214)), SUN.light),
        scale=scale,
    )


def fairground(sky):
    return [
        gradient(box(0, 0, *BACKDROP), pale(sky.light, 0.2), pale(sky.light, 0.6), pale(SUN.light, 0.7)),
        sunburst(360, 900, 1200, opacity=0.14, count=18),
        cloud(70, 330, 190), cloud(660, 420, 170), cloud(380, 250, 120),
        bunting(-20, 360, 130, 34, 8), bunting(360, 740, 130, 34, 8),
        big_wheel(500, 680, 190),
        flat(ellipse(120, 1000, 420, 110), pale(MINT.dark, 0.4)),
        flat("M0 960Q360 920 720 960V1080H0z", pale(LEAF.light, 0.35)),
        tent(190, 990, ROSE), tent(640, 1000, SKY, 0.7), bush(40, 1010, 120),
        [flower(x, y, 12) for x, y in ((130, 1030), (330, 1000), (420, 1046), (540, 1020))],
    ]


def cell_frame(tone):
    return [flat(box(8, 14, 284, 282, 46), INK, 0.14), solid(box(4, 4, 288, 284, 46), tone, shade=(3, 8))]


def name_strip(x, y):
    """The plate under a cell's picture, centred on (x, y)."""
    return solid(box(x - 118, y - 25, 236, 50, 25), LILAC, shade=(0, 5), ink=3.5)


def goal_bubble():
    """Its tail is at the lower left corner, which the game puts beside the patient's head."""
    shape = "M58 4H356a40 40 0 0 1 40 40V108a40 40 0 0 1 -40 40H58Q44 148 36 143Q22 156 4 156Q18 140 18 108V44a40 40 0 0 1 40 -40z"
    return solid(shape, SNOW, shade=(0, 5))


def goal(words, prize):
    """Mostly margin: the game writes the target 185 above this picture's foot, and centres the picture in the bubble."""
    return [gold_star(212, 168, 21), at(258, 168, glyph.sign("M-14 0h26M1 -12l12 12l-12 12", colour=LEAF.light, width=6)),
            at(330, 166, prize), caption(words, 196, 222, 27)]


def door():
    return [solid("M-26 32V-6a26 26 0 0 1 52 0V32z", MINT, inked(heart(0, -8, 10), ROSE.light, 2.5), shade=(3, 0), ink=3.5),
            flat(circle(14, 12, 3.5), INK)]


def doctors_bag():
    return [limb("M-13 -14v-10h26v10", STEEL, 4, 2.5),
            solid(box(-32, -15, 64, 44, 11), CORAL, flat(heart(0, 6, 13), WHITE), shade=(3, 4), ink=3.5)]


def dress():
    shape = polygon((-10, -30), (0, -23), (10, -30), (27, -18), (19, -8), (13, -11), (29, 30), (-29, 30), (-13, -11), (-19, -8),
                    (-27, -18), rounding=3)
    return solid(shape, ROSE, line("M-16 -3H16", WHITE, 5), shade=(3, 3), ink=3.5)


def assets():
    yield Picture(FOLDER + "bg.png", BACKDROP, fairground(SKY))
    yield Picture(FOLDER + "tsbg.png", BACKDROP, fairground(ROSE))
    yield Picture(FOLDER + "bar1.png", (STRIP_WIDTH, 108), at(STRIP_MARGIN, 0, stripes(-64, 0, 768, 100, LILAC.light, 64)),
                  lamp_rail(90))
    yield Picture(FOLDER + "goldbar 2.png", (290, 76), solid(box(30, 5, 256, 58, 29), CREAM, shade=(0, 5)), coin(50, 34, 31))
    yield from digits(FOLDER + "score_{}.png", (50, 86))
    yield from edge_buttons("guanbi1.png", "guanbi2.png", (112, 92), 12, CORAL, signed((88, 88), glyph.CLOSE))
    yield Picture(FOLDER + "gbar1.png", CELL, cell_frame(CREAM))
    yield Picture(FOLDER + "gbar2.png", CELL, cell_frame(SUN))
    yield Picture(FOLDER + "gbar3.png", (240, 56), name_strip(120, 28))
    yield Picture(FOLDER + "jinbi1.png", (72, 72), coin(36, 36, 33))
    yield Picture("gold.png", (32, 32), sparkle(16, 16, 16))
    yield particles("gold.plist", "gold.png", rate=70, duration=0.6, life=(0.5, 0.2), speed=(90, 50), size=(30, 10),
                    spin=(0, 180),
                    end_scale=0.3, colours=(SUN.light, SUN.dark, WHITE))

    yield Picture(FOLDER + "gamenamebar.png", (440, 92), solid(box(14, 5, 422, 72, 36), CREAM, shade=(0, 6)))
    yield from edge_buttons("start.png", "start1.png", (196, 96), 8, LEAF, worded((180, 96), "Go", glyph.PLAY))
    yield Picture(FOLDER + "tsbar.png", (600, 720), panel(0, 0, 600, 720, SUN))

    for mother in MOTHERS:
        yield Picture(f"ui_smtr_{mother.number}.png", (300, 480), standing_mother(mother, 140, 550, 0.84))
    yield Picture(TIP + "ui_dhk.png", (400, 160), goal_bubble())
    for name, words, prize in (("", "to open a new room!", door), ("_1", "to win new clothes!", dress),
                               ("_2", "to win a new tool!", doctors_bag)):
        yield Picture(f"{TIP}ui_dhnr4{name}.png", (380, 376), goal(words, prize()))
    yield from digits(TIP + "ui_szt_{}.png", (32, 44), SUN)
