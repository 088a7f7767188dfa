"""What the start-up scripts of the page read from each load."""

from pathlib import Path

from browser import wait_for

CONTENTFUL_PAINT = """const paint = performance.getEntriesByName("first-contentful-paint")[0];
                      return paint && paint.startTime"""


def first_paints(driver, name):
    """The page's own mark of its first drawn frame and the browser's first
    contentful paint, in ms from the start of the load, each waited for."""
    painted = wait_for(f"the first paint of {name}", lambda: driver.execute_script("return window.firstPaint"))
    contentful = wait_for(f"the first contentful paint of {name}", lambda: driver.execute_script(CONTENTFUL_PAINT))
    return painted, contentful


def pages_to_time(arguments, default_runs):
    """[BUILD_DIR] [RUNS] [OTHER_BUILD_DIR...] (build-web by default): how
    many runs, and the pages to time by name: the program's, the minimal
    page's and the program's of each other build."""
    build = Path(arguments[0] if arguments else "build-web")
    runs = int(arguments[1]) if len(arguments) > 1 else default_runs
    pages = {"brindlemax": build / "brindlemax.html", "minimal page": build / "bench" / "minimal_page.html"}
    for other in arguments[2:]:
        pages[f"brindlemax of {other}"] = Path(other) / "brindlemax.html"
    return runs, pages
