"""The shoe workshop's voices and effects: the bench (sole, upper, nails), the polishing and
the lacing. (The praise clips, "tap button.mp3", "particle 1.mp3", "CAMERA.mp3" and the two
"thread move" clips of the bow steps are made elsewhere.)"""

VOICES = {
    # The bench: the intro (held 2.0 s), the upper step's call (a plain clip), the nailing.
    "SELECT A FAVORITE SOLE .mp3": ("Select a favourite sole!", 2.0),
    "CHOOSE YOUR FAVORITE SHOE .mp3": ("Choose your favourite shoe!", None),
    "FIX THE NAIL WITH THE HAMMER .mp3": ("Fix the nail with the hammer!", 2.0),
    # The polishing: the intro and each spray stage's call, then each rub stage's.
    "SPRAY SOME POLISH ON THE SHOE .mp3": ("Spray some polish on the shoe!", 2.0),
    "CLEAN IT WITH THE CLOTH.mp3": ("Clean it with the cloth!", 2.0),
    # The lacing: the intro and the call for the second shoe.
    "MAKE THE BOW OF THE LESS.mp3": ("Make the bow of the laces!", 2.0),
}


def _chime(freq, length, gain=0):
    return f"synth {length} sine {freq} fade q 0.002 {length} {length * 0.85:.3f} gain {gain}"


EFFECTS = {
    # A sole picked: a bright rising sparkle.
    "1. sparkle for sole.mp3": dict(peak=-6, layers=[
        (0.00, _chime(1760, 0.3)),
        (0.05, _chime(2349, 0.3, -2)),
        (0.10, _chime(2960, 0.35, -4)),
        (0.0, "synth 0.3 sine 4700 fade q 0.002 0.3 0.2 tremolo 28 60 gain -18"),
    ]),
    # An upper picked: the same sparkle a little lower and longer.
    "2. sparkle for shoe.mp3": dict(peak=-6, layers=[
        (0.00, _chime(1318, 0.35)),
        (0.06, _chime(1760, 0.35, -2)),
        (0.12, _chime(2637, 0.4, -4)),
        (0.0, "synth 0.35 sine 3950 fade q 0.002 0.35 0.25 tremolo 24 60 gain -18"),
    ]),
    # A hammer driving a nail: a hard metallic clink with a short ring.
    "nail tap on shoe 2.mp3": dict(peak=-4, layers=[
        (0.0, "synth 0.02 whitenoise fade 0 0.02 0.018 highpass 2500"),
        (0.0, "synth 0.35 sine 2210 fade q 0.001 0.35 0.33 gain -4"),
        (0.0, "synth 0.3 sine 3420 fade q 0.001 0.3 0.28 gain -10"),
        (0.0, "synth 0.06 square 160 fade q 0.001 0.06 0.05 lowpass 900 gain -6"),
    ]),
    # A hammer missing the nail: a dull knock on the shoe's leather.
    "tap on shoe.mp3": dict(peak=-6, layers=[
        (0.0, "synth 0.12 sine 180-110 fade q 0.002 0.12 0.1"),
        (0.0, "synth 0.05 pinknoise fade 0 0.05 0.045 lowpass 1200 gain -6"),
    ]),
    # The polish spray: a soft hiss of a second. While the can sprays it starts again every
    # 0.8 s and the one before is cut then, so the hiss goes on as long as the spraying does.
    "Spray.mp3": dict(peak=-9, layers=[
        (0.0, "synth 1.0 whitenoise fade h 0.05 1.0 0.25 highpass 2800 lowpass 9000"),
        (0.0, "synth 1.0 pinknoise fade h 0.05 1.0 0.25 bandpass 5000 2000 gain -8"),
    ]),
    # A rub of the cloth: a quick brushing swish back and forth.
    "towel rub.mp3": dict(peak=-8, limit=0.5, layers=[
        (0.00, "synth 0.2 pinknoise fade h 0.04 0.2 0.1 bandpass 1500 1200 tremolo 30 40"),
        (0.20, "synth 0.2 pinknoise fade h 0.04 0.2 0.1 bandpass 1900 1200 tremolo 30 40"),
    ]),
}
