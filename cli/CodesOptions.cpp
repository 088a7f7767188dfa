#include "cli/CodesOptions.h"

#include "cli/Printable.h"

#include <algorithm>

namespace codes {

namespace {

bool isAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }

std::optional<Format> parseFormat(std::string_view name)
{
    if (name == "code")
        return Format::Code;
    if (name == "c")
        return Format::C;
    if (name == "hex")
        return Format::Hex;
    if (name == "bin")
        return Format::Bin;
    if (name == "dec")
        return Format::Dec;
    if (name == "map-seg7")
        return Format::MapSeg7;
    return std::nullopt;
}

constexpr std::string_view cKeywords[] = {
    "alignas", "alignof", "auto", "bool", "break", "case", "char", "const", "constexpr", "continue",
    "default", "do", "double", "else", "enum", "extern", "false", "float", "for", "goto", "if",
    "inline", "int", "long", "nullptr", "register", "restrict", "return", "short", "signed",
    "sizeof", "static", "static_assert", "struct", "switch", "thread_local", "true", "typedef",
    "typeof", "typeof_unqual", "union", "unsigned", "void", "volatile", "while",
};

} // namespace

std::optional<BitOrder> parseBitOrder(std::string_view letters)
{
    if (letters.size() != 8)
        return std::nullopt;
    BitOrder order{};
    std::array<bool, 8> seen{};
    for (std::size_t i = 0; i < 8; ++i) {
        const char c = letters[i];
        const int segment = (c >= 'A' && c <= 'H') ? c - 'A' : (c >= 'a' && c <= 'h') ? c - 'a' : -1;
        if (segment < 0 || seen[static_cast<std::size_t>(segment)])
            return std::nullopt;
        seen[static_cast<std::size_t>(segment)] = true;
        order[7 - i] = segment;
    }
    return order;
}

bool isCIdentifier(std::string_view name)
{
    if (name.empty() || !(isAsciiLetter(name[0]) || name[0] == '_'))
        return false;
    if (!std::all_of(name.begin(), name.end(), [](char c) { return isAsciiLetter(c) || isAsciiDigit(c) || c == '_'; }))
        return false;
    return std::find(std::begin(cKeywords), std::end(cKeywords), name) == std::end(cKeywords);
}

std::variant<Options, UsageError> parseArguments(const std::vector<std::string>& arguments)
{
    Options options;
    bool optionsEnded = false;
    bool orderGiven = false;
    bool digitsGiven = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
            options.words.push_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        const std::size_t equals = argument.find('=');
        const std::string option = argument.substr(0, equals);
        std::optional<std::string> attached;
        if (equals != std::string::npos)
            attached = argument.substr(equals + 1);

        const bool takesValue = option == "--format" || option == "--name" || option == "--order" || option == "--table"
            || option == "--encoding" || option == "--profile" || option == "--digits";
        if (!takesValue && attached)
            return UsageError{"option " + printable(option) + " takes no value"};
        std::string value;
        if (takesValue) {
            if (attached)
                value = *attached;
            else if (i + 1 < arguments.size())
                value = arguments[++i];
            else
                return UsageError{"option " + printable(option) + " needs a value"};
        }

        if (option == "--anode") {
            options.anode = true;
        } else if (option == "--merge-dots") {
            options.mergeDots = true;
        } else if (option == "--merge-colons") {
            options.mergeColons = true;
        } else if (option == "--frames") {
            options.frames = true;
        } else if (option == "--reverse-digits") {
            options.reverseDigits = true;
        } else if (option == "--transpose") {
            options.transpose = true;
        } else if (option == "--digits") {
            const bool allDigits = !value.empty() && value.size() <= 6
                && std::all_of(value.begin(), value.end(), isAsciiDigit);
            const std::size_t count = allDigits ? std::stoul(value) : 0;
            if (count < 1 || count > maxDigits)
                return UsageError{"--digits '" + printable(value) + "' is not a count from 1 to " + std::to_string(maxDigits)};
            options.digits = count;
            digitsGiven = true;
        } else if (option == "--profile") {
            const auto profile = std::find_if(std::begin(profiles), std::end(profiles),
                                              [&](const Profile& p) { return p.name == value; });
            if (profile == std::end(profiles)) {
                std::string known;
                for (const Profile& p : profiles)
                    known += (known.empty() ? "" : ", ") + std::string(p.name);
                return UsageError{"unknown profile '" + printable(value) + "' (expected " + known + ")"};
            }
            options.order = *parseBitOrder(profile->order);
            orderGiven = true;
        } else if (option == "--skip-unknown") {
            options.skipUnknown = true;
        } else if (option == "--table-cp1251") {
            options.tableCp1251 = true;
        } else if (option == "--help" || option == "-h") {
            options.help = true;
        } else if (option == "--version") {
            options.version = true;
        } else if (option == "--format") {
            const auto format = parseFormat(value);
            if (!format)
                return UsageError{"unknown format '" + printable(value) + "' (expected code, c, hex, bin, dec or map-seg7)"};
            options.format = *format;
        } else if (option == "--name") {
            if (!isCIdentifier(value))
                return UsageError{"--name '" + printable(value) + "' is not a valid C identifier"};
            options.name = value;
        } else if (option == "--order") {
            const auto order = parseBitOrder(value);
            if (!order)
                return UsageError{"--order '" + printable(value)
                                  + "' is not eight distinct letters A to H (the segment of bit 7 first)"};
            options.order = *order;
        } else if (option == "--encoding") {
            if (value == "utf-8" || value == "utf8")
                options.encoding = InputEncoding::Utf8;
            else if (value == "cp1251" || value == "windows-1251")
                options.encoding = InputEncoding::Cp1251;
            else
                return UsageError{"unknown encoding '" + printable(value) + "' (expected utf-8 or cp1251)"};
        } else if (option == "--table") {
            if (value.empty())
                return UsageError{"--table needs a file name"};
            options.tableFile = value;
        } else {
            return UsageError{"unknown option '" + printable(argument) + "' (try --help)"};
        }
    }
    if (options.tableCp1251 && !options.tableFile)
        return UsageError{"--table-cp1251 needs --table FILE"};
    if (!options.frames) {
        for (const auto& [given, name] : {std::pair{digitsGiven, "--digits"}, std::pair{options.reverseDigits, "--reverse-digits"},
                                          std::pair{options.transpose, "--transpose"}})
            if (given)
                return UsageError{std::string(name) + " needs --frames"};
    } else if (!digitsGiven) {
        return UsageError{"--frames needs --digits N"};
    }
    if (options.transpose && options.anode)
        return UsageError{"--transpose sets a bit for each lit segment and takes no --anode "
                          "(a common-anode grid needs only the transpose)"};
    if (options.format == Format::MapSeg7) {
        const char* refused = !options.words.empty()        ? "TEXT (it reads no text)"
                              : options.frames              ? "--frames"
                              : orderGiven                  ? "--order or --profile (its bit order is the kernel's)"
                              : options.mergeDots           ? "--merge-dots"
                              : options.mergeColons         ? "--merge-colons"
                              : options.encoding != InputEncoding::Utf8 ? "--encoding (it reads no text)"
                                                                        : nullptr;
        if (refused)
            return UsageError{std::string("--format map-seg7 takes no ") + refused};
    }
    return options;
}

} // namespace codes
