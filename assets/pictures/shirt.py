"""The shirt workshop: the work table and its things, the shirt in three parts (body and two
sleeves, plain and in four fabrics), the question marks, the needle hand and the thread hand of
the threading, the stitch board (panel, cloth strips, button holes, cloth needle, pattern cards,
undo and reset), the needle dish and the sleeve hints, and the boutique with the mannequin, the
tie-bows and the pockets.

Most pictures are drawn in game units with y up (`_at`): a picture shown centred at (cx, cy)
gets its drawing in the coordinates of the canvas, so an eye, a hole or a collar lies exactly
where the scene's numbers expect it.

The three shirt parts share one frame, the shirt as sewn: the body's centre is the frame's
origin and the sleeves are drawn where they join it, so a sleeve placed at the body's point
(537, 402) sits on the body, and placed at its own point ((489, 397) and (586, 398)) lies a
hand's width apart, ready to be stitched. Every opaque pixel of a part, of the hints and of the
drag needle carries a nonzero red and green byte: the scenes' pixel overlap tests read red of
the probe or needle and green of the part or hint.
"""

from .kit import C, INK, circle, ellipse, gloss, group, line, path, poly, rect, round_button, shade, star, svg

# --- frames ------------------------------------------------------------------------------------


def _at(w, h, cx, cy, body, defs=""):
    """A w x h picture shown centred at game point (cx, cy): `body` is drawn in game units with
    y up and mapped into the picture."""
    return svg(w, h, group(body, transform=f"matrix(1 0 0 -1 {w / 2 - cx:g} {h / 2 + cy:g})"), defs)


def _framed(w, h, body, defs=""):
    """The same about the picture's own centre (the sprite's position)."""
    return _at(w, h, 0, 0, body, defs)


def _pts(points):
    return " ".join(f"{x:g},{y:g}" for x, y in points)


# --- fabrics of the four variants ---------------------------------------------------------------

# variant: (cloth, second colour, motif). Variants 1 and 4 are cool, 2 and 3 warm: the stitch
# board's cloth strips follow that split ("Phase05_Img_cloth_L.png" for 1 and 4, "_R" for 2, 3).
FABRICS = {
    1: (C["sky"], "#ffffff", "stripes"),
    2: (C["pink"], "#ffffff", "dots"),
    3: (C["yellow"], C["orange"], "checks"),
    4: (C["mint"], "#ffffff", "stars"),
}
PLAIN = ("#fdf8ee", "#d9d1c4", "plain")   # unchosen: pale calico with pencil seam marks


def _fabric(pid, main, second, motif, s=34):
    if motif == "stripes":
        m = rect(s * 0.2, 0, s * 0.22, s, 0, second, None, 0)
    elif motif == "dots":
        m = circle(s / 4, s / 4, s * 0.12, second, None, 0) + circle(3 * s / 4, 3 * s / 4, s * 0.12, second, None, 0)
    elif motif == "checks":
        m = (rect(0, 0, s / 2, s, 0, second, None, 0, 'opacity="0.35"')
             + rect(0, 0, s, s / 2, 0, second, None, 0, 'opacity="0.35"'))
    elif motif == "stars":
        m = star(s / 4, s / 4, s * 0.15, second, None, 0) + star(3 * s / 4, 3 * s / 4, s * 0.15, second, None, 0)
    else:
        m = ""
    return (f'<pattern id="{pid}" patternUnits="userSpaceOnUse" width="{s:g}" height="{s:g}">'
            + rect(0, 0, s, s, 0, main, None, 0) + m + "</pattern>")


def _cloth(n, pid):
    """(defs, fill, main colour, trim colour) of variant n, or of the plain calico for None."""
    main, second, motif = FABRICS[n] if n else PLAIN
    trim = "#ffffff" if n else "#f3ece0"
    return _fabric(pid, main, second, motif), f"url(#{pid})", main, trim


# --- the shirt in three parts (frame units: origin at the body's centre) ------------------------

SHIRT_AT = (537.0, 402.0)          # the body's point in the choosing and stitching scenes
BODY_SIZE = (260, 370)
SLEEVE_SIZE = (600, 330)
# The left-of-screen sleeve: shoulder top, cuff's outer corner, cuff's inner corner, armpit.
SLEEVE = [(-98, 152), (-300, -70), (-236, -150), (-122, -20)]
CUFF = [(-260, -26), (-300, -70), (-236, -150), (-213, -124)]
COLLAR_V = 129                      # where the collar meets: the worn tie-bow's knot


def body_picture(w, h, n=None):
    defs, fill, main, trim = _cloth(n, "body")
    outline = ("M-44,170 L-104,152 L-124,-20 L-124,-158 Q-124,-170 -112,-170 L112,-170 Q124,-170 124,-158 "
               "L124,-20 L104,152 L44,170 Q0,146 -44,170 Z")
    out = path(outline, fill, INK, 5)
    out += path("M-116,-150 L116,-150", "none", shade(main, 0.72), 3, 'stroke-dasharray="8 6"')
    out += line(0, COLLAR_V, 0, -170, shade(main, 0.6), 4)
    out += "".join(circle(6, y, 5, trim, INK, 2.5) for y in (92, 44, -4, -52, -100))
    out += (poly([(-44, 170), (0, COLLAR_V), (-16, 114), (-62, 146)], trim, INK, 4)
            + poly([(44, 170), (0, COLLAR_V), (16, 114), (62, 146)], trim, INK, 4))
    if not n:   # the plain piece: pencil marks where the seams will go
        out += path("M-96,140 L-112,-8 M96,140 L112,-8", "none", PLAIN[1], 3, 'stroke-dasharray="6 6"')
    return _framed(w, h, out, defs)


