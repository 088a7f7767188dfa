#!/usr/bin/python3
"""The end-to-end stories of tests/e2e/, told again for the page in headless
Chromium. Usage: stories.py PAGE STORY"""

import sys

from selenium.webdriver.common.keys import Keys

from browser import chromium, page_url, wait_for
from page import (ANODE_BOX, BESIDE_SEGMENT_A, BIN_FIELD, CHAR_FIELD, CODE_MEMO, DEC_FIELD, EDITOR_SEGMENTS,
                  HEX_FIELD, INPUT_MEMO, SCROLL_DOWN, SCROLL_THUMB_AT_TOP, SCROLL_TROUGH_BELOW_THUMB, SCROLL_UP,
                  THUMB_AT_BOTTOM, THUMB_NEAR_TOP, TOP_BOX, Page, bit_box, editor_pixels, strip_pixels)


CONTACT_LINE = "Brindlemax 1.0 · вопросы и пожелания: brindlemax@example.org"


def typing_converts(page):
    page.expect_pixels("the strip before any conversion", strip_pixels())
    page.click(INPUT_MEMO)
    page.keys("12")
    page.expect_text("the code memo after 12", CODE_MEMO, "$06,$5B,")
    page.expect_pixels("the strip after 12", strip_pixels(0x06, 0x5B))
    page.keys(Keys.END, "Пр")
    page.expect_text("the input memo", INPUT_MEMO, "12Пр")
    page.expect_text("the code memo after 12Пр", CODE_MEMO, "$06,$5B,$37,$73,")
    page.expect_pixels("the strip after 12Пр", strip_pixels(0x06, 0x5B, 0x37, 0x73))
    page.keys(Keys.END, Keys.BACKSPACE, Keys.BACKSPACE, Keys.BACKSPACE)
    page.expect_text("the code memo after erasing", CODE_MEMO, "$06,")
    page.expect_pixels("the strip after erasing", strip_pixels(0x06))
    page.keys(Keys.END, Keys.ENTER, "8")
    page.expect_text("the code memo after a second line", CODE_MEMO, "$06,\n$7F,")
    page.expect_pixels("the strip after a second line", strip_pixels(0x06))
    # Text outside Windows-1251 becomes "?" in the memo itself.
    page.retype(INPUT_MEMO, "1中")
    page.expect_text("the input memo after a character outside the code page", INPUT_MEMO, "1?")
    # An emptied input memo leaves a single line break: every cell dark.
    page.retype(INPUT_MEMO, Keys.DELETE)
    page.expect_text("the code memo after emptying the input", CODE_MEMO, "\n")
    page.expect_pixels("the strip after emptying the input", strip_pixels())


def common_anode(page):
    page.click(INPUT_MEMO)
    page.keys("12")
    page.expect_text("the code memo in common cathode", CODE_MEMO, "$06,$5B,")
    page.click(ANODE_BOX)
    page.expect_text("the code memo in common anode", CODE_MEMO, "$F9,$A4,")
    page.expect_pixels("the strip in common anode", {**strip_pixels(0x06, 0x5B), **editor_pixels(7)})
    page.expect_editor("in common anode", 7, "248", "F8", "11111000")
    page.click(INPUT_MEMO)
    page.keys(Keys.END, "3")
    page.expect_text("the code memo after typing in common anode", CODE_MEMO, "$F9,$A4,$B0,")
    page.expect_pixels("the strip after typing in common anode", strip_pixels(0x06, 0x5B, 0x4F))
    page.click(ANODE_BOX)
    page.expect_text("the code memo back in common cathode", CODE_MEMO, "$06,$5B,$4F,")
    page.expect_editor("back in common cathode", 7, "7", "7", "111")
    page.retype(CODE_MEMO, "$88,")
    page.expect_pixels("the strip after a hand edit", strip_pixels(0x88))


