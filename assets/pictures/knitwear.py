"""The knitwear workshops: the garment chooser's cards, the cap chain (style cards, the knitting
bowl, ropes, bands, needles and hands, the caps in six fabrics), the muffler chain (wool balls,
six mufflers with six patterns, the countdown) and the decoration stand with its stickers.

SVG y grows downwards; the scenes place these pictures in game coordinates (y up).

Fabrics (CAPPATTERNSELECT 1 to 6) are a main colour, a second colour and a motif; the muffler
pictures are drawn white (with a dark outline whose green byte is not zero) so the scene's
tint shows the chosen wool colour, and so every opaque pixel of the stand's items carries a
nonzero green component, which the sticker drop test reads.
"""

import math

from .kit import (C, INK, circle, ellipse, gloss, group, heart, line, path, place, poly, rect,
                  round_button, shade, star, svg, text)
from . import kit

# --- fabrics -------------------------------------------------------------------------------

# n: (main colour, second colour, motif)
FABRICS = {
    1: ("#ff5a5f", "#ffffff", "stripes"),
    2: ("#3f8efc", "#fff27a", "dots"),
    3: ("#48c774", "#fff6e3", "zigzag"),
    4: ("#a77bff", "#ffd93b", "stars"),
    5: ("#ffa630", "#ff7eb6", "hearts"),
    6: ("#2ec4b6", "#ffffff", "checks"),
}


def fabric_defs(pid, n, scale=1.0):
    """An SVG pattern `pid` of fabric n, tiles of 40 x 40 times `scale`, with knit stitches."""
    main, second, motif = FABRICS[n]
    s = 40 * scale
    body = rect(0, 0, s, s, 0, main, None, 0)
    if motif == "stripes":
        body += rect(0, s * 0.5, s, s * 0.3, 0, second, None, 0)
    elif motif == "dots":
        body += circle(s * 0.25, s * 0.25, s * 0.12, second, None, 0) + circle(s * 0.75, s * 0.75, s * 0.12, second, None, 0)
    elif motif == "zigzag":
        body += path(f"M0,{s * 0.6} L{s * 0.25},{s * 0.35} L{s * 0.5},{s * 0.6} L{s * 0.75},{s * 0.35} L{s},{s * 0.6}",
                     "none", second, s * 0.12)
    elif motif == "stars":
        body += star(s * 0.5, s * 0.5, s * 0.26, second, None, 0)
    elif motif == "hearts":
        body += heart(s * 0.5, s * 0.5, s * 0.2, second, None, 0)
    elif motif == "checks":
        body += rect(0, 0, s * 0.5, s * 0.5, 0, second, None, 0, 'opacity="0.55"') + rect(
            s * 0.5, s * 0.5, s * 0.5, s * 0.5, 0, second, None, 0, 'opacity="0.55"')
    # knitted stitches: small Vs all over
    for y in (0.1, 0.6):
        for x in (0.0, 0.5):
            body += path(f"M{s * (x + 0.08)},{s * y} L{s * (x + 0.25)},{s * (y + 0.25)} L{s * (x + 0.42)},{s * y}",
                         "none", shade(main, 0.72), s * 0.04, 'opacity="0.55"')
    return f'<pattern id="{pid}" patternUnits="userSpaceOnUse" width="{s:g}" height="{s:g}">{body}</pattern>'


def wool_ball_shape(cx, cy, r, fill, sw=5, line_colour=None):
    """A ball of wool: a circle wound with curved strands and a loose end."""
    lc = line_colour or shade(fill, 0.7) if fill.startswith("#") else INK
    out = circle(cx, cy, r, fill, INK, sw)
    for k in range(-2, 3):
        out += path(f"M{cx - r * 0.85},{cy + k * r * 0.3} Q{cx},{cy + k * r * 0.3 - r * 0.5} {cx + r * 0.85},"
                    f"{cy + k * r * 0.3}", "none", lc, sw * 0.7)
    out += path(f"M{cx - r * 0.5},{cy - r * 0.75} Q{cx + r * 0.2},{cy} {cx - r * 0.2},{cy + r * 0.9}", "none", lc, sw * 0.7)
    out += path(f"M{cx + r * 0.7},{cy + r * 0.7} Q{cx + r * 1.05},{cy + r * 0.95} {cx + r * 0.9},{cy + r * 1.0}",
                "none", INK, sw * 0.8)
    out += ellipse(cx - r * 0.35, cy - r * 0.45, r * 0.28, r * 0.14, "#fff", None, 0, 'opacity="0.45"')
    return out


def wool_ball(w, h, colour="#ffffff"):
    r = min(w, h) / 2 - 7
    return svg(w, h, wool_ball_shape(w / 2, h / 2, r, colour, max(3, w * 0.05), shade(colour, 0.75)))


def fabric_ball(w, h, n, which):
    main, second, _ = FABRICS[n]
    return wool_ball(w, h, main if which == 1 else second)


# --- caps ----------------------------------------------------------------------------------

def cap_outline(style, w, h):
    """The path of cap `style` (1 to 4) in a w x h box, and its details (brim line, pompom)."""
    if style == 1:   # beanie with a pompom
        body = (f"M{w * 0.12},{h * 0.8} Q{w * 0.1},{h * 0.26} {w * 0.5},{h * 0.24} "
                f"Q{w * 0.9},{h * 0.26} {w * 0.88},{h * 0.8} Z")
        band = (w * 0.08, h * 0.68, w * 0.84, h * 0.2)
        pom = (w * 0.5, h * 0.16, h * 0.12)
    elif style == 2:  # earflap hat
        body = (f"M{w * 0.14},{h * 0.7} Q{w * 0.12},{h * 0.22} {w * 0.5},{h * 0.2} Q{w * 0.88},{h * 0.22} "
                f"{w * 0.86},{h * 0.7} L{w * 0.86},{h * 0.86} Q{w * 0.78},{h * 0.96} {w * 0.72},{h * 0.86} "
                f"L{w * 0.72},{h * 0.74} L{w * 0.28},{h * 0.74} L{w * 0.28},{h * 0.86} "
                f"Q{w * 0.22},{h * 0.96} {w * 0.14},{h * 0.86} Z")
        band = (w * 0.12, h * 0.64, w * 0.76, h * 0.12)
        pom = (w * 0.5, h * 0.14, h * 0.08)
    elif style == 3:  # slouchy beanie leaning to one side
        body = (f"M{w * 0.14},{h * 0.82} Q{w * 0.1},{h * 0.3} {w * 0.42},{h * 0.2} Q{w * 0.8},{h * 0.1} "
                f"{w * 0.9},{h * 0.36} Q{w * 0.92},{h * 0.6} {w * 0.86},{h * 0.82} Z")
        band = (w * 0.1, h * 0.72, w * 0.8, h * 0.16)
        pom = None
    else:             # cat-ear beanie
        body = (f"M{w * 0.12},{h * 0.8} Q{w * 0.1},{h * 0.4} {w * 0.18},{h * 0.3} L{w * 0.2},{h * 0.08} "
                f"L{w * 0.38},{h * 0.24} Q{w * 0.5},{h * 0.2} {w * 0.62},{h * 0.24} L{w * 0.8},{h * 0.08} "
                f"L{w * 0.82},{h * 0.3} Q{w * 0.9},{h * 0.4} {w * 0.88},{h * 0.8} Z")
        band = (w * 0.08, h * 0.68, w * 0.84, h * 0.2)
        pom = None
    return body, band, pom


