"""The dress and sandal workshops' voices. (The praise and refusal clips, "tap button.mp3",
"CAMERA.mp3" and "particle 1.mp3" are the kit's.) Each hold time is the length of the sound
action that plays the clip."""

VOICES = {
    # The dress.
    "TIME TO MAKE A BEAUTIFUL DRESS.mp3": ("Time to make a beautiful dress!", 1.62),
    "WOW THE DRESS IS SO PREETY .mp3": ("Wow! The dress is so pretty!", 2.48),
    # The sandals: the intro is two clips in a row.
    "LET'S MAKE A BEAUTIFUL PAIR OF SANDLES.mp3": ("Let's make a beautiful pair of sandals!", 2.5),
    "SELECT YOUR FAVORITE HEALS .mp3": ("Select your favourite heels!", 2.0),
    "SELECT YOUR FAVORITE COLOR .mp3": ("Select your favourite colour!", 2.0),
    "PUT SOME CUTE STICKRS ON IT .mp3": ("Put some cute stickers on it!", 2.0),
    "I LOVE THE BEAUTIFUL SANDLES .mp3": ("I love the beautiful sandals!", 2.0),
}
