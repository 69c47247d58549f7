#!/usr/bin/env python3
"""Writes the headless scripts that play a skirt order and a top order from the shop's order book
to the design book and back (scripts/examples/skirt_order.txt, top_order.txt).

    python3 scripts/tools/skirt_top_scripts.py [--assets build/assets]

The moves are worked out here, frame by frame, as a finger would make them: the compass arm and
the cut arm turned once round, the scale opened until the light turns green, the cutter brought
to the cloth's edge, each jigsaw piece dragged onto its place. The tops' piece sizes are read from
the generated pictures (their snap tolerance is 0.55 of their size).
"""

import argparse
import math
import struct
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
FRAME = 1 / 60
PIN = (513.0, 429.0)
# The shop: the title's play at 4.0 s; every order bubble is grown by 34 s; the outfit bubble
# stands at (835, 481), the book's play button at (512, 290). The workshop is made with the
# play tap (34.5 s).
SHOP = ["4.0 tap 483 185", "34.0 tap 835 481", "34.5 tap 512 290"]
T0 = 34.5
# How long a decoration's sparkles last: the scripts wait that long before next, so the screen
# the photo is taken of shows what the player chose, with nothing over it.
CALM = 2.5


class Script:
    def __init__(self, title):
        self.lines = [f"# {line}" if line else "#" for line in title]
        self.lines += SHOP

    def at(self, t, what):
        self.lines.append(f"{t:.3f} {what}")

    def stroke(self, t, points):
        """Down at the first point, a move a frame through the rest, up at the last; answers
        the time of the up."""
        self.at(t, f"down {points[0][0]:.2f} {points[0][1]:.2f}")
        for p in points[1:]:
            t += FRAME
            self.at(t, f"move {p[0]:.2f} {p[1]:.2f}")
        t += FRAME
        self.at(t, f"up {points[-1][0]:.2f} {points[-1][1]:.2f}")
        return t

    def write(self, path):
        path.write_text("\n".join(self.lines) + "\n")


def arc(centre, radius, start, sweep, steps):
    out = []
    for i in range(steps + 1):
        a = math.radians(start + sweep * i / steps)
        out.append((centre[0] + radius * math.sin(a), centre[1] + radius * math.cos(a)))
    return out


def rotated_box(w, h, anchor, scale, rotation, at):
    """The bounding box of a w x h picture with its anchor at `at`, scaled, turned clockwise."""
    ax, ay = anchor[0] * w, anchor[1] * h
    c, s = math.cos(math.radians(rotation)), math.sin(math.radians(rotation))
    xs, ys = [], []
    for x, y in ((0, 0), (w, 0), (0, h), (w, h)):
        px, py = (x - ax) * scale[0], (y - ay) * scale[1]
        xs.append(at[0] + px * c + py * s)
        ys.append(at[1] - px * s + py * c)
    return min(xs), min(ys), max(xs), max(ys)


def covers(box, point, half=0.4):
    return box[0] <= point[0] + half and point[0] - half <= box[2] and box[1] <= point[1] + half and point[1] - half <= box[3]


def scale_path(marks, factor):
    """The finger from the scale's right arm at rest round to the left, up to the first point
    where an arm covers a pair of marks (marks 1..4: left pair 1 and 3, right pair 4 and 2)."""
    path = arc(PIN, 110.0, 220.0, 80.0, 80)
    for i, (fx, fy) in enumerate(path[1:], 1):
        a = math.degrees(math.atan2(fx - PIN[0], fy - PIN[1]))
        for rot in (180 - a, a - 180):
            box = rotated_box(40, 250, (0.5, 0.9), (1.0, factor), rot, PIN)
            if (covers(box, marks[2]) and covers(box, marks[0])) or (covers(box, marks[3]) and covers(box, marks[1])):
                return path[:i + 1]
    raise SystemExit("the scale never aligns")


