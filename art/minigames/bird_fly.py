"""Bird fly: a bluebird crosses the countryside, after hearts and white balloons."""

from kit.faces import bead_eye, little_face, scowl
from kit.files import BACKDROP, Picture
from kit.paint import at, both_sides, clip, flat, gradient, inked, line, merged, shine, solid
from kit.palette import BERRY, CORAL, CREAM, INK, LEAF, LILAC, MINT, ROSE, SKY, SNOW, SUN, WHITE, WOOD, Tone, pale
from kit.scenery import bush, cloud, flower, sun, tree
from kit.shapes import blob, box, circle, drop, ellipse, polar, polygon
from kit.things import gold_star, love_heart
from minigames.shared import SOOT, STORM, drifting_clouds, time_label

FOLDER = "MiniGames/BirdFly/"
FEATHERS = Tone("#5DB8F2", "#3C8FD6")
WING_TURNS = (52, 8, -38)
MEADOW = (640, 112)  # One length of the ground, which repeats.


def bird(x, y, scale=1, wing=0, stunned=False):
    """Centred on (x, y) and facing right; about 92 by 76."""
    tail = merged([blob((-20, 4), (-41, -12), (-37, 4)), blob((-20, 6), (-42, 6), (-32, 16))], FEATHERS, shade=(1, 2), ink=3.2)
    body = [ellipse(1, 4, 29, 27), blob((2, -18), (-4, -32), (8, -26)), blob((6, -18), (14, -32), (15, -20))]
    feathers = "M4 -2C0 -13 -18 -12 -31 -4Q-32 2 -25 3Q-26 9 -18 9Q-16 14 -9 12C0 12 6 6 4 -2z"
    dizzy = line("M14 -4a2 2 0 0 1 3 2a4.5 4.5 0 0 1 -8 1a7 7 0 0 1 12 -7", width=2.4)
    return at(
        x, y, tail,
        merged(body, FEATHERS, flat(ellipse(10, 24, 24, 16), CREAM.light), shade=(3, 4), ink=3.5),
        inked(polygon((27, -3), (45, 4), (27, 11), rounding=3), SUN.light, 3),
        [flat(circle(14, -4, 9.5), WHITE), dizzy] if stunned else [flat(circle(14, -5, 9), WHITE), bead_eye(15.5, -5, 5.6)],
        flat(ellipse(16, 10, 6, 4), ROSE.light),
        at(
            -4, 7, solid(feathers, Tone(WHITE, pale(SKY.light, 0.3)), shade=(1, 3), ink=3),
            turn=-60 if stunned else WING_TURNS[wing],
        ),
        scale=scale, turn=24 if stunned else 0,
    )


def time_heart(x, y, scale=1):
    """Centred on (x, y); about 68 by 60."""
    dial = [inked(circle(0, 4, 12), WHITE, 2.5), line("M0 -3V4l5 3", width=2.5)]
    return at(x, y, love_heart(0, 0, 32, BERRY), dial, scale=scale)


def balloon(x, y, scale=1, black=False):
    """Centred on (x, y); about 64 by 80, without its string."""
    tone = SOOT if black else SNOW
    return at(
        x, y,
        inked(polygon((0, 26), (8, 38), (-8, 38), rounding=2), tone.dark, 3),
        solid("M0 -37C40 -37 38 20 0 31C-38 20 -40 -37 0 -37z", tone, shade=(4, 4), ink=3.5),
        shine("M-20 -20q4 -8 11 -10", 3.5, 0.5), scowl(0, 0, 38, WHITE) if black else little_face(0, -3, 38),
        scale=scale,
    )


def balloon_string(x, y, bow=ROSE):
    """Hanging from (x, y); 64 long."""
    ribbon = both_sides(0, inked(polygon((0, 8), (-10, 2), (-10, 14), rounding=2), bow.light, 2))
    return at(x, y, line("M0 0v10q-8 14 0 26t0 26", width=2.5), ribbon)


def bolt(x, y, scale=1, turn=0):
    shape = polygon((-4, -20), (12, -20), (4, -5), (13, -5), (-8, 22), (-3, 2), (-12, 2), rounding=1.5)
    return at(x, y, inked(shape, SUN.light, 3), scale=scale, turn=turn)


def thundercloud(x, y, scale=1):
    """Centred on (x, y); about 150 by 124."""
    rain = [inked(drop(dx, dy, 5), SKY.light, 2.5) for dx, dy in ((-46, 42), (-24, 52), (32, 50), (52, 40))]
    return at(x, y, bolt(3, 38), cloud(0, -16, 142, STORM, ink=4), scowl(0, -8, 54), rain, scale=scale)


def stun_flash(frame):
    return [
        bolt(*polar(0, 0, 58, angle), 0.75, angle) if i % 2 else gold_star(*polar(0, 0, 56, angle), 11)
        for i, angle in enumerate(range(45 * frame, 360 + 45 * frame, 45))
    ]


def windmill(x, y):
    sail = [line("M0 0v-70", WOOD.light, 5), flat(box(2, -72, 22, 52, 4), WHITE)]
    return at(
        x, y,
        solid(polygon((-34, 10), (-22, -96), (22, -96), (34, 10), rounding=5), CREAM, shade=(8, 0), ink=0),
        flat("M-28 -92Q0 -142 28 -92z", pale(CORAL.light, 0.15)), flat(box(-10, -24, 20, 34, 10), WOOD.light),
        [at(0, -98, sail, turn=turn) for turn in range(35, 395, 90)], flat(circle(0, -98, 7), WOOD.dark),
    )