def _sleeve(main, fill, trim, plain):
    out = poly(SLEEVE, fill, INK, 5)
    out += path("M-115,60 Q-178,-4 -236,-56", "none", shade(main, 0.75), 3, 'opacity="0.8"')  # its fold
    out += poly(CUFF, trim, INK, 4) + circle(-252, -92, 5, main if plain else C["white"], INK, 2.5)
    if plain:
        out += path("M-106,140 L-118,-8", "none", PLAIN[1], 3, 'stroke-dasharray="6 6"')
    return out


def sleeve_picture(w, h, n=None, side="L"):
    """side "L": the sleeve on the left of the screen ("Shirt_Left*"); "R" its mirror."""
    defs, fill, main, trim = _cloth(n, "sleeve")
    art = _sleeve(main, fill, trim, not n)
    if side == "R":
        art = group(art, transform="scale(-1 1)")
    return _framed(w, h, art, defs)


def question_mark(w, h):
    """A bold yellow question mark (drawn as a hook and a dot, no font), tilted by the scene."""
    hook = (f"M{w * 0.22},{h * 0.3} Q{w * 0.24},{h * 0.06} {w * 0.52},{h * 0.06} Q{w * 0.84},{h * 0.08} "
            f"{w * 0.82},{h * 0.34} Q{w * 0.8},{h * 0.5} {w * 0.58},{h * 0.56} L{w * 0.56},{h * 0.68}")
    return svg(w, h, path(hook, "none", INK, w * 0.3) + path(hook, "none", C["yellow"], w * 0.18)
               + circle(w * 0.56, h * 0.86, w * 0.14, C["yellow"], INK, 5))


# --- the work table -----------------------------------------------------------------------------

def table_background(w, h):
    wood = rect(0, 0, w, h, 0, C["wood"], None, 0) + "".join(
        path(f"M0,{y} Q{w / 3},{y + 14} {w / 2},{y} T{w},{y}", "none", shade(C["wood"], 0.86), 4)
        for y in range(40, h, 70))
    mat = rect(150, 90, 724, 590, 30, "#59c495", INK, 6)
    grid = ("".join(line(x, 100, x, 670, "#86dcb6", 2) for x in range(190, 870, 44))
            + "".join(line(160, y, 864, y, "#86dcb6", 2) for y in range(120, 670, 44)))
    ruler = rect(200, 30, 624, 34, 8, C["lemon"], INK, 4) + "".join(
        line(x, 30, x, 30 + (18 if i % 5 == 0 else 10), INK, 2) for i, x in enumerate(range(212, 820, 12)))
    return svg(w, h, wood + mat + grid + rect(150, 90, 724, 590, 30, "none", INK, 6) + ruler)


def _spool(cx, cy, s, thread):
    return (rect(cx - s * 0.48, cy + s * 0.34, s * 0.96, s * 0.16, 6, C["lightwood"], INK, 4)
            + rect(cx - s * 0.36, cy - s * 0.34, s * 0.72, s * 0.68, 4, thread, INK, 4)
            + "".join(line(cx - s * 0.36, cy + k * s, cx + s * 0.36, cy + k * s - s * 0.06, shade(thread, 0.75), 3)
                      for k in (-0.22, -0.06, 0.1, 0.24))
            + rect(cx - s * 0.48, cy - s * 0.5, s * 0.96, s * 0.16, 6, C["lightwood"], INK, 4))


def _scissors(w, h, colour):
    """Scissors lying closed, the blades to the right."""
    blades = (poly([(w * 0.44, h * 0.4), (w * 0.98, h * 0.4), (w * 0.62, h * 0.58)], "#e9ecf2", INK, 4)
              + poly([(w * 0.44, h * 0.6), (w * 0.98, h * 0.6), (w * 0.62, h * 0.42)], "#f6f7fa", INK, 4))
    rings = "".join(ellipse(w * 0.24, h * y, w * 0.15, h * 0.17, "none", INK, 14) + ellipse(w * 0.24, h * y, w * 0.15, h * 0.17, "none", colour, 8)
                    for y in (0.28, 0.72))
    return blades + rings + circle(w * 0.55, h * 0.5, 5, C["gold"], INK, 2)


