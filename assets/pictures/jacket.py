"""The jacket workshop: the collar and fabric colours, the cut pictures of the four pieces, the
jacket's sewing-machine cloth and the mannequin with its buttons and brooches.

Every cut picture (cut guides, cloth stages, line and slit pictures, off-cuts) is drawn from the
recorded cut paths themselves (jacket_paths.py), so what the player sees cut is where the game
matches the finger. Pictures the game tints (the cloth, the jacket parts, the swatches) are
drawn light, so the tint gives their colour.
"""

from .kit import C, INK, circle, ellipse, group, line, path, poly, rect, shade, star, svg, text
from . import jacket_paths as jp

# The cloth family: every cloth, cut and off-cut picture lies at (522, 470) in this size.
CLOTH = (520, 540)
CLOTH_X0, CLOTH_Y1 = 522 - CLOTH[0] / 2, 470 + CLOTH[1] / 2
SHEET = jp.SHEET                               # the cloth's own edges (canvas)
LIGHT = "#f4f2f7"                              # the cloth before its tint


def _px(p):
    return (p[0] - CLOTH_X0, CLOTH_Y1 - p[1])


def _d(points, close=True):
    pts = [_px(p) for p in points]
    return "M" + " L".join(f"{x:.2f},{y:.2f}" for x, y in pts) + (" Z" if close else "")


def _sheet():
    x0, y0, x1, y1 = SHEET
    return [(x0, y1), (x1, y1), (x1, y0), (x0, y0)]


def _piece(piece):
    """The piece's outline (what the four cuts free)."""
    return jp.piece_and_offcuts(piece, SHEET)[0]


def _offcut(piece, k):
    """The waste cut k frees: the off-cuts and the piece tile the sheet."""
    return jp.piece_and_offcuts(piece, SHEET)[1][k - 1]


def _weave(mask=""):
    out = ""
    x0, y0, x1, y1 = (*_px((SHEET[0], SHEET[3])), *_px((SHEET[2], SHEET[1])))
    for y in range(int(y0) + 12, int(y1), 18):
        out += line(x0 + 6, y, x1 - 6, y, "#ffffff", 1.5, 'opacity="0.45"')
    for x in range(int(x0) + 12, int(x1), 26):
        out += line(x, y0 + 6, x, y1 - 6, shade(LIGHT, 0.93), 1.2, 'opacity="0.5"')
    return group(out, extra=mask)


def _cloth_with_holes(holes):
    """The light cloth with the given polygons cut away, an outline along each cut. Nothing shows
    beyond the sheet, so the off-cuts' own edges along it leave no line there."""
    w, h = CLOTH
    # (each hole's black also runs a little over its edges, so two holes side by side leave no
    # seam of the cloth between them)
    cut = "".join(path(_d(p), "#000", "#000", 3) for p in holes)
    mask = f'<mask id="m">{path(_d(_sheet()), "#fff", "none", 0)}{cut}</mask>'
    body = path(_d(_sheet()), LIGHT, INK, 5) + _weave()
    edges = "".join(path(_d(p), "none", INK, 5) for p in holes)
    return svg(w, h, group(body + edges, extra='mask="url(#m)"'), mask)


def cloth(w, h):
    return _cloth_with_holes([])


def cut_main(w, h, piece, n):
    """1: the piece's cut guide over everything (chalk dashes along the piece's outline, none in
    the waste, so no dash is left over the bare table once the waste has fallen); 2 to 5: the
    cloth with the first n - 1 off-cuts gone (5: the piece alone)."""
    if n == 1:
        d = _d(_piece(piece))
        return svg(w, h, path(d, "none", "#ffffff", 3, 'stroke-dasharray="10 7" opacity="0.9"')
                   + path(d, "none", INK, 2, 'stroke-dasharray="3 12" opacity="0.5"'))
    return _cloth_with_holes([_offcut(piece, k) for k in range(1, n)])


def white_cut(w, h, piece, n):
    """The line of segment n to cut: a bold white stroke, shown through the hint."""
    d = _d(jp.segment_points(piece, n), False)
    return svg(w, h, path(d, "none", "#ffffff", 12) + path(d, "none", C["sky"], 3, 'stroke-dasharray="8 8"'))


