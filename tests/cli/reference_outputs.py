#!/usr/bin/env python3
"""brindlemax-codes' outputs over a wide net of option combinations, held
against a committed table of their exit statuses and output digests.

    reference_outputs.py PROGRAM            check against reference_outputs.txt
    reference_outputs.py PROGRAM --write    write the table anew

The table pins what the program writes while its insides move: a line that
differs names the command line, so a change that alters one format's bytes
for one option shows up as that one line. Messages on standard error are not
pinned (their wording may change; their exit status may not).
"""

import hashlib
import itertools
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
TABLE = os.path.join(HERE, "reference_outputs.txt")

ORDERS = {
    7: ["HABCDEFG", "-,A,B,C,D,E,F,G", "A,B,C,D,E,F,G,H,-,-,-,-,-,-,-,-,-"],
    14: ["-,DP,M,L,K,J,I,H,G2,G1,F,E,D,C,B,A", "A,B,C,D,E,F,G1,G2,H,I,J,K,L,M"],
    16: ["DP,M,L,K,J,I,H,G2,G1,F,E,D2,D1,C,B,A2,A1", "A1,A2,B,C,D1,D2,E,F,G1,G2,H,I,J,K,L,M"],
}
PROFILES = {7: ["tm1637", "max7219"], 14: ["kernel", "ht16k33"], 16: []}

# Options alone; each is also tried beside every other in the pair sweep.
EXTRAS = [
    [], ["--anode"], ["--rotate", "180"], ["--mirror"], ["--skip-unknown"],
    ["--merge-dots"], ["--merge-colons"], ["--font"], ["--font", "0-255"], ["--font", "48-57"],
    ["--frames", "--digits", "4"], ["--frames", "--digits", "3", "--reverse-digits"],
    ["--frames", "--digits", "8", "--transpose"], ["--name", "font"], ["--blank-zeros"],
    ["--encoding", "cp1251"], ["--table", "@TABLE"], ["--table", "@TABLE", "--table-cp1251"],
]
PAIR_FORMATS = ["code", "c", "hex", "show", "svg", "arduino", "verilog", "rom", "rom-decimal", "map-seg7"]

# The run-time modules and the chip's digit order, swept after all of the
# above so that its lines keep their places in the table.
MODULE_FORMATS = ["c-module", "micropython-module", "rust-module"]
MODULE_EXTRAS = [
    [], ["--anode"], ["--rotate", "180"], ["--mirror"], ["--merge-dots"],
    ["--merge-colons", "--digit-order", "1,0,2"], ["--chars", "0123 -Ж"], ["--fallback", "-"],
    ["--font", "48-57"], ["--font", "--merge-dots", "--anode"], ["--name", "font"], ["--frames", "--digits", "4"],
    ["--digit-order", "0,0"],
]
DIGIT_ORDER_FORMATS = ["code", "c", "hex", "show", "svg"]
DIGIT_ORDER_EXTRAS = [
    ["--frames", "--digits", "4", "--digit-order", "3,1,2,0"],
    ["--frames", "--digits", "3", "--digit-order", "2,1,0", "--rotate", "180", "--merge-dots"],
    ["--frames", "--digits", "8", "--transpose", "--digit-order", "7,6,5,4,0,1,2,3"],
    ["--frames", "--digits", "4", "--digit-order", "3,2,1"],
]

STDIN = "HELLO, World 12:34.5\nПривет, мир! 3.14\n-0.9~\n"
TEXT = ["Ёж 8.8:", "Zz"]


def table_file(directory):
    """A small table of the window's format, UTF-8, with a Cyrillic row."""
    path = os.path.join(directory, "table.txt")
    with open(path, "w", encoding="utf-8") as out:
        out.write("1~$06,;\n2~$5B,;\nЖ~$76,;\n\\ \\~$00,;\nH~$76,;\n")
    return path


