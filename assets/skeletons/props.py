"""The fitting room's curtain, the sleepy moon and the sun of the night interlude."""

import math

from .rig import Part, Rig
from .style import (BLUSH, MOUTH, OUT, TONGUE, WHITE, blob, circle, ellipse, filled, line,
                    path, poly, rect, shade, tint)

# --- curtain ---------------------------------------------------------------------------------
# Origin at the curtain's foot (the hub puts it at (509, 470), x 0.8). The rod is 240 units up;
# closed, the cloth hangs from 236 to 46 and, squeezed to 0.8, covers x 458-560 and y 516-706,
# the fitting room's tap area. Each panel turns and squeezes about its outer top corner:
# scale x 1 is closed, about 0.3 bunched open at the side.

CLOTH = "#e23b5a"
TRIM = "#ffc93c"
HALF = 64
TOP, FOOT = 236, 46


def _panel(name, sign):
    x0, x1 = sorted((sign * HALF, 0))
    quarter = (x1 - x0) / 4
    hem = " ".join(f"Q {x1 - (i + 0.5) * quarter:.1f} {FOOT - 10} {x1 - (i + 1) * quarter:.1f} {FOOT}"
                   for i in range(4))
    svg = blob([path(f"M {x0} {TOP} L {x1} {TOP} L {x1} {FOOT} {hem} Z")], CLOTH)
    folds = "".join(f"M {x0 + i * (x1 - x0) / 5:.1f} {TOP - 6} L {x0 + i * (x1 - x0) / 5:.1f} {FOOT + 6} "
                    for i in range(1, 5))
    svg += line(folds, 5, tint(CLOTH, 0.3))
    svg += filled([rect(x0, FOOT + 12, x1, FOOT + 21)], TRIM)
    return Part(name, svg, (x0 - 10, FOOT - 22, x1 + 10, TOP + 10))


def _tied(name, sign):
    """A panel gathered at the side and held by a gold tie-back (the open curtain)."""
    def m(x):
        return sign * x
    d = (f"M {m(64)} {TOP} L {m(44)} {TOP} C {m(44)} 190 {m(50)} 150 {m(54)} 132 "
         f"C {m(48)} 110 {m(38)} 70 {m(34)} {FOOT} Q {m(41)} {FOOT - 9} {m(49)} {FOOT} "
         f"Q {m(56)} {FOOT - 9} {m(64)} {FOOT} Z")
    svg = blob([path(d)], CLOTH)
    svg += line(f"M {m(56)} {TOP - 6} C {m(56)} 190 {m(58)} 150 {m(59)} 138 "
                f"M {m(58)} 126 C {m(54)} 100 {m(48)} 70 {m(46)} {FOOT + 6}", 4, tint(CLOTH, 0.3))
    svg += blob([rect(m(66), 124, m(50), 140, 6)], TRIM, 4)
    x0, x1 = sorted((m(70), m(26)))
    return Part(name, svg, (x0, FOOT - 20, x1, TOP + 10))


def _valance():
    """The rod with its knobs and a gold pelmet with a scalloped edge over the panels' tops."""
    y = TOP + 4
    svg = blob([rect(-80, y, 80, y + 8, 4), circle(-82, y + 4, 8), circle(82, y + 4, 8)],
               "#a0642a")
    scallops = " ".join(f"Q {HALF + 8 - (i + 0.5) * 16:.1f} {y - 28} {HALF + 8 - (i + 1) * 16:.1f} {y - 10}"
                        for i in range(9))
    svg += blob([path(f"M -72 {y + 18} L 72 {y + 18} L 72 {y - 10} {scallops} Z")], TRIM)
    svg += filled([rect(-72, y + 6, 72, y + 11)], shade(TRIM))
    return Part("valance", svg, (-96, y - 42, 96, y + 32))


