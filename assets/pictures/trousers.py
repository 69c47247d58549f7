"""The trousers workshop: the fabric and style choosers, the ironing table, the cut pictures of
the six styles and the sewing machine.

Every cut picture (cloth stages, cut lines, off-cuts, style shapes) is drawn from the recorded
cut paths themselves (trousers_paths.py), so what the player sees cut is where the game
matches the finger. The cloth pictures are light (the game tints them with the fabric colour).
"""

import math

from .kit import C, INK, circle, ellipse, group, line, path, poly, rect, shade, star, svg, text
from . import kit
from . import trousers_paths as tp
from .cutpath import sheet_corners_back, sheet_edge_point

# The cloth family: every cloth, cut and off-cut picture lies at (522, 470) in this size.
CLOTH = (520, 540)
CLOTH_X0, CLOTH_Y1 = 522 - CLOTH[0] / 2, 470 + CLOTH[1] / 2     # canvas x of the left edge, y of the top
SHEET = (268.0, 208.0, 760.0, 728.0)                             # the cloth's own edges (canvas)
FABRICS = {1: (16, 30, 64), 2: (15, 72, 39), 3: (93, 14, 25), 4: (2, 100, 105), 5: (90, 108, 7),
           6: (91, 89, 89)}


def _hex(rgb):
    return "#%02x%02x%02x" % rgb


def _px(p):
    """Canvas point -> cloth picture coordinates (y down)."""
    return (p[0] - CLOTH_X0, CLOTH_Y1 - p[1])


def _d(points, close=True):
    pts = [_px(p) for p in points]
    return "M" + " L".join(f"{x:.2f},{y:.2f}" for x, y in pts) + (" Z" if close else "")


# --- the pieces a style's path cuts the cloth into ----------------------------------------

def _edge_point(p):
    return sheet_edge_point(p, SHEET)


def _walk_back(a, b):
    return sheet_corners_back(a, b, SHEET)


def _nearest(points, a):
    return min(range(len(points)), key=lambda i: math.hypot(points[i][0] - a[0], points[i][1] - a[1]))


def pieces(style):
    """The style's five pieces as canvas polygons: the four off-cuts (segments 1 to 4) and the
    trousers."""
    segs = [tp.segment_points(style, k) for k in range(1, 5)]
    s1, s2, s3, s4 = segs
    e1a, e1b = _edge_point(s1[0]), _edge_point(s1[-1])
    e2 = _edge_point(s2[-1])
    e3 = _edge_point(s3[-1])
    n2 = _nearest(s1, s2[0])            # where segment 2 leaves segment 1
    n3 = _nearest(s2, s3[0])
    n4 = _nearest(s3, s4[0])
    c1 = _nearest(s1, s4[-1])           # the waist corner
    off1 = [e1a] + s1 + [e1b] + _walk_back(e1b, e1a)
    off2 = s2 + [e2] + _walk_back(e2, e1b) + [e1b] + s1[::-1][:len(s1) - n2]
    off3 = s3 + [e3] + _walk_back(e3, e2) + [e2] + s2[::-1][:len(s2) - n3]
    off4 = s4 + s1[:c1 + 1][::-1] + [e1a] + _walk_back(e1a, e3) + [e3] + s3[::-1][:len(s3) - n4]
    trousers = s1[c1:n2 + 1] + s2[:n3 + 1] + s3[:n4 + 1] + s4
    return [off1, off2, off3, off4], trousers


# --- cloth drawings -----------------------------------------------------------------------

