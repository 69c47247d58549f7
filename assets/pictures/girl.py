"""The counter girl: her face and body parts, her outfits, the dress-up invitations and the
dress-up scene's background and panel.

Her parts live in one layer (220 x 340, shown at 0.3) and each is drawn in that layer's units
around the point the hub places it at (face at (76, 421), eyes at 36 and 122, ears at -7 and
160, the dress at (80, 207)), so the assembled girl lines up. The eye is three pictures: the
white and the eyeball underneath, and on top the open eye's lashes ring, which a blink swaps
for the closed lid (skin coloured, so it hides white and eyeball).
"""

from .kit import (C, INK, circle, ellipse, group, heart, line, path, place, poly, rect, shade,
                  star, svg)
from . import kit

SKIN = "#ffd8b8"
HAIR = "#8a4b2a"
LINE_W = 6            # outline width in layer units (about 2 px on screen at 0.3)


def body(w, h):
    """Arms, legs and shoes; the dress goes over it."""
    out = (rect(w * 0.32, h * 0.62, w * 0.14, h * 0.34, 10, SKIN, INK, LINE_W)
           + rect(w * 0.54, h * 0.62, w * 0.14, h * 0.34, 10, SKIN, INK, LINE_W)
           + ellipse(w * 0.36, h * 0.95, w * 0.14, h * 0.04, C["rose"], INK, LINE_W)
           + ellipse(w * 0.64, h * 0.95, w * 0.14, h * 0.04, C["rose"], INK, LINE_W)
           + path(f"M{w * 0.2},{h * 0.16} Q{w * 0.04},{h * 0.34} {w * 0.08},{h * 0.52}", "none", INK, 30)
           + path(f"M{w * 0.2},{h * 0.16} Q{w * 0.04},{h * 0.34} {w * 0.08},{h * 0.52}", "none", SKIN, 18)
           + path(f"M{w * 0.8},{h * 0.16} Q{w * 0.96},{h * 0.34} {w * 0.92},{h * 0.52}", "none", INK, 30)
           + path(f"M{w * 0.8},{h * 0.16} Q{w * 0.96},{h * 0.34} {w * 0.92},{h * 0.52}", "none", SKIN, 18)
           + rect(w * 0.26, h * 0.06, w * 0.48, h * 0.6, 30, "#fff", INK, LINE_W)
           + rect(w * 0.44, 0, w * 0.12, h * 0.1, 6, SKIN, INK, LINE_W))
    return svg(w, h, out)


# Where her eyes sit in the face picture (its centre is the face's place (76, 421); the eyes' at
# (120, 423) and (36, 423) in layer units): the face has holes there, so the whites and the
# eyeballs, drawn behind it, show through and the eyeballs can look around inside them.
EYE_HOLES = ((129, 78), (45, 78))
EYE_HOLE_R = (16, 18)


def face(w, h):
    holes = "".join(f'<ellipse cx="{x}" cy="{y}" rx="{EYE_HOLE_R[0]}" ry="{EYE_HOLE_R[1]}" fill="#000"/>'
                    for x, y in EYE_HOLES)
    mask = (f'<defs><mask id="eyeholes"><rect width="{w}" height="{h}" fill="#fff"/>{holes}</mask></defs>')
    return svg(w, h, mask + ellipse(w / 2, h / 2, w / 2 - 5, h / 2 - 5, SKIN, INK, LINE_W, 'mask="url(#eyeholes)"')
               + "".join(ellipse(x, y, *EYE_HOLE_R, "none", shade(SKIN, 0.8), 2) for x, y in EYE_HOLES)
               + ellipse(w * 0.18, h * 0.68, 16, 9, "#ff9fb0", None, 0, 'opacity="0.7"')
               + ellipse(w * 0.82, h * 0.68, 16, 9, "#ff9fb0", None, 0, 'opacity="0.7"'))