def table_thing(w, h, n):
    """The things along the table's edges: spools, scissors, pins, tape measure, buttons,
    thimble, chalk."""
    if n in (1, 8):
        art = _spool(w / 2, h / 2, min(w, h) * 0.86, C["rose"] if n == 1 else C["violet"])
        art += path(f"M{w * 0.8},{h * 0.5} Q{w * 0.98},{h * 0.7} {w * 0.9},{h * 0.94}", "none", C["rose"] if n == 1 else C["violet"], 4)
    elif n == 2:
        art = _scissors(w, h, C["blue"])
    elif n == 3:
        art = (ellipse(w / 2, h * 0.62, w * 0.44, h * 0.3, C["red"], INK, 5)
               + path(f"M{w * 0.08},{h * 0.62} Q{w / 2},{h * 0.96} {w * 0.92},{h * 0.62}", "none", shade(C["red"], 0.7), 4)
               + "".join(line(x, h * 0.5, x + d, h * 0.14, C["darkgrey"], 3) + circle(x + d, h * 0.14, 6, col, INK, 2.5)
                         for x, d, col in ((w * 0.3, -8, C["yellow"]), (w * 0.5, 2, C["sky"]), (w * 0.68, 10, C["lime"]))))
    elif n == 4:
        r = min(w, h) * 0.4
        art = (circle(w / 2, h / 2, r, C["yellow"], INK, 5) + circle(w / 2, h / 2, r * 0.35, "#fff", INK, 4)
               + "".join(line(w / 2 + r * 0.6 * c, h / 2 + r * 0.6 * s, w / 2 + r * 0.9 * c, h / 2 + r * 0.9 * s, INK, 3)
                         for c, s in ((1, 0), (0.7, 0.7), (0, 1), (-0.7, 0.7), (-1, 0), (-0.7, -0.7), (0, -1), (0.7, -0.7)))
               + path(f"M{w / 2 + r},{h / 2} L{w * 0.98},{h * 0.62} L{w * 0.9},{h * 0.98}", "none", C["yellow"], 12))
    elif n == 5:
        art = "".join(circle(x, y, r, col, INK, 4) + "".join(circle(x + ox * r * 0.35, y + oy * r * 0.35, r * 0.14, INK, None, 0)
                                                                  for ox, oy in ((-1, -1), (1, -1), (-1, 1), (1, 1)))
                      for x, y, r, col in ((w * 0.3, h * 0.62, w * 0.2, C["pink"]), (w * 0.66, h * 0.66, w * 0.18, C["lime"]),
                                           (w * 0.5, h * 0.32, w * 0.19, C["sky"])))
    elif n == 6:
        art = (path(f"M{w * 0.2},{h * 0.9} L{w * 0.26},{h * 0.3} Q{w / 2},{h * 0.02} {w * 0.74},{h * 0.3} L{w * 0.8},{h * 0.9} Z",
                    "#dfe3ea", INK, 5)
               + "".join(circle(x, y, 3, shade("#dfe3ea", 0.7), None, 0) for x in (w * 0.38, w * 0.5, w * 0.62)
                         for y in (h * 0.4, h * 0.55, h * 0.7))
               + rect(w * 0.16, h * 0.82, w * 0.68, h * 0.12, 5, C["gold"], INK, 4))
    else:   # a slab of tailor's chalk, a chalked line beside it
        art = (path(f"M{w * 0.12},{h * 0.78} L{w * 0.5},{h * 0.12} L{w * 0.88},{h * 0.78} Q{w / 2},{h * 0.92} {w * 0.12},{h * 0.78} Z",
                    C["sky"], INK, 5)
               + path(f"M{w * 0.24},{h * 0.7} Q{w / 2},{h * 0.8} {w * 0.76},{h * 0.7}", "none", "#fff", 4)
               + line(w * 0.06, h * 0.96, w * 0.94, h * 0.96, "#fff", 3, 'stroke-dasharray="6 5"'))
    return svg(w, h, art)


# --- the threading hands ------------------------------------------------------------------------

NEEDLE_HAND_AT = (161.0, 79.0)     # where both layers of the needle hand rise to
NEEDLE_HAND_SIZE = (1180, 790)     # so that the needle's eye lies at the scene's eye square
EYE = (727.5, 450.5)               # the eye square (725, 448) 5 x 5: the needle's eye
THREAD_HAND_SIZE = (340, 640)      # bob at x 893 between y 60 and 160: its box reaches x 723 and
                                   # meets y 448-453 only while the hand is above y 128


def _needle_shaft():
    """The needle held upright, its eye round the eye square (a transparent slot)."""
    x0, y0, x1, y1 = 708.0, 215.0, 729.0, 466.0
    outline = (f"M{x0 - 2},{y0} L{x1 - 6},{y1 - 12} Q{x1 - 5},{y1 + 1} {x1},{y1} Q{x1 + 6},{y1 - 1} {x1 + 5},{y1 - 12} "
               f"L{x0 + 5},{y0} Z")
    eye = ellipse(EYE[0], EYE[1], 2.6, 9, "#000")
    return (f'<mask id="eye"><rect x="600" y="150" width="200" height="400" fill="#fff"/>{eye}</mask>'
            + path(outline, "#dfe4ee", INK, 3, 'mask="url(#eye)"')
            + line(x0 + 2, y0 + 20, x1 - 3, y1 - 26, "#ffffff", 2, 'opacity="0.8" mask="url(#eye)"')
            + ellipse(EYE[0], EYE[1], 2.6, 9, "none", INK, 2))


def _needle_hand(front):
    skin, cuff, sleeve = C["skin"], "#ffffff", C["violet"]
    if front:   # the thumb and forefinger over the needle, and the needle itself
        thumb = path("M664,206 Q690,236 726,226 Q744,220 738,206 Q726,196 700,198 Z", skin, INK, 4)
        finger = path("M676,170 Q712,166 730,184 Q738,196 722,200 Q700,196 680,192 Z", skin, INK, 4)
        return _needle_shaft() + finger + thumb
    arm = path("M470,-330 L600,120 L700,108 L610,-330 Z", sleeve, INK, 5)
    band = poly([(575, 40), (688, 22), (700, 70), (590, 92)], cuff, INK, 4)
    palm = path("M598,94 Q586,150 622,196 Q660,226 700,206 Q722,178 712,140 Q700,100 664,92 Z", skin, INK, 5)
    knuckles = "".join(ellipse(700, y, 18, 11, skin, INK, 4) for y in (136, 158))
    return arm + band + palm + knuckles


