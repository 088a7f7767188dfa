// The user's own glyphs as plain values: the edits made on the large
// digit, the --glyph options they give, and the large digit's shapes, one
// group a segment, from the layout's cells (Module.layouts()). Nothing here
// touches the page, so node runs it as it is.
//
// An edit is [character, names]: the segments the character lights, by
// name parted by commas, as --glyph takes them.

export const glyphOption = "--glyph";

// The glyphs in force, one per character in the order each was first
// edited, each with its last edit.
export function glyphsInForce(edits) {
  const order = [];
  const last = new Map();
  for (const [character, names] of edits) {
    if (!last.has(character))
      order.push(character);
    last.set(character, names);
  }
  return order.map(function (character) { return [character, last.get(character)]; });
}

// The names of the segments of a mask, parted by commas, as --glyph takes
// them.
export function segmentNames(layout, mask) {
  return layout.names.filter(function (name, bit) { return (mask >>> bit & 1) === 1; }).join(",");
}

// The mask --glyph's names give on the layout: names the layout lacks are
// passed over (the program refuses them).
export function maskOfNames(layout, names) {
  let mask = 0;
  for (const name of names.split(",")) {
    const bit = layout.names.indexOf(name);
    if (bit >= 0)
      mask |= 1 << bit;
  }
  return mask >>> 0;
}

// The options the edits give: [glyphOption, "C=NAMES"] for each glyph in
// force.
export function glyphList(edits) {
  return glyphsInForce(edits).map(function ([character, names]) { return [glyphOption, character + "=" + names]; });
}

// A --glyph value read back: {character, names}, or null when it is not
// one character, "=" and names.
export function parsedGlyph(value) {
  const characters = Array.from(value || "");
  if (characters.length < 2 || characters[1] !== "=")
    return null;
  return {character: characters[0], names: characters.slice(2).join("")};
}

// The large digit's shapes: for each segment (bit order, the point last),
// its name and the shapes of its cells. A cell two segments share (the
// middle of a bar split in two) is cut in half, each half going to the
// segment whose other cells lie on its side.
export function segmentShapes(layout) {
  const cells = layout.cells;
  const centre = function (cell) {
    return cell.kind === "circle" ? [cell.x, cell.y] : [(cell.x + cell.x2) / 2, (cell.y + cell.y2) / 2];
  };
  return layout.names.map(function (name, bit) {
    const own = cells.filter(function (cell) { return (cell.segments >>> bit & 1) === 1; });
    const shapes = own.map(function (cell) {
      const sharing = layout.names.map(function (n, b) { return b; })
          .filter(function (b) { return b !== bit && (cell.segments >>> b & 1) === 1; });
      if (sharing.length === 0 || cell.kind !== "rect")
        return Object.assign({}, cell);
      // Where the segment's cells of its own lie beside the shared one.
      const alone = own.filter(function (c) { return c !== cell && countBits(c.segments) === 1; });
      const [cx, cy] = centre(cell);
      const side = alone.reduce(function (sum, c) {
        const [x, y] = centre(c);
        return [sum[0] + x - cx, sum[1] + y - cy];
      }, [0, 0]);
      const across = cell.x2 - cell.x >= cell.y2 - cell.y;
      const half = Object.assign({}, cell);
      if (across) {
        if (side[0] < 0)
          half.x2 = cx;
        else
          half.x = cx;
      } else if (side[1] < 0) {
        half.y2 = cy;
      } else {
        half.y = cy;
      }
      return half;
    });
    return {name: name, bit: bit, point: bit === layout.names.length - 1, shapes: shapes};
  });
}

function countBits(mask) {
  let count = 0;
  for (let m = mask >>> 0; m !== 0; m >>>= 1)
    count += m & 1;
  return count;
}
