"""The ultrasound and the blood test, and the lens and joystick that they share."""

import random

from kit.faces import bead_eye, cheek, laugh, little_face
from kit.files import BACKDROP, Picture
from kit.paint import at, both_sides, clip, flat, glow, gradient, inked, limb, line, merged, shine, solid
from kit.palette import BERRY, CORAL, INK, LEAF, LILAC, ROSE, SKY, STEEL, SUN, WHITE, Tone, pale
from kit.shapes import arc, blob, box, circle, ellipse, heart, polar, polygon
from kit.things import sparkle
from kit.sound import Sound, contour, swell, tone
from rooms.parts import grid

DUSK = "#3D2A8F"
LENS_SHADE = "#4A1FB4"  # Violet enough that the pink of the blood test does not turn grey under it.
ECHO = Tone("#E4F4FF", "#A3CCF2")  # How a baby shows on the scan.
ECHO_LINE = "#5C7FCB"

LENS = (520, 520)
LENS_CENTRE = (264, 244)  # Between the two viewers' anchors.
LENS_RADIUS = 168
GLASS = 2 * (LENS_RADIUS + 25) + 2  # The rim's outer edge, and a pixel's blur.
PLASMA = (720, 1422)


def rim(radius):
    """The ring round the glass. Its ink reaches 25 beyond the radius."""
    r = radius
    return [
        line(circle(0, 0, r + 10), INK, 30), line(circle(0, 0, r + 10), SUN.dark, 22), line(circle(-1.5, -2, r + 10), SUN.light, 15),
        shine(arc(0, 0, r - 20, -72, -34), 10, 0.55), shine(arc(0, 0, r - 20, -25, -21), 10, 0.55),
    ]


def magnifier(radius):
    r = radius
    return [at(0, 0, limb(f"M0 {r + 20}v30", STEEL, 20), limb(f"M0 {r + 58}v82", CORAL, 36), turn=-45), rim(r)]


def lens():
    """Dim all round the glass. The game carries the top left corner's shade on to the edges of the screen."""
    x, y = LENS_CENTRE
    r = LENS_RADIUS + 6
    hole = f"M{x - r} {y}a{r} {r} 0 0 0 {2 * r} 0a{r} {r} 0 0 0 {-2 * r} 0z"
    return [flat(box(0, 0, *LENS) + hole, LENS_SHADE, 0.5), at(x, y, magnifier(LENS_RADIUS))]


def joystick_base():
    pointer = inked(polygon((0, -79), (15, -59), (-15, -59), rounding=4), WHITE, 3)
    pointers = [at(0, 0, pointer, turn=angle) for angle in range(0, 360, 90)]
    return at(89, 89, solid(circle(0, 0, 86), SKY), inked(circle(0, 0, 52), SKY.dark, 3), pointers)


def joystick_knob():
    return at(48, 48, solid(circle(0, 0, 45), CORAL), line(circle(-1, -2, 22), CORAL.dark, 3), shine(arc(0, 0, 34, -75, -20), 7))


def unborn_baby():
    """Curled up asleep, thumb near its mouth. The origin is the middle of its head."""

    def part(*shapes):
        return [[line(shape, ECHO_LINE, 7) for shape in shapes], merged(shapes, ECHO, shade=(6, 8), ink=0)]

    def bent(path, width):
        return [line(path, ECHO_LINE, width + 7), limb(path, ECHO, width, 0)]

    def foot(x, y):
        return at(x, y, part(ellipse(0, 0, 17, 28), *(circle(*polar(0, -8, 22, a), 6.5) for a in (-42, -14, 14, 42))), turn=18)

    features = [
        line("M-48 6q16 16 32 0M22 6q16 16 32 0M-2 28q6 5 12 0M-10 46q14 14 28 0", ECHO_LINE, 5),
        line("M2 -84c-22 8 -20 32 0 28c11 -4 6 -16 -2 -12", ECHO_LINE, 5),
        [flat(ellipse(x, 36, 15, 10), ROSE.light, 0.55) for x in (-50, 56)],
    ]
    return [
        bent("M130 170L150 84L204 110", 40), foot(218, 92),
        part(blob((-40, 60), (50, 50), (120, 120), (172, 176), (140, 236), (40, 236), (-38, 160))),
        bent("M124 196L186 138L226 186", 46), foot(246, 176),
        part(circle(-84, 14, 17), circle(0, 0, 88)), features,
        bent("M2 122L52 158L72 112", 31), part(circle(72, 96, 21), ellipse(56, 80, 8, 13)),
        flat(heart(40, 200, 15), ROSE.light),
    ]