def needle_hand(w, h, front=False):
    return _at(w, h, NEEDLE_HAND_AT[0], NEEDLE_HAND_AT[1], _needle_hand(front))


THREAD_TIP = (-160, 300)           # the thread's end, in the thread hand's frame


def thread_hand(w, h, n=1):
    """The right hand holding the thread out to the left; frames 2 to 4 wave it about (the
    miss), frame 1 holds it straight."""
    skin, sleeve = C["skin"], C["sky"]
    arm = path("M40,-330 L-24,170 L50,184 L124,-330 Z", sleeve, INK, 5)
    band = poly([(-14, 100), (62, 112), (56, 150), (-20, 138)], "#ffffff", INK, 4)
    fist = path("M-30,150 Q-52,196 -30,236 Q0,262 32,240 Q56,214 46,178 Q34,146 0,146 Z", skin, INK, 5)
    knuckles = "".join(ellipse(-34, y, 14, 10, skin, INK, 4) for y in (178, 200))
    pinch = path("M-44,222 Q-66,238 -54,256 Q-36,266 -24,248 Z", skin, INK, 4)
    tip = {1: THREAD_TIP, 2: (-152, 266), 3: (-142, 226), 4: (-154, 318)}[n]
    bend = {1: (-100, 282), 2: (-96, 290), 3: (-100, 300), 4: (-96, 262)}[n]
    d = f"M-48,246 Q{bend[0]},{bend[1]} {tip[0]},{tip[1]}"
    thread = path(d, "none", INK, 11) + path(d, "none", C["red"], 6)
    frayed = line(tip[0], tip[1], tip[0] - 8, tip[1] + 5, INK, 3) + line(tip[0], tip[1], tip[0] - 7, tip[1] - 5, INK, 3)
    wiggle = "" if n == 1 else "".join(
        path(f"M{x},{y} q6,10 14,2", "none", INK, 4) for x, y in ((tip[0] + 10, tip[1] + 24), (tip[0] + 30, tip[1] - 26)))
    return _framed(w, h, arm + band + fist + knuckles + thread + frayed + pinch + wiggle)


# --- the stitch board ---------------------------------------------------------------------------

HOLES = [(328, 613), (326, 520), (328, 426), (326, 332), (326, 238),
         (448, 613), (448, 518), (450, 427), (451, 333), (449, 239)]
BOARD_AT = (502.0, 419.0)
BOARD_SIZE = (660, 510)            # holds the two cloth strips, the pattern card and the buttons
CLOTH_SIZE = (170, 450)            # strips at (282, 429) and (498, 428): the left holes lie on the
                                   # body's strip, the right ones on the sleeve's
HINT_AT = (706.0, 343.0)
HINT_SIZE = (190, 290)
BUTTON_HOLE = (44, 44)             # a hole's button: a stroke's start and end tests use its box
CLOTH_NEEDLE = (24, 70)            # anchor (0.5, 0.9): hangs 63 below the finger, so a release on a
                                   # hole never meets the next hole's button down (94 apart)


def board_panel(w, h):
    """A wooden frame round dark felt, so the white thread stands out."""
    frame = rect(4, 4, w - 8, h - 8, 34, C["wood"], INK, 6) + rect(26, 26, w - 52, h - 52, 22, "#43396b", INK, 4)
    felt = "".join(circle(x, y, 2.5, "#5a4f88", None, 0) for x in range(60, w - 40, 40) for y in range(60, h - 40, 40))
    screws = "".join(circle(x, y, 8, C["gold"], INK, 3) + line(x - 5, y, x + 5, y, INK, 2)
                     for x, y in ((16, 16), (w - 16, 16), (16, h - 16), (w - 16, h - 16)))
    return svg(w, h, frame + felt + screws)


def cloth_strip(w, h, warm=False):
    """A strip of shirt cloth with a stitched hem, in the deep tone of the cool fabrics ("_L",
    blue stripes) or of the warm ones (pink dots), so the white thread shows on it."""
    main, second, motif = (FABRICS[2] if warm else FABRICS[1])
    deep = shade(main, 0.6)
    defs = _fabric("strip", deep, main, motif, 30)
    body = rect(6, 6, w - 12, h - 12, 14, "url(#strip)", INK, 5)
    hem = rect(18, 18, w - 36, h - 36, 8, "none", shade(main, 1.3), 3, 'stroke-dasharray="9 7"')
    return svg(w, h, body + hem, defs)


def hole_button(w, h):
    """A shirt button with four holes: the stitch board's holes."""
    r = w / 2 - 3
    return svg(w, h, circle(w / 2, h / 2, r, "#ffffff", INK, 4) + circle(w / 2, h / 2, r * 0.68, "none", C["grey"], 3)
               + "".join(circle(w / 2 + dx, h / 2 + dy, 3.4, INK, None, 0) for dx in (-6, 6) for dy in (-6, 6)))