def cottage(x, y, roof):
    return at(
        x, y,
        flat(box(16, -92, 13, 30, 3), pale(roof.dark, 0.3)), solid(box(-38, -52, 76, 62, 5), CREAM, shade=(6, 0), ink=0),
        flat(polygon((-52, -46), (0, -96), (52, -46), rounding=8), pale(roof.light, 0.15)),
        flat(box(-26, -28, 20, 38, 9), WOOD.light), flat(box(6, -32, 20, 20, 5), pale(SKY.light, 0.2)),
    )


def sheep(x, y):
    wool = "".join(circle(*polar(0, -18, 10, angle), 9) for angle in range(0, 360, 60))
    grey = pale(INK, 0.45)
    return at(x, y, line("M-8 -4v8M8 -4v8", grey, 4), flat(wool + circle(0, -18, 10), WHITE), flat(ellipse(19, -21, 8, 7), grey))


def hill(top, tone, *on_it):
    """On a canvas of 440 by 400, with its summit `top` below the upper edge."""
    mound = f"M0 400C50 330 90 {top} 220 {top}S390 330 440 400z"
    furrows = [
        line(f"M0 {top + down + 60}Q220 {top + down - 50} 440 {top + down + 60}", WHITE, 10, 0.18)
        for down in (70, 110, 150)
    ]
    return [solid(mound, tone, furrows, shade=(22, 0), ink=0), on_it]


def meadow():
    """Whatever crosses one end is drawn again at the other, so the strip has no seam."""
    height = MEADOW[1]
    grass = pale(LEAF, 0.1)
    pickets = [
        flat(polygon((x, 18), (x + 7, 8), (x + 14, 18), (x + 14, 70), (x, 70), rounding=3), CREAM.light)
        for x in range(250, 440, 30)
    ]
    blooms = ((30, 84), (110, 96), (190, 80), (280, 94), (370, 82), (450, 98), (530, 82), (600, 96))
    length = [
        bush(90, 66, 104, pale(Tone(LEAF.dark, LEAF.dark), 0.25)), bush(550, 66, 84, pale(Tone(LEAF.dark, LEAF.dark), 0.25)),
        flat(box(240, 28, 214, 8, 4), CREAM.dark), pickets,
    ]
    ground = "M-160 56" + "q40 -14 80 0t80 0" * 6 + f"V{height}H-160z"
    return [
        length, flat(ground, grass.light), at(80, 38, flat(ground, grass.dark, 0.35)),
        [flower(fx, fy, 10, (WHITE, pale(ROSE.light, 0.3), pale(LILAC.light, 0.3))[i % 3]) for i, (fx, fy) in enumerate(blooms)],
    ]


def sky():
    peaks = polygon(
        (-80, 1080), (-60, 860), (110, 690), (260, 850), (420, 720), (560, 860), (680, 760), (800, 880), (800, 1080),
        rounding=46,
    )
    snow = flat("M0 680H720V760Q660 820 560 770T420 775T260 770T110 755T0 770z", WHITE, 0.7)
    return [
        gradient(box(0, 0, *BACKDROP), pale(SKY.light, 0.15), pale(SKY.light, 0.55), pale(SUN.light, 0.75)),
        sun(520, 340, 46),
        flat(peaks, pale(LILAC.light, 0.55)), clip(peaks, snow),
        flat("M0 900Q160 830 360 900T720 880V1080H0z", pale(MINT.light, 0.55)),
    ]


def assets():
    yield Picture(FOLDER + "beijing.png", BACKDROP, sky())
    yield Picture(FOLDER + "qianjing.png", MEADOW, meadow())
    for wing in range(len(WING_TURNS)):
        yield Picture(f"{FOLDER}n{wing + 1}.png", (96, 76), bird(48, 39, wing=wing))
    yield Picture(FOLDER + "n4.png", (96, 76), bird(48, 38, stunned=True))

    yield Picture(FOLDER + "xin.png", (72, 64), time_heart(36, 31))
    for number, black, bow in ((1, False, ROSE), (2, True, LILAC)):
        yield Picture(f"{FOLDER}qiqiu{number}.png", (68, 80), balloon(34, 40, black=black))
        yield Picture(f"{FOLDER}xian{number}.png", (24, 66), balloon_string(12, 0, bow))
        yield Picture(f"{FOLDER}dian{number}.png", (156, 156), at(78, 78, stun_flash(number - 1)))
    yield Picture(FOLDER + "wuyun.png", (152, 128), thundercloud(76, 64))
    for name, seconds in (("add3", 3), ("add1", 1), ("reduce3", -3)):
        yield time_label(f"{FOLDER}{name}.png", seconds)

    yield from drifting_clouds(FOLDER, 1)
    yield Picture(FOLDER + "bj3.png", (440, 400), hill(176, pale(LEAF, 0.4), windmill(220, 182), bush(300, 226, 50)))
    yield Picture(
        FOLDER + "bj4.png", (440, 400),
        hill(196, pale(Tone(MINT.dark, "#55B5A0"), 0.3), tree(290, 226, 112), cottage(196, 204, ROSE)),
    )
    pasture = [tree(180, 146, 110), tree(256, 144, 84, pale(ROSE, 0.3)), sheep(170, 226), sheep(268, 200)]
    yield Picture(FOLDER + "bj5.png", (440, 400), hill(128, pale(Tone("#B9E27A", "#93CB5E"), 0.3), pasture))
