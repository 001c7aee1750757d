"""What greets and celebrates: the welcome's words, the level banner, and the balloons with wings."""

from cast.babies import baby_head
from dialogs.level_up import banner, rosette
from dialogs.parts import *
from minigames.common.pop_ups import confetti, happy_star

SPEECH = (344, 132)
BALLOON = (180, 268)  # The outer two fly 90 from the edges of a narrow screen.
ROUND = "M0 -76C82 -76 76 44 0 70C-76 44 -82 -76 0 -76z"

# Each balloon's shape, with its knot at (0, 70), and its tone.
BALLOONS = ((ROUND, SKY), (heart(0, 8, 68), ROSE), (circle(0, 6, 63), SUN), (ROUND, LEAF))


def speech(picture, first_line, second_line):
    return [at(56, 64, picture), caption(first_line, 226, 44, 32, fit=224), caption(second_line, 226, 84, 32, fit=224)]


def speeches():
    greeting = [love_heart(0, 2, 46), little_face(0, -2, 46)]
    yield speech(greeting, "Hello, doctor!", "How are you?")
    yield speech(baby_head(1, -4, 0, 0.27), "Please look", "after my baby!")
    yield speech(at(0, -2, game_pad(), turn=-8), "Shall we play", "a game?")


def level_banner():
    """The game writes the level 12 to the right of the middle."""
    tails = both_sides(0, at(-44, 60, solid(polygon((-30, 0), (30, 0), (30, 130), (0, 106), (-30, 130), rounding=4), SKY), turn=18))
    plate = [inked(box(-76, -36, 152, 72, 36), ROSE.light, 3), lettering("Lv", -44, 2, 32, SUN.light)]
    bits = confetti((-230, -20), (236, -14), (-150, 130), (160, 136), (-250, 110), (254, 104), (-130, -50), (134, -54))
    return [at(300, 270, tails, rosette(122, ROSE), plate, bits, both_sides(0, happy_star(-186, 46, 46, -14))), at(0, 4, banner())]


def wing(lift):
    feathers = [blob((0, 6), (-22, -22), (-46, -26), (-34, 2)), blob((0, 10), (-24, -4), (-44, 2), (-24, 18))]
    return at(-50, 0, merged(feathers, SNOW, shade=(0, 4), ink=3.5), turn=lift)


def balloon(shape, tone, wings_up):
    sway = 16 if wings_up else -16
    string = line(f"M0 76q{sway} 26 0 52t0 52t0 46", width=3.5)
    return at(
        90, 68,
        string, both_sides(0, wing(24 if wings_up else -30)), inked(polygon((0, 62), (13, 84), (-13, 84), rounding=3), tone.dark),
        solid(shape, tone, shade=(7, 8)), little_face(0, 8, 62), clip(shape, shine("M-44 -30q6 -18 22 -24", 7)),
        scale=0.82,
    )


def assets():
    for number, words in enumerate(speeches(), 1):
        yield Picture(f"MiniGameTip/ui_dhnr{number}.png", SPEECH, words)

    yield Picture("ui_xzg.png", (600, 600), at(300, 300, rays(298)))
    yield Picture("ui_update_1.png", (600, 540), level_banner())

    for index, (shape, tone) in enumerate(BALLOONS):
        for frame, wings_up in ((1, True), (2, False)):
            yield Picture(f"common/ui_qiqiu_{2 * index + frame}.png", BALLOON, balloon(shape, tone, wings_up))
