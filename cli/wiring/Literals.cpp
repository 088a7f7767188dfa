/*
 * Reads one number from a text in the notations of C-like languages, Verilog, VHDL and assemblers,
 * and gives its value, its length in characters and the bits its digits spell out. Most readers
 * settle the base, let digitsFrom collect the digits and pass them to fromDigits, which refuses
 * what does not fit 32 bits. Two failures are kept apart: an empty Literal says that the notation
 * does not stand here and another may be tried, while noCode says how many characters to skip. No
 * state is kept between calls.
 */
#include "cli/wiring/Literals.h"

#include <array>
#include <cstdint>

namespace codes::wiring {

namespace {

// Held in 64 bits so that the value one past it can be stored and compared.
constexpr std::uint64_t widest = 0xFFFFFFFFu;

int digitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    // Larger than the bases used here, so digitValue(c) < base is false for a character that is no
    // digit.
    return 99;
}

int bitsPerDigit(int base)
{
    // A decimal digit does not stand for a whole number of bits, so base 10 gives 0: the notation
    // tells no width. Radixes such as 3 give 0 too.
    return base == 16 ? 4 : base == 8 ? 3 : base == 2 ? 1 : 0;
}

bool at(std::string_view text, std::size_t i, char c)
{
    // Answers false past the end, so callers can look ahead without testing the length themselves.
    return i < text.size() && text[i] == c;
}

// lower must be a letter from a to z, because its capital is worked out by the ASCII distance.
bool lowerIs(std::string_view text, std::size_t i, char lower)
{
    return i < text.size() && (text[i] == lower || text[i] == lower - 'a' + 'A');
}

// Digits of one base from a place, with the separators the notation allows
// between two of them.
struct Digits {
    // The index after the last digit taken, or the starting place when there was none.
    std::size_t end = 0;
    // Counts leading zeros but not separators, which is what makes 0b00111111 eight bits wide
    // though its value needs six.
    int count = 0;
    bool tooWide = false;
    std::uint64_t value = 0;
};

Digits digitsFrom(std::string_view text, std::size_t from, int base, std::string_view separators)
{
    Digits digits;
    std::size_t i = from;
    while (i < text.size()) {
        const char c = text[i];
        if (digitValue(c) < base) {
            digits.value = digits.value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digitValue(c));
            // Pinned one above the limit: 2^32 * 16 + 15 still fits 64 bits, so a long run of
            // digits cannot wrap round to a small value. Reading goes on so that end covers the
            // whole number.
            if (digits.value > widest) {
                digits.tooWide = true;
                digits.value = widest + 1;
            }
            ++digits.count;
            ++i;
        } else if (digits.count > 0 && separators.find(c) != std::string_view::npos && i + 1 < text.size()
                   && digitValue(text[i + 1]) < base) {
            // A separator is passed only between two digits: 1_000 is read to its end, while "1_"
            // stops after the 1.
            ++i;
        } else {
            break;
        }
    }
    digits.end = i;
    return digits;
}

Literal noCode(std::size_t length)
{
    return {length, false, 0, 0};
}

// The literal of digits read, when it fits 32 bits in value and in notation.
Literal fromDigits(const Digits& digits, std::size_t length, int notatedBits)
{
    // The notated width counts as well as the value: 0x000000001 is 1, but its nine digits spell
    // 36 bits, so it is no code.
    if (digits.count == 0 || digits.tooWide || notatedBits > 32)
        return noCode(length);
    return {length, true, static_cast<Code>(digits.value), notatedBits};
}

bool isIntegerSuffix(std::string_view suffix)
{
    static constexpr std::array<std::string_view, 30> suffixes = {
        "u",    "l",     "ul",  "lu",   "ll",   "ull",   "llu", "z",    "uz",   "zu",
        "u8",   "u16",   "u32", "u64",  "u128", "usize", "i8",  "i16",  "i32",  "i64",
        "i128", "isize", "_u8", "_u16", "_u32", "_u64",  "_i8", "_i16", "_i32", "_i64"};
    std::string_view lower = suffix;
    char buffer[8];
    // The suffixes listed have at most five characters, so a longer text than the buffer cannot
    // match, and the copy below stays in bounds.
    if (suffix.size() > sizeof buffer)
        return false;
    for (std::size_t i = 0; i < suffix.size(); ++i)
        buffer[i] = suffix[i] >= 'A' && suffix[i] <= 'Z' ? static_cast<char>(suffix[i] - 'A' + 'a') : suffix[i];
    lower = std::string_view(buffer, suffix.size());
    for (const std::string_view s : suffixes)
        if (lower == s)
            return true;
    return false;
}

} // namespace

