"""The gift table: the room, the shelf things that jump when tapped, the open gift box and its
lid, eighteen toys, the hanging cards (papers, ribbons, tags) and what each puts on the box.

The box parts share one 300 x 260 frame centred where the scene puts them, (512, 280): the back
wall and the inside (drawn behind the toys), the front panel (drawn in front of them), and the
wrapping overlays (paper, ribbon) that cover the closed box.
"""

import math

from .kit import (C, INK, circle, ellipse, gloss, group, heart, line, path, poly, rect, shade,
                  star, svg)
from . import kit

# --- the room ------------------------------------------------------------------------------


def room(w, h):
    wall = rect(0, 0, w, h, 0, "#ffe3ef", None, 0)
    stripes = "".join(rect(x, 0, 36, h * 0.62, 0, "#ffd0e3", None, 0) for x in range(0, w, 72))
    bunting = path(f"M0,60 Q{w / 2},140 {w},60", "none", INK, 4)
    flags = ""
    for i in range(1, 16):
        t = i / 16
        x = t * w
        y = 60 + 80 * (1 - (2 * t - 1) ** 2)
        colour = (C["yellow"], C["sky"], C["lime"], C["pink"])[i % 4]
        flags += poly([(x - 18, y - 2), (x + 18, y - 2), (x, y + 34)], colour, INK, 3)
    shelf = rect(80, 300, 330, 24, 6, C["wood"], INK, 5) + rect(100, 324, 20, 40, 4, shade(C["wood"], 0.8), INK, 4) \
        + rect(370, 324, 20, 40, 4, shade(C["wood"], 0.8), INK, 4)
    table = (rect(-10, h * 0.56, w + 20, h * 0.46, 0, C["lightwood"], INK, 5)
             + "".join(line(0, h * 0.56 + y, w, h * 0.56 + y, shade(C["lightwood"], 0.88), 4)
                       for y in (70, 150, 230, 300)))
    window = (rect(620, 120, 240, 190, 18, C["glass"], INK, 6) + line(740, 120, 740, 310, INK, 5)
              + line(620, 215, 860, 215, INK, 5) + circle(680, 170, 26, C["yellow"], None, 0, 'opacity="0.7"'))
    return svg(w, h, wall + stripes + window + bunting + flags + shelf + table)


def shelf_box(w, h):
    body = rect(8, 30, w - 16, h - 38, 12, C["sky"], INK, 5)
    lid = rect(2, 14, w - 4, 30, 10, shade(C["sky"], 0.8), INK, 5)
    dots = "".join(circle(x, y, 7, "#fff", None, 0) for x, y in ((40, 80), (90, 110), (140, 76), (170, 120)))
    return svg(w, h, body + dots + lid + gloss(8, 30, w - 16, h - 38, 12))


def coin(w, h):
    return svg(w, h, circle(w / 2, h / 2, w / 2 - 4, C["gold"], INK, 4)
               + circle(w / 2, h / 2, w / 2 - 12, shade(C["gold"], 1.25), INK, 2.5)
               + star(w / 2, h / 2, w * 0.2, C["gold"], INK, 2))


def button_jar(w, h):
    jar = rect(10, 16, w - 20, h - 20, 14, C["glass"], INK, 4, 'opacity="0.95"')
    lid = rect(6, 6, w - 12, 16, 6, C["rose"], INK, 4)
    buttons = ""
    for i, (x, y, c) in enumerate(((24, 40, C["red"]), (46, 34, C["yellow"]), (32, 56, C["green"]),
                                   (56, 54, C["violet"]), (44, 46, C["orange"]))):
        buttons += circle(x, y, 8, c, INK, 2.5) + circle(x - 2, y, 1.5, INK, None, 0) + circle(x + 2, y, 1.5, INK, None, 0)
    return svg(w, h, jar + buttons + lid)


