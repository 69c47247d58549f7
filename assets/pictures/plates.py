"""The button plates the dress, sandal, shirt and shoe workshops share: the plate an item or an
icon sits on in a column ("Phase07_button.png"), and the same plate greyed for the one picked
("Phase11_Btn_Gray.png"). One size for both, as the scenes swap the two on one sprite."""

from .kit import C, INK, gloss, rect, shade, svg

PLATE = (110, 110)   # a column's slots stand 110 units apart


def plate(w, h, picked=False):
    """A round-cornered stitched cushion: pink when free, soft grey when it is the one picked."""
    face = C["grey"] if picked else C["pink"]
    seam = C["darkgrey"] if picked else C["white"]
    return svg(w, h, rect(5, 9, w - 10, h - 14, 26, shade(face, 0.72), INK, 5)
               + rect(5, 5, w - 10, h - 14, 26, face, INK, 5)
               + rect(14, 14, w - 28, h - 32, 18, "none", seam, 3, 'stroke-dasharray="7 6"')
               + gloss(5, 5, w - 10, h - 14, 26))


def GROUPS(one, family, Group, CANVAS):
    return [Group("Shared button plates",
                  one("Phase07_button.png", PLATE, plate, "column plate an item or icon sits on"),
                  one("Phase11_Btn_Gray.png", PLATE, plate, "the picked plate of a column", picked=True))]
