"""The four recorded cut paths of the jacket pieces, built from their shapes.

The pieces are cut in the order their pictures name them: "first" (the jacket's front),
"second" (its back), "third" (a sleeve) and "forth" (the collar). Each path has four segments,
the four cuts of its piece; a segment is a polyline through its shape's anchors (its first and
last points, the places its markers stand, the curves of the piece's outline and the extremes
of the piece), one number of which (a bulge in the waste, the depth of a curve) is sought so
that the segment keeps its recorded length. The points are laid along the polyline by a step
schedule: most steps of the piece's median length, a few longer or shorter ones spread through
the segment so the segment keeps its number of points, and the repeated points (a finger that
rested) where the piece has them.

The same points draw the cut-guide, line, cloth and off-cut pictures (jacket.py) and fill the
game's compiled table (Classes/workshops/jacket/paths/make_jacket_cut_paths.py).
"""

import math
import statistics

from .cutpath import exact_step, polyline_length, stepped, tiled_piece

WORDS = {1: "first", 2: "second", 3: "third", 4: "forth"}

# The cloth's own edges on the canvas (x0, y0, x1, y1): the pieces and their off-cuts tile it.
SHEET = (270.0, 212.0, 772.0, 732.0)

COUNT_POINT = {1: (90, 148, 237, 301), 2: (74, 113, 169, 210), 3: (90, 113, 167, 184),
               4: (72, 93, 143, 162)}

# Per piece: x range, y range, median step, number of repeated points.
PIECE_FIGURES = {
    1: ((281.45, 759.57), (299.04, 673.40), 5.1, 5),
    2: ((296.37, 749.68), (290.05, 671.45), 6.7, 7),
    3: ((436.12, 754.71), (224.22, 720.33), 7.0, 8),
    4: ((286.32, 746.60), (230.22, 699.34), 7.4, 8),
}

# Per piece and segment: first point, last point, length along the points.
SEGMENT_FIGURES = {
    1: [((731.52, 642.43), (759.57, 316.07), 514.1), ((641.86, 345.98), (281.45, 327.98), 417.0),
        ((397.21, 351.98), (298.32, 673.40), 430.4), ((431.10, 611.55), (599.87, 619.49), 395.4)],
    2: [((736.55, 667.40), (749.68, 290.05), 535.0), ((633.76, 348.98), (307.39, 342.01), 353.1),
        ((385.22, 354.98), (299.29, 671.45), 411.9), ((419.10, 622.49), (607.82, 616.49), 205.2)],
    3: [((735.57, 651.43), (754.71, 314.04), 581.0), ((593.87, 336.98), (436.12, 224.22), 211.0),
        ((461.09, 290.05), (452.99, 720.33), 463.2), ((521.89, 624.52), (598.74, 623.54), 80.4)],
    4: [((746.60, 629.46), (523.02, 230.22), 554.8), ((504.06, 326.04), (286.32, 363.98), 229.5),
        ((467.09, 357.01), (424.13, 699.34), 386.1), ((482.01, 587.55), (574.91, 569.64), 129.6)],
}

# The first points of each path as recorded (a finger that settles before it moves).
HEADS = {1: [(731.52, 642.43), (731.52, 644.46), (729.58, 644.46)],
         2: [(736.55, 667.40), (736.55, 667.40), (735.57, 666.43)],
         3: [(735.57, 651.43), (735.57, 651.43), (730.55, 650.46)],
         4: [(746.60, 629.46), (746.60, 629.46), (745.63, 627.52)]}

# The longest step of all the paths, and where it lies (piece, segment).
MAX_STEP = 26.91
MAX_STEP_AT = (4, 2)

# The segments' repeated points: (repeat the first point, repeat the last point); segment 1's
# first repeat is its head's.
REPEATS = {
    1: [(False, True), (True, False), (True, False), (True, True)],
    2: [(False, True), (True, True), (True, True), (True, False)],
    3: [(False, True), (True, True), (True, True), (True, True)],
    4: [(False, True), (True, True), (True, True), (True, True)],
}

# --- the pieces' shapes --------------------------------------------------------------------
#
# Each cut runs along one side of its piece and on past the piece's corners into the waste, to
# the recorded first and last points. The piece is what the four cuts enclose: its corners are
# where one cut hands over to the next (CORNERS), and the off-cuts are the waste between the
# cuts' runs past the corners (cutpath.tiled_piece). The sides are laid out so that a child
# reads the pieces: piece 1 the jacket's front (shoulders, a scooped neck, armholes, side seams
# and a hem dipping to the two front points with the opening between), piece 2 its back
# (shoulders, a shallow rounded neck, armholes, a straight hem), piece 3 a sleeve (a rounded
# sleeve head, its seams and a slanted cuff) and piece 4 the collar (a band curving round the
# neck, a notched end at the top and a point at the bottom).
#
# A segment's shape is a function of one number h, sought so that the segment keeps its
# recorded length: a bulge of a run in the waste, or the depth of a curve of the piece's own
# outline (a neckline, a sleeve head, the collar's notch).


