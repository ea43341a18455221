#!/usr/bin/env python3
"""Draws the mission pictures of the local service's content host
(server/content/host/images/missionimages/poolmissionimages/<ImageName>.png), one for every picture name
the missions of server/content/progression.json use: a ball for play, a cup for wins, a wheel for the
lucky spin, two arrows for high-low, a coin for the cash-out and two balls for a friendly. Run it again
after adding a mission with a new picture name."""
import json, math, os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from draw_trophy_pictures import png  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "server", "content", "host", "images", "missionimages", "poolmissionimages")
SIZE, SS = 96, 3  # picture size and supersampling

GOLD = (240, 196, 60)
WHITE = (245, 245, 240)
RED = (200, 50, 50)
BLUE = (50, 110, 200)
GREEN = (60, 160, 80)


def disc(x, y, cx, cy, r):
    return math.hypot(x - cx, y - cy) <= r


def ball(x, y, cx, cy, r, colour):
    """A pool ball: a coloured disc with a white spot."""
    if not disc(x, y, cx, cy, r):
        return None
    return WHITE if disc(x, y, cx, cy, r * 0.42) else colour


def playranked(x, y):
    return ball(x, y, 0.5, 0.5, 0.36, BLUE)


def playfriendly(x, y):
    return ball(x, y, 0.36, 0.58, 0.24, RED) or ball(x, y, 0.64, 0.42, 0.24, GREEN)


def winranked(x, y):
    if 0.18 <= y <= 0.52 and abs(x - 0.5) <= 0.30 - (y - 0.18) * 0.45:
        return GOLD
    if 0.24 <= y <= 0.40 and abs(abs(x - 0.5) - 0.31) <= 0.05:
        return GOLD
    if 0.52 <= y <= 0.70 and abs(x - 0.5) <= 0.05:
        return GOLD
    if 0.70 <= y <= 0.80 and abs(x - 0.5) <= 0.20:
        return (190, 150, 40)
    return None


def luckyspin(x, y):
    d = math.hypot(x - 0.5, y - 0.5)
    if d > 0.40:
        return None
    if d <= 0.06:
        return WHITE
    slice_ = int((math.atan2(y - 0.5, x - 0.5) + math.pi) / (2 * math.pi) * 8) % 8
    return (RED, GOLD, BLUE, GREEN)[slice_ % 4]


def highlow(x, y):
    # An arrow up at the left, an arrow down at the right.
    for cx, up, colour in ((0.32, True, GREEN), (0.68, False, RED)):
        dy = (0.5 - y) if up else (y - 0.5)  # rows grow downwards
        if abs(x - cx) <= 0.06 and -0.30 <= dy <= 0.10:
            return colour
        if 0.10 <= dy <= 0.32 and abs(x - cx) <= (0.32 - dy) * 0.75:
            return colour
    return None


def cashout(x, y):
    d = math.hypot(x - 0.5, y - 0.5)
    if d > 0.36:
        return None
    if abs(d - 0.28) <= 0.025:
        return (190, 150, 40)
    return GOLD


SHAPES = {"playranked": playranked, "playfriendly": playfriendly, "winranked": winranked,
          "luckyspin": luckyspin, "highlow": highlow, "cashout": cashout}


def draw(shape):
    rows = []
    for py in range(SIZE):
        row = bytearray([0])
        for px in range(SIZE):
            acc = [0, 0, 0, 0]
            for sy in range(SS):
                for sx in range(SS):
                    colour = shape((px + (sx + 0.5) / SS) / SIZE, (py + (sy + 0.5) / SS) / SIZE)
                    if colour is None:
                        continue
                    for c in range(3):
                        acc[c] += colour[c]
                    acc[3] += 1
            if acc[3]:
                row += bytes(acc[c] // acc[3] for c in range(3)) + bytes([255 * acc[3] // (SS * SS)])
            else:
                row += bytes(4)
        rows.append(bytes(row))
    return b"".join(rows)


def main():
    with open(os.path.join(ROOT, "server", "content", "progression.json")) as f:
        names = sorted({mission["ImageName"] for mission in json.load(f)["Objectives"] if mission.get("ImageName")})
    os.makedirs(OUT, exist_ok=True)
    for name in names:
        with open(os.path.join(OUT, name + ".png"), "wb") as f:
            f.write(png(draw(SHAPES.get(name, playranked)), SIZE))


if __name__ == "__main__":
    main()
