#!/usr/bin/env python3
"""Draws the game's sprites into assets/Sprites as PNG files.

Everything is drawn here from shapes and colours (standard library only), so
the art is the project's own and can be regenerated at any time:

    python3 scripts/make-sprites.py

Sprite names are the paths under assets/Sprites without ".png"; the UI and
the world refer to them by those names (product icons by their config's Icon).
"""

import math
import os
import struct
import sys
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "Sprites")


def write_png(name, width, height, pixels):
    """pixels: a flat list of (r, g, b, a) tuples, rows top to bottom."""
    raw = bytearray()
    for y in range(height):
        raw.append(0)
        for x in range(width):
            raw.extend(bytes(pixels[y * width + x]))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    png += chunk(b"IEND", b"")
    path = os.path.join(ROOT, name + ".png")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(png)


def clamp(v, lo=0.0, hi=1.0):
    return lo if v < lo else hi if v > hi else v


def mix(a, b, k):
    return tuple(a[i] + (b[i] - a[i]) * k for i in range(len(a)))


def shade(c, k):
    """Lighter above 1, darker below."""
    if k >= 1:
        return tuple(int(clamp(v / 255 + (1 - v / 255) * (k - 1)) * 255) for v in c[:3])
    return tuple(int(v * k) for v in c[:3])


def render(width, height, colour_at, samples=3):
    """colour_at(u, v) -> (r, g, b, a) floats 0..255, u and v in [-1, 1] (v up),
    averaged over samples x samples points per pixel."""
    out = []
    for y in range(height):
        for x in range(width):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(samples):
                for sx in range(samples):
                    u = ((x + (sx + 0.5) / samples) / width) * 2 - 1
                    v = 1 - ((y + (sy + 0.5) / samples) / height) * 2
                    c = colour_at(u, v)
                    if c is None:
                        continue
                    a = c[3] / 255
                    acc[0] += c[0] * a
                    acc[1] += c[1] * a
                    acc[2] += c[2] * a
                    acc[3] += a
            n = samples * samples
            a = acc[3] / n
            if a <= 0:
                out.append((0, 0, 0, 0))
            else:
                out.append(tuple(int(clamp(acc[i] / acc[3] / 255) * 255) for i in range(3)) + (int(a * 255),))
    return out


# ---- shapes: inside tests in [-1, 1] ---------------------------------------


def rounded_rect(hw, hh, r):
    def inside(u, v):
        dx = max(abs(u) - (hw - r), 0)
        dy = max(abs(v) - (hh - r), 0)
        return abs(u) <= hw and abs(v) <= hh and dx * dx + dy * dy <= r * r

    return inside


def circle(r, cx=0.0, cy=0.0):
    return lambda u, v: (u - cx) ** 2 + (v - cy) ** 2 <= r * r


def polygon(points):
    def inside(u, v):
        hit = False
        n = len(points)
        for i in range(n):
            x0, y0 = points[i]
            x1, y1 = points[(i + 1) % n]
            if (y0 > v) != (y1 > v) and u < (x1 - x0) * (v - y0) / (y1 - y0) + x0:
                hit = not hit
        return hit

    return inside


def regular(n, r, turn=0.0):
    return polygon([(r * math.cos(turn + 2 * math.pi * i / n), r * math.sin(turn + 2 * math.pi * i / n)) for i in range(n)])


def star(n, r_out, r_in):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.pi / 2 + math.pi * i / n
        pts.append((r * math.cos(a), r * math.sin(a)))
    return polygon(pts)


def union(*shapes):
    return lambda u, v: any(s(u, v) for s in shapes)


def minus(a, b):
    return lambda u, v: a(u, v) and not b(u, v)


def scaled(shape, k):
    return lambda u, v: shape(u / k, v / k)


def icon(shape, colour, detail=None):
    """A filled shape with a darker outline, a soft top light and an optional
    detail (a second shape drawn darker inside)."""
    inner = scaled(shape, 0.86)
    edge = shade(colour, 0.45)

    def colour_at(u, v):
        if not shape(u, v):
            return None
        if not inner(u, v):
            return edge + (255,)
        if detail and detail(u, v):
            return shade(colour, 0.7) + (255,)
        light = clamp(0.85 + 0.35 * (v + 1) / 2, 0, 1.2)
        return shade(colour, light) + (255,)

    return colour_at


# ---- the set ------------------------------------------------------------------

