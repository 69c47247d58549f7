"""The skirt and top workshops: the fabric cards, the cutting table with its cloth, compass
arms, measuring scale and rotary cutter, the lace trims; the top cards, the eight-piece jigsaw
of each top, the colouring top whose alpha is its mask, the patterns and the accessories.

Most pictures are drawn in canvas coordinates (y up, as the game places things) and mapped
into the picture by `_on_canvas`, so a cut line lies exactly where the arm's tip runs and a
lace lies on the skirt's waist or hem wherever the scene puts it.
"""

import math

from .kit import (C, INK, circle, ellipse, gloss, group, heart, line, path, poly, rect, shade,
                  star, star_points, svg)
from .kit import motif_pattern as _motif_pattern
from .kit import on_canvas as _on_canvas

# --- the cutting table's geometry (canvas units) --------------------------------------------

PIN = (513.0, 429.0)          # the compass pin every cut arm turns about
SCAL_X = 0.8                  # the horizontal scale the scene gives cloth, hints, lines, arm 1
CLOTH_AT = (512.0, 430.0)     # where the cloth pictures stand
R_WAIST = 59.6                # radius the waist arm's tip runs on
R_HEM = {2: 162.0, 3: 178.0, 4: 195.0}   # radius of the hem line of cut pictures 2..4
CLOTH_SIZE = (550, 440)       # shown 440 x 440 at (0.8, 1)
TIPS = {1: 80.0, 3: 170.0, 4: 190.0, 5: 210.0}   # the arm tip's x on each ruler picture
ARM_RADIUS = {1: R_WAIST, 3: R_HEM[2], 4: R_HEM[3], 5: R_HEM[4]}
ARM_SCALE_X = {1: SCAL_X, 3: 1.0, 4: 1.0, 5: 1.0}


def arm_size(n):
    """A ruler arm picture, anchor (0.1, 0.1), whose tip at (TIPS[n], 0) from its lower-left
    corner stands ARM_RADIUS[n] from the pin at the arm's scale: the tip is the picture's
    lower-right corner and the height follows from the distance."""
    w = TIPS[n]
    along = 0.9 * w * ARM_SCALE_X[n]
    h = 10.0 * math.sqrt(max(ARM_RADIUS[n] ** 2 - along ** 2, 1.0))
    return int(w), int(round(h))


def _ring_path(cx, cy, r_out, r_in=None):
    d = (f"M{cx - r_out:g},{cy:g} A{r_out:g},{r_out:g} 0 1 0 {cx + r_out:g},{cy:g} "
         f"A{r_out:g},{r_out:g} 0 1 0 {cx - r_out:g},{cy:g} Z")
    if r_in:
        d += (f" M{cx - r_in:g},{cy:g} A{r_in:g},{r_in:g} 0 1 1 {cx + r_in:g},{cy:g} "
              f"A{r_in:g},{r_in:g} 0 1 1 {cx - r_in:g},{cy:g} Z")
    return d


# --- the six fabrics ---------------------------------------------------------------------------

FABRICS = {
    1: ("#ff9ec7", "dots"), 2: ("#7fd0ff", "stripes"), 3: ("#ffd95a", "flowers"),
    4: ("#8fe3c0", "checks"), 5: ("#c9a8ff", "stars"), 6: ("#ff9a76", "hearts"),
}


def _fabric(n, pid="fab", size=44):
    base, motif = FABRICS[n]
    return _motif_pattern(pid, base, motif, size), f"url(#{pid})", base


# --- panel 1: the fabric paper ---------------------------------------------------------------

def pnl1_background(w, h):
    wall = rect(0, 0, w, h, 0, "#fde7f0", None, 0) + "".join(
        rect(x, 0, 28, h, 0, "#fbd6e6", None, 0) for x in range(0, w, 64))
    board = rect(60, 40, w - 120, h - 110, 30, C["lightwood"], INK, 6) + rect(
        80, 60, w - 160, h - 150, 20, "#f6dcb4", INK, 4)
    holes = "".join(circle(x, y, 3, "#d9b27a", None, 0) for x in range(110, w - 100, 46) for y in (120, 380, 560))
    lines = ""
    for y in (768 - 668, 768 - 405):   # the two strings the cards hang from
        lines += path(f"M70,{y} Q{w / 2},{y + 18} {w - 70},{y}", "none", INK, 7)
        lines += path(f"M70,{y} Q{w / 2},{y + 18} {w - 70},{y}", "none", C["rose"], 3)
        lines += circle(70, y, 10, C["gold"], INK, 4) + circle(w - 70, y, 10, C["gold"], INK, 4)
    floor = rect(0, h - 60, w, 60, 0, C["wood"], INK, 5)
    return svg(w, h, wall + board + holes + lines + floor)


def paper_card(w, h):
    """The paper card a fabric swatch is pinned to; it hangs from the peg at its anchor
    (0.45, 0.98); the swatch (136 x 170) sits at (77, 130) from the lower-left corner."""
    card = rect(5, 14, w - 10, h - 20, 14, C["cream"], INK, 5) + rect(
        12, 24, w - 24, h - 38, 8, "none", C["pink"], 3, 'stroke-dasharray="8 6"')
    peg = rect(w * 0.45 - 9, 0, 18, 36, 5, C["wood"], INK, 4) + line(w * 0.45, 4, w * 0.45, 32, shade(C["wood"], 0.7), 3)
    return svg(w, h, card + peg)


def fabric_swatch(w, h, n):
    defs, fill, base = _fabric(n, size=34)
    teeth = " ".join(f"L{x + 6:g},{h - 4 if i % 2 else h - 12:g}" for i, x in enumerate(range(4, w - 8, 6)))
    body = path(f"M4,8 L{w - 4},8 L{w - 4},{h - 10} {teeth} L4,{h - 10} Z", fill, INK, 5)
    fold = path(f"M{w - 40},8 L{w - 4},8 L{w - 4},44 Z", shade(base, 0.8), INK, 4)
    return svg(w, h, body + fold + gloss(4, 8, w - 8, h - 20, 10, 0.25), defs)


# --- panel 2: the cutting table ----------------------------------------------------------------

def pnl2_background(w, h):
    table = rect(0, 0, w, h, 0, C["wood"], None, 0) + "".join(
        line(0, y, w, y + 10, shade(C["wood"], 0.88), 4) for y in range(30, h, 90))
    mat = rect(150, 70, 724, 620, 26, "#4fbf8f", INK, 6)
    grid = "".join(line(x, 80, x, 680, "#7fd8b0", 2) for x in range(180, 870, 40)) + "".join(
        line(160, y, 864, y, "#7fd8b0", 2) for y in range(100, 690, 40))
    marks = "".join(line(x, 70, x, 86, "#fff", 3) for x in range(180, 870, 40))
    return svg(w, h, table + mat + grid + marks + rect(150, 70, 724, 620, 26, "none", INK, 6))


