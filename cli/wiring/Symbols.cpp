/*
 * Finds the constants and macros a source text defines and works out what expressions over them
 * give. The Symbols constructor first scans the tokens for definitions, then sizes its caches and
 * evaluates the definitions through valueOf. Evaluator does this by recursive descent; at a name
 * it turns to resolve, valueOf or call in Symbols, which start a nested Evaluator on the
 * definition's own tokens. The nested evaluators share the depth count, the cached values and the
 * expansion budget kept in Symbols. The list of definitions must be complete before the first
 * evaluation, because the caches are sized from it.
 */
#include "cli/wiring/Symbols.h"

#include <algorithm>
#include <array>
#include <bit>

namespace codes::wiring {

namespace {

// Parentheses, unary operators, casts and names within names: deeper than
// this an expression is none, so that no text runs the stack out.
constexpr int deepest = 64;

template <std::size_t N>
bool isOneOf(std::string_view word, const std::array<std::string_view, N>& lowerWords)
{
    return std::any_of(lowerWords.begin(), lowerWords.end(), [&](std::string_view w) { return equalsLower(word, w); });
}

// Words that are no names of a value of the table's: an expression with
// one is none.
constexpr std::array<std::string_view, 22> notNames = {
    "true", "false",  "none", "null", "nullptr", "nil",  "high",   "low",   "sizeof", "new",  "this",
    "self", "return", "if",   "else", "case",    "when", "others", "begin", "end",    "then", "default"};
// Functions and casts that leave their argument as it is.
constexpr std::array<std::string_view, 24> identities = {
    "const", "uint8_t", "uint16_t", "uint32_t", "int8_t", "int16_t", "int32_t",  "byte",
    "uint8", "uint16",  "uint32",   "word",     "char",   "int",     "unsigned", "unchecked",
    "u8",    "u16",     "u32",      "uint",     "short",  "long",    "ushort",   "sbyte"};
// Go's types, after a constant's name: const SegA byte = 0x01.
constexpr std::array<std::string_view, 10> goTypes = {"byte", "uint8", "uint16", "uint32", "uint",
                                                      "int",  "rune",  "int8",   "int16",  "int32"};
// These stand after the name, as in NAME equ 5, while the definers below stand before it, as in
// .equ NAME, 5. Some words are in both lists with a dot, so the position on the line decides which
// form is read.
constexpr std::array<std::string_view, 6> assemblerEquates = {"equ", ".equ", "set", ".set", "defl", ".defl"};
constexpr std::array<std::string_view, 5> assemblerDefiners = {".equ", ".set", ".define", "define", "constant"};

// Tests both bounds itself, so callers may look one or two tokens ahead without checking that such
// a token exists.
bool isMark(const std::vector<Token>& tokens, std::size_t k, std::size_t limit, std::string_view text,
            std::string_view mark)
{
    return k < limit && k < tokens.size() && tokens[k].isMark(text, mark);
}

bool isWord(const std::vector<Token>& tokens, std::size_t k, std::size_t limit)
{
    return k < limit && k < tokens.size() && tokens[k].kind == TokenKind::Word;
}

// Compares text offsets, so a blank between two marks parts them: < < is no shift. It knows
// nothing of an expression's limit; callers test the next token against the limit with isMark or
// isWord.
bool adjacent(const std::vector<Token>& tokens, std::size_t k)
{
    return k + 1 < tokens.size() && tokens[k].end == tokens[k + 1].begin;
}

// A lone =, not == nor part of <= >= != (those are other tokens or marks
// before it).
bool isAssignment(const std::vector<Token>& tokens, std::size_t k, std::size_t limit, std::string_view text)
{
    return isMark(tokens, k, limit, text, "=") && !(isMark(tokens, k + 1, limit, text, "=") && adjacent(tokens, k));
}

Code widthMask(int bits)
{
    // The case for 32 and more keeps the shift below the width of a code. For 8 bits it gives (1
    // << 8) - 1 = 0xFF.
    return bits >= 32 ? ~Code{0} : (Code{1} << bits) - 1;
}

// The width a ~ complements within: what the operand spells out, else the
// byte, the 16 or the 32 bits its value needs.
int complementWidth(const Value& operand)
{
    // With no notated width, 63 is complemented within 8 bits to 192, and 300 (0x012C) within 16
    // bits to 0xFED3.
    if (operand.notatedBits > 0)
        return operand.notatedBits;
    return operand.value <= 0xFF ? 8 : operand.value <= 0xFFFF ? 16 : 32;
}

// The flag tells a refusal for depth from text that is no expression. The binary, called and call
// methods hand it on when they fail because of a part.
Value none(bool tooDeep = false)
{
    Value v;
    v.tooDeep = tooDeep;
    return v;
}

// The undefined name or failure of the two, the first one first.
void combineStates(Value& into, const Value& other)
{
    using S = Value::State;
    // An undefined name outranks noCode on either side, since it carries a name and an offset to
    // report. With undefined names on both sides the left one stays.
    if (into.state == S::undefined)
        return;
    if (other.state == S::undefined) {
        into.state = S::undefined;
        into.undefinedName = other.undefinedName;
        into.undefinedOffset = other.undefinedOffset;
        return;
    }
    if (other.state == S::noCode)
        into.state = S::noCode;
}

enum class Op { Or, Xor, And, Shl, Shr, Add, Sub, Mul };

// Counts of an expression's parts, which a macro using its argument many
// times multiplies: held below where they could overflow.
int counted(long long count)
{
    // Callers add in long long, so two counts already at the cap of 16777216 still sum correctly
    // before they are cut back to it.
    return static_cast<int>(std::min<long long>(count, 1 << 24));
}

} // namespace

// One evaluation over one token stream. The descent goes expression, binary, unary, primary, and
// back to expression inside parentheses and arguments. Each step takes the index of its first
// token and returns a Value whose end is the index after its last; nothing else records the
// position. It holds references to the tokens, the bindings and the uses list, so it must not
// outlive them.
class Evaluator {
public:
    // The limit is cut to the number of tokens, so in the methods below a test against limit_
    // alone is enough before indexing t_.
    Evaluator(Symbols& symbols, const std::vector<Token>& tokens, std::size_t limit,
              const std::vector<Symbols::Binding>* env, std::vector<int>& uses)
        : s_(symbols), text_(symbols.text_), t_(tokens), limit_(std::min(limit, tokens.size())), env_(env), uses_(uses)
    {
    }

