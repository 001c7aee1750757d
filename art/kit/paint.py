"""Turns shapes into drawings in the game's look: an ink outline, a darker tone on the lower right, a white shine."""

import zlib

from .palette import INK, WHITE
from .shapes import circle

INK_WIDTH = 4


def svg(drawing):
    """Flattens a drawing. None and False draw nothing, so a part can be written `condition and part`."""
    if isinstance(drawing, str):
        return drawing
    return "".join(svg(part) for part in drawing or ())


def flat(shape, colour, opacity=1):
    """One colour and no outline: backgrounds and small details."""
    return f'<path d="{shape}" fill="{colour}" opacity="{opacity}"/>'


def line(shape, colour=INK, width=INK_WIDTH, opacity=1, dashes=None, ends="round"):
    dash = f' stroke-dasharray="{dashes[0]} {dashes[1]}"' if dashes else ""
    return (
        f'<path d="{shape}" fill="none" stroke="{colour}" stroke-width="{width:g}" opacity="{opacity}"'
        f' stroke-linecap="{ends}" stroke-linejoin="round"{dash}/>'
    )


def inked(shape, colour, ink=INK_WIDTH):
    """One colour with an outline: things too small to shade."""
    return [flat(shape, colour), line(shape, width=ink)]


def solid(shape, tone, *pattern, shade=(5, 6), ink=INK_WIDTH):
    """A thing that can be touched. `pattern` is painted on it, inside its outline; `shade` is the shadow's depth."""
    face = at(-shade[0], -shade[1], flat(shape, tone.light))
    return [flat(shape, tone.dark), clip(shape, face, pattern), ink and line(shape, width=ink)]


def trinket(shape, tone, *pattern):
    """A solid of about a fingertip's size, with a finer outline and shadow to match."""
    return solid(shape, tone, *pattern, shade=(3, 3), ink=3)


def merged(shapes, tone, *pattern, shade=(5, 6), ink=INK_WIDTH):
    """Several shapes as one solid, with one outline round them all: a cloud, a hand, curly hair."""
    face = at(-shade[0], -shade[1], [flat(shape, tone.light) for shape in shapes])
    outline = ink and [line(shape, width=2 * ink) for shape in shapes]
    return [outline, [flat(shape, tone.dark) for shape in shapes], clip(shapes, face, pattern)]


def limb(path, tone, width, ink=INK_WIDTH):
    """A thick, round-ended, shaded line: an arm, a cord, a handle."""
    lift = -0.08 * width
    return [
        ink and line(path, INK, width + 2 * ink),
        line(path, tone.dark, width),
        at(lift, lift, line(path, tone.light, 0.74 * width)),
    ]


def shine(path, width=6, opacity=0.7):
    return line(path, WHITE, width, opacity)


def glow(x, y, radius, colour, opacity=1):
    """A round light that fades to nothing at its rim."""
    stops = f'<stop offset=".25" stop-color="{colour}"/><stop offset="1" stop-color="{colour}" stop-opacity="0"/>'
    return _filled_with("radialGradient", ">" + stops, circle(x, y, radius), opacity)


def gradient(shape, *colours, opacity=1):
    """The colours run evenly from the shape's top to its bottom."""
    stops = "".join(f'<stop offset="{i / (len(colours) - 1):g}" stop-color="{c}"/>' for i, c in enumerate(colours))
    return _filled_with("linearGradient", ' x2="0" y2="1">' + stops, shape, opacity)


def at(x, y, *drawing, turn=0, scale=1):
    """Moves a drawing's origin to (x, y), turned clockwise and scaled about it. `scale` may be a pair."""
    sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
    return f'<g transform="translate({x:g} {y:g}) rotate({turn:g}) scale({sx:g} {sy:g})">{svg(drawing)}</g>'


def mirrored(x, *drawing):
    """Reflected in the upright line through x."""
    return at(2 * x, 0, *drawing, scale=(-1, 1))


def both_sides(x, *drawing):
    return [drawing, mirrored(x, *drawing)]


def faded(opacity, *drawing):
    return f'<g opacity="{opacity}">{svg(drawing)}</g>'


def clip(shapes, *drawing):
    """Only what lies inside the shape, or inside any of a list of shapes."""
    paths = "".join(f'<path d="{shape}"/>' for shape in ([shapes] if isinstance(shapes, str) else shapes))
    name = _name_for(paths)
    return f'<clipPath id="{name}">{paths}</clipPath><g clip-path="url(#{name})">{svg(drawing)}</g>'


def sketched(dark, light, *drawing):
    """The drawing in shades from one colour to another, by its lightness: a figure who stands for anyone."""
    body = svg(drawing)
    name = _name_for(dark + light + body)
    ramps = "".join(
        f'<feFunc{channel} type="table" tableValues="{int(dark[i : i + 2], 16) / 255:.3f} {int(light[i : i + 2], 16) / 255:.3f}"/>'
        for channel, i in (("R", 1), ("G", 3), ("B", 5))
    )
    return (
        f'<filter id="{name}" x="-50%" y="-50%" width="200%" height="200%" color-interpolation-filters="sRGB">'
        f'<feColorMatrix type="saturate" values="0"/><feComponentTransfer>{ramps}</feComponentTransfer></filter>'
        f'<g filter="url(#{name})">{body}</g>'
    )


def _filled_with(element, body, shape, opacity):
    name = _name_for(body)
    return f'<{element} id="{name}"{body}</{element}>' + flat(shape, f"url(#{name})", opacity)


def _name_for(content):
    """Named after its content, so that an unchanged picture is the same text and is not baked again."""
    return f"n{zlib.crc32(content.encode()):x}{len(content)}"
