#!/usr/bin/env python3
"""Draws the window icon ICON0: a green 7-segment "8." on a dark rounded
square, at 16, 32, 48 and 64 pixels: for the
toolkit as 32-bit BMP with alpha (resources/icons/ICON0-<size>.bmp), for
desktop installation as PNG (resources/icons/brindlemax-<size>.png), and all four packed into resources/icons/ICON0.ico for a Windows
resource script (needs ImageMagick's convert)."""
import os, struct, subprocess, sys, zlib

GREEN = (0, 255, 34, 255)
DARK = (24, 24, 24, 255)
CLEAR = (0, 0, 0, 0)

def png(path, size, pixels):
    rows = b''.join(b'\0' + bytes(c for px in pixels[y * size:(y + 1) * size] for c in px) for y in range(size))
    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff)
    with open(path, 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', size, size, 8, 6, 0, 0, 0))
                + chunk(b'IDAT', zlib.compress(rows, 9)) + chunk(b'IEND', b''))

def bmp(path, size, pixels):
    """32 bits per pixel, BGRA, rows top-down (negative height)."""
    data = b''.join(bytes((b, g, r, a)) for (r, g, b, a) in pixels)
    header = struct.pack('<IiiHHIIiiII', 40, size, -size, 1, 32, 0, len(data), 2835, 2835, 0, 0)
    with open(path, 'wb') as f:
        f.write(b'BM' + struct.pack('<IHHI', 14 + len(header) + len(data), 0, 0, 14 + len(header)) + header + data)

def draw(size):
    s = size / 64.0
    pixels = [CLEAR] * (size * size)
    radius = 10 * s
    for y in range(size):
        for x in range(size):
            dx = max(radius - x - 0.5, 0, x + 0.5 - (size - radius))
            dy = max(radius - y - 0.5, 0, y + 0.5 - (size - radius))
            if dx * dx + dy * dy <= radius * radius:
                pixels[y * size + x] = DARK
    # Segments as rectangles in the 64-pixel design, scaled.
    t = 6
    bars = [(18, 8, 24, t), (42, 12, t, 20), (42, 36, t, 20), (18, 50, 24, t),
            (12, 36, t, 20), (12, 12, t, 20), (18, 31 - t // 2 + 1, 24, t)]
    dot = (51, 50, 6, 6)
    for (bx, by, bw, bh) in bars + [dot]:
        for y in range(int(by * s), max(int((by + bh) * s), int(by * s) + 1)):
            for x in range(int(bx * s), max(int((bx + bw) * s), int(bx * s) + 1)):
                if 0 <= x < size and 0 <= y < size:
                    pixels[y * size + x] = GREEN
    return pixels

def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')
    out = os.path.join(root, 'resources', 'icons', 'ICON0.ico')
    icons = os.path.join(root, 'resources', 'icons')
    files = []
    for size in (16, 32, 48, 64):
        pixels = draw(size)
        bmp(os.path.join(icons, f'ICON0-{size}.bmp'), size, pixels)
        path = os.path.join(icons, f'brindlemax-{size}.png')
        png(path, size, pixels)
        files.append(path)
    subprocess.run(['convert', *files, out], check=True)
    print(out)

if __name__ == '__main__':
    sys.exit(main())
