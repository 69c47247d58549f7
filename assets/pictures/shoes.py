"""The shoe workshop: the cobbler's bench (the sole and upper strips, the showcase, the nailing
stand, nails and hammers), the polishing table (the shoe from above on its sole, the spray can,
the shine) and the lacing (eyelets, lace pieces, loose ends, the bow, the lace colour icons).

One shoe is drawn in two views. On the bench it is seen from the side, toe to the left: the
sole "Big_Icon_1_part_%d.png" and the upper "Big_Icon_2_part_%d.png" share one 380 x 220
frame, so that on the nailing stand, where both stand at one point flipped upside down, the
upper sits in the sole; on the showcase the upper stands 28 units higher and rests on the
sole's top edge. On the polishing table and in the lacing it is seen from above, toe down: the
upper "Polish_shoes_%d.png" (220 x 380) lies on its sole "Sole_part_%d.png" (240 x 396), both
centred on one point, so the sole shows as a rim all round. Upper N and sole N keep their
colours and marks in every view and icon, so the shoe made on the bench is the one polished,
laced and photographed.
"""

import math
import re

from .kit import (C, INK, circle, ellipse, gloss, group, heart, line, path, poly, rect, shade,
                  star, svg)

# --- the eight uppers and eight soles ------------------------------------------------------
# upper N: (colour, mark); sole N: (colour, tread). White marks on the uppers.
UPPERS = {
    1: ("#ff4d4d", "stripe"), 2: ("#3f8efc", "stars"), 3: ("#ff7eb6", "hearts"),
    4: ("#48c774", "dots"), 5: ("#a77bff", "zigzag"), 6: ("#ffa630", "checks"),
    7: ("#ffd93b", "flower"), 8: ("#2ec4b6", "bands"),
}
SOLES = {
    1: ("#ffffff", "lines"), 2: ("#3a3344", "lines"), 3: ("#a86a3d", "dots"),
    4: ("#e8b77a", "zigzag"), 5: ("#ff4d4d", "dots"), 6: ("#2b4c9b", "zigzag"),
    7: ("#a6e34b", "lines"), 8: ("#ff9ec7", "dots"),
}

SIDE = (380, 220)        # the bench's side-view frame of sole and upper
SOLE_TOP = 150           # the sole's top edge in that frame (the showcase's upper rests on it)
UPPER_DROP = 28          # the upper's foot lies this far below SOLE_TOP in the shared frame
TOP_VIEW = (250, 380)    # the upper from above (shown 200 wide in the narrowed scenes)
RIM = 10                 # the sole's rim round the upper, seen from above
SOLE_VIEW = (270, 400)   # the sole from above, room for the rim and its outline


def _mark_colour(colour):
    return "#ffffff" if colour not in ("#ffd93b",) else C["orange"]


def _marks(kind, colour, spots, size):
    """The upper's own mark at each spot (x, y) of the picture."""
    accent = _mark_colour(colour)
    out = ""
    for x, y in spots:
        if kind == "stars":
            out += star(x, y, size, accent, INK, 2.5)
        elif kind == "hearts":
            out += heart(x, y, size * 0.8, accent, INK, 2.5)
        elif kind == "dots":
            out += circle(x, y, size * 0.55, accent, INK, 2.5)
        elif kind == "flower":
            for i in range(5):
                a = math.radians(i * 72 - 90)
                out += circle(x + size * 0.55 * math.cos(a), y + size * 0.55 * math.sin(a), size * 0.42,
                              accent, INK, 2)
            out += circle(x, y, size * 0.35, C["yellow"] if accent != C["orange"] else C["red"], INK, 2)
    return out


# --- the side view (bench) -----------------------------------------------------------------

def _sole_side_path(top):
    return (f"M32,{top} L350,{top} Q372,{top} 373,{top + 20} L373,{top + 46} "
            f"Q373,{top + 62} 356,{top + 62} L46,{top + 62} Q8,{top + 62} 7,{top + 34} "
            f"Q7,{top + 8} 32,{top} Z")


def sole_side(w, h, n):
    colour, tread = SOLES[n]
    top = SOLE_TOP
    body = path(_sole_side_path(top), colour, INK, 5)
    band = path(f"M14,{top + 22} L372,{top + 22}", "none", shade(colour, 0.8) if colour != "#ffffff" else C["grey"], 6)
    stitch = path(f"M24,{top + 11} L362,{top + 11}", "none", INK, 2, 'stroke-dasharray="8 7" opacity="0.6"')
    teeth = ""
    y = top + 62
    if tread == "zigzag":
        pts = " ".join(f"L{x},{y - (6 if i % 2 else 0)}" for i, x in enumerate(range(40, 356, 14)))
        teeth = path(f"M40,{y} {pts}", "none", INK, 3)
    elif tread == "dots":
        teeth = "".join(circle(x, top + 44, 4, shade(colour, 0.7) if colour != "#3a3344" else C["grey"], None, 0)
                        for x in range(44, 350, 22))
    else:
        teeth = "".join(line(x, top + 36, x, top + 56, shade(colour, 0.7) if colour != "#3a3344" else C["grey"], 4)
                        for x in range(40, 360, 18))
    heel = path(f"M300,{top + 30} L372,{top + 30}", "none", INK, 3, 'opacity="0.5"')
    return svg(w, h, body + band + teeth + stitch + heel + path(_sole_side_path(top), "none", INK, 5))


