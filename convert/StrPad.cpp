/*
 * Fills a text up to a wanted length with a repeated pad text.
 */
#include "convert/StrPad.h"

namespace convert {

std::string padRight(std::string text, std::int64_t length, std::string_view fill)
{
    if (fill.empty())
        fill = " ";
    // Testing the sign first keeps a negative length out of the unsigned cast.
    if (length <= 0 || text.size() >= static_cast<std::uint64_t>(length))
        return text;
    const std::size_t target = static_cast<std::size_t>(length);
    text.reserve(target);
    // The last repeat is cut to fit: "ab" to 7 with "xyz" takes "xyz", then "xy".
    while (text.size() < target)
        text.append(fill.substr(0, target - text.size()));
    return text;
}

} // namespace convert
