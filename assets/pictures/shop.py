"""The hub: the shop floor, its decorations, the fitting room, the right-hand shelves, the
order bubbles and the ordered items.

Decorations are drawn in canvas coordinates (SVG y down: svg_y = 768 - game_y) and cut out
around the position the hub places them at (`piece`), so a shelf's hooks, the rails and the
things hanging from them meet where the hub puts them.
"""

from .kit import (C, INK, LINE, circle, ellipse, gloss, group, heart, line, path, place, poly,
                  rect, shade, star, svg, text)
from . import kit

H = 768


def piece(w, h, game_x, game_y, body, anchor=(0.5, 0.5)):
    """A w x h picture whose anchor point stands at (game_x, game_y): `body` is drawn in
    canvas SVG coordinates and shifted into the picture."""
    ox = game_x - anchor[0] * w
    oy = (H - game_y) - (1 - anchor[1]) * h
    return svg(w, h, group(body, transform=f"translate({-ox:g},{-oy:g})"))


# --- the shop itself ----------------------------------------------------------------------

# The storefront glass through which the street shows (the customers walk outside there).
GLASS = [(0, 88), (430, 88), (430, 246), (0, 352)]


def street(w, h):
    """What the shop window shows: the street outside, where customers walk to the door."""
    sky = rect(0, 0, w, h, 0, "#9be3ff", None, 0)
    far = "".join(rect(x, 60 + (i % 2) * 30, 120, 220, 14, c, INK, 4)
                  + "".join(rect(x + 18 + j * 48, 100 + (i % 2) * 30, 32, 40, 6, C["glass"], INK, 3) for j in range(2))
                  for i, (x, c) in enumerate(((-20, "#ffc4d6"), (110, "#c8f0a8"), (240, "#ffe08a"),
                                              (370, "#c9d4ff"), (520, "#ffd0a8"), (680, "#d8c4ff"),
                                              (830, "#b8f0e0"))))
    trees = "".join(circle(x, 200, 42, C["green"], INK, 4) + rect(x - 8, 230, 16, 50, 4, C["brown"], INK, 4)
                    for x in (60, 330, 610, 900))
    pavement = rect(0, 250, w, 70, 0, "#e8dccd", INK, 4) + "".join(
        line(x, 250, x - 20, 320, "#cdbfae", 3) for x in range(40, w + 40, 70))
    road = rect(0, 320, w, h - 320, 0, "#8d8a99", None, 0) + "".join(
        rect(x, 400, 70, 14, 6, "#fff", None, 0) for x in range(20, w, 140))
    clouds = "".join(path(f"M{x},{y} q20,-30 50,-10 q25,-25 55,0 q30,0 20,22 h-120 q-20,-4 -5,-12 z",
                          "#fff", INK, 3) for x, y in ((80, 60), (520, 40), (820, 70)))
    return svg(w, h, sky + clouds + far + trees + pavement + road)


