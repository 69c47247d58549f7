"""Recorded cut paths built from anchors: a polyline of anchor points per segment, resampled to a
given number of points whose steps have a given smallest, median and largest length, every
coordinate a decimal with at most two places.

Shared by every workshop that cuts cloth along a recorded path (the trousers now, the jacket
later): the workshop's own module lists its segments (`Segment`) and calls `build_path`; the
pictures of the cut lines and the off-cuts are drawn from the points this answers, so the
pictures and the recorded paths agree by construction. `hint_walk` plays the hint brush over a
module's paths as the game does (to check which markers it shows) and `emit_cpp` writes the
module's paths, markers, hint stops and restart places as the game's compiled table
(CutPathKit::PathTable, Classes/shell/kit/CutPathKit.h).

A segment's anchors are the corners of its polyline; every anchor becomes a recorded point.
An anchor is
  (x, y)                         a point;
  (x, y, index)                  a point that must land at that path index;
  Near(ax, ay, r, index)         the point at distance r from (ax, ay) on the normal of the line
                                 between the neighbouring anchors (so that it is the path's
                                 nearest point to (ax, ay)), at that path index.
Between anchors the steps are even, but for one step of the smallest length, one of the
largest and as many of the median length as the median needs; these are laid as exact
two-decimal displacements, never two side by side and never as the last step of an edge.
"""

import math
import statistics

EPS = 0.06          # how far an ordinary step keeps from the smallest, median and largest
EXACT = 0.004       # how close an exact step's length is to its figure


class Near:
    def __init__(self, ax, ay, r, index, direction=None):
        """direction: where the point lies from (ax, ay); by default on the normal of the
        line between the neighbouring anchors, on the far side of it."""
        self.a, self.r, self.index, self.direction = (ax, ay), r, index, direction


class Segment:
    def __init__(self, anchors, steps, repeat_first=False, repeat_last=False, floor=None):
        """steps: (smallest, median, largest). repeat_first / repeat_last: the segment begins
        or ends with its point given twice (a zero step), as a finger that rested there; then
        the smallest is 0 and `floor` is the smallest of the other steps' lower bound."""
        self.anchors, self.steps, self.floor = anchors, steps, floor
        self.repeat_first, self.repeat_last = repeat_first, repeat_last


def r2(v):
    return round(v + 0.0, 2) + 0.0


def _dist(p, q):
    return math.hypot(q[0] - p[0], q[1] - p[1])


def _resolve(anchors):
    """Anchor list -> [(x, y, index or None)] with Near anchors placed."""
    out = []
    for i, a in enumerate(anchors):
        if isinstance(a, Near):
            prev, nxt = anchors[i - 1], anchors[i + 1]
            px, py = prev[0], prev[1]
            nx, ny = nxt[0], nxt[1]
            tx, ty = nx - px, ny - py
            tl = math.hypot(tx, ty)
            nrm = (-ty / tl, tx / tl)
            ax, ay = a.a
            # the side of the line the anchor point is not on
            side = (ax - px) * nrm[0] + (ay - py) * nrm[1]
            if side > 0:
                nrm = (-nrm[0], -nrm[1])
            if a.direction is not None:
                dl = math.hypot(*a.direction)
                nrm = (a.direction[0] / dl, a.direction[1] / dl)
            best = None
            cx, cy = ax + a.r * nrm[0], ay + a.r * nrm[1]
            for dx in range(-3, 4):
                for dy in range(-3, 4):
                    x, y = r2(cx + dx * 0.01), r2(cy + dy * 0.01)
                    err = abs(_dist((x, y), a.a) - a.r)
                    if err < EXACT and (best is None or dx * dx + dy * dy < best[0]):
                        best = (dx * dx + dy * dy, x, y)
            if best is None:
                raise ValueError(f"no two-decimal point at {a.r} from {a.a}")
            out.append((best[1], best[2], a.index))
        else:
            out.append((r2(a[0]), r2(a[1]), a[2] if len(a) > 2 else None))
    return out