    Value expression(std::size_t k)
    {
        // Level 0 admits every operator. Afterwards a notated width the result has outgrown is
        // dropped: 0x80 << 1 with 8 notated bits gives 0x100, and 0x100 >> 8 is not 0. As
        // parentheses come through here too, ~(0x80 << 1) is then complemented within 16 bits, to
        // 0xFEFF. The test for less than 32 keeps the shift itself valid.
        Value v = binary(k, 0);
        if (v.state == Value::State::code && v.notatedBits > 0 && v.notatedBits < 32 && (v.value >> v.notatedBits) != 0)
            v.notatedBits = 0;
        return v;
    }

private:
    bool mark(std::size_t k, std::string_view m) const { return isMark(t_, k, limit_, text_, m); }
    bool word(std::size_t k) const { return isWord(t_, k, limit_); }
    bool wordIs(std::size_t k, std::string_view lower) const { return word(k) && equalsLower(t_[k].in(text_), lower); }
    bool vhdl() const { return s_.options_.dialect == Dialect::Vhdl; }

    // The binary operator at k, its level (0 binds least: |, then ^, &,
    // shifts, + and -, *), and how many tokens it takes; 0 for none.
    std::size_t operatorAt(std::size_t k, Op& op, int& level) const
    {
        // The op and level may be set even when 0 is returned, as for ||, so callers must look at
        // the length first.
        if (k >= limit_)
            return 0;
        const Token& token = t_[k];
        if (token.kind == TokenKind::Word) {
            // Words are operators in VHDL alone; elsewhere a word after an operand ends the
            // expression.
            if (!vhdl())
                return 0;
            const std::string_view w = token.in(text_);
            if (equalsLower(w, "or")) {
                op = Op::Or;
                level = 0;
            } else if (equalsLower(w, "xor")) {
                op = Op::Xor;
                level = 1;
            } else if (equalsLower(w, "and")) {
                op = Op::And;
                level = 2;
            } else {
                return 0;
            }
            return 1;
        }
        // Only marks of one character are operators here. Those of two characters are put together
        // below from neighbouring tokens that touch.
        if (token.kind != TokenKind::Mark || token.end != token.begin + 1)
            return 0;
        const char c = text_[token.begin];
        const auto followedBy = [&](std::string_view m) { return mark(k + 1, m) && adjacent(t_, k); };
        switch (c) {
        case '|':
            op = Op::Or;
            level = 0;
            // A doubled | is a logical or, which is not evaluated. The expression ends before it,
            // and a definition with such a value is then turned down by endsValue.
            return followedBy("|") ? 0 : 1;
        case '^':
            op = Op::Xor;
            level = 1;
            return 1;
        case '&':
            op = Op::And;
            level = 2;
            return followedBy("&") ? 0 : 1;
        case '<':
        case '>':
            op = c == '<' ? Op::Shl : Op::Shr;
            level = 3;
            // Both characters must touch, and a touching = after them makes it an assignment such
            // as <<=, which ends the expression instead.
            if (!followedBy(c == '<' ? "<" : ">") || (mark(k + 2, "=") && adjacent(t_, k + 1)))
                return 0;
            return 2;
        case '+':
            op = Op::Add;
            level = 4;
            return followedBy("=") ? 0 : 1;
        case '-':
            op = Op::Sub;
            level = 4;
            // Leaves out ->, -= and --, which would otherwise be read as a subtraction followed by
            // something that is no operand.
            return followedBy(">") || followedBy("=") || followedBy("-") ? 0 : 1;
        case '*':
            op = Op::Mul;
            level = 5;
            return followedBy("*") || followedBy("=") ? 0 : 1;
        default:
            return 0;
        }
    }