def shop_floor(w, h):
    """The inside of the shop: wallpaper, floor, the fitting-room alcove and the storefront
    wall whose glass is left clear, so the street behind shows through."""
    wall = rect(0, 0, w, h, 0, "#fff1cc", None, 0) + "".join(
        rect(x, 0, 22, 330, 0, "#ffe4a6", None, 0) for x in range(440, w, 56))
    trim = rect(0, 0, w, 34, 0, C["pink"], INK, 4) + "".join(
        circle(x, 34, 10, "#fff", INK, 3) for x in range(460, w, 60))
    # Wood floor from the back wall (y 322) to the front edge.
    floor = path(f"M0,420 L430,300 L{w},300 L{w},{h} L0,{h} Z", "#f0c58c", INK, 5)
    planks = "".join(line(430 + i * 70, 300, 430 + i * 70 - (i - 4) * 60, h, "#e0ae70", 4) for i in range(0, 10))
    planks += "".join(line(0, y, w, y, "#e0ae70", 3) for y in (380, 470, 580, 700))
    rug = (ellipse(690, 420, 190, 56, "#ffd1e3", INK, 5)
           + ellipse(690, 420, 160, 40, "none", "#fff", 4, 'stroke-dasharray="14 10"'))
    skirting = line(430, 300, w, 300, INK, 5) + rect(430, 288, w - 430, 12, 0, "#fff", INK, 3)
    # The fitting-room alcove at the back (its curtain and fittings are separate pictures).
    alcove = (rect(424, 30, 180, 272, 20, C["lilac"], INK, 5)
              + rect(440, 60, 148, 242, 14, "#efe2ff", INK, 4)
              + "".join(circle(x, y, 6, "#fff", None, 0) for x in (470, 520, 570) for y in (100, 170, 240)))
    # The storefront: a slanted wall with one big window holding the sliding doors.
    g = GLASS
    front = path(f"M0,40 L432,40 L432,300 L0,424 Z M{g[0][0]},{g[0][1]} L{g[1][0]},{g[1][1]} "
                 f"L{g[2][0]},{g[2][1]} L{g[3][0]},{g[3][1]} Z", "#ffb3cf", INK, 5, 'fill-rule="evenodd"')
    frame = path(f"M{g[0][0]},{g[0][1]} L{g[1][0]},{g[1][1]} L{g[2][0]},{g[2][1]} L{g[3][0]},{g[3][1]} Z",
                 "none", "#fff", 10) + path(
        f"M{g[0][0]},{g[0][1]} L{g[1][0]},{g[1][1]} L{g[2][0]},{g[2][1]} L{g[3][0]},{g[3][1]} Z", "none", INK, 4)
    g = GLASS
    glass = f"M{g[0][0]},{g[0][1]} L{g[1][0]},{g[1][1]} L{g[2][0]},{g[2][1]} L{g[3][0]},{g[3][1]} Z"
    clip = (f'<clipPath id="inside"><path d="M0,0 H{w} V{h} H0 Z {glass}" clip-rule="evenodd"/>'
            f"</clipPath>")
    posters = (rect(630, 80, 90, 110, 10, "#fff", INK, 4) + place(kit.dress, 640, 90, 70, C["pink"], sw=3)
               + rect(900, 60, 90, 110, 10, "#fff", INK, 4) + place(kit.jacket, 910, 70, 70, C["blue"], sw=3))
    inside = group(wall + trim + floor + planks + rug + skirting + alcove + posters + front,
                   extra='clip-path="url(#inside)"')
    return svg(w, h, inside + frame, clip)


def door_panel(w, h):
    """One glass panel of the sliding door (four stand along the storefront)."""
    return svg(w, h, rect(4, 4, w - 8, h - 8, 10, C["glass"], INK, 4, 'fill-opacity="0.45"')
               + line(w * 0.3, 18, w * 0.3, h * 0.5, "#fff", 5, 'opacity="0.8"')
               + rect(w * 0.62, h * 0.45, 8, 26, 4, C["gold"], INK, 2))


def floor_shadow(w, h):
    return svg(w, h, ellipse(w / 2, h / 2, w / 2 - 2, h / 2 - 2, "#6b3f2a", None, 0, 'opacity="0.18"'))


def door_mat(w, h):
    return svg(w, h, path(f"M20,4 L{w - 4},4 L{w - 20},{h - 4} L4,{h - 4} Z", C["red"], INK, 4)
               + path(f"M30,14 L{w - 18},14 L{w - 30},{h - 14} L18,{h - 14} Z", "none", "#fff", 3, 'stroke-dasharray="8 6"')
               + heart(w / 2, h / 2 - 2, 10, "#fff", INK, 3))


def awning(w, h):
    """The striped awning over the storefront, with the shop's spool emblem."""
    stripes = 10
    sw = w / stripes
    out = rect(0, 0, w, 24, 8, C["rose"], INK, 4)
    for i in range(stripes):
        c = C["pink"] if i % 2 == 0 else "#fff"
        out += path(f"M{i * sw},20 L{(i + 1) * sw},20 L{(i + 1) * sw},{h - 30} "
                    f"Q{i * sw + sw / 2},{h - 4} {i * sw},{h - 30} Z", c, INK, 4)
    return svg(w, h, out)


