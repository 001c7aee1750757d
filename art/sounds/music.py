"""The game's tune: a skipping song in C, thirty-two bars in the form A A B A."""

import numpy as np

from kit.sound import RATE, Music, bell, hiss, marimba, mix, pitch, pluck, strike

BEAT = 0.5
BAR = 4 * BEAT

# A bar is its chord and eight half-beats of melody; "-" holds the note before, "." is a rest.
OPENING = [
    ("C", "E5 - G5 - C6 - G5 -"),
    ("F", "A5 G5 F5 A5 G5 - - ."),
    ("C", "E5 - G5 - E5 D5 C5 -"),
    ("G", "D5 E5 F5 E5 D5 - - ."),
    ("C", "E5 - G5 - C6 - G5 -"),
    ("F", "A5 B5 C6 A5 G5 - E5 -"),
]
HALF_CLOSE = [("Dm", "F5 - A5 - G5 F5 E5 F5"), ("G", "D5 - - - G5 - - .")]
FULL_CLOSE = [("G", "F5 E5 D5 F5 E5 - D5 -"), ("C", "C5 - - - - - . .")]
BRIDGE = [
    ("F", "A5 - A5 - C6 - A5 -"),
    ("C", "G5 - E5 - G5 - - ."),
    ("Dm", "F5 - F5 - A5 G5 F5 -"),
    ("Am", "E5 - C5 - E5 - - ."),
    ("F", "A5 - A5 B5 C6 - D6 -"),
    ("C", "E6 - C6 - G5 - E5 -"),
    ("Dm", "F5 G5 A5 - D5 E5 F5 -"),
    ("G", "G5 - - - G5 F5 E5 D5"),
]
SONG = OPENING + HALF_CLOSE + OPENING + FULL_CLOSE + BRIDGE + OPENING + FULL_CLOSE

# The bass's two notes, then the chord's three.
CHORDS = {
    "C": "C3 G2 G3 C4 E4",
    "F": "F2 C3 A3 C4 F4",
    "G": "G2 D3 G3 B3 D4",
    "Am": "A2 E3 A3 C4 E4",
    "Dm": "D3 A2 A3 D4 F4",
}


def swung(half_beat):
    """Off-beats come a little late, which makes the tune skip."""
    return (half_beat // 2 + 0.58 * (half_beat % 2)) * BEAT


def melody(bar):
    steps = bar.split()
    for i, note in enumerate(steps):
        if note not in "-.":
            held = next((n for n, later in enumerate(steps[i + 1 :]) if later != "-"), 7 - i)
            yield swung(i), 0.6 * bell(pitch(note), 0.6 + 0.25 * held)
            yield swung(i), 0.4 * marimba(pitch(note) / 2, 0.4)


def accompaniment(chord):
    root, fifth, *triad = map(pitch, CHORDS[chord].split())
    yield 0, 0.6 * pluck(root, 0.9)
    yield 2 * BEAT, 0.5 * pluck(fifth, 0.9)
    for beat in (1, 3):
        for string, hertz in enumerate(triad):
            yield beat * BEAT + 0.012 * string, 0.17 * pluck(hertz, 0.42)
    for half_beat in range(1, 8, 2):
        yield swung(half_beat), 0.025 * hiss(0.07, 5000, 9000, half_beat) * strike(0.07)


def assets():
    notes = [
        (number * BAR + start, signal)
        for number, (chord, tune) in enumerate(SONG)
        for start, signal in (*melody(tune), *accompaniment(chord))
    ]
    length = round(len(SONG) * BAR * RATE)
    song = mix(*notes, (len(SONG) * BAR, np.zeros(1)))
    # What still rings at the end is laid under the beginning, so the loop has no seam.
    loop = song[:length]
    loop[: len(song) - length] += song[length:]
    yield Music("game.mp3", loop + 0.14 * np.roll(loop, round(0.75 * BEAT * RATE)))
