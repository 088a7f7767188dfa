// The program's output as the page shows it and offers it for download.
// Nothing here touches the page.

import {nameOption} from "./state.mjs";

// Where a format's example writes no file: the extension of its download.
const plainExtensions = {c: "h", svg: "svg"};

// Sixteen bytes a line: the offset, the bytes in hexadecimal, and those
// that are printable ASCII ("." for the others).
export function hexDump(bytes) {
  const lines = [];
  for (let at = 0; at < bytes.length; at += 16) {
    const row = bytes.subarray(at, at + 16);
    let hex = "";
    let shown = "";
    for (let i = 0; i < 16; ++i) {
      hex += i < row.length ? row[i].toString(16).toUpperCase().padStart(2, "0") + " " : "   ";
      if (i < row.length)
        shown += row[i] >= 32 && row[i] < 127 ? String.fromCharCode(row[i]) : ".";
    }
    lines.push(at.toString(16).toUpperCase().padStart(8, "0") + "  " + hex + " " + shown);
  }
  return lines.join("\n");
}

// The output box's text: a binary format's bytes as a hex dump, any
// other's as UTF-8.
export function shownOutput(format, bytes) {
  return format.binary ? hexDump(bytes) : new TextDecoder().decode(bytes);
}

// The extension of the file the format's example writes, or else the
// format's own.
export function extensionOf(format) {
  const written = / > [^ ]*\.([A-Za-z0-9]+)$/.exec(format.example);
  if (written)
    return written[1];
  return plainExtensions[format.name] || (format.binary ? "bin" : "txt");
}

// The download's file name: the --name given (else "segments") with the
// format's extension.
export function downloadName(list, format) {
  const name = list.find(function (o) { return o[0] === nameOption; });
  return (name ? name[1] : "segments") + "." + extensionOf(format);
}