def counter(w, h):
    """The counter at which the counter girl serves, with its top seen from above."""
    top = path(f"M14,20 L{w - 14},20 L{w - 4},66 L4,66 Z", C["lightwood"], INK, 5)
    front = rect(8, 62, w - 16, h - 70, 14, C["wood"], INK, 5)
    panels = "".join(rect(24 + i * ((w - 48) / 3), 82, (w - 48) / 3 - 14, h - 108, 10, shade(C["wood"], 0.88), INK, 3)
                     for i in range(3))
    sign = rect(w / 2 - 50, 90, 100, 40, 12, C["pink"], INK, 4) + place(kit.shirt, w / 2 - 16, 94, 32, "#fff", sw=2)
    return svg(w, h, front + panels + top + sign)


def thing(shape, colour, pad=0.06, **kw):
    """A picture of one kit shape centred in its box."""
    def draw(w, h):
        s = min(w, h) * (1 - 2 * pad)
        return svg(w, h, place(getattr(kit, shape), (w - s) / 2, (h - s) / 2, s, colour,
                               sw=max(2.5, s * 0.045), **kw))
    draw.__name__ = f"thing_{shape}"
    return draw


def display_skirt(w, h):
    """The cloth round the front display table."""
    out = path(f"M10,6 L{w - 10},6 L{w - 4},{h - 16} Q{w / 2},{h + 6} 4,{h - 16} Z", C["sky"], INK, 5)
    for i in range(1, 8):
        x = i * w / 8
        out += path(f"M{x},8 Q{x - 6},{h / 2} {x},{h - 12}", "none", shade(C["sky"], 0.85), 5)
    out += path(f"M10,6 Q{w / 4},40 {w / 2},6 Q{w * 0.75},40 {w - 10},6", "#fff", INK, 4)
    return svg(w, h, out)


def display_top(w, h):
    """The display table's top seen from above (the accessories stand on it); its front lip
    overlaps the cloth."""
    return svg(w, h, path(f"M40,6 L{w - 40},6 L{w - 6},{h * 0.55} L6,{h * 0.55} Z", C["lightwood"], INK, 5)
               + "".join(line(40 + i * (w - 80) / 6, 10, 6 + i * (w - 12) / 6, h * 0.53, shade(C["lightwood"], 0.9), 3)
                         for i in range(1, 6))
               + rect(4, h * 0.53, w - 8, h * 0.13, 8, C["wood"], INK, 5))


def spool(w, h):
    return svg(w, h, rect(6, 6, w - 12, 12, 5, C["wood"], INK, 3)
               + rect(12, 16, w - 24, h - 32, 6, C["rose"], INK, 3)
               + "".join(line(12, y, w - 12, y + 4, shade(C["rose"], 0.75), 2) for y in range(22, h - 18, 8))
               + rect(6, h - 18, w - 12, 12, 5, C["wood"], INK, 3))


def jewel_stand(w, h):
    """A bust stand wearing a necklace: the jewellery corner."""
    return svg(w, h, path(f"M{w * 0.3},{h * 0.1} Q{w * 0.5},0 {w * 0.7},{h * 0.1} L{w * 0.9},{h * 0.7} "
                          f"L{w * 0.1},{h * 0.7} Z", "#fff", INK, 4)
               + rect(w * 0.42, h * 0.68, w * 0.16, h * 0.18, 3, C["wood"], INK, 4)
               + rect(w * 0.2, h * 0.84, w * 0.6, h * 0.12, 6, C["wood"], INK, 4)
               + place(kit.necklace, w * 0.18, h * 0.06, w * 0.64, C["rose"], sw=3))


def tall_plant(w, h):
    s = w
    leaves = "".join(ellipse(w / 2 + dx, h * y, w * 0.22, h * 0.14, C["green"] if i % 2 else C["lime"], INK, 4,
                             f'transform="rotate({r} {w / 2 + dx} {h * y})"')
                     for i, (dx, y, r) in enumerate(((-14, 0.2, -30), (14, 0.16, 30), (-16, 0.36, -40),
                                                     (16, 0.32, 40), (0, 0.1, 0), (-12, 0.5, -30), (12, 0.48, 30))))
    return svg(w, h, line(w / 2, h * 0.1, w / 2, h * 0.7, C["brown"], 6) + leaves
               + path(f"M{w * 0.16},{h * 0.68} L{w * 0.84},{h * 0.68} L{w * 0.74},{h - 4} L{w * 0.26},{h - 4} Z",
                      C["coral"], INK, 4))


