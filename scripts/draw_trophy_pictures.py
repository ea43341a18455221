#!/usr/bin/env python3
"""Draws the trophy pictures of the local service's content host (server/content/host/images/trophies):
a cup for trophies, a ribbon medal for medals, a shield for divisions, in the trophy's colours."""
import json, math, os, struct, zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "server", "content", "host", "images", "trophies")
SIZE, SS = 128, 3  # picture size and supersampling

STYLES = {
    "OneHundredMatchMedal": ("medal", (205, 127, 50), (40, 90, 170)),
    "Level10Medal": ("medal", (205, 127, 50), (170, 40, 60)),
    "Level20Medal": ("medal", (192, 192, 200), (170, 40, 60)),
    "Level50Medal": ("medal", (240, 196, 60), (170, 40, 60)),
    "SilverDivision": ("shield", (196, 200, 210), (70, 80, 100)),
    "GoldDivision": ("shield", (240, 196, 60), (120, 80, 20)),
    "DiamondDivision": ("shield", (120, 220, 240), (30, 90, 140)),
    "RankedChampion": ("cup", (205, 127, 50), (60, 150, 80)),
    "ZuhmelComplete": ("cup", (192, 192, 200), (50, 110, 190)),
    "QuorlinComplete": ("cup", (240, 196, 60), (140, 60, 170)),
    "KorvelComplete": ("cup", (250, 220, 110), (190, 40, 40)),
    "Season1KorvelPassTrophy": ("cup", (240, 196, 60), (255, 206, 9)),
    "Season1Rank5Trophy": ("cup", (205, 127, 50), (90, 60, 160)),
    "Season1Rank25Trophy": ("cup", (192, 192, 200), (90, 60, 160)),
    "Season1Rank50Trophy": ("cup", (240, 196, 60), (90, 60, 160)),
    "Season1Rank75Trophy": ("cup", (120, 220, 240), (90, 60, 160)),
    "Season1Rank100Trophy": ("cup", (250, 120, 200), (90, 60, 160)),
    "Season1Rank100PlusTrophy": ("cup", (255, 255, 255), (90, 60, 160)),
}


def inside(kind, x, y):
    """The part of the picture at (x, y) in 0..1: 0 outside, 1 the body, 2 the accent."""
    if kind == "cup":
        if 0.22 <= y <= 0.55 and abs(x - 0.5) <= 0.30 - (y - 0.22) * 0.45:
            return 2 if 0.36 <= y <= 0.42 else 1
        if 0.26 <= y <= 0.44 and 0.12 <= abs(x - 0.5) + 0.0 and abs(abs(x - 0.5) - 0.31) <= 0.05 and y >= 0.26:
            return 1
        if 0.55 <= y <= 0.72 and abs(x - 0.5) <= 0.05:
            return 1
        if 0.72 <= y <= 0.80 and abs(x - 0.5) <= 0.20:
            return 2
        return 0
    if kind == "medal":
        if y <= 0.45 and abs(x - 0.5 + (0.45 - y) * 0.35) <= 0.07:
            return 2
        if y <= 0.45 and abs(x - 0.5 - (0.45 - y) * 0.35) <= 0.07:
            return 2
        d = math.hypot(x - 0.5, y - 0.63)
        if d <= 0.25:
            return 2 if d <= 0.15 and d >= 0.12 else 1
        return 0
    # shield
    if 0.16 <= y <= 0.86:
        half = 0.33 if y <= 0.55 else 0.33 * math.sqrt(max(0.0, 1 - ((y - 0.55) / 0.31) ** 2))
        if abs(x - 0.5) <= half:
            inner = abs(x - 0.5) <= half - 0.06 and 0.22 <= y <= 0.80
            return 1 if inner else 2
    return 0


def draw(kind, body, accent):
    rows = []
    for py in range(SIZE):
        row = bytearray([0])
        for px in range(SIZE):
            acc = [0, 0, 0, 0]
            for sy in range(SS):
                for sx in range(SS):
                    x = (px + (sx + 0.5) / SS) / SIZE
                    y = (py + (sy + 0.5) / SS) / SIZE
                    part = inside(kind, x, y)
                    if not part:
                        continue
                    colour = body if part == 1 else accent
                    # Light from the upper left.
                    shade = 1.15 - 0.45 * y + (0.12 if x < 0.45 else 0.0)
                    for c in range(3):
                        acc[c] += min(255, colour[c] * shade)
                    acc[3] += 255
            n = SS * SS
            alpha = acc[3] / n
            if alpha:
                row += bytes(int(acc[c] / (acc[3] / 255)) for c in range(3)) + bytes([int(alpha)])
            else:
                row += bytes(4)
        rows.append(bytes(row))
    return b"".join(rows)


def png(raw, size=SIZE):
    """A square RGBA picture of `size` pixels a side from its filtered rows."""
    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def main():
    with open(os.path.join(ROOT, "server", "content", "trophies.json")) as f:
        names = [rule["Trophy"]["Name"] for rule in json.load(f)["Trophies"]]
    os.makedirs(OUT, exist_ok=True)
    for name in names:
        kind, body, accent = STYLES.get(name, ("cup", (240, 196, 60), (90, 60, 160)))
        with open(os.path.join(OUT, name + ".png"), "wb") as f:
            f.write(png(draw(kind, body, accent)))


if __name__ == "__main__":
    main()
