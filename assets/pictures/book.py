"""The design book that closes an order, and the hub's order book."""

from .kit import (C, INK, button, circle, ellipse, gloss, group, heart, line, path, place, poly,
                  rect, round_button, shade, star, svg, text)
from . import kit

# The four customers as their skeletons draw them (skin, hair, hair style, clothes), so the
# design book's portrait shows the customer who ordered.
CUSTOMERS = {
    1: dict(skin="#f6c9a0", hair="#7a4a22", style="short", shirt="#ff5a5f", back="#bfe9ff"),
    2: dict(skin="#a86b45", hair="#2b1d1a", style="curly", shirt="#3cc47c", back="#ffe9a8"),
    3: dict(skin="#ffd9bd", hair="#e8702a", style="pigtails", shirt="#9b5de5", back="#ffd3e8"),
    4: dict(skin="#d9a27a", hair="#2a2238", style="bun", shirt="#ffcf3f", back="#c9f5e6"),
}


def _face(cx, cy, r, look, mood="happy"):
    """A round cartoon face (r = head radius) with the look's hair; y grows downwards."""
    hair, skin, style = look["hair"], look["skin"], look["style"]
    back, front = "", ""
    if style == "pigtails":
        back = (circle(cx - r * 1.05, cy + r * 0.1, r * 0.42, hair, INK, 5)
                + circle(cx + r * 1.05, cy + r * 0.1, r * 0.42, hair, INK, 5))
    if style == "bun":
        back = circle(cx, cy - r * 1.05, r * 0.45, hair, INK, 5)
    if style == "curly":
        back = "".join(circle(cx + r * dx, cy + r * dy, r * 0.36, hair, INK, 5)
                       for dx, dy in ((-0.8, -0.5), (-0.4, -0.9), (0.1, -1.0), (0.6, -0.85), (0.9, -0.45)))
    ears = (circle(cx - r * 0.95, cy + r * 0.1, r * 0.2, skin, INK, 5)
            + circle(cx + r * 0.95, cy + r * 0.1, r * 0.2, skin, INK, 5))
    head = circle(cx, cy, r, skin, INK, 6)
    if style in ("short", "curly"):
        front = path(f"M{cx - r * 0.98},{cy - r * 0.05} Q{cx - r},{cy - r * 1.1} {cx},{cy - r * 1.05} "
                     f"Q{cx + r},{cy - r * 1.1} {cx + r * 0.98},{cy - r * 0.05} "
                     f"Q{cx + r * 0.6},{cy - r * 0.6} {cx - r * 0.1},{cy - r * 0.5} "
                     f"Q{cx - r * 0.6},{cy - r * 0.45} {cx - r * 0.98},{cy - r * 0.05} Z", hair, INK, 5)
    else:
        front = path(f"M{cx - r * 1.02},{cy + r * 0.2} Q{cx - r * 1.05},{cy - r * 1.08} {cx},{cy - r * 1.05} "
                     f"Q{cx + r * 1.05},{cy - r * 1.08} {cx + r * 1.02},{cy + r * 0.2} "
                     f"Q{cx + r * 0.8},{cy - r * 0.5} {cx},{cy - r * 0.42} "
                     f"Q{cx - r * 0.8},{cy - r * 0.5} {cx - r * 1.02},{cy + r * 0.2} Z", hair, INK, 5)
    eyes = "".join(ellipse(cx + dx * r, cy + r * 0.08, r * 0.1, r * 0.14, INK, None, 0)
                   + circle(cx + dx * r + r * 0.03, cy + r * 0.03, r * 0.035, "#fff", None, 0)
                   for dx in (-0.36, 0.36))
    cheeks = "".join(ellipse(cx + dx * r, cy + r * 0.38, r * 0.14, r * 0.08, "#ff8fa3", None, 0, 'opacity="0.7"')
                     for dx in (-0.58, 0.58))
    mouth = (path(f"M{cx - r * 0.26},{cy + r * 0.42} Q{cx},{cy + r * 0.75} {cx + r * 0.26},{cy + r * 0.42} Z",
                  "#8a2b3b", INK, 4) if mood == "happy"
             else path(f"M{cx - r * 0.2},{cy + r * 0.5} Q{cx},{cy + r * 0.62} {cx + r * 0.2},{cy + r * 0.5}", "none", INK, 5))
    return back + ears + head + front + eyes + cheeks + mouth