def _left(p, q):
    dx, dy = q[0] - p[0], q[1] - p[1]
    n = math.hypot(dx, dy)
    return (-dy / n, dx / n)


def _peak(p, q, h):
    """The middle of p-q moved h to its left (a negative h: to its right)."""
    nx, ny = _left(p, q)
    return ((p[0] + q[0]) / 2 + nx * h, (p[1] + q[1]) / 2 + ny * h)


def _arc(p, q, sag, n=6):
    """n points strictly between p and q on the circular arc through them that bows `sag` to the
    left of p-q (a negative sag: to its right)."""
    if abs(sag) < 1e-9:
        return [(p[0] + (q[0] - p[0]) * i / (n + 1), p[1] + (q[1] - p[1]) * i / (n + 1)) for i in range(1, n + 1)]
    c = math.hypot(q[0] - p[0], q[1] - p[1])
    r = (c * c / 4 + sag * sag) / (2 * abs(sag))
    nx, ny = _left(p, q)
    mx, my = (p[0] + q[0]) / 2, (p[1] + q[1]) / 2
    side = 1 if sag > 0 else -1
    cx, cy = mx - nx * side * (r - abs(sag)), my - ny * side * (r - abs(sag))
    a0 = math.atan2(p[1] - cy, p[0] - cx)
    a1 = math.atan2(q[1] - cy, q[0] - cx)
    mid = math.atan2(my + ny * side * abs(sag) - cy, mx + nx * side * abs(sag) - cx)
    # the way round from a0 to a1 that passes the arc's middle
    sweep = (a1 - a0) % (2 * math.pi)
    if (mid - a0) % (2 * math.pi) > sweep:
        sweep -= 2 * math.pi
    return [(cx + r * math.cos(a0 + sweep * i / (n + 1)), cy + r * math.sin(a0 + sweep * i / (n + 1)))
            for i in range(1, n + 1)]


class Pin:
    """An anchor that must be a recorded point itself (a range's extreme between the ends)."""

    def __init__(self, x, y):
        self.p = (x, y)


def _notch(a, b, h):
    """A collar end from a to b: raised h at a third and two thirds of the way, dipped between."""
    nx, ny = _left(a, b)
    at = lambda t, up: (a[0] + (b[0] - a[0]) * t + nx * up, a[1] + (b[1] - a[1]) * t + ny * up)
    return [at(0.3, h), at(0.5, h * 0.35), at(0.72, h)]


def _cap(a, b, h, n=16):
    """A sleeve head from a to b: n points strictly between them on a bump h high to the left of
    a-b, rising gently from a and rounding over steeply into b."""
    nx, ny = _left(a, b)
    out = []
    for i in range(1, n + 1):
        t = i / (n + 1)
        up = h * math.sin(math.pi * (t - 0.15 * t * (1 - t)))
        out.append((a[0] + (b[0] - a[0]) * t + nx * up, a[1] + (b[1] - a[1]) * t + ny * up))
    return out


# The points between a segment's first point (its head's last) and its last point, for h.
SHAPES = {
    1: [lambda h: [_peak((729.58, 644.46), (620, 607), -h), (620, 607), *_arc((620, 607), (653, 488), -12),
                   (653, 488), (653, 340)],
        lambda h: [(552, 299.04), (540, 299.04), (526, 322), (512, 299.04), (500, 299.04), (402, 342),
                   _peak((402, 342), (281.45, 327.98), -h)],
        lambda h: [(400, 493), *_arc((400, 493), (434, 606), -16), (434, 606),
                   _peak((434, 606), (298.32, 673.4), h)],
        lambda h: [(493, 626), *_arc((493, 626), (527, 493), -h), (527, 493), *_arc((527, 493), (559, 626), -h),
                   (559, 626)]],
    2: [lambda h: [_peak((735.57, 666.43), (625, 610), -h), (625, 610), *_arc((625, 610), (648, 488), -10),
                   (648, 488), (648, 345), _peak((648, 345), (749.68, 290.05), h)],
        lambda h: [(402, 342), _peak((402, 342), (307.39, 342.01), h)],
        lambda h: [(390, 503), *_arc((390, 503), (423, 616), -h), (423, 616), Pin(296.37, 664)],
        lambda h: [(484, 640), *_arc((484, 640), (549, 640), -h), (549, 640)]],
    3: [lambda h: [_peak((730.55, 650.46), (596, 613), -h), (596, 613), (605, 335)],
        lambda h: [(466, 284), _peak((466, 284), (436.12, 224.22), h)],
        lambda h: [(462, 470), *_arc((462, 470), (518, 614), h, 10), (518, 614)],
        lambda h: [*_arc((521.89, 624.52), (598.74, 623.54), h)]],
    4: [lambda h: [_peak((745.63, 627.52), (580, 564), -h), (580, 564), (589, 350), (522, 317)],
        lambda h: [(474, 355), _peak((474, 355), (286.32, 363.98), h)],
        lambda h: [*_arc((467.09, 357.01), (479, 586), -35, 14), (479, 586), _peak((479, 586), (424.13, 699.34), h)],
        lambda h: _cap((482.01, 587.55), (574.91, 569.64), h)],
}

