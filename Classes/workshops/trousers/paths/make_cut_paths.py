#!/usr/bin/env python3
"""Writes TrousersCutPathData.cpp, the trousers' recorded cut paths as a compiled constant
table, from the anchors in assets/pictures/trousers_paths.py (the same points draw the cut
pictures). Every figure the paths must keep is checked first; a failed check writes nothing.

    python3 Classes/workshops/trousers/paths/make_cut_paths.py           write the table
    python3 Classes/workshops/trousers/paths/make_cut_paths.py --check   fail if it is stale
"""

import importlib
import math
import statistics
import sys
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
ROOT = HERE.parents[3]
sys.path.insert(0, str(ROOT / "assets" / "tools"))

import pictures  # noqa: E402

pictures.load_art(ROOT / "assets")
tp = importlib.import_module("seamlark_pictures.trousers_paths")
cutpath = importlib.import_module("seamlark_pictures.cutpath")

OUT = HERE / "TrousersCutPathData.cpp"


def dist(a, b):
    return math.hypot(b[0] - a[0], b[1] - a[1])


def close(a, b):
    return abs(a - b) <= 0.005 + 1e-9


def check(style):
    pts = tp.path(style)
    cp = (0,) + tp.COUNT_POINT[style]
    problems = []
    if len(pts) != cp[4]:
        problems.append(f"{len(pts)} points, not {cp[4]}")
    for k in range(1, 5):
        seg = pts[cp[k - 1]:cp[k]]
        first, last, xr, yr, steps = tp.FIGURES[style][k - 1]
        xs, ys = [p[0] for p in seg], [p[1] for p in seg]
        st = [dist(a, b) for a, b in zip(seg, seg[1:])]
        got = (min(st), statistics.median(st), max(st))
        if seg[0] != first or seg[-1] != last:
            problems.append(f"segment {k}: ends {seg[0]} {seg[-1]}")
        if (min(xs), max(xs)) != xr or (min(ys), max(ys)) != yr:
            problems.append(f"segment {k}: ranges {(min(xs), max(xs))} {(min(ys), max(ys))}")
        if not all(close(a, b) for a, b in zip(got, steps)):
            problems.append(f"segment {k}: steps {got} not {steps}")
        if any(round(v, 2) != v for p in seg for v in p):
            problems.append(f"segment {k}: more than two decimals")
    for k in range(1, 4):
        if not dist(pts[cp[k] - 1], pts[cp[k]]) > 40:
            problems.append(f"joint {k} is not longer than 40")
    inner = [dist(pts[i], pts[i + 1]) for i in range(len(pts) - 1) if i + 1 not in cp[1:4]]
    if max(inner) > 33.29 + 1e-9:
        problems.append("a step inside a segment is longer than 33.29")
    for which in range(1, 5):
        r, index = tp.NEAREST[style][which - 1]
        if which < 4:
            a = pts[cp[which]]
            pool = [i for i in range(cp[which]) if i != cp[which] - 1]
        else:
            a = pts[cp[4] - 1]
            pool = list(range(cp[1]))
        best = min(pool, key=lambda i: dist(pts[i], a))
        if best != index or not close(dist(pts[best], a), r):
            problems.append(f"nearest {which}: {best} at {dist(pts[best], a):.3f}, not {index} at {r}")
    seen = {}
    for i, p in enumerate(pts):
        seen.setdefault(p, []).append(i)
    repeats = sorted(v for v in seen.values() if len(v) > 1)
    expected = [[60, 61], [123, 124]] if style == 2 else []
    if repeats != expected:
        problems.append(f"repeated points {repeats}")
    shown = cutpath.hint_walk(tp, style)
    for k in range(1, 5):
        want = {m[0] for m in tp.MARKERS[style][k - 1][1:]}
        if k == 1:
            want -= tp.NEVER_SHOWN.get(style, set())
        if shown[k - 1] != want:
            problems.append(f"segment {k}: the hint shows markers {sorted(shown[k - 1])}, not {sorted(want)}")
    if style == 1:
        telling = {0: (750.65, 639.51), 1: (748.54, 639.51), 2: (747.57, 637.49),
                   3: (742.55, 636.51), 4: (739.63, 635.46), 81: (744.65, 281.13),
                   82: (747.57, 283.08), 83: (749.68, 284.13), 84: (600.85, 299.04),
                   85: (571.99, 299.04), 86: (562.91, 299.04), 200: (294.26, 676.4),
                   201: (292.32, 676.4), 202: (289.24, 676.4), 203: (378.08, 612.52),
                   204: (383.11, 612.52), 205: (385.22, 612.52), 230: (656.78, 614.55),
                   231: (659.7, 614.55)}
        problems += [f"style 1 point {i} is {pts[i]}" for i, p in telling.items() if pts[i] != p]
        if any(pts[i][1] != 612.52 for i in range(203, 230)) or pts[229][0] != 653.7:
            problems.append("style 1 segment 4 leaves y 612.52 before x 653.7")
    return problems


def main():
    problems = [f"style {s}: {p}" for s in range(1, 7) for p in check(s)]
    if problems:
        sys.exit("cut paths do not keep their figures:\n  " + "\n  ".join(problems))
    text = cutpath.emit_cpp(tp, range(1, 7), "TrousersCutPaths", "workshops/trousers/paths/TrousersCutPaths.h",
                            "make_cut_paths.py from assets/pictures/trousers_paths.py",
                            "The trousers' recorded cut paths, their markers, hint stops and restart places.")
    if "--check" in sys.argv:
        if not OUT.exists() or OUT.read_text() != text:
            sys.exit(f"{OUT.name} is stale: run {Path(__file__).name}")
        print("cut paths keep every figure; the table is up to date")
        return
    if not OUT.exists() or OUT.read_text() != text:
        OUT.write_text(text)
    print(f"wrote {OUT.name}")


if __name__ == "__main__":
    main()