def yarn(w, h, colour=C["violet"]):
    r = min(w, h) / 2 - 4
    return svg(w, h, circle(w / 2, h / 2, r, colour, INK, 4)
               + "".join(path(f"M{w / 2 - r * 0.8},{h / 2 + d} Q{w / 2},{h / 2 + d - r * 0.6} {w / 2 + r * 0.8},{h / 2 + d}",
                              "none", shade(colour, 0.75), 3) for d in (-r * 0.4, 0, r * 0.4))
               + path(f"M{w / 2 + r * 0.7},{h / 2 + r * 0.6} Q{w},{h} {w - 4},{h - 10}", "none", colour, 3))


# --- fitting room --------------------------------------------------------------------------

def fitting_floor(w, h):
    return svg(w, h, ellipse(w / 2, h / 2, w / 2 - 4, h / 2 - 4, C["purple"], INK, 5)
               + ellipse(w / 2, h / 2, w / 2 - 22, h / 2 - 14, "none", "#fff", 4, 'stroke-dasharray="10 8"'))


def fitting_sign(w, h):
    """The fitting room's canopy: a scalloped pelmet with a measuring-tape border."""
    out = rect(4, 4, w - 8, h * 0.5, 12, C["purple"], INK, 5)
    n = 6
    for i in range(n):
        x = 4 + i * (w - 8) / n
        out += path(f"M{x},{h * 0.5} Q{x + (w - 8) / n / 2},{h - 4} {x + (w - 8) / n},{h * 0.5} Z", C["violet"], INK, 4)
    out += rect(16, h * 0.2, w - 32, h * 0.18, 4, C["yellow"], INK, 3)
    out += "".join(line(x, h * 0.2, x, h * 0.28, INK, 2) for x in range(24, w - 20, 12))
    return svg(w, h, out)


def mirror(w, h):
    return svg(w, h, ellipse(w / 2, h * 0.44, w / 2 - 4, h * 0.42, C["gold"], INK, 5)
               + ellipse(w / 2, h * 0.44, w / 2 - 14, h * 0.42 - 10, C["glass"], INK, 3)
               + line(w * 0.36, h * 0.24, w * 0.5, h * 0.14, "#fff", 5)
               + rect(w * 0.3, h * 0.84, w * 0.4, h * 0.12, 5, C["wood"], INK, 4))


def side_table(w, h, colour=C["wood"]):
    return svg(w, h, ellipse(w / 2, h * 0.24, w / 2 - 4, h * 0.18, shade(colour, 1.3), INK, 4)
               + rect(w * 0.12, h * 0.36, 10, h * 0.6, 4, colour, INK, 3)
               + rect(w * 0.88 - 10, h * 0.36, 10, h * 0.6, 4, colour, INK, 3)
               + rect(w * 0.1, h * 0.34, w * 0.8, 10, 4, colour, INK, 3))


# --- right-hand shelves --------------------------------------------------------------------

def wall_shelf(w, h):
    """The big shelf unit on the right wall (two boards on brackets)."""
    out = rect(8, 8, w - 16, h - 16, 16, "#ffe0ea", INK, 4)
    for y in (h * 0.38, h * 0.8):
        out += rect(0, y, w, 16, 6, C["wood"], INK, 4)
        out += poly([(30, y + 16), (50, y + 16), (30, y + 40)], C["brown"], INK, 3)
        out += poly([(w - 30, y + 16), (w - 50, y + 16), (w - 30, y + 40)], C["brown"], INK, 3)
    return svg(w, h, out)


def little_table(w, h):
    return svg(w, h, rect(4, 6, w - 8, 18, 6, C["lightwood"], INK, 4)
               + rect(14, 22, 12, h - 28, 4, C["wood"], INK, 3) + rect(w - 26, 22, 12, h - 28, 4, C["wood"], INK, 3)
               + rect(10, h - 14, w - 20, 10, 4, C["wood"], INK, 3))