def _scissors(cx, cy, s, c=C["red"], turn=0):
    """Open scissors, handles down, blades up, in a box of about 2s."""
    rings = (circle(-0.45 * s, 0.55 * s, 0.28 * s, "none", INK, s * 0.2) + circle(-0.45 * s, 0.55 * s, 0.28 * s, "none", c, s * 0.11)
             + circle(0.45 * s, 0.55 * s, 0.28 * s, "none", INK, s * 0.2) + circle(0.45 * s, 0.55 * s, 0.28 * s, "none", c, s * 0.11))
    b1 = poly([(-0.32 * s, 0.3 * s), (0.42 * s, -1.0 * s), (0.08 * s, 0.24 * s)], "#e6e9f0", INK, s * 0.08)
    b2 = poly([(0.32 * s, 0.3 * s), (-0.42 * s, -1.0 * s), (-0.08 * s, 0.24 * s)], "#f4f6fa", INK, s * 0.08)
    return group(b1 + b2 + rings + circle(0, 0.12 * s, 0.07 * s, C["gold"], INK, s * 0.04),
                 transform=f"translate({cx:g},{cy:g}) rotate({turn:g})")


def _spool(cx, cy, s, thread):
    return (rect(cx - s * 0.5, cy - s * 0.62, s, s * 0.14, 4, C["wood"], INK, 4)
            + rect(cx - s * 0.5, cy + s * 0.48, s, s * 0.14, 4, C["wood"], INK, 4)
            + rect(cx - s * 0.4, cy - s * 0.48, s * 0.8, s * 0.96, 6, thread, INK, 4)
            + "".join(line(cx - s * 0.4, cy + y * s, cx + s * 0.4, cy + y * s - s * 0.08, shade(thread, 0.8), 3)
                      for y in (-0.3, -0.1, 0.1, 0.3)))


def _tape_roll(cx, cy, s):
    return (circle(cx, cy, s * 0.45, C["yellow"], INK, 5) + circle(cx, cy, s * 0.16, "#fff", INK, 4)
            + "".join(line(cx + s * 0.3 * math.cos(math.radians(a)), cy + s * 0.3 * math.sin(math.radians(a)),
                           cx + s * 0.42 * math.cos(math.radians(a)), cy + s * 0.42 * math.sin(math.radians(a)), INK, 3)
                      for a in range(0, 360, 30)))


def table_object(w, h, n):
    """The things lying about the cutting table (160 x 160 each)."""
    cx, cy = w / 2, h / 2
    if n == 1:
        art = _tape_roll(cx + 20, cy, 130) + rect(cx + 40, cy + 40, 60, 18, 4, C["yellow"], INK, 4)
    elif n == 2:
        art = _spool(cx, cy, 90, C["rose"])
    elif n == 3:
        art = _scissors(cx, cy + 10, 60, C["blue"])
    elif n == 4:
        art = (ellipse(cx, cy + 10, 56, 40, C["red"], INK, 5) + rect(cx - 46, cy + 20, 92, 34, 10, C["gold"], INK, 5)
               + "".join(line(cx + dx, cy + dy, cx + dx * 1.3, cy + dy - 36, C["darkgrey"], 3)
                         + circle(cx + dx * 1.3, cy + dy - 36, 6, col, INK, 2)
                         for dx, dy, col in ((-24, -4, C["yellow"]), (0, -14, C["sky"]), (22, -2, C["lime"]))))
    elif n == 5:
        art = (poly([(cx - 60, cy + 14), (cx + 40, cy + 14), (cx + 64, cy), (cx + 40, cy - 14), (cx - 60, cy - 14)],
                    C["sky"], INK, 5) + rect(cx - 60, cy - 14, 26, 28, 4, "#fff", INK, 4))
    elif n == 6:
        art = "".join(circle(cx + dx, cy + dy, 22, col, INK, 4) + "".join(
            circle(cx + dx + ox, cy + dy + oy, 3.5, INK, None, 0) for ox, oy in ((-6, -6), (6, -6), (-6, 6), (6, 6)))
            for dx, dy, col in ((-30, -20, C["pink"]), (24, -26, C["lime"]), (-4, 28, C["yellow"]), (40, 22, C["violet"])))
    elif n == 7:
        art = _spool(cx, cy, 80, C["teal"]) + path(f"M{cx + 32},{cy} Q{cx + 70},{cy + 20} {cx + 56},{cy + 60}",
                                                    "none", C["teal"], 4)
    elif n == 8:
        art = _tape_roll(cx, cy, 110) + path(f"M{cx},{cy + 48} L{cx - 70},{cy + 60}", "none", C["yellow"], 14)
    else:
        art = (rect(cx - 60, cy - 34, 120, 70, 12, C["pink"], INK, 5) + rect(cx - 60, cy - 34, 120, 24, 10, shade(C["pink"], 0.8), INK, 4)
               + "".join(line(cx - 40 + i * 14, cy, cx - 40 + i * 14, cy + 28, C["darkgrey"], 3) for i in range(6))
               + circle(cx, cy - 22, 6, C["gold"], INK, 3))
    return svg(w, h, art)


def _line_size(r):
    return int(math.ceil(2 * (r + 12) / SCAL_X)), int(math.ceil(2 * (r + 12)))


def _radius_of(n):
    return R_WAIST if n == 1 else R_HEM[n]


def cut_hint(w, h, n):
    """A dashed guide on the cloth with scissors on it: where cut n will run; its box (the
    picture at (0.8, 1)) is the tap target of straight cut n - 1."""
    r = _radius_of(n)
    cx, cy = CLOTH_AT
    ring = (circle(cx, cy, r, "none", "#fff", 9, 'opacity="0.8"')
            + circle(cx, cy, r, "none", C["rose"], 4, 'stroke-dasharray="14 10"'))
    sc = _scissors(cx, cy + r, 9 if n > 1 else 12, C["rose"], turn=180)
    return _on_canvas(w, h, cx, cy, ring + sc, SCAL_X)


def cut_line(w, h, n):
    """The line the cut lays bare: a dark slit with white stitches, on the tip's circle."""
    r = _radius_of(n)
    cx, cy = CLOTH_AT
    body = (circle(cx, cy, r, "none", INK, 7) + circle(cx, cy, r, "none", "#fff", 2.5, 'stroke-dasharray="8 8"'))
    return _on_canvas(w, h, cx, cy, body, SCAL_X)


def ruler_hint(w, h):
    """A curved double arrow about the pin: turn the arm."""
    cx, cy = w / 2, h / 2
    r = 78
    arc = path(f"M{cx - r},{cy} A{r},{r} 0 0 1 {cx + r},{cy}", "none", INK, 16) + path(
        f"M{cx - r},{cy} A{r},{r} 0 0 1 {cx + r},{cy}", "none", C["yellow"], 9)
    heads = (poly([(cx + r - 16, cy - 4), (cx + r + 16, cy - 4), (cx + r, cy + 20)], C["yellow"], INK, 4)
             + poly([(cx - r - 16, cy - 4), (cx - r + 16, cy - 4), (cx - r, cy + 20)], C["yellow"], INK, 4))
    return svg(w, h, group(arc + heads, transform=f"translate(0,{-h * 0.1:g})"))


def ruler_arm(w, h, n):
    """A cutting arm: the pin at its anchor (0.1, 0.1), a ruler bar to the cutting wheel at
    the lower-right corner, where the tip cuts."""
    px, py = 0.1 * w, 0.9 * h
    tx, ty = w, h
    ang = math.degrees(math.atan2(ty - py, tx - px))
    length = math.hypot(tx - px, ty - py)
    thick = 16 if n > 1 else 14
    bar = rect(0, -thick / 2, length - 8, thick, thick / 2, C["lemon"], INK, 4)
    ticks = "".join(line(x, -thick / 2, x, -thick / 2 + (7 if i % 2 else 4), INK, 2)
                    for i, x in enumerate(range(18, int(length - 14), 10)))
    wheel = circle(length - 8, 0, 8, "#e6e9f0", INK, 3) + circle(length - 8, 0, 2.5, INK, None, 0)
    arm = group(bar + ticks + wheel, transform=f"translate({px:g},{py:g}) rotate({ang:g})")
    pin = circle(px, py, 10, C["rose"], INK, 4) + circle(px, py, 3.5, "#fff", None, 0)
    return svg(w, h, arm + pin)


