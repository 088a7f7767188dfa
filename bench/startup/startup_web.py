#!/usr/bin/python3
"""Start-up of the page against a minimal emscripten page built the same way
(one canvas and one textarea), in one headless Chromium: the time from the
start of loading to the frame that shows the first drawn content, as medians
of RUNS alternating loads, and their ratio.
Usage: bench/startup/startup_web.py [BUILD_DIR] [RUNS]   (defaults: build-web, 15)"""

import statistics
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tests" / "e2e" / "web"))
from browser import chromium, page_url, wait_for  # noqa: E402

build = Path(sys.argv[1] if len(sys.argv) > 1 else "build-web")
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 15
pages = {"brindlemax": build / "brindlemax.html", "minimal page": build / "bench" / "minimal_page.html"}

times = {name: [] for name in pages}
with chromium() as driver:
    for _ in range(runs):
        for name, page in pages.items():
            driver.get(page_url(page))
            times[name].append(wait_for(f"the first paint of {name}",
                                        lambda: driver.execute_script("return window.firstPaint")))
medians = {name: statistics.median(values) for name, values in times.items()}
print(f"runs: {runs} each (medians)")
for name, value in medians.items():
    print(f"{name + ':':14} first paint {value:.1f} ms")
print(f"ratio: {medians['brindlemax'] / medians['minimal page']:.2f}")
