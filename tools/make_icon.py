#!/usr/bin/env python3
"""Draws the game's icon: packaging/icons/element-quiz.svg and a PNG of each size the
desktop's hicolor theme looks for, packaging/icons/<size>/element-quiz.png.

A small periodic table on a dark tile: metals, metalloids and nonmetals in the board's
colours, with one cell ringed as a tapped answer. The SVG and the PNGs come from the same
list of shapes; the PNGs are drawn here, anti-aliased by each pixel's distance to a shape's
edge, so no SVG renderer is needed.
"""
import pathlib
import struct
import sys
import zlib

OUT = pathlib.Path(__file__).resolve().parent.parent / "packaging" / "icons"
NAME = "element-quiz"
SIZES = (16, 22, 24, 32, 48, 64, 128, 256, 512)
CANVAS = 256  # the SVG's units; a PNG of size N scales them by N / CANVAS

# The board's colours (content/ui/Colours.qml).
METAL, METALLOID, NONMETAL, RING = "#0072B2", "#E69F00", "#56B4E9", "#F0E442"
TILE_TOP, TILE_BOTTOM = "#1B3A57", "#0B1826"

# The table's outline by rows: M metal, D metalloid, N nonmetal, . no cell.
ROWS = ("N....N", "MM..DN", "MMMDDN", "MMMMDN")
RINGED = (2, 3)  # row, column of the answered cell
CELL, GAP, CELL_RADIUS = 28, 6, 5
TILE = (8, 8, 240, 240, 44)  # x, y, width, height, corner radius
RING_WIDTH = 6


def rgb(colour):
    return tuple(int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5))


def shapes():
    """(kind, x, y, width, height, radius, colour) in canvas units, drawn in order."""
    columns = len(ROWS[0])
    left = (CANVAS - (columns * CELL + (columns - 1) * GAP)) / 2
    top = (CANVAS - (len(ROWS) * CELL + (len(ROWS) - 1) * GAP)) / 2 + 4
    fills = {"M": METAL, "D": METALLOID, "N": NONMETAL}
    drawn = [("tile",) + TILE + (None,)]
    for r, row in enumerate(ROWS):
        for c, kind in enumerate(row):
            if kind == ".":
                continue
            x, y = left + c * (CELL + GAP), top + r * (CELL + GAP)
            drawn.append(("cell", x, y, CELL, CELL, CELL_RADIUS, fills[kind]))
            if (r, c) == RINGED:
                grow = RING_WIDTH / 2 + 1
                drawn.append(("ring", x - grow, y - grow, CELL + 2 * grow, CELL + 2 * grow,
                              CELL_RADIUS + grow, RING))
    return drawn


def svg():
    x, y, w, h, radius = TILE
    lines = [
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{CANVAS}" height="{CANVAS}" '
        f'viewBox="0 0 {CANVAS} {CANVAS}">',
        '  <defs>',
        f'    <linearGradient id="tile" x1="0" y1="{y}" x2="0" y2="{y + h}" '
        'gradientUnits="userSpaceOnUse">',
        f'      <stop offset="0" stop-color="{TILE_TOP}"/>',
        f'      <stop offset="1" stop-color="{TILE_BOTTOM}"/>',
        '    </linearGradient>',
        '  </defs>',
    ]
    for kind, x, y, w, h, radius, colour in shapes():
        box = f'x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" rx="{radius:g}"'
        if kind == "tile":
            lines.append(f'  <rect {box} fill="url(#tile)"/>')
        elif kind == "cell":
            lines.append(f'  <rect {box} fill="{colour}"/>')
        else:
            lines.append(f'  <rect {box} fill="none" stroke="{colour}" '
                         f'stroke-width="{RING_WIDTH}"/>')
    lines.append('</svg>')
    return "\n".join(lines) + "\n"


def rounded_box_distance(px, py, x, y, w, h, radius):
    """Signed distance from a point to a rounded rectangle's edge (negative inside)."""
    qx = abs(px - (x + w / 2)) - (w / 2 - radius)
    qy = abs(py - (y + h / 2)) - (h / 2 - radius)
    outside = (max(qx, 0) ** 2 + max(qy, 0) ** 2) ** 0.5
    return outside + min(max(qx, qy), 0) - radius


def raster(size):
    scale = size / CANVAS
    pixels = [[0.0, 0.0, 0.0, 0.0] for _ in range(size * size)]  # premultiplied RGBA
    top, bottom = rgb(TILE_TOP), rgb(TILE_BOTTOM)
    for kind, x, y, w, h, radius, colour in shapes():
        reach = RING_WIDTH if kind == "ring" else 1
        x0, y0 = max(0, int((x - reach) * scale)), max(0, int((y - reach) * scale))
        x1 = min(size, int((x + w + reach) * scale) + 2)
        y1 = min(size, int((y + h + reach) * scale) + 2)
        for py in range(y0, y1):
            cy = (py + 0.5) / scale
            if kind == "tile":
                t = min(1.0, max(0.0, (cy - y) / h))
                fill = tuple(top[i] * (1 - t) + bottom[i] * t for i in range(3))
            else:
                fill = rgb(colour)
            for px in range(x0, x1):
                d = rounded_box_distance((px + 0.5) / scale, cy, x, y, w, h, radius)
                if kind == "ring":
                    d = abs(d) - RING_WIDTH / 2
                # A pixel is covered as far as the edge runs through it.
                cover = min(1.0, max(0.0, 0.5 - d * scale))
                if cover <= 0:
                    continue
                p = pixels[py * size + px]
                keep = 1 - cover
                for i in range(3):
                    p[i] = fill[i] * cover + p[i] * keep
                p[3] = cover + p[3] * keep
    rows = []
    for py in range(size):
        row = bytearray()
        for r, g, b, a in pixels[py * size:(py + 1) * size]:
            straight = (r / a, g / a, b / a) if a > 0 else (0, 0, 0)
            row.extend(min(255, int(v * 255 + 0.5)) for v in straight)
            row.append(min(255, int(a * 255 + 0.5)))
        rows.append(bytes(row))
    return rows


def png(size, rows):
    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data)))

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    raw = b"".join(b"\x00" + row for row in rows)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    out = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else OUT
    out.mkdir(parents=True, exist_ok=True)
    (out / f"{NAME}.svg").write_text(svg())
    for size in SIZES:
        folder = out / str(size)
        folder.mkdir(exist_ok=True)
        (folder / f"{NAME}.png").write_bytes(png(size, raster(size)))


if __name__ == "__main__":
    main()
