"""The baby-care room's tools, with their notebook icons and hints. Each tool is drawn about the origin."""

from cast.babies import ANY_BABY, HEAD_CENTRE, TEAR, baby_head, eye_gunk, rash, snot, whole_baby
from kit.faces import bead_eye
from kit.files import Picture
from kit.paint import at, both_sides, flat, glow, inked, line, merged, shine, solid
from kit.palette import CORAL, INK, LEAF, LILAC, MINT, ROSE, SKY, SNOW, STEEL, SUN, WHITE, Tone, pale
from kit.particles import particles
from kit.scenery import cloud, flower, scatter
from kit.shapes import arc, box, circle, drop, ellipse, heart, polar, polygon
from rooms.parts import anyone, hint_arrow, step_icon, tool_for_sale
from rooms.thermometer import beam, thermometer, ward_hint

BOX = (150, 170)  # The tissue box and the powder box: they answer a touch anywhere on this.
FLUFF = Tone("#FFF0F5", "#FFC6DA")


def eye_drops():
    """68 by 184, with its tip at the top."""
    lens = "M-20 30Q0 8 20 30Q0 52 -20 30z"
    label = [flat(box(-34, 2, 68, 58), WHITE), inked(lens, WHITE, 3), flat(circle(0, 30, 8.5), SKY.dark), bead_eye(0, 30, 4.5)]
    return [
        solid(polygon((-5, -89), (5, -89), (13, -46), (-13, -46), rounding=5), SNOW, shade=(4, 0)),
        solid("M-15 -36C-18 -26 -31 -26 -31 -8V72Q-31 89 -14 89H14Q31 89 31 72V-8C31 -26 18 -26 15 -36z", MINT, label),
        solid(box(-19, -52, 38, 20, 6), SKY, line("M-9 -48v12M0 -48v12M9 -48v12", SKY.dark, 2.5), shade=(0, 3)),
        shine("M-21 -6q0 -8 6 -12", 5), flat(drop(0, 75, 5), WHITE),
    ]


def droplet(x, y, radius):
    return [solid(drop(x, y, radius), Tone(TEAR.dark, SKY.dark), shade=(0.2 * radius, 0.2 * radius), ink=min(4, radius / 3)),
            shine(arc(x, y, 0.55 * radius, -110, -60), radius / 4, 0.9)]


def tissue_box():
    """About 142 by 150."""
    sheet = "M-30 -8C-34 -30 -48 -44 -44 -60C-30 -56 -20 -62 -8 -78C4 -62 26 -58 44 -64C44 -42 32 -30 30 -8z"
    dots = scatter(-70, 16, 140, 60, 24, lambda x, y: flat(circle(x, y, 3.5), WHITE, 0.5))
    folds = line("M-10 -12q-2 -22 -10 -34M10 -12q2 -18 10 -30", STEEL.light, 3)
    return [
        solid(polygon((-56, -24), (56, -24), (70, 6), (-70, 6), rounding=7), pale(LILAC, 0.35), shade=(0, 0)),
        flat(ellipse(0, -9, 40, 7), INK), solid(sheet, SNOW, folds, shade=(6, 0)),
        solid(box(-70, 2, 140, 70, 12), LILAC, dots), cloud(0, 35, 62), flat(heart(0, 38, 9), ROSE.light),
    ]


def tissue():
    """Pinched at its top, and 126 by 120."""
    sheet = "M-7 -56Q0 -59 7 -56C18 -30 46 -8 60 26C44 28 36 38 28 52C16 44 4 48 -8 57C-18 42 -40 36 -60 38C-48 0 -20 -26 -7 -56z"
    folds = line("M-3 -38Q-14 0 -26 28M4 -38Q16 0 22 34", STEEL.light, 4)
    return solid(sheet, SNOW, folds, flat(heart(-1, 26, 8), pale(LILAC.light, 0.3)), shade=(5, 5))


def ribbon(x, y):
    loop = solid("M0 0C-8 -18 -28 -18 -28 -2C-28 12 -10 12 0 0z", ROSE, shade=(0, 4), ink=3)
    return at(x, y, both_sides(0, loop), inked(circle(0, -1, 7), ROSE.light, 3))


def puff(squash=1):
    """About 120 across; `squash` lays it flat."""
    tufts = [circle(x, y * squash, 17) for x, y in (polar(0, 0, 42, angle) for angle in range(0, 360, 30))]
    satin = inked(ellipse(0, -3, 33, 31 * squash), pale(ROSE.light, 0.45), 3)
    return [merged([ellipse(0, 0, 44, 44 * squash), *tufts], FLUFF, shade=(4, 6), ink=3.5), satin, ribbon(0, -5 + 4 * squash)]


