"""The five tools of the check-up room: on the tray, at work, in the notebook and in their hints.

Each tool is drawn about its business end, with its cord hanging down.
"""

from cast.mothers import ANY_MOTHER, seated_mother
from kit.faces import little_face
from kit.files import Picture
from kit.paint import at, both_sides, clip, faded, flat, inked, limb, line, shine, solid
from kit.palette import (
    BERRY,
    CORAL,
    CREAM,
    INK,
    LEAF,
    LILAC,
    MINT,
    ROSE,
    SKY,
    SNOW,
    STEEL,
    SUN,
    WHITE,
    WOOD,
    Tone,
    pale,
)
from kit.shapes import arc, blob, box, circle, drop, ellipse, heart, polygon
from kit.things import love_heart, pointing_hand, sparkle
from rooms.parts import anyone, grid, hint, hint_arrow, step_icon, target, target_marker, tool_for_sale

GEL = Tone("#9FE3FA", "#62BFEA")
GLASS = Tone("#F4FBFF", "#CFE6F5")
SCREEN = "#39406E"
PULSE = "h{0}l6 -9l7 9h5l7 -34l10 56l8 -22h9l6 -8l7 8h{0}"  # One heartbeat, 65 wide without its two flat ends.
SPRING_CORD = "M0 50v16" + "c0 22 24 22 24 12c0 -11 -24 -8 -24 20" * 14


def chest_piece():
    return [
        inked(box(-7, 30, 14, 26, 4), STEEL.dark, 3.5),
        solid(circle(0, 0, 38), STEEL), inked(circle(0, 0, 27), WHITE, 3), flat(heart(0, 1, 16), ROSE.dark),
        shine(arc(0, 0, 32.5, -70, -25), 3.5, 1),
    ]


def ear_tubes(length):
    """Hanging from the fork at the origin."""
    tube = f"M0 0C-44 4 -44 {0.8 * length} -15 {length}"
    return [
        both_sides(0, limb(tube, STEEL, 6, 3.5), inked(ellipse(-12, length + 1, 9, 8), LILAC.light, 3.5)),
        limb(f"M-26 {0.2 * length}C-14 -5 14 -5 26 {0.2 * length}", CORAL, 12),
    ]


def stethoscope():
    return [limb("M0 56C0 110 24 130 16 180S-26 270 -14 330S2 390 -4 430", CORAL, 12), at(-4, 432, ear_tubes(104)), chest_piece()]


def coiled_stethoscope():
    """The whole of it in about 170 by 170, centred."""
    return [
        limb("M46 28C46 92 -38 96 -38 24", CORAL, 12),
        at(-38, 20, ear_tubes(88), turn=180),
        at(46, -24, chest_piece(), scale=0.92),
    ]


def syringe(filled=False):
    """174 long. Filling it draws the plunger back."""
    barrel = box(-18, 42, 36, 88, 8)
    piston, thumb = (108, 162) if filled else (50, 146)
    inside = [
        filled and flat(box(-20, 42, 40, piston - 42), BERRY.light),
        flat(box(-4, piston, 8, 90), SKY.light), flat(box(-20, piston, 40, 9), SKY.dark),
        line("M-18 58h11M-18 74h15M-18 90h11M-18 106h15", width=2.5),
    ]
    return [
        line("M0 3V34", width=7), line("M0 3V34", STEEL.light, 2.5),
        inked(box(-8, 30, 16, 16, 4), CORAL.light, 3.5),
        inked(box(-5, 128, 10, thumb - 126), SKY.light, 3.5), solid(box(-18, thumb, 36, 11, 5), SKY, shade=(0, 3), ink=3.5),
        solid(barrel, GLASS, inside), solid(box(-28, 124, 56, 12, 6), SKY, shade=(0, 3), ink=3.5),
    ]


