"""The rig model the skeleton sources are written in.

A rig is authored in one "design" space, y up, with the skeleton's origin at (0, 0) (a
person's feet, the centre of the moon or the sun, the curtain's foot). Bones are placed by
their world pivot in the setup pose (every setup rotation is 0), pictures by the SVG they draw
in that same space, so positions never need converting by hand. The generator turns design
units into skeleton units (`unit`) and atlas pixels (`density`).
"""


class Part:
    """One picture of the atlas: SVG drawn in design space (y up) inside box (x0, y0, x1, y1)."""

    def __init__(self, name, svg, box):
        self.name, self.svg, self.box = name, svg, box

    @property
    def centre(self):
        x0, y0, x1, y1 = self.box
        return ((x0 + x1) / 2, (y0 + y1) / 2)


class Anim:
    """An animation: timelines keyed in seconds, values in design units and degrees.

    `ease` shapes the segment that starts at a key: True eases in and out, False is linear,
    "stepped" holds the value until the next key."""

    def __init__(self, duration):
        self.duration = duration
        self.bones = {}    # bone -> {"rotate"|"translate"|"scale": [keys]}
        self.slots = {}    # slot -> {"attachment"|"color": [keys]}

    def _keys(self, table, owner, kind):
        return table.setdefault(owner, {}).setdefault(kind, [])

    def rotate(self, bone, *keys, ease=True):
        """keys: (time, degrees counter-clockwise) pairs."""
        self._keys(self.bones, bone, "rotate").extend((t, (a,), ease) for t, a in keys)
        return self

    def translate(self, bone, *keys, ease=True):
        """keys: (time, dx, dy), an offset from the setup position in design units."""
        self._keys(self.bones, bone, "translate").extend((t, (x, y), ease) for t, x, y in keys)
        return self

    def scale(self, bone, *keys, ease=True):
        """keys: (time, sx, sy)."""
        self._keys(self.bones, bone, "scale").extend((t, (x, y), ease) for t, x, y in keys)
        return self

    def attach(self, slot, *keys):
        """keys: (time, attachment name or None)."""
        self._keys(self.slots, slot, "attachment").extend((t, (n,), False) for t, n in keys)
        return self

    def color(self, slot, *keys, ease=False):
        """keys: (time, "rrggbbaa")."""
        self._keys(self.slots, slot, "color").extend((t, (c,), ease) for t, c in keys)
        return self


class Rig:
    def __init__(self, unit=1.0, density=1.0):
        self.unit = unit          # skeleton units per design unit
        self.density = density    # atlas pixels per design unit
        self.bones = []           # (name, parent, world x, world y)
        self.parts = {}           # region name -> Part
        self.slots = []           # (slot, bone, setup attachment, {attachment: region})
        self.anims = {}

    def bone(self, name, parent, x, y):
        self.bones.append((name, parent, x, y))
        return name

    def pivot(self, name):
        for bone, _, x, y in self.bones:
            if bone == name:
                return x, y
        raise KeyError(f"no bone {name}")

    def slot(self, name, bone, pictures, setup=None):
        """pictures: {attachment name: Part}; the first is the setup attachment unless given."""
        for part in pictures.values():
            self.parts[part.name] = part
        first = next(iter(pictures))
        self.slots.append((name, bone, setup if setup is not None else first,
                           {a: p.name for a, p in pictures.items()}))
        return name

    def anim(self, name, duration):
        self.anims[name] = Anim(duration)
        return self.anims[name]