def _weave(clip_id, w, h, creased):
    """Fine threads over the cloth, and creases before ironing."""
    out = ""
    for y in range(6, h, 14):
        out += line(0, y, w, y, "#ffffff", 1.2, 'opacity="0.35"')
    for x in range(6, w, 14):
        out += line(x, 0, x, h, "#000000", 0.8, 'opacity="0.06"')
    if creased:
        for i, (x, y, l, a) in enumerate(((120, 120, 200, 20), (300, 90, 160, -30), (90, 300, 220, -15),
                                          (330, 330, 190, 40), (220, 220, 240, 5), (150, 430, 180, 25),
                                          (360, 460, 140, -20))):
            dx, dy = l * math.cos(math.radians(a)) / 2, l * math.sin(math.radians(a)) / 2
            out += path(f"M{x - dx:.1f},{y - dy:.1f} Q{x + 14:.1f},{y - 16:.1f} {x + dx:.1f},{y + dy:.1f}",
                        "none", "#7d7788", 7, 'opacity="0.55"')
            out += path(f"M{x - dx:.1f},{y - dy + 6:.1f} Q{x + 14:.1f},{y - 10:.1f} {x + dx:.1f},{y + dy + 6:.1f}",
                        "none", "#ffffff", 4, 'opacity="0.7"')
    return f'<g clip-path="url(#{clip_id})">{out}</g>'


def _cloth_body(polygons, creased=False, details=None):
    """Light cloth in the shape of the polygons (the game tints it)."""
    w, h = CLOTH
    d = " ".join(_d(p) for p in polygons)
    clip = f'<clipPath id="c"><path d="{d}"/></clipPath>'
    body = path(d, "#f4f2f7", INK, 4, 'fill-rule="nonzero"')
    return svg(w, h, body + _weave("c", w, h, creased) + (details or "") + path(d, "none", INK, 4), clip)


def _sheet():
    x0, y0, x1, y1 = SHEET
    # a slightly wavy edge, as cloth lies
    pts = []
    for i in range(13):
        t = i / 12
        pts.append((x0 + (x1 - x0) * t, y1 + 3 * math.sin(t * 9)))
    for i in range(13):
        t = i / 12
        pts.append((x1 + 3 * math.sin(t * 7), y1 - (y1 - y0) * t))
    for i in range(13):
        t = i / 12
        pts.append((x1 - (x1 - x0) * t, y0 + 3 * math.sin(t * 8)))
    for i in range(13):
        t = i / 12
        pts.append((x0 + 3 * math.sin(t * 6), y0 + (y1 - y0) * t))
    return [(min(max(x, x0), x1), min(max(y, y0), y1)) for x, y in pts]


def cloth(w, h, creased=False):
    return _cloth_body([_sheet()], creased)


def _details(style):
    """The trousers' chalk markings: waistband, fly, pockets, belt loops and a button, inside
    the trousers piece."""
    s4 = tp.segment_points(style, 4)
    left, right = s4[0], s4[-1]
    y = (left[1] + right[1]) / 2
    mid = (left[0] + right[0]) / 2
    band = [(left[0] + 6, y - 6), (right[0] - 6, y - 6), (right[0] - 6, y - 30), (left[0] + 6, y - 30)]
    out = path(_d(band), "#ffffff", "none", 0, 'opacity="0.25"')
    out += path(_d([(left[0] + 8, y - 32), (right[0] - 8, y - 32)], False), "none", "#ffffff", 3,
                'stroke-dasharray="8 6" opacity="0.8"')
    top = tp.segment_points(style, 2)
    crotch = max(top, key=lambda p: p[1])
    out += path(_d([(mid, y - 34), (mid, crotch[1] + 22), (mid - 16, crotch[1] + 40)], False),
                "none", "#ffffff", 3, 'stroke-dasharray="8 6" opacity="0.8"')
    for sx in (-1, 1):
        px = mid + sx * (right[0] - left[0]) * 0.3
        out += path(_d([(px - 34 * sx, y - 34), (px + 4 * sx, y - 90), (px + 30 * sx, y - 90)], False),
                    "none", "#ffffff", 3, 'stroke-dasharray="7 5" opacity="0.8"')
    for t in (0.12, 0.38, 0.62, 0.88):
        x = left[0] + (right[0] - left[0]) * t
        out += path(_d([(x - 5, y - 4), (x + 5, y - 4), (x + 5, y - 34), (x - 5, y - 34)]),
                    "#ffffff", INK, 2, 'opacity="0.6"')
    bx, by = _px((mid + 22, y - 18))
    out += circle(bx, by, 7, "#fff3c4", INK, 2.5) + circle(bx, by, 2, INK, None, 0)
    return out


