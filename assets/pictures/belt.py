"""The belt workshop: the punching machine's room (the conveyor, its roll, the press in four
parts, the switch, the score lights, the display board and the material shelf), the six belt
materials as a long strap, a coiled swatch, an upright strap and a finished loop, the red marks
and the punched holes; the buckle bench with its six boxes and buckles; the keychain board with
ten keychains and their list icons.

Sizes follow from where the scene puts things (canvas units, y up):
- the strap runs along y 338, 64 high; a red mark (40 wide) counts when the punch tip (28 wide
  at x 193) overlaps it, so a press within 34 units of a mark's middle counts (68 of every 145);
- the long strap is 2048 wide: after a press it starts 205 left of the canvas and runs 800 units
  before it is laid again, and must still reach the right edge;
- the upright strap is anchored at 0.65 of its height 50 below the canvas, so its top end stands
  at y 370, where the buckle (put at (523, 337)) closes on it.
"""

import math

from .kit import (C, INK, circle, ellipse, gloss, group, heart, line, path, poly, rect, shade,
                  star, star_points, svg, text)

# --- the six materials -------------------------------------------------------------------------

# base colour, stitch colour, print on the face (None: plain leather).
MATERIALS = {
    1: ("#a86a3d", "#ffe2b8", None),        # brown leather
    2: ("#3d3547", "#d9d4e3", None),        # black leather
    3: ("#e8423f", "#ffffff", "shine"),     # red patent
    4: ("#3f6fc4", "#ffa630", "denim"),     # denim
    5: ("#ff7eb6", "#ffffff", "stars"),     # pink with stars
    6: ("#8a4fff", "#ffffff", "dots"),      # purple with dots
}


def _print(n, x, y, w, h, unit):
    """The material's print over the box (x, y, w, h), to be clipped to the strap; `unit` is the
    strap's width, which sets the print's size."""
    base, stitch, motif = MATERIALS[n]
    out = ""
    if motif == "shine":
        step = unit * 2.2
        for i in range(int((w + h) / step) + 2):
            x0 = x + i * step - h
            out += line(x0, y + h, x0 + h, y, "#ffffff", unit * 0.22, 'opacity="0.3"')
    elif motif == "denim":
        step = 9
        for i in range(int((w + h) / step) + 2):
            x0 = x + i * step - h
            out += line(x0, y + h, x0 + h, y, shade(base, 1.25), 2, 'opacity="0.55"')
    elif motif in ("stars", "dots"):
        cell = unit * (1.0 if motif == "stars" else 0.6)
        cols, rows = int(w / cell) + 2, int(h / cell) + 2
        for i in range(cols):
            for j in range(rows):
                cx = x + (i + 0.25) * cell + (cell / 2 if j % 2 else 0)
                cy = y + (j + 0.5) * cell
                out += (star(cx, cy, unit * 0.2, "#ffffff", None, 0) if motif == "stars"
                        else circle(cx, cy, unit * 0.13, "#ffffff", None, 0))
    return out


def _strap(d, n, uid, box, unit, sw=5):
    """A strap of material n along the closed path d, whose box is (x, y, w, h): its face and
    its print clipped to it (the clip's definition, the face, the outline)."""
    base, stitch, _ = MATERIALS[n]
    x, y, w, h = box
    clip = f'<clipPath id="{uid}"><path d="{d}"/></clipPath>'
    face = path(d, base, None, 0)
    printed = group(_print(n, x, y, w, h, unit), extra=f'clip-path="url(#{uid})"')
    return clip, face + printed, path(d, "none", INK, sw)


def _stitches(x0, y0, x1, y1, colour, sw=3):
    return line(x0, y0, x1, y1, colour, sw, 'stroke-dasharray="9 7"')


def belt_long(w, h, n):
    """The long strap of the machine panel, its pointed tip at the left (it slides in from the
    right after a material drop)."""
    base, stitch, _ = MATERIALS[n]
    top, bottom = 5, h - 5
    mid = h / 2
    d = (f"M0,{mid} L{h * 0.7},{top} L{w - 2},{top} L{w - 2},{bottom} L{h * 0.7},{bottom} Z")
    clip, face, outline = _strap(d, n, f"long{n}", (0, top, w, bottom - top), bottom - top)
    seam = (_stitches(h * 0.8, top + 9, w - 4, top + 9, stitch) + _stitches(h * 0.8, bottom - 9, w - 4, bottom - 9, stitch))
    return svg(w, h, face + seam + outline, clip)


def belt_upright(w, h, n):
    """The upright strap of the buckle panel: its squared top end at the picture's top (the
    buckle closes over it), the five punched holes below, the rest reaching off the canvas."""
    base, stitch, _ = MATERIALS[n]
    left, right = 8, w - 8
    d = f"M{left},4 L{right},4 L{right},{h} L{left},{h} Z"
    clip, face, outline = _strap(d, n, f"up{n}", (left, 4, right - left, h - 4), 64)
    seam = _stitches(left + 10, 16, left + 10, h, stitch) + _stitches(right - 10, 16, right - 10, h, stitch)
    holes = "".join(_hole(w / 2, y, 11) for y in (160, 196, 232, 268, 304))
    return svg(w, h, face + seam + holes + outline, clip)


