"""Checks a generated asset folder against its sources (run by ctest as assets_verify):

- every picture of pictures/table.py exists with exactly its table size (so a family shares
  one size) and is no older than any source it is drawn from (its module and the art modules
  that module imports, such as a workshop's cut paths);
- every particle plist reads, carries every emitter key and names a texture that exists;
- every physics-shape file reads, names its body and holds only convex counter-clockwise polygons
  of 3 to 8 points that lie on its picture;
- every text-table key has a non-empty string per language, and the font is there;
- MANIFEST.txt lists exactly the files of the folder;
- a second generator run over the up-to-date folder rewrites nothing.

    python3 assets/tools/verify.py --src assets --out build/assets
"""

import argparse
import os
import plistlib
import struct
import subprocess
import sys
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent))

import particles  # noqa: E402
import pictures  # noqa: E402
import texts  # noqa: E402

TEXT_KEYS = ("arm spread", "back width", "bust girth", "head width", "height")


def png_size(path):
    head = path.read_bytes()[:24]
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    return struct.unpack(">II", head[16:24])


def check_pictures(src, out, problems):
    for entry in pictures.entries(src):
        path = out / entry.name
        try:
            size = png_size(path)
        except (OSError, ValueError) as exc:
            problems.append(f"{entry.name}: {exc}")
            continue
        if size != (entry.width, entry.height):
            problems.append(f"{entry.name}: {size[0]} x {size[1]}, table says {entry.width} x {entry.height}")
        made = path.stat().st_mtime_ns
        for source in pictures.drawn_from(entry.module_file):
            if source.stat().st_mtime_ns > made:
                problems.append(f"{entry.name}: older than {source.name}, which it is drawn from")


def check_particles(src, out, problems):
    files, base, _ = particles.load_effects(src)
    every = {name: settings for _, effects in files for name, settings in effects.items()}
    wanted = set(particles.emitter(next(iter(every.values())), base))
    for name in every:
        try:
            d = plistlib.loads((out / name).read_bytes())
        except Exception as exc:  # noqa: BLE001
            problems.append(f"{name}: {exc}")
            continue
        missing = wanted - set(d)
        if missing:
            problems.append(f"{name}: missing keys {sorted(missing)}")
        if not (out / d.get("textureFileName", "")).is_file():
            problems.append(f"{name}: texture {d.get('textureFileName')!r} missing")


def check_shapes(src, out, problems):
    for shape in pictures.shape_files(src):
        name = shape["file"]
        try:
            d = plistlib.loads((out / name).read_bytes())
            width, height = png_size(out / shape["picture"])
        except Exception as exc:  # noqa: BLE001
            problems.append(f"{name}: {exc}")
            continue
        meta = d.get("metadata", {})
        if meta.get("format") != 1 or meta.get("ptm_ratio") != shape["ratio"]:
            problems.append(f"{name}: metadata {meta}")
        fixtures = d.get("bodies", {}).get(shape["body"], {}).get("fixtures", [])
        polygons = [p for f in fixtures for p in f.get("polygons", [])]
        if not polygons:
            problems.append(f"{name}: body {shape['body']!r} has no polygons")
        for polygon in polygons:
            points = [tuple(float(v) for v in text.strip("{}").split(",")) for text in polygon]
            n = len(points)
            turns = [(points[i][0] - points[i - 1][0]) * (points[(i + 1) % n][1] - points[i][1])
                     - (points[i][1] - points[i - 1][1]) * (points[(i + 1) % n][0] - points[i][0])
                     for i in range(n)]
            inside = all(abs(x) <= width / 2 and abs(y) <= height / 2 for x, y in points)
            if not (3 <= n <= 8 and min(turns) > 0 and inside):
                problems.append(f"{name}: polygon {polygon} is not a convex counter-clockwise piece of its picture")


def check_texts(out, problems):
    try:
        table = plistlib.loads((out / "MultiLanguage.plist").read_bytes())
    except Exception as exc:  # noqa: BLE001
        problems.append(f"MultiLanguage.plist: {exc}")
        return
    for key in TEXT_KEYS:
        strings = table.get(key)
        if not (isinstance(strings, list) and len(strings) >= texts.LANGUAGES and all(strings)):
            problems.append(f"MultiLanguage.plist: key {key!r} lacks {texts.LANGUAGES} strings")
    for name in texts.FONT_NAMES:
        if not (out / name).is_file():
            problems.append(f"{name} missing")


def check_manifest(out, problems):
    try:
        listed = set((out / "MANIFEST.txt").read_text(encoding="utf-8").splitlines())
    except OSError as exc:
        problems.append(f"MANIFEST.txt: {exc}")
        return
    present = {str(p.relative_to(out)) for p in out.rglob("*") if p.is_file()} - {"MANIFEST.txt", ".stamp"}
    for name in sorted(present - listed):
        problems.append(f"MANIFEST.txt does not list {name}")
    for name in sorted(listed - present):
        problems.append(f"MANIFEST.txt lists {name}, which is missing")


def check_noop(src, out, problems):
    before = {p: p.stat().st_mtime_ns for p in out.rglob("*") if p.is_file()}
    run = subprocess.run([sys.executable, str(Path(__file__).resolve().parents[1] / "generate.py"),
                          "--src", str(src), "--out", str(out)], capture_output=True, text=True,
                         env=dict(os.environ, PYTHONDONTWRITEBYTECODE="1"))
    if run.returncode != 0:
        problems.append(f"generator failed: {run.stderr.strip()[-500:]}")
    after = {p: p.stat().st_mtime_ns for p in out.rglob("*") if p.is_file()}
    for path in sorted(p for p in after if before.get(p) != after[p]):
        problems.append(f"an up-to-date run rewrote {path.name}")


def main():
    parser = argparse.ArgumentParser(description="verify generated assets")
    parser.add_argument("--src", required=True, type=Path)
    parser.add_argument("--out", required=True, type=Path)
    args = parser.parse_args()
    problems = []
    check_pictures(args.src, args.out, problems)
    check_particles(args.src, args.out, problems)
    check_shapes(args.src, args.out, problems)
    check_texts(args.out, problems)
    check_manifest(args.out, problems)
    check_noop(args.src, args.out, problems)
    for p in problems:
        print(p)
    print(f"{len(problems)} problem(s)")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