def scale_arm(w, h):
    """One arm of the measuring scale, hinged at (0.5, 0.9) from the bottom: a wooden ruler
    hanging from the hinge."""
    hx, hy = w / 2, 0.1 * h
    bar = rect(4, hy - 8, w - 8, h - hy + 2, 10, C["lemon"], INK, 4)
    ticks = "".join(line(4, y, 4 + (14 if i % 5 == 0 else 8), y, INK, 2) for i, y in enumerate(range(int(hy + 14), h - 8, 8)))
    return svg(w, h, bar + ticks + circle(hx, hy, 9, C["rose"], INK, 3))


def scale_light(w, h, on=False):
    fill = C["green"] if on else "#c45a5a"
    glow = circle(w / 2, h / 2, w / 2 - 2, C["lime"], None, 0, 'opacity="0.5"') if on else ""
    return svg(w, h, glow + circle(w / 2, h / 2, w * 0.34, fill, INK, 4)
               + ellipse(w * 0.42, h * 0.38, w * 0.12, h * 0.07, "#fff", None, 0, 'opacity="0.7"'))


def cutter(w, h):
    """The rotary cutter: a round blade up at the left, the handle down at the right (the
    finger holds the handle, 80 units under the middle)."""
    handle = path(f"M{w * 0.42},{h * 0.36} L{w * 0.56},{h * 0.28} L{w * 0.92},{h * 0.9} "
                  f"Q{w * 0.9},{h * 0.98} {w * 0.8},{h * 0.97} Z", C["rose"], INK, 5)
    grip = "".join(line(w * (0.62 + i * 0.05), h * (0.52 + i * 0.09), w * (0.72 + i * 0.05), h * (0.47 + i * 0.09), "#fff", 3)
                   for i in range(4))
    guard = path(f"M{w * 0.12},{h * 0.22} A{w * 0.34},{w * 0.34} 0 0 1 {w * 0.6},{h * 0.08}", "none", INK, 14) + path(
        f"M{w * 0.12},{h * 0.22} A{w * 0.34},{w * 0.34} 0 0 1 {w * 0.6},{h * 0.08}", "none", C["sky"], 8)
    blade = (circle(w * 0.36, h * 0.24, w * 0.3, "#eef1f6", INK, 5) + circle(w * 0.36, h * 0.24, w * 0.22, "none", "#c9d0dc", 3)
             + circle(w * 0.36, h * 0.24, w * 0.07, C["gold"], INK, 3))
    return svg(w, h, blade + guard + handle + grip)


def hint_indication(w, h):
    """A glowing target ring (the cutter's goal; also the cut brush and checkpoints, hidden)."""
    return svg(w, h, circle(w / 2, h / 2, w / 2 - 4, C["lemon"], None, 0, 'opacity="0.45"')
               + circle(w / 2, h / 2, w / 2 - 10, "none", "#fff", 8) + circle(w / 2, h / 2, w / 2 - 10, "none", C["rose"], 4)
               + circle(w / 2, h / 2, 8, C["rose"], INK, 3))


def _cloth_body(n, hole=None, outer=None):
    cx, cy = CLOTH_AT
    defs, fill, base = _fabric(n)
    if outer is None:
        d = f"M{cx - 215},{cy - 215} L{cx + 215},{cy - 215} L{cx + 215},{cy + 215} L{cx - 215},{cy + 215} Z"
        stitches = rect(cx - 200, cy - 200, 400, 400, 6, "none", "#fff", 3, 'stroke-dasharray="10 8" opacity="0.8"')
    else:
        d = _ring_path(PIN[0], PIN[1], outer)
        stitches = circle(PIN[0], PIN[1], outer - 10, "none", "#fff", 3, 'stroke-dasharray="10 8" opacity="0.8"')
    if hole:
        d += (f" M{PIN[0] - hole},{PIN[1]} A{hole},{hole} 0 1 1 {PIN[0] + hole},{PIN[1]} "
              f"A{hole},{hole} 0 1 1 {PIN[0] - hole},{PIN[1]} Z")
    body = path(d, fill, INK, 5, 'fill-rule="evenodd"') + stitches
    return defs, body


def cloth(w, h, n, stage=0):
    """The cloth on the table: stage 0 whole, 1 with the waist hole, 2..4 cut to the ring of
    straight cut stage - 1."""
    hole = R_WAIST if stage >= 1 else None
    outer = R_HEM[stage] if stage >= 2 else None
    defs, body = _cloth_body(n, hole, outer)
    return _on_canvas(w, h, CLOTH_AT[0], CLOTH_AT[1], body, SCAL_X, defs=defs)


FINAL_AT = {2: (512.0, 372.0), 3: (512.0, 414.0), 4: (512.0, 414.0)}


def final_cut(w, h, n, stage):
    """The ring cut open by the cutter: a flared skirt piece, waist arc up, hem arc down."""
    cx, cy = FINAL_AT[stage]
    defs, fill, base = _fabric(n)
    length = R_HEM[stage] - R_WAIST
    r_in = 80.0
    r_out = r_in + length
    fx, fy = cx, cy + 130
    a0, a1 = math.radians(-150), math.radians(-30)
    p = lambda r, a: (fx + r * math.cos(a), fy + r * math.sin(a))
    steps = [a0 + (a1 - a0) * i / 24 for i in range(25)]
    outline = [p(r_in, a) for a in steps] + [p(r_out, a) for a in reversed(steps)]
    body = poly(outline, fill, INK, 5) + path(_polyline([p(r_in + 12, a) for a in steps]), "none", "#fff", 3,
                                              'stroke-dasharray="10 8"')
    return _on_canvas(w, h, cx, cy, body, SCAL_X, defs=defs)


# --- panel 3: the skirt on the dress form and its laces -------------------------------------

FROCK_AT, FROCK_SCALE = (545.0, 349.0), 0.95
WAIST_LACE_AT, HEM_LACE_AT = (548.0, 343.0), (546.0, 352.0)
WAIST_Y, WAIST_HALF = 455.0, 70.0
HEM_P = ((392.0, 252.0), (545.0, 185.0), (698.0, 252.0))   # the hem curve (quadratic)


def _hem_points(k=24, lift=0.0):
    (x0, y0), (x1, y1), (x2, y2) = HEM_P
    out = []
    for i in range(k + 1):
        t = i / k
        x = (1 - t) ** 2 * x0 + 2 * (1 - t) * t * x1 + t * t * x2
        y = (1 - t) ** 2 * y0 + 2 * (1 - t) * t * y1 + t * t * y2
        out.append((x, y + lift))
    return out


def _skirt_path():
    (x0, y0), (x1, y1), (x2, y2) = HEM_P
    cx = FROCK_AT[0]
    return (f"M{cx - WAIST_HALF},{WAIST_Y} L{cx + WAIST_HALF},{WAIST_Y} L{x2},{y2} "
            f"Q{x1},{y1} {x0},{y0} Z")


