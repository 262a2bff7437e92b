#!/usr/bin/env python3
"""Draws the game's icon for the web page and its manifest: a corner of the periodic table,
its cells coloured as metals, metalloids and nonmetals, one cell picked. Writes icon.svg and
icon-192.png, icon-512.png into the folder given."""

import pathlib
import struct
import sys
import zlib

BACKGROUND = (0x10, 0x18, 0x20)
# (x, y, side, colour) on a 512 grid, the picked cell last.
CELLS = [
    (56, 56, 128, (0x56, 0xB4, 0xE9)),
    (192, 56, 128, (0xE6, 0x9F, 0x00)),
    (328, 56, 128, (0x00, 0x72, 0xB2)),
    (56, 192, 128, (0x00, 0x72, 0xB2)),
    (56, 328, 128, (0x56, 0xB4, 0xE9)),
    (192, 192, 264, (0xF0, 0xE4, 0x42)),
]
CORNER = 96
CELL_CORNER = 16


def inside_rounded(px, py, x, y, side, radius):
    if not (x <= px < x + side and y <= py < y + side):
        return False
    cx = min(max(px, x + radius), x + side - radius)
    cy = min(max(py, y + radius), y + side - radius)
    return (px - cx) ** 2 + (py - cy) ** 2 <= radius * radius


def colour_at(px, py):
    if not inside_rounded(px, py, 0, 0, 512, CORNER):
        return None
    for x, y, side, colour in reversed(CELLS):
        if inside_rounded(px, py, x, y, side, CELL_CORNER):
            return colour
    return BACKGROUND


def png(path, size):
    # Four samples a pixel smooth the rounded corners.
    rows = []
    scale = 512 / size
    for row in range(size):
        line = bytearray([0])
        for column in range(size):
            total = [0, 0, 0, 0]
            for sy in (0.25, 0.75):
                for sx in (0.25, 0.75):
                    colour = colour_at((column + sx) * scale, (row + sy) * scale)
                    if colour:
                        for i in range(3):
                            total[i] += colour[i]
                        total[3] += 255
            covered = total[3] // 255
            line += bytes([total[i] // covered if covered else 0 for i in range(3)])
            line.append(total[3] // 4)
        rows.append(bytes(line))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                     chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b""))


def svg(path):
    def hexed(colour):
        return "#%02X%02X%02X" % colour

    cells = "\n".join(
        f'  <rect x="{x}" y="{y}" width="{side}" height="{side}" rx="{CELL_CORNER}" '
        f'fill="{hexed(colour)}"/>' for x, y, side, colour in CELLS)
    path.write_text(
        '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 512 512">\n'
        f'  <rect width="512" height="512" rx="{CORNER}" fill="{hexed(BACKGROUND)}"/>\n'
        f"{cells}\n</svg>\n", encoding="utf-8")


def main():
    out = pathlib.Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    svg(out / "icon.svg")
    for size in (192, 512):
        png(out / f"icon-{size}.png", size)


if __name__ == "__main__":
    main()