def cloth_needle(w, h):
    """A needle hanging from its eye (at the anchor, 0.9 up), its point at the bottom."""
    x = w / 2
    shaft = path(f"M{x - 4},{h * 0.06} Q{x},{h * 0.01} {x + 4},{h * 0.06} L{x + 3},{h * 0.8} L{x},{h - 2} L{x - 3},{h * 0.8} Z",
                 "#e4e8f0", INK, 2.5)
    return svg(w, h, shaft + ellipse(x, h * 0.1, 1.6, 3.5, INK, None, 0)
               + path(f"M{x},{h * 0.1} Q{x - 10},{h * 0.02} {x - 9},{h * 0.3}", "none", "#ffffff", 2.5))


def _hint_point(x, y):
    """A board hole mapped onto the pattern card."""
    return HINT_SIZE[0] / 2 + (x - 388) * 0.6, HINT_SIZE[1] / 2 - (y - 425) * 0.6 + 8


PATTERNS = {1: [0, 6, 2, 8, 4, 9, 3, 7, 1, 5], 2: [0, 6, 7, 3, 9, 4, 8, 2, 1, 5], 4: [0, 5, 1, 6, 2, 7, 3, 8, 4, 9]}


def hint_card(w, h):
    """The pinned card the pattern is shown on."""
    return svg(w, h, rect(6, 16, w - 12, h - 22, 16, C["navy"], INK, 5) + rect(18, 28, w - 36, h - 46, 10, "none", C["sky"], 3)
               + circle(w / 2, 16, 10, C["red"], INK, 3))


def pattern_hint(w, h, n):
    """The chain of lines of one pattern, from the star on the first hole, as it shows on the
    board: white thread between two columns of buttons."""
    chain = [_hint_point(*HOLES[k]) for k in PATTERNS[n]]
    out = path("M" + " L".join(f"{x:g},{y:g}" for x, y in chain), "none", INK, 7) + path(
        "M" + " L".join(f"{x:g},{y:g}" for x, y in chain), "none", "#ffffff", 3.5)
    out += "".join(circle(*_hint_point(*p), 8, "#ffffff", INK, 3) for p in HOLES)
    out += star(*chain[0], 12, C["yellow"], INK, 2.5)
    return svg(w, h, out)


def board_button(w, h, kind):
    if kind == "undo":   # an arrow curling back to the left
        icon = (path(f"M{w * 0.7},{h * 0.66} Q{w * 0.74},{h * 0.34} {w * 0.44},{h * 0.36}", "none", INK, 12)
                + path(f"M{w * 0.7},{h * 0.66} Q{w * 0.74},{h * 0.34} {w * 0.44},{h * 0.36}", "none", "#fff", 6)
                + poly([(w * 0.24, h * 0.36), (w * 0.46, h * 0.2), (w * 0.46, h * 0.52)], "#fff", INK, 3))
        colour = C["blue"]
    else:                # two arrows chasing round: start again
        icon = (path(f"M{w * 0.28},{h * 0.5} A{w * 0.22},{h * 0.22} 0 1 1 {w * 0.5},{h * 0.72}", "none", INK, 12)
                + path(f"M{w * 0.28},{h * 0.5} A{w * 0.22},{h * 0.22} 0 1 1 {w * 0.5},{h * 0.72}", "none", "#fff", 6)
                + poly([(w * 0.16, h * 0.46), (w * 0.4, h * 0.46), (w * 0.28, h * 0.64)], "#fff", INK, 3))
        colour = C["orange"]
    return svg(w, h, round_button(w, colour, icon))


def needle_dish(w, h):
    """The little pin dish the needle waits on (seen from above, a rim and its hollow)."""
    return svg(w, h, ellipse(w / 2, h * 0.58, w / 2 - 5, h * 0.36, shade(C["teal"], 0.75), INK, 5)
               + ellipse(w / 2, h * 0.5, w / 2 - 5, h * 0.36, C["teal"], INK, 5)
               + ellipse(w / 2, h * 0.52, w * 0.34, h * 0.22, shade(C["teal"], 1.45), INK, 4)
               + ellipse(w * 0.34, h * 0.32, w * 0.12, h * 0.05, "#fff", None, 0, 'opacity="0.5"'))


def sewing_needle(w, h):
    """A big silver needle with a loop of red thread through its eye (point down)."""
    x = w / 2
    shaft = path(f"M{x - 6},{h * 0.1} Q{x},{h * 0.02} {x + 6},{h * 0.1} L{x + 5},{h * 0.84} L{x},{h - 3} L{x - 5},{h * 0.84} Z",
                 "#dfe4ee", INK, 3)
    loop = path(f"M{x},{h * 0.1} Q{x - 18},{h * 0.0} {x - 16},{h * 0.3} Q{x - 14},{h * 0.5} {x - 4},{h * 0.6}", "none", INK, 7) + path(
        f"M{x},{h * 0.1} Q{x - 18},{h * 0.0} {x - 16},{h * 0.3} Q{x - 14},{h * 0.5} {x - 4},{h * 0.6}", "none", C["red"], 4)
    return svg(w, h, shaft + ellipse(x, h * 0.1, 2, 5, "#8c8499", None, 0) + loop)


