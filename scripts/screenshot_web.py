#!/usr/bin/python3
"""The picture of the page in the README, taken in headless Chromium: the
window with ПРИВЕТ 2024 typed.
Usage: scripts/screenshot_web.py [BUILD_DIR] [OUTPUT]   (defaults: build-web, docs/page-in-chromium.png)"""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "tests" / "e2e" / "web"))
from browser import chromium, page_url, wait_for  # noqa: E402
from page import CODE_MEMO, INPUT_MEMO, Page  # noqa: E402

build = Path(sys.argv[1] if len(sys.argv) > 1 else "build-web")
output = Path(sys.argv[2] if len(sys.argv) > 2 else "docs/page-in-chromium.png")
with chromium() as driver:
    driver.get(page_url(build / "brindlemax.html"))
    wait_for("the window's first paint", lambda: driver.execute_script("return window.firstPaint"))
    page = Page(driver)
    page.click(INPUT_MEMO)
    page.keys("ПРИВЕТ 2024")
    wait_for("the codes", lambda: page.text_at(CODE_MEMO).startswith("$37,$73,"))
    # The next frame shows the strip.
    driver.execute_async_script("requestAnimationFrame(() => requestAnimationFrame(arguments[0]))")
    driver.find_element("id", "window").screenshot(str(output))
print(output)