def cut_main(w, h, style, n):
    """Number 1: the trousers' markings laid over the cloth (untinted, drawn above the cut);
    2 to 5: the cloth with the off-cuts of the segments before gone (5: the trousers)."""
    offs, trousers = pieces(style)
    if n == 1:
        return svg(w, h, _details(style))
    if n == 5:
        return _cloth_body([trousers], details=_details(style))
    keep = [trousers] + offs[n - 1:]
    return _cloth_body(keep)


def offcut(w, h, style, n):
    offs, _ = pieces(style)
    return _cloth_body([offs[n - 1]])


def _line_pts(style, n):
    return tp.segment_points(style, n)


def white_cut(w, h, style, n):
    """The cut line of segment n as the hint uncovers it: a dashed chalk line with scissors'
    dots."""
    d = _d(_line_pts(style, n), False)
    return svg(w, h, path(d, "none", INK, 9, 'opacity="0.5"')
               + path(d, "none", "#ffffff", 5, 'stroke-dasharray="10 7"'))


def white_full(w, h, style, n):
    """Segment n cut: a clean slit through the cloth, light edges around a dark gap."""
    d = _d(_line_pts(style, n), False)
    return svg(w, h, path(d, "none", "#ffffff", 10) + path(d, "none", INK, 3.5))


def style_shape(w, h, n):
    """Style n's trousers as the style chooser shows them: the piece the path leaves, light so
    the fabric colour tints it."""
    _, trousers = pieces(n)
    xs, ys = [p[0] for p in trousers], [p[1] for p in trousers]
    s = min((w - 16) / (max(xs) - min(xs)), (h - 16) / (max(ys) - min(ys)))
    cx, cy = (max(xs) + min(xs)) / 2, (max(ys) + min(ys)) / 2
    pts = " L".join(f"{w / 2 + (x - cx) * s:.2f},{h / 2 - (y - cy) * s:.2f}" for x, y in trousers)
    d = "M" + pts + " Z"
    return svg(w, h, path(d, "#f7f5fa", INK, 4)
               + path(d, "none", "#ffffff", 2, 'stroke-dasharray="5 4" transform="translate(0,0)" opacity="0.9"')
               + rect(w / 2 - 20, 14, 40, 8, 3, "#ffffff", INK, 2))


def material(w, h, n):
    """Fabric n: a folded swatch with its weave."""
    c = _hex(FABRICS[n])
    light = shade(c, 1.45)
    out = path(f"M10,22 L{w - 14},12 L{w - 8},{h - 20} L14,{h - 10} Z", c, INK, 5)
    for i in range(6):
        y = 28 + i * (h - 50) / 5
        out += line(16, y, w - 14, y - 8, light, 2, 'opacity="0.6"')
    out += path(f"M{w - 14},12 L{w - 8},{h - 20} L{w - 40},{h - 30} Z", shade(c, 0.7), INK, 4)
    out += circle(30, h - 30, 6, "#fff", INK, 2) + circle(30, h - 30, 2, INK, None, 0)
    return svg(w, h, out)


def page(w, h):
    """A paper page hanging from a clothes peg (its anchor is near the middle of the top)."""
    out = rect(6, 18, w - 12, h - 24, 14, C["cream"], INK, 5)
    out += rect(16, 30, w - 32, h - 48, 8, "#ffffff", C["lilac"], 3, 'stroke-dasharray="9 6"')
    px = w * 0.45
    out += rect(px - 10, 0, 20, 34, 5, C["wood"], INK, 3) + line(px, 4, px, 30, INK, 2)
    return svg(w, h, out)


