// The generator page's program: brindlemax-codes' own parsing and
// conversion, run on an argument list the page makes from its controls, and
// the tables its controls are made from. The page writes the files a
// command line names (--table) into the in-memory file system first, so
// they are read as the native program reads them.

#include "cli/io/FileSystem.h"
#include "cli/io/MemoryStreams.h"
#include "cli/options/Options.h"
#include "cli/segments/Segments.h"
#include "cli/stream/Conversion.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace {

using emscripten::val;

val text(std::string_view s)
{
    return val(std::string(s));
}

val bytesOf(const std::string& bytes)
{
    // A copy: the view points into memory that the next run may move.
    const val view(emscripten::typed_memory_view(bytes.size(), reinterpret_cast<const unsigned char*>(bytes.data())));
    return val::global("Uint8Array").new_(view);
}

std::vector<std::string> argumentsOf(const val& list)
{
    return emscripten::vecFromJSArray<std::string>(list);
}

// The run of the command line as brindlemax-codes makes it: the bytes of
// standard output, the lines of standard error (each with the program's
// name, as the native program writes them) and the exit status.
val run(const val& list)
{
    val result = val::object();
    codes::MemorySink output;
    std::string errors;
    int status = 0;
    const auto report = [&errors](std::string_view line) {
        errors += "brindlemax-codes: ";
        errors += line;
        errors += '\n';
    };
    const auto parsed = codes::parseArguments(argumentsOf(list));
    if (const auto* error = std::get_if<codes::UsageError>(&parsed)) {
        report(error->message);
        status = static_cast<int>(codes::Status::unusable);
    } else {
        codes::Options options = std::get<codes::Options>(parsed);
        if (options.help || options.version) {
            report("--help and --version are for the command line");
            status = static_cast<int>(codes::Status::unusable);
        } else {
            // As the native program sees a pipe under a UTF-8 locale.
            options.terminalColumns = 80;
            options.unicodeTerminal = true;
            // The page always gives a TEXT or --font, so standard input is
            // empty.
            codes::MemorySource input{std::string_view()};
            status = static_cast<int>(codes::convertStream(options, codes::diskFiles(), input, output, report));
        }
    }
    result.set("output", bytesOf(output.text()));
    result.set("errors", text(errors));
    result.set("status", status);
    return result;
}

// Only whether the command line parses, and the message when it does not:
// what the page checks a link's options with, one at a time.
val usageError(const val& list)
{
    const auto parsed = codes::parseArguments(argumentsOf(list));
    if (const auto* error = std::get_if<codes::UsageError>(&parsed))
        return text("brindlemax-codes: " + error->message);
    return val::null();
}

val options()
{
    val rows = val::array();
    for (const codes::OptionDescription& option : codes::optionDescriptions()) {
        val row = val::object();
        row.set("name", text(option.name));
        row.set("label", text(option.label));
        row.set("category", text(option.category));
        row.set("valueName", text(option.valueName));
        row.set("doc", text(option.doc));
        row.set("help", text(option.help));
        row.set("defaultValue", text(option.defaultValue));
        val choices = val::array();
        for (const codes::OptionChoice& choice : option.choices) {
            val entry = val::object();
            entry.set("value", text(choice.value));
            entry.set("label", text(choice.label));
            entry.set("segments", choice.segments);
            entry.set("isDefault", choice.isDefault);
            choices.call<void>("push", entry);
        }
        row.set("choices", choices);
        rows.call<void>("push", row);
    }
    return rows;
}

val formats()
{
    val rows = val::array();
    for (const codes::FormatRow& format : codes::formats()) {
        val row = val::object();
        row.set("name", text(format.name));
        row.set("example", text(format.example.arguments));
        row.set("binary", format.binary);
        // Whether the format reads a text, and why not when it does not.
        row.set("readsText", format.accepts.text);
        row.set("noTextReason", text(format.accepts.noTextReason));
        rows.call<void>("push", row);
    }
    return rows;
}

// The segment counts of the layouts in words, "7, 14 or 16", as the
// program's messages give them.
val segmentCounts()
{
    return text(codes::layoutCounts(""));
}

} // namespace

EMSCRIPTEN_BINDINGS(brindlemax_codes)
{
    emscripten::function("run", &run);
    emscripten::function("usageError", &usageError);
    emscripten::function("options", &options);
    emscripten::function("formats", &formats);
    emscripten::function("segmentCounts", &segmentCounts);
}
