"""The necklace workshop: the pendant-catching room (a rail of twelve ropes, each holding a
pendant, a bowl sliding along the counter and the board of nine gems), and the necklace room (a
gold chain on a velvet bust, the tray of caught pendants and the hidden masks of the drop test).

The chain, the bust and the three masks are drawn in canvas coordinates (y up, as the scene
places them) from one geometry, so the chain lies round the bust's neck, the masks hug the
chain's outer side and the physics outline traced from the chain picture ("chain.plist", see
SHAPES) is where the chain is drawn.
"""

import math

from .kit import C, INK, circle, ellipse, gloss, group, heart, line, path, poly, rect, shade, star, svg, text

# --- the necklace room's geometry (canvas units) ----------------------------------------------

CHAIN_AT = (538.0, 487.0)      # where the scene puts the chain picture and its static body
CHAIN_SIZE = (344, 344)
CHAIN_BAND = 16                # the chain's thickness, outline to outline
# The left half of the chain, a cubic from the left side of the bust's neck out and down to the
# lowest point; the right half is its mirror about the chain's middle.
CHAIN_LEFT = ((496.0, 648.0), (372.0, 600.0), (392.0, 358.0), (538.0, 358.0))
NECK = (498.0, 578.0)          # the neck's left and right edges: the chain's ends rest on them
STAND_AT = (534.0, 459.0)
STAND_SIZE = (380, 520)
DROP_REGION = ((386.0, 325.0), (693.0, 624.0))   # the release region, for the masks' extent
SIDE_MASK = (330, 800)         # at 0.75: from below the chain to above the drop region's top
MASK_MARGIN = 10.0             # masks keep this far from the chain's middle line (band half + 2)

# The scene's pendant scales: 0.8 x 1.0 on the ropes, 0.7 in the tray, 0.55 under physics.
PENDANT = (90, 110)            # a rope's pendant: the bail on top, the gem below
PENDANT_MAIN = (100, 100)      # tray and physics pendant: round body of radius ~0.85 x half width


def _canvas(w, h, cx, cy, body, sx=1.0, sy=1.0, defs=""):
    """A w x h picture shown centred at canvas (cx, cy) at scale (sx, sy), drawn in canvas units."""
    m = f"matrix({1 / sx:g} 0 0 {-1 / sy:g} {w / 2 - cx / sx:g} {h / 2 + cy / sy:g})"
    return svg(w, h, group(body, transform=m), defs)


def _mirror(p):
    return (2 * CHAIN_AT[0] - p[0], p[1])


def _cubic(points, t):
    (x0, y0), (x1, y1), (x2, y2), (x3, y3) = points
    a, b, c, d = (1 - t) ** 3, 3 * (1 - t) ** 2 * t, 3 * (1 - t) * t * t, t ** 3
    return (a * x0 + b * x1 + c * x2 + d * x3, a * y0 + b * y1 + c * y2 + d * y3)


def chain_line(steps=48):
    """The chain's middle line from its left end round the bottom to its right end."""
    left = [_cubic(CHAIN_LEFT, i / steps) for i in range(steps + 1)]
    return left + [_mirror(p) for p in reversed(left[:-1])]


def _chain_d():
    p0, p1, p2, p3 = CHAIN_LEFT
    q1, q2, q3 = _mirror(p2), _mirror(p1), _mirror(p0)
    f = lambda p: f"{p[0]:g},{p[1]:g}"
    return f"M{f(p0)} C{f(p1)} {f(p2)} {f(p3)} C{f(q1)} {f(q2)} {f(q3)}"


def _offset_line(points, distance):
    """The line `distance` to the left of the walk along `points` (a negative distance: to its
    right, which is the chain's outer side walking from its left end to its lowest point)."""
    out = []
    for i, (x, y) in enumerate(points):
        ax, ay = points[max(i - 1, 0)]
        bx, by = points[min(i + 1, len(points) - 1)]
        dx, dy = bx - ax, by - ay
        n = math.hypot(dx, dy) or 1.0
        out.append((x - dy / n * distance, y + dx / n * distance))
    return out


