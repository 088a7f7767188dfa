#include "cli/wiring/TableReader.h"

#include "cli/wiring/EntryLabels.h"
#include "cli/wiring/Labels.h"
#include "cli/wiring/Symbols.h"
#include "cli/wiring/Tokens.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <unordered_set>

namespace codes::wiring {

namespace {

template <std::size_t N>
bool isOneOf(std::string_view word, const std::array<std::string_view, N>& lowerWords)
{
    return std::any_of(lowerWords.begin(), lowerWords.end(), [&](std::string_view w) { return equalsLower(word, w); });
}

// Lines and columns of offsets, columns counted in bytes from 1.
class LineIndex {
public:
    explicit LineIndex(std::string_view text)
    {
        starts_.push_back(0);
        for (std::size_t i = 0; i < text.size(); ++i)
            if (text[i] == '\n')
                starts_.push_back(i + 1);
    }
    void place(std::size_t offset, TableEntry& entry) const
    {
        const auto next = std::upper_bound(starts_.begin(), starts_.end(), offset);
        const auto line = static_cast<std::size_t>(next - starts_.begin());
        entry.line = line;
        entry.column = offset - starts_[line - 1] + 1;
    }
    const std::vector<std::size_t>& starts() const { return starts_; }

private:
    std::vector<std::size_t> starts_;
};

// What the reading of one text has at hand.
struct Reading {
    std::string_view text;
    LineIndex lines;

    TableEntry entry(std::size_t begin, std::size_t end, Code value, int notatedBits) const
    {
        TableEntry entry;
        entry.value = value;
        entry.notatedBits = notatedBits;
        lines.place(begin, entry);
        entry.written = std::string(text.substr(begin, end - begin));
        return entry;
    }
};

bool isMark(const std::vector<Token>& tokens, std::size_t k, std::string_view text, std::string_view mark)
{
    return k < tokens.size() && tokens[k].isMark(text, mark);
}

bool isWord(const std::vector<Token>& tokens, std::size_t k, std::string_view text, std::string_view lowerWord)
{
    return k < tokens.size() && tokens[k].kind == TokenKind::Word && equalsLower(tokens[k].in(text), lowerWord);
}

bool isWord(const std::vector<Token>& tokens, std::size_t k, std::string_view)
{
    return k < tokens.size() && tokens[k].kind == TokenKind::Word;
}

bool isCode(const std::vector<Token>& tokens, std::size_t k)
{
    return k < tokens.size() && tokens[k].kind == TokenKind::Number && tokens[k].literal.isCode;
}

// The entry of the number token k. A "~" just before it complements it
// within its notated width (within 8, 16 or 32 bits for a decimal), as HDL
// does and as C does once the value is stored in a code of that width.
TableEntry numberEntry(const Reading& reading, const std::vector<Token>& tokens, std::size_t k)
{
    const Token& token = tokens[k];
    Code value = token.literal.value;
    std::size_t begin = token.begin;
    if (k > 0 && isMark(tokens, k - 1, reading.text, "~")) {
        int width = token.literal.notatedBits;
        if (width == 0)
            width = value <= 0xFF ? 8 : value <= 0xFFFF ? 16 : 32;
        const Code mask = width >= 32 ? ~Code{0} : (Code{1} << width) - 1;
        value = ~value & mask;
        begin = tokens[k - 1].begin;
    }
    return reading.entry(begin, token.end, value, token.literal.notatedBits);
}

// Every byte of b"..." is a code, its escapes and its plain characters
// alike: Python prints a table of bytes that way (b'?\x06[O...').
void byteStringEntries(const Reading& reading, const Token& token, std::vector<TableEntry>& entries)
{
    const std::string_view text = reading.text;
    std::size_t i = token.begin;
    while (i < token.end && text[i] != '"' && text[i] != '\'')
        ++i;
    if (i >= token.end)
        return;
    const char quote = text[i];
    const bool triple = i + 2 < token.end && text[i + 1] == quote && text[i + 2] == quote;
    i += triple ? 3 : 1;
    const std::size_t close = token.end - (triple ? 3 : 1);
    const std::size_t end = close >= i && text[close] == quote ? close : token.end;
    while (i < end) {
        const std::size_t begin = i;
        const char c = text[i];
        if (c != '\\') {
            ++i;
            if (static_cast<unsigned char>(c) < 0x80)
                entries.push_back(reading.entry(begin, i, static_cast<unsigned char>(c), 8));
            continue;
        }
        if (i + 1 >= end)
            break;
        const char e = text[i + 1];
        i += 2;
        Code value = 0;
        if (e == 'x' && i + 1 < end && isHexDigit(text[i]) && isHexDigit(text[i + 1])) {
            value = bareDigits(text.substr(i, 2), 16).value;
            i += 2;
        } else if (e >= '0' && e <= '7') {
            value = static_cast<Code>(e - '0');
            for (int more = 0; more < 2 && i < end && text[i] >= '0' && text[i] <= '7'; ++more, ++i)
                value = value * 8 + static_cast<Code>(text[i] - '0');
            value &= 0xFF;
        } else if (e == '\n' || e == '\r') {
            if (e == '\r' && i < end && text[i] == '\n')
                ++i;
            continue;
        } else {
            static constexpr std::string_view escapes = "n\nr\rt\ta\ab\bf\fv\v\\\\''\"\"";
            std::size_t found = std::string_view::npos;
            for (std::size_t k = 0; k < escapes.size(); k += 2)
                if (escapes[k] == e)
                    found = k;
            if (found == std::string_view::npos)
                continue;
            value = static_cast<unsigned char>(escapes[found + 1]);
        }
        entries.push_back(reading.entry(begin, i, value, 8));
    }
}

// Intel HEX: every line a record; the data records' bytes are the codes.
std::optional<std::vector<TableEntry>> intelHexEntries(const Reading& reading)
{
    const std::string_view text = reading.text;
    std::vector<TableEntry> entries;
    bool records = false;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        end = end == std::string_view::npos ? text.size() : end;
        std::size_t first = at == 0 && text.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : at, last = end;
        while (first < last && (text[first] == ' ' || text[first] == '\t' || text[first] == '\r'))
            ++first;
        while (last > first && (text[last - 1] == ' ' || text[last - 1] == '\t' || text[last - 1] == '\r'))
            --last;
        if (first < last) {
            const std::string_view line = text.substr(first, last - first);
            if (line[0] != ':' || line.size() < 11 || line.size() % 2 == 0
                || !std::all_of(line.begin() + 1, line.end(), [](char c) { return isHexDigit(c); }))
                return std::nullopt;
            const std::size_t count = bareDigits(line.substr(1, 2), 16).value;
            const Code type = bareDigits(line.substr(7, 2), 16).value;
            if (line.size() != 11 + 2 * count)
                return std::nullopt;
            records = true;
            for (std::size_t k = 0; type == 0 && k < count; ++k) {
                const std::size_t byte = first + 9 + 2 * k;
                entries.push_back(reading.entry(byte, byte + 2, bareDigits(text.substr(byte, 2), 16).value, 8));
            }
        }
        at = end + 1;
    }
    if (!records)
        return std::nullopt;
    return entries;
}

// A name used by what would be an entry that the text never defines.
struct Undefined {
    std::size_t offset;
    std::string_view name;
};

void noteUndefined(const Value& value, std::vector<Undefined>& undefined)
{
    if (value.state == Value::State::undefined)
        undefined.push_back({value.undefinedOffset, value.undefinedName});
}

bool isAssignment(const std::vector<Token>& tokens, std::size_t k, std::string_view text)
{
    return isMark(tokens, k, text, "=") && !(isMark(tokens, k + 1, text, "=") && tokens[k].end == tokens[k + 1].begin);
}

// A name written as constants are, or one that names a character: what a
// pasted table's entries are called, not a sketch's variables.
bool looksLikeConstant(std::string_view name)
{
    if (characterOfName(name).character >= 0)
        return true;
    bool letter = false;
    for (const char c : name) {
        if (c >= 'a' && c <= 'z')
            return false;
        letter = letter || (c >= 'A' && c <= 'Z');
    }
    return letter;
}

// The entry of an expression from token first: its number's own entry when
// it is one number, else the whole expression as written.
TableEntry expressionEntry(const Reading& reading, const std::vector<Token>& tokens, std::size_t first,
                           const Value& value)
{
    if (value.isOneNumber())
        return numberEntry(reading, tokens, value.numberToken);
    return reading.entry(tokens[first].begin, tokens[value.end - 1].end, value.value, value.notatedBits);
}

// An entry a definition's name labels.
void sayName(TableEntry& entry, const Definition& definition)
{
    sayCharacter(entry, characterOfName(definition.name),
                 definition.enumMember ? LabelSource::enumMember : LabelSource::name);
}

// A definition that names a segment rather than a character: its value is
// one bit and its name a letter (SEG_A, kSegB), or it is a member of an
// enumeration whose every member is one bit (enum Segment { A = 1, ... }).
class SegmentNames {
public:
    explicit SegmentNames(Symbols& symbols)
    {
        std::unordered_map<std::size_t, bool> bitsOnly;
        for (std::size_t d = 0; d < symbols.definitions().size(); ++d) {
            const Definition& definition = symbols.definitions()[d];
            const Value& value = symbols.valueOf(static_cast<int>(d));
            const bool oneBit = value.state == Value::State::code && std::popcount(value.value) == 1;
            if (definition.enumMember && value.isExpression()) {
                const auto [at, fresh] = bitsOnly.emplace(definition.enumeration, oneBit);
                if (!fresh)
                    at->second = at->second && oneBit;
            }
        }
        names_.assign(symbols.definitions().size(), false);
        for (std::size_t d = 0; d < symbols.definitions().size(); ++d) {
            const Definition& definition = symbols.definitions()[d];
            const Value& value = symbols.valueOf(static_cast<int>(d));
            if (value.state != Value::State::code || std::popcount(value.value) != 1)
                continue;
            const int c = characterOfName(definition.name).character;
            const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
            const auto group = bitsOnly.find(definition.enumeration);
            names_[d] = letter || (definition.enumMember && group != bitsOnly.end() && group->second);
        }
    }
    bool namesSegment(int definition) const { return names_[static_cast<std::size_t>(definition)]; }

private:
    std::vector<bool> names_;
};

// The text of a quoted token, without its quotes.
std::string_view quotedText(std::string_view written)
{
    const std::size_t open = written.find_first_of("'\"");
    if (open == std::string_view::npos || written.size() < open + 2)
        return {};
    const char quote = written[open];
    if (written.back() != quote)
        return {};
    return written.substr(open + 1, written.size() - open - 2);
}

// '0', "0", and Rust's byte b'0'.
bool isCharacterLiteral(std::string_view text, const Token& token)
{
    std::string_view written = token.in(text);
    if (token.kind == TokenKind::ByteString && written.size() == 4 && (written[0] == 'b' || written[0] == 'B'))
        written.remove_prefix(1);
    else if (token.kind != TokenKind::String)
        return false;
    return written.size() == 3 && (written[0] == '\'' || written[0] == '"') && written[2] == written[0];
}

// What a key, an index or an arm's label token says: a number, or a
// character written or named.
struct Said {
    bool present = false;
    bool numeric = false;
    std::uint64_t number = 0;
    SaidCharacter character;
    LabelSource source = LabelSource::none;

