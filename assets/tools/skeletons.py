"""Skeletons: the rigs of assets/skeletons/ -> <name>.json (the skeleton format of
engine/skeleton/FORMAT.md), <name>.atlas (its text atlas, unrotated regions) and <name>.png
(one atlas page).

Each rig's parts are packed onto one page with a shelf packer and drawn by a single
rsvg-convert run: every part is a nested <svg> placed at its packed rectangle, which also clips
it to its own cell. Part boxes are in design units; `unit` turns them into skeleton units and
`density` into atlas pixels.
"""

import importlib.util
import json
import math
import sys
from pathlib import Path

import common

PADDING = 2          # transparent pixels around every region, so filtering never bleeds
EASE = {"curve": 0.25, "c2": 0.0, "c3": 0.75, "c4": 1.0}   # a gentle ease in and out


def load_art(src):
    """Imports assets/skeletons/ as a package under a private name (no clash with this module)."""
    folder = Path(src) / "skeletons"
    name = "seamlark_skeleton_art"
    if name in sys.modules:
        return sys.modules[name]
    module_spec = importlib.util.spec_from_file_location(name, folder / "__init__.py",
                                                  submodule_search_locations=[str(folder)])
    package = importlib.util.module_from_spec(module_spec)
    sys.modules[name] = package
    module_spec.loader.exec_module(package)
    return importlib.import_module(f"{name}.characters")


# --- packing ---------------------------------------------------------------------------------

def pack(sizes):
    """Shelf packing of {name: (w, h)} -> ({name: (x, y)}, page w, page h); tallest first,
    page width the smallest power of two that keeps the page roughly square."""
    area = sum((w + PADDING) * (h + PADDING) for w, h in sizes.values())
    widest = max(w for w, _ in sizes.values()) + 2 * PADDING
    width = 64
    while width < widest or width * width < area * 1.15:
        width *= 2
    places, x, y, shelf = {}, PADDING, PADDING, 0
    for name, (w, h) in sorted(sizes.items(), key=lambda item: (-item[1][1], item[0])):
        if x + w + PADDING > width:
            x, y, shelf = PADDING, y + shelf + PADDING, 0
        places[name] = (x, y)
        x += w + PADDING
        shelf = max(shelf, h)
    height = y + shelf + PADDING
    return places, width, (height + 3) // 4 * 4


def region_size(part, density):
    x0, y0, x1, y1 = part.box
    return max(1, math.ceil((x1 - x0) * density)), max(1, math.ceil((y1 - y0) * density))


def page_svg(parts, places, sizes, width, height):
    cells = []
    for name, part in parts.items():
        (px, py), (w, h) = places[name], sizes[name]
        x0, y0, x1, y1 = part.box
        cells.append(
            f'<svg x="{px}" y="{py}" width="{w}" height="{h}" preserveAspectRatio="none" '
            f'viewBox="{x0} {-y1} {x1 - x0} {y1 - y0}"><g transform="scale(1,-1)">'
            f'{part.svg}</g></svg>')
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">{"".join(cells)}</svg>')


def atlas_text(page, parts, places, sizes, width, height):
    lines = [page, f"size: {width},{height}", "format: RGBA8888", "filter: Linear,Linear",
             "repeat: none"]
    for name in sorted(parts):
        (x, y), (w, h) = places[name], sizes[name]
        lines += [name, "  rotate: false", f"  xy: {x}, {y}", f"  size: {w}, {h}",
                  f"  orig: {w}, {h}", "  offset: 0, 0", "  index: -1"]
    return "\n".join(lines) + "\n"


# --- skeleton JSON ---------------------------------------------------------------------------

def _num(v):
    v = round(float(v), 3)
    return int(v) if v == int(v) else v


def _timeline(keys, kind, unit, duration):
    """Sorted keys (one per time, the last written wins), held to the clip's end."""
    by_time = {}
    for t, values, ease in keys:
        by_time[round(t, 4)] = (values, ease)
    times = sorted(by_time)
    if times[-1] < duration - 1e-6:
        by_time[duration] = (by_time[times[-1]][0], False)
        times.append(duration)
    out = []
    for i, t in enumerate(times):
        values, ease = by_time[t]
        key = {"time": _num(t)}
        if kind == "rotate":
            key["angle"] = _num(values[0])
        elif kind == "translate":
            key["x"], key["y"] = _num(values[0] * unit), _num(values[1] * unit)
        elif kind == "scale":
            key["x"], key["y"] = _num(values[0]), _num(values[1])
        elif kind == "attachment":
            key["name"] = values[0]
        elif kind == "color":
            key["color"] = values[0]
        if i + 1 < len(times) and kind in ("rotate", "translate", "scale", "color"):
            if ease == "stepped":
                key["curve"] = "stepped"
            elif ease:
                key.update(EASE)
        out.append(key)
    return out


