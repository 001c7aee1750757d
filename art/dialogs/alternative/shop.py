"""The stall that sells energy, potions and tablets, and the dialog that sells a tool ahead of its level."""

from dialogs.level_up import rosette
from dialogs.parts import board, close_buttons, rays, sparkles
from kit.faces import little_face
from kit.files import Picture
from kit.fonts import bitmap_font
from kit.paint import at, both_sides, flat, inked, line, shine, solid
from kit.palette import CREAM, LEAF, LILAC, MINT, ORANGE, ROSE, SKY, SNOW, STEEL, SUN, WHITE, WOOD, Tone, pale
from kit.scenery import flower, stripes
from kit.shapes import arc, box, circle, cross, heart, polygon
from kit.text import caption, lettering
from kit.things import coin, love_heart, padlock
from kit.widgets import buttons, digits, plaque
from rooms.checkup_tools import coiled_stethoscope
from rooms.thermometer import thermometer

STALL = (564, 692)
TOOL_PANEL = (540, 600)
PRICE_BUTTON = (320, 100)
DIGITS = "0123456789"
GLASS = Tone("#EEF9FF", "#C9E6F7")

# The picture's number, its words and their colour.
TITLES = ((1, "Giggle potion", ROSE), (3, "Sleepy potion", LILAC), (4, "Vitamin tablets", ORANGE), (6, "More energy!", SUN))


def awning():
    flaps = [polygon((14 + 67 * i, 14), (81 + 67 * i, 14), (72 + 70 * i, 76), (2 + 70 * i, 76)) for i in range(8)]
    tongues = [f"M{2 + 70 * i} 76h70v4a35 26 0 0 1 -70 0z" for i in range(8)]
    return [[inked(flap, tone.light), solid(tongue, tone, shade=(0, 7))]
            for flap, tongue, tone in zip(flaps, tongues, (MINT, SNOW) * 4)]


def shelf(x, y, tones):
    """A medicine jar and a flask, paler than what is for sale."""
    jar, flask = (pale(tone.light, 0.3) for tone in tones)
    stoppers = flat(box(-38, -54, 30, 12, 4) + box(12, -54, 14, 12, 3), pale(WOOD.dark, 0.3))
    return at(
        x, y, stoppers,
        flat(box(-41, -44, 36, 44, 9), jar), flat(cross(-23, -22, 10), WHITE, 0.8),
        flat(circle(19, -19, 20) + box(13, -46, 12, 14), flask), flat(heart(19, -18, 8), WHITE, 0.8),
        flat(box(-56, 0, 112, 10, 5), pale(WOOD.light, 0.2)),
    )


def counter():
    """The game writes the price on its card."""
    front = [stripes(0, 420, 564, 272, pale(MINT.light, 0.2), 70), flat(box(0, 420, 564, 20), MINT.dark, 0.4)]
    top = [flat(box(0, 396, 564, 26), pale(WOOD.light, 0.25)), flat(box(0, 418, 564, 12), pale(WOOD.dark, 0.15))]
    card = [flat(box(146, 424, 280, 104, 24), MINT.dark, 0.5), solid(box(142, 422, 280, 100, 22), CREAM, shade=(0, 6), ink=3),
            both_sides(282, inked(circle(162, 440, 5), SUN.light, 2.5))]
    return [front, top, card, both_sides(282, flower(84, 486, 22), flower(104, 596, 16))]


def stall():
    shelves = [shelf(78, 296, (ROSE, SUN)), shelf(486, 296, (LEAF, LILAC))]
    return [board(STALL, SKY, at(282, 320, rays(200, SKY.light)), shelves, counter()),
            line(box(22, 48, 520, 616, 38), width=3), awning()]


def bolt(x, y, scale=1, turn=0):
    shape = polygon((10, -34), (-22, 6), (-3, 6), (-10, 34), (22, -8), (3, -8), rounding=2)
    return at(x, y, solid(shape, SUN, shade=(3, 2), ink=3.5), scale=scale, turn=turn)


def tablet(x, y, tone, turn):
    return at(x, y, solid(circle(0, 0, 23), tone, line("M-15 0H15", tone.dark, 4), shade=(3, 4)), turn=turn)


