// The picture: the same codes drawn by the program as SVG, shown in the
// page's image. Its data-drawn says where it stands: "false" while it is
// to come, "true" once drawn, "none" when there is none.

import {byId} from "./dom.mjs";
import {runProgram} from "./runs.mjs";
import {argumentsOf, formatOption, nameOption} from "./state.mjs";

// The options that only say how the codes are written, which the picture
// leaves out.
const writingOptions = [formatOption, "--transpose", "--blank-zeros", nameOption];

let pictureUrl = null;

// The options of the picture of an option list: the same codes (for a
// --font range, its glyph sheet, each digit over its character) in svg.
export function pictureList(list) {
  const drawn = list.filter(function (o) { return !writingOptions.includes(o[0]); });
  drawn.push([formatOption, "svg"]);
  return drawn;
}

function drawPicture(result) {
  const picture = byId("picture");
  if (result.status >= 2) {
    picture.removeAttribute("src");
    picture.dataset.drawn = "none";
    picture.alt = "No picture for this format";
    return;
  }
  pictureUrl = URL.createObjectURL(new Blob([result.output], {type: "image/svg+xml"}));
  picture.onload = function () { picture.dataset.drawn = "true"; };
  picture.src = pictureUrl;
  picture.alt = "The codes drawn as the display shows them";
}

// Runs the program for the picture of the option list and TEXT, on the
// files given, and shows it.
export function showPicture(list, text, files) {
  if (pictureUrl) {
    URL.revokeObjectURL(pictureUrl);
    pictureUrl = null;
  }
  runProgram([argumentsOf(pictureList(list), text)], files, function (results) { drawPicture(results[0]); });
}

// No picture, the note saying why.
export function clearPicture(note) {
  const picture = byId("picture");
  picture.removeAttribute("src");
  picture.alt = note;
  picture.dataset.drawn = "none";
}

// A picture is to come.
export function pictureToCome() {
  byId("picture").dataset.drawn = "false";
}
