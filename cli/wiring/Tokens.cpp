/*
 * Cuts a text into tokens and comments in a single forward pass, by the rules of one dialect. At
 * each position the first rule that fits decides what starts there, so the order of the tests is
 * part of the behaviour. The literal readers return a length, and zero means "not mine", which
 * hands the position to the next rule. Tokens and comments hold offsets into the text, not copies,
 * and a #define line is cut by a nested tokenizer into a separate list. Malformed input raises no
 * error: an unclosed quote or comment ends at its line's or the text's end.
 */
#include "cli/wiring/Tokens.h"

#include <algorithm>
#include <array>

namespace codes::wiring {

namespace {

// ASCII only, with the underscore counted as a letter; a byte of 0x80 or above never starts a
// word.
bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The position i_ only moves forward, and only through skipTo once a run has started, which keeps
// line_ in step with it. Code that sets i_ directly would make later line numbers wrong.
class Tokenizer {
public:
    Tokenizer(std::string_view text, Dialect dialect) : text_(text), dialect_(dialect) {}

    // A UTF-8 byte order mark is stepped over, not cut off, so offsets still count from the text's
    // first byte: the first token after it begins at 3 or later.
    TokenizedText run() { return runFrom(text_.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0, 1); }

    // From an offset on a line, to the end of the text given.
    TokenizedText runFrom(std::size_t at, std::size_t line)
    {
        i_ = at;
        line_ = line;
        // Ends only because each step moves i_ on by at least one byte; a new branch in step has
        // to keep that.
        while (i_ < text_.size())
            step();
        // Moves the result out, so a Tokenizer is good for one run.
        return std::move(out_);
    }

private:
    // Reads as '\0' past the end, so looking ahead needs no bounds check.
    char at(std::size_t i) const { return i < text_.size() ? text_[i] : '\0'; }

    void add(TokenKind kind, std::size_t length, Literal literal = {})
    {
        Token token;
        token.kind = kind;
        token.begin = i_;
        // A length of 0 still takes one byte, which keeps the main loop moving, and one that is
        // too long is cut at the text's end.
        token.end = std::min(text_.size(), i_ + std::max<std::size_t>(length, 1));
        token.line = line_;
        token.literal = literal;
        out_.tokens.push_back(token);
        // Comes after the token has taken line_, so a string over several lines carries the line
        // it starts on.
        skipTo(token.end);
    }

    // A comment whose text runs from begin to end, the tokenizer moving on
    // to next.
    void comment(std::size_t begin, std::size_t end, std::size_t next)
    {
        end = std::min(end, text_.size());
        begin = std::min(begin, end);
        const bool oneLine = text_.substr(begin, end - begin).find('\n') == std::string_view::npos;
        out_.comments.push_back({begin, end, line_, oneLine});
        skipTo(next);
    }

    // A comment from i_ to the end of the line, after its marks.
    void lineComment(std::size_t marks)
    {
        const std::size_t end = lineEnd(i_);
        // The newline is not part of the comment; step passes it next, and skipTo counts it there.
        comment(i_ + marks, end, end);
    }

    void number(Literal literal) { add(TokenKind::Number, literal.length, literal); }

