"""Headless Chromium driven through chromedriver, for the page's stories
and its start-up benchmark."""

import os
import shutil
import tempfile
import time
from contextlib import contextmanager
from pathlib import Path

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

TIMEOUT = float(os.environ.get("E2E_TIMEOUT", "30"))


@contextmanager
def chromium(trace_categories=None):
    """trace_categories (comma-separated) turns on Chromium's tracing: its
    events arrive in driver.get_log("performance")."""
    profile = tempfile.mkdtemp(prefix="brindlemax-chromium-")
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-background-networking",
                     "--disable-component-update", "--disable-sync", "--no-first-run",
                     "--window-size=1100,500", f"--user-data-dir={profile}"):
        options.add_argument(argument)
    options.set_capability("goog:loggingPrefs", {"browser": "ALL", **({"performance": "ALL"} if trace_categories else {})})
    if trace_categories:
        options.add_experimental_option("perfLoggingPrefs", {"enableNetwork": False, "enablePage": False,
                                                             "traceCategories": trace_categories})
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    try:
        yield driver
    finally:
        driver.quit()
        shutil.rmtree(profile, ignore_errors=True)


def page_url(page, query=""):
    return Path(page).resolve().as_uri() + query


def wait_for(what, check, timeout=TIMEOUT):
    """Polls check() until it returns something true, for at most timeout
    seconds; fails naming what it waited for and what it last saw."""
    deadline = time.monotonic() + timeout
    seen = None
    while True:
        seen = check()
        if seen:
            return seen
        if time.monotonic() > deadline:
            raise AssertionError(f"waited {timeout} s for {what}; last saw {seen!r}")
        time.sleep(0.02)
