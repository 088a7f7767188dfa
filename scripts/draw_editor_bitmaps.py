#!/usr/bin/env python3
"""Draws the segment editor's pictures as Windows bitmaps (32 bits per pixel,
fourth byte 0) on white, each shape once; resources/BitmapNames.cpp maps the
names BITMAP0 to BITMAP15 onto them:

    scripts/draw_editor_bitmaps.py      (from anywhere; writes into the project)

    BITMAP0..2   grey bar 66 x 21 with pointed ends    BITMAP8..10   the same, green
    BITMAP3..6   the grey bar upright, 21 x 66         BITMAP11..14  the same, green
    BITMAP7      grey dot 18 x 19                      BITMAP15      the same, green

White is the background: the picture buttons cut their shape from the colour
of the top left pixel, so no pixel of a shape may be pure white. The output is
committed; run this again only to change a picture.
"""
import os

from draw_bitmaps import ROOT, WHITE, picture, write_bmp

GREY = {'fill': (192, 192, 192), 'edge': (112, 112, 112)}
GREEN = {'fill': (0, 230, 40), 'edge': (0, 120, 20)}


def shaded(width, height, inside, colours):
    """A shape given by inside(x, y), filled, with a one-pixel edge."""
    def pixel(x, y):
        if not inside(x, y):
            return None
        neighbours = ((x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1))
        on_edge = any(not (0 <= nx < width and 0 <= ny < height and inside(nx, ny)) for nx, ny in neighbours)
        return colours['edge'] if on_edge else colours['fill']
    return picture(width, height, WHITE, pixel)


def bar_inside(x, y):
    """The horizontal bar, 66 x 21: full length on the middle row, its ends
    cut at 45 degrees."""
    slant = abs(y - 10)
    return slant <= x <= 65 - slant


def horizontal_bar(colours):
    return shaded(66, 21, bar_inside, colours)


def upright_bar(colours):
    return shaded(21, 66, lambda x, y: bar_inside(y, x), colours)


def dot(colours):
    return shaded(18, 19, lambda x, y: ((x - 8.5) / 8.8) ** 2 + ((y - 9) / 9.3) ** 2 <= 1.0, colours)


def pictures():
    """File name -> picture."""
    result = {}
    for name, colours in (('grey', GREY), ('green', GREEN)):
        result['editor_bar_horizontal_%s.bmp' % name] = horizontal_bar(colours)
        result['editor_bar_vertical_%s.bmp' % name] = upright_bar(colours)
        result['editor_dot_%s.bmp' % name] = dot(colours)
    return result


def main():
    for file, rows in pictures().items():
        write_bmp(os.path.join(ROOT, 'resources', 'bitmaps', file), rows)


if __name__ == '__main__':
    main()
