// The program's runs (cli/web/script/runs.mjs): the worker the page starts
// for a large table, here the worker's own script run under node on the
// program of the web build, and the runs the page makes itself.
import assert from "node:assert/strict";
import {before, describe, test} from "node:test";

import {largestTableOnPage, runAll, tableIsLarge} from "../../../cli/web/script/runs.mjs";
import {startWorker} from "./program.mjs";

let worker;

before(async function () {
  worker = await startWorker();
});

const encoder = new TextEncoder();
const decoder = new TextDecoder();

// A table of two digits, as the program reads a --table file.
const table = {name: "digits.txt", bytes: encoder.encode("1~$77,;\n2~$11,;\n")};

// As plain values of this realm: the worker's are of its own context.
function shown(results) {
  return Array.from(results, function (r) { return {output: decoder.decode(r.output), errors: r.errors, status: r.status}; });
}

describe("the worker", function () {
  test("posts null once its program has started", function () {
    assert.equal(worker.posted[0][0], null);
  });

  test("answers a job with the runs the page would make, their bytes handed over", function () {
    const runs = [["--table=digits.txt", "--format=hex", "12"], ["--table=digits.txt", "21"], ["--format=c", "1"]];
    const answers = worker.send({files: [table], runs});
    assert.equal(answers.length, 1);
    const [results, transfer] = answers[0];
    assert.deepEqual(shown(results), shown(runAll(worker.Module, [table], runs)));
    const outputs = shown(results).map(function (r) { return r.output; });
    assert.deepEqual(outputs.slice(0, 2), ["77 11\n", "$11,$77,\n"]);
    assert.match(outputs[2], /0x06/);
    assert.equal(transfer.length, runs.length);
    results.forEach(function (r, i) { assert.equal(transfer[i], r.output.buffer); });
  });

  test("ends a job at the first run the program refuses", function () {
    const runs = [["1"], ["--segments=9", "1"], ["2"]];
    const [[results]] = worker.send({files: [], runs});
    assert.deepEqual(shown(results).map(function (r) { return r.status; }), [0, 2]);
    assert.match(results[1].errors, /^brindlemax-codes: --segments '9'/);
  });

  test("reads the newest files a job gives", function () {
    const changed = {name: table.name, bytes: encoder.encode("1~$7F,;\n")};
    const [[results]] = worker.send({files: [changed], runs: [["--table=digits.txt", "--format=hex", "1"]]});
    assert.equal(decoder.decode(results[0].output), "7F\n");
  });
  test("runs each line of a learned table in the wiring of the table as it is now", function () {
    const board = function (text) { return {name: "board.h", bytes: encoder.encode(text)}; };
    const anode = board("{0xC0, 0xF9, 0xA4, 0xB0, 0x99, 0x92, 0x82, 0xF8, 0x80, 0x90}");
    const cathode = board("{0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F}");
    const line = ["--wiring-from=board.h", "--format=hex", "12"];
    const runs = [line, {picture: ["--wiring-from=board.h", "--format=svg", "12"]}, {table: line}];
    const hexOf = function (file) {
      const [[results]] = worker.send({files: [file], runs});
      assert.equal(results.length, 3);
      assert.deepEqual(Array.from(results, function (r) { return r.status; }), [0, 0, 0]);
      assert.equal(results[1].lit.length, 2);
      assert.equal(results[2].segments, 7);
      return decoder.decode(results[0].output);
    };
    assert.equal(hexOf(anode), "F9 A4\n");
    assert.equal(hexOf(cathode), "06 5B\n");
    assert.equal(hexOf(anode), "F9 A4\n");
  });

  test("refuses each run of a table it cannot learn from with the same message", function () {
    const unlearnable = {name: "board.h", bytes: encoder.encode("{0x01, 0x01}")};
    const line = ["--wiring-from=board.h", "--format=hex", "1"];
    const runs = [{table: line}, {picture: ["--wiring-from=board.h", "--format=svg", "1"]}, line];
    const [[results]] = worker.send({files: [unlearnable], runs});
    assert.deepEqual(Array.from(results, function (r) { return r.status; }), [2, 2, 2]);
    assert.match(results[2].errors, /^brindlemax-codes: \S/);
    assert.equal(results[0].errors, results[2].errors);
    assert.equal(results[1].errors, results[2].errors);
  });
  test("loads a table file again for a layout it was not loaded for", function () {
    const wide = {name: "wide.txt", bytes: encoder.encode("1~$01FF,;\n")};
    const statuses = function (segments) {
      const line = ["--table=wide.txt", "--segments=" + segments, "--format=hex", "1"];
      const [[results]] = worker.send({files: [wide], runs: [{table: line}, {picture: line.concat(["--format=svg"])}, line]});
      assert.equal(results[0].errors, results[2].errors);
      assert.equal(results[1].errors, results[2].errors);
      return Array.from(results, function (r) { return r.status; });
    };
    assert.deepEqual(statuses(14), [0, 0, 0]);
    assert.deepEqual(statuses(7), [2, 2, 2]);
    assert.deepEqual(statuses(14), [0, 0, 0]);
  });
});

describe("a large table", function () {
  test("is one of more bytes than the page reads itself", function () {
    const of = function (length) { return {name: "t", bytes: new Uint8Array(length)}; };
    const cases = [[[], false], [[of(largestTableOnPage)], false], [[of(1), of(largestTableOnPage + 1)], true]];
    for (const [files, large] of cases)
      assert.equal(tableIsLarge(files), large, files.map(function (f) { return f.bytes.length; }).join(", "));
  });
});
