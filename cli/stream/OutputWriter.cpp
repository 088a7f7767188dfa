#include "cli/stream/OutputWriter.h"

#include "runtime/Cp1251.h"

#include <algorithm>

namespace codes {

FormatContext contextOf(const Options& options)
{
    FormatContext context;
    context.width = options.order.width();
    context.name = options.name;
    context.frameWidth = FrameWriter::width(options.frameShape);
    context.layout = &options.layout();
    context.order = &options.order;
    context.anode = options.anode;
    context.columns = options.terminalColumns;
    context.unicode = options.unicodeTerminal;
    context.blankZeros = options.blankZeros;
    return context;
}

namespace {

// The writer of a listing's codes: they go into the listing, each with its
// character, and never out as text.
class GatheringWriter : public FormatWriter {
public:
    std::string text(Code) const override { return {}; }
};

std::unique_ptr<FormatWriter> writerOf(const Options& options)
{
    if (options.format->kind == FormatKind::Listing)
        return std::make_unique<GatheringWriter>();
    return options.format->writer(contextOf(options));
}

} // namespace

OutputWriter::OutputWriter(const Options& options, const TableInForce& table, OutputBuffer& out,
                           UnknownReporter& reporter)
    : table_(table), codes_(table.table().codes), out_(out), reporter_(reporter), order_(table.order()),
      format_(writerOf(options)), punctuation_(format_->punctuation()), texts_(*format_, punctuation_),
      copiesUnknown_(format_->copiesUnknown()), frames_(options.frames),
      merger_(options.mergeDots, options.mergeColons, table.layout().point(), table.table().anode),
      stream_(punctuation_, texts_, out), drawing_(format_->drawing(out)), moves_(options.rotate || options.mirror),
      reversed_(options.reversesDigits() && !options.frames), rowOfByte_(table.rowOfByte())
{
    // The window's own code texts go out as they stand; wider codes are
    // always written at the width of the order.
    verbatim_ = copiesUnknown_ && !merger_.active() && table.naturalOrder() && !frames_ && table.layout().isWindowsOwn()
        && !moves_;
    if (!verbatim_)
        table_.requireCodes();
    if (frames_)
        frameWriter_.emplace(options.frameShape, order_, table.table().anode ? table.layout().all() : 0, punctuation_,
                             texts_, out, reporter, drawing_.get());
    for (const convert::TableRow& row : table.table().rows)
        codeTextUtf8_.push_back(rt::utf8FromCp1251(row.code));
    updateFast();
}

// Which characters may go by the table alone: every one when unknown ones
// are copied (a row's code, or the character itself); only codes in the
// other formats once the first has been written (the rest are reported);
// none where codes are gathered into lines, frames or merged points.
void OutputWriter::updateFast()
{
    fast_ = nullptr;
    if (merger_.active() || frames_ || drawing_ || punctuation_.perLine || (!copiesUnknown_ && stream_.written() == 0)
        || moves_ || listed_)
        return;
    for (int byte = 0; byte < 256; ++byte) {
        const std::int32_t row = rowOfByte_[static_cast<std::size_t>(byte)];
        FastEntry& entry = fastTable_[static_cast<std::size_t>(byte)];
        // A code the order cannot write goes the slow way, to be refused, and
        // so does one that loses its point, to be named.
        if (row >= 0 && codes_[static_cast<std::size_t>(row)]
            && (!table_.writable(*codes_[static_cast<std::size_t>(row)])
                || table_.losesPoint(*codes_[static_cast<std::size_t>(row)]))) {
            entry = FastEntry{};
        } else if (row >= 0) {
            const auto r = static_cast<std::size_t>(row);
            if (verbatim_)
                entry = entryOf(codeTextUtf8_[r]);
            else
                entry =
                    entryOf(texts_.text(order_.apply(*codes_[r]), copiesUnknown_ ? Place::alone : Place::separated));
        } else if (copiesUnknown_) {
            entry = entryOf(rt::utf8OfCp1251Byte(static_cast<unsigned char>(byte)));
        } else {
            entry = FastEntry{};
        }
    }
    fast_ = fastTable_.data();
}

bool OutputWriter::mergedIntoPoint(const Piece& piece)
{
    if (!merger_.merges(piece))
        return false;
    // Merged all the same, so that the digits keep their places; a wiring
    // without a point bit draws it dark, and says so.
    if (table_.pointless())
        reporter_.withoutPoint(piece, *position_);
    return true;
}

void OutputWriter::code(std::size_t row, const Piece& piece)
{
    if (verbatim_) {
        if (codes_[row])
            table_.requireWritable(*codes_[row]);
        out_.put(codeTextUtf8_[row]);
        return;
    }
    if (mergedIntoPoint(piece))
        return;
    flushPending();
    if (table_.losesPoint(*codes_[row]))
        reporter_.withoutPoint(piece, *position_);
    if (listed_) {
        const std::string cp1251 = rt::cp1251FromUtf8(piece.utf8);
        character_ = cp1251.size() == 1 ? static_cast<unsigned char>(cp1251[0]) : -1;
    }
    if (merger_.active())
        merger_.hold(*codes_[row]);
    else
        writeCode(*codes_[row]);
}

void OutputWriter::kept(const Piece& piece)
{
    if (verbatim_) {
        out_.put(piece.utf8);
        return;
    }
    if (mergedIntoPoint(piece))
        return;
    flushPending();
    if (frames_)
        frameWriter_->character(piece, *position_);
    else if (copiesUnknown_ && reversed_)
        held_.emplace_back(std::string(piece.utf8));
    else if (copiesUnknown_)
        out_.put(piece.utf8);
    else
        reporter_.leftOut(piece, *position_);
}

void OutputWriter::flushPending()
{
    if (const auto code = merger_.take())
        writeCode(*code);
}

void OutputWriter::writeCode(Code code)
{
    if (listed_) {
        listed_->push_back({table_.shown(code), character_});
        return;
    }
    if (frames_) {
        table_.requireWritable(code);
        frameWriter_->code(table_.moved(code));
        return;
    }
    if (reversed_) {
        held_.emplace_back(table_.shown(code));
        return;
    }
    if (drawing_) {
        drawing_->code(table_.shown(code));
        return;
    }
    stream_.write(table_.shown(code));
    if (stream_.written() == 1)
        updateFast();
}

void OutputWriter::lineBreakFollows(std::string_view breaks)
{
    flushPending();
    if (frames_)
        frameWriter_->lineBreakFollows(breaks);
}

void OutputWriter::writeReversed()
{
    for (auto item = held_.rbegin(); item != held_.rend(); ++item) {
        if (const Code* code = std::get_if<Code>(&*item)) {
            if (drawing_)
                drawing_->code(*code);
            else
                stream_.write(*code);
        } else
            out_.put(std::get<std::string>(*item));
    }
    held_.clear();
}

bool OutputWriter::finish()
{
    flushPending();
    if (listed_) {
        if (reversed_)
            std::reverse(listed_->begin(), listed_->end());
        return true;
    }
    writeReversed();
    if (frames_)
        return frameWriter_->finish();
    if (drawing_) {
        drawing_->finish();
        return true;
    }
    return stream_.finish();
}

} // namespace codes
