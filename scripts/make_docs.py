#!/usr/bin/env python3
"""Rewrites the sections of README.md and docs/*.md that brindlemax-codes draws.

A made section lies between two marker lines:

    <!-- made by scripts/make_docs.py: NAME -->
    ...
    <!-- end -->

and holds what SECTIONS[NAME] makes from the program's own output. Each is
made under a fixed locale and terminal width, so the same program gives the
same bytes on every machine.

    scripts/make_docs.py [--program build/brindlemax-codes]           rewrite them
    scripts/make_docs.py --check [--program build/brindlemax-codes]   report the ones that differ

A new section is one function of the program's path returning the section's
text, entered in SECTIONS, and the two marker lines where it belongs:
examples() makes blocks of command lines and what they print, glyph_sheet()
the glyph sheets, and codes() gives any other function the program's output
to shape (into a Markdown table, say).
"""

import argparse
import os
import re
import shlex
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
BEGIN = re.compile(r"^<!-- made by scripts/make_docs\.py: ([\w-]+) -->$")
END = "<!-- end -->"
ENVIRONMENT = {"LC_ALL": "C.UTF-8", "LANG": "C.UTF-8", "COLUMNS": "76"}


def codes(program, *arguments, folder=None):
    """brindlemax-codes' standard output for the arguments, under the fixed
    locale and width, started in folder (by default this one)."""
    environment = {**os.environ, **ENVIRONMENT}
    result = subprocess.run([os.path.abspath(program), *arguments], env=environment, capture_output=True,
                            check=False, cwd=folder)
    if result.returncode != 0:
        raise SystemExit(f"make_docs: {program} {' '.join(arguments)} exited with status "
                         f"{result.returncode}: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout.decode()


def indented(text):
    """Text as a Markdown code block."""
    return "".join("    " + line if line.strip() else line for line in text.splitlines(keepends=True))


def examples(*command_lines):
    """Command lines as typed at a prompt, each followed by what it prints; a
    line whose last word is "> FILE" shows no output (it must still succeed)."""
    def make(program):
        shown = []
        for arguments in command_lines:
            redirect = arguments[-1] if arguments[-1].startswith("> ") else None
            arguments = arguments[:-1] if redirect else arguments
            output = codes(program, *arguments)
            shown.append(" ".join(["$ build/brindlemax-codes", shlex.join(arguments), *([redirect] if redirect else [])])
                         + "\n" + ("" if redirect else output))
        return "\n" + indented("".join(shown)) + "\n"
    return make


# The characters the built-in glyphs cover: printable ASCII, then Ё, the
# Russian alphabet and ё, in the order of their code points.
GLYPH_CHARACTERS = [chr(c) for c in range(0x21, 0x7F)] + [chr(c) for c in range(0x401, 0x452)
                                                          if c in (0x401, 0x451) or 0x410 <= c <= 0x44F]
GLYPHS_PER_ROW = 11


def glyph_sheet(segments):
    """Every built-in glyph drawn by --show, eleven to a row, each under its character."""
    def make(program):
        rows = []
        for start in range(0, len(GLYPH_CHARACTERS), GLYPHS_PER_ROW):
            characters = GLYPH_CHARACTERS[start:start + GLYPHS_PER_ROW]
            names = "  " + "      ".join(characters) + "\n"
            rows.append(names + codes(program, "--segments", str(segments), "--show", "--", "".join(characters)))
        return "\n" + indented("\n".join(rows)) + "\n"
    return make


# The ten digits of a common-anode board's demo, as its vendor writes them.
BOARD_DIGITS = """// Digits 0-9 for the common-anode display
const uint8_t digits[10] = {0xC0, 0xF9, 0xA4, 0xB0, 0x99, 0x92, 0x82, 0xF8, 0x80, 0x90};
"""


def wiring_example(program):
    """A board's table, what --wiring-from learns from it, and the digits
    and capitals of the whole font it then writes."""
    with tempfile.TemporaryDirectory() as folder:
        (Path(folder) / "digits.h").write_text(BOARD_DIGITS, encoding="utf-8")
        report = codes(program, "--wiring-from", "digits.h", folder=folder)
        font = codes(program, "--wiring-from", "digits.h", "--font", "--format", "arduino", "--name", "font",
                     folder=folder)
    shown = ("$ cat digits.h\n" + BOARD_DIGITS + "$ build/brindlemax-codes --wiring-from digits.h\n" + report
             + "$ build/brindlemax-codes --wiring-from digits.h --font --format arduino --name font > font.h\n"
             + "$ grep -E \"'[0-9A-F]'\" font.h\n"
             + "".join(line for line in font.splitlines(keepends=True) if re.search(r"'[0-9A-F]'", line)))
    return "\n" + indented(shown) + "\n"


def help_formats(program):
    """The formats as --help lists them from their rows: name, what it
    writes and its example, as rows of a Markdown table."""
    help_text = codes(program, "--help")
    section = help_text[help_text.index("\nFormats:\n") + len("\nFormats:\n"):].split("\n\n", 1)[0]
    formats = []
    for line in section.splitlines():
        # A name too long for its column stands on a line of its own.
        entry = re.match(r"^  (\S+)(?:\s+(.*))?$", line)
        example = re.match(r"^    \$ brindlemax-codes (.*)$", line)
        if entry:
            formats.append({"name": entry.group(1), "help": entry.group(2) or "", "example": None, "prints": []})
        elif example:
            formats[-1]["example"] = example.group(1)
        elif formats[-1]["example"] is not None:
            formats[-1]["prints"].append(line.strip())
        else:
            formats[-1]["help"] = (formats[-1]["help"] + " " + line.strip()).strip()
    return formats


def formats_table(program):
    def cell(text):
        return text.replace("|", "\\|")

    rows = ["", "| format | what it writes | for example |", "| --- | --- | --- |"]
    for row in help_formats(program):
        example = f"`brindlemax-codes {row['example']}`" if row["example"] else ""
        if row["prints"]:
            example += " prints `" + " ".join(row["prints"]) + "`"
        rows.append(f"| `{row['name']}` | {cell(row['help'])} | {cell(example)} |")
    return "\n".join(rows) + "\n\n"


# A six-digit TM1637 board's own font, as its owner's sketch has it: the
# ten digits, the degree sign and a minus.
TM1637_FONT = """// 0-9, the degree sign and a minus, bit 0 = segment a ... bit 6 = g
const uint8_t SEG_FONT[] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F, 0x63, 0x40};
"""
TM1637_LEARNED = ["--wiring-from", "tm1637.h", "--wiring-chars", "0123456789°-"]
TM1637_MODULE = TM1637_LEARNED + ["--digit-order", "2,1,0,5,4,3", "--merge-dots"]


def module_example(program):
    """The board's table, what --wiring-from learns from it, the C module
    written in that wiring, and the codes it writes for the two texts of the
    sketch (the program's frames of the same texts)."""
    with tempfile.TemporaryDirectory() as folder:
        (Path(folder) / "tm1637.h").write_text(TM1637_FONT, encoding="utf-8")
        report = codes(program, *TM1637_LEARNED, folder=folder)
        codes(program, *TM1637_MODULE, "--format", "c-module", folder=folder)
        frames = [codes(program, *TM1637_MODULE, "--frames", "--digits", "6", "--format", "hex", text, folder=folder)
                  for text in ("t° 21.5", "Привет")]
    shown = ("$ cat tm1637.h\n" + TM1637_FONT + f"$ build/brindlemax-codes {shlex.join(TM1637_LEARNED)}\n" + report
             + f"$ build/brindlemax-codes {shlex.join(TM1637_MODULE + ['--format', 'c-module'])} > segments.h\n"
             + "".join(f"$ build/brindlemax-codes {shlex.join(TM1637_MODULE + ['--frames', '--digits', '6'])} "
                       f"--format hex {shlex.quote(text)}\n{output}"
                       for text, output in zip(("t° 21.5", "Привет"), frames)))
    return "\n" + indented(shown) + "\n"


SECTIONS = {
    "formats": formats_table,
    "glyphs-14": glyph_sheet(14),
    "glyphs-16": glyph_sheet(16),
    "show-example": examples(["--segments", "14", "--show", "Привет 42"],
                             ["--segments", "16", "--format", "svg", "HELLO", "> hello.svg"]),
    "readme-example": examples(["--format", "c", "--name", "hello", "HELLO"]),
    "wiring-example": wiring_example,
    "module-example": module_example,
    "turned-examples": examples(["--rotate", "180", "12"], ["--mirror", "--format", "hex", "12"]),
    "digit-order-examples": examples(
        ["--frames", "--digits", "6", "--format", "hex", "123456"],
        ["--frames", "--digits", "6", "--digit-order", "2,1,0,5,4,3", "--format", "hex", "123456"],
        ["--frames", "--digits", "3", "--digit-order", "1,2,0", "--rotate", "180", "--format", "hex", "12"]),
}


def documents():
    return [ROOT / "README.md", *sorted((ROOT / "docs").glob("*.md"))]


def remade(path, program):
    """The document with each made section remade, and the names of the sections that changed."""
    lines = path.read_text(encoding="utf-8").splitlines(keepends=True)
    out, changed = [], []
    index = 0
    while index < len(lines):
        line = lines[index]
        out.append(line)
        index += 1
        begin = BEGIN.match(line.rstrip("\n"))
        if not begin:
            continue
        name = begin.group(1)
        if name not in SECTIONS:
            raise SystemExit(f"make_docs: {path.relative_to(ROOT)}: no section named {name}")
        end = next((i for i in range(index, len(lines)) if lines[i].rstrip("\n") == END), None)
        if end is None:
            raise SystemExit(f"make_docs: {path.relative_to(ROOT)}: section {name} has no {END}")
        text = SECTIONS[name](program)
        if "".join(lines[index:end]) != text:
            changed.append(name)
        out.append(text)
        index = end
    return "".join(out), changed


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", default=str(ROOT / "build" / "brindlemax-codes"))
    parser.add_argument("--check", action="store_true",
                        help="change nothing; fail naming each section that differs from what the program makes")
    arguments = parser.parse_args()

    stale = []
    for path in documents():
        text, changed = remade(path, arguments.program)
        for name in changed:
            stale.append(f"{path.relative_to(ROOT)}: section {name}")
        if changed and not arguments.check:
            path.write_text(text, encoding="utf-8")
    if arguments.check and stale:
        for section in stale:
            print(f"{section} differs from what the program makes", file=sys.stderr)
        print("make_docs: run scripts/make_docs.py to remake them", file=sys.stderr)
        return 1
    for section in stale:
        print(f"remade {section}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