PRODUCTS = {
    "logs": (union(circle(0.42, -0.4, -0.35), circle(0.42, 0.4, -0.35), circle(0.42, 0, 0.35)), (139, 90, 43),
             union(circle(0.14, -0.4, -0.35), circle(0.14, 0.4, -0.35), circle(0.14, 0, 0.35))),
    "planks": (union(rounded_rect(0.9, 0.22, 0.08), lambda u, v: rounded_rect(0.9, 0.22, 0.08)(u, v - 0.55),
                     lambda u, v: rounded_rect(0.9, 0.22, 0.08)(u, v + 0.55)), (222, 184, 120), None),
    "stone": (polygon([(-0.8, -0.5), (-0.55, 0.45), (0.1, 0.8), (0.75, 0.4), (0.85, -0.35), (0.2, -0.8)]),
              (140, 140, 140), None),
    "bricks": (rounded_rect(0.9, 0.6, 0.06), (190, 70, 45),
               lambda u, v: abs(v) < 0.05 or (v > 0 and abs(u) < 0.05) or (v < 0 and abs(abs(u) - 0.45) < 0.05)),
    "copper_ore": (regular(4, 0.9), (176, 104, 64), union(circle(0.12, -0.25, 0.1), circle(0.1, 0.25, -0.2),
                                                          circle(0.09, 0.1, 0.35))),
    "copper": (polygon([(-0.9, -0.45), (0.9, -0.45), (0.6, 0.4), (-0.6, 0.4)]), (214, 120, 60), None),
    "tin": (regular(3, 0.95, math.pi / 2), (170, 186, 200), None),
    "bronze": (minus(circle(0.9), circle(0.4)), (196, 150, 60), None),
    "flax": (lambda u, v: (u / 0.45) ** 2 + (v / 0.95) ** 2 <= 1, (96, 168, 72), lambda u, v: abs(u) < 0.05),
    "linen": (rounded_rect(0.8, 0.8, 0.1), (238, 232, 214),
              lambda u, v: abs(math.sin(v * 9) * 0.08 + u * 0.0) > 0.07),
    "iron_ore": (regular(5, 0.92, math.pi / 2), (110, 74, 70), union(circle(0.12, -0.2, 0.15), circle(0.1, 0.3, -0.1))),
    "iron": (rounded_rect(0.4, 0.9, 0.12), (96, 100, 110), None),
    "steel": (star(6, 0.95, 0.55), (120, 150, 190), None),
    "tools": (union(rounded_rect(0.85, 0.28, 0.08), lambda u, v: rounded_rect(0.16, 0.9, 0.06)(u, v + 0.1)),
              (80, 80, 96), None),
}

# The rare ores the mines drop: cut stones in three colours.
RARE_ORES = {
    "ore_1": (regular(6, 0.9, math.pi / 6), (70, 180, 120), regular(6, 0.45, math.pi / 6)),
    "ore_2": (polygon([(0, 0.95), (0.7, 0.1), (0.35, -0.85), (-0.35, -0.85), (-0.7, 0.1)]), (220, 90, 70),
              polygon([(0, 0.5), (0.3, 0), (0, -0.5), (-0.3, 0)])),
    "ore_3": (star(4, 0.95, 0.5), (150, 110, 230), circle(0.22)),
}

# The talents: one emblem a talent, a colour a tier of three.
TALENTS = {
    "talent_%d" % (tier * 3 + i + 1): (shape, colour, detail)
    for tier, colour in enumerate(((90, 170, 90), (70, 130, 210), (170, 90, 200)))
    for i, (shape, detail) in enumerate((
        (circle(0.9), star(5, 0.6, 0.28)),
        (regular(6, 0.92, math.pi / 6), circle(0.35)),
        (star(8, 0.95, 0.7), regular(4, 0.4, math.pi / 4)),
    ))
}

# The artifacts: one outline a slot kind, a metal a kind (the fourth is the store's), the group's in steel.
def _at(shape, du=0.0, dv=0.0):
    return lambda u, v: shape(u - du, v - dv)


