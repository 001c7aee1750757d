"""How loud a sound is to the ear: K-weighted, as broadcast loudness meters weigh it, over its loudest 400 ms.

The K filter is two biquads: a shelf that lifts what lies above about 1.5 kHz by 4 dB, as the head does, and a
high-pass that lets little through below 40 Hz, where the ear hears little. Both are derived here from their analogue
shapes for any sample rate. The signal is filtered in the frequency domain, after enough silence that the filters'
ringing is kept, so even a minute of music is measured at once.
"""

import numpy as np

WINDOW = 0.4  # Seconds: what the ear takes in as one moment.
OFFSET = -0.691  # Gives a full-scale sine of 1 kHz -3.01 LU.
SPEAKER = 400  # Hz: a phone's loudspeaker plays little below this, and falls away by 24 dB an octave under it.


def shelf(rate):
    """The first stage, as (b, a) coefficients."""
    hertz, gain, quality = 1681.974450955533, 3.999843853973347, 0.7071752369554196
    k = np.tan(np.pi * hertz / rate)
    high = 10 ** (gain / 20)
    band = high**0.4996667741545416
    a = np.array([1 + k / quality + k * k, 2 * (k * k - 1), 1 - k / quality + k * k])
    b = np.array([high + band * k / quality + k * k, 2 * (k * k - high), high - band * k / quality + k * k])
    return b / a[0], a / a[0]


def rumble_filter(rate):
    """The second stage, a high-pass, as (b, a) coefficients."""
    hertz, quality = 38.13547087602444, 0.5003270373238773
    k = np.tan(np.pi * hertz / rate)
    a = np.array([1 + k / quality + k * k, 2 * (k * k - 1), 1 - k / quality + k * k])
    return np.array([1.0, -2.0, 1.0]), a / a[0]


def response(coefficients, hertz, rate):
    """A biquad's gain and phase at each of the pitches."""
    b, a = coefficients
    z = np.exp(-1j * 2 * np.pi * np.asarray(hertz) / rate)
    return (b[0] + b[1] * z + b[2] * z * z) / (a[0] + a[1] * z + a[2] * z * z)


def k_weighted(signal, rate, loop=False, below=None):
    """The signal as the meter hears it. A loop wraps round; anything else rings out into silence.

    `below` passes it first through a fourth-order high-pass at that pitch, as a small loudspeaker would play it.
    """
    length = len(signal) if loop else len(signal) + rate
    spectrum = np.fft.rfft(signal, length)
    hertz = np.fft.rfftfreq(length, 1 / rate)
    spectrum *= response(shelf(rate), hertz, rate) * response(rumble_filter(rate), hertz, rate)
    if below:
        spectrum /= np.sqrt(1 + (below / np.maximum(hertz, 1e-9)) ** 8)
    return np.fft.irfft(spectrum, length)


def loudness(signal, rate, loop=False, below=None):
    """The loudness of the loudest 400 ms, in LU below full scale. A shorter sound counts as if followed by silence."""
    weighted = k_weighted(np.asarray(signal, float), rate, loop, below)
    window = round(WINDOW * rate)
    if loop:
        weighted = np.append(weighted, weighted[:window])
    energy = np.cumsum(np.append(0, weighted**2))
    loudest = np.max(energy[window:] - energy[:-window]) / window if len(weighted) > window else energy[-1] / window
    return OFFSET + 10 * np.log10(max(loudest, 1e-20))


def programme_loudness(signal, rate, loop=False, below=None):
    """The loudness of the whole, as of a piece of music: the mean over 400 ms blocks a quarter apart, leaving out
    silence and what lies more than 10 LU under the rest, as broadcast meters do."""
    weighted = k_weighted(np.asarray(signal, float), rate, loop, below)[: len(signal)]
    window, hop = round(WINDOW * rate), round(WINDOW * rate / 4)
    if loop:
        weighted = np.append(weighted, weighted[:window])
    energy = np.cumsum(np.append(0, weighted**2))
    blocks = (energy[window::hop] - energy[: len(energy) - window : hop]) / window
    blocks = blocks[OFFSET + 10 * np.log10(np.maximum(blocks, 1e-20)) > -70]
    blocks = blocks[OFFSET + 10 * np.log10(blocks) > OFFSET + 10 * np.log10(np.mean(blocks)) - 10]
    return OFFSET + 10 * np.log10(np.mean(blocks))
