#!/usr/bin/python3
"""The window page as assistive tools meet it, in headless Chromium.
Usage: accessibility.py PAGE CHECK [AXE_SCRIPT [QUERY [CHARACTER]]]

axe: axe-core, injected into the page (the page loads nothing itself), runs
  the rules of WCAG 2 levels A and AA; any violation fails, named with the
  elements it was found on. The rules run are printed.
names: Chromium's own accessibility tree holds every control of the window
  with its role and name, the segments of the large digit as buttons, and
  the line above the window that says what the page is."""

import json
import sys
from pathlib import Path

from browser import chromium, page_url, wait_for

AXE_TAGS = ["wcag2a", "wcag2aa"]

SEGMENTS = ["сегмент A", "сегмент B", "сегмент C", "сегмент D", "сегмент E", "сегмент F", "сегмент G", "точка H"]

# (role, name) of every control the window has, each once.
NAMED_CONTROLS = sorted(
    [("textbox", "Текст для перевода в коды"), ("textbox", "Коды текста в виде $xx,"),
     ("checkbox", "Общий анод"), ("checkbox", "Поверх всех окон"),
     ("textbox", "Char"), ("textbox", "Dec"), ("textbox", "Hex"), ("textbox", "Bin"),
     ("scrollbar", "Код")]
    + [("checkbox", f"бит {bit}, {segment}") for bit, segment in enumerate(SEGMENTS)]
    + [("button", segment) for segment in SEGMENTS])

ROLES = {role for role, _ in NAMED_CONTROLS}


def open_window(driver, page_file):
    driver.get(page_url(page_file))
    wait_for("the window's first paint", lambda: driver.execute_script("return window.firstPaint"))


def axe(driver, page_file, axe_script, query="", character=None):
    """With a query, the page opened with it; with a character, that
    character typed into the page's glyph editor first, which opens it."""
    if not Path(axe_script).is_file():
        raise AssertionError(f"no axe-core at {axe_script}: ./scripts/setup.sh installs it there with npm")
    source = Path(axe_script).read_text(encoding="utf-8")
    driver.get(page_url(page_file, query))
    wait_for("the window's first paint", lambda: driver.execute_script("return window.firstPaint"))
    if character:
        driver.execute_script("const box = document.getElementById('glyph-char'); box.value = arguments[0];"
                              "box.dispatchEvent(new Event('input', {bubbles: true}));", character)
        wait_for("the glyph editor's segments", lambda: driver.execute_script(
            "return document.querySelectorAll('#glyph-editor [role=button]').length"))
    driver.execute_script(source)
    results = driver.execute_async_script(
        "const done = arguments[arguments.length - 1];"
        "axe.run(document, {runOnly: {type: 'tag', values: arguments[0]}})"
        "  .then(r => done(JSON.stringify(r)), e => done(JSON.stringify({error: String(e)})));", AXE_TAGS)
    results = json.loads(results)
    if "error" in results:
        raise AssertionError(f"axe-core failed: {results['error']}")
    rules = sorted({rule["id"] for kind in ("passes", "violations", "incomplete", "inapplicable")
                    for rule in results[kind]})
    print(f"axe-core {results['testEngine']['version']}, tags {', '.join(AXE_TAGS)}: {len(rules)} rules run: "
          + " ".join(rules))
    print("passed: " + " ".join(sorted(rule["id"] for rule in results["passes"])))
    print("to review by hand: " + " ".join(sorted(rule["id"] for rule in results["incomplete"])))
    violations = results["violations"]
    if violations:
        raise AssertionError(f"{len(violations)} rules violated:\n" + "\n".join(
            f"  {rule['id']} ({rule['impact']}): {rule['help']}; on "
            + ", ".join(" ".join(node["target"]) for node in rule["nodes"])
            for rule in violations))


def ax_tree(driver):
    """The nodes of Chromium's accessibility tree that assistive tools see."""
    nodes = driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
    return [node for node in nodes if not node.get("ignored")]


def value_of(node, key):
    return (node.get(key) or {}).get("value", "")


def names(driver, page_file):
    open_window(driver, page_file)
    seen = sorted((value_of(node, "role"), value_of(node, "name")) for node in ax_tree(driver)
                  if value_of(node, "role") in ROLES)
    if seen != NAMED_CONTROLS:
        missing = [control for control in NAMED_CONTROLS if control not in seen]
        extra = [control for control in seen if control not in NAMED_CONTROLS]
        raise AssertionError(f"the accessibility tree lacks {missing} and has {extra} beyond them")
    headings = [value_of(node, "name") for node in ax_tree(driver) if value_of(node, "role") == "heading"]
    if len(headings) != 1 or "Brindlemax" not in headings[0]:
        raise AssertionError(f"the page's headings: {headings}, not one line that says what the page is")


def main():
    page_file, check = sys.argv[1], sys.argv[2]
    with chromium() as driver:
        if check == "axe":
            axe(driver, page_file, sys.argv[3], *sys.argv[4:6])
        elif check == "names":
            names(driver, page_file)
        else:
            raise SystemExit(f"no check {check!r}")
    print(f"web accessibility {check}: ok")


if __name__ == "__main__":
    main()