def ipad_background(w, h):
    """The choosers' backdrop: a sewing room wall with a washing line for the pages."""
    out = rect(0, 0, w, h, 0, C["lilac"], None, 0)
    for x in range(0, w, 64):
        out += rect(x, 0, 32, h, 0, shade(C["lilac"], 1.15), None, 0, 'opacity="0.6"')
    out += rect(0, h - 120, w, 120, 0, C["wood"], INK, 5)
    out += line(0, 92, w, 110, C["brown"], 5) + line(0, 356, w, 372, C["brown"], 5)
    for x in (80, 940):
        out += place_spool(x, h - 150)
    return svg(w, h, out)


def place_spool(x, y, c=C["pink"]):
    return (rect(x - 24, y - 40, 48, 10, 3, C["wood"], INK, 3) + rect(x - 18, y - 30, 36, 50, 4, c, INK, 3)
            + rect(x - 24, y + 20, 48, 10, 3, C["wood"], INK, 3))


def workshop_background(w, h):
    """The making scene's room: a warm wall and a wooden work table."""
    out = rect(0, 0, w, h, 0, C["cream"], None, 0)
    for y in range(0, 300, 40):
        out += line(0, y, w, y, shade(C["cream"], 0.95), 3)
    out += rect(0, 140, w, h - 140, 0, C["wood"], INK, 5)
    for y in range(180, h, 70):
        out += line(0, y, w, y + 6, shade(C["wood"], 0.85), 3)
    return svg(w, h, out)


def cutting_mat(w, h):
    """A green cutting mat with a ruler grid, under the cloth."""
    out = rect(6, 6, w - 12, h - 12, 26, C["green"], INK, 6)
    for x in range(40, w - 20, 40):
        out += line(x, 16, x, h - 16, shade(C["green"], 1.3), 1.5)
    for y in range(40, h - 20, 40):
        out += line(16, y, w - 16, y, shade(C["green"], 1.3), 1.5)
    for x in range(40, w - 20, 40):
        out += line(x, 10, x, 24, "#fff", 2.5)
    return svg(w, h, out)


def decoration(w, h, n):
    """The table's odds and ends that slide in: scissors, spools, tape, pins, buttons, chalk,
    a thimble and a pin cushion."""
    cx, cy = w / 2, h / 2
    if n == 1:   # scissors
        out = (circle(cx - 22, cy + 26, 14, "none", C["red"], 7) + circle(cx + 22, cy + 26, 14, "none", C["red"], 7)
               + poly([(cx - 14, cy + 14), (cx + 6, cy - 46), (cx + 2, cy + 4)], "#d8dde6", INK, 3)
               + poly([(cx + 14, cy + 14), (cx - 6, cy - 46), (cx - 2, cy + 4)], "#eef1f6", INK, 3)
               + circle(cx, cy + 6, 4, C["gold"], INK, 2))
    elif n == 2:
        out = place_spool(cx, cy, C["sky"])
    elif n == 3:  # measuring tape
        out = kit.place(kit.tape_roll, cx - 45, cy - 45, 90, C["yellow"])
    elif n == 4:  # pin cushion (a tomato)
        out = (ellipse(cx, cy + 8, 40, 30, C["red"], INK, 4) + poly([(cx - 14, cy - 20), (cx, cy - 30), (cx + 14, cy - 20), (cx, cy - 12)], C["green"], INK, 3)
               + "".join(line(cx + dx, cy + dy, cx + dx * 1.6, cy + dy - 22, C["darkgrey"], 2)
                         + circle(cx + dx * 1.6, cy + dy - 22, 5, col, INK, 2)
                         for dx, dy, col in ((-18, -6, C["yellow"]), (4, -10, C["sky"]), (20, -2, C["pink"]))))
    elif n == 5:  # buttons
        out = "".join(circle(cx + dx, cy + dy, 16, col, INK, 3) + "".join(circle(cx + dx + a, cy + dy + b, 2.5, INK, None, 0) for a, b in ((-4, -4), (4, -4), (-4, 4), (4, 4)))
                      for dx, dy, col in ((-20, -12, C["orange"]), (18, -14, C["teal"]), (0, 20, C["pink"])))
    elif n == 6:  # chalk
        out = poly([(cx - 34, cy + 10), (cx + 10, cy - 30), (cx + 34, cy - 6), (cx - 10, cy + 34)], C["white"], INK, 4) + line(cx - 20, cy + 14, cx + 16, cy - 18, C["grey"], 3)
    elif n == 7:  # thimble
        out = (path(f"M{cx - 26},{cy + 30} L{cx - 20},{cy - 18} Q{cx},{cy - 40} {cx + 20},{cy - 18} L{cx + 26},{cy + 30} Z", "#d8dde6", INK, 4)
               + "".join(circle(cx + a, cy + b, 2.4, C["darkgrey"], None, 0) for a in (-12, 0, 12) for b in (-10, 4, 18)))
    else:         # a spool of red thread on its pin: also where the needle comes down
        out = place_spool(cx, cy, C["rose"])
    return svg(w, h, out)


