"""The shell's pictures: splash, title, the language popup, the settings controls and the
shared pictures of every scene (iris, hints, flash, brush dot)."""

import math

from .kit import (C, INK, LINE, button, circle, ellipse, gloss, group, heart, line, path, place,
                  poly, rect, round_button, shade, star, svg, text)
from . import kit


def _sky(w, h, top, bottom, ident="sky"):
    defs = (f'<linearGradient id="{ident}" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/>'
            f"</linearGradient>")
    return defs, rect(0, 0, w, h, 0, f"url(#{ident})", None, 0)


def _bunting(w, y, colours, sag=30, count=14):
    out = path(f"M-10,{y} Q{w / 2},{y + sag * 2} {w + 10},{y}", "none", INK, 4)
    for i in range(count):
        t = (i + 0.5) / count
        x = t * w
        yy = y + sag * 2 * 2 * t * (1 - t) * 0.98
        c = colours[i % len(colours)]
        out += poly([(x - 20, yy), (x + 20, yy), (x, yy + 38)], c, INK, 4)
    return out


def _awning(w, y, h, colours=("#ff6f9f", "#fff6e3"), stripes=12):
    out = ""
    sw = w / stripes
    for i in range(stripes):
        c = colours[i % 2]
        out += rect(i * sw, y, sw, h, 0, c, None, 0)
        out += path(f"M{i * sw},{y + h} Q{i * sw + sw / 2},{y + h + 34} {i * sw + sw},{y + h} Z",
                    c, INK, 5)
    return out + line(0, y + h, w, y + h, INK, 5) + rect(-10, y - 8, w + 20, 16, 6, shade(colours[0], 0.8), INK, 5)


def splash(w, h):
    defs, sky = _sky(w, h, "#ffe0f0", "#ffd1a6")
    rays = "".join(path(f"M{w / 2},{h / 2} L{w / 2 + 900 * math.cos(math.radians(a))},"
                        f"{h / 2 + 900 * math.sin(math.radians(a))} L{w / 2 + 900 * math.cos(math.radians(a + 10))},"
                        f"{h / 2 + 900 * math.sin(math.radians(a + 10))} Z", "#fff", None, 0, 'opacity="0.35"')
                   for a in range(0, 360, 20))
    needle = (path(f"M{w / 2 - 250},{h / 2 + 120} Q{w / 2},{h / 2 + 40} {w / 2 + 250},{h / 2 + 120}",
                   "none", C["rose"], 10, 'stroke-dasharray="26 18"'))
    return svg(w, h, sky + rays + _spool(w / 2, h / 2 - 20, 150) + needle
               + text(w / 2, h / 2 + 230, "Seamlark", 110, C["pink"], INK, 12), defs)


def _spool(cx, cy, s, thread=C["rose"]):
    """A cotton reel with a needle through it: the game's emblem."""
    return (rect(cx - s * 0.55, cy - s * 0.75, s * 1.1, s * 0.22, s * 0.08, C["wood"], INK, LINE)
            + rect(cx - s * 0.42, cy - s * 0.55, s * 0.84, s * 1.1, s * 0.1, thread, INK, LINE)
            + "".join(line(cx - s * 0.42, cy - s * 0.4 + i * s * 0.2, cx + s * 0.42, cy - s * 0.34 + i * s * 0.2,
                           shade(thread, 0.75), 4) for i in range(5))
            + rect(cx - s * 0.55, cy + s * 0.53, s * 1.1, s * 0.22, s * 0.08, C["wood"], INK, LINE)
            + line(cx + s * 0.25, cy - s * 1.0, cx + s * 0.85, cy + s * 0.7, C["grey"], 12)
            + line(cx + s * 0.25, cy - s * 1.0, cx + s * 0.85, cy + s * 0.7, INK, 3)
            + ellipse(cx + s * 0.3, cy - s * 0.86, 6, 12, "#fff", INK, 3))


