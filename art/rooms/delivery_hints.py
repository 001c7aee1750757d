"""The delivery room's tools in small: in the notebook, in the hints that show them at work, and in the shop."""

from cast.babies import ANY_BABY, face, whole_baby
from cast.mothers import ANY_MOTHER, seated_mother
from kit.paint import at, limb
from kit.palette import LEAF, LILAC, MINT, ROSE, SKY, SUN
from kit.things import pointing_hand
from rooms import delivery_tools as tools
from rooms.newborn import cord, wrapped
from rooms.parts import anyone, hint_arrow, step_icon, tool_for_sale
from rooms.thermometer import beam, thermometer, ward_hint

SHORT_HOSE = "M0 52C0 84 30 88 58 76"


def whole(halves):
    upper, lower = halves
    return [lower, upper]


def forceps(tone):
    """About its middle."""
    return at(0, -86, whole(tools.forceps(tone)))


def drip_set():
    """The bag, and its tube running to the butterfly."""
    butterfly = at(58, 4, tools.butterfly(), scale=0.8)
    return [limb("M-26 50C-26 92 58 92 58 44", tools.FLUID, 7, 3), tools.drip_bag(-26, -80), butterfly]


def beating_monitor():
    return at(-110, -100, tools.monitor(), at(48, 35, tools.trace(LEAF.light)))


def icons():
    return {
        "xieyaji": (SUN, at(-38, -48, tools.meter(0.7), scale=0.38)),
        "xindiantu": (ROSE, at(0, 0, beating_monitor(), scale=0.4)),
        "diaozhen": (LILAC, at(-5, 0, drip_set(), scale=0.48)),
        "yangqizhao": (SKY, at(-1, -16, tools.oxygen_mask(SHORT_HOSE), scale=0.6)),
        "niezi": (MINT, at(0, 0, forceps(ROSE), turn=35, scale=0.5)),
        "niezi2": (SUN, at(0, 0, forceps(SKY), turn=-35, scale=0.5)),
        "jianzi": (SKY, at(2, -3, whole(tools.scissors()), turn=35, scale=0.52)),
        "shabu": (LILAC, at(0, 0, tools.gauze(), scale=0.74)),
        "maojin": (SKY, at(0, 0, tools.hung_towel(), scale=0.56)),
    }


def mother_at(x, y, scale, *on_her):
    """`on_her` is drawn from the point between her eyes."""
    return at(x, y, anyone(seated_mother(ANY_MOTHER, 0, 0, in_gown=True)), on_her, scale=scale)


def baby_at(x, y, *on_the_baby):
    """With the navel at (x, y), from which `on_the_baby` is drawn."""
    return at(x, y, anyone(whole_baby(ANY_BABY, 0, -114, mood="calm")), on_the_baby, scale=0.27)


def hints():
    # Laid out to the side, so that the tools are seen on the cord and clear of the baby.
    long_cord = at(0, 0, cord("M0 0C40 -24 70 4 110 -8S190 -40 260 -20"), scale=1.9)
    return {
        "xueya": [mother_at(-40, -34, 0.36, at(50, -14, tools.meter(0.7), scale=1.15)), hint_arrow(-32, 42, turn=-15, scale=0.8)],
        "xindiantu": [mother_at(-32, -50, 0.31, at(4, 216, tools.electrode(), scale=1.6)), at(46, -8, beating_monitor(), scale=0.36)],
        "tiwenji": [mother_at(-30, -4, 0.44), beam(16, -28, 0.55), thermometer(16, -28, 0.55, lit=True)],
        "diaozhen": [
            mother_at(44, -50, 0.3), limb("M-56 4C-56 74 -16 80 -14 46", tools.FLUID, 4, 2),
            tools.drip_bag(-56, -66, 0.54), at(-14, 24, tools.butterfly(), scale=0.46),
        ],
        "yangqizhao": [mother_at(-16, -16, 0.48, at(0, 52, tools.oxygen_mask())), hint_arrow(54, 4, turn=180)],
        "qidaiqianzi": [baby_at(-32, 46, long_cord), at(44, 2, forceps(ROSE), turn=190, scale=0.62)],
        "qidaijianzi": [
            baby_at(-32, 46, long_cord), at(42, 10, whole(tools.scissors()), turn=190, scale=0.62),
            pointing_hand(56, -8, 0.42, turn=-40),
        ],
        "shabu": [baby_at(-22, 42, at(0, 0, tools.gauze(), scale=1.7)), hint_arrow(40, 36, turn=175)],
        "baojin": [at(-52, -14, tools.hung_towel(), scale=0.44), hint_arrow(-44, 38, scale=0.8), snug_baby(36, 0, 0.2)],
    }


def snug_baby(x, y, scale):
    return at(x, y, anyone(at(-200, -336, wrapped(ANY_BABY), face(ANY_BABY, "laughing"))), scale=scale)


def assets():
    for word, (tone, drawing) in icons().items():
        yield step_icon(f"bjb_{word}.png", drawing, tone=tone)
    for word, drawing in hints().items():
        yield ward_hint(f"ts_{word}.png", drawing)
    yield tool_for_sale("uk_yangqizhao.png", at(-4, -40, tools.oxygen_mask(SHORT_HOSE), scale=1.5))
    yield tool_for_sale("uk_maojin.png", at(0, 0, tools.hung_towel(), scale=1.35))