def portrait(w, h, n):
    look = CUSTOMERS[n]
    shoulders = path(f"M{w * 0.14},{h} Q{w * 0.16},{h * 0.74} {w / 2},{h * 0.72} Q{w * 0.84},{h * 0.74} "
                     f"{w * 0.86},{h} Z", look["shirt"], INK, 6)
    clip = f'<clipPath id="p{n}"><rect x="6" y="6" width="{w - 12}" height="{h - 12}" rx="26"/></clipPath>'
    inner = (rect(0, 0, w, h, 0, look["back"], None, 0)
             + "".join(circle(x, y, 8, "#fff", None, 0, 'opacity="0.6"') for x, y in ((24, 30), (w - 30, 40), (36, h - 50)))
             + shoulders + _face(w / 2, h * 0.46, h * 0.27, look))
    return svg(w, h, group(inner, extra=f'clip-path="url(#p{n})"')
               + rect(6, 6, w - 12, h - 12, 26, "none", INK, 6), clip)


def portrait_frame(w, h):
    return svg(w, h, rect(4, 4, w - 8, h - 8, 34, C["gold"], INK, 6)
               + rect(14, 14, w - 28, h - 28, 26, shade(C["gold"], 0.8), INK, 4)
               + "".join(circle(x, y, 7, "#fff", INK, 3) for x, y in ((20, 20), (w - 20, 20), (20, h - 20), (w - 20, h - 20))))


def page(w, h):
    """The open book (850 x 660 at the canvas centre, so its own coordinates start at (87, 54)
    of the canvas): the portrait on the left page with three measurement lines under it (the
    labels stand at y 317, 267 and 213 of the page, x about 265), the photo's frame on the
    right page where the photo lands (canvas (681, 499)) above the save-design button."""
    cover = rect(6, 6, w - 12, h - 12, 40, C["rose"], INK, 7)
    left = path(f"M30,30 L{w / 2 - 8},44 L{w / 2 - 8},{h - 24} L30,{h - 34} Z", C["cream"], INK, 6)
    right = path(f"M{w / 2 + 8},44 L{w - 30},30 L{w - 30},{h - 34} L{w / 2 + 8},{h - 24} Z", C["cream"], INK, 6)
    spine = rect(w / 2 - 12, 38, 24, h - 58, 10, shade(C["rose"], 0.8), INK, 5)
    rows = ""
    for y in (h - 317, h - 267, h - 213):
        rows += rect(118, y - 22, 294, 42, 16, "#fff", C["pink"], 3)
        rows += line(128, y + 20, 402, y + 20, C["lilac"], 3)
    tape = path(f"M120,{h - 50} L410,{h - 50}", "none", C["yellow"], 16) + "".join(
        line(x, h - 56, x, h - 44, INK, 2) for x in range(128, 410, 14))
    px, py = 681 - 87, h - (499 - 54)
    photo = (rect(px - 160, py - 116, 320, 232, 10, "#fff", INK, 5, f'transform="rotate(-2 {px} {py})"')
             + rect(px - 144, py - 100, 288, 200, 4, "#e9e4f0", None, 0, f'transform="rotate(-2 {px} {py})"')
             + rect(px - 130, py - 128, 60, 26, 4, C["sky"], INK, 3, f'transform="rotate(-18 {px - 100} {py - 115})" opacity="0.85"')
             + rect(px + 70, py - 128, 60, 26, 4, C["sky"], INK, 3, f'transform="rotate(14 {px + 100} {py - 115})" opacity="0.85"'))
    doodles = (star(w - 70, 80, 16, C["yellow"], INK, 4) + heart(w / 2 + 60, h - 170, 14, C["pink"], INK, 4)
               + star(w - 60, h - 150, 14, C["lime"], INK, 4) + place(kit.dress, w / 2 + 80, h - 200, 110, C["lilac"], sw=4)
               + place(kit.shirt, w / 2 + 230, h - 190, 100, C["sky"], sw=4))
    ribbon = path(f"M{w - 110},20 L{w - 76},20 L{w - 76},96 L{w - 93},82 L{w - 110},96 Z", C["yellow"], INK, 4)
    return svg(w, h, cover + left + right + spine + rows + tape + photo + doodles + ribbon)


def ok_button(w, h, grey=False):
    fill = C["grey"] if grey else C["green"]
    tick = path(f"M{w * 0.32},{h * 0.44} L{w * 0.46},{h * 0.6} L{w * 0.7},{h * 0.26}", "none", "#fff", 16)
    edge = path(f"M{w * 0.32},{h * 0.44} L{w * 0.46},{h * 0.6} L{w * 0.7},{h * 0.26}", "none", INK, 26)
    return svg(w, h, button(w, h, fill, edge + tick))