def white_full(w, h, piece, n):
    """The slit of segment n as cut: a dark gap with white frayed edges, shown by the cut."""
    d = _d(jp.segment_points(piece, n), False)
    return svg(w, h, path(d, "none", "#ffffff", 16) + path(d, "none", INK, 6))


def offcut(w, h, piece, n):
    """The waste segment n cuts away (tinted; it falls off the table)."""
    d = _d(_offcut(piece, n))
    return svg(w, h, path(d, LIGHT, INK, 5) + _weave(f'clip-path="url(#o)"'),
               f'<clipPath id="o"><path d="{d}"/></clipPath>')


# --- the colour scene ----------------------------------------------------------------------

def room(w, h, wall=C["sky"], floor=C["lightwood"]):
    """The tailor's room: a striped wall, a skirting board and a wooden floor."""
    out = rect(0, 0, w, h, 0, shade(wall, 1.45), None, 0)
    for x in range(0, w, 64):
        out += rect(x, 0, 32, h * 0.72, 0, shade(wall, 1.3), None, 0)
    out += rect(0, h * 0.72, w, h * 0.28, 0, floor, INK, 5)
    for y in range(int(h * 0.72) + 40, h, 50):
        out += line(0, y, w, y, shade(floor, 0.85), 3)
    out += rect(0, h * 0.70, w, 18, 0, "#ffffff", INK, 4)
    return svg(w, h, out)


def panel(w, h):
    return svg(w, h, rect(6, 6, w - 12, h - 12, 30, "#ffffff", INK, 6)
               + rect(18, 18, w - 36, h - 36, 22, C["cream"], None, 0))


def paper(w, h):
    out = rect(8, 8, w - 16, h - 16, 10, "#ffffff", INK, 5)
    for y in range(40, h - 20, 32):
        out += line(24, y, w - 24, y, C["sky"], 2, 'opacity="0.5"')
    out += circle(w / 2, 18, 10, C["red"], INK, 4)
    return svg(w, h, out)


def swatch(w, h, kind):
    """A colour swatch (tinted): 1 a collar-shaped button, 2 a square of cloth."""
    if kind == 1:
        face = circle(w / 2, h / 2, w / 2 - 4, "#ffffff", INK, 4)
        col = (poly([(w * 0.28, h * 0.3), (w * 0.5, h * 0.62), (w * 0.38, h * 0.72)], "#e8e8e8", INK, 3)
               + poly([(w * 0.72, h * 0.3), (w * 0.5, h * 0.62), (w * 0.62, h * 0.72)], "#e8e8e8", INK, 3))
        return svg(w, h, face + col)
    out = rect(6, 6, w - 12, h - 12, 12, "#ffffff", INK, 4)
    for i in range(14, w - 10, 12):
        out += line(i, 10, i, h - 10, "#e2e2e2", 2)
    return svg(w, h, out)


def undo(w, h):
    arrow = path(f"M{w * 0.3},{h * 0.42} A{w * 0.22},{h * 0.22} 0 1 1 {w * 0.36},{h * 0.7}",
                 "none", "#ffffff", 7)
    head = poly([(w * 0.14, h * 0.4), (w * 0.38, h * 0.26), (w * 0.4, h * 0.52)], "#ffffff", INK, 3)
    return svg(w, h, circle(w / 2, h / 2, w / 2 - 4, C["orange"], INK, 4) + arrow + head)


# The five jackets, drawn in their box: (body path, collar shape, hem)
_STYLE_HEM = {1: 0.0, 2: 0.06, 3: -0.04, 4: 0.1, 5: 0.03}