def frock(w, h, n):
    defs, fill, base = _fabric(n)
    cx = FROCK_AT[0]
    folds = "".join(path(f"M{cx + dx * 0.35},{WAIST_Y - 24} Q{cx + dx * 0.7},{330} {cx + dx},{236 - abs(dx) * 0.05}",
                         "none", shade(base, 0.8), 4) for dx in (-110, -40, 40, 110))
    band = rect(cx - WAIST_HALF - 4, WAIST_Y - 22, 2 * WAIST_HALF + 8, 24, 8, shade(base, 0.8), INK, 4)
    body = path(_skirt_path(), fill, INK, 6) + folds + band
    return _on_canvas(w, h, FROCK_AT[0], FROCK_AT[1], body, FROCK_SCALE, FROCK_SCALE, defs)


def trunk(w, h):
    """The dress form the skirt is shown on (at (574, 321)): torso above the waist, the pole
    and the foot below."""
    cx = FROCK_AT[0]
    torso = path(f"M{cx - 64},{WAIST_Y - 30} Q{cx - 92},{520} {cx - 110},{585} Q{cx - 60},{612} {cx - 24},{612} "
                 f"L{cx + 24},{612} Q{cx + 60},{612} {cx + 110},{585} Q{cx + 92},{520} {cx + 64},{WAIST_Y - 30} Z",
                 C["cream"], INK, 6)
    neck = rect(cx - 22, 606, 44, 22, 6, shade(C["cream"], 0.9), INK, 5) + ellipse(cx, 630, 30, 8, C["wood"], INK, 5)
    seam = line(cx, WAIST_Y - 20, cx, 600, shade(C["cream"], 0.8), 3)
    pole = rect(cx - 9, 40, 18, 200, 4, C["wood"], INK, 5)
    foot = path(f"M{cx - 110},20 L{cx + 110},20 L{cx + 20},46 L{cx - 20},46 Z", C["wood"], INK, 5)
    return _on_canvas(w, h, 574, 321, pole + foot + torso + neck + seam)


LACES = {
    1: ("#ffffff", "scallop"), 2: ("#ff5fa2", "zigzag"), 3: ("#ffd93b", "pompom"),
    4: ("#3f8efc", "bows"), 5: ("#fff6e3", "pearls"), 6: ("#a77bff", "ruffle"),
    7: ("#48c774", "flowers"), 8: ("#ff4d4d", "hearts"), 9: ("#ffa630", "stars"),
    10: ("#2ec4b6", "rainbow"),
}


def _polyline(points):
    return "M" + " L".join(f"{x:g},{y:g}" for x, y in points)


def _resample(points, step):
    out, carry = [points[0]], 0.0
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        seg = math.hypot(x1 - x0, y1 - y0)
        d = step - carry
        while d <= seg:
            t = d / seg
            out.append((x0 + (x1 - x0) * t, y0 + (y1 - y0) * t))
            d += step
        carry = seg - (d - step)
    return out


def lace(points, n, width=20, down=1.0):
    """Lace style n along a polyline: a band with the style's motifs on it. `down` is the
    direction (in the drawing's y) in which scallops and ruffles hang."""
    col, kind = LACES[n]
    d = _polyline(points)
    if kind == "rainbow":
        band = path(d, "none", INK, width + 6)
        for i, c in enumerate((C["red"], C["orange"], C["yellow"], C["green"], C["blue"])):
            band += path(d, "none", c, width * (1 - i * 0.19))
    else:
        band = path(d, "none", INK, width + 6) + path(d, "none", col, width)
    motifs = ""
    for i, (x, y) in enumerate(_resample(points, width * 1.1)):
        if kind == "scallop":
            motifs += circle(x, y + down * width * 0.55, width * 0.42, col, INK, 3)
        elif kind == "zigzag":
            motifs += poly([(x - width * 0.5, y), (x, y + down * width * 0.6), (x + width * 0.5, y)], shade(col, 1.4), INK, 2.5)
        elif kind == "pompom":
            motifs += circle(x, y + down * width * 0.7, width * 0.3, C["pink"] if i % 2 else col, INK, 3)
        elif kind == "bows" and i % 3 == 0:
            motifs += (poly([(x, y), (x - width * 0.6, y + width * 0.4), (x - width * 0.6, y - width * 0.4)], C["pink"], INK, 2.5)
                       + poly([(x, y), (x + width * 0.6, y + width * 0.4), (x + width * 0.6, y - width * 0.4)], C["pink"], INK, 2.5)
                       + circle(x, y, width * 0.18, C["rose"], INK, 2))
        elif kind == "pearls":
            motifs += circle(x, y, width * 0.36, "#fff", INK, 2.5) + circle(x - width * 0.1, y - width * 0.1, width * 0.1, C["lilac"], None, 0)
        elif kind == "ruffle":
            motifs += path(f"M{x - width * 0.55},{y} Q{x},{y + down * width * 1.2} {x + width * 0.55},{y}", shade(col, 1.3), INK, 2.5)
        elif kind == "flowers" and i % 2 == 0:
            motifs += "".join(circle(x + width * 0.26 * math.cos(a), y + width * 0.26 * math.sin(a), width * 0.2, "#fff", INK, 1.5)
                              for a in (0, 1.26, 2.51, 3.77, 5.03)) + circle(x, y, width * 0.16, C["yellow"], INK, 1.5)
        elif kind == "hearts" and i % 2 == 0:
            motifs += heart(x, y, width * 0.32, "#fff", INK, 2)
        elif kind == "stars" and i % 2 == 0:
            motifs += star(x, y, width * 0.42, C["lemon"], INK, 2)
        elif kind == "rainbow" and i % 3 == 0:
            motifs += circle(x, y, width * 0.12, "#fff", None, 0)
    return band + motifs


def waist_lace(w, h, n):
    cx = FROCK_AT[0]
    pts = [(x, WAIST_Y - 10) for x in range(int(cx - WAIST_HALF - 8), int(cx + WAIST_HALF + 9), 4)]
    return _on_canvas(w, h, WAIST_LACE_AT[0], WAIST_LACE_AT[1], lace(pts, n, 22, down=-1.0))


def hem_lace(w, h, n):
    return _on_canvas(w, h, HEM_LACE_AT[0], HEM_LACE_AT[1], lace(_hem_points(30, 4), n, 20, down=-1.0),
                      0.95, 0.95)


def lace_icon(w, h, n, hem=False):
    """The bar button's icon: a short piece of the lace (curved for a hem lace)."""
    if hem:
        pts = [(10 + i * 3.5, h / 2 - 6 + 0.012 * (10 + i * 3.5 - w / 2) ** 2) for i in range(21)]
        body = lace(pts, n, 16, down=1.0)
    else:
        pts = [(10 + i * 3.5, h / 2 - 4) for i in range(21)]
        body = lace(pts, n, 18, down=1.0)
    return svg(w, h, body)


def pnl3_background(w, h):
    wall = rect(0, 0, w, h, 0, "#eaf6ff", None, 0) + "".join(
        rect(x, 0, 36, h - 170, 0, "#d6eeff", None, 0) for x in range(0, w, 72))
    rail = rect(0, h - 190, w, 20, 0, C["lilac"], INK, 4)
    floor = rect(0, h - 170, w, 170, 0, C["lightwood"], INK, 5) + "".join(
        line(x, h - 170, x - 60, h, shade(C["lightwood"], 0.85), 4) for x in range(60, w + 60, 110))
    rug = ellipse(w / 2 + 40, h - 60, 260, 40, "#ffd1e3", INK, 5)
    return svg(w, h, wall + rail + floor + rug)


