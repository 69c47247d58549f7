"""People: the customers (front and side views) and the title girls.

A person is about 300 design units tall with the feet at the origin: big round head, short
body, one-piece arms and legs that turn at shoulder and hip. A look (the `Look` table in
characters.py) gives the colours and the hair style. Clips are made from their names: the
words in a name (walk, clap, bye, hand_motion, around, left/right/down, happy, blink/Eb) pick
the moves, so every name the game asks for gets the matching animation.
"""

import re

from .rig import Part, Rig
from .style import (BLUSH, MOUTH, OUT, SW, TONGUE, WHITE, blob, circle, ellipse, filled, line,
                    path, rect, shade, tint)

HIP_Y, SHOULDER_Y, NECK_Y = 108, 166, 178
HEAD = (0, 224)
HEAD_R = (50, 47)

FRINGE = ("M -54 222 C -58 268 -30 285 0 285 C 30 285 58 268 54 222 C 48 236 40 244 30 246 "
          "C 20 238 12 250 0 246 C -12 250 -20 238 -30 246 C -40 244 -48 236 -54 222 Z")
SIDE_HAIR = ("M 46 248 C 40 282 -10 292 -40 264 C -56 246 -55 212 -42 196 C -32 208 -28 226 -16 "
             "236 C 0 248 24 250 46 248 Z")


# --- hair styles: (shapes behind the head, shapes over it, accent shapes) --------------------

def hair_front(style):
    back, front, accent = [], [path(FRINGE)], []
    if style == "spiky":
        front.append(path("M -40 268 L -30 300 L -14 276 L 0 306 L 14 276 L 30 300 L 40 268 Z"))
    elif style == "short":
        front.append(path("M -4 282 C 0 300 16 304 22 296 C 12 296 8 290 8 282 Z"))
    elif style == "curly":
        front = [circle(48 * c, 232 + 50 * s, 17) for c, s in
                 ((-1.0, 0.0), (-0.87, 0.5), (-0.5, 0.87), (0.0, 1.0), (0.5, 0.87), (0.87, 0.5),
                  (1.0, 0.0))] + [path(FRINGE)]
    elif style == "pigtails":
        back = [circle(s * 64, 236, 19) for s in (-1, 1)] + \
               [circle(s * 72, 212, 15) for s in (-1, 1)]
        accent = [circle(s * 55, 248, 7) for s in (-1, 1)]
    elif style == "bun":
        back = [circle(0, 290, 21)]
        accent = [ellipse(0, 273, 15, 5)]
    elif style == "long":
        back = [rect(-60, 150, 60, 262, 30)]
        accent = [path("M 22 270 L 42 286 L 44 262 Z"), path("M 22 270 L 4 290 L 0 266 Z"),
                  circle(22, 271, 6)]
    elif style == "ponytail":
        back = [circle(60, 252, 17), circle(72, 226, 16), circle(76, 200, 13), circle(72, 178, 9)]
        accent = [circle(50, 262, 7)]
    elif style == "bob":
        back = [rect(-60, 180, 60, 262, 26)]
        accent = [path("M -50 258 C -30 290 30 290 50 258 L 46 250 C 30 276 -30 276 -46 250 Z")]
    return back, front, accent


def side_hair(style):
    back, front, accent = [], [path(SIDE_HAIR)], []
    if style == "spiky":
        front.append(path("M -34 270 L -36 300 L -16 280 L 0 304 L 10 280 L 30 296 L 34 262 Z"))
    elif style == "short":
        front.append(path("M -2 282 C 2 300 18 304 24 296 C 14 296 10 290 10 282 Z"))
    elif style == "curly":
        front = [circle(-44 + 14 * i, 250 + (24 if 1 <= i <= 5 else 6), 17) for i in range(7)] + \
                [circle(-48, 228, 17), circle(-44, 206, 14), path(SIDE_HAIR)]
    elif style == "pigtails":
        back = [circle(-60, 236, 19), circle(-70, 212, 15)]
        accent = [circle(-50, 248, 7)]
    elif style == "bun":
        back = [circle(-22, 286, 21)]
        accent = [ellipse(-16, 270, 14, 5)]
    elif style == "long":
        back = [rect(-58, 152, 0, 262, 28)]
        accent = [path("M -10 272 L 10 288 L 12 264 Z"), circle(-8, 272, 6)]
    elif style == "ponytail":
        back = [circle(-56, 250, 17), circle(-70, 226, 16), circle(-74, 200, 13)]
        accent = [circle(-44, 258, 7)]
    elif style == "bob":
        back = [rect(-58, 182, 20, 262, 26)]
        accent = [path("M -46 256 C -30 292 30 292 46 252 L 40 246 C 26 278 -26 280 -40 250 Z")]
    return back, front, accent