    // Moves on, counting the lines passed.
    void skipTo(std::size_t end)
    {
        end = std::min(end, text_.size());
        // Needs end at or after i_, since counting over a reversed range is undefined. Each byte
        // is passed once, so counting lines stays linear in the text's length.
        line_ += static_cast<std::size_t>(std::count(text_.begin() + static_cast<std::ptrdiff_t>(i_),
                                                     text_.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
        i_ = end;
    }

    std::size_t lineEnd(std::size_t from) const
    {
        const std::size_t end = text_.find('\n', from);
        return end == std::string_view::npos ? text_.size() : end;
    }

    // Where a quoted text opened at from ends (after its closing quote, or
    // at the end of the line when it has none). Backslashes escape in C,
    // Python, Rust and assemblers; VHDL doubles its quotes instead.
    std::size_t quotedEnd(std::size_t from, bool escapes) const
    {
        const char quote = text_[from];
        std::size_t i = from + 1;
        while (i < text_.size() && text_[i] != '\n') {
            if (escapes && text_[i] == '\\') {
                // Passes the escaped character unseen, so in "a\"b" the middle quote does not
                // close. It may also pass a newline, which continues the text on the next line, or
                // run beyond the text, hence the min at the end.
                i += 2;
                continue;
            }
            if (text_[i] == quote)
                return i + 1;
            ++i;
        }
        return std::min(i, text_.size());
    }

    // Python's """...""" and '''...''', over lines.
    std::size_t tripleQuotedEnd(std::size_t from) const
    {
        const std::string_view quotes = text_.substr(from, 3);
        const std::size_t close = text_.find(quotes, from + 3);
        return close == std::string_view::npos ? text_.size() : close + 3;
    }

    bool isTripleQuote(std::size_t at) const
    {
        return dialect_ == Dialect::Generic && at + 2 < text_.size() && text_[at + 1] == text_[at]
            && text_[at + 2] == text_[at];
    }

    bool startsLine(std::size_t at) const
    {
        while (at > 0 && (text_[at - 1] == ' ' || text_[at - 1] == '\t'))
            --at;
        return at == 0 || text_[at - 1] == '\n';
    }

    // # to the end of the line: Python's comments, and C's preprocessor
    // lines (#include, #define), whose lines a backslash at the end joins.
    // A #define line's tokens are kept apart.
    void skipHashLine()
    {
        std::size_t word = i_ + 1;
        while (word < text_.size() && (text_[word] == ' ' || text_[word] == '\t'))
            ++word;
        // At a line's start, #define and # define are both directives, but any other word has to
        // touch the #. So "# digit 2" is a comment, and so is a # with code in front of it.
        const bool directive = startsLine(i_) && word < text_.size() && isLetter(text_[word])
            && (word == i_ + 1 || text_.substr(word, 6) == "define");
        if (!directive)
            return lineComment(1);
        std::size_t end = lineEnd(i_);
        while (end < text_.size()) {
            std::size_t last = end;
            // Carriage returns and spaces are dropped before looking for the backslash, so lines
            // ending in CR LF are joined too.
            while (last > i_ && (text_[last - 1] == '\r' || text_[last - 1] == ' '))
                --last;
            if (last == i_ || text_[last - 1] != '\\')
                break;
            end = lineEnd(end + 1);
        }
        const std::size_t nameAt = wordEnd(text_, word);
        if (text_.substr(word, nameAt - word) == "define" && nameAt < end) {
            // The nested tokenizer gets the text from its very start, cut at the directive's end:
            // its offsets then hold in the full text without shifting, and no quote or comment can
            // run past the #define.
            TokenizedText line = Tokenizer(text_.substr(0, end), dialect_).runFrom(nameAt, line_);
            DefineLine define{out_.defineTokens.size(), 0};
            for (const Token& token : line.tokens)
                if (!(token.kind == TokenKind::Mark && token.in(text_) == "\\"))
                    out_.defineTokens.push_back(token);
            define.end = out_.defineTokens.size();
            // A line that gave no tokens is not recorded, so each DefineLine has at least its
            // first token.
            if (define.end > define.first)
                out_.defines.push_back(define);
            // Keeps the comments in text order, as i_ still stands at the # and whatever comes
            // later is added behind them.
            out_.comments.insert(out_.comments.end(), line.comments.begin(), line.comments.end());
        }
        skipTo(end);
    }

    // Lua's long brackets, [[...]] and [==[...]==], from the first [: where
    // they end, or npos when there is none here.
    std::size_t longBracketEnd(std::size_t from) const
    {
        // Counts the = signs, as the closing bracket needs the same number: for [==[ from offset
        // 0, i stops at 3, 3 - 0 - 1 = 2, and the text sought is ]==]. An unclosed bracket runs to
        // the text's end.
        std::size_t i = from + 1;
        while (at(i) == '=')
            ++i;
        if (at(i) != '[')
            return std::string_view::npos;
        std::string close = "]";
        close.append(i - from - 1, '=');
        close += ']';
        const std::size_t found = text_.find(close, i + 1);
        return found == std::string_view::npos ? text_.size() : found + close.size();
    }

    void quoted(std::size_t prefix)
    {
        const std::size_t quote = i_ + prefix;
        if (isTripleQuote(quote)) {
            add(TokenKind::String, tripleQuotedEnd(quote) - i_);
            return;
        }
        // Unlike an apostrophe, an unclosed double quote still gives a String, up to the line's
        // end. In VHDL a doubled quote closes and reopens, so "a""b" gives two String tokens side
        // by side.
        add(TokenKind::String, quotedEnd(quote, dialect_ != Dialect::Vhdl) - i_);
    }

    void apostrophe()
    {
        const char next = at(i_ + 1);
        if (dialect_ == Dialect::Vhdl) {
            // A character literal, '1'; otherwise an attribute's tick.
            if (at(i_ + 2) == '\'' && next != '\n')
                add(TokenKind::String, 3);
            else
                add(TokenKind::Mark, 1);
            return;
        }
        if (dialect_ == Dialect::Generic) {
            // Tried before quoted text, because a Verilog number without a size, 'h3F, begins with
            // the apostrophe itself.
            const Literal verilog = verilogLiteral(text_, i_);
            if (verilog.length > 0)
                return number(verilog);
            // SystemVerilog's '{...} and casts.
            if (next == '{' || next == '(')
                return add(TokenKind::Mark, 1);
            if (isTripleQuote(i_))
                return add(TokenKind::String, tripleQuotedEnd(i_) - i_);
        }
        // Once a quote finds no closing one on its line, the line's later
        // quotes are marks too: looking again from each of them would take
        // time in the square of the line's length.
        if (i_ < unclosedUntil_)
            return add(TokenKind::Mark, 1);
        const std::size_t end = quotedEnd(i_, true);
        // For an unclosed quote, end is the line's end. If the apostrophe is the line's last
        // character, text_[end - 1] is that same apostrophe, and the length test keeps it from
        // counting as its own closing quote.
        if (end > i_ + 1 && text_[end - 1] == '\'' && end - 1 > i_)
            return add(TokenKind::String, end - i_);
        unclosedUntil_ = end;
        add(TokenKind::Mark, 1);
    }

    void word()
    {
        std::size_t end = wordEnd(text_, i_);
        // Keeps a dotted name such as .db or a.b as one word; a dot with no letter after it ends
        // the word.
        if (dialect_ == Dialect::Assembler)
            while (at(end) == '.' && isLetter(at(end + 1)))
                end = wordEnd(text_, end + 1);
        const std::string_view word = text_.substr(i_, end - i_);
        const char next = at(end);
        // Only a quote that touches the word can make it a prefix; with a space between, the two
        // are separate tokens.
        if (next == '"' || next == '\'') {
            if (dialect_ == Dialect::Vhdl && next == '"') {
                const Literal bits = vhdlBitString(text_, i_);
                if (bits.length > 0)
                    return number(bits);
            }
            if (dialect_ == Dialect::Assembler && next == '\'') {
                const Literal pic = assemblerLiteral(text_, i_);
                if (pic.length > 0)
                    return number(pic);
            }
            if (dialect_ == Dialect::Generic) {
                static constexpr std::array<std::string_view, 10> stringPrefixes = {"r",  "u",  "u8", "l",  "f",
                                                                                    "fr", "rf", "b",  "br", "rb"};
                for (const std::string_view prefix : stringPrefixes)
                    if (equalsLower(word, prefix)) {
                        const bool bytes = prefix.find('b') != std::string_view::npos;
                        const bool raw = prefix.find('r') != std::string_view::npos;
                        const std::size_t quote = end;
                        // In a raw string the backslash is an ordinary character, so r"\" ends at
                        // its second quote. Raw byte strings come out as String, and only b alone
                        // gives ByteString.
                        const std::size_t close =
                            isTripleQuote(quote) ? tripleQuotedEnd(quote) : quotedEnd(quote, !raw);
                        return add(bytes && !raw ? TokenKind::ByteString : TokenKind::String, close - i_);
                    }
            }
        }
        if (dialect_ != Dialect::Assembler) {
            const Literal binary = arduinoBinary(word);
            if (binary.length > 0)
                return number(binary);
        }
        add(TokenKind::Word, end - i_);
    }

    void digits()
    {
        if (dialect_ == Dialect::Assembler) {
            const Literal literal = assemblerLiteral(text_, i_);
            if (literal.length > 0)
                return number(literal);
            return add(TokenKind::Word, wordEnd(text_, i_) - i_);
        }
        if (dialect_ != Dialect::Lua) {
            // Has to come before the C reading, which would take the 8 of 8'h3F as a number of its
            // own and leave the rest behind.
            const Literal verilog = verilogLiteral(text_, i_);
            if (verilog.length > 0)
                return number(verilog);
        }
        Literal c = cLiteral(text_, i_);
        // VHDL's based literals, 16#3F#.
        if (dialect_ == Dialect::Vhdl && at(i_ + c.length) == '#') {
            const Literal based = vhdlBasedLiteral(text_, i_);
            if (based.length > 0)
                return number(based);
            // A based number that could not be read is still taken whole, up to its second # on
            // the same line, so its digits do not turn into tokens of their own. For 16#3F# at
            // offset 0 the second # is at 5, and the length is 5 + 1 - 0 = 6.
            const std::size_t close = text_.find('#', i_ + c.length + 1);
            if (close != std::string_view::npos && close < lineEnd(i_))
                c = Literal{close + 1 - i_, false, 0, 0};
        }
        // Digits run into letters (3F, 0C0h): a word, which a bare list of
        // hexadecimal numbers reads again.
        if (!c.isCode && c.length == wordEnd(text_, i_) - i_ && c.length > 0) {
            const std::string_view run = text_.substr(i_, c.length);
            if (std::all_of(run.begin(), run.end(), [](char d) { return isWordCharacter(d); }))
                return add(TokenKind::Word, c.length);
        }
        // Reached with literals that are no codes as well; they stay Number tokens, and whoever
        // reads them has to check isCode.
        number(c);
    }

    void step()
    {
        const char c = text_[i_];
        const char next = at(i_ + 1);
        // Takes one character at a time; a zero byte counts as blank, the same value at gives past
        // the end.
        if (c == '\n' || c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v' || c == '\0') {
            skipTo(i_ + 1);
            return;
        }
        // Lua is left out because // is its floor division.
        if (c == '/' && next == '/' && dialect_ != Dialect::Lua)
            return lineComment(2);
        if (c == '/' && next == '*' && dialect_ != Dialect::Lua) {
            const std::size_t close = text_.find("*/", i_ + 2);
            const std::size_t end = close == std::string_view::npos ? text_.size() : close;
            return comment(i_ + 2, end, close == std::string_view::npos ? end : close + 2);
        }
        if (dialect_ == Dialect::Lua && c == '-' && next == '-') {
            // The long form has to be tried first: as a line comment, --[[ would end at its first
            // newline and the rest would be read as code. With no long bracket there, as in --[1,
            // it is a line comment.
            const std::size_t close = at(i_ + 2) == '[' ? longBracketEnd(i_ + 2) : std::string_view::npos;
            if (close != std::string_view::npos)
                return comment(i_ + 2, close, close);
            return lineComment(2);
        }
        if (dialect_ == Dialect::Lua && c == '[' && (next == '[' || next == '=')) {
            const std::size_t close = longBracketEnd(i_);
            if (close != std::string_view::npos)
                return add(TokenKind::String, close - i_);
        }
        if (dialect_ == Dialect::Vhdl && c == '-' && next == '-')
            return lineComment(2);
        if (dialect_ == Dialect::Assembler && c == ';')
            return lineComment(1);
        if (dialect_ == Dialect::Generic && c == '#')
            return skipHashLine();
        if (c == '"') {
            if (dialect_ == Dialect::Vhdl) {
                const Literal bits = vhdlBitString(text_, i_);
                if (bits.length > 0)
                    return number(bits);
            }
            return quoted(0);
        }
        if (c == '\'')
            return apostrophe();
        if (isDigit(c))
            return digits();
        // The $ is tried in every dialect, but % and a leading point only in assembler, since % is
        // an operator elsewhere. When no number follows, the sign falls through and becomes a
        // Mark.
        if (c == '$' || (dialect_ == Dialect::Assembler && (c == '%' || (c == '.' && isDigit(next))))) {
            const Literal literal = assemblerLiteral(text_, i_);
            if (literal.length > 0)
                return number(literal);
        }
        if (isLetter(c) || (dialect_ == Dialect::Assembler && c == '.' && isLetter(next)))
            return word();
        // Only these pairs are joined: << comes out as two < marks and == as two = marks, so a
        // reader of the tokens has to look for both.
        static constexpr std::array<std::string_view, 4> pairs = {"=>", "<=", ":=", "::"};
        for (const std::string_view pair : pairs)
            if (c == pair[0] && next == pair[1])
                return add(TokenKind::Mark, 2);
        // Takes whatever no rule above claimed, one byte at a time, so a non-ASCII character
        // standing alone gives a mark for each of its bytes.
        add(TokenKind::Mark, 1);
    }

    std::string_view text_;
    Dialect dialect_;
    std::size_t i_ = 0;
    std::size_t line_ = 1;
    // The end of the line on which an apostrophe last found no partner. Being an offset, it needs
    // no reset: on later lines i_ is no longer below it.
    std::size_t unclosedUntil_ = 0;
    TokenizedText out_;
};

} // namespace

// The result refers to text by offset only, so Token::in has to be given this same text.
TokenizedText tokenizeText(std::string_view text, Dialect dialect)
{
    return Tokenizer(text, dialect).run();
}

// The tokens of #define lines are not among these; a caller that needs them has to use
// tokenizeText.
std::vector<Token> tokenize(std::string_view text, Dialect dialect)
{
    return tokenizeText(text, dialect).tokens;
}

// Folds only ASCII letters, and only in word: a capital in lowerWord never matches.
bool equalsLower(std::string_view word, std::string_view lowerWord)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    // The sizes are compared first because std::equal is given no end for lowerWord and would read
    // past a shorter one.
    return word.size() == lowerWord.size()
        && std::equal(word.begin(), word.end(), lowerWord.begin(), [&](char a, char b) { return lower(a) == b; });
}

} // namespace codes::wiring
