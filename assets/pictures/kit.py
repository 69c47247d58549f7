"""The drawing kit every picture is made from: the palette, the outline style and the shared
shapes (rounded buttons, gloss, stars, garments). Everything returns SVG text.

Pictures are flat vector art: bright fills, one bold dark outline colour (INK), rounded joins.
Shapes that stand for things (a shirt, a gift, a house) are drawn once here in a 100 x 100 box
and placed with `place`, so the shop shelves, the order bubbles and the outfits all show the
same recognisable garments.
"""

import math as _math

INK = "#3b2447"          # the outline colour of everything
LINE = 5                 # outline width of a full-size picture, in pixels
FONT = "Comfortaa"       # the same rounded bold face the game's labels use

C = dict(
    pink="#ff7eb6", rose="#ff4f8b", red="#ff4d4d", coral="#ff8a5c", orange="#ffa630",
    yellow="#ffd93b", lemon="#fff27a", lime="#a6e34b", green="#48c774", mint="#7de8c6",
    teal="#2ec4b6", sky="#6fd3ff", blue="#3f8efc", navy="#2b4c9b", violet="#a77bff",
    purple="#8a4fff", lilac="#d7b8ff", cream="#fff6e3", white="#ffffff", grey="#c9c3d3",
    darkgrey="#8c8499", brown="#a86a3d", wood="#d99a5b", lightwood="#f0c58c", skin="#ffd2ad",
    skin2="#e8a878", skin3="#b8774d", hair="#5b3a29", blond="#f5c542", black="#2a2233",
    glass="#bfefff", night="#23285c", nightsky="#151a45", gold="#ffc93c",
)


def shade(colour, factor):
    """Darker (factor < 1) or lighter (factor > 1, towards white) version of a #rrggbb colour."""
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    if factor <= 1:
        r, g, b = (int(v * factor) for v in (r, g, b))
    else:
        t = min(1.0, factor - 1)
        r, g, b = (int(v + (255 - v) * t) for v in (r, g, b))
    return f"#{r:02x}{g:02x}{b:02x}"


