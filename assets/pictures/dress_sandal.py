"""The dress and sandal workshops.

The dress: a boutique with a dress form, the four dress pieces (top, skirt, two sleeves) in six
styles each, the lace trim that slides over the skirt, the colour and pattern chips, the six
symbols and the five patterns. Every piece is drawn in canvas coordinates in a frame centred
where the scene puts all four pieces, (512, 374), so the pieces meet on the form and a pattern
clipped to a piece's picture lands on that piece. The pieces are white with soft shading
and dark outlines, so a colour chip's tint (multiplied into the picture) shows as that colour.

The sandal: a workbench, a heeled sandal seen from the side (the sole with its heel, the body,
the straps, four styles of sole and strap), the pair seen from the front for the photo, colour
and pattern swatches, six brooches and four patterns. The bench pieces are drawn in canvas
coordinates about the places the scene gives them, so the sole, the body and the straps touch
without covering each other: a pattern clipped to the sole never spreads over the straps, and a
swatch dropped on the ankle strap (well above the sole) lands on the strap.
"""

import math

from .kit import (C, INK, circle, ellipse, gloss, group, heart, line, motif_pattern, on_canvas, path, place,
                  poly, rect, shade, star, svg)
from . import kit
from .knitwear import next_arrow

WHITE = "#ffffff"
SOFT = "#ece6f3"       # the shading of a white piece (it takes the tint too)
SEAM = "#b9aecb"       # seams and folds drawn on a white piece

# --- shared: patterns -------------------------------------------------------------------------

# The dress patterns ("ph9_patt_%d.png"), 1 to 5, and the sandal patterns ("Pattern_%d.png"), 1 to 4.
DRESS_PATTERNS = {
    1: ("dots", "#ffd1e6", C["rose"]),
    2: ("stripes", "#e6f4ff", C["blue"]),
    3: ("flowers", "#fff3a6", C["pink"]),
    4: ("checks", "#ffffff", C["red"]),
    5: ("stars", "#c9a8ff", C["purple"]),
}
SANDAL_PATTERNS = {
    1: ("zigzag", "#c8f4ea", C["teal"]),
    2: ("hearts", "#ffc2dc", C["rose"]),
    3: ("dots", "#e4f8b8", C["green"]),
    4: ("leaves", "#ffe2b8", C["orange"]),
}


def pattern_sheet(w, h, n, table, tile=56):
    kind, base, accent = table[n]
    return svg(w, h, rect(0, 0, w, h, 0, "url(#p)", None, 0), motif_pattern("p", base, kind, tile, accent))


def _pinked(w, h, fill, defs=""):
    """A square of cloth cut with pinking shears (zigzag edges), with a shine."""
    m, t = 8, 5
    pts = []
    steps = 8
    for i in range(steps):                      # top edge
        pts += [(m + (w - 2 * m) * i / steps, m), (m + (w - 2 * m) * (i + 0.5) / steps, m - t)]
    for i in range(steps):                      # right edge
        pts += [(w - m, m + (h - 2 * m) * i / steps), (w - m + t, m + (h - 2 * m) * (i + 0.5) / steps)]
    for i in range(steps):                      # bottom edge
        pts += [(w - m - (w - 2 * m) * i / steps, h - m), (w - m - (w - 2 * m) * (i + 0.5) / steps, h - m + t)]
    for i in range(steps):                      # left edge
        pts += [(m, h - m - (h - 2 * m) * i / steps), (m - t, h - m - (h - 2 * m) * (i + 0.5) / steps)]
    return svg(w, h, poly(pts, fill, INK, 4) + gloss(m, m, w - 2 * m, h - 2 * m, 10, 0.3), defs)


# ============================ the dress ============================

# Every dress piece stands centred at (512, 374); each family's frame is as small as its styles
# allow about that point (a masking and every frame draw the whole frame).
PIECE_AT = (512, 374)
TOP_FRAME = (160, 524)       # shoulders to waist, above the middle
SKIRT_FRAME = (420, 552)     # waist to the longest hem, below it
SLEEVE_FRAME = (312, 550)    # a sleeve on one side of the form
DRESS_COLOURS = {"red": (182, 20, 20), "green": (23, 126, 36), "purple": (110, 20, 151),
                 "blue": (17, 32, 143), "yellow": (187, 125, 32)}
# Which pattern each pattern chip lays ("PatterBTN%d.png" -> pattern number), so a chip shows
# the pattern it gives.
CHIP_PATTERN = {5: 5, 2: 1, 4: 2, 3: 3, 1: 4}


def _hex(rgb):
    return "#%02x%02x%02x" % rgb


def _piece(w, h, body):
    return on_canvas(w, h, *PIECE_AT, body)


def _mirror(body):
    """The same drawing mirrored about the form's middle (x 512), canvas coordinates."""
    return group(body, transform="matrix(-1 0 0 1 1024 0)")


# --- the room ---

def dress_room(w, h):
    wall = rect(0, 0, w, h, 0, "#ffe4ef", None, 0) + "".join(
        rect(x, 0, 30, 560, 0, "#ffd3e5", None, 0) for x in range(12, w, 72))
    arch = (path("M352,560 L352,250 Q512,90 672,250 L672,560 Z", "#fff6fb", INK, 6)
            + path("M372,560 L372,258 Q512,118 652,258 L652,560 Z", "none", C["pink"], 4, 'stroke-dasharray="10 8"'))
    rail = rect(0, 84, w, 12, 6, C["gold"], INK, 4)
    skirting = rect(-10, 548, w + 20, 22, 4, WHITE, INK, 5)
    floor = rect(-10, 566, w + 20, 212, 0, C["lightwood"], INK, 5) + "".join(
        line(x, 570, x - 60, 768, shade(C["lightwood"], 0.86), 4) for x in range(40, w + 120, 110))
    rug = ellipse(512, 640, 250, 56, "#ffb3cf", INK, 5) + ellipse(512, 640, 210, 42, "none", WHITE, 4, 'stroke-dasharray="12 9"')
    bunting = path(f"M0,40 Q{w / 2},96 {w},40", "none", INK, 3)
    for i in range(1, 16):
        x = w * i / 16
        y = 40 + 56 * (1 - ((x - w / 2) / (w / 2)) ** 2)
        col = (C["sky"], C["yellow"], C["mint"], C["lilac"])[i % 4]
        bunting += poly([(x - 16, y - 2), (x + 16, y - 2), (x, y + 30)], col, INK, 3)
    return svg(w, h, wall + arch + rail + bunting + skirting + floor + rug)


def hanging(w, h, what, colour):
    """A garment on a hanger, hanging from the hook at its top middle."""
    out = path(f"M{w / 2},4 Q{w / 2 + 12},4 {w / 2 + 10},14 Q{w / 2 + 6},22 {w / 2},22", "none", INK, 4)
    out += path(f"M{w / 2},22 L{w * 0.1},{h * 0.2} L{w * 0.9},{h * 0.2} Z", "none", C["brown"], 6)
    shape = {"dress": kit.dress, "shirt": kit.shirt, "skirt": kit.skirt}[what]
    out += place(shape, w * 0.08, h * 0.16, w * 0.84, colour, sw=4)
    return svg(w, h, out)


