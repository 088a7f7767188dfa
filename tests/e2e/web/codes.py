#!/usr/bin/python3
"""The generator page (brindlemax-codes.html) in headless Chromium, held to
the native brindlemax-codes it is compiled from.
Usage: codes.py PAGE NATIVE_PROGRAM STORY"""

import base64
import os
import random
import re
import shlex
import subprocess
import sys
import tempfile
from pathlib import Path
from urllib.parse import quote

from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import Select

from browser import chromium, page_url, wait_for

# Option sets as the link gives them, (name, value) or (name, None) for a
# flag, in the order of the options' table, which the page keeps, and the
# TEXT (None for none): text and font, 7, 14 and 16 segments,
# text and binary formats.
CASES = [
    ([], "HELLO"),
    ([("merge-dots", None), ("format", "c")], "3.14"),
    ([("segments", "14"), ("profile", "ht16k33"), ("format", "arduino"), ("font", "32-126")], None),
    ([("segments", "16"), ("format", "hex")], "Привет, 16!"),
    ([("segments", "16"), ("format", "rom"), ("font", "0-255")], None),
    ([("format", "ihex"), ("font", "0-255")], None),
    ([("anode", None), ("rotate", "180"), ("format", "verilog"), ("font", "48-57")], None),
    ([("format", "rom-decimal"), ("blank-zeros", None)], None),
    ([("segments", "14"), ("format", "map-seg14")], None),
    ([("segments", "16"), ("format", "svg")], "AB"),
    ([("format", "c"), ("frames", None), ("digits", "4"), ("reverse-digits", None)], "12"),
    ([("order", "HABCDEFG"), ("mirror", None), ("format", "python"), ("name", "digits")], "0123"),
    ([("format", "dec")], "12中"),
    ([("merge-dots", None), ("format", "c-module"), ("chars", "0123 -Ж"), ("fallback", "-"),
      ("digit-order", "1,0,2")], None),
    ([("segments", "14"), ("rotate", "180"), ("format", "rust-module")], None),
]


def query_of(options, text):
    parts = [quote(name) if value is None else f"{quote(name)}={quote(value, safe='')}" for name, value in options]
    if text is not None:
        parts.append("text=" + quote(text, safe=""))
    return "?" + "&".join(parts) if parts else ""


def arguments_of(options, text):
    args = []
    for name, value in options:
        args += [f"--{name}"] + ([] if value is None else [value])
    return args + ([] if text is None else [text])


def native(program, args, cwd=None):
    env = {key: value for key, value in os.environ.items() if key not in ("COLUMNS", "LC_ALL", "LC_CTYPE")}
    env["LANG"] = "C.UTF-8"
    return subprocess.run([program] + args, stdin=subprocess.DEVNULL, capture_output=True, env=env, cwd=cwd,
                          check=False)


def open_page(driver, page_file, query=""):
    driver.get(page_url(page_file, query))
    wait_for("the page to start", lambda: driver.execute_script("return document.body.dataset.ready === 'true'"))


def text_of(driver, element_id):
    return driver.execute_script(
        "const e = document.getElementById(arguments[0]); return e.value !== undefined ? e.value : e.textContent;",
        element_id)


def download_bytes(driver):
    """The bytes behind the download link, as a click would save them."""
    encoded = driver.execute_async_script(
        "const done = arguments[arguments.length - 1];"
        "const link = document.getElementById('download');"
        "if (link.hidden || !link.href.startsWith('blob:')) { done(null); return; }"
        "fetch(link.href).then(r => r.arrayBuffer()).then(b => {"
        "  let s = ''; for (const x of new Uint8Array(b)) s += String.fromCharCode(x); done(btoa(s)); });")
    return None if encoded is None else base64.b64decode(encoded)


# Each shape of the program's SVG but its background, in its order: where
# its middle is and its colour.
SVG_SHAPE = re.compile(r'<(rect|line|circle) ([^>]*)/>')


def svg_shapes(svg):
    shapes = []
    for kind, attributes in SVG_SHAPE.findall(svg):
        a = dict(re.findall(r'([\w-]+)="([^"]*)"', attributes))
        if kind == "rect" and a.get("width") == "100%":
            continue
        if kind == "rect":
            x, y = float(a["x"]) + float(a["width"]) / 2, float(a["y"]) + float(a["height"]) / 2
        elif kind == "line":
            x, y = (float(a["x1"]) + float(a["x2"])) / 2, (float(a["y1"]) + float(a["y2"])) / 2
        else:
            x, y = float(a["cx"]), float(a["cy"])
        shapes.append((x, y, a.get("fill") or a.get("stroke")))
    return shapes


# The colours of the page's picture at points of the whole picture, each
# scrolled into the box's view first when it is out of it.
PICTURE_COLOURS = """
const points = arguments[0], done = arguments[arguments.length - 1];
const box = document.getElementById('picture-box'), canvas = document.getElementById('picture');
const frame = () => new Promise(r => requestAnimationFrame(() => requestAnimationFrame(r)));
(async () => {
  const colours = [];
  for (const [x, y] of points) {
    if (x < box.scrollLeft + 2 || x > box.scrollLeft + box.clientWidth - 4 ||
        y < box.scrollTop + 2 || y > box.scrollTop + box.clientHeight - 4) {
      box.scrollLeft = Math.max(0, x - 20);
      box.scrollTop = Math.max(0, y - 20);
      await frame();
    }
    const space = document.getElementById('picture-space').getBoundingClientRect();
    const at = canvas.getBoundingClientRect();
    const ratio = canvas.width / at.width;
    const [r, g, b] = canvas.getContext('2d').getImageData(
        Math.floor((x - (at.left - space.left)) * ratio), Math.floor((y - (at.top - space.top)) * ratio), 1, 1).data;
    colours.push('#' + [r, g, b].map(v => v.toString(16).padStart(2, '0')).join(''));
  }
  done(colours);
})();
"""


