#!/usr/bin/python3
"""The C module brindlemax-codes writes, on an ATmega328P at 16 MHz (avr-gcc
-Os, run in simavr), beside a baseline built and run the same way in the same
run: a plain 128-entry ASCII table in flash and its loop.

Size: the flash and RAM each adds to an empty Arduino sketch (the Arduino
core linked in, unused sections dropped), from avr-size; RAM beyond the
caller's own text and code buffers. Speed: exact cycles of one call, from
simavr's cycle count at two writes to GPIOR0 around it (less the cost of two
bare writes), per character of an ASCII text and of a Cyrillic one, each
written into as many digits as it has characters.

Usage: bench/module_avr.py [BUILD_DIR]   (default: build)"""

import subprocess
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from figures import ratio  # noqa: E402

ROOT = Path(__file__).resolve().parent.parent
build = Path(sys.argv[1] if len(sys.argv) > 1 else "build")
program = str(build / "brindlemax-codes")
CORE = Path("/usr/share/arduino/hardware/arduino/avr")
MCU = ["-mmcu=atmega328p", "-DF_CPU=16000000L"]
ARDUINO = MCU + ["-DARDUINO=10807", "-DARDUINO_AVR_UNO", "-DARDUINO_ARCH_AVR", f"-I{CORE}/cores/arduino",
                 f"-I{CORE}/variants/standard", "-Os", "-ffunction-sections", "-fdata-sections"]

ASCII = "Hello, World! 12:34 t=21.5 -3.8 ABCDEFGH"
CYRILLIC = "Съешь же ещё этих мягких булок, да выпей"


def run(command, **kwargs):
    done = subprocess.run(command, capture_output=True, text=True, **kwargs)
    if done.returncode != 0:
        sys.exit(f"module_avr: {' '.join(map(str, command))} failed:\n{done.stdout}{done.stderr}")
    return done.stdout


def codes(*arguments):
    return run([program, *arguments])


def c_string(text):
    return '"' + "".join(f"\\{byte:03o}" for byte in text.encode()) + '"'


def arduino_core(folder):
    """The Arduino core's objects in one archive, as the IDE builds it."""
    objects = []
    for source in sorted((CORE / "cores/arduino").iterdir()):
        # WString.cpp wants DECIMAL_DIG, which Debian's avr-gcc 5.4 does not
        # give C++; no sketch here uses String.
        if source.suffix not in (".c", ".cpp", ".S") or source.name == "WString.cpp":
            continue
        compiler = "avr-g++" if source.suffix == ".cpp" else "avr-gcc"
        extra = {".cpp": ["-std=gnu++11", "-fno-exceptions", "-fno-threadsafe-statics", "-fpermissive"],
                 ".c": ["-std=gnu11"], ".S": ["-x", "assembler-with-cpp"]}[source.suffix]
        target = folder / (source.name + ".o")
        run([compiler, *ARDUINO, *extra, "-c", str(source), "-o", str(target)])
        objects.append(str(target))
    archive = folder / "core.a"
    run(["avr-ar", "rcs", str(archive), *objects])
    return archive


def sketch_size(folder, name, source, core):
    """Flash (text and data) and RAM (data and bss) of a sketch linked with the core."""
    path = folder / f"{name}.cpp"
    path.write_text(source)
    obj, elf = folder / f"{name}.o", folder / f"{name}.elf"
    run(["avr-g++", *ARDUINO, "-std=gnu++11", "-fno-exceptions", "-fno-threadsafe-statics", f"-I{folder}", "-c",
         str(path), "-o", str(obj)])
    run(["avr-gcc", *MCU, "-Os", "-Wl,--gc-sections", str(obj), str(core), "-o", str(elf), "-lm"])
    text, data, bss = map(int, run(["avr-size", str(elf)]).splitlines()[1].split()[:3])
    return text + data, data + bss


