#!/usr/bin/env python3
"""Writes JacketCutPathData.cpp, the jacket pieces' recorded cut paths as a compiled constant
table, from the shapes in assets/pictures/jacket_paths.py (the same points draw the cut-guide,
line, cloth and off-cut pictures). Every figure the paths must keep is checked first, and that
each piece and its off-cuts tile the cloth; a failed check writes nothing.

    python3 Classes/workshops/jacket/paths/make_jacket_cut_paths.py           write the table
    python3 Classes/workshops/jacket/paths/make_jacket_cut_paths.py --check   fail if it is stale
"""

import importlib
import sys
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
ROOT = HERE.parents[3]
sys.path.insert(0, str(ROOT / "assets" / "tools"))

import pictures  # noqa: E402

pictures.load_art(ROOT / "assets")
jp = importlib.import_module("seamlark_pictures.jacket_paths")
cutpath = importlib.import_module("seamlark_pictures.cutpath")

OUT = HERE / "JacketCutPathData.cpp"


def check(piece):
    pts = jp.path(piece)
    cp = (0,) + jp.COUNT_POINT[piece]
    problems = []
    if len(pts) != cp[4]:
        problems.append(f"{len(pts)} points, not {cp[4]}")
    (x0, x1), (y0, y1), median, repeats = jp.PIECE_FIGURES[piece]
    xs, ys = [p[0] for p in pts], [p[1] for p in pts]
    if (min(xs), max(xs)) != (x0, x1) or (min(ys), max(ys)) != (y0, y1):
        problems.append(f"ranges {(min(xs), max(xs))} {(min(ys), max(ys))}")
    if abs(jp.step_median(piece) - median) >= 0.05:
        problems.append(f"median step {jp.step_median(piece):.3f}, not {median}")
    zero = 0
    longest = 0.0
    for k in range(1, 5):
        seg = pts[cp[k - 1]:cp[k]]
        first, last, length = jp.SEGMENT_FIGURES[piece][k - 1]
        if seg[0] != first or seg[-1] != last:
            problems.append(f"segment {k}: ends {seg[0]} {seg[-1]}")
        along = sum(jp.dist(a, b) for a, b in zip(seg, seg[1:]))
        if abs(along - length) >= 0.05:
            problems.append(f"segment {k}: {along:.3f} long, not {length}")
        zero += sum(1 for a, b in zip(seg, seg[1:]) if a == b)
        longest = max([longest] + [jp.dist(a, b) for a, b in zip(seg, seg[1:])])
        if k < 4 and not 70 <= jp.dist(seg[-1], pts[cp[k]]) <= 181:
            problems.append(f"segment {k + 1} starts {jp.dist(seg[-1], pts[cp[k]]):.1f} away")
    if zero != repeats:
        problems.append(f"{zero} repeated points, not {repeats}")
    if longest > jp.MAX_STEP + 0.005:
        problems.append(f"a step of {longest:.3f}")
    if pts[:3] != jp.HEADS[piece]:
        problems.append(f"first points {pts[:3]}")
    if any(round(v, 2) != v for p in pts for v in p):
        problems.append("more than two decimals")
    # The piece and its four off-cuts tile the cloth: nothing of one lies in another.
    outline, offcuts = jp.piece_and_offcuts(piece)
    x0, y0, x1, y1 = jp.SHEET
    tiles = abs(cutpath.polygon_area(outline)) + sum(abs(cutpath.polygon_area(o)) for o in offcuts)
    if abs(tiles - (x1 - x0) * (y1 - y0)) > 1.0:
        problems.append(f"the piece and its off-cuts cover {tiles:.1f}, not the cloth's {(x1 - x0) * (y1 - y0):.1f}")
    shown = cutpath.hint_walk(jp, piece)
    for k in range(1, 5):
        want = {m[0] for m in jp.MARKERS[piece][k - 1] if m[3] >= 0}
        if shown[k - 1] != want:
            problems.append(f"segment {k}: the hint shows markers {sorted(shown[k - 1])}, not {sorted(want)}")
    return problems


def longest_step():
    best = 0.0
    for piece in range(1, 5):
        cp = (0,) + jp.COUNT_POINT[piece]
        for k in range(1, 5):
            seg = jp.path(piece)[cp[k - 1]:cp[k]]
            best = max([best] + [jp.dist(a, b) for a, b in zip(seg, seg[1:])])
    return best


def emit():
    return cutpath.emit_cpp(jp, range(1, 5), "JacketCutPaths", "workshops/jacket/paths/JacketCutPaths.h",
                            "make_jacket_cut_paths.py from assets/pictures/jacket_paths.py",
                            "The jacket pieces' recorded cut paths, their markers, hint stops and restart places.")


def main():
    problems = [f"piece {s}: {p}" for s in range(1, 5) for p in check(s)]
    if abs(longest_step() - jp.MAX_STEP) >= 0.005:
        problems.append(f"the longest step is {longest_step():.3f}, not {jp.MAX_STEP}")
    if problems:
        sys.exit("jacket cut paths do not keep their figures:\n  " + "\n  ".join(problems))
    text = emit()
    if "--check" in sys.argv:
        if not OUT.exists() or OUT.read_text() != text:
            sys.exit(f"{OUT.name} is stale: run {Path(__file__).name}")
        print("jacket cut paths keep every figure; the table is up to date")
        return
    if not OUT.exists() or OUT.read_text() != text:
        OUT.write_text(text)
    print(f"wrote {OUT.name}")


if __name__ == "__main__":
    main()
