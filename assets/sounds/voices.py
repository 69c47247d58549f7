"""The voice clips: file name -> (the words spoken, the longest the clip may last).

The file name is kept exactly as the game asks for it (spaces before ".mp3", capitals and
odd spellings); the words are what a child should hear. The limit is the time the game holds
the clip for (the length of the sound action that plays it); None means no limit. A clip that
would run longer is sped up (pitch kept) so that it ends inside its hold time.
"""

# espeak-ng voice: a bright female voice, a calm speed and a raised pitch suit a young player.
SPEAKER = ["-v", "en-us+f3", "-s", "150", "-p", "60", "-a", "160"]

VOICES = {
    # Night interlude: the night clip and the morning clip are drawn as a pair.
    "IT'S A NCIE COOL NIGHT.mp3": ("It's a nice, cool night!", 2.25),
    "IT'S A BRIGHT SUNNY MORNING .mp3": ("It's a bright, sunny morning!", 2.25),
    "GOOD NIGHT .mp3": ("Good night!", 1.5),
    "GOOD MORNING .mp3": ("Good morning!", 1.5),
    # The kit's praise lists (five, and ten) and refusals, shared by every workshop.
    "AMAZING .mp3": ("Amazing!", None),
    "AWESOME .mp3": ("Awesome!", None),
    "FANTASTIC .mp3": ("Fantastic!", None),
    "LOVLY .mp3": ("Lovely!", None),
    "TERRIFIC .mp3": ("Terrific!", None),
    "BEAUTIFUL.mp3": ("Beautiful!", None),
    "COOL .mp3": ("Cool!", None),
    "SO PREETY .mp3": ("So pretty!", None),
    "GREAT CHOICE .mp3": ("Great choice!", None),
    "MARVELOUS .mp3": ("Marvelous!", None),
    "NO.mp3": ("No!", None),
    "TRY AGAIN .mp3": ("Try again!", None),
    "THAT'S WRONG .mp3": ("That's wrong!", None),
}