def picture_differences(driver, svg):
    """Where the page's picture differs from the program's SVG: each shape's
    middle is drawn in the SVG's colour for it (within a few levels)."""
    shapes = svg_shapes(svg)
    if not shapes:
        label = driver.find_element(By.ID, "picture").get_attribute("aria-label")
        return [] if label.endswith(": 0 digits") else [f"the program draws no digit, the page {label!r}"]
    if driver.execute_script("return document.getElementById('picture').dataset.drawn") != "true":
        return ["the page's picture is not drawn"]
    colours = driver.execute_async_script(PICTURE_COLOURS, [[x, y] for x, y, _ in shapes])
    near = lambda a, b: all(abs(int(a[i:i + 2], 16) - int(b[i:i + 2], 16)) <= 8 for i in (1, 3, 5))
    return [f"the shape at ({x}, {y}) is {seen}, the program's {wanted}"
            for (x, y, wanted), seen in zip(shapes, colours) if not near(seen, wanted)]


def outputs_match(driver, page_file, program):
    failures = []
    for options, text in CASES:
        args = arguments_of(options, text)
        expected = native(program, args)
        if expected.returncode >= 2:
            raise AssertionError(f"the native program refuses {args}: {expected.stderr.decode()}")
        open_page(driver, page_file, query_of(options, text))
        got = download_bytes(driver)
        command = text_of(driver, "command")
        if got != expected.stdout:
            failures.append(f"{args}: the download is {got[:80]!r}, the program writes {expected.stdout[:80]!r}")
        if command != shlex.join(["brindlemax-codes"] + args):
            failures.append(f"{args}: the command line shown is {command!r}")
        shown = text_of(driver, "output")
        binary = any(name == "format" and value in ("rom", "rom-decimal", "map-seg7", "map-seg14")
                     for name, value in options)
        if binary:
            first = " ".join(f"{b:02X}" for b in expected.stdout[:16])
            if not shown.startswith("00000000  " + first):
                failures.append(f"{args}: the hex dump begins {shown[:60]!r}, not with {first!r}")
        elif shown != expected.stdout.decode("utf-8").replace("\r\n", "\n"):
            failures.append(f"{args}: the output box shows {shown[:80]!r}")
        errors = text_of(driver, "error")
        expected_errors = expected.stderr.decode("utf-8").rstrip()
        if errors != expected_errors:
            failures.append(f"{args}: the messages are {errors!r}, the program's {expected_errors!r}")
        print(f"{shlex.join(args)}: {len(got or b'')} bytes")
    if failures:
        raise AssertionError("\n".join(failures))


def query_round_trip(driver, page_file, program):
    query = "?segments=14&profile=ht16k33&format=arduino&font=32-126"
    open_page(driver, page_file, query)
    segments = Select(driver.find_element(By.ID, "option-segments"))
    checks = [("segments", segments.first_selected_option.get_attribute("value"), "14"),
              ("wiring", Select(driver.find_element(By.ID, "wiring-mode")).first_selected_option
               .get_attribute("value"), "profile"),
              ("profile", driver.find_element(By.ID, "option-profile").get_attribute("value"), "ht16k33"),
              ("format", driver.find_element(By.ID, "option-format").get_attribute("value"), "arduino"),
              ("font mode", driver.find_element(By.ID, "mode-font").is_selected(), True),
              ("range", driver.find_element(By.ID, "font-range").get_attribute("value"), "32-126"),
              ("link", driver.execute_script("return location.search"), query)]
    wrong = [f"{what} is {seen!r}, not {wanted!r}" for what, seen, wanted in checks if seen != wanted]
    if wrong:
        raise AssertionError("after opening the link: " + "; ".join(wrong))
    # Changing controls changes the link and the command line.
    driver.find_element(By.ID, "option-anode").click()
    driver.find_element(By.ID, "mode-text").click()
    field = driver.find_element(By.ID, "text")
    field.clear()
    field.send_keys("Hi 'x'")
    wanted = "?segments=14&anode&profile=ht16k33&format=arduino&text=Hi%20%27x%27"
    wait_for("the link after the changes", lambda: driver.execute_script("return location.search") == wanted)
    wanted_command = shlex.join(["brindlemax-codes", "--segments", "14", "--anode", "--profile", "ht16k33",
                                 "--format", "arduino", "Hi 'x'"])
    wait_for("the command line after the changes", lambda: text_of(driver, "command") == wanted_command)
    # The new link, opened afresh, makes the same output.
    before = text_of(driver, "output")
    open_page(driver, page_file, wanted)
    if not driver.find_element(By.ID, "option-anode").is_selected() or text_of(driver, "text") != "Hi 'x'":
        raise AssertionError("the changed link does not restore --anode and the text")
    if text_of(driver, "output") != before or not before:
        raise AssertionError(f"the changed link shows {text_of(driver, 'output')!r}, not {before!r}")
    # A bad value: that control at its default, the program's message shown,
    # the rest kept.
    open_page(driver, page_file, "?segments=9&format=hex&text=12")
    expected = native(program, ["--segments", "9", "--format", "hex", "12"]).stderr.decode().strip()
    if text_of(driver, "error") != expected:
        raise AssertionError(f"a bad --segments shows {text_of(driver, 'error')!r}, not {expected!r}")
    if Select(driver.find_element(By.ID, "option-segments")).first_selected_option.get_attribute("value") != "7":
        raise AssertionError("a bad --segments does not leave the control at its default")
    if text_of(driver, "output") != native(program, ["--format", "hex", "12"]).stdout.decode():
        raise AssertionError(f"after a bad --segments the output is {text_of(driver, 'output')!r}")
    open_page(driver, page_file, "?colour=red&text=1")
    expected = native(program, ["--colour=red"]).stderr.decode().strip()
    if text_of(driver, "error") != expected or text_of(driver, "output") != "$06,\n":
        raise AssertionError(f"an unknown option shows {text_of(driver, 'error')!r} and {text_of(driver, 'output')!r}")


