"""The hall: three doors, each with its own colour and emblem, and the reception desk in front of them."""

from typing import Callable, NamedTuple

from cast.stork import bundle
from kit import glyph
from kit.faces import bead_eye
from kit.files import BACKDROP, STRIP_MARGIN, STRIP_WIDTH, Picture
from kit.paint import at, both_sides, clip, flat, glow, gradient, inked, limb, line, merged, mirrored, shine, solid
from kit.palette import CORAL, CREAM, INK, LEAF, LILAC, MINT, ROSE, SKY, SNOW, STEEL, SUN, WHITE, WOOD, Tone, pale
from kit.scenery import flower, scatter, stripes
from kit.shapes import box, circle, cross, ellipse, heart, polygon, star
from kit.text import lettering
from kit.things import gold_star, love_heart, padlock, sparkle
from kit.widgets import button, digits, signed, speech_bubble
from rooms.frame import PLATE, PLATE_MIDDLE

# The side walls run back to the middle one, so their feet climb the picture by this much towards the corner.
SIDE_WALL, CORNER_RISE = (184, 660), 78
MIDDLE_WALL = (400, 460)
SIDE_DOOR, MIDDLE_DOOR = (136, 276), (236, 358)
GLOW_MARGIN = 24
WALL, PANELLING = "#FFF3DC", pale(LILAC, 0.5)


# The emblems fit a circle of radius 50 about the origin.
def stethoscope():
    return [
        love_heart(-12, -17, 13),
        limb("M-12 10C-12 46 28 46 28 12", SKY, 6, 3),
        limb("M-28 -38C-46 -30 -36 10 -12 10C12 10 22 -30 4 -38", SKY, 5, 3),
        [inked(circle(x, -38, 5), WHITE, 3) for x in (-26, 2)],
        solid(circle(28, 2, 15), STEEL, flat(circle(28, 2, 7), CORAL.light), shade=(2, 2), ink=3),
    ]


def new_arrival():
    return [bundle(0, -38, 0.43), sparkle(-36, -24, 9, SUN.dark), sparkle(35, -26, 7, SUN.dark)]


def baby_things():
    milk = [flat(box(-20, 2, 40, 40), CREAM.dark, 0.5), line("M4 0h11M4 11h11M4 22h11", SKY.dark, 2.5)]
    bottle = [
        solid("M-11 -22Q-11 -31 -5 -33C-8 -47 8 -47 5 -33Q11 -31 11 -22z", SUN, shade=(2, 0), ink=3),
        solid(box(-16, -16, 32, 54, 10), SNOW, milk, shade=(3, 2), ink=3),
        solid(box(-17, -24, 34, 12, 4), SKY, shade=(0, 3), ink=3),
    ]
    return [at(-19, -3, bottle, turn=-14), duck(17, 18, 0.62, ink=4.8)]


def duck(x, y, scale, ink=0, tone=SUN):
    body = "M-38 -12Q-26 -2 -12 -6H26C40 12 26 28 -2 28C-30 28 -42 10 -38 -12z"
    beak = solid("M30 -28Q46 -28 46 -21Q40 -13 28 -15z", CORAL, shade=(0, 3), ink=ink)
    wing = line("M-18 6q10 16 26 4", tone.dark, 4)
    return at(x, y, beak, merged([body, circle(13, -24, 20)], tone, wing, shade=(3, 4), ink=ink), bead_eye(19, -28, 3.5), scale=scale)


def side_arch(inset):
    """The left door's outline. Its foot follows the foot of the wall."""
    left, right, top = 6 + inset, 130 - inset, 4 + inset
    slope = CORNER_RISE / SIDE_WALL[0]
    arch = f"C{left} {top - 20 + inset / 3:g} {right} {top - 14 + inset / 3:g} {right} 70"
    return f"M{left} {274 - slope * inset:g}V66{arch}V{274 - slope * (124 - inset):g}z"


