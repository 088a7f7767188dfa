#pragma once

#include "cli/formats/Format.h"
#include "cli/io/OutputBuffer.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace codes {

// The output of one character, ready for one fixed-size copy: the first
// size bytes of text count. A size of 0 means the character needs the
// writer's own attention.
struct FastEntry {
    char text[15];
    std::uint8_t size;
};
static_assert(sizeof(FastEntry) == 16);

FastEntry entryOf(std::string_view text);

// Where a code stands in the punctuation: first, after the separator, or first
// on a new line.
enum class Place { alone, separated, onNewLine };

// The texts of codes in a format's punctuation: those of the codes below 256
// ready as fast entries, the others made when written.
class CodeTexts {
public:
    CodeTexts(const FormatWriter& writer, const Punctuation& punctuation);

    // The fast entry of a code below 256, or an empty one.
    const FastEntry& entry(Code code, Place place) const
    {
        static const FastEntry none{};
        return code < 256 ? cache_[static_cast<std::size_t>(place)][code] : none;
    }
    std::string text(Code code, Place place) const;

    void write(OutputBuffer& out, Code code, Place place) const
    {
        const FastEntry& fast = entry(code, place);
        if (fast.size) {
            char* at = out.reserve(sizeof fast);
            std::memcpy(at, &fast, sizeof fast);
            out.commit(at + fast.size);
        } else {
            out.put(text(code, place));
        }
    }

private:
    const FormatWriter& writer_;
    const Punctuation& punctuation_;
    std::array<std::array<FastEntry, 256>, 3> cache_{};
};

} // namespace codes