def _hole(cx, cy, r):
    """A punched hole with its metal ring."""
    return circle(cx, cy, r, C["grey"], INK, 3) + circle(cx, cy, r * 0.55, INK, None, 0)


# The finished loop (panel 3), in picture coordinates: outer and inner ellipses of the loop.
LOOP_OUT = (260, 110, 250, 105)     # cx, cy, rx, ry (y down: the picture's centre row is 150)
LOOP_IN = (260, 95, 190, 50)


def belt_loop(w, h, n):
    """The finished belt lying closed on the board: an oval loop whose front band (70 thick)
    passes under the buckle at (530, 335) (the picture stands at (528, 365): picture row r is
    canvas y 515 - r), five punched holes on the front band left of the buckle, and the D-ring
    at (668, 405) the keychain hangs from."""
    base, stitch, _ = MATERIALS[n]
    ox, oy, orx, ory = LOOP_OUT
    ix, iy, irx, iry = LOOP_IN
    d = (f"M{ox - orx},{oy} A{orx},{ory} 0 1 0 {ox + orx},{oy} A{orx},{ory} 0 1 0 {ox - orx},{oy} Z "
         f"M{ix - irx},{iy} A{irx},{iry} 0 1 1 {ix + irx},{iy} A{irx},{iry} 0 1 1 {ix - irx},{iy} Z")
    clip = f'<clipPath id="loop{n}"><path d="{d}" clip-rule="evenodd"/></clipPath>'
    inside = f'clip-path="url(#loop{n})"'
    face = path(d, base, None, 0, 'fill-rule="evenodd"')
    printed = group(_print(n, 0, 0, w, h, 60), extra=inside)
    back = group(rect(0, 0, w, iy, 0, "#000", None, 0, 'opacity="0.22"'), extra=inside)
    seam = group(ellipse(ox, oy, orx - 10, ory - 10, "none", stitch, 3, 'stroke-dasharray="9 7"')
                 + ellipse(ix, iy, irx + 10, iry + 9, "none", stitch, 3, 'stroke-dasharray="9 7"'), extra=inside)
    outline = path(d, "none", INK, 5)

    def front_mid(x):
        """The front band's middle row at picture column x."""
        o = oy + ory * math.sqrt(max(0.0, 1 - ((x - ox) / orx) ** 2))
        i = iy + iry * math.sqrt(max(0.0, 1 - ((x - ix) / irx) ** 2))
        return (o + i) / 2

    holes = "".join(_hole(x, front_mid(x), 9) for x in (90, 118, 146, 174, 202))
    # the D-ring on the band's upper edge, reaching up to the keychain's ring (canvas y 405)
    kx = 668 - 528 + w / 2
    edge = iy + iry * math.sqrt(max(0.0, 1 - ((kx - ix) / irx) ** 2))
    ring = (path(f"M{kx - 16},{edge + 6} L{kx - 16},{edge - 10} A16,16 0 0 1 {kx + 16},{edge - 10} L{kx + 16},{edge + 6}",
                 "none", C["gold"], 7)
            + path(f"M{kx - 16},{edge + 6} L{kx - 16},{edge - 10} A16,16 0 0 1 {kx + 16},{edge - 10} L{kx + 16},{edge + 6}",
                   "none", INK, 2)
            + rect(kx - 22, edge - 2, 44, 20, 5, shade(base, 0.8), INK, 3))
    return svg(w, h, face + back + printed + seam + holes + outline + ring, clip)


def belt_coil(w, h, n):
    """A material swatch: a coiled strap with its end trailing to the right."""
    base, stitch, _ = MATERIALS[n]
    cx, cy, r = w * 0.44, h * 0.5, w * 0.38
    d_tail = f"M{cx},{cy - r} L{w - 6},{cy - r} L{w - 6},{cy - r + 26} L{cx},{cy - r + 26} Z"
    disc = (f"M{cx - r},{cy} A{r},{r} 0 1 0 {cx + r},{cy} A{r},{r} 0 1 0 {cx - r},{cy} Z")
    clip = (f'<clipPath id="coil{n}"><path d="{disc}"/></clipPath>'
            f'<clipPath id="tail{n}"><path d="{d_tail}"/></clipPath>')
    tail = (path(d_tail, base, None, 0) + group(_print(n, cx, cy - r, w - cx, 26, 30), extra=f'clip-path="url(#tail{n})"')
            + _stitches(cx + 4, cy - r + 13, w - 10, cy - r + 13, stitch, 2) + path(d_tail, "none", INK, 4))
    body = path(disc, base, None, 0) + group(_print(n, cx - r, cy - r, 2 * r, 2 * r, 34), extra=f'clip-path="url(#coil{n})"')
    # the coil's turns: a spiral of dark lines
    turns = ""
    for k in range(1, 4):
        rr = r * (1 - k * 0.24)
        turns += circle(cx + k * 1.5, cy + k * 1.5, rr, "none", shade(base, 0.55), 3)
    turns += circle(cx + 6, cy + 6, r * 0.12, shade(base, 0.45), None, 0)
    rim = circle(cx, cy, r, "none", INK, 5)
    return svg(w, h, tail + body + turns + rim + gloss(cx - r, cy - r, 2 * r, 2 * r, r, 0.3), clip)


