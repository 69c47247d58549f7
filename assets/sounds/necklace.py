"""The necklace workshop's voices and effects: the pendant catching and the chain. (The praise and
refusal clips, "321 go.mp3", "tap button.mp3", "particle 1.mp3" and "CAMERA.mp3" are shared.)"""

VOICES = {
    # The catching scene: the intro's two clips in a row, and the first turn of the page.
    "LET'S MAKE SOME NICE JEWELLERY.mp3": ("Let's make some nice jewellery!", 2.13),
    "COLLECT THE PENDANTS IN THE BOWL.mp3": ("Collect the pendants in the bowl!", 2.0),
    "COLLECT HE PRECIOUS STONE IN THE BOWL.mp3": ("Collect the precious stones in the bowl!", None),
    # The chain.
    "ATTACH THE PENDENTS TO THE NECKLESS.mp3": ("Attach the pendants to the necklace!", 2.0),
    "HO HO THE JEWELLERY IS READY.mp3": ("Ho ho! The jewellery is ready!", None),
}

EFFECTS = {
    # A rope snipped by the swipe: a quick bright scissor snip.
    "thread cut.mp3": dict(peak=-5, layers=[
        (0.00, "synth 0.04 whitenoise fade 0 0.04 0.035 highpass 3500"),
        (0.00, "synth 0.03 square 1800 fade 0 0.03 0.025 gain -16"),
        (0.05, "synth 0.06 whitenoise fade 0 0.06 0.05 bandpass 5000 2000 gain -3"),
    ]),
    # A pendant landing in the porcelain bowl: a clink and a little rattle.
    "jewelry put in bowl.mp3": dict(peak=-5, layers=[
        (0.00, "synth 0.5 sine 2349 fade l 0.002 0.5 0.48"),
        (0.00, "synth 0.3 sine 4698 fade l 0.002 0.3 0.28 gain -12"),
        (0.09, "synth 0.3 sine 3136 fade l 0.002 0.3 0.28 gain -6"),
        (0.16, "synth 0.2 sine 2794 fade l 0.002 0.2 0.18 gain -10"),
    ]),
    # A pendant settling on the chain: a soft metallic chink.
    "jewelry put in necklace.mp3": dict(peak=-6, layers=[
        (0.00, "synth 0.35 sine 1760 fade l 0.002 0.35 0.33"),
        (0.00, "synth 0.35 sine 2637 fade l 0.002 0.35 0.33 gain -8"),
        (0.04, "synth 0.03 whitenoise fade 0 0.03 0.025 highpass 4000 gain -10"),
    ]),
}
