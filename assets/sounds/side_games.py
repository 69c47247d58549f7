"""Voices and effects of the shop floor's side games: the gift table, the counter girl's
dress-up and the measuring booth (same forms as voices.py and effects.py)."""

VOICES = {
    # Gift table, one instruction a step.
    "LET'S MAKE A GIFT BOX.mp3": ("Let's make a gift box!", None),
    "CLOSE THE LID.mp3": ("Close the lid!", None),
    "CHOOSE THE FAVORITE WRAPPING PAPER .mp3": ("Choose your favourite wrapping paper!", None),
    "SELECT A NICE RIBBON .mp3": ("Select a nice ribbon!", None),
    "SELECT SOME CUTE STICKERS .mp3": ("Select some cute stickers!", None),
    "WOW THE GIFT BOX IS READY .mp3": ("Wow! The gift box is ready!", None),
    # Counter dress-up: the intro (held 1.85 s) and each list's first showing.
    "TIME TO DRESS UP.mp3": ("Time to dress up!", 1.85),
    "SELECT THE GLERES .mp3": ("Select the glasses!", None),
    "SELECT THE OBJECT .mp3": ("Select the object!", None),
    "SELECT A BEAUTIFUL DRESS .mp3": ("Select a beautiful dress!", None),
    # Measuring booth: one instruction a measure kind, and the end of the visit.
    "TAKE THE MEASUREMENT OF ARM SPREAD.mp3": ("Take the measurement of the arm spread!", None),
    "TIME TO TAKE THE MEASUREMENT.mp3": ("Time to take the measurement!", None),
    "MEASURE THE HEAD.mp3": ("Measure the head!", None),
    "MEASURE THE HIGHT .mp3": ("Measure the height!", None),
    "GREAT JOB ALL DONE .mp3": ("Great job! All done!", None),
}

EFFECTS = {
    # The booth's curtain: a soft swish down, and up.
    "curtain down.mp3": dict(peak=-8, layers=[(0, "synth 0.35 pinknoise highpass 900 fade q 0.05 0.35 0.2 gain -6")]),
    "curtain up.mp3": dict(peak=-8, layers=[(0, "synth 0.35 pinknoise highpass 1200 fade q 0.1 0.35 0.15 gain -6")]),
    # The tape running out of its case: a quick ratchet of clicks.
    "Measure Tape.mp3": dict(peak=-6, layers=[(i * 0.045, "synth 0.02 square 1800 fade q 0.001 0.02 0.015")
                                              for i in range(8)]),
    # A toy dropping through the air: a falling whistle (held 0.25 s by its sound action).
    "toy fall.mp3": dict(peak=-8, limit=0.25, layers=[
        (0, "synth 0.19 sine 1500-500 fade q 0.01 0.19 0.06"),
    ]),
    # A soft cardboard bump as the toy lands in the box (held 0.35 s).
    "toy in box.mp3": dict(peak=-5, limit=0.35, layers=[
        (0, "synth 0.28 brownnoise lowpass 400 fade q 0.002 0.28 0.22"),
        (0, "synth 0.18 sine 140-70 fade q 0.002 0.18 0.15"),
    ]),
    # The lid clapping shut: a thump and a bright little chime.
    "box close.mp3": dict(peak=-4, layers=[
        (0, "synth 0.25 brownnoise lowpass 600 fade q 0.002 0.25 0.2"),
        (0.05, "synth 0.5 sine 880 fade l 0.002 0.5 0.45 gain -6"),
        (0.12, "synth 0.5 sine 1318.5 fade l 0.002 0.5 0.45 gain -8"),
    ]),
}
