#!/usr/bin/env python3
"""Writes the headless scripts that play one whole day in the shop, from the title to the next
day's first arrival (scripts/examples/hub_day.txt, hub_day_gift.txt).

    python3 scripts/tools/hub_day_scripts.py

The title's play at 4.0 s starts the iris; the shop's clock starts with it, at 4.52 s, and its
three customers (0, 7 and 12 s of shop time) all stand with their order bubbles grown by 34 s.
Every bubble has a fixed place by order kind, whoever ordered and whatever the bubble drew; the
book's buttons too: play (512, 290), close (710, 534), send away (710, 228).

Each day sends the accessory order away, then makes the outfit order, the dress, in its workshop
as scripts/examples/dress_order_colours.txt makes it (its lines from the book's play to the design
book's OK, moved to the moment the day plays them; its snapshots left out), so the day follows
the dress workshop whenever that script is written again. The garment order is then played and
left through its workshop's back key and sent away (hub_day.txt), or, on the day whose served
customer waits at the gift table, the gift is opened and the garment order sent away
(hub_day_gift.txt). Each seed is picked by what its draws give: the dress in the outfit bubble,
and the gift table or not.
"""

import math
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
EXAMPLES = ROOT / "scripts" / "examples"
DRESS = "dress_order_colours.txt"
PLAY, OK = (512.0, 290.0), (352.0, 186.0)
OUTFIT_BUBBLE, GARMENT_BUBBLE, ACCESSORY_BUBBLE = "835 481", "646 600", "669 392"
SEND_AWAY, GIFT_BUBBLE = "710 228", "384 517"
DRESS_PLAY = 36.0  # the day's tap on the outfit book's play


def half_up(t):
    """The next half second from `t`: the shop's taps after the book sit on round times."""
    return math.ceil(t * 2) / 2


def near(words, point):
    return abs(float(words[2]) - point[0]) <= 3 and abs(float(words[3]) - point[1]) <= 3


def dress_part():
    """The dress script's lines from its book play to its book OK (OK included), as (offset, rest)
    with the offset in seconds from the play."""
    lines = [line.split() for line in (EXAMPLES / DRESS).read_text().splitlines()
             if line.strip() and not line.startswith("#")]
    start = next(i for i, w in enumerate(lines) if w[1] == "tap" and near(w, PLAY))
    end = max(i for i, w in enumerate(lines) if w[1] == "tap" and near(w, OK))
    play = float(lines[start][0])
    return [(float(w[0]) - play, " ".join(w[1:])) for w in lines[start:end + 1] if w[1] != "snapshot"]


def write(name, seed, head, body, next_day):
    """The script: its head, the day's lines and, at `next_day`, a tap on the next day's shop."""
    body = body + ["# The next day: its shop stands, its first customer walks in.", (next_day, "tap 900 700")]
    seconds = int(next_day + 2)
    text = [f"# {line}" for line in head[:1]]
    text.append(f"#   seamlark-headless --assets build/assets --script scripts/examples/{name} "
                f"--seconds {seconds} --seed {seed}")
    text += [f"# {line}" for line in head[1:]]
    for item in body:
        text.append(item if isinstance(item, str) else f"{item[0]:.3f} {item[1]}")
    (EXAMPLES / name).write_text("\n".join(text) + "\n")


def day_start():
    body = [(4.0, "tap 483 185"),
            "# The accessory order: opened from its bubble and sent away.",
            (34.0, f"tap {ACCESSORY_BUBBLE}"), (34.5, f"tap {SEND_AWAY}"),
            f"# The outfit order (the dress): opened, played and made as {DRESS} makes it; the photo",
            "# and the design book, whose save design and OK serve the customer.",
            (35.5, f"tap {OUTFIT_BUBBLE}")]
    part = dress_part()
    body += [(DRESS_PLAY + offset, rest) for offset, rest in part]
    return body, DRESS_PLAY + part[-1][0]


def plain_day(seed):
    body, ok = day_start()
    t = half_up(ok + 2.0)
    body += ["# Served: the customer walks out (this seed gives no gift table). The garment order: played,",
             "# left through its workshop's back key (from 1.5 s; the back-key handshake), then opened",
             "# again (a point of its bubble clear of the book's close button) and sent away.",
             (t, f"tap {GARMENT_BUBBLE}"), (t + 0.5, "tap 512 290"), (t + 3.5, "back"),
             (t + 5.0, f"tap {GARMENT_BUBBLE}"), (t + 5.5, f"tap {SEND_AWAY}"),
             "# Three customers gone: the night 4 s after the last check, 12.5 s of moon and sun, and a",
             "# fresh shop whose first customer walks in at once."]
    write("hub_day.txt", seed,
          ["One whole day in the shop, from the title to the next day's first arrival:",
           "With this seed the outfit order is the dress. Written by scripts/tools/hub_day_scripts.py."],
          body, t + 34.0)


def gift_day(seed):
    body, ok = day_start()
    t = half_up(ok + 6.2)
    body += ["# Served, the customer waits at the gift table: the bubble comes 4.5 s later and its gift",
             "# shows 1 s after that. Its tap opens the gift wrapping (pushed without a transition), left",
             "# here through its back key (from 1.5 s); the customer then walks out.",
             (t, f"tap {GIFT_BUBBLE}"), (t + 2.0, "back"),
             "# The garment order: sent away. The night follows, then the next day.",
             (t + 3.0, f"tap {GARMENT_BUBBLE}"), (t + 3.5, f"tap {SEND_AWAY}")]
    write("hub_day_gift.txt", seed,
          ["One whole day in the shop with the gift table:",
           "(with this seed the outfit order is the dress and its served customer goes to the gift table,",
           "which happens once a day with a chance of 1 in 10 for each served customer). Written by",
           "scripts/tools/hub_day_scripts.py; times as in hub_day.txt."],
          body, t + 32.0)


def main():
    plain_day(2)     # the dress in the outfit bubble, as in dress_order_colours.txt
    gift_day(108)    # the dress again, and its served customer waits at the gift table


if __name__ == "__main__":
    main()
