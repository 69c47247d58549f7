#!/usr/bin/env python3
"""Generates the game's assets from their sources.

    python3 assets/generate.py --src <repo>/assets --out <build>/assets [--jobs N] [--kind K]

Every module assets/tools/<kind>.py (but common.py and verify.py) that defines build(ctx) is
one asset kind.
Each kind's build runs in its own thread and hands its work to one shared job pool; it makes
only what ctx.needs() says is missing or stale, so a run with nothing to do touches nothing.
Afterwards <out>/MANIFEST.txt lists every asset file (rewritten only when the list changes).
"""

import argparse
import importlib.util
import os
import sys
import threading
import time
import traceback
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

# Bytecode caches inside the source tree would look like changed sources to the build.
sys.dont_write_bytecode = True

TOOLS = Path(__file__).resolve().parent / "tools"
sys.path.insert(0, str(TOOLS))

import common  # noqa: E402

SKIPPED_IN_MANIFEST = {".stamp", "MANIFEST.txt"}


def load_kinds(only):
    kinds = []
    for path in sorted(TOOLS.glob("*.py")):
        if path.stem in ("common", "verify") or (only and path.stem not in only):
            continue
        module_spec = importlib.util.spec_from_file_location(f"seamlark_assets_{path.stem}", path)
        module = importlib.util.module_from_spec(module_spec)
        module_spec.loader.exec_module(module)
        if callable(getattr(module, "build", None)):
            kinds.append((path, module))
    return kinds


def run_kind(path, module, ctx, failures):
    try:
        module.build(ctx)
    except common.AssetError as exc:
        failures.append(f"{path.stem}: {exc}")
    except Exception:  # noqa: BLE001 - a broken generator must still name itself
        failures.append(f"{path.stem}: {traceback.format_exc().strip()}")


def write_manifest(out):
    names = sorted(
        str(p.relative_to(out)) for p in out.rglob("*")
        if p.is_file() and p.name not in SKIPPED_IN_MANIFEST and not p.name.endswith(".part"))
    common.write_if_changed(out / "MANIFEST.txt", "".join(n + "\n" for n in names))
    return len(names)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--src", required=True, type=Path)
    parser.add_argument("--out", required=True, type=Path)
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 4)
    parser.add_argument("--kind", action="append", help="only this kind (repeatable)")
    args = parser.parse_args()

    started = time.monotonic()
    args.out.mkdir(parents=True, exist_ok=True)
    try:
        kinds = load_kinds(args.kind)
    except Exception:  # noqa: BLE001
        print(f"asset generator failed to load:\n{traceback.format_exc()}", file=sys.stderr)
        return 1

    failures = []
    contexts = []
    with ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        threads = []
        for path, module in kinds:
            ctx = common.Context(args.src.resolve(), args.out.resolve(), pool, path, args.jobs)
            contexts.append(ctx)
            thread = threading.Thread(target=run_kind, args=(path, module, ctx, failures))
            thread.start()
            threads.append(thread)
        for thread in threads:
            thread.join()

    count = write_manifest(args.out.resolve())
    rebuilt = sum(c.rebuilt for c in contexts)
    for failure in failures:
        print(f"asset generation failed: {failure}", file=sys.stderr)
    print(f"assets: {rebuilt} rebuilt, {count} in total, {time.monotonic() - started:.2f} s"
          f" ({', '.join(c.kind for c in contexts)})")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
