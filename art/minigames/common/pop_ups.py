"""The pause screen, game over, the two results, and the stage, prop and gem pop-ups."""

import math

from kit import glyph
from kit.faces import bead_eye, cheek, little_face, smile
from kit.files import Picture
from kit.paint import at, both_sides, faded, flat, glow, line, merged, shine, solid
from kit.palette import CORAL, CREAM, INK, LEAF, LILAC, MINT, ROSE, SKY, SNOW, STEEL, SUN, WHITE, Tone, pale
from kit.scenery import cloud
from kit.shapes import box, circle, ellipse, polygon, star
from kit.text import caption, lettering
from kit.things import coin, gift, gold_star, love_heart, padlock
from kit.widgets import button, buttons, digits, panel, plaque, signed, worded
from minigames.common.hud import BEST_HEADING, FOLDER, SCORE_HEADING, edge_buttons, goal_flag, heading
from screens.title import game_pad

WIDE = (300, 112)


def wide_buttons(name, tone, words, sign):
    return buttons(f"{FOLDER}{name}1.png", f"{FOLDER}{name}2.png", WIDE, tone, worded(WIDE, words, sign))


def well(x, bottom, width=240, height=42):
    """The dent in a panel in which a number stands."""
    return flat(box(x - width / 2, bottom - height - 4, width, height + 8, 40), CREAM.dark)


def happy_star(x, y, radius, turn=0):
    return at(x, y, gold_star(0, 0, radius), little_face(0, 0.06 * radius, 0.74 * radius), turn=turn)


def confetti(*places):
    tones = (ROSE, SKY, LEAF, LILAC, SUN)
    bits = (box(-9, -4, 18, 8, 4), circle(0, 0, 6), star(0, 0, 10))
    return [at(x, y, flat(bits[i % 3], tones[i % 5].light), turn=47 * i) for i, (x, y) in enumerate(places)]


def gem(x, y, scale=1):
    """About 56 by 48."""
    outline = polygon((-15, -21), (15, -21), (27, -6), (0, 23), (-27, -6), rounding=3)
    facets = [flat("M-30 -6H30V-24H-30z", WHITE, 0.35), line("M-27 -6H27M-7 -21l-4 15L0 23L11 -6L7 -21", WHITE, 2.5, 0.8)]
    return at(x, y, solid(outline, SKY, facets, shade=(5, 0), ink=3.5), scale=scale)


def spinning_coin(frame):
    """Half a turn in eight frames: both sides of a coin are alike."""
    angle = math.pi * frame / 8
    width, depth = max(abs(math.cos(angle)), 0.14), 4 * math.sin(angle) * (1 if frame < 5 else -1)
    rim = merged([ellipse(depth, 0, 32 * width, 32), ellipse(-depth, 0, 32 * width, 32)], Tone(SUN.dark, SUN.dark), ink=2.5)
    return at(38, 40, rim, at(-depth, 0, coin(0, 0, 32), scale=(width, 1)))


def pause_panel():
    snores = [lettering("z", x, y, size, SKY.light) for x, y, size in ((342, 56, 34), (376, 30, 46))]
    return [panel(0, 90, 460, 446, LILAC), cloud(230, 70, 200, ink=4), little_face(232, 84, 76, asleep=True), snores]


def piggy_bank(x, y):
    """Centred on (x, y); about 170 by 130."""
    legs = [solid(box(left, 30, 26, 34, 10), ROSE, shade=(3, 3)) for left in (-44, 14)]
    snout = [solid(box(52, -12, 30, 36, 13), pale(ROSE, 0.25), shade=(3, 3)), line("M64 1v9M72 1v9", width=3)]
    return at(
        x, y,
        line("M-64 -4c-22 6 -26 -18 -12 -18c10 0 2 22 -14 14"), legs, coin(-10, -58, 22),
        solid(ellipse(0, 0, 68, 53), ROSE, shade=(6, 7)),
        solid(polygon((16, -40), (42, -66), (50, -28), rounding=8), ROSE, shade=(3, 0)),
        line("M-28 -41q18 -6 34 -2", width=6), shine("M-52 -10q4 -14 14 -20"), snout, bead_eye(34, -12, 6), cheek(28, 10, 10),
        smile(42, 26, 14, 3),
    )


def result_panel():
    stars = [happy_star(152, 60, 32, -16), happy_star(328, 60, 32, 16), happy_star(240, 52, 42)]
    bits = confetti((70, 130), (410, 122), (58, 214), (424, 230), (80, 300), (402, 316), (66, 400), (418, 410))
    savings = [coin(x, y, 21) for x, y in ((104, 520), (84, 552), (124, 554), (380, 522), (360, 554), (400, 552))]
    return [
        panel(0, 44, 480, 596, SKY), bits, well(240, 179), well(240, 288),
        flat(box(136, 318, 208, 86, 43), pale(SUN.light, 0.55)),
        stars, flat(ellipse(240, 572, 170, 13), CREAM.dark), savings, piggy_bank(240, 508),
    ]


