"""Physics-shape files traced from pictures: a step of the pictures kind (tools/pictures.py runs
it once the pictures are drawn; this module is not a kind of its own).

A picture module lists the shape files made from its pictures in SHAPES, one dict each: `file`
(the plist written), `picture` (the rendered picture traced), `body` (the body's name in the
file), `ratio` (the file's "ptm_ratio", design units a metre) and the fixtures' `friction`,
`restitution` and `density`. The picture's opaque pixels (alpha at least half) are the body:
each region's outline is followed along the pixel edges (holes inside a region are filled),
simplified to within TOLERANCE pixels, cut into triangles and the triangles merged into convex
counter-clockwise polygons of at most 8 points. The points are pixels from the picture's middle,
y up, so a body placed where the scene shows the picture's middle has the picture's outline.

The file is the property-list format the game's shape loader reads (GB2ShapeCache): "metadata"
(format 1, "ptm_ratio") and "bodies" (name -> "anchorpoint", "fixtures" [one POLYGON fixture
holding every polygon]).
"""

import math
import plistlib
import struct
import zlib

import common

TOLERANCE = 1.0       # how far (pixels) the simplified outline may stray from the pixel edges
MAX_POINTS = 8        # the physics library's limit for one polygon
MIN_AREA = 2.0        # square pixels: smaller pieces are slivers the physics cannot use
EPS = 1e-9


# --- reading the picture ---------------------------------------------------------------------

def read_alpha(png_path):
    """(width, height, rows of alpha bytes) of an 8-bit RGBA PNG (what rsvg-convert writes)."""
    data = png_path.read_bytes()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise common.AssetError(png_path.name, "not a PNG")
    pos, idat, width = 8, bytearray(), None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if (depth, colour, interlace) != (8, 6, 0):
                raise common.AssetError(png_path.name, "only 8-bit RGBA, not interlaced, is traced")
        elif kind == b"IDAT":
            idat += body
        elif kind == b"IEND":
            break
    if width is None:
        raise common.AssetError(png_path.name, "no IHDR")
    raw, stride, rows, prev = zlib.decompress(bytes(idat)), width * 4, [], bytearray(width * 4)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - 4] if i >= 4 else 0
            up, up_left = prev[i], prev[i - 4] if i >= 4 else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - up_left
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - up_left)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else up_left)) & 255
        rows.append(bytes(line[3::4]))
        prev = line
    return width, height, rows


def solid(width, height, rows):
    """The opaque pixels (alpha >= 128) with every hole filled: a set of (x, y), y down."""
    inside = {(x, y) for y in range(height) for x in range(width) if rows[y][x] >= 128}
    outside, todo = set(), [(x, y) for x in range(-1, width + 1) for y in (-1, height)]
    todo += [(x, y) for y in range(height) for x in (-1, width)]
    while todo:
        p = todo.pop()
        if p in outside or p in inside or not (-1 <= p[0] <= width and -1 <= p[1] <= height):
            continue
        outside.add(p)
        x, y = p
        todo += [(x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)]
    return {(x, y) for y in range(height) for x in range(width) if (x, y) not in outside}


# --- outlines --------------------------------------------------------------------------------

def outlines(pixels):
    """The outline of each region of pixels along the pixel edges, the region on the walk's right
    (on the screen, y down): so each loop turns counter-clockwise once y points up."""
    edges = {}
    for x, y in pixels:
        if (x, y - 1) not in pixels:
            edges.setdefault((x, y), []).append((x + 1, y))
        if (x + 1, y) not in pixels:
            edges.setdefault((x + 1, y), []).append((x + 1, y + 1))
        if (x, y + 1) not in pixels:
            edges.setdefault((x + 1, y + 1), []).append((x, y + 1))
        if (x - 1, y) not in pixels:
            edges.setdefault((x, y + 1), []).append((x, y))
    loops = []
    while edges:
        start = min(edges)
        loop, here, heading = [start], start, None
        while True:
            ways = edges[here]
            if len(ways) > 1 and heading is not None:
                # Where two regions touch at a corner, keep them apart: turn towards the inside.
                dx, dy = heading
                right, ahead, left = (-dy, dx), (dx, dy), (dy, -dx)
                ways.sort(key=lambda p: [right, ahead, left].index((p[0] - here[0], p[1] - here[1])))
            nxt = ways.pop(0)
            if not ways:
                del edges[here]
            heading = (nxt[0] - here[0], nxt[1] - here[1])
            here = nxt
            if here == start:
                break
            loop.append(here)
        loops.append(loop)
    return loops


