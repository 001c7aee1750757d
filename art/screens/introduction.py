"""What waits behind each door: the room's introduction, and the glimpse of it in the level-up dialog."""

from typing import Callable, NamedTuple

from cast.babies import whole_baby
from cast.mothers import MOTHERS, seated_mother
from cast.stork import standing_stork
from kit import glyph
from kit.files import BACKDROP, Picture
from kit.paint import at, clip, flat, glow, gradient, inked, line, solid
from kit.palette import CREAM, LILAC, MINT, ROSE, SKY, SNOW, SUN, WHITE, WOOD, pale
from kit.scenery import bunting, scatter
from kit.shapes import box, circle, cross, heart, star
from kit.text import lettering
from kit.things import love_heart, sparkle
from kit.widgets import button, panel, signed
from rooms import baby_care, checkup, checkup_tools, delivery, delivery_hints, frame, nursery, thermometer, viewers
from screens import hall

CARD = (620, 700)
VIEW = (38, 38, 544, 500)  # The window onto the room, on the card.
GLIMPSE = (464, 196)
BAR_BUTTON = (116, 112)


# Each scene fills the view, and is drawn from its top left corner.


def scan_bubble(x, y):
    """What the scan will show."""
    screen = circle(0, 0, 84)
    baby = at(-36, -14, viewers.unborn_baby(), scale=0.35, turn=-24)
    trail = [inked(circle(dx, dy, r), WHITE, 3) for dx, dy, r in ((-98, 172, 8), (-80, 144, 12), (-56, 110, 16))]
    return at(x, y, trail, inked(circle(0, 0, 96), WHITE), flat(screen, viewers.DUSK), glow(0, 0, 84, SKY.light, 0.6), baby)


def check_up():
    stethoscope = at(34, 176, checkup_tools.stethoscope(), turn=-50, scale=0.9)
    return [
        at(-88, -300, checkup.room()),
        at(-2, 104, frame.chair(), scale=0.84),
        at(210, 138, seated_mother(MOTHERS[0], 0, 0, expression="happy"), stethoscope, scale=0.84),
        scan_bubble(432, 116),
    ]


def birth():
    mother = MOTHERS[2]
    bed = [solid(box(24, 96, 300, 420, 70), MINT, shade=(10, 0)), solid(box(44, 124, 260, 170, 56), SNOW)]
    return [
        at(-88, -240, delivery.room()),
        bed,
        seated_mother(mother, 176, 168, 0.72, "delighted", in_gown=True),
        at(4, 366, delivery.quilt(), scale=0.78),
        standing_stork(470, 480, 0.8, baby_skin=mother.skin),
        [love_heart(x, y, radius) for x, y, radius in ((302, 56, 22), (344, 30, 13))],
    ]


def caring():
    return [
        at(-88, -130, nursery.nursery()),
        at(83, 8, nursery.cot(), scale=0.7),
        whole_baby(2, 272, 298, 0.62, "laughing"),
        at(412, 330, baby_care.puff(), turn=-24, scale=0.95),
        at(88, 300, baby_care.eye_drops(), turn=28, scale=0.85),
        [sparkle(x, y, radius, SUN.light) for x, y, radius in ((356, 392, 16), (452, 250, 13), (148, 216, 13))],
    ]


class Room(NamedTuple):
    door: hall.Room
    name: str
    scene: Callable
    tools: tuple  # The names of their pictures in the notebook.


ROOMS = (
    Room(hall.ROOMS[0], "Check-up", check_up, ("xintiao", "zhengguan", "bichaoyao", "bichao", "taixin")),
    Room(hall.ROOMS[1], "New baby", birth, ("bjb_xieyaji", "bjb_xindiantu", "bjb_diaozhen", "bjb_jianzi", "bjb_maojin")),
    Room(hall.ROOMS[2], "Baby care", caring, ("bjb_yanyao", "bjb_chouzhi", "bjb_fenpu", "bjb_tiwenji", "bjb_tuiretie")),
)


def room_pictures():
    """The tools' pictures as drawings, by name."""
    made = (asset for module in (checkup_tools, delivery_hints, baby_care, thermometer) for asset in module.assets())
    return {asset.name.removesuffix(".png"): asset.content.decode() for asset in made if isinstance(asset, Picture)}


def wallpaper():
    width, height = BACKDROP
    motifs = (heart, cross, star)
    return [
        gradient(box(0, 0, width, height), pale(LILAC.light, 0.62), pale(ROSE.light, 0.66)),
        scatter(0, 10, width, height, 72, lambda x, y: flat(motifs[y // 72 % 3](x, y, 12), WHITE, 0.6)),
        # A tall screen shows these above and below the card.
        bunting(0, width / 2, 130, 36, 7), bunting(width / 2, width, 130, 36, 7),
        flat(box(0, 984, width, height - 984), pale(WOOD.light, 0.45)), flat(box(0, 972, width, 14), WHITE),
        hall.toy_blocks(210, 992), hall.duck(370, 984, 0.9), hall.toy_ball(510, 992),
    ]


def card(room, pictures):
    window = box(*VIEW, 26)
    tools = [at(50 + 106 * i, 551, pictures[name]) for i, name in enumerate(room.tools)]
    return [panel(0, 0, *CARD, room.door.tone), clip(window, at(*VIEW[:2], room.scene())), line(window), tools]


def title(room):
    return [
        solid(box(4, 14, 392, 84, 42), CREAM, shade=(0, 7)),
        at(56, 54, room.door.emblem(), scale=0.7),
        lettering(room.name, 234, 51, 50, room.door.tone.light, fit=266),
    ]


def glimpse(room):
    """The door, and what is behind it."""
    width, height = GLIMPSE
    window = box(140, 2, width - 142, height - 4, 26)
    door_width, door_height = room.door.size
    scale = height / door_height
    door = at(66 - scale * door_width / 2, 0, room.door.door(room.door, is_open=True), scale=scale)
    return [door, clip(window, at(140, -8, room.scene(), scale=0.6)), line(window)]


def assets():
    yield Picture("bg.png", BACKDROP, wallpaper())
    for name, pressed in (("back1.png", False), ("back2.png", True)):
        yield Picture(name, BAR_BUTTON, at(14, 10, button((88, 92), SUN, signed((88, 92), glyph.BACK), pressed=pressed)))
    pictures = room_pictures()
    for number, room in enumerate(ROOMS, 1):
        yield Picture(f"s{number}.png", CARD, card(room, pictures))
        yield Picture(f"s{number}z.png", (400, 104), title(room))
    for number, room in enumerate(ROOMS[1:], 2):
        yield Picture(f"l{number}.png", GLIMPSE, glimpse(room))
        # The name stands below the glimpse, which covers the middle of this picture.
        yield Picture(f"z{number}.png", (400, 160), lettering(room.name, 200, 130, 42, room.door.tone.light))