def powder_box(with_puff=True):
    """About 136 by 130."""
    side = "M-66 0V44C-66 78 66 78 66 44V0C66 26 -66 26 -66 0z"
    daisies = [flower(x, y, 12) for x, y in ((-40, 38), (0, 44), (40, 38))]
    heap = "M-54 2Q-30 -10 -14 -14Q0 -22 16 -13Q34 -10 54 2C40 18 -40 18 -54 2z"
    powder = [inked(ellipse(0, 0, 66, 21), pale(SUN.light, 0.5)), solid(heap, SNOW, shade=(4, 3), ink=2.5)]
    return [solid(side, SUN, daisies, shade=(8, 4)), powder, with_puff and at(0, -20, puff(0.42))]


def snowflake(x, y, radius, colour=WHITE):
    spoke = line("M0 0V-20M-6 -17L0 -11L6 -17", colour, 3.5)
    return at(x, y, [at(0, 0, spoke, turn=angle) for angle in range(0, 360, 60)], scale=radius / 20)


def fever_patch():
    """154 by 72."""
    gel = box(-65, -25, 130, 49, 18)
    return [
        solid(box(-76, -35, 152, 70, 26), SNOW, shade=(3, 4)), solid(gel, SKY, shade=(4, 5), ink=0),
        snowflake(0, -1, 19), snowflake(-43, 2, 12), snowflake(43, -4, 12), shine("M-56 -12q3 -6 10 -6", 3),
    ]


def face_with(x, y, scale, *complaints, mood="calm"):
    """Complaints are drawn in the body's own space."""
    return [anyone(baby_head(ANY_BABY, x, y, scale, mood)), at(x, y, at(-HEAD_CENTRE[0], -HEAD_CENTRE[1], complaints), scale=scale)]


def hints():
    gunk = eye_gunk(136, 168), eye_gunk(264, 168)
    dropping = at(-40, -34, eye_drops(), turn=118, scale=0.42), droplet(-2, 2, 6)
    yield ward_hint("ts_yanyao.png", face_with(26, 30, 0.44, gunk), dropping, tone=MINT)

    runny = face_with(-28, -8, 0.4, snot(188, 208, 38), snot(212, 208, 30))
    yield ward_hint("ts_zhijin.png", runny, at(50, 30, tissue(), scale=0.5, turn=-24), hint_arrow(4, 32, 205, 0.8), tone=LILAC)

    tummy = anyone(whole_baby(ANY_BABY, -22, 10, 0.4, "laughing")), at(-34, 44, rash(ANY_BABY, 0, 0), scale=0.56)
    dust = [flat(circle(x, y, radius), WHITE) for x, y, radius in ((70, 4, 6), (58, -8, 4), (78, -12, 3))]
    yield ward_hint("ts_feizifen.png", tummy, dust, at(54, 38, puff(), scale=0.48), hint_arrow(4, 44, 180, 0.8), tone=SUN)

    measuring = beam(28, -24, 0.55), thermometer(28, -24, 0.52, lit=True)
    yield ward_hint("ts_tiwenji2.png", face_with(-26, 10, 0.38, mood="asleep"), measuring, tone=CORAL)

    cooling = at(0, -28, fever_patch(), scale=0.56), [hint_arrow(x, -30, 90, 0.7) for x in (-62, 62)]
    yield ward_hint("ts_tuishaotie.png", face_with(0, 22, 0.4), cooling)


def icons():
    yield step_icon("bjb_yanyao.png", at(-4, 0, eye_drops(), scale=0.46, turn=24), droplet(30, -6, 7), tone=LEAF)
    yield step_icon("bjb_chouzhi.png", at(0, 1, tissue_box(), scale=0.52), tone=ROSE)
    yield step_icon("bjb_fenpu.png", at(0, -2, powder_box(), scale=0.56), tone=LILAC)
    yield step_icon("bjb_tuiretie.png", at(0, 0, fever_patch(), scale=0.54, turn=-24), tone=SUN)


def assets():
    yield Picture("yanyaoshui.png", (68, 184), at(34, 92, eye_drops()))
    yield Picture("yanyaoshui2.png", (48, 68), droplet(24, 44, 21))
    yield Picture("chouzhi1.png", BOX, at(75, 88, tissue_box()))
    yield Picture("chouzhi2.png", (126, 120), at(63, 60, tissue()))
    yield Picture("feiziefen1.png", BOX, at(75, 90, powder_box()))
    yield Picture("feiziefen2.png", BOX, at(75, 90, powder_box(with_puff=False)))
    yield Picture("feizifen2.png", (128, 128), at(64, 64, puff()))
    # It hangs below its picture's centre, so as to lie on the forehead on tall screens too, where its marker is higher.
    yield Picture("tuertie.png", (160, 108), at(80, 70, fever_patch()))
    yield tool_for_sale("uk_tuiret.png", at(0, 0, fever_patch(), scale=1.5, turn=-12))

    yield Picture("shuangshenfen.png", (48, 48), glow(24, 24, 24, WHITE))
    yield particles("shuangshenfen.plist", "shuangshenfen.png", rate=34, duration=3, life=(0.9, 0.3), speed=(70, 30), size=(34, 14),
                    spread=(36, 36), end_scale=1.6, gravity=(0, -50), colours=(WHITE, WHITE, FLUFF.light))
    yield from hints()
    yield from icons()