def sleeve_hint(w, h):
    """The pulsing "sew here" mark over a sleeve's armhole: a glowing patch round a dotted seam,
    with an arrow pointing at it from the sleeve's side. Drawn for the sleeve on the right of the
    screen (its seam on the mark's left); the scene flips it for the other."""
    glow = ellipse(w * 0.42, h / 2, w * 0.36, h * 0.46, C["lemon"], C["orange"], 4, 'fill-opacity="0.55" stroke-dasharray="10 7"')
    seam = path(f"M{w * 0.34},{h * 0.1} Q{w * 0.5},{h * 0.5} {w * 0.42},{h * 0.9}", "none", INK, 4, 'stroke-dasharray="8 7"')
    arrow = poly([(w * 0.98, h * 0.44), (w * 0.76, h * 0.44), (w * 0.76, h * 0.34), (w * 0.58, h * 0.5),
                  (w * 0.76, h * 0.66), (w * 0.76, h * 0.56), (w * 0.98, h * 0.56)], C["lime"], INK, 4)
    return svg(w, h, glow + seam + arrow)


# --- the boutique and the mannequin ---------------------------------------------------------------

MANNEQUIN_AT = (516.0, 341.0)
TIE_SIZE = (120, 260)   # one frame for bows and ties: the knot 78 above the centre, so a bow shown
                        # at its column point sits on the plate above it and, worn at (523, 371),
                        # on the collar of the shirt at (521, 346) x 0.8
POCKET_SIZE = (56, 56)  # worn at (585, 395): on the shirt's left breast, inside its side seam
KNOT_Y = 78


def boutique(w, h):
    wall = rect(0, 0, w, h, 0, "#fde2ee", None, 0) + "".join(rect(x, 0, 34, h * 0.78, 0, "#fbd0e2", None, 0)
                                                              for x in range(10, w, 84))
    rail = rect(0, h * 0.74, w, 16, 0, C["lightwood"], INK, 4)
    floor = rect(0, h * 0.76, w, h * 0.24, 0, C["wood"], INK, 5) + "".join(
        line(x, h * 0.76, x - 60, h, shade(C["wood"], 0.82), 4) for x in range(80, w + 60, 120))
    window = (rect(w * 0.36, h * 0.06, w * 0.28, h * 0.3, 20, C["glass"], INK, 6)
              + line(w / 2, h * 0.06, w / 2, h * 0.36, INK, 5) + line(w * 0.36, h * 0.21, w * 0.64, h * 0.21, INK, 5))
    stage = ellipse(w * 0.504, h * 0.88, 230, 42, C["lilac"], INK, 6) + ellipse(w * 0.504, h * 0.865, 200, 30, shade(C["lilac"], 1.25), None, 0)
    return svg(w, h, wall + window + rail + floor + stage)


def boutique_thing(w, h, n):
    if n == 1:   # the shop's bunting across the top
        flags = "".join(poly([(x, 14), (x + 44, 14), (x + 22, 64)], col, INK, 4)
                        for x, col in zip(range(12, w - 40, 54), [C["rose"], C["yellow"], C["sky"], C["lime"], C["violet"]] * 3))
        art = path(f"M0,12 Q{w / 2},30 {w},12", "none", INK, 4) + flags
    elif n in (2, 3):   # hanging lamps
        colour = C["yellow"] if n == 2 else C["mint"]
        art = (line(w / 2, 0, w / 2, h * 0.4, INK, 4) + path(f"M{w * 0.2},{h * 0.78} Q{w / 2},{h * 0.2} {w * 0.8},{h * 0.78} Z", colour, INK, 5)
               + ellipse(w / 2, h * 0.8, w * 0.14, h * 0.08, C["lemon"], INK, 3))
    elif n == 4:   # a shelf of folded shirts
        art = rect(8, h * 0.78, w - 16, 16, 4, C["lightwood"], INK, 4) + "".join(
            rect(x, h * 0.78 - 26 * (k + 1), 60, 26, 6, col, INK, 4) for x, cols in ((20, (C["sky"], C["pink"], C["mint"])),
                                                                                        (w - 80, (C["yellow"], C["violet"])))
            for k, col in enumerate(cols))
    else:   # a potted plant at the side (6 is the same, flipped by the scene)
        colour = C["green"] if n == 5 else C["lime"]
        art = (ellipse(w * 0.34, h * 0.4, w * 0.16, h * 0.3, colour, INK, 5, f'transform="rotate(-20 {w * 0.34} {h * 0.4})"')
               + ellipse(w * 0.66, h * 0.4, w * 0.16, h * 0.3, colour, INK, 5, f'transform="rotate(20 {w * 0.66} {h * 0.4})"')
               + ellipse(w / 2, h * 0.32, w * 0.15, h * 0.3, shade(colour, 1.2), INK, 5)
               + path(f"M{w * 0.24},{h * 0.64} L{w * 0.76},{h * 0.64} L{w * 0.68},{h * 0.97} L{w * 0.32},{h * 0.97} Z", C["coral"], INK, 5))
    return svg(w, h, art)


def mannequin(w, h):
    """A tailor's dress form on a stand: the torso the shirt (at 0.8 about (521, 346)) hides,
    the neck and knob above the collar, the pole and the feet below its hem."""
    cx, cy = MANNEQUIN_AT
    torso = path(f"M{cx - 30},{cy + 136} L{cx - 80},{cy + 112} Q{cx - 96},{cy + 50} {cx - 82},{cy - 20} "
                 f"Q{cx - 70},{cy - 110} {cx - 88},{cy - 150} L{cx + 88},{cy - 150} Q{cx + 70},{cy - 110} {cx + 82},{cy - 20} "
                 f"Q{cx + 96},{cy + 50} {cx + 80},{cy + 112} L{cx + 30},{cy + 136} Z", "#f0d9b5", INK, 5)
    neck = rect(cx - 24, cy + 128, 48, 46, 10, "#f0d9b5", INK, 5) + ellipse(cx, cy + 186, 30, 18, C["wood"], INK, 5)
    pole = rect(cx - 8, cy - 230, 16, 82, 4, C["darkgrey"], INK, 4)
    feet = path(f"M{cx - 90},{cy - 240} L{cx + 90},{cy - 240} L{cx + 40},{cy - 222} L{cx - 40},{cy - 222} Z", C["wood"], INK, 5)
    return _at(w, h, cx, cy, torso + neck + pole + feet)


