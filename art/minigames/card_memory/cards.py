"""Card memory: the eighteen faces and the back. A card is drawn from its top left corner."""

from kit.files import Picture
from kit.paint import at, clip, flat, line, solid
from kit.palette import LILAC, SNOW, SUN, WHITE, pale
from kit.scenery import sunburst
from kit.shapes import blob, box, circle, ellipse, polar, star
from minigames.card_memory.animals import ANIMALS

FOLDER = "MiniGames/CardMemory/"
CARD = (120, 160)
BLANK, WINDOW = box(3, 3, 114, 154, 18), box(10, 10, 100, 138, 12)


def card_face(number):
    animal, tone = ANIMALS[number - 1]
    ground = [flat(WINDOW, pale(tone.light, 0.5)), clip(WINDOW, sunburst(60, 80, 110, opacity=0.35),
                                                        flat(ellipse(60, 156, 80, 26), pale(tone.light, 0.15)))]
    return [solid(BLANK, SNOW, ground, shade=(2, 4)), at(60, 77, animal(), scale=0.96)]


def paw_print(x, y, colour):
    toes = [at(*polar(x, y + 4, 19, angle), flat(ellipse(0, 0, 5.5, 7), colour), turn=angle) for angle in (-58, -20, 20, 58)]
    return [toes, flat(blob((x, y - 3), (x + 14, y + 12), (x + 8, y + 19), (x, y + 17), (x - 8, y + 19), (x - 14, y + 12)), colour)]


def card_back():
    stars = [flat(star(x, y, radius), WHITE, 0.7) for x, radius in ((29, 10), (60, 6), (91, 10)) for y in (29, 130)]
    return [
        solid(BLANK, LILAC, stars, line(WINDOW, WHITE, 3), shade=(3, 5)),
        solid(circle(60, 79, 35), SUN, shade=(3, 4), ink=3.5), paw_print(60, 80, WHITE),
    ]


def assets():
    for number in range(1, len(ANIMALS) + 1):
        yield Picture(f"{FOLDER}p{number}.png", CARD, card_face(number))
    yield Picture(FOLDER + "p19.png", CARD, card_back())