def _upper_side_outline(foot):
    """Toe to the left; the foot edge at y = foot, the heel's back at x 366."""
    return (f"M18,{foot} Q10,{foot - 40} 44,{foot - 56} Q80,{foot - 70} 150,{foot - 78} "
            f"L246,{foot - 150} Q262,{foot - 162} 278,{foot - 150} Q300,{foot - 138} 324,{foot - 152} "
            f"Q350,{foot - 174} 368,{foot - 170} Q374,{foot - 80} 368,{foot} Z")


def upper_side(w, h, n, foot=SOLE_TOP + UPPER_DROP, sw=5):
    colour, mark = UPPERS[n]
    outline = _upper_side_outline(foot)
    body = path(outline, colour, INK, sw)
    toe = path(f"M24,{foot - 4} Q22,{foot - 40} 52,{foot - 50} Q86,{foot - 60} 108,{foot - 52} "
               f"Q110,{foot - 20} 100,{foot - 4} Z", shade(colour, 1.35), INK, sw * 0.7)
    heel = path(f"M318,{foot - 4} Q312,{foot - 80} 330,{foot - 144} Q352,{foot - 168} 366,{foot - 164} "
                f"Q372,{foot - 70} 366,{foot - 4} Z", shade(colour, 0.78), INK, sw * 0.7)
    collar = path(f"M276,{foot - 148} Q300,{foot - 128} 326,{foot - 144}", "none", INK, sw * 0.8)
    tongue = path(f"M240,{foot - 150} Q248,{foot - 176} 270,{foot - 170} Q282,{foot - 160} 276,{foot - 148}",
                  shade(colour, 1.25), INK, sw * 0.8)
    # laces zigzag down the vamp from the tongue to the toe box
    laces = ""
    eyelets = ""
    for i in range(5):
        t = i / 4
        x = 246 - t * 90
        y = foot - 150 + t * 70
        eyelets += circle(x + 10, y + 14, 4.5, "#fff", INK, 2.5)
        if i < 4:
            laces += line(x + 10, y + 14, x + 2, y, INK, 11) + line(x + 10, y + 14, x + 2, y, "#fff", 6)
    decor = ""
    if mark == "stripe":
        decor = path(f"M120,{foot - 20} Q200,{foot - 40} 300,{foot - 110}", "none", "#fff", 14) \
            + path(f"M120,{foot - 20} Q200,{foot - 40} 300,{foot - 110}", "none", INK, 2, 'opacity="0.4"')
    elif mark == "zigzag":
        pts = [(130 + i * 24, foot - 30 - (i % 2) * 22 - i * 6) for i in range(8)]
        decor = path("M" + " L".join(f"{x},{y}" for x, y in pts), "none", "#fff", 9)
    elif mark == "checks":
        decor = "".join(rect(140 + i * 30, foot - 46 - (i % 2) * 18, 16, 16, 3, "#fff", INK, 1.5, 'opacity="0.9"')
                        for i in range(6))
    elif mark == "bands":
        decor = (path(f"M112,{foot - 18} Q220,{foot - 34} 318,{foot - 26}", "none", "#fff", 10)
                 + path(f"M132,{foot - 44} Q220,{foot - 62} 312,{foot - 58}", "none", C["yellow"], 10))
    else:
        decor = _marks(mark, colour, [(170, foot - 30), (220, foot - 52), (270, foot - 36), (296, foot - 84)], 11)
    shine = path(f"M40,{foot - 48} Q70,{foot - 62} 96,{foot - 60}", "none", "#fff", 5, 'opacity="0.6"')
    return svg(w, h, body + toe + heel + decor + tongue + collar + laces + eyelets + shine
               + path(outline, "none", INK, sw))


# --- the icons of the strips -----------------------------------------------------------------

def _footprint(cx, cy, s):
    """A sole seen from below, heel up, toe down, s its length."""
    return (f"M{cx},{cy - s / 2} C{cx + s * 0.22},{cy - s / 2} {cx + s * 0.24},{cy - s * 0.2} {cx + s * 0.2},{cy - s * 0.05} "
            f"C{cx + s * 0.18},{cy + s * 0.08} {cx + s * 0.3},{cy + s * 0.2} {cx + s * 0.28},{cy + s * 0.34} "
            f"C{cx + s * 0.26},{cy + s * 0.5} {cx - s * 0.26},{cy + s * 0.5} {cx - s * 0.28},{cy + s * 0.34} "
            f"C{cx - s * 0.3},{cy + s * 0.2} {cx - s * 0.16},{cy + s * 0.08} {cx - s * 0.18},{cy - s * 0.05} "
            f"C{cx - s * 0.22},{cy - s * 0.2} {cx - s * 0.22},{cy - s / 2} {cx},{cy - s / 2} Z")


def sole_icon(w, h, n):
    colour, tread = SOLES[n]
    cx, cy, s = w / 2, h / 2, h * 0.86
    d = _footprint(cx, cy, s)
    out = path(d, colour, INK, 4)
    groove = shade(colour, 0.65) if colour != "#3a3344" else C["grey"]
    if tread == "dots":
        for x, y in ((cx, cy - s * 0.3), (cx, cy - s * 0.12), (cx - s * 0.12, cy + s * 0.18),
                     (cx + s * 0.12, cy + s * 0.18), (cx, cy + s * 0.32)):
            out += circle(x, y, 4, groove, None, 0)
    elif tread == "zigzag":
        for y0 in (cy - s * 0.3, cy + s * 0.1, cy + s * 0.28):
            out += path(f"M{cx - 14},{y0} L{cx - 7},{y0 - 6} L{cx},{y0} L{cx + 7},{y0 - 6} L{cx + 14},{y0}",
                        "none", groove, 3.5)
    else:
        for y0 in (cy - s * 0.32, cy - s * 0.2, cy + s * 0.12, cy + s * 0.24, cy + s * 0.36):
            out += line(cx - 12, y0, cx + 12, y0, groove, 3.5)
    return svg(w, h, out + path(d, "none", INK, 4))


