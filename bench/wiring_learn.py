#!/usr/bin/python3
"""brindlemax-codes learning the wiring of a 256-entry 16-segment font, as a
whole process, beside the same program writing that font (its start, its
table and its output, with nothing learned) and printing its version (its
start alone), medians of RUNS runs each, taken in turns.
Usage: bench/wiring_learn.py [BUILD_DIR] [RUNS]   (defaults: build, 31)"""

import random
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from figures import median, ratio  # noqa: E402

build = Path(sys.argv[1] if len(sys.argv) > 1 else "build")
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 31
program = str(build / "brindlemax-codes")

# A board's font: every character code from 0, its 17 segments spread over
# 32 bits in an order of its own.
names = ["A1", "A2", "B", "C", "D1", "D2", "E", "F", "G1", "G2", "H", "I", "J", "K", "L", "M", "DP"]
bits = names + ["-"] * (32 - len(names))
random.Random(16).shuffle(bits)
order = ",".join(bits)
writing = [program, "--segments", "16", "--order", order, "--font", "0-255", "--format", "c", "--name", "font"]
font = subprocess.run(writing, check=True, capture_output=True).stdout

with tempfile.TemporaryDirectory() as folder:
    table = Path(folder) / "font.h"
    table.write_bytes(font)
    commands = {
        "learning (--wiring-from font.h)": [program, "--wiring-from", str(table)],
        "learning, --segments 16": [program, "--wiring-from", str(table), "--segments", "16"],
        "writing the font": writing,
        "--version": [program, "--version"],
    }
    # The report leaves out the top bits that carry nothing while the codes
    # stay 32 bits wide.
    shortest = bits[:]
    while shortest[0] == "-" and len(shortest) > 17:
        shortest.pop(0)
    learned = subprocess.run(commands["learning (--wiring-from font.h)"], capture_output=True, text=True)
    if learned.returncode != 0 or f"--order {','.join(shortest)}\n" not in learned.stdout:
        sys.exit(f"the font's wiring was not learned back (exit {learned.returncode}):\n{learned.stdout}{learned.stderr}")
    times = {name: [] for name in commands}
    for _ in range(runs):
        for name, command in commands.items():
            start = time.perf_counter()
            subprocess.run(command, check=False, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            times[name].append((time.perf_counter() - start) * 1000)

print(f"a 256-entry 16-segment font, {runs} runs each (medians), whole processes")
baseline = median(times["writing the font"])
for name, values in times.items():
    print(f"{name:34} {median(values):7.2f} ms   {ratio(median(values), baseline)} x writing the font")
