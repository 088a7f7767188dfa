// The controls' state (cli/web/script/state.mjs) on the program's own
// rows: the link made of every control's value and read back, the command
// line a shell reads back, and what a link the program refuses leaves.
import assert from "node:assert/strict";
import {execFileSync} from "node:child_process";
import {before, describe, test} from "node:test";

import {argumentsOf, commandLine, fontOption, hasControl, longestTableInLink, menuEntry, optionList, planOf,
        queryOf, readQuery, reportArguments, restoredState, textOf, wiringOptions} from "../../../cli/web/script/state.mjs";
import {startWorker} from "./program.mjs";

let program;
let tables;
let usageError;

before(async function () {
  program = (await startWorker()).Module;
  tables = {options: program.options(), formats: program.formats()};
  usageError = function (args) { return program.usageError(args); };
});

// The state the page starts in: every control at its start, the text
// mode's HELLO.
function initialState() {
  const fontRow = tables.options.find(function (row) { return row.name === fontOption; });
  return {values: tables.options.filter(hasControl).map(function (row) { return [row.name, null]; }),
          wiring: "natural", font: false, range: fontRow.defaultValue, text: "HELLO", wiringTable: "",
          tableFile: null};
}

// The state with the options' values set as the controls would hold them,
// the wiring menu at the wiring of any given.
function withValues(state, values) {
  const next = Object.assign({}, state, {values: state.values.map(function (v) { return [v[0], v[1]]; })});
  for (const [name, value] of Object.entries(values)) {
    const entry = next.values.find(function (v) { return v[0] === name; });
    assert.ok(entry, `no control for ${name}`);
    entry[1] = value;
    if (wiringOptions[name])
      next.wiring = wiringOptions[name];
  }
  return next;
}

// A table of a common-anode board's ten digits, as its C source has them.
const learnedTable = "const uint8_t digits[] = {0xC0, 0xF9, 0xA4, 0xB0, 0x99, 0x92, 0x82, 0xF8, 0x80, 0x90};\n";

// A value the program takes for each option whose value is typed.
const typedValues = {"--order": "HABCDEFG", "--wiring-chars": "0123456789", "--name": "digits", "--digits": "4",
                     "--chars": "0123456789-", "--fallback": "-", "--digit-order": "1,0,3,2"};
// What an option, or one of its values, needs beside it for the program to
// take it.
const companions = {"--format map-seg14": {"--segments": "14"}, "--encoding": {"--format": "rom-decimal"}, "--blank-zeros": {"--format": "rom-decimal"},
                    "--frames": {"--digits": "4"}, "--digits": {"--frames": true},
                    "--reverse-digits": {"--frames": true, "--digits": "4"},
                    "--transpose": {"--frames": true, "--digits": "4"},
                    "--chars": {"--format": "c-module"}, "--fallback": {"--format": "c-module"},
                    "--digit-order": {"--frames": true, "--digits": "4"}};
// The options no link can set: --table's file is chosen on the page, and
// --table-cp1251 says how to read it.
const notInLink = ["--table", "--table-cp1251"];

// The link of the state, opened afresh: the same options, TEXT and link,
// with nothing left out.
function assertRoundTrip(state, what) {
  const list = optionList(state);
  const text = textOf(state, tables);
  const args = argumentsOf(list, text);
  assert.equal(usageError(args), null, `${what}: the program refuses ${args.join(" ")}`);
  const link = queryOf(state, list, text);
  const back = restoredState(initialState(), readQuery(link.query), tables, usageError);
  assert.equal(back.messages, "", `${what}: ${link.query}`);
  assert.deepEqual(optionList(back.state), list, `${what}: ${link.query}`);
  assert.equal(textOf(back.state, tables), text, `${what}: ${link.query}`);
  assert.equal(queryOf(back.state, list, text).query, link.query, what);
  return link;
}

