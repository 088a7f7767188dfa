#pragma once

#include "cli/formats/Format.h"
#include "cli/io/TextEncoding.h"
#include "cli/options/FrameShape.h"
#include "cli/segments/Segments.h"
#include "cli/table/TableInForce.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace codes {

// The most digits a frame may have.
inline constexpr std::size_t maxDigits = 4096;

struct Options {
    bool anode = false;
    const FormatRow* format = &defaultFormat();
    std::string name = "segments";
    int segments = segmentLayouts().front().count;
    // The order in force: --order or --profile, or else the table's own.
    BitOrder order = BitOrder::natural(segmentLayouts().front());
    bool mergeDots = false;
    bool mergeColons = false;
    // Each line is one frame of exactly frameShape.digits codes.
    bool frames = false;
    FrameShape frameShape;
    std::optional<std::string> tableFile;
    bool tableCp1251 = false;
    TextEncoding encoding = TextEncoding::Utf8;
    bool skipUnknown = false;
    // --font: instead of a text, the table's code of every character code
    // from first to last.
    struct Range {
        int first;
        int last;
    };
    std::optional<Range> font;
    // The digits turned half a turn and mirrored left to right: each code's
    // segments moved, and the text's digits in reverse order.
    bool rotate = false;
    bool mirror = false;
    // rom-decimal: leading zeros blank, the minus sign beside the number.
    bool blankZeros = false;
    // Where a drawing is seen: the terminal's width, and whether its
    // locale is UTF-8.
    std::size_t terminalColumns = 80;
    bool unicodeTerminal = true;
    // --wiring-from: the board's own table the wiring is learned from, and
    // --wiring-chars: the characters its codes stand for (Windows-1251).
    std::optional<std::string> wiringFile;
    std::optional<std::string> wiringCharacters;
    // --chars: exactly the characters a run-time module carries, and
    // --fallback: the character whose code it shows for one it lacks
    // (Windows-1251).
    std::optional<std::string> characters;
    std::optional<unsigned char> fallback;
    // --segments was given: the only count a table is learned for.
    bool segmentsGiven = false;
    // -h or --help; -h asks for the short one.
    bool help = false;
    bool shortHelp = false;
    bool version = false;
    // The text to convert, as words to be joined by single spaces; none
    // means standard input.
    std::vector<std::string> words;
    // --glyph, each as given: the character's Windows-1251 byte and the
    // segments' names, parted by commas; glyphs, the same for the segment
    // count in force (with --wiring-from, for the count it learns).
    struct GlyphEdit {
        unsigned char character;
        std::string segments;
        std::string given;
    };
    std::vector<GlyphEdit> glyphEdits;
    std::vector<GlyphCode> glyphs;

    const SegmentLayout& layout() const { return *segmentLayout(segments); }
    TableChoice tableChoice() const
    {
        return {&layout(), tableFile, tableCp1251, anode, order, rotate, mirror, glyphs};
    }
    // Whether the digits of a text run back to front: turned or mirrored,
    // but not both (turning and mirroring keeps their order).
    bool reversesDigits() const { return rotate != mirror; }
    // --wiring-from without TEXT, --font or --frames, for a format that
    // reads text: only the report of what the table shows.
    bool reportsWiring() const
    {
        return wiringFile && words.empty() && !font && !frames && format->kind != FormatKind::DeviceImage
            && format->kind != FormatKind::Module;
    }
};

// A command line that cannot be run: the one line to show.
struct UsageError {
    std::string message;
};

std::variant<Options, UsageError> parseArguments(const std::vector<std::string>& arguments);

// The glyphs of --glyph for the layout, in order; or the one line that says
// which names a segment the layout lacks.
std::variant<std::vector<GlyphCode>, std::string> glyphCodes(const std::vector<Options::GlyphEdit>& edits,
                                                             const SegmentLayout& layout);

// The options as --help lists them, by category, made from the same table
// that parses them, wrapped to the help's width.
std::string optionsHelp();
// The same as -h lists them: one line each.
std::string optionsDigest();

// One value of an option whose value is one of a fixed set, made from the
// table that set comes from, as a menu offers it.
struct OptionChoice {
    std::string value;
    // What a menu shows for it.
    std::string label;
    // The only segment count it is for; 0 when it is for any.
    int segments = 0;
    // Whether it is what the program takes when the option is not given.
    bool isDefault = false;
};

// One option of the command line as its help describes it, in the order
// --help lists them within a category.
struct OptionDescription {
    std::string_view name;
    // What it sets in plain words, for a control's label.
    std::string_view label;
    std::string_view category;
    // Empty for an option without a value.
    std::string_view valueName;
    std::string_view doc;
    // The paragraph of --help, with the lines made from another table.
    std::string help;
    // The value taken when the value is left out; empty when it may not be.
    std::string_view defaultValue;
    // Every value the option takes, when they are a fixed set; else none. A
    // value may come twice, for two segment counts.
    std::vector<OptionChoice> choices;
};
std::vector<OptionDescription> optionDescriptions();

// The names --encoding takes, the first of each pair of spellings.
std::span<const std::string_view> encodingNames();

} // namespace codes