def upper_icon(w, h, n):
    """The upper of the bench's side view, on its own, fitted into the icon."""
    s = w / 380 * 1.0
    inner = upper_side(380, 220, n, foot=190, sw=9)
    body = inner[inner.index(">", inner.index("<svg")) + 1:inner.rindex("</svg>")]
    return svg(w, h, group(body, transform=f"translate(0,{h / 2 - 110 * s - 4:g}) scale({s:g})"))


def select_plate(w, h):
    """The plate of the chosen sole or upper: a glowing golden cushion with a tick in its
    corner; the same size as "Phase07_button.png", which it replaces on the same sprite."""
    face = C["gold"]
    return svg(w, h, rect(5, 9, w - 10, h - 14, 26, shade(face, 0.72), INK, 5)
               + rect(5, 5, w - 10, h - 14, 26, face, INK, 5)
               + rect(14, 14, w - 28, h - 32, 18, "none", "#fff", 3, 'stroke-dasharray="7 6"')
               + gloss(5, 5, w - 10, h - 14, 26)
               + circle(w - 20, 20, 13, C["green"], INK, 3)
               + path(f"M{w - 27},20 L{w - 21},26 L{w - 13},14", "none", "#fff", 4))


# --- the bench: showcase, stand, nails, hammer, decorations --------------------------------