def cycles(folder, avr_run, header, name, baseline):
    """Cycles per character of NAME_encode on each text, and of the baseline's
    loop on the ASCII text."""
    n = max(len(ASCII), len(CYRILLIC))
    source = f"""#include <avr/interrupt.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include "{header}"
#include "{baseline}"

char ascii_text[] = {c_string(ASCII)};
char cyrillic_text[] = {c_string(CYRILLIC)};
{name}_code codes[{n}];
volatile size_t lost;

/* The baseline: a 128-entry ASCII table in flash, one byte a digit. */
__attribute__((noinline)) static size_t plain_encode(const char *text, uint8_t *out, size_t digits)
{{
    size_t i = 0;
    for (; i < digits && text[i] != 0; ++i)
        out[i] = pgm_read_byte(&ascii[(unsigned char)text[i] & 0x7F]);
    for (; i < digits; ++i)
        out[i] = 0;
    return 0;
}}

int main(void)
{{
    GPIOR0 = 1;
    GPIOR0 = 2;
    GPIOR0 = 3;
    lost = {name}_encode(ascii_text, codes, {len(ASCII)});
    GPIOR0 = 4;
    GPIOR0 = 5;
    lost = {name}_encode(cyrillic_text, codes, {len(CYRILLIC)});
    GPIOR0 = 6;
    GPIOR0 = 7;
    lost = plain_encode(ascii_text, (uint8_t *)codes, {len(ASCII)});
    GPIOR0 = 8;
    set_sleep_mode(SLEEP_MODE_PWR_DOWN);
    sleep_enable();
    cli();
    sleep_cpu();
    return 0;
}}
"""
    path = folder / f"cycles_{name}.c"
    path.write_text(source)
    elf = folder / f"cycles_{name}.elf"
    run(["avr-gcc", *MCU, "-Os", "-std=c99", "-Wall", "-Wextra", "-Werror", str(path), "-o", str(elf)])
    marks = {}
    for line in run([str(avr_run), str(elf)]).splitlines():
        if line.startswith("mark "):
            _, value, cycle = line.split()
            marks[int(value)] = int(cycle)
    bare = marks[2] - marks[1]
    return ((marks[4] - marks[3] - bare) / len(ASCII), (marks[6] - marks[5] - bare) / len(CYRILLIC),
            (marks[8] - marks[7] - bare) / len(ASCII))


def main():
    with tempfile.TemporaryDirectory() as name:
        folder = Path(name)
        avr_run = folder / "avr_run"
        run(["gcc", "-O2", str(ROOT / "tests/cli/module/avr_run.c"), "-lsimavr", "-o", str(avr_run)])
        (folder / "segments.h").write_text(codes("--format", "c-module"))
        (folder / "dotted.h").write_text(codes("--format", "c-module", "--merge-dots", "--merge-colons",
                                               "--name", "dotted"))
        (folder / "ascii.h").write_text(codes("--font", "0-127", "--format", "arduino", "--name", "ascii"))
        core = arduino_core(folder)

        buffers = f"char text[{len(ASCII) + 1}];\nuint8_t out[{len(ASCII)}];\n"
        empty = sketch_size(folder, "empty", "#include <Arduino.h>\nvoid setup() {}\nvoid loop() {}\n", core)
        module = sketch_size(folder, "module", "#include <Arduino.h>\n#include \"segments.h\"\n" + buffers +
                             "void setup() {}\nvoid loop() { segments_encode(text, out, sizeof out); }\n", core)
        plain = sketch_size(folder, "plain", "#include <Arduino.h>\n#include \"ascii.h\"\n" + buffers +
                            "void setup() {}\nvoid loop()\n{\n    size_t i = 0;\n"
                            "    for (; i < sizeof out && text[i] != 0; ++i)\n"
                            "        out[i] = pgm_read_byte(&ascii[(unsigned char)text[i] & 0x7F]);\n"
                            "    for (; i < sizeof out; ++i)\n        out[i] = 0;\n}\n", core)
        caller = len(ASCII) + 1 + len(ASCII)
        print("ATmega328P, avr-gcc -Os; sizes over an empty Arduino sketch "
              f"({empty[0]} bytes of flash, {empty[1]} of RAM)")
        print(f"{'':44} {'flash':>7} {'RAM':>5}")
        for label, (flash, ram) in (("c-module, default characters, 7 segments", module),
                                    ("baseline: 128-entry ASCII table and loop", plain)):
            print(f"{label:44} {flash - empty[0]:7} {ram - empty[1] - caller:5}")
        print(f"flash, module / baseline: {ratio(module[0] - empty[0], plain[0] - empty[0])} "
              f"(RAM beyond the caller's {caller} bytes of buffers)")
        print()
        print(f"cycles per character at 16 MHz; ASCII text of {len(ASCII)} characters, "
              f"Cyrillic of {len(CYRILLIC)}")
        for header, name, label in (("segments.h", "segments", "c-module"),
                                    ("dotted.h", "dotted", "c-module --merge-dots --merge-colons")):
            ascii, cyrillic, base = cycles(folder, avr_run, header, name, "ascii.h")
            print(f"{label:38} ASCII {ascii:6.1f} ({ratio(ascii, base)} x baseline)   "
                  f"Cyrillic {cyrillic:6.1f} ({ratio(cyrillic, base)} x baseline)")
        print(f"{'baseline: 128-entry ASCII table':38} ASCII {base:6.1f}")


if __name__ == "__main__":
    main()