// One state a value of a control: each choice of a menu that is not its
// start (at its segment count), a flag given, a typed value.
function stateOfEachValue() {
  const cases = [];
  for (const row of tables.options.filter(hasControl)) {
    if (notInLink.includes(row.name) || row.name === "--wiring-chars")
      continue;
    const others = companions[row.name] || {};
    if (row.choices.length > 0) {
      for (const choice of row.choices) {
        if (choice.isDefault)
          continue;
        const values = Object.assign({[row.name]: choice.value}, others,
                                     companions[row.name + " " + choice.value] || {});
        if (choice.segments !== 0 && row.name !== "--segments")
          values["--segments"] = String(choice.segments);
        cases.push([`${row.name} ${choice.value} (${choice.segments} segments)`, values]);
      }
    } else if (row.valueName === "") {
      cases.push([row.name, Object.assign({[row.name]: true}, others)]);
    } else {
      assert.ok(row.name in typedValues, `no value to type into ${row.name} in this test's table`);
      cases.push([`${row.name} ${typedValues[row.name]}`, Object.assign({[row.name]: typedValues[row.name]}, others)]);
    }
  }
  return cases;
}

describe("the link", function () {
  test("holds every control's value and gives it back", function () {
    const cases = stateOfEachValue();
    assert.ok(cases.length > 0);
    for (const [what, values] of cases) {
      let state = withValues(initialState(), values);
      if (state.wiring === "learn")
        state = Object.assign(state, {wiringTable: learnedTable});
      const link = assertRoundTrip(state, what);
      for (const name of Object.keys(values).filter(function (n) { return values[n] !== null; }))
        assert.match(link.query, new RegExp("[?&]" + name.replace(/^--/, "") + "(=|&|$)"), what);
    }
  });

  // --wiring-chars is taken only beside --wiring-from, which the link's
  // table stands for.
  test("holds --wiring-chars beside the learning box's table", function () {
    const state = Object.assign(withValues(initialState(), {"--wiring-chars": typedValues["--wiring-chars"]}),
                                {wiringTable: learnedTable});
    assertRoundTrip(state, "--wiring-chars");
  });

  test("holds the TEXT, the font's range and the learning box's table", function () {
    const cases = [
      ["a text of every kind of character", {text: "Hi 'x' & =+%?#/ Привет 中 \"q\""}],
      ["a text that starts with a dash", {text: "-5"}],
      ["a dash alone", {text: "-"}],
      ["an empty text", {text: ""}],
      ["a font table", {font: true, range: "48-57"}],
      ["a font table at its default range", {font: true}],
      ["a learned wiring", {wiring: "learn", wiringTable: learnedTable, text: "2026"}],
      ["a format that reads no text", {values: [["--format", "rom-decimal"]], text: "ignored"}],
      ["several options at once", {values: [["--segments", "14"], ["--anode", true], ["--profile", "ht16k33"],
                                            ["--format", "arduino"], ["--name", "font"]], font: true,
                                   range: "32-126"}],
      ["a multi-digit display", {values: [["--format", "c"], ["--frames", true], ["--digits", "4"],
                                          ["--reverse-digits", true]], text: "12"}],
    ];
    for (const [what, changes] of cases) {
      const values = Object.fromEntries(changes.values || []);
      const state = Object.assign(withValues(initialState(), values), changes, {values: undefined});
      state.values = withValues(initialState(), values).values;
      assertRoundTrip(state, what);
    }
  });

  test("leaves out a table longer than it holds, and says so", function () {
    for (const [length, inLink] of [[longestTableInLink, true], [longestTableInLink + 1, false]]) {
      const table = learnedTable + " ".repeat(length - learnedTable.length);
      const state = Object.assign(initialState(), {wiring: "learn", wiringTable: table});
      const link = queryOf(state, optionList(state), textOf(state, tables));
      assert.equal(link.query.includes("wiring="), inLink, `a table of ${length} characters`);
      assert.equal(link.note === "", inLink, link.note);
    }
  });

  test("says that it does not hold a table file", function () {
    const state = withValues(Object.assign(initialState(), {tableFile: {name: "digits.txt", bytes: new Uint8Array()}}),
                             {"--table": "digits.txt"});
    const list = optionList(state);
    const link = queryOf(state, list, textOf(state, tables));
    assert.match(link.note, /table file/);
    assert.deepEqual(list, [["--table", "digits.txt"]]);
  });
});