def segment_editor(page):
    page.expect_editor("at start", 7, "7", "7", "111")
    page.click(EDITOR_SEGMENTS[0])
    page.expect_editor("after switching A off", 6, "6")
    page.click(EDITOR_SEGMENTS[6])
    page.expect_editor("after switching G on", 0x46, "70", "46", "1000110")
    page.click(BESIDE_SEGMENT_A)
    page.expect_editor("after a click beside A", 0x46, "70")
    page.click(EDITOR_SEGMENTS[7])
    page.expect_editor("after switching the point on", 0xC6, "198", "C6", "11000110")
    page.retype(DEC_FIELD, "255")
    page.expect_editor("after 255 in Dec", 0xFF, "255", "FF")
    page.retype(DEC_FIELD, "0")
    page.expect_editor("after 0 in Dec", 0, "0")
    page.retype(HEX_FIELD, "3f")
    page.expect_editor("after 3f in Hex", 0x3F, "63", "3F", "111111")
    page.retype(DEC_FIELD, "9999")
    page.expect_editor("after 999 in Dec", 0xE7, "231", "E7", "11100111")
    page.retype(BIN_FIELD, "1")
    page.expect_editor("after 1 in Bin", 0x01, "1", "1", "1")
    page.retype(CHAR_FIELD, "0")
    page.expect_editor("after 0 in Char", 0x30, "48", "30", "110000")


def bit_boxes(page):
    page.expect_editor("at start", 7, "7")
    boxes = [page.checked_at(bit_box(bit)) for bit in range(8)]
    if boxes != [True, True, True, False, False, False, False, False]:
        raise AssertionError(f"the bit boxes at start: {boxes}")
    page.click(bit_box(7))
    page.expect_editor("after the point's box", 0x87, "135", "87", "10000111")
    page.click(bit_box(0))
    page.expect_editor("after A's box", 0x86, "134", "86", "10000110")
    page.click(EDITOR_SEGMENTS[1])
    wait_for("B's box to follow its segment", lambda: page.checked_at(bit_box(1)) is False)


def scroll_bar(page):
    page.expect_editor("at start", 7, "7")
    page.expect_pixels("the thumb near the top of the trough", {THUMB_NEAR_TOP: "grey", THUMB_AT_BOTTOM: "other"})
    page.click(SCROLL_DOWN)
    page.expect_editor("after the down arrow", 8, "8")
    page.click(SCROLL_UP)
    page.expect_editor("after the up arrow", 7, "7")
    # A notch of the wheel moves three lines, as on Qt's bars.
    page.wheel(SCROLL_DOWN, 100)
    page.expect_editor("after a notch of the wheel down", 10, "10")
    page.wheel(SCROLL_DOWN, -100)
    page.expect_editor("after a notch of the wheel up", 7, "7")
    page.click(SCROLL_TROUGH_BELOW_THUMB)
    page.expect_editor("after a page down", 39, "39")
    # The thumb dragged to the bottom of the trough: the last position.
    page.retype(DEC_FIELD, "0")
    page.expect_editor("after 0 in Dec", 0, "0")
    page.drag(SCROLL_THUMB_AT_TOP, (SCROLL_THUMB_AT_TOP[0], SCROLL_THUMB_AT_TOP[1] + 200))
    page.expect_editor("after dragging the thumb down", 0xFF, "255", "FF")
    page.expect_pixels("the thumb at the bottom of the trough", {THUMB_NEAR_TOP: "other", THUMB_AT_BOTTOM: "grey"})
    page.click(ANODE_BOX)
    page.expect_editor("in common anode", 0xFF, "0")
    page.click(SCROLL_DOWN)
    page.expect_editor("after a step down in common anode", 0xFE, "1")


# A megabyte pasted into the input memo: lines of Cyrillic, Latin, digits and
# a character outside Windows-1251, which the memo shows as "?".
PASTED_LINE = "Привет, world 2024 中"
PASTED_LINES = 48000