def bow(w, h, colour=C["rose"]):
    cx, cy = w / 2, h / 2
    loops = (path(f"M{cx},{cy} Q{cx - 30},{cy - 24} {cx - 26},{cy + 4} Q{cx - 20},{cy + 20} {cx},{cy} Z", colour, INK, 3.5)
             + path(f"M{cx},{cy} Q{cx + 30},{cy - 24} {cx + 26},{cy + 4} Q{cx + 20},{cy + 20} {cx},{cy} Z", colour, INK, 3.5))
    return svg(w, h, loops + circle(cx, cy, 6, shade(colour, 0.8), INK, 3))


def shadow(w, h):
    return svg(w, h, ellipse(w / 2, h / 2, w / 2 - 2, h / 2 - 2, INK, None, 0, 'opacity="0.22"'))


def ribbon_roll(w, h):
    side = ellipse(w * 0.32, h / 2, w * 0.2, h / 2 - 6, shade(C["pink"], 0.8), INK, 4)
    body = rect(w * 0.32, 6, w * 0.52, h - 12, 0, C["pink"], None, 0)
    edges = line(w * 0.32, 6, w * 0.84, 6, INK, 4) + line(w * 0.32, h - 6, w * 0.84, h - 6, INK, 4)
    face = ellipse(w * 0.84, h / 2, w * 0.14, h / 2 - 6, C["pink"], INK, 4) + ellipse(w * 0.84, h / 2, w * 0.05, h * 0.14, "#fff", INK, 3)
    stripes = "".join(line(w * x, 10, w * x, h - 10, "#fff", 4) for x in (0.45, 0.6, 0.75))
    tail = path(f"M{w * 0.32},{h - 8} Q{w * 0.12},{h + 2} {w * 0.04},{h - 14}", "none", C["pink"], 6)
    return svg(w, h, side + body + stripes + edges + face + tail)


def yarn_ball(w, h, colour):
    r = w / 2 - 4
    out = circle(w / 2, h / 2, r, colour, INK, 4)
    for i in range(4):
        out += path(f"M{w / 2 - r * 0.9},{h / 2 - r * 0.5 + i * r * 0.35} Q{w / 2},{h / 2 - r * 0.9 + i * r * 0.5} "
                    f"{w / 2 + r * 0.9},{h / 2 - r * 0.3 + i * r * 0.35}", "none", shade(colour, 0.75), 3)
    return svg(w, h, out)


def scissors(w, h):
    blades = (path(f"M{w * 0.35},{h * 0.5} L{w - 6},{h * 0.2} L{w * 0.4},{h * 0.58} Z", C["grey"], INK, 3.5)
              + path(f"M{w * 0.35},{h * 0.5} L{w - 6},{h * 0.8} L{w * 0.4},{h * 0.42} Z", shade(C["grey"], 1.2), INK, 3.5))
    handles = (ellipse(w * 0.18, h * 0.28, w * 0.14, h * 0.2, "none", C["red"], 8)
               + ellipse(w * 0.18, h * 0.72, w * 0.14, h * 0.2, "none", C["red"], 8))
    return svg(w, h, blades + handles + circle(w * 0.37, h * 0.5, 4, C["darkgrey"], INK, 2))


def target(w, h):
    """The little round mark the lid (and in the booth, the tape) is aimed at."""
    return svg(w, h, circle(w / 2, h / 2, w / 2 - 3, C["lime"], INK, 4)
               + circle(w / 2, h / 2, w / 4, "#fff", INK, 3))


# --- the gift box ---------------------------------------------------------------------------

BOX = (300, 260)
BODY = (40, 150, 220, 100)   # x, y, w, h of the box's front panel in the frame


def box_back(w, h):
    x, y, bw, bh = BODY
    wall = rect(x + 6, y - 44, bw - 12, 70, 10, shade(C["gold"], 0.75), INK, 5)
    inside = rect(x + 16, y - 30, bw - 32, 60, 8, shade(C["gold"], 0.45), None, 0)
    return svg(w, h, wall + inside)


