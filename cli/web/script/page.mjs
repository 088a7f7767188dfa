// The page's wiring: its controls built from the program's option rows,
// read into a state (state.mjs) and set from one, and the events that run
// the command line they make and show what it gives.

import {byId, element} from "./dom.mjs";
import {closeGlyph, editedCharacter, listenToEditor, setEditHandler, setEditorColours, showGlyph} from "./editor.mjs";
import {downloadName, shownOutput} from "./output.mjs";
import {characterAt, clearPicture, frameCount, frameInView, layoutOf, pictureList, redrawSoon, setLayouts,
        showFrame, showPicture} from "./picture.mjs";
import {newGeneration, runProgram} from "./runs.mjs";
import {Module} from "./start.mjs";
import {argumentsOf, bareName, fontOption, hasControl, menuEntry, pastedTableFile, planOf, readQuery,
        restoredState, wiringOptions} from "./state.mjs";

// The group of each category's controls, in the table's order; "More
// options" for the others. A menu when the row has choices. The groups
// stand in the order a first visit decides in: what to make, the display
// and its wiring, the format, then the text and the table and the frames.
const groupOfCategory = {Input: "group-text", Segments: "group-display", Output: "group-output",
                         Frames: "group-frames"};
// The delay between frames played, in milliseconds.
const shortestDelay = 25;
const longestDelay = 2000;

// The program's rows, {options, formats}, once it has started.
let tables;
let fontRow;
// One per option shown: {row, element, line, value() -> string|true|null,
// set(value)}, menus with menu: true.
const controls = [];
let fontControl;
let tableFile = null; // {name, bytes} chosen from disk or pasted
let queryMessages = "";
let downloadUrl = null;
let tableUrl = null;
// The edits of the user's own glyphs, in order (glyphs.mjs).
let glyphEdits = [];
// The last update's plan, which the editor reads the table in force with.
let lastPlan = null;
let playTimer = 0;
let pictureTimer = 0;
let pictureFrame = 0;
// The link the controls make, set once the output's frame is drawn.
let pendingQuery = null;

// The option it sets beside a control, small, for those who script it.
function optionShown(name) {
  return element("code", {className: "flag", textContent: name});
}

// A control labelled by the row's words, the option beside it.
function labelled(row, control) {
  const line = element("div", {className: "row"});
  control.id = "option-" + bareName(row.name);
  const label = element("label", {htmlFor: control.id, textContent: row.label});
  control.title = row.help;
  line.append(label, control, optionShown(row.name));
  return line;
}

// A menu of the option's choices, each value once: a value for more than
// one segment count is labelled for the count in force (showChoicesFor).
// It starts at the default choice; an option without one starts at
// "(none)", which leaves the option out.
function makeMenu(row) {
  const select = element("select");
  const preset = row.choices.find(function (choice) { return choice.isDefault; });
  if (!preset)
    select.append(element("option", {value: "", textContent: "(none)"}));
  for (const choice of row.choices)
    if (!Array.from(select.options).some(function (o) { return o.value === choice.value; }))
      select.append(element("option", {value: choice.value, textContent: choice.label}));
  const initial = preset ? preset.value : "";
  select.value = initial;
  return {element: select, line: labelled(row, select), menu: true,
          value: function () { return select.value === initial ? null : select.value; },
          // A value the menu does not offer leaves it where it starts.
          set: function (v) {
            select.value = v === null ? initial : v;
            if (select.selectedIndex < 0)
              select.value = initial;
          }};
}

function makeControl(row) {
  let control;
  if (row.choices.length > 0) {
    control = makeMenu(row);
  } else if (row.valueName === "") {
    const box = element("input", {type: "checkbox"});
    control = {element: box, line: labelled(row, box),
               value: function () { return box.checked ? true : null; },
               set: function (v) { box.checked = v === true; }};
  } else if (row.valueName === "FILE") {
    control = makeFileControl(row);
  } else {
    const field = element("input", {type: "text", placeholder: row.valueName});
    control = {element: field, line: labelled(row, field),
               value: function () { return field.value === "" ? null : field.value; },
               set: function (v) { field.value = v === null ? "" : v; }};
  }
  control.row = row;
  control.line.append(element("span", {className: "hint", textContent: " " + row.doc}));
  return control;
}