ARTIFACT_SHAPES = {
    "enlightenment": (rounded_rect(0.7, 0.85, 0.1),
                      lambda u, v: abs(u + 0.5) < 0.07 or (u > -0.3 and abs(v - 0.3) < 0.05) or (u > -0.3 and abs(v) < 0.05)),
    "weapon": (union(polygon([(-0.13, -0.2), (0.13, -0.2), (0.13, 0.7), (0, 0.97), (-0.13, 0.7)]),
                     _at(rounded_rect(0.5, 0.09, 0.04), 0, -0.27), _at(rounded_rect(0.09, 0.3, 0.03), 0, -0.6),
                     circle(0.13, 0, -0.88)),
               lambda u, v: abs(u) < 0.03 and v > -0.15),
    "shield": (polygon([(-0.8, 0.85), (0.8, 0.85), (0.8, 0.1), (0, -0.95), (-0.8, 0.1)]),
               lambda u, v: abs(u) < 0.08 or abs(v - 0.3) < 0.08),
    "ring": (union(minus(circle(0.7, 0, -0.2), circle(0.46, 0, -0.2)), _at(regular(6, 0.3, math.pi / 6), 0, 0.62)),
             _at(regular(6, 0.16, math.pi / 6), 0, 0.62)),
    "armor": (polygon([(-0.55, 0.85), (-0.2, 0.7), (0.2, 0.7), (0.55, 0.85), (0.9, 0.45), (0.6, 0.2), (0.6, -0.9),
                       (-0.6, -0.9), (-0.6, 0.2), (-0.9, 0.45)]),
              lambda u, v: abs(u) < 0.05 and v < 0.6),
    "necklace": (union(minus(lambda u, v: (u / 0.8) ** 2 + ((v - 0.2) / 0.75) ** 2 <= 1,
                             lambda u, v: (u / 0.66) ** 2 + ((v - 0.2) / 0.61) ** 2 <= 1),
                       polygon([(0, -0.2), (0.32, -0.6), (0, -0.98), (-0.32, -0.6)])),
                 polygon([(0, -0.4), (0.14, -0.6), (0, -0.8), (-0.14, -0.6)])),
}
ARTIFACT_METALS = ((176, 112, 64), (180, 186, 196), (232, 190, 60), (60, 190, 180))

# The rarities: a cut stone in each rarity's colour.
RARITIES = {
    "common": (191, 191, 191), "uncommon": (89, 209, 0), "rare": (77, 179, 255),
    "epic": (196, 77, 255), "legendary": (255, 222, 77), "mythical": (255, 26, 69),
}

CURRENCIES = {
    "gold": (circle(0.9), (240, 190, 40), circle(0.55)),
    "gem": (polygon([(0, -0.95), (0.85, 0.2), (0.5, 0.7), (-0.5, 0.7), (-0.85, 0.2)]), (70, 200, 220), None),
    "influence": (star(5, 0.95, 0.42), (170, 90, 210), None),
    "prestige": (polygon([(-0.9, -0.6), (-0.9, 0.5), (-0.45, 0.05), (0, 0.7), (0.45, 0.05), (0.9, 0.5), (0.9, -0.6)]),
                 (230, 150, 40), None),
    # The masters some staff offers are paid in: a head and shoulders.
    "master": (union(circle(0.36, 0, 0.38), lambda u, v: (u / 0.85) ** 2 + ((v + 0.75) / 0.6) ** 2 <= 1 and v < -0.1),
               (90, 130, 200), None),
}

# The inspirations: a round badge in the colour of what it raises, with a pennant on it and its mark on
# the pennant's cloth.
PENNANT = union(rounded_rect(0.06, 0.62, 0.03), polygon([(0.0, 0.6), (0.62, 0.36), (0.0, 0.1)]))
INSPIRATIONS = {
    "gold": ((240, 190, 40), circle(0.1)),
    "research": ((90, 170, 230), regular(3, 0.12, math.pi / 2)),
    "merchant_experience": ((96, 168, 72), star(5, 0.13, 0.06)),
    "product_knowledge": ((214, 120, 60), regular(4, 0.11, math.pi / 4)),
    "prestige": ((230, 150, 40), star(4, 0.13, 0.05)),
    "influence": ((170, 90, 210), star(5, 0.13, 0.06)),
    "master_experience": ((70, 130, 210), circle(0.09)),
    "merchant_profit": ((60, 170, 150), regular(6, 0.1, 0)),
    "master_profit": ((200, 80, 90), regular(3, 0.12, -math.pi / 2)),
}


def inspiration_icon(colour, mark):
    """The badge with the pennant (and the mark on its cloth) drawn over it."""
    badge = icon(circle(0.92), colour)
    pole = lambda u, v: PENNANT(u + 0.25, v)
    cloth_mark = lambda u, v: mark is not None and mark(u - 0.02, v - 0.36)

    def colour_at(u, v):
        if cloth_mark(u, v):
            return shade(colour, 0.5) + (255,)
        if pole(u, v):
            return (250, 246, 236, 255)
        return badge(u, v)

    return colour_at