def iron(w, h):
    """A steam iron seen from the side, pointing left; the sole along the bottom."""
    sole = path(f"M12,{h - 34} Q20,{h * 0.38} {w * 0.46},{h * 0.36} L{w - 14},{h * 0.36} L{w - 14},{h - 34} Z",
                C["sky"], INK, 6)
    plate = path(f"M8,{h - 34} L{w - 10},{h - 34} L{w - 10},{h - 16} L22,{h - 16} Q8,{h - 18} 8,{h - 34} Z",
                 "#dfe6ef", INK, 5)
    handle = path(f"M{w * 0.42},{h * 0.36} Q{w * 0.46},{h * 0.06} {w * 0.66},{h * 0.06} L{w - 26},{h * 0.06} "
                  f"Q{w - 10},{h * 0.06} {w - 14},{h * 0.36}", "none", INK, 22)
    handle2 = path(f"M{w * 0.42},{h * 0.36} Q{w * 0.46},{h * 0.06} {w * 0.66},{h * 0.06} L{w - 26},{h * 0.06} "
                   f"Q{w - 10},{h * 0.06} {w - 14},{h * 0.36}", "none", C["navy"], 12)
    dial = circle(w * 0.62, h * 0.55, 12, C["yellow"], INK, 4) + line(w * 0.62, h * 0.55, w * 0.66, h * 0.48, INK, 3)
    shine = path(f"M{w * 0.3},{h * 0.48} Q{w * 0.45},{h * 0.42} {w * 0.55},{h * 0.42}", "none", "#fff", 5, 'opacity="0.7"')
    return svg(w, h, handle + handle2 + sole + plate + dial + shine)


def iron_part(w, h):
    """The warm glow under the iron while it is held."""
    return svg(w, h, ellipse(w / 2, h / 2, w / 2 - 4, h / 2 - 4, C["orange"], None, 0, 'opacity="0.25"')
               + ellipse(w / 2, h / 2, w / 3, h / 3, C["yellow"], None, 0, 'opacity="0.3"'))


def marker(w, h):
    """A cut marker: a round badge with little scissors."""
    return svg(w, h, circle(w / 2, h / 2, w / 2 - 4, C["yellow"], INK, 4)
               + circle(w / 2 - 7, h / 2 + 8, 6, "none", C["red"], 4) + circle(w / 2 + 7, h / 2 + 8, 6, "none", C["red"], 4)
               + line(w / 2 - 4, h / 2 + 3, w / 2 + 6, h / 2 - 16, INK, 4) + line(w / 2 + 4, h / 2 + 3, w / 2 - 6, h / 2 - 16, INK, 4))


