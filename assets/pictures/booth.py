"""The measuring booth behind the fitting room: the booth and its curtains, the turning arrows,
the instruction panel with a picture of each measure, the tape measure (case, tape, dish and
counter), the dotted guides of the five measures and the result panel.

The tape "ph15_tape_move.png" is 540 tall: stretched over a distance d its vertical scale is
d / 510 and the counter reads scale x 150, so the arm spread (340 units between its marks) reads
about 100 and the height (485 units) about 143; at rest (scale 0.25) it reads 37.
"""

from .kit import C, INK, circle, ellipse, gloss, group, line, path, poly, rect, shade, star, svg, text
from . import kit

VELVET = "#d64161"


def booth(w, h):
    wall = rect(0, 0, w, h, 0, "#fff1d6", None, 0) + "".join(
        rect(x, 0, 26, h * 0.7, 0, "#ffe6bd", None, 0) for x in range(0, w, 52))
    floor = rect(0, h * 0.7, w, h * 0.3, 0, "#c98b5b", INK, 5) + "".join(
        line(x, h * 0.7, x - 60, h, shade("#c98b5b", 0.85), 4) for x in range(60, w + 80, 110))
    mat = ellipse(w / 2, h * 0.72 + 20, 220, 36, C["sky"], INK, 5)
    scale_marks = rect(w * 0.86, h * 0.1, 40, h * 0.56, 8, "#fff", INK, 4) + "".join(
        line(w * 0.86, h * 0.1 + i * 20, w * 0.86 + (20 if i % 5 else 32), h * 0.1 + i * 20, INK, 3)
        for i in range(1, 21))
    hooks = "".join(circle(x, 120, 8, C["gold"], INK, 3) for x in (90, 150))
    return svg(w, h, wall + floor + mat + scale_marks + hooks)


def curtain_drop(w, h):
    body = rect(0, 30, w, h - 30, 0, VELVET, None, 0)
    pleats = "".join(path(f"M{x},30 Q{x + 20},{h / 2} {x},{h}", "none", shade(VELVET, 0.75), 10)
                     for x in range(30, w, 52))
    rail = rect(0, 0, w, 36, 12, C["gold"], INK, 5)
    hem = rect(0, h - 26, w, 26, 0, C["gold"], INK, 4)
    return svg(w, h, body + pleats + rect(0, 30, w, h - 30, 0, "none", INK, 5) + hem + rail)


def curtain_frame(w, h):
    """The booth's frame: the valance along the top and the curtains gathered at both sides,
    tied back at half height and narrow at the floor, so that the turning arrows beside the
    booth's feet (26 units in from the frame's sides, shown 1.3 wide) stand clear of them; the
    middle stays clear for the customer."""
    def side(edge, top, tie, foot):
        # x of a width from the frame's edge inwards (the right curtain mirrors the left one)
        x = (lambda d: d) if edge == 0 else (lambda d: w - d)
        outline = (f"M{x(0)},60 L{x(top)},60 Q{x(top - 6)},{h * 0.3} {x(tie)},{h * 0.5} "
                   f"Q{x(tie + 2)},{h * 0.75} {x(foot)},{h} L{x(0)},{h} Z")
        pleats = "".join(path(f"M{x(top * i / 4)},60 Q{x(tie * i / 4 + 4)},{h * 0.5} {x(foot * i / 4)},{h}",
                              "none", shade(VELVET, 0.75), 6) for i in (1, 2, 3))
        band = rect(min(x(0), x(tie + 8)), h * 0.5 - 9, tie + 8, 18, 8, C["gold"], INK, 4)
        return path(outline, VELVET, INK, 5) + pleats + band

    valance = (rect(0, 0, w, 90, 20, VELVET, INK, 5)
               + "".join(path(f"M{x},90 q30,30 60,0", VELVET, INK, 5) for x in range(0, w, 60))
               + rect(0, 0, w, 26, 10, C["gold"], INK, 5))
    return svg(w, h, side(0, 64, 30, 34) + side(w, 64, 30, 34) + valance)