def title_background(w, h):
    defs, sky = _sky(w, h, "#8fe3ff", "#e6f9ff")
    sun = circle(880, 110, 70, C["yellow"], INK, LINE) + circle(880, 110, 48, C["lemon"], None, 0)
    clouds = "".join(_cloud(x, y, s) for x, y, s in ((130, 120, 1.0), (420, 70, 0.8), (700, 200, 0.7)))
    hills = (path(f"M0,520 Q200,430 420,500 Q640,560 820,470 Q930,420 {w},460 L{w},{h} L0,{h} Z",
                  C["lime"], INK, LINE)
             + path(f"M0,600 Q260,540 520,590 Q780,640 {w},570 L{w},{h} L0,{h} Z", C["green"], INK, LINE))
    # The shop front behind the title board.
    shop = (rect(150, 250, 724, 380, 26, C["cream"], INK, LINE)
            + _awning_box(130, 210, 764, 90)
            + rect(200, 330, 170, 200, 18, C["glass"], INK, LINE)
            + rect(654, 330, 170, 200, 18, C["glass"], INK, LINE)
            + place(kit.dress, 235, 424, 100, C["yellow"], sw=4) + place(kit.jacket, 689, 424, 100, C["sky"], sw=4)
            + rect(432, 360, 160, 270, 20, C["wood"], INK, LINE)
            + circle(568, 500, 8, C["gold"], INK, 3))
    floor = rect(0, 640, w, 128, 0, "#ffd59e", INK, LINE) + "".join(
        line(x, 640, x - 80, h, shade("#ffd59e", 0.85), 4) for x in range(60, w + 100, 110))
    flowers = "".join(place(kit.plant, x, 540, 110, C["green"], pot=c)
                      for x, c in ((30, C["coral"]), (880, C["violet"])))
    return svg(w, h, sky + sun + clouds + hills + shop + _bunting(w, 0, [C["pink"], C["yellow"], C["sky"], C["lime"]], 30)
               + floor + flowers, defs)


def _awning_box(x, y, w, h):
    stripes = 12
    sw = w / stripes
    out = rect(x - 10, y - 12, w + 20, 24, 10, C["rose"], INK, LINE)
    for i in range(stripes):
        c = C["pink"] if i % 2 == 0 else "#fff"
        out += path(f"M{x + i * sw},{y} L{x + (i + 1) * sw},{y} L{x + (i + 1) * sw},{y + h} "
                    f"Q{x + i * sw + sw / 2},{y + h + 30} {x + i * sw},{y + h} Z", c, INK, 4)
    return out


def _cloud(x, y, s, fill="#fff", stroke=INK):
    return group(path("M20,60 Q0,60 4,44 Q8,28 28,32 Q34,8 60,12 Q80,0 96,20 Q120,16 122,38 "
                      "Q140,44 132,58 Q128,66 110,64 Z", fill, stroke, 4 / s),
                 transform=f"translate({x - 70 * s:g},{y - 36 * s:g}) scale({s:g})")


def title_logo(w, h, n=10):
    """The game's name on a shop sign; the girls stand behind its upper edge."""
    board = (rect(14, 34, w - 28, h - 48, 44, C["rose"], INK, 7)
             + rect(30, 48, w - 60, h - 78, 34, C["pink"], INK, 5)
             + gloss(30, 48, w - 60, h - 78, 34, 0.35))
    stitches = rect(44, 62, w - 88, h - 106, 26, "none", "#fff", 4, 'stroke-dasharray="14 12"')
    pins = circle(60, 40, 16, C["yellow"], INK, 5) + circle(w - 60, 40, 16, C["sky"], INK, 5)
    return svg(w, h, board + stitches + pins
               + text(w / 2, h / 2 + 36, "Seamlark", 104, "#fff", INK, 11)
               + star(w - 80, h - 50, 22, C["yellow"], INK, 4) + star(84, h - 54, 16, C["lemon"], INK, 4))


def play_button(w, h):
    tri = poly([(w * 0.4, h * 0.2), (w * 0.4, h * 0.66), (w * 0.66, h * 0.43)], "#fff", INK, 6)
    return svg(w, h, button(w, h, C["green"], tri, r=h * 0.42))


