"""Sorting: toys come down a chute and are swept into their chests."""

from kit.files import Picture
from kit.paint import at, both_sides, flat, inked, line, solid
from kit.palette import CORAL, INK, LEAF, ROSE, SKY, SNOW, SUN, WHITE, WOOD
from kit.shapes import box, circle, ellipse, heart, polygon, star
from kit import sound
from minigames.sorting.toys import TOYS

FOLDER = "MiniGames/Sorting/"
TOY = 120  # Also the step from one toy of the pile to the next.
CHEST = (200, 200)


def chute():
    """About the toy to be sorted. The tube holds three more, and the pillar reaches the bottom of the tallest screen."""
    tube = box(-66, -432, 132, 372)
    arrow = solid(polygon((-111, 0), (-80, -32), (-80, 32), rounding=8), LEAF, shade=(0, 5))
    return [
        solid(box(-34, 70, 68, 250), SNOW, [line(f"M-40 {y}l80 -36", ROSE.light, 16) for y in range(110, 360, 44)], shade=(8, 0)),
        flat(tube, WHITE, 0.6), flat(box(48, -432, 18, 372), SKY.light, 0.25), line(tube),
        solid(polygon((-94, -470), (94, -470), (70, -424), (-70, -424), rounding=8), SKY, shade=(0, 8)),
        [flat(star(x, -449, 10), WHITE) for x in (-44, 0, 44)],
        both_sides(0, arrow),
        solid(box(-76, -72, 152, 152, 30), SUN, shade=(4, 6)), inked(box(-64, -62, 128, 126, 20), WHITE, 3),
    ]


def chest():
    """The game sticks a toy's picture, 72 across, on (100, 120)."""
    planks = line("M10 102H190M10 144H190", WOOD.dark, 3)
    return [
        flat(ellipse(100, 188, 94, 10), INK, 0.12),
        solid("M22 58V30Q22 6 48 6H152Q178 6 178 30V58z", CORAL, flat(heart(100, 23, 10), WHITE)),
        inked(polygon((26, 40), (174, 40), (190, 64), (10, 64), rounding=4), "#8A5A44"),
        solid(box(14, 60, 172, 128, 14), WOOD, planks), solid(box(6, 56, 188, 18, 8), CORAL, shade=(0, 5)),
        inked(box(52, 76, 96, 92, 20), WHITE, 3.5),
        both_sides(100, [flat(circle(30, y, 3.5), WOOD.dark) for y in (88, 123, 164)]),
    ]


def assets():
    yield Picture(FOLDER + "kuang.png", (224, 948), at(112, 474, chute()))
    yield Picture(FOLDER + "xiangzi.png", CHEST, chest())
    for kind, draw in enumerate(TOYS, 1):
        yield Picture(f"{FOLDER}d{kind}.png", (TOY, TOY), at(TOY / 2, TOY / 2, draw()))

    for number, notes in enumerate(("C5 G5", "E5 C6", "G5 E6"), 1):
        yield sound.Sound(f"slRight{number}.mp3", sound.run(lambda hertz: sound.marimba(hertz, 0.2), notes, 0.06))
    yield sound.Sound("slWrong.mp3", sound.blip(0.24, 300, 220, 250, 190, overtones=sound.HOLLOW))
