// The glyph editor: the character's glyph on a large digit of the
// display's kind, one button a segment (its name as the layout has it),
// lit as the table in force lights it; a click lights or darkens the
// segment, which is one more edit (glyphs.mjs) for the page to run with.

import {byId} from "./dom.mjs";
import {segmentNames, segmentShapes} from "./glyphs.mjs";

const svgSpace = "http://www.w3.org/2000/svg";
// Picture units to the large digit's pixels.
const scale = 3;

// {character, layout, mask} on show, or null; onEdit(character, names)
// is the page's.
let open = null;
let onEdit = null;
let colours = null;

export function setEditorColours(lit, unlit) { colours = {lit: lit, unlit: unlit}; }
export function setEditHandler(handler) { onEdit = handler; }
export function editedCharacter() { return open ? open.character : null; }

function svgElement(tag, attributes) {
  const made = document.createElementNS(svgSpace, tag);
  for (const [name, value] of Object.entries(attributes))
    made.setAttribute(name, value);
  return made;
}

function shapeElement(shape) {
  if (shape.kind === "rect")
    return svgElement("rect", {x: shape.x, y: shape.y, width: shape.x2 - shape.x, height: shape.y2 - shape.y});
  if (shape.kind === "line")
    return svgElement("line", {x1: shape.x, y1: shape.y, x2: shape.x2, y2: shape.y2, "stroke-width": 4,
                               "stroke-linecap": "round"});
  return svgElement("circle", {cx: shape.x, cy: shape.y, r: shape.r});
}

function toggle(bit) {
  const mask = (open.mask ^ (1 << bit)) >>> 0;
  onEdit(open.character, segmentNames(open.layout, mask));
}

// Shows the character's glyph (mask: the segments lit, -1 for a character
// without a row, shown blank) on the layout's large digit.
export function showGlyph(character, layout, mask) {
  const editor = byId("glyph-editor");
  // The segment that had the focus keeps it once drawn again.
  const focused = editor.contains(document.activeElement) ? document.activeElement.getAttribute("data-bit") : null;
  open = {character: character, layout: layout, mask: mask < 0 ? 0 : mask};
  byId("glyph-char").value = character;
  editor.replaceChildren();
  editor.setAttribute("viewBox", "-4 -4 " + (layout.width + 8) + " " + (layout.height + 8));
  editor.setAttribute("width", (layout.width + 8) * scale);
  editor.setAttribute("height", (layout.height + 8) * scale);
  editor.setAttribute("aria-label", "The glyph of " + JSON.stringify(character) + " on a large digit");
  for (const segment of segmentShapes(layout)) {
    const lit = (open.mask >>> segment.bit & 1) === 1;
    const colour = lit ? colours.lit : colours.unlit;
    const group = svgElement("g", {"role": "button", "tabindex": "0",
                                   "aria-label": (segment.point ? "point " : "segment ") + segment.name,
                                   "aria-pressed": lit ? "true" : "false", "class": "segment",
                                   "fill": colour, "stroke": colour, "data-bit": segment.bit});
    for (const shape of segment.shapes) {
      const drawn = shapeElement(shape);
      if (shape.kind !== "line")
        drawn.setAttribute("stroke-width", "0.5");
      group.append(drawn);
    }
    const title = svgElement("title", {});
    title.textContent = (segment.point ? "point " : "segment ") + segment.name;
    group.append(title);
    editor.append(group);
    if (focused === String(segment.bit))
      group.focus();
  }
  byId("glyph-note").textContent = mask < 0 ? "The table has no row for this character: lighting a segment adds one."
                                            : "";
}

export function closeGlyph(note) {
  open = null;
  byId("glyph-editor").replaceChildren();
  byId("glyph-note").textContent = note;
}

// The editor's events: a segment's click, or Enter or Space on it.
export function listenToEditor() {
  const editor = byId("glyph-editor");
  const pressed = function (target) {
    const group = target.closest("[data-bit]");
    if (group && open)
      toggle(Number(group.dataset.bit));
  };
  editor.addEventListener("click", function (event) { pressed(event.target); });
  editor.addEventListener("keydown", function (event) {
    if (event.key === "Enter" || event.key === " ") {
      event.preventDefault();
      pressed(event.target);
    }
  });
}