def _exact_vector(length, ux, uy):
    """A two-decimal displacement of the given length (to EXACT) closest to the direction."""
    best = None
    bx, by = round(length * ux * 100), round(length * uy * 100)
    for dx in range(-4, 5):
        for dy in range(-4, 5):
            x, y = (bx + dx) / 100.0, (by + dy) / 100.0
            if abs(math.hypot(x, y) - length) >= EXACT:
                continue
            dev = abs(x * uy - y * ux)
            if best is None or dev < best[0]:
                best = (dev, x, y)
    if best is None:
        raise ValueError(f"no exact step of {length}")
    return best[1], best[2]


def _allot(verts, first_index, last_index):
    """Gives every anchor its path index (fixed ones kept, the others by arc length)."""
    idx = [v[2] for v in verts]
    idx[0] = first_index if idx[0] is None else idx[0]
    idx[-1] = last_index if idx[-1] is None else idx[-1]
    if idx[0] != first_index or idx[-1] != last_index:
        raise ValueError("a segment's first and last anchors are its first and last points")
    fixed = [i for i, v in enumerate(idx) if v is not None]
    for a, b in zip(fixed, fixed[1:]):
        lengths = [_dist(verts[j], verts[j + 1]) for j in range(a, b)]
        total_steps = idx[b] - idx[a]
        if total_steps < len(lengths):
            raise ValueError(f"too few points between anchors {a} and {b}")
        share = [max(1.0, total_steps * l / sum(lengths)) for l in lengths]
        counts = [max(1, int(s)) for s in share]
        while sum(counts) < total_steps:
            j = max(range(len(counts)), key=lambda j: lengths[j] / counts[j])
            counts[j] += 1
        while sum(counts) > total_steps:
            j = min((j for j in range(len(counts)) if counts[j] > 1),
                    key=lambda j: lengths[j] / counts[j])
            counts[j] -= 1
        run = idx[a]
        for j in range(a, b):
            run += counts[j - a]
            idx[j + 1] = run if idx[j + 1] is None else idx[j + 1]
    return idx


def _keep_off_median(vs, idx, med):
    """Moves a free anchor's index by one where an edge's even step would sit on the median."""
    def even(j):
        k = idx[j + 1] - idx[j]
        return _dist(vs[j], vs[j + 1]) / k if k > 0 else -1.0

    def fine(j):
        return 0 <= j < len(vs) - 1 and idx[j + 1] - idx[j] >= 1 and abs(even(j) - med) > 0.3

    for j in range(len(vs) - 1):
        if fine(j) or idx[j + 1] - idx[j] == 1:
            continue
        done = False
        for delta in (1, -1, 2, -2, 3, -3):
            for v in (j + 1, j):
                if v in (0, len(vs) - 1) or vs[v][2] is not None:
                    continue
                idx[v] += delta
                if (idx[v] > idx[v - 1] and idx[v + 1] > idx[v] and fine(j) and fine(v - 1)
                        and fine(v)):
                    done = True
                    break
                idx[v] -= delta
            if done:
                break


class _Edge:
    def __init__(self, p, q, k):
        self.p, self.q, self.k = p, q, k
        self.length = _dist(p, q)
        self.special = {}            # step position -> exact length

    def free_value(self):
        n_free = self.k - len(self.special)
        return (self.length - sum(self.special.values())) / n_free

    def free_slot(self, packed=False):
        """A position for one more exact step: never the last; spread out (no exact neighbour)
        unless packed."""
        for pos in range(self.k - 1):
            if pos in self.special:
                continue
            if not packed and (pos - 1 in self.special or pos + 1 in self.special):
                continue
            return pos
        return None


