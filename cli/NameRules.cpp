/*
 * Decides whether a name can be used as an identifier in the language an output format writes, and
 * gives the words that describe such an identifier. acceptsName() picks the rule by language: most
 * rules join the character test of plainIdentifier() with a list of reserved words, while C is
 * left to isCIdentifier(). A new language needs a case in both switches, or its names are all
 * refused and it is described as just "a name".
 */
#include "cli/NameRules.h"

#include "cli/CodesOptions.h"

#include <algorithm>
#include <initializer_list>
#include <string>

namespace codes {

namespace {

// Compares ASCII ranges rather than calling isalpha(), so the locale has no say and a negative
// char is no problem. The bytes of a UTF-8 letter such as "é" are not letters here.
bool letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool digit(char c) { return c >= '0' && c <= '9'; }

// A letter or "_", then letters, digits, "_" and the extra characters.
bool plainIdentifier(std::string_view name, std::string_view extra = {})
{
    // The empty test must come first, since name[0] is read next. The extra characters do not
    // count for the first place: with "$" as extra, "a$" passes and "$a" does not.
    return !name.empty() && (letter(name[0]) || name[0] == '_')
        && std::all_of(name.begin(), name.end(), [&](char c) {
               return letter(c) || digit(c) || c == '_' || extra.find(c) != std::string_view::npos;
           });
}

// The match is exact and minds case, so a language that ignores case must lower the name first, as
// vhdlName() does.
bool among(std::string_view name, std::initializer_list<std::string_view> words)
{
    return std::find(words.begin(), words.end(), name) != words.end();
}

// Case matters: "True" is refused and "true" passes. Words reserved only in some contexts, such as
// "match", are not listed, since Python lets them be used as names.
bool pythonName(std::string_view name)
{
    return plainIdentifier(name)
        && !among(name, {"False", "None", "True", "and", "as", "assert", "async", "await", "break", "class",
                         "continue", "def", "del", "elif", "else", "except", "finally", "for", "from", "global",
                         "if", "import", "in", "is", "lambda", "nonlocal", "not", "or", "pass", "raise",
                         "return", "try", "while", "with", "yield"});
}

// A lone "_" passes the character test but is a wildcard in Rust and names nothing, so it is
// refused separately. The list also has words Rust reserves without using them yet, such as
// "abstract".
bool rustName(std::string_view name)
{
    return plainIdentifier(name) && name != "_"
        && !among(name, {"as",      "break",  "const",    "continue", "crate", "else",    "enum",   "extern",
                         "false",   "fn",     "for",      "if",       "impl",  "in",      "let",    "loop",
                         "match",   "mod",    "move",     "mut",      "pub",   "ref",     "return", "self",
                         "Self",    "static", "struct",   "super",    "trait", "true",    "type",   "unsafe",
                         "use",     "where",  "while",    "async",    "await", "dyn",     "abstract",
                         "become",  "box",    "do",       "final",    "macro", "override", "priv",  "typeof",
                         "unsized", "virtual", "yield",   "try"});
}

// "$" is allowed after the first character. An escaped identifier, which starts with a backslash,
// fails the character test. Keywords are lower case and Verilog minds case, so "Wire" passes and
// "wire" does not.
bool verilogName(std::string_view name)
{
    return plainIdentifier(name, "$")
        && !among(name,
                  {"always", "and", "assign", "automatic", "begin", "buf", "bufif0", "bufif1", "case", "casex",
                   "casez", "cell", "cmos", "config", "deassign", "default", "defparam", "design", "disable",
                   "edge", "else", "end", "endcase", "endconfig", "endfunction", "endgenerate", "endmodule",
                   "endprimitive", "endspecify", "endtable", "endtask", "event", "for", "force", "forever",
                   "fork", "function", "generate", "genvar", "highz0", "highz1", "if", "ifnone", "incdir",
                   "include", "initial", "inout", "input", "instance", "integer", "join", "large", "liblist",
                   "library", "localparam", "macromodule", "medium", "module", "nand", "negedge", "nmos", "nor",
                   "noshowcancelled", "not", "notif0", "notif1", "or", "output", "parameter", "pmos", "posedge",
                   "primitive", "pull0", "pull1", "pulldown", "pullup", "pulsestyle_onevent",
                   "pulsestyle_ondetect", "rcmos", "real", "realtime", "reg", "release", "repeat", "rnmos",
                   "rpmos", "rtran", "rtranif0", "rtranif1", "scalared", "showcancelled", "signed", "small",
                   "specify", "specparam", "strong0", "strong1", "supply0", "supply1", "table", "task", "time",
                   "tran", "tranif0", "tranif1", "tri", "tri0", "tri1", "triand", "trior", "trireg", "unsigned",
                   "use", "uwire", "vectored", "wait", "wand", "weak0", "weak1", "while", "wire", "wor", "xnor",
                   "xor"});
}

// A letter, then letters and digits, single underscores between them.
bool vhdlName(std::string_view name)
{
    // The empty test guards both name[0] and back(). The letter test is stricter than
    // plainIdentifier(), which would let a leading underscore through: "seg_7" passes, while
    // "_seg", "seg_" and "seg__7" fail.
    if (name.empty() || !letter(name[0]) || name.back() == '_' || name.find("__") != std::string_view::npos
        || !plainIdentifier(name))
        return false;
    // VHDL ignores case, so "Signal" has to be caught as "signal". Setting bit 0x20 lowers a
    // letter ("S" 0x53 becomes 0x73) and leaves a lower-case one alone; without the letter test
    // "_" (0x5F) would turn into 0x7F.
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) { return letter(c) ? c | 0x20 : c; });
    return !among(lower,
                  {"abs", "access", "after", "alias", "all", "and", "architecture", "array", "assert", "assume",
                   "assume_guarantee", "attribute", "begin", "block", "body", "buffer", "bus", "case", "component",
                   "configuration", "constant", "context", "cover", "default", "disconnect", "downto", "else",
                   "elsif", "end", "entity", "exit", "fairness", "file", "for", "force", "function", "generate",
                   "generic", "group", "guarded", "if", "impure", "in", "inertial", "inout", "is", "label",
                   "library", "linkage", "literal", "loop", "map", "mod", "nand", "new", "next", "nor", "not",
                   "null", "of", "on", "open", "or", "others", "out", "package", "parameter", "port", "postponed",
                   "procedure", "process", "property", "protected", "pure", "range", "record", "register",
                   "reject", "release", "rem", "report", "restrict", "restrict_guarantee", "return", "rol", "ror",
                   "select", "sequence", "severity", "shared", "signal", "sla", "sll", "sra", "srl", "strong",
                   "subtype", "then", "to", "transport", "type", "unaffected", "units", "until", "use",
                   "variable", "vmode", "vprop", "vunit", "wait", "when", "while", "with", "xnor", "xor"});
}

} // namespace

