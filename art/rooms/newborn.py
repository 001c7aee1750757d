"""What only the delivery room shows of the baby: the cord, the midwife's hand, and the baby wrapped in the towel.

All is drawn in the space of the baby's picture, and cut out where the room puts it.
"""

from cast.babies import BABIES, BABY_SIZE, MIDDLE, bare_head, cut_out
from kit.files import Picture
from kit.paint import clip, flat, limb, line, merged, solid
from kit.palette import INK, MINT, SKY, WHITE, Tone, pale
from kit.shapes import blob, box, heart
from kit.things import love_heart
from rooms.delivery_tools import TOWEL, duck_face, terry

CORD = Tone("#B4DDFA", "#93BFF0")
CORD_CORNER = (216, 230)  # The top right corner of the cord and of its stump, with y up.
# From the navel to the cut; and from there between the second forceps' jaws, and down behind the tray.
STUMP_PATH = "M200 455Q188 462 181 472"
LOOSE_PATH = "M181 472C150 520 202 546 202 592S160 650 166 696S196 730 190 770"
WHOLE_PATH = STUMP_PATH + LOOSE_PATH.replace("M", "L")


def cord(path):
    """As soft as a twist of marshmallow."""
    return [limb(path, CORD, 17, 3.5), line(path, WHITE, 17, 0.75, dashes=(9, 13), ends="butt")]


def by_cord_corner(name, size, drawing):
    return cut_out(name, (CORD_CORNER[0] - size[0], CORD_CORNER[1] - size[1]), size, drawing)


def midwife_hand():
    """It reaches in from the right, in a glove, and holds the baby from behind. Drawn on its canvas."""
    glove = Tone(WHITE, pale(SKY.light, 0.4))
    fingers = [box(tip, y, 220 - tip, 28, 14) for tip, y in ((80, 176), (66, 200), (78, 224), (112, 246))]
    thumb = blob((160, 146), (176, 134), (212, 152), (240, 186), (196, 190), (182, 168))
    palm = blob((180, 180), (224, 172), (262, 190), (262, 248), (216, 274), (180, 262))
    return [
        merged([*fingers, thumb, palm], glove, shade=(0, 8)), line("M86 202h80M86 226h80M116 250h52", INK, 3),
        solid("M270 182L400 190V300L270 256z", MINT, flat(heart(322, 226, 13), WHITE), shade=(0, 14)),
        solid(box(252, 174, 28, 90, 13), MINT, shade=(4, 6)),
    ]


def wrapped(baby):
    """Only the face looks out, and the room lays the eyes and the mouth on that."""
    bundle = "M74 270C30 330 36 440 62 530C86 620 140 664 200 664C260 664 314 620 338 530C364 440 370 330 326 270z"
    folds = [
        solid("M20 290C120 340 260 400 380 520V700H20z", TOWEL, terry(20, 300, 360, 380, 34), shade=(0, 0)),
        line("M20 304C120 354 260 414 380 534", WHITE, 14),
        solid("M380 300C300 380 160 470 20 520V700H380z", TOWEL, terry(20, 300, 360, 380, 34), shade=(0, 0)),
        line("M380 316C300 396 160 486 20 536", WHITE, 14),
        line(bundle, TOWEL.dark, 22, 0.55),
    ]
    hood = "M200 3C320 3 384 80 384 180C384 290 300 340 200 340C100 340 16 290 16 180C16 80 80 3 200 3z"
    opening = "M200 84C290 84 346 116 346 200C346 276 276 308 200 308C124 308 54 276 54 200C54 116 110 84 200 84z"
    fringe = line("M186 86q-10 20 6 24q12 0 8 -12M214 86q8 10 2 20", baby.hair.light, 6)
    head = bare_head(baby._replace(hairstyle=lambda hair: ([], [])))  # The hood has no room for a hairdo.
    return [
        solid(bundle, TOWEL, folds), love_heart(MIDDLE, 444, 30, baby.clothes),
        solid(hood, TOWEL, shade=(8, 9)), line(opening, WHITE, 24),
        clip(opening, flat(opening, baby.skin.dark), head, fringe), line(opening),
        duck_face(MIDDLE, 36, 1.7),
    ]


def assets():
    size = (84, 310)
    yield by_cord_corner("qidai.png", size, cord(WHOLE_PATH))
    yield by_cord_corner("qidai_1.png", size, cord(LOOSE_PATH))
    # The gauze's arrow is placed from this picture's far corner. At this size it points at the navel.
    yield by_cord_corner("qidai_2.png", (102, 330), cord(STUMP_PATH))
    yield Picture("shou.png", (360, 320), midwife_hand())
    for patient, baby in BABIES.items():
        yield Picture(f"baobao{patient}_1.png", BABY_SIZE, wrapped(baby))