def photo_frame(w, h, n):
    """The room pictures of the last panel, hanging from their top middle."""
    hook = line(w / 2, 0, w / 2, 30, INK, 4) + circle(w / 2, 6, 6, C["gold"], INK, 3)
    if n == 1:     # a framed dress
        art = hook + rect(20, 30, w - 40, h - 50, 10, C["gold"], INK, 5) + rect(36, 46, w - 72, h - 82, 4, "#fff", INK, 4) + group(
            path("M36,6 L44,6 Q50,14 56,6 L64,6 L66,30 Q62,40 64,44 L92,92 Q50,100 8,92 L36,44 Q38,40 34,30 Z", C["pink"], INK, 5),
            transform=f"translate({w / 2 - 45},{h / 2 - 50}) scale(0.9)")
    elif n == 2:   # a round clock
        art = hook + circle(w / 2, h / 2 + 10, w * 0.38, C["sky"], INK, 6) + circle(w / 2, h / 2 + 10, w * 0.3, "#fff", INK, 4) + line(
            w / 2, h / 2 + 10, w / 2, h / 2 - 30, INK, 6) + line(w / 2, h / 2 + 10, w / 2 + 26, h / 2 + 20, INK, 6)
    elif n == 3:   # a shelf of folded clothes
        art = (line(w * 0.2, 0, w * 0.2, h * 0.6, INK, 3) + line(w * 0.8, 0, w * 0.8, h * 0.6, INK, 3)
               + rect(10, h * 0.6, w - 20, 18, 6, C["wood"], INK, 5)
               + rect(24, h * 0.6 - 40, 60, 40, 8, C["pink"], INK, 4) + rect(30, h * 0.6 - 72, 50, 32, 8, C["lime"], INK, 4)
               + rect(96, h * 0.6 - 46, 64, 46, 8, C["sky"], INK, 4))
    elif n == 4:   # a curtain drape at the edge
        art = rect(0, 0, w, 26, 8, C["gold"], INK, 5) + path(
            f"M10,20 Q{w / 2},{h * 0.5} 20,{h - 10} L{w - 20},{h - 10} Q{w * 0.7},{h * 0.5} {w - 10},20 Z", C["rose"], INK, 5) + "".join(
            line(w * f, 30, w * f, h - 20, shade(C["rose"], 0.8), 4) for f in (0.35, 0.5, 0.65))
    else:          # a hanging lamp
        art = line(w / 2, 0, w / 2, h * 0.45, INK, 4) + path(
            f"M{w * 0.2},{h * 0.8} Q{w / 2},{h * 0.36} {w * 0.8},{h * 0.8} Z", C["yellow"], INK, 5) + circle(w / 2, h * 0.84, 12, C["lemon"], INK, 4)
    return svg(w, h, art)


def bar_panel(w, h):
    return svg(w, h, rect(6, 6, w - 12, h - 12, 30, C["pink"], INK, 6) + rect(
        18, 18, w - 36, h - 36, 22, "#fff0f6", INK, 4))


def bar_button(w, h):
    """A bar button; its icon sits centred at (55, 55)."""
    return svg(w, h, rect(6, 6, w - 12, h - 12, 24, "#fff", INK, 5) + rect(
        12, 12, w - 24, h - 24, 18, "none", C["pink"], 3, 'stroke-dasharray="6 5"'))


# --- the top: six tops, their jigsaw pieces and their mask --------------------------------------

OUTLINE_AT = (483.0, 466.0)   # where the jigsaw's outline stands
TABLE_TOP_AT = (532.0, 314.0)  # where the finished top lies in the colouring panel
TOP_SIZE = (320, 360)         # outline, finished top, table top and its mask share it

SNAP = {
    1: [(389, 554), (546, 527), (457, 483), (589, 587), (563, 360), (540, 419), (448, 370), (408, 329)],
    2: [(532, 419), (441, 384), (538, 343), (420, 332), (537, 531), (566, 581), (425, 522), (400, 557)],
    3: [(458, 539), (394, 577), (583, 576), (543, 488), (464, 448), (535, 388), (435, 339), (486, 330)],
    4: [(530, 337), (525, 396), (465, 331), (436, 379), (490, 465.5), (560, 571), (427, 559), (385, 540)],
    5: [(499, 527), (592, 573), (372, 567), (482, 483), (529, 375), (435, 389), (531, 327), (433, 324)],
    6: [(391, 549), (422, 579), (492, 509), (455, 409), (526, 409), (515, 329), (418, 348), (578, 584)],
}

TOPS = {
    1: dict(colour="#ff6fa8", deco="star", sleeve="short", neck="round"),
    2: dict(colour="#4fb8ff", deco="stripes", sleeve="cap", neck="v"),
    3: dict(colour="#ffc43b", deco="heart", sleeve="long", neck="round"),
    4: dict(colour="#59d18b", deco="buttons", sleeve="short", neck="collar"),
    5: dict(colour="#b48cff", deco="flower", sleeve="puff", neck="square"),
    6: dict(colour="#ff8a5c", deco="pocket", sleeve="cap", neck="round"),
}

# The box (canvas, y up) each top's outline spans in the jigsaw.
TOP_BOX = (340.0, 626.0, 298.0, 620.0)


def _neck(neck):
    if neck == "v":
        return [(0.6, 1.0), (0.5, 0.8), (0.4, 1.0)]
    if neck == "square":
        return [(0.62, 1.0), (0.62, 0.88), (0.38, 0.88), (0.38, 1.0)]
    pts = []
    for i in range(9):
        a = math.pi * i / 8
        pts.append((0.5 + 0.12 * math.cos(a), 1.0 - 0.1 * math.sin(a)))
    return pts


def top_outline(t):
    """The top's outline as a polygon in canvas units, anticlockwise from the lower left."""
    top = TOPS[t]
    sleeve = top["sleeve"]
    if sleeve == "long":
        right = [(0.82, 0.55), (0.9, 0.2), (1.0, 0.24), (0.96, 0.84), (0.84, 0.98), (0.66, 1.0)]
    elif sleeve == "cap":
        right = [(0.82, 0.62), (0.9, 0.64), (1.0, 0.8), (0.9, 0.97), (0.68, 1.0)]
    elif sleeve == "puff":
        right = [(0.82, 0.6), (0.93, 0.56), (1.0, 0.68), (1.0, 0.88), (0.9, 0.98), (0.68, 1.0)]
    else:
        right = [(0.82, 0.6), (0.94, 0.5), (1.0, 0.8), (0.86, 0.98), (0.66, 1.0)]
    left = [(1 - u, v) for u, v in reversed(right)]
    norm = [(0.15, 0.0), (0.85, 0.0)] + right + _neck(top["neck"])[1:-1] + left
    if top["neck"] == "round":
        norm = [(0.15, 0.0), (0.85, 0.0)] + right + _neck("round") + left
    x0, x1, y0, y1 = TOP_BOX
    return [(x0 + u * (x1 - x0), y0 + v * (y1 - y0)) for u, v in norm]


def _inside(pt, poly_pts):
    x, y = pt
    inside = False
    for (x0, y0), (x1, y1) in zip(poly_pts, poly_pts[1:] + poly_pts[:1]):
        if (y0 > y) != (y1 > y) and x < x0 + (y - y0) * (x1 - x0) / (y1 - y0):
            inside = not inside
    return inside


