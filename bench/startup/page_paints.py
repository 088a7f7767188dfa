"""What the start-up scripts of the page read from each load."""

from browser import wait_for

CONTENTFUL_PAINT = """const paint = performance.getEntriesByName("first-contentful-paint")[0];
                      return paint && paint.startTime"""


def first_paints(driver, name):
    """The page's own mark of its first drawn frame and the browser's first
    contentful paint, in ms from the start of the load, each waited for."""
    painted = wait_for(f"the first paint of {name}", lambda: driver.execute_script("return window.firstPaint"))
    contentful = wait_for(f"the first contentful paint of {name}", lambda: driver.execute_script(CONTENTFUL_PAINT))
    return painted, contentful