def arrow_button(w, h, direction):
    sgn = 1 if direction == "right" else -1
    cx, cy = w / 2, h / 2
    arrow = poly([(cx - sgn * 26, cy - 12), (cx + sgn * 4, cy - 12), (cx + sgn * 4, cy - 26), (cx + sgn * 30, cy),
                  (cx + sgn * 4, cy + 26), (cx + sgn * 4, cy + 12), (cx - sgn * 26, cy + 12)], "#fff", INK, 4)
    return svg(w, h, kit.button(w, h, C["teal"], arrow))


def instruction_panel(w, h):
    return svg(w, h, rect(6, 6, w - 12, h - 12, 22, "#fff", INK, 5) + rect(16, 16, w - 32, h - 32, 16, C["cream"], None, 0))


def _figure(arms_out=False, back=False):
    """A little person in a 100 x 140 box, for the instruction pictures."""
    skin, shirt = C["skin"], C["sky"]
    arms = (line(34, 56, 6, 50, skin, 10) + line(66, 56, 94, 50, skin, 10)) if arms_out else \
           (line(36, 56, 26, 92, skin, 10) + line(64, 56, 74, 92, skin, 10))
    body = rect(34, 50, 32, 50, 10, shirt, INK, 3) + line(42, 100, 40, 134, C["navy"], 10) + line(58, 100, 60, 134, C["navy"], 10)
    head = circle(50, 30, 18, skin, INK, 3)
    face = "" if back else (circle(44, 28, 2.5, INK, None, 0) + circle(56, 28, 2.5, INK, None, 0)
                            + path("M44,36 Q50,40 56,36", "none", INK, 2))
    hair = path("M32,28 Q32,10 50,10 Q68,10 68,28 Q60,18 50,20 Q40,18 32,28 Z", C["hair"], INK, 2.5) if not back else \
        path("M32,32 Q30,10 50,10 Q70,10 68,32 Q60,40 50,40 Q40,40 32,32 Z", C["hair"], INK, 2.5)
    return arms + body + head + face + hair


def _guide(x1, y1, x2, y2):
    return (line(x1, y1, x2, y2, C["red"], 7, 'stroke-dasharray="10 8"')
            + circle(x1, y1, 9, C["red"], INK, 3) + circle(x2, y2, 9, C["red"], INK, 3))


def measure_picture(w, h, n):
    s = min(w / 100, h / 140) * 0.92
    fig = {1: _figure(True), 2: _figure(False, True), 3: _figure(), 4: _figure(), 5: _figure()}[n]
    guide = {1: _guide(6, 50, 94, 50), 2: _guide(34, 60, 66, 60), 3: _guide(32, 66, 68, 66),
             4: _guide(30, 30, 70, 30), 5: _guide(84, 8, 84, 136)}[n]
    return svg(w, h, group(fig + guide, transform=f"translate({(w - 100 * s) / 2:g},{(h - 140 * s) / 2:g}) scale({s:g})"))


def tape_case(w, h):
    return svg(w, h, rect(6, 6, w - 12, h - 12, 18, C["yellow"], INK, 5) + circle(w / 2, h / 2, w * 0.24, shade(C["yellow"], 0.8), INK, 4)
               + circle(w / 2, h / 2, w * 0.08, INK, None, 0) + gloss(6, 6, w - 12, h - 12, 18))


def tape(w, h):
    ticks = "".join(line(w * (0.2 if i % 5 else 0.05), y, w * 0.55, y, INK, 1.5) for i, y in enumerate(range(h - 6, 8, -8)))
    return svg(w, h, rect(2, 0, w - 4, h, 3, C["lemon"], INK, 3) + ticks + rect(0, 0, w, 10, 2, C["darkgrey"], INK, 2))


def dish(w, h):
    return svg(w, h, ellipse(w / 2, h * 0.62, w / 2 - 4, h * 0.34, "#fff", INK, 5)
               + ellipse(w / 2, h * 0.5, w / 2 - 20, h * 0.2, "#eef6ff", INK, 3))