def hanging_frame(w, h):
    """A framed sign of a needle and thread, hanging from its nail."""
    out = path(f"M{w / 2},6 L{w * 0.22},{h * 0.36} M{w / 2},6 L{w * 0.78},{h * 0.36}", "none", INK, 3)
    out += circle(w / 2, 6, 5, C["darkgrey"], INK, 2)
    out += rect(8, h * 0.32, w - 16, h * 0.64, 12, C["mint"], INK, 5) + rect(22, h * 0.32 + 12, w - 44, h * 0.64 - 24, 6, WHITE, INK, 3)
    cy = h * 0.64
    out += line(w * 0.3, cy + 16, w * 0.7, cy - 16, C["darkgrey"], 6) + ellipse(w * 0.69, cy - 15, 5, 3, WHITE, INK, 2)
    out += path(f"M{w * 0.68},{cy - 14} Q{w * 0.5},{cy + 30} {w * 0.34},{cy - 6} Q{w * 0.24},{cy - 20} {w * 0.3},{cy + 12}",
                "none", C["rose"], 3)
    return svg(w, h, out)


def wall_clock(w, h):
    out = line(w / 2, 0, w / 2, 22, INK, 4) + circle(w / 2, 6, 5, C["gold"], INK, 2)
    r = min(w, h * 1.2) * 0.36
    cx, cy = w / 2, h * 0.58
    out += circle(cx, cy, r, C["sky"], INK, 5) + circle(cx, cy, r * 0.78, WHITE, INK, 3)
    for i in range(12):
        a = math.radians(i * 30)
        out += circle(cx + r * 0.64 * math.sin(a), cy - r * 0.64 * math.cos(a), 2.2, INK, None, 0)
    out += line(cx, cy, cx, cy - r * 0.5, INK, 4) + line(cx, cy, cx + r * 0.38, cy + r * 0.1, C["rose"], 4)
    return svg(w, h, out + circle(cx, cy, 4, INK, None, 0))


def fabric_shelf(w, h):
    """A little wall shelf with folded fabrics."""
    out = rect(4, h - 22, w - 8, 16, 5, C["wood"], INK, 4)
    out += place(kit.folded, 8, 6, h - 30, C["sky"], sw=4) + place(kit.folded, w - h + 22, 10, h - 34, C["pink"], sw=4)
    return svg(w, h, out)


def yarn_stand(w, h):
    """A small stool with a basket of yarn balls on it."""
    legs = line(w * 0.25, h * 0.55, w * 0.14, h - 6, C["brown"], 10) + line(w * 0.75, h * 0.55, w * 0.86, h - 6, C["brown"], 10)
    legs += line(w * 0.25, h * 0.55, w * 0.14, h - 6, INK, 3) + line(w * 0.75, h * 0.55, w * 0.86, h - 6, INK, 3)
    seat = rect(w * 0.08, h * 0.5, w * 0.84, 22, 8, C["wood"], INK, 5)
    balls = (circle(w * 0.34, h * 0.38, 24, C["rose"], INK, 4) + circle(w * 0.62, h * 0.36, 26, C["sky"], INK, 4)
             + circle(w * 0.48, h * 0.28, 22, C["yellow"], INK, 4))
    for cx, cy, r in ((w * 0.34, h * 0.38, 24), (w * 0.62, h * 0.36, 26), (w * 0.48, h * 0.28, 22)):
        balls += path(f"M{cx - r * 0.7},{cy - r * 0.2} Q{cx},{cy + r * 0.3} {cx + r * 0.7},{cy - r * 0.3}", "none", WHITE, 2)
    basket = path(f"M{w * 0.16},{h * 0.36} L{w * 0.84},{h * 0.36} L{w * 0.76},{h * 0.5} L{w * 0.24},{h * 0.5} Z",
                  C["lightwood"], INK, 4)
    basket += "".join(line(x, h * 0.37, x - 2, h * 0.49, shade(C["lightwood"], 0.75), 3)
                      for x in (w * 0.32, w * 0.44, w * 0.56, w * 0.68))
    return svg(w, h, legs + seat + balls + basket)


def lamp_cord(w, h, shadow=False):
    """A lamp hanging on its cord from the ceiling (the top middle); or the cord's shadow."""
    if shadow:
        return svg(w, h, group(line(w / 2, 0, w / 2, h - 60, "#000000", 6)
                               + path(f"M{w / 2 - 16},{h - 60} L{w / 2 + 16},{h - 60} L{w - 2},{h - 8} L2,{h - 8} Z",
                                      "#000000", None, 0), extra='opacity="0.16"'))
    out = line(w / 2, 0, w / 2, h - 60, INK, 4)
    out += path(f"M{w / 2 - 14},{h - 62} L{w / 2 + 14},{h - 62} L{w - 3},{h - 12} L3,{h - 12} Z", C["lemon"], INK, 4)
    out += ellipse(w / 2, h - 8, 10, 6, C["yellow"], INK, 3)
    return svg(w, h, out)


def dress_form(w, h):
    """The dress form: a fabric torso on a wooden pole with three feet (canvas coordinates)."""
    wood, cloth = C["wood"], "#f3d9b6"
    feet = (path("M512,210 L420,166 M512,210 L604,166 M512,210 L512,160", "none", INK, 14)
            + path("M512,210 L420,166 M512,210 L604,166 M512,210 L512,160", "none", wood, 8))
    pole = rect(504, 200, 16, 220, 6, wood, INK, 4)
    torso = path("M446,618 Q436,560 452,520 Q470,470 466,440 Q458,410 460,396 L564,396 Q566,410 558,440 "
                 "Q554,470 572,520 Q588,560 578,618 Q548,632 512,632 Q476,632 446,618 Z", cloth, INK, 5)
    seam = path("M512,632 L512,398", "none", shade(cloth, 0.8), 3) + path("M462,400 L562,400", "none", shade(cloth, 0.8), 3)
    neck = rect(494, 612, 36, 78, 8, cloth, INK, 5)
    cap = ellipse(512, 694, 30, 14, wood, INK, 5) + rect(506, 704, 12, 18, 4, wood, INK, 4) + circle(512, 726, 8, C["gold"], INK, 4)
    return on_canvas(w, h, 512, 584, feet + pole + torso + seam + neck + cap)


# --- the top (bodice), styles 1 to 6 ---

NECKLINES = {
    1: "L482,630 Q512,582 542,630",                          # round
    2: "L480,630 L512,566 L544,630",                          # V
    3: "L484,630 Q490,592 512,602 Q534,592 540,630",          # sweetheart
    4: "L484,630 L484,592 L540,592 L540,630",                 # square
    5: "L472,630 Q512,612 552,630",                           # boat
    6: "L478,630 Q512,546 546,630",                           # deep scoop
}


def _bodice_outline(style):
    return ("M438,624 " + NECKLINES[style] + " L586,624 C592,600 574,578 572,556 Q566,500 554,440 L554,422 "
            "L470,422 L470,440 Q458,500 452,556 C450,578 432,600 438,624 Z")


