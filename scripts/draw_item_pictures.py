#!/usr/bin/env python3
"""Draws the item pictures of the local service's content host: server/content/host/images/shop/main/ for
every item of the catalogue and every currency a reward line can give, images/offers/ for every offer.

Each picture is the one the game draws for the same picture name in its inventory and shop
(ShopScreens::ItemPicture in content/lobby/shop_screens.cpp, the cue colours of
content/visuals/cue_styles.cpp), pixel for pixel, centred on a transparent square as wide as its longer
side: the profile, the player card and the match's player details show pictures in square slots, and
an item must look the same there as in the inventory. The arithmetic follows the game's single-precision
steps so that the edges fall on the same pixels. Run it again after changing those drawings or the
catalogue; tests/content/content_host checks that the pictures match."""
import json, math, os, struct, zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CONTENT = os.path.join(ROOT, "server", "content")
HOST = os.path.join(CONTENT, "host", "images")

# The picture names a reward line of chips, gold or stars is shown with (HelperManager::GetItemDetailImageName).
CURRENCY_PICTURES = ["Payment_Chip_Market_1", "Payment_Chip_Market_3", "Payment_Chip_Market_4",
                     "Payment_Gold_Market_1", "Payment_Gold_Market_3", "Payment_Gold_Market_5", "Star"]


def f(x):
    """x rounded to single precision, as a C++ float holds it."""
    return struct.unpack("<f", struct.pack("<f", x))[0]


def rgba(r, g, b, a=1.0):
    return (f(r), f(g), f(b), f(a))


def from_bytes(r, g, b):
    return rgba(r / 255.0, g / 255.0, b / 255.0)


GOLD = rgba(0.96, 0.77, 0.26)
WHITE = rgba(1, 1, 1)

# content/visuals/cue_styles.cpp: tip, shaft, joint, butt; an unknown name draws the first.
CUE_STYLES = {
    "Hardwood": (from_bytes(40, 90, 170), from_bytes(226, 196, 150), from_bytes(200, 200, 205), from_bytes(70, 30, 20)),
    "AshStriker": (from_bytes(30, 120, 60), from_bytes(236, 220, 180), from_bytes(40, 40, 40), from_bytes(30, 110, 70)),
    "MaplePro": (from_bytes(170, 40, 40), from_bytes(240, 214, 160), from_bytes(212, 175, 55), from_bytes(150, 30, 40)),
    "VoltCue": (from_bytes(60, 200, 255), from_bytes(200, 210, 225), from_bytes(60, 200, 255), from_bytes(25, 40, 90)),
    "EbonyLegend": (from_bytes(240, 200, 60), from_bytes(230, 200, 150), from_bytes(240, 200, 60), from_bytes(18, 16, 20)),
}


def c32(c):
    def byte(v):
        return int(f(min(max(v, 0.0), 1.0) * 255.0))
    return bytes(byte(v) for v in c)


class Picture:
    """RGBA pixels with (0, 0) at the bottom left, as the game's textures."""

    def __init__(self, w, h, fill=(0, 0, 0, 0)):
        self.w, self.h = w, h
        self.px = [bytes(fill)] * (w * h)

    def set(self, x, y, colour):
        self.px[y * self.w + x] = c32(colour)


def solid(w, h, colour):
    p = Picture(w, h)
    for i in range(w * h):
        p.px[i] = c32(colour)
    return p


def chalk(size, front, top, side, cup):
    p = Picture(size, size)
    face_top, side_start, cup_radius = size * 7 // 10, size * 4 // 5, size * 2 // 5
    for y in range(size):
        for x in range(size):
            c = front
            if y >= face_top:
                dx, dy = 2 * x + 1 - size, 2 * (y - face_top) + 1 - (size - face_top)
                c = cup if dx * dx + 4 * dy * dy <= cup_radius * cup_radius else top
            elif x >= side_start:
                c = side
            p.set(x, y, c)
    return p


def disc(size, fill, ring):
    p = Picture(size, size)
    r = f(size / 2.0)
    edge = f(r * f(0.8))
    for y in range(size):
        for x in range(size):
            d = f(math.hypot(f(x + 0.5) - r, f(y + 0.5) - r))
            if d <= r:
                p.set(x, y, ring if d > edge else fill)
    return p