def bench_background(w, h):
    wall = rect(0, 0, w, h, 0, "#ffe8c8", None, 0)
    planks = "".join(rect(x, 0, 64, h * 0.7, 0, "#fbdcb0" if (x // 64) % 2 else "#ffe8c8", None, 0)
                     for x in range(0, w, 64))
    wainscot = rect(-10, h * 0.62, w + 20, h * 0.1, 0, C["wood"], INK, 5)
    floor = rect(-10, h * 0.72, w + 20, h * 0.3, 0, "#c98d5a", INK, 5) + "".join(
        line(x, h * 0.72, x - 80, h, shade("#c98d5a", 0.85), 4) for x in range(60, w + 120, 110))
    shelf = rect(300, 96, 424, 20, 6, C["wood"], INK, 5) + "".join(
        group(path(_upper_side_outline(60), c, INK, 9), transform=f"translate({x},{44}) scale(0.16)")
        for x, c in ((330, C["red"]), (410, C["sky"]), (490, C["lime"]), (570, C["pink"]), (650, C["violet"])))
    lamps = "".join(line(x, 0, x, 40, INK, 3) + path(f"M{x - 26},64 Q{x},24 {x + 26},64 Z", C["yellow"], INK, 4)
                    for x in (420, 604))
    return svg(w, h, wall + planks + shelf + lamps + wainscot + floor)


def showcase(w, h):
    """The preview board: a round-topped display panel with a shelf whose top (242 from the
    board's foot) carries the chosen sole."""
    shelf_y = h - 242
    board = path(f"M20,{h} L20,120 Q20,16 {w / 2},16 Q{w - 20},16 {w - 20},120 L{w - 20},{h} Z",
                 C["lilac"], INK, 6)
    inner = path(f"M46,{h} L46,128 Q46,44 {w / 2},44 Q{w - 46},44 {w - 46},128 L{w - 46},{h} Z",
                 "#f3e8ff", INK, 4)
    sparkles = "".join(star(x, y, 12, C["yellow"], INK, 2.5) for x, y in ((86, 96), (w - 88, 110), (w / 2, 70)))
    shelf = (rect(30, shelf_y, w - 60, 26, 8, C["wood"], INK, 5)
             + rect(60, shelf_y + 26, w - 120, 18, 6, shade(C["wood"], 0.8), INK, 4))
    return svg(w, h, board + inner + sparkles + shelf)


def nailing_stand(w, h):
    """A cobbler's iron stand: the shoe rests upside down on its top cap."""
    post = rect(w / 2 - 11, 20, 22, h - 40, 6, "#8c8499", INK, 5)
    cap = (rect(4, 3, w - 8, 18, 8, "#6b6477", INK, 5) + path(f"M{w / 2 - 22},21 L{w / 2 + 22},21 L{w / 2 + 11},34 L{w / 2 - 11},34 Z",
                                                             "#6b6477", INK, 4))
    foot = path(f"M6,{h - 6} Q{w / 2},{h - 34} {w - 6},{h - 6} Z", "#6b6477", INK, 5)
    bolt = circle(w / 2, h * 0.55, 6, C["grey"], INK, 3)
    return svg(w, h, post + foot + cap + bolt)


def nail(w, h):
    head = ellipse(w / 2, 8, w / 2 - 2, 5, C["grey"], INK, 3)
    shank = path(f"M{w / 2 - 4},10 L{w / 2 + 4},10 L{w / 2 + 3},{h - 12} L{w / 2},{h - 2} L{w / 2 - 3},{h - 12} Z",
                 "#d5d0dc", INK, 3)
    return svg(w, h, shank + head + line(w / 2 - 1, 14, w / 2 - 1, h - 16, "#fff", 1.5, 'opacity="0.8"'))


def hammer(w, h):
    """Head on the left, grip on the right: the scene's anchor (0.8, 0.5) is the hand on the
    grip, about which the strike turns the head up and down onto the nail."""
    handle = rect(28, h / 2 - 7, w - 32, 14, 7, C["wood"], INK, 4)
    grip = rect(w * 0.62, h / 2 - 9, w * 0.36, 18, 8, C["red"], INK, 4)
    grip_lines = "".join(line(x, h / 2 - 7, x, h / 2 + 7, shade(C["red"], 0.7), 2) for x in (w * 0.7, w * 0.78, w * 0.86))
    head = rect(4, 4, 30, h - 8, 6, "#8c8499", INK, 4)
    face = rect(2, h * 0.3, 8, h * 0.4, 3, "#6b6477", INK, 3)
    return svg(w, h, handle + grip + grip_lines + head + face + rect(10, 8, 6, h - 20, 3, "#fff", None, 0, 'opacity="0.5"'))


def hanging_shoes(w, h):
    """A pair of little shoes hanging toe down by their laces from a nail above (the scene
    anchors the picture near its top)."""
    knot = (w / 2, h * 0.58)
    strings = (line(w / 2, 4, *knot, INK, 3) + line(*knot, w * 0.3, h * 0.7, INK, 3)
               + line(*knot, w * 0.72, h * 0.68, INK, 3))

    def little(cx, cy, colour, turn):
        shoe = path(_upper_side_outline(178), colour, INK, 14) + path(_sole_side_path(150), "#fff", INK, 14)
        return group(shoe, transform=f"translate({cx:g},{cy:g}) rotate({turn}) scale(0.19) translate(-190,-110)")
    return svg(w, h, strings + little(w * 0.32, h * 0.84, C["sky"], 80) + little(w * 0.68, h * 0.83, C["pink"], 100)
               + circle(w / 2, 4, 4, C["grey"], INK, 2))


def glue_bottle(w, h):
    return svg(w, h, rect(10, h * 0.3, w - 20, h * 0.66, 12, "#fff", INK, 4)
               + rect(10, h * 0.5, w - 20, h * 0.22, 0, C["orange"], INK, 3)
               + path(f"M{w / 2 - 10},{h * 0.3} L{w / 2 - 4},6 L{w / 2 + 4},6 L{w / 2 + 10},{h * 0.3} Z", C["red"], INK, 4))


def spool(w, h, colour=C["violet"]):
    return svg(w, h, rect(6, 4, w - 12, 12, 4, C["wood"], INK, 4) + rect(12, 16, w - 24, h - 32, 4, colour, INK, 4)
               + "".join(line(12, y, w - 12, y, shade(colour, 0.7), 2) for y in range(24, h - 18, 8))
               + rect(6, h - 16, w - 12, 12, 4, C["wood"], INK, 4))


def shoe_brush(w, h):
    bristles = "".join(line(x, h * 0.55, x, h - 6, C["black"], 4) for x in range(16, w - 12, 8))
    return svg(w, h, bristles + rect(8, h * 0.22, w - 16, h * 0.36, 12, C["wood"], INK, 4)
               + ellipse(w / 2, h * 0.4, w * 0.2, 5, shade(C["wood"], 1.3), None, 0))


def toolbox(w, h):
    box = rect(8, h * 0.34, w - 16, h * 0.6, 10, C["blue"], INK, 5)
    lid = rect(4, h * 0.26, w - 8, h * 0.16, 6, shade(C["blue"], 0.75), INK, 5)
    handle = path(f"M{w * 0.36},{h * 0.26} L{w * 0.36},{h * 0.08} L{w * 0.64},{h * 0.08} L{w * 0.64},{h * 0.26}",
                  "none", INK, 6)
    tools = (rect(w * 0.16, h * 0.12, 12, h * 0.2, 3, C["red"], INK, 3)
             + rect(w * 0.76, h * 0.1, 10, h * 0.22, 3, C["yellow"], INK, 3))
    clasp = rect(w / 2 - 10, h * 0.38, 20, 12, 3, C["gold"], INK, 3)
    return svg(w, h, tools + box + lid + handle + clasp)


def polish_tin(w, h, colour=C["red"]):
    return svg(w, h, rect(6, h * 0.3, w - 12, h * 0.6, 10, colour, INK, 4)
               + ellipse(w / 2, h * 0.3, w / 2 - 6, h * 0.12, shade(colour, 1.3), INK, 4)
               + star(w / 2, h * 0.62, w * 0.16, C["yellow"], INK, 2.5))


def boot_picture(w, h, colour=C["coral"], sneaker=False):
    """A picture in a gold frame, hung from a nail by a string (anchored near its top)."""
    string = path(f"M{w * 0.2},{h * 0.28} L{w / 2},6 L{w * 0.8},{h * 0.28}", "none", INK, 3)
    frame = rect(8, h * 0.26, w - 16, h * 0.7, 10, C["gold"], INK, 5)
    canvas = rect(22, h * 0.26 + 14, w - 44, h * 0.7 - 28, 6, "#fffdf5", INK, 3)
    shoe = group(path(_upper_side_outline(178), colour, INK, 12) + path(_sole_side_path(150), "#fff", INK, 12),
                 transform=f"translate({w * 0.16},{h * 0.36}) scale({(w - 60) / 380:g})")
    return svg(w, h, string + frame + canvas + shoe + circle(w / 2, 6, 5, C["grey"], INK, 2))


def shoe_boxes(w, h):
    out = ""
    for i, (c, y) in enumerate(((C["pink"], h - 64), (C["sky"], h - 122), (C["lime"], h - 176))):
        x = 10 + (i % 2) * 8
        out += rect(x, y, w - 28, 56, 6, c, INK, 5) + rect(x - 4, y, w - 20, 16, 5, shade(c, 0.8), INK, 4)
        out += rect(x + (w - 28) / 2 - 14, y + 26, 28, 16, 3, "#fff", INK, 2.5)
    return svg(w, h, out)


# --- the polishing table -------------------------------------------------------------------

def polish_background(w, h):
    table = rect(0, 0, w, h, 0, "#f6c99a", None, 0) + "".join(
        line(0, y, w, y, shade("#f6c99a", 0.9), 5) for y in range(40, h, 80))
    mat = ellipse(w / 2 + 20, h / 2 - 80, 300, 300, "#7fc8a9", INK, 6)
    mat_inner = ellipse(w / 2 + 20, h / 2 - 80, 268, 268, "none", "#fff", 4, 'stroke-dasharray="14 10"')
    return svg(w, h, table + mat + mat_inner)


# The shoe from above is drawn in one design frame, 224 x 382 centred at (112, 191), and mapped
# into each picture: the upper fills its picture, the sole's rim stands round the same outline.
_TOP_OUTLINE = ("M112,10 C170,10 190,42 188,100 C186,152 206,198 206,264 C206,336 168,372 116,372 "
                "C60,372 18,338 18,270 C18,208 32,152 32,100 C32,40 56,10 112,10 Z")
_TOP_FRAME = (224, 382)


def _mapped(d, w, h, kx, ky):
    """A path of the design frame scaled by (kx, ky) about its centre, centred in a w x h picture."""
    def one(m):
        x, y = float(m.group(1)), float(m.group(2))
        return f"{w / 2 + (x - 112) * kx:.1f},{h / 2 + (y - 191) * ky:.1f}"
    return re.sub(r"(-?[\d.]+),(-?[\d.]+)", one, d)


def _top_scale(w, h):
    return w / _TOP_FRAME[0], h / _TOP_FRAME[1]


def upper_top(w, h, n):
    """A right shoe's upper from above, toe down: the collar's opening at the top with the
    tongue coming out of it, the lacing below (the eyelets "Img_holl_1.png" go 75 above the
    centre, the laces on them), the toe cap at the foot with the shine spot 148 below the
    centre."""
    colour, mark = UPPERS[n]
    outline = _TOP_OUTLINE
    body = path(outline, colour, INK, 6)
    welt = path(outline, "none", shade(colour, 0.72), 3, 'stroke-dasharray="7 6" transform="translate(112 191) '
                'scale(0.9 0.94) translate(-112 -191)"')
    toe = path("M34,292 C40,250 184,250 190,292 C194,344 160,364 114,364 C66,364 30,342 34,292 Z",
               shade(colour, 1.3), INK, 4)
    heel = path("M54,30 C80,4 146,4 172,30 L162,40 C140,22 84,22 64,40 Z", shade(colour, 0.72), INK, 4)
    opening = path("M60,50 C60,16 164,16 164,50 C164,72 142,80 112,80 C82,80 60,72 60,50 Z", "#5a3a4a", INK, 5)
    lining = path("M72,46 C74,28 150,28 152,46", "none", "#8d6a7a", 7)
    tongue = path("M82,64 Q112,50 142,64 L148,200 Q112,214 76,200 Z", shade(colour, 1.2), INK, 4)
    decor = ""
    if mark == "stripe":
        decor = path("M30,250 Q54,190 46,120", "none", "#fff", 12) + path("M194,250 Q170,190 178,120", "none", "#fff", 12)
    elif mark == "zigzag":
        decor = "".join(path(f"M{x},130 L{x + s * 14},160 L{x},190 L{x + s * 14},220 L{x},250", "none", "#fff", 7)
                        for x, s in ((36, 1), (188, -1)))
    elif mark == "checks":
        decor = "".join(rect(x, y, 14, 14, 3, "#fff", INK, 1.5) for x in (38, 172) for y in (140, 176, 212))
    elif mark == "bands":
        decor = path("M22,236 Q112,218 204,236", "none", "#fff", 10) + path("M30,210 Q112,192 196,210", "none", C["yellow"], 10)
    else:
        decor = _marks(mark, colour, [(48, 150), (178, 150), (42, 222), (184, 222), (112, 322)], 11)
    shine = path("M64,318 Q80,290 112,286", "none", "#fff", 6, 'opacity="0.6"')
    kx, ky = _top_scale(w, h)
    body = group(body + welt + toe + heel + decor + opening + lining + tongue + shine + path(outline, "none", INK, 6),
                 transform=f"matrix({kx:.4f} 0 0 {ky:.4f} {w / 2 - 112 * kx:.2f} {h / 2 - 191 * ky:.2f})")
    return svg(w, h, body)


def sole_top(w, h, n):
    """The sole from above as a rim only: it stands 10 beyond the upper's outline all round and
    is open where the upper lies, so it looks the same drawn under the upper or over it."""
    colour, tread = SOLES[n]
    kx, ky = _top_scale(*TOP_VIEW)
    width, height = 188 * kx, 362 * ky                   # the upper's outline on its picture
    ox, oy = (width + 2 * RIM) / 188, (height + 2 * RIM) / 362
    outer, inner = _mapped(_TOP_OUTLINE, w, h, ox, oy), _mapped(_TOP_OUTLINE, w, h, kx, ky)
    groove = shade(colour, 0.7) if colour != "#3a3344" else C["grey"]
    mid = _mapped(_TOP_OUTLINE, w, h, (ox + kx) / 2, (oy + ky) / 2)
    return svg(w, h, path(outer + " " + inner, colour, INK, 4, 'fill-rule="evenodd"')
               + path(mid, "none", groove, 2.5, 'stroke-dasharray="6 6"'))


def eyelets(w, h):
    """Two columns of three eyelets 60 apart, rows 44 apart: the laces run between them."""
    panel = rect(4, 4, w - 8, h - 8, 14, "none", INK, 2, 'opacity="0.25"')
    holes = "".join(circle(x, y, 8, "#3b2447", "#d5d0dc", 4) for x in (w / 2 - 30, w / 2 + 30) for y in (19, 63, 107))
    return svg(w, h, panel + holes)


def shine(w, h):
    return svg(w, h, ellipse(w / 2, h / 2, w / 2 - 6, h / 2 - 10, "#fff", None, 0, 'opacity="0.35"')
               + star(w * 0.38, h * 0.45, 16, "#fff", None, 0, 0.3, 4)
               + star(w * 0.7, h * 0.35, 9, "#fff", None, 0, 0.3, 4)
               + path(f"M{w * 0.2},{h * 0.7} Q{w * 0.45},{h * 0.82} {w * 0.8},{h * 0.66}", "none", "#fff", 5, 'opacity="0.8"'))


def spray_can(w, h):
    body = rect(8, 18, w - 16, h - 24, 18, C["blue"], INK, 5)
    shoulder = path(f"M8,40 Q8,10 {w / 2},8 Q{w - 8},10 {w - 8},40 Z", C["grey"], INK, 5)
    label = rect(8, h * 0.42, w - 16, h * 0.3, 0, "#fff", INK, 4)
    drop = path(f"M{w / 2},{h * 0.46} Q{w / 2 + 16},{h * 0.58} {w / 2},{h * 0.68} Q{w / 2 - 16},{h * 0.58} {w / 2},{h * 0.46} Z",
                C["brown"], INK, 3)
    return svg(w, h, body + shoulder + label + drop + gloss(8, 18, w - 16, h - 24, 18, 0.35))


def spray_top(w, h):
    return svg(w, h, rect(w * 0.2, h * 0.3, w * 0.6, h * 0.62, 8, C["red"], INK, 4)
               + rect(4, h * 0.28, w * 0.36, h * 0.26, 5, C["red"], INK, 4)
               + circle(8, h * 0.41, 3, INK, None, 0))


def dimmer(w, h):
    return svg(w, h, rect(0, 0, w, h, 0, "#000", None, 0))


def shoe_horn(w, h):
    return svg(w, h, path(f"M{w * 0.3},8 L{w * 0.7},8 L{w * 0.62},{h * 0.62} Q{w * 0.9},{h * 0.74} {w * 0.8},{h - 6} "
                          f"L{w * 0.2},{h - 6} Q{w * 0.1},{h * 0.74} {w * 0.38},{h * 0.62} Z", C["gold"], INK, 4)
               + circle(w / 2, 22, 6, "#fff", INK, 3))


def sponge(w, h):
    return svg(w, h, rect(6, 10, w - 12, h - 16, 14, C["yellow"], INK, 4)
               + rect(6, h * 0.55, w - 12, h * 0.4, 10, C["green"], INK, 4)
               + "".join(circle(x, y, 3.5, shade(C["yellow"], 0.8), None, 0) for x, y in ((24, 22), (50, 30), (80, 20), (64, 16))))


def polish_bottle(w, h):
    return svg(w, h, rect(w * 0.18, h * 0.3, w * 0.64, h * 0.64, 12, C["black"], INK, 4)
               + rect(w * 0.34, 6, w * 0.32, h * 0.26, 5, C["gold"], INK, 4)
               + rect(w * 0.18, h * 0.48, w * 0.64, h * 0.24, 0, "#fff", INK, 3)
               + star(w / 2, h * 0.6, w * 0.12, C["pink"], INK, 2))


def lace_spool(w, h):
    out = rect(6, 12, w - 12, h - 24, 10, "#fff", INK, 4)
    out += "".join(line(8, y, w - 8, y, C["grey"], 3) for y in range(22, h - 14, 8))
    out += path(f"M{w - 8},{h / 2} Q{w + 0},{h * 0.8} {w * 0.6},{h - 4}", "none", INK, 3)
    return svg(w, h, out + rect(0, 4, w, 12, 5, C["wood"], INK, 4) + rect(0, h - 16, w, 12, 5, C["wood"], INK, 4))


def cloth_rag(w, h):
    return svg(w, h, path(f"M10,{h * 0.3} Q{w * 0.3},4 {w * 0.6},{h * 0.2} Q{w - 4},{h * 0.3} {w - 10},{h * 0.7} "
                          f"Q{w * 0.6},{h - 4} {w * 0.3},{h * 0.84} Q4,{h * 0.7} 10,{h * 0.3} Z", C["pink"], INK, 4)
               + path(f"M{w * 0.2},{h * 0.4} Q{w * 0.5},{h * 0.3} {w * 0.8},{h * 0.5}", "none", "#fff", 3, 'stroke-dasharray="6 5"'))


# --- the laces -----------------------------------------------------------------------------
# White with a grey shade: the scene tints them with the picked lace colour.

def lace_piece(w, h):
    """A lace's straight run between two eyelets, drawn upright (the scene turns it)."""
    return svg(w, h, rect(1.5, 1.5, w - 3, h - 3, (w - 3) / 2, "#fff", INK, 2.5)
               + line(w / 2 + 1, 6, w / 2 + 1, h - 6, "#d8d8d8", 2))


def bow(w, h):
    loops = (path(f"M{w / 2},{h / 2} C{w * 0.3},{h * 0.02} {w * 0.02},{h * 0.1} {w * 0.06},{h * 0.42} "
                  f"C{w * 0.1},{h * 0.7} {w * 0.34},{h * 0.62} {w / 2},{h / 2} Z", "#fff", INK, 3.5)
             + path(f"M{w / 2},{h / 2} C{w * 0.7},{h * 0.02} {w * 0.98},{h * 0.1} {w * 0.94},{h * 0.42} "
                    f"C{w * 0.9},{h * 0.7} {w * 0.66},{h * 0.62} {w / 2},{h / 2} Z", "#fff", INK, 3.5))
    tails = (path(f"M{w * 0.46},{h * 0.54} Q{w * 0.36},{h * 0.8} {w * 0.24},{h - 5}", "none", INK, 9)
             + path(f"M{w * 0.46},{h * 0.54} Q{w * 0.36},{h * 0.8} {w * 0.24},{h - 5}", "none", "#fff", 5)
             + path(f"M{w * 0.54},{h * 0.54} Q{w * 0.64},{h * 0.8} {w * 0.78},{h - 5}", "none", INK, 9)
             + path(f"M{w * 0.54},{h * 0.54} Q{w * 0.64},{h * 0.8} {w * 0.78},{h - 5}", "none", "#fff", 5))
    shade_lines = (path(f"M{w * 0.42},{h * 0.42} Q{w * 0.2},{h * 0.3} {w * 0.14},{h * 0.4}", "none", "#d8d8d8", 2.5)
                   + path(f"M{w * 0.58},{h * 0.42} Q{w * 0.8},{h * 0.3} {w * 0.86},{h * 0.4}", "none", "#d8d8d8", 2.5))
    knot = ellipse(w / 2, h / 2, 9, 8, "#fff", INK, 3)
    return svg(w, h, tails + loops + shade_lines + knot)


def lace_end(w, h, side):
    """A loose lace end with its tip: from the top eyelet on the right, curling up
    ("Big_Less_part_3.png"), or going off to the left ("Big_Less_part_4.png")."""
    if side == "right":
        d = f"M{w * 0.3},{h * 0.6} C{w * 0.2},{h * 0.2} {w * 0.8},{h * 0.1} {w * 0.76},{h * 0.48} C{w * 0.74},{h * 0.7} {w * 0.9},{h * 0.8} {w - 12},{h - 14}"
        tip = (w - 12, h - 14, 40)
    else:
        d = f"M{w * 0.82},{h * 0.48} C{w * 0.6},{h * 0.2} {w * 0.4},{h * 0.8} {w * 0.18},{h * 0.5}"
        tip = (w * 0.16, h * 0.5, 170)
    body = path(d, "none", INK, 10) + path(d, "none", "#fff", 6)
    x, y, angle = tip
    aglet = group(rect(-7, -4, 14, 8, 3, C["grey"], INK, 2), transform=f"translate({x:g},{y:g}) rotate({angle})")
    return svg(w, h, body + aglet)


LACE_COLOURS = {1: (135, 206, 250), 2: (255, 228, 181), 3: (126, 192, 238), 4: (210, 180, 140)}


def lace_icon(w, h, n):
    """A coil of lace in lace colour n, with its two tips: the colour the laces take."""
    r, g, b = LACE_COLOURS[n]
    colour = f"#{r:02x}{g:02x}{b:02x}"
    coil = ""
    for i in range(3):
        coil += ellipse(w / 2, h / 2 - 6 + i * 8, w * 0.34, h * 0.2, "none", INK, 9)
        coil += ellipse(w / 2, h / 2 - 6 + i * 8, w * 0.34, h * 0.2, "none", colour, 5)
    tail = path(f"M{w * 0.8},{h * 0.6} Q{w * 0.9},{h * 0.8} {w * 0.7},{h - 8}", "none", INK, 9) + \
        path(f"M{w * 0.8},{h * 0.6} Q{w * 0.9},{h * 0.8} {w * 0.7},{h - 8}", "none", colour, 5)
    aglet = rect(w * 0.62, h - 14, 14, 8, 3, C["grey"], INK, 2)
    return svg(w, h, coil + tail + aglet)


def GROUPS(one, family, Group, CANVAS):
    return [
        Group("Shoe bench: the strips and the shoe (side view)",
              family("Phase01_icon_%d.png", range(1, 9), (90, 90), sole_icon,
                     "sole icon on its plate; the strip slots stand 110 apart, so the icons never overlap"),
              family("Part_2_icon_%d.png", range(1, 9), (90, 90), upper_icon, "upper icon on its plate"),
              one("p4_select_button.png", (110, 110), select_plate,
                  "the chosen sole's or upper's plate, swapped with \"Phase07_button.png\" on one sprite"),
              family("Big_Icon_1_part_%d.png", range(1, 9), SIDE, sole_side,
                     f"sole from the side, toe left, top edge {SOLE_TOP} from the top: on the showcase at (184, 352), "
                     "on the stand flipped, nails at 35, 215 and 315 from its left"),
              family("Big_Icon_2_part_%d.png", range(1, 9), SIDE, upper_side,
                     f"upper from the side in the sole's frame, its foot {UPPER_DROP} below the sole's top: "
                     "raised 28 on the showcase it rests on the sole, on the stand it sits in it"),
              ),
        Group("Shoe bench: showcase, stand, nails and hammers",
              one("Phase07_bg.png", CANVAS, bench_background, "the cobbler's bench, x 1.3"),
              one("Phase07_full.png", (380, 520), showcase,
                  "showcase at (495, 215); its shelf top 242 above its foot carries the sole at (184, 352)"),
              one("Phase07_half.png", (100, 130), nailing_stand,
                  "nailing stand at (645, 215): its corner puts the nails at x 365, 545, 645, y 520, over the "
                  "sole's edge (y 493) of the upside-down shoe at (-75, 233)"),
              one("Phase07_pin.png", (24, 60), nail, "nail, driven from y 370 to 300 in the stand into the sole"),
              one("Phase07_hammer.png", (100, 60), hammer,
                  "hammer, anchor (0.8, 0.5): at 1.1 and 1.2 its box meets the 30 x 54 and 30 x 48 nail targets "
                  "for about 70 % of each swing, as hammer 1's x < 500 rule does"),
              one("PH7_PANAL4_09.png", (150, 200), shoe_boxes, "shoe boxes at (987, 123)"),
              one("PH7_PANAL4_3.png", (84, 240), hanging_shoes, "little shoes hanging from above, anchor (0.53, 0.97)"),
              one("PH7_PANAL4_4.png", (54, 84), glue_bottle, "glue bottle at (20, 266)"),
              one("PH7_PANAL4_5.png", (56, 72), spool, "thread spool at (70, 246)"),
              one("PH7_PANAL4_6.png", (96, 60), shoe_brush, "shoe brush at (35, 214)"),
              one("PH7_PANAL4_7.png", (190, 110), toolbox, "toolbox at (115, 141), turned -11"),
              one("PH7_PANAL4_8.png", (72, 64), polish_tin, "polish tin at (177, 202)"),
              one("PH7_PANAL4_frame_1.png", (170, 190), boot_picture, "shoe picture hung at (254, 735), anchor (0.53, 0.97)"),
              one("PH7_PANAL4_frame_2.png", (170, 190), boot_picture, "shoe picture hung at (798, 733), anchor (0.53, 0.97)",
                  colour=C["teal"]),
              ),
        Group("Shoe polishing and lacing: the shoe from above",
              one("Phase07_Shoes_Polish_pad.png", CANVAS, polish_background, "polishing table with its mat, x 1.3"),
              family("Polish_shoes_%d.png", range(1, 9), TOP_VIEW, upper_top,
                     "upper from above, toe down; eyelets 75 above its centre, shine spot 148 below it"),
              family("Sole_part_%d.png", range(1, 9), SOLE_VIEW, sole_top,
                     "sole from above, centred on the upper: a 10-unit rim open in the middle, so it shows the same drawn under the upper (polishing) or over it (lacing)"),
              one("Img_holl_1.png", (84, 120), eyelets,
                  "eyelets, columns 60 apart and rows 44 apart, where the bow's tap areas lie"),
              one("Img_shine.png", (90, 70), shine,
                  "shine on the toe at (551, 354): the spray can's box must meet it to spray the first shoe"),
              one("Spray_part_1.png", (100, 180), spray_can,
                  "spray can, held 100 above the finger; at rest at (863, 313) its box clears the second shoe"),
              one("Spray_part_2.png", (64, 44), spray_top, "the can's nozzle cap, 100 above the can's centre"),
              one("Img_Blacks.png", (600, 780), dimmer, "dimming flash at (514, 384), x 2.3, covers the canvas"),
              *[one(f"Polish_Bg_object_{n}.png", size, draw, role, **params) for n, size, draw, role, params in (
                  (1, (120, 90), polish_tin, "polish tin at (779, 688)", {}),
                  (2, (110, 70), shoe_brush, "shoe brush at (108, 214)", {}),
                  (3, (80, 120), shoe_horn, "shoe horn at (144, 360), -20", {}),
                  (4, (100, 70), sponge, "sponge at (216, 392), -40, upside down", {}),
                  (5, (70, 110), polish_bottle, "polish bottle at (937, 176), 60", {}),
                  (6, (80, 90), lace_spool, "lace spool at (217, 699), 70", {}),
                  (7, (110, 90), cloth_rag, "spare cloth at (242, 310), 120, 0.7", {}),
                  (8, (100, 76), polish_tin, "blue polish tin at (293, 160), 120", {"colour": C["blue"]}))],
              ),
        Group("Shoe lacing: laces, bow and lace colours",
              one("Big_Less_part_2.png", (10, 56), lace_piece,
                  "a lace run, upright; at 1.2 x 1.4 and turned 90 or 60 it spans two eyelets (about 68 across)"),
              one("Big_Less_part_1.png", (100, 70), bow, "the tied bow at (517, 578)"),
              one("Big_Less_part_3.png", (70, 90), lace_end, "loose right end from the top eyelet, at (530, 628)", side="right"),
              one("Big_Less_part_4.png", (110, 60), lace_end, "loose left end, at (447, 625)", side="left"),
              family("Icon_less_%d.png", range(1, 5), (84, 84), lace_icon,
                     "lace colour icon on its plate, drawn in the tint it gives"),
              ),
    ]