def box_front(w, h):
    x, y, bw, bh = BODY
    panel = rect(x, y, bw, bh, 12, C["gold"], INK, 5)
    stars = "".join(star(px, py, 12, "#fff", INK, 2.5) for px, py in ((x + 50, y + 50), (x + 160, y + 90), (x + 110, y + 40)))
    return svg(w, h, panel + stars + gloss(x, y, bw, bh, 12, 0.3))


def box_shadow(w, h):
    return svg(w, h, ellipse(w / 2, h / 2, w / 2 - 4, h / 2 - 4, INK, None, 0, 'opacity="0.2"'))


def lid(w, h):
    top = rect(8, 20, w - 16, h - 28, 14, shade(C["gold"], 0.9), INK, 5)
    rim = rect(2, 10, w - 4, 26, 12, C["gold"], INK, 5)
    return svg(w, h, top + rim + gloss(2, 10, w - 4, 26, 12) + star(w / 2, h * 0.66, 12, "#fff", INK, 2.5))


PAPERS = [C["pink"], C["sky"], C["lime"], C["violet"], C["orange"], C["mint"]]
RIBBONS = [C["red"], C["yellow"], C["blue"], C["rose"], C["green"], C["purple"]]
TAGS = [C["yellow"], C["pink"], C["sky"], C["lime"], C["lilac"], C["coral"]]


def _pattern(n, x, y, w, h, base):
    """Paper pattern n (dots, stripes, hearts, stars, checks, waves) over a rectangle."""
    mark = shade(base, 1.45)
    out = ""
    if n == 1:
        out = "".join(circle(px, py, 8, mark, None, 0) for px in range(int(x) + 18, int(x + w), 36)
                      for py in range(int(y) + 18, int(y + h), 36))
    elif n == 2:
        out = "".join(rect(px, y, 14, h, 0, mark, None, 0) for px in range(int(x) + 8, int(x + w), 34))
    elif n == 3:
        out = "".join(heart(px, py, 9, mark, None, 0) for px in range(int(x) + 20, int(x + w), 40)
                      for py in range(int(y) + 20, int(y + h), 40))
    elif n == 4:
        out = "".join(star(px, py, 11, mark, None, 0) for px in range(int(x) + 20, int(x + w), 40)
                      for py in range(int(y) + 18, int(y + h), 38))
    elif n == 5:
        out = "".join(rect(px, py, 20, 20, 0, mark, None, 0) for px in range(int(x), int(x + w), 40)
                      for py in range(int(y), int(y + h), 40)) + "".join(
            rect(px + 20, py + 20, 20, 20, 0, mark, None, 0) for px in range(int(x), int(x + w), 40)
            for py in range(int(y), int(y + h), 40))
    else:
        out = "".join(path(f"M{x},{py} q15,-10 30,0 t30,0 t30,0 t30,0 t30,0 t30,0 t30,0 t30,0", "none", mark, 6)
                      for py in range(int(y) + 16, int(y + h), 30))
    return out


def wrapped_box(w, h, n):
    """The closed box in paper n: the lid and the body covered, the pattern clipped to them."""
    base = PAPERS[n - 1]
    x, y, bw, bh = BODY
    clip = (f'<clipPath id="wrap{n}"><rect x="{x}" y="{y - 40}" width="{bw}" height="{bh + 40}" rx="12"/>'
            f'</clipPath>')
    body = rect(x, y - 40, bw, bh + 40, 12, base, None, 0) + group(_pattern(n, x, y - 40, bw, bh + 40, base),
                                                                   extra=f'clip-path="url(#wrap{n})"')
    outline = rect(x, y - 40, bw, bh + 40, 12, "none", INK, 5) + line(x, y, x + bw, y, INK, 4)
    return svg(w, h, clip + body + outline + gloss(x, y - 40, bw, 40, 12, 0.35))


