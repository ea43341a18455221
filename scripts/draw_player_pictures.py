#!/usr/bin/env python3
"""Draws the player pictures of the local service's content host and packs its bundles.

- images/profiles/: the default pictures the service hands each account (one chosen by the account's id);
- images/flags/circle/ and images/flags/square/: the country flags a player's profile names;
- assetbundles/android/shopitemsprites/<item class>: the shop pictures of every item of that class;
- assetbundles/android/cuesticks/<cue>: a cue's model data (the sections of its stick, their sizes and
  colours, and its special effect) and picture;
- updatedrooms/Standalone/pubmobile: the pub room's look and its wall pictures.

A bundle is the game's checked form (src/frame/assets/asset_bundle.h): a JSON manifest of named assets, each
with its size and SHA-256, and a digest over the manifest lines. Run it again after changing the catalogue or
the drawings; tests check what the game reads from it."""
import base64, hashlib, json, math, os

import draw_item_pictures as items

HOST = os.path.join(items.CONTENT, "host")
IMAGES = os.path.join(HOST, "images")

# (background, figure) colours of the default pictures.
AVATARS = [
    ((52, 120, 200), (235, 240, 250)), ((200, 80, 60), (250, 232, 220)), ((60, 160, 100), (230, 248, 236)),
    ((150, 90, 190), (242, 230, 250)), ((230, 170, 40), (70, 50, 20)), ((40, 150, 160), (225, 248, 250)),
    ((90, 90, 100), (240, 200, 80)), ((210, 70, 130), (252, 228, 240)),
]

# Flags as stripes: (vertical?, colours) or a drawing function's name.
FLAGS = {
    "de": (False, [(0, 0, 0), (221, 0, 0), (255, 206, 0)]),
    "fr": (True, [(0, 85, 164), (255, 255, 255), (239, 65, 53)]),
    "it": (True, [(0, 146, 70), (255, 255, 255), (206, 43, 55)]),
    "nl": (False, [(174, 28, 40), (255, 255, 255), (33, 70, 139)]),
    "es": (False, [(170, 21, 27), (241, 191, 0), (241, 191, 0), (170, 21, 27)]),
    "th": (False, [(165, 25, 49), (244, 245, 248), (45, 42, 74), (45, 42, 74), (244, 245, 248), (165, 25, 49)]),
    "ru": (False, [(255, 255, 255), (0, 57, 166), (213, 43, 30)]),
    "tr": "crescent",
    "jp": "sun",
    "gb": "cross",
    "us": "stars",
    "br": "diamond",
}


def colour(rgb):
    return items.from_bytes(*rgb)


def avatar(size, background, figure):
    """A round picture: a head and shoulders on a coloured disc."""
    p = items.Picture(size, size)
    r = size / 2.0
    for y in range(size):
        for x in range(size):
            dx, dy = x + 0.5 - r, y + 0.5 - r
            if math.hypot(dx, dy) > r:
                continue
            c = background
            head = math.hypot(dx, dy - size * 0.12) < size * 0.2
            body = dy < -size * 0.12 and math.hypot(dx / 1.25, dy + size * 0.5) < size * 0.38
            if head or body:
                c = figure
            p.set(x, y, colour(c))
    return p


def flag(code, w, h):
    spec = FLAGS[code]
    p = items.Picture(w, h)
    for y in range(h):
        for x in range(w):
            u, v = (x + 0.5) / w, 1.0 - (y + 0.5) / h  # v from the top
            if isinstance(spec, tuple):
                vertical, stripes = spec
                t = u if vertical else v
                c = stripes[min(int(t * len(stripes)), len(stripes) - 1)]
            elif spec == "crescent":
                c = (227, 10, 23)
                cx, cy = u * w / h, v
                if math.hypot(cx - 0.5, cy - 0.5) < 0.25 and math.hypot(cx - 0.56, cy - 0.5) >= 0.2:
                    c = (255, 255, 255)
                if math.hypot(cx - 0.88, cy - 0.5) < 0.08:
                    c = (255, 255, 255)
            elif spec == "sun":
                c = (188, 0, 45) if math.hypot((u - 0.5) * w / h, v - 0.5) < 0.3 else (255, 255, 255)
            elif spec == "cross":
                c = (1, 33, 105)
                diag = min(abs((u - 0.5) * w - (v - 0.5) * w), abs((u - 0.5) * w + (v - 0.5) * w)) < h * 0.1
                if diag:
                    c = (255, 255, 255)
                if abs(u - 0.5) * w < h * 0.17 or abs(v - 0.5) * h < h * 0.17:
                    c = (255, 255, 255)
                if abs(u - 0.5) * w < h * 0.1 or abs(v - 0.5) * h < h * 0.1:
                    c = (200, 16, 46)
            elif spec == "stars":
                c = (178, 34, 52) if int(v * 13) % 2 == 0 else (255, 255, 255)
                if u < 0.4 and v < 7 / 13:
                    c = (60, 59, 110)
                    if (int(u * 20) + int(v * 18)) % 2 == 0 and (u * 20) % 1 > 0.4 and (v * 18) % 1 > 0.4:
                        c = (255, 255, 255)
            else:  # diamond
                c = (0, 156, 59)
                if abs(u - 0.5) / 0.42 + abs(v - 0.5) / 0.38 < 1:
                    c = (255, 223, 0)
                if math.hypot((u - 0.5) * w / h, v - 0.5) < 0.2:
                    c = (0, 39, 118)
            p.set(x, y, colour(c))
    return p