def error_mended(driver, page_file, program):
    open_page(driver, page_file, "?text=12")
    Select(driver.find_element(By.ID, "wiring-mode")).select_by_value("order")
    order = driver.find_element(By.ID, "option-order")
    order.send_keys("HABCDEFX")
    expected = native(program, ["--order", "HABCDEFX", "12"]).stderr.decode().strip()
    wait_for("the program's message for a bad order", lambda: text_of(driver, "error") == expected)
    for element_id in ("output",):
        if text_of(driver, element_id):
            raise AssertionError(f"{element_id} still shows {text_of(driver, element_id)!r} under an error")
    if not driver.find_element(By.ID, "download").get_attribute("hidden"):
        raise AssertionError("the download is offered under an error")
    if driver.find_element(By.ID, "picture").get_attribute("data-drawn") != "none":
        raise AssertionError("the picture is shown under an error")
    order.send_keys("\b", "G")
    mended = native(program, ["--order", "HABCDEFG", "12"]).stdout.decode()
    wait_for("the output once the order is mended", lambda: text_of(driver, "output") == mended)
    if text_of(driver, "error"):
        raise AssertionError(f"the message stays: {text_of(driver, 'error')!r}")
    wait_for("the picture once the order is mended",
             lambda: driver.find_element(By.ID, "picture").get_attribute("data-drawn") == "true")
    drawn = native(program, ["--order", "HABCDEFG", "--format", "svg", "12"]).stdout.decode()
    wrong = picture_differences(driver, drawn)
    if wrong:
        raise AssertionError("the mended picture is not the program's: " + "; ".join(wrong[:5]))


def picture(driver, page_file, program):
    """The picture lights what the program's own SVG of the same codes, or
    of the font's glyph sheet, lights: every shape of it, scrolled into
    view, in its colour."""
    for options, text in [([("segments", "16")], "AB"), ([("segments", "14"), ("rotate", "180"), ("format", "c")],
                                                          "12:30"),
                          ([("anode", None), ("format", "hex"), ("font", "48-57")], None)]:
        open_page(driver, page_file, query_of(options, text))
        wait_for("the picture", lambda: driver.execute_script(
            "return document.getElementById('picture').dataset.drawn === 'true'"))
        svg_options = [o for o in options if o[0] != "format"] + [("format", "svg")]
        expected = native(program, arguments_of(svg_options, text)).stdout.decode()
        wrong = picture_differences(driver, expected)
        if wrong:
            raise AssertionError(f"{options}: the picture is not the program's: " + "; ".join(wrong[:5]))


def from_file_and_linked(driver, page_file, program):
    window_page = Path(page_file).with_name("brindlemax.html")
    if not window_page.is_file():
        raise AssertionError(f"no window page at {window_page}: build the brindlemax target")
    driver.get(page_url(window_page))
    link = wait_for("the window page's link to the generator",
                    lambda: driver.find_elements(By.CSS_SELECTOR, "a[href='brindlemax-codes.html']"))
    link[0].click()
    wait_for("the generator opened from the window page's link",
             lambda: driver.current_url.startswith("file://") and driver.execute_script(
                 "return document.body && document.body.dataset.ready === 'true'"))
    if not driver.current_url.split("?")[0].endswith("/brindlemax-codes.html"):
        raise AssertionError(f"the link opened {driver.current_url}")
    if text_of(driver, "output") != native(program, ["HELLO"]).stdout.decode():
        raise AssertionError(f"the page from file:// shows {text_of(driver, 'output')!r}")
    back = driver.find_element(By.ID, "window-link")
    if back.get_attribute("href").split("/")[-1] != "brindlemax.html":
        raise AssertionError(f"the generator links to {back.get_attribute('href')}")


def table_file(driver, page_file, program):
    """A table chosen from disk or pasted is read by the program's own
    loader: its codes, and its messages for a file that is not UTF-8."""
    cases = [("digits.txt", "1~$77,;\n2~$11,;\n".encode(), "12"),
             ("latin1.txt", "\u00e9~$01,;\n".encode("latin-1"), "1")]
    with tempfile.TemporaryDirectory() as folder:
        for name, content, text in cases:
            Path(folder, name).write_bytes(content)
            expected = native(program, ["--table", name, text], cwd=folder)
            open_page(driver, page_file, "?text=" + text)
            driver.find_element(By.ID, "option-table").send_keys(str(Path(folder, name)))
            wanted = (expected.stdout.decode(), expected.stderr.decode().rstrip())
            wait_for(f"{name} read by the program",
                     lambda: (text_of(driver, "output"), text_of(driver, "error")) == wanted)
            if text_of(driver, "command") != shlex.join(["brindlemax-codes", "--table", name, text]):
                raise AssertionError(f"the command line for {name} is {text_of(driver, 'command')!r}")
        open_page(driver, page_file, "?text=12")
        paste = driver.find_element(By.ID, "option-table-text")
        paste.send_keys("1~$77,;")
        Path(folder, "table.txt").write_text("1~$77,;", encoding="utf-8")
        expected = native(program, ["--table", "table.txt", "12"], cwd=folder)
        wait_for("the pasted table read by the program", lambda: text_of(driver, "output") == expected.stdout.decode())


