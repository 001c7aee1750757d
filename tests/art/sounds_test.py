"""Decodes the baked sounds, as the game will, and checks what an ear would notice."""

import subprocess
import sys
import tempfile
import unittest
import wave
from pathlib import Path

import numpy as np

ASSETS = Path(sys.argv.pop(1))
RATE = 44100


def decode(path):
    with tempfile.NamedTemporaryFile(suffix=".wav") as decoded:
        if path.suffix == ".mp3":
            subprocess.run(["lame", "--quiet", "--decode", path, decoded.name], check=True)
        with wave.open(decoded.name if path.suffix == ".mp3" else str(path)) as file:
            return np.frombuffer(file.readframes(file.getnframes()), "<i2") / 32768


def loudness(signal):
    """Of the loudest tenth of a second, in decibels below full scale."""
    window = min(len(signal), RATE // 10)
    energy = np.cumsum(np.append(0, signal**2))
    return 10 * np.log10(np.max(energy[window:] - energy[:-window]) / window)


class SoundsTest(unittest.TestCase):
    def test_every_sound_has_the_common_loudness_and_neither_clips_nor_clicks(self):
        paths = [*ASSETS.rglob("*.mp3"), *ASSETS.rglob("*.wav")]
        self.assertTrue(paths)
        for path in paths:
            with self.subTest(path.name):
                signal = decode(path)
                self.assertAlmostEqual(loudness(signal), -17, delta=2)
                self.assertLess(np.max(np.abs(signal)), 0.95)
                if path.name != "game.mp3":
                    self.assertLess(max(abs(signal[0]), abs(signal[-1])), 0.02)

    def test_the_music_loops_without_a_gap_or_a_jump(self):
        music = decode(ASSETS / "game.mp3")
        self.assertEqual(len(music), 64 * RATE, "whole bars, and none of the encoder's padding")
        self.assertLess(abs(music[0] - music[-1]), np.percentile(np.abs(np.diff(music)), 99))


unittest.main()