def _clip(subject, a, b, c):
    """Keeps the part of the polygon where a*x + b*y <= c (Sutherland-Hodgman, one edge)."""
    out = []
    for p, q in zip(subject, subject[1:] + subject[:1]):
        fp, fq = a * p[0] + b * p[1] - c, a * q[0] + b * q[1] - c
        if fp <= 0:
            out.append(p)
        if (fp < 0 < fq) or (fq < 0 < fp):
            t = fp / (fp - fq)
            out.append((p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t))
    return out


def piece_polygon(t, n):
    """Piece n of top t: the top's outline cut to the region nearer piece n's target than any
    other piece's, so the eight pieces tile the top and each lies round its own target."""
    pts = SNAP[t]
    px, py = pts[n - 1]
    region = top_outline(t)
    for j, (qx, qy) in enumerate(pts):
        if j == n - 1:
            continue
        # |x - p|^2 <= |x - q|^2  <=>  2(q - p).x <= |q|^2 - |p|^2
        region = _clip(region, 2 * (qx - px), 2 * (qy - py), qx * qx + qy * qy - px * px - py * py)
    return region


def piece_size(t, n):
    px, py = SNAP[t][n - 1]
    region = piece_polygon(t, n)
    dx = max(abs(x - px) for x, _ in region)
    dy = max(abs(y - py) for _, y in region)
    return 2 * int(math.ceil(dx + 5)), 2 * int(math.ceil(dy + 5))


def _edge_distance(pt, poly_pts):
    best = 1e9
    for (x0, y0), (x1, y1) in zip(poly_pts, poly_pts[1:] + poly_pts[:1]):
        dx, dy = x1 - x0, y1 - y0
        t = max(0.0, min(1.0, ((pt[0] - x0) * dx + (pt[1] - y0) * dy) / (dx * dx + dy * dy)))
        best = min(best, math.hypot(pt[0] - x0 - t * dx, pt[1] - y0 - t * dy))
    return best


for _t, _points in SNAP.items():   # every target lies well inside its top
    for _p in _points:
        assert _inside(_p, top_outline(_t)) and _edge_distance(_p, top_outline(_t)) >= 12, (_t, _p)


def _top_art(t, colour=None, deco=True, sw=6):
    top = TOPS[t]
    col = colour or top["colour"]
    outline = top_outline(t)
    x0, x1, y0, y1 = TOP_BOX
    cx = (x0 + x1) / 2
    body = poly(outline, col, INK, sw)
    hem = line(x0 + 0.18 * (x1 - x0) + 4, y0 + 16, x0 + 0.82 * (x1 - x0) - 4, y0 + 16, shade(col, 0.75), 4)
    art = body + hem
    if not deco:
        return art
    kind = top["deco"]
    mid = (y0 + y1) / 2
    if kind == "star":
        art += star(cx, mid, 40, "#fff", INK, 4)
    elif kind == "stripes":
        clip_id = f"tc{t}"
        stripes = "".join(rect(x0, y, x1 - x0, 16, 0, "#fff", None, 0, 'opacity="0.7"') for y in range(int(y0 + 40), int(y1 - 60), 44))
        art += f'<clipPath id="{clip_id}">{poly(outline)}</clipPath>' + group(stripes, extra=f'clip-path="url(#{clip_id})"') + poly(outline, "none", INK, sw)
    elif kind == "heart":
        art += heart(cx, mid - 6, 34, "#fff", INK, 4)
    elif kind == "buttons":
        art += line(cx, y0 + 20, cx, y1 - 30, shade(col, 0.7), 4) + "".join(circle(cx, y, 7, "#fff", INK, 3) for y in (mid - 70, mid - 20, mid + 30))
        art += poly([(cx - 40, y1), (cx, y1 - 36), (cx - 14, y1 - 50), (cx - 52, y1 - 14)], "#fff", INK, 4)
        art += poly([(cx + 40, y1), (cx, y1 - 36), (cx + 14, y1 - 50), (cx + 52, y1 - 14)], "#fff", INK, 4)
    elif kind == "flower":
        art += "".join(circle(cx + 22 * math.cos(a), mid + 22 * math.sin(a), 16, "#fff", INK, 3) for a in (0, 1.26, 2.51, 3.77, 5.03))
        art += circle(cx, mid, 12, C["yellow"], INK, 3)
    elif kind == "pocket":
        art += rect(cx + 20, mid, 56, 50, 8, shade(col, 1.3), INK, 4) + line(cx + 20, mid + 36, cx + 76, mid + 36, INK, 3)
    return art


def _top_picture(w, h, t, at, **kw):
    """A top picture of TOP_SIZE standing at `at`: the outline drawn where the jigsaw's outline
    stands, moved to `at`."""
    shift = f"translate({at[0] - OUTLINE_AT[0]:g},{at[1] - OUTLINE_AT[1]:g})"
    return _on_canvas(w, h, at[0], at[1], group(_top_art(t, **kw), transform=shift))


def blank_outline(w, h, n):
    t = n
    """The white outline the pieces are assembled on, with each piece's place dashed."""
    body = poly(top_outline(t), "#fff", INK, 5)
    body += "".join(poly(piece_polygon(t, n), "none", C["grey"], 3, 'stroke-dasharray="8 7"') for n in range(1, 9))
    body += poly(top_outline(t), "none", INK, 5)
    return _on_canvas(w, h, OUTLINE_AT[0], OUTLINE_AT[1], body)


def finished_top(w, h, n):
    t = n
    return _on_canvas(w, h, OUTLINE_AT[0], OUTLINE_AT[1], _top_art(t))


def _piece_body(t, n):
    clip_id = f"pc{t}_{n}"
    region = piece_polygon(t, n)
    clip = f'<clipPath id="{clip_id}">{poly(region)}</clipPath>'
    return clip + group(_top_art(t), extra=f'clip-path="url(#{clip_id})"') + poly(region, "none", INK, 4)


def piece_move(w, h, t, n):
    """Piece n of top t as it lies assembled: centred on its target point."""
    px, py = SNAP[t][n - 1]
    return _on_canvas(w, h, px, py, _piece_body(t, n))


def piece_tray(w, h, t, n):
    """The same piece shrunk into the tray's slot."""
    pw, ph = piece_size(t, n)
    s = min((w - 8) / pw, (h - 8) / ph, 1.0)
    px, py = SNAP[t][n - 1]
    m = f"matrix({s:g} 0 0 {-s:g} {w / 2 - s * px:g} {h / 2 + s * py:g})"
    return svg(w, h, group(_piece_body(t, n), transform=m))


def table_top(w, h, n):
    t = n
    """The top of the colouring panel, opaque exactly inside its outline and clear outside
    (the pattern mask is its alpha), light so that a tint gives it its colour."""
    shift = f"translate({TABLE_TOP_AT[0] - OUTLINE_AT[0]:g},{TABLE_TOP_AT[1] - OUTLINE_AT[1]:g})"
    x0, x1, y0, y1 = TOP_BOX
    outline = top_outline(t)
    body = (poly(outline, "#ffffff", INK, 6)
            + line(x0 + 0.18 * (x1 - x0) + 6, y0 + 16, x0 + 0.82 * (x1 - x0) - 6, y0 + 16, "#d9d9d9", 4))
    art = group(body, transform=shift, extra='shape-rendering="crispEdges"')
    return _on_canvas(w, h, TABLE_TOP_AT[0], TABLE_TOP_AT[1], art)