def middle_arch(inset):
    left, right, radius = 4 + inset, 232 - inset, 80 - inset
    return f"M{left} 355V83a{radius} {radius} 0 0 1 {radius} {-radius}H152a{radius} {radius} 0 0 1 {radius} {radius}V355z"


def porthole(x, y, rx, ry, motif):
    glass = ellipse(x, y, rx, ry)
    return [inked(ellipse(x, y, rx + 6, ry + 6), WHITE, 3), inked(glass, pale(SKY.light, 0.6), 2.5), at(x, y, motif)]


def lit_room(outline, tone, floor_y):
    """What is seen through an open door."""
    floor = flat(box(0, floor_y, 240, 120), pale(tone.light, 0.2))
    return [clip(outline, gradient(box(0, 0, 240, floor_y), pale(SUN.light, 0.35), WHITE), floor), line(outline, width=3)]


def side_door(room, is_open):
    leaf = side_arch(11)
    frame = solid(side_arch(0), SNOW, shade=(3, 0))
    if is_open:
        swung = solid("M17 269V66Q20 40 44 44V236z", room.tone, shade=(6, 0), ink=3)
        return [frame, lit_room(leaf, room.tone, 190), at(82, 124, room.emblem(), scale=0.66), swung]
    kick_plate = flat("M0 244L136 186V276H0z", room.tone.dark)
    handle = [inked(circle(102, 168, 8), SUN.light, 3), shine("M99 166l2 -2", 3)]
    return [
        frame,
        solid(leaf, room.tone, kick_plate, ink=3),
        porthole(68, 116, 25, 28, room.motif),
        handle,
        shine("M28 84V68Q30 46 46 36", 5),
    ]


def middle_door(room, is_open):
    opening = middle_arch(13)
    frame = solid(middle_arch(0), SNOW, shade=(3, 0))
    if is_open:
        swung = solid("M17 355V83Q18 50 52 56V330z", room.tone, shade=(6, 0), ink=3)
        return [frame, lit_room(opening, room.tone, 290), at(118, 150, room.emblem(), scale=1.2), both_sides(118, swung)]
    leaf = porthole(68, 128, 27, 27, room.motif)
    kick_plate = flat(box(0, 306, 236, 52), room.tone.dark)
    return [
        frame,
        solid(opening, room.tone, kick_plate, ink=3),
        line("M118 16V355", width=3),
        both_sides(118, leaf),
        shine("M32 90Q32 44 72 32", 6),
    ]


def door_handles():
    """The middle door's, which the game lays on it. A mother's head stands in front of them on a short screen and
    well below them on a tall one."""
    return both_sides(24, inked(box(4, 4, 10, 48, 5), SUN.light, 3))


class Room(NamedTuple):
    number: int
    door_name: str
    tone: Tone
    emblem: Callable
    motif: list  # In the door's window.
    door: Callable = side_door
    size: tuple = SIDE_DOOR
    outline: str = side_arch(0)


ROOMS = (
    Room(1, "zuomen", MINT, stethoscope, flat(cross(0, 0, 15), LEAF.dark)),
    Room(2, "zhongmen", ROSE, new_arrival, flat(heart(0, 1, 16), ROSE.dark), middle_door, MIDDLE_DOOR, middle_arch(0)),
    Room(3, "youmen", SKY, baby_things, gold_star(0, 1, 18)),
)


def halo(outline):
    return [[line(outline, SUN.light, width, 0.45) for width in (46, 34, 24)], line(outline, SUN.dark, 14), line(outline, WHITE, 4)]


def sign_face(room):
    """About the middle of the lintel that it stands on."""
    return [flat(box(-50, -82, 100, 72, 24), WHITE), at(0, -46, room.emblem(), scale=0.76)]