def clothes_rail(w, h):
    """A chrome rail on two posts; the hub hangs a T-shirt, a jacket and trousers from it."""
    return svg(w, h, line(10, 10, w - 10, 10, C["darkgrey"], 8) + line(10, 10, w - 10, 10, INK, 2)
               + line(14, 10, 14, h - 4, C["darkgrey"], 7) + line(w - 14, 10, w - 14, h - 4, C["darkgrey"], 7)
               + circle(10, 10, 6, C["grey"], INK, 3) + circle(w - 10, 10, 6, C["grey"], INK, 3))


def hanging(shape, colour, hook=True, **kw):
    """A garment on a hanger, drawn to hang from the middle of its top edge (anchor 0.5, 1)."""
    def draw(w, h):
        s = min(w, h * 0.82)
        body = place(getattr(kit, shape), (w - s) / 2, h - s - 2, s, colour, sw=max(2.5, s * 0.05), **kw)
        hk = (path(f"M{w / 2},{h - s + 2} L{w / 2},6 Q{w / 2},2 {w / 2 + 5},4", "none", INK, 3)
              + path(f"M{w * 0.12},{h - s + 10} L{w / 2},{h - s - 4} L{w * 0.88},{h - s + 10}", "none", C["brown"], 4)
              if hook else "")
        return svg(w, h, hk + body)
    draw.__name__ = f"hanging_{shape}"
    return draw


def hanging_bag(colour):
    def draw(w, h):
        return svg(w, h, path(f"M{w * 0.3},{h * 0.38} Q{w * 0.3},4 {w / 2},4 Q{w * 0.7},4 {w * 0.7},{h * 0.38}",
                              "none", INK, 4)
                   + rect(5, h * 0.34, w - 10, h * 0.62, 12, colour, INK, 4)
                   + rect(5, h * 0.34, w - 10, h * 0.2, 8, shade(colour, 0.8), INK, 3)
                   + circle(w / 2, h * 0.55, 4, C["gold"], INK, 2))
    draw.__name__ = "hanging_bag"
    return draw


def rack(w, h):
    """The second clothes rack: a slanted rail whose hooks are where the hub hangs four
    garments and a bag (their tops at y 503, 495, 486, 465 and 534 on the canvas)."""
    hooks = [(820, 503), (848, 495), (886, 486), (904, 465), (946, 534)]
    x0, y0 = 790, H - 512
    x1, y1 = 960, H - 470
    body = (line(x0, y0, x1, y1, C["darkgrey"], 8) + line(x0, y0, x1, y1, INK, 2)
            + line(x0 + 6, y0, x0 + 6, y0 + 130, C["darkgrey"], 7) + line(x1 - 6, y1, x1 - 6, y1 + 130, C["darkgrey"], 7)
            + rect(x0 - 20, y0 + 126, 56, 12, 5, C["grey"], INK, 3) + rect(x1 - 36, y1 + 126, 56, 12, 5, C["grey"], INK, 3))
    body += "".join(line(x, H - y, x, y0 + (y1 - y0) * (x - x0) / (x1 - x0), INK, 3) for x, y in hooks)
    return piece(w, h, 872, 550, body)