# --- the pendants ----------------------------------------------------------------------------

GEMS = {
    1: ("heart", C["red"]), 2: ("star", C["yellow"]), 3: ("round", C["blue"]),
    4: ("drop", C["green"]), 5: ("square", C["purple"]), 6: ("flower", C["pink"]),
    7: ("moon", C["gold"]), 8: ("clover", C["lime"]), 9: ("oval", C["teal"]),
    10: ("hexagon", C["orange"]), 11: ("triangle", C["sky"]), 12: ("pearl", "#fff4f8"),
}


def _regular(cx, cy, r, n, turn):
    return [(cx + r * math.cos(math.radians(turn + i * 360 / n)),
             cy + r * math.sin(math.radians(turn + i * 360 / n))) for i in range(n)]


def _gem_outline(shape, cx, cy, r, fill, stroke, sw):
    """One gem of about radius r, in picture coordinates (y down)."""
    if shape == "heart":
        return heart(cx, cy + r * 0.1, r * 0.8, fill, stroke, sw)
    if shape == "star":
        return star(cx, cy + r * 0.06, r * 1.05, fill, stroke, sw, inner=0.55)
    if shape == "round":
        return circle(cx, cy, r * 0.92, fill, stroke, sw)
    if shape == "drop":
        return path(f"M{cx:g},{cy - r:g} Q{cx + r * 0.95:g},{cy + r * 0.1:g} {cx + r * 0.7:g},{cy + r * 0.55:g} "
                    f"Q{cx:g},{cy + r * 1.25:g} {cx - r * 0.7:g},{cy + r * 0.55:g} "
                    f"Q{cx - r * 0.95:g},{cy + r * 0.1:g} {cx:g},{cy - r:g} Z", fill, stroke, sw)
    if shape == "square":
        return poly(_regular(cx, cy, r * 1.02, 4, -90), fill, stroke, sw)
    if shape == "flower":
        petals = "".join(circle(x, y, r * 0.42, fill, stroke, sw) for x, y in _regular(cx, cy, r * 0.55, 5, -90))
        return petals + circle(cx, cy, r * 0.36, C["yellow"], stroke, sw)
    if shape == "moon":
        return path(f"M{cx + r * 0.35:g},{cy - r * 0.92:g} A{r * 0.95:g},{r * 0.95:g} 0 1 0 {cx + r * 0.35:g},{cy + r * 0.92:g} "
                    f"A{r * 1.3:g},{r * 1.3:g} 0 0 1 {cx + r * 0.35:g},{cy - r * 0.92:g} Z", fill, stroke, sw)
    if shape == "clover":
        leaves = "".join(circle(x, y, r * 0.45, fill, stroke, sw) for x, y in _regular(cx, cy, r * 0.5, 4, -45))
        return leaves + circle(cx, cy, r * 0.3, shade(fill, 0.85), stroke, sw * 0.8)
    if shape == "oval":
        return ellipse(cx, cy, r * 0.72, r * 0.98, fill, stroke, sw)
    if shape == "hexagon":
        return poly(_regular(cx, cy, r * 0.98, 6, -90), fill, stroke, sw)
    if shape == "triangle":
        return poly(_regular(cx, cy + r * 0.18, r * 1.08, 3, 90), fill, stroke, sw)
    return circle(cx, cy, r * 0.9, fill, stroke, sw)


def _gem(n, cx, cy, r, sw=4):
    """Pendant n: a gold setting, the stone with its facets, a shine and a sparkle."""
    shape, colour = GEMS[n]
    setting = _gem_outline(shape, cx, cy, r, C["gold"], INK, sw)
    stone = _gem_outline(shape, cx, cy, r * 0.78, colour, shade(colour, 0.6), sw * 0.5)
    facets = "".join(line(cx, cy, x, y, "#ffffff", sw * 0.35, 'opacity="0.35"')
                     for x, y in _regular(cx, cy, r * 0.5, 6, -90)) if shape != "pearl" else ""
    shine = ellipse(cx - r * 0.28, cy - r * 0.3, r * 0.2, r * 0.12, "#ffffff", None, 0,
                    f'opacity="0.8" transform="rotate(-35 {cx - r * 0.28:g} {cy - r * 0.3:g})"')
    if shape == "pearl":
        stone += circle(cx + r * 0.2, cy + r * 0.2, r * 0.45, C["pink"], None, 0, 'opacity="0.25"')
    sparkle = star(cx + r * 0.42, cy - r * 0.48, r * 0.18, "#ffffff", None, 0, inner=0.3, n=4)
    return setting + stone + facets + shine + sparkle


