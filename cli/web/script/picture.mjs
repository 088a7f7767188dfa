// The picture: the codes drawn as the svg format draws them, on a canvas.
// The program decides what each digit lights (Module.picture: a bit per
// cell of the layout, the rows, the labels, each digit's character); the
// page draws the layout's cells from their shapes (Module.layouts()), made
// into paths once, and only the part of the picture in view, again as it
// scrolls. Its data-drawn says where it stands: "true" once drawn, "none"
// when there is none.

import {byId} from "./dom.mjs";
import {formatOption, nameOption} from "./state.mjs";

// The options that only say how the codes are written, which the picture
// leaves out.
const writingOptions = [formatOption, "--transpose", "--blank-zeros", nameOption];

// Module.layouts(), and each layout's cells as paths, made once.
let drawing = null;
// What is shown: {layout, lit, rows (each [first digit, count]), labels,
// characters, width, height, rowHeight}, or null.
let shown = null;
// With --frames, the one row (frame) shown alone, or -1 for all.
let frameShown = -1;
let scrollFrame = 0;

// The options of the picture of an option list: the same codes (for a
// --font range, its glyph sheet, each digit over its character) in svg.
export function pictureList(list) {
  const drawn = list.filter(function (o) { return !writingOptions.includes(o[0]); });
  drawn.push([formatOption, "svg"]);
  return drawn;
}

function pathOf(cell) {
  const path = new Path2D();
  if (cell.kind === "rect")
    path.rect(cell.x, cell.y, cell.x2 - cell.x, cell.y2 - cell.y);
  else if (cell.kind === "line") {
    path.moveTo(cell.x, cell.y);
    path.lineTo(cell.x2, cell.y2);
  } else
    path.arc(cell.x, cell.y, cell.r, 0, 2 * Math.PI);
  return path;
}

// The layouts and their cells' paths, from the program's rows.
export function setLayouts(layouts) {
  drawing = layouts;
  for (const layout of drawing.layouts)
    layout.paths = layout.cells.map(pathOf);
}

export function layoutOf(count) {
  return drawing.layouts.find(function (l) { return l.count === count; });
}

// Where each row's digits start in the program's digit list.
function rowsOf(rowLengths) {
  const rows = [];
  let first = 0;
  for (const length of rowLengths) {
    rows.push([first, length]);
    first += length;
  }
  return rows;
}

// Shows the program's picture run for the segment count given: a refused
// run leaves no picture.
export function showPicture(result, count) {
  const picture = byId("picture");
  if (result.status >= 2) {
    clearPicture("No picture for this format");
    return;
  }
  const layout = layoutOf(count);
  const labelled = result.labels.some(function (label) { return label !== ""; });
  const rows = rowsOf(result.rowLengths);
  const widest = rows.reduce(function (w, r) { return Math.max(w, r[1]); }, 0);
  const rowHeight = layout.height + (labelled ? drawing.labelHeight : 0);
  shown = {layout: layout, lit: result.lit, rows: rows, labels: result.labels, characters: result.characters,
           labelled: labelled, rowHeight: rowHeight,
           width: drawing.gap + widest * (layout.width + drawing.gap),
           height: drawing.gap + rows.length * (rowHeight + drawing.gap)};
  if (frameShown >= rows.length)
    frameShown = -1;
  picture.setAttribute("aria-label", "The codes drawn as the display shows them: " + result.lit.length + " digits" +
                       (rows.length > 1 ? " in " + rows.length + " rows" : ""));
  draw();
  picture.dataset.drawn = "true";
}

// The rows drawn: every one, or the frame shown alone in the first row's
// place.
function rowsDrawn() {
  return frameShown < 0 ? shown.rows : [shown.rows[frameShown]];
}