    void apply(TableEntry& entry) const
    {
        if (!present)
            return;
        if (numeric)
            sayNumber(entry, number, source);
        else
            sayCharacter(entry, character, source);
    }
};

Said saidOf(std::string_view text, const Token& token, LabelSource source, const Symbols* symbols)
{
    Said said;
    said.present = true;
    said.source = source;
    if (token.kind == TokenKind::Number) {
        said.numeric = token.literal.isCode;
        said.number = token.literal.value;
        said.present = token.literal.isCode;
    } else if (token.kind == TokenKind::String || isCharacterLiteral(text, token)) {
        said.character = characterOfText(quotedText(token.in(text)));
        if (quotedText(token.in(text)) == " ")
            said.character = {' ', false};
    } else if (token.kind == TokenKind::Word) {
        const std::string_view word = token.in(text);
        said.character = characterOfText(word);
        if (said.character.character < 0)
            said.character = characterOfName(word);
        if (source == LabelSource::key && symbols != nullptr && symbols->isEnumMember(word))
            said.source = LabelSource::enumMember;
    } else {
        said.present = false;
    }
    return said;
}

// Assemblers: only the operands of data lines are codes, each operand that
// is one number, or one expression of numbers and the text's equates; a
// string is left out. With no data line, the equates the text defines and
// nothing uses are its entries.
std::vector<TableEntry> assemblerEntries(const Reading& reading, const TokenizedText& tokenized,
                                         std::vector<Undefined>& undefined)
{
    static constexpr std::array<std::string_view, 22> directives = {
        "db",    ".db",   "defb", ".defb", "dt",  ".dt",  "retlw", ".byte", "dw",   ".dw",   "defw",
        ".defw", ".word", "fcb",  ".fcb",  "fdb", ".fdb", "dc.b",  ".dc.b", "dc.w", ".dc.w", ".data"};
    const std::string_view text = reading.text;
    const std::vector<Token>& tokens = tokenized.tokens;
    // Equates are looked for only in a text with data lines or equates,
    // whose words stand among the first three of a line.
    bool equates = false, dataLines = false;
    for (std::size_t k = 0, place = 0; k < tokens.size() && !equates; ++k) {
        static constexpr std::array<std::string_view, 7> words = {"equ",  ".equ",  "set",    ".set",
                                                                  "defl", ".defl", ".define"};
        place = k > 0 && tokens[k - 1].line == tokens[k].line ? place + 1 : 0;
        if (place > 2 || tokens[k].kind != TokenKind::Word || tokens[k].end - tokens[k].begin > 7)
            continue;
        equates = isOneOf(tokens[k].in(text), words);
        dataLines = dataLines || isOneOf(tokens[k].in(text), directives);
    }
    if (!equates && !dataLines)
        return {};
    Symbols symbols(text, tokenized, {}, {Dialect::Assembler, false});
    std::vector<TableEntry> entries;
    std::size_t first = 0;
    while (first < tokens.size()) {
        std::size_t end = first;
        while (end < tokens.size() && tokens[end].line == tokens[first].line)
            ++end;
        const auto directiveAt = [&](std::size_t k) {
            if (k >= end || tokens[k].kind != TokenKind::Word || !isOneOf(tokens[k].in(text), directives))
                return false;
            // db = [...] or db(...) in another language; .db (1<<0) is an
            // assembler's.
            static constexpr std::array<std::string_view, 10> notOperands = {"=",  "(",  "[",  ".", ":",
                                                                             ":=", "<=", "=>", ",", "::"};
            const bool operandInParentheses = tokens[k].in(text)[0] == '.' && isMark(tokens, k + 1, text, "(");
            return operandInParentheses
                || !(k + 1 < end && tokens[k + 1].kind == TokenKind::Mark
                     && isOneOf(tokens[k + 1].in(text), notOperands));
        };
        // A label (digits:, or digits at the start of a MASM line) before
        // the directive.
        std::size_t operands = 0;
        std::size_t labelAt = tokens.size();
        if (directiveAt(first)) {
            operands = first + 1;
        } else if (first + 1 < end && tokens[first].kind == TokenKind::Word
                   && (isMark(tokens, first + 1, text, ":") || isMark(tokens, first + 1, text, "::"))
                   && directiveAt(first + 2)) {
            operands = first + 3;
            labelAt = first;
        } else if (tokens[first].kind == TokenKind::Word && directiveAt(first + 1)) {
            operands = first + 2;
            labelAt = first;
        }
        const std::size_t lineFirst = entries.size();
        while (operands > 0 && operands < end) {
            std::size_t comma = operands;
            while (comma < end && !isMark(tokens, comma, text, ","))
                ++comma;
            std::vector<int> uses;
            const Value value = symbols.evaluate(tokens, operands, comma, uses);
            if (value.isExpression() && value.end == comma) {
                symbols.markUsed(uses);
                if (value.state == Value::State::code) {
                    entries.push_back(expressionEntry(reading, tokens, operands, value));
                    if (value.names == 1 && value.operators == 0 && value.nameDefinition >= 0)
                        sayName(entries.back(), symbols.definitions()[static_cast<std::size_t>(value.nameDefinition)]);
                }
                noteUndefined(value, undefined);
            }
            operands = comma + 1;
        }
        // A line's one code takes the name of its line's label: zero: db 3Fh.
        if (entries.size() == lineFirst + 1 && labelAt < tokens.size())
            sayCharacter(entries.back(), characterOfName(tokens[labelAt].in(text)), LabelSource::name);
        first = end;
    }
    if (!entries.empty() || !equates)
        return entries;
    const SegmentNames segments(symbols);
    for (std::size_t d = 0; d < symbols.definitions().size(); ++d) {
        const Definition& definition = symbols.definitions()[d];
        const Value& value = symbols.valueOf(static_cast<int>(d));
        if (symbols.isUsed(static_cast<int>(d)) || !value.isExpression() || segments.namesSegment(static_cast<int>(d)))
            continue;
        if (value.state == Value::State::code) {
            entries.push_back(expressionEntry(reading, tokens, definition.valueBegin, value));
            sayName(entries.back(), definition);
        } else if (characterOfName(definition.name).character >= 0) {
            noteUndefined(value, undefined);
        }
    }
    return entries;
}

bool endsWith(std::string_view name, std::string_view lowerEnd)
{
    return name.size() >= lowerEnd.size() && equalsLower(name.substr(name.size() - lowerEnd.size()), lowerEnd);
}

// VHDL's 16#3F# somewhere in the text (where other languages' # would
// start a comment).
bool hasBasedLiteral(std::string_view text)
{
    for (std::size_t hash = text.find('#'); hash != std::string_view::npos; hash = text.find('#', hash + 1)) {
        std::size_t base = hash;
        while (base > 0 && text[base - 1] >= '0' && text[base - 1] <= '9' && hash - base < 3)
            --base;
        if (base == hash || (base > 0 && isWordCharacter(text[base - 1])))
            continue;
        const Literal based = vhdlBasedLiteral(text, base);
        if (based.isCode)
            return true;
    }
    return false;
}

// By its name, or by words no other language here has: a pasted snippet
// of a decoder has its "process" and "when others" without its "entity".
bool isVhdl(std::string_view text, const std::vector<Token>& tokens, std::string_view fileName)
{
    static constexpr std::array<std::string_view, 8> words = {"entity", "architecture", "std_logic", "std_logic_vector",
                                                              "downto", "process",      "elsif",     "others"};
    return endsWith(fileName, ".vhd") || endsWith(fileName, ".vhdl")
        || std::any_of(tokens.begin(), tokens.end(),
                       [&](const Token& t) { return t.kind == TokenKind::Word && isOneOf(t.in(text), words); })
        || hasBasedLiteral(text);
}

// A label of a case decoder: a number or a character, with its value, and
// the character it says the arm's code stands for.
struct Label {
    bool numeric = false;
    std::uint64_t value = 0;
    Said said;
};

Label labelOf(std::string_view text, const Token& token)
{
    Label label;
    label.said = saidOf(text, token, LabelSource::caseLabel, nullptr);
    if (token.kind == TokenKind::Number) {
        label.numeric = token.literal.isCode;
        label.value = token.literal.value;
    } else if (isCharacterLiteral(text, token)) {
        label.numeric = true;
        label.value = static_cast<unsigned char>(token.in(text)[token.in(text).size() - 2]);
    }
    return label;
}

bool isLabelToken(std::string_view text, const Token& token)
{
    return token.kind == TokenKind::Number || token.kind == TokenKind::String || isCharacterLiteral(text, token);
}

struct Arm {
    Label label;
    TableEntry entry;
};

// Case decoders: the code after each label (Verilog's 4'h0: and C's case 0:,
// VHDL's and Rust's when/arm "0000" =>, VHDL's "1000000" when "0000"), not
// the labels, not a default arm. Several case statements: the one with the
// most arms, since a board's decoder lists more characters than the digit
// multiplexer beside it. Its entries go in the order of their labels when
// every label is a number or a character. An arm's code may be an
// expression of the text's names; an arm of several labels says no one
// character.
std::vector<TableEntry> caseEntries(const Reading& reading, const std::vector<Token>& tokens, Dialect dialect,
                                    Symbols& symbols, std::vector<Undefined>& undefined)
{
    static constexpr std::array<std::string_view, 3> defaults = {"default", "others", "_"};
    static constexpr std::array<std::string_view, 6> notLabels = {"default", "others",  "_",
                                                                  "public",  "private", "protected"};
    static constexpr std::array<std::string_view, 5> openers = {"casex", "casez", "switch", "match", "select"};
    const std::string_view text = reading.text;
    std::vector<std::vector<Arm>> regions(1);
    bool colonLabels = false;
    std::optional<Label> awaiting;
    bool shared = false; // the awaiting arm has several labels
    std::size_t brackets = 0;
    const auto await = [&](const Label& label, bool alongside) {
        if (awaiting) {
            const SaidCharacter a = awaiting->said.character, b = label.said.character;
            const bool same = awaiting->said.numeric == label.said.numeric
                && (label.said.numeric ? awaiting->said.number == label.said.number
                                       : a.character >= 0 && a.character == b.character && a.withPoint == b.withPoint);
            shared = shared || !same;
        } else {
            shared = alongside;
        }
        awaiting = label;
    };
    const auto settle = [&]() {
        awaiting.reset();
        shared = false;
    };
    const auto prevAllowsLabel = [&](std::size_t k) {
        if (k == 0)
            return false;
        const Token& prev = tokens[k - 1];
        if (prev.kind == TokenKind::Word)
            return isWord(tokens, k - 1, text, "end") || isWord(tokens, k - 1, text, "begin");
        const std::string_view mark = prev.in(text);
        return prev.kind == TokenKind::Mark
            && (mark == ")" || mark == ";" || mark == "}" || mark == "{" || mark == ",");
    };
    // An arm without the case around it, as pasted: 4'h0: seg = 7'h40; at
    // the start of its line.
    const auto lineArm = [&](std::size_t k) {
        if (tokens[k].kind != TokenKind::Number)
            return false;
        // Labels before it on its line: 4'h1, 4'h7: ...
        std::size_t first = k;
        while (first >= 2 && tokens[first - 2].line == tokens[k].line && isMark(tokens, first - 1, text, ",")
               && tokens[first - 2].kind == TokenKind::Number)
            first -= 2;
        if (first > 0 && tokens[first - 1].line == tokens[k].line)
            return false;
        if (isWord(tokens, k + 2, text, "begin"))
            return true;
        return k + 3 < tokens.size() && tokens[k + 2].kind == TokenKind::Word
            && (isAssignment(tokens, k + 3, text) || isMark(tokens, k + 3, text, "<=")
                || isMark(tokens, k + 3, text, "["));
    };
    // Where an arm's code may start: after =, <=, =>, :, return.
    const auto startsCode = [&](std::size_t k) {
        if (k == 0)
            return false;
        if (isWord(tokens, k - 1, text, "return"))
            return true;
        const Token& prev = tokens[k - 1];
        const std::string_view mark = prev.in(text);
        return prev.kind == TokenKind::Mark
            && (mark == "=" || mark == "<=" || mark == "=>" || mark == ":" || mark == ":=");
    };
    const auto addArm = [&](const Label& label, bool ambiguous, std::size_t first, const Value& value) {
        if (value.state != Value::State::code)
            return;
        Arm arm{label, expressionEntry(reading, tokens, first, value)};
        if (!ambiguous)
            label.said.apply(arm.entry);
        regions.back().push_back(std::move(arm));
    };
    for (std::size_t k = 0; k < tokens.size(); ++k) {
        const Token& token = tokens[k];
        const std::string_view written = token.in(text);
        if (token.kind == TokenKind::Word) {
            const bool caseLabel = equalsLower(written, "case") && k + 2 < tokens.size()
                && isMark(tokens, k + 2, text, ":") && tokens[k + 1].kind != TokenKind::Mark;
            const bool scopedCaseLabel = equalsLower(written, "case") && k + 4 < tokens.size()
                && tokens[k + 1].kind == TokenKind::Word && isMark(tokens, k + 2, text, "::")
                && tokens[k + 3].kind == TokenKind::Word && isMark(tokens, k + 4, text, ":");
            if ((equalsLower(written, "case") && !caseLabel && !scopedCaseLabel) || isOneOf(written, openers)) {
                regions.emplace_back();
                colonLabels = !equalsLower(written, "match") && !equalsLower(written, "select");
                settle();
            } else if (equalsLower(written, "endcase")) {
                colonLabels = false;
                settle();
            }
        }
        // An arm's code may start with ~, !, ( or Verilog's `.
        const bool opensCode = awaiting && brackets == 0 && startsCode(k)
            && (written == "~" || written == "!" || written == "(" || written == "`");
        // VHDL's (not "0111111") when 0.
        const bool opensSelected = dialect == Dialect::Vhdl && written == "("
            && (isMark(tokens, k - 1, text, "<=") || isMark(tokens, k - 1, text, ","));
        if (token.kind == TokenKind::Mark && !opensCode && !opensSelected) {
            if (written == "[")
                ++brackets;
            else if (written == "]" && brackets > 0)
                --brackets;
            else if (written == ";")
                settle();
            continue;
        }
        // Label =>, and => after a default. Several labels, a | b =>, or
        // a path's last name, Glyph::Zero =>.
        if (isMark(tokens, k + 1, text, "=>")) {
            const bool alongside = k > 0 && isMark(tokens, k - 1, text, "|");
            if (isLabelToken(text, token))
                await(labelOf(text, token), alongside);
            else if (token.kind == TokenKind::Word && isOneOf(written, defaults))
                settle();
            else if (token.kind == TokenKind::Word && k > 0
                     && (isMark(tokens, k - 1, text, "::") || isMark(tokens, k - 1, text, ",")
                         || isMark(tokens, k - 1, text, "{") || isMark(tokens, k - 1, text, "|")))
                await(labelOf(text, token), alongside);
            continue;
        }
        // Label:, after "case", at the start of an arm of a case statement.
        if (isMark(tokens, k + 1, text, ":")) {
            const bool afterCase = k > 0
                && (isWord(tokens, k - 1, text, "case")
                    || (k > 2 && isMark(tokens, k - 1, text, "::") && isWord(tokens, k - 3, text, "case")));
            if (token.kind == TokenKind::Word && isOneOf(written, defaults) && (afterCase || colonLabels)) {
                settle();
                continue;
            }
            if (afterCase || (colonLabels && prevAllowsLabel(k)) || lineArm(k)) {
                const bool alongside = k > 0 && isMark(tokens, k - 1, text, ",");
                if (token.kind == TokenKind::Word && !isOneOf(written, notLabels))
                    await(labelOf(text, token), alongside);
                else if (isLabelToken(text, token))
                    await(labelOf(text, token), alongside);
                continue;
            }
        }
        // VHDL's selected and conditional assignments: code when label.
        const bool vhdlValue = token.kind == TokenKind::Number
            || (token.kind == TokenKind::Word && (symbols.defines(written) || equalsLower(written, "not")))
            || written == "(";
        if (dialect == Dialect::Vhdl && vhdlValue
            && (token.kind == TokenKind::Number || isMark(tokens, k - 1, text, "<=") || isMark(tokens, k - 1, text, ",")
                || isWord(tokens, k - 1, text, "else"))) {
            std::vector<int> uses;
            const Value value = symbols.evaluate(tokens, k, tokens.size(), uses);
            if (value.isExpression() && isWord(tokens, value.end, text, "when")) {
                std::size_t choice = value.end + 1;
                if (choice + 2 < tokens.size() && tokens[choice].kind == TokenKind::Word
                    && isMark(tokens, choice + 1, text, "="))
                    choice += 2;
                if (choice < tokens.size() && tokens[choice].kind == TokenKind::Number) {
                    symbols.markUsed(uses);
                    addArm(labelOf(text, tokens[choice]), false, k, value);
                    noteUndefined(value, undefined);
                    k = choice;
                    continue;
                }
            }
        }
        if (!awaiting || brackets != 0)
            continue;
        // The arm's code: a number anywhere in it, or an expression where a
        // value is assigned or returned.
        const bool target = token.kind == TokenKind::Word
            && (isAssignment(tokens, k + 1, text) || isMark(tokens, k + 1, text, "<=")
                || isMark(tokens, k + 1, text, "[") || isMark(tokens, k + 1, text, "."));
        if (token.kind != TokenKind::Number && (target || !startsCode(k)))
            continue;
        std::vector<int> uses;
        const Value value = symbols.evaluate(tokens, k, tokens.size(), uses);
        if (token.kind == TokenKind::Number && (!value.isExpression() || value.isOneNumber() || !startsCode(k))) {
            if (token.literal.isCode) {
                Value number;
                number.state = Value::State::code;
                number.numbers = 1;
                number.numberToken = k;
                number.end = k + 1;
                addArm(*awaiting, shared, k, number);
            }
            settle();
            continue;
        }
        // A variable's name (mode = next) is no code: the arm's code may
        // come after it.
        const bool reported =
            value.state == Value::State::undefined && (value.operators > 0 || looksLikeConstant(value.undefinedName));
        if (value.state != Value::State::code && !reported)
            continue;
        symbols.markUsed(uses);
        addArm(*awaiting, shared, k, value);
        if (reported)
            noteUndefined(value, undefined);
        settle();
        k = value.end - 1;
    }
    std::vector<Arm>* chosen = &regions.front();
    for (std::vector<Arm>& region : regions)
        if (region.size() > chosen->size())
            chosen = &region;
    if (std::all_of(chosen->begin(), chosen->end(), [](const Arm& arm) { return arm.label.numeric; }))
        std::stable_sort(chosen->begin(), chosen->end(),
                         [](const Arm& a, const Arm& b) { return a.label.value < b.label.value; });
    std::vector<TableEntry> entries;
    for (Arm& arm : *chosen)
        entries.push_back(std::move(arm.entry));
    return entries;
}

// A text of bare numbers only (3F 06 5B, 00111111 00000110, 63 6 91),
// separated by spaces, commas or semicolons, with $readmemh's @address
// lines. Read as hexadecimal when the file's name says so (.mem, .memh,
// .hex) or any number has a letter, as binary when every number is at
// least seven 0s and 1s (a 7-segment code), as hexadecimal again when all
// have two, four or eight digits and one starts with 0 (a dump's padded
// columns: 06 10 12 is not decimal), else as decimal.
std::optional<std::vector<TableEntry>> bareEntries(const Reading& reading, const std::vector<Token>& tokens,
                                                   std::string_view fileName)
{
    const std::string_view text = reading.text;
    std::vector<std::size_t> numbers;
    for (std::size_t k = 0; k < tokens.size(); ++k) {
        const Token& token = tokens[k];
        const std::string_view written = token.in(text);
        if (token.kind == TokenKind::Mark) {
            if (written == "@" && k + 1 < tokens.size() && tokens[k + 1].begin == token.end) {
                ++k;
                continue;
            }
            if (written == "," || written == ";")
                continue;
            return std::nullopt;
        }
        if ((token.kind != TokenKind::Number && token.kind != TokenKind::Word) || !isHexDigit(written[0])
            || !std::all_of(written.begin(), written.end(), [](char c) { return isHexDigit(c) || c == '_'; }))
            return std::nullopt;
        // 0b00111111 is binary, not hexadecimal 0B00111111.
        if (token.kind == TokenKind::Number && written.size() > 2 && written[0] == '0'
            && (written[1] == 'b' || written[1] == 'B'))
            return std::nullopt;
        numbers.push_back(k);
    }
    if (numbers.empty())
        return std::nullopt;
    const auto all = [&](auto test) {
        return std::all_of(numbers.begin(), numbers.end(), [&](std::size_t k) { return test(tokens[k].in(text)); });
    };
    const auto any = [&](auto test) {
        return std::any_of(numbers.begin(), numbers.end(), [&](std::size_t k) { return test(tokens[k].in(text)); });
    };
    const bool hexName = endsWith(fileName, ".mem") || endsWith(fileName, ".memh") || endsWith(fileName, ".hex");
    const bool letters = any([](std::string_view w) {
        return std::any_of(w.begin(), w.end(), [](char c) { return isHexDigit(c) && (c < '0' || c > '9'); });
    });
    const bool binary = endsWith(fileName, ".memb") || all([](std::string_view w) {
                            return w.size() >= 7 && w.find_first_not_of("01_") == std::string_view::npos;
                        });
    const std::size_t width = tokens[numbers.front()].in(text).size();
    const bool padded = (width == 2 || width == 4 || width == 8)
        && all([&](std::string_view w) { return w.size() == width; })
        && any([](std::string_view w) { return w[0] == '0'; });
    const int base = hexName || letters ? 16 : binary ? 2 : padded ? 16 : 10;
    std::vector<TableEntry> entries;
    for (const std::size_t k : numbers) {
        const Literal literal = bareDigits(tokens[k].in(text), base);
        if (literal.isCode)
            entries.push_back(reading.entry(tokens[k].begin, tokens[k].end, literal.value, literal.notatedBits));
    }
    return entries;
}

// Whether the number token k stands on a side of == or != (=== and !==).
bool isComparison(std::string_view text, const std::vector<Token>& tokens, std::size_t k)
{
    const auto equalsAt = [&](std::size_t first) {
        return first + 1 < tokens.size() && isMark(tokens, first + 1, text, "=")
            && tokens[first].end == tokens[first + 1].begin
            && (isMark(tokens, first, text, "=") || isMark(tokens, first, text, "!"));
    };
    const std::size_t before = k > 0 && isMark(tokens, k - 1, text, "~") ? k - 1 : k;
    return (before >= 2 && equalsAt(before - 2)) || equalsAt(k + 1);
}

enum class Group { Paren, List, Index, Block };

constexpr std::size_t unmatched = static_cast<std::size_t>(-1);

// What each bracket opened in the text is, and the bracket that matches
// it (either way; unmatched for one left open or closed by another's
// closing).
struct Brackets {
    std::vector<Group> groups;
    std::vector<std::size_t> match;
};

// What each bracket opened in the text is: a list of values (C's and
// Verilog's {...}, Python's and Rust's [...], VHDL's (...) aggregates, Lua's
// and C#'s { key = value }), an array's size or an index (digits[10],
// reg [7:0], Rust's [u8; 10], a designated [5] = ...), a block of
// statements ({ ... ; }), or parentheses around an expression.
Brackets bracketsOf(std::string_view text, const std::vector<Token>& tokens, Dialect dialect)
{
    static constexpr std::array<std::string_view, 8> valueKeywords = {"return", "in",  "yield", "and",
                                                                      "or",     "not", "else",  "await"};
    static constexpr std::array<std::string_view, 7> beforeValues = {"=", "(", ",", "{", "[", ">", ":="};
    struct Open {
        std::size_t token;
        char bracket;
        bool semicolon = false, comma = false, assignment = false, arms = false;
    };
    Brackets brackets{std::vector<Group>(tokens.size(), Group::Paren),
                      std::vector<std::size_t>(tokens.size(), unmatched)};
    std::vector<Group>& groups = brackets.groups;
    std::vector<Open> open;
    // How many of each are open: a closer that matches none is passed by
    // without a search through the others.
    std::array<std::size_t, 3> openCount{};
    const auto kindOf = [](char bracket) { return bracket == '(' ? 0 : bracket == '[' ? 1 : 2; };
    // closer: the token that closes it, or 0 for one left open.
    const auto classify = [&](const Open& o, std::size_t closer) {
        const std::size_t k = o.token;
        const bool afterName = k > 0
            && ((tokens[k - 1].kind == TokenKind::Word && !isOneOf(tokens[k - 1].in(text), valueKeywords))
                || isMark(tokens, k - 1, text, "]") || isMark(tokens, k - 1, text, ")"));
        // Go's [10]byte{...}: a size before the element type.
        const bool beforeType = closer > 0 && closer + 2 < tokens.size() && tokens[closer + 1].kind == TokenKind::Word
            && isMark(tokens, closer + 2, text, "{");
        if (o.bracket == '[') {
            const bool keyed = closer > 0 && isAssignment(tokens, closer + 1, text);
            groups[k] = afterName || beforeType || o.semicolon || keyed ? Group::Index : Group::List;
        } else if (o.bracket == '{') {
            // enum { A, B }: names, not a list of values.
            bool enumeration = false;
            for (std::size_t back = k; back > 0 && k - back < 12 && !enumeration; --back) {
                const Token& before = tokens[back - 1];
                if (before.kind == TokenKind::Mark
                    && (before.isMark(text, ";") || before.isMark(text, "{") || before.isMark(text, "}")))
                    break;
                enumeration = before.kind == TokenKind::Word && before.in(text) == "enum";
            }
            // { key = value }: a table's, an initializer's, after what takes a value.
            const bool value = k > 0
                && ((tokens[k - 1].kind == TokenKind::Mark && isOneOf(tokens[k - 1].in(text), beforeValues))
                    || isWord(tokens, k - 1, text, "return"));
            // Rust's match { '0' => 0x3F, ... } is a block of arms.
            groups[k] = enumeration || o.semicolon || o.arms || (o.assignment && !value) ? Group::Block : Group::List;
        } else {
            groups[k] = dialect == Dialect::Vhdl && !afterName && o.comma && !o.semicolon ? Group::List : Group::Paren;
        }
    };
    for (std::size_t k = 0; k < tokens.size(); ++k) {
        if (tokens[k].kind != TokenKind::Mark)
            continue;
        const std::string_view mark = tokens[k].in(text);
        if (mark == "(" || mark == "[" || mark == "{") {
            open.push_back({k, mark[0]});
            ++openCount[kindOf(mark[0])];
        } else if (mark == ")" || mark == "]" || mark == "}") {
            const char opener = mark == ")" ? '(' : mark == "]" ? '[' : '{';
            if (openCount[kindOf(opener)] == 0)
                continue;
            const auto found =
                std::find_if(open.rbegin(), open.rend(), [&](const Open& o) { return o.bracket == opener; });
            if (found == open.rend())
                continue;
            // Brackets left open inside it close with it.
            const std::size_t matched = static_cast<std::size_t>(open.rend() - found) - 1;
            while (open.size() > matched) {
                const bool closes = open.size() == matched + 1;
                classify(open.back(), closes ? k : 0);
                if (closes) {
                    brackets.match[open.back().token] = k;
                    brackets.match[k] = open.back().token;
                }
                --openCount[kindOf(open.back().bracket)];
                open.pop_back();
            }
        } else if (!open.empty()) {
            open.back().semicolon = open.back().semicolon || mark == ";";
            open.back().comma = open.back().comma || mark == ",";
            open.back().assignment = open.back().assignment || isAssignment(tokens, k, text);
            open.back().arms = open.back().arms || mark == "=>";
        }
    }
    for (const Open& o : open)
        classify(o, 0);
    return brackets;
}

// The brackets open at a token, innermost last. A closer with none of its
// kind open closes nothing; one that has closes every bracket opened inside
// its own with it. The counts pass a stray closer by without a search.
class OpenBrackets {
public:
    void open(char bracket)
    {
        opened_.push_back(bracket);
        ++count_[kindOf(bracket)];
    }
    // How many brackets the closer closes, the innermost first.
    std::size_t close(char closer)
    {
        const char opener = closer == ')' ? '(' : closer == ']' ? '[' : '{';
        if (count_[kindOf(opener)] == 0)
            return 0;
        std::size_t closed = 0;
        while (!opened_.empty()) {
            const char top = opened_.back();
            --count_[kindOf(top)];
            opened_.pop_back();
            ++closed;
            if (top == opener)
                break;
        }
        return closed;
    }

private:
    static std::size_t kindOf(char bracket) { return bracket == '(' ? 0 : bracket == '[' ? 1 : 2; }