def cap_drawing(style, w, h, fill, trim, sw, pid_defs=""):
    body, (bx, by, bw, bh), pom = cap_outline(style, w, h)
    out = path(body, fill, INK, sw)
    out += rect(bx, by, bw, bh, bh * 0.4, trim, INK, sw)
    for i in range(1, 9):   # the ribbing of the band
        x = bx + bw * i / 9
        out += line(x, by + bh * 0.2, x, by + bh * 0.8, INK, sw * 0.35, 'opacity="0.35"')
    if pom:
        out += circle(pom[0], pom[1], pom[2], trim, INK, sw)
        out += circle(pom[0] - pom[2] * 0.3, pom[1] - pom[2] * 0.3, pom[2] * 0.3, "#fff", None, 0, 'opacity="0.5"')
    return out


def fabric_cap(w, h, style, n):
    """The knitted cap of `style` in fabric n."""
    sw = max(3, w * 0.016)
    defs = fabric_defs(f"f{n}", n, w / 380)
    _, second, _ = FABRICS[n]
    return svg(w, h, cap_drawing(style, w, h, f"url(#f{n})", second, sw), defs)


def empty_cap(w, h, n):
    """The cap still to knit: a pale dashed outline."""
    style = n
    body, (bx, by, bw, bh), pom = cap_outline(style, w, h)
    sw = max(3, w * 0.014)
    out = path(body, "#ffffff", C["darkgrey"], sw, 'stroke-dasharray="14 10" fill-opacity="0.55"')
    out += rect(bx, by, bw, bh, bh * 0.4, "#ffffff", C["darkgrey"], sw, 'stroke-dasharray="14 10" fill-opacity="0.55"')
    if pom:
        out += circle(pom[0], pom[1], pom[2], "#ffffff", C["darkgrey"], sw, 'stroke-dasharray="10 8" fill-opacity="0.55"')
    return svg(w, h, out)


def cap_details(w, h, n):
    style = n
    """The upper picture of the cap on the stand: the band's ribbing shine and stitch marks,
    drawn over the knitted cap (untinted)."""
    body, (bx, by, bw, bh), pom = cap_outline(style, w, h)
    out = rect(bx + bw * 0.04, by + bh * 0.14, bw * 0.92, bh * 0.22, bh * 0.1, "#ffffff", None, 0, 'opacity="0.45"')
    out += path(f"M{w * 0.3},{h * 0.4} Q{w * 0.36},{h * 0.32} {w * 0.44},{h * 0.3}", "none", "#ffffff", w * 0.02,
                'opacity="0.6"')
    if pom:
        out += circle(pom[0] + pom[2] * 0.35, pom[1] + pom[2] * 0.3, pom[2] * 0.18, "#ffffff", None, 0, 'opacity="0.6"')
    return svg(w, h, out)


def cap_icon(w, h, n):
    style = n
    return svg(w, h, cap_drawing(style, w, h, C["lilac"], "#ffffff", 4))


# --- mufflers ------------------------------------------------------------------------------

def muffler_outline(style, w, h):
    """Muffler `style` (1 to 6) as one closed path in a w x h box: a loop round the neck at the
    top and the ends hanging down."""
    X = lambda f: w * f
    Y = lambda f: h * f
    if style == 1:   # classic: loop and two straight ends
        return (f"M{X(.12)},{Y(.14)} Q{X(.5)},{Y(.36)} {X(.88)},{Y(.14)} L{X(.9)},{Y(.32)} "
                f"Q{X(.72)},{Y(.44)} {X(.66)},{Y(.44)} L{X(.7)},{Y(.94)} L{X(.52)},{Y(.94)} L{X(.5)},{Y(.48)} "
                f"L{X(.44)},{Y(.92)} L{X(.26)},{Y(.9)} L{X(.36)},{Y(.44)} Q{X(.2)},{Y(.42)} {X(.1)},{Y(.32)} Z")
    if style == 2:   # a loop and one long end hanging at the side
        return (f"M{X(.1)},{Y(.16)} Q{X(.5)},{Y(.38)} {X(.9)},{Y(.16)} L{X(.9)},{Y(.34)} "
                f"Q{X(.5)},{Y(.54)} {X(.1)},{Y(.34)} Z M{X(.56)},{Y(.4)} L{X(.76)},{Y(.38)} "
                f"L{X(.72)},{Y(.96)} L{X(.52)},{Y(.96)} Z")
    if style == 3:   # wide wrap with short ends
        return (f"M{X(.08)},{Y(.1)} Q{X(.5)},{Y(.3)} {X(.92)},{Y(.1)} L{X(.94)},{Y(.42)} "
                f"Q{X(.5)},{Y(.6)} {X(.06)},{Y(.42)} Z M{X(.56)},{Y(.5)} L{X(.78)},{Y(.52)} "
                f"L{X(.8)},{Y(.8)} L{X(.58)},{Y(.8)} Z")
    if style == 4:   # tied knot at the side
        return (f"M{X(.1)},{Y(.14)} Q{X(.5)},{Y(.34)} {X(.9)},{Y(.14)} L{X(.9)},{Y(.32)} "
                f"Q{X(.5)},{Y(.5)} {X(.1)},{Y(.32)} Z M{X(.62)},{Y(.36)} L{X(.82)},{Y(.38)} L{X(.9)},{Y(.88)} "
                f"L{X(.72)},{Y(.9)} Z M{X(.64)},{Y(.38)} L{X(.58)},{Y(.8)} L{X(.42)},{Y(.78)} L{X(.6)},{Y(.36)} Z")
    if style == 5:   # loop scarf (snood)
        return (f"M{X(.1)},{Y(.12)} Q{X(.5)},{Y(.02)} {X(.9)},{Y(.12)} L{X(.86)},{Y(.58)} "
                f"Q{X(.5)},{Y(.74)} {X(.14)},{Y(.58)} Z")
    # 6: long ends with a fringe drawn by the caller
    return (f"M{X(.12)},{Y(.12)} Q{X(.5)},{Y(.34)} {X(.88)},{Y(.12)} L{X(.88)},{Y(.3)} "
            f"Q{X(.5)},{Y(.5)} {X(.12)},{Y(.3)} Z M{X(.26)},{Y(.34)} L{X(.42)},{Y(.4)} L{X(.4)},{Y(.86)} "
            f"L{X(.24)},{Y(.86)} Z M{X(.58)},{Y(.4)} L{X(.74)},{Y(.34)} L{X(.76)},{Y(.86)} L{X(.6)},{Y(.86)} Z")