def _bail(cx, top, r, sw=4):
    """The little ring a pendant hangs from."""
    return (circle(cx, top + r, r, "none", INK, sw + 4) + circle(cx, top + r, r, "none", C["gold"], sw)
            + rect(cx - r * 0.7, top + r * 1.7, r * 1.4, r * 1.1, 2, C["gold"], INK, sw * 0.6))


def rope_pendant(w, h, n):
    """Pendant n as it hangs on its rope: the bail on top (where the rope ends), the gem below."""
    r = min(w, h - 24) * 0.44
    return svg(w, h, _bail(w / 2, 3, 8) + _gem(n, w / 2, 26 + r, r))


def pendant(w, h, n):
    """Pendant n for the tray and the chain: a round gem nearly filling the square (the physics
    circle is 0.85 of half its width), its bail tucked into the top."""
    r = w * 0.4
    return svg(w, h, _bail(w / 2, 4, 6, 3.5) + _gem(n, w / 2, h / 2 + 4, r))


# --- the catching room -----------------------------------------------------------------------

def catching_room(w, h):
    """A lilac workshop wall with a diamond wallpaper, brackets for the rail at y 668 and the
    counter the bowl slides along (its top at canvas y 120)."""
    wall = rect(0, 0, w, h, 0, "#efe2ff", None, 0)
    for i, y in enumerate(range(40, h - 120, 70)):
        for x in range(-35 + (i % 2) * 35, w + 35, 70):
            wall += poly([(x, y - 12), (x + 9, y), (x, y + 12), (x - 9, y)], "#e2cffb", None, 0)
    brackets = "".join(rect(x - 14, 768 - 668 - 40, 28, 70, 8, C["wood"], INK, 5) for x in (22, 1002))
    counter_top = h - 120
    counter = (rect(-10, counter_top, w + 20, 130, 0, C["wood"], INK, 6)
               + rect(-10, counter_top, w + 20, 24, 0, C["lightwood"], INK, 6)
               + "".join(line(x, counter_top + 40, x + 60, counter_top + 40, shade(C["wood"], 0.85), 4)
                         for x in range(30, w, 160)))
    twinkles = "".join(star(x, y, 9, "#ffffff", None, 0, inner=0.3, n=4) for x, y in
                       ((90, 220), (260, 160), (800, 190), (960, 300), (640, 240), (420, 300)))
    return svg(w, h, wall + twinkles + brackets + counter)


def rail(w, h):
    """The wooden rod the ropes hang from (shown 1.3 wide across the canvas)."""
    rod = rect(4, h * 0.2, w - 8, h * 0.6, h * 0.3, C["wood"], INK, 5)
    shine = rect(16, h * 0.28, w - 32, h * 0.14, h * 0.07, "#ffffff", None, 0, 'opacity="0.35"')
    knobs = circle(h / 2, h / 2, h / 2 - 3, C["gold"], INK, 4) + circle(w - h / 2, h / 2, h / 2 - 3, C["gold"], INK, 4)
    return svg(w, h, rod + shine + knobs)


def rope_hook(w, h):
    """A brass clip round the rail that grips the rope's top (anchor (0.5, 0.9): it hangs from the
    rail at its top tenth)."""
    ring = ellipse(w / 2, h * 0.32, w / 2 - 5, h * 0.28, "none", INK, 11) + ellipse(
        w / 2, h * 0.32, w / 2 - 5, h * 0.28, "none", C["gold"], 6)
    clasp = rect(w / 2 - 9, h * 0.56, 18, h * 0.4, 6, C["gold"], INK, 4) + line(
        w / 2 - 5, h * 0.7, w / 2 + 5, h * 0.7, INK, 3)
    return svg(w, h, ring + clasp)