def _jacket_body(w, h, style):
    """The jacket's body (tinted): sleeves, front and hem."""
    s = _STYLE_HEM[style]
    x = lambda f: w * f
    y = lambda f: h * f
    body = (f"M{x(0.32)},{y(0.1)} L{x(0.1)},{y(0.2)} L{x(0.02)},{y(0.78)} L{x(0.16)},{y(0.8)} "
            f"L{x(0.22)},{y(0.42)} L{x(0.22)},{y(0.94 + s)} L{x(0.78)},{y(0.94 + s)} L{x(0.78)},{y(0.42)} "
            f"L{x(0.84)},{y(0.8)} L{x(0.98)},{y(0.78)} L{x(0.9)},{y(0.2)} L{x(0.68)},{y(0.1)} "
            f"L{x(0.5)},{y(0.36)} Z")
    out = path(body, "#f2f2f2", INK, 4)
    out += line(x(0.5), y(0.36), x(0.5), y(0.94 + s), INK, 2.5)
    if style in (2, 4):
        out += rect(x(0.28), y(0.66), x(0.16), y(0.05), 3, "#dddddd", INK, 2)
        out += rect(x(0.56), y(0.66), x(0.16), y(0.05), 3, "#dddddd", INK, 2)
    if style == 3:
        out += line(x(0.22), y(0.6), x(0.78), y(0.6), INK, 2, 'stroke-dasharray="6 5"')
    if style == 5:
        out += path(f"M{x(0.22)},{y(0.86)} Q{x(0.5)},{y(0.8)} {x(0.78)},{y(0.86)}", "none", INK, 2)
    return out


def _jacket_collar(w, h, style):
    """The jacket's collar and lapels (tinted)."""
    x = lambda f: w * f
    y = lambda f: h * f
    if style in (1, 4):
        left = [(x(0.32), y(0.1)), (x(0.5), y(0.36)), (x(0.4), y(0.52)), (x(0.3), y(0.24))]
    elif style in (2, 5):
        left = [(x(0.32), y(0.1)), (x(0.5), y(0.36)), (x(0.44), y(0.44)), (x(0.26), y(0.2))]
    else:
        left = [(x(0.3), y(0.08)), (x(0.5), y(0.3)), (x(0.36), y(0.34)), (x(0.24), y(0.16))]
    right = [(w - px, py) for px, py in left]
    stand = path(f"M{x(0.32)},{y(0.1)} Q{x(0.5)},{y(0.02)} {x(0.68)},{y(0.1)} L{x(0.6)},{y(0.13)} "
                 f"Q{x(0.5)},{y(0.08)} {x(0.4)},{y(0.13)} Z", "#e6e6e6", INK, 3)
    return stand + poly(left, "#e6e6e6", INK, 3.5) + poly(right, "#e6e6e6", INK, 3.5)


def jacket_part(w, h, n, part):
    """Jacket style n: part 1 its body, 2 its collar (each tinted by the game)."""
    return svg(w, h, _jacket_body(w, h, n) if part == 1 else _jacket_collar(w, h, n))


# --- the sewing machine's cloth (layer_machine units) ----------------------------------------

MACHINE_CLOTH = (320, 1180)     # on layer_machine at (512, 700): the seam runs at x 430 to 594
MACHINE_LINES = (220, 1140)     # on layer_machine at (520, 710), tight round the seam

SEAM = [(513.95, 1268.33), (513.95, 1135.55), (518, 1122.58), (592.9, 1048.65), (593.87, 950.88),
        (590.79, 943.83), (432.07, 944.89), (431.1, 931.92), (430.13, 774.16), (577.99, 775.14),
        (569.88, 765.17), (503.08, 665.38), (498.06, 545.56)]


def _lp(p, size, centre):
    return (p[0] - centre[0] + size[0] / 2, centre[1] + size[1] / 2 - p[1])


def machine_cloth(w, h):
    """The cut jacket front fed under the needle (tinted): a long panel whose seam the guide
    follows."""
    pts = [_lp(p, (w, h), (512, 700)) for p in SEAM]
    out = rect(40, 20, w - 80, h - 40, 30, LIGHT, INK, 6)
    for yy in range(40, h - 30, 22):
        out += line(48, yy, w - 48, yy, "#ffffff", 1.5, 'opacity="0.5"')
    out += path("M" + " L".join(f"{x + 36:.1f},{y:.1f}" for x, y in pts), "none", shade(LIGHT, 0.9), 10)
    return svg(w, h, out)


def machine_line(w, h, n):
    """The seam guide: 1 a dashed chalk line, 2 the seam allowance beside it."""
    pts = [_lp(p, (w, h), (520, 710)) for p in SEAM]
    d = "M" + " L".join(f"{x:.1f},{y:.1f}" for x, y in pts)
    if n == 1:
        return svg(w, h, path(d, "none", "#ffffff", 4, 'stroke-dasharray="9 7"'))
    d2 = "M" + " L".join(f"{x + 18:.1f},{y:.1f}" for x, y in pts)
    return svg(w, h, path(d2, "none", INK, 2, 'stroke-dasharray="4 10" opacity="0.5"'))