def bodice(w, h, n):
    out = path(_bodice_outline(n), WHITE, INK, 5)
    shadow = path("M470,422 L554,422 L554,446 Q512,456 470,446 Z", SOFT, None, 0)
    out += shadow
    if n == 1:     # princess seams
        out += path("M478,610 Q486,520 490,424", "none", SEAM, 3) + path("M546,610 Q538,520 534,424", "none", SEAM, 3)
    elif n == 2:   # a bow at the waist
        out += (poly([(512, 446), (478, 466), (480, 426)], WHITE, INK, 4) + poly([(512, 446), (546, 466), (544, 426)], WHITE, INK, 4)
                + circle(512, 446, 8, SOFT, INK, 3))
    elif n == 3:   # buttons down the front
        out += "".join(circle(512, y, 6, SOFT, INK, 3) for y in (560, 520, 480))
    elif n == 4:   # lace along the square neck and a belt
        out += "".join(circle(x, 588, 5, SOFT, INK, 2) for x in range(488, 541, 9))
        out += rect(470, 440, 84, 14, 4, SOFT, INK, 3)
    elif n == 5:   # gathers across the chest
        out += "".join(path(f"M{450 + k},{y} Q512,{y - 14} {574 - k},{y}", "none", SEAM, 3)
                       for k, y in ((4, 596), (10, 566), (16, 536)))
    else:          # a round collar
        out += (path("M478,630 Q472,600 496,596 Q510,600 512,586 Q502,566 484,580 Q466,596 478,630 Z", SOFT, INK, 3)
                + path("M546,630 Q552,600 528,596 Q514,600 512,586 Q522,566 540,580 Q558,596 546,630 Z", SOFT, INK, 3))
    return _piece(w, h, out)


# --- the skirt (bottom), styles 1 to 6: waist at y 424-456, hem lower down ---

SKIRTS = {  # hem y, hem half-width
    1: (200, 150), 2: (212, 182), 3: (170, 172), 4: (190, 160), 5: (206, 166), 6: (122, 204),
}
WAIST_Y, WAIST_HW = 432, 48


def _skirt_half_width(n, y):
    hem, hw = SKIRTS[n]
    t = (WAIST_Y - y) / (WAIST_Y - hem)
    if n == 2:
        t = math.sin(t * math.pi / 2)       # the full skirt flares fast below the waist
    elif n == 6:
        t = t ** 1.6                       # the gown stays slim, then flares
    return WAIST_HW + (hw - WAIST_HW) * t


def _skirt_side(n, right, down=True):
    hem, _ = SKIRTS[n]
    ys = [WAIST_Y - (WAIST_Y - hem) * k / 12 for k in range(13)]
    if not down:
        ys = ys[::-1]
    sign = 1 if right else -1
    return " ".join(f"L{512 + sign * _skirt_half_width(n, y):.1f},{y:.1f}" for y in ys)


def _hem(n):
    """The hem from the right corner to the left one."""
    hem, hw = SKIRTS[n]
    if n == 2:                              # waves
        pts = []
        for k in range(1, 15):
            x = 512 + hw - 2 * hw * k / 14
            pts.append(f"Q{512 + hw - 2 * hw * (k - 0.5) / 14:.1f},{hem - (12 if k % 2 else -4):.1f} {x:.1f},{hem:.1f}")
        return " ".join(pts)
    if n == 5:                              # petals
        return " ".join(f"Q{512 + hw - 2 * hw * (k - 0.5) / 6:.1f},{hem - 30:.1f} {512 + hw - 2 * hw * k / 6:.1f},{hem:.1f}"
                        for k in range(1, 7))
    if n == 4:                              # pleat points
        return " ".join(f"L{512 + hw - 2 * hw * (k - 0.5) / 10:.1f},{hem - 8:.1f} L{512 + hw - 2 * hw * k / 10:.1f},{hem:.1f}"
                        for k in range(1, 11))
    return f"Q512,{hem - 18} {512 - hw},{hem}"


def skirt_piece(w, h, n):
    hem, hw = SKIRTS[n]
    body = path(f"M{512 - WAIST_HW},{WAIST_Y} L{512 + WAIST_HW},{WAIST_Y} {_skirt_side(n, True)} {_hem(n)} "
                f"{_skirt_side(n, False, down=False)} Z", WHITE, INK, 5)
    details = ""
    if n == 1:
        y = hem + 26
        details += path(f"M{512 - _skirt_half_width(1, y) + 4},{y} Q512,{y - 16} {512 + _skirt_half_width(1, y) - 4},{y}",
                        "none", SEAM, 4)
    elif n == 2:
        for x in (-90, -30, 30, 90):
            details += path(f"M{512 + x * 0.3},{WAIST_Y - 10} Q{512 + x * 0.8},{hem + 100} {512 + x * 1.6},{hem + 6}", "none", SEAM, 3)
    elif n == 3:
        for y in (360, 272):
            hwy = _skirt_half_width(3, y)
            details += path(f"M{512 - hwy},{y} " + " ".join(
                f"Q{512 - hwy + 2 * hwy * (k - 0.5) / 8:.1f},{y - 14} {512 - hwy + 2 * hwy * k / 8:.1f},{y}" for k in range(1, 9)),
                SOFT, INK, 3)
    elif n == 4:
        for k in range(1, 10):
            x0 = 512 - WAIST_HW + 2 * WAIST_HW * k / 10
            x1 = 512 - hw + 2 * hw * k / 10
            details += line(x0, WAIST_Y - 6, x1, hem + 4, SEAM, 3)
    elif n == 5:
        for k in range(1, 6):
            x = 512 - hw + 2 * hw * k / 6
            details += path(f"M{x},{hem + 2} Q{x - 10},{hem + 80} {512 + (x - 512) * 0.4},{WAIST_Y - 20}", "none", SEAM, 3)
    else:
        details += path(f"M{512 - hw + 30},{hem + 40} Q512,{hem + 22} {512 + hw - 30},{hem + 40}", "none", SEAM, 4)
        details += path(f"M{512 - 60},{300} Q512,{286} {512 + 60},{300}", "none", SEAM, 3)
    band = rect(512 - WAIST_HW - 6, 424, 2 * WAIST_HW + 12, 32, 10, SOFT, INK, 5)
    return _piece(w, h, body + details + band)


# The lace trim over the skirt: it slides between y 265 and 335; as wide as the skirt is at the
# trim's top edge when it stands highest, so it never sticks out of the skirt.
TRIM = (240, 64)


def trim_half_width(n):
    return min(_skirt_half_width(n, 335 + 22), _skirt_half_width(n, 265 + 22)) - 6


