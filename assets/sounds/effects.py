"""Recipes of the sound effects, synthesised by sox.

Each effect is a list of layers (start in seconds, sox arguments after `-n out.wav`) that are
mixed together; `peak` is the loudness the mix is normalised to (dBFS) and `limit`, where the
game plays the effect through a timed sound action, the longest it may last. `same_as` makes a
second file name with the same sound (the game asks for both spellings).
"""

# A chime ping: a bell-like sine with a harmonic, decaying.
def ping(freq, length=0.9, gain=0):
    return [
        f"synth {length} sine {freq} fade l 0.002 {length} {length * 0.97:.3f} gain {gain}",
        f"synth {length * 0.6:.3f} sine {freq * 2.01:.1f} fade l 0.002 {length * 0.6:.3f} "
        f"{length * 0.58:.3f} gain {gain - 12}",
    ]


def at(start, layers):
    return [(start, layer) for layer in layers]


EFFECTS = {
    # A short soft tick: the press of a book or order button.
    "tap button.mp3": dict(peak=-5, layers=[
        (0, "synth 0.07 sine 1400-700 fade q 0.002 0.07 0.05"),
        (0, "synth 0.05 sine 2800-1400 fade q 0.001 0.05 0.04 gain -10"),
    ]),
    # A round bubbly "bloop": every other control.
    "Other button.mp3": dict(peak=-5, layers=[
        (0, "synth 0.16 sine 500-1100 fade q 0.005 0.16 0.1"),
        (0, "synth 0.16 triangle 1000-2200 fade q 0.005 0.16 0.12 gain -14"),
    ]),
    "other button.mp3": dict(same_as="Other button.mp3"),
    # The big play button: a quick rising arpeggio that lands on a bright note.
    "play button.mp3": dict(peak=-4, layers=[
        (0.00, "synth 0.3 pluck 523.3 fade 0 0.3 0.2"),
        (0.07, "synth 0.3 pluck 659.3 fade 0 0.3 0.2"),
        (0.14, "synth 0.3 pluck 784.0 fade 0 0.3 0.2"),
        *at(0.21, ping(1046.5, 0.6)),
    ]),
    # The celebration chime of a finished step: three glittering bell notes.
    "particle 1.mp3": dict(peak=-4, layers=[
        *at(0.00, ping(1568.0, 1.1)),
        *at(0.12, ping(2093.0, 1.0, -2)),
        *at(0.24, ping(2637.0, 0.9, -4)),
    ]),
    # A lighter sparkle run (the fitting room's burst).
    "particle.mp3": dict(peak=-5, layers=[
        *at(0.00, ping(2093.0, 0.5)),
        *at(0.05, ping(2349.3, 0.5, -1)),
        *at(0.10, ping(2637.0, 0.5, -2)),
        *at(0.15, ping(3136.0, 0.5, -3)),
        *at(0.20, ping(3520.0, 0.6, -4)),
    ]),
    # A camera shutter: a sharp click, then the clack of the blades closing.
    "CAMERA.mp3": dict(peak=-3, layers=[
        (0.00, "synth 0.025 whitenoise fade 0 0.025 0.02 highpass 2000"),
        (0.00, "synth 0.02 square 180 fade 0 0.02 0.015 gain -6"),
        (0.09, "synth 0.05 whitenoise fade 0 0.05 0.045 highpass 1200 gain -2"),
        (0.09, "synth 0.03 square 120 fade 0 0.03 0.025 gain -8"),
    ]),
    # The shop's sliding door: it slides open (0.5 s), stays open (1 s) and slides shut with a
    # soft bump, matching the door panels' moves.
    "Sliding door open-close.mp3": dict(peak=-6, layers=[
        (0.00, "synth 0.5 brownnoise fade h 0.15 0.5 0.2 lowpass 1500"),
        (0.00, "synth 0.5 sine 70 fade h 0.1 0.5 0.2 gain -14"),
        (1.50, "synth 0.5 brownnoise fade h 0.15 0.5 0.15 lowpass 1500"),
        (1.50, "synth 0.5 sine 70 fade h 0.1 0.5 0.2 gain -14"),
        (1.95, "synth 0.08 sine 110-60 fade 0 0.08 0.07 gain -2"),
    ]),
    # The moon floats up, then sinks again: a soft shimmering glide.
    "moon out up.mp3": dict(peak=-6, limit=1.5, layers=[
        (0.0, "synth 1.4 sine 330-880 fade h 0.2 1.4 0.5 tremolo 7 40"),
        (0.0, "synth 1.4 triangle 660-1760 fade h 0.3 1.4 0.5 gain -16"),
        *at(1.0, ping(1760.0, 0.4, -8)),
    ]),
    "moon come down.mp3": dict(peak=-6, limit=1.5, layers=[
        (0.0, "synth 1.4 sine 880-330 fade h 0.1 1.4 0.6 tremolo 7 40"),
        (0.0, "synth 1.4 triangle 1760-660 fade h 0.1 1.4 0.6 gain -16"),
    ]),
    # The sun comes up: a warm rising glide that opens into a bright major chord.
    "sun out up.mp3": dict(peak=-5, limit=2.3, layers=[
        (0.0, "synth 1.6 triangle 262-784 fade h 0.2 1.6 0.4 gain -4"),
        (0.0, "synth 1.6 sine 392-1175 fade h 0.3 1.6 0.4 gain -8"),
        *at(1.35, ping(1046.5, 0.8)),
        *at(1.40, ping(1318.5, 0.75, -2)),
        *at(1.45, ping(1568.0, 0.7, -3)),
    ]),
}
