// The generator page's program: brindlemax-codes' own parsing and
// conversion, run on an argument list the page makes from its controls, and
// the tables its controls are made from. The page writes the files a
// command line names (--table) into the in-memory file system first, so
// they are read as the native program reads them.

#include "cli/formats/CellShapes.h"
#include "cli/formats/CodeListing.h"
#include "cli/formats/DigitPicture.h"
#include "cli/formats/DrawingWriter.h"
#include "cli/io/FileSystem.h"
#include "cli/io/MemoryStreams.h"
#include "cli/options/Options.h"
#include "cli/options/WiringInForce.h"
#include "cli/segments/Segments.h"
#include "cli/stream/Conversion.h"
#include "cli/table/TableInForce.h"
#include "runtime/Cp1251.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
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

// The wiring learned last with --wiring-from, and what it was learned from
// (or the line that refused it). A change on the page runs the command
// line, its picture and its table in force, each learning from the same
// file with the same options: from a pasted megabyte, each learning takes
// tens of milliseconds. The file is read again each time, so a file
// changed since is learned from afresh.
struct LastLearned {
    codes::wiring::WiringRequest request;
    std::optional<codes::wiring::LearnedWiring> wiring;
    std::string refusal;
};
std::optional<LastLearned> lastLearned;

// What learnedWiring gives for the options, and throws the same.
const codes::wiring::LearnedWiring& learnedOnce(const codes::Options& options)
{
    codes::wiring::WiringRequest request = codes::wiringRequest(options, codes::diskFiles());
    if (!lastLearned || lastLearned->request != request) {
        lastLearned.reset();
        LastLearned learned{std::move(request), std::nullopt, {}};
        try {
            learned.wiring = codes::wiring::learnWiring(learned.request);
        } catch (const codes::TableError& error) {
            learned.refusal = error.what();
        }
        lastLearned = std::move(learned);
    }
    if (!lastLearned->wiring)
        throw codes::TableError(lastLearned->refusal);
    return *lastLearned->wiring;
}

// The table loaded last from a --table file, and what from (or the line
// that refused it): the runs of a change load the same file the same way,
// and the program takes about a second to load a pasted megabyte.
struct LastTable {
    std::string bytes;
    std::string path;
    const codes::SegmentLayout* layout = nullptr;
    bool cp1251 = false;
    bool anode = false;
    std::optional<codes::CodeTable> table;
    std::string refusal;
};
std::optional<LastTable> lastTable;

const codes::TableLoader tableOnce = [](const std::string& bytes, const std::string& path,
                                        const codes::SegmentLayout& layout, bool cp1251, bool anode) {
    if (!lastTable || lastTable->bytes != bytes || lastTable->path != path || lastTable->layout != &layout
        || lastTable->cp1251 != cp1251 || lastTable->anode != anode) {
        lastTable.reset();
        LastTable loaded{bytes, path, &layout, cp1251, anode, std::nullopt, {}};
        try {
            loaded.table = codes::tableFromBytes(bytes, path, layout, cp1251, anode);
        } catch (const codes::TableError& error) {
            loaded.refusal = error.what();
        }
        lastTable = std::move(loaded);
    }
    if (!lastTable->table)
        throw codes::TableError(lastTable->refusal);
    return *lastTable->table;
};