def _bow(colour, motif):
    y = KNOT_Y
    wings = (path(f"M-6,{y} L-54,{y + 28} Q-62,{y} -54,{y - 28} Z", colour, INK, 5)
             + path(f"M6,{y} L54,{y + 28} Q62,{y} 54,{y - 28} Z", colour, INK, 5))
    marks = ""
    if motif == "dots":
        marks = "".join(circle(x, y + dy, 4, "#fff", None, 0) for x in (-40, -30, 30, 40) for dy in (-8, 9))
    else:
        marks = "".join(line(x, y - 20, x + 6, y + 20, "#fff", 3) for x in (-44, -30, 26, 40))
    return wings + marks + rect(-12, y - 14, 24, 28, 8, shade(colour, 0.8), INK, 5)


def _necktie(colour, motif):
    y = KNOT_Y
    blade = path(f"M-10,{y - 12} L-26,{y - 150} L0,{y - 198} L26,{y - 150} L10,{y - 12} Z", colour, INK, 5)
    if motif == "stripes":
        marks = "".join(line(-24, y - 40 - k * 34, 24, y - 70 - k * 34, "#fff", 5) for k in range(4))
        marks = f'<clipPath id="tie"><path d="M-10,{y - 12} L-26,{y - 150} L0,{y - 198} L26,{y - 150} L10,{y - 12} Z"/></clipPath>' + group(
            marks, extra='clip-path="url(#tie)"')
    else:
        marks = "".join(star(0, y - 50 - k * 40, 8, C["lemon"], INK, 2) for k in range(3))
    knot = path(f"M-16,{y + 14} L16,{y + 14} L10,{y - 14} L-10,{y - 14} Z", shade(colour, 0.8), INK, 5)
    return blade + marks + knot


TIES = {1: ("bow", C["red"], "dots"), 2: ("bow", C["blue"], "stripes"),
        3: ("tie", C["orange"], "stars"), 4: ("tie", C["green"], "stripes")}


def tie_bow(w, h, n):
    kind, colour, motif = TIES[n]
    return _framed(w, h, _bow(colour, motif) if kind == "bow" else _necktie(colour, motif))


POCKETS = {1: (C["pink"], "heart"), 2: (C["sky"], "flap"), 3: (C["yellow"], "star"), 4: (C["lime"], "pen")}


def pocket(w, h, n):
    colour, motif = POCKETS[n]
    body = path(f"M8,10 L{w - 8},10 L{w - 8},{h * 0.7} Q{w / 2},{h - 4} 8,{h * 0.7} Z", colour, INK, 5)
    seam = path(f"M15,17 L{w - 15},17 L{w - 15},{h * 0.66} Q{w / 2},{h - 12} 15,{h * 0.66} Z", "none", shade(colour, 0.65), 2.5,
                'stroke-dasharray="5 4"')
    if motif == "heart":
        extra = path(f"M{w / 2},{h * 0.74} C{w * 0.2},{h * 0.5} {w * 0.34},{h * 0.3} {w / 2},{h * 0.44} "
                     f"C{w * 0.66},{h * 0.3} {w * 0.8},{h * 0.5} {w / 2},{h * 0.74} Z", C["rose"], INK, 3)
    elif motif == "flap":
        extra = path(f"M6,8 L{w - 6},8 L{w - 6},{h * 0.34} L{w / 2},{h * 0.46} L6,{h * 0.34} Z", shade(colour, 0.8), INK, 4) + circle(
            w / 2, h * 0.38, 5, "#fff", INK, 2.5)
    elif motif == "star":
        extra = star(w / 2, h * 0.48, w * 0.2, C["orange"], INK, 3)
    else:
        extra = (rect(w * 0.56, 0, 10, h * 0.46, 3, C["blue"], INK, 3) + rect(w * 0.56, 0, 10, 8, 2, C["red"], INK, 2)
                 + line(12, h * 0.3, w - 12, h * 0.3, shade(colour, 0.6), 3))
    return svg(w, h, body + seam + extra)


# --- the table of pictures ---------------------------------------------------------------------


