"""What an art module's `assets()` yields. Each kind knows its file's name, its fingerprint and its bytes."""

import hashlib
import io
import subprocess

from PIL import Image

from .paint import svg

# The densities that a picture is baked in, in pixels a design unit. The game decodes the least dense that it does
# not enlarge: 640x960 and 720x960 show one pixel a unit, a 1080-pixel-wide phone 1.69, and a 1440-pixel-wide one 2.25.
DENSITIES = (1, 1.5, 2.25)
# A picture that fills the window is enlarged by up to 1422 / 1080 on the tallest shapes, so it has one more.
FILLING = (640, 960)
FILLING_DENSITIES = (*DENSITIES, 3)

# A background of this size is shown whole on 640x960. On 720x960 it loses 60 units at the top and at the bottom;
# on 640x1422 only the middle 486 units of its width are seen.
BACKDROP = (720, 1080)
# A strip across the window, such as a bar or a valance, is drawn for the widest window, and a narrower one shows its
# middle: it is laid out as for the least window, moved in by the margin, with what repeats carried on to the edges.
STRIP_WIDTH = 720
STRIP_MARGIN = (STRIP_WIDTH - FILLING[0]) / 2


class Data:
    """A file given as text or bytes."""

    def __init__(self, name, content):
        self.name = self.file_name = name
        self.content = content.encode() if isinstance(content, str) else content

    def fingerprint(self):
        return hashlib.sha1(self.content).hexdigest()

    def render(self):
        return self.content


class Picture(Data):
    """A drawing on a canvas of `size` design units, under the name that the game asks for."""

    def __init__(self, name, size, *drawing):
        self.width, self.height = size
        if self.width % 2 or self.height % 2:
            raise SystemExit(f"{name} is {self.width}x{self.height}; sizes must be even, to make whole pixels")
        canvas = f'width="{self.width}" height="{self.height}" viewBox="0 0 {self.width} {self.height}"'
        super().__init__(name, f'<svg xmlns="http://www.w3.org/2000/svg" {canvas}>{svg(drawing)}</svg>')
        self.stem, self.extension = name.rsplit(".", 1)

    def files(self):
        """One file for each density."""
        fills = self.width >= FILLING[0] and self.height >= FILLING[1]
        return [Density(self, scale) for scale in (FILLING_DENSITIES if fills else DENSITIES)]

    def rasterise(self, scale):
        size = ["-w", str(max(1, round(self.width * scale))), "-h", str(max(1, round(self.height * scale)))]
        result = subprocess.run(["rsvg-convert", *size], input=self.content, capture_output=True)
        if result.returncode:
            raise SystemExit(f"{self.name}: {result.stderr.decode()}")
        return result.stdout

    def render(self, scale):
        png = self.rasterise(scale)
        if self.extension == "png":
            return png
        jpeg = io.BytesIO()
        Image.open(io.BytesIO(png)).convert("RGB").save(jpeg, "JPEG", quality=93, subsampling=0)
        return jpeg.getvalue()


class Density:
    """A picture drawn at one density, as a file of its own, whose name ends in its pixels a unit: `name@1.5x.png`."""

    def __init__(self, picture, scale):
        self.picture, self.scale = picture, scale
        self.name = picture.name
        self.file_name = f"{picture.stem}@{scale:g}x.{picture.extension}"

    def fingerprint(self):
        return hashlib.sha1(self.picture.content + str(self.scale).encode()).hexdigest()

    def render(self):
        return self.picture.render(self.scale)
