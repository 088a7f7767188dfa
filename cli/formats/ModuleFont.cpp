/*
 * Turns the table in force and a request into one ModuleFont, and words that font for a module's
 * leading comment. The moduleFont function fetches each code from the table and keeps it in the
 * form the device will write, so the language writers copy numbers and do no wiring work. The
 * notes are then built from the finished font alone, and commentLines wraps them behind whichever
 * comment prefix the language needs. A request the table cannot meet ends in a TableError before
 * there is a font to write.
 */
#include "cli/formats/ModuleFont.h"

#include "cli/io/HelpText.h"
#include "cli/io/Printable.h"
#include "runtime/Cp1251.h"
#include "runtime/Utf8.h"

#include <algorithm>
#include <cstdio>

namespace codes {

namespace {

// Names a byte for an error message by its character and its code point: byte 0x41 gives U+0041.
// Sixteen chars hold the longest number, "U+" with eight digits and the terminator.
std::string described(unsigned char cp1251)
{
    const char32_t character = rt::unicodeOfCp1251(cp1251);
    char number[16];
    std::snprintf(number, sizeof number, "U+%04X", static_cast<unsigned>(character));
    return "'" + printable(rt::utf8FromCp1251(std::string(1, static_cast<char>(cp1251)))) + "' (" + number + ")";
}

} // namespace

std::string defaultModuleCharacters()
{
    std::string characters;
    // Stops before 0x7F, which is a control character.
    for (int byte = 0x20; byte < 0x7F; ++byte)
        characters += static_cast<char>(byte);
    for (int byte = 0x80; byte < 0x100; ++byte) {
        // The upper half is picked by code point, since the wanted bytes are scattered in the code
        // page: 0xC0 is U+0410 and stays, 0xA9 is U+00A9 and goes, 0xB0 is the degree sign.
        const char32_t character = rt::unicodeOfCp1251(static_cast<unsigned char>(byte));
        if ((character >= 0x0400 && character <= 0x04FF) || character == U'\u00B0')
            characters += static_cast<char>(byte);
    }
    return characters;
}

ModuleFont moduleFont(const TableInForce& table, const ModuleRequest& request)
{
    ModuleFont font;
    font.name = request.name;
    font.width = table.order().width();
    font.segments = table.layout().count;
    font.wiring = orderText(table.layout(), table.order());
    font.anode = table.table().anode;
    font.blank = table.blank();
    font.mergeDots = request.mergeDots;
    font.mergeColons = request.mergeColons;
    font.reversed = request.reversed;
    font.digitOrder = request.digitOrder;

    for (const char c : request.characters) {
        // Plain char may be signed; without the cast a byte from 0x80 up could turn negative and
        // never equal 0x98.
        const auto byte = static_cast<unsigned char>(c);
        // The code page's one unassigned byte is no character to show.
        if (byte == 0x98)
            continue;
        const auto code = table.codeOfByte(byte);
        if (!code) {
            if (request.exact)
                throw TableError("--chars has " + described(byte) + ", for which the table has no code");
            continue;
        }
        // The glyph is keyed by code point, not by byte, because the decoders on the device
        // compare Unicode values.
        font.glyphs.push_back({rt::unicodeOfCp1251(byte), table.shown(*code)});
    }
    if (font.glyphs.empty())
        throw TableError("the table has a code for none of the characters asked for: the module would show none");
    // The generated lookups are binary searches, so the order must be by code point. Byte order
    // would not do: 0xA8 is U+0401 but the later 0xB0 is U+00B0.
    std::sort(font.glyphs.begin(), font.glyphs.end(),
              [](const ModuleGlyph& a, const ModuleGlyph& b) { return a.character < b.character; });

    // The fallback is looked up in the table, not among the glyphs, so it may be a character the
    // module itself does not carry.
    if (request.fallback) {
        const auto code = table.codeOfByte(*request.fallback);
        if (!code)
            throw TableError("--fallback " + described(*request.fallback) + " has no code in the table");
        font.fallback = table.shown(*code);
    } else {
        font.fallback = font.blank;
    }

    // A lit point must be writable in the wiring: the one code that lights
    // it alone says so. The point keeps its bit when the digit is moved.
    const Code point = table.layout().point();
    // With a common anode a lit segment is a clear bit: if all is 0xFF and the point 0x80, the
    // point alone is 0x7F.
    const Code pointAlone = font.anode ? table.layout().all() & ~point : point;
    if (font.mergeDots || font.mergeColons)
        table.requireWritable(pointAlone);
    // Only the bit order is applied, not the polarity. withPoint and pointMask add that, and would
    // be wrong on an inverted value.
    font.point = table.order().apply(point);
    return font;
}

std::vector<std::string> moduleNotes(const ModuleFont& font)
{
    std::vector<std::string> notes;
    notes.push_back(std::to_string(font.segments) + " segments, wired as --order " + font.wiring
                    + " (highest bit first), "
                    + (font.anode ? "common anode (a lit segment is a clear bit)" : "common cathode") + "; codes of "
                    + std::to_string(font.width) + " bits.");
    notes.push_back(std::to_string(font.glyphs.size())
                    + " characters, in a table sorted by code point. A character the font lacks, and each malformed "
                      "UTF-8 sequence (a byte that starts none, a stray continuation byte, or a start with too few "
                      "continuation bytes, an overlong form, a surrogate or a code point beyond U+10FFFF), takes a "
                      "digit of its own with the fallback code "
                    + codeLiteral(font.fallback, font.width) + (font.fallback == font.blank ? " (blank)" : "") + ".");
    // The last arm also catches the case of no merging at all, where the text is not used.
    const char* points = font.mergeDots && font.mergeColons ? "A \".\", \",\" or \":\""
        : font.mergeDots                                    ? "A \".\" or \",\""
                                                            : "A \":\"";
    if (font.mergeDots || font.mergeColons)
        notes.push_back(std::string(points)
                        + " right after a character lights the point of that character's digit (once) instead of "
                          "taking a digit of its own; the point goes with its digit.");
    if (font.reversed)
        notes.push_back("The display is turned or mirrored: the text's first character is on the frame's last digit.");
    if (!font.digitOrder.empty()) {
        std::string order;
        for (const std::size_t digit : font.digitOrder)
            order += (order.empty() ? "" : ",") + std::to_string(digit);
        notes.push_back("For frames of " + std::to_string(font.digitOrder.size())
                        + " digits the codes go to the chip's digits " + order
                        + " (for each digit of the text from the left, the chip's digit that lights it); frames of "
                          "any other count of digits are written in the text's order.");
    }
    return notes;
}

std::string commentLines(const std::vector<std::string>& paragraphs, std::string_view prefix, std::size_t width)
{
    std::string text;
    for (const std::string& paragraph : paragraphs) {
        // The line between two paragraphs is the prefix without its trailing spaces: "// " gives
        // "//".
        if (!text.empty())
            text += std::string(prefix.substr(0, prefix.find_last_not_of(' ') + 1)) + "\n";
        // The width counts the prefix, so "// " leaves 75 of 78. The subtraction is unsigned: the
        // prefix must be shorter than the width.
        const std::string lines = wrapped(paragraph, 0, 0, width - prefix.size());
        std::size_t at = 0;
        // With <= an empty paragraph still gives one line. The last piece ends at size(), which
        // moves at past it and ends the loop.
        while (at <= lines.size()) {
            const std::size_t end = std::min(lines.find('\n', at), lines.size());
            text += std::string(prefix) + lines.substr(at, end - at) + "\n";
            at = end + 1;
        }
    }
    return text;
}

std::string codeLiteral(Code code, int width)
{
    // The width is in bits, not digits: 8 gives two digits.
    return "0x" + hexDigits(code, width);
}

} // namespace codes
