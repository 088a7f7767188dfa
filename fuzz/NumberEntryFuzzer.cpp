// The number mode of an edit field (the Dec field) on arbitrary bytes.
//
// Checked, against a reading done here: a text of one of the four forms
// (after lowering ASCII letters: "$" and hex digits, "0x" and hex digits,
// "+" or "-" and decimal digits, decimal digits alone) is accepted with its
// value taken modulo 2^32 (negated for "-"), computed by the standard
// library's reader where the digits fit 64 bits; exactly "", "+", "-", "$",
// "0x" and "0X" are unfinished; everything else is rejected with value 0.
// Long digit strings must wrap without undefined behaviour.
#include "runtime/CodeText.h"
#include "ui/NumberEntry.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

using Kind = ui::NumberEntry::Kind;

// The digits modulo 2^32: the library's reader when they fit 64 bits, else
// Horner's rule on 64 bits, whose wrap keeps the low 32 bits right.
std::uint32_t lowBits(std::string_view digits, int base)
{
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    if (error == std::errc() && end == digits.data() + digits.size())
        return static_cast<std::uint32_t>(value);
    value = 0;
    for (char c : digits)
        value =
            value * static_cast<unsigned>(base) + static_cast<unsigned>(rt::digitValue(c, static_cast<unsigned>(base)));
    return static_cast<std::uint32_t>(value);
}

std::optional<std::int32_t> expectedValue(const std::string& lowered)
{
    std::string_view digits = lowered;
    int base = 10;
    bool negative = false;
    if (lowered.starts_with("$")) {
        digits.remove_prefix(1);
        base = 16;
    } else if (lowered.starts_with("0x")) {
        digits.remove_prefix(2);
        base = 16;
    } else if (lowered.starts_with("+") || lowered.starts_with("-")) {
        negative = lowered[0] == '-';
        digits.remove_prefix(1);
    }
    if (digits.empty())
        return std::nullopt;
    for (char c : digits)
        if (rt::digitValue(c, static_cast<unsigned>(base)) < 0)
            return std::nullopt;
    std::uint32_t value = lowBits(digits, base);
    if (negative)
        value = ~value + 1u;
    return static_cast<std::int32_t>(value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string lowered = text;
    for (char& c : lowered)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');

    const ui::NumberEntry entry = ui::readNumberEntry(text);

    const std::optional<std::int32_t> value = expectedValue(lowered);
    const bool unfinished = lowered.empty() || lowered == "+" || lowered == "-" || lowered == "$" || lowered == "0x";
    if (value) {
        if (entry.kind != Kind::Accepted || entry.value != *value)
            std::abort();
    } else if (unfinished) {
        if (entry.kind != Kind::Unfinished || entry.value != 0)
            std::abort();
    } else if (entry.kind != Kind::Rejected || entry.value != 0) {
        std::abort();
    }
    return 0;
}
