#!/usr/bin/env python3
"""Writes the headless scripts that play dress and sandal orders from the shop's order book to
the design book and back (scripts/examples/dress_order_*.txt, sandal_order_*.txt).

    python3 scripts/tools/dress_sandal_scripts.py

Each order is taken in the shop (the title's play at 4.0 s, the outfit bubble at 34.0 s, the
book's play button at 34.5 s, which pushes the workshop through the 1.5 s iris), made as a child
would make it, photographed, saved with the book's Save Design and closed with its OK. Each
script's "snapshot ..._before_photo.png" stands just before the photo: the test of the scripts
compares the photo's key pixels with the frame at that moment.
"""

from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
SHOP = ["4.0 tap 483 185", "34.0 tap 835 481", "34.5 tap 512 290"]
T0 = 34.5 + 1 / 60          # the workshop's first frame
BURST = 1.6                 # a tool-done burst is over by then


class Script:
    def __init__(self, name, seed, title):
        self.name, self.seed, self.title = name, seed, title
        self.lines = []
        self.end = 0.0

    def at(self, t, what):
        self.lines.append((T0 + t, what))
        self.end = max(self.end, T0 + t)

    def tap(self, t, p):
        self.at(t, f"tap {p[0]:.2f} {p[1]:.2f}")

    def drag(self, t, a, b, seconds=0.3):
        self.at(t, f"drag {a[0]:.2f} {a[1]:.2f} {b[0]:.2f} {b[1]:.2f} {seconds}")

    def snapshot(self, t, what):
        self.at(t, f"snapshot {self.name}_{what}.png")

    def write(self):
        seconds = int(self.end + 4)
        head = [f"# {line}" for line in self.title]
        head.append(f"#   seamlark-headless --assets build/assets --script scripts/examples/{self.name}.txt "
                    f"--seed {self.seed} --seconds {seconds}")
        head.append(f"# (seed {self.seed} puts this item in the outfit bubble). Made by scripts/tools/dress_sandal_scripts.py.")
        body = SHOP + [f"{t:.3f} {what}" for t, what in sorted(self.lines, key=lambda line: line[0])]
        (ROOT / "scripts" / "examples" / f"{self.name}.txt").write_text("\n".join(head + body) + "\n")


# --- the dress (its layer is not narrowed: layer points are screen points) ---

TOP, BOTTOM, LEFT_MARK, RIGHT_MARK = (511, 513), (511, 337), (393, 555), (626, 555)
NEXT = (950, 725)
SAVE, OK = (724, 343), (352, 186)


def chip_slot(i):
    return (80, 710 - 110 * i) if i <= 5 else (956, 160 + 110 * (i - 6))


def symbol_slot(k):
    return (80 if k <= 3 else 956, (509, 344, 177)[(k - 1) % 3])


def onto(p, above):
    """The finger under a point a carried thing should land on."""
    return (p[0], p[1] - above)


def dress_order(name, seed, title, taps, chips, symbol, trim=None):
    s = Script(name, seed, title)
    t = 1.8
    for p in taps:                       # every piece at least once: the chips slide in
        s.tap(t, p)
        t += 0.3
    t += 0.6
    for i, target in chips:
        s.drag(t, chip_slot(i), onto(target, 60))
        t += 0.7
    if trim:
        s.drag(t, trim[0], trim[1])
        t += 0.7
    s.snapshot(t, "decorated")
    s.tap(t + 0.2, NEXT)                 # the symbol step
    t += 1.0
    k, finger = symbol
    s.drag(t, symbol_slot(k), finger)
    t += BURST
    s.snapshot(t, "before_photo")
    s.tap(t + 0.1, NEXT)                 # the finish; the photo 2.5 s later
    t += 0.1 + 2.5
    s.tap(t + 0.5, SAVE)
    s.snapshot(t + 1.5, "book")
    s.tap(t + 4.2, OK)
    s.at(t + 6.5, f"snapshot {name}_shop.png")
    s.write()


