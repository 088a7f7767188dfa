#!/usr/bin/env python3
"""Draws the program's own segment pictures as Windows bitmaps, 32 bits per
pixel with the fourth byte of every pixel 0, and writes the resource file that
names them.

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


def test_shape():
    # For the picture button's tests: a 12 x 8 picture on white whose shape
    # is the rectangle x 3..8, y 2..5.
    return picture(12, 8, WHITE, lambda x, y: TEST_GREEN if 3 <= x <= 8 and 2 <= y <= 5 else None)


def main():
    write_bmp(os.path.join(ROOT, 'tests/ui/pictures/TESTSHAPE.bmp'), test_shape())


if __name__ == '__main__':
    main()