def hair(w, h):
    """The top of her hair with the fringe; the face shows below it (drawn over the face)."""
    d = (f"M6,{h * 0.95} Q0,{h * 0.1} {w / 2},{h * 0.06} Q{w},{h * 0.1} {w - 6},{h * 0.95} "
         f"Q{w - 22},{h * 0.7} {w - 26},{h * 0.5} Q{w * 0.7},{h * 0.62} {w * 0.56},{h * 0.46} "
         f"Q{w * 0.4},{h * 0.64} {w * 0.22},{h * 0.5} Q{w * 0.2},{h * 0.72} 6,{h * 0.95} Z")
    return svg(w, h, path(d, HAIR, INK, LINE_W)
               + path(f"M{w * 0.3},{h * 0.2} Q{w * 0.46},{h * 0.1} {w * 0.62},{h * 0.16}", "none", shade(HAIR, 1.4), 6))


def back_hair(w, h):
    """Her ponytail, behind her head."""
    return svg(w, h, path(f"M{w * 0.3},6 Q{w * 0.95},{h * 0.1} {w * 0.8},{h * 0.6} Q{w * 0.7},{h * 0.95} "
                          f"{w * 0.4},{h - 6} Q{w * 0.6},{h * 0.6} {w * 0.2},{h * 0.3} Z", HAIR, INK, LINE_W)
               + circle(w * 0.34, h * 0.12, 14, C["pink"], INK, 4))


def nose(w, h):
    return svg(w, h, ellipse(w / 2, h / 2, w / 2 - 3, h / 2 - 3, shade(SKIN, 0.85), None, 0))


def mouth(w, h, happy=True, sad=False):
    if sad:
        return svg(w, h, path(f"M8,{h * 0.7} Q{w / 2},{h * 0.2} {w - 8},{h * 0.7}", "none", INK, 5))
    if happy:
        return svg(w, h, path(f"M5,5 Q{w / 2},6 {w - 5},5 Q{w - 6},{h - 3} {w / 2},{h - 3} Q6,{h - 3} 5,5 Z",
                              "#b8324a", INK, 4) + ellipse(w / 2, h * 0.72, w * 0.18, h * 0.14, "#ff7a8a", None, 0))
    return svg(w, h, path(f"M8,{h * 0.45} Q{w / 2},{h * 0.8} {w - 8},{h * 0.45}", "none", INK, 5))


def ear(w, h, side="L"):
    flip = "" if side == "L" else f"translate({w},0) scale(-1,1)"
    return svg(w, h, group(ellipse(w / 2, h / 2, w / 2 - 4, h / 2 - 4, SKIN, INK, LINE_W)
                           + path(f"M{w * 0.4},{h * 0.3} Q{w * 0.7},{h * 0.5} {w * 0.4},{h * 0.7}", "none",
                                  shade(SKIN, 0.8), 4), transform=flip))


def eye_open(w, h, side="L"):
    """The open eye: lashes and lid line round the eye, clear inside (white and eyeball show)."""
    sgn = 1 if side == "L" else -1
    lash = "".join(line(w / 2 + sgn * dx, h * 0.2, w / 2 + sgn * (dx + 6), h * 0.06, INK, 4) for dx in (4, 12))
    return svg(w, h, ellipse(w / 2, h * 0.56, w / 2 - 5, h * 0.38, "none", INK, 5)
               + path(f"M5,{h * 0.5} Q{w / 2},{h * 0.1} {w - 5},{h * 0.5}", "none", INK, 7) + lash)


def eye_closed(w, h, side="L"):
    """The closed eye: a skin lid over the whole eye with the lashes' curve."""
    sgn = 1 if side == "L" else -1
    return svg(w, h, ellipse(w / 2, h * 0.56, w / 2 - 3, h * 0.4, SKIN, None, 0)
               + path(f"M6,{h * 0.52} Q{w / 2},{h * 0.8} {w - 6},{h * 0.52}", "none", INK, 6)
               + line(w / 2 + sgn * 12, h * 0.7, w / 2 + sgn * 18, h * 0.84, INK, 4))


def eye_white(w, h):
    return svg(w, h, ellipse(w / 2, h / 2, w / 2 - 2, h / 2 - 2, "#fff", None, 0))


def eyeball(w, h):
    return svg(w, h, ellipse(w / 2, h / 2, w / 2 - 2, h / 2 - 2, "#4a2c1f", None, 0)
               + ellipse(w / 2, h / 2, w * 0.24, h * 0.24, INK, None, 0)
               + circle(w * 0.64, h * 0.3, w * 0.14, "#fff", None, 0))