describe("a link the page cannot set", function () {
  // The query, then the options and TEXT the page is left with, and the
  // messages it shows: the program's for an argument list, or the page's
  // own.
  const refusals = [
    ["?segments=9&format=hex&text=12", [["--format", "hex"]], "12", [["--segments=9", "--format=hex", "12"]]],
    ["?colour=red&text=1", [], "1", [["--colour=red"]]],
    ["?rotate=90&mirror&text=8", [["--mirror"]], "8", [["--rotate=90", "--mirror", "8"]]],
    ["?help&segments=16", [["--segments", "16"]], "HELLO", ["brindlemax-codes: --help is not set on this page"]],
    ["?table=digits.txt&text=1", [], "1", []],
    ["?font=300-2&text", [], "", [["--font=300-2", "--", ""]]],
  ];
  test("keeps the rest and shows the program's messages", function () {
    for (const [query, list, text, refused] of refusals) {
      const back = restoredState(initialState(), readQuery(query), tables, usageError);
      assert.deepEqual(optionList(back.state), list, query);
      assert.equal(textOf(back.state, tables), text, query);
      const messages = refused.map(function (m) {
        return typeof m === "string" ? m : usageError(m.filter(function (a) { return a !== "--"; }));
      });
      assert.ok(messages.every(function (m) { return m && m.startsWith("brindlemax-codes: "); }), query);
      assert.equal(back.messages, messages.join("\n"), query);
    }
  });

  test("drops, from the last, each option without which the rest parses", function () {
    // A program that refuses --b with --a, and --c whatever else is given.
    const refuses = function (args) {
      if (args.includes("--c"))
        return "c refused";
      return args.includes("--a") && args.includes("--b") ? "a and b refused" : null;
    };
    const names = ["--a", "--b", "--c", "--d"];
    const flags = {options: names.map(function (name) { return {name, valueName: "", choices: []}; }), formats: []};
    const state = Object.assign(initialState(), {values: names.map(function (name) { return [name, null]; })});
    const cases = [
      ["?a&b&d", [["--a"], ["--d"]], "a and b refused"],
      ["?b&a&d", [["--b"], ["--d"]], "a and b refused"],
      ["?c&a&d", [["--a"], ["--d"]], "c refused"],
      ["?a&c&b", [["--a"]], "c refused\nc refused"],
      ["?b&a&c", [["--b"]], "c refused\na and b refused"],
    ];
    for (const [query, list, messages] of cases) {
      const back = restoredState(state, readQuery(query), flags, refuses);
      assert.deepEqual(optionList(back.state), list, query);
      assert.equal(back.messages, messages, query);
    }
  });
});

describe("readQuery", function () {
  test("reads back every option, value and TEXT that queryOf writes", function () {
    const awkward = "a&b=c+d%e f/?#Ж'\"";
    const state = Object.assign(withValues(initialState(), {"--anode": true, "--wiring-chars": awkward,
                                                            "--name": awkward, "--segments": "16"}),
                                {wiringTable: awkward, text: awkward, font: true, range: awkward});
    const list = optionList(state);
    const found = readQuery(queryOf(state, list, awkward).query);
    assert.deepEqual(found.options, list.filter(function (o) { return o[0] !== "--wiring-from"; }).map(function (o) {
      return {name: o[0], value: o.length === 1 ? null : o[1]};
    }));
    assert.equal(found.text, awkward);
    assert.equal(found.wiring, awkward);
  });


  test("decodes the parts, passing over those that do not decode", function () {
    const cases = [
      ["", {options: [], text: null, wiring: null}],
      ["?", {options: [], text: null, wiring: null}],
      ["?text=a+b%20c&&anode", {options: [{name: "--anode", value: null}], text: "a b c", wiring: null}],
      ["?text", {options: [], text: "", wiring: null}],
      ["?wiring=%7B1%7D&segments=14", {options: [{name: "--segments", value: "14"}], text: null, wiring: "{1}"}],
      ["?order=%E0%A4&name=x%3Dy", {options: [{name: "--name", value: "x=y"}], text: null, wiring: null}],
      ["?text=1&text=2", {options: [], text: "2", wiring: null}],
    ];
    for (const [query, found] of cases)
      assert.deepEqual(readQuery(query), found, query);
  });
});