def _hair_parts(prefix, look, shapes, shine):
    back, front, accent = shapes
    parts = {}
    if back:
        parts["back"] = Part(f"{prefix}hair_back", blob(back, look["hair"]), _box(back))
    svg = blob(front, look["hair"]) + line(shine, 5, tint(look["hair"], 0.3))
    svg += blob(accent, look["accent"]) if accent else ""
    parts["front"] = Part(f"{prefix}hair", svg, _box(front + accent))
    return parts


def _box(shapes):
    """The bounding box of the shapes made by style.py (parsed back from their attributes)."""
    xs, ys = [], []
    for s in shapes:
        nums = lambda key: [float(v) for v in re.findall(rf'\b{key}="(-?[\d.]+)"', s)]
        if s.startswith("<circle"):
            (x,), (y,), (r,) = nums("cx"), nums("cy"), nums("r")
            xs += [x - r, x + r]; ys += [y - r, y + r]
        elif s.startswith("<ellipse"):
            (x,), (y,), (rx,), (ry,) = nums("cx"), nums("cy"), nums("rx"), nums("ry")
            xs += [x - rx, x + rx]; ys += [y - ry, y + ry]
        elif s.startswith("<rect"):
            (x,), (y,), (w,), (h,) = nums("x"), nums("y"), nums("width"), nums("height")
            xs += [x, x + w]; ys += [y, y + h]
        else:
            coords = [float(v) for v in re.findall(r"-?\d+\.?\d*", s)]
            xs += coords[0::2]; ys += coords[1::2]
    m = 2 * SW
    return (min(xs) - m, min(ys) - m, max(xs) + m, max(ys) + m)


# --- front view ------------------------------------------------------------------------------

def _leg_front(name, look, x):
    legs = look["skin"] if look.get("skirt") or look.get("shorts") else look["pants"]
    shapes = [rect(x - 11, 20, x + 11, 112, 9)]
    svg = blob(shapes, legs)
    if look.get("shorts"):
        svg += blob([rect(x - 14, 70, x + 14, 114, 6)], look["pants"])
    shoe = [ellipse(x + (3 if x > 0 else -3), 15, 16, 10)]
    svg += blob(shoe, look["shoes"])
    return Part(name, svg, (x - 24, 0, x + 24, 122))


def _arm(name, look, x, colour_shift=None):
    skin = look["skin"] if colour_shift is None else shade(look["skin"])
    shirt = look["shirt"] if colour_shift is None else shade(look["shirt"])
    svg = blob([rect(x - 7, 104, x + 7, 166, 7), circle(x, 102, 10)], skin)
    svg += blob([rect(x - 11, 138, x + 11, 174, 9)], shirt)
    return Part(name, svg, (x - 22, 82, x + 22, 186))


def _torso_front(look):
    d = ("M -28 98 L 28 98 Q 34 98 34 108 L 35 160 Q 35 178 18 180 L -18 180 "
         "Q -35 178 -35 160 L -34 108 Q -34 98 -28 98 Z")
    svg = blob([path(d)], look["shirt"])
    svg += filled([ellipse(0, 178, 11, 6)], look["skin"])
    emblem = look.get("emblem")
    if emblem == "star":
        svg += blob([path("M 0 154 L 5 143 L 17 142 L 8 134 L 11 122 L 0 128 L -11 122 L -8 134 "
                          "L -17 142 L -5 143 Z")], look["accent"], 2)
    elif emblem == "stripe":
        svg += filled([rect(-34, 128, 34, 142)], look["accent"])
    elif emblem == "heart":
        svg += blob([path("M 0 124 C -20 138 -16 154 -6 154 C -2 154 0 150 0 148 C 0 150 2 154 6 "
                          "154 C 16 154 20 138 0 124 Z")], look["accent"], 2)
    elif emblem == "buttons":
        svg += filled([circle(0, 150, 3.5), circle(0, 132, 3.5), circle(0, 114, 3.5)], OUT)
    return Part("torso", svg, (-46, 86, 46, 192))


