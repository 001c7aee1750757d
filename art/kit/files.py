"""What an art module's `assets()` yields. Each kind knows its file's name, its fingerprint and its bytes."""

import hashlib
import io
import subprocess

from PIL import Image

from .paint import svg

PIXELS_PER_UNIT = 1.5  # Three times the game's plain density, hence "@3x".

# A background of this size is shown whole on 640x960. On 720x960 it loses 60 units at the top and at the bottom;
# on 640x1422 only the middle 486 units of its width are seen.
BACKDROP = (720, 1080)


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
        stem, self.extension = name.rsplit(".", 1)
        self.file_name = f"{stem}@3x.{self.extension}"

    def rasterise(self, scale):
        size = ["-w", str(max(1, round(self.width * scale))), "-h", str(max(1, round(self.height * scale)))]
        result = subprocess.run(["rsvg-convert", *size], input=self.content, capture_output=True)
        if result.returncode:
            raise SystemExit(f"{self.name}: {result.stderr.decode()}")
        return result.stdout

    def render(self):
        png = self.rasterise(PIXELS_PER_UNIT)
        if self.extension == "png":
            return png
        jpeg = io.BytesIO()
        Image.open(io.BytesIO(png)).convert("RGB").save(jpeg, "JPEG", quality=93, subsampling=0)
        return jpeg.getvalue()