def skirt():
    s = Script(["A skirt order from the shop's order book to the design book and back:",
                "  seamlark-headless --assets build/assets --script scripts/examples/skirt_order.txt --seed 3 --seconds 75",
                "(seed 3 puts a skirt in the outfit bubble). Made by scripts/tools/skirt_top_scripts.py.",
                "The skirt starts with the play tap at 34.5 s; times below follow from there."])
    s.lines.append("# Fabric card 1 at 1.7 s, once the round iris has let go of the touches; the cutting table\n# takes touches 4.0 s after the tap.")
    s.at(T0 + 1.7, "tap 225 560")
    s.at(T0 + 6.1, "snapshot skirt_order_table.png")
    s.lines.append("# The waist circle: the compass arm turned once round.")
    t = s.stroke(T0 + 6.2, [(530.0, 450.0)] + arc(PIN, 120.0, 90.0, 370.0, 185))
    s.lines.append("# Straight cut 1 (its hint at the top of the smallest hem), 1.5 s after the circle.")
    t = s.stroke(t + 1.8, [(512.0, 594.0)] + arc(PIN, 260.0, 0.0, 370.0, 185))
    s.lines.append("# The scale, 1 s after the cut: opened until the light is green, released there.")
    marks = [(360, 487), (673, 458), (353, 458), (663, 485)]
    t = s.stroke(t + 1.4, scale_path(marks, 0.87))
    s.at(t + 0.3, "snapshot skirt_order_scale.png")
    s.lines.append("# The cutter, come up at (863, 186), brought onto the cloth's edge (700, 374).")
    line = [(863 + (700 - 863) * i / 40, 186 + (294 - 186) * i / 40) for i in range(41)]
    t = s.stroke(t + 0.5, line)
    s.lines.append("# The lace panel: a waistband lace and a hem lace once the bars are in, then next once")
    s.lines.append("# the laces' sparkles are gone.")
    s.at(t + 6.3, "tap 100 195")
    s.at(t + 6.7, "tap 931 195")
    t += CALM
    s.at(t + 7.0, "snapshot skirt_order_laces.png")
    s.at(t + 7.2, "tap 970 714")
    s.lines.append("# The photo 4 s later; the save-design button at once, the book's OK after its 4 s.")
    s.at(t + 11.6, "tap 724 343")
    s.at(t + 13.3, "snapshot skirt_order_book.png")
    s.at(t + 15.6, "tap 352 186")
    s.lines.append("# Back in the shop: the served customer leaves.")
    s.at(t + 18.0, "snapshot skirt_order_shop.png")
    s.write(ROOT / "scripts/examples/skirt_order.txt")
    return t + 18.0


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    return struct.unpack(">II", head[16:24])


SNAP = {1: [(389, 554), (546, 527), (457, 483), (589, 587), (563, 360), (540, 419), (448, 370), (408, 329)]}
SLOTS = [(252, 173), (341, 181), (412, 179), (500, 181), (575, 175), (637, 177), (706, 179), (771, 182)]


def screen(p):
    """The top's layer is narrowed to 0.85 about the canvas middle."""
    return (512 + (p[0] - 512) * 0.85, p[1])


def top(assets):
    s = Script(["A top order from the shop's order book to the design book and back:",
                "  seamlark-headless --assets build/assets --script scripts/examples/top_order.txt --seed 1 --seconds 63",
                "(seed 1 puts a top in the outfit bubble). Made by scripts/tools/skirt_top_scripts.py.",
                "The top starts with the play tap at 34.5 s; its layer shows 0.85 wide about x 512."])
    s.lines.append("# Top card 1 at 1.6 s; its jigsaw is laid out at the release, touch back 3 s later.")
    s.at(T0 + 1.6, "tap %.2f 558" % screen((287, 558))[0])
    t = T0 + 1.6 + 3.2
    s.at(t - 0.1, "snapshot top_order_jigsaw.png")
    s.lines.append("# Each piece from its tray slot until its picture stands on its place.")
    for n in range(8):
        target, slot = SNAP[1][n], SLOTS[n]
        finger = (target[0], target[1] - 100)
        points = [screen((slot[0] + (finger[0] - slot[0]) * i / 30, slot[1] + (finger[1] - slot[1]) * i / 30))
                  for i in range(31)]
        w, h = png_size(Path(assets) / f"p4_1_pzlmove_{n + 1}.png")
        assert w > 0 and h > 0
        t = s.stroke(t + 0.1, points)
    s.lines.append("# The colouring panel 1 s after the eighth piece, touch 3 s later: a pattern and an")
    s.lines.append("# accessory, then next (it shows once both bars were used) once the sparkles are gone.")
    s.at(t + 4.3, "tap %.2f 195" % screen((30, 195))[0])
    s.at(t + 4.7, "tap %.2f 195" % screen((1001, 195))[0])
    t += CALM
    s.at(t + 4.9, "snapshot top_order_colouring.png")
    s.at(t + 5.1, "tap %.2f 714" % screen((1060, 714))[0])
    s.lines.append("# The photo 2 s later; the save-design button at once, the book's OK after its 4 s.")
    s.at(t + 7.5, "tap %.2f 343" % screen((724, 343))[0])
    s.at(t + 9.2, "snapshot top_order_book.png")
    s.at(t + 11.5, "tap %.2f 186" % screen((352, 186))[0])
    s.lines.append("# Back in the shop: the served customer leaves.")
    s.at(t + 14.0, "snapshot top_order_shop.png")
    s.write(ROOT / "scripts/examples/top_order.txt")
    return t + 14.0


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--assets", default=str(ROOT / "build/assets"))
    args = parser.parse_args()
    print("skirt ends at %.2f s, top at %.2f s" % (skirt(), top(args.assets)))
