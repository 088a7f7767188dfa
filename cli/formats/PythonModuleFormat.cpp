/*
 * Builds the source of a Python module as one string, from a font that is already sorted and
 * wired. The leading comment and the byte tables come first, then a decoder, a binary search and
 * _lay, the function that encode and scroll both call. What is fixed for the run, such as point
 * merging, mirroring, the chip's digit order and the code width, is decided here, so the module
 * gets just the lines it needs. The pieces are appended in the order they appear in the module,
 * and their indentation is part of the Python syntax.
 */
#include "cli/formats/ModuleFormats.h"

#include "cli/formats/ModuleFont.h"

namespace codes {

namespace {

// Bytes as a Python literal, every byte as \xNN, wrapped to lines of the
// width after the indent.
std::string bytesLiteral(const std::vector<std::uint8_t>& bytes, std::size_t perLine)
{
    static const char digits[] = "0123456789ABCDEF";
    // Python joins adjacent literals inside parentheses, so the lines b"..." make one bytes
    // object.
    std::string text = "(";
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // From the second line on, the quote of the line before is closed first.
        if (i % perLine == 0)
            text += std::string(i ? "\"\n    " : "\n    ") + "b\"";
        text += std::string("\\x") + digits[bytes[i] >> 4] + digits[bytes[i] & 15];
    }
    // This quote closes the last line's literal, so there must be at least one byte; moduleFont
    // throws rather than return a font without glyphs.
    return text + "\"\n)";
}

// The code of the entry at place i of the codes' bytes, high byte first.
std::string codeAt(int width)
{
    // The expressions need no parentheses, since << binds tighter than | in Python. The last one
    // serves 32 bits.
    if (width == 8)
        return "_CODES[i]";
    if (width == 16)
        return "_CODES[2 * i] << 8 | _CODES[2 * i + 1]";
    return "_CODES[4 * i] << 24 | _CODES[4 * i + 1] << 16 | _CODES[4 * i + 2] << 8 | _CODES[4 * i + 3]";
}

} // namespace

std::string writePythonModule(const ModuleFont& font)
{
    const std::string blank = codeLiteral(font.blank, font.width);
    const std::string fallback = codeLiteral(font.fallback, font.width);
    std::vector<std::uint8_t> characters, codes;
    for (const ModuleGlyph& glyph : font.glyphs) {
        // Two bytes are enough for the font's characters: U+0410 is stored as 04 10. _find reads
        // them back in the same order.
        characters.push_back(static_cast<std::uint8_t>(glyph.character >> 8));
        characters.push_back(static_cast<std::uint8_t>(glyph.character));
        // High byte first, as codeAt reads them: at 16 bits the shifts are 8 and 0, so 0x1234
        // gives 12 34. At 8 bits the one shift is 0.
        for (int shift = font.width - 8; shift >= 0; shift -= 8)
            codes.push_back(static_cast<std::uint8_t>(glyph.code >> shift));
    }

    std::string text = "# " + font.name
        + ".py: UTF-8 text to the codes of LED segment digits, on the device.\n"
          "# Written by brindlemax-codes, for MicroPython and CPython 3 alike.\n"
          "#\n"
          "# encode(text, codes)\n"
          "#   text is a str or its UTF-8 bytes; codes a bytearray (for 8-bit codes) or a\n"
          "#   list, one item per digit. Writes every item, one per digit in the board's\n"
          "#   digit order: the text's characters from the left, then blank digits.\n"
          "#   Returns how many characters of the text it could not show as themselves:\n"
          "#   those shown with the fallback code and those beyond the last digit.\n"
          "#\n"
          "# scroll(text, step, codes)\n"
          "#   Writes frame `step` of a marquee in which the text enters from the right\n"
          "#   (step 0: its first character on the last digit) and moves a digit to the\n"
          "#   left at each step. Returns the number of frames until it has left on the\n"
          "#   left: the text's digits plus the digits less one, or 0 when it has none.\n"
          "#\n";
    text += commentLines(moduleNotes(font), "# ");
    text += "\n# The width of the codes in bits: a bytearray holds codes of 8.\nCODE_BITS = "
        + std::to_string(font.width) + "\n";
    text += "\n# The characters the font carries by code point, two bytes each, high byte\n"
            "# first; their codes in the same order, "
        + std::to_string(font.width / 8) + (font.width == 8 ? " byte" : " bytes") + " each.\n";
    text += "_CHARACTERS = " + bytesLiteral(characters, 16) + "\n";
    text += "_CODES = " + bytesLiteral(codes, 16) + "\n";
    if (!font.digitOrder.empty()) {
        text += "# For each digit of a frame as the text reads, the chip's digit.\n_CHIP_DIGITS = (";
        for (std::size_t i = 0; i < font.digitOrder.size(); ++i)
            text += (i ? ", " : "") + std::to_string(font.digitOrder[i]);
        // A tuple of one needs its comma: "(0)" is a plain number in Python, and indexing it would
        // fail.
        text += font.digitOrder.size() == 1 ? ",)\n" : ")\n";
    }

    // The decoder takes a lead byte and the continuation bytes that follow, and leaves the first
    // byte that does not fit for the next round: E2 82 41 yields 0xFFFF, then 0x41. The overlong
    // C0 AF decodes to 0x2F, below its least value 0x80, and yields 0xFFFF too. In Python & binds
    // tighter than ==, so the continuation test needs no parentheses. _find keeps a half-open
    // range, low to high, and gives -1 for 0xFFFF, which is above the font's characters.
    text += R"(

def _characters(text):
    # The text's code points; 0xFFFF (in no font) for a malformed sequence of
    # its bytes: a byte that starts none, a stray continuation byte, or a
    # start and the continuation bytes that follow it, up to its length, when
    # they are too few, an overlong form, a surrogate or beyond U+10FFFF.
    if isinstance(text, str):
        for character in text:
            yield ord(character)
        return
    size = len(text)
    i = 0
    while i < size:
        lead = text[i]
        i += 1
        if lead < 0x80:
            yield lead
            continue
        if lead < 0xC0 or lead > 0xF7:
            yield 0xFFFF
            continue
        if lead < 0xE0:
            more, point, least = 1, lead & 0x1F, 0x80
        elif lead < 0xF0:
            more, point, least = 2, lead & 0x0F, 0x800
        else:
            more, point, least = 3, lead & 0x07, 0x10000
        while more and i < size and text[i] & 0xC0 == 0x80:
            point = point << 6 | text[i] & 0x3F
            i += 1
            more -= 1
        if more or point < least or 0xD800 <= point <= 0xDFFF or point > 0x10FFFF:
            yield 0xFFFF
        else:
            yield point


def _find(character):
    # The character's place in the font, or -1 when the font lacks it.
    low = 0
    high = len(_CHARACTERS) // 2
    while low < high:
        middle = (low + high) // 2
        at = _CHARACTERS[2 * middle] << 8 | _CHARACTERS[2 * middle + 1]
        if at < character:
            low = middle + 1
        elif at > character:
            high = middle
        else:
            return middle
    return -1


def _code(i):
    return )"
        + codeAt(font.width) +
        R"(