# The ten digits of a common-anode board's demo, as its C source has them.
LEARNED_TABLE = "const uint8_t digits[] = {0xC0, 0xF9, 0xA4, 0xB0, 0x99, 0x92, 0x82, 0xF8, 0x80, 0x90};\n"


def learning(driver, page_file, program):
    open_page(driver, page_file, "?text=2026")
    Select(driver.find_element(By.ID, "wiring-mode")).select_by_value("learn")
    box = driver.find_element(By.ID, "wiring-table")
    driver.execute_script("arguments[0].value = arguments[1];"
                          "arguments[0].dispatchEvent(new Event('input', {bubbles: true}));", box, LEARNED_TABLE)
    # Under the name the page gives it, as a report may name the file.
    with tempfile.TemporaryDirectory() as folder:
        Path(folder, "my-table.txt").write_text(LEARNED_TABLE, encoding="utf-8")
        report = native(program, ["--wiring-from", "my-table.txt"], cwd=folder)
        learned = native(program, ["--wiring-from", "my-table.txt", "2026"], cwd=folder)
    if report.returncode >= 2:
        raise AssertionError("the native program does not learn the table: " + report.stderr.decode())
    wait_for("the report", lambda: text_of(driver, "wiring-report") == report.stdout.decode())
    wait_for("the output in the learned wiring", lambda: text_of(driver, "output") == learned.stdout.decode())
    # The link follows the output's frame.
    wanted = "wiring=" + quote(LEARNED_TABLE, safe="")
    link = wait_for("the link with the table",
                    lambda: (lambda search: search if wanted in search else None)(
                        driver.execute_script("return location.search")))
    # The link opened afresh learns the same.
    open_page(driver, page_file, link)
    if text_of(driver, "wiring-report") != report.stdout.decode() or text_of(driver, "output") != learned.stdout.decode():
        raise AssertionError(f"the link with the table shows {text_of(driver, 'wiring-report')[:80]!r}")
    # A table with no codes: the program's refusal, and no output.
    with tempfile.TemporaryDirectory() as folder:
        Path(folder, "my-table.txt").write_text("no codes here\n", encoding="utf-8")
        refused = native(program, ["--wiring-from", "my-table.txt", "2026"], cwd=folder)
    driver.execute_script("arguments[0].value = 'no codes here\\n';"
                          "arguments[0].dispatchEvent(new Event('input', {bubbles: true}));",
                          driver.find_element(By.ID, "wiring-table"))
    wait_for("the refusal", lambda: text_of(driver, "error") == refused.stderr.decode().rstrip())
    if refused.returncode != 2 or text_of(driver, "output"):
        raise AssertionError(f"a refused table leaves {text_of(driver, 'output')!r} (the program exits {refused.returncode})")


def paste_into(driver, element_id, text):
    """Sets a text box's text as a paste does, and returns the text the
    box then holds."""
    return driver.execute_script(
        "const box = document.getElementById(arguments[0]); box.value = arguments[1];"
        "box.dispatchEvent(new Event('input', {bubbles: true})); return box.value;", element_id, text)


def shown(driver):
    return driver.execute_script(
        "const busy = document.getElementById('busy');"
        "return {busy: !busy.hidden, report: document.getElementById('wiring-report').textContent,"
        "        output: document.getElementById('output').value, error: document.getElementById('error').textContent,"
        "        command: document.getElementById('command').textContent};")


def _comment_line():
    return "// " + "x" * 76 + "\n"


# Pasted megabytes, into the learning box or as the --table file: random
# characters, which the program refuses, a real table amid a megabyte of
# comments, which it learns, and a --table file of a megabyte, whose rows of
# comments it names; the status the program exits with.
MEGABYTES = [
    ("random", "wiring-table", "".join(chr(random.Random(34).randrange(1, 256)) for _ in range(1 << 20)), 2),
    ("comments", "wiring-table", _comment_line() * 6700 + LEARNED_TABLE + _comment_line() * 6700, 0),
    ("--table", "option-table-text", "2~$11,;\n" * 140000 + _comment_line() * 2, 0),
]


def megabyte_table(driver, page_file, program):
    """A pasted megabyte is learned or refused, or read as the --table
    file, by the page's worker as the native program does, while the page
    takes and shows a keystroke; an answer for the older text is never
    shown."""
    for name, box, table, status in MEGABYTES:
        learning = box == "wiring-table"
        open_page(driver, page_file, "?text=2026")
        if learning:
            Select(driver.find_element(By.ID, "wiring-mode")).select_by_value("learn")
        held = paste_into(driver, box, table)
        if len(held.encode()) <= 1 << 20:
            raise AssertionError(f"{name}: the box holds {len(held.encode())} bytes, not more than a megabyte")
        driver.find_element(By.ID, "text").send_keys("7")
        now = shown(driver)
        if not now["command"].endswith(" 20267"):
            raise AssertionError(f"{name}: the keystroke is not in the command line: {now['command']!r}")
        if not now["busy"] or now["output"] or now["report"] or now["error"]:
            raise AssertionError(f"{name}: while the table is read the page shows {now!r}")
        file, option = ("my-table.txt", "--wiring-from") if learning else ("table.txt", "--table")
        with tempfile.TemporaryDirectory() as folder:
            Path(folder, file).write_bytes(held.encode())
            report = native(program, [option, file], cwd=folder)
            older = native(program, [option, file, "2026"], cwd=folder)
            newer = native(program, [option, file, "20267"], cwd=folder)
            drawn = native(program, [option, file, "--format", "svg", "20267"], cwd=folder)
        if newer.returncode != status:
            raise AssertionError(f"{name}: the native program exits {newer.returncode}: {newer.stderr.decode()[:200]}")
        wanted = {"output": newer.stdout.decode() if status < 2 else "", "error": newer.stderr.decode().rstrip(),
                  "report": "" if not learning else report.stdout.decode() + report.stderr.decode()}
        stale = older.stdout.decode()

        def answered():
            now = shown(driver)
            if stale != newer.stdout.decode() and now["output"] == stale:
                raise AssertionError(f"{name}: the answer for the older text is shown")
            return all(now[key] == value for key, value in wanted.items()) and not now["busy"]
        wait_for(f"{name}: the program's answer for the newer text", answered)
        if status < 2:
            picture = "true" if drawn.returncode < 2 else "none"
            wait_for(f"{name}: the picture {picture}", lambda: driver.execute_script(
                "return document.getElementById('picture').dataset.drawn") == picture)
            if picture == "true" and picture_differences(driver, drawn.stdout.decode()):
                raise AssertionError(f"{name}: the picture is not the program's: "
                                     + "; ".join(picture_differences(driver, drawn.stdout.decode())[:5]))