    // Operators of at least a level, left to right.
    Value binary(std::size_t k, int lowest)
    {
        // Precedence climbing. The right side takes only operators that bind tighter than the
        // current one, which makes equal ones group to the left: in 10 - 3 - 2 the first right
        // side stops at 3, left becomes 7, and the loop goes on to 5. In 1 | 2 << 3 the right side
        // of | takes the shift, so the result is 1 | 16 = 17.
        Value left = unary(k);
        while (left.isExpression()) {
            Op op{};
            int level = 0;
            const std::size_t length = operatorAt(left.end, op, level);
            if (length == 0 || level < lowest)
                break;
            const Value right = binary(left.end + length, level + 1);
            // An operator without an operand after it spoils the whole expression; the part on its
            // left is not returned.
            if (!right.isExpression())
                return none(right.tooDeep);
            left = combined(left, right, op);
        }
        return left;
    }

    static Value combined(const Value& left, const Value& right, Op op)
    {
        // Starting from a copy of left keeps its undefined name, if it has one. The counts and the
        // end are brought up to date before the state is tested, so an expression that gives no
        // code still tells where it ends and what it is made of.
        Value v = left;
        combineStates(v, right);
        v.end = right.end;
        v.numbers = counted(static_cast<long long>(left.numbers) + right.numbers);
        v.names = counted(static_cast<long long>(left.names) + right.names);
        v.operators = counted(static_cast<long long>(left.operators) + right.operators + 1);
        // Matters only when the two sides hold one number between them; it then points to that
        // number, whichever side it is on.
        v.numberToken = left.numbers == 1 ? left.numberToken : right.numberToken;
        v.nameDefinition = -1;
        v.notatedBits = std::max(left.notatedBits, right.notatedBits);
        if (v.state != Value::State::code)
            return v;
        const Code a = left.value, b = right.value;
        switch (op) {
        case Op::Or:
            v.value = a | b;
            break;
        case Op::Xor:
            v.value = a ^ b;
            break;
        case Op::And:
            v.value = a & b;
            break;
        case Op::Add:
            v.value = a + b;
            break;
        case Op::Sub:
            v.value = a - b;
            break;
        case Op::Mul:
            v.value = a * b;
            break;
        case Op::Shl:
        case Op::Shr:
            // Past the width of a code: refused rather than guessed.
            if (b >= 32) {
                // It stays an expression, so callers go on reading after it, and combineStates
                // passes the missing code up to whatever contains it.
                v.state = Value::State::noCode;
                break;
            }
            v.value = op == Op::Shl ? a << b : a >> b;
            break;
        }
        return v;
    }

    // Tells a cast from a name in parentheses. The marks -, + and * are left out, because after a
    // closing parenthesis they are binary operators: (A) - B is a subtraction.
    bool startsOperand(std::size_t k) const
    {
        if (k >= limit_)
            return false;
        const Token& token = t_[k];
        return token.kind == TokenKind::Number || token.kind == TokenKind::Word || mark(k, "(") || mark(k, "~")
            || mark(k, "!") || mark(k, "`");
    }

    // The depth counts through names and macros too: one count for the
    // whole evaluation, whatever it is nested in.
    Value unary(std::size_t k)
    {
        // Tested before the count is raised, so the refusal leaves depth_ as it was. The binary
        // method needs no count of its own: its right sides nest by rising level, and there are
        // six levels.
        if (s_.depth_ >= deepest)
            return none(true);
        ++s_.depth_;
        Value v = unaryBelow(k);
        --s_.depth_;
        return v;
    }

    Value unaryBelow(std::size_t k)
    {
        // Only a complement keeps the bits of a pattern. A ! outside Rust is a logical not, which
        // gives 1 for 0 and 0 for anything else.
        const bool complement = mark(k, "~") || (mark(k, "!") && s_.options_.rust) || (vhdl() && wordIs(k, "not"));
        if (complement || mark(k, "!")) {
            // != is no operator here, nor ~= (Lua's).
            if (mark(k + 1, "=") && adjacent(t_, k))
                return none();
            // The operand is read by unary, not binary, so the prefix binds tighter than any
            // binary operator: ~A | B is (~A) | B.
            Value v = unary(k + 1);
            if (!v.isExpression())
                return v;
            // A ~ right before a number is the number's own, as the reader
            // of single numbers has it.
            const bool onNumber = mark(k, "~") && v.isOneNumber() && v.numberToken == k + 1;
            // So ~0x3F still satisfies isOneNumber. In ~(0x3F) and ~~0x3F the number stands at k +
            // 2 rather than k + 1, and the outer ~ counts as an operator.
            if (!onNumber)
                v.operators = counted(v.operators + 1LL);
            if (v.state == Value::State::code) {
                if (complement)
                    v.value = ~v.value & widthMask(complementWidth(v));
                else
                    v.value = v.value == 0 ? 1 : 0;
            }
            return v;
        }
        // Casts are passed over and narrow nothing: 0x1FF as u8 remains 0x1FF, with only the end
        // moved past the two words. The casts written in front of an operand, read in primary,
        // behave the same.
        Value v = primary(k);
        // Rust's 0x3F as u8.
        if (v.isExpression() && wordIs(v.end, "as") && word(v.end + 1))
            v.end += 2;
        return v;
    }

