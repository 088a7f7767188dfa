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
examples() makes blocks of command lines and what they print, glyph_sheets()
the glyph sheets, and codes() gives any other function the program's output
to shape (into a Markdown table, say). The lists the documents give (segment
counts, formats, chip profiles, encodings, options) are read from --help and
-h, which the program makes from its rows: help_options() and the functions
after it take them apart, and stop with a message when --help no longer has
the shape they read.
"""

import argparse
import functools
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


@functools.lru_cache(maxsize=None)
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


def glyph_sheet(program, segments):
    """Every built-in glyph drawn by --show, eleven to a row, each under its character."""
    rows = []
    for start in range(0, len(GLYPH_CHARACTERS), GLYPHS_PER_ROW):
        characters = GLYPH_CHARACTERS[start:start + GLYPHS_PER_ROW]
        names = "  " + "      ".join(characters) + "\n"
        rows.append(names + codes(program, "--segments", str(segments), "--show", "--", "".join(characters)))
    return indented("\n".join(rows))


def glyph_sheets(program):
    """The glyph sheet of every segment count --segments takes but the
    default, whose table is the window's own, each under its count."""
    default, counts, _ = help_counts(program)
    return "\n" + "\n".join(f"{count} segments:\n\n{glyph_sheet(program, count)}"
                            for count in counts if count != default) + "\n"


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


def markdown_cell(text):
    return text.replace("|", "\\|")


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
    rows = ["", "| format | what it writes | for example |", "| --- | --- | --- |"]
    for row in help_formats(program):
        example = f"`brindlemax-codes {row['example']}`" if row["example"] else ""
        if row["prints"]:
            example += " prints `" + " ".join(row["prints"]) + "`"
        rows.append(f"| `{row['name']}` | {markdown_cell(row['help'])} | {markdown_cell(example)} |")
    return "\n".join(rows) + "\n\n"


def help_options(program):
    """The options as --help lists them, in its order: for each, its group
    (the heading it stands under), its name, the name of its value ("" for
    none) and its lines of help from the help's text column on, those that
    another table makes keeping their own indentation beyond it."""
    help_text = codes(program, "--help")
    if "\nFormats:\n" not in help_text:
        raise SystemExit("make_docs: --help has no Formats: heading after its options")
    groups = [block.splitlines() for block in help_text[:help_text.index("\nFormats:\n")].split("\n\n")]
    groups = [lines for lines in groups
              if re.match(r"^\w[\w ]*:$", lines[0]) and len(lines) > 1 and lines[1].startswith("  -")]
    # The text column: where every line that goes on with an entry starts.
    column = min((len(line) - len(line.lstrip(" ")) for lines in groups for line in lines[1:]
                  if line.strip() and not line.startswith("  -")), default=None)
    if column is None:
        raise SystemExit("make_docs: --help lists no options in groups")
    options = []
    for lines in groups:
        for line in lines[1:]:
            if line.startswith("  -"):
                # A term too long for the column stands alone on its line.
                fits = len(line) < column or line[column - 1] == " "
                name, _, value = line[2:column if fits else len(line)].strip().partition(" ")
                options.append({"group": lines[0][:-1], "name": name, "value": value,
                                "lines": [line[column:]] if fits and line[column:].strip() else []})
            else:
                options[-1]["lines"].append(line[column:])
    return options


def help_option(program, name):
    """The entry of one option in help_options()."""
    for option in help_options(program):
        if option["name"] == name:
            return option
    raise SystemExit(f"make_docs: --help lists no {name}")


def term(option):
    return option["name"] + (" " + option["value"] if option["value"] else "")


def digest_doc(program, option):
    """The option's line of -h, after its name and value; None for an
    entry -h does not list."""
    for line in codes(program, "-h").splitlines():
        if line.startswith("  " + term(option) + " "):
            return line[2 + len(term(option)):].strip()
    return None