def _segment_points(seg, first_index, last_index):
    smin, smed, smax = seg.steps
    verts = _resolve(seg.anchors)
    lo = first_index + (1 if seg.repeat_first else 0)
    hi = last_index - (1 if seg.repeat_last else 0)
    vs = [(x, y, (None if i is None else i)) for x, y, i in verts]
    if seg.repeat_first and vs[0][2] is None:
        vs[0] = (vs[0][0], vs[0][1], lo)
    if seg.repeat_last and vs[-1][2] is None:
        vs[-1] = (vs[-1][0], vs[-1][1], hi)
    idx = _allot(vs, lo, hi)
    _keep_off_median(vs, idx, seg.steps[1])
    edges = [_Edge(vs[j][:2], vs[j + 1][:2], idx[j + 1] - idx[j]) for j in range(len(vs) - 1)]
    m = sum(e.k for e in edges)
    zeros = int(seg.repeat_first) + int(seg.repeat_last)
    real_min = smin if zeros == 0 else None
    low_bound = (smin if zeros == 0 else seg.floor) + EPS

    def place(value, choose):
        cands = [e for e in edges if e.k >= 2 and e.free_slot() is not None]
        for e in sorted(cands, key=choose):
            before = dict(e.special)
            e.special[e.free_slot()] = value
            if (e.k - len(e.special) >= 1 and low_bound < e.free_value() < smax - EPS
                    and abs(e.free_value() - smed) > EPS):
                return e
            e.special = before
        raise ValueError(f"no edge can take an exact step of {value}")

    def present(value):
        return any(e.k == 1 and abs(e.length - value) < EXACT for e in edges)

    if real_min is not None and not present(smin):
        place(smin, lambda e: e.free_value())
    if not present(smax):
        place(smax, lambda e: -e.free_value())

    def counts():
        below, above, equal = zeros, 0, 0
        for e in edges:
            f = e.free_value()
            nf = e.k - len(e.special)
            for v in e.special.values():
                if v < smed - 1e-9:
                    below += 1
                elif v > smed + 1e-9:
                    above += 1
                else:
                    equal += 1
            if f < smed:
                below += nf
            else:
                above += nf
        return below, above, equal

    total = m + zeros
    half = (total - 1) // 2
    for _ in range(400):
        below, above, equal = counts()
        if below <= half and above <= half and equal >= total - 2 * half:
            break
        want_above = above > half or (below <= half and above >= below)
        side = [e for e in edges if (e.free_value() > smed) == want_above and e.k - len(e.special) >= 2
                and e.free_slot(True) is not None]
        side.sort(key=lambda e: (e.free_slot() is None, abs(e.free_value() - smed)))
        for e in side:
            pos = e.free_slot()
            pos = e.free_slot(True) if pos is None else pos
            e.special[pos] = smed
            f = e.free_value()
            if low_bound < f < smax - EPS and abs(f - smed) > EPS:
                break
            del e.special[pos]
        else:
            raise ValueError(f"cannot balance the median {smed} (below {below}, above {above})")
    else:
        raise ValueError("median balancing did not settle")
    for e in edges:
        f = e.free_value()
        if e.k == 1 and any(abs(e.length - v) < EXACT for v in seg.steps):
            continue
        if not (low_bound < f < smax - EPS) or abs(f - smed) <= EPS:
            raise ValueError(f"edge {e.p}->{e.q}: even step {f:.3f} too near a figure {seg.steps}")

    pts = [vs[0][:2]]
    for e in edges:
        ux, uy = (e.q[0] - e.p[0]) / e.length, (e.q[1] - e.p[1]) / e.length
        f = e.free_value()
        s = 0.0
        cur = e.p
        for pos in range(e.k):
            if pos == e.k - 1:
                nxt = e.q
            elif pos in e.special:
                vx, vy = _exact_vector(e.special[pos], ux, uy)
                nxt = (r2(cur[0] + vx), r2(cur[1] + vy))
                s += e.special[pos]
            else:
                s += f
                nxt = (r2(e.p[0] + ux * s), r2(e.p[1] + uy * s))
            pts.append(nxt)
            cur = nxt
    if seg.repeat_first:
        pts.insert(0, pts[0])
    if seg.repeat_last:
        pts.append(pts[-1])
    assert len(pts) == last_index - first_index + 1, (len(pts), first_index, last_index)
    return pts


def build_path(segments, count_point):
    """segments: four Segments; count_point: entries 1 to 4 (the segment ends). Answers the
    list of (x, y) points of the whole path."""
    pts = []
    start = 0
    for seg, end in zip(segments, count_point):
        pts += _segment_points(seg, start, end - 1)
        start = end
    return pts