def GROUPS(one, family, Group, CANVAS):
    return [
        Group("Shop floor",
              one("level_screen_bg1.png", CANVAS, street, "the street seen through the storefront, z 0"),
              one("level_screen_bg.png", CANVAS, shop_floor,
                  "the shop inside, z 1; its storefront glass (x 0-430, y 416-680) is clear"),
              one("level_screen_door1.png", (56, 150), door_panel, "sliding door panels along the storefront"),
              one("level_screen_shadow.png", (200, 60), floor_shadow, "floor shadow at (347, 368)"),
              one("level_screen_mat.png", (170, 64), door_mat, "door mat at (294, 430)"),
              one("level_screen_window.png", (300, 110), awning, "awning over the storefront, (238, 710)"),
              one("level_screen_table1.png", (340, 230), counter, "the counter at (194, 278)"),
              one("level_screen_gift1.png", (70, 76), thing("gift", C["sky"]), "gift on the counter, hops"),
              one("level_screen_gift2.png", (64, 60), thing("gift", C["pink"]),
                  "gift on the counter (hops); also the gift bubble's picture at 2x"),
              one("level_screen_tea.png", (50, 44), thing("teacup", C["mint"]), "tea cup on the counter, hops"),
              one("level_screen_object_2.png", (150, 240), tall_plant, "plant at the left edge (2, 189)"),
              one("level_screen_object_5.png", (56, 80), thing("vase", C["sky"]), "flower vase (149, 366), hops"),
              one("level_screen_courtains.png", (560, 150), display_skirt, "display table cloth (560, 116)"),
              one("level_screen_table_jewellary.png", (520, 240), display_top,
                  "display table top (570, 156); the accessories stand on it"),
              one("level_screen_muffler.png", (90, 90), thing("muffler", C["red"]), "muffler on display, hops"),
              one("level_screen_belt.png", (90, 70), thing("belt", C["brown"]), "belt on display, hops"),
              one("level_screen_cap.png", (90, 80), thing("cap", C["blue"]), "cap on display, hops"),
              one("level_screen_jewellary_view.png", (100, 100), jewel_stand, "necklace stand, hops"),
              one("level_screen_object_1.png", (56, 64), spool, "thread spool (two places), hops"),
              ),
        Group("Fitting room",
              one("level_screen_side_floor.png", (260, 70), fitting_floor, "booth floor (513, 515), x 0.8"),
              one("level_screen_sidesize_view_1_up.png", (300, 90), fitting_sign, "booth canopy (513, 760), x 0.8"),
              one("level_screen_sidemirror.png", (80, 130), mirror, "mirror (561, 661)"),
              one("level_screen_sidetable.png", (70, 60), side_table, "side table (488, 609)"),
              one("level_screen_side_table2.png", (80, 50), side_table, "stool (542, 566)", colour=C["violet"]),
              one("level_screen_sidemorqurie].png", (50, 56), thing("tape_roll", C["yellow"]), "tape roll, hops"),
              one("level_screen_size_view_bowl.png", (60, 44), thing("pin_bowl", C["blue"], pad=0.0), "pin bowl"),
              ),
        Group("Right-hand shelves",
              one("right_side_object_second_main_table.png", (300, 200), wall_shelf, "wall shelf (760, 578)"),
              one("right_side_object_table.png", (130, 90), little_table, "small table (691, 607)"),
              one("right_side_object_1.png", (60, 50), thing("folded", C["yellow"]), "folded clothes, hops"),
              one("right_side_object_2.png", (40, 40), thing("folded", C["pink"]), "folded clothes, hops"),
              one("right_side_object_3.png", (40, 40), thing("folded", C["sky"]), "folded clothes, hops"),
              one("right_side_object_4.png", (40, 40), thing("folded", C["lime"]), "folded clothes, hops"),
              one("right_side_object_6.png", (40, 40), thing("folded", C["violet"]), "folded clothes, hops"),
              one("right_side_object_gift.png", (50, 44), thing("gift", C["lime"], ribbon=C["rose"]), "gift, hops"),
              one("right_side_object_bag.png", (50, 70), hanging_bag(C["orange"]), "bag, hangs from its top, swings"),
              one("right_side_object_hanger.png", (170, 40), clothes_rail, "clothes rail (682, 642)"),
              one("right_side_object_tishirt.png", (44, 70), hanging("tshirt", C["yellow"]), "T-shirt, swings"),
              one("right_side_object_jectes.png", (46, 76), hanging("jacket", C["blue"]), "jacket, swings"),
              one("right_side_object_pents.png", (40, 80), hanging("trousers", C["navy"]), "trousers, swings"),
              one("level_screen_object_3.png", (80, 240), tall_plant, "plant at the right edge (997, 403)"),
              one("level_screen_object_4.png", (56, 56), yarn, "ball of wool (982, 378), hops"),
              one("right_side_object_second_table.png", (220, 200), rack, "second rack (872, 550)"),
              one("right_side_object_second_1.png", (40, 76), hanging("dress", C["rose"]), "dress, swings"),
              one("right_side_object_second_2.png", (40, 76), hanging("shirt", C["mint"]), "shirt, swings"),
              one("right_side_object_second_3.png", (40, 76), hanging("skirt", C["orange"]), "skirt, swings"),
              one("right_side_object_second_4.png", (40, 76), hanging("tshirt", C["violet"]), "T-shirt, swings"),
              one("right_side_object_second_bag.png", (50, 70), hanging_bag(C["teal"]), "bag, swings"),
              one("right_side_object_second_towel.png", (50, 34), thing("towel", C["mint"], pad=0.0), "towel, hops"),
              one("right_side_object_second_towele.png", (50, 34), thing("towel", C["pink"], pad=0.0), "towel, hops"),
              one("right_side_object_second_5.png", (56, 50), thing("beanie", C["red"]), "hat on the shelf, hops"),
              one("right_side_object_second_6.png", (56, 50), thing("cap", C["yellow"]), "cap on the shelf, hops"),
              ),
        Group("Order bubbles and order items",
              one("popup_1.png", (256, 240), bubble, "the bubble, shown at 0.4 from its lower-left corner (tail)"),
              one("popup_2.png", (256, 240), bubble_shine, "its shine, (0, 0) in the bubble"),
              one("popup_3.png", (256, 211), bubble_panel, "its inner panel, (0, 29) in the bubble"),
              *[one(f"level_screen_{name}_view.png", ITEM, item_view(shape, colour),
                    f"ordered {what}: at (25, 20) in the panel, and in the order book")
                for name, shape, colour, what in ORDER_ITEMS],
              ),
    ]