def help_counts(program):
    """The counts --segments takes, as --help words them: the default, every
    count in order, and the words ("7 (default), 14 or 16")."""
    lines = help_option(program, "--segments")["lines"]
    start = next((i for i, line in enumerate(lines) if line.startswith("counts: ")), None)
    if start is None:
        raise SystemExit("make_docs: --segments in --help has no counts: line")
    words = [lines[start][len("counts: "):]]
    for line in lines[start + 1:]:
        if line.endswith("bit 0 first:"):
            break
        words.append(line.strip())
    text = " ".join(words)
    default = re.search(r"(\d+) \(default\)", text)
    if not default:
        raise SystemExit(f"make_docs: --segments' counts in --help mark no default: {text}")
    return int(default.group(1)), [int(count) for count in re.findall(r"\d+", text)], text


def help_profiles(program):
    """The chip profiles as --help lists them under --profile: name, segment
    count, order and note."""
    default = help_counts(program)[0]
    profiles = []
    for line in help_option(program, "--profile")["lines"]:
        indent = len(line) - len(line.lstrip(" "))
        if indent == 2:
            name, order = line.split()
            profiles.append({"name": name, "segments": default, "order": order, "note": []})
        elif indent > 2 and profiles:
            for_count = re.match(r"^\(for --segments (\d+)\)$", line.strip())
            if for_count:
                profiles[-1]["segments"] = int(for_count.group(1))
            else:
                profiles[-1]["note"].append(line.strip())
    if not profiles:
        raise SystemExit("make_docs: --profile in --help lists no profiles")
    return profiles


def profiles_table(program):
    rows = ["", "| profile | for | bit order, highest bit first | what it is |", "| --- | --- | --- | --- |"]
    for profile in help_profiles(program):
        rows.append(f"| `{profile['name']}` | {profile['segments']} segments | `{profile['order']}` "
                    f"| {markdown_cell(' '.join(profile['note']))} |")
    return "\n".join(rows) + "\n\n"


def options_table(program):
    """Every option in --help's groups and order, with its line of -h (an
    entry -h leaves out, such as --, with its line of --help)."""
    rows = ["", "| | option | what it does |", "| --- | --- | --- |"]
    group = None
    for option in help_options(program):
        doc = digest_doc(program, option) or " ".join(line.strip() for line in option["lines"])
        rows.append(f"| {option['group'] if option['group'] != group else ''} | `{term(option)}` "
                    f"| {markdown_cell(doc)} |")
        group = option["group"]
    return "\n".join(rows) + "\n\n"


def segment_counts(program):
    return f"\n`--segments N` takes {help_counts(program)[2]} segments and a point.\n\n"


def segment_layouts(program):
    """Each count's segments, bit 0 first, and where they lie on the digit,
    as --help draws them under --segments."""
    lines = help_option(program, "--segments")["lines"]
    start = next((i for i, line in enumerate(lines) if re.match(r"^\d+ segments, bit 0 first:$", line)), None)
    if start is None:
        raise SystemExit("make_docs: --segments in --help draws no segments")
    drawn = []
    for line in lines[start:]:
        if re.match(r"^\d+ segments, bit 0 first:$", line) and drawn:
            drawn.append("")
        drawn.append(line)
    return "\n" + indented("\n".join(drawn) + "\n") + "\n"


def readme_lists(program):
    """What brindlemax-codes takes, as --help lists it: the segment counts,
    the formats, the chip profiles and the encodings."""
    profiles = {}
    for profile in help_profiles(program):
        profiles.setdefault(profile["segments"], []).append(f"`{profile['name']}`")
    by_count = "; ".join(", ".join(names) + f" for {count} segments" for count, names in profiles.items())
    formats = ", ".join(f"`{row['name']}`" for row in help_formats(program))
    encoding = help_option(program, "--encoding")
    return ("\nWhat brindlemax-codes takes, as its `--help` lists it:\n\n"
            f"- `--segments N`: {help_counts(program)[2]} segments and a point\n"
            f"- `--format FORMAT`: {formats} (each in the manual's "
            "[table of formats](docs/brindlemax-codes.md#formats))\n"
            f"- `--profile NAME`, a driver chip's bit order: {by_count}\n"
            f"- `{term(encoding)}`: {digest_doc(program, encoding) or encoding['lines'][0]}\n\n")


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
    "options": options_table,
    "profiles": profiles_table,
    "segment-counts": segment_counts,
    "segment-layouts": segment_layouts,
    "glyph-sheets": glyph_sheets,
    "readme-lists": readme_lists,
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