def portrait(coat, hair, skin=(236, 196, 160)):
    """A staff member seen from the front: a coat, a face and hair, on a round badge."""
    badge = circle(0.98)
    shoulders = lambda u, v: (u / 0.8) ** 2 + ((v + 0.95) / 0.55) ** 2 <= 1
    face = circle(0.34, 0, 0.2)
    hair_cap = lambda u, v: circle(0.38, 0, 0.28)(u, v) and v > 0.32

    def colour_at(u, v):
        if not badge(u, v):
            return None
        if not circle(0.9)(u, v):
            return shade(coat, 0.45) + (255,)
        if hair_cap(u, v):
            return hair + (255,)
        if face(u, v):
            return skin + (255,)
        if shoulders(u, v):
            return shade(coat, 0.85 + 0.3 * (v + 1) / 2) + (255,)
        return mix((232, 226, 210), (250, 246, 236), (v + 1) / 2) + (255,)

    return colour_at


# Factory managers, merchants and expedition managers, each with a coat of their own.
STAFF = {
    "Managers/manager_1": ((70, 110, 170), (90, 60, 40)),
    "Managers/manager_2": ((60, 140, 90), (30, 30, 30)),
    "Managers/manager_3": ((150, 70, 60), (200, 160, 80)),
    "Managers/manager_4": ((110, 80, 150), (120, 80, 50)),
    "Managers/manager_5": ((200, 150, 40), (60, 40, 30)),
    "Merchants/merchant_1": ((170, 120, 60), (70, 50, 30)),
    "Merchants/merchant_2": ((60, 120, 130), (160, 100, 50)),
    "Merchants/merchant_3": ((130, 50, 80), (40, 30, 30)),
    "Merchants/merchant_4": ((80, 100, 60), (190, 170, 120)),
    "Merchants/merchant_5": ((40, 60, 110), (110, 70, 40)),
    "ExpeditionManagers/manager_1": ((120, 100, 70), (80, 50, 30)),
    "ExpeditionManagers/manager_2": ((50, 90, 120), (200, 190, 170)),
    "ExpeditionManagers/manager_3": ((140, 60, 40), (40, 30, 20)),
    "OrderManagers/manager_1": ((90, 120, 90), (130, 90, 50)),
    "OrderManagers/manager_2": ((160, 90, 120), (60, 40, 30)),
    "OrderManagers/manager_3": ((70, 70, 90), (210, 200, 180)),
    # The royal court's masters: the ordinary one of a position (x1) and its premium one (x2) in gold.
    "RoyalCourt/master_11": ((60, 120, 80), (100, 70, 40)),
    "RoyalCourt/master_12": ((210, 170, 50), (100, 70, 40)),
    "RoyalCourt/master_21": ((60, 90, 160), (190, 180, 160)),
    "RoyalCourt/master_22": ((210, 170, 50), (190, 180, 160)),
    "RoyalCourt/master_31": ((140, 80, 50), (40, 30, 25)),
    "RoyalCourt/master_32": ((210, 170, 50), (40, 30, 25)),
    "RoyalCourt/master_41": ((120, 60, 130), (170, 110, 60)),
    "RoyalCourt/master_42": ((210, 170, 50), (170, 110, 60)),
}


def ui_box(fill_top, fill_bottom, border, radius=0.5, border_width=0.12):
    outer = rounded_rect(1.0, 1.0, radius)
    inner = rounded_rect(1.0 - border_width, 1.0 - border_width, max(radius - border_width, 0.01))

    def colour_at(u, v):
        if not outer(u, v):
            return None
        if not inner(u, v):
            return border + (255,)
        return mix(fill_bottom, fill_top, (v + 1) / 2) + (255,)

    return colour_at


def island(u, v):
    a = math.atan2(v, u)
    r = math.hypot(u, v)
    edge = 0.78 + 0.07 * math.sin(3 * a + 0.5) + 0.05 * math.sin(5 * a + 1.7) + 0.03 * math.sin(11 * a)
    if r > edge + 0.06:
        if r > edge + 0.14:
            return None
        return (120, 190, 210, 140)  # the shallows
    if r > edge:
        return (236, 216, 160, 255)  # the beach
    grain = 0.5 + 0.5 * math.sin(u * 23 + math.sin(v * 17) * 2) * math.sin(v * 19 + math.sin(u * 13))
    hill = clamp(1 - r / edge)
    return mix((98, 160, 70), (64, 120, 52), clamp(grain * 0.5 + hill * 0.5)) + (255,)


