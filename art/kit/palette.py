"""Every colour comes as a tone: the light of its face and the dark of its shadow."""

from typing import NamedTuple


class Tone(NamedTuple):
    light: str
    dark: str


INK = "#5A3653"
WHITE = "#FFFFFF"

ROSE = Tone("#FF8FB1", "#E8628D")
CORAL = Tone("#FF8A70", "#E5604A")
SUN = Tone("#FFD257", "#F2A93B")
LEAF = Tone("#7FD66B", "#4DB04F")
MINT = Tone("#A8E8D6", "#6CCBB5")
SKY = Tone("#7CCBF5", "#4AA0E0")
LILAC = Tone("#BFA2F2", "#9673DB")
CREAM = Tone("#FFF7E8", "#F3DFC0")
STEEL = Tone("#DCE6F0", "#A9BBD0")
SNOW = Tone(WHITE, STEEL.light)
WOOD = Tone("#E3B27E", "#C48B54")
BERRY = Tone("#FF6B7F", "#DB4560")
ORANGE = Tone("#FFA552", "#F07F35")

SKINS = (Tone("#FFDFC8", "#F5BE9E"), Tone("#F2C094", "#DDA070"), Tone("#C98A5E", "#AC6C43"), Tone("#96613F", "#7A492D"))


def blend(colour, other, share):
    """`colour` with that share of `other` stirred in."""
    channels = ((int(colour[i : i + 2], 16), int(other[i : i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * share):02X}" for a, b in channels)


def pale(colour, share=0.5):
    """A colour or a tone washed towards white, as backgrounds are."""
    if isinstance(colour, Tone):
        return Tone(*(pale(part, share) for part in colour))
    return blend(colour, WHITE, share)


def tone_of(colour):
    """A tone for a colour that the palette lacks."""
    return Tone(colour, blend(colour, INK, 0.22))