def muffler_fringe(style, w, h, fill, sw):
    """Tassels at the ends of the styles that have them."""
    ends = {1: [(0.26, 0.9, 0.44, 0.92), (0.52, 0.94, 0.7, 0.94)], 2: [(0.52, 0.96, 0.72, 0.96)],
            6: [(0.24, 0.86, 0.4, 0.86), (0.6, 0.86, 0.76, 0.86)]}.get(style, [])
    out = ""
    for x0, y0, x1, y1 in ends:
        for i in range(5):
            x = w * (x0 + (x1 - x0) * (i + 0.5) / 5)
            y = h * (y0 + (y1 - y0) * (i + 0.5) / 5)
            out += line(x, y, x, min(h - 4, y + h * 0.05), INK, sw * 1.9) + line(x, y, x, min(h - 4, y + h * 0.05), fill, sw)
    return out


def muffler_body(w, h, n, colour="#ffffff", stitches=True):
    style = n
    sw = max(3, w * 0.012)
    d = muffler_outline(style, w, h)
    out = muffler_fringe(style, w, h, colour, sw)
    out += path(d, colour, INK, sw, 'fill-rule="nonzero"')
    if stitches:
        clip = f'<clipPath id="b{style}"><path d="{d}"/></clipPath>'
        marks = ""
        step = w / 16
        for j in range(int(h / step) + 1):
            for i in range(17):
                x, y = i * step + (step / 2 if j % 2 else 0), j * step
                marks += path(f"M{x - step * 0.3},{y} L{x},{y + step * 0.35} L{x + step * 0.3},{y}", "none",
                              "#9c94ad", sw * 0.4)
        return svg(w, h, group(out, marks and group(marks, extra=f'clip-path="url(#b{style})" opacity="0.6"')), clip)
    return svg(w, h, out)


def pattern_marks(pattern, w, h):
    """Pattern `pattern` (1 to 6) over a w x h box, in white."""
    out = ""
    if pattern == 1:    # stripes
        for k in range(7):
            out += rect(0, h * (0.06 + k * 0.14), w, h * 0.05, 0, "#fff", None, 0)
    elif pattern == 2:  # dots
        for j in range(9):
            for i in range(8):
                out += circle(w * (0.06 + i * 0.13 + (0.065 if j % 2 else 0)), h * (0.05 + j * 0.11), w * 0.025, "#fff", None, 0)
    elif pattern == 3:  # hearts
        for j in range(6):
            for i in range(5):
                out += heart(w * (0.1 + i * 0.2 + (0.1 if j % 2 else 0)), h * (0.08 + j * 0.17), w * 0.035, "#fff", None, 0)
    elif pattern == 4:  # stars
        for j in range(6):
            for i in range(5):
                out += star(w * (0.1 + i * 0.2 + (0.1 if j % 2 else 0)), h * (0.08 + j * 0.17), w * 0.045, "#fff", None, 0)
    elif pattern == 5:  # zigzag
        for k in range(6):
            y = h * (0.08 + k * 0.17)
            d = f"M0,{y}" + "".join(f" L{w * (i + 0.5) / 10},{y + h * 0.05} L{w * (i + 1) / 10},{y}" for i in range(10))
            out += path(d, "none", "#fff", w * 0.025)
    else:               # diamonds
        for j in range(7):
            for i in range(6):
                cx, cy = w * (0.08 + i * 0.17 + (0.085 if j % 2 else 0)), h * (0.06 + j * 0.15)
                out += poly([(cx, cy - h * 0.04), (cx + w * 0.04, cy), (cx, cy + h * 0.04), (cx - w * 0.04, cy)],
                            "#fff", None, 0)
    return out


def muffler_pattern(w, h, style, n):
    """Pattern n clipped to muffler `style`, white with a thin outline (the scene tints it)."""
    d = muffler_outline(style, w, h)
    clip = f'<clipPath id="m{style}_{n}"><path d="{d}"/></clipPath>'
    marks = pattern_marks(n, w, h)
    edge = group(marks.replace('fill="#fff"', 'fill="none" stroke="#9c94ad" stroke-width="3"'),
                 extra='opacity="0.0"')
    return svg(w, h, group(marks, extra=f'clip-path="url(#m{style}_{n})"') + edge, clip)


MUFFLER_SHOWN = {1: "#ff5a5f", 2: "#3f8efc", 3: "#48c774", 4: "#a77bff", 5: "#ffa630", 6: "#2ec4b6"}


def muffler_card(w, h, n):
    style = n
    """The muffler on the chooser's card: drawn in its own colour with a stripe pattern."""
    d = muffler_outline(style, w, h)
    sw = max(3, w * 0.02)
    colour = MUFFLER_SHOWN[style]
    clip = f'<clipPath id="c{style}"><path d="{d}"/></clipPath>'
    out = muffler_fringe(style, w, h, colour, sw) + path(d, colour, INK, sw)
    out += group(pattern_marks(style, w, h).replace('fill="#fff"', 'fill="#fff" opacity="0.7"'),
                 extra=f'clip-path="url(#c{style})"')
    out += path(d, "none", INK, sw)
    return svg(w, h, out, clip)


# --- cards, boards, backgrounds --------------------------------------------------------------

def paper_tag(w, h, paper=C["cream"], edge=C["pink"], peg=C["wood"]):
    """A paper card hanging from a clothes peg on a string: the peg and string at the top, the
    paper filling the lower part (the card's contents sit on it)."""
    top = h - 190 if h > 200 else h * 0.15
    out = line(w * 0.45, 0, w * 0.45, top + 10, INK, 4)
    out += rect(w * 0.45 - 12, top - 40, 24, 60, 8, peg, INK, 4) + line(w * 0.45, top - 36, w * 0.45, top + 16, INK, 2)
    out += rect(6, top + 6, w - 12, h - top - 12, 14, shade(paper, 0.9), INK, 5)
    out += rect(6, top, w - 12, h - top - 12, 14, paper, INK, 5)
    out += rect(16, top + 10, w - 32, h - top - 32, 10, "none", edge, 4, 'stroke-dasharray="12 8"')
    return svg(w, h, out)