def stitch_mark(w, h):
    """One stitch (tinted red by the game)."""
    return svg(w, h, rect(1, 1, w - 2, h - 2, w / 2 - 1, "#ffffff", None, 0))


# --- the mannequin, buttons and brooches ------------------------------------------------------

MANNEQUIN = (420, 560)          # at (540, 392): canvas x 330 to 750, y 112 to 672


def _mq(p):
    return (p[0] - (540 - MANNEQUIN[0] / 2), (392 + MANNEQUIN[1] / 2) - p[1])


def mannequin(w, h):
    """A dress form on its stand: neck knob, shoulders, waist and the wooden pole and feet."""
    nx, ny = _mq((540, 600))
    out = rect(w / 2 - 8, h * 0.72, 16, h * 0.22, 4, C["wood"], INK, 4)
    out += path(f"M{w / 2 - 90},{h - 8} L{w / 2},{h * 0.9} L{w / 2 + 90},{h - 8}", "none", INK, 8)
    out += ellipse(nx, ny - 30, 26, 22, C["wood"], INK, 4)
    out += path(f"M{w * 0.22},{h * 0.2} Q{w / 2},{h * 0.08} {w * 0.78},{h * 0.2} L{w * 0.72},{h * 0.46} "
                f"Q{w * 0.64},{h * 0.56} {w * 0.7},{h * 0.74} L{w * 0.3},{h * 0.74} Q{w * 0.36},{h * 0.56} "
                f"{w * 0.28},{h * 0.46} Z", C["cream"], INK, 5)
    return svg(w, h, out)


def worn_part(w, h, n, part):
    """Jacket style n as the mannequin wears it: part 2 the fabric, part 1 the collar (tinted)."""
    inner = _jacket_body(300, 400, n) if part == 2 else _jacket_collar(300, 400, n)
    return svg(w, h, group(inner, transform=f"translate({(w - 300 * 1.2) / 2:g},{h * 0.1:g}) scale(1.2)"))


def tray_button(w, h, small=False):
    """A four-hole button: the tray's (large) or the one sewn on (small)."""
    r = w / 2 - 3
    out = circle(w / 2, h / 2, r, C["gold"], INK, 3 if small else 4)
    out += circle(w / 2, h / 2, r * 0.7, "none", shade(C["gold"], 0.75), 2)
    for dx, dy in ((-1, -1), (1, -1), (-1, 1), (1, 1)):
        out += circle(w / 2 + dx * r * 0.25, h / 2 + dy * r * 0.25, r * 0.12, INK, None, 0)
    return svg(w, h, out)


def ring(w, h):
    """The turning target where a button goes: a dashed ring with a notch."""
    return svg(w, h, circle(w / 2, h / 2, w / 2 - 4, "none", "#ffffff", 5, 'stroke-dasharray="8 5"')
               + circle(w / 2, 5, 4, C["red"], INK, 2))


def button_tray(w, h):
    out = rect(6, 6, w - 12, h - 12, 24, C["wood"], INK, 5)
    out += rect(18, 18, w - 36, h - 36, 16, shade(C["wood"], 0.85), None, 0)
    return svg(w, h, out)


def brooch_frame(w, h, chosen=False):
    fill = C["yellow"] if chosen else "#ffffff"
    return svg(w, h, rect(6, 6, w - 12, h - 12, 26, fill, INK, 5)
               + rect(16, 16, w - 32, h - 32, 18, shade(fill, 0.95), None, 0))


_BROOCH = {1: ("star", C["gold"]), 2: ("heart", C["rose"]), 3: ("flower", C["pink"]),
           4: ("gem", C["sky"]), 5: ("bow", C["violet"]), 6: ("moon", C["yellow"])}


