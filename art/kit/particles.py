"""Particle systems, as the property lists that the engine's ParticleSystem reads."""

import plistlib

from .files import Data


def particles(name, picture, *, rate, duration, life, speed, size, angle=(90, 180), spin=(0, 0), spread=(0, 0),
              end_scale=1, gravity=(0, 0), colours=()):
    """`rate` particles a second for `duration` seconds (-1: without end), each fading out over its life.

    `life`, `speed`, `size`, `angle` and `spin` are pairs of a middle value and how far a particle may differ from it.
    These are the game's directions, not a drawing's: angle 90 is up, and gravity that pulls down is negative.
    `colours` tint the picture, one chosen for each particle.
    """
    recipe = {"picture": picture, "rate": rate, "duration": duration, "endScale": end_scale}
    recipe |= {"gravityX": gravity[0], "gravityY": gravity[1], "xVariance": spread[0], "yVariance": spread[1]}
    for key, (middle, variance) in {"life": life, "speed": speed, "size": size, "angle": angle, "spin": spin}.items():
        recipe |= {key: middle, key + "Variance": variance}
    recipe["colors"] = [dict(zip(("red", "green", "blue"), bytes.fromhex(colour[1:]))) for colour in colours]
    return Data(name, plistlib.dumps(recipe))