bool acceptsName(NameLanguage language, std::string_view name)
{
    switch (language) {
    // Without a language there is no rule, and even an empty name passes.
    case NameLanguage::None:
        return true;
    case NameLanguage::C:
        return isCIdentifier(name);
    case NameLanguage::Python:
        return pythonName(name);
    case NameLanguage::Rust:
        return rustName(name);
    case NameLanguage::Verilog:
        return verilogName(name);
    case NameLanguage::Vhdl:
        return vhdlName(name);
    // Labels have only the character rule; no word is reserved.
    case NameLanguage::Assembler:
        return plainIdentifier(name);
    }
    // Reached only by a value with no case above, which is refused.
    return false;
}

// The phrases carry their own article, so they fit straight into a sentence. They are literals, so
// the view stays valid.
std::string_view identifierKind(NameLanguage language)
{
    switch (language) {
    case NameLanguage::C:
        return "a valid C identifier";
    case NameLanguage::Python:
        return "a Python identifier";
    case NameLanguage::Rust:
        return "a Rust identifier";
    case NameLanguage::Verilog:
        return "a Verilog identifier";
    case NameLanguage::Vhdl:
        return "a VHDL identifier";
    case NameLanguage::Assembler:
        return "an assembler label";
    case NameLanguage::None:
        break;
    }
    return "a name";
}

} // namespace codes