def gel_bottle(upended=False):
    """166 long, about its middle. The label reads upright either way."""
    bottle = [
        solid(polygon((-5, -82), (5, -82), (13, -46), (-13, -46), rounding=4), SNOW, shade=(3, 0), ink=3.5),
        solid("M-33 -12Q-33 -40 -12 -40H12Q33 -40 33 -12V66Q33 82 17 82H-17Q-33 82 -33 66z", SKY),
        solid(box(-19, -52, 38, 16, 5), SUN, shade=(3, 3), ink=3.5),
    ]
    label = [inked(ellipse(0, 0, 23, 29), WHITE, 3), inked(drop(0, 6, 11), GEL.light, 2.5), shine("M-24 -34v-10", 5)]
    return [at(0, 0, bottle, scale=(1, -1 if upended else 1)), at(0, -20 if upended else 28, label)]


def probe(cord="M0 130C0 190 26 210 30 270S-6 370 10 440S40 490 40 520"):
    body = "M-30 8Q0 -4 30 8C30 34 17 44 17 66V104Q17 118 0 118Q-17 118 -17 104V66C-17 44 -30 34 -30 8z"
    return [
        limb(cord, LILAC, 8, 3.5), inked(box(-8, 112, 16, 22, 5), LILAC.dark, 3.5),
        solid(body, SNOW, shade=(6, 3)), solid("M-30 10C-32 -14 32 -14 30 10Q0 2 -30 10z", LILAC, shade=(0, 3)),
        inked(ellipse(0, 58, 7, 10), MINT.dark, 3), line("M-7 86h14M-7 96h14", STEEL.dark, 3),
    ]


def sensor(cord=SPRING_CORD):
    """The monitor's pad, with a baby's footprints on it. A heart on a spring is not taken for the stethoscope, even in the dark."""
    toes = "".join(circle(x, y, r) for x, y, r in ((4.5, -15, 3), (-1, -15.5, 2.2), (-5.5, -13, 2)))
    sole = blob((0, -10), (6, -6), (3, 4), (4, 12), (-2, 15), (-6, 8), (-7, -4))
    foot = at(-11, 0, flat(sole + toes, ROSE.dark), turn=-18, scale=0.85)
    return [
        limb(cord, MINT, 7, 3.5), inked(box(-9, 32, 18, 24, 6), MINT.dark, 3.5),
        solid(heart(0, 0, 46), ROSE), inked(heart(0, 0, 35), CREAM.light, 2.5), both_sides(0, foot),
    ]


def monitor_case():
    """300 by 250 from its top left corner, with the middle of the glass half-way up."""
    glass = box(24, 62, 252, 124, 18)
    squares = line(grid(15, 35, 300, 180, 30), SKY.light, 1.5, 0.25)
    return [
        solid(box(3, 3, 294, 244, 36), ROSE, shade=(7, 9)), shine(arc(42, 42, 28, -80, -15)),
        flat(glass, SCREEN), clip(glass, squares), line(glass),
        love_heart(150, 33, 17, SNOW), both_sides(150, line(arc(150, 32, 30, 65, 115) + arc(150, 32, 43, 70, 110), WHITE, 4)),
        [inked(circle(52 + 38 * i, 211, 12), tone.light, 3) for i, tone in enumerate((SUN, MINT, SKY))],
        line("".join(f"M{x} 202v18" for x in range(196, 262, 13)), INK, 4),
    ]


def trace():
    beats = "M34 54" + PULSE.format(6) * 3
    return [line(beats, LEAF.light, 11, 0.25), line(beats, pale(LEAF.light, 0.3), 4.5)]


def whole_monitor():
    """Case and pad in about 230 by 180, centred."""
    case = at(-116, -88, monitor_case(), at(0, 75, trace()), scale=0.6)
    return [at(74, 22, sensor("M0 50C0 76 -60 76 -64 30"), scale=0.9), case, at(74, 22, sensor("M0 50"), scale=0.9)]


def beating_heart():
    waves = both_sides(80, line(arc(80, 66, 66, 62, 104), WHITE, 10), line(arc(80, 66, 66, 62, 104), ROSE.dark, 4))
    return [waves, love_heart(80, 72, 54, BERRY), little_face(80, 70, 54)]


