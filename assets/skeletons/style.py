"""The shared drawing style of the skeleton pictures: outline, palette and shape helpers.

Every shape is written in design space with y up (the generator flips it when rendering).
Flat fills, one bold dark outline, rounded joins.
"""

OUT = "#3b2747"       # the outline colour of every part
SW = 5                # outline width in design units (a person is about 300 units tall)
MOUTH = "#8a2b3b"
TONGUE = "#ff7a8a"
BLUSH = "#ff8fa3"
WHITE = "#ffffff"


def shade(colour, factor=0.82):
    """A darker tone of a "#rrggbb" colour (the far arm and leg of a side view)."""
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    return "#%02x%02x%02x" % tuple(int(c * factor) for c in (r, g, b))


def tint(colour, amount=0.35):
    """A lighter tone of a colour (highlights, folds)."""
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    return "#%02x%02x%02x" % tuple(int(c + (255 - c) * amount) for c in (r, g, b))


def circle(x, y, r):
    return f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r:.1f}"/>'


def ellipse(x, y, rx, ry):
    return f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{rx:.1f}" ry="{ry:.1f}"/>'


def rect(x0, y0, x1, y1, r=0):
    return (f'<rect x="{min(x0, x1):.1f}" y="{min(y0, y1):.1f}" width="{abs(x1 - x0):.1f}" '
            f'height="{abs(y1 - y0):.1f}" rx="{r:.1f}"/>')


def path(d):
    return f'<path d="{d}"/>'


def poly(points):
    return '<polygon points="' + " ".join(f"{x:.1f},{y:.1f}" for x, y in points) + '"/>'


def blob(shapes, fill, width=SW):
    """Shapes merged into one outlined silhouette: a doubled outline under every shape, then
    the fills on top, so overlapping shapes show one outer line and no inner seams."""
    body = "".join(shapes)
    return (f'<g fill="{OUT}" stroke="{OUT}" stroke-width="{2 * width}" '
            f'stroke-linejoin="round">{body}</g><g fill="{fill}">{body}</g>')


def filled(shapes, fill, opacity=1.0):
    """Shapes without outline (blush, highlights, folds)."""
    return f'<g fill="{fill}" fill-opacity="{opacity}">{"".join(shapes)}</g>'


def line(d, width=4, colour=OUT):
    """An open stroke (closed eyes, smiles, folds)."""
    return (f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" '
            f'stroke-linecap="round" stroke-linejoin="round"/>')