def rope(w, h):
    """A twisted silk cord; a shorter vertical scale shows a shorter piece."""
    cord = rect(3, 2, w - 6, h - 4, (w - 6) / 2, C["rose"], INK, 3)
    twists = "".join(line(4, y, w - 4, y - 8, shade(C["rose"], 0.75), 3) for y in range(14, h, 12))
    return svg(w, h, cord + twists + line(w * 0.38, 8, w * 0.38, h - 8, "#ffffff", 2, 'opacity="0.35"'))


def bowl(w, h, part):
    """The catching bowl, seen from the front: "full" is its back rim, inside and body, "front"
    its front wall (drawn over a pendant falling in and over the catch zone at its middle) and
    "shadow" the shadow on the counter under its foot."""
    rim_y, rim_ry = h * 0.2, h * 0.12
    body = (f"M6,{rim_y:g} Q{w * 0.06:g},{h * 0.78:g} {w * 0.3:g},{h * 0.82:g} L{w * 0.7:g},{h * 0.82:g} "
            f"Q{w * 0.94:g},{h * 0.78:g} {w - 6:g},{rim_y:g} A{w / 2 - 6:g},{rim_ry:g} 0 0 1 6,{rim_y:g} Z")
    foot = rect(w * 0.32, h * 0.8, w * 0.36, h * 0.1, 6, shade(C["sky"], 0.8), INK, 5)
    dots = "".join(circle(x, y, 6, "#ffffff", None, 0) for x, y in
                   ((w * 0.2, h * 0.48), (w * 0.4, h * 0.62), (w * 0.6, h * 0.5), (w * 0.8, h * 0.46),
                    (w * 0.5, h * 0.36), (w * 0.3, h * 0.34), (w * 0.7, h * 0.66)))
    if part == "shadow":
        return svg(w, h, ellipse(w / 2, h * 0.93, w * 0.42, h * 0.06, INK, None, 0, 'opacity="0.3"'))
    front = foot + path(body, C["sky"], INK, 5) + dots + gloss(10, rim_y, w - 20, h * 0.5, 20, 0.3) + path(
        f"M6,{rim_y:g} A{w / 2 - 6:g},{rim_ry:g} 0 0 0 {w - 6:g},{rim_y:g}", "none", C["gold"], 6)
    if part == "front":
        return svg(w, h, front)
    inside = ellipse(w / 2, rim_y, w / 2 - 6, rim_ry, shade(C["sky"], 0.6), INK, 5)
    return svg(w, h, inside + front + ellipse(w / 2, rim_y, w / 2 - 6, rim_ry, "none", C["gold"], 4))


# Where the board shows gems 1 to 9, in canvas units; the board stands at (921, 188).
BOARD_AT = (921.0, 188.0)
BOARD_SIZE = (130, 180)
GEM_SPOTS = ((890, 116), (913, 114), (936, 119), (955, 133), (964, 157), (960, 183), (952, 207),
             (949, 230), (950, 250))


def achievement_board(w, h):
    """A velvet plaque: a gold string through nine empty settings, the places where gems 1 to 9
    light up one by one, and a little bowl-and-gem sign saying what to collect."""
    x0, y0 = BOARD_AT[0] - w / 2, BOARD_AT[1] - h / 2
    spots = [(x - x0, h - (y - y0)) for x, y in GEM_SPOTS]
    plaque = rect(4, 4, w - 8, h - 8, 18, C["purple"], INK, 5) + rect(
        12, 12, w - 24, h - 24, 12, "none", C["gold"], 3)
    string = path("M18,110 Q20,166 " + " L".join(f"{x:g},{y:g}" for x, y in spots) + f" L{spots[-1][0]:g},10",
                  "none", C["gold"], 3)
    sockets = "".join(circle(x, y, 9, shade(C["purple"], 0.6), INK, 3) for x, y in spots)
    sign = (path("M22,40 Q24,70 46,72 Q68,70 70,40 Z", C["sky"], INK, 3)
            + _gem(3, 46, 34, 11, 2) + text(46, 100, "x9", 20, "#ffffff", INK))
    return svg(w, h, plaque + string + sockets + sign)


