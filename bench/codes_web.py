#!/usr/bin/python3
"""A change of a control on the generator page (brindlemax-codes.html): the
time from the change to the end of the frame that shows the new output and
picture, as the median of RUNS changes, beside one 60 Hz frame and beside a
baseline measured in the same run, the same frame waited for after no
change at all. Measured for each format with --font 0-255 at 16 segments
(a format that refuses them shows the program's message instead), and for
one keystroke into a text of 1,000 characters.
Usage: bench/codes_web.py [BUILD_DIR] [RUNS]   (defaults: build-web, 20)"""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "tests" / "e2e" / "web"))
sys.path.insert(0, str(Path(__file__).resolve().parent))
from browser import chromium, page_url, wait_for  # noqa: E402
from figures import median  # noqa: E402

build = Path(sys.argv[1] if len(sys.argv) > 1 else "build-web")
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 20

# Sets a control as the user would (the value changes, then its events) and
# waits for the frame after it to be drawn; with no id, only waits.
CHANGE = """
const done = arguments[arguments.length - 1];
const control = arguments[0] && document.getElementById(arguments[0]);
const start = performance.now();
if (control) {
  control.value = arguments[1];
  control.dispatchEvent(new Event('input', {bubbles: true}));
}
const handled = performance.now();
const picture = document.getElementById('picture');
requestAnimationFrame(() => setTimeout(() => {
  const shown = performance.now() - start;
  const refused = document.getElementById('error').textContent !== '';
  // The picture follows in a task of its own: the frame after it loads.
  const drawn = () => picture.dataset.drawn !== 'false' || !control
      ? requestAnimationFrame(() => done([handled - start, shown, refused, performance.now() - start]))
      : setTimeout(drawn, 1);
  drawn();
}, 0));
"""


def measure(driver, control=None, values=("",)):
    figures = [driver.execute_async_script(CHANGE, control, values[i % len(values)]) for i in range(runs)]
    return (median(f[0] for f in figures), median(f[1] for f in figures), any(f[2] for f in figures),
            median(f[3] for f in figures))


with chromium() as driver:
    driver.get(page_url(build / "brindlemax-codes.html", "?segments=16&font=0-255"))
    wait_for("the page to start", lambda: driver.execute_script("return document.body.dataset.ready"))
    formats = driver.execute_script("return Module.formats().map(f => f.name)")
    baseline = measure(driver)
    print(f"changes: {runs} each (medians), one 60 Hz frame: 16.67 ms")
    print(f"{'baseline (no change)':38} handled {baseline[0]:6.2f} ms, shown {baseline[1]:6.2f} ms")
    print("(handled: the program run and the output set; shown: the frame after; picture: the frame after the")
    print(" picture has loaded)")
    for name in formats:
        # Back and forth between the format and the default one, each
        # change a new run of the program.
        handled, shown, refused, drawn = measure(driver, "option-format", (name, "code"))
        note = " (refused: the program's message shown)" if refused else f", picture {drawn:6.2f} ms"
        print(f"{'--font 0-255, 16 segments, ' + name:38} handled {handled:6.2f} ms, shown {shown:6.2f} ms{note}")
    driver.get(page_url(build / "brindlemax-codes.html", "?segments=16"))
    wait_for("the page to start", lambda: driver.execute_script("return document.body.dataset.ready"))
    text = ("ПРИВЕТ 2024 " * 84)[:1000]
    handled, shown, _, drawn = measure(driver, "text", (text, text[:-1] + "X"))
    print(f"{'a keystroke in 1,000 characters':38} handled {handled:6.2f} ms, shown {shown:6.2f} ms, "
          f"picture {drawn:6.2f} ms")
