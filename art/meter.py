#!/usr/bin/python3 -B
"""How loud the baked sounds are to the ear, full range and through a phone's small loudspeaker: art/meter.py ASSETS

Each effect is read over its loudest 400 ms, K-weighted, as broadcast meters weigh it; the music as a whole, at the
volume that the game turns it down to. A small loudspeaker plays little under 400 Hz and falls away by 24 dB an octave
below that, so through it a low sound is heard mostly by its overtones. The table gives each effect's distance
from the effects' median, and the music's distance under that median, both ways.
"""

import re
import subprocess
import sys
import tempfile
import wave
from pathlib import Path

import numpy as np

from kit.loudness import SPEAKER, loudness, programme_loudness

ROOT = Path(__file__).resolve().parents[1]
RATE = 44100
MUSIC = "game.mp3"
WAYS = {"full range": None, "on a phone": SPEAKER}


def decode(path):
    """The samples of a baked WAV or MP3, as the game will hear them."""
    path = Path(path)
    with tempfile.NamedTemporaryFile(suffix=".wav") as decoded:
        if path.suffix == ".mp3":
            subprocess.run(["lame", "--quiet", "--decode", path, decoded.name], check=True)
        with wave.open(decoded.name if path.suffix == ".mp3" else str(path)) as file:
            return np.frombuffer(file.readframes(file.getnframes()), "<i2") / 32768


def music_volume():
    """What the game turns the music down to."""
    source = (ROOT / "Classes/application/GameApplication.cpp").read_text()
    return float(re.search(r"kMusicVolume = ([\d.]+)F;", source).group(1))


def baked_sounds(assets):
    """Every baked sound by its name."""
    paths = sorted([*Path(assets).rglob("*.mp3"), *Path(assets).rglob("*.wav")])
    return {path.relative_to(assets).as_posix(): decode(path) for path in paths}


class Levels:
    """The effects' loudness and the music's, each way, in LU below full scale."""

    def __init__(self, sounds):
        effects = {name: signal for name, signal in sounds.items() if Path(name).name != MUSIC}
        music = next(signal for name, signal in sounds.items() if Path(name).name == MUSIC)
        self.effects = {
            name: {way: loudness(signal, RATE, below=below) for way, below in WAYS.items()}
            for name, signal in effects.items()
        }
        volume = 20 * np.log10(music_volume())
        self.music = {way: programme_loudness(music, RATE, True, below) + volume for way, below in WAYS.items()}

    def median(self, way):
        return float(np.median([levels[way] for levels in self.effects.values()]))

    def off_median(self, way):
        """How far each effect lies from the median: above it is positive."""
        median = self.median(way)
        return {name: levels[way] - median for name, levels in self.effects.items()}

    def music_under(self, way):
        return self.median(way) - self.music[way]

    def table(self):
        """A line for each effect, from the faintest on a phone, and then the median and the music."""
        offs = {way: self.off_median(way) for way in WAYS}
        rows = [(name, [(level[way], f"{offs[way][name]:+5.1f}") for way in WAYS]) for name, level in self.effects.items()]
        rows.sort(key=lambda row: row[1][-1][0])
        rows.append(("median of the effects", [(self.median(way), "") for way in WAYS]))
        rows.append(("music, at its volume", [(self.music[way], f"{-self.music_under(way):+5.1f}") for way in WAYS]))
        width = max(len(name) for name, _ in rows)
        lines = [" " * width + "".join(f"  {way:>10}  {'off':>5}" for way in WAYS)]
        lines += [f"{name:{width}}" + "".join(f"  {level:10.1f}  {off:>5}" for level, off in row) for name, row in rows]
        return "\n".join(lines)


def main():
    if len(sys.argv) != 2 or sys.argv[1] in ("-h", "--help"):
        print(__doc__.strip(), file=sys.stderr)
        sys.exit(0 if len(sys.argv) == 2 else 2)
    print(Levels(baked_sounds(Path(sys.argv[1]))).table())


if __name__ == "__main__":
    main()
