"""Every skeleton the game loads: JSON and atlas base name -> how it is drawn and sized.

Sizes. `height` is the skeleton's height in skeleton units, chosen from the node scales the
game gives each skeleton so that it reads right on screen:
- customers stand about 115-130 px tall at their order spot (front scale y 0.12-0.16), so the
  order bubble (drawn from its lower-left corner about 93-107 px above the feet) sits beside the
  head, and about 70-90 px at the door (front 0.07-0.09, side 0.10-0.16), which the door frame
  must clear; a side view is drawn so that at its last walking scale it matches the front view
  that replaces it (height = screen height / scale);
- the title girls (node scale 0.8 x 1.0) stand 250 px tall, feet at their position: the title
  sign in front of them (its board's top edge near y 525) hides their legs, their heads and
  shoulders rise above it, and girl 1's bow stays under the top of the 768-px canvas;
- the moon is about 170 px across at 0.4 x 0.45, the sun about 220 px with its rays at 1.5;
- the polishing cloth is about 180 px wide at scale 1, resting 540 units above its origin.
`density` is atlas pixels per design unit (about twice the largest on-screen size).
"""

from . import people, props, shoes

# A person's design height (feet to the top of the hair).
PERSON = 300


def looks():
    return {
        # Customer 1: a boy in a red star T-shirt and blue jeans.
        "boy1": dict(skin="#f6c9a0", hair="#7a4a22", hair_style="short", shirt="#ff5a5f",
                     pants="#3d7dd8", shoes="#333a56", accent="#ffe066", emblem="star"),
        # Customer 2: a taller boy with curly hair, a green striped shirt and shorts.
        "boy2": dict(skin="#a86b45", hair="#2b1d1a", hair_style="curly", shirt="#3cc47c",
                     pants="#f2a93b", shoes="#6b4b3e", accent="#ffffff", emblem="stripe",
                     shorts=True),
        # Customer 3: a girl with ginger pigtails and a purple dress.
        "girl2": dict(skin="#ffd9bd", hair="#e8702a", hair_style="pigtails", shirt="#9b5de5",
                      skirt="#9b5de5", pants="#9b5de5", shoes="#ff4f8b", accent="#ffe066",
                      emblem="heart"),
        # Customer 4: a girl with a black bun, a yellow top and a teal skirt.
        "girl3": dict(skin="#d9a27a", hair="#2a2238", hair_style="bun", shirt="#ffcf3f",
                      skirt="#19b8b0", pants="#19b8b0", shoes="#e2475c", accent="#ff6fa8",
                      emblem="buttons"),
        # The three girls of the title.
        "title1": dict(skin="#ffdcc2", hair="#ffcc4d", hair_style="long", shirt="#ff7eb6",
                       skirt="#ff7eb6", pants="#ff7eb6", shoes="#c2255c", accent="#ff3d7f",
                       emblem="heart"),
        "title2": dict(skin="#c98d66", hair="#5b3a29", hair_style="ponytail", shirt="#4dabf7",
                       skirt="#4dabf7", pants="#4dabf7", shoes="#1c5fa8", accent="#ffe066",
                       emblem="star"),
        # Girl 3 also wears the separate pictures "Body.png" (behind her) and "L_Hand.png",
        # "R_Hand.png" (in front): her skin and violet dress match them.
        "title3": dict(skin="#ffd2ad", hair="#2a2233", hair_style="bob", shirt="#a77bff",
                       skirt="#a77bff", pants="#a77bff", shoes="#ff4f8b", accent="#ffd93b",
                       emblem="buttons"),
    }


def _person(look, view, height, density, clips):
    return lambda: people.person(looks()[look], view, height / PERSON, density, clips)


TITLE_GIRL_HEIGHT = 250