def circled(p):
    r = p.w / 2.0
    for y in range(p.h):
        for x in range(p.w):
            if math.hypot(x + 0.5 - r, y + 0.5 - r) > r:
                p.px[y * p.w + x] = bytes(4)
    return p


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write(data)


def bundle(name, assets):
    """assets: (name, kind, bytes) in order."""
    entries, manifest = [], ""
    for asset_name, kind, data in assets:
        sha = hashlib.sha256(data).hexdigest()
        entries.append({"Name": asset_name, "Kind": kind, "Size": len(data), "Sha256": sha,
                        "Data": data.decode("utf-8") if kind == "Text" else base64.b64encode(data).decode("ascii")})
        manifest += "%s %s %d %s\n" % (asset_name, kind, len(data), sha)
    return json.dumps({"Format": "QuendraBundle", "Version": 1, "Name": name, "Assets": entries,
                       "Digest": hashlib.sha256(manifest.encode("utf-8")).hexdigest()}, indent=1).encode("utf-8")


# ItemClassType names as the bundles are named (lower case).
ITEM_CLASSES = {1: "CueStick", 2: "Glove", 3: "Glass", 4: "Chalk", 5: "Watch", 7: "Booster", 8: "Ticket", 9: "Chest"}


# content/visuals/cue_styles.cpp: whether the butt shows the wood grain, and the cue's special effect.
CUE_MODELS = {"Hardwood": (True, "None"), "AshStriker": (True, "None"), "MaplePro": (True, "Aura"),
              "VoltCue": (False, "EnergyBlade"), "EbonyLegend": (False, "Fire")}
# Cues outside the catalogue that players still carry (the generated computer opponents' cue), with the look
# of a catalogue cue; the game draws any other name as the first style too.
OTHER_CUES = {"Dastrow": "Hardwood"}


def cue_model(model):
    """A cue's model data in the form of content/visuals/cue_profile.h: its sections from the tip back."""
    look = OTHER_CUES.get(model, model)
    tip, shaft, joint, butt = items.CUE_STYLES[look]
    grain, special = CUE_MODELS[look]
    t, b = 0.0045, 0.0105
    ferrule, bumper = items.from_bytes(240, 238, 230), items.from_bytes(15, 15, 15)
    sections = [("Tip", 0.0, 0.006, t, t, tip, 0.1, False),
                ("Ferrule", 0.006, 0.025, t, t * 1.02, ferrule, 0.6, False),
                ("Shaft", 0.025, 0.5, t * 1.02, b * 0.8, shaft, 0.4, True),
                ("Joint", 0.5, 0.52, b * 0.8, b * 0.82, joint, 0.9, False),
                ("Butt", 0.52, 0.985, b * 0.82, b, butt, 0.7, grain),
                ("Bumper", 0.985, 1.0, b, b * 0.9, bumper, 0.2, False)]
    return {"Kind": "CueStickModel", "Special": special,
            "Sections": [{"Name": n, "From": f, "To": e, "FrontRadius": round(r0, 7), "BackRadius": round(r1, 7),
                          "Colour": [round(c, 6) for c in colour[:3]], "Gloss": g, "Grain": grain_}
                         for n, f, e, r0, r1, colour, g, grain_ in sections]}


def main():
    for i, (background, figure) in enumerate(AVATARS):
        write(os.path.join(IMAGES, "profiles", "avatar_%d.png" % i), items.png(avatar(128, background, figure)))
    for code in FLAGS:
        write(os.path.join(IMAGES, "flags", "circle", code + ".png"), items.png(circled(flag(code, 48, 48))))
        write(os.path.join(IMAGES, "flags", "square", code + ".png"), items.png(flag(code, 48, 32)))

    with open(os.path.join(items.CONTENT, "shop.json")) as f_:
        shop = json.load(f_)
    by_class = {}
    for item in shop["Items"]:
        data = item["ItemData"]
        by_class.setdefault(data.get("ItemClass", 0), set()).add(data["ImageName"])
    sprites = os.path.join(HOST, "assetbundles", "android", "shopitemsprites")
    for number, name in ITEM_CLASSES.items():
        pictures = sorted(by_class.get(number, set()))
        assets = [(p, "Image", items.png(items.squared(items.item_picture(p)))) for p in pictures]
        write(os.path.join(sprites, name.lower()), bundle(name.lower(), assets))
    for model in sorted(list(items.CUE_STYLES) + list(OTHER_CUES)):
        assets = [(model + ".model", "Text", json.dumps(cue_model(model), sort_keys=True).encode("utf-8")),
                  (model, "Image", items.png(items.squared(items.item_picture(model))))]
        write(os.path.join(HOST, "assetbundles", "android", "cuesticks", model.lower()), bundle(model.lower(), assets))
    room = {"Wall": [0.36, 0.22, 0.14], "Floor": [0.2, 0.12, 0.08], "Light": [1.0, 0.86, 0.62],
            "Accent": [1.0, 0.55, 0.2]}
    pictures = [(n, "Image", open(os.path.join(IMAGES, n), "rb").read())
                for n in ("tessamTvLeague.jpg", "tessamTvMatch.jpg", "tessamTvSunset.jpg")]
    write(os.path.join(HOST, "updatedrooms", "Standalone", "pubmobile"),
          bundle("pubmobile", [("room.json", "Text", json.dumps(room, sort_keys=True).encode("utf-8"))] + pictures))


if __name__ == "__main__":
    main()
