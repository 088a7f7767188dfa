#!/usr/bin/python3
"""Medians and ratios of repeated measurements: one definition for every
benchmark script. The Python scripts import it; the shell scripts run it:

    bench/figures.py median FILE COLUMN   the median of a column (from 1) of
                                          FILE's space-separated lines
    bench/figures.py ratio VALUE BASELINE VALUE / BASELINE to two decimals
"""

import statistics
import sys


def median(values):
    return statistics.median(values)


def middle_half_mean(values):
    """The mean of the values left when the lowest and the highest quarter
    are dropped: steadier than the median where the figures come in steps."""
    ordered = sorted(values)
    quarter = len(ordered) // 4
    return statistics.mean(ordered[quarter:len(ordered) - quarter])


def ratio(value, baseline):
    return f"{value / baseline:.2f}"


def plain(number):
    """A figure as the shell scripts print it: whole numbers without a point."""
    return str(int(number)) if number == int(number) else f"{number:.10g}"


def main(arguments):
    if len(arguments) == 3 and arguments[0] == "median":
        path, column = arguments[1], int(arguments[2])
        with open(path, encoding="utf-8") as lines:
            print(plain(median(float(line.split()[column - 1]) for line in lines if line.strip())))
    elif len(arguments) == 3 and arguments[0] == "ratio":
        print(ratio(float(arguments[1]), float(arguments[2])))
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv[1:])