def sign_board(room, x, lintel):
    """Part of the wall. The game lays the sign, a copy of its face, over it, and greys the sign while the door is locked."""
    face = mirrored(0, sign_face(room)) if room.number == 3 else sign_face(room)  # The right wall is drawn mirrored.
    return at(x, lintel, solid(box(-57, -88, 114, 86, 30), room.tone, shade=(0, 5)), face)


def wish(room):
    """The picture grows from a point on her cheek, so the bubble keeps to its upper right, between two signs."""
    return [
        speech_bubble(84, 4, 148, 126, (108, 176)),
        flat(circle(158, 67, 55), pale(room.tone.light, 0.6)),
        at(158, 66, room.emblem(), scale=1.1),
    ]


def lock_plate(level):
    return [solid(box(3, 5, 106, 44, 22), LILAC, shade=(0, 5), ink=3), padlock(25, 27, 0.62), lettering(f"Lv{level}", 74, 24, 27)]


def panelled(width, foot, rail):
    """Wallpaper above and panelling below. `foot` and `rail` give the heights of the two lines at the left and the right."""

    def below(heights):
        return polygon((0, heights[0]), (width, heights[1]), (width, foot[1]), (0, foot[0]))

    def along(heights, lift=0):
        return f"M-4 {heights[0] - lift}L{width + 4} {heights[1] - lift}"

    boards = line("".join(f"M{x} 0V700" for x in range(16, width, 32)), PANELLING.dark, 2, 0.5)
    return clip(
        below((0, 0)),
        flat(below((0, 0)), WALL),
        scatter(8, 20, width, 520, 48, lambda x, y: flat(heart(x, y, 6), pale(ROSE.light, 0.62))),
        flat(below(rail), PANELLING.light), clip(below(rail), boards),
        line(along(rail), WHITE, 10), line(along(foot, 6), PANELLING.dark, 16),
    )


def side_wall(room):
    width, height = SIDE_WALL
    corner = height - CORNER_RISE
    shadow = flat(polygon((0, 0), (width, 0), (width, corner), (0, height)), WOOD.dark, 0.1)
    return [
        panelled(width, (height, corner), (height - 160, corner - 120)),
        shadow,
        line(f"M{width - 1} 0V{corner - 2}", WOOD.light, 2, 0.5),
        sign_board(room, width / 2 - 0.1 * SIDE_DOOR[0], height - 8 - SIDE_DOOR[1]),
    ]


def middle_wall(room):
    width, height = MIDDLE_WALL
    return [panelled(width, (height, height), (height - 122, height - 122)), sign_board(room, width / 2, height + 4 - MIDDLE_DOOR[1])]


def ceiling():
    return at(STRIP_MARGIN, 0, flat(box(-40, 0, 720, 128), WHITE), [flat(circle(x, 126, 10), WHITE) for x in range(-40, 681, 20)])


def lamp(drop_by, tone):
    """On a canvas 88 wide."""
    shade = "M-22 24C-22 -6 22 -6 22 24z"
    light = [
        glow(0, 30, 42, pale(SUN.light, 0.4), 0.8),
        flat(circle(0, 25, 9), WHITE),
        solid(shade, pale(tone, 0.15), shade=(4, 0), ink=0),
    ]
    return [line(f"M44 0v{drop_by + 4}", STEEL.dark, 3), at(44, drop_by, light)]


def plant():
    def frond(turn, length):
        leaf = f"M0 -22C-22 -40 -16 {-0.8 * length:g} 0 {-length}C16 {-0.8 * length:g} 22 -40 0 -22z"
        return at(42, 128, solid(leaf, LEAF, shade=(4, 0), ink=0), line(f"M0 0V{18 - length}", LEAF.dark, 2.5), turn=turn)

    pot = solid(polygon((18, 124), (66, 124), (59, 168), (25, 168), rounding=7), pale(CORAL, 0.15), ink=0)
    return [
        [frond(*spray) for spray in ((0, 126), (-17, 108), (17, 108), (-27, 74), (27, 74))],
        [flower(x, y, 11, pale(ROSE.light, 0.3)) for x, y in ((24, 52), (56, 36), (50, 82))],
        pot, flat(box(14, 118, 56, 14, 6), CORAL.light), flat(heart(42, 148, 8), WHITE),
    ]