def lit_gem(w, h):
    """A lit gem on the board: a bright round diamond."""
    r = w / 2 - 2
    facets = poly(_regular(w / 2, h / 2, r * 0.55, 8, -90), "#bff6ff", "#5fd6f0", 1.5)
    return svg(w, h, circle(w / 2, h / 2, r, "#6fe3ff", INK, 2.5) + facets
               + star(w * 0.68, h * 0.32, r * 0.4, "#ffffff", None, 0, inner=0.3, n=4))


def cutter_dot(w, h):
    """The invisible cutter that follows the finger; only its box counts (never shown)."""
    return svg(w, h, circle(w / 2, h / 2, w / 2 - 1, "#ffffff", None, 0))


def swipe_hint(w, h):
    """The swipe strip: a dashed glowing trail ending in an arrow at the picture's foot (the scene
    turns it -90 and stretches it 3 times, so it points right along the ropes' middle)."""
    trail = rect(w * 0.3, 2, w * 0.4, h - 18, w * 0.2, "#ffffff", INK, 3, 'opacity="0.85"')
    dashes = line(w / 2, 8, w / 2, h - 22, C["rose"], 3, 'stroke-dasharray="5 4"')
    arrow = poly([(w * 0.12, h - 18), (w * 0.88, h - 18), (w / 2, h - 3)], C["yellow"], INK, 3)
    return svg(w, h, trail + dashes + arrow)


def page_button(w, h, forward):
    """A pill button with a big arrow: next page (pointing right) or previous (left)."""
    body = rect(4, 4, w - 8, h - 8, (w - 8) / 2, C["pink"], INK, 5) + gloss(4, 4, w - 8, h - 8, (w - 8) / 2)
    s = 1 if forward else -1
    cx, cy = w / 2, h / 2
    arrow = poly([(cx - s * 12, cy - 22), (cx + s * 14, cy), (cx - s * 12, cy + 22)], "#ffffff", INK, 4)
    return svg(w, h, body + arrow)


# --- the necklace room -----------------------------------------------------------------------

def jewellery_shop(w, h):
    """A deep teal shop wall with a soft spotlight where the bust stands and shelves of jewellery
    boxes at the sides (shown 1.3 wide behind a narrowed layer)."""
    wall = rect(0, 0, w, h, 0, "#2f7f86", None, 0)
    light = ellipse(w / 2, h * 0.42, w * 0.33, h * 0.42, "#58b3b5", None, 0, 'opacity="0.7"') + ellipse(
        w / 2, h * 0.42, w * 0.22, h * 0.32, "#7cd0c8", None, 0, 'opacity="0.6"')
    shelves = ""
    for x in (40, w - 220):
        for y in (180, 360):
            shelves += rect(x, y, 180, 14, 4, C["wood"], INK, 4)
            shelves += rect(x + 18, y - 46, 56, 46, 6, C["rose"], INK, 4) + rect(x + 18, y - 58, 56, 16, 5,
                                                                                  shade(C["rose"], 0.8), INK, 4)
            shelves += rect(x + 100, y - 36, 50, 36, 6, C["yellow"], INK, 4) + circle(x + 125, y - 18, 7,
                                                                                       C["sky"], INK, 3)
    return svg(w, h, wall + light + shelves)


def display_table(w, h):
    """The counter the bust and the tray stand on (wider than the canvas: the layer is narrowed)."""
    top = rect(-10, 6, w + 20, 40, 0, C["lightwood"], INK, 6)
    front = rect(-10, 44, w + 20, h, 0, C["wood"], INK, 6)
    grain = "".join(line(x, 80, x + 90, 84, shade(C["wood"], 0.85), 4) for x in range(20, w, 150))
    return svg(w, h, front + top + grain)


