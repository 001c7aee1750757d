"""The news that the coins are too few, and the dialog that gives more for a video."""

from dialogs.coins import too_few_coins
from dialogs.parts import HEADING_Y, arrow, board, close_buttons, coin_heap, coin_stack, heading, sparkles, wide_buttons
from kit import glyph
from kit.files import Picture
from kit.paint import at, both_sides, clip, flat, glow, inked, limb, line, solid
from kit.palette import CORAL, CREAM, LEAF, MINT, ROSE, SKY, SUN, WHITE, WOOD, pale
from kit.scenery import cloud
from kit.shapes import box, circle, ellipse
from kit.text import caption, lettering
from kit.widgets import plaque
from screens.host_offers import television

SHORTAGE_PANEL = (560, 528)
COINS_PANEL = (564, 538)


def cartoon_on_television(x, y):
    """About 170 by 170."""
    screen = box(-68, -44, 112, 88, 18)
    show = [flat(screen, pale(SKY.light, 0.35)), clip(screen, flat(ellipse(-12, 58, 90, 30), LEAF.light), cloud(-50, -26, 44))]
    aerial = both_sides(0, line("M0 -58L-26 -84"), inked(circle(-28, -86, 7), SUN.light, 3))
    return at(
        x, y,
        aerial, both_sides(0, limb("M-46 54l-8 16", WOOD, 8)), solid(box(-82, -58, 164, 116, 28), CORAL),
        show, line(screen), at(-14, 0, glyph.PLAY, scale=0.9),
        [inked(circle(62, top, 8), CREAM.light, 3) for top in (-26, -2)], line("M55 20h14M55 30h14", width=3),
    )


def video_pays_coins():
    return [
        cartoon_on_television(94, 156), arrow(228, 160, 0.8), coin_heap(356, 224),
        lettering("+100", 358, 92, 46, SUN.light), sparkles((284, 112, 11), (428, 136, 13)),
        caption("Watch a video to win coins!", 220, 266, 32, fit=430),
    ]


def assets():
    yield from close_buttons("ui_gban_1.png", "ui_gban_2.png")

    yield Picture("ui_jbuz_1.png", SHORTAGE_PANEL, board(SHORTAGE_PANEL, MINT, glow(280, 190, 160, WHITE)))
    yield heading("ui_jbuz_6.png", "Oh dear!", ROSE)
    for name, advice in (("ui_wz_1.png", "Shall we get some more?"), ("ui_wz_2.png", "Save up and come back!")):
        yield Picture(name, (440, 340), at(0, 24, too_few_coins(advice)))
    yield from wide_buttons("ui_tcba_5.png", "ui_tcba_6.png", "OK", glyph.TICK)

    savings = both_sides(282, coin_stack(66, 514, 5, 26), coin_stack(110, 520, 2, 26))
    yield Picture("ui_azjmb.png", COINS_PANEL, board(COINS_PANEL, SUN, savings),
                  plaque(282, HEADING_Y, 372, 88, "Free coins", ROSE))
    yield Picture("ui_azwz.png", (440, 300), at(0, 8, video_pays_coins()))
    yield from wide_buttons("ui_get_1.png", "ui_get_2.png", "Watch", at(0, 0, television(), scale=0.9))