bool isWordCharacter(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool isHexDigit(char c)
{
    // Rests on digitValue giving 99 for what is no digit.
    return digitValue(c) < 16;
}

std::size_t wordEnd(std::string_view text, std::size_t at)
{
    // Returns at itself when no word character stands there. Readers compare the two places to see
    // whether something is stuck to the digits.
    while (at < text.size() && isWordCharacter(text[at]))
        ++at;
    return at;
}

Literal cLiteral(std::string_view text, std::size_t from)
{
    // Prefixes are tried before the plain leading zero. 0x3F reads from its third character; 077
    // is octal, 7 * 8 + 7 = 63 in 6 bits; a lone 0 stays decimal and tells no width.
    int base = 10;
    std::size_t digitsAt = from;
    if (at(text, from, '0') && lowerIs(text, from + 1, 'x')) {
        base = 16;
        digitsAt = from + 2;
    } else if (at(text, from, '0') && lowerIs(text, from + 1, 'b')) {
        base = 2;
        digitsAt = from + 2;
    } else if (at(text, from, '0') && lowerIs(text, from + 1, 'o')) {
        base = 8;
        digitsAt = from + 2;
    } else if (at(text, from, '0') && from + 1 < text.size() && text[from + 1] >= '0' && text[from + 1] <= '9') {
        base = 8;
        digitsAt = from + 1;
    }
    const Digits digits = digitsFrom(text, digitsAt, base, "_'");
    std::size_t end = digits.end;
    // The end of the word characters stuck to the digits, which are either a suffix or a sign that
    // this is no number.
    const std::size_t run = wordEnd(text, end);
    // A fraction or an exponent: a float, no code.
    if (base == 10 || (base == 8 && digitsAt == from + 1)) {
        // A digit must follow the point, so the 1 in "1..5" is still an integer.
        const bool fraction =
            at(text, end, '.') && end + 1 < text.size() && text[end + 1] >= '0' && text[end + 1] <= '9';
        if (fraction || (run > end && lowerIs(text, end, 'e'))) {
            std::size_t i = end + 1;
            // A sign belongs to the number only right after an e: 1e-3 is taken whole, 1.5-3 stops
            // before the minus. i starts past end, so i - 1 is a valid index.
            while (i < text.size()
                   && (isWordCharacter(text[i]) || text[i] == '.'
                       || ((text[i] == '+' || text[i] == '-') && lowerIs(text, i - 1, 'e'))))
                ++i;
            return noCode(i - from);
        }
    }
    // An unknown tail spoils the whole word: 12px takes four characters as no code, so the 12 is
    // not read by itself.
    if (run > end && !isIntegerSuffix(text.substr(end, run - end)))
        return noCode(run - from);
    end = run;
    // A C octal with an 8 or a 9 in it.
    if (base == 8 && digitsAt == from + 1 && digits.end < run && text[digits.end] >= '8' && text[digits.end] <= '9')
        return noCode(run - from);
    return fromDigits(digits, end - from, digits.count * bitsPerDigit(base));
}

Literal verilogLiteral(std::string_view text, std::size_t from)
{
    // An unsized literal starts at the quote, so finding no digits is no failure here; size.count
    // tells the two forms apart below.
    const Digits size = digitsFrom(text, from, 10, "_");
    std::size_t i = size.end;
    if (!at(text, i, '\''))
        return {};
    ++i;
    // The sign mark is passed over and does not change the value read.
    if (lowerIs(text, i, 's'))
        ++i;
    int base = 0;
    if (lowerIs(text, i, 'h'))
        base = 16;
    else if (lowerIs(text, i, 'b'))
        base = 2;
    else if (lowerIs(text, i, 'o'))
        base = 8;
    else if (lowerIs(text, i, 'd'))
        base = 10;
    if (base == 0)
        return {};
    ++i;
    const std::size_t digitsAt = i;
    bool unknownBits = false;
    // Lets in x, z and ?, at which digitsFrom would stop, so that the length is right even without
    // a value: 4'b1x0z takes seven characters as no code.
    while (i < text.size()
           && (digitValue(text[i]) < base || (i > digitsAt && text[i] == '_') || text[i] == '?' || lowerIs(text, i, 'x')
               || lowerIs(text, i, 'z'))) {
        unknownBits = unknownBits || (digitValue(text[i]) >= base && text[i] != '_');
        ++i;
    }
    if (i == digitsAt)
        return {};
    const std::size_t run = wordEnd(text, i);
    // run > i means that a character foreign to the base is stuck on, such as the 2 in 4'b0121.
    if (run > i || unknownBits || size.tooWide)
        return noCode(run - from);
    const Digits digits = digitsFrom(text, digitsAt, base, "_");
    if (size.count > 0) {
        if (size.value == 0 || size.value > 32)
            return noCode(run - from);
        // A pinned value has lost its low bits, so masking it would give a wrong number.
        if (digits.tooWide)
            return noCode(run - from);
        const int width = static_cast<int>(size.value);
        // The 1 has 64 bits, so a shift by 32 is still defined. Digits above the size are dropped:
        // 4'h3F gives 0x3F & 0xF = 0xF, with width 4.
        const std::uint64_t mask = (std::uint64_t{1} << width) - 1;
        return {run - from, true, static_cast<Code>(digits.value & mask), width};
    }
    return fromDigits(digits, run - from, digits.count * bitsPerDigit(base));
}

Literal arduinoBinary(std::string_view word)
{
    // A capital B and one to eight digits, hence 2 to 9 characters. Anything else takes nothing,
    // as it may be an ordinary name.
    if (word.size() < 2 || word.size() > 9 || word[0] != 'B')
        return {};
    Code value = 0;
    for (std::size_t i = 1; i < word.size(); ++i) {
        if (word[i] != '0' && word[i] != '1')
            return {};
        // B101 goes 1, 2, 5 and has three notated bits.
        value = value << 1 | static_cast<Code>(word[i] - '0');
    }
    return {word.size(), true, value, static_cast<int>(word.size() - 1)};
}

Literal dollarHex(std::string_view text, std::size_t from)
{
    if (!at(text, from, '$'))
        return {};
    const Digits digits = digitsFrom(text, from + 1, 16, "");
    // The digits must end where the word ends, so $3G takes nothing instead of giving 3.
    if (digits.count == 0 || wordEnd(text, digits.end) != digits.end)
        return {};
    return fromDigits(digits, digits.end - from, digits.count * 4);
}

Literal assemblerLiteral(std::string_view text, std::size_t from)
{
    if (from >= text.size())
        return {};
    const char first = text[from];
    if (first == '$')
        return dollarHex(text, from);
    // %101 is 5 in three bits; .63 is decimal and tells no width.
    if (first == '%' || first == '.') {
        const int base = first == '%' ? 2 : 10;
        const Digits digits = digitsFrom(text, from + 1, base, "");
        if (digits.count == 0 || wordEnd(text, digits.end) != digits.end)
            return {};
        return fromDigits(digits, digits.end - from, digits.count * bitsPerDigit(base));
    }
    // PIC's quoted forms: b'00111111', h'3F', d'63', o'77'.
    if (at(text, from + 1, '\'')) {
        const int base = lowerIs(text, from, 'b') ? 2
            : lowerIs(text, from, 'h')            ? 16
            : lowerIs(text, from, 'd')            ? 10
            : lowerIs(text, from, 'o')            ? 8
                                                  : 0;
        // 8'h3F gets this far, because its second character is a quote, and takes nothing here.
        if (base == 0)
            return {};
        const Digits digits = digitsFrom(text, from + 2, base, "");
        if (digits.count == 0 || !at(text, digits.end, '\''))
            return {};
        // The closing quote counts in the length: b'00111111' takes 11 characters.
        return fromDigits(digits, digits.end + 1 - from, digits.count * bitsPerDigit(base));
    }
    // Below this a digit starts the word, so word is not empty and back() is valid.
    if (first < '0' || first > '9')
        return {};
    const std::size_t run = wordEnd(text, from);
    const std::string_view word = text.substr(from, run - from);
    const char last = word.back();
    // Digits must fill the whole span between begin and end. Otherwise the result is empty, and
    // fromDigits turns that into no code as long as the word.
    const auto whole = [&](std::size_t begin, std::size_t end, int base) {
        const Digits digits = digitsFrom(text, from + begin, base, "");
        return digits.count > 0 && digits.end == from + end ? digits : Digits{};
    };
    // Comes before the suffix tests, because the last letter of 0x1B or 0x3D is a digit and not a
    // mark of the base.
    if (word.size() > 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X')) {
        const Digits digits = whole(2, word.size(), 16);
        return fromDigits(digits, word.size(), digits.count * 4);
    }
    // Comes before the 0b prefix, so 0B1h is hexadecimal 177 and not a broken binary.
    if (word.size() > 1 && (last == 'h' || last == 'H')) {
        const Digits digits = whole(0, word.size() - 1, 16);
        // The leading 0 that lets 0C0h start with a digit spells no bits.
        const int count = digits.count > 1 && digits.count % 2 == 1 && word[0] == '0' ? digits.count - 1 : digits.count;
        // 0C0h has three digits, an odd count with a leading 0, so it spells 2 * 4 = 8 bits. 123h
        // keeps its 12.
        return fromDigits(digits, word.size(), count * 4);
    }
    if (word.size() > 1 && (last == 'b' || last == 'B')) {
        const Digits digits = whole(0, word.size() - 1, 2);
        return fromDigits(digits, word.size(), digits.count);
    }
    if (word.size() > 2 && word[0] == '0' && (word[1] == 'b' || word[1] == 'B')) {
        const Digits digits = whole(2, word.size(), 2);
        return fromDigits(digits, word.size(), digits.count);
    }
    if (word.size() > 1 && (last == 'd' || last == 'D')) {
        const Digits digits = whole(0, word.size() - 1, 10);
        return fromDigits(digits, word.size(), 0);
    }
    const Digits digits = whole(0, word.size(), 10);
    if (digits.count == 0 && at(text, run, '.'))
        return {};
    return fromDigits(digits, word.size(), 0);
}

Literal vhdlBitString(std::string_view text, std::size_t from)
{
    int base = 2;
    std::size_t quote = from;
    // A bare quote means bits. With a prefix letter the quote must come straight after it, or
    // nothing is taken.
    if (!at(text, from, '"')) {
        base = lowerIs(text, from, 'x') ? 16 : lowerIs(text, from, 'b') ? 2 : lowerIs(text, from, 'o') ? 8 : 0;
        quote = from + 1;
        if (base == 0 || !at(text, quote, '"'))
            return {};
    }
    std::size_t i = quote + 1;
    int count = 0;
    bool unknownBits = false;
    std::uint64_t value = 0;
    for (; i < text.size() && text[i] != '"'; ++i) {
        const char c = text[i];
        if (digitValue(c) < base) {
            // The mask keeps 33 bits so that a long string cannot overflow. It changes no accepted
            // value, since more than 32 notated bits are refused below.
            value =
                (value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digitValue(c))) & 0x1FFFFFFFFu;
            ++count;
        } else if (c == '_' && count > 0) {
        } else if (c == '-' || lowerIs(text, i, 'x') || lowerIs(text, i, 'z') || lowerIs(text, i, 'u')
                   || lowerIs(text, i, 'w') || lowerIs(text, i, 'l') || lowerIs(text, i, 'h')) {
            // These marks stand in the place of a digit, so they are counted, but the string then
            // has no number to give.
            unknownBits = true;
            ++count;
        } else {
            // Another character shows that this is ordinary quoted text, so nothing is taken.
            return {};
        }
    }
    // A string that is not closed, or has no digits, takes nothing.
    if (i >= text.size() || count == 0)
        return {};
    const std::size_t length = i + 1 - from;
    const int bits = count * bitsPerDigit(base);
    // x"3F" passes with length 5, value 63 and 2 * 4 = 8 bits.
    if (unknownBits || bits > 32)
        return noCode(length);
    return {length, true, static_cast<Code>(value), bits};
}

