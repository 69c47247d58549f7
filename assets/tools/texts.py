"""The text table and the font.

- assets/data/*.json -> <out>/<name>.plist: each JSON object becomes an XML property-list
  dictionary (keys starting with "_" are notes and left out). MultiLanguage.json holds, per
  text key, its eleven strings in the game's language order.
- The font "GROBOLD": Comfortaa Bold (Debian fonts-comfortaa, SIL Open Font License) copied
  as GROBOLD.ttf and, since the game names the font without an extension, as GROBOLD.
"""

import json
import plistlib
import shutil
from pathlib import Path

import common

FONT_SOURCE = Path("/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf")
FONT_NAMES = ("GROBOLD.ttf", "GROBOLD")
LANGUAGES = 11


def make_plist(source, out):
    try:
        table = json.loads(source.read_text(encoding="utf-8"))
    except (OSError, ValueError) as exc:
        raise common.AssetError(out.name, f"cannot read {source.name}: {exc}") from exc
    table = {k: v for k, v in table.items() if not k.startswith("_")}
    if source.stem == "MultiLanguage":
        for key, strings in table.items():
            if not (isinstance(strings, list) and len(strings) >= LANGUAGES
                    and all(isinstance(s, str) and s for s in strings)):
                raise common.AssetError(out.name, f"key {key!r} needs {LANGUAGES} strings")
    common.write_atomically(out, plistlib.dumps(table, fmt=plistlib.FMT_XML, sort_keys=True))


def copy_font(out):
    if not FONT_SOURCE.exists():
        raise common.AssetError(out.name, f"{FONT_SOURCE} missing (install fonts-comfortaa)")
    tmp = out.with_name(out.name + ".part")
    shutil.copyfile(FONT_SOURCE, tmp)
    tmp.replace(out)


def build(ctx):
    futures = []
    for source in sorted((ctx.src / "data").glob("*.json")):
        out = ctx.out / (source.stem + ".plist")
        if ctx.needs(out, [source]):
            futures.append(ctx.submit(out.name, make_plist, source, out))
    for name in FONT_NAMES:
        out = ctx.out / name
        if ctx.needs(out, [FONT_SOURCE]):
            futures.append(ctx.submit(name, copy_font, out))
    common.wait_all(futures)
