// The state of the page's controls as plain values, and what it makes: the
// program's command line, its arguments, the link's query and back. Nothing
// here touches the page, so node runs it as it is.
//
// A state is
//   {values: [[name, value], ...]  one per option control, in the page's
//                                  order; value a string, true (a flag
//                                  given) or null (left out),
//    wiring: "natural" | "profile" | "order" | "learn",
//    font: whether the page makes a font table, range: its --font range,
//    text: the text box's, wiringTable: the learning box's text,
//    tableFile: {name, bytes} chosen from disk or pasted, or null,
//    glyphs: the edits of the user's own glyphs, in order (glyphs.mjs)}
// and tables are the program's rows: {options: [...], formats: [...]}.

import {glyphList, glyphOption, parsedGlyph} from "./glyphs.mjs";

// Laid out by the page itself: --font as the "font table" mode and its
// range, --wiring-from as the learning box, whose table the link holds
// (wiring=) instead of a file name. --show is the format menu's "show".
export const fontOption = "--font";
export const learningOption = "--wiring-from";
export const notOnPage = ["--show", fontOption, learningOption, glyphOption];
// The options of one wiring, shown and given only with it: the wiring menu
// chooses among them.
export const wiringOptions = {"--profile": "profile", "--order": "order", "--wiring-chars": "learn"};
// The segment count in force: a menu offers the choices for it, and
// learning tries only it.
export const segmentsOption = "--segments";
// The format in force says how the output is shown (a binary one as a hex
// dump) and its download's extension; the name, the download's name.
export const formatOption = "--format";
export const nameOption = "--name";
// A pasted table goes into the link while it is no longer than this, and
// so do the glyphs.
export const longestTableInLink = 2000;
// File names in the program's in-memory file system.
export const learnedTableFile = "my-table.txt";
export const pastedTableFile = "table.txt";

export function bareName(option) { return option.replace(/^-+/, ""); }

// Every option of the program's table but its Program ones (help and
// version) has a control of its own on the page, but those laid out apart.
export function hasControl(row) {
  return row.category !== "Program" && !notOnPage.includes(row.name);
}

// The value of an option's control, undefined for an option without one.
export function controlValue(state, name) {
  const entry = state.values.find(function (v) { return v[0] === name; });
  return entry ? entry[1] : undefined;
}

// The options as the command line gives them, in the page's order, each
// [name] or [name, value]; TEXT apart.
export function optionList(state) {
  const list = [];
  for (const [name, value] of state.values) {
    const wiring = wiringOptions[name];
    if (wiring && wiring !== state.wiring)
      continue;
    if (value === true)
      list.push([name]);
    else if (value !== null)
      list.push([name, value]);
  }
  if (state.wiring === "learn" && state.wiringTable !== "")
    list.push([learningOption, learnedTableFile]);
  if (state.font)
    list.push([fontOption, state.range]);
  return list.concat(glyphList(state.glyphs || []));
}

// The value of an option with choices that the command line puts in force:
// the one given, or else the default choice (null for none).
export function valueInForce(tables, list, name) {
  const given = list.find(function (o) { return o[0] === name; });
  if (given)
    return given[1];
  const row = tables.options.find(function (r) { return r.name === name; });
  const preset = row.choices.find(function (choice) { return choice.isDefault; });
  return preset ? preset.value : null;
}

// The format in force, which says how the output is shown and named.
export function formatRow(tables, list) {
  const name = valueInForce(tables, list, formatOption);
  return tables.formats.find(function (f) { return f.name === name; });
}

// The TEXT: none in font mode, nor for a format that reads none (a
// device's memory, made from the table alone).
export function textOf(state, tables) {
  return state.font || !formatRow(tables, optionList(state)).readsText ? null : state.text;
}

export function argumentsOf(list, text) {
  const args = [];
  for (const option of list)
    args.push(option.length === 1 ? option[0] : option[0] + "=" + option[1]);
  if (text !== null) {
    if (text.length > 1 && text[0] === "-")
      args.push("--");
    args.push(text);
  }
  return args;
}

