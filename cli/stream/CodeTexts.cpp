/*
 * Prepares the texts of codes with the punctuation before them, so that write() can copy a ready
 * entry instead of building a string. The writer and punctuation are held by reference and must
 * outlive the object.
 */
#include "cli/stream/CodeTexts.h"

namespace codes {

FastEntry entryOf(std::string_view text)
{
    FastEntry entry{};
    // A text over 15 bytes leaves the size at 0, which makes write() build it anew each time.
    if (text.size() <= sizeof entry.text) {
        std::memcpy(entry.text, text.data(), text.size());
        entry.size = static_cast<std::uint8_t>(text.size());
    }
    return entry;
}

CodeTexts::CodeTexts(const FormatWriter& writer, const Punctuation& punctuation)
    : writer_(writer), punctuation_(punctuation)
{
    for (const Place place : {Place::alone, Place::separated, Place::onNewLine})
        for (Code code = 0; code < 256; ++code)
            cache_[static_cast<std::size_t>(place)][code] = entryOf(text(code, place));
}

std::string CodeTexts::text(Code code, Place place) const
{
    const std::string_view before = place == Place::alone ? std::string_view()
        : place == Place::separated                       ? std::string_view(punctuation_.separator)
                                                          : std::string_view(punctuation_.lineBreak);
    return std::string(before) + writer_.text(code);
}

} // namespace codes