def _brooch(w, h, n):
    kind, col = _BROOCH[n]
    cx, cy, r = w / 2, h / 2, min(w, h) / 2 - 4
    if kind == "star":
        return star(cx, cy, r, col, INK, 3)
    if kind == "heart":
        return path(f"M{cx},{cy + r * 0.8} C{cx - r * 1.4},{cy - r * 0.1} {cx - r * 0.6},{cy - r * 1.1} {cx},{cy - r * 0.4} "
                    f"C{cx + r * 0.6},{cy - r * 1.1} {cx + r * 1.4},{cy - r * 0.1} {cx},{cy + r * 0.8} Z", col, INK, 3)
    if kind == "flower":
        out = "".join(circle(cx + r * 0.5 * dx, cy + r * 0.5 * dy, r * 0.45, col, INK, 2.5)
                      for dx, dy in ((0, -1), (0.95, -0.31), (0.59, 0.81), (-0.59, 0.81), (-0.95, -0.31)))
        return out + circle(cx, cy, r * 0.35, C["yellow"], INK, 2.5)
    if kind == "gem":
        return poly([(cx, cy - r), (cx + r * 0.85, cy - r * 0.2), (cx, cy + r), (cx - r * 0.85, cy - r * 0.2)], col, INK, 3) \
            + line(cx - r * 0.85, cy - r * 0.2, cx + r * 0.85, cy - r * 0.2, INK, 2)
    if kind == "bow":
        return (poly([(cx, cy), (cx - r, cy - r * 0.6), (cx - r, cy + r * 0.6)], col, INK, 3)
                + poly([(cx, cy), (cx + r, cy - r * 0.6), (cx + r, cy + r * 0.6)], col, INK, 3)
                + circle(cx, cy, r * 0.25, shade(col, 0.8), INK, 2.5))
    return path(f"M{cx + r * 0.3},{cy - r} A{r},{r} 0 1 0 {cx + r * 0.3},{cy + r} A{r * 0.75},{r * 0.75} 0 1 1 {cx + r * 0.3},{cy - r} Z",
                col, INK, 3)


def brooch_worn(w, h, n):
    """The brooch on the jacket; number 0 is the empty place before a choice."""
    return svg(w, h, "" if n == 0 else _brooch(w, h, n))


def brooch_choice(w, h, n):
    return svg(w, h, _brooch(w, h, n))


def decoration(w, h, n):
    """The last scene's room things: a clock, a plant, a mirror, a teddy, a lamp and a hat."""
    cx, cy = w / 2, h / 2
    if n == 1:
        out = circle(cx, cy, w * 0.4, "#ffffff", INK, 5) + line(cx, cy, cx, cy - w * 0.28, INK, 4) \
            + line(cx, cy, cx + w * 0.2, cy, INK, 4)
    elif n == 2:
        out = rect(cx - 22, h * 0.6, 44, h * 0.34, 8, C["coral"], INK, 4) + \
            "".join(ellipse(cx + dx, h * 0.4 + dy, 14, 26, C["green"], INK, 3) for dx, dy in ((-18, 0), (18, 0), (0, -16)))
    elif n == 3:
        out = ellipse(cx, cy, w * 0.32, h * 0.42, C["glass"], INK, 6) + \
            line(cx - 10, cy - 20, cx + 6, cy - 36, "#ffffff", 4)
    elif n == 4:
        out = (circle(cx, cy + 14, w * 0.26, C["brown"], INK, 4) + circle(cx, cy - 22, w * 0.2, C["brown"], INK, 4)
               + circle(cx - 16, cy - 38, 8, C["brown"], INK, 3) + circle(cx + 16, cy - 38, 8, C["brown"], INK, 3)
               + circle(cx - 7, cy - 24, 3, INK, None, 0) + circle(cx + 7, cy - 24, 3, INK, None, 0))
    elif n == 5:
        out = (poly([(cx - 26, cy - 10), (cx + 26, cy - 10), (cx + 16, cy - 40), (cx - 16, cy - 40)], C["yellow"], INK, 4)
               + rect(cx - 4, cy - 10, 8, h * 0.4, 3, C["darkgrey"], INK, 3) + rect(cx - 22, h * 0.86, 44, 8, 4, C["darkgrey"], INK, 3))
    else:
        out = ellipse(cx, cy + 16, w * 0.42, 12, C["navy"], INK, 4) + \
            rect(cx - 24, cy - 24, 48, 40, 10, C["navy"], INK, 4) + rect(cx - 24, cy + 4, 48, 8, 0, C["red"], None, 0)
    return svg(w, h, out)