def radio(w, h):
    """The title's sound control: a little music box radio."""
    body = (rect(8, 40, w - 16, h - 50, 24, C["orange"], INK, 6) + gloss(8, 40, w - 16, h - 50, 24)
            + line(w * 0.3, 42, w * 0.62, 8, INK, 6) + circle(w * 0.62, 8, 6, C["red"], INK, 4)
            + circle(w * 0.34, h * 0.6, h * 0.2, C["yellow"], INK, 5)
            + circle(w * 0.34, h * 0.6, h * 0.08, INK, None, 0)
            + rect(w * 0.58, h * 0.44, w * 0.3, h * 0.12, 6, "#fff", INK, 4)
            + circle(w * 0.64, h * 0.72, 9, C["sky"], INK, 4) + circle(w * 0.82, h * 0.72, 9, C["pink"], INK, 4))
    return svg(w, h, body)


def globe_button(w, h):
    icon = (circle(w / 2, h * 0.46, w * 0.26, C["sky"], INK, 5)
            + path(f"M{w * 0.32},{h * 0.36} Q{w * 0.45},{h * 0.3} {w * 0.5},{h * 0.42} "
                   f"Q{w * 0.42},{h * 0.56} {w * 0.34},{h * 0.5} Z", C["green"], INK, 3)
            + path(f"M{w * 0.56},{h * 0.56} Q{w * 0.68},{h * 0.5} {w * 0.7},{h * 0.6} "
                   f"Q{w * 0.62},{h * 0.68} {w * 0.56},{h * 0.56} Z", C["green"], INK, 3))
    return svg(w, h, round_button(w, C["yellow"], icon))


def hand_piece(w, h, side="L"):
    """Girl 3's hands on the title (separate pictures riding on her skeleton)."""
    flip = "" if side == "L" else f"translate({w},0) scale(-1,1)"
    palm = (ellipse(w * 0.5, h * 0.55, w * 0.34, h * 0.34, C["skin"], INK, 4)
            + ellipse(w * 0.22, h * 0.36, w * 0.12, h * 0.2, C["skin"], INK, 4, 'transform="rotate(-30 %g %g)"' % (w * 0.22, h * 0.36))
            + rect(w * 0.28, h * 0.78, w * 0.44, h * 0.18, 4, C["pink"], INK, 4))
    return svg(w, h, group(palm, transform=flip))


def body_piece(w, h):
    """Girl 3's body on the title: a violet dress."""
    return svg(w, h, group(kit.dress(C["violet"], sw=4 * 100 / min(w, h)),
                           transform=f"scale({w / 100:g},{h / 100:g})"))


def dimmer(w, h):
    return svg(w, h, rect(0, 0, w, h, 0, "#1b1030", None, 0, 'opacity="0.6"'))


def popup_box(w, h):
    """The language popup's panel; shown turned by 90 degrees, so it is drawn upright tall."""
    return svg(w, h, rect(10, 10, w - 20, h - 20, 50, C["lilac"], INK, 8)
               + rect(34, 34, w - 68, h - 68, 36, C["cream"], INK, 5)
               + rect(50, 50, w - 100, h - 100, 26, "none", C["pink"], 5, 'stroke-dasharray="16 12"'))


def close_button(w, h):
    s = w * 0.2
    cross = (line(w / 2 - s, h / 2 - s - 2, w / 2 + s, h / 2 + s - 2, "#fff", 14)
             + line(w / 2 + s, h / 2 - s - 2, w / 2 - s, h / 2 + s - 2, "#fff", 14))
    return svg(w, h, round_button(w, C["red"], cross))