def scan():
    """The probe's fan. The baby's face lies out of the lens's first view."""
    fan = "M250 20Q320 50 390 20L634 560Q640 700 520 770Q320 860 120 770Q0 700 6 560z"
    dice = random.Random(3)
    speckle = "".join(f"M{dice.randrange(640)} {dice.randrange(840)}h{dice.randrange(4, 18)}" for _ in range(520))
    womb = blob((320, 250), (510, 360), (584, 590), (470, 770), (220, 790), (60, 630), (130, 380))
    cord = "M356 600C420 540 330 500 360 440S450 400 470 328"
    inside = [
        gradient(fan, "#5F86D6", "#3F56A8"), line(speckle, ECHO.light, 3, 0.22),
        line("".join(arc(320, -120, radius, 140, 220) for radius in range(230, 960, 90)), ECHO.light, 3, 0.2),
        line(womb, ECHO.dark, 30, 0.35), flat(womb, "#2F3D86"), glow(290, 610, 250, SKY.light, 0.5),
        limb(cord, Tone(ECHO.dark, ECHO_LINE), 14, 0),
        at(182, 584, unborn_baby(), turn=-38, scale=0.98),
        [flat(heart(x, y, r), ROSE.light, 0.85) for x, y, r in ((214, 448, 17), (258, 402, 13), (306, 372, 10))],
        [sparkle(x, y, r, ECHO.light) for x, y, r in ((500, 610, 14), (300, 300, 9), (470, 420, 10), (420, 730, 11))],
    ]
    return [clip(fan, inside), line(fan, SKY.light, 5, 0.8)]


def scanner_glass():
    squares = line(grid(0, 0, *BACKDROP, 60), SKY.light, 2, 0.16)
    pulse = "M0 985" + "h40l8 -12l8 12h8l8 -34l12 56l8 -22h28" * 6
    return [gradient(box(0, 0, *BACKDROP), "#36408A", "#2A2F6E"), squares, line(pulse, LEAF.light, 4, 0.8)]


def scan_lines():
    """The panel falls 48 units a tick, so lines 45 apart seem to creep, where others would flicker. It is laid side by
    side across the screen."""
    return flat("".join(box(0, y, 16, 5) for y in range(20, 1440, 45)), WHITE, 0.1)


def plasma():
    """Drawn for the widest and the tallest screen. The blood test's backdrop is cut from it, and so is the field that
    the cells drift in."""
    width, height = PLASMA
    dice = random.Random(5)
    bubbles = [(dice.randrange(width), dice.randrange(height), dice.randrange(6, 26)) for _ in range(92)]
    currents = "".join(f"M-40 {y}q90 -70 180 0t180 0t180 0t180 0t180 0" for y in range(60, height + 60, 170))
    return [
        gradient(box(0, 0, width, height), pale(CORAL.light, 0.7), pale(ROSE.light, 0.5)), line(currents, WHITE, 46, 0.25),
        [[flat(circle(*bubble), WHITE, 0.3), line(circle(*bubble), WHITE, 2.5, 0.7)] for bubble in bubbles],
    ]


def red_cell():
    dimple = flat(ellipse(51, 52, 30, 26), pale(BERRY.light, 0.3))
    return [solid(ellipse(52, 52, 45, 41), BERRY, dimple), shine(arc(52, 54, 36, -65, -25), 5), little_face(51, 51, 44)]


def white_cell():
    bumps = [circle(*polar(56, 56, 37, angle), 14) for angle in range(0, 360, 36)]
    face = [both_sides(56, cheek(31, 63, 7)), bead_eye(41, 50, 5), bead_eye(71, 50, 5), laugh(56, 66, 22, 3)]
    return [merged([circle(56, 56, 40), *bumps], Tone(WHITE, pale(LILAC.light, 0.4))), face]


def platelet():
    body = blob(*(polar(40, 40, 34 if i % 2 else 23, i * 30) for i in range(12)))
    return [solid(body, SUN, shade=(4, 4), ink=3.5), little_face(40, 39, 32)]


def machine_hum():
    """A soft whirr, as long as the wait before it is played again."""
    wobble = 1 + 0.03 * tone(1.5, 8)
    return tone(1.5, contour(1.5, 190, 220, 220, 220, 200) * wobble, (1, 0.8, 0.7, 0.5, 0.35, 0.2)) * swell(1.5, 0.12, 0.15)


def assets():
    yield Picture("toujing.png", LENS, lens())
    # Unseen: the glass with its rim, whose size keeps the lens whole on the screen.
    yield Picture("jingtou.png", (GLASS, GLASS), at(GLASS / 2, GLASS / 2, rim(LENS_RADIUS)))
    yield Picture("caozong1.png", (178, 178), joystick_base())
    yield Picture("caozong2.png", (96, 96), joystick_knob())
    yield Sound("machine1.mp3", machine_hum())

    yield Picture("bc1.png", (640, 840), scan())
    yield Picture("bc2.png", BACKDROP, scanner_glass())
    yield Picture("bc3.png", (16, 1440), scan_lines())

    yield Picture("beijing.png", PLASMA, plasma())
    yield Picture("xibao1.png", (104, 104), red_cell())
    yield Picture("xibao2.png", (112, 112), white_cell())
    yield Picture("xibao3.png", (80, 80), platelet())
