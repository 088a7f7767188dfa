/*
 * Turns short texts and identifiers written beside segment codes into the character they name, as
 * a Windows-1251 byte, or -1 when that is not certain. Comments are read from strict to loose:
 * characterOfComment asks characterOfText, which tidies the text and passes it to oneCharacter,
 * and then tries a single quoted word or a character before a dash, colon or equals sign.
 * Identifiers go another way: characterOfName splits them and peels known words off both ends. No
 * state is kept between calls, and the helpers pass views into the caller's text, which must
 * outlive them.
 */
#include "cli/wiring/Labels.h"

#include <array>
#include <cstdint>
#include <string>

namespace codes::wiring {

namespace {

constexpr int degreeSign = 0xB0; // Windows-1251

// sameWord folds the case of the caller's word alone, so an entry with a capital in it would match
// nothing. The character is an int so that 0xB0 stays positive and -1 is free to mean no match.
struct CharacterWord {
    std::string_view word; // lower case
    int character;
};

// clang-format off
constexpr std::array<CharacterWord, 33> characterWords = {{
    {"zero", '0'}, {"one", '1'}, {"two", '2'}, {"three", '3'}, {"four", '4'}, {"five", '5'}, {"six", '6'},
    {"seven", '7'}, {"eight", '8'}, {"nine", '9'},
    {"minus", '-'}, {"dash", '-'}, {"hyphen", '-'},
    {"blank", ' '}, {"space", ' '}, {"empty", ' '}, {"none", ' '}, {"off", ' '},
    {"dot", '.'}, {"point", '.'}, {"period", '.'}, {"dp", '.'},
    {"degree", degreeSign}, {"degrees", degreeSign}, {"deg", degreeSign},
    {"underscore", '_'}, {"underline", '_'},
    {"equal", '='}, {"equals", '='}, {"eq", '='},
    {"plus", '+'}, {"apostrophe", '\''}, {"quote", '"'},
}};
// clang-format on

// Words before a character that only say what it is: "digit 7", SEG_7.
constexpr std::array<std::string_view, 30> prefixWords = {
    "seg",  "segs",    "segment",   "segments", "sseg", "digit",   "digits", "dig",    "char",  "chars",
    "chr",  "ch",      "character", "letter",   "sym",  "symbol",  "num",    "number", "glyph", "font",
    "disp", "display", "led",       "hex",      "code", "pattern", "pat",    "by",     "k",     "sign"};
// Words a display's kind may follow: SEG7_, SSEG14_.
constexpr std::array<std::string_view, 5> displayWords = {"seg", "segs", "segment", "sseg", "led"};
// Words after one that say the same: ZERO_SEG, ONE_PATTERN.
constexpr std::array<std::string_view, 9> suffixWords = {"seg",   "segs",    "segment", "code", "codes",
                                                         "glyph", "pattern", "pat",     "char"};
// Words at the end that light its point: SEG_1_DP, "7 dp".
constexpr std::array<std::string_view, 4> pointWords = {"dp", "dot", "point", "pt"};

// Folds ASCII letters without asking the locale, so bytes of Cyrillic text pass unchanged.
char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// lowerWord must already be in lower case. The lengths are compared first, so "dots" is not "dot"
// and the loop stays inside both views.
bool sameWord(std::string_view word, std::string_view lowerWord)
{
    if (word.size() != lowerWord.size())
        return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (lower(word[i]) != lowerWord[i])
            return false;
    return true;
}

// The size is a template parameter because std::array carries it in its type and the word tables
// differ in length.
template <std::size_t N>
bool isOneOf(std::string_view word, const std::array<std::string_view, N>& words)
{
    for (const std::string_view w : words)
        if (sameWord(word, w))
            return true;
    return false;
}

int characterOfWord(std::string_view word)
{
    // Several words may share a character, such as "dash" and "minus", but a word should stand
    // once: the first match wins.
    for (const CharacterWord& w : characterWords)
        if (sameWord(word, w.word))
            return w.character;
    return -1;
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// One character written: a printable ASCII one, one UTF-8 sequence of a
// character Windows-1251 has a byte for (the Cyrillic letters, °), or one
// byte of Windows-1251 itself.
int writtenCharacter(std::string_view text)
{
    // A space (0x20) is refused here, so a blank has to be quoted or spelled as a word. Control
    // bytes and 0x7F to 0x9F are refused too.
    if (text.size() == 1) {
        const auto c = static_cast<unsigned char>(text[0]);
        return (c > 0x20 && c < 0x7F) || c >= 0xA0 ? c : -1;
    }
    if (text.size() != 2)
        return -1;
    const auto a = static_cast<unsigned char>(text[0]), b = static_cast<unsigned char>(text[1]);
    // The two-byte form of UTF-8 is 110xxxxx 10xxxxxx. Another pair, such as "10", is two
    // characters and names none.
    if ((a & 0xE0) != 0xC0 || (b & 0xC0) != 0x80)
        return -1;
    // Five bits of the first byte, six of the second: D0 90 gives 0x10 << 6 | 0x10 = 0x410, the
    // Cyrillic А, which becomes 0xC0 below.
    const unsigned point = (a & 0x1Fu) << 6 | (b & 0x3Fu);
    if (point == 0xB0)
        return degreeSign;
    // Both encodings keep these 64 letters in the same order, so a shift is enough: 0x44F becomes
    // 0xFF. Ё and ё lie outside the run and need their own cases.
    if (point >= 0x410 && point <= 0x44F)
        return static_cast<int>(point - 0x410 + 0xC0);
    if (point == 0x401)
        return 0xA8; // Ё
    if (point == 0x451)
        return 0xB8; // ё
    return -1;
}

std::string_view withoutQuotes(std::string_view text, bool& quoted)
{
    // The length test keeps a lone quote mark from being its own pair, so it can still name
    // itself.
    quoted = text.size() >= 2 && (text.front() == '\'' || text.front() == '"') && text.back() == text.front();
    return quoted ? text.substr(1, text.size() - 2) : text;
}

// The first word of text and what follows it, split at blanks.
std::string_view firstWord(std::string_view text, std::string_view& rest)
{
    // Expects trimmed text, since a leading blank would give an empty word. The rest comes back
    // trimmed, so a loop over it moves on at each step until it is empty.
    std::size_t end = 0;
    while (end < text.size() && !isSpace(text[end]))
        ++end;
    rest = trimmed(text.substr(end));
    return text.substr(0, end);
}

// One character, quoted or not, with a point after it or not; no words
// before it.
SaidCharacter oneCharacter(std::string_view text)
{
    // Tries the plainest reading first, then calls itself on a shorter text for quotes and points,
    // so the recursion ends.
    bool quoted = false;
    const std::string_view inner = withoutQuotes(text, quoted);
    if (quoted) {
        // Caught here because the trim test and writtenCharacter below would both refuse a blank.
        if (inner == " ")
            return {' ', false};
        // '' and ' A' name nothing. What passes is read again, so 'minus' gives '-' and '1.' gives
        // 1 with its point.
        if (inner.empty() || inner != trimmed(inner))
            return {};
        return oneCharacter(inner);
    }
    // Comes before the point forms so that a lone "." or "dp" is the character '.', not a point
    // after nothing.
    if (const int c = writtenCharacter(text); c >= 0)
        return {c, false};
    if (const int c = characterOfWord(text); c >= 0)
        return {c, false};
    // "1.", "7 dp", "3+dp", "A with dp".
    if (text.size() >= 2 && text.back() == '.') {
        // One point at most: "1.." fails because "1." already has its point, and ".." because its
        // character is a point itself.
        const SaidCharacter before = oneCharacter(text.substr(0, text.size() - 1));
        if (before.character >= 0 && !before.withPoint && before.character != '.')
            return {before.character, true};
    }
    for (const std::string_view point : pointWords) {
        // At least two characters must stand before the word: "7 dp" passes (4 > 3), "dp" does
        // not.
        if (text.size() <= point.size() + 1 || !sameWord(text.substr(text.size() - point.size()), point))
            continue;
        std::string_view before = text.substr(0, text.size() - point.size());
        while (!before.empty() && (isSpace(before.back()) || before.back() == '+' || before.back() == '_'))
            before.remove_suffix(1);
        // "A with dp" is "A with" by now; its last four letters follow a blank, so "A" is left.
        if (before.size() > 5 && sameWord(before.substr(before.size() - 4), "with")
            && isSpace(before[before.size() - 5]))
            before = trimmed(before.substr(0, before.size() - 4));
        const SaidCharacter said = oneCharacter(before);
        if (said.character >= 0 && !said.withPoint)
            return {said.character, true};
    }
    return {};
}

// Leaves out marks that only lead to the character ("-> 0", "= 0", ": 0")
// and a word that says what it is ("digit 0", "char A").
std::string_view withoutLead(std::string_view text)
{
    // A mark goes only when a blank and something more follow it, so a lone "=" still names
    // itself.
    for (const std::string_view lead : {"->", "=>", "=", ":"})
        if (text.size() > lead.size() + 1 && text.substr(0, lead.size()) == lead && isSpace(text[lead.size()]))
            text = trimmed(text.substr(lead.size()));
    std::string_view rest;
    const std::string_view word = firstWord(text, rest);
    // A lead word with nothing after it stays, so the result is not emptied.
    if (!rest.empty() && isOneOf(word, prefixWords))
        return rest;
    return text;
}

// The words of an identifier: byZero is by, Zero; SEG_1_DP is SEG, 1, DP;
// kDigit0 is k, Digit, 0.
std::vector<std::string_view> wordsOf(std::string_view name)
{
    std::vector<std::string_view> words;
    // Kinds: 0 digit, 1 lower case, 2 upper case, 3 anything else, which separates words and
    // belongs to none.
    const auto kind = [](char c) {
        return c >= '0' && c <= '9' ? 0 : c >= 'a' && c <= 'z' ? 1 : c >= 'A' && c <= 'Z' ? 2 : 3;
    };
    std::size_t start = 0;
    // Runs one step past the end so that the last word is cut like the others. The tests
    // short-circuit there, before name[i] is read.
    for (std::size_t i = 0; i <= name.size(); ++i) {
        bool cut = i == name.size() || kind(name[i]) == 3;
        if (!cut && i > start) {
            const int before = kind(name[i - 1]), here = kind(name[i]);
            // Cuts between digit and letter, from lower to upper case, and before the last capital
            // of a run when a small letter follows: SEGDash gives SEG, Dash.
            cut = (before == 0) != (here == 0) || (before == 1 && here == 2)
                || (before == 2 && here == 2 && i + 1 < name.size() && kind(name[i + 1]) == 1);
        }
        if (!cut)
            continue;
        if (i > start)
            words.push_back(name.substr(start, i - start));
        // A separator is skipped, while a letter or digit that made the cut starts the next word.
        start = i < name.size() && kind(name[i]) == 3 ? i + 1 : i;
    }
    return words;
}

} // namespace

SaidCharacter characterOfText(std::string_view text)
{
    text = trimmed(text);
    // The length test keeps a lone "," or ";", which names itself.
    while (text.size() > 1 && (text.back() == ',' || text.back() == ';'))
        text = trimmed(text.substr(0, text.size() - 1));
    if (text.size() > 2 && text.front() == '(' && text.back() == ')')
        text = trimmed(text.substr(1, text.size() - 2));
    if (text.empty())
        return {};
    // Tried before any lead is taken off, so a text that is a character as it stands keeps that
    // meaning.
    if (const SaidCharacter said = oneCharacter(text); said.character >= 0)
        return said;
    const std::string_view led = withoutLead(text);
    if (led != text)
        return oneCharacter(led);
    return {};
}

SaidCharacter characterOfComment(std::string_view text)
{
    text = trimmed(text);
    if (const SaidCharacter said = characterOfText(text); said.character >= 0)
        return said;
    // "0x30 '0'", "ASCII 65 'A'": the one quoted character among its words.
    SaidCharacter quotedOne;
    // With two quoted words, as in "'A' or 'B'", it is open which one is meant, so neither is
    // taken here.
    int quotedCount = 0;
    for (std::string_view rest = text; !rest.empty();) {
        std::string_view after;
        const std::string_view word = firstWord(rest, after);
        bool quoted = false;
        withoutQuotes(word, quoted);
        if (quoted) {
            ++quotedCount;
            quotedOne = oneCharacter(word);
        }
        rest = after;
    }
    if (quotedCount == 1 && quotedOne.character >= 0)
        return quotedOne;
    // "0 - zero", "E: error": a character, then words about it, which name
    // no other character.
    for (const std::string_view mark : {" - ", ": ", " = ", " \xE2\x80\x93 "}) {
        const std::size_t at = text.find(mark);
        if (at == std::string_view::npos || at == 0)
            continue;
        const SaidCharacter said = oneCharacter(trimmed(text.substr(0, at)));
        const std::string_view about = trimmed(text.substr(at + mark.size()));
        if (said.character < 0 || about.empty())
            continue;
        // The words after the mark may repeat the character or name none. "0 - zero" gives 0, but
        // "1 - 7" names two characters and is refused.
        const SaidCharacter other = characterOfText(about);
        if (other.character < 0 || (other.character == said.character && other.withPoint == said.withPoint))
            return said;
    }
    return {};
}

std::vector<SaidCharacter> charactersOfText(std::string_view text)
{
    text = withoutLead(trimmed(text));
    std::vector<SaidCharacter> said;
    // A range of digits or of letters of one case: 0-4, A..F, 1 to 3.
    std::string_view first, rest;
    first = firstWord(text, rest);
    // Adds to said only when it returns true, so a failed try leaves the list empty for the next
    // one.
    const auto rangeOf = [&](std::string_view from, std::string_view to) {
        if (from.size() != 1 || to.size() != 1)
            return false;
        const char a = from[0], b = to[0];
        const auto sameKind = [](char x, char y) {
            return (x >= '0' && x <= '9' && y >= '0' && y <= '9') || (x >= 'A' && x <= 'Z' && y >= 'A' && y <= 'Z')
                || (x >= 'a' && x <= 'z' && y >= 'a' && y <= 'z');
        };
        // A range must rise: 5-5 and 9-0 are refused.
        if (!sameKind(a, b) || a >= b)
            return false;
        // 0-4 adds five entries. The end is at most 'z', so c cannot overflow.
        for (char c = a; c <= b; ++c)
            said.push_back({static_cast<unsigned char>(c), false});
        return true;
    };
    // Each side must be a single character once trimmed, so the dash in "'-' 1" makes no range.
    for (const std::string_view mark : {"-", "..", "\xE2\x80\x93"}) {
        const std::size_t at = text.find(mark);
        if (at != std::string_view::npos && at > 0
            && rangeOf(trimmed(text.substr(0, at)), trimmed(text.substr(at + mark.size()))))
            return said;
    }
    {
        std::string_view afterTo;
        const std::string_view to = firstWord(rest, afterTo);
        if (sameWord(to, "to") && rangeOf(first, afterTo))
            return said;
    }
    // Parts one after another, split at blanks and commas.
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (isSpace(text[i]) || text[i] == ','))
            ++i;
        if (i >= text.size())
            break;
        std::size_t end = i;
        while (end < text.size() && !isSpace(text[end]) && text[end] != ',')
            ++end;
        // A lone comma quoted, ','.
        if (text[i] == '\'' && end == i + 1 && i + 2 < text.size() && text[i + 2] == '\'')
            end = i + 3;
        const SaidCharacter one = oneCharacter(text.substr(i, end - i));
        // One part that names nothing discards the whole list, since a gap would shift the later
        // characters against the codes they belong to.
        if (one.character < 0)
            return {};
        said.push_back(one);
        i = end;
    }
    return said;
}