    Value number(std::size_t k) const
    {
        Value v;
        const Literal& literal = t_[k].literal;
        // A literal that is no code is still an expression, so a definition by a float is known as
        // a name without a code rather than as no definition.
        v.state = literal.isCode ? Value::State::code : Value::State::noCode;
        v.value = literal.value;
        v.notatedBits = literal.notatedBits;
        v.end = k + 1;
        v.numbers = 1;
        v.numberToken = k;
        return v;
    }

    // ( expression ) from the (, with the ) after it.
    Value parenthesized(std::size_t open)
    {
        // Parentheses leave the counts alone, so (0x3F) is still one number. Without the closing
        // parenthesis before the limit there is no expression.
        Value inner = expression(open + 1);
        if (!inner.isExpression())
            return inner;
        if (!mark(inner.end, ")"))
            return none();
        ++inner.end;
        return inner;
    }

    Value name(std::size_t k)
    {
        const std::string_view n = t_[k].in(text_);
        Value v;
        v.end = k + 1;
        v.names = 1;
        // A macro's parameters come first and hide definitions of the same name. The whole bound
        // value is taken, counts included, as if the argument stood here in parentheses. Its end
        // is an index into the caller's tokens, so it must be replaced by the position after the
        // parameter's name.
        if (env_ != nullptr)
            for (const Symbols::Binding& binding : *env_)
                if (binding.name == n) {
                    v = binding.value;
                    v.end = k + 1;
                    return v;
                }
        const int definition = s_.resolve(n);
        if (definition < 0) {
            v.state = Value::State::undefined;
            v.undefinedName = n;
            v.undefinedOffset = t_[k].begin;
            return v;
        }
        // Noted before the value is known, so a name that turns out to give no code is still among
        // the uses. Only the name itself is noted; the ones its value needs are marked by valueOf.
        uses_.push_back(definition);
        if (s_.depth_ >= deepest)
            return none(true);
        ++s_.depth_;
        // The reference remains good through nested evaluations, because values_ gets its size in
        // the constructor before the first one and is not resized afterwards.
        const Value& defined = s_.valueOf(definition);
        --s_.depth_;
        // Covers a function-like macro named without arguments as well, since valueOf leaves such
        // a definition without an expression.
        if (!defined.isExpression()) {
            v.state = Value::State::noCode;
            return v;
        }
        // The counts of the definition are not copied: however long its value, the name counts as
        // one name and no number.
        v.state = defined.state;
        v.value = defined.value;
        v.notatedBits = defined.notatedBits;
        v.undefinedName = defined.undefinedName;
        v.undefinedOffset = defined.undefinedOffset;
        v.nameDefinition = definition;
        return v;
    }

    // NAME(arguments): a function-like macro, a cast or identity, a bit.
    Value called(std::size_t k)
    {
        // The caller has seen the opening parenthesis at k + 1, so the arguments begin at k + 2.
        // An empty list is accepted, for macros without parameters; a trailing comma is not, as an
        // expression must follow each comma.
        const std::string_view n = t_[k].in(text_);
        std::vector<Value> arguments;
        std::size_t at = k + 2;
        if (!mark(at, ")"))
            while (true) {
                Value argument = expression(at);
                if (!argument.isExpression())
                    return none(argument.tooDeep);
                at = argument.end;
                arguments.push_back(argument);
                if (mark(at, ",")) {
                    ++at;
                    continue;
                }
                if (!mark(at, ")"))
                    return none();
                break;
            }
        const std::size_t end = at + 1;
        const int definition = s_.resolve(n);
        if (definition >= 0 && s_.definitions_[static_cast<std::size_t>(definition)].functionLike) {
            uses_.push_back(definition);
            ++s_.depth_;
            // The result's end lies in the macro's token stream, so it is overwritten with the
            // position after the closing parenthesis of this call.
            Value v = s_.call(definition, std::move(arguments), uses_);
            --s_.depth_;
            v.end = end;
            return v;
        }
        // A name the source defines as something other than a macro is no callable, even when it
        // is also in the list of identities.
        if (definition >= 0 || arguments.size() != 1)
            return none();
        Value v = arguments.front();
        v.end = end;
        if (isOneOf(n, identities))
            return v;
        // BIT(3) gives 1 << 3 = 8, and a position of 32 or more gives no code. The notated width
        // is cleared because the argument spells out a position and not a pattern: ~BIT(3) is
        // complemented within the 8 bits that 8 needs, to 0xF7.
        if (n == "_BV" || n == "BIT" || n == "bit") {
            v.operators = counted(v.operators + 1LL);
            if (v.state == Value::State::code) {
                if (v.value >= 32)
                    v.state = Value::State::noCode;
                else
                    v.value = Code{1} << v.value;
            }
            v.notatedBits = 0;
            return v;
        }
        return none();
    }