export function shellQuoted(word) {
  return /^[A-Za-z0-9_.,:/=+@%-]+$/.test(word) ? word : "'" + word.replace(/'/g, "'\"'\"'") + "'";
}

export function commandLine(list, text) {
  const words = ["brindlemax-codes"];
  for (const option of list)
    words.push(...option);
  if (text !== null) {
    if (text.length > 1 && text[0] === "-")
      words.push("--");
    words.push(text);
  }
  return words.map(shellQuoted).join(" ");
}

// The link's query ("" for none, else "?...") and a note of what it leaves
// out.
export function queryOf(state, list, text) {
  const parts = [];
  const glyphParts = [];
  const encode = encodeURIComponent;
  for (const option of list) {
    if (option[0] === learningOption)
      continue;
    (option[0] === glyphOption ? glyphParts : parts).push(
        option.length === 1 ? encode(bareName(option[0])) : encode(bareName(option[0])) + "=" + encode(option[1]));
  }
  const table = state.wiringTable;
  let note = "";
  if (glyphParts.join("&").length <= longestTableInLink)
    parts.push(...glyphParts);
  else
    note = "Your glyphs are longer than " + longestTableInLink + " characters: the link leaves them out.";
  if (state.wiring === "learn" && table !== "") {
    if (table.length <= longestTableInLink)
      parts.push("wiring=" + encode(table));
    else
      note += (note ? " " : "") + "Your table is longer than " + longestTableInLink +
        " characters: the link leaves it out.";
  }
  if (state.tableFile)
    note += (note ? " " : "") + "The link does not hold the table file.";
  if (text !== null)
    parts.push("text=" + encode(text));
  return {query: parts.length ? "?" + parts.join("&") : "", note: note};
}

// The link's options (location.search), each {name: "--name", value: the
// value or null}; TEXT and the pasted table apart (null when not given). A
// part that does not decode is passed over.
export function readQuery(search) {
  const found = {options: [], text: null, wiring: null};
  const query = search.replace(/^\?/, "");
  if (query === "")
    return found;
  for (const part of query.split("&")) {
    if (part === "")
      continue;
    const equals = part.indexOf("=");
    const decode = function (s) { return decodeURIComponent(s.replace(/\+/g, " ")); };
    let key;
    let value;
    try {
      key = decode(equals < 0 ? part : part.substring(0, equals));
      value = equals < 0 ? null : decode(part.substring(equals + 1));
    } catch {
      continue;
    }
    if (key === "text")
      found.text = value === null ? "" : value;
    else if (key === "wiring")
      found.wiring = value === null ? "" : value;
    else
      found.options.push({name: "--" + key, value: value});
  }
  return found;
}