def progress_frame(w, h):
    return svg(w, h, rect(4, 4, w - 8, h - 8, h / 2 - 4, "#ffffff", INK, 6)
               + rect(14, 14, w - 28, h - 28, h / 2 - 14, C["cream"], None, 0))


def progress_fill(w, h):
    out = rect(14, 14, w - 28, h - 28, h / 2 - 14, C["green"], None, 0)
    for x in range(30, w - 20, 40):
        out += line(x, 16, x + 14, h - 16, shade(C["green"], 1.3), 8)
    return svg(w, h, out + rect(20, 18, w - 40, 8, 4, "#fff", None, 0, 'opacity="0.5"'))


# --- the sewing machine -------------------------------------------------------------------

MACHINE = (560, 360)          # at (512, 700): the needle's tip at canvas (512, 600)
NEEDLE = (MACHINE[0] / 2, MACHINE[1] / 2 + 100)
LAYER_CLOTH = (440, 1160)     # on layer_machine at (512, 700)
LINES = (300, 1160)           # on layer_machine at (530, 710)

STITCH_POINTS = [(515.89, 1273.52), (514.92, 1261.52), (514.92, 1249.52), (512.97, 1237.52), (512.97, 1225.52),
                 (514.92, 1213.52), (513.95, 1202.67), (515.89, 1189.7), (519.94, 1176.73), (521.89, 1165.71),
                 (527.89, 1154.76), (535.02, 1145.76), (539.89, 1135.79), (544.91, 1123.8), (548.97, 1113.83),
                 (552.86, 1100.85), (555.94, 1089.83), (556.91, 1078.89), (558.85, 1065.92), (558.85, 1053.92),
                 (556.91, 1041.92), (555.94, 1029.92), (553.02, 1018.98), (549.94, 1006.98), (547.02, 996.04),
                 (541.99, 984.04), (536.97, 974.07), (532.91, 962.07), (529.02, 951.13), (524.97, 939.13),
                 (521.08, 927.13), (518.97, 916.19), (515.08, 903.14), (512.97, 893.17), (510.05, 880.2),
                 (506.97, 869.26), (506.97, 856.28), (505.03, 844.29), (506, 831.32), (507.14, 819.32),
                 (510.05, 808.38), (517.03, 796.38), (522.05, 785.35), (527.08, 774.41), (532.91, 764.68),
                 (535.99, 752.68), (540.86, 740.76), (542.97, 729.74), (546.86, 717.74), (548.97, 705.82),
                 (550.91, 695.85), (551.88, 683.85), (552.86, 669.83), (553.99, 658.89), (552.86, 646.89),
                 (551.88, 634.89), (550.91, 621.92), (548.97, 610.98), (544.91, 598.98), (541.99, 588.04),
                 (537.94, 577.01), (534.05, 565.01), (526.92, 554.07), (523.02, 543.05), (518.97, 531.13),
                 (515.08, 519.13), (512, 508.11), (510.05, 496.19), (508.11, 484.19), (506, 472.2),
                 (504.06, 459.23), (502.11, 449.26), (502.11, 435.23), (501.14, 423.31), (501.14, 411.32),
                 (502.11, 399.32), (503.08, 388.38), (505.03, 374.35), (507.14, 364.38), (510.05, 352.38),
                 (512, 340.39), (517.03, 328.47), (522.05, 317.45), (526.11, 305.45), (530.97, 295.48)]