    std::vector<char> opened_;
    std::array<std::size_t, 3> count_{};
};

// Where each token stands, for the names a text defines: in a list (whose
// { } hold keys), in parentheses (a call's, a loop's), or where statements
// are (Go's const ( ... ) too).
std::vector<Context> contextsOf(std::string_view text, const std::vector<Token>& tokens, const Brackets& brackets)
{
    std::vector<Context> contexts(tokens.size(), Context::statement);
    std::vector<Context> stack;
    OpenBrackets opened;
    for (std::size_t k = 0; k < tokens.size(); ++k) {
        contexts[k] = stack.empty() ? Context::statement : stack.back();
        if (tokens[k].kind != TokenKind::Mark)
            continue;
        const std::string_view mark = tokens[k].in(text);
        if (mark == "(" || mark == "[" || mark == "{") {
            const Group group = brackets.groups[k];
            Context context = group == Group::List ? Context::list
                : group == Group::Index            ? Context::index
                : group == Group::Block            ? Context::statement
                                                   : Context::parentheses;
            if (mark == "(" && (isWord(tokens, k - 1, text, "const") || isWord(tokens, k - 1, text, "var")) && k > 0)
                context = Context::statement;
            stack.push_back(context);
            opened.open(mark[0]);
        } else if (mark == ")" || mark == "]" || mark == "}") {
            for (std::size_t closed = opened.close(mark[0]); closed > 0; --closed)
                stack.pop_back();
        }
    }
    return contexts;
}

// A code found outside case decoders and assembler data, with the list it
// is in (0: none) and the definition it is the value of (-1: none).
struct Found {
    TableEntry entry;
    std::size_t unit;
    int definition = -1;
};

// The codes of lists, of definitions and of the numbers outside both, as
// the text gives them.
class ListReader {
public:
    ListReader(const Reading& reading, const std::vector<Token>& tokens, const Brackets& brackets, Symbols& symbols,
               std::vector<Undefined>& undefined)
        : reading_(reading), text_(reading.text), tokens_(tokens), brackets_(brackets), symbols_(symbols),
          undefined_(undefined)
    {
    }