def top_card(w, h, n):
    t = n
    card = rect(6, 6, w - 12, h - 12, 24, C["cream"], INK, 5) + rect(14, 14, w - 28, h - 28, 18, "none", TOPS[t]["colour"], 3,
                                                                      'stroke-dasharray="8 6"')
    x0, x1, y0, y1 = TOP_BOX
    s = min((w - 40) / (x1 - x0), (h - 40) / (y1 - y0))
    m = f"matrix({s:g} 0 0 {-s:g} {w / 2 - s * (x0 + x1) / 2:g} {h / 2 + s * (y0 + y1) / 2:g})"
    return svg(w, h, card + group(_top_art(t), transform=m))


def tray_panel(w, h):
    return svg(w, h, rect(6, 14, w - 12, h - 20, 30, shade(C["wood"], 0.8), INK, 6) + rect(6, 6, w - 12, h - 24, 30, C["wood"], INK, 6)
               + rect(22, 20, w - 44, h - 50, 20, C["lightwood"], INK, 4))


def mannequin(w, h):
    """The dress form behind the finished top: the top covers its torso up to the shoulders, so
    only the neck and its cap show above the top's neckline."""
    cx = TABLE_TOP_AT[0] + 1
    torso = path(f"M{cx - 88},232 Q{cx - 96},{380} {cx - 92},{440} Q{cx - 80},{462} {cx - 40},{468} "
                 f"L{cx - 22},{474} L{cx + 22},{474} L{cx + 40},{468} Q{cx + 80},{462} {cx + 92},{440} "
                 f"Q{cx + 96},{380} {cx + 88},232 Z", C["cream"], INK, 6)
    neck = (rect(cx - 22, 468, 44, 74, 8, shade(C["cream"], 0.92), INK, 5) + ellipse(cx, 546, 38, 12, C["wood"], INK, 5)
            + circle(cx, 564, 12, C["gold"], INK, 4))
    return _on_canvas(w, h, 533, 432, torso + neck)


def top_room(w, h, colouring=False):
    wall = rect(0, 0, w, h, 0, "#fff4d6" if not colouring else "#f3ecff", None, 0) + "".join(
        circle(x, y, 10, "#ffe6a8" if not colouring else "#e4d6ff", None, 0) for x in range(40, w, 90) for y in range(40, 420, 90))
    table = rect(-10, h - 330, w + 20, 40, 12, shade(C["wood"], 0.85), INK, 5) + rect(-10, h - 300, w + 20, 300, 0, C["wood"], INK, 5)
    grain = "".join(line(0, y, w, y + 6, shade(C["wood"], 0.9), 3) for y in range(h - 270, h, 60))
    if colouring:
        table = rect(0, h - 160, w, 160, 0, C["lightwood"], INK, 5)
        grain = "".join(line(x, h - 160, x - 50, h, shade(C["lightwood"], 0.85), 4) for x in range(60, w + 60, 110))
    return svg(w, h, wall + table + grain)


PATTERNS = {1: ("#ffd1e3", "dots", C["rose"]), 2: ("#cfeeff", "stripes", C["blue"]),
            3: ("#fff2b8", "checks", C["orange"]), 4: ("#e7dcff", "stars", C["violet"])}


def pattern_sheet(w, h, n):
    base, motif, accent = PATTERNS[n]
    return svg(w, h, rect(0, 0, w, h, 0, "url(#p)", None, 0), _motif_pattern("p", base, motif, 56, accent))


TINTS = {5: (9, 74, 152), 6: (88, 150, 2), 7: (192, 108, 0), 8: (171, 3, 33), 9: (108, 196, 181), 10: (189, 145, 11)}


def colour_icon(w, h, n):
    if n <= 4:
        base, motif, accent = PATTERNS[n]
        return svg(w, h, circle(w / 2, h / 2, w * 0.4, "url(#p)", INK, 4), _motif_pattern("p", base, motif, 22, accent))
    r, g, b = TINTS[n]
    c = f"#{r:02x}{g:02x}{b:02x}"
    blob = path(f"M{w * 0.2},{h * 0.5} Q{w * 0.16},{h * 0.18} {w * 0.5},{h * 0.16} Q{w * 0.86},{h * 0.14} {w * 0.84},{h * 0.48} "
                f"Q{w * 0.9},{h * 0.84} {w * 0.52},{h * 0.84} Q{w * 0.22},{h * 0.86} {w * 0.2},{h * 0.5} Z", c, INK, 4)
    return svg(w, h, blob + ellipse(w * 0.4, h * 0.32, w * 0.12, h * 0.06, "#fff", None, 0, 'opacity="0.6"'))


def accessory(w, h, n):
    """The ten accessories worn on the top's chest (100 x 100; also the right bar's icons)."""
    cx, cy = w / 2, h / 2
    if n == 1:     # bow
        art = (poly([(cx, cy), (cx - 42, cy - 26), (cx - 42, cy + 26)], C["rose"], INK, 4)
               + poly([(cx, cy), (cx + 42, cy - 26), (cx + 42, cy + 26)], C["rose"], INK, 4) + circle(cx, cy, 11, C["pink"], INK, 4))
    elif n == 2:   # flower brooch
        art = "".join(circle(cx + 22 * math.cos(a), cy + 22 * math.sin(a), 16, C["pink"], INK, 3) for a in (0, 1.26, 2.51, 3.77, 5.03)) + circle(
            cx, cy, 13, C["yellow"], INK, 3)
    elif n == 3:   # heart badge
        art = heart(cx, cy, 36, C["red"], INK, 4) + ellipse(cx - 14, cy - 12, 7, 4, "#fff", None, 0)
    elif n == 4:   # star badge
        art = star(cx, cy + 2, 44, C["gold"], INK, 4) + star(cx, cy + 2, 20, C["lemon"], None, 0)
    elif n == 5:   # butterfly
        art = (ellipse(cx - 22, cy - 12, 20, 24, C["sky"], INK, 4) + ellipse(cx + 22, cy - 12, 20, 24, C["sky"], INK, 4)
               + ellipse(cx - 18, cy + 20, 14, 16, C["violet"], INK, 4) + ellipse(cx + 18, cy + 20, 14, 16, C["violet"], INK, 4)
               + rect(cx - 5, cy - 30, 10, 60, 5, INK, None, 0))
    elif n == 6:   # pearl necklace with a pendant
        art = "".join(circle(cx + 38 * math.cos(a), cy - 20 + 30 * math.sin(a), 6, "#fff", INK, 2)
                      for a in [math.radians(d) for d in range(10, 171, 16)]) + heart(cx, cy + 22, 14, C["rose"], INK, 3)
    elif n == 7:   # bow tie
        art = (poly([(cx, cy), (cx - 40, cy - 22), (cx - 40, cy + 22)], C["navy"], INK, 4)
               + poly([(cx, cy), (cx + 40, cy - 22), (cx + 40, cy + 22)], C["navy"], INK, 4) + rect(cx - 9, cy - 11, 18, 22, 5, C["blue"], INK, 3))
    elif n == 8:   # rosette
        art = circle(cx, cy - 6, 34, C["blue"], INK, 4) + circle(cx, cy - 6, 20, C["lemon"], INK, 3) + poly(
            [(cx - 16, cy + 20), (cx - 26, cy + 46), (cx - 10, cy + 38), (cx, cy + 48), (cx + 4, cy + 22)], C["blue"], INK, 3)
    elif n == 9:   # crown pin
        art = poly([(cx - 38, cy + 22), (cx - 38, cy - 18), (cx - 20, cy), (cx, cy - 30), (cx + 20, cy), (cx + 38, cy - 18), (cx + 38, cy + 22)],
                   C["gold"], INK, 4) + "".join(circle(cx + dx, cy + 10, 5, col, INK, 2) for dx, col in ((-20, C["red"]), (0, C["sky"]), (20, C["lime"])))
    else:          # cherries
        art = (path(f"M{cx - 16},{cy + 14} Q{cx - 6},{cy - 24} {cx + 10},{cy - 36} Q{cx + 10},{cy - 10} {cx + 18},{cy + 10}",
                    "none", C["green"], 5) + circle(cx - 18, cy + 22, 17, C["red"], INK, 4) + circle(cx + 20, cy + 18, 17, C["red"], INK, 4)
               + ellipse(cx + 18, cy - 34, 14, 7, C["lime"], INK, 3))
    return svg(w, h, art)


