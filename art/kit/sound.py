"""The sound kit. A signal is a NumPy array of samples; times are in seconds and pitches in hertz."""

import io
import subprocess
import tempfile
import wave
from pathlib import Path

import numpy as np

from .files import Data
from .loudness import SPEAKER, loudness, programme_loudness

RATE = 44100
# LU, K-weighted, of the loudest 400 ms: the same for every effect, so that none stands out. An effect is brought to
# it halfway between how a full-range loudspeaker plays it and how a phone's does, so that a low one, which loses
# more on a phone, is neither lost there nor loud on the desktop.
EFFECT_LOUDNESS = -23
MUSIC_VOLUME = 0.2  # What the game turns the music down to: its kMusicVolume.
MUSIC_BELOW_EFFECTS = 9  # LU, as it is heard at that volume: under the effects, and yet a tune.
PEAK = 0.85


class Sound(Data):
    """An effect brought to the common loudness, as WAV or MP3 by its name."""

    def __init__(self, name, signal):
        signal = np.append(signal * swell(len(signal) / RATE, 0.002, 0.015), np.zeros(RATE // 100))
        heard = (loudness(signal, RATE) + loudness(signal, RATE, below=SPEAKER)) / 2
        self.encode(name, signal, EFFECT_LOUDNESS - heard)

    def encode(self, name, signal, decibels):
        """As loud as that many decibels more, or as loud as it can be without clipping."""
        gain = min(10 ** (decibels / 20), PEAK / np.max(np.abs(signal)))

        data = io.BytesIO()
        with wave.open(data, "wb") as file:
            file.setparams((1, 2, RATE, 0, "NONE", ""))
            file.writeframes(np.round(signal * gain * 32767).astype("<i2").tobytes())
        super().__init__(name, data.getvalue())

    def render(self):
        if self.name.endswith(".wav"):
            return self.content
        # Only to a real file can LAME add the header that lets a decoder trim its padding, and so loop without a gap.
        with tempfile.TemporaryDirectory() as directory:
            path = Path(directory) / "sound.mp3"
            subprocess.run(["lame", "--quiet", "-V3", "-", path], input=self.content, check=True)
            return path.read_bytes()


class Music(Sound):
    """A loop, whose ends are kept as they are, brought as a whole to where it lies under the effects."""

    def __init__(self, name, signal):
        heard = programme_loudness(signal, RATE, loop=True) + 20 * np.log10(MUSIC_VOLUME)
        self.encode(name, signal, EFFECT_LOUDNESS - MUSIC_BELOW_EFFECTS - heard)


def pitch(note):
    """Of a note written like "C5", "F#4" or "Bb3"."""
    semitone = "C D EF G A B".index(note[0]) + note.count("#") - note.count("b")
    return 440 * 2 ** ((semitone - 9) / 12 + int(note[-1]) - 4)


def clock(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def contour(seconds, *values):
    """A signal that passes through the values at even steps: a sliding pitch, or a changing loudness."""
    return np.interp(clock(seconds), np.linspace(0, seconds, len(values)), values)


def swell(seconds, attack, release):
    time = clock(seconds)
    return np.sin(np.pi / 2 * np.clip(np.minimum(time / attack, (seconds - time) / release), 0, 1)) ** 2


def strike(seconds, sharpness=5):
    """The loudness of something struck: at once, then dying away to nothing."""
    return np.exp(-sharpness * clock(seconds) / seconds) * swell(seconds, 0.003, seconds / 5)


def tone(seconds, hertz, harmonics=(1,)):
    """`hertz` is a number or a contour; `harmonics` are the strengths of its multiples."""
    phase = 2 * np.pi * np.cumsum(np.broadcast_to(hertz, clock(seconds).shape)) / RATE
    return sum(strength * np.sin(phase * (i + 1)) for i, strength in enumerate(harmonics))


def hiss(seconds, low, high, seed=0):
    """Noise between two pitches, as strong as a plain tone."""
    white = np.random.RandomState(seed).standard_normal(len(clock(seconds)))
    hertz = np.fft.rfftfreq(len(white), 1 / RATE) + 1
    noise = np.fft.irfft(np.fft.rfft(white) / (1 + (low / hertz) ** 4) / (1 + (hertz / high) ** 4), len(white))
    return 0.7 * noise / noise.std()


def mix(*parts):
    """Signals laid over one another. Each part is a pair of a start time and a signal."""
    starts = [round(start * RATE) for start, _ in parts]
    result = np.zeros(max(start + len(signal) for start, (_, signal) in zip(starts, parts)))
    for start, (_, signal) in zip(starts, parts):
        result[start : start + len(signal)] += signal
    return result


def run(instrument, notes, step):
    """Notes, written apart by spaces, one every `step` seconds."""
    return mix(*((i * step, instrument(pitch(note))) for i, note in enumerate(notes.split())))


# Instruments


def bell(hertz, seconds=0.6):
    return tone(seconds, hertz) * strike(seconds) + 0.25 * tone(seconds, 3 * hertz) * strike(seconds, 14)


def marimba(hertz, seconds=0.3):
    return tone(seconds, hertz) * strike(seconds) + 0.22 * tone(seconds, 4 * hertz) * strike(seconds, 22)


def pluck(hertz, seconds=0.4):
    return tone(seconds, hertz, (1, 0.3)) * strike(seconds, 4) + tone(seconds, hertz, (0, 0.2, 0.2, 0.1)) * strike(seconds, 10)


def blip(seconds, *hertz, overtones=(1, 0.15)):
    """A bubble, a boing or a thump, by the pitches that it slides through. Below about 400 Hz, where a phone's
    loudspeaker plays little, a blip is heard mostly by its `overtones`."""
    return tone(seconds, contour(seconds, *hertz), overtones) * strike(seconds, 3.5)


HOLLOW = (1, 0.6, 0.5, 0.35, 0.2, 0.1)  # The overtones of a low blip, that it may still be heard on a phone.


def voice(seconds, hertz, formants, vibrato=0.012):
    """A soft sung vowel. `formants` are the pitches that the mouth strengthens."""
    hertz = hertz * (1 + vibrato * np.sin(2 * np.pi * 7 * clock(seconds)))
    strengths = [(0.25 + sum(np.exp(-(((n * hertz - f) / 330) ** 2)) for f in formants)) / n**1.3 for n in range(1, 9)]
    return tone(seconds, hertz, strengths) * swell(seconds, seconds / 5, seconds / 3)