# --- the machine room --------------------------------------------------------------------------

def _canvas(w, h, body):
    """A full-canvas picture drawn in canvas coordinates (y up)."""
    return svg(w, h, group(body, transform=f"matrix(1 0 0 -1 0 {h})"))


def machine_room(w, h):
    """The punching room: a striped wall, the conveyor bed the strap runs on (y 338), its legs,
    the dark screen behind the display board (500, 588), the panel of the six score lights
    (y 147) and the floor."""
    out = rect(0, 0, w, h, 0, "#fff1e0", None, 0)
    out += "".join(rect(x, 110, 40, h, 0, "#ffe6cc", None, 0) for x in range(0, w, 80))
    # a window high on the right
    out += rect(760, 470, 200, 150, 14, C["sky"], INK, 5) + line(860, 470, 860, 620, INK, 4) + line(760, 545, 960, 545, INK, 4)
    # the screen behind the display board
    out += rect(500 - 128, 588 - 48, 256, 96, 10, "#1d3b4a", INK, 4)
    # the floor
    out += rect(0, 0, w, 112, 0, C["lightwood"], INK, 5)
    out += "".join(line(x, 0, x + 40, 112, shade(C["lightwood"], 0.85), 4) for x in range(-40, w, 120))
    # the conveyor: legs, bed and the rollers' ends under the strap
    for x in (60, 360, 700, 980):
        out += rect(x - 14, 60, 28, 240, 6, C["darkgrey"], INK, 4)
    out += rect(-10, 286, w + 20, 104, 10, C["grey"], INK, 5)
    out += rect(-10, 296, w + 20, 84, 6, shade(C["grey"], 0.7), INK, 3)
    out += "".join(circle(x, 292, 7, C["white"], INK, 3) for x in range(40, w, 90))
    # the lights' panel
    out += rect(24, 118, 312, 58, 18, "#4a3b58", INK, 5)
    return _canvas(w, h, out)


def vignette(w, h):
    """A soft dark edge around the canvas: it stays over every panel and the photo, so the strap
    and the boards fade into the room's edges."""
    defs = ('<radialGradient id="v" cx="50%" cy="50%" r="75%">'
            '<stop offset="70%" stop-color="#000" stop-opacity="0"/>'
            '<stop offset="100%" stop-color="#1a0f20" stop-opacity="0.45"/></radialGradient>')
    return svg(w, h, rect(0, 0, w, h, 0, "url(#v)", None, 0), defs)


def conveyor_liner(w, h):
    """The conveyor's ribbed rubber band the strap lies on (seen before the first material)."""
    out = rect(2, 6, w - 4, h - 12, 8, "#5b5566", INK, 5)
    out += "".join(line(x, 12, x, h - 12, "#7a7388", 4) for x in range(20, w - 10, 28))
    return svg(w, h, out)


def roll(w, h, frame):
    """The machine's roll under the strap, its ends in brackets; the two frames shift its
    stripes by half a step so it turns while the belt runs."""
    body_y, body_h = 18, h - 36
    out = rect(10, 30, 40, h - 40, 8, C["orange"], INK, 5) + rect(w - 50, 30, 40, h - 40, 8, C["orange"], INK, 5)
    out += rect(40, body_y, w - 80, body_h, body_h / 2.4, C["sky"], INK, 5)
    step = 40
    off = step / 2 if frame == 2 else 0
    stripes = "".join(path(f"M{x},{body_y + 4} L{x + 24},{body_y + body_h - 4}", "none", shade(C["sky"], 0.7), 10)
                      for x in [60 + off + i * step for i in range(int((w - 140) / step) + 1)])
    out += group(stripes, extra='opacity="0.8"')
    out += gloss(40, body_y, w - 80, body_h, body_h / 2.4, 0.35)
    out += ellipse(40, h / 2, 16, body_h / 2 - 4, C["white"], INK, 4) + ellipse(w - 40, h / 2, 16, body_h / 2 - 4, C["white"], INK, 4)
    out += circle(30, h / 2, 7, INK, None, 0) + circle(w - 30, h / 2, 7, INK, None, 0)
    return svg(w, h, out)