def unlock_panel():
    rows = ((heading(0, 0, goal_flag(0, 2, 0.85), "Goal"), 223), (SCORE_HEADING, 346), (BEST_HEADING, 468))
    return [panel(0, 74, 540, 606, MINT), [[at(270, bottom - 68, title), well(270, bottom)] for title, bottom in rows]]


def gem_offer():
    return [
        well(272, 69, 150), gem(168, 48, 0.9), padlock(100, 44, 0.9),
        caption("Unlock it, or play a game!", 210, 116, 28),
    ]


def assets():
    cross = signed((76, 76), glyph.CLOSE)
    yield from edge_buttons("x1.png", "x2.png", (100, 80), 12, CORAL, cross)
    yield from edge_buttons("re1.png", "re2.png", (344, 120), 22, LEAF, worded(WIDE, "Again", glyph.AGAIN))
    yield from edge_buttons("quit1.png", "quit2.png", (344, 120), 22, ROSE, worded(WIDE, "Games", glyph.HOME))
    for name, tone, words, sign in (
        ("ok", LEAF, "OK", glyph.TICK), ("done", LEAF, "Done", glyph.TICK),
        ("win", LEAF, "Win it", glyph.PLAY), ("play", LEAF, "Play", glyph.PLAY),
    ):
        yield from wide_buttons(name, tone, words, sign)

    yield Picture(FOLDER + "dbar.png", (280, 74), plaque(140, 37, 274, 68))
    yield Picture(FOLDER + "pause.png", (220, 64), at(38, 29, glyph.PAUSE, scale=0.62), lettering("Pause", 128, 27, 42))
    yield Picture(FOLDER + "pbar.png", (460, 620), pause_panel())

    yield Picture(FOLDER + "newpannel.png", (520, 520), panel(0, 96, 520, 390),
                  confetti((70, 290), (452, 280), (62, 396), (460, 392)))
    yield Picture(FOLDER + "gameOver.png", (400, 100), plaque(200, 50, 392, 92, "Game over"))
    praise = lettering("Well played!", 210, 70, 46, SUN.light, fit=260)
    yield Picture(FOLDER + "newzi.png", (420, 120), happy_star(38, 70, 34, -14), happy_star(382, 70, 34, 14), praise)

    yield Picture(FOLDER + "gfbar.png", (480, 640), result_panel())
    for frame in range(8):
        yield Picture(f"{FOLDER}jb0{frame + 1}.png", (76, 76), spinning_coin(frame))
    yield from digits(FOLDER + "hs_{}.png", (44, 56), SUN)

    yield Picture(FOLDER + "ui_jstkt.png", (540, 720), unlock_panel())
    yield Picture(FOLDER + "success.png", (600, 130), plaque(300, 58, 480, 108, "You did it!", LEAF),
                  both_sides(300, happy_star(58, 62, 54, -14)))
    yield Picture(FOLDER + "failed.png", (600, 130), plaque(300, 58, 480, 108, "So close!"),
                  both_sides(300, at(58, 60, love_heart(0, 0, 42), turn=-14)))

    stage = [well(308, 268, 190, 60), lettering("No.", 264, 240, 42, INK, outline=None), goal_flag(148, 234, 2)]
    yield Picture(FOLDER + "tanchukuang1.png", (480, 440), panel(0, 110, 480, 330, SUN), stage)
    yield Picture(FOLDER + "lzi.png", (300, 100), plaque(150, 44, 292, 82, "Stage"))
    yield from digits(FOLDER + "shuzi2-{}.png", (44, 60), SKY)
    yield from buttons(FOLDER + "mok1.png", FOLDER + "mok2.png", (200, 84), LEAF, worded((200, 84), "OK", glyph.TICK))

    prize = [at(130, 176, game_pad(), scale=1.3), at(250, 166, glyph.FORWARD, scale=0.9), glow(364, 166, 96, SUN.light, 0.7),
             gift(364, 166, 1.25)]
    yield Picture(FOLDER + "mb1.png", (500, 500), panel(0, 20, 490, 430), prize)

    yield Picture(FOLDER + "mb.png", (540, 800), panel(10, 24, 520, 730, LILAC))
    yield Picture(FOLDER + "ZI2.png", (260, 56), lettering("Your gems", 130, 22, 40, SKY.light))
    yield Picture(FOLDER + "tiao1.png", (360, 88), solid(box(3, 10, 354, 68, 34), SNOW, shade=(0, 5)), gem(46, 44))
    yield Picture(FOLDER + "ZI1.png", (420, 150), gem_offer())
    unlock = worded(WIDE, "Unlock", padlock(0, 0, 0.85))
    yield from buttons(FOLDER + "unlock1.png", FOLDER + "unlock2.png", WIDE, SKY, unlock)
    yield Picture(FOLDER + "unlock3.png", WIDE, button(WIDE, STEEL, faded(0.45, unlock)))
