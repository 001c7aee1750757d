"""What greets and celebrates: the welcome's words, the level banner, and the balloons with wings."""

from cast.babies import baby_head
from dialogs.level_up import banner, rosette
from dialogs.parts import rays
from kit.faces import little_face
from kit.files import Picture
from kit.paint import at, both_sides, flat, inked, line, merged, shine, solid, trinket
from kit.palette import LEAF, ROSE, SKY, SNOW, SUN, WHITE
from kit.shapes import blob, circle, ellipse, heart, polygon
from kit.text import caption, lettering
from kit.things import gold_star, love_heart
from screens.title import game_pad
from minigames.common.pop_ups import confetti, happy_star

SPEECH = (344, 132)
BALLOON = (180, 268)  # The outer two fly 90 from the edges of a narrow screen.
ROUND = "M0 -76C82 -76 76 44 0 70C-76 44 -82 -76 0 -76z"
TEDDY = [circle(0, 9, 61), circle(-42, -46, 23), circle(42, -46, 23)]

# Each balloon's shapes, with its knot at (0, 70), its tone, and where its shine lies.
BALLOONS = (
    ([ROUND], SKY, (-42, -28)),
    ([heart(0, 8, 66)], ROSE, (-52, -14)),
    (TEDDY, SUN, (-44, -8)),
    ([circle(0, 6, 63)], LEAF, (-46, -12)),
)


def speech(picture, first_line, second_line):
    return [at(56, 64, picture), caption(first_line, 226, 44, 32, fit=224), caption(second_line, 226, 84, 32, fit=224)]


def speeches():
    greeting = [love_heart(0, 2, 46), little_face(0, -2, 46)]
    yield speech(greeting, "Hello, doctor!", "How are you?")
    yield speech(baby_head(1, -4, 0, 0.27), "Please look", "after my baby!")
    yield speech(at(0, -2, game_pad(), turn=-8), "Shall we play", "a game?")


def crown(x, y):
    points = polygon((-24, 18), (-30, -14), (-13, -1), (0, -22), (13, -1), (30, -14), (24, 18), rounding=4)
    return at(x, y, trinket(points, SUN, flat(heart(0, 7, 7), ROSE.dark)))


def level_banner():
    """The game writes the level 12 to the right of the middle."""
    tails = both_sides(0, at(-44, 60, solid(polygon((-30, 0), (30, 0), (30, 130), (0, 106), (-30, 130), rounding=4), SKY), turn=18))
    face = [lettering("Lv", -48, 3, 38, SUN.light), crown(0, -52),
            [gold_star(x, y, radius) for x, y, radius in ((-30, 48, 12), (0, 56, 16), (30, 48, 12))]]
    bits = confetti((-230, -20), (236, -14), (-150, 130), (160, 136), (-250, 110), (254, 104), (-130, -50), (134, -54))
    return [at(300, 270, tails, rosette(122, ROSE), face, bits, both_sides(0, happy_star(-186, 46, 46, -14))), at(0, 4, banner())]


def wing(lift):
    feathers = [blob((0, 6), (-22, -22), (-46, -26), (-34, 2)), blob((0, 10), (-24, -4), (-44, 2), (-24, 18))]
    return at(-50, 0, merged(feathers, SNOW, shade=(0, 4), ink=3.5), turn=lift)


def balloon(shapes, tone, gleam, wings_up):
    sway = 16 if wings_up else -16
    string = line(f"M0 76q{sway} 26 0 52t0 52t0 46", width=3.5)
    return at(
        90, 68,
        string, both_sides(0, wing(10 if wings_up else -34)), inked(polygon((0, 62), (13, 84), (-13, 84), rounding=3), tone.dark),
        merged(shapes, tone, shade=(7, 8)), at(*gleam, shine("M0 0q4 -16 17 -22", 7)),
        both_sides(0, flat(ellipse(-27, 16, 7, 4.5), WHITE)), little_face(0, 8, 62),  # White keeps the cheeks pink.
        scale=0.82,
    )


def assets():
    for number, words in enumerate(speeches(), 1):
        yield Picture(f"MiniGameTip/ui_dhnr{number}.png", SPEECH, words)

    yield Picture("ui_xzg.png", (600, 600), at(300, 300, rays(298)))
    yield Picture("ui_update_1.png", (600, 540), level_banner())

    for index, look in enumerate(BALLOONS):
        for frame, wings_up in ((1, True), (2, False)):
            yield Picture(f"common/ui_qiqiu_{2 * index + frame}.png", BALLOON, balloon(*look, wings_up))