def toy_blocks(x, y):
    def block(bx, by, tone, mark):
        return [solid(box(bx - 17, by - 17, 34, 34, 6), pale(tone, 0.15), shade=(3, 3), ink=0), flat(mark(bx - 1, by, 10), WHITE)]

    return at(
        x, y,
        flat(ellipse(0, 16, 48, 8), INK, 0.08),
        block(-19, 0, SKY, star),
        block(19, 0, ROSE, heart),
        block(-2, -34, SUN, circle),
    )


def toy_ball(x, y):
    band = line(f"M{x - 22} {y - 8}q22 18 44 0", WHITE, 8)
    return [flat(ellipse(x, y + 18, 22, 6), INK, 0.08), solid(circle(x, y, 20), pale(CORAL, 0.15), band, ink=0)]


def floor():
    """Tiles that grow towards the viewer. The toys lie where the walls hide them, except on a tall screen."""

    def corner(column, row):
        nearness = 1.11**row
        return 360 + column * 44 * nearness, 330 * nearness - 60

    tiles = "".join(
        polygon(corner(column, row), corner(column + 1, row), corner(column + 1, row + 1), corner(column, row + 1))
        for row in range(14) for column in range(-9, 9) if (row + column) % 2
    )
    rug = [flat(ellipse(360, 790, 270, 104), pale(SUN.light, 0.5)), line(ellipse(360, 790, 250, 90), WHITE, 4, dashes=(10, 12))]
    return [
        flat(box(0, 0, *BACKDROP), pale(MINT.light, 0.72)), flat(tiles, pale(MINT.light, 0.3)), rug,
        toy_blocks(180, 610), toy_ball(214, 516), flat(ellipse(316, 524, 26, 6), INK, 0.08), duck(316, 506, 0.66),
    ]


def desk():
    """The patient's picture ends 200 above the screen's edge, so the counter reaches a little higher."""
    bell = [
        inked(box(-5, -44, 10, 10, 3), STEEL.light, 3),
        solid("M-27 -6C-27 -46 27 -46 27 -6z", SUN, ink=3.5), shine("M-16 -18q3 -10 12 -12", 4),
        solid(box(-33, -8, 66, 10, 5), STEEL, shade=(0, 3), ink=3.5),
    ]
    pencils = [at(0, -16, limb("M0 0v-40", tone, 6, 2.5), turn=turn) for tone, turn in ((CORAL, -16), (LEAF, 0), (SKY, 16))]
    cup = solid(box(-19, -38, 38, 40, 8), LILAC, flat(star(0, -18, 11), WHITE), ink=3.5)
    page = solid("M0 0Q-24 -8 -50 -2L-42 -36Q-20 -44 0 -34z", SNOW, line("M-34 -27h25M-37 -16h28", STEEL.dark, 3), ink=3)
    appointment_book = [inked("M0 6L-58 4L-48 -32H0z", CORAL.light, 3), page]
    pulse = line("M20 222h96l14 -26l20 52l16 -40l10 14h50", WHITE, 7)
    # Painted on the counter's front like its stripes: flat and pale, with no rim or shine to be taken for a button.
    emblem = [flat(heart(320, 226, 40), pale(ROSE.light, 0.35)), flat(cross(320, 222, 14), WHITE, 0.85)]
    return at(
        STRIP_MARGIN, 0,
        solid(
            box(-50, 130, 740, 190),
            SKY,
            stripes(-64, 130, 768, 180, SKY.light, 64),
            flat(box(-40, 130, 720, 26), SKY.dark),
            shade=(0, 0),
        ),
        both_sides(320, pulse), emblem,
        solid(box(-50, 90, 740, 52), CREAM, flat(box(-40, 124, 720, 20), CREAM.dark), shade=(0, 0)),
        at(516, 112, bell), at(592, 112, pencils, cup), at(148, 116, both_sides(0, appointment_book)),
    )