def verdict(w, h, good):
    """The word the display board shows for a second after a press."""
    colour = C["lime"] if good else C["red"]
    word = "GREAT!" if good else "MISS!"
    out = rect(4, 4, w - 8, h - 8, 10, "#12303d", None, 0)
    out += text(w / 2, h / 2 + 18, word, 50, colour, INK)
    if good:
        out += star(26, 24, 14, C["yellow"], INK, 3) + star(w - 26, h - 24, 14, C["yellow"], INK, 3)
    return svg(w, h, out)


def display_board(w, h):
    """The board over the verdict: a frame of light bulbs with a clear window (the verdict and
    the screen behind it show through)."""
    win_w, win_h = 250, 90
    x0, y0 = (w - win_w) / 2, (h - win_h) / 2
    frame = (f"M14,4 H{w - 14} Q{w - 4},4 {w - 4},14 V{h - 14} Q{w - 4},{h - 4} {w - 14},{h - 4} H14 "
             f"Q4,{h - 4} 4,{h - 14} V14 Q4,4 14,4 Z M{x0},{y0} V{y0 + win_h} H{x0 + win_w} V{y0} Z")
    out = path(frame, C["rose"], INK, 5, 'fill-rule="evenodd"')
    bulbs = [(x, 15) for x in range(24, w - 10, 30)] + [(x, h - 15) for x in range(24, w - 10, 30)]
    bulbs += [(16, y) for y in (h / 2,)] + [(w - 16, y) for y in (h / 2,)]
    out += "".join(circle(x, y, 7, C["lemon"], INK, 2.5) for x, y in bulbs)
    return svg(w, h, out)


def material_shelf(w, h):
    """The shelf the six coiled materials stand on (their feet at y 620, 122 from its top),
    hung from two cords."""
    out = rect(30, 14, w - 60, 108, 14, "#f7d9ff", INK, 5)
    out += "".join(circle(x, y, 3, shade("#f7d9ff", 0.8), None, 0) for x in range(60, w - 40, 30) for y in (40, 68, 96))
    out += line(120, 0, 120, 20, INK, 5) + line(w - 120, 0, w - 120, 20, INK, 5)
    out += rect(6, 116, w - 12, 28, 10, C["wood"], INK, 5) + line(18, 124, w - 18, 124, shade(C["wood"], 1.25), 4)
    return svg(w, h, out)


def switch_stand(w, h):
    """The switch's box: hazard stripes and a round bezel the red button sits in."""
    out = rect(6, 10, w - 12, h - 16, 20, C["yellow"], INK, 5)
    stripes = "".join(path(f"M{x},{h - 6} L{x + 40},10 L{x + 64},10 L{x + 24},{h - 6} Z", INK, None, 0)
                      for x in range(-40, w, 48))
    out += group(stripes, extra='opacity="0.85" clip-path="url(#box)"')
    out += rect(6, 10, w - 12, h - 16, 20, "none", INK, 5)
    out += circle(w / 2, h / 2, 70, C["darkgrey"], INK, 5) + circle(w / 2, h / 2, 62, "#4a4457", INK, 3)
    defs = f'<clipPath id="box"><rect x="6" y="10" width="{w - 12}" height="{h - 16}" rx="20"/></clipPath>'
    return svg(w, h, out, defs)


def switch_button(w, h, on):
    """The machine switch: a big round push button, red while the belt may be punched, green
    from a press until the belt runs again."""
    face = C["green"] if on else C["red"]
    d = min(w, h)
    out = circle(d / 2, d / 2 + 5, d / 2 - 6, shade(face, 0.6), INK, 5)
    out += circle(d / 2, d / 2 - 2, d / 2 - 10, face, INK, 5)
    out += ellipse(d / 2, d * 0.32, d * 0.26, d * 0.11, "#fff", None, 0, 'opacity="0.5"')
    return svg(w, h, out)


def bulb(w, h, on):
    """A score light: red until its punch counts, then green."""
    glow = C["lime"] if on else C["red"]
    out = rect(w / 2 - 10, h - 14, 20, 12, 3, C["grey"], INK, 3)
    out += circle(w / 2, h / 2 - 4, w / 2 - 6, glow, INK, 3.5)
    out += ellipse(w / 2 - 5, h / 2 - 10, 6, 4, "#fff", None, 0, 'opacity="0.7"')
    return svg(w, h, out)


def red_mark(w, h):
    """Where to punch: a red ring with a dot, printed on the strap."""
    return svg(w, h, circle(w / 2, h / 2, w / 2 - 5, "none", "#fff", 9) + circle(w / 2, h / 2, w / 2 - 5, "none", C["red"], 6)
               + circle(w / 2, h / 2, 5, C["red"], None, 0))


def punched_hole(w, h):
    return svg(w, h, _hole(w / 2, h / 2, w / 2 - 2))