# The options whose value is one of a fixed set, each with where the native
# program's message for a value it refuses names the values it takes
# ("... (expected 7, 14 or 16)", "--rotate '?' is not 180 (...)").
EXPECTED_LIST = r"\(expected (.*)\)$"
MENU_OPTIONS = {"encoding": EXPECTED_LIST, "segments": EXPECTED_LIST, "profile": EXPECTED_LIST,
                "rotate": r"is not (\S+) \(", "format": EXPECTED_LIST}


def values_taken(program, option, segments=None):
    """The values the native program says the option takes (a --profile's
    for the segment count given), in its order."""
    args = [f"--{option}", "?"] + ([] if segments is None else ["--segments", segments])
    message = native(program, args).stderr.decode().strip()
    found = re.search(MENU_OPTIONS[option], message)
    if not found:
        raise AssertionError(f"the native program's message for {args} names no values: {message!r}")
    return [value for value in re.split(r", | or ", found.group(1)) if value]


def menus(driver):
    return driver.execute_script(
        "return Array.from(document.querySelectorAll(\"select[id^='option-']\")).map(s => ({"
        "  option: s.id.substring('option-'.length), value: s.value,"
        "  entries: Array.from(s.options).map(o => ({value: o.value, label: o.textContent, hidden: o.hidden}))}));")


def shown_run(driver):
    return {"command": text_of(driver, "command"), "error": text_of(driver, "error"), "output": download_bytes(driver)}


def given_values(command, option):
    words = shlex.split(command)
    return [words[i + 1] for i in range(len(words) - 1) if words[i] == f"--{option}"]


def choose(driver, option, value, start):
    """Chooses the menu's value as a click does, and waits for the command
    line to give it, unless it is the value the menu starts at."""
    Select(driver.find_element(By.ID, f"option-{option}")).select_by_value(value)
    wanted = [] if value == start else [value]
    wait_for(f"--{option} {value!r} in the command line",
             lambda: given_values(text_of(driver, "command"), option) == wanted)


def check_run(program, option, value, run, default):
    """What the page shows is what the native program gives for the command
    line it shows, which names the option's value unless it is the
    default."""
    words = shlex.split(run["command"])
    if given_values(run["command"], option) != ([] if default else [value]):
        return [f"--{option} {value}: the command line is {run['command']!r}"]
    expected = native(program, words[1:])
    failures = []
    if run["error"] != expected.stderr.decode().rstrip():
        failures.append(f"{run['command']}: the messages are {run['error']!r}, the program's {expected.stderr!r}")
    if run["output"] != (expected.stdout if expected.returncode < 2 else None):
        failures.append(f"{run['command']}: the download is {(run['output'] or b'')[:60]!r}, "
                        f"the program writes {expected.stdout[:60]!r} (exit status {expected.returncode})")
    return failures


def menus_match(driver, page_file, program):
    """Every option whose value is one of a fixed set is a menu of the values
    the native program takes, in its order, offering a --profile's for the
    segment count chosen; a menu starts at the value the program takes
    without the option, or at none; and each value gives what the program
    gives."""
    open_page(driver, page_file, "?text=12")
    found = {menu["option"]: menu for menu in menus(driver)}
    if sorted(found) != sorted(MENU_OPTIONS):
        raise AssertionError(f"the page has menus for {sorted(found)}, not for {sorted(MENU_OPTIONS)}")
    failures = []
    counts = values_taken(program, "segments")
    taken = {count: values_taken(program, "profile", count) for count in counts}
    for option, menu in found.items():
        values = [entry["value"] for entry in menu["entries"] if entry["value"] != ""]
        if option == "profile":
            # One entry a name, in the order the names first come in the
            # table.
            wanted = []
            for count in counts:
                wanted += [name for name in taken[count] if name not in wanted]
        else:
            wanted = values_taken(program, option)
        if values != wanted:
            failures.append(f"the --{option} menu offers {values}, the program takes {wanted}")
        none = any(entry["value"] == "" for entry in menu["entries"])
        start = menu["value"]
        if (start == "") != none:
            failures.append(f"the --{option} menu starts at {start!r} with entries {menu['entries']}")
        if start != "":
            with_it = native(program, [f"--{option}", start, "12"])
            without = native(program, ["12"])
            if (with_it.stdout, with_it.returncode) != (without.stdout, without.returncode):
                failures.append(f"the --{option} menu starts at {start}, which the program does not take by default")
        failures += check_run(program, option, start, shown_run(driver), default=True)
        for value in values:
            if option == "profile" or value == start:
                continue
            choose(driver, option, value, start)
            failures += check_run(program, option, value, shown_run(driver), default=False)
        if option != "profile":
            choose(driver, option, start, start)
    # The profile menu offers the chips of the count chosen, each labelled
    # with it.
    Select(driver.find_element(By.ID, "wiring-mode")).select_by_value("profile")
    for count in counts:
        choose(driver, "segments", count, found["segments"]["value"])
        profile = next(menu for menu in menus(driver) if menu["option"] == "profile")
        offered = [entry for entry in profile["entries"] if entry["value"] != "" and not entry["hidden"]]
        if sorted(entry["value"] for entry in offered) != sorted(taken[count]):
            failures.append(f"at {count} segments the profile menu offers {offered}, the program takes {taken[count]}")
        for entry in offered:
            if not entry["label"].endswith(f"({count} segments)"):
                failures.append(f"at {count} segments the profile {entry['value']} is labelled {entry['label']!r}")
            choose(driver, "profile", entry["value"], "")
            failures += check_run(program, "profile", entry["value"], shown_run(driver), default=False)
        choose(driver, "profile", "", "")
    # A chip chosen stays chosen at a count it is not for, and the program
    # refuses it.
    moves = [(name, count, other) for count in counts for other in counts for name in taken[count]
             if name not in taken[other]]
    if not moves:
        raise AssertionError(f"no chip is for one segment count and not another: {taken}")
    name, count, other = moves[0]
    choose(driver, "segments", count, found["segments"]["value"])
    choose(driver, "profile", name, "")
    choose(driver, "segments", other, found["segments"]["value"])
    profile = next(menu for menu in menus(driver) if menu["option"] == "profile")
    kept = [entry for entry in profile["entries"] if entry["value"] == name and not entry["hidden"]]
    if profile["value"] != name or not kept:
        failures.append(f"{name}, chosen at {count} segments, is not kept at {other}: {profile}")
    failures += check_run(program, "profile", name, shown_run(driver), default=False)
    if failures:
        raise AssertionError("\n".join(failures))