def ribbon_cross(w, h, n):
    colour = RIBBONS[n - 1]
    x, y, bw, bh = BODY
    cx = x + bw / 2
    band = rect(cx - 14, y - 40, 28, bh + 40, 0, colour, INK, 4) + rect(x, y + bh / 2 - 14, bw, 28, 0, colour, INK, 4)
    knot_y = y - 40
    loops = (path(f"M{cx},{knot_y} Q{cx - 70},{knot_y - 60} {cx - 60},{knot_y} Q{cx - 50},{knot_y + 24} {cx},{knot_y} Z",
                  colour, INK, 4)
             + path(f"M{cx},{knot_y} Q{cx + 70},{knot_y - 60} {cx + 60},{knot_y} Q{cx + 50},{knot_y + 24} {cx},{knot_y} Z",
                    colour, INK, 4)
             + circle(cx, knot_y, 12, shade(colour, 0.8), INK, 4))
    return svg(w, h, band + loops)


def tag(w, h, n):
    colour = TAGS[n - 1]
    card = path(f"M18,6 L{w - 6},6 L{w - 6},{h - 6} L18,{h - 6} L4,{h / 2} Z", colour, INK, 4)
    hole = circle(18, h / 2, 5, "#fff", INK, 2.5)
    sign = (heart, star, heart, star, heart, star)[n - 1]
    mark = sign(w * 0.6, h / 2, h * 0.22, "#fff", INK, 2.5) if sign is star else sign(w * 0.6, h / 2 - 2, h * 0.2, "#fff", INK, 2.5)
    return svg(w, h, card + hole + mark)


# --- the toys -------------------------------------------------------------------------------


def _teddy(c):
    return (circle(28, 26, 12, c, INK, 4) + circle(72, 26, 12, c, INK, 4) + circle(50, 42, 26, c, INK, 4)
            + ellipse(50, 80, 26, 20, c, INK, 4) + ellipse(50, 50, 11, 8, shade(c, 1.4), INK, 3)
            + circle(40, 38, 3.5, INK, None, 0) + circle(60, 38, 3.5, INK, None, 0) + circle(50, 47, 3.5, INK, None, 0))


def _duck(c):
    return (ellipse(48, 70, 36, 22, c, INK, 4) + circle(62, 38, 18, c, INK, 4)
            + path("M78,38 L96,44 L78,50 Z", C["orange"], INK, 3) + circle(66, 33, 3.5, INK, None, 0)
            + path("M26,62 Q44,54 52,68", "none", shade(c, 0.8), 4))


def _car(c):
    return (path("M6,66 L12,46 L30,44 L40,28 L70,28 L82,46 L94,50 L94,68 Z", c, INK, 4)
            + rect(44, 32, 22, 14, 3, C["glass"], INK, 3) + circle(28, 70, 11, INK, None, 0)
            + circle(74, 70, 11, INK, None, 0) + circle(28, 70, 4, C["grey"], None, 0) + circle(74, 70, 4, C["grey"], None, 0))


def _robot(c):
    return (rect(28, 14, 44, 32, 8, c, INK, 4) + line(50, 14, 50, 4, INK, 3) + circle(50, 4, 4, C["red"], INK, 2)
            + circle(40, 30, 5, "#fff", INK, 2.5) + circle(60, 30, 5, "#fff", INK, 2.5)
            + rect(24, 50, 52, 34, 8, shade(c, 0.85), INK, 4) + rect(40, 58, 20, 12, 3, C["yellow"], INK, 2.5)
            + rect(30, 84, 12, 12, 3, c, INK, 3) + rect(58, 84, 12, 12, 3, c, INK, 3))


def _ball(c):
    return (circle(50, 52, 40, c, INK, 4) + path("M12,44 Q50,64 88,44", "none", "#fff", 8)
            + path("M50,12 Q34,52 50,92", "none", "#fff", 6) + circle(50, 52, 40, "none", INK, 4))