def style_card(w, h):
    out = rect(6, 10, w - 12, h - 16, 18, shade(C["cream"], 0.9), INK, 5)
    out += rect(6, 6, w - 12, h - 16, 18, "#ffffff", INK, 5)
    out += rect(16, 16, w - 32, h - 36, 12, "none", C["sky"], 4, 'stroke-dasharray="12 8"')
    out += circle(w / 2, 14, 7, C["red"], INK, 3)
    return svg(w, h, out)


def fabric_icon(w, h, n):
    """A folded square of fabric n."""
    defs = fabric_defs(f"i{n}", n, 0.5)
    out = path(f"M10,{h * 0.3} L{w * 0.7},{h * 0.12} L{w - 8},{h * 0.5} L{w * 0.3},{h - 8} Z", f"url(#i{n})", INK, 4)
    out += path(f"M{w * 0.3},{h - 8} L{w * 0.3},{h * 0.66} L10,{h * 0.3}", "none", INK, 3)
    out += path(f"M{w * 0.3},{h * 0.66} L{w - 8},{h * 0.5}", "none", shade(FABRICS[n][0], 0.7), 3)
    return svg(w, h, out, defs)


def swatch(w, h, n):
    defs = fabric_defs(f"s{n}", n, 0.7)
    out = rect(4, 8, w - 8, h - 12, 6, shade(FABRICS[n][0], 0.7), INK, 4)
    out += path(f"M4,4 L{w - 4},4 L{w - 4},{h - 10} L{w * 0.75},{h - 4} L{w * 0.5},{h - 10} L{w * 0.25},{h - 4} L4,{h - 10} Z",
                f"url(#s{n})", INK, 4)
    return svg(w, h, out, defs)


def pin(w, h):
    return svg(w, h, line(w * 0.5, h * 0.45, w * 0.5, h - 3, C["darkgrey"], 5)
               + circle(w * 0.5, h * 0.32, w * 0.36, C["red"], INK, 4)
               + circle(w * 0.38, h * 0.24, w * 0.1, "#fff", None, 0, 'opacity="0.6"'))


def question_mark(w, h):
    return svg(w, h, circle(w / 2, h / 2, min(w, h) * 0.42, "#ffffff", C["darkgrey"], 5, 'stroke-dasharray="16 10"')
               + text(w / 2, h * 0.68, "?", h * 0.55, C["sky"], INK))


def cork_board(w, h):
    out = rect(6, 10, w - 12, h - 16, 20, shade(C["wood"], 0.75), INK, 6)
    out += rect(6, 6, w - 12, h - 16, 20, C["wood"], INK, 6)
    out += rect(26, 26, w - 52, h - 56, 10, "#e8c89a", INK, 4)
    for x, y in ((60, 80), (w - 70, 120), (90, h - 90), (w - 90, h - 110), (w / 2, h / 2 + 60)):
        out += circle(x, y, 3, "#c9a36e", None, 0)
    return svg(w, h, out)


def plain_board(w, h):
    out = rect(6, 10, w - 12, h - 16, 24, shade(C["sky"], 0.75), INK, 6)
    out += rect(6, 6, w - 12, h - 16, 24, C["sky"], INK, 6)
    out += rect(22, 22, w - 44, h - 48, 16, "#ffffff", INK, 4)
    return svg(w, h, out)