def bust(w, h):
    """A velvet jewellery bust: a neck column (the chain's ends rest on its sides), shoulders and
    a chest on a wooden foot."""
    l, r = NECK
    cx = (l + r) / 2
    shape = (f"M{l:g},700 L{l:g},640 Q{l - 10:g},600 {cx - 150:g},585 Q{cx - 178:g},560 {cx - 172:g},470 "
             f"Q{cx - 160:g},330 {cx - 96:g},290 L{cx + 96:g},290 Q{cx + 160:g},330 {cx + 172:g},470 "
             f"Q{cx + 178:g},560 {cx + 150:g},585 Q{r + 10:g},600 {r:g},640 L{r:g},700 Z")
    velvet = C["navy"]
    body = path(shape, velvet, INK, 6)
    top = ellipse(cx, 700, (r - l) / 2, 10, shade(velvet, 1.35), INK, 5)
    sheen = path(f"M{cx - 120:g},560 Q{cx - 150:g},460 {cx - 110:g},340", "none", "#ffffff", 8, 'opacity="0.18"')
    pole = rect(cx - 16, 228, 32, 66, 6, C["wood"], INK, 5)
    foot = ellipse(cx, 226, 96, 16, shade(C["wood"], 0.8), INK, 5)
    return _canvas(w, h, *STAND_AT, foot + pole + body + top + sheen)


def chain(w, h):
    """The gold chain lying round the bust's neck: a solid band (so its outline traces cleanly)
    with its links drawn on it."""
    d = _chain_d()
    band = (path(d, "none", INK, CHAIN_BAND) + path(d, "none", C["gold"], CHAIN_BAND - 5)
            + path(d, "none", shade(C["gold"], 0.72), 5, 'stroke-dasharray="6 8"')
            + path(d, "none", "#fff3b0", 2, 'stroke-dasharray="4 10" opacity="0.9"'))
    return _canvas(w, h, *CHAIN_AT, band)


def pendant_tray(w, h):
    """The pink velvet tray with a well for each of the nine caught pendants."""
    x0, y0 = 528 - w / 2, 124 - h / 2
    wells = "".join(circle(x - x0, h - (y - y0), 36, shade(C["pink"], 0.8), INK, 3) for x, y in TRAY_SPOTS)
    return svg(w, h, rect(5, 5, w - 10, h - 10, 30, C["pink"], INK, 5) + gloss(5, 5, w - 10, h - 10, 30, 0.3) + wells)


TRAY_SPOTS = ((167, 136), (256, 135), (343, 133), (430, 132), (518, 127), (602, 131), (684, 130),
              (777, 129), (868, 127))


