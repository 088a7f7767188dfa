#!/usr/bin/python3
"""The picture of the generator page in the README, taken in headless
Chromium: HELLO at 14 segments in an HT16K33's order as an Arduino array.
Usage: scripts/screenshot_codes_web.py [BUILD_DIR] [OUTPUT]
(defaults: build-web, docs/generator-in-chromium.png)"""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "tests" / "e2e" / "web"))
from browser import chromium, page_url, wait_for  # noqa: E402

build = Path(sys.argv[1] if len(sys.argv) > 1 else "build-web")
output = Path(sys.argv[2] if len(sys.argv) > 2 else "docs/generator-in-chromium.png")
with chromium() as driver:
    driver.set_window_size(1200, 1000)
    driver.get(page_url(build / "brindlemax-codes.html", "?segments=14&profile=ht16k33&format=arduino&text=HELLO"))
    wait_for("the picture", lambda: driver.execute_script(
        "return document.getElementById('picture').dataset.drawn === 'true'"))
    driver.execute_async_script("requestAnimationFrame(() => requestAnimationFrame(arguments[0]))")
    driver.save_screenshot(str(output))
print(output)
