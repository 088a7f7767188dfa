#!/usr/bin/python3
"""Start-up of the page against a minimal emscripten page built the same way
(one canvas and one textarea), in one headless Chromium: the time from the
start of loading to the frame that shows the first drawn content (its
animation frame callback, which runs before the frame's styles, layout and
paint), and to the browser's first contentful paint (after them), as medians
of RUNS alternating loads, and their ratios; beside them the means of the
middle half of the loads. Chromium gives the contentful paint in whole
multiples of 4 ms, so its median moves in steps of 4 ms (about 0.07 of the
ratio) where the middle half's mean does not. The pages of OTHER_BUILD_DIRs
(another version of the program, say) are timed in the same alternation;
each round starts one page further on, as a load just after a heavier page
is slower.
Usage: bench/startup/startup_web.py [BUILD_DIR] [RUNS] [OTHER_BUILD_DIR...]
(defaults: build-web, 61: one load can take a third longer than the next.
Even with 121 loads, the ratios of two runs can differ by a few hundredths,
and the contentful paint's median by a fifth; compare several runs.)"""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tests" / "e2e" / "web"))
sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from browser import chromium, page_url  # noqa: E402
from figures import median, middle_half_mean, ratio  # noqa: E402
from page_paints import first_paints, pages_to_time  # noqa: E402

runs, pages = pages_to_time(sys.argv[1:], 61)

names = list(pages)
times = {name: [] for name in pages}
contentful = {name: [] for name in pages}
with chromium() as driver:
    for run in range(runs):
        for name in names[run % len(names):] + names[:run % len(names)]:
            driver.get(page_url(pages[name]))
            painted, contentful_paint = first_paints(driver, name)
            times[name].append(painted)
            contentful[name].append(contentful_paint)


def to_minimal(figures, name):
    return "" if name == "minimal page" else f" ratio {ratio(figures[name], figures['minimal page'])}"


print(f"runs: {runs} each (median, and in brackets the mean of the middle half)")
width = max(len(name) for name in pages) + 1
columns = []
for label, measured in (("first paint", times), ("contentful paint", contentful)):
    medians = {name: median(values) for name, values in measured.items()}
    means = {name: middle_half_mean(values) for name, values in measured.items()}
    columns.append((label, medians, means))
for name in names:
    print(f"{name + ':':{width}}" + "".join(
        f"  {label} {medians[name]:6.1f} ms{to_minimal(medians, name):11} ({means[name]:6.1f} ms{to_minimal(means, name):11})"
        for label, medians, means in columns))