def vitamin_jar():
    """About 270 by 200, about the origin."""
    jar = box(-66, -58, 132, 152, 30)
    label = [flat(box(-70, -22, 140, 88), CREAM.light), line("M-70 -22h140M-70 66h140", width=3), bolt(0, 22, 1.08)]
    ridges = line("".join(f"M{x} -84v20" for x in range(-40, 41, 16)), STEEL.dark, 3)
    return [
        solid(jar, ORANGE, label, shade=(8, 7)), shine("M-50 -34q2 -10 12 -12", 5),
        solid(box(-56, -94, 112, 40, 12), SNOW, ridges),
        tablet(-104, 70, ROSE, -24), tablet(98, 70, MINT, 30), tablet(114, 26, SUN, -40),
        sparkles((-104, -20, 17), (-124, 20, 9), (104, -44, 13)),
    ]


def potion():
    """About 220 by 280, about the origin."""
    flask = "M-28 -96H28V-58A98 98 0 1 1 -28 -58z"
    brew = solid("M-110 -6Q-55 -30 0 -8T110 -10V150H-110z", LILAC, shade=(0, 0), ink=3)
    fizz = [flat(circle(x, y, radius), WHITE, 0.6) for x, y, radius in ((-58, 78, 9), (62, 16, 7), (44, 98, 6), (-70, 26, 5))]
    depth = line(arc(0, 36, 96, 80, 200), LILAC.dark, 26)
    return [
        solid(polygon((-26, -138), (26, -138), (20, -96), (-20, -96), rounding=8), WOOD, ink=5),
        solid(flask, GLASS, brew, depth, fizz, ink=5), solid(box(-40, -108, 80, 22, 11), GLASS, shade=(0, 5), ink=5),
        shine(arc(0, 36, 78, -78, -36), 9, 0.9), little_face(0, 46, 96),
        love_heart(-104, -80, 20), sparkles((104, -78, 22), (128, -30, 12), (-130, -26, 13)),
    ]


def tool_offer():
    """The game puts the level's badge at (232, 290)."""
    return [
        plaque(232, 84, 372, 88, "New tool"), caption("This tool comes at level", 232, 172, 32),
        at(76, 288, coiled_stethoscope(), scale=0.74, turn=-8), thermometer(344, 250, 0.8, turn=6),
        sparkles((146, 222, 11), (318, 350, 12)), caption("Or have it right now!", 232, 412, 32),
    ]


def level_badge():
    return at(110, 110, rosette(94, ROSE))


def assets():
    yield from close_buttons("wvk_ui_gbbtn_1.png", "wvk_ui_gbbtn_2.png")
    yield Picture("wvk_ui_tckt.png", STALL, stall())
    for number, words, tone in TITLES:
        yield Picture(f"wvk_ui_wz_{number}.png", (460, 92), lettering(words, 230, 46, 64, tone.light, fit=440))
    yield Picture("wvk_ui_sys.png", (280, 240), at(140, 102, vitamin_jar()))
    yield Picture("wvk_ui_yst.png", (300, 360), at(150, 134, potion(), scale=0.92))
    yield Picture("wvk_ui_gold.png", (68, 60), coin(30, 30, 27))
    yield from digits("wvk_ui_szl_{}.png", (40, 52), first_number=1)

    yield Picture("ui_gmdk.png", TOOL_PANEL, board(TOOL_PANEL, LILAC, at(270, 250, rays(210))))
    yield Picture("ui_gmwz_1.png", (464, 440), tool_offer())
    yield Picture("ui_xsts_gk_11.png", (220, 220), level_badge())
    yield from bitmap_font("bmfonts/ui_xsts_gk.fnt", DIGITS, 104)
    yield from buttons("ui_gmdj_1.png", "ui_gmdj_2.png", PRICE_BUTTON, LEAF, padlock(-102, -1, 0.9))
    yield Picture("ui_gold.png", (60, 60), coin(30, 30, 27))
    yield from bitmap_font("bmfonts/ui_gmdj_sz.fnt", DIGITS, 52)
