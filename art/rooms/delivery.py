"""The delivery room itself: its walls, the quilt and the drip stand, and the night in which the baby comes."""

from cast.stork import standing_stork
from kit.files import BACKDROP, Picture
from kit.paint import at, both_sides, flat, glow, gradient, inked, limb, line, shine, solid
from kit.palette import CORAL, CREAM, INK, LILAC, MINT, ROSE, SKY, SNOW, STEEL, SUN, WHITE, WOOD, Tone, pale
from kit.scenery import bunting, cloud, flower, scatter, stripes
from kit.shapes import arc, blob, box, circle, crescent, heart, polar
from kit.text import lettering
from kit.things import sparkle
from rooms.delivery_tools import FLUID, drip_bag
from rooms.parts import grid

NIGHT = ("#2F2A5E", "#4B3F86", "#7560A8")
NIGHT_SKY = (720, 1422)  # Wide enough for the widest screen and tall enough for the tallest, so it is never stretched.
CLOCK_SCALE = 0.68  # To fit under the awning, beside the coin bar.


def night_window(x, y):
    """The middle of its top is at (x, y)."""
    pane = "M-110 230V90a110 90 0 0 1 220 0V230z"
    stars = [sparkle(sx, sy, r) for sx, sy, r in ((44, 50, 10), (-50, 160, 9), (30, 150, 7), (70, 196, 9), (66, 88, 6))]
    moon = flat(crescent(-40, 62, 24), pale(SUN.light, 0.35))
    curtain = solid("M-142 -14H-70C-74 60 -104 116 -120 140C-108 170 -106 204 -108 240H-142z", pale(MINT, 0.15), shade=(6, 0), ink=0)
    return at(
        x, y,
        line(pane, WHITE, 16), gradient(pane, pale(LILAC.dark, 0.3), pale(SKY.light, 0.35)), stars, moon,
        line("M0 0V230M-110 116H110", WHITE, 6),
        both_sides(0, curtain, line("M-140 140H-120", pale(SUN.light, 0.2), 8)),
        line("M-150 -16H150", pale(WOOD.light, 0.3), 9), flat(box(-148, 232, 296, 16, 8), WHITE),
    )


def footprints_picture(x, y):
    toes = "".join(circle(tx, ty, r) for tx, ty, r in ((-7, -22, 5), (2, -23, 3.6), (9, -20, 3), (13, -14, 2.6)))
    foot = at(17, 4, flat(blob((-9, -11), (8, -11), (9, 6), (3, 22), (-7, 19), (-5, 4)) + toes, pale(ROSE.dark, 0.3)), turn=10)
    frame = [flat(box(-54, -52, 108, 104, 16), pale(SUN.light, 0.35)), flat(box(-44, -42, 88, 84, 9), WHITE)]
    return at(x, y, frame, both_sides(0, foot), scale=0.8)


def cot(x, y):
    """Made up and waiting. It stands on (x, y)."""
    wood, cloth = pale(WOOD, 0.35), pale(SKY, 0.4)
    frill = "".join(circle(fx, -118, 12) for fx in range(-66, 67, 22))
    return at(
        x, y,
        line("M-40 -70L36 -4M40 -70L-36 -4", wood.dark, 9), line("M-62 -10Q0 14 62 -10", wood.light, 10),
        solid("M-76 -120C-78 -190 -36 -208 4 -202L-6 -120z", cloth, line("M-8 -120L-56 -184M-8 -120L-24 -202", WHITE, 3), ink=0),
        solid("M-76 -122H76C76 -70 50 -56 0 -56C-50 -56 -76 -70 -76 -122z", cloth, ink=0),
        flat(frill, WHITE), flat(heart(0, -82, 12), WHITE),
    )


def linen_cupboard(x, y):
    """With fresh towels on top. It stands on (x, y)."""
    body = pale(MINT, 0.3)
    towels = [solid(box(-46, top, 92, 22, 11), pale(tone, 0.4), ink=0) for top, tone in ((-152, ROSE), (-174, SUN), (-196, SKY))]
    drawers = [[flat(box(-54, top, 108, 44, 9), WHITE, 0.6), flat(circle(0, top + 22, 7), body.dark)] for top in (-114, -62)]
    return at(x, y, towels, line("M-48 -10V0M48 -10V0", body.dark, 12), solid(box(-68, -130, 136, 122, 14), body, ink=0), drawers)


def room():
    floor = pale(LILAC, 0.6)
    tiles = "".join(f"M{360 + dx} 740L{360 + 1.7 * dx} 1080" for dx in range(-400, 401, 100)) + "M0 800H720M0 880H720M0 980H720"
    return [
        stripes(0, 0, 720, 600, "#FFE6DC"),
        scatter(0, 40, 720, 540, 80, lambda x, y: flat(heart(x, y, 7), WHITE, 0.7)),
        flat(box(0, 590, 720, 150), CREAM.light), flat(box(0, 582, 720, 14), pale(ROSE.light, 0.35)),
        [line(box(x, 616, 92, 92, 12), CREAM.dark, 3, 0.7) for x in range(14, 720, 120)],
        flat(box(0, 740, 720, 340), floor.light), line(tiles, WHITE, 3, 0.6), flat(box(0, 728, 720, 16), WHITE),
        bunting(0, 360, 126, 34, 7), bunting(360, 720, 126, 34, 7),
        night_window(360, 226), footprints_picture(164, 436),
        cot(120, 790), linen_cupboard(620, 790),
    ]


