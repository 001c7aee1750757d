"""The furniture of every treatment room: coin bar, notebook, tray, chair, lock, and the buttons that end a visit."""

from kit import glyph
from kit.files import STRIP_MARGIN, STRIP_WIDTH, Picture
from kit.paint import at, both_sides, flat, line, merged, shine, solid
from kit.palette import CORAL, CREAM, LEAF, LILAC, MINT, ROSE, SKY, STEEL, SUN, WHITE, WOOD, Tone, pale
from kit.particles import particles
from kit.shapes import arc, box, circle, heart, polygon, star
from kit.things import love_heart, padlock
from kit.widgets import buttons, signed

# The hall sets two side by side, overlapping by their margins: the coin bar stands by its right edge and the level by
# its left, and the wider margin on the right keeps the coin bar's plus clear of the level's plate.
PLATE = (284, 112)
PLATE_BODY = (14, 17, 245, 80)
PLATE_MIDDLE = PLATE_BODY[0] + PLATE_BODY[2] / 2
NOTEBOOK = (560, 680)  # Five rows of two, each a tick box and a step icon.
UPHOLSTERY = Tone("#6FD0CB", "#45AEB0")  # No mother wears this colour.
TICK_BOX = (92, 100)  # Its size is also the step from the box to its icon, and from row to row.
# As wide as the ward rooms lay it, and as deep as the tallest screen's: the rooms cut it to their width, about its
# middle, and to their depth, from its top edge.
TRAY = (960, 304)


def top_bar():
    """The hall's valance. Its buttons stand 51 units from the top."""
    edge = "M-85 -4H684.5V104" + "a20 18 0 0 1 -40.5 0" * 19 + "z"
    return at(STRIP_MARGIN, 0, solid(edge, ROSE, shade=(0, 7), ink=3), line("M-40 100H680", WHITE, 3, 0.7, dashes=(9, 11)))


def plate():
    return [solid(box(*PLATE_BODY, 40), CREAM, shade=(0, 6)), shine("M62 26H150", 4, 0.9)]


def notebook():
    page = box(52, 66, 456, 574, 26)
    clasp = merged([box(180, 36, 200, 62, 22), circle(280, 40, 33)], SUN, shade=(4, 7), ink=6)
    return [
        solid(box(14, 30, 532, 644, 52), LILAC, shade=(10, 12), ink=8),
        solid(page, Tone(WHITE, CREAM.dark), shade=(0, 8), ink=5),
        line(box(68, 82, 424, 536, 16), pale(ROSE.light, 0.55), 3, dashes=(9, 11)),
        clasp, love_heart(280, 56, 22),
        [flat(heart(x, 116, 11), pale(ROSE.light, 0.3)) + flat(star(x + 36, 116, 12), pale(SUN.light, 0.1)) for x in (104, 400)],
    ]


def tick():
    return at(50, 46, glyph.sign("M-21 2l16 17l30 -38", colour=LEAF.light, width=12))


def tray():
    """Its lower edge is always below the screen, and a narrow room's cut leaves out its ends."""
    width, depth = TRAY
    bed = box(16, 18, width - 32, depth + 40, 20)
    cloth = pale(MINT.light, 0.45)
    weave = [line(f"M{x} 18v{depth}", WHITE, 14, 0.3) for x in range(40, width, 40)]
    weave += [line(f"M0 {y}h{width}", WHITE, 11, 0.3) for y in range(44, depth, 32)]
    return [
        solid(box(-6, 2, width + 12, depth + 60, 26), STEEL, shade=(0, 0)), shine("M200 10H410M432 10h26", 4, 0.9),
        solid(bed, Tone(cloth, pale(MINT.dark, 0.3)), weave, shade=(0, -8), ink=0), line(bed, STEEL.dark, 3),
    ]


def chair():
    """A soft armchair. The mother sits a little left of her picture's middle, and so does it."""
    back = "M-176 400V130Q-176 24 -70 24H70Q176 24 176 130V400z"
    studs = [flat(circle(x, y, 6), UPHOLSTERY.dark) for x in (-132, -44, 44, 132) for y in (130, 220)]
    return at(
        243, 0,
        both_sides(0, solid(box(-176, 460, 34, 56, 10), WOOD)),
        solid(back, UPHOLSTERY, studs, shade=(14, 0)), shine("M-154 120Q-152 60 -96 48", opacity=0.5),
        solid(box(-206, 372, 412, 112, 44), UPHOLSTERY, shade=(8, 22)),
        [solid(box(x, 296, 68, 176, 34), UPHOLSTERY, shade=(9, 12)) for x in (-232, 164)],
        [shine(arc(x, 330, 22, -75, -15), 5, 0.5) for x in (-198, 198)],
    )


def arrow():
    """Points down and to the left, at whatever is to be touched."""
    shape = polygon((-34, -13), (0, -13), (0, -31), (42, 0), (0, 31), (0, 13), (-34, 13), rounding=6)
    return at(41, 39, line(shape, WHITE, 12), solid(shape, SUN, shade=(0, -5)), turn=135)


def assets():
    yield Picture("dbar.png", (STRIP_WIDTH, 128), top_bar())
    yield Picture("dbar1.png", PLATE, plate())
    # The hall shows it at 0.8, where it must still be 80 across.
    yield from buttons("jia1.png", "jia2.png", (100, 104), LEAF, signed((110, 110), glyph.PLUS))

    yield Picture("jishib.png", NOTEBOOK, notebook())
    yield Picture("kuang.png", TICK_BOX, solid(box(18, 24, 54, 54, 14), CREAM, shade=(-4, -4)))
    yield from (Picture(name, TICK_BOX, tick()) for name in ("book_duihao.png", "duihao_2.png"))
    yield from buttons("ts_tsb_3.png", "ts_tsb_4.png", (92, 96), CORAL, glyph.CLOSE)
    yield Picture("jilu_star.png", (40, 40), flat(star(20, 21, 19), WHITE))
    yield particles("jilu_ok.plist", "jilu_star.png", rate=90, duration=0.25, life=(0.7, 0.2), speed=(170, 70), size=(30, 10),
                    spin=(0, 240), spread=(16, 16), end_scale=0.4, gravity=(0, -160), colours=(SUN.light, SUN.dark, ROSE.light, WHITE))

    yield from buttons("next1_1.png", "next1_2.png", (108, 100), LEAF, glyph.FORWARD, radius=40)
    yield from buttons("skip1.png", "skip2.png", (108, 100), SKY, glyph.SKIP, radius=40)
    yield Picture("suo.png", (64, 76), padlock(32, 38))
    yield Picture("tuopan1.png", TRAY, tray())
    yield Picture("yizi.png", (500, 520), chair())
    yield Picture("ui_jt.png", (80, 80), arrow())