# --- the sandals (the layer is narrowed to 0.85 about x 512) ---

def screen(p):
    return (512 + (p[0] - 512) * 0.85, p[1])


LEFT = [(75, 600), (75, 490), (75, 380), (75, 270)]
RIGHT = [(955, 600), (955, 490), (955, 380), (955, 270)]
BROOCH_LEFT = [(5, 600), (5, 450), (5, 300)]
BROOCH_RIGHT = [(1040, 600), (1040, 450), (1040, 300)]
S_NEXT, NOWHERE = (1050, 715), (512, 700)
ON_STRAP, ON_SOLE = (384, 516), (362, 330)                  # a colour's probe
SWATCH_ON_STRAP, SWATCH_ON_SOLE = (384, 530), (600, 270)    # a pattern swatch's middle


def sandal_order(name, seed, title, sole, strap, colours, patterns, brooch):
    s = Script(name, seed, title)
    s.tap(1.8, screen(LEFT[sole]))
    s.tap(2.1, screen(RIGHT[strap]))
    s.tap(3.0, screen(S_NEXT))           # the colour step, its swatches 0.4 s later
    t = 3.8
    for c, target in colours:
        s.drag(t, screen(LEFT[c - 1]), screen(onto(target, 100)))
        t += 0.7
    for k, target in patterns:
        s.drag(t, screen(RIGHT[k]), screen(onto(target, 100)))
        t += 0.7
    s.tap(t, screen(NOWHERE))            # a pattern on the sole counts from a touch-down on
    t += 0.8
    s.snapshot(t, "coloured")
    s.tap(t + 0.1, screen(S_NEXT))       # the brooch step
    t += 1.5
    left, b = brooch
    s.tap(t, screen((BROOCH_LEFT if left else BROOCH_RIGHT)[b - 1]))
    t += 0.8
    s.tap(t, screen(S_NEXT))             # the pair at 1.5 s, the photo at 2.0 s
    s.snapshot(t + 1.95, "before_photo")
    t += 2.0
    s.tap(t + 0.5, screen(SAVE))
    s.snapshot(t + 1.5, "book")
    s.tap(t + 4.2, screen(OK))
    s.at(t + 6.5, f"snapshot {name}_shop.png")
    s.write()


def main():
    dress_order("dress_order_colours", 2,
                ["A dress order from the shop's order book to the design book and back: a red top and",
                 "skirt, a green and a patterned sleeve, the heart on the top."],
                [TOP, TOP, BOTTOM, LEFT_MARK, RIGHT_MARK],
                [(1, (512, 520)), (2, (420, 594)), (9, (604, 594))],
                (1, (520, 450)))
    dress_order("dress_order_patterns", 5,
                ["A dress order: styles cycled, pattern 5 over the top and skirt, a purple sleeve and",
                 "a patterned one, the lace trim slid up, the mouse on the skirt."],
                [TOP, BOTTOM, BOTTOM, LEFT_MARK, LEFT_MARK, RIGHT_MARK, RIGHT_MARK, RIGHT_MARK],
                [(6, (512, 300)), (3, (418, 612)), (10, (604, 594))],
                (2, (500, 300)), trim=((511, 280), (511, 330)))
    sandal_order("sandal_order_colour_strap", 6,
                 ["A sandals order from the shop's order book to the design book and back: sole 2 and",
                  "strap 3, a red strap, pattern 2 on the sole, the bow brooch."],
                 1, 2, [(2, ON_STRAP)], [(1, SWATCH_ON_SOLE)], (False, 2))
    sandal_order("sandal_order_pattern_strap", 15,
                 ["A sandals order: sole 4 and strap 1, a blue sole, pattern 4 on the strap, the heart",
                  "brooch."],
                 3, 0, [(4, (600, 272))], [(3, SWATCH_ON_STRAP)], (True, 2))


if __name__ == "__main__":
    main()