def GROUPS(one, family, Group, CANVAS):
    styles = range(1, 6)
    cut_pictures = []
    for piece in range(1, 5):
        word = jp.WORDS[piece]
        cut_pictures += [
            family(f"phase_2_jecket_cut_{word}_main_%d.png", range(1, 6), CLOTH, cut_main,
                   f"piece {piece}: 1 its cut guide (z 10), 2-4 the cloth as cut, 5 the piece alone", piece=piece),
            family(f"phase_2_cut_white_cut_{word}_image_%d.png", range(1, 5), CLOTH, white_cut,
                   f"piece {piece}: segment's cut line, shown by the hint", piece=piece),
            family(f"phase_2_cut_white_full_{word}_image_%d.png", range(1, 5), CLOTH, white_full,
                   f"piece {piece}: segment's slit, shown by the cut", piece=piece),
            family(f"phase_2_jecket_{word}_cut_%d.png", range(1, 5), CLOTH, offcut,
                   f"piece {piece}: the part each segment cuts away (tinted, falls)", piece=piece),
        ]
    return [
        Group("Jacket collar and fabric colours",
              one("phase_2_jecket_bg.png", CANVAS, room, "the colour scene's room"),
              one("phase_2_panel.png", (340, 220), panel, "swatch panels at (660, 563) and (660, 290)"),
              one("phase_2_paper.png", (330, 440), paper, "the paper the jacket lies on, (315, 425)"),
              one("phase_2_button_1.png", (84, 84), swatch, "collar swatch (tinted)", kind=1),
              one("phase_2_button_2.png", (84, 84), swatch, "fabric swatch (tinted)", kind=2),
              one("phase_2_button_undo.png", (70, 70), undo, "undo beside each panel, (823, 670) and (823, 396)"),
              *[family(f"phase_2_cot_%d_{part}.png", styles, (280, 380), jacket_part,
                       f"jacket style n's {'body' if part == 1 else 'collar'} on the paper (tinted)", part=part)
                for part in (1, 2)],
              ),
        Group("Jacket cutting",
              one("phase_2_panel_3_cloth.png", CLOTH, cloth, "the whole cloth at (522, 470) (tinted)"),
              *cut_pictures,
              ),
        Group("Jacket sewing machine (layer_machine units)",
              one("phase_3_machine_cloth.png", MACHINE_CLOTH, machine_cloth, "jacket front on the layer at (512, 700) (tinted)"),
              *[one(f"phase_3_machine_line{n}.png", MACHINE_LINES, machine_line, "seam guide at (520, 710)", n=n)
                for n in (1, 2)],
              one("phase_2_main_line.png", (6, 14), stitch_mark, "one stitch mark (tinted red)"),
              ),
        Group("Jacket buttons, brooch and photo",
              one("phase_2_panel_4_bg.png", CANVAS, room, "the last scene's room", wall=C["pink"]),
              family("phase_2_panel_4_obj_%d.png", range(1, 7), (100, 100), decoration, "room things; 1 to 4 react"),
              one("phase_2_panel_4_mannyquin.png", MANNEQUIN, mannequin, "the dress form at (540, 392)"),
              *[family(f"phase_2_panel_4_cot_%d_{part}.png", styles, MANNEQUIN, worn_part,
                       f"jacket style n's {'collar' if part == 1 else 'fabric'} on the mannequin (tinted)", part=part)
                for part in (1, 2)],
              one("jeket_panel_.png", (200, 120), button_tray, "button tray at (887, 184)"),
              one("phase_2_panel_4_panel_main.png", (46, 46), tray_button, "a tray button"),
              one("phase_2_panel_4_panel_main_small_button.png", (30, 30), tray_button, "a sewn button", small=True),
              one("phase_2_panel_4_ring.png", (40, 40), ring, "the turning target at a spot"),
              one("phase_2_panel_4_panel_button.png", (120, 120), brooch_frame, "brooch frame at the edge"),
              one("phase_2_panel_4_panel_button_select.png", (120, 120), brooch_frame, "the chosen brooch's frame",
                  chosen=True),
              family("phase_2_panel_4_brooch_main_%d.png", range(1, 7), (80, 80), brooch_choice, "a brooch offered"),
              family("phase_2_panel_4_broch_%d.png", range(0, 7), (54, 54), brooch_worn,
                     "the brooch worn; 0 the empty place"),
              ),
    ]