def segment_counts(driver, page_file, program):
    """The generator's introduction names the segment counts the native
    program takes."""
    counts = values_taken(program, "segments")
    open_page(driver, page_file)
    intro = driver.find_element(By.CSS_SELECTOR, ".intro").text
    listed = re.search(r"\(([0-9, or]+) segments\)", intro)
    if not listed or re.split(r", | or ", listed.group(1)) != counts:
        raise AssertionError(f"the introduction says {intro[:100]!r}; the program takes {counts}")


def labels_are_words(driver, page_file, program):
    """Every control of an option is labelled by the row's words, the option
    it sets shown beside it; no label shown begins with "--"; the groups
    begin with what to make, the display and its wiring, and the format."""
    open_page(driver, page_file)
    seen = driver.execute_script("""
        const rows = Module.options();
        const labels = Array.from(document.querySelectorAll('label, legend')).filter(l => l.offsetParent !== null)
            .map(l => l.textContent.trim());
        const controls = Array.from(document.querySelectorAll("[id^='option-']")).map(c => {
          const label = document.querySelector("label[for='" + c.id + "']");
          const line = c.closest('.row');
          return {id: c.id, label: label ? label.textContent.trim() : null,
                  flags: line ? Array.from(line.querySelectorAll('code.flag')).map(f => f.textContent) : []};
        });
        return {rows: rows.map(r => [r.name, r.label]), labels: labels, controls: controls,
                legends: Array.from(document.querySelectorAll('fieldset:not([hidden]) > legend'))
                    .map(l => l.textContent)};""")
    labels = dict(seen["rows"])
    failures = [f"the label {text!r} begins with --" for text in seen["labels"] if text.startswith("--")]
    if len(seen["controls"]) < 10:
        failures.append(f"only {len(seen['controls'])} option controls: {seen['controls']}")
    for c in seen["controls"]:
        option = "--" + re.sub(r"-text$", "", c["id"][len("option-"):])
        # A file's pasted box is labelled beside the chooser, which has the
        # words.
        pasted = c["id"].endswith("-text")
        if option not in labels:
            failures.append(f"{c['id']} is the control of no option row")
        elif not pasted and (not c["label"] or not c["label"].startswith(labels[option])):
            failures.append(f"{c['id']} is labelled {c['label']!r}, not by the words {labels[option]!r}")
        if option not in c["flags"]:
            failures.append(f"{c['id']} shows {c['flags']} beside it, not {option}")
    wanted = ["What to make", "The display and its wiring", "The format"]
    if seen["legends"][:3] != wanted:
        failures.append(f"the groups begin {seen['legends'][:3]}, not {wanted}")
    if failures:
        raise AssertionError("\n".join(failures))


# Pages a narrow screen must show without scrolling sideways.
NARROW_QUERIES = ["", "?segments=16&font=0-255", "?segments=16&text=" + quote("ПРИВЕТ 2024 " * 84, safe=""),
                  "?frames&digits=8&format=c&text=" + quote("12345678\nABCDEFGH", safe=""),
                  "?wiring-from&segments=14&text=12"]


def narrow_page(driver, page_file, program):
    """At 400 px the groups stack and the document is never wider than the
    viewport, with the glyph editor open too."""
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                           {"width": 400, "height": 900, "deviceScaleFactor": 1, "mobile": False})
    failures = []
    for query in NARROW_QUERIES:
        open_page(driver, page_file, query)
        driver.find_element(By.ID, "glyph-char").send_keys("A")
        wait_for("the editor", lambda: driver.find_elements(By.CSS_SELECTOR, "#glyph-editor [role=button]"))
        widths = driver.execute_script(
            "const groups = Array.from(document.querySelectorAll('fieldset:not([hidden])'))"
            "    .map(g => g.getBoundingClientRect());"
            "return {document: document.documentElement.scrollWidth, viewport: window.innerWidth,"
            "        lefts: [...new Set(groups.map(g => Math.round(g.left)))],"
            "        results: document.getElementById('results').getBoundingClientRect().top,"
            "        controls: document.getElementById('controls').getBoundingClientRect().bottom};")
        if widths["document"] > widths["viewport"]:
            failures.append(f"{query[:60]}: the document is {widths['document']} px wide in {widths['viewport']}")
        if len(widths["lefts"]) != 1 or widths["results"] < widths["controls"]:
            failures.append(f"{query[:60]}: the groups do not stack: {widths}")
    if failures:
        raise AssertionError("\n".join(failures))


