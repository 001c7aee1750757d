"""What turns up in more than one of the games. Each thing is centred on the point given, or else on the origin."""

from kit.faces import little_face
from kit.files import Picture
from kit.paint import at, both_sides, faded, flat, inked, line, mirrored, solid
from kit.palette import CORAL, CREAM, LEAF, ROSE, SKY, SNOW, SUN, WHITE, WOOD, Tone, pale
from kit.scenery import cloud
from kit.shapes import arc, box, circle, ellipse
from kit.text import lettering
from kit.things import gold_star

SOOT = Tone("#6C5F84", "#4C4164")  # Of whatever is black.
STORM = Tone("#9B90B5", "#776B96")
BROWN = Tone("#B9825A", "#96613F")


def dots(colour, radius, *places):
    return flat("".join(circle(x, y, radius) for x, y in places), colour)


def smiling_star():
    return [gold_star(0, 2, 28), little_face(0, 3, 20)]


def stopwatch(x, y, radius):
    r = radius
    return [
        inked(box(x - 0.3 * r, y - 1.35 * r, 0.6 * r, 0.5 * r, 2), CORAL.light, 2.5), inked(circle(x, y, r), CORAL.light, 2.5),
        flat(circle(x, y, 0.7 * r), WHITE), line(f"M{x} {y - 0.45 * r}V{y}h{0.35 * r}", width=2.5),
    ]


def time_label(name, seconds):
    """The picture that floats up when the clock gains or loses time."""
    tone = LEAF if seconds > 0 else CORAL
    return Picture(name, (140, 64), stopwatch(28, 36, 22), lettering(f"{seconds:+}", 94, 30, 56, tone.light))


def drifting_clouds(folder, first):
    """Three pictures of clouds for behind a game, numbered from `first`."""
    clouds = (
        ((200, 120), cloud(100, 62, 192)),
        ((140, 84), mirrored(70, cloud(70, 44, 132))),
        ((250, 110), [cloud(170, 50, 150), cloud(72, 68, 136)]),
    )
    return [Picture(f"{folder}yun{number}.png", size, faded(0.8, puffs)) for number, (size, puffs) in enumerate(clouds, first)]


def rocket(x, y, scale=1, turn=0):
    """Pointing up; about 48 by 80. Its outline changes less than its size."""
    ink = 3.2 / scale**0.7
    hull = "M0 -37C18 -22 17 4 11 20H-11C-17 4 -18 -22 0 -37z"
    flame = [inked("M-8 19Q-9 30 0 38Q9 30 8 19z", SUN.light, ink), flat("M-4 20Q-4 27 0 31Q4 27 4 20z", CORAL.light)]
    fins = both_sides(0, inked("M-12 0Q-24 8 -21 26L-10 18z", CORAL.light, ink))
    body = solid(hull, SNOW, flat(box(-20, -40, 40, 20), CORAL.light), shade=(4, 0), ink=ink)
    return at(x, y, flame, fins, body, inked(circle(0, -5, 6.5), SKY.light, 0.8 * ink), scale=scale, turn=turn)


def hot_air_balloon():
    """Far away, so pale and without ink; about 90 by 130."""
    envelope = "M0 -64C62 -64 58 2 16 32H-16C-58 2 -62 -64 0 -64z"
    gores = [flat(ellipse(0, -14, rx, 54), colour) for rx, colour in ((30, CREAM.light), (12, pale(CORAL.light, 0.15)))]
    return [
        line("M-14 30l4 18M14 30l-4 18", WOOD.light, 2.5), flat(box(-13, 46, 26, 18, 5), WOOD.light),
        solid(envelope, pale(CORAL, 0.15), gores, ink=0),
    ]


def little_rainbow():
    """Far away too; about 134 by 70."""
    bands = [line(arc(0, 22, 48 - 10 * i, -90, 90), pale(tone.light, 0.15), 10.5) for i, tone in enumerate((ROSE, SUN, LEAF, SKY))]
    return [bands, cloud(-36, 22, 62), cloud(36, 22, 62)]
