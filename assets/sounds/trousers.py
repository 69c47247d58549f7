"""The trousers workshop's voices and effects: the choosers' and the making scene's instructions,
the iron's steam, the scissors and the sewing machine."""

VOICES = {
    "TIME TO STITCH SOME NICE BOTTOMS.mp3": ("Time to stitch some nice bottoms!", 2.55),
    "SELECT SOME GOOD FABRIC .mp3": ("Select some good fabric!", 1.93),
    "CHOOSE A NICE STYLE .mp3": ("Choose a nice style!", 1.82),
    "TIME TO IRON THE FABRIC .mp3": ("Time to iron the fabric!", 2.0),
    "TIME TO CUT THE FABRIC .mp3": ("Time to cut the fabric!", 1.8),
    "TIME TO STITCH THE BOTTOMS .mp3": ("Time to stitch the bottoms!", 2.08),
    "WOW THE BOTTOMS ARE READY .mp3": ("Wow! The bottoms are ready!", 2.8),
}

EFFECTS = {
    # The iron's steam: a soft hiss that swells and fades over three seconds, with two puffs.
    "iron.mp3": dict(peak=-9, limit=3.02, layers=[
        (0, "synth 2.6 pinknoise fade q 0.3 2.6 0.9 lowpass 3000 gain -6"),
        (0.2, "synth 0.5 brownnoise fade q 0.05 0.5 0.3 gain -4"),
        (1.6, "synth 0.5 brownnoise fade q 0.05 0.5 0.3 gain -4"),
    ]),
    # Scissors: two quick snips.
    "cutting.mp3": dict(peak=-6, layers=[
        (0.00, "synth 0.06 whitenoise highpass 2500 fade q 0.002 0.06 0.04"),
        (0.00, "synth 0.05 square 1800-900 fade q 0.002 0.05 0.04 gain -14"),
        (0.16, "synth 0.06 whitenoise highpass 2500 fade q 0.002 0.06 0.04"),
        (0.16, "synth 0.05 square 1800-900 fade q 0.002 0.05 0.04 gain -14"),
    ]),
    # The sewing machine: a fast needle clatter over a motor hum, a fifth of a second.
    "sewing machine.mp3": dict(peak=-6, layers=[
        (0, "synth 0.22 sawtooth 90 fade q 0.01 0.22 0.03 gain -10"),
        *[(t / 100, "synth 0.02 whitenoise bandpass 3000 800 fade q 0.001 0.02 0.015")
          for t in range(0, 22, 4)],
    ]),
}