def formats(program):
    """The program's formats in its own order, as -h lists them under
    "Formats:" (names parted by commas, wrapped, up to a blank line)."""
    done = subprocess.run([program, "-h"], capture_output=True, text=True, check=True, timeout=30)
    lines = done.stdout.splitlines()
    if "Formats:" not in lines:
        raise SystemExit(f"{program} -h lists no Formats:")
    listed = []
    for line in lines[lines.index("Formats:") + 1:]:
        if not line.strip():
            break
        listed += [name.strip() for name in line.split(",") if name.strip()]
    if not listed:
        raise SystemExit(f"{program} -h names no format under Formats:")
    return listed


def command_lines(formats):
    unknown = [fmt for fmt in PAIR_FORMATS if fmt not in formats]
    if unknown:
        raise SystemExit(f"the program has no format {', '.join(unknown)}: PAIR_FORMATS names it")
    for segments, fmt, extra in itertools.product((7, 14, 16), formats, EXTRAS):
        yield segments, fmt, extra
    for segments, fmt in itertools.product((7, 14, 16), formats):
        for order in ORDERS[segments]:
            yield segments, fmt, ["--order", order]
        for profile in PROFILES[segments]:
            yield segments, fmt, ["--profile", profile]
    for segments, fmt in itertools.product((7, 14, 16), PAIR_FORMATS):
        for first, second in itertools.combinations(EXTRAS[1:], 2):
            yield segments, fmt, first + second
        for extra in EXTRAS[1:]:
            yield segments, fmt, ["--order", ORDERS[segments][0]] + extra
    for segments, fmt in itertools.product((7, 14, 16), MODULE_FORMATS):
        for extra in MODULE_EXTRAS + [["--order", order] for order in ORDERS[segments]]:
            yield segments, fmt, extra
    for segments, fmt in itertools.product((7, 14, 16), DIGIT_ORDER_FORMATS):
        for extra in DIGIT_ORDER_EXTRAS:
            yield segments, fmt, extra


def run(program, arguments, stdin, table):
    env = dict(os.environ, COLUMNS="72", LANG="C.UTF-8", LC_ALL="C.UTF-8")
    arguments = [table if a == "@TABLE" else a for a in arguments]
    done = subprocess.run([program] + arguments, input=stdin, capture_output=True, env=env, timeout=30)
    return f"{done.returncode} {hashlib.sha256(done.stdout).hexdigest()[:16]}"


def outcomes(program):
    lines = []
    with tempfile.TemporaryDirectory() as directory:
        table = table_file(directory)
        for segments, fmt, extra in command_lines(formats(program)):
            arguments = ["--segments", str(segments), "--format", fmt] + extra
            shown = " ".join(arguments)
            stdin_bytes = STDIN.encode("cp1251" if "cp1251" in extra else "utf-8")
            lines.append(f"{run(program, arguments, stdin_bytes, table)} {shown} <stdin")
            lines.append(f"{run(program, arguments + ['--'] + TEXT, b'', table)} {shown} -- {' '.join(TEXT)}")
    return lines


def main():
    program = sys.argv[1]
    lines = outcomes(program)
    if "--write" in sys.argv[2:]:
        with open(TABLE, "w", encoding="utf-8") as out:
            out.write("\n".join(lines) + "\n")
        print(f"wrote {len(lines)} outcomes to {TABLE}")
        return 0
    with open(TABLE, encoding="utf-8") as reference:
        expected = reference.read().splitlines()
    differing = [(want, got) for want, got in zip(expected, lines) if want != got]
    if len(expected) != len(lines):
        print(f"the table has {len(expected)} command lines, the sweep {len(lines)}: write it anew")
        return 1
    for want, got in differing[:40]:
        print(f"expected {want}\n     got {got}")
    print(f"{len(lines) - len(differing)} passed, {len(differing)} failed")
    return 1 if differing else 0


if __name__ == "__main__":
    sys.exit(main())
