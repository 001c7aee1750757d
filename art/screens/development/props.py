"""The development scenes' backdrops, buttons, loose pictures and fonts."""

from cast.stork import standing_stork
from kit import glyph
from kit.faces import little_face
from kit.files import Picture
from kit.fonts import bitmap_font, outline_font
from kit.paint import at, both_sides, clip, faded, flat, glow, gradient, limb, line, mirrored, solid
from kit.palette import CORAL, CREAM, INK, LILAC, MINT, ROSE, SKY, STEEL, SUN, WHITE, WOOD, blend, pale
from kit.scenery import bush, cloud, scatter, sun, tree
from kit.shapes import box, circle, ellipse, polar, polygon
from kit.text import LETTERING_FONT
from kit.things import gold_star, sparkle
from kit.widgets import button, buttons, signed
from minigames.fishing.fish import whale
from screens.hall import duck

# Fixed to the window's bottom edge, and cut off at the top on shorter screens. They are deep in colour, since the
# scenes' labels are white.
STAGE = WIDTH, HEIGHT = (720, 1422)


def theatre():
    """The figures stand 200 above the bottom edge."""
    floor, night = HEIGHT - 270, blend(LILAC.dark, INK, 0.35)
    stars = scatter(20, 100, WIDTH, floor - 300, 148, lambda x, y: sparkle(x + y % 37, y + x % 53, 7 + (x + y) % 7, LILAC.light))
    moon = [glow(170, 600, 110, SUN.light, 0.35), flat(circle(170, 600, 46), pale(SUN.light)), little_face(170, 604, 54, True)]
    clouds = [cloud(x, y, width, pale(LILAC, 0.2)) for x, y, width in ((244, 636, 110), (540, 610, 130), (260, 300, 150))]
    hills = [
        flat(ellipse(170, floor + 20, 290, 130), pale(LILAC.light, 0.25)),
        flat(ellipse(590, floor + 20, 270, 100), pale(LILAC.light, 0.4)),
    ]
    planks = [line(f"M{360 + i * 70} {floor}L{360 + i * 110} {HEIGHT}", pale(WOOD.dark, 0.3), 3) for i in range(-5, 6)]
    drape = f"M0 0H64C70 500 130 760 58 {floor - 190}Q104 {floor - 80} 100 {floor + 24}Q50 {floor + 40} 0 {floor + 24}z"
    folds = line(f"M40 0C44 500 84 760 44 {floor - 190}Q66 {floor - 80} 62 {floor + 30}", ROSE.dark, 4, 0.6)
    curtain = [solid(drape, ROSE, folds, shade=(10, 4), ink=0), limb(f"M0 {floor - 180}q34 4 62 -12", SUN, 14, ink=0)]
    return [
        gradient(box(0, 0, WIDTH, floor), night, blend(night, LILAC.dark, 0.6), LILAC.dark, LILAC.light),
        faded(0.6, stars), moon, faded(0.7, clouds), hills,
        flat(box(0, floor, WIDTH, HEIGHT - floor), pale(WOOD.light, 0.25)), planks, flat(box(0, floor, WIDTH, 8), WOOD.dark, 0.5),
        flat(ellipse(WIDTH / 2, HEIGHT - 202, 200, 44), CREAM.light, 0.65),
        both_sides(WIDTH / 2, curtain),
    ]


def porthole(x, y, *view):
    """`view` is drawn about the middle of the glass."""
    glass = circle(0, 0, 70)
    sky = gradient(glass, pale(SKY.light, 0.35), pale(SKY.light, 0.8))
    rivets = [flat(circle(*polar(0, 0, 78, angle), 3.5), STEEL.dark) for angle in range(0, 360, 45)]
    return at(x, y, solid(circle(0, 0, 86), STEEL, shade=(3, 5), ink=0), clip(glass, sky, view), rivets, scale=0.74)


def upper_wall(y):
    """Only a tall screen reaches it. The middle stays dark, since a row of white buttons may lie anywhere across it."""
    return [
        porthole(114, y, sun(-4, -6, 30), little_face(-4, -3, 36, True), cloud(30, 44, 90)),
        porthole(606, y, cloud(-34, -26, 62), tree(18, 72, 112), bush(-36, 80, 84)),
        faded(0.6, at(360, y + 90, whale(), scale=2.6)),
    ]


def pool():
    """Seen from the side. The surface is 340 above the bottom edge."""
    surface, wall = HEIGHT - 340, blend(SKY.dark, INK, 0.18)
    grout = "".join(f"M{x} 0V{HEIGHT}" for x in range(0, WIDTH, 72)) + "".join(f"M0 {y}H{WIDTH}" for y in range(2, HEIGHT, 72))
    ripples = f"M0 {surface}" + "q30 -16 60 0t60 0" * 6
    colours = (ROSE, SUN, MINT, CREAM)
    flag = polygon((-26, 0), (26, 0), (0, 54), rounding=4)
    flags = [at(x, 724 - (x - 360) ** 2 / 3600, flat(flag, colours[i % 4].light)) for i, x in enumerate(range(40, WIDTH, 64))]
    ring = at(590, 860, line(circle(0, 0, 42), WHITE, 26), line(circle(0, 0, 42), CORAL.light, 26, dashes=(8, 58)))
    ladder = [line(f"M{x} {surface + 190}V{surface - 110}a20 20 0 0 0 -40 0", STEEL.light, 9) for x in (110, 166)]
    rungs = line("".join(f"M110 {surface + y}h56" for y in range(-50, 190, 52)), STEEL.light, 8)
    bubbles = [
        line(circle(x, surface + y, r), WHITE, 3, 0.7)
        for x, y, r in ((210, 250, 12), (236, 206, 7), (560, 270, 15), (596, 220, 9), (574, 176, 6), (420, 300, 8))
    ]
    return [
        gradient(box(0, 0, *STAGE), wall, wall, SKY.dark, SKY.light), line(grout, WHITE, 3, 0.13),
        line("M0 688Q360 760 720 688", WHITE, 3), flags, upper_wall(280), ring, ladder, rungs,
        mirrored(618, duck(618, surface - 16, 1.1)),
        gradient(ripples + f"V{HEIGHT}H0z", pale(MINT.light, 0.3), SKY.light, opacity=0.85), line(ripples, WHITE, 7),
        bubbles,
    ]


def assets():
    yield Picture("development/theatre.jpg", STAGE, theatre())
    yield Picture("development/pool.jpg", STAGE, pool())

    # One scene shows the close button at twice its size, centred 50 above the bottom edge.
    close = (50, 50)
    yield from buttons("CloseNormal.png", "CloseSelected.png", close, CORAL, signed(close, glyph.CLOSE))

    knob = (80, 80)
    yield Picture("ui_ktw_6.png", knob, button(knob, SUN, mirrored(0, signed(knob, glyph.AGAIN))))
    # The star on the nurse's wand is shown at a quarter of its size.
    yield Picture("HelloWorld.png", (400, 400), at(200, 200, gold_star(0, 0, 50), little_face(0, 3, 38), scale=4))
    yield Picture("ui_yw.png", (340, 440), mirrored(170, standing_stork(210, 420, 0.76)))

    yield from bitmap_font("bmfonts/fnt.fnt", "0123456789m", 36)
    yield outline_font("fonts/Marker Felt.ttf", LETTERING_FONT)
