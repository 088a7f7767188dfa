"""Runs a MicroPython module written by brindlemax-codes over texts, one to a
line of a file, and prints what the C harness prints (module_harness.c):

    module_harness.py MODULE.py TEXTS DIGITS

For each text, given as its UTF-8 bytes:
    E lost code...           what encode wrote and returned
    S step frames code...    each frame of scroll, from step 0 to the count
                             it returned, and one far beyond ("S far")
codes in hexadecimal. The same text as a str, when its bytes are UTF-8, and
8-bit codes in a list as well as a bytearray must give the same: where they
do not, a line says so (and differs from the C harness's)."""

import importlib.util
import sys


def load(path):
    found = importlib.util.spec_from_file_location("module", path)
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    return module


def hexes(codes):
    return " ".join("%X" % code for code in codes)


def buffers(digits, bits):
    """Fresh buffers of the digits' length: a bytearray for 8-bit codes,
    then a list, filled with what the module must overwrite."""
    made = [[0x5A5A5A5A & ((1 << bits) - 1)] * digits]
    if bits == 8:
        made.insert(0, bytearray([0xA5] * digits))
    return made


def main():
    module = load(sys.argv[1])
    with open(sys.argv[2], "rb") as texts:
        lines = texts.read().split(b"\n")[:-1]
    digits, bits = int(sys.argv[3]), module.CODE_BITS
    for line in lines:
        try:
            forms = [line, line.decode("utf-8")]
        except UnicodeDecodeError:
            forms = [line]
        seen = set()
        for text in forms:
            for codes in buffers(digits, bits):
                lost = module.encode(text, codes)
                seen.add("E %d %s" % (lost, hexes(codes)))
        if len(seen) != 1:
            print("forms differ: " + " / ".join(sorted(seen)))
        print(seen.pop())
        codes = buffers(digits, bits)[0]
        frames = module.scroll(line, 0, codes)
        for step in range(frames + 1):
            print("S %d %d %s" % (step, module.scroll(line, step, codes), hexes(codes)))
        print("S far %d %s" % (module.scroll(line, 1 << 64, codes), hexes(codes)))


if __name__ == "__main__":
    main()
