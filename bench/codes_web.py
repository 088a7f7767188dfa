#!/usr/bin/python3
"""A change of a control on the generator page (brindlemax-codes.html): the
time from the change to the frame that shows the new output ("shown": the
benchmark's own requestAnimationFrame callback in the frame that paints the
output) and to the frame that shows the picture (the same frame when the
page draws it with the output; for a page whose picture loads later, the
frame after it has loaded), as the median of RUNS changes,
beside one 60 Hz frame and beside a baseline measured in the same run, the
same frame waited for after no change at all. Measured for each format with
--font 0-255 at 16 segments (a format that refuses them shows the program's
message instead), and for one keystroke into a text of 1,000 characters.
Then a table pasted into the learning box, a megabyte (a real 10-digit
table amid comments) beside a table of a kilobyte (the baseline): the
longest gap between two frames from the paste until the report, output and
picture are shown (the longest task on the page's main thread, the browser's
own layout of the pasted text included), the time the paste's handler takes
and the time until all is shown, each the median of PASTES pastes; and,
beside them, the longest gap when the megabyte is only set into the box,
with no handler run: what the browser's textarea costs alone, and the time
setting its text takes.
Usage: bench/codes_web.py [BUILD_DIR] [RUNS] [PASTES]   (defaults: build-web, 20, 5)"""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "tests" / "e2e" / "web"))
sys.path.insert(0, str(Path(__file__).resolve().parent))
from browser import chromium, page_url, wait_for  # noqa: E402
from figures import median  # noqa: E402

build = Path(sys.argv[1] if len(sys.argv) > 1 else "build-web")
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 20
pastes = int(sys.argv[3]) if len(sys.argv) > 3 else 5

# Sets a control as the user would (the value changes, then its events) and
# waits for the frame after it to be drawn; with no id, only waits.
CHANGE = """
const done = arguments[arguments.length - 1];
const control = arguments[0] && document.getElementById(arguments[0]);
const start = performance.now();
// Marked as to come: a page that draws its picture with the output marks it
// drawn before its frame.
if (control)
  document.getElementById('picture').dataset.drawn = 'false';
if (control) {
  control.value = arguments[1];
  control.dispatchEvent(new Event('input', {bubbles: true}));
}
const handled = performance.now();
const picture = document.getElementById('picture');
// Registered after the page's own callback, which sets the picture's task
// going after this frame: this one runs before that task.
requestAnimationFrame(() => {
  const shown = performance.now() - start;
  const refused = document.getElementById('error').textContent !== '';
  // A picture drawn with the output is shown in the same frame.
  if (picture.dataset.drawn !== 'false' && control) {
    done([handled - start, shown, refused, shown]);
    return;
  }
  // One that follows in a task of its own: the frame after it loads.
  const drawn = () => picture.dataset.drawn !== 'false' || !control
      ? requestAnimationFrame(() => done([handled - start, shown, refused, performance.now() - start]))
      : setTimeout(drawn, 1);
  setTimeout(drawn, 0);
});
"""

# Pastes arguments[0] into the learning box in a task of its own and, from
# the frame before it, follows the frames until the report, the output and
# the picture are shown (or, with arguments[1], until the frame after the
# text is set, no input event sent), and three frames more.
PASTE = """
const done = arguments[arguments.length - 1];
const table = arguments[0], eventless = arguments[1];
const box = document.getElementById('wiring-table');
const busy = document.getElementById('busy');
let last = 0, longest = 0, start = 0, handled = 0, shown = 0, after = 0;
const finished = () => eventless || !(busy && !busy.hidden) &&
    document.getElementById('picture').dataset.drawn !== 'false';
const frame = now => {
  if (last)
    longest = Math.max(longest, now - last);
  last = now;
  if (start && !shown && finished())
    shown = performance.now() - start;
  if (shown && ++after > 3) {
    done([longest, handled, shown]);
    return;
  }
  if (!start)
    setTimeout(() => {
      start = performance.now();
      box.value = table;
      if (!eventless)
        box.dispatchEvent(new Event('input', {bubbles: true}));
      handled = performance.now() - start;
    }, 0);
  requestAnimationFrame(frame);
};
requestAnimationFrame(frame);
"""
# The ten digits of a common-anode board's demo amid comments.
DIGITS = "const uint8_t digits[] = {0xC0, 0xF9, 0xA4, 0xB0, 0x99, 0x92, 0x82, 0xF8, 0x80, 0x90};\n"
COMMENT = "// " + "x" * 76 + "\n"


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

    driver.get(page_url(build / "brindlemax-codes.html", "?text=2026"))
    wait_for("the page to start", lambda: driver.execute_script("return document.body.dataset.ready"))
    driver.execute_script("const mode = document.getElementById('wiring-mode'); mode.value = 'learn';"
                          "mode.dispatchEvent(new Event('change', {bubbles: true}));")
    half = COMMENT * ((1 << 19) // len(COMMENT))
    # Each paste differs from the one before, so that each is a change.
    tables = {"a 1 KB table (baseline)": [COMMENT * 11 + DIGITS + "//" + "x" * i for i in range(pastes)],
              "a 1 MB table": [half + DIGITS + half + "//" + "x" * i for i in range(pastes)]}
    print(f"pastes into the learning box: {pastes} each (medians)")
    for what, texts in tables.items():
        figures = [driver.execute_async_script(PASTE, t, False) for t in texts]
        longest, handled, shown = (median(f[i] for f in figures) for i in range(3))
        print(f"{what:38} longest frame gap {longest:7.1f} ms, handled {handled:6.1f} ms, all shown {shown:7.1f} ms")
    figures = [driver.execute_async_script(PASTE, t, True) for t in tables["a 1 MB table"]]
    print(f"{'a 1 MB table set, no handler run':38} longest frame gap {median(f[0] for f in figures):7.1f} ms, "
          f"set {median(f[1] for f in figures):6.1f} ms")
