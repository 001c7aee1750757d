"""Shapes, as SVG path data. Adding two shapes makes one of both."""

import math


def circle(x, y, radius):
    return ellipse(x, y, radius, radius)


def ellipse(x, y, rx, ry):
    return f"M{x - rx:g} {y:g}a{rx:g} {ry:g} 0 1 1 {2 * rx:g} 0a{rx:g} {ry:g} 0 1 1 {-2 * rx:g} 0z"


def box(x, y, width, height, radius=0):
    """From its top left corner. A radius too large for it makes a pill."""
    r = min(radius, width / 2, height / 2)
    across, down, corner = width - 2 * r, height - 2 * r, f"a{r:g} {r:g} 0 0 1"
    return (
        f"M{x + r:g} {y:g}h{across:g}{corner} {r:g} {r:g}v{down:g}{corner} {-r:g} {r:g}"
        f"h{-across:g}{corner} {-r:g} {-r:g}v{-down:g}{corner} {r:g} {-r:g}z"
    )


def polygon(*points, rounding=0):
    """`rounding` is how far before each corner the edge begins to bend."""

    def towards(corner, other):
        share = min(rounding / math.dist(corner, other), 0.5)
        return _point([c + (o - c) * share for c, o in zip(corner, other)])

    corners = zip(points[-1:] + points[:-1], points, points[1:] + points[:1])
    return "M" + "L".join(f"{towards(at, before)}Q{_point(at)} {towards(at, after)}" for before, at, after in corners) + "z"


def curve(*points, closed=False):
    """A smooth line through the points."""
    ring = [points[-1], *points, *points[:2]] if closed else [points[0], *points, points[-1]]
    path = "M" + _point(points[0])
    for a, b, c, d in zip(ring, ring[1:], ring[2:], ring[3:]):
        leave = [b[i] + (c[i] - a[i]) / 6 for i in (0, 1)]
        arrive = [c[i] - (d[i] - b[i]) / 6 for i in (0, 1)]
        path += f"C{_point(leave)} {_point(arrive)} {_point(c)}"
    return path + ("z" if closed else "")


def blob(*points):
    return curve(*points, closed=True)


def polar(x, y, radius, degrees):
    """The point at that angle from (x, y), clockwise from straight up."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def arc(x, y, radius, start, end):
    """Clockwise from angle `start` to angle `end`."""
    large = int(end - start > 180)
    return f"M{_point(polar(x, y, radius, start))}A{radius:g} {radius:g} 0 {large} 1 {_point(polar(x, y, radius, end))}"


def star(x, y, radius, points=5, waist=0.52):
    tips = [polar(x, y, radius * (waist if i % 2 else 1), i * 180 / points) for i in range(2 * points)]
    return polygon(*tips, rounding=radius * 0.14)


def heart(x, y, radius):
    def p(across, down):
        return _point((x + across * radius, y + down * radius))

    return (
        f"M{p(0, 0.92)}C{p(-0.4, 0.66)} {p(-1, 0.22)} {p(-1, -0.3)}C{p(-1, -0.92)} {p(-0.22, -1.02)} {p(0, -0.46)}"
        f"C{p(0.22, -1.02)} {p(1, -0.92)} {p(1, -0.3)}C{p(1, 0.22)} {p(0.4, 0.66)} {p(0, 0.92)}z"
    )


def drop(x, y, radius):
    """A drop whose round end is centred on (x, y)."""
    r = radius
    return (
        f"M{x:g} {y - 1.9 * r:g}c{0.4 * r:g} {0.7 * r:g} {r:g} {1.2 * r:g} {r:g} {1.9 * r:g}"
        f"a{r:g} {r:g} 0 0 1 {-2 * r:g} 0c0 {-0.7 * r:g} {0.6 * r:g} {-1.2 * r:g} {r:g} {-1.9 * r:g}z"
    )


def crescent(x, y, radius):
    r = radius
    return f"M{x:g} {y - r:g}a{r:g} {r:g} 0 1 0 {r:g} {r:g}a{0.76 * r:g} {0.76 * r:g} 0 0 1 {-r:g} {-r:g}z"


def cross(x, y, radius):
    """The hospital's sign, with soft corners."""
    r, w = radius, radius * 0.38
    quarter = [(-w, -r), (w, -r), (w, -w)]
    turns = [(a, b) for a, b in quarter] + [(-b, a) for a, b in quarter]
    return polygon(*[(x + s * a, y + s * b) for s in (1, -1) for a, b in turns], rounding=radius * 0.18)


def _point(point):
    return f"{point[0]:.2f} {point[1]:.2f}"
