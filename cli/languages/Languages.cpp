/*
 * Decides whether a name can stand as an identifier in a given language. Each language is a
 * constant that joins a rule for the name's shape, a table of reserved words and some text to go
 * with them. Language::accepts first has followsRule check the shape and then looks the name up
 * among the reserved words, so a new language needs data here and new code only if its rule can't
 * be expressed by the existing switches.
 */
#include "cli/languages/Languages.h"

#include <algorithm>
#include <string>

namespace codes {

namespace {

// The reserved words of each language, which a name must not be; VHDL's are
// lower case and compared in any case.
// clang-format off
constexpr std::string_view cWords[] = {
    "alignas", "alignof", "auto", "bool", "break", "case", "char", "const", "constexpr", "continue", "default", "do",
    "double", "else", "enum", "extern", "false", "float", "for", "goto", "if", "inline", "int", "long", "nullptr",
    "register", "restrict", "return", "short", "signed", "sizeof", "static", "static_assert", "struct", "switch",
    "thread_local", "true", "typedef", "typeof", "typeof_unqual", "union", "unsigned", "void", "volatile", "while",
};
// clang-format on

// clang-format off
constexpr std::string_view pythonWords[] = {
    "False", "None", "True", "and", "as", "assert", "async", "await", "break", "class", "continue", "def", "del",
    "elif", "else", "except", "finally", "for", "from", "global", "if", "import", "in", "is", "lambda", "nonlocal",
    "not", "or", "pass", "raise", "return", "try", "while", "with", "yield",
};
// clang-format on

// clang-format off
constexpr std::string_view rustWords[] = {
    "as", "break", "const", "continue", "crate", "else", "enum", "extern", "false", "fn", "for", "if", "impl", "in",
    "let", "loop", "match", "mod", "move", "mut", "pub", "ref", "return", "self", "Self", "static", "struct", "super",
    "trait", "true", "type", "unsafe", "use", "where", "while", "async", "await", "dyn", "abstract", "become", "box",
    "do", "final", "macro", "override", "priv", "typeof", "unsized", "virtual", "yield", "try",
};
// clang-format on

// clang-format off
constexpr std::string_view verilogWords[] = {
    "always", "and", "assign", "automatic", "begin", "buf", "bufif0", "bufif1", "case", "casex", "casez", "cell",
    "cmos", "config", "deassign", "default", "defparam", "design", "disable", "edge", "else", "end", "endcase",
    "endconfig", "endfunction", "endgenerate", "endmodule", "endprimitive", "endspecify", "endtable", "endtask",
    "event", "for", "force", "forever", "fork", "function", "generate", "genvar", "highz0", "highz1", "if", "ifnone",
    "incdir", "include", "initial", "inout", "input", "instance", "integer", "join", "large", "liblist", "library",
    "localparam", "macromodule", "medium", "module", "nand", "negedge", "nmos", "nor", "noshowcancelled", "not",
    "notif0", "notif1", "or", "output", "parameter", "pmos", "posedge", "primitive", "pull0", "pull1", "pulldown",
    "pullup", "pulsestyle_onevent", "pulsestyle_ondetect", "rcmos", "real", "realtime", "reg", "release", "repeat",
    "rnmos", "rpmos", "rtran", "rtranif0", "rtranif1", "scalared", "showcancelled", "signed", "small", "specify",
    "specparam", "strong0", "strong1", "supply0", "supply1", "table", "task", "time", "tran", "tranif0", "tranif1",
    "tri", "tri0", "tri1", "triand", "trior", "trireg", "unsigned", "use", "uwire", "vectored", "wait", "wand",
    "weak0", "weak1", "while", "wire", "wor", "xnor", "xor",
};
// clang-format on

// clang-format off
constexpr std::string_view vhdlWords[] = {
    "abs", "access", "after", "alias", "all", "and", "architecture", "array", "assert", "assume", "assume_guarantee",
    "attribute", "begin", "block", "body", "buffer", "bus", "case", "component", "configuration", "constant",
    "context", "cover", "default", "disconnect", "downto", "else", "elsif", "end", "entity", "exit", "fairness",
    "file", "for", "force", "function", "generate", "generic", "group", "guarded", "if", "impure", "in", "inertial",
    "inout", "is", "label", "library", "linkage", "literal", "loop", "map", "mod", "nand", "new", "next", "nor",
    "not", "null", "of", "on", "open", "or", "others", "out", "package", "parameter", "port", "postponed",
    "procedure", "process", "property", "protected", "pure", "range", "record", "register", "reject", "release",
    "rem", "report", "restrict", "restrict_guarantee", "return", "rol", "ror", "select", "sequence", "severity",
    "shared", "signal", "sla", "sll", "sra", "srl", "strong", "subtype", "then", "to", "transport", "type",
    "unaffected", "units", "until", "use", "variable", "vmode", "vprop", "vunit", "wait", "when", "while", "with",
    "xnor", "xor",
};
// clang-format on

} // namespace

namespace languages {

// clang-format off
const Language c{"C", "a valid C identifier", {}, cWords, " // "};
// Names are held to ASCII letters, digits and "_" here as well, so one with "é" in it is refused
// although Python itself would take it.
const Language python{"Python", "a Python identifier", {}, pythonWords, "  # "};
// A single "_" is a pattern in Rust and can't name an item, while "_a" and "__" pass.
const Language rust{"Rust", "a Rust identifier", {.loneUnderscore = false}, rustWords, " // "};
// The "$" is allowed after the first character only: "a$b" passes and "$a" does not.
const Language verilog{"Verilog", "a Verilog identifier", {.extraCharacters = "$"}, verilogWords, " // "};
// The three switches refuse "_a" (no letter first), "a_" and "a__b" (underscore at the end or
// doubled), and "Signal" (a reserved word in another case).
const Language vhdl{"VHDL", "a VHDL identifier",
                    {.letterFirst = true, .singleUnderscores = true, .keywordsInAnyCase = true}, vhdlWords, " -- "};
// With no reserved words the lookup finds nothing, so the shape alone decides.
const Language assembler{"assembler", "an assembler label", {}, {}, " ;"};
// clang-format on

} // namespace languages

namespace {

// Compares ranges instead of calling std::isalpha, whose answer depends on the locale and which
// must not be given a negative char. Bytes of non-ASCII characters are therefore never letters.
bool letter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool digit(char c)
{
    return c >= '0' && c <= '9';
}

// Checks the shape of the name alone; reserved words are left to accepts(). The empty name is
// refused first, which the later uses of name[0] and name.back() rely on.
bool followsRule(const IdentifierRule& rule, std::string_view name)
{
    if (name.empty() || !(letter(name[0]) || (name[0] == '_' && !rule.letterFirst)))
        return false;
    if (!rule.loneUnderscore && name == "_")
        return false;
    // Single underscores between other characters stay allowed, so "a_b_c" passes. A leading one
    // is not caught here but by letterFirst above.
    if (rule.singleUnderscores && (name.back() == '_' || name.find("__") != std::string_view::npos))
        return false;
    // The first character is tested again, harmlessly, since whatever passed above passes here
    // too. Digits and the extra characters are accepted from the second position on.
    return std::all_of(name.begin(), name.end(), [&](char c) {
        return letter(c) || digit(c) || c == '_' || rule.extraCharacters.find(c) != std::string_view::npos;
    });
}

} // namespace

bool Language::accepts(std::string_view identifier) const
{
    if (!followsRule(rule, identifier))
        return false;
    std::string word(identifier);
    // Setting bit 0x20 lowers an ASCII letter: "S" is 0x53 and becomes 0x73, "s". The letter test
    // matters, because "_" (0x5F) would turn into 0x7F and "assume_guarantee" would no longer
    // match its entry. Only the name is lowered, so a table used with this switch has to be in
    // lower case.
    if (rule.keywordsInAnyCase)
        std::transform(word.begin(), word.end(), word.begin(), [](char c) { return letter(c) ? c | 0x20 : c; });
    // Whole words are compared, so "signals" is accepted where "signal" is reserved. The search is
    // linear and doesn't need the table sorted; the Rust one isn't.
    return std::find(keywords.begin(), keywords.end(), word) == keywords.end();
}

} // namespace codes