def press_ram(w, h):
    """The press's ram (shown 1.2 tall): its motor housing above, the long piston below; the
    lowest quarter shows above the collar."""
    out = rect(8, 4, w - 16, h * 0.34, 18, C["orange"], INK, 5)
    out += rect(22, 24, w - 44, 30, 8, shade(C["orange"], 1.3), INK, 3)
    out += circle(w / 2, h * 0.24, 16, C["yellow"], INK, 4)
    out += rect(w / 2 - 26, h * 0.34 - 4, 52, h * 0.66 - 24, 10, C["grey"], INK, 5)
    out += line(w / 2 - 12, h * 0.38, w / 2 - 12, h - 40, "#fff", 5, 'opacity="0.6"')
    out += rect(10, h - 34, w - 20, 30, 10, shade(C["orange"], 0.85), INK, 5)
    return svg(w, h, out)


def press_collar(w, h):
    return svg(w, h, rect(4, 4, w - 8, h - 8, 10, C["orange"], INK, 5) + line(14, 14, w - 14, 14, "#fff", 4, 'opacity="0.5"'))


def press_holder(w, h):
    return svg(w, h, rect(4, 4, w - 8, h - 8, 8, C["grey"], INK, 5) + rect(14, 14, w - 28, h - 28, 4, C["darkgrey"], None, 0))


def press_tip(w, h):
    """The punch: a steel pin with a hollow cutting end (its box is what meets the red marks)."""
    out = path(f"M5,3 H{w - 5} V{h - 14} L{w / 2 + 6},{h - 3} H{w / 2 - 6} L5,{h - 14} Z", C["white"], INK, 4)
    out += line(w / 2 - 4, 8, w / 2 - 4, h - 16, C["grey"], 4)
    return svg(w, h, out)


# --- the buckle bench ---------------------------------------------------------------------------

def bench(w, h):
    """The workbench seen from above: wooden planks and a green cutting mat where the strap lies."""
    out = rect(0, 0, w, h, 0, C["wood"], None, 0)
    out += "".join(line(0, y, w, y, shade(C["wood"], 0.8), 4) for y in range(64, h, 128))
    out += "".join(path(f"M{x},{y} q30,-8 60,0", "none", shade(C["wood"], 0.85), 3)
                   for x in range(40, w, 170) for y in range(30, h, 128))
    out += rect(300, 120, 430, 700, 24, C["green"], INK, 6)
    out += "".join(line(x, 124, x, h, shade(C["green"], 1.25), 2) for x in range(330, 730, 40))
    out += "".join(line(304, y, 726, y, shade(C["green"], 1.25), 2) for y in range(150, h, 40))
    return svg(w, h, out)


def buckle_box(w, h):
    """An open jewellery box: the buckle stands on the velvet of the raised lid (40 above the
    box's middle), the tray in front."""
    out = rect(10, 6, w - 20, 104, 16, C["navy"], INK, 5) + rect(22, 16, w - 44, 84, 10, C["rose"], INK, 3)
    out += rect(4, 100, w - 8, h - 104, 14, C["navy"], INK, 5) + rect(16, 108, w - 32, 18, 6, C["rose"], INK, 3)
    out += circle(w / 2, h - 22, 6, C["gold"], INK, 3)
    return svg(w, h, out)


def _frame_path(kind, w, h):
    """The outer and inner outline of a buckle's frame, in a w x h box."""
    cx, cy = w / 2, h / 2
    if kind == "rect":
        return (f"M10,8 H{w - 10} Q{w - 4},8 {w - 4},14 V{h - 14} Q{w - 4},{h - 8} {w - 10},{h - 8} H10 Q4,{h - 8} 4,{h - 14} "
                f"V14 Q4,8 10,8 Z M30,30 V{h - 30} H{w - 30} V30 Z")
    if kind == "oval":
        return (f"M4,{cy} A{cx - 4},{cy - 6} 0 1 0 {w - 4},{cy} A{cx - 4},{cy - 6} 0 1 0 4,{cy} Z "
                f"M28,{cy} A{cx - 28},{cy - 28} 0 1 1 {w - 28},{cy} A{cx - 28},{cy - 28} 0 1 1 28,{cy} Z")
    if kind == "round":
        r = min(cx, cy) - 4
        return (f"M{cx - r},{cy} A{r},{r} 0 1 0 {cx + r},{cy} A{r},{r} 0 1 0 {cx - r},{cy} Z "
                f"M{cx - r + 22},{cy} A{r - 22},{r - 22} 0 1 1 {cx + r - 22},{cy} A{r - 22},{r - 22} 0 1 1 {cx - r + 22},{cy} Z")
    raise ValueError(kind)


BUCKLES = {
    1: ("rect", C["gold"]), 2: ("oval", "#d5dde8"), 3: ("heart", C["pink"]),
    4: ("star", C["gold"]), 5: ("gems", C["sky"]), 6: ("round", "#d08a4a"),
}