# --- the table of pictures ----------------------------------------------------------------------

def GROUPS(one, family, Group, CANVAS):
    cloth_roles = {0: "the whole cloth", 1: "the cloth with the waist hole"}
    skirt = [
        one("p3_pnl1_bg_iped.png", CANVAS, pnl1_background, "fabric board, panel 1; strings at y 668 and 405"),
        one("p3_pnl1_paper.png", (156, 250), paper_card, "fabric card, anchor (0.45, 0.98), shown (0.8, 1)"),
        family("p3_pnl1_ppr_%d.png", range(1, 7), (136, 170), fabric_swatch, "fabric swatch at (77, 130) on its card"),
        one("p3_pnl2_bg_iped.png", CANVAS, pnl2_background, "cutting table, panel 2"),
        family("p3_pnl2_bg_obj_%d.png", range(1, 10), (160, 160), table_object, "things about the cutting table"),
        *[one(f"p3_pnl2_cut{n}_hint.png", _line_size(_radius_of(n)), cut_hint,
              f"guide of cut {n} at (512, 430), (0.8, 1); box half {_radius_of(n) + 12:g}", n=n) for n in range(1, 5)],
        *[one(f"p3_pnl2_cut{n}_circle.png", _line_size(_radius_of(n)), cut_line,
              f"cut line of radius {_radius_of(n):g} about the pin", n=n) for n in range(1, 5)],
        one("p3_ruller_hint.png", (200, 200), ruler_hint, "turn hint at (512, 430), (0.8, 1)"),
        *[one(f"p3_pnl2_ruler_{n}.png", arm_size(n), ruler_arm,
              f"cut arm, anchor (0.1, 0.1); tip ({TIPS[n]:g}, 0) {ARM_RADIUS[n]:g} from the pin", n=n) for n in (1, 3, 4, 5)],
        one("p3_scale12.png", (40, 250), scale_arm, "scale arm, hinge at anchor (0.5, 0.9)"),
        one("p3_pnl2_off.png", (64, 64), scale_light, "scale light off, (510, 429)"),
        one("p3_pnl2_on.png", (64, 64), scale_light, "scale light green", on=True),
        one("p3_cutter.png", (140, 200), cutter, "rotary cutter; finishes when its box meets (700, 374)"),
        one("hint-indication.png", (80, 80), hint_indication, "target ring; brush at 0.4, checkpoint at 0.1"),
        family("p3_pnl2_cloth_%d.png", range(1, 7), CLOTH_SIZE, cloth, "whole cloth at (512, 430), (0.8, 1)", stage=0),
        *[family(f"p3_pnl2_cut{s}_%d.png", range(1, 7), CLOTH_SIZE, cloth,
                 cloth_roles.get(s, f"skirt ring of straight cut {s - 1}"), stage=s) for s in range(1, 5)],
        *[family(f"p3_pnl2_finl_cut{s}_%d.png", range(1, 7), CLOTH_SIZE, final_cut,
                 f"straight cut {s - 1} opened, at {FINAL_AT[s]}", stage=s) for s in range(2, 5)],
        family("p3_frock_%d.png", range(1, 7), (400, 400), frock, "finished skirt at (545, 349), 0.95"),
        one("p3_trunk.png", (360, 640), trunk, "dress form at (574, 321)"),
        family("top_move%d.png", range(1, 11), (400, 400), waist_lace, "waistband lace at (548, 343)"),
        family("btm_move%d.png", range(1, 11), (400, 400), hem_lace, "hem lace at (546, 352), 0.95"),
        family("topmenu%d.png", range(1, 11), (90, 90), lace_icon, "waistband lace icon"),
        family("botmmenu%d.png", range(1, 11), (90, 90), lace_icon, "hem lace icon", hem=True),
        one("p3_pnl3_bg_iped.png", CANVAS, pnl3_background, "lace room, panel 3"),
    ]
    shared = [
        family("p4_photo_bg1_%d.png", range(1, 6), (180, 220), photo_frame, "room pictures, hung by their top middle"),
        one("scrall_panel.png", (150, 480), bar_panel, "backs a 132 x 450 bar"),
        one("p4_button.png", (110, 110), bar_button, "bar button; icon at (55, 55)"),
    ]
    top = [
        one("p4_iped_bg.png", CANVAS, top_room, "jigsaw room (shown 1.3 wide)"),
        one("p4_iped_bg1.png", CANVAS, top_room, "colouring room", colouring=True),
        family("p4_btn_%d.png", range(1, 7), (200, 220), top_card, "top cards"),
        one("p4_panel.png", (660, 170), tray_panel, "jigsaw tray at (514, 178)"),
        one("p4_mannyq.png", (320, 420), mannequin, "dress form at (533, 432)"),
        family("blankWhite%d.png", range(1, 7), TOP_SIZE, blank_outline, "jigsaw outline at (483, 466); refusal area"),
        family("jigsocomplete%d.png", range(1, 7), TOP_SIZE, finished_top, "finished top in the outline's place"),
        *[family(f"p4_{t}_pzlbtn_%d.png", range(1, 9), (72, 72), piece_tray, f"top {t}'s pieces in the tray", t=t)
          for t in range(1, 7)],
        *[one(f"p4_{t}_pzlmove_{n}.png", piece_size(t, n), piece_move,
              f"top {t} piece {n} centred on {SNAP[t][n - 1]}; snaps within 0.55 of its size", t=t, n=n)
          for t in range(1, 7) for n in range(1, 9)],
        family("p4_tbl_tshirt_%d.png", range(1, 7), TOP_SIZE, table_top, "top at (532, 314); its alpha is the mask"),
        family("clr_ptn_1%d.png", range(1, 5), CANVAS, pattern_sheet, "patterns, drawn at 1.3 from (-10, 10)"),
        family("color_0%d.png", range(1, 11), (90, 90), colour_icon, "left bar icons: patterns 1-4, tints 5-10"),
        one("Right_move_01.png", (100, 100), accessory, "the worn accessory at (535, 314)", n=1),
        family("Right_0%d.png", range(1, 11), (100, 100), accessory, "accessories (right bar icons too)"),
    ]
    return [Group("Skirt workshop", *skirt), Group("Skirt and top rooms", *shared), Group("Top workshop", *top)]
