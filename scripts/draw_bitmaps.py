#!/usr/bin/env python3
"""Draws the program's own segment pictures as Windows bitmaps, 32 bits per
pixel with the fourth byte of every pixel 0. Each shape is stored once;
resources/BitmapNames.cpp says which names show it.

    scripts/draw_bitmaps.py      (from anywhere; writes into the project)

The output is committed; run this again only to change a picture.
"""
import os
import struct

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))


def write_bmp(path, rows):
    """rows: top to bottom, each a list of (r, g, b)."""
    height, width = len(rows), len(rows[0])
    pixels = b''.join(bytes((b, g, r, 0)) for row in reversed(rows) for (r, g, b) in row)
    info = struct.pack('<IiiHHIIiiII', 40, width, height, 1, 32, 0, len(pixels), 2835, 2835, 0, 0)
    header = struct.pack('<2sIHHI', b'BM', 14 + len(info) + len(pixels), 0, 0, 14 + len(info))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'wb') as f:
        f.write(header + info + pixels)


def picture(width, height, background, fill):
    """fill(x, y) gives a pixel's colour, or None for the background."""
    return [[fill(x, y) or background for x in range(width)] for y in range(height)]


WHITE = (255, 255, 255)
TEST_GREEN = (0, 200, 0)

# The digit cells' pictures: bright green segments whose tapered ends and
# corners are near-black, so that on the black cell they vanish.
GREEN = (0, 255, 34)
DARK = (12, 12, 12)


def bar(length):
    """A horizontal bar, 5 high: two dark pixels at each end of the top and
    bottom rows, one at each end of the second and fourth rows: pointed ends."""
    taper = {0: 2, 1: 1, 2: 0, 3: 1, 4: 2}
    return picture(length, 5, GREEN, lambda x, y: DARK if x < taper[y] or x >= length - taper[y] else None)


def horizontal_bar():
    return bar(19)


def vertical_bar():
    # The bar turned upright, 5 x 17: the upright gaps are shorter.
    lying = bar(17)
    return [[lying[x][y] for x in range(len(lying))] for y in range(len(lying[0]))]


def dot():
    return picture(4, 4, GREEN, lambda x, y: DARK if x in (0, 3) and y in (0, 3) else None)


SHAPE_FILES = {
    'horizontal': ('bitmaps/cell_bar_horizontal.bmp', horizontal_bar),
    'vertical': ('bitmaps/cell_bar_vertical.bmp', vertical_bar),
    'dot': ('bitmaps/cell_dot.bmp', dot),
}


def test_shape():
    # For the picture button's tests: a 12 x 8 picture on white whose shape
    # is the rectangle x 3..8, y 2..5.
    return picture(12, 8, WHITE, lambda x, y: TEST_GREEN if 3 <= x <= 8 and 2 <= y <= 5 else None)


def main():
    for file, draw in SHAPE_FILES.values():
        write_bmp(os.path.join(ROOT, 'resources', file), draw())
    write_bmp(os.path.join(ROOT, 'tests/ui/pictures/TESTSHAPE.bmp'), test_shape())


if __name__ == '__main__':
    main()
