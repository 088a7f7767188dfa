// The generator page's program: brindlemax-codes' own parsing and
// conversion, run on an argument list the page makes from its controls, and
// the tables its controls are made from. The page writes the files a
// command line names (--table) into the in-memory file system first, so
// they are read as the native program reads them.

#include "cli/options/Options.h"
#include "cli/stream/Conversion.h"
#include "cli/segments/Profiles.h"
#include "cli/segments/Segments.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace {

using emscripten::val;

// The page always gives a TEXT or --font, so standard input is empty.
class NoInput : public codes::Source {
public:
    std::size_t read(char*, std::size_t) override { return 0; }
};

class StringSink : public codes::Sink {
public:
    void write(std::string_view bytes) override { bytes_.append(bytes); }
    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
};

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
    StringSink output;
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
            NoInput input;
            status = static_cast<int>(codes::convertStream(options, input, output, report));
        }
    }
    result.set("output", bytesOf(output.bytes()));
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
        row.set("category", text(option.category));
        row.set("valueName", text(option.valueName));
        row.set("doc", text(option.doc));
        row.set("help", text(option.help));
        row.set("defaultValue", text(option.defaultValue));
        rows.call<void>("push", row);
    }
    return rows;
}

const char* kindName(codes::FormatKind kind)
{
    switch (kind) {
    case codes::FormatKind::Streamed:
        return "streamed";
    case codes::FormatKind::Listing:
        return "listing";
    case codes::FormatKind::Picture:
        return "picture";
    case codes::FormatKind::DeviceImage:
        return "device image";
    case codes::FormatKind::Module:
        return "module";
    }
    return "";
}

val formats()
{
    val rows = val::array();
    for (const codes::FormatRow& format : codes::formats()) {
        val row = val::object();
        row.set("name", text(format.name));
        row.set("kind", kindName(format.kind));
        row.set("help", text(format.help));
        row.set("example", text(format.example.arguments));
        row.set("binary", format.binary);
        val accepts = val::object();
        accepts.set("text", format.accepts.text);
        accepts.set("noTextReason", text(format.accepts.noTextReason));
        accepts.set("font", format.accepts.font);
        accepts.set("frames", format.accepts.frames);
        accepts.set("transpose", format.accepts.transpose);
        accepts.set("moves", format.accepts.moves);
        accepts.set("order", format.accepts.order);
        accepts.set("textOptions", format.accepts.textOptions);
        accepts.set("blankZeros", format.accepts.blankZeros);
        accepts.set("segments", format.accepts.segments);
        accepts.set("widestCode", format.accepts.widestCode);
        row.set("accepts", accepts);
        rows.call<void>("push", row);
    }
    return rows;
}

// The values an option takes from a list, by option: what a menu offers.
val choices()
{
    val result = val::object();
    val counts = val::array();
    for (const codes::SegmentLayout& layout : codes::segmentLayouts())
        counts.call<void>("push", layout.count);
    result.set("segments", counts);
    val profiles = val::array();
    for (const codes::Profile& profile : codes::profiles()) {
        val row = val::object();
        row.set("name", text(profile.name));
        row.set("segments", profile.segments);
        row.set("order", text(profile.order));
        profiles.call<void>("push", row);
    }
    result.set("profiles", profiles);
    val encodings = val::array();
    for (const std::string_view name : codes::encodingNames())
        encodings.call<void>("push", text(name));
    result.set("encodings", encodings);
    return result;
}

} // namespace

EMSCRIPTEN_BINDINGS(brindlemax_codes)
{
    emscripten::function("run", &run);
    emscripten::function("usageError", &usageError);
    emscripten::function("options", &options);
    emscripten::function("formats", &formats);
    emscripten::function("choices", &choices);
}
