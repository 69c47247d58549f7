"""The night interlude: day and night skies, the house (low, with clear sky above it, so the
moon and the sun that wait behind it show whole once risen), and the drifting clouds."""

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


# Where the night scene puts things (canvas pixels, y down): the house picture covers the
# screen; the moon and the sun wait behind it centred at (512, 668) and rise to (512, 268) and
# (512, 368). Waiting, the moon's cap tops out near y 524 (its bobble near x 610) and the sun's
# rays near y 548; risen, the sun's lowest ray tip (mid-yawn, swollen) reaches y 496 and the
# moon's chin y 371, over x 388-635. So between x 388 and 635 the house must reach up to
# y 524-548 but nowhere above y 496: a low, wide roof peaking at y 498, a chimney over the
# bobble, and hills that dip into a valley behind the roof.
ROOF_PEAK = (512, 498)
EAVES = ((300, 588), (724, 588))


def house(w, h, night=False):
    """Hills and the shop-keeper's low cottage; the sky above the roof stays clear."""
    dim = (lambda c: shade(c, 0.55)) if night else (lambda c: c)
    hills = (path(f"M0,470 C120,390 240,400 330,470 C400,525 440,560 512,560 C584,560 624,525 694,470 "
                  f"C784,400 904,390 {w},450 L{w},{h} L0,{h} Z", dim(C["lime"]), INK, 5)
             + path(f"M0,560 Q300,510 600,560 Q820,600 {w},550 L{w},{h} L0,{h} Z", dim(C["green"]), INK, 5))
    trees = "".join(circle(x, 520, 50, dim(C["green"]), INK, 5) + rect(x - 10, 560, 20, 70, 5, dim(C["brown"]), INK, 4)
                    for x in (180, 860))
    fence = "".join(rect(x, 640, 16, 70, 6, dim("#ffffff"), INK, 3)
                    for x in list(range(30, 320, 34)) + list(range(710, 1000, 34)))
    (lx, ly), (rx, ry), (px, py) = EAVES[0], EAVES[1], ROOF_PEAK
    window = "#ffe27a" if night else C["glass"]
    body = (path("M478,702 L546,702 L590,768 L434,768 Z", dim(C["lightwood"]), INK, 4)
            + rect(578, 506, 50, 70, 6, dim(C["brown"]), INK, 5)
            + rect(572, 496, 62, 16, 6, dim(shade(C["brown"], 0.8)), INK, 5)
            + rect(340, 578, 344, 124, 16, dim("#fff1cc"), INK, 6)
            + path(f"M{lx},{ly} L{px},{py} L{rx},{ry} Z", dim(C["rose"]), INK, 6)
            + path(f"M{lx + 40},{ly - 6} L{rx - 40},{ry - 6}", "none", dim(shade(C["rose"], 0.8)), 5)
            + circle(px, 550, 19, window, INK, 5)
            + line(px - 19, 550, px + 19, 550, INK, 3)
            + rect(474, 612, 76, 90, 14, dim(C["wood"]), INK, 5)
            + circle(534, 660, 5, C["gold"], INK, 3))
    body += "".join(rect(x, 614, 64, 52, 10, window, INK, 5) + line(x + 32, 614, x + 32, 666, INK, 3)
                    + rect(x - 6, 664, 76, 12, 5, dim(C["wood"]), INK, 4)
                    + "".join(circle(x + 10 + 22 * i, 660, 6, dim(C["pink"] if i != 1 else C["yellow"]), INK, 3)
                              for i in range(3))
                    for x in (374, 586))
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
