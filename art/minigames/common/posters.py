"""Each game's name plate, its cell in the hub and its rules picture, put together from the game's own drawings.

A cell's scene is drawn on 260 by 250. A rules picture needs no reading: its scene, on 580 by 560, shows the gesture,
and the strip below shows what to go for and what to keep away from.
"""

import math
from typing import Callable, NamedTuple

from kit import glyph
from kit.files import Picture
from kit.paint import at, both_sides, clip, flat, glow, inked, limb, line, solid
from kit.palette import CORAL, INK, LEAF, LILAC, MINT, ROSE, SKINS, SKY, SUN, WHITE, WOOD, Tone, pale
from kit.scenery import cloud
from kit.shapes import box, circle, curve, polar, polygon
from kit.text import lettering
from kit.things import coin, pointing_hand, sparkle
from kit.widgets import button
from minigames import bird_fly, break_out, find_diff, jump, jump_ladder
from minigames.card_memory.cards import card_back, card_face
from minigames.common.hub import CELL, name_strip
from minigames.common.hud import FOLDER, alarm_clock, tap_rings
from minigames.common.lawn import lawn
from minigames.fishing import fish, seaside
from minigames.sorting import playroom, toys
from minigames.whack import moles

RULES = (600, 730)


def tapping(x, y, scale=1.2, turn=-20):
    return [tap_rings(x, y, INK, 1.05), tap_rings(x, y - 2, SUN.light), pointing_hand(x, y, scale, turn)]


def arrow(*points, colour=SUN.light, width=9):
    """Through the points, with its head at the last."""
    (x0, y0), (x1, y1) = points[-2:]
    heading = math.degrees(math.atan2(x1 - x0, y0 - y1))
    head = polygon(*(polar(x1, y1, reach * width, heading + angle) for angle, reach in ((0, 2.2), (115, 1.9), (245, 1.9))),
                   rounding=3)
    return glyph.sign(curve(*points), head, colour, width)


def trail(*points):
    return line(curve(*points), INK, 5, 0.55, dashes=(1, 13))


def badge(x, y, good, scale=1):
    tone, sign = (LEAF, glyph.TICK) if good else (CORAL, glyph.CLOSE)
    return at(x, y, solid(circle(0, 0, 26), tone, shade=(2, 3), ink=3.5), at(0, 0, sign, scale=0.6), scale=scale)


def card(x, y, number=None, scale=1, turn=0):
    """Centred on (x, y); face down without a number."""
    return at(x, y, at(-60, -80, card_face(number) if number else card_back()), scale=scale, turn=turn)


def chest(x, y, toy, scale=1):
    return at(x, y, at(-100, -100, playroom.chest()), at(0, 22, toy(), scale=0.66), scale=scale)


def look_alike(x, y, triple, odd=False, scale=1):
    draw, tone, other_tone = find_diff.TRIPLES[triple]
    return find_diff.tile(x, y, draw(tone if odd else other_tone, odd), scale=scale)


def molehill(x, y, mole):
    """Empty without a mole."""
    return at(x, y, moles.hole(), mole and at(0, -54, mole(), scale=1.15), moles.hole_rim(), scale=0.84)


def cell_lawn():
    return at(-50, -110, lawn(), scale=0.5)


def rules_lawn():
    return at(0, -170, lawn(), scale=0.81)


def waters(surface):
    """680 wide, with the waves at that height and the sand 560 below them."""
    sky = clip(box(0, 0, seaside.WIDTH, seaside.SKY_HEIGHT), seaside.sky())
    return [at(0, surface + 560 - seaside.SEA_HEIGHT, seaside.sea()), at(0, surface - seaside.SKY_HEIGHT, sky)]


def angler(x, y, hook_at, scale=1):
    """The boat, with the tip of its rod at (x, y), and the line down to the hook."""
    hook = at(*hook_at, at(-18, -4, seaside.hook()), scale=scale, turn=math.degrees(math.atan2(x - hook_at[0], hook_at[1] - y)))
    return [line(f"M{x} {y}L{hook_at[0]} {hook_at[1]}", width=3), hook, at(x, y, at(-4, -23, seaside.boat()), scale=scale)]


def brick_wall(left, top, rows, scale):
    """`rows` is one text for each, with a digit for a brick's colour and a dot for a gap."""
    return [
        break_out.brick(left + 48 * scale * i, top + 24 * scale * j, scale, int(mark))
        for j, row in enumerate(rows.split()) for i, mark in enumerate(row) if mark != "."
    ]


