#!/usr/bin/python3
"""One keystroke into the page's input memo holding 1,000 characters: the
time from the input event to the end of the frame that shows both memos and
the strip updated, as the median of RUNS keystrokes, beside one 60 Hz frame.
Usage: bench/keystroke_web.py [BUILD_DIR] [RUNS]   (defaults: build-web, 50)"""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "tests" / "e2e" / "web"))
sys.path.insert(0, str(Path(__file__).resolve().parent))
from browser import chromium, page_url, wait_for  # noqa: E402
from figures import median  # noqa: E402

build = Path(sys.argv[1] if len(sys.argv) > 1 else "build-web")
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 50

# Types one character as the browser would (the value changes, then the input
# event), then waits for the next frame to be drawn.
KEYSTROKE = """
const done = arguments[arguments.length - 1];
const memo = document.querySelectorAll('textarea')[0];
const start = performance.now();
memo.value += arguments[0];
memo.dispatchEvent(new Event('input'));
const handled = performance.now();
requestAnimationFrame(() => setTimeout(() => done([handled - start, performance.now() - start]), 0));
"""

with chromium() as driver:
    driver.get(page_url(build / "brindlemax.html"))
    wait_for("the window's first paint", lambda: driver.execute_script("return window.firstPaint"))
    driver.execute_script("const memo = document.querySelectorAll('textarea')[0];"
                          "memo.value = 'ПРИВЕТ 2024 '.repeat(84).slice(0, 1000);"
                          "memo.dispatchEvent(new Event('input'));")
    figures = [driver.execute_async_script(KEYSTROKE, "АБВГД12345"[i % 10]) for i in range(runs)]
handled = median(f[0] for f in figures)
shown = median(f[1] for f in figures)
print(f"keystrokes: {runs} (medians), 1,000 characters in the memo")
print(f"conversion of both memos and the strip: {handled:.2f} ms")
print(f"until the frame that shows it:          {shown:.2f} ms (one 60 Hz frame: 16.67 ms)")
