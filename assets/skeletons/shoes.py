"""The shoe polishing cloth: a gloved hand holding a yellow duster.

Origin at the skeleton's place; at its working place (521, -50) the cloth rests 540 units up,
on the middle of the shoe being polished (the first at (537, 502), the second at (557, 450)).
"Left" rubs the shoe's left side and "Right" its right side, each a quick scrub of 0.5 s that
ends back at rest, so a rub can follow a rub every half second (the scene counts rubs no
faster).
"""

from .rig import Part, Rig
from .style import WHITE, blob, circle, ellipse, filled, line, path, shade, tint

DUSTER = "#ffd93b"
REST = (20, 540)       # the hand's pivot at rest, above the skeleton's origin
RUB = 0.5              # seconds a rub takes


def _duster():
    """A square duster, turned a little, with a stitched hem, checks and a corner folded over."""
    x, y = REST
    corners = [(x - 80, y - 30), (x + 50, y - 58), (x + 82, y + 30), (x - 44, y + 56)]
    d = f"M {corners[0][0]} {corners[0][1]} "
    for i in range(4):
        (x0, y0), (x1, y1) = corners[i], corners[(i + 1) % 4]
        mx, my = (x0 + x1) / 2, (y0 + y1) / 2
        nx, ny = -(y1 - y0) * 0.08, (x1 - x0) * 0.08
        d += f"Q {mx + nx:.1f} {my + ny:.1f} {x1} {y1} "
    svg = blob([path(d + "Z")], DUSTER, 5)
    checks = shade(DUSTER, 0.85)

    def between(p, q, t):
        return p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t

    # Three check lines each way, from edge to edge, stopping short of the hem.
    for i in (1, 2, 3):
        t = i / 4
        for (p0, p1), (q0, q1) in (((0, 1), (3, 2)), ((0, 3), (1, 2))):
            a_, b_ = between(corners[p0], corners[p1], t), between(corners[q0], corners[q1], t)
            (ax, ay), (bx, by) = between(a_, b_, 0.06), between(b_, a_, 0.06)
            svg += line(f"M {ax:.1f} {ay:.1f} L {bx:.1f} {by:.1f}", 6, checks)
    inner = [(cx + (x - cx) * 0.12, cy + (y - cy) * 0.12) for cx, cy in corners]
    svg += (f'<path d="M {inner[0][0]:.1f} {inner[0][1]:.1f} L {inner[1][0]:.1f} {inner[1][1]:.1f} '
            f'L {inner[2][0]:.1f} {inner[2][1]:.1f} L {inner[3][0]:.1f} {inner[3][1]:.1f} Z" fill="none" '
            f'stroke="{shade(DUSTER, 0.6)}" stroke-width="3" stroke-dasharray="8 6"/>')
    fx, fy = corners[2]
    svg += blob([path(f"M {fx} {fy} L {fx - 34} {fy - 6} L {fx - 6} {fy - 34} Z")], tint(DUSTER, 0.45), 4)
    return Part("duster", svg, (x - 96, y - 72, x + 96, y + 70))


def _glove():
    x, y = REST
    palm = path(f"M {x - 26} {y - 10} C {x - 30} {y + 30} {x + 30} {y + 34} {x + 28} {y - 8} "
                f"C {x + 26} {y - 30} {x - 24} {y - 32} {x - 26} {y - 10} Z")
    fingers = [ellipse(x - 20 + i * 13, y + 30, 7, 14) for i in range(4)]
    thumb = ellipse(x + 32, y + 6, 12, 7)
    cuff = path(f"M {x - 24} {y - 22} L {x + 24} {y - 22} L {x + 28} {y - 48} L {x - 28} {y - 48} Z")
    svg = blob([palm, thumb] + fingers, WHITE, 5)
    svg += blob([cuff], "#ff7eb6", 5)
    svg += line(f"M {x - 22} {y - 36} L {x + 22} {y - 36}", 3, WHITE)
    svg += filled([circle(x - 8, y + 6, 4)], "#ffd1e3", 0.9)
    return Part("glove", svg, (x - 40, y - 60, x + 52, y + 54))


def polish_cloth(unit, density):
    rig = Rig(unit, density)
    rig.bone("root", None, 0, 0)
    rig.bone("hand", "root", *REST)
    rig.slot("duster", "hand", {"duster": _duster()})
    rig.slot("glove", "hand", {"glove": _glove()})

    def rub(name, side):
        a = rig.anim(name, RUB)
        reach = 70 * side
        a.translate("hand", (0, 0, 0), (0.1, reach, -8), (0.2, reach * 0.6, 10), (0.3, reach, -8),
                    (0.4, reach * 0.6, 10), (RUB, 0, 0))
        a.rotate("hand", (0, 0), (0.1, 14 * side), (0.2, -6 * side), (0.3, 14 * side),
                 (0.4, -6 * side), (RUB, 0))
        a.scale("hand", (0, 1, 1), (0.2, 1.05, 0.95), (0.4, 1.05, 0.95), (RUB, 1, 1))
    rub("Left", -1)
    rub("Right", 1)
    return rig