def skeleton_json(rig, width, height):
    u = rig.unit
    pivots = {name: (x, y) for name, _, x, y in rig.bones}
    bones = []
    for name, parent, x, y in rig.bones:
        bone = {"name": name}
        if parent:
            px, py = pivots[parent]
            bone.update(parent=parent, x=_num((x - px) * u), y=_num((y - py) * u))
        bones.append(bone)
    slots, skin = [], {}
    for name, bone, setup, pictures in rig.slots:
        slots.append({"name": name, "bone": bone, "attachment": setup or None})
        bx, by = pivots[bone]
        entries = {}
        for attachment, region in pictures.items():
            part = rig.parts[region]
            (cx, cy), (x0, y0, x1, y1) = part.centre, part.box
            entries[attachment] = {"x": _num((cx - bx) * u), "y": _num((cy - by) * u),
                                   "width": _num((x1 - x0) * u), "height": _num((y1 - y0) * u),
                                   "path": region}
        skin[name] = entries
    animations = {}
    for name, anim in rig.anims.items():
        entry = {}
        for group, table in (("bones", anim.bones), ("slots", anim.slots)):
            if table:
                entry[group] = {owner: {kind: _timeline(keys, kind, u, anim.duration)
                                        for kind, keys in kinds.items()}
                                for owner, kinds in table.items()}
        animations[name] = entry
    return {"skeleton": {"spine": "3.8.99", "width": _num(width), "height": _num(height)},
            "bones": bones, "slots": slots,
            "skins": [{"name": "default", "attachments": skin}],
            "animations": animations}


def check(name, rig):
    """Catches authoring slips that the runtime would only log: unknown bones or attachments."""
    bones = {b for b, *_ in rig.bones}
    slots = {s: set(pictures) for s, _, _, pictures in rig.slots}
    for clip, anim in rig.anims.items():
        for bone in anim.bones:
            if bone not in bones:
                raise common.AssetError(f"{name}.json", f"clip {clip} moves unknown bone {bone}")
        for slot, kinds in anim.slots.items():
            if slot not in slots:
                raise common.AssetError(f"{name}.json", f"clip {clip} keys unknown slot {slot}")
            for _, (att,), _ in kinds.get("attachment", []):
                if att is not None and att not in slots[slot]:
                    raise common.AssetError(f"{name}.json", f"clip {clip}: {slot} has no {att}")


def build_skeleton(name, make, out):
    rig = make()
    check(name, rig)
    sizes = {n: region_size(p, rig.density) for n, p in rig.parts.items()}
    places, width, height = pack(sizes)
    page = f"{name}.png"
    common.render_svg(page_svg(rig.parts, places, sizes, width, height), out / page,
                      width, height, page)
    common.write_atomically(out / f"{name}.atlas",
                            atlas_text(page, rig.parts, places, sizes, width, height))
    boxes = [p.box for p in rig.parts.values()]
    w = (max(b[2] for b in boxes) - min(b[0] for b in boxes)) * rig.unit
    h = (max(b[3] for b in boxes) - min(b[1] for b in boxes)) * rig.unit
    data = json.dumps(skeleton_json(rig, w, h), separators=(",", ":"))
    common.write_atomically(out / f"{name}.json", data + "\n")


def build(ctx):
    characters = load_art(ctx.src)
    inputs = sorted((ctx.src / "skeletons").glob("*.py"))
    futures = []
    for name, make in characters.SKELETONS.items():
        outputs = [ctx.out / f"{name}{ext}" for ext in (".json", ".atlas", ".png")]
        if any(ctx.needs(o, inputs) for o in outputs):
            futures.append(ctx.submit(f"{name}.json", build_skeleton, name, make, ctx.out))
    common.wait_all(futures)