// convertStream on the files the page wrote, the wiring --wiring-from's
// file gives learned once for every run of that file, and a --table
// file's table loaded once.
codes::Status converted(const codes::Options& options, codes::Sink& output, const codes::ReportLine& report)
{
    const codes::wiring::LearnedWiring* learned = nullptr;
    if (options.wiringFile) {
        try {
            learned = &learnedOnce(options);
        } catch (const codes::TableError& error) {
            report(error.what());
            return codes::Status::unusable;
        }
    }
    // The page always gives a TEXT or --font, so standard input is empty.
    codes::MemorySource input{std::string_view()};
    return codes::convertStream(options, codes::diskFiles(), input, output, report, codes::defaultBlockSize, learned,
                                &tableOnce);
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
            status = static_cast<int>(converted(options, output, report));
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

// Each layout as the picture draws it: its segment names (bit 0 first, the
// point last), and each cell of its grid with the segments that light it and
// its shape in a digit at (0, 0), as the svg format draws it; the digit's
// size, the gap between digits, the label's height and the colours.
val layouts()
{
    namespace picture = codes::cellPicture;
    val rows = val::array();
    for (const codes::SegmentLayout& layout : codes::segmentLayouts()) {
        val row = val::object();
        row.set("count", layout.count);
        val names = val::array();
        for (const std::string_view name : layout.names)
            names.call<void>("push", text(name));
        row.set("names", names);
        val cells = val::array();
        for (const codes::Cell& cell : layout.cells) {
            const picture::CellShape shape = picture::cellShape(cell, 0, 0);
            val entry = val::object();
            entry.set("segments", cell.segments);
            entry.set("kind",
                      shape.kind == picture::ShapeKind::rect       ? "rect"
                          : shape.kind == picture::ShapeKind::line ? "line"
                                                                   : "circle");
            entry.set("x", shape.x);
            entry.set("y", shape.y);
            entry.set("x2", shape.x2);
            entry.set("y2", shape.y2);
            entry.set("r", shape.r);
            cells.call<void>("push", entry);
        }
        row.set("cells", cells);
        row.set("width", layout.gridColumns * picture::cellWidth);
        row.set("height", layout.gridRows * picture::cellHeight);
        rows.call<void>("push", row);
    }
    val all = val::object();
    all.set("layouts", rows);
    all.set("gap", picture::gap);
    all.set("labelHeight", picture::labelHeight);
    all.set("lineWidth", picture::lineWidth);
    all.set("lit", text(picture::litColour));
    all.set("unlit", text(picture::unlitColour));
    return all;
}

// What a picture run gathers: for each digit, a bit per cell of the layout
// (bit k for cell k) lit as the svg format lights it, and its label; the
// rows, as the svg format parts them; and, from a run of a listing, the
// character of each digit (-1 for none).
struct Gathered {
    std::vector<std::uint32_t> lit;
    std::vector<std::string> labels;
    std::vector<std::uint32_t> rowLengths;
    std::vector<int> characters;
};
Gathered* gathering = nullptr;

class GatheringDrawing : public codes::Drawing {
public:
    GatheringDrawing(const codes::FormatContext& context, codes::OutputBuffer&)
        : picture_(*context.layout, *context.order, context.anode)
    {
    }
    void code(codes::Code written) override { labelled(written, {}); }
    void labelled(codes::Code written, std::string_view label) override
    {
        std::uint32_t cells = 0;
        const auto& all = picture_.layout().cells;
        for (std::size_t k = 0; k < all.size(); ++k)
            cells |= picture_.lit(written, all[k]) ? std::uint32_t{1} << k : 0;
        gathering->lit.push_back(cells);
        gathering->labels.emplace_back(label);
        ++gathering->rowLengths.back();
    }
    // As the svg format: a row ended and never begun again is no row.
    void endRow() override { gathering->rowLengths.push_back(0); }
    void finish() override
    {
        if (gathering->rowLengths.size() > 1 && gathering->rowLengths.back() == 0)
            gathering->rowLengths.pop_back();
    }

private:
    codes::DigitPicture picture_;
};

std::unique_ptr<codes::FormatWriter> gatheringWriter(const codes::FormatContext& context)
{
    return std::make_unique<codes::DrawingWriter<GatheringDrawing>>(context);
}

std::string gatherCharacters(const codes::CodeListing& listing)
{
    for (const codes::ListedCode& code : listing.codes)
        gathering->characters.push_back(code.character);
    return {};
}

template <class T>
val typedArray(const char* type, const std::vector<T>& items)
{
    const val view(emscripten::typed_memory_view(items.size(), items.data()));
    return val::global(type).new_(view);
}

// The picture of a command line of the svg format, as the page draws it:
// {status, errors, lit, rowLengths, labels, characters}. The program decides
// what is lit, as the svg format does, without writing the SVG; the
// characters (none with --frames) come from the same codes gathered as a
// listing gathers them.
val picture(const val& list)
{
    val result = val::object();
    const auto parsed = codes::parseArguments(argumentsOf(list));
    std::string errors;
    const auto report = [&errors](std::string_view line) {
        errors += "brindlemax-codes: ";
        errors += line;
        errors += '\n';
    };
    Gathered gathered;
    gathered.rowLengths.push_back(0);
    int status = static_cast<int>(codes::Status::unusable);
    if (const auto* error = std::get_if<codes::UsageError>(&parsed)) {
        report(error->message);
    } else {
        codes::Options options = std::get<codes::Options>(parsed);
        static codes::FormatRow drawn = *codes::findFormat("svg");
        drawn.writer = gatheringWriter;
        static codes::FormatRow listed = [] {
            codes::FormatRow row = *codes::findFormat("svg");
            row.kind = codes::FormatKind::Listing;
            row.listing = gatherCharacters;
            return row;
        }();
        gathering = &gathered;
        codes::MemorySink ignored;
        options.format = &drawn;
        status = static_cast<int>(converted(options, ignored, report));
        if (status < 2 && !options.frames) {
            options.format = &listed;
            converted(options, ignored, [](std::string_view) {});
        }
        gathering = nullptr;
    }
    result.set("status", status);
    result.set("errors", text(errors));
    result.set("lit", typedArray("Uint32Array", gathered.lit));
    result.set("rowLengths", typedArray("Uint32Array", gathered.rowLengths));
    val labels = val::array();
    for (const std::string& label : gathered.labels)
        labels.call<void>("push", text(label));
    result.set("labels", labels);
    val characters = val::array();
    if (gathered.characters.size() == gathered.lit.size())
        for (const int c : gathered.characters)
            characters.call<void>("push",
                                  c < 0 ? val::null() : text(rt::utf8FromCp1251(std::string(1, static_cast<char>(c)))));
    result.set("characters", characters);
    return result;
}

// The options of a command line with the table they put in force: with
// --wiring-from, the wiring learned and the board's own codes. Throws as the
// conversion does.
struct TableOfLine {
    codes::Options options;
    std::optional<codes::OwnCodes> own;
};

TableOfLine tableOfLine(codes::Options options)
{
    TableOfLine line{options, std::nullopt};
    if (options.wiringFile) {
        const auto& learned = learnedOnce(options);
        const auto inForce = codes::withLearnedWiring(options, learned);
        if (const auto* refusal = std::get_if<std::string>(&inForce))
            throw codes::TableError(*refusal);
        line.options = std::get<codes::Options>(inForce);
        line.own = learned.ownCodes();
    }
    return line;
}

// The table in force of a command line: {status, errors, segments, glyph,
// table}. segments is the count of the layout; glyph, for the character
// given (a string of one character, or null), the segments it lights on the
// upright digit in the layout's bits (-1 for no row); table, the table as a
// table file (UTF-8 bytes) that --table reads back, and leftOut, what it
// cannot hold.
val tableInForce(const val& list, const val& character)
{
    val result = val::object();
    result.set("status", static_cast<int>(codes::Status::unusable));
    const auto parsed = codes::parseArguments(argumentsOf(list));
    if (const auto* error = std::get_if<codes::UsageError>(&parsed)) {
        result.set("errors", text("brindlemax-codes: " + error->message + "\n"));
        return result;
    }
    try {
        const TableOfLine line = tableOfLine(std::get<codes::Options>(parsed));
        const codes::TableInForce table(line.options.tableChoice(), codes::diskFiles(), line.own ? &*line.own : nullptr,
                                        &tableOnce);
        table.requireCodes();
        result.set("segments", table.layout().count);
        if (!character.isNull()) {
            const std::string cp1251 = rt::cp1251FromUtf8(character.as<std::string>());
            const auto code =
                cp1251.size() == 1 ? table.codeOfByte(static_cast<unsigned char>(cp1251[0])) : std::nullopt;
            const codes::Code lit = code ? (table.table().anode ? ~*code : *code) & table.layout().all() : 0;
            result.set("glyph", code ? static_cast<double>(lit) : -1.0);
        }
        std::string leftOut;
        result.set("table", bytesOf(codes::tableFileText(table.table(), &leftOut)));
        result.set("leftOut", text(leftOut));
        result.set("errors", text(""));
        result.set("status", 0);
    } catch (const codes::TableError& error) {
        result.set("errors", text(std::string("brindlemax-codes: ") + error.what() + "\n"));
    }
    return result;
}

} // namespace

EMSCRIPTEN_BINDINGS(brindlemax_codes)
{
    emscripten::function("run", &run);
    emscripten::function("usageError", &usageError);
    emscripten::function("options", &options);
    emscripten::function("formats", &formats);
    emscripten::function("segmentCounts", &segmentCounts);
    emscripten::function("layouts", &layouts);
    emscripten::function("picture", &picture);
    emscripten::function("tableInForce", &tableInForce);
}
