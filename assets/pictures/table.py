"""Every picture the game loads: its exact file name (or a numbered family), its size, what it
is for, and the drawing that makes it. Adding a family is one `family(...)` line.

Sizes follow from where the game shows a picture (see assets/SIZES.md, generated from here):
backgrounds and covers are the 1024 x 768 canvas, buttons stay large enough to tap at the
scales the scenes give them, bubble contents fit inside the bubble, and every member of a
family shares one size because the game swaps pictures on a sprite that keeps its size.
"""

import importlib
import inspect
from pathlib import Path

from . import kit, shell, book, shop, girl, night

# Modules of this folder that are not picture families of their own.
_NOT_FAMILIES = {"__init__", "kit", "table", "shell"}


class Entry:
    def __init__(self, name, width, height, draw, params, module_file):
        self.name, self.width, self.height = name, width, height
        self._draw, self._params, self.module_file = draw, params, module_file

    def svg(self):
        return self._draw(self.width, self.height, **self._params)


class Item:
    def __init__(self, label, size, draw, role, numbers=None, **params):
        self.pattern, self.label = label, f'"{label}"'
        self.width, self.height = size
        self.draw, self.role, self.numbers, self.params = draw, role, numbers, params

    def entries(self):
        module_file = inspect.getsourcefile(self.draw)
        if self.numbers is None:
            return [Entry(self.pattern, self.width, self.height, self.draw, self.params, module_file)]
        return [Entry(self.pattern % n, self.width, self.height, self.draw, dict(self.params, n=n),
                      module_file) for n in self.numbers]


class Group:
    def __init__(self, title, *items):
        self.title, self.items = title, items


def one(name, size, draw, role, **params):
    return Item(name, size, draw, role, **params)


def family(pattern, numbers, size, draw, role, **params):
    numbers = list(numbers)
    item = Item(pattern, size, draw, role, numbers, **params)
    item.label = f'"{pattern}", {numbers[0]} to {numbers[-1]}'
    return item


CANVAS = (1024, 768)
SETTING = (96, 96)

GROUPS = [
    Group("Splash and title",
          one("Default~ipad 2.png", CANVAS, shell.splash, "splash picture, window centre"),
          one("main_screen_bg.png", CANVAS, shell.title_background, "title background"),
          family("title_%d.png", range(0, 11), (600, 230), shell.title_logo,
                 "title sign at (473, 444); the girls stand behind its top edge"),
          one("main_play.png", (240, 150), shell.play_button, "play button at (483, 191), x 0.8"),
          one("main_radio.png", (160, 140), shell.radio, "sound control at (256, 157), x 0.8"),
          one("main_multi.png", (110, 110), shell.globe_button, "language button (off canvas)"),
          one("L_Hand.png", (44, 44), shell.hand_piece, "girl 3's left hand, (-46, 84) on her", side="L"),
          one("R_Hand.png", (44, 44), shell.hand_piece, "girl 3's right hand, (87, 66) on her", side="R"),
          one("Body.png", (90, 120), shell.body_piece, "girl 3's body, (-18, 84) on her, z -1"),
          ),
    Group("Language popup",
          one("Complete_PopupBg.png", CANVAS, shell.dimmer, "dimmer behind the popup and the order book"),
          one("PopUp_Box.png", (620, 760), shell.popup_box, "popup panel, turned 90 degrees: 760 x 620"),
          one("PopUp_Close.png", (110, 110), shell.close_button, "close at (874, 687), 0.65 x 0.75"),
          family("Language_%d.png", range(0, 11), (260, 200), shell.language_flag,
                 "flag buttons on a 4-4-3 grid, 0.55 x 0.65 (143 x 130 shown)"),
          ),
    Group("Settings controls",
          *[one(f"setting_{k}.png", SETTING, shell.setting_button, role, kind=k) for k, role in (
              ("menu", "home control of every workshop, (70, 720)"),
              ("home", "home control of the hub, (50, 700), 0.8 x 0.9"),
              ("soundon", "sound on"), ("soundof", "sound off"),
              ("share", "share (also on the title at (74, 692))"),
              ("setting", "fan toggle"), ("next", "next step of a workshop"))],
          ),
    Group("Shared pictures",
          one("White_Dot.png", (48, 48), shell.white_dot,
              "brush, iron probe (48 x 48 inside the 50 x 50 zones), stitch dot at 0.2"),
          one("Flash_White.png", (460, 340), shell.flash, "camera flash, shown at 2.3 (covers the canvas)"),
          one("Indication_Hand.png", (120, 110), shell.hint_hand, "hint hand; fingertip at the left middle"),
          one("Indication2.png", (120, 120), shell.hint_ring, "hint ring, pulses 0.3 to 0.8"),
          one("TransitionRoundFade.png", CANVAS, shell.iris,
              "iris: black with a 40-pixel hole; at 17 times the hole clears the window"),
          one("CloseNormal.png", (80, 80), shell.close_normal, "template close button"),
          one("CloseSelected.png", (80, 80), shell.close_selected, "hub touch probe at 0.05 (solid centre)"),
          one("HelloWorld.png", (400, 300), shell.hello_world, "template scene picture"),
          ),
    *book.GROUPS(one, family, Group, CANVAS),
    *shop.GROUPS(one, family, Group, CANVAS),
    *girl.GROUPS(one, family, Group, CANVAS),
    *night.GROUPS(one, family, Group, CANVAS),
]


def _scene_modules():
    """Every other module of this folder that defines GROUPS (one per workshop or side game, such
    as trousers.py), in name order, so a new scene family is a new file and no edit here."""
    listed = {"book", "shop", "girl", "night"}
    for path in sorted(Path(__file__).parent.glob("*.py")):
        if path.stem in _NOT_FAMILIES or path.stem in listed:
            continue
        module = importlib.import_module(f"{__package__}.{path.stem}")
        if hasattr(module, "GROUPS"):
            yield module


_MODULES = list(_scene_modules())
for _module in _MODULES:
    GROUPS.extend(_module.GROUPS(one, family, Group, CANVAS))

PICTURES = [entry for group in GROUPS for item in group.items for entry in item.entries()]

# Physics-shape files traced from pictures (tools/shapes.py): each module's SHAPES, with the
# module's source file, which the shape file depends on.
SHAPES = [dict(shape, module_file=inspect.getsourcefile(_module))
          for _module in _MODULES for shape in getattr(_module, "SHAPES", ())]