def eyebrow(w, h, side="L"):
    sgn = 1 if side == "L" else -1
    return svg(w, h, path(f"M6,{h * 0.7} Q{w / 2},{h * (0.1 if sgn > 0 else 0.1)} {w - 6},{h * 0.7}", "none", HAIR, 9))


# --- outfits -----------------------------------------------------------------------------

DRESSES = [C["pink"], C["sky"], C["yellow"], C["mint"], C["violet"], C["coral"], C["rose"],
           C["lime"], C["teal"], C["orange"]]


def outfit_dress(w, h, n):
    """Dress n (1 is the one she starts with): drawn over her body from the shoulders down."""
    c = DRESSES[(n - 1) % len(DRESSES)]
    skirt_pattern = ""
    if n % 3 == 0:
        skirt_pattern = "".join(circle(x, y, 8, "#fff", None, 0) for x, y in
                                ((w * 0.3, h * 0.7), (w * 0.55, h * 0.82), (w * 0.72, h * 0.66), (w * 0.42, h * 0.56)))
    elif n % 3 == 1:
        skirt_pattern = path(f"M{w * 0.1},{h * 0.9} Q{w / 2},{h * 1.0} {w * 0.9},{h * 0.9}", "none", "#fff", 10)
    else:
        skirt_pattern = "".join(star(x, y, 12, "#fff", INK, 2) for x, y in ((w * 0.34, h * 0.72), (w * 0.66, h * 0.72)))
    bodice = path(f"M{w * 0.28},{h * 0.04} L{w * 0.72},{h * 0.04} L{w * 0.74},{h * 0.4} L{w * 0.26},{h * 0.4} Z",
                  c, INK, LINE_W)
    skirt = path(f"M{w * 0.26},{h * 0.38} L{w * 0.74},{h * 0.38} L{w - 6},{h * 0.92} Q{w / 2},{h * 1.0} 6,{h * 0.92} Z",
                 c, INK, LINE_W)
    sash = rect(w * 0.24, h * 0.34, w * 0.52, h * 0.08, 8, "#fff", INK, 4)
    bow = heart(w * 0.5, h * 0.38, 12, shade(c, 0.75), INK, 3)
    return svg(w, h, bodice + skirt + skirt_pattern + sash + bow)


HATS = [("cap", C["blue"]), ("beanie", C["red"]), ("cap", C["pink"]), ("beanie", C["green"]),
        ("crown", C["gold"]), ("bow", C["rose"])]


def outfit_cap(w, h, n):
    kind, c = HATS[(n - 1) % len(HATS)]
    if kind == "crown":
        return svg(w, h, poly([(w * 0.16, h * 0.9), (w * 0.16, h * 0.3), (w * 0.33, h * 0.55), (w * 0.5, h * 0.15),
                               (w * 0.67, h * 0.55), (w * 0.84, h * 0.3), (w * 0.84, h * 0.9)], c, INK, LINE_W)
                   + "".join(circle(x, h * 0.72, 8, col, INK, 3) for x, col in
                             ((w * 0.32, C["red"]), (w * 0.5, C["sky"]), (w * 0.68, C["lime"]))))
    if kind == "bow":
        return svg(w, h, path(f"M{w / 2},{h / 2} L{w * 0.16},{h * 0.16} L{w * 0.16},{h * 0.84} Z", c, INK, LINE_W)
                   + path(f"M{w / 2},{h / 2} L{w * 0.84},{h * 0.16} L{w * 0.84},{h * 0.84} Z", c, INK, LINE_W)
                   + circle(w / 2, h / 2, h * 0.16, shade(c, 0.8), INK, LINE_W))
    s = min(w, h) * 1.0
    return svg(w, h, place(getattr(kit, kind), (w - s) / 2, (h - s) / 2 + 6, s, c, sw=LINE_W))


GOGGLES = [C["red"], C["blue"], C["pink"], C["yellow"], C["green"], C["violet"]]


