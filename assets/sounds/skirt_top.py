"""The voices and effects of the skirt and top workshops."""

VOICES = {
    # The skirt.
    "LET'S MAKE A SKIRT .mp3": ("Let's make a skirt!", 1.73),
    "SELECT A BEAUTIFUL FABRIC .mp3": ("Select a beautiful fabric!", None),
    "LET'S CUT THE FABRIC .mp3": ("Let's cut the fabric!", None),
    "REPEAT THE PROCESS .mp3": ("Repeat the process!", None),
    "TAKE THE MEASURE MENT TILL THE BUTTON GOES GREEN.mp3":
        ("Take the measurement, till the button goes green!", None),
    "CUT THE FABRIC .mp3": ("Cut the fabric!", None),
    "DECORATE IT WITH LESSES.mp3": ("Decorate it with laces!", None),
    "WOW THE SKIRT IS READY .mp3": ("Wow! The skirt is ready!", None),
    # The top.
    "TIME TO MAKE A TOP.mp3": ("Time to make a top!", 1.51),
    "SELECT YOUR FAVORITE TOP .mp3": ("Select your favourite top!", None),
    "JOIN THE PIECES OF THE TOP .mp3": ("Join the pieces of the top!", None),
    "CHOOSE YOUR FAVORITE COLOR .mp3": ("Choose your favourite colour!", None),
    "NOT THAT 1.mp3": ("Not that one!", None),
    # A piece let go in the wrong place on the outline.
    "A AA.mp3": ("Ah ah!", None),
}

EFFECTS = {
    # The compass arm's brush cutting cloth: a quick double snip (started at most every 0.2 s).
    "small round cut.mp3": dict(peak=-6, layers=[
        (0.00, "synth 0.05 whitenoise fade 0 0.05 0.04 highpass 3000"),
        (0.00, "synth 0.03 square 900 fade 0 0.03 0.025 gain -14"),
        (0.11, "synth 0.05 whitenoise fade 0 0.05 0.04 highpass 3200"),
        (0.11, "synth 0.03 square 1000 fade 0 0.03 0.025 gain -14"),
    ]),
    # The measuring scale's arms turning: a soft wooden tick.
    "scale move.mp3": dict(peak=-8, layers=[
        (0.0, "synth 0.06 sine 700-500 fade q 0.002 0.06 0.05"),
        (0.0, "synth 0.03 pinknoise fade 0 0.03 0.025 lowpass 2500 gain -10"),
    ]),
    # The rotary cutter rolling through the cloth: a whirring hum that loops cleanly.
    "cutter.mp3": dict(peak=-8, layers=[
        (0.0, "synth 0.8 pinknoise lowpass 1800 tremolo 18 60"),
        (0.0, "synth 0.8 sine 180 tremolo 18 50 gain -10"),
    ]),
}