def _skirt_front(look):
    d = ("M -30 118 L 30 118 L 47 64 Q 35 56 23 62 Q 12 56 0 62 Q -12 56 -23 62 "
         "Q -35 56 -47 64 Z")
    svg = blob([path(d)], look["skirt"])
    svg += line("M -12 112 L -20 68 M 12 112 L 20 68", 3, shade(look["skirt"], 0.7))
    return Part("skirt", svg, (-58, 46, 58, 128))


def _head_front(look):
    ears = [circle(-49, 222, 11), circle(49, 222, 11)]
    svg = blob(ears + [ellipse(*HEAD, *HEAD_R)], look["skin"])
    svg += filled([ellipse(-29, 206, 9, 5.5), ellipse(29, 206, 9, 5.5)], BLUSH, 0.75)
    svg += line("M -4 215 Q 0 211 4 215", 3.5)
    return Part("head", svg, (-70, 166, 70, 282))


def _eye(name, x, y, kind):
    box = (x - 12, y - 14, x + 12, y + 14)
    if kind == "open":
        svg = filled([ellipse(x, y, 7, 9.5)], OUT) + filled([circle(x + 2.5, y + 3.5, 2.8)], WHITE)
    elif kind == "closed":
        svg = line(f"M {x - 8} {y + 1} Q {x} {y - 7} {x + 8} {y + 1}", 4)
    else:  # happy: a little arch
        svg = line(f"M {x - 8} {y - 3} Q {x} {y + 7} {x + 8} {y - 3}", 4)
    return Part(name, svg, box)


def _mouths(prefix, x, y):
    box = (x - 18, y - 20, x + 18, y + 10)
    smile = Part(f"{prefix}mouth_smile", line(f"M {x - 10} {y + 3} Q {x} {y - 6} {x + 10} {y + 3}"),
                 box)
    happy = Part(f"{prefix}mouth_happy",
                 blob([path(f"M {x - 13} {y + 4} Q {x} {y - 18} {x + 13} {y + 4} Z")], MOUTH, 3)
                 + filled([ellipse(x, y - 6, 5, 3)], TONGUE), box)
    oh = Part(f"{prefix}mouth_o", blob([ellipse(x, y - 2, 5, 6.5)], MOUTH, 3), box)
    return {"smile": smile, "happy": happy, "o": oh}


def _torso_back(look):
    d = ("M -28 98 L 28 98 Q 34 98 34 108 L 35 160 Q 35 178 18 180 L -18 180 "
         "Q -35 178 -35 160 L -34 108 Q -34 98 -28 98 Z")
    svg = blob([path(d)], look["shirt"]) + line("M 0 176 L 0 110", 3, shade(look["shirt"], 0.8))
    return Part("torso_back", svg, (-46, 86, 46, 192))


def _head_back(look):
    """The back of the head: the ears at the sides; the hair covers the rest."""
    return Part("head_back", blob([circle(-49, 222, 11), circle(49, 222, 11), ellipse(*HEAD, *HEAD_R)],
                                  look["skin"]), (-70, 166, 70, 282))


def _hair_from_behind(look):
    back, _, accent = hair_front(look["hair_style"])
    cover = [ellipse(HEAD[0], HEAD[1] + 8, HEAD_R[0] + 5, HEAD_R[1] + 2)] + back
    svg = blob(cover, look["hair"]) + line("M -30 262 Q 0 274 30 262", 4, tint(look["hair"], 0.3))
    svg += blob(accent, look["accent"]) if accent else ""
    return Part("hair_from_behind", svg, _box(cover + accent))


# The attachments a back view shows instead of the front ones (slot -> attachment); the eyes and
# the mouth show nothing from behind.
BACK_VIEW = {"torso": "torso_back", "head": "head_back", "hair": "hair_from_behind", "hair_back": None,
             "eye_l": None, "eye_r": None, "mouth": None}


