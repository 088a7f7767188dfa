// The output as the page shows it and names its download, and the picture's
// options (cli/web/script/output.mjs, picture.mjs), on the program's own
// format rows.
import assert from "node:assert/strict";
import {before, describe, test} from "node:test";

import {downloadName, extensionOf, hexDump, shownOutput} from "../../../cli/web/script/output.mjs";
import {pictureList} from "../../../cli/web/script/picture.mjs";
import {startWorker} from "./program.mjs";

let formats;

before(async function () {
  formats = (await startWorker()).Module.formats();
});

function format(name) {
  const row = formats.find(function (f) { return f.name === name; });
  assert.ok(row, `no format ${name}`);
  return row;
}

describe("the hex dump", function () {
  test("shows sixteen bytes a line, in hexadecimal and as ASCII", function () {
    const cases = [
      [[], ""],
      [[0x41], "00000000  41" + " ".repeat(46) + " A"],
      [Array.from({length: 18}, function (_, i) { return i * 15; }),
       "00000000  00 0F 1E 2D 3C 4B 5A 69 78 87 96 A5 B4 C3 D2 E1  ...-<KZix.......\n" +
       "00000010  F0 FF" + " ".repeat(43) + " .."],
      [[0x1F, 0x20, 0x7E, 0x7F], "00000000  1F 20 7E 7F" + " ".repeat(37) + " . ~."],
    ];
    for (const [bytes, dump] of cases)
      assert.equal(hexDump(new Uint8Array(bytes)), dump, JSON.stringify(bytes));
  });

  test("is how a binary format's output is shown, and UTF-8 another's", function () {
    const bytes = new TextEncoder().encode("$06,\nПривет");
    assert.equal(shownOutput(format("rom"), bytes), hexDump(bytes));
    assert.equal(shownOutput(format("c"), bytes), "$06,\nПривет");
  });
});

describe("the download's name", function () {
  test("is the --name given, or segments, with the extension of the file the format's example writes", function () {
    const cases = [
      [[], "code", "segments.txt"],
      [[], "c", "segments.h"],
      [[], "svg", "segments.svg"],
      [[["--name", "digits"]], "python", "digits.py"],
      [[], "rom", "segments.bin"],
      [[], "map-seg7", "segments.bin"],
      [[], "vhdl", "segments.vhd"],
      [[["--format", "ihex"], ["--name", "font"]], "ihex", "font.hex"],
    ];
    for (const [list, name, file] of cases)
      assert.equal(downloadName(list, format(name)), file, name);
  });

  test("has an extension for every format", function () {
    for (const row of formats)
      assert.match(extensionOf(row), /^[A-Za-z0-9]+$/, row.name);
  });
});

describe("the picture", function () {
  test("draws the same codes in svg, without the options that only say how they are written", function () {
    const cases = [
      [[], [["--format", "svg"]]],
      [[["--segments", "16"], ["--format", "c"], ["--name", "d"]], [["--segments", "16"], ["--format", "svg"]]],
      [[["--format", "rom-decimal"], ["--blank-zeros"], ["--anode"]], [["--anode"], ["--format", "svg"]]],
      [[["--frames"], ["--digits", "4"], ["--transpose"], ["--font", "48-57"]],
       [["--frames"], ["--digits", "4"], ["--font", "48-57"], ["--format", "svg"]]],
    ];
    for (const [list, drawn] of cases)
      assert.deepEqual(pictureList(list), drawn, JSON.stringify(list));
  });
});