def outfit_goggles(w, h, n):
    c = GOGGLES[(n - 1) % len(GOGGLES)]
    lens = C["glass"] if n % 2 else "#3b3550"
    ly = h * 0.2
    return svg(w, h, line(8, h / 2, w - 8, h / 2, INK, 8)
               + rect(w * 0.06, ly, w * 0.38, h * 0.6, 24, lens, c, 14) + rect(w * 0.56, ly, w * 0.38, h * 0.6, 24, lens, c, 14)
               + rect(w * 0.06, ly, w * 0.38, h * 0.6, 24, "none", INK, 4) + rect(w * 0.56, ly, w * 0.38, h * 0.6, 24, "none", INK, 4)
               + line(w * 0.12, h * 0.36, w * 0.22, h * 0.3, "#fff", 6) + line(w * 0.62, h * 0.36, w * 0.72, h * 0.3, "#fff", 6))


def outfit_object(w, h, n):
    """Something she holds in her hand beside her."""
    kinds = [("handbag", C["orange"]), ("balloon", C["red"]), ("flower", C["pink"]),
             ("handbag", C["violet"]), ("balloon", C["sky"]), ("wand", C["yellow"])]
    kind, c = kinds[(n - 1) % len(kinds)]
    if kind == "balloon":
        return svg(w, h, path(f"M{w / 2},{h * 0.62} Q{w * 0.4},{h * 0.8} {w / 2},{h - 4}", "none", INK, 4)
                   + ellipse(w / 2, h * 0.34, w * 0.34, h * 0.3, c, INK, LINE_W)
                   + ellipse(w * 0.4, h * 0.24, w * 0.08, h * 0.06, "#fff", None, 0, 'opacity="0.7"'))
    if kind == "wand":
        return svg(w, h, line(w * 0.3, h - 8, w * 0.6, h * 0.36, INK, 12) + line(w * 0.3, h - 8, w * 0.6, h * 0.36, "#fff", 6)
                   + star(w * 0.62, h * 0.3, w * 0.3, c, INK, LINE_W))
    s = min(w, h)
    return svg(w, h, place(getattr(kit, kind), (w - s) / 2, (h - s) / 2, s, c, sw=LINE_W))


INVITES = ["dress", "skirt", "tshirt", "cap", "goggles", "handbag", "shoes", "beanie"]
INVITE_COLOURS = [C["pink"], C["sky"], C["yellow"], C["violet"], C["mint"], C["coral"]]


def invite(w, h, n):
    """The dress-up bubble's picture n: one of 24 outfit things in a bright colour."""
    shape = INVITES[(n - 1) % len(INVITES)]
    c = INVITE_COLOURS[(n - 1) % len(INVITE_COLOURS)]   # 8 shapes x 6 colours: 24 distinct
    s = min(w, h) * 0.94
    return svg(w, h, place(getattr(kit, shape), (w - s) / 2, (h - s) / 2, s, c, sw=6))


def dressing_room(w, h):
    """The counter dress-up scene's background: a dressing room with a mirror and lights."""
    wall = rect(0, 0, w, h, 0, "#ffe6f2", None, 0) + "".join(
        rect(x, 0, 30, h, 0, "#ffd6ea", None, 0) for x in range(0, w, 60))
    floor = rect(0, h * 0.78, w, h * 0.22, 0, C["lightwood"], INK, 5)
    mirror = (rect(w * 0.3, h * 0.08, w * 0.4, h * 0.66, 120, C["gold"], INK, 7)
              + rect(w * 0.33, h * 0.12, w * 0.34, h * 0.58, 100, C["glass"], INK, 4)
              + "".join(circle(w * 0.3 + i * w * 0.4 / 6, h * 0.07, 12, C["lemon"], INK, 3) for i in range(7)))
    rail = line(w * 0.74, h * 0.2, w * 0.98, h * 0.2, C["darkgrey"], 8) + "".join(
        place(kit.dress, w * 0.74 + i * 80, h * 0.22, 80, c, sw=4)
        for i, c in enumerate((C["sky"], C["lime"], C["violet"])))
    return svg(w, h, wall + floor + mirror + rail + place(kit.plant, 30, h * 0.55, 160, C["green"], pot=C["sky"]))