def step_figures(points):
    steps = [_dist(a, b) for a, b in zip(points, points[1:])]
    return min(steps), statistics.median(steps), max(steps)


# --- paths laid by a step schedule along a polyline (the jacket's pieces) ------------------

def polyline_length(poly):
    return sum(_dist(a, b) for a, b in zip(poly, poly[1:]))


def point_along(poly, s):
    """The point at arc length s along the polyline (clamped to its ends)."""
    for a, b in zip(poly, poly[1:]):
        d = _dist(a, b)
        if s <= d or b is poly[-1]:
            t = 0.0 if d == 0 else min(1.0, max(0.0, s / d))
            return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)
        s -= d
    return poly[-1]


def stepped(poly, steps):
    """Recorded points along the polyline: its first point, then one point after each step
    length of `steps` (a zero step repeats the point), every coordinate rounded to two
    decimals; the last step is stretched or shrunk onto the polyline's last point."""
    pts = [(r2(poly[0][0]), r2(poly[0][1]))]
    total = polyline_length(poly)
    s = 0.0
    for k, step in enumerate(steps):
        if k == len(steps) - 1:
            pts.append((r2(poly[-1][0]), r2(poly[-1][1])))
            break
        s += step
        if step == 0:
            pts.append(pts[-1])
            continue
        x, y = point_along(poly, min(s, total))
        pts.append((r2(x), r2(y)))
    return pts


def exact_step(p, q, length):
    """q moved on the two-decimal grid (by at most 0.03) so that |q - p| rounds to `length`."""
    best = None
    for dx in range(-3, 4):
        for dy in range(-3, 4):
            c = (r2(q[0] + dx / 100), r2(q[1] + dy / 100))
            err = abs(_dist(p, c) - length)
            if err < 0.004 and (best is None or dx * dx + dy * dy < best[0]):
                best = (dx * dx + dy * dy, c)
    if best is None:
        raise ValueError(f"no two-decimal point {length} from {p}")
    return best[1]


# --- for the game's compiled table --------------------------------------------------------

def hint_walk(tp, style):
    """Plays the hint brush over the four segments as the game does (one recorded point a
    frame, the stop within 10 units of the segment's last point, the resting places) and
    answers the pool indices of the markers it reveals in each segment. `tp` is the paths'
    module (path, COUNT_POINT, HINT_START, MARKERS, HINT_STOPS)."""
    pts = tp.path(style)
    cp = (0,) + tuple(tp.COUNT_POINT[style])
    brush = tp.HINT_START[style]
    myindex = 0
    shown = []
    for k in range(1, 5):
        last = pts[cp[k] - 1]
        markers = tp.MARKERS[style][k - 1]
        seen = set()
        for _ in range(2000):
            if abs(brush[0] - last[0]) <= 10 and abs(brush[1] - last[1]) <= 10:
                rest, (mode, value) = tp.HINT_STOPS[style][k - 1]
                brush = brush if rest is None else rest
                myindex = myindex + value if mode == "add" else value
                brush = pts[min(myindex, len(pts) - 1)]
                myindex += 1
                break
            brush = pts[min(myindex, len(pts) - 1)]
            myindex += 1
            for pool, _pos, trig, tol in markers[1:]:
                if abs(brush[0] - trig[0]) <= tol and abs(brush[1] - trig[1]) <= tol:
                    seen.add(pool)
        else:
            raise AssertionError(f"style {style} segment {k}: the hint never stops")
        shown.append(seen)
    return shown


def f(v):
    text = f"{v:g}"
    return text + (".f" if "." not in text and "e" not in text else "f")


def vec(p):
    return f"{{{f(p[0])}, {f(p[1])}}}"