def test_tube(colour=None):
    """From the middle of its mouth."""
    tube = "M-18 0V52a18 18 0 0 0 36 0V0z"
    filling = colour and [flat(box(-20, 16, 40, 60), colour), flat(ellipse(0, 16, 18, 4), pale(colour, 0.4))]
    return [solid(tube, GLASS, filling, shade=(5, 0), ink=3.5), shine("M-9 26v24", 4), inked(box(-23, -5, 46, 10, 5), WHITE, 3.5)]


def blood_stand():
    """A laboratory bench. The syringe comes to rest at the mouth of the empty tube."""
    tiles = line(grid(3, 22, 380, 200, 47), WHITE, 3, 0.7)
    flask = "M-10 -84V-52L-36 -10Q-40 0 -28 0H28Q40 0 36 -10L10 -52V-84z"
    return [
        solid(box(3, 3, 374, 260, 36), SKY, shade=(7, 0)),
        solid(box(18, 18, 344, 240, 24), pale(SKY, 0.7), tiles, shade=(0, -7), ink=3),
        flat(circle(300, 66, 28), WHITE), inked(drop(300, 73, 12), BERRY.light, 3),
        at(316, 208, solid(flask, GLASS, flat(box(-40, -34, 80, 40), LEAF.light), ink=3.5)),
        inked(box(301, 118, 30, 10, 5), WHITE, 3.5),
        [at(x, 132, test_tube(colour)) for x, colour in ((142, None), (194, SUN.light), (246, LILAC.light))],
        solid(box(106, 140, 10, 70, 3), WOOD, ink=3), solid(box(272, 140, 10, 70, 3), WOOD, ink=3),
        solid(box(3, 204, 374, 30, 8), WOOD, shade=(0, 0)),
    ]


def microscope():
    """Its lowest 40 units stay below the screen."""
    optics = [
        solid(box(-13, -104, 26, 40, 4), STEEL), solid(box(-21, -116, 42, 20, 7), LILAC, shade=(3, 4)),
        solid(box(-12, 44, 24, 34, 5), SUN, shade=(4, 3)),
        solid(box(-27, -72, 54, 124, 14), SNOW, flat(box(-30, 16, 60, 14), MINT.dark)),
    ]
    return [
        limb("M140 116C232 124 232 250 176 300", MINT, 38),
        at(112, 122, optics, turn=14),
        solid(box(34, 226, 168, 18, 8), LILAC, shade=(0, 5)),
        inked(box(56, 215, 76, 11, 4), GLASS.light, 3), flat(ellipse(94, 219, 15, 4), BERRY.light),
        solid(circle(204, 190, 25), SUN), inked(circle(204, 190, 9), WHITE, 3),
        inked("M76 290a20 20 0 0 1 40 0z", pale(SUN.light), 3.5),
        solid(box(14, 286, 236, 70, 26), MINT), flat(heart(132, 305, 11), WHITE),
    ]


def gel_stages():
    """From the blob that is squeezed out to the film that covers the bump, each about the origin."""
    dollop = blob((-34, 2), (-20, -22), (10, -26), (34, -6), (26, 18), (8, 20), (-4, 32), (-16, 20))
    yield [solid(dollop + circle(46, 20, 7) + circle(-42, -24, 5), GEL, shade=(3, 4), ink=2.5), shine("M-22 -2q4 -12 16 -14", 5, 0.9)]
    yield [limb("M-40 6Q-20 -26 0 -2T42 -6", GEL, 30, 0), shine("M-42 -2Q-26 -22 -12 -16", 4, 0.9)]
    yield faded(0.85, limb("M-50 -22Q0 -46 48 -24L-54 10Q0 -4 54 8L-26 36", GEL, 30, 0), shine("M-46 -30Q-20 -42 4 -40", 4, 0.9))
    film = blob((-74, -6), (-54, -44), (-6, -54), (46, -46), (72, -8), (54, 36), (4, 54), (-50, 40))
    glints = [sparkle(x, y, radius) for x, y, radius in ((34, -22, 13), (-34, 22, 9), (16, 30, 6))]
    yield [faded(0.62, solid(film, GEL, ink=0)), shine("M-58 -12Q-50 -34 -24 -40", 6, 0.9), glints]