SKELETONS = {
    # Title girls (Look_*, Idel*, Clap, Bye and their blinking "Eb" forms).
    "main_screen_Girl_1": _person("title1", "front", TITLE_GIRL_HEIGHT, 1.6, [
        "Look_Front", "Look_Front_Eb", "Look_R_Eb", "Look_L_Eb", "Clap_Eb"]),
    "main_screen_Girl_2": _person("title2", "front", TITLE_GIRL_HEIGHT, 1.6, [
        "Bye", "Bye_Eb", "Idel", "Idel_Eb"]),
    "main_screen_Girl_3": _person("title3", "front", TITLE_GIRL_HEIGHT, 1.6, [
        "Idel_Eb", "Idel", "Look_Down_eb", "Look_L_Eb", "Look_R_Eb"]),
    # Customer 1 (boy 1).
    "Boy_Ch_1": _person("boy1", "front", 1000, 0.9, [
        "walk_Eb", "front_look_idle", "front_look_idle_EB", "front_look_idle_happy",
        "front_look_idle_happy_EB", "front_look_idle_looking_around_happy",
        "idle_stand_looking_left_side_happy", "idle_stand_looking_right_side_happy", "Both_Hand_Up"]),
    "side": _person("boy1", "side", 706, 0.9, ["walk_EB", "idel", "idel_EB"]),
    # Customer 2 (boy 2).
    "C_B_BOY_1_FRONT_BACK1": _person("boy2", "front", 812, 0.95, [
        "walk", "front_look_idle", "front_look_idle_iblink", "front_look_idle_looking_around",
        "front_look_idle_looking_around_hand_motion"]),
    "Boy_2": _person("boy2", "side", 565, 0.95, ["Walk_Eb", "Idel", "Idel_Eb"]),
    # Customer 3 (girl 2).
    "Girl_2": _person("girl2", "front", 958, 0.9, [
        "walk_iblink", "idle_stand", "idle_stand_iblink", "idle_stand_looking_Left_side_Eb",
        "idle_stand_looking_Right_side_Eb", "idle_stand_looking_arround", "Both_Hand_Up"]),
    "Side_Girl2": _person("girl2", "side", 523, 0.9, ["Walk_Eb", "Idel", "Idel_Eb"]),
    # Customer 4 (girl 3).
    "Girl_3": _person("girl3", "front", 908, 0.9, [
        "walk_iblink", "idle_stand", "idle_stand_iblink", "idle_stand_looking_Left_side",
        "idle_stand_looking_Right_side", "idle_stand_looking_arround", "Both_Hand_Up"]),
    "Side_Girl": _person("girl3", "side", 590, 0.9, ["Walk_Eb", "Idel", "Idel_Eb"]),
    # The measuring booth's views from behind (about 400 px tall at the booth's scales), and
    # customer 2's figure that shows both its front and, in "back_idle_stand", its back.
    "Back_Body": _person("boy1", "back", 533, 0.9, ["Both_Hand_Up"]),
    "C_B_BOY_1_FRONT_BACK": _person("boy2", "both", 889, 0.95, [
        "front_look_idle", "front_look_idle_iblink", "front_look_idle_looking_around",
        "front_look_idle_looking_around_hand_motion", "front_look_idle_SIZE", "back_idle_stand"]),
    "Back_Girl_2": _person("girl2", "back", 667, 0.9, ["Both_Hand_Up"]),
    "back_side": _person("girl3", "back", 1000, 0.9, ["idel_back"]),
    # The fitting room's curtain (closed it covers the room's 100-px-wide doorway at x 0.8).
    "Curtain": lambda: props.curtain(1.0, 2.0),
    # The night interlude's moon (design radius 100) and sun (design radius of the rays 94).
    "moon": lambda: props.moon(2.0, 1.2),
    "Sun": lambda: props.sun(0.78, 1.6),
    # The shoe polishing cloth (a gloved hand and a duster, shown at scale 1).
    "Polish_Part": lambda: shoes.polish_cloth(1.0, 2.0),
}
