"""The window on the page as a user meets it: points in the window's client
coordinates (as in tests/e2e/window.sh), clicks and keys through
chromedriver, texts read from the control under a point, colours read from
the canvas the window draws on."""

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.action_builder import ActionBuilder

from browser import wait_for

INPUT_MEMO = (600, 40)
CODE_MEMO = (600, 115)
ANODE_BOX = (45, 215)
TOP_BOX = (175, 215)
CHAR_FIELD = (222, 25)
DEC_FIELD = (222, 55)
HEX_FIELD = (222, 85)
BIN_FIELD = (222, 115)
SCROLL_UP = (272, 25)
SCROLL_DOWN = (272, 120)
SCROLL_TROUGH_BELOW_THUMB = (272, 95)
SCROLL_THUMB_AT_TOP = (272, 40)
# Inside the thumb at position 7 and at the last position; the trough
# between is lighter than the thumb.
THUMB_NEAR_TOP = (272, 41)
THUMB_AT_BOTTOM = (272, 101)


def bit_box(bit):
    """The box of bit 0 (segment A) stands on the right, bit 7 (H) on the left."""
    return (273 - 15 * bit, 164)

EDITOR_SEGMENTS = [(73, 25), (110, 63), (110, 138), (73, 175), (35, 138), (35, 63), (73, 100), (124, 184)]
BESIDE_SEGMENT_A = (41, 16)
CELL_ORIGIN = (309, 163)
CELL_STEP = 40
CELL_SEGMENTS = [(18, 6), (29, 17), (29, 40), (18, 51), (7, 40), (7, 17), (18, 28), (33, 53)]


# The window's canvas, as the page's scripts find it.
WINDOW_CANVAS = "document.getElementById('window').firstElementChild.querySelector('canvas')"


def colour_class(r, g, b):
    """The classes of tests/e2e/window.sh: lit, dark and unlit segments."""
    if g >= 150 and r <= 100 and b <= 120:
        return "green"
    if max(r, g, b) <= 40:
        return "black"
    if min(r, g, b) >= 140 and max(r, g, b) <= 220 and max(r, g, b) - min(r, g, b) <= 16:
        return "grey"
    return "other"


def editor_pixels(pattern):
    return {point: "green" if pattern >> k & 1 else "grey" for k, point in enumerate(EDITOR_SEGMENTS)}


def strip_pixels(*patterns):
    expected = {}
    for cell in range(16):
        pattern = patterns[cell] if cell < len(patterns) else 0
        left = CELL_ORIGIN[0] + CELL_STEP * cell
        for k, (x, y) in enumerate(CELL_SEGMENTS):
            expected[(left + x, CELL_ORIGIN[1] + y)] = "green" if pattern >> k & 1 else "black"
    return expected