def cutting_trim(w, h, n):
    hw = trim_half_width(n)
    cx, top, bottom = w / 2, 12, 42
    out = ""
    if n in (1, 4, 6):       # a ribbon with scallops below
        out += rect(cx - hw, top, 2 * hw, bottom - top, 8, WHITE, INK, 4)
        k = max(4, int(hw / 9))
        out += path(f"M{cx - hw},{bottom} " + " ".join(
            f"Q{cx - hw + 2 * hw * (i - 0.5) / k:.1f},{bottom + 14} {cx - hw + 2 * hw * i / k:.1f},{bottom}" for i in range(1, k + 1)),
            WHITE, INK, 3)
        out += "".join(circle(cx - hw + 2 * hw * (i - 0.5) / k, bottom + 4, 2.5, SEAM, None, 0) for i in range(1, k + 1))
    else:                    # a gathered ruffle
        out += path(f"M{cx - hw},{top + 6} " + " ".join(
            f"Q{cx - hw + 2 * hw * (i - 0.5) / 10:.1f},{top - 4} {cx - hw + 2 * hw * i / 10:.1f},{top + 6}" for i in range(1, 11))
            + f" L{cx + hw},{bottom} " + " ".join(
            f"Q{cx + hw - 2 * hw * (i - 0.5) / 10:.1f},{bottom + 12} {cx + hw - 2 * hw * i / 10:.1f},{bottom}" for i in range(1, 11))
            + " Z", WHITE, INK, 4)
        out += "".join(line(cx - hw + 2 * hw * i / 10, top + 8, cx - hw + 2 * hw * i / 10, bottom - 2, SEAM, 2) for i in range(1, 10))
    if n == 1:
        out += (poly([(cx, 27), (cx - 24, 12), (cx - 24, 42)], C["pink"], INK, 3)
                + poly([(cx, 27), (cx + 24, 12), (cx + 24, 42)], C["pink"], INK, 3) + circle(cx, 27, 6, C["rose"], INK, 3))
    elif n == 3:
        out += "".join(circle(cx + dx, 27, 5, C["pink"], INK, 2) for dx in (-hw * 0.6, 0, hw * 0.6))
    elif n == 4:
        out += path(f"M{cx - hw + 6},27 " + " ".join(f"L{cx - hw + 6 + 12 * i},{27 + (5 if i % 2 else -5)}"
                                                     for i in range(1, int((2 * hw - 12) / 12) + 1)), "none", C["sky"], 3)
    elif n == 5:
        for dx in (-hw * 0.66, -hw * 0.22, hw * 0.22, hw * 0.66):
            out += "".join(circle(cx + dx + 7 * math.cos(math.radians(a)), 27 + 7 * math.sin(math.radians(a)), 5, C["lemon"], INK, 2)
                           for a in range(0, 360, 72)) + circle(cx + dx, 27, 4, C["orange"], INK, 2)
    elif n == 6:
        out += "".join(circle(cx - hw + 10 + i * 14, 27, 5, WHITE, INK, 2) for i in range(int((2 * hw - 20) / 14) + 1))
    return svg(w, h, out)


# --- the sleeves: the left one in canvas coordinates; the right one is its mirror ---

SLEEVES = {
    0: "M470,626 L440,628 Q412,616 400,580 L430,562 Q446,574 458,584 Z",                               # plain, at start
    1: "M470,628 C424,654 378,614 390,572 C398,546 432,544 458,562 Z",                                 # puff
    2: ("M470,630 Q432,644 408,614 Q404,600 412,596 Q420,606 426,594 Q434,606 440,594 Q448,606 456,594 "
        "L470,600 Z"),                                                                                    # flutter
    3: "M470,628 L442,628 Q420,602 410,560 L378,442 L410,434 L438,540 L458,574 Z",                       # long
    4: "M470,628 L442,628 Q420,602 414,562 L402,524 Q376,494 360,470 Q402,460 444,480 Q432,500 434,522 L458,574 Z",  # bell
    5: ("M470,630 Q430,648 412,618 Q396,596 408,590 Q414,600 420,590 Q428,602 434,590 Q442,602 448,590 Q454,600 462,592 "
        "L470,596 Z"),                                                                                    # ruffles
    6: "M470,628 L442,628 Q398,604 384,534 Q376,484 394,462 L424,458 Q442,484 442,524 L458,574 Z",       # bishop
}


def _sleeve(n):
    out = path(SLEEVES[n], WHITE, INK, 5)
    if n == 1:
        out += path("M396,566 C410,552 440,548 456,562", "none", INK, 4) + "".join(
            path(f"M{x},{620 - (x - 410) * 0.4} Q{x - 6},{590} {x + 4},{566}", "none", SEAM, 3) for x in (414, 432))
    elif n == 3:
        out += rect(378, 434, 32, 18, 4, SOFT, INK, 3, 'transform="rotate(-14 394 443)"')
    elif n == 4:
        out += path("M366,472 Q404,470 440,484", "none", SEAM, 3)
    elif n == 5:
        out += path("M470,612 Q438,626 420,606 Q414,598 420,596", "none", SEAM, 3)
    elif n == 6:
        out += rect(392, 446, 34, 18, 5, SOFT, INK, 3, 'transform="rotate(-6 409 455)"') + path(
            "M402,520 Q412,500 430,496", "none", SEAM, 3)
    elif n == 0:
        out += path("M416,578 L444,570", "none", SEAM, 3)
    return out


def sleeve(w, h, n, side):
    art = _sleeve(n)
    return _piece(w, h, art if side == 1 else _mirror(art))


def tap_mark(w, h):
    """Where to tap: a soft white dot in a dashed pink ring."""
    cx, cy = w / 2, h / 2
    return svg(w, h, circle(cx, cy, w / 2 - 5, "#ffffff", C["rose"], 5, 'fill-opacity="0.55" stroke-dasharray="9 6"')
               + circle(cx, cy, w * 0.16, C["rose"], INK, 3) + circle(cx - 3, cy - 3, w * 0.05, WHITE, None, 0))


# --- the panels: slot backs, chips and symbols ---

SLOT = (114, 108)


def slot_back(w, h, empty=False):
    face = "#f1edf6" if empty else C["cream"]
    edge = C["darkgrey"] if empty else C["rose"]
    out = rect(5, 9, w - 10, h - 14, 20, shade(face, 0.8), INK, 5) + rect(5, 5, w - 10, h - 14, 20, face, INK, 5)
    out += rect(13, 13, w - 26, h - 30, 14, "none", edge, 3, 'stroke-dasharray="7 6"')
    return svg(w, h, out + ("" if empty else gloss(5, 5, w - 10, h - 14, 20, 0.35)))


CHIP = (84, 84)


def colour_chip(w, h, colour):
    return _pinked(w, h, _hex(DRESS_COLOURS[colour]))


def pattern_chip(w, h, n):
    kind, base, accent = DRESS_PATTERNS[CHIP_PATTERN[n]]
    return _pinked(w, h, "url(#c)", motif_pattern("c", base, kind, 22, accent))