# Flags, simplified to a few bold shapes. Index = the game's language number.
def _flag_art(n, x, y, w, h):
    def band(i, of, c, vertical=False):
        if vertical:
            return rect(x + w * i / of, y, w / of + 0.5, h, 0, c, None, 0)
        return rect(x, y + h * i / of, w, h / of + 0.5, 0, c, None, 0)
    if n == 0:  # Chinese
        return (rect(x, y, w, h, 0, "#e8242b", None, 0) + star(x + w * 0.2, y + h * 0.3, h * 0.16, "#ffde00", None, 0)
                + "".join(star(x + w * a, y + h * b, h * 0.055, "#ffde00", None, 0)
                          for a, b in ((0.36, 0.12), (0.42, 0.24), (0.42, 0.4), (0.36, 0.52))))
    if n == 1:  # French
        return band(0, 3, "#2c4fbf", True) + band(1, 3, "#fff", True) + band(2, 3, "#ef3340", True)
    if n == 2:  # German
        return band(0, 3, "#222") + band(1, 3, "#dd0000") + band(2, 3, "#ffce00")
    if n == 3:  # Spanish
        return band(0, 4, "#c60b1e") + rect(x, y + h / 4, w, h / 2, 0, "#ffc400", None, 0) + band(3, 4, "#c60b1e")
    if n == 4:  # Russian
        return band(0, 3, "#fff") + band(1, 3, "#1c3fa8") + band(2, 3, "#d52b1e")
    if n == 5:  # Korean
        cx, cy, r = x + w / 2, y + h / 2, h * 0.24
        return (rect(x, y, w, h, 0, "#fff", None, 0)
                + path(f"M{cx - r},{cy} A{r},{r} 0 0 1 {cx + r},{cy} Z", "#cd2e3a", None, 0)
                + path(f"M{cx - r},{cy} A{r},{r} 0 0 0 {cx + r},{cy} Z", "#0047a0", None, 0)
                + "".join(rect(x + w * a, y + h * b, w * 0.1, h * 0.05, 1, "#222", None, 0)
                          for a, b in ((0.1, 0.15), (0.1, 0.25), (0.8, 0.15), (0.8, 0.25),
                                       (0.1, 0.7), (0.1, 0.8), (0.8, 0.7), (0.8, 0.8))))
    if n == 6:  # Japanese
        return rect(x, y, w, h, 0, "#fff", None, 0) + circle(x + w / 2, y + h / 2, h * 0.28, "#bc002d", None, 0)
    if n == 7:  # Dutch
        return band(0, 3, "#ae1c28") + band(1, 3, "#fff") + band(2, 3, "#21468b")
    if n == 8:  # Arabic
        return (rect(x, y, w, h, 0, "#006c35", None, 0)
                + path(f"M{x + w * 0.3},{y + h * 0.62} L{x + w * 0.72},{y + h * 0.62}", "none", "#fff", h * 0.05)
                + path(f"M{x + w * 0.3},{y + h * 0.4} Q{x + w * 0.5},{y + h * 0.28} {x + w * 0.7},{y + h * 0.4}",
                       "none", "#fff", h * 0.05))
    if n == 9:  # Hindi
        cx, cy = x + w / 2, y + h / 2
        return (band(0, 3, "#ff9933") + band(1, 3, "#fff") + band(2, 3, "#138808")
                + circle(cx, cy, h * 0.12, "none", "#000080", h * 0.03))
    # 10, English
    return (rect(x, y, w, h, 0, "#012169", None, 0)
            + line(x, y, x + w, y + h, "#fff", h * 0.2) + line(x + w, y, x, y + h, "#fff", h * 0.2)
            + line(x, y, x + w, y + h, "#c8102e", h * 0.07) + line(x + w, y, x, y + h, "#c8102e", h * 0.07)
            + rect(x + w * 0.42, y, w * 0.16, h, 0, "#fff", None, 0)
            + rect(x, y + h * 0.38, w, h * 0.24, 0, "#fff", None, 0)
            + rect(x + w * 0.45, y, w * 0.1, h, 0, "#c8102e", None, 0)
            + rect(x, y + h * 0.42, w, h * 0.16, 0, "#c8102e", None, 0))