// A file the program reads: chosen from disk or pasted, written into the
// in-memory file system under its own name before each run. A link cannot
// set it.
function makeFileControl(row) {
  const line = element("div", {className: "row"});
  const chooser = element("input", {type: "file", id: "option-" + bareName(row.name)});
  // Unwrapped, as source is shown: Chromium lays out a pasted megabyte
  // wrapped about a third slower.
  const paste = element("textarea", {rows: 3, wrap: "off", id: "option-" + bareName(row.name) + "-text"});
  line.append(element("label", {htmlFor: chooser.id, textContent: row.label + " from disk"}), chooser,
              optionShown(row.name), element("label", {htmlFor: paste.id, textContent: "or pasted"}), paste);
  chooser.addEventListener("change", function () {
    const file = chooser.files[0];
    if (!file) { tableFile = null; update(); return; }
    file.arrayBuffer().then(function (buffer) {
      paste.value = "";
      tableFile = {name: file.name.replace(/[/]/g, "_"), bytes: new Uint8Array(buffer)};
      update();
    });
  });
  paste.addEventListener("input", function () {
    chooser.value = "";
    tableFile = paste.value === "" ? null : {name: pastedTableFile, bytes: new TextEncoder().encode(paste.value)};
  });
  return {element: paste, line: line, file: true,
          value: function () { return tableFile ? tableFile.name : null; },
          set: function () {}};
}

function buildControls() {
  for (const row of tables.options) {
    if (!hasControl(row))
      continue;
    const control = makeControl(row);
    controls.push(control);
    const group = byId(groupOfCategory[row.category] || "group-other");
    if (wiringOptions[row.name])
      control.line.dataset.wiring = wiringOptions[row.name];
    group.append(control.line);
  }
  // The wiring after the display's other options: which wiring, then its
  // controls.
  const display = byId("group-display");
  display.append(byId("wiring-row"));
  for (const line of display.querySelectorAll("[data-wiring]"))
    display.append(line);
  display.append(byId("learn-box"));
  for (const line of display.querySelectorAll("[data-wiring='learn']"))
    byId("wiring-note").before(line);
  fontRow = tables.options.find(function (row) { return row.name === fontOption; });
  const range = element("input", {type: "text", id: "font-range", value: fontRow.defaultValue,
                                  placeholder: fontRow.valueName, title: fontRow.help});
  const line = element("div", {className: "row", id: "font-row"});
  line.append(element("label", {htmlFor: range.id, textContent: "Range of character codes"}), range,
              optionShown(fontOption), element("span", {className: "hint", textContent: " " + fontRow.doc}));
  byId("text-row").after(line);
  fontControl = range;
  for (const group of document.querySelectorAll("fieldset"))
    if (group.children.length === 1)
      group.hidden = true;
}

function controlOf(name) {
  return controls.find(function (c) { return c.row.name === name; });
}

// The state the controls hold.
function readState() {
  return {values: controls.map(function (c) { return [c.row.name, c.value()]; }),
          wiring: byId("wiring-mode").value, font: byId("mode-font").checked, range: fontControl.value,
          text: byId("text").value, wiringTable: byId("wiring-table").value, tableFile: tableFile,
          glyphs: glyphEdits.slice()};
}

// Sets the controls as the state says (all but the table file, which only
// the user chooses).
function writeState(state) {
  for (const [name, value] of state.values)
    controlOf(name).set(value);
  byId("mode-font").checked = state.font;
  byId("mode-text").checked = !state.font;
  fontControl.value = state.range;
  byId("text").value = state.text;
  byId("wiring-mode").value = state.wiring;
  byId("wiring-table").value = state.wiringTable;
  glyphEdits = state.glyphs.slice();
}

// A menu offers the choices for the segment count in force and those for
// any, and keeps a chosen one of another count, which the program then
// refuses.
function showChoicesFor(count) {
  for (const c of controls) {
    if (!c.menu)
      continue;
    const chosen = c.element.value;
    for (const option of Array.from(c.element.options)) {
      const entry = menuEntry(c.row, option.value, count, chosen);
      option.hidden = entry.hidden;
      if (entry.label !== null && option.textContent !== entry.label)
        option.textContent = entry.label;
    }
  }
}

function setLink() {
  if (pendingQuery === null)
    return;
  history.replaceState(null, "", location.pathname + pendingQuery);
  pendingQuery = null;
}

// After the frame that shows the output, in a task of its own: the link,
// then the task given. A change made before it starts leaves only the
// newer one to run.
function afterOutputFrame(task) {
  clearTimeout(pictureTimer);
  cancelAnimationFrame(pictureFrame);
  pictureFrame = requestAnimationFrame(function () {
    pictureTimer = setTimeout(function () {
      setLink();
      task();
    }, 0);
  });
}

