#!/usr/bin/python3
"""Start-up of the page against a minimal emscripten page built the same way
(one canvas and one textarea), in one headless Chromium: the time from the
start of loading to the frame that shows the first drawn content, as medians
of RUNS alternating loads, and their ratio. The pages of OTHER_BUILD_DIRs
(another version of the program, say) are timed in the same alternation.
Usage: bench/startup/startup_web.py [BUILD_DIR] [RUNS] [OTHER_BUILD_DIR...]
(defaults: build-web, 15)"""

import statistics
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tests" / "e2e" / "web"))
from browser import chromium, page_url, wait_for  # noqa: E402

build = Path(sys.argv[1] if len(sys.argv) > 1 else "build-web")
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 15
pages = {"brindlemax": build / "brindlemax.html", "minimal page": build / "bench" / "minimal_page.html"}
for other in sys.argv[3:]:
    pages[f"brindlemax of {other}"] = Path(other) / "brindlemax.html"

times = {name: [] for name in pages}
with chromium() as driver:
    for _ in range(runs):
        for name, page in pages.items():
            driver.get(page_url(page))
            times[name].append(wait_for(f"the first paint of {name}",
                                        lambda: driver.execute_script("return window.firstPaint")))
medians = {name: statistics.median(values) for name, values in times.items()}
print(f"runs: {runs} each (medians)")
width = max(len(name) for name in pages) + 1
for name, value in medians.items():
    ratio = "" if name == "minimal page" else f"  ratio {value / medians['minimal page']:.2f}"
    print(f"{name + ':':{width}} first paint {value:6.1f} ms{ratio}")
