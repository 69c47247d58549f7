"""The counter girl's dress-up scene: its category buttons, item lists and random-outfit button.
The girl, her outfits, the room and the panel are the counter girl's own (girl.py); the list
icons draw the same caps, goggles, objects and dresses she wears, so a pick looks like its icon.
"""

from .kit import C, INK, circle, gloss, path, rect, star, svg
from . import kit, girl


def tool_bg(w, h):
    return svg(w, h, rect(6, 6, w - 12, h - 12, 26, C["lilac"], INK, 5) + gloss(6, 6, w - 12, h - 12, 26, 0.4))


def _icon(w, h, picture):
    """Another picture's drawing, fitted into a w x h icon."""
    inner = picture.split(">", 1)[1].rsplit("</svg>", 1)[0]
    import re
    pw, ph = (float(v) for v in re.search(r'width="([\d.]+)" height="([\d.]+)"', picture).groups())
    s = min(w / pw, h / ph) * 0.9
    return svg(w, h, f'<g transform="translate({(w - pw * s) / 2:g},{(h - ph * s) / 2:g}) scale({s:g})">{inner}</g>')


def cap_icon(w, h, n):
    return _icon(w, h, girl.outfit_cap(150, 100, n))


def goggles_icon(w, h, n):
    return _icon(w, h, girl.outfit_goggles(190, 70, n))


def object_icon(w, h, n):
    return _icon(w, h, girl.outfit_object(110, 130, n))


def dress_icon(w, h, n):
    return _icon(w, h, girl.outfit_dress(170, 200, n))


def category_icon(w, h, n):
    return (cap_icon, goggles_icon, object_icon, dress_icon)[n - 1](w, h, (1, 2, 1, 2)[n - 1])


def random_button(w, h):
    d = h * 0.56
    x0, y0 = w * 0.12, (h - d) / 2 - h * 0.04
    dice = rect(x0, y0, d, d, 12, "#fff", INK, 4) + "".join(
        circle(x0 + d * fx, y0 + d * fy, 5, INK, None, 0) for fx, fy in ((0.25, 0.25), (0.5, 0.5), (0.75, 0.75)))
    return svg(w, h, kit.button(w, h, C["orange"], dice + star(w * 0.72, h * 0.44, h * 0.22, C["yellow"], INK, 3)))


def tick(w, h):
    return svg(w, h, circle(w / 2, h / 2, w / 2 - 3, C["green"], INK, 3)
               + path(f"M{w * 0.28},{h * 0.52} L{w * 0.44},{h * 0.68} L{w * 0.74},{h * 0.34}", "none", "#fff", 5))


def GROUPS(one, family, Group, CANVAS):
    return [
        Group("Counter dress-up: buttons and lists",
              one("PH16_TOOLBG_1.png", (124, 118), tool_bg,
                  "category buttons (stacked at (-1, 425)) and list items, 124 apart; icon at (63, 60) / (65, 65)"),
              family("PH16_ICONBTN_1 (%d).png", range(1, 5), (90, 90), category_icon, "cap, goggles, object, dress"),
              one("PH16_button.png", (150, 100), random_button, "random outfit at (1050, 710), x 0.9"),
              one("right.png", (40, 40), tick, "the worn item's tick at (105, 25) on its list button"),
              family("PH16_CAP_1 (%d).png", range(1, 7), (90, 90), cap_icon, "caps in the list"),
              family("PH16_GOGGLES_1 (%d).png", range(1, 7), (90, 90), goggles_icon, "goggles in the list"),
              family("PH16_OBJECT_%d.png", range(1, 7), (90, 90), object_icon, "objects in the list"),
              family("PH16_DRESS_1 (%d).png", range(1, 11), (90, 90), dress_icon, "dresses in the list"),
              ),
    ]