def buckle(w, h, n):
    """A belt buckle for a strap running up and down through it: the frame, the bar the strap
    folds over and the prong along the strap."""
    kind, colour = BUCKLES[n]
    cx, cy = w / 2, h / 2
    prong = rect(cx - 5, 10, 10, h - 20, 4, shade(colour, 0.8), INK, 3)
    bar = rect(16, cy - 7, w - 32, 14, 6, shade(colour, 0.85), INK, 3)
    if kind in ("rect", "oval", "round"):
        out = path(_frame_path(kind, w, h), colour, INK, 5, 'fill-rule="evenodd"')
        out += bar + prong
        out += gloss(10, 8, w - 20, 30, 12, 0.35)
    elif kind == "heart":   # a plate buckle: the strap hooks on behind it
        out = heart(cx, cy - 4, 62, colour, INK, 5) + heart(cx, cy - 4, 34, shade(colour, 1.4), INK, 3)
        out += ellipse(cx - 28, cy - 34, 11, 7, "#fff", None, 0, 'opacity="0.6"')
    elif kind == "star":
        out = star(cx, cy + 4, 64, colour, INK, 5, 0.5) + star(cx, cy + 4, 32, shade(colour, 1.35), INK, 3, 0.5)
    else:  # a square frame set with gems
        out = path(_frame_path("rect", w, h), colour, INK, 5, 'fill-rule="evenodd"') + bar + prong
        for x, y, gem in ((18, 18, C["red"]), (w - 18, 18, C["lime"]), (18, h - 18, C["yellow"]), (w - 18, h - 18, C["violet"])):
            out += poly([(x, y - 9), (x + 9, y), (x, y + 9), (x - 9, y)], gem, INK, 2.5)
    return svg(w, h, out)


def scissors(w, h):
    """A pair of scissors lying open on the bench."""
    cx, cy = w / 2, h / 2
    blades = (poly([(cx - 4, cy - 6), (w - 8, 10), (cx + 8, cy + 4)], C["grey"], INK, 4)
              + poly([(cx - 4, cy + 4), (w - 6, cy - 4), (cx + 6, cy + 12)], shade(C["grey"], 1.2), INK, 4))
    handles = "".join(circle(x, y, 18, "none", C["red"], 10) + circle(x, y, 23, "none", INK, 2.5) + circle(x, y, 13, "none", INK, 2.5)
                      for x, y in ((cx - 34, cy + 20), (cx - 10, cy + 44)))
    arms = line(cx - 20, cy + 8, cx, cy, C["red"], 9) + line(cx - 4, cy + 30, cx, cy, C["red"], 9)
    return svg(w, h, blades + arms + handles + circle(cx, cy, 6, C["gold"], INK, 3))


def leather_roll(w, h):
    """A roll of leather lying on the bench."""
    r = min(w, h) * 0.36
    out = rect(w * 0.45, h / 2 - r, w * 0.5, 2 * r, 6, C["brown"], INK, 5)
    out += circle(w * 0.45, h / 2, r, shade(C["brown"], 1.2), INK, 5)
    out += "".join(circle(w * 0.45, h / 2, r * f, "none", shade(C["brown"], 0.7), 3) for f in (0.72, 0.46, 0.22))
    return svg(w, h, out)


def hex_bolt(w, h):
    cx = w / 2
    head = poly([(cx - 38, 30), (cx - 20, 6), (cx + 20, 6), (cx + 38, 30), (cx + 20, 54), (cx - 20, 54)], C["grey"], INK, 5)
    shaft = rect(cx - 15, 50, 30, h - 58, 6, shade(C["grey"], 1.2), INK, 5)
    thread = "".join(line(cx - 15, y, cx + 15, y - 8, INK, 3) for y in range(72, h - 10, 12))
    return svg(w, h, shaft + thread + head)


def sewing_button(w, h, n):
    colour = C["pink"] if n == 1 else C["blue"]
    r = min(w, h) / 2 - 5
    out = circle(w / 2, h / 2, r, colour, INK, 5) + circle(w / 2, h / 2, r * 0.7, shade(colour, 0.85), INK, 3)
    out += "".join(circle(w / 2 + dx, h / 2 + dy, 6, INK, None, 0) for dx, dy in ((-11, -11), (11, -11), (-11, 11), (11, 11)))
    return svg(w, h, out)


def screw(w, h):
    r = min(w, h) / 2 - 4
    return svg(w, h, circle(w / 2, h / 2, r, C["grey"], INK, 4) + line(w / 2 - r * 0.6, h / 2 + r * 0.3, w / 2 + r * 0.6, h / 2 - r * 0.3, INK, 5))


# --- the keychain board -----------------------------------------------------------------------

def wood_board(w, h):
    """The wooden board the finished belt lies on."""
    out = rect(8, 16, w - 16, h - 20, 34, shade(C["wood"], 0.7), INK, 6)
    out += rect(8, 6, w - 16, h - 24, 34, C["wood"], INK, 6)
    out += "".join(line(30, y, w - 30, y, shade(C["wood"], 0.85), 4) for y in range(60, h - 30, 70))
    out += "".join(path(f"M{x},{y} q40,-14 80,0", "none", shade(C["wood"], 0.8), 3)
                   for x in range(60, w - 100, 190) for y in range(90, h - 40, 140))
    return svg(w, h, out)


