"""The end of a visit: the stork's praise or question, and the list of tools that pays."""

from cast.stork import stork_head
from dialogs.parts import HEADING_Y, board, sparkles, wide_buttons
from kit import glyph
from kit.faces import little_face
from kit.files import Picture
from kit.paint import at, both_sides, clip, flat, inked, line, solid
from kit.palette import CREAM, LEAF, LILAC, MINT, ROSE, SKY, SNOW, STEEL, SUN, WHITE, pale
from kit.shapes import box, circle
from kit.text import caption, lettering
from kit.things import gold_star
from kit.widgets import panel, plaque

PRAISE_PANEL = (540, 520)
MESSAGE = (480, 504)  # Centred 268 above the panel's foot, so that its top is the panel's.
RESULT_PANEL = (640, 830)


def stork_in_a_ring(x, y, tone):
    """Her beak reaches out of the ring, to the left."""
    ring = circle(0, 0, 84)
    neck = solid("M-2 10C8 40 -8 64 -22 96H62C52 62 58 40 52 10z", SNOW, shade=(8, 0))
    scarf = solid("M-6 52Q24 64 58 54L60 76Q22 86 -14 72z", MINT, shade=(0, 5))
    return at(x, y, inked(ring, pale(tone.light, 0.35)), clip(ring, neck, scarf), line(ring), stork_head(22, 2, 0.88))


def praise():
    stars = ((-124, 16, 52, -16), (124, 16, 52, 16), (0, -6, 74, 0))
    confetti = ((44, 136, ROSE), (150, 124, SKY), (336, 126, LEAF), (440, 142, LILAC), (40, 254, LEAF), (176, 272, LILAC),
                (310, 274, ROSE), (444, 250, SKY))
    return [
        plaque(240, HEADING_Y, 372, 88, "Well done!"),
        [at(x, y, flat(box(-9, -5, 18, 10, 4), tone.light), turn=x + y) for x, y, tone in confetti],
        [at(240 + x, 196 + y, gold_star(0, 0, r), little_face(0, 0.04 * r, 0.72 * r), turn=turn) for x, y, r, turn in stars],
        caption("Mum and baby feel great.", 240, 312, 32, fit=420),
    ]


def half_ticked_list(x, y):
    rows = [
        [line(f"M-4 {top}h34", STEEL.dark, 5), line(f"M-34 {top}l7 8l12 -16", LEAF.dark, 6) if done else line(circle(-24, top, 8), STEEL.dark, 4)]
        for top, done in ((-26, True), (6, False), (38, False))
    ]
    paper = [solid(box(-58, -72, 116, 148, 16), LILAC), inked(box(-45, -56, 90, 118, 8), WHITE, 3)]
    return at(x, y, paper, solid(box(-22, -82, 44, 28, 10), SUN, shade=(0, 4)), rows, turn=-8)


def question():
    return [
        plaque(240, HEADING_Y, 372, 88, "Skip ahead?"),
        half_ticked_list(112, 202),
        stork_in_a_ring(346, 198, SKY),
        at(226, 160, lettering("?", 0, 0, 72, SUN.light), turn=-10),
        caption("Leave the other steps?", 240, 312, 32, fit=420),
    ]


def result_board():
    """The list shows through a well that is a little larger than its view."""
    width, _ = RESULT_PANEL
    well = box(38, 96, 566, 396, 26)
    total = box(60, 506, 520, 88, 44)
    cheer = [at(112, 706, gold_star(0, 0, 38), little_face(0, 2, 28), turn=-14), sparkles((70, 652, 12), (158, 760, 10))]
    return [
        panel(4, 30, width - 8, 796, MINT),
        flat(well, CREAM.dark),
        flat(total, pale(SUN.light, 0.45)),
        both_sides(width / 2, cheer),
        plaque(width / 2, 44, 380, 82, "Thank you!", ROSE),
    ]


def tool_card():
    """The tool lies at the left, then its price, then the place of the tick."""
    return [solid(box(4, 8, 267, 118, 24), SNOW, shade=(0, 6), ink=3), flat(box(132, 33, 86, 66, 33), pale(SKY.light, 0.3))]


def assets():
    yield Picture("c_bar.png", PRAISE_PANEL, board(PRAISE_PANEL, ROSE))
    yield Picture("c_zi1.png", MESSAGE, question())
    yield Picture("c_zi2.png", MESSAGE, praise())
    yield from wide_buttons("c_ok1.png", "c_ok2.png", "Yes", glyph.SKIP, SKY)
    yield from wide_buttons("c_done1.png", "c_done2.png", "Done", glyph.TICK)

    yield Picture("jfbar.png", RESULT_PANEL, result_board())
    yield Picture("jfdjbar.png", (274, 132), tool_card())
    yield Picture("duihao.png", (52, 48), at(20, 24, glyph.sign("M-12 1l9 11l15 -22", colour=LEAF.light, width=8)))
    yield Picture("earned.png", (300, 64), lettering("You earned", 150, 30, 46, ROSE.light, fit=284))
    yield from wide_buttons("done1 2.png", "done2 2.png", "Done", glyph.TICK)
