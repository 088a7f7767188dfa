#!/usr/bin/python3
"""Where the page's first painted frame goes, beside the minimal page of
startup_web.py, read from a Chromium trace of each load: the main thread's
work in the frame that shows the first drawn content (paint, and the commit
with the copies of the canvases; the styles and layout of the whole load),
then the compositor's until the first contentful paint (tiles prepared and
rastered).
Medians of RUNS alternating loads, in milliseconds; the trace itself slows
every figure, so compare the columns, not the times of startup_web.py.
Usage: bench/startup/first_frame_web.py [BUILD_DIR] [RUNS]
(defaults: build-web, 9)"""

import json
import sys
from collections import defaultdict
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tests" / "e2e" / "web"))
sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from browser import chromium, page_url  # noqa: E402
from figures import median  # noqa: E402
from page_paints import first_paints, pages_to_time  # noqa: E402

CATEGORIES = "blink.user_timing,devtools.timeline,blink,cc,disabled-by-default-devtools.timeline"

# (row, event name, where): "load" sums the main thread's events from the
# start of loading to the first contentful paint (styles and layout may run
# before the frame, when a call into the page needs them); "frame" those
# inside the main thread's frame; "after" those on any thread from the
# frame's start to the first contentful paint; "count" counts the latter.
MEASURES = [
    ("styles (whole load)", "UpdateLayoutTree", "load"),
    ("layout (whole load)", "Layout", "load"),
    ("paint", "LocalFrameView::RunPaintLifecyclePhase", "frame"),
    ("commit", "Commit", "frame"),
    ("  canvas copies", "Canvas2DResourceProvider::ProduceCanvasResource", "frame"),
    ("tiles prepared", "TileManager::PrepareTiles", "after"),
    ("tiles rastered", "RasterTask", "count"),
    ("raster", "RasterTask", "after"),
]


def trace_events(driver):
    messages = (json.loads(entry["message"])["message"] for entry in driver.get_log("performance"))
    return [m["params"] for m in messages if m["method"] == "Tracing.dataCollected" and "ts" in m["params"]]


def first_frame(events, painted_ms):
    """The figures of one load, or None when its trace lacks a landmark."""
    starts = [e for e in events if e.get("name") == "navigationStart" and "file:" in json.dumps(e.get("args"))]
    contentful = [e for e in events if e.get("name") == "firstContentfulPaint"]
    if not starts or not contentful:
        return None
    start, end = starts[-1], contentful[-1]["ts"]
    on_main = [e for e in events if e["pid"] == start["pid"] and e["tid"] == start["tid"] and e.get("ph") == "X"]
    # The frame whose animation frame callbacks marked the first paint.
    frames = [e for e in on_main if e["name"] == "ProxyMain::BeginMainFrame"
              and e["ts"] <= start["ts"] + painted_ms * 1000]
    if not frames:
        return None
    frame = frames[-1]
    frame_end = frame["ts"] + frame.get("dur", 0)
    figures = {"frame (main thread)": frame.get("dur", 0) / 1000}
    for row, name, where in MEASURES:
        first, last = {"load": (start["ts"], end), "frame": (frame["ts"], frame_end)}.get(where, (frame["ts"], end))
        chosen = [e for e in (events if where in ("after", "count") else on_main)
                  if e.get("name") == name and first <= e["ts"] <= last]
        figures[row] = len(chosen) if where == "count" else sum(e.get("dur", 0) for e in chosen) / 1000
    figures["frame end to contentful paint"] = (end - frame_end) / 1000
    return figures


runs, pages = pages_to_time(sys.argv[1:3], 9)
names = list(pages)
figures = {name: defaultdict(list) for name in names}
with chromium(trace_categories=CATEGORIES) as driver:
    for run in range(runs):
        for name in names[run % len(names):] + names[:run % len(names)]:
            driver.get_log("performance")
            driver.get(page_url(pages[name]))
            painted, contentful = first_paints(driver, name)
            # Leaving the page ends its trace's last frames.
            driver.get("about:blank")
            load = first_frame(trace_events(driver), painted)
            if load is None:
                continue
            load["first paint mark"] = painted
            load["mark to contentful paint"] = contentful - painted
            for row, value in load.items():
                figures[name][row].append(value)

rows = list(figures[names[0]])
width = max(len(row) for row in rows) + 2
print(f"loads traced: {len(figures[names[0]][rows[0]])} and {len(figures[names[1]][rows[0]])} (medians, ms)")
print(" " * width + "".join(f"{name:>14}" for name in names))
for row in rows:
    print(f"{row:{width}}" + "".join(f"{median(figures[name][row]):14.2f}" for name in names))
