"""Decodes the baked sounds, as the game will, and checks what an ear would notice."""

import sys
import unittest
from pathlib import Path

import numpy as np

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "art"))
from kit.loudness import loudness, programme_loudness, rumble_filter, shelf  # noqa: E402
from meter import MUSIC, RATE, SPEAKER, WAYS, Levels, baked_sounds  # noqa: E402

SOUNDS = baked_sounds(Path(sys.argv.pop(1)))
EFFECTS = {name: signal for name, signal in SOUNDS.items() if name != MUSIC}
LEVELS = Levels(SOUNDS)


class SoundsTest(unittest.TestCase):
    def test_no_sound_clips_or_clicks(self):
        self.assertTrue(EFFECTS)
        for name, signal in SOUNDS.items():
            with self.subTest(name):
                self.assertLess(np.max(np.abs(signal)), 0.95)
                if name != MUSIC:
                    self.assertLess(max(abs(signal[0]), abs(signal[-1])), 0.02)

    def test_every_effect_lies_within_3_lu_of_the_others_median_full_range_and_on_a_phone(self):
        for way in WAYS:
            with self.subTest(way):
                astray = {name: round(off, 1) for name, off in LEVELS.off_median(way).items() if abs(off) > 3}
                self.assertEqual(astray, {}, f"LU from the median of {LEVELS.median(way):.1f}")
        full = [levels["full range"] for levels in LEVELS.effects.values()]
        self.assertLessEqual(max(full) - min(full), 3, "full range, from the faintest to the loudest")

    def test_the_music_at_the_games_volume_lies_6_to_12_lu_under_the_effects_full_range_and_on_a_phone(self):
        for way in WAYS:
            with self.subTest(way):
                under = LEVELS.music_under(way)
                self.assertTrue(6 <= under <= 12, f"the music is {under:.1f} LU under the effects")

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

        def on_a_phone(hertz, meter=loudness):
            return meter(tone(hertz, 2), RATE, below=SPEAKER) - meter(tone(hertz, 2), RATE)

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
            ("the loudspeaker's corner, on a phone", on_a_phone(400), -3.01),
            ("an octave under it, 24 dB down", on_a_phone(200), -24.1),
            ("100 Hz, two octaves under", on_a_phone(100), -48.2),
            ("1 kHz on a phone", on_a_phone(1000), 0),
            ("the same as a whole", on_a_phone(200, programme_loudness), -24.1),
        ]
        for case, measured, expected in cases:
            with self.subTest(case):
                self.assertAlmostEqual(measured, expected, delta=0.1)

unittest.main()