def machine(w, h, down=False):
    """A sewing machine seen from the front, its head on the left with the needle coming down to
    the tip (NEEDLE), the arm across the top of the screen, the pillar and hand wheel on the right
    (the canvas shows the picture from y 112 down); frame 2 has the needle down."""
    nx, ny = NEEDLE
    lift = 0 if down else 16
    top = 118
    arm = path(f"M{nx - 50},{top + 14} Q{nx - 50},{top} {nx - 30},{top} L{w - 60},{top} "
               f"Q{w - 30},{top} {w - 30},{top + 24} L{w - 30},{h - 6} L{w - 120},{h - 6} "
               f"L{w - 120},{top + 70} L{nx + 50},{top + 70} L{nx + 50},{ny - 60} L{nx - 50},{ny - 60} Z",
               C["pink"], INK, 7)
    stripe = rect(nx + 60, top + 18, w - 220 - nx, 18, 8, C["rose"], INK, 3)
    wheel = (circle(w - 22, top + 60, 30, C["grey"], INK, 6) + circle(w - 22, top + 60, 9, C["darkgrey"], INK, 3)
             + line(w - 22, top + 36, w - 22, top + 84, INK, 3))
    spool = rect(w - 200, top - 12, 40, 14, 4, C["sky"], INK, 3) + line(w - 180, top - 2, w - 180, top + 2, INK, 3)
    dial = circle(w - 75, top + 120, 16, C["yellow"], INK, 4) + line(w - 75, top + 120, w - 70, top + 108, INK, 3)
    bar = rect(nx - 7, ny - 62, 14, 40 - lift, 4, "#dfe6ef", INK, 4)
    foot = rect(nx - 28, ny - 26 - lift / 3, 56, 12, 5, "#dfe6ef", INK, 3)
    needle = line(nx, ny - 26 - lift, nx, ny - lift, "#8c8499", 5)
    light = circle(nx - 26, ny - 76, 8, C["yellow"], INK, 3)
    logo = text(w - 75, h - 40, "Sew!", 26, C["yellow"])
    thread = path(f"M{w - 180},{top - 6} Q{nx + 40},{top + 30} {nx + 4},{ny - 60}", "none", C["red"], 3)
    return svg(w, h, arm + stripe + wheel + spool + dial + thread + bar + foot + needle + light + logo)


def machine_part(w, h, which):
    """The two moving parts (the needle bar and the presser foot), drawn alone."""
    if which == 2:
        return svg(w, h, rect(w / 2 - 8, 10, 16, h - 40, 4, "#dfe6ef", INK, 4) + line(w / 2, h - 34, w / 2, h - 4, "#8c8499", 5))
    return svg(w, h, rect(w / 2 - 26, h / 2 - 6, 52, 12, 5, "#dfe6ef", INK, 3))


def _layer_pt(p, size, centre):
    return (p[0] - centre[0] + size[0] / 2, centre[1] + size[1] / 2 - p[1])


def machine_cloth(w, h):
    """The trouser leg fed under the needle: a long strip of light cloth (tinted) whose edge the
    stitch line follows."""
    pts = [_layer_pt(p, (w, h), (512, 700)) for p in STITCH_POINTS]
    edge = " L".join(f"{x + 40:.1f},{y:.1f}" for x, y in pts)
    d = f"M30,0 L{pts[0][0] + 40:.1f},0 L{edge} L{pts[-1][0] + 40:.1f},{h} L30,{h} Z"
    out = path(d, "#f4f2f7", INK, 5)
    for y in range(10, h, 16):
        out += line(34, y, pts[0][0], y, "#ffffff", 1.5, 'opacity="0.4"')
    out += "".join(circle(120, y, 9, "#ffffff", INK, 2, 'opacity="0.7"') for y in range(120, h, 260))
    return svg(w, h, out)


def machine_line(w, h, n):
    """The stitch line guides on the cloth: 1 a dashed chalk line, 2 a light marking, 3 the seam
    allowance edge."""
    pts = [_layer_pt(p, (w, h), (530, 710)) for p in STITCH_POINTS]
    d = "M" + " L".join(f"{x:.1f},{y:.1f}" for x, y in pts)
    if n == 1:
        return svg(w, h, path(d, "none", "#ffffff", 4, 'stroke-dasharray="9 7"'))
    if n == 2:
        return svg(w, h, path(d, "none", C["yellow"], 3, 'opacity="0.6"'))
    d3 = "M" + " L".join(f"{x + 24:.1f},{y:.1f}" for x, y in pts)
    return svg(w, h, path(d3, "none", INK, 2, 'stroke-dasharray="4 10" opacity="0.5"'))


