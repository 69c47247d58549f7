#!/usr/bin/env python3
"""The game's include graph, read from the sources of Classes/: which folder's files include which
folder's headers, and whether the layering holds.

Rules checked (exit 1 with one line per breach):
  - nothing under Classes/shell/ includes a header of the hub, the workshops, the side games or
    the registries at the top of Classes/ (the shell sits below them all);
  - no circle between folders (a folder is a layer: Classes/shell/kit, Classes/hub,
    Classes/workshops/jacket, ...; a workshop's paths/ folder counts as its workshop);
  - with --units, no circle between class units either (a header and its source file are one
    unit); without it such circles are listed as notes. A class that needs something of a class
    that includes it takes it from a smaller header, a forward declaration or a callback.

    python3 scripts/tools/include_graph.py [--root DIR] [--print] [--units]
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


def find_cycles(graph):
    """One cycle through each group of nodes that reach each other (a strongly connected group of
    more than one node), as lists of nodes, in name order."""
    index, low, stack, on_stack, groups = {}, {}, [], set(), []

    def connect(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for succ in sorted(graph.get(node, ())):
            if succ not in index:
                connect(succ)
                low[node] = min(low[node], low[succ])
            elif succ in on_stack:
                low[node] = min(low[node], index[succ])
        if low[node] == index[node]:
            group = set()
            while True:
                member = stack.pop()
                on_stack.discard(member)
                group.add(member)
                if member == node:
                    break
            if len(group) > 1:
                groups.append(group)

    for node in sorted(graph):
        if node not in index:
            connect(node)
    return sorted((cycle_within(graph, group) for group in groups), key=lambda c: c[0])


def cycle_within(graph, group):
    """A shortest cycle from the group's first node back to it, through the group only."""
    start = min(group)
    paths, seen = [[start]], {start}
    while paths:
        path = paths.pop(0)
        for succ in sorted(graph.get(path[-1], ())):
            if succ == start:
                return path + [start]
            if succ in group and succ not in seen:
                seen.add(succ)
                paths.append(path + [succ])
    return [start, start]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", default=str(Path(__file__).resolve().parents[2]))
    parser.add_argument("--print", action="store_true")
    parser.add_argument("--units", action="store_true", help="fail on circles between class units too")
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
    for cycle in find_cycles({a: set(bs) for a, bs in folders.items()}):
        breaches.append("folders include each other in a circle: " + " -> ".join(c or "Classes" for c in cycle))
    notes = []
    for cycle in find_cycles(units):
        (breaches if args.units else notes).append("classes include each other in a circle: " + " -> ".join(cycle))
    if args.print:
        for a in sorted(folders):
            for b, n in sorted(folders[a].items()):
                print(f"{a or 'Classes'} -> {b or 'Classes'} ({n})")
    for line in notes:
        print("note: " + line)
    for line in breaches:
        print(line)
    return 1 if breaches else 0


if __name__ == "__main__":
    sys.exit(main())