describe("the command line", function () {
  // What a POSIX shell makes of the command line's words.
  function shellWords(command) {
    const out = execFileSync("/bin/sh", ["-c", "eval \"set -- $1\"; printf '%s\\0' \"$@\"", "sh", command]);
    return out.toString("utf8").split("\0").slice(0, -1);
  }

  test("is the program's arguments, quoted for a shell", function () {
    const cases = [
      [[], "HELLO"],
      [[["--segments", "14"], ["--anode"]], "Hi 'x'"],
      [[["--order", "HABCDEFG"], ["--name", "a b"]], "-5"],
      [[["--format", "c"]], "-"],
      [[["--font", "32-126"]], null],
      [[], "$HOME `x` \\ \"q\" ; & | * ? ~ ! # Привет"],
      [[], ""],
      [[["--wiring-chars", "0123456789"]], "--"],
    ];
    for (const [list, text] of cases) {
      const command = commandLine(list, text);
      const words = list.flat();
      if (text !== null)
        words.push(...(text.length > 1 && text[0] === "-" ? ["--", text] : [text]));
      assert.deepEqual(shellWords(command), ["brindlemax-codes", ...words], command);
      const args = argumentsOf(list, text);
      assert.deepEqual(args.slice(0, list.length),
                       list.map(function (o) { return o.length === 1 ? o[0] : o[0] + "=" + o[1]; }), command);
    }
  });

  test("leaves the shell's quotes out where no character needs them", function () {
    assert.equal(commandLine([["--segments", "14"], ["--order", "HABCDEFG"]], "12:30,4.5"),
                 "brindlemax-codes --segments 14 --order HABCDEFG 12:30,4.5");
    assert.equal(commandLine([], "a b"), "brindlemax-codes 'a b'");
  });
});

describe("an update's runs", function () {
  test("learn from the table first, with the options that narrow what is learned", function () {
    const state = Object.assign(withValues(initialState(), {"--segments": "14", "--wiring-chars": "0123456789",
                                                            "--anode": true, "--format": "hex"}),
                                {wiringTable: learnedTable, text: "12"});
    const plan = planOf(state, tables);
    const report = ["--wiring-from=my-table.txt", "--segments=14", "--wiring-chars=0123456789"];
    assert.deepEqual(plan.report, report);
    assert.deepEqual(reportArguments(state), report);
    assert.deepEqual(plan.runs, [report, ["--segments=14", "--anode", "--wiring-chars=0123456789", "--format=hex",
                                          "--wiring-from=my-table.txt", "12"]]);
    assert.equal(new TextDecoder().decode(plan.files[0].bytes), learnedTable);
    assert.equal(plan.segments, 14);
    assert.equal(plan.format.name, "hex");
  });

  test("are the command line alone while the learning box is empty or not shown", function () {
    for (const changes of [{wiring: "learn", wiringTable: ""}, {wiring: "order", wiringTable: learnedTable}]) {
      const state = Object.assign(initialState(), changes);
      const plan = planOf(state, tables);
      assert.equal(plan.report, null);
      assert.deepEqual(plan.runs, [["HELLO"]]);
      assert.equal(plan.segments, 7);
    }
  });
});

describe("a menu's entries", function () {
  const row = {choices: [{value: "a", label: "a (7 segments)", segments: 7}, {value: "a", label: "a (14 segments)", segments: 14},
                         {value: "b", label: "b (14 segments)", segments: 14}, {value: "any", label: "any", segments: 0}]};
  test("offer the choices for the segment count in force, and the one chosen", function () {
    const cases = [
      ["a", 7, "", {hidden: false, label: "a (7 segments)"}],
      ["a", 14, "", {hidden: false, label: "a (14 segments)"}],
      ["a", 16, "", {hidden: true, label: null}],
      ["a", 16, "a", {hidden: false, label: null}],
      ["b", 7, "", {hidden: true, label: null}],
      ["any", 16, "", {hidden: false, label: "any"}],
      ["", 7, "", {hidden: false, label: null}],
    ];
    for (const [value, count, chosen, entry] of cases)
      assert.deepEqual(menuEntry(row, value, count, chosen), entry, `${value} at ${count}, ${chosen} chosen`);
  });
});