def megabyte_paste(page):
    page.retype(INPUT_MEMO, PASTED_LINE)
    page.expect_text("the input memo with one line", INPUT_MEMO, PASTED_LINE.replace("中", "?"))
    line_codes = wait_for("the codes of one line", lambda: page.text_at(CODE_MEMO))
    pasted = "\n".join([PASTED_LINE] * PASTED_LINES)
    page.retype(INPUT_MEMO, Keys.DELETE)
    page.expect_text("the emptied input memo", INPUT_MEMO, "")
    page.paste(pasted)
    page.expect_long_text("the input memo after the paste", INPUT_MEMO, pasted.replace("中", "?"))
    page.expect_long_text("the code memo after the paste", CODE_MEMO, "\n".join([line_codes] * PASTED_LINES))
    # The page still answers keys: one more character at the very end.
    page.chord(Keys.CONTROL, Keys.END)
    page.keys("1")
    page.expect_long_text("the code memo after a key typed behind the paste", CODE_MEMO,
                          "\n".join([line_codes] * PASTED_LINES) + "$06,")


def segment_keys(page):
    """The segments of the large digit are reached with Tab, after the
    controls, in reading order, and switched with Space or Enter."""
    page.expect_editor("at start", 7, "7")
    page.click(BIN_FIELD)
    focused = page.tab_to("сегмент A", 20)
    page.keys(Keys.SPACE)
    page.expect_editor("after Space on segment A", 6, "6", "6", "110")
    if page.focused_name() != "сегмент A":
        raise AssertionError(f"after Space the focus is on {page.focused_name()!r}, not on segment A")
    page.keys(Keys.ENTER)
    page.expect_editor("after Enter on segment A", 7, "7")
    page.keys(Keys.TAB)
    if page.focused_name() != "сегмент F":
        raise AssertionError(f"the Tab after segment A reaches {page.focused_name()!r}, not segment F")
    page.keys(Keys.SPACE)
    page.expect_editor("after Space on segment F", 0x27, "39", "27", "100111")
    wait_for("F's box to follow its segment", lambda: page.checked_at(bit_box(5)) is True)
    if focused != ["Bin", "Код"] + [f"бит {bit}, {segment}" for bit, segment in enumerate(
            ["сегмент A", "сегмент B", "сегмент C", "сегмент D", "сегмент E", "сегмент F", "сегмент G", "точка H"])]:
        raise AssertionError(f"Tab from the Bin field went through {focused}")


def stay_on_top(page):
    wait_for("the stay-on-top box checked at start", lambda: page.checked_at(TOP_BOX) is True)
    page.click(TOP_BOX)
    wait_for("the stay-on-top box unchecked", lambda: page.checked_at(TOP_BOX) is False)


STORIES = {story.__name__: story for story in (typing_converts, common_anode, segment_editor, bit_boxes, scroll_bar,
                                                megabyte_paste, stay_on_top, segment_keys)}


def info_box(driver, page_file):
    driver.get(page_url(page_file, "?/ih"))
    text = wait_for("the information box", lambda: driver.execute_script(
        "const box = document.querySelector('[role=dialog]');"
        "return box && [box.getAttribute('aria-label'), box.querySelector('.info-box-text').textContent];"))
    if text != ["HiAsm Info", "Сделано в HiAsm."]:
        raise AssertionError(f"the information box says {text}")
    if driver.execute_script("return document.querySelector('textarea')") is not None:
        raise AssertionError("the window opened beside the information box")
    driver.find_element("css selector", "[role=dialog] button").click()
    wait_for("the information box to close", lambda: driver.execute_script(
        "return document.querySelector('[role=dialog]') === null"))


def main():
    page_file, story = sys.argv[1], sys.argv[2]
    with chromium() as driver:
        if story == "info_box":
            info_box(driver, page_file)
        else:
            # A query string other than the switch opens the window, as a
            # stray argument does on the command line.
            driver.get(page_url(page_file, "?stray" if story == "stay_on_top" else ""))
            page = Page(driver)
            wait_for("the window's first paint", lambda: driver.execute_script("return window.firstPaint"))
            page.expect_window_size(960, 260)
            page.expect_status_line(CONTACT_LINE)
            page.expect_memo_edges()
            STORIES[story](page)
        errors = [entry["message"] for entry in driver.get_log("browser") if entry["level"] == "SEVERE"]
        if errors:
            raise AssertionError(f"the page's console reports errors: {errors}")
    print(f"web {story}: ok")


if __name__ == "__main__":
    main()