def _side_mask(side):
    """Canvas polygon of the drop region outside one arm of the chain (left -1 or right +1)."""
    line_pts = chain_line()
    half = line_pts[:len(line_pts) // 2 + 1]          # left end ... lowest point
    outer = _offset_line(half, -MASK_MARGIN)         # away from the inside of the U
    (rx0, ry0), (rx1, ry1) = DROP_REGION
    far_x = rx0 - 40
    top = ry1 + 80                                   # a pendant hangs above the finger
    pts = [(far_x, top), (half[0][0], top)] + outer + [(CHAIN_AT[0], ry0 - 40), (far_x, ry0 - 40)]
    if side > 0:
        pts = [_mirror(p) for p in pts]
    return pts


def side_mask(w, h, side, at):
    """A hidden mask (drawn under the background): the drop region beside the chain's outer side,
    where a pendant would fall off the chain."""
    return _canvas(w, h, *at, poly(_side_mask(side), C["red"], None, 0), 0.75, 0.75)


def neck_mask(w, h):
    """The hidden mask over the bust's neck, above and between the chain's ends."""
    l, r = NECK
    top = DROP_REGION[1][1] + 60
    pts = [(l - 28, 590), (r + 28, 590), (r + 28, top), (l - 28, top)]
    return _canvas(w, h, 541, 537, poly(pts, C["red"], None, 0), 0.8, 1.0)


def GROUPS(one, family, Group, CANVAS):
    catching = [
        one("ph8_i_pad1.png", CANVAS, catching_room, "catching room; the counter top at y 120"),
        one("ph8_rope.png", (800, 36), rail, "rail at (513, 668), 1.3 wide"),
        one("ph8_new_main_look.png", (44, 60), rope_hook, "rope clip at (x, 694), anchor (0.5, 0.9), 0.8 wide"),
        one("ph8_new_main_rope.png", (20, 222), rope,
            "upper rope at (x, 674), anchor (0.5, 0.9): 200 down to the pendant at 474; cut rows every 30"),
        one("ph8_new_main_rope_top.png", (20, 222), rope,
            "lower rope at (x, 474), anchor (0.5, 0.1): up to the rail; falls with its pendant"),
        family("ph8_dimond2_%d.png", range(1, 13), PENDANT, rope_pendant,
               "rope pendant at (x, 474), (0.8, 1); bail on top; slide pendant at (10, -10) of the 20-wide rope"),
        one("ph8_bowl_full.png", (230, 150), bowl,
            "bowl at (x, 194); at (0.4, 0.1) it is the 92 x 15 catch zone", part="full"),
        one("ph8_bowl_front.png", (230, 150), bowl, "bowl's front wall, covers the catch zone", part="front"),
        one("ph8_bowl_shadow.png", (230, 150), bowl, "shadow under the bowl's foot", part="shadow"),
        one("ph8_achiement.png", BOARD_SIZE, achievement_board, "gem board at (921, 188); settings at the gems"),
        one("ph8_diamond.png", (22, 22), lit_gem, "lit gem, 23 apart on the board"),
        one("hide_dot.png", (30, 30), cutter_dot, "cutter (never shown): its 30 x 30 box meets the ropes"),
        one("ph8_Cutting_Hint_2.png", (44, 70), swipe_hint,
            "swipe strip at (499, 599), anchor (0.5, 1), -90: 210 long to the right at 3.0"),
        one("ph8_next.png", (56, 96), page_button, "next page at (1000, 518)", forward=True),
        one("ph8_pre.png", (56, 96), page_button, "previous page at (41, 527)", forward=False),
    ]
    necklace = [
        one("phase_8_i_pad.png", CANVAS, jewellery_shop, "necklace room (shown 1.3 wide)"),
        one("phase_8_table.png", (1240, 150), display_table, "counter at (524, 74); wider than the narrowed layer"),
        one("phase_8_stand.png", STAND_SIZE, bust, "bust at (534, 459); neck sides at x 498 and 578"),
        one("phase_8_panel.png", (820, 124), pendant_tray, "tray at (528, 124), a well under each icon"),
        one("phase_8_chain.png", CHAIN_SIZE, chain, "chain at (538, 487); its outline is chain.plist"),
        family("ph8_dimond2_main_%d.png", range(1, 13), PENDANT_MAIN, pendant,
               "pendant: tray icon at 0.7, on the chain at 0.55 (circle radius 0.85 x 27.5)"),
        one("main_sprite.png", (300, 330), neck_mask, "hidden neck mask at (541, 537), (0.8, 1)"),
        one("image_main_new _2.png", SIDE_MASK, side_mask, "hidden mask left of the chain, (420, 408), 0.75",
            side=-1, at=(420.0, 408.0)),
        one("image_main_new_3.png", SIDE_MASK, side_mask, "hidden mask right of the chain, (658, 413), 0.75",
            side=1, at=(658.0, 413.0)),
    ]
    return [Group("Necklace: pendant catching", *catching), Group("Necklace: on the chain", *necklace)]


# Physics-shape files traced from pictures (see tools/shapes.py): the chain's outline, relative to
# the picture's middle, at 32 design units a metre, as body "Untitled".
SHAPES = [dict(file="chain.plist", picture="phase_8_chain.png", body="Untitled", ratio=32,
               friction=0.5, restitution=0.0, density=0.0)]