def curtain(unit, density):
    rig = Rig(unit, density)
    rig.bone("root", None, 0, 0)
    rig.bone("panel_l", "root", -HALF, TOP)
    rig.bone("panel_r", "root", HALF, TOP)
    rig.bone("valance", "root", 0, TOP)
    for side, sign in (("l", -1), ("r", 1)):
        rig.slot(f"panel_{side}", f"panel_{side}",
                 {"flat": _panel(f"panel_{side}", sign), "tied": _tied(f"panel_{side}_tied", sign)})
    rig.slot("valance", "valance", {"valance": _valance()})

    def panels(a, sway, scales=None, attachments=None):
        for bone, sign in (("panel_l", 1), ("panel_r", -1)):
            a.rotate(bone, *[(t, sign * r) for t, r in sway])
            if scales:
                for t, sx, ease in scales:
                    a.scale(bone, (t, sx, 1), ease=ease)
            if attachments:
                a.attach(bone, *attachments)

    # Open (the loop "Animation_"): the panels are tied back at the sides. Closing, a panel
    # swaps to its flat picture squeezed to the width of the tied one and spreads out; opening
    # does the reverse.
    SQUEEZED = 0.3
    panels(rig.anim("Animation_", 2.0), [(0, 0), (1, 1.2), (2, 0)], attachments=[(0, "tied")])
    panels(rig.anim("Close", 1.0), [(0, 0), (0.5, -2), (1.0, 0)],
           scales=[(0, SQUEEZED, True), (0.7, 1.04, True), (1.0, 1.0, True)],
           attachments=[(0, "flat")])
    panels(rig.anim("animation", 2.0), [(0, 0), (1, 0.8), (2, 0)],
           scales=[(0, 1, True), (1, 0.98, True), (2, 1, True)])
    panels(rig.anim("Open", 1.0), [(0, 0), (0.5, 2), (1.0, 0)],
           scales=[(0, 1, True), (0.8, SQUEEZED, "stepped"), (0.85, 1, False)],
           attachments=[(0, "flat"), (0.85, "tied")])
    return rig


# --- faces of the sky ------------------------------------------------------------------------

def _sky_eyes(prefix, dx, y, size):
    parts = {}
    for side, x in (("l", -dx), ("r", dx)):
        box = (x - 2 * size, y - 2 * size, x + 2 * size, y + 2 * size)
        parts[side] = {
            "eye": Part(f"{prefix}eye_{side}",
                        filled([ellipse(x, y, size * 0.8, size)], OUT)
                        + filled([circle(x + size * 0.3, y + size * 0.4, size * 0.32)], WHITE), box),
            "eye_closed": Part(f"{prefix}eye_{side}_closed", line(
                f"M {x - size} {y} Q {x} {y - size} {x + size} {y}", size * 0.5), box),
        }
    return parts


def _sky_mouths(prefix, y, size):
    box = (-2.2 * size, y - 2.6 * size, 2.2 * size, y + 1.2 * size)
    return {
        "smile": Part(f"{prefix}mouth_smile",
                      line(f"M {-size} {y} Q 0 {y - size} {size} {y}", size * 0.45), box),
        "o": Part(f"{prefix}mouth_o", blob([ellipse(0, y - 0.3 * size, 0.45 * size, 0.55 * size)],
                                           MOUTH, size * 0.3), box),
        "yawn": Part(f"{prefix}mouth_yawn",
                     blob([ellipse(0, y - 0.7 * size, 0.9 * size, 1.3 * size)], MOUTH, size * 0.3)
                     + filled([ellipse(0, y - 1.5 * size, 0.55 * size, 0.35 * size)], TONGUE), box),
    }


def _face(rig, prefix, eyes, mouths):
    for side in ("l", "r"):
        rig.slot(f"eye_{side}", f"eye_{side}", eyes[side])
    rig.slot("mouth", "mouth", mouths)


def _blink(a, t, length=0.18):
    for slot in ("eye_l", "eye_r"):
        a.attach(slot, (t, "eye_closed"), (t + length, "eye"))


def _yawn(a, start, end):
    a.attach("mouth", (0, "smile"), (start, "o"), (start + 0.25, "yawn"), (end - 0.25, "o"),
             (end, "smile"))
    for slot in ("eye_l", "eye_r"):
        a.attach(slot, (start + 0.1, "eye_closed"), (end + 0.1, "eye"))


MOON = "#fff3b0"
CAP = "#4a6fe3"


