"""The stall that sells energy, potions and tablets, and the dialog that sells a tool ahead of its level."""

from dialogs.level_up import rosette
from dialogs.parts import *
from minigames.common.hub import doctors_bag
from rooms.baby_care import eye_drops

STALL = (564, 692)
TOOL_PANEL = (540, 600)
PRICE_BUTTON = (320, 100)
DIGITS = "0123456789"
GLASS = Tone("#EEF9FF", "#C9E6F7")

# The picture's number, its words and their colour.
TITLES = ((1, "Giggle potion", ROSE), (3, "Sleepy potion", LILAC), (4, "Vitamin tablets", ORANGE), (6, "More energy!", SUN))


def stall():
    """An awning, a spotlight for the goods, and a counter that bears the price."""
    flaps = [polygon((38 + 61 * i, 14), (99 + 61 * i, 14), (73.5 + 69.5 * i, 72), (4 + 69.5 * i, 72)) for i in range(8)]
    tongues = [f"M{4 + 69.5 * i} 72h69.5v4a34.75 26 0 0 1 -69.5 0z" for i in range(8)]
    awning = [[inked(flap, tone.light), solid(tongue, tone, shade=(0, 7))]
              for flap, tongue, tone in zip(flaps, tongues, (MINT, SNOW) * 4)]
    counter = [stripes(0, 430, 564, 262, pale(WOOD.light, 0.45), 70), flat(box(0, 402, 564, 30), pale(WOOD.dark, 0.35))]
    return [board(STALL, SKY, at(282, 320, rays(190, SKY.light)), counter), line(box(22, 48, 520, 616, 38), width=3), awning]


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
    """The game puts the level's badge at (232, 210)."""
    return [
        plaque(232, 46, 372, 88, "New tool"), caption("This tool comes at level", 232, 112, 30),
        at(72, 214, doctors_bag(), scale=1.6, turn=-8), at(392, 208, eye_drops(), scale=0.66, turn=14),
        caption("Or have it right now!", 232, 326, 32),
    ]


def level_badge():
    return at(110, 110, rosette(94, ROSE))


def assets():
    yield from close_buttons("wvk_ui_gbbtn_1.png", "wvk_ui_gbbtn_2.png")
    yield Picture("wvk_ui_tckt.png", STALL, stall())
    for number, words, tone in TITLES:
        yield Picture(f"wvk_ui_wz_{number}.png", (460, 92), lettering(words, 230, 46, 64, tone.light, fit=440))
    yield Picture("wvk_ui_sys.png", (280, 200), at(140, 100, vitamin_jar()))
    yield Picture("wvk_ui_yst.png", (300, 290), at(150, 122, potion(), scale=0.86))
    yield Picture("wvk_ui_gold.png", (68, 60), coin(30, 30, 27))
    yield from digits("wvk_ui_szl_{}.png", (40, 52), first_number=1)

    yield Picture("ui_gmdk.png", TOOL_PANEL, board(TOOL_PANEL, LILAC, at(270, 220, rays(170))))
    yield Picture("ui_gmwz_1.png", (464, 360), tool_offer())
    yield Picture("ui_xsts_gk_11.png", (220, 220), level_badge())
    yield from bitmap_font("bmfonts/ui_xsts_gk.fnt", DIGITS, 104)
    yield from buttons("ui_gmdj_1.png", "ui_gmdj_2.png", PRICE_BUTTON, LEAF, padlock(-102, -1, 0.9))
    yield Picture("ui_gold.png", (60, 60), coin(30, 30, 27))
    yield from bitmap_font("bmfonts/ui_gmdj_sz.fnt", DIGITS, 52)