def front_person(look, unit, density, view="front"):
    """A person facing the viewer; view "back" shows them from behind, and "both" carries the
    front and the back pictures, the back ones shown by the clips whose name says "back"."""
    rig = Rig(unit, density)
    rig.bone("root", None, 0, 0)
    rig.bone("hip", "root", 0, HIP_Y)
    rig.bone("leg_l", "hip", -14, HIP_Y)
    rig.bone("leg_r", "hip", 14, HIP_Y)
    rig.bone("torso", "hip", 0, HIP_Y)
    rig.bone("arm_l", "torso", -35, SHOULDER_Y)
    rig.bone("arm_r", "torso", 35, SHOULDER_Y)
    rig.bone("head", "torso", 0, NECK_Y)
    rig.bone("eye_l", "head", -18, 228)
    rig.bone("eye_r", "head", 18, 228)
    rig.bone("mouth", "head", 0, 199)

    hair = _hair_parts("", look, hair_front(look["hair_style"]), "M -34 262 Q -16 276 6 276")
    if "back" in hair:
        rig.slot("hair_back", "head", {"hair_back": hair["back"]})
    rig.slot("leg_l", "leg_l", {"leg_l": _leg_front("leg_l", look, -15)})
    rig.slot("leg_r", "leg_r", {"leg_r": _leg_front("leg_r", look, 15)})
    def views(front, back):
        if view == "front":
            return {front.name: front}
        if view == "back":
            return {back.name: back}
        return {front.name: front, back.name: back}

    rig.slot("torso", "torso", views(_torso_front(look), _torso_back(look)))
    if look.get("skirt"):
        rig.slot("skirt", "hip", {"skirt": _skirt_front(look)})
    rig.slot("arm_l", "arm_l", {"arm_l": _arm("arm_l", look, -35)})
    rig.slot("arm_r", "arm_r", {"arm_r": _arm("arm_r", look, 35)})
    rig.slot("head", "head", views(_head_front(look), _head_back(look)))
    if view != "back":
        for side, x in (("l", -18), ("r", 18)):
            rig.slot(f"eye_{side}", f"eye_{side}", {
                "eye": _eye(f"eye_{side}", x, 228, "open"),
                "eye_closed": _eye(f"eye_{side}_closed", x, 228, "closed"),
                "eye_happy": _eye(f"eye_{side}_happy", x, 228, "happy")})
        rig.slot("mouth", "mouth", _mouths("", 0, 199))
    rig.slot("hair", "head", views(hair["front"], _hair_from_behind(look)))
    return rig


# --- side view (facing right; the game mirrors it with a negative x scale) -----------------

def _leg_side(name, look, far):
    legs = look["skin"] if look.get("skirt") or look.get("shorts") else look["pants"]
    dim = shade if far else (lambda c: c)
    svg = blob([rect(-11, 20, 11, 112, 9)], dim(legs))
    if look.get("shorts"):
        svg += blob([rect(-14, 70, 14, 114, 6)], dim(look["pants"]))
    svg += blob([ellipse(7, 15, 17, 10)], dim(look["shoes"]))
    return Part(name, svg, (-22, 0, 34, 122))


def _arm_side(name, look, far):
    part = _arm(name, look, 0, colour_shift=True if far else None)
    return part


def _torso_side(look):
    svg = blob([rect(-22, 98, 24, 180, 15)], look["shirt"])
    svg += filled([ellipse(6, 178, 9, 5)], look["skin"])
    if look.get("emblem") == "stripe":
        svg += filled([rect(-22, 128, 24, 142)], look["accent"])
    elif look.get("emblem") == "buttons":
        svg += filled([circle(18, 150, 3.5), circle(19, 132, 3.5), circle(19, 114, 3.5)], OUT)
    return Part("torso", svg, (-34, 86, 36, 192))


def _skirt_side(look):
    d = "M -26 118 L 28 118 L 40 64 Q 20 56 2 62 Q -18 56 -36 64 Z"
    return Part("skirt", blob([path(d)], look["skirt"]), (-48, 46, 52, 128))


def _head_side(look):
    svg = blob([circle(49, 214, 8), ellipse(4, 224, 47, 47)], look["skin"])
    svg += blob([circle(-10, 222, 10)], look["skin"], 3)
    svg += filled([ellipse(28, 205, 9, 5.5)], BLUSH, 0.75)
    return Part("head", svg, (-60, 166, 68, 282))


