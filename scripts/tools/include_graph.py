#!/usr/bin/env python3
"""The game's include graph, read from the sources of Classes/: which folder's files include which
folder's headers, and whether the layering holds.

Rules checked (exit 1 with one line per breach):
  - nothing under Classes/shell/ includes a header of the hub, the workshops, the side games or
    the registries at the top of Classes/ (the shell sits below them all);
  - no circle between folders (a folder is a layer: Classes/shell/kit, Classes/hub,
    Classes/workshops/jacket, ...; a workshop's paths/ folder counts as its workshop);
  - no circle between class units (a header and its source file are one unit).

    python3 scripts/tools/include_graph.py [--root DIR] [--print]
--print lists the folder arrows with their counts.
"""
import argparse
import re
import sys
from collections import defaultdict
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
UPPER = ("hub/", "workshops/", "side_games/")


def folder_of(rel):
    """The layer a file of Classes/ belongs to ("shell/kit", "workshops/jacket", "" for the top)."""
    parts = rel.split("/")[:-1]
    if not parts:
        return ""
    if parts[0] == "workshops":
        return "/".join(parts[:2])
    if parts[0] == "shell":
        return "/".join(parts[:2]) if len(parts) > 1 else "shell"
    return parts[0]


def unit_of(rel):
    return rel.rsplit(".", 1)[0]


def find_cycle(graph):
    """One cycle of the graph as a list of nodes, or None."""
    colour, stack = {}, []

    def visit(node):
        colour[node] = 1
        stack.append(node)
        for succ in sorted(graph.get(node, ())):
            if colour.get(succ) == 1:
                return stack[stack.index(succ):] + [succ]
            if succ not in colour:
                found = visit(succ)
                if found:
                    return found
        colour[node] = 2
        stack.pop()
        return None

    for node in sorted(graph):
        if node not in colour:
            found = visit(node)
            if found:
                return found
    return None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", default=str(Path(__file__).resolve().parents[2]))
    parser.add_argument("--print", action="store_true")
    args = parser.parse_args()
    classes = Path(args.root) / "Classes"
    files = sorted(p for p in classes.rglob("*") if p.suffix in (".h", ".cpp"))
    known = {p.relative_to(classes).as_posix() for p in files}
    folders, units = defaultdict(lambda: defaultdict(int)), defaultdict(set)
    breaches = []
    for path in files:
        rel = path.relative_to(classes).as_posix()
        for target in INCLUDE.findall(path.read_text(encoding="utf-8", errors="replace")):
            if target not in known:
                continue  # engine/, hosts/, the standard library
            if rel.startswith("shell/") and (target.startswith(UPPER) or "/" not in target):
                breaches.append(f"Classes/{rel} includes {target}: the shell reaches above itself")
            a, b = folder_of(rel), folder_of(target)
            if a != b:
                folders[a][b] += 1
            if unit_of(rel) != unit_of(target):
                units[unit_of(rel)].add(unit_of(target))
    cycle = find_cycle({a: set(bs) for a, bs in folders.items()})
    if cycle:
        breaches.append("folders include each other in a circle: " + " -> ".join(c or "Classes" for c in cycle))
    cycle = find_cycle(units)
    if cycle:
        breaches.append("classes include each other in a circle: " + " -> ".join(cycle))
    if args.print:
        for a in sorted(folders):
            for b, n in sorted(folders[a].items()):
                print(f"{a or 'Classes'} -> {b or 'Classes'} ({n})")
    for line in breaches:
        print(line)
    return 1 if breaches else 0


if __name__ == "__main__":
    sys.exit(main())
