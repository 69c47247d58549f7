"""The belt workshop's voices and effects: the instructions of its three panels, the buckle put
on the strap, the machine's switch, its stroke and its running hum. (The praise and refusal
clips, "321 go.mp3", "tap button.mp3", "particle 1.mp3" and "CAMERA.mp3" are shared.)"""

VOICES = {
    "TIME TO MAKE A BELT.mp3": ("Time to make a belt!", 1.69),
    "SELECT YOUR FAVORITE MATIRIAL .mp3": ("Select your favourite material!", None),
    "TIME TO MAKE WHOLE IN THE BELT .mp3": ("Time to make holes in the belt!", None),
    "SELECT YOUR FAVORITE BUCKLE .mp3": ("Select your favourite buckle!", None),
    "LET'S DECORATE THE BELT.mp3": ("Let's decorate the belt!", None),
    "HEHE THE BELT IS READY .mp3": ("Hee hee! The belt is ready!", None),
}

EFFECTS = {
    # A material or a buckle laid in its place: a soft leather slap and a metal clink.
    "belt buckle put.mp3": dict(peak=-5, layers=[
        (0.00, "synth 0.08 brownnoise fade q 0.002 0.08 0.06 lowpass 1200"),
        (0.05, "synth 0.25 sine 1850 fade q 0.002 0.25 0.22 gain -4"),
        (0.05, "synth 0.2 sine 2780 fade q 0.002 0.2 0.18 gain -12"),
    ]),
    # The switch pressed: a firm click; let go: a lighter one.
    "switch on.mp3": dict(peak=-5, layers=[
        (0.0, "synth 0.03 square 900 fade q 0.001 0.03 0.02"),
        (0.0, "synth 0.05 whitenoise fade q 0.001 0.05 0.04 highpass 2000 gain -8"),
    ]),
    "switch off.mp3": dict(peak=-7, layers=[
        (0.0, "synth 0.025 square 1300 fade q 0.001 0.025 0.018"),
        (0.0, "synth 0.04 whitenoise fade q 0.001 0.04 0.03 highpass 3000 gain -10"),
    ]),
    # The press: a hiss down (0.3 s), the thump of the punch, a hiss back up a second later.
    "belt machine make a hole.mp3": dict(peak=-4, layers=[
        (0.00, "synth 0.3 pinknoise fade h 0.05 0.3 0.1 highpass 1500 gain -8"),
        (0.28, "synth 0.12 sine 120-50 fade q 0.002 0.12 0.1"),
        (0.28, "synth 0.06 brownnoise fade q 0.001 0.06 0.05 gain -4"),
        (1.30, "synth 0.3 pinknoise fade h 0.05 0.3 0.1 highpass 1800 gain -10"),
    ]),
    # The running conveyor: a steady hum with a faint rattle, a whole second that loops cleanly.
    "belt machine.mp3": dict(peak=-10, layers=[
        (0.0, "synth 1.0 sawtooth 60 lowpass 400 tremolo 10 30"),
        (0.0, "synth 1.0 pinknoise lowpass 900 tremolo 20 40 gain -8"),
    ]),
}