def mouse_face(cx, cy, s):
    """A little grey field mouse's face: big pink-lined ears at the sides, a pointed snout with a
    pink nose, whiskers and two front teeth."""
    grey = "#b8b3c4"
    ears = (ellipse(cx - s * 0.62, cy - s * 0.34, s * 0.34, s * 0.3, grey, INK, s * 0.07, f'transform="rotate(-30 {cx - s * 0.62} {cy - s * 0.34})"')
            + ellipse(cx + s * 0.62, cy - s * 0.34, s * 0.34, s * 0.3, grey, INK, s * 0.07, f'transform="rotate(30 {cx + s * 0.62} {cy - s * 0.34})"')
            + ellipse(cx - s * 0.62, cy - s * 0.34, s * 0.2, s * 0.17, "#ffb3cf", None, 0, f'transform="rotate(-30 {cx - s * 0.62} {cy - s * 0.34})"')
            + ellipse(cx + s * 0.62, cy - s * 0.34, s * 0.2, s * 0.17, "#ffb3cf", None, 0, f'transform="rotate(30 {cx + s * 0.62} {cy - s * 0.34})"'))
    face = path(f"M{cx - s * 0.5},{cy - s * 0.12} Q{cx - s * 0.5},{cy - s * 0.58} {cx},{cy - s * 0.58} "
                f"Q{cx + s * 0.5},{cy - s * 0.58} {cx + s * 0.5},{cy - s * 0.12} Q{cx + s * 0.36},{cy + s * 0.42} {cx},{cy + s * 0.62} "
                f"Q{cx - s * 0.36},{cy + s * 0.42} {cx - s * 0.5},{cy - s * 0.12} Z", grey, INK, s * 0.08)
    eyes = circle(cx - s * 0.2, cy - s * 0.16, s * 0.08, INK, None, 0) + circle(cx + s * 0.2, cy - s * 0.16, s * 0.08, INK, None, 0)
    eyes += circle(cx - s * 0.18, cy - s * 0.19, s * 0.025, WHITE, None, 0) + circle(cx + s * 0.22, cy - s * 0.19, s * 0.025, WHITE, None, 0)
    nose = ellipse(cx, cy + s * 0.5, s * 0.1, s * 0.08, C["rose"], INK, s * 0.04)
    teeth = rect(cx - s * 0.07, cy + s * 0.58, s * 0.14, s * 0.1, s * 0.02, WHITE, INK, s * 0.03)
    whiskers = "".join(line(cx + d * s * 0.18, cy + s * 0.36 + k * s * 0.07, cx + d * s * 0.72, cy + s * 0.28 + k * s * 0.16, INK, s * 0.025)
                       for d in (-1, 1) for k in (-1, 0, 1))
    cheeks = circle(cx - s * 0.3, cy + s * 0.12, s * 0.08, "#ffc2dc", None, 0) + circle(cx + s * 0.3, cy + s * 0.12, s * 0.08, "#ffc2dc", None, 0)
    return ears + face + cheeks + eyes + teeth + nose + whiskers


def _butterfly(cx, cy, s):
    return (ellipse(cx - s * 0.42, cy - s * 0.22, s * 0.38, s * 0.42, C["sky"], INK, s * 0.07)
            + ellipse(cx + s * 0.42, cy - s * 0.22, s * 0.38, s * 0.42, C["sky"], INK, s * 0.07)
            + ellipse(cx - s * 0.32, cy + s * 0.4, s * 0.26, s * 0.28, C["violet"], INK, s * 0.07)
            + ellipse(cx + s * 0.32, cy + s * 0.4, s * 0.26, s * 0.28, C["violet"], INK, s * 0.07)
            + circle(cx - s * 0.42, cy - s * 0.26, s * 0.13, C["lemon"], None, 0) + circle(cx + s * 0.42, cy - s * 0.26, s * 0.13, C["lemon"], None, 0)
            + rect(cx - s * 0.08, cy - s * 0.55, s * 0.16, s * 1.2, s * 0.08, INK, None, 0)
            + path(f"M{cx - 2},{cy - s * 0.55} Q{cx - s * 0.2},{cy - s * 0.85} {cx - s * 0.32},{cy - s * 0.82}", "none", INK, s * 0.05)
            + path(f"M{cx + 2},{cy - s * 0.55} Q{cx + s * 0.2},{cy - s * 0.85} {cx + s * 0.32},{cy - s * 0.82}", "none", INK, s * 0.05))


def symbol(w, h, kind):
    cx, cy, s = w / 2, h / 2, min(w, h) / 2 - 4
    if kind == "heart":
        art = heart(cx, cy + s * 0.05, s * 0.86, C["rose"], INK, 4) + ellipse(cx - s * 0.36, cy - s * 0.3, s * 0.16, s * 0.1, WHITE, None, 0, 'opacity="0.7"')
    elif kind == "micky":
        art = mouse_face(cx, cy - s * 0.08, s * 0.92)
    elif kind == "star":
        art = star(cx, cy + s * 0.06, s, C["gold"], INK, 4) + star(cx, cy + s * 0.06, s * 0.42, C["lemon"], None, 0)
    elif kind == "box":
        art = place(kit.gift, cx - s, cy - s, 2 * s, C["sky"], sw=4, ribbon=C["rose"])
    elif kind == "butterfly":
        art = _butterfly(cx, cy, s * 0.95)
    else:   # rounds: a rosette of rings
        art = (circle(cx, cy, s * 0.95, C["mint"], INK, 4) + circle(cx, cy, s * 0.7, WHITE, INK, 3)
               + circle(cx, cy, s * 0.46, C["pink"], INK, 3) + circle(cx, cy, s * 0.2, C["yellow"], INK, 3))
        art += "".join(circle(cx + s * 0.82 * math.cos(math.radians(a)), cy + s * 0.82 * math.sin(math.radians(a)), s * 0.07, WHITE, None, 0)
                       for a in range(0, 360, 30))
    return svg(w, h, art)


# ============================ the sandal ============================

# The side view of the sandal on the bench (canvas coordinates, y up): the toe points right and
# down to the bench, the heel stands at the left. The footbed's top line:
FOOTBED = "M326,400 L420,394 C470,390 528,330 580,290 L678,276 Q696,274 694,260"
BENCH_SOLE = (400, 420)       # at (502, 440)
BENCH_BODY = (400, 420)       # at (508, 435)
BENCH_STRAP = (400, 440)      # at (508, 435)
SOLE_AT, BODY_AT, STRAP_AT = (502, 440), (508, 435), (508, 435)
FADED = "#dcd5e6"             # the parts a column button does not offer

HEELS = {
    # stiletto, block, wedge, curved heel on a platform: the part under the footbed's back
    1: "L388,382 Q378,310 374,258 L364,250 L354,258 Q346,330 330,384",
    2: "L388,382 L384,250 L338,250 L330,384",
    3: "L388,382 Q440,378 500,316 L548,266 L548,250 L334,250 L330,384",
    4: "L388,382 Q364,320 382,250 L346,250 Q342,320 330,384",
}


