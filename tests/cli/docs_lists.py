#!/usr/bin/env python3
"""The lists scripts/make_docs.py reads from --help and -h for README.md and
docs/ are the program's: each held against what the program itself takes
and refuses, so that a change to the help's shape that the reading misses
fails here rather than leaving a short list in the documents.

    docs_lists.py PROGRAM
"""

import importlib.util
import os
import re
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent.parent
found = importlib.util.spec_from_file_location("make_docs", ROOT / "scripts" / "make_docs.py")
make_docs = importlib.util.module_from_spec(found)
found.loader.exec_module(make_docs)


def run(program, *arguments):
    environment = {**os.environ, **make_docs.ENVIRONMENT}
    done = subprocess.run([program, *arguments], env=environment, capture_output=True, check=False)
    return done.returncode, done.stdout.decode(), done.stderr.decode()


def main():
    program = os.path.abspath(sys.argv[1])
    failures = []

    def expect(condition, message):
        if not condition:
            failures.append(message)

    # Every option -h lists, and only those, with "--" beside them.
    digest = make_docs.codes(program, "-h")
    digest_names = [line.split()[0] for line in digest[digest.index("Options:\n"):digest.index("\nFormats:")]
                    .splitlines()[1:] if line.strip()]
    options = make_docs.help_options(program)
    expect([o["name"] for o in options if o["name"] != "--"] == digest_names,
           f"the options read from --help, {[o['name'] for o in options]}, are not -h's, {digest_names}")
    for option in options:
        expect(option["name"] == "--" or make_docs.digest_doc(program, option),
               f"{option['name']}: no line of -h found for it")

    # The counts: each one taken, and the message for a count no layout has
    # names the same counts.
    default, counts, words = make_docs.help_counts(program)
    expect(default == counts[0], f"the default count {default} is not the first of {counts}")
    for count in counts:
        status, out, err = run(program, "--segments", str(count), "8")
        expect(status == 0 and out, f"--segments {count} is refused: {err}")
    unknown = next(n for n in range(1, 100) if n not in counts)
    status, _, err = run(program, "--segments", str(unknown), "8")
    expect(status == 2 and f"(expected {words.replace(' (default)', '')})" in err,
           f"--segments {unknown}: {err.strip()} does not offer {words}")

    # The profiles: each taken for its count, and writing what its order
    # written out writes.
    profiles = make_docs.help_profiles(program)
    expect({p["segments"] for p in profiles} <= set(counts), f"a profile is for no count of {counts}")
    for profile in profiles:
        count = str(profile["segments"])
        # A chip without a point bit draws the "." blank and names it.
        text = ("--format", "hex", "--skip-unknown", "8.")
        by_name = run(program, "--segments", count, "--profile", profile["name"], *text)
        by_order = run(program, "--segments", count, "--order", profile["order"], *text)
        expect(by_name[0] == 0 and by_name == by_order,
               f"--profile {profile['name']} for {count} segments: {by_name} is not --order {profile['order']}'s "
               f"{by_order}")

    # The formats: those -h names, in its order.
    names = [row["name"] for row in make_docs.help_formats(program)]
    listed = re.split(r",\s*", digest[digest.index("\nFormats:\n") + len("\nFormats:\n"):].split("\n\n")[0].strip())
    expect(names == listed, f"the formats read from --help, {names}, are not -h's, {listed}")

    # One drawing of the segments per count, and one glyph sheet per count
    # but the default.
    drawn = re.findall(r"^    (\d+) segments, bit 0 first:$", make_docs.segment_layouts(program), re.M)
    expect([int(n) for n in drawn] == counts, f"the segments drawn are for {drawn}, not {counts}")
    sheets = re.findall(r"^(\d+) segments:$", make_docs.glyph_sheets(program), re.M)
    expect([int(n) for n in sheets] == [n for n in counts if n != default],
           f"the glyph sheets are for {sheets}, not every count but {default} of {counts}")

    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