def _rocket(c):
    return (path("M50,4 Q72,26 70,64 L30,64 Q28,26 50,4 Z", c, INK, 4) + circle(50, 34, 9, C["glass"], INK, 3)
            + poly([(30, 50), (14, 74), (30, 70)], C["red"], INK, 3) + poly([(70, 50), (86, 74), (70, 70)], C["red"], INK, 3)
            + path("M38,64 L50,94 L62,64 Z", C["orange"], INK, 3))


def _doll(c):
    return (circle(50, 26, 18, C["skin"], INK, 4) + path("M32,24 Q34,4 50,6 Q66,4 68,24 Q58,14 50,16 Q40,14 32,24 Z", C["hair"], INK, 3)
            + path("M34,46 L66,46 L80,92 L20,92 Z", c, INK, 4) + circle(44, 26, 2.5, INK, None, 0)
            + circle(56, 26, 2.5, INK, None, 0) + path("M44,34 Q50,38 56,34", "none", INK, 2.5))


def _drum(c):
    return (rect(18, 36, 64, 48, 6, c, INK, 4) + ellipse(50, 36, 32, 10, "#fff", INK, 4)
            + path("M18,44 L34,80 L50,44 L66,80 L82,44", "none", C["gold"], 4)
            + line(30, 8, 46, 30, C["wood"], 5) + line(70, 8, 54, 30, C["wood"], 5))


def _boat(c):
    return (path("M10,66 L90,66 L76,88 L24,88 Z", c, INK, 4) + line(50, 66, 50, 10, INK, 4)
            + poly([(52, 12), (52, 60), (84, 60)], "#fff", INK, 3) + poly([(48, 20), (48, 60), (22, 60)], C["yellow"], INK, 3))


TOYS = [_teddy, _duck, _car, _robot, _ball, _rocket, _doll, _drum, _boat]
TOY_COLOURS = [C["wood"], C["yellow"], C["red"], C["sky"], C["pink"], C["lilac"], C["lime"], C["coral"], C["blue"],
               C["brown"], C["lemon"], C["green"], C["violet"], C["orange"], C["teal"], C["rose"], C["mint"], C["purple"]]


def toy(w, h, n):
    shape = TOYS[(n - 1) % len(TOYS)]
    return svg(w, h, group(shape(TOY_COLOURS[n - 1]), transform=f"scale({w / 100:g},{h / 100:g})"))


# --- the cards --------------------------------------------------------------------------------


def thread(w, h):
    return svg(w, h, path(f"M0,{h * 0.3} Q{w / 2},{h * 0.6} {w},{h * 0.3}", "none", C["brown"], 9)
               + "".join(circle(x, h * 0.3 + (h * 0.15) * (1 - (2 * x / w - 1) ** 2), 8, C["red"], INK, 3)
                         for x in range(70, w, 140)))


def card(w, h):
    body = rect(6, 16, w - 12, h - 22, 14, "#fff", INK, 4)
    clip = rect(w / 2 - 12, 2, 24, 26, 5, C["darkgrey"], INK, 3)
    return svg(w, h, body + rect(14, 24, w - 28, h - 38, 10, C["cream"], None, 0) + clip)


def paper_swatch(w, h, n):
    base = PAPERS[n - 1]
    clip = f'<clipPath id="sw{n}"><rect x="6" y="6" width="{w - 12}" height="{h - 12}" rx="10"/></clipPath>'
    return svg(w, h, clip + rect(6, 6, w - 12, h - 12, 10, base, None, 0)
               + group(_pattern(n, 6, 6, w - 12, h - 12, base), extra=f'clip-path="url(#sw{n})"')
               + rect(6, 6, w - 12, h - 12, 10, "none", INK, 4))