def _lay(text, lead, step, codes):
    # Writes the frame in which digit k of the text (from 0) stands at place
    # k + lead - step as the text reads, blank where none does; returns the
    # count of the text's digits and of those shown with the fallback code or
    # not on the frame.
    digits = len(codes)
    for i in range(digits):
        codes[i] = )"
        + blank + R"(
    count = 0
    lost = 0
)";
    const bool merges = font.mergeDots || font.mergeColons;
    std::string pointTest;
    if (font.mergeDots)
        pointTest = "character == 0x2E or character == 0x2C";
    // With both options the test reads 0x2E or 0x2C or 0x3A. It is put in parentheses where it is
    // used, because "and" binds tighter than "or".
    if (font.mergeColons)
        pointTest += std::string(pointTest.empty() ? "" : " or ") + "character == 0x3A";
    // Two variables are needed because a digit off the frame still takes its point: last is then
    // -1 while point_free is True, and the point is dropped without being counted as lost.
    if (merges)
        text += "    # The digit the last character took, when it is on the frame, and whether\n"
                "    # a point may still join it.\n"
                "    last = -1\n"
                "    point_free = False\n";
    text += "    for character in _characters(text):\n";
    if (merges) {
        const Code mask = font.pointMask();
        // A digit takes one point. In "1..." the first dot joins the 1, the second takes a digit
        // of its own, and the third joins that digit. For a point of 0x80 in 8 bits the line is
        // "|= 0x80", or "&= 0x7F" with an anode.
        text += "        if point_free and (" + pointTest
            + "):\n"
              "            point_free = False\n"
              "            if last >= 0:\n"
              "                codes[last] "
            + (font.anode ? "&= " : "|= ") + codeLiteral(mask, font.width)
            + "\n"
              "            continue\n"
              "        last = -1\n";
    }
    // On four digits scroll passes a lead of 3, so the first character is at place 3 in step 0, at
    // 0 in step 3 and at -1, off the frame, in step 4.
    text += "        found = _find(character)\n"
            "        place = count + lead - step\n"
            "        if 0 <= place < digits:\n";
    // Mirroring comes before the chip's order, as _CHIP_DIGITS is indexed by the place on the
    // frame: of four digits, place 0 becomes 3 and then entry 3.
    if (font.reversed)
        text += "            place = digits - 1 - place\n";
    // The length is tested on the device, since the caller chooses the frame; for another length
    // the indices would not fit.
    if (!font.digitOrder.empty())
        text += "            if digits == " + std::to_string(font.digitOrder.size())
            + ":\n"
              "                place = _CHIP_DIGITS[place]\n";
    text += "            codes[place] = _code(found) if found >= 0 else " + fallback + "\n";
    // Set after both moves, so that a point lands in the item its character was written to.
    if (merges)
        text += "            last = place\n";
    // A character is counted as lost once at most: on the frame when the font lacks it, off the
    // frame whether the font has it or not.
    text += "            if found < 0:\n"
            "                lost += 1\n"
            "        else:\n"
            "            lost += 1\n";
    if (merges)
        text += "        point_free = True\n";
    // A merged point has left the loop body by "continue", so count holds digits, not characters.
    // For three text digits on four, scroll returns 6: in step 5 the last one stands at 2 + 3 - 5
    // = 0, and in step 6 it would be gone. An empty frame returns early, before digits - 1 is
    // used.
    text += R"(        count += 1
    return count, lost


def encode(text, codes):
    return _lay(text, 0, 0, codes)[1]


def scroll(text, step, codes):
    digits = len(codes)
    if digits == 0:
        return 0
    count = _lay(text, digits - 1, step, codes)[0]
    return count + digits - 1 if count else 0
)";
    return text;
}

} // namespace codes