def emit_cpp(tp, styles, namespace, include, source, what):
    """The C++ table (CutPathKit::PathTable per style) of the paths' module `tp`."""
    out = [f"// Generated by {source}: do not edit.", f"// {what}",
           f'#include "{include}"', "",
           f"namespace {namespace} {{", "namespace {", "",
           "using engine::Vec2;", "using CutPathKit::Marker;", ""]
    styles = list(styles)
    for s in styles:
        pts = tp.path(s)
        out.append(f"constexpr Vec2 kPoints{s}[{len(pts)}] = {{")
        for i in range(0, len(pts), 4):
            out.append("    " + ", ".join(vec(p) for p in pts[i:i + 4]) + ",")
        out.append("};")
        for k in range(1, 5):
            ms = tp.MARKERS[s][k - 1]
            out.append(f"constexpr Marker kMarkers{s}_{k}[] = {{"
                       + ", ".join(f"{{{m[0]}, {vec(m[1])}, {vec(m[2])}, {f(m[3])}}}" for m in ms) + "};")
        out.append("")
    out.append(f"constexpr CutPathKit::PathTable kStyles[{len(styles)}] = {{")
    for s in styles:
        cp = tp.COUNT_POINT[s]
        segs = []
        for k in range(1, 5):
            rest, (mode, value) = tp.HINT_STOPS[s][k - 1]
            stop = (f"{{{'true' if rest is None else 'false'}, {vec(rest or (0, 0))}, "
                    f"{'true' if mode == 'set' else 'false'}, {value}}}")
            segs.append(f"{{kMarkers{s}_{k}, {len(tp.MARKERS[s][k - 1])}, {stop}}}")
        first = tp.path(s)[0]
        restarts = [f"{{0, {vec(first)}}}"] + [f"{{{i}, {vec(p)}}}" for i, p in tp.RESTARTS[s]]
        out.append(f"    {{kPoints{s}, {len(tp.path(s))}, {{0, {cp[0]}, {cp[1]}, {cp[2]}, {cp[3]}, {cp[3] + 1}}},")
        out.append(f"     {vec(tp.HINT_START[s])},")
        out.append("     {" + ",\n      ".join(segs) + "},")
        out.append("     {" + ", ".join(restarts) + "}},")
    out += ["};", "", "}  // namespace", "",
            "const CutPathKit::PathTable* style(int style) {",
            f"    return style >= 1 && style <= {len(styles)} ? &kStyles[style - 1] : nullptr;", "}", "",
            f"}}  // namespace {namespace}", ""]
    return "\n".join(out)


# --- the pictures a cut path draws (shared by the workshops' cut pictures) -----------------

def sheet_edge_point(p, sheet):
    """The nearest point of the sheet's edge (sheet = x0, y0, x1, y1)."""
    x0, y0, x1, y1 = sheet
    cands = [(p[0], y1), (x1, p[1]), (p[0], y0), (x0, p[1])]
    return min(cands, key=lambda q: _dist(p, q))


def sheet_perimeter(p, sheet):
    """Position of a point of the sheet's edge along it, clockwise from the top left corner."""
    x0, y0, x1, y1 = sheet
    w, h = x1 - x0, y1 - y0
    x, y = p
    if abs(y - y1) < 1e-6:
        return x - x0
    if abs(x - x1) < 1e-6:
        return w + (y1 - y)
    if abs(y - y0) < 1e-6:
        return w + h + (x1 - x)
    return 2 * w + h + (y - y0)


def _corners(sheet):
    """The sheet's corners with their places along the edge, and the edge's length."""
    x0, y0, x1, y1 = sheet
    w, h = x1 - x0, y1 - y0
    return [(0.0, (x0, y1)), (w, (x1, y1)), (w + h, (x1, y0)), (2 * w + h, (x0, y0))], 2 * (w + h)


def sheet_corners_back(a, b, sheet):
    """The sheet's corners met walking anticlockwise along the edge from a to b (both on it)."""
    corners, total = _corners(sheet)
    ta = sheet_perimeter(a, sheet)
    back = (ta - sheet_perimeter(b, sheet)) % total
    return [c[1] for c in sorted((c for c in corners if 0 < (ta - c[0]) % total < back),
                                 key=lambda c: (ta - c[0]) % total)]