    std::vector<Found> read();
    std::size_t units() const { return lastUnit_; }

private:
    bool mark(std::size_t k, std::string_view m) const { return isMark(tokens_, k, text_, m); }
    bool opens(std::size_t k) const { return mark(k, "(") || mark(k, "[") || mark(k, "{"); }
    bool endsElement(std::size_t k) const
    {
        return k >= tokens_.size() || mark(k, ",") || mark(k, ")") || mark(k, "]") || mark(k, "}");
    }
    bool startsExpression(std::size_t k) const
    {
        const Token& token = tokens_[k];
        return token.kind == TokenKind::Number || token.kind == TokenKind::Word || mark(k, "(") || mark(k, "~")
            || mark(k, "!") || mark(k, "`");
    }
    std::size_t element(std::size_t k, std::size_t unit);
    bool row(std::size_t open, std::size_t unit, const Said& key);
    bool pair(std::size_t open, std::size_t unit);
    bool bitString(std::size_t k, std::size_t unit, const Said& key);
    void emit(std::size_t first, const Value& value, const Said& key, std::size_t unit);
    Said indexKeyBefore(std::size_t k) const;
    Said nameBefore(std::size_t open) const;

    const Reading& reading_;
    std::string_view text_;
    const std::vector<Token>& tokens_;
    const Brackets& brackets_;
    Symbols& symbols_;
    std::vector<Undefined>& undefined_;
    std::vector<Found> found_;
    std::size_t lastUnit_ = 0;
    // No expression is tried before this token: where one was too deep.
    std::size_t noTryUntil_ = 0;
};

void ListReader::emit(std::size_t first, const Value& value, const Said& key, std::size_t unit)
{
    noteUndefined(value, undefined_);
    if (value.state != Value::State::code)
        return;
    TableEntry entry = expressionEntry(reading_, tokens_, first, value);
    key.apply(entry);
    if (!key.present && value.names == 1 && value.operators == 0 && value.numbers == 0 && value.nameDefinition >= 0)
        sayName(entry, symbols_.definitions()[static_cast<std::size_t>(value.nameDefinition)]);
    found_.push_back({std::move(entry), unit});
}

// rom[0] = 7'h3F, font['A'] = 0x77: the one token of the index before the
// value from k.
Said ListReader::indexKeyBefore(std::size_t k) const
{
    if (k < 4 || !isAssignment(tokens_, k - 1, text_) || !mark(k - 2, "]"))
        return {};
    const std::size_t open = brackets_.match[k - 2];
    if (open == unmatched || open == 0 || open + 2 != k - 2 || tokens_[open - 1].kind != TokenKind::Word)
        return {};
    return saidOf(text_, tokens_[open + 1], LabelSource::key, &symbols_);
}

// What the name a list is assigned to says: ZERO[7] = {...}, ONE = [...].
Said ListReader::nameBefore(std::size_t open) const
{
    if (open < 2 || !(isAssignment(tokens_, open - 1, text_) || mark(open - 1, ":=")))
        return {};
    std::size_t name = open - 2;
    while (mark(name, "]") && brackets_.match[name] != unmatched && brackets_.match[name] > 0)
        name = brackets_.match[name] - 1;
    if (tokens_[name].kind != TokenKind::Word)
        return {};
    Said said;
    said.present = true;
    said.character = characterOfName(tokens_[name].in(text_));
    said.source = LabelSource::name;
    return said;
}

// {1, 1, 1, 1, 1, 1, 0}: one 0 or 1 (true, false, HIGH, LOW) per segment,
// inside a list. Element k is bit k: such rows list the segments in the
// order of the pins or the segment names beside them, a first, as the
// learner's natural order has them, so that the order it learns reads
// as the row does.
bool ListReader::row(std::size_t open, std::size_t unit, const Said& key)
{
    const std::size_t close = brackets_.match[open];
    if (close == unmatched || close - open > 70)
        return false;
    Code value = 0;
    int count = 0;
    bool expectBit = true;
    for (std::size_t j = open + 1; j < close; ++j) {
        const Token& token = tokens_[j];
        if (!expectBit) {
            if (!mark(j, ","))
                return false;
            expectBit = true;
            continue;
        }
        int bit = -1;
        if (token.kind == TokenKind::Number && token.literal.isCode && token.literal.notatedBits == 0
            && token.literal.value <= 1)
            bit = static_cast<int>(token.literal.value);
        else if (isWord(tokens_, j, text_, "true") || isWord(tokens_, j, text_, "high"))
            bit = 1;
        else if (isWord(tokens_, j, text_, "false") || isWord(tokens_, j, text_, "low"))
            bit = 0;
        if (bit < 0 || count >= 32)
            return false;
        value |= static_cast<Code>(bit) << count;
        ++count;
        expectBit = false;
    }
    if (count < 7)
        return false;
    TableEntry entry = reading_.entry(tokens_[open].begin, tokens_[close].end, value, count);
    key.apply(entry);
    found_.push_back({std::move(entry), unit});
    return true;
}

// "0111111" as a list's element (Lua's and Python's strings of bits): the
// binary number it spells, its first digit the highest bit.
bool ListReader::bitString(std::size_t k, std::size_t unit, const Said& key)
{
    if (tokens_[k].kind != TokenKind::String || !endsElement(k + 1))
        return false;
    const std::string_view bits = quotedText(tokens_[k].in(text_));
    if (bits.size() < 7 || bits.size() > 32 || bits.find_first_not_of("01") != std::string_view::npos)
        return false;
    TableEntry entry =
        reading_.entry(tokens_[k].begin, tokens_[k].end, bareDigits(bits, 2).value, static_cast<int>(bits.size()));
    key.apply(entry);
    found_.push_back({std::move(entry), unit});
    return true;
}

// {0x3F, '0'}, ('A', 0x77), {0, 0x3F}, {.ch = '1', .code = 0x06}: a code
// and the character it stands for.
bool ListReader::pair(std::size_t open, std::size_t unit)
{
    const std::size_t close = brackets_.match[open];
    if (close == unmatched || close - open > 64)
        return false;
    struct Part {
        std::size_t begin, end;
    };
    std::vector<Part> parts;
    std::size_t begin = open + 1;
    for (std::size_t j = open + 1; j <= close; ++j) {
        if (j < close && opens(j)) {
            if (brackets_.match[j] == unmatched || brackets_.match[j] > close)
                return false;
            j = brackets_.match[j];
            continue;
        }
        if (j == close || mark(j, ",")) {
            if (j > begin)
                parts.push_back({begin, j});
            else if (j < close)
                return false;
            begin = j + 1;
        }
    }
    if (parts.size() != 2)
        return false;
    // A field's name before its value.
    for (Part& part : parts) {
        if (mark(part.begin, ".") && part.begin + 3 < part.end && isAssignment(tokens_, part.begin + 2, text_))
            part.begin += 3;
        else if (part.begin + 2 < part.end && tokens_[part.begin].kind == TokenKind::Word
                 && (mark(part.begin + 1, ":") || isAssignment(tokens_, part.begin + 1, text_)))
            part.begin += 2;
    }
    const auto single = [&](const Part& part, TokenKind kind) {
        return part.end == part.begin + 1 && tokens_[part.begin].kind == kind;
    };
    for (int labelFirst = 0; labelFirst < 2; ++labelFirst) {
        const Part& label = parts[labelFirst == 1 ? 0 : 1];
        const Part& code = parts[labelFirst == 1 ? 1 : 0];
        const bool text = single(label, TokenKind::String);
        const bool number = single(label, TokenKind::Number) && tokens_[label.begin].literal.isCode
            && tokens_[label.begin].literal.notatedBits == 0;
        if (!text && !number)
            continue;
        std::vector<int> uses;
        const Value value = symbols_.evaluate(tokens_, code.begin, code.end, uses);
        if (!value.isExpression() || value.end != code.end)
            continue;
        // Two decimal numbers: which is the code?
        if (number && value.notatedBits == 0 && value.names == 0 && value.operators == 0)
            continue;
        symbols_.markUsed(uses);
        emit(code.begin, value, saidOf(text_, tokens_[label.begin], LabelSource::pair, &symbols_), unit);
        return true;
    }
    return false;
}

// An element of a list from token k: its key, and a row, a pair or an
// expression; what comes after it, or k to read it token by token.
std::size_t ListReader::element(std::size_t k, std::size_t unit)
{
    Said key;
    std::size_t v = k;
    const Token& token = tokens_[k];
    if (mark(k, "[") && brackets_.match[k] != unmatched && isAssignment(tokens_, brackets_.match[k] + 1, text_)) {
        if (brackets_.match[k] == k + 2)
            key = saidOf(text_, tokens_[k + 1], LabelSource::key, &symbols_);
        v = brackets_.match[k] + 2;
    } else if (mark(k, ".") && isWord(tokens_, k + 1, text_) && isAssignment(tokens_, k + 2, text_)) {
        v = k + 3;
    } else if (token.kind == TokenKind::Word && isAssignment(tokens_, k + 1, text_)) {
        key = saidOf(text_, token, LabelSource::key, &symbols_);
        v = k + 2;
    } else if ((token.kind == TokenKind::Number || token.kind == TokenKind::String || token.kind == TokenKind::Word)
               && (mark(k + 1, ":") || mark(k + 1, "=>"))) {
        key = saidOf(text_, token, LabelSource::key, &symbols_);
        v = k + 2;
        // VHDL's others => ...: what the named ones leave, no entry.
        if (isWord(tokens_, k, text_, "others")) {
            std::vector<int> uses;
            const Value value = symbols_.evaluate(tokens_, v, tokens_.size(), uses);
            return value.isExpression() && endsElement(value.end) ? value.end : v;
        }
    }
    if (v >= tokens_.size())
        return v;
    if (opens(v) && brackets_.match[v] != unmatched) {
        if (row(v, unit, key) || (!key.present && pair(v, unit)))
            return brackets_.match[v] + 1;
        if (!mark(v, "("))
            return v;
    }
    if (bitString(v, unit, key))
        return v + 1;
    if (v < noTryUntil_ || !startsExpression(v))
        return v;
    std::vector<int> uses;
    const Value value = symbols_.evaluate(tokens_, v, tokens_.size(), uses);
    if (!value.isExpression()) {
        if (value.tooDeep && mark(v, "("))
            noTryUntil_ = brackets_.match[v] == unmatched ? tokens_.size() : brackets_.match[v];
        return v;
    }
    if (!endsElement(value.end))
        return v;
    symbols_.markUsed(uses);
    emit(v, value, key, unit);
    return value.end;
}

std::vector<Found> ListReader::read()
{
    const std::vector<Token>& tokens = tokens_;
    const std::vector<Group>& groups = brackets_.groups;
    std::vector<Group> effective;   // the innermost group that is not parentheses
    std::vector<std::size_t> units; // the outermost list's unit, per open group
    OpenBrackets opened;
    bool elementStart = false;
    for (std::size_t k = 0; k < tokens.size(); ++k) {
        const Token& token = tokens[k];
        const Group inside = effective.empty() ? Group::Block : effective.back();
        const std::size_t unit = units.empty() ? 0 : units.back();
        if (elementStart && inside == Group::List) {
            elementStart = false;
            const std::size_t next = element(k, unit);
            if (next != k) {
                k = next - 1;
                continue;
            }
        }
        elementStart = false;
        if (token.kind == TokenKind::Mark) {
            const std::string_view mark = token.in(text_);
            if (mark == "(" || mark == "[" || mark == "{") {
                const Group group = groups[k];
                // const byte ZERO[7] = {1, 1, 1, 1, 1, 1, 0}: a row its
                // name labels.
                if (group == Group::List && unit == 0 && brackets_.match[k] != unmatched
                    && row(k, lastUnit_ + 1, nameBefore(k))) {
                    ++lastUnit_;
                    k = brackets_.match[k];
                    continue;
                }
                effective.push_back(group == Group::Paren ? inside : group);
                units.push_back(unit == 0 && group == Group::List ? ++lastUnit_ : unit);
                opened.open(mark[0]);
                elementStart = effective.back() == Group::List;
            } else if (mark == ")" || mark == "]" || mark == "}") {
                std::size_t closed = opened.close(mark[0]);
                if (closed == 0)
                    continue;
                for (; closed > 0; --closed) {
                    effective.pop_back();
                    units.pop_back();
                }
            } else if (mark == ",") {
                elementStart = inside == Group::List;
            }
        }
        // Rust's b'0' => ...: an arm's label, not a byte of a table.
        if (token.kind == TokenKind::ByteString && isCharacterLiteral(text_, token)
            && (mark(k + 1, "=>") || mark(k + 1, "|") || mark(k + 1, ":") || isComparison(text_, tokens, k)))
            continue;
        if (token.kind == TokenKind::ByteString) {
            std::vector<TableEntry> bytes;
            byteStringEntries(reading_, token, bytes);
            const std::size_t own = inside == Group::List ? unit : ++lastUnit_;
            for (TableEntry& entry : bytes)
                found_.push_back({std::move(entry), own});
            continue;
        }
        const std::size_t here = inside == Group::List ? unit : 0;
        // A definition's value: its name labels it.
        if (const int d = symbols_.definitionAt(k); d >= 0 && inside != Group::Index) {
            const Value& value = symbols_.valueOf(d);
            if (value.isExpression()) {
                const Definition& definition = symbols_.definitions()[static_cast<std::size_t>(d)];
                if (value.state == Value::State::code) {
                    TableEntry entry = expressionEntry(reading_, tokens, k, value);
                    sayName(entry, definition);
                    found_.push_back({std::move(entry), here, d});
                } else if (characterOfName(definition.name).character >= 0) {
                    noteUndefined(value, undefined_);
                }
                k = value.end - 1;
                continue;
            }
        }
        if (token.kind == TokenKind::Mark && !mark(k, "(") && !mark(k, "~") && !mark(k, "!") && !mark(k, "`"))
            continue;
        if (inside == Group::Index)
            continue;
        // An expression of the text's names where a value is given: a
        // call's argument, an assignment's value.
        const bool valueAt = k > 0
            && ((tokens[k - 1].kind == TokenKind::Mark
                 && isOneOf(tokens[k - 1].in(text_),
                            std::array<std::string_view, 7>{"=", "(", ",", ":=", "<=", "=>", "?"}))
                || isWord(tokens, k - 1, text_, "return"));
        const bool named = token.kind == TokenKind::Word && symbols_.defines(token.in(text_));
        if (valueAt && k >= noTryUntil_ && (named || (token.kind == TokenKind::Mark))) {
            std::vector<int> uses;
            const Value value = symbols_.evaluate(tokens, k, tokens.size(), uses);
            const bool oneName = value.names == 1 && value.operators == 0 && value.numbers == 0;
            if (value.state == Value::State::code && !value.isOneNumber() && !oneName) {
                symbols_.markUsed(uses);
                TableEntry entry = expressionEntry(reading_, tokens, k, value);
                indexKeyBefore(k).apply(entry);
                found_.push_back({std::move(entry), here});
                k = value.end - 1;
                continue;
            }
            if (!value.isExpression() && mark(k, "("))
                noTryUntil_ = brackets_.match[k] == unmatched ? tokens.size() : brackets_.match[k];
        }
        if (!isCode(tokens, k))
            continue;
        // A dictionary's key, {0: 0x3F}.
        if (inside == Group::List && isMark(tokens, k + 1, text_, ":"))
            continue;
        // What a value is compared with, as in a decoder of ternaries
        // (d == 4'd0) ? 7'h3F : ..., is the character, not its code.
        if (isComparison(text_, tokens, k))
            continue;
        TableEntry entry = numberEntry(reading_, tokens, k);
        indexKeyBefore(k > 0 && isMark(tokens, k - 1, text_, "~") ? k - 1 : k).apply(entry);
        found_.push_back({std::move(entry), here});
    }
    return std::move(found_);
}

// The entries of what a list reader found. When the text has lists, only
// the numbers in lists and byte strings count: the loops and calls of a
// sketch around its table add nothing. When no list holds any, every
// number counts, and each definition's value that no other value uses.
// Either way a number in an index's brackets is a size, and where some
// numbers are written in hexadecimal or binary, the numbers written only
// in decimal beside them (a list of pins, a delay) are no codes: a list
// all in decimal is taken whole only where nothing else is.
std::vector<TableEntry> listEntries(std::vector<Found> found, std::size_t lastUnit, Symbols& symbols, bool& fromLists)
{
    const SegmentNames segments(symbols);
    found.erase(std::remove_if(found.begin(), found.end(),
                               [&](const Found& f) {
                                   return f.definition >= 0
                                       && (symbols.isUsed(f.definition) || segments.namesSegment(f.definition));
                               }),
                found.end());
    const bool lists = std::any_of(found.begin(), found.end(), [](const Found& f) { return f.unit != 0; });
    fromLists = lists;
    std::vector<bool> notatedUnit(lastUnit + 1, false);
    for (const Found& f : found)
        if (f.entry.notatedBits > 0)
            notatedUnit[f.unit] = true;
    const bool anyNotated =
        std::any_of(notatedUnit.begin() + (lists ? 1 : 0), notatedUnit.end(), [](bool b) { return b; });
    std::vector<TableEntry> entries;
    for (Found& f : found) {
        if (lists && f.unit == 0)
            continue;
        const bool keep = lists ? (!anyNotated || notatedUnit[f.unit]) : (!anyNotated || f.entry.notatedBits > 0);
        if (keep)
            entries.push_back(std::move(f.entry));
    }
    return entries;
}

// With nothing else in the text, the values of its #define lines and
// `defines that nothing uses: a header of named codes. Segments' names
// alone (each value one bit) are no table.
std::vector<TableEntry> definedEntries(const Reading& reading, Symbols& symbols, std::vector<Undefined>& undefined)
{
    const SegmentNames segments(symbols);
    std::vector<TableEntry> entries;
    for (std::size_t d = 0; d < symbols.definitions().size(); ++d) {
        const Definition& definition = symbols.definitions()[d];
        if (!definition.apart || definition.functionLike || symbols.isUsed(static_cast<int>(d))
            || segments.namesSegment(static_cast<int>(d)))
            continue;
        const Value& value = symbols.valueOf(static_cast<int>(d));
        if (value.state == Value::State::code) {
            entries.push_back(expressionEntry(reading, *definition.tokens, definition.valueBegin, value));
            sayName(entries.back(), definition);
        } else if (value.state == Value::State::undefined && characterOfName(definition.name).character >= 0) {
            noteUndefined(value, undefined);
        }
    }
    if (std::all_of(entries.begin(), entries.end(), [](const TableEntry& e) { return std::popcount(e.value) == 1; }))
        return {};
    if (std::any_of(entries.begin(), entries.end(), [](const TableEntry& e) { return e.notatedBits > 0; }))
        entries.erase(
            std::remove_if(entries.begin(), entries.end(), [](const TableEntry& e) { return e.notatedBits == 0; }),
            entries.end());
    return entries;
}

// Whether the text is Lua's, whose -- starts a comment: by its name, its
// words, or a -- after a list's comma or brace and ending its line (where
// C would have no decrement).
bool isLua(std::string_view text, const std::vector<Token>& tokens, std::string_view fileName)
{
    static constexpr std::array<std::string_view, 3> words = {"local", "nil", "elseif"};
    if (endsWith(fileName, ".lua"))
        return true;
    for (std::size_t k = 0; k < tokens.size(); ++k) {
        if (tokens[k].kind == TokenKind::Word && isOneOf(tokens[k].in(text), words))
            return true;
        if (k > 0 && isMark(tokens, k, text, "-") && isMark(tokens, k + 1, text, "-")
            && tokens[k].end == tokens[k + 1].begin
            && (isMark(tokens, k - 1, text, ",") || isMark(tokens, k - 1, text, "{"))
            && (k + 3 >= tokens.size() || tokens[k + 3].line != tokens[k].line))
            return true;
    }
    return false;
}

// Whether the text is Rust's, whose ! complements.
bool isRust(std::string_view text, const std::vector<Token>& tokens, std::string_view fileName)
{
    static constexpr std::array<std::string_view, 5> words = {"fn", "impl", "mut", "pub", "u8"};
    return endsWith(fileName, ".rs") || std::any_of(tokens.begin(), tokens.end(), [&](const Token& t) {
               return t.kind == TokenKind::Word && isOneOf(t.in(text), words);
           });
}

struct Read {
    std::vector<TableEntry> entries;
    std::vector<Undefined> undefined;
    std::vector<Comment> comments;
};

Read entriesOf(const Reading& reading, std::string_view fileName)
{
    const std::string_view text = reading.text;
    Read read;
    if (std::optional<std::vector<TableEntry>> records = intelHexEntries(reading)) {
        read.entries = std::move(*records);
        return read;
    }
    // A $readmemh file's line "DB 06" is two codes, not a data directive.
    const bool memoryFile = endsWith(fileName, ".mem") || endsWith(fileName, ".memh") || endsWith(fileName, ".memb");
    if (!memoryFile) {
        TokenizedText assembler = tokenizeText(text, Dialect::Assembler);
        read.entries = assemblerEntries(reading, assembler, read.undefined);
        if (!read.entries.empty()) {
            read.comments = std::move(assembler.comments);
            return read;
        }
        read.undefined.clear();
    }
    Dialect dialect = Dialect::Generic;
    TokenizedText tokenized = tokenizeText(text, dialect);
    if (isVhdl(text, tokenized.tokens, fileName))
        dialect = Dialect::Vhdl;
    else if (isLua(text, tokenized.tokens, fileName))
        dialect = Dialect::Lua;
    if (dialect != Dialect::Generic)
        tokenized = tokenizeText(text, dialect);
    read.comments = std::move(tokenized.comments);
    const std::vector<Token>& tokens = tokenized.tokens;
    if (std::optional<std::vector<TableEntry>> bare = bareEntries(reading, tokens, fileName)) {
        read.entries = std::move(*bare);
        return read;
    }
    const Brackets brackets = bracketsOf(text, tokens, dialect);
    Symbols symbols(text, tokenized, contextsOf(text, tokens, brackets),
                    {dialect, dialect == Dialect::Generic && isRust(text, tokens, fileName)});
    std::vector<Undefined> armsUndefined, listUndefined, definedUndefined;
    std::vector<TableEntry> arms = caseEntries(reading, tokens, dialect, symbols, armsUndefined);
    ListReader lists(reading, tokens, brackets, symbols, listUndefined);
    std::vector<Found> found = lists.read();
    bool fromLists = false;
    std::vector<TableEntry> entries = listEntries(std::move(found), lists.units(), symbols, fromLists);
    // A decoder's arms, unless the text's lists hold more codes: a sketch's
    // switch over its modes beside its table of digits.
    if (!arms.empty() && (!fromLists || arms.size() >= entries.size())) {
        read.entries = std::move(arms);
        read.undefined = std::move(armsUndefined);
    } else if (!entries.empty()) {
        read.entries = std::move(entries);
        read.undefined = std::move(listUndefined);
    } else {
        read.entries = definedEntries(reading, symbols, definedUndefined);
        read.undefined = std::move(armsUndefined);
        read.undefined.insert(read.undefined.end(), listUndefined.begin(), listUndefined.end());
        read.undefined.insert(read.undefined.end(), definedUndefined.begin(), definedUndefined.end());
    }
    return read;
}

} // namespace

TableReading readTable(std::string_view text, std::string_view fileName)
{
    const Reading reading{text, LineIndex(text)};
    Read read = entriesOf(reading, fileName);
    finishLabels(read.entries, read.comments, text, reading.lines.starts());
    TableReading result;
    result.entries = std::move(read.entries);
    std::sort(read.undefined.begin(), read.undefined.end(),
              [](const Undefined& a, const Undefined& b) { return a.offset < b.offset; });
    std::unordered_set<std::string_view> named;
    for (const Undefined& u : read.undefined) {
        if (!named.insert(u.name).second)
            continue;
        UndefinedSymbol symbol;
        symbol.name = std::string(u.name);
        TableEntry place;
        reading.lines.place(u.offset, place);
        symbol.line = place.line;
        symbol.column = place.column;
        result.undefinedSymbols.push_back(std::move(symbol));
    }
    return result;
}

std::vector<TableEntry> readTableEntries(std::string_view text, std::string_view fileName)
{
    return readTable(text, fileName).entries;
}

} // namespace codes::wiring
