#!/usr/bin/python3
"""The page's start-up cut into its phases, beside the minimal page of
startup_web.py, from marks set by a copy of each page (written beside it
and removed after): loading the script (from the page's own script before
it to the program's WebAssembly asked for), compiling and instantiating the
WebAssembly, the runtime's start, main() (to the program's first content
drawn), from there to the frame's animation frame mark, and from that mark
to the first contentful paint. Medians of RUNS alternating loads, in
milliseconds, with each phase's excess over the minimal page's; the pages
of OTHER_BUILD_DIRs (another version of the program, say) join the
alternation.
Usage: bench/startup/phases_web.py [BUILD_DIR] [RUNS] [OTHER_BUILD_DIR...]
(defaults: build-web, 15)"""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tests" / "e2e" / "web"))
sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from browser import chromium, page_url  # noqa: E402
from figures import median  # noqa: E402
from page_paints import first_paints, pages_to_time  # noqa: E402

# (what the page says, what the copy says instead): each sets a mark in
# window.phaseMarks. The page's text must hold every one of them.
MARKS = [
    ("<script>\n", "<script>\nwindow.phaseMarks = {};\n"),
    ("<script src=", "<script>phaseMarks.script = performance.now();</script>\n<script src="),
    ("instantiateWasm: function (imports, receive) {",
     "onRuntimeInitialized: function () { phaseMarks.runtime = performance.now(); },\n"
     "instantiateWasm: function (imports, receive) { phaseMarks.instantiate = performance.now();"),
    ("function (result) { receive(", "function (result) { phaseMarks.compiled = performance.now(); receive("),
    ("window.markPainted = function () {", "window.markPainted = function () { phaseMarks.drawn = performance.now();"),
]
# (phase, from mark, to mark)
PHASES = [
    ("script loaded", "script", "instantiate"),
    ("WebAssembly compiled", "instantiate", "compiled"),
    ("runtime started", "compiled", "runtime"),
    ("main() to content drawn", "runtime", "drawn"),
    ("to the frame's mark", "drawn", "painted"),
    ("to contentful paint", "painted", "contentful"),
    ("whole: contentful paint", None, "contentful"),
]


def marked_copy(page):
    text = page.read_text(encoding="utf-8")
    for said, instead in MARKS:
        if said not in text:
            sys.exit(f"{page}: no {said!r} to set a mark at")
        text = text.replace(said, instead, 1)
    copy = page.with_name(page.stem + "-phases.html")
    copy.write_text(text, encoding="utf-8")
    return copy


runs, pages = pages_to_time(sys.argv[1:], 15)
names = list(pages)
copies = {name: marked_copy(page) for name, page in pages.items()}
phases = {name: {phase: [] for phase, _, _ in PHASES} for name in names}
try:
    with chromium() as driver:
        for run in range(runs):
            for name in names[run % len(names):] + names[:run % len(names)]:
                driver.get(page_url(copies[name]))
                painted, contentful = first_paints(driver, name)
                marks = {**driver.execute_script("return window.phaseMarks"), "painted": painted, "contentful": contentful}
                for phase, start, end in PHASES:
                    phases[name][phase].append(marks[end] - (marks[start] if start else 0))
finally:
    for copy in copies.values():
        copy.unlink(missing_ok=True)

medians = {name: {phase: median(values) for phase, values in phases[name].items()} for name in names}
print(f"runs: {runs} each (medians, ms; in brackets the excess over the minimal page)")
width = max(len(phase) for phase, _, _ in PHASES) + 2
print(" " * width + "".join(f"{name[-22:]:>24}" for name in names))
for phase, _, _ in PHASES:
    cells = []
    for name in names:
        excess = medians[name][phase] - medians["minimal page"][phase]
        cells.append(f"{medians[name][phase]:8.1f}" + ("" if name == "minimal page" else f" ({excess:+5.1f})"))
    print(f"{phase:{width}}" + "".join(f"{cell:>24}" for cell in cells))
