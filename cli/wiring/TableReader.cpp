#include "cli/wiring/TableReader.h"

#include "cli/wiring/Tokens.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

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
    return k < tokens.size() && tokens[k].kind == TokenKind::Mark && tokens[k].in(text) == mark;
}

bool isWord(const std::vector<Token>& tokens, std::size_t k, std::string_view text, std::string_view lowerWord)
{
    return k < tokens.size() && tokens[k].kind == TokenKind::Word && equalsLower(tokens[k].in(text), lowerWord);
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

// Assemblers: only the operands of data lines are codes, each operand that
// is one number; a string or an expression is left out.
std::vector<TableEntry> assemblerEntries(const Reading& reading)
{
    static constexpr std::array<std::string_view, 22> directives = {
        "db",    ".db",   "defb", ".defb", "dt",  ".dt",  "retlw", ".byte", "dw",   ".dw",   "defw",
        ".defw", ".word", "fcb",  ".fcb",  "fdb", ".fdb", "dc.b",  ".dc.b", "dc.w", ".dc.w", ".data"};
    const std::string_view text = reading.text;
    const std::vector<Token> tokens = tokenize(text, Dialect::Assembler);
    std::vector<TableEntry> entries;
    std::size_t first = 0;
    while (first < tokens.size()) {
        std::size_t end = first;
        while (end < tokens.size() && tokens[end].line == tokens[first].line)
            ++end;
        const auto directiveAt = [&](std::size_t k) {
            if (k >= end || tokens[k].kind != TokenKind::Word || !isOneOf(tokens[k].in(text), directives))
                return false;
            // db = [...] in another language.
            static constexpr std::array<std::string_view, 10> notOperands = {"=",  "(",  "[",  ".", ":",
                                                                             ":=", "<=", "=>", ",", "::"};
            return !(k + 1 < end && tokens[k + 1].kind == TokenKind::Mark
                     && isOneOf(tokens[k + 1].in(text), notOperands));
        };
        // A label (digits:, or digits at the start of a MASM line) before
        // the directive.
        std::size_t operands = 0;
        if (directiveAt(first))
            operands = first + 1;
        else if (first + 1 < end && tokens[first].kind == TokenKind::Word
                 && (isMark(tokens, first + 1, text, ":") || isMark(tokens, first + 1, text, "::"))
                 && directiveAt(first + 2))
            operands = first + 3;
        else if (tokens[first].kind == TokenKind::Word && directiveAt(first + 1))
            operands = first + 2;
        while (operands > 0 && operands < end) {
            std::size_t comma = operands;
            while (comma < end && !isMark(tokens, comma, text, ","))
                ++comma;
            const bool complemented = comma == operands + 2 && isMark(tokens, operands, text, "~");
            if ((comma == operands + 1 || complemented) && isCode(tokens, comma - 1))
                entries.push_back(numberEntry(reading, tokens, comma - 1));
            operands = comma + 1;
        }
        first = end;
    }
    return entries;
}

bool endsWith(std::string_view name, std::string_view lowerEnd)
{
    return name.size() >= lowerEnd.size() && equalsLower(name.substr(name.size() - lowerEnd.size()), lowerEnd);
}

// By its name, or by words no other language here has: a pasted snippet
// of a decoder has its "process" and "when others" without its "entity".
bool isVhdl(std::string_view text, const std::vector<Token>& tokens, std::string_view fileName)
{
    static constexpr std::array<std::string_view, 8> words = {"entity", "architecture", "std_logic", "std_logic_vector",
                                                              "downto", "process",      "elsif",     "others"};
    return endsWith(fileName, ".vhd") || endsWith(fileName, ".vhdl")
        || std::any_of(tokens.begin(), tokens.end(),
                       [&](const Token& t) { return t.kind == TokenKind::Word && isOneOf(t.in(text), words); });
}

// A label of a case decoder: a number or a character, with its value.
struct Label {
    bool numeric = false;
    std::uint64_t value = 0;
};

Label labelOf(std::string_view text, const Token& token)
{
    if (token.kind == TokenKind::Number)
        return {token.literal.isCode, token.literal.value};
    const std::string_view written = token.in(text);
    if (token.kind == TokenKind::String && written.size() == 3 && written[0] == '\'')
        return {true, static_cast<unsigned char>(written[1])};
    return {};
}

bool isLabelToken(std::string_view text, const Token& token)
{
    if (token.kind == TokenKind::Number)
        return true;
    return token.kind == TokenKind::String && token.in(text).size() == 3 && token.in(text)[0] == '\'';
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
// every label is a number.
std::vector<TableEntry> caseEntries(const Reading& reading, const std::vector<Token>& tokens, Dialect dialect)
{
    static constexpr std::array<std::string_view, 3> defaults = {"default", "others", "_"};
    static constexpr std::array<std::string_view, 6> notLabels = {"default", "others",  "_",
                                                                  "public",  "private", "protected"};
    static constexpr std::array<std::string_view, 5> openers = {"casex", "casez", "switch", "match", "select"};
    const std::string_view text = reading.text;
    std::vector<std::vector<Arm>> regions(1);
    bool colonLabels = false;
    std::optional<Label> awaiting;
    std::size_t brackets = 0;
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
    for (std::size_t k = 0; k < tokens.size(); ++k) {
        const Token& token = tokens[k];
        const std::string_view written = token.in(text);
        if (token.kind == TokenKind::Word) {
            const bool caseLabel = equalsLower(written, "case") && k + 2 < tokens.size()
                && isMark(tokens, k + 2, text, ":") && tokens[k + 1].kind != TokenKind::Mark;
            if ((equalsLower(written, "case") && !caseLabel) || isOneOf(written, openers)) {
                regions.emplace_back();
                colonLabels = !equalsLower(written, "match") && !equalsLower(written, "select");
                awaiting.reset();
            } else if (equalsLower(written, "endcase")) {
                colonLabels = false;
                awaiting.reset();
            }
        }
        if (token.kind == TokenKind::Mark) {
            if (written == "[")
                ++brackets;
            else if (written == "]" && brackets > 0)
                --brackets;
            else if (written == ";")
                awaiting.reset();
            continue;
        }
        // Label =>, and => after a default.
        if (isMark(tokens, k + 1, text, "=>")) {
            if (isLabelToken(text, token))
                awaiting = labelOf(text, token);
            else if (token.kind == TokenKind::Word && isOneOf(written, defaults))
                awaiting.reset();
            continue;
        }
        // Label:, after "case", at the start of an arm of a case statement.
        if (isMark(tokens, k + 1, text, ":")) {
            const bool afterCase = k > 0 && isWord(tokens, k - 1, text, "case");
            if (token.kind == TokenKind::Word && isOneOf(written, defaults) && (afterCase || colonLabels)) {
                awaiting.reset();
                continue;
            }
            if (afterCase || (colonLabels && prevAllowsLabel(k))) {
                if (token.kind == TokenKind::Word && !isOneOf(written, notLabels))
                    awaiting = Label{};
                else if (isLabelToken(text, token))
                    awaiting = labelOf(text, token);
                continue;
            }
        }
        // VHDL's selected and conditional assignments: code when label.
        if (dialect == Dialect::Vhdl && token.kind == TokenKind::Number && isWord(tokens, k + 1, text, "when")) {
            std::size_t choice = k + 2;
            if (choice + 2 < tokens.size() && tokens[choice].kind == TokenKind::Word
                && isMark(tokens, choice + 1, text, "="))
                choice += 2;
            if (choice < tokens.size() && tokens[choice].kind == TokenKind::Number) {
                if (token.literal.isCode)
                    regions.back().push_back({labelOf(text, tokens[choice]), numberEntry(reading, tokens, k)});
                k = choice;
                continue;
            }
        }
        if (token.kind == TokenKind::Number && awaiting && brackets == 0) {
            if (token.literal.isCode)
                regions.back().push_back({*awaiting, numberEntry(reading, tokens, k)});
            awaiting.reset();
        }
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

// What each bracket opened in the text is: a list of values (C's and
// Verilog's {...}, Python's and Rust's [...], VHDL's (...) aggregates), an
// array's size or an index (digits[10], reg [7:0], Rust's [u8; 10]), a
// block of statements ({ ... ; }), or parentheses around an expression.
std::vector<Group> groupsOf(std::string_view text, const std::vector<Token>& tokens, Dialect dialect)
{
    static constexpr std::array<std::string_view, 8> valueKeywords = {"return", "in",  "yield", "and",
                                                                      "or",     "not", "else",  "await"};
    struct Open {
        std::size_t token;
        char bracket;
        bool semicolon = false, comma = false, assignment = false;
    };
    std::vector<Group> groups(tokens.size(), Group::Paren);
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
        if (o.bracket == '[')
            groups[k] = afterName || beforeType || o.semicolon ? Group::Index : Group::List;
        else if (o.bracket == '{')
            groups[k] = o.semicolon || o.assignment ? Group::Block : Group::List;
        else
            groups[k] = dialect == Dialect::Vhdl && !afterName && o.comma && !o.semicolon ? Group::List : Group::Paren;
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
            const auto match =
                std::find_if(open.rbegin(), open.rend(), [&](const Open& o) { return o.bracket == opener; });
            if (match == open.rend())
                continue;
            // Brackets left open inside it close with it.
            const std::size_t matched = static_cast<std::size_t>(open.rend() - match) - 1;
            while (open.size() > matched) {
                classify(open.back(), open.size() == matched + 1 ? k : 0);
                --openCount[kindOf(open.back().bracket)];
                open.pop_back();
            }
        } else if (!open.empty()) {
            open.back().semicolon = open.back().semicolon || mark == ";";
            open.back().comma = open.back().comma || mark == ",";
            open.back().assignment = open.back().assignment || mark == "=";
        }
    }
    for (const Open& o : open)
        classify(o, 0);
    return groups;
}

// Codes outside case decoders and assembler data. When the text has lists,
// only the numbers in lists and byte strings count: the loops and calls of
// a sketch around its table add nothing. When no list holds any, every
// number counts. Either way a number in an index's brackets is a size, and
// where some numbers are written in hexadecimal or binary, the numbers
// written only in decimal beside them (a list of pins, a delay) are no
// codes: a list all in decimal is taken whole only where nothing else is.
std::vector<TableEntry> listEntries(const Reading& reading, const std::vector<Token>& tokens, Dialect dialect,
                                    bool& fromLists)
{
    const std::string_view text = reading.text;
    const std::vector<Group> groups = groupsOf(text, tokens, dialect);
    struct Found {
        TableEntry entry;
        std::size_t unit; // 0: outside every list
    };
    std::vector<Found> found;
    std::vector<Group> effective;   // the innermost group that is not parentheses
    std::vector<std::size_t> units; // the outermost list's unit, per open group
    std::vector<char> opened;
    std::array<std::size_t, 3> openCount{};
    const auto kindOf = [](char bracket) { return bracket == '(' ? 0 : bracket == '[' ? 1 : 2; };
    std::size_t lastUnit = 0;
    for (std::size_t k = 0; k < tokens.size(); ++k) {
        const Token& token = tokens[k];
        const Group inside = effective.empty() ? Group::Block : effective.back();
        const std::size_t unit = units.empty() ? 0 : units.back();
        if (token.kind == TokenKind::Mark) {
            const std::string_view mark = token.in(text);
            if (mark == "(" || mark == "[" || mark == "{") {
                const Group group = groups[k];
                effective.push_back(group == Group::Paren ? inside : group);
                units.push_back(unit == 0 && group == Group::List ? ++lastUnit : unit);
                opened.push_back(mark[0]);
                ++openCount[kindOf(mark[0])];
            } else if (mark == ")" || mark == "]" || mark == "}") {
                const char opener = mark == ")" ? '(' : mark == "]" ? '[' : '{';
                if (openCount[kindOf(opener)] == 0)
                    continue;
                while (!opened.empty()) {
                    const char top = opened.back();
                    --openCount[kindOf(top)];
                    opened.pop_back();
                    effective.pop_back();
                    units.pop_back();
                    if (top == opener)
                        break;
                }
            }
            continue;
        }
        if (token.kind == TokenKind::ByteString) {
            std::vector<TableEntry> bytes;
            byteStringEntries(reading, token, bytes);
            const std::size_t own = inside == Group::List ? unit : ++lastUnit;
            for (TableEntry& entry : bytes)
                found.push_back({std::move(entry), own});
            continue;
        }
        if (!isCode(tokens, k) || inside == Group::Index)
            continue;
        // A dictionary's key, {0: 0x3F}.
        if (inside == Group::List && isMark(tokens, k + 1, text, ":"))
            continue;
        // What a value is compared with, as in a decoder of ternaries
        // (d == 4'd0) ? 7'h3F : ..., is the character, not its code.
        if (isComparison(text, tokens, k))
            continue;
        found.push_back({numberEntry(reading, tokens, k), inside == Group::List ? unit : 0});
    }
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

} // namespace

namespace {

std::vector<TableEntry> entriesOf(std::string_view text, std::string_view fileName)
{
    const Reading reading{text, LineIndex(text)};
    if (std::optional<std::vector<TableEntry>> records = intelHexEntries(reading))
        return std::move(*records);
    // A $readmemh file's line "DB 06" is two codes, not a data directive.
    const bool memoryFile = endsWith(fileName, ".mem") || endsWith(fileName, ".memh") || endsWith(fileName, ".memb");
    std::vector<TableEntry> entries = memoryFile ? std::vector<TableEntry>() : assemblerEntries(reading);
    if (!entries.empty())
        return entries;
    Dialect dialect = Dialect::Generic;
    std::vector<Token> tokens = tokenize(text, dialect);
    if (isVhdl(text, tokens, fileName)) {
        dialect = Dialect::Vhdl;
        tokens = tokenize(text, dialect);
    }
    if (std::optional<std::vector<TableEntry>> bare = bareEntries(reading, tokens, fileName))
        return std::move(*bare);
    std::vector<TableEntry> arms = caseEntries(reading, tokens, dialect);
    bool fromLists = false;
    entries = listEntries(reading, tokens, dialect, fromLists);
    // A decoder's arms, unless the text's lists hold more codes: a sketch's
    // switch over its modes beside its table of digits.
    if (!arms.empty() && (!fromLists || arms.size() >= entries.size()))
        return arms;
    return entries;
}

} // namespace

TableReading readTable(std::string_view text, std::string_view fileName)
{
    return {entriesOf(text, fileName), {}};
}

std::vector<TableEntry> readTableEntries(std::string_view text, std::string_view fileName)
{
    return readTable(text, fileName).entries;
}

} // namespace codes::wiring