def _sole(n, k=1.0, fill=WHITE):
    """The sole under the footbed (thicker under the toes on the platform) and its heel."""
    toe_low = 236 if n == 4 else 250
    front = (f"{FOOTBED} Q692,{toe_low} 672,{toe_low} L574,{toe_low} Q556,{toe_low + 4} 548,{toe_low + 20} "
             f"C520,310 468,378 420,380 ")
    body = path(front + HEELS[n] + " Z", fill, INK, 5 * k)
    seam = SEAM if fill == WHITE else shade(fill, 0.85)
    tread = path(f"M580,{toe_low + 8} L676,{toe_low + 8}", "none", seam, 3 * k)
    if n == 1:
        tread += rect(352, 250, 24, 8, 3, SOFT, INK, 3 * k)
    elif n == 2:
        tread += "".join(line(338, y, 384, y, seam, 3 * k) for y in (290, 330))
    elif n == 3:
        tread += path("M340,290 Q440,298 530,278", "none", seam, 3 * k) + path("M340,330 Q410,334 464,324", "none", seam, 3 * k)
    else:
        tread += circle(362, 300, 7, SOFT, INK, 3 * k)
    return body + tread


def _body(k=1.0, fill=WHITE):
    """The footbed's top layer and the heel cup at the back."""
    bed = path(FOOTBED + " L698,266 Q700,288 680,290 L582,304 C532,342 474,402 422,406 L328,414 Z", fill, INK, 4 * k)
    cup = path("M326,400 L320,452 Q326,470 354,466 Q380,462 404,412 L400,404 L330,412 Z", fill, INK, 5 * k)
    return cup + bed


def _ring(cx, cy, k, fill):
    """An ankle strap seen from the side: a band around the (unseen) ankle, tilted."""
    d = (f"M{cx - 62},{cy} A62,26 0 1 0 {cx + 62},{cy} A62,26 0 1 0 {cx - 62},{cy} Z "
         f"M{cx - 46},{cy} A46,13 0 1 1 {cx + 46},{cy} A46,13 0 1 1 {cx - 46},{cy} Z")
    return path(d, fill, INK, 5 * k, 'fill-rule="evenodd"')


def _strap(n, k=1.0, fill=WHITE):
    """Straps rising above the footbed: a toe strap at the front and an ankle strap well above the heel."""
    toe = "M576,294 Q600,372 650,370 Q688,364 690,286 L668,284 Q664,344 648,348 Q614,352 598,300 Z"
    back = "M324,452 L316,494 L336,498 L346,462 Z"
    out = ""
    if n == 1:       # a toe strap and an ankle strap with its buckle
        out += path(toe, fill, INK, 5 * k) + path(back, fill, INK, 5 * k) + _ring(384, 496, k, fill)
        out += rect(436, 482, 20, 20, 4, SOFT, INK, 3 * k)
    elif n == 2:     # a wide toe band and a T-bar up to the ankle strap
        out += path("M566,296 Q590,392 652,390 Q700,380 694,284 L664,282 Q662,352 644,358 Q604,360 592,300 Z", fill, INK, 5 * k)
        out += path("M620,378 Q540,440 446,486 L436,468 Q520,428 600,366 Z", fill, INK, 5 * k)
        out += path(back, fill, INK, 5 * k) + _ring(384, 496, k, fill) + circle(440, 480, 9, SOFT, INK, 3 * k)
    elif n == 3:     # gladiator: bands across the instep and a tall ankle wrap
        out += path(toe, fill, INK, 5 * k)
        for x0, y0 in ((532, 352), (492, 384), (452, 406)):
            out += path(f"M{x0},{y0} Q{x0 + 26},{y0 + 52} {x0 + 66},{y0 + 40} L{x0 + 68},{y0 + 22} Q{x0 + 34},{y0 + 32} {x0 + 16},{y0 - 6} Z",
                        fill, INK, 4 * k)
        out += path("M324,452 L308,560 L330,564 L346,462 Z", fill, INK, 5 * k)
        out += _ring(384, 490, k, fill) + _ring(378, 548, k, fill)
    else:            # a toe strap with a bow, a slingback and a thin ankle ribbon
        out += path(toe, fill, INK, 5 * k)
        out += path("M582,318 Q520,420 450,470 Q380,506 328,462 L340,446 Q384,482 440,452 Q506,406 566,306 Z", fill, INK, 5 * k)
        out += (poly([(632, 368), (596, 394), (600, 346)], fill, INK, 4 * k) + poly([(632, 368), (668, 400), (670, 348)], fill, INK, 4 * k)
                + circle(632, 368, 9, SOFT, INK, 3 * k))
        out += path(back, fill, INK, 5 * k) + _ring(384, 496, k, fill)
    return out


def bench_sole(w, h, n):
    return on_canvas(w, h, *SOLE_AT, _sole(n))


def bench_body(w, h):
    return on_canvas(w, h, *BODY_AT, _body())


def bench_strap(w, h, n):
    return on_canvas(w, h, *STRAP_AT, _strap(n))


def sole_button(w, h, n):
    """The whole sandal, small, with the offered sole and heel white and the rest faded (left column)."""
    return on_canvas(w, h, 504, 410, group(_sole(n, 3), _body(3, FADED), _strap(1, 3, FADED)), 4.7, 4.7)


def strap_button(w, h, n):
    """The same with the offered straps white (right column)."""
    return on_canvas(w, h, 504, 410, group(_sole(1, 3, FADED), _body(3, FADED), _strap(n, 3)), 4.7, 4.7)


SANDAL_COLOURS = {1: (1, 180, 1), 2: (171, 3, 33), 3: (189, 145, 11), 4: (9, 74, 152)}
SWATCH = (90, 90)


def colour_swatch(w, h, n):
    """A round blob of paint of colour n's tint, with a drip."""
    c = _hex(SANDAL_COLOURS[n])
    cx, cy, r = w / 2, h / 2 - 2, w * 0.36
    pts = []
    for i in range(10):
        a0, a1 = math.radians(i * 36), math.radians(i * 36 + 18)
        r1 = r * (1.1 if i % 3 else 1.18)
        p0 = (cx + r * math.cos(a0), cy + r * math.sin(a0))
        p1 = (cx + r1 * 1.12 * math.cos(a1), cy + r1 * 1.12 * math.sin(a1))
        pts.append(f"{'M' if i == 0 else 'L'}{p0[0]:.1f},{p0[1]:.1f} Q{p1[0]:.1f},{p1[1]:.1f}")
    d = " ".join(f"{p} {cx + r * math.cos(math.radians((i + 1) * 36)):.1f},{cy + r * math.sin(math.radians((i + 1) * 36)):.1f}"
                 for i, p in enumerate(pts)) + " Z"
    blob = path(d, c, INK, 4)
    drip = path(f"M{cx + r * 0.2},{cy + r * 0.9} Q{cx + r * 0.28},{cy + r * 1.32} {cx + r * 0.36},{cy + r * 0.86} Z", c, INK, 3)
    return svg(w, h, drip + blob + ellipse(cx - r * 0.3, cy - r * 0.35, r * 0.32, r * 0.17, WHITE, None, 0, 'opacity="0.55"'))