# --- order bubbles -------------------------------------------------------------------------

ITEM = (200, 170)
BUBBLE_BODY = (14, 30, 236, 200)     # x, y (from the top), w, h of the round part


def _bubble_path(w, h):
    x, y, bw, bh = BUBBLE_BODY
    r = 60
    # Rounded box plus a tail reaching down to the lower-left corner (the bubble's anchor).
    return (f"M{x + r},{y} L{x + bw - r},{y} Q{x + bw},{y} {x + bw},{y + r} L{x + bw},{y + bh - r} "
            f"Q{x + bw},{y + bh} {x + bw - r},{y + bh} L{x + 70},{y + bh} L4,{h - 4} L{x + 30},{y + bh - 14} "
            f"Q{x},{y + bh - 30} {x},{y + bh - r} L{x},{y + r} Q{x},{y} {x + r},{y} Z")


def bubble(w, h):
    return svg(w, h, path(_bubble_path(w, h), "#fff", INK, 8))


def bubble_shine(w, h):
    x, y, bw, bh = BUBBLE_BODY
    return svg(w, h, path(f"M{x + 30},{y + 50} Q{x + 34},{y + 18} {x + 80},{y + 16}", "none", C["sky"], 10)
               + circle(x + bw - 30, y + 24, 7, C["pink"], None, 0) + circle(x + bw - 14, y + 44, 4, C["yellow"], None, 0))


def bubble_panel(w, h):
    # Drawn in the bubble's frame: this picture starts 29 above the bubble's bottom.
    x, y, bw, bh = BUBBLE_BODY
    return svg(w, h, rect(x + 16, y + 14, bw - 32, bh - 40, 36, "#fff6fb", C["pink"], 4, 'stroke-dasharray="12 8"'))


ORDER_ITEMS = [
    ("BELT", "belt", C["brown"], "belt"), ("nacklace", "necklace", C["rose"], "necklace"),
    ("mufler", "muffler", C["red"], "muffler"), ("cap", "cap", C["blue"], "cap"),
    ("PENT", "trousers", C["navy"], "trousers"), ("JECKET", "jacket", C["purple"], "jacket"),
    ("SHOES", "shoes", C["red"], "shoes"), ("SHIRT", "shirt", C["sky"], "shirt"),
    ("FROCK", "skirt", C["pink"], "skirt"), ("T-SHIRT", "tshirt", C["orange"], "top"),
    ("SANDLE", "sandals", C["teal"], "sandals"), ("DRESS", "dress", C["violet"], "dress"),
]


def item_view(shape, colour):
    def draw(w, h):
        s = min(w, h) * 0.92
        return svg(w, h, place(getattr(kit, shape), (w - s) / 2, (h - s) / 2, s, colour, sw=6))
    draw.__name__ = f"item_{shape}"
    return draw
