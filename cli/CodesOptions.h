#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace codes {

enum class Format { Code, C, Hex, Bin, Dec, MapSeg7 };

// How standard input is written.
enum class InputEncoding { Utf8, Cp1251 };

// Which segment (0 = A ... 7 = H) each bit carries, indexed by bit.
using BitOrder = std::array<int, 8>;
inline constexpr BitOrder naturalOrder{0, 1, 2, 3, 4, 5, 6, 7};

// A driver chip's bit order, by name.
struct Profile {
    std::string_view name;
    std::string_view order; // as --order writes it, bit 7 first
};
inline constexpr Profile profiles[] = {
    {"tm1637", "HGFEDCBA"},
    {"ht16k33", "HGFEDCBA"},
    {"max7219", "HABCDEFG"},
};

// The most digits a frame may have.
inline constexpr std::size_t maxDigits = 4096;

struct Options {
    bool anode = false;
    Format format = Format::Code;
    std::string name = "segments";
    BitOrder order = naturalOrder;
    bool mergeDots = false;
    bool mergeColons = false;
    // Each line is one frame of exactly digits codes.
    bool frames = false;
    std::size_t digits = 0;
    bool reverseDigits = false;
    bool transpose = false;
    std::optional<std::string> tableFile;
    bool tableCp1251 = false;
    InputEncoding encoding = InputEncoding::Utf8;
    bool skipUnknown = false;
    bool help = false;
    bool version = false;
    // The text to convert, as words to be joined by single spaces; none
    // means standard input.
    std::vector<std::string> words;
};

// A command line that cannot be run: the one line to show.
struct UsageError {
    std::string message;
};

std::variant<Options, UsageError> parseArguments(const std::vector<std::string>& arguments);

// Eight distinct letters A to H (either case), the segment of bit 7 first.
std::optional<BitOrder> parseBitOrder(std::string_view letters);

// A letter or "_" then letters, digits and "_", and not a C keyword.
bool isCIdentifier(std::string_view name);

} // namespace codes
