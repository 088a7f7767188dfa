/*
 * Builds the source of a Rust module as one string, from a font that is already sorted and wired.
 * The constants come first, then a lookup, then the function lay, which fills a frame and which
 * the public encode and scroll both call. Point merging, mirroring and the chip's digit order are
 * settled while the text is built, so a module without them has no trace of them. Text arrives as
 * &str, which Rust keeps as valid UTF-8, so no decoder is written. The behaviour has to stay in
 * step with the Python writer's _lay.
 */
#include "cli/formats/ModuleFormats.h"

#include "cli/formats/ModuleFont.h"
#include "runtime/Utf8.h"

namespace codes {

namespace {

// Gives the character as a trailing comment on its table row. Control characters give nothing: a
// line feed, for one, would end the comment and leave the rest of the row as code.
std::string shownInComment(char32_t character)
{
    if (character < 0x20 || character == 0x7F)
        return "";
    return " // " + rt::encodeUtf8(std::u32string(1, character));
}

} // namespace

std::string writeRustModule(const ModuleFont& font)
{
    // The width becomes part of a Rust type name, so it must be one Rust has, such as 8, 16 or 32.
    const std::string type = "u" + std::to_string(font.width);
    // Used as the length of both arrays; Rust refuses an array whose length differs from its
    // number of entries.
    const std::string count = std::to_string(font.glyphs.size());
    const bool merges = font.mergeDots || font.mergeColons;
    const bool ordered = !font.digitOrder.empty();

    std::string text = "//! " + font.name
        + ".rs: UTF-8 text to the codes of LED segment digits, on the device.\n"
          "//! Written by brindlemax-codes: core alone (it builds in a #![no_std] crate)\n"
          "//! and no allocation.\n"
          "//!\n"
          "//! `encode(text, codes)` writes every code, one per digit in the board's\n"
          "//! digit order: the text's characters from the left, then blank digits. It\n"
          "//! returns how many characters of the text it could not show as themselves:\n"
          "//! those shown with the fallback code and those beyond the last digit.\n"
          "//!\n"
          "//! `scroll(text, step, codes)` writes frame `step` of a marquee in which the\n"
          "//! text enters from the right (step 0: its first character on the last digit)\n"
          "//! and moves a digit to the left at each step. It returns the number of\n"
          "//! frames until the text has left on the left: its digits plus the digits\n"
          "//! less one, or 0 when it has none.\n"
          "//!\n";
    text += commentLines(moduleNotes(font), "//! ");
    text += "\n/// A digit's code.\npub type Code = " + type + ";\n\n";
    text += "/// The characters the font carries, by code point.\nconst CHARACTERS: [u16; " + count + "] = [";
    // Ten to a line, each with four digits to suit u16. The order must stay that of the glyphs,
    // because the place found here is the index into GLYPHS.
    for (std::size_t i = 0; i < font.glyphs.size(); ++i)
        text += std::string(i % 10 == 0 ? "\n    " : " ") + "0x" + hexDigits(font.glyphs[i].character, 16) + ",";
    text += "\n];\n\n/// Their codes, in the same order.\nconst GLYPHS: [Code; " + count + "] = [\n";
    for (const ModuleGlyph& glyph : font.glyphs)
        text += "    " + codeLiteral(glyph.code, font.width) + "," + shownInComment(glyph.character) + "\n";
    text += "];\n\n";
    if (ordered) {
        // The entries are usize because they index the slice of codes directly.
        text += "/// For each digit of a frame as the text reads, the chip's digit.\nconst CHIP_DIGITS: [usize; "
            + std::to_string(font.digitOrder.size()) + "] = [";
        for (std::size_t i = 0; i < font.digitOrder.size(); ++i)
            text += std::string(i % 16 == 0 ? "\n    " : " ") + std::to_string(font.digitOrder[i]) + ",";
        text += "\n];\n\n";
    }
    text += "const BLANK: Code = " + codeLiteral(font.blank, font.width)
        + ";\nconst FALLBACK: Code = " + codeLiteral(font.fallback, font.width) + ";\n\n";

    // The range test must come before the cast, which drops the upper bits: U+10041 would become
    // 0x0041 and show as "A". binary_search relies on the order moduleFont sorted the glyphs into.
    text += "/// The character's code, or None when the font lacks it.\n"
            "fn glyph(character: char) -> Option<Code> {\n"
            "    let point = character as u32;\n"
            "    if point > 0xFFFF {\n"
            "        return None;\n"
            "    }\n"
            "    CHARACTERS.binary_search(&(point as u16)).ok().map(|i| GLYPHS[i])\n"
            "}\n\n";

    std::string pointTest;
    if (font.mergeDots)
        pointTest = "character == '.' || character == ','";
    // The tests are joined by ||, so the place of use wraps them in parentheses; && binds tighter.
    if (font.mergeColons)
        pointTest += std::string(pointTest.empty() ? "" : " || ") + "character == ':'";
    text += "/// Writes the frame in which digit k of the text (from 0) stands at place\n"
            "/// k + lead - step as the text reads, blank where none does; returns the\n"
            "/// count of the text's digits and of those shown with the fallback code or\n"
            "/// not on the frame.\n"
            "fn lay(text: &str, lead: usize, step: usize, codes: &mut [Code]) -> (usize, usize) {\n"
            "    let digits = codes.len();\n"
            "    for code in codes.iter_mut() {\n"
            "        *code = BLANK;\n"
            "    }\n"
            "    let mut count = 0;\n"
            "    let mut lost = 0;\n";
    // A digit that fell off the frame leaves last at None while point_free is true, so its point
    // is swallowed with it and not counted as lost.
    if (merges)
        text += "    // The digit the last character took, when it is on the frame, and whether\n"
                "    // a point may still join it.\n"
                "    let mut last: Option<usize> = None;\n"
                "    let mut point_free = false;\n";
    text += "    for character in text.chars() {\n";
    if (merges) {
        const Code mask = font.pointMask();
        // After one point the flag is down: in "1.." the second dot goes on to take a digit of its
        // own. The mask comes from pointMask and goes with the operator: ORed in for a cathode,
        // ANDed for an anode.
        text += "        if point_free && (" + pointTest
            + ") {\n"
              "            point_free = false;\n"
              "            if let Some(at) = last {\n"
              "                codes[at] "
            + (font.anode ? "&= " : "|= ") + codeLiteral(mask, font.width)
            + ";\n"
              "            }\n"
              "            continue;\n"
              "        }\n"
              "        last = None;\n";
    }
    // The places are unsigned, so "place >= step" has to be tested before the subtraction, which
    // would otherwise panic or wrap. With four digits and a lead of 3, the first character is at 3
    // in step 0 and off the frame from step 4.
    text += "        let found = glyph(character);\n"
            "        let place = count + lead;\n"
            "        if place >= step && place - step < digits {\n";
    std::string place = "place - step";
    // The parentheses matter: the mirrored place is digits - 1 - (place - step), so on four digits
    // place 0 becomes 3.
    if (font.reversed)
        place = "digits - 1 - (" + place + ")";
    // CHIP_DIGITS is indexed only when the frame has as many digits as the array, which keeps the
    // index in range. A frame of another length keeps the text's order.
    if (ordered)
        text += "            let at = if digits == " + std::to_string(font.digitOrder.size()) + " { CHIP_DIGITS["
            + place + "] } else { " + place + " };\n";
    else
        text += "            let at = " + place + ";\n";
    text += "            codes[at] = found.unwrap_or(FALLBACK);\n";
    // This is the index after mirroring and reordering, so the point joins the code just written.
    if (merges)
        text += "            last = Some(at);\n";
    // Each character that takes a digit adds at most one to lost, whether the font lacks it or the
    // frame has no room for it.
    text += "            if found.is_none() {\n"
            "                lost += 1;\n"
            "            }\n"
            "        } else {\n"
            "            lost += 1;\n"
            "        }\n";
    if (merges)
        text += "        point_free = true;\n";
    // A merged point skips the count, so count is in digits. encode takes the second result, the
    // lost characters; scroll takes the first. Returning early on an empty slice keeps digits - 1
    // from going below zero. Three text digits on four places give 3 + 4 - 1 = 6 frames, steps 0
    // to 5.
    text += "        count += 1;\n"
            "    }\n"
            "    (count, lost)\n"
            "}\n\n"
            "/// Writes the codes of the text, one per digit in the board's digit order,\n"
            "/// blank after the text; returns how many characters it could not show as\n"
            "/// themselves.\n"
            "pub fn encode(text: &str, codes: &mut [Code]) -> usize {\n"
            "    lay(text, 0, 0, codes).1\n"
            "}\n\n"
            "/// Writes frame `step` of the marquee of the text; returns its count of\n"
            "/// frames.\n"
            "pub fn scroll(text: &str, step: usize, codes: &mut [Code]) -> usize {\n"
            "    let digits = codes.len();\n"
            "    if digits == 0 {\n"
            "        return 0;\n"
            "    }\n"
            "    let count = lay(text, digits - 1, step, codes).0;\n"
            "    if count == 0 {\n"
            "        0\n"
            "    } else {\n"
            "        count + digits - 1\n"
            "    }\n"
            "}\n";
    return text;
}

} // namespace codes