class Page:
    def __init__(self, driver):
        self.driver = driver

    def origin(self):
        """The client area's top left corner in the viewport."""
        return self.driver.execute_script(
            "const box = document.getElementById('window').firstElementChild.getBoundingClientRect();"
            "return [box.left, box.top];")

    def click(self, point):
        left, top = self.origin()
        actions = ActionBuilder(self.driver)
        actions.pointer_action.move_to_location(int(left + point[0]), int(top + point[1])).click()
        actions.perform()

    def drag(self, start, end):
        left, top = self.origin()
        actions = ActionBuilder(self.driver)
        actions.pointer_action.move_to_location(int(left + start[0]), int(top + start[1])).pointer_down()
        actions.pointer_action.move_to_location(int(left + end[0]), int(top + end[1])).pointer_up()
        actions.perform()

    def wheel(self, point, pixels):
        """Turns the wheel over the point by that many pixels (100 a notch)."""
        from selenium.webdriver.common.actions.wheel_input import ScrollOrigin
        left, top = self.origin()
        origin = ScrollOrigin.from_viewport(int(left + point[0]), int(top + point[1]))
        ActionChains(self.driver).scroll_from_origin(origin, 0, pixels).perform()

    def keys(self, *keys):
        ActionChains(self.driver).send_keys(*keys).perform()

    def chord(self, modifier, key):
        ActionChains(self.driver).key_down(modifier).send_keys(key).key_up(modifier).perform()

    def focused_name(self):
        """What assistive tools call the control with the focus."""
        return self.driver.execute_script(
            "const e = document.activeElement;"
            "return e ? e.getAttribute('aria-label') || (e.labels && e.labels[0] ? e.labels[0].textContent : '') : null;")

    def tab_to(self, name, at_most):
        """Presses Tab until the control of that name has the focus; the
        names of the controls passed on the way, the first included."""
        from selenium.webdriver.common.keys import Keys
        passed = []
        for _ in range(at_most):
            passed.append(self.focused_name())
            self.keys(Keys.TAB)
            if self.focused_name() == name:
                return passed
        raise AssertionError(f"{at_most} presses of Tab passed {passed} and never reached {name!r}")

    def retype(self, point, text):
        from selenium.webdriver.common.keys import Keys
        self.click(point)
        ActionChains(self.driver).key_down(Keys.CONTROL).send_keys("a").key_up(Keys.CONTROL).send_keys(text).perform()

    def paste(self, text):
        """Pastes the text through the clipboard with Ctrl+V where the caret is."""
        self.driver.execute_cdp_cmd("Browser.grantPermissions", {
            "origin": self.driver.execute_script("return location.origin"),
            "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
        error = self.driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "navigator.clipboard.writeText(arguments[0]).then(() => done(null), e => done(String(e)));", text)
        if error:
            raise AssertionError(f"the clipboard refused the text: {error}")
        from selenium.webdriver.common.keys import Keys
        ActionChains(self.driver).key_down(Keys.CONTROL).send_keys("v").key_up(Keys.CONTROL).perform()

    def text_at(self, point):
        left, top = self.origin()
        return self.driver.execute_script(
            "const e = document.elementFromPoint(arguments[0], arguments[1]);"
            "return e && e.value !== undefined ? e.value : null;", left + point[0], top + point[1])

    def checked_at(self, point):
        left, top = self.origin()
        return self.driver.execute_script(
            "let e = document.elementFromPoint(arguments[0], arguments[1]);"
            "if (e && e.tagName === 'LABEL') e = e.querySelector('input');"
            "return e ? e.checked : null;", left + point[0], top + point[1])

    def rgb(self, points):
        """The colour at each point of the window's canvas, as [r, g, b]."""
        rgb = self.driver.execute_script(
            "const canvas = " + WINDOW_CANVAS + ";"
            "const context = canvas.getContext('2d');"
            "return arguments[0].map(p => Array.from(context.getImageData(p[0], p[1], 1, 1).data.slice(0, 3)));",
            [list(p) for p in points])
        return {tuple(p): c for p, c in zip(points, rgb)}

    def colours(self, points):
        """The colour class at each point of the window's canvas."""
        return {p: colour_class(*c) for p, c in self.rgb(points).items()}

    def expect_text(self, what, point, expected):
        def text():
            seen = self.text_at(point)
            return True if seen == expected else None
        try:
            wait_for(what, text)
        except AssertionError:
            raise AssertionError(f"{what}: expected {expected!r}, read {self.text_at(point)!r}")

    def expect_long_text(self, what, point, expected):
        """As expect_text, for texts too long to fetch on every poll: the page
        compares them, and a failure names the first difference."""
        left, top = self.origin()
        script = ("const e = document.elementFromPoint(arguments[0], arguments[1]);"
                  "const seen = e && e.value !== undefined ? e.value : '';"
                  "const expected = arguments[2];"
                  "if (seen === expected) return null;"
                  "let at = 0; while (at < seen.length && seen[at] === expected[at]) ++at;"
                  "return [seen.length, at, seen.substr(at, 20)];")
        self.driver.execute_script("window.expectedText = arguments[0];", expected)
        check = "return (function () {" + script.replace("arguments[2]", "window.expectedText") + "}).apply(null, arguments);"
        try:
            wait_for(what, lambda: self.driver.execute_script(check, left + point[0], top + point[1]) is None)
        except AssertionError:
            seen = self.driver.execute_script(check, left + point[0], top + point[1])
            if seen is None:
                return
            length, at, rest = seen
            raise AssertionError(f"{what}: {length} characters, not {len(expected)}; from {at}: {rest!r}")

    def expect_window_size(self, width, height):
        """The window's content, the status line at its bottom edge, measures
        width x height CSS pixels."""
        seen = self.driver.execute_script(
            "const box = document.getElementById('window').firstElementChild.getBoundingClientRect();"
            "const line = document.querySelector('[role=status]').getBoundingClientRect();"
            "return [box.width, box.height, line.left - box.left, line.right - box.right, line.bottom - box.bottom];")
        if seen != [width, height, 0, 0, 0]:
            raise AssertionError(f"the window measures {seen[0]} x {seen[1]}, not {width} x {height}, or its status "
                                 f"line stands {seen[2:]} from its left, right and bottom edges")

    def expect_status_line(self, text):
        """The status line holds the text for assistive tools, and the
        window's canvas shows it: a grey line along the top of its 20 pixels,
        the text dark and centred under it."""
        seen = self.driver.execute_script(
            "return document.querySelector('[role=status]').textContent;")
        if seen != text:
            raise AssertionError(f"the status line holds {seen!r}, not {text!r}")
        width, height = 960, 260
        line = self.colours([(x, height - 20) for x in (0, width // 2, width - 1)])
        if set(line.values()) != {"grey"}:
            raise AssertionError(f"the status line's top edge on the canvas: {line}")
        dark = self.driver.execute_script(
            "const canvas = " + WINDOW_CANVAS + ";"
            "const band = canvas.getContext('2d').getImageData(0, arguments[0], arguments[1], 19).data;"
            "const columns = [];"
            "for (let i = 0; i < band.length; i += 4)"
            "  if (band[i] < 80 && band[i + 1] < 80 && band[i + 2] < 80) columns.push(i / 4 % arguments[1]);"
            "return columns.length ? [Math.min(...columns), Math.max(...columns)] : null;",
            height - 19, width)
        if not dark or abs((dark[0] + dark[1]) / 2 - width / 2) > 3 or dark[1] - dark[0] < 200:
            raise AssertionError(f"the status line's text on the canvas spans columns {dark}, "
                                 f"not some 300 pixels centred on {width // 2}")

    def expect_memo_edges(self):
        """The canvas draws each memo's sunken edge around its textarea: two
        dark grey rows above it and columns left of it, white below and
        right of it."""
        boxes = self.driver.execute_script(
            "const origin = document.getElementById('window').firstElementChild.getBoundingClientRect();"
            "return Array.from(document.querySelectorAll('textarea'), area => {"
            "  const box = area.getBoundingClientRect();"
            "  return [box.left - origin.left, box.top - origin.top, box.width, box.height]; });")
        if len(boxes) != 2:
            raise AssertionError(f"the page has {len(boxes)} memos, not 2")
        for left, top, width, height in boxes:
            middle_x, middle_y = left + width // 2, top + height // 2
            dark = [(middle_x, top - 1), (middle_x, top - 2), (left - 1, middle_y), (left - 2, middle_y)]
            light = [(middle_x, top + height), (middle_x, top + height + 1),
                     (left + width, middle_y), (left + width + 1, middle_y)]
            seen = self.rgb(dark + light)
            wrong = {p: c for p, c in seen.items()
                     if (p in dark and not (max(c) - min(c) <= 4 and 80 <= c[0] <= 140))
                     or (p in light and min(c) < 250)}
            if wrong:
                raise AssertionError(f"the edge of the memo at {left}, {top} ({width} x {height}) on the canvas: {wrong}")

    def expect_pixels(self, what, expected):
        def faults():
            seen = self.colours(list(expected))
            wrong = {p: seen[p] for p in expected if seen[p] != expected[p]}
            return None if wrong else True
        try:
            wait_for(what, faults)
        except AssertionError:
            seen = self.colours(list(expected))
            raise AssertionError(what + ": " + "; ".join(
                f"{p} {seen[p]}, not {expected[p]}" for p in expected if seen[p] != expected[p]))

    def expect_editor(self, what, pattern, dec, hex_text=None, bin_text=None):
        self.expect_pixels(f"{what}: segments", editor_pixels(pattern))
        self.expect_text(f"{what}: Dec", DEC_FIELD, dec)
        if hex_text is not None:
            self.expect_text(f"{what}: Hex", HEX_FIELD, hex_text)
        if bin_text is not None:
            self.expect_text(f"{what}: Bin", BIN_FIELD, bin_text)