// The state a link (readQuery's) makes of the given one, and the messages
// for what it could not set, one a line. An option the page has no control
// for, or one the program refuses, stays as it was: usageError(args) is the
// program's message for an argument list it refuses, null for one it takes.
// Of those the program refuses together, each is dropped from the last
// whose dropping lets the rest parse.
export function restoredState(state, found, tables, usageError) {
  const messages = [];
  let options = [];
  for (const option of found.options) {
    const shown = option.name === fontOption || option.name === glyphOption ||
        controlValue(state, option.name) !== undefined;
    const arg = option.value === null ? option.name : option.name + "=" + option.value;
    if (!shown) {
      messages.push(usageError([arg]) || "brindlemax-codes: " + option.name + " is not set on this page");
      continue;
    }
    options.push({name: option.name, value: option.value, arg: arg});
  }
  const text = found.text === null ? (options.some(function (o) { return o.name === fontOption; }) ? null : undefined)
                                   : found.text;
  const words = typeof text === "string" ? argumentsOf([], text) : [];
  // The learning box's table stands for --wiring-from, which options such
  // as --wiring-chars need beside them.
  const learning = found.wiring !== null ? [learningOption + "=" + learnedTableFile] : [];
  const argsOf = function (list) { return learning.concat(list.map(function (o) { return o.arg; }), words); };
  let error = usageError(argsOf(options));
  while (error !== null && options.length > 0) {
    let dropped = options.length - 1;
    for (let i = options.length - 1; i >= 0; --i)
      if (usageError(argsOf(options.filter(function (o, j) { return j !== i; }))) === null) {
        dropped = i;
        break;
      }
    messages.push(error);
    options = options.filter(function (o, j) { return j !== dropped; });
    error = usageError(argsOf(options));
  }
  if (error !== null)
    messages.push(error);

  const restored = Object.assign({}, state, {values: state.values.map(function (v) { return [v[0], v[1]]; }),
                                             glyphs: []});
  const fontRow = tables.options.find(function (row) { return row.name === fontOption; });
  for (const option of options) {
    if (option.name === glyphOption) {
      const glyph = parsedGlyph(option.value);
      if (glyph)
        restored.glyphs.push([glyph.character, glyph.names]);
      continue;
    }
    if (option.name === fontOption) {
      restored.font = true;
      restored.range = option.value === null ? fontRow.defaultValue : option.value;
      continue;
    }
    // A file is chosen or pasted on the page: a link cannot give one.
    if (tables.options.find(function (row) { return row.name === option.name; }).valueName === "FILE")
      continue;
    restored.values.find(function (v) { return v[0] === option.name; })[1] = option.value === null ? true : option.value;
    if (wiringOptions[option.name])
      restored.wiring = wiringOptions[option.name];
  }
  if (typeof text === "string") {
    restored.text = text;
    restored.font = false;
  }
  if (found.wiring !== null) {
    restored.wiringTable = found.wiring;
    restored.wiring = "learn";
  }
  return {state: restored, messages: messages.join("\n")};
}

// The learning box's run, which reports what it learned, while it has a
// table: with the options that narrow what is learned, the count tried and
// those of the learning wiring. Null while there is none.
export function reportArguments(state) {
  if (state.wiring !== "learn" || state.wiringTable === "")
    return null;
  const args = [learningOption + "=" + learnedTableFile];
  const learning = Object.keys(wiringOptions).filter(function (name) { return wiringOptions[name] === "learn"; });
  for (const name of [segmentsOption].concat(learning)) {
    const value = controlValue(state, name);
    if (value !== null && value !== undefined)
      args.push(name + "=" + value);
  }
  return args;
}

// The files the program reads, written into the in-memory file system of
// the page's program or of its worker before each run.
export function filesToWrite(state) {
  const files = [{name: learnedTableFile, bytes: new TextEncoder().encode(state.wiringTable)}];
  if (state.tableFile)
    files.push(state.tableFile);
  return files;
}

// How a menu's entry for value shows at the segment count in force: hidden
// when its choices are all for other counts, unless it is the one chosen
// (which the program then refuses); labelled as the choice for the count
// or for any (label null: the entry keeps its label).
export function menuEntry(row, value, count, chosen) {
  const forValue = row.choices.filter(function (choice) { return choice.value === value; });
  const fits = forValue.find(function (choice) { return choice.segments === 0 || choice.segments === count; });
  return {hidden: forValue.length > 0 && !fits && value !== chosen, label: fits ? fits.label : null};
}

// What an update shows and runs: the options, the TEXT, the format in
// force, the command line, the link, the segment count in force, the
// learning box's run (report, or null) and the runs in order (the report's
// first), and the files they read.
export function planOf(state, tables) {
  const list = optionList(state);
  const text = textOf(state, tables);
  const report = reportArguments(state);
  const args = argumentsOf(list, text);
  return {list: list, text: text, format: formatRow(tables, list), command: commandLine(list, text),
          link: queryOf(state, list, text), segments: Number(valueInForce(tables, list, segmentsOption)),
          report: report, runs: report ? [report, args] : [args], files: filesToWrite(state)};
}