def language_flag(w, h, n):
    """A flag card: the flag inside a chunky rounded frame, a pole knob on the left."""
    m = 16
    clip = (f'<clipPath id="f{n}"><rect x="{m + 8}" y="{m + 8}" width="{w - 2 * m - 16}" '
            f'height="{h - 2 * m - 28}" rx="18"/></clipPath>')
    card = rect(m, m, w - 2 * m, h - 2 * m - 10, 26, "#fff", INK, 7)
    lip = rect(m, m + 12, w - 2 * m, h - 2 * m - 10, 26, shade(C["lilac"], 0.8), INK, 7)
    flag = group(_flag_art(n, m + 8, m + 8, w - 2 * m - 16, h - 2 * m - 28), extra=f'clip-path="url(#f{n})"')
    edge = rect(m + 8, m + 8, w - 2 * m - 16, h - 2 * m - 28, 18, "none", INK, 4)
    return svg(w, h, lip + card + flag + edge + gloss(m + 8, m + 8, w - 2 * m - 16, h - 2 * m - 28, 18, 0.25), clip)


# --- settings controls --------------------------------------------------------------------

def _house(cx, cy, s, fill="#fff"):
    return (poly([(cx - s, cy - s * 0.05), (cx, cy - s * 0.95), (cx + s, cy - s * 0.05)], fill, INK, 5)
            + rect(cx - s * 0.7, cy - s * 0.1, s * 1.4, s * 0.95, 6, fill, INK, 5)
            + rect(cx - s * 0.2, cy + s * 0.3, s * 0.4, s * 0.55, 4, C["wood"], INK, 4))


def _speaker(cx, cy, s, on=True):
    out = (rect(cx - s * 0.9, cy - s * 0.32, s * 0.5, s * 0.64, 4, "#fff", INK, 5)
           + poly([(cx - s * 0.42, cy - s * 0.32), (cx + s * 0.1, cy - s * 0.8), (cx + s * 0.1, cy + s * 0.8),
                   (cx - s * 0.42, cy + s * 0.32)], "#fff", INK, 5))
    if on:
        out += (path(f"M{cx + s * 0.35},{cy - s * 0.35} Q{cx + s * 0.6},{cy} {cx + s * 0.35},{cy + s * 0.35}", "none", "#fff", 9)
                + path(f"M{cx + s * 0.6},{cy - s * 0.65} Q{cx + s * 1.05},{cy} {cx + s * 0.6},{cy + s * 0.65}", "none", "#fff", 9))
    else:
        out += (line(cx + s * 0.35, cy - s * 0.4, cx + s * 0.95, cy + s * 0.4, C["red"], 11)
                + line(cx + s * 0.95, cy - s * 0.4, cx + s * 0.35, cy + s * 0.4, C["red"], 11))
    return out


def _share(cx, cy, s):
    pts = [(cx + s * 0.55, cy - s * 0.6), (cx - s * 0.55, cy), (cx + s * 0.55, cy + s * 0.6)]
    return (line(*pts[0], *pts[1], "#fff", 9) + line(*pts[1], *pts[2], "#fff", 9)
            + "".join(circle(x, y, s * 0.28, "#fff", INK, 5) for x, y in pts))


def _gear(cx, cy, s):
    teeth = "".join(rect(cx - s * 0.18, cy - s, s * 0.36, s * 0.5, 4, "#fff", INK, 4,
                         f'transform="rotate({a} {cx} {cy})"') for a in range(0, 360, 45))
    return teeth + circle(cx, cy, s * 0.68, "#fff", INK, 5) + circle(cx, cy, s * 0.26, C["violet"], INK, 4)


def _arrow(cx, cy, s):
    return poly([(cx - s * 0.7, cy - s * 0.28), (cx, cy - s * 0.28), (cx, cy - s * 0.7), (cx + s * 0.8, cy),
                 (cx, cy + s * 0.7), (cx, cy + s * 0.28), (cx - s * 0.7, cy + s * 0.28)], "#fff", INK, 5)


SETTING_ICONS = dict(
    home=(C["sky"], lambda d: _house(d / 2, d / 2, d * 0.27)),
    menu=(C["orange"], lambda d: _house(d / 2, d / 2, d * 0.27)),
    soundon=(C["green"], lambda d: _speaker(d * 0.48, d * 0.47, d * 0.27, True)),
    soundof=(C["darkgrey"], lambda d: _speaker(d * 0.44, d * 0.47, d * 0.27, False)),
    share=(C["blue"], lambda d: _share(d / 2, d * 0.47, d * 0.27)),
    setting=(C["violet"], lambda d: _gear(d / 2, d * 0.47, d * 0.27)),
    next=(C["green"], lambda d: _arrow(d / 2, d * 0.47, d * 0.28)),
)


