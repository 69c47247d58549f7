"""The knitwear workshops' voices and effects: the garment chooser, the cap chain, the muffler
chain and the decoration stand. (The praise and refusal clips, "CAMERA.mp3", "particle 1.mp3"
and the buttons' clicks are the kit's.)"""

VOICES = {
    # The garment chooser: two clips in a row for the cap and the muffler, one for the jacket.
    "LET'S MAKE A FUNKY CAP.mp3": ("Let's make a funky cap!", 2.01),
    "CHOOSE YOUR FAVORITE FABRIC .mp3": ("Choose your favourite fabric!", 1.95),
    "LET'S MAKE A STYLISH MUFLR.mp3": ("Let's make a stylish muffler!", 2.14),
    "CHOOSE YOU FAVORITE STYLE .mp3": ("Choose your favourite style!", 1.82),
    "SELECT A FAVORITE JACKET.mp3": ("Select a favourite jacket!", 1.95),
    # The cap chain.
    "CHOOSE THE STYLE OF THE CAP .mp3": ("Choose the style of the cap!", 2.01),
    "LET'S KNITT IT WITH THE WOOL .mp3": ("Let's knit it with the wool!", 1.98),
    "REPEAT THE PROCESS.mp3": ("Repeat the process!", 2.0),
    # The muffler chain.
    "SELECT A FAVORITE COLOR OF WOOL .mp3": ("Select a favourite colour of wool!", 2.45),
    "KNITTE IT WELL .mp3": ("Knit it well!", 1.51),
    # The decoration stand.
    "DECORATE THE CAP .mp3": ("Decorate the cap!", 1.54),
    "PUT ON SOME NICE STICKERS .mp3": ("Put on some nice stickers!", 1.93),
    "DECORATE THE MUFFLER .mp3": ("Decorate the muffler!", 1.67),
}


def _click(freq, length):
    return f"synth {length} sine {freq} fade q 0.002 {length} {length * 0.8:.3f}"


EFFECTS = {
    # A band of wool sliding down its rope: a soft rolling swish (also looped while the muffler
    # is knitted, so it starts and ends quietly).
    "thread round move down.mp3": dict(peak=-9, limit=0.5, layers=[
        (0.0, "synth 0.42 pinknoise fade h 0.08 0.42 0.12 lowpass 1800 tremolo 18 50"),
        (0.0, "synth 0.42 sine 320-220 fade h 0.08 0.42 0.12 gain -18"),
    ]),
    # A needle strike to the left, and to the right: a quick whoosh ending in a wooden tick.
    "thread move left.mp3": dict(peak=-6, layers=[
        (0.0, "synth 0.18 whitenoise fade h 0.02 0.18 0.1 bandpass 1800 900 gain -4"),
        (0.16, _click(1200, 0.05)),
        (0.16, "synth 0.04 sine 600 fade q 0.001 0.04 0.03 gain -6"),
    ]),
    "thread move right.mp3": dict(peak=-6, layers=[
        (0.0, "synth 0.18 whitenoise fade h 0.02 0.18 0.1 bandpass 2200 900 gain -4"),
        (0.16, _click(1500, 0.05)),
        (0.16, "synth 0.04 sine 750 fade q 0.001 0.04 0.03 gain -6"),
    ]),
    # The garment grows by a step: a little glittering sparkle.
    "sparkle for dress sticker.mp3": dict(peak=-6, layers=[
        (0.00, "synth 0.35 sine 2637 fade q 0.002 0.35 0.3"),
        (0.06, "synth 0.3 sine 3136 fade q 0.002 0.3 0.26 gain -2"),
        (0.12, "synth 0.3 sine 3951 fade q 0.002 0.3 0.26 gain -4"),
        (0.0, "synth 0.3 sine 5274 fade q 0.002 0.3 0.2 tremolo 30 60 gain -16"),
    ]),
    # The muffler scene asks for the same clip under a doubled extension.
    "sparkle for dress sticker.mp3.mp3": dict(same_as="sparkle for dress sticker.mp3"),
    # The countdown: it starts while "3" shows; beeps as "2" and "1" come and a high long
    # tone on "GO!".
    "321 go.mp3": dict(peak=-5, layers=[
        (0.5, "synth 0.18 square 660 fade q 0.005 0.18 0.08 lowpass 3000"),
        (1.5, "synth 0.18 square 660 fade q 0.005 0.18 0.08 lowpass 3000"),
        (2.5, "synth 0.5 square 1320 fade q 0.005 0.5 0.2 lowpass 4000"),
        (2.5, "synth 0.5 sine 1980 fade q 0.005 0.5 0.2 gain -10"),
    ]),
}
