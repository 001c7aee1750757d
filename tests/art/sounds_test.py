"""Decodes the baked sounds, as the game will, and checks what an ear would notice."""

import re
import subprocess
import sys
import tempfile
import unittest
import wave
from pathlib import Path

import numpy as np

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "art"))
from kit.loudness import loudness, programme_loudness, rumble_filter, shelf  # noqa: E402

ASSETS = Path(sys.argv.pop(1))
RATE = 44100
MUSIC = "game.mp3"
PHONE = 300  # Hz: a phone's loudspeaker plays nothing below this.


def decode(path):
    with tempfile.NamedTemporaryFile(suffix=".wav") as decoded:
        if path.suffix == ".mp3":
            subprocess.run(["lame", "--quiet", "--decode", path, decoded.name], check=True)
        with wave.open(decoded.name if path.suffix == ".mp3" else str(path)) as file:
            return np.frombuffer(file.readframes(file.getnframes()), "<i2") / 32768


def music_volume():
    """What the game turns the music down to."""
    source = (ROOT / "Classes/application/GameApplication.cpp").read_text()
    return float(re.search(r"kMusicVolume = ([\d.]+)F;", source).group(1))


SOUNDS = {path.name: decode(path) for path in sorted([*ASSETS.rglob("*.mp3"), *ASSETS.rglob("*.wav")])}
EFFECTS = {name: signal for name, signal in SOUNDS.items() if name != MUSIC}


def spread(levels):
    """From the faintest to the loudest, named."""
    faintest, loudest = min(levels, key=levels.get), max(levels, key=levels.get)
    ends = f"{faintest} {levels[faintest]:.1f} LU, {loudest} {levels[loudest]:.1f} LU"
    return levels[loudest] - levels[faintest], ends


class SoundsTest(unittest.TestCase):
    def test_no_sound_clips_or_clicks(self):
        self.assertTrue(EFFECTS)
        for name, signal in SOUNDS.items():
            with self.subTest(name):
                self.assertLess(np.max(np.abs(signal)), 0.95)
                if name != MUSIC:
                    self.assertLess(max(abs(signal[0]), abs(signal[-1])), 0.02)

    def test_every_effect_sounds_as_loud_as_the_others_on_a_speaker_and_on_a_phone(self):
        for below, most in ((None, 3), (PHONE, 6)):
            with self.subTest(below=below):
                width, ends = spread({name: loudness(signal, RATE, below=below) for name, signal in EFFECTS.items()})
                self.assertLessEqual(width, most, ends)

    def test_the_music_at_the_games_volume_lies_under_the_effects_and_is_still_heard(self):
        effects = np.median([loudness(signal, RATE) for signal in EFFECTS.values()])
        music = programme_loudness(SOUNDS[MUSIC], RATE, loop=True) + 20 * np.log10(music_volume())
        self.assertTrue(6 <= effects - music <= 12, f"the music is {effects - music:.1f} LU under the effects")

    def test_the_music_loops_without_a_gap_or_a_jump(self):
        music = SOUNDS[MUSIC]
        self.assertEqual(len(music), 64 * RATE, "whole bars, and none of the encoder's padding")
        self.assertLess(abs(music[0] - music[-1]), np.percentile(np.abs(np.diff(music)), 99))


class MeterTest(unittest.TestCase):
    """The loudness meter that the sounds are levelled and checked by."""

    def test_its_filters_at_48_khz_are_the_published_ones(self):
        published = [
            (shelf, [1.53512485958697, -2.69169618940638, 1.19839281085285], [1, -1.69065929318241, 0.73248077421585]),
            (rumble_filter, [1, -2, 1], [1, -1.99004745483398, 0.99007225036621]),
        ]
        for stage, b, a in published:
            with self.subTest(stage.__name__):
                np.testing.assert_allclose(np.concatenate(stage(48000)), b + a, atol=1e-8)

    def test_it_reads_tones_as_the_ear_and_a_phone_hear_them(self):
        def tone(hertz, seconds, strength=1.0):
            time = np.arange(round(seconds * RATE)) / RATE
            return strength * np.sin(2 * np.pi * hertz * time) * np.clip(np.minimum(time, seconds - time) / 0.02, 0, 1)

        def on_a_phone(hertz):
            return loudness(tone(hertz, 2), RATE, below=PHONE) - loudness(tone(hertz, 2), RATE)

        beep = np.sin(2 * np.pi * 1000 * np.arange(RATE // 10) / RATE)
        quiet_start = np.append(tone(1000, 1, 1e-4), tone(1000, 3))
        cases = [
            ("a full-scale 1 kHz tone", loudness(tone(1000, 2), RATE), -3.01),
            ("the same as a whole", programme_loudness(tone(1000, 2), RATE, loop=True), -3.01),
            ("a tenth as strong", loudness(tone(1000, 2, 0.1), RATE), -23.01),
            ("a 2 kHz tone, which the ear takes for louder", loudness(tone(2000, 2), RATE), -0.63),
            ("a 100 Hz tone, which it takes for softer", loudness(tone(100, 2), RATE), -4.83),
            ("a quarter of the window, with silence after", loudness(beep, RATE), -9.03),
            ("a quiet second before three loud ones", programme_loudness(quiet_start, RATE), -3.22),
            ("100 Hz on a phone", on_a_phone(100), -38.2),
            ("1 kHz on a phone", on_a_phone(1000), 0),
        ]
        for case, measured, expected in cases:
            with self.subTest(case):
                self.assertAlmostEqual(measured, expected, delta=0.1)

unittest.main()