def setting_button(w, h, kind):
    fill, icon = SETTING_ICONS[kind]
    return svg(w, h, round_button(w, fill, icon(w)))


# --- shared pictures of every scene --------------------------------------------------------

def white_dot(w, h):
    return svg(w, h, circle(w / 2, h / 2, w / 2, "#fff", None, 0))


def flash(w, h):
    return svg(w, h, rect(0, 0, w, h, 0, "#fff", None, 0))


def hint_hand(w, h):
    """A pointing hand whose fingertip is at the left middle of the picture: the hint sits
    50 units to the right of the point it shows."""
    hand = (path(f"M10,{h * 0.42} Q6,{h * 0.5} 12,{h * 0.56} L{w * 0.5},{h * 0.56} "
                 f"Q{w * 0.46},{h * 0.7} {w * 0.5},{h * 0.82} Q{w * 0.6},{h * 0.96} {w * 0.78},{h * 0.92} "
                 f"Q{w * 0.96},{h * 0.86} {w * 0.96},{h * 0.6} Q{w * 0.96},{h * 0.3} {w * 0.74},{h * 0.3} "
                 f"L{w * 0.46},{h * 0.3} Q{w * 0.2},{h * 0.3} 12,{h * 0.42} Z", "#fff", INK, 6)
            + path(f"M{w * 0.52},{h * 0.56} Q{w * 0.62},{h * 0.56} {w * 0.64},{h * 0.66}", "none", INK, 4)
            + path(f"M{w * 0.6},{h * 0.68} Q{w * 0.7},{h * 0.68} {w * 0.7},{h * 0.78}", "none", INK, 4)
            + rect(w * 0.82, h * 0.26, w * 0.16, h * 0.7, 8, C["sky"], INK, 5))
    return svg(w, h, hand)


def hint_ring(w, h):
    return svg(w, h, circle(w / 2, h / 2, w / 2 - 10, "none", "#fff", 14)
               + circle(w / 2, h / 2, w / 2 - 10, "none", C["yellow"], 8)
               + circle(w / 2, h / 2, w / 2 - 28, "none", "#fff", 5, 'opacity="0.7"'))


def iris(w, h, hole=40, feather=4):
    """Black everywhere but a round transparent hole in the middle (clear to radius 40, then a
    4-pixel soft edge): at its own size it covers the window but for that peephole; at 17
    times its size the clear hole (radius 680) holds the whole window (half diagonal 640)."""
    defs = (f'<radialGradient id="iris" cx="{w / 2}" cy="{h / 2}" r="{hole + feather}" '
            f'gradientUnits="userSpaceOnUse"><stop offset="0" stop-color="#000" stop-opacity="0"/>'
            f'<stop offset="{hole / (hole + feather):.3f}" stop-color="#000" stop-opacity="0"/>'
            f'<stop offset="1" stop-color="#000" stop-opacity="1"/></radialGradient>')
    return svg(w, h, rect(0, 0, w, h, 0, "url(#iris)", None, 0), defs)


def close_normal(w, h):
    return svg(w, h, round_button(w, C["red"], line(w * 0.34, h * 0.32, w * 0.66, h * 0.62, "#fff", 8)
                                  + line(w * 0.66, h * 0.32, w * 0.34, h * 0.62, "#fff", 8)))


def close_selected(w, h):
    """Also the hub's touch probe (drawn at 5 %): it must be solid around its centre."""
    return svg(w, h, circle(w / 2, h / 2, w / 2 - 3, shade(C["red"], 0.8), INK, 4)
               + line(w * 0.34, h * 0.34, w * 0.66, h * 0.66, "#fff", 8)
               + line(w * 0.66, h * 0.34, w * 0.34, h * 0.66, "#fff", 8))


def hello_world(w, h):
    return svg(w, h, rect(4, 4, w - 8, h - 8, 30, C["sky"], INK, 6) + _spool(w / 2, h / 2, 80))
