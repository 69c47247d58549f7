"""Sources of the skeletal animations: the characters table (characters.py), the people
(people.py), the curtain, moon and sun (props.py), the shoe polishing cloth (shoes.py), drawn in one style (style.py) on the rig
model of rig.py. tools/skeletons.py packs, renders and writes them."""