def star(size, fill, ring):
    p = Picture(size, size)
    c = f(size / 2.0)
    outer = f(size * f(0.48))
    inner = f(outer * f(0.45))
    sector = f(f(2.0 * f(3.14159265)) / f(5.0))
    half = f(sector / 2)
    rim = f(size * f(0.05))
    for y in range(size):
        for x in range(size):
            dx, dy = f(f(x + 0.5) - c), f(c - f(y + 0.5))
            r = f(math.hypot(dx, dy))
            a = f(math.atan2(dx, dy))
            k = f(abs(f(math.fmod(f(a + f(10 * sector)), sector) - half)) / half)
            edge = f(inner + f(f(outer - inner) * k))
            if r <= edge:
                p.set(x, y, ring if r > f(edge - rim) else fill)
    return p


def ticket(w, h, fill):
    p = Picture(w, h)
    notch = f(h * f(0.22))
    mid = f(h / 2.0)
    for y in range(h):
        for x in range(w):
            dy = f(f(y + 0.5) - mid)
            cut = f(math.hypot(f(x + 0.5), dy)) < notch or f(math.hypot(f(w - x - 0.5), dy)) < notch
            perforation = abs(x - w * 2 // 3) < 2 and (y // 6) % 2 == 0
            if not cut:
                p.set(x, y, rgba(1, 1, 1, 0.7) if perforation else fill)
    return p


def lerp(a, b, t):
    return tuple(f(a[i] + f(f(b[i] - a[i]) * t)) for i in range(4))


def cue(model):
    tip, shaft, joint, butt = CUE_STYLES.get(model, CUE_STYLES["Hardwood"])
    w, h = 256, 48
    p = Picture(w, h)
    mid = f(h / 2.0)
    for x in range(8, w - 8):
        k = f(f(x - 8) / f(w - 16))
        half = f(f(10.0) - f(f(6.5) * k))
        colour = tip if k > f(0.985) else shaft if k > f(0.5) else joint if k > f(0.47) else butt
        for y in range(h):
            dy = abs(f(f(y + 0.5) - mid))
            if dy <= half:
                p.set(x, y, lerp(colour, WHITE, f(0.2) if dy < f(half * f(0.3)) else 0.0))
    return p


def item_picture(name):
    """The inventory's picture of a picture name: its kind is read from the name, a cue otherwise."""
    if "Glove" in name:
        return disc(96, rgba(0.25, 0.45, 0.85), rgba(0.15, 0.25, 0.55))
    if "Glasses" in name:
        return disc(96, rgba(0.7, 0.85, 0.95), rgba(0.1, 0.1, 0.12))
    if "Chalk" in name:
        return chalk(80, rgba(0.2, 0.45, 0.95), rgba(0.45, 0.65, 1), rgba(0.13, 0.3, 0.7), rgba(0.1, 0.25, 0.6))
    if "Time" in name or "Watch" in name:
        return disc(96, rgba(0.95, 0.95, 0.9), rgba(0.75, 0.6, 0.2))
    if "KorvelPass" in name:
        return star(128, rgba(0.62, 0.35, 0.95), GOLD)
    if "Ticket" in name:
        return ticket(160, 80, rgba(0.95, 0.45, 0.25))
    if "Chest" in name:
        return solid(120, 90, rgba(0.55, 0.33, 0.15))
    if "Gold" in name:
        return disc(96, GOLD, rgba(0.8, 0.55, 0.1))
    if "Chip" in name:
        return disc(96, rgba(0.85, 0.2, 0.2), rgba(0.95, 0.95, 0.95))
    if "Star" in name:
        return disc(96, rgba(1, 0.9, 0.3), rgba(1, 0.75, 0.1))
    return cue(name)


def squared(p):
    side = max(p.w, p.h)
    out = Picture(side, side)
    ox, oy = (side - p.w) // 2, (side - p.h) // 2
    for y in range(p.h):
        for x in range(p.w):
            out.px[(y + oy) * side + x + ox] = p.px[y * p.w + x]
    return out


def png(p):
    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)
    rows = b"".join(b"\0" + b"".join(p.px[y * p.w:(y + 1) * p.w]) for y in reversed(range(p.h)))
    header = struct.pack(">IIBBBBB", p.w, p.h, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")


def main():
    with open(os.path.join(CONTENT, "shop.json")) as f_:
        shop = json.load(f_)
    folders = {
        os.path.join(HOST, "shop", "main"): sorted({item["ItemData"]["ImageName"] for item in shop["Items"]} |
                                                   set(CURRENCY_PICTURES)),
        os.path.join(HOST, "offers"): sorted({offer["ImageName"] for offer in shop["Offers"]}),
    }
    for folder, names in folders.items():
        os.makedirs(folder, exist_ok=True)
        for name in names:
            with open(os.path.join(folder, name + ".png"), "wb") as out:
                out.write(png(squared(item_picture(name))))


if __name__ == "__main__":
    main()