LEVEL_UP_KEY = (164, 112)


def level_up_key(pressed):
    """The game writes a coin and the price on it, from 45 to 150 across, and sets the picture's middle 188 units
    along the level's plate; so it is no wider than the price needs, and stands at the plate's end, as the coin bar's
    plus does, leaving the rest of the plate to the level."""
    return at(28, 8, button((134, 96), SUN, pressed=pressed))


def level_caption():
    """The hall centres it 20 units above the middle of the level's plate, high in the plate's round end, so the word
    is drawn low in its picture: it then stands clear of the plate's edge, just above the number."""
    return lettering("Level", 44, 25, 24, LILAC.light)


def top_level():
    """The hall sets it on the middle of the level's plate picture, whose plate lies left of the picture's middle."""
    return at(
        PLATE_MIDDLE - PLATE[0] / 2, 0,
        [gold_star(x, 33, 21) for x in (32, 192)], lettering("MAX", 112, 30, 46, SUN.light, fit=106),
    )


def up_arrow():
    shape = polygon((32, 2), (63, 40), (45, 40), (45, 74), (19, 74), (19, 40), (1, 40), rounding=7)
    return [solid(shape, SUN), shine("M18 31l11 -14", 4)]


def room_pictures(room):
    width, height = room.size

    def facing_inwards(*drawing):
        return mirrored(width / 2, drawing) if room.number == 3 else drawing

    for frame, is_open in ((1, False), (2, True)):
        yield Picture(f"{room.door_name}{frame}.png", room.size, facing_inwards(room.door(room, is_open)))
    glow_size = (width + 2 * GLOW_MARGIN, height + 2 * GLOW_MARGIN)
    yield Picture(f"men{room.number}.png", glow_size, at(GLOW_MARGIN, GLOW_MARGIN, facing_inwards(halo(room.outline))))
    yield Picture(f"logo{room.number}.png", (104, 88), at(52, 88, sign_face(room)))
    yield Picture(f"qipao{room.number}.png", (280, 306), wish(room))


def assets():
    yield Picture("dimian.png", BACKDROP, floor())
    yield Picture("ding.png", (STRIP_WIDTH, 136), ceiling())
    yield Picture("guang1.png", (88, 120), lamp(44, MINT))
    yield Picture("guang2.png", (88, 150), lamp(74, ROSE))
    yield Picture("zuoqiang.png", SIDE_WALL, side_wall(ROOMS[0]))
    yield Picture("youqiang.png", SIDE_WALL, mirrored(SIDE_WALL[0] / 2, side_wall(ROOMS[2])))
    yield Picture("zhongqiang.png", MIDDLE_WALL, middle_wall(ROOMS[1]))
    yield Picture("hua.png", (84, 170), plant())
    yield Picture("qiantai.png", (STRIP_WIDTH, 300), desk())
    for room in ROOMS:
        yield from room_pictures(room)
    yield Picture("menba.png", (48, 56), door_handles())
    for level in (2, 3):
        yield Picture(f"LV{level}.png", (112, 52), lock_plate(level))

    for name, pressed in (("next1.png", False), ("next2.png", True)):
        yield Picture(name, (116, 112), at(14, 10, button((88, 92), LEAF, signed((88, 92), glyph.FORWARD), pressed=pressed)))
    yield Picture("lu1.png", LEVEL_UP_KEY, level_up_key(False))
    yield Picture("lu2.png", LEVEL_UP_KEY, level_up_key(True))
    yield from digits("up_{}.png", (26, 36))
    yield Picture("levelx.png", (88, 40), level_caption())
    yield Picture("level_max.png", (224, 64), top_level())
    yield Picture("ts_tishijiantou.png", (64, 78), up_arrow())