def GROUPS(one, family, Group, CANVAS):
    variants = range(1, 5)
    things = [((100, 110), "thread spool, top left (69, 705)"), ((130, 100), "scissors at (39, 664)"),
              ((110, 100), "pincushion at (19, 709)"), ((120, 120), "tape measure at (1002, 634)"),
              ((110, 90), "buttons at (973, 232)"), ((80, 90), "thimble at (986, 138)"),
              ((90, 70), "tailor's chalk at (36, 496)"), ((100, 110), "thread spool at (27, 201)")]
    shop = [((900, 90), "bunting over the mannequin at (524, 640)"), ((90, 120), "lamp at (223, 660)"),
            ((90, 120), "lamp at (821, 659)"), ((200, 150), "shelf of folded shirts at (217, 394)"),
            ((120, 170), "plant at (982, 584)"), ((120, 170), "plant at (43, 585), flipped")]
    return [
        Group("Shirt workshop: the work table and the three parts",
              one("Phase05_bg.png", CANVAS, table_background, "the work table with its cutting mat (x 1.3 under the 0.8 layer)"),
              *[one(f"Phase05_{n}.png", size, table_thing, role, n=n) for n, (size, role) in enumerate(things, 1)],
              one("Shirt_Middel.png", BODY_SIZE, body_picture,
                  "plain body at (537, 402); one frame with the sleeves: the collar meets 129 above its centre"),
              one("Shirt_Left.png", SLEEVE_SIZE, sleeve_picture,
                  "plain left-of-screen sleeve at (489, 397), round its mark (318, 382); joins the body at (537, 402)"),
              one("Shirt_Right.png", SLEEVE_SIZE, sleeve_picture,
                  "plain right-of-screen sleeve at (586, 398), round its mark (762, 380)", side="R"),
              family("Shirt_Middel_%d.png", variants, BODY_SIZE, body_picture, "the body in fabric n (1, 4 cool; 2, 3 warm)"),
              family("Shirt_Left_hand_%d.png", variants, SLEEVE_SIZE, sleeve_picture, "the left-of-screen sleeve in fabric n"),
              family("Shirt_Right_%d.png", variants, SLEEVE_SIZE, sleeve_picture, "the right-of-screen sleeve in fabric n",
                     side="R"),
              one("Img_Question_Mark_M.png", (80, 110), question_mark,
                  "a part's mark, x 1.2 on the body and 0.8 on the sleeves, turned -15"),
              ),
        Group("Shirt workshop: threading the needle",
              one("Phase05_left_hand.png", NEEDLE_HAND_SIZE, needle_hand,
                  "needle hand (arm and palm) risen to (161, 79): the needle's eye on the eye square (725, 448) 5 x 5"),
              one("Phase05_left_hand1.png", NEEDLE_HAND_SIZE, needle_hand,
                  "its front layer: the needle and the fingers; the thread passes between the layers", front=True),
              family("Phase05_right_%d.png", range(1, 5), THREAD_HAND_SIZE, thread_hand,
                     "thread hand bobbing at x 893, y 60-160: its box reaches x 723 and meets y 448 above y 128; "
                     "2-4 wave the thread after a miss"),
              ),
        Group("Shirt workshop: the stitch board",
              one("Img_Panel_dish.png", (160, 110), needle_dish, "needle dish sliding in to (943, 333); a tap in its box"),
              one("Img_nedle.png", (44, 170), sewing_needle,
                  "needle on the dish and in the finger (100 above it, turned -60); its pixels take the drop"),
              one("Img_Shirt_hint.png", (120, 150), sleeve_hint,
                  "sew-here mark on an armhole, (675, 501); flipped at (400, 501); the needle's drop target"),
              one("Phase05_Img_panel.png", BOARD_SIZE, board_panel, "the stitch board at (502, 419)"),
              one("Phase05_Img_cloth_L.png", CLOTH_SIZE, cloth_strip,
                  "cool cloth strip (fabrics 1, 4): the body's at (282, 429), the sleeve's at (498, 428)"),
              one("Phase05_Img_cloth_R.png", CLOTH_SIZE, cloth_strip, "warm cloth strip (fabrics 2, 3)", warm=True),
              one("Img_Pattern_hint_shape.png", HINT_SIZE, hint_card, "the pattern's card at (706, 343)"),
              *[one(f"Img_Pattern_hint_{n}.png", HINT_SIZE, pattern_hint, f"pattern {'1' if n == 1 else '2' if n == 2 else '3'}'s chain on the card",
                    n=n) for n in (1, 2, 4)],
              one("Btn_reset.png", (90, 90), board_button, "reset at (753, 610)", kind="reset"),
              one("Btn_undo.png", (90, 90), board_button, "undo at (655, 612)", kind="undo"),
              one("Phase05_Img_cloth_button.png", BUTTON_HOLE, hole_button,
                  "a hole's button, 94 apart in a column: a release finds its hole by the needle's box"),
              one("Phase05_Img_cloth_nedle.png", CLOTH_NEEDLE, cloth_needle,
                  "the cloth needle, anchor (0.5, 0.9): 63 below the finger, 7 above"),
              ),
        Group("Shirt workshop: the mannequin",
              one("Img_Stachu_Bg_.png", CANVAS, boutique, "the boutique with its stage (x 1.3 under the 0.8 layer)"),
              *[one(f"Img_Stachu_Bg_{n}.png", size, boutique_thing, role, n=n) for n, (size, role) in enumerate(shop, 1)],
              one("Img_Man_stachu.png", (300, 500), mannequin, "dress form at (516, 341), x 0.9; the shirt hides its torso"),
              family("Img_tie_bow_%d.png", range(1, 5), TIE_SIZE, tie_bow,
                     "bow ties 1-2 (column x 0.9, 1.0), neckties 3-4 (x 0.4, turned 30); worn at (523, 371), knot on the collar"),
              family("Img_pocket_%d.png", range(1, 5), POCKET_SIZE, pocket, "pockets: column x 0.9 on their plates; worn at (585, 395)"),
              ),
    ]
