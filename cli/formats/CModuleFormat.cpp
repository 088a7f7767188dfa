/*
 * Generates a self-contained C header that turns UTF-8 text into segment codes on the device.
 * writeCModule() appends the header's parts in the order C needs them: tables, table readers, the
 * UTF-8 decoder, the font search, the layout function, then the two public functions that call it.
 * Font options such as merged points, a reversed frame or a digit order are settled here, so the
 * header holds code only for those in use. Template puts the module's name into the fixed text,
 * while numbers and literals are joined on outside it.
 */
#include "cli/formats/ModuleFormats.h"

#include "cli/formats/CodeListing.h"
#include "cli/formats/ModuleFont.h"
#include "runtime/Cp1251.h"
#include "runtime/Utf8.h"

#include <cctype>

namespace codes {

namespace {

std::string upper(std::string text)
{
    // toupper is undefined for negative values other than EOF, so a char must pass through
    // unsigned char first.
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Sixteen bits make four hex digits, so 'A' becomes 0x0041. The generated table holds uint16_t, so
// a font's characters must not lie beyond U+FFFF.
std::string hex4(char32_t character)
{
    return "0x" + hexDigits(character, 16);
}

// The character in a C comment: itself when it prints, else its code.
std::string shownInComment(char32_t character)
{
    // Control characters and DEL get no comment at all; written raw, they would put control bytes
    // into the header.
    if (character < 0x20 || character == 0x7F)
        return "";
    // The inner spaces keep a '*' or '/' shown here from joining the comment marks.
    return " /* " + rt::encodeUtf8(std::u32string(1, character)) + " */";
}

// Text with the module's names in it: "@" stands for NAME, "@@" for NAME in
// upper case.
class Template {
public:
    // The name becomes part of C function, type and macro names, so it must be a valid start of an
    // identifier.
    explicit Template(const std::string& name) : name_(name), upperName_(upper(name)) {}
    std::string operator()(std::string_view text) const
    {
        std::string out;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] != '@') {
                out += text[i];
            } else if (i + 1 < text.size() && text[i + 1] == '@') {
                out += upperName_;
                // Skips the second '@' of the pair. With the name font, "@@_MODULE_H" gives
                // FONT_MODULE_H and "@_encode" gives font_encode.
                ++i;
            } else {
                out += name_;
            }
        }
        return out;
    }

private:
    std::string name_;
    std::string upperName_;
};

// On AVR, data placed with PROGMEM is not in the data address space, so a plain read through a
// pointer would fetch the wrong memory. The macro must match the size of the table's elements.
std::string readFlash(int width)
{
    return width == 8 ? "pgm_read_byte" : width == 16 ? "pgm_read_word" : "pgm_read_dword";
}

// The suffix that keeps a literal of the width unsigned and wide enough on
// every compiler, a 16-bit int's among them.
std::string suffix(int width)
{
    return width == 32 ? "UL" : "u";
}

} // namespace