Literal vhdlBasedLiteral(std::string_view text, std::size_t from)
{
    const Digits base = digitsFrom(text, from, 10, "");
    // The # right after one or two digits is what marks the notation; a plain number takes
    // nothing.
    if (base.count == 0 || base.count > 2 || !at(text, base.end, '#'))
        return {};
    // Outside 2 to 16 there are no digits to read by, so just the base and its # are taken.
    if (base.value < 2 || base.value > 16)
        return noCode(base.end + 1 - from);
    const int radix = static_cast<int>(base.value);
    const Digits digits = digitsFrom(text, base.end + 1, radix, "_");
    if (digits.count == 0 || !at(text, digits.end, '#'))
        return {};
    std::size_t end = digits.end + 1;
    // An exponent makes it no code of a table's.
    if (lowerIs(text, end, 'e'))
        return noCode(wordEnd(text, end + 1) - from);
    // Word characters stuck to the closing # are taken along as no code, so they are not read as
    // something new.
    if (wordEnd(text, end) != end)
        return noCode(wordEnd(text, end) - from);
    // 2#0111_111# gives 63 in seven bits, as the underscore is not counted.
    return fromDigits(digits, end - from, digits.count * bitsPerDigit(radix));
}

Literal bareDigits(std::string_view digits, int base)
{
    const Digits read = digitsFrom(digits, 0, base, "_");
    // One foreign character refuses the whole token: "3F" takes nothing in base 10. In base 16 it
    // is 63 with 8 bits. An empty token has no digits and is no code.
    if (read.end != digits.size())
        return {};
    return fromDigits(read, digits.size(), read.count * bitsPerDigit(base));
}

} // namespace codes::wiring
