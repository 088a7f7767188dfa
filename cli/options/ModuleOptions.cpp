/*
 * Reads the values of --digit-order, --chars and --fallback into the options, and later gathers
 * what a run-time module needs from them. The readers check only what the value itself shows.
 * Whether an order fits the digits in force is settled afterwards, when the conflict check calls
 * isDigitPermutation.
 */
#include "cli/options/ModuleOptions.h"

#include "runtime/Cp1251.h"
#include "runtime/Utf8.h"

#include <algorithm>

namespace codes {

std::optional<std::string> readDigitOrder(Options& options, const std::string& value)
{
    constexpr const char* wrong = "is not a list of digit numbers from 0 parted by commas (e.g. 2,1,0,5,4,3)";
    std::vector<std::size_t> order;
    std::size_t at = 0;
    for (;;) {
        // The end of the text counts as a last comma. "2,1," therefore leaves an empty number
        // after its final comma and is refused, as is an empty value.
        const std::size_t comma = std::min(value.find(',', at), value.size());
        const std::string number = value.substr(at, comma - at);
        // No number of more digits than the most digits a frame has.
        if (number.empty() || number.size() > 4
            || !std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return wrong;
        order.push_back(std::stoul(number));
        // Checked after each number, so an overlong list stops here rather than growing further.
        // Repeated digits still pass at this point.
        if (order.size() > maxDigits)
            return "names more than " + std::to_string(maxDigits) + " digits";
        if (comma == value.size())
            break;
        at = comma + 1;
    }
    options.frameShape.digitOrder = std::move(order);
    return std::nullopt;
}

bool isDigitPermutation(const std::vector<std::size_t>& order)
{
    // With n entries all below n and none repeated, every digit is present. {0,2} fails because 2
    // is not below 2. An empty order passes, which lets a module format go without --digit-order.
    std::vector<bool> seen(order.size(), false);
    for (const std::size_t digit : order) {
        if (digit >= order.size() || seen[digit])
            return false;
        seen[digit] = true;
    }
    return true;
}

std::string digitOrderText(const std::vector<std::size_t>& order)
{
    std::string text;
    for (const std::size_t digit : order)
        text += (text.empty() ? "" : ",") + std::to_string(digit);
    return text;
}

ModuleRequest moduleRequest(const Options& options)
{
    ModuleRequest request;
    request.name = options.name;
    if (options.characters) {
        request.characters = *options.characters;
        request.exact = true;
    } else if (options.font) {
        // The counter is an int because the range may end at 255, where an unsigned char would
        // wrap to 0 and never leave the loop.
        for (int byte = options.font->first; byte <= options.font->last; ++byte)
            request.characters += static_cast<char>(byte);
    } else {
        request.characters = defaultModuleCharacters();
    }
    request.fallback = options.fallback;
    request.mergeDots = options.mergeDots;
    request.mergeColons = options.mergeColons;
    request.reversed = options.reversesDigits();
    request.digitOrder = options.frameShape.digitOrder;
    return request;
}

namespace {

// The characters of UTF-8 text in Windows-1251, or what is wrong.
std::optional<std::string> cp1251Characters(const std::string& value, std::string& characters)
{
    const std::u32string text = rt::decodeUtf8(value);
    if (text.empty())
        return "names no character";
    characters.clear();
    for (const char32_t c : text) {
        // A malformed byte decodes as U+FFFD, which the code page lacks.
        if (!rt::hasCp1251(c))
            return "has a character outside Windows-1251, which the tables are in";
        const char byte = rt::cp1251OfUnicode(c);
        if (characters.find(byte) == std::string::npos)
            characters += byte;
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> readCharacters(Options& options, const std::string& value)
{
    std::string characters;
    if (auto wrong = cp1251Characters(value, characters))
        return wrong;
    options.characters = characters;
    return std::nullopt;
}

std::optional<std::string> readFallback(Options& options, const std::string& value)
{
    std::string characters;
    if (auto wrong = cp1251Characters(value, characters))
        return wrong;
    // Counts the decoded text, not the converted characters, because repeats have been dropped
    // there: "aa" converts to a single "a" but is still two characters.
    if (rt::decodeUtf8(value).size() != 1)
        return "is not one character";
    options.fallback = static_cast<unsigned char>(characters[0]);
    return std::nullopt;
}

} // namespace codes