function clearOutput(pictureNote) {
  const download = byId("download");
  if (downloadUrl) {
    URL.revokeObjectURL(downloadUrl);
    downloadUrl = null;
  }
  byId("output").value = "";
  download.hidden = true;
  download.removeAttribute("href");
  clearPicture(pictureNote);
  showTable(null);
  showPlayer(false);
}

// The table in force offered for download (result: tableInForce's, or null
// for none).
function showTable(result) {
  const link = byId("table-download");
  if (tableUrl) {
    URL.revokeObjectURL(tableUrl);
    tableUrl = null;
  }
  if (!result || result.status >= 2) {
    link.hidden = true;
    link.removeAttribute("href");
    byId("table-note").textContent = "";
    return;
  }
  tableUrl = URL.createObjectURL(new Blob([result.table], {type: "text/plain"}));
  link.href = tableUrl;
  link.hidden = false;
  byId("table-note").textContent = result.leftOut
    ? "A table file cannot hold a row for " + JSON.stringify(result.leftOut) + ": the download leaves it out." : "";
}

// Shows what the runs of an update gave, whether the page ran them or its
// worker did. A table the program refuses to learn from is refused by the
// run with it too, with the same message: a pasted megabyte is read once.
function showResults(plan, results) {
  const learned = plan.report ? results[0] : null;
  const at = plan.report ? 1 : 0;
  const result = results[Math.min(at, results.length - 1)];
  byId("busy").hidden = true;
  byId("wiring-report").textContent = learned ? new TextDecoder().decode(learned.output) + learned.errors : "";
  const messages = result.errors + (queryMessages ? queryMessages + "\n" : "");
  byId("error").textContent = messages.trimEnd();
  if (result.status >= 2) {
    clearOutput("No picture while the command line is refused");
    afterOutputFrame(function () {});
    return;
  }
  // The picture and the table in force, in the same frame as the output;
  // the picture first, as its size is read before the output's long text
  // is laid out.
  const table = results[at + 2];
  showPicture(results[at + 1], table && table.status < 2 ? table.segments : plan.segments);
  showTable(table);
  showPlayer(plan.list.some(function (o) { return o[0] === "--frames"; }) && frameCount() > 0);
  const output = byId("output");
  const download = byId("download");
  if (downloadUrl)
    URL.revokeObjectURL(downloadUrl);
  output.value = shownOutput(plan.format, result.output);
  downloadUrl = URL.createObjectURL(new Blob([result.output], {type: "application/octet-stream"}));
  download.href = downloadUrl;
  download.download = downloadName(plan.list, plan.format);
  download.textContent = "Download " + download.download;
  download.hidden = false;
  afterOutputFrame(function () {});
  if (editedCharacter() !== null)
    openGlyph(editedCharacter());
}

// Runs the command line the controls make and shows what it gives.
function update() {
  newGeneration();
  const state = readState();
  const plan = planOf(state, tables);
  byId("text-row").hidden = state.font;
  byId("font-row").hidden = !state.font;
  byId("text").disabled = !plan.format.readsText;
  byId("text-note").textContent = plan.format.readsText ? ""
                                                        : "No text for " + plan.format.name + ": " + plan.format.noTextReason;
  byId("learn-box").hidden = state.wiring !== "learn";
  for (const line of document.querySelectorAll("[data-wiring]"))
    line.hidden = line.dataset.wiring !== state.wiring;

  showChoicesFor(plan.segments);
  byId("command").textContent = plan.command;
  byId("link-note").textContent = plan.link.note;
  byId("wiring-note").textContent = plan.link.note;
  // history.replaceState costs a long query several milliseconds: it waits
  // for the output's frame.
  pendingQuery = plan.link.query;

  // The learning box's report while it has a table, then the command line.
  lastPlan = plan;
  // Then the picture's run and the table in force's.
  const runs = plan.runs.concat([{picture: argumentsOf(pictureList(plan.list), plan.text)},
                                 {table: argumentsOf(plan.list, plan.text)}]);
  const shown = runProgram(runs, plan.files, function (results) { showResults(plan, results); });
  if (!shown) {
    // The worker's answer follows; nothing older stays on show meanwhile.
    const busy = byId("busy");
    busy.textContent = plan.report ? "Learning the wiring from your table\u2026" : "Reading your table\u2026";
    busy.hidden = false;
    byId("wiring-report").textContent = "";
    byId("error").textContent = "";
    clearOutput("No picture until your table is read");
    afterOutputFrame(function () {});
  }
}

// Sets the controls as the link says; what it could not set is shown with
// the program's messages until a control changes.
function restore() {
  const usageError = function (args) { return Module.usageError(args); };
  const restored = restoredState(readState(), readQuery(location.search), tables, usageError);
  writeState(restored.state);
  queryMessages = restored.messages;
}

