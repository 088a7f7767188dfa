/*
 * Sends each character or row code down one of three routes: the row's code text unchanged, a
 * stream of formatted codes, or frames. While points are merged, a code is held back until the
 * next piece shows whether it joins, so each route that writes flushes the held code first to keep
 * the input's order. Bytes whose output no longer depends on state are also offered through a
 * lookup table. finish() has to come last, or a held code is lost.
 */
#include "cli/CodeWriter.h"

#include "runtime/Cp1251.h"

namespace codes {

namespace {

FormatContext contextOf(const Options& options)
{
    FormatContext context;
    context.width = options.order.width();
    context.name = options.name;
    context.frameWidth = FrameLayout::width(options.frameShape);
    return context;
}

} // namespace

// Keeps references to the table, buffer and reporter, so they must outlive the writer.
CodeWriter::CodeWriter(const Options& options, const CodeTable& table, OutputBuffer& out, UnknownReporter& reporter)
    : table_(table), out_(out), reporter_(reporter), order_(options.order),
      format_(options.format->writer(contextOf(options))), layout_(format_->layout()), texts_(*format_, layout_),
      copiesUnknown_(format_->copiesUnknown()), frames_(options.frames),
      merger_(options.mergeDots, options.mergeColons, table.layout->point(), table.anode),
      stream_(layout_, texts_, out), rowOfByte_(table.rowOfByte())
{
    // Code texts can pass through untouched only if nothing needs their numeric value: no merging,
    // no reordering of bits, no frames, and a format that copies unknown characters.
    verbatim_ = copiesUnknown_ && !merger_.active() && options.order == BitOrder::natural(*table.layout) && !frames_;
    // Later steps dereference the row codes without a test, so a bad code text has to stop the run
    // here.
    if (!verbatim_)
        requireCodes(table_);
    // With common anode a lit segment is a clear bit, so all bits set stands for a dark digit, as
    // 0 does otherwise.
    if (frames_)
        frameLayout_.emplace(options.frameShape, order_, table.anode ? table.layout->all() : 0, layout_, texts_, out,
                             reporter);
    // Kept parallel to the rows, so a row index serves both.
    for (const convert::TableRow& row : table_.rows)
        codeTextUtf8_.push_back(rt::utf8FromCp1251(row.code));
    updateFast();
}

// Which characters may go by the table alone: every one when unknown ones
// are copied (a row's code, or the character itself); only codes in the
// other formats once the first has been written (the rest are reported);
// none where codes are gathered into lines, frames or merged points.
void CodeWriter::updateFast()
{
    // Cleared first, so that each early return leaves the caller on the slow path.
    fast_ = nullptr;
    if (merger_.active() || frames_ || layout_.perLine || (!copiesUnknown_ && stream_.written() == 0))
        return;
    for (int byte = 0; byte < 256; ++byte) {
        const std::int32_t row = rowOfByte_[static_cast<std::size_t>(byte)];
        FastEntry& entry = fastTable_[static_cast<std::size_t>(byte)];
        if (row >= 0) {
            const auto r = static_cast<std::size_t>(row);
            if (verbatim_)
                entry = entryOf(codeTextUtf8_[r]);
            else
                entry = entryOf(texts_.text(order_.apply(*table_.codes[r]),
                                            copiesUnknown_ ? Place::alone : Place::separated));
        } else if (copiesUnknown_) {
            entry = entryOf(rt::utf8OfCp1251Byte(static_cast<unsigned char>(byte)));
        } else {
            // Size 0 sends the byte back to the caller's slow path, where it gets reported.
            entry = FastEntry{};
        }
    }
    fast_ = fastTable_.data();
}

void CodeWriter::code(std::size_t row, const Piece& piece)
{
    if (verbatim_) {
        out_.put(codeTextUtf8_[row]);
        return;
    }
    // A piece that joins the held code writes nothing itself; its point goes out with that code.
    if (merger_.merges(piece))
        return;
    flushPending();
    if (merger_.active())
        merger_.hold(*table_.codes[row]);
    else
        writeCode(*table_.codes[row]);
}

// In frames, and in formats that report, position_ is dereferenced, so countFrom() must have been
// called before.
void CodeWriter::kept(const Piece& piece)
{
    if (verbatim_) {
        out_.put(piece.utf8);
        return;
    }
    if (merger_.merges(piece))
        return;
    flushPending();
    if (frames_)
        frameLayout_->character(piece, *position_);
    else if (copiesUnknown_)
        out_.put(piece.utf8);
    else
        reporter_.leftOut(piece, *position_);
}

void CodeWriter::flushPending()
{
    if (const auto code = merger_.take())
        writeCode(*code);
}

void CodeWriter::writeCode(Code code)
{
    if (frames_) {
        frameLayout_->code(code);
        return;
    }
    stream_.write(order_.apply(code));
    // The first code has no separator before it and later ones do, so the fast table can be filled
    // only from here on.
    if (stream_.written() == 1)
        updateFast();
}

// Writes the held code now, so a point at the start of the next line cannot join it.
void CodeWriter::lineBreakFollows(std::string_view breaks)
{
    flushPending();
    if (frames_)
        frameLayout_->lineBreakFollows(breaks);
}

bool CodeWriter::finish()
{
    flushPending();
    return frames_ ? frameLayout_->finish() : stream_.finish();
}

} // namespace codes