SaidCharacter characterOfName(std::string_view name)
{
    std::vector<std::string_view> words = wordsOf(name);
    bool prefixed = false;
    std::size_t first = 0;
    // The last word is kept whatever it is. In SEG7_0 both SEG and 7 go and 0 is left; in SEG_7
    // the 7 is the last word and stays.
    while (words.size() - first >= 2) {
        // SEG7_, SEG14_: the kind of display after the word for a segment.
        const bool displayKind = first > 0 && isOneOf(words[first - 1], displayWords)
            && (words[first] == "7" || words[first] == "8" || words[first] == "14" || words[first] == "16");
        if (!isOneOf(words[first], prefixWords) && !displayKind)
            break;
        ++first;
        prefixed = true;
    }
    bool withPoint = false;
    std::size_t end = words.size();
    // A name that is just DP keeps it and means '.', while SEG_1_DP loses it and gives 1 with a
    // point. ZERO_WITH_DP loses WITH as well.
    while (end - first >= 2 && isOneOf(words[end - 1], pointWords)) {
        --end;
        withPoint = true;
        if (end - first >= 2 && sameWord(words[end - 1], "with"))
            --end;
    }
    while (end - first >= 2 && isOneOf(words[end - 1], suffixWords))
        --end;
    // Two or more words left over mean that the name says something else as well, so no character
    // is guessed.
    if (end - first != 1)
        return {};
    const std::string_view word = words[first];
    if (word.size() == 1) {
        const char c = word[0];
        if (c >= '0' && c <= '9')
            return {static_cast<unsigned char>(c), withPoint};
        // A letter needs a prefix word: SEG_b gives b in its own case, but a lone A could be an
        // ordinary variable.
        if (prefixed && ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')))
            return {static_cast<unsigned char>(c), withPoint};
        return {};
    }
    const int c = characterOfWord(word);
    if (c < 0)
        return {};
    // The character '.' is a point already, so it does not get a second one.
    return {c, withPoint && c != '.'};
}

int hexDigitCharacter(unsigned value)
{
    // 11 gives 'B'. Values from 16 up have no digit, and the test also keeps the index inside the
    // string.
    return value < 16 ? static_cast<unsigned char>("0123456789ABCDEF"[value]) : -1;
}

} // namespace codes::wiring