def ribbon_swatch(w, h, n):
    colour = RIBBONS[n - 1]
    cx, cy = w / 2, h / 2
    return svg(w, h, path(f"M{cx},{cy} Q{cx - 44},{cy - 38} {cx - 38},{cy + 4} Q{cx - 30},{cy + 26} {cx},{cy} Z", colour, INK, 4)
               + path(f"M{cx},{cy} Q{cx + 44},{cy - 38} {cx + 38},{cy + 4} Q{cx + 30},{cy + 26} {cx},{cy} Z", colour, INK, 4)
               + path(f"M{cx - 6},{cy + 6} L{cx - 20},{h - 6} M{cx + 6},{cy + 6} L{cx + 20},{h - 6}", "none", colour, 8)
               + circle(cx, cy, 9, shade(colour, 0.8), INK, 3))


def GROUPS(one, family, Group, CANVAS):
    return [
        Group("Gift table: room and shelf things",
              one("ph10_bg.png", CANVAS, room, "background, x 1.3"),
              one("ph10_box.png", (200, 130), shelf_box, "shelf box at (272, 383), never reacts"),
              one("ph10_coin.png", (46, 46), coin, "coin at (320, 345), jumps"),
              one("ph10_objects.png", (80, 76), button_jar, "button jar at (231, 353), jumps"),
              one("ph10_bow.png", (70, 44), bow, "bow at (278, 358), jumps"),
              one("ph10_roll_shadow.png", (96, 28), shadow, "roll shadows at (222, 275) and (167, 243)"),
              one("ph10_roll.png", (110, 70), ribbon_roll, "ribbon rolls at (247, 274) and (191, 243), jump"),
              one("ph10_shdow_ball.png", (64, 20), shadow, "ball shadows at (628, 300) and (678, 299)"),
              one("ph10_ball1.png", (62, 62), yarn_ball, "yarn ball at (646, 336), jumps", colour=C["violet"]),
              one("ph10_ball2.png", (62, 62), yarn_ball, "yarn ball at (713, 342), jumps", colour=C["teal"]),
              one("ph10_shdow_cutter.png", (120, 22), shadow, "scissors' shadow at (826, 271)"),
              one("ph10_cutter.png", (120, 64), scissors, "scissors at (832, 271), jump"),
              one("close.png", (60, 60), target,
                  "aiming mark: the gift lid's target at (512, 345) x 0.6, the booth's start and end marks; "
                  "hidden, the shoe nails' targets (30 x 54 at 0.5 x 0.9, 30 x 48 at 0.5 x 0.8) and the "
                  "bow's four overlapping 60 x 60 tap areas"),
              ),
        Group("Gift table: the box (one 300 x 260 frame at (512, 280))",
              one("ph10_box_sdhow.png", (320, 60), box_shadow, "shadow under the box at (512, 150)"),
              one("ph10_box_back.png", BOX, box_back, "the open box's back and inside, behind the toys"),
              one("ph10_box_front.png", BOX, box_front, "the box's front, in front of the toys (z 1)"),
              one("ph10_box_top.png", (260, 90), lid, "the lid, starts at (755, 160)"),
              family("ph10_main_box_%d.png", range(1, 7), BOX, wrapped_box, "paper overlays of the closed box"),
              family("ph10_main_ribbon_%d.png", range(1, 7), BOX, ribbon_cross, "ribbon overlays"),
              family("ph10_main_tag_%d.png", range(1, 7), (90, 60), tag, "tag overlays at (565, 235)"),
              family("ph10_obj%d.png", range(1, 19), (110, 110), toy,
                     "toys: teddy, duck, car, robot, ball, rocket, doll, drum, boat in two colours each"),
              ),
        Group("Gift table: the hanging cards",
              one("ph10_thread.png", (900, 60), thread, "card thread, (512, 1000) to (512, 610), x 1.3"),
              one("ph10_page.png", (124, 170), card, "card, anchored at its top middle, slots 140 apart at y 635"),
              family("ph10_panel_box_%d.png", range(1, 7), (90, 90), paper_swatch, "paper card pictures"),
              family("ph10_panel_ribbon_%d.png", range(1, 7), (90, 90), ribbon_swatch, "ribbon card pictures"),
              family("ph10_panel_tag_%d.png", range(1, 7), (90, 60), tag, "tag card pictures"),
              ),
    ]