# The cells


def ladder_cell():
    steps = [jump_ladder.step_cloud(x, y, 0.85, i) for i, (x, y) in enumerate(((84, 190), (196, 128)))]
    return [at(-30, -170, jump_ladder.sky(), scale=0.42), steps, jump_ladder.bunny(88, 180, 1.12, 2),
            at(200, 88, jump_ladder.carrot(), scale=1.3)]


def bird_cell():
    return [
        at(-10, -160, bird_fly.sky(), scale=0.38), cloud(50, 50, 80), at(0, 186, bird_fly.meadow(), scale=0.6),
        bird_fly.balloon_string(212, 146), bird_fly.balloon(212, 120, 0.8), bird_fly.time_heart(200, 46, 0.8),
        at(98, 122, bird_fly.bird(0, 0, 1.7), turn=-12),
    ]


def jump_cell():
    platforms = [at(x, y, draw())
                 for x, y, draw in ((44, 62, jump.doughnut), (216, 52, jump.smiling_star), (214, 160, jump.toadstool))]
    return [at(0, 0, jump.stalks(), scale=0.41), at(0, -190, jump.pond(), scale=0.41), platforms, jump.frog(124, 122, 1.6)]


def break_out_cell():
    return [
        at(-10, -150, break_out.space(), scale=0.39), brick_wall(36, 30, "0000 1111 23.2", 1.3),
        trail((120, 168), (150, 126)), break_out.ball(158, 114, 1.6), break_out.paddle(116, 188, 1.15),
        break_out.rocket(226, 152, 0.7, 20),
    ]


def fishing_cell():
    catch = [at(128, 168, fish.clownfish(), scale=0.95), at(218, 160, fish.pufferfish(), scale=0.62)]
    return [at(-20, 0, waters(240), scale=0.45), angler(50, 32, (50, 132), 0.88), catch]


def find_diff_cell():
    lens = [limb("M46 46l26 26", CORAL, 16), line(circle(0, 0, 62), INK, 18), line(circle(0, 0, 62), SUN.light, 10)]
    others = [look_alike(x, y, 0, scale=0.66) for x, y in ((58, 56), (58, 156), (158, 56))]
    found = [flat(circle(0, 0, 62), WHITE), at(0, 0, find_diff.teddy(WOOD, True), scale=0.92)]
    return [cell_lawn(), others, at(168, 128, found, lens)]


def card_cell():
    return [cell_lawn(), card(130, 84, None, 0.85), card(72, 128, 14, 0.85, -13), card(188, 128, 14, 0.85, 13),
            sparkle(34, 34, 14), sparkle(228, 36, 12)]


def sorting_cell():
    return [
        cell_lawn(), chest(66, 152, toys.duck, 0.62), chest(194, 152, toys.car, 0.62),
        at(68, 62, toys.duck(), scale=0.85, turn=-12), at(190, 56, toys.car(), scale=0.9, turn=12),
    ]


# The rules


def ladder_rules():
    places = [(80 + 140 * i, 350 - 70 * i) for i in range(4)]
    steps = [jump_ladder.step_cloud(x, y, 1.1, i, stormy=i == 2) for i, (x, y) in enumerate(places)]
    keys = [at(x, 400, button((184, 144), tone, jump_ladder.hop_sign(hops), radius=44))
            for x, tone, hops in ((96, SKY, 1), (300, ROSE, 2))]
    return [
        at(0, -220, jump_ladder.sky(), scale=0.81), steps, jump_ladder.bunny(72, 346, 1.05), jump_ladder.bomb(360, 180),
        at(220, 250, jump_ladder.carrot(), scale=1.2), at(500, 110, jump_ladder.strawberry(), scale=1.2),
        arrow((118, 216), (150, 176), (180, 174), (200, 198), colour=SKY.light), lettering("1", 160, 132, 56, SKY.light),
        arrow((240, 200), (290, 92), (400, 42), (464, 62), colour=ROSE.light), lettering("2", 290, 48, 56, ROSE.light),
        keys, tapping(470, 440, 1.05),
    ]