def main():
    for name, (shape, colour, detail) in PRODUCTS.items():
        write_png("Icons/Products/" + name, 96, 96, render(96, 96, icon(shape, colour, detail)))
    for name, (shape, colour, detail) in RARE_ORES.items():
        write_png("Icons/RareOres/" + name, 96, 96, render(96, 96, icon(shape, colour, detail)))
    for name, (shape, colour, detail) in TALENTS.items():
        write_png("Icons/Talents/" + name, 96, 96, render(96, 96, icon(shape, colour, detail)))
    for kind, (shape, detail) in ARTIFACT_SHAPES.items():
        for number, metal in enumerate(ARTIFACT_METALS, 1):
            write_png("Icons/Artifacts/%s_%d" % (kind, number), 96, 96, render(96, 96, icon(shape, metal, detail)))
        write_png("Icons/Artifacts/group_" + kind, 96, 96, render(96, 96, icon(shape, (110, 130, 160), detail)))
    gem = polygon([(0, -0.95), (0.85, 0.2), (0.5, 0.7), (-0.5, 0.7), (-0.85, 0.2)])
    for name, colour in RARITIES.items():
        write_png("Icons/Artifacts/rarity_" + name, 96, 96,
                  render(96, 96, icon(gem, colour, polygon([(0, -0.5), (0.4, 0.2), (-0.4, 0.2)]))))
    for name, (shape, colour, detail) in CURRENCIES.items():
        write_png("Icons/Currencies/" + name, 64, 64, render(64, 64, icon(shape, colour, detail)))
    # The reward lines of orders and offers: the currency's picture, larger.
    for name, source in (("gold", "gold"), ("gems", "gem"), ("masters", "master")):
        shape, colour, detail = CURRENCIES[source]
        write_png("Icons/Rewards/" + name, 96, 96, render(96, 96, icon(shape, colour, detail)))
    flask = union(circle(0.55, 0, -0.35), rounded_rect(0.2, 0.45, 0.05))
    write_png("Icons/Rewards/research", 96, 96,
              render(96, 96, icon(lambda u, v: flask(u, v + 0.1), (90, 170, 230), circle(0.25, 0, -0.45))))
    for name, (colour, mark) in INSPIRATIONS.items():
        write_png("Icons/Inspirations/" + name, 96, 96, render(96, 96, inspiration_icon(colour, mark)))
    # A free slot: a grey badge with a bare pennant.
    write_png("Icons/Inspirations/free", 96, 96, render(96, 96, inspiration_icon((150, 150, 160), None)))
    for name, (coat, hair) in STAFF.items():
        write_png("Icons/" + name, 128, 128, render(128, 128, portrait(coat, hair)))

    # Sliced pictures: a third of the shorter side is the border that keeps its size.
    # The windows' panel is dark enough for the labels' white text to stand out on it.
    write_png("UI/panel", 96, 96, render(96, 96, ui_box((150, 114, 78), (122, 90, 60), (72, 50, 30))))
    write_png("UI/panel_dark", 96, 96, render(96, 96, ui_box((60, 70, 92), (40, 48, 66), (20, 24, 34))))
    write_png("UI/button", 96, 96, render(96, 96, ui_box((120, 200, 90), (70, 150, 60), (36, 90, 30))))
    write_png("UI/button_blue", 96, 96, render(96, 96, ui_box((110, 170, 240), (60, 110, 200), (30, 60, 120))))
    write_png("UI/button_grey", 96, 96, render(96, 96, ui_box((190, 190, 190), (150, 150, 150), (90, 90, 90))))
    write_png("UI/bar_back", 48, 48, render(48, 48, ui_box((40, 40, 48), (60, 60, 70), (20, 20, 24), 0.9, 0.15)))
    write_png("UI/bar_fill", 48, 48, render(48, 48, ui_box((140, 220, 90), (80, 170, 60), (50, 110, 40), 0.9, 0.15)))
    write_png("UI/white", 8, 8, [(255, 255, 255, 255)] * 64)

    write_png("World/island", 512, 512, render(512, 512, island, samples=1))
    tile = ui_box((120, 176, 84), (96, 150, 70), (60, 100, 48), 0.3, 0.08)
    write_png("World/region_tile", 128, 128, render(128, 128, tile, samples=2))
    fog = union(circle(0.5, -0.35, -0.1), circle(0.55, 0.3, 0.05), circle(0.4, 0, 0.35), circle(0.4, 0.1, -0.35))
    write_png("World/region_fog", 128, 128,
              render(128, 128, lambda u, v: (236, 240, 246, 230) if fog(u, v) else None, samples=2))

    # The progress arc and the disc behind it: white, tinted by the map; the arc is drawn as far
    # round as its material's angle says.
    ring = minus(circle(0.95), circle(0.62))
    write_png("World/progress_ring", 64, 64, render(64, 64, lambda u, v: (255, 255, 255, 255) if ring(u, v) else None))
    write_png("World/progress_back", 64, 64,
              render(64, 64, lambda u, v: (255, 255, 255, 255) if circle(0.98)(u, v) else None))
    body = rounded_rect(0.75, 0.5, 0.1)
    write_png("World/lock", 64, 64, render(64, 64, icon(
        lambda u, v: body(u, v + 0.35) or (v > -0.35 and minus(circle(0.55, 0, 0.2), circle(0.32, 0, 0.2))(u, v)),
        (210, 170, 60), lambda u, v: circle(0.12, 0, -0.3)(u, v))))
    pin = union(circle(0.55, 0, 0.3), polygon([(-0.45, 0.05), (0.45, 0.05), (0, -0.95)]))
    write_png("World/marker", 96, 96, render(96, 96, icon(pin, (220, 70, 60), circle(0.22, 0, 0.3))))
    hall = union(rounded_rect(0.8, 0.45, 0.06), lambda u, v: polygon([(-0.9, 0.0), (0.9, 0.0), (0, 0.85)])(u, v - 0.35))
    write_png("World/order_factory", 128, 128,
              render(128, 128, icon(lambda u, v: hall(u, v + 0.3), (150, 110, 80),
                                    lambda u, v: rounded_rect(0.18, 0.3, 0.04)(u, v + 0.45)), samples=2))
    # A rare mine: a dark entrance in a grey hill with a purple stone over it.
    hill = lambda u, v: (u / 0.95) ** 2 + ((v + 0.9) / 1.4) ** 2 <= 1 and v > -0.85
    entrance = lambda u, v: (u / 0.32) ** 2 + ((v + 0.85) / 0.6) ** 2 <= 1
    write_png("World/rare_mine", 128, 128,
              render(128, 128, lambda u, v: (170, 120, 240, 255) if regular(6, 0.2, math.pi / 6)(u, v - 0.62)
                     else icon(hill, (130, 120, 112), entrance)(u, v), samples=2))
    plus = union(rounded_rect(0.5, 0.12, 0.04), rounded_rect(0.12, 0.5, 0.04))
    for name, mark in (("zoom_plus", plus), ("zoom_minus", rounded_rect(0.5, 0.12, 0.04))):
        box = ui_box((250, 244, 230), (232, 222, 200), (120, 92, 60), 0.9, 0.1)
        write_png("UI/" + name, 96, 96,
                  render(96, 96, lambda u, v, box=box, mark=mark: (70, 56, 40, 255) if mark(u, v) else box(u, v)))

    # The tutorial's pointing arrow, one picture per direction it points.
    arrow = union(rounded_rect(0.2, 0.4, 0.06), polygon([(-0.62, -0.35), (0.62, -0.35), (0, -0.95)]))
    turns = {"down": lambda u, v: (u, v), "up": lambda u, v: (u, -v),
             "left": lambda u, v: (v, u), "right": lambda u, v: (v, -u)}
    for name, turn in turns.items():
        write_png("UI/arrow_" + name, 96, 96,
                  render(96, 96, icon(lambda u, v, turn=turn: arrow(*turn(u, v)), (250, 200, 60))))

    write_png("Ads/banner", 320, 50,
              render(320, 50, lambda u, v: (mix((50, 50, 60), (80, 80, 96), (v + 1) / 2) + (255,)), samples=1))
    play = minus(circle(0.95), regular(3, 0.5, 0))
    write_png("Ads/play", 128, 128, render(128, 128, lambda u, v: (240, 240, 240, 230) if play(u, v) else None))
    return 0


if __name__ == "__main__":
    sys.exit(main())
