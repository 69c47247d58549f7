"""The jacket workshop's voices: the colour scene's, the sleeve and stitching instructions and
the last scene's. (The scissors' "cutting.mp3" and "sewing machine.mp3" are the trousers',
"CUT THE FABRIC .mp3" the skirt's; the praise clips, "CAMERA.mp3" and "tap button.mp3" the
kit's.)"""

VOICES = {
    "SELECT A GOOD STYLE OF COLLOR .mp3": ("Select a good style of collar!", 2.58),
    "CUT THE SLEEVE .mp3": ("Cut the sleeve!", 1.5),
    "TIME TO STITCH THE JACKET .mp3": ("Time to stitch the jacket!", 1.95),
    "CHOOSE THE BEST BUTTONS .mp3": ("Choose the best buttons!", 1.95),
    "SELECT A BEAUTIFUL BROUCH .mp3": ("Select a beautiful brooch!", 1.9),
    "AHA THE JACKET IS READY .mp3": ("Aha! The jacket is ready!", 2.2),
}