def svg(w, h, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">' + (f"<defs>{defs}</defs>" if defs else "") + body + "</svg>")


def on_canvas(w, h, cx, cy, body, sx=1.0, sy=1.0, defs=""):
    """A w x h picture shown centred at canvas (cx, cy) with scale (sx, sy): `body` is drawn in
    canvas coordinates (y up, as the game places things) and mapped into the picture."""
    m = f"matrix({1 / sx:g} 0 0 {-1 / sy:g} {w / 2 - cx / sx:g} {h / 2 + cy / sy:g})"
    return svg(w, h, group(body, transform=m), defs)


def _style(fill, stroke, sw, extra=""):
    s = f'fill="{fill}"'
    if stroke and sw:
        s += f' stroke="{stroke}" stroke-width="{sw:g}" stroke-linejoin="round" stroke-linecap="round"'
    return s + (" " + extra if extra else "")


def rect(x, y, w, h, r=0, fill="none", stroke=INK, sw=LINE, extra=""):
    return (f'<rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" rx="{r:g}" '
            f'{_style(fill, stroke, sw, extra)}/>')


def circle(cx, cy, r, fill="none", stroke=INK, sw=LINE, extra=""):
    return f'<circle cx="{cx:g}" cy="{cy:g}" r="{r:g}" {_style(fill, stroke, sw, extra)}/>'


def ellipse(cx, cy, rx, ry, fill="none", stroke=INK, sw=LINE, extra=""):
    return (f'<ellipse cx="{cx:g}" cy="{cy:g}" rx="{rx:g}" ry="{ry:g}" '
            f'{_style(fill, stroke, sw, extra)}/>')


def path(d, fill="none", stroke=INK, sw=LINE, extra=""):
    return f'<path d="{d}" {_style(fill, stroke, sw, extra)}/>'


def poly(points, fill="none", stroke=INK, sw=LINE, extra=""):
    pts = " ".join(f"{x:g},{y:g}" for x, y in points)
    return f'<polygon points="{pts}" {_style(fill, stroke, sw, extra)}/>'


def line(x1, y1, x2, y2, stroke=INK, sw=LINE, extra=""):
    return (f'<line x1="{x1:g}" y1="{y1:g}" x2="{x2:g}" y2="{y2:g}" stroke="{stroke}" '
            f'stroke-width="{sw:g}" stroke-linecap="round" {extra}/>')


def group(*children, transform="", extra=""):
    t = f' transform="{transform}"' if transform else ""
    return f"<g{t} {extra}>" + "".join(children) + "</g>"


def text(x, y, s, size, fill="#fff", stroke=INK, sw=None, anchor="middle", extra=""):
    """Bold rounded lettering with a dark outline painted under the fill."""
    sw = size * 0.16 if sw is None else sw
    s = s.replace("&", "&amp;").replace("<", "&lt;")
    common = (f'x="{x:g}" y="{y:g}" font-family="{FONT}" font-weight="bold" font-size="{size:g}" '
              f'text-anchor="{anchor}" {extra}')
    under = (f'<text {common} fill="{stroke}" stroke="{stroke}" stroke-width="{sw * 2:g}" '
             f'stroke-linejoin="round">{s}</text>') if stroke else ""
    return under + f'<text {common} fill="{fill}">{s}</text>'


def star_points(cx, cy, r_out, r_in, n=5, turn=-90):
    import math
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(turn + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def star(cx, cy, r, fill=C["yellow"], stroke=INK, sw=LINE, inner=0.48, n=5):
    return poly(star_points(cx, cy, r, r * inner, n), fill, stroke, sw)


def heart(cx, cy, s, fill=C["rose"], stroke=INK, sw=LINE):
    d = (f"M{cx:g},{cy + s * 0.9:g} C{cx - s * 1.4:g},{cy - s * 0.1:g} {cx - s * 0.7:g},"
         f"{cy - s * 1.1:g} {cx:g},{cy - s * 0.45:g} C{cx + s * 0.7:g},{cy - s * 1.1:g} "
         f"{cx + s * 1.4:g},{cy - s * 0.1:g} {cx:g},{cy + s * 0.9:g} Z")
    return path(d, fill, stroke, sw)


def motif_pattern(pid, base, motif, size=44, accent="#fff"):
    """An SVG <pattern> (id `pid`) of one repeat `size` units square: a `motif` ("dots",
    "stripes", "flowers", "checks", "stars", "hearts", "zigzag", "leaves") in `accent` over
    `base`; fill with url(#pid)."""
    s = size
    if motif == "dots":
        m = circle(s / 4, s / 4, s * 0.11, accent, None, 0) + circle(3 * s / 4, 3 * s / 4, s * 0.11, accent, None, 0)
    elif motif == "stripes":
        m = (path(f"M0,{s} L{s},0", "none", accent, s * 0.16) + path(f"M{-s / 2},{s / 2} L{s / 2},{-s / 2}", "none", accent, s * 0.16)
             + path(f"M{s / 2},{s * 1.5} L{s * 1.5},{s / 2}", "none", accent, s * 0.16))
    elif motif == "flowers":
        m = ""
        for cx, cy in ((s / 4, s / 4), (3 * s / 4, 3 * s / 4)):
            for i in range(5):
                a = _math.radians(i * 72)
                m += circle(cx + s * 0.09 * _math.cos(a), cy + s * 0.09 * _math.sin(a), s * 0.07, accent, None, 0)
            m += circle(cx, cy, s * 0.05, C["orange"], None, 0)
    elif motif == "checks":
        m = (rect(0, 0, s / 2, s, 0, accent, None, 0, 'opacity="0.45"')
             + rect(0, 0, s, s / 2, 0, accent, None, 0, 'opacity="0.45"'))
    elif motif == "stars":
        m = star(s / 4, s / 4, s * 0.16, C["lemon"], None, 0) + star(3 * s / 4, 3 * s / 4, s * 0.16, accent, None, 0)
    elif motif == "hearts":
        m = heart(s / 4, s / 4, s * 0.1, accent, None, 0) + heart(3 * s / 4, 3 * s / 4, s * 0.1, C["lemon"], None, 0)
    elif motif == "zigzag":
        m = path(f"M0,{s * 0.7} L{s / 4},{s * 0.3} L{s / 2},{s * 0.7} L{3 * s / 4},{s * 0.3} L{s},{s * 0.7}",
                 "none", accent, s * 0.16)
    elif motif == "leaves":
        m = (ellipse(s / 4, s / 4, s * 0.16, s * 0.08, accent, None, 0, f'transform="rotate(-35 {s / 4} {s / 4})"')
             + ellipse(3 * s / 4, 3 * s / 4, s * 0.16, s * 0.08, accent, None, 0,
                       f'transform="rotate(35 {3 * s / 4} {3 * s / 4})"'))
    else:
        m = ""
    return (f'<pattern id="{pid}" patternUnits="userSpaceOnUse" width="{s}" height="{s}">'
            + rect(0, 0, s, s, 0, base, None, 0) + m + "</pattern>")


def gloss(x, y, w, h, r, opacity=0.45):
    """The white shine along the top of a rounded shape."""
    return rect(x + w * 0.08, y + h * 0.08, w * 0.84, h * 0.32, min(r, h * 0.16),
                "#ffffff", None, 0, f'opacity="{opacity}"')


def button(w, h, fill, icon="", r=None, sw=None):
    """A chunky rounded button: a darker lip below, the face, a shine and the icon on top.
    The icon is drawn in the face's own box (x, y from the picture's top-left)."""
    sw = sw if sw is not None else max(3, min(w, h) * 0.055)
    r = r if r is not None else min(w, h) * 0.28
    m = sw
    lip = h * 0.08
    face_h = h - 2 * m - lip
    return (rect(m, m + lip, w - 2 * m, face_h, r, shade(fill, 0.7), INK, sw)
            + rect(m, m, w - 2 * m, face_h, r, fill, INK, sw)
            + gloss(m, m, w - 2 * m, face_h, r) + icon)


def round_button(d, fill, icon="", sw=None):
    """A circular button of diameter d (picture d x d)."""
    sw = sw if sw is not None else max(3, d * 0.055)
    r = d / 2 - sw
    lip = d * 0.06
    return (circle(d / 2, d / 2 + lip / 2, r - lip / 2, shade(fill, 0.7), INK, sw)
            + circle(d / 2, d / 2 - lip / 2, r - lip / 2, fill, INK, sw)
            + ellipse(d / 2, d * 0.3, r * 0.6, r * 0.25, "#fff", None, 0, 'opacity="0.45"')
            + icon)


def place(shape, x, y, size, *args, sw=LINE, **kw):
    """Draws a shape made for a 100 x 100 box into the square (x, y, size) keeping the outline
    at sw pixels whatever the size."""
    s = size / 100.0
    return group(shape(*args, sw=sw / s, **kw), transform=f"translate({x:g},{y:g}) scale({s:g})")


# --- garments and things, each in a 100 x 100 box ----------------------------------------

def shirt(c, sw=LINE, collar="#fff"):
    body = path("M30,12 L12,24 L4,46 L20,52 L24,40 L24,94 L76,94 L76,40 L80,52 L96,46 L88,24 "
                "L70,12 Q50,22 30,12 Z", c, INK, sw)
    col = (poly([(30, 12), (50, 30), (42, 36), (36, 16)], collar, INK, sw * 0.8)
           + poly([(70, 12), (50, 30), (58, 36), (64, 16)], collar, INK, sw * 0.8))
    buttons = "".join(circle(50, y, 3, "#fff", INK, sw * 0.5) for y in (46, 62, 78))
    return body + line(50, 30, 50, 94, INK, sw * 0.6) + col + buttons


def tshirt(c, sw=LINE, stripe="#fff"):
    body = path("M32,12 L10,26 L2,48 L20,54 L26,42 L26,94 L74,94 L74,42 L80,54 L98,48 "
                "L90,26 L68,12 Q50,26 32,12 Z", c, INK, sw)
    return body + star(50, 58, 14, stripe, INK, sw * 0.6)


def trousers(c, sw=LINE):
    return (path("M24,6 L76,6 L84,94 L58,94 L50,40 L42,94 L16,94 Z", c, INK, sw)
            + rect(24, 6, 52, 10, 2, shade(c, 0.75), INK, sw * 0.8)
            + line(50, 16, 50, 38, INK, sw * 0.5))


def jacket(c, sw=LINE, lining="#fff"):
    body = path("M30,10 L10,22 L2,80 L18,84 L22,44 L22,94 L78,94 L78,44 L82,84 L98,80 "
                "L90,22 L70,10 L50,40 Z", c, INK, sw)
    lapels = (poly([(30, 10), (50, 40), (40, 56), (34, 30)], shade(c, 0.78), INK, sw * 0.8)
              + poly([(70, 10), (50, 40), (60, 56), (66, 30)], shade(c, 0.78), INK, sw * 0.8))
    shirt_v = poly([(42, 12), (50, 38), (58, 12)], lining, INK, sw * 0.6)
    buttons = "".join(circle(54, y, 3.2, C["gold"], INK, sw * 0.5) for y in (62, 78))
    return body + shirt_v + lapels + buttons + rect(60, 66, 14, 4, 2, shade(c, 0.7), None, 0)


def skirt(c, sw=LINE, dots="#fff"):
    out = (path("M30,14 L70,14 L94,90 Q50,100 6,90 Z", c, INK, sw)
           + rect(28, 8, 44, 12, 4, shade(c, 0.75), INK, sw * 0.8))
    for x, y in ((34, 40), (60, 36), (24, 70), (50, 62), (74, 72), (44, 84)):
        out += circle(x, y, 4, dots, None, 0)
    return out


def dress(c, sw=LINE, belt="#fff"):
    return (path("M36,6 L44,6 Q50,14 56,6 L64,6 L66,30 Q62,40 64,44 L92,92 Q50,100 8,92 "
                 "L36,44 Q38,40 34,30 Z", c, INK, sw)
            + rect(33, 38, 34, 8, 4, belt, INK, sw * 0.7)
            + heart(50, 66, 7, shade(c, 1.5), INK, sw * 0.5))


def shoes(c, sw=LINE):
    one = lambda dx: (path(f"M{8 + dx},46 L{8 + dx},76 L{44 + dx},76 Q{46 + dx},62 {32 + dx},58 "
                           f"L{24 + dx},46 Z", c, INK, sw)
                      + rect(6 + dx, 74, 40, 8, 4, "#fff", INK, sw * 0.8))
    return one(2) + one(50) + line(12, 54, 22, 54, "#fff", sw * 0.8) + line(60, 54, 70, 54, "#fff", sw * 0.8)


def sandals(c, sw=LINE):
    one = lambda dx: (ellipse(24 + dx, 60, 16, 32, shade(c, 1.4), INK, sw)
                      + path(f"M{10 + dx},52 Q{24 + dx},36 {38 + dx},52", "none", c, sw * 2.2)
                      + path(f"M{10 + dx},52 Q{24 + dx},36 {38 + dx},52", "none", INK, sw * 0.5)
                      + circle(24 + dx, 42, 5, C["yellow"], INK, sw * 0.6))
    return one(2) + one(50)


def belt(c, sw=LINE):
    return (rect(4, 40, 92, 22, 8, c, INK, sw)
            + rect(36, 34, 30, 34, 6, C["gold"], INK, sw)
            + rect(44, 42, 14, 18, 3, c, INK, sw * 0.7)
            + "".join(circle(x, 51, 2.5, INK, None, 0) for x in (14, 24, 76, 86)))


def necklace(c, sw=LINE):
    out = path("M14,16 Q50,96 86,16", "none", C["gold"], sw * 1.2)
    import math
    for i in range(9):
        t = 0.1 + i * 0.1
        x = (1 - t) ** 2 * 14 + 2 * (1 - t) * t * 50 + t * t * 86
        y = (1 - t) ** 2 * 16 + 2 * (1 - t) * t * 96 + t * t * 16
        out += circle(x, y, 5, "#fff", INK, sw * 0.5)
    return out + heart(50, 66, 12, c, INK, sw * 0.7)


def cap(c, sw=LINE, band="#fff"):
    return (path("M16,64 Q16,18 54,18 Q90,18 90,64 Z", c, INK, sw)
            + path("M50,64 L98,64 Q98,78 84,78 L50,78 Z", shade(c, 0.75), INK, sw)
            + rect(14, 58, 78, 10, 4, band, INK, sw * 0.7)
            + circle(54, 17, 6, band, INK, sw * 0.7))


def beanie(c, sw=LINE, band="#fff"):
    out = path("M14,72 Q14,20 50,20 Q86,20 86,72 Z", c, INK, sw)
    out += rect(10, 64, 80, 20, 8, band, INK, sw)
    out += circle(50, 16, 10, band, INK, sw)
    for x in (30, 50, 70):
        out += line(x, 32, x, 60, shade(c, 0.75), sw * 0.8)
    return out


def muffler(c, sw=LINE, stripe="#fff"):
    out = path("M10,26 Q50,46 90,26 L90,44 Q50,64 10,44 Z", c, INK, sw)
    out += path("M58,48 L72,94 L54,94 L44,52 Z", c, INK, sw)
    for y in (70, 82):
        out += line(54 + (y - 70) * 0.3, y, 70 + (y - 70) * 0.3, y, stripe, sw * 1.1)
    out += line(30, 36, 30, 46, stripe, sw * 1.1) + line(70, 36, 70, 46, stripe, sw * 1.1)
    return out


def goggles(c, sw=LINE, lens=C["glass"]):
    return (line(4, 50, 96, 50, INK, sw * 1.4)
            + rect(10, 32, 36, 32, 14, lens, c, sw * 1.6)
            + rect(54, 32, 36, 32, 14, lens, c, sw * 1.6)
            + rect(10, 32, 36, 32, 14, "none", INK, sw * 0.5)
            + rect(54, 32, 36, 32, 14, "none", INK, sw * 0.5)
            + line(18, 40, 26, 40, "#fff", sw * 0.8) + line(62, 40, 70, 40, "#fff", sw * 0.8))


def handbag(c, sw=LINE):
    return (path("M30,40 Q30,10 50,10 Q70,10 70,40", "none", INK, sw * 1.1)
            + rect(14, 36, 72, 56, 14, c, INK, sw)
            + rect(14, 36, 72, 18, 8, shade(c, 0.8), INK, sw * 0.8)
            + circle(50, 54, 5, C["gold"], INK, sw * 0.6))


def gift(c, sw=LINE, ribbon=C["yellow"]):
    return (rect(10, 40, 80, 54, 6, c, INK, sw)
            + rect(4, 28, 92, 18, 6, shade(c, 0.85), INK, sw)
            + rect(44, 28, 12, 66, 0, ribbon, INK, sw * 0.8)
            + path("M50,28 Q30,4 22,18 Q18,30 50,28 Z", ribbon, INK, sw * 0.8)
            + path("M50,28 Q70,4 78,18 Q82,30 50,28 Z", ribbon, INK, sw * 0.8))


def folded(c, sw=LINE):
    """A stack of folded clothes."""
    return (rect(8, 62, 84, 30, 8, shade(c, 0.8), INK, sw)
            + rect(12, 36, 76, 30, 8, c, INK, sw)
            + rect(16, 12, 68, 28, 8, shade(c, 1.35), INK, sw))


def hanger(sw=LINE, c=C["brown"]):
    return (path("M50,20 Q50,8 58,10 Q64,14 56,22", "none", INK, sw * 0.8)
            + path("M50,22 L8,44 L92,44 Z", "none", c, sw * 1.3))


def teacup(c, sw=LINE):
    return (ellipse(50, 84, 40, 9, "#fff", INK, sw)
            + path("M20,36 L80,36 Q80,80 50,80 Q20,80 20,36 Z", c, INK, sw)
            + path("M80,44 Q96,46 92,58 Q88,68 76,64", "none", INK, sw)
            + ellipse(50, 36, 30, 7, shade(c, 0.6), INK, sw * 0.8)
            + path("M40,24 Q36,16 42,8 M56,24 Q52,16 58,8", "none", C["darkgrey"], sw * 0.6))


def plant(c=C["green"], sw=LINE, pot=C["coral"]):
    leaves = (ellipse(34, 34, 14, 28, c, INK, sw, 'transform="rotate(-25 34 34)"')
              + ellipse(66, 34, 14, 28, c, INK, sw, 'transform="rotate(25 66 34)"')
              + ellipse(50, 26, 14, 26, shade(c, 1.2), INK, sw))
    return leaves + path("M26,56 L74,56 L66,96 L34,96 Z", pot, INK, sw) + rect(22, 52, 56, 12, 4, shade(pot, 0.85), INK, sw)


def flower(c=C["pink"], sw=LINE):
    out = ""
    import math
    for i in range(5):
        a = math.radians(i * 72 - 90)
        out += circle(50 + 18 * math.cos(a), 40 + 18 * math.sin(a), 13, c, INK, sw)
    return out + circle(50, 40, 11, C["yellow"], INK, sw)


def vase(c=C["sky"], sw=LINE):
    return (line(44, 60, 40, 30, C["green"], sw * 1.2) + line(56, 60, 62, 26, C["green"], sw * 1.2)
            + place(flower, 18, 2, 46, C["pink"], sw=sw) + place(flower, 44, 0, 40, C["yellow"], sw=sw)
            + path("M32,56 L68,56 Q80,78 64,96 L36,96 Q20,78 32,56 Z", c, INK, sw))


def tape_roll(c=C["yellow"], sw=LINE):
    return (circle(44, 54, 36, c, INK, sw) + circle(44, 54, 14, "#fff", INK, sw)
            + path("M80,54 L96,54 L96,90 L80,90", "none", INK, sw)
            + "".join(line(84, y, 96, y, INK, sw * 0.5) for y in (62, 70, 78, 86)))


def towel(c=C["mint"], sw=LINE):
    return (rect(6, 44, 88, 40, 10, c, INK, sw)
            + rect(6, 44, 88, 14, 8, shade(c, 0.8), INK, sw * 0.8)
            + line(20, 72, 80, 72, "#fff", sw * 0.8))


def pin_bowl(c=C["blue"], sw=LINE):
    out = "".join(line(x, 50, x + d, 20, C["darkgrey"], sw * 0.5) + circle(x + d, 20, 6, col, INK, sw * 0.5)
                  for x, d, col in ((30, -6, C["red"]), (46, 2, C["yellow"]), (60, 8, C["green"]),
                                    (70, -2, C["pink"])))
    return out + path("M8,46 L92,46 Q88,92 50,92 Q12,92 8,46 Z", c, INK, sw)


GARMENTS = dict(shirt=shirt, tshirt=tshirt, trousers=trousers, jacket=jacket, skirt=skirt,
                dress=dress, shoes=shoes, sandals=sandals, belt=belt, necklace=necklace, cap=cap,
                beanie=beanie, muffler=muffler, goggles=goggles, handbag=handbag, gift=gift,
                folded=folded, towel=towel)