function copyFrom(text, button) {
  const done = function () { button.textContent = "Copied"; };
  if (navigator.clipboard && window.isSecureContext)
    navigator.clipboard.writeText(text).then(done, function () {});
  else {
    const area = element("textarea", {value: text});
    document.body.append(area);
    area.select();
    document.execCommand("copy");
    area.remove();
    done();
  }
}

// Opens the character's glyph in the editor, as the table in force has it
// (in the page: a large table is read once more).
function openGlyph(character) {
  if (!lastPlan || character === "") {
    closeGlyph("");
    return;
  }
  for (const file of lastPlan.files)
    Module.FS.writeFile(file.name, file.bytes);
  const table = Module.tableInForce(argumentsOf(lastPlan.list, lastPlan.text), character);
  if (table.status >= 2) {
    closeGlyph("No glyph while the command line is refused.");
    return;
  }
  if (table.glyph === undefined) {
    closeGlyph(JSON.stringify(character) + " is not a character of the tables (Windows-1251).");
    return;
  }
  showGlyph(character, layoutOf(table.segments), table.glyph);
}

function edited(character, names) {
  glyphEdits.push([character, names]);
  queryMessages = "";
  update();
}

// The frames played one at a time, as the display shows them.
function showPlayer(frames) {
  byId("frames-player").hidden = !frames;
  if (!frames) {
    pause();
    showFrame(-1);
  }
  const frame = frameInView();
  byId("frames-position").textContent = frames
    ? (frame < 0 ? "all " + frameCount() + " frames" : "frame " + (frame + 1) + " of " + frameCount()) : "";
}

function delay() {
  const value = Number(byId("frames-delay").value);
  return Math.min(longestDelay, Math.max(shortestDelay, Number.isFinite(value) ? value : 250));
}

function nextFrame() {
  showFrame((frameInView() + 1) % Math.max(1, frameCount()));
  showPlayer(true);
}

function pause() {
  clearTimeout(playTimer);
  playTimer = 0;
  const button = byId("frames-play");
  button.textContent = "Play";
  button.setAttribute("aria-pressed", "false");
}

function play() {
  const button = byId("frames-play");
  button.textContent = "Pause";
  button.setAttribute("aria-pressed", "true");
  const tick = function () {
    nextFrame();
    playTimer = setTimeout(tick, delay());
  };
  tick();
}

function listenToPicture() {
  byId("picture-box").addEventListener("scroll", redrawSoon);
  window.addEventListener("resize", redrawSoon);
  byId("picture").addEventListener("click", function (event) {
    const character = characterAt(event.clientX, event.clientY);
    if (character !== null)
      openGlyph(character);
  });
  byId("glyph-char").addEventListener("input", function () { openGlyph(byId("glyph-char").value); });
  byId("glyph-undo").addEventListener("click", function () {
    glyphEdits.pop();
    update();
  });
  byId("glyph-reset").addEventListener("click", function () {
    glyphEdits = [];
    update();
  });
  byId("frames-play").addEventListener("click", function () {
    if (playTimer)
      pause();
    else
      play();
  });
  byId("frames-step").addEventListener("click", function () {
    pause();
    nextFrame();
  });
}

function startPage() {
  tables = {options: Module.options(), formats: Module.formats()};
  const layouts = Module.layouts();
  setLayouts(layouts);
  setEditorColours(layouts.lit, layouts.unlit);
  setEditHandler(edited);
  listenToEditor();
  listenToPicture();
  byId("segment-counts").textContent = " (" + Module.segmentCounts() + " segments)";
  buildControls();
  restore();
  const changed = function () {
    queryMessages = "";
    update();
  };
  byId("controls").addEventListener("input", changed);
  byId("controls").addEventListener("change", changed);
  byId("controls").addEventListener("submit", function (event) { event.preventDefault(); });
  byId("copy-command").addEventListener("click", function (event) {
    copyFrom(byId("command").textContent, event.target);
  });
  byId("copy-output").addEventListener("click", function (event) {
    copyFrom(byId("output").value, event.target);
  });
  update();
  document.body.dataset.ready = "true";
  // The time of the frame that first shows the output, as the window page
  // keeps it (milliseconds since the page began to load).
  requestAnimationFrame(function () { window.firstPaint = performance.now(); });
}

// The program starts while the page loads, and may have started before
// this script runs.
if (Module.calledRun)
  startPage();
else
  Module.onRuntimeInitialized = startPage;