WORDS = tp.WORDS


def GROUPS(one, family, Group, CANVAS):
    styles = range(1, 7)
    cut_pictures = []
    for s in styles:
        cut_pictures.append(family(f"phase_1_paint_{s}_cut_main_%d.png", range(1, 6), CLOTH, cut_main,
                                   f"style {s}: 1 its markings over the cloth (z 10), 2-5 the cloth as cut", style=s))
        cut_pictures.append(family(f"phase_1_cut_white_cut_{WORDS[s]}_image_%d.png", range(1, 5), CLOTH, white_cut,
                                   f"style {s}: segment's cut line, shown by the hint", style=s))
        cut_pictures.append(family(f"phase_1_cut_white_full_{WORDS[s]}_image_%d.png", range(1, 5), CLOTH, white_full,
                                   f"style {s}: segment's cut slit, shown by the cut", style=s))
        cut_pictures.append(family(f"phase_1_paint_cut_{s}_%d.png", range(1, 5), CLOTH, offcut,
                                   f"style {s}: the piece each segment cuts away (tinted, falls)", style=s))
    return [
        Group("Trousers choosers",
              one("PH12_i_pad.png", CANVAS, ipad_background, "choosers' backdrop with the washing lines"),
              one("P2_pnael_page.png", (156, 246), page, "hanging page, anchor (0.45, 0.98); picture at (77, 120)"),
              family("phase_1_panel1_cloth_material_%d.png", styles, (120, 120), material,
                     "fabric swatch on page i"),
              family("phase_1_panel1_cloth_shape_%d.png", styles, (120, 140), style_shape,
                     "trouser style on page i (tinted with the fabric)"),
              ),
        Group("Trousers making scene",
              one("phase_2_panel_3_bg.png", CANVAS, workshop_background, "the room and the work table"),
              one("phase_2_panel_3_bg_2.png", (800, 620), cutting_mat, "cutting mat at (512, 450)"),
              family("phase_bg_obj_%d.png", range(1, 9), (110, 110), decoration,
                     "table things sliding in; 8 is also the needle mark at (512, 600), hidden"),
              one("phase_1_panel_2_cloth_curv.png", CLOTH, cloth, "creased cloth before ironing (tinted)", creased=True),
              one("phase_1_panel_2_cloth.png", CLOTH, cloth, "ironed cloth (tinted)"),
              one("phase_2_iron.png", (200, 150), iron, "the iron, rests at (900, 435); its box grabs it"),
              one("phase_2_part.png", (200, 90), iron_part, "glow travelling with the held iron"),
              one("phase_2_cut.png", (56, 56), marker, "cut marker (its box starts the hint)"),
              one("phase_2_progressbar_1.png", (600, 60), progress_frame, "stitching progress frame at (512, 120)"),
              one("phase_2_progressbar_2.png", (600, 60), progress_fill, "stitching progress bar"),
              *cut_pictures,
              ),
        Group("Trousers sewing machine (layer_machine units)",
              one("jeket_machine1.png", MACHINE, machine, "sewing machine at (512, 700); needle tip (512, 600)"),
              one("jeket_machine2.png", MACHINE, machine, "the same, needle down", down=True),
              one("phase_3_machine_part2.png", (60, 200), machine_part, "needle bar (kept transparent)", which=2),
              one("phase_3_machine_part3.png", (60, 200), machine_part, "presser foot (kept transparent)", which=3),
              one("phase_1_machine_cloth.png", LAYER_CLOTH, machine_cloth, "trouser leg on the layer at (512, 700)"),
              *[one(f"phase_1_machine_line{n}.png", LINES, machine_line, "stitch line guide at (530, 710)", n=n)
                for n in (1, 2, 3)],
              ),
    ]