def side_person(look, unit, density):
    rig = Rig(unit, density)
    rig.bone("root", None, 0, 0)
    rig.bone("hip", "root", 0, HIP_Y)
    rig.bone("leg_back", "hip", 0, HIP_Y)
    rig.bone("leg_front", "hip", 0, HIP_Y)
    rig.bone("torso", "hip", 0, HIP_Y)
    rig.bone("arm_back", "torso", 0, SHOULDER_Y)
    rig.bone("arm_front", "torso", 0, SHOULDER_Y)
    rig.bone("head", "torso", 0, NECK_Y)
    rig.bone("eye", "head", 26, 229)
    rig.bone("mouth", "head", 33, 201)

    hair = _hair_parts("", look, side_hair(look["hair_style"]), "M -24 266 Q -4 278 18 272")
    rig.slot("arm_back", "arm_back", {"arm_back": _arm_side("arm_back", look, True)})
    rig.slot("leg_back", "leg_back", {"leg_back": _leg_side("leg_back", look, True)})
    if "back" in hair:
        rig.slot("hair_back", "head", {"hair_back": hair["back"]})
    rig.slot("leg_front", "leg_front", {"leg_front": _leg_side("leg_front", look, False)})
    rig.slot("torso", "torso", {"torso": _torso_side(look)})
    if look.get("skirt"):
        rig.slot("skirt", "hip", {"skirt": _skirt_side(look)})
    rig.slot("head", "head", {"head": _head_side(look)})
    rig.slot("eye", "eye", {"eye": _eye("eye", 26, 229, "open"),
                            "eye_closed": _eye("eye_closed", 26, 229, "closed"),
                            "eye_happy": _eye("eye_happy", 26, 229, "happy")})
    rig.slot("mouth", "mouth", _mouths("", 33, 201))
    rig.slot("hair", "head", {"hair": hair["front"]})
    rig.slot("arm_front", "arm_front", {"arm_front": _arm_side("arm_front", look, False)})
    return rig


# --- clips -----------------------------------------------------------------------------------

def _eyes(rig):
    return [s for s, *_ in rig.slots if s.startswith("eye")]


def blink(rig, a, t):
    for slot in _eyes(rig):
        a.attach(slot, (t, "eye_closed"), (t + 0.12, "eye"))


def breathe(rig, a):
    d = a.duration
    a.scale("torso", (0, 1, 1), (d / 2, 1.0, 1.03), (d, 1, 1))
    a.translate("head", (0, 0, 0), (d / 2, 0, 1.5), (d, 0, 0))
    bones = {b for b, *_ in rig.bones}
    for arm, sway in (("arm_l", -3), ("arm_r", 3)):
        if arm in bones and "rotate" not in a.bones.get(arm, {}):
            a.rotate(arm, (0, 0), (d / 2, sway), (d, 0))


def look_towards(rig, a, dx, dy, tilt):
    d = a.duration
    edge = min(0.25, d / 4)
    a.rotate("head", (0, 0), (edge, tilt), (d - edge, tilt), (d, 0))
    for eye in ("eye_l", "eye_r"):
        a.translate(eye, (0, 0, 0), (edge, dx, dy), (d - edge, dx, dy), (d, 0, 0))


def look_around(rig, a):
    d = a.duration
    a.rotate("head", (0, 0), (d * 0.25, 8), (d * 0.5, 0), (d * 0.75, -8), (d, 0))
    for eye in ("eye_l", "eye_r"):
        a.translate(eye, (0, 0, 0), (d * 0.25, -5, 0), (d * 0.5, 0, 1),
                    (d * 0.75, 5, 0), (d, 0, 0))


def happy(rig, a):
    d = a.duration
    a.attach("mouth", (0, "happy"), (d - 0.05, "smile"))
    a.translate("hip", (0, 0, 0), (d * 0.3, 0, 7), (d * 0.6, 0, 0), (d, 0, 0))


def wave(rig, a):
    d = a.duration
    a.rotate("arm_r", (0, 0), (0.2, 135), (0.35, 108), (0.5, 145), (0.65, 108), (0.8, 135),
             (d, 0))
    a.attach("mouth", (0, "happy"), (d - 0.05, "smile"))


def hand_motion(rig, a):
    d = a.duration
    a.rotate("arm_r", (0, 0), (d * 0.3, 60), (d * 0.5, 40), (d * 0.7, 60), (d, 0))


def clap(rig, a):
    d = a.duration
    keys = [(0, 0), (0.2, 33), (0.32, 18), (0.44, 33), (0.56, 18), (0.68, 33), (d, 0)]
    a.rotate("arm_l", *keys)
    a.rotate("arm_r", *[(t, -v) for t, v in keys])
    a.attach("mouth", (0, "happy"), (d - 0.05, "smile"))
    for slot in _eyes(rig):
        a.attach(slot, (0, "eye_happy"), (d - 0.05, "eye"))


