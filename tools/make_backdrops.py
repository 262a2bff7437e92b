#!/usr/bin/env python3
"""Writes 20 backdrops for each screen to content/backdrops/<screen>/NN.png.

Dark, low-contrast gradients with a few soft glows, so that white labels and the
coloured cells of the board stay readable on every one of them. Each screen has its own
family of hues.

Each backdrop is laid out on a 480x270 canvas but stored at a fifth of that size, each
pixel sampled at the middle of the 5x5 canvas pixels it stands for: the screens scale
their backdrop up smoothly, and the gradients and glows change so slowly that the scaled
picture stays within two levels (of 255) of one drawn at full size, for a tenth of the
bytes (the browser build carries every backdrop inside its download).
"""
import math
import pathlib
import random
import struct
import zlib

OUT = pathlib.Path(__file__).resolve().parent.parent / "content" / "backdrops"
WIDTH, HEIGHT = 480, 270
# How many canvas pixels, across and down, one stored pixel stands for.
STEP = 5
COUNT = 20
# Base hue (degrees) of each screen's family.
SCREENS = {"LanguageMenu": 215, "GameMenu": 265, "Game": 195}


def hsv(h, s, v):
    h = (h % 360) / 60.0
    c = v * s
    x = c * (1 - abs(h % 2 - 1))
    r, g, b = [(c, x, 0), (x, c, 0), (0, c, x), (0, x, c), (x, 0, c), (c, 0, x)][int(h) % 6]
    m = v - c
    return r + m, g + m, b + m


def png(path, rows):
    # Each row stored as the difference from the pixel on its left (PNG's "Sub" filter):
    # along a smooth gradient those are mostly 0 and 1, which deflate packs tightly.
    def sub(row):
        return bytes([1]) + bytes((row[i] - (row[i - 3] if i >= 3 else 0)) & 0xff
                                  for i in range(len(row)))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", len(rows[0]) // 3, len(rows), 8, 2, 0, 0, 0)
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                     chunk(b"IDAT", zlib.compress(b"".join(sub(row) for row in rows), 9)) +
                     chunk(b"IEND", b""))


def backdrop(rng, hue):
    top = hsv(hue + rng.uniform(-25, 25), 0.55, 0.20)
    bottom = hsv(hue + rng.uniform(-40, 40), 0.65, 0.09)
    glows = [(rng.uniform(0, WIDTH), rng.uniform(0, HEIGHT), rng.uniform(60, 170),
              hsv(hue + rng.uniform(-60, 60), 0.6, 0.16)) for _ in range(rng.randint(2, 4))]
    angle = rng.uniform(-0.5, 0.5)

    def colour(x, y):
        t = min(1.0, max(0.0, (y + (x - WIDTH / 2) * angle) / HEIGHT))
        c = [top[i] * (1 - t) + bottom[i] * t for i in range(3)]
        for gx, gy, radius, glow in glows:
            d2 = ((x - gx) ** 2 + (y - gy) ** 2) / (radius * radius)
            if d2 < 4.0:
                w = math.exp(-d2 * 1.5)
                c = [c[i] + glow[i] * w for i in range(3)]
        return [min(255, int(v * 255 + 0.5)) for v in c]

    middle = (STEP - 1) / 2
    return [[value for column in range(WIDTH // STEP)
             for value in colour(column * STEP + middle, row * STEP + middle)]
            for row in range(HEIGHT // STEP)]


if __name__ == "__main__":
    for screen, hue in SCREENS.items():
        folder = OUT / screen
        folder.mkdir(parents=True, exist_ok=True)
        rng = random.Random(screen)
        for n in range(COUNT):
            png(folder / f"{n + 1:02d}.png", backdrop(rng, hue + n * 7))