def _charm(n, sw):
    """The keychains' ten charms, each in a 100 x 100 box."""
    if n == 1:
        return heart(50, 50, 42, C["red"], INK, sw) + ellipse(34, 34, 9, 6, "#fff", None, 0, 'opacity="0.6"')
    if n == 2:
        return star(50, 54, 44, C["yellow"], INK, sw)
    if n == 3:   # a teddy bear's face
        return (circle(24, 28, 14, C["brown"], INK, sw) + circle(76, 28, 14, C["brown"], INK, sw)
                + circle(50, 56, 36, C["brown"], INK, sw) + ellipse(50, 68, 16, 12, C["lightwood"], INK, sw * 0.7)
                + circle(38, 50, 5, INK, None, 0) + circle(62, 50, 5, INK, None, 0) + circle(50, 64, 5, INK, None, 0))
    if n == 4:   # a flower
        out = ""
        for i in range(6):
            a = math.radians(i * 60)
            out += circle(50 + 24 * math.cos(a), 52 + 24 * math.sin(a), 17, C["pink"], INK, sw)
        return out + circle(50, 52, 14, C["yellow"], INK, sw)
    if n == 5:   # a fish
        return (poly([(78, 52), (98, 30), (98, 74)], C["orange"], INK, sw) + ellipse(46, 52, 38, 26, C["sky"], INK, sw)
                + circle(28, 46, 5, INK, None, 0) + path("M52,36 Q60,52 52,68", "none", INK, sw * 0.6))
    if n == 6:   # a cat's face
        return (poly([(18, 40), (22, 6), (46, 26)], C["orange"], INK, sw) + poly([(82, 40), (78, 6), (54, 26)], C["orange"], INK, sw)
                + circle(50, 54, 38, C["orange"], INK, sw) + circle(36, 50, 5, INK, None, 0) + circle(64, 50, 5, INK, None, 0)
                + poly([(45, 62), (55, 62), (50, 68)], C["pink"], INK, sw * 0.5)
                + line(14, 64, 34, 66, INK, sw * 0.5) + line(86, 64, 66, 66, INK, sw * 0.5))
    if n == 7:   # a cupcake
        return (path("M22,56 L78,56 L68,94 L32,94 Z", C["sky"], INK, sw)
                + path("M18,58 Q14,30 36,28 Q44,8 62,22 Q86,22 82,58 Z", C["pink"], INK, sw)
                + circle(50, 14, 8, C["red"], INK, sw * 0.7))
    if n == 8:   # a ball
        return (circle(50, 52, 40, "#fff", INK, sw) + poly(star_points(50, 52, 14, 14, 5), INK, None, 0)
                + "".join(line(50 + 14 * math.cos(math.radians(a)), 52 + 14 * math.sin(math.radians(a)),
                               50 + 40 * math.cos(math.radians(a)), 52 + 40 * math.sin(math.radians(a)), INK, sw * 0.6)
                          for a in (-90, -18, 54, 126, 198)))
    if n == 9:   # a crescent moon
        return path("M62,12 A40,40 0 1 0 88,74 A32,32 0 1 1 62,12 Z", C["lemon"], INK, sw) + star(34, 30, 10, C["yellow"], INK, sw * 0.6)
    # a crown
    return (path("M12,80 L16,28 L34,50 L50,18 L66,50 L84,28 L88,80 Z", C["gold"], INK, sw)
            + rect(12, 76, 76, 14, 4, shade(C["gold"], 0.85), INK, sw)
            + circle(50, 60, 7, C["red"], INK, sw * 0.6) + circle(30, 64, 5, C["sky"], INK, sw * 0.6) + circle(70, 64, 5, C["lime"], INK, sw * 0.6))


def _placed_charm(n, x, y, size, sw=5):
    s = size / 100.0
    return group(_charm(n, sw / s), transform=f"translate({x:g},{y:g}) scale({s:g})")


def keychain(w, h, n):
    """A keychain hanging from its ring (the top twentieth: the scene hangs it by anchor
    (0.5, 0.95)), a short chain and its charm."""
    cx = w / 2
    ring = circle(cx, h * 0.05, 9, "none", C["grey"], 6) + circle(cx, h * 0.05, 9, "none", INK, 1.5)
    links = "".join(ellipse(cx, y, 5, 8, "none", C["grey"], 4) + ellipse(cx, y, 5, 8, "none", INK, 1.2)
                    for y in range(int(h * 0.05) + 16, int(h * 0.45), 13))
    return svg(w, h, links + ring + _placed_charm(n, 5, h * 0.45, w - 10))


def keychain_icon(w, h, n):
    """The list icon of keychain n: its charm with a little ring."""
    return svg(w, h, circle(w / 2, 9, 6, "none", C["grey"], 4) + _placed_charm(n, 8, 14, w - 16, 4))


