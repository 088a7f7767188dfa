#pragma once

#include "cli/wiring/Tokens.h"

#include <cstddef>
#include <string_view>
#include <unordered_map>
#include <vector>

// The names a table's source defines (C's #define and constants, Rust's,
// Python's, Go's, JavaScript's, Lua's and C#'s constants, Verilog's
// parameters and `define, VHDL's constants, enumerations' members and
// assemblers' equates) and the value of an expression over them and
// numbers: | & ^ ~ << >> + - * and parentheses, casts, Rust's !, VHDL's
// or/and/xor/not, function-like macros.
namespace codes::wiring {

// Where a name stands among the brackets of a text: what the reader's
// brackets are to it. A list's { } holds keys and values, not definitions.
enum class Context : unsigned char { statement, list, parentheses, index };

struct Definition {
    std::string_view name;
    const std::vector<Token>* tokens = nullptr; // the stream it is in
    std::size_t nameToken = 0, valueBegin = 0;
    // Where its value may reach: the end of a #define or an equate's line.
    std::size_t limit = 0;
    std::vector<std::string_view> parameters;
    bool functionLike = false;
    // A #define line, a `define or an equate: its value is an entry only
    // where the text has no other.
    bool apart = false;
    bool enumMember = false;
    // For a member, which enumeration it is of (the token that opens it).
    std::size_t enumeration = 0;
};

// What an expression is and gives.
struct Value {
    enum class State : unsigned char {
        none,      // no expression starts there
        code,      // it gives value
        noCode,    // it is one but gives no code (a float, a shift of 32, a name defined in terms of itself)
        undefined, // it uses a name nothing defines
    };
    State state = State::none;
    Code value = 0;
    // The most bits one of its numbers spells out, 0 when the value does not
    // fit them.
    int notatedBits = 0;
    std::size_t end = 0; // the token after it
    int numbers = 0, names = 0, operators = 0;
    std::size_t numberToken = 0;     // its number, when it has one and no name
    int nameDefinition = -1;         // its name's definition, when it is one name
    std::size_t undefinedOffset = 0; // the first name nothing defines
    std::string_view undefinedName;
    bool tooDeep = false; // no expression for its depth

    bool isExpression() const { return state != State::none; }
    // One number, with casts and parentheses around it and perhaps a ~
    // right before it: read as the number itself.
    bool isOneNumber() const { return numbers == 1 && names == 0 && operators == 0; }
};

struct SymbolOptions {
    Dialect dialect = Dialect::Generic;
    bool rust = false; // ! complements
};

class Symbols {
public:
    // contexts: one for each token of tokenized.tokens (none for an
    // assembler's text: all statements).
    Symbols(std::string_view text, const TokenizedText& tokenized, const std::vector<Context>& contexts,
            SymbolOptions options);
    Symbols(const Symbols&) = delete;
    Symbols& operator=(const Symbols&) = delete;

    const std::vector<Definition>& definitions() const { return definitions_; }
    // The definition whose value starts at token k of the text's tokens, or -1.
    int definitionAt(std::size_t k) const;
    // Its value, evaluated once; State::none when it is no definition after
    // all (its value is no expression, or more follows it).
    const Value& valueOf(int definition);
    // Whether another definition's value, or an entry marked used, uses it.
    bool isUsed(int definition) const { return used_[static_cast<std::size_t>(definition)]; }
    void markUsed(const std::vector<int>& definitions);
    bool defines(std::string_view name) const { return byName_.count(name) > 0; }
    bool isEnumMember(std::string_view name) const;

    // The expression from token k of tokens, up to limit; uses gets the
    // definitions its names are.
    Value evaluate(const std::vector<Token>& tokens, std::size_t k, std::size_t limit, std::vector<int>& uses);

private:
    friend class Evaluator;
    struct Binding {
        std::string_view name;
        Value value;
    };
    void findDefinitions(const TokenizedText& tokenized, const std::vector<Context>& contexts);
    void findAssemblerDefinitions(const std::vector<Token>& tokens);
    void add(Definition definition);
    int resolve(std::string_view name);
    Value evaluate(const std::vector<Token>& tokens, std::size_t k, std::size_t limit, const std::vector<Binding>* env,
                   std::vector<int>& uses);
    Value call(int definition, std::vector<Value> arguments, std::vector<int>& uses);
    bool endsValue(const Definition& definition, std::size_t end) const;

    std::string_view text_;
    SymbolOptions options_;
    std::vector<Definition> definitions_;
    std::unordered_map<std::string_view, std::vector<int>> byName_;
    std::unordered_map<std::string_view, bool> enumMembers_;
    std::vector<int> atValue_;
    std::vector<Value> values_;
    std::vector<unsigned char> state_; // 0 not yet, 1 being evaluated, 2 done
    std::vector<bool> used_;
    std::size_t expansions_ = 0, expansionBudget_ = 0;
    int depth_ = 0;
};

} // namespace codes::wiring