def wall(w, h, top, bottom, rails=()):
    """A soft wallpaper background with a floor strip and optional strings for hanging cards."""
    defs = (f'<linearGradient id="w" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient>')
    out = rect(0, 0, w, h, 0, "url(#w)", None, 0)
    for x in range(0, w + 64, 64):
        out += line(x, 0, x, h, "#ffffff", 14, 'opacity="0.18"')
    for x in range(32, w, 128):
        for y in range(60, h - 120, 128):
            out += star(x, y, 10, "#ffffff", None, 0) if (x // 128 + y // 128) % 2 else heart(x, y, 8, "#ffffff", None, 0)
    out += rect(0, h - 90, w, 90, 0, C["lightwood"], INK, 5)
    for x in range(0, w, 120):
        out += line(x, h - 90, x - 30, h, "#e0ae70", 4)
    for y in rails:
        out += path(f"M-10,{y - 6} Q{w / 2},{y + 10} {w + 10},{y - 6}", "none", C["brown"], 6)
    return svg(w, h, out, defs)


def selection_bg(w, h):
    return wall(w, h, "#e3f4ff", "#c9eaff")


def knitting_bg(w, h):
    return wall(w, h, "#fff4d9", "#ffe6b8")


def stand_bg(w, h):
    return wall(w, h, "#efe3ff", "#dccbff")


# --- decorations -----------------------------------------------------------------------------

def spool(w, h, colour=C["pink"]):
    out = rect(w * 0.18, 6, w * 0.64, 14, 5, C["wood"], INK, 4)
    out += rect(w * 0.24, 18, w * 0.52, h - 38, 4, colour, INK, 4)
    for y in range(26, int(h - 24), 10):
        out += line(w * 0.26, y, w * 0.74, y + 4, shade(colour, 0.75), 2)
    out += rect(w * 0.18, h - 22, w * 0.64, 14, 5, C["wood"], INK, 4)
    return svg(w, h, out)


def scissors(w, h):
    out = circle(w * 0.22, h * 0.68, h * 0.18, "none", C["red"], 9) + circle(w * 0.22, h * 0.68, h * 0.18, "none", INK, 2)
    out += circle(w * 0.22, h * 0.3, h * 0.18, "none", C["red"], 9) + circle(w * 0.22, h * 0.3, h * 0.18, "none", INK, 2)
    out += poly([(w * 0.34, h * 0.62), (w * 0.96, h * 0.42), (w * 0.4, h * 0.48)], "#e6e9f0", INK, 4)
    out += poly([(w * 0.34, h * 0.36), (w * 0.96, h * 0.52), (w * 0.4, h * 0.5)], "#d4d8e2", INK, 4)
    out += circle(w * 0.42, h * 0.49, 5, C["gold"], INK, 2)
    return svg(w, h, out)


def needle_picture(w, h, colour="#ffffff", knob=None):
    """A long knitting needle standing upright (point at the top)."""
    knob = knob or colour
    out = path(f"M{w / 2},4 L{w * 0.66},{h * 0.12} L{w * 0.66},{h - 26} L{w * 0.34},{h - 26} L{w * 0.34},{h * 0.12} Z",
               colour, INK, 3)
    out += line(w * 0.44, h * 0.14, w * 0.44, h - 34, "#ffffff", 3, 'opacity="0.6"')
    out += circle(w / 2, h - 18, w * 0.38, knob, INK, 3)
    return svg(w, h, out)


def tape_measure(w, h):
    out = rect(4, h * 0.25, w - 8, h * 0.5, 6, C["yellow"], INK, 4)
    for i in range(1, int(w / 10)):
        x = i * 10
        out += line(x, h * 0.25, x, h * (0.4 if i % 5 else 0.5), INK, 2)
    return svg(w, h, out)


def pincushion(w, h):
    out = "".join(line(w * x, h * 0.45, w * (x + d), h * 0.12, C["darkgrey"], 3) + circle(w * (x + d), h * 0.12, 6, col, INK, 2)
                  for x, d, col in ((0.3, -0.08, C["yellow"]), (0.5, 0.0, C["blue"]), (0.66, 0.1, C["green"])))
    out += ellipse(w / 2, h * 0.6, w * 0.42, h * 0.3, C["red"], INK, 4)
    out += path(f"M{w * 0.1},{h * 0.6} Q{w / 2},{h * 0.75} {w * 0.9},{h * 0.6}", "none", shade(C["red"], 0.7), 3)
    out += rect(w * 0.16, h * 0.72, w * 0.68, h * 0.22, 8, C["wood"], INK, 4)
    return svg(w, h, out)


def buttons_pile(w, h):
    out = ""
    for cx, cy, r, c in ((0.32, 0.4, 0.24, C["pink"]), (0.68, 0.48, 0.22, C["sky"]), (0.45, 0.74, 0.2, C["yellow"])):
        out += circle(w * cx, h * cy, w * r, c, INK, 4)
        for dx, dy in ((-0.06, -0.06), (0.06, -0.06), (-0.06, 0.06), (0.06, 0.06)):
            out += circle(w * (cx + dx), h * (cy + dy), 3, INK, None, 0)
    return svg(w, h, out)


def basket(w, h, colours=(C["pink"], C["sky"], C["yellow"])):
    out = ""
    for i, c in enumerate(colours):
        out += wool_ball_shape(w * (0.28 + i * 0.22), h * 0.36, w * 0.16, c, 4, shade(c, 0.75))
    out += path(f"M{w * 0.06},{h * 0.44} L{w * 0.94},{h * 0.44} L{w * 0.84},{h - 6} L{w * 0.16},{h - 6} Z", C["wood"], INK, 5)
    for k in range(1, 4):
        y = h * 0.44 + (h * 0.56 - 6) * k / 4
        out += line(w * 0.1, y, w * 0.9, y, shade(C["wood"], 0.75), 3)
    return svg(w, h, out)


def hanging_pompom(w, h, colour=C["pink"]):
    """A pompom on a long string; the string runs up past the top edge."""
    out = line(w * 0.53, 0, w * 0.53, h - w * 0.5, INK, 3)
    out += circle(w * 0.53, h - w * 0.48, w * 0.42, colour, INK, 4)
    for a in range(0, 360, 45):
        x, y = w * 0.53 + math.cos(math.radians(a)) * w * 0.3, h - w * 0.48 + math.sin(math.radians(a)) * w * 0.3
        out += line(w * 0.53, h - w * 0.48, x, y, shade(colour, 0.75), 2)
    return svg(w, h, out)


def frame(w, h, inner):
    """A picture frame hanging from a nail (top middle): a cap or a muffler inside."""
    out = path(f"M{w * 0.53},6 L{w * 0.2},{h * 0.3} M{w * 0.53},6 L{w * 0.86},{h * 0.3}", "none", INK, 3)
    out += circle(w * 0.53, 6, 5, C["darkgrey"], INK, 2)
    out += rect(8, h * 0.26, w - 16, h * 0.72, 10, C["gold"], INK, 5)
    out += rect(22, h * 0.26 + 14, w - 44, h * 0.72 - 28, 6, "#ffffff", INK, 4)
    out += place(inner[0], w * 0.5 - h * 0.22, h * 0.38, h * 0.44, inner[1], sw=4)
    return svg(w, h, out)


# --- knitting bowl, ropes, bands, hands ---------------------------------------------------------

def bowl_shadow(w, h):
    return svg(w, h, ellipse(w / 2, h * 0.86, w * 0.46, h * 0.12, "#6b3f2a", None, 0, 'opacity="0.2"'))


def bowl_full(w, h):
    """The bowl's back and its inside; the wool balls sit in it."""
    out = path(f"M{w * 0.06},{h * 0.38} Q{w * 0.1},{h * 0.92} {w / 2},{h * 0.92} Q{w * 0.9},{h * 0.92} "
               f"{w * 0.94},{h * 0.38} Z", C["sky"], INK, 6)
    out += ellipse(w / 2, h * 0.38, w * 0.44, h * 0.14, shade(C["sky"], 0.7), INK, 6)
    return svg(w, h, out)


def bowl_front(w, h):
    """The bowl's front: drawn over the balls, so they sit inside."""
    d = (f"M{w * 0.06},{h * 0.38} Q{w / 2},{h * 0.62} {w * 0.94},{h * 0.38} Q{w * 0.9},{h * 0.92} {w / 2},"
         f"{h * 0.92} Q{w * 0.1},{h * 0.92} {w * 0.06},{h * 0.38} Z")
    out = path(d, C["sky"], INK, 6)
    out += path(f"M{w * 0.14},{h * 0.6} Q{w / 2},{h * 0.8} {w * 0.86},{h * 0.6}", "none", "#ffffff", 8, 'opacity="0.5"')
    for x in (0.3, 0.5, 0.7):
        out += heart(w * x, h * 0.74, 9, C["pink"], INK, 3)
    return svg(w, h, out)


def rope(w, h, colour="#ffffff", phase=0):
    """A strand of wool hanging from its top; `phase` 0 to 2 twists it for the knit frames."""
    out = rect(w * 0.3, 0, w * 0.4, h - 4, w * 0.2, colour, INK, 3)
    step = 18
    for k in range(int(h / step)):
        y = k * step + phase * 6
        if y > h - 12:
            break
        out += path(f"M{w * 0.32},{y} Q{w / 2},{y + step * 0.8} {w * 0.68},{y + 2}", "none", shade(colour, 0.72), 2.5)
    return svg(w, h, out)


def fabric_rope(w, h, n, which, phase):
    main, second, _ = FABRICS[n]
    return rope(w, h, main if which == 1 else second, phase)


def band(w, h, colour="#ffffff", second=None):
    """A knitted band of wool: a rounded strip of V stitches."""
    second = second or shade(colour, 0.72)
    out = rect(4, 4, w - 8, h - 8, h * 0.3, colour, INK, 4)
    for i in range(5):
        x = 12 + i * (w - 24) / 4.5
        out += path(f"M{x},{h * 0.3} L{x + 6},{h * 0.7} L{x + 12},{h * 0.3}", "none", second, 3)
    return svg(w, h, out)


def fabric_band(w, h, n, which):
    main, second, _ = FABRICS[n]
    return band(w, h, main if which == 1 else second, shade(main if which == 1 else second, 0.7))


def fabric_needle(w, h, n, which):
    main, second, _ = FABRICS[n]
    return needle_picture(w, h, "#e6e9f0", main if which == 1 else second)


# The hand: a picture of 520 x 640 whose sleeve rises from the bottom and whose fist is near
# (175, 190) from its top-left corner (SVG y down), where the needle's lower end (the needle is
# a child at (88, 563) in game coordinates of the hand, turned -30) is held.
FIST = (175, 190)


def hand(w, h):
    fx, fy = FIST
    sleeve = path(f"M{w * 0.36},{h} L{fx + 10},{fy + 90} L{fx + 110},{fy + 110} L{w * 0.72},{h} Z", C["pink"], INK, 6)
    cuff = path(f"M{fx + 4},{fy + 74} L{fx + 116},{fy + 96} L{fx + 108},{fy + 136} L{fx - 4},{fy + 114} Z",
                "#ffffff", INK, 5)
    palm = ellipse(fx + 40, fy + 30, 62, 56, C["skin"], INK, 6)
    fingers = "".join(ellipse(fx + dx, fy + dy, 22, 16, C["skin"], INK, 5) for dx, dy in ((-8, -16), (-14, 12), (-6, 40)))
    thumb = ellipse(fx + 54, fy - 26, 18, 28, C["skin"], INK, 5, f'transform="rotate(-30 {fx + 54} {fy - 26})"')
    return svg(w, h, sleeve + cuff + palm + fingers + thumb)


def hand_part(w, h):
    """The finger over the needle (a child of the hand at (260, 348) game units): it holds the
    needle's foot at its top-left."""
    return svg(w, h, ellipse(30, 24, 24, 15, C["skin"], INK, 5) + ellipse(26, 50, 20, 13, C["skin"], INK, 5))


def countdown(w, h, word):
    cloud = (f"M{w * 0.2},{h * 0.86} Q{w * 0.02},{h * 0.84} {w * 0.06},{h * 0.62} Q{w * -0.02},{h * 0.4} "
             f"{w * 0.16},{h * 0.3} Q{w * 0.2},{h * 0.06} {w * 0.42},{h * 0.1} Q{w * 0.56},{h * 0.0} "
             f"{w * 0.7},{h * 0.1} Q{w * 0.92},{h * 0.08} {w * 0.92},{h * 0.32} Q{w * 1.02},{h * 0.5} "
             f"{w * 0.92},{h * 0.66} Q{w * 0.94},{h * 0.88} {w * 0.74},{h * 0.86} Q{w * 0.5},{h * 0.96} "
             f"{w * 0.2},{h * 0.86} Z")
    colour = C["green"] if word == "GO!" else C["orange"]
    size = h * (0.36 if word == "GO!" else 0.5)
    return svg(w, h, path(cloud, "#ffffff", INK, 7) + text(w / 2, h * 0.5 + size * 0.36, word, size, colour, INK))


# --- the decoration stand ----------------------------------------------------------------------

def cap_stand(w, h):
    """A head-shaped hat stand on a pole: the cap sits on the head (its top near the top)."""
    out = ellipse(w / 2, h - 22, w * 0.4, 16, shade(C["wood"], 0.8), INK, 5)
    out += rect(w / 2 - 14, h * 0.42, 28, h * 0.55, 8, C["wood"], INK, 5)
    out += path(f"M{w * 0.3},{h * 0.44} Q{w / 2},{h * 0.52} {w * 0.7},{h * 0.44} L{w * 0.62},{h * 0.38} L{w * 0.38},{h * 0.38} Z",
                C["lightwood"], INK, 5)
    out += ellipse(w / 2, h * 0.23, w * 0.34, h * 0.17, "#fff6e3", INK, 5)
    return svg(w, h, out)


def neck_stand(w, h):
    """A bust form with a long neck: the muffler wraps round the neck."""
    out = ellipse(w / 2, h - 22, w * 0.4, 16, shade(C["wood"], 0.8), INK, 5)
    out += rect(w / 2 - 14, h * 0.62, 28, h * 0.36, 8, C["wood"], INK, 5)
    out += path(f"M{w * 0.1},{h * 0.64} Q{w * 0.12},{h * 0.36} {w * 0.38},{h * 0.32} L{w * 0.4},{h * 0.12} "
                f"Q{w / 2},{h * 0.04} {w * 0.6},{h * 0.12} L{w * 0.62},{h * 0.32} Q{w * 0.88},{h * 0.36} {w * 0.9},{h * 0.64} Z",
                "#fff6e3", INK, 5)
    return svg(w, h, out)


def sticker_button(w, h):
    return svg(w, h, round_button(w, C["yellow"]))


def sticker(w, h, n):
    k = n
    s = w
    if k == 1:
        body = star(s / 2, s / 2, s * 0.44, C["yellow"], INK, 4)
    elif k == 2:
        body = heart(s / 2, s * 0.52, s * 0.34, C["rose"], INK, 4)
    elif k == 3:
        body = kit.flower(C["pink"], sw=4) if s == 100 else place(kit.flower, 0, 0, s, C["pink"], sw=4)
    elif k == 4:  # butterfly
        body = (ellipse(s * 0.3, s * 0.36, s * 0.2, s * 0.18, C["sky"], INK, 4) + ellipse(s * 0.7, s * 0.36, s * 0.2, s * 0.18, C["sky"], INK, 4)
                + ellipse(s * 0.32, s * 0.66, s * 0.15, s * 0.14, C["violet"], INK, 4)
                + ellipse(s * 0.68, s * 0.66, s * 0.15, s * 0.14, C["violet"], INK, 4)
                + ellipse(s / 2, s / 2, s * 0.06, s * 0.3, INK, None, 0))
    elif k == 5:  # bow
        body = (poly([(s * 0.5, s * 0.5), (s * 0.08, s * 0.24), (s * 0.08, s * 0.76)], C["red"], INK, 4)
                + poly([(s * 0.5, s * 0.5), (s * 0.92, s * 0.24), (s * 0.92, s * 0.76)], C["red"], INK, 4)
                + circle(s / 2, s / 2, s * 0.12, shade(C["red"], 0.8), INK, 4))
    elif k == 6:  # big button
        body = circle(s / 2, s / 2, s * 0.42, C["lime"], INK, 4) + circle(s / 2, s / 2, s * 0.3, "none", INK, 3) + "".join(
            circle(s / 2 + dx, s / 2 + dy, s * 0.05, INK, None, 0) for dx, dy in ((-9, -9), (9, -9), (-9, 9), (9, 9)))
    elif k == 7:  # pompom
        body = circle(s / 2, s / 2, s * 0.4, C["orange"], INK, 4) + "".join(
            line(s / 2, s / 2, s / 2 + math.cos(math.radians(a)) * s * 0.3, s / 2 + math.sin(math.radians(a)) * s * 0.3,
                 shade(C["orange"], 0.75), 3) for a in range(0, 360, 40))
    else:         # smiling sun badge
        body = "".join(line(s / 2, s / 2, s / 2 + math.cos(math.radians(a)) * s * 0.46, s / 2 + math.sin(math.radians(a)) * s * 0.46,
                            C["orange"], 6) for a in range(0, 360, 30))
        body += circle(s / 2, s / 2, s * 0.32, C["gold"], INK, 4) + circle(s * 0.4, s * 0.45, 3, INK, None, 0) + circle(
            s * 0.6, s * 0.45, 3, INK, None, 0) + path(f"M{s * 0.38},{s * 0.58} Q{s / 2},{s * 0.7} {s * 0.62},{s * 0.58}", "none", INK, 3)
    return svg(w, h, body)


def next_arrow(w, h, colour=C["orange"]):
    arrow = poly([(w * 0.3, h * 0.28), (w * 0.58, h * 0.28), (w * 0.58, h * 0.16), (w * 0.82, h * 0.45),
                  (w * 0.58, h * 0.74), (w * 0.58, h * 0.62), (w * 0.3, h * 0.62)], "#fff", INK, 4)
    return svg(w, h, round_button(w, colour, arrow))


def jacket_card(w, h, n):
    colours = {1: C["blue"], 2: C["red"], 3: C["green"], 4: C["violet"], 5: C["orange"]}
    return svg(w, h, place(kit.jacket, 5, 5, min(w, h) - 10, colours[n], sw=4))


# --- the table -------------------------------------------------------------------------------------

BALL = (90, 90)
ROPE = (40, 360)
BAND = (80, 44)
NEEDLE = (40, 260)
CAP = (380, 300)
MUFF = (420, 460)
AMUFF = (360, 400)
COUNT = (400, 300)


def GROUPS(one, family, Group, CANVAS):
    fabrics = range(1, 7)
    styles = range(1, 5)
    mufflers = range(1, 7)
    groups = [
        # The chooser's background "PH12_i_pad.png" and the jacket card "P2_pnael_page.png" are the
        # trousers' choosers' own (trousers.py): one picture, one drawing.
        Group("Garment chooser (cards hang from (0.45, 0.98); the layer is narrowed to 0.85)",
              one("PH12_PANAL1_paper.png", (160, 270), paper_tag,
                  "cap and muffler card: peg and string on top, paper the lower 190; rows overlap at y 398-405"),
              family("PH12_PANAL1_icon_%d.png", fabrics, (110, 90), fabric_icon, "cap fabric on its card at (77, 137)"),
              family("PH12_PAIR%d_ball_1.png", fabrics, (56, 56), fabric_ball, "the fabric's first wool ball, (50, 55) on the card", which=1),
              family("PH12_PAIR%d_ball_2.png", fabrics, (56, 56), fabric_ball, "the fabric's second wool ball, (105, 55) on the card", which=2),
              family("PH13_muffler_%d.png", mufflers, (220, 150), muffler_card, "muffler style at (77, 120), shown 0.6 x 0.9"),
              family("P2_pnael_%d.png", range(1, 6), (130, 150), jacket_card, "jacket on its card at (77, 120)"),
              ),
        Group("Cap style selection",
              one("PH12_PANAL2_bg.png", CANVAS, selection_bg, "style selection background"),
              one("PH12_PANAL2_2.png", (120, 140), spool, "thread spool at the right edge"),
              one("PH12_PANAL2_3.png", (130, 100), scissors, "scissors, top right"),
              one("PH12_PANAL2_4.png", (110, 110), wool_ball, "a ball of wool at the right", colour=C["pink"]),
              one("PH12_PANAL2_5.png", (90, 90), buttons_pile, "buttons at the right"),
              one("PH12_PANAL2_6.png", NEEDLE, needle_picture, "knitting needle, turned -70", knob=C["yellow"]),
              one("PH12_PANAL2_7.png", NEEDLE, needle_picture, "knitting needle, turned -70 (behind)", knob=C["sky"]),
              one("PH12_PANAL2_8.png", (180, 50), tape_measure, "tape measure, turned -40"),
              one("PH12_PANAL2_9.png", (130, 120), pincushion, "pincushion at the left edge"),
              one("PH12_PANAL2_paper.png", (150, 190), style_card, "style card at (520|720, 555|315)"),
              family("PH12_PANAL2_ICON_cap_%d.png", styles, (110, 100), cap_icon, "cap style on its card at (70, 90)"),
              # "right.png", the chosen card's tick at (120, 20), is the counter dress-up's (dressup.py).
              one("PH12_PANAL2_board.png", (290, 440), cork_board, "board at (301, 410)"),
              one("question_mark.png", (220, 200), question_mark, "cap preview before a choice, (301, 367)"),
              family("panal2_pattern_%d.png", fabrics, (120, 90), swatch, "the chosen fabric pinned at (336, 490)"),
              one("pin.png", (40, 50), pin, "pin at (357, 519)"),
              ),
        Group("Cap style selection: previews (in the frame of the question mark)",
              *[family(f"PH12_PANAL2_cap{s}_p%d.png", fabrics, (220, 200), fabric_cap, f"cap style {s} in fabric n",
                       style=s) for s in styles],
              ),
        Group("Cap knitting",
              one("PH12_PANAL3_bg.png", CANVAS, knitting_bg, "knitting background (cap and muffler)"),
              one("PH12_PANAL3_cuter.png", (110, 90), scissors, "thread cutter, top right"),
              one("PH12_PANAL3_1.png", (130, 120), basket, "basket of wool"),
              one("PH12_PANAL3_2.png", (90, 90), wool_ball, "a ball of wool", colour=C["sky"]),
              one("PH12_PANAL3_3.png", (80, 80), buttons_pile, "buttons"),
              one("PH12_PANAL3_board.png", (250, 300), plain_board, "board behind the cap and the muffler at (136, 527)"),
              one("PH12_PANAL3_BOWL_shadow.png", (300, 170), bowl_shadow, "bowl shadow at (509, 585)"),
              one("PH12_PANAL3_BOWL_full.png", (300, 170), bowl_full, "bowl back and inside at (509, 585)"),
              one("PH12_PANAL3_BOWL_part_1.png", (300, 170), bowl_front, "bowl front over the balls, z 3"),
              one("PH12_PANAL3_woolen.png", BALL, wool_ball, "generic wool ball (replaced by the fabric's)"),
              one("PH12_PANAL3_rope.png", ROPE, rope, "generic rope, hangs from its top (white, tinted)"),
              one("PH12_PANAL3_HAND_hand.png", (520, 640), hand, "knitting hand at (750|296, -90); fist near the top-left"),
              one("ph12_Handpart_2.png", (80, 80), hand_part, "fingers over the needle"),
              one("PH12_PANAL3_band.png", BAND, band, "a band of wool (white, tinted)"),
              family("PH12_bowl_Ball%d.png", fabrics, BALL, fabric_ball, "left wool ball in the bowl", which=1),
              family("PH12_bowl_Ball%d.2.png", fabrics, BALL, fabric_ball, "right wool ball in the bowl", which=2),
              *[family(f"PH12_%d_left_rop_{f}.png", fabrics, ROPE, fabric_rope, f"left rope, knit frame {f}",
                       which=1, phase=f - 1) for f in (1, 2, 3)],
              *[family(f"PH12_%d_left_rop_{f}.2.png", fabrics, ROPE, fabric_rope, f"right rope, knit frame {f}",
                       which=2, phase=f - 1) for f in (1, 2, 3)],
              family("Ph12_patt%d_stick_1.png", fabrics, NEEDLE, fabric_needle, "left hand's needle", which=1),
              family("Ph12_patt%d_stick_2.png", fabrics, NEEDLE, fabric_needle, "right hand's needle", which=2),
              family("ph12_%d_1.png", fabrics, BAND, fabric_band, "left band (mirrored)", which=1),
              family("ph12_%d_2.png", fabrics, BAND, fabric_band, "right band", which=2),
              family("ph12_cap_%d.png", styles, CAP, empty_cap, "the cap to knit, at 0.4 on the board"),
              *[family(f"cap_{s}_p%d.png", fabrics, CAP, fabric_cap, f"knitted cap style {s}: bars at 0.4, stand at 1.0",
                       style=s) for s in styles],
              ),
        Group("Muffler chain",
              one("PH13_board.png", (380, 420), plain_board, "muffler board at (379, 571)"),
              one("PH13_woolen.png", BALL, wool_ball, "wool ball to drag (white, tinted), shown at 1.1"),
              one("PH12_PANAL3_woolen light.png", BALL, wool_ball, "wool ball in the bowl (white, tinted)"),
              family("PH13_PANAL4_FAFF_%d.png", mufflers, MUFF, muffler_body, "muffler body (white, tinted): 0.55 preview, 0.5 bars"),
              *[family(f"Maff{s}_PAT_%d.png", range(1, 7), MUFF, muffler_pattern, f"pattern n on muffler {s} (white, tinted)",
                       style=s) for s in mufflers],
              one("Maff_Stik1.png", NEEDLE, needle_picture, "needle 1 (white, tinted)"),
              one("Maff_Stik2.png", NEEDLE, needle_picture, "needle 2 (white, tinted)"),
              *[one(f"rop_{f}.png", ROPE, rope, f"rope frame {f} (white, tinted)", phase=f - 1) for f in (1, 2, 3)],
              *[one(f"pnl_screen_{k}.png", COUNT, countdown, f"countdown {k}", word=str(k)) for k in (3, 2, 1)],
              one("countToStart0.png", COUNT, countdown, "countdown: go", word="GO!"),
              ),
        Group("Decoration stand",
              one("PH12_PANAL4_bg.png", CANVAS, stand_bg, "decoration stand background"),
              one("PH12_PANAL4_09.png", (120, 130), basket, "basket at (987, 123)",
                  colours=(C["violet"], C["mint"], C["rose"])),
              one("PH12_PANAL4_3.png", (60, 220), hanging_pompom, "pompom hanging from above the top edge"),
              one("PH12_PANAL4_4.png", (80, 80), wool_ball, "wool ball", colour=C["rose"]),
              one("PH12_PANAL4_5.png", (80, 80), wool_ball, "wool ball", colour=C["yellow"]),
              one("PH12_PANAL4_6.png", (80, 80), wool_ball, "wool ball", colour=C["sky"]),
              one("PH12_PANAL4_7.png", (150, 110), basket, "basket, turned -11"),
              one("PH12_PANAL4_8.png", (60, 80), spool, "spool", colour=C["green"]),
              one("PH12_PANAL4_frame_1.png", (160, 180), frame, "frame with a cap, hangs from its nail",
                  inner=(kit.beanie, C["rose"])),
              one("PH12_PANAL4_frame_2.png", (160, 180), frame, "frame with a muffler, hangs from its nail",
                  inner=(kit.muffler, C["blue"])),
              one("PH12_PANAL4_stand.png", (300, 520), cap_stand, "cap stand at (509, 344)"),
              one("PH13_stand.png", (300, 520), neck_stand, "muffler stand at (509, 344)"),
              family("cap_%d.png", styles, CAP, cap_details, "cap details over the knitted cap on the stand"),
              family("APH13_PANAL4_FAFF_%d.png", mufflers, AMUFF, muffler_body, "muffler body on the stand (white, tinted)"),
              *[family(f"AMaff{s}_PAT_%d.png", range(1, 7), AMUFF, muffler_pattern, f"pattern n on muffler {s}, stand",
                       style=s) for s in mufflers],
              one("button_BG.png", (110, 110), sticker_button, "sticker and wool-ball button"),
              family("object_%d.png", range(1, 9), (100, 100), sticker, "sticker k, shown 0.8 x 1.0 or 0.6 x 0.8"),
              one("setting_next copy.png", (96, 96), next_arrow, "next button of the stand (960, 725)"),
              one("Phase11_next.png", (96, 96), next_arrow, "drop probe at 0.05 (red byte nonzero wherever opaque)",
                  colour=C["red"]),
              ),
    ]
    return groups