def walk_front(rig, a):
    """Walking towards the viewer: each leg in turn lifts (shortens) while the body bobs and
    sways and the arms swing."""
    step = a.duration / 4
    for i, (t0) in enumerate([0, 2 * step]):
        leg = ("leg_l", "leg_r")[i]
        a.scale(leg, (0, 1, 1), (t0, 1, 1), (t0 + step, 1, 0.86), (t0 + 2 * step, 1, 1),
                (a.duration, 1, 1))
        a.translate(leg, (0, 0, 0), (t0, 0, 0), (t0 + step, 0, 9), (t0 + 2 * step, 0, 0),
                    (a.duration, 0, 0))
    bob = [(i * step, 0, 4 if i % 2 else 0) for i in range(5)]
    a.translate("hip", *bob)
    a.rotate("hip", (0, 0), (step, 2.5), (2 * step, 0), (3 * step, -2.5), (4 * step, 0))
    a.rotate("arm_l", (0, 0), (step, -10), (2 * step, 0), (3 * step, 10), (4 * step, 0))
    a.rotate("arm_r", (0, 0), (step, -10), (2 * step, 0), (3 * step, 10), (4 * step, 0))


def walk_side(rig, a):
    """A side-on stride: legs and arms swing in opposition, the body is highest as the legs
    pass each other."""
    stride = a.duration / 2
    for n in range(2):
        t = n * stride
        a.rotate("leg_front", (t, 26), (t + stride / 2, -26))
        a.rotate("leg_back", (t, -26), (t + stride / 2, 26))
        a.rotate("arm_front", (t, -22), (t + stride / 2, 22))
        a.rotate("arm_back", (t, 22), (t + stride / 2, -22))
        a.translate("hip", (t, 0, 0), (t + stride / 4, 0, 6), (t + stride / 2, 0, 0),
                    (t + 3 * stride / 4, 0, 6))
        a.rotate("head", (t, 0), (t + stride / 4, 2), (t + stride / 2, 0), (t + 3 * stride / 4, 2))
    end = a.duration
    a.rotate("leg_front", (end, 26))
    a.rotate("leg_back", (end, -26))
    a.rotate("arm_front", (end, -22))
    a.rotate("arm_back", (end, 22))
    a.translate("hip", (end, 0, 0))
    a.rotate("head", (end, 0))


def hands_up(rig, a):
    """Both arms held out to the sides, for the arm-spread measure."""
    d = a.duration
    a.rotate("arm_l", (0, -100), (d, -100))
    a.rotate("arm_r", (0, 100), (d, 100))


def from_behind(rig, a):
    """Shows the back pictures of a rig that has both views."""
    slots = {name: attachments for name, _, _, attachments in rig.slots}
    for slot, attachment in BACK_VIEW.items():
        if slot in slots and (attachment is None or attachment in slots[slot]):
            a.attach(slot, (0, attachment))


def clip(rig, name, side):
    """Builds the clip `name` from the words in it."""
    words = name.lower().replace("arround", "around").split("_")
    blinks = any(w in ("eb", "iblink") for w in words)
    if "walk" in words:
        a = rig.anim(name, 1.6)
        (walk_side if side else walk_front)(rig, a)
        if blinks:
            blink(rig, a, 1.1)
        return a
    a = rig.anim(name, 1.0)
    if "back" in words:
        from_behind(rig, a)
    if "up" in words or "size" in words:
        hands_up(rig, a)
    elif "clap" in words:
        clap(rig, a)
    elif "bye" in words:
        wave(rig, a)
    elif "hand" in words and "motion" in words:
        hand_motion(rig, a)
    if "around" in words:
        look_around(rig, a)
    elif "left" in words or "l" in words:
        look_towards(rig, a, -5, 0, 7)
    elif "right" in words or "r" in words:
        look_towards(rig, a, 5, 0, -7)
    elif "down" in words:
        look_towards(rig, a, 0, -4, 0)
        a.translate("head", (0, 0, 0), (0.25, 0, -4), (0.75, 0, -4), (1.0, 0, 0))
    if "happy" in words:
        happy(rig, a)
    if "translate" not in a.bones.get("head", {}):
        breathe(rig, a)
    if blinks:
        blink(rig, a, 0.55)
    return a


def person(look, view, unit, density, clips):
    if view == "side":
        rig = side_person(look, unit, density)
    else:
        rig = front_person(look, unit, density, view)
    for name in clips:
        clip(rig, name, view == "side")
    return rig