def count_panel(w, h):
    """The counter: the measure's name along the top, and the box the number stands in, centred
    where the number is drawn (a third across, 1 / 2.2 of the height up), "cm" beside it."""
    box_w, box_h = w * 0.41, h * 0.36
    cx, cy = w / 3, h - h / 2.2
    return svg(w, h, rect(6, 6, w - 12, h - 12, 22, "#fff", INK, 5)
               + rect(cx - box_w / 2, cy - box_h / 2, box_w, box_h, 10, C["cream"], INK, 3))


def tick_mark(w, h):
    return svg(w, h, circle(w / 2, h / 2, w / 2 - 3, C["green"], INK, 3)
               + path(f"M{w * 0.28},{h * 0.52} L{w * 0.44},{h * 0.68} L{w * 0.74},{h * 0.34}", "none", "#fff", 5))


def hint(w, h, n):
    if n == 5:
        return svg(w, h, _guide(w / 2, 8, w / 2, h - 8))
    return svg(w, h, _guide(8, h / 2, w - 8, h / 2))


def result_panel(w, h):
    rows = "".join(rect(20, y, w - 40, 40, 12, C["cream"], INK, 3) for y in (50, 102, 154))
    return svg(w, h, rect(6, 6, w - 12, h - 12, 26, "#fff", INK, 6) + rows
               + star(w - 30, 30, 16, C["yellow"], INK, 3) + star(30, 30, 12, C["pink"], INK, 3))


def dimmer(w, h):
    return svg(w, h, rect(0, 0, w, h, 0, "#000", None, 0, 'opacity="0.45"'))


def ok_button(w, h):
    return svg(w, h, kit.button(w, h, C["green"], kit.text(w / 2, h * 0.62, "OK", h * 0.42)))


def GROUPS(one, family, Group, CANVAS):
    return [
        Group("Measuring booth",
              one("ph15_bg.png", CANVAS, booth, "background, x 1.3"),
              one("ph15_courtian_close.png", (420, 560), curtain_drop,
                  "the curtain that drops to (512, 454) (x 1.3) and hides the customer while they turn"),
              one("ph15_courtian_open.png", (400, 720), curtain_frame, "the booth's frame at (512, 436), x 1.3"),
              one("ph15_right_button.png", (120, 90), arrow_button, "turn arrow at (367, 140), shown upside down",
                  direction="right"),
              one("ph15_left_button.png", (120, 90), arrow_button, "turn arrow at (677, 140)", direction="left"),
              one("ph15_panel_button.png", (170, 210), instruction_panel, "instruction panel at (94, 540)"),
              family("ph15_panel_%d.png", range(1, 6), (140, 180), measure_picture,
                     "the measures: arm spread, back width, bust girth, head width, height"),
              one("ph15_measure_move.png", (90, 90), tape_case, "the tape's case, anchored at its bottom centre"),
              one("ph15_tape_move.png", (30, 540), tape,
                  "the tape, anchored at its bottom centre; 540 tall: the counter reads scale x 150"),
              one("ph15_button_dish.png", (180, 70), dish, "the tool dish, comes in to (891, 443)"),
              one("ph15_count_panel.png", (220, 130), count_panel, "the counter's panel at (869, 203)"),
              one("ph15_count_right.png", (50, 50), tick_mark, "the counter's tick when a measure is done"),
              family("hint%d.png", range(1, 5), (380, 40), hint, "dotted guides of the side-to-side measures"),
              one("hint5.png", (40, 500), hint, "dotted guide of the height", n=5),
              one("size_view_label_panel.png", (330, 240), result_panel, "result panel at (517, 444), rows at 170/118/65"),
              one("Transparent_bg.png", (600, 768), dimmer, "dimmer behind the result panel, x 2.2"),
              one("size_view_ok.png", (120, 70), ok_button, "OK under the result panel, x 1.5"),
              ),
    ]
