"""The night interlude: day and night skies, the house (with clear sky above it, so the moon
and the sun rising from behind it at (512, 100) show), and the drifting clouds."""

import math

from .kit import C, INK, circle, ellipse, group, line, path, rect, shade, star, svg


def _ray(cx, cy, length, angle, spread):
    """A faint wedge of sunlight from (cx, cy), angle and spread in degrees."""
    a, b = math.radians(angle), math.radians(angle + spread)
    return path(f"M{cx + length * math.cos(a):g},{cy + length * math.sin(a):g} L{cx},{cy} "
                f"L{cx + length * math.cos(b):g},{cy + length * math.sin(b):g} Z", "#fff", None, 0, 'opacity="0.12"')


def sky(w, h, night=False):
    top, bottom = ("#121748", "#3b3f8f") if night else ("#5cc8ff", "#d9f4ff")
    defs = (f'<linearGradient id="s" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient>')
    extra = ""
    if night:
        extra = "".join(circle(x, y, r, "#fff", None, 0, 'opacity="0.8"')
                        for x, y, r in ((80, 60, 3), (200, 140, 2), (330, 40, 3), (460, 110, 2), (600, 70, 3),
                                        (720, 150, 2), (860, 50, 3), (960, 120, 2), (140, 250, 2), (900, 260, 2)))
    else:
        extra = "".join(_ray(512, 700, 1200, a, 8) for a in range(190, 350, 16))
    return svg(w, h, rect(0, 0, w, h, 0, "url(#s)", None, 0) + extra, defs)


def house(w, h, night=False):
    """Hills and the shop-keeper's house in the lower part of the canvas; clear above."""
    dim = (lambda c: shade(c, 0.55)) if night else (lambda c: c)
    hills = (path(f"M0,470 Q180,400 360,450 Q520,490 700,430 Q880,380 {w},440 L{w},{h} L0,{h} Z", dim(C["lime"]), INK, 5)
             + path(f"M0,560 Q300,510 600,560 Q820,600 {w},550 L{w},{h} L0,{h} Z", dim(C["green"]), INK, 5))
    body = (rect(352, 470, 320, 230, 18, dim("#fff1cc"), INK, 6)
            + path("M330,480 L512,330 L694,480 Z", dim(C["rose"]), INK, 6)
            + rect(600, 350, 40, 80, 6, dim(C["brown"]), INK, 5)
            + rect(470, 580, 84, 120, 16, dim(C["wood"]), INK, 5)
            + circle(538, 640, 6, C["gold"], INK, 3))
    window = "#ffe27a" if night else C["glass"]
    body += "".join(rect(x, 520, 70, 60, 10, window, INK, 5) + line(x + 35, 520, x + 35, 580, INK, 3)
                    for x in (380, 574))
    body += circle(512, 420, 26, window, INK, 5)
    fence = "".join(rect(x, 640, 16, 70, 6, dim("#ffffff"), INK, 3) for x in range(30, 330, 34)) + \
        "".join(rect(x, 640, 16, 70, 6, dim("#ffffff"), INK, 3) for x in range(700, 1000, 34))
    trees = "".join(circle(x, 520, 50, dim(C["green"]), INK, 5) + rect(x - 10, 560, 20, 70, 5, dim(C["brown"]), INK, 4)
                    for x in (180, 860))
    return svg(w, h, hills + trees + fence + body)


def cloud(w, h, night=False):
    fill = "#8e93c9" if night else "#ffffff"
    return svg(w, h, path(f"M{w * 0.18},{h * 0.86} Q{w * 0.02},{h * 0.84} {w * 0.06},{h * 0.6} Q{w * 0.1},{h * 0.36} "
                          f"{w * 0.3},{h * 0.42} Q{w * 0.36},{h * 0.06} {w * 0.58},{h * 0.16} Q{w * 0.74},{h * 0.04} "
                          f"{w * 0.82},{h * 0.38} Q{w * 0.98},{h * 0.42} {w * 0.95},{h * 0.66} Q{w * 0.96},{h * 0.86} "
                          f"{w * 0.8},{h * 0.86} Z", fill, INK, 5))


def GROUPS(one, family, Group, CANVAS):
    return [
        Group("Night interlude",
              one("ph14_bg_day.png", CANVAS, sky, "day sky"),
              one("ph14_bg_night.png", CANVAS, sky, "night sky over the day one", night=True),
              one("ph14_house_day.png", CANVAS, house, "house and hills; the moon and sun hide behind it"),
              one("ph14_house_night.png", CANVAS, house, "the same at night (lit windows)", night=True),
              one("ph14_cloud_day.png", (200, 100), cloud, "drifting cloud"),
              one("ph14_cloud_night.png", (200, 100), cloud, "drifting cloud at night", night=True),
              ),
    ]