// The font's glyphs must be in strictly ascending order of character, since the generated search
// halves the table by comparing code points. There can be at most 255 of them: the header keeps
// indexes in uint8_t and uses the count itself to mean "not found".
std::string writeCModule(const ModuleFont& font)
{
    const Template t(font.name);
    const std::size_t size = font.glyphs.size();
    const std::string count = std::to_string(size);
    const std::string type = "uint" + std::to_string(font.width) + "_t";
    const bool merges = font.mergeDots || font.mergeColons;
    const bool ordered = !font.digitOrder.empty();
    // Entries are digit indexes below the order's size, so an order of up to 256 digits needs no
    // value above 255 and fits in bytes.
    const std::string orderType = font.digitOrder.size() <= 256 ? "uint8_t" : "uint16_t";

    std::string text = t("/* @.h: UTF-8 text to the codes of LED segment digits, on the device.\n"
                         " * Written by brindlemax-codes. C99, and C++ (an Arduino sketch's include); on\n"
                         " * AVR the tables stay in flash. No heap and no static state: nothing is read\n"
                         " * past the text's NUL, nothing written outside codes[0] to codes[digits - 1].\n"
                         " *\n"
                         " * size_t @_encode(const char *utf8, @_code *codes, size_t digits);\n"
                         " *   Writes exactly `digits` codes, one per digit in the board's digit order:\n"
                         " *   the text's characters from the left, then blank digits. Returns how many\n"
                         " *   characters of the text it could not show as themselves: those shown with\n"
                         " *   the fallback code and those beyond the last digit.\n"
                         " *\n"
                         " * size_t @_scroll(const char *utf8, size_t step, @_code *codes, size_t digits);\n"
                         " *   Writes frame `step` of a marquee in which the text enters from the right\n"
                         " *   (step 0: its first character on the last digit) and moves a digit to the\n"
                         " *   left at each step. Returns the number of frames until it has left on the\n"
                         " *   left: the text's digits plus digits - 1, or 0 when it has none.\n"
                         " *\n");
    // The notes do not pass through the template, so an '@' in them stays as it is.
    text += commentLines(moduleNotes(font), " * ");
    text += t(" */\n"
              "#ifndef @@_MODULE_H\n"
              "#define @@_MODULE_H\n\n"
              "#include <stddef.h>\n"
              "#include <stdint.h>\n\n"
              "#ifdef __AVR__\n"
              "#include <avr/pgmspace.h>\n"
              "#define @@_IN_FLASH_ PROGMEM\n"
              "#else\n"
              "#define @@_IN_FLASH_\n"
              "#endif\n\n");
    text += "typedef " + type + t(" @_code;\n\n");

    text += t("/* The characters the font carries, by code point. */\n"
              "static const uint16_t @_characters_[")
        + count + t("] @@_IN_FLASH_ = {");
    for (std::size_t i = 0; i < size; ++i)
        text += std::string(i % 10 == 0 ? "\n    " : " ") + hex4(font.glyphs[i].character) + ",";
    text += t("\n};\n\n/* Their codes, in the same order. */\nstatic const @_code @_glyphs_[") + count
        + t("] @@_IN_FLASH_ = {\n");
    for (const ModuleGlyph& glyph : font.glyphs)
        text += "    " + codeLiteral(glyph.code, font.width) + "," + shownInComment(glyph.character) + "\n";
    text += "};\n\n";
    if (ordered) {
        text += t("/* For each digit of a frame as the text reads, the chip's digit. */\n"
                  "static const ")
            + orderType + t(" @_chip_digits_[") + std::to_string(font.digitOrder.size()) + t("] @@_IN_FLASH_ = {");
        for (std::size_t i = 0; i < font.digitOrder.size(); ++i)
            text += std::string(i % 16 == 0 ? "\n    " : " ") + std::to_string(font.digitOrder[i]) + ",";
        text += "\n};\n\n";
    }
    // The flash macro serves the table definitions alone; dropping it here keeps it out of the
    // code that includes the header.
    text += t("#undef @@_IN_FLASH_\n\n");

    // Reading the tables, from flash on AVR.
    text += t("static inline uint16_t @_character_at_(uint8_t i)\n"
              "{\n"
              "#ifdef __AVR__\n"
              "    return pgm_read_word(&@_characters_[i]);\n"
              "#else\n"
              "    return @_characters_[i];\n"
              "#endif\n"
              "}\n\n"
              "static inline @_code @_glyph_at_(uint8_t i)\n"
              "{\n"
              "#ifdef __AVR__\n"
              "    return (@_code)")
        + readFlash(font.width)
        + t("(&@_glyphs_[i]);\n"
            "#else\n"
            "    return @_glyphs_[i];\n"
            "#endif\n"
            "}\n\n");
    // Without a digit order there is no table to read, so the reader is left out along with it.
    if (ordered)
        text += t("static inline size_t @_chip_digit_at_(size_t i)\n"
                  "{\n"
                  "#ifdef __AVR__\n"
                  "    return ")
            + (orderType == "uint8_t" ? "pgm_read_byte" : "pgm_read_word")
            + t("(&@_chip_digits_[i]);\n"
                "#else\n"
                "    return @_chip_digits_[i];\n"
                "#endif\n"
                "}\n\n");

    // The decoder: a malformed sequence is one character, never read past
    // the NUL (which is no continuation byte).
    text += t("/* The next character of the text, from *text on, which moves past it: its\n"
              " * code point, or 0xFFFF (in no font) for one beyond U+FFFF and for a malformed\n"
              " * sequence: a byte that starts none, a stray continuation byte, or a start and\n"
              " * the continuation bytes that follow it, up to its length, when they are too\n"
              " * few, an overlong form or a surrogate. */\n"
              "static inline uint16_t @_next_(const unsigned char **text)\n"
              "{\n"
              "    const unsigned char *p = *text;\n"
              "    const unsigned char lead = *p++;\n"
              "    unsigned char more;\n"
              "    uint16_t point;\n"
              "    uint16_t least;\n"
              "    if (lead < 0x80) {\n"
              "        *text = p;\n"
              "        return lead;\n"
              "    }\n"
              "    if (lead < 0xC0 || lead > 0xF7) {\n"
              "        *text = p;\n"
              "        return 0xFFFF;\n"
              "    }\n"
              "    if (lead < 0xE0) {\n"
              "        more = 1;\n"
              "        point = lead & 0x1F;\n"
              "        least = 0x80;\n"
              "    } else if (lead < 0xF0) {\n"
              "        more = 2;\n"
              "        point = lead & 0x0F;\n"
              "        least = 0x800;\n"
              "    } else {\n"
              "        more = 3;\n"
              "        point = 0;\n"
              "        least = 0;\n"
              "    }\n"
              "    while (more != 0 && (*p & 0xC0) == 0x80) {\n"
              "        point = (uint16_t)(point << 6 | (*p++ & 0x3F));\n"
              "        --more;\n"
              "    }\n"
              "    *text = p;\n"
              "    /* A four-byte form, whole or not, is beyond U+FFFF. */\n"
              "    if (more != 0 || lead >= 0xF0 || point < least || (point >= 0xD800 && point <= 0xDFFF))\n"
              "        return 0xFFFF;\n"
              "    return point;\n"
              "}\n\n");

    // A binary search over the half-open range from low to high. It returns the count for a
    // missing character, and so also for the decoder's 0xFFFF, which no font may list. The sum low
    // + high is computed as int, so it does not wrap at 255 before the shift.
    text += t("/* The character's place in the font, or ") + count
        + t(" when the font lacks it. */\n"
            "static inline uint8_t @_find_(uint16_t character)\n"
            "{\n"
            "    uint8_t low = 0;\n"
            "    uint8_t high = ")
        + count
        + t(";\n"
            "    while (low < high) {\n"
            "        const uint8_t middle = (uint8_t)((low + high) >> 1);\n"
            "        const uint16_t at = @_character_at_(middle);\n"
            "        if (at < character)\n"
            "            low = (uint8_t)(middle + 1);\n"
            "        else if (at > character)\n"
            "            high = middle;\n"
            "        else\n"
            "            return middle;\n"
            "    }\n"
            "    return ")
        + count + ";\n}\n\n";

    // The C condition for a character that can light the point of the digit before it. It stays
    // empty when nothing merges, and is then not used.
    std::string pointTest;
    if (font.mergeDots)
        pointTest = "character == '.' || character == ','";
    if (font.mergeColons)
        pointTest += std::string(pointTest.empty() ? "" : " || ") + "character == ':'";
    const Code pointMask = font.pointMask();

    // Both public functions go through this one. The run of spaces is as long as the text up to
    // the opening parenthesis, so the second line of parameters lines up with the first for a name
    // of any length.
    text += t("/* Writes the frame in which digit k of the text (from 0) stands at place\n"
              " * k + lead - step as the text reads, blank where none does; returns the count\n"
              " * of the text's digits, and in *lost the count of those shown with the\n"
              " * fallback code or not on the frame. */\n"
              "static inline size_t @_lay_(const char *utf8, size_t lead, size_t step, @_code *codes,\n")
        + std::string(t("static inline size_t @_lay_(").size(), ' ')
        + t("size_t digits, size_t *lost)\n"
            "{\n"
            "    const unsigned char *p = (const unsigned char *)utf8;\n"
            "    size_t count = 0;\n"
            "    size_t missed = 0;\n"
            "    size_t i;\n");
    // pointFree starts at 0, so a point at the very start of the text has no digit to join and
    // takes one of its own.
    if (merges)
        text += t("    /* The digit the last character took, when it is on the frame, and whether\n"
                  "     * a point may still join it. */\n"
                  "    @_code *last = NULL;\n"
                  "    unsigned char pointFree = 0;\n");
    // Every digit is blanked before any text is placed, so those the text does not reach need no
    // handling later, and an empty text gives a blank frame.
    text += "    for (i = 0; i < digits; ++i)\n"
            "        codes[i] = "
        + codeLiteral(font.blank, font.width)
        + ";\n"
          "    while (*p != 0) {\n"
        + t("        const uint16_t character = @_next_(&p);\n"
            "        uint8_t found;\n"
            "        size_t place;\n");
    // A merged point takes no digit and is not counted as lost, even when its digit is off the
    // frame and last is NULL. Clearing pointFree lets a digit take one point only: in "1.." the
    // first dot joins the 1 and the second takes a new digit. An anode code lights with 0, so
    // there the mask is ANDed in and must have every bit set but the point's; otherwise it is
    // ORed.
    if (merges)
        text += "        if (pointFree && (" + pointTest
            + ")) {\n"
              "            pointFree = 0;\n"
              "            if (last != NULL)\n"
              "                *last = ("
            + t("@_code)(*last ") + (font.anode ? "& " : "| ") + codeLiteral(pointMask, font.width) + suffix(font.width)
            + ");\n"
              "            continue;\n"
              "        }\n"
              "        last = NULL;\n";
    // size_t is unsigned, so place must be compared with step before the subtraction: a digit that
    // has already left on the left would otherwise wrap to a huge place.
    text += t("        found = @_find_(character);\n"
              "        place = count + lead;\n"
              "        if (place >= step && place - step < digits) {\n"
              "            place -= step;\n");
    // Reversal comes before the digit order, so the order's table is indexed with the reversed
    // place. On 4 digits, place 0 becomes 3.
    if (font.reversed)
        text += "            place = digits - 1 - place;\n";
    // The order describes a frame of exactly its own size; for any other number of digits the
    // table could lead outside codes, so the place is kept.
    if (ordered)
        text += "            if (digits == " + std::to_string(font.digitOrder.size()) + ")\n"
            + t("                place = @_chip_digit_at_(place);\n");
    text += t("            codes[place] = found < ") + count + t(" ? @_glyph_at_(found) : ")
        + codeLiteral(font.fallback, font.width) + ";\n";
    // Taken after the place is final, so that a point following this character lights the digit
    // actually written.
    if (merges)
        text += "            last = &codes[place];\n";
    // A character off the frame counts as missed once, whether or not the font has it.
    text += "            if (found == " + count
        + ")\n"
          "                ++missed;\n"
          "        } else {\n"
          "            ++missed;\n"
          "        }\n";
    // Set for digits off the frame too, so that their points are swallowed with them and do not
    // take digits of their own, which would shift the text between steps.
    if (merges)
        text += "        pointFree = 1;\n";
    // Counts digits on and off the frame alike, since the scroll length depends on the whole text.
    text += "        ++count;\n"
            "    }\n"
            "    *lost = missed;\n"
            "    return count;\n"
            "}\n\n";

    // Encoding is the layout with no lead and no step, so digit k stands at place k. Scrolling
    // leads by digits - 1: with 3 characters on 4 digits, step 0 puts the first at place 3, step 5
    // puts the last at place 0, and the 6 frames are 3 + 4 - 1. The check for zero digits must
    // come first, or digits - 1 would wrap.
    text += t("static inline size_t @_encode(const char *utf8, @_code *codes, size_t digits)\n"
              "{\n"
              "    size_t lost;\n"
              "    (void)@_lay_(utf8, 0, 0, codes, digits, &lost);\n"
              "    return lost;\n"
              "}\n\n"
              "static inline size_t @_scroll(const char *utf8, size_t step, @_code *codes, size_t digits)\n"
              "{\n"
              "    size_t lost;\n"
              "    size_t length;\n"
              "    if (digits == 0)\n"
              "        return 0;\n"
              "    length = @_lay_(utf8, digits - 1, step, codes, digits, &lost);\n"
              "    return length == 0 ? 0 : length + digits - 1;\n"
              "}\n\n"
              "#endif\n");
    return text;
}

} // namespace codes