// Draws the part of the picture in view: the space the whole picture takes
// scrolls, the canvas stays over the box's view.
function draw() {
  const box = byId("picture-box");
  const space = byId("picture-space");
  const canvas = byId("picture");
  const rows = rowsDrawn();
  const height = frameShown < 0 ? shown.height : drawing.gap + shown.rowHeight + drawing.gap;
  space.style.width = shown.width + "px";
  space.style.height = height + "px";
  const viewWidth = Math.min(box.clientWidth || shown.width, shown.width);
  const viewHeight = Math.min(box.clientHeight || height, height);
  const left = Math.min(box.scrollLeft, Math.max(0, shown.width - viewWidth));
  const top = Math.min(box.scrollTop, Math.max(0, height - viewHeight));
  const ratio = window.devicePixelRatio || 1;
  if (canvas.width !== Math.round(viewWidth * ratio) || canvas.height !== Math.round(viewHeight * ratio)) {
    canvas.width = Math.round(viewWidth * ratio);
    canvas.height = Math.round(viewHeight * ratio);
    canvas.style.width = viewWidth + "px";
    canvas.style.height = viewHeight + "px";
  }
  canvas.style.transform = "translate(" + left + "px, " + top + "px)";
  const context = canvas.getContext("2d");
  context.setTransform(ratio, 0, 0, ratio, 0, 0);
  context.fillStyle = "#ffffff";
  context.fillRect(0, 0, viewWidth, viewHeight);
  context.lineWidth = drawing.lineWidth;
  context.font = "12px monospace";
  context.textAlign = "center";
  const layout = shown.layout;
  const step = layout.width + drawing.gap;
  const firstColumn = Math.max(0, Math.floor((left - drawing.gap) / step));
  const lastColumn = Math.floor((left + viewWidth) / step);
  for (let r = 0; r < rows.length; ++r) {
    const y = drawing.gap + r * (shown.rowHeight + drawing.gap) - top;
    if (y > viewHeight || y + shown.rowHeight < 0)
      continue;
    const [first, count] = rows[r];
    for (let d = firstColumn; d <= Math.min(lastColumn, count - 1); ++d) {
      const x = drawing.gap + d * step - left;
      const cells = shown.lit[first + d];
      context.setTransform(ratio, 0, 0, ratio, x * ratio, y * ratio);
      for (let k = 0; k < layout.paths.length; ++k) {
        const colour = (cells >>> k & 1) === 1 ? drawing.lit : drawing.unlit;
        if (layout.cells[k].kind === "line") {
          context.strokeStyle = colour;
          context.stroke(layout.paths[k]);
        } else {
          context.fillStyle = colour;
          context.fill(layout.paths[k]);
        }
      }
      const label = shown.labels[first + d];
      if (label) {
        context.fillStyle = "#000000";
        context.fillText(label, layout.width / 2, layout.height + drawing.labelHeight - 3);
      }
    }
  }
  context.setTransform(1, 0, 0, 1, 0, 0);
}

// Once a frame as the box scrolls or changes size.
export function redrawSoon() {
  if (!shown || scrollFrame)
    return;
  scrollFrame = requestAnimationFrame(function () {
    scrollFrame = 0;
    if (shown)
      draw();
  });
}

// The character of the digit at a point of the page (client coordinates):
// a string, or null where no digit is or its character is not known
// (frames).
export function characterAt(clientX, clientY) {
  if (!shown)
    return null;
  const space = byId("picture-space").getBoundingClientRect();
  const px = clientX - space.left;
  const py = clientY - space.top;
  const step = shown.layout.width + drawing.gap;
  const d = Math.floor((px - drawing.gap) / step);
  const r = Math.floor((py - drawing.gap) / (shown.rowHeight + drawing.gap));
  const rows = rowsDrawn();
  if (d < 0 || r < 0 || r >= rows.length || d >= rows[r][1] || px - drawing.gap - d * step > shown.layout.width)
    return null;
  const c = shown.characters[rows[r][0] + d];
  return c === undefined ? null : c;
}

// The frames shown: how many rows, and which one alone (-1 for all).
export function frameCount() { return shown ? shown.rows.length : 0; }
export function showFrame(index) {
  frameShown = index;
  if (shown)
    draw();
}
export function frameInView() { return frameShown; }

// No picture, the note saying why.
export function clearPicture(note) {
  const picture = byId("picture");
  shown = null;
  byId("picture-space").style.width = "0";
  byId("picture-space").style.height = "0";
  picture.width = 0;
  picture.height = 0;
  picture.style.width = "0";
  picture.style.height = "0";
  picture.setAttribute("aria-label", note);
  picture.dataset.drawn = "none";
}