def pattern_swatch(w, h, n):
    """A round cloth sample of pattern n ("Pattern_%d.png")."""
    kind, base, accent = SANDAL_PATTERNS[n]
    return svg(w, h, circle(w / 2, h / 2, w * 0.42, "url(#s)", INK, 4)
               + ellipse(w * 0.38, h * 0.3, w * 0.14, h * 0.07, WHITE, None, 0, 'opacity="0.5"'),
               motif_pattern("s", base, kind, 26, accent))


BROOCH = (70, 70)


def brooch(w, h, kind):
    cx, cy, s = w / 2, h / 2, w / 2 - 4
    if kind == "flower":
        art = "".join(circle(cx + s * 0.5 * math.cos(math.radians(a)), cy + s * 0.5 * math.sin(math.radians(a)), s * 0.42, C["pink"], INK, 3)
                      for a in range(-90, 270, 72)) + circle(cx, cy, s * 0.36, C["yellow"], INK, 3)
    elif kind == "heart":
        art = heart(cx, cy + s * 0.06, s * 0.84, C["red"], INK, 3) + circle(cx - s * 0.3, cy - s * 0.28, s * 0.12, WHITE, None, 0)
    elif kind == "gem":
        art = (poly([(cx - s * 0.9, cy - s * 0.2), (cx - s * 0.5, cy - s * 0.75), (cx + s * 0.5, cy - s * 0.75), (cx + s * 0.9, cy - s * 0.2),
                     (cx, cy + s * 0.9)], C["sky"], INK, 3)
               + poly([(cx - s * 0.9, cy - s * 0.2), (cx + s * 0.9, cy - s * 0.2)], "none", INK, 2)
               + poly([(cx - s * 0.3, cy - s * 0.75), (cx, cy - s * 0.2), (cx + s * 0.3, cy - s * 0.75)], C["glass"], INK, 2))
    elif kind == "butterfly":
        art = _butterfly(cx, cy, s * 0.92)
    elif kind == "bow":
        art = (poly([(cx, cy), (cx - s, cy - s * 0.6), (cx - s, cy + s * 0.6)], C["rose"], INK, 3)
               + poly([(cx, cy), (cx + s, cy - s * 0.6), (cx + s, cy + s * 0.6)], C["rose"], INK, 3)
               + circle(cx, cy, s * 0.28, C["pink"], INK, 3))
    else:   # star
        art = star(cx, cy + s * 0.06, s, C["gold"], INK, 3) + circle(cx, cy + s * 0.06, s * 0.22, C["lemon"], INK, 2)
    return svg(w, h, art)


def workbench(w, h):
    """The sandal workshop: a pegboard wall with tools and a long wooden bench."""
    wall = rect(0, 0, w, h, 0, "#d9f4ee", None, 0)
    holes = "".join(circle(x, y, 4, "#b3e3d8", None, 0) for x in range(30, w, 48) for y in range(30, 300, 48))
    tools = (place(kit.shoes, 150, 150, 120, C["coral"], sw=4) + place(kit.sandals, 760, 140, 120, C["sky"], sw=4)
             + rect(440, 40, 150, 90, 12, C["cream"], INK, 5) + place(kit.sandals, 470, 44, 86, C["pink"], sw=4))
    bench = rect(-10, 250, w + 20, 40, 10, shade(C["wood"], 0.85), INK, 6) + rect(-10, 282, w + 20, 420, 0, C["wood"], INK, 6)
    grain = "".join(path(f"M-10,{y} Q{w / 2},{y + 16} {w + 10},{y}", "none", shade(C["wood"], 0.88), 4) for y in range(330, 700, 56))
    mat = rect(250, 300, 524, 360, 30, "#fff6e3", INK, 5) + rect(266, 316, 492, 328, 22, "none", C["lightwood"], 4, 'stroke-dasharray="12 9"')
    floor = rect(-10, 700, w + 20, 80, 0, shade(C["wood"], 0.7), INK, 5)
    return svg(w, h, wall + holes + tools + bench + grain + mat + floor)


# The pair, seen from the front for the photo: toes towards the viewer (down), brooches on the
# toe straps at (465, 300) and (597, 300).
PAIR = (260, 420)
PAIR_X = {"L": 465, "R": 597}
PAIR_SOLE_AT = {"L": (532, 402), "R": (538, 394)}
PAIR_STRAP_AT = {"L": (532, 402), "R": (536, 397)}


def _pair_sole(cx):
    """One sandal of the pair from the front and above: the sole's edge at the toes, the footbed,
    and the heel standing up behind."""
    heel = path(f"M{cx - 20},{600} L{cx + 20},{600} L{cx + 14},{548} L{cx - 14},{548} Z", WHITE, INK, 4)
    foot = (f"M{cx},{562} Q{cx + 44},{562} {cx + 46},{500} Q{cx + 50},{430} {cx + 60},{350} "
            f"Q{cx + 66},{266} {cx},{262} Q{cx - 66},{266} {cx - 60},{350} Q{cx - 50},{430} {cx - 46},{500} "
            f"Q{cx - 44},{562} {cx},{562} Z")
    edge = path(f"M{cx - 62},{310} Q{cx - 58},{244} {cx},{240} Q{cx + 58},{244} {cx + 62},{310} "
                f"Q{cx + 44},{266} {cx},{264} Q{cx - 44},{266} {cx - 62},{310} Z", SOFT, INK, 4)
    bed = path(f"M{cx},{548} Q{cx + 32},{548} {cx + 34},{500} Q{cx + 38},{430} {cx + 46},{354} Q{cx + 50},{282} {cx},{278} "
               f"Q{cx - 50},{282} {cx - 46},{354} Q{cx - 38},{430} {cx - 34},{500} Q{cx - 32},{548} {cx},{548} Z", "none", SEAM, 3)
    toes = "".join(ellipse(cx + dx, 300 + abs(dx) * 0.25, 7, 5, SOFT, None, 0) for dx in (-30, -15, 0, 15, 30))
    return heel + edge + path(foot, WHITE, INK, 5) + bed + toes


def _pair_strap(cx):
    """The pair's straps: a wide toe strap (the brooch sits on it), crossed straps over the
    instep and the ankle strap around the back with its buckle."""
    toe = path(f"M{cx - 64},{322} Q{cx},{364} {cx + 64},{322} L{cx + 62},{278} Q{cx},{318} {cx - 62},{278} Z", WHITE, INK, 5)
    cross = (path(f"M{cx - 52},{380} L{cx + 40},{470} L{cx + 52},{454} L{cx - 40},{364} Z", WHITE, INK, 4)
             + path(f"M{cx + 52},{380} L{cx - 40},{470} L{cx - 52},{454} L{cx + 40},{364} Z", WHITE, INK, 4))
    ankle = path(f"M{cx - 70},{540} Q{cx},{610} {cx + 70},{540} L{cx + 66},{516} Q{cx},{584} {cx - 66},{516} Z", WHITE, INK, 5)
    return cross + toe + ankle + rect(cx + 46, 516, 16, 16, 4, SOFT, INK, 3)


def pair_sole(w, h, side):
    return on_canvas(w, h, *PAIR_SOLE_AT[side], _pair_sole(PAIR_X[side]))