def _cross(o, a, b):
    return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])


def _distance_to_segment(p, a, b):
    dx, dy = b[0] - a[0], b[1] - a[1]
    length = dx * dx + dy * dy
    t = 0.0 if length == 0 else max(0.0, min(1.0, ((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / length))
    return math.hypot(p[0] - a[0] - t * dx, p[1] - a[1] - t * dy)


def _simplify_chain(points, tolerance):
    keep, stack = {0, len(points) - 1}, [(0, len(points) - 1)]
    while stack:
        i, j = stack.pop()
        far, k = 0.0, None
        for m in range(i + 1, j):
            d = _distance_to_segment(points[m], points[i], points[j])
            if d > far:
                far, k = d, m
        if k is not None and far > tolerance:
            keep.add(k)
            stack += [(i, k), (k, j)]
    return [points[i] for i in sorted(keep)]


def simplify(loop, tolerance):
    """A closed outline with as few points as keep it within `tolerance` of the original."""
    far = max(range(len(loop)), key=lambda i: (loop[i][0] - loop[0][0]) ** 2 + (loop[i][1] - loop[0][1]) ** 2)
    first = _simplify_chain(loop[:far + 1], tolerance)
    second = _simplify_chain(loop[far:] + [loop[0]], tolerance)
    return first[:-1] + second[:-1]


def _segments_cross(a, b, c, d):
    return (_cross(a, b, c) * _cross(a, b, d) < 0) and (_cross(c, d, a) * _cross(c, d, b) < 0)


def is_simple(poly):
    n = len(poly)
    for i in range(n):
        for j in range(i + 2, n):
            if i == 0 and j == n - 1:
                continue
            if _segments_cross(poly[i], poly[(i + 1) % n], poly[j], poly[(j + 1) % n]):
                return False
    return True


def area(poly):
    return sum(_cross((0, 0), poly[i], poly[(i + 1) % len(poly)]) for i in range(len(poly))) / 2


def drop_straight(poly, eps=1e-6):
    """The polygon without points that lie on the line of their neighbours."""
    out = list(poly)
    changed = True
    while changed and len(out) > 3:
        changed = False
        for i in range(len(out)):
            if abs(_cross(out[i - 1], out[i], out[(i + 1) % len(out)])) <= eps:
                del out[i]
                changed = True
                break
    return out


# --- convex pieces ---------------------------------------------------------------------------

def _inside_triangle(p, a, b, c):
    return _cross(a, b, p) >= -EPS and _cross(b, c, p) >= -EPS and _cross(c, a, p) >= -EPS


def triangulate(poly):
    """Ear clipping of a simple counter-clockwise polygon: triangles of indices into it. Of the
    ears at hand the one with the widest smallest angle goes first (fewer slivers)."""
    def smallest_angle(a, b, c):
        def angle(o, p, q):
            v, w = (p[0] - o[0], p[1] - o[1]), (q[0] - o[0], q[1] - o[1])
            return math.atan2(abs(v[0] * w[1] - v[1] * w[0]), v[0] * w[0] + v[1] * w[1])
        return min(angle(a, b, c), angle(b, c, a), angle(c, a, b))

    left, triangles = list(range(len(poly))), []
    while len(left) > 3:
        best, best_angle = None, -1.0
        for k in range(len(left)):
            i, j, m = left[k - 1], left[k], left[(k + 1) % len(left)]
            a, b, c = poly[i], poly[j], poly[m]
            if _cross(a, b, c) <= EPS:
                continue
            if any(_inside_triangle(poly[q], a, b, c) for q in left if q not in (i, j, m)):
                continue
            quality = smallest_angle(a, b, c)
            if quality > best_angle:
                best, best_angle = k, quality
        if best is None:
            raise ValueError("outline cannot be cut into triangles")
        k = best
        triangles.append((left[k - 1], left[k], left[(k + 1) % len(left)]))
        del left[k]
    triangles.append(tuple(left))
    return triangles


def _convex(poly):
    """Convex and counter-clockwise; points on the line of their neighbours are allowed."""
    n = len(poly)
    return all(_cross(poly[i - 1], poly[i], poly[(i + 1) % n]) >= -EPS for i in range(n))


def merge_convex(poly, triangles, max_points=MAX_POINTS):
    """Joins neighbouring pieces across their shared edge while the union stays convex and, without
    its straight points, within `max_points` (the greedy Hertel-Mehlhorn way). Answers lists of
    indices, counter-clockwise."""
    pieces = [list(t) for t in triangles]
    changed = True
    while changed:
        changed = False
        owner = {}
        for n, piece in enumerate(pieces):
            for i in range(len(piece)):
                owner[(piece[i], piece[(i + 1) % len(piece)])] = n
        for (a, b), p in owner.items():
            q = owner.get((b, a))
            if q is None or q == p:
                continue
            first, second = pieces[p], pieces[q]
            # first walks ... a, b ...; second walks ... b, a ...: splice second in between.
            i = first.index(b)
            rotated_first = first[i:] + first[:i]            # b ... a
            j = second.index(a)
            rotated_second = second[j:] + second[:j]         # a ... b
            union = rotated_first + rotated_second[1:-1]
            points = [poly[k] for k in union]
            if _convex(points) and len(drop_straight(points)) <= max_points:
                pieces[p] = union
                del pieces[q]
                changed = True
                break
    return pieces


def convex_pieces(outline):
    """Convex counter-clockwise polygons (at most MAX_POINTS points, each at least MIN_AREA) that
    together cover the simple counter-clockwise `outline`."""
    outline = drop_straight(outline)
    pieces = merge_convex(outline, triangulate(outline))
    out = []
    for piece in pieces:
        points = drop_straight([outline[k] for k in piece])
        if area(points) >= MIN_AREA:
            out.append(points)
    return out


# --- the shape file --------------------------------------------------------------------------

def polygons_of(png_path):
    """The convex polygons of a picture's opaque regions, in pixels from its middle, y up."""
    width, height, rows = read_alpha(png_path)
    polygons = []
    for loop in outlines(solid(width, height, rows)):
        up = [(x - width / 2, height / 2 - y) for x, y in loop]          # y up: counter-clockwise
        for tolerance in (TOLERANCE, TOLERANCE / 2, TOLERANCE / 4, 0.0):
            outline = simplify(up, tolerance)
            if len(outline) >= 3 and is_simple(outline):
                break
        if abs(area(outline)) < MIN_AREA:
            continue
        if area(outline) < 0:
            outline.reverse()
        polygons += convex_pieces(outline)
    return polygons


def _point(p):
    return "{%s, %s}" % (f"{p[0]:.4f}".rstrip("0").rstrip("."), f"{p[1]:.4f}".rstrip("0").rstrip("."))


def shape_plist(shape, polygons):
    fixture = {
        "density": float(shape["density"]), "friction": float(shape["friction"]),
        "restitution": float(shape["restitution"]), "filter_categoryBits": 1, "filter_maskBits": 65535,
        "filter_groupIndex": 0, "isSensor": 0, "fixture_type": "POLYGON",
        "polygons": [[_point(p) for p in polygon] for polygon in polygons],
    }
    root = {"metadata": {"format": 1, "ptm_ratio": float(shape["ratio"])},
            "bodies": {shape["body"]: {"anchorpoint": "{0.5, 0.5}", "fixtures": [fixture]}}}
    return plistlib.dumps(root, fmt=plistlib.FMT_XML, sort_keys=True)


def make_shape_file(shape, png_path, out_path):
    try:
        polygons = polygons_of(png_path)
    except ValueError as exc:
        raise common.AssetError(shape["file"], f"{png_path.name}: {exc}") from exc
    if not polygons:
        raise common.AssetError(shape["file"], f"{png_path.name} has no opaque region to trace")
    common.write_atomically(out_path, shape_plist(shape, polygons))


def build_shapes(ctx, shapes):
    """Writes each listed shape file whose picture, picture module or this tracer changed."""
    futures = []
    for shape in shapes:
        png, out = ctx.out / shape["picture"], ctx.out / shape["file"]
        if ctx.needs(out, [png, shape["module_file"], __file__]):
            futures.append(ctx.submit(shape["file"], make_shape_file, shape, png, out))
    common.wait_all(futures)