def segment_buttons(driver):
    return driver.execute_script(
        "return Array.from(document.querySelectorAll('#glyph-editor [role=button]'))"
        "    .map(b => [b.getAttribute('aria-label'), b.getAttribute('aria-pressed')]);")


def click_segment(driver, name):
    before = text_of(driver, "command")
    driver.find_element(By.CSS_SELECTOR, f"#glyph-editor [aria-label='{name}']").click()
    wait_for(f"the command line after a click on {name}", lambda: text_of(driver, "command") != before)


def table_download(driver):
    return driver.execute_async_script(
        "const done = arguments[arguments.length - 1];"
        "const link = document.getElementById('table-download');"
        "if (link.hidden) { done(null); return; }"
        "fetch(link.href).then(r => r.text()).then(done);")


def check_page_against_native(driver, program, story):
    """The page's download and picture are what the native program gives for
    the command line shown, and the table offered, given as --table instead
    of the --glyph options, writes the same bytes."""
    failures = []
    words = shlex.split(text_of(driver, "command"))[1:]
    expected = native(program, words)
    if download_bytes(driver) != expected.stdout:
        failures.append(f"{story}: the download is not what {words} writes: {expected.stdout[:60]!r}")
    svg_words = [w for i, w in enumerate(words) if w != "--format" and (i == 0 or words[i - 1] != "--format")]
    svg_words = [w for w in svg_words if w not in ("--blank-zeros", "--transpose")]
    text = [] if "--font" in words or not svg_words or svg_words[-1].startswith("-") else [svg_words.pop()]
    drawn = native(program, svg_words + ["--format", "svg"] + text).stdout.decode()
    failures += [f"{story}: {w}" for w in picture_differences(driver, drawn)[:5]]
    table = table_download(driver)
    if table is None:
        failures.append(f"{story}: no table offered")
        return failures
    without = []
    skip = False
    for w in words:
        if skip:
            skip = False
        elif w == "--glyph":
            skip = True
        elif not w.startswith("--glyph="):
            without.append(w)
    with tempfile.TemporaryDirectory() as folder:
        Path(folder, "table.txt").write_text(table, encoding="utf-8")
        from_table = native(program, ["--table", "table.txt"] + without, cwd=folder)
    if from_table.stdout != expected.stdout:
        failures.append(f"{story}: --table with the downloaded table writes {from_table.stdout[:60]!r} "
                        f"{from_table.stderr.decode()[:100]}, not {expected.stdout[:60]!r}")
    return failures


def own_glyph(driver, page_file, program):
    """A character opened from the picture or by typing it shows on a large
    digit of the display's kind, its segments named as the layout names
    them; each click lights or darkens one, and the edit stands in the
    command line, the output, the picture and the table offered, as the
    native program has them; undo takes one edit back, reset all."""
    failures = []
    cases = [("?segments=14&format=hex&text=A7", "7", ["segment F", "segment G1"], "segment A"),
             ("?anode&rotate=180&format=c&text=7", "7", ["segment F"], "point H"),
             ("?segments=16&format=rom&font=48-57", "7", ["segment D1", "segment D2"], "segment A1"),
             ("?segments=16&format=rom-decimal", "0", ["segment G1", "segment G2"], "segment A2")]
    for query, character, lights, darkens in cases:
        open_page(driver, page_file, query)
        if "font=" in query:
            # The glyph sheet: the digit of the character, clicked.
            index = "0123456789".index(character)
            driver.execute_script(
                "const c = document.getElementById('picture'), r = c.getBoundingClientRect();"
                "const l = Module.layouts(), d = l.layouts.find(x => x.count === 16);"
                "const x = l.gap + arguments[0] * (d.width + l.gap) + d.width / 2;"
                "document.getElementById('picture-box').scrollLeft = Math.max(0, x - 40);"
                "const s = c.getBoundingClientRect(), p = document.getElementById('picture-space')"
                "    .getBoundingClientRect();"
                "c.dispatchEvent(new MouseEvent('click', {bubbles: true,"
                "    clientX: p.left + x, clientY: p.top + l.gap + d.height / 2}));", index)
        else:
            driver.find_element(By.ID, "glyph-char").send_keys(character)
        wait_for(f"{query}: the large digit of {character!r}",
                 lambda: text_of(driver, "glyph-char") == character and segment_buttons(driver))
        layout_names = driver.execute_script(
            "const count = Number(new URLSearchParams(location.search).get('segments') || 7);"
            "return Module.layouts().layouts.find(l => l.count === count).names;")
        names = [label.split(" ", 1)[1] for label, _ in segment_buttons(driver)]
        if names != layout_names:
            failures.append(f"{query}: the large digit's segments are {names}, the layout's {layout_names}")
        if segment_buttons(driver)[-1][0] != "point " + layout_names[-1]:
            failures.append(f"{query}: the point is {segment_buttons(driver)[-1][0]!r}")
        plain_command = text_of(driver, "command")
        for name in lights:
            click_segment(driver, name)
        if dict(segment_buttons(driver)).get(darkens) == "true":
            click_segment(driver, darkens)
        pressed = dict(segment_buttons(driver))
        for name in lights:
            if pressed.get(name) != "true":
                failures.append(f"{query}: {name} is not lit after its click: {pressed}")
        if pressed.get(darkens) != "false":
            failures.append(f"{query}: {darkens} is lit: {pressed}")
        glyphs = given_values(text_of(driver, "command"), "glyph")
        lit = [name for name, state in pressed.items() if state == "true"]
        wanted = [character + "=" + ",".join(n for n in layout_names if ("segment " + n) in lit or
                                             ("point " + n) in lit)]
        if glyphs != wanted:
            failures.append(f"{query}: the command line gives --glyph {glyphs}, not {wanted}")
        failures += check_page_against_native(driver, program, query)
        # Undo, one edit at a time, then reset.
        driver.find_element(By.ID, "glyph-undo").click()
        wait_for(f"{query}: one edit undone", lambda: given_values(text_of(driver, "command"), "glyph") != glyphs)
        driver.find_element(By.ID, "glyph-reset").click()
        wait_for(f"{query}: every edit reset", lambda: text_of(driver, "command") == plain_command)
    if failures:
        raise AssertionError("\n".join(failures))


