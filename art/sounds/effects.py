"""Sounds that several screens share, and those that are loaded at launch. A screen's own are with its pictures."""

from kit.sound import HOLLOW, Sound, bell, blip, contour, hiss, marimba, mix, pitch, run, strike, swell, tone, voice


def heartbeat():
    def thump(hertz):
        glide = contour(0.16, 1.5 * hertz, hertz, 0.8 * hertz)
        # The body's ring, which a phone plays although it drops the thump itself.
        ring = tone(0.16, glide, (0, 0, 0, 1, 0.8, 0.6, 0.4, 0.25)) * strike(0.16, 5)
        return tone(0.16, glide, (1, 0.6, 0.25)) * strike(0.16) + ring

    return mix((0, thump(95)), (0.24, 0.8 * thump(115)))


def snip():
    blades = hiss(0.09, 2500, 7000) * swell(0.09, 0.07, 0.01) * 0.4
    return mix((0, blades), (0.08, marimba(2100, 0.07)), (0.17, blades), (0.25, marimba(1800, 0.1)))


def whimper():
    """A small "eh-waah", round and low enough to be heard every second."""
    return mix(
        (0, 0.6 * voice(0.16, contour(0.16, 400, 450, 410), (800, 1900))),
        (0.2, voice(0.58, contour(0.58, 400, 505, 490, 440, 370), (contour(0.58, 550, 1050, 1000), 1600), 0.02)),
    )


def cheer():
    children = [(0.03 * i, 0.35 * voice(0.9, contour(0.9, h, 1.4 * h, 1.45 * h, 1.25 * h), (750, 2100))) for i, h in enumerate((330, 372, 415, 466))]
    claps = [(0.3 + 0.07 * i + 0.02 * (i % 3), 0.5 * (1 - i / 20) * hiss(0.05, 900, 2800, i) * strike(0.05)) for i in range(18)]
    return mix(*children, *claps, (0, 0.6 * run(bell, "C5 E5 G5 C6", 0.09)))


def bubbles(count, step, low, rise):
    return mix(*((i * step, blip(0.08, h, 1.7 * h)) for i in range(count) for h in [low + rise * i + 90 * (i * 7 % 4)]))


def assets():
    opening, closing = run(marimba, "G5 C6", 0.06), blip(0.11, 420, 760, 820)
    for extension in ("wav", "mp3"):
        yield Sound(f"main_button.{extension}", opening)
        yield Sound(f"sub_button.{extension}", closing)
    yield Sound("button.wav", mix((0, 0.6 * blip(0.08, 520, 900)), (0.03, marimba(pitch("E6"), 0.18))))

    yield Sound("xintiao.mp3", heartbeat())
    yield Sound("xindiantu.mp3", tone(0.13, pitch("A5"), (1, 0.08)) * swell(0.13, 0.01, 0.06))  # A monitor's beep.
    yield Sound("jianzi.mp3", snip())
    yield Sound("babycry.mp3", whimper())
    yield Sound("cheer.mp3", cheer())
    yield Sound("chuifeng.mp3", (hiss(1.2, 300, 1400) + 0.4 * tone(1.2, 190)) * swell(1.2, 0.25, 0.4))  # A hair dryer.
    yield Sound("penwu.mp3", hiss(0.4, 2500, 6000) * swell(0.4, 0.03, 0.3))  # A spray.
    yield Sound("shower.mp3", mix((0, hiss(1.3, 1200, 4500) * swell(1.3, 0.2, 0.4)), (0.1, 0.5 * bubbles(9, 0.12, 900, 0))))
    yield Sound("pour_water.mp3", mix((0, 0.2 * hiss(1, 500, 2000) * swell(1, 0.1, 0.3)), (0, bubbles(13, 0.07, 320, 28))))
    yield Sound("icemaker.mp3", run(lambda hertz: bell(hertz, 0.14), "E7 B6 G7 D7 A6 F7 C7", 0.07))

    # The mini-games. These two are named the wrong way round: each is composed for where it is played.
    yield Sound("touchWrong.mp3", run(lambda hertz: bell(hertz, 0.28), "E5 A5", 0.06))
    miss = mix((0, blip(0.16, 330, 300, overtones=HOLLOW)), (0.14, blip(0.26, 262, 220, overtones=HOLLOW)))
    yield Sound("touchCorrect.mp3", miss)
    yield Sound("WhackBoo_normal.mp3", blip(0.18, 280, 560, 700, overtones=HOLLOW))  # A bounce or a catch.
    yield Sound("WhackBoo_time.mp3", run(lambda hertz: bell(hertz, 0.35), "C6 E6 G6", 0.06))
    yield Sound("WhackBoo_coin.mp3", run(lambda hertz: bell(hertz, 0.35), "B5 E6", 0.07))
    yield Sound("WhackBoo_baohu.mp3", blip(0.3, 520, 330, 380, 230))  # Something better left alone.
    boom = blip(0.45, 260, 120, 70, overtones=HOLLOW)
    yield Sound("WhackBoo_boom.mp3", mix((0, boom), (0, 0.9 * hiss(0.35, 150, 1200) * strike(0.35))))
