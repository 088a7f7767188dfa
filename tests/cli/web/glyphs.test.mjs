// The user's glyphs as the page's state holds them (glyphs.mjs, state.mjs):
// the --glyph options the edits give, the link that keeps them and gives
// them back, and the large digit's shapes of a layout whose bars split.

import assert from "node:assert/strict";
import {test} from "node:test";

import {glyphList, glyphsInForce, maskOfNames, parsedGlyph, segmentNames, segmentShapes}
  from "../../../cli/web/script/glyphs.mjs";
import {commandLine, optionList, queryOf, readQuery, restoredState} from "../../../cli/web/script/state.mjs";

// The 16-segment layout as Module.layouts() gives it: the top bar's two
// halves and the cell they share, the point.
const sixteen = {
  count: 16, width: 96, height: 120,
  names: ["A1", "A2", "B", "C", "D1", "D2", "E", "F", "G1", "G2", "H", "I", "J", "K", "L", "M", "DP"],
  cells: [
    {segments: 1, kind: "rect", x: 16, y: 9, x2: 32, y2: 15, r: 0},
    {segments: 3, kind: "rect", x: 32, y: 9, x2: 48, y2: 15, r: 0},
    {segments: 2, kind: "rect", x: 48, y: 9, x2: 64, y2: 15, r: 0},
    {segments: 1 << 16, kind: "circle", x: 88, y: 108, x2: 0, y2: 0, r: 4},
  ],
};

test("each character's last edit is in force, in the order first edited", () => {
  const edits = [["7", "A,B,C"], ["1", "B"], ["7", "A,B,C,F"], ["=", ""]];
  assert.deepEqual(glyphsInForce(edits), [["7", "A,B,C,F"], ["1", "B"], ["=", ""]]);
  assert.deepEqual(glyphList(edits), [["--glyph", "7=A,B,C,F"], ["--glyph", "1=B"], ["--glyph", "=="]]);
  assert.deepEqual(glyphList([]), []);
});

test("masks and names go back and forth in the layout's order", () => {
  const cases = [[0, ""], [1, "A1"], [(1 << 16 | 3) >>> 0, "A1,A2,DP"], [1 << 9 | 1 << 8, "G1,G2"]];
  for (const [mask, names] of cases) {
    assert.equal(segmentNames(sixteen, mask), names);
    assert.equal(maskOfNames(sixteen, names), mask);
  }
});

test("a --glyph value is one character, \"=\" and names", () => {
  const cases = [["7=A,B", {character: "7", names: "A,B"}], ["==G", {character: "=", names: "G"}],
                 ["8=", {character: "8", names: ""}], ["Ж=A", {character: "Ж", names: "A"}],
                 ["7", null], ["78=A", null], ["", null], [null, null]];
  for (const [value, wanted] of cases)
    assert.deepEqual(parsedGlyph(value), wanted, String(value));
});

test("the shared cell is cut in half, each half to its own side's segment", () => {
  const shapes = segmentShapes(sixteen);
  assert.deepEqual(shapes.map(s => s.name), sixteen.names);
  assert.deepEqual(shapes[0].shapes.map(c => [c.x, c.x2]), [[16, 32], [32, 40]]);
  assert.deepEqual(shapes[1].shapes.map(c => [c.x, c.x2]), [[40, 48], [48, 64]]);
  assert.equal(shapes[16].point, true);
  assert.equal(shapes[15].point, false);
  assert.deepEqual(shapes[16].shapes, [sixteen.cells[3]]);
});

// A state as the page reads it, with the rows the option lists need.
const tables = {
  options: [{name: "--segments", category: "Segments", choices: [{value: "7", isDefault: true}], defaultValue: ""},
            {name: "--font", category: "Output", choices: [], defaultValue: "32-126"}],
  formats: [],
};
const state = {values: [["--segments", "16"]], wiring: "natural", font: false, range: "32-126", text: "HI",
               wiringTable: "", tableFile: null, glyphs: [["I", "A1,A2,I,L"], ["H", "B,C"]]};

test("the glyphs stand in the command line and the link, and the link gives them back", () => {
  const list = optionList(state);
  assert.equal(commandLine(list, "HI"), "brindlemax-codes --segments 16 --glyph I=A1,A2,I,L --glyph H=B,C HI");
  const link = queryOf(state, list, "HI");
  assert.equal(link.query, "?segments=16&glyph=I%3DA1%2CA2%2CI%2CL&glyph=H%3DB%2CC&text=HI");
  assert.equal(link.note, "");
  const found = readQuery(link.query);
  const blank = Object.assign({}, state, {values: [["--segments", null]], glyphs: [], text: ""});
  const restored = restoredState(blank, found, tables, () => null);
  assert.equal(restored.messages, "");
  assert.deepEqual(restored.state.glyphs, state.glyphs);
  assert.equal(restored.state.text, "HI");
});

test("glyphs too long for a link are left out of it, and said so", () => {
  const many = Object.assign({}, state, {glyphs: Array.from({length: 300}, (_, i) => [String.fromCharCode(192 + i % 64),
                                                                                       "A1,A2,B,C,D1,D2"])});
  const link = queryOf(many, optionList(many), "HI");
  assert.equal(link.query.includes("glyph="), false);
  assert.match(link.note, /glyphs are longer than/);
});
