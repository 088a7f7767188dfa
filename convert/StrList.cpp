/*
 * Cuts a text into lines at CR and rebuilds it with uniform CR LF endings, so a last line without
 * a break gains one, while an empty text stays empty.
 */
#include "convert/StrList.h"

namespace convert {

std::vector<std::string> splitLines(std::string_view text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t cr = text.find('\r', start);
        if (cr == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            break;
        }
        lines.emplace_back(text.substr(start, cr - start));
        start = cr + 1;
        // The LF belongs to the CR just passed: "a\r\r\nb" gives "a", "" and "b".
        if (start < text.size() && text[start] == '\n')
            ++start;
    }
    return lines;
}

THIStrList::THIStrList(std::string_view loaded)
{
    for (const std::string& line : splitLines(loaded))
        text_ += line + "\r\n";
}

} // namespace convert