def offcut_polygon(points, sheet):
    """The part of the sheet a cut along `points` frees: the cut, then from its last point to
    the sheet's edge, the shorter way round the edge back to where its first point meets it."""
    a, b = sheet_edge_point(points[-1], sheet), sheet_edge_point(points[0], sheet)
    corners, total = _corners(sheet)
    ta = sheet_perimeter(a, sheet)
    forward = (sheet_perimeter(b, sheet) - ta) % total
    if forward > total / 2:
        return list(points) + [a] + sheet_corners_back(a, b, sheet) + [b]
    walk = sorted((c for c in corners if 0 < (c[0] - ta) % total < forward),
                  key=lambda c: (c[0] - ta) % total)
    return list(points) + [a] + [c[1] for c in walk] + [b]


# --- a piece between four crossing cuts, and the off-cuts that tile the rest of the sheet ----

def polygon_area(poly):
    """The signed area (shoelace), positive anticlockwise in canvas coordinates."""
    return sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(poly, poly[1:] + poly[:1])) / 2.0


def point_in_polygon(p, poly):
    inside = False
    for a, b in zip(poly, poly[1:] + poly[:1]):
        if (a[1] > p[1]) != (b[1] > p[1]):
            x = a[0] + (p[1] - a[1]) * (b[0] - a[0]) / (b[1] - a[1])
            if x > p[0]:
                inside = not inside
    return inside


def nearest_index(points, p):
    return min(range(len(points)), key=lambda i: _dist(points[i], p))


def _edge_walk(a, b, sheet, forward):
    """The sheet's corners met walking along its edge from a to b (both on it), clockwise when
    `forward`, anticlockwise otherwise."""
    corners, total = _corners(sheet)
    ta, tb = sheet_perimeter(a, sheet), sheet_perimeter(b, sheet)
    if forward:
        span = (tb - ta) % total
        return [c[1] for c in sorted((c for c in corners if 0 < (c[0] - ta) % total < span),
                                     key=lambda c: (c[0] - ta) % total)]
    span = (ta - tb) % total
    return [c[1] for c in sorted((c for c in corners if 0 < (ta - c[0]) % total < span),
                                 key=lambda c: (ta - c[0]) % total)]


def tiled_piece(segments, corners, sheet):
    """The piece four cuts free and the four off-cuts, which together tile the sheet.

    segments: the four cuts' points, in cutting order; corners: the piece's corners, corner k
    (0 to 3) joining cut k - 1 (cut 4 for corner 0) to cut k. Each cut runs along one side of the
    piece between its two corners; beyond them it runs on into the waste. The piece's outline is
    each cut from its point nearest the corner before it to its point nearest the corner after
    it (a short straight join links one cut's corner point to the next one's). The off-cut of
    cut k is the waste between the divider before it and the divider after it, where the divider
    after cut k is the rest of cut k past its second corner, led straight on to the nearest edge
    of the sheet. Answers (outline, [off-cut 1, ..., off-cut 4]), each a list of points."""
    idx = []
    for k, pts in enumerate(segments):
        idx.append((nearest_index(pts, corners[k]), nearest_index(pts, corners[(k + 1) % 4])))
    outline = []
    for k, pts in enumerate(segments):
        a, b = idx[k]
        if a > b:
            raise ValueError(f"cut {k + 1} meets its corners in the wrong order")
        outline += list(pts[a:b + 1])
    dividers = []
    for k, pts in enumerate(segments):
        tail = list(pts[idx[k][1]:])
        dividers.append(tail + [sheet_edge_point(tail[-1], sheet)])
    inner = (sum(p[0] for p in outline) / len(outline), sum(p[1] for p in outline) / len(outline))
    if not point_in_polygon(inner, outline):
        raise ValueError("the outline's middle lies outside it")
    offcuts = []
    for k, pts in enumerate(segments):
        before = dividers[k - 1]
        side = list(pts[idx[k][0]:idx[k][1]])
        after = dividers[k]
        head = [before[0]] if before[0] != side[0] else []
        chain = head + side + after
        back = list(reversed(before))
        options = []
        for forward in (True, False):
            poly = chain + _edge_walk(after[-1], before[-1], sheet, forward) + back[:-1]
            options.append(poly)
        fits = [p for p in options if not point_in_polygon(inner, p)]
        if not fits:
            raise ValueError(f"off-cut {k + 1} cannot keep out of the piece")
        offcuts.append(min(fits, key=lambda p: abs(polygon_area(p))))
    return outline, offcuts