# The pieces' corners, in the order of their cuts: corner k joins cut k - 1 to cut k (corner 1
# joins the top to the first cut).
CORNERS = {
    1: [(620, 607), (650, 343), (401, 345), (433, 608)],
    2: [(620, 612), (645, 347), (398, 345), (421, 619)],
    3: [(597, 618), (600, 336), (463, 287), (518, 614)],
    4: [(578, 566), (514, 321), (472, 357), (480, 587)],
}


def dist(a, b):
    return math.hypot(b[0] - a[0], b[1] - a[1])


def _schedule(n_body, length, median, fixed_max, planned):
    """n_body step lengths summing to `length`: most of the median, a few longer (or shorter)
    ones spread evenly, never among the first two or the last three; `fixed_max` (or None) is
    one more step, laid in the middle. How many odd steps there are is planned from the
    segment's recorded length (`planned`), so that the count does not change while the shape
    is sought."""
    body = length - (fixed_max or 0.0)
    s = n_body - (1 if fixed_max else 0)
    want = planned - (fixed_max or 0.0)
    if want >= s * median:
        target = min(2.1 * median, 19.0)
    else:
        target = 0.45 * median
    b = max(1, math.ceil(abs(want - s * median) / abs(target - median)))
    v = (body - (s - b) * median) / b
    steps = [median] * s
    lo, hi = 2, s - 3
    for j in range(b):
        steps[lo + (j * (hi - lo)) // b + ((hi - lo) // (2 * b))] = v
    if fixed_max:
        steps.insert(s // 2, fixed_max)
    return steps, v


def _segment(piece, k, h):
    cp = (0,) + COUNT_POINT[piece]
    first, last, length = SEGMENT_FIGURES[piece][k - 1]
    rep_first, rep_last = REPEATS[piece][k - 1]
    head = HEADS[piece] if k == 1 else ([first, first] if rep_first else [first])
    anchors = SHAPES[piece][k - 1](h)
    pins = [a.p for a in anchors if isinstance(a, Pin)]
    poly = [head[-1]] + [a.p if isinstance(a, Pin) else tuple(a) for a in anchors] + [last]
    n_steps = cp[k] - cp[k - 1] - 1
    n_body = n_steps - (len(head) - 1) - (1 if rep_last else 0)
    fixed_max = MAX_STEP if (piece, k) == MAX_STEP_AT else None
    median = PIECE_FIGURES[piece][2]
    steps, _ = _schedule(n_body, polyline_length(poly), median, fixed_max, length)
    body = stepped(poly, steps)
    if fixed_max:
        j = steps.index(fixed_max) + 1
        body[j] = exact_step(body[j - 1], body[j], fixed_max)
    for pin in pins:
        body[min(range(1, len(body) - 1), key=lambda i: dist(body[i], pin))] = pin
    pts = list(head[:-1]) + body + ([last] if rep_last else [])
    return pts


def _along(pts):
    return sum(dist(a, b) for a, b in zip(pts, pts[1:]))


def _solve(piece, k):
    """The segment's points with the h that gives it its recorded length."""
    target = SEGMENT_FIGURES[piece][k - 1][2]
    if _along(_segment(piece, k, 0.0)) > target:
        raise ValueError(f"piece {piece} segment {k}: the shape alone is longer than {target}")
    lo, hi = 0.0, 1.0
    while _along(_segment(piece, k, hi)) < target:
        hi *= 2
        if hi > 400:
            raise ValueError(f"piece {piece} segment {k}: no shape reaches {target}")
    for _ in range(60):
        mid = (lo + hi) / 2
        if _along(_segment(piece, k, mid)) < target:
            lo = mid
        else:
            hi = mid
    best = min((lo, hi), key=lambda h: abs(_along(_segment(piece, k, h)) - target))
    return _segment(piece, k, best)


_CACHE = {}


def path(piece):
    """The piece's recorded points, index 0 first."""
    if piece not in _CACHE:
        pts = []
        for k in range(1, 5):
            pts += _solve(piece, k)
        _CACHE[piece] = pts
    return _CACHE[piece]


def segment_points(piece, k):
    cp = (0,) + COUNT_POINT[piece]
    return path(piece)[cp[k - 1]:cp[k]]


def step_median(piece):
    cp = (0,) + COUNT_POINT[piece]
    steps = []
    for k in range(1, 5):
        seg = path(piece)[cp[k - 1]:cp[k]]
        steps += [dist(a, b) for a, b in zip(seg, seg[1:])]
    return statistics.median(steps)


_PIECES = {}


def piece_and_offcuts(piece, sheet=SHEET):
    """The piece's outline and its four off-cuts on the sheet (x0, y0, x1, y1)."""
    if (piece, sheet) not in _PIECES:
        _PIECES[(piece, sheet)] = tiled_piece([segment_points(piece, k) for k in range(1, 5)], CORNERS[piece], sheet)
    return _PIECES[(piece, sheet)]


# --- the cutting stage's tables, kept beside the paths they belong to --------------------

def _m(i, x, y, tol=20, check=True):
    """A marker: pool index, where it stands, the point the hint brush must come within `tol`
    of to reveal it (a tolerance of -1: the hint does not reveal it; the segment's first is
    shown when the segment opens)."""
    return (i, (x, y), (x, y) if check else (0, 0), tol if check else -1)


def _first(i, x, y):
    return _m(i, x, y, check=False)


MARKERS = {
    1: [[_first(0, 731.52, 642.43), _m(1, 620, 607, 10), _m(2, 653, 488), _m(3, 653, 340),
         _m(4, 759.57, 316.07, 10)],
        [_first(5, 641.86, 345.98), _m(6, 546, 297, check=False), _m(7, 526, 322), _m(8, 502, 295),
         _m(9, 402, 342), _m(10, 281.45, 327.98)],
        [_first(11, 403, 343), _m(12, 403, 343, check=False), _m(13, 400, 493), _m(14, 443, 548),
         _m(15, 434, 606), _m(16, 298.32, 673.4)],
        [_first(17, 431, 605), _m(18, 493, 626), _m(19, 527, 493), _m(20, 559, 626),
         _m(21, 599.87, 619.49)]],
    2: [[_first(0, 736.55, 667.4), _m(1, 625, 610), _m(2, 648, 488), _m(3, 648, 345),
         _m(4, 749.68, 290.05)],
        [_first(5, 633.76, 348.98), _m(6, 402, 342), _m(7, 307.39, 342.01)],
        [_first(8, 392, 352), _m(9, 390, 503), _m(10, 423, 616), _m(11, 299.29, 671.45)],
        [_first(12, 424, 613), _m(13, 484, 640), _m(14, 549, 640), _m(15, 607.82, 616.49)]],
    3: [[_first(0, 735.57, 651.43), _m(1, 596, 613), _m(2, 605, 335), _m(3, 754.71, 314.04)],
        [_first(4, 593.87, 336.98), _m(5, 466, 284), _m(6, 436.12, 224.22)],
        [_first(7, 461.09, 290.05), _m(8, 463, 486), _m(9, 507, 590), _m(10, 452.99, 720.33)],
        [_first(11, 521.89, 624.52), _m(12, 598.74, 623.54)]],
    4: [[_first(0, 746.6, 629.46), _m(1, 578, 538), _m(2, 605, 335), _m(3, 586, 445),
         _m(4, 523.02, 230.22)],
        [_first(5, 504.06, 326.04), _m(6, 473, 354), _m(7, 286.32, 363.98)],
        [_first(8, 467.09, 357.01), _m(9, 525, 467), _m(10, 480, 546), _m(11, 424.13, 699.34)],
        [_first(12, 482.01, 587.55), _m(13, 574.91, 569.64)]],
}


def hint_stop(piece, k):
    """Where the hint of segment k stops (its last point) and where the brush then rests (the
    next segment's first point; after segment 4 the stop point itself)."""
    last = SEGMENT_FIGURES[piece][k - 1][1]
    rest = SEGMENT_FIGURES[piece][k][0] if k < 4 else last
    return last, rest


# The tables in the form the shared table writer and hint walk take (cutpath.emit_cpp,
# cutpath.hint_walk): the hint starts on the first point; at each stop the brush rests on the
# next segment's first point (the last segment's own last point) and the index moves on by 2;
# a lift restarts segment k from index count_point[k - 1] + 1 with the brush on its first point.
HINT_START = {piece: SEGMENT_FIGURES[piece][0][0] for piece in WORDS}
HINT_STOPS = {piece: [(hint_stop(piece, k)[1], ("add", 2)) for k in range(1, 5)] for piece in WORDS}
RESTARTS = {piece: [((0,) + COUNT_POINT[piece])[k - 1] + 1 for k in range(2, 5)] for piece in WORDS}
RESTARTS = {piece: [(i, SEGMENT_FIGURES[piece][k][0]) for k, i in enumerate(RESTARTS[piece], start=1)]
            for piece in WORDS}