def ringed_mother(spot, x, y):
    """A small mother with the marker on a spot, which is measured from between her eyes and comes to lie at (x, y)."""
    scale = 0.28
    mother = anyone(seated_mother(ANY_MOTHER, x - scale * spot[0], y - scale * spot[1], scale, "happy"))
    return [mother, at(x, y, target(0, 0, 36), scale=0.52)]


def hints():
    chest, arm, belly = (38, 172), (-176, 290), (12, 286)
    to_belly = [ringed_mother(belly, -34, 48), hint_arrow(12, 46, 170, 0.8)]
    yield [ringed_mother(chest, -28, 26), at(44, -26, coiled_stethoscope(), scale=0.44), hint_arrow(18, 32, 170, 0.8)]
    yield [ringed_mother(arm, -22, 46), at(-58, -62, syringe(), scale=0.5), hint_arrow(-58, 46, 0, 0.8)]
    yield [to_belly, at(52, -10, gel_bottle(upended=True), scale=0.6, turn=20)]
    yield [to_belly, at(50, -48, probe("M0 130Q0 170 30 200"), scale=0.7)]
    yield [to_belly, at(50, -22, sensor("M0 50Q-10 100 24 140"), scale=0.68)]


def assets():
    # The stethoscope and the monitor's pad hang from almost the same point, so each keeps to its own side of it.
    yield Picture("xintiao1.png", (100, 600), at(48, 48, stethoscope()))
    yield Picture("taixin1.png", (270, 590), at(86, 84, sensor()))
    yield Picture("BCtantou.png", (160, 560), at(33, 48, probe()))
    yield Picture("zhen1.png", (80, 180), at(40, 2, syringe()))
    yield Picture("zhen2.png", (80, 180), at(40, 2, syringe(filled=True)))
    yield Picture("BCyaogao1.png", (80, 172), at(40, 86, gel_bottle()))
    yield Picture("BCyaogao2.png", (80, 172), at(40, 86, gel_bottle(upended=True)))
    yield target_marker("tool_tip.png", 116)

    yield Picture("jc_tool_tzq_2.png", (160, 130), beating_heart())
    yield Picture("yanxue1.png", (380, 220), blood_stand())
    yield Picture("yanxue2.png", (56, 150), at(28, 75, test_tube(BERRY.light)))
    yield Picture("yanxueji2.png", (260, 360), microscope())
    for number, stage in enumerate(gel_stages(), 1):
        yield Picture(f"yaogao{number}.png", (170, 130), at(85, 65, stage))
    yield Picture("shou_1.png", (112, 270), pointing_hand(44, 130, 1.15))
    yield Picture("tainxin2.png", (300, 250), monitor_case())
    yield Picture("tainxin3.png", (300, 100), trace())

    yield step_icon("xintiao.png", at(0, -1, coiled_stethoscope(), scale=0.48))
    yield step_icon("zhengguan.png", at(33, -33, syringe(filled=True), scale=0.55, turn=45), tone=SUN)
    yield step_icon("bichaoyao.png", at(0, 0, gel_bottle(), scale=0.52, turn=22), tone=ROSE)
    yield step_icon("bichao.png", at(-20, -24, probe("M0 130q0 14 14 14q30 0 44 -40"), scale=0.54, turn=-32), tone=LEAF)
    yield step_icon("taixin.png", at(0, 2, whole_monitor(), scale=0.37), tone=LILAC)
    yield tool_for_sale("uk_cetaixin1.png", whole_monitor())
    for number, drawing in enumerate(hints(), 1):
        yield hint(f"tip_cku_{number}.png", drawing)