def main_panel(w, h):
    """The dress-up scene's tall panel behind its category buttons and item lists."""
    return svg(w, h, rect(8, 8, w - 16, h - 16, 40, C["lilac"], INK, 7)
               + rect(24, 24, w - 48, h - 48, 28, "#fff6fb", INK, 4)
               + "".join(rect(40, y, w - 80, 4, 2, C["pink"], None, 0) for y in range(140, h - 60, 140)))


def GROUPS(one, family, Group, CANVAS):
    parts = [
        ("PH16_CHAR_body.png", (150, 250), body, "arms, legs, shoes at (77, 195)", {}),
        ("PH16_CHAR_face copy.png", (170, 160), face, "face at (76, 421)", {}),
        ("PH16_CHAR_hair.png", (200, 150), hair, "hair and fringe over the face at (81, 458)", {}),
        ("PH16_CHAR_Layer 16 copy.png", (130, 220), back_hair, "ponytail behind her at (132, 343)", {}),
        ("PH16_CHAR_nose.png", (20, 16), nose, "nose at (79, 402)", {}),
        ("PH16_CHAR_happy.png", (52, 28), mouth, "happy mouth at (75, 375)", dict(happy=True)),
        ("PH16_CHAR_normal.png", (52, 28), mouth, "neutral mouth", dict(happy=False)),
        ("PH16_CHAR_sad.png", (52, 28), mouth, "sad mouth (after 30 s without a touch)", dict(sad=True)),
        ("PH16_CHAR_ear_L.png", (32, 46), ear, "ear at (160, 418)", dict(side="L")),
        ("PH16_CHAR_ear_R.png", (32, 46), ear, "ear at (-7, 416)", dict(side="R")),
        ("PH16_CHAR_eyelence_L.png", (48, 52), eye_open, "open eye (lashes) at (122, 426)", dict(side="L")),
        ("PH16_CHAR_eyelence_R.png", (48, 52), eye_open, "open eye at (36, 425)", dict(side="R")),
        ("PH16_CHAR_eye_close_L.png", (48, 52), eye_closed, "closed eye (covers white and eyeball)", dict(side="L")),
        ("PH16_CHAR_eye_close_R.png", (48, 52), eye_closed, "closed eye", dict(side="R")),
        ("PH16_CHAR_whitepart_L.png", (40, 44), eye_white, "eye white at (117, 424)", {}),
        ("PH16_CHAR_whitepart_R.png", (40, 44), eye_white, "eye white at (36, 424)", {}),
        ("PH16_CHAR_eyeball_L.png", (22, 28), eyeball, "eyeball at (117, 422), glances by up to 12", {}),
        ("PH16_CHAR_eyeball_R.png", (22, 28), eyeball, "eyeball at (38, 422)", {}),
        ("PH16_CHAR_eyebrow_L.png", (42, 16), eyebrow, "eyebrow at (120, 463)", dict(side="L")),
        ("PH16_CHAR_eyebrow_R.png", (42, 16), eyebrow, "eyebrow at (34, 463)", dict(side="R")),
    ]
    return [
        Group("Counter girl (layer units; the layer is shown at 0.3)",
              *[one(name, size, draw, role, **params) for name, size, draw, role, params in parts]),
        Group("Counter girl's outfits (one size per family: the hub swaps them in place)",
              family("PH16_BTNMOVE_CAP_1 (%d).png", range(1, 7), (150, 100), outfit_cap, "hats on her head (80, 517)"),
              family("PH16_BTNMOVE_GOGGLES_1 (%d).png", range(1, 7), (190, 70), outfit_goggles, "glasses over her eyes (78, 424)"),
              family("PH16_BTNMOVE_OBJECT_1 (%d).png", range(1, 7), (110, 130), outfit_object, "thing in her hand (-55, 227)"),
              family("PH16_BTNMOVE_DRESS_1 (%d).png", range(1, 11), (170, 200), outfit_dress, "dress over her body (80, 207)"),
              family("drssup%d.png", range(1, 25), (150, 150), invite,
                     "dress-up bubble picture at (50, 25) in the bubble's panel"),
              one("PH_16_IPAD_1.png", CANVAS, dressing_room, "dress-up scene background"),
              one("PH16_MAINPANAL.png", (340, 600), main_panel,
                  "dress-up panel at (44, 425), x 0.8: behind the category buttons and the lists"),
              ),
    ]
