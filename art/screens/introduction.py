"""What waits behind each door: the room's introduction, and the glimpse of it in the level-up dialog."""

from typing import Callable, NamedTuple

from cast.babies import whole_baby
from cast.mothers import MOTHERS, seated_mother, standing_mother
from cast.stork import standing_stork
from kit import *
from rooms import baby_care, frame, nursery
from screens import hall

CARD = (620, 700)
VIEW = (36, 36, 548, 490)  # The window onto the room, on the card.
GLIMPSE = (464, 196)
BAR_BUTTON = (116, 112)


# Each scene fills the view, and is drawn from its top left corner.


def check_up():
    return [at(-86, -200, nursery.nursery()), at(70, 110, frame.chair(), scale=0.8), seated_mother(MOTHERS[0], 270, 150, 0.8, "happy")]


def birth():
    return [at(-86, -200, nursery.nursery()), standing_mother(MOTHERS[2], 170, 560, 0.85, "delighted", with_baby=True), standing_stork(460, 470, 0.8)]


def baby_care_scene():
    return [at(-86, -100, nursery.nursery()), at(85, 10, nursery.cot(), scale=0.7), whole_baby(2, 274, 290, 0.6, "laughing")]


class Room(NamedTuple):
    door: hall.Room
    name: str
    scene: Callable


ROOMS = (
    Room(hall.ROOMS[0], "Check-up", check_up),
    Room(hall.ROOMS[1], "Baby's coming", birth),
    Room(hall.ROOMS[2], "Baby care", baby_care_scene),
)


def wallpaper():
    width, height = BACKDROP
    motifs = (heart, cross, star)
    return [
        gradient(box(0, 0, width, height), pale(LILAC.light, 0.62), pale(ROSE.light, 0.66)),
        scatter(0, 10, width, height, 72, lambda x, y: flat(motifs[y // 72 % 3](x, y, 12), WHITE, 0.6)),
    ]


def card(room):
    window = box(*VIEW, 30)
    return [panel(0, 0, *CARD, room.door.tone), clip(window, at(*VIEW[:2], room.scene())), line(window)]


def title(room):
    return [
        solid(box(4, 14, 392, 84, 42), CREAM, shade=(0, 7)),
        at(56, 54, room.door.emblem(), scale=0.7),
        lettering(room.name, 234, 51, 50, room.door.tone.light, fit=266),
    ]


def glimpse(room):
    width, height = GLIMPSE
    window = box(2, 2, width - 4, height - 4, 30)
    return [clip(window, at(0, -40, room.scene(), scale=0.85)), line(window)]


def assets():
    yield Picture("bg.png", BACKDROP, wallpaper())
    for name, pressed in (("back1.png", False), ("back2.png", True)):
        yield Picture(name, BAR_BUTTON, at(14, 10, button((88, 92), SUN, signed((88, 92), glyph.BACK), pressed=pressed)))
    for number, room in enumerate(ROOMS, 1):
        yield Picture(f"s{number}.png", CARD, card(room))
        yield Picture(f"s{number}z.png", (400, 104), title(room))
    for number, room in enumerate(ROOMS[1:], 2):
        yield Picture(f"l{number}.png", GLIMPSE, glimpse(room))
        # The name stands below the glimpse, which covers the middle of this picture.
        yield Picture(f"z{number}.png", (400, 160), lettering(room.name, 200, 130, 42, room.door.tone.light))