def GROUPS(one, family, Group, CANVAS):
    machine = [
        one("belt_iped_bg.png", CANVAS, machine_room,
            "punching room: the conveyor bed under the strap (y 338), the screen behind the board, the lights' panel"),
        one("black.png", CANVAS, vignette, "soft dark edge over every panel and the photo, (512, 384)"),
        one("pnl1_iped_2.png", (1000, 64), conveyor_liner,
            "conveyor band at (127, 338), anchor (0.1, 0.5); under the strap, 64 high like it"),
        *[one(f"pnl1_iped_roll{k}.png", (560, 160), roll,
              f"the roll at (512, 240), frame {k}; its top (320) meets a swatch dropped on the strap", frame=k) for k in (1, 2)],
        one("pnl1_great.png", (250, 90), verdict, "verdict of a punch that counts, in the board's window", good=True),
        one("pnl1_misss.png", (250, 90), verdict, "verdict of a missed punch", good=False),
        one("pnl1_light.png", (320, 150), display_board, "display board at (500, 588); its window shows the verdict"),
        one("pnl1_belt_btn_panel.png", (780, 150), material_shelf,
            "material shelf at (512, 667); the swatches (y 664, 88 high at 0.8) stand on its plank"),
        family("pnl1_belt_long_%d.png", range(1, 7), (2048, 64), belt_long,
               "long strap, anchor (0, 0.5): starts 205 left of the canvas and still reaches the right edge 800 units on"),
        family("pnl1_belt_btn_move%d.png", range(1, 7), (110, 110), belt_coil,
               "material swatch: 88 wide at 0.8, 120 apart on the shelf; dropped when its box meets the roll's"),
        one("pnl_switch_stand.png", (200, 170), switch_stand, "the switch's box at (849, 151)"),
        one("pnl_switch_red.png", (130, 130), switch_button, "machine switch at (850, 150): the press's tap area", on=False),
        one("pnl_switch_green.png", (130, 130), switch_button, "the switch from a press until the belt runs", on=True),
        one("pnl1_lightBottom_red.png", (44, 44), bulb, "score light, 50 apart from (55, 147)", on=False),
        one("pnl1_lightBottom_green.png", (44, 44), bulb, "score light of a punch that counted", on=True),
        one("pnl1_red_hint.png", (40, 40), red_mark,
            "red mark, 145 apart on the strap: counts when the 28-wide tip overlaps it (within 34 of its middle)"),
        one("pnl1_hole.png", (26, 26), punched_hole, "punched hole, laid under the punch at (191, 344)"),
        one("pnl1_machine_1.png", (130, 400), press_ram, "press ram at (190, 691) x 1.2 high: down to 451, 351 in a stroke"),
        one("pnl1_machine_2.png", (90, 40), press_collar, "press collar at (190, 456), under the ram"),
        one("pnl1_machine_3.png", (56, 40), press_holder, "punch holder at (192, 432)"),
        one("pnl1_machine_4.png", (28, 50), press_tip,
            "punch tip at (193, 394): its box (179 to 207) is tested against the marks, 40 lower in a stroke"),
    ]
    buckles = [
        one("pnl2_bg_iped.png", CANVAS, bench, "buckle bench: planks and the cutting mat the strap lies on"),
        one("pnl2_box.png", (160, 170), buckle_box, "jewellery box; its buckle stands on the lid, 40 above its middle"),
        family("pnl2_belt_%d.png", range(1, 7), (110, 1200), belt_upright,
               "upright strap at (525, -50), anchor (0.5, 0.65): its top end at y 370 under the buckle's place"),
        family("pnl2_belt_large_lock%d.png", range(1, 7), (170, 130), buckle,
               "buckle: 0.65 on its box, 1.0 held (meets the strap's box only near it), 0.7 turned on the loop"),
        one("pnl2_cut.png", (140, 140), scissors, "scissors on the bench at (94, 621)"),
        one("pnl2_roll.png", (140, 140), leather_roll, "roll of leather at (51, 143)"),
        one("pnl2_bolt.png", (90, 140), hex_bolt, "bolt at (992, 640)"),
        family("pnl2_button%d.png", range(1, 3), (90, 90), sewing_button, "sewing buttons at (914, 613) and (939, 171)"),
        one("pnl2_skrew.png", (40, 40), screw, "screws about (920, 650)"),
    ]
    keychains = [
        one("pnl3_wood.png", (640, 380), wood_board, "board at (540, 274) under the finished belt"),
        family("pnl3_belt_%d.png", range(1, 7), (520, 300), belt_loop,
               "finished loop at (528, 365): front band under the buckle (530, 335), keeper at (668, 405)"),
        family("pnl3_kichan_move%d.png", range(1, 11), (110, 200), keychain,
               "keychain hung by anchor (0.5, 0.95) from (668, 405)"),
        family("pnl3_kichan%d.png", range(1, 11), (90, 90), keychain_icon, "keychain icon at (55, 55) on its list button"),
    ]
    return [Group("Belt machine", *machine), Group("Belt buckle bench", *buckles), Group("Belt keychain board", *keychains)]
