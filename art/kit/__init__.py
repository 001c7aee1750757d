"""The drawing kit. An art module begins with `from kit import *`.

Pictures are drawn in design units with the origin at the top left and y down, as SVG has it.
A *shape* is SVG path data. A *drawing* is a piece of SVG, or any nesting of lists of them, painted back to front.
The sound kit is apart, in `kit.sound`.
"""

from . import glyph
from .faces import *
from .files import *
from .fonts import *
from .paint import *
from .palette import *
from .particles import *
from .scenery import *
from .shapes import *
from .text import *
from .things import *
from .widgets import *