    Value primary(std::size_t k)
    {
        if (k >= limit_)
            return none();
        const Token& token = t_[k];
        if (token.kind == TokenKind::Number)
            return number(k);
        if (mark(k, "(")) {
            // A cast: (uint8_t), (unsigned char), (byte) before an operand.
            std::size_t close = k + 1;
            // Takes one to three words that the source does not define as the type. It is a cast
            // only if the parenthesis then closes and an operand follows. In (FOO) | 1 a |
            // follows, so FOO is read as a name in parentheses and, if nothing defines it,
            // reported as undefined.
            while (word(close) && !s_.defines(t_[close].in(text_)) && close - k < 4)
                ++close;
            if (close > k + 1 && mark(close, ")") && startsOperand(close + 1))
                return unary(close + 1);
            return parenthesized(k);
        }
        // Verilog's `NAME.
        if (mark(k, "`") && word(k + 1) && adjacent(t_, k)) {
            Value v = name(k + 1);
            return v;
        }
        if (token.kind != TokenKind::Word)
            return none();
        const std::string_view n = token.in(text_);
        if (n == "static_cast" || n == "reinterpret_cast") {
            std::size_t close = k + 1;
            // The type may be several tokens, but the closing > must come within eight tokens of
            // the keyword, so a stray < does not send the search through the rest of the text.
            while (close < limit_ && close - k < 8 && !mark(close, ">"))
                ++close;
            if (!mark(k + 1, "<") || !mark(close, ">") || !mark(close + 1, "("))
                return none();
            return parenthesized(close + 1);
        }
        if (mark(k + 1, "("))
            return called(k);
        // A name followed by one of these is part of a longer access such as port.pin, ns::A, a[0]
        // or p->x. Taking its first word alone would give the value of something else.
        if (isOneOf(n, notNames) || mark(k + 1, ".") || mark(k + 1, "::") || mark(k + 1, "[")
            || (mark(k + 1, "-") && mark(k + 2, ">") && adjacent(t_, k + 1)))
            return none();
        return name(k);
    }

