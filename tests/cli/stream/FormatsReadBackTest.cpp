// The reader of a board's own segment table reads back every text format
// the conversion writes: the codes its hex format gives for the same font.

#include "InProcess.h"

#include "cli/formats/Format.h"
#include "cli/wiring/TableReader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using codes::Code;

std::string written(const std::vector<std::string>& arguments)
{
    const testing_support::InProcessRun run = testing_support::runInProcess(arguments);
    EXPECT_EQ(run.status, 0) << run.err;
    return run.out;
}

// The codes of hex output, "3F 06 5B", as numbers.
std::vector<Code> hexCodes(const std::string& hex)
{
    std::istringstream in(hex);
    std::vector<Code> values;
    std::string word;
    while (in >> word)
        values.push_back(static_cast<Code>(std::stoul(word, nullptr, 16)));
    return values;
}

// A format a person or a tool reads as text, which writes the codes of a
// font as a table: not a picture, not a device's memory, not raw bytes, and
// not a run-time module, whose table pairs each code with its character's
// code point (the modules' own tests run what they write).
bool writesTextCodes(const codes::FormatRow& format)
{
    return !format.binary && format.kind != codes::FormatKind::Picture && format.kind != codes::FormatKind::DeviceImage
        && format.kind != codes::FormatKind::Module;
}

// The codes as the format's text holds them. Intel HEX holds bytes, the low
// first; an assembler holds a 32-bit code as two words, the low first, but
// for the 8051's, whose words are high first.
std::vector<Code> heldAs(const codes::FormatRow& format, const std::vector<Code>& codes, int width)
{
    std::vector<Code> held;
    for (const Code code : codes) {
        if (format.name == "ihex") {
            for (int byte = 0; byte < width / 8; ++byte)
                held.push_back(code >> (8 * byte) & 0xFF);
        } else if (width == 32 && format.accepts.nameLanguage == &codes::languages::assembler) {
            const Code low = code & 0xFFFF, high = code >> 16;
            held.push_back(format.name == "8051" ? high : low);
            held.push_back(format.name == "8051" ? low : high);
        } else {
            held.push_back(code);
        }
    }
    return held;
}

TEST(FormatsReadBack, TheTableReaderReadsBackEveryTextFormat)
{
    struct Font {
        const codes::SegmentLayout* layout;
        std::string range;
    };
    std::vector<Font> fonts;
    for (const codes::SegmentLayout& layout : codes::segmentLayouts())
        fonts.push_back({&layout, "32-126"});
    // Ten codes alone, the count a table of digits has.
    fonts.push_back({&codes::segmentLayouts().front(), "48-57"});
    std::size_t formatsRead = 0;
    for (const Font& font : fonts) {
        const std::string segments = std::to_string(font.layout->count);
        const int width = codes::BitOrder::natural(*font.layout).width();
        const std::vector<Code> expected =
            hexCodes(written({"--segments", segments, "--font", font.range, "--format", "hex"}));
        ASSERT_FALSE(expected.empty());
        for (const codes::FormatRow& format : codes::formats()) {
            if (!writesTextCodes(format) || width > format.accepts.widestCode)
                continue;
            const std::string name(format.name);
            SCOPED_TRACE(name + " at " + segments + " segments, font " + font.range);
            const std::string text = written({"--segments", segments, "--font", font.range, "--format", name});
            std::vector<Code> got;
            for (const codes::wiring::TableEntry& entry : codes::wiring::readTableEntries(text, "table." + name))
                got.push_back(entry.value);
            EXPECT_EQ(got, heldAs(format, expected, width)) << text;
            ++formatsRead;
        }
    }
    // The rows hold formats of text at every width.
    EXPECT_GT(formatsRead, 4 * fonts.size());
}

} // namespace