def moon(unit, density):
    rig = Rig(unit, density)
    rig.bone("root", None, 0, 0)
    rig.bone("body", "root", 0, 0)
    rig.bone("cap", "body", 30, 80)
    rig.bone("eye_l", "body", -34, 18)
    rig.bone("eye_r", "body", 34, 18)
    rig.bone("mouth", "body", 0, -30)
    disc = blob([circle(0, 0, 100)], MOON, 7)
    disc += filled([circle(-52, 52, 13), circle(56, -40, 17), circle(20, 66, 8),
                    circle(-58, -48, 10), circle(66, 40, 7)], shade(MOON, 0.9))
    disc += filled([ellipse(-56, -10, 16, 10), ellipse(56, -10, 16, 10)], BLUSH, 0.7)
    rig.slot("body", "body", {"body": Part("body", disc, (-112, -112, 112, 112))})
    hat = blob([path("M -30 70 C 10 150 80 150 120 100 C 90 110 60 90 50 60 Z")], CAP, 7)
    hat += filled([circle(20, 112, 5), circle(62, 118, 5), circle(42, 90, 4)], "#ffe066")
    hat += blob([path("M -40 76 C 0 58 40 50 60 58 L 64 44 C 40 36 0 44 -44 62 Z")], WHITE, 6)
    hat += blob([circle(122, 98, 15)], WHITE, 6)
    rig.slot("cap", "cap", {"cap": Part("cap", hat, (-58, 26, 146, 150))})
    _face(rig, "", _sky_eyes("", 34, 18, 11), _sky_mouths("", -30, 16))

    a = rig.anim("idel_yawn", 3.0)
    a.rotate("body", (0, -4), (1.5, 4), (3.0, -4))
    a.rotate("cap", (0, 0), (1.5, -6), (3.0, 0))
    a.translate("body", (0, 0, 0), (1.5, 0, 6), (3.0, 0, 0))
    _blink(a, 2.1)
    a = rig.anim("idel_yawn2", 3.0)
    a.rotate("body", (0, -4), (1.2, 2), (3.0, -4))
    a.scale("body", (0, 1, 1), (1.0, 1.04, 1.08), (1.9, 1.04, 1.08), (2.5, 1, 1), (3.0, 1, 1))
    a.rotate("cap", (0, 0), (1.0, 10), (1.9, 10), (2.5, -4), (3.0, 0))
    _yawn(a, 0.4, 2.0)
    return rig


SUN = "#ffd93b"
RAYS = "#ff9f1c"


def sun(unit, density):
    rig = Rig(unit, density)
    rig.bone("root", None, 0, 0)
    rig.bone("rays", "root", 0, 0)
    rig.bone("face", "root", 0, 0)
    rig.bone("eye_l", "face", -22, 12)
    rig.bone("eye_r", "face", 22, 12)
    rig.bone("mouth", "face", 0, -18)
    rays = []
    for i in range(12):
        angle = math.radians(i * 30)
        tip, base, half = 94, 56, math.radians(11)
        pts = [(tip * math.cos(angle), tip * math.sin(angle)),
               (base * math.cos(angle + half), base * math.sin(angle + half)),
               (base * math.cos(angle - half), base * math.sin(angle - half))]
        rays.append(poly(pts))
    rig.slot("rays", "rays", {"rays": Part("rays", blob(rays, RAYS, 5), (-106, -106, 106, 106))})
    face = blob([circle(0, 0, 62)], SUN, 6)
    face += filled([circle(-16, 40, 9)], tint(SUN, 0.6), 0.8)
    face += filled([ellipse(-36, -8, 10, 6), ellipse(36, -8, 10, 6)], BLUSH, 0.75)
    rig.slot("face", "face", {"face": Part("face", face, (-72, -72, 72, 72))})
    _face(rig, "", _sky_eyes("", 22, 12, 7.5), _sky_mouths("", -18, 11))

    a = rig.anim("idel_yawn_1", 2.0)
    a.rotate("rays", (0, 0), (1.0, -15), (2.0, -30), ease=False)
    a.translate("face", (0, 0, 0), (1.0, 0, 3), (2.0, 0, 0))
    _blink(a, 1.4)
    a = rig.anim("idel_yawn_2", 2.4)
    a.rotate("rays", (0, 0), (1.2, -15), (2.4, -30), ease=False)
    a.scale("face", (0, 1, 1), (0.6, 1.06, 1.1), (1.6, 1.06, 1.1), (2.1, 1, 1), (2.4, 1, 1))
    a.scale("rays", (0, 1, 1), (0.6, 1.08, 1.08), (1.6, 1.08, 1.08), (2.1, 1, 1), (2.4, 1, 1))
    _yawn(a, 0.3, 1.8)
    return rig