def save_button(w, h, grey=False):
    """A tilted button; the engine writes "Save Design" across it in white (centred at
    (94, 47), turned 6 degrees anticlockwise), so the face is tilted the same way, spans the
    whole width and has no shine under the letters."""
    fill = C["grey"] if grey else C["rose"]
    face = (rect(4, 12, w - 8, h - 20, 30, shade(fill, 0.7), INK, 5)
            + rect(4, 6, w - 8, h - 20, 30, fill, INK, 5)
            + path(f"M26,16 L{w - 40},16", "none", "#fff", 5, 'opacity="0.5"'))
    return svg(w, h, group(face, transform=f"rotate(-6 {w / 2} {h / 2})"))


def order_panel(w, h):
    return svg(w, h, rect(8, 8, w - 16, h - 16, 44, C["sky"], INK, 8)
               + rect(26, 26, w - 52, h - 52, 32, C["cream"], INK, 5)
               + rect(40, 40, w - 80, h - 80, 24, "none", C["sky"], 5, 'stroke-dasharray="18 12"'))


def order_cloud(w, h):
    """The thought cloud the ordered item shows in."""
    d = (f"M{w * 0.2},{h * 0.86} Q{w * 0.02},{h * 0.84} {w * 0.06},{h * 0.62} Q{w * -0.02},{h * 0.4} "
         f"{w * 0.16},{h * 0.3} Q{w * 0.2},{h * 0.06} {w * 0.42},{h * 0.1} Q{w * 0.56},{h * 0.0} "
         f"{w * 0.7},{h * 0.1} Q{w * 0.92},{h * 0.08} {w * 0.92},{h * 0.32} Q{w * 1.02},{h * 0.5} "
         f"{w * 0.92},{h * 0.66} Q{w * 0.94},{h * 0.88} {w * 0.74},{h * 0.86} Q{w * 0.5},{h * 0.96} "
         f"{w * 0.2},{h * 0.86} Z")
    return svg(w, h, path(d, "#fff", INK, 6))


def order_play(w, h):
    tri = poly([(w * 0.42, h * 0.2), (w * 0.42, h * 0.66), (w * 0.6, h * 0.43)], "#fff", INK, 5)
    return svg(w, h, button(w, h, C["green"], tri, r=h * 0.42))


def order_close(w, h):
    s = w * 0.18
    x = (line(w / 2 - s, h / 2 - s - 2, w / 2 + s, h / 2 + s - 2, "#fff", 11)
         + line(w / 2 + s, h / 2 - s - 2, w / 2 - s, h / 2 + s - 2, "#fff", 11))
    return svg(w, h, round_button(w, C["red"], x))


def send_away(w, h):
    """Send the customer away: a door with an arrow going out."""
    door = (rect(w * 0.22, h * 0.16, w * 0.4, h * 0.6, 6, C["wood"], INK, 5)
            + circle(w * 0.54, h * 0.48, 4, C["gold"], INK, 2)
            + poly([(w * 0.5, h * 0.4), (w * 0.7, h * 0.4), (w * 0.7, h * 0.3), (w * 0.86, h * 0.47),
                    (w * 0.7, h * 0.64), (w * 0.7, h * 0.54), (w * 0.5, h * 0.54)], "#fff", INK, 4))
    return svg(w, h, round_button(w, C["orange"], door))


def GROUPS(one, family, Group, CANVAS):
    return [
        Group("Design book",
              one("book_bg_iped.png", (850, 660), page,
                  "the open book at (512, 384); rows at its (265, 317/267/213)"),
              one("book_ch_panel.png", (230, 210), portrait_frame, "portrait frame at (352, 551)"),
              family("book_ch%d.png", range(1, 5), (200, 180), portrait,
                     "customer portraits (boy 1, boy 2, girl 2, girl 3) on the frame"),
              one("book_ok.png", (150, 110), ok_button, "OK at (352, 186)"),
              one("book_ok_gray.png", (150, 110), ok_button, "OK before the 4 s gate", grey=True),
              one("book_save_design.png", (196, 96), save_button,
                  "save design at (724, 343); label at (94, 47) on it"),
              one("book_save_design_gray.png", (196, 96), save_button, "save design, grey", grey=True),
              ),
        Group("Order book (shown at 0.8 x 0.9)",
              one("book_panel.png", (460, 440), order_panel, "panel at (512, 384): 368 x 396 shown"),
              one("book_cloud.png", (260, 220), order_cloud, "cloud behind the item at (512, 435)"),
              one("book_play.png", (200, 84), order_play, "play at (512, 290)"),
              one("book_close1.png", (90, 90), order_close, "close on the panel's top right (710, 534)"),
              one("book_out_door.png", (100, 100), send_away, "send away, bottom right (710, 228)"),
              ),
    ]