def pair_strap(w, h, side):
    return on_canvas(w, h, *PAIR_STRAP_AT[side], _pair_strap(PAIR_X[side]))


# --- the table of pictures ---------------------------------------------------------------------

def GROUPS(one, family, Group, CANVAS):
    dress = [
        one("ph9_Mainbg.png", CANVAS, dress_room, "boutique with an arch behind the form and a rug under it"),
        one("PH9_Obj_1.png", (120, 170), hanging, "a dress on a hanger, hooked at (943, 618)", what="dress", colour=C["sky"]),
        one("PH9_Obj_2.png", (150, 110), hanging_frame, "a needle-and-thread sign hanging from (758, 695)"),
        one("PH9_Obj_3.png", (120, 170), hanging, "a shirt on a hanger, hooked at (833, 453)", what="shirt", colour=C["mint"]),
        one("PH9_Obj_4.png", (120, 110), wall_clock, "a clock hanging from (228, 714)"),
        one("PH9_Obj_5.png", (130, 100), fabric_shelf, "a shelf of folded cloth at (78, 475)"),
        one("PH9_Obj_stand.png", (140, 200), yarn_stand, "a stool with yarn balls at (81, 204)"),
        one("PH9_thared.png", (60, 300), lamp_cord, "a lamp on its cord, hanging from (166, 768)"),
        one("PH9_ROPE_dhadowe.png", (60, 300), lamp_cord, "the lamp's shadow on the wall, from (140, 768)", shadow=True),
        one("Ph9_only_manquiem.png", (206, 876), dress_form,
            "dress form at (512, 584): torso under the top piece, neck and pole showing"),
        family("PH9_TOP_%d.png", range(1, 7), TOP_FRAME, bodice,
               "top styles, frame centred at (512, 374) like every piece; chest around the mark (511, 513)"),
        family("PH9_Bottam_%d.png", range(1, 7), SKIRT_FRAME, skirt_piece,
               "skirt styles, waist at y 424-456 over the top's lower edge, hem lower down"),
        family("PH9_Cutting_Bg%d.png", range(1, 7), TRIM, cutting_trim,
               "lace trim over skirt style n, y 265 to 335; never wider than the skirt there"),
        one("PH9_DRESS_START_2.png", SLEEVE_FRAME, sleeve, "left sleeve before its first tap", n=0, side=1),
        one("PH9_DRESS_START_3.png", SLEEVE_FRAME, sleeve, "right sleeve before its first tap", n=0, side=2),
        family("PH9_DRESS_Sleev_%d (1).png", range(1, 7), SLEEVE_FRAME, sleeve,
               "left sleeve styles, at the shoulder around the mark (393, 555)", side=1),
        family("PH9_DRESS_Sleev_%d (2).png", range(1, 7), SLEEVE_FRAME, sleeve,
               "right sleeve styles, mirrored about x 512", side=2),
        one("PH9_mark.png", (80, 80), tap_mark, "tap mark; 48 units at 0.6 on the sleeves, its box answers taps"),
        one("PH9_next.png", (96, 96), next_arrow, "touch and drop probe at 0.05 (solid, red byte nonzero)",
            colour=C["red"]),
        one("PH9_PNL_BACK_1.png", SLOT, slot_back, "chip and symbol slot, x 0.8; slots 110 apart"),
        one("PH9_PNL_BACK_2.png", SLOT, slot_back, "the slot while its chip or symbol is in the hand", empty=True),
        *[one(f"PH9_PNL_CLR_{k}.png", CHIP, colour_chip, f"colour chip, the tint {DRESS_COLOURS[k]}", colour=k)
          for k in DRESS_COLOURS],
        *[one(f"PatterBTN{n}.png", CHIP, pattern_chip, f"pattern chip: shows pattern {CHIP_PATTERN[n]}, which it lays", n=n)
          for n in range(1, 6)],
        *[one(f"PH9_PNL_SYMBOL_{k}.png", CHIP, symbol, f"symbol in its slot: {k}", kind=k)
          for k in ("heart", "micky", "star", "box", "butterfly", "rounds")],
        *[one(f"PH9_SYMBOL_ONDRESS_{f}.png", (92, 92), symbol, f"symbol on the dress, x 0.8: {k}", kind=k)
          for f, k in (("heart", "heart"), ("mcky", "micky"), ("star", "star"), ("box", "box"),
                       ("butterfly", "butterfly"), ("round", "rounds"))],
        family("ph9_patt_%d.png", range(1, 6), CANVAS, pattern_sheet,
               "pattern n, cut from the canvas origin by each piece's shape", table=DRESS_PATTERNS),
    ]
    sandal = [
        one("Phase11_bg.png", CANVAS, workbench, "workbench with a mat in the middle (shown x 1.3, the pair's x 2.2)"),
        family("Down_Sandle_%d.png", range(1, 5), SWATCH, sole_button, "sole n on its plate (left column)"),
        family("Up_Sandle_%d.png", range(1, 5), SWATCH, strap_button, "strap n on its plate (right column)"),
        family("Img_Color_%d.png", range(1, 5), SWATCH, colour_swatch, "colour swatch n, its tint; same size as the soles"),
        family("Img_Shape_%d.png", range(1, 5), SWATCH, pattern_swatch,
               "pattern swatch n, a 76-unit disc (its pixels are the drop test); same size as the straps"),
        one("Img_Big_Sandle.png", BENCH_BODY, bench_body, "the footbed and heel cup at (508, 435), between sole and straps"),
        family("Img_Big_Down_Sandle_%d.png", range(1, 5), BENCH_SOLE, bench_sole,
               "sole n with its heel at (502, 440), below the footbed line only"),
        family("Img_Big_Up_Sandle_%d.png", range(1, 5), BENCH_STRAP, bench_strap,
               "straps n at (508, 435): toe strap, and an ankle strap 60 units above the sole"),
        family("Pattern_%d.png", range(1, 5), CANVAS, pattern_sheet, "sandal pattern n, cut from the canvas origin",
               table=SANDAL_PATTERNS),
        *[one(f"Img_broch_{n}.png", BROOCH, brooch, f"brooch: {k}; on the toe strap at (601, 356)", kind=k)
          for n, k in ((1, "flower"), (2, "heart"), (3, "gem"))],
        *[one(f"Img_broch_R_{n}.png", BROOCH, brooch, f"brooch: {k}", kind=k)
          for n, k in ((1, "butterfly"), (2, "bow"), (3, "star"))],
        one("Img_Middle_Sandle_L.png", PAIR, pair_sole, "the pair's left sole at (532, 402), seen from the front", side="L"),
        one("Img_Middle_Sandle_R.png", PAIR, pair_sole, "the pair's right sole at (538, 394)", side="R"),
        one("Img_Left_Sandle_1.png", PAIR, pair_strap, "the pair's left straps at (532, 402); brooch at (465, 300)", side="L"),
        one("Img_Right_Sandle_1.png", PAIR, pair_strap, "the pair's right straps at (536, 397); brooch at (597, 300)", side="R"),
    ]
    return [Group("Dress workshop", *dress), Group("Sandal workshop", *sandal)]