def quilt():
    """Tucked round her lap. On the tallest screen it lies 92 lower on her, and its edge must still show above the tray.

    It is drawn over the drip's ring, so it keeps clear of her hand.
    """
    edge = "M30 230C42 170 40 120 44 76Q48 36 80 44Q170 84 272 40Q306 34 314 70C326 120 324 170 334 230"
    seams = at(170, 30, line(grid(-420, -420, 840, 840, 42), WHITE, 2.5, 0.7, dashes=(5, 6)), turn=45)
    daisies = [flower(170 + 59.4 * across, 119 + 59.4 * down, 12) for across in range(-2, 3) for down in range(6)]
    turned_down = "M0 20H340V50Q170 122 0 50z"
    sheet = solid(turned_down, SNOW, line("M0 40Q170 112 340 40", ROSE.light, 3, dashes=(7, 8)), shade=(0, 5), ink=3)
    return solid(edge + "V500H30z", pale(SKY, 0.2), seams, daisies, sheet, shade=(12, 0))


def drip_stand():
    tube = "M134 170C134 300 150 340 140 460S110 640 100 780"
    return [
        limb("M96 780V40", STEEL, 9, 3.5), limb("M58 44q0 -20 18 -16Q96 36 114 28q18 -4 18 16", STEEL, 6, 3.5),
        solid(circle(96, 20, 11), ROSE, shade=(2, 3), ink=3.5), solid(box(85, 330, 22, 30, 7), LILAC, shade=(3, 3), ink=3.5),
        limb(tube, FLUID, 6, 3), drip_bag(134, 46, 0.92),
    ]


def night():
    """Drawn for the tallest screen and laid on its foot, so the mist stays below the baby and the others cut the sky."""
    width, height = NIGHT_SKY
    stars = (
        (60, 500, 10), (130, 350, 7), (250, 230, 9), (470, 250, 8), (600, 500, 12), (670, 640, 7), (40, 760, 8), (110, 920, 11),
        (640, 890, 9), (560, 380, 6), (350, 330, 7), (190, 460, 6), (520, 560, 7), (690, 400, 6), (590, 1020, 6), (30, 1020, 6),
        (90, 120, 8), (300, 70, 6), (420, 140, 10), (640, 90, 7), (200, 180, 5), (700, 210, 8), (20, 260, 6), (560, 40, 6),
    )
    mist = Tone("#9683C8", "#8571BA")
    foot = height - 200
    return [
        gradient(box(0, 0, width, height), *NIGHT),
        glow(width / 2, height - 520, 540, pale(LILAC.light, 0.3), 0.85),
        [sparkle(x, y, 1.4 * r, pale(SUN.light, 0.45)) for x, y, r in stars],
        [flat(circle((x + 310) % width, y + 36, 2.5), WHITE, 0.6) for x, y, _ in stars],
        [cloud(x, foot - 30, cloud_width, mist) for x, cloud_width in ((70, 300), (660, 320), (360, 420))],
        gradient(box(0, foot, width, 200), mist.light, mist.dark),
    ]


def clock():
    """An alarm clock, about the middle of its dial."""
    bell = at(-70, -92, inked(box(-5, -38, 10, 14, 4), STEEL.light), solid("M-36 6a36 34 0 0 1 72 0z", SUN), turn=-37)
    foot = limb("M-56 84L-76 122", SUN, 13)
    hours = [
        lettering(str(hour), *polar(0, -1, 66, 30 * hour), 28, INK, outline=None) if hour % 3 == 0
        else flat(circle(*polar(0, 0, 70, 30 * hour), 4.5), ROSE.light)
        for hour in range(1, 13)
    ]
    return [
        both_sides(0, bell, foot), solid(circle(0, 0, 108), ROSE, shade=(7, 8)), shine(arc(0, 0, 98, -70, -25), 5),
        inked(circle(0, 0, 88), CREAM.light), hours, at(0, 0, limb("M0 0V-38", SKY, 8, 3), turn=120),
    ]


def clock_hand():
    tip = at(0, -62, inked(heart(0, 0, 11), CORAL.light, 3), turn=180)
    return [limb("M0 10V-56", CORAL, 6, 3), tip, inked(circle(0, 0, 10), SUN.light, 3)]


def waiting():
    """The clock, in the middle of the canvas where the room pins its hand; and below it the stork, who is on her way."""
    stork = [cloud(0, 400, 230, SNOW, ink=3), standing_stork(40, 400, 0.6)]
    return at(160, 470, at(0, 0, clock(), scale=CLOCK_SCALE), stork)


def assets():
    yield Picture("shengchanjian.jpg", BACKDROP, room())
    yield Picture("beizi.png", (340, 496), quilt())
    yield Picture("diaoping1.png", (180, 760), drip_stand())
    yield Picture("black.png", NIGHT_SKY, night())
    yield Picture("hbnt_kx_clock_1.png", (320, 940), waiting())
    yield Picture("hbnt_kx_clock_2.png", (24, 108), at(12, 54, clock_hand(), scale=CLOCK_SCALE))
