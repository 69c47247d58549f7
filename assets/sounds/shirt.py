"""The shirt workshop's voices and its one effect. (The praise clips, "tap button.mp3",
"CAMERA.mp3" and "particle 1.mp3" are the kit's; "thread move left.mp3" and "thread move
right.mp3" are the knitwear's; "REPEAT THE PROCESS.mp3" is the cap chain's.)"""

VOICES = {
    # Each plays as a sound action of 2 s.
    "LET'S MAKE A SHIRT.mp3": ("Let's make a shirt!", 2.0),
    "PASS THE THREAD THREW THE NEEDLE.mp3": ("Pass the thread through the needle!", 2.0),
    "thread not inside .mp3": ("Oops! The thread is not inside!", 2.0),
    "TIME TO STITCH THE SHIRT .mp3": ("Time to stitch the shirt!", 2.0),
    "DO IT ACCORDING TO THE PATTERN.mp3": ("Do it according to the pattern!", 2.0),
    "DECORATE THE SHIRT .mp3": ("Decorate the shirt!", 2.0),
    "AMAZING IT'S READY NOW .mp3": ("Amazing! It's ready now!", 2.0),
}

EFFECTS = {
    # The thread catching on a hole as the needle starts a stroke: a small bright twinkle.
    "star joint.mp3": dict(peak=-7, limit=0.5, layers=[
        (0.00, "synth 0.22 sine 1760 fade q 0.002 0.22 0.2"),
        (0.05, "synth 0.2 sine 2637 fade q 0.002 0.2 0.18 gain -3"),
        (0.00, "synth 0.04 pinknoise fade 0 0.04 0.03 highpass 4000 gain -12"),
    ]),
}