def bird_rules():
    """A finger held down on the left, where she climbs, and lifted on the right, where she sinks."""
    return [
        at(0, -310, bird_fly.sky(), scale=0.81), at(0, 460, bird_fly.meadow(), scale=0.92),
        line("M290 20V540", WHITE, 6, dashes=(12, 16)),
        arrow((40, 290), (96, 256), (132, 210), colour=LEAF.light), at(180, 140, bird_fly.bird(0, 0, 1.4), turn=-24),
        bird_fly.time_heart(250, 56),
        arrow((330, 76), (384, 96), (418, 140), colour=SKY.light), at(476, 212, bird_fly.bird(0, 0, 1.4, 2), turn=22),
        tapping(120, 350, 1.4), line(circle(380, 350, 26), WHITE, 5, dashes=(7, 10)), pointing_hand(440, 392, 1.3, -20),
        line("M402 372l12 12M416 356l16 12", INK, 4),
    ]


def jump_rules():
    places = ((110, 300, jump.toadstool), (300, 250, jump.pumpkin), (470, 170, jump.doughnut), (500, 60, jump.smiling_star),
              (110, 90, jump.melon))
    screen = [inked(box(-40, -62, 80, 120, 8), pale(SKY.light), 3), jump.frog(0, 0, 0.6)]
    grip = "M-124 170L-100 84Q-104 40 -74 16L-48 2C-30 -6 -22 14 -36 24L-54 38Q-40 70 -56 104L-72 180z"
    phone = [solid(box(-50, -76, 100, 152, 18), LILAC), screen,
             both_sides(0, solid(grip, SKINS[0], line("M-130 150L-50 168", SKY.light, 76)))]
    return [
        at(0, 0, jump.stalks(), scale=0.91), at(0, -440, jump.pond(), scale=0.91),
        [at(x, y, draw(), scale=1.3) for x, y, draw in places],
        trail((120, 256), (190, 170), (260, 176), (290, 214)), trail((310, 214), (330, 160)), jump.frog(350, 100, 1.35, 2),
        at(290, 440, phone, turn=16), both_sides(290, arrow((196, 372), (150, 392), (120, 434), width=11)),
    ]


def break_out_rules():
    return [
        at(0, -300, break_out.space(), scale=0.81), brick_wall(54, 44, "00000000 11111111 22222.22 33.....3", 1.4),
        trail((90, 230), (270, 392)), trail((280, 392), (392, 176)), break_out.ball(398, 160, 1.7),
        sparkle(396, 116, 22, SUN.light),
        break_out.paddle(290, 418, 1.3), both_sides(290, arrow((216, 486), (110, 486), width=11)), pointing_hand(282, 444, 1, -8),
    ]


def fishing_rules():
    shoal = [at(x, y, draw(), scale=scale)
             for x, y, draw, scale in ((170, 410, fish.clownfish, 1.3), (480, 250, fish.turtle, 1.1), (80, 230, fish.sardine, 0.9))]
    swing = both_sides(290, arrow((274, 206), (236, 200), (200, 182), colour=WHITE, width=7))
    return [
        at(0, 0, waters(156), scale=0.86), shoal, at(250, 474, seaside.oyster(1)), angler(290, 44, (196, 320), 1.1), swing,
        tapping(430, 370, 1.4),
    ]


def find_diff_rules():
    others = [look_alike(x, y, 1, scale=1.45) for x, y in ((180, 150), (400, 150), (180, 370))]
    return [rules_lawn(), glow(400, 370, 170, SUN.light), others, look_alike(400, 370, 1, True, 1.45), badge(494, 278, True, 1.3),
            tapping(456, 430, 1.1, -30)]


def card_rules():
    faces = {(0, 0): 14, (2, 1): 14}
    cards = [card(130 + 160 * i, 150 + 214 * j, faces.get((i, j)), 1.2) for j in range(2) for i in range(3)]
    return [rules_lawn(), glow(130, 150, 150, SUN.light), glow(450, 364, 150, SUN.light), cards, badge(196, 62, True),
            badge(516, 276, True), tapping(476, 438, 1.05, -30)]


def sorting_rules():
    pile = [at(0, -120 * i, toy()) for i, toy in enumerate((toys.duck, toys.car, toys.duck, toys.car))]
    return [
        rules_lawn(), at(290, 330, playroom.chute(), pile, scale=0.95), chest(96, 440, toys.duck, 0.85),
        chest(484, 440, toys.car, 0.85),
        arrow((200, 270), (130, 270), (98, 326), width=12), pointing_hand(300, 380, 1.3, -12),
        arrow((282, 428), (214, 428), width=9),
    ]


