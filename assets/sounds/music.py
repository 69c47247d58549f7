"""The background music and the title jingle, written as note lines for the sequencer.

A song has a beat length in seconds and lines; a line is (instrument, gain in dB, notes). Notes
are "PITCH:BEATS" (a chord is "C4+E4+G4:4", a rest "r:1"), bars separated by "|". Every note is
rendered to exactly its length, so the lines stay in step and a looping song ends exactly on its
bar line: the loop is seamless. Instruments are in INSTRUMENTS (sox synth recipes; {d} is the
note length, {r} the release, {a} the attack; the soft low-pass takes the pluck's click off).
"""

INSTRUMENTS = {
    "pluck": dict(wave="pluck", fade="fade 0 {d} {r} lowpass 2200"),
    "bell": dict(wave="sine", fade="fade l 0.005 {d} {r}", overtone=(2.0, -14)),
    "bass": dict(wave="sine", fade="fade h 0.01 {d} {r}", overtone=(2.0, -10)),
    "pad": dict(wave="triangle", fade="fade h {a} {d} {r}"),
}

# The loop: sixteen bars in C major at 100 beats a minute (38.4 s), I-vi-IV-V twice, a bridge
# and a turn home. The last bar ends on the tonic, so the restart sounds like the next phrase.
CHORDS = ["C", "Am", "F", "G", "C", "Am", "F", "G", "F", "G", "Em", "Am", "F", "G", "C", "C"]
TONES = {"C": ("C", "E", "G"), "Am": ("A", "C", "E"), "F": ("F", "A", "C"),
         "G": ("G", "B", "D"), "Em": ("E", "G", "B")}

MELODY = " | ".join([
    "E5:1 G5:1 E5:1 C5:1", "A4:1 C5:1 E5:2", "F5:1 E5:1 D5:1 C5:1", "D5:1.5 E5:0.5 D5:2",
    "E5:1 G5:1 E5:1 C5:1", "A4:1 C5:1 E5:1 A5:1", "G5:1 F5:1 E5:1 D5:1", "D5:1 B4:1 G4:2",
    "A5:1 G5:0.5 F5:0.5 E5:1 F5:1", "G5:1 F5:0.5 E5:0.5 D5:2", "E5:1 D5:0.5 C5:0.5 B4:1 E5:1",
    "C5:1 B4:1 A4:2", "F5:1 A5:1 G5:1 F5:1", "E5:1 D5:1 G4:1 B4:1", "C5:1 E5:1 D5:1 G4:1",
    "C5:3 r:1",
])


def arpeggio(chord):
    root, third, fifth = TONES[chord]
    return " ".join(f"{n}:0.5" for n in
                    (root + "3", fifth + "3", root + "4", third + "4",
                     fifth + "4", third + "4", root + "4", fifth + "3"))


def bass(chord):
    root, _, fifth = TONES[chord]
    return f"{root}2:2 {fifth}2:2"


def pad(chord):
    return "+".join(n + "4" for n in TONES[chord]) + ":4"


SONGS = {
    "music.mp3": dict(beat=0.6, peak=-7, lines=[
        ("bell", 0, MELODY),
        ("pluck", -9, " | ".join(arpeggio(c) for c in CHORDS)),
        ("bass", -8, " | ".join(bass(c) for c in CHORDS)),
        ("pad", -20, " | ".join(pad(c) for c in CHORDS)),
    ]),
    # The title jingle: a quick rising call and a bright landing chord (about 2.4 s).
    "Seamlark.mp3": dict(beat=0.15, peak=-3, lines=[
        ("bell", 0, "C5:1 E5:1 G5:1 C6:1 r:1 G5:1 C6:10"),
        ("pluck", -6, "C4:1 E4:1 G4:1 C5:1 r:2 E5+G5+C6:10"),
        ("bass", -6, "r:4 C3:12"),
    ]),
}
