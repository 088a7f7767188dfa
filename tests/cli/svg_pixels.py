#!/usr/bin/env python3
"""brindlemax-codes --format svg as a real renderer draws it: rsvg-convert
turns the picture into a PNG, and the pixel at the centre of each segment
named below is lit red or faint.

    svg_pixels.py BRINDLEMAX_CODES
"""

import struct
import subprocess
import sys
import tempfile
import zlib
from pathlib import Path

LIT = (0xD4, 0x00, 0x00)
UNLIT = (0xF4, 0xDE, 0xDE)

# Cell (row, column) of each segment on a digit's grid, as the picture
# draws it: cells of 16 by 24 units, digits 8 apart and 8 from the edge.
CELLS = {
    7: {"A": (0, 1), "B": (1, 2), "C": (3, 2), "D": (4, 1), "E": (3, 0), "F": (1, 0), "G": (2, 1), "H": (4, 3)},
    14: {"A": (0, 2), "B": (1, 4), "C": (3, 4), "D": (4, 2), "E": (3, 0), "F": (1, 0), "G1": (2, 1), "G2": (2, 3),
         "H": (1, 1), "I": (1, 2), "J": (1, 3), "K": (3, 1), "L": (3, 2), "M": (3, 3), "DP": (4, 5)},
    16: {"A1": (0, 1), "A2": (0, 3), "B": (1, 4), "D1": (4, 1), "G1": (2, 1), "J": (1, 3), "DP": (4, 5)},
}
COLUMNS = {7: 4, 14: 6, 16: 6}

# Arguments, then per segment (row of digits, digit, name): lit or not.
CASES = [
    (["--segments", "14", "1"], {(0, 0, "B"): True, (0, 0, "C"): True, (0, 0, "J"): True, (0, 0, "A"): False,
                                 (0, 0, "G1"): False, (0, 0, "K"): False, (0, 0, "DP"): False}),
    (["--merge-dots", "1.7"], {(0, 0, "B"): True, (0, 0, "H"): True, (0, 0, "A"): False, (0, 1, "A"): True,
                               (0, 1, "G"): False, (0, 1, "H"): False}),
    # Common anode inverts the codes, not the picture.
    (["--segments", "16", "--anode", "1"], {(0, 0, "B"): True, (0, 0, "J"): True, (0, 0, "A1"): False,
                                            (0, 0, "D1"): False}),
    # The kernel's order carries no point: "." lights nothing (and is named
    # on standard error, a character left out but for --skip-unknown).
    (["--segments", "14", "--profile", "kernel", "--skip-unknown", "."], {(0, 0, "DP"): False}),
    (["--frames", "--digits", "2", "--format", "svg"], {(0, 0, "B"): True, (1, 0, "A"): True, (1, 0, "G"): False,
                                                        (1, 1, "A"): False}, "1\n7\n"),
]


def pixels(png):
    """Width, height and rows of (r, g, b) of an 8-bit RGB or RGBA PNG."""
    assert png[:8] == b"\x89PNG\r\n\x1a\n"
    at, data, header = 8, b"", None
    while at < len(png):
        (length,) = struct.unpack(">I", png[at:at + 4])
        kind, body = png[at + 4:at + 8], png[at + 8:at + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            data += body
        at += 12 + length
    width, height, depth, colour = header[:4]
    assert depth == 8 and colour in (2, 6), header
    size = 3 if colour == 2 else 4
    raw = zlib.decompress(data)
    rows, previous, stride = [], bytearray(width * size), width * size
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            a = line[x - size] if x >= size else 0
            b = previous[x]
            c = previous[x - size] if x >= size else 0
            if kind == 1:
                line[x] = (line[x] + a) & 0xFF
            elif kind == 2:
                line[x] = (line[x] + b) & 0xFF
            elif kind == 3:
                line[x] = (line[x] + (a + b) // 2) & 0xFF
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 0xFF
        rows.append([tuple(line[x * size:x * size + 3]) for x in range(width)])
        previous = line
    return rows


def main():
    program = sys.argv[1]
    failures = 0
    with tempfile.TemporaryDirectory() as folder:
        for case in CASES:
            arguments, expected = case[0], case[1]
            text = case[2] if len(case) > 2 else None
            command = [program, "--format", "svg"] + arguments
            run = subprocess.run(command, input=(text or "").encode(), capture_output=True)
            if run.returncode != 0:
                print("FAILED", command, run.stderr.decode())
                failures += 1
                continue
            svg, png = Path(folder) / "p.svg", Path(folder) / "p.png"
            svg.write_bytes(run.stdout)
            subprocess.run(["rsvg-convert", str(svg), "-o", str(png)], check=True)
            image = pixels(png.read_bytes())
            count = 7
            if "--segments" in arguments:
                count = int(arguments[arguments.index("--segments") + 1])
            for (row, digit, name), lit in expected.items():
                cell_row, cell_column = CELLS[count][name]
                x = 8 + digit * (COLUMNS[count] * 16 + 8) + cell_column * 16 + 8
                y = 8 + row * (5 * 24 + 8) + cell_row * 24 + 12
                seen = image[y][x]
                if seen != (LIT if lit else UNLIT):
                    print("FAILED", command, (row, digit, name), "lit" if lit else "unlit", "but", seen)
                    failures += 1
    print("svg pixels:", "ok" if failures == 0 else f"{failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