def whack_rules():
    risen = {(0, 0): moles.clock_mole, (1, 1): moles.coin_mole, (2, 0): moles.bomb_mole, (0, 2): moles.rich_mole}
    hills = [molehill(104 + 186 * i, 146 + 158 * j, risen.get((i, j))) for j in range(3) for i in range(3)]
    return [rules_lawn(), hills, tapping(330, 280, 1.3, -30)]


def pair(first, second):
    return [card(-40, 0, first, 0.6, -6), card(40, 0, second, 0.6, 6)]


def row(*things):
    """Side by side about the origin."""
    return [at(70 * i - 35 * (len(things) - 1), 0, thing) for i, thing in enumerate(things)]


class Game(NamedTuple):
    name: str
    tone: Tone
    cell: Callable | None
    rules: Callable
    good: list  # These two are drawn about the origin, within 210 by 110.
    bad: list | None = None


GAMES = (
    Game("Cloud Hop", ROSE, ladder_cell, ladder_rules, row(jump_ladder.carrot(), jump_ladder.cupcake(), jump_ladder.cherries()),
         [jump_ladder.step_cloud(0, 22, 0.9, stormy=True), jump_ladder.bomb(0, -6)]),
    Game("Fly, Birdie!", SKY, bird_cell, bird_rules, [bird_fly.time_heart(-44, 0), bird_fly.balloon(44, 0)],
         [bird_fly.balloon(-56, 0, black=True), bird_fly.thundercloud(44, 2, 0.75)]),
    Game("Frog Jump", LEAF, jump_cell, jump_rules, row(jump.toadstool(), jump.pumpkin(), jump.doughnut()),
         [at(-30, 0, jump.frog(0, 0, 0.85, 3), turn=160), arrow((50, -34), (50, 22), colour=CORAL.light)]),
    Game("Brick Pop", LILAC, break_out_cell, break_out_rules,
         row(break_out.brick(0, 0, 1.3), at(-32, -32, break_out.bubble(SUN, break_out.rocket(0, 0, 0.62, 35))),
             break_out.brick(0, 0, 1.3, 3)),
         [break_out.paddle(-34, 0, 0.8), arrow((58, -40), (58, -6), colour=CORAL.light, width=7), break_out.ball(58, 32, 1.3)]),
    Game("Fishing", SKY, fishing_cell, fishing_rules,
         [at(-160, 0, fish.goldfish()), at(-50, 0, fish.whale()), at(8, -44, seaside.oyster(1)), at(164, 0, fish.golden(11, 0))]),
    Game("Odd One Out", SUN, find_diff_cell, find_diff_rules, look_alike(0, 0, 1, True, 0.7),
         [look_alike(x, 0, 1, scale=0.7) for x in (-52, 52)]),
    Game("Pairs", CORAL, card_cell, card_rules, pair(14, 14), pair(14, 4)),
    Game("Tidy Up", MINT, sorting_cell, sorting_rules, [at(-56, 0, toys.duck(), scale=0.7), chest(44, 0, toys.duck, 0.52)],
         [at(-56, 0, toys.duck(), scale=0.7), chest(44, 0, toys.car, 0.52)]),
    Game("Peekaboo", ROSE, None, whack_rules, [coin(-42, 0, 32), alarm_clock(42, 2)], jump_ladder.bomb(0, 8, 1.1)),
)


def framed(x, y, size, radius, *scene):
    window = box(0, 0, *size, radius)
    return at(x, y, clip(window, scene), line(window))


def cell(game):
    return [framed(18, 17, (260, 250), 33, game.cell()), name_strip(148, 262), lettering(game.name, 148, 259, 32, fit=204)]


def verdict(left, width, good, things):
    plate = solid(box(left, 596, width, 122, 34), pale(LEAF if good else CORAL, 0.68), shade=(0, 5), ink=3.5)
    return [plate, at(left + width / 2 + 8, 657, things), badge(left + 22, 606, good)]


def rules(game):
    if game.bad:
        strip = [verdict(10, 282, True, game.good), verdict(308, 282, False, game.bad)]
    else:
        strip = verdict(10, 580, True, game.good)
    return [framed(10, 8, (580, 560), 36, game.rules()), strip]


def assets():
    for number, game in enumerate(GAMES, 1):
        yield Picture(f"{FOLDER}name{number}.png", (400, 84), lettering(game.name, 204, 33, 54, game.tone.light, fit=370))
        yield Picture(f"{FOLDER}remind{number}.png", RULES, at(9, 8, rules(game), scale=0.97))
        if game.cell:
            yield Picture(f"{FOLDER}game{number}.png", CELL, cell(game))
