#!/usr/bin/python3
"""Start-up of the page against a minimal emscripten page built the same way
(one canvas and one textarea), in one headless Chromium: the time from the
start of loading to the frame that shows the first drawn content (its
animation frame callback, which runs before the frame's styles, layout and
paint), and to the browser's first contentful paint (after them), as medians
of RUNS alternating loads, and their ratios. The pages of OTHER_BUILD_DIRs
(another version of the program, say) are timed in the same alternation;
each round starts one page further on, as a load just after a heavier page
is slower.
Usage: bench/startup/startup_web.py [BUILD_DIR] [RUNS] [OTHER_BUILD_DIR...]
(defaults: build-web, 15)"""

import statistics
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tests" / "e2e" / "web"))
from browser import chromium, page_url  # noqa: E402
from page_paints import first_paints, pages_to_time  # noqa: E402

runs, pages = pages_to_time(sys.argv[1:], 15)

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


def ratio(medians, name):
    return "" if name == "minimal page" else f"  ratio {medians[name] / medians['minimal page']:.2f}"


medians = {name: statistics.median(values) for name, values in times.items()}
contentful_medians = {name: statistics.median(values) for name, values in contentful.items()}
print(f"runs: {runs} each (medians)")
width = max(len(name) for name in pages) + 1
for name in names:
    print(f"{name + ':':{width}} first paint {medians[name]:6.1f} ms{ratio(medians, name):12}"
          f"   contentful paint {contentful_medians[name]:6.1f} ms{ratio(contentful_medians, name)}")