    Symbols& s_;
    std::string_view text_;
    const std::vector<Token>& t_;
    std::size_t limit_;
    // Null outside a macro's body.
    const std::vector<Symbols::Binding>* env_;
    std::vector<int>& uses_;
};

// The definitions hold views into text and pointers to the token vectors of tokenized, so both
// must stay alive and unchanged as long as this object. The contexts are needed only during
// construction.
Symbols::Symbols(std::string_view text, const TokenizedText& tokenized, const std::vector<Context>& contexts,
                 SymbolOptions options)
    : text_(text), options_(options)
{
    atValue_.assign(tokenized.tokens.size(), -1);
    if (options.dialect == Dialect::Assembler)
        findAssemblerDefinitions(tokenized.tokens);
    else
        findDefinitions(tokenized, contexts);
    // After the search and before any evaluation: valueOf indexes these three by definition.
    values_.resize(definitions_.size());
    state_.assign(definitions_.size(), 0);
    used_.assign(definitions_.size(), false);
    // Macros that call macros may double at each level: what they may
    // expand in all is bounded by the text's size.
    expansionBudget_ = 100000 + tokenized.tokens.size() + tokenized.defineTokens.size();
    // Each in the text's order, so that a name defined by the ones before
    // it is evaluated once and shallow.
    for (std::size_t d = 0; d < definitions_.size(); ++d)
        valueOf(static_cast<int>(d));
}

void Symbols::add(Definition definition)
{
    // The index is the definition's identity throughout, in byName_, the caches and the uses
    // lists, so definitions are only appended. A name may have several, in the order they were
    // found. Definitions set apart get no place in atValue_: those from #define lines count their
    // tokens in another stream, where the same index means another token. If two values start at
    // one token, the first keeps it.
    const int index = static_cast<int>(definitions_.size());
    byName_[definition.name].push_back(index);
    if (definition.tokens != nullptr && !definition.apart && definition.valueBegin < atValue_.size()
        && atValue_[definition.valueBegin] < 0)
        atValue_[definition.valueBegin] = index;
    definitions_.push_back(std::move(definition));
}

// First the #define lines, from their own stream, then one pass over the text's tokens. It records
// what looks like a definition and evaluates nothing; valueOf later decides which of these have a
// value.
void Symbols::findDefinitions(const TokenizedText& tokenized, const std::vector<Context>& contexts)
{
    const std::vector<Token>& tokens = tokenized.tokens;
    const std::size_t n = tokens.size();
    const auto context = [&](std::size_t k) { return k < contexts.size() ? contexts[k] : Context::statement; };

    // C's #define lines.
    for (const DefineLine& line : tokenized.defines) {
        const std::vector<Token>& dt = tokenized.defineTokens;
        if (dt[line.first].kind != TokenKind::Word)
            continue;
        Definition d;
        d.name = dt[line.first].in(text_);
        d.tokens = &dt;
        d.nameToken = line.first;
        d.limit = line.end;
        d.apart = true;
        std::size_t value = line.first + 1;
        // As in C, only a parenthesis that touches the name opens parameters: A(x) is a macro with
        // one, while A (x) is a plain name with the value (x).
        if (isMark(dt, value, line.end, text_, "(") && adjacent(dt, line.first)) {
            d.functionLike = true;
            ++value;
            while (value < line.end && !isMark(dt, value, line.end, text_, ")")) {
                if (dt[value].kind == TokenKind::Word)
                    d.parameters.push_back(dt[value].in(text_));
                ++value;
            }
            ++value;
        }
        // A #define without a value, such as an include guard, is not recorded, so defines and
        // resolve do not know it.
        if (value >= line.end)
            continue;
        d.valueBegin = value;
        add(std::move(d));
    }

    // Braces opened, each an enumeration's body (its token) or not (npos).
    constexpr std::size_t notEnum = static_cast<std::size_t>(-1);
    std::vector<std::size_t> braces;
    // Python's class Name(Enum): its members are the lines indented under it.
    bool pythonEnum = false;
    std::size_t enumIndent = 0, enumClass = 0;
    const auto columnOf = [&](std::size_t offset) {
        std::size_t start = offset;
        while (start > 0 && text_[start - 1] != '\n')
            --start;
        return offset - start;
    };
    for (std::size_t k = 0; k < n; ++k) {
        const Token& token = tokens[k];
        const bool firstOnLine = k == 0 || tokens[k - 1].line != token.line;
        // With the class at column 0 and its members at 4, the first later line at column 0 ends
        // the enumeration.
        if (firstOnLine && pythonEnum && columnOf(token.begin) <= enumIndent)
            pythonEnum = false;
        if (token.kind == TokenKind::Mark) {
            const std::string_view m = token.in(text_);
            if (m == "{") {
                bool isEnum = false;
                // Looks back over at most twelve tokens for the keyword, enough for enum class Pin
                // : uint8_t {. Stopping at ; and braces keeps an earlier enumeration from claiming
                // this brace.
                for (std::size_t back = k; back > 0 && k - back < 12; --back) {
                    const Token& before = tokens[back - 1];
                    const std::string_view b = before.in(text_);
                    if (before.kind == TokenKind::Mark && (b == ";" || b == "{" || b == "}"))
                        break;
                    if (before.kind == TokenKind::Word && b == "enum") {
                        isEnum = true;
                        break;
                    }
                }
                // Other braces are pushed as well, so that each } takes off its own opening one
                // and only the innermost brace decides whether a name is a member.
                braces.push_back(isEnum ? k : notEnum);
            } else if (m == "}" && !braces.empty()) {
                braces.pop_back();
            }
            continue;
        }
        if (token.kind != TokenKind::Word)
            continue;
        const std::string_view word = token.in(text_);
        const bool inEnum = !braces.empty() && braces.back() != notEnum;
        if (firstOnLine && word == "class") {
            for (std::size_t j = k + 1; j < n && tokens[j].line == token.line; ++j) {
                const std::string_view base = tokens[j].in(text_);
                if (tokens[j].kind == TokenKind::Word
                    && ((base.size() >= 4 && base.substr(base.size() - 4) == "Enum")
                        || (base.size() >= 4 && base.substr(base.size() - 4) == "Flag"))) {
                    pythonEnum = true;
                    enumIndent = columnOf(token.begin);
                    enumClass = k;
                }
            }
            continue;
        }
        // Verilog's `define NAME value, to the end of its line.
        if (word == "define" && k > 0 && isMark(tokens, k - 1, n, text_, "`") && adjacent(tokens, k - 1)
            && isWord(tokens, k + 1, n)) {
            std::size_t end = k + 2;
            while (end < n && tokens[end].line == tokens[k + 1].line)
                ++end;
            if (end > k + 2) {
                Definition d;
                d.name = tokens[k + 1].in(text_);
                d.tokens = &tokens;
                d.nameToken = k + 1;
                d.valueBegin = k + 2;
                d.limit = end;
                d.apart = true;
                add(std::move(d));
            }
            // The loop's own step then lands on the first token of the next line, so words in the
            // value are not taken for definitions.
            k = end - 1;
            continue;
        }
        // const NAME: TYPE = value (Rust), constant NAME : TYPE := value
        // (VHDL), let NAME: TYPE = value.
        {
            std::size_t nameAt = k + 1;
            if (isWord(tokens, nameAt, n) && tokens[nameAt].in(text_) == "mut")
                ++nameAt;
            const bool introduces =
                word == "const" || word == "static" || word == "let" || equalsLower(word, "constant");
            if (introduces && isWord(tokens, nameAt, n) && isMark(tokens, nameAt + 1, n, text_, ":")) {
                // Brackets inside the type are counted so that the ; in const A: [u8; 2] = does
                // not end the search. Only a := or = outside them starts the value.
                std::size_t depth = 0;
                for (std::size_t j = nameAt + 2; j < n && j - nameAt < 48; ++j) {
                    const std::string_view m = tokens[j].kind == TokenKind::Mark ? tokens[j].in(text_) : "";
                    if (m == "(" || m == "[" || m == "<")
                        ++depth;
                    else if ((m == ")" || m == "]" || m == ">") && depth > 0)
                        --depth;
                    else if (depth == 0 && (m == ";" || m == "{" || m == "}"))
                        break;
                    else if (depth == 0 && (m == ":=" || (m == "=" && isAssignment(tokens, j, n, text_)))) {
                        Definition d;
                        d.name = tokens[nameAt].in(text_);
                        d.tokens = &tokens;
                        d.nameToken = nameAt;
                        d.valueBegin = j + 1;
                        // The end of the value is not known yet, so the limit is the end of the
                        // text; endsValue checks where the expression stopped.
                        d.limit = n;
                        add(std::move(d));
                        break;
                    }
                }
                continue;
            }
        }
        // NAME = value (and Go's NAME := value), where a statement may be.
        const bool assigns = isAssignment(tokens, k + 1, n, text_)
            || (options_.dialect != Dialect::Vhdl && isMark(tokens, k + 1, n, text_, ":="));
        if (assigns && context(k) == Context::statement) {
            // Assignments to obj.x, p->x or after a closing parenthesis change a part of something
            // and define no name.
            const bool afterMember = k > 0 && !firstOnLine
                && (isMark(tokens, k - 1, n, text_, ".") || isMark(tokens, k - 1, n, text_, "::")
                    || isMark(tokens, k - 1, n, text_, ")")
                    || (isMark(tokens, k - 1, n, text_, ">") && k > 1 && isMark(tokens, k - 2, n, text_, "-")));
            if (!afterMember) {
                std::size_t nameAt = k;
                // Go: const SegA byte = 0x01, and SegA byte = 0x01 on its
                // own line in a const ( ... ) block.
                const bool goName = k >= 1 && isWord(tokens, k - 1, n) && !isOneOf(tokens[k - 1].in(text_), goTypes)
                    && ((k >= 2 && isWord(tokens, k - 2, n)
                         && (tokens[k - 2].in(text_) == "const" || tokens[k - 2].in(text_) == "var"))
                        || k == 1 || tokens[k - 2].line != tokens[k - 1].line);
                // In const SegA byte = 0x01 the word before the = is the type, so the name is one
                // token back. In const byte SegA = 0x01 it is SegA, which is no type, and stays
                // the name.
                if (isOneOf(word, goTypes) && goName)
                    nameAt = k - 1;
                Definition d;
                d.name = tokens[nameAt].in(text_);
                d.tokens = &tokens;
                d.nameToken = nameAt;
                d.valueBegin = k + 2;
                d.limit = n;
                d.enumMember = inEnum || (pythonEnum && firstOnLine);
                d.enumeration = inEnum ? braces.back() : enumClass;
                if (d.enumMember)
                    enumMembers_[d.name] = true;
                add(std::move(d));
            }
            continue;
        }
        // A member of an enumeration without a value: enum { CH_0, CH_1 }.
        if (inEnum && k > 0 && (isMark(tokens, k - 1, n, text_, "{") || isMark(tokens, k - 1, n, text_, ","))
            && (isMark(tokens, k + 1, n, text_, ",") || isMark(tokens, k + 1, n, text_, "}")))
            enumMembers_[word] = true;
    }
}

// Reads a line at a time, with at most one definition on each. They are set apart with the line as
// their limit, so definitionAt finds none in an assembler's text.
void Symbols::findAssemblerDefinitions(const std::vector<Token>& tokens)
{
    const std::size_t n = tokens.size();
    std::size_t first = 0;
    while (first < n) {
        std::size_t end = first;
        while (end < n && tokens[end].line == tokens[first].line)
            ++end;
        const auto define = [&](std::size_t nameAt, std::size_t value) {
            if (value >= end)
                return;
            Definition d;
            d.name = tokens[nameAt].in(text_);
            d.tokens = &tokens;
            d.nameToken = nameAt;
            d.valueBegin = value;
            d.limit = end;
            d.apart = true;
            add(std::move(d));
        };
        std::size_t k = first;
        // #define NAME value in an assembler's source.
        if (isMark(tokens, k, end, text_, "#") && isWord(tokens, k + 1, end))
            ++k;
        if (isWord(tokens, k, end) && isOneOf(tokens[k].in(text_), assemblerDefiners) && isWord(tokens, k + 1, end)) {
            std::size_t value = k + 2;
            if (isMark(tokens, value, end, text_, ",") || isMark(tokens, value, end, text_, "="))
                ++value;
            define(k + 1, value);
        } else if (isWord(tokens, first, end)) {
            // Accepts a label's colon between the name and the equate, so NAME: equ 5 and NAME equ
            // 5 are the same.
            std::size_t at = first + 1;
            if (isMark(tokens, at, end, text_, ":") || isMark(tokens, at, end, text_, "::"))
                ++at;
            if ((isWord(tokens, at, end) && isOneOf(tokens[at].in(text_), assemblerEquates))
                || isAssignment(tokens, at, end, text_))
                define(first, at + 1);
        }
        first = end;
    }
}

int Symbols::definitionAt(std::size_t k) const
{
    return k < atValue_.size() ? atValue_[k] : -1;
}

bool Symbols::isEnumMember(std::string_view name) const
{
    return enumMembers_.count(name) > 0;
}

void Symbols::markUsed(const std::vector<int>& definitions)
{
    for (const int d : definitions)
        used_[static_cast<std::size_t>(d)] = true;
}

int Symbols::resolve(std::string_view name)
{
    // May evaluate definitions that stand later in the text. With x = f(1), where f is unknown,
    // and then x = 3, the first has no expression and the second is chosen. One that is being
    // evaluated counts as found, so a name used in its own value leads to the cycle and not to
    // another definition.
    const auto found = byName_.find(name);
    if (found == byName_.end())
        return -1;
    // The first that is a definition after all (a name assigned in one
    // place and defined in another, or defined twice under #ifdef).
    for (const int d : found->second)
        if (definitions_[static_cast<std::size_t>(d)].functionLike || state_[static_cast<std::size_t>(d)] == 1
            || valueOf(d).isExpression())
            return d;
    // None has a value. The first is still returned, so the name gives no code rather than being
    // reported as undefined.
    return found->second.front();
}

bool Symbols::endsValue(const Definition& definition, std::size_t end) const
{
    // The expression must account for the whole value. One set apart has to reach the end of its
    // line, so #define A 1 2 fails. Otherwise a new line, a closing mark, a comma or semicolon, or
    // the word end may follow; A = 5 / 2 stops at the / and is no definition.
    const std::vector<Token>& tokens = *definition.tokens;
    if (definition.apart)
        return end == definition.limit;
    if (end >= tokens.size())
        return true;
    if (end > 0 && tokens[end].line > tokens[end - 1].line)
        return true;
    if (tokens[end].kind != TokenKind::Mark)
        return equalsLower(tokens[end].in(text_), "end");
    const std::string_view m = tokens[end].in(text_);
    return m == ";" || m == "," || m == ")" || m == "]" || m == "}";
}

const Value& Symbols::valueOf(int definition)
{
    const auto d = static_cast<std::size_t>(definition);
    if (state_[d] == 2)
        return values_[d];
    if (state_[d] == 1) {
        // Defined in terms of itself.
        static const Value cycle = [] {
            Value v;
            v.state = Value::State::noCode;
            return v;
        }();
        return cycle;
    }
    // Set before evaluating, so that coming back here for the same definition is seen as a cycle.
    // With A = B and B = A, evaluating A reaches B, which meets A in state 1, and both end as
    // noCode.
    state_[d] = 1;
    const Definition& def = definitions_[d];
    Value v;
    if (!def.functionLike) {
        // A list of its own, marked only once the value has proved to be a definition, so that
        // text that merely resembles one does not make other names count as used.
        std::vector<int> uses;
        v = evaluate(*def.tokens, def.valueBegin, def.limit, nullptr, uses);
        if (v.isExpression() && !endsValue(def, v.end))
            v = Value{};
        if (v.isExpression())
            markUsed(uses);
    }
    values_[d] = v;
    state_[d] = 2;
    return values_[d];
}

Value Symbols::call(int definition, std::vector<Value> arguments, std::vector<int>& uses)
{
    const Definition& def = definitions_[static_cast<std::size_t>(definition)];
    // A refused call is still an expression, with a name and an operator and no code, so the text
    // around it can be read on.
    Value refused;
    refused.state = Value::State::noCode;
    refused.names = 1;
    refused.operators = 1;
    // A wrong number of arguments is refused without being counted. The count runs for the life of
    // the object, later calls of evaluate included. Twenty macros that each call the next twice
    // would ask for about a million expansions, which depth alone would not stop.
    if (arguments.size() != def.parameters.size() || ++expansions_ > expansionBudget_)
        return refused;
    std::vector<Binding> env;
    for (std::size_t i = 0; i < arguments.size(); ++i)
        env.push_back({def.parameters[i], arguments[i]});
    // Passes on the caller's uses, so names in the macro's body count as used by the expression
    // that calls it. The body must be read up to its limit, or the call gives no code.
    Value v = evaluate(*def.tokens, def.valueBegin, def.limit, &env, uses);
    if (!v.isExpression() || v.end != def.limit)
        return v.tooDeep ? none(true) : refused;
    // Keeps a call from passing for one plain number or one plain name, even when the body is just
    // a number.
    v.names = std::max(v.names, 1);
    v.operators = counted(v.operators + 1LL);
    v.nameDefinition = -1;
    return v;
}

Value Symbols::evaluate(const std::vector<Token>& tokens, std::size_t k, std::size_t limit,
                        const std::vector<Binding>* env, std::vector<int>& uses)
{
    return Evaluator(*this, tokens, limit, env, uses).expression(k);
}

Value Symbols::evaluate(const std::vector<Token>& tokens, std::size_t k, std::size_t limit, std::vector<int>& uses)
{
    return evaluate(tokens, k, limit, nullptr, uses);
}

} // namespace codes::wiring