def glyph_link(driver, page_file, program):
    """The link keeps the edits: opened afresh it gives the same command
    line and output, and the editor edits on from them."""
    open_page(driver, page_file, "?segments=16&text=HI")
    driver.find_element(By.ID, "glyph-char").send_keys("I")
    wait_for("the large digit", lambda: segment_buttons(driver))
    click_segment(driver, "segment A1")
    click_segment(driver, "segment A2")
    driver.find_element(By.ID, "glyph-char").clear()
    driver.find_element(By.ID, "glyph-char").send_keys("H")
    wait_for("H on the large digit", lambda: text_of(driver, "glyph-char") == "H")
    click_segment(driver, "segment G1")
    command, output = text_of(driver, "command"), text_of(driver, "output")
    if len(given_values(command, "glyph")) != 2:
        raise AssertionError(f"the command line names {given_values(command, 'glyph')}, not two glyphs")
    link = wait_for("the link with the glyphs", lambda: (lambda search: search if "glyph=" in search else None)(
        driver.execute_script("return location.search")))
    open_page(driver, page_file, link)
    if text_of(driver, "command") != command or text_of(driver, "output") != output:
        raise AssertionError(f"the link {link} gives {text_of(driver, 'command')!r}, not {command!r}")
    if native(program, shlex.split(command)[1:]).stdout != download_bytes(driver):
        raise AssertionError("the restored page's download is not the native program's")
    driver.find_element(By.ID, "glyph-undo").click()
    wait_for("the last edit of the link undone",
             lambda: given_values(text_of(driver, "command"), "glyph") == given_values(command, "glyph")[:1])


def frames_play(driver, page_file, program):
    """With --frames the picture plays the frames one at a time at the delay
    set, pauses, and steps one frame; the output stays the program's."""
    text = "12\n34\n56"
    query = "?frames&digits=2&format=hex&text=" + quote(text, safe="")
    open_page(driver, page_file, query)
    expected = native(program, ["--frames", "--digits", "2", "--format", "hex", text]).stdout
    position = lambda: text_of(driver, "frames-position")
    if driver.find_element(By.ID, "frames-player").get_attribute("hidden") is not None:
        raise AssertionError("no frame player with --frames")
    delay = driver.find_element(By.ID, "frames-delay")
    if (delay.get_attribute("min"), delay.get_attribute("max")) != ("25", "2000"):
        raise AssertionError(f"the delay runs from {delay.get_attribute('min')} to {delay.get_attribute('max')}")
    driver.execute_script("arguments[0].value = '25';", delay)
    driver.find_element(By.ID, "frames-play").click()
    seen = set()
    wait_for("every frame played", lambda: seen.add(position()) or {"frame 1 of 3", "frame 2 of 3",
                                                                     "frame 3 of 3"} <= seen)
    # Paused, the picture holds one row of digits: the frame's.
    driver.find_element(By.ID, "frames-play").click()
    paused = position()
    frame = ["12", "34", "56"][int(paused.split()[1]) - 1]
    wrong = picture_differences(driver, native(program, ["--format", "svg", frame]).stdout.decode())
    if wrong:
        raise AssertionError(f"the paused picture is not {paused}: " + "; ".join(wrong[:5]))
    if driver.find_element(By.ID, "frames-play").get_attribute("aria-pressed") != "false":
        raise AssertionError("the play button stays pressed after its second click")
    for _ in range(10):
        driver.execute_async_script("const done = arguments[0]; setTimeout(done, 30);")
        if position() != paused:
            raise AssertionError(f"paused at {paused}, the picture went on to {position()}")
    driver.find_element(By.ID, "frames-step").click()
    stepped = int(paused.split()[1]) % 3 + 1
    if position() != f"frame {stepped} of 3":
        raise AssertionError(f"a step from {paused} shows {position()}")
    if download_bytes(driver) != expected or text_of(driver, "output") != expected.decode():
        raise AssertionError(f"playing changed the output: {text_of(driver, 'output')!r}")


STORIES = {story.__name__: story for story in (outputs_match, query_round_trip, error_mended, picture,
                                               from_file_and_linked, table_file, learning, megabyte_table,
                                               menus_match, segment_counts, labels_are_words, narrow_page,
                                               own_glyph, glyph_link, frames_play)}


def main():
    page_file, program, story = sys.argv[1], str(Path(sys.argv[2]).resolve()), sys.argv[3]
    if not Path(program).is_file():
        raise SystemExit(f"no native brindlemax-codes at {program}: build it first (cmake --preset default && "
                         "cmake --build build --target brindlemax-codes), or set BRINDLEMAX_NATIVE_CODES")
    with chromium() as driver:
        STORIES[story](driver, page_file, program)
    print(f"{story}: passed")


if __name__ == "__main__":
    main()
